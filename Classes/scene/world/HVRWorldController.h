#pragma once

#include <map>
#include <string>
#include <thread>
#include <vector>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"
#include "Ext/HVRSingleton.h"
#include "model/HVRMarchInfo.h"
#include "model/HVRServerListInfo.h"
#include "model/HVRWorldMapData.h"

// The phase of a timed world activity (the throne war, the small-kingdom buildings).
enum WorldActivityState : int {
    WORLD_ACTIVITY_NONE = 0,      ///< no times known
    WORLD_ACTIVITY_NOT_OPEN = 1,  ///< announced, not open yet
    WORLD_ACTIVITY_OPEN = 2,      ///< open, counting down to its next fight
    WORLD_ACTIVITY_RUNNING = 3,   ///< the fight runs
};

// One timed world activity: its phase and the end of that phase (world milliseconds).
struct WorldActivityRecord {
    WorldActivityState state = WORLD_ACTIVITY_NONE;
    double endTime = 0;
};

// The world map's controller. Only the return-to-game hook exists so far.

class HVRWorldController : public engine::Ref {
public:
    HVR_SINGLETON_ACCESSOR(HVRWorldController, getInstance)

    // After a return to the foreground: forgets cached marches and asks for the map again.
    void doWhenBackToGame(engine::Array* marches, bool flag);
    // How many times doWhenBackToGame ran (nothing is cached yet to forget).
    int backToGameCount() const { return m_backToGameCount; }

    // Tiles of the 1201 x 1201 map are numbered x + y * 1201 + 1.
    static constexpr int kMapWidth = HVRWorldMapData::kMapWidth;
    // The tile of an index 1 to 1442401; (1, 1) for any other index.
    engine::Vec2 getPointByIndex(int index) const { return HVRWorldMapData::tileOfIndex(index); }
    // The view point of a tile: a plain grid of 128 x 64 points until the map's own layout comes.
    engine::Vec2 getViewPointByIndex(int index) const;
    // A point on the line between a march's two tiles near its target city: the target's view
    // point moved towards the start by a tenth of the way times the factor (-1 or 1.1 here).
    engine::Vec2 getCrossPointAtCity(const HVRMarchInfo* march, float factor) const;

    // The server time in milliseconds: the device clock plus the offset of the last resetTime
    // (the map data's clock, which the records read too).
    double getTime() const { return HVRWorldMapData::shared()->getTime(); }
    // Stores the offset of the server time (milliseconds) from the device clock.
    void resetTime(double serverMilliseconds) { HVRWorldMapData::shared()->resetTime(serverMilliseconds); }
    // The map shown next (0 the normal map).
    void enterMap(int mapType) { m_mapType = mapType; }
    int getMapType() const { return m_mapType; }
    // The own city's tile; (-1, -1) when the player has none.
    void setSelfPoint(const engine::Vec2& point) { m_selfPoint = point; }
    const engine::Vec2& getSelfPoint() const { return m_selfPoint; }
    // The march stamina of the login data and the time of its last recovery.
    int stamina = 0;
    // Timed world activities by activity type.
    std::map<int, WorldActivityRecord> activities;
    double lastStaminaTime = 0;
    int pveLevel = 0;                 ///< the lord's "pveLevel": the adventure level
    std::thread::id ownerThread;      ///< the thread that applied the login data's world section
    // The login data's marches ("world" "m"); the march records come with the world map.
    void initMarchInfo(engine::Array* marches) { m_marches = marches; }
    engine::Array* getMarchInfo() const { return m_marches.get(); }
    // Login step 8, the world controller's keys of "world": enterMap(0) and the own city's tile
    // from "point" ((-1, -1) for 0).
    void initSelfPoint(const engine::Dictionary* world);
    // Login step 8 again, after the game data took the city's state: the marches "m", and
    // "stamina" and "lastStaminaTime", each only when present.
    void initMarchesAndStamina(const engine::Dictionary* world);
    // Login step 10: the lord's "pveLevel".
    void initLordData(const engine::Dictionary* lord);
    // The player's marches under way and the most that may be; kept until the marches come with the
    // world map.
    int getCurrentMarchCount() const { return currentMarchCount; }
    int getMaxMarchCount() const { return maxMarchCount; }
    int currentMarchCount = 0;
    int maxMarchCount = 1;
    // The marches on the map by uuid; filled by the world map's pushes once they come.
    std::map<std::string, HVRSafeObject<HVRMarchInfo>> marchs;
    // A running number, one more for each call: the tag of a march stored.
    int getMarchTag() { return ++m_marchTag; }
    // Below 0 while the own city lies destroyed: the city shows its crash view at its start.
    float cityCrashValue = 0;
    // Sends "cross.server.ls", the list of all servers.
    void getServerList();
    // The kingdoms of the kingdoms map, filled by the reply of "cross.server.ls" once it comes.
    std::vector<HVRServerListInfo> serverList;
    // The entry of that kingdom; null when the list has none.
    const HVRServerListInfo* getServerById(int serverId) const;
    // Asks the main screen to forget the world's first visit (set by world dialogs).
    int openTileOnEnter = -1;  ///< a tile whose panel the world opens as it is entered; -1 none
    bool resetFirstPop = false;

private:
    HVRWorldController() = default;
    // Ends the map data with the controller.
    static void destroySingleton(HVRWorldController* controller);
    int m_backToGameCount = 0;
    HVRSafeObject<engine::Array> m_marches;
    int m_mapType = 0;
    int m_marchTag = 0;
    engine::Vec2 m_selfPoint{-1, -1};
};
