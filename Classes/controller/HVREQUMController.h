#pragma once

#include <string>

#include "Engine.h"

// The hero-equipment forge: the looks of quality grades and the names of equipment effects.
class HVREQUMController {
public:
    static HVREQUMController* getInstance();
    static void purgeData();

    // Text colour of a quality grade: 0 grey, 1 green, 2 blue, 3 purple, 4 orange, 5 red, else white.
    engine::Color3B getColorByType(int quality) const;
    // Name of a quality grade 0 to 5 (texts 77009000 to 77009005); empty otherwise.
    std::string getQualityByColor(int quality) const;
    // The shown name (a text key) of an equipment effect id: the "description" of its database
    // item; empty when unknown.
    std::string getNameByEffectId(int effectId) const;

private:
    HVREQUMController() = default;
};
