#pragma once

#include <string>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"
#include "model/HVRScoutReport.h"

class HVRLabel;

// One talent tile of a scout report (layout "DetectSiceneInfoCellCCB"): the talent's picture
// (68 wide) and its name with " LV " and the level.
class DetectSiceneInfoCell : public engine::Node, public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "DetectSiceneInfoCellCCB";

    static DetectSiceneInfoCell* create(const HVRScoutReport::Talent& talent);
    ~DetectSiceneInfoCell() override;

    const HVRScoutReport::Talent& getTalent() const { return m_talent; }
    HVRLabel* getNameText() const { return m_nameText.get(); }
    engine::Node* getIconContainer() const { return m_iconContainer.get(); }

    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "DetectSiceneInfoCell"; }

private:
    DetectSiceneInfoCell() = default;
    bool init() override;

    HVRScoutReport::Talent m_talent;
    HVRSafeObject<HVRLabel> m_nameText;
    HVRSafeObject<engine::Node> m_iconContainer;
};
