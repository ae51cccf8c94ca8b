#pragma once

#include <string>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"
#include "controller/HVRTimedNodes.h"

// The small timer node a timed building (cafeteria, prison, clone) keeps above itself while the
// own city shows it: a layout with a countdown label ("m_countDown", green) in "m_countDownNode",
// shown while the building's period runs. The building node makes it for the building's controller
// (HVRBuilding::addTimerNode), which refreshes it. Main thread only.
class HVRTimedStateNode : public engine::Node,
                          public HVRTimerNode,
                          public engine::MemberVariableAssigner,
                          public engine::SelectorResolver {
public:
    ~HVRTimedStateNode() override;

    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    // Binds nothing.
    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                            const std::string& selectorName) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;

    // An optional effect node beside the timer, not retained; remove() takes it away too.
    virtual engine::Node* getEffect() const { return m_effect; }
    virtual void setEffect(engine::Node* effect) { m_effect = effect; }

    // The countdown text from the controller's seconds left ("hh:mm:ss").
    virtual void updateLabel();
    // The countdown shown while the period runs (its text refreshed then).
    void showInState(bool running) override;
    // The effect node, then this node, out of their parents.
    void remove() override;
    engine::Node* getTouchNode() const override { return m_icon.get(); }

    engine::Label* getCountDown() const { return m_countDown.get(); }
    engine::Node* getCountDownNode() const { return m_countDownNode.get(); }
    engine::Sprite* getIcon() const { return m_icon.get(); }

protected:
    HVRTimedStateNode() = default;
    // Loads the layout and colours the countdown green.
    bool initWithLayout(const char* layout);
    // Seconds left of the building's period.
    virtual int secondsLeft() const = 0;

    HVRSafeObject<engine::Label> m_countDown;
    HVRSafeObject<engine::Node> m_countDownNode;
    HVRSafeObject<engine::Sprite> m_icon;
    engine::Node* m_effect = nullptr;
};
