/*
 * Shows one office in a modal pop-up and carries out what can be done about its holder. init picks
 * the visible controls from two facts, whether the office is held and whether management mode is
 * on; a vacant office in management mode also passes through showLock, whose one-second timer runs
 * until freshTime finds the lock over. A removal goes from btnClick3 through a yes/no question and
 * removeAppointedFun to the server, and removeSuccess then clears the shared record and announces
 * the office id. Handlers that lead to other screens copy what they need from the record before
 * closing this one.
 */
#include "view/dialog/kingdom/KingdomRemoveAppointView.h"

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRCommonUtilsVisual.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/GUI/HVRTouchUtils.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRKingdomNotifications.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRNotificationCenter.h"
#include "Ext/HVRTextHelpers.h"
#include "command/KingdomCommands.h"
#include "command/NetResult.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRGameController.h"
#include "controller/HVRNetController.h"
#include "controller/HVRMailController.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"
#include "platform/Log.h"
#include "view/dialog/HVRRoleInfoDlg.h"
#include "view/dialog/HVRYesNoDlg.h"
#include "view/dialog/alliance/HVRAllianceInviteDlg.h"

using namespace engine;
namespace H = HVRRecordHelpers;

namespace {
constexpr int kBuffSheet = 310;
constexpr int kPickerAppointMode = 1;
}  // namespace

KingdomRemoveAppointView* KingdomRemoveAppointView::create(HVROfficeInfo* record, bool management) {
    auto* view = new (std::nothrow) KingdomRemoveAppointView(record, management);
    if (!view) return nullptr;
    return autoreleasedOrNull(view, view->init());
}

// Also covers a view whose init failed after the sheet was loaded, because m_sheetLoaded alone
// decides.
KingdomRemoveAppointView::~KingdomRemoveAppointView() { releaseSheet(); }

// Releases the sheet only if this pop-up loaded it; one that found the frames already cached
// leaves them to their user. Clearing the flag makes a second call harmless.
void KingdomRemoveAppointView::releaseSheet() {
    if (m_sheetLoaded) HVRLoadSprite::doResourceByCommonIndex(kBuffSheet, false);
    m_sheetLoaded = false;
}

bool KingdomRemoveAppointView::init() {
    if (!HVRBaseDialog::init()) return false;
    // One frame stands for the whole sheet. The test and load come before the layout and the
    // sprites below, which look up their frames by name.
    if (!SpriteFrameCache::getInstance()->getSpriteFrameByName("King_buff.png")) {
        HVRLoadSprite::doResourceByCommonIndex(kBuffSheet, true);
        m_sheetLoaded = true;
    }
    setModelLayerOpacity(kModalOpacity);
    if (!CCBLoadFile(kLayout, this, this)) return false;
    setContentSize(Director::getInstance()->getWinSize());
    if (m_iconNode) m_iconNode->removeAllChildren();
    const HVROfficeInfo* record = m_record;
    // A null record counts as not held, so below it follows the same path as a vacant office.
    const bool held = record && !record->isVacant();
    if (m_nameTxt) m_nameTxt->setString(held ? record->holderText() : "");
    if (record && m_iconNode) {
        // Added before the office picture, so the marker is drawn beneath it.
        if (Sprite* marker = Sprite::createWithSpriteFrameName(HVROfficeInfo::markerPicture(record->id))) {
            marker->setPositionY(-10);
            m_iconNode->addChild(marker);
        }
        if (Sprite* picture = Sprite::createWithSpriteFrameName(record->getShownIcon())) {
            HVRCommonUtils::setSpriteMaxSize(picture, kIconSize, true);
            m_iconNode->addChild(picture);
        }
    }
    if (m_titleTxt) m_titleTxt->setString(record ? record->name : "");
    for (int k = 0; k < 3; ++k)
        if (m_tipNode[k]) m_tipNode[k]->setVisible(false);
    if (record) {
        const std::vector<std::string> lines = record->effectLines();
        // All rows were hidden above, so two effect lines show rows 1 and 2 and leave row 3
        // hidden; lines after the third are dropped.
        for (size_t k = 0; k < lines.size() && k < 3; ++k) {
            if (m_txt[k]) {
                m_txt[k]->setString(lines[k]);
                m_txt[k]->setColor(record->effectColor());
            }
            if (m_tipNode[k]) m_tipNode[k]->setVisible(true);
        }
    }
    if (m_goBtn) m_goBtn->setVisible(false);
    if (m_btnNode) m_btnNode->setVisible(held);
    if (m_management) {
        if (m_introTxt) {
            // Set before showLock runs, because a locked office replaces this text with the
            // countdown and its colour.
            m_introTxt->setString(H::text("110065"));
            m_introTxt->setVisible(!held);
        }
        // The order of the two tests matters: showLock has side effects, and for a held office it
        // is not called, so no countdown or timer starts.
        if (!held && !showLock()) {
            if (m_goBtn) {
                m_goBtn->setVisible(true);
                m_goBtn->setEnabled(true);
            }
            if (m_introTxt) m_introTxt->setColor(Color3B::WHITE);
        }
    } else {
        // Without management the removal button is hidden and the other two are moved to share the
        // row.
        if (m_btnNode1) m_btnNode1->setPosition(Vec2(-103.6f, -289));
        if (m_btnNode2) m_btnNode2->setPosition(Vec2(112, -289));
        if (m_btnNode3) m_btnNode3->setVisible(false);
    }
    const char* captions[3] = {"108721", "101205", "110068"};
    for (int k = 0; k < 3; ++k)
        if (m_btnTxt[k]) m_btnTxt[k]->setString(H::text(captions[k]));
    if (m_goBtn) HVRCommonUtils::setButtonTitle(m_goBtn.get(), H::text("110069"));
    return true;
}

