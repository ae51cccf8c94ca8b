#pragma once

#include <string>

#include "Engine.h"

// An alliance's flag: the picture of its kind in the player's faction look (tag 444), centred on
// the node's origin. The particle effect of the kind comes with the flag node itself.
class HVRAllianceFlagParNode : public engine::Layer {
public:
    static constexpr int kFlagTag = 444;

    static HVRAllianceFlagParNode* create(const std::string& name);
    const std::string& getFlagName() const { return m_name; }
    std::string getDescription() const override { return "HVRAllianceFlagParNode"; }

private:
    HVRAllianceFlagParNode() = default;
    bool initWith(const std::string& name);

    std::string m_name;
};
