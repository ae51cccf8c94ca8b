// Tile items beyond the still pictures: explosions, dust, trebuchet marches, plates at an offset,
// zombies on cities, boss health, the dungeon whirl, shader flags and battle rings; monster and
// boss deaths, the end of a black knight's siege and the timed city states.
#include <algorithm>
#include <cstdlib>

#include "Ext/GUI/HVRAnimationFrame.h"
#include "Ext/GUI/HVRFlagShader.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRLoadSprite.h"
#include "controller/HVRParticleController.h"
#include "controller/HVRQueueController.h"
#include "model/HVRDictReader.h"
#include "model/HVRRecordHelpers.h"
#include "scene/world/HVRDynamicTiledMap.h"
#include "scene/world/HVRHeiqishiNode.h"
#include "scene/world/HVRWorldController.h"
#include "scene/world/HVRWorldScene.h"

using namespace engine;

namespace {

constexpr unsigned kItemsKingdomWidth = 1201;

// Tile indices start at 1 and run row by row, 1201 to a row, hence the subtraction before
// dividing. Index 1202 gives column 1201 % 1201 = 0 and row 1201 / 1201 = 1. Index 0 must not come
// in here, since the unsigned subtraction would wrap to the largest value.
Vec2 itemPointOf(unsigned index) {
    const Vec2 tile(static_cast<float>((index - 1) % kItemsKingdomWidth), static_cast<float>((index - 1) / kItemsKingdomWidth));
    return HVRDynamicTiledMap::getViewPointByTilePoint(tile);
}

// The frames prefix + n + suffix for n in first..last (names built by concatenation only).
Animation* frameRun(const std::string& prefix, int first, int last, const std::string& suffix, float delay) {
    // Both ends of the range are included, and delay is the time of one picture, so 1..10 at 0.06
    // makes a run of 0.6 seconds.
    std::vector<SpriteFrame*> frames;
    for (int i = first; i <= last; ++i) frames.push_back(HVRLoadSprite::loadResource(prefix + std::to_string(i) + suffix));
    return Animation::createWithSpriteFrames(frames, delay);
}

// The ";" fields (empty ones kept) of each non-empty "|" entry of a "monster" property.
std::vector<std::vector<std::string>> monsterEntries(const std::string& property) {
    std::vector<std::vector<std::string>> entries;
    for (const std::string& entry : HVRRecordHelpers::split(property, "|")) {
        // Starts with one empty field so that back() is valid from the first character. A
        // semicolon opens a new field even when nothing stood before it: "a;;c" gives "a", "" and
        // "c". The callers read fields by position, so dropping the empty one would shift those
        // after it.
        std::vector<std::string> fields(1);
        for (char c : entry) {
            if (c == ';') fields.emplace_back();
            else fields.back() += c;
        }
        entries.push_back(std::move(fields));
    }
    return entries;
}

// The frame names of an animation: prefix + n + suffix for n in 0..count-1.
std::vector<std::string> frameNames(const std::string& prefix, const std::string& suffix, int count) {
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i) names.push_back(prefix + std::to_string(i) + suffix);
    return names;
}

// Battle-ring particle sets of items 57 to 60.
const std::vector<const char*>& ringParticles(int type) {
    // Indexed by the distance from kBatchRingBattle, with no range check. The four ring types must
    // therefore stay consecutive and in this order, and a caller may pass no other type.
    static const std::vector<const char*> sets[] = {
        {"Halvaren_1_3", "Halvaren_5_3", "Halvaren_2_3", "Halvaren_3_3", "Halvaren_4_3"},
        {"Halvaren_1_4", "Halvaren_3_4", "Halvaren_2_4"},
        {"Halvaren_1_2", "Halvaren_5_2", "Halvaren_4_2", "Halvaren_2_2", "Halvaren_3_2"},
        {"Halvaren_1_3", "Halvaren_5_3"},
    };
    return sets[type - HVRWorldScene::kBatchRingBattle];
}

bool itemBatchHolds(Node* batch, int tag) { return batch && batch->getChildByTag(tag); }

// The frames of the names; with none of them cached, the first name's picture (or the blank).
void showFrames(HVRAnimationFrame* animation, const std::vector<std::string>& names) {
    // Must run before play(), because the frame count it leaves also sets how long a death
    // animation is timed to last.
    animation->setAnimFrames(names);
    if (animation->getAnimFrameCount() == 0 && !names.empty()) animation->setAnimFrame(HVRLoadSprite::loadResource(names[0]));
}

