#pragma once

#include <string>
#include <vector>

// Analytics events; the kits behind them come with the purchases.
class HVRGATrackingController {
public:
    static void sendEvent(const std::string& name);
    // Events sent so far in this process.
    static const std::vector<std::string>& sentEvents();
};
