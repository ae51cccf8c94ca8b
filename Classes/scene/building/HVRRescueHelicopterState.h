#pragma once

#include <functional>
#include <string>

#include "Engine.h"
#include "Ext/GUI/HVRAniNode.h"
#include "Ext/HVRSafeObject.h"

// The bubble under the helicopter's pad: while the helicopter is out, the flight's countdown and
// bars; once it is back, the reward bubble that wiggles and collects on a tap. The building state
// bubble's layout carries its members. Main thread only.
class HVRRescueHelicopterState : public HVRAniNode, public engine::MemberVariableAssigner,
                                 public engine::SelectorResolver {
public:
    static constexpr const char* kLayout = "BuildStateView";
    static constexpr const char* kTickKey = "HVRRescueHelicopterState::onEnterFrame";
    static constexpr const char* kMessageKey = "77775034";

    static HVRRescueHelicopterState* create();
    ~HVRRescueHelicopterState() override;
    bool init() override;
    void onEnter() override;

    // One countdown tick: the time left of the flight, the bars; at 0 the fly-back call runs and
    // the tick stops.
    void onEnterFrame(float dt);
    void setHeliGetCallBack(std::function<void()> callback) { m_getCall = std::move(callback); }
    void setHeliFlyBackCall(std::function<void()> callback) { m_flyBackCall = std::move(callback); }
    // Shows the reward bubble (the rescue's or the explore task's picture) in place of the countdown.
    void showGetBubble(bool show);
    void hideBubble();
    bool isHeliBubbleVisible() const;
    void onHeliBtnClick(engine::Ref* sender, engine::Control::EventType event);

    // --- what the bubble shows ---
    int getFlightSeconds() const { return m_flightSeconds; }
    int getRemainingSeconds() const { return m_remainingSeconds; }
    bool isTicking() const { return isScheduled(kTickKey); }
    engine::Node* getUpNode() const { return m_upNode.get(); }
    engine::Node* getResHeliNode() const { return m_resHeliNode.get(); }
    engine::Node* getHeliIconNode() const { return m_heliIconNode.get(); }
    engine::Node* getIconNode() const { return m_iconNode.get(); }
    engine::Sprite* getBar() const { return m_bar.get(); }
    engine::Sprite* getBar2() const { return m_bar2.get(); }
    engine::Label* getTimeLabel() const { return m_timeLabel.get(); }
    engine::Label* getMsgLabel() const { return m_msgLabel.get(); }
    engine::ControlButton* getHeliBtn() const { return m_heliBtn.get(); }

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref*,
                                                                            const std::string&) override {
        return {};
    }
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "HVRRescueHelicopterState"; }

protected:
    HVRRescueHelicopterState() = default;

private:
    // The wiggle of the reward bubble: five turns, a pause of 5 s, for ever.
    void playCanRec();

    HVRSafeObject<engine::Node> m_upNode, m_msgNode, m_iconNode, m_recNode, m_freeNode, m_helpNode, m_getNode;
    HVRSafeObject<engine::Node> m_prisonNode, m_sacrificeNode, m_resHeliNode, m_heliIconNode;
    HVRSafeObject<engine::Sprite> m_bar, m_bar2;
    HVRSafeObject<engine::Label> m_timeLabel, m_msgLabel, m_jiuyuanLabel;
    HVRSafeObject<engine::ControlButton> m_heliBtn;
    std::function<void()> m_getCall, m_flyBackCall;
    int m_flightSeconds = 0;
    int m_remainingSeconds = 0;
};
