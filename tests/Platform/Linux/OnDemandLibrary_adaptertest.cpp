#include <gtest/gtest.h>

#include <cstring>

#include "Utils/OnDemandLibrary.h"

namespace quorvel {
namespace {

TEST(OnDemandLibrary, ResolvesTheFunctionsOfALibraryOpenedOnFirstUse) {
    OnDemandLibrary library("libc.so.6");
    auto* const length = library.resolve<decltype(std::strlen)>("strlen");
    ASSERT_NE(length, nullptr);
    EXPECT_EQ(length("quorvel"), 7U);
    EXPECT_EQ(library.resolve<void()>("quorvel_no_such_function"), nullptr);
}

TEST(OnDemandLibrary, AMissingLibraryGivesNoFunctionsAndNoCrash) {
    OnDemandLibrary library("libquorvel-missing.so.0");
    EXPECT_EQ(library.resolve<decltype(std::strlen)>("strlen"), nullptr);
    EXPECT_EQ(library.resolve<decltype(std::strlen)>("strlen"), nullptr);
}

}  // namespace
}  // namespace quorvel
