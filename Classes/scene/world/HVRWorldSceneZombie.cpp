/*
 * Finds a march's node by its marchTag, makes it if it is absent, and then sets it walking or
 * fighting: displayState 0 is the battle. A horde's battle ends in finishBattleAni after a capped
 * delay, a knight's in onFinishSpinBattle when its attack animation calls back. An entry in
 * marchZombies is reused only while its holder node is still on a layer. Zombies standing on a
 * city belong to no march; cityZombies keeps them by tag so that a redraw can clear them.
 */
#include <algorithm>
#include <cstdlib>
#include <string>

#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRLoadSprite.h"
#include "controller/HVRGuideController.h"
#include "controller/HVRSoundController.h"
#include "model/HVRMarchInfo.h"
#include "scene/world/HVRHeiqishiNode.h"
#include "scene/world/HVRMarchFigures.h"
#include "scene/world/HVRMarchZombie.h"
#include "scene/world/HVRWorldController.h"
#include "scene/world/HVRWorldScene.h"

// The world scene's zombie hordes, the zombies on besieged cities and the black knights.

using namespace engine;
namespace F = HVRMarchFigures;

namespace {

constexpr float kLongestZombieBattle = 5;
constexpr float kCityZombieFrame = 0.07f;
constexpr int kCityZombieFrames = 9;

void playBattleSound(const HVRMarchInfo& march) {
    HVRSoundController::sharedSound()->playEffects(march.targetType == 1 ? "world_attack" : "world_attack_old");
}

}  // namespace

std::string HVRWorldScene::getRandomZombie() {
    static const char* kKinds[] = {"yuren", "diyuquan", "keduo", "xunmenglong", "lvlong"};
    return kKinds[F::randomBelow(5)];
}

Sprite* HVRWorldScene::createZombieSprite(HVRMarchInfo& march) {
    if (march.marchType != 8 && march.marchType != 9) return nullptr;
    Node* layer = getObjectChild(kZombieLayerZ);
    Node* lower = getLowerChild(kLowerTroop4);
    if (!layer) return nullptr;
    const int tag = march.marchTag;
    // A battle with target type 10 is drawn on the lower node, if there is one. The holder is
    // therefore searched for on both layers, and moved when the march reaches its battle.
    const bool belowBattle = march.displayState == 0 && march.targetType == 10 && lower;
    auto* holder = dynamic_cast<Sprite*>(marchNodeIn(layer, tag));
    if (!holder && lower) holder = dynamic_cast<Sprite*>(marchNodeIn(lower, tag));
    auto known = marchZombies.find(tag);
    HVRMarchZombie* zombies = nullptr;
    if (holder && known != marchZombies.end()) {
        zombies = known->second.get();
        if (belowBattle && holder->getParent() != lower) {
            // The reference keeps the holder alive while it has no parent, and passing false
            // leaves its actions in place through the move.
            HVRSafeObject<Sprite> keep = holder;
            holder->removeFromParentAndCleanup(false);
            addMarchNode(lower, holder, tag);
        }
    } else {
        // The holder is gone but its entry is left, so the old figures are dropped before a new
        // set takes the tag.
        if (known != marchZombies.end()) {
            known->second->armyDelete();
            marchZombies.erase(known);
        }
        holder = HVRLoadSprite::createSprite("yuren_N_attack_0.png");
        if (!holder) return nullptr;
        // The picture serves only to get a sprite. With an empty rectangle it draws nothing itself
        // and acts as the holder handed to HVRMarchZombie.
        holder->setTextureRect(Rect::ZERO);
        holder->setTag(tag);
        zombies = HVRMarchZombie::create(&march, holder);
        if (!zombies) return nullptr;
        marchZombies[tag] = zombies;
        addMarchNode(belowBattle ? lower : layer, holder, tag);
    }
    if (march.displayState != 0) {
        zombies->walk();
        return holder;
    }
    zombies->attck();
    playBattleSound(march);
    // The march may have left the table by the time the delay ends, so the callback keeps the uuid
    // and looks it up again instead of holding a reference.
    const std::string uuid = march.uuid;
    // An attack time of 3 seconds waits 3, one of 8 waits only 5. The holder removes itself after
    // the battle has been finished.
    holder->runAction(Sequence::create({DelayTime::create(std::min(zombies->getAttackTime(), kLongestZombieBattle)),
                                        CallFunc::create([this, uuid] {
                                            auto& marches = HVRWorldController::getInstance()->marchs;
                                            auto it = marches.find(uuid);
                                            if (it != marches.end() && it->second) finishBattleAni(*it->second);
                                        }),
                                        RemoveSelf::create()}));
    return holder;
}

