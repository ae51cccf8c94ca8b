#pragma once

#include "Engine.h"
#include "Ext/HVRSingleton.h"
#include "controller/HVRTimedPeriod.h"

// The prison's gain period (building type 461000): its times from the login data's "effectArr"
// and the "user.hero" replies, and, while the own city shows the prison, the timer node above it,
// refreshed twice a second. Times are server milliseconds on the world map's clock. Main thread
// only.
class HVRPrisonController : public engine::Ref {
public:
    HVR_SINGLETON_ACCESSOR(HVRPrisonController, getInstance)

    static constexpr int kBuildingType = 461000;
    static constexpr float kRefreshInterval = 0.5f;

    virtual double getStartTime() const { return m_startTime; }
    virtual void setStartTime(double milliseconds) { m_startTime = milliseconds; }
    virtual double getEndTime() const { return m_endTime; }
    virtual void setEndTime(double milliseconds) { m_endTime = milliseconds; }
    virtual int getTimeLast() const { return m_timeLast; }
    virtual void setTimeLast(int seconds) { m_timeLast = seconds; }
    virtual engine::Node* getPrisonShopBuild() const { return m_slot.getBuilding(); }
    // Attaches the prison's node (retained) and puts the timer node above it; null detaches it and
    // takes the timer node away.
    virtual void setPrisonShopBuild(engine::Node* building);
    virtual HVRTimerNode* getUpdateNode() const { return m_slot.getTimer(); }
    virtual void setUpdateNode(HVRTimerNode* node) { m_slot.setTimer(node); }

    // One entry of "effectArr": "startTime", "endTime".
    void initData(engine::Dictionary* data);
    // The same from a reply; nothing when it carries an "errorCode".
    void parseData(engine::Dictionary* params);
    bool isInState() const;
    // Whole seconds left, never negative.
    int getCountDownTime() const;
    // The timer node's icon, or null without a timer node.
    engine::Node* getUpdateTouchNode() const;
    // The times zeroed, the building released, the timer node forgotten (not removed).
    void clearFoodShop();

    void addUpdateNode();
    // Particles (twice the size) and timer node brought in line with the period.
    void refreshState();
    void update(float dt);

    void initSingleton();
    static void destroySingleton(HVRPrisonController* controller);

private:
    HVRPrisonController() = default;

    double m_startTime = 0;  ///< server milliseconds
    double m_endTime = 0;    ///< server milliseconds
    int m_timeLast = 0;      ///< seconds the period lasts
    HVRTimedPeriod::BuildingSlot m_slot;  ///< the building node and its timer node
    float m_elapsed = 0;
};
