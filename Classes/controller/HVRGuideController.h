#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"
#include "Ext/HVRSingleton.h"

class ForeGuideInfo;
class HVRGuideLayer;

// The tutorial's step machine: one current step of the game database's step records, shown,
// passed by the player's action, a timer or the overlay, and followed by its "next" step until an
// empty id ends the chain. A node under the scene container's level 6, so it can schedule.
class HVRGuideController : public engine::Node {
public:
    // The logout reset (see destroySingleton); the next share() builds a new one.
    HVR_SINGLETON(HVRGuideController, getInstance, purgeData)
    // The same singleton under the name the tutorial's callers use.
    static HVRGuideController* share() { return getInstance(); }

    bool init() override;
    // Observes "guide_index_change" and ticks every 0.1 s while on screen.
    void onEnter() override;
    void onExit() override;

    // Forgets the saved tutorial progress: the player uid + "guideStep", "Guide_Fake" and
    // "ForecastGuide" become empty, "TASK_TIPS_ON" true; flushed.
    void clearGuideData();

    // checkNewGuideStep1 and the stored "Guide_Fake" empty or "start_1".
    bool needGuide() const;
    // Whether the new-player tutorial applies: not on the "common" region, a fresh account (level 1
    // with 0 experience, or the new-player flag already set) with more than 5000 wood and food.
    bool checkNewGuideStep1() const;
    // Forces the answer of checkNewGuideStep1 (tests and hosts that prepare a tutorial city).
    void setFirstStepPending(bool pending) { m_firstStepForced = pending; }

    // The city's calls into the guide, kept until the guide reacts to them: a building's job
    // completed (its key), the forecast guide refreshed, the building guide's reward list (name,
    // amount) to fly in.
    void buildingUpdate(int buildingKey) { m_updatedBuildings.push_back(buildingKey); }
    const std::vector<int>& getUpdatedBuildings() const { return m_updatedBuildings; }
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
    // target, 7 the tutorial battle, 8 a zombie hit), oldest first. While the current step is
    // "6074400" the sub-step 6074400 + step is recorded.
    void checkSpeStepForRecord(int step);
    const std::vector<int>& getSpeStepRecords() const { return m_speStepRecords; }
    void setBuildingGuideShowing(bool showing) { m_buildingGuideShowing = showing; }
    bool isBuildingGuideShowing() const { return m_buildingGuideShowing; }

    // Puts the tutorial light around the node, in the node's parent above it (z-order 10), and
    // remembers it; the flame particles come with the tutorial. Null node: nothing.
    void showGuideLightOnNode(engine::Node* node, int direction);
    // Removes the light node from its parent, if any, and forgets it.
    void removeGuideLightNode();
    engine::Node* getGuideLightNode() const { return m_lightNode; }

    // True while a guide overlay exists.
    bool hasGuide() const { return static_cast<bool>(m_guideView); }
    // The overlay as a plain node (retained; the old one is released, not removed).
    void setGuideView(engine::Node* view) { m_guideView = view; }
    engine::Node* getGuideView() const { return m_guideView.get(); }
    // The new-player flag: the new-player tutorial runs.
    bool isInNewGuide() const { return m_inNewGuide; }
    void setInNewGuide(bool running) { m_inNewGuide = running; }
    void setNewGuide(bool on) { m_inNewGuide = on; }
    bool isNewGuide() const { return m_inNewGuide; }
    // The scripted first quest of the tutorial is shown (set by the HUD and the city).
    void setInNewGuideFakeTask(bool on) { m_inNewGuideFakeTask = on; }
    bool isInNewGuideFakeTask() const { return m_inNewGuideFakeTask; }
    bool isInSkip() const { return m_inSkip; }
    // True once any step was set in this login.
    bool IsguideLoad() const { return m_guideLoaded; }
    // A monster level parked for the world scene.
    void setGuideMonsterLevel(int level) { m_guideMonsterLevel = level; }
    int getGuideMonsterLevel() const { return m_guideMonsterLevel; }

