#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "Features/Common/Core/DurableSettingsStore.h"
#include "Features/Common/Core/NotificationCenter.h"
#include "Platform/Linux/JsonFileSettingsStore.h"
#include "Support/EventDeadline.h"
#include "Support/LogTail.h"
#include "Support/ManualRunLoop.h"
#include "Support/ScratchFolder.h"
#include "Utils/UserDefaults.h"

namespace quorvel {
namespace {

using nlohmann::json;
using testing::ScratchFolder;

TEST(JsonFileSettingsStoreTest, SettingsSurviveAReload) {
    const ScratchFolder folder;
    const std::string path = folder.file("config/com.zentrik.QuorvelDesktopApp/settings.json");
    {
        JsonFileSettingsStore store(path);
        EXPECT_EQ(store.value("_app_ui_mode_key"), std::nullopt);
        store.setValue("_app_ui_mode_key", 2);
        store.setValue("AppleLanguages", json::array({"de"}));
        store.setValue("removed", true);
        store.removeValue("removed");
        // A text that is not UTF-8 (say, a name read from a device) must not cost the others.
        store.setValue("name", std::string("bad \xFF byte"));
        EXPECT_TRUE(store.synchronize());
        store.setValue("written_by_destructor", "yes");
    }
    struct stat info {};
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600U);

    const JsonFileSettingsStore reloaded(path);
    EXPECT_EQ(reloaded.value("_app_ui_mode_key"), json(2));
    // Read back from text, the number is unsigned; the typed key still reads it.
    EXPECT_EQ(DefaultsKeys::app_ui_mode.read(reloaded), 2);
    EXPECT_EQ(reloaded.value("AppleLanguages"), json::array({"de"}));
    EXPECT_EQ(reloaded.value("removed"), std::nullopt);
    EXPECT_EQ(reloaded.value("name"), json("bad \xEF\xBF\xBD byte"));
    EXPECT_EQ(reloaded.value("written_by_destructor"), json("yes"));
    // Nothing but the settings file is left in its folder: no temporary files.
    EXPECT_EQ(ScratchFolder::sortedNames(folder.file("config/com.zentrik.QuorvelDesktopApp")),
              std::vector<std::string>{"settings.json"});
}

TEST(JsonFileSettingsStoreTest, ACorruptFileIsKeptAsideAndNotOverwritten) {
    for (const std::string corrupt : {"{\"a\": 1,", "[1, 2]", "\"text\"", ""}) {
        const ScratchFolder folder;
        const std::string path = folder.write("settings.json", corrupt);
        {
            JsonFileSettingsStore store(path);
            EXPECT_EQ(store.value("a"), std::nullopt);
            ASSERT_TRUE(store.setAsidePath().has_value()) << corrupt;
            EXPECT_EQ(ScratchFolder::read(*store.setAsidePath()), corrupt);
            EXPECT_TRUE(store.setAsidePath()->starts_with(path + ".corrupt-"));
            store.setValue("a", 2);
            EXPECT_TRUE(store.synchronize());
        }
        EXPECT_EQ(JsonFileSettingsStore(path).value("a"), json(2));
        EXPECT_EQ(ScratchFolder::sortedNames(folder.path()).size(), 2U);
    }
}

// A NUL ends what is read of the file. Zeros after it are a tail that was zero-filled; anything
// else would be lost at the first write, so the file is copied aside first and the values before
// the NUL stay in use.
TEST(JsonFileSettingsStoreTest, WhatANulLeavesUnreadIsKeptAsideBeforeTheFileIsWritten) {
    using namespace std::string_literals;
    const struct {
        std::string contents;
        bool keptAside;
    } cases[] = {
        {"{\"a\": 1}\0{\"lost_key\": 2}"s, true},
        {"{\"a\": 1}\0\n"s, true},
        {"{\"a\": 1}\0\0\0\0"s, false},
        {"{\"a\": 1}\n"s, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.contents));
        const ScratchFolder folder;
        const std::string path = folder.write("settings.json", c.contents);
        {
            JsonFileSettingsStore store(path);
            EXPECT_EQ(store.value("a"), json(1));
            EXPECT_TRUE(store.isPersistent());
            ASSERT_EQ(store.setAsidePath().has_value(), c.keptAside);
            store.setValue("b", 2);
            EXPECT_TRUE(store.synchronize());
            if (c.keptAside) {
                EXPECT_TRUE(store.setAsidePath()->starts_with(path + ".corrupt-"));
                EXPECT_EQ(ScratchFolder::read(*store.setAsidePath()), c.contents);
            }
        }
        const JsonFileSettingsStore reloaded(path);
        EXPECT_EQ(reloaded.value("a"), json(1));
        EXPECT_EQ(reloaded.value("b"), json(2));
        EXPECT_EQ(ScratchFolder::sortedNames(folder.path()).size(), c.keptAside ? 2U : 1U);
    }
}

