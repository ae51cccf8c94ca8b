/*
 * Builds march records on the device as dictionaries of strings and feeds them to initMarchInfo,
 * the same reader that takes the server's marches. Each of the three entry points reads the own
 * city's tile and the clock once, draws random start tiles near the city, and gives every march
 * the city as its target. The file-local helpers turn times, key-value pairs and a soldier group
 * into that string format. The random source and the two counters are members of the controller,
 * so seedScriptedMarches has to run before these calls for their start points to repeat.
 */
#include <cstdio>
#include <initializer_list>
#include <string>
#include <utility>

#include "controller/HVRSoundController.h"
#include "scene/world/HVRWorldController.h"

using namespace engine;

namespace {

constexpr int kMaxTestMarch = 1000;
constexpr int kTestMarchesPerCall = 10;

// Writes a time as a whole number without exponent or decimals, rounding it: 1234.6 becomes
// "1235". std::to_string on a double would append six decimals.
std::string number(double value) {
    char text[40];
    std::snprintf(text, sizeof text, "%.f", value);
    return text;
}

Dictionary* strings(std::initializer_list<std::pair<const char*, std::string>> entries) {
    Dictionary* d = Dictionary::create();
    for (const auto& entry : entries) d->setObject(String::create(entry.second), entry.first);
    return d;
}

// One soldier group: "armId", "total", "dead".
Array* army(const std::string& armId, const std::string& total) {
    Array* list = Array::create();
    list->addObject(strings({{"armId", armId}, {"total", total}, {"dead", "0"}}));
    return list;
}

}  // namespace

// The counter carries over from call to call, so the first call makes uuids "1" to "10" and the
// second "11" to "20". Once it has passed kMaxTestMarch the loop body no longer runs.
void HVRWorldController::addTestData() {
    const Vec2 own = getOwnCityPoint();
    const double now = getTime();
    const std::string home = std::to_string(getIndexByPoint(own));
    Array* marches = Array::create();
    for (int i = 0; i < kTestMarchesPerCall && m_testMarchCounter <= kMaxTestMarch; ++i) {
        const int c = m_testMarchCounter;
        // A draw of 0 gives own.x + 40 and a draw of 79 gives own.x - 39. Near the map's edge the
        // point can fall outside, and getIndexByPoint then yields 0 as the start index.
        const float x = own.x + 40 - m_scriptedRandom.below(80);
        const float y = own.y + 40 - m_scriptedRandom.below(80);
        Dictionary* march = strings({{"uuid", std::to_string(c)},
                                     {"sp", std::to_string(getIndexByPoint(Vec2(x, y)))},
                                     {"dp", home},
                                     {"st", number(now)},
                                     {"et", number(now + 300000)},
                                     {"mType", "0"},
                                     {"tType", "1"},
                                     {"oType", "0"},
                                     {"sType", "2"},
                                     {"o", ""},
                                     {"color", "1"}});
        // The soldier id runs one behind the uuid: march "1" carries armId "0".
        march->setObject(army(std::to_string(c - 1), "100000"), "army");
        marches->addObject(march);
        ++m_testMarchCounter;
    }
    // With the counter used up the array stays empty and the march table is not touched.
    if (marches->count() > 0) initMarchInfo(marches);
}

void HVRWorldController::addGuideData() {
    HVRSoundController::sharedSound()->playEffects("world_march");
    const Vec2 own = getOwnCityPoint();
    const double now = getTime();
    const std::string home = std::to_string(getIndexByPoint(own));
    Array* marches = Array::create();
    // One march for each of three sides: the first starts at lower x and y, the second at higher
    // y, the third at higher x.
    for (int i = 1; i <= 3; ++i) {
        Vec2 start;
        if (i == 1) start = Vec2(own.x - 4 + m_scriptedRandom.below(3), own.y - 4 + m_scriptedRandom.below(3));
        if (i == 2) start = Vec2(own.x - 1 + m_scriptedRandom.below(3), own.y + 4 + m_scriptedRandom.below(3));
        if (i == 3) start = Vec2(own.x + 4 + m_scriptedRandom.below(3), own.y - 1 + m_scriptedRandom.below(3));
        Dictionary* march = strings({{"uuid", std::to_string(i)},
                                     {"sp", std::to_string(getIndexByPoint(start))},
                                     {"dp", home},
                                     {"st", number(now - 10000)},
                                     {"et", number(now + 5000)},
                                     {"mType", "0"},
                                     {"tType", "1"},
                                     {"oType", "0"},
                                     {"sType", "2"},
                                     {"o", ""},
                                     {"color", "1"}});
        march->setObject(army(std::to_string(i - 1), "100000"), "army");
        marches->addObject(march);
    }
    initMarchInfo(marches);
}

void HVRWorldController::addZombieData() {
    const Vec2 own = getOwnCityPoint();
    const double now = getTime();
    const Vec2 start(own.x + 4 - m_scriptedRandom.below(3), own.y + 4 - m_scriptedRandom.below(3));
    Dictionary* march = strings({{"uuid", kScriptedZombieUuid},
                                 {"ouid", "9430"},
                                 {"sp", std::to_string(getIndexByPoint(start))},
                                 {"dp", std::to_string(getIndexByPoint(own))},
                                 {"st", number(now)},
                                 {"et", number(now + 8000)},
                                 {"mType", "9"},
                                 {"tType", "1"},
                                 {"oType", "2"},
                                 {"sType", "0"},
                                 {"territoryStartTime", "0"},
                                 {"territoryUpdateTime", "0"},
                                 {"territoryStat", "0"},
                                 {"shili", "0"},
                                 {"altarHeroId", ""},
                                 {"fn", ""},
                                 {"o", ""},
                                 {"color", "0"},
                                 {"monsterLevel", "10"},
                                 {"monsterCount", "1"},
                                 {"mt", "200000"}});
    march->setObject(army("0", "1000"), "army");
    Array* marches = Array::create();
    marches->addObject(march);
    // Counts calls, not marches in the table: the uuid is fixed, so after two calls this is 2
    // while one entry stands under that uuid.
    ++m_zombieMarchCount;
    initMarchInfo(marches);
}
