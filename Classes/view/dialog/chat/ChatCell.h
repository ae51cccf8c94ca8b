#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <deque>
#include <iterator>
#include <string>

#include "Engine.h"
#include "Ext/GUI/CCTableViewTouchIFCell.h"
#include "Ext/HVRSafeObject.h"
#include "controller/HVRChatController.h"
#include "model/HVRChatInfo.h"

class HVRHeadImgNode;
class HVRLabel;
class HVRLabelBMFont;

// One row of the built-in chat window (layout "ChatCell", 640 wide): the record at an index of the
// chat controller's list of a channel (0 kingdom, 2 alliance, 3 comment board) with its sender
// picture and line, the text or its translation, the time row, the bubble of its side and kind,
// and the join, report and welcome extras. A reused row is drawn anew by setData: whatever the
// previous record showed is hidden or emptied first.
//
// Taps: the message block opens the player action menu (after "al.check" for a kingdom message),
// the join button applies to the advertised alliance or opens the shared report, the translate
// button toggles the text, the welcome button greets a new member. What a reply acts on is taken
// at the tap: history inserted at the list's front meanwhile moves no target.
class ChatCell : public CCTableViewTouchIFCell,
                 public engine::SelectorResolver,
                 public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "ChatCell";
    static constexpr float kWidth = 640;
    static constexpr float kHeight = 130;
    static constexpr float kMeasureWidth = 450;     ///< texts wrap here when measured
    static constexpr float kMeasureFontSize = 20;
    static constexpr float kLineHeight = 48;        ///< a text at most this tall keeps the one-line bubble
    static constexpr float kTapTravel = 30;         ///< a finger that moved more vertically is a scroll
    static constexpr float kHeadSize = 60;
    static constexpr float kOwnUserX = 510;
    static constexpr float kOwnMessageX = -102;
    static constexpr float kWelcomeExtra = 60;      ///< what a new member's greeting adds to its row
    static constexpr const char* kJoinTitle = "115262";
    static constexpr const char* kJoinBackground = "btn_blue_01.png";
    static constexpr const char* kReportBackground = "mail_battlereport.png";
    static constexpr const char* kLanguagePreferenceKey = "LanguageTranslation.set.";

    // The parent is not used.
    static ChatCell* create(int channel, int index, engine::Node* parent, std::string boardAllianceId);
    ~ChatCell() override;
    bool init(int channel, int index, engine::Node* parent, std::string boardAllianceId);
    // Stores the three values and draws the record (nothing but the reset for an index outside the list).
    void setData(int channel, int index, std::string boardAllianceId);

    void showChatPicCountry(int faction);
    void showChatPicAlliance();
    // The measured size of a text (wrapped at kMeasureWidth); an empty text or a lone line break is
    // measured as "sample" with width 0.
    static engine::Size getTextDimension(const char* text);
    // An uploaded picture exists for versions 1 to 999999.
    static bool showCustomPic(int version);
    // Both Chinese, the same code, or no code.
    static bool checkSameLangBySystem(std::string lang);

    // The taller of the record's text and translation, measured once and again after the
    // translation changed (the one measurement of rows and table).
    static int textHeightOf(HVRChatInfo& record);
    // The common row's figures as one little-endian word: textHeight's high byte (its sign bit
    // clear: measured), then timeTitleSet and isNewMemberMsg clear and closeBehindPrevious set.
    static constexpr size_t kRowFiguresAt = offsetof(HVRChatInfo, textHeight) + sizeof(int) - 1;
    static constexpr uint32_t kRowFiguresMask = 0xffffff80u;
    static constexpr uint32_t kCommonRow = 0x01000000u;
    // The table row height of the record at index of the list (kHeight beyond it), stored in its
    // cellHeight. The table asks it of every row at each reload, so the common row (measured, no
    // time row decided, found close behind the one before by the whole rule, no greeting) answers
    // here in line with the height the whole rule stored, and any other takes the whole rule.
    static float rowHeight(std::deque<HVRChatInfo>& list, size_t index) {
        if (index >= list.size()) return kHeight;
        HVRChatInfo& record = list[index];
        // One load and one test for every uncommon case (a greeting of either type among them):
        // textHeight's sign byte and the three flags after it must read 0, 0, 0, 1.
        uint32_t figures;
        std::memcpy(&figures, reinterpret_cast<const unsigned char*>(&record) + kRowFiguresAt, sizeof figures);
        if (__builtin_expect((index == 0) | ((figures & kRowFiguresMask) != kCommonRow), 0))
            return rowHeightOf(list, index);
        // The whole rule stored this height when it found the row close behind the one before;
        // a dropped measurement, a decided time row or a new row before it makes the row uncommon.
        return record.cellHeight;
    }
    // The whole rule of a row's height.
    static float rowHeightOf(std::deque<HVRChatInfo>& list, size_t index);
    // The list of a row's channel (0 kingdom, 3 comment board, any other alliance).
    static std::deque<HVRChatInfo>& listOfChannel(int channel);

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    void onTranslateClick(engine::Ref* sender, engine::Control::EventType event);
    void onWelcomeClick(engine::Ref* sender, engine::Control::EventType event);
    // Command callbacks.
    void joinSuccess(engine::Ref* result);
    void openChatFun(engine::Ref* result);
    // The shared reports' replies, handed on to the chat controller's readers.
    void readMailSuccess(engine::Ref* result);
    void readDetectRepMailSuccess(engine::Ref* result);
    void readExploreMailSuccess(engine::Ref* result);

    int getChannel() const { return m_channel; }
    int getIndex() const { return m_index; }
    bool isOriginalShown() const { return m_originalShown; }
    bool isCheckPending() const { return m_checkPending; }
    engine::Node* getMember(const std::string& name) const;
    engine::Sprite* getModMark() const { return m_modMark.get(); }
    engine::Sprite* getGmMark() const { return m_gmMark.get(); }
    HVRHeadImgNode* getHeadImg() const { return m_headImg.get(); }

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) override {
        return {};
    }
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "ChatCell"; }

