#pragma once

#include "view/dialog/mail/MailMonsterOutcomeCell.h"

// A monster report of a defeat, or of a miss (layout "MailMonsterCell"): the tip, the troop lines
// or the miss line; no rewards. The paper grows by 160 for each four rewards past the first.
class MailMonsterFailCell : public MailMonsterOutcomeCell {
public:
    static constexpr const char* kLayout = "MailMonsterCell";

    static MailMonsterFailCell* create(HVRMailMonsterInfo* report, HVRMailMonsterCellInfo* folder, int index, bool miss);
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    bool isMiss() const { return m_miss; }
    std::string getDescription() const override { return "MailMonsterFailCell"; }

private:
    MailMonsterFailCell() = default;
    void redraw() override;
    bool m_miss = false;
};
