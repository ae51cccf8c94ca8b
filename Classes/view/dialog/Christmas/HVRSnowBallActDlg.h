#pragma once

#include "Engine.h"

// The Christmas hub's snowball page; its throws and countdown come with the page.
class HVRSnowBallActDlg : public engine::Node {
public:
    static HVRSnowBallActDlg* create();
    std::string getDescription() const override { return "HVRSnowBallActDlg"; }

private:
    HVRSnowBallActDlg() = default;
};
