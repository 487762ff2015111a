#pragma once

#include <QPointF>
#include <QWidget>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Device/Keyboard/KPX_DataModel.h"
#include "Features/Common/Core/NotificationCenter.h"
#include "Features/DeviceDetail/DetailScreenFactories.h"
#include "Features/DeviceDetail/DetailTestSupport.h"
#include "Features/DeviceDetail/Keyboard/Pallix/Common/KPX_KeyDrawer.h"
#include "Features/DeviceDetail/Keyboard/Pallix/KPX_FeaturesViewModel.h"
#include "Features/DeviceDetail/Keyboard/Pallix/KPX_Services.h"
#include "Features/DeviceDetail/Keyboard/Pallix/KPX_ViewController.h"
#include "Features/Manager/Profiles/Keyboard/KPX_MacroStore.h"
#include "Features/Manager/Profiles/Keyboard/KPX_Profile.h"
#include "Ports/AppKitBridgeLoader.h"
#include "Shared/SharedContents.h"
#include "Support/DesktopTestFiles.h"

namespace quorvel::testing {

inline const DeviceType kPallixKeyboard = DeviceType::keyboard(KeyboardSubtype::pallix);

// A macro to store: no repeat, 10 ms between its steps.
inline KPX_Macro noRepeatMacro(int id, std::string name, std::vector<ZentrikAppKitKeyInfo> steps) {
    KPX_Macro macro(id);
    macro.name = std::move(name);
    macro.type = enumRawValue(KPX_MacroType::noRepeat);
    macro.delay = 10;
    macro.keys = std::move(steps);
    return macro;
}

inline KPX_KeyPos key(KeyCode code) {
    return KPX_KeyPos::standard(code);
}

// The middle of a key's outline in the coordinates of a layer laid exactly over the picture.
inline QPointF keyCentre(KPX_KeyDrawer& drawer, const KPX_KeyPos& wanted, const QSizeF& layer) {
    for (const auto& [pos, path] : drawer.allPaths()) {
        if (pos == wanted) {
            const Rect bounds = path.bounds();
            return {(bounds.x + bounds.width / 2) * layer.width() / 900.0,
                    (bounds.y + bounds.height / 2) * layer.height() / 600.0};
        }
    }
    ADD_FAILURE() << "no outline for " << wanted.description();
    return {};
}

// The kit bridge plug-in of the build tree, whose keyboard monitors the macro recorder listens
// through, for as long as this lives: the test programs lie outside the install layout.
class BuildTreeKitBridge {
  public:
    BuildTreeKitBridge() : saved_(appKitBridgePath()) {
        setAppKitBridgePath(buildDirectory() / SharedContents::pluginsFolder /
                            SharedContents::bridgeLibraryName);
    }
    ~BuildTreeKitBridge() { setAppKitBridgePath(saved_); }
    BuildTreeKitBridge(const BuildTreeKitBridge&) = delete;
    BuildTreeKitBridge& operator=(const BuildTreeKitBridge&) = delete;

  private:
    std::optional<std::filesystem::path> saved_;
};

// A keyboard screen over a profile of the test's own, storing into a list the test reads, with a
// macro list and a notification centre of the test.
class KeyboardScreenTest : public RootScreenTest {
  protected:
    void SetUp() override {
        RootScreenTest::SetUp();
        macros = std::make_unique<KPX_MacroStore>(settings, center);
        profile = makeProfile("Game");
    }
    void TearDown() override {
        // Screens go before the store and the centre they use.
        delete root.data();
        settle();
        RootScreenTest::TearDown();
    }

    static std::shared_ptr<KPX_Profile> makeProfile(const std::string& name) {
        return std::make_shared<KPX_Profile>(kPallixKeyboard,
                                             KPX_Profile::recordClass().makeName(name));
    }

    KPX_Services services() {
        KPX_Services made;
        made.saveProfile = [this](const std::shared_ptr<KPX_Profile>& saved) {
            EXPECT_EQ(saved, profile);
            ++saves;
        };
        made.macros = macros.get();
        made.center = &center;
        return made;
    }

    // The detail screen as the shell opens it, presented over the root.
    KPX_ViewController* present() {
        KPX_ViewController* screen = makeKeyboardScreen(profile, services());
        root->present(screen, false);
        settle();
        return screen;
    }

    NotificationCenter center;
    std::unique_ptr<KPX_MacroStore> macros;
    std::shared_ptr<KPX_Profile> profile;
    // How often the profile list was stored.
    int saves = 0;
};

}  // namespace quorvel::testing
