#pragma once

#include "Engine.h"

// The chat controller; its channels, messages and commands come with the chat.
class HVRChatController : public engine::Ref {
public:
    static HVRChatController* getInstance();

    // The ban duration (seconds) that the next ban command sends.
    void setBanTime(int seconds) { m_banTime = seconds; }
    int getBanTime() const { return m_banTime; }

private:
    HVRChatController() = default;

    int m_banTime = 0;
};
