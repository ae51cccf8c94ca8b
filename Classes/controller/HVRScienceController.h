#pragma once

#include <map>
#include <string>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"
#include "Ext/HVRSingleton.h"

// Research of the city and of the alliance. Holds the alliance science table the alliance record
// hands over and sends the personal research requests; their replies are kept until the research
// screens apply them.
class HVRScienceController : public engine::Ref {
public:
    // Destroys the singleton (tests).
    HVR_SINGLETON(HVRScienceController, getInstance, purgeData)

    // Keeps the alliance science entries sent with the player's own alliance.
    void initAllianceScienceData(engine::Array* sciences);
    // Drops the alliance science on leaving the alliance.
    void onQuitAlliance();

    engine::Array* getAllianceScienceData() const { return m_allianceScience.get(); }

    // "science.research" (gold 1 pays missing resources), "science.directly", "science.upgrade".
    bool startResearchScience(int scienceId, int gold);
    bool startDirResearchScience(int scienceId);
    bool startFinishScience(int scienceId, const std::string& queueUuid);
    // The replies of those requests ("errorCode" included), kept as they came.
    void retResearchScience(engine::Dictionary* params) { m_lastResearchReply = params; }
    void retDirResearchScience(engine::Dictionary* params) { m_lastDirectReply = params; }
    void retFinishScience(engine::Dictionary* params) { m_lastFinishReply = params; }
    engine::Dictionary* getLastResearchReply() const { return m_lastResearchReply.get(); }
    engine::Dictionary* getLastDirectReply() const { return m_lastDirectReply.get(); }
    engine::Dictionary* getLastFinishReply() const { return m_lastFinishReply.get(); }

    std::map<int, float> effectMap;  ///< effect number to value granted by research

private:
    HVRScienceController() = default;

    HVRSafeObject<engine::Array> m_allianceScience;
    HVRSafeObject<engine::Dictionary> m_lastResearchReply;
    HVRSafeObject<engine::Dictionary> m_lastDirectReply;
    HVRSafeObject<engine::Dictionary> m_lastFinishReply;
};
