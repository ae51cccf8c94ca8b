/*
 * Shows the state bubble over one city building: a time bar while a job runs, then a target to
 * tap, such as free finish, collect or help. initState picks the mode from the building's record:
 * its own construction (queue type 0), a production queue, or a resource bubble without a queue. A
 * one-second tick rereads the queue and switches the targets, while the check methods reveal the
 * special ones. Taps end in the click handlers, which call the controllers and post notifications.
 * The building key, queue id and left time are the state these steps share.
 */
#include "scene/building/HVRBuildingState.h"

#include <algorithm>
#include <cstdio>

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRCommonUtilsVisual.h"
#include "Ext/GUI/HVRTouchUtils.h"
#include "Ext/HVRCityNotifications.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRGATrackingController.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRNotificationCenter.h"
#include "Ext/HVRScreenNotifications.h"
#include "Ext/HVRTextHelpers.h"
#include "controller/HVRAllianceManager.h"
#include "controller/HVRBuildingController.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRGuideController.h"
#include "controller/HVRParticleController.h"
#include "controller/HVRQueueController.h"
#include "controller/HVRSceneController.h"
#include "controller/HVRSoundController.h"
#include "controller/HVRToolController.h"
#include "controller/SelfParticle.h"
#include "model/HVRFunBuildInfo.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"
#include "scene/building/HVRBuildingScene.h"
#include "view/dialog/building/HVRUnlockBuildingTipDlg.h"
#include "view/dialog/HVRToolCreateDlg.h"
#include "view/dialog/HVRMerchantDlg.h"
#include "view/dialog/HVRSacrificeDlg.h"
#include "view/dialog/prison/PrisonView.h"
#include "view/guiExt/FlyHint_new.h"

using namespace engine;

namespace {

// Both timers are scheduled under a name so that they can be cancelled one by one: onExit drops
// both, and showResourceProgress drops its own once the building is full.
constexpr const char* kEnterFrameKey = "HVRBuildingState::onEnterFrame";
constexpr const char* kResourceKey = "HVRBuildingState::showResourceProgress";
constexpr int kNoQueue = HVRQueueController::kNoQueue;

// The tutorial steps during which the free finish is not offered.
bool hidesFreeFinish(const std::string& step) {
    for (const char* id : {"6071400", "4072300", "6072800", "6074800", "6071300", "6072200", "6072700", "6074700"})
        if (step == id) return true;
    return false;
}

// Accepts exactly 412000, 413000, 414000 and 415000. A value such as 412500 lies in the range but
// fails the modulo test.
bool isResourceType(int type) { return type >= 412000 && type <= 415000 && type % 1000 == 0; }

HVRNotificationCenter* notices() { return HVRNotificationCenter::sharedNotificationCenter(); }

bool dialogOpen() { return HVRDialogController::getInstance()->getCurrDlgCount() > 0; }

// Null counts as hidden, so callers need no test of their own. Only the node's own flag is read,
// not that of its parents.
bool visible(const Node* node) { return node && node->isVisible(); }

// Replaces the node's pictures by one sprite of the frame, scaled down to 50.
void putIcon(Node* holder, const std::string& frame, int z = 0) {
    if (!holder) return;
    // The holder is emptied before the frame name is tested, so an empty name clears the icon and
    // repeated calls do not stack sprites.
    holder->removeAllChildren();
    if (frame.empty()) return;
    if (Sprite* sprite = HVRLoadSprite::createSprite(frame)) {
        HVRCommonUtils::setSpriteMaxSize(sprite, 50);
        holder->addChild(sprite, z);
    }
}

// Puts the frame's picture into the sprite.
void setIconFrame(Sprite* target, const std::string& frame) {
    if (!target) return;
    // The new sprite serves only to find the frame. If it cannot be created, the target keeps its
    // former picture.
    if (Sprite* icon = HVRLoadSprite::createSprite(frame)) target->setSpriteFrame(icon->getSpriteFrame());
}

// The text key of the troop building's unit kind; null for the other types.
const char* troopNameKey(int type) {
    // The keys do not run in step with the types: 424000 takes 89200002 while 425000 takes
    // 89200001.
    switch (type) {
        case 423000: return "89200000";
        case 424000: return "89200002";
        case 425000: return "89200001";
        case 426000: return "89200003";
    }
    return nullptr;
}

// The collect target's picture by building type; empty for none.
std::string recIconOf(int type) {
    switch (type) {
        case 416000:
        case 431000: return "icon_jungong.png";
        case 423000: return "icon_xunyangjian.png";
        case 424000: return "icon_qianting.png";
        case 425000: return "icon_quzhujian.png";
        case 426000: return "icon_zhanliejian.png";
        case 427000: return "icon_hero.png";
        case 429000: return "icon_forging.png";
    }
    return "";
}

// The pattern must hold exactly one %d. "BU_%d_cd" with 423000 gives "BU_423000_cd"; anything
// beyond 47 characters would be cut off.
std::string guideText(const char* pattern, int type) {
    char text[48];
    std::snprintf(text, sizeof text, pattern, type);
    return text;
}

}  // namespace

HVRBuildingState* HVRBuildingState::create(int buildingKey) {
    auto* state = new HVRBuildingState();
    // initState runs only after init has succeeded. It fails for an unknown building and for one
    // that has nothing to show, so a caller must expect to get no bubble.
    bool ok = state->init() && state->initState(buildingKey);
    return engine::autoreleasedOrNull(state, ok);
}

HVRBuildingState::~HVRBuildingState() = default;

// A resource building under construction has queue type 0 and therefore does not count here,
// although its type matches.
bool HVRBuildingState::isResourceBubble() const { return m_queueType == -1 && isResourceType(m_buildKey / 1000); }

