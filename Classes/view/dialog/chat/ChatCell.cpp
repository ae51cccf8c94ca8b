/*
 * Draws one row of a chat table and handles the taps on it, for the kingdom (channel 0), alliance
 * (2) and board (3) lists that HVRChatController holds. A row owns no message: it keeps a channel
 * and an index, and record() looks the message up again at each use. setData serves both a new row
 * and a reused one; it resets the nodes, fills in picture, sender and text, then decides the time
 * row, picks the bubble and places everything, and the later steps read what the earlier ones
 * left. rowHeightOf works out a row's height from the list alone and stores it in the record. Taps
 * end in onTouchEnded, which picks between welcoming, joining, opening a report and opening the
 * menu.
 */
#include "view/dialog/chat/ChatCell.h"

#include <cmath>
#include <iterator>

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRCommonUtilsVisual.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/GUI/HVRLabelBMFont.h"
#include "Ext/GUI/HVRTouchUtils.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRMathUtils.h"
#include "command/AllianceMembershipCommands.h"
#include "command/NetResult.h"
#include "controller/HVRChatController.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRGameController.h"
#include "controller/HVRLocalController.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"
#include "view/dialog/alliance/HVRAllianceFlagParNode.h"
#include "view/dialog/chat/ChatFunView.h"
#include "view/guiExt/HVRHeadImgNode.h"

using namespace engine;
using HVRRecordHelpers::text;

namespace {

const Color3B kOwnTimeColour(146, 208, 97);
const Color3B kOwnTextColour(255, 255, 255);
const Color3B kOtherTimeColour(228, 228, 228);
const Color3B kOtherTextColour(219, 219, 219);
constexpr float kOneLineBubble = 67;      ///< the layout's bubble; taller ones move the block up
constexpr float kTimeRowLift = 30;
// The sender line starts here: on the player's own rows it runs left from 613, on the others right
// from 130.
constexpr float kOwnLineX = 613;
constexpr float kOtherLineX = 130;
constexpr int kFlagSheet = 205;           ///< the alliance flags
constexpr int kScoutSheet = 6;            ///< the scout report's pictures

const std::string& playerUid() { return HVRGlobalData::shared()->playerInfo.uid; }

// The date part of a time ("%Y-%m-%d").
std::string dateOf(int seconds) { return HVRCommonUtils::timeStampToDHM(seconds).substr(0, 10); }

// Takes null so that callers can pass a layout node that was not bound without testing it first.
void show(Node* node, bool visible) {
    if (node) node->setVisible(visible);
}

void sizeBubble(Scale9Sprite* bubble, const Size& size) {
    if (bubble) bubble->setPreferredSize(size);
}

// The width as drawn, without the parents' scale: a node 100 wide at scale 0.75, or at -0.75 when
// mirrored, counts as 75.
float widthOf(Node* node) { return node ? node->getContentSize().width * std::fabs(node->getScaleX()) : 0; }

// The posts whose row carries a report button in channel 2. tapReport handles the third one in its
// default case, so a post added here needs a case there.
bool isSharedReport(int post) {
    return post == CHAT_POST_BATTLE_REPORT || post == CHAT_POST_REPORT_WITH_UID || post == CHAT_POST_ALLIANCE_EXPLORE;
}

// The list position of a record the row tapped: by its key, else where the copy's sender and time
// match; -1 when it left the list.
int currentIndexOf(const std::deque<HVRChatInfo>& list, int64_t key, const HVRChatInfo& copy) {
    for (size_t i = 0; i < list.size(); ++i) {
        const HVRChatInfo& held = list[i];
        // Without a key, sender, time and text have to match together. Two equal messages of one
        // sender in the same second can't be told apart, and the first is taken.
        if (key != 0 ? held.recordKey == key
                     : held.senderUid == copy.senderUid && held.time == copy.time && held.msg == copy.msg)
            return static_cast<int>(i);
    }
    return -1;
}

}  // namespace

// The parent is passed on, but init makes no use of it.
ChatCell* ChatCell::create(int channel, int index, Node* parent, std::string boardAllianceId) {
    auto* cell = new (std::nothrow) ChatCell();
    if (!cell) return nullptr;
    return autoreleasedOrNull(cell, cell->init(channel, index, parent, boardAllianceId));
}

// The scout pictures are given back only if tapReport loaded them for this row, which keeps the
// load and this call paired.
ChatCell::~ChatCell() {
    if (m_headImg) m_headImg->cancelHeadImg();
    if (m_scoutSheetLoaded) HVRLoadSprite::doResourceByCommonIndex(kScoutSheet, false);
}

