/*
 * Shows one bundle of an item as a table row and sends its purchase. init loads the layout and
 * hands over to setData, which the table's owner also calls to refill a reused row, so setData
 * must overwrite what the earlier bundle left. A press runs onClickBuyBtn, which raises the
 * spinner and the buying flag and passes the request to the tool controller; onRetBuyTool clears
 * both on success, failure or refusal alike.
 */
#include "view/dialog/storeAndBag/HVRBatchItemCell.h"

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRCommonUtilsVisual.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/GUI/HVRWaitView.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRNumberText.h"
#include "controller/HVRGameController.h"
#include "controller/HVRToolController.h"
#include "model/HVRRecordHelpers.h"

using namespace engine;

namespace {
constexpr float kIconSize = 80;
constexpr int kSpinnerOpacity = 64;
}  // namespace

HVRBatchItemCell* HVRBatchItemCell::create(int itemId, int count, float price) {
    auto* cell = new (std::nothrow) HVRBatchItemCell();
    if (!cell) return nullptr;
    return autoreleasedOrNull(cell, cell->init(itemId, count, price));
}

HVRBatchItemCell::~HVRBatchItemCell() { HVRLoadSprite::doResourceByCommonIndex(kSheet, false); }

bool HVRBatchItemCell::init(int itemId, int count, float price) {
    if (!TableViewCell::init()) return false;
    HVRLoadSprite::doResourceByCommonIndex(kSheet, true);
    CCBLoadFile(kLayout, this, this);
    // This row has a buy button of its own, so the layout's use button and number label are put
    // away; disabling the button as well keeps it from taking touches.
    if (m_useBtn) {
        m_useBtn->setEnabled(false);
        m_useBtn->setVisible(false);
    }
    if (m_numLabel) m_numLabel->setVisible(false);
    setData(itemId, count, price);
    return true;
}

void HVRBatchItemCell::setData(int itemId, int count, float price) {
    m_itemId = itemId;
    m_count = count;
    m_price = price;
    HVRToolInfo* tool = HVRToolController::getInstance()->getToolInfoById(itemId);
    std::string name = tool->getName();
    // A single item shows its bare name, while a count of 5 adds " *5".
    if (count > 1) name += " *" + std::to_string(count);
    if (m_nameLabel) m_nameLabel->setString(name);
    if (m_desLabel) m_desLabel->setString(HVRRecordHelpers::text(tool->des));
    if (m_picNode) {
        // A reused row still carries the last item's icon, so it goes before the new one is added.
        m_picNode->removeAllChildren();
        Sprite* icon = HVRLoadSprite::createSprite(HVRCommonUtils::getIcon(std::to_string(itemId)), true, 1);
        if (icon) {
            HVRCommonUtils::setSpriteMaxSize(icon, kIconSize, true);
            m_picNode->addChild(icon);
        }
    }
    // The cast drops a fraction, so 99.5 reads 99, while buyTool is given the uncut m_price.
    if (m_inBtnGoldNum) m_inBtnGoldNum->setString(CC_CMDITOA(static_cast<int>(price)));
    if (m_btnMsgLabel) m_btnMsgLabel->setString(HVRRecordHelpers::text("102148"));
}

void HVRBatchItemCell::onClickBuyBtn(Ref*, Control::EventType) {
    if (m_buying || m_waitView) return;
    m_waitView = HVRGameController::getInstance()->showWaitInterface(m_buyBtn.get(), kSpinnerOpacity);
    // Set before the request is sent, because onRetBuyTool clears it: an outcome delivered from
    // inside buyTool would otherwise be overwritten and leave the row refusing presses.
    m_buying = true;
    auto* callback = CallFuncO::create(this, &HVRBatchItemCell::onRetBuyTool, nullptr);
    // Silent, one bundle (no batch flag); an error or a time-out ends the wait as the reply does.
    if (!HVRToolController::getInstance()->buyTool(m_itemId, m_count, callback, m_price, true, false, "", callback))
        onRetBuyTool();
}

// Serves as the callback for both outcomes and is also called directly when buyTool returns false,
// so it copes with a spinner that was never made.
void HVRBatchItemCell::onRetBuyTool(Ref*) {
    if (m_waitView) m_waitView->remove();
    m_waitView = nullptr;
    m_buying = false;
}

SelectorResolver::MenuItemHandler HVRBatchItemCell::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) {
    return {};
}

SelectorResolver::ControlHandler HVRBatchItemCell::onResolveCCBCCControlSelector(Ref* target,
                                                                                 const std::string& selectorName) {
    HVR_BIND_SELECTOR_TARGET_CHECK();
    HVR_BIND_CONTROL_SELECTOR("onClickBuyBtn", onClickBuyBtn);
    return {};
}

bool HVRBatchItemCell::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_useBtn", ControlButton*, m_useBtn);
    HVR_BIND_MEMBER("m_nameLabel", HVRLabel*, m_nameLabel);
    HVR_BIND_MEMBER("m_desLabel", HVRLabel*, m_desLabel);
    HVR_BIND_MEMBER("m_numLabel", HVRLabel*, m_numLabel);
    HVR_BIND_MEMBER("m_picNode", Node*, m_picNode);
    HVR_BIND_MEMBER("m_buyNode", Node*, m_buyNode);
    HVR_BIND_MEMBER("m_buyBtn", ControlButton*, m_buyBtn);
    HVR_BIND_MEMBER("m_btnMsgLabel", HVRLabel*, m_btnMsgLabel);
    HVR_BIND_MEMBER("m_inBtnGoldNum", HVRLabel*, m_inBtnGoldNum);
    return false;
}
