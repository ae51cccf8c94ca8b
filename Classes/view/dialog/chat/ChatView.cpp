/*
 * Runs the chat window over the message list of one channel, looked up afresh by the current
 * channel. Building loads the layout and the input line; the table follows shortly after entering.
 * Tabs change the channel and reload the table, pulling past the oldest row asks for history, and
 * the chat update notification reloads the rows and settles the scroll position. Sending splits
 * into board comment, horn notice and ordinary message. These paths share the row count, the saved
 * table geometry and the scroll flag, so a reload has to come before any step that reads the row
 * count.
 */
#include "view/dialog/chat/ChatView.h"

#include <cmath>

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRCommonUtilsVisual.h"
#include "Ext/GUI/HVRInputFieldMultiLine.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRChatNotifications.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRNotificationCenter.h"
#include "Ext/HVRScreenNotifications.h"
#include "Ext/HVRWidgetNotifications.h"
#include "command/AllianceRankCommands.h"
#include "command/NetResult.h"
#include "controller/HVRChatCMDController.h"
#include "controller/HVRChatController.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRGameController.h"
#include "controller/HVRLocalController.h"
#include "controller/HVRMainScreenSeam.h"
#include "controller/HVRToolController.h"
#include "model/HVRChatInfo.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"
#include "scene/world/HVRWorldController.h"
#include "view/dialog/HVRYesNoDlg.h"
#include "view/dialog/chat/ChatCell.h"
#include "view/guiExt/FlyRollingText.h"

using namespace engine;
using HVRRecordHelpers::text;

namespace {

constexpr int kListTouchPriority = 1;
constexpr int kCommonSheet = 4;
constexpr int kFlagSheet = 205;
constexpr int kHornItem = HVRChatController::kNoticeItemId;
constexpr float kTabHeight = 80;
const Color3B kRollingColour(255, 198, 0);
constexpr char kRequestKey[] = "reSetRequest";
constexpr char kFrameKey[] = "onEnterFrame";
constexpr char kTableKey[] = "initChatTableView";

HVRNotificationCenter* notices() { return HVRNotificationCenter::sharedNotificationCenter(); }
HVRChatController* chat() { return HVRChatController::getInstance(); }

bool inAlliance() { return HVRGlobalData::shared()->playerInfo.isInAlliance(); }

}  // namespace

ChatView* ChatView::create() { return create(0, "", 0); }

ChatView* ChatView::create(int channel, const std::string& boardAllianceId, int noticeMode) {
    auto* view = new (std::nothrow) ChatView();
    if (!view) return nullptr;
    return autoreleasedOrNull(view, view->initWith(channel, boardAllianceId, noticeMode));
}

// Detaching comes first so that a table outliving the window no longer calls into it. The flags
// pair each sheet load with one release, also when initWith() failed halfway.
ChatView::~ChatView() {
    if (m_tableView) {
        m_tableView->setDataSource(nullptr);
        m_tableView->setDelegate(nullptr);
    }
    if (m_commonSheetLoaded) HVRLoadSprite::doResourceByCommonIndex(kCommonSheet, false);
    if (m_flagSheetLoaded) HVRLoadSprite::doResourceByCommonIndex(kFlagSheet, false);
}

// Looked up on every call, so changing m_channel is enough to switch lists; the table shows the
// new one once it is reloaded.
std::deque<HVRChatInfo>& ChatView::messages() const { return ChatCell::listOfChannel(m_channel); }

