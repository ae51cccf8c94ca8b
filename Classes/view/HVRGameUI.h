#pragma once

#include "Engine.h"

// The heads-up display shared by the city and the world; its screen comes with the main screen.
class HVRGameUI : public engine::Layer {
public:
    static HVRGameUI* getInstance();
    // Destroys the singleton.
    static void purgeData();

    // Opens the account-binding view.
    void showBindView() { ++m_bindViewRequests; }
    int bindViewRequests() const { return m_bindViewRequests; }
    std::string getDescription() const override { return "HVRGameUI"; }

private:
    HVRGameUI() = default;
    int m_bindViewRequests = 0;
};
