/*
 * The layer is its own layout owner: loading fills the node fields by name, and setValue then
 * drives two of them.
 */
#pragma once

#include <string>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"

// The main screen's daily-activity icon (layout "IconDailyActivities") with its badge: the number
// of claimable activity rewards, hidden below 1.
class IconDailyActivities : public engine::Layer, public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "IconDailyActivities";

    static IconDailyActivities* create();
    bool init() override;
    // Takes any int and stores it unclamped: after setValue(-2) the badge is hidden, but getValue
    // returns -2.
    void setValue(int value);
    int getValue() const { return m_value; }

    engine::Label* getNumberLabel() const { return m_numB.get(); }
    engine::Node* getBadge() const { return m_flag.get(); }

    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "IconDailyActivities"; }

private:
    IconDailyActivities() = default;
    int m_value = 0;
    // Bound by name during the load; a field stays null when its node was not bound, so the
    // getters can return null.
    HVRSafeObject<engine::Label> m_name;
    HVRSafeObject<engine::Sprite> m_Icon0;
    HVRSafeObject<engine::Sprite> m_Icon1;
    HVRSafeObject<engine::Node> m_flag;
    HVRSafeObject<engine::Label> m_numB;
};
