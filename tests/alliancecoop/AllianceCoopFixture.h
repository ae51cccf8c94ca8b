/*
 * Lets a test play the server's part for commands that wait to be sent: it finds a command by
 * name, then hands it a reply or a timeout, or posts a notice directly. The shared player data is
 * the state under test, so TearDown puts back the fields these screens change before the base
 * class cleans up.
 */
#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Ext/HVRCityNotifications.h"
#include "alliance/AllianceFixture.h"
#include "command/CommandBase.h"
#include "command/NetResult.h"
#include "Ext/HVRNotificationCenter.h"
#include "controller/HVRNetController.h"

// The alliance fixture with the texts of the cooperation screens, and replies handed to the
// commands waiting to be sent.
class AllianceCoopTest : public AllianceTest {
protected:
    void SetUp() override {
        AllianceTest::SetUp();
        // The first part is made a std::string because two char pointers cannot be joined with +.
        const std::string texts = std::string(kAllianceTexts) + kCoopTexts;
        loadLocalTables(texts.c_str(), kAllianceDatabase);
        posts.observe(notice::kUpdateAllianceHelpData);
        posts.observe(notice::kUpdateItemOrClose);
        posts.observe(notice::kNewTimeRwdEnd);
    }
    void TearDown() override {
        // Dialogs are closed first, while the player data they show is still in place.
        dialogs()->removeAllDialog();
        data()->playerInfo.allianceHelpCount = 0;
        data()->playerInfo.alsignrewardlog.clear();
        data()->playerInfo.allianceInfo.reset();
        data()->playerInfo.setAllianceId("");
        AllianceTest::TearDown();
    }

    // The last waiting command of that name; null when none.
    static CommandBase* lastCommand(const std::string& name) {
        // The search runs to the end, so a repeated claim yields the later command.
        CommandBase* found = nullptr;
        for (CommandBase* command : sent())
            if (command->getCommand() == name) found = command;
        return found;
    }
    static int sentCount(const std::string& name) {
        int count = 0;
        for (CommandBase* command : sent()) count += command->getCommand() == name ? 1 : 0;
        return count;
    }
    // Hands the command its reply with these params.
    static void answer(CommandBase* command, const nlohmann::json& params) {
        // A null from lastCommand fails here instead of crashing. An ASSERT leaves just this
        // helper; the calling test goes on.
        ASSERT_NE(command, nullptr);
        ASSERT_TRUE(command->handleRecieve(dict({{"cmd", command->getCommand()}, {"params", params}})));
    }
    static void postNotice(const char* name, engine::Ref* object) {
        HVRNotificationCenter::sharedNotificationCenter()->postNotification(name, object);
    }
    static void timeOut(CommandBase* command) {
        ASSERT_NE(command, nullptr);
        // The command gets a timeout result in place of a reply, which is how a test stands in for
        // a lost answer.
        command->failUnanswered(NetResult::create(NetResult::kTimeout, nullptr));
    }

    static constexpr const char* kCoopTexts =
        "115078=Help\n"
        "115080=Research {0}\n"
        "115081=Healing\n"
        "115082=Build {1} to level {0}\n"
        "115091=Nobody asks for help\n"
        "133251=Claim\n"
        "77000017=Remind\n"
        "77000029=Sign in together\n"
        "77000030=Not yet\n"
        "77000031=Claimed in another alliance\n"
        "101389=Reminder sent\n";
};
