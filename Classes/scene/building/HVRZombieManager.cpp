/*
 * Runs the zombies of the city scene: the frame update counts down to the next spawn, a spawn puts
 * an animated node on a road segment with a chain of move actions, and a tap turns that node into
 * a dying one that claims a reward. loadConfig sets the counters and brings back the day's zombies
 * from the store; spawn and removeZombie write them back through updateCache. Two lists must be
 * kept apart: m_walkers holds the zombies that have a route and can be tapped, while the node's
 * children also include dying and standing ones, and m_ringIndex counts children. checkDay runs
 * before a spawn or a kill is counted, so the counts belong to the current day.
 */
#include "scene/building/HVRZombieManager.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <ctime>

#include <nlohmann/json.hpp>

#include "Ext/GUI/HVRAnimationFrame.h"
#include "Ext/HVRGATrackingController.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRMathUtils.h"
#include "Ext/HVRXMLParser.h"
#include "command/RewardCommands.h"
#include "controller/HVRCitySeam.h"
#include "controller/HVRGuideController.h"
#include "controller/HVRMainScreenSeam.h"
#include "controller/HVRSoundController.h"
#include "model/HVRClock.h"
#include "model/HVRDictReader.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"
#include "skeleton/SkeletonAnimation.h"

using namespace engine;

namespace {

HVRZombieManager* s_shared = nullptr;
std::function<double()> s_random;

constexpr int kGoldFlyType = 405000;      // the city's gold flight, which shows the amount / 100
constexpr int kFoodFlyType = 415000;
constexpr int kWoodFlyType = 413000;
constexpr int kFoodResourceType = 3;
constexpr int kGoldItemId = 7;

// A configuration list that is too short reads as 0. For a reward slot that means weight 0 or
// limit 0, and either one keeps the slot out of the draw.
int intOf(const std::vector<std::string>& list, size_t index) {
    return index < list.size() ? HVRRecordHelpers::parseInt(list[index]) : 0;
}

// A whole amount of random x largest, at least 1.
int amountOf(double random, int largest) {
    // With largest 7, a random of 0.5 gives 3 and a random of 0.1 gives 0, which is raised to 1. A
    // largest of 0 also pays 1.
    const int amount = HVRRecordHelpers::truncToInt(random * largest);
    return amount < 1 ? 1 : amount;
}

// The speed must be above 0, since it divides; createNewZombie makes sure of that. A leg of 300
// units at speed 60 takes 5 seconds.
float legSeconds(const Vec2& from, const Vec2& to, float speed) { return from.distance(to) / speed; }

}  // namespace

HVRZombieManager::HVRZombieManager() { s_shared = this; }

HVRZombieManager::~HVRZombieManager() {
    // Only the manager that is still registered clears the pointer; a newer one may have taken its
    // place in the constructor.
    if (s_shared == this) s_shared = nullptr;
}

HVRZombieManager* HVRZombieManager::create() {
    // The constructor already registers the manager as the shared one, so a failed init must
    // release it, and the destructor then clears the pointer again.
    auto* manager = new HVRZombieManager();
    if (!manager->init()) {
        manager->release();
        return nullptr;
    }
    manager->autorelease();
    return manager;
}

HVRZombieManager* HVRZombieManager::shared() { return s_shared; }

void HVRZombieManager::setRandomSource(std::function<double()> source) { s_random = std::move(source); }

double HVRZombieManager::random01() {
    if (s_random) {
        const double value = s_random();
        // A source that breaks the range counts as 0, because the draws turn the value into list
        // indexes and amounts.
        return value >= 0 && value < 1 ? value : 0;
    }
    // The added 1.0 keeps the result below 1 even when rand returns RAND_MAX, and makes the sum a
    // double so that it cannot overflow.
    return std::rand() / (static_cast<double>(RAND_MAX) + 1.0);
}

int HVRZombieManager::today() {
    const std::time_t now = static_cast<std::time_t>(HVRClock::deviceSeconds());
    std::tm local{};
    localtime_r(&now, &local);
    return local.tm_mday;
}

bool HVRZombieManager::init() {
    if (!Node::init()) return false;
    // Comes after Node::init because restoring the cached zombies already adds children to this
    // node.
    loadConfig();
    return true;
}

