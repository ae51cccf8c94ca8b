/*
 * Drives what a building shows beyond its still picture: particles, highlight blinking, move-mode
 * frames, the watch tower's repair sequence, job-end fireworks and the texts that fly up with
 * output. The building's type, m_buildKey / 1000, picks the variant almost everywhere, and
 * handlers that receive a key or position in a Ref compare it with their own before acting.
 * Batched particles are kept in three lists, ordinary, special and forge, so that each family can
 * be removed without the others. Longer effects are chains of scheduleOnce calls under string
 * names, where each step checks again the nodes it needs.
 */
#include "Ext/GUI/HVRCommonUtilsFly.h"
#include "scene/building/HVRBuilding.h"

#include <string>
#include <vector>

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/HVRCityNotifications.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRNotificationCenter.h"
#include "controller/HVRBuildingController.h"
#include "controller/HVRGuideController.h"
#include "controller/HVRParticleController.h"
#include "controller/HVRQueueController.h"
#include "controller/HVRSoundController.h"
#include "controller/HVRToolController.h"
#include "model/HVRDictReader.h"
#include "model/HVRFunBuildInfo.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"
#include "model/HVRToolInfo.h"
#include "scene/building/HVRBuildCCB.h"
#include "scene/building/HVRBuildingScene.h"
#include "view/HVRGameUI.h"
#include "view/guiExt/HVRHarvestSkillAni.h"

using namespace engine;

namespace {

// Types are compared with m_buildKey / 1000, while kWallKey is a whole key and is compared
// undivided: 419000001 / 1000 would give 419000 and never match it.
constexpr int kMainType = 400000;
constexpr int kWallKey = 419000001;
constexpr int kForgeType = 429000;
constexpr int kWorkshopType = 430000;
constexpr int kTrapWorkshopType = 416000;
constexpr int kWatchTowerType = 417000;
constexpr int kSiteTag = 999;                 ///< the repair's construction site on m_upperNode
constexpr float kBlink = 0.5f;                ///< each half of a highlight or frame pulse
const Color3B kShadowGrey(166, 166, 166);
const Color3B kBuildShadowGreen(107, 205, 26);

std::string numbered(const char* prefix, int n) { return prefix + std::to_string(n); }

// The format must take exactly two ints, as "Wish_Pool%d_%d" with 3 and 2 gives "Wish_Pool3_2". A
// result over 63 characters would be cut off by snprintf.
std::string numbered(const char* format, int a, int b) {
    char name[64];
    std::snprintf(name, sizeof name, format, a, b);
    return name;
}

// The integer of an engine Integer or String object; false for anything else.
bool intOf(Ref* object, int& value) {
    // A null object fails both casts and so returns false. On false, value is left untouched, so
    // callers must test the result before using it.
    if (auto* integer = dynamic_cast<Integer*>(object)) {
        value = integer->getValue();
        return true;
    }
    if (auto* text = dynamic_cast<String*>(object)) {
        value = HVRRecordHelpers::parseInt(text->getCString());
        return true;
    }
    return false;
}

// Both ends are included. Type 415000 passes here but has no case of its own in the switches of
// onCheckOutPut and showHarvestAni, where it takes the starting value.
bool isResourceType(int type) { return type >= 412000 && type <= 415000; }

// Repeats a tint to the colour and back, half a second each.
Action* blinkBetween(const Color3B& to, const Color3B& back) {
    // One cycle takes a second and the loop ends only when the sprite's actions are stopped.
    // Callers stop the old actions first, or two loops would tint the same sprite at once.
    return RepeatForever::create(Sequence::create({TintTo::create(kBlink, to), TintTo::create(kBlink, back)}));
}

}  // namespace

// --- particle batches ---

void HVRBuilding::addParticleToBatch(ParticleSystemQuad* particle) {
    // The batch list is passed along with the layer so that onHideParticle can later find and
    // remove exactly these batches.
    HVRParticleController::addToBlendBatch(m_particleBatches, m_particleLayer, particle);
}

void HVRBuilding::addSpeParticleToBatch(ParticleSystemQuad* particle) {
    HVRParticleController::addToBlendBatch(m_speBatches, m_particleLayer, particle);
}

// Forge batches hang on m_particleNode, not on m_particleLayer, so their positions are relative to
// the building itself and need no m_x or m_y.
void HVRBuilding::addForgeFireParToBatch(ParticleSystemQuad* particle) {
    if (!particle) return;
    // A list that has grown after the call is the sign that this system opened a new batch rather
    // than joining an existing one.
    const size_t before = m_forgeBatches.size();
    // The holder keeps a reference through the call, since the system is still changed afterwards.
    HVRSafeObject<ParticleSystemQuad> keep(particle);
    if (!HVRParticleController::addToBlendBatch(m_forgeBatches, m_particleNode.get(), particle)) return;
    if (m_forgeBatches.size() > before) {
        // The system that opened the batch burns half a second and goes.
        particle->setAutoRemoveOnFinish(true);
        particle->setDuration(0.5f);
    }
}

// Goes from the newest batch to the oldest and skips empty holders. Clearing the list afterwards
// drops the references, so a second call finds nothing to do.
void HVRBuilding::removeBatches(std::vector<HVRSafeObject<ParticleBatchNode>>& batches) {
    for (auto it = batches.rbegin(); it != batches.rend(); ++it)
        if (*it) (*it)->removeFromParentAndCleanup(true);
    batches.clear();
}

void HVRBuilding::onHideParticle() { removeBatches(m_particleBatches); }

void HVRBuilding::onHideSpeParticle() { removeBatches(m_speBatches); }

void HVRBuilding::onHideForgeFirePar() {
    // Without m_particleNode the list stays as it is and nothing is detached.
    if (!m_particleNode) return;
    removeBatches(m_forgeBatches);
}

