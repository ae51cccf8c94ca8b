#pragma once

#include "Engine.h"

// The gift entry's animated box; what the toggle selects comes with the purchases. It keeps the
// toggle it was made with.
class ActivityBox : public engine::Node {
public:
    static ActivityBox* create(int toggle);
    int getToggle() const { return m_toggle; }
    std::string getDescription() const override { return "ActivityBox"; }

private:
    ActivityBox() = default;
    int m_toggle = 0;
};