// Loads the layout, remembers where it put the nodes and then draws the first record. The
// positions have to be read before setData runs, because layOut moves the nodes and works from the
// remembered values.
bool ChatCell::init(int channel, int index, Node*, std::string boardAllianceId) {
    if (!CCTableViewTouchIFCell::init()) return false;
    if (!CCBLoadFile(kLayout, this, this)) return false;
    setContentSize(Size(kWidth, kHeight));
    if (m_chatBG) m_bubbleSize = m_chatBG->getContentSize();
    // A node the layout did not bind counts as lying at the origin.
    auto at = [](Node* node) { return node ? node->getPosition() : Vec2::ZERO; };
    m_rootPos = at(m_chatCellRoot.get());
    m_rootSize = m_chatCellRoot ? m_chatCellRoot->getContentSize() : Size(kWidth, kHeight);
    m_msgLabelPos = at(m_msgLabel.get());
    m_timeNodePos = at(m_timeNode.get());
    m_nameLabelPos = at(m_nameLabel.get());
    m_userNodePos = at(m_userNode.get());
    m_vipLabelPos = at(m_vipLabel.get());
    m_honorPos = at(m_honor.get());
    m_chatBGPos = at(m_chatBG.get());
    m_chatBG2Pos = at(m_chatBG2.get());
    m_sysBGPos = at(m_sysBG.get());
    m_translateNodePos = at(m_translateNode.get());
    m_joinBtnPos = at(m_joinBtn.get());
    m_joinBtnSize = m_joinBtn ? m_joinBtn->getPreferredSize() : Size::ZERO;

    if (m_vipLabel) m_vipLabel->setScale(0.5f);
    m_modMark = HVRLoadSprite::createSprite("mod.png");
    m_gmMark = HVRLoadSprite::createSprite("gm.png");
    // Both marks are children of m_msgNode, so they shift with it when showBubble moves an own
    // row. They stay hidden until showSenderLine finds a matching gmFlag.
    for (Sprite* mark : {m_modMark.get(), m_gmMark.get()}) {
        if (!mark) continue;
        mark->setAnchorPoint(Vec2(0, 0.5f));
        mark->setVisible(false);
        if (m_msgNode) m_msgNode->addChild(mark);
    }
    for (ControlButton* button : {m_translateBtn.get(), m_welcomeBtn.get(), m_joinBtn.get()})
        if (button) button->setTouchPriority(2);
    if (m_joinBtn) HVRCommonUtils::setButtonTitle(m_joinBtn.get(), text(kJoinTitle));
    m_headImg = HVRHeadImgNode::create();
    // showBubble decides this again for channels 0 and 2 but not for 3, where the value set here
    // stands.
    show(m_translateNode.get(), HVRChatController::getInstance()->translateButtonOn);
    setData(channel, index, boardAllianceId);
    return true;
}

void ChatCell::onEnter() {
    CCTableViewTouchIFCell::onEnter();
    setTouchEnabled(true);
}

void ChatCell::onExit() {
    // Touches are switched off before the base class takes the row out of the scene, the reverse
    // of the order in onEnter.
    setTouchEnabled(false);
    CCTableViewTouchIFCell::onExit();
}

// Channels other than 0 and 3 fall through to the alliance list, so a caller that may hold an
// unknown channel has to check it first, as record() does.
std::deque<HVRChatInfo>& ChatCell::listOfChannel(int channel) {
    HVRChatController* chat = HVRChatController::getInstance();
    if (channel == 0) return chat->kingdomMessages;
    if (channel == 3) return chat->boardMessages;
    return chat->allianceMessages;
}

// The pointer leads into the controller's list and is meant for immediate use. A message added at
// the front makes this index name another record, and a removal can destroy the one pointed to, so
// work that waits for an answer keeps the record's key instead.
HVRChatInfo* ChatCell::record() const {
    if (m_channel != 0 && m_channel != 2 && m_channel != 3) return nullptr;
    std::deque<HVRChatInfo>& list = listOfChannel(m_channel);
    // The negative test comes first: cast to size_t, an index of -1 would turn into a huge number.
    if (m_index < 0 || static_cast<size_t>(m_index) >= list.size()) return nullptr;
    return &list[static_cast<size_t>(m_index)];
}

// Version 0, a negative one, or 1000000 and above means that no custom picture is fetched.
bool ChatCell::showCustomPic(int version) { return version >= 1 && version <= 999999; }

// An unknown language counts as the same, so nothing is translated on its account. Chinese
// variants match each other by "zh" alone; other names must be equal, so "en" and "en_US" would
// differ.
bool ChatCell::checkSameLangBySystem(std::string lang) {
    if (lang.empty()) return true;
    const std::string language = HVRLocalController::shared()->getLanguageFileName();
    if (lang.find("zh") != std::string::npos && language.find("zh") != std::string::npos) return true;
    return lang == language;
}

Size ChatCell::getTextDimension(const char* value) {
    const std::string typed = value ? value : "";
    // An empty text still gets the height of one line, measured on a sample word, so its row does
    // not collapse. Its width is reported as 0.
    if (typed.empty() || typed == "\n") {
        Size sample = Label::measureText("sample", kMeasureFontSize, kMeasureWidth);
        return Size(0, sample.height);
    }
    return Label::measureText(typed, kMeasureFontSize, kMeasureWidth);
}

int ChatCell::textHeightOf(HVRChatInfo& record) {
    // A negative height means not measured yet. The taller of original and translation is kept, so
    // switching between them needs no new row height; a record whose text changes later keeps the
    // old value until textHeight is negative again.
    if (record.textHeight < 0) {
        float height = getTextDimension(record.msg.c_str()).height;
        if (!record.translationMsg.empty())
            height = std::max(height, getTextDimension(record.translationMsg.c_str()).height);
        record.textHeight = static_cast<int>(height);
    }
    return record.textHeight;
}

namespace {

// Whether a row after the gap shows its time row: its date differs from the one before, which is
// not today's either.
bool datesDiffer(int previous, int time) {
    // With a previous message from Monday, this one from Tuesday and today Wednesday, the result
    // is true. If the previous message is from today, it is false whatever the other date is.
    const std::string previousDate = dateOf(previous);
    return previousDate != dateOf(time) && previousDate != dateOf(HVRGlobalData::shared()->getTimeStamp());
}

}  // namespace