// The order matters: choose the queue and times, load the layout, fill and place its nodes, then
// run the first tick. Both failure exits come before the layout is loaded.
bool HVRBuildingState::initState(int buildingKey) {
    HVRGlobalData* data = HVRGlobalData::shared();
    auto it = data->buildings.find(buildingKey);
    if (it == data->buildings.end()) return false;
    const HVRFunBuildInfo& record = it->second;
    // Dropping the last three digits of the key gives the type: 423000001 becomes 423000.
    const int type = buildingKey / 1000;
    HVRQueueController* queues = HVRQueueController::getInstance();
    const double now = data->getWorldTime();
    m_buildKey = buildingKey;
    m_qid = kNoQueue;
    m_fullCheck = true;
    bool resource = false;
    // A building that is not idle shows its construction before anything else. That queue is
    // looked up by the building's own key, whereas production queues are looked up by queue type
    // with an empty key.
    if (record.state != FUN_BUILD_IDLE) {
        m_queueType = 0;
        m_qid = queues->getMinTimeQidByType(0, std::to_string(buildingKey));
    } else if (isResourceType(type)) {
        // No queue type is assigned on this path. isResourceBubble relies on the member still
        // being -1.
        resource = true;
    } else {
        m_queueType = HVRCommonUtils::getQueueTypeByBuildType(type);
        if (m_queueType != -1) m_qid = queues->getMinTimeQidByType(m_queueType, "");
    }
    HVRQueueInfo* queue = m_qid != kNoQueue ? queues->getQueue(m_qid) : nullptr;
    // A construction takes its times from the building record, with updateTime as the finish, so
    // they are known even when no queue was found. With updateTime 1000 and now 940, 60 seconds
    // are left.
    if (m_queueType == 0) {
        m_totalTime = record.state == FUN_BUILD_DEMOLISHING ? record.destroyTime : record.time;
        m_leftTime = HVRRecordHelpers::truncToInt(record.updateTime - now);
    } else if (queue) {
        m_totalTime = HVRRecordHelpers::truncToInt(queue->finishSeconds() - queue->startSeconds());
        m_leftTime = HVRRecordHelpers::truncToInt(queue->finishSeconds() - now);
    } else if (!resource && type != 402000 && type != 428000 && type != 461000 && type != 463000) {
        // Without a construction, a queue or a resource output, only four types may still have a
        // bubble: 402000 for help, 428000 for sacrifice, 461000 for prison and 463000 for the
        // store.
        return false;
    }

    // Loading the layout calls back into onAssignCCBMemberVariable and the selector resolver,
    // which fill the node members. Code that uses those members has to come after this line, and a
    // node absent from the layout has to be expected.
    CCBLoadFile(kLayout, this, this);
    if (m_freeLabel) m_freeLabel->setString(HVRRecordHelpers::text("103672"));
    // All seven targets start hidden, whatever the layout says; the steps below reveal those that
    // apply.
    for (Target target : {kFree, kRec, kHelp, kGet, kPrison, kSacrifice, kStore}) setShown(target, false);

    if (m_barNode) {
        if (ProgressTimer* bar = ProgressTimer::create(HVRLoadSprite::createSprite("construct_1.png"))) {
            bar->setAnchorPoint(Vec2(0, 0.5f));
            bar->setType(ProgressTimer::Type::BAR);
            // A midpoint on the left edge together with a change rate on x alone makes the bar
            // grow from left to right at full height.
            bar->setMidpoint(Vec2(0, 0.5f));
            bar->setBarChangeRate(Vec2(1, 0));
            bar->setPercentage(0);
            if (m_bar) bar->setPosition(m_bar->getPosition());
            bar->setTag(kTimeBarTag);
            m_barNode->addChild(bar, 1);
            m_timeBar = bar;
        }
    }
    if (m_timeLabel) m_timeLabel->setLocalZOrder(2);
    if (queue && m_msgLabel)
        m_msgLabel->setString(HVRCommonUtils::getNameById(std::to_string(HVRQueueController::getItemId(queue->key))));

    HVRBuildingController* city = HVRBuildingController::getInstance();
    if (resource) {
        putIcon(m_getIconNode.get(), HVRCommonUtils::getResourceBigIconByType(type));
        setShown(kGet, true);
        if (m_getBtn && city->canShowMax(buildingKey)) m_getBtn->setHighlighted(true);
        // Begin with the look of a building that is not full. showResourceProgress, called next,
        // brings the full mark back if the output has reached its cap.
        if (visible(m_getMaxNode.get())) {
            if (m_getBtn) m_getBtn->setVisible(true);
            m_getMaxNode->setVisible(false);
        }
        showResourceProgress();
    }
    if (queue && m_queueType > 0) showProductionJob(HVRQueueController::getItemId(queue->key));
    if (m_queueType == 0) {
        setIconFrame(m_icon.get(), record.state == FUN_BUILD_UPGRADING ? "icon_up.png" : "btn_icon_quest_1.png");
        // The label names the level after the recorded one: a record at level 4 reads "Lv.5"
        // followed by the building's name.
        if (m_msgLabel)
            m_msgLabel->setString("Lv." + std::to_string(record.level + 1) + " " +
                                  HVRCommonUtils::getNameById(std::to_string(type)));
    }

    // Geometry: the targets stand above the building picture.
    Node* picture = nullptr;
    if (HVRBuildingScene* scene = HVRSceneController::getInstance()->getBuildingScene())
        picture = scene->getBuildById(type, false);
    // Without a scene or a picture the height falls back to 200, so the bubble height becomes 270
    // and the starting height of the targets 100.
    m_buildHeight = picture ? static_cast<int>(picture->getContentSize().height) : 200;
    m_bubbleY = m_buildHeight + 70;
    const float half = static_cast<float>(m_buildHeight / 2);
    // These nodes start at half the building's height. onPlayCanRec later slides the free, collect
    // and get targets from there up to m_bubbleY.
    for (Node* node : {m_upNode.get(), m_freeNode.get(), m_recNode.get(), m_getNode.get()})
        if (node) node->setPositionY(half);
    if (m_upNode) {
        // This replaces the height just given to the up node: y is 0 unless the type has its own
        // offset. The x matters beyond this node, because onPlayCanRec places the sliding targets
        // at the same x.
        Vec2 at(m_upNode->getPositionX(), 0);
        if (type == 400000) at.y = -50;
        else if (type == 404000) at.y = 30;
        else if (type == 423000) at = Vec2(30, -80);
        else if (type == 425000) at = Vec2(-30, 30);
        m_upNode->setPosition(at);
    }
    // These four do not slide in, so they get the final height at once. checkPrisonState later
    // gives the prison node a height of its own.
    for (Node* node : {m_helpNode.get(), m_prisonNode.get(), m_sacrificeNode.get(), m_myStoreNode.get()})
        if (node) node->setPositionY(static_cast<float>(m_bubbleY));
    runAnimation("Effect1");

    if (resource) {
        // A resource bubble has no countdown: the up node is hidden and the get target slides up
        // straight away.
        m_leftTime = 0;
        if (m_upNode) m_upNode->setVisible(false);
        onPlayCanRec(kGet);
    } else {
        if (m_timeBar) m_timeBar->setPercentage(0);
        m_barStarted = false;
        // Run one tick now, so that the bubble is right before the timer starts in onEnter. It has
        // to precede checkAllianceHelp, which gives way to a free or collect target shown by the
        // tick.
        onEnterFrame();
        checkAllianceHelp();
        if (!(isShown(kFree) && isShown(kHelp))) {
            if (type == 461000) checkPrisonState();
            if (type == 428000) checkSacrificeState();
            if (type == 463000) checkMysteryStoreState();
        }
    }
    // The targets take their touches before the city under them, and keep them.
    for (ControlButton* button : {m_freeBtn.get(), m_recBtn.get(), m_helpBtn.get(), m_getBtn.get(), m_prisonBtn.get(),
                                  m_sacrificeBtn.get(), m_myStoreBtn.get()}) {
        if (!button) continue;
        button->setTouchPriority(kTargetTouchPriority);
        button->setSwallowTouches(true);
    }
    return true;
}

