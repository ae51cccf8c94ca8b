/*
 * Declares a player cell that also keeps its losses as plain lists, so they can be read back
 * without parsing the labels. The constructor is private, so cells come from create.
 */
#pragma once

#include <string>
#include <vector>

#include "view/dialog/mail/HVRMissilePlayerCell.h"

// The missile report's defender block (layout "MailMissileDefCell"): the struck player and what
// it lost, one line each: power, resources, troops ("88100019" when nothing).
class HVRDefInfoCell : public HVRMissilePlayerCell {
public:
    static constexpr const char* kLayout = "MailMissileDefCell";

    static HVRDefInfoCell* create(engine::Dictionary* player, HVRMailInfo* mail);
    ~HVRDefInfoCell() override;

    const std::vector<std::string>& getLostNames() const { return m_names; }
    const std::vector<std::string>& getLostValues() const { return m_values; }
    HVRLabel* getDescriptionText() const { return m_description.get(); }
    HVRLabel* getLostNum() const { return m_lostNum.get(); }
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "HVRDefInfoCell"; }

private:
    HVRDefInfoCell();
    bool initWith(engine::Dictionary* player, HVRMailInfo* mail);
    void buildLosses(const HVRMailInfo& mail);

    // Parallel lists: entry i of one belongs to entry i of the other. The values carry no minus
    // sign; that is added for the label.
    std::vector<std::string> m_names, m_values;
    // Null until the layout binds them.
    HVRSafeObject<HVRLabel> m_description, m_lostNum;
};