    // True while a tutorial step is current (its step id is not empty).
    bool isInTutorial() const { return !m_currentId.empty(); }
    // Sets the current id without showing the step (callers that restore a step's context).
    void setCurrentStepId(const std::string& stepId) { m_currentId = stepId; }
    const std::string& getCurrentStepId() const { return m_currentId; }
    // The city's calls at its entry and once its buildings stand, counted until the tutorial
    // reacts: the research panel the tutorial asked for, the idle-building guide's timer restart.
    void openSciencePanel() { ++m_sciencePanelOpens; }
    int sciencePanelOpens() const { return m_sciencePanelOpens; }
    void resetBuildingGuideOnEnterBuildingScene() { ++m_buildingGuideEntryResets; }
    int buildingGuideEntryResets() const { return m_buildingGuideEntryResets; }

    // Holds the level-up dialog (retained, replacing an earlier one) until the chain ends.
    void addLevelUpPop(engine::Node* dialog) { m_levelUpPop = dialog; }
    engine::Node* getLevelUpPop() const { return m_levelUpPop.get(); }

    // Quest-guide mode: the main screen's quest bar leads the player to a quest's target.
    void setInQuestGuide(bool on) { m_inQuestGuide = on; }
    bool isInQuestGuide() const { return m_inQuestGuide; }
    // The soft-guide steps: the fixed list initRuanGuide fills.
    void initRuanGuide();
    bool needRuanGuide(const std::string& stepId) const;

    // Passes the current step: records it (id + 2), then sets its "next". With no step it records
    // nothing and ends the (empty) chain.
    void next(float dt = 0.f);
    // How often next ran in this login.
    int nextRequests() const { return m_nextRequests; }

    // Begins the tutorial once per login; true when a step runs.
    bool start();
    // Makes the step current and shows it; an empty id, or an id without a record, ends the chain.
    void setGuide(const std::string& stepId);
    // setGuide, deferred while a dialog is open; an empty id is ignored.
    void willGuide(const std::string& stepId);
    // Shows the current step.
    void doGuide();
    // Observer of "guide_index_change": the object is an engine::String with the user action.
    void checkUserAction(engine::Ref* action);
    // Skips the new-player tutorial to "4089800".
    void skip();
    // Ends the new-player tutorial.
    void setNewGuideEnd();
    const std::string& getCurrentId() const { return m_currentId; }
    // The overlay when it is a guide layer; null otherwise.
    HVRGuideLayer* getGView() const;
    void setGView(HVRGuideLayer* layer);
    // The skip switch of the dialogues.
    bool canSkip() const { return s_enableSkip; }
    // The current step's "auto_param".
    std::string getAutoPassParam() const;
    // Reports a step name ("stat.tt"); an empty name is not sent.
    void recordStep(const std::string& name);
    void setGuideTarget(engine::Node* target) { m_guideTarget = target; }
    // The 0.1 s tick: the deferred step, the lost-target pass and the deferred dialogs.
    void onEnterFrame(float dt);
    // How many automatic clicks the auto-pass timer made in this login.
    int autoPassClicks() const { return m_autoPassClicks; }
    // The monster search of the world map (see HVRTaskController::goToQuestTarget).
    bool isSearchingMonster() const { return m_searchingMonster; }
    void setSearchingMonster(bool on) { m_searchingMonster = on; }
    engine::Array* getMonsterTargets() const { return m_monsterTargets.get(); }
    // While clear, the world scene sends no area request.
    bool getWorldRequest() const { return m_worldRequest; }
    void setWorldRequest(bool on) { m_worldRequest = on; }

    // Building, level-up and research guides: recorded until those guides are built.
    void initBuildingGuide() { ++m_buildingGuideInits; }
    int buildingGuideInits() const { return m_buildingGuideInits; }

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

