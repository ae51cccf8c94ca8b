/*
 * Shows a shortage of resources with its gold price and hands the player's consent back to the
 * opener through a stored method pointer. The values travel from create to init, which keeps them,
 * loads the layout and then writes them into the bound nodes. OK, Cancel and a touch outside the
 * panel all end in the dialog controller's removeDialog. The shared m_closed flag keeps that
 * removal from being asked for twice, also when the pop-up leaves the screen by another route.
 */
#include "view/dialog/HVRBuyResConfirmDlg.h"

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/GUI/HVRTouchUtils.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRIniParser.h"
#include "Ext/HVRLoadSprite.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRLocalController.h"
#include "model/HVRGlobalData.h"

using namespace engine;

namespace {

// Gives an empty string when there is no text table, so the result can go straight to a label.
std::string text(const std::string& key) {
    HVRIniParser* table = HVRLocalController::shared()->TextINIManager();
    return table ? table->getObjectByKey(key) : std::string();
}

}  // namespace

HVRBuyResConfirmDlg* HVRBuyResConfirmDlg::create(int food, int wood, int iron, int stone, int money, int gold,
                                                 Ref* target, Method method, const std::string& tipText,
                                                 const std::string& buttonText) {
    auto* dialog = new (std::nothrow) HVRBuyResConfirmDlg();
    if (!dialog) return nullptr;
    return autoreleasedOrNull(dialog,
                              dialog->init(food, wood, iron, stone, money, gold, target, method, tipText, buttonText));
}

HVRBuyResConfirmDlg::~HVRBuyResConfirmDlg() = default;

bool HVRBuyResConfirmDlg::init(int food, int wood, int iron, int stone, int money, int gold, Ref* target,
                               Method method, const std::string& tipText, const std::string& buttonText) {
    if (!HVRBaseDialog::init()) return false;
    m_food = food;
    m_wood = wood;
    m_iron = iron;
    m_stone = stone;
    m_money = money;
    m_gold = gold;
    m_target = target;
    m_method = method;
    m_tipText = tipText;
    m_buttonText = buttonText;
    // The load binds the labels and nodes, so everything that writes to them has to come after it.
    // The guards below cover nodes the layout does not have.
    if (!CCBLoadFile(kLayout, this, this)) return false;
    setContentSize(Director::getInstance()->getWinSize());
    setTitleName(text(""));

    // The price as a plain decimal of the 32-bit value.
    if (m_useGoldTxt) m_useGoldTxt->setString(std::to_string(m_gold));
    if (m_btnTxt) m_btnTxt->setString(m_buttonText.empty() ? text("102131") : m_buttonText);
    if (m_tipTxt) m_tipTxt->setString(m_tipText.empty() ? text("102177") : m_tipText);
    if (m_needTip) m_needTip->setString(text("102178"));
    if (m_womanSp)
        HVRLoadSprite::setTexture(m_womanSp.get(), HVRGlobalData::shared()->playerInfo.shili == 1
                                                       ? "guide_woman_1.png"
                                                       : "guide_woman_2.png");

    // The missing resources packed from the left, 65 apart, in a fixed order.
    if (m_resNode) {
        // This is the order on screen, which differs from the parameter order. With wood 500,
        // stone 0, iron 200, food 0 and money 50, the icons stand at x 0 (wood), 65 (iron) and 130
        // (money).
        const std::pair<int, const char*> row[] = {
            {m_wood, "ui_wood.png"}, {m_stone, "ui_stone.png"}, {m_iron, "ui_iron.png"},
            {m_food, "ui_food.png"}, {m_money, "ui_money.png"}};
        float x = 0;
        for (const auto& entry : row) {
            // Skipped before x advances, so a resource that is not lacking leaves no gap; a
            // negative amount counts as not lacking.
            if (entry.first < 1) continue;
            Sprite* icon = HVRLoadSprite::createSprite(entry.second);
            icon->setPosition(x, 0);
            m_resNode->addChild(icon);
            HVRLabel* amount = HVRLabel::create(HVRCommonUtils::ITOA_K(entry.first), 22);
            amount->setColor(Color3B(255, 0, 0));
            amount->setVerticalAlignment(TextVAlignment::TOP);
            amount->setHorizontalAlignment(TextHAlignment::LEFT);
            amount->setPosition(x + 2, -40);
            m_resNode->addChild(amount);
            x += 65;
        }
    }
    return true;
}

// A second press after the pop-up has closed must not call the opener again, hence the test before
// anything else.
void HVRBuyResConfirmDlg::keyPressedBtnOk(Ref*, Control::EventType) {
    if (m_closed) return;
    // The method may close every dialog, this one too: it stays alive until the call returns.
    HVRSafeObject<HVRBuyResConfirmDlg> keep(this);
    // Both may be null: without an opener, or after forgetTarget, OK just closes the pop-up.
    if (m_target && m_method) (m_target->*m_method)();
    // If the opener's method took this pop-up off the screen, onExit has already set the flag and
    // a second removal is skipped.
    if (m_closed) return;
    // Set before the removal, so that a press arriving while the dialog is being closed finds it
    // already closed.
    m_closed = true;
    HVRDialogController::getInstance()->removeDialog(this, true);
}

void HVRBuyResConfirmDlg::keyPressedBtnCancel(Ref*, Control::EventType) {
    if (m_closed) return;
    m_closed = true;
    HVRDialogController::getInstance()->removeDialog(this, true);
}

void HVRBuyResConfirmDlg::onEnter() {
    HVRBaseDialog::onEnter();
    setTouchEnabled(true);
}

void HVRBuyResConfirmDlg::onExit() {
    setTouchEnabled(false);
    // Closed by someone else (a close-all): OK does nothing any more.
    m_closed = true;
    HVRBaseDialog::onExit();
}

// Touches inside the panel are not claimed here. One outside cancels the pop-up and is claimed,
// even when the pop-up was closed already and the cancel does nothing.
bool HVRBuyResConfirmDlg::onTouchBegan(Touch* touch, Event*) {
    if (isTouchInside(m_bg.get(), touch)) return false;
    keyPressedBtnCancel();
    return true;
}

void HVRBuyResConfirmDlg::onTouchMoved(Touch*, Event*) {}
void HVRBuyResConfirmDlg::onTouchEnded(Touch*, Event*) {}

SelectorResolver::MenuItemHandler HVRBuyResConfirmDlg::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) {
    return {};
}

SelectorResolver::ControlHandler HVRBuyResConfirmDlg::onResolveCCBCCControlSelector(Ref* target,
                                                                                    const std::string& selectorName) {
    HVR_BIND_SELECTOR_TARGET_CHECK();
    HVR_BIND_CONTROL_SELECTOR("keyPressedBtnOk", keyPressedBtnOk);
    HVR_BIND_CONTROL_SELECTOR("keyPressedBtnCancel", keyPressedBtnCancel);
    return {};
}

bool HVRBuyResConfirmDlg::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_tipTxt", HVRLabel*, m_tipTxt);
    HVR_BIND_MEMBER("m_needTip", HVRLabel*, m_needTip);
    HVR_BIND_MEMBER("m_btnTxt", HVRLabel*, m_btnTxt);
    HVR_BIND_MEMBER("m_useGoldTxt", HVRLabel*, m_useGoldTxt);
    HVR_BIND_MEMBER("m_resNode", Node*, m_resNode);
    HVR_BIND_MEMBER("m_btnOk", ControlButton*, m_btnOk);
    HVR_BIND_MEMBER("m_bg", Node*, m_bg);
    HVR_BIND_MEMBER("m_womanSp", Sprite*, m_womanSp);
    return false;
}
