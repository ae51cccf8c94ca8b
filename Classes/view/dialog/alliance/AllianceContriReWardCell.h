#pragma once

#include <string>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"
#include "Ext/HVRWeakCallback.h"

class MRProgressBar;

// The contribution section of the alliance sign-in (layout "AllianceContriReWardCell"): the
// alliance's contribution of the day against two reward steps, claimed in order
// ("al.contribution.accept"), with the bar up to the list's last value.
class AllianceContriReWardCell : public engine::Node,
                                 public engine::SelectorResolver,
                                 public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "AllianceContriReWardCell";
    static constexpr int kSteps = 2;
    static constexpr int kButtons = 4;

    static AllianceContriReWardCell* create();

    void onEnter() override;
    void onExit() override;

    void setData();
    // A claim's reply (here or in the reward show).
    void updateData(engine::Ref* result);
    void onClaimFailed(engine::Ref* result);

    // Buttons 0 and 2: the step is not reached yet; 1 and 3: claim step 1 or 2.
    void onClickBelow(engine::Ref* sender, engine::Control::EventType event);
    void onClickClaim(engine::Ref* sender, engine::Control::EventType event);
    void onClickShowInfor(int step);
    void onClickShowInfor0(engine::Ref*, engine::Control::EventType) { onClickShowInfor(0); }
    void onClickShowInfor1(engine::Ref*, engine::Control::EventType) { onClickShowInfor(1); }

    // The bar's fill: contribution / the list's last value, clamped to 0..1; empty for a last
    // value of 0 or less.
    static double barFraction(int contribution, int maximum);

    bool isClaimable(int step) const { return step >= 0 && step < kSteps && m_claimable[step]; }
    bool isClaiming() const { return m_claiming; }
    double getBarFraction() const { return m_fraction; }
    engine::ControlButton* getGiftButton(int index) const { return m_getGiftBtn[index].get(); }
    engine::Node* getClaimedMark(int step) const { return m_giftIcon[step].get(); }
    engine::Label* getCountLabel(int step) const { return m_giftCount[step].get(); }
    engine::Label* getDescriptionLabel() const { return m_Description.get(); }
    MRProgressBar* getBar() const;

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                            const std::string& selectorName) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "AllianceContriReWardCell"; }

private:
    AllianceContriReWardCell() = default;
    bool init() override;

    bool m_claimable[kSteps] = {false, false};
    bool m_claiming = false;
    double m_fraction = 0;
    HVRSafeObject<engine::Label> m_Description;
    HVRSafeObject<engine::Label> m_giftCount[kSteps];
    HVRSafeObject<engine::ControlButton> m_getGiftBtn[kButtons];
    HVRSafeObject<engine::Node> m_giftIcon[kSteps];
    HVRSafeObject<engine::Node> m_contriProgress;
    HVRAliveToken<AllianceContriReWardCell> m_alive{this};
};
