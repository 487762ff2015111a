# Link dependencies of the Linux adapters; each adapter appends its own lines.

# HID: hidapi over hidraw for report I/O, libudev for arrival and removal.
pkg_check_modules(HIDAPI REQUIRED IMPORTED_TARGET hidapi-hidraw)
pkg_check_modules(UDEV REQUIRED IMPORTED_TARGET libudev)
target_link_libraries(quorvel_linux PRIVATE PkgConfig::HIDAPI PkgConfig::UDEV)

# libpulse for the system output volume (PipeWire serves the same interface): only its headers,
# the library opened when the volume is made once the window has shown (PulseOnDemand.cpp).
pkg_check_modules(PULSE REQUIRED libpulse)
target_include_directories(quorvel_linux SYSTEM PRIVATE ${PULSE_INCLUDE_DIRS})

# libcurl for the update server and firmware downloads, and libarchive for the update archives:
# only their headers. Both are opened when first used (OnDemandLibrary), so that a start does not
# map and relocate them and the twenty libraries they bring.
pkg_check_modules(CURL REQUIRED libcurl)
pkg_check_modules(LIBARCHIVE REQUIRED libarchive)
target_include_directories(quorvel_linux SYSTEM PRIVATE ${CURL_INCLUDE_DIRS}
    ${LIBARCHIVE_INCLUDE_DIRS})
target_link_libraries(quorvel_linux PRIVATE ${CMAKE_DL_LIBS})
# Each defines the library's functions in a translation unit of its own.
set_source_files_properties(
    ${CMAKE_CURRENT_SOURCE_DIR}/Platform/Linux/CurlOnDemand.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/Platform/Linux/ArchiveOnDemand.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/Platform/Linux/PulseOnDemand.cpp
    PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)

# libusb-1.0 for the raw USB of the dongles in their firmware update mode.
pkg_check_modules(LIBUSB REQUIRED IMPORTED_TARGET libusb-1.0)
target_link_libraries(quorvel_linux PRIVATE PkgConfig::LIBUSB)

