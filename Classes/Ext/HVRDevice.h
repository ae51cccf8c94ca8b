#pragma once

#include <string>

// Device facts and Java-side services.
class HVRDevice {
public:
    // The channel text. Until the Java side answers, the desktop host's setting HVR_PUBLISH_REGION
    // (default "common").
    static std::string getPublishRegion();
    // Cancels a scheduled local notice; -1 cancels all.
    static void cancelNotice(int id);
};
