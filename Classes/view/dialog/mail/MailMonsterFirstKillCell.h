#pragma once

#include "view/dialog/mail/MailMonsterOutcomeCell.h"

// A monster report of a first kill (layout "MailMonster1Cell"): the kill tip, the rewards.
class MailMonsterFirstKillCell : public MailMonsterOutcomeCell {
public:
    static constexpr const char* kLayout = "MailMonster1Cell";

    static MailMonsterFirstKillCell* create(HVRMailMonsterInfo* report, HVRMailMonsterCellInfo* folder, int index);
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "MailMonsterFirstKillCell"; }

private:
    MailMonsterFirstKillCell() = default;
    void redraw() override;
};
