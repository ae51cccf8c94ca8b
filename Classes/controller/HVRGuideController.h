#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"
#include "Ext/HVRSingleton.h"

class HVRGuideLayer;

// The new-player tutorial. Only the questions other parts ask exist so far; the guide itself
// comes with the main screen and tutorial.
class HVRGuideController : public engine::Ref {
public:
    // The logout reset: removes the light node and releases the singleton; the next share()
    // builds a new one.
    HVR_SINGLETON(HVRGuideController, getInstance, purgeData)
    // The same singleton under the name the tutorial's callers use.
    static HVRGuideController* share() { return getInstance(); }

    // Forgets the saved tutorial progress: the player uid + "guideStep", "Guide_Fake" and
    // "ForecastGuide" become empty, "TASK_TIPS_ON" true; flushed.
    void clearGuideData();

    // True while the first step of the new-player guide is still to come and the stored key
    // "Guide_Fake" is empty or "start_1".
    bool needGuide() const;
    // Whether the first guide step is still to come (the guide's own state sets it).
    void setFirstStepPending(bool pending) { m_firstStepPending = pending; }
    bool checkNewGuideStep1() const { return m_firstStepPending; }

    // The city's calls into the guide, kept until the guide reacts to them: a building's job
    // completed (its key), the forecast guide refreshed, the building guide's reward list (name,
    // amount) to fly in.
    void buildingUpdate(int buildingKey) { m_updatedBuildings.push_back(buildingKey); }
    const std::vector<int>& getUpdatedBuildings() const { return m_updatedBuildings; }
    void forceRefreshForeGuide(const std::string&) { ++m_foreGuideRefreshes; }
    int foreGuideRefreshes() const { return m_foreGuideRefreshes; }
    void flyBuildingGuideReward(const std::vector<std::pair<std::string, int64_t>>& rewards) {
        m_guideRewards = rewards;
    }
    const std::vector<std::pair<std::string, int64_t>>& getGuideRewards() const { return m_guideRewards; }
    // The idle-building guide's timer, counted down once a second by the city outside the
    // tutorial; counted until the building guide comes.
    void buildingGuideCountDown() { ++m_buildingGuideCountDowns; }
    int buildingGuideCountDowns() const { return m_buildingGuideCountDowns; }

    // The idle-building guide's calls, kept until the tutorial reacts to them: the stories asked
    // for in building-guide mode (oldest first), the resets (their clicked flags, oldest first) and
    // whether a guide bubble shows in the city.
    void buildingGuideDoPlot(const std::string& plotId) { m_buildingGuidePlots.push_back(plotId); }
    const std::vector<std::string>& getBuildingGuidePlots() const { return m_buildingGuidePlots; }
    void resetBuildingGuideState(bool clicked) { m_buildingGuideResets.push_back(clicked); }
    const std::vector<bool>& getBuildingGuideResets() const { return m_buildingGuideResets; }
    // The special steps the city reports for taps it ignored (5 locked, 6 away from the tutorial's
    // target, 7 the tutorial battle, 8 a zombie hit), oldest first, kept until the tutorial reacts.
    void checkSpeStepForRecord(int step) { m_speStepRecords.push_back(step); }
    const std::vector<int>& getSpeStepRecords() const { return m_speStepRecords; }
    void setBuildingGuideShowing(bool showing) { m_buildingGuideShowing = showing; }
    bool isBuildingGuideShowing() const { return m_buildingGuideShowing; }

    // Puts the tutorial light around the node, in the node's parent above it (z-order 10), and
    // remembers it; the flame particles come with the tutorial. Null node: nothing.
    void showGuideLightOnNode(engine::Node* node, int direction);
    // Removes the light node from its parent, if any, and forgets it.
    void removeGuideLightNode();
    engine::Node* getGuideLightNode() const { return m_lightNode; }

    // True while a tutorial guide overlay exists (the tutorial sets and clears it).
    bool hasGuide() const { return static_cast<bool>(m_guideView); }
    // The guide overlay on screen (retained); null when none.
    void setGuideView(engine::Node* view) { m_guideView = view; }
    engine::Node* getGuideView() const { return m_guideView.get(); }
    // True while the new-player guide runs (the tutorial sets it).
    bool isInNewGuide() const { return m_inNewGuide; }
    void setInNewGuide(bool running) { m_inNewGuide = running; }

    // The new-player tutorial is prepared, and its fake first quest shown; the tutorial reads both.
    void setNewGuide(bool on) { m_newGuide = on; }
    bool isNewGuide() const { return m_newGuide; }
    void setInNewGuideFakeTask(bool on) { m_inNewGuideFakeTask = on; }
    bool isInNewGuideFakeTask() const { return m_inNewGuideFakeTask; }

    // True while a tutorial step is current (its step id is not empty).
    bool isInTutorial() const { return !m_currentStepId.empty(); }
    void setCurrentStepId(const std::string& stepId) { m_currentStepId = stepId; }
    const std::string& getCurrentStepId() const { return m_currentStepId; }
    // The city's calls at its entry and once its buildings stand, counted until the tutorial
    // reacts: the research panel the tutorial asked for, the idle-building guide's timer restart.
    void openSciencePanel() { ++m_sciencePanelOpens; }
    int sciencePanelOpens() const { return m_sciencePanelOpens; }
    void resetBuildingGuideOnEnterBuildingScene() { ++m_buildingGuideEntryResets; }
    int buildingGuideEntryResets() const { return m_buildingGuideEntryResets; }