// Offsets are counted from the building's m_x and m_y because the batches live on the shared
// m_particleLayer: with m_x at 500, a dx of 390 puts the system at 890. Returns null if the
// particle can't be created, and the special flag decides which hide method will remove it.
ParticleSystemQuad* HVRBuilding::batchParticle(const std::string& name, float dx, float dy, bool special) {
    SelfParticle* particle =
        HVRParticleController::createParticle(name, Vec2(static_cast<float>(m_x) + dx, static_cast<float>(m_y) + dy));
    if (!particle) return nullptr;
    particle->setName(name);
    if (special)
        addSpeParticleToBatch(particle);
    else
        addParticleToBatch(particle);
    return particle;
}

// --- particle families ---

void HVRBuilding::onShowParticle() {
    const int type = m_buildKey / 1000;
    // The force selects names and positions below. Some families exist for one force only, so the
    // same building type may show nothing for another.
    const int f = HVRGlobalData::shared()->playerForce();
    switch (type) {
        case kMainType: {
            const Vec2 points[] = {{390, 210}, {140, 180}, {300, 200}, {240, 80}, {480, 200}, {340, 300}};
            // Six points with four systems each make 24 systems, all put in the ordinary list.
            for (const Vec2& at : points)
                for (int n = 1; n <= 4; ++n) batchParticle(numbered("CityFire_", n), at.x, at.y, false);
            HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kShowCityFire);
            break;
        }
        case 403000:
            if (f > 0) {
                const Vec2 at = f == 2 ? Vec2(145, 160) : Vec2(70, 75);
                batchParticle(numbered("Yanjiu_", f), at.x, at.y, false);
            }
            break;
        case 418000:
            if (f == 2)
                for (int n = 1; n <= 2; ++n) batchParticle(numbered("jitan_", n), 43, 135, false);
            break;
        case 421000:
            for (int n = 1; n <= 8; ++n) batchParticle(numbered("Temple_", n), 100, 130, false);
            batchParticle("TempleStar", 50, 130, false);
            batchParticle("TempleStar", 150, 130, false);
            break;
        case 427000: {
            if (f == 2) batchParticle("jitan_4", 125, 95, false);
            if (f == 1) batchParticle("jitan_3", 111, 128, false);
            // Just the first point depends on the force; the second is the same for everyone. Both
            // get jitan_1 and jitan_2, in addition to the single system chosen above.
            const Vec2 points[] = {f == 2 ? Vec2(128, 45) : Vec2(95, 50), Vec2(175, 90)};
            for (const Vec2& at : points)
                for (int n = 1; n <= 2; ++n) batchParticle(numbered("jitan_", n), at.x, at.y, false);
            break;
        }
        case 428000: {
            // The tables are indexed by i - 1, so they must keep one entry for each numbered
            // system. Any force but 2 takes its positions from the first table, though the name
            // still carries the real force number.
            const Vec2 one[] = {{125, 250}, {125, 250}, {125, 100}, {125, 100}};
            const Vec2 two[] = {{136, 243}, {136, 89}, {136, 89}, {136, 217}};
            for (int i = 1; i <= 4; ++i) {
                const Vec2& at = f == 2 ? two[i - 1] : one[i - 1];
                batchParticle(numbered("Wish_Pool%d_%d", i, f), at.x, at.y, false);
            }
            break;
        }
        case kForgeType: {
            const Vec2 one[] = {{137, 35}, {137, 35}, {60, 205}};
            const Vec2 two[] = {{113, 125}, {99, 70}, {151, 239}};
            for (int i = 1; i <= 3; ++i) {
                // Force 1 has no first system here, so its set starts with Tiejiang2_1 at (137,
                // 35). The unused first entry keeps the index in step with force 2.
                if (i == 1 && f == 1) continue;
                const Vec2& at = f == 2 ? two[i - 1] : one[i - 1];
                batchParticle(numbered("Tiejiang%d_%d", i, f), at.x, at.y, false);
            }
            break;
        }
        case kWorkshopType:
            for (int n = 1; n <= 3; ++n) batchParticle(numbered("ArmySpray_", n), 190, 35, false);
            break;
        default:
            break;
    }
}

void HVRBuilding::drowEffectSpr(int, int) {
    const int type = m_buildKey / 1000;
    if (type == 407000 || type == 421000) onShowParticle();
}

