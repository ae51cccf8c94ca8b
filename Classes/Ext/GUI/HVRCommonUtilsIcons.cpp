/*
 * Chooses picture names and tints from small numbers and builds the sprites through the shared
 * loader. Tinted variants reuse one base picture: a hue and saturation become a colour, which the
 * filter sprite combines with its own brightness, contrast and saturation.
 */
#include "Ext/GUI/HVRCommonUtilsIcons.h"

#include "Ext/GUI/HVRFilterSprite.h"
#include "Ext/HVRLoadSprite.h"

using namespace engine;

namespace {

// The tint of a quality background 1 to 5: hue, saturation (brightness 1) and the filter's
// brightness, contrast and saturation.
struct QualityTint {
    float hue, saturation, brightness, contrast, filterSaturation;
};
// Indexed by quality minus 1, so quality 3 takes the row with hue 293.
const QualityTint kQualityTints[5] = {
    {137, 0.7f, 0.02f, 1.06f, 0.94f}, {201, 0.81f, 0.02f, 1.06f, 2.45f}, {293, 0.61f, 0.02f, 1.04f, 0.94f},
    {27, 0.7f, 0.06f, 1.06f, 0.94f},  {48, 0.75f, 0.02f, 1.24f, 1.64f},
};

constexpr const char* kFlagGrey = "Alliance_Flag_Gre.png";

// A filter sprite of a frame (the loader's fallback when it is missing), tinted.
Sprite* tintedSprite(const std::string& frame, const Color3B& colour, float brightness, float contrast,
                     float saturation) {
    HVRFilterSprite* sprite = HVRFilterSprite::createWithSpriteFrame(HVRLoadSprite::loadResource(frame));
    if (sprite) sprite->setParam(colour, brightness, contrast, saturation);
    return sprite;
}

}  // namespace

Sprite* HVRCommonUtils::getRomanSprite(int n) { return HVRLoadSprite::createSprite("Roman_" + std::to_string(n) + ".png"); }

// Differs from getRomanSprite only in the lower-case picture name.
Sprite* HVRCommonUtils::getromanSprite(int n) { return HVRLoadSprite::createSprite("roman_" + std::to_string(n) + ".png"); }

Sprite* HVRCommonUtils::getItemBGByColor(int quality) {
    if (quality == 0) return HVRLoadSprite::createSprite("tool_1.png");
    // This range check also keeps the table index below within 0 to 4.
    if (quality < 1 || quality > 5) return HVRLoadSprite::createSprite("no_iconFlag.png");
    const QualityTint& tint = kQualityTints[quality - 1];
    return tintedSprite("tool_1.png", covertHSBToRGB(tint.hue, tint.saturation, 1), tint.brightness, tint.contrast,
                        tint.filterSaturation);
}

// Highlighting is tested before rank: a highlighted rank 3 gets the plain grey flag, an
// unhighlighted one the same flag tinted with hue 197. Every call that succeeds adds another
// background, and the earlier ones stay.
void HVRCommonUtils::changeAllianceFlagBGByRank(Sprite* sprite, int rank, bool highlighted) {
    Node* parent = sprite ? sprite->getParent() : nullptr;
    if (!parent) return;
    Sprite* background = nullptr;
    if (highlighted) {
        background = rank == 5 ? tintedSprite(kFlagGrey, covertHSBToRGB(0, 0, 1), 0.04f, 1.01f, 0)
                               : HVRLoadSprite::createSprite(kFlagGrey);
    } else if (rank == 4) {
        background = HVRLoadSprite::createSprite("Alliance_Flag_04.png");
    } else if (rank == 5) {
        background = HVRLoadSprite::createSprite("Alliance_Flag_05.png");
    } else {
        const float hue = rank == 1 ? 48.f : rank == 2 ? 76.f : 197.f;
        background = tintedSprite(kFlagGrey, covertHSBToRGB(hue, 1, 1), 0, 1, 3.12f);
    }
    if (!background) return;
    background->setPosition(sprite->getPosition());
    // One step below the sprite's z-order, so the flag draws behind it.
    parent->addChild(background, sprite->getLocalZOrder() - 1);
}
