#pragma once

#include <string>
#include <vector>

#include "Engine.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/GUI/HVRTableViewDelegate.h"
#include "Ext/GUI/HVRTouchSwitch.h"
#include "Ext/HVRSafeObject.h"
#include "Ext/HVRWeakCallback.h"
#include "ui/ScrollView.h"
#include "ui/TableView.h"
#include "view/dialog/HVRBaseDialog.h"

class HVRAllianceEventInfo;
class HVRAllianceInfo;

// One function of the home page's grid (layout "AllianceFunCell"): its text, picture and badge.
class AllianceFunCell : public engine::Layer, public engine::SelectorResolver, public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "AllianceFunCell";
    static AllianceFunCell* create(const std::string& textKey, HVRAllianceInfo* info, const std::string& picture,
                                   engine::Node* clipNode, int kind);
    void onEnter() override;
    void onExit() override;
    // The badge: shown only on the player's own alliance for help, war and rewards with a count.
    void updateNum(engine::Ref* unused = nullptr);
    // The number the badge shows; 0 while hidden.
    int getBadge() const;
    // Opens the cell's function.
    void openFunction();
    // The touch lies in the tap area and inside the grid's area.
    bool isTapped(engine::Touch* touch) const;

    int getFunKind() const { return m_funKind; }
    const std::string& getTextKey() const { return m_textKey; }
    const std::string& getPicture() const { return m_picture; }
    HVRLabel* getNameText() const { return m_nameTxt.get(); }
    engine::Node* getBadgeNode() const { return m_helpNumNode.get(); }
    HVRLabel* getBadgeText() const { return m_helpNumTxt.get(); }

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref*, const std::string&) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "AllianceFunCell"; }

private:
    AllianceFunCell() = default;
    bool initCell();

    std::string m_textKey;
    HVRAllianceInfo* m_info = nullptr;  ///< not retained
    std::string m_picture;
    engine::Node* m_clipNode = nullptr;  ///< the grid's area, not retained
    int m_funKind = 0;
    HVRSafeObject<HVRLabel> m_nameTxt, m_helpNumTxt;
    HVRSafeObject<engine::Node> m_iconNode, m_renderBG, m_helpNumNode;
};

// One row of the event log (layout "AllianceEventCell"); also the home page's preview row.
class AllianceEventCell : public engine::TableViewCell,
                          public engine::SelectorResolver,
                          public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "AllianceEventCell";
    static constexpr int kPreviewCharacters = 50;
    static AllianceEventCell* create(HVRAllianceEventInfo* event, HVRAllianceEventInfo* previous);
    void setData(HVRAllianceEventInfo* event, HVRAllianceEventInfo* previous);
    // The preview form: no previous event, the text cut to 50 characters and "...".
    void showCell(HVRAllianceEventInfo* event);
    bool checkIsEventInSide(engine::Touch* touch) const;

    HVRAllianceEventInfo* getEvent() const { return m_event; }
    HVRLabel* getContentText() const { return m_contentTxt.get(); }
    HVRLabel* getTimeText() const { return m_timeTxt.get(); }
    engine::Node* getTimeHeader() const { return m_node2.get(); }
    engine::Node* getIconNode() const { return m_icon.get(); }
    engine::Node* getClickBg() const { return m_clickBg.get(); }
    float getRowHeight() const { return m_height; }

    // The kind's picture ("" for none) and content colour.
    static std::string pictureOf(int kind);
    static engine::Color3B colourOf(int kind);
    // The row's display text: the content, "115087" for an empty announcement.
    static std::string textOf(HVRAllianceEventInfo* event);
    // A text measured as a row: the label's height plus 6, at least 56.
    static int bodyHeight(engine::Label* measure, const std::string& text);

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref*, const std::string&) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "AllianceEventCell"; }

private:
    AllianceEventCell() = default;
    void fill(HVRAllianceEventInfo* event, HVRAllianceEventInfo* previous, const std::string& text);

    HVRAllianceEventInfo* m_event = nullptr;     ///< not retained: the manager's map holds it
    HVRAllianceEventInfo* m_previous = nullptr;  ///< not retained
    float m_height = 0;
    HVRSafeObject<engine::Node> m_clickBg, m_moveNode, m_icon, m_cellBg, m_node1, m_node2;
    HVRSafeObject<HVRLabel> m_timeTxt, m_contentTxt;
};

