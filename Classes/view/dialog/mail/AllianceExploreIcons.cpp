/*
 * Draws heads and reward icons into holder nodes that list rows own and reuse. drawHead either
 * hands the holder to an asynchronous loader or fills it at once with a local sprite, and
 * drawReward picks the drawing by the entry's type. Nothing is kept here between calls: the loader
 * lives in the caller's reference.
 */
#include "view/dialog/mail/AllianceExploreIcons.h"

#include "Ext/GUI/HVRCommonUtilsVisual.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRLoadSprite.h"
#include "controller/HVRItemIcons.h"
#include "controller/HVRRewardController.h"
#include "model/HVRDictReader.h"
#include "model/HVRRecordHelpers.h"
#include "view/guiExt/HVRHeadImgNode.h"

using namespace engine;
using R = HVRDictReader;

namespace AllianceExploreIcons {

void drawHead(const Dictionary* who, Node* holder, HVRSafeObject<HVRHeadImgNode>& loader, Node* owner, float side) {
    if (!who || !holder) return;
    const int version = R::getInt(who, "picVer");
    if (HVRCommonUtils::isUseCustomPic(version)) {
        // The loader is made on the first uploaded picture and stored through the reference, so
        // later calls for the same row reuse it. With neither a loader nor an owner nothing is
        // drawn.
        if (!loader && owner) {
            loader = HVRHeadImgNode::create();
            owner->addChild(loader.get());
        }
        if (loader)
            loader->initHeadImgUrl2(holder, HVRCommonUtils::getCustomPicUrl(R::getString(who, "uid"), version), 1.0f,
                                    side, true, Vec2::ZERO);
        return;
    }
    // A reused row: a picture still loading for the row's last attacker does not land here.
    if (loader) loader->cancelHeadImg();
    holder->removeAllChildren();
    if (Sprite* head = HVRLoadSprite::createSprite(HVRCommonUtils::getUserHeadPic(R::getString(who, "pic")))) {
        HVRCommonUtils::setSpriteMaxSize(head, side);
        holder->addChild(head);
    }
}

const Dictionary* rewardValue(const Ref* entry) {
    // An entry that is not a Dictionary becomes null in the cast instead of being misread.
    return R::findDict(dynamic_cast<const Dictionary*>(entry), "value");
}

bool drawReward(const Dictionary* entry, Node* holder, float side, float pictureSide) {
    if (!holder) return false;
    // Emptied before the entry is checked, so a reused row does not keep its former icon when the
    // new entry is unusable.
    holder->removeAllChildren();
    const Dictionary* value = rewardValue(entry);
    if (!value) return false;
    const std::string itemId = R::getString(value, "itemId");
    switch (R::getInt(entry, "type")) {
        case HVRRewardController::R_GOODS:
            HVRCommonUtils::createGoodsIcon(HVRRecordHelpers::parseInt(itemId), holder, Size(side, side), nullptr,
                                            nullptr, nullptr);
            break;
        // The quality background is added first so that the equipment is drawn over it. Each
        // sprite is optional: if one cannot be made, the other still shows.
        case HVRRewardController::R_HERO_EQUIPMENT: {
            if (Sprite* quality = HVRLoadSprite::createSprite(HVRCommonUtils::getEQUMColorPng(itemId, false))) {
                HVRCommonUtils::setSpriteMaxSize(quality, side);
                holder->addChild(quality);
            }
            const std::string picture = HVRCommonUtils::getPropById(itemId, "icon") + ".png";
            if (Sprite* equipment = HVRLoadSprite::createSprite(picture, true, 2)) {
                HVRCommonUtils::setSpriteMaxSize(equipment, pictureSide);
                holder->addChild(equipment);
            }
            break;
        }
        default: break;
    }
    // True means the entry had a value, not that something was drawn: a type without a case above
    // also ends here with an empty holder.
    return true;
}

}  // namespace AllianceExploreIcons