// Called by init and then by freshTime on each tick. When it returns false it has changed nothing,
// so both callers set the unlocked look themselves.
bool KingdomRemoveAppointView::showLock() {
    if (!m_record) return false;
    const double left = m_record->appointLockLeft(HVRGlobalData::shared()->getWorldTime());
    if (left <= 0) return false;
    if (m_goBtn) {
        m_goBtn->setVisible(true);
        m_goBtn->setEnabled(false);
    }
    if (m_introTxt) {
        m_introTxt->setVisible(true);
        m_introTxt->setColor(Color3B(255, 0, 0));
        // The cast drops the fraction: 59.9 seconds left is passed on as 59, and the last part of
        // a second as 0 while the office is still locked.
        m_introTxt->setString(H::textFromOne("138156", {CC_SECTOA(static_cast<int>(left))}));
    }
    // The flag keeps the repeated calls from scheduling the timer again on each tick. The time
    // left is worked out afresh from the world time, so late ticks add no drift.
    if (!m_timerRunning) {
        m_timerRunning = true;
        schedule([this](float dt) { freshTime(dt); }, 1.0f, kTimerKey);
    }
    return true;
}

// With 2.5 seconds left at opening, the pop-up starts at 2, the ticks show 1 and 0, and the third
// finds nothing left, stops the timer and enables the button. The button is already visible by
// then, since showLock showed it.
void KingdomRemoveAppointView::freshTime(float) {
    if (showLock()) return;
    if (m_timerRunning) unschedule(kTimerKey);
    m_timerRunning = false;
    if (m_goBtn) m_goBtn->setEnabled(true);
    if (m_introTxt) {
        m_introTxt->setString(H::text("110065"));
        m_introTxt->setColor(Color3B::WHITE);
    }
}

void KingdomRemoveAppointView::onEnter() {
    HVRBaseDialog::onEnter();
    setTouchEnabled(true);
}

void KingdomRemoveAppointView::onExit() {
    setTouchEnabled(false);
    // The scheduled function captures this view, so it is stopped as the view leaves the stage.
    if (m_timerRunning) unschedule(kTimerKey);
    m_timerRunning = false;
    HVRBaseDialog::onExit();
}

void KingdomRemoveAppointView::cleanup() {
    // The callback set in removeAppointedFun targets this view, so a reply arriving later must not
    // reach removeSuccess.
    HVRNetController::shared()->cancelForTarget(this);
    HVRBaseDialog::cleanup();
}

