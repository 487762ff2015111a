/*
 * Builds tar archives in memory from plain lists of entries, giving adapter tests archives with
 * chosen contents. The helpers make single ArchiveEntry values, and applicationTree puts several
 * together as an installed application. tarArchive runs the entries through libarchive in list
 * order and returns the compressed bytes as a string. Its libarchive calls go through
 * QUORVEL_LIBARCHIVE, which looks each function up at run time and throws if it is not found.
 */
#pragma once

// Only for adapter tests: they link libarchive through the Linux adapters.
#include <archive.h>
#include <archive_entry.h>
#include <dlfcn.h>
#include <sys/stat.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace quorvel::testing {

// One entry of a test archive.
struct ArchiveEntry {
    enum class Kind { file, folder, link, hardLink, fifo, sparseFile };
    std::string path;
    std::string contents;  // a file's bytes, or a link's target
    Kind kind = Kind::file;
    unsigned mode = 0644;
    // A sparse file's size: its contents, then a hole up to this size.
    std::int64_t sparseSize = 0;
};

inline ArchiveEntry file(std::string path, std::string contents, unsigned mode = 0644) {
    return {std::move(path), std::move(contents), ArchiveEntry::Kind::file, mode};
}
inline ArchiveEntry link(std::string path, std::string target) {
    return {std::move(path), std::move(target), ArchiveEntry::Kind::link, 0777};
}

inline ArchiveEntry sparseFile(std::string path, std::string contents, std::int64_t size) {
    return {std::move(path), std::move(contents), ArchiveEntry::Kind::sparseFile, 0644, size};
}

enum class Compression { gzip, xz };

// libarchive's own `name`. The test programs also hold the application's functions of libarchive's
// names, which reach it through the application's loader (Platform/Linux/ArchiveOnDemand.cpp), and
// a test may withhold it there (Support/WithheldLibrary): the tests' archives are made past them.
template <typename Function>
Function* libarchiveOwn(Function* /*ofType*/, const char* name) {
    // RTLD_NEXT searches only the libraries that come after the object holding this code, so the
    // program's own function of the same name is passed over.
    auto* const own = reinterpret_cast<Function*>(::dlsym(RTLD_NEXT, name));
    if (own == nullptr) {
        throw std::runtime_error(std::string("libarchive has no ") + name);
    }
    return own;
}
// The function's address only lets the compiler deduce its type, while the lookup goes by the name
// as text: archive_write_new is searched for as "archive_write_new", and the result is called with
// the arguments that follow.
#define QUORVEL_LIBARCHIVE(name) (*::quorvel::testing::libarchiveOwn(&(name), #name))

