#pragma once

#include "Ext/HVRSingleton.h"
#include "base/Ref.h"

// The game-master flag: set before a game-master login, sent once as "gmLogin" by the next login.
class HVRGMController : public engine::Ref {
public:
    // Destroys the singleton (tests).
    HVR_SINGLETON(HVRGMController, getInstance, purgeData)

    bool isGMLogin() const { return m_gmLogin; }
    void setGMLogin(bool gmLogin) { m_gmLogin = gmLogin; }

private:
    HVRGMController() = default;

    bool m_gmLogin = false;
};