// The alliance's home page (layout "QELAllianceInfoView"): the header, the function grid with its
// badges, the four buttons and the event log with its newest entry previewed.
class HVRAllianceInfoDlg : public HVRBaseDialog,
                           public engine::SelectorResolver,
                           public engine::MemberVariableAssigner,
                           public engine::TableViewDataSource,
                           public HVRTableViewDelegate {
public:
    static constexpr const char* kLayout = "QELAllianceInfoView";
    static constexpr float kRowPitch = 110;
    // Null record: null.
    static HVRAllianceInfoDlg* create(HVRAllianceInfo* alliance);
    ~HVRAllianceInfoDlg() override;

    void onEnter() override;
    void onExit() override;

    // The grid of the record's alliance; closes the dialog when there is no record.
    void initFun();
    void changeAllicaneIcon(engine::Ref* unused = nullptr);
    void showEventView();
    void showFunView();
    bool isEventView() const;

    // --- the event log ---
    // Asks "al.event" for the events older than the oldest held (not the announcement).
    void callMore();
    void getCallData(engine::Ref* result);
    void getEvents();
    // One sort: time, newest first; ties by key, the larger first.
    void sortData();
    void updateAllianceEvent(engine::Ref* unused);
    void updateAnnounce(engine::Ref* unused);
    // The oldest held event's key other than the announcement; "0" for none.
    static std::string lastEventTime();
    // The tapped row's event, or false when the kind takes no tap.
    bool tapsEvent(HVRAllianceEventInfo* event) const;
    void clickEventCell(HVRAllianceEventInfo* event);
    // The end of a tapped row's flash (the node that flashed): the event's action.
    void onClickEvent(engine::Node* node, HVRAllianceEventInfo* event);

    // Touches: the dialog claims every one; a release within 30 points vertically is a tap.
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    void onManagerClick(engine::Ref* = nullptr, engine::Control::EventType = engine::Control::EventType::TOUCH_UP_INSIDE);
    void onMemberClick(engine::Ref* = nullptr, engine::Control::EventType = engine::Control::EventType::TOUCH_UP_INSIDE);
    void onInviteClick(engine::Ref* = nullptr, engine::Control::EventType = engine::Control::EventType::TOUCH_UP_INSIDE);
    void onMailClick(engine::Ref* = nullptr, engine::Control::EventType = engine::Control::EventType::TOUCH_UP_INSIDE);
    void onArrowBtnClick(engine::Ref* = nullptr, engine::Control::EventType = engine::Control::EventType::TOUCH_UP_INSIDE);

    // Table data source.
    engine::Size tableCellSizeForIndex(engine::TableView* table, ssize_t idx) override;
    engine::Size cellSizeForTable(engine::TableView* table) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t idx) override;
    ssize_t numberOfCellsInTableView(engine::TableView* table) override;
    void tableCellWillRecycle(engine::TableView* table, engine::TableViewCell* cell) override;

    HVRAllianceInfo* getAllianceInfo() const { return m_alliance; }
    bool isOwnAlliance() const;
    const std::vector<HVRSafeObject<AllianceFunCell>>& getFunCells() const { return m_funCells; }
    const std::vector<HVRSafeObject<HVRAllianceEventInfo>>& getShownEvents() const { return m_shownEvents; }
    AllianceEventCell* getPreview() const { return m_preview.get(); }
    engine::TableView* getEventTable() const { return m_eventTable.get(); }
    engine::ScrollView* getFunScrollView() const { return m_funScrollView.get(); }
    engine::Node* getFunList() const { return m_funList.get(); }
    HVRLabel* getHeaderText(const std::string& member) const;
    int getEventNum() const { return m_eventNum; }
    bool isFirstLoad() const { return m_firstLoad; }
    // The opening sheets' rewards tab with the record's counts.
    int rewardsTab() const;

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref*, const std::string&) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "HVRAllianceInfoDlg"; }

private:
    HVRAllianceInfoDlg();
    bool initDialog();
    // The event row under a tap inside the event area, flashed and then opened.
    void tapEventRow(engine::Touch* touch);
    void fillHeader();
    void reloadKeepingOffset();
    // Inserts the held events not shown yet at their places; a full sort when the order broke.
    void mergeNewEvents();

    // Not retained: the player's own record lives inside the game data.
    HVRAllianceInfo* m_alliance = nullptr;
    HVRSafeObject<engine::TableView> m_eventTable;
    HVRSafeObject<engine::ScrollView> m_funScrollView;
    HVRSafeObject<engine::Label> m_measureLabel;
    std::vector<HVRSafeObject<HVRAllianceEventInfo>> m_shownEvents, m_allEvents;
    std::vector<HVRSafeObject<AllianceEventCell>> m_eventCells;
    std::vector<HVRSafeObject<AllianceFunCell>> m_funCells;
    HVRSafeObject<AllianceEventCell> m_preview;
    int m_eventNum = 0;
    bool m_firstLoad = false;
    bool m_waiting = false;
    bool m_sheetsLoaded = false;
    HVRSafeObject<HVRLabel> m_leaderTxt, m_powerTxt, m_membersTxt, m_nameTxt, m_language, m_allianceColorTxt,
        m_mailTxt, m_inviteTxt, m_memberTxt, m_managerTxt;
    HVRSafeObject<engine::Node> m_languageFlag, m_colorIcon, m_posNode1, m_posNode2, m_EditNode, m_announceNode,
        m_allianceIcon, m_viewBg, m_eventBg, m_funList, m_btnArrow, m_bottomNode, m_allianceIconClickNode,
        m_eventNode, m_btnNode, m_mailClickNode, m_inviteClickNode, m_memberClickNode, m_managerClickNode;
    engine::Vec2 m_touchStart;
    bool m_moved = false;
    HVRTouchSwitch m_touch;
    HVRAliveToken<HVRAllianceInfoDlg> m_alive{this};  ///< the command callbacks hold this, not the dialog
};
