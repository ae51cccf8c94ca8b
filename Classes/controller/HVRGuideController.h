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
class HVRGuideOverlay;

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

    // The special steps the city reports for taps it ignored (5 locked, 6 away from the tutorial's
    // target, 7 the tutorial battle, 8 a zombie hit), oldest first. While the current step is
    // "6074400" the sub-step 6074400 + step is recorded.
    void checkSpeStepForRecord(int step);
    const std::vector<int>& getSpeStepRecords() const { return m_speStepRecords; }
    // True while a guide overlay exists.
    bool hasGuide() const { return static_cast<bool>(m_guideView); }
    // The overlay as a plain node (retained; the old one is released, not removed).
    void setGuideView(engine::Node* view) { m_guideView = view; }
    engine::Node* getGuideView() const { return m_guideView.get(); }
    // Creates the overlay when there is none (as a step does); the overlay, or null when it cannot
    // be made.
    HVRGuideOverlay* createGuideView() { return ensureGuideLayer(); }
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
    // Quest-guide mode: the main screen's quest bar leads the player to a quest's target.
    void setInQuestGuide(bool on) { m_inQuestGuide = on; }
    bool isInQuestGuide() const { return m_inQuestGuide; }
    // The soft-guide steps: the fixed list initRuanGuide fills.
    void initRuanGuide();
    bool needRuanGuide(const std::string& stepId) const;

    // Passes the current step: records it (id + 2), then sets its "next". With no step (a building
    // guide's dialogue closing outside a chain) it records nothing and takes the overlay away
    // without a second "guide_end".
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
    // The overlay when it is a guide overlay (view/guide/HVRGuideLayer); null otherwise.
    HVRGuideOverlay* getGView() const;
    // The overlay (retained; the old one is released, not removed); a node.
    void setGView(HVRGuideOverlay* layer);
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
    void setMonsterTargets(engine::Array* targets) { m_monsterTargets = targets; }
    // While clear, the world scene sends no area request.
    bool getWorldRequest() const { return m_worldRequest; }
    void setWorldRequest(bool on) { m_worldRequest = on; }

    // ===== Building guide =====
    // The device's mark that the fort's zombie guide has started (a bool of the key-value store).
    static constexpr const char* kFortZombieKey = "key_fort_zombie";
    // The research guide's sciences, in the order the research tree is pointed at them.
    static constexpr const char* kGuidedSciences[] = {"731000", "731600", "733200", "734800"};
    static constexpr int kResearchBuildingType = 403000;
    static constexpr int kFortBuildingType = 416000;

    // The idle-building guide (HVRGuideControllerBuilding.cpp). initBuildingGuide (from init):
    // the short and long intervals ("timeShort", "timeLong" of item "14000000"), the countdown at
    // the short one, on-login on, no marker, not clicked before.
    void initBuildingGuide();
    // One idle second (the city's pass outside a guide chain): at 0 with no marker the city is
    // asked for one, outside the new-player tutorial; the countdown then rests at 0.
    void buildingGuideCountDown();
    // After a tap on the marker (clicked) or elsewhere in the city (not clicked); see the source.
    void resetBuildingGuideState(bool clicked);
    // Entering the city: no marker; the short interval, or the long one off login once clicked.
    void resetBuildingGuideOnEnterBuildingScene();
    void setBuildingGuideOnLogin(bool on) { m_buildingGuideOnLogin = on; }
    bool isBuildingGuideOnLogin() const { return m_buildingGuideOnLogin; }
    // Whether a marker stands in the city.
    void setBuildingGuideShowing(bool showing) { m_buildingGuideShowing = showing; }
    bool isBuildingGuideShowing() const { return m_buildingGuideShowing; }
    void setHaveClickedBuildingGuide(bool clicked) { m_haveClickedBuildingGuide = clicked; }
    bool haveClickedBuildingGuide() const { return m_haveClickedBuildingGuide; }
    int getBuildingGuideCountDown() const { return m_buildingGuideCountDown; }
    int getBuildingGuideShortTime() const { return m_buildingGuideShortTime; }
    int getBuildingGuideLongTime() const { return m_buildingGuideLongTime; }
    // How many idle seconds the city counted, how often the city was entered (resets on entry).
    int buildingGuideCountDowns() const { return m_buildingGuideCountDowns; }
    int buildingGuideEntryResets() const { return m_buildingGuideEntryResets; }
    // The marker's dialogue: only while no overlay exists, an overlay with the cover at 180 and the
    // plot in building-guide mode (its close outside a chain asks for the reward). An empty id
    // shows nothing.
    void buildingGuideDoPlot(const std::string& plotId);
    // The stories and the resets (their clicked flags) asked for in this login, oldest first.
    const std::vector<std::string>& getBuildingGuidePlots() const { return m_buildingGuidePlots; }
    const std::vector<bool>& getBuildingGuideResets() const { return m_buildingGuideResets; }
    // Sends "guider.reward".
    void getBuildGuideReward();
    // The reward of "guider.reward" as (type, count) pairs: icons and " + count" labels rising
    // over a dark layer on the scene container's level 4 for 1 s.
    void flyBuildingGuideReward(const std::vector<std::pair<std::string, int64_t>>& rewards);
    // The pairs of the last flight.
    const std::vector<std::pair<std::string, int64_t>>& getGuideRewards() const { return m_guideRewards; }
    // The reward icon of a type; "general" and "equip" take the count as the id; empty for a type
    // without a picture.
    static std::string getPicByType(const std::string& type, int64_t count);

    // Level-up guides: a building reached a new level. While a dialog is open the key waits and
    // is tried again every 0.1 s; only the first building of a type at a level opens the chain of
    // the first open "guide" entry whose "para1" is that type + level.
    void buildingUpdate(int buildingKey);
    int getDeferredBuildingKey() const { return m_deferredLevelUp; }
    // The fort's chain: once per device (kFortZombieKey), with "get.zombie" of the entry's "zombie".
    bool startFortGuide(const std::string& entryId);

    // The research guide: on, then goToMainScence 0.1 s later.
    void startScienceGuide();
    // Opens the research panel in the city (dialogs closed), over another scene when a research
    // building exists, else leaves for the city, whose build callback opens it.
    void goToMainScence(engine::Node* unused = nullptr);
    // Only while the research guide is on (it goes off): hint 108866 without a research building,
    // 121988 while it is busy, else the research tree pointed at the first guided science at
    // level 0. Calls are counted.
    void openSciencePanel();
    bool isResearchGuideOn() const { return m_researchGuide; }
    int sciencePanelOpens() const { return m_sciencePanelOpens; }

    // The kept player level-up dialog (retained, replacing an earlier one) until the chain ends.
    void addLevelUpPop(engine::Node* dialog) { m_levelUpPop = dialog; }
    void removeLevelUpPop() { m_levelUpPop = nullptr; }
    engine::Node* getLevelUpPop() const { return m_levelUpPop.get(); }

    // The highlight around a node: fire particles on its edges and, outside the new-player
    // tutorial, an arrow pointing in the direction; in the node's parent at z-order 10. The
    // previous highlight goes. Null node: nothing.
    void showGuideLightOnNode(engine::Node* node, int direction);
    // Removes the highlight from its parent, if any, and forgets it.
    void removeGuideLightNode();
    engine::Node* getGuideLightNode() const { return m_highlightNode.get(); }

