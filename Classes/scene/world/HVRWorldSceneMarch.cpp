// The world scene's marches: each frame a march's pictures move along the current leg of its
// timed route, with its footprint line, touch area, occupy flag and battle picture; and the
// player's march orders (speed-up, recall, a composed march).

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "Ext/GUI/HVRCommonUtilsButtonNode.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRGameDataNotifications.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRNotificationCenter.h"
#include "command/KingdomCommands.h"
#include "command/NetResult.h"
#include "command/WorldCommands.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRParticleController.h"
#include "controller/HVRQueueController.h"
#include "controller/HVRSceneController.h"
#include "controller/HVRSoundController.h"
#include "model/HVRDictReader.h"
#include "model/HVRGlobalData.h"
#include "model/HVRMarchInfo.h"
#include "model/HVRRecordHelpers.h"
#include "scene/world/HVRDynamicTiledMap.h"
#include "scene/world/HVRLineBatchedSprite.h"
#include "scene/world/HVRWorldController.h"
#include "scene/world/HVRWorldScene.h"

using namespace engine;
using R = HVRDictReader;
namespace H = HVRRecordHelpers;

namespace {

bool oneOf(int value, std::initializer_list<int> values) {
    return std::find(values.begin(), values.end(), value) != values.end();
}

HVRWorldController* world() { return HVRWorldController::getInstance(); }
Vec2 viewOf(int index) { return world()->getViewPointByIndex(index); }
void sound(const char* name) { HVRSoundController::sharedSound()->playEffects(name); }

// A holder sprite of the frame with nothing drawn of its own.
Sprite* holderSprite(const std::string& frame) {
    // The sprite keeps its frame's texture but has an empty rectangle. It serves as a parent that
    // carries the position and tag for the pictures put under it.
    Sprite* sprite = HVRLoadSprite::createSprite(frame);
    if (sprite) sprite->setTextureRect(Rect::ZERO);
    return sprite;
}

// Whether the segment a-b meets the rectangle (edges included).
bool segmentMeetsRect(const Vec2& a, const Vec2& b, const Rect& rect) {
    // Clips the segment against the four sides in turn, keeping the part from enter to leave as
    // fractions of its length. From (0,0) to (10,0) with a rectangle of x 4..6 and y -1..1, the
    // left side gives enter = 0.4 and the right side leave = 0.6, so they meet. Once enter exceeds
    // leave nothing of the segment is inside.
    double enter = 0, leave = 1;
    const double dx = static_cast<double>(b.x) - a.x, dy = static_cast<double>(b.y) - a.y;
    const double towards[4] = {-dx, dx, -dy, dy};
    const double room[4] = {static_cast<double>(a.x) - rect.getMinX(), static_cast<double>(rect.getMaxX()) - a.x,
                            static_cast<double>(a.y) - rect.getMinY(), static_cast<double>(rect.getMaxY()) - a.y};
    for (int side = 0; side < 4; ++side) {
        // No movement towards this side, so the fraction would divide by zero. The segment then
        // lies wholly on one side of the edge, and negative room means outside. A segment of zero
        // length takes this way four times and becomes a test of a point.
        if (towards[side] == 0) {
            if (room[side] < 0) return false;
            continue;
        }
        const double at = room[side] / towards[side];
        if (towards[side] < 0) enter = std::max(enter, at);
        else leave = std::min(leave, at);
        if (enter > leave) return false;
    }
    return true;
}

// Target types whose view point is raised to the object's centre.
bool raisedTarget(int targetType) { return oneOf(targetType, {1, 6, 12, 14, 18, 21, 22, 23, 24}); }
// Target types where a march stops at the tile's centre, never at its footprint.
bool centreTarget(int targetType) { return oneOf(targetType, {0, 2, 3, 6, 14, 18}); }

// A picture name filled only from values that are picture names ("" otherwise).
std::string pictureText(const std::string& value) { return HVRCommonUtils::isPictureName(value) ? value : std::string(); }

}  // namespace

// --- a march's nodes, kept by its tag ---

void HVRWorldScene::keepMarchNode(int tag, Node* node) {
    // A node is listed once per tag even if it is added again, for instance when an army's holders
    // move between layers. Null nodes are ignored, so callers need not test optional pictures.
    if (!node) return;
    std::vector<HVRSafeObject<Node>>& kept = m_marchNodes[tag];
    for (const HVRSafeObject<Node>& held : kept)
        if (held.get() == node) return;
    kept.emplace_back(node);
}

void HVRWorldScene::addMarchNode(Node* layer, Node* node, int tag) {
    if (!layer || !node) return;
    if (node->getParent() != layer) {
        // Between leaving the old parent and joining the new one no parent holds the node, so it
        // is held here across the move.
        HVRSafeObject<Node> keep(node);
        if (node->getParent()) node->removeFromParent();
        layer->addChild(node, 0, tag);
    } else {
        // Already in the right layer: it gets the tag without being removed and added again, which
        // leaves it where it stands.
        node->setTag(tag);
    }
    keepMarchNode(tag, node);
}

// Finds a march's node through the march's own list instead of searching the layer's children.
// Parent and tag are both checked, so a listed node that has since been removed, moved to another
// layer or given another tag is not returned. A null layer gives null.
Node* HVRWorldScene::marchNodeIn(Node* layer, int tag) const {
    if (!layer) return nullptr;
    auto standsThere = [layer, tag](Node* node) { return node && node->getParent() == layer && node->getTag() == tag; };
    auto kept = m_marchNodes.find(tag);
    if (kept != m_marchNodes.end())
        for (const HVRSafeObject<Node>& node : kept->second)
            if (standsThere(node.get())) return node.get();
    // The holders of its army or horde are the march's too, however they were placed.
    if (HVRMarchArmy* army = getMarchArmy(tag))
        for (Node* holder : {static_cast<Node*>(army->getSoldierHolder()), static_cast<Node*>(army->getLeaderHolder()),
                             static_cast<Node*>(army->getGathererHolder())})
            if (standsThere(holder)) return holder;
    if (HVRMarchZombie* horde = getMarchZombie(tag))
        if (standsThere(horde->getHolder())) return horde->getHolder();
    return nullptr;
}

// The loop ends because a removed node has no parent and marchNodeIn stops returning it. Its entry
// stays in the list until pruneMarchNodes drops it.
void HVRWorldScene::removeMarchNodesIn(Node* layer, int tag) {
    while (Node* node = marchNodeIn(layer, tag)) node->removeFromParent();
}

// Drops the listed nodes that stand nowhere any more, such as those that removed themselves at the
// end of an action. Returns true while at least one still stands. A tag without a list returns
// false without touching its army or horde.
bool HVRWorldScene::pruneMarchNodes(int tag) {
    auto kept = m_marchNodes.find(tag);
    if (kept == m_marchNodes.end()) return false;
    std::vector<HVRSafeObject<Node>>& nodes = kept->second;
    nodes.erase(std::remove_if(nodes.begin(), nodes.end(),
                               [](const HVRSafeObject<Node>& node) { return !node || !node->getParent(); }),
                nodes.end());
    if (!nodes.empty()) return true;
    // The reference nodes points into this entry and must not be used after this line.
    m_marchNodes.erase(kept);
    // Its army or horde drew into the holders just gone.
    auto army = marchArmies.find(tag);
    if (army != marchArmies.end()) {
        if (army->second) army->second->armyDelete();
        marchArmies.erase(army);
    }
    auto horde = marchZombies.find(tag);
    if (horde != marchZombies.end()) {
        if (horde->second) horde->second->armyDelete();
        marchZombies.erase(horde);
    }
    return false;
}

// Tests the straight line between the two tiles, not the march's present place. A march whose ends
// both lie outside the window still counts if its way crosses it.
bool HVRWorldScene::isMarchNearMapWindow(const HVRMarchInfo& march) const {
    return segmentMeetsRect(viewOf(march.startPointIndex), viewOf(march.endPointIndex), mapWindowRect());
}

