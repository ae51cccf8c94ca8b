#pragma once

#include "Engine.h"

// The battle replay scene layer; the replay comes with the battles.
class BattleScene : public engine::Layer {
public:
    static BattleScene* create();
    // Leaves the replay for the city.
    void goBackMainScene();
    void destory() {}
    std::string getDescription() const override { return "BattleScene"; }

private:
    BattleScene() = default;
};