    // ===== Forecast guide =====
    // Rebuilds the entries from the game database's group "foreguide" (an item whose id is empty or
    // not a number is skipped, a later duplicate id too) and stores "ForecastGuide" = "11000000"
    // when the stored value is empty.
    void initForeGuide();
    // The stored "ForecastGuide"; empty when absent.
    std::string getCurrentForeGuideId() const;
    // The entry of a decimal id; null for an unknown or malformed id.
    ForeGuideInfo* getForeGuideInfoById(const std::string& id) const;
    std::map<int, std::shared_ptr<ForeGuideInfo>> getForeGuide() const { return m_foreGuides; }
    // Unless the stored id is "-1", stores the current entry's "next" (unchanged without an entry).
    void updateCurrentForeGuideId();
    // While "foreguide_switch" is on: stores the id (empty: the stored one) when neither it nor the
    // stored one is "-1", and refreshes the main screen's entry.
    void forceRefreshForeGuide(const std::string& id);
    // Whether the entry's requirement (its type and para1) is met: its button is offered.
    bool isMeetRequire(const ForeGuideInfo& info) const;
    // Whether the entry's goal (its goal and para2) is reached: it is skipped.
    bool isCurrentGuideFinish(const ForeGuideInfo& info) const;
    // Advances the stored id past finished entries, each id at most once (a chain that loops back
    // stops at the first repeated id); returns the stored id then.
    std::string skipFinishedForeGuides();

private:
    std::map<int, std::shared_ptr<ForeGuideInfo>> m_foreGuides;  ///< by the entry's id

public:
    // ===== end: Forecast guide =====

private:
    bool m_inQuestGuide = false;
    HVRGuideController() = default;
    void initSingleton();
    static void destroySingleton(HVRGuideController* guide);
    // The logout reset of this instance, before it is released.
    void resetForLogout();
    // Creates the overlay when missing, under the scene container's level 8.
    HVRGuideLayer* ensureGuideLayer();
    // The overlay's cover opacity (0: transparent), when an overlay exists.
    void setCoverOpacity(int opacity);
    // Removes and releases the overlay.
    void dropGuideLayer();
    // The 1 s auto-pass tick; the 5 s cover removal.
    void autoPassTick(float dt);
    void clearLock(float dt);
    // The step's "cartoon" action.
    void runCartoon(const std::string& cartoon);
    // Cancels the pending 5 s cover removal (a framed "enforce" step keeps its cover).
    void cancelClearLock();
    // Joins the scene container's level 6 when it exists and this node has no parent.
    void attachToContainer();

    std::optional<bool> m_firstStepForced;  ///< setFirstStepPending's answer, when set
    int m_nextRequests = 0;
    std::vector<int> m_updatedBuildings;
    int m_buildingGuideCountDowns = 0;
    std::vector<std::pair<std::string, int64_t>> m_guideRewards;
    std::vector<std::string> m_buildingGuidePlots;
    std::vector<bool> m_buildingGuideResets;
    std::vector<int> m_speStepRecords;
    bool m_buildingGuideShowing = false;  ///< a guide bubble stands over a building
    engine::Node* m_lightNode = nullptr;  ///< retained while shown
    std::string m_currentId;              ///< the current step; empty when no step runs
    std::string m_deferredId;             ///< asked for while a dialog was open
    int m_deferredLevelUp = 0;            ///< building key of a deferred level-up guide, or 0
    bool m_started = false;               ///< start ran in this login
    HVRSafeObject<engine::Node> m_levelUpPop;  ///< the level-up dialog shown when the chain ends
    bool m_inNewGuide = false;                 ///< the new-player tutorial runs
    bool m_inNewGuideFakeTask = false;
    bool m_inSkip = false;
    bool m_guideLoaded = false;
    bool m_researchGuide = false;  ///< the research guide runs
    int m_guideMonsterLevel = 0;
    int m_sciencePanelOpens = 0;
    int m_buildingGuideEntryResets = 0;
    HVRSafeObject<engine::Node> m_guideView;  ///< the overlay; null when none
    HVRSafeObject<engine::Node> m_highlightNode;
    std::string m_autoPassKind;           ///< the step's "auto_pass"
    std::string m_autoPassParam;          ///< the step's "auto_param"
    int m_autoPassCount = 0;              ///< seconds left before the automatic click
    int m_autoPassClicks = 0;
    int m_pushDialogTicks = 0;            ///< ticks without a step while deferred dialogs wait
    std::vector<std::string> m_ruanGuide;  ///< the soft-guide step ids
    bool m_searchingMonster = false;
    HVRSafeObject<engine::Array> m_monsterTargets;  ///< tile indexes of the monster search
    bool m_worldRequest = true;
    int m_buildingGuideInits = 0;
    static inline bool s_enableSkip = false;  ///< the dialogues' skip switch, for the process
    int m_willBuildItemId = 0;

    // Targets of a step and the automatic click.
    ~HVRGuideController() override;  // ends the target search and a pending framing
    engine::Node* findPositionNode(const std::string& area);
    void frameTarget(const std::string& area);
    HVRSafeObject<engine::Node> m_guideTarget;     ///< the found target, retained
};
