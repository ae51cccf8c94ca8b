/*
 * Holds the alliance's help requests in a list and shows one table row for each. For a player in
 * an alliance, creation asks the server for the list and shows a spinner until updateData() gets
 * the reply; later notices add, change or remove single requests. A tap on a row goes through
 * helpOne(), whose reply lowers the player's count and posts a notice that comes back here to
 * removeOneHelp(). Requests with getStats() equal to 1 are the helpable ones and stay at the end
 * of the list. Rows are bound to addresses inside the list, so a change to it must be followed by
 * a table reload.
 */
#include "view/dialog/alliance/HVRAllianceHelpDlg.h"

#include <algorithm>

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRAllianceStateNotifications.h"
#include "Ext/HVRDevice.h"
#include "Ext/HVRGameDataNotifications.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRNotificationCenter.h"
#include "Ext/HVRSingleton.h"
#include "command/AllianceCooperationCommands.h"
#include "command/NetResult.h"
#include "controller/HVRAllianceManager.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRNetController.h"
#include "model/HVRDictReader.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"
#include "view/HVRGameUI.h"
#include "view/dialog/alliance/AllianceHelpViewCell.h"
#include "view/dialog/alliance/HVRJoinAllianceDlg.h"

using namespace engine;
using R = HVRDictReader;
using HVRRecordHelpers::text;

namespace {

HVRPlayerInfo& helpPlayer() { return HVRGlobalData::shared()->playerInfo; }

void postHelpNotice(const char* name, Ref* object = nullptr) {
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(name, object);
}

}  // namespace

HVRAllianceHelpDlg* HVRAllianceHelpDlg::create() {
    auto* dialog = new (std::nothrow) HVRAllianceHelpDlg();
    if (!dialog) return nullptr;
    return autoreleasedOrNull(dialog, dialog->init());
}

HVRAllianceHelpDlg::~HVRAllianceHelpDlg() {
    // The table was given this dialog as source and delegate, so both are cleared in case
    // something else still holds the table.
    if (m_table) {
        m_table->setDataSource(nullptr);
        m_table->setDelegate(nullptr);
    }
    // Posted from the destructor and not from onExit(), so going off the scene does not send it by
    // itself.
    postHelpNotice(notice::kPopupRemove, String::create("3"));
}

bool HVRAllianceHelpDlg::init() {
    if (!HVRBaseDialog::init()) return false;
    // A layout that fails to load does not stop init(), so the members it would have filled are
    // tested before use from here on.
    if (Node* root = CCBLoadFile(kLayout, this, this)) setContentSize(root->getContentSize());
    // The cast to int drops the fraction, 150.7 becoming 150, so sizes and positions shift by
    // whole points.
    const float extend = static_cast<float>(static_cast<int>(getExtendHeight()));
    if (m_background)
        m_background->setPreferredSize(
                Size(m_background->getPreferredSize().width, m_background->getPreferredSize().height + extend));
    if (m_infoList)
        m_infoList->setContentSize(Size(m_infoList->getContentSize().width, m_infoList->getContentSize().height + extend));
    if (m_buttonNode) m_buttonNode->setPositionY(m_buttonNode->getPositionY() - extend);

    if (m_infoList) {
        // Read after the list has grown, so the table fills the final height.
        const Size box = m_infoList->getContentSize();
        m_table = TableView::create(this, box);
        if (m_table) {
            m_table->setDirection(ScrollView::Direction::VERTICAL);
            m_table->setAnchorPoint(Vec2(0, 0));
            m_table->setDelegate(this);
            m_table->setVerticalFillOrder(TableView::VerticalFillOrder::TOP_DOWN);
            m_infoList->addChild(m_table.get());
        }
    }
    if (m_helpAll) setButtonTitle(m_helpAll.get(), text("115079").c_str());
    if (m_tipTxt) {
        m_tipTxt->setString(text("115091"));
        // Hidden for now: until the reply arrives, an empty list doesn't mean that there are no
        // requests.
        m_tipTxt->setVisible(false);
    }
    if (helpPlayer().isInAlliance()) {
        if (m_noAllianeNode) m_noAllianeNode->setVisible(false);
        if (m_buttonNode) m_buttonNode->setVisible(true);
        auto* command = new AllianceShowHelpCommand();
        // Bound through m_alive instead of a bare pointer, because the reply can arrive after the
        // dialog is gone.
        command->setCallback(m_alive.callback(&HVRAllianceHelpDlg::updateData));
        command->sendAndRelease();
        m_spinner = HVRLoadSprite::createSprite("loading_1.png");
        if (m_spinner && m_infoList) {
            m_spinner->setAnchorPoint(Vec2(0.5f, 0.5f));
            const Size box = m_infoList->getContentSize();
            m_spinner->setPosition(Vec2(box.width / 2, box.height / 2));
            m_spinner->runAction(RepeatForever::create(RotateTo::create(0.5f, 720)));
            m_infoList->addChild(m_spinner.get(), kSpinnerZ);
        }
    } else {
        if (m_buttonNode) m_buttonNode->setVisible(false);
        if (m_noAllianeNode) m_noAllianeNode->setVisible(true);
        if (m_noAllianceTip) m_noAllianceTip->setString(text("115096"));
        if (m_btnJoin) setButtonTitle(m_btnJoin.get(), text("115068").c_str());
    }
    // Stays disabled until refresh() finds a helpable request.
    if (m_helpAll) m_helpAll->setEnabled(false);
    return true;
}

