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
if(QUORVEL_WERROR)
    target_compile_options(quorvel_options INTERFACE -Werror)
endif()

if(QUORVEL_SANITIZE)
    string(REPLACE ";" "," _sanitizers "${QUORVEL_SANITIZE}")
    add_compile_options(-fsanitize=${_sanitizers} -fno-omit-frame-pointer -fno-sanitize-recover=all)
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
