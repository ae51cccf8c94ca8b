/*
 * Shows one mail conversation as a table of bubbles and handles typing, sending, saving and
 * loading older messages. setData turns the conversation's messages into m_rows and sets
 * m_hasMore; the table callbacks and the touch handlers then work from those two, so rows are
 * rebuilt before the table is reloaded. Notifications registered in onEnter lead to refresh or,
 * for an older page, to refreshAddList. A pull past the top stores its offset in m_pullOffsetY and
 * schedules sendReloadMoreMail, and refreshAddList later restores that offset. Leaving stores the
 * unsent text and clears the unread count, and the destructor then decides whether the record
 * stays in the mail map.
 */
#include "view/dialog/mail/HVRMailViewDlg.h"

#include <algorithm>
#include <cmath>

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRInputFieldMultiLine.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/GUI/HVRLabelTTF.h"
#include "Ext/GUI/HVRTouchUtils.h"
#include "Ext/HVRChatNotifications.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRGameDataNotifications.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRNotificationCenter.h"
#include "Ext/HVRScreenNotifications.h"
#include "Ext/HVRUtf8Utils.h"
#include "Ext/HVRWidgetNotifications.h"
#include "command/MailCommands.h"
#include "controller/HVRMailController.h"
#include "model/HVRGlobalData.h"
#include "model/HVRMailDialogInfo.h"
#include "model/HVRMailInfo.h"
#include "model/HVRRecordHelpers.h"
#include "view/dialog/mail/MailDialogCell.h"

using namespace engine;
using HVRRecordHelpers::text;

namespace {

constexpr int kListTouchPriority = 1;
const Color3B kTextColour(47, 22, 0);
// Wrap width of the measuring label. A different value changes where lines break, and with that
// the row heights from tableCellSizeForIndex.
constexpr float kMeasureWidth = 305;
constexpr float kMeasureFontSize = 24;
constexpr float kBubblePadding = 48;  ///< a bubble is its text's height and this
const Size kRowSize(640, 980);
constexpr char kReloadKey[] = "sendReloadMoreMail";

HVRNotificationCenter* notices() { return HVRNotificationCenter::sharedNotificationCenter(); }

// Decides two things: whether frameTitle may add the "[Mod]" form, and whether readDialogContent
// lowers modR or perR.
bool isModeratorType(int type) { return type == 23 || type == 24; }

// Null for a missing array, an index out of range or an entry of another type. The table callbacks
// turn that into a zero size or no cell.
HVRMailDialogInfo* rowAt(Array* rows, ssize_t index) {
    if (!rows || index < 0 || static_cast<size_t>(index) >= rows->count()) return nullptr;
    return dynamic_cast<HVRMailDialogInfo*>(rows->objectAtIndex(static_cast<size_t>(index)));
}

// Alliance "ABC" and sender "Tom" give "(ABC)Tom", with no space between; without an alliance the
// sender label stands alone.
std::string withAllianceTag(const HVRMailInfo& conversation) {
    return conversation.alliance.empty() ? conversation.senderLabel
                                         : "(" + conversation.alliance + ")" + conversation.senderLabel;
}

}  // namespace

HVRMailViewDlg* HVRMailViewDlg::create(HVRMailInfo* conversation) {
    if (!conversation) return nullptr;
    auto* view = new (std::nothrow) HVRMailViewDlg();
    if (!view) return nullptr;
    return autoreleasedOrNull(view, view->initWith(conversation));
}

HVRMailViewDlg::~HVRMailViewDlg() {
    // The table holds this view as data source and delegate, and m_tableView is released after
    // this body has run, so both links are cut first.
    if (m_tableView) {
        m_tableView->setDataSource(nullptr);
        m_tableView->setDelegate(nullptr);
    }
    // A conversation opened and left without writing goes, when the map still holds this record.
    HVRMailInfo* conversation = m_conversation.get();
    // Still null when the base init failed, because initWith stores the conversation after that
    // step.
    if (!conversation) return;
    const bool empty = !conversation->dialogs || conversation->dialogs->count() == 0;
    // readDialogContent wrote unsentText in onExit, so a text typed but not sent keeps an
    // otherwise empty conversation in the map.
    if (!empty || !conversation->unsentText.empty()) return;
    auto& mails = HVRGlobalData::shared()->mails;
    auto held = mails.find(conversation->uid);
    if (held != mails.end() && held->second.get() == conversation) mails.erase(held);
}

