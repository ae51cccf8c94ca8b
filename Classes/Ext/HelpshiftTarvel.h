#pragma once

#include <string>

// The native half of the support kit in the Java host.
class HelpshiftTarvel {
public:
    // The support conversations' unread notifications as the host counts them; 0 without a host
    // answer, never below 0. `async` asks the host to refresh the count in the background.
    static int getNotificationCount(bool async, const std::string& callback = std::string());
    // Opens the support desk's own conversation screen.
    static void showConversation();
};
