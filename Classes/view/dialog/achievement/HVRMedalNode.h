#pragma once

#include <string>
#include <vector>

#include "Engine.h"
#include "Ext/GUI/HVRTableViewDelegate.h"
#include "Ext/HVRSafeObject.h"

// The medal wall (layout "MedalNewNode"): the medals three to a shelf row in a table of its list
// node. Mode 0 shows the player's own medals, where a tapped obtained medal becomes the shown
// medal once the wall is left ("medal.save"); mode 1 another player's, filled beforehand through
// HVRAchievementController::getOtherMedalInfo(list).
class HVRMedalNode : public engine::Node,
                     public engine::TableViewDataSource,
                     public HVRTableViewDelegate,
                     public engine::SelectorResolver,
                     public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "MedalNewNode";
    static constexpr int kTableTag = 999;
    static constexpr int kPerRow = 3;
    static constexpr float kRowWidth = 640;
    static constexpr float kRowHeight = 228;

    // The medal the player tapped on the own wall; emptied whenever a wall is made or entered.
    static inline std::string selectedMedalId;

    static HVRMedalNode* create(int mode);
    ~HVRMedalNode() override;

    void onEnter() override;
    void onExit() override;
    void reloadData(engine::Ref* object = nullptr);

    int getMode() const { return m_mode; }
    const std::vector<std::string>& getIds() const { return m_ids; }
    engine::TableView* getTable() const { return m_table.get(); }
    engine::Node* getListNode() const { return m_listNode.get(); }

    engine::Size tableCellSizeForIndex(engine::TableView* table, ssize_t index) override;
    engine::Size cellSizeForTable(engine::TableView* table) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t index) override;
    ssize_t numberOfCellsInTableView(engine::TableView* table) override;

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                            const std::string& selectorName) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "HVRMedalNode"; }

private:
    HVRMedalNode() = default;
    using engine::Node::init;
    bool init(int mode);

    int m_mode = 0;
    bool m_sheetLoaded = false;
    std::vector<std::string> m_ids;
    HVRSafeObject<engine::TableView> m_table;
    HVRSafeObject<engine::Node> m_listNode;
    HVRSafeObject<engine::Label> m_rdMsgLabel;
};