void HVRZombieManager::cleanup() {
    Node::cleanup();
    TextureCache::getInstance()->removeUnusedTextures();
}

void HVRZombieManager::loadConfig() {
    m_spawnCounter = 0;
    // With the countdown at 0, the first spawn waits only for the configured delay, not for an
    // interval as well.
    m_spawnCountdown = 0;
    m_ringIndex = -1;
    m_hintShowing = false;

    // A missing file reads as no settings: no zombie walks.
    HVRXMLParser* reader = HVRXMLParser::parseWithFile(HVRZombieConfig::kFile, HVRZombieConfig::kFile);
    m_config.read(reader);
    if (reader) reader->release();

    UserDefault* store = UserDefault::getInstance();
    m_day = today();
    const int storedDay = store->getIntegerForKey(kKeyToday, 1);
    m_groupNumber = std::max(1, store->getIntegerForKey(kKeyGroup, 1));
    m_todayKills = std::max(0, store->getIntegerForKey(kKeyTodayKill, 0));

    // Another day number drops the cached zombies and the kill count. The same number keeps the
    // kills, closes the rewards if they are used up, and puts the cached zombies back.
    if (m_day != storedDay) {
        m_todayKills = 0;
        store->setStringForKey(kKeyData, "");
        m_rewardsOpen = 1;
    } else {
        const Array* counts = HVRGlobalData::shared()->playerInfo.getClickZombieRw();
        // The wins and limits of the three slots are compared as sums here, in 64 bits so that
        // adding them cannot overflow. RandmReward compares slot by slot.
        int64_t won = 0, limits = 0;
        for (size_t slot = 0; slot < 3; ++slot) {
            won += counts ? HVRDictReader::toInt(counts->objectAtIndex(slot)) : 0;
            limits += intOf(m_config.rewardLimits, slot);
        }
        if (won >= limits) m_rewardsOpen = 0;

        const std::string cache = store->getStringForKey(kKeyData, "");
        // Parsing runs with exceptions off: broken text gives a discarded value, which is not an
        // object, so the check below rejects it.
        const nlohmann::json data = cache.empty() ? nlohmann::json() : nlohmann::json::parse(cache, nullptr, false);
        // The two arrays run in parallel, the kind in "res" and its road index in "path", so they
        // are used only when both are filled and equally long.
        const bool restorable = data.is_object() && data.contains("res") && data.contains("path") &&
                                data["res"].is_array() && data["path"].is_array() && !data["res"].empty() &&
                                data["res"].size() == data["path"].size();
        if (restorable) {
            const nlohmann::json& kinds = data["res"];
            const nlohmann::json& roads = data["path"];
            for (size_t i = 0; i < kinds.size(); ++i) {
                if (!kinds[i].is_string() || !roads[i].is_number_integer()) break;
                const int64_t road = roads[i].get<int64_t>();
                // The range is checked on the 64-bit value before it is narrowed to int. The first
                // bad entry ends the restore, and the zombies made before it stay.
                if (road < 0 || road > 100000 || !m_config.segment(static_cast<int>(road)).path) break;
                createNewZombie(kinds[i].get<std::string>(), static_cast<int>(road), 1.0f, true);
            }
            // The ring is chosen only after the restored children exist, as the index refers to
            // them.
            m_ringIndex = getRandomIndxe();
            setZombieButtomIsVisiable(true);
        }
    }
    store->setIntegerForKey(kKeyToday, m_day);
    store->flush();
    // Parks the countdown far out of reach when the day's kills are used up; checkDay brings it
    // back to 0 on a new day.
    if (m_todayKills >= m_config.dayMax) m_spawnCountdown = kNoMoreSpawns;
}

void HVRZombieManager::checkDay() {
    const int day = today();
    if (day == m_day) return;
    m_day = day;
    m_todayKills = 0;
    m_rewardsOpen = 1;
    // The parked countdown shrinks with every frame, so it is recognised by being above half its
    // start value: after one hour it stands near 99996399. An ordinary interval is left to run on.
    if (m_spawnCountdown >= kNoMoreSpawns / 2) m_spawnCountdown = 0;
    UserDefault* store = UserDefault::getInstance();
    store->setIntegerForKey(kKeyToday, day);
    store->setIntegerForKey(kKeyTodayKill, 0);
    store->flush();
}

