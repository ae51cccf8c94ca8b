#pragma once

#include <gtest/gtest.h>

#include <string>

#include "Engine.h"
#include "support/RunFolder.h"

// A fresh engine for every test: an empty director with a 640 x 852 fixed-width window, a running
// empty scene, a writable folder of the test's own (so the key-value store starts empty) and a
// device clock fixed at the second the test starts (HVRClock moves it). No singleton of the game
// exists when a test starts, and every one made is gone when it ends.
class EngineTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Steps the director `frames` times by dt seconds.
    void step(float dt = 1.0f / 48, int frames = 1);
    // Removes the writable folder: the teardown does, and so does a child process that ends by
    // exit, which skips the teardown.
    void removeWritableDir();

    engine::Scene* scene() const { return engine::Director::getInstance()->getRunningScene(); }
    engine::GLView* view() const { return engine::Director::getInstance()->getOpenGLView(); }

    std::string writableDir;
};

// Ends every singleton of the game library, the newest first (each registers when it is made), and
// the engine's HTTP client.
void resetSingletons();
