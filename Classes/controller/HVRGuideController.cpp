/*
 * Runs a chain of tutorial steps, each a database record that names its texts, target area,
 * cartoon, timers and successor. setGuide() swaps the current step and doGuide() builds it on an
 * overlay. A step is passed by a timer, a matching kGuideIndexChange notice or a lost target;
 * next() then looks up the successor, and an empty id ends the chain. A 0.1 second tick retries
 * deferred work and lets held-back dialogs out while no step runs. Since many calls can move the
 * chain on from within, m_currentId has to be checked again after them.
 */
#include "controller/HVRGuideController.h"

#include <algorithm>

#include "Ext/HVRAppLibHelper.h"
#include "Ext/HVRCityNotifications.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRDevice.h"
#include "Ext/GUI/HVRTouchUtils.h"
#include "Ext/HVRNotificationCenter.h"
#include "Ext/HVRScreenNotifications.h"
#include "controller/HVRBuildingController.h"
#include "controller/HVRCitySeam.h"
#include "controller/HVRCommonActions.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRGuideOverlay.h"
#include "controller/HVRHelicopterController.h"
#include "controller/HVRMainScreenSeam.h"
#include "controller/HVRSceneController.h"
#include "model/HVRFunBuildInfo.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"

using engine::Node;

namespace {

constexpr int kOwnLevel = 6;      ///< the scene container's level of the controller
constexpr int kOwnZOrder = 999;
constexpr int kOverlayLevel = 8;  ///< the overlay's level
constexpr int kMainBuildingKey = 400000000;

// Scheduler keys. Each timer has its own, so that one can be stopped or replaced without touching
// the others.
constexpr const char* kFrameKey = "onEnterFrame";
constexpr const char* kAutoPassKey = "autoPass";
constexpr const char* kLagKey = "lag";
constexpr const char* kClearLockKey = "clearLock";
constexpr const char* kRemoveViewKey = "removeGuidView";

// Steps whose target may vanish without passing them.
constexpr const char* kLostTargetExempt[] = {"6031200", "6031300", "6031400", "6030300",
                                             "6030400", "6030500", "20100102"};

engine::UserDefault* store() { return engine::UserDefault::getInstance(); }
// Kept per account: uid "12" gives "12guideStep". The player's uid must be known before the key is
// read or written.
std::string savedStepKey() { return HVRGlobalData::shared()->playerInfo.uid + "guideStep"; }
bool onCommonRegion() { return HVRGlobalData::shared()->publishRegion == "common"; }
std::string prop(const std::string& id, const char* attribute) { return HVRCommonUtils::getPropById(id, attribute); }
bool hasRecord(const std::string& id) { return HVRRecordHelpers::dbItem(id)->count() > 0; }
bool anyDialogOpen() { return HVRDialogController::getInstance()->getCurrDlgCount() > 0; }
// The city scene shown, whatever the scene id says.
HVRCitySeam* city() { return HVRCitySeam::current(); }
HVRMainScreenSeam* screen() { return HVRMainScreenSeam::current(); }
void post(const char* name, engine::Ref* object = nullptr) {
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(name, object);
}
// The step id as a number plus the offset, as decimal text; an empty id counts as 0.
std::string offsetId(const std::string& id, int64_t offset) {
    // With offset 2, "4070100" becomes "4070102".
    return std::to_string(static_cast<int64_t>(HVRRecordHelpers::parseInt(id)) + offset);
}
// The steps' cartoons the city plays (HVRCitySeam::runGuideCartoon) besides "zaobing1", and
// whether the cover turns transparent first.
struct CityCartoon {
    const char* name;
    // True makes runCartoon set the cover's opacity to 0 before the city is asked to play.
    bool clearsCover;
};
constexpr CityCartoon kCityCartoons[] = {
    {"showShip", true}, {"first_battle", true}, {"watch_base", true}, {"fly_to_base", true},
    {"fix_base", true}, {"move_to_power", true}, {"fix_power", true}, {"show_first_explore", true},
    {"show_second_explore", true}, {"go_hero", false}, {"show_first_hero", true}, {"show_all_explore", true},
    {"open_all_guide_build", true}, {"kill_zombies", true}, {"watch_missle", true}, {"move_to_mainbuild", true},
    {"camera_away", true}, {"watch_soldier_1", true}, {"watch_soldier_2", true}, {"close_goldmine", false},
};

void playCityCartoon(HVRCitySeam* scene, const std::string& cartoon) {
    if (!scene->runGuideCartoon(cartoon))
        engine::logMessage("HVRGuideController: the city has no cartoon %s", cartoon.c_str());
}

// Whether the node is gone from the screen: no parent, or an invisible node on the way up.
bool isLost(Node* target) { return !target->getParent() || !isNodeVisible(target); }

}  // namespace

