/*
 * Runs the tests, with closedaddresses::install() called before the first one starts.
 */
#include <gtest/gtest.h>

#include "support/ClosedAddresses.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    closedaddresses::install();
    return RUN_ALL_TESTS();
}
