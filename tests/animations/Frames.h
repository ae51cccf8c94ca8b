#pragma once

#include <string>

#include "Engine.h"

// Puts sprite frames of a size into the frame cache under the given names, as a sheet would.
inline void addFrame(const std::string& name, float width = 40, float height = 40) {
    engine::SpriteFrameCache::getInstance()->addSpriteFrame(
        engine::SpriteFrame::create("test_sheet.png", engine::Rect(0, 0, width, height)), name);
}