// The label starts as the item's own name and is then replaced by type: a fixed text for 411000,
// the hero's name for 427000 if it is known, and level, name and count for units. Types 403000,
// 429000 and 430000 keep the item's name.
void HVRBuildingState::showProductionJob(int itemId) {
    const int type = m_buildKey / 1000;
    const std::string item = std::to_string(itemId);
    std::string label = HVRCommonUtils::getNameById(item);
    if (type == 411000) {
        label = HVRRecordHelpers::text("102114");
    } else if (type == 427000) {
        const auto& heroes = HVRGlobalData::shared()->heroes;
        auto hero = heroes.find(item);
        if (hero != heroes.end() && !hero->second.name.empty()) label = hero->second.name;
    } else if (type != 403000 && type != 429000 && type != 430000) {
        // Units in training: their level, name and count.
        const HVRArmyInfo* unit = unitOfJob(type, itemId);
        const int count = unit ? unit->train : 0;
        // Forts (416000) and missiles (431000) always count as level 0 here and so read "Lv.1", as
        // does a unit that was not found.
        const int level = unit && type != 416000 && type != 431000 ? unit->idSuffix : 0;
        // The count is also stored in the building controller under the type, where other code can
        // read it; an unknown unit stores 0.
        HVRBuildingController::getInstance()->trainingCounts[type] = count;
        if (const char* name = troopNameKey(type)) label = HVRRecordHelpers::text(name);
        // A 423000 job with idSuffix 2 and 50 units in training reads "Lv.3", the troop name, two
        // spaces and "50".
        label = "Lv." + std::to_string(level + 1) + " " + label + "  " + std::to_string(count);
    }
    if (m_msgLabel) m_msgLabel->setString(label);
    setIconFrame(m_icon.get(), type == 403000 ? "icon_yanjiu.png"
                               : type == 411000 ? "icon_xiufu.png"
                               : type == 416000 ? "icon_fangyu.png"
                                                : "icon_build.png");
    // Type 430000 shows the icon of the item being made, the others one fixed picture per type. A
    // type without a picture yields an empty name, which clears the icon.
    putIcon(m_recIcon.get(), type == 430000 ? HVRCommonUtils::getIcon(item) : recIconOf(type));
}

// Observers and timers belong to the time on stage: they are set up here and dropped in onExit, so
// a bubble that has left the scene neither ticks nor hears notices.
void HVRBuildingState::onEnter() {
    HVRAniNode::onEnter();
    notices()->addObserver(this, &HVRBuildingState::onCheckTime, notice::kCheckTime);
    schedule([this](float dt) { onEnterFrame(dt); }, 1.0f, kEnterFrameKey);
    if (isResourceBubble()) {
        notices()->addObserver(this, &HVRBuildingState::onGetResAction, notice::kResGetAction);
        // The bubble's own touch takes the get button's area, so that a swipe can start there.
        if (m_getBtn) m_getBtn->setTouchEnabled(false);
        // Swallowing keeps the touch from the nodes below. The other bubbles therefore learn of a
        // swipe through the notice that onTouchMoved posts.
        setSwallowsTouches(true);
        setTouchEnabled(true);
        // The gauge was already drawn once in initState. It is refreshed after 1 second and then
        // every 15 seconds, until showResourceProgress finds the building full and cancels the
        // timer.
        schedule([this](float dt) { showResourceProgress(dt); }, 15.0f, Scheduler::REPEAT_FOREVER, 1.0f, kResourceKey);
    }
}

// The same steps run for both kinds of bubble, so this also undoes what onEnter did for resource
// bubbles alone.
void HVRBuildingState::onExit() {
    notices()->removeObserver(this, notice::kCheckTime);
    notices()->removeObserver(this, notice::kResGetAction);
    unschedule(kEnterFrameKey);
    unschedule(kResourceKey);
    setTouchEnabled(false);
    HVRAniNode::onExit();
}

void HVRBuildingState::runAnimation(const char* name) {
    if (AnimationManager* manager = getAnimationManager()) manager->runAnimationsForSequenceNamed(name);
}

// Keeps the total at 1 or more, since onEnterFrame divides by it, and the time left at 0 or more.
// Start 100, finish 160 and now 130 give a total of 60 with 30 left. A finish of 0 or less is
// treated as a job already done.
void HVRBuildingState::takeTimes(double start, double finish) {
    const double now = HVRGlobalData::shared()->getWorldTime();
    m_totalTime = std::max(1, HVRRecordHelpers::truncToInt(finish - start));
    m_leftTime = std::max(0, HVRRecordHelpers::truncToInt(finish - now));
    if (finish <= 0) {
        m_leftTime = 0;
        m_totalTime = 1;
    }
}

// The notice is sent to all bubbles and carries a building key, so each one reacts only to its
// own. An object that is not an Integer is ignored.
void HVRBuildingState::onCheckTime(Ref* object) {
    auto* key = dynamic_cast<Integer*>(object);
    if (!key || key->getValue() != m_buildKey) return;
    HVRQueueController* queues = HVRQueueController::getInstance();
    // The same lookup rule as in initState: a construction by the building's key, production by
    // queue type alone.
    const int qid = m_queueType == 0 ? queues->getMinTimeQidByType(0, std::to_string(m_buildKey))
                                     : queues->getMinTimeQidByType(m_queueType, "");
    HVRQueueInfo* queue = qid != kNoQueue ? queues->getQueue(qid) : nullptr;
    // The times change only if the queue's key reads as this building's number; otherwise the
    // bubble keeps those it has. m_qid is not changed here.
    if (!queue || HVRRecordHelpers::parseInt(queue->key) != m_buildKey) return;
    m_totalTime = HVRRecordHelpers::truncToInt(queue->finishSeconds() - queue->startSeconds());
    m_leftTime = HVRRecordHelpers::truncToInt(queue->finishSeconds() - HVRGlobalData::shared()->getWorldTime());
}