void HVRZombieManager::onEnter() {
    Node::onEnter();
    scheduleUpdate();
}

void HVRZombieManager::onExit() {
    // Stopping the actions also stops the callbacks they carry, so no walk calls back into
    // checkAnimStatus after the exit.
    for (Walker& walker : m_walkers) {
        if (auto* frames = dynamic_cast<HVRAnimationFrame*>(walker.node.get())) frames->stop();
        walker.node->stopAllActions();
    }
    Node::onExit();
    unscheduleUpdate();
}

void HVRZombieManager::update(float dt) {
    Node::update(dt);
    // The time spent in the beginners' guide counts neither towards the start delay nor towards
    // the spawn interval.
    if (HVRGuideController::getInstance()->isInNewGuide()) return;
    m_elapsed += dt;
    m_spawnCountdown -= dt;
    // A used-up day also counts as due, so that checkDay below is reached and can notice a new
    // day. Otherwise a running interval would hold that check back.
    const bool due = m_spawnCountdown < 0.001 || m_todayKills >= m_config.dayMax;
    if (!due || m_elapsed <= m_config.delay || static_cast<int>(m_walkers.size()) >= m_config.max) return;
    checkDay();
    // Tested again because checkDay may just have reset the kills and the countdown; on a new day
    // the first zombie can thus spawn in this same frame.
    if (m_spawnCountdown < 0.001 && m_todayKills < m_config.dayMax) spawn();
}

void HVRZombieManager::spawn() {
    ++m_spawnCounter;
    // With a groupCount of 3, the first three calls stay in the group, and the fourth sets the
    // counter back to 0 and takes its interval from the next group.
    if (m_spawnCounter > m_config.groupCount) {
        m_spawnCounter = 0;
        ++m_groupNumber;
    }
    const std::vector<std::string>* waits = m_config.part(m_groupNumber);
    if (!waits) {
        // Past the last group the number steps back by one, so the last group goes on repeating.
        if (m_groupNumber > 1) --m_groupNumber;
        waits = m_config.part(m_groupNumber);
    }
    // Nothing to choose from: no spawn.
    if (!waits || waits->empty()) return;
    // Set before the choices below, so that a spawn given up there waits for the next interval
    // instead of being tried again every frame.
    m_spawnCountdown = HVRRecordHelpers::parseInt((*waits)[HVRMathUtils::getRandomInt(0, static_cast<int>(waits->size()) - 1)]);

    // Kinds and speeds are parallel lists read with one index; the shorter one sets the range, so
    // that both reads stay inside.
    const int kinds = static_cast<int>(std::min(m_config.kinds.size(), m_config.speeds.size()));
    if (kinds == 0) return;
    const int k = HVRMathUtils::getRandomInt(0, kinds - 1);
    const std::string& kind = m_config.kinds[k];
    const int speed = m_config.speeds[k];
    if (speed <= 0) return;
    const bool road2 = m_config.isRoad2Kind(kind);
    const int segments = static_cast<int>(road2 ? std::min(m_config.road2Paths.size(), m_config.road2Actions.size())
                                                : std::min(m_config.road1Paths.size(), m_config.road1Actions.size()));
    if (segments == 0) return;
    // Both road sets share one index space: kRoad2Base is added for a road 2 kind, and
    // m_config.segment finds the path again from that single number.
    const int roadIndex = (road2 ? HVRZombieConfig::kRoad2Base : 0) + HVRMathUtils::getRandomInt(0, segments - 1);
    createNewZombie(kind, roadIndex, static_cast<float>(speed), false);
    // The ring goes to the first walker when no child holds it. Later spawns leave it where it is.
    if (m_ringIndex == -1 && m_walkers.size() == 1) {
        m_ringIndex = 0;
        setZombieButtomIsVisiable(true);
    }
    updateCache();
}

