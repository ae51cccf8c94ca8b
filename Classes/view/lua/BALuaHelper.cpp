/*
 * Gives scripts a flat set of static functions over the engine and the game's controllers. Number
 * formatting is done here or by shared helpers, hit tests add null checks before the engine-side
 * test, and particle, skeleton, dialog and text calls are passed on to their controllers. The
 * class keeps no state of its own.
 */
#include "view/lua/BALuaHelper.h"

#include "Ext/GUI/HVRTouchUtils.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRNumberText.h"
#include "Ext/HVRTextHelpers.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRLuaController.h"
#include "controller/HVRParticleController.h"

using namespace engine;

namespace {

// The spec must hold exactly one conversion for a double. Results longer than 63 characters are
// cut, still terminated, by snprintf.
std::string format(const char* spec, double value) {
    char text[64];
    snprintf(text, sizeof(text), spec, value);
    return text;
}

}  // namespace

std::string BALuaHelper::seconds2String(int seconds) { return CC_SECTOA(seconds); }
std::string BALuaHelper::LUA_CC_SECTOA(int seconds) { return CC_SECTOA(seconds); }
std::string BALuaHelper::LUA_CC_ITOA(int value) { return std::to_string(value); }
// Adds no grouping or unit: 1234567 stays "1234567".
std::string BALuaHelper::LUA_CC_ITOA_MONEY(int value) { return std::to_string(value); }
std::string BALuaHelper::LUA_CC_LTOA(long value) { return std::to_string(value); }
// Rounds instead of truncating: 2.7 gives "3", and -0.4 gives "-0".
std::string BALuaHelper::LUA_CC_FTOA(double value) { return format("%.f", value); }
std::string BALuaHelper::LUA_CC_FTOA1(double value) { return format("%.1f", value); }
std::string BALuaHelper::LUA_CC_FTOA_MONEY(double value) { return format("%.2f", value); }
std::string BALuaHelper::LUA_CC_ITOA_Percent(double fraction) { return format("%.1f%%", fraction * 100); }
// The cast to double is exact only up to 2^53 in magnitude; larger values may be rounded before
// they are shortened.
std::string BALuaHelper::LUA_CC_ITOA_K(long value) { return HVRCommonUtils::ITOA_K(static_cast<double>(value)); }
std::string BALuaHelper::LUA_CC_FTOA_K(double value) { return HVRCommonUtils::ITOA_K(value); }
std::string BALuaHelper::LUA_CC_CMDITOA(int value) { return CC_CMDITOA(value); }
std::string BALuaHelper::LUA_CC_CMDITOAL(long value) { return CC_CMDITOAL(value); }

std::string BALuaHelper::LUA_getCCString(Ref* object) {
    // The cast yields null both for a null object and for one of another type, so a single test
    // covers both.
    auto* text = dynamic_cast<String*>(object);
    return text ? text->getString() : "";
}

String* BALuaHelper::LUA_createCCString(const std::string& text) { return String::create(text); }

// The null checks come first and short-circuit, so a script passing nil gets false and the inner
// test is not reached.
bool BALuaHelper::LUA_isTouchInside(Node* node, Touch* touch) { return node && touch && isTouchInside(node, touch); }

bool BALuaHelper::LUA_isPointInsideNode(Node* node, const Vec2& point) { return node && isPointInsideNode(node, point); }

bool BALuaHelper::LUA_isTouchInTexture(Node* node, Touch* touch) { return LUA_isTouchInside(node, touch); }

Node* BALuaHelper::LUA_createParticle(const std::string& name) { return HVRParticleController::createParticleForLua(name); }

void BALuaHelper::LUA_addSkeletonAnimation(Node* node, const std::string& json, const std::string& atlas,
                                           const std::string& animation, float scale) {
    HVRLuaController::getInstance()->addSkeletonAnimation(node, json, atlas, animation, scale);
}

void BALuaHelper::LUA_removeAllPopup() { HVRDialogController::getInstance()->removeAllDialog(); }

int BALuaHelper::LUA_getStringLength(const std::string& text) {
    return HVRLuaController::getInstance()->getStringLength(text);
}

std::string BALuaHelper::LUA_getUTF8SubString(const std::string& text, int first, int last) {
    return HVRLuaController::getInstance()->getUTF8SubString(text, first, last);
}

bool BALuaHelper::LUA_checkSkeletonFile(const std::string& name) {
    FileUtils* files = FileUtils::getInstance();
    // The name comes without an extension: "hero" looks for hero.atlas and hero.json, and one of
    // them alone is not enough.
    const std::string base = files->getWritablePath() + "/ba_lua/res/skeleton/" + name;
    return files->isFileExist(base + ".atlas") && files->isFileExist(base + ".json");
}