private:
    ChatCell() = default;
    // The record at the row's index; null outside the list.
    HVRChatInfo* record() const;
    void reset();
    void showPicture(const HVRChatInfo& record);
    void showSenderLine(const HVRChatInfo& record);
    void showText(HVRChatInfo& record);
    // The time row decided for the record (stored in it) and shown.
    void decideTimeRow(HVRChatInfo& record);
    // Side, bubble and extras; the bubble height, the welcome panel's included.
    float showBubble(HVRChatInfo& record, float bubbleHeight);
    void layOut(const HVRChatInfo& record, float bubbleHeight);
    void placeSenderLine(bool own);
    bool isOwnRow(const HVRChatInfo& record) const;
    void openMenu(int index, int channel);
    void tapJoin(const HVRChatInfo& record);
    void tapReport(const HVRChatInfo& record);

    int m_channel = 0;
    int m_index = 0;
    std::string m_boardAllianceId;
    bool m_originalShown = false;
    bool m_checkPending = false;
    int m_firstTapDlgCount = -1;
    engine::Vec2 m_touchBegan;
    int64_t m_pendingKey = 0;        ///< the record the running "al.check" is about
    HVRChatInfo m_pendingRecord;     ///< its copy at the tap, for a record without a key
    bool m_scoutSheetLoaded = false;

    engine::Size m_bubbleSize;
    engine::Vec2 m_rootPos, m_msgLabelPos, m_timeNodePos, m_nameLabelPos, m_userNodePos, m_vipLabelPos, m_honorPos,
        m_chatBGPos, m_chatBG2Pos, m_sysBGPos, m_translateNodePos, m_joinBtnPos;
    engine::Size m_rootSize, m_joinBtnSize;

    HVRSafeObject<engine::Sprite> m_modMark, m_gmMark;
    HVRSafeObject<HVRHeadImgNode> m_headImg;

    HVRSafeObject<engine::Node> m_chatCellRoot, m_userNode, m_picNode, m_msgNode, m_timeNode, m_touchNode1,
        m_touchNode2, m_translateNode, m_langNode;
    HVRSafeObject<engine::Scale9Sprite> m_playerBG0, m_playerBG1, m_playerBG2, m_chatBG, m_chatBG2, m_sysBG,
        m_noticeBG;
    HVRSafeObject<engine::Sprite> m_noticeleft, m_noticeright, m_honor;
    HVRSafeObject<HVRLabel> m_nameLabel, m_msgLabel, m_timeLabel, m_msgTime, m_translateLabel, m_welcomeLabel;
    HVRSafeObject<HVRLabelBMFont> m_vipLabel;
    HVRSafeObject<engine::ControlButton> m_translateBtn, m_joinBtn, m_welcomeBtn;
};