void HVRGuideController::initSingleton() {
    init();
    m_monsterTargets = engine::Array::create();
    attachToContainer();
}

// Does nothing once there is a parent, so it may be called repeatedly. Without a scene controller
// or its level the node stays detached, and start() tries again.
void HVRGuideController::attachToContainer() {
    if (getParent()) return;
    HVRSceneController* scenes = HVRSingleton<HVRSceneController>::existing();
    if (Node* level = scenes ? scenes->getLevelNode(kOwnLevel) : nullptr) level->addChild(this, kOwnZOrder);
}

bool HVRGuideController::init() {
    if (!Node::init()) return false;
    m_inNewGuide = m_inQuestGuide = m_inNewGuideFakeTask = m_inSkip = m_guideLoaded = false;
    m_started = m_researchGuide = m_searchingMonster = false;
    m_worldRequest = true;
    m_currentId.clear();
    m_deferredId.clear();
    initRuanGuide();
    initForeGuide();
    initBuildingGuide();
    return true;
}

void HVRGuideController::onEnter() {
    Node::onEnter();
    HVRNotificationCenter::sharedNotificationCenter()->addObserver(this, &HVRGuideController::checkUserAction,
                                                                   notice::kGuideIndexChange);
    // Ten ticks a second. The two-tick wait for held-back dialogs in onEnterFrame is counted in
    // these.
    schedule([this](float dt) { onEnterFrame(dt); }, 0.1f, kFrameKey);
}

void HVRGuideController::onExit() {
    // Takes the notification centre only if it still exists, as this can run during teardown.
    if (HVRNotificationCenter* centre = HVRSingleton<HVRNotificationCenter>::existing())
        centre->removeObserver(this, notice::kGuideIndexChange);
    unschedule(kFrameKey);
    Node::onExit();
}

// Resets while the node is still whole, then detaches it, and gives up the reference last; the
// guide must not be touched after that.
void HVRGuideController::destroySingleton(HVRGuideController* guide) {
    guide->resetForLogout();
    guide->removeFromParent();
    guide->release();
}

void HVRGuideController::resetForLogout() {
    // Lets the next login's start() run in full again; otherwise it would only report the present
    // state.
    m_started = false;
    stopPositionSearch();
    dropGuideLayer();
    releaseGuideTarget();
    if (HVRDialogController* dialogs = HVRSingleton<HVRDialogController>::existing()) {
        // Dialogs held back for the guide are let out here, since the tick that would do it is
        // about to stop.
        dialogs->setDeferSwitch(true);
        dialogs->showPushDialog();
    }
    m_currentId.clear();
    m_inNewGuide = false;
    m_researchGuide = false;
    m_deferredLevelUp = 0;
    m_levelUpPop = nullptr;
    store()->setStringForKey("ForecastGuide", "");
    initForeGuide();
    removeGuideLightNode();
    // Stops every timer of this node, including the auto-pass, lag and lock timers and the frame
    // tick that onEnter scheduled.
    unscheduleAllCallbacks();
}

// Clears only the store; a running step and the flags in memory stay as they are. The step key
// belongs to the account, while the other three carry no uid and are shared by all accounts on the
// device.
void HVRGuideController::clearGuideData() {
    engine::UserDefault* keys = store();
    keys->setStringForKey(savedStepKey(), "");
    keys->setStringForKey("Guide_Fake", "");
    keys->setBoolForKey("TASK_TIPS_ON", true);
    keys->setStringForKey("ForecastGuide", "");
    keys->flush();
}

