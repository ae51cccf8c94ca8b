#pragma once

#include <string>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"
#include "Ext/HVRSingleton.h"

// Testers' comments on the numbered points of a test server: the list the server supplies with
// the tester's answers, edits from the feedback screen (notifications), and every changed answer
// sent once with "suggestion.save".
class HVRTestFeedBackController : public engine::Ref {
public:
    HVR_SINGLETON(HVRTestFeedBackController, shared, purge)
    ~HVRTestFeedBackController() override;

    // Asks for the list ("suggestion.get").
    void initFeedBack();
    // "TESTFEEDBACK_CMDBACK": the list, taken once per run.
    void parseTestData(engine::Ref* data);
    // "TESTFEEDBACK_DATACHANGE": {"index", "suggestion"} of an edited point.
    void dataChange(engine::Ref* data);
    // Sends each changed answer once; with at least one sent the display's marker is refreshed.
    void sendCmd();

    bool getHasInit() const { return hasInit; }
    void setHasInit(bool value) { hasInit = value; }
    bool getHasAtLeastOne() const { return hasAtLeastOne; }
    void setHasAtLeastOne(bool value) { hasAtLeastOne = value; }
    double getEndTime() const { return endTime; }
    const std::string& getVersion() const { return version; }
    const std::string& getName() const { return name; }
    void setName(const std::string& value) { name = value; }
    const std::string& getServerId() const { return serverId; }
    void setServerId(const std::string& value) { serverId = value; }
    // One dictionary per point: "index", "content", "suggestion", "fixFlag" ("1": changed, not sent).
    engine::Array* getSuggestions() const { return suggestions.get(); }

private:
    HVRTestFeedBackController();

    std::string version;
    std::string name;
    std::string serverId;
    bool hasInit = false;
    bool hasAtLeastOne = false;
    double endTime = 0;
    HVRSafeObject<engine::Array> suggestions;
};
