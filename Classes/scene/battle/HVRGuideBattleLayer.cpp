/*
 * Plays a scripted battle over the city from an XML timeline, in ticks of 0.1 s. init files the
 * timeline's items under the tick they are due at; onEnterFrame then advances the tick, lets the
 * units act, spawns the people due and runs the operations due. Operations start zombie waves,
 * soldiers, bombs, a plane or camera moves, or pause the layer for a guide step, which
 * battleBuildGuideEnd ends. Units are children of the layer, draw through its shared batches and
 * sit in three lists; only the zombie list is open to the kill checks. The end notice leads to
 * removeSelf.
 */
#include "scene/battle/HVRGuideBattleLayer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "Ext/GUI/HVRCommonUtilsVisual.h"
#include "Ext/GUI/HVRTouchSwitch.h"
#include "Ext/HVRBattleNotifications.h"
#include "Ext/HVRCityNotifications.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRGuideViewNotifications.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRNotificationCenter.h"
#include "Ext/HVRSingleton.h"
#include "Ext/HVRXMLParser.h"
#include "controller/HVRParticleController.h"
#include "controller/HVRSceneController.h"
#include "controller/HVRSoundController.h"
#include "controller/SelfParticle.h"
#include "model/HVRRecordHelpers.h"
#include "scene/battle/HVRGuideBattleCity.h"
#include "scene/battle/HVRGuideRandom.h"
#include "scene/battle/HVRGuideUnit.h"
#include "scene/building/HVRBuildingScene.h"
#include "view/HVRGameUI.h"

using namespace engine;

namespace {

constexpr const char* kGuideSheet = "Battle/guide_soldier.plist";
constexpr const char* kWorldSheet = "World/World_3.plist";
constexpr int kMaxPerOperation = 500;  // units or sprites one operation makes at most
constexpr int kLastTick = 1 << 24;     // a float tick count stops growing there

// The wall line of the type-1 wave.
const Vec2 kWallStart(1466, 553);
const Vec2 kWallEnd(3573, 1613);

// The order matters: chooseZombieName redraws index 3 when fewer of that kind are wanted, and
// showDeadSanshi draws from the first three only.
const char* const kZombieNames[] = {"yuren", "xunmenglong", "keduo", "lvlong"};

std::string attr(const Dictionary* item, const char* key) { return item->valueForKey(key)->getString(); }
int attrInt(const Dictionary* item, const char* key) { return item->valueForKey(key)->intValue(); }
double attrReal(const Dictionary* item, const char* key) {
    return HVRRecordHelpers::parseSciNumber(attr(item, key));
}
float attrFloat(const Dictionary* item, const char* key) {
    double value = attrReal(item, key);
    // Clamped first because converting a double outside float's range is undefined behaviour.
    return static_cast<float>(std::max(-1e30, std::min(1e30, value)));
}
Vec2 loosePoint(const Dictionary* item, const char* key) {
    return HVRCommonUtils::getPointByString(attr(item, key), ",");
}

// A negative count from the timeline becomes 0, so the loops that use it simply do not run.
int clampCount(int count) { return std::max(0, std::min(count, kMaxPerOperation)); }
int whole(double value) { return HVRRecordHelpers::truncToInt(value); }

double r01(const char* site) { return HVRGuideRandom::uniform(site); }
double r11(const char* site) { return HVRGuideRandom::uniformSigned(site); }

// A draw from "min,max": the integer part of (max - min) x r + min.
int drawSpeed(const std::string& range, double r) {
    std::vector<std::string> parts;
    HVRCommonUtils::splitString(range, ",", parts);
    // A missing half counts as 0. "80,120" with r 0.5 gives 40 x 0.5 + 80 = 100; an empty text
    // gives 0, which callers read as the unit's default speed.
    double low = parts.empty() ? 0 : String(parts[0]).intValue();
    double high = parts.size() > 1 ? String(parts[1]).intValue() : 0;
    return whole((high - low) * r + low);
}

std::string twoPointPath(int x0, int y0, int x1, int y1) {
    // Four ints of at most 11 characters, three separators and the closing zero need 48 bytes, so
    // 64 always fit.
    char buffer[64];
    std::snprintf(buffer, sizeof(buffer), "%d,%d|%d,%d", x0, y0, x1, y1);
    return buffer;
}

// One timed step, with the leading "|" that lets it be appended to an action text that already has
// a first step. A time of 2.5 with status 2 and parameter 9 gives "|2.500000,2,9".
std::string actionEntry(double time, int status, int parameter) {
    char buffer[96];
    std::snprintf(buffer, sizeof(buffer), "|%f,%d,%d", time, status, parameter);
    return buffer;
}

// The tick at which tick / 10 in single precision equals the time in single precision; 0 for none.
int tickOfTime(const std::string& text) {
    float born = static_cast<float>(HVRRecordHelpers::parseSciNumber(text));
    // Written as a negation so that a NaN is turned away together with zero and negative times.
    if (!(born > 0) || born * 10.0f > static_cast<float>(kLastTick) + 1) return 0;
    // Rounding gives the likely tick and its neighbours are tried as well. "0.3" gives 3, as 3 /
    // 10 equals 0.3 in single precision. "0.25" rounds to 3, but none of 0.2, 0.3 and 0.4 equals
    // it, so the result is 0 and the item is not scheduled.
    long guess = std::lround(static_cast<double>(born) * 10.0);
    for (long n = std::max(1L, guess - 1); n <= guess + 1 && n <= kLastTick; ++n)
        if (static_cast<float>(n) / 10.0f == born) return static_cast<int>(n);
    return 0;
}

// Whether the text is a plain decimal number that fits an int.
bool decimalId(const std::string& text, int& id) {
    // Nine digits reach 999999999 at most, which an int holds, so atoi cannot overflow.
    if (text.empty() || text.size() > 9) return false;
    for (char c : text)
        if (c < '0' || c > '9') return false;
    id = std::atoi(text.c_str());
    return true;
}

// The crossing of line a-b with line c-d: t along c-d; false for parallel lines.
bool lineCrossing(const Vec2& a, const Vec2& b, const Vec2& c, const Vec2& d, double& t) {
    // Worked in double to keep the products exact enough. With a (0,0), b (10,0), c (5,-5) and d
    // (5,5) the denominator is 100 and t is 50 / 100 = 0.5, the middle of c-d. Both are treated as
    // endless lines, so t may be below 0 or above 1.
    double denominator = double(d.y - c.y) * (b.x - a.x) - double(d.x - c.x) * (b.y - a.y);
    if (denominator == 0) return false;
    t = (double(b.x - a.x) * (a.y - c.y) - double(b.y - a.y) * (a.x - c.x)) / denominator;
    return std::isfinite(t);
}

HVRNotificationCenter* notices() { return HVRNotificationCenter::sharedNotificationCenter(); }
HVRSoundController* sound() { return HVRSoundController::sharedSound(); }

void setHudVisible(bool visible) {
    if (HVRGameUI* ui = HVRSingleton<HVRGameUI>::existing()) ui->setVisible(visible);
}

// A sprite batch draws from a single texture, so the batch takes the texture of one sample
// picture, and the sprites later put into it must come from that same texture.
SpriteBatchNode* makeBatch(Node* parent, const char* picture, int z) {
    SpriteFrame* frame = HVRLoadSprite::loadResource(picture);
    SpriteBatchNode* batch = SpriteBatchNode::create(frame ? frame->getTextureName() : std::string(),
                                                     HVRGuideBattleLayer::kBatchCapacity);
    parent->addChild(batch, z);
    return batch;
}

}  // namespace