// The kind chooses the effect and the building type refines it. Kinds without a case do nothing,
// and the systems add up unless the branch hides the old ones first.
void HVRBuilding::onShowParticleByType(int kind) {
    const int type = m_buildKey / 1000;
    const float centre = m_width / 2.0f;
    switch (kind) {
        case 1:
            // For the forge, kind 1 clears effects instead of starting one. The special list is
            // not touched.
            if (type == kForgeType) {
                onHideForgeFirePar();
                onHideParticle();
            } else if (type == kWorkshopType) {
                // Hiding first makes a repeated call replace the three systems instead of stacking
                // them.
                onHideSpeParticle();
                const Color4F starts[] = {{0.4f, 1, 0, 0.4f}, {0.6f, 1, 0, 0.4f}, {1, 1, 1, 0.4f}};
                const Color4F ends[] = {{0, 0, 0, 0}, {0, 0, 0, 0}, {0.8f, 1, 0.4f, 0}};
                for (int n = 1; n <= 3; ++n) {
                    // Built by hand rather than through batchParticle, because the colours are to
                    // be set before the system joins a batch. The end colours have zero alpha, so
                    // the particles fade out.
                    SelfParticle* particle = HVRParticleController::createParticle(
                        numbered("ManualWorkshop_", n), Vec2(static_cast<float>(m_x) + 93, static_cast<float>(m_y) + 48));
                    if (!particle) continue;
                    particle->setName(numbered("ManualWorkshop_", n));
                    particle->setStartColor(starts[n - 1]);
                    particle->setEndColor(ends[n - 1]);
                    addSpeParticleToBatch(particle);
                }
            } else {
                for (int n = 1; n <= 4; ++n) batchParticle(numbered("Collection_Loop_", n), centre, 100, false);
            }
            break;
        case 2:
            // The troop effect is held back during this one guide step.
            if (HVRGuideController::getInstance()->getCurrentStepId() != "4074100") onPlayParticle();
            break;
        case 4:
            for (int n = 1; n <= 2; ++n) batchParticle(numbered("Treatment_", n), centre, 100, false);
            break;
        case 5:
            for (int n = 1; n <= 3; ++n) batchParticle(numbered("UiFireBarbecue_", n), centre, 60, false);
            break;
        case 6:
            batchParticle("Wish_Fountain_1", 135, 70, true);
            batchParticle("Wish_Fountain_2", 135, 75, true);
            for (const Vec2& at : {Vec2(135, 95), Vec2(80, 65), Vec2(190, 65)})
                batchParticle("Wish_Fountain_S", at.x, at.y, true);
            break;
        case 7:
            // Systems 1 to 4 sit at height 48, and 5 and 6 at 68. These go to the special list, so
            // the workshop's kind 1 removes them before showing its tinted three.
            for (int n = 1; n <= 6; ++n) batchParticle(numbered("ManualWorkshop_", n), 93, n >= 5 ? 68 : 48, true);
            for (int n = 1; n <= 2; ++n) batchParticle(numbered("Smoke_", n), 22, 160, true);
            break;
        default:
            break;
    }
}

// Climbs from m_particleLayer, the layer itself included, to the first city scene above it.
// Returns null when the layer is unset or hangs elsewhere, so callers must check.
HVRBuildingScene* HVRBuilding::cityScene() const {
    for (Node* up = m_particleLayer; up; up = up->getParent())
        if (auto* city = dynamic_cast<HVRBuildingScene*>(up)) return city;
    return nullptr;
}

void HVRBuilding::onPlayParticle() {
    HVRBuildingScene* city = cityScene();
    if (!city) return;
    const int type = m_buildKey / 1000;
    // The forge and the workshop leave before anything starts. Of the rest, three types get the
    // flying particle at the middle of the top edge but no moving troops.
    if (type == kForgeType || type == kWorkshopType) return;
    city->onFlyTroopParticle(m_x + m_width / 2, m_y + m_height, 1);
    if (type != kTrapWorkshopType && type != 427000 && type != 431000) city->onPlayMoveTroops(m_buildKey);
}

// These systems are added to this node directly and join no batch list, so none of the onHide
// methods removes them.
void HVRBuilding::showFirePartical() {
    for (int n = 1; n <= 4; ++n) HVRParticleController::addParticleTo(this, numbered("CityFire_", n), Vec2(50, 50));
}

void HVRBuilding::showForgeFire(float) {
    // The previous fire goes first, so that the batch list starts empty and the first system added
    // is again the one that opens a batch in addForgeFireParToBatch.
    onHideForgeFirePar();
    for (int n = 1; n <= 4; ++n) {
        SelfParticle* particle = HVRParticleController::createParticle(numbered("SmithyFire_", n), Vec2(0, -20));
        if (!particle) continue;
        particle->setName(numbered("SmithyFire_", n));
        addForgeFireParToBatch(particle);
    }
}

// Brings the glow in line with the record: on while effectTime lies ahead of the world time, off
// otherwise. It can be called repeatedly, since a glow already shown is not added twice.
void HVRBuilding::checkIncreasedStatus() {
    HVRFunBuildInfo* record = getInfo();
    if (!record) return;
    if (record->effectTime > HVRGlobalData::shared()->getWorldTime()) {
        if (m_glowMarker) return;
        // The sprite has no picture and is given no parent here; being non-null is what records
        // that the glow is on.
        m_glowMarker = Sprite::create();
        Vec2 d;
        switch (m_buildKey / 1000) {
            case 416000: case 425000: d = Vec2(20, 10); break;
            case 423000: d = Vec2(20, 5); break;
            case 424000: d = Vec2(20, 15); break;
            case 426000: d = Vec2(10, 5); break;
            default: break;
        }
        // The type's shift is added to a base of (100, 60), so type 423000 glows at (120, 65) and
        // a type without a case at (100, 60).
        for (int n = 1; n <= 2; ++n) batchParticle(numbered("IncreasedGlow_", n), d.x + 100, d.y + 60, true);
    } else if (m_glowMarker) {
        // Only a glow this node showed takes the special particles with it.
        m_glowMarker = nullptr;
        onHideSpeParticle();
    }
}

// The key comes as an Integer or a String. Other buildings' keys and objects of other classes are
// ignored.
void HVRBuilding::buildFunctionEffect(Ref* key) {
    int value = 0;
    if (intOf(key, value) && value == m_buildKey) checkIncreasedStatus();
}

// --- the end of a job ---

