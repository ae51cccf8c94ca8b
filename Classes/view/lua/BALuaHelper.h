#pragma once

#include <string>

#include "Engine.h"

// Formatting, text and hit-test operations for scripts.
class BALuaHelper {
public:
    static int LUA_TARVEL_DEBUG() { return 0; }
    static std::string LUA_SAVE_LOG_TO_FILE() { return ""; }
    // The duration text of CC_SECTOA.
    static std::string seconds2String(int seconds);
    static std::string LUA_CC_SECTOA(int seconds);
    static std::string LUA_CC_ITOA(int value);
    static std::string LUA_CC_ITOA_MONEY(int value);
    static std::string LUA_CC_LTOA(long value);
    static std::string LUA_CC_FTOA(double value);
    static std::string LUA_CC_FTOA1(double value);
    static std::string LUA_CC_FTOA_MONEY(double value);
    // The fraction as a percentage with one decimal: 0.256 gives "25.6%".
    static std::string LUA_CC_ITOA_Percent(double fraction);
    static std::string LUA_CC_ITOA_K(long value);
    static std::string LUA_CC_FTOA_K(double value);
    static std::string LUA_CC_CMDITOA(int value);
    static std::string LUA_CC_CMDITOAL(long value);
    // The text of an engine string; empty for null or any other object.
    static std::string LUA_getCCString(engine::Ref* object);
    static engine::String* LUA_createCCString(const std::string& text);
    static bool LUA_isTouchInside(engine::Node* node, engine::Touch* touch);
    static bool LUA_isPointInsideNode(engine::Node* node, const engine::Vec2& point);
    // The bounding-box test: the engine keeps no pixels to test against.
    static bool LUA_isTouchInTexture(engine::Node* node, engine::Touch* touch);
    // The particle controller's system of name + ".plist" (createParticleForLua); null before the
    // particles are set up or for a missing file.
    static engine::Node* LUA_createParticle(const std::string& name);
    // A skeletal animation of the two files in the node, playing the named animation on track 0,
    // looping; nothing when a file cannot be read or the node is null.
    static void LUA_addSkeletonAnimation(engine::Node* node, const std::string& json, const std::string& atlas,
                                         const std::string& animation, float scale);
    static void LUA_removeAllPopup();
    static int LUA_getStringLength(const std::string& text);
    // Characters first to last inclusive.
    static std::string LUA_getUTF8SubString(const std::string& text, int first, int last);
    // Both skeleton files of the name exist under the writable folder's "ba_lua/res/skeleton/".
    static bool LUA_checkSkeletonFile(const std::string& name);
};