bool ChatView::initWith(int channel, const std::string& boardAllianceId, int noticeMode) {
    if (!HVRBaseDialog::init()) return false;
    HVRChatController* controller = chat();
    m_channel = channel;
    m_boardAllianceId = boardAllianceId;
    // The horn's notice mode only while notices are on: otherwise its sends would take the paid
    // road with the notice controls hidden.
    m_noticeMode = noticeMode == 1 && controller->getIsNoticeOpen() ? 1 : 0;
    HVRLoadSprite::doResourceByCommonIndex(kCommonSheet, true);
    m_commonSheetLoaded = true;
    if (channel == 3) {
        HVRLoadSprite::doResourceByCommonIndex(kFlagSheet, true);
        m_flagSheetLoaded = true;
    }
    Node* root = CCBLoadFile(kLayout, this, this);
    if (!root) return false;
    setContentSize(root->getContentSize());
    const float extend = getExtendHeight();
    if (m_infoList) {
        const Size size = m_infoList->getContentSize();
        m_infoList->setContentSize(Size(size.width, size.height + extend));
    }
    const Size window = Director::getInstance()->getWinSize();
    for (Scale9Sprite* background : {m_chatBg.get(), m_buildBG.get()})
        if (background) background->setPreferredSize(Size(window.width, background->getPreferredSize().height + extend));
    // The board starts from an empty list, which the reply to the request further down refills.
    // Its tabs are hidden and the list box takes over their 80 units: a height of 600 becomes 680.
    if (channel == 3) {
        controller->boardMessages.clear();
        if (m_tabNode) m_tabNode->setVisible(false);
        if (m_infoList) {
            const Size size = m_infoList->getContentSize();
            m_infoList->setContentSize(Size(size.width, size.height + kTabHeight));
        }
    }
    if (m_sendBtn) HVRCommonUtils::setButtonTitle(m_sendBtn.get(), text("105302"));

    m_inputField = HVRInputFieldMultiLine::create(Size(460, 60), "UI_Alliance_TextBox.png", 24);
    if (m_inputField) {
        m_inputField->setAnchorPoint(Vec2(0, 0));
        m_inputField->setMaxChars(kMaxChars);
        m_inputField->setLineNumber(2);
        m_inputField->setFontColor(Color3B(0, 0, 0));
        if (m_editNode) m_editNode->addChild(m_inputField.get());
    }
    placeInput(channel == 0 && controller->getIsNoticeOpen());

    if (m_loadingMoreText) {
        m_loadingMoreText->setString(text("105502"));
        m_loadingMoreText->setVisible(false);
        // Resting height of the hint. scrollViewDidScroll() places it relative to this value, so
        // the shifts of a drag do not add up.
        m_loadingTextBaseY = m_loadingMoreText->getPositionY();
    }
    if (m_countryBtn) HVRCommonUtils::setButtonTitle(m_countryBtn.get(), text("105300"));
    if (m_unionBtn) HVRCommonUtils::setButtonTitle(m_unionBtn.get(), text("105602"));
    if (m_countryBtn) m_countryBtn->setEnabled(channel != 0);
    if (m_unionBtn) m_unionBtn->setEnabled(channel == 0);
    if (m_unionBtn && HVRGlobalData::shared()->publishRegion == "common") m_unionBtn->setVisible(false);

    // These flags remember per channel that its history has still to be asked for. onEnter() or
    // the first switch to the tab sends the request and clears the flag, so it goes out at most
    // once per window.
    m_kingdomEmptyAtOpen = controller->kingdomMessages.empty();
    m_allianceEmptyAtOpen = controller->allianceMessages.empty();
    HVRToolController* tools = HVRToolController::getInstance();
    if (tools->hasToolInfo(kHornItem) && m_noticeTxtNode) {
        const float width = m_noticeTxtNode->getContentSize().width;
        const std::string name = tools->getToolInfoById(kHornItem)->getName();
        const std::string hint = HVRRecordHelpers::textFromOne("105332", {name});
        if (FlyRollingText* rolling = FlyRollingText::create(hint, width, 22, kRollingColour, 60, 0, "")) {
            const Size box = m_noticeTxtNode->getContentSize();
            rolling->setPosition(Vec2(box.width / 2, box.height / 2));
            m_noticeTxtNode->addChild(rolling);
        }
    }
    // The board's first page arrives in getServerData(). If it comes before the table exists, the
    // table's own first reload shows it.
    if (channel == 3) {
        auto* command = new GetAllianceCommentsCommand(boardAllianceId, 1, HVRLocalController::shared()->getLanguageFileName());
        command->setSuccessCallback(CallFuncO::create(this, &ChatView::getServerData, nullptr));
        command->sendAndRelease();
    } else if (channel == 0 && controller->getIsNoticeOpen()) {
        // No table exists yet, so this sets only the buttons, the input limit and the backgrounds;
        // initChatTableView() calls it again for the table's size.
        switchState(true);
    }
    if (m_inputField) m_inputField->setText(controller->unsentText);
    if (m_editBGNode) m_savedInputY = m_editBGNode->getPositionY();
    return true;
}

// The narrow field starts at 80 and ends at 440, leaving the left to m_btnState; the wide one
// covers 0 to 460 and the button is hidden.
void ChatView::placeInput(bool narrow) {
    if (m_inputField) {
        m_inputField->resize(Size(narrow ? 360.0f : 460.0f, 60));
        m_inputField->setPosition(Vec2(narrow ? 80.0f : 0.0f, 0));
    }
    if (m_btnState) m_btnState->setVisible(narrow);
}

