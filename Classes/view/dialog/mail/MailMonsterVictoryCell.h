#pragma once

#include "view/dialog/mail/MailMonsterOutcomeCell.h"

// A monster report of a victory (layout "MailMonster2Cell"): the troop lines and the rewards.
class MailMonsterVictoryCell : public MailMonsterOutcomeCell {
public:
    static constexpr const char* kLayout = "MailMonster2Cell";

    static MailMonsterVictoryCell* create(HVRMailMonsterInfo* report, HVRMailMonsterCellInfo* folder, int index);
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "MailMonsterVictoryCell"; }

private:
    MailMonsterVictoryCell() = default;
    void redraw() override;
};
