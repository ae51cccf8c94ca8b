#pragma once

#include <string>
#include <vector>

#include "Engine.h"

// One activity with its list of actions.
class HVRActivityInfo : public engine::Ref {
public:
    // One entry of "action".
    struct Action {
        int level = 0;           ///< "level"
        int lv = 0;              ///< "lv"
        std::string prize;       ///< "prize"
        std::string scoreRange;  ///< "scoreRange"
        std::string board;       ///< "board"
        int score = 0;           ///< "score"
        int type = 0;            ///< "type"
        int value = 0;           ///< "value"
        int need = 0;            ///< "need"
    };

    static HVRActivityInfo* create();
    bool init() { return true; }

    void parse(const engine::Dictionary* dict);

    int startTime = 0;            ///< "st", world clock
    int endTime = 0;              ///< "et", world clock
    std::string id;               ///< "id"
    int rewardFlag = 0;           ///< "rewardFlag"
    std::vector<Action> actions;  ///< "action"
};
