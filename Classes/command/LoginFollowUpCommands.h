#pragma once

#include "command/CommonCommands.h"
#include "command/ToolCommands.h"

// The requests sent right after the login data set is applied. Each claims the reply of its own
// name and keeps its params; what the replies carry is applied by the features that own them.

// "achieve.ls": the achievements.
class AchievementListCommand : public SimpleCommand {
public:
    AchievementListCommand() : SimpleCommand("achieve.ls") {}
};

// "medal.list": the medals.
class MedalListCommand : public SimpleCommand {
public:
    MedalListCommand() : SimpleCommand("medal.list") {}
};

// "daily.quest.ls": the daily activity.
class DailyQuestListCommand : public SimpleCommand {
public:
    DailyQuestListCommand() : SimpleCommand("daily.quest.ls") {}
};