// Called by the one-second timer and once by initState. Without a queue it merely waits for a
// resource building to fill up; with one it refreshes the times and takes the bubble from running
// through free finish to done.
void HVRBuildingState::onEnterFrame(float) {
    HVRBuildingController* city = HVRBuildingController::getInstance();
    if (m_qid == kNoQueue) {
        // m_fullCheck lets this happen once per bubble: it is set in initState and cleared here.
        // It brings back a get target that was hidden by an earlier collection.
        if (isResourceBubble() && m_fullCheck && city->isFullOutPut(m_buildKey)) {
            m_fullCheck = false;
            putIcon(m_getIconNode.get(), HVRCommonUtils::getResourceBigIconByType(m_buildKey / 1000));
            setShown(kGet, true);
        }
        return;
    }
    if (m_leftTime < 0) return;
    HVRQueueInfo* queue = HVRQueueController::getInstance()->getQueue(m_qid);
    if (!queue) return;
    // A queue that has no start yet starts now. The value is stored in the queue itself, in the
    // queue's own unit, so the total is not measured from zero.
    if (queue->startTime == 0) queue->startTime = queue->fromWorldSeconds(HVRGlobalData::shared()->getWorldTime());
    takeTimes(queue->startSeconds(), queue->finishSeconds());
    if (m_timeLabel) m_timeLabel->setString(CC_SECTOA(m_leftTime));

    if (m_queueType != 0) {
        // A production bar is set once to the share already done, and a single action then carries
        // it to 100 over the time left. With a total of 200 and 50 left it starts at 75 and runs
        // for 50 seconds. m_barStarted keeps later ticks from adding further actions.
        if (!m_barStarted && m_timeBar) {
            const float done = 1.0f - std::min(1.0f, static_cast<float>(m_leftTime) / static_cast<float>(m_totalTime));
            m_timeBar->setPercentage(done * 100);
            m_timeBar->runAction(ProgressTo::create(static_cast<float>(m_leftTime), 100));
            m_barStarted = true;
        }
    } else {
        const int free = city->freeSpeedUpThreshold;
        if (m_leftTime > free) {
            if (m_timeBar) {
                // A construction bar is set anew on each tick and measures the way to the free
                // threshold, not to the finish. With a total of 600, 420 left and a threshold of
                // 300, the part is 120 / 600 = 0.2 and the bar stands at 80.
                const float part = std::min(1.0f, static_cast<float>(m_leftTime - free) / static_cast<float>(m_totalTime));
                m_timeBar->setPercentage((1.0f - part) * 100);
            }
            if (!m_barStarted && isResourceType(m_buildKey / 1000) && m_upNode) m_upNode->setScale(1.0f);
            m_barStarted = true;
        } else {
            if (m_barNode) m_barNode->setVisible(false);
            // The tutorial step is asked again on each tick, so the free target appears on the
            // first tick after a step that holds it back. The isShown test keeps the animation and
            // the slide from restarting every second.
            if (!hidesFreeFinish(HVRGuideController::getInstance()->getCurrentStepId()) && !isShown(kFree)) {
                setShown(kFree, true);
                runAnimation("Free Timeline");
                // The free target takes the place of help, time and message; checkAllianceHelp
                // respects this by returning early while it is shown.
                setShown(kHelp, false);
                if (m_timeLabel) m_timeLabel->setVisible(false);
                if (m_msgLabel) m_msgLabel->setVisible(false);
                onPlayCanRec(kFree);
            }
        }
    }
    if (!queue->canAskHelp && isShown(kHelp)) setShown(kHelp, false);
    // This repeats on each tick while the finished queue exists. Once the target is up, the
    // repeated slide just ends where it began.
    if (m_leftTime < 1) {
        if (m_upNode) m_upNode->setVisible(false);
        if (m_freeTouchNode) m_freeTouchNode->removeAllChildren();
        setShown(kFree, false);
        setShown(kHelp, false);
        if (m_queueType != 0) {
            setShown(kRec, true);
            onPlayCanRec(kRec);
        } else if (m_buildKey / 1000 == 402000 && HVRGlobalData::shared()->playerInfo.allianceHelpCount >= 1) {
            // A finished construction has nothing to collect, so only 402000 goes on to another
            // target, provided that at least one alliance help is counted.
            putIcon(m_helpIconNode.get(), "btn_icon_help.png", 2);
            setShown(kHelp, true);
            onPlayCanRec(kHelp);
        }
    }
}

// The outer method counts its calls in m_checks, while initState uses the inner one directly and
// leaves the count alone. The prison, sacrifice and store pairs work the same way.
void HVRBuildingState::onCheckAllianceHelp() {
    ++m_checks[kHelp];
    checkAllianceHelp();
}

void HVRBuildingState::checkAllianceHelp() {
    // A free or collect target has priority over help.
    if (isShown(kFree) || isShown(kRec)) return;
    HVRGlobalData* data = HVRGlobalData::shared();
    auto it = data->buildings.find(m_buildKey);
    const bool demolishing = it != data->buildings.end() && it->second.state == FUN_BUILD_DEMOLISHING;
    HVRQueueInfo* queue = m_qid != kNoQueue ? HVRQueueController::getInstance()->getQueue(m_qid) : nullptr;
    // A running job decides alone: if it cannot ask for help, the 402000 case below is not tried.
    // A demolition is treated like having no queue, so it never asks for help itself.
    if (queue && !demolishing) {
        const bool helpable = m_queueType == 0 || m_queueType == 3 || m_queueType == 6 || m_queueType == 11;
        if (helpable && data->playerInfo.isInAlliance() && queue->canAskHelp) {
            putIcon(m_helpIconNode.get(), "btn_icon_help.png", 2);
            setShown(kHelp, true);
            onPlayCanRec(kHelp);
        }
    } else if (m_buildKey / 1000 == 402000 && data->playerInfo.allianceHelpCount > 0) {
        putIcon(m_helpIconNode.get(), "btn_icon_help.png", 2);
        setShown(kHelp, true);
        onPlayCanRec(kHelp);
        // An idle 402000 has no job of its own to show, so only the help target remains; a busy
        // one keeps both.
        if (m_upNode && it != data->buildings.end()) m_upNode->setVisible(it->second.state != FUN_BUILD_IDLE);
    }
}

namespace {

bool isIdle(int key) {
    const auto& buildings = HVRGlobalData::shared()->buildings;
    auto it = buildings.find(key);
    // An unknown key counts as idle, which makes the callers hide the up node.
    return it == buildings.end() || it->second.state == FUN_BUILD_IDLE;
}

}  // namespace

void HVRBuildingState::onCheckPrisonState() {
    ++m_checks[kPrison];
    checkPrisonState();
}

void HVRBuildingState::checkPrisonState() {
    // Fewer than two leaders means no prison target. A target already shown returns here as well,
    // so its icon is not built again.
    if (isShown(kPrison) || m_buildKey / 1000 != 461000 || HVRGlobalData::shared()->leaders.size() < 2) return;
    // A fixed height replaces the one initState derived from the building's picture.
    if (m_prisonNode) m_prisonNode->setPositionY(250);
    putIcon(m_prisonIconNode.get(), "coop.png");
    setShown(kPrison, true);
    onPlayCanRec(kPrison);
    if (m_upNode) m_upNode->setVisible(!isIdle(m_buildKey));
}

void HVRBuildingState::onCheckSacrificeState() {
    ++m_checks[kSacrifice];
    checkSacrificeState();
}

// Offers the sacrifice target while a free prayer is available and takes the get target down, so
// that the two do not stand together. Once the target is up, later calls return at the first test
// and leave it there.
void HVRBuildingState::checkSacrificeState() {
    if (isShown(kSacrifice) || m_buildKey / 1000 != 428000 || !HVRGlobalData::shared()->sacrifice.canFreePray()) return;
    putIcon(m_sacrificeIconNode.get(), "icon_sacrifice.png");
    setShown(kSacrifice, true);
    setShown(kGet, false);
    onPlayCanRec(kSacrifice);
    if (m_upNode) m_upNode->setVisible(!isIdle(m_buildKey));
}

