/*
 * Answers the firmware card interface from one line's update context, whose compile-time constants
 * choose each method's body. Where the context lacks an ability, the method gives a fixed answer
 * of nothing or false, and the discarded branch is never instantiated, so that context needs no
 * such member. Apart from what the base class stores, the model holds just the context pointer:
 * versions, record, progress and outcome are read from the context at each call, so a card that
 * shows itself again sees the present state. Checks and upgrades pass straight through to the
 * context with the caller's callbacks.
 */
#pragma once

#include <memory>
#include <optional>
#include <utility>

#include "Features/DeviceDetail/Firmware/FirmwareViewModel.h"
#include "Firmware/FirmwareFile.h"
#include "Firmware/LineFirmwareUpdateContext.h"
#include "Utils/FileUtils.h"

namespace quorvel {

// The firmware card model of one device line, over that line's firmware update context. What
// differs between the lines follows from the context's line traits: whether it asks the server
// (and how), whether it reads a device version, and by which rules its upgrade manager takes a
// local file.
template <typename Context>
class LineFirmwareViewModel final : public FirmwareViewModel {
  public:
    using ContextKind = typename Context::Kind;
    using ContextState = typename Context::State;
    using ContextEnvironment = typename Context::Environment;
    using DeviceDataModel = typename Context::DeviceDataModel;

    // The card model around `ctx`, which it owns from now on; `ctx` must be a context.
    explicit LineFirmwareViewModel(std::shared_ptr<Context> ctx)
        : FirmwareViewModel(ctx->kind() == ContextKind::dongle ? Kind::dongle : Kind::headset,
                            Context::serverCheck != FirmwareServerCheck::none),
          ctx_(std::move(ctx)) {}

    // A card model around a new context of `kind`.
    static std::shared_ptr<LineFirmwareViewModel> make(Kind kind,
                                                       ContextEnvironment environment = {}) {
        // The card's kind is translated into the context's own enumeration here, and the
        // constructor translates it back from the context. Anything but the dongle counts as
        // headset in both directions, which is how a mouse's own firmware gets its card.
        return std::make_shared<LineFirmwareViewModel>(
            Context::create(kind == Kind::dongle ? ContextKind::dongle : ContextKind::headset,
                            std::move(environment)));
    }

    const std::shared_ptr<Context>& ctx() const { return ctx_; }

    std::optional<Bytes> currentVersionData() const override {
        // The test must stay `if constexpr`: with a plain `if` both branches would be compiled,
        // and a context without these version methods would fail to build.
        if constexpr (Context::readsDeviceVersion) {
            return ctx_->currentVersionBytes();
        } else {
            return std::nullopt;
        }
    }

    bool hasNewVersion() const override {
        if constexpr (Context::readsDeviceVersion) {
            return ctx_->hasNewVersion();
        } else {
            return false;
        }
    }

    bool isUpToDate() const override {
        if constexpr (Context::readsDeviceVersion) {
            return ctx_->isUpToDate();
        } else {
            // Both comparisons are false here, so false from `isUpToDate` does not mean that a
            // newer version exists; callers have to ask `hasNewVersion` for that.
            return false;
        }
    }

    FirmwareCheckOutcome checkOutcome() const override { return ctx_->checkOutcome(); }
    std::optional<std::string> missingLibrary() const override { return ctx_->missingLibrary(); }

    bool hasDeviceData() const override {
        if constexpr (Context::readsDeviceVersion) {
            return ctx_->currentDataModel() != nullptr;
        } else {
            return false;
        }
    }

    bool isUpgrading() const override { return ctx_->isUpgrading(); }
    int progress() const override { return ctx_->progress(); }

    std::optional<QString> newVersion() const override {
        // No record from the server and a record without a version both end as none.
        return recordText(ctx_->info() ? ctx_->info()->version : std::nullopt);
    }
    std::optional<QString> releaseNotes() const override {
        return recordText(ctx_->info() ? ctx_->info()->tip : std::nullopt);
    }

