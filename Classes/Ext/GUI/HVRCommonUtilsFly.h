#pragma once

#include <string>

#include "Engine.h"
#include "Ext/HVRCommonUtils.h"

// The floating texts of HVRCommonUtils (HVRCommonUtilsFly.cpp).
namespace HVRCommonUtils {
    // A floating text (HVRFloatingText, font size 32, in the colour) that rises from the position
    // on the parent and fades; without a parent flyText shows the text.
    void flyTextOnParent(const std::string& text, engine::Node* parent, const engine::Vec2& position,
                         const engine::Color3B& colour);
    // The same with a font size and a floating type (HVRFloatingText::FloatingType).
    void flyUiResText(const std::string& text, engine::Node* parent, const engine::Vec2& position,
                      const engine::Color3B& colour, int floatingType, int fontSize);
}  // namespace HVRCommonUtils
