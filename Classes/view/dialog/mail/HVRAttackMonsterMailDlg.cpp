/*
 * Shows a monster fight report as a scrolling page with a reward chest, save, delete and a replay
 * button. initWith loads the layout, moves three of its blocks into the scroll content and then
 * either calls refreshView or asks the server for the mail's detail. While on the screen, the
 * dialog listens for two mail notices, and both lead to refreshView, which places the blocks and
 * fills the texts again. A tap on the chest runs collect, and a refused reward comes back through
 * onRewardFailed. State is read from m_mail, which refreshHeldMail may bring up to date.
 */
#include "view/dialog/mail/HVRAttackMonsterMailDlg.h"

#include <cmath>
#include <new>

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRCommonUtilsVisual.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/GUI/HVRTouchUtils.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRGameDataNotifications.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRMailNotifications.h"
#include "Ext/HVRNotificationCenter.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRMailController.h"
#include "controller/HVRParticleController.h"
#include "controller/HVRSceneController.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"
#include "scene/battle/HVRBattleManager.h"
#include "view/dialog/mail/HVRReportActions.h"

using namespace engine;
using HVRRecordHelpers::text;

namespace {

// How long the particles of a collected chest stay before removeParticle clears them.
constexpr float kParticleSeconds = 0.4f;

HVRNotificationCenter* notices() { return HVRNotificationCenter::sharedNotificationCenter(); }

}  // namespace

HVRAttackMonsterMailDlg* HVRAttackMonsterMailDlg::create(HVRMailInfo* mail) {
    if (!mail) return nullptr;
    auto* dialog = new (std::nothrow) HVRAttackMonsterMailDlg();
    if (!dialog) return nullptr;
    return autoreleasedOrNull(dialog, dialog->initWith(mail));
}

HVRAttackMonsterMailDlg::HVRAttackMonsterMailDlg() = default;

// The sheet is taken only after the layout has loaded, so a dialog that failed earlier has none to
// give back.
HVRAttackMonsterMailDlg::~HVRAttackMonsterMailDlg() {
    if (m_sheet) HVRLoadSprite::doResourceByCommonIndex(kSheet, false);
}

bool HVRAttackMonsterMailDlg::initWith(HVRMailInfo* mail) {
    if (!HVRBaseDialog::init()) return false;
    m_mail = mail;
    m_height = 0;
    Node* root = CCBLoadFile(kLayout, this, this);
    // These four nodes are used without a test later on; other layout members may be missing and
    // are tested before use.
    if (!root || !m_listContainer || !m_upNode || !m_firstNode || !m_playerNode) return false;
    setContentSize(root->getContentSize());
    setTitleName(text("105513"));
    if (m_timeText) m_timeText->setString(HVRCommonUtils::timeStampToDate(mail->createTime));
    HVRLoadSprite::doResourceByCommonIndex(kSheet, true);
    m_sheet = true;

    m_content = Node::create();
    // The height that changeBGHeight adds, cut to a whole number: a background going from 852 to
    // 1000.6 gives 148. Without m_buildBG it stays 0, and the sizes below keep their layout
    // values.
    float gained = 0;
    if (m_buildBG) {
        const float before = m_buildBG->getContentSize().height;
        changeBGHeight(m_buildBG.get());
        gained = std::floor(m_buildBG->getContentSize().height - before);
    }
    if (m_bg) m_bg->setPreferredSize(Size(m_bg->getPreferredSize().width, m_bg->getPreferredSize().height + gained));
    const Size list = m_listContainer->getContentSize();
    m_listContainer->setContentSize(Size(list.width, list.height + gained));

    // Created after the list container has grown, because it takes over that size.
    m_scrollView = ScrollView::create(m_listContainer->getContentSize());
    m_scrollView->setDirection(ScrollView::Direction::VERTICAL);
    m_listContainer->addChild(m_scrollView.get());
    // y grows upward, so subtracting moves the lower block down by the height gained.
    if (m_downNode) m_downNode->setPositionY(m_downNode->getPositionY() - gained);
    m_scrollView->getContainer()->addChild(m_content.get());
    for (Node* block : {m_upNode.get(), m_firstNode.get(), m_playerNode.get()}) {
        // held keeps the block alive while it has no parent. Passing false leaves its actions and
        // timers in place, so the block goes on working under m_content.
        HVRSafeObject<Node> held(block);
        block->removeFromParentAndCleanup(false);
        m_content->addChild(block);
    }
    m_upNode->setPositionX(0);
    if (m_firstKillHint) {
        m_firstKillHint->setString(text("103759"));
        m_firstKillHint->setVisible(false);
    }

    // With the detail at hand the page is filled now. Otherwise the blocks get their places and
    // texts only when a notice calls refreshView.
    if (mail->isDetailLoaded)
        refreshView();
    else
        getData();
    // The replay button is the game master's, whether or not the record names its report.
    if (m_battleBtn) m_battleBtn->setVisible(HVRGlobalData::shared()->playerInfo.gmFlag == 1);
    return true;
}

