/*
 * Collects event names in a process-wide list and holds one user server name, both behind static
 * methods.
 */
#include "controller/HVRGATrackingController.h"

namespace {
std::vector<std::string>& events() {
    // Built on first use, so callers need no set-up and get the same list each time.
    static std::vector<std::string> sent;
    return sent;
}
}  // namespace

void HVRGATrackingController::sendEvent(const std::string& name) { events().push_back(name); }

const std::vector<std::string>& HVRGATrackingController::sentEvents() { return events(); }

namespace {
std::string& server() {
    static std::string name;
    return name;
}
}  // namespace

void HVRGATrackingController::initUserServer(const std::string& name) { server() = name; }

const std::string& HVRGATrackingController::userServer() { return server(); }
