#pragma once

#include <map>
#include <string>
#include <vector>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"
#include "Ext/HVRSingleton.h"

// The records of incoming enemy marches; they come with the world map.
class HVREnemyInfoController : public engine::Ref {
public:
    // Deletes the singleton (the logout reload); the next getInstance() starts empty.
    HVR_SINGLETON(HVREnemyInfoController, getInstance, purgeData)

    // Login step 18: the "world" dictionary (empty when the data set has none).
    void initEnemyData(engine::Dictionary* world) { m_world = world; }
    engine::Dictionary* getEnemyData() const { return m_world.get(); }
    // An incoming enemy march: kept under its "uuid" (replacing one held there) with its arrival
    // "et"; "enemy_info_list_change" is posted. One without a uuid is ignored. The records and
    // their list come with the world map.
    void pushEnemyData(engine::Dictionary* data);
    std::map<std::string, HVRSafeObject<engine::Dictionary>> enemies;  ///< pushed marches by uuid
    // Forgets every incoming march (the own city moved).
    void clearEnemies() { enemies.clear(); }

    // What the main screen reads of an incoming march.
    struct Incoming {
        static constexpr int kZombieAttack = 9;
        std::string uuid;
        int type = 0;             ///< "type"
        double arrival = 0;       ///< "et": arrival, server seconds
        double zombiePower = 0;   ///< "zombieTotalPower"
    };
    static Incoming readIncoming(const std::string& uuid, const engine::Dictionary* data);
    // The incoming marches, by uuid.
    std::vector<Incoming> incomingList() const;
    // Drops the first march that has arrived by the game data's world clock, without a
    // notification; true when one was dropped.
    bool checkEnemyData();
    // The last announced kind of threat, -1 before any; the tick that announces it comes with the
    // world map.
    int currentType = -1;

private:
    HVREnemyInfoController() = default;
    HVRSafeObject<engine::Dictionary> m_world;
};