void HVRAllianceHelpDlg::onEnter() {
    HVRBaseDialog::onEnter();
    setTitleName(text("115077"));
    // Shown here and hidden again in onExit(); the game screen may not exist, hence the test.
    if (HVRGameUI* screen = HVRSingleton<HVRGameUI>::existing()) screen->showCloseBtn(true);
    HVRNotificationCenter* centre = HVRNotificationCenter::sharedNotificationCenter();
    // The names don't match the handlers one to one: kUpdateAllianceHelpData carries a help id and
    // removes a row, while kAllianceHelpOneNum carries a dictionary and goes to updateHelpData().
    centre->addObserver(this, &HVRAllianceHelpDlg::removeOneHelp, notice::kUpdateAllianceHelpData);
    centre->addObserver(this, &HVRAllianceHelpDlg::addOneHelp, notice::kAllianceNewHelp);
    centre->addObserver(this, &HVRAllianceHelpDlg::updateHelpData, notice::kAllianceHelpOneNum);
}

void HVRAllianceHelpDlg::onExit() {
    if (HVRGameUI* screen = HVRSingleton<HVRGameUI>::existing()) screen->showCloseBtn(false);
    HVRNotificationCenter* centre = HVRNotificationCenter::sharedNotificationCenter();
    centre->removeObserver(this, notice::kUpdateAllianceHelpData);
    centre->removeObserver(this, notice::kAllianceNewHelp);
    centre->removeObserver(this, notice::kAllianceHelpOneNum);
    HVRBaseDialog::onExit();
}

void HVRAllianceHelpDlg::cleanup() {
    // Done in cleanup() and not in onExit(), so merely leaving the scene does not cancel requests.
    HVRNetController::shared()->cancelForTarget(this);
    HVRBaseDialog::cleanup();
}

void HVRAllianceHelpDlg::removeSpinner() {
    if (m_spinner) m_spinner->removeFromParent();
    // Cleared so that a second call finds nothing to remove.
    m_spinner = nullptr;
}

void HVRAllianceHelpDlg::insert(HVRAllianceHelpInfo&& info) {
    // Helpable requests go to the back, others to the front, which keeps the two groups apart
    // without sorting. If A and C are helpable and B and D are not, the arrivals A, B, C, D end as
    // D, B, A, C. The insertion can move the elements in memory, so callers reload the table
    // afterwards.
    if (info.getStats() == 1) m_helps.push_back(std::move(info));
    else m_helps.insert(m_helps.begin(), std::move(info));
}

bool HVRAllianceHelpDlg::hasHelpable() const {
    return std::any_of(m_helps.begin(), m_helps.end(), [](const HVRAllianceHelpInfo& h) { return h.getStats() == 1; });
}

void HVRAllianceHelpDlg::refresh(bool showHelpAll) {
    if (m_table) m_table->reloadData();
    // The tip needs an empty list, the button a helpable request. With only requests the player
    // can't help, the tip is hidden and the button disabled.
    if (m_tipTxt) m_tipTxt->setVisible(m_helps.empty());
    const bool helpable = hasHelpable();
    if (m_helpAll) {
        m_helpAll->setEnabled(helpable);
        if (showHelpAll) m_helpAll->setVisible(helpable);
    }
}