// Besides returning the height it updates the record: textHeight, closeBehindPrevious and
// cellHeight, and it may clear an undated time title. An index past the end gives the plain height
// and changes nothing.
float ChatCell::rowHeightOf(std::deque<HVRChatInfo>& list, size_t index) {
    if (index >= list.size()) return kHeight;
    const auto at = list.begin() + static_cast<std::ptrdiff_t>(index);
    HVRChatInfo& record = *at;
    const int f = textHeightOf(record);
    // A text 100 high gives 180. As the first row it becomes 195; close behind the message before
    // it, with no time row, it becomes 160.
    float height = f > 50 ? static_cast<float>(f) + 80 : kHeight;
    // A decided time row whose text holds no date is decided again.
    if (record.timeTitleSet && !record.timeTitle.empty() && record.timeTitle.find('-') == std::string::npos) {
        record.timeTitleSet = false;
        record.timeTitle.clear();
    }
    record.closeBehindPrevious = false;
    // A title that was decided as empty means no time row, so such a record goes to the other
    // branch like an undecided one.
    if (index == 0 || (record.timeTitleSet && !record.timeTitle.empty())) {
        height += 15;
    } else {
        const HVRChatInfo& previous = *std::prev(at);
        const int gap = HVRChatController::getInstance()->timeRowGap;
        // The dates only where the gap passed: most rows follow their neighbour closely.
        record.closeBehindPrevious = static_cast<int64_t>(record.time) - previous.time < gap;
        const bool dayChanged = !record.closeBehindPrevious && datesDiffer(previous.time, record.time);
        if (!dayChanged) height -= 20;
    }
    // Room for the welcome panel that showBubble opens under such a message. It stays after the
    // welcome was sent, since only the button disappears then and the panel remains.
    if (record.type == 2 && record.isNewMemberMsg && record.senderUid != playerUid()) height += kWelcomeExtra;
    record.cellHeight = height;
    return height;
}

// --- drawing ---

void ChatCell::reset() {
    if (m_picNode) m_picNode->removeAllChildren();
    if (m_headImg) m_headImg->cancelHeadImg();
    // layOut reads m_timeLabel to learn whether there is a time row, and decideTimeRow may leave
    // the label untouched. A text left from the previous record would therefore show up as a time
    // row here.
    for (HVRLabel* label : {m_timeLabel.get(), m_msgTime.get()})
        if (label) label->setString("");
    if (m_vipLabel) m_vipLabel->setString("");
    for (Node* node : {static_cast<Node*>(m_modMark.get()), static_cast<Node*>(m_gmMark.get()),
                       static_cast<Node*>(m_joinBtn.get()), static_cast<Node*>(m_noticeBG.get()),
                       static_cast<Node*>(m_noticeright.get()), static_cast<Node*>(m_noticeleft.get()),
                       static_cast<Node*>(m_chatBG.get()), static_cast<Node*>(m_sysBG.get()),
                       static_cast<Node*>(m_chatBG2.get())})
        show(node, false);
    // The button's parent is the whole welcome panel; hiding it takes the button and its label
    // along.
    if (m_welcomeBtn) show(m_welcomeBtn->getParent(), false);
    // The join button may have been drawn as a report button.
    if (m_joinBtn) {
        HVRCommonUtils::setButtonSprite(m_joinBtn.get(), kJoinBackground);
        m_joinBtn->setPreferredSize(m_joinBtnSize);
        m_joinBtn->setPosition(m_joinBtnPos);
        HVRCommonUtils::setButtonTitle(m_joinBtn.get(), text(kJoinTitle));
    }
    // Height 0 lets the label grow with its text. The report branch of showBubble narrows it to
    // 410 by 50, which must not carry over to the next record.
    if (m_msgLabel) m_msgLabel->setDimensions(Size(480, 0));
}

void ChatCell::setData(int channel, int index, std::string boardAllianceId) {
    m_channel = channel;
    m_index = index;
    m_boardAllianceId = boardAllianceId;
    reset();
    HVRChatInfo* shown = record();
    // Without a record the row stays as reset left it, with its bubbles, buttons and time texts
    // gone.
    if (!shown) return;
    HVRChatInfo& message = *shown;
    // The same test as in rowHeightOf, because either method may be the first to meet the record.
    if (message.timeTitleSet && !message.timeTitle.empty() && message.timeTitle.find('-') == std::string::npos) {
        message.timeTitleSet = false;
        message.timeTitle.clear();
    }
    // Loaded before showPicture, which may build an alliance flag.
    if (m_channel == 3) HVRLoadSprite::doResourceByCommonIndex(kFlagSheet, true);
    showPicture(message);
    showSenderLine(message);
    showText(message);
    const int h = textHeightOf(message);
    float bubbleHeight = m_bubbleSize.height;
    // The layout's bubble already holds one line, so just the excess counts: a text 40 higher than
    // kLineHeight makes the bubble 40 higher.
    if (h > kLineHeight) bubbleHeight += static_cast<float>(h) - kLineHeight;
    message.isNew = false;
    // Must come before layOut, which takes the time text from the label this fills.
    decideTimeRow(message);
    // The height comes back changed when the welcome panel is opened, and layOut needs that final
    // value.
    bubbleHeight = showBubble(message, bubbleHeight);
    layOut(message, bubbleHeight);
}

// One of the three backgrounds is visible at a time; a faction other than 1 or 2 falls back to the
// first.
void ChatCell::showChatPicCountry(int faction) {
    show(m_playerBG0.get(), faction != 1 && faction != 2);
    show(m_playerBG1.get(), faction == 1);
    show(m_playerBG2.get(), faction == 2);
}

void ChatCell::showChatPicAlliance() {
    show(m_playerBG0.get(), true);
    show(m_playerBG1.get(), false);
    show(m_playerBG2.get(), false);
}

// Channel 3 leaves the player backgrounds as they are, since neither faction nor alliance picture
// applies there.
void ChatCell::showPicture(const HVRChatInfo& message) {
    if (m_channel == 0) showChatPicCountry(message.shili);
    if (m_channel == 2) showChatPicAlliance();
    if (!m_picNode) return;
    // A board record of this kind shows a flag in place of a head, with "Angel" as the flag for an
    // empty picture name, and returns before a head can be added on top.
    if (m_channel == 3 && message.typeCopy == 2) {
        if (HVRAllianceFlagParNode* flag = HVRAllianceFlagParNode::create(message.senderPic.empty() ? "Angel" : message.senderPic)) {
            flag->setScale(0.4f);
            m_picNode->addChild(flag);
        }
        return;
    }
    // The stock head goes in first, so the row has a picture even when there is no custom one to
    // fetch.
    if (Sprite* head = HVRLoadSprite::createSprite(message.senderPic)) {
        HVRCommonUtils::setSpriteMaxSize(head, kHeadSize);
        m_picNode->addChild(head);
    }
    if (showCustomPic(message.senderPicVer) && m_headImg)
        m_headImg->initHeadImgUrl2(m_picNode.get(), HVRCommonUtils::getCustomPicUrl(message.senderUid, message.senderPicVer),
                                   1, kHeadSize, true, Vec2::ZERO);
}