HVRGuideBattleLayer* HVRGuideBattleLayer::create() {
    auto* layer = new HVRGuideBattleLayer();
    return autoreleasedOrNull(layer, layer->init());
}

// Returns null when there is no city to play on; otherwise the city makes the layer and hands it
// back.
HVRGuideBattleLayer* HVRGuideBattleLayer::playOnCity() {
    HVRBuildingScene* city = HVRSceneController::getInstance()->getBuildingScene();
    return city ? city->onPlayBattle() : nullptr;
}

HVRGuideBattleLayer::~HVRGuideBattleLayer() {
    // Needed here too, for a layer that is destroyed without having passed through onExit.
    stopLoops();
    // The frames go before the texture sweep, since a cached frame keeps its texture in use and
    // the sweep frees unused ones only. The world sheet loaded in init stays in the cache.
    SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(kGuideSheet);
    TextureCache::getInstance()->removeUnusedTextures();
}

bool HVRGuideBattleLayer::init() {
    if (!Layer::init()) return false;
    // Touches pass on to the city below (the layer swallows nothing).
    m_touch = std::make_unique<HVRTouchSwitch>(this, false, [this](EventListenerTouchOneByOne* listener) {
        listener->onTouchBegan = [this](Touch* touch, Event* event) { return onTouchBegan(touch, event); };
    });
    m_touch->setEnabled(true);
    // The sheets must be in the cache before the batches are made, because makeBatch finds each
    // texture through a frame.
    SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kWorldSheet);
    SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kGuideSheet);
    // The z values set the layering: soldiers at 1, zombies at 2, the upper soldiers at 100, then
    // missiles at 9998 (see missileContainer), the plane at 9999 and effects on top at 10000.
    m_soldierBatch = makeBatch(this, "a010_0_N_attack_0_1.png", 1);
    m_zombieBatch = makeBatch(this, "yuren_N_attack_0.png", 2);
    m_upperSoldierBatch = makeBatch(this, "a010_0_N_attack_0_1.png", 100);
    m_effectBatch = makeBatch(this, "miss_att0.png", 10000);
    m_planeBatch = makeBatch(this, "Dragon_1.png", 9999);
    HVRXMLParser* timeline = HVRXMLParser::parseWithFile(kTimeline, kTimeline);
    // An empty parser takes the place of a timeline that could not be read, so the lookups below
    // still have an object to ask. The reference that came with the parsed one is given back once
    // m_timeline holds its own.
    m_timeline = timeline ? timeline : HVRXMLParser::create();
    if (timeline) timeline->release();
    indexGroup("people", kPeopleBase, m_duePeople);
    indexGroup("Operation", kOperationBase, m_dueOperations);
    HVRGuideBattleCity::setDragLock(true);
    return true;
}

// Files the group's keys under their due tick: an item born at "1.5" goes into due[15]. Keys that
// are not plain numbers, ids below the base and items whose time matches no tick are left out and
// so are not started by the clock.
void HVRGuideBattleLayer::indexGroup(const std::string& name, int base, std::map<int, std::vector<std::string>>& due) {
    Dictionary* group = m_timeline->getGroupByKey(name);
    std::vector<std::pair<int, std::string>> ids;
    for (const std::string& key : group->allKeys()) {
        int id = 0;
        if (decimalId(key, id) && id >= base) ids.emplace_back(id, key);
    }
    // Sorted by number rather than as text, where "100000" would come before "20000". Items that
    // share a tick therefore run in ascending id order.
    std::sort(ids.begin(), ids.end());
    for (const auto& [id, key] : ids) {
        auto* entry = dynamic_cast<Dictionary*>(group->objectForKey(key));
        if (!entry) continue;
        if (int tick = tickOfTime(attr(entry, "born"))) due[tick].push_back(key);
    }
}

Dictionary* HVRGuideBattleLayer::item(const std::string& id) const { return m_timeline->getObjectByKey(id); }

// Lists people before operations, the order in which onEnterFrame handles them within a tick.
std::vector<std::string> HVRGuideBattleLayer::dueIds(int tick) const {
    std::vector<std::string> ids;
    for (const auto* due : {&m_duePeople, &m_dueOperations}) {
        auto found = due->find(tick);
        if (found != due->end()) ids.insert(ids.end(), found->second.begin(), found->second.end());
    }
    return ids;
}

void HVRGuideBattleLayer::onEnter() {
    Layer::onEnter();
    // The interval ties the clock to the timeline: tick n stands for n / 10 seconds, as tickOfTime
    // assumes. Changing one without the other shifts the whole script.
    schedule([this](float dt) { onEnterFrame(dt); }, 0.1f, "HVRGuideBattleLayer::onEnterFrame");
    notices()->addObserver(this, &HVRGuideBattleLayer::removeSelf, notice::kGuideBattleEnd);
    notices()->addObserver(this, &HVRGuideBattleLayer::onTankAppear, notice::kTankAppear);
    notices()->addObserver(this, &HVRGuideBattleLayer::onKaAppear, notice::kKaAppear);
    sound()->playBGMusic("m_field");
    sound()->playEffects("alert");
    setHudVisible(false);
}

void HVRGuideBattleLayer::onExit() {
    // Mirrors onEnter, so that a layer off the stage gets no more notices. Unscheduling everything
    // stops both the battle clock and the shooting sound.
    notices()->removeObserver(this, notice::kKaAppear);
    notices()->removeObserver(this, notice::kTankAppear);
    notices()->removeObserver(this, notice::kGuideBattleEnd);
    unscheduleAllCallbacks();
    stopLoops();
    Layer::onExit();
}

bool HVRGuideBattleLayer::onTouchBegan(Touch*, Event*) { return true; }

void HVRGuideBattleLayer::startLoop(const char* name) {
    // An id of 0 means that nothing started, so there is nothing to stop later. Loops begun here
    // must be remembered, as they would otherwise play on after the battle.
    if (unsigned int id = sound()->playEffects(name, true)) m_loops.push_back(id);
}

void HVRGuideBattleLayer::stopLoops() {
    for (unsigned int id : m_loops) sound()->stopEffect(id);
    m_loops.clear();
}

void HVRGuideBattleLayer::playShootSound(float) {
    static const char* const hits[] = {"hit1", "hit2", "hit3", "hit4"};
    // The lowest two bits give an index from 0 to 3; bits of 6, for example, give 2 and so "hit3".
    sound()->playEffects(hits[HVRGuideRandom::bits("battle.hitSound") & 3]);
}

