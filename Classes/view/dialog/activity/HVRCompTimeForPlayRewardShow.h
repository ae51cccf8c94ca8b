#pragma once

#include <string>
#include <vector>

#include "Engine.h"
#include "Ext/GUI/HVRMultiColumnTableView.h"
#include "Ext/HVRSafeObject.h"
#include "view/dialog/HVRBaseDialog.h"

class HVRLabel;
struct _rewardItemIdCount;

// A play-time task's rewards (layout "CompTimeForPlayRewardShow"), one
// HVRCompTimeForPlayRewardShowCell per reward, and the claim button, enabled while the reward
// waits. The button stays disabled from the tap until the claim fails. A tap outside the panel
// closes the pop-up.
class HVRCompTimeForPlayRewardShow : public HVRBaseDialog,
                                     public engine::SelectorResolver,
                                     public engine::MemberVariableAssigner,
                                     public HVRMultiColumnTableViewDataSource,
                                     public HVRMultiColumnTableViewDelegate {
public:
    static constexpr const char* kLayout = "CompTimeForPlayRewardShow";
    static constexpr float kGridWidth = 240;
    static constexpr float kGridHeight = 120;

    static HVRCompTimeForPlayRewardShow* create(const std::string& activityId, const std::string& taskId);
    ~HVRCompTimeForPlayRewardShow() override;

    void onRewardBtnClick(engine::Ref* sender = nullptr,
                          engine::Control::EventType event = engine::Control::EventType::TOUCH_UP_INSIDE);
    void onCloseBtnClick(engine::Ref* sender = nullptr,
                         engine::Control::EventType event = engine::Control::EventType::TOUCH_UP_INSIDE);
    // The claim's outcome: success keeps the button disabled, failure gives it back.
    void refreshViewS(engine::Ref* result = nullptr);
    void refreshViewF(engine::Ref* result = nullptr);

    engine::ControlButton* getRewardButton() const { return m_rewardBtn.get(); }
    HVRMultiColumnTableView* getGrid() const { return m_grid.get(); }
    HVRLabel* getRewardTitle() const { return m_rwdLabel.get(); }
    engine::Node* getTouchNode() const { return m_touchNode.get(); }
    size_t rewardCount() const;

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    engine::TableViewCell* gridAtIndex(HVRMultiColumnTableView* table, ssize_t index) override;
    ssize_t numberOfCellsInTableView(HVRMultiColumnTableView*) override { return static_cast<ssize_t>(rewardCount()); }
    ssize_t numberOfGridsInCell(HVRMultiColumnTableView*) override { return 1; }
    engine::Size gridSizeForTable(HVRMultiColumnTableView*) override { return engine::Size(kGridWidth, kGridHeight); }
    void gridTouched(HVRMultiColumnTableView*, engine::TableViewCell*) override {}

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) override {
        return {};
    }
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                           const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "HVRCompTimeForPlayRewardShow"; }

private:
    HVRCompTimeForPlayRewardShow() = default;
    using HVRBaseDialog::init;
    bool init(const std::string& activityId, const std::string& taskId);
    // The task's rewards, read anew each time (the record may be replaced); null without a task.
    const std::vector<_rewardItemIdCount>* rewards() const;

    HVRSafeObject<HVRMultiColumnTableView> m_grid;
    HVRSafeObject<HVRLabel> m_descTxt;
    HVRSafeObject<engine::ControlButton> m_rewardBtn;
    HVRSafeObject<engine::Node> m_rewardListBG;
    HVRSafeObject<engine::Node> m_rewardListNode;
    HVRSafeObject<engine::Node> m_listNode;
    HVRSafeObject<engine::Node> m_touchNode;
    HVRSafeObject<HVRLabel> m_rwdLabel;
    std::string m_taskId;
    std::string m_activityId;
    bool m_touchOutside = false;  ///< the touch under way began outside the panel
};
