#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

// The process-wide analytics tracker: the current screen, an event category and the start times
// of running timings. Its sending operations hand nothing to a service yet; the records below
// keep what they were given. The operations are static and act on the one tracker.
class HVRGATrackingController {
public:
    static constexpr const char* kDefaultCategory = "System";
    static constexpr const char* kNoScreen = "none";
    // Between the category, the name and the label of a timing key.
    static constexpr const char* kKeySeparator = "@#$!~4r";
    // The analytics event that switches screen reports on.
    static constexpr const char* kScreenEvent = "10002";

    static HVRGATrackingController* getInstance();

    // Reports a screen by its analytics name, while event "10002" is on: an empty name, "none" and
    // the current screen are ignored; unless `keep`, a queued delayed change is cancelled.
    static void changeScreen(const std::string& name, bool keep);
    // Queues changeScreen(name, true) for the next main-thread step (the delay is not used).
    static void delayChangeScreen(const std::string& name, float delay);
    // Reports the current screen.
    static void doChangeScreen();

    static void setCategory(const std::string& name);
    static void resetCategory();

    // The shorter forms send with the current category, an empty label and value 0.
    static void sendEvent(const std::string& action);
    static void sendEvent(const std::string& action, const std::string& label);
    static void sendEvent(const std::string& action, const std::string& label, int64_t value);
    static void sendEvent(const std::string& category, const std::string& action, const std::string& label,
                          int64_t value);

    // A timing runs from its first start to its end on the 64-bit device clock (milliseconds);
    // an end without a start does nothing.
    static void startTiming(const std::string& category, const std::string& name, const std::string& label);
    static void endTiming(const std::string& category, const std::string& name, const std::string& label);
    static void sendTiming(const std::string& category, int64_t milliseconds, const std::string& name,
                           const std::string& label);
    static std::string timingKey(const std::string& category, const std::string& name, const std::string& label);

    // Tells the analytics the server ("S" and the server id), and a move to another server.
    static void initUserServer(const std::string& server);
    static void changeUserServer(const std::string& server);

    // State.
    const std::string& getCategory() const { return m_category; }
    const std::string& getCurrentScreen() const { return m_currentScreen; }
    int getPendingScreenRun() const { return m_pendingScreenRun; }
    const std::map<std::string, int64_t>& getTimings() const { return m_timings; }

    // Records of what was sent, oldest first.
    struct Event {
        std::string category;
        std::string action;
        std::string label;
        int64_t value;
    };
    struct Timing {
        std::string category;
        int64_t milliseconds;
        std::string name;
        std::string label;
    };
    // The actions given to the one-text sendEvent.
    static const std::vector<std::string>& sentEvents();
    // Every event sent, whatever form it came through.
    static const std::vector<Event>& sentCategoryEvents();
    static const std::vector<Timing>& sentTimings();
    // The sent timings as "category/name/label".
    static const std::vector<std::string>& endedTimings();
    // The names the views asked changeScreen to report, before the switch and repeat checks.
    static const std::vector<std::string>& changedScreens();
    // The screens doChangeScreen reported.
    static const std::vector<std::string>& reportedScreens();
    static const std::string& userServer();
    static const std::string& changedUserServer();

private:
    HVRGATrackingController() = default;

    std::string m_category = kDefaultCategory;
    std::string m_currentScreen = kNoScreen;
    int m_pendingScreenRun = 0;              ///< the queued delayed screen change, 0 when none
    int m_lastScreenRun = 0;                 ///< run ids handed out so far
    std::map<std::string, int64_t> m_timings;  ///< timing key -> start in device milliseconds
};