// One tick of the battle. Units already present act before new ones are spawned, so a unit gets
// its first own tick on the one after its spawn. People come before operations, so an operation
// that pauses the units also reaches those that joined m_generalList in the same tick.
void HVRGuideBattleLayer::onEnterFrame(float) {
    // Set by operation 3. The layer stays on stage but the script stands still until the end
    // notice removes it.
    if (m_ended) return;
    checkZombieDead();
    // Hidden again on each tick, in case something else has shown the HUD since onEnter.
    if (HVRGameUI* ui = HVRSingleton<HVRGameUI>::existing())
        if (ui->isVisible()) ui->setVisible(false);
    // Raised before the lookups, so the first call is tick 1 and tick 0 is free to mean "no due
    // time".
    if (m_ticks < kLastTick) ++m_ticks;
    for (const UnitList* list : {&m_generalList, &m_zombieList, &m_riflemanList})
        for (size_t i = 0; i < list->size(); ++i) (*list)[i]->onEnterFrame(0);  // a tick may append
    massiveZombieDead();
    auto people = m_duePeople.find(m_ticks);
    if (people != m_duePeople.end())
        for (const std::string& id : people->second) spawnPeople(id);
    auto operations = m_dueOperations.find(m_ticks);
    if (operations != m_dueOperations.end())
        for (const std::string& id : operations->second) runOperation(id);
    if (m_ticks == kShootTick) {
        startLoop("jiqiang_fire1");
        // Played once by hand, because the schedule below first fires after its 0.4 s interval.
        playShootSound(0);
        schedule([this](float dt) { playShootSound(dt); }, 0.4f, "HVRGuideBattleLayer::playShootSound");
    }
}

namespace {

// Picks the batch from the item's "png" text: "2" effects, "3" zombies, "4" the upper soldiers,
// anything else the soldiers. Scripted units do not use the upper batch, so a "4" among them lands
// with the soldiers.
SpriteBatchNode* batchFor(const std::string& png, bool scripted, SpriteBatchNode* soldier, SpriteBatchNode* zombie,
                          SpriteBatchNode* upper, SpriteBatchNode* effect) {
    if (png == "2") return effect;
    if (png == "3") return zombie;
    if (png == "4" && !scripted) return upper;
    return soldier;
}

}  // namespace

// Builds a unit from a timeline item. The unit node becomes a child of the layer, while the batch
// is handed to it separately. The caller has to put the unit into one of the lists, as a unit in
// none of them would get no ticks.
HVRGuideUnit* HVRGuideBattleLayer::spawnItem(Dictionary* entry, bool scripted) {
    if (HVRRecordHelpers::split(attr(entry, "position"), "|").empty()) return nullptr;  // no start point
    SpriteBatchNode* batch =
        batchFor(attr(entry, "png"), scripted, m_soldierBatch, m_zombieBatch, m_upperSoldierBatch, m_effectBatch);
    HVRGuideUnit* unit = HVRGuideUnit::create(
        attrInt(entry, "type"), batch, attr(entry, "resource"), attr(entry, "position"), attrInt(entry, "speed"),
        attrInt(entry, "zorder"), attr(entry, "action"), attrFloat(entry, "scale"),
        static_cast<float>(attrInt(entry, "delay")), attrInt(entry, "repeat"), attrInt(entry, "png"),
        attr(entry, "des"));
    if (unit) addChild(unit);
    return unit;
}

// Even a unit drawn in the zombie batch goes into the general or the rifleman list here. Only
// makeZombie fills m_zombieList, so wall, bomb and plane kills do not touch units spawned this
// way.
void HVRGuideBattleLayer::spawnPeople(const std::string& id) {
    if (HVRGuideUnit* unit = spawnItem(item(id), false))
        (unit->getResource() == "a030_1" ? m_riflemanList : m_generalList).emplace_back(unit);
}

// Makes units straight from their ids, both ends included, whatever their "born" time says; ids
// that are absent or give no unit are skipped. Each is paused at once and joins m_generalList,
// which is the list battleBuildGuideEnd resumes.
void HVRGuideBattleLayer::spawnScripted(int firstId, int lastId) {
    Dictionary* people = m_timeline->getGroupByKey("people");
    for (int id = firstId; id <= lastId; ++id) {
        auto* entry = dynamic_cast<Dictionary*>(people->objectForKey(std::to_string(id)));
        HVRGuideUnit* unit = entry ? spawnItem(entry, true) : nullptr;
        if (!unit) continue;
        unit->pauseCurAction();
        m_generalList.emplace_back(unit);
    }
}

void HVRGuideBattleLayer::removeScriptedSprites() {
    for (auto& sprite : m_scriptedSprites) sprite->removeFromParentAndCleanup(true);
    m_scriptedSprites.clear();
}

void HVRGuideBattleLayer::afterToopsMoved() {
    removeScriptedSprites();
    spawnScripted(10017, 10025);
}

void HVRGuideBattleLayer::afterTankMoved() {
    afterToopsMoved();
    spawnScripted(10027, 10032);
    removeScriptedSprites();
    // Posted last, so that whoever listens finds the units already in place.
    notices()->postNotification(notice::kGuideIndexChange, String::create("tank_appear"));
}

void HVRGuideBattleLayer::checkZombieDead() {
    for (size_t i = 0; i < m_zombieList.size(); ++i) {
        HVRGuideUnit* zombie = m_zombieList[i].get();
        if (zombie->isDead()) continue;
        Vec2 p = zombie->getSprPosition();
        double x = p.x, y = p.y;
        // The first line runs from (1914, 601) to (3523, 1506), the second from (2207, 601) to
        // (3721, 1484), lower down and further right. At x 2207 a zombie with y of about 766 or
        // more gets zombieDead; from 601 up to there it gets zombieRandomDead, asked again on each
        // tick while it stays there alive. Testing the upper line first matters, since a point
        // above it would pass the second test too.
        if (x >= 1914 && x <= 3523 && y >= (x - 1914) / 1.777900552486188 + 601) zombie->zombieDead();
        else if (x >= 2207 && x <= 3721 && y >= (x - 2207) / 1.7146092865232163 + 601) zombie->zombieRandomDead();
    }
}

void HVRGuideBattleLayer::massiveZombieDead() {
    // Switched on by showAirPlane.
    if (!m_massDeath) return;
    for (auto& zombie : m_zombieList) {
        if (zombie->isDead()) continue;
        // Each living zombie in turn has a 4 in 10 chance, and the first one hit ends the walk. So
        // at most one dies per tick, those early in the list tend to go first, and some ticks kill
        // none.
        if (HVRGuideRandom::bits("battle.massDeath") % 10 < 4) {
            zombie->zombieDead();
            return;
        }
    }
}

Vec2 HVRGuideBattleLayer::splitSrtingToPoint(const std::string& text, const std::string& separator) {
    if (separator.empty()) return Vec2::ZERO;
    size_t at = text.find(separator);
    // Exactly one separator is accepted: "12,34" gives (12, 34), while "12" and "1,2,3" both give
    // the zero point.
    if (at == std::string::npos || text.find(separator, at + separator.size()) != std::string::npos) return Vec2::ZERO;
    auto real = [](const std::string& part) {
        double value = HVRRecordHelpers::parseSciNumber(part);
        return static_cast<float>(std::max(-1e30, std::min(1e30, value)));
    };
    return Vec2(real(text.substr(0, at)), real(text.substr(at + separator.size())));
}

