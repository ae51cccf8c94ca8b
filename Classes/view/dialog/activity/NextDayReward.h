#pragma once

#include <string>
#include <vector>

#include "Engine.h"
#include "Ext/GUI/HVRTableViewDelegate.h"
#include "Ext/HVRSafeObject.h"

// The events hub's next-day reward page (layout "NextDayRewardView"): the six reward rows and one
// button that counts down to the player's next-day reward time, then claims it ("nextday.reward").
// The button state is taken at creation; the reward is open from the second the time is reached.
class NextDayReward : public engine::Node,
                      public engine::SelectorResolver,
                      public engine::MemberVariableAssigner,
                      public engine::TableViewDataSource,
                      public HVRTableViewDelegate {
public:
    static constexpr const char* kLayout = "NextDayRewardView";
    static constexpr float kRowWidth = 550;
    static constexpr float kRowHeight = 90;
    static constexpr int kFirstReward = 12000001;  ///< database ids of the rewards, this one first
    static constexpr int kEndReward = 12000007;    ///< first id past the last reward

    static NextDayReward* create();
    ~NextDayReward() override;

    // The reward ids, in rising order.
    void setData();
    // The button's one-second countdown.
    void onTimer(float dt = 0);
    void onClickOkBtn(engine::Ref* sender = nullptr, engine::Control::EventType event = engine::Control::EventType::TOUCH_UP_INSIDE);

    const std::vector<std::string>& getRewardIds() const { return m_rewardIds; }
    engine::ControlButton* getOkButton() const { return m_btnOk.get(); }
    engine::TableView* getTable() const { return m_table.get(); }
    engine::Node* getListNode() const { return m_listNode.get(); }
    bool isCounting() const { return isScheduled(kTimerKey); }

    // Back on the scene (the hub shows one page at a time) the countdown goes on, or the claim
    // text shows when its time has come meanwhile.
    void onEnter() override;
    void onExit() override;

    engine::Size tableCellSizeForIndex(engine::TableView* table, ssize_t index) override;
    engine::Size cellSizeForTable(engine::TableView*) override { return engine::Size(kRowWidth, kRowHeight); }
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t index) override;
    ssize_t numberOfCellsInTableView(engine::TableView*) override { return static_cast<ssize_t>(m_rewardIds.size()); }

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) override {
        return {};
    }
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                           const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "NextDayReward"; }

private:
    static constexpr const char* kTimerKey = "next.day.reward.timer";

    NextDayReward() = default;
    bool init() override;
    // The player's next-day reward time: 0 none, 1 claimed, else the second it opens.
    static int rewardTime();
    void showClaimText();

    HVRSafeObject<engine::Scale9Sprite> m_listBg;
    HVRSafeObject<engine::Node> m_listNode;
    HVRSafeObject<engine::ControlButton> m_btnOk;
    HVRSafeObject<engine::TableView> m_table;
    std::vector<std::string> m_rewardIds;
    bool m_sheetsLoaded = false;
};
