#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"
#include "controller/HVRZombieConfig.h"

class HVRAnimationFrame;

// The zombies that walk the own city: spawned from "local/zombie_event.xml" at its intervals, each
// walking one road segment, within a number walking at once and a number killed a day. A tap kills
// one and claims a reward drawn by weight ("zombie.event"); the city scene flies it to the resource
// bar. One zombie at a time carries a spinning ring while rewards can still be won today. The
// walking zombies, today's kills and the spawn group are kept in the key-value store, so the same
// zombies walk again when the city is entered again that day.
//
// The server draws and caps the rewards: the client's draw only names the claim, and today's
// limits only decide what the city shows. The day is checked at every spawn and kill.
// Main thread only: the frame update, taps and the walks' callbacks.
class HVRZombieManager : public engine::Node {
public:
    static constexpr int kRingHolderTag = -1001;  ///< tag and z order of the ring's holder
    static constexpr int kRingTag = -1000;        ///< tag and z order of the ring in its holder
    static constexpr int kHintTag = 222;          ///< tag and z order of the tutorial hint
    static constexpr double kNoMoreSpawns = 99999999.0;
    static constexpr char kKeyToday[] = "Zombie_CacheKey_Today";
    static constexpr char kKeyGroup[] = "Zombie_CacheKey_Group";
    static constexpr char kKeyTodayKill[] = "Zombie_CacheKey_Today_Kill";
    static constexpr char kKeyData[] = "Zombie_CacheKey_Data";

    // Reward slots, the index of today's counts and of the limits and weights.
    enum RewardSlot { kItemSlot = 0, kGoldSlot = 1, kResourceSlot = 2, kNoSlot = -1 };

    // Null when init fails.
    static HVRZombieManager* create();
    // The manager that exists, or null.
    static HVRZombieManager* shared();
    // Zombies are on; the city asks before creating the manager and before passing taps.
    static bool enable() { return true; }
    ~HVRZombieManager() override;

    bool init() override;
    void onEnter() override;
    void onExit() override;
    void update(float dt) override;
    // Also drops the textures no longer in use.
    void cleanup() override;

    // Reads the configuration and restores the day's state.
    void loadConfig();
    // Makes one zombie of the kind on the segment of the road index; restore for a cached one.
    void createNewZombie(const std::string& kind, int roadIndex, float speed, bool restore);
    // At the start of each leg: frames and flip by the leg's direction, the ring's place.
    void checkAnimStatus(engine::Node* zombie, int step);
    // A finished single tap: true when a zombie was hit (it dies and pays).
    bool onClick(engine::Touch* touch);
    // Draws and claims the reward of a killed zombie.
    void RandmReward(engine::Node* zombie);
    // Takes a dead zombie away (0.5 s after the tap).
    void removeZombie(engine::Node* zombie);
    // Writes the walking zombies, today's kills and the group to the store, and flushes it.
    void updateCache();
    // A random child index for the ring (never the last of two or more); -1 when none.
    int getRandomIndxe();
    // Shows or hides the ring of the child at the ring index while rewards are open.
    void setZombieButtomIsVisiable(bool show);
    bool getIsHasZombie() const { return getChildrenCount() > 0; }
    // Marks the hint as asked for; the ring zombie's position, (0, 0) when none.
    engine::Vec2 getZombiePos();
    // Shows or ends the tutorial hint on the ring zombie.
    void doGuide(bool show);

    // The slot a draw wins among the slots that can still pay: weight above 0, count below the
    // limit and something to pay with (`payable`); kNoSlot when none can. `random` is in [0, 1).
    static int drawRewardSlot(const int (&weights)[3], const int (&limits)[3], const int (&counts)[3],
                              const bool (&payable)[3], double random);

    // A patrol's route from the start point: with r above 500 forward to the end, back to the
    // first point and on to the start; otherwise back to the first point, forward to the end and
    // back to the start. The walk takes its first path-length points out and back.
    static HVRZombieConfig::Path patrolRoute(const HVRZombieConfig::Path& path, int start, int r);

    // The source of the engine's random numbers in [0, 1) (tests set their own; null: the default).
    static void setRandomSource(std::function<double()> source);
    // The day of the month of the local time (device clock).
    static int today();

    struct Walker {
        HVRSafeObject<engine::Node> node;
        HVRZombieConfig::Path route;
    };
    const HVRZombieConfig& getConfig() const { return m_config; }
    const std::vector<Walker>& getWalkers() const { return m_walkers; }
    int getRingIndex() const { return m_ringIndex; }
    int getTodayKills() const { return m_todayKills; }
    int getGroupNumber() const { return m_groupNumber; }
    int getSpawnCounter() const { return m_spawnCounter; }
    double getSpawnCountdown() const { return m_spawnCountdown; }
    double getElapsed() const { return m_elapsed; }
    bool isRewardsOpen() const { return m_rewardsOpen != 0; }
    bool isHintShowing() const { return m_hintShowing; }

    std::string getDescription() const override { return "HVRZombieManager"; }

private:
    HVRZombieManager();
    // A new day (local day of the month): today's kills start at 0 and rewards open again.
    void checkDay();
    void spawn();
    Walker* walkerOf(engine::Node* zombie);
    // The ring's holder of a zombie, or null.
    static engine::Node* ringHolderOf(engine::Node* zombie);
    static double random01();
    // A kind's frames: kind + suffix with the numbers first to last.
    static void setKindFrames(HVRAnimationFrame* zombie, const std::string& kind, const char* suffix, int last);

    bool m_hintShowing = false;
    bool m_killedHadRing = false;
    double m_elapsed = 0;
    double m_spawnCountdown = 0;
    int m_groupNumber = 1;
    int m_spawnCounter = 0;
    int m_todayKills = 0;
    int m_day = 0;  ///< the day of the month the counts belong to
    HVRZombieConfig m_config;
    std::vector<Walker> m_walkers;  ///< the zombies that walk and can be tapped, oldest first
    int m_ringIndex = -1;
    int m_rewardsOpen = 1;
};