TEST(JsonFileSettingsStoreTest, AFileThatCannotBeSetAsideIsNeverWritten) {
    // Unreadable, or read only up to a NUL.
    for (const std::string& contents : {std::string("not json"), std::string("{}\0tail", 7)}) {
        const ScratchFolder folder;
        // A name so long that no longer name fits beside it in the folder.
        const std::string path = folder.write(std::string(250, 's'), contents);
        {
            JsonFileSettingsStore store(path);
            EXPECT_FALSE(store.isPersistent());
            EXPECT_EQ(store.setAsidePath(), std::nullopt);
            store.setValue("a", 1);
            EXPECT_FALSE(store.synchronize());
            EXPECT_EQ(store.value("a"), nlohmann::json(1));
        }
        EXPECT_EQ(ScratchFolder::read(path), contents);
        EXPECT_EQ(ScratchFolder::sortedNames(folder.path()).size(), 1U);
    }
}

// The file's own background writes count as any other: one that fails starts the retries and
// the one notice, and neither it nor the retries log a line each.
TEST(JsonFileSettingsStoreTest, ABackgroundWriteThatFailsIsRetriedAndSaidOnce) {
    const ScratchFolder folder;
    // A file where the settings folder should be: the folder cannot be made.
    const std::string blocker = folder.write("config", "not a folder");
    const std::string path = blocker + "/settings.json";
    ManualRunLoop loop;
    const testing::LogTail log;
    int told = 0;
    const NotificationToken observer = NotificationCenter::defaultCenter().addObserver(
        std::string(DurableSettingsStore::notSavedNotification),
        [&](const Notification&) { ++told; });
    {
        JsonFileSettingsStore file(path);
        DurableSettingsStore settings(file, &loop);
        settings.setValue("a", 1);
        ASSERT_TRUE(loop.runUntil([&] { return told > 0; }));
        EXPECT_TRUE(settings.hasUnsavedChanges());
        EXPECT_EQ(settings.value("a"), json(1));
        loop.advance(DurableSettingsStore::longestRetryDelay * 4);
        EXPECT_EQ(told, 1);
        const std::string failing = log.text();
        EXPECT_EQ(failing.find("Settings cannot be saved"),
                  failing.rfind("Settings cannot be saved"))
            << failing;
        // The reason is said in that line, and nowhere else: no line for each of the file's
        // failed writes.
        const std::string reason = blocker + " cannot be created";
        EXPECT_NE(failing.find("(the settings folder " + reason), std::string::npos) << failing;
        EXPECT_EQ(failing.find(reason), failing.rfind(reason)) << failing;

        std::filesystem::remove(blocker);
        loop.advance(DurableSettingsStore::longestRetryDelay);
        EXPECT_FALSE(settings.hasUnsavedChanges());
        EXPECT_EQ(told, 1);
    }
    EXPECT_EQ(JsonFileSettingsStore(path).value("a"), json(1));
}