private:
    // setGuide's work; "guide_end" is posted for an empty id only with announceEnd.
    void changeStep(const std::string& requested, bool announceEnd);
    int m_buildingGuideShortTime = 0;  ///< seconds before a marker; "timeShort" of 14000000
    int m_buildingGuideLongTime = 0;   ///< the same once the player has clicked a marker
    int m_buildingGuideCountDown = 0;  ///< idle seconds left before the next marker
    bool m_buildingGuideOnLogin = false;
    bool m_buildingGuideShowing = false;      ///< a marker stands over a building
    bool m_haveClickedBuildingGuide = false;  ///< a marker was tapped in this login
    int m_buildingGuideCountDowns = 0;
    int m_buildingGuideEntryResets = 0;
    std::vector<std::string> m_buildingGuidePlots;
    std::vector<bool> m_buildingGuideResets;
    std::vector<std::pair<std::string, int64_t>> m_guideRewards;
    int m_deferredLevelUp = 0;     ///< building key of a deferred level-up guide, or 0
    bool m_researchGuide = false;  ///< the research guide runs
    int m_sciencePanelOpens = 0;
    HVRSafeObject<engine::Node> m_levelUpPop;     ///< the level-up dialog shown when the chain ends
    HVRSafeObject<engine::Node> m_highlightNode;  ///< showGuideLightOnNode's node

public:
    // ===== end: Building guide =====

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
    // Creates the overlay by its registry row when missing, under the scene container's level 8.
    HVRGuideOverlay* ensureGuideLayer();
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
    std::vector<int> m_speStepRecords;
    std::string m_currentId;              ///< the current step; empty when no step runs
    std::string m_deferredId;             ///< asked for while a dialog was open
    bool m_started = false;               ///< start ran in this login
    bool m_inNewGuide = false;                 ///< the new-player tutorial runs
    bool m_inNewGuideFakeTask = false;
    bool m_inSkip = false;
    bool m_guideLoaded = false;
    int m_guideMonsterLevel = 0;
    HVRSafeObject<engine::Node> m_guideView;  ///< the overlay; null when none
    std::string m_autoPassKind;           ///< the step's "auto_pass"
    std::string m_autoPassParam;          ///< the step's "auto_param"
    int m_autoPassCount = 0;              ///< seconds left before the automatic click
    int m_autoPassClicks = 0;
    int m_pushDialogTicks = 0;            ///< ticks without a step while deferred dialogs wait
    std::vector<std::string> m_ruanGuide;  ///< the soft-guide step ids
    bool m_searchingMonster = false;
    HVRSafeObject<engine::Array> m_monsterTargets;  ///< tile indexes of the monster search
    bool m_worldRequest = true;
    static inline bool s_enableSkip = false;  ///< the dialogues' skip switch, for the process
    int m_willBuildItemId = 0;

    // Targets of a step and the automatic click.
    ~HVRGuideController() override;  // ends the target search and a pending framing
    engine::Node* findPositionNode(const std::string& area);
    void frameTarget(const std::string& area);
    HVRSafeObject<engine::Node> m_guideTarget;     ///< the found target, retained
};