bool HVRMailViewDlg::initWith(HVRMailInfo* conversation) {
    if (!HVRBaseDialog::init()) return false;
    // Stored before the later steps because refresh and the title read it without a null check.
    m_conversation = conversation;
    Node* root = CCBLoadFile(kLayout, this, this);
    if (!root) return false;
    setContentSize(root->getContentSize());
    const float extend = getExtendHeight();
    // The list grows downwards: the height gains what the position loses. For a bottom-anchored
    // node at y 200 with height 700, an extend of 100 gives y 100 and height 800, and the top edge
    // stays at 900.
    if (m_infoList) {
        const Size size = m_infoList->getContentSize();
        m_infoList->setContentSize(Size(size.width, size.height + extend));
        m_infoList->setPositionY(m_infoList->getPositionY() - extend);
    }
    if (m_sendBtn) setButtonTitle(m_sendBtn.get(), text("105302").c_str());

    m_inputField = HVRInputFieldMultiLine::create(Size(490, 70), "input_title.png", 24);
    if (m_inputField) {
        m_inputField->setAnchorPoint(Vec2(0, 0));
        m_inputField->setFontColor(kTextColour);
        m_inputField->setLineNumber(2);
        m_inputField->setPosition(Vec2(10, 5));
        m_inputField->setSwallowsTouches(true);
        m_inputField->setMoveFlag(true);
        if (m_editNode) m_editNode->addChild(m_inputField.get());
    }

    // Created before the table, since numberOfCellsInTableView reads m_rows without a null check.
    m_rows = Array::create();
    // Used for measuring and not added to the scene. A height of 0 in setDimensions lets the label
    // grow with its wrapped lines.
    m_measureLabel = HVRLabelTTF::create();
    if (m_measureLabel) {
        m_measureLabel->setColor(kTextColour);
        m_measureLabel->setFontSize(kMeasureFontSize);
        m_measureLabel->setDimensions(kMeasureWidth, 0);
    }
    // Comes after the layout has bound m_infoList and after the rows and the measuring label
    // exist, as the table's callbacks use them.
    m_tableView = createVerticalListIn(m_infoList.get(), this, this, kListTouchPriority);
    if (m_titleText) m_titleText->setString(withAllianceTag(*conversation));
    refresh();
    return true;
}

std::string HVRMailViewDlg::frameTitle() const {
    const HVRMailInfo& conversation = *m_conversation;
    // Moderators get the plain title. Others see, for language "fr", the prefix, the tagged name
    // and the text of key "102917" in brackets.
    if (isModeratorType(conversation.type) && !HVRGlobalData::shared()->playerInfo.isMOD())
        return "[Mod] " + withAllianceTag(conversation) + " [" + text(getModLangeage(conversation.modLanguage)) + "]";
    return withAllianceTag(conversation);
}

void HVRMailViewDlg::onEnter() {
    HVRBaseDialog::onEnter();
    setTitleName(text("105513"));
    setTitleName(frameTitle());
    if (m_inputField) m_inputField->setText(m_conversation->unsentText);
    // These names must match the list in onExit; an observer left registered could be called after
    // the view is gone.
    notices()->addObserver(this, &HVRMailViewDlg::refresh, notice::kMailPersonChatChange);
    notices()->addObserver(this, &HVRMailViewDlg::refresh, notice::kMailListDelete);
    notices()->addObserver(this, &HVRMailViewDlg::refresh, notice::kInputFieldOpen);
    notices()->addObserver(this, &HVRMailViewDlg::refresh, notice::kInputFieldClose);
    notices()->addObserver(this, &HVRMailViewDlg::refreshAddList, notice::kMailListAdd);
    // Touches are passed on, so the list can still scroll while the handlers below watch for a
    // pull.
    setSwallowsTouches(false);
    setTouchEnabled(true);
}

