/*
 * Fills one carousel page from a gold offer and turns its two buttons into a payment call or a
 * details dialog. Loading the layout in init binds the named nodes through
 * onAssignCCBMemberVariable, and setData then writes the offer into those that exist, so create
 * runs the two in that order. setData can run again with another offer; the offer it holds is what
 * the button handlers read later.
 */
#include "view/dialog/HVRUseResGoldExchangeCell.h"

#include <cstdlib>

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRLoadSprite.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRPayController.h"
#include "model/HVRGoldExchangeItem.h"
#include "model/HVRRecordHelpers.h"
#include "view/dialog/exchange/GoldExchangeMoreListView.h"

using namespace engine;

namespace {

// The three slots take the leading text, the amount and the trailing text in that order; the
// amount stands out at size 40 between texts at size 22.
constexpr const char* kGoldMarkup =
    "[size=22][color=FFFFFFFF]%s[/color][/size][size=40][color=FFFFFFFF]%s[/color][/size][size=22][color=FFFFFFFF]%s["
    "/color][/size]";

// Doubles each bracket so that it shows as a character: "5[k]" becomes "5[[k]]".
std::string escapedMarkup(const std::string& text) {
    std::string out;
    for (char c : text) {
        out += c;
        if (c == '[' || c == ']') out += c;
    }
    return out;
}

}  // namespace

HVRUseResGoldExchangeCell* HVRUseResGoldExchangeCell::create(HVRGoldExchangeItem* offer) {
    auto* cell = new (std::nothrow) HVRUseResGoldExchangeCell();
    if (!cell) return nullptr;
    if (!cell->init()) {
        delete cell;
        return nullptr;
    }
    cell->autorelease();
    cell->setData(offer);
    return cell;
}

bool HVRUseResGoldExchangeCell::init() {
    if (!Node::init()) return false;
    // The load's result is not used: a node that the layout does not bind stays null, and setData
    // checks each one before writing to it.
    CCBLoadFile(kLayout, this, this);
    setContentSize(Director::getInstance()->getWinSize());
    return true;
}

std::string HVRUseResGoldExchangeCell::goldMarkup(const std::string& totalGold) {
    // Only the offer's value is escaped; the two texts go in as they are, so they may carry markup
    // of their own.
    return HVRCommonUtils::format(kGoldMarkup, HVRRecordHelpers::text("101106").c_str(), escapedMarkup(totalGold).c_str(),
                                  HVRRecordHelpers::text("101111").c_str());
}

void HVRUseResGoldExchangeCell::setData(HVRGoldExchangeItem* offer) {
    // The offer is stored even when null, which makes both button handlers do nothing; the labels
    // and the picture then keep what they showed before.
    m_offer = offer;
    if (!offer) return;
    // The last digit of the type picks the picture: "12" gives 2 and ResType_2.png. A type that
    // does not start with a number gives 0.
    const int kind = std::atoi(offer->type.c_str()) % 10;
    if (m_typeResIcon) {
        m_typeResIcon->removeAllChildren();
        m_typeResIcon->addChild(HVRLoadSprite::createSprite("ResType_" + std::to_string(kind) + ".png"));
    }
    if (m_PayLabel1) m_PayLabel1->setString(HVRRecordHelpers::text(offer->name));
    if (m_PayLabel2) {
        // m_PayLabel2 is a plain node that hosts the label built here, so the label of the
        // previous offer has to be removed first.
        m_PayLabel2->removeAllChildren();
        m_goldLabel = Label::createWithSystemFont(goldMarkup(offer->totalGoldValue), "Helvetica", 22);
        if (m_goldLabel) m_PayLabel2->addChild(m_goldLabel.get());
    }
    if (m_buyBtnLabel) m_buyBtnLabel->setString(HVRPayController::getInstance()->getDollarText(offer->dollar, offer->productId));
    if (m_buyLabel) m_buyLabel->setString(HVRRecordHelpers::text("108591"));
}

void HVRUseResGoldExchangeCell::onClickBuyBtn(Ref*, Control::EventType) {
    if (m_offer) HVRPayController::getInstance()->callPayment(m_offer.get(), "HVRUseResToolDlg");
}

void HVRUseResGoldExchangeCell::onClickPayiInforBtn(Ref*, Control::EventType) {
    if (!m_offer) return;
    // The offer's id text is passed on as a number, and a dialog is added only when the view could
    // be created.
    if (GoldExchangeMoreListView* view = GoldExchangeMoreListView::create(std::atoi(m_offer->id.c_str()), 1))
        HVRDialogController::getInstance()->addDialog(view, false, true);
}

Node* HVRUseResGoldExchangeCell::getMember(const std::string& name) const {
    const std::pair<const char*, Node*> members[] = {
        {"m_MoveTouchNode", m_MoveTouchNode.get()}, {"m_typeResIcon", m_typeResIcon.get()},
        {"m_buyBtn", m_buyBtn.get()},               {"m_PayiInforBtn", m_PayiInforBtn.get()},
        {"m_PayLabel1", m_PayLabel1.get()},         {"m_PayLabel2", m_PayLabel2.get()},
        {"m_buyBtnLabel", m_buyBtnLabel.get()},     {"m_buyLabel", m_buyLabel.get()}};
    for (const auto& member : members)
        if (name == member.first) return member.second;
    return nullptr;
}

SelectorResolver::MenuItemHandler HVRUseResGoldExchangeCell::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) {
    return {};
}

SelectorResolver::ControlHandler HVRUseResGoldExchangeCell::onResolveCCBCCControlSelector(Ref* target,
                                                                                          const std::string& selectorName) {
    HVR_BIND_SELECTOR_TARGET_CHECK();
    HVR_BIND_CONTROL_SELECTOR("onClickBuyBtn", onClickBuyBtn);
    HVR_BIND_CONTROL_SELECTOR("onClickPayiInforBtn", onClickPayiInforBtn);
    return {};
}

bool HVRUseResGoldExchangeCell::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_MoveTouchNode", Node*, m_MoveTouchNode);
    HVR_BIND_MEMBER("m_typeResIcon", Node*, m_typeResIcon);
    HVR_BIND_MEMBER("m_buyBtn", ControlButton*, m_buyBtn);
    HVR_BIND_MEMBER("m_PayiInforBtn", ControlButton*, m_PayiInforBtn);
    HVR_BIND_MEMBER("m_PayLabel1", HVRLabel*, m_PayLabel1);
    HVR_BIND_MEMBER("m_PayLabel2", Node*, m_PayLabel2);
    HVR_BIND_MEMBER("m_buyBtnLabel", HVRLabel*, m_buyBtnLabel);
    HVR_BIND_MEMBER("m_buyLabel", HVRLabel*, m_buyLabel);
    return false;
}
