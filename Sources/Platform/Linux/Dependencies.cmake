# Link dependencies of the Linux adapters; each adapter appends its own lines.

# HID: hidapi over hidraw for report I/O, libudev for arrival and removal.
pkg_check_modules(HIDAPI REQUIRED IMPORTED_TARGET hidapi-hidraw)
pkg_check_modules(UDEV REQUIRED IMPORTED_TARGET libudev)
target_link_libraries(quorvel_linux PRIVATE PkgConfig::HIDAPI PkgConfig::UDEV)
