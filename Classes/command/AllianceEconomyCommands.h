#pragma once

#include <string>

#include "command/QueueCommands.h"

// The alliance's shared economy: its sciences (research, donations, the donation offer and its
// cool-down), beside the donation rankings, the shop, the sign-in and the contribution rewards
// of the same family. Each carries "cmdBaseTime" and goes without a duplicate check. The science
// requests hand every reply's params, errors included, to the science controller, which tests
// them; nobody is called back.

// "al.science.research": the alliance's leaders research a science.
class AllScienceResearchCommand : public HandOverCommand {
public:
    explicit AllScienceResearchCommand(int scienceId);
    const std::string& getScienceId() const { return m_scienceId; }

protected:
    void onSuccess(engine::Dictionary* params) override;

private:
    std::string m_scienceId;  ///< decimal text
};

// "al.science.donate": a member donates with one of the science's options.
class AllScienceDonateCommand : public HandOverCommand {
public:
    AllScienceDonateCommand(int scienceId, int option);
    const std::string& getScienceId() const { return m_scienceId; }

protected:
    void onSuccess(engine::Dictionary* params) override;

private:
    std::string m_scienceId;  ///< decimal text
};

// "al.science.fresh": new donation options of a science.
class AllScienceDonateRefreshCommand : public HandOverCommand {
public:
    explicit AllScienceDonateRefreshCommand(int scienceId);
    const std::string& getScienceId() const { return m_scienceId; }

protected:
    void onSuccess(engine::Dictionary* params) override;

private:
    std::string m_scienceId;  ///< decimal text
};

// "al.science.donate.cd": the donation cool-down ended with gold.
class AllScienceDonateCDCommand : public HandOverCommand {
public:
    AllScienceDonateCDCommand() : HandOverCommand("al.science.donate.cd", kNoCheck) {}

protected:
    void onSuccess(engine::Dictionary* params) override;
};
