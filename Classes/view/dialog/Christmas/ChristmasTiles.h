#pragma once

#include <string>

#include "Engine.h"

namespace christmas_tiles {

// A column of copies of the picture in one sprite batch (capacity 29) added to the holder, at x 0
// from y 0 until the window height is covered: upwards, each anchored at its lower left corner,
// or downwards, each anchored at its top left corner. The batch, or null without the picture.
engine::SpriteBatchNode* addColumn(engine::Node* holder, const std::string& picture, bool downwards);

}  // namespace christmas_tiles