// Only sends the request. Nothing is returned here; refreshView listens for kMailContentRead.
void HVRAttackMonsterMailDlg::getData() {
    HVRMailController::getInstance()->readMailFromServer(m_mail->uid, std::to_string(m_mail->type));
}

void HVRAttackMonsterMailDlg::onEnter() {
    HVRBaseDialog::onEnter();
    setTouchEnabled(true);
    // The notification center is given this dialog's pointer, so each observer added here must be
    // removed in onExit.
    notices()->addObserver(this, &HVRAttackMonsterMailDlg::refreshView, notice::kMailContentRead);
    notices()->addObserver(this, &HVRAttackMonsterMailDlg::refreshView, notice::kMailGetRewardRefresh);
    // Replaces the general title that initWith set with the mail's sender label.
    setTitleName(m_mail->senderLabel);
}

void HVRAttackMonsterMailDlg::onExit() {
    setTouchEnabled(false);
    notices()->removeObserver(this, notice::kMailContentRead);
    notices()->removeObserver(this, notice::kMailGetRewardRefresh);
    HVRBaseDialog::onExit();
}

// Mind the names: m_unSaveBtn shows while the mail is not saved and m_addSaveBtn once it is. Any
// save value other than 0 counts as saved.
void HVRAttackMonsterMailDlg::showSaveState() {
    const bool saved = m_mail->save != 0;
    if (m_unSaveBtn) m_unSaveBtn->setVisible(!saved);
    if (m_addSaveBtn) m_addSaveBtn->setVisible(saved);
}

// Runs with no sender from initWith, or as the observer of the two notices. A String sender is
// read as a mail uid, and one for another mail is ignored; any other sender refreshes the page
// without updating the record. It may run many times, so positions are set outright and not added
// to.
void HVRAttackMonsterMailDlg::refreshView(Ref* sender) {
    if (auto* uid = dynamic_cast<String*>(sender)) {
        if (uid->getCString() != m_mail->uid) return;
        // The box's record may be newer than ours.
        HVRMailController::getInstance()->refreshHeldMail(m_mail);
    }
    // These places are measured down from the top edge, because m_content itself is set to the
    // full content height below.
    m_upNode->setPositionY(-300);
    m_firstNode->setPosition(Vec2(0, -308));
    m_playerNode->setPosition(Vec2(0, -308));
    m_height = kContentHeight;
    const float height = static_cast<float>(m_height);
    m_content->setPositionY(height);
    const Size list = m_listContainer->getContentSize();
    m_scrollView->setContainerSize(Size(list.width, height));
    // Scrolls to the top, also on a later refresh: a list of 700 and a content of 1000 give the
    // offset -300.
    m_scrollView->setContentOffset(Vec2(0, list.height - height), false);
    showSaveState();

    if (m_title1) m_title1->setString(text("103702"));
    if (m_totalText) m_totalText->setString(text("108600", {"1"}));
    if (m_loseText) m_loseText->setString(text("105544"));
    if (m_woundedText) m_woundedText->setString(text("105545"));
    if (m_surplusText) m_surplusText->setString(text("105546"));
    if (m_picNode1) {
        // Emptied first, or each refresh would put one more picture on top. The picture is that of
        // the player in the global data and is not read from the mail.
        m_picNode1->removeAllChildren();
        if (Sprite* head = HVRLoadSprite::createSprite(
                    HVRCommonUtils::getUserHeadPic(HVRGlobalData::shared()->playerInfo.pic))) {
            HVRCommonUtils::setSpriteMaxSize(head, 90);
            m_picNode1->addChild(head);
        }
    }
    // Starts the loop timeline again on each refresh.
    if (AnimationManager* manager = getAnimationManager()) manager->runAnimationsForSequenceNamed(kLoopTimeline);
}

// Claims a touch only on the chest or the coordinate; other touches are refused and do not reach
// onTouchEnded. Whether the chest is visible is tested there.
bool HVRAttackMonsterMailDlg::onTouchBegan(Touch* touch, Event*) {
    return isTouchInside(m_chest1.get(), touch) || isTouchInside(m_selfCoord.get(), touch);
}