void ChatCell::showSenderLine(const HVRChatInfo& message) {
    // With the tag "ABC" the sender "Sam" reads "(ABC) Sam"; without a tag the name stands alone.
    if (m_nameLabel)
        m_nameLabel->setString(message.asn.empty() ? message.senderName : "(" + message.asn + ") " + message.senderName);
    // Board rows show just the name: honour, VIP level and marks are not touched for them.
    if (m_channel == 3) return;
    float honourWidth = 0;
    if (m_honor) {
        // Honour 0 is a level with its own icon; a negative value means there is none to show.
        const bool shown = message.honor >= 0;
        m_honor->setVisible(shown);
        if (shown) {
            m_honor->setScale(0.75f);
            HVRLoadSprite::setTexture(m_honor.get(), HVRCommonUtils::getHonorIcon(message.honor, false));
            honourWidth = widthOf(m_honor.get()) + 10;
        }
    }
    if (m_vipLabel) {
        m_vipLabel->setVisible(message.vip > 0);
        if (message.vip > 0) {
            m_vipLabel->setString(text("103001", {std::to_string(message.vip)}));
            const float x = m_honor ? m_honor->getPositionX() + honourWidth : m_honorPos.x;
            // Both x values are provisional. placeSenderLine sets them again at the end of layOut,
            // once the widths are known.
            m_vipLabel->setPositionX(x);
            if (m_nameLabel) m_nameLabel->setPositionX(x);
        }
    }
    Sprite* mark = nullptr;
    const char* picture = nullptr;
    // Flags 2, 4 and 5 share one sprite and differ in its picture. The picture is set for flag 2
    // as well, because a reused row may still carry another one. Flag 3 has a sprite of its own
    // and needs no change.
    switch (message.gmFlag) {
        case 2: mark = m_modMark.get(); picture = "mod.png"; break;
        case 5: mark = m_modMark.get(); picture = "tmod.png"; break;
        case 4: mark = m_modMark.get(); picture = "smod.png"; break;
        case 3: mark = m_gmMark.get(); break;
        default: break;
    }
    if (!mark) return;
    if (picture) HVRLoadSprite::setTexture(mark, picture);
    mark->setVisible(true);
    if (m_nameLabel)
        mark->setPosition(Vec2(m_nameLabel->getPositionX() + widthOf(m_nameLabel.get()) + 10, m_nameLabel->getPositionY()));
}

void ChatCell::showText(HVRChatInfo& message) {
    const bool same = checkSameLangBySystem(message.originalLang);
    std::string preference;
    if (!message.originalLang.empty())
        preference = UserDefault::getInstance()->getStringForKey(kLanguagePreferenceKey + message.originalLang);
    const bool own = message.senderUid == playerUid();
    // In channel 0 a translation is offered whenever there is one and the message is not the
    // player's own. Elsewhere translation must also be switched on, no preference may be stored
    // for the language, and it must differ from the game's: "fr" in an "en" game is offered, "en"
    // is not.
    bool offered = !message.translationMsg.empty() && !own;
    if (m_channel != 0)
        offered = offered && HVRGlobalData::shared()->translationOn && preference.empty() && !same;
    // showOriginal is the player's choice from onTranslateClick. It lives in the record, so it
    // outlasts the reuse of the row, while m_originalShown tells that handler which text is up
    // now.
    if (offered && !message.showOriginal) {
        if (m_msgLabel) m_msgLabel->setString(message.translationMsg);
        if (m_translateLabel) m_translateLabel->setString(text("105321", {message.originalLang}));
        m_originalShown = false;
    } else {
        if (m_msgLabel) m_msgLabel->setString(message.msg);
        if (m_translateLabel) m_translateLabel->setString(text("105322"));
        m_originalShown = true;
    }
}

// Settles once whether a record has a time row and stores the answer in it. With timeTitleSet
// true, an empty title means no row and any other title is the row's text, so a later drawing just
// repeats it.
void ChatCell::decideTimeRow(HVRChatInfo& message) {
    if (!m_timeLabel) return;
    if (message.timeTitleSet) {
        m_timeLabel->setString(message.timeTitle);
        return;
    }
    const std::string full = HVRCommonUtils::timeStampToDHM(message.time);
    const std::string date = full.substr(0, 10);
    const std::string today = dateOf(HVRGlobalData::shared()->getTimeStamp());
    auto setRow = [&](const std::string& compared) {
        // Equal dates leave the record undecided, so the next drawing compares them again.
        if (compared == date) return;
        m_timeLabel->setString(full);
        message.timeTitle = full;
        message.timeTitleSet = true;
    };
    if (m_index == 0) {
        setRow(today);
        return;
    }
    // Index 0 has returned above and record() has checked the upper end, so index - 1 is in the
    // list.
    const HVRChatInfo& previous = listOfChannel(m_channel)[static_cast<size_t>(m_index) - 1];
    // If timeRowGap were 300, a message 120 seconds after its neighbour would be settled here as
    // having no time row.
    if (static_cast<int64_t>(message.time) - previous.time < HVRChatController::getInstance()->timeRowGap) {
        m_timeLabel->setString("");
        message.timeTitle.clear();
        message.timeTitleSet = true;
        return;
    }
    // Channel 0 marks the change of day from one message to the next; the other channels mark
    // messages that are not from today.
    setRow(m_channel == 0 ? dateOf(previous.time) : today);
}

