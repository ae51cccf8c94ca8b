#pragma once

#include <string>

// Device facts and Java-side services. Until the Java side is started, facts come from the desktop
// host's settings (environment variables HVR_PUBLISH_REGION, HVR_DEVICE_LANGUAGE, HVR_VERSION_NAME).
class HVRDevice {
public:
    // The channel text (default "market_global").
    static std::string getPublishRegion();
    // The device language, e.g. "en_US" (default "en").
    static std::string getLanguage();
    // The app's version name, three numbers separated by "." (default "1.0.0").
    static std::string getVersionName();
    // Tests: replaces the cached language and version name; empty texts forget the cache, so the
    // next call reads the settings again.
    static void setFactsForTesting(const std::string& language, const std::string& versionName);
    // Cancels a scheduled local notice; -1 cancels all.
    static void cancelNotice(int id);
};
