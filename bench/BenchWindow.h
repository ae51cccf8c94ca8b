#pragma once

#include "Engine.h"

// Ends any running director and gives it a fresh window of the client's 640 × 852 points with a
// fixed design width.
inline void openBenchWindow() {
    engine::Director* director = engine::Director::getInstance();
    director->end();
    engine::GLView* view = engine::GLView::create("bench");
    view->setFrameSize(640, 852);
    view->setDesignResolutionSize(640, 852, engine::ResolutionPolicy::FIXED_WIDTH);
    director->setOpenGLView(view);
}