// On the board, sides go by alliance: a message from any member of the player's alliance counts as
// own.
bool ChatCell::isOwnRow(const HVRChatInfo& message) const {
    if (m_channel != 3) return message.senderUid == playerUid();
    const HVRPlayerInfo& player = HVRGlobalData::shared()->playerInfo;
    return player.isInAlliance() && message.senderAllianceId == player.getAllianceId();
}

// Turns on the parts this record needs. It relies on reset having hidden the bubbles, buttons and
// notice pictures, because in most branches it does not hide the alternatives.
float ChatCell::showBubble(HVRChatInfo& message, float bubbleHeight) {
    const bool own = isOwnRow(message);
    if (m_userNode) m_userNode->setPositionX(own ? kOwnUserX : 0);
    if (m_msgNode) m_msgNode->setPositionX(own ? kOwnMessageX : 0);
    const bool switchOn = HVRChatController::getInstance()->translateButtonOn;
    const bool inAlliance = HVRGlobalData::shared()->playerInfo.isInAlliance();
    auto colours = [this](bool ownColours) {
        if (m_msgTime) m_msgTime->setColor(ownColours ? kOwnTimeColour : kOtherTimeColour);
        if (m_msgLabel) m_msgLabel->setColor(ownColours ? kOwnTextColour : kOtherTextColour);
    };
    if (m_channel == 0) {
        if (own) {
            // The cast gives both branches a common type; a Sprite pointer and a Scale9Sprite
            // pointer do not convert to each other.
            show(message.post == CHAT_POST_NOTICE ? static_cast<Node*>(m_noticeright.get()) : m_chatBG2.get(), true);
        } else if (message.post == CHAT_POST_NOTICE) {
            show(m_noticeleft.get(), true);
            show(m_noticeBG.get(), true);
        } else {
            show(m_chatBG.get(), true);
            if (message.post != CHAT_POST_PLAIN) show(m_sysBG.get(), true);
            // The join button is offered on another player's recruiting message, and only while
            // this player has no alliance.
            if (message.post == CHAT_POST_RECRUIT && !inAlliance) show(m_joinBtn.get(), true);
        }
        show(m_translateNode.get(), !own && switchOn);
        colours(own);
    } else if (m_channel == 2) {
        if (own) {
            show(m_chatBG2.get(), true);
            message.welcomed = true;
        } else {
            show(m_chatBG.get(), true);
            if (message.isNewMemberMsg && m_welcomeBtn) {
                Node* panel = m_welcomeBtn->getParent();
                show(panel, true);
                // The bubble grows by the panel's height, so layOut moves the text up and clears
                // the space the panel takes.
                if (panel) bubbleHeight += panel->getContentSize().height;
                HVRCommonUtils::setButtonTitle(m_welcomeBtn.get(), text("77770020"));
                // After the welcome the panel stays and just the button goes, so the row keeps its
                // height.
                m_welcomeBtn->setVisible(!message.welcomed);
                if (m_welcomeLabel) m_welcomeLabel->setString(text("77000050", {message.senderName}));
            }
        }
        show(m_translateNode.get(), !own && switchOn);
        colours(own);
        if (message.post != CHAT_POST_PLAIN) show(m_sysBG.get(), true);
        // Shared reports borrow the join button under another picture, place and size, with the
        // text narrowed beside it. reset restores the join look, and onTouchEnded tells the two
        // uses apart by channel and post.
        if (isSharedReport(message.post) && inAlliance && m_joinBtn) {
            m_joinBtn->setVisible(true);
            HVRCommonUtils::setButtonSprite(m_joinBtn.get(), kReportBackground);
            m_joinBtn->setPreferredSize(Size(94, 49));
            m_joinBtn->setPosition(Vec2(547, 49));
            HVRCommonUtils::setButtonTitle(m_joinBtn.get(), "");
            if (m_msgLabel) m_msgLabel->setDimensions(Size(410, 50));
        }
    } else {
        // Board rows show one of two backgrounds, whichever side they belong to, and leave the
        // text colours alone.
        show(m_chatBG.get(), message.post == CHAT_POST_PLAIN);
        show(m_sysBG.get(), message.post != CHAT_POST_PLAIN);
    }
    return bubbleHeight;
}

