/*
 * Checks how the loader finds, opens and refuses the bridge plug-in, by pointing it at different
 * files and asking for objects by class name. The path in use is state of the whole process, so a
 * test that changes it holds a BridgeLocation, which puts the old path back when the test ends.
 * Failure is reported by value: null from loadAppKitBridge, and false from withAppKitSupport with
 * its callback left uncalled.
 */
#include <dlfcn.h>
#include <gtest/gtest.h>

#include "Ports/AppKitBridgeLoader.h"
#include "QtSupport/TestInstall.h"
#include "Shared/SharedContents.h"
#include "Support/ScratchFolder.h"

namespace quorvel {
namespace {

using testing::buildDirectory;
using testing::ScratchFolder;

std::filesystem::path builtBridge() {
    return buildDirectory() / SharedContents::pluginsFolder / SharedContents::bridgeLibraryName;
}

// Points the loader at a plug-ins folder of the test's own for the test's length.
class BridgeLocation {
  public:
    // The old path is read in the initializer list, before the body sets the new one; the other
    // way round the test's own path would be saved.
    explicit BridgeLocation(std::filesystem::path path) : saved_(appKitBridgePath()) {
        setAppKitBridgePath(std::move(path));
    }
    BridgeLocation(const BridgeLocation&) = delete;
    BridgeLocation& operator=(const BridgeLocation&) = delete;
    ~BridgeLocation() { setAppKitBridgePath(saved_); }

  private:
    std::filesystem::path saved_;
};

bool isLoaded(const std::filesystem::path& library) {
    // With RTLD_NOLOAD, dlopen gives a handle only if the library is already loaded, so asking
    // does not load it. The handle still counts as a reference, and without the dlclose the check
    // itself would keep the library open.
    void* handle = ::dlopen(library.c_str(), RTLD_NOW | RTLD_NOLOAD);
    if (handle == nullptr) {
        return false;
    }
    ::dlclose(handle);
    return true;
}

TEST(AppKitBridgeLoader, APlugInIsLookedForOnlyInsideTheInstall) {
    // The test program is none of the installed deliverables: it has no plug-ins folder. (The
    // installed case is shown by the relaunch tests, whose stand-in lies in bin/.)
    EXPECT_EQ(defaultAppKitBridgePath(), std::filesystem::path{});
    const BridgeLocation location{defaultAppKitBridgePath()};
    EXPECT_EQ(loadAppKitBridge(zentrikAppKitImplClassName), nullptr);
    EXPECT_FALSE(withAppKitSupport([](ZentrikAppKitSupport&) {}));
}

TEST(AppKitBridgeLoader, MakesTheImplementationByName) {
    // The rest relies on the plug-in of the build tree, whose path main sets from
    // QUORVEL_BUILD_DIR.
    ASSERT_EQ(appKitBridgePath(), builtBridge());
    const auto instance = loadAppKitBridge(zentrikAppKitImplClassName);
    ASSERT_NE(instance, nullptr);
    EXPECT_EQ(instance->bridge().bridgeProtocolVersion(), zentrikAppKitBridgeProtocolVersion);
    ASSERT_NE(instance->support(), nullptr);
    EXPECT_EQ(instance->support()->sysDefaultsReadWithKey("any key"), "");

    // The library opens here, but no object is made for these names. The result is null, as for a
    // library that cannot be opened.
    EXPECT_EQ(loadAppKitBridge("NoSuchClass"), nullptr);
    EXPECT_EQ(loadAppKitBridge("_ZentrikAppKitBridge"), nullptr);
}

TEST(AppKitBridgeLoader, TwoServicesInARowUseTwoInstancesAndNothingIsCached) {
    const auto first = loadAppKitBridge(zentrikAppKitImplClassName);
    const auto second = loadAppKitBridge(zentrikAppKitImplClassName);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    // Both objects are still alive, so different addresses mean different objects; a destroyed one
    // could have left its address to the next.
    EXPECT_NE(first->support(), second->support());

    int calls = 0;
    const ScratchFolder plugins("plugins");
    const std::filesystem::path copy = plugins / "libquorvel-kit-bridge.so";
    // The two objects above keep the build tree's library open to the end of the test. A copy has
    // its own path and inode, so the dynamic linker treats it as another library, whose closing
    // can be seen.
    std::filesystem::copy_file(builtBridge(), copy);
    const BridgeLocation location{copy};
    EXPECT_TRUE(withAppKitSupport([&calls](ZentrikAppKitSupport&) { ++calls; }));
    EXPECT_FALSE(isLoaded(copy)) << "the plug-in stays open after its service";
    EXPECT_TRUE(withAppKitSupport([&calls](ZentrikAppKitSupport&) { ++calls; }));
    EXPECT_EQ(calls, 2);
}

TEST(AppKitBridgeLoader, WithoutThePlugInEveryServiceIsSkipped) {
    const ScratchFolder plugins("plugins");
    const BridgeLocation location{plugins / "libquorvel-kit-bridge.so"};
    EXPECT_EQ(loadAppKitBridge(zentrikAppKitImplClassName), nullptr);
    bool called = false;
    EXPECT_FALSE(withAppKitSupport([&called](ZentrikAppKitSupport&) { called = true; }));
    EXPECT_FALSE(called);
}

TEST(AppKitBridgeLoader, RefusesALibraryThatIsNotABridgeOfThisBuild) {
    // The other build's entry points stop the process when called: refusing means not calling.
    for (const char* fixture : {"libNotABridge.so", "libOtherBuildBridge.so"}) {
        SCOPED_TRACE(fixture);
        const ScratchFolder plugins("plugins");
        const std::filesystem::path plugin = plugins / "libquorvel-kit-bridge.so";
        // Each fixture takes the plug-in's usual file name, so it is the content that gets it
        // refused.
        std::filesystem::copy_file(buildDirectory() / "test-fixtures" / fixture, plugin);
        const BridgeLocation location{plugin};
        EXPECT_EQ(loadAppKitBridge(zentrikAppKitImplClassName), nullptr);
        bool called = false;
        EXPECT_FALSE(withAppKitSupport([&called](ZentrikAppKitSupport&) { called = true; }));
        EXPECT_FALSE(called);
    }

    const ScratchFolder plugins("plugins");
    const std::filesystem::path notALibrary = plugins / "libquorvel-kit-bridge.so";
    // The dynamic linker cannot open a text file as a library, and the loader must turn that
    // failure into null.
    testing::writeTextFile(notALibrary, "#!/bin/sh\necho not a library\n");
    EXPECT_EQ(loadAppKitBridge(zentrikAppKitImplClassName, notALibrary), nullptr);
    // A bare name would make the dynamic linker search its own paths.
    EXPECT_EQ(loadAppKitBridge(zentrikAppKitImplClassName, "libquorvel-kit-bridge.so"), nullptr);
}

}  // namespace
}  // namespace quorvel