constexpr int kDeathFrames = 8;      ///< frames of a death animation
constexpr int kDeathFps = 8;
constexpr int kBossFrames = 8;       ///< frames of a boss's standby
constexpr int kBossFps = 4;

}  // namespace

// Draws one item of a tile. The pictures carry a tag made from type and index, by which
// delEffectBatchItem finds them again. The data argument is read just for the offset plates and
// the snow ring. A type without a case here draws nothing.
void HVRWorldScene::addEffectBatchItem(int type, unsigned index, Ref* data) {
    const int tag = static_cast<int>(getBatchTag(type, index));
    const Vec2 p = itemPointOf(index);
    Node* batch = m_lower[kLowerTileBatch];
    auto& table = HVRWorldController::getInstance()->cityTable;
    // May be the end of the table when the tile has no record. The health bar and the flag check
    // for that before reading it.
    auto record = table.find(index);
    switch (type) {
        case kBatchExplosion1: case kBatchExplosion2: case kBatchExplosion3: case kBatchExplosionLong: {
            // One-shot: the picture removes itself once its frames have run; one at a time.
            if (itemBatchHolds(m_lower[kLowerTroop4], tag)) break;
            Sprite* blast = addSprite(m_lower[kLowerTroop4], "baozha01_1.png", p, index, tag);
            if (!blast) break;
            // Ten pictures: the long explosion lasts 1 second, the other three 0.6 seconds.
            const float delay = type == kBatchExplosionLong ? 0.1f : 0.06f;
            blast->runAction(Sequence::create({Animate::create(frameRun("baozha01_", 1, 10, ".png", delay)), RemoveSelf::create()}));
            break;
        }
        case kBatchFloorDust: {
            Sprite* dust = addSprite(batch, "floor_dust/floor_00001.png", p, index, tag);
            // Nine pictures at 0.08 make 0.72 seconds, after which the dust takes itself out of
            // the batch.
            if (dust) dust->runAction(Sequence::create({Animate::create(frameRun("floor_dust/floor_0000", 1, 9, ".png", 0.08f)), RemoveSelf::create()}));
            break;
        }
        case kBatchTrebuchetMarch: {
            // Five sprites end up under one tag: a still one in the centre and four running ones
            // around it. Removal therefore has to repeat until no child with the tag is left.
            addSprite(batch, "dj1_1.png", p, index, tag);
            const Vec2 offsets[] = {{-60, 30}, {60, 30}, {-60, -30}, {60, -30}};
            for (const Vec2& offset : offsets)
                if (Sprite* march = addSprite(batch, "dj1_1.png", p + offset, index, tag))
                    march->runAction(RepeatForever::create(Animate::create(frameRun("dj1_", 1, 8, ".png", 0.1f))));
            break;
        }
        case kBatchTrebuchetAttack:
            if (Sprite* attack = addSprite(batch, "gj_1_0.png", p, index, tag))
                attack->runAction(RepeatForever::create(Animate::create(frameRun("gj_1_", 0, 7, ".png", 0.1f))));
            break;
        case kBatchNamePlate38: case kBatchNamePlate39: case kBatchNamePlate40: {
            auto* offset = dynamic_cast<Dictionary*>(data);
            // The cast gives null both for missing data and for data of another class, and the
            // plate then stands on the tile's own point.
            const Vec2 by = offset ? Vec2(HVRDictReader::getFloat(offset, "x"), HVRDictReader::getFloat(offset, "y")) : Vec2::ZERO;
            addSprite(batch, "name_bg.png", p + by, index, tag);
            break;
        }
        case kBatchCityZombies:
            showZombieOnCity(tag, p);
            break;
        case kBatchBossHpBg:
            addSprite(batch, "ActBossHpBg.png", p + Vec2(0, 90), index, tag);
            break;
        case kBatchBossHp:
            if (Sprite* bar = addSprite(batch, "ActBossHpPro.png", p + Vec2(0, 90), index, tag)) {
                float share = 0;
                // The maximum is tested first, so there is no division by zero. A tile without a
                // record, or with a maximum of 0, gets an empty bar.
                if (record != table.end() && record->second.monsterMaxHp > 0)
                    share = static_cast<float>(record->second.monsterHp) / static_cast<float>(record->second.monsterMaxHp);
                // Anchored at its left edge, the bar shrinks towards the left when scaled. With
                // 250 of 1000 points left the scale is 0.25, and the clamp keeps odd values inside
                // 0 to 1.
                bar->setAnchorPoint(Vec2(0, 0.5f));
                bar->setScaleX(std::clamp(share, 0.0f, 1.0f));
            }
            break;
        case kBatchDungeonWhirl:
            if (Sprite* whirl = addSprite(batch, "duplicate_whirl.png", p, index, tag))
                whirl->runAction(RepeatForever::create(RotateBy::create(2, 360)));
            break;
        case kBatchShaderFlag: {
            if (itemBatchHolds(m_lower[kLowerFlagShader], tag)) break;
            std::string code;
            if (record != table.end()) {
                // The flag is found in two steps, from the tile's owner name to that player's
                // entry and from there to the country flag. If either step fails, or the text is
                // no picture name, the code stays empty and no flag is drawn.
                auto owner = HVRWorldController::getInstance()->playerTileTable.find(record->second.ownerName);
                if (owner != HVRWorldController::getInstance()->playerTileTable.end() &&
                    HVRCommonUtils::isPictureName(owner->second.countryFlag))
                    code = owner->second.countryFlag;
            }
            Sprite* plain = code.empty() ? nullptr : HVRLoadSprite::loadNationalFlagNew(code);
            // The loaded flag sprite serves just as the source of the frame; the shader node is
            // what joins the layer.
            HVRFlagShader* flag = plain ? HVRFlagShader::create(plain->getSpriteFrame()) : nullptr;
            if (!flag) break;
            flag->setPosition(p);
            m_lower[kLowerFlagShader]->addChild(flag, 0, tag);
            remember(index, flag);
            break;
        }
        case kBatchRingBattle: case kBatchRingBattle58: case kBatchRingBattle59: case kBatchRingSnow: {
            for (const char* name : ringParticles(type))
                if (SelfParticle* particle = HVRParticleController::createParticle(name, p)) {
                    // Registered twice: remember ties the particle to the tile, and the pool files
                    // it under the tag by which delEffectBatchItem looks it up.
                    remember(index, particle);
                    addLittleKingParticleToBatch(particle, static_cast<unsigned>(tag));
                }
            // The other three rings consist of particles alone. The snow ring goes on to add a
            // figure, or a blank picture when no usable hero name came with the data.
            if (type != kBatchRingSnow) break;
            auto* params = dynamic_cast<Dictionary*>(data);
            const std::string hero = params ? HVRDictReader::getString(params, "heroId") : std::string();
            if (!HVRCommonUtils::isPictureName(hero)) {
                addSprite(batch, "leader_blank.png", p, index, tag);
                break;
            }
            if (Sprite* figure = addSprite(batch, "leader_" + hero + "_snow_0.png", p, index, tag))
                figure->runAction(RepeatForever::create(Animate::create(frameRun("leader_" + hero + "_snow_", 0, 7, ".png", 0.1f))));
            break;
        }
        default:
            break;
    }
}

