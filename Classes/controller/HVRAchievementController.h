#pragma once

#include "Engine.h"
#include "Ext/HVRSafeObject.h"
#include "Ext/HVRSingleton.h"

// The achievements and medals. So far the open flag, the requests of the login and the replies'
// data; the records and views come with the quests and achievements.
class HVRAchievementController : public engine::Ref {
public:
    HVR_SINGLETON_ACCESSOR(HVRAchievementController, getInstance)
    // Forgets every achievement and medal; the open flag of the configuration stays.
    static void purgeData();

    virtual int getOpenFlag() const { return m_openFlag; }
    virtual void setOpenFlag(int flag) { m_openFlag = flag; }

    // Sends "achieve.ls".
    void getDataFromServer();
    // Sends "medal.list".
    void getMedalDataFormServer();

    // The replies' data; null until they arrive.
    engine::Dictionary* achievements() const { return m_achievements.get(); }
    void setAchievements(engine::Dictionary* data) { m_achievements = data; }
    engine::Dictionary* medals() const { return m_medals.get(); }
    void setMedals(engine::Dictionary* data) { m_medals = data; }

private:
    HVRAchievementController() = default;
    int m_openFlag = 0;  ///< "function_on" k9
    HVRSafeObject<engine::Dictionary> m_achievements;
    HVRSafeObject<engine::Dictionary> m_medals;
};
