#pragma once

#include "Engine.h"
#include "Ext/HVRSafeObject.h"
#include "Ext/HVRSingleton.h"

// The pay-back event; its data and screens come with the events.
class RepayController : public engine::Ref {
public:
    // Deletes the singleton (the logout reload); the next getInstance() starts empty.
    HVR_SINGLETON(RepayController, getInstance, purgeData)

    // The event's server data ("repayinfo").
    void initRepayInfo(engine::Dictionary* info) {
        m_info = info;
        m_testInfo = false;
    }
    // The event without server data.
    void testInfoInit() {
        m_info = nullptr;
        m_testInfo = true;
    }
    engine::Dictionary* getRepayInfo() const { return m_info.get(); }
    bool isTestInfo() const { return m_testInfo; }
    // Points of the pay-back event added by a purchase.
    void addPoint(int points) { m_points += points; }
    int getPoints() const { return m_points; }
    // The event's start and end (server seconds; 0 unknown) and whether it runs now: never in the
    // "common" channel, else both times known and the world clock strictly between them.
    double startTime = 0;
    double endTime = 0;
    bool isBegin() const;

private:
    RepayController() = default;
    HVRSafeObject<engine::Dictionary> m_info;
    bool m_testInfo = false;  ///< testInfoInit ran last
    int m_points = 0;
};