void ChatCell::layOut(const HVRChatInfo& message, float bubbleHeight) {
    // Every position starts from the layout's, so a reused row carries nothing over.
    auto placeY = [](Node* node, const Vec2& original, float dy) {
        // Only y is set; x belongs to showBubble and placeSenderLine.
        if (node) node->setPosition(Vec2(node->getPositionX(), original.y + dy));
    };
    // A bubble of 67 moves nothing; one of 107 moves the block up by 40.
    const float dy = bubbleHeight - kOneLineBubble;
    const Size bubble(m_bubbleSize.width, bubbleHeight);
    for (Scale9Sprite* sprite : {m_chatBG.get(), m_chatBG2.get(), m_sysBG.get(), m_noticeBG.get()}) sizeBubble(sprite, bubble);
    // The touch area follows the bubble, so a tall message can be tapped over its full height.
    if (m_touchNode1) m_touchNode1->setContentSize(bubble);
    if (m_chatCellRoot) m_chatCellRoot->setContentSize(Size(m_rootSize.width, m_rootSize.height + dy));
    placeY(m_msgLabel.get(), m_msgLabelPos, dy);
    placeY(m_userNode.get(), m_userNodePos, dy);
    placeY(m_nameLabel.get(), m_nameLabelPos, dy);
    placeY(m_chatBG.get(), m_chatBGPos, dy);
    placeY(m_chatBG2.get(), m_chatBG2Pos, dy);
    placeY(m_sysBG.get(), m_sysBGPos, dy);
    placeY(m_vipLabel.get(), m_vipLabelPos, dy);
    placeY(m_honor.get(), m_honorPos, dy);
    placeY(m_translateNode.get(), m_translateNodePos, dy);
    // Without dy, so the hour stays at the foot of the row while a taller bubble grows upwards.
    if (m_msgTime) m_msgTime->setPositionY(m_rootPos.y + 18);
    const std::string row = m_timeLabel ? m_timeLabel->getString() : std::string();
    placeY(m_timeNode.get(), m_timeNodePos, row.empty() ? 0 : dy);
    if (row.empty()) {
        if (m_timeLabel) m_timeLabel->setString("");
        show(m_timeNode.get(), false);
        if (m_chatCellRoot) m_chatCellRoot->setPositionY(bubbleHeight > kLineHeight ? kTimeRowLift : 0);
        // With no time row the hour next to the message is the only time shown.
        if (m_msgTime) m_msgTime->setString(HVRCommonUtils::timeStampToHour(message.time));
    } else {
        bool lifted = true;
        if (m_index > 0) lifted = listOfChannel(m_channel)[static_cast<size_t>(m_index) - 1].timeTitleSet;
        if (m_chatCellRoot) m_chatCellRoot->setPositionY(lifted ? kTimeRowLift : 0);
        const size_t dash = row.find('-', 1);
        const size_t blank = row.find(' ');
        // A text like "Y-M-D 12:30" is split at the blank: the date goes to the time row, "12:30"
        // next to the message. Extra blanks are skipped, and a text with nothing after the blank
        // leaves the hour empty.
        if (dash != std::string::npos && blank != std::string::npos) {
            m_timeLabel->setString(row.substr(0, blank));
            const size_t rest = row.find_first_not_of(' ', blank);
            if (m_msgTime) m_msgTime->setString(rest == std::string::npos ? std::string() : row.substr(rest));
        } else if (m_msgTime) {
            m_msgTime->setString(row);
        }
        show(m_timeLabel.get(), true);
        show(m_msgTime.get(), true);
        show(m_timeNode.get(), true);
    }
    placeSenderLine(m_channel != 3 && message.senderUid == playerUid());
}

// Places honour, name and VIP level one after the other. With honour 30 and name 100 wide, another
// player's name starts at 170 and the level at 280; an own row mirrors this from 613, giving 573
// and 463. It runs last because it needs the final name and the honour's visibility.
void ChatCell::placeSenderLine(bool own) {
    const float honourWidth = m_honor && m_honor->isVisible() ? widthOf(m_honor.get()) + 10 : 0;
    const float nameWidth = widthOf(m_nameLabel.get());
    const float sign = own ? -1.0f : 1.0f;
    const float start = own ? kOwnLineX : kOtherLineX;
    // Own rows anchor at the right edge, so the parts extend leftwards from their x.
    const Vec2 anchor(own ? 1.0f : 0.0f, 0.5f);
    if (m_honor && m_honor->isVisible()) {
        m_honor->setAnchorPoint(anchor);
        m_honor->setPositionX(start);
    }
    if (m_nameLabel) {
        m_nameLabel->setAnchorPoint(anchor);
        m_nameLabel->setPositionX(start + sign * honourWidth);
    }
    if (m_vipLabel) {
        m_vipLabel->setAnchorPoint(anchor);
        m_vipLabel->setPositionX(start + sign * (honourWidth + nameWidth + 10));
    }
}

// --- taps ---

bool ChatCell::onTouchBegan(Touch* touch, Event*) {
    if (m_translateBtn && isTouchInside(m_translateBtn.get(), touch)) m_translateBtn->setHighlighted(true);
    // Kept for onTouchEnded, which measures from here how far the finger travelled.
    m_touchBegan = touch->getLocation();
    Node* panel = m_welcomeBtn ? m_welcomeBtn->getParent() : nullptr;
    // isVisible tells about the node itself and not its parents, so the panel has to be asked too.
    // reset hides the panel without touching the button.
    if (m_welcomeBtn && m_welcomeBtn->isVisible() && panel && panel->isVisible() && isTouchInside(m_welcomeBtn.get(), touch))
        return true;
    return isTouchInside(m_touchNode1.get(), touch) || isTouchInside(m_touchNode2.get(), touch);
}

void ChatCell::onTouchMoved(Touch* touch, Event*) {
    if (m_translateBtn && isTouchInside(m_translateBtn.get(), touch)) m_translateBtn->setHighlighted(true);
}

void ChatCell::onTouchEnded(Touch* touch, Event*) {
    if (m_translateBtn) m_translateBtn->setHighlighted(false);
    // A vertical move beyond kTapTravel is a scroll of the list and not a tap; sideways movement
    // is not measured.
    if (std::fabs(touch->getLocation().y - m_touchBegan.y) > kTapTravel) return;
    // The translate area has its own handler in onTranslateClick; going on here would open the
    // menu as well.
    if (m_translateNode && m_translateNode->isVisible() && isTouchInside(m_langNode.get(), touch)) return;
    Node* panel = m_welcomeBtn ? m_welcomeBtn->getParent() : nullptr;
    if (m_welcomeBtn && m_welcomeBtn->isVisible() && panel && panel->isVisible() &&
        isTouchInside(m_welcomeBtn.get(), touch)) {
        onWelcomeClick(m_welcomeBtn.get(), Control::EventType::TOUCH_UP_INSIDE);
        return;
    }
    if (!isTouchInside(m_touchNode1.get(), touch) && !isTouchInside(m_touchNode2.get(), touch)) return;
    HVRDialogController* dialogs = HVRDialogController::getInstance();
    // The number of open dialogs at the first tap serves as the baseline. In channels 0 and 2 a
    // different count later keeps the menu shut, so a tap cannot stack a second menu on an open
    // one.
    if (m_firstTapDlgCount < 0) m_firstTapDlgCount = dialogs->getCurrDlgCount();
    HVRChatInfo* tapped = record();
    if (!tapped) return;
    // Tested before the menu, because the button lies on the row and the same tap would otherwise
    // open the menu too.
    if (m_joinBtn && m_joinBtn->isVisible() && isTouchInside(m_joinBtn.get(), touch)) {
        if (m_channel == 0) {
            tapJoin(*tapped);
            return;
        }
        if (m_channel == 2 && isSharedReport(tapped->post)) {
            tapReport(*tapped);
            return;
        }
    }
    HVRChatController* chat = HVRChatController::getInstance();
    const HVRPlayerInfo& player = HVRGlobalData::shared()->playerInfo;
    switch (m_channel) {
        case 0: {
            if (m_checkPending || dialogs->getCurrDlgCount() != m_firstTapDlgCount) return;
            chat->selectedIndex = m_index;
            // The answer arrives later, when m_index may name another message. Key and copy let
            // openChatFun find the tapped one again; m_checkPending holds off further taps until
            // then.
            m_pendingKey = tapped->recordKey;
            m_pendingRecord = *tapped;
            m_checkPending = true;
            auto* command = new ChatIsInAllanceCommand(tapped->senderUid);
            command->setCallback(CallFuncO::create(this, &ChatCell::openChatFun, nullptr));
            command->sendAndRelease();
            return;
        }
        case 3:
            chat->selectedIndex = m_index;
            // Board messages open a menu only for a member of the alliance whose board it is, and
            // not on the player's own message.
            if (tapped->senderUid == player.uid || !player.isInAlliance()) return;
            if (m_boardAllianceId == player.getAllianceId()) openMenu(m_index, 3);
            return;
        case 2:
            if (dialogs->getCurrDlgCount() == m_firstTapDlgCount) openMenu(m_index, 2);
            return;
        default: return;
    }
}

