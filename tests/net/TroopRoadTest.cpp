/*
 * Checks how troop, wall, research and donation state follows the server, both when it pushes
 * changes unasked and when it answers requests. SetUp provides one infantry type with 40 free, a
 * fort and 5 soldiers in healing, which the tests then watch change. The push test relies on
 * pushes being handled in order and waits only for the effect of the last one in each group. The
 * other test sends all its requests first, pumps until idle and then compares the state with the
 * replies and the recorded frames.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "controller/HVRArmyController.h"
#include "controller/HVRScienceController.h"
#include "controller/HVRTroopsController.h"
#include "model/HVRRecordHelpers.h"
#include "net/CityRoadFixture.h"
#include "view/HVRGameUI.h"

using namespace engine;
using nlohmann::json;

namespace {

// The troops and research through the real Java client, TCP and the development server: its
// pushes and its scripted replies (devserver/fixtures/replies.json).
class TroopRoadTest : public CityRoadFixture {
protected:
    TroopRoadTest() : CityRoadFixture(kTexts, kDatabase) {}

    void SetUp() override {
        CityRoadFixture::SetUp();
        // The leader state in "army.info" is stored under the player's uid, so the test needs a
        // known one to look it up.
        data()->playerInfo.uid = "me";
        // Built from the database row below, so fields such as the healing cost have values; the
        // id and the free count are then set on top.
        HVRArmyInfo& infantry = data()->soldiers["107001"] = HVRArmyInfo(HVRRecordHelpers::dbItem("107001"));
        infantry.id = "107001";
        infantry.free = 40;
        data()->forts["300001"].id = "300001";
        data()->forts["300001"].isSoldier = false;
        data()->treats["107001"].id = "107001";
        data()->treats["107001"].heal = 5;
        // Created up front so that its count of fire checks starts at 0 before any push arrives.
        HVRGameUI::getInstance();
    }

    static constexpr const char* kTexts = "102199=Saved\n121984=Done\n121985={0} {1}\n";
    static constexpr const char* kDatabase =
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
        "<tables>\n"
        "  <Group id=\"soldier\"><ItemSpec id=\"107001\" arm=\"1\" time=\"20\" power=\"1\" upkeep=\"1\""
        " heal_res=\"50\"/></Group>\n"
        "  <Group id=\"science\"><ItemSpec id=\"450100\" tab=\"1\"/></Group>\n"
        "  <Group id=\"alliancescience\"><ItemSpec id=\"900100\" floor=\"1\" hide=\"0\"/></Group>\n"
        "</tables>\n";
};

TEST_F(TroopRoadTest, PushedTroopChangesArriveOverTheConnection) {
    // Soldier 107777 is not among those of SetUp, which makes this the case of an update for an
    // unknown id.
    server.push({{"cmd", "army.up"}, {"params", {{"army", json::array({{{"id", "107777"}, {"attack", "3"}}})}}}});
    server.push({{"cmd", "army.open"}, {"params", {{"id", "107005"}, {"free", "8"}, {"attack", "21"}}}});
    server.push({{"cmd", "push.world.injured"}, {"params", {{"cityDefValue", "10"}}}});
    server.push({{"cmd", "hospital.receive"}, {"params", {{"hospital", json::array({{{"id", "107004"}, {"dead", "6"}}})}}}});
    ASSERT_TRUE(pumpUntil([] { return data()->treats.count("107004") == 1; }));
    // Pushes are handled in order: by now the earlier ones are done.
    ASSERT_EQ(data()->soldiers.count("107005"), 1u);  // "army.open" for an unknown id creates it
    EXPECT_EQ(data()->soldiers.at("107005").attack, 21);
    EXPECT_EQ(data()->soldiers.count("107777"), 0u);  // "army.up" ignores it
    EXPECT_EQ(data()->cityDefValue, 0);                // no "ft": nothing changes
    EXPECT_EQ(HVRGameUI::getInstance()->cityFireChecks(), 0);
    EXPECT_EQ(data()->treats.at("107004").dead, 6);

    // Counts come here as JSON numbers, while "army.open" sent them as strings; the handlers have
    // to accept both.
    server.push({{"cmd", "army.info"},
                 {"params", {{"soldiers", json::array({{{"id", "107001"}, {"free", 55}, {"march", 5}}})},
                             {"leaderState", 1}}}});
    ASSERT_TRUE(pumpUntil([] { return data()->soldiers.at("107001").free == 55; }));
    EXPECT_EQ(data()->soldiers.at("107001").march, 5);
    EXPECT_EQ(data()->leaders.at("me").heroState, 1);
    // The time is in milliseconds: kNow plus 60 seconds, times 1000. kNow is widened first so that
    // the product is computed in 64 bits.
    server.push({{"cmd", "push.world.injured"}, {"params", {{"cityDefValue", "10"}, {"ft", (int64_t{kNow} + 60) * 1000}}}});
    ASSERT_TRUE(pumpUntil([] { return data()->cityDefValue == 10; }));
    // Exactly one check: the earlier push without "ft" added none.
    EXPECT_EQ(HVRGameUI::getInstance()->cityFireChecks(), 1);
}

TEST_F(TroopRoadTest, CompletionsResearchWallAndDonationsTakeTheScriptedReplies) {
    HVRArmyController* army = HVRArmyController::getInstance();
    army->startFinishForce("107001", "q-t", true);
    army->startFinishFort("300001", "q-f");
    // Must follow startFinishForce: both replies set the free count of 107001, and the 45 expected
    // below stands only if this one is handled last.
    army->startFinishHospital("q-h");
    // Prepares the player's own sciences before research is started on one of them; the level is
    // read from the same map below.
    data()->science.initSelf();
    HVRScienceController* science = HVRScienceController::getInstance();
    science->startDirResearchScience(450100);
    HVRTroopsController* troops = HVRTroopsController::getInstance();
    // The second edit deliberately uses the name of a parameter that each command carries, to show
    // that an edit cannot replace the send time.
    troops->defenceEdits = {{"gen-1", 1}, {"cmdBaseTime", 1}};
    troops->saveDefence(0, true);
    science->startDonate(900100, 1);
    // One wait covers all the requests, as nothing before it depends on a reply.
    ASSERT_TRUE(pumpUntil([] { return idle(); }));

    // "army.complete" gave 60 free; the healing's reply 45 (the 5 healed joined first).
    EXPECT_EQ(data()->soldiers.at("107001").free, 45);
    EXPECT_EQ(data()->forts.at("300001").free, 12);
    EXPECT_EQ(data()->treats.at("107001").heal, 0);
    EXPECT_EQ(data()->science.scienceMap.at(450100).level, 2);
    // The 20 is neither the edit's 1 nor the 0 sent in the request, so it comes from the reply.
    // The edit named cmdBaseTime leaves no entry.
    EXPECT_EQ(troops->wallDefence, (std::map<std::string, int>{{"gen-1", 20}}));
    EXPECT_EQ(data()->playerInfo.allianceInfo.accPoint, 40);

    const std::vector<json> walls = framesOf("wall.defence");
    ASSERT_EQ(walls.size(), 1u);
    // The request made by saveDefence(0, true) carries 0 for this id, although the edit held 1.
    EXPECT_EQ(walls[0]["params"]["gen-1"], 0);
    EXPECT_TRUE(walls[0]["params"]["cmdBaseTime"].is_string());  // the send time, not a uid's count
    const std::vector<json> donations = framesOf("al.science.donate");
    ASSERT_EQ(donations.size(), 1u);
    EXPECT_EQ(donations[0]["params"]["scienceId"], 900100);
    EXPECT_EQ(donations[0]["params"]["option"], 1);
}

}  // namespace