// Once a relaunch has handed the file over to the new instance, this store writes it no more: not
// at a change, synchronize() or retryWrite(), nor as it goes.
TEST(JsonFileSettingsStoreTest, AStoreThatHandedItsFileOverWritesItNoMore) {
    const ScratchFolder folder;
    const std::string path = folder.file("settings.json");
    {
        JsonFileSettingsStore store(path);
        store.setValue("a", 1);
        ASSERT_TRUE(store.synchronize());
        store.stopWriting();
        store.setValue("a", 2);
        store.setValue("b", true);
        EXPECT_FALSE(store.synchronize());
        EXPECT_FALSE(store.retryWrite());
    }
    const JsonFileSettingsStore reloaded(path);
    EXPECT_EQ(reloaded.value("a"), json(1));
    EXPECT_EQ(reloaded.value("b"), std::nullopt);
}

std::string nestedArrays(int depth) {
    return std::string(static_cast<std::size_t>(depth), '[') +
           std::string(static_cast<std::size_t>(depth), ']');
}

TEST(JsonFileSettingsStoreTest, AFileNestedWithoutBoundIsKeptAsideAndTheDefaultsApply) {
    const ScratchFolder folder;
    const std::string deep = "{\"_app_ui_mode_key\": 2, \"a\": " + nestedArrays(100'000) + "}";
    const std::string path = folder.write("settings.json", deep);
    {
        JsonFileSettingsStore store(path);
        ASSERT_TRUE(store.setAsidePath().has_value());
        EXPECT_EQ(ScratchFolder::read(*store.setAsidePath()), deep);
        EXPECT_EQ(store.value("a"), std::nullopt);
        EXPECT_EQ(DefaultsKeys::app_ui_mode.read(store), 1);
        store.setValue("b", 1);
        EXPECT_TRUE(store.synchronize());
    }
    EXPECT_EQ(JsonFileSettingsStore(path).value("b"), json(1));
}

TEST(JsonFileSettingsStoreTest, NestedValuesAreWrittenInProportionToTheirSize) {
    const ScratchFolder folder;
    const std::string path = folder.file("settings.json");
    const json nested = json::parse(nestedArrays(60));
    {
        JsonFileSettingsStore store(path);
        store.setValue("nested", nested);
        store.setValue("list", json::array({1, "two", json::object({{"three", 3}})}));
        ASSERT_TRUE(store.synchronize());
    }
    const std::string written = ScratchFolder::read(path);
    EXPECT_LT(written.size(), 200U) << written;
    const JsonFileSettingsStore reloaded(path);
    EXPECT_EQ(reloaded.setAsidePath(), std::nullopt);
    EXPECT_EQ(reloaded.value("nested"), nested);
    EXPECT_EQ(reloaded.value("list"), json::array({1, "two", json::object({{"three", 3}})}));
}

TEST(JsonFileSettingsStoreTest, OnlyARegularFileOfBoundedSizeIsRead) {
    struct Case {
        const char* name;
        // Puts something that is not a readable settings file at the path.
        std::function<void(const ScratchFolder& folder, const std::string& path)> place;
    };
    const std::vector<Case> cases{
        {"FIFO without a writer",
         [](const ScratchFolder&, const std::string& path) {
             ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
         }},
        {"link to an endless device",
         [](const ScratchFolder&, const std::string& path) {
             ASSERT_EQ(::symlink("/dev/zero", path.c_str()), 0);
         }},
        {"folder",
         [](const ScratchFolder&, const std::string& path) {
             ASSERT_TRUE(std::filesystem::create_directory(path));
         }},
        {"file past the size cap",
         [](const ScratchFolder& folder, const std::string&) {
             std::string big = "{\"a\": \"";
             big.append(JsonFileSettingsStore::maxFileBytes, 'x');
             big += "\"}";
             folder.write("settings.json", big);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ScratchFolder folder;
        const std::string path = folder.file("settings.json");
        c.place(folder, path);

        const auto started = std::chrono::steady_clock::now();
        {
            JsonFileSettingsStore store(path);
            // A blocked or endless read never comes back; the bound only has to tell that from a
            // slow sanitizer build on a busy machine.
            EXPECT_LT(std::chrono::steady_clock::now() - started, testing::eventDeadline);
            ASSERT_TRUE(store.setAsidePath().has_value());
            EXPECT_TRUE(store.isPersistent());
            EXPECT_EQ(store.value("a"), std::nullopt);
            store.setValue("a", 1);
            EXPECT_TRUE(store.synchronize());
        }
        // What was there is kept as it was, beside a new regular file.
        EXPECT_EQ(ScratchFolder::sortedNames(folder.path()).size(), 2U);
        EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(path)));
        EXPECT_EQ(JsonFileSettingsStore(path).value("a"), json(1));
    }
}

// Room is judged on the file as it would be written, escapes and all, so that a change it lets
// in can always be written and read back.
TEST(JsonFileSettingsStoreTest, RoomForAValueIsMeasuredOnTheFileItWouldWrite) {
    const ScratchFolder folder;
    const std::string path = folder.file("settings.json");
    JsonFileSettingsStore store(path);
    store.setValue("_app_ui_mode_key", 2);
    // A profile list is stored as its JSON text: its quotes are escaped in the file.
    const std::string filler = R"([{"nameVal": "quoted"}])";
    const auto fillerOf = [&](std::size_t length) { return filler + std::string(length, 'x'); };
    store.setValue("filler", fillerOf(0));
    ASSERT_TRUE(store.synchronize());
    const std::uint64_t limit =
        JsonFileSettingsStore::maxFileBytes - JsonFileSettingsStore::roomKeptForEdits;
    const std::size_t fitting = limit - std::filesystem::file_size(path);

    EXPECT_TRUE(store.hasRoomFor("filler", fillerOf(fitting)));
    EXPECT_FALSE(store.hasRoomFor("filler", fillerOf(fitting + 1)));
    store.setValue("filler", fillerOf(fitting));
    ASSERT_TRUE(store.synchronize());
    EXPECT_EQ(std::filesystem::file_size(path), limit);
    // Full up to the limit: a new key has no room, a smaller value in place of a larger one has.
    EXPECT_FALSE(store.hasRoomFor("another", 1));
    EXPECT_TRUE(store.hasRoomFor("_app_ui_mode_key", 1));
    EXPECT_FALSE(store.hasRoomFor("_app_ui_mode_key", 10));
    EXPECT_TRUE(store.hasRoomFor("filler", fillerOf(fitting - 20)));
    // Edits beyond the room new records get are still written.
    store.setValue("_app_ui_mode_key", 12345);
    EXPECT_TRUE(store.synchronize());
}

TEST(JsonFileSettingsStoreTest, ConcurrentWritersLoseNothing) {
    const ScratchFolder folder;
    const std::string path = folder.file("settings.json");
    {
        JsonFileSettingsStore store(path);
        std::vector<std::thread> threads;
        for (int t = 0; t < 4; ++t) {
            threads.emplace_back([&store, t] {
                for (int i = 0; i < 50; ++i) {
                    store.setValue("key_" + std::to_string(t) + "_" + std::to_string(i), i);
                    if (i % 10 == 0) {
                        store.synchronize();
                    }
                    (void)store.value("key_0_0");
                }
            });
        }
        for (auto& thread : threads) {
            thread.join();
        }
    }
    const JsonFileSettingsStore reloaded(path);
    for (int t = 0; t < 4; ++t) {
        for (int i = 0; i < 50; ++i) {
            EXPECT_EQ(reloaded.value("key_" + std::to_string(t) + "_" + std::to_string(i)),
                      json(i));
        }
    }
}

TEST(JsonFileSettingsStoreTest, DefaultPathFollowsXdgConfigHome) {
    const char* config = std::getenv("XDG_CONFIG_HOME");
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(JsonFileSettingsStore::defaultFilePath(),
              std::string(config) + "/com.zentrik.QuorvelDesktopApp/settings.json");
}

}  // namespace
}  // namespace quorvel