// --- finding a march's nodes ---

Node* HVRWorldScene::findMarchNode(int layer, int tag) const { return marchNodeIn(getObjectChild(layer), tag); }

// The body may be a plain holder, an army's soldiers, a horde or a skeleton, and in some battles
// it stands in a lower layer. The layers are tried in this order and the first hit is returned.
Node* HVRWorldScene::findMarchBody(int tag) const {
    for (Node* layer : {m_object[kMarchBodyLayer], m_object[kMarchSoldierLayer], m_object[kMarchZombieLayer],
                        m_lower[kLowerTroop4], m_object[kMarchSkeletonLayer]})
        if (Node* node = marchNodeIn(layer, tag)) return node;
    return nullptr;
}

Node* HVRWorldScene::findMarchLeader(int tag) const {
    for (Node* layer : {m_object[kMarchLeaderLayer1], m_lower[kLowerLeader5], m_object[kMarchLeaderLayer2],
                        m_lower[kLowerLeader6]})
        if (Node* node = marchNodeIn(layer, tag)) return node;
    return nullptr;
}

Node* HVRWorldScene::findMarchGatherer(int tag) const {
    for (Node* layer : {m_object[kMarchGatherLayer], m_lower[kLowerTroop7]})
        if (Node* node = marchNodeIn(layer, tag)) return node;
    return nullptr;
}

Node* HVRWorldScene::findMarchLine(int tag) { return marchNodeIn(getMarchLineLayer(), tag); }

Vec2 HVRWorldScene::getMarchPoint(HVRMarchInfo& march) {
    // The soldier layer is not in this list: an army is found through its leader or gatherer
    // holder, which updateMarchTarget puts at the same point as the soldiers. With none of them
    // standing the result is (-1, -1), which callers must test for.
    for (Node* layer : {m_object[kMarchBodyLayer], m_object[kMarchLeaderLayer1], m_object[kMarchLeaderLayer2],
                        m_object[kMarchGatherLayer], m_lower[kLowerTroop4], m_object[kMarchZombieLayer],
                        m_object[kMarchSkeletonLayer]})
        if (Node* node = marchNodeIn(layer, march.marchTag)) return node->getPosition();
    return Vec2(-1, -1);
}

HVRMarchArmy* HVRWorldScene::getMarchArmy(int tag) const {
    auto it = marchArmies.find(tag);
    return it == marchArmies.end() ? nullptr : it->second.get();
}

HVRMarchZombie* HVRWorldScene::getMarchZombie(int tag) const {
    auto it = marchZombies.find(tag);
    return it == marchZombies.end() ? nullptr : it->second.get();
}

// --- removal ---

void HVRWorldScene::removeTagged(Node* layer, int tag) {
    // Works on the layer's children by tag, whether or not they are in the march's list, unlike
    // removeMarchNodesIn. Each turn removes one child, so it comes to an end.
    if (!layer) return;
    while (Node* node = layer->getChildByTag(tag)) node->removeFromParent();
}

// Takes down the moving march with its line, touch area, marker and labels. The occupy flag is
// left standing, since it belongs to the target tile; hideMarch removes that too.
void HVRWorldScene::removeMarchNodesByTag(int tag) {
    // Its pictures first, while its army still names its holders.
    while (Node* node = findMarchBody(tag)) node->removeFromParent();
    while (Node* node = findMarchLeader(tag)) node->removeFromParent();
    while (Node* node = findMarchGatherer(tag)) node->removeFromParent();
    auto army = marchArmies.find(tag);
    if (army != marchArmies.end()) {
        if (army->second) army->second->armyDelete();
        marchArmies.erase(army);
    }
    removeMarchNodesIn(m_object[kMarchEffectLayer], tag);
    removeMarchNodesIn(getMarchLineLayer(), tag);
    for (int layer : {kMarchMarkerLayer, kMarchTouchLayer, kMarchLevelLayer1, kMarchLevelLayer2, kMarchLabelNode,
                      kMarchLabelBatch})
        removeMarchNodesIn(m_object[layer], tag);
    // If nothing of the march is left, this also drops its list and its horde. If the occupy flag
    // still stands, the list survives with that flag in it.
    pruneMarchNodes(tag);
}

void HVRWorldScene::removeMarchNodes(HVRMarchInfo& march) { removeMarchNodesByTag(march.marchTag); }

void HVRWorldScene::hideMarch(int tag) {
    // Nothing is known under this tag, so the walk through the layers is spared.
    if (!m_marchNodes.count(tag) && !marchArmies.count(tag) && !marchZombies.count(tag)) return;
    removeMarchNodesByTag(tag);
    // removeMarchNodesByTag leaves the occupy flag, so it has to be taken down separately here.
    removeMarchNodesIn(m_object[kMarchOccupyLayer], tag);
    auto horde = marchZombies.find(tag);
    if (horde != marchZombies.end()) {
        if (horde->second) horde->second->armyDelete();
        marchZombies.erase(horde);
    }
    // Whatever else it still kept stands nowhere now.
    auto kept = m_marchNodes.find(tag);
    if (kept == m_marchNodes.end()) return;
    for (const HVRSafeObject<Node>& node : kept->second)
        if (node) node->removeFromParent();
    m_marchNodes.erase(kept);
}

void HVRWorldScene::removeMarchByTag(int tag) {
    m_removedMarchTag = tag;
    hideMarch(tag);
}

void HVRWorldScene::finishBattleAni(HVRMarchInfo& march) { finishBattleAni(march.uuid); }

void HVRWorldScene::finishBattleAni(Ref* uuid) {
    if (auto* text = dynamic_cast<String*>(uuid)) finishBattleAni(text->getCString());
}

void HVRWorldScene::finishBattleAni(const std::string& uuid) {
    // Recorded even when the march is no longer in the table, since the lookup comes afterwards.
    finishedBattles.push_back(uuid);
    auto found = world()->marchs.find(uuid);
    if (found == world()->marchs.end() || !found->second) return;
    HVRMarchInfo& march = *found->second;
    // With -1 nothing is pending, so the next update moves the march again instead of stopping in
    // applyDisplayState.
    march.displayState = -1;
    // A defeated march has no way home: an end time of 1 lies in the past, and updateMarchTarget
    // removes it as arrived.
    if (march.defeated) march.endTime = 1;
    if (march.ownerType == 0 && march.state == 2) HVRQueueController::getInstance()->addMarchQueueInfo(uuid);
    const int tag = march.marchTag;
    auto army = marchArmies.find(tag);
    if (army != marchArmies.end()) {
        // Ends the army object but does not remove its holders. In a battle those carry their own
        // delayed RemoveSelf from createMarchSprite.
        if (army->second) army->second->armyDelete();
        marchArmies.erase(army);
    }
    removeMarchNodesIn(getMarchLineLayer(), tag);
    for (int layer : {kMarchTouchLayer, kMarchMarkerLayer, kMarchEffectLayer}) removeMarchNodesIn(m_object[layer], tag);
    // Only hordes, types 8 and 9, go on from here. They do not march back, so their end time is
    // put in the past whether or not they were defeated.
    if (march.marchType != 8 && march.marchType != 9) return;
    march.endTime = 1;
    auto horde = marchZombies.find(tag);
    if (horde != marchZombies.end()) {
        if (horde->second) horde->second->armyDelete();
        marchZombies.erase(horde);
    }
    if (march.marchType != 9) return;
    // The result opens once per march.
    UserDefault* store = UserDefault::getInstance();
    // The insert comes last in the condition so that the uuid is marked just when the other two
    // hold. Placed earlier, it would use up the march's one chance while the stored values were
    // not yet ready.
    if (store->getStringForKey("ZombieAttackWin") == "0" && store->getStringForKey("ZombieShowWin") == "1" &&
        zombieWinShown.insert(uuid).second) {
        store->setStringForKey("ZombieAttackWin", "0");
        HVRDialogController::getInstance()->openDialog("HVRZombieAttackWinDlg", nullptr, true, true);
    }
}

