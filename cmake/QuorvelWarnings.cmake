# Project-wide warnings and sanitizers, applied through an interface target.
add_library(quorvel_options INTERFACE)
target_compile_options(quorvel_options INTERFACE
    -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Wcast-align
    -Woverloaded-virtual -Wimplicit-fallthrough)
# GCC warns of a type in a named namespace that holds one from an anonymous namespace when the
# type is not in the file being compiled, as a guard against headers. In a unity build every
# source is included by its batch, so the sources' own file-local types would all trip it; no
# header of ours opens an anonymous namespace.
if(QUORVEL_UNITY_BUILD AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(quorvel_options INTERFACE -Wno-subobject-linkage)
endif()
# GCC 12 at -O2 and above takes libstdc++'s own copy in `"text" + std::string` for an overlapping
# memcpy, a known false positive of that compiler; its -Wrestrict reports would fill every release
# build's output. Only GCC 12 goes without the warning.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_GREATER_EQUAL 12
   AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    target_compile_options(quorvel_options INTERFACE -Wno-restrict)
endif()
if(QUORVEL_WERROR)
    target_compile_options(quorvel_options INTERFACE -Werror)
endif()

if(QUORVEL_SANITIZE)
    string(REPLACE ";" "," _sanitizers "${QUORVEL_SANITIZE}")
    add_compile_options(-fsanitize=${_sanitizers} -fno-omit-frame-pointer -fno-sanitize-recover=all)
    # A sanitizer's report names function, file and line from the line tables alone; the rest of
    # the debug information (variables, types) costs a fifth of the compile time. A debugger
    # that needs it has the debug preset.
    add_compile_options(-g1)
    add_link_options(-fsanitize=${_sanitizers})
endif()

# The fuzz build instruments every library for coverage, so a fuzzer follows its input into the
# core as deep as it goes; only the fuzz targets themselves link libFuzzer's main.
if(QUORVEL_FUZZ)
    if(NOT CMAKE_CXX_COMPILER_ID MATCHES Clang)
        message(FATAL_ERROR "QUORVEL_FUZZ needs Clang (CXX=clang++)")
    endif()
    add_compile_options(-fsanitize=fuzzer-no-link)
endif()