void HVRGuideBattleLayer::runOperation(const std::string& id) {
    Dictionary* op = item(id);
    int type = attrInt(op, "type");
    // Recorded before it runs, so types the switch does not know are listed as well.
    m_operationsRun.push_back(type);
    switch (type) {
        case 0:
        case 1: {
            std::string position = attr(op, "position");
            // Checked here because splitSrtingToPoint turns a malformed text into (0, 0), and the
            // camera would then travel to that corner instead of staying put.
            if (HVRCommonUtils::split(position, ",")->count() != 2) break;
            Vec2 point = splitSrtingToPoint(position, ",");
            if (type == 0) HVRGuideBattleCity::onMoveToPos(point.x, point.y, attrFloat(op, "duration"), attrFloat(op, "scale"));
            else HVRGuideBattleCity::moveToPosQ(point.x, point.y, attrFloat(op, "duration"), attrFloat(op, "scale"));
            break;
        }
        case 2: HVRGuideBattleCity::onFristBattleFinish(); break;
        case 3:
            m_canClick = true;
            HVRGuideBattleCity::onFristBattleOver();
            // Later operations of this same tick still run; from the next tick on, onEnterFrame
            // returns at once. The shooting sound has its own schedule, which the flag does not
            // stop, so it is taken off here.
            m_ended = true;
            unschedule("HVRGuideBattleLayer::playShootSound");
            break;
        case 4: {
            Vec2 origin = loosePoint(op, "origin");
            Vec2 size = loosePoint(op, "rect");
            showSangShi(attrInt(op, "num"), Rect(origin.x, origin.y, size.x, size.y), attrInt(op, "moveType"),
                        loosePoint(op, "aimpoint"), attr(op, "speedRect"), attrInt(op, "bossDecrease"),
                        attrFloat(op, "distance"));
            break;
        }
        case 5: HVRGuideBattleCity::showBlinkRed(attrFloat(op, "duration")); break;
        case 6:
            showSangShiDui(HVRRecordHelpers::split(attr(op, "position"), "|"), attr(op, "res"), attrFloat(op, "rotation"));
            break;
        case 7:
            // Hands control to a guide step: the city may be dragged again, and
            // battleBuildGuideEnd locks it once more.
            HVRGuideBattleCity::setDragLock(false);
            if (attrInt(op, "isPause") == 1) {
                // This stops the layer's own clock and actions but not those of its children,
                // hence the loop over the units. The same two lists are resumed in
                // battleBuildGuideEnd.
                pause();
                for (const UnitList* list : {&m_generalList, &m_zombieList})
                    for (const auto& unit : *list) unit->pauseCurAction();
            }
            HVRGuideBattleCity::onFirstBattleGuide(attr(op, "guideId"));
            // Silences the layer's loops too, which is why battleBuildGuideEnd starts the machine
            // gun loop anew.
            sound()->stopAllEffects();
            break;
        case 8:
            showAirPlane(splitSrtingToPoint(attr(op, "position"), ","), splitSrtingToPoint(attr(op, "aimpoint"), ","),
                         attrFloat(op, "duration"));
            break;
        case 9:
            showDeadSanshi(attrFloat(op, "start"), attrFloat(op, "end"), attrFloat(op, "num"), attrFloat(op, "deadDelay"));
            break;
        case 10:
            showMissile(splitSrtingToPoint(attr(op, "position"), ","), splitSrtingToPoint(attr(op, "movePoint"), ","),
                        attrFloat(op, "moveTime"), attr(op, "res"));
            break;
        case 11:
            showChenTuAnimation(attr(op, "res"), splitSrtingToPoint(attr(op, "position"), ","),
                                splitSrtingToPoint(attr(op, "movePoint"), ","), attrFloat(op, "moveTime"),
                                attrFloat(op, "appearDelayTime"));
            break;
        case 12:
            showUnitsScatterFromOnePoint(attr(op, "resource"), attrInt(op, "num"), loosePoint(op, "origin"),
                                         loosePoint(op, "target"), attrInt(op, "r"), attr(op, "speedRect"),
                                         attr(op, "action"));
            break;
        case 13:
            showLineupUnitsMove(attr(op, "resource"), attrInt(op, "num"), loosePoint(op, "leftBottomPoint"),
                                loosePoint(op, "rightUpPoint"), loosePoint(op, "dir"), attr(op, "speedRect"),
                                attr(op, "action"));
            break;
        case 14:
            showBulletsFromLine(attrInt(op, "num"), loosePoint(op, "leftBottomPoint"), loosePoint(op, "rightUpPoint"),
                                loosePoint(op, "dir"), attr(op, "delayRect"), attrInt(op, "repeat"),
                                attrFloat(op, "scale"));
            break;
        case 15:
            showFireman(attrInt(op, "num"), attr(op, "speedRect"), loosePoint(op, "topoint"), loosePoint(op, "origin"),
                        loosePoint(op, "rect"));
            break;
        case 16:
            showAnimation(attr(op, "position"), attrFloat(op, "scale"), attr(op, "resource"), attrInt(op, "framcount"));
            break;
        case 17: showNewBomb(splitSrtingToPoint(attr(op, "position"), ",")); break;
        default: break;
    }
}

// --- the zombie waves ---

std::string HVRGuideBattleLayer::chooseZombieName(int bossDecrease, bool thirdDraw) {
    int i = whole(r01("wave.name") * 4);
    // With bossDecrease 1, index 3 is drawn again, so with even draws its chance falls from 1 in 4
    // to 1 in 16, or to 1 in 64 where a third draw is allowed.
    if (bossDecrease == 1 && i == 3) {
        i = whole(r01("wave.name") * 4);
        if (thirdDraw && i == 3) i = whole(r01("wave.name") * 4);
    }
    // The clamp covers a draw of exactly 1, which would give index 4, past the end of the table.
    return kZombieNames[std::max(0, std::min(i, 3))];
}

// The one place that fills m_zombieList. Anything that checkZombieDead, massiveZombieDead or
// bombDamageArea should be able to kill has to be made here.
HVRGuideUnit* HVRGuideBattleLayer::makeZombie(const std::string& name, const std::string& path, int speed,
                                             const std::string& action, int repeat) {
    HVRGuideUnit* zombie = HVRGuideUnit::create(2, m_zombieBatch, name, path, speed, 100, action, 1, 1, repeat, 1, "");
    if (!zombie) return nullptr;
    addChild(zombie);
    m_zombieList.emplace_back(zombie);
    return zombie;
}

// Move type 0 walks to a point, 1 walks along a direction up to the wall line, and any other value
// takes the third form, which gives its zombies no timed death.
void HVRGuideBattleLayer::showSangShi(int num, const Rect& area, int moveType, const Vec2& aim,
                                      const std::string& speedRect, int bossDecrease, float distance) {
    if (moveType == 0) showSangShiWithAimPoint(num, area, aim, speedRect, bossDecrease);
    else if (moveType == 1) showSangShiWithNoriAimPoint(num, area, aim, speedRect, bossDecrease, distance);
    else showSangShiWithStandy(num, area, aim, speedRect, bossDecrease);
}

