#pragma once

#include <cstdint>
#include <string>

#include "Engine.h"
#include "view/dialog/HVRBaseDialog.h"

// The march composition towards one tile (layout "QELMarchView"). So far it keeps what it is
// opened with; the troop rows, the general strip and the march button come with the marches.
class HVRMarchDlg : public HVRBaseDialog {
public:
    static constexpr const char* kLayout = "QELMarchView";

    // startIndex: the tile the march leaves from (for its march time); haveOwner: passed on as the
    // march's "haveOwner"; troopLimit: the most soldiers it may carry (march types 5 and 7);
    // marchType: the march method, -1 when the world decides; wtIndex: the rally's waiting-time
    // choice; team: the rally's id; targetCityType: the city type the opener gives for the target.
    static HVRMarchDlg* create(uint32_t startIndex, uint32_t targetIndex, uint32_t haveOwner, int troopLimit,
                               int marchType, int wtIndex, const std::string& team, int targetCityType);

    uint32_t getStartIndex() const { return m_startIndex; }
    uint32_t getTargetIndex() const { return m_targetIndex; }
    uint32_t getHaveOwner() const { return m_haveOwner; }
    int getTroopLimit() const { return m_troopLimit; }
    int getMarchType() const { return m_marchType; }
    int getWtIndex() const { return m_wtIndex; }
    const std::string& getTeam() const { return m_team; }
    int getTargetCityType() const { return m_targetCityType; }

    // The tutorial's target for a key ("attack", "quick", ...): none until the content comes.
    engine::Node* getGuideNode(const std::string& key) const { (void)key; return nullptr; }

    std::string getDescription() const override { return "HVRMarchDlg"; }

private:
    HVRMarchDlg() = default;
    uint32_t m_startIndex = 0;
    uint32_t m_targetIndex = 0;
    uint32_t m_haveOwner = 0;
    int m_troopLimit = 0;
    int m_marchType = -1;
    int m_wtIndex = -1;
    std::string m_team;
    int m_targetCityType = 0;
};