bool HVRGuideController::checkNewGuideStep1() const {
    // A forced answer overrides the region, the level and the resources alike.
    if (m_firstStepForced) return *m_firstStepForced;
    const HVRGlobalData* data = HVRGlobalData::shared();
    if (data->publishRegion == "common") return false;
    // m_inNewGuide keeps the answer from turning false once the player gains experience during the
    // guide. Both resources must still be above 5000: exactly 5000 wood is not enough.
    const bool fresh = (data->playerInfo.level == 1 && data->playerInfo.exp == 0) || m_inNewGuide;
    return fresh && data->resources.wood > 5000 && data->resources.food > 5000;
}

bool HVRGuideController::needGuide() const {
    if (!checkNewGuideStep1()) return false;
    std::string fake = store()->getStringForKey("Guide_Fake", "");
    // Any other stored value means the guide is not started again, even for an account that looks
    // new.
    return fake.empty() || fake == "start_1";
}

void HVRGuideController::initRuanGuide() {
    m_ruanGuide = {"2200602", "2200603", "2300102", "2300103", "2300104", "2100503", "2403001",
                   "2200301", "2203101", "2102501", "2102502", "2102601", "2102602", "2100102",
                   "2103201", "2100202", "2103202", "2200901", "2100502", "2201001", "2201002",
                   "2200102", "2403001", "2200302", "2403002"};
}

bool HVRGuideController::needRuanGuide(const std::string& stepId) const {
    return std::find(m_ruanGuide.begin(), m_ruanGuide.end(), stepId) != m_ruanGuide.end();
}

void HVRGuideController::recordStep(const std::string& name) { HVRCommonActions::recordStep(name); }

// Each sub-step is kept, but reported only during step 6074400: sub-step 3 is then recorded as
// "6074403".
void HVRGuideController::checkSpeStepForRecord(int step) {
    m_speStepRecords.push_back(step);
    if (m_currentId == "6074400") recordStep(std::to_string(6074400 + step));
}

HVRGuideOverlay* HVRGuideController::getGView() const { return dynamic_cast<HVRGuideOverlay*>(m_guideView.get()); }

// The view is stored as a Node and the overlay is reached by a cast in both directions. Null, or
// an overlay that is no Node, leaves no view.
void HVRGuideController::setGView(HVRGuideOverlay* layer) { m_guideView = dynamic_cast<Node*>(layer); }

void HVRGuideController::cancelClearLock() { unschedule(kClearLockKey); }

// Read from the record rather than from m_autoPassParam, which doGuide fills only at its end.
std::string HVRGuideController::getAutoPassParam() const { return prop(m_currentId, "auto_param"); }

// Returns the present overlay or builds one. Callers must handle null; when only the scene level
// is missing, the view is kept without a parent.
HVRGuideOverlay* HVRGuideController::ensureGuideLayer() {
    if (HVRGuideOverlay* layer = getGView()) return layer;
    Node* view = HVRDialogController::createNode(HVRGuideOverlay::kClassName);
    auto* layer = dynamic_cast<HVRGuideOverlay*>(view);
    if (!layer) return nullptr;  // its layout is missing
    HVRSceneController* scenes = HVRSingleton<HVRSceneController>::existing();
    if (Node* level = scenes ? scenes->getLevelNode(kOverlayLevel) : nullptr) level->addChild(view);
    m_guideView = view;
    return layer;
}

void HVRGuideController::setCoverOpacity(int opacity) {
    if (HVRGuideOverlay* layer = getGView()) layer->setModelLayerOpacity(opacity);
}

void HVRGuideController::dropGuideLayer() {
    if (m_guideView) m_guideView->removeFromParent();
    m_guideView = nullptr;
}

// Only the first call after a login picks a step; later ones just tell whether the tutorial runs.
bool HVRGuideController::start() {
    if (m_started) return isInTutorial();
    m_started = true;
    attachToContainer();
    std::string first;
    if (needGuide()) {
        HVRDevice::hideFloatView();
        m_inNewGuide = true;
        first = "4070100";
    } else if (!store()->getStringForKey(savedStepKey(), "").empty()) {
        store()->setStringForKey(savedStepKey(), "");  // a saved step is never resumed
    }
    store()->setBoolForKey("TASK_TIPS_ON", true);
    store()->flush();
    // Matters when the first step was forced: changeStep ignores this region, so no step may be
    // asked for.
    if (onCommonRegion()) first.clear();
    // An empty id is passed on too: outside the common region it marks the guide as loaded and
    // announces its end.
    setGuide(first);
    if (!isInTutorial()) m_inNewGuide = false;
    return isInTutorial();
}