void HVRWorldScene::clearAllMarch() {
    // Counts the calls, including those that clear nothing because the server has not changed;
    // m_marchClears below counts the real clearings.
    ++m_clearAllMarchCount;
    if (!serverChanged) return;
    ++m_marchClears;
    // Armies and hordes are ended first, while the holders they draw into still stand, and then
    // the layers are emptied.
    for (auto& entry : marchArmies)
        if (entry.second) entry.second->armyDelete();
    marchArmies.clear();
    for (auto& entry : marchZombies)
        if (entry.second) entry.second->armyDelete();
    marchZombies.clear();
    for (int layer : {kMarchTouchLayer, kMarchWalkParticles, kMarchKingParticles, kMarchBodyLayer, kMarchSoldierLayer,
                      kMarchLeaderLayer1, kMarchLeaderLayer2, kMarchGatherLayer, kMarchLevelLayer1,
                      kMarchSkeletonLayer, kMarchLevelLayer2, kMarchLabelBatch, kMarchZombieLayer, kMarchLabelNode,
                      kMarchOccupyLayer, kMarchMarkerLayer, kMarchEffectLayer})
        if (m_object[layer]) m_object[layer]->removeAllChildren();
    for (LowerSlot slot : {kLowerTroop4, kLowerLeader5, kLowerLeader6, kLowerTroop7})
        if (m_lower[slot]) m_lower[slot]->removeAllChildren();
    getMarchLineLayer()->removeAllChildren();
    // The layers are empty now, so the lists that pointed at their children go as well. Left
    // filled, they would keep naming nodes that stand nowhere.
    m_marchNodes.clear();
    m_walkBatches.clear();
    m_kingBatches.clear();
    m_walkParticles.clear();
    m_kingParticles.clear();
}

// --- particle registries ---

void HVRWorldScene::addWalkParticleToBatch(ParticleSystem* particle, unsigned tag) {
    if (!particle) return;
    poolParticle(m_walkBatches, m_object[kMarchWalkParticles], particle, true, 0);
    // The particle is drawn through the shared pool but also listed under its tag, which is how
    // removeWalkParticle finds the ones to take out. The king queue functions work the same way
    // with their own pool and list.
    m_walkParticles[tag].push_back(HVRSafeObject<ParticleSystem>(particle));
}

void HVRWorldScene::addKingQueueParticleToBatch(ParticleSystem* particle, unsigned tag) {
    if (!particle) return;
    poolParticle(m_kingBatches, m_object[kMarchKingParticles], particle, true, 0);
    m_kingParticles[tag].push_back(HVRSafeObject<ParticleSystem>(particle));
}

void HVRWorldScene::removeWalkParticle(unsigned tag) {
    auto it = m_walkParticles.find(tag);
    if (it == m_walkParticles.end()) return;
    for (auto& particle : it->second)
        if (particle) particle->removeFromParent();
    m_walkParticles.erase(it);
}

void HVRWorldScene::removeKingQueueParticle(unsigned tag) {
    auto it = m_kingParticles.find(tag);
    if (it == m_kingParticles.end()) return;
    for (auto& particle : it->second)
        if (particle) particle->removeFromParent();
    m_kingParticles.erase(it);
}

// --- pictures ---

int HVRWorldScene::getMarchPictureAngle(float heading, bool& flipped) {
    // Measures the heading from straight left and rounds it to steps of 45 degrees. Heading 0, to
    // the right, gives d = 180, floor(202.5 / 45) = 4 and so 180, which becomes angle 0 flipped.
    // Heading 30 gives d = 150, step 3 and 135, which becomes 45 flipped. Heading 90 gives 90
    // unflipped. Five drawn angles, -90 to 90, thus cover eight directions.
    const double d = heading < 0 ? -180.0 - heading : 180.0 - heading;
    const double sign = d > 0 ? 1 : -1;
    const int k = static_cast<int>(sign * std::floor((std::fabs(d) + 22.5) / 45));
    int a = 45 * k;
    flipped = false;
    if (a == 135) {
        a = 45;
        flipped = true;
    } else if (a == 180 || a == -180) {
        a = 0;
        flipped = true;
    } else if (a == -135) {
        a = -45;
        flipped = true;
    }
    // Headings outside -180..180 (never written by the drawing) keep a drawn angle.
    if (a > 90 || a < -90) a = 0;
    return a;
}

// Builds the animation of one kind: a case picks the name pattern and the first and last number,
// the frames are loaded, and the result is wrapped by type. Null means an unknown type or a name
// that could not be used, and the caller then leaves the sprite on its still picture.
Action* HVRWorldScene::createMarchAni(int type, int angle, float duration, const std::string& name) {
    struct Run {
        std::string pattern;  ///< "%s" the angle text, "%d" the picture number
        int first = 0, last = 0;
        bool angled = true;
    };
    const std::string picture = pictureText(name);
    // The number of pictures differs by monster, and a wrong count would ask for frames that do
    // not exist or cut the run short. "rock" has its own number per animation and three names have
    // 8.
    auto monsterCount = [&](int rock, int others) {
        if (picture == "rock") return rock;
        if (picture == "Kulou" || picture == "Shixianggui" || picture == "Yeren") return 8;
        return others;
    };
    Run run;
    int repeatLast = 0, repeatFirst = 0;
    bool randomStart = false;
    switch (type) {
    case 0: run = {"Protect_B_%s%d.png", 1, 7, false}; break;
    case 1: run = {"Protect_Y_%s%d.png", 1, 7, false}; break;
    case 2: run = {"CJ_body_%s_%d_" + picture + ".png", 0, 7}; break;
    case 3: run = {"CJ_yifu_%s_%d.png", 0, 7}; break;
    case 4: run = {"zhencha_%s_%d_" + picture + ".png", 0, 7}; break;
    case 5: run = {"ZC_yifu_%s_%d.png", 0, 6}; break;
    case 6: run = {"JY_body_%s_%d.png", 0, 7}; break;
    case 7: run = {"JY_yifu_%s_%d.png", 0, 7}; break;
    case 8: run = {"edge_light_%s%d.png", 0, 5, false}; break;
    case 9: run = {picture + "_gj_%s_%d.png", 0, monsterCount(10, 9) - 1}; break;
    case 10:
        run = {picture + "_sw_0_%s%d.png", 0, (picture == "Griffin" ? 10 : monsterCount(9, 9)) - 1, false};
        // Holds the last picture for ten further steps, so the fallen monster stays in view before
        // the run ends.
        repeatLast = 10;
        break;
    case 11:
        if (picture == "rock") {
            run = {picture + "_dj_0_%s%d.png", 0, 15, false};
        } else {
            run = {picture + "_dj_0_%s%d.png", 0, (picture == "Lion" ? 9 : 8) - 1, false};
            // The caller's duration is replaced here, so these monsters take 0.8 seconds a round
            // whatever was asked; "rock" keeps the duration passed in.
            duration = 0.8f;
        }
        randomStart = true;
        break;
    // The first picture is shown ten extra times, which puts a pause in front of each round of the
    // loop.
    case 12: run = {"dj1_%s%d.png", 0, 7, false}; repeatFirst = 10; break;
    case 13: run = {"gj_%s_%d.png", 0, 7}; break;
    case 14: run = {"AllianceTerritory_%s%d.png", 1, 11, false}; break;
    case 15: run = {picture + "_body_%s_%d.png", 0, 7}; break;
    case 16: case 17: run = {"dj2_%s%d.png", 0, 7, false}; repeatFirst = 10; break;
    case 18: run = {"missile_%d.png", 0, 3, false}; break;
    default: return nullptr;
    }
    // A name that is no picture name leaves the run without its pictures.
    if (run.pattern.empty() || (oneOf(type, {9, 10, 11, 15}) && picture.empty())) return nullptr;
    // Empty for runs without directions, so "%s" vanishes from the name: "Protect_B_%s%d.png" with
    // number 1 becomes "Protect_B_1.png". An angled run such as "CJ_yifu_%s_%d.png" at -45 and 0
    // becomes "CJ_yifu_-45_0.png".
    const std::string angleText = run.angled ? std::to_string(angle) : std::string();
    // The pattern is filled by our own substitution: a name is never read as a format.
    auto frameName = [&](int number) {
        std::string out;
        const std::string& p = run.pattern;
        for (size_t i = 0; i < p.size(); ++i) {
            if (p[i] == '%' && i + 1 < p.size() && (p[i + 1] == 's' || p[i + 1] == 'd')) {
                out += p[i + 1] == 's' ? angleText : std::to_string(number);
                ++i;
            } else {
                out += p[i];
            }
        }
        return out;
    };
    std::vector<SpriteFrame*> frames;
    for (int i = run.first; i <= run.last; ++i) frames.push_back(HVRLoadSprite::loadResource(frameName(i)));
    if (randomStart && !frames.empty()) {
        // Starts the loop at a random picture without changing the order: with 8 frames and start
        // 3 the order is 3 to 7, then 0 to 2. Figures created together then need not move in step.
        const size_t start = static_cast<size_t>(std::rand()) % frames.size();
        std::rotate(frames.begin(), frames.begin() + static_cast<long>(start), frames.end());
    }
    if (frames.empty()) return nullptr;
    // Worked out before the held pictures are added, so these lengthen the run instead of speeding
    // it up. Type 12 with a duration of 0.8 has 8 frames of 0.1 seconds, and the ten extra ones
    // bring a round to 1.8 seconds.
    const float delay = duration / static_cast<float>(frames.size());
    if (repeatLast > 0) frames.insert(frames.end(), static_cast<size_t>(repeatLast), frames.back());
    if (repeatFirst > 0) frames.insert(frames.begin(), static_cast<size_t>(repeatFirst), frames.front());
    Animation* animation = Animation::createWithSpriteFrames(frames, delay);
    Animate* animate = Animate::create(animation);
    if (!animate) return nullptr;
    // An attack plays six times, types 10 and 13 play once, and the rest loop until the sprite
    // goes or its actions are stopped.
    if (type == 9) return Repeat::create(animate, 6);
    if (type == 10 || type == 13) return animate;
    return RepeatForever::create(animate);
}