    // Holds the level-up dialog (retained, replacing an earlier one) until the tutorial shows it.
    void addLevelUpPop(engine::Node* dialog) { m_levelUpPop = dialog; }
    engine::Node* getLevelUpPop() const { return m_levelUpPop.get(); }

    // Quest-guide mode: the main screen's quest bar leads the player to a quest's target; the
    // guide step machine reads it.
    void setInQuestGuide(bool on) { m_inQuestGuide = on; }
    bool isInQuestGuide() const { return m_inQuestGuide; }
    // Whether the quest's target needs the soft guide; false until the guide steps come.
    bool needRuanGuide(const std::string& questId) const {
        (void)questId;
        return false;
    }
    // Advances the running step (the main screen's back button in the tutorial); counted until the
    // step machine comes.
    void next(float dt = 0.f) {
        (void)dt;
        ++m_nextRequests;
    }
    int nextRequests() const { return m_nextRequests; }

    // The step machine's entry points; each stores what it is handed until the machine runs.
    bool start() { return false; }
    void setGuide(const std::string& stepId) { m_currentStepId = stepId; }
    void willGuide(const std::string& stepId) { m_currentStepId = stepId; }
    void doGuide() {}
    // Observer of "guide_index_change": the object is an engine::String with the user action.
    void checkUserAction(engine::Ref* action) { (void)action; }
    void skip() {}
    void setNewGuideEnd() {}
    const std::string& getCurrentId() const { return m_currentStepId; }
    HVRGuideLayer* getGView() const { return m_gView; }
    void setGView(HVRGuideLayer* layer) { m_gView = layer; }
    bool canSkip() const { return false; }
    std::string getAutoPassParam() const { return std::string(); }

    // Targets of a step and the automatic click (HVRGuideControllerAnchors.cpp).
    // The current step's "area"; "MC_XXX" becomes "MC_" + the city's next free building position.
    std::string getAreaString() const;
    // The running screen's node for a target code; null when the code is unknown, its screen is not
    // there (or still opening) or the node or one of its ancestors is hidden or detached.
    engine::Node* getNode(const std::string& code);
    // One tick of the target search: stops when no step runs or once the target is found.
    void getPositionNode(float dt);
    // Starts the 0.05 s target search for the current step (at once too unless `atOnce` is false);
    // stopPositionSearch ends it. The step machine calls both when a step starts or ends.
    void startPositionSearch(bool atOnce);
    void stopPositionSearch();
    bool isSearchingPosition() const;
    // The end of a camera move to the target.
    void movingCallBack(engine::Node* node);
    // Frames the found target on the overlay: hole, arrow, step record (id + 1).
    void addGuideView(bool unused);
    // The step's automatic click ("auto_pass" / "auto_param").
    void doPass();
    // The building item the tutorial builds next, for the build list; the stored id is read once.
    int getWillBuildItemId();
    void setWillBuildItemId(int itemId) { m_willBuildItemId = itemId; }
    // The target the search found (retained until released); null when none.
    engine::Node* getGuideTarget() const { return m_guideTarget.get(); }
    void releaseGuideTarget() { m_guideTarget = nullptr; }

private:
    bool m_inQuestGuide = false;
    HVRGuideController() = default;
    static void destroySingleton(HVRGuideController* guide);

    bool m_firstStepPending = false;  ///< the guide's first step has not been shown yet
    int m_nextRequests = 0;
    std::vector<int> m_updatedBuildings;
    int m_foreGuideRefreshes = 0;
    int m_buildingGuideCountDowns = 0;
    std::vector<std::pair<std::string, int64_t>> m_guideRewards;
    std::vector<std::string> m_buildingGuidePlots;
    std::vector<bool> m_buildingGuideResets;
    std::vector<int> m_speStepRecords;
    bool m_buildingGuideShowing = false;  ///< a guide bubble stands over a building
    engine::Node* m_lightNode = nullptr;  ///< retained while shown
    std::string m_currentStepId;  ///< the tutorial step shown now; empty outside the tutorial
    HVRSafeObject<engine::Node> m_levelUpPop;  ///< the level-up dialog the tutorial shows later
    HVRSafeObject<engine::Node> m_guideView;   ///< the guide overlay shown now
    bool m_inNewGuide = false;                 ///< the new-player guide runs
    bool m_newGuide = false;
    bool m_inNewGuideFakeTask = false;
    int m_sciencePanelOpens = 0;
    int m_buildingGuideEntryResets = 0;
    HVRGuideLayer* m_gView = nullptr;
    int m_willBuildItemId = 0;

    // Targets of a step and the automatic click.
    ~HVRGuideController() override;  // ends the target search and a pending framing
    engine::Node* findPositionNode(const std::string& area);
    void frameTarget(const std::string& area);
    HVRSafeObject<engine::Node> m_guideTarget;     ///< the found target, retained
    HVRSafeObject<engine::Node> m_createdOverlay;  ///< the overlay the search made, kept alive
};
