/*
 * Declares a paged dialog whose state is a page index plus the id and summary text of the record
 * on that page. updateInfo sets the three together, and the claim handler reads them back. The
 * controls come from the layout by name, and their taps reach the handlers through the selector
 * resolver.
 */
#pragma once

#include <string>

#include "Engine.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRSafeObject.h"
#include "view/dialog/HVRBaseDialog.h"

// The rewards pushed activities granted, one pending record a page (HVRGCMRdController's list,
// read on every page): title, contents, the row of reward cells, paging arrows and the claim.
class HVRGCMRewardDlg : public HVRBaseDialog,
                        public engine::SelectorResolver,
                        public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "GCMRewardView";
    // Distance between the origins of neighbouring cells; updateInfo also uses it to centre the
    // row.
    static constexpr float kCellSpacing = 120;

    // Null while no reward is pending.
    static HVRGCMRewardDlg* create();
    // Reached through create, which first checks that a reward is pending.
    bool init() override;
    // Shows the page of that index (past the end: the first).
    void updateInfo(int index);
    void onCloseView(engine::Ref* sender, engine::Control::EventType event);
    // Claims the record on screen, then shows another pending one or closes the dialog.
    void onRewardClick(engine::Ref* sender, engine::Control::EventType event);
    void onLeftBtnClick(engine::Ref* sender, engine::Control::EventType event);
    void onRightBtnClick(engine::Ref* sender, engine::Control::EventType event);

    int getPage() const { return m_page; }
    const std::string& getActId() const { return m_actId; }
    const std::string& getSummary() const { return m_summary; }
    engine::Node* getRewardNode() const { return m_rewardNode.get(); }
    engine::ControlButton* getLeftButton() const { return m_leftBtn.get(); }
    engine::ControlButton* getRightButton() const { return m_rightBtn.get(); }
    engine::ControlButton* getRewardButton() const { return m_rewardBtn.get(); }
    HVRLabel* getRewardTitle() const { return m_rewardTitle.get(); }
    HVRLabel* getRewardContent() const { return m_rewardContent.get(); }

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                            const std::string& selectorName) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "HVRGCMRewardDlg"; }

private:
    HVRGCMRewardDlg() = default;

    // Null until the layout load binds them, which is why the code tests them before use.
    HVRSafeObject<engine::ControlButton> m_closeBtn;
    HVRSafeObject<engine::ControlButton> m_rewardBtn;
    HVRSafeObject<engine::ControlButton> m_leftBtn;
    HVRSafeObject<engine::ControlButton> m_rightBtn;
    HVRSafeObject<HVRLabel> m_rewardTitle;
    HVRSafeObject<HVRLabel> m_rewardContent;
    HVRSafeObject<engine::Node> m_rewardNode;
    // Counted from 0; updateInfo brings an index past the end or below 0 back to 0.
    int m_page = 0;
    // Id of the record on screen, passed to the controller on a claim; empty when none is shown.
    std::string m_actId;
    // One piece of text for each entry recognised, such as "  Wood+ 50" for a kind named Wood;
    // flown across the screen on a claim.
    std::string m_summary;
};