void HVRZombieManager::setKindFrames(HVRAnimationFrame* zombie, const std::string& kind, const char* suffix,
                                     int last) {
    // Built as names, not as a pattern: a kind is text and may hold any character.
    std::vector<std::string> names;
    // The last number is included: kind "bana" with "_W_move_" and 8 gives nine names,
    // bana_W_move_0.png to bana_W_move_8.png.
    for (int i = 0; i <= last; ++i) names.push_back(kind + suffix + std::to_string(i) + ".png");
    zombie->setAnimFrames(names);
}

void HVRZombieManager::createNewZombie(const std::string& kind, int roadIndex, float speed, bool restore) {
    const HVRZombieConfig::Segment segment = m_config.segment(roadIndex);
    // A segment of fewer than two points cannot be walked.
    if (!segment.path || segment.path->size() < 2) return;
    const HVRZombieConfig::Path& path = *segment.path;
    const std::string& action = *segment.action;
    const int n = static_cast<int>(path.size());

    HVRAnimationFrame* zombie = HVRAnimationFrame::create();
    // Tag and name are the zombie's record: checkAnimStatus reads the road index and the kind from
    // them, and updateCache saves both.
    zombie->setTag(roadIndex);
    zombie->setName(kind);
    addChild(zombie);
    zombie->setAnchorPoint(Vec2(0.5f, 0.5f));

    if (restore) {
        // A restored zombie whose segment is not a patrol stands at the end of its path, facing
        // along the last leg. It returns before joining m_walkers, so it has no route and no ring,
        // and taps pass it by.
        if (action != "move") {
            const int a = (HVRRecordHelpers::truncToInt(HVRMathUtils::getAngle(path[n - 2], path[n - 1])) + 360) % 360;
            zombie->setFlippedX(a >= 315 || a < 45);
            zombie->setPosition(path[n - 1]);
            zombie->setFPS(3);
            setKindFrames(zombie, kind, "_S_move_", 7);
            zombie->play();
            return;
        }
        // The cache holds no speed, so a restored patrol draws a new one from the list; the passed
        // speed stays when the drawn one is not above 0.
        if (!m_config.speeds.empty()) {
            const int chosen = m_config.speeds[HVRMathUtils::getRandomInt(0, static_cast<int>(m_config.speeds.size()) - 1)];
            if (chosen > 0) speed = static_cast<float>(chosen);
        }
    }
    // Written as a negated test so that a NaN is caught too; legSeconds would otherwise divide by
    // it or by 0.
    if (!(speed > 0)) speed = 1.0f;

    std::vector<FiniteTimeAction*> legs;
    if (action == "move") {
        const int start = HVRMathUtils::getRandomInt(0, n - 1);
        const int r = HVRMathUtils::getRandomInt(0, 999);
        HVRZombieConfig::Path route = patrolRoute(path, start, r);
        zombie->setPosition(route[0]);
        // The walk uses only the first n points of the route, though patrolRoute returns 2n.
        // Before each move a callback sets the frames for that leg, with a positive step for the
        // way out.
        for (int i = 1; i < n; ++i) {
            legs.push_back(CallFunc::create([this, zombie, i] { checkAnimStatus(zombie, i); }));
            legs.push_back(MoveTo::create(legSeconds(route[i - 1], route[i], speed), route[i]));
        }
        // The way back ends on route[0], where the way out began, so the endless repeat has no
        // jump. Its steps are passed as -j, from 2 - n up to 0.
        for (int j = n - 2; j >= 0; --j) {
            legs.push_back(CallFunc::create([this, zombie, j] { checkAnimStatus(zombie, -j); }));
            legs.push_back(MoveTo::create(legSeconds(route[j + 1], route[j], speed), route[j]));
        }
        // The walker is stored before its actions start, because checkAnimStatus looks the route
        // up in m_walkers and gives up without it.
        m_walkers.push_back({zombie, std::move(route)});
        zombie->runAction(RepeatForever::create(Sequence::create(legs)));
    } else {
        zombie->setPosition(path[0]);
        for (int i = 1; i < n; ++i) {
            legs.push_back(CallFunc::create([this, zombie, i] { checkAnimStatus(zombie, i); }));
            legs.push_back(MoveTo::create(legSeconds(path[i - 1], path[i], speed), path[i]));
        }
        m_walkers.push_back({zombie, path});
        zombie->runAction(Sequence::create(legs));
    }

    // The holder squeezes the height while the ring turns inside it, so the result stays a flat
    // ellipse. Squeezing the ring itself would make the ellipse tumble.
    Node* holder = Node::create();
    holder->setScaleY(0.5f);
    holder->setVisible(false);
    zombie->addChild(holder, kRingHolderTag, kRingHolderTag);
    Sprite* ring = HVRLoadSprite::createSprite("zombie_zhuanquan.png");
    if (!ring) ring = Sprite::create();  // the picture is missing: the ring still turns, unseen
    holder->addChild(ring, kRingTag, kRingTag);
    // Half a turn in 2 seconds, so a full one takes 4.
    ring->runAction(RepeatForever::create(RotateBy::create(2.0f, 180)));
}

