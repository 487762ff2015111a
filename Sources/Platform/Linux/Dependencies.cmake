# libpulse for the system output volume (PipeWire serves the same interface).
pkg_check_modules(PULSE REQUIRED IMPORTED_TARGET libpulse)
target_link_libraries(quorvel_linux PRIVATE PkgConfig::PULSE)

# libcurl for the update server and firmware downloads.
pkg_check_modules(CURL REQUIRED IMPORTED_TARGET libcurl)
target_link_libraries(quorvel_linux PRIVATE PkgConfig::CURL)
