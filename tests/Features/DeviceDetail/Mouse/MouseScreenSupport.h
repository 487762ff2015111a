#pragma once

#include <QPushButton>
#include <memory>
#include <string>

#include "Device/Mouse/MouseDataModels.h"
#include "Features/DeviceDetail/Base/DeviceDetailContainerViewController.h"
#include "Features/DeviceDetail/Base/FeatureCardView.h"
#include "Features/DeviceDetail/DetailTestSupport.h"
#include "Features/DeviceDetail/Mouse/Common/MouseFeaturesViewModel.h"
#include "Features/DeviceDetail/Mouse/Controllers/MouseDetailViewController.h"
#include "Features/DeviceDetail/Mouse/Corvane/Controllers/MCV_ViewController.h"
#include "Features/DeviceDetail/Mouse/Tamber/Controllers/MTB_ViewController.h"
#include "Features/Manager/Profiles/Mouse/MouseProfiles.h"

namespace quorvel::testing {

// Opens the mouse screens directly, as the device card would, over a window-sized root.
class MouseScreenTest : public RootScreenTest {
  protected:
    static std::shared_ptr<MTB_Profile> tamberProfile(const std::string& name = "default") {
        return std::make_shared<MTB_Profile>(DeviceType::mouse(MouseSubtype::tamber),
                                             MTB_Profile::recordClass().makeName(name));
    }
    static std::shared_ptr<MCV_Profile> corvaneProfile(const std::string& name = "default") {
        return std::make_shared<MCV_Profile>(DeviceType::mouse(MouseSubtype::corvane),
                                             MCV_Profile::recordClass().makeName(name));
    }

    // The screen `Screen` for `profile`, presented and shown with its first page.
    template <typename Screen>
    Screen* open(ProfilePtr profile, std::shared_ptr<DataModel> data) {
        auto* screen = new Screen;
        const std::optional<DeviceType> type = profile ? profile->type() : std::nullopt;
        screen->device = std::make_shared<DeviceMetadata>(
            type.value_or(DeviceType::mouse(MouseSubtype::tamber)));
        screen->data = std::move(data);
        screen->profile = std::move(profile);
        root->present(screen, false);
        settle();
        return screen;
    }
    MTB_ViewController* openTamber(ProfilePtr profile) {
        return open<MTB_ViewController>(std::move(profile), std::make_shared<MTB_DataModel>());
    }
    MCV_ViewController* openCorvane(ProfilePtr profile) {
        return open<MCV_ViewController>(std::move(profile), std::make_shared<MCV_DataModel>());
    }
    // The Tamber mouse's screen, or the Corvane one's, on a new profile of its line.
    MouseDetailViewController* openMouse(bool tamberLine) {
        if (tamberLine) {
            return openTamber(tamberProfile());
        }
        return openCorvane(corvaneProfile());
    }
    // The short name of that line, as pictures and traces name it.
    static QString lineName(bool tamberLine) {
        return tamberLine ? QStringLiteral("mtb") : QStringLiteral("mcv");
    }

    // Shows page `index` of the screen by its button, as the user would.
    FeaturesBaseViewController* showPage(MouseDetailViewController* screen, std::size_t index) {
        DeviceDetailContainerViewController* container = screen->container();
        click(container->featureButtons().at(index));
        settle();
        return screen->featurePageViewControllers().at(index);
    }

    // The body of the card at `index` of a page, as `Body`.
    template <typename Body>
    static Body* bodyOf(FeaturesBaseViewController* page, std::size_t index) {
        const std::vector<FeatureCardView*> cards = page->cardViews();
        return index < cards.size() ? qobject_cast<Body*>(cards[index]->contentView()) : nullptr;
    }

    // The save lines the profile managers logged ("type_mouse_tamber save default").
    std::size_t saves() const {
        std::size_t count = 0;
        for (const std::string& line : profiles.log) {
            count += line.find(" save ") != std::string::npos ? 1 : 0;
        }
        return count;
    }
};

}  // namespace quorvel::testing
