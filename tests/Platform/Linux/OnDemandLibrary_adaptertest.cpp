/*
 * Checks how a library opened by name at run time answers when it is there, when it is absent and
 * when several threads ask at once. Each test builds its own OnDemandLibrary, so no load result
 * carries over from one test to the next. A found function is called through the returned pointer,
 * while a failed load must show as null pointers plus a reason and the library's name.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "Support/WithheldLibrary.h"
#include "Utils/OnDemandLibrary.h"

namespace quorvel {
namespace {

TEST(OnDemandLibrary, ResolvesTheFunctionsOfALibraryOpenedOnFirstUse) {
    OnDemandLibrary library("libc.so.6");
    auto* const length = library.resolve<decltype(std::strlen)>("strlen");
    ASSERT_NE(length, nullptr);
    EXPECT_EQ(length("quorvel"), 7U);
    // An unknown name gives null but does not count against the library: both queries below must
    // still come back empty.
    EXPECT_EQ(library.resolve<void()>("quorvel_no_such_function"), nullptr);
    EXPECT_EQ(library.unavailability(), std::nullopt);
    EXPECT_EQ(library.missingLibrary(), std::nullopt);
}

TEST(OnDemandLibrary, AMissingLibraryGivesNoFunctionsAndNoCrash) {
    OnDemandLibrary library("libquorvel-missing.so.0");
    EXPECT_EQ(library.resolve<decltype(std::strlen)>("strlen"), nullptr);
    // Asked again because the first failure must leave the object usable and give the same null.
    EXPECT_EQ(library.resolve<decltype(std::strlen)>("strlen"), nullptr);
    const std::optional<std::string> why = library.unavailability();
    ASSERT_TRUE(why.has_value());
    EXPECT_TRUE(why->starts_with("libquorvel-missing.so.0 cannot be loaded (")) << *why;
    EXPECT_NE(why->find("No such file"), std::string::npos) << *why;
    EXPECT_EQ(library.missingLibrary(), "libquorvel-missing.so.0");
}

// The tests' stand-in for a system without a library withholds it from one process only.
TEST(OnDemandLibrary, AWithheldLibraryIsMissingInItsOwnProcessAlone) {
    testing::withoutLibrary("libc.so.6", [] {
        OnDemandLibrary library("libc.so.6");
        // No resolve comes first here, so the query itself has to find out that the library cannot
        // be loaded.
        const std::optional<std::string> why = library.unavailability();
        ASSERT_TRUE(why.has_value());
        EXPECT_TRUE(why->starts_with("libc.so.6 cannot be loaded (")) << *why;
        EXPECT_NE(why->find("No such file"), std::string::npos) << *why;
        EXPECT_EQ(library.missingLibrary(), "libc.so.6");
        EXPECT_EQ(library.resolve<decltype(std::strlen)>("strlen"), nullptr);
    });
    OnDemandLibrary library("libc.so.6");
    EXPECT_EQ(library.unavailability(), std::nullopt);
}

// The HTTP client's worker and the sound server's thread may be the first to reach a library.
TEST(OnDemandLibrary, ThreadsThatAskAtOnceGetOneAnswer) {
    for (const char* soname : {"libc.so.6", "libquorvel-missing.so.0"}) {
        OnDemandLibrary library(soname);
        // Sized before the threads start, so the references they hold stay valid and each thread
        // writes only its own element.
        std::vector<std::optional<std::string>> answers(4);
        std::vector<std::thread> threads;
        for (auto& answer : answers) {
            threads.emplace_back([&library, &answer] {
                library.resolve<decltype(std::strlen)>("strlen");
                answer = library.unavailability();
            });
        }
        for (auto& thread : threads) {
            thread.join();
        }
        for (const auto& answer : answers) {
            EXPECT_EQ(answer, answers.front()) << soname;
        }
        // For libc.so.6 both sides are false, as no reason is given; for the missing library both
        // are true.
        EXPECT_EQ(answers.front().has_value(), std::string(soname) != "libc.so.6");
    }
}

}  // namespace
}  // namespace quorvel
