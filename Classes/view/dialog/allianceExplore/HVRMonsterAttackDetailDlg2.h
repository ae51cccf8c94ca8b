#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Engine.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/GUI/HVRTableViewDelegate.h"
#include "Ext/HVRSafeObject.h"
#include "Ext/HVRWeakCallback.h"
#include "view/dialog/HVRBaseDialog.h"

class HVRAllianceAttackCell;
class HVRExploreInfo;

// An exploration under way at a monster tile (layout "NewworldMonsterView2"): the chain of up to
// six monsters with the ones done and the current one, the time left with its bar, the log of
// results, a monster's card while a slot is held, and the recall button for the leader.
class HVRMonsterAttackDetailDlg2 : public HVRBaseDialog,
                                   public engine::MemberVariableAssigner,
                                   public engine::SelectorResolver,
                                   public engine::TableViewDataSource,
                                   public HVRTableViewDelegate {
public:
    static constexpr const char* kLayout = "NewworldMonsterView2";
    static constexpr int kSlots = 6;
    static constexpr float kBarWidth = 254;
    static constexpr float kRowWidth = 580;

    static HVRMonsterAttackDetailDlg2* create(unsigned tileIndex);
    ~HVRMonsterAttackDetailDlg2() override;
    using HVRBaseDialog::init;
    bool init(unsigned tileIndex);
    void onEnter() override;
    void onExit() override;

    void requestDetail();
    // The detail's reply, success and failure alike.
    void initView(engine::Ref* result = nullptr);
    void updateViewTime(float dt);
    void refreshMaze();
    // Shows the card of the monster of slot k (1..6), bounded to the order.
    void refreshAttackCellPos(int slot);
    void onReturnClick(engine::Ref* sender, engine::Control::EventType event);
    void confirmReturn();
    void onResultAdded(engine::Ref* result);
    void onExploreOver(engine::Ref* tile);
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    // The percent text of progress p: "%.f" of p x 100 and "%".
    static std::string percentText(float progress);
    // The monsters of the tile's order, in order; empty without a record.
    std::vector<std::string> monsters() const;
    // The last log row's text.
    std::string lastRowText() const;

    unsigned getTileIndex() const { return m_tileIndex; }
    bool isExploring() const { return m_exploring; }
    bool isLeader() const { return m_leader; }
    engine::Node* getSlot(int slot) const;
    engine::Sprite* getLight(int slot) const;
    engine::Node* getIconNode() const { return m_iconNode.get(); }
    HVRLabel* getNameText() const { return m_nameTTF.get(); }
    HVRLabel* getTimeText() const { return m_timeTTF.get(); }
    HVRLabel* getProgressText() const { return m_progressTTF.get(); }
    engine::Scale9Sprite* getProgressBar() const { return m_cdProgress.get(); }
    engine::ControlButton* getReturnButton() const { return m_returnBtn.get(); }
    engine::TableView* getTable() const { return m_table.get(); }
    HVRAllianceAttackCell* getCard() const { return m_card.get(); }
    engine::Array* getResults() const { return m_results.get(); }

    engine::Size tableCellSizeForIndex(engine::TableView* table, ssize_t index) override;
    engine::Size cellSizeForTable(engine::TableView*) override { return engine::Size(600, 30); }
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t index) override;
    ssize_t numberOfCellsInTableView(engine::TableView* table) override;

    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    std::string getDescription() const override { return "HVRMonsterAttackDetailDlg2"; }

private:
    HVRMonsterAttackDetailDlg2() = default;
    HVRExploreInfo* record() const;
    size_t resultCount() const { return m_results ? m_results->count() : 0; }
    std::string rowText(ssize_t index) const;
    void removeSpinner();

    bool m_sheetsLoaded = false;
    unsigned m_tileIndex = 0;
    bool m_exploring = false;
    bool m_leader = false;
    HVRSafeObject<engine::Node> m_spinner;
    HVRSafeObject<HVRAllianceAttackCell> m_card;
    HVRSafeObject<engine::Array> m_results;
    HVRSafeObject<engine::TableView> m_table;
    HVRSafeObject<engine::Sprite> m_bg;
    HVRSafeObject<engine::Node> m_topNode, m_downNode, m_tipNode, m_listNode, m_monsterNode, m_iconNode;
    HVRSafeObject<HVRLabel> m_nameTTF, m_timeTTF, m_progressTTF;
    HVRSafeObject<engine::Scale9Sprite> m_cdProgress;
    HVRSafeObject<engine::ControlButton> m_returnBtn;
    HVRSafeObject<engine::Sprite> m_lights[kSlots];
    HVRAliveToken<HVRMonsterAttackDetailDlg2> m_alive{this};
};