void HVRGuideBattleLayer::showSangShiWithAimPoint(int num, const Rect& area, const Vec2& aim,
                                                  const std::string& speedRect, int bossDecrease) {
    for (int i = 0; i < clampCount(num); ++i) {
        std::string action = "0.1,4,9";
        std::string name = chooseZombieName(bossDecrease, true);
        int x0 = whole(area.origin.x + r01("wave.x") * area.size.width);
        // The product of two draws favours small values: its average is a quarter of the height
        // instead of half, so the wave is denser near the area's origin edge.
        int y0 = whole(area.origin.y + r01("wave.y") * r01("wave.y") * area.size.height);
        std::string path = twoPointPath(x0, y0, whole(aim.x), whole(aim.y));
        int speed = drawSpeed(speedRect, r01("wave.speed"));
        // The share of the way walked before dying, below 0.6. A share under 0.3 is drawn again up
        // to twice, so with even draws only one zombie in eight falls that early.
        double f = r01("wave.fraction") * 0.6;
        for (int draw = 0; draw < 2 && f < 0.3; ++draw) f = r01("wave.fraction") * 0.6;
        Vec2 walk = (Vec2(whole(aim.x), whole(aim.y)) - Vec2(x0, y0)) * static_cast<float>(f);
        // A drawn speed of 0 leaves the unit at its own 90: its death time follows that speed.
        double t = walk.length() / (speed > 0 ? speed : HVRGuideUnit::kDefaultSpeed);
        action += actionEntry(t, 2, 9) + actionEntry(t + 0.5, 6, 1);
        makeZombie(name, path, speed, action, 1);
    }
}

void HVRGuideBattleLayer::showSangShiWithNoriAimPoint(int num, const Rect& area, const Vec2& aim,
                                                      const std::string& speedRect, int bossDecrease, float distance) {
    for (int i = 0; i < clampCount(num); ++i) {
        std::string action = "0.1,4,9";
        std::string name = chooseZombieName(bossDecrease, true);
        double s = r01("wave.speed");
        // Signed draws spread the start to both sides, so here the area's origin is the middle of
        // the spread and its size the reach each way, unlike in the other two waves.
        int x0 = whole(area.origin.x + r11("wave.x") * area.size.width);
        int y0 = whole(area.origin.y + r11("wave.y") * r01("wave.y") * area.size.height);
        Vec2 start(x0, y0);
        // The aim is a direction here, scaled by the distance, and not a point on the map.
        Vec2 end = start + aim * distance;
        Vec2 endWhole(whole(end.x), whole(end.y));
        double t = 0;
        // A path parallel to the wall line never meets it, so there is no time of death to work
        // out and that zombie is left out; the wave is then smaller than num.
        if (!lineCrossing(kWallStart, kWallEnd, start, end, t)) continue;
        // t is the share of the path at which it meets the wall line. A path of 1000 with t 0.3
        // gives 300, and at speed 60 the death comes after 5 s. The absolute value keeps the time
        // positive when the crossing lies behind the start.
        double length = (end - start).length() * std::fabs(t);
        int speed = drawSpeed(speedRect, s);
        double time = length / (speed > 0 ? speed : HVRGuideUnit::kDefaultSpeed);
        action += actionEntry(time, 2, 5);
        makeZombie(name, twoPointPath(x0, y0, whole(endWhole.x), whole(endWhole.y)), speed, action, 1);
    }
}

void HVRGuideBattleLayer::showSangShiWithStandy(int num, const Rect& area, const Vec2& aim, const std::string&,
                                                int bossDecrease) {
    for (int i = 0; i < clampCount(num); ++i) {
        std::string name = chooseZombieName(bossDecrease, false);
        int x0 = whole(area.origin.x + r01("wave.x") * area.size.width);
        int y0 = whole(area.origin.y + r01("wave.y") * r01("wave.y") * area.size.height);
        // One action entry and no timed death: these last until the wall check, a bomb or the
        // plane's mass death reaches them. The aim only supplies the second point of the path.
        makeZombie(name, twoPointPath(x0, y0, whole(aim.x), whole(aim.y)), 0, "0.2,0,9", 10000);
    }
}

void HVRGuideBattleLayer::showDeadSanshi(float start, float end, float num, float deadDelay) {
    // The count is a fraction-friendly float: 2.5 makes three units.
    for (int c = 0; c < kMaxPerOperation && static_cast<float>(c) < num; ++c) {
        std::string name = kZombieNames[std::min(2, whole(r01("row.name") * 3))];
        // u runs along the row, and the places follow a slope of one half with a spread of 80 up
        // or down. With u 400, x is 1866 and y is 200 + 353 = 553, give or take 80.
        double u = r01("row.x") * (end - start) + start;
        double x = u + 1466;
        double y = u * 0.5 - (r01("row.y") * 160 - 80) + 353;
        char path[96];
        std::snprintf(path, sizeof(path), "%f,%f", x, y);
        // Of the values 0 to 3, 0 leaves the unit without a death entry, so about one in four
        // stays.
        int k = whole(r01("row.dies") * 4);
        std::string action = "0.1,0,9";
        if (k > 0) {
            char buffer[96];
            // Each later unit dies 0.1 s after the one before, so the deaths run along in the
            // order of making: with a deadDelay of 1, number 5 goes at 0.5 + 0.3 + 1 = 1.8 s.
            std::snprintf(buffer, sizeof(buffer), "0.1,0,9|%f,2,9", c * 0.1 + 0.3 + deadDelay);
            action = buffer;
        }
        HVRGuideUnit* unit =
            HVRGuideUnit::create(2, m_zombieBatch, name, path, 0, 200, action, 1, 1, 1, 3, "dendsangshi");
        if (!unit) continue;
        addChild(unit, k > 0 ? 1 : 0);
        // Kept in the general list, so the zombie kill checks pass these by and only their own
        // action text ends them.
        m_generalList.emplace_back(unit);
    }
}

void HVRGuideBattleLayer::showSangShiDui(const std::vector<std::string>& points, const std::string& res, float rotation) {
    int made = 0;
    for (const std::string& point : points) {
        if (++made > kMaxPerOperation) break;
        Sprite* sprite = HVRLoadSprite::createSprite(res + ".png");
        sprite->setPosition(splitSrtingToPoint(point, ","));
        sprite->setRotation(rotation);
        sprite->setScale(2);
        // Plain sprites, not units: no list holds them, so they get no ticks and no kill check
        // sees them. They go when the batch goes.
        m_zombieBatch->addChild(sprite);
    }
}

// --- soldiers and vehicles ---

void HVRGuideBattleLayer::addSoldier(HVRGuideUnit* unit) {
    // Accepts null, so callers can pass the result of HVRGuideUnit::create straight in.
    if (!unit) return;
    addChild(unit);
    m_generalList.emplace_back(unit);
}

void HVRGuideBattleLayer::showUnitsScatterFromOnePoint(const std::string& resource, int num, const Vec2& origin,
                                                       const Vec2& target, int r, const std::string& speedRect,
                                                       const std::string& action) {
    for (int i = 0; i < clampCount(num); ++i) {
        // Spreads the end points over a square reaching r to each side of the target: r 100 and a
        // draw of 0.75 give 50 to the right. All units share the starting point.
        int x = whole(target.x + whole((2 * r01("scatter.x") - 1) * r));
        int y = whole(target.y + whole((2 * r01("scatter.y") - 1) * r));
        std::string path = twoPointPath(whole(origin.x), whole(origin.y), x, y);
        int speed = drawSpeed(speedRect, r01("scatter.speed"));
        addSoldier(HVRGuideUnit::create(1, m_soldierBatch, resource, path, speed, 100, action, 1, 0, 1, 1, "man1"));
    }
}

