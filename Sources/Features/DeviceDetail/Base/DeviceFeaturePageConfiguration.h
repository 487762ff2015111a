#pragma once

#include <QPointer>
#include <QWidget>
#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "Features/DeviceDetail/Base/FeaturesBaseViewController.h"
#include "Features/DeviceDetail/Base/FeaturesViewModel.h"
#include "Utils/DeviceType.h"
#include "Utils/Log.h"

namespace quorvel {

// What a device line tells of its page groups (an enumeration with one-byte raw values), by
// specialising this for the enumeration:
//   static constexpr std::array allCases{...};            // every group, in page order
//   static std::string_view normalIcon(Group group);      // image of the page button
//   static std::string_view selectedIcon(Group group);    // image of the highlighted button
template <typename Group>
struct FeatureGroupTraits;

// The groups of a line listed in order.
template <typename Group>
concept FeatureGroupCases = std::is_enum_v<Group> && requires {
    { FeatureGroupTraits<Group>::allCases.size() } -> std::convertible_to<std::size_t>;
};

// The two images of a group's page button.
template <typename Group>
concept FeaturesGroupInfo = std::is_enum_v<Group> && requires(Group group) {
    { FeatureGroupTraits<Group>::normalIcon(group) } -> std::convertible_to<std::string_view>;
    { FeatureGroupTraits<Group>::selectedIcon(group) } -> std::convertible_to<std::string_view>;
};

// A page group of any line, as the container sees it: its button images; the line gets its own
// value back with `as`.
class AnyFeatureGroup {
  public:
    template <typename Group>
    requires FeatureGroupCases<Group> && FeaturesGroupInfo<Group>
    explicit AnyFeatureGroup(Group group)
        : type_(typeid(Group)),
          rawValue_(static_cast<std::uint8_t>(group)),
          normalIcon_(FeatureGroupTraits<Group>::normalIcon(group)),
          selectedIcon_(FeatureGroupTraits<Group>::selectedIcon(group)) {}

    std::uint8_t rawValue() const { return rawValue_; }
    const std::string& normalIcon() const { return normalIcon_; }
    const std::string& selectedIcon() const { return selectedIcon_; }

    template <typename Group>
    std::optional<Group> as() const {
        if (type_ != std::type_index(typeid(Group))) {
            return std::nullopt;
        }
        return static_cast<Group>(rawValue_);
    }

  private:
    std::type_index type_;
    std::uint8_t rawValue_;
    std::string normalIcon_;
    std::string selectedIcon_;
};

// One page of a detail screen: its group (which gives its button) and its controller.
struct DeviceFeaturePageConfiguration {
    AnyFeatureGroup group;
    QPointer<FeaturesBaseViewController> pageVC;
};

// What a detail screen's title shows: the device's name and its current profile's name.
struct DeviceDetailTitleConfiguration {
    QString name;
    std::optional<QString> profile;
};

// Makes the page of one group over the detail screen's features view model.
template <typename Group>
using FeaturePageMaker =
    std::function<FeaturesBaseViewController*(Group, const std::shared_ptr<FeaturesViewModel>&)>;

// A line's page list: one page per group, in the groups' order, every page over the same features
// view model. The pages belong to `owner` (the detail screen) and stay hidden until the container
// shows them. A group without a page is left out, with a logged error.
template <typename Group>
requires FeatureGroupCases<Group> && FeaturesGroupInfo<Group>
    std::vector<DeviceFeaturePageConfiguration> makeFeaturePageConfigs(
        const std::shared_ptr<FeaturesViewModel>& viewModel, QWidget* owner,
        const FeaturePageMaker<Group>& makePage) {
    std::vector<DeviceFeaturePageConfiguration> pages;
    for (const Group group : FeatureGroupTraits<Group>::allCases) {
        FeaturesBaseViewController* page = makePage ? makePage(group, viewModel) : nullptr;
        if (page == nullptr) {
            logError("No feature page for group " +
                     std::to_string(static_cast<unsigned>(static_cast<std::uint8_t>(group))));
            continue;
        }
        page->setParent(owner);
        page->hide();
        pages.push_back({AnyFeatureGroup(group), page});
    }
    return pages;
}

// A mouse line's page list: its pages only when the features view model's profile is of that
// mouse line. A profile of the other mouse line gives no page; a profile of another kind of
// device is a programming error, logged, and gives no page either.
template <typename Group>
requires FeatureGroupCases<Group> && FeaturesGroupInfo<Group>
    std::vector<DeviceFeaturePageConfiguration> makeMouseFeaturePageConfigs(
        MouseSubtype line, const std::shared_ptr<FeaturesViewModel>& viewModel, QWidget* owner,
        const FeaturePageMaker<Group>& makePage) {
    const ProfilePtr profile = viewModel ? viewModel->profile() : nullptr;
    const std::optional<DeviceType> type = profile ? profile->type() : std::nullopt;
    if (!type || !type->isMouse()) {
        logError("设备类型不匹配！");
        return {};
    }
    if (type->mouseSubtype() != line) {
        logInfo("The profile belongs to the other mouse line: no pages");
        return {};
    }
    return makeFeaturePageConfigs<Group>(viewModel, owner, makePage);
}

}  // namespace quorvel