void HVRMailViewDlg::onExit() {
    for (const char* name : {notice::kMailPersonChatChange, notice::kMailListDelete, notice::kInputFieldOpen,
                             notice::kInputFieldClose, notice::kMailListAdd})
        notices()->removeObserver(this, name);
    setTouchEnabled(false);
    readDialogContent();
    // Drops a sendReloadMoreMail still waiting from a pull released just before leaving.
    unscheduleAllCallbacks();
    HVRBaseDialog::onExit();
}

void HVRMailViewDlg::readDialogContent() {
    HVRMailInfo& conversation = *m_conversation;
    // Done before the early return, so the typed text is kept even when nothing is unread.
    if (m_inputField) conversation.unsentText = m_inputField->getText();
    if (conversation.unread <= 0) return;
    (new MailDialogReadCommand(conversation.fromUid, -1, conversation.uid, false))->sendAndRelease();
    // The total is lowered by this conversation's share and stops at 0: a total of 3 with 5 unread
    // here becomes 0, not -2.
    HVRMailCountObj& counters = HVRGlobalData::shared()->mailCount;
    if (isModeratorType(conversation.type))
        counters.modR = std::max(0, counters.modR - conversation.unread);
    else
        counters.perR = std::max(0, counters.perR - conversation.unread);
    // Set after the totals have used it and before the notification, so observers read the new
    // state. A second call then returns early and subtracts nothing twice.
    conversation.unread = 0;
    notices()->postNotification(notice::kMailListChange);
}

std::string HVRMailViewDlg::getModLangeage(const std::string& code) {
    static const std::pair<const char*, const char*> kLanguages[] = {
        {"en", "102913"}, {"fr", "102917"}, {"de", "102919"}, {"ru", "102920"},      {"ko", "102921"},
        {"th", "102935"}, {"ja", "102928"}, {"pt", "102918"}, {"es", "102916"},      {"tr", "102936"},
        {"id", "102941"}, {"zh-Hant", "102915"}, {"zh-Hans", "102914"}};
    // The match is exact and case-sensitive: "zh-Hans" gives "102914", while "zh" falls through to
    // the default.
    for (const auto& [name, key] : kLanguages)
        if (code == name) return key;
    // The fallback is the first pair, so "en" has to stay at the front of the table.
    return kLanguages[0].second;
}

std::string HVRMailViewDlg::titleOf(const std::string& text) {
    // Counts UTF-8 characters rather than bytes, so a multi-byte character is not cut in half. Ten
    // characters come back unchanged; twelve become the first ten and "...".
    if (HVRUtf8Utils::strlen(text) <= static_cast<size_t>(kTitleCharacters)) return text;
    return HVRUtf8Utils::utf8sub(text, 0, kTitleCharacters) + "...";
}

// --- rows ---

void HVRMailViewDlg::setData() {
    m_rows->removeAllObjects();
    const HVRMailInfo& conversation = *m_conversation;
    Array* messages = conversation.dialogs.get();
    const int held = messages ? static_cast<int>(messages->count()) : 0;
    // With 10 messages held of 25 on the server, a header row goes first and each message sits one
    // index lower in the list than in the conversation.
    m_hasMore = held < conversation.totalNum;
    if (m_hasMore) {
        HVRMailDialogInfo* header = HVRMailDialogInfo::create();
        header->type = MailDialogCell::kHeaderType;
        m_rows->addObject(header);
    }
    if (!messages) return;
    // The gap is measured from the last message that got a time line, not from the previous
    // message. Times 0, 200 and 400 mark the first and the third, since 400 - 0 is over 300; a gap
    // of exactly 300 does not count.
    bool first = true;
    int shownAt = 0;
    for (Ref* object : *messages) {
        auto* message = dynamic_cast<HVRMailDialogInfo*>(object);
        if (!message) continue;
        // Widened: server times far apart must not overflow the difference.
        if (first || static_cast<int64_t>(message->createTime) - shownAt > kTimeLineGap) {
            message->showTime = true;
            shownAt = message->createTime;
            first = false;
        } else {
            // The flag lives on the message record and survives a rebuild, so it has to be cleared
            // too: once an older page is in front, a message that was first may lose its time
            // line.
            message->showTime = false;
        }
        m_rows->addObject(message);
    }
}