void HVRWorldScene::createMarchSprite(HVRMarchInfo& march, Sprite*& body, Sprite*& leader, Sprite*& gatherer) {
    // The three results are cleared first, so a way out without a picture leaves the caller with
    // nulls. An army fills up to three; the other kinds set body alone.
    body = leader = gatherer = nullptr;
    HVRWorldController* w = world();
    if (!w->worldActive) return;
    const int tag = march.marchTag;
    bool flipped = false;
    const int a = getMarchPictureAngle(march.heading, flipped);
    const std::string angle = std::to_string(a);
    const std::string power = std::to_string(march.power);
    const std::string hero = pictureText(march.altarHeroId);
    const int type = march.marchType;
    const bool gathers = march.targetType == 3 || march.targetType == 18;
    Sprite* made = nullptr;

    // Without an action the sprite simply stays on the picture it was created with.
    auto run = [this](Sprite* sprite, int aniType, int at, float duration, const std::string& name) {
        if (Action* action = createMarchAni(aniType, at, duration, name)) sprite->runAction(action);
    };
    auto shadow = [](Sprite* under, const char* frame, float scale, float y) {
        Sprite* s = HVRLoadSprite::createSprite(frame);
        s->setScale(scale);
        s->setPositionY(y);
        // The order -1 puts the shadow behind the parent's other pictures.
        under->addChild(s, -1);
    };

    if (oneOf(type, {0, 4, 5, 6, 7, 11}) && gathers) {
        made = holderSprite("JY_body_-45_0.png");
        Sprite* bodyPicture = HVRLoadSprite::createSprite("CJ_body_" + angle + "_0_" + power + ".png");
        run(bodyPicture, kAniGatherBody, a, 0.8f, power);
        made->addChild(bodyPicture);
        Sprite* cloth = HVRLoadSprite::createSprite("CJ_body_" + angle + "_0_" + power + ".png");
        run(cloth, kAniGatherCloth, a, 0.8f, std::string());
        // The march's colour goes on the cloth alone; the body picture keeps its own colours.
        cloth->setColor(march.getMarchColor());
        made->addChild(cloth);
        shadow(made, "shadow_caiji.png", 0.8f, -20);
    } else if (oneOf(type, {0, 4, 5, 6, 7, 11})) {
        // The army: its holders, found again by tag, or a new army.
        const bool third = HVRWorldController::getBattleSoldierPicNameByHeroId(march.altarHeroId) == "battle_soldier_3";
        Node* leaderLayer = m_object[third ? kMarchLeaderLayer1 : kMarchLeaderLayer2];
        Node* lowerLeaderLayer = m_lower[third ? kLowerLeader5 : kLowerLeader6];
        auto* soldiers = dynamic_cast<Sprite*>(marchNodeIn(m_object[kMarchSoldierLayer], tag));
        if (!soldiers) soldiers = dynamic_cast<Sprite*>(marchNodeIn(m_lower[kLowerTroop4], tag));
        auto* heroHolder = dynamic_cast<Sprite*>(marchNodeIn(leaderLayer, tag));
        if (!heroHolder) heroHolder = dynamic_cast<Sprite*>(marchNodeIn(lowerLeaderLayer, tag));
        auto* gatherHolder = dynamic_cast<Sprite*>(findMarchGatherer(tag));
        HVRMarchArmy* army = nullptr;
        // An army is taken over when at least one of its holders stands and its record exists.
        // Holders without a record cannot be driven any more, so they are removed below and a new
        // set is made.
        const bool reused = (soldiers || heroHolder || gatherHolder) && getMarchArmy(tag);
        if (reused) {
            army = getMarchArmy(tag);
        } else {
            for (Sprite* old : {soldiers, heroHolder, gatherHolder})
                if (old) old->removeFromParent();
            soldiers = holderSprite("a107000_N_move.png");
            // Without a usable hero name there is no leader holder, and leader is returned as
            // null.
            heroHolder = hero.empty() ? nullptr : holderSprite("leader_" + hero + "_N_move_0.png");
            gatherHolder = holderSprite("CJ_body_-45_0_1.png");
            army = HVRMarchArmy::create(&march, soldiers, heroHolder, gatherHolder, m_object[kMarchEffectLayer]);
            if (army) marchArmies[tag] = army;
        }
        // A battle against target type 10 is drawn in the lower layers; otherwise the army stays
        // in the object layers.
        const bool lower = march.displayState == 0 && march.targetType == 10;
        if (army && march.displayState != 0) {
            army->walk();
        } else if (army) {
            army->attck();
            sound(march.targetType == 1 ? "world_attack" : "world_attack_old");
            army->beAttacked();
            // Copied into the callback, because the march may be gone from the table when the ten
            // seconds are over; finishBattleAni looks it up again by this uuid.
            const std::string uuid = march.uuid;
            // The callback stands before RemoveSelf because the sequence runs on the very node
            // that RemoveSelf takes away. Put after it, the battle might not be reported as
            // finished.
            soldiers->runAction(Sequence::create({DelayTime::create(10),
                                                  CallFunc::create([this, uuid] { finishBattleAni(uuid); }),
                                                  RemoveSelf::create()}));
            for (Sprite* holder : {heroHolder, gatherHolder})
                if (holder) holder->runAction(Sequence::create({DelayTime::create(10), RemoveSelf::create()}));
        }
        auto put = [this, tag](Sprite* holder, Node* layer) { addMarchNode(layer, holder, tag); };
        // A new set of holders goes to its layers here. A reused set stays where it stands while
        // walking and is moved down just for the low battle.
        if (!reused) {
            put(soldiers, lower ? m_lower[kLowerTroop4] : m_object[kMarchSoldierLayer]);
            put(heroHolder, lower ? lowerLeaderLayer : leaderLayer);
            put(gatherHolder, lower ? m_lower[kLowerTroop7] : m_object[kMarchGatherLayer]);
        } else if (lower) {
            for (Sprite* holder : {soldiers, heroHolder, gatherHolder}) put(holder, m_lower[kLowerTroop4]);
        }
        body = soldiers;
        leader = heroHolder;
        gatherer = gatherHolder;
        return;
    } else if (type == 1 || type == 3) {
        made = holderSprite("JY_body_-45_0.png");
        Sprite* scout = HVRLoadSprite::createSprite("zhencha_" + angle + "_0_1.png");
        run(scout, kAniScout, a, 0.8f, power);
        made->addChild(scout);
        shadow(made, "shadow_caiji.png", 0.8f, -80);
    } else if (type == 10) {
        made = holderSprite("JY_body_-45_0.png");
        Sprite* picture = HVRLoadSprite::createSprite("LZ_shadow.png");
        run(picture, kAniNamedBody, a, 0.8f, "LZN");
        made->addChild(picture);
        shadow(made, "LZ_shadow.png", 1.0f, -15);
    } else if (type == 13) {
        // Type 13 is a missile: in flight it is one picture turned along its heading, with a cross
        // at the target. When its display state is 0 both are replaced by the impact.
        const Vec2 target = viewOf(march.endPointIndex);
        Node* lowerGather = m_lower[kLowerTroop7];
        if (march.displayState == 0) {
            // The missile and the cross go first, because the impact takes their place and
            // updateMarchTarget would otherwise still find the old body.
            removeMarchNodesIn(m_object[kMarchBodyLayer], tag);
            removeMarchNodesIn(lowerGather, tag);
            Sprite* impact = HVRLoadSprite::createSprite("miss_att_1.png");
            std::vector<SpriteFrame*> frames;
            for (int i = 1; i <= 9; ++i) frames.push_back(HVRLoadSprite::loadResource("miss_att_" + std::to_string(i) + ".png"));
            impact->setAnchorPoint(Vec2(0.5f, 0));
            impact->setPosition(target);
            // Nine pictures in 2 seconds, then the impact removes itself. It is added without the
            // march's tag and body stays null, so neither placeBattle nor the later updates move
            // it.
            impact->runAction(Sequence::create({Animate::create(Animation::createWithSpriteFrames(frames, 2.0f / 9)),
                                                RemoveSelf::create()}));
            if (lowerGather) lowerGather->addChild(impact);
            return;
        }
        made = holderSprite("JY_body_-45_0.png");
        Sprite* missile = HVRLoadSprite::createSprite("missile_0.png");
        run(missile, kAniMissile, a, 0.4f, std::string());
        made->addChild(missile);
        // The missile has no pictures by direction, so the holder is rotated instead.
        made->setRotation(march.heading);
        flipped = true;
        // One cross per march, even if the missile is rebuilt. It stands in a layer that
        // findMarchGatherer searches, which is why the placement step leaves the gatherer of type
        // 13 alone.
        if (lowerGather && !marchNodeIn(lowerGather, tag)) {
            Sprite* cross = HVRLoadSprite::createSprite("zhunxin.png");
            cross->setAnchorPoint(Vec2(0.5f, 0.5f));
            cross->setPosition(target + Vec2(0, cross->getContentSize().height / 2));
            cross->runAction(RepeatForever::create(
                Sequence::create({ScaleTo::create(1, 0.8f), ScaleTo::create(1, 1.0f)})));
            addMarchNode(lowerGather, cross, tag);
        }
    } else {
        return;  // 2, 8, 9, 12 and above 13: no picture here
    }
    if (!made) return;
    // The holder draws nothing itself, so the mirroring has to be done on the pictures under it.
    if (flipped)
        for (Node* child : made->getChildren())
            if (auto* sprite = dynamic_cast<Sprite*>(child)) sprite->setFlippedX(true);
    addMarchNode(m_object[kMarchBodyLayer], made, tag);
    body = made;
}

