/*
 * Moves the city's buildings through their job states frame by frame, then refreshes weather, fire
 * glass and the online reward. onEnterFrame walks the building table and hands the keys to
 * passBuilding, which ends expired jobs, has the controller complete them and updates the nodes.
 * passBuilding returns a key when that building must go, and onEnterFrame removes it after the
 * walk. State lives in the shared records of HVRGlobalData, so a state written by one step is what
 * the next step of the same pass tests.
 */
#include "scene/building/HVRBuildingScene.h"

#include <string>

#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRMathUtils.h"
#include "Ext/HVRTextHelpers.h"
#include "controller/HVRBuildingController.h"
#include "controller/HVRGuideController.h"
#include "controller/HVRParticleController.h"
#include "controller/HVRQueueController.h"
#include "controller/PortActController.h"
#include "model/HVRFunBuildInfo.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"
#include "scene/building/HVRBuilding.h"
#include "scene/building/HVRBuildingBtnMenu.h"
#include "scene/world/HVRWorldController.h"

using namespace engine;

namespace {

constexpr int kMainKey = 400000000;
constexpr int kMainType = 400000;

// Both ends are included. The type is the key divided by 1000, so key 413000002 gives 413000 and
// counts as a resource building.
bool isResourceType(int type) { return type >= 412000 && type <= 415000; }

// The types whose node checks its state display while Idle or Upgrading.
bool showsStateWhileBusy(int type) {
    switch (type) {
        case 402000: case 403000: case 411000: case 416000: case 417000: case 418000: case 423000:
        case 424000: case 425000: case 426000: case 427000: case 428000: case 429000: case 430000:
        case 431000: case 460000: case 461000: case 462000: case 463000:
            return true;
        default:
            return false;
    }
}

// Seconds left of a job, truncated; a finish beyond the int range shows as the largest.
int secondsLeft(double finish, int now) {
    // Subtracting as double cannot overflow, and the bound matters because casting a double beyond
    // the int range is undefined. A finish of 160.7 at time 100 gives 60.
    const double left = finish - now;
    return left < 2147483647.0 ? static_cast<int>(left) : 2147483647;
}

}  // namespace

// Returns bit flags that passBuilding tests one by one. Key 412000001 gets both flags while idle
// but just kIncreasedStatus while upgrading. The main building is matched by its whole key, not by
// its type.
int HVRBuildingScene::bubbleChecksFor(int key, int state) {
    const int type = key / 1000;
    const bool idle = state == FUN_BUILD_IDLE;
    int checks = 0;
    if ((key == kMainKey || showsStateWhileBusy(type)) && (idle || state == FUN_BUILD_UPGRADING)) checks |= kShowState;
    if (isResourceType(type)) {
        if (idle) checks |= kShowState;
        checks |= kIncreasedStatus;
    }
    return checks;
}

void HVRBuildingScene::onEnterFrame(float) {
    HVRGlobalData* data = HVRGlobalData::shared();
    if (m_sceneId != 1 || !data->initFinished || !m_buildingsReady) return;
    HVRGuideController* guide = HVRGuideController::getInstance();
    if (!guide->isInTutorial()) guide->buildingGuideCountDown();

    const int now = data->getWorldTime();
    auto& city = data->buildings;
    // Zero means nothing to remove, which is also what passBuilding returns for a building that
    // stays.
    int toRemove = 0;
    // A removal changes the table: the walk ends with it, and the next one waits for the next pass.
    for (auto it = city.begin(); it != city.end() && !toRemove; ++it) toRemove = passBuilding(it->first, now);
    if (toRemove) removeBuilding(toRemove);

    passAmbience();
    checkFailGlass();
    refreshOnlineReward();
}

