#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string_view>

#include "Ports/UpdateInstaller.h"

namespace quorvel {

// The bytes an unprivileged user may still write on the file system of `folder`; none when that
// cannot be told.
std::optional<std::uint64_t> availableBytes(const std::filesystem::path& folder);

// What an update archive may unpack to. Each file counts with the size its header declares,
// which is what it takes on disk, however little data the archive carries for it.
struct PrefixUpdateLimits {
    // Several times the largest install the maker ships.
    std::uint64_t maxUnpackedBytes = std::uint64_t{256} << 20;
    std::size_t maxEntries = 100000;
    // What stays free on the staging folder's file system once the update is unpacked.
    std::uint64_t keepFreeBytes = std::uint64_t{64} << 20;
    // Where the free space is measured: availableBytes unless set.
    std::function<std::optional<std::uint64_t>(const std::filesystem::path&)> freeSpace;
};

// Installs updates of the relocatable install layout (<prefix>/bin/quorvel and its plug-ins,
// launcher and resources below the same prefix). The archive is a tar file (plain, gzip, xz or
// zstd) holding that layout, at its top or inside one folder. Its headers are read through once
// before anything is written, so that an archive that would unpack to more than the limits or the
// free space allow is refused whole. It is then unpacked into a staging folder beside the prefix,
// so that one rename exchanges the old tree for the new one.
//
// Only a prefix that belongs to the application alone updates itself: it carries the file
// share/quorvel/bundle-identifier naming the application, which the maker's self-updating
// archives install and system packages and build trees do not.
class PrefixUpdateInstaller final : public UpdateInstaller {
  public:
    static constexpr std::string_view bundleIdentifierFile = "share/quorvel/bundle-identifier";

    explicit PrefixUpdateInstaller(std::filesystem::path prefix, PrefixUpdateLimits limits = {});

    InstallAccess installAccess() const override;
    std::filesystem::path applicationExecutable() const override;
    std::optional<StagedUpdate> stage(std::string_view archive, ProgressHandler progress,
                                      std::string& error) override;
    bool install(const StagedUpdate& update, std::string& error) override;
    bool rollBack(const StagedUpdate& update, std::string& error) override;
    void discard(const StagedUpdate& update) override;
    void cleanUpPreviousInstall() override;

    // Why `tree` is not an install of this application, or empty when it is.
    static std::string applicationTreeProblem(const std::filesystem::path& tree);

  private:
    std::string stagingPrefix() const;
    bool exchange(const std::filesystem::path& a, const std::filesystem::path& b,
                  std::string& error) const;

    std::filesystem::path prefix_;
    PrefixUpdateLimits limits_;
};

}  // namespace quorvel