void HVRWorldScene::showZombieOnCity(int tag, const Vec2& centre) {
    Node* layer = getObjectChild(kZombieLayerZ);
    if (!layer) return;
    auto old = cityZombies.find(tag);
    // Without this, a second call for the same tag would set four more zombies on top of the first
    // four.
    if (old != cityZombies.end()) {
        for (auto& zombie : old->second) zombie->removeFromParent();
        cityZombies.erase(old);
    }
    // Half a tile's width and height.
    const float w = 128, h = 64;
    struct Stand {
        Vec2 offset;
        const char* part;
        bool mirrored;
    };
    // With w = 128 and h = 64 the first stands at (38.4, 119.2) from the centre and the last at
    // (-38.4, 48.8). The two "_W_" stands are 76.8 to either side, the left one using the same
    // pictures flipped.
    const Stand stands[] = {{Vec2(0.3f * w, 0.3f * h + 100), "_SW_standby_", false},
                            {Vec2(0.6f * w, 70), "_W_standby_", false},
                            {Vec2(-0.6f * w, 70), "_W_standby_", true},
                            {Vec2(-0.3f * w, 100 - 0.8f * h), "_NW_standby_", true}};
    auto& kept = cityZombies[tag];
    for (const Stand& stand : stands) {
        const std::string kind = getRandomZombie() + stand.part;
        Sprite* zombie = HVRLoadSprite::createSprite(kind + "0.png");
        // A kind without a first picture leaves its stand empty; the others still appear.
        if (!zombie) continue;
        zombie->setFlippedX(stand.mirrored);
        zombie->setPosition(centre + stand.offset);
        std::vector<SpriteFrame*> frames;
        // Nine frames, numbered 0 to 8, at 0.07 seconds each make a loop of 0.63 seconds.
        for (int i = 0; i < kCityZombieFrames; ++i) frames.push_back(HVRLoadSprite::loadResource(kind + std::to_string(i) + ".png"));
        zombie->runAction(RepeatForever::create(Animate::create(Animation::createWithSpriteFrames(frames, kCityZombieFrame))));
        kept.push_back(zombie);
        layer->addChild(zombie);
    }
}

Node* HVRWorldScene::createHeiqishiSoldier(HVRMarchInfo& march) {
    Node* layer = getObjectChild(kSkeletonLayerZ);
    if (!layer) return nullptr;
    std::string kind = F::pictureOrBlank(HVRCommonUtils::getPropById(march.ownerUid, "monster"));
    if (kind.empty()) kind = "heiqishi_1";
    HVRWorldController* world = HVRWorldController::getInstance();
    const int armyDirection = world->getArmyDirectionByInfo(march);
    const int direction = HVRHeiqishiNode::getExchangeDir(armyDirection);
    const int tag = march.marchTag;
    auto* knight = dynamic_cast<HVRHeiqishiNode*>(marchNodeIn(layer, tag));
    const float scale = kind == "heiqishi_3" ? 1.1f : 0.8f;
    if (!knight) {
        // Without a skeleton for this kind no node is made at all, so no plate or name is left
        // without a knight.
        if (!HVRHeiqishiNode::isSkeExit(kind)) return nullptr;
        knight = HVRHeiqishiNode::create(&march);
        if (!knight) return nullptr;
        knight->setScale(scale);
        // The knight and its four companions share the march's tag on different layers. They are
        // made only together with the knight, so a redraw adds no second set.
        addMarchNode(layer, knight, tag);
        // The level plate, the shadow, the level and the name, kept beside the march by the drawing.
        if (Node* plates = getObjectChild(12)) {
            Sprite* plate = HVRLoadSprite::createSprite("world_lv_bg.png");
            addMarchNode(plates, plate, tag);
        }
        if (Node* shadows = getObjectChild(10)) {
            Sprite* shadow = HVRLoadSprite::createSprite("shadow.png");
            addMarchNode(shadows, shadow, tag);
        }
        if (Node* labels = getObjectChild(13)) {
            HVRLabel* level = HVRLabel::create(std::to_string(march.monsterLevel), 20);
            level->setScale(0.8f);
            level->setColor(Color3B(255, 235, 180));
            addMarchNode(labels, level, tag);
        }
        if (Node* names = getObjectChild(15)) {
            HVRLabel* name = HVRLabel::create(HVRCommonUtils::getNameById(march.ownerUid), 17);
            name->setColor(Color3B(225, 174, 101));
            name->setAnchorPoint(Vec2(0, 0.5f));
            addMarchNode(names, name, tag);
        }
    }
    if (march.displayState != 0) {
        knight->setSpineState(kind, HVRHeiqishiNode::kStateMarch, direction, true, nullptr, 0);
        // Directions 3 to 5 are drawn by a negative x scale. For "heiqishi_3" in direction 4 that
        // is (-1.1, 1.1); the scale is set on each walking draw, so turning back undoes the flip.
        const bool mirrored = armyDirection >= 3 && armyDirection <= 5;
        knight->setScale(mirrored ? -scale : scale, scale);
        return knight;
    }
    playBattleSound(march);
    // Later draws in the same battle find the attack state and skip this block, so the fire and
    // the finishing callback are added once.
    if (knight->getState() != HVRHeiqishiNode::kStateAttack) {
        addBatchItem(kBatchWarFire, static_cast<unsigned>(march.startPointIndex));
        knight->onStartCityAttack();
        // onFinishSpinBattle gets uuid, tag and start index as strings, in this order. The holder
        // captured by the callback keeps the array alive until the animation ends.
        Array* args = Array::create();
        args->addObject(String::create(march.uuid));
        args->addObject(String::create(std::to_string(tag)));
        args->addObject(String::create(std::to_string(march.startPointIndex)));
        HVRSafeObject<Array> held = args;
        knight->setSpineState(kind, HVRHeiqishiNode::kStateAttack, knight->getDirection(), true,
                              CallFunc::create([this, held] { onFinishSpinBattle(held.get()); }), 1);
    }
    return knight;
}

// Only in the tutorial, and only while no troop is shown, the first horde found marching to the
// player gets its panel opened.
void HVRWorldScene::autoFollowZombieMarch() {
    if (!getShownTroop().empty() || marchZombies.empty() || !HVRGuideController::getInstance()->isInTutorial()) return;
    for (auto& entry : marchZombies)
        if (entry.second->isMarchToPlayer()) {
            showTroopInfo(entry.second->getMarchZombieUUID());
            return;
        }
}
