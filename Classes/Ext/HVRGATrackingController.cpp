#include "Ext/HVRGATrackingController.h"

namespace {
std::vector<std::string>& events() {
    static std::vector<std::string> sent;
    return sent;
}
}  // namespace

void HVRGATrackingController::sendEvent(const std::string& name) { events().push_back(name); }

const std::vector<std::string>& HVRGATrackingController::sentEvents() { return events(); }

namespace {
std::vector<HVRGATrackingController::Event>& categoryEvents() {
    static std::vector<HVRGATrackingController::Event> sent;
    return sent;
}
}  // namespace

void HVRGATrackingController::sendEvent(const std::string& category, const std::string& action,
                                        const std::string& label, long value) {
    categoryEvents().push_back({category, action, label, value});
}

const std::vector<HVRGATrackingController::Event>& HVRGATrackingController::sentCategoryEvents() {
    return categoryEvents();
}

namespace {
std::string& server() {
    static std::string name;
    return name;
}
}  // namespace

void HVRGATrackingController::initUserServer(const std::string& name) { server() = name; }

const std::string& HVRGATrackingController::userServer() { return server(); }

namespace {
std::vector<std::string>& timings() {
    static std::vector<std::string> ended;
    return ended;
}
}  // namespace

void HVRGATrackingController::startTiming(const std::string&, const std::string&, const std::string&) {}

void HVRGATrackingController::endTiming(const std::string& category, const std::string& name,
                                        const std::string& label) {
    timings().push_back(category + "/" + name + "/" + label);
}

const std::vector<std::string>& HVRGATrackingController::endedTimings() { return timings(); }

namespace {
std::vector<std::string>& screens() {
    static std::vector<std::string> names;
    return names;
}
}  // namespace

void HVRGATrackingController::changeScreen(const std::string& name, bool) { screens().push_back(name); }

const std::vector<std::string>& HVRGATrackingController::changedScreens() { return screens(); }

namespace {
std::string& changedServer() {
    static std::string name;
    return name;
}
}  // namespace

void HVRGATrackingController::changeUserServer(const std::string& name) { changedServer() = name; }

const std::string& HVRGATrackingController::changedUserServer() { return changedServer(); }