float HVRMailViewDlg::clampedOffset(float y) const {
    if (!m_tableView) return 0;
    // With bounds -500 and 0, -530 becomes -500 and 40 becomes 0. The upper bound is applied last,
    // so it wins when a short list makes the lower bound the larger one.
    return std::min(std::max(y, m_tableView->minContainerOffset().y), m_tableView->maxContainerOffset().y);
}

void HVRMailViewDlg::showSaveState() {
    // One of the two buttons shows at a time: m_addSaveBtn for a saved conversation, m_unSaveBtn
    // for one that is not.
    const bool saved = m_conversation->save != 0;
    if (m_unSaveBtn) m_unSaveBtn->setVisible(!saved);
    if (m_addSaveBtn) m_addSaveBtn->setVisible(saved);
}

void HVRMailViewDlg::refresh(Ref*) {
    showSaveState();
    setData();
    if (!m_tableView) return;
    // The offset must be read before reloadData rebuilds the container. The first call, from
    // initWith, may find no cells and then starts from 0.
    const bool hadCells = m_tableView->getContainer() && !m_tableView->getContainer()->getChildren().empty();
    const float remembered = hadCells ? m_tableView->getContentOffset().y : 0;
    m_tableView->reloadData();
    float y = clampedOffset(remembered);
    // While the player types, the upper bound replaces the remembered offset.
    if (m_inputField && m_inputField->getIsEditing()) y = m_tableView->maxContainerOffset().y;
    m_tableView->setContentOffset(Vec2(0, y), false);
}

void HVRMailViewDlg::refreshAddList(Ref* count) {
    setData();
    // Comes before the count check, so an answer without new messages also ends the spinner.
    removeLoadingAni();
    auto* added = dynamic_cast<Integer*>(count);
    if (!added || added->getValue() == 0 || !m_tableView) return;
    m_tableView->reloadData();
    // Offsets are counted from the bottom, so rows added on top leave the shown ones in place.
    // With a lower bound of -400 and a pull ending at -440, ten more rows may move the bound to
    // -1500; -440 is then within range and is kept.
    m_tableView->setContentOffset(Vec2(0, clampedOffset(std::trunc(m_pullOffsetY))), false);
}

Size HVRMailViewDlg::tableCellSizeForIndex(TableView*, ssize_t index) {
    HVRMailDialogInfo* message = rowAt(m_rows.get(), index);
    if (!message) return Size::ZERO;
    // Relies on setData putting the header row at index 0 exactly when m_hasMore is true.
    if (m_hasMore && index == 0) return Size(640, kHeaderHeight);
    const float base = message->showTime ? kRowHeightWithTime : kRowHeight;
    int h = 0;
    if (m_measureLabel) {
        m_measureLabel->setString(message->contents);
        h = static_cast<int>(m_measureLabel->getContentSize().height * m_measureLabel->getOriginScaleY());
        // Both texts are measured and the taller one counts, so the row has room for either.
        if (!message->translationMsg.empty()) {
            m_measureLabel->setString(message->translationMsg);
            h = std::max(h, static_cast<int>(m_measureLabel->getContentSize().height *
                                             m_measureLabel->getOriginScaleY()));
        }
    }
    const float bubble = static_cast<float>(h) + kBubblePadding;
    // A text 30 high makes a bubble of 78, under the base of 82, and the row stays at 110. A text
    // 90 high makes 138, which adds 56 for a row of 166, or 236 with a time line.
    return Size(640, bubble > kBubbleBase ? base + (bubble - kBubbleBase) : base);
}

Size HVRMailViewDlg::cellSizeForTable(TableView*) { return kRowSize; }

ssize_t HVRMailViewDlg::numberOfCellsInTableView(TableView*) { return static_cast<ssize_t>(m_rows->count()); }

TableViewCell* HVRMailViewDlg::tableCellAtIndex(TableView* table, ssize_t index) {
    HVRMailDialogInfo* message = rowAt(m_rows.get(), index);
    if (!message) return nullptr;
    // A recycled cell still carries its former row, so it is filled again before it is returned.
    if (auto* cell = dynamic_cast<MailDialogCell*>(table->dequeueCell())) {
        cell->setData(message, m_conversation.get(), static_cast<int>(index));
        return cell;
    }
    return MailDialogCell::create(message, m_conversation.get(), static_cast<int>(index));
}