// --- the per-frame update ---

void HVRWorldScene::addOccupyFlag(HVRMarchInfo& march, const char* picture, float raise) {
    // The flag hangs on the target tile and is raised by the given amount. The callers in
    // updateMarchTarget and for target type 18 first check that none stands yet.
    Node* layer = m_object[kMarchOccupyLayer];
    if (!layer) return;
    Sprite* flag = HVRLoadSprite::createSprite(picture);
    flag->setAnchorPoint(Vec2(0.5f, 0));
    flag->setPosition(viewOf(march.endPointIndex) + Vec2(0, raise));
    flag->setScale(0.8f);
    addMarchNode(layer, flag, march.marchTag);
}

void HVRWorldScene::addMarchLine(HVRMarchInfo& march, const Vec2& from, const Vec2& to) {
    const double span = march.endTime - march.startTime;
    const double total = march.marchTime > 0 ? march.marchTime : span;
    // The factor grows with the share of the march's full time that its present leg lacks. A leg
    // of 30000 in a march of 60000 gives 40 * 60000 / 30000 = 80. Without a stated march time the
    // leg counts as the whole, which gives 40, as does a leg of zero or negative length.
    const double factor = span > 0 ? 40.0 * total / span : 40.0;
    HVRLineBatchedSprite* line = HVRLineBatchedSprite::create(from, to, 25, static_cast<float>(factor));
    if (!line) return;
    line->setTag(march.marchTag);
    const HVRPlayerInfo& player = HVRGlobalData::shared()->playerInfo;
    const int ownCity = static_cast<int>(HVRWorldController::getIndexByPoint(world()->getOwnCityPoint()));
    const int type = march.marchType;
    Color3B colour = Color3B::WHITE;
    // The colour tests run from weak to strong, and a later one overrides an earlier one. Red
    // marks a march on the own city or the own alliance, green then wins for owner types 0 and 1,
    // and type 10 ends up white in each case. In state 2 the two points are swapped, so the city
    // it came for is the start point.
    if ((march.state == 0 && march.endPointIndex == ownCity && !oneOf(type, {3, 5, 7})) ||
        (march.state == 2 && march.startPointIndex == ownCity && !oneOf(type, {3, 7})))
        colour = Color3B::RED;
    if (player.isInAlliance() && march.targetAlliance == player.getAllianceId() && !oneOf(type, {3, 5, 7}))
        colour = Color3B::RED;
    if (march.ownerType == 0 || march.ownerType == 1) colour = Color3B::GREEN;
    if (type == 10) colour = Color3B::WHITE;
    line->setColor(colour);
    addMarchNode(getMarchLineLayer(), line, march.marchTag);
}

void HVRWorldScene::addMarchTouch(HVRMarchInfo& march, Sprite* body) {
    Node* layer = m_object[kMarchTouchLayer];
    // The holder has an empty rectangle, so the size comes from its first child. A body without
    // children has no size to offer and gets no touch area. A picture of 100 by 50 gives an area
    // of 80 by 40.
    if (!layer || !body || body->getChildren().empty()) return;
    const Size size = body->getChildren().front()->getContentSize();
    auto* area = HVRCommonUtils::ButtonNode::create(Size(size.width * 0.8f, size.height * 0.8f));
    if (!area) return;
    area->setTag(march.marchTag);
    area->setName(march.uuid);
    area->setPriority(3);
    area->setSwallow(true);
    // The area keeps the uuid rather than the march, which can leave the table while the area
    // still stands.
    const std::string uuid = march.uuid;
    area->setTouchDoEnd([this, uuid](bool inside) {
        if (inside) showTroopInfo(uuid);
    });
    addMarchNode(layer, area, march.marchTag);
}

