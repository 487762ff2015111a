# Installs the build into a fresh prefix and checks that the deliverables land in the layout
# the application, its plug-in and its launcher find each other by.
#   cmake -DBUILD_DIR=<build> -DPREFIX=<empty folder> -P CheckInstallLayout.cmake
file(REMOVE_RECURSE "${PREFIX}")
execute_process(
    COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}"
    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "cmake --install failed:\n${output}")
endif()

set(expected_executables "libexec/quorvel/quorvel-launcher" "bin/quorvel")
set(expected_files "lib/quorvel/plugins/libquorvel-kit-bridge.so"
    "lib/quorvel/adapters/libquorvel-bluetooth.so" "lib/quorvel/adapters/libquorvel-audio.so"
    "lib/udev/rules.d/71-quorvel-update-mode.rules" "share/applications/quorvel.desktop"
    ${expected_executables})
foreach(file IN LISTS expected_files)
    if(NOT EXISTS "${PREFIX}/${file}")
        message(FATAL_ERROR "missing from the install: ${file}\n${output}")
    endif()
endforeach()
foreach(file IN LISTS expected_executables)
    execute_process(COMMAND test -x "${PREFIX}/${file}" RESULT_VARIABLE executable)
    if(NOT executable EQUAL 0)
        message(FATAL_ERROR "not executable: ${file}")
    endif()
endforeach()
# The plug-in is found in the plug-ins folder, never on the library path.
if(EXISTS "${PREFIX}/lib/libquorvel-kit-bridge.so")
    message(FATAL_ERROR "the plug-in was installed on the library path")
endif()
# Qt Bluetooth and Qt Multimedia (with the Qt Network and Kerberos libraries they bring) are
# opened through the adapter modules when first needed, and libpulse (with its codecs) when the
# system volume is made: none of them at the application's start.
execute_process(COMMAND readelf -d "${PREFIX}/bin/quorvel" RESULT_VARIABLE result
    OUTPUT_VARIABLE dynamic ERROR_VARIABLE dynamic)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "readelf cannot read the application:\n${dynamic}")
endif()
foreach(library IN ITEMS Qt6Bluetooth Qt6Multimedia Qt6Network pulse)
    if(dynamic MATCHES "lib${library}\\.so")
        message(FATAL_ERROR "the application links lib${library}: it must open it when needed")
    endif()
endforeach()
