#pragma once

#include <string>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"
#include "view/dialog/HVRBaseDialog.h"

class CCStarBar;
class HVRAllianceScienceInfo;
class HVRClipNode;
class HVRLabel;

// The donation's numbers.
namespace science_donate {
constexpr float kBarWidth = 436;
// Gold that clears the rest of the cool-down: whole seconds per gold of k4 (at least 1 s), at least
// 1 gold. The server prices it; this is what the question shows.
int clearCost(int secondsLeft, int secondsPerGold);
// What the progress label adds per frame while it counts a donation up: a tenth, at least 1.
int countStep(int progress);
// The progress bar's width for that progress of the needed one; 0 when nothing is needed.
float barWidth(int progress, int needed);
// An effect value for its text: ".5" reads "0.5".
std::string effectValueText(const std::string& value);
}  // namespace science_donate

// The donation to one alliance science (layout "AllianceScienceDonateView"): the science, its stars
// and progress, three donation choices and the donation cool-down; a short panel instead while it is
// researched, at its highest level or fully donated. Requests go through the science controller,
// whose "msg_science_donate" redraws it.
class HVRAllianceScienceDonateDlg : public HVRBaseDialog,
                                    public engine::SelectorResolver,
                                    public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "AllianceScienceDonateView";
    static constexpr int kChoices = 3;

    static HVRAllianceScienceDonateDlg* create(int scienceId);

    void onEnter() override;
    void onExit() override;
    void cleanup() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    // The choices, the bar and the stars from the science record; not while a donation counts up.
    void onRefreshData(engine::Ref* object = nullptr);
    // The cool-down's countdown; once it ran out donating is allowed again.
    void updateCoolDown();
    // Donates with choice 1 (low), 2 (middle) or 3 (high).
    void onSendDonate(int choice);
    void onClickBtn1(engine::Ref* sender, engine::Control::EventType event);
    void onClickBtn2(engine::Ref* sender, engine::Control::EventType event);
    void onClickBtn3(engine::Ref* sender, engine::Control::EventType event);

    int getScienceId() const { return m_scienceId; }
    bool isShortPanel() const { return m_shortPanel; }
    bool isRefreshAllowed() const { return m_refreshAllowed; }
    int getShownProgress() const { return m_shownProgress; }
    int getTargetProgress() const { return m_targetProgress; }
    int getNeededProgress() const { return m_neededProgress; }
    int getStep() const { return m_step; }
    HVRClipNode* getClipNode() const { return m_clip.get(); }
    CCStarBar* getStarBar() const { return m_starBar.get(); }
    HVRLabel* getBarLabel() const { return m_barLabel.get(); }
    HVRLabel* getCoolTimeLabel() const { return m_coolTimeLabel.get(); }
    engine::Node* getCoolNode() const { return m_coolNode.get(); }
    HVRLabel* getCurNumLabel() const { return m_curNumLabel.get(); }
    HVRLabel* getNextNumLabel() const { return m_nextNumLabel.get(); }
    // Choice k of 1 to 3.
    HVRLabel* getDonateLabel(int choice) const { return m_donateLabel[choice - 1].get(); }
    engine::ControlButton* getButton(int choice) const { return m_btn[choice - 1].get(); }
    engine::Node* getSelNode(int choice) const { return m_selNode[choice - 1].get(); }
    engine::Node* getResIcon(int choice) const { return m_resIcon[choice - 1].get(); }

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                            const std::string& selectorName) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "HVRAllianceScienceDonateDlg"; }

private:
    HVRAllianceScienceDonateDlg() = default;
    bool init() override;
    // The science shown; an empty one when the database lists none.
    HVRAllianceScienceInfo& science() const;
    void showProgress(int shown);
    void offerClearing();
    void startCounting();

    int m_scienceId = 0;
    bool m_shortPanel = false;
    bool m_refreshAllowed = true;
    bool m_sheetLoaded = false;
    int m_shownProgress = 0;
    int m_targetProgress = 0;
    int m_neededProgress = 0;
    int m_step = 1;
    HVRSafeObject<HVRAllianceScienceInfo> m_empty;
    HVRSafeObject<CCStarBar> m_starBar;
    HVRSafeObject<HVRClipNode> m_clip;
    HVRSafeObject<HVRLabel> m_nameLabel, m_researshLabel, m_desLabel, m_curLabel, m_nextLabel, m_curNumLabel,
            m_nextNumLabel, m_barLabel, m_coolTimeLabel, m_noticeLabel;
    HVRSafeObject<HVRLabel> m_donateLabel[kChoices], m_conLabel[kChoices], m_proLabel[kChoices], m_getLabel[kChoices];
    HVRSafeObject<engine::Node> m_touchNode[kChoices], m_selNode[kChoices], m_resIcon[kChoices];
    HVRSafeObject<engine::ControlButton> m_btn[kChoices];
    HVRSafeObject<engine::Sprite> m_resIcon22, m_resIcon23, m_jianTouSpr;
    HVRSafeObject<engine::Node> m_iconNode, m_starNode, m_clipBarNode, m_coolNode, m_shortNode, m_shortTouchNode,
            m_longNode, m_longTouchNode, m_mainNode, m_yesTouchNode;
    HVRSafeObject<engine::Node> m_bar, m_resLabel, m_parNode, m_resIcon21, m_barNode;
};