void HVRGuideBattleLayer::showLineupUnitsMove(const std::string& resource, int num, const Vec2& leftBottom,
                                              const Vec2& rightUp, const Vec2& dir, const std::string& speedRect,
                                              const std::string& action) {
    int dx = whole(rightUp.x - leftBottom.x);
    int dy = whole(rightUp.y - leftBottom.y);
    for (int i = 0; i < clampCount(num); ++i) {
        // Shifts each place back by up to half a step, so the line looks uneven. With num 4, dx
        // 400, i 2 and a draw of 0.5, f is 1.75 and the unit stands 175 from the left end. The
        // first one may stand slightly before that end.
        double f = i + r01("lineup.place") * 0.5 - 0.5;
        // Divides by the full num, not the clamped count: above 500, only the first part of the
        // line is filled. With num 0 the loop does not run, so there is no division by zero.
        int x = whole(dx * f / num + leftBottom.x);
        int y = whole(dy * f / num + leftBottom.y);
        // dir is an offset from the unit's own place, so the whole line moves in parallel.
        std::string path = twoPointPath(x, y, whole(x + dir.x), whole(y + dir.y));
        int speed = drawSpeed(speedRect, r01("lineup.speed"));
        addSoldier(HVRGuideUnit::create(1, m_soldierBatch, resource, path, speed, 100, action, 1, 0.1f, 1, 1, "car1"));
    }
}

void HVRGuideBattleLayer::showBulletsFromLine(int num, const Vec2& leftBottom, const Vec2& rightUp, const Vec2&,
                                              const std::string& delayRect, int repeat, float scale) {
    int dx = whole(rightUp.x - leftBottom.x);
    int dy = whole(rightUp.y - leftBottom.y);
    std::vector<std::string> range;
    HVRCommonUtils::splitString(delayRect, ",", range);
    double a = range.empty() ? 0 : HVRRecordHelpers::parseSciNumber(range[0]);
    double b = range.size() > 1 ? HVRRecordHelpers::parseSciNumber(range[1]) : 0;
    std::vector<SpriteFrame*> frames;
    for (int f = 0; f < 3; ++f)
        if (SpriteFrame* frame = HVRLoadSprite::getSF("firstbattle_zidan_" + std::to_string(f) + ".png")) frames.push_back(frame);
    int count = clampCount(num);
    for (int i = 0; i < count; ++i) {
        Sprite* bullet = HVRLoadSprite::createSprite("firstbattle_zidan_0.png");
        bullet->setScaleX(scale);
        bullet->setRotation(30);
        // Even steps from the left end: dx 300 with 4 bullets gives 0, 75, 150 and 225, so the
        // right end itself stays free. The 64-bit product keeps a large dx from overflowing.
        bullet->setPosition(Vec2(static_cast<float>(static_cast<int64_t>(i) * dx / count) + leftBottom.x,
                                 static_cast<float>(static_cast<int64_t>(i) * dy / count) + leftBottom.y));
        m_effectBatch->addChild(bullet, -1);
        // The time each frame is shown, not a wait before the start. "0.1,0.3" with a draw of 0.5
        // gives 0.2 s, so the three frames take 0.6 s per round; different draws keep the bullets
        // out of step.
        double delay = std::max(0.0, std::min(60.0, (b - a) * r01("bullets.delay") + a));
        Animation* animation = Animation::createWithSpriteFrames(frames, static_cast<float>(delay));
        bullet->runAction(Repeat::create(Animate::create(animation),
                                         static_cast<unsigned int>(std::max(1, std::min(repeat, 100000)))));
    }
}

void HVRGuideBattleLayer::showAnimation(const std::string& points, float scale, const std::string& frameFormat,
                                        int frameCount) {
    std::vector<SpriteFrame*> frames;
    std::string name;
    for (int i = 0; i < std::min(frameCount, 1000); ++i) {
        // The pattern comes from the timeline, so each name is built through the checking helper
        // and not by a direct format call.
        if (!HVRCommonUtils::formatFrameName(frameFormat, "", i, name)) {
            frames.clear();  // a pattern that fails the check shows nothing
            break;
        }
        // A missing frame is skipped and the rest still play, closer together.
        if (SpriteFrame* frame = HVRLoadSprite::getSF(name)) frames.push_back(frame);
    }
    if (frames.empty()) return;
    int made = 0;
    for (const std::string& point : HVRRecordHelpers::split(points, "|")) {
        if (++made > kMaxPerOperation) break;
        Sprite* sprite = Sprite::createWithSpriteFrame(frames.front());
        sprite->setPosition(splitSrtingToPoint(point, ","));
        sprite->setScale(scale);
        sprite->runAction(RepeatForever::create(Animate::create(Animation::createWithSpriteFrames(frames, 0.1f))));
        m_effectBatch->addChild(sprite);
    }
}

// --- bombs, missiles and the plane ---

void HVRGuideBattleLayer::showNewBomb(const Vec2& target) {
    Sprite* bomb = HVRLoadSprite::createSprite("yanwu.png");
    bomb->setAnchorPoint(Vec2(0.58f, 0));
    // Starts 200 to the left of the target and 200 above it: for (1000, 500) that is (800, 700).
    bomb->setPosition(target - Vec2(200, -200));
    bomb->setOpacity(0);
    bomb->setRotation(-45);
    bomb->setScale(2);
    m_effectBatch->addChild(bomb, 2);
    // Runs beside the fall below and pulses the width only. Being endless, it stops when bombHit
    // has the bomb remove itself.
    bomb->runAction(RepeatForever::create(
        Sequence::create({ScaleTo::create(0.15f, 2.2f, 2.0f), ScaleTo::create(0.15f, 2.0f, 2.0f)})));
    bomb->runAction(Sequence::create({FadeIn::create(0.1f), EaseOut::create(MoveTo::create(0.2f, target), 0.5f),
                                      CallFuncN::create([this](Node* node) { bombHit(node); })}));
}

// Runs when a bomb lands: blast, debris, sound, shake, and then the damage to zombies around the
// spot.
void HVRGuideBattleLayer::bombHit(Node* node) {
    Vec2 p = node->getPosition();
    Sprite* blast = HVRLoadSprite::createSprite("fristbattle_bomb_0.png");
    blast->setPosition(p);
    blast->setScale(3);
    std::vector<SpriteFrame*> frames;
    for (int i = 0; i < 12; ++i) {
        SpriteFrame* frame = HVRLoadSprite::getSF("miss2_att" + std::to_string(i) + ".png");
        // Stops at the first gap in the numbering, so the blast plays the unbroken run of frames
        // from 0, at most 12 of them or 0.6 s.
        if (!frame) break;
        frames.push_back(frame);
    }
    blast->runAction(Sequence::create({Animate::create(Animation::createWithSpriteFrames(frames, 0.05f)), RemoveSelf::create()}));
    m_effectBatch->addChild(blast);
    addDebris(p);
    node->runAction(Sequence::create({FadeOut::create(0.2f), RemoveSelf::create()}));
    static const char* const fires[] = {"tank_fire1", "tank_fire2", "tank_fire3"};
    sound()->playEffects(fires[HVRGuideRandom::bits("bomb.sound") % 3]);
    screenShake();
    // A box of 400 by 300 centred on the hit: a bomb at (1000, 500) reaches x 800 to 1200 and y
    // 350 to 650.
    bombDamageArea(Rect(p.x - 200, p.y - 150, 400, 300));
}

