#pragma once

#include <string>

// The greeting a new member sends to the alliance chat: one of three text keys followed by a
// marker. Receivers show the text of the key; a message that names any other key before the
// marker is an ordinary message.
namespace HVRChatGreeting {

constexpr const char* kMarker = "_sanbuqujp20150921";
constexpr const char* kKeys[] = {"77000053", "77000054", "77000055"};
constexpr int kKeyCount = 3;

// The message of greeting `index` (0 to 2; others are clamped into the range).
inline std::string message(int index) {
    if (index < 0) index = 0;
    if (index >= kKeyCount) index = kKeyCount - 1;
    return std::string(kKeys[index]) + kMarker;
}

// The text key of a greeting message: exactly one of the three keys followed by the marker and
// nothing else; empty for any other message.
inline std::string keyOf(const std::string& msg) {
    for (const char* key : kKeys)
        if (msg == std::string(key) + kMarker) return key;
    return std::string();
}

}  // namespace HVRChatGreeting
