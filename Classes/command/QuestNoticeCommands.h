#pragma once

#include <string>

#include "command/CommonCommands.h"

// Quest, notice, chat-room, report and feedback requests.

// "push.record": reports the data of the notice the player tapped to open the app.
class PushRecordCommand : public ClaimOnlyCommand {
public:
    // The first text is not read; data goes out as "pushClickData".
    PushRecordCommand(const std::string&, const std::string& data) : ClaimOnlyCommand("push.record") {
        putParam("pushClickData", engine::String::create(data));
    }
};

// "world.user.rcr": a new place for the destroyed own city. An error fails with the error result;
// a success hands the params (with "point") on.
class RebuildCommand : public CommandBase {
public:
    RebuildCommand() : CommandBase("world.user.rcr", kNoCheck) {}

protected:
    NetResult* onError(engine::Dictionary* params) override;
};

// "suggestion.get": the tester feedback list; the reply's params go out as "TESTFEEDBACK_CMDBACK",
// an error shows its "errorCode" text.
class TestFeedBackCommand : public CommandBase {
public:
    TestFeedBackCommand() : CommandBase("suggestion.get", kNoCheck) {}

protected:
    void onSuccess(engine::Dictionary* params) override;
};

// "suggestion.save": one tester answer.
class TestFeedBackSaveCommand : public ClaimOnlyCommand {
public:
    TestFeedBackSaveCommand(const std::string& version, int index, const std::string& suggestion,
                            const std::string& name, int serverId)
        : ClaimOnlyCommand("suggestion.save") {
        putParam("version", engine::String::create(version));
        putParam("index", engine::Integer::create(index));
        putParam("suggestion", engine::String::create(suggestion));
        putParam("name", engine::String::create(name));
        putParam("serverId", engine::Integer::create(serverId));
    }
};
