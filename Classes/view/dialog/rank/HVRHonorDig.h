#pragma once

#include <string>

#include "Engine.h"
#include "Ext/GUI/HVRTableViewDelegate.h"
#include "Ext/HVRSafeObject.h"
#include "view/dialog/HVRBaseDialog.h"

class HVRLabel;

// The honour ranks (layout "HonorInfoView"): the player's own badge and rank name at the top,
// below them all fourteen ranks from the highest, each with its badge, name and the honour it
// needs; everything read from the game database when it opens.
class HVRHonorDig : public HVRBaseDialog,
                    public engine::SelectorResolver,
                    public engine::MemberVariableAssigner,
                    public engine::TableViewDataSource,
                    public HVRTableViewDelegate {
public:
    static constexpr const char* kLayout = "HonorInfoView";
    static constexpr int kRankCount = 14;
    static constexpr float kRowWidth = 625;
    static constexpr float kRowHeight = 80;
    static constexpr int kRankZeroItem = 31000110;  ///< item 31000110 + rank names a rank
    static constexpr int kPopupFrame = 8;

    // The mode is kept, not read by the view.
    static HVRHonorDig* create(int mode);
    ~HVRHonorDig() override;

    void onEnter() override;
    void onExit() override;
    // Reloads the table.
    void updateInfo();
    void onHelpClick(engine::Ref* sender, engine::Control::EventType event);

    int getMode() const { return m_mode; }
    engine::TableView* getTable() const { return m_table.get(); }
    HVRLabel* getHonorLabel() const { return m_honor.get(); }
    HVRLabel* getCaption() const { return m_textTitle0.get(); }
    HVRLabel* getHeading() const { return m_lblTitle.get(); }
    engine::Node* getBadgeNode() const { return m_nodeHonor.get(); }
    engine::Node* getListArea() const { return m_infoList.get(); }

    engine::Size tableCellSizeForIndex(engine::TableView* table, ssize_t index) override;
    engine::Size cellSizeForTable(engine::TableView* table) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t index) override;
    ssize_t numberOfCellsInTableView(engine::TableView* table) override;
    void tableCellWillRecycle(engine::TableView* table, engine::TableViewCell* cell) override;

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                            const std::string& selectorName) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "HVRHonorDig"; }

private:
    HVRHonorDig() = default;
    bool init() override;

    HVRSafeObject<engine::Node> m_infoList, m_nodeHonor;
    HVRSafeObject<engine::Scale9Sprite> m_buildBG;
    HVRSafeObject<HVRLabel> m_honor, m_textTitle0, m_textTitle2, m_textTitle3, m_lblTitle;
    HVRSafeObject<engine::TableView> m_table;
    int m_mode = 0;
};
