#pragma once

#include <string>

#include "Engine.h"
#include "Ext/GUI/HVRTableViewDelegate.h"
#include "Ext/HVRSafeObject.h"
#include "view/dialog/HVRBaseDialog.h"

class HVRLabel;

// What an opened chest gave (layout "ChestUseView"): the "item.use" reply's
// "itemEffectObj"."reward" list, one HVRChestUseViewCell per reward (one empty row without a
// list). One to four rewards size the table and the background to them; more keep the layout's
// sizes and scroll. A touch that begins outside the background closes the dialog. Leaving the
// screen credits the rewards once (HVRRewardController::retReward(list, true)).
class HVRChestUseDlg : public HVRBaseDialog,
                       public engine::SelectorResolver,
                       public engine::MemberVariableAssigner,
                       public engine::TableViewDataSource,
                       public HVRTableViewDelegate {
public:
    static constexpr const char* kLayout = "ChestUseView";
    static constexpr float kRowWidth = 500;
    static constexpr float kRowHeight = 56;

    static HVRChestUseDlg* create(engine::Dictionary* reply);
    ~HVRChestUseDlg() override;

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;

    // The reward list; null without one (or once credited).
    engine::Array* getRewards() const { return m_rewards.get(); }
    engine::TableView* getTable() const { return m_table.get(); }
    engine::Node* getTableNode() const { return m_tableNode.get(); }
    engine::Node* getBackground() const { return m_sprBG.get(); }
    HVRLabel* getTitleLabel() const { return m_titleLabel.get(); }

    engine::Size tableCellSizeForIndex(engine::TableView* table, ssize_t index) override;
    engine::Size cellSizeForTable(engine::TableView* table) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t index) override;
    ssize_t numberOfCellsInTableView(engine::TableView* table) override;

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                            const std::string& selectorName) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "HVRChestUseDlg"; }

private:
    HVRChestUseDlg() = default;
    using HVRBaseDialog::init;
    bool init(engine::Dictionary* reply);
    // Fits the table area and the background to 1 to 4 rewards.
    void sizeToRewards(size_t rewards);

    HVRSafeObject<engine::Dictionary> m_reply;  ///< kept while the rewards wait to be credited
    HVRSafeObject<engine::Array> m_rewards;
    HVRSafeObject<engine::TableView> m_table;
    HVRSafeObject<engine::Scale9Sprite> m_sprBG;
    HVRSafeObject<engine::Node> m_subNode;
    HVRSafeObject<engine::Node> m_tableNode;
    HVRSafeObject<HVRLabel> m_titleLabel;
    HVRSafeObject<engine::Node> m_bgNode;
};
