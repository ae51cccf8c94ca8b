#pragma once

#include <string>

#include "Engine.h"
#include "Ext/GUI/CCTableViewTouchIFCell.h"
#include "Ext/GUI/HVRMultiColumnTableView.h"
#include "Ext/HVRSafeObject.h"
#include "view/dialog/HVRBaseDialog.h"

class HVRLabel;
class HVRPlayerInfo;
class MODManagerPopUpView;
struct HVRServerListInfo;

// The moderator's screen (layout "MODView", full screen): the moderator gold with the countdown to
// the next payment ("mod.get.gold.info"), one claim per opening ("mod.get.gold"; a refused claim
// may be tried again), and for gmFlag 4 the appointment and moderator-list pop-ups. The client
// only shows: the server decides who may claim, appoint and search.
class MODView : public HVRBaseDialog, public engine::MemberVariableAssigner, public engine::SelectorResolver {
public:
    static constexpr const char* kLayout = "MODView";

    MODView();
    ~MODView() override;
    bool init() override;

    void onEnter() override;
    void onExit() override;
    // Its requests' answers are dropped.
    void cleanup() override;
    // Every frame: the button and the countdown from the gold state.
    void update(float dt) override;

    void onClickReward(engine::Ref* sender = nullptr,
                       engine::Control::EventType event = engine::Control::EventType::TOUCH_UP_INSIDE);
    void onClickMODManager(engine::Ref* sender = nullptr,
                           engine::Control::EventType event = engine::Control::EventType::TOUCH_UP_INSIDE);
    void onClickMODList(engine::Ref* sender = nullptr,
                        engine::Control::EventType event = engine::Control::EventType::TOUCH_UP_INSIDE);
    // "mod.get.gold.info" answered: the amount and the next payment time.
    void getRewardDataBack(engine::Ref* result);
    // "mod.get.gold" answered: the figures are asked for again.
    void getRewardBack(engine::Ref* result);
    // "mod.get.gold" refused or unanswered: the claim may be tried again.
    void getRewardFailed(engine::Ref* result);

    // Milliseconds until the next payment (negative once passed).
    static long long remaining();
    bool isRewardRequested() const { return m_rewardRequested; }
    bool hasGoldInfo() const { return m_goldInfo; }
    engine::ControlButton* getRewardButton() const { return m_rewardBtn.get(); }
    engine::ControlButton* getManagerButton() const { return m_managerBtn.get(); }
    engine::ControlButton* getListButton() const { return m_listBtn.get(); }
    HVRLabel* getTimeText() const { return m_timeText.get(); }

    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    std::string getDescription() const override { return "MODView"; }

private:
    void requestGoldInfo();

    bool m_rewardRequested = false;  ///< "mod.get.gold" sent and not refused
    bool m_goldInfo = false;         ///< a gold-info reply arrived
    HVRSafeObject<engine::ControlButton> m_rewardBtn, m_managerBtn, m_listBtn;
    HVRSafeObject<HVRLabel> m_timeText, m_introText1, m_introText2;
    HVRSafeObject<engine::Node> m_bottomNode, m_bgContainer, m_fireNode1, m_fireNode2;
};

// One kingdom of the moderator pop-up's grid: a button titled with its name, disabled while it is
// the selected kingdom.
class ServerCell : public CCTableViewTouchIFCell {
public:
    static ServerCell* create(HVRServerListInfo* info);
    ~ServerCell() override;

    void setData(HVRServerListInfo* info);
    void refreshView();
    // "refreshBtnStates": enabled unless its kingdom is the selected one.
    void resetBtnState(engine::Ref* object = nullptr);
    // Selects the kingdom: "mod.search.mod" answered to the pop-up.
    void getData(MODManagerPopUpView* popUp);

    void onEnter() override;
    void onExit() override;

    HVRServerListInfo* getInfo() const { return m_info; }
    engine::ControlButton* getButton() const { return m_button.get(); }
    std::string getDescription() const override { return "ServerCell"; }

private:
    ServerCell() = default;
    bool init() override;

    HVRServerListInfo* m_info = nullptr;  ///< an entry of the world controller's kingdom list
    HVRSafeObject<engine::ControlButton> m_button;
};

// One moderator of the list (layout "MODCellCCB").
class MODCell : public engine::Node, public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "MODCellCCB";

    static MODCell* create(HVRPlayerInfo* info);
    ~MODCell() override;

    void onEnter() override;
    void onExit() override;
    HVRLabel* getNameText() const { return m_searchNameText.get(); }

    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "MODCell"; }