// Puts a battle at the place being fought over. For a march already turned for home that is the
// start point, since the points were swapped at the turn. Most kinds stand where their route
// crosses the city's edge; an x of -1 means there is no crossing and the tile's own point is kept.
void HVRWorldScene::placeBattle(HVRMarchInfo& march, Sprite* body, Sprite* leader, Sprite* gatherer) {
    Vec2 at = viewOf(march.state == 2 ? march.startPointIndex : march.endPointIndex);
    if (!oneOf(march.marchType, {1, 3, 5, 7, 13})) {
        const Vec2 cross = world()->getCrossPointAtCity(&march, -1);
        if (cross.x != -1) at = cross;
    }
    for (Sprite* sprite : {body, leader, gatherer})
        if (sprite) {
            sprite->setTag(march.marchTag);
            sprite->setPosition(at);
        }
}

// Carries out a change announced for the march. True tells updateMarchTarget that the frame is
// dealt with, and false, for -1, lets the march go on moving. State 0 shows the battle and 1 means
// it is standing, 3 gives the target tile to the march, 4 releases it and 5 empties a resource
// tile.
bool HVRWorldScene::applyDisplayState(HVRMarchInfo& march, bool& built) {
    const int pending = march.displayState;
    if (pending == -1) return false;
    HVRWorldController* w = world();
    // A march to target type 3 has no battle to show, so state 0 ends at once as if the battle
    // were over.
    if (march.targetType == 3 && pending == 0) {
        removeMarchNodes(march);
        finishBattleAni(march.uuid);
        return true;
    }
    // A battle drops just the line, so that createMarchSprite can take over the standing holders.
    // Later states drop the whole march.
    if (pending == 0) removeMarchNodesIn(getMarchLineLayer(), march.marchTag);
    if (pending >= 2) removeMarchNodes(march);
    const uint32_t target = static_cast<uint32_t>(std::max(march.endPointIndex, 0));
    auto tile = w->cityTable.find(target);
    HVRWorldCityInfo* info = tile == w->cityTable.end() ? nullptr : &tile->second;
    switch (pending) {
    case 0: {
        Sprite *body = nullptr, *leader = nullptr, *gatherer = nullptr;
        if (march.marchType == 8 || march.marchType == 9) body = createZombieSprite(march);
        else createMarchSprite(march, body, leader, gatherer);
        built = body != nullptr;
        placeBattle(march, body, leader, gatherer);
        // From here on the battle is standing: later updates return at case 1 and build nothing,
        // until finishBattleAni puts the state to -1.
        march.displayState = 1;
        return true;
    }
    case 1:
        return true;
    case 3:
        if (march.targetType == 2 && info) {
            info->cityType = WORLD_CITY_CAMP;
            // For a camp this field carries the uuid of the march that made it; case 4 clears it
            // again.
            info->resourceTypeText = march.uuid;
            info->tileKind = 7;
            // The old ground picture is removed before createCity draws the tile with its new
            // type.
            delUnderNode(target);
            createCity(*info);
        } else if (march.targetType == 3 && info && info->cityType == 3) {
            const char* picture = march.ownerType == 0   ? "world_occupy_self.png"
                                  : march.ownerType == 1 ? "world_occupy_alliance.png"
                                                         : "world_occupy_other.png";
            addOccupyFlag(march, picture, 0);
            if (march.ownerType == 0) w->stationedMarchTable[target] = march.uuid;
            createCity(*info);
        } else if (march.targetType == 18 && march.ownerType == 0 && info && info->cityType == 18 &&
                   info->superMineState == 6) {
            // Step 4 of the update may already have put up this flag, so it is looked for first.
            if (!findMarchNode(kMarchOccupyLayer, march.marchTag)) addOccupyFlag(march, "world_occupy_self.png", 64);
            w->stationedMarchTable[target] = march.uuid;
            createCity(*info);
        } else {
            return true;  // the tile is not drawn as this march's yet: it stays pending
        }
        break;
    case 4:
        if (march.targetType == 2 && info) {
            info->cityType = WORLD_CITY_EMPTY;
            info->tileKind = -1;
            info->ownerName.clear();
            info->resourceTypeText.clear();
            delUnderNode(target);
            createCity(*info);
        } else if (oneOf(march.targetType, {3, 18, 6})) {
            removeMarchNodesIn(m_object[kMarchOccupyLayer], march.marchTag);
            if (info) {
                info->ownerName.clear();
                // For target type 6 the owner is cleared without drawing the tile again.
                if (march.targetType != 6) createCity(*info);
            }
        }
        break;
    case 5:
        if (march.targetType == 3) {
            removeMarchNodesIn(m_object[kMarchOccupyLayer], march.marchTag);
            if (info) {
                info->ownerName.clear();
                info->tileKind = -1;
                info->cityType = WORLD_CITY_EMPTY;
                delUnderNode(target);
            }
        }
        break;
    default:
        break;
    }
    // Cases that finish come here and clear the state, so the change is applied once. Cases 0 and
    // 1 and a tile that is not ready return earlier and keep a state.
    march.displayState = -1;
    return true;
}

