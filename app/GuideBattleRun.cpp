// The tutorial's guide battle played on the city's map from the fixture timeline
// (devserver/fixtures/guidebattle): with --verbose each second the units per list, the operations
// run and the city calls; by default one line with the totals, the end calls and the removal.

#include <cstdio>
#include <string>
#include <vector>

#include "Engine.h"
#include "Ext/HVRGuideViewNotifications.h"
#include "Ext/HVRNotificationCenter.h"
#include "scene/battle/HVRGuideBattleCity.h"
#include "scene/battle/HVRGuideBattleLayer.h"
#include "scene/battle/HVRGuideUnit.h"

using namespace engine;

namespace {

// Joins the texts from the given index to the end: {"a", "b", "c"} from 1 gives "b, c". An index
// at or past the end gives "-", so a second without news still prints something.
std::string joined(const std::vector<std::string>& texts, size_t from) {
    std::string line;
    for (size_t i = from; i < texts.size(); ++i) line += (line.empty() ? "" : ", ") + texts[i];
    return line.empty() ? "-" : line;
}

}  // namespace

// Plays the battle in whole seconds of frames, then posts the end notification itself and reports
// whether the layer left its parent. The fixture folder is on the search paths only for the run,
// and both exits put the old paths back.
void runGuideBattle(float interval, bool verbose) {
    FileUtils* files = FileUtils::getInstance();
    const std::vector<std::string> paths = files->getSearchPaths();
    std::vector<std::string> withFixtures = paths;
    // Placed first, the fixture folder wins over a file of the same name in the other search
    // paths.
    withFixtures.insert(withFixtures.begin(), HVR_GUIDE_BATTLE_FIXTURES);
    files->setSearchPaths(withFixtures);
    // The recorded city calls are shared by all battles, so earlier ones are dropped before this
    // battle starts to add its own.
    HVRGuideBattleCity::clearCalls();
    HVRGuideBattleLayer* battle = HVRGuideBattleLayer::playOnCity();
    if (!battle) {
        files->setSearchPaths(paths);
        std::printf("guide battle: no city map to play on\n");
        return;
    }
    // The layer is still asked for its state and parent after the end notification, which may
    // detach it. This reference keeps it alive until the matching release below.
    battle->retain();
    size_t operationsShown = 0, callsShown = 0;
    // Adding 0.5 rounds to the nearest whole number: an interval of 1/60 gives 60 even if the
    // float division lands just below it.
    const int framesPerSecond = static_cast<int>(1.0f / interval + 0.5f);
    int seconds = 0;
    // The end is checked only between whole seconds, so a battle that ends during the third second
    // is reported as over after 3 s. Nine seconds is the limit.
    for (; seconds < 9 && !battle->isEnded(); ++seconds) {
        for (int i = 0; i < framesPerSecond; ++i) Director::getInstance()->mainLoop(interval);
        if (!verbose) continue;
        std::vector<std::string> operations;
        // Only operations added since the last printed second are listed: with 3 shown and 5 run,
        // entries 3 and 4 appear. The city calls get the same effect by passing callsShown to
        // joined.
        for (size_t i = operationsShown; i < battle->getOperationsRun().size(); ++i)
            operations.push_back(std::to_string(battle->getOperationsRun()[i]));
        operationsShown = battle->getOperationsRun().size();
        std::printf("  guide battle %d s: general %zu, zombies %zu (%d dead), riflemen %zu; operations %s; city %s\n",
                    seconds + 1, battle->getGeneralList().size(), battle->getZombieList().size(),
                    [battle] {
                        int dead = 0;
                        for (const auto& zombie : battle->getZombieList()) dead += zombie->isDead() ? 1 : 0;
                        return dead;
                    }(),
                    battle->getRiflemanList().size(), joined(operations, 0).c_str(),
                    joined(HVRGuideBattleCity::calls(), callsShown).c_str());
        callsShown = HVRGuideBattleCity::calls().size();
    }
    // The counts are taken before the end notification, whose handling may clear these lists.
    const size_t general = battle->getGeneralList().size(), zombies = battle->getZombieList().size();
    const size_t operations = battle->getOperationsRun().size(), loops = battle->getLoops().size();
    std::vector<std::string> ends;
    for (const std::string& call : HVRGuideBattleCity::calls())
        if (call == "onFristBattleFinish" || call == "onFristBattleOver") ends.push_back(call);
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kGuideBattleEnd);
    std::printf("guide battle: %s after %d s, %zu units and %zu zombies, %zu operations, end calls %s; "
                "removed %s, %zu loops stopped\n",
                battle->isEnded() ? "over" : "still playing", seconds, general, zombies, operations,
                joined(ends, 0).c_str(), battle->getParent() ? "no" : "yes", loops);
    battle->release();
    files->setSearchPaths(paths);
}
