#pragma once

#include <string>
#include <vector>

// Analytics events; the kits behind them come with the purchases.
class HVRGATrackingController {
public:
    static void sendEvent(const std::string& name);
    // Events sent so far in this process.
    static const std::vector<std::string>& sentEvents();
    // An event of a category and action with its label and value.
    struct Event {
        std::string category;
        std::string action;
        std::string label;
        long value;
    };
    static void sendEvent(const std::string& category, const std::string& action, const std::string& label, long value);
    // Those events sent so far in this process, oldest first.
    static const std::vector<Event>& sentCategoryEvents();
    // Tells the analytics the server ("S" and the server id).
    static void initUserServer(const std::string& server);
    // The server last given to initUserServer.
    static const std::string& userServer();
    // The player moved to another server ("S" and its id); kept until the kits come.
    static void changeUserServer(const std::string& server);
    static const std::string& changedUserServer();
    // Analytics timing of one category, name and label; endTiming records "category/name/label".
    static void startTiming(const std::string& category, const std::string& name, const std::string& label);
    static void endTiming(const std::string& category, const std::string& name, const std::string& label);
    // The screen shown now, by its analytics name (the flag is not read yet).
    static void changeScreen(const std::string& name, bool flag);
    // The screens reported so far in this process, oldest first.
    static const std::vector<std::string>& changedScreens();
    // The timings ended so far in this process.
    static const std::vector<std::string>& endedTimings();
};