void HVRBuildingState::onCheckMysteryStoreState() {
    ++m_checks[kStore];
    checkMysteryStoreState();
}

// Unlike the prison and sacrifice checks, this one can also take its target away. A building whose
// update time is above 0 shows its up node instead. Otherwise the number of free merchant uses
// decides: above 0 the target is shown, at 0 it is hidden.
void HVRBuildingState::checkMysteryStoreState() {
    if (m_buildKey / 1000 != 463000) return;
    const auto& buildings = HVRGlobalData::shared()->buildings;
    auto it = buildings.find(m_buildKey);
    if (it != buildings.end() && it->second.updateTime > 0) {
        if (isShown(kStore) && m_myStoreBtn) m_myStoreBtn->setVisible(false);
        if (m_upNode) m_upNode->setVisible(true);
        return;
    }
    if (m_upNode) m_upNode->setVisible(false);
    if (HVRToolController::getInstance()->getMerchanteLeftFreeTimes() > 0) {
        if (isShown(kStore)) return;
        putIcon(m_myStoreNodeIconNode.get(), "icon_myStore.png");
        setShown(kStore, true);
        setShown(kGet, false);
        onPlayCanRec(kStore);
    } else if (isShown(kStore)) {
        setShown(kStore, false);
    }
}

// The one place that ties a target to its layout node. The result can be null, which isShown reads
// as hidden and setShown ignores.
Node* HVRBuildingState::targetNode(Target target) const {
    switch (target) {
        case kFree: return m_freeNode.get();
        case kRec: return m_recNode.get();
        case kHelp: return m_helpNode.get();
        case kGet: return m_getNode.get();
        case kPrison: return m_prisonNode.get();
        case kSacrifice: return m_sacrificeNode.get();
        case kStore: return m_myStoreNode.get();
    }
    return nullptr;
}

bool HVRBuildingState::isShown(Target target) const { return visible(targetNode(target)); }

void HVRBuildingState::setShown(Target target, bool shown) {
    if (Node* node = targetNode(target)) node->setVisible(shown);
}

void HVRBuildingState::onShowRecState() {
    // Lets a caller announce that the job is done without waiting for the next tick. A
    // construction takes only the zero, as it has no collect target.
    m_leftTime = 0;
    if (m_queueType == 0) return;
    if (m_upNode) m_upNode->setVisible(false);
    setShown(kRec, true);
    onPlayCanRec(kRec);
}

void HVRBuildingState::onHideBtn(int kind) {
    // Kind 4 hides help and then leaves at the range test below.
    if (kind == 4) setShown(kHelp, false);
    if (kind < 5 || kind > 7) return;
    // Kinds 5 to 7 are cast straight to Target, so this range depends on the numeric values of
    // that enum and has to change along with them.
    if (Node* node = targetNode(static_cast<Target>(kind))) {
        node->stopAllActions();
        node->setVisible(false);
    }
}

void HVRBuildingState::onPlayCanRec(int kind) {
    // Actions are stopped on all the targets first, so that repeated calls do not leave two moves
    // pulling at one node.
    for (Target target : {kRec, kFree, kHelp, kGet, kPrison, kSacrifice, kStore})
        if (Node* node = targetNode(target)) node->stopAllActions();
    // Only free, collect and get slide up. For help, prison, sacrifice and store the call does no
    // more than stop the running actions.
    if (kind != kFree && kind != kRec && kind != kGet) return;
    Node* node = targetNode(static_cast<Target>(kind));
    if (!node) return;
    // The target takes the up node's x, so for type 423000 it slides to x 30 and for 425000 to x
    // -30.
    const float x = m_upNode ? m_upNode->getPositionX() : 0;
    node->runAction(MoveTo::create(0.2f, Vec2(x, static_cast<float>(m_bubbleY))));
}

bool HVRBuildingState::isCanClick() const {
    // In scene 10 the bubble cannot be clicked at all. Elsewhere only four of the seven targets
    // count, so a bubble showing just the store answers false.
    if (HVRSceneController::getInstance()->getCurrentSceneId() == 10) return false;
    return isShown(kFree) || isShown(kRec) || isShown(kHelp) || isShown(kGet);
}

void HVRBuildingState::ClickState() {
    // Several targets may be visible at once. The order of these tests decides which one gets the
    // click, and each return makes sure that a single handler runs.
    if (isShown(kFree)) return onFreeBtnClick();
    if (isShown(kRec)) return onRecBtnClick();
    if (isShown(kHelp)) return onHelpBtnClick();
    if (isShown(kGet)) return onGetBtnClick();
    if (isShown(kSacrifice)) return onSacrificeBtnClick();
    if (isShown(kStore)) return onmyStoreBtnClick();
}

// Goes straight to collecting, without the open-dialog test and the press of onRecBtnClick.
void HVRBuildingState::autoClickRecBtn() { autoCollect(); }

namespace {

// The target a tutorial key names; 0 for none.
int targetOfKey(const std::string& name) {
    if (name == "cd") return HVRBuildingState::kFree;
    if (name == "troop") return HVRBuildingState::kRec;
    if (name == "collect") return HVRBuildingState::kGet;
    // Callers test the result like a flag, so none of the named targets may have the value 0.
    return 0;
}

}  // namespace

Node* HVRBuildingState::getGuideNode(const std::string& name) const {
    const int target = targetOfKey(name);
    // A hidden target gives null, so the tutorial gets a button to point at only while its target
    // is on display.
    if (!target || !isShown(static_cast<Target>(target))) return nullptr;
    if (target == kFree) return m_freeBtn.get();
    if (target == kRec) return m_recBtn.get();
    return m_getBtn.get();
}

bool HVRBuildingState::autoClickKey(const std::string& name) {
    const int target = targetOfKey(name);
    if (!target || !isShown(static_cast<Target>(target))) return false;
    if (target == kFree) onFreeBtnClick();
    else if (target == kRec) onRecBtnClick();
    else onGetBtnClick();
    // True means that the target was shown and its handler called. The handler itself may still
    // have done nothing because a dialog was open.
    return true;
}

// --- taps ---

void HVRBuildingState::onFreeBtnClick(Ref*, Control::EventType) {
    // While a dialog is open the tap is dropped before anything is pressed or sent; the other tap
    // handlers begin with the same test.
    if (dialogOpen()) return;
    press(kFree);
    // The tutorial moves on only if costCD returns true. For type 423000 the notice carries
    // "BU_423000_cd".
    if (HVRBuildingController::getInstance()->costCD(m_buildKey, "", 1, 0))
        notices()->postNotification(notice::kGuideIndexChange,
                                    String::create(guideText("BU_%d_cd", m_buildKey / 1000)));
}

