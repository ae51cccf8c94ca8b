#pragma once

#include <map>
#include <string>
#include <vector>

#include "Engine.h"

// One research item of the player's science tree: its definition from the game database and the
// server's state. A plain record, copied by value into the science map.
class HVRScienceItemInfo {
public:
    HVRScienceItemInfo() = default;
    // Reads "id", "tab", "show", the two numbers of "position" and "relation"; a null item gives
    // an empty record.
    explicit HVRScienceItemInfo(const engine::Dictionary* item);

    // Applies the server's values, each key only when present.
    void initItemInfo(const engine::Dictionary* dict);

    // Texts of the database item's "name" and "description" keys.
    std::string getName() const;
    std::string getDescription() const;
    // The database item's "icon" + ".png".
    std::string getIcon() const;
    // The database item's "relation" + ".png"; empty when it has no "relation".
    std::string getLine() const;
    // The database item's "position" as (second number, first number); a missing number is 0.
    std::vector<int> getPositionIndex() const;
    // Resources invested so far; always empty.
    std::map<int, int> getInvest() const { return {}; }

    // The number of unmet science conditions: each ";"-separated number v names science
    // v - v mod 100 at level v mod 100, unmet when the science map lacks it or holds it lower.
    int getCondition() const;
    // No unmet science condition and every building condition met: each "|"-separated number v
    // asks for a building of type v - v mod 1000 at level v mod 1000 or higher.
    bool CanResearch() const;

    int id = 0;                     ///< "id"
    int tab = 0;                    ///< "tab": the page of the tree
    int show = 0;                   ///< "show"
    int positionX = 0;              ///< first number of "position"
    int positionY = 0;              ///< second number of "position"
    std::string relation;           ///< "relation": the link picture
    int level = 0;                  ///< "level": 0 when not researched
    int maxLevel = 0;               ///< "max_lv"
    int researchTime = 0;           ///< "time_research"
    std::string researchNeed;       ///< "research_need"
    std::string buildingCondition;  ///< "building_condition"
    std::string scienceCondition;   ///< "science_condition"
    std::string para1;              ///< "para1"
    std::string para2;              ///< "para2"
    std::string nextPara2;          ///< "nextPara2"
    double cdTime = 0;              ///< "cd": end of the research, world-clock seconds
};