void HVRAllianceHelpDlg::updateData(Ref* result) {
    // Comes first because any reply, good or bad, ends the wait.
    removeSpinner();
    HVRPlayerInfo& player = helpPlayer();
    // The player may have left the alliance while the request was under way; list and count then
    // stay untouched.
    if (!player.isInAlliance()) return;
    auto* net = dynamic_cast<NetResult*>(result);
    // A failed or lost list keeps what is shown and the player's count.
    if (!net || net->getErrorCode() != NetResult::kSuccess) {
        refresh(true);
        return;
    }
    // Cleared only after the error check, so that the old rows survive a failed reply.
    m_helps.clear();
    int helpable = 0;
    if (auto* list = dynamic_cast<Array*>(net->getData())) {
        for (Ref* element : *list) {
            auto* entry = dynamic_cast<Dictionary*>(element);
            // The id is the key by which later notices find a request, so an entry without one is
            // skipped.
            if (!entry || !R::hasValue(entry, "helpId")) continue;
            HVRAllianceHelpInfo info;
            info.parse(entry);
            // Counted before insert(), which moves the contents out of info.
            if (info.getStats() == 1) ++helpable;
            insert(std::move(info));
        }
    }
    // Set from the list, not adjusted: five entries of which three are helpable make it 3,
    // whatever it was before. It is written before the notice so that listeners read the new
    // value.
    player.allianceHelpCount = helpable;
    postHelpNotice(notice::kAllianceHelpNumChange);
    refresh(true);
}

void HVRAllianceHelpDlg::addOneHelp(Ref* object) {
    auto* entry = dynamic_cast<Dictionary*>(object);
    if (!entry || !R::hasValue(entry, "helpId")) return;
    HVRAllianceHelpInfo info;
    info.parse(entry, &helpPlayer().uid);
    // insert() picks the row's place by its stats, so a new request can appear at either end.
    insert(std::move(info));
    refresh(false);
}

void HVRAllianceHelpDlg::updateHelpData(Ref* object) {
    auto* entry = dynamic_cast<Dictionary*>(object);
    if (!entry || !R::hasValue(entry, "helpId")) return;
    const std::string helpId = R::getString(entry, "helpId");
    auto found = std::find_if(m_helps.begin(), m_helps.end(),
                              [&helpId](const HVRAllianceHelpInfo& h) { return h.getHelpId() == helpId; });
    if (found != m_helps.end()) {
        const int now = R::getInt(entry, "nowCount");
        // With an amount of 10, a count of 9 is stored, while 10 means the request is full and
        // removes the row if it was helpable. A row the player can't help stays in the list. After
        // the erase the iterator is no longer valid and must not be used.
        if (now < found->getAmount()) found->setCurrentHelp(now);
        else if (found->getStats() == 1) m_helps.erase(found);
    }
    refresh(false);
    postHelpNotice(notice::kAllianceHelpNumChange);
}

// Reached after the player's own help, through the notice from onHelped(), and by any other post
// of that notice. Only a helpable row is removed; an unknown id just leads to a refresh.
void HVRAllianceHelpDlg::removeOneHelp(Ref* object) {
    auto* helpId = dynamic_cast<String*>(object);
    if (!helpId) return;
    const std::string id = helpId->getString();
    auto found = std::find_if(m_helps.begin(), m_helps.end(), [&id](const HVRAllianceHelpInfo& h) {
        return h.getHelpId() == id && h.getStats() == 1;
    });
    if (found != m_helps.end()) m_helps.erase(found);
    refresh(false);
}

void HVRAllianceHelpDlg::helpOne(const std::string& helpId) {
    // insert() reports false for an id already waiting, so a second tap sends nothing. Both reply
    // handlers erase the id, which allows another try after a failure.
    if (!m_pendingHelps.insert(helpId).second) return;
    auto* command = new AllianceRenderHelpCommand(helpId);
    // The callbacks keep their own copy of the id, since the row and its text may be gone by the
    // time the reply comes.
    command->setSuccessCallback(
            m_alive.callback([helpId](HVRAllianceHelpDlg* dialog, Ref*) { dialog->onHelped(helpId); }));
    command->setFailCallback(
            m_alive.callback([helpId](HVRAllianceHelpDlg* dialog, Ref*) { dialog->onHelpFailed(helpId); }));
    command->sendAndRelease();
    // Reported once the command has been handed over, without waiting for its result.
    HVRDevice::fabricTriggeringEvent("AllianceHelp", "", "", "", "");
}

void HVRAllianceHelpDlg::onHelped(const std::string& helpId) {
    m_pendingHelps.erase(helpId);
    HVRPlayerInfo& player = helpPlayer();
    // The floor of 0 matters when help-all has already reset the count while this reply was under
    // way: 0 - 1 stays 0.
    player.allianceHelpCount = std::max(0, player.allianceHelpCount - 1);
    postHelpNotice(notice::kAllianceHelpNumChange);
    // This notice brings removeOneHelp() into play, which takes the row out. It goes last, when
    // the pending mark and the count are already up to date.
    postHelpNotice(notice::kUpdateAllianceHelpData, String::create(helpId));
}

