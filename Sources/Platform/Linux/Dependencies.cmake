# libpulse for the system output volume (PipeWire serves the same interface).
pkg_check_modules(PULSE REQUIRED IMPORTED_TARGET libpulse)
target_link_libraries(quorvel_linux PRIVATE PkgConfig::PULSE)
