#pragma once

#include <string>

// The library's configuration: server hosts, web hosts and the keys shared with the servers. The
// values come from "settings.json" of the resources; a file named by the environment variable
// HVR_SETTINGS overrides single keys. No host or key is built into the code.
namespace HVRSettings {

// The value of the key; the empty text when no file sets it.
std::string get(const std::string& key);
int getInt(const std::string& key, int fallback);
// Replaces one value for the rest of the process (tests and the development set-up).
void set(const std::string& key, const std::string& value);
// Forgets the values read and set; the next get reads the files again.
void reload();

}  // namespace HVRSettings
