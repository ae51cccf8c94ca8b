/*
 * Fills a row of reward names and icons from a monster's item properties and picks its body
 * picture. The labels and picture holders belong to the caller, and an unbound one is skipped
 * without disturbing the others.
 */
#include "view/world/HVRMonsterRewardStrip.h"

#include <vector>

#include "Ext/GUI/HVRCommonUtilsVisual.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRLoadSprite.h"
#include "model/HVRRecordHelpers.h"

using namespace engine;

namespace HVRMonsterRewardStrip {

namespace {

void addScaled(Node* parent, const std::string& picture) {
    if (!parent) return;
    if (Sprite* sprite = HVRLoadSprite::createSprite(picture)) {
        // The sprite joins whatever children the parent has, so fill expects holders without an
        // earlier icon.
        HVRCommonUtils::setSpriteMaxSize(sprite, 108, false);
        parent->addChild(sprite);
    }
}

}  // namespace

void fill(const std::string& monsterId, const HVRSafeObject<HVRLabel> (&names)[kSlots],
          const HVRSafeObject<Node> (&pictures)[kSlots]) {
    std::vector<std::string> ids;
    HVRCommonUtils::splitString(HVRCommonUtils::getPropById(monsterId, "reward"), ",", ids);
    int slot = 0;
    for (const std::string& id : ids) {
        if (slot >= kSlots) break;
        // An empty id uses up no slot: "a,,b" fills the first two.
        if (id.empty()) continue;
        if (names[slot]) names[slot]->setString(HVRCommonUtils::getNameById(id));
        addScaled(pictures[slot].get(), HVRCommonUtils::getIcon(id));
        ++slot;
    }
    // Must follow the loop: with four rewards, the chest is added after the fourth icon and the
    // fourth name is replaced.
    addScaled(pictures[kSlots - 1].get(), "MonsterAttack_4.png");
    if (names[kSlots - 1]) names[kSlots - 1]->setString(HVRRecordHelpers::text("105849"));
}

std::string bodyPictureOf(const std::string& monsterId) {
    const std::string frame = HVRCommonUtils::getPropById(monsterId, "icon_body") + ".png";
    return HVRLoadSprite::getSF(frame) ? frame : "rm_bust.png";
}

}  // namespace HVRMonsterRewardStrip
