/*
 * Checks the alliance search command at both ends: the parameters it is sent with, and which
 * replies reach its success or its fail callback.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "command/AllianceMembershipCommands.h"
#include "command/NetResult.h"
#include "logincommands/LoginCommandsFixture.h"
#include "model/HVRDictReader.h"

using namespace engine;
using json = nlohmann::json;

namespace {

class AllianceSearchCommandTest : public CommandsTest {
protected:
    // As fixture members they outlive the commands of the test body, whose callbacks point at
    // them.
    ResultLog successes, failures;
};

TEST_F(AllianceSearchCommandTest, ParametersByListTypeAndTheRepliesThatCallBack) {
    HVRSafeObject<GetAllianceListCommand> any(new GetAllianceListCommand("Iron", 2, 0));
    // Drops the reference that came from new, so the HVRSafeObject alone keeps the command alive.
    any->release();
    Dictionary* params = any->getData();
    EXPECT_EQ(any->getCommand(), "al.search");
    EXPECT_EQ(HVRDictReader::getString(params, "key"), "Iron");
    EXPECT_EQ(HVRDictReader::getInt(params, "page"), 2);
    EXPECT_EQ(HVRDictReader::getInt(params, "type"), 0);
    EXPECT_EQ(HVRDictReader::getString(params, "language"), "115601") << "no language group in the data";
    HVRSafeObject<GetAllianceListCommand> ranked(new GetAllianceListCommand("", 1, 1));
    ranked->release();
    EXPECT_FALSE(HVRDictReader::has(ranked->getData(), "language")) << "only list type 0 names a language";

    struct Case {
        const char* name;
        json params;
        size_t successes;
        size_t failures;  ///< an error other than the empty result reaches the fail callback
    };
    // The empty result arrives as an error code but counts as an answer: 115299 gives one success
    // and no failure, while E100001 gives the reverse.
    const Case cases[] = {
        {"a page", {{"list", json::array()}}, 1, 0},
        {"the empty result's code", {{"errorCode", "115299"}}, 1, 0},
        {"another error", {{"errorCode", "E100001"}}, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fired callback is used up and the logs are shared, so each case takes a new command
        // and cleared logs.
        HVRSafeObject<GetAllianceListCommand> command(new GetAllianceListCommand("Iron", 1, 1));
        command->release();
        successes.data.clear();
        successes.codes.clear();
        failures.codes.clear();
        command->setSuccessCallback(successes.callback());
        command->setFailCallback(failures.callback());
        ASSERT_TRUE(command->handleRecieve(makeReply({{"cmd", "al.search"}, {"params", c.params}})));
        EXPECT_EQ(successes.codes.size(), c.successes);
        EXPECT_EQ(failures.codes.size(), c.failures);
    }
}

}  // namespace