void HVRAllianceHelpDlg::onHelpFailed(const std::string& helpId) {
    m_pendingHelps.erase(helpId);
    // The request stays in the list; the reload binds its row again now that the id is no longer
    // pending.
    if (m_table) m_table->reloadData();
}

void HVRAllianceHelpDlg::onClickHellpAll(Ref*, Control::EventType) {
    if (m_helps.empty()) return;
    if (m_helpAll) m_helpAll->setEnabled(true);
    // The helpable rows go at once, without waiting for the server's answer; the requests the
    // player can't help remain.
    m_helps.erase(std::remove_if(m_helps.begin(), m_helps.end(),
                                 [](const HVRAllianceHelpInfo& h) { return h.getStats() == 1; }),
                  m_helps.end());
    if (m_table) m_table->reloadData();
    // Reset before the notice at the end, so that its listeners read 0.
    helpPlayer().allianceHelpCount = 0;
    HVRAllianceManager::getInstance()->sendHelpAllToServer();
    if (m_tipTxt) {
        m_tipTxt->setString(text("115091"));
        // Shown only if nothing is left; remaining requests of other kinds keep it hidden.
        m_tipTxt->setVisible(m_helps.empty());
    }
    if (m_helpAll) m_helpAll->setEnabled(false);
    postHelpNotice(notice::kAllianceHelpNumChange);
}

void HVRAllianceHelpDlg::openJoinAlliance(Ref*, Control::EventType) {
    HVRDialogController* dialogs = HVRDialogController::getInstance();
    // This may remove the present dialog as well, so the next line works with the local pointer
    // and touches no member.
    dialogs->removeAllDialog();
    if (auto* join = HVRJoinAllianceDlg::create(11)) dialogs->addDialogInView(join, true);
}

ssize_t HVRAllianceHelpDlg::numberOfCellsInTableView(TableView*) { return static_cast<ssize_t>(m_helps.size()); }

Size HVRAllianceHelpDlg::tableCellSizeForIndex(TableView*, ssize_t) { return Size(640, kRowHeight); }

Size HVRAllianceHelpDlg::cellSizeForTable(TableView*) { return Size(640, kRowHeight); }

TableViewCell* HVRAllianceHelpDlg::tableCellAtIndex(TableView* table, ssize_t index) {
    // The index is checked against the current list, as it is used below to take an element's
    // address.
    if (index < 0 || index >= numberOfCellsInTableView(table)) return nullptr;
    auto* cell = dynamic_cast<AllianceHelpViewCell*>(table->dequeueCell());
    if (!cell) cell = AllianceHelpViewCell::create();
    // The row gets the element's address and not a copy, so it is valid only until the list
    // changes. The dialog is passed along so that a tap can reach helpOne().
    if (cell) cell->bind(&m_helps[static_cast<size_t>(index)], this);
    return cell;
}

SelectorResolver::MenuItemHandler HVRAllianceHelpDlg::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) {
    return {};
}

SelectorResolver::ControlHandler HVRAllianceHelpDlg::onResolveCCBCCControlSelector(Ref* target,
                                                                                   const std::string& selectorName) {
    HVR_BIND_SELECTOR_TARGET_CHECK();
    // The string is the layout's spelling and has to stay as it is, or the button loses its
    // handler.
    HVR_BIND_CONTROL_SELECTOR("onClickHellpAll", onClickHellpAll);
    HVR_BIND_CONTROL_SELECTOR("openJoinAlliance", openJoinAlliance);
    return {};
}

// Names are matched as the layout spells them, "m_noAllianeNode" included; renaming one here alone
// would leave that member empty.
bool HVRAllianceHelpDlg::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_background", Scale9Sprite*, m_background);
    HVR_BIND_MEMBER("m_infoList", Node*, m_infoList);
    HVR_BIND_MEMBER("m_buttonNode", Node*, m_buttonNode);
    HVR_BIND_MEMBER("m_helpAll", ControlButton*, m_helpAll);
    HVR_BIND_MEMBER("m_tipTxt", HVRLabel*, m_tipTxt);
    HVR_BIND_MEMBER("m_noAllianeNode", Node*, m_noAllianeNode);
    HVR_BIND_MEMBER("m_noAllianceTip", HVRLabel*, m_noAllianceTip);
    HVR_BIND_MEMBER("m_btnJoin", ControlButton*, m_btnJoin);
    return false;
}
