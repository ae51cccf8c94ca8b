#pragma once

#include <string>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"

class HVRLabel;

// One day of the fourteen-day log-in calendar (layout "LoginDayCell"): its number, the normal or
// special picture, the claimed mark and the highlight of the selected day. A tap posts
// "login.day.cell.click" with the day; the claim's "christmas.loginRd.end" marks its day claimed.
class LoginDayCell : public engine::Node, public engine::SelectorResolver, public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "LoginDayCell";

    static LoginDayCell* create(int day);

    void onClickShow(engine::Ref* = nullptr, engine::Control::EventType = engine::Control::EventType::TOUCH_UP_INSIDE);
    // Keeps the highlight only on the posted day.
    void refreshClick(engine::Ref* object);
    // The claimed mark on the posted day.
    void refreshRd(engine::Ref* object);
    // Days 4, 7, 11 and 14.
    static bool isSpecialDay(int day);

    int getDay() const { return m_day; }
    HVRLabel* getDayLabel() const { return m_dayLabel.get(); }
    engine::Sprite* getNormalSpr() const { return m_normalSpr.get(); }
    engine::Sprite* getSpeSpr() const { return m_speSpr.get(); }
    engine::Sprite* getOkSpr() const { return m_okSpr.get(); }
    engine::Sprite* getGolwSpr() const { return m_golwSpr.get(); }

    void onEnter() override;
    void onExit() override;
    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) override {
        return {};
    }
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                           const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "LoginDayCell"; }

private:
    LoginDayCell() = default;
    using engine::Node::init;
    bool init(int day);
    void markClaimed();

    int m_day = 0;
    HVRSafeObject<HVRLabel> m_dayLabel;
    HVRSafeObject<engine::Sprite> m_normalSpr;  ///< a day to come
    HVRSafeObject<engine::Sprite> m_speSpr;     ///< a special day to come
    HVRSafeObject<engine::Sprite> m_okSpr;      ///< the claimed mark
    HVRSafeObject<engine::Sprite> m_golwSpr;    ///< the highlight
    HVRSafeObject<engine::ControlButton> m_showBtn;
};