void HVRBuilding::onPlayUpEnd(bool instant) {
    HVRFunBuildInfo* record = getInfo();
    if (!record || !m_particleNode) return;
    // Pending callbacks, actions and children are cleared first, as leftovers would run on among
    // the new particles.
    unschedule("HVRBuilding::onResetDirc");
    m_particleNode->stopAllActions();
    m_particleNode->removeAllChildren();
    const int type = record->itemId;
    const bool main = type == kMainType;
    // Types 410000 to 415000, both ends included, use the 03 set, the main building the 02 set and
    // everything else the 01 set.
    const std::string prefix = type >= 410000 && type <= 415000 ? "CollectionOut03_"
                               : main                          ? "CollectionOut02_"
                                                               : "CollectionOut01_";
    // Each name is also noted in m_particlesShown, in the order shown.
    auto show = [this](const std::string& name, const Vec2& at) {
        m_particlesShown.push_back(name);
        HVRParticleController::addParticleTo(m_particleNode.get(), name, at);
    };
    float dy = 0;
    if (main) {
        for (const Vec2& at : {Vec2(-140, 130), Vec2(0, 300), Vec2(100, 150)})
            for (int n = 1; n <= 4; ++n) show("Fireworks_" + std::to_string(n), at);
        // The main building's burst is set 100 lower than the others'.
        dy = -100;
    }
    for (int n = 1; n <= 4; ++n) show(prefix + std::to_string(n), Vec2(0, dy));

    if (instant) {
        scheduleOnce([this](float dt) { playCompleteSound(dt); }, 0.6f, "HVRBuilding::playCompleteSound");
    } else {
        // The build queue that ended with this job; it stays as the queue controller keeps it.
        const std::string key = std::to_string(m_buildKey);
        const double now = HVRGlobalData::shared()->getWorldTime();
        bool ended = false;
        // Looks for a queue of type 0 with this building's key whose updateTime has passed. The
        // key is compared as text, hence the conversion above.
        for (const auto& [qid, queue] : HVRGlobalData::shared()->queues)
            if (queue.type == 0 && queue.key == key && queue.updateTime <= now) ended = true;
        // With an ended queue the closing steps come after 0.6 seconds and no hint is shown.
        // Otherwise they wait 2.6 seconds, while the hint and its sound start at once.
        const float delay = ended ? 0.6f : 2.6f;
        scheduleOnce([this](float dt) { onStopUpEffect(dt); }, delay, "HVRBuilding::onStopUpEffect");
        scheduleOnce([this](float dt) { playCompleteSound(dt); }, delay, "HVRBuilding::playCompleteSound");
        if (!ended) {
            const std::string level = " " + HVRRecordHelpers::text("10000030", {std::to_string(record->level)});
            HVRCommonUtils::flyHint("", "", HVRRecordHelpers::text("137480", {HVRRecordHelpers::text(record->name), level}),
                                    1, 2.0f);
            HVRSoundController::sharedSound()->playEffects("ui_buildfinish");
        }
    }
    // The guide is told in both paths. For the main building the text is "MC_400000_2".
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(
        notice::kGuideIndexChange, String::create("MC_" + std::to_string(type) + "_2"));
}

void HVRBuilding::onStopUpEffect(float) {
    // Leaving here also skips the ball, so nothing flies before the game data is ready.
    if (!HVRGlobalData::shared()->initFinished || !m_particleNode) return;
    m_particleNode->removeAllChildren();
    if (HVRFunBuildInfo* record = getInfo()) {
        // A level without an entry in powerByLevel is shown as 0 power instead of being looked up
        // blindly.
        auto power = record->powerByLevel.find(record->level);
        HVRGameUI::getInstance()->showFlyCBView(record->lastExp, power == record->powerByLevel.end() ? 0 : power->second);
    }
    onPlayBall(0);
}

void HVRBuilding::onPlayBall(float) {
    if (HVRBuildingScene* city = cityScene()) city->flyBall(m_buildKey, 0, false);
}

void HVRBuilding::playCompleteSound(float) { HVRSoundController::sharedSound()->playEffects("city_complete"); }


// --- highlight ---

void HVRBuilding::blinkColourParts() {
    HVRBuildingController* controller = HVRBuildingController::getInstance();
    const Color3B blink = controller->getBuildBlinkColor(true), colour = controller->getBuildColor(true);
    for (HVRSafeObject<Sprite>& part : m_sprColors) {
        part->stopAllActions();
        part->runAction(blinkBetween(blink, colour));
    }
}

void HVRBuilding::stopColourParts() {
    const Color3B colour = HVRBuildingController::getInstance()->getBuildColor(true);
    for (HVRSafeObject<Sprite>& part : m_sprColors) {
        part->stopAllActions();
        // The colour is put back explicitly because a stopped tint leaves the sprite at whatever
        // shade it had reached.
        part->setColor(colour);
    }
}

void HVRBuilding::playShadow() {
    const int type = m_buildKey / 1000;
    if (type == 404000) {
        // Type 404000 is highlighted by its own timeline instead of tints. A negative sequence id
        // means the timeline does not exist, so it is not run.
        AnimationManager* manager = getAnimationManager();
        if (manager && manager->getSequenceId("animation") >= 0) manager->runAnimationsForSequenceNamed("animation");
    } else {
        if (m_spr) {
            m_spr->stopAllActions();
            m_spr->runAction(blinkBetween(kShadowGrey, Color3B::WHITE));
        }
        blinkColourParts();
    }
    // Posted for one exact key, not for the whole wall type.
    if (m_buildKey == kWallKey) HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kWallPlayShadow);
}

void HVRBuilding::stopShadow() {
    const int type = m_buildKey / 1000;
    if (m_spr) {
        m_spr->stopAllActions();
        m_spr->setColor(Color3B::WHITE);
    }
    AnimationManager* manager = getAnimationManager();
    if ((type == 404000 || type == 427000) && manager && manager->getSequenceId("Default Timeline") >= 0)
        manager->runAnimationsForSequenceNamed("Default Timeline");
    stopColourParts();
    if (m_buildKey == kWallKey) HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kWallStopShadow);
}