// Takes down what addEffectBatchItem put under this type and index. Things held outside the tile
// batch, the ring particles and the zombies, are removed through their own tables first.
void HVRWorldScene::delEffectBatchItem(int type, unsigned index) {
    const unsigned tag = getBatchTag(type, index);
    // A range test, so it relies on the ring types being consecutive, as ringParticles does.
    if (type >= kBatchRingBattle && type <= kBatchRingSnow) {
        // The ring's particles live in the little-king pool; its figure in the general batch.
        auto it = littleKingParticles.find(tag);
        if (it != littleKingParticles.end()) {
            for (auto& particle : it->second) particle->removeFromParent();
            littleKingParticles.erase(it);
        }
    } else if (type == kBatchCityZombies) {
        auto it = cityZombies.find(static_cast<int>(tag));
        if (it != cityZombies.end()) {
            for (auto& zombie : it->second) zombie->removeFromParent();
            cityZombies.erase(it);
        }
    }
    // removeChildByTag takes one child at a time, while a trebuchet march has five under one tag,
    // so the loop runs until none is found.
    Node* batch = m_lower[kLowerTileBatch];
    while (batch->getChildByTag(static_cast<int>(tag))) batch->removeChildByTag(static_cast<int>(tag));
}

// --- monster and boss deaths ---