void HVRBuildingState::onRecBtnClick(Ref*, Control::EventType) {
    if (dialogOpen()) return;
    press(kRec);
    autoCollect();
}

void HVRBuildingState::onHelpBtnClick(Ref*, Control::EventType) {
    if (dialogOpen()) return;
    press(kHelp);
    HVRSoundController::sharedSound()->playEffects("ui_confirm");
    HVRGlobalData* data = HVRGlobalData::shared();
    HVRAllianceManager* alliance = HVRAllianceManager::getInstance();
    HVRQueueInfo* queue = m_qid != kNoQueue ? HVRQueueController::getInstance()->getQueue(m_qid) : nullptr;
    // Only 402000 with a help count of 1 or more can give help; any other bubble just asks for its
    // own job.
    if (m_buildKey / 1000 != 402000 || data->playerInfo.allianceHelpCount < 1) {
        setShown(kHelp, false);
        alliance->callHelp(m_qid);
    } else if (!queue) {
        // There is no job of its own to ask for, so this tap only helps the others.
        setShown(kHelp, false);
        alliance->sendHelpAllToServer();
    } else if (data->playerInfo.isInAlliance() && queue->canAskHelp) {
        // With an own job that can still ask, one tap does both. If it cannot ask, nothing is sent
        // and the target stays.
        setShown(kHelp, false);
        alliance->callHelp(m_qid);
        alliance->sendHelpAllToServer();
    }
}

void HVRBuildingState::onGetBtnClick(Ref*, Control::EventType) {
    if (dialogOpen() || !isShown(kGet)) return;
    press(kGet);
    // Holds the bubble until the method ends, in case the calls below lead to its removal; the
    // members are still used after them.
    HVRSafeObject<HVRBuildingState> self(this);
    HVRBuildingController::getInstance()->startGetFunBuildProduct(m_buildKey);
    notices()->postNotification(notice::kGuideIndexChange,
                                String::create(guideText("BU_%d_collect", m_buildKey / 1000)));
    onShowGetResParticle();
    if (Node* node = targetNode(kGet)) {
        // Hiding the target also ends the collecting: further moves of the same swipe reach
        // onGetResAction, which does nothing while the get target is hidden.
        node->stopAllActions();
        node->setVisible(false);
    }
}

void HVRBuildingState::onPrisonBtnClick(Ref*, Control::EventType) {
    if (dialogOpen() || !isShown(kPrison)) return;
    press(kPrison);
    HVRDialogController::getInstance()->addDialogInView(PrisonView::create(m_buildKey), true, false, false);
}

void HVRBuildingState::onSacrificeBtnClick(Ref*, Control::EventType) {
    if (dialogOpen() || !isShown(kSacrifice)) return;
    press(kSacrifice);
    HVRDialogController::getInstance()->addDialogInView(HVRSacrificeDlg::create(), true);
    HVRGATrackingController::changeScreen("Pop_Asstnt", false);
}

void HVRBuildingState::onmyStoreBtnClick(Ref*, Control::EventType) {
    if (dialogOpen()) return;
    press(kStore);
    HVRDialogController* dialogs = HVRDialogController::getInstance();
    // The merchant opens only at main city level 6 or above with the target shown. At level 5, for
    // example, the unlock tip appears instead.
    if (isShown(kStore) && HVRBuildingController::getInstance()->getMainCityLv(true) > 5)
        dialogs->addDialogInView(HVRMerchantDlg::create(), true);
    else
        dialogs->addDialog(HVRUnlockBuildingTipDlg::create(9990008), false, true);
}

// --- particles ---

void HVRBuildingState::onShowGetResParticle() {
    const int type = m_buildKey / 1000;
    const bool food = type == 415000;
    if (!food && type != 412000 && type != 413000 && type != 414000) return;
    ParticleBatchNode* batch = HVRParticleController::createParticleBatch(nullptr);
    if (!batch) return;
    batch->setPosition(Vec2::ZERO);
    // The effect hangs on the bubble and not on the get node, because onGetBtnClick hides that
    // node right afterwards.
    addChild(batch, 10);
    for (int n = 1; n <= 2; ++n) {
        // Type 415000 uses foodharvest_1 and foodharvest_2, while the other three types share
        // Woodharvest_1 and Woodharvest_2. A particle that cannot be created is skipped.
        const std::string name = (food ? "foodharvest_" : "Woodharvest_") + std::to_string(n);
        if (SelfParticle* particle = HVRParticleController::createParticle(name, food ? Vec2(20, 45) : Vec2(0, 50))) {
            particle->setName(name);
            batch->addChild(particle, 1);
        }
    }
}

void HVRBuildingState::addTreatmentEffect(Sprite* target) {
    if (!target) return;
    ParticleBatchNode* batch = nullptr;
    const Vec2 at = target->getPosition() + Vec2(42.67f, 32);
    for (int n = 1; n <= 4; ++n) {
        const std::string name = "rescue_" + std::to_string(n);
        SelfParticle* particle = HVRParticleController::createParticle(name, at);
        if (!particle) continue;
        particle->setName(name);
        // The batch is built from the first particle that loads, since a particle batch draws its
        // children with one texture. If none loads, nothing is added to the target.
        if (!batch) {
            batch = HVRParticleController::createParticleBatch(particle);
            if (!batch) return;
            batch->setScale(1.5f);
            target->addChild(batch);
        }
        batch->addChild(particle);
    }
}

// --- the get target's touches ---

bool HVRBuildingState::onTouchBegan(Touch* touch, Event*) {
    // Returning false leaves the touch to other nodes. Returning true claims it, so that its later
    // moves arrive here too.
    if (dialogOpen() || !isShown(kGet) || !m_getBtn || !isTouchInside(m_getBtn.get(), touch)) return false;
    m_touchReleased = false;
    // Collecting starts when the finger goes down, not when it is lifted, so a swipe takes this
    // building first.
    onGetBtnClick();
    return true;
}

void HVRBuildingState::onTouchMoved(Touch* touch, Event*) {
    // Only the bubble that claimed the touch receives its moves. It passes them on as a notice,
    // and other resource bubbles collect when the finger crosses their buttons.
    notices()->postNotification(notice::kResGetAction, touch);
}

void HVRBuildingState::onTouchEnded(Touch*, Event*) { m_touchReleased = true; }

void HVRBuildingState::onTouchCancelled(Touch*, Event*) { m_touchReleased = true; }

void HVRBuildingState::onGetResAction(Ref* object) {
    // The notice also comes back to the bubble that posted it; there the hidden get target ends
    // the matter. Anything that is not a touch is ignored.
    auto* touch = dynamic_cast<Touch*>(object);
    // A full building hides its button behind the full mark: its area still counts.
    if (!touch || !isShown(kGet) || !m_getBtn || !isTouchInside(m_getBtn.get(), touch)) return;
    onGetBtnClick();
}

