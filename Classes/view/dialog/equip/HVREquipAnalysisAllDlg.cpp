/*
 * Runs a two-step dialog in which m_panel, 0 or 1, says which step is shown and changePanel
 * redraws it. Touches on the quality boxes set m_selected, the confirm button moves on to step 1,
 * and the OK button sends the request. The reply comes back in onBroken, which announces the
 * changes and closes, or in onRefused, which leaves the step open for another try. m_waiting spans
 * the time between request and reply.
 */
#include "view/dialog/equip/HVREquipAnalysisAllDlg.h"

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRTouchUtils.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRHeroNotifications.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRNotificationCenter.h"
#include "Ext/HVRStoreNotifications.h"
#include "command/EquipmentCommands.h"
#include "controller/HVRDialogController.h"
#include "controller/HVREQUMController.h"
#include "controller/HVRGameController.h"
#include "model/HVRRecordHelpers.h"

using namespace engine;
using Kind = HVRLayoutMembers::Kind;
namespace H = HVRRecordHelpers;

namespace {

constexpr int kSheet = 311;
// Text ids of the quality names, indexed by quality, so the order must stay 0, 1, 2 and the length
// follows kQualities.
constexpr const char* kNames[HVREquipAnalysisAllDlg::kQualities] = {"79400002", "79400003", "79400004"};

HVRNotificationCenter* notices() { return HVRNotificationCenter::sharedNotificationCenter(); }

}  // namespace

HVREquipAnalysisAllDlg* HVREquipAnalysisAllDlg::create() {
    auto* dialog = new (std::nothrow) HVREquipAnalysisAllDlg();
    if (!dialog) return nullptr;
    return autoreleasedOrNull(dialog, dialog->init());
}

HVREquipAnalysisAllDlg::~HVREquipAnalysisAllDlg() {
    if (m_holdsSheet) HVRLoadSprite::doResourceByCommonIndex(kSheet, false);
}

bool HVREquipAnalysisAllDlg::init() {
    if (!HVRBaseDialog::init()) return false;
    HVRLoadSprite::doResourceByCommonIndex(kSheet, true);
    m_holdsSheet = true;
    // Each member is registered before the layout is loaded, because loading calls
    // onAssignCCBMemberVariable, which hands the nodes to m_ui.bind. A node added to the layout
    // and used here needs its name in these lists.
    m_ui.add(Kind::Node, {"m_checkBoxNode", "m_CheckBoxTouchArea", "m_confirmNode", "m_confirmTouchNode"});
    m_ui.add(Kind::Label, {"m_checkBoxtitle", "m_confirmTitle", "m_desc_label"});
    m_ui.add(Kind::Button, {"m_confirm_btn", "m_okBtn", "m_Cancelbtn"});
    // The bounds are inclusive: with three qualities the names run from m_nameLabel0 to
    // m_nameLabel2.
    m_ui.addNumbered(Kind::Label, "m_nameLabel", 0, kQualities - 1);
    m_ui.addNumbered(Kind::Node, "m_selectNode", 0, kQualities - 1);
    m_ui.addNumbered(Kind::Node, "m_touchBox", 0, kQualities - 1);
    if (Node* root = CCBLoadFile(kLayout, this, this)) setContentSize(root->getContentSize());
    for (const char* name : {"m_okBtn", "m_Cancelbtn", "m_confirm_btn"})
        if (ControlButton* button = m_ui.button(name)) button->setTouchPriority(0);
    m_panel = 0;
    changePanel();
    return true;
}

// Draws the step that m_panel already names, so callers set m_panel first. Showing step 0 also
// forgets the pick.
void HVREquipAnalysisAllDlg::changePanel() {
    if (m_panel == 0) {
        m_selected = -1;
        m_ui.setTitle("m_confirm_btn", H::text("79400001"));
        m_ui.setVisible("m_checkBoxNode", true);
        m_ui.setVisible("m_confirmNode", false);
        m_ui.setText("m_checkBoxtitle", H::text("79400001"));
        HVREQUMController* equipment = HVREQUMController::getInstance();
        for (int q = 0; q < kQualities; ++q) {
            m_ui.setText("m_nameLabel" + std::to_string(q), H::text(kNames[q]));
            // Asked once when the step is drawn and kept. selectQuality reads this stored answer,
            // so pieces gained or lost while the step is open do not change what can be picked.
            m_breakable[static_cast<size_t>(q)] = equipment->isHaveCanAnalysisEquioments(q);
        }
        return;
    }
    m_ui.setTitle("m_okBtn", H::text("79400008"));
    m_ui.setTitle("m_Cancelbtn", H::text("108532"));
    m_ui.setVisible("m_checkBoxNode", false);
    m_ui.setVisible("m_confirmNode", true);
    m_ui.setText("m_confirmTitle", H::text("79400001"));
    // Puts the name of the chosen quality into the question, which is why a valid m_selected must
    // be set before step 1 is drawn.
    m_ui.setText("m_desc_label",
                 H::text("79400009", {HVREQUMController::getInstance()->getQualityByColor(m_selected)}));
}