// One update of a march, called with the clock and the frame time; the steps run in order and many
// end the update early. Returns 1 when pictures were built or an attempt to build gave no body,
// otherwise 0. Between the first look and the arrival it can change the march itself: its state,
// end points, times, speed and heading.
int HVRWorldScene::updateMarchTarget(HVRMarchInfo& march, double now, float dt) {
    m_lastMarchTarget = march.uuid;
    // 1. Another kingdom shows no marches.
    if (!HVRGlobalData::shared()->playerInfo.isInSelfServer()) return 0;
    HVRWorldController* w = world();
    const int tag = march.marchTag;
    // Pruned before anything else, so that nodes which removed themselves since the last update do
    // not count as drawn.
    const bool drawn = pruneMarchNodes(tag);

    // 2. Away from the map window nothing of it stands (the followed march always does): a battle
    // whose picture stands ends by itself, one still to show is over, a change of its tile applies.
    const bool followed = followMarch && march.uuid == followedMarch;
    if (!followed && !isMarchNearMapWindow(march)) {
        if (march.displayState == 1) return 0;
        const bool pending = march.displayState != -1;
        bool built = false;
        // The battle was never shown, so it is closed without building it; other pending states
        // still have to change the tile.
        if (march.displayState == 0) finishBattleAni(march.uuid);
        else if (pending) applyDisplayState(march, built);
        // A pending state also leads here when nothing was drawn before, because applyDisplayState
        // may just have put up an occupy flag.
        if (drawn || pending) hideMarch(tag);
        return 0;
    }

    // 3. A pending display state.
    bool built = false;
    if (applyDisplayState(march, built)) return 0;

    // 4. Staying on the target: its occupy flag.
    if (march.state == 1) {
        const int t = march.targetType;
        // The flag is put up once and then found on later updates. Target type 6 gets one just for
        // the player's own march.
        if ((t == 3 || t == 18 || (t == 6 && march.ownerType == 0)) && !findMarchNode(kMarchOccupyLayer, tag)) {
            auto tile = w->cityTable.find(static_cast<uint32_t>(std::max(march.endPointIndex, 0)));
            if (tile != w->cityTable.end() && (tile->second.cityType == 3 || tile->second.cityType == 18)) {
                const bool mine = tile->second.cityType == 18;
                if (!mine || (march.ownerType == 0 && tile->second.superMineState == 6)) {
                    const char* picture = march.ownerType == 0   ? "world_occupy_self.png"
                                          : march.ownerType == 1 ? "world_occupy_alliance.png"
                                                                 : "world_occupy_other.png";
                    // The raise follows the target: 128 for target type 6, else 64 on a tile of
                    // type 18 and 0 on one of type 3.
                    addOccupyFlag(march, picture, t == 6 ? 128 : mine ? 64 : 0);
                }
            }
        }
        return 0;
    }

    // 5. Arrived by the clock.
    if (!(now + dt < march.endTime)) {
        // A horde in the middle of its attack is left standing although its time is up; other
        // marches are taken down. The end time of 1 set by finishBattleAni and onPurgeSpinNode
        // takes effect here.
        HVRMarchZombie* horde = getMarchZombie(tag);
        if (!(horde && horde->hasAttackTime() && horde->getState() == 1)) removeMarchNodes(march);
        return 0;
    }

    // 6. Geometry.
    Vec2 start = viewOf(march.startPointIndex), end = viewOf(march.endPointIndex);
    // The home end of the route is raised: the start on the way out, the end on the way back.
    // Targets listed in raisedTarget have their end raised as well, which in state 2 is the start.
    if (march.state == 0) start.y += kCityRaise;
    if (march.state == 2) end.y += kCityRaise;
    if (raisedTarget(march.targetType)) (march.state == 2 ? start : end).y += kCityRaise;
    // Two pairs are kept apart. The footprint line is drawn from start to end, while the figures
    // walk from lineStart to lineEnd, which can be shortened to the edge of a city.
    Vec2 lineStart = start, lineEnd = end;
    if (march.state == 0 && !centreTarget(march.targetType) && !oneOf(march.marchType, {1, 3, 5, 7})) {
        const Vec2 cross = w->getCrossPointAtCity(&march, -1);
        // No crossing: the target tile's view point.
        lineEnd = cross.x != -1 ? cross : viewOf(march.endPointIndex);
    }
    if ((march.targetType == 10 || march.targetType == 12) && march.state == 2) {
        const Vec2 cross = w->getCrossPointAtCity(&march, -1);
        if (cross.x != -1) lineStart = cross;
    }

    // 7. Where it is now.
    if (march.needRedraw) removeMarchNodes(march);
    // When a redraw was asked for, the old nodes have just been removed, so nothing is found here
    // and step 10 builds the march anew.
    Node* body = findMarchBody(tag);
    // A standing body is the truth about where the march is; without one the place is worked out
    // from the clock. Moving on from the body's own position keeps it from jumping when the times
    // change.
    Vec2 current = body ? body->getPosition() : march.getCurrentPos(lineStart, lineEnd, now);

    // 8. Speed and heading; no time left keeps it at its line end.
    const Vec2 left = march.calculateCurrentLineLeft(lineStart, lineEnd, current, now);
    // Speed is remaining way over remaining time, worked out afresh on each update, so a march
    // that lags behind catches up by itself. With 600 units and 3000 milliseconds left the speed
    // is 0.2, and a frame of 0.05 seconds moves it 0.2 * 0.05 * 1000 = 10 units.
    const double timeLeft = march.getCurrentLineTimeLeft(now);
    Vec2 next = lineEnd;
    if (timeLeft > 0 && std::isfinite(timeLeft) && std::isfinite(current.x) && std::isfinite(current.y)) {
        march.speedX = left.x / timeLeft;
        march.speedY = left.y / timeLeft;
        next = current + Vec2(static_cast<float>(march.speedX * dt * 1000), static_cast<float>(march.speedY * dt * 1000));
        if (!std::isfinite(next.x) || !std::isfinite(next.y)) next = lineEnd;
    } else {
        march.speedX = march.speedY = 0;
    }
    // The sign is turned because atan2 counts angles upwards from the right while a heading counts
    // downwards: to the right is 0, straight up is -90. getMarchPictureAngle expects this form.
    march.heading = static_cast<float>(-std::atan2(left.y, left.x) * 180 / M_PI);
    if (!std::isfinite(march.heading)) march.heading = 0;

    // 10. Building.
    Node* leader = findMarchLeader(tag);
    Node* gatherer = findMarchGatherer(tag);
    if (!body) {
        Sprite *madeBody = nullptr, *madeLeader = nullptr, *madeGatherer = nullptr;
        if (march.marchType == 8 || march.marchType == 9) madeBody = createZombieSprite(march);
        else createMarchSprite(march, madeBody, madeLeader, madeGatherer);
        if (madeLeader) madeLeader->setTag(tag);
        if (madeGatherer) madeGatherer->setTag(tag);
        // A kind without a picture, or an inactive world, ends here before a line or touch area is
        // added. The body is still missing next time, so the attempt is repeated.
        if (!madeBody) return 1;
        madeBody->setTag(tag);
        addMarchLine(march, start, end);
        // Cleared once the new pictures stand; left set, it would have them torn down and rebuilt
        // on each update.
        march.needRedraw = 0;
        if (oneOf(march.marchType, {1, 3, 10}) || march.targetType == 3 || march.targetType == 18)
            addMarchTouch(march, madeBody);
        body = madeBody;
        leader = madeLeader;
        gatherer = madeGatherer;
        built = true;
    }

    // 11. Arrival.
    if (!oneOf(march.marchType, {1, 3, 5, 7, 10})) {
        bool check = true;
        if (march.state == 0 && (march.targetType == 10 || march.targetType == 12)) {
            auto tile = w->cityTable.find(static_cast<uint32_t>(std::max(march.endPointIndex, 0)));
            auto war = w->activityTable.find(WORLD_ACT_THRONE);
            // For these two targets the turn is made just while the throne war runs and the tile
            // is not on the own side. Otherwise the march is not stopped here and ends by the
            // clock.
            check = war != w->activityTable.end() && war->second.state == WORLD_ACTIVITY_RUNNING &&
                    tile != w->cityTable.end() && !w->isSelfThrone(tile->second) && !w->isSelfTrebuchet(tile->second);
        }
        // Compares distances from the start: if the line end lies 500 away and the next step would
        // reach 504, the march is put on the line end instead of beyond it.
        if (check && start.distance(next) > start.distance(lineEnd)) {
            next = lineEnd;
            if (march.state == 0 && !centreTarget(march.targetType) &&
                !oneOf(march.marchType, {1, 3, 5, 7, 13}) && march.displayState != 0) {
                // The battle at the target and the way home, until the pushes tell.
                march.displayState = 0;
                // Both points are read before the swap below; the distance home is measured
                // between them.
                const Vec2 from = w->getPointByIndex(march.startPointIndex), to = w->getPointByIndex(march.endPointIndex);
                std::swap(march.startPointIndex, march.endPointIndex);
                march.state = 2;
                march.startTime = now;
                if (march.marchType == 8 || march.marchType == 9) {
                    // A horde gets 6000 milliseconds for its battle instead of a time for the way
                    // home.
                    march.endTime = now + 6000;
                } else {
                    const float distance = HVRWorldController::getDistance(from, to, false, false, false);
                    march.endTime = now + w->getMarchTime(distance, 1, 0, 1.0f);
                }
                // Set to the new leg so that a line drawn on the way home gets the plain factor of
                // 40 in addMarchLine.
                march.marchTime = march.endTime - march.startTime;
            }
        }
    }

    // 12. Placement.
    if (Node* touch = findMarchNode(kMarchTouchLayer, tag)) touch->setPosition(next);
    // The extras keep fixed offsets from the march's point and are moved after the step is final,
    // so they do not trail one frame behind.
    if (Node* marker = findMarchNode(kMarchMarkerLayer, tag)) marker->setPosition(next + Vec2(16, 90));
    if (body) body->setPosition(next);
    if (leader) leader->setPosition(next);
    // For type 13 the node found as gatherer is the cross on the target, which must stay where it
    // is.
    if (gatherer && march.marchType != 13) gatherer->setPosition(next);
    if (march.marchType == 8) {
        if (Node* n = findMarchNode(kMarchLevelLayer2, tag)) n->setPosition(next + Vec2(-45, -55));
        if (Node* n = findMarchNode(kMarchLabelBatch, tag)) n->setPosition(next + Vec2(-45, -55));
        if (Node* n = findMarchNode(kMarchLevelLayer1, tag)) n->setPosition(next);
        if (Node* n = findMarchNode(kMarchLabelNode, tag)) n->setPosition(next + Vec2(-20, -60));
    }

    // 13. Following.
    if (followMarch && march.uuid == followedMarch && m_map) {
        // Moves the map so that the march stands in the middle of the window. With a scale of 0.5,
        // half a window of 320 and the march at x = 1000, the map goes to 320 - 500 = -180.
        m_map->setPosition(Vec2(halfWin.x - m_map->getScaleX() * next.x, halfWin.y - m_map->getScaleY() * next.y));
    }
    return built ? 1 : 0;
}

