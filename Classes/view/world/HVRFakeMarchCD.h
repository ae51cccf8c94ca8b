/*
 * Declares a countdown node that is also the owner of its own layout: by inheriting both resolver
 * interfaces, it can receive the layout's named nodes and be asked for the handlers of its
 * buttons. The constructor and init are private, so outside code gets an instance through create.
 */
#pragma once

#include <cstdint>
#include <string>

#include "Engine.h"
#include "Ext/GUI/HVRAniNode.h"
#include "Ext/HVRSafeObject.h"

class HVRLabel;

// The tutorial world's march countdown on the main screen (layout "BuildQueueView"): "00:00:ss"
// counting down once a second, the bar filling; after the last second it takes its holder off
// the screen.
class HVRFakeMarchCD : public HVRAniNode, public engine::SelectorResolver, public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "BuildQueueView";
    static HVRFakeMarchCD* create(float seconds, bool outgoing);
    void timeCountDown(float dt);

    int32_t getRemaining() const { return m_remaining; }
    int32_t getTotal() const { return m_total; }
    HVRLabel* getTimeLabel() const { return m_timeLabel.get(); }
    HVRLabel* getNameLabel() const { return m_nameLabel.get(); }
    // Like the label getters, this lends the pointer without handing over ownership, and gives
    // null while the layout has not bound the member.
    engine::Node* getBar() const { return m_bar.get(); }

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                            const std::string& selectorName) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "HVRFakeMarchCD"; }

private:
    HVRFakeMarchCD() = default;
    bool init(float seconds, bool outgoing);
    void showTime();

    HVRSafeObject<HVRLabel> m_nameLabel, m_timeLabel;
    HVRSafeObject<engine::ControlButton> m_cdBtn;
    HVRSafeObject<engine::Node> m_icon, m_bg, m_bar;
    // Remaining and total are whole numbers although create takes a float, so a fraction of a
    // second cannot be kept here. Until init sets them, both getters report 7.
    int32_t m_remaining = 7;
    int32_t m_total = 7;
};