// The order of the blocks matters, since one pass can carry a job through several. An upgrade with
// updateTime 500 at now 500 turns to UPGRADE_DONE in the first block and is completed further down
// in the same call.
int HVRBuildingScene::passBuilding(int key, int now) {
    HVRGlobalData* data = HVRGlobalData::shared();
    HVRBuildingController* controller = HVRBuildingController::getInstance();
    // A reference into the table, so the state changes below persist. The key must exist, because
    // at() throws otherwise; the caller takes it from the table itself.
    HVRFunBuildInfo& record = data->buildings.at(key);
    HVRBuilding* node = getBuildingNode(key);
    // A node or record that carries another key is left untouched for this pass.
    if (node && node->getBuildKey() != key) return 0;
    if (record.key != key) return 0;

    bool finishedNow = false;
    if (key > 0 && (record.state == FUN_BUILD_CONSTRUCTING || record.state == FUN_BUILD_UPGRADING ||
                    record.state == FUN_BUILD_CONSTRUCT_ORDERED || record.state == FUN_BUILD_DEMOLISHING)) {
        if (record.updateTime <= now) {
            switch (record.state) {
                case FUN_BUILD_CONSTRUCT_ORDERED:
                    // An order that has already expired skips the CONSTRUCT_ORDERED block below,
                    // so its building is created here.
                    onCreateBuild(key);
                    record.state = FUN_BUILD_CONSTRUCT_DONE;
                    break;
                case FUN_BUILD_CONSTRUCTING: record.state = FUN_BUILD_CONSTRUCT_DONE; break;
                case FUN_BUILD_DEMOLISHING: record.state = FUN_BUILD_DEMOLISH_DONE; break;
                default: record.state = FUN_BUILD_UPGRADE_DONE; break;
            }
            // Tells a job that ran out in this pass from a record that already arrived as done;
            // the two are finished differently below.
            finishedNow = true;
        } else if (node) {
            node->setTime(secondsLeft(record.updateTime, now), false);
        }
    }
    if (record.state == FUN_BUILD_IDLE) {
        if (HVRBuilding* current = getBuildingNode(key)) current->onUpdateUpIcon(0);
    }
    // With a positive key, just orders with time left get here. Moving the state on to
    // CONSTRUCTING keeps the next pass from creating the building again.
    if (record.state == FUN_BUILD_CONSTRUCT_ORDERED) {
        record.state = FUN_BUILD_CONSTRUCTING;
        onCreateBuild(key);
        showBuildBtns(key);
        if (record.pos <= 16) checkTileGlow(nullptr);
    }
    if (record.state == FUN_BUILD_CONSTRUCT_DONE || record.state == FUN_BUILD_UPGRADE_DONE) {
        const bool construction = record.state == FUN_BUILD_CONSTRUCT_DONE;
        // A job whose next level is unknown is not confirmed: the controller asks for the
        // resync, and nothing is rebuilt or sent for it until the server's data comes.
        const bool confirmed = data->buildingsUnderWay.count(key) > 0;
        controller->completeUpOrCreate(key, construction);
        if (confirmed) {
            if (construction) onOpenBuildEnd(key);
            onUpgradeNewBuild(key);
            onResetBuild(key);
            if (!construction && record.itemId == kMainType && record.level == 3) changeBuildingColors(0);
            // A job that expired in this pass goes through startFinish. One that was already done
            // is finished through its queue, found by key, and its build info is cleared.
            if (finishedNow) {
                controller->startFinish(key);
            } else {
                HVRQueueController* queues = HVRQueueController::getInstance();
                queues->startFinishQueue(queues->getQueueQidByKey(std::to_string(key)), false);
                controller->clearUpBuildingInfo(key);
            }
        }
    }

    const int checks = bubbleChecksFor(key, record.state);
    if (checks) {
        // Fetched afresh, because the node read at the top predates the creating and resetting
        // steps above.
        if (HVRBuilding* current = getBuildingNode(key)) {
            if (checks & kShowState) current->canShowState();
            if (checks & kIncreasedStatus) current->checkIncreasedStatus();
        }
    }

    switch (record.state) {
        case FUN_BUILD_CONSTRUCT_SYNCED:
        case FUN_BUILD_CONSTRUCT_CANCELLED:
            return key;
        case FUN_BUILD_DEMOLISH_DONE:
            // The building leaves the table when the controller completes the demolition; if not,
            // its build info is cleared and it stays.
            if (controller->completeDestroy(key)) {
                controller->startFinish(key);
                return key;
            }
            controller->clearUpBuildingInfo(key);
            return 0;
        case FUN_BUILD_UPGRADE_SYNCED:
        case FUN_BUILD_IDLE_SYNCED:
        case FUN_BUILD_UPGRADE_CANCELLED: {
            // Must be read before the state is overwritten with IDLE. It is false after a synced
            // upgrade and true for the other two states.
            const bool force = record.state != FUN_BUILD_UPGRADE_SYNCED;
            record.state = FUN_BUILD_IDLE;
            if (HVRBuilding* current = getBuildingNode(key)) current->setTime(0, force);
            return 0;
        }
        default:
            return 0;
    }
}

void HVRBuildingScene::showBuildBtns(int key) {
    HVRBuilding* node = getBuildingNode(key);
    if (!node) return;
    m_lastSelectedPosition = -1;
    node->onSetClickType();
    node->onClickThis(0);
    if (key != kMainKey || !m_buildingBtnMenu) return;
    const auto& city = HVRGlobalData::shared()->buildings;
    auto main = city.find(key);
    // The main building's menu is opened here at levels 2 and 3, on top of the click made above.
    if (main != city.end() && (main->second.level == 2 || main->second.level == 3)) m_buildingBtnMenu->onShow(key);
}