// A quality without breakable pieces gives a hint and keeps the earlier pick. With 1 picked and a
// touch on an empty 2, m_selected stays 1 and its mark stays too.
void HVREquipAnalysisAllDlg::selectQuality(int quality) {
    if (quality < 0 || quality >= kQualities) return;
    if (m_breakable[static_cast<size_t>(quality)]) {
        if (Node* mark = m_ui.node("m_selectNode" + std::to_string(quality))) {
            // Clearing first keeps one check mark in the node when the same box is touched
            // repeatedly.
            mark->removeAllChildren();
            Sprite* check = Sprite::createWithSpriteFrameName("fj_ui7.png");
            // addChild does not take null, so an empty sprite stands in when the frame is not
            // loaded.
            mark->addChild(check ? check : Sprite::create());
        }
        m_selected = quality;
    } else {
        HVRCommonUtils::flyHint("", "", H::text("79400010"));
    }
    // Clears the marks of the qualities that are not picked, so at most one mark remains. With
    // nothing picked, m_selected is -1 and all three are cleared.
    for (int q = 0; q < kQualities; ++q)
        if (q != m_selected)
            if (Node* mark = m_ui.node("m_selectNode" + std::to_string(q))) mark->removeAllChildren();
}

// A touch inside the visible step's area keeps the dialog open, even when it misses every box.
// Anywhere else it closes the dialog. Both ways return true, so the touch is claimed here.
bool HVREquipAnalysisAllDlg::onTouchBegan(Touch* touch, Event*) {
    if (m_panel == 0 && m_ui.isVisible("m_checkBoxNode") && isTouchInside(m_ui.node("m_CheckBoxTouchArea"), touch)) {
        for (int q = 0; q < kQualities; ++q)
            if (isTouchInside(m_ui.node("m_touchBox" + std::to_string(q)), touch)) {
                selectQuality(q);
                break;
            }
        return true;
    }
    if (m_panel == 1 && m_ui.isVisible("m_confirmNode") && isTouchInside(m_ui.node("m_confirmTouchNode"), touch))
        return true;
    closeSelf();
    return true;
}

void HVREquipAnalysisAllDlg::onConfirmBtnClick(Ref*, Control::EventType) {
    // m_selected is -1 until a box is accepted, so confirming without a pick shows a hint and
    // stays on step 0.
    if (m_selected < 0 || m_selected >= kQualities) {
        HVRCommonUtils::flyHint("", "", H::text("79400011"));
        return;
    }
    m_panel = 1;
    changePanel();
}

void HVREquipAnalysisAllDlg::onOkBtnClick(Ref*, Control::EventType) {
    // m_waiting stops a second tap from sending the request again before the first reply. Both
    // replies reset it.
    if (m_selected < 0 || m_selected >= kQualities || m_waiting) return;
    m_waiting = true;
    HVRGameController::getInstance()->showWaitInterface();
    auto* command = new HVREQUManalysisAllByColorCommand(m_selected);
    command->setSuccessCallback(CallFuncO::create(this, &HVREquipAnalysisAllDlg::onBroken, nullptr));
    command->setFailCallback(CallFuncO::create(this, &HVREquipAnalysisAllDlg::onRefused, nullptr));
    // Sending also gives up the reference that new returned, so the callbacks are set beforehand
    // and the command is not used afterwards.
    command->sendAndRelease();
}

void HVREquipAnalysisAllDlg::onBroken(Ref*) {
    m_waiting = false;
    HVRGameController::getInstance()->removeWaitInterface();
    // Both the equipment and the material views are told, since breaking pieces down changes the
    // two of them. The notices go out before the dialog closes itself.
    notices()->postNotification(notice::kEquipInfoUpdate);
    notices()->postNotification(notice::kMaterialInfoUpdate);
    closeSelf();
}

// The command has shown the error; the pieces are as they were, so the confirmation stays.
void HVREquipAnalysisAllDlg::onRefused(Ref*) {
    m_waiting = false;
    HVRGameController::getInstance()->removeWaitInterface();
}

// Cancel closes the whole dialog and does not lead back to the choice of quality.
void HVREquipAnalysisAllDlg::onCanelBtnClick(Ref*, Control::EventType) { closeSelf(); }

void HVREquipAnalysisAllDlg::onEnter() {
    HVRBaseDialog::onEnter();
    setTouchEnabled(true);
    notices()->postNotification(notice::kCloseTouch, Integer::create(0));
}

void HVREquipAnalysisAllDlg::onExit() {
    setTouchEnabled(false);
    // The 1 that answers the 0 posted in onEnter goes out when this is still the current dialog.
    // If another one has become current by then, no notice is posted.
    if (HVRDialogController::getInstance()->getCurrentDialog() == this)
        notices()->postNotification(notice::kCloseTouch, Integer::create(1));
    HVRBaseDialog::onExit();
}

// The names are matched as text against those in the layout, so the spelling "onCanelBtnClick" has
// to stay the same in both.
SelectorResolver::ControlHandler HVREquipAnalysisAllDlg::onResolveCCBCCControlSelector(Ref* target,
                                                                                     const std::string& selectorName) {
    HVR_BIND_SELECTOR_TARGET_CHECK();
    HVR_BIND_CONTROL_SELECTOR("onConfirmBtnClick", onConfirmBtnClick);
    HVR_BIND_CONTROL_SELECTOR("onOkBtnClick", onOkBtnClick);
    HVR_BIND_CONTROL_SELECTOR("onCanelBtnClick", onCanelBtnClick);
    return {};
}

bool HVREquipAnalysisAllDlg::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    return m_ui.bind(memberName, node, "Classes/view/dialog/equip/HVREquipAnalysisAllDlg");
}
