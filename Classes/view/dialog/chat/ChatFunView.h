#pragma once

#include "view/dialog/HVRBaseDialog.h"

// The player action menu of a chat message; its buttons come with the chat window.
class ChatFunView : public HVRBaseDialog {
public:
    // index: the message's place in the chat controller's list of channel 0, 2 or 3.
    static ChatFunView* create(int index, int channel);
    int getIndex() const { return m_index; }
    int getChannel() const { return m_channel; }
    std::string getDescription() const override { return "ChatFunView"; }

private:
    ChatFunView() = default;
    int m_index = 0;
    int m_channel = 0;
};
