/*
 * Sends kingdom push messages through the fixture, compares the banners they raise with expected
 * texts, and reads what they left in the server list, the player and the marches. bannersOf is the
 * common path: it empties the banner store, delivers one push, lets it settle and hands back what
 * that push announced. The table rows of a test run on one fixture without a reset, so an office
 * or name set by an early row is still there for later rows and for the checks after the loop.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "kingdom/KingdomFixture.h"
#include "model/HVRMarchInfo.h"
#include "support/LocalTables.h"

using namespace engine;
using nlohmann::json;

namespace {

using Banners = std::vector<std::string>;

// The kingdom pushes as the development server sends them.
class KingdomPushesTest : public KingdomRoadTest {
protected:
    void SetUp() override {
        KingdomRoadTest::SetUp();
        HVRServerListInfo kingdom;
        // The pushes with serverId 4 aim at this entry. Server 1 has none, so the final size check
        // also shows that a push for server 1 adds no entry.
        kingdom.id = 4;
        kingdom.name = "Old name";
        world()->serverList = {kingdom};
    }
    // The first take drops banners left by earlier steps; without it they would be counted as this
    // push's.
    Banners bannersOf(const std::string& cmd, const json& params) {
        takeBanners();
        pushAndSettle({{"cmd", cmd}, {"params", params}});
        return takeBanners();
    }
    // The returned pointer and the world's entry are the same object, so a test can read through
    // it what a push changed by way of the map. A uuid used twice would replace the first entry.
    static HVRMarchInfo* march(const std::string& uuid, const std::string& owner) {
        HVRMarchInfo* made = HVRMarchInfo::create();
        made->uuid = uuid;
        made->ownerName = owner;
        made->endTime = world()->getTime() + 3600000;  // on its way all through the test
        world()->marchs[uuid] = made;
        return made;
    }
};

TEST_F(KingdomPushesTest, EachAnnouncementTakesItsTextAndPlaceholders) {
    joinAlliance("al-7");
    // An empty shown list means the push must stay silent, except for push.kingdom.res, which the
    // loop checks on its own.
    struct Case {
        const char* cmd;
        json params;
        Banners shown;
    };
    // An expected banner is the text key followed by the values filled in; a leftover {1} or {2}
    // is a placeholder that got no value. Countdowns round up to whole minutes: 120000 gives 2,
    // and 90000, one and a half, also gives 2, while 0 announces nothing. Facility types 21, 22
    // and 24 name 77003001, 77003002 and 77003004, the last digit being the type minus 20; types
    // 20 and 25 raise no banner.
    const Case cases[] = {
        {"push.kingdom.king", {{"kingName", "Ann"}, {"kingdomName", "Avalon"}, {"allianceName", "NRW"}, {"serverId", 4}},
         {"110012 Ann Avalon"}},
        {"push.kingdom.king", {{"kingName", "Ann"}, {"kingdomName", "Avalon"}, {"allianceName", "NRW"}, {"serverId", 1}},
         {"110009 NRW Ann"}},
        {"push.kingdom.king", {{"kingName", "Ann"}, {"serverId", 1}}, {"110010 Ann"}},
        {"push.kingdom.name", {{"kingName", "Ann"}, {"name", "Avalon"}, {"serverId", 1}}, {"110011 Ann Avalon"}},
        {"push.kingdom.name", {{"kingName", "Ann"}, {"name", "Avalon"}, {"serverId", 4}}, {"110013 Ann Kingdom#4 Avalon"}},
        {"push.kingdom.banner", {{"kingName", "Ann"}, {"banner", "FR"}}, {"110102 Ann"}},
        {"push.kingdom.throne.pic", {{"kingName", "Ann"}}, {"110103 Ann"}},
        {"push.kingdom.throne.owner", {{"name", "Ann"}, {"allianceName", "NRW"}}, {"110005 NRW {1}"}},
        {"push.kingdom.throne.owner", {{"name", "Ann"}, {"allianceName", ""}}, {"110006 Ann {1}"}},
        {"push.kingdom.facilities.owner", {{"name", "Ann"}, {"allianceName", "NRW"}, {"type", 22}}, {"110005 NRW 77003002"}},
        {"push.kingdom.facilities.owner", {{"name", "Ann"}, {"type", 20}}, {}},
        {"push.kingdom.throne.owner.countdown", {{"name", "Ann"}, {"countdown", 0}}, {}},
        {"push.kingdom.throne.owner.countdown", {{"name", "Ann"}, {"countdown", 120000}}, {"110008 Ann 2 {2}"}},
        {"push.kingdom.throne.owner.countdown", {{"allianceName", "NRW"}, {"countdown", 90000}}, {"110007 NRW 2 {2}"}},
        {"push.kingdom.owner.facilities.countdown", {{"name", "Ann"}, {"countdown", 120000}, {"type", 24}},
         {"110008 Ann 77003004 2"}},
        {"push.kingdom.owner.facilities.countdown", {{"name", "Ann"}, {"countdown", 120000}, {"type", 25}}, {}},
        {"push.kingdom.winner", {{"allianceName", "NRW"}}, {"110096 NRW"}},
        {"push.kingdom.winner", {{"name", "Ann"}}, {"110097 Ann"}},
        {"push.kingdom.winner", json::object(), {}},
        {"push.kingdom.facilities.winner", {{"type", 21}, {"name", "Ann"}}, {"110511 77003001 Ann"}},
        {"push.kingdom.facilities.winner", {{"type", 21}, {"allianceName", "NRW"}}, {"110510 77003001 NRW"}},
        {"push.kingdom.res", {{"kingName", "Ann"}, {"resType", 1}}, {}},
    };
    for (const Case& c : cases) {
        // The inner parentheses build a std::string first; c.cmd + " " on its own would try to add
        // two pointers and not compile.
        SCOPED_TRACE(c.cmd + (" " + c.params.dump()));
        Banners shown = bannersOf(c.cmd, c.params);
        if (std::string(c.cmd) == "push.kingdom.res") {
            ASSERT_EQ(shown.size(), 1u);
            // rfind with position 0 can match at the start alone, so this is a prefix test; the
            // resource part after it is left open.
            EXPECT_EQ(shown[0].rfind("110114 Ann ", 0), 0u);
            continue;
        }
        EXPECT_EQ(shown, c.shown);
    }
    // The new king reached the kingdom's entry.
    ASSERT_EQ(world()->serverList.size(), 1u);
    EXPECT_EQ(world()->serverList[0].name, "Avalon");
    EXPECT_EQ(world()->serverList[0].kingName, "Ann");
    EXPECT_EQ(world()->serverList[0].kingAllianceName, "NRW");
}

TEST_F(KingdomPushesTest, AnOfficeGivenReachesTheMarchesAndThePlayerAndItsBanner) {
    loadLocalTables("office216005=Treasurer\noffice216010=Jester\n", officeDatabase(17).c_str());
    HVRMarchInfo* own = march("m1", "Tester");
    HVRMarchInfo* other = march("m2", "Bob");
    struct Case {
        const char* officer;
        const char* owner;
        Banners shown;
    };
    for (const Case& c : {Case{"216000", "Tester", {}}, Case{"216005", "Bob", {"110079 Bob Treasurer"}},
                          Case{"216010", "Bob", {"110080 Bob Jester"}}}) {
        SCOPED_TRACE(c.officer);
        // Both marks start from 0 in each row, or Bob's second row would pass on the mark left by
        // his first.
        own->needRedraw = 0;
        other->needRedraw = 0;
        Banners shown = bannersOf("push.kingdom.officer.add",
                                  {{"officer", c.officer}, {"o", c.owner}, {"relinquishEndTime", 1700003600000},
                                   {"relinquishFlag", 1}});
        EXPECT_EQ(shown, c.shown);
        HVRMarchInfo* named = std::string(c.owner) == "Tester" ? own : other;
        EXPECT_EQ(named->officer, c.officer);
        EXPECT_EQ(named->needRedraw, 1);
    }
    // Bob's two offices arrived after Tester's, so a push that ignored the name would leave 216010
    // here.
    EXPECT_EQ(data()->playerInfo.officer, "216000") << "the player's own office only";
    EXPECT_TRUE(data()->playerInfo.relinquishFlag);
    EXPECT_EQ(data()->playerInfo.relinquishEndTime, 1700003600000.0);
    EXPECT_EQ(other->officer, "216010");

    // Cleared: the marches of the name, and the player's office for the own uid only.
    bannersOf("push.kingdom.officer.cls", {{"o", "Bob"}, {"uid", "u-2"}});
    EXPECT_EQ(other->officer, "");
    EXPECT_EQ(data()->playerInfo.officer, "216000");
    bannersOf("push.kingdom.officer.cls", {{"o", "Tester"}, {"uid", "10001"}});
    EXPECT_EQ(data()->playerInfo.officer, "");
    EXPECT_EQ(own->officer, "");
}

TEST_F(KingdomPushesTest, FacilityBuffsFillTheSlotsTheListHoldsAndClearTheRest) {
    HVRPlayerInfo& player = data()->playerInfo;
    // Nonzero values in all four slots make a later 0 proof that the push cleared the slot.
    for (int slot = 0; slot < 4; ++slot) player.initFacilitiesBuffInfo(9, slot, 9, 9, 9);
    // Position in the list is the slot number: the dictionary fills slot 0, the string clears slot
    // 1, and slots 2 and 3 lie past the end of the list and are cleared too.
    bannersOf("push.facilities.buff.info",
              {{"facilities_effect_list",
                json::array({{{"itemId", 21}, {"effectId", 130}, {"effectVal", 2.5}, {"effectEndTime", 1700003600}},
                             "not a dictionary"})}});
    EXPECT_EQ(player.facilitiesBuff[0].itemId, 21);
    EXPECT_EQ(player.facilitiesBuff[0].effectId, 130);
    EXPECT_FLOAT_EQ(player.facilitiesBuff[0].effectValue, 2.5f);
    EXPECT_EQ(player.facilitiesBuff[1].itemId, 0) << "an element of no dictionary clears its slot";
    EXPECT_EQ(player.facilitiesBuff[2].itemId, 0);
    EXPECT_EQ(player.facilitiesBuff[3].effectId, 0);
    // Without the list nothing changes.
    bannersOf("push.facilities.buff.info", json::object());
    // A missing list differs from a short one, which would have cleared the slots it does not
    // cover.
    EXPECT_EQ(player.facilitiesBuff[0].itemId, 21);
}

TEST_F(KingdomPushesTest, AWonWarStoresTheRelinquishTimeForThePlayersAlliance) {
    joinAlliance("al-7");
    HVRPlayerInfo& player = data()->playerInfo;
    // Type 20 raises no banner, yet the relinquish time is still taken because allianceId matches
    // the joined al-7.
    EXPECT_TRUE(bannersOf("push.kingdom.facilities.winner",
                          {{"type", 20}, {"allianceId", "al-7"}, {"relinquishEndTime", 1700007200000}, {"name", "Ann"}})
                    .empty());
    EXPECT_EQ(player.relinquishEndTime, 1700007200000.0);
    bannersOf("push.kingdom.winner", {{"allianceId", "al-9"}, {"relinquishEndTime", 1}, {"name", "Bob"}});
    EXPECT_EQ(player.relinquishEndTime, 1700007200000.0) << "another alliance's win";
}

TEST_F(KingdomPushesTest, PushesWithoutParamsOrWithNonNumbersChangeAndAnnounceNothing) {
    march("m1", "Tester");
    data()->playerInfo.officer = "216003";
    // The rows cover absent params, params that are no object, and values that are not numbers: a
    // word, digits with a letter behind them ("21x"), and an empty array, which the lambda
    // returns.
    const json cases[] = {
        {{"cmd", "push.kingdom.king"}},
        {{"cmd", "push.kingdom.officer.add"}, {"params", "text"}},
        {{"cmd", "push.kingdom.officer.add"}, {"params", {{"officer", "chief"}, {"o", "Tester"}}}},
        {{"cmd", "push.kingdom.officer.cls"}},
        {{"cmd", "push.kingdom.res"}, {"params", {{"kingName", "Ann"}, {"resType", "wood"}}}},
        {{"cmd", "push.kingdom.throne.owner.countdown"}, {"params", {{"name", "Ann"}, {"countdown", "soon"}}}},
        {{"cmd", "push.kingdom.facilities.owner"}, {"params", {{"name", "Ann"}, {"type", "21x"}}}},
        {{"cmd", "push.kingdom.facilities.winner"}, {"params", {{"name", "Ann"}, {"type", [] { return json::array(); }()}}}},
        {{"cmd", "push.facilities.buff.info"}, {"params", {{"facilities_effect_list", "none"}}}},
    };
    for (const json& message : cases) {
        SCOPED_TRACE(message.dump());
        takeBanners();
        pushAndSettle(message);
        EXPECT_TRUE(takeBanners().empty());
        EXPECT_EQ(data()->playerInfo.officer, "216003");
        EXPECT_EQ(world()->marchs["m1"]->officer, "");
    }
}

}  // namespace
