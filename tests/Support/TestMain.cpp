#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Support/SkippedRunMarker.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleMock(&argc, argv);
    quorvel::test::SkippedRunMarker::install();
    return RUN_ALL_TESTS();
}