// --- the fill gauge ---

void HVRBuildingState::showResourceProgress(float) {
    if (!isResourceType(m_buildKey / 1000)) return;
    HVRBuildingController* city = HVRBuildingController::getInstance();
    const int cap = city->getMaxOutPut(m_buildKey);
    // A cap of 0 or less would make the division below meaningless, so the button and the full
    // mark are left as they are.
    if (cap <= 0) return;
    // Every pass first restores the look of a building that is not full; the last block switches
    // to the full mark again if it applies.
    if (m_getBtn) m_getBtn->setVisible(true);
    if (m_getMaxNode) m_getMaxNode->setVisible(false);
    // An output of 30 with a cap of 120 gives 0.25 and a gauge of 25 percent. An output above the
    // cap is held at 1.
    const float ratio = std::min(1.0f, static_cast<float>(city->getOutPut(m_buildKey)) / static_cast<float>(cap));
    if (ratio <= 0 || !m_progressNode) return;
    // The gauge is created on the first pass with some output and then reused through m_resBar.
    if (!m_resBar) {
        ProgressTimer* gauge = ProgressTimer::create(HVRLoadSprite::createSprite("main_build_bar2.png"));
        if (!gauge) return;
        gauge->setType(ProgressTimer::Type::BAR);
        // With the midpoint at the bottom and a change rate on y alone, the gauge fills upwards.
        gauge->setMidpoint(Vec2(0, 0));
        gauge->setBarChangeRate(Vec2(0, 1));
        gauge->setAnchorPoint(Vec2(0.5f, 0.5f));
        const Size size = m_progressNode->getContentSize();
        gauge->setPosition(Vec2(size.width / 2, size.height / 2 + 8));
        gauge->setPercentage(0);
        m_progressNode->addChild(gauge);
        m_resBar = gauge;
    }
    m_resBar->setPercentage(ratio * 100);
    if (ratio >= 1) {
        // A full gauge has no further to rise, so the timer stops itself here.
        unschedule(kResourceKey);
        if (m_getBtn) m_getBtn->setVisible(false);
        if (m_getMaxNode) m_getMaxNode->setVisible(true);
        runAnimation("get");
    }
}

// --- collecting a finished job ---

void HVRBuildingState::autoCollect() {
    const int type = m_buildKey / 1000;
    // The queue type is worked out again from the building type, because m_queueType is 0 when the
    // bubble stands for a construction.
    const int queueType = HVRCommonUtils::getQueueTypeByBuildType(type);
    // Zero and negative types have no production to collect.
    if (queueType <= 0) return;
    HVRQueueController* queues = HVRQueueController::getInstance();
    const int qid = queues->getCanRecQidByType(queueType);
    // The collect calls and the removal notice may let go of this bubble while m_buildKey is still
    // needed.
    HVRSafeObject<HVRBuildingState> self(this);
    HVRBuildingScene* cityScene = HVRSceneController::getInstance()->getBuildingScene();
    // With nothing finished, only 430000 responds: the camera moves to the building and the dialog
    // for making tools opens.
    if (qid == kNoQueue) {
        if (type == 430000 && cityScene) {
            notices()->postNotification(notice::kMainSceneSavePos);
            cityScene->setUnMoveScence(false);
            cityScene->onMoveToBuildAndOpen(m_buildKey, 2, 0.25f, true);
            HVRDialogController::getInstance()->addDialog(HVRToolCreateDlg::create(), false, true);
        }
        return;
    }
    HVRQueueInfo* queue = queues->getQueue(qid);
    // The item id is taken before any collect call, since the queue's key cannot be relied on once
    // the job has been collected. A missing queue gives 0.
    const int itemId = queue ? HVRQueueController::getItemId(queue->key) : 0;
    const bool tutorial = HVRGuideController::getInstance()->isInNewGuide();
    // Types 11 and 12 return after a single call to the queue controller; the guide and removal
    // notices at the end are not posted for them.
    if (queueType == 11) {
        HVRSoundController::sharedSound()->playEffects("harvest_equipment");
        queues->autoHavestEquip(qid, m_buildKey);
        return;
    }
    if (queueType == 12) {
        queues->autoHavestMateTool(qid, m_buildKey);
        return;
    }
    if (queueType == 13) {
        queues->collectAltarHero(qid, m_buildKey);
        // Type 13 posts its own removal notice because it returns before the common one at the
        // end.
        notices()->postNotification(notice::kRemoveState, Integer::create(m_buildKey));
        if (tutorial) {
            notices()->postNotification(notice::kGuideShowHero, Integer::create(itemId));
            notices()->postNotification(notice::kGuideIndexChange, String::create("BU_427000_troop"));
        }
        return;
    }
    HVRArmyInfo* unit = queue ? unitOfJob(type, itemId) : nullptr;
    if (tutorial) {
        // The count is copied first, because unit points into the shared data, which
        // finishGuideJob may change.
        const int count = unit ? unit->train : 0;
        queues->finishGuideJob(qid);
        if (unit) showTrainedHint(*unit, count);
    } else {
        // Has to come before collectSolider: the gain is worked out from the unit's training
        // count, which collecting may change.
        addCollectedPower(unit);
        queues->collectSolider(qid, m_buildKey);
        if (cityScene && HVRGuideController::getInstance()->getCurrentStepId() == "4074400") {
            float zoom = HVRRecordHelpers::parseFloat(HVRCommonUtils::getPropById("4074500", "lag"));
            // Written as a negated comparison so that a value that is not a number falls back too,
            // along with zero and negative ones.
            if (!(zoom > 0)) zoom = cityScene->getTouchLayerScale();  // a missing zoom keeps the camera's
            const bool firstForce = HVRGlobalData::shared()->playerInfo.shili == 1;
            cityScene->setUnMoveScence(false);
            // Players whose shili is 1 are taken to (1065, 1642), all others to (2957, 1122).
            cityScene->onMoveToPos(firstForce ? 1065.0f : 2957.0f, firstForce ? 1642.0f : 1122.0f, 2, 1.5f, zoom, true,
                                   false);
        }
    }
    notices()->postNotification(notice::kGuideIndexChange, String::create(guideText("BU_%d_troop", type)));
    notices()->postNotification(notice::kRemoveState, Integer::create(m_buildKey));
}

HVRArmyInfo* HVRBuildingState::unitOfJob(int type, int itemId) {
    HVRGlobalData* data = HVRGlobalData::shared();
    // Forts and missiles have maps of their own; any other type is looked up among the soldiers.
    // The result points into the shared map, so changes to that entry show through it, and it is
    // null for an unknown id.
    auto& units = type == 416000 ? data->forts : type == 431000 ? data->missiles : data->soldiers;
    auto it = units.find(std::to_string(itemId));
    return it != units.end() ? &it->second : nullptr;
}

