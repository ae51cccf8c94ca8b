/*
 * Turns a maintenance push's stop stamp into the minutes left by the world clock and hands the
 * finished text to the Lua controller.
 */
#include "command/SystemUpdatePush.h"

#include <cmath>
#include <string>

#include "Ext/HVRCommonUtils.h"
#include "controller/HVRLuaController.h"
#include "model/HVRClock.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"

namespace {

// Whole server seconds of a millisecond stamp; no number, or one past any real date, reads as 0.
int64_t wholeSeconds(double milliseconds) {
    const double seconds = milliseconds / 1000;
    // Tested before the cast, because converting NaN, infinity or a value beyond int64_t is
    // undefined; 1e15 lies inside its range.
    if (!std::isfinite(seconds) || std::fabs(seconds) >= 1e15) return 0;
    return static_cast<int64_t>(seconds);
}

}  // namespace

void SystemUpdatePush::handleResponse(engine::Dictionary* message) {
    if (!message) return;
    engine::Dictionary* params = HVRCommonUtils::castDict(message->objectForKey("params"));
    const double stopAt = params->valueForKey("time")->doubleValue();
    HVRGlobalData* data = HVRGlobalData::shared();
    const int64_t secondsLeft = data->changeTime(wholeSeconds(stopAt)) - data->getWorldTime();
    // The division drops the rest: 359 seconds left give 5 minutes, 59 give 0.
    const int minutes = HVRRecordHelpers::clampInt(secondsLeft / 60);
    const std::string text = HVRRecordHelpers::textFromOne("105324", {std::to_string(minutes)});
    HVRLuaController::getInstance()->addSystemUpdate(stopAt, false, text, 0, "");
}