// The green counterpart of playShadow. It always tints, even for type 404000, and is ended through
// stopShadow, which restores white and the parts' colour.
void HVRBuilding::playBuildShadow(Ref* key) {
    int value = 0;
    if (!intOf(key, value) || value != m_buildKey) return;
    if (m_spr) {
        m_spr->stopAllActions();
        m_spr->runAction(blinkBetween(kBuildShadowGreen, Color3B::WHITE));
    }
    blinkColourParts();
}

void HVRBuilding::stopBuildShadow(Ref* key) {
    int value = 0;
    if (intOf(key, value) && value == m_buildKey) stopShadow();
}

// --- building-move mode ---

bool HVRBuilding::takesPartInMove() const {
    if (getCurPos() == -1 || !m_tileFrame) return false;
    return !isFreePosition() || (m_tileSpr && m_tileSpr->isVisible());
}

void HVRBuilding::tileFramePulse(float from, float to) {
    // Stopping the earlier pulse keeps two scale loops from competing. Setting green also wipes a
    // red left from an earlier choice.
    m_tileFrame->stopAllActions();
    m_tileFrame->setColor(Color3B::GREEN);
    m_tileFrame->setVisible(true);
    m_tileFrame->runAction(
        RepeatForever::create(Sequence::create({ScaleTo::create(kBlink, from), ScaleTo::create(kBlink, to)})));
}

// Reacts to a position chosen in move mode, and the size of the move list tells the stage. At 0
// the built positions pulse, at 1 the chosen one turns red and possible targets pulse, at 2 the
// second choice turns red as well.
void HVRBuilding::onMoveBuild(Ref* position) {
    int chosen = 0;
    if (!takesPartInMove() || !intOf(position, chosen)) return;
    const int mine = getCurPos();
    const bool inner = HVRBuildingController::isInnerBuilding(mine);
    switch (HVRBuildingController::getInstance()->getMoveList().size()) {
        case 0:
            if (!isFreePosition()) inner ? tileFramePulse(2.3f, 2.0f) : tileFramePulse(1.15f, 1.0f);
            break;
        case 1:
            if (chosen == mine) {
                // Just the colour changes. The pulse scales and doesn't tint, so a pulsing frame
                // goes on pulsing in red.
                m_tileFrame->setColor(Color3B::RED);
            } else if (inner != HVRBuildingController::isInnerBuilding(chosen)) {
                // Inner and outer positions don't mix: once an inner one is chosen, the frames of
                // outer positions are hidden, and the other way round.
                onCancelMoveBuild(nullptr);
            } else if (isFreePosition()) {
                inner ? tileFramePulse(1.5f, 1.3f) : tileFramePulse(1.15f, 1.0f);
            }
            break;
        case 2:
            if (chosen == mine) m_tileFrame->setColor(Color3B::RED);
            break;
        default:
            break;
    }
}

// The dropped position goes back to green, with its pulse left running.
void HVRBuilding::onCancelLastMoveBuild(Ref* position) {
    int dropped = 0;
    if (takesPartInMove() && intOf(position, dropped) && dropped == getCurPos()) m_tileFrame->setColor(Color3B::GREEN);
}

void HVRBuilding::onCancelMoveBuild(Ref*) {
    if (!m_tileFrame) return;
    m_tileFrame->stopAllActions();
    m_tileFrame->setVisible(false);
}

void HVRBuilding::onChangeEnd() {
    // The same clearing as in onPlayUpEnd, needed so that an earlier effect doesn't end up among
    // the move particles.
    unschedule("HVRBuilding::onResetDirc");
    if (!m_particleNode) return;
    m_particleNode->stopAllActions();
    m_particleNode->removeAllChildren();
    for (int n = 3; n <= 6; ++n) HVRParticleController::addParticleTo(m_particleNode.get(), numbered("yidong_", n));
}

// --- the watch tower's repair ---

void HVRBuilding::showFixBubble() {
    // m_fixMenu doubles as the mark that the bubble was made. A click hides the menu but keeps it,
    // so the bubble isn't built a second time.
    if (m_fixMenu || !m_spr || !m_holder) return;
    if (UserDefault::getInstance()->getStringForKey("onFixWatchTower") != "watchTowerUnFixed") return;
    // Called twice below, because the normal and the pressed image each need their own node: a
    // node can have one parent only.
    auto picture = [] {
        Sprite* bubble = HVRLoadSprite::createSprite("make_army.png");
        Sprite* hammer = HVRLoadSprite::createSprite("xiufu.png");
        const Size size = bubble->getContentSize();
        hammer->setPosition(Vec2(size.width / 2, size.height / 2 + 10));
        bubble->addChild(hammer);
        return bubble;
    };
    MenuItemSprite* item = MenuItemSprite::create(picture(), picture(), [this](Ref* sender) { onFixBubbleClick(sender); });
    m_fixMenu = Menu::createWithItem(item);
    m_fixMenu->setPosition(Vec2::ZERO);
    const Size size = m_spr->getContentSize();
    item->setAnchorPoint(Vec2(0.5f, 0));
    // The bottom middle of the bubble sits at 80 percent of the sprite's height.
    item->setPosition(Vec2(0.5f * size.width, 0.8f * size.height));
    m_holder->addChild(m_fixMenu.get(), 10000);
    // The turns add up to zero (15 - 30 + 22 - 14 + 7), so the bubble doesn't drift from upright
    // however often this repeats. It shakes for half a second and rests for five.
    item->runAction(RepeatForever::create(Sequence::create(
        {RotateBy::create(0.1f, 15), RotateBy::create(0.1f, -30), RotateBy::create(0.1f, 22),
         RotateBy::create(0.1f, -14), RotateBy::create(0.1f, 7), DelayTime::create(5)})));
    showRadarZombies();
}

