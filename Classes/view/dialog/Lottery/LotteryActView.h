#pragma once

#include <string>
#include <vector>

#include "Engine.h"
#include "Ext/GUI/HVRLayoutMembers.h"
#include "Ext/HVRSafeObject.h"
#include "view/dialog/HVRBaseDialog.h"

class HVRWaitView;
class LotteryRotateView;

// The lucky wheel's full-screen dialog, layout "LotteryActView": the chips, the spin's price or the
// free spin, the wheel (LotteryRotateView), and while the chips are short the buy panel with the
// countdown to the next free spin. A flick of the wheel sends "lottery.start" (never while one is
// on its way); the reply becomes the wheel's target, the reward pops up when the wheel stands and
// its hint follows; the chest fades the dialog out into the card board. A draw that got no reply
// ends the spin as an error, so the wheel can be flicked again. The server draws and charges: the
// price and the free spin are only shown.
class LotteryActView : public HVRBaseDialog, public engine::SelectorResolver, public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "LotteryActView";
    static constexpr int kWheelTag = 999;
    static constexpr int kRewardPictureTag = 2;

    static LotteryActView* create(bool playOpenAnimation = false);
    ~LotteryActView() override;

    void onEnter() override;
    void onExit() override;
    // Every touch is claimed, so nothing below the dialog takes it.
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;

    // Opens the chip purchase ("lottery.buy1").
    void onBuyBtnClick(engine::Ref* sender = nullptr,
                       engine::Control::EventType event = engine::Control::EventType::TOUCH_UP_INSIDE);

    // The chips and the spin's price.
    void updateAccount();
    // Hides or shows the buy panel and the shade; true when the chips pay for a spin.
    bool isChipEnough();
    // The countdown to the next free spin; once "tomorrow" is past it moves on by a day.
    void onGameTick(float dt = 0);

    // The picture of a reward code in the dialog.
    static std::string pictureOfCode(const std::string& code);

    LotteryRotateView* getWheel() const;
    const HVRLayoutMembers& ui() const { return m_ui; }
    HVRWaitView* getWaitView() const { return m_wait.get(); }
    const std::string& getRewardCode() const { return m_rewardCode; }
    int getRewardCount() const { return m_rewardCount; }

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "LotteryActView"; }

private:
    LotteryActView() = default;
    bool init(bool playOpenAnimation);
    void initRewardMap();
    void onRotateNotice(engine::Ref* object);
    void onDrawReply(engine::Ref* object);
    void sendDraw();
    void showPopParticle();
    void removePopParticle(bool followUp);
    void rewardAniBack();
    void doRewardAct();
    void closeComplete();
    void removeWait();
    void setShade(bool visible);
    static void answerWheel(const std::string& code);

    HVRLayoutMembers m_ui;
    bool m_sheetsLoaded = false;
    HVRSafeObject<engine::Dictionary> m_reply;  ///< the last draw reply's params
    HVRSafeObject<engine::Layer> m_popLayer;    ///< the reward pop-up
    HVRSafeObject<HVRWaitView> m_wait;          ///< over the shade while a draw of another dialog is pending
    std::string m_rewardCode;
    int m_rewardCount = 0;
    bool m_itemReward = false;  ///< the reward is an item (type 7)
    std::vector<HVRSafeObject<engine::ParticleBatchNode>> m_popBatches;
};
