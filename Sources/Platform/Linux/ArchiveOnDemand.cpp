// The entry points of libarchive that the update installer uses, each handing its call to
// libarchive opened when an update is first unpacked (see OnDemandLibrary). The application does
// not link libarchive itself.

#include <archive.h>
#include <archive_entry.h>

#include "Utils/OnDemandLibraries.h"

// Defines libarchive's functions under their own names, so the installer's calls compile against
// the usual headers and reach the library through the on-demand loader. Each entry gives the
// return type, name, parameters, the arguments to pass on, and last the result for when the
// library cannot be had: null for a new handle, ARCHIVE_FATAL for most steps, a fixed text for
// archive_error_string. Ordinary error handling in the caller thus covers a missing library.
// Signatures must agree with the included headers. A further libarchive function needs its own
// entry here, or the program will not link.
QUORVEL_ON_DEMAND_LIBRARY(libarchive, libarchiveName)

#define QUORVEL_ARCHIVE_ENTRY(...) QUORVEL_ON_DEMAND_ENTRY(libarchive, __VA_ARGS__)

QUORVEL_ARCHIVE_ENTRY(archive*, archive_read_new, (), (), nullptr)
QUORVEL_ARCHIVE_ENTRY(int, archive_read_free, (archive * handle), (handle), ARCHIVE_FATAL)
QUORVEL_ARCHIVE_ENTRY(int, archive_read_support_filter_gzip, (archive * handle), (handle),
                      ARCHIVE_FATAL)
QUORVEL_ARCHIVE_ENTRY(int, archive_read_support_filter_xz, (archive * handle), (handle),
                      ARCHIVE_FATAL)
QUORVEL_ARCHIVE_ENTRY(int, archive_read_support_filter_zstd, (archive * handle), (handle),
                      ARCHIVE_FATAL)
QUORVEL_ARCHIVE_ENTRY(int, archive_read_support_format_tar, (archive * handle), (handle),
                      ARCHIVE_FATAL)
QUORVEL_ARCHIVE_ENTRY(int, archive_read_open_memory,
                      (archive * handle, const void* bytes, size_t size), (handle, bytes, size),
                      ARCHIVE_FATAL)
QUORVEL_ARCHIVE_ENTRY(int, archive_read_next_header, (archive * handle, archive_entry** entry),
                      (handle, entry), ARCHIVE_FATAL)
QUORVEL_ARCHIVE_ENTRY(int, archive_read_data_block,
                      (archive * handle, const void** block, size_t* size, la_int64_t* offset),
                      (handle, block, size, offset), ARCHIVE_FATAL)
QUORVEL_ARCHIVE_ENTRY(const char*, archive_error_string, (archive * handle), (handle),
                      "libarchive is not available")
QUORVEL_ARCHIVE_ENTRY(la_int64_t, archive_filter_bytes, (archive * handle, int filter),
                      (handle, filter), -1)
QUORVEL_ARCHIVE_ENTRY(archive*, archive_write_disk_new, (), (), nullptr)
QUORVEL_ARCHIVE_ENTRY(int, archive_write_disk_set_options, (archive * handle, int flags),
                      (handle, flags), ARCHIVE_FATAL)
QUORVEL_ARCHIVE_ENTRY(int, archive_write_header, (archive * handle, archive_entry* entry),
                      (handle, entry), ARCHIVE_FATAL)
QUORVEL_ARCHIVE_ENTRY(la_ssize_t, archive_write_data_block,
                      (archive * handle, const void* block, size_t size, la_int64_t offset),
                      (handle, block, size, offset), ARCHIVE_FATAL)
QUORVEL_ARCHIVE_ENTRY(int, archive_write_finish_entry, (archive * handle), (handle), ARCHIVE_FATAL)
QUORVEL_ARCHIVE_ENTRY(int, archive_write_close, (archive * handle), (handle), ARCHIVE_FATAL)
QUORVEL_ARCHIVE_ENTRY(int, archive_write_free, (archive * handle), (handle), ARCHIVE_FATAL)
QUORVEL_ARCHIVE_ENTRY(const char*, archive_entry_pathname, (archive_entry * entry), (entry),
                      nullptr)
QUORVEL_ARCHIVE_ENTRY(void, archive_entry_set_pathname, (archive_entry * entry, const char* path),
                      (entry, path), (void)0)
QUORVEL_ARCHIVE_ENTRY(const char*, archive_entry_hardlink, (archive_entry * entry), (entry),
                      nullptr)
QUORVEL_ARCHIVE_ENTRY(const char*, archive_entry_symlink, (archive_entry * entry), (entry), nullptr)
QUORVEL_ARCHIVE_ENTRY(__LA_MODE_T, archive_entry_filetype, (archive_entry * entry), (entry), 0)
QUORVEL_ARCHIVE_ENTRY(__LA_MODE_T, archive_entry_perm, (archive_entry * entry), (entry), 0)
QUORVEL_ARCHIVE_ENTRY(void, archive_entry_set_perm, (archive_entry * entry, __LA_MODE_T mode),
                      (entry, mode), (void)0)
QUORVEL_ARCHIVE_ENTRY(la_int64_t, archive_entry_size, (archive_entry * entry), (entry), 0)
QUORVEL_ARCHIVE_ENTRY(int, archive_entry_size_is_set, (archive_entry * entry), (entry), 0)
QUORVEL_ARCHIVE_ENTRY(int, archive_entry_sparse_count, (archive_entry * entry), (entry), 0)