// A tar archive of the entries.
inline std::string tarArchive(const std::vector<ArchiveEntry>& entries,
                              Compression compression = Compression::gzip) {
    archive* writer = QUORVEL_LIBARCHIVE(archive_write_new)();
    // Format and filter have to be chosen before the archive is opened. Restricted pax adds
    // extended headers only where a plain tar header cannot hold an entry, such as one with a
    // sparse map.
    QUORVEL_LIBARCHIVE(archive_write_set_format_pax_restricted)(writer);
    if (compression == Compression::xz) {
        QUORVEL_LIBARCHIVE(archive_write_add_filter_xz)(writer);
    } else {
        QUORVEL_LIBARCHIVE(archive_write_add_filter_gzip)(writer);
    }
    // libarchive writes into this fixed block of 1 << 20 = 1,048,576 bytes, which does not grow,
    // so the finished archive has to fit in it.
    std::vector<char> buffer(std::size_t{1} << 20);
    std::size_t used = 0;
    if (QUORVEL_LIBARCHIVE(archive_write_open_memory)(writer, buffer.data(), buffer.size(),
                                                      &used) != ARCHIVE_OK) {
        throw std::runtime_error(QUORVEL_LIBARCHIVE(archive_error_string)(writer));
    }
    for (const ArchiveEntry& item : entries) {
        archive_entry* entry = QUORVEL_LIBARCHIVE(archive_entry_new)();
        QUORVEL_LIBARCHIVE(archive_entry_set_pathname)(entry, item.path.c_str());
        QUORVEL_LIBARCHIVE(archive_entry_set_perm)(entry, item.mode);
        switch (item.kind) {
            case ArchiveEntry::Kind::file:
                QUORVEL_LIBARCHIVE(archive_entry_set_filetype)(entry, AE_IFREG);
                QUORVEL_LIBARCHIVE(archive_entry_set_size)
                (entry, static_cast<la_int64_t>(item.contents.size()));
                break;
            case ArchiveEntry::Kind::folder:
                QUORVEL_LIBARCHIVE(archive_entry_set_filetype)(entry, AE_IFDIR);
                break;
            case ArchiveEntry::Kind::link:
                QUORVEL_LIBARCHIVE(archive_entry_set_filetype)(entry, AE_IFLNK);
                QUORVEL_LIBARCHIVE(archive_entry_set_symlink)(entry, item.contents.c_str());
                break;
            // A hard link is a regular file entry that names another path; it gets no size and no
            // data of its own.
            case ArchiveEntry::Kind::hardLink:
                QUORVEL_LIBARCHIVE(archive_entry_set_filetype)(entry, AE_IFREG);
                QUORVEL_LIBARCHIVE(archive_entry_set_hardlink)(entry, item.contents.c_str());
                break;
            case ArchiveEntry::Kind::fifo:
                QUORVEL_LIBARCHIVE(archive_entry_set_filetype)(entry, AE_IFIFO);
                break;
            case ArchiveEntry::Kind::sparseFile:
                QUORVEL_LIBARCHIVE(archive_entry_set_filetype)(entry, AE_IFREG);
                // The header gives the full size and the sparse map marks only the start as data:
                // "abc" with size 4096 has data at bytes 0 to 2 and a hole for the remaining 4093.
                QUORVEL_LIBARCHIVE(archive_entry_set_size)(entry, item.sparseSize);
                QUORVEL_LIBARCHIVE(archive_entry_sparse_add_entry)
                (entry, 0, static_cast<la_int64_t>(item.contents.size()));
                break;
        }
        QUORVEL_LIBARCHIVE(archive_write_header)(writer, entry);
        // Only these kinds carry bytes after the header; a link's contents are its target, which
        // the header already holds.
        const bool hasData =
            item.kind == ArchiveEntry::Kind::file || item.kind == ArchiveEntry::Kind::sparseFile;
        if (hasData && !item.contents.empty()) {
            QUORVEL_LIBARCHIVE(archive_write_data)
            (writer, item.contents.data(), item.contents.size());
        }
        QUORVEL_LIBARCHIVE(archive_entry_free)(entry);
    }
    // Closing flushes the compressor and the end of the archive, so used holds the final length
    // only after it.
    QUORVEL_LIBARCHIVE(archive_write_close)(writer);
    QUORVEL_LIBARCHIVE(archive_write_free)(writer);
    return {buffer.data(), used};
}

// The entries of an install of the application whose executable holds `executable`.
inline std::vector<ArchiveEntry> applicationTree(const std::string& executable,
                                                 const std::string& top = "") {
    // top is put straight in front of each path, so it needs its own slash: "app/" gives
    // "app/bin/quorvel". The link's target goes without it, being relative to the link's own
    // folder.
    return {
        file(top + "bin/quorvel", executable, 0755),
        file(top + "lib/quorvel/plugins/libquorvel-kit-bridge.so", "bridge"),
        link(top + "lib/quorvel/plugins/libquorvel-kit-bridge.so.1", "libquorvel-kit-bridge.so"),
        file(top + "libexec/quorvel/quorvel-launcher", "launcher", 0755),
        file(top + "share/quorvel/bundle-identifier", "com.zentrik.QuorvelDesktopApp\n"),
    };
}

}  // namespace quorvel::testing
