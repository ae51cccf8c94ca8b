/*
 * Keeps two process-wide clocks, a device clock that can be fixed or replaced and a monotonic one
 * that can be replaced and pushed forward. The server's current seconds are worked out from the
 * device clock. One mutex guards the settings of both, and a source is called while it is held, so
 * a source must not call back into the methods that lock it.
 */
#include "model/HVRClock.h"

#include <chrono>
#include <mutex>
#include <utility>

#include "model/HVRRecordHelpers.h"

namespace {

std::mutex g_sourceMutex;
HVRClock::Source g_source;
bool g_fixed = false;
int64_t g_fixedMilliseconds = 0;

HVRClock::Source g_monotonicSource;
int64_t g_monotonicOffsetMilliseconds = 0;

int64_t steadyMilliseconds() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

int64_t systemMilliseconds() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

// Whole seconds rounded toward minus infinity, as time() counts them.
int64_t floorSeconds(int64_t milliseconds) {
    int64_t seconds = milliseconds / 1000;
    // Division truncates toward zero, so a negative remainder needs one more step down: -1500
    // gives -1, then -2.
    if (milliseconds % 1000 < 0) --seconds;
    return seconds;
}

}  // namespace

int64_t HVRClock::deviceMilliseconds() {
    std::lock_guard<std::mutex> lock(g_sourceMutex);
    // The two setters clear each other's setting, so a fixed time and a source are not in force
    // together.
    if (g_fixed) return g_fixedMilliseconds;
    if (g_source) return g_source();
    return systemMilliseconds();
}

int64_t HVRClock::deviceSeconds() { return floorSeconds(deviceMilliseconds()); }

void HVRClock::setDeviceTimeSource(Source source) {
    std::lock_guard<std::mutex> lock(g_sourceMutex);
    g_fixed = false;
    g_source = std::move(source);
}

void HVRClock::setDeviceTime(int64_t seconds) {
    std::lock_guard<std::mutex> lock(g_sourceMutex);
    g_source = nullptr;
    g_fixed = true;
    g_fixedMilliseconds = seconds * 1000;
}

void HVRClock::advanceDeviceTime(int64_t seconds) {
    // Both calls lock the mutex themselves, so it must not be held here: std::mutex is not
    // recursive. The clock lands on a whole second, 10999 ms advanced by 1 giving 11000 ms.
    int64_t now = deviceSeconds();
    setDeviceTime(now + seconds);
}

void HVRClock::useSystemClock() { setDeviceTimeSource(nullptr); }

int64_t HVRClock::monotonicSeconds() {
    std::lock_guard<std::mutex> lock(g_sourceMutex);
    int64_t base = g_monotonicSource ? g_monotonicSource() : steadyMilliseconds();
    return floorSeconds(base + g_monotonicOffsetMilliseconds);
}

int64_t HVRClock::monotonicMilliseconds() {
    std::lock_guard<std::mutex> lock(g_sourceMutex);
    return (g_monotonicSource ? g_monotonicSource() : steadyMilliseconds()) + g_monotonicOffsetMilliseconds;
}

void HVRClock::setMonotonicSource(Source source) {
    std::lock_guard<std::mutex> lock(g_sourceMutex);
    g_monotonicSource = std::move(source);
    g_monotonicOffsetMilliseconds = 0;
}

void HVRClock::advanceMonotonic(int64_t seconds) {
    std::lock_guard<std::mutex> lock(g_sourceMutex);
    g_monotonicOffsetMilliseconds += seconds * 1000;
}

int HVRClock::timeStamp(int serverTimeAtSync, int localTimeAtSync) {
    // Summed in 64 bits before clamping to int. Synced at server 1000 and local 900, a device time
    // of 930 gives 1030.
    return HVRRecordHelpers::clampInt(static_cast<int64_t>(serverTimeAtSync) + (deviceSeconds() - localTimeAtSync));
}

int64_t HVRClock::toWorldSeconds(int64_t serverSeconds, int zoneHours) {
    if (serverSeconds <= 0) return 0;
    return serverSeconds + static_cast<int64_t>(zoneHours) * 3600;
}

double HVRClock::toServerMilliseconds(double worldMilliseconds, int zoneHours) {
    return worldMilliseconds - static_cast<double>(zoneHours) * 3600000.0;
}

