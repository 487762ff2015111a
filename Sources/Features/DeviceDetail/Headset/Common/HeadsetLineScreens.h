#pragma once

#include <cstddef>
#include <memory>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "Features/DeviceDetail/Base/DeviceFeaturePageConfiguration.h"
#include "Features/DeviceDetail/Firmware/FirmwareViewModel.h"
#include "Features/DeviceDetail/Headset/Common/HeadsetDetailViewController.h"
#include "Features/DeviceDetail/Headset/Common/HeadsetFeaturePages.h"
#include "Features/DeviceDetail/Headset/Common/HeadsetFeaturesViewModel.h"
#include "Features/DeviceDetail/Headset/Common/HeadsetScreenTraits.h"

// What turns a line's data into its screens: every line's screens file uses these, so that a
// line adds tables and nothing else.

namespace quorvel {

// The page-button images of a line's groups, read from its page table (indexed by the group's
// raw value). A line specialises FeatureGroupTraits for its groups by deriving from this and
// listing `allCases`.
template <typename GroupT, std::span<const HeadsetPageLayout> (*Pages)()>
struct HeadsetFeatureGroupTraits {
    using Group = GroupT;
    static std::string_view normalIcon(Group group) {
        const HeadsetPageLayout* page = layout(group);
        return page != nullptr ? page->normalIcon : std::string_view();
    }
    static std::string_view selectedIcon(Group group) {
        const HeadsetPageLayout* page = layout(group);
        return page != nullptr ? page->selectedIcon : std::string_view();
    }

  private:
    static const HeadsetPageLayout* layout(Group group) {
        const std::span<const HeadsetPageLayout> pages = Pages();
        const auto index = static_cast<std::size_t>(group);
        return index < pages.size() ? &pages[index] : nullptr;
    }
};

// The firmware page over the two firmware cards of the features view model.
FeaturesBaseViewController* makeHeadsetFirmwarePage(const HeadsetFeaturesViewModelPtr& features);

// A line's page list: one page per group, from the line's page table, in group order.
template <typename Group>
std::vector<DeviceFeaturePageConfiguration> makeHeadsetPageConfigs(
    const HeadsetFeaturesViewModelPtr& model, QWidget* owner) {
    return makeFeaturePageConfigs<Group>(
        model, owner,
        [model](Group group,
                const std::shared_ptr<FeaturesViewModel>&) -> FeaturesBaseViewController* {
            const std::span<const HeadsetPageLayout> pages = model->traits().pages;
            const auto index = static_cast<std::size_t>(group);
            if (index >= pages.size()) {
                return nullptr;
            }
            return makeHeadsetPage(pages[index], model, &makeHeadsetFirmwarePage);
        });
}

// A firmware card (`card` is dongleFirmware or headsetFirmware) of the line whose firmware card
// model is `FirmwareModel`; it reads the versions from the live data model of the line's manager.
template <typename FirmwareModel>
FeatureCardViewModelPtr makeHeadsetFirmwareCard(HeadsetCard card, HeadsetFeaturesViewModel& model) {
    typename FirmwareModel::ContextEnvironment environment;
    if (auto data = std::dynamic_pointer_cast<const typename FirmwareModel::DeviceDataModel>(
            model.device() ? model.device()->dataModel() : nullptr)) {
        environment.dataModel = [data = std::move(data)] { return data; };
    }
    return FirmwareModel::make(card == HeadsetCard::dongleFirmware
                                   ? FirmwareViewModel::Kind::dongle
                                   : FirmwareViewModel::Kind::headset,
                               std::move(environment));
}

// Registers a line's detail screen (its storyboard and container names) and its colours.
void registerHeadsetScreen(const HeadsetScreenTraits& traits,
                           HeadsetDetailViewController::PageListBuilder makePages);

}  // namespace quorvel
