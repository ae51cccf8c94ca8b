#pragma once

#include <string>
#include <vector>

#include "Engine.h"
#include "Ext/GUI/CCTableViewTouchIFCell.h"
#include "Ext/GUI/HVRMultiColumnTableView.h"
#include "Ext/HVRSafeObject.h"
#include "view/dialog/HVRBaseDialog.h"

class HVRLabel;

// One entry of the settings menu (layout "QELSettingCell"): an icon over a title. A tap that
// begins on the icon and ends within 30 points of where it began performs the entry's action; a
// longer move is a scroll of the grid.
class SettingCell : public CCTableViewTouchIFCell,
                    public engine::SelectorResolver,
                    public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "QELSettingCell";
    static constexpr float kTapSlop = 30;

    static SettingCell* create(unsigned index);
    using CCTableViewTouchIFCell::init;
    // Fails for a game-master entry (10 to 13) or one above 16 while the player is none.
    bool init(unsigned index);
    void setData(unsigned index);
    // The entry's action; an index above 16 does nothing.
    void touchEvent();

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch*, engine::Event*) override {}
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    unsigned getIndex() const { return m_index; }
    HVRLabel* getNameLabel() const { return m_itemName.get(); }
    engine::Node* getIconNode() const { return m_iconNode.get(); }
    engine::Sprite* getIconBG() const { return m_iconBG.get(); }
    std::string getDescription() const override { return "SettingCell"; }

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref*, const std::string&) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;

private:
    SettingCell() = default;

    unsigned m_index = 0;
    engine::Vec2 m_touchStart;
    HVRSafeObject<HVRLabel> m_itemName;
    HVRSafeObject<engine::Node> m_iconNode, m_HintNode;
    HVRSafeObject<engine::Sprite> m_iconBG;  ///< the touch area
};

// The settings menu (layout "QELSettingView"): a grid of entries, four to a row, chosen once per
// opening by the channel, the language, the login data's switches and the game-master flag, and a
// clock line with the server time in UTC. The game-master entries only show the way: the server
// decides what their actions may do.
class HVRSettingDlg : public HVRBaseDialog,
                      public engine::SelectorResolver,
                      public engine::MemberVariableAssigner,
                      public HVRMultiColumnTableViewDataSource,
                      public HVRMultiColumnTableViewDelegate {
public:
    static constexpr const char* kLayout = "QELSettingView";
    static constexpr unsigned kLastEntry = 16;
    static constexpr int kColumns = 4;
    static constexpr float kGridWidth = 150;
    static constexpr float kGridHeight = 180;

    // What decides the entries.
    struct Rights {
        std::string channel;
        std::string language;
        bool gameMaster = false;  ///< gmFlag 1
        bool giftCode = false;    ///< "isShowCDkey"
        bool agent = false;       ///< the login configuration offers the agent switch
    };

    static HVRSettingDlg* create();
    ~HVRSettingDlg() override;

    // The entries listed for these rights, in rising order.
    static std::vector<unsigned> listedEntries(const Rights& rights);
    // The rights of the player now.
    static Rights currentRights();
    // The entry's title (a text, or a literal) and its fixed icon ("" for none or a flag).
    static std::string titleOf(unsigned index);
    static std::string iconOf(unsigned index);
    // The player is a game master (gmFlag 1).
    static bool isGameMaster();

    // Rebuilds the list of entries for the player now.
    void generateShowSetting();
    void onTimer(float dt = 0);

    void onEnter() override;
    void onExit() override;

    const std::vector<unsigned>& getEntries() const { return m_entries; }
    HVRMultiColumnTableView* getTable() const { return m_table.get(); }
    HVRLabel* getTimeText() const { return m_timeText.get(); }
    std::string getDescription() const override { return "HVRSettingDlg"; }

    engine::TableViewCell* gridAtIndex(HVRMultiColumnTableView* table, ssize_t gridIndex) override;
    ssize_t numberOfCellsInTableView(HVRMultiColumnTableView* table) override;
    ssize_t numberOfGridsInCell(HVRMultiColumnTableView*) override { return kColumns; }
    engine::Size gridSizeForTable(HVRMultiColumnTableView*) override { return engine::Size(kGridWidth, kGridHeight); }
    void gridTouched(HVRMultiColumnTableView*, engine::TableViewCell*) override {}

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref*, const std::string&) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;

private:
    HVRSettingDlg() = default;
    bool init() override;

    bool m_sheetsHeld = false;
    std::vector<unsigned> m_entries;  ///< rising entry indices
    HVRSafeObject<HVRMultiColumnTableView> m_table;
    HVRSafeObject<engine::Scale9Sprite> m_popupBG, m_xian9Spr;
    HVRSafeObject<HVRLabel> m_Tips, m_timeText;
    HVRSafeObject<engine::Node> m_listContainer;
};
