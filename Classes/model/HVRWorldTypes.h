#pragma once

#include <cstdint>

// What stands on a world tile: the "t" of the world data. Every number 0 to 24 is a type; the
// types without a name carry no values of their own and are drawn as nothing.
enum WorldCityType : int {
    WORLD_CITY_EMPTY = 0,            ///< an empty tile
    WORLD_CITY_PLAYER = 1,           ///< a player's city, 2 x 2
    WORLD_CITY_CAMP = 2,             ///< a tile where a march camps
    WORLD_CITY_RESOURCE = 3,         ///< a resource field
    WORLD_CITY_TYPE_4 = 4,
    WORLD_CITY_TYPE_5 = 5,
    WORLD_CITY_MONSTER_CAMP = 6,     ///< a monster-attack camp, 2 x 2
    WORLD_CITY_TYPE_7 = 7,
    WORLD_CITY_TYPE_8 = 8,
    WORLD_CITY_FIELD_MONSTER = 9,    ///< a field monster
    WORLD_CITY_THRONE = 10,          ///< the throne, 3 x 3
    WORLD_CITY_TYPE_11 = 11,
    WORLD_CITY_TREBUCHET = 12,       ///< a trebuchet, 2 x 2
    WORLD_CITY_TYPE_13 = 13,
    WORLD_CITY_ALLIANCE_FORT = 14,   ///< an alliance territory fort, 2 x 2
    WORLD_CITY_ACTIVITY_BOSS = 15,   ///< an activity boss
    WORLD_CITY_TYPE_16 = 16,
    WORLD_CITY_TYPE_17 = 17,
    WORLD_CITY_SUPER_MINE = 18,      ///< an alliance super mine, 2 x 2
    WORLD_CITY_TYPE_19 = 19,
    WORLD_CITY_TYPE_20 = 20,
    WORLD_CITY_KING_BUILD_1 = 21,    ///< the small-kingdom buildings, 2 x 2 (world activities 7 to 10)
    WORLD_CITY_KING_BUILD_2 = 22,
    WORLD_CITY_KING_BUILD_3 = 23,
    WORLD_CITY_KING_BUILD_4 = 24,
};

// The type of a number from the server; a number that is no type gives the empty tile.
WorldCityType worldCityTypeOf(int64_t value);

// A timed world activity: the key of the world controller's activity table.
enum WorldActivityType : int {
    WORLD_ACT_THRONE = 0,        ///< the throne war, fed by the throne and the trebuchets
    WORLD_ACT_KING_BUILD_1 = 7,  ///< the small-kingdom buildings of city types 21 to 24
    WORLD_ACT_KING_BUILD_2 = 8,
    WORLD_ACT_KING_BUILD_3 = 9,
    WORLD_ACT_KING_BUILD_4 = 10,
};

// The activity of a number from the server; false, and the type untouched, for any other number.
bool worldActivityTypeOf(int64_t value, WorldActivityType& type);

// The build state of an alliance fort or super mine ("tstat", "trstat", "stat"). The client
// draws 0 and 1 as the unfinished building, 2 and 3 as the complete one, 4 to 6 as the third set.
enum AAreaState : int {
    AAREA_STATE_NONE = -1,  ///< no state known
    AAREA_STATE_0 = 0,      ///< being built: the defence rises by the building speed until the update time
    AAREA_STATE_1 = 1,      ///< placed: the defence stands
    AAREA_STATE_2 = 2,      ///< complete, at full defence
    AAREA_STATE_3 = 3,      ///< complete, at full defence
    AAREA_STATE_4 = 4,      ///< the defence stands
    AAREA_STATE_5 = 5,      ///< counting down to the update time as while being built
    AAREA_STATE_6 = 6,      ///< the defence falls by the speed until the update time
};

// The state of a number from the server; a number outside 0 to 6 gives AAREA_STATE_NONE.
AAreaState aAreaStateOf(int64_t value);