void ChatView::initChatTableView() {
    if (m_tableView || !m_infoList) return;
    m_tableView = createVerticalListIn(m_infoList.get(), this, this, kListTouchPriority);
    if (!m_tableView) return;
    // Until this is set, numberOfCellsInTableView() answers 0, so a table that asks for its rows
    // while being created gets none. The rows come with the reload below.
    m_tableReady = true;
    // Counted with the plain row height, not the real ones: a box 700 high gives floor(700 / 130)
    // = 5 rows.
    m_rowsFit = static_cast<int>(std::floor(m_infoList->getContentSize().height / ChatCell::kHeight));
    // Has to come before scrollToNewest(), because the reload refreshes the m_cellCount that is
    // compared with m_rowsFit there.
    m_tableView->reloadData();
    scrollToNewest();
    if (m_channel == 0 && chat()->getIsNoticeOpen()) switchState(true);
    m_savedTableY = m_tableView->getPositionY();
    m_savedViewSize = m_tableView->getViewSize();
    HVRGameController::getInstance()->removeWaitInterface();
}

void ChatView::scrollToNewest() {
    if (!m_tableView) return;
    // Scrolls only when there are more rows than fit: with room for 5, a list of 5 leaves the flag
    // false and a list of 6 sets it. The newest row lies at the maximum offset.
    m_atBottom = m_rowsFit < m_cellCount;
    if (m_atBottom) m_tableView->setContentOffset(m_tableView->maxContainerOffset(), false);
}

// --- entering and leaving ---

void ChatView::onEnter() {
    HVRBaseDialog::onEnter();
    setTitleName(text(m_channel == 3 ? "115929" : "105316"));
    notices()->postNotification(notice::kPopupViewIn);
    if (m_channel == 2 && !inAlliance()) showJoinForNoAlliance();
    if (m_channel == 0 && m_kingdomEmptyAtOpen) {
        chat()->sendRequestChat(0);
        m_kingdomEmptyAtOpen = false;
    } else if (m_channel == 2 && inAlliance() && m_allianceEmptyAtOpen) {
        chat()->sendRequestChat(2);
        m_allianceEmptyAtOpen = false;
    }
    notices()->addObserver(this, &ChatView::updateChat, notice::kChatUpdate);
    notices()->addObserver(this, &ChatView::onEditTextEvent, notice::kInputTextEvent);
    // One tick a second drives m_secondsSinceSend, the clock of the send interval.
    schedule([this](float dt) { onEnterFrame(dt); }, 1.0f, kFrameKey);
    // The table comes a moment after the window is up, under the spinner.
    if (!m_tableView) {
        HVRGameController::getInstance()->showWaitInterface();
        scheduleOnce([this](float) { initChatTableView(); }, 0.01f, kTableKey);
    }
    // Claimed, not swallowed: the rows and the table get their touches too.
    setSwallowsTouches(false);
    setTouchEnabled(true);
}

void ChatView::onExit() {
    // Needed for a window that closes before its table or its history page has come.
    HVRGameController::getInstance()->removeWaitInterface();
    for (const char* name : {notice::kChatUpdate, notice::kInputTextEvent})
        notices()->removeObserver(this, name);
    notices()->postNotification(notice::kPopupViewOut);
    setTouchEnabled(false);
    liftSceneBack();
    if (inAlliance())
        if (HVRMainScreenSeam* screen = HVRMainScreenSeam::current()) screen->changeChatChannel(m_channel);
    // Stops the tick, a table creation still waiting and the history pause, whose callbacks all
    // use this window.
    unscheduleAllCallbacks();
    // Kept in the controller, where the next window's initWith() finds the text again.
    if (m_inputField) chat()->unsentText = m_inputField->getText();
    HVRBaseDialog::onExit();
}

// Puts a shifted running scene back to height 0. It runs at the end of each touch and on leaving,
// so that the window leaves no shift behind.
void ChatView::liftSceneBack() {
    Scene* scene = Director::getInstance()->getRunningScene();
    if (scene && scene->getPositionY() != 0) scene->setPositionY(0);
}

void ChatView::showJoinForNoAlliance() {
    HVRDialogController* dialogs = HVRDialogController::getInstance();
    // The prompt depends on isfirstJoin; the text and the button in the list box are shown either
    // way.
    if (HVRGlobalData::shared()->playerInfo.isfirstJoin != 0) {
        Dictionary* args = Dictionary::create();
        args->setObject(String::create("-1"), "promptMode");
        if (HVRBaseDialog* prompt = dialogs->createDialog("HVRAlertAddAllianceDlg", args)) dialogs->addDialog(prompt, true, true);
    }
    showJointxt(true);
}