// --- pulling for older messages ---

bool HVRMailViewDlg::onTouchBegan(Touch* touch, Event*) {
    // Undoes the setBounceable(false) that onTouchEnded leaves behind after a pull.
    if (m_tableView) m_tableView->setBounceable(true);
    m_touchStart = touch->getLocation();
    // Returning false means no move or end events for this touch, so a fully loaded conversation
    // has no pull gesture.
    return m_hasMore;
}

void HVRMailViewDlg::onTouchMoved(Touch* touch, Event*) {
    if (!m_hasMore || !m_tableView) return;
    const float y = m_tableView->getContentOffset().y;
    m_minOffsetY = m_tableView->minContainerOffset().y;
    // At the top the list follows the finger at a fifth of its way, counted from where the touch
    // began. With a lower bound of -400, dragging down 200 points puts the offset at -440.
    if (y <= m_minOffsetY)
        m_tableView->setContentOffset(Vec2(0, m_minOffsetY + (touch->getLocation().y - m_touchStart.y) / 5), false);
    // The same limit as in onTouchEnded, so the hint appears where letting go would load. For a
    // bound of -400 it is -430: a drag of 150 points just reaches it, and only a longer one
    // passes.
    if (m_tableView->getContentOffset().y < std::trunc(m_minOffsetY - kPullPast))
        if (auto* header = dynamic_cast<MailDialogCell*>(m_tableView->cellAtIndex(0)))
            if (HVRLabel* hint = header->getPullHintLabel()) {
                hint->setVisible(true);
                hint->setString(text("105502"));
            }
}

void HVRMailViewDlg::onTouchEnded(Touch*, Event*) {
    if (!m_hasMore || !m_tableView) return;
    m_minOffsetY = m_tableView->minContainerOffset().y;
    // Kept for refreshAddList, which puts the list back here once the page has arrived.
    m_pullOffsetY = m_tableView->getContentOffset().y;
    if (m_pullOffsetY >= std::trunc(m_minOffsetY - kPullPast)) return;
    addLoadingAni();
    // Without bouncing the list is not pulled back to its bound during the wait; the next touch
    // turns it on again.
    m_tableView->setBounceable(false);
    // Runs from the scheduler, outside the touch handling. The key names the callback.
    scheduleOnce([this](float) { sendReloadMoreMail(); }, 0, kReloadKey);
}

void HVRMailViewDlg::sendReloadMoreMail() {
    addLoadingAni();
    const HVRMailInfo& conversation = *m_conversation;
    // The number of messages already held tells the server where the next page starts: with 20
    // held, the request carries 20 and a page size of 10.
    const int held = conversation.dialogs ? static_cast<int>(conversation.dialogs->count()) : 0;
    auto* command = new MailDialogReadBatchCommand(conversation.fromUid, conversation.uid, held, kPageSize);
    // The failure can arrive after the view is gone, so the callback goes through m_alive instead
    // of capturing this. On success refreshAddList removes the spinner.
    command->setFailCallback(m_alive.callback([](HVRMailViewDlg* view, Ref*) { view->removeLoadingAni(); }));
    command->sendAndRelease();
}

void HVRMailViewDlg::addLoadingAni() {
    // One pull calls this twice, from onTouchEnded and from sendReloadMoreMail; removing the
    // earlier sprite first leaves a single spinner.
    removeLoadingAni();
    if (!m_infoList) return;
    m_loadingSprite = HVRLoadSprite::createSprite("loading_1.png");
    if (!m_loadingSprite) return;
    m_loadingSprite->setAnchorPoint(Vec2(0.5f, 0.5f));
    const Size box = m_infoList->getContentSize();
    m_loadingSprite->setPosition(Vec2(box.width / 2, box.height / 2));
    m_loadingSprite->runAction(RepeatForever::create(RotateTo::create(0.5f, 720)));
    m_infoList->addChild(m_loadingSprite.get(), kLoadingZ);
}

