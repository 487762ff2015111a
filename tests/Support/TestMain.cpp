/*
 * Keeps a PrivateStateFolder alive around the whole test run and lets SkippedTests turn the run's
 * result into the exit status.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Support/PrivateStateFolder.h"
#include "Support/SkippedTests.h"

int main(int argc, char** argv) {
    const quorvel::test::PrivateStateFolder stateFolder;
    ::testing::InitGoogleMock(&argc, argv);
    quorvel::test::SkippedTests::install();
    return quorvel::test::SkippedTests::exitStatus(RUN_ALL_TESTS());
}