HVRZombieConfig::Path HVRZombieManager::patrolRoute(const HVRZombieConfig::Path& path, int start, int r) {
    const int n = static_cast<int>(path.size());
    HVRZombieConfig::Path route;
    if (n == 0) return route;
    // A start outside the path is pulled to its nearest end, so the loops below stay within the
    // points.
    start = std::min(std::max(start, 0), n - 1);
    route.reserve(static_cast<size_t>(2 * n));
    if (r > 500) {
        for (int i = start; i < n; ++i) route.push_back(path[i]);
        // For three points, start 1 and r 600 the route is 1, 2, 1, 0, 0, 1. The first point
        // appears twice where two loops meet, and the length is 2n.
        for (int i = n - 2; i >= 0; --i) route.push_back(path[i]);
        for (int i = 0; i <= start; ++i) route.push_back(path[i]);
    } else {
        // The same three points with r 500 or less give 1, 0, 0, 1, 2, 1, again 2n points.
        for (int i = start; i >= 0; --i) route.push_back(path[i]);
        for (int i = 0; i < n; ++i) route.push_back(path[i]);
        for (int i = n - 2; i >= start; --i) route.push_back(path[i]);
    }
    return route;
}

Node* HVRZombieManager::ringHolderOf(Node* zombie) { return zombie ? zombie->getChildByTag(kRingHolderTag) : nullptr; }

HVRZombieManager::Walker* HVRZombieManager::walkerOf(Node* zombie) {
    for (Walker& walker : m_walkers)
        if (walker.node.get() == zombie) return &walker;
    return nullptr;
}

void HVRZombieManager::checkAnimStatus(Node* node, int step) {
    auto* zombie = dynamic_cast<HVRAnimationFrame*>(node);
    if (!zombie) return;
    Node* holder = ringHolderOf(zombie);
    Node* ring = holder ? holder->getChildByTag(kRingTag) : nullptr;
    zombie->stop();
    zombie->setFPS(3);
    // A step above 0 is the leg from step - 1 to step. A step of 0 or below is a way-back leg: -2
    // goes from point 3 to point 2, and 0 goes from point 1 to point 0.
    const int from = step > 0 ? step - 1 : 1 - step;
    const int to = step > 0 ? step : -step;
    const Walker* walker = walkerOf(zombie);
    if (!walker) return;
    const HVRZombieConfig::Segment segment = m_config.segment(zombie->getTag());
    const HVRZombieConfig::Path& route = walker->route;
    const std::string& kind = zombie->getName();
    // The last leg of an attack path switches to the "_S_move_" frames whatever its direction. No
    // later leg changes them, so they keep playing once the zombie has arrived.
    if (segment.action && step == static_cast<int>(route.size()) - 1 && *segment.action == "attack") {
        setKindFrames(zombie, kind, "_S_move_", 7);
        zombie->play();
        return;
    }
    if (from < 0 || to < 0 || from >= static_cast<int>(route.size()) || to >= static_cast<int>(route.size())) return;
    // Adding 360 before the remainder turns a negative angle into 0 to 359: -30 becomes 330, which
    // falls in the first sector, and -90 becomes 270, the last one.
    const int a = (HVRRecordHelpers::truncToInt(HVRMathUtils::getAngle(route[from], route[to])) + 360) % 360;
    if (a >= 315 || a < 45) {
        setKindFrames(zombie, kind, "_W_move_", 8);
        // One set of pictures serves both sideways directions, mirrored for this one. The other
        // branches must reset the flip, since it stays on the node from leg to leg.
        zombie->setFlippedX(true);
    } else if (a < 135) {
        setKindFrames(zombie, kind, "_N_move_", 8);
        zombie->setFlippedX(false);
    } else if (a < 225) {
        setKindFrames(zombie, kind, "_W_move_", 8);
        zombie->setFlippedX(false);
    } else {
        setKindFrames(zombie, kind, "_S_move_", 8);
        zombie->setFlippedX(false);
    }
    if (ring) ring->setPosition(kind == "bana" ? Vec2(75, 130) : Vec2(75, 100));
    zombie->play();
}

