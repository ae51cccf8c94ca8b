/*
 * Checks the ring over a resource field and the watch the pop-up keeps from frame to frame while
 * it is open. Detail replies drive much of it: tq is the amount left and becomes the title, while
 * q, spd and sdt describe the gathering march. Tile and marches are set up before the pop-up is
 * created; after that a test answers the request, presses a slot, or moves the clock and the
 * frames with advance() and step(). A reply needs a request to belong to, so a further one follows
 * requestDetail() or a request the ring sent itself.
 */
#include <gtest/gtest.h>

#include "Ext/HVRCommonUtils.h"
#include "tilepopups/TilePopUpFixture.h"
#include "view/world/HVRWorldTileDialogs.h"

using namespace engine;
using json = nlohmann::json;

namespace {

class ResourceTileTest : public TilePopUpsTest {
protected:
    // A farm (resource kind 3) at the tapped tile, held by the owner when named.
    static HVRWorldCityInfo& farm(const std::string& owner = "", int relation = 0) {
        // put() resets the whole record, so the kind is set after it and before a pop-up reads the
        // tile.
        HVRWorldCityInfo& info = put(3, owner, relation);
        info.tileKind = 3;
        return info;
    }
    // The player's own gathering march on the tapped tile.
    static void ownGathering(int load, double speed) {
        // Figures travel as text, a speed of 50 as "50.000000". The start is kNowMs, so the march
        // is full load / speed seconds from now. sType 1 with oType 0 marks a march of the
        // player's that stays on the tile, and the table entry below ties it to that tile.
        readMarches(json::array({{{"uuid", "g-1"}, {"dp", std::to_string(tapped())}, {"sp", "5"}, {"sType", "1"},
                                  {"oType", "0"}, {"q", std::to_string(load)}, {"spd", std::to_string(speed)},
                                  {"sdt", std::to_string(kNowMs)}}}));
        world()->stationedMarchTable[tapped()] = "g-1";
    }
};

TEST_F(ResourceTileTest, TheRingByHolderAndKingdom) {
    struct Case {
        const char* name;
        const char* owner;
        int relation;
        bool abroad;
        std::vector<Slot> slots;
    };
    const Case cases[] = {
        {"free at home", "", 0, false, {{3, "108720", TileOccupy}, {2, "108730", TileInformation}}},
        {"the player's", "Tester", 0, false, {{3, "108725", TileRecall}, {2, "108730", TileInformation}}},
        {"the alliance's", "Friend", 1, false, {{2, "108721", TileProfile}, {3, "108730", TileInformation}}},
        {"another's", "Rival", 2, false,
         {{3, "108723", TileAttack}, {2, "108721", TileProfile}, {5, "108722", TileScout}, {4, "108730", TileInformation}}},
        {"free abroad", "", 0, true, {{1, "108730", TileInformation}}},
        {"held abroad", "Rival", 2, true, {{1, "108742", TileProfile}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        data()->playerInfo.viewServerId = c.abroad ? 2 : 1;
        HVRSafeObject<HVRResourceTile> ring(HVRResourceTile::create(farm(c.owner, c.relation)));
        // None of these rings has a button outside the count, so the number of listed slots serves
        // as the count too.
        expectRing(ring.get(), static_cast<int>(c.slots.size()), c.slots);
        // A name that fits no button gives button 3, even in the rows abroad where slot 3 is not
        // shown.
        EXPECT_EQ(ring->getNodeByType("anything"), ring->getButton(3));
        ring->closeThis();
    }
}

TEST_F(ResourceTileTest, AUsedUpFieldClosesAndRefreshesTheWholeWindow) {
    HVRSafeObject<HVRResourceTile> ring(HVRResourceTile::create(farm()));
    ASSERT_NE(ring->getParent(), nullptr);
    // Taken after the opening, so the one refresh more belongs to the reply. That reply has a
    // readable 0, which means used up; texts that cannot be read must not be taken for it, as the
    // next test checks.
    const int refreshes = scene()->dynamicMapCount();
    ASSERT_TRUE(answerDetail({{"uid", ""}, {"tq", "0"}}));
    EXPECT_EQ(ring->getParent(), nullptr);
    EXPECT_EQ(scene()->dynamicMapCount(), refreshes + 1);
}

TEST_F(ResourceTileTest, BadAmountsKeepWhatIsShown) {
    HVRSafeObject<HVRResourceTile> ring(HVRResourceTile::create(farm()));
    ASSERT_TRUE(answerDetail({{"uid", ""}, {"tq", "12000"}}));
    ASSERT_EQ(ring->getTotal(), 12000);
    const std::string shown = ring->getTitle()->getString();
    EXPECT_EQ(shown, HVRCommonUtils::getResourceStr(12000));
    // A negative amount, a word, an empty text and a number far beyond any integer type. Read as
    // 0, any of them would close the pop-up, which is why the parent is checked along with the
    // total.
    for (const char* bad : {"-5", "abc", "", "1e99"}) {
        SCOPED_TRACE(bad);
        ring->requestDetail();
        ASSERT_TRUE(answerDetail({{"uid", ""}, {"tq", bad}}));
        EXPECT_NE(ring->getParent(), nullptr) << "not taken for a used-up field";
        EXPECT_EQ(ring->getTotal(), 12000);
        EXPECT_EQ(ring->getTitle()->getString(), shown);
    }
    // Gathering figures that do not read keep the march's.
    ring->requestDetail();
    // Sets known good figures first, so that a later change by a bad reply would show.
    ASSERT_TRUE(answerDetail({{"uid", "u-1"}, {"q", "400"}, {"spd", "2"}, {"sdt", "1000"}}));
    ASSERT_EQ(ring->getGathering().load, 400);
    // Each reply spoils one field and leaves the others readable. The figures are taken together
    // or not at all: q is a good 10 in the last three, yet the load stays 400.
    for (const json& bad : {json{{"uid", "u-1"}, {"q", "-1"}, {"spd", "2"}, {"sdt", "1000"}},
                            json{{"uid", "u-1"}, {"q", "10"}, {"spd", "fast"}, {"sdt", "1000"}},
                            json{{"uid", "u-1"}, {"q", "10"}, {"spd", "-3"}, {"sdt", "1000"}},
                            json{{"uid", "u-1"}, {"q", "10"}, {"spd", "2"}, {"sdt", "soon"}}}) {
        SCOPED_TRACE(bad.dump());
        ring->requestDetail();
        ASSERT_TRUE(answerDetail(bad));
        EXPECT_EQ(ring->getGathering().load, 400);
        EXPECT_DOUBLE_EQ(ring->getGathering().speed, 2);
        EXPECT_DOUBLE_EQ(ring->getGathering().start, 1000);
    }
    // Neither an error nor a reply without a dictionary changes anything.
    ring->requestDetail();
    // In a good reply this tq of 0 would close the pop-up; beside an error code it is not read.
    // The request still counts as finished, so a new one can go out.
    ASSERT_TRUE(answerDetail({{"errorCode", "E1"}, {"tq", "0"}}));
    EXPECT_NE(ring->getParent(), nullptr);
    EXPECT_FALSE(ring->isRequesting());
}

TEST_F(ResourceTileTest, TheBookmarkOfAFarmIsNamedWithTheKindAndTheAmountLeft) {
    // The blank after Farm belongs to the text and is what separates the kind from the amount in
    // the bookmark's name.
    loadLocalTables("108579=Farm \n", nullptr);
    HVRSafeObject<HVRResourceTile> ring(HVRResourceTile::create(farm()));
    ASSERT_TRUE(answerDetail({{"uid", ""}, {"tq", "12000"}}));
    HVRSafeObject<HVROldBaseTile> favorite(ring->getFavoriteView());
    auto* add = dynamic_cast<HVRAddFavorite*>(favorite.get());
    ASSERT_NE(add, nullptr);
    EXPECT_EQ(add->getFavoriteName(), "Farm " + HVRCommonUtils::getResourceStr(12000));
    EXPECT_EQ(add->getFavoriteType(), 0);
}

TEST_F(ResourceTileTest, TheOwnOccupationEndingClosesThePopUp) {
    // 1000 at 1 per second takes 1000 seconds, so the march does not fill up during this test and
    // ask for the detail again.
    ownGathering(1000, 1);
    HVRSafeObject<HVRResourceTile> ring(HVRResourceTile::create(farm("Tester", 0)));
    ASSERT_TRUE(answerDetail({{"uid", "u-1"}, {"tq", "5000"}}));
    ASSERT_EQ(ring->getShownState(), 1);
    // A frame with the holder still in place leaves the pop-up open, so the close after the next
    // step comes from the cleared name.
    step();
    ASSERT_NE(ring->getParent(), nullptr);
    world()->cityTable[tapped()].ownerName.clear();  // the march left: the tile push clears the holder
    step();
    EXPECT_EQ(ring->getParent(), nullptr);
}

TEST_F(ResourceTileTest, AFullMarchAsksOnceAndThenOnlyEveryFiveSeconds) {
    ownGathering(100, 50);  // full after two seconds
    HVRSafeObject<HVRResourceTile> ring(HVRResourceTile::create(farm("Tester", 0)));
    ASSERT_TRUE(answerDetail({{"uid", "u-1"}, {"tq", "5000"}, {"q", "100"}, {"spd", "50"}, {"sdt", std::to_string(kNowMs)}}));
    step();
    // Later counts are compared with this one, so the request from the opening does not matter.
    const int asked = countOf("world.get.detail");
    // Three seconds at 50 make 150, past the load of 100, so the march counts as full from the
    // next frame on.
    advance(3);
    step();
    EXPECT_EQ(countOf("world.get.detail"), asked + 1) << "full: one request";
    step();
    EXPECT_EQ(countOf("world.get.detail"), asked + 1) << "none while it is in flight";
    // The server still says full: no new request on its reply, nor on the frames after.
    ASSERT_TRUE(answerDetail({{"uid", "u-1"}, {"tq", "5000"}, {"q", "100"}, {"spd", "50"}, {"sdt", std::to_string(kNowMs)}}));
    // The wait is measured in time, not in frames: five frames bring no request, while five
    // seconds on the clock do.
    for (int frame = 0; frame < 5; ++frame) step();
    EXPECT_EQ(countOf("world.get.detail"), asked + 1);
    advance(5);
    step();
    EXPECT_EQ(countOf("world.get.detail"), asked + 2) << "again after five seconds";
}

TEST_F(ResourceTileTest, AReplyWithoutAHolderRemovesOnlyTheMarchStayingThere) {
    // A march on its way to the field and one staying there, of other owners.
    readMarches(json::array({{{"uuid", "coming"}, {"dp", std::to_string(tapped())}, {"sp", "5"}, {"sType", "0"}, {"oType", "2"}},
                             {{"uuid", "staying"}, {"dp", std::to_string(tapped())}, {"sp", "6"}, {"sType", "1"}, {"oType", "2"}}}));
    HVRSafeObject<HVRResourceTile> ring(HVRResourceTile::create(farm("Rival", 2)));
    // With no uid the server names no holder. The march with sType 1 is then out of date and goes,
    // the one with sType 0 has yet to arrive and stays; the holder's name is cleared and the shown
    // state falls back to 0.
    ASSERT_TRUE(answerDetail({{"tq", "5000"}}));
    EXPECT_NE(march("coming"), nullptr) << "a march on its way stays";
    EXPECT_EQ(march("staying"), nullptr);
    EXPECT_EQ(world()->cityTable[tapped()].ownerName, "");
    EXPECT_EQ(ring->getShownState(), 0);
}

TEST_F(ResourceTileTest, OccupyMarksTheTargetAndOpensTheMarch) {
    // sType 0 with oType 0 is a march of the player's still on its way to this tile, and it is
    // what makes the target kind 1 below.
    readMarches(json::array({{{"uuid", "out"}, {"dp", std::to_string(tapped())}, {"sp", "5"}, {"sType", "0"}, {"oType", "0"}}}));
    HVRSafeObject<HVRResourceTile> ring(HVRResourceTile::create(farm()));
    press(ring.get(), 3);
    EXPECT_EQ(world()->marchTargetKind, 1) << "a march is already out for the field";
    EXPECT_EQ(world()->occupyFlag, 1);
    EXPECT_EQ(HVRGATrackingController::changedScreens().back(), "RsrcFarm_Occupy");
    EXPECT_EQ(ring->getParent(), nullptr);
}

}  // namespace

namespace {

// Slot 2 holds the information for a free field and for the player's own, so one press serves all
// the rows. On a free field the kind decides: 3 and 5 open the new tips and report a screen, 6 and
// 7 open the other tips without a report, 4 does neither. The player's own field opens its
// details.
TEST_F(ResourceTileTest, InformationByKindAndHolder) {
    struct Case {
        int kind;
        bool own;
        const char* dialog;  ///< empty: none
        const char* screen;  ///< empty: nothing reported
    };
    const Case cases[] = {{3, false, "HVRTipsNewDlg", "RsrcFarm_Instrctn"},    {5, false, "HVRTipsNewDlg", "RsrcDmdmine_Instrctn"},
                          {6, false, "HVRTipsDlg", ""},                         {7, false, "HVRTipsDlg", ""},
                          {4, false, "", ""},                                   {2, true, "HVRResourceTileInfoDlg", "RsrcSteelmill_Instrctn"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        // A dialog left from the row before would otherwise be taken for this row's, above all for
        // kind 4, which expects none.
        HVRDialogController::getInstance()->removeAllDialog();
        HVRWorldCityInfo& info = put(3, c.own ? "Tester" : "", 0);
        info.tileKind = c.kind;
        HVRSafeObject<HVRResourceTile> ring(HVRResourceTile::create(info));
        // The last screen alone could be from an earlier row; the growth of the list shows whether
        // this press reported one.
        const size_t screens = HVRGATrackingController::changedScreens().size();
        press(ring.get(), 2);
        EXPECT_EQ(currentDialog(), c.dialog);
        EXPECT_EQ(ring->getParent(), nullptr) << "closed in every case";
        const std::vector<std::string>& reported = HVRGATrackingController::changedScreens();
        if (*c.screen) {
            ASSERT_EQ(reported.size(), screens + 1);
            EXPECT_EQ(reported.back(), c.screen);
        } else {
            EXPECT_EQ(reported.size(), screens);
        }
    }
}

}  // namespace