// --- orders ---

void HVRWorldScene::onMarchCallback(Ref* object) {
    auto* result = dynamic_cast<NetResult*>(object);
    // The view moves just for a server error that names a point; a successful reply or another
    // kind of failure leaves it as it is.
    if (!result || result->getErrorCode() != NetResult::kServerError) return;
    auto* data = dynamic_cast<Dictionary*>(result->getData());
    if (!data || !R::hasNumber(data, "point")) return;
    const int point = R::getInt(data, "point");
    // A point off the map moves nothing.
    if (point < 1 || point > static_cast<int>(HVRWorldController::kTileCount)) return;
    updateDynamicMap(world()->getPointByIndex(point));
}

void HVRWorldScene::addFavorite(const std::string& name, uint32_t index, int type) {
    (new WorldAddFavoriteCommand(static_cast<int>(index), name, type, HVRGlobalData::shared()->playerInfo.viewServerId))
        ->sendAndRelease();
}

void HVRWorldScene::afterMarchSpeedUp(Dictionary* info, CallFuncO* onFailed) {
    auto* command = new WorldMarchSpeedUpCommand(R::getString(info, "marchId"), R::getString(info, "itemId"));
    // Only a failure is reported back here. The sound below is played on sending, without waiting
    // for the reply.
    if (onFailed) command->setFailCallback(onFailed);
    command->sendAndRelease();
    sound("item_marchAccelerate");
}

void HVRWorldScene::afterMarchCancel(Dictionary* info, CallFuncO* onReply) {
    auto* command = new WorldMarchCancelCommand(R::getString(info, "marchId"), R::getString(info, "goodsId"));
    if (onReply) command->setCallback(onReply);
    command->sendAndRelease();
}

void HVRWorldScene::afterMarchDeploy(Dictionary* deployment, int marchKind, const std::string& extra, int targetType,
                                     const std::string& altarHeroId) {
    // Recorded before the stamina check, so an order that is then refused is in this list as well.
    deployments.push_back({deployment, marchKind, extra, targetType, altarHeroId});
    HVRWorldController* w = world();
    // 1. The deployment.
    auto integer = [deployment](const char* key) {
        // A missing deployment, a missing key or a value of another class reads as 0.
        auto* value = dynamic_cast<Integer*>(deployment ? deployment->objectForKey(key) : nullptr);
        return value ? value->getValue() : 0;
    };
    const int targetIndex = integer("targetIndex");
    const int haveOwner = integer("haveOwner");
    auto* soldiers = dynamic_cast<Dictionary*>(deployment ? deployment->objectForKey("soldier") : nullptr);
    auto* generals = dynamic_cast<Array*>(deployment ? deployment->objectForKey("generals") : nullptr);
    // One input is split in two: 0 and 1 pass as the flag with -1 as the extra value, while a
    // larger number passes as flag 0 and one less as the extra. A haveOwner of 3 gives flag 0 and
    // extra 2.
    const int ownerFlag = haveOwner == 0 || haveOwner == 1 ? haveOwner : 0;
    const int extraOwner = haveOwner == 0 || haveOwner == 1 ? -1 : haveOwner - 1;

    // 2. The stamina path and its cost.
    auto tile = w->cityTable.find(static_cast<uint32_t>(std::max(targetIndex, 0)));
    // -1 stands for a tile without a record; the target type can then still lead to the stamina
    // path.
    const int tileType = tile == w->cityTable.end() ? -1 : tile->second.cityType;
    const bool rally = marchKind == 4 || marchKind == 5;
    const bool staminaPath =
        targetType == 15 || tileType == 9 || tileType == 15 || ((tileType == 6 || targetType == 6) && rally);
    int cost = 0;
    if (staminaPath) {
        const HVRWorldConfig& config = HVRGlobalData::shared()->worldConfig;
        if (tileType == 9) cost = config.monsterDecr;
        else if (tileType == 15 || targetType == 15) cost = config.bossDecr;
        else if (targetType == 6 && rally) cost = config.monsterExpDecr;
    }
    int marchType = marchKind == -1 ? 0 : marchKind;
    if (cost > 0) {
        // 3. Not enough stamina: the hint, nothing sent.
        if (w->staminaValue < cost) {
            HVRCommonUtils::flyHint("", "", H::text("137490"), 0, 3.0f);
            return;
        }
        // 4. The cost is taken and flies on screen.
        w->staminaValue -= cost;
        // Posted after the value has changed, so listeners that read it see the reduced amount.
        HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kCurrentStamine);
        // Without this node the effect is left out, but the stamina has been taken all the same
        // and the order is sent.
        if (Node* popups = HVRSceneController::getInstance()->getLevelNode(4)) {
            const Size win = Director::getInstance()->getWinSize();
            const Vec2 centre(win.width / 2, win.height / 2);
            Node* stars = Node::create();
            for (int i = 1; i <= 4; ++i)
                if (Node* star = HVRParticleController::createParticle("Collection_Star_" + std::to_string(i)))
                    stars->addChild(star);
            stars->setRotation(165);
            const Vec2 from(50, win.height - 50);
            stars->setPosition(from);
            BezierConfig curve;
            curve.controlPoint1 = from + Vec2(50, 0);
            curve.controlPoint2 = centre + Vec2(50, 0);
            curve.endPosition = centre;
            // The stars fly from near the upper left corner to the centre in 0.6 seconds and
            // remove themselves.
            stars->runAction(Sequence::create({BezierTo::create(0.6f, curve), RemoveSelf::create()}));
            popups->addChild(stars);
            Node* taken = Node::create();
            Sprite* icon = HVRLoadSprite::createSprite("Ui_tili.png");
            icon->setScale(0.6f);
            taken->addChild(icon);
            HVRLabel* label = HVRLabel::create("-" + std::to_string(cost), 24);
            label->setColor(Color3B::RED);
            label->setAnchorPoint(Vec2(0, 0.5f));
            // Starts the text at the icon's right edge: half its width at the 0.6 scale, so 15 for
            // an icon 50 wide.
            label->setPositionX(icon->getContentSize().width * 0.6f / 2);
            taken->addChild(label);
            taken->setPosition(centre);
            taken->runAction(Sequence::create({Blink::create(1.2f, 1), MoveBy::create(0.5f, Vec2(0, 150)),
                                               RemoveSelf::create()}));
            popups->addChild(taken);
        }
    }
    // Without a stated kind the march becomes type 6 on the stamina path and type 0 elsewhere; a
    // stated kind is kept.
    if (staminaPath && marchKind == -1) marchType = 6;

    // 5. Type, index and team.
    int wtIndex = -1;
    std::string team;
    if (marchKind == 4) {
        // For kind 4 the extra text is a number. It is read wide and then limited to the int
        // range, so "3000000000" becomes 2147483647 and text that is no number becomes 0. For
        // other kinds the index stays -1.
        const long long value = std::strtoll(extra.c_str(), nullptr, 10);
        wtIndex = static_cast<int>(std::max<long long>(INT32_MIN, std::min<long long>(INT32_MAX, value)));
    }
    if (marchKind == 5) team = extra;

    // 6. The march.
    auto* command = new WorldMarchCommand(targetIndex, marchType, ownerFlag, soldiers, nullptr, extraOwner, generals,
                                          wtIndex, team, altarHeroId);
    // The command carries the amount already taken from staminaValue, which is 0 when the order
    // cost nothing. It has to be set before sending, since the command is given away on the next
    // line.
    command->setStaminaTaken(cost);
    command->sendAndRelease();

    // 7. The view goes to the own city.
    gotoTilePoint(w->getOwnCityPoint(), false);
}
