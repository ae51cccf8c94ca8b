#pragma once

#include "Engine.h"
#include "Ext/HVRSingleton.h"
#include "controller/HVRTimedPeriod.h"

// The lord's revival cooldown at the clone building (type 462000): when the lord fell and how long
// the cooldown lasts, from the login data's lords and the "user.hero" revival replies, and, while
// the own city shows the building, the timer node above it, refreshed every frame. Times are
// server milliseconds on the world map's clock. Main thread only.
class HVRCloneController : public engine::Ref {
public:
    HVR_SINGLETON_ACCESSOR(HVRCloneController, getInstance)

    static constexpr int kBuildingType = 462000;

    virtual double getRevivalTime() const { return m_revivalTime; }
    virtual void setRevivalTime(double milliseconds) { m_revivalTime = milliseconds; }
    virtual double getRevivalCD() const { return m_revivalCD; }
    virtual void setRevivalCD(double milliseconds) { m_revivalCD = milliseconds; }
    virtual int getTimeLast() const { return m_timeLast; }
    virtual void setTimeLast(int seconds) { m_timeLast = seconds; }
    virtual engine::Node* getCloneBuild() const { return m_slot.getBuilding(); }
    // Attaches the building's node (retained) and puts the timer node above it; null detaches it
    // and takes the timer node away.
    virtual void setCloneBuild(engine::Node* building);
    virtual HVRTimerNode* getUpdateNode() const { return m_slot.getTimer(); }
    virtual void setUpdateNode(HVRTimerNode* node) { m_slot.setTimer(node); }

    // A lord of the login list "userHero": "revivalTime", "revivalCD".
    void initData(engine::Dictionary* data);
    // The same from a "user.hero" revival reply.
    void parseData(engine::Dictionary* params);
    // The cooldown runs: seconds are left.
    bool isInState() const;
    // 0 before the lord fell, else the seconds to revivalTime + revivalCD, never negative.
    int getCountDownTime() const;
    // The times zeroed, the building released, the timer node forgotten (not removed).
    void clearFoodShop();

    void addUpdateNode();
    void refreshState();
    void update(float dt);

    void initSingleton();
    static void destroySingleton(HVRCloneController* controller);

private:
    HVRCloneController() = default;

    double m_revivalTime = 0;  ///< server milliseconds the lord fell; 0 when he stands
    double m_revivalCD = 0;    ///< milliseconds the cooldown lasts
    int m_timeLast = 0;        ///< kept for the family's accessors; not set here
    HVRTimedPeriod::BuildingSlot m_slot;  ///< the building node and its timer node
};
