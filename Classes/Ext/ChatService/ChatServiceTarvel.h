#pragma once

#include <string>
#include <vector>

// The native half of the Java chat interface; the chat screens come with the chat.
class ChatServiceTarvel {
public:
    // Disables the input field of the Java chat screen (a pop-up is opening over it).
    static void disableChatInputView();
    // How often the input field was disabled.
    static int disableChatInputCount() { return s_disableInputCount; }

    // True while the Java chat screen is in front.
    static bool isChatShowing;
    // True while the Java forum screen is in front.
    static bool isForumShowing;
    // Closes the Java chat screen (the flag drops at once here: nothing stays open on the host).
    static void exitChatActivityFromTarvel();
    static int exitChatCount() { return s_exitChatCount; }
    // Shows a floating hint on the Java chat screen; the texts shown so far are kept.
    static void flyHint(const std::string& icon, const std::string& title, const std::string& text,
                        float seconds = 3.0f, float offset = 0, bool centred = false);
    static const std::vector<std::string>& flyHintTexts() { return s_flyHintTexts; }

private:
    static int s_disableInputCount;
    static int s_exitChatCount;
    static std::vector<std::string> s_flyHintTexts;
};