void HVRGuideBattleLayer::addDebris(const Vec2& position) {
    for (int i = 1; i <= 3; ++i) {
        if (SelfParticle* debris = HVRParticleController::createParticle("shiti_" + std::to_string(i), position)) {
            debris->setAutoRemoveOnFinish(true);
            addParticleToBatch(debris);
            debris->setScale(2);
        }
    }
}

void HVRGuideBattleLayer::bombDamageArea(const Rect& rect) {
    for (size_t i = 0; i < m_zombieList.size(); ++i) {
        HVRGuideUnit* zombie = m_zombieList[i].get();
        // The dead are skipped so that zombieDead is not started a second time on one unit.
        if (!zombie->isDead() && rect.containsPoint(zombie->getSprPosition())) zombie->zombieDead();
    }
}

void HVRGuideBattleLayer::screenShake() { HVRGuideBattleCity::shake(); }

// Made on first use. It also carries the pictures of showChenTuAnimation.
Node* HVRGuideBattleLayer::missileContainer() {
    if (!m_missileContainer) {
        m_missileContainer = Node::create();
        addChild(m_missileContainer.get(), 9998);
    }
    return m_missileContainer.get();
}

void HVRGuideBattleLayer::showMissile(const Vec2& from, const Vec2& to, float time, const std::string& res) {
    if (res.empty()) return;
    Node* container = missileContainer();
    float duration = std::max(0.0f, time);
    Sprite* missile = HVRLoadSprite::createSprite(res + ".png");
    missile->setPosition(from);
    missile->setScale(0.1f);
    container->addChild(missile);
    // The blast must come before RemoveSelf, because showBomb needs the missile's parent to work
    // out where it is on screen.
    missile->runAction(Sequence::create({MoveTo::create(duration, to),
                                         CallFuncN::create([this](Node* node) { showBomb(node); }),
                                         RemoveSelf::create()}));
    for (int i = 1; i <= 3; ++i) {
        SelfParticle* trail = HVRParticleController::createParticle("daodan01_" + std::to_string(i),
                                                                    container->getPosition() + from + Vec2(50, -120));
        // The trail is a child of a particle batch on the layer, not of the container, so the
        // container's position is added to both ends of its way. It flies as long as the missile
        // does.
        if (!trail) continue;
        trail->setAutoRemoveOnFinish(true);
        addParticleToBatch(trail);
        trail->runAction(Sequence::create(
            {MoveTo::create(duration, container->getPosition() + to + Vec2(200, 200)), RemoveSelf::create()}));
    }
}

void HVRGuideBattleLayer::showBomb(Ref* object) {
    auto* node = dynamic_cast<Node*>(object);
    if (!node) return;
    // The missile and the blast have different parents, so the spot goes through world
    // coordinates. Unlike bombHit, this shows only a blast and debris and hurts no zombie.
    Vec2 world = node->getParent() ? node->getParent()->convertToWorldSpace(node->getPosition()) : node->getPosition();
    Vec2 p = m_effectBatch->convertToNodeSpace(world);
    std::vector<SpriteFrame*> frames;
    for (int i = 0; i <= 4; ++i)
        if (SpriteFrame* frame = HVRLoadSprite::getSF("fristbattle_bomb_" + std::to_string(i) + ".png")) frames.push_back(frame);
    Sprite* blast = frames.empty() ? HVRLoadSprite::createSprite("fristbattle_bomb_0.png")
                                   : Sprite::createWithSpriteFrame(frames.front());
    blast->setPosition(p);
    blast->setVisible(false);
    blast->setScale(1.4f);
    m_effectBatch->addChild(blast);
    blast->runAction(Sequence::create({Show::create(), Animate::create(Animation::createWithSpriteFrames(frames, 0.12f)),
                                       Hide::create(), RemoveSelf::create()}));
    addDebris(p);
}

void HVRGuideBattleLayer::showAirPlane(const Vec2& from, const Vec2& to, float time) {
    // Takes the missiles still in flight and the endlessly looping pictures of showChenTuAnimation
    // off the stage with it.
    if (m_missileContainer && m_missileContainer->getParent()) m_missileContainer->removeFromParent();
    startLoop("plane_move");
    startLoop("jiqiang_fire1");
    m_canClick = false;
    // From the next massiveZombieDead call on, the zombies fall one by one.
    m_massDeath = true;
    Sprite* plane = HVRLoadSprite::createSprite("Dragon_1.png");
    plane->setPosition(from);
    m_planeBatch->addChild(plane, 100000);
    std::vector<SpriteFrame*> frames;
    for (const char* name : {"Dragon_1.png", "Dragon_2.png"})
        if (SpriteFrame* frame = HVRLoadSprite::getSF(name)) frames.push_back(frame);
    plane->runAction(Spawn::create({MoveTo::create(std::max(0.0f, time), to),
                                    Repeat::create(Animate::create(Animation::createWithSpriteFrames(frames, 0.083f)), 1000)}));
    float width = plane->getContentSize().width;
    // Sizes the plane to 360 wide whatever the picture measures: a width of 240 gives a scale of
    // 1.5. The check avoids a division by zero for an empty picture.
    if (width > 0) plane->setScale(480 / width * 0.75f);
}

void HVRGuideBattleLayer::showChenTuAnimation(const std::string& res, const Vec2& from, const Vec2& to, float moveTime,
                                              float delay) {
    float move = std::max(0.0f, moveTime);
    float wait = std::max(0.0f, delay);
    if (move + wait <= 0) wait = 0.1f;  // an endless loop of no length would spin
    Sprite* picture = HVRLoadSprite::createSprite(res + ".png");
    picture->setVisible(false);
    missileContainer()->addChild(picture);
    // Each round starts at from, moves, then hides for the wait. The first round begins at once;
    // with a move of 2 s and a wait of 1 s the picture returns every 3 s.
    picture->runAction(RepeatForever::create(Sequence::create(
        {Place::create(from), Show::create(), MoveTo::create(move, to), Hide::create(), DelayTime::create(wait)})));
}

void HVRGuideBattleLayer::addParticleToBatch(ParticleSystem* particle) {
    size_t before = m_particleBatches.size();
    ParticleBatchNode* batch = HVRParticleController::addToBlendBatch(m_particleBatches, this, particle);
    // The list grows only when the helper had to make a new batch, and just that one needs its z
    // order set.
    if (batch && m_particleBatches.size() > before) batch->setLocalZOrder(1);
}

// --- the hand-off, the story and the end ---

void HVRGuideBattleLayer::battleBuildGuideEnd() {
    startLoop("jiqiang_fire1");
    HVRGuideBattleCity::setDragLock(true);
    for (const UnitList* list : {&m_generalList, &m_zombieList})
        for (const auto& unit : *list) unit->resumeActions();
    // The overlay hangs on the running scene and not on this layer, so it has to be taken off by
    // hand.
    if (m_storyOverlay) {
        m_storyOverlay->removeAllChildrenWithCleanup(true);
        m_storyOverlay->removeFromParentAndCleanup(true);
        m_storyOverlay = nullptr;
    }
    resume();
    setHudVisible(false);
    m_canClick = false;
}

