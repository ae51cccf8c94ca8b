#pragma once

#include "Ext/HVRSingleton.h"

#include <mutex>
#include <string>
#include <unordered_map>

// Key and value pairs the engine reports for crash reports, handed to the Java host as one text.
class HVRCrashController {
public:
    using LogMap = std::unordered_map<std::string, std::string>;
    // Destroys the singleton (tests).
    HVR_SINGLETON(HVRCrashController, getInstance, destroyInstance)

    // Replaces an earlier value of the key.
    void setLog(const std::string& key, const std::string& value);
    // "key,value" for every entry with both non-empty, in the map's order, joined by ";".
    std::string collect() const;
    // A copy of the entries, in the map's order.
    LogMap getLogs() const;
    // Asks the Java host to crash (no-op without a Java VM).
    void crash();

private:
    HVRCrashController() : m_logs(10) {}

    // The host may ask for the text from its own thread while the engine reports.
    mutable std::mutex m_mutex;
    LogMap m_logs;
};