void ChatCell::openMenu(int index, int channel) {
    if (ChatFunView* menu = ChatFunView::create(index, channel)) HVRDialogController::getInstance()->addDialog(menu, false, true);
}

void ChatCell::openChatFun(Ref*) {
    if (!m_checkPending) return;
    m_checkPending = false;
    // History may have arrived at the list's front meanwhile: the menu is about the tapped record.
    const int index = currentIndexOf(listOfChannel(0), m_pendingKey, m_pendingRecord);
    m_pendingKey = 0;
    // The record has left the list meanwhile, so there is nothing to open a menu for.
    if (index < 0) return;
    // onTouchEnded stored the index from the time of the tap. If it was 4 and three messages came
    // in at the front, the record is now at 7.
    HVRChatController::getInstance()->selectedIndex = index;
    openMenu(index, 0);
}

void ChatCell::tapJoin(const HVRChatInfo& tapped) {
    auto* command = new ApplyAllianceCommand(tapped.allianceId);
    // The key is copied because tapped refers into the list, which may have changed when the
    // answer comes.
    const int64_t key = tapped.recordKey;
    HVRSafeObject<ChatCell> row(this);
    command->setSuccessCallback(CallFuncO::create(
            [row, key](Ref* result) {
                // A row reused for another record keeps its own button.
                HVRChatInfo* shown = row->record();
                if (shown && shown->recordKey == key) row->joinSuccess(result);
            },
            nullptr));
    command->sendAndRelease();
    HVRGameController::getInstance()->showWaitInterface();
}

// Hides the button at once. Later drawings leave it hidden as soon as playerInfo reports an
// alliance, since showBubble checks that.
void ChatCell::joinSuccess(Ref*) { show(m_joinBtn.get(), false); }

void ChatCell::tapReport(const HVRChatInfo& tapped) {
    HVRChatController* chat = HVRChatController::getInstance();
    switch (tapped.post) {
        case CHAT_POST_BATTLE_REPORT: chat->viewBattleReport(tapped.senderUid, tapped.reportUid); break;
        case CHAT_POST_REPORT_WITH_UID:
            // The pictures are loaded once per row and before the report is opened; the flag makes
            // the destructor give them back.
            if (!m_scoutSheetLoaded) {
                HVRLoadSprite::doResourceByCommonIndex(kScoutSheet, true);
                m_scoutSheetLoaded = true;
            }
            chat->viewDetectReport(tapped.senderUid, tapped.sharedReportUid);
            break;
        // Reached for the alliance explore post, as onTouchEnded lets in just the three shared
        // kinds.
        default: chat->viewAllianceExploreReport(tapped.senderUid, tapped.reportUid); break;
    }
}

// This and the next two handlers keep nothing in the row; the controller takes the answer.
void ChatCell::readMailSuccess(Ref* result) { HVRChatController::getInstance()->viewBattleReportSuccess(result); }

void ChatCell::readDetectRepMailSuccess(Ref* result) {
    HVRChatController::getInstance()->viewDetectReportSuccess(result);
}

void ChatCell::readExploreMailSuccess(Ref* result) {
    HVRChatController::getInstance()->viewAllianceExploreReportSuccess(result);
}

void ChatCell::onTranslateClick(Ref*, Control::EventType event) {
    if (event != Control::EventType::TOUCH_UP_INSIDE) return;
    HVRChatInfo* shown = record();
    if (!shown) return;
    HVRChatInfo& message = *shown;
    // Acts on the text now visible. If the original is up and no translation exists, one is
    // requested and the label stays as it is; otherwise the two texts are swapped and the choice
    // is stored in the record for later drawings.
    if (m_originalShown) {
        if (message.translationMsg.empty()) {
            HVRChatController::getInstance()->addLocalTranslate(&message);
            return;
        }
        if (m_msgLabel) m_msgLabel->setString(message.translationMsg);
        if (m_translateLabel) m_translateLabel->setString(text("105321", {message.originalLang}));
        m_originalShown = false;
        message.showOriginal = false;
        return;
    }
    if (m_msgLabel && !message.msg.empty()) m_msgLabel->setString(message.msg);
    if (m_translateLabel) m_translateLabel->setString(text("105322"));
    m_originalShown = true;
    message.showOriginal = true;
}