void ChatView::onEnterFrame(float) { ++m_secondsSinceSend; }

bool ChatView::onTouchBegan(Touch*, Event*) { return true; }

void ChatView::onTouchEnded(Touch*, Event*) { liftSceneBack(); }

// --- table ---

Size ChatView::tableCellSizeForIndex(TableView*, ssize_t index) {
    std::deque<HVRChatInfo>& list = messages();
    // Tested before the cast, which would turn -1 into a huge index. An index past the end is left
    // to rowHeight(), which answers 130.
    if (index < 0) return Size(ChatCell::kWidth, ChatCell::kHeight);
    return Size(ChatCell::kWidth, ChatCell::rowHeight(list, static_cast<size_t>(index)));
}

Size ChatView::cellSizeForTable(TableView*) { return Size(ChatCell::kWidth, 200); }

ssize_t ChatView::numberOfCellsInTableView(TableView*) {
    // The count is stored as a side effect, so m_cellCount is as old as the table's last question.
    // Code that compares it has to reload first.
    m_cellCount = m_tableReady ? static_cast<int>(messages().size()) : 0;
    return m_cellCount;
}

TableViewCell* ChatView::tableCellAtIndex(TableView* table, ssize_t index) {
    if (index < 0 || static_cast<size_t>(index) >= messages().size()) return nullptr;
    // A cell the table gives back is refilled with the new record; another one is created only
    // when there is none to reuse.
    if (auto* cell = dynamic_cast<ChatCell*>(table->dequeueCell())) {
        cell->setData(m_channel, static_cast<int>(index), m_boardAllianceId);
        return cell;
    }
    return ChatCell::create(m_channel, static_cast<int>(index), m_infoList.get(), m_boardAllianceId);
}

void ChatView::scrollViewDidScroll(ScrollView*) {
    if (!m_tableView) return;
    const float offset = m_tableView->getContentOffset().y;
    // How far the list is dragged past its oldest end: with a minimum offset of -500, an offset of
    // -560 is a pull of 60, while -400 gives -100 and counts as no pull.
    const float pull = m_tableView->minContainerOffset().y - offset;
    const bool further = offset < m_lastOffsetY;
    m_lastOffsetY = offset;
    if (pull <= kPullShow) {
        if (m_loadingMoreText) m_loadingMoreText->setVisible(false);
        return;
    }
    if (m_loadingMoreText) m_loadingMoreText->setPositionY(m_loadingTextBaseY - (pull - kPullShow));
    // A list springing back passes the same offsets as the drag did, so only outward movement may
    // ask for history, and not while the pause of an earlier attempt runs.
    if (!further || !m_historyRequestAllowed) {
        if (m_loadingMoreText) m_loadingMoreText->setVisible(false);
        return;
    }
    // Spent even when there is no older page, and given back by the timer or by updateChat(),
    // whichever comes first.
    m_historyRequestAllowed = false;
    scheduleOnce([this](float dt) { reSetRequest(dt); }, kRequestPause, kRequestKey);
    HVRChatController* controller = chat();
    // The comment board is in neither condition, so a pull there asks for nothing.
    const bool more = (m_channel == 0 && controller->kingdomHasMore) || (m_channel == 2 && controller->allianceHasMore);
    if (!more) return;
    if (pull > kPullHold) {
        const float held = m_tableView->minContainerOffset().y - kPullHold;
        // Stored before the offset is set: if that call leads back into this method, the offset
        // equals the stored one, counts as no further drag and returns early. The hint is shown
        // afterwards because that early return hides it.
        m_lastOffsetY = held;
        m_tableView->setContentOffset(Vec2(m_tableView->getContentOffset().x, held), false);
    }
    if (m_loadingMoreText) m_loadingMoreText->setVisible(true);
    controller->sendRequestChat(m_channel);
    // Touches stay off and the spinner stays up until updateChat() reverses both.
    m_tableView->setTouchEnabled(false);
    HVRGameController::getInstance()->showWaitInterface();
}

void ChatView::reSetRequest(float) { m_historyRequestAllowed = true; }

