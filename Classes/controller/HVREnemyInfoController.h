#pragma once

#include <map>
#include <string>
#include <vector>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"
#include "Ext/HVRSingleton.h"
#include "model/HVREnemyInfo.h"

// The hostile marches heading for the player (what the watchtower shows): the login data's list,
// grown and changed by enemy pushes; a one-second tick drops arrived entries and announces the
// most pressing kind of threat.
class HVREnemyInfoController : public engine::Ref {
public:
    // Deletes the singleton (the logout reload); the next getInstance() starts empty.
    HVR_SINGLETON(HVREnemyInfoController, getInstance, purgeData)

    // Login step 18: the "world" dictionary (empty when the data set has none); its "enemy" array,
    // when it is one, becomes the list.
    void initEnemyData(engine::Dictionary* world);
    // The incoming marches in the order received.
    const std::vector<HVRSafeObject<HVREnemyInfo>>& getList() const { return m_list; }
    // The first entry of the uuid; null for an empty uuid or none.
    HVREnemyInfo* getEnemyInfo(const std::string& uuid) const;
    // The tick: drops one arrived entry, or announces the kind of the most pressing threat.
    void onEnterFrame(float dt);
    engine::Dictionary* getEnemyData() const { return m_world.get(); }
    // An incoming enemy march: kept under its "uuid" (replacing one held there) with its arrival
    // "et"; "enemy_info_list_change" is posted. One without a uuid is ignored, and so is one on the
    // player's own alliance's trebuchet or small-kingdom building. In the list an "et" moves only
    // the known entry's arrival; a push without it replaces the entry at the end.
    void pushEnemyData(engine::Dictionary* data);
    std::map<std::string, HVRSafeObject<engine::Dictionary>> enemies;  ///< pushed marches by uuid
    // Drops the first list entry of the uuid, keeping the order of the others (a reinforcement the
    // server sent home); true when one was dropped.
    bool removeEnemyInfo(const std::string& uuid);
    // Forgets every incoming march (the own city moved).
    void clearEnemies();

    // Drops the first list entry that has arrived by the game data's world clock (and its pushed
    // march), without a notification; true when one was dropped.
    bool checkEnemyData();
    // The last announced kind of threat, -1 before any; the tick that announces it comes with the
    // world map.
    int currentType = -1;

private:
    HVREnemyInfoController() = default;
    void initSingleton();
    static void destroySingleton(HVREnemyInfoController* controller);
    // Drops the list entry of the uuid.
    void dropFromList(const std::string& uuid);
    HVRSafeObject<engine::Dictionary> m_world;
    std::vector<HVRSafeObject<HVREnemyInfo>> m_list;
    int m_announced = -1;  ///< the kind the tick announced last
};

// Orders of the equipment's parts lists by their items: HVR_compareMateOrParts puts the higher
// "color" first and, for equal colours, the higher item id; HVR_compareMateOrPartsList the lower
// item id first. An item the player has no record of counts as colour 0 (and gets none).
bool HVR_compareMateOrParts(int a, int b);
bool HVR_compareMateOrPartsList(int a, int b);