void HVRMailViewDlg::removeLoadingAni() {
    // Without a spinner this does nothing, so the reply, the failure callback and addLoadingAni
    // can each call it freely.
    if (!m_loadingSprite) return;
    m_loadingSprite->stopAllActions();
    m_loadingSprite->removeFromParent();
    m_loadingSprite = nullptr;
}

// --- sending and saving ---

bool HVRMailViewDlg::sendText(const std::string& typed) {
    HVRMailInfo& conversation = *m_conversation;
    const HVRPlayerInfo& player = HVRGlobalData::shared()->playerInfo;
    // The alliance-wide conversation is held under the player's own uid.
    const bool allianceWide = conversation.fromUid == player.uid;
    const std::string name = allianceWide ? text("105564") : conversation.senderLabel;
    // Filled for the alliance-wide conversation and empty for others.
    const std::string allianceId = allianceWide ? player.getAllianceId() : std::string();
    // Worked out before the send, which may itself change the message list.
    const bool firstMessage = !conversation.dialogs || conversation.dialogs->count() == 0;
    // The record stays alive through the send, whatever the reply or a push does to the map.
    HVRSafeObject<HVRMailInfo> held(&conversation);
    const bool sent = HVRMailController::getInstance()->sendMail(name, titleOf(typed), typed, allianceId,
                                                                 conversation.uid, firstMessage, conversation.type,
                                                                 "", true);
    if (sent) conversation.unsentText.clear();
    return sent;
}

void HVRMailViewDlg::onPostBtnClick(Ref*, Control::EventType) {
    if (!m_inputField) return;
    // A refused send keeps what the player typed.
    if (!sendText(m_inputField->getText())) return;
    // The field is emptied as well as unsentText; otherwise readDialogContent would store the sent
    // text again on leaving.
    m_inputField->setText("");
    m_inputField->closeIME();
    m_inputField->openIME();
}

void HVRMailViewDlg::onAddSaveClick(Ref*, Control::EventType) {
    HVRMailInfo& conversation = *m_conversation;
    if (!conversation.dialogs || conversation.dialogs->count() == 0) return;
    // Read before the flip below, because the command, the new value and the hint depend on the
    // old state. For a saved conversation the command carries 0, save becomes 0 and the hint uses
    // key "105576".
    const bool saved = conversation.save != 0;
    (new MailDialogSaveCommand(conversation.fromUid, saved ? 0 : 1, -1, conversation.uid, -1))->sendAndRelease();
    // Changed at once, without waiting for the server's answer, so showSaveState can switch the
    // buttons right away.
    conversation.save = saved ? 0 : 1;
    HVRCommonUtils::flyHint("quest_icon_1.png", "", text(saved ? "105576" : "105575"), saved ? 1 : 2, 3.0f);
    showSaveState();
}

SelectorResolver::ControlHandler HVRMailViewDlg::onResolveCCBCCControlSelector(Ref* target,
                                                                              const std::string& selectorName) {
    HVR_BIND_SELECTOR_TARGET_CHECK();
    HVR_BIND_CONTROL_SELECTOR("onPostBtnClick", onPostBtnClick);
    HVR_BIND_CONTROL_SELECTOR("onAddSaveClick", onAddSaveClick);
    return {};
}

// Runs while initWith loads the layout. The strings must match the layout's names; a member the
// layout does not supply stays null, which is why other methods check before use.
bool HVRMailViewDlg::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_sendBtn", ControlButton*, m_sendBtn);
    HVR_BIND_MEMBER("m_editNode", Node*, m_editNode);
    HVR_BIND_MEMBER("m_titleText", HVRLabel*, m_titleText);
    HVR_BIND_MEMBER("m_infoList", Node*, m_infoList);
    HVR_BIND_MEMBER("m_BgListNode", Node*, m_BgListNode);
    HVR_BIND_MEMBER("m_buildBG", Scale9Sprite*, m_buildBG);
    HVR_BIND_MEMBER("m_picBg", Sprite*, m_picBg);
    HVR_BIND_MEMBER("m_bg", Scale9Sprite*, m_bg);
    HVR_BIND_MEMBER("m_unSaveBtn", ControlButton*, m_unSaveBtn);
    HVR_BIND_MEMBER("m_addSaveBtn", ControlButton*, m_addSaveBtn);
    return false;
}
