#pragma once

#include "Engine.h"
#include "Ext/HVRSafeObject.h"

// The speech tip the city's walkers show. The city makes one, hidden, under its rings; the
// texts and their timing come with the walkers. The city's touch handling offers it taps.
class HVRTalkTip : public engine::Node, public engine::MemberVariableAssigner {
public:
    static HVRTalkTip* create(int kind);
    int getKind() const { return m_kind; }

    // Binds the touch area "m_touchNode" of the tip's layout.
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    // The tip is shown and the touch lies in its touch area (none before the layout binds it).
    bool onTouchBegan(engine::Touch* touch, engine::Event* event = nullptr);
    void onTouchEnded(engine::Touch* touch, engine::Event* event = nullptr);
    // The tip's own reaction to a tap; counted until the walkers come.
    void onClickThis() { ++m_clicks; }
    int getClicks() const { return m_clicks; }
    std::string getDescription() const override { return "HVRTalkTip"; }

protected:
    HVRTalkTip() = default;

private:
    int m_kind = 0;  ///< as created
    int m_clicks = 0;
    HVRSafeObject<engine::Node> m_touchNode;
};
