#pragma once

#include <string>

// The one Java VM of the jni suite, started before the first test with the host jar, -Xcheck:jni
// and a host settings file the tests rewrite.
namespace jvmtest {

// The host settings file the VM reads (-Dhvr.host.properties).
const std::string& settingsPath();
// Writes the settings file and makes the Java side and HVRDevice read it afresh.
void writeSettings(const std::string& channel, const std::string& language, const std::string& versionName);
// Removes the settings file's folder: the environment's teardown does, and so does a child process
// that ends by exit, which skips the teardown.
void removeSettingsFolder();

}  // namespace jvmtest