void HVRGuideController::setGuide(const std::string& requested) { changeStep(requested, true); }

void HVRGuideController::changeStep(const std::string& requested, bool announceEnd) {
    if (onCommonRegion()) return;
    // Reaching this step ends the new player's guide, yet the step itself is still set and shown
    // below.
    if (requested == "4078300") {
        setNewGuideEnd();
        post(notice::kSceneChanged);
    }
    m_guideLoaded = true;
    // Asking for the running step again does not restart it. An empty request always goes on, so
    // ending twice repeats the clean-up.
    if (!requested.empty() && requested == m_currentId) return;
    // A step without a record ends the chain rather than waiting on an empty step.
    const std::string id = requested.empty() || hasRecord(requested) ? requested : std::string();
    m_currentId = id;
    // Only steps marked "1" are saved, so the store may name an earlier step than the one running.
    // The end of the chain clears the entry.
    if (id.empty() || prop(id, "mark") == "1") {
        store()->setStringForKey(savedStepKey(), id);
        store()->flush();
    }
    // A level-up dialog held during the chain is shown when it ends, and dropped here so that it
    // appears once.
    if (id.empty() && m_levelUpPop) {
        HVRDialogController::getInstance()->addDialogNode(m_levelUpPop.get(), false, true);
        m_levelUpPop = nullptr;
    }
    stopPositionSearch();  // the last step's search and pending framing end with it
    dropGuideLayer();
    releaseGuideTarget();
    if (id.empty()) {
        doGuide();  // stops the step's timers
        if (announceEnd) post(notice::kGuideEnd);
    } else {
        doGuide();
    }
}

// While a dialog is open the step waits in m_deferredId, and each tick tries again. There is one
// slot, so a later request replaces the waiting one.
void HVRGuideController::willGuide(const std::string& stepId) {
    if (stepId.empty()) return;
    if (anyDialogOpen()) {
        m_deferredId = stepId;
        return;
    }
    const std::string id = stepId;  // may be the deferred id itself
    m_deferredId.clear();
    setGuide(id);
}

