pkg_check_modules(CURL REQUIRED IMPORTED_TARGET libcurl)
target_link_libraries(quorvel_linux PRIVATE PkgConfig::CURL)
