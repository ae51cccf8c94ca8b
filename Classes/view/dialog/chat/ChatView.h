#pragma once

#include "view/dialog/HVRBaseDialog.h"

// The chat view; its content comes with the chat.
class ChatView : public HVRBaseDialog {
public:
    static ChatView* create();
    std::string getDescription() const override { return "ChatView"; }

private:
    ChatView() = default;
};
