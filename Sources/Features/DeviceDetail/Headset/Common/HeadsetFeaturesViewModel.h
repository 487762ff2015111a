#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <vector>

#include "Device/Headset/Common/HeadsetDataRecords.h"
#include "Features/DeviceDetail/Base/FeatureCardViewModel.h"
#include "Features/DeviceDetail/Base/FeaturesViewModel.h"
#include "Features/DeviceDetail/Headset/Common/HeadsetProfileFields.h"
#include "Features/DeviceDetail/Headset/Common/HeadsetScreenDevice.h"
#include "Features/DeviceDetail/Headset/Common/HeadsetScreenTraits.h"

namespace quorvel {

class RunLoop;
class ProfileManagersManager;
class AudioRecorderPort;
class HeadsetSafeHearingViewModel;
class HeadsetVolumeViewModel;
class HeadsetVoiceEQViewModel;
class HeadsetHearYourselfViewModel;
class HeadsetMicLevelViewModel;
class HeadsetVoiceENCViewModel;
class HeadsetSoundEQLevelsViewModel;
class HeadsetSoundEQsViewModel;

// Stores a changed profile (the profile manager of its device type, by default).
using HeadsetProfileSaver = std::function<void(const ProfilePtr& profile)>;
HeadsetProfileSaver profileManagersSaver();

// The one model behind a headset detail screen, shared by all its pages: the current profile,
// the line's device, and every card's view model, each made once on first use with the line's
// ranges and texts. Values go into the cards from the profile (and the EQ mode from the headset);
// the cards write the user's changes into the profile in place and save it through `saveProfile`.
class HeadsetFeaturesViewModel final
    : public FeaturesViewModel,
      public std::enable_shared_from_this<HeadsetFeaturesViewModel> {
    struct Passkey {};

  public:
    struct Services {
        HeadsetScreenDevicePtr device;
        HeadsetProfileSaver saveProfile;
        RunLoop* runLoop = nullptr;
        // The microphone test's audio; the installed one when none is given.
        AudioRecorderPort* audio = nullptr;
        // Where a page hands a changed button assignment to be sent; the application's
        // registry when none is given.
        ProfileManagersManager* profileManagers = nullptr;
    };

    // Normalises a damaged profile (stored once when it had to change, after the record as it was
    // stored is kept aside by its profile manager), then loads the cards.
    static std::shared_ptr<HeadsetFeaturesViewModel> create(const HeadsetScreenTraits& traits,
                                                            ProfilePtr profile, Services services);
    HeadsetFeaturesViewModel(Passkey, const HeadsetScreenTraits& traits, ProfilePtr profile,
                             Services services);
    ~HeadsetFeaturesViewModel() override;

    const HeadsetScreenTraits& traits() const { return traits_; }
    ProfilePtr profile() const override { return profile_; }
    const HeadsetScreenDevicePtr& device() const { return services_.device; }
    RunLoop& runLoop() const;
    ProfileManagersManager& profileManagers() const;

    // The card of `card`, made on first use; none for a card the line does not have.
    FeatureCardViewModelPtr card(HeadsetCard card);
    // Typed accessors of the shared cards.
    std::shared_ptr<HeadsetSafeHearingViewModel> safeHearing();
    std::shared_ptr<HeadsetVolumeViewModel> volume();
    std::shared_ptr<HeadsetVoiceEQViewModel> voiceEQ();
    std::shared_ptr<HeadsetHearYourselfViewModel> hearYourself();
    std::shared_ptr<HeadsetMicLevelViewModel> micLevel();
    std::shared_ptr<HeadsetVoiceENCViewModel> envNoiseCanceling();
    std::shared_ptr<HeadsetSoundEQLevelsViewModel> soundEQLevels();
    std::shared_ptr<HeadsetSoundEQsViewModel> soundEQs();

    // Pushes the profile into the cards.
    void reloadFromProfile();
    // Pushes the EQ mode the headset reported into the two EQ cards; nothing without a usable
    // mode (none, or above custom).
    void reloadSoundEQ(const HeadsetRecordPtr<HeadsetSoundEQData>& record);

    // The profile's fields; none when the profile is not of the line.
    std::optional<HeadsetProfileFields::Values> profileValues() const;
    // Changes the profile's fields in place and saves it; false (nothing stored) when the
    // profile is not of the line.
    bool storeProfileValues(const std::function<void(HeadsetProfileFields::Values&)>& change);
    // Saves the profile as it is now.
    void saveProfile();

    // The nine band values of a mode: the preset curve, or the stored custom bands.
    std::vector<std::int64_t> bandValues(std::uint8_t mode) const;
    // The custom bands as the headset takes them: nine, each within the line's range.
    std::vector<std::int64_t> normalizedBands(const std::vector<std::int64_t>& bands) const;

  private:
    FeatureCardViewModelPtr makeCard(HeadsetCard card);
    bool normalizeProfile();

    const HeadsetScreenTraits& traits_;
    ProfilePtr profile_;
    Services services_;
    std::map<HeadsetCard, FeatureCardViewModelPtr> cards_;
    // While the screen opens: the profile's record as stored, kept aside before a repair is saved.
    std::optional<nlohmann::json> recordBeforeRepair_;
};

using HeadsetFeaturesViewModelPtr = std::shared_ptr<HeadsetFeaturesViewModel>;

// The headset features view model behind a card; none once it is gone.
HeadsetFeaturesViewModelPtr headsetFeatures(const FeatureCardViewModel& card);

// The built-in band curves, band order 32 Hz to 16 kHz.
inline constexpr std::array<std::int64_t, 9> gamingEQCurve{-10, -8, -6, -8, -10, -11, -8, -6, -8};
inline constexpr std::array<std::int64_t, 9> musicEQCurve{-8, -6, -5, -7, -6, -10, -8, -6, -9};
inline constexpr std::size_t eqBandCount = 9;

}  // namespace quorvel
