// "get.user.info" through the real Java client and the development server: the params handed on,
// an error and a reply without a dictionary failing (no screen is opened from either).

#include <gtest/gtest.h>

#include "alliancerally/SiegeFixture.h"
#include "command/ChatCommands.h"
#include "command/NetResult.h"

using namespace engine;
using nlohmann::json;

namespace {

// Sends a fresh command for each reply in one table: the server is given the reply, the command is
// sent, and one recorder, set as both success and fail callback, collects the codes and data. As
// both callbacks lead to that recorder, expecting exactly one code rules out a missing call as
// well as a second one.
class UserInfoRoadTest : public SiegeRoadTest {};

TEST_F(UserInfoRoadTest, RepliesReachTheirCallbacks) {
    struct Case {
        const char* name;
        json reply;
        int code;
    };
    const Case cases[] = {
        {"a record", {{"uid", "u2"}, {"name", "Ann"}}, NetResult::kSuccess},
        {"an error", {{"errorCode", "E100"}}, NetResult::kServerError},
        {"no dictionary", "junk", NetResult::kServerError},
    };
    // Counts on across the cases, because waitFor takes the number of requests so far: 1, 2, then
    // 3.
    size_t sent = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        server.setReply("get.user.info", c.reply);
        auto* recorder = new ResultRecorder();
        auto* command = new GetUserInfoCommand("u2");
        command->setSuccessCallback(recorder->callback());
        command->setFailCallback(recorder->callback());
        command->sendAndRelease();
        ASSERT_TRUE(waitFor("get.user.info", ++sent));
        EXPECT_EQ(lastSent("get.user.info"), json({{"uid", "u2"}}));
        ASSERT_EQ(recorder->codes.size(), 1u);
        EXPECT_EQ(recorder->codes[0], c.code);
        // A failing case is judged by its code alone.
        if (c.code == NetResult::kSuccess) {
            auto* params = dynamic_cast<Dictionary*>(recorder->data[0].get());
            ASSERT_NE(params, nullptr);
            EXPECT_EQ(params->valueForKey("name")->getString(), "Ann");
        }
        recorder->release();
    }
}

}  // namespace
