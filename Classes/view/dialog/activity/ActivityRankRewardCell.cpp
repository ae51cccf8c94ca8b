/*
 * Fills one reward cell from a reward dictionary. create loads the layout, which binds the icon,
 * frame and label members, and then calls setData to parse the reward and place the picture and
 * frame. setData can be called again on the same cell.
 */
#include "view/dialog/activity/ActivityRankRewardCell.h"

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRCommonUtilsVisual.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRNumberText.h"
#include "controller/HVRRewardController.h"
#include "model/HVRScoreEventDetail.h"

using namespace engine;

ActivityRankRewardCell* ActivityRankRewardCell::create(Dictionary* reward, int position) {
    auto* cell = new (std::nothrow) ActivityRankRewardCell();
    if (!cell) return nullptr;
    if (!cell->init()) {
        delete cell;
        return nullptr;
    }
    cell->autorelease();
    cell->setData(reward, position);
    return cell;
}

bool ActivityRankRewardCell::init() {
    if (!CCTableViewTouchIFCell::init()) return false;
    // A layout that fails to load doesn't fail the cell: the members then stay unbound, which is
    // why setData tests the icon and frame nodes.
    if (Node* root = CCBLoadFile(kLayout, this, this)) setContentSize(root->getContentSize());
    return true;
}

void ActivityRankRewardCell::setData(Dictionary* reward, int position) {
    m_reward = reward;
    m_position = position;
    // Both nodes are emptied first, or a second call would stack its sprites on the old ones.
    if (m_iconNode) m_iconNode->removeAllChildren();
    if (m_prizeNode) m_prizeNode->removeAllChildren();
    const HVRScoreReward read = HVRScoreReward::parse(reward);
    setLabelText(m_numTxt.get(), "X" + CC_CMDITOA(read.count));
    const std::string picture = HVRRewardController::getInstance()->getPicByType(read.type, read.value);
    // Without a picture for the reward's type and value the icon node stays empty, while the
    // amount is still set.
    if (m_iconNode && !picture.empty())
        if (Sprite* icon = HVRLoadSprite::createSprite(picture)) {
            HVRCommonUtils::setSpriteMaxSize(icon, kIconSize);
            m_iconNode->addChild(icon);
        }
    // Position 0 takes pjicon_0002.png and position 4 takes pjicon_0006.png; from position 5 on
    // there is no frame.
    if (m_prizeNode && position >= 0 && position < kFramed)
        if (Sprite* frame = HVRLoadSprite::createSprite("pjicon_000" + std::to_string(position + 2) + ".png")) {
            HVRCommonUtils::setSpriteMaxSize(frame, kFrameSize);
            m_prizeNode->addChild(frame);
        }
}

bool ActivityRankRewardCell::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_iconNode", Node*, m_iconNode);
    HVR_BIND_MEMBER("m_numTxt", HVRLabel*, m_numTxt);
    HVR_BIND_MEMBER("m_prizeNode", Node*, m_prizeNode);
    HVR_BIND_MEMBER("m_nameTxt", HVRLabel*, m_nameTxt);
    return false;
}
