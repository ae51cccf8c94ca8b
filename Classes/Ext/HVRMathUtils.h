#pragma once

#include "base/Geometry.h"

class HVRBattleGrid;

// Repeatable pseudo-random numbers from a fixed table, battle grid positions and angles.
// The counter-based operations are main thread only.
class HVRMathUtils {
public:
    static constexpr int kRandomTableSize = 200;

    // a + (b - a) x the next table value; the first call of the process reads index 1.
    static float getRandom(float a, float b);
    // An integer from a to b, from the next table value.
    static int getRandomInt(int a, int b);
    // 1 or -1, from the next table value.
    static int getRandomPlusOrMinus();
    // a + (b - a) x the table value at key mod 200 (negative keys wrap to 0..199); the counter stays.
    static float getRandomWithKey(float a, float b, int key);
    static int getRandomIntWithKey(int a, int b, int key);
    static float tableValue(int index);
    // Starts the sequence again as at process start (tests).
    static void resetRandomCounter();

    // The screen position of a grid cell; clamps the cell's column to -45..45 first.
    static engine::Vec2 getPosByGrid(HVRBattleGrid* grid);
    // Direction from `from` to `to` in degrees, -180 to 180.
    static float getAngle(const engine::Vec2& from, const engine::Vec2& to);
    // The device clock in milliseconds, wrapped to 32 bits: only differences of nearby readings count.
    static int getCurrentTime();

private:
    static int nextIndex();
    static int s_randCounter;
};
