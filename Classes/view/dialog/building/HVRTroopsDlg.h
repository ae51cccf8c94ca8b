#pragma once

#include <array>
#include <map>
#include <string>

#include "Engine.h"
#include "Ext/GUI/CCTableViewTouchIFCell.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/GUI/HVRTableViewDelegate.h"
#include "Ext/HVRSafeObject.h"
#include "Ext/HVRWeakCallback.h"
#include "ui/TableView.h"
#include "view/dialog/HVRBaseDialog.h"

class HVRGlobalData;
class NetResult;

// The five sections of the troops overview: at home, marching, reinforcements, wounded, traps.
struct HVRTroopCounts {
    static constexpr int kSections = 5;
    std::array<int, kSections> count{};
    std::array<int, kSections> rows{};
    int reinforceHeight = 0;  ///< height of the open reinforcement section's cards
};

// One row of an open section (layout "QELTroopsTmpInfoCell"): the army look for kinds 0 to 3,
// the trap look for kind 4.
class TroopTmpInfoCell : public engine::Node, public engine::SelectorResolver, public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "QELTroopsTmpInfoCell";
    static TroopTmpInfoCell* create(const std::string& s1, const std::string& s2, const std::string& s3,
                                    const std::string& s4, const std::string& s5, const std::string& s6,
                                    const std::string& s7, int kind, const std::string& s9, const std::string& s10,
                                    const std::string& s11, const std::string& s12);
    // The arm icon of a type id: by the id's hundred from 107000, 107100, 107200, 107300 and 107900.
    static std::string armIconOf(const std::string& id);

    engine::Node* getArmyNode() const { return m_armyNode.get(); }
    engine::Node* getFortNode() const { return m_fortNode.get(); }
    HVRLabel* getFootNumText() const { return m_footNumTTF.get(); }
    HVRLabel* getNameText() const { return m_nameTTF.get(); }
    HVRLabel* getMarchNumText() const { return m_marchNumTTF.get(); }
    engine::Label* getFightNum() const { return m_fightNum.get(); }
    engine::Node* getLevelNode() const { return m_levelSprNode.get(); }
    engine::Node* getArmsIcon() const { return m_armsIcon.get(); }

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref*, const std::string&) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "TroopTmpInfoCell"; }

private:
    TroopTmpInfoCell() = default;
    bool initWith(const std::string* s, int kind);

    HVRSafeObject<HVRLabel> m_msg1Label, m_msg2Label, m_msg3Label, m_nameTTF, m_footNumTTF, m_freeNumTTF,
        m_marchNumTTF;
    HVRSafeObject<engine::Label> m_fightNum;
    HVRSafeObject<engine::Node> m_levelSprNode, m_picHead, m_picNode1, m_picNode2, m_fortNode, m_armyNode,
        m_foodPicNode, m_freeNode, m_marchNode, m_armsIcon;
};

// The overview's header (layout "QELResMoreInfoCell"): power, troops, march slots and upkeep.
class TroopMoreInfoCell : public engine::Node, public engine::SelectorResolver, public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "QELResMoreInfoCell";
    static TroopMoreInfoCell* create(int unused, const std::string& unusedText);
    void onEnter() override;
    // The bust pictures once the generals' sheets are loaded.
    void asyDelayLoad(engine::Ref* unused);

    HVRLabel* getNumText(int n) const { return n >= 1 && n <= 5 ? m_troopNumText[n - 1].get() : nullptr; }
    engine::Node* getHeadPicNode() const { return m_headPicNode.get(); }

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref*, const std::string&) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "TroopMoreInfoCell"; }

private:
    TroopMoreInfoCell() = default;
    bool initCell();

    HVRSafeObject<engine::Node> m_flagArea, m_headPicNode, m_headPicBg, m_headPic;
    HVRSafeObject<HVRLabel> m_troopText[5], m_troopNumText[5];
    HVRAliveToken<TroopMoreInfoCell> m_alive{this};  ///< the sheet loader holds this, not the header
};

// One collapsible section of the overview (layout "QELTroopsTotalTmpInfoCell").
class TroopTotalTmpInfoCell : public CCTableViewTouchIFCell,
                              public engine::SelectorResolver,
                              public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "QELTroopsTotalTmpInfoCell";
    static constexpr float kRowHeight = 160;
    static constexpr float kTapSlop = 20;

    static TroopTotalTmpInfoCell* create(int rows, const std::string& countText, const std::string& title, int,
                                         int section, int open, int, engine::Ref* reinforcements,
                                         int reinforceHeight);
    void setData(int rows, const std::string& countText, const std::string& title, int, int section, int open, int,
                 engine::Ref* reinforcements, int reinforceHeight);
    void sortTroopList(int section);
    int getIndex() const { return m_index; }
    bool isOpen() const { return m_open; }
    engine::Node* getListNode() const { return m_listNode.get(); }
    engine::Node* getPanelTitleNode() const { return m_panelTitleNode.get(); }
    engine::Sprite* getArrow() const { return m_arrow.get(); }
    HVRLabel* getTitleText() const { return m_troopTitleText.get(); }
    HVRLabel* getCountText() const { return m_troopTitleTextNum.get(); }
    engine::Scale9Sprite* getTitleBG() const { return m_titleBG.get(); }
    void onHelpBtnClick(engine::Ref*, engine::Control::EventType) {}

    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void onEnter() override;
    void onExit() override;

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "TroopTotalTmpInfoCell"; }

