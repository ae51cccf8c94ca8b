#pragma once

#include <string>

#include "Engine.h"

// The animation of the harvest skill over a resource building; its look comes with the city
// dialogs. It keeps the resource kind it was made for (0 wood, 1 stone, 2 iron, 3 food).
class HVRHarvestSkillAni : public engine::Node {
public:
    static HVRHarvestSkillAni* create(int kind);
    int getKind() const { return m_kind; }
    std::string getDescription() const override { return "HVRHarvestSkillAni"; }

protected:
    HVRHarvestSkillAni() = default;

private:
    int m_kind = 0;
};
