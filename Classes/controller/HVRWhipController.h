#pragma once

#include "Engine.h"
#include "Ext/HVRSafeObject.h"
#include "Ext/HVRSingleton.h"

// The reward list of the prison's last automatic resource change (the whip), from the leader push.
// Main thread only.
class HVRWhipController {
public:
    HVR_SINGLETON(HVRWhipController, getInstance, destroyInstance)

    virtual ~HVRWhipController();

    // Emptied, then every element of the array added; never null.
    void setRewardList(engine::Array* rewards);
    engine::Array* getRewardList() const { return m_rewardList.get(); }

private:
    HVRWhipController();

    HVRSafeObject<engine::Array> m_rewardList;
};