void HVRAttackMonsterMailDlg::onTouchEnded(Touch* touch, Event*) {
    // A hidden chest is passed over, so a tap in its place can still count for the coordinate.
    if (m_chest1 && m_chest1->isVisible() && isTouchInside(m_chest1.get(), touch)) {
        collect();
    } else if (isTouchInside(m_selfCoord.get(), touch)) {
        HVRSceneController::getInstance()->gotoScene(HVRSceneController::kWorldSceneId, false, true, -1);
    }
}

// Needs m_chest1, which onTouchEnded has tested before calling. m_collecting stops a second
// request for the same reward, and onRewardFailed clears it to allow another try.
void HVRAttackMonsterMailDlg::collect() {
    if (m_collecting || HVRDialogController::getInstance()->isBusy()) return;
    m_collecting = true;
    // The answer may come after the dialog has closed, so the callback is bound through m_alive.
    HVRReportActions::collectReward(m_mail.get(), m_alive.callback(&HVRAttackMonsterMailDlg::onRewardFailed));
    if (ParticleBatchNode* batch = HVRParticleController::createParticleBatch(nullptr)) {
        for (const char* name : {"Capacity_1", "Capacity_2", "Capacity_3"})
            if (Node* particle = HVRParticleController::createParticle(name, Vec2::ZERO)) batch->addChild(particle);
        if (m_particleNode) m_particleNode->addChild(batch);
    }
    // The action runs on the dialog itself, so the captured this is valid whenever it fires.
    runAction(Sequence::create({DelayTime::create(kParticleSeconds), CallFunc::create([this] { removeParticle(); })}));
    m_chest1->setVisible(false);
}

void HVRAttackMonsterMailDlg::onRewardFailed(Ref*) {
    // Must come before the test below, which needs the status from the current record.
    m_collecting = false;
    // "E105016" marked the reward as collected: the chest stays hidden.
    HVRMailController::getInstance()->refreshHeldMail(m_mail);
    // Any status other than 1 brings the chest back, ready for another tap.
    if (m_chest1 && m_mail->rewardStatus != 1) m_chest1->setVisible(true);
}

void HVRAttackMonsterMailDlg::removeParticle(Ref*) {
    // Clears every child, so nothing lasting may be placed under m_particleNode.
    if (m_particleNode) m_particleNode->removeAllChildren();
}

void HVRAttackMonsterMailDlg::onBattleClick(Ref*, Control::EventType) {
    // The button's visibility does not depend on the report, so a tap on a record without one ends
    // here.
    if (m_mail->reportUid.empty()) return;
    HVRBattleManager::shared()->mailFightReport(m_mail->reportUid);
}

void HVRAttackMonsterMailDlg::onDeleteClick(Ref*, Control::EventType) {
    // self keeps the dialog alive until the question is answered. The isRunning test drops an
    // answer that comes after the dialog has left the screen.
    HVRSafeObject<HVRAttackMonsterMailDlg> self(this);
    HVRReportActions::askDelete(m_mail.get(), [self]() {
        if (self->isRunning()) self->onOkDeleteMail();
    });
}

// Hands over this dialog along with the mail, unlike the reward breakdown, which closes all
// dialogs.
void HVRAttackMonsterMailDlg::onOkDeleteMail() { HVRReportActions::deleteMail(m_mail.get(), this); }

void HVRAttackMonsterMailDlg::onAddSaveClick(Ref*, Control::EventType) {
    HVRReportActions::toggleSave(m_mail.get(), m_alive.callback(&HVRAttackMonsterMailDlg::onSaveChanged));
}

// Does not look at the result: the mail's own flag decides which button shows.
void HVRAttackMonsterMailDlg::onSaveChanged(Ref*) { showSaveState(); }

// Finds a label by its member name. Null means either a name outside this list, such as
// "m_totalNumText", or a label the layout did not supply.
HVRLabel* HVRAttackMonsterMailDlg::getText(const std::string& member) const {
    const std::pair<const char*, HVRLabel*> labels[] = {
            {"m_title1", m_title1.get()},           {"m_totalText", m_totalText.get()},
            {"m_loseText", m_loseText.get()},       {"m_woundedText", m_woundedText.get()},
            {"m_surplusText", m_surplusText.get()}, {"m_firstKillHint", m_firstKillHint.get()},
            {"m_timeText", m_timeText.get()}};
    for (const auto& [name, label] : labels)
        if (member == name) return label;
    return nullptr;
}

SelectorResolver::ControlHandler HVRAttackMonsterMailDlg::onResolveCCBCCControlSelector(Ref* target,
                                                                                       const std::string& selectorName) {
    HVR_BIND_SELECTOR_TARGET_CHECK();
    // Both save buttons can share "onAddSaveClick", since that handler toggles the flag.
    HVR_BIND_CONTROL_SELECTOR("onDeleteClick", onDeleteClick);
    HVR_BIND_CONTROL_SELECTOR("onAddSaveClick", onAddSaveClick);
    HVR_BIND_CONTROL_SELECTOR("onBattleClick", onBattleClick);
    return {};
}