void HVRBuildingScene::passAmbience() {
    checkDayTime(false);
    changeDayOrNight(true, true);
    ++m_passCount;
    ++m_secondCounter;
    const int c = m_passCount;
    // Counted in passes that got beyond the checks of onEnterFrame. Pass 80 can bring sunshine;
    // pass 160 first draws for rain and, if that fails, falls through to the sunshine test.
    if (c > 70 && c % 80 == 0) {
        if (c % 160 == 0 && HVRMathUtils::getRandomInt(0, 9) <= 0 && !HVRGuideController::getInstance()->isInNewGuide())
            showRain();
        else if (m_isDay && !m_sunshineBlocked)
            showSunshine();
    }
    if (c % 30 == 0) onCrowOnFly();
}

// While the fire lasts, glass appears if the fail effect node exists and has no children. Once the
// end time is reached, both the effects and the glass are cleared.
void HVRBuildingScene::checkFailGlass() {
    const double fireEnd = HVRGlobalData::shared()->cityFireTime;
    if (HVRWorldController::getInstance()->getTime() < fireEnd) {
        if (m_failEffectNode && m_failEffectNode->getChildren().empty()) showGlassEffect();
        return;
    }
    if (m_failEffectNode) m_failEffectNode->removeAllChildrenWithCleanup(true);
    removeGlassEffect();
}

void HVRBuildingScene::showGlassEffect() {
    // The flag pairs one load of resource 508 with one release. Without a running scene it stays
    // false, so a later pass tries again.
    if (m_glassShown) return;
    Scene* running = Director::getInstance()->getRunningScene();
    if (!running) return;
    HVRLoadSprite::doResourceByCommonIndex(508, true);
    const float height = Director::getInstance()->getWinSize().height;
    auto place = [running](const char* frame, const Vec2& at, float rotation, int tag) {
        Sprite* glass = HVRLoadSprite::createSprite(frame);
        // With a zero anchor, the position names the sprite's lower left corner, which is also the
        // pivot of its rotation.
        glass->setAnchorPoint(Vec2::ZERO);
        glass->setPosition(at);
        glass->setRotation(rotation);
        glass->setFlippedX(true);
        running->addChild(glass, 1, tag);
    };
    place("boli_shang_45.png", Vec2(170, height), 45, kGlassUpperTag);
    place("boli_xia_30.png", Vec2(-140, 300), 30, kGlassLowerTag);
    m_glassShown = true;
}

void HVRBuildingScene::removeGlassEffect() {
    if (!m_glassShown) return;
    if (Scene* running = Director::getInstance()->getRunningScene()) {
        running->removeChildByTag(kGlassUpperTag, true);
        running->removeChildByTag(kGlassLowerTag, true);
    }
    // Released after the sprites that use it have been taken off the scene.
    HVRLoadSprite::doResourceByCommonIndex(508, false);
    m_glassShown = false;
}

void HVRBuildingScene::refreshOnlineReward() {
    if (!m_awardNode || !m_awardNode->isVisible()) return;
    const int rewardTime = PortActController::getInstance()->cargoRewardTime;
    if (rewardTime <= 0) {
        // Once hidden, the node makes this method return at its first check, so showing it again
        // is up to other code.
        m_awardNode->setVisible(false);
        return;
    }
    // Widened to 64 bits so the subtraction cannot overflow. A reward time of 1000 at timestamp
    // 940 leaves 60 to count down; at 1000 the reward is ready.
    const int64_t remaining = static_cast<int64_t>(rewardTime) - HVRGlobalData::shared()->getTimeStamp();
    Node* labelNode = getAwardLabel();
    // A sideways cast from node to text interface, null if the node has no text. The colour is set
    // through the node, so it does not depend on this cast.
    auto* label = dynamic_cast<LabelProtocol*>(labelNode);
    if (remaining <= 0) {
        // This runs every frame while the reward is ready, and the tag keeps the particles from
        // being added again.
        if (!m_awardNode->getChildByTag(kAwardParticlesTag)) {
            Node* holder = Node::create();
            holder->setPosition(Vec2(83, 134));
            for (int i = 1; i <= 3; ++i) {
                Node* particle = HVRParticleController::createParticle("OnlineReward_" + std::to_string(i), Vec2::ZERO);
                if (!particle) continue;
                if (i == 1) particle->setPosition(Vec2(0, 20));
                holder->addChild(particle);
            }
            m_awardNode->addChild(holder, 10, kAwardParticlesTag);
        }
        if (label) label->setString(HVRRecordHelpers::text("91000004"));
        if (labelNode) labelNode->setColor(Color3B::GREEN);
        return;
    }
    // Clears the ready particles when a later reward time starts a new countdown.
    m_awardNode->removeChildByTag(kAwardParticlesTag, true);
    if (labelNode) labelNode->setColor(Color3B::WHITE);
    if (label) label->setString(CC_SECTOA(HVRRecordHelpers::clampInt(remaining)));
}