bool HVRZombieManager::onClick(Touch* touch) {
    if (!touch) return false;
    const Vec2 p = convertTouchToNodeSpace(touch);
    // Walkers are tried oldest first, so where boxes overlap the older zombie is hit. The point is
    // in this node's space, as are the boxes of its children.
    auto hit = std::find_if(m_walkers.begin(), m_walkers.end(),
                            [&p](const Walker& walker) { return walker.node->getBoundingBox().containsPoint(p); });
    if (hit == m_walkers.end()) return false;
    // A strong reference of its own, because hit points into m_walkers and is no longer valid
    // after the erase below.
    HVRSafeObject<Node> zombie = hit->node;
    // Ends the hint before the ring is read: the hint lights the rings of all walkers, and
    // doGuide(false) leaves only the real one, so m_killedHadRing is not set by a hint ring.
    if (m_hintShowing) doGuide(false);
    Node* holder = ringHolderOf(zombie.get());
    m_killedHadRing = holder && holder->isVisible();
    if (holder) holder->setVisible(false);
    // Ends the walk first; its next leg would otherwise move the dying zombie on.
    zombie->stopAllActions();
    if (auto* frames = dynamic_cast<HVRAnimationFrame*>(zombie.get())) {
        frames->stop();
        frames->setFPS(14);
        frames->setLoopCount(1);
        frames->setAnimFrames("zombiedie_%d.png", 0, 14);
        frames->play();
    }
    Node* dying = zombie.get();
    zombie->runAction(Sequence::create({DelayTime::create(0.5f), CallFunc::create([this, dying] { removeZombie(dying); })}));
    HVRSoundController::sharedSound()->playEffects("zombie_die");
    // Leaves the list at once, though the node remains a child for another half second. A second
    // tap in that time cannot kill it or claim again.
    m_walkers.erase(std::remove_if(m_walkers.begin(), m_walkers.end(),
                                   [dying](const Walker& walker) { return walker.node.get() == dying; }),
                    m_walkers.end());
    // Must come before the reward: a new day reopens the rewards, and RandmReward may then close
    // them again by today's counts.
    checkDay();
    RandmReward(dying);
    HVRGATrackingController::changeScreen("Zombie", false);
    return true;
}

int HVRZombieManager::drawRewardSlot(const int (&weights)[3], const int (&limits)[3], const int (&counts)[3],
                                     const bool (&payable)[3], double random) {
    // Only slots that can still pay share the total, so a closed slot's weight passes to the
    // others in proportion. It is 64 bits wide because three int weights can exceed an int.
    int64_t total = 0;
    for (int slot = 0; slot < 3; ++slot)
        if (payable[slot] && weights[slot] > 0 && counts[slot] < limits[slot]) total += weights[slot];
    if (total <= 0) return kNoSlot;
    // Weights 50, 30, 20 and random 0.75 give r = 75; taking off 50 leaves 25, below 30, so slot 1
    // wins. With slot 0 closed the total is 50, r is 37, and 37 - 30 = 7 wins slot 2.
    int64_t r = static_cast<int64_t>(std::floor(random * static_cast<double>(total)));
    r = std::min<int64_t>(std::max<int64_t>(r, 0), total - 1);
    for (int slot = 0; slot < 3; ++slot) {
        // The same condition as in the sum above; if the two differed, r could run past the last
        // slot.
        if (!(payable[slot] && weights[slot] > 0 && counts[slot] < limits[slot])) continue;
        if (r < weights[slot]) return slot;
        r -= weights[slot];
    }
    return kNoSlot;
}