void HVRWorldScene::monsterRealDead(unsigned index) {
    // Swaps the standing monster for a death animation and has afterMonsterDead clear the tile
    // when that has run. A tile without a record is left alone. If a second node with the
    // monster's tag still stands after the first was removed, the death is not started.
    auto& table = HVRWorldController::getInstance()->cityTable;
    auto it = table.find(index);
    if (it == table.end()) return;
    const int tag = static_cast<int>(getBatchTag(kBatchMonster, index));
    m_lower[kLowerZombie]->removeChildByTag(tag);
    if (itemBatchHolds(m_lower[kLowerTileBatch], tag) || itemBatchHolds(m_lower[kLowerZombie], tag)) return;
    const bool boss = it->second.cityType == 15;
    // A boss stands in another layer, so its picture there has to be gone as well. This call both
    // removes it and reports whether the place is free.
    if (boss && !monsterActBossRealDead(index)) return;
    const Vec2 p = itemPointOf(index);
    bool animated = false;
    for (const auto& fields : monsterEntries(HVRCommonUtils::getPropById(it->second.monsterId, "monster"))) {
        // Field 0 names the monster's pictures and field 5 is the middle part of the die frames'
        // names, so at least six fields are needed. A boss entry must have six as well, though its
        // standby frames are named from field 0 alone.
        if (fields.size() < 6 || fields[0] == "redman" || !HVRCommonUtils::isPictureName(fields[0])) continue;
        if (!boss && !HVRCommonUtils::isPictureName(fields[5])) continue;
        HVRAnimationFrame* death = HVRAnimationFrame::create();
        if (!death) continue;
        showFrames(death, boss ? frameNames(fields[0] + "_SW_standby_", ".png", kDeathFrames)
                               : frameNames(fields[0] + "_" + fields[5] + "_die_", ".png", kDeathFrames));
        death->setAnchorPoint(Vec2(0.5f, 0.3f));
        death->setPosition(p);
        death->setFPS(kDeathFps);
        death->setLoopCount(1);
        Node* holder = boss ? m_lower[kLowerHound] : m_lower[kLowerZombie];
        holder->addChild(death, static_cast<int>(index), tag);
        if (death->getParent() != holder) continue;  // another page than the batch's
        remember(index, death);
        death->play();
        // With all eight frames the run takes 8 / 8 = 1 second, then come 2 seconds of rest and 2
        // of fading, 5 in total. The clear-up below waits 8 / 8 + 4 = 5 seconds as well, so the
        // tile is cleared as the fade ends. Change one of these times and the other must follow.
        const float run = static_cast<float>(death->getAnimFrameCount()) / kDeathFps;
        death->runAction(Sequence::create({DelayTime::create(run + 2), FadeOut::create(2)}));
        animated = true;
    }
    // Nothing could be shown, for instance because the entries had no usable names, so there is
    // nothing to wait for and the tile is cleared at once.
    if (!animated) {
        afterMonsterDead(index);
        return;
    }
    // The clear-up runs on the scene: the animation goes with the tile it clears.
    runAction(Sequence::create({DelayTime::create(static_cast<float>(kDeathFrames) / kDeathFps + 4),
                                CallFunc::create([this, index] { afterMonsterDead(index); })}));
}

// Not a mere query: it removes the boss's picture, then returns true if neither the tile batch nor
// the boss layer still holds a node with the tag.
bool HVRWorldScene::monsterActBossRealDead(unsigned index) {
    const int tag = static_cast<int>(getBatchTag(kBatchMonster, index));
    m_lower[kLowerHound]->removeChildByTag(tag);
    return !itemBatchHolds(m_lower[kLowerTileBatch], tag) && !itemBatchHolds(m_lower[kLowerHound], tag);
}

void HVRWorldScene::addActBossBatchItem(int type, unsigned index) {
    auto& table = HVRWorldController::getInstance()->cityTable;
    auto it = table.find(index);
    if (it == table.end()) return;
    const int tag = static_cast<int>(getBatchTag(type, index));
    for (const auto& fields : monsterEntries(HVRCommonUtils::getPropById(it->second.monsterId, "monster"))) {
        // Asks for eight fields where monsterRealDead asks for six, so a shorter entry draws
        // nothing here.
        if (fields.size() < 8 || fields[0] == "redman" || !HVRCommonUtils::isPictureName(fields[0])) continue;
        HVRAnimationFrame* boss = HVRAnimationFrame::create();
        if (!boss) continue;
        showFrames(boss, frameNames(fields[0] + "_SW_standby_", ".png", kBossFrames));
        boss->setFPS(kBossFps);
        boss->setPosition(itemPointOf(index) + Vec2(40, 150));
        m_lower[kLowerHound]->addChild(boss, static_cast<int>(index), tag);
        if (boss->getParent() != m_lower[kLowerHound]) continue;
        remember(index, boss);
        // These two types play the standby once and then hand over: kBatchMonster to the death
        // after 3 seconds, kBatchMonster13 to a refresh after 9. Eight frames at 4 per second take
        // 2 seconds, so the run is over before either. Other types loop without end.
        if (type == kBatchMonster || type == kBatchMonster13) {
            boss->setLoopCount(1);
            boss->play();
            const float wait = type == kBatchMonster ? 3.f : 9.f;
            runAction(Sequence::create({DelayTime::create(wait), CallFunc::create([this, index, type] {
                                            if (type == kBatchMonster) monsterRealDead(index);
                                            else refreshMonster(index);
                                        })}));
        } else {
            boss->setLoopCount(-1);
            boss->play();
        }
    }
}

