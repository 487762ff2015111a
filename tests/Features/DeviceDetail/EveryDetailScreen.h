#pragma once

#include <gtest/gtest.h>

#include <QString>
#include <chrono>
#include <cstddef>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Common/UIKit/Localization.h"
#include "Device/Keyboard/KPX_DataModel.h"
#include "Device/Mouse/MouseDataModels.h"
#include "Features/Common/Core/NotificationCenter.h"
#include "Features/DeviceDetail/DetailScreenFactories.h"
#include "Features/DeviceDetail/DetailTestSupport.h"
#include "Features/DeviceDetail/Headset/Common/HeadsetDetailViewController.h"
#include "Features/DeviceDetail/Headset/Common/HeadsetProfileFields.h"
#include "Features/DeviceDetail/Headset/Common/HeadsetScreenTraits.h"
#include "Features/DeviceDetail/Headset/Corvane/Controllers/HCV_Screens.h"
#include "Features/DeviceDetail/Headset/Pallix/Controllers/HPX_Screens.h"
#include "Features/DeviceDetail/Headset/Rondel3/Controllers/HRD_Screens.h"
#include "Features/DeviceDetail/Headset/Tamber/Controllers/HTB_Screens.h"
#include "Features/DeviceDetail/Keyboard/Pallix/KPX_Services.h"
#include "Features/DeviceDetail/Keyboard/Pallix/KPX_ViewController.h"
#include "Features/DeviceDetail/Mouse/Corvane/Controllers/MCV_ViewController.h"
#include "Features/DeviceDetail/Mouse/Tamber/Controllers/MTB_ViewController.h"
#include "Features/Manager/Profiles/Keyboard/KPX_MacroStore.h"
#include "Features/Manager/Profiles/Keyboard/KPX_Profile.h"
#include "Features/Manager/Profiles/Mouse/MouseProfiles.h"
#include "UiSupport/UiFixture.h"
#include "Utils/AppLanguage.h"

namespace quorvel::testing {

// The lines that have a detail screen, by the names the walks give them. A walk of every page is
// a test for each line (and language, or appearance), so that each test is short and the limit
// of one stays close to its time.
inline std::vector<std::string> detailScreenLines() {
    return {"hcv", "hpx", "htb", "hrd", "mtb", "mcv", "kpx"};
}

// Every line's detail screen over a window-sized root, each with a new default profile, for the
// tests that look at all of them in every language. A test leaves the process in English.
class EveryDetailScreenTest : public RootScreenTest {
  protected:
    void SetUp() override {
        RootScreenTest::SetUp();
        macros = std::make_unique<KPX_MacroStore>(settings, center);
        // A saved macro, whose cell the macros list shows beside the add entry.
        KPX_Macro macro(macros->uniqueMacroID().value_or(KPX_MacroStore::firstMacroId));
        macro.name = "Combo";
        ASSERT_TRUE(macros->saveMacro(macro));
    }
    void TearDown() override {
        delete root.data();
        settle();
        ASSERT_TRUE(installInterfaceLanguage(AppLanguage::English));
        RootScreenTest::TearDown();
    }

    // A keyboard whose A key has a distance and rapid trigger of its own, so that the switch
    // editors show their Mixed states once every key is chosen.
    DeviceDetailViewController* keyboard() {
        const DeviceType type = DeviceType::keyboard(KeyboardSubtype::pallix);
        KPX_Services services;
        services.saveProfile = [](const std::shared_ptr<KPX_Profile>&) {};
        services.macros = macros.get();
        services.center = &center;
        auto profile =
            std::make_shared<KPX_Profile>(type, KPX_Profile::recordClass().makeName("Game"));
        const std::int64_t a = KPX_KeyPos::standard(KeyCode::kVK_ANSI_A).keyId();
        KPX_ActuationDistanceProfile distance;
        distance.keyId = a;
        distance.distance = 20;
        profile->distances = {distance};
        KPX_RapidTriggerProfile trigger;
        trigger.keyId = a;
        trigger.isEnabled = true;
        trigger.isContinuous = true;
        profile->rt = {trigger};
        return makeKeyboardScreen(profile, services);
    }

    // A line's screen, made afresh: sizes and fonts follow the language a card is made in.
    DeviceDetailViewController* makeScreen(const std::string& line) {
        if (line == "hcv") {
            return makeHeadsetScreen(corvaneScreenTraits(), &HCV_makePageConfigs);
        }
        if (line == "hpx") {
            return makeHeadsetScreen(pallixScreenTraits(), &HPX_makePageConfigs);
        }
        if (line == "htb") {
            return makeHeadsetScreen(tamberScreenTraits(), &HTB_makePageConfigs);
        }
        if (line == "hrd") {
            return makeHeadsetScreen(rondel3ScreenTraits(), &HRD_makePageConfigs);
        }
        if (line == "mtb") {
            return makeMouseScreen<MTB_ViewController, MTB_DataModel, MTB_Profile>(
                DeviceType::mouse(MouseSubtype::tamber));
        }
        if (line == "mcv") {
            return makeMouseScreen<MCV_ViewController, MCV_DataModel, MCV_Profile>(
                DeviceType::mouse(MouseSubtype::corvane));
        }
        if (line == "kpx") {
            return keyboard();
        }
        ADD_FAILURE() << "no screen for the line " << line;
        return nullptr;
    }

    // Every line's screen, made afresh.
    std::vector<std::pair<QString, DeviceDetailViewController*>> screens() {
        std::vector<std::pair<QString, DeviceDetailViewController*>> made;
        for (const std::string& line : detailScreenLines()) {
            made.emplace_back(QString::fromStdString(line), makeScreen(line));
        }
        return made;
    }

    // Shows each page of `screen` that has a page button, in turn, once the cards that fade in
    // have ended, and calls `visit` with the page's index and button; a visit that answers false
    // ends the round.
    template <typename Visit>
    void forEachPage(DeviceDetailViewController* screen, Visit visit) {
        const auto buttons = screen->container()->featureButtons();
        for (std::size_t index = 0; index < buttons.size(); ++index) {
            if (!buttons[index]->isVisibleTo(screen)) {
                continue;
            }
            screen->container()->selectPage(buttons[index]);
            settle();
            loop.advance(std::chrono::seconds(1));
            settle();
            if (!visit(index, buttons[index])) {
                return;
            }
        }
    }

    NotificationCenter center;
    std::unique_ptr<KPX_MacroStore> macros;
};

}  // namespace quorvel::testing