private:
    MODCell() = default;
    bool initCell(HVRPlayerInfo* info);

    HVRSafeObject<HVRPlayerInfo> m_info;
    HVRSafeObject<engine::Node> m_head, m_expBar;
    HVRSafeObject<HVRLabel> m_searchNameText, m_serverTxt, m_levelTxt, m_expTxt;
};

// The moderator management pop-up (layout "MODMangerPopUpView", full screen): tab 0 looks a player
// up by kingdom and name and appoints them ("mod.search.user", "mod.set"); tab 1 lists the
// moderators of the kingdom chosen in the grid ("mod.search.mod").
class MODManagerPopUpView : public HVRBaseDialog,
                            public engine::MemberVariableAssigner,
                            public engine::SelectorResolver,
                            public HVRMultiColumnTableViewDataSource,
                            public HVRMultiColumnTableViewDelegate {
public:
    static constexpr const char* kLayout = "MODMangerPopUpView";
    static constexpr int kModRowHeight = 145;

    static MODManagerPopUpView* create(int tab);
    ~MODManagerPopUpView() override;

    void onEnter() override;
    void onExit() override;
    // Its requests' answers are dropped.
    void cleanup() override;

    void showTab(int tab);
    // The kingdom and name boxes: 132014 for an empty name, 132013 for a kingdom that reads as 0.
    bool checkServerAndName();
    // The kingdom box's number: its leading digits, 0 without any.
    static int kingdomNumber(const std::string& text);

    void onClickAssignment(engine::Ref* sender = nullptr,
                           engine::Control::EventType event = engine::Control::EventType::TOUCH_UP_INSIDE);
    void onClickSearch(engine::Ref* sender = nullptr,
                       engine::Control::EventType event = engine::Control::EventType::TOUCH_UP_INSIDE);
    void onAddClick(engine::Ref* sender = nullptr,
                    engine::Control::EventType event = engine::Control::EventType::TOUCH_UP_INSIDE);
    void onListClick(engine::Ref* sender = nullptr,
                     engine::Control::EventType event = engine::Control::EventType::TOUCH_UP_INSIDE);
    void searchBack(engine::Ref* result);
    void getDataBack(engine::Ref* result);

    int getTab() const { return m_tab; }
    HVRPlayerInfo* getFoundPlayer() const { return m_found.get(); }
    engine::EditBox* getNameBox() const { return m_nameBox.get(); }
    engine::EditBox* getKingdomBox() const { return m_kingdomBox.get(); }
    HVRMultiColumnTableView* getGrid() const { return m_grid.get(); }
    engine::ScrollView* getModList() const { return m_modList.get(); }
    engine::Node* getInfoNode() const { return m_infoNode.get(); }

    engine::TableViewCell* gridAtIndex(HVRMultiColumnTableView* table, ssize_t gridIndex) override;
    ssize_t numberOfCellsInTableView(HVRMultiColumnTableView* table) override;
    ssize_t numberOfGridsInCell(HVRMultiColumnTableView*) override { return 3; }
    engine::Size gridSizeForTable(HVRMultiColumnTableView*) override { return engine::Size(210, 60); }
    void gridTouched(HVRMultiColumnTableView* table, engine::TableViewCell* grid) override;

    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    std::string getDescription() const override { return "MODManagerPopUpView"; }

private:
    MODManagerPopUpView() = default;
    bool init(int tab);

    int m_tab = -1;
    bool m_firstKingdom = false;  ///< the grid's first kingdom is still to be selected
    HVRSafeObject<HVRPlayerInfo> m_found;
    HVRSafeObject<engine::EditBox> m_nameBox, m_kingdomBox;
    HVRSafeObject<HVRMultiColumnTableView> m_grid;
    HVRSafeObject<engine::ScrollView> m_modList;
    HVRSafeObject<HVRLabel> m_kingdomText, m_nameText, m_nameHintText, m_searchNameText, m_serverTxt, m_levelTxt, m_expTxt;
    HVRSafeObject<engine::Node> m_kingdomInputNode, m_nameInputNode, m_bottomNode, m_listContainer, m_modContainer,
        m_tabNode1, m_tabNode2, m_infoNode, m_expBar, m_bgContainer, m_head, m_fireNode1, m_fireNode2;
    HVRSafeObject<engine::ControlButton> m_assignmentBtn, m_addBtn, m_listBtn;
};
