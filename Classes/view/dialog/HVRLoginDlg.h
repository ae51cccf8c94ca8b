#pragma once

#include <string>

#include "Engine.h"

// The test-login dialog of the region "common": the tester enters an account, and the dialog
// posts "onTempView" with "uuid;..." (the first ";"-separated part is the uuid to use) and closes.
class HVRLoginDlg : public engine::Layer {
public:

    static HVRLoginDlg* create();
    // The entered text: posts it as an engine string and leaves the screen. Empty text: nothing.
    void submit(const std::string& text);
    std::string getDescription() const override { return "HVRLoginDlg"; }

private:
    HVRLoginDlg() = default;
};
