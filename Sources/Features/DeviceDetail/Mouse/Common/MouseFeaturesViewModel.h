#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "Device/Common/DataModel.h"
#include "Features/DeviceDetail/Base/FeaturesViewModel.h"
#include "Features/DeviceDetail/Firmware/FirmwareViewModel.h"
#include "Features/DeviceDetail/Mouse/Common/MouseProfileRepair.h"

namespace quorvel {

class DeviceProfileManager;
class FeatureCardViewModel;
class MouseBtnSettingsViewModel;
class MouseCursorViewModel;
class MouseDPISettingsViewModel;
class MouseFuncsViewModel;
class MouseSimpleProductViewModel;
class MouseWheelViewModel;
struct DPIStagesChange;
struct MouseLineTraits;

// The state that every page of a mouse's detail screen shares: the mouse's profile and one view
// model per card, each made on its first read and kept for the screen's life. Every change a card
// makes goes into the profile, which is stored at once; nothing is sent to the mouse. Each line
// derives its view model with the fields of its own profile record.
class MouseFeaturesViewModel : public FeaturesViewModel,
                               public std::enable_shared_from_this<MouseFeaturesViewModel> {
  public:
    ~MouseFeaturesViewModel() override;

    const MouseLineTraits& line() const { return line_; }
    const std::shared_ptr<DataModel>& data() const { return data_; }
    ProfilePtr profile() const override { return profile_; }

    // The profile's fields, whichever line's record holds them.
    virtual MouseDPIFields dpiFields() = 0;
    // The function code of every button of the line, in button order: the stored ones, or the
    // line's defaults when the profile stores none.
    virtual std::vector<std::int64_t> buttonCodes() const = 0;
    virtual std::vector<std::int64_t> defaultButtonCodes() const = 0;
    // Replaces the profile's button functions with one record of these codes.
    virtual void setButtonCodes(const std::vector<std::int64_t>& codes) = 0;
    virtual std::int64_t& wheelSpeed() = 0;

    // Stores the profile through its device type's profile manager; true only when it was
    // written. While stores are held, the profile only changes in memory and is stored once at
    // release: the answer is false then, since nothing was written yet.
    bool saveProfile();
    // Holds the stores of a run of quick edits (a drag), so the settings file is written once
    // for the run, not once per step. Releasing stores what waited.
    void holdSaves();
    void releaseSaves();

    // The DPI stages changed (before the profile is stored): lines that keep something per stage
    // move it along.
    virtual void stagesDidChange(const DPIStagesChange& change);
    // The current DPI or the stages changed: cards that show something per stage show it again.
    virtual void dpiDidChange() {}

    // Shows a card again when it is on screen: its title, then its body.
    static void refreshCard(const FeatureCardViewModel& card);

    std::shared_ptr<MouseBtnSettingsViewModel> btnSettings();
    std::shared_ptr<MouseFuncsViewModel> btnFuncs();
    std::shared_ptr<MouseCursorViewModel> cursor();
    std::shared_ptr<MouseDPISettingsViewModel> dpiSettings();
    std::shared_ptr<MouseSimpleProductViewModel> productImgWheel();
    std::shared_ptr<MouseWheelViewModel> wheel();
    // The firmware cards of the line's contexts: the mouse's own, which its firmware page shows,
    // and the dongle's, which no page shows.
    FirmwareViewModelPtr dongleFirmware();
    FirmwareViewModelPtr headsetFirmware();

  protected:
    MouseFeaturesViewModel(const MouseLineTraits& line, std::shared_ptr<DataModel> data,
                           ProfilePtr profile);

    // Makes the stored profile safe to show (see repairProfile), stores it once when that changed
    // anything (after the record as it was stored is kept aside), and loads the button card. Run
    // once, right after the view model is made.
    void reloadFromProfile();
    // Repairs what the screens could not show as stored; true when anything changed. Lines with
    // more to repair add to it.
    virtual bool repairProfile();
    // A firmware card over a new firmware update context of the line, for `kind`.
    virtual FirmwareViewModelPtr makeFirmwareCard(FirmwareViewModel::Kind kind) const = 0;

  private:
    DeviceProfileManager* profileManager() const;

    const MouseLineTraits& line_;
    std::shared_ptr<DataModel> data_;
    ProfilePtr profile_;
    bool savesHeld_ = false;
    bool saveWaiting_ = false;
    std::shared_ptr<MouseBtnSettingsViewModel> btnSettings_;
    std::shared_ptr<MouseFuncsViewModel> btnFuncs_;
    std::shared_ptr<MouseCursorViewModel> cursor_;
    std::shared_ptr<MouseDPISettingsViewModel> dpiSettings_;
    std::shared_ptr<MouseSimpleProductViewModel> productImgWheel_;
    std::shared_ptr<MouseWheelViewModel> wheel_;
    FirmwareViewModelPtr dongleFirmware_;
    FirmwareViewModelPtr headsetFirmware_;
};

// A mouse line's features view model over its profile record `Record`, whose button functions
// are records of `ButtonFuncs` with one field per button (`buttonFields`, in button order).
template <typename Record, typename ButtonFuncs, std::size_t ButtonCount>
class LineMouseFeaturesViewModel : public MouseFeaturesViewModel {
  public:
    using ButtonFields = std::array<std::int64_t ButtonFuncs::*, ButtonCount>;

    const std::shared_ptr<Record>& record() const { return record_; }

    MouseDPIFields dpiFields() override { return dpiFieldsOf(record_->dpi); }
    std::vector<std::int64_t> buttonCodes() const override {
        return codesOf(record_->buttonFuncsFor(MTB_UsageScene::defaultScene));
    }
    std::vector<std::int64_t> defaultButtonCodes() const override {
        return codesOf(ButtonFuncs::defaultFuncs());
    }
    void setButtonCodes(const std::vector<std::int64_t>& codes) override {
        ButtonFuncs funcs;
        for (std::size_t i = 0; i < ButtonCount && i < codes.size(); ++i) {
            funcs.*buttonFields_[i] = codes[i];
        }
        record_->btns.clear();
        record_->btns.emplace(std::string(rawValue(MTB_UsageScene::defaultScene)), funcs);
    }
    std::int64_t& wheelSpeed() override { return record_->wheelSpeed; }

  protected:
    LineMouseFeaturesViewModel(const MouseLineTraits& line, std::shared_ptr<DataModel> data,
                               std::shared_ptr<Record> record, ButtonFields buttonFields)
        : MouseFeaturesViewModel(line, std::move(data), record),
          record_(std::move(record)),
          buttonFields_(buttonFields) {}

  private:
    std::vector<std::int64_t> codesOf(const ButtonFuncs& funcs) const {
        std::vector<std::int64_t> codes;
        codes.reserve(ButtonCount);
        for (const auto field : buttonFields_) {
            codes.push_back(funcs.*field);
        }
        return codes;
    }

    std::shared_ptr<Record> record_;
    ButtonFields buttonFields_;
};

}  // namespace quorvel