// Claims each touch wherever it starts; otherwise onTouchEnded would not hear of those outside the
// body, which close the pop-up.
bool KingdomRemoveAppointView::onTouchBegan(Touch*, Event*) { return true; }

void KingdomRemoveAppointView::onTouchEnded(Touch* touch, Event*) {
    // Without a bound m_clickArea any finished touch closes the pop-up.
    if (!m_clickArea || !isTouchInside(m_clickArea.get(), touch)) closeSelf();
}

void KingdomRemoveAppointView::btnClick1(Ref*, Control::EventType) {
    // Copied before removeDialog, which may destroy this view and its members with it. A vacant
    // office or null record gives an empty uid, and the click then only closes.
    const std::string uid = m_record ? m_record->uid : "";
    HVRDialogController::getInstance()->removeDialog(this);
    if (!uid.empty()) HVRRoleInfoDlg::createInfoByUid(uid);
}

void KingdomRemoveAppointView::btnClick2(Ref*, Control::EventType) {
    const std::string uid = m_record ? m_record->uid : "";
    const std::string name = m_record ? m_record->playerName : "";
    HVRDialogController::getInstance()->removeDialog(this);
    if (!uid.empty()) HVRMailController::getInstance()->openMailDialogViewFirst(name, uid, "", 0);
}

void KingdomRemoveAppointView::onGoWorldClick(Ref*, Control::EventType) {
    // 0 stands for no record, in which case the pop-up closes and no picker opens. The id is a
    // local copy because the view is removed first.
    const int office = m_record ? m_record->id : 0;
    HVRDialogController* dialogs = HVRDialogController::getInstance();
    dialogs->removeDialog(this);
    if (office == 0) return;
    if (HVRAllianceInviteDlg* picker = HVRAllianceInviteDlg::create(office, kPickerAppointMode, "", ""))
        dialogs->addDialogInView(picker, true);
}

void KingdomRemoveAppointView::btnClick3(Ref*, Control::EventType) {
    // Both the question and the request need a holder, so a vacant office asks nothing.
    if (!m_record || m_record->isVacant()) return;
    HVRYesNoDlg::show(H::textFromOne("110084", {m_record->playerName, m_record->name}), [this] { removeAppointedFun(); });
}

void KingdomRemoveAppointView::removeAppointedFun() {
    // Tested again because the holder may have gone while the question was open.
    if (!m_record || m_record->isVacant()) return;
    auto* command = new KingdomExecCommand();
    command->putParam("type", Integer::create(1));
    command->putParam("uid", String::create(m_record->uid));
    // The office id travels as text while the type is an Integer: removing the holder of office 5
    // sends type 1 with posId "5".
    command->putParam("posId", String::create(std::to_string(m_record->id)));
    command->setSuccessCallback(CallFuncO::create(this, &KingdomRemoveAppointView::removeSuccess, nullptr));
    // Gives up the command made with new above, so it must not be used after this call.
    command->sendAndRelease();
    HVRGameController::getInstance()->showWaitInterface();
}

void KingdomRemoveAppointView::removeSuccess(Ref*) {
    if (!m_record) return;
    // Cleared before the notice goes out, because KingdomOfficalsCell redraws from this same
    // record; posted first, the notice would redraw the old holder. Closing comes last, as the
    // view may not survive it.
    m_record->clearHolder();
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kRemoveAppointOfficer,
                                                                        Integer::create(m_record->id));
    closeSelf();
}

// Member names count from 1 and the arrays from 0, so "m_txt2" gives m_txt[1]. A name not listed
// gives null, as does a label the layout did not bind.
HVRLabel* KingdomRemoveAppointView::getLabel(const std::string& member) const {
    if (member == "m_titleTxt") return m_titleTxt.get();
    if (member == "m_nameTxt") return m_nameTxt.get();
    if (member == "m_introTxt") return m_introTxt.get();
    for (int k = 0; k < 3; ++k) {
        if (member == "m_txt" + std::to_string(k + 1)) return m_txt[k].get();
        if (member == "m_btnTxt" + std::to_string(k + 1)) return m_btnTxt[k].get();
    }
    return nullptr;
}