private:
    TroopTotalTmpInfoCell() = default;

    int m_index = 0;
    int m_rows = 0;
    bool m_open = false;
    bool m_shown = false;  ///< a section was shown before (the arrow turns over time then)
    int m_reinforceHeight = 0;
    int m_touchStartY = 0;
    HVRSafeObject<engine::Array> m_reinforcements;
    HVRSafeObject<HVRLabel> m_troopTitleText, m_troopTitleTextNum;
    HVRSafeObject<engine::Scale9Sprite> m_titleBG, m_line;
    HVRSafeObject<engine::Node> m_listNode, m_titleNode, m_panelTitleNode;
    HVRSafeObject<engine::Sprite> m_arrow;
};

// The full-screen overview of the player's forces: a header and five collapsible sections. The
// reinforcements come with "al.ref.list"; the other sections from the game data.
class HVRTroopsDlg : public HVRBaseDialog,
                     public engine::SelectorResolver,
                     public engine::MemberVariableAssigner,
                     public engine::TableViewDataSource,
                     public HVRTableViewDelegate {
public:
    static constexpr const char* kLayout = "QELMainCityMoreView";
    static constexpr float kClosedHeight = 64;
    static constexpr int kFirstTipTag = 10001;
    static constexpr int kSecondTipTag = 10002;

    static HVRTroopsDlg* create(int tab);
    ~HVRTroopsDlg() override;
    int getTab() const { return m_tab; }

    // The counts of the game data's soldiers, traps and hospital, with the reinforcement armies'
    // card height (the reinforcement count is the caller's).
    static HVRTroopCounts collectCounts(const HVRGlobalData& data, engine::Array* reinforcements);
    // The process-wide open flags of the sections, kept between dialogs.
    static bool isSectionOpen(int section);
    static void setSectionOpen(int section, bool open);

    // The reply of "al.ref.list" (also its failure and time-out, with no data).
    void getServerData(engine::Ref* result);
    void initTroopListData();
    void updateItemInfo(engine::Ref* cell);
    void changeGuideTip(engine::Ref* points);
    // An army sent home: gone from the list, its troops from the count.
    void onReinforcementGone(engine::Ref* uuid);

    const HVRTroopCounts& getCounts() const { return m_counts; }
    std::string countTextOf(int section) const;
    float sectionHeight(int section) const;
    engine::Array* getReinforcements() const { return m_reinforcements.get(); }
    engine::TableView* getTableView() const { return m_tableView.get(); }
    TroopMoreInfoCell* getHeader() const { return m_header.get(); }
    int getTipState() const { return m_tipState; }
    static int titleKeyOf(int section);

    engine::Size tableCellSizeForIndex(engine::TableView* table, ssize_t idx) override;
    engine::Size cellSizeForTable(engine::TableView* table) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t idx) override;
    ssize_t numberOfCellsInTableView(engine::TableView* table) override;
    void scrollViewDidScroll(engine::ScrollView*) override {}

    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void onEnter() override;
    void onExit() override;
    void cleanup() override;

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref*, const std::string&) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "HVRTroopsDlg"; }

private:
    HVRTroopsDlg() = default;
    bool initDialog();
    void releaseSheets();
    void showTip(int which);
    void showFromTop();

    int m_tab = 0;
    bool m_sheetsLoaded = false;
    bool m_waiting = false;  ///< the spinner stands for "al.ref.list"
    HVRTroopCounts m_counts;
    int m_forces = 0;                     ///< "forces" of the reply
    std::map<std::string, int> m_sentBy;  ///< troops of each listed army, by uuid
    HVRSafeObject<engine::Array> m_reinforcements;
    HVRSafeObject<engine::TableView> m_tableView;
    HVRSafeObject<TroopMoreInfoCell> m_header;
    HVRSafeObject<engine::Node> m_infoList, m_infoTotalNode, m_bgNode;
    HVRSafeObject<engine::Scale9Sprite> mm_bg;
    int m_tipState = 0;
    engine::Vec2 m_tipPoint1, m_tipPoint2;
    HVRAliveToken<HVRTroopsDlg> m_alive{this};  ///< the command callbacks hold this, not the dialog
};
