#pragma once

#include <map>
#include <string>

#include "Engine.h"
#include "Ext/HVRSingleton.h"

class HVRMarchInfo;

// The own marches that are overdue: each waits here with the time it was queued or last asked
// about until the server's true march list ("world.user.march") rebuilds the march table. At most
// three requests go out until resetRetryTime().
class HVRTimeUpMarchProcesser {
public:
    HVR_SINGLETON(HVRTimeUpMarchProcesser, getInstance, purgeData)

    // Forgets every waiting march and the retries.
    void clear() {
        m_marches.clear();
        m_retries = 0;
    }
    void resetRetryTime() { m_retries = 0; }
    // Queued with the time now unless already queued.
    void addTimeUpMarch(const std::string& uuid);
    void add(const std::string& uuid) { addTimeUpMarch(uuid); }
    void removeTimeUpMarch(const std::string& uuid) { m_marches.erase(uuid); }
    // An own march still on its way out and past its end is queued; any other leaves the queue.
    void check(const HVRMarchInfo& march);
    // The same at the world time `worldTime` (milliseconds).
    void check(const HVRMarchInfo& march, double worldTime);
    // True when every queued march has waited more than 5 s.
    bool isNeedSendRequest() const;
    // Stamps every queued march with now and sends "world.user.march".
    void sendRequest();
    // Every frame: sendRequest() when needed, at most three times.
    void refresh();
    // The reply of "world.user.march" (null for an error): the leader and free soldiers, then the
    // own marches are ended and the march table is rebuilt from "m".
    void requestDataBack(engine::Dictionary* reply);

    const std::map<std::string, double>& getMarches() const { return m_marches; }
    int retries() const { return m_retries; }

private:
    HVRTimeUpMarchProcesser() = default;
    std::map<std::string, double> m_marches;  ///< uuid to the time queued or last asked about
    int m_retries = 0;
};