// Takes the layout's names in the same way: "m_tipNode3" gives m_tipNode[2], an unlisted name
// null.
Node* KingdomRemoveAppointView::getNode(const std::string& member) const {
    if (member == "m_clickArea") return m_clickArea.get();
    if (member == "m_iconNode") return m_iconNode.get();
    if (member == "m_btnNode") return m_btnNode.get();
    if (member == "m_btnNode1") return m_btnNode1.get();
    if (member == "m_btnNode2") return m_btnNode2.get();
    if (member == "m_btnNode3") return m_btnNode3.get();
    for (int k = 0; k < 3; ++k)
        if (member == "m_tipNode" + std::to_string(k + 1)) return m_tipNode[k].get();
    return nullptr;
}

// The strings must match the selector names in the layout exactly; an unlisted one gets an empty
// handler.
SelectorResolver::ControlHandler KingdomRemoveAppointView::onResolveCCBCCControlSelector(Ref* target,
                                                                                       const std::string& selectorName) {
    HVR_BIND_SELECTOR_TARGET_CHECK();
    HVR_BIND_CONTROL_SELECTOR("btnClick1", btnClick1);
    HVR_BIND_CONTROL_SELECTOR("btnClick2", btnClick2);
    HVR_BIND_CONTROL_SELECTOR("btnClick3", btnClick3);
    HVR_BIND_CONTROL_SELECTOR("onGoWorldClick", onGoWorldClick);
    return {};
}

// Fills the arrays from the layout's numbered names, one lower in index: "m_txt3Value" goes to
// m_txtValue[2]. init reads these members right after CCBLoadFile, and a name the layout lacks
// leaves its member null, hence the tests there.
bool KingdomRemoveAppointView::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_clickArea", Node*, m_clickArea);
    HVR_BIND_MEMBER("m_iconNode", Node*, m_iconNode);
    HVR_BIND_MEMBER("m_titleTxt", HVRLabel*, m_titleTxt);
    HVR_BIND_MEMBER("m_nameTxt", HVRLabel*, m_nameTxt);
    HVR_BIND_MEMBER("m_txt1", HVRLabel*, m_txt[0]);
    HVR_BIND_MEMBER("m_txt2", HVRLabel*, m_txt[1]);
    HVR_BIND_MEMBER("m_txt3", HVRLabel*, m_txt[2]);
    HVR_BIND_MEMBER("m_txt1Value", HVRLabel*, m_txtValue[0]);
    HVR_BIND_MEMBER("m_txt2Value", HVRLabel*, m_txtValue[1]);
    HVR_BIND_MEMBER("m_txt3Value", HVRLabel*, m_txtValue[2]);
    HVR_BIND_MEMBER("m_tipNode1", Node*, m_tipNode[0]);
    HVR_BIND_MEMBER("m_tipNode2", Node*, m_tipNode[1]);
    HVR_BIND_MEMBER("m_tipNode3", Node*, m_tipNode[2]);
    HVR_BIND_MEMBER("m_introTxt", HVRLabel*, m_introTxt);
    HVR_BIND_MEMBER("m_goBtn", ControlButton*, m_goBtn);
    HVR_BIND_MEMBER("m_btnNode", Node*, m_btnNode);
    HVR_BIND_MEMBER("m_btnNode1", Node*, m_btnNode1);
    HVR_BIND_MEMBER("m_btnNode2", Node*, m_btnNode2);
    HVR_BIND_MEMBER("m_btnNode3", Node*, m_btnNode3);
    HVR_BIND_MEMBER("m_btnTxt1", HVRLabel*, m_btnTxt[0]);
    HVR_BIND_MEMBER("m_btnTxt2", HVRLabel*, m_btnTxt[1]);
    HVR_BIND_MEMBER("m_btnTxt3", HVRLabel*, m_btnTxt[2]);
    logMessage("Classes/view/dialog/kingdom/KingdomRemoveAppointView: no member %s", memberName.c_str());
    return false;
}
