/*
 * Gives HVRChatCMDController a fixed random number and checks which typed texts count as a command
 * and what text a roll returns. rollWith sets the source and asks in one go, so each expectation
 * rests on its own number. The controller is a singleton, and tear-down destroys it so that the
 * fixed source does not reach a later test.
 */
#include <gtest/gtest.h>

#include <string>

#include "chat/ChatFixture.h"
#include "controller/HVRChatCMDController.h"

namespace {

class ChatRollTest : public ChatFixture {
protected:
    void TearDown() override {
        HVRChatCMDController::destroyInstance();
        ChatFixture::TearDown();
    }
    // The roll's text when the random source answers `raw`.
    static std::string rollWith(unsigned int raw, const std::string& typed = "/roll") {
        HVRChatCMDController* commands = HVRChatCMDController::getInstance();
        commands->setRandomSource([raw] { return raw; });
        return commands->getChatCMDContent(typed);
    }
};

TEST_F(ChatRollTest, TheRollNamesThePlayerAndMarksTheEnds) {
    struct Case {
        unsigned int raw;
        const char* text;
    };
    // The results fit raw modulo 100 plus 1: 9 gives 10, and 100 wraps round to 1. The remarks
    // change between 10 and 11 and between 89 and 90.
    const Case cases[] = {
        {9, "Tester rolled 10 - a poor roll"},
        {10, "Tester rolled 11"},
        {88, "Tester rolled 89"},
        {89, "Tester rolled 90 - what a roll!"},
        {99, "Tester rolled 100 - what a roll!"},
        {100, "Tester rolled 1 - a poor roll"},
    };
    for (const Case& c : cases) EXPECT_EQ(rollWith(c.raw), c.text) << c.raw;
}

TEST_F(ChatRollTest, OnlyTheFirstCharacterMakesACommandAndOnlyRollIsOne) {
    HVRChatCMDController* commands = HVRChatCMDController::getInstance();
    EXPECT_TRUE(commands->isChatCMD("/roll"));
    EXPECT_FALSE(commands->isChatCMD(""));
    EXPECT_FALSE(commands->isChatCMD(" /roll"));
    // Blanks after the slash and white space at the end are ignored; a capital letter, a leading
    // blank or an argument gives an empty text.
    EXPECT_EQ(rollWith(41, "/ roll\n"), "Tester rolled 42");
    EXPECT_EQ(rollWith(41, "/roll  \r\n"), "Tester rolled 42");
    for (const char* other : {"/Roll", " /roll", "/roll 5", "/dance", "roll", ""})
        EXPECT_EQ(rollWith(41, other), "") << other;
}

}  // namespace
