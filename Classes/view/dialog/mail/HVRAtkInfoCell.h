/*
 * Declares the cell that extends the shared player cell with two layout members of its own, made
 * through create.
 */
#pragma once

#include <string>

#include "view/dialog/mail/HVRMissilePlayerCell.h"

// The missile report's attacker block (layout "MailMissileAtkCell"): the firing player and the
// missile's name and picture.
class HVRAtkInfoCell : public HVRMissilePlayerCell {
public:
    static constexpr const char* kLayout = "MailMissileAtkCell";

    // Null without a mail; player is handed on to the base class without a check here.
    static HVRAtkInfoCell* create(engine::Dictionary* player, HVRMailInfo* mail);
    ~HVRAtkInfoCell() override;

    HVRLabel* getMissileName() const { return m_missileName.get(); }
    engine::Node* getMissilePicNode() const { return m_missilePicNode.get(); }
    // Takes the two missile members and leaves other names to the base class.
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "HVRAtkInfoCell"; }

private:
    HVRAtkInfoCell();
    bool initWith(engine::Dictionary* player, HVRMailInfo* mail);

    HVRSafeObject<engine::Node> m_missilePicNode;
    HVRSafeObject<HVRLabel> m_missileName;
};
