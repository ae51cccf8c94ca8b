#pragma once

#include "Engine.h"
#include "Ext/HVRSafeObject.h"
#include "Ext/HVRSingleton.h"

// The rewards of tapped push notices. So far it keeps the login data set; the rewards come with
// the account and social-network features.
class HVRGCMRdController : public engine::Ref {
public:
    // Destroys the singleton; the next getInstance() starts empty.
    HVR_SINGLETON(HVRGCMRdController, getInstance, purgeData)

    // Login step 38: the whole login data set.
    void initGCMRewardData(engine::Dictionary* loginData) { m_loginData = loginData; }
    engine::Dictionary* getLoginData() const { return m_loginData.get(); }

private:
    HVRGCMRdController() = default;
    HVRSafeObject<engine::Dictionary> m_loginData;
};
