/*
 * Binds the layout nodes of an item row and fills them from the item's tool record. bind has to
 * run first, because the filling methods skip a member that is still null. fill sets the texts,
 * price and icon, then hands over to showOwned, which writes the count and lets showBuy pick
 * between the use and buy buttons.
 */
#include "view/dialog/HVRItemRow.h"

#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRNumberText.h"
#include "controller/HVRItemIcons.h"
#include "controller/HVRToolController.h"
#include "model/HVRRecordHelpers.h"

using namespace engine;
namespace H = HVRRecordHelpers;

bool HVRItemRow::bind(const std::string& memberName, Node* node) {
    HVR_BIND_MEMBER("m_useBtn", ControlButton*, useBtn);
    HVR_BIND_MEMBER("m_nameLabel", HVRLabel*, nameLabel);
    HVR_BIND_MEMBER("m_desLabel", HVRLabel*, desLabel);
    HVR_BIND_MEMBER("m_numLabel", HVRLabel*, numLabel);
    HVR_BIND_MEMBER("m_picNode", Node*, picNode);
    HVR_BIND_MEMBER("m_buyNode", Node*, buyNode);
    HVR_BIND_MEMBER("m_buyBtn", ControlButton*, buyBtn);
    HVR_BIND_MEMBER("m_btnMsgLabel", HVRLabel*, btnMsgLabel);
    HVR_BIND_MEMBER("m_inBtnGoldNum", HVRLabel*, inBtnGoldNum);
    return false;
}

float HVRItemRow::fill(int itemId, float iconSize) {
    // Used directly below, so itemId must be one the controller has a record for.
    HVRToolInfo* tool = HVRToolController::getInstance()->getToolInfoById(itemId);
    if (nameLabel) nameLabel->setString(tool->getName());
    if (desLabel) desLabel->setString(H::text(tool->des));
    const float price = static_cast<float>(tool->price);
    if (picNode) {
        // A row can be filled again for another item; without this the new icon would be stacked
        // on the old one.
        picNode->removeAllChildren();
        HVRCommonUtils::createGoodsIcon(itemId, picNode.get(), Size(iconSize, iconSize), nullptr, nullptr, nullptr);
    }
    if (inBtnGoldNum) inBtnGoldNum->setString(CC_CMDITOA(static_cast<int>(price)));
    if (useBtn) useBtn->setTitleForState(H::text("102137"), Control::State::NORMAL);
    if (btnMsgLabel) btnMsgLabel->setString(H::text("104906"));
    showOwned(itemId);
    return price;
}

void HVRItemRow::showOwned(int itemId) {
    const int owned = HVRToolController::getInstance()->getToolInfoById(itemId)->getCNT();
    if (numLabel) numLabel->setString(std::to_string(owned));
    // A count of 0 offers "buy"; 1 or more offers "use".
    showBuy(owned < 1);
}

void HVRItemRow::showBuy(bool buy) {
    if (buyNode) buyNode->setVisible(buy);
    if (buyBtn) {
        buyBtn->setVisible(buy);
        buyBtn->setEnabled(buy);
    }
    if (useBtn) {
        useBtn->setVisible(!buy);
        useBtn->setEnabled(!buy);
    }
}
