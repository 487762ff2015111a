# Link dependencies of the Linux adapters; each adapter appends its own lines.
pkg_check_modules(LIBUSB REQUIRED IMPORTED_TARGET libusb-1.0)
target_link_libraries(quorvel_linux PRIVATE PkgConfig::LIBUSB)