void ChatView::updateChat(Ref*) {
    m_historyRequestAllowed = true;
    if (m_loadingMoreText) m_loadingMoreText->setVisible(false);
    HVRGameController::getInstance()->removeWaitInterface();
    if (!m_tableView) return;
    const Vec2 offset = m_tableView->getContentOffset();
    // Compared before the reload, since new rows can change the maximum offset.
    const bool wasAtBottom = offset.y >= m_tableView->maxContainerOffset().y;
    m_tableView->reloadData();
    // A reader at the newest row follows the new ones, and one who scrolled away keeps the offset.
    // A list that has just outgrown the box, say 6 rows where 5 fit, is taken to its newest row.
    if (wasAtBottom) {
        m_tableView->setContentOffset(m_tableView->maxContainerOffset(), false);
        m_atBottom = true;
    } else if (m_atBottom) {
        // m_atBottom records that the list was taken to its end earlier, not where it stands now;
        // together with a false wasAtBottom it means the reader has scrolled away.
        m_tableView->setContentOffset(offset, false);
    } else if (m_cellCount > m_rowsFit) {
        m_tableView->setContentOffset(m_tableView->maxContainerOffset(), false);
        m_atBottom = true;
    }
    m_tableView->setTouchEnabled(true);
}

// --- sending ---

void ChatView::onPostBtnClick(Ref*, Control::EventType) {
    HVRChatController* controller = chat();
    // With an interval of 3, a tap is refused at counts 0, 1 and 2 and goes through at 3. The
    // count then starts over for all the roads below.
    if (m_secondsSinceSend < controller->chatInterval) {
        HVRCommonUtils::flyText(text("105307"));
        return;
    }
    m_secondsSinceSend = 0;
    std::string typed = m_inputField ? m_inputField->getText() : std::string();
    if (m_channel == 3) {
        auto* command = new AllianceSendCommentCommand(m_boardAllianceId, typed,
                                                       HVRLocalController::shared()->getLanguageFileName());
        // The comment as sent, not as the field holds it when the reply comes.
        HVRSafeObject<ChatView> view(this);
        command->setSuccessCallback(
                CallFuncO::create([view, typed](Ref*) { view->callBackSuccess(String::create(typed)); }, nullptr));
        command->sendAndRelease();
        afterSend();
        return;
    }
    // afterSend() is not called here: the text must stay in the field until the question in
    // sendNotice() is answered, because the answers read it from there.
    if (m_channel == 0 && m_noticeMode == 1) {
        if (m_inputField) m_inputField->closeIME();
        sendNotice();
        return;
    }
    if (typed.empty()) return;
    int post = CHAT_POST_PLAIN;
    HVRChatCMDController* commands = HVRChatCMDController::getInstance();
    // Only a known command ("/roll") is replaced and marked; any other "/" text goes as typed.
    const std::string content = commands->isChatCMD(typed) ? commands->getChatCMDContent(typed) : std::string();
    // Empty content means that the text was no command, or one without a replacement, and the
    // typed words stay as they are.
    if (!content.empty()) {
        typed = content;
        post = CHAT_POST_COMMAND;
    }
    controller->sendCountryChat(typed.c_str(), m_channel, post, "", "", nullptr, "");
    afterSend();
}

void ChatView::afterSend() {
    if (m_inputField) {
        m_inputField->setText("");
        m_inputField->closeIME();
        m_inputField->openIME();
    }
    restoreLayout();
}

// The table's values come from initChatTableView() or the latest switchState(), the input line's
// from initWith(). Before the table is ready, only the input line is moved.
void ChatView::restoreLayout() {
    if (m_tableView && m_tableReady) {
        m_tableView->setPositionY(m_savedTableY);
        m_tableView->setViewSize(m_savedViewSize);
    }
    if (m_editBGNode) m_editBGNode->setPositionY(m_savedInputY);
}

// Adds the player's own comment locally from the text that was sent, without a new request for the
// board. It goes to the back as the newest, and the notification brings updateChat() to show it.
void ChatView::callBackSuccess(Ref* comment) {
    auto* sent = dynamic_cast<String*>(comment);
    const HVRPlayerInfo& player = HVRGlobalData::shared()->playerInfo;
    HVRChatInfo record;
    record.senderUid = player.uid;
    record.senderName = player.name;
    record.type = 3;
    // Divided before it is narrowed to int: a getTime() of 1500999 is stored as 1500.
    record.time = static_cast<int>(HVRWorldController::getInstance()->getTime() / 1000);
    record.allianceId = player.getAllianceId();
    record.senderAllianceId = player.getAllianceId();
    if (player.isInAlliance()) {
        record.asn = player.allianceInfo.abbr;
        record.senderPic = player.allianceInfo.icon;
        record.typeCopy = 2;
    } else {
        record.senderPic = player.pic;
        record.typeCopy = 1;
    }
    record.msg = sent ? sent->getCString() : std::string();
    chat()->boardMessages.push_back(record);
    notices()->postNotification(notice::kChatUpdate);
}