// Returns the menu's first child, the item that shakes, and null while there is no bubble.
Node* HVRBuilding::getFixRadarBubble() const {
    if (!m_fixMenu || m_fixMenu->getChildren().empty()) return nullptr;
    return m_fixMenu->getChildren().front();
}

void HVRBuilding::showRadarZombies() {
    if (!m_radarZombies.empty() || !m_spr || !m_upperNode) return;
    const Size size = m_spr->getContentSize();
    const float w = size.width, h = size.height;
    struct Zombie {
        const char* picture;
        Vec2 at;
        float rotation;
    };
    const Zombie zombies[] = {{"radar_zombie1.png", {w / 2, h - 100}, 0},
                              {"radar_zombie2.png", {w / 2 + 30, h / 2 - 30}, 180},
                              {"radar_zombie1.png", {w / 2 - 80, h / 2}, 225},
                              {"radar_zombie1.png", {w / 2 - 70, h / 2 + 10}, 0},
                              {"radar_zombie4.png", {w / 2, h / 2 - 20}, 90},
                              {"radar_zombie5.png", {w / 2 + 50, h - 80}, 0},
                              {"radar_zombie3.png", {w / 2 + 100, h - 130}, 0}};
    // Tags run from 1 to 7 in table order, and radarZombieFlyAction uses them to find each
    // sprite's path and scale. Reordering this table means reordering those two as well.
    int tag = 1;
    for (const Zombie& zombie : zombies) {
        Sprite* sprite = HVRLoadSprite::createSprite(zombie.picture);
        sprite->setPosition(zombie.at);
        sprite->setRotation(zombie.rotation);
        m_upperNode->addChild(sprite, 100000, tag++);
        m_radarZombies.emplace_back(sprite);
    }
}

void HVRBuilding::onFixBubbleClick(Ref*) {
    if (m_fixMenu) {
        m_fixMenu->setVisible(false);
        m_fixMenu->setEnabled(false);
    }
    showFixEffect();
}

// Starts the repair. Counted from here, the zombies fly at 0.9 seconds, the effect gives way to
// the construction site at 1.3, the tower is finished at 2.3 and the blood goes at 2.9.
void HVRBuilding::showFixEffect() {
    if (m_fixEffectNode || !m_spr || !m_upperNode) return;
    m_fixEffectNode = Node::create();
    CCBLoadFile("FixWatchTowerEffect", m_fixEffectNode.get(), nullptr);
    const Size size = m_spr->getContentSize();
    m_fixEffectNode->setPosition(Vec2(size.width / 2, size.height / 2));
    m_upperNode->addChild(m_fixEffectNode.get(), 30001);
    // Earlier timers are dropped so that both steps are timed from this start.
    unschedule("HVRBuilding::onFixEffectEnd");
    unschedule("HVRBuilding::radarZombiesFly");
    scheduleOnce([this](float dt) { onFixEffectEnd(dt); }, 1.3f, "HVRBuilding::onFixEffectEnd");
    scheduleOnce([this](float dt) { radarZombiesFly(dt); }, 0.9f, "HVRBuilding::radarZombiesFly");
}

void HVRBuilding::radarZombiesFly(float) {
    for (HVRSafeObject<Sprite>& zombie : m_radarZombies) radarZombieFlyAction(zombie.get());
    showZombieAndBlood();
}

void HVRBuilding::radarZombieFlyAction(Node* zombie) {
    if (!zombie) return;
    static const Vec2 moves[] = {{0, 350}, {-300, 130}, {-350, 50}, {-300, -30}, {0, -350}, {350, 0}, {300, 80}};
    static const float scales[] = {1.3f, 1.6f, 1.4f, 1.3f, 2.0f, 1.5f, 1.3f};
    const int tag = zombie->getTag();
    const bool known = tag >= 1 && tag <= 7;
    // The tag picks the path: tag 3 moves by (-350, 50) and grows to 1.4. A tag outside 1 to 7
    // spins in place at scale 1 and is then removed like the rest.
    const Vec2 move = known ? moves[tag - 1] : Vec2::ZERO;
    const float scale = known ? scales[tag - 1] : 1.0f;
    // The endless spin runs as a separate action because it could never finish inside a sequence.
    // It ends when the sprite is removed from its parent.
    zombie->runAction(RepeatForever::create(RotateBy::create(0.5f, 360)));
    zombie->runAction(Sequence::create(
        {Spawn::create({EaseBackOut::create(MoveBy::create(0.5f, move)), EaseBackOut::create(ScaleTo::create(0.5f, scale))}),
         CallFuncN::create([this](Node* node) { radarZombieFlyEnd(node); })}));
}

// m_radarZombies still holds the sprite after this, so the empty check in showRadarZombies keeps
// it from making a new set.
void HVRBuilding::radarZombieFlyEnd(Node* zombie) {
    if (zombie) zombie->removeFromParent();
}

void HVRBuilding::showZombieAndBlood() {
    // The node goes on the running scene, so it is centred on the window rather than on the
    // building. Without a running scene nothing is shown.
    Scene* running = Director::getInstance()->getRunningScene();
    if (m_zombieBloodNode || !running) return;
    m_zombieBloodNode = Node::create();
    CCBLoadFile("FixWatchTowerZombie", m_zombieBloodNode.get(), nullptr);
    const Size window = Director::getInstance()->getWinSize();
    m_zombieBloodNode->setPosition(Vec2(window.width / 2, window.height / 2));
    running->addChild(m_zombieBloodNode.get(), 30001);
    // It leaves the scene by itself too, should this node go first.
    m_zombieBloodNode->runAction(Sequence::create({DelayTime::create(2.0f), RemoveSelf::create()}));
    scheduleOnce([this](float dt) { removeZombieAndBlood(dt); }, 2.0f, "HVRBuilding::removeZombieAndBlood");
}

