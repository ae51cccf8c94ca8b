#pragma once

#include <string>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"

// The animated gold counter of the main screen (layout "gameUICoin"): counts the shown value
// towards the target every 0.05 s. Building it schedules the return reminders.
class HVRGameUIGold : public engine::Layer, public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "gameUICoin";
    static constexpr int kReminderId = 20151020;  ///< the first reminder; 20151020 + n for day n

    static HVRGameUIGold* create(long gold);
    ~HVRGameUIGold() override;
    using engine::Layer::init;
    // Loads the layout; the target and the shown value start at gold (clamped to 0 or more).
    virtual bool init(long gold);
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;

    // Counting starts when v is not negative, differs from the shown value and none runs.
    void setGoldValue(long v);
    // One step: by half the distance from 26 up, by 5 from 16, else by 1.
    void playAnimation(float);
    long getShownValue() const { return m_shownValue; }
    long getTargetValue() const { return m_targetValue; }
    bool isCounting() const { return m_counting; }
    engine::Label* getGoldNum() const { return m_goldNum.get(); }
    engine::Sprite* getGoldIcon() const { return m_goldIcon.get(); }
    std::string getDescription() const override { return "HVRGameUIGold"; }

protected:
    HVRGameUIGold() = default;

private:
    // Cancels and schedules the return reminders of days 1 and 3 to 29.
    static void scheduleReminders();
    void showValue();

    HVRSafeObject<engine::Label> m_goldNum;
    HVRSafeObject<engine::Sprite> m_goldIcon;
    long m_targetValue = 0;
    long m_shownValue = 0;
    bool m_counting = false;
};
