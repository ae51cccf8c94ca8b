#pragma once

#include <functional>
#include <map>
#include <string>

#include "Engine.h"
#include "Ext/HVRSingleton.h"

// Announces the approach of the timed world activities 15, 10 and 5 minutes before their end and
// in the last minute, checking once a second.
class HVRTimerController : public engine::Ref {
public:
    // Receives each announcement: the end of its countdown (world ms) and its text.
    using Announcer = std::function<void(double endMilliseconds, const std::string& text)>;

    HVR_SINGLETON(HVRTimerController, getInstance, purgeData)
    ~HVRTimerController() override;

    void onEnterFrame(float dt);
    void checkWarTime();
    // Only for WORLD_ACTIVITY_RUNNING (3): the "110095" notice.
    void showSystemNotice(int state);
    // Only for WORLD_ACTIVITY_RUNNING: the "110505" notice with the name of the kind (21 to 24).
    void showSystemNotice(int kind, int state);

    // Replaces the default announcer, which posts "system_update_hint" with the text.
    void setAnnouncer(Announcer announcer) { m_announcer = std::move(announcer); }

private:
    HVRTimerController();
    void announce(double now, const std::string& text);
    // The threshold crossed since the last check of the activity, or 0.
    int crossedThreshold(int type, double endTime, int seconds);

    struct Watch {
        double endTime = -1;
        int lastSeconds = 0;
    };
    std::map<int, Watch> m_watches;  ///< by activity type
    Announcer m_announcer;
};
