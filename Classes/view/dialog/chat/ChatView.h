#pragma once

#include "view/dialog/HVRBaseDialog.h"

// The chat view; its content comes with the chat.
class ChatView : public HVRBaseDialog {
public:
    static ChatView* create();
    // Opened on a channel (0 kingdom, 2 alliance), with a text and a mode kept for the chat.
    static ChatView* create(int channel, const std::string& text, int mode);
    int getChannel() const { return m_channel; }
    std::string getDescription() const override { return "ChatView"; }

private:
    ChatView() = default;
    int m_channel = 0;
    std::string m_text;
    int m_mode = 0;
};