// By now the node's own action may have detached it, which makes the removal a harmless repeat.
// Clearing the member is still needed, as showZombieAndBlood refuses to start while it is set.
void HVRBuilding::removeZombieAndBlood(float) {
    if (!m_zombieBloodNode) return;
    m_zombieBloodNode->removeFromParent();
    m_zombieBloodNode = nullptr;
}

void HVRBuilding::onFixEffectEnd(float) {
    if (m_fixEffectNode) {
        m_fixEffectNode->removeFromParent();
        m_fixEffectNode = nullptr;
    }
    if (!m_spr || !m_upperNode) return;
    // If the site can't be created, the repair still goes on to its last step. The tag lets
    // afterWatchTowerFixed find the site without keeping a member for it.
    if (HVRBuildCCB* site = HVRBuildCCB::create(3)) {
        const Size size = m_spr->getContentSize();
        site->setPosition(Vec2(size.width / 2, size.height / 2));
        m_upperNode->addChild(site, 20001, kSiteTag);
    }
    scheduleOnce([this](float dt) { afterWatchTowerFixed(dt); }, 1.0f, "HVRBuilding::afterWatchTowerFixed");
}

void HVRBuilding::afterWatchTowerFixed(float) {
    if (m_upperNode) m_upperNode->removeChildByTag(kSiteTag);
    if (m_spr) {
        m_spr->setSpriteFrame(HVRLoadSprite::loadResource("pic417000_2.png"));
        if (HVRBuildingScene* city = cityScene()) {
            // The bounding box is in the parent's coordinates, so its centre is converted to world
            // space through m_holder when there is one.
            const Rect box = m_spr->getBoundingBox();
            const Vec2 centre(box.getMidX(), box.getMidY());
            city->showAlarmLight(m_holder ? m_holder->convertToWorldSpace(centre) : centre);
        }
    }
    // The saved state is changed last, so a repair cut short before this point leaves the old
    // entry in place.
    UserDefault::getInstance()->setStringForKey("onFixWatchTower", "");
}

void HVRBuilding::showTowerStateEffect(bool on) {
    if (isFreePosition() || m_buildKey / 1000 != kWatchTowerType) return;
    AnimationManager* manager = getAnimationManager();
    const char* sequence = on ? "effects" : "Default TimeLine";
    if (manager && manager->getSequenceId(sequence) >= 0) manager->runAnimationsForSequenceNamed(sequence);
}

// --- barracks ruins and opened positions ---

void HVRBuilding::playBingyingFixBubble() {
    // The lock is removed for good while the button is merely shown, so hideBingyingFixBubble can
    // undo the button but doesn't bring the lock back.
    if (m_lockSpr) {
        m_lockSpr->setVisible(false);
        m_lockSpr->removeFromParent();
        m_lockSpr = nullptr;
    }
    if (m_repairBtn) m_repairBtn->setVisible(true);
}

void HVRBuilding::hideBingyingFixBubble() {
    if (m_repairBtn) m_repairBtn->setVisible(false);
}

void HVRBuilding::unLockTile(Ref* position) {
    int number = 0;
    // The number sent is compared with m_buildKey, which for a free position serves as its
    // position number.
    if (!isFreePosition() || !m_tileSpr || !intOf(position, number) || number != m_buildKey) return;
    // Opacity drops to zero before the tile is made visible, so it doesn't flash. It is fully
    // shown after 2.6 seconds, but takesPartInMove counts it as open at once.
    m_tileSpr->setOpacity(0);
    m_tileSpr->setVisible(true);
    m_tileSpr->runAction(Sequence::create({DelayTime::create(1.6f), FadeIn::create(1.0f)}));
}

// --- output ---

void HVRBuilding::onCheckOutPut() {
    if (!HVRGlobalData::shared()->initFinished) return;
    HVRFunBuildInfo* record = getInfo();
    if (!record || !isResourceType(m_buildKey / 1000) || record->paraTexts.size() <= 1) return;
    auto para = record->paraTexts.find(1);
    const double para1 = para == record->paraTexts.end() ? 0 : HVRRecordHelpers::parseSciNumber(para->second);
    int effect = 53;
    switch (m_buildKey / 1000) {
        case 413000: effect = 50; break;
        case 412000: effect = 51; break;
        case 414000: effect = 52; break;
        default: break;
    }
    // The effect is a percentage on top of 100: a parameter of 2000 with an effect of 25 gives
    // 2500. An effect below -100 would turn the output negative, so the factor stops at zero.
    double factor = 100 + HVRCommonUtils::getEffectValueByNum(effect, true);
    if (factor < 0) factor = 0;
    m_outPut = HVRRecordHelpers::truncToInt(para1 * factor / 100);
}

void HVRBuilding::showHarvestAni(Ref* seconds) {
    auto* text = dynamic_cast<String*>(seconds);
    // The seconds are stored before the checks because showFlyOut reads them later. Anything but a
    // String counts as 0 and ends the call.
    m_harvestSeconds = text ? HVRRecordHelpers::parseInt(text->getCString()) : 0;
    if (m_harvestSeconds <= 0 || isFreePosition() || !isResourceType(m_buildKey / 1000) || !m_particleNode) return;
    int kind = 3;
    switch (m_buildKey / 1000) {
        case 412000: kind = 1; break;
        case 413000: kind = 0; break;
        case 414000: kind = 2; break;
        default: break;
    }
    if (HVRHarvestSkillAni* animation = HVRHarvestSkillAni::create(kind)) {
        animation->setScale(0.5f);
        m_particleNode->addChild(animation);
    }
    scheduleOnce([this](float dt) { showFlyOut(dt); }, 2.4f, "HVRBuilding::showFlyOut");
}

