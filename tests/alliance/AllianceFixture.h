#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Ext/HVRAllianceStateNotifications.h"
#include "Ext/HVRGameDataNotifications.h"
#include "city/CityFixture.h"
#include "controller/HVRAllianceManager.h"
#include "fuzz/JsonToDict.h"
#include "support/LocalTables.h"
#include "support/RecordingNotices.h"

// The alliance on the city's fixture: the rights of the database group "rank" (rank 2 left out,
// rank 4 missing most fields), the texts the alliance shows, the player "u1" in alliance "a1", and
// the notices recorded instead of shown.
class AllianceTest : public CityTest {
protected:
    void SetUp() override {
        CityTest::SetUp();
        loadLocalTables(kAllianceTexts, kAllianceDatabase);
        for (const char* name : {notice::kAllianceHelpNumChange, notice::kAllianceNewHelp, notice::kAllianceHelpOneNum,
                                 notice::kAddAllianceEvent, notice::kActivityDailyProgressRefresh,
                                 notice::kInviteTeleportSendSuccess})
            posts.observe(name);
        HVRPlayerInfo& player = data()->playerInfo;
        player.uid = "u1";
        player.setAllianceId("a1");
        player.allianceInfo.uid = "a1";
        player.allianceInfo.rank = 3;
        dialogs();
        m_previous = HVRNotices::current();
        HVRNotices::attach(&notices);
    }
    void TearDown() override {
        HVRNotices::detach(&notices);
        if (m_previous) HVRNotices::attach(m_previous);
        CityTest::TearDown();
    }

    static HVRAllianceManager* manager() { return HVRAllianceManager::getInstance(); }
    static engine::Dictionary* dict(const nlohmann::json& value) {
        return static_cast<engine::Dictionary*>(jsonToValue(value));
    }
    // The parameters of the commands of that name waiting to be sent, oldest first, as JSON texts
    // of their values ("cmdBaseTime" left out).
    static std::vector<nlohmann::json> sentParams(const std::string& name) {
        std::vector<nlohmann::json> found;
        for (CommandBase* command : sent()) {
            if (command->getCommand() != name) continue;
            nlohmann::json params = nlohmann::json::object();
            for (const engine::Dictionary::Entry& entry : *command->getData()) {
                if (entry.first == "cmdBaseTime") continue;
                if (auto* number = dynamic_cast<engine::Integer*>(entry.second)) params[entry.first] = number->getValue();
                else if (auto* text = dynamic_cast<engine::String*>(entry.second)) params[entry.first] = text->getString();
            }
            found.push_back(params);
        }
        return found;
    }

    // The notices asked, as "op message".
    std::vector<std::string> askedNotices() const {
        std::vector<std::string> ops;
        for (const RecordingNotices::Asked& asked : notices.asked) ops.push_back(asked.op + " " + asked.message);
        return ops;
    }

    RecordingNotices notices;
    HVRNotices* m_previous = nullptr;

    static constexpr const char* kAllianceTexts =
        "115024=Welcome to {0}\n"
        "115075=Build a market first\n"
        "115095=Help is asked\n"
        "115097=The alliance was dissolved\n"
        "115098=You left the alliance\n"
        "115127=Build a war hall first\n"
        "115215=Everyone is helped\n"
        "115288=The invitation is sent\n"
        "77004034={0} helped with {1}\n"
        "77004035={0} helped your research\n"
        "77004036={0} helped build {2} to level {1}\n"
        "confirm=OK\n"
        "n423000=Farm\n";
    // Rank 1 lists all 25 fields; rank 3 may kick and change the colour, its "help" 2 grants
    // nothing; rank 4 has "kick" and nothing else (the other fields missing); rank 5 what it lists;
    // rank 2 is left out; the rows 7100 and 7106 are no rank.
    static constexpr const char* kAllianceDatabase =
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
        "<tables>\n"
        "  <Group id=\"rank\">\n"
        "    <ItemSpec id=\"7101\" quit=\"1\" kick=\"0\" rankname=\"0\" flag=\"0\" briefname=\"0\" name=\"0\""
        " dissolve=\"0\" transfer=\"0\" slogan=\"0\" recruitment=\"0\" invite=\"0\" announcement=\"0\""
        " alliancelanguage=\"0\" allianceshop=\"0\" alliancescience=\"0\" allianceactivity=\"0\" comment=\"0\""
        " rankdown=\"0\" rankup=\"0\" rankdetails=\"1\" help=\"1\" trade=\"1\" member=\"1\" allmail=\"0\""
        " changecolor=\"0\"/>\n"
        "    <ItemSpec id=\"7103\" kick=\"1\" changecolor=\"1\" help=\"2\"/>\n"
        "    <ItemSpec id=\"7104\" kick=\"1\"/>\n"
        "    <ItemSpec id=\"7105\" rankname=\"1\" flag=\"1\" kick=\"1\" dissolve=\"1\" transfer=\"1\" changecolor=\"1\"/>\n"
        "    <ItemSpec id=\"7106\" kick=\"1\"/>\n"
        "    <ItemSpec id=\"7100\" kick=\"1\"/>\n"
        "  </Group>\n"
        "  <Group id=\"building\">\n"
        "    <ItemSpec id=\"401000\" name=\"n401000\" num=\"1\"/>\n"
        "    <ItemSpec id=\"407000\" name=\"n407000\" num=\"1\"/>\n"
        "    <ItemSpec id=\"423000\" name=\"n423000\" num=\"1\"/>\n"
        "  </Group>\n"
        "  <Group id=\"goods\">\n"
        "    <ItemSpec id=\"200001\" name=\"brick\"/>\n"
        "  </Group>\n"
        "</tables>\n";
};