void ChatCell::onWelcomeClick(Ref*, Control::EventType) {
    if (m_channel != 2) return;
    HVRChatInfo* shown = record();
    if (!shown) return;
    // Stored in the record, so the button stays away when the row is drawn again.
    shown->welcomed = true;
    show(m_welcomeBtn.get(), false);
    // Picks one of several greetings: a draw of 1 gives the text key 77000061.
    const std::string key = "7700006" + std::to_string(HVRMathUtils::getRandomInt(0, 2));
    HVRChatController::getInstance()->sendCountryChat(text(key).c_str(), 2, 0, "", "", nullptr, "");
}

Node* ChatCell::getMember(const std::string& name) const {
    // Built anew at each call from the current pointers. A name listed here whose node was not
    // bound gives null, the same as an unknown name.
    const std::pair<const char*, Node*> members[] = {
        {"m_chatCellRoot", m_chatCellRoot.get()}, {"m_userNode", m_userNode.get()},
        {"m_picNode", m_picNode.get()},           {"m_msgNode", m_msgNode.get()},
        {"m_timeNode", m_timeNode.get()},         {"m_touchNode1", m_touchNode1.get()},
        {"m_touchNode2", m_touchNode2.get()},     {"m_translateNode", m_translateNode.get()},
        {"m_langNode", m_langNode.get()},         {"m_playerBG0", m_playerBG0.get()},
        {"m_playerBG1", m_playerBG1.get()},       {"m_playerBG2", m_playerBG2.get()},
        {"m_chatBG", m_chatBG.get()},             {"m_chatBG2", m_chatBG2.get()},
        {"m_sysBG", m_sysBG.get()},               {"m_noticeBG", m_noticeBG.get()},
        {"m_noticeleft", m_noticeleft.get()},     {"m_noticeright", m_noticeright.get()},
        {"m_honor", m_honor.get()},               {"m_nameLabel", m_nameLabel.get()},
        {"m_msgLabel", m_msgLabel.get()},         {"m_timeLabel", m_timeLabel.get()},
        {"m_msgTime", m_msgTime.get()},           {"m_translateLabel", m_translateLabel.get()},
        {"m_welcomeLabel", m_welcomeLabel.get()}, {"m_vipLabel", m_vipLabel.get()},
        {"m_translateBtn", m_translateBtn.get()}, {"m_joinBtn", m_joinBtn.get()},
        {"m_welcomeBtn", m_welcomeBtn.get()}};
    for (const auto& [member, node] : members)
        if (name == member) return node;
    return nullptr;
}

SelectorResolver::ControlHandler ChatCell::onResolveCCBCCControlSelector(Ref* target, const std::string& selectorName) {
    HVR_BIND_SELECTOR_TARGET_CHECK();
    // The one control whose handler is resolved by name here. Taps on the join and welcome buttons
    // are sorted out by position in onTouchEnded.
    HVR_BIND_CONTROL_SELECTOR("onTranslateClick", onTranslateClick);
    return {};
}

bool ChatCell::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    // These names must match those in the layout, and the types the nodes it creates. A node added
    // here also needs an entry in getMember to be found by name.
    HVR_BIND_MEMBER("m_chatCellRoot", Node*, m_chatCellRoot);
    HVR_BIND_MEMBER("m_userNode", Node*, m_userNode);
    HVR_BIND_MEMBER("m_picNode", Node*, m_picNode);
    HVR_BIND_MEMBER("m_msgNode", Node*, m_msgNode);
    HVR_BIND_MEMBER("m_timeNode", Node*, m_timeNode);
    HVR_BIND_MEMBER("m_touchNode1", Node*, m_touchNode1);
    HVR_BIND_MEMBER("m_touchNode2", Node*, m_touchNode2);
    HVR_BIND_MEMBER("m_translateNode", Node*, m_translateNode);
    HVR_BIND_MEMBER("m_langNode", Node*, m_langNode);
    HVR_BIND_MEMBER("m_playerBG0", Scale9Sprite*, m_playerBG0);
    HVR_BIND_MEMBER("m_playerBG1", Scale9Sprite*, m_playerBG1);
    HVR_BIND_MEMBER("m_playerBG2", Scale9Sprite*, m_playerBG2);
    HVR_BIND_MEMBER("m_chatBG", Scale9Sprite*, m_chatBG);
    HVR_BIND_MEMBER("m_chatBG2", Scale9Sprite*, m_chatBG2);
    HVR_BIND_MEMBER("m_sysBG", Scale9Sprite*, m_sysBG);
    HVR_BIND_MEMBER("m_noticeBG", Scale9Sprite*, m_noticeBG);
    HVR_BIND_MEMBER("m_noticeleft", Sprite*, m_noticeleft);
    HVR_BIND_MEMBER("m_noticeright", Sprite*, m_noticeright);
    HVR_BIND_MEMBER("m_honor", Sprite*, m_honor);
    HVR_BIND_MEMBER("m_nameLabel", HVRLabel*, m_nameLabel);
    HVR_BIND_MEMBER("m_msgLabel", HVRLabel*, m_msgLabel);
    HVR_BIND_MEMBER("m_timeLabel", HVRLabel*, m_timeLabel);
    HVR_BIND_MEMBER("m_msgTime", HVRLabel*, m_msgTime);
    HVR_BIND_MEMBER("m_translateLabel", HVRLabel*, m_translateLabel);
    HVR_BIND_MEMBER("m_welcomeLabel", HVRLabel*, m_welcomeLabel);
    HVR_BIND_MEMBER("m_vipLabel", HVRLabelBMFont*, m_vipLabel);
    HVR_BIND_MEMBER("m_translateBtn", ControlButton*, m_translateBtn);
    HVR_BIND_MEMBER("m_joinBtn", ControlButton*, m_joinBtn);
    HVR_BIND_MEMBER("m_welcomeBtn", ControlButton*, m_welcomeBtn);
    return false;
}