void HVRZombieManager::RandmReward(Node* zombie) {
    int weights[3], limits[3], counts[3];
    const Array* won = HVRGlobalData::shared()->playerInfo.getClickZombieRw();
    bool allAtLimits = true;
    for (size_t slot = 0; slot < 3; ++slot) {
        weights[slot] = intOf(m_config.rewardWeights, slot);
        limits[slot] = intOf(m_config.rewardLimits, slot);
        counts[slot] = won ? HVRDictReader::toInt(won->objectAtIndex(slot)) : 0;
        allAtLimits = allAtLimits && counts[slot] >= limits[slot];
    }
    // Closing the rewards here keeps setZombieButtomIsVisiable from lighting another ring until
    // checkDay opens them again.
    if (allAtLimits) {
        m_rewardsOpen = 0;
        return;
    }
    // In slot order: items, gold, resources. Gold needs three entries because its largest amount
    // is read from the third.
    const bool payable[3] = {!m_config.rewardItems.empty(), m_config.goldRewards.size() >= 3,
                             !m_config.resourceRewards.empty()};
    const int slot = drawRewardSlot(weights, limits, counts, payable, random01());
    // No slot that can still pay has a weight: nothing more is won today.
    if (slot == kNoSlot) {
        m_rewardsOpen = 0;
        return;
    }
    HVRCitySeam* city = HVRCitySeam::current();
    if (slot == kGoldSlot) {
        const int amount = amountOf(random01(), intOf(m_config.goldRewards, 2));
        (new ZombieClickRewardCommand(0, kGoldItemId, amount))->sendAndRelease();
        // Multiplied in 64 bits and clamped afterwards, so a large amount cannot overflow an int.
        if (city) city->onFlyOutPutZombie(zombie, kGoldFlyType, HVRRecordHelpers::clampInt(int64_t{amount} * 100), -1);
    } else if (slot == kItemSlot) {
        // The random is cut to 0 to 99 and wrapped by the list size: 0.5 gives 50, which in a list
        // of three picks index 2. The list cannot be empty, as payable has checked it.
        const size_t index = static_cast<size_t>(HVRRecordHelpers::truncToInt(random01() * 100)) % m_config.rewardItems.size();
        (new ZombieClickRewardCommand(1, HVRRecordHelpers::parseInt(m_config.rewardItems[index]), 1))->sendAndRelease();
    } else {
        const size_t index =
            static_cast<size_t>(HVRRecordHelpers::truncToInt(random01() * 100)) % m_config.resourceRewards.size();
        const std::string& entry = m_config.resourceRewards[index];
        // An entry reads as type, bar, largest amount: "3|200" is type 3 with at most 200. Without
        // a bar the whole text is the type and the amount becomes 1.
        const size_t bar = entry.find('|');
        const int type = HVRRecordHelpers::parseInt(entry.substr(0, bar));
        const int largest = bar == std::string::npos ? 0 : HVRRecordHelpers::parseInt(entry.substr(bar + 1));
        const int amount = amountOf(random01(), largest);
        (new ZombieClickRewardCommand(2, type, amount))->sendAndRelease();
        // Type 3 flies as food, every other type as wood.
        if (city) city->onFlyOutPutZombie(zombie, type == kFoodResourceType ? kFoodFlyType : kWoodFlyType, amount, -1);
    }
}

void HVRZombieManager::removeZombie(Node* zombie) {
    // A node that has already left this parent is not counted as a second kill.
    if (!zombie || zombie->getParent() != this) return;
    // Holds the node through the removal, since the parent's reference may be the last one.
    HVRSafeObject<Node> keep(zombie);
    if (auto* frames = dynamic_cast<HVRAnimationFrame*>(zombie)) frames->stop();
    zombie->stopAllActions();
    zombie->removeFromParent();
    // The ring moves on only when the killed zombie carried it, and only after the removal, so
    // that the new index fits the remaining children.
    if (m_killedHadRing) {
        m_ringIndex = getRandomIndxe();
        setZombieButtomIsVisiable(true);
    }
    // With no children left, -1 lets spawn give the ring to the next zombie.
    if (getChildrenCount() == 0) m_ringIndex = -1;
    // Before the increment, so that a kill finished after midnight counts for the new day and is
    // not wiped by a later reset.
    checkDay();
    ++m_todayKills;
    updateCache();
}