void HVRGuideController::doGuide() {
    m_autoPassKind.clear();
    m_autoPassParam.clear();
    unschedule(kAutoPassKey);
    unschedule(kLagKey);  // a replaced step's delay does not pass the new one
    if (m_currentId.empty()) return;
    // A copy, because the calls below can change m_currentId; comparing the two shows whether this
    // step is still the current one.
    const std::string id = m_currentId;
    // This step needs the helicopter back. Otherwise the chain ends here, before an overlay is
    // built.
    if (id == "16010100" && !HVRHelicopterController::getInstance()->isHelicopterBack()) {
        m_currentId.clear();
        post(notice::kGuideEnd);
        return;
    }
    if (id == "6077000") {
        if (HVRMainScreenSeam* hud = screen()) hud->setNewPlotFinish();
        if (HVRCitySeam* scene = city()) scene->startGuide(0);
    } else if (id == "6120300") {
        store()->setStringForKey("GuideLockClick", "Lock");
    }
    HVRGuideOverlay* layer = ensureGuideLayer();
    if (!layer) {
        // Without its overlay the step cannot be shown or passed: end the chain, not the app.
        engine::logMessage("HVRGuideController: no overlay for step %s", id.c_str());
        // Comes back into doGuide with an empty id, which returns early, so the recursion ends
        // after one round.
        return setGuide("");
    }

    const std::string lag = prop(id, "lag");
    if (!lag.empty()) {
        layer->setModelLayerOpacity(0);
        unschedule(kLagKey);
        // A step with a lag passes itself: "1.5" calls next() after a second and a half, whatever
        // the player does.
        scheduleOnce([this](float dt) { next(dt); }, HVRRecordHelpers::parseFloat(lag), kLagKey);
    }
    // Only switched on here: a later step without "canSkip" leaves skipping enabled until skip()
    // or setNewGuideEnd() turns it off.
    if (HVRGlobalData::shared()->skipguideSwitch && !prop(id, "canSkip").empty()) s_enableSkip = true;
    const std::string plot = prop(id, "plot");
    if (!plot.empty()) layer->doPlot(plot, true);
    const std::string explanation = prop(id, "explanation");
    if (!explanation.empty()) layer->doPlot1(explanation, true);
    // With no text and no lag, the cover is transparent and its model layer is removed after five
    // seconds, unless cancelClearLock() stops that.
    if (lag.empty() && plot.empty() && explanation.empty()) {
        layer->setModelLayerOpacity(0);
        unschedule(kClearLockKey);
        scheduleOnce([this](float dt) { clearLock(dt); }, 5.0f, kClearLockKey);
    }

    const std::string area = getAreaString();
    if (!area.empty()) {
        // False for "BC" and for areas beginning with "BC_", true for the rest: "MC_400000_2"
        // gives true.
        startPositionSearch(area.compare(0, 3, "BC_") != 0 && area != "BC");
        if (m_currentId == "4074970") setCoverOpacity(0);
    } else {
        stopPositionSearch();  // the last step's search would look for nothing
    }
    if (m_currentId != id) return;  // the search's framing moved the chain on
    const std::string cartoon = prop(id, "cartoon");
    if (!cartoon.empty()) runCartoon(cartoon);
    // A cartoon such as "move_to_power" passes its step at once; going on would arm the old step's
    // auto-pass on the new one.
    if (m_currentId != id) return;

    const std::string autoPass = prop(id, "auto_pass");
    if (!autoPass.empty()) {
        m_autoPassKind = autoPass;
        m_autoPassCount = HVRRecordHelpers::parseInt(prop(id, "pass_timer"));
        m_autoPassParam = prop(id, "auto_param");
        schedule([this](float dt) { autoPassTick(dt); }, 1.0f, kAutoPassKey);
    }
}

// Counts whole seconds. A "pass_timer" of 3 passes on the third tick; if the step is still there,
// the fourth reaches -1 and stops the timer. A start of 0 goes straight to -1 and never passes.
void HVRGuideController::autoPassTick(float) {
    --m_autoPassCount;
    if (m_autoPassCount == 0) {
        ++m_autoPassClicks;
        doPass();
    }
    if (m_autoPassCount < 0) unschedule(kAutoPassKey);
}

void HVRGuideController::clearLock(float) {
    if (HVRGuideOverlay* layer = getGView()) layer->removeModelLayer();
}

void HVRGuideController::runCartoon(const std::string& cartoon) {
    HVRCitySeam* scene = city();
    if (cartoon == "show_task") {
        if (HVRMainScreenSeam* hud = screen()) hud->showQuestUnlockPanel();
        return;
    }
    if (cartoon == "zaobing1") {
        if (scene) {
            setCoverOpacity(0);
            if (HVRGuideOverlay* layer = getGView()) layer->setLocked(true);
            scheduleOnce([this](float) { dropGuideLayer(); }, 1.0f, kRemoveViewKey);
            playCityCartoon(scene, cartoon);
        }
        // The text equals the step's own cartoon, so checkUserAction takes it as the step being
        // done, even with no city to play it.
        return post(notice::kGuideIndexChange, engine::String::create("zaobing1"));
    }
    const auto known = std::find_if(std::begin(kCityCartoons), std::end(kCityCartoons),
                                    [&cartoon](const CityCartoon& entry) { return cartoon == entry.name; });
    // An unknown name is ignored: the cover stays as it is and the step waits for another way to
    // pass.
    if (known == std::end(kCityCartoons)) return;
    // Most turn the cover transparent, with or without a city.
    if (known->clearsCover) setCoverOpacity(0);
    if (scene) playCityCartoon(scene, cartoon);
    if (cartoon == "move_to_power") return next(0);
    if (cartoon == "close_goldmine") post(notice::kGuideIndexChange, engine::String::create("close_goldmine"));
}

