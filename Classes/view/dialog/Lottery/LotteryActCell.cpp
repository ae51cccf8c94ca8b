/*
 * Draws one reward on the wheel's ring: the code picks the icon once in init, while the angle
 * decides position, scale and base picture. Both setAngle overloads run place, which stores
 * m_angle, and then setBottomBgFrame, which reads it, so that order matters. The base picture is
 * swapped only when its number changes, which keeps turning the cell frame by frame cheap.
 */
#include "view/dialog/Lottery/LotteryActCell.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <new>

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/HVRLoadSprite.h"

using namespace engine;

namespace {

constexpr float kPi = 3.14159265358979f;
constexpr int kBottomFrames = LotteryActCell::kBottomFrames;

struct CodePicture {
    const char* code;
    const char* picture;
};
// The pictures the wheel's cells and its dialog share.
constexpr CodePicture kPictures[] = {
    {"0", "Lottery_wood.png"},   {"1", "Lottery_Mithril.png"}, {"2", "Lottery_stone.png"},
    {"3", "Lottery_food.png"},   {"4", "Lottery_Mithril.png"}, {"5", "Lottery_gold.png"},
    {"12", "Lottery_bargaining-chip1.png"}, {"13", "Lottery_bargaining-chip2.png"}, {"100", "Lottery_baoxiang.png"},
};
// The cells' own: two items.
constexpr CodePicture kCellPictures[] = {
    {"200200", "Lottery_speedUp.png"},
    {"200380", "Lottery_energy.png"},
};
constexpr const char* kChestPicture = "Lottery_baoxiang.png";

// "LuckDraw_1.png" to "LuckDraw_45.png", formed once: the wheel changes every cell's base each frame.
const std::string& bottomFrameName(int number) {
    // Index 0 stays an empty string so that a frame number is its own index. Callers must pass 1
    // to 45, as the range is not checked here. The longest name has 15 characters and fits the
    // buffer.
    static const std::array<std::string, kBottomFrames + 1> names = [] {
        std::array<std::string, kBottomFrames + 1> all;
        for (int n = 1; n <= kBottomFrames; ++n) {
            char name[32];
            snprintf(name, sizeof name, "LuckDraw_%d.png", n);
            all[static_cast<size_t>(n)] = name;
        }
        return all;
    }();
    return names[static_cast<size_t>(number)];
}

}  // namespace

LotteryActCell* LotteryActCell::create(const std::string& code) {
    auto* cell = new (std::nothrow) LotteryActCell();
    if (!cell) return nullptr;
    return autoreleasedOrNull(cell, cell->init(code));
}

bool LotteryActCell::init(const std::string& code) {
    if (!HVRAniNode::init()) return false;
    Node* root = CCBLoadFile(kLayout, this, this);
    if (!root) return false;
    setContentSize(root->getContentSize());
    setAnchorPoint(Vec2(0.5f, 0));
    m_itemId = code;
    // m_icon is bound by onAssignCCBMemberVariable while CCBLoadFile runs, so it can be used only
    // after that call; a layout without it still gives a valid cell.
    if (m_icon) m_icon->setSpriteFrame(HVRLoadSprite::loadResource(pictureOfCode(code)));
    return true;
}

const char* LotteryActCell::sharedPictureOf(const std::string& code) {
    for (const CodePicture& row : kPictures)
        if (code == row.code) return row.picture;
    return nullptr;
}

// The lookup cannot fail: "12" is found in the shared table, "200380" in the cells' own, and a
// code in neither ends at the chest picture.
std::string LotteryActCell::pictureOfCode(const std::string& code) {
    if (const char* picture = sharedPictureOf(code)) return picture;
    for (const CodePicture& row : kCellPictures)
        if (code == row.code) return row.picture;
    return kChestPicture;
}

namespace {

// The scale of the angle a from the sine and cosine of its half: 0.6 less a tenth of
// |sin((a + 90°) / 2)|, which is |sin(a / 2) + cos(a / 2)| / √2.
float scaleOfHalf(float halfSine, float halfCosine) {
    // At -90° the two halves cancel out and the scale is 0.6; at 90° their sum is 1.414 and the
    // scale 0.5; at 0° it is about 0.53.
    return 0.6f - 0.1f * std::fabs(halfSine + halfCosine) * 0.70710678f;
}

}  // namespace

float LotteryActCell::scaleAt(float degrees) {
    const float half = degrees * kPi / 360;
    return scaleOfHalf(std::sin(half), std::cos(half));
}

// Folds the angle into a quarter turn and gives about two degrees to a picture, so the pictures
// repeat four times round the ring: 135 becomes 45 and then number 22. The % keeps the sign, hence
// the separate branches for negative angles.
int LotteryActCell::bottomFrameOf(float degrees) {
    int d = static_cast<int>(degrees) % 360;
    if (d > 90 && d <= 180)
        d -= 90;
    else if (d > 270 && d < 360)
        d -= 270;
    else if (d > 180 && d <= 270)
        d -= 180;
    else if (d >= -90 && d < 0)
        d += 90;
    else if (d >= -180 && d < -90)
        d += 180;
    else if (d >= -270 && d < -180)
        d += 270;
    else if (d >= -360 && d < -270)
        d += 360;
    // d is 0 to 90 here, so n cannot pass 45. For 0 and 1 the half is cut to 0, which has no
    // picture, so number 1 is used.
    const int n = static_cast<int>(static_cast<float>(d) * 0.5f);
    return n == 0 ? 1 : n;
}

void LotteryActCell::lookUpBottomFrames(BottomFrames& frames) {
    for (int n = 1; n <= kBottomFrames; ++n) frames[static_cast<size_t>(n)] = HVRLoadSprite::loadResource(bottomFrameName(n));
}

void LotteryActCell::place(float radians) {
    m_angle = radians;
    // One sine and cosine, of the half angle, give the place and the scale.
    const float half = radians / 2;
    const float s = std::sin(half);
    const float c = std::cos(half);
    // By the double-angle formulas the factors give cos and sin of the whole angle: 0 lands at
    // (240, 0), -90° at (0, -90), the lowest point of the ring.
    setPosition(Vec2((c - s) * (c + s) * kRadiusX, 2 * s * c * kRadiusY));
    setScale(scaleOfHalf(s, c));
}

void LotteryActCell::setAngle(float radians) {
    place(radians);
    setBottomBgFrame(nullptr);
}

void LotteryActCell::setAngle(float radians, const BottomFrames& frames) {
    place(radians);
    setBottomBgFrame(&frames);
}

void LotteryActCell::setBottomBgFrame(const BottomFrames* frames) {
    const int number = bottomFrameOf(m_angle * 180 / kPi);
    // m_bottomFrame starts at 0, which bottomFrameOf cannot return, so the first call always gets
    // past this test.
    if (number == m_bottomFrame) return;
    m_bottomFrame = number;
    if (!m_bottomBg) return;
    SpriteFrame* frame = frames ? (*frames)[static_cast<size_t>(number)].get() : nullptr;
    // Without a table, or with an empty entry in it, the picture is looked up by name.
    m_bottomBg->setSpriteFrame(frame ? frame : HVRLoadSprite::loadResource(bottomFrameName(number)));
}

SelectorResolver::MenuItemHandler LotteryActCell::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) {
    return {};
}

SelectorResolver::ControlHandler LotteryActCell::onResolveCCBCCControlSelector(Ref*, const std::string&) {
    return {};
}

bool LotteryActCell::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_icon", Sprite*, m_icon);
    HVR_BIND_MEMBER("m_bottomBg", Sprite*, m_bottomBg);
    return false;
}
