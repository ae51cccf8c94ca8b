/*
 * Builds a dialog around a medal wall. Creation loads the layout, which binds the two nodes, then
 * tiles the background behind the view node and places a wall in mode 1 in the list node. The wall
 * reads its medals when it enters the scene, not here, so the list has to be filled before the
 * dialog is shown.
 */
#include "view/dialog/achievement/HVRMedalDlg.h"

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/HVRLoadSprite.h"
#include "model/HVRRecordHelpers.h"
#include "view/dialog/achievement/HVRMedalNode.h"

using namespace engine;

namespace {

constexpr float kFadeSeconds = 0.5f;
const Vec2 kWallPosition(-320, 350);

}  // namespace

HVRMedalDlg* HVRMedalDlg::create() {
    auto* dialog = new (std::nothrow) HVRMedalDlg();
    if (!dialog) return nullptr;
    return autoreleasedOrNull(dialog, dialog->init());
}

void HVRMedalDlg::tileBackground(Node* holder) {
    if (!holder) return;
    // This sprite is never shown: it only supplies the texture for the batch and the tile height.
    // A sprite batch draws from one texture, so the tiles are made from the same picture.
    Sprite* first = HVRLoadSprite::createSprite(kBackgroundTile);
    if (!first || !first->getTexture()) return;
    SpriteBatchNode* batch = SpriteBatchNode::createWithTexture(first->getTexture());
    if (!batch) return;
    const Size window = Director::getInstance()->getWinSize();
    // Tiles hang down from their top left corner, so the first lies just below the window and the
    // last reaches its top edge. With a window 960 high and a tile of 100, y runs from -480 to
    // 520: eleven tiles, the last covering 420 to 520 across the edge at 480.
    const float height = first->getContentSize().height;
    // A picture under one point high would never reach the top.
    for (float y = -window.height / 2; height >= 1 && y < window.height / 2 + height; y += height) {
        Sprite* tile = HVRLoadSprite::createSprite(kBackgroundTile);
        if (!tile) break;
        tile->setAnchorPoint(Vec2(0, 1));
        tile->setPosition(Vec2(-window.width / 2, y));
        tile->setOpacity(0);
        tile->runAction(FadeIn::create(kFadeSeconds));
        batch->addChild(tile);
    }
    holder->addChild(batch);
}

bool HVRMedalDlg::init() {
    if (!HVRBaseDialog::init()) return false;
    if (Node* root = CCBLoadFile(kLayout, this, this)) setContentSize(root->getContentSize());
    if (m_viewNode) {
        tileBackground(m_viewNode.get());
        m_viewNode->setPositionY(m_viewNode->getPositionY() - getExtendHeight());
    }
    m_medalNode = HVRMedalNode::create(1);
    if (m_medalNode && m_listNode) {
        m_medalNode->setPosition(kWallPosition);
        m_listNode->addChild(m_medalNode.get());
    }
    return true;
}

void HVRMedalDlg::onEnter() {
    HVRBaseDialog::onEnter();
    setTitleName(HVRRecordHelpers::text("137402"));
}

SelectorResolver::MenuItemHandler HVRMedalDlg::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) { return {}; }

SelectorResolver::ControlHandler HVRMedalDlg::onResolveCCBCCControlSelector(Ref*, const std::string&) { return {}; }

bool HVRMedalDlg::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_listNode", Node*, m_listNode);
    HVR_BIND_MEMBER("m_viewNode", Node*, m_viewNode);
    return false;
}