void HVRBuildingState::addCollectedPower(const HVRArmyInfo* unit) {
    HVRGlobalData* data = HVRGlobalData::shared();
    HVRPlayerInfo& player = data->playerInfo;
    // The old power is kept before the gain is announced. currentPower itself is not changed here.
    data->previousPower = data->currentPower;
    // The product is formed in double, so a large count times a large power does not overflow an
    // int on the way. 50 units of power 12 give 600; a missing unit gives 0, yet the notice below
    // is still posted.
    const uint32_t gain =
        unit ? HVRRecordHelpers::toUnsigned(static_cast<double>(unit->train) * static_cast<double>(unit->power)) : 0;
    const int type = m_buildKey / 1000;
    if (type == 416000 || type == 431000)
        player.fortPower += gain;
    else
        player.armyPower += gain;
    player.collectedArmyPower = gain;
    notices()->postNotification(notice::kCollectSoldierAddPower);
}

void HVRBuildingState::showTrainedHint(const HVRArmyInfo& unit, int count) {
    const std::string icon = unit.getBodyIcon(0);
    const std::string name = unit.getName();
    const std::string title = HVRRecordHelpers::text("103673");
    const std::string text = HVRRecordHelpers::textFromOne("103674", {name});
    // The unit's picture lives in a common sheet, loaded for the card when it is not at hand.
    const bool loaded = SpriteFrameCache::getInstance()->getSpriteFrameByName(icon) != nullptr;
    // Ids that differ by 100 use neighbouring sheets: 107000 gives 1070 - 1070 + 200 = 200 and
    // 107100 gives 201. The last two digits are cut off by the cast.
    const int sheet = static_cast<int>(HVRRecordHelpers::parseInt(unit.id) / 100.0 - 1070 + 200);
    if (!loaded) HVRLoadSprite::doResourceByCommonIndex(sheet, true);
    FlyHint_new::flyHint(icon, title, text, name, count, unit.id, false, 0, 3.0f, 0, false, 0);
    // The matching call is made only if the sheet was loaded here, so a sheet that was already at
    // hand is left alone.
    if (!loaded) HVRLoadSprite::doResourceByCommonIndex(sheet, false);
}

SelectorResolver::MenuItemHandler HVRBuildingState::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) {
    // The bubble handles its taps through control selectors, so no menu item selector is resolved.
    return {};
}

SelectorResolver::ControlHandler HVRBuildingState::onResolveCCBCCControlSelector(Ref* target,
                                                                                const std::string& selectorName) {
    HVR_BIND_SELECTOR_TARGET_CHECK();
    // The quoted names have to equal the selector names stored in the layout. A name that matches
    // none ends in the empty handler at the bottom.
    HVR_BIND_CONTROL_SELECTOR("onFreeBtnClick", onFreeBtnClick);
    HVR_BIND_CONTROL_SELECTOR("onRecBtnClick", onRecBtnClick);
    HVR_BIND_CONTROL_SELECTOR("onHelpBtnClick", onHelpBtnClick);
    HVR_BIND_CONTROL_SELECTOR("onGetBtnClick", onGetBtnClick);
    HVR_BIND_CONTROL_SELECTOR("onPrisonBtnClick", onPrisonBtnClick);
    HVR_BIND_CONTROL_SELECTOR("onSacrificeBtnClick", onSacrificeBtnClick);
    HVR_BIND_CONTROL_SELECTOR("onmyStoreBtnClick", onmyStoreBtnClick);
    // The helicopter's bubble shares the layout; its button stays hidden on a building.
    if (selectorName == "onHeliBtnClick") return [](Ref*, Control::EventType) {};
    return {};
}

// Called for the named nodes while initState loads the layout. The quoted names must match those
// in the layout; a member whose name does not occur there stays unset, which is why the methods
// test their nodes before use.
bool HVRBuildingState::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_upNode", Node*, m_upNode);
    HVR_BIND_MEMBER("m_barNode", Node*, m_barNode);
    HVR_BIND_MEMBER("m_bar", Sprite*, m_bar);
    HVR_BIND_MEMBER("m_icon", Sprite*, m_icon);
    HVR_BIND_MEMBER("m_timeLabel", Label*, m_timeLabel);
    HVR_BIND_MEMBER("m_msgLabel", Label*, m_msgLabel);
    HVR_BIND_MEMBER("m_freeNode", Node*, m_freeNode);
    HVR_BIND_MEMBER("m_freeBtn", ControlButton*, m_freeBtn);
    HVR_BIND_MEMBER("m_freeLabel", Label*, m_freeLabel);
    HVR_BIND_MEMBER("m_freeTouchNode", Node*, m_freeTouchNode);
    HVR_BIND_MEMBER("m_helpNode", Node*, m_helpNode);
    HVR_BIND_MEMBER("m_helpBtn", ControlButton*, m_helpBtn);
    HVR_BIND_MEMBER("m_helpIconNode", Node*, m_helpIconNode);
    HVR_BIND_MEMBER("m_recNode", Node*, m_recNode);
    HVR_BIND_MEMBER("m_recBtn", ControlButton*, m_recBtn);
    HVR_BIND_MEMBER("m_recIcon", Node*, m_recIcon);
    HVR_BIND_MEMBER("m_getNode", Node*, m_getNode);
    HVR_BIND_MEMBER("m_getBtn", ControlButton*, m_getBtn);
    HVR_BIND_MEMBER("m_getMaxNode", Node*, m_getMaxNode);
    HVR_BIND_MEMBER("m_getIconNode", Node*, m_getIconNode);
    HVR_BIND_MEMBER("m_getPicNode", Node*, m_getPicNode);
    HVR_BIND_MEMBER("m_progressNode", Node*, m_progressNode);
    HVR_BIND_MEMBER("m_prisonNode", Node*, m_prisonNode);
    HVR_BIND_MEMBER("m_prisonBtn", ControlButton*, m_prisonBtn);
    HVR_BIND_MEMBER("m_prisonIconNode", Node*, m_prisonIconNode);
    HVR_BIND_MEMBER("m_sacrificeNode", Node*, m_sacrificeNode);
    HVR_BIND_MEMBER("m_sacrificeBtn", ControlButton*, m_sacrificeBtn);
    HVR_BIND_MEMBER("m_sacrificeIconNode", Node*, m_sacrificeIconNode);
    HVR_BIND_MEMBER("m_myStoreNode", Node*, m_myStoreNode);
    HVR_BIND_MEMBER("m_myStoreBtn", ControlButton*, m_myStoreBtn);
    HVR_BIND_MEMBER("m_myStoreNodeIconNode", Node*, m_myStoreNodeIconNode);
    // The helicopter's members of the shared layout (hidden there); a building does not use them.
    for (const char* helicopterMember : {"m_msgNode", "m_iconNode", "m_bar2", "m_resHeliNode", "m_heliBtn",
                                         "m_heliIconNode", "m_jiuyuanLabel"})
        if (memberName == helicopterMember) return true;
    // False tells the loader that the name was not taken here.
    return false;
}