void ChatView::onChangeState(Ref*, Control::EventType) {
    if (!chat()->getIsNoticeOpen()) return;
    // The mode flips before the call, as switchState(false) moves the table by one band in the
    // direction of the new mode.
    m_noticeMode = m_noticeMode == 1 ? 0 : 1;
    switchState(false);
}

// With first, the table's size is worked out from the list box, so the call may be repeated.
// Without it, the band is taken from or added to the present size, so the call must follow a real
// change of mode or the table would drift. The result is saved for restoreLayout().
void ChatView::switchState(bool first) {
    HVRChatController* controller = chat();
    const bool notice = m_noticeMode == 1;
    if (m_btnState) HVRCommonUtils::setButtonSprite(m_btnState.get(), notice ? "chat_country_btn2.png" : "chat_country_btn1.png");
    if (m_sendBtn) HVRCommonUtils::setButtonSprite(m_sendBtn.get(), notice ? "btn_blue_02.png" : "btn_grey_02.png");
    if (m_inputField) {
        m_inputField->setMaxChars(notice ? controller->getNoticeCharMax() : kMaxChars);
        m_inputField->changeBG(notice ? "chat_notice_input_bg.png" : "UI_Alliance_TextBox.png");
    }
    if (m_noticeBGNode) m_noticeBGNode->setVisible(notice);
    if (!m_tableView || !m_infoList) return;
    Size view = first ? m_infoList->getContentSize() : m_tableView->getViewSize();
    float y = first ? 0 : m_tableView->getPositionY();
    // Position and height change by the same amount, so their sum stays and only one edge of the
    // table moves: with a band of 50, a height of 600 at 0 becomes 550 at 50.
    if (notice) {
        view.height -= kNoticeBand;
        y += kNoticeBand;
    } else if (!first) {
        view.height += kNoticeBand;
        y -= kNoticeBand;
    }
    m_tableView->setViewSize(view);
    m_tableView->setPositionY(y);
    m_savedTableY = y;
    m_savedViewSize = view;
}

void ChatView::sendNotice() {
    HVRChatController* controller = chat();
    HVRGlobalData* data = HVRGlobalData::shared();
    // An end of 1060 at world time 1000 leaves 60, and the countdown dialog opens instead of the
    // question. At 0 or less the sending goes on.
    const int64_t left = data->changeTime(static_cast<int64_t>(controller->getNoticeBanTime())) - data->getWorldTime();
    if (left >= 1) {
        HVRYesNoDlg::showTimeWithDes(text("105334"), text("105335"), static_cast<int>(left));
        return;
    }
    if (!m_inputField || m_inputField->getText().empty()) return;
    HVRToolController* tools = HVRToolController::getInstance();
    const std::string name = tools->hasToolInfo(kHornItem) ? tools->getToolInfoById(kHornItem)->getName() : std::string();
    // An item without a record counts as none held, which leads to the offer to pay the notice
    // price.
    const int held = tools->hasToolInfo(kHornItem) ? tools->getToolInfoById(kHornItem)->getCNT() : 0;
    // The callbacks hold the window through this and read the text only when the player confirms.
    HVRSafeObject<ChatView> view(this);
    if (held <= 0) {
        HVRYesNoDlg::showButtonAndGold(text("105333", {"", name}), [view]() { view->sureSendNoticeByPoint(); },
                                       text("confirm"), controller->getNoticePrice());
    } else {
        HVRYesNoDlg::show(text("104955", {"", name}), [view]() { view->sureSendNoticeByTool(); }, 0, false,
                          [view]() { view->cancelSendNotice(); });
    }
}

void ChatView::sureSendNoticeByPoint() {
    HVRChatController* controller = chat();
    // Too little of the resource ends here without afterSend(), so the text stays in the field for
    // another try.
    if (!HVRCommonUtils::isEnoughResourceByType(5, controller->getNoticePrice())) {
        HVRYesNoDlg::showYesDialog(text("104912"), false, nullptr);
        return;
    }
    controller->sendNotice(m_inputField ? m_inputField->getText() : "", kHornItem, true, "");
    afterSend();
}

