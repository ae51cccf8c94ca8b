#pragma once

#include <array>
#include <map>
#include <string>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"
#include "Ext/HVRSingleton.h"

// The city affairs (small timed tasks with a reward). So far it keeps what the login data set
// hands over; the affair panels come with the city economy.
class HVRAffairsController : public engine::Ref {
public:
    // Destroys the singleton; the next getInstance() starts empty.
    HVR_SINGLETON(HVRAffairsController, getInstance, purgeData)

    // Login step 20: the "affairs" array.
    void addAffairs(engine::Array* affairs) { m_affairs = affairs; }
    engine::Array* getAffairs() const { return m_affairs.get(); }
    // The refresh time (seconds) of affair panel 1 or 2; other panels are ignored.
    void setRefreshTime(int seconds, int panel);
    int getRefreshTime(int panel) const;
    // Login step 20: "affairsValue": "reward" (text), "people" (int) and "time" (milliseconds,
    // truncated to seconds) as the refresh time of both panels; missing keys read as empty or 0.
    void initAffairsValue(const engine::Dictionary* value);

    // The cool-down of affair list 1 (personal) or 2 (alliance) ends at the world time; kept until
    // the affair panels come.
    void changeCDTime(int endTime, int list) { m_cdTimes[list] = endTime; }
    int getCDTime(int list) const {
        auto it = m_cdTimes.find(list);
        return it == m_cdTimes.end() ? 0 : it->second;
    }

    std::string reward;  ///< "affairsValue" "reward"
    int people = 0;      ///< "affairsValue" "people"

private:
    HVRAffairsController() = default;
    HVRSafeObject<engine::Array> m_affairs;
    std::array<int, 2> m_refreshTimes{};  ///< panels 1 and 2
    std::map<int, int> m_cdTimes;         ///< affair list to its cool-down end
};
