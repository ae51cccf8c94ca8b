#pragma once

#include <string>

#include "Engine.h"

// One science of the player's alliance: its definition from the game database and the alliance's
// research and donation state from the server.
class HVRAllianceScienceInfo : public engine::Ref {
public:
    static HVRAllianceScienceInfo* create(const engine::Dictionary* item);
    // Reads the definition; a null item gives an empty science. Every server field starts at 0
    // or empty.
    explicit HVRAllianceScienceInfo(const engine::Dictionary* item);

    // Applies the server state: the donation options always, the research state (level,
    // progress, star, times, parameters) unless donationOnly.
    void SetInfoFromServer(const engine::Dictionary* dict, bool donationOnly);
    // Applies the donation push. When "para2" changes, the difference of the new and the old
    // para2 is added to the alliance sciences' effect value (HVRAllianceSciences, the science
    // controller's `effectMap`) of every effect number of the old para1.
    void UpdatePushInfo(const engine::Dictionary* dict);
    // No donation options: the three resource types -1, their amounts, contributions and
    // progress 0.
    void resetDonation();

    int id = 0;                ///< "id"
    std::string name;          ///< "name": text key
    std::string icon;          ///< "icon"
    std::string description;   ///< "description": text key
    int points = 0;            ///< "points"
    int floor = 0;             ///< "floor": the row of the tree
    int donate = 0;            ///< "donate"
    int hide = 0;              ///< "hide"
    int maxLevel = 0;          ///< "max_lv"

    int star = 0;              ///< "star"
    int level = 0;             ///< "level"
    int currentPro = 0;        ///< "currentPro": progress towards the next level
    int needPro = 0;           ///< "needPro": progress the next level needs
    int startTime = 0;         ///< "startTime": research start, world-clock seconds
    int finishTime = 0;        ///< "finishTime": research end, world-clock seconds
    std::string para1;         ///< "para1": the effect numbers, ";"-separated
    std::string para2;         ///< "para2": the effect value of the level
    std::string nextPara2;     ///< "nextPara2": the value of the next level

    int highRes = 0;           ///< "highRes": resource type of the high donation
    int highNum = 0;           ///< "highNum": its amount
    int highContribute = 0;    ///< "highContribute": contribution it gives
    int highProgress = 0;      ///< "highProgress": progress it gives
    int midRes = 0;            ///< "midRes"
    int midNum = 0;            ///< "midNum"
    int midContribute = 0;     ///< "midContribute"
    int midProgress = 0;       ///< "midProgress"
    int lowRes = 0;            ///< "lowRes"
    int lowNum = 0;            ///< "lowNum"
    int lowContribute = 0;     ///< "lowContribute"
    int lowProgress = 0;       ///< "lowProgress"
    int midAvailable = 0;      ///< "midAvailable"
    int highAvailable = 0;     ///< "highAvailable"

private:
    // "level", "currentPro", "needPro", "star" and the two times.
    void readProgress(const engine::Dictionary* dict);
};
