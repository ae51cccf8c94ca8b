#pragma once

#include <string>

#include "Engine.h"
#include "Ext/GUI/CCIFTouchNode.h"
#include "Ext/GUI/HVRTableViewDelegate.h"
#include "Ext/HVRSafeObject.h"

class HVRLabel;

// The events hub's pay-back page (layout "RepayView"): the countdown to the event's end, the
// player's points and what the next tier needs, the points bar with a chest per tier of its
// window, and the list of tiers 1 and up (RepayCell). Rows are as tall as their rewards need. A
// reward touched shows its tip box. When the event has ended it asks once for the new state
// ("repay.info.init"). With fewer than two tiers there is no bar.
class HVRRepayDlg : public CCIFTouchNode,
                    public engine::SelectorResolver,
                    public engine::MemberVariableAssigner,
                    public engine::TableViewDataSource,
                    public HVRTableViewDelegate {
public:
    static constexpr const char* kLayout = "RepayView";
    static constexpr int kMarkerTag = 10000;  ///< the marker layer and its clip
    static constexpr int kBarTag = 10001;     ///< the bar and its clip
    static constexpr float kMarkerStep = 112; ///< points between two markers
    static constexpr float kMarkerStart = 25;
    static constexpr float kOpenLeftX = 371;  ///< a tip touched right of this opens to the left

    static HVRRepayDlg* create();
    ~HVRRepayDlg() override;

    // The tiers re-read, the list reloaded and the bar rebuilt without animation; observer of
    // "repay.info.init".
    void refreshData(engine::Ref* = nullptr);
    void initPointNode(bool animate);
    void onTimer(float dt = 0);
    void showDes(engine::Ref* object);
    void closeDes(engine::Ref* = nullptr);
    void onTipClick(engine::Ref* sender = nullptr,
                    engine::Control::EventType event = engine::Control::EventType::TOUCH_UP_INSIDE);
    void showCellWithNum();

    // --- what the page shows ---
    int getTierCount() const { return m_tierCount; }
    int getCurrentTier() const { return m_currentTier; }
    int getFirstMarker() const { return m_first; }   ///< the bar's window of tiers; -1 without a bar
    int getLastMarker() const { return m_last; }
    engine::Node* getMarkerLayer() const;
    engine::Node* getBar() const;
    engine::TableView* getTable() const { return m_table; }
    engine::Node* getDesNode() const { return m_desNode.get(); }
    HVRLabel* getDesLabel() const { return m_lblDes.get(); }
    HVRLabel* getPointLabel() const { return m_lblPointNum.get(); }
    HVRLabel* getTimeLabel() const { return m_lblTime.get(); }
    engine::Node* getRewardsNode() const { return m_nodeRewards.get(); }

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;

    engine::Size tableCellSizeForIndex(engine::TableView* table, ssize_t index) override;
    engine::Size cellSizeForTable(engine::TableView* table) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t index) override;
    ssize_t numberOfCellsInTableView(engine::TableView* table) override;
    void scrollViewDidScroll(engine::ScrollView* view) override;

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) override {
        return {};
    }
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                           const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "HVRRepayDlg"; }

private:
    static constexpr const char* kTimerKey = "repay.dlg.timer";

    HVRRepayDlg() = default;
    bool init() override;
    void buildBarFrame();
    // The height of the row of a tier (its rewards may need more than one line).
    float rowHeight(int tier) const;

    engine::TableView* m_table = nullptr;  ///< lives in m_nodeRewards
    HVRSafeObject<engine::Scale9Sprite> m_viewBg;
    HVRSafeObject<engine::Node> m_bgNode;
    HVRSafeObject<HVRLabel> m_lblTime;
    HVRSafeObject<HVRLabel> m_lblTitle;
    HVRSafeObject<HVRLabel> m_lblPointTitle;
    HVRSafeObject<HVRLabel> m_lblPointNum;
    HVRSafeObject<engine::Node> m_nodePoints;
    HVRSafeObject<HVRLabel> m_lblDes;
    HVRSafeObject<engine::Node> m_nodeRewards;
    HVRSafeObject<engine::Node> m_desNode;
    HVRSafeObject<HVRLabel> m_lblNotice;
    int m_tierCount = 0;
    int m_currentTier = 0;
    int m_first = -1;
    int m_last = -1;
    bool m_endAsked = false;  ///< "repay.info.init" went out after the end
    bool m_sheetsLoaded = false;
};