bool HVRAttackMonsterMailDlg::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    // The names must match the layout's. A required node under another name stays empty and makes
    // initWith fail.
    HVR_BIND_MEMBER("m_listContainer", Node*, m_listContainer);
    HVR_BIND_MEMBER("m_downNode", Node*, m_downNode);
    HVR_BIND_MEMBER("m_upNode", Node*, m_upNode);
    HVR_BIND_MEMBER("m_firstNode", Node*, m_firstNode);
    HVR_BIND_MEMBER("m_secondNode", Node*, m_secondNode);
    HVR_BIND_MEMBER("m_playerNode", Node*, m_playerNode);
    HVR_BIND_MEMBER("m_battlePicNode", Node*, m_battlePicNode);
    HVR_BIND_MEMBER("m_firstRewardContainer", Node*, m_firstRewardContainer);
    HVR_BIND_MEMBER("m_secondRewardContainer", Node*, m_secondRewardContainer);
    HVR_BIND_MEMBER("m_picNode1", Node*, m_picNode1);
    HVR_BIND_MEMBER("m_particleNode", Node*, m_particleNode);
    HVR_BIND_MEMBER("m_selfCoord", Node*, m_selfCoord);
    HVR_BIND_MEMBER("m_buildBG", Scale9Sprite*, m_buildBG);
    HVR_BIND_MEMBER("m_bg", Scale9Sprite*, m_bg);
    HVR_BIND_MEMBER("m_firstDec", Scale9Sprite*, m_firstDec);
    HVR_BIND_MEMBER("m_secondDec", Scale9Sprite*, m_secondDec);
    HVR_BIND_MEMBER("m_firstBG", Scale9Sprite*, m_firstBG);
    HVR_BIND_MEMBER("m_secondBG", Scale9Sprite*, m_secondBG);
    // A plain sprite sends no control event, which is why its taps are handled in onTouchBegan and
    // onTouchEnded.
    HVR_BIND_MEMBER("m_chest1", Sprite*, m_chest1);
    HVR_BIND_MEMBER("m_timeText", HVRLabel*, m_timeText);
    HVR_BIND_MEMBER("m_upTitle", HVRLabel*, m_upTitle);
    HVR_BIND_MEMBER("m_attackText", HVRLabel*, m_attackText);
    HVR_BIND_MEMBER("m_mailTitle", HVRLabel*, m_mailTitle);
    HVR_BIND_MEMBER("m_totalText", HVRLabel*, m_totalText);
    HVR_BIND_MEMBER("m_loseText", HVRLabel*, m_loseText);
    HVR_BIND_MEMBER("m_woundedText", HVRLabel*, m_woundedText);
    HVR_BIND_MEMBER("m_surplusText", HVRLabel*, m_surplusText);
    HVR_BIND_MEMBER("m_expText", HVRLabel*, m_expText);
    HVR_BIND_MEMBER("m_expNumText", HVRLabel*, m_expNumText);
    HVR_BIND_MEMBER("m_totalNumText", HVRLabel*, m_totalNumText);
    HVR_BIND_MEMBER("m_loseNumText", HVRLabel*, m_loseNumText);
    HVR_BIND_MEMBER("m_woundedNumText", HVRLabel*, m_woundedNumText);
    HVR_BIND_MEMBER("m_surplusNumText", HVRLabel*, m_surplusNumText);
    HVR_BIND_MEMBER("m_selfName", HVRLabel*, m_selfName);
    HVR_BIND_MEMBER("m_posText", HVRLabel*, m_posText);
    HVR_BIND_MEMBER("m_powerDown", HVRLabel*, m_powerDown);
    HVR_BIND_MEMBER("m_title1", HVRLabel*, m_title1);
    HVR_BIND_MEMBER("m_title2", HVRLabel*, m_title2);
    HVR_BIND_MEMBER("m_firstKillHint", HVRLabel*, m_firstKillHint);
    HVR_BIND_MEMBER("m_deleteBtn", ControlButton*, m_deleteBtn);
    HVR_BIND_MEMBER("m_battleBtn", ControlButton*, m_battleBtn);
    HVR_BIND_MEMBER("m_unSaveBtn", ControlButton*, m_unSaveBtn);
    HVR_BIND_MEMBER("m_addSaveBtn", ControlButton*, m_addSaveBtn);
    // Reports that the name was not taken by this dialog.
    return false;
}
