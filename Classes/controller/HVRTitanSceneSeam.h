#pragma once

#include <string>

#include "Engine.h"

// What the titan controller asks of the titan scene while the scene is shown. The scene hands
// itself to HVRTitanController::setTitanScene and takes itself back (null) on leaving; with none
// set the controller skips every call.
//
// To add an operation: declare it here, implement it in HVRTitanScene (marked override) and call it
// through HVRTitanController's scene pointer.
class HVRTitanSceneSeam {
public:
    // Loads the current level (the scene calls HVRTitanController::switchLevel) and its first wave.
    virtual void start() = 0;
    // The level and wave line; `showWaves` is false once the boss may be fought.
    virtual void updateWaveLabel(bool showWaves) = 0;
    // The scroll and light-ball amounts.
    virtual void updateNumber() = 0;
    // The damage figures.
    virtual void updatePower() = 0;
    // The idle-reward notice with the two amounts as shown.
    virtual void showHungPopTip(const std::string& lightBalls, const std::string& scrolls) = 0;
    // Empties the enemy places 1 to n and calls HVRTitanController::createEnemy on each.
    virtual void rebornEnemy(int enemies) = 0;
    // Empties the enemy places and calls HVRTitanController::createBoss on the first.
    virtual void startBossFight() = 0;
    virtual void fightBossEnd() = 0;
    virtual void showBossFightBtn() = 0;
    virtual void hideBossFightBtn() = 0;
    // The notice that the kill allowance is used up.
    virtual void showMaxNotice() = 0;
    virtual void hideMaxNotice() = 0;
    // A light ball worth `amount` resting at the position; picked up through collectLightBall.
    virtual void dropLightBall(const engine::Vec2& position, double amount) = 0;
    // A scroll resting at the position; picked up through collectScroll.
    virtual void dropScroll(const engine::Vec2& position, bool byBoss) = 0;
    // Every resting drop picked up at once.
    virtual void collectAll() = 0;
    virtual void refreshLevelList() = 0;

protected:
    ~HVRTitanSceneSeam() = default;
};
