#pragma once

#include <string>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"
#include "Ext/HVRWeakCallback.h"

class MRProgressBar;

// The sign-in section of the alliance sign-in (layout "AllianceSignItemCell02"): up to three
// boxes unlocked by the alliance's sign-ins, claimed one after the other ("al.signreward"), the
// sign-in bar and the leader's once-a-day reminder to the members who have not signed in.
class AllianceSignItemCell02 : public engine::Node,
                               public engine::SelectorResolver,
                               public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "AllianceSignItemCell02";
    static constexpr int kBoxes = 3;
    static constexpr int kBarTag = 10;
    static constexpr const char* kStampKey = "AllianceSignSendMassage";

    static AllianceSignItemCell02* create();

    void onEnter() override;
    void onExit() override;

    void setData();
    // A claim's reply (here or in the reward show).
    void updateData(engine::Ref* result);
    void onClaimFailed(engine::Ref* result);
    // The reminder's reply: a success stamps today, a failure frees the button again.
    void onReminderSent(engine::Ref* result);
    void onReminderFailed(engine::Ref* result);

    void onClickReceiveReward(engine::Ref* sender, engine::Control::EventType event);
    void onClickReward(engine::Ref* sender, engine::Control::EventType event);
    void onClickShowInfor(int box);
    void onClickShowInfor0(engine::Ref*, engine::Control::EventType) { onClickShowInfor(0); }
    void onClickShowInfor1(engine::Ref*, engine::Control::EventType) { onClickShowInfor(1); }
    void onClickShowInfor2(engine::Ref*, engine::Control::EventType) { onClickShowInfor(2); }

    // The sign-in bar's fill for a sign-in count and the last threshold: full from the threshold
    // on, count / (threshold + 2) below it, empty for a threshold of 0 or less.
    static double barFraction(int signcount, int lastThreshold);
    // Whether the leader's reminder was sent on today's local date.
    static bool remindedToday();
    // The bar of the sign-in sections (tag kBarTag in the holder, made on first use): the fill
    // over its frame with the frame's insets (left, bottom, right, top) and the fill's offset;
    // hidden at a fraction of 0.
    static MRProgressBar* showSignBar(engine::Node* holder, double fraction, const float insets[4],
                                      const engine::Vec2& offset);

    const std::string& getClaimKey() const { return m_claimKey; }
    const std::string& getClaimThreshold() const { return m_claimThreshold; }
    bool isClaimable(int box) const { return box >= 0 && box < kBoxes && m_claimable[box]; }
    bool isReminderMode() const { return m_reminderMode; }
    int getReminderBox() const { return m_reminderBox; }
    bool isSameAlliance() const { return m_sameAlliance; }
    int getBoxCount() const { return m_boxCount; }
    int getClaimedCount() const { return m_claimed; }
    double getBarFraction() const { return m_fraction; }
    engine::ControlButton* getRewardButton(int box) const { return m_rewardButton[box].get(); }
    engine::ControlButton* getUnrewardButton(int box) const { return m_unrewardButton[box].get(); }
    engine::Node* getGift(int box) const { return m_gift[box].get(); }
    engine::Node* getClaimedMark(int box) const { return m_isRes[box].get(); }
    engine::Label* getDescriptionLabel() const { return m_Description.get(); }
    engine::Label* getCountLabel(int box) const { return m_giftCount[box].get(); }
    MRProgressBar* getBar() const;

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                            const std::string& selectorName) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "AllianceSignItemCell02"; }

private:
    AllianceSignItemCell02() = default;
    bool init() override;

    std::string m_claimKey;
    std::string m_claimThreshold;
    bool m_claimable[kBoxes] = {false, false, false};
    bool m_reminderMode = false;
    int m_reminderBox = -1;
    bool m_sameAlliance = true;
    bool m_claiming = false;
    bool m_reminding = false;
    int m_boxCount = 0;
    int m_claimed = 0;
    double m_fraction = 0;
    engine::Size m_rewardSize[kBoxes];
    HVRSafeObject<engine::Label> m_Description;
    HVRSafeObject<engine::Label> m_giftCount[kBoxes];
    HVRSafeObject<engine::ControlButton> m_rewardButton[kBoxes], m_unrewardButton[kBoxes], m_giftIconBtn[kBoxes];
    HVRSafeObject<engine::Node> m_giftIcon[kBoxes], m_gift[kBoxes], m_isRes[kBoxes];
    HVRSafeObject<engine::Node> m_progressNode;
    HVRAliveToken<AllianceSignItemCell02> m_alive{this};
};