void ChatView::sureSendNoticeByTool() {
    chat()->sendNotice(m_inputField ? m_inputField->getText() : "", kHornItem, false, "");
    afterSend();
}

// Declining clears the field just as sending does.
void ChatView::cancelSendNotice() { afterSend(); }

void ChatView::onEditTextEvent(Ref* count) {
    auto* typed = dynamic_cast<Integer*>(count);
    if (!typed || !m_inputNum) return;
    // The same test as in onPostBtnClick() picks the limit, so the counter shows the one for the
    // road the text would take: 12 characters under a limit of 50 read "12/50".
    const bool notice = m_channel == 0 && m_noticeMode == 1;
    const int limit = notice ? chat()->getNoticeCharMax() : kMaxChars;
    m_inputNum->setString(std::to_string(typed->getValue()) + "/" + std::to_string(limit));
}

// --- tabs ---

void ChatView::onUnionClick(Ref*, Control::EventType) {
    if (m_channel != 0) return;
    // Set before the reload, because messages(), and with it the row count and the rows, follows
    // m_channel.
    m_channel = 2;
    if (!inAlliance()) showJoinForNoAlliance();
    if (m_allianceEmptyAtOpen) {
        chat()->sendRequestChat(2);
        m_allianceEmptyAtOpen = false;
    }
    if (m_tableView) m_tableView->reloadData();
    if (m_unionBtn) m_unionBtn->setEnabled(false);
    if (m_countryBtn) m_countryBtn->setEnabled(true);
    scrollToNewest();
    // The notice controls belong to the kingdom tab. m_noticeMode itself is kept, so coming back
    // shows the same mode again.
    if (m_noticeBGNode) m_noticeBGNode->setVisible(false);
    if (m_btnState) m_btnState->setVisible(false);
    if (chat()->getIsNoticeOpen()) placeInput(false);
}

void ChatView::onCountryClick(Ref*, Control::EventType) {
    if (m_channel != 2) return;
    // The join text hangs in the list box that both tabs share, so it has to go before the kingdom
    // list shows.
    showJointxt(false);
    m_channel = 0;
    if (m_kingdomEmptyAtOpen) {
        chat()->sendRequestChat(0);
        m_kingdomEmptyAtOpen = false;
    }
    if (m_tableView) m_tableView->reloadData();
    if (m_countryBtn) m_countryBtn->setEnabled(false);
    if (m_unionBtn) m_unionBtn->setEnabled(true);
    scrollToNewest();
    if (chat()->getIsNoticeOpen()) {
        placeInput(true);
        // With true, the size is taken from the list box again, so a band already taken off is not
        // taken off twice.
        switchState(true);
    } else {
        if (m_btnState) m_btnState->setVisible(false);
        if (m_noticeBGNode) m_noticeBGNode->setVisible(false);
    }
}

void ChatView::showJointxt(bool shown) {
    if (!m_infoList) return;
    // The old holder is found by its tag and removed first, so repeated calls do not stack two of
    // them, and a call with false is just the removal.
    if (Node* old = m_infoList->getChildByTag(kJoinTextTag)) old->removeFromParent();
    if (!shown) return;
    Node* holder = Node::create();
    holder->setTag(kJoinTextTag);
    const Size box = m_infoList->getContentSize();
    holder->setPosition(Vec2(box.width / 2, box.height / 2));
    HVRLabel* label = HVRLabel::create();
    if (label) {
        label->setFontSize(24);
        label->setDimensions(Size(400, 0));
        label->setHorizontalAlignment(TextHAlignment::CENTER);
        label->setAnchorPoint(Vec2(0.5f, 0.5f));
        label->setColor(Color3B(255, 255, 255));
        label->setString(text("E100068"));
        label->setPositionY(100);
        holder->addChild(label);
    }
    Scale9Sprite* background = Scale9Sprite::createWithSpriteFrameName("btn_blue_01.png");
    if (ControlButton* button = background ? ControlButton::create(background) : ControlButton::create()) {
        button->setPreferredSize(Size(244, 62));
        HVRCommonUtils::setButtonTitle(button, text("115020"));
        button->setPositionY(-50);
        button->addTargetWithActionForControlEvents(this, [this](Ref* sender, Control::EventType event) { onJoinClick(sender, event); },
                                                    Control::EventType::TOUCH_UP_INSIDE);
        holder->addChild(button);
    }
    m_infoList->addChild(holder);
}

void ChatView::onJoinClick(Ref*, Control::EventType) { chat()->joinAllianceBtnClick(); }

