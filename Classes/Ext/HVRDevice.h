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
    // Cancels a scheduled local notice; -1 cancels all.
    static void cancelNotice(int id);
};