    bool checkUpdate(std::function<void(bool success)> completion) override {
        // The context also passes itself to the completion, which the card interface has no use
        // for. The test lets callers pass an empty function, since calling one would throw
        // `std::bad_function_call`.
        auto done = [completion = std::move(completion)](bool success, Context&) {
            if (completion) {
                completion(success);
            }
        };
        // This kind of check needs the device's version in the request, so the bytes are read at
        // the moment of asking; none is passed on as none. In both asking branches an empty result
        // from the context means that no check started.
        if constexpr (Context::serverCheck == FirmwareServerCheck::editionByVersion) {
            return ctx_->checkUpdate(currentVersionData(), std::move(done)).has_value();
        } else if constexpr (Context::checksWithParams) {
            return ctx_->checkUpdate(std::move(done)).has_value();
        } else {
            // The completion is dropped uncalled here, so a caller must go by the returned false
            // and not wait for it.
            return false;
        }
    }

    void cancelCheck() override {
        // A finished task stays untouched, so calling this with nothing running, or twice, does no
        // harm to the last result.
        if (const auto& task = ctx_->task(); task && !task->isFinished()) {
            task->cancel();
        }
    }

    void beginUpgrade(ProgressCallback progress, CompletionCallback completion) override {
        ctx_->beginUpgrade(std::move(progress), std::move(completion));
    }

    void upgrade(const std::filesystem::path& file, bool notifyBegin, ProgressCallback progress,
                 CompletionCallback completion) override {
        ctx_->upgrade(file, notifyBegin, std::move(progress), std::move(completion));
    }

    LocalFile judgeLocalFile(const std::string& path) const override {
        // An empty `LocalFile` has no version and `accepted` false, so the card keeps the version
        // it shows and does not hand the file on.
        if constexpr (!Context::hasUpgradeManager) {
            // The line has no update mode: its context would refuse any file.
            return {};
        } else {
            const auto& manager = Context::UpgradeManager::shared();
            const FWUpgradeLineParameters& rules = manager.parameters();
            LocalFile file;
            if (rules.imageRule == FWImageRule::typeByte) {
                // The image tells its kind inside; the upgrade manager judges it while it runs.
                if (const auto typeBytes = readFirmwareTypeBytes(path)) {
                    file.version = QString::fromStdString(firmwareVersionText(typeBytes));
                }
                // Accepted even when no type bytes could be read: the version then stays none, and
                // the verdict on the image is left to the upgrade.
                file.accepted = true;
                return file;
            }
            // The version shown comes from the file's name, not its content, and an empty file
            // gets none. It is independent of the verdict below: a refused file can still carry a
            // version, and an accepted one can lack it.
            if (FileUtils::fileSize(path) > 0) {
                const auto name = parseFirmwareFilename(path, rules.filenameRule);
                if (name && name->version) {
                    file.version = QString::fromStdString(
                        firmwareVersionText(firmwareVersionBytes(*name->version)));
                }
            }
            // A headset file is judged against the version on the device as well, so the same file
            // can get another verdict once the device has reported its version; a dongle file is
            // judged by itself.
            file.accepted = kind() == Kind::dongle
                                ? manager.isDongleFirmwareFile(path)
                                : manager.isHeadsetFirmwareFile(path, currentVersionData());
            return file;
        }
    }

  private:
    static std::optional<QString> recordText(const std::optional<std::string>& text) {
        if (!text) {
            return std::nullopt;
        }
        // The text is read as UTF-8. An empty text stays a present, empty string and does not
        // become none.
        return QString::fromStdString(*text);
    }

    // Never null by the constructor's precondition, so no method tests it. The base class is
    // initialised from the constructor's argument before that argument is moved in here; the
    // pointer is fixed from then on, though the context behind it changes.
    const std::shared_ptr<Context> ctx_;
};

}  // namespace quorvel
