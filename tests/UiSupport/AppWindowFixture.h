#pragma once

#include <QPointer>
#include <memory>

#include "Features/MainUI/Controllers/AppDelegate.h"
#include "Features/MainUI/Controllers/MainViewController.h"
#include "Features/MainUI/Controllers/SceneDelegate.h"
#include "UiSupport/UiFixture.h"

namespace quorvel::testing {

// The application's window as main makes it, on the fakes: opened before each test, closed after
// it.
class AppWindowFixture : public UiFixture {
  protected:
    void SetUp() override {
        UiFixture::SetUp();
        scene = std::make_unique<SceneDelegate>();
        window = scene->connectScene(appDelegate);
        appDelegate.didFinishLaunching();
        settle();
    }
    void TearDown() override {
        delete window.data();
        settle();
        scene.reset();
        UiFixture::TearDown();
    }

    MainViewController* root() const { return window->rootViewController(); }

    AppDelegate appDelegate;
    std::unique_ptr<SceneDelegate> scene;
    QPointer<MainWindow> window;
};

}  // namespace quorvel::testing