void HVRZombieManager::updateCache() {
    std::string data;
    if (!m_walkers.empty()) {
        nlohmann::json kinds = nlohmann::json::array();
        nlohmann::json roads = nlohmann::json::array();
        for (const Walker& walker : m_walkers) {
            kinds.push_back(walker.node->getName());
            roads.push_back(walker.node->getTag());
        }
        // Invalid UTF-8 in a kind is replaced instead of making the dump throw.
        data = nlohmann::json{{"res", std::move(kinds)}, {"path", std::move(roads)}}.dump(
            -1, ' ', false, nlohmann::json::error_handler_t::replace);
    }
    UserDefault* store = UserDefault::getInstance();
    store->setStringForKey(kKeyData, data);
    store->setIntegerForKey(kKeyTodayKill, m_todayKills);
    store->setIntegerForKey(kKeyGroup, m_groupNumber);
    store->flush();
}

int HVRZombieManager::getRandomIndxe() {
    const int n = static_cast<int>(getChildrenCount());
    // Four children and a random of 0.9 give 2.7, so index 2; a single child gives 0. With no
    // children the result 0 fails the range check below and becomes -1.
    const int i = HVRRecordHelpers::truncToInt((n - 1) * random01());
    return i < 0 || i >= n ? -1 : i;
}

void HVRZombieManager::setZombieButtomIsVisiable(bool show) {
    // Closed rewards block hiding as well as showing, so callers that must hide a ring set the
    // holder's visibility themselves.
    if (m_ringIndex < 0 || m_ringIndex >= static_cast<int>(getChildrenCount()) || !m_rewardsOpen) return;
    if (Node* holder = ringHolderOf(getChildren()[static_cast<size_t>(m_ringIndex)])) holder->setVisible(show);
}

Vec2 HVRZombieManager::getZombiePos() {
    // From here on, the next tap that hits a zombie ends the hint through doGuide(false), even if
    // the hand was never shown.
    m_hintShowing = true;
    if (m_ringIndex < 0 || m_ringIndex >= static_cast<int>(getChildrenCount())) return Vec2(0, 0);
    return getChildren()[static_cast<size_t>(m_ringIndex)]->getPosition();
}

void HVRZombieManager::doGuide(bool show) {
    Node* ringZombie = m_ringIndex >= 0 && m_ringIndex < static_cast<int>(getChildrenCount())
                           ? getChildren()[static_cast<size_t>(m_ringIndex)]
                           : nullptr;
    if (show) {
        // During the hint all walkers show their ring, whether or not rewards are open; ending the
        // hint undoes this.
        for (Walker& walker : m_walkers)
            if (Node* holder = ringHolderOf(walker.node.get())) holder->setVisible(true);
        SkeletonAnimation* hand =
            SkeletonAnimation::createWithFile("Spine/Guide/skeleton.json", "Common/Common_20.atlas", 1.0f);
        if (!hand) return;
        hand->setRotation(-90);
        hand->setAnimation(0, "animation", true);
        hand->setPosition(Vec2(120, 150));
        // As a child of the zombie the hand follows its walk, and a fixed tag lets the end of the
        // hint find it.
        if (ringZombie) ringZombie->addChild(hand, kHintTag, kHintTag);
        return;
    }
    if (ringZombie) ringZombie->removeChildByTag(kHintTag, true);
    for (Walker& walker : m_walkers) {
        // The ring zombie keeps its ring. When there is none the pointer is null, no walker
        // matches it, and every ring is hidden.
        if (walker.node.get() == ringZombie) continue;
        if (Node* holder = ringHolderOf(walker.node.get())) holder->setVisible(false);
    }
    m_hintShowing = false;
    if (HVRMainScreenSeam* screen = HVRMainScreenSeam::current()) screen->setNewPlotFinish();
}
