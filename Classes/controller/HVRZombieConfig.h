#pragma once

#include <map>
#include <string>
#include <vector>

#include "Engine.h"

class HVRXMLParser;

// The settings and roads of the zombies that walk the city, as "local/zombie_event.xml" gives
// them: the settings item "1000" and the road segments it names, in the group "zombie_event".
// An absent or empty attribute keeps the value the field had; a list read as nothing stays empty.
class HVRZombieConfig {
public:
    static constexpr char kFile[] = "local/zombie_event.xml";
    static constexpr char kGroup[] = "zombie_event";
    static constexpr char kSettingsId[] = "1000";
    static constexpr int kDefaultDayMax = 50;
    static constexpr int kMaxParts = 99;
    // Road-2 segments are addressed from this index on; a road keeps at most this many segments.
    static constexpr int kRoad2Base = 100;

    using Path = std::vector<engine::Vec2>;

    // One road segment as a road index names it; null members when the index names none.
    struct Segment {
        const Path* path = nullptr;
        const std::string* action = nullptr;
    };

    // Reads the group of the reader into a fresh configuration: every list and table empty and the
    // daily maximum 50 first, so a null reader, a missing group or settings item leaves just that.
    void read(const HVRXMLParser* reader);
    // The same from the group's items (item id -> attribute dictionary).
    void readGroup(const engine::Dictionary* group);

    // The waiting times of a spawn group; null when the part is missing.
    const std::vector<std::string>* part(int group) const;
    bool isRoad2Kind(const std::string& kind) const;
    // The segment of a road index (0-99 road 1, 100 + i road 2 segment i).
    Segment segment(int roadIndex) const;

    // The parts of a "reward" list: each "name,count" pair adds the name count times.
    static std::vector<std::string> rewardNamesOf(const std::string& text);
    // The points of a "position" text: "x,y" pairs joined by "|"; a pair without "," adds none.
    static Path pathOf(const std::string& text);

    int delay = 0;       ///< "delay": seconds of the manager's life before the first spawn
    int groupCount = 0;  ///< "groupcount": spawns per spawn group
    int max = 0;         ///< "max": most zombies walking at once
    int dayMax = kDefaultDayMax;  ///< "daymax": most kills a day
    std::vector<std::string> rewardItems;      ///< "reward_item", empty entries kept
    std::vector<std::string> rewardLimits;     ///< "reward_limit": today's limit by slot
    std::vector<std::string> goldRewards;      ///< "reward_diamond": the third is the largest gold
    std::vector<std::string> rewardWeights;    ///< "reward_rate": the weight by slot
    std::vector<std::string> resourceRewards;  ///< "reward_resources1": "type|largest amount"
    std::vector<std::string> rewardNames;      ///< "reward" (nothing reads it)
    std::vector<int> speeds;                   ///< "speed": map points a second, by kind
    std::vector<std::string> kinds;            ///< "resource": the frames' name prefixes
    std::vector<std::string> road2Kinds;       ///< "resource2": the kinds that walk road 2
    std::map<std::string, std::vector<std::string>> parts;  ///< "part1" ... : waiting times
    std::vector<Path> road1Paths, road2Paths;
    std::vector<std::string> road1Actions, road2Actions;  ///< index for index with the paths

private:
    void readSettings(const engine::Dictionary* settings);
    void readRoad(const engine::Dictionary* group, const std::string& ids, std::vector<Path>& paths,
                  std::vector<std::string>& actions);
};
