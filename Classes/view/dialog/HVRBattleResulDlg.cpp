/*
 * Fills the result panel of a finished replay from the shared battle object manager and reacts to
 * its two buttons. Creation runs init, which loads the layout with this dialog as its owner; the
 * binding methods at the end then connect the named nodes and button handlers. The names and the
 * result are read once, right after that load, so the battle data must be in place before create
 * is called.
 */
#include "view/dialog/HVRBattleResulDlg.h"

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRBattleNotifications.h"
#include "Ext/HVRNotificationCenter.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRSceneController.h"
#include "scene/battle/HVRBattleManager.h"
#include "scene/battle/HVRBattleObjectManager.h"

using namespace engine;

HVRBattleResulDlg* HVRBattleResulDlg::create() {
    auto* dialog = new (std::nothrow) HVRBattleResulDlg();
    if (!dialog) return nullptr;
    return autoreleasedOrNull(dialog, dialog->init());
}

const char* HVRBattleResulDlg::resultWord(int winside) { return winside == 0 ? "Victory" : winside == 2 ? "Draw" : "Fail"; }

// Fails when the base or the layout fails, and create passes that result on to autoreleasedOrNull.
// Single nodes missing from the layout are tolerated, as each use below is guarded.
bool HVRBattleResulDlg::init() {
    if (!HVRBaseDialog::init()) return false;
    Node* layout = CCBLoadFile(kLayout, this, this);
    if (!layout) return false;
    setContentSize(layout->getContentSize());
    // Only the height follows the window; the width set in the layout is kept.
    if (m_viewBg)
        m_viewBg->setContentSize(Size(m_viewBg->getContentSize().width, Director::getInstance()->getWinSize().height));

    // Player names are other players' texts: shown as they are, never as a format or a key.
    HVRBattleObjectManager* battle = HVRBattleObjectManager::shared();
    // A side without a player object gets an empty name instead of a null access.
    if (m_attTxt) m_attTxt->setString(battle->getAttacker() ? battle->getAttacker()->getPlayername() : std::string());
    if (m_defTxt) m_defTxt->setString(battle->getDefender() ? battle->getDefender()->getPlayername() : std::string());
    if (m_resultTxt) m_resultTxt->setString(std::string(resultWord(battle->getWinside())));
    return true;
}

void HVRBattleResulDlg::onReplayClick(Ref*, Control::EventType) {
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kBattleReplayBattle);
    HVRDialogController::getInstance()->removeDialog(this, true);
}

// Unlike the replay button, this does not remove the dialog itself: it restores the GUI first and
// then asks for the scene change.
void HVRBattleResulDlg::onBackClick(Ref*, Control::EventType) {
    HVRSceneController* scenes = HVRSceneController::getInstance();
    scenes->addGUI();
    scenes->gotoScene(HVRBattleManager::shared()->getReturnSceneId(), false, true, -1);
}

SelectorResolver::MenuItemHandler HVRBattleResulDlg::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) { return {}; }

SelectorResolver::ControlHandler HVRBattleResulDlg::onResolveCCBCCControlSelector(Ref* target, const std::string& selectorName) {
    HVR_BIND_SELECTOR_TARGET_CHECK();
    HVR_BIND_CONTROL_SELECTOR("onReplayClick", onReplayClick);
    HVR_BIND_CONTROL_SELECTOR("onBackClick", onBackClick);
    return {};
}

bool HVRBattleResulDlg::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_viewBg", Scale9Sprite*, m_viewBg);
    HVR_BIND_MEMBER("m_replayBtn", ControlButton*, m_replayBtn);
    HVR_BIND_MEMBER("m_backBtn", ControlButton*, m_backBtn);
    HVR_BIND_MEMBER("m_resultTxt", HVRLabel*, m_resultTxt);
    HVR_BIND_MEMBER("m_attTxt", HVRLabel*, m_attTxt);
    HVR_BIND_MEMBER("m_wordTxt", HVRLabel*, m_wordTxt);
    HVR_BIND_MEMBER("m_defTxt", HVRLabel*, m_defTxt);
    return false;
}
