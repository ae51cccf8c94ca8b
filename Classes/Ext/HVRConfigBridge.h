#pragma once

#include <functional>
#include <string>

// The configuration entry points of the Java side (key-value store, device facts written into the
// game data, the channel secrets read from the host settings).
namespace HVRConfigBridge {

// Runs the work now on the main thread, otherwise at the director's next step.
void runOnMainThread(std::function<void()> work);

// A value of the host settings, read through the Java side; empty without a VM or setting.
std::string hostSetting(const char* key);

}  // namespace HVRConfigBridge
