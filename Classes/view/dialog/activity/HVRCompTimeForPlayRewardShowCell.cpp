/*
 * Fills a grid cell from one reward, looking up the item's icon and name by its id, and can be
 * refilled for another reward when the grid reuses it.
 */
#include "view/dialog/activity/HVRCompTimeForPlayRewardShowCell.h"

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRCommonUtilsVisual.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRLoadSprite.h"
#include "controller/HVRCompTimeForPlayController.h"
#include "model/HVRRecordHelpers.h"

using namespace engine;

HVRCompTimeForPlayRewardShowCell* HVRCompTimeForPlayRewardShowCell::create(const _rewardItemIdCount& reward, int index) {
    auto* cell = new (std::nothrow) HVRCompTimeForPlayRewardShowCell();
    if (!cell) return nullptr;
    if (!cell->init()) {
        // The cell is not yet in the autorelease pool, so a failed init must delete it here.
        delete cell;
        return nullptr;
    }
    cell->autorelease();
    // Follows init, because loading the layout there binds the nodes that setData fills.
    cell->setData(reward, index);
    return cell;
}

bool HVRCompTimeForPlayRewardShowCell::init() {
    if (!TableViewCell::init()) return false;
    if (Node* root = CCBLoadFile(kLayout, this, this)) setContentSize(root->getContentSize());
    return true;
}

void HVRCompTimeForPlayRewardShowCell::setData(const _rewardItemIdCount& reward, int index) {
    m_count = reward.count;
    m_itemId = reward.itemId;
    m_index = index;
    if (m_picNode) {
        // A reused cell still shows its last picture; clearing first also leaves the place empty
        // when the new item has no icon.
        m_picNode->removeAllChildren();
        const std::string icon = HVRCommonUtils::getPropById(m_itemId, "icon");
        if (Sprite* picture = icon.empty() ? nullptr : HVRLoadSprite::createSprite(icon + ".png")) {
            HVRCommonUtils::setSpriteMaxSize(picture, kIconSize);
            picture->setAnchorPoint(Vec2(0.5f, 0.5f));
            m_picNode->addChild(picture);
        }
    }
    const std::string name = HVRCommonUtils::getPropById(m_itemId, "name");
    // The "name" property is a text key, not the words to show. An empty one gives an empty label
    // and is not looked up.
    setLabelText(m_nameText.get(), name.empty() ? std::string() : HVRRecordHelpers::text(name));
    setLabelText(m_numText.get(), std::to_string(m_count));
}

bool HVRCompTimeForPlayRewardShowCell::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_picNode", Node*, m_picNode);
    HVR_BIND_MEMBER("m_nameText", HVRLabel*, m_nameText);
    HVR_BIND_MEMBER("m_numText", HVRLabel*, m_numText);
    return false;
}
