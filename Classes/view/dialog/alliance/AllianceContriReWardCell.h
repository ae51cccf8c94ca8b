#pragma once

#include "Engine.h"

// The contribution section of the alliance sign-in; its steps and claims come with the alliance
// contribution rewards.
class AllianceContriReWardCell : public engine::Node {
public:
    static AllianceContriReWardCell* create();
    std::string getDescription() const override { return "AllianceContriReWardCell"; }

private:
    AllianceContriReWardCell() = default;
};