void HVRBuilding::showFlyOut(float) {
    // The rate is cut to a whole number before it is multiplied: 3.9 a second over 600 seconds
    // shows +1800. A result of zero or less shows nothing.
    const double perSecond = HVRBuildingController::getInstance()->getOutPutPerSecond(m_buildKey);
    const int n = HVRRecordHelpers::truncToInt(static_cast<double>(static_cast<int>(perSecond)) * m_harvestSeconds);
    if (n > 0) HVRCommonUtils::flyUiResText("+" + std::to_string(n), m_upperNode.get(), Vec2(70, 60), Color3B::GREEN, 2, 28);
}

void HVRBuilding::onStartFlyOutPut() {
    const int type = m_buildKey / 1000;
    // Type 412000 reports every 720 seconds, 414000 every 180 and the others every 30.
    const float interval = type == 412000 ? 720.0f : type == 414000 ? 180.0f : 30.0f;
    schedule([this](float dt) { onFlyOutPut(dt); }, interval, "HVRBuilding::onFlyOutPut");
}

void HVRBuilding::onFlyOutPut(float) {
    const int waiting = HVRBuildingController::getInstance()->getOutPut(m_buildKey);
    HVRCommonUtils::flyUiResText("+" + std::to_string(waiting), m_upperNode.get(), Vec2(70, 60), Color3B::GREEN, 2, 30);
}

// --- the trap workshop's skill ---

void HVRBuilding::playFortSkillEffect(Ref*) { playFortSkillEffect(0.0f); }

void HVRBuilding::playFortSkillEffect(float) {
    if (isFreePosition() || m_buildKey / 1000 != kTrapWorkshopType || !m_particleNode) return;
    HVRGlobalData* data = HVRGlobalData::shared();
    if (data->fortSkillEffectKey.empty()) return;
    // The key has the form "id|count", so "123|5" stands for five of tool 123. Any other number of
    // parts ends the call with the key left in place.
    const std::vector<std::string> parts = HVRRecordHelpers::split(data->fortSkillEffectKey, "|");
    if (parts.size() != 2) return;
    if (HVRBuildingScene* city = cityScene()) {
        city->setUnMoveScence(false);
        city->onMoveToBuildAndOpen(m_buildKey, 1, 0.25f, true);
    }
    for (int n = 1; n <= 2; ++n) HVRParticleController::addParticleTo(m_particleNode.get(), numbered("Light_", n), Vec2(-10, 460));
    for (int n = 1; n <= 3; ++n)
        HVRParticleController::addParticleTo(m_particleNode.get(), numbered("CollectionOut_", n), Vec2(0, -30));
    HVRParticleController::addParticleTo(m_particleNode.get(), "Harvest_10", Vec2(-5, -55));

    const int itemId = HVRRecordHelpers::parseInt(parts[0]);
    const int count = HVRRecordHelpers::parseInt(parts[1]);
    HVRToolController* tools = HVRToolController::getInstance();
    if (tools->hasToolInfo(itemId)) {
        HVRToolInfo* tool = tools->getToolInfoById(itemId);
        // The sum is taken in 64 bits and then clamped, since adding two large ints directly could
        // overflow.
        tool->setCNT(HVRRecordHelpers::clampInt(static_cast<int64_t>(tool->getCNT()) + count));
    }
    Sprite* icon = HVRLoadSprite::createSprite(HVRDictReader::getString(HVRRecordHelpers::dbItem(parts[0]), "ico") + ".png");
    icon->setPosition(Vec2(0, 350));
    icon->setOpacity(0);
    m_particleNode->addChild(icon);
    // The steps last one second together: a short wait, fading in, dropping 250 and fading out.
    // The icon then removes itself, so no member has to keep it.
    icon->runAction(Sequence::create({DelayTime::create(0.15f), FadeIn::create(0.2f), MoveTo::create(0.4f, Vec2(0, 100)),
                                      FadeOut::create(0.25f), RemoveSelf::create()}));
    // Clearing the key makes the count go in once, as a later call returns at the empty check. The
    // parsed parts are copies and stay usable.
    data->fortSkillEffectKey.clear();
    HVRCommonUtils::flyUiResText("+" + std::to_string(count), m_upperNode.get(), Vec2(130, 120), Color3B::GREEN, 2, 28);
}

// --- the special-effect fade ---

void HVRBuilding::onPlaySpeEffect(bool show) {
    if (!m_speSprite) m_speSprite = Sprite::create();
    std::vector<Node*> nodes{m_speSprite.get()};
    for (HVRSafeObject<Node>& node : m_speNodes)
        if (node) nodes.push_back(node.get());
    for (Node* node : nodes) {
        node->stopAllActions();
        if (show) {
            // Made transparent before being made visible, so that the first frame doesn't show the
            // node at full strength.
            node->setOpacity(0);
            node->setVisible(true);
            node->runAction(FadeIn::create(2.0f));
        } else {
            node->runAction(FadeOut::create(2.0f));
        }
    }
    // A finished fade-out leaves the nodes transparent but still visible, so visibility is settled
    // by a callback when the fade ends.
    if (!show) scheduleOnce([this](float dt) { onShowSpeEffect(dt); }, 2.0f, "HVRBuilding::onShowSpeEffect");
}

void HVRBuilding::onShowSpeEffect(float) {
    // Takes the state at the moment it fires instead of assuming hidden. If the effect was
    // switched on again during the two seconds, m_stateShown decides and the nodes can stay
    // visible.
    if (m_speSprite) m_speSprite->setVisible(m_stateShown);
    for (HVRSafeObject<Node>& node : m_speNodes)
        if (node) node->setVisible(m_stateShown);
}
