#pragma once

#include <deque>
#include <string>

#include "Engine.h"
#include "Ext/ChatService/ChatServiceTarvel.h"
#include "Ext/GUI/HVRTableViewDelegate.h"
#include "Ext/HVRSafeObject.h"
#include "view/dialog/HVRBaseDialog.h"

class HVRChatInfo;
class HVRInputFieldMultiLine;
class HVRLabel;

// The chat window the game draws itself (layout "ChatView"): the kingdom (0) and alliance (2)
// channels with their tabs, or the comment board of one alliance (3); one ChatCell per record of
// the chat controller's list, older pages by pulling the list down, the input field and its send
// button and, in the kingdom channel while notices are on, the switch to the paid notice (horn).
// The messages live in the controller; between openings only the unsent text survives.
class ChatView : public HVRBaseDialog,
                 public engine::SelectorResolver,
                 public engine::MemberVariableAssigner,
                 public engine::TableViewDataSource,
                 public HVRTableViewDelegate,
                 public ChatServiceMessageListener {
public:
    static constexpr const char* kLayout = "ChatView";
    static constexpr int kJoinTextTag = 124;
    static constexpr int kMaxChars = 500;
    static constexpr float kPullShow = 30;        ///< pulled further than this the older page is asked
    static constexpr float kPullHold = 80;        ///< the list is held here while the page comes
    static constexpr float kNoticeBand = 80;      ///< the notice band above the input
    static constexpr float kRequestPause = 5;     ///< seconds a pull asks nothing after a request
    static constexpr int kSendCounterStart = 10;

    // The kingdom channel.
    static ChatView* create();
    // channel 0 kingdom, 2 alliance, 3 the comment board of the alliance boardAllianceId;
    // noticeMode 1 opens the kingdom input for notices (only while notices are on).
    static ChatView* create(int channel, const std::string& boardAllianceId, int noticeMode);
    ~ChatView() override;

    void onEnter() override;
    void onExit() override;

    // --- table ---
    engine::Size tableCellSizeForIndex(engine::TableView* table, ssize_t index) override;
    engine::Size cellSizeForTable(engine::TableView* table) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t index) override;
    ssize_t numberOfCellsInTableView(engine::TableView* table) override;
    void scrollViewDidScroll(engine::ScrollView* view) override;
    void initChatTableView();

    // --- sending ---
    void onPostBtnClick(engine::Ref* sender, engine::Control::EventType event);
    void onChangeState(engine::Ref* sender, engine::Control::EventType event);
    void onUnionClick(engine::Ref* sender, engine::Control::EventType event);
    void onCountryClick(engine::Ref* sender, engine::Control::EventType event);
    void sendNotice();
    void sureSendNoticeByPoint();
    void sureSendNoticeByTool();
    void cancelSendNotice();
    // Lays out for the notice mode: first: from the list area's own size.
    void switchState(bool first);

    // --- notifications and replies ---
    void updateChat(engine::Ref* object = nullptr);
    void onEditTextEvent(engine::Ref* count);
    void getServerData(engine::Ref* result);
    // The comment board's own post appended (comment: the String sent).
    void callBackSuccess(engine::Ref* comment);
    void showJointxt(bool show);
    void onJoinClick(engine::Ref* sender, engine::Control::EventType event);
    void onEnterFrame(float dt);
    void reSetRequest(float dt);

    // --- touches: the window claims every touch ---
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    void sendMessage(std::string) override {}
    void onTextChanged(std::string) override {}
    void onBackPressed() override {}
    void setHeightFromNative(int, int) override {}

    int getChannel() const { return m_channel; }
    const std::string& getBoardAllianceId() const { return m_boardAllianceId; }
    int getNoticeMode() const { return m_noticeMode; }
    int getSecondsSinceSend() const { return m_secondsSinceSend; }
    bool isHistoryRequestAllowed() const { return m_historyRequestAllowed; }
    bool isTableReady() const { return m_tableReady; }
    bool isAtBottom() const { return m_atBottom; }
    int getRowsFit() const { return m_rowsFit; }
    engine::TableView* getTableView() const { return m_tableView.get(); }
    HVRInputFieldMultiLine* getInputField() const { return m_inputField.get(); }
    engine::Node* getMember(const std::string& name) const;

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) override {
        return {};
    }
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "ChatView"; }

private:
    ChatView() = default;
    bool initWith(int channel, const std::string& boardAllianceId, int noticeMode);
    std::deque<HVRChatInfo>& messages() const;
    // The input field's size and place for the kingdom channel with the notice switch (narrow) or
    // without it.
    void placeInput(bool narrow);
    // Scrolls to the newest row when more rows than fit.
    void scrollToNewest();
    void afterSend();
    void restoreLayout();
    void liftSceneBack();
    void showJoinForNoAlliance();

    int m_channel = 0;
    std::string m_boardAllianceId;
    int m_noticeMode = 0;
    int m_secondsSinceSend = kSendCounterStart;
    float m_lastOffsetY = 0;
    bool m_historyRequestAllowed = true;
    int m_cellCount = 0;
    int m_rowsFit = 4;
    bool m_atBottom = false;
    bool m_kingdomEmptyAtOpen = false;
    bool m_allianceEmptyAtOpen = false;
    bool m_tableReady = false;
    bool m_commonSheetLoaded = false;
    bool m_flagSheetLoaded = false;
    float m_savedTableY = 0;
    engine::Size m_savedViewSize;
    float m_savedInputY = 0;
    float m_loadingTextBaseY = 0;

    HVRSafeObject<engine::TableView> m_tableView;
    HVRSafeObject<HVRInputFieldMultiLine> m_inputField;

    HVRSafeObject<engine::ControlButton> m_btnState, m_sendBtn, m_countryBtn, m_unionBtn;
    HVRSafeObject<engine::Node> m_editNode, m_infoList, m_editBGNode, m_touchEditNode, m_tabNode, m_noticeBGNode,
        m_noticeTxtNode;
    HVRSafeObject<engine::Scale9Sprite> m_chatBg, m_buildBG, m_noticeBG1, m_noticeBG2;
    HVRSafeObject<HVRLabel> m_inputNum, m_loadingMoreText;
};