// --- the comment board ---

void ChatView::getServerData(Ref* result) {
    auto* outcome = dynamic_cast<NetResult*>(result);
    // A reply without an array of comments leaves the board list unchanged; the table is reloaded
    // all the same.
    if (auto* page = outcome ? dynamic_cast<Array*>(outcome->getData()) : nullptr) {
        std::deque<HVRChatInfo>& board = chat()->boardMessages;
        board.clear();
        for (Ref* entry : *page) {
            auto* dict = dynamic_cast<Dictionary*>(entry);
            if (!dict) continue;
            HVRChatInfo record(dict);
            record.type = 3;
            // Put at the front one by one, the entries end up reversed: a reply of A, B, C becomes
            // C, B, A, with A at the end where the newest row is shown.
            board.push_front(record);
        }
    }
    if (m_tableView) m_tableView->reloadData();
}

// --- members ---

Node* ChatView::getMember(const std::string& name) const {
    const std::pair<const char*, Node*> members[] = {
        {"m_btnState", m_btnState.get()},         {"m_sendBtn", m_sendBtn.get()},
        {"m_editNode", m_editNode.get()},         {"m_countryBtn", m_countryBtn.get()},
        {"m_unionBtn", m_unionBtn.get()},         {"m_infoList", m_infoList.get()},
        {"m_chatBg", m_chatBg.get()},             {"m_buildBG", m_buildBG.get()},
        {"m_editBGNode", m_editBGNode.get()},     {"m_inputNum", m_inputNum.get()},
        {"m_touchEditNode", m_touchEditNode.get()}, {"m_loadingMoreText", m_loadingMoreText.get()},
        {"m_tabNode", m_tabNode.get()},           {"m_noticeBGNode", m_noticeBGNode.get()},
        {"m_noticeBG1", m_noticeBG1.get()},       {"m_noticeBG2", m_noticeBG2.get()},
        {"m_noticeTxtNode", m_noticeTxtNode.get()}};
    // Null stands both for an unknown name and for a known member that the layout did not bind.
    for (const auto& [member, node] : members)
        if (name == member) return node;
    return nullptr;
}

SelectorResolver::ControlHandler ChatView::onResolveCCBCCControlSelector(Ref* target, const std::string& selectorName) {
    HVR_BIND_SELECTOR_TARGET_CHECK();
    HVR_BIND_CONTROL_SELECTOR("onChangeState", onChangeState);
    HVR_BIND_CONTROL_SELECTOR("onPostBtnClick", onPostBtnClick);
    HVR_BIND_CONTROL_SELECTOR("onUnionClick", onUnionClick);
    HVR_BIND_CONTROL_SELECTOR("onCountryClick", onCountryClick);
    // A control name from the layout that matches none of the four gets an empty handler.
    return {};
}

bool ChatView::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_btnState", ControlButton*, m_btnState);
    HVR_BIND_MEMBER("m_sendBtn", ControlButton*, m_sendBtn);
    HVR_BIND_MEMBER("m_editNode", Node*, m_editNode);
    HVR_BIND_MEMBER("m_countryBtn", ControlButton*, m_countryBtn);
    HVR_BIND_MEMBER("m_unionBtn", ControlButton*, m_unionBtn);
    HVR_BIND_MEMBER("m_infoList", Node*, m_infoList);
    HVR_BIND_MEMBER("m_chatBg", Scale9Sprite*, m_chatBg);
    HVR_BIND_MEMBER("m_buildBG", Scale9Sprite*, m_buildBG);
    HVR_BIND_MEMBER("m_editBGNode", Node*, m_editBGNode);
    HVR_BIND_MEMBER("m_inputNum", HVRLabel*, m_inputNum);
    HVR_BIND_MEMBER("m_touchEditNode", Node*, m_touchEditNode);
    HVR_BIND_MEMBER("m_loadingMoreText", HVRLabel*, m_loadingMoreText);
    HVR_BIND_MEMBER("m_tabNode", Node*, m_tabNode);
    HVR_BIND_MEMBER("m_noticeBGNode", Node*, m_noticeBGNode);
    HVR_BIND_MEMBER("m_noticeBG1", Scale9Sprite*, m_noticeBG1);
    HVR_BIND_MEMBER("m_noticeBG2", Scale9Sprite*, m_noticeBG2);
    HVR_BIND_MEMBER("m_noticeTxtNode", Node*, m_noticeTxtNode);
    return false;
}