// Reports the step left and sets its successor; a record without "next" thus ends the chain.
void HVRGuideController::next(float) {
    ++m_nextRequests;
    if (HVRCitySeam* scene = city()) scene->setClickId(-1);
    std::string following = prop(m_currentId, "next");
    if (following == "4089830") {
        HVRFunBuildInfo& main = HVRBuildingController::getInstance()->getFunbuildById(kMainBuildingKey);
        // The upgrade is tested before the level, so a level 2 building being upgraded leads to
        // 4089875, not 4078100. In other cases 4089830 stands.
        if (main.state == FUN_BUILD_UPGRADING)
            following = "4089875";
        else if (main.level == 2)
            following = "4078100";
    }
    // Without a step there is nothing to report (an id "2" would mix with the steps), and no chain
    // ends: the chain's own end said "guide_end" already.
    if (m_currentId.empty()) return changeStep(following, false);
    // Must come before setGuide, which overwrites m_currentId. Leaving 4070100 is recorded as
    // "4070102".
    recordStep(offsetId(m_currentId, 2));
    setGuide(following);
}

// Passes the step when the notice's text matches its area, cartoon or explanation; other texts
// leave it waiting.
void HVRGuideController::checkUserAction(engine::Ref* object) {
    if (m_currentId.empty()) return;
    if (HVRCitySeam* scene = city()) scene->stopGuideShadow(getGuideTarget());
    m_pushDialogTicks = 0;
    auto* text = dynamic_cast<engine::String*>(object);
    if (!text) return;
    const std::string action = text->getString();
    // An empty text would match any of these properties that the step leaves empty, and pass it by
    // mistake.
    if (action.empty()) return;
    const std::string area = getAreaString();
    if (action == area || action == prop(m_currentId, "cartoon") || action == prop(m_currentId, "explanation"))
        return next(0);
    if (action == "MC_400000_2" && m_currentId == "4075700") return next(0);
    if (action == "MC_419000_2" && m_currentId == "4076500") {
        // Moves to 4076700 without showing it, so that next() follows that step's successor and
        // records "4076702".
        m_currentId = "4076700";
        next(0);
    }
}

void HVRGuideController::onEnterFrame(float) {
    willGuide(m_deferredId);
    if (m_deferredLevelUp != 0) buildingUpdate(m_deferredLevelUp);
    // Outside the new player's guide, a target that left the screen could no longer be used, so
    // the step is passed for the player, except for the exempt steps.
    if (!m_inNewGuide && getGuideTarget() && m_guideView && isLost(getGuideTarget()) &&
        std::none_of(std::begin(kLostTargetExempt), std::end(kLostTargetExempt),
                     [this](const char* id) { return m_currentId == id; })) {
        dropGuideLayer();
        setGuideTarget(nullptr);
        next(0);
    }
    if (!m_currentId.empty()) {
        m_pushDialogTicks = 0;
    } else {
        HVRDialogController* dialogs = HVRDialogController::getInstance();
        // Waits for two ticks without a step, about 0.2 seconds, so that a short gap between two
        // chains does not let the dialogs in.
        if (!dialogs->getDeferSwitch() && ++m_pushDialogTicks >= 2) {
            m_pushDialogTicks = 0;
            dialogs->setDeferSwitch(true);
            dialogs->showPushDialog();
        }
    }
}

void HVRGuideController::skip() {
    store()->setStringForKey(savedStepKey(), "");
    store()->flush();
    setGuide("4089800");
    // Has to follow setGuide, because doGuide may enable skipping again for the step just set.
    s_enableSkip = false;
    m_inSkip = true;
}

void HVRGuideController::setNewGuideEnd() {
    s_enableSkip = false;
    m_inNewGuide = false;
    // With a dialog open the main screen's check is left out; the tracking and the notices below
    // happen either way.
    if (!anyDialogOpen()) {
        if (HVRMainScreenSeam* hud = screen()) hud->CheckGuideUIShow();
    }
    HVRAppLibHelper::sendAdjustTrack("tutorial_over");
    HVRAppLibHelper::fbEventCompletedTutorial();
    // Brings back the float view that start() hid when the guide began.
    HVRDevice::showFloatView();
    post(notice::kSceneChanged);
    post(notice::kRepayInfoInit);
}
