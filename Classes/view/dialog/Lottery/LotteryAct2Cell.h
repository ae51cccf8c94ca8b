#pragma once

#include <string>

#include "Engine.h"
#include "Ext/GUI/HVRAniNode.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRSafeObject.h"
#include "Ext/HVRWeakCallback.h"

class HVRWaitView;

// One card of the played board, layout "LotteryAct2Cell": face down until it is drawn, then the
// reward and its count (a multiplier shows its "x2" to "x20" and glows while it is the latest card
// turned). A tap on a face-down card asks the price and draws ("lottery.start" type 2); one card at
// a time for all cells (drawPending). A draw that fails or is refused leaves the card face down.
class LotteryAct2Cell : public engine::SelectorResolver, public HVRAniNode, public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "LotteryAct2Cell";
    // The code of a card whose draw is on its way.
    static constexpr const char* kPendingCode = "1";
    static constexpr float kTapSlop = 10;

    static LotteryAct2Cell* create(const std::string& code, int position, const std::string& count);

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    // Shows the code and count: face up with a code, face down without.
    void setData(const std::string& code, const std::string& count);
    // The price check, then the draw (a confirmation first; the purchase offer when short).
    void onTouchClick();
    void sendCmd(int useGold);
    // "LOTTERYACTVIEWCMD2": only the pending card reacts.
    void cmdCallBack(engine::Ref* object);
    // The multiplier's glow while it is the latest card turned.
    void setMultiEffect(engine::Ref* object = nullptr);
    // The light sweep over the face-down cards, by position.
    void setLightEffect();

    static bool isDrawPending() { return s_drawPending; }
    static void setDrawPending(bool pending) { s_drawPending = pending; }

    const std::string& getCode() const { return m_code; }
    const std::string& getCount() const { return m_count; }
    int getPosition() const { return m_position; }
    engine::Dictionary* getRewards() const { return m_rewards.get(); }
    HVRWaitView* getWaitView() const { return m_wait.get(); }
    engine::Node* getTouchNode() const { return m_touchNode.get(); }
    engine::Node* getItemNode() const { return m_itemNode.get(); }
    engine::Node* getGlowNode() const { return m_particleNode2.get(); }
    engine::Sprite* getBack() const { return m_bg.get(); }
    engine::Sprite* getIcon() const { return m_icon.get(); }
    engine::Sprite* getLightBg() const { return m_lightBg.get(); }
    HVRLabel* getNumLabel() const { return m_numLabel.get(); }

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref*, const std::string&) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "LotteryAct2Cell"; }

private:
    LotteryAct2Cell() = default;
    bool initCell(const std::string& code, int position, const std::string& count);
    // Turns the card face up with the reply's reward.
    void doRewardAni();
    void removeWait();
    void observeEffect(bool on);

    static bool s_drawPending;

    HVRSafeObject<engine::Node> m_touchNode, m_itemNode, m_particleNode, m_particleNode2;
    HVRSafeObject<engine::Sprite> m_bg, m_icon, m_iconBg, m_lotteryRatingSp, m_numBg, m_lightBg;
    HVRSafeObject<HVRLabel> m_numLabel;
    HVRSafeObject<engine::Dictionary> m_rewards;
    HVRSafeObject<HVRWaitView> m_wait;
    int m_position = 0;
    std::string m_code;
    std::string m_count;
    engine::Vec2 m_touchStart;
    bool m_observingEffect = false;
    HVRAliveToken<LotteryAct2Cell> m_alive{this};
};
