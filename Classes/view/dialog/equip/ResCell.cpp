/*
 * Shows whether the player owns enough of one resource and offers the shop when a buyable one is
 * lacking. init loads the layout and calls refresh, which works out m_enough from the current
 * counts and sets the marks and the button. The touch handlers then rely on the button's
 * visibility, so a row with enough pieces does not react to touches.
 */
#include "view/dialog/equip/ResCell.h"

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRCommonUtilsVisual.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRLoadSprite.h"
#include "controller/HVRDialogController.h"
#include "controller/HVREquipmentController.h"
#include "controller/HVRToolController.h"
#include "model/HVRRecordHelpers.h"
#include "view/dialog/equip/HVRBuyMaterialDlg.h"

using namespace engine;

namespace {

constexpr float kPictureSize = 45;
constexpr float kPressedScale = 1.1f;
constexpr int kMaterialShop = 19;

}  // namespace

ResCell* ResCell::create(int kind, int id, int needed, bool flag) {
    auto* cell = new (std::nothrow) ResCell();
    if (!cell) return nullptr;
    return autoreleasedOrNull(cell, cell->init(kind, id, needed, flag));
}

bool ResCell::init(int kind, int id, int needed, bool flag) {
    if (!CCIFTouchNode::init()) return false;
    CCBLoadFile(kLayout, this, this);
    m_kind = kind;
    m_id = id;
    m_needed = needed;
    m_flag = flag;
    refresh();
    return true;
}

// Can be run repeatedly: it reads the counts afresh and resets every mark and the button before
// deciding again.
void ResCell::refresh() {
    HVRToolController* tools = HVRToolController::getInstance();
    HVRToolInfo* item = tools->getToolInfoById(m_id);
    const std::string name = m_kind == 7 ? item->getNameWithoutLv() : item->getName();
    // For kind 7 the count covers the whole series, for other kinds just this item. Owning exactly
    // the needed number is enough: 5 of 5 passes, 4 of 5 does not.
    m_enough = m_kind == 7 ? HVREquipmentController::getInstance()->getSeriesMateCount(m_id) >= m_needed
                           : item->getCNT() >= m_needed;
    if (m_nameLabel) {
        m_nameLabel->setString(name);
        m_nameLabel->setColor(Color3B::WHITE);
    }
    if (m_picNode) {
        m_picNode->removeAllChildren();
        if (Sprite* picture = HVRLoadSprite::createSprite(item->icon + ".png")) {
            HVRCommonUtils::setSpriteMaxSize(picture, kPictureSize);
            m_picNode->addChild(picture);
        }
    }
    // Hidden and blanked first so that a button from an earlier refresh disappears once the
    // resource suffices.
    if (m_btn) m_btn->setVisible(false);
    if (m_btnLabel) m_btnLabel->setString("");
    if (m_yesSprite) m_yesSprite->setVisible(m_enough);
    if (m_noSprite) m_noSprite->setVisible(!m_enough);
    if (!m_enough && (m_kind == 1 || m_kind == 7)) {
        if (m_btn) m_btn->setVisible(true);
        if (m_btnLabel) m_btnLabel->setString(HVRRecordHelpers::text(m_kind == 1 ? "102153" : "77100027"));
    }
    // Shown for a lacking resource of any kind, unlike the button, which needs kind 1 or 7.
    if (m_upBuildtips) m_upBuildtips->setVisible(!m_enough);
}

void ResCell::onEnter() {
    CCIFTouchNode::onEnter();
    setTouchEnabled(true);
    // The first entry follows the refresh done in init. Later entries refresh again, because
    // counts may have changed while the cell was off stage.
    if (++m_entered > 1) refresh();
}

void ResCell::onExit() {
    setTouchEnabled(false);
    CCIFTouchNode::onExit();
}

bool ResCell::onTouchBegan(Touch* touch, Event*) {
    // The hit area is m_touchBtn, not the button itself. Returning false declines the touch, so
    // neither the shop nor the scale reset runs for it.
    if (!m_btn || !m_btn->isVisible() || (m_kind != 1 && m_kind != 7) || !isTouchInside(m_touchBtn.get(), touch)) return false;
    m_btn->setScale(kPressedScale);
    return true;
}

void ResCell::onTouchEnded(Touch*, Event*) {
    if (m_btn) m_btn->setScale(1);
    if (HVRBuyMaterialDlg* shop = HVRBuyMaterialDlg::create(kMaterialShop))
        HVRDialogController::getInstance()->addDialogInView(shop, true);
}

// A cancelled touch undoes the pressed scale without opening the shop.
void ResCell::onTouchCancelled(Touch*, Event*) {
    if (m_btn) m_btn->setScale(1);
}

bool ResCell::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_picNode", Node*, m_picNode);
    HVR_BIND_MEMBER("m_nameLabel", HVRLabel*, m_nameLabel);
    HVR_BIND_MEMBER("m_yesSprite", Sprite*, m_yesSprite);
    HVR_BIND_MEMBER("m_noSprite", Sprite*, m_noSprite);
    HVR_BIND_MEMBER("m_btn", ControlButton*, m_btn);
    HVR_BIND_MEMBER("m_btnLabel", HVRLabel*, m_btnLabel);
    HVR_BIND_MEMBER("m_touchBtn", Node*, m_touchBtn);
    HVR_BIND_MEMBER("m_upBuildtips", Node*, m_upBuildtips);
    HVR_BIND_MEMBER("m_rectPic", Node*, m_rectPic);
    return false;
}
