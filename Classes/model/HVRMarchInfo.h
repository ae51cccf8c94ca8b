#pragma once

#include <map>
#include <string>
#include <vector>

#include "Engine.h"

// One arm of a march: "armId" + 1 as its key, "total", "dead" and "mvp".
struct HVRMarchSoldierInfo {
    int key = 0;
    int total = 0;
    int dead = 0;
    std::string mvp;
};

// A march on the world map, own or another player's. Times are milliseconds of the world map's
// server clock (HVRWorldMapData).
class HVRMarchInfo : public engine::Ref {
public:
    // Texts empty, the country flag "UN", owner type 2, state, times and tag 0.
    static HVRMarchInfo* create() {
        auto* march = new HVRMarchInfo();
        march->autorelease();
        return march;
    }
    // A new record with the keys of a march dictionary (setInfo).
    static HVRMarchInfo* create(const engine::Dictionary* dict);

    // Reads a march dictionary: every key of the march; optional keys missing give their
    // defaults, the statuses "es" are replaced, the soldiers change only with a non-empty "army",
    // the segments "mt2" replace the old ones. The gathering ("q"), explore ("exploreSt") and
    // territory keys are read only for an own march at its target, and only when present. The
    // march tag is left alone.
    void setInfo(const engine::Dictionary* dict);
    // "army" (and "leaderArmy", else "army" again) when it is a non-empty array.
    void updateSoldiers(const engine::Dictionary* dict);
    // The "mt" of each dictionary of the array (stopping at a missing element).
    void parseMarchTime(const engine::Array* segments);

    // The segment clock at now (server milliseconds).
    int getCurrentLineIndex(double now) const;
    double getCurrentLineTimeLeft(double now) const;
    double getCurrentLineTotalTime(double now) const;
    // The current leg at now in view points, a and b those of the start and target tiles: a to b
    // for a march of fewer than two segments, else the leg of the current segment on the route
    // split at the relic ground; the outputs stay as they were when the route has no such leg.
    void calculateCurrentLine(const engine::Vec2& a, const engine::Vec2& b, engine::Vec2& lineStart,
                              engine::Vec2& lineEnd, double now) const;
    // What is left of the current leg from pos: its end minus pos.
    engine::Vec2 calculateCurrentLineLeft(const engine::Vec2& a, const engine::Vec2& b, const engine::Vec2& pos,
                                          double now) const;
    // Where the march stands at now: the part of the current leg its time has run through (the
    // leg's end when the leg has no length of time).
    engine::Vec2 getCurrentPos(const engine::Vec2& a, const engine::Vec2& b, double now) const;
    // The tiles the drawing's line runs between: from the target while staying there (state 1),
    // else from "sp" to "dp".
    int getLineStartIndex() const { return state == 1 ? endPointIndex : startPointIndex; }
    int getLineEndIndex() const { return state == 1 ? startPointIndex : endPointIndex; }
    // On a status at now: the status map has it, now after its start and before its end.
    bool isStatus(const std::string& id, double now) const;
    bool isDelay(double now) const { return isStatus("501010", now); }
    bool isLightning(double now) const { return isStatus("501000", now); }
    // The end of gathering; the stored end when no gathering speed is known.
    double getDigEndTime() const;
    // The colour RRRGGGBBB of "color", each part modulo 256.
    engine::Color3B getMarchColor() const;
    // The arm with that key; an empty record when there is none.
    HVRMarchSoldierInfo getMarchSoldierInfo(int key) const;

    std::string uuid;               ///< "uuid": the march's id; empty once the march is gone
    std::string ownerUid;           ///< "ouid"
    int monsterLevel = 0;           ///< "monsterLevel"
    int monsterCount = 0;           ///< "monsterCount"
    std::string countryFlag = "UN"; ///< "countryFlag"
    int marchType = 0;              ///< "mType": 3 scout, 4 rally, 10 and 13 not counted as marches
    int marchTag = 0;               ///< the numeric key tagging its nodes on the map (HVRWorldController::getMarchTag)
    int startPointIndex = 0;        ///< "sp": the tile it started from
    int endPointIndex = 0;          ///< "dp": the tile it goes to
    bool isMoving = false;          ///< still on its way
    int ownerType = 2;              ///< "oType": 0 for the player's own marches
    int targetType = 0;             ///< "tType": what is at the target
    int state = 0;                  ///< "sType": 0 out, 1 at the target, 2 back
    int color = 0;                  ///< "color": RRRGGGBBB
    std::string ownerName;          ///< "o"
    double startTime = 0;           ///< "st"
    double endTime = 0;             ///< "et"
    double rallyTime = 0;           ///< "tct"; -1 when the dictionary has none
    std::string team;               ///< "team": the rally the march belongs to
    double speedX = 0, speedY = 0;  ///< view units per millisecond of the current leg (the drawing)
    float heading = 0;              ///< the drawing's direction of travel
    int needRedraw = 0;             ///< the drawing rebuilds the march's pictures
    int displayState = -1;          ///< the drawing's state: -1 nothing pending (also once removed)
    std::string targetAlliance;     ///< "tali"
    std::string allianceShortName;  ///< "asn"
    int load = 0;                   ///< "q": amount to gather
    float collectSpeed = 0;         ///< "spd": amount per second
    double collectStart = 0;        ///< "sdt"
    int collected = 0;              ///< "collected"
    double speedChangeTime = 0;     ///< "changeCollectSpdTime"; 0 when never
    double digEndTime = 0;          ///< the end of collecting when no gathering speed is known
    int territoryStat = 0;          ///< "territoryStat"
    double territoryStartTime = 0;  ///< "territoryStartTime"
    double territoryUpdateTime = 0; ///< "territoryUpdateTime"
    double exploreStart = 0;        ///< "exploreSt"
    double exploreEnd = 0;          ///< "exploreSt" + "exploreTime"
    double marchTime = 0;           ///< "mt", else end - start
    int noHint = 0;                 ///< the return of an attack on a city shows no hint
    bool defeated = false;          ///< lost without a return time
    int power = 0;                  ///< "shili"
    int honor = 0;                  ///< "honor"
    std::string altarHeroId;        ///< "altarHeroId"
    std::map<std::string, std::pair<double, double>> statusTimes;  ///< "es": status id to start, end
    std::map<int, HVRMarchSoldierInfo> marchSoldiers;   ///< "army" by key
    std::map<int, HVRMarchSoldierInfo> leaderSoldiers;  ///< "leaderArmy", else "army"
    std::vector<int> segments;      ///< "mt2": milliseconds of each straight leg
};
