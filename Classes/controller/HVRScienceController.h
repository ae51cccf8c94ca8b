#pragma once

#include <map>
#include <string>
#include <vector>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"
#include "Ext/HVRSingleton.h"
#include "model/HVRAllianceSciences.h"

// Research: the player's own science tree (start, instant research for gold, finish, speed-up
// with items) and the alliance's sciences (research by its leaders, donations, their cool-down,
// option refreshes and pushes). A new personal science level is applied to the game data's effect
// table at once, so every formula sees it; the alliance's sciences add their values to
// `effectMap`, which HVRCommonUtils::getEffectValueByNum counts while the player is in an
// alliance. The alliance's sciences and their effects are the data layer's HVRAllianceSciences,
// which the alliance records fill too; the controller ends them with itself. Main thread only.
class HVRScienceController : public engine::Ref {
public:
    // The first use reads the database groups "scienceType" and "alliancescience" (the latter
    // when the alliance sciences are not made yet); purgeData() (re-login) deletes the
    // controller with its alliance tables.
    HVR_SINGLETON(HVRScienceController, getInstance, purgeData)
    ~HVRScienceController() override;

    // --- personal research ---
    // The level of a science of the player's tree; 0 when the tree lacks it.
    int getScienceLevel(int scienceId) const;
    // "science.research" (gold 1 pays missing resources), "science.directly", "science.upgrade".
    bool startResearchScience(int scienceId, int gold);
    bool startDirResearchScience(int scienceId);
    bool startFinishScience(int scienceId, const std::string& queueUuid);
    // Speeds the research queue (its key) up with one item: false, "102198" shown, when the item
    // is not owned.
    bool costCD(int key, const std::string& itemId);
    // Research started: the science's end time, its queue, gold and resources; an error shows its
    // text.
    void retResearchScience(engine::Dictionary* reply);
    // A new level, bought at once or finished: the science record, the effect table (the change of
    // the first value of "para2" added to every effect of "para1"), the city defence for effect
    // 125 (at most the wall's "para2" plus effect 125), "_science_research_finish" with the id and
    // a hint card. The instant one also takes resources and gold and shows an error; the finish
    // one ignores errors.
    void retDirResearchScience(engine::Dictionary* reply);
    void retFinishScience(engine::Dictionary* reply);
    // A science power of 1 or more replaces the player's and is announced.
    void updateSciencePower(double power);

    // --- alliance sciences ---
    // The alliance's science states: each dictionary naming a known "scienceId" is applied; then
    // the alliance effects are summed again from every science, so a second reply replaces the
    // sums. A null array changes nothing.
    void initAllianceScienceData(engine::Array* sciences) { m_alliance.applyStates(sciences); }
    // The first science (id order) whose research ends after now; 0 when none.
    int findResearchingAlSc() const;
    // The sum of the alliance sciences' levels.
    int getTotalAllScPoints() const;
    // "al.science.research" while no other science is researched; otherwise "115807" shows and the
    // result is false.
    bool startResearchAllSc(int scienceId);
    // "al.science.donate" (the wait indicator shown), "al.science.fresh", "al.science.donate.cd".
    bool startDonate(int scienceId, int option);
    bool startDonateRefresh(int scienceId);
    bool costCDDonate();
    // The replies of those requests and the science push.
    void endResearchAccSc(engine::Dictionary*) {}
    void endDonate(engine::Dictionary* reply);
    void endDonateRefresh(engine::Dictionary* reply);
    void endCDDonate(engine::Dictionary* reply);
    void pushUpdateAllInfo(engine::Dictionary* push);
    // After leaving the alliance: no alliance effects, every science back to level 0 without
    // donation options.
    void onQuitAlliance() { m_alliance.leaveAlliance(); }

    // The alliance science of an id; null when the database lists none.
    HVRAllianceScienceInfo* getAllianceScience(int scienceId) const { return m_alliance.find(scienceId); }

    std::vector<int> scienceTypes;  ///< ids of the database group "scienceType", ascending
    std::map<int, HVRSafeObject<HVRAllianceScienceInfo>>& allianceSciences;  ///< "alliancescience" with "hide" 0
    std::map<int, std::vector<int>>& floors;  ///< alliance science ids by "floor"
    std::map<int, float>& effectMap;          ///< effect number to the alliance sciences' summed value

private:
    HVRScienceController();
    // The common road of a new science level.
    void applyNewLevel(engine::Dictionary* reply, bool instant);

    HVRAllianceSciences& m_alliance;  ///< the data layer's alliance sciences, ended with the controller
};