// --- the end of a black knight's siege ---

void HVRWorldScene::onFinishSpinBattle(Ref* args) {
    // The arguments are recorded before they are checked, so a malformed list is recorded too. A
    // usable list holds at least three texts: the march's uuid, its node tag and a tile index.
    finishedSpinBattles.push_back(args);
    auto* list = dynamic_cast<Array*>(args);
    if (!list || list->count() < 3) return;
    auto* tagText = dynamic_cast<String*>(list->objectAtIndex(1));
    const int tag = tagText ? std::atoi(tagText->getCString()) : 0;
    // The knight is told to stop while its node can still be found by tag; the purge that follows
    // removes the march's nodes.
    if (Node* layer = getObjectChild(kSkeletonLayerZ))
        if (auto* knight = dynamic_cast<HVRHeiqishiNode*>(layer->getChildByTag(tag))) knight->onStopCityAttack();
    onPurgeSpinNode(args);
}

// Clears what a siege leaves behind. The march may already be gone from the table: nodes filed
// under the tag in the arguments are still removed, and the steps that need the march itself are
// skipped.
void HVRWorldScene::onPurgeSpinNode(Ref* args) {
    auto* list = dynamic_cast<Array*>(args);
    if (!list || list->count() < 3) return;
    auto text = [list](unsigned i) {
        auto* value = dynamic_cast<String*>(list->objectAtIndex(i));
        return value ? std::string(value->getCString()) : std::string();
    };
    const std::string uuid = text(0);
    const int tag = std::atoi(text(1).c_str());
    const int tile = std::atoi(text(2).c_str());
    auto& marches = HVRWorldController::getInstance()->marchs;
    auto found = marches.find(uuid);
    HVRMarchInfo* march = found == marches.end() ? nullptr : found->second.get();
    if (march) march->displayState = -1;
    // Text that is no number reads as 0, and the range test keeps that and negative values from
    // being turned into a tile index.
    if (tile >= 1 && static_cast<unsigned>(tile) <= kMaxIndex) delBatchItem(kBatchWarFire, static_cast<unsigned>(tile));
    if (march && march->ownerType == 0 && march->state == 2)
        HVRQueueController::getInstance()->addMarchQueueInfo(uuid);
    for (int layer : {kMarchSkeletonLayer, kMarchLevelLayer1, kMarchLevelLayer2, kMarchLabelNode, kMarchLabelBatch})
        if (Node* holder = getObjectChild(layer)) removeTagged(holder, tag);
    if (march) {
        const int marchTag = march->marchTag;
        if (Node* line = findMarchLine(marchTag)) line->removeFromParent();
        for (int layer : {kMarchTouchLayer, kMarchMarkerLayer})
            if (Node* holder = getObjectChild(layer)) removeTagged(holder, marchTag);
        // A time long past makes updateMarchTarget treat the march as arrived at its next update.
        march->endTime = 1.0;
    }
}

// --- timed city states ---

void HVRWorldScene::checkTimedStates(double now) {
    // An end time counts as set when it is above 1. When it has passed, the picture is removed and
    // the time is put to 0, so each expiry acts once: with an end of 5000, now = 5001 removes the
    // picture, and the next call finds 0 and does nothing. The entries themselves stay in the
    // table, so nothing is erased during the loop.
    auto& states = HVRWorldController::getInstance()->timedCityStates;
    for (auto& [index, times] : states) {
        if (times.protectEnd > 1 && times.protectEnd < now) {
            delBatchItem(kBatchShield, index);
            delBatchItem(kBatchShaderFlag, index);
            times.protectEnd = 0;
            // The resource shield takes over when the city shield ends, provided its own time
            // still runs. If both have passed, it is not added and the next block clears its time
            // in the same pass.
            if (times.resourceProtectEnd > now) addBatchItem(kBatchResourceShield, index);
        }
        if (times.resourceProtectEnd > 1 && times.resourceProtectEnd < now) {
            delBatchItem(kBatchResourceShield, index);
            times.resourceProtectEnd = 0;
        }
        if (times.fireEnd > 1 && times.fireEnd < now) {
            delBatchItem(kBatchFire, index);
            times.fireEnd = 0;
        }
    }
}
