#pragma once

#include "Ext/HVRSingleton.h"

#include <set>
#include <string>

// The marches waiting for their time-up check. So far only the set of march ids; the check comes
// with the world map.
class HVRTimeUpMarchProcesser {
public:
    HVR_SINGLETON(HVRTimeUpMarchProcesser, getInstance, purgeData)

    void add(const std::string& marchId) { m_marches.insert(marchId); }
    // Forgets every waiting march.
    void clear() { m_marches.clear(); }
    const std::set<std::string>& getMarches() const { return m_marches; }

private:
    HVRTimeUpMarchProcesser() = default;
    std::set<std::string> m_marches;
};
