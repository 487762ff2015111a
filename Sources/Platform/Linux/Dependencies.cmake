# Link dependencies of the Linux adapters; each adapter appends its own lines.

# HID: hidapi over hidraw for report I/O, libudev for arrival and removal.
pkg_check_modules(HIDAPI REQUIRED IMPORTED_TARGET hidapi-hidraw)
pkg_check_modules(UDEV REQUIRED IMPORTED_TARGET libudev)
target_link_libraries(quorvel_linux PRIVATE PkgConfig::HIDAPI PkgConfig::UDEV)

# libpulse for the system output volume (PipeWire serves the same interface).
pkg_check_modules(PULSE REQUIRED IMPORTED_TARGET libpulse)
target_link_libraries(quorvel_linux PRIVATE PkgConfig::PULSE)

# libcurl for the update server and firmware downloads.
pkg_check_modules(CURL REQUIRED IMPORTED_TARGET libcurl)
target_link_libraries(quorvel_linux PRIVATE PkgConfig::CURL)

# libusb-1.0 for the raw USB of the dongles in their firmware update mode.
pkg_check_modules(LIBUSB REQUIRED IMPORTED_TARGET libusb-1.0)
target_link_libraries(quorvel_linux PRIVATE PkgConfig::LIBUSB)

# libarchive unpacks the application's update archives.
pkg_check_modules(LIBARCHIVE REQUIRED IMPORTED_TARGET libarchive)
target_link_libraries(quorvel_linux PRIVATE PkgConfig::LIBARCHIVE)
