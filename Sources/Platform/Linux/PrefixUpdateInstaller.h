#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>

#include "Ports/UpdateInstaller.h"

namespace quorvel {

// What an update archive may unpack to.
struct PrefixUpdateLimits {
    std::uint64_t maxUnpackedBytes = std::uint64_t{2} << 30;
    std::size_t maxEntries = 100000;
};

// Installs updates of the relocatable install layout (<prefix>/bin/quorvel and its plug-ins,
// launcher and resources below the same prefix). The archive is a tar file (plain, gzip, xz or
// zstd) holding that layout, at its top or inside one folder. It is unpacked into a staging
// folder beside the prefix, so that one rename exchanges the old tree for the new one.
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
