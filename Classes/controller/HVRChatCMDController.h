#pragma once

#include <functional>
#include <string>

// The chat's slash commands; the one command is "/roll": a dice roll of 1 to 100 announced in the
// player's name, with a line for very low and very high rolls. Stateless but for the random
// source. The roll is the client's own: the server takes the announcement as a message.
class HVRChatCMDController {
public:
    static HVRChatCMDController* getInstance();
    // Destroys the singleton when it exists.
    static void destroyInstance();
    virtual ~HVRChatCMDController();

    // True when the first character is "/".
    bool isChatCMD(const std::string& text) const;
    // The text to send in place of a command (post kind 1); empty for any other text, a text that
    // is no command included.
    std::string getChatCMDContent(std::string text) const;

    // The random numbers of the rolls (the system's random source by default).
    void setRandomSource(std::function<unsigned int()> source) { m_random = std::move(source); }

private:
    HVRChatCMDController();

    std::function<unsigned int()> m_random;
};