// Answers the end notice. The units' sprites leave the batches first, then the city gets its music
// and HUD back, and the layer goes last.
void HVRGuideBattleLayer::removeSelf(Ref*) {
    for (const auto& unit : m_generalList) unit->removeFromBatchNode(0);
    removeScriptedSprites();
    stopLoops();
    sound()->playBGMusic("m_city");
    setHudVisible(true);
    removeFromParent();  // may release the layer: nothing after this
}

void HVRGuideBattleLayer::onTankAppear(Ref*) {
    static const Vec2 targets[] = {{3136, 1078}, {2928, 1065}, {3015, 869}, {2804, 883}, {2621, 878}, {2450, 758}};
    bool first = true;
    for (const Vec2& target : targets) {
        Sprite* car = HVRLoadSprite::createSprite("HummerCar_SW_move_0.png");
        car->setFlippedX(true);
        // Each car starts 100 to the left of its target and 50 above it; the first drives from
        // (3036, 1128) to (3136, 1078).
        car->setPosition(target - Vec2(100, -50));
        m_soldierBatch->addChild(car);
        // Remembered so that afterTankMoved can swap the cars for real units.
        m_scriptedSprites.emplace_back(car);
        // All cars take the same 2 s, so one callback is enough; on every car it would spawn the
        // units six times.
        if (first) car->runAction(Sequence::create({MoveTo::create(2, target), CallFunc::create([this] { afterTankMoved(); })}));
        else car->runAction(MoveTo::create(2, target));
        first = false;
    }
}

// Plays a short picture story over the running scene. Each panel starts the next from a callback
// at the end of its own action, about 1.3 s in all up to the last panel, which then sways for 4 s.
// The overlay stays until battleBuildGuideEnd or a second notice removes it.
void HVRGuideBattleLayer::onKaAppear(Ref*) {
    Scene* scene = Director::getInstance()->getRunningScene();
    if (!scene) return;
    if (m_storyOverlay) m_storyOverlay->removeFromParentAndCleanup(true);
    Size win = Director::getInstance()->getWinSize();
    float w = win.width, h = win.height;
    Node* overlay = Node::create();
    m_storyOverlay = overlay;
    scene->addChild(overlay, 100000);
    LayerColor* shade = LayerColor::create(Color4B(0, 0, 0, 175));
    shade->setContentSize(Size(w, h));
    overlay->addChild(shade);

    // The panels hold the overlay as a plain pointer. That works because their callbacks run as
    // actions of the overlay's own descendants, and these are stopped when the overlay is removed
    // with cleanup.
    auto picture = [overlay](const char* name, Vec2 anchor, Vec2 position, int tag) {
        Sprite* sprite = HVRLoadSprite::createSprite(name);
        sprite->setAnchorPoint(anchor);
        sprite->setPosition(position);
        sprite->setTag(tag);
        overlay->addChild(sprite);
        return sprite;
    };
    auto tankLoop = [](Sprite* sprite) { HVRCommonUtils::makeEffectSpr(sprite, "guide_tank_%d.png", 4, 0.1f, 1); };
    // Moves left by dx and back again, so the node ends where it began. One round lasts twice the
    // given seconds.
    auto sway = [](float dx, float seconds, unsigned times) {
        return Repeat::create(Sequence::create({MoveBy::create(seconds, Vec2(-dx, 0)), MoveBy::create(seconds, Vec2(dx, 0))}),
                              times);
    };
    // The panels are written last to first, since each one captures the next by value and so needs
    // it to exist already.
    auto panel6 = [overlay, tankLoop, sway] {
        // One parent for all four pieces, so a single sway moves them together.
        Node* node = Node::create();
        overlay->addChild(node);
        auto addTank = [node, tankLoop](Vec2 position, int tag) {
            Sprite* tank = Sprite::create();
            tankLoop(tank);
            tank->setPosition(position);
            tank->setRotation(60);
            tank->setTag(tag);
            tank->setScale(3);
            tank->setAnchorPoint(Vec2(0, 0.5f));
            node->addChild(tank);
        };
        addTank(Vec2(450, 250), 8);
        Sprite* copter = HVRLoadSprite::createSprite("zhishengji.png");
        copter->setAnchorPoint(Vec2::ZERO);
        copter->setPosition(Vec2(0, 50));
        copter->setTag(9);
        node->addChild(copter);
        addTank(Vec2(225, 274), 10);
        Sprite* wing = Sprite::create();
        HVRCommonUtils::makeEffectSpr(wing, "img_jiyi%d.png", 2, 0.1f, 1);
        wing->setPosition(Vec2(0, 220));
        wing->setTag(11);
        wing->setScale(2);
        node->addChild(wing);
        node->runAction(sway(20, 0.2f, 10));
    };
    auto panel5 = [=] {
        // Starts one screen width to the left and slides in over what is already shown.
        Sprite* back = picture("background_3.png", Vec2::ZERO, Vec2(-w, 0), 7);
        back->runAction(Sequence::create({MoveTo::create(0.1f, Vec2::ZERO), CallFunc::create(panel6)}));
    };
    auto panel4 = [=] {
        Sprite* tank = picture("img_zhanche.png", Vec2(0.5f, 0.5f), Vec2(w / 2, h / 2), 5);
        tank->runAction(Sequence::create({sway(20, 0.2f, 1), CallFunc::create(panel5)}));
        Sprite* fire = Sprite::create();
        tankLoop(fire);
        fire->setPosition(tank->getPosition() + Vec2(0, tank->getContentSize().height / 2 + 110));
        fire->setTag(6);
        fire->setScale(3);
        fire->setAnchorPoint(Vec2(0, 0.5f));
        overlay->addChild(fire);
    };
    auto panel3 = [=] {
        Sprite* back = picture("background_2.png", Vec2(0, 0.5f), Vec2(w, h / 2 + 60), 4);
        back->runAction(Sequence::create({MoveTo::create(0.1f, Vec2(0, h / 2 + 45)), CallFunc::create(panel4)}));
    };
    auto panel2 = [=] {
        Sprite* man = picture("batman.png", Vec2(0, 1), Vec2(0, h - 46), 2);
        man->runAction(Sequence::create({sway(10, 0.1f, 3), CallFunc::create(panel3)}));
        Sprite* bullet = picture("batman_bullet.png", Vec2(0, 1), man->getPosition() + Vec2(man->getContentSize().width, -40), 3);
        bullet->setRotation(-60);
        bullet->setOpacity(0);
        // Three flashes of 0.2 s, in time with the man's three sways of 0.2 s each.
        bullet->runAction(Repeat::create(Sequence::create({FadeIn::create(0.1f), FadeOut::create(0.1f)}), 3));
    };
    // Starts just beyond the right edge, slides in within 0.1 s and sets off the chain of panels.
    Sprite* first = picture("background_1.png", Vec2(0, 1), Vec2(w, h), 1);
    first->runAction(Sequence::create({MoveTo::create(0.1f, Vec2(0, h)), CallFunc::create(panel2)}));
}
