/*
 * Feeds the workshop controller replies and data sets built from JSON and checks the state they
 * leave: definitions, owned pieces, sites, effect totals, notices and bag orders. Most tests load
 * pieces through ownPieces, which replaces the owned set, and then read the controller's fields
 * directly. Replies that concern one piece do not name it; the handler takes it from the pending
 * fields, which the tests fill by hand. The expected numbers rest on the rows of the fixture's
 * tables, so a changed row there shows up here.
 */
#include <gtest/gtest.h>

#include "Ext/GUI/HVRLabel.h"
#include "controller/HVRSceneController.h"
#include "Ext/HVRCommonUtils.h"
#include "controller/PortActController.h"
#include "model/HVRRecordHelpers.h"
#include "workshop/WorkshopFixture.h"

using namespace engine;
using nlohmann::json;

namespace {

// Replies are handed straight to the ret methods; no session is needed for these tests.
class WorkshopControllerTest : public WorkshopTest {
protected:
    // Id and value travel as strings, like the other numbers of the data set. std::to_string
    // writes a double with six decimals, so attr(101, 5) carries "5.000000" and the reader has to
    // parse a float.
    static json attr(int effect, double value) { return {{"effectId", std::to_string(effect)}, {"value", std::to_string(value)}}; }
};

// Follows the links between rows: piece 400101 names recipe 600101, and the recipe brings fuel,
// time and materials into the piece's definition.
TEST_F(WorkshopControllerTest, DefinitionsComeFromTheGroupsAndTheirRecipes) {
    HVREquipmentController* w = workshopController();
    const HVREquipmentInfo* helm = w->getEquipmentInfo(400101);
    ASSERT_NE(helm, nullptr);
    // The recipe names iron in two slots. The list keeps slot order and the repeat, while the
    // counts fold it to iron 2 and cloth 1; both forms have to agree.
    EXPECT_EQ(helm->materialSeriesIds, (std::vector<int>{310000, 310000, 310010}));
    EXPECT_EQ(helm->materialCounts, (std::map<int, int>{{310000, 2}, {310010, 1}}));
    EXPECT_EQ(helm->comsumeTimeSec, 3600);
    EXPECT_EQ(helm->resourceId, 320001);
    EXPECT_EQ(helm->socketCount, 2);
    // The map key is the number behind the attribute's name: value1="5|10" gives two floats under
    // 1.
    EXPECT_EQ(helm->valueMap.at(1), (std::vector<float>{5.f, 10.f}));
    // A recipe id without entry leaves fuel, time and materials empty.
    const HVREquipmentInfo* armour = w->getEquipmentInfo(400201);
    ASSERT_NE(armour, nullptr);
    EXPECT_EQ(armour->resourceNum, 0);
    EXPECT_EQ(armour->comsumeTimeSec, 0);
    EXPECT_TRUE(armour->materialSeriesIds.empty());
    ASSERT_NE(w->getSuitInfo(500), nullptr);
    // effect1="103|104" holds two effects for the single value 7 of value1; the totals test below
    // sees 7 on each of them.
    EXPECT_EQ(w->getSuitInfo(500)->effectMap.at(1), (std::vector<int>{103, 104}));
    EXPECT_EQ(w->getPartInfo(330001)->valueMap.at(1), (std::vector<float>{4.f}));
    EXPECT_TRUE(w->isOpenEquipPart());

    // Labels 1, 2 and 4 give two; a part whose only label is at 2 shows it.
    HVREquipmentPartsInfo labels(workshop::dict({{"show1", "a"}, {"show2", "b"}, {"show4", "d"}}));
    EXPECT_EQ(labels.showMap.size(), 2u);
    HVREquipmentPartsInfo second(workshop::dict({{"show1", ""}, {"value1", "1"}, {"show2", "b"}, {"value2", "8|9"}}));
    std::string shown;
    float value = 0;
    // The empty label at 1 is passed over together with its value 1, so the pair comes from number
    // 2, and of "8|9" only the first float is returned.
    EXPECT_TRUE(second.getPartDiasValues(shown, value));
    EXPECT_EQ(shown, "b");
    EXPECT_FLOAT_EQ(value, 8.f);

    // Looking up an unknown id inserts nothing.
    const size_t known = w->equipDefs.size();
    // Two ways to meet an unknown id are tried before the size is compared again: a direct lookup,
    // and a bag listing with an owned piece of id 999. A plain operator[] on the map in either
    // path would add an entry and change the size.
    EXPECT_EQ(w->getEquipmentInfo(999), nullptr);
    ownPieces(json::array({workshop::piece("u-x", 999, true)}));
    w->getAllBagEquipments();
    EXPECT_EQ(w->equipDefs.size(), known) << "the unknown definition is read as empty, not inserted";
    // The configuration keeps its defaults for absent keys.
    w->retInitConf(workshop::dict({{"dpc", "3000"}, {"lv", "20"}}));
    EXPECT_EQ(w->config().dpc, 3000);
    EXPECT_EQ(w->config().lv, 20);
    // SetUp has read the configuration once from a null dictionary; this reading brought only
    // "dpc" and "lv", so 12 is the default and not a value from a reply.
    EXPECT_EQ(w->config().defaultPackageNum, 12);
    EXPECT_EQ(w->equipDefs.size(), known) << "a second reading keeps the first definitions";
}

// What counts is the piece's own attribute list, its installed parts and whole suits. The values
// in the helm's table row (5|10 for 101, 3 for 102) do not enter, which is why the first case has
// no 102.
TEST_F(WorkshopControllerTest, TotalsCountPartsFromTwoAndSuitsWhenWhole) {
    struct Case {
        const char* name;
        json pieces;
        std::map<int, float> totals;
        std::vector<int> suits;
    };
    // With two parts, the attribute's 5 and the 2 of part 330000 make 7 for effect 101, and part
    // 330010 gives 102 its 3. Suit 500 consists of 400101 and 400201; once both are worn it adds 7
    // to 103 and 7 to 104.
    const Case cases[] = {
        {"one part adds nothing", json::array({workshop::piece("a", 400101, true, {"330000"}, json::array({attr(101, 5)}))}),
         {{101, 5.f}}, {}},
        {"two parts add both", json::array({workshop::piece("a", 400101, true, {"330000", "330010"}, json::array({attr(101, 5)}))}),
         {{101, 7.f}, {102, 3.f}}, {}},
        {"a partly worn suit adds nothing",
         json::array({workshop::piece("a", 400101, true, json::array(), json::array({attr(101, 5)})), workshop::piece("b", 400201, false)}),
         {{101, 5.f}}, {}},
        {"its last piece activates it",
         json::array({workshop::piece("a", 400101, true, json::array(), json::array({attr(101, 5)})), workshop::piece("b", 400201, true)}),
         {{101, 5.f}, {103, 7.f}, {104, 7.f}}, {500}},
        {"values not above 0 and ids not above 0 are dropped",
         json::array({workshop::piece("a", 400101, true, {"x", "330000"}, {attr(101, -2), attr(0, 4), attr(102, 1)})}),
         {{102, 1.f}}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ownPieces(c.pieces);
        // Effects may stand in the map with a total of 0. They are filtered out so that a case
        // lists only what really adds something.
        std::map<int, float> nonZero;
        for (const auto& total : workshopController()->effectTotals)
            if (total.second != 0) nonZero.insert(total);
        EXPECT_EQ(nonZero, c.totals);
        EXPECT_EQ(workshopController()->activeSuits, c.suits);
    }
    // The pieces of the last case are still loaded here. Its "x" was dropped on reading, leaving
    // one part, so part 330000 adds nothing to that case either.
    EXPECT_EQ(workshopController()->getEquipmentByUuid("a")->partList, (std::vector<int>{330000})) << "no number, no part";

    // A worn time-limited piece past its end adds nothing and is refused on again.
    json cloak = workshop::piece("c", 400601, true, json::array(), json::array({attr(105, 9)}));
    // The end lies ten seconds before the fixture's clock, so the cloak is expired although the
    // data set sends it as worn.
    cloak["endTime"] = std::to_string(kNow - 10);
    ownPieces(json::array({cloak}));
    EXPECT_EQ(workshopController()->getEquipEffect(105), 0.f);
    // An already worn piece is refused without a hint, so the cloak must be unworn for the check
    // of its end time to be the one that answers.
    cloak["isEquipped"] = "0";
    ownPieces(json::array({cloak}));
    EXPECT_FALSE(workshopController()->startPutOnEquipment("c", 3, 3));
    EXPECT_EQ(shownHintText(), "Expired");
    // With the end one day ahead the same attribute counts in full again: 9 instead of 0.
    cloak["endTime"] = std::to_string(kNow + 86400);
    cloak["isEquipped"] = "1";
    ownPieces(json::array({cloak}));
    EXPECT_FLOAT_EQ(workshopController()->getEquipEffect(105), 9.f);
}

// Pieces of kind 5 share the sites from 5 upward. At level 12 only 5 and 6 are open, at 15 site 7
// is as well, so five rings sent as worn leave 5 - 2 = 3 or 5 - 3 = 2 without a site.
TEST_F(WorkshopControllerTest, TheDataSetPlacesFreeSitePiecesUpToTheLordsLevel) {
    json five = json::array();
    for (int i = 1; i <= 5; ++i) five.push_back(workshop::piece("r" + std::to_string(i), 400511, true));
    struct Case {
        int level;
        std::map<int, std::string> sites;
        int unworn;
    };
    for (const Case& c : {Case{12, {{5, "r1"}, {6, "r2"}}, 3}, Case{15, {{5, "r1"}, {6, "r2"}, {7, "r3"}}, 2}}) {
        SCOPED_TRACE(c.level);
        // Sites are handed out while the data set is read, so the level has to be set before
        // ownPieces.
        HVRGlobalData::shared()->playerInfo.level = c.level;
        ownPieces(five, {{"equipPackageNum", "20"}});
        EXPECT_EQ(workshopController()->siteMap, c.sites);
        int unworn = 0;
        // The data set marks all five as worn, so each unworn one counted here was taken off by
        // the reading for want of a site.
        for (const auto& owned : workshopController()->ownedEquips) unworn += !owned.second.isEquipped;
        EXPECT_EQ(unworn, c.unworn);
        EXPECT_EQ(workshopController()->equipPackageNum, 20);
        EXPECT_EQ(workshopController()->expandCount, 0) << "an absent key reads 0";
    }
    // Bad entries: no "id" and no dictionary are skipped; a second worn piece of a kind stays unworn.
    ownPieces(json::array({json{{"equipId", "400101"}, {"isEquipped", "1"}}, "x", workshop::piece("h1", 400101, true),
                           workshop::piece("h2", 400101, true)}));
    // h1 and h2 remain of the four entries. Both are helms and want site 1; the first in the array
    // gets it and the second stays owned but unworn.
    EXPECT_EQ(workshopController()->ownedEquips.size(), 2u);
    EXPECT_EQ(workshopController()->siteMap, (std::map<int, std::string>{{1, "h1"}}));
    EXPECT_FALSE(workshopController()->getEquipmentByUuid("h2")->isEquipped);
    // Without "equipArray" the set is empty.
    workshopController()->retInitData(workshop::dict(json::object()));
    EXPECT_TRUE(workshopController()->ownedEquips.empty());
}

// Only the lord's level gives a hint here; a closed or impossible site, a worn piece and an
// unknown uuid are turned down with no text. The lord is at 12 and the boots "b" need 30.
TEST_F(WorkshopControllerTest, APutOnIsRefusedSilentlyOnClosedSitesAndByLevel) {
    ownPieces(json::array({workshop::piece("r", 400511, false), workshop::piece("b", 400301, false),
                           workshop::piece("h", 400101, true)}));
    struct Case {
        const char* name;
        const char* uuid;
        int site;
        const char* hint;
    };
    const Case cases[] = {
        {"site 7 below lv", "r", 7, ""}, {"site 8 is closed", "r", 8, ""},  {"site 0", "r", 0, ""},
        {"site 9", "r", 9, ""},          {"a worn piece", "h", 1, ""},      {"not owned", "zz", 5, ""},
        {"lord level", "b", 4, "Level too low"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A card left by the case before would be read as this case's hint, and an empty expected
        // text would then fail.
        removeHintCards();
        EXPECT_FALSE(workshopController()->startPutOnEquipment(c.uuid, c.site, c.site));
        EXPECT_EQ(shownHintText(), c.hint);
        // A refusal must not leave a pending piece behind, since a later reply would be applied to
        // it.
        EXPECT_TRUE(workshopController()->pendingUuid.empty());
    }
}

// The steps build on each other: "h" replaces "old", is taken off, then "old" is destroyed and "h"
// gets parts. Moving a step changes the state the later ones expect.
TEST_F(WorkshopControllerTest, RepliesApplyTheirPiecesAndPostTheirNotices) {
    ownPieces(json::array({workshop::piece("h", 400101, false), workshop::piece("old", 400101, true)}));
    // The log is created after the pieces are loaded and is not reset in between, so its counts
    // add up over the whole test.
    PostLog posts({notice::kEquipPutOn, notice::kEquipCloseView, notice::kEquipTakeOff, notice::kDestroyEquipment,
                   notice::kEquipCreateEnd, notice::kUpdateEquipPart, notice::kMateCreateEnd, notice::kEquipCancel});
    HVREquipmentController* w = workshopController();
    // Put on replacing the occupant of site 1.
    w->pendingUuid = "h";
    // The reply below brings nothing but a method, so piece, index and site must already stand in
    // the pending fields.
    w->pendingIndex = 1;
    w->pendingSite = 1;
    w->retPutOnEquipment(workshop::dict({{"method", "7"}}));
    EXPECT_EQ(w->findOnEquipByIndex(1), "h");
    EXPECT_FALSE(w->getEquipmentByUuid("old")->isEquipped);
    EXPECT_EQ(posts.objectsOf(notice::kEquipPutOn), std::vector<std::string>{"h"});
    // The index goes back to -1 once the reply has been applied, so -1 marks that no put on is
    // waiting.
    EXPECT_EQ(w->pendingIndex, -1);
    // An error changes nothing but still closes the view.
    w->pendingUuid = "old";
    // The code in "errorCode" is looked up as a text key: E100001 is shown as "Server error" in a
    // notice.
    w->retTakeOffEquipment(workshop::dict({{"errorCode", "E100001"}}));
    EXPECT_EQ(frontNotice(), "Server error");
    EXPECT_TRUE(workshopController()->getEquipmentByUuid("old")->isEquipped == false);
    EXPECT_EQ(posts.count(notice::kEquipCloseView), 2);
    w->pendingUuid = "h";
    w->retTakeOffEquipment(workshop::dict(json::object()));
    // Taking "h" off frees site 1 and leaves it free; the piece it replaced earlier does not
    // return to it.
    EXPECT_TRUE(w->siteMap.empty());
    EXPECT_EQ(posts.objectsOf(notice::kEquipTakeOff), std::vector<std::string>{"h"});

    // Making: queue, package, materials, fuel.
    own(310000, 5);
    // Counts in a reply are new totals, not differences: iron goes from 5 to 3. The material entry
    // without "itemId" is skipped, and the fuel's -7 is raised to 0.
    w->retCreateEquipment(workshop::dict({{"package", {{"equipPackageNum", "30"}, {"expandCount", "2"}}},
                                          {"material", {{{"itemId", "310000"}, {"count", "3"}}, {{"count", "4"}}}},
                                          {"costItem", {{"itemId", "320001"}, {"count", "-7"}}}}));
    EXPECT_EQ(tools()->getToolInfoById(310000)->getCNT(), 3);
    EXPECT_EQ(tools()->getToolInfoById(320001)->getCNT(), 0) << "counts stay at or above 0";
    // Both numbers arrive as strings inside "package": 30 + 2 = 32.
    EXPECT_EQ(w->equipPackageNum + w->expandCount, 32);
    EXPECT_EQ(posts.count(notice::kEquipCreateEnd), 1);

    // Destroying flies each material's gain, then sets the counts.
    own(310001, 2);
    // The uuid of the destroyed piece comes from here, as the reply carries only the materials
    // given back.
    w->pendingUuid = "old";
    PortActController::purgeData();
    // The gain is the new count less the owned one, 5 - 3 = 2 for iron and 6 - 2 = 4 for 310001,
    // so it has to be worked out before the new counts are stored.
    w->retDesEquipment(workshop::dict({{"material", {{{"itemId", "310000"}, {"count", "5"}}, {{"itemId", "310001"}, {"count", "6"}}}}}));
    EXPECT_EQ(w->getEquipmentByUuid("old"), nullptr);
    std::vector<std::string> gains;  // the "+ n" of each flying holder on the pop-up level
    if (Node* level = HVRSceneController::getInstance()->getLevelNode(4))
        for (Node* holder : level->getChildren())
            for (Node* part : holder->getChildren())
                if (auto* label = dynamic_cast<HVRLabel*>(part)) gains.push_back(label->getString());
    EXPECT_EQ(gains, (std::vector<std::string>{"+ 2", "+ 4"}));
    EXPECT_EQ(tools()->getToolInfoById(310001)->getCNT(), 6);
    EXPECT_TRUE(w->pendingUuid.empty());

    // Parts, combining and cancelling post their notices; a finished piece shows its card.
    w->retInstallPart(workshop::dict({{"equip", workshop::piece("h", 400101, true, {"330000", "330010"})}}));
    // The reply brings the whole piece, and it takes the place of the owned one with the same
    // uuid, which had no parts.
    EXPECT_EQ(w->getEquipmentByUuid("h")->partList.size(), 2u);
    w->retMaterialCreate(workshop::dict(json::object()));
    // An "errorCode" in this reply does not stop the cancel notice from being posted.
    w->retCancelMakeEquip(workshop::dict({{"errorCode", "ignored"}}));
    EXPECT_EQ(posts.count(notice::kUpdateEquipPart), 1);
    EXPECT_EQ(posts.count(notice::kMateCreateEnd), 1);
    EXPECT_EQ(posts.count(notice::kEquipCancel), 1);
    removeHintCards();
    w->retFinishCrtEquip(workshop::dict({{"equip", workshop::piece("n", 400101, false)}}));
    // Text 77100064 "You got {0}" is filled with the name of 400101, whose key eq_helm reads
    // "Helm".
    EXPECT_EQ(shownHintText(), "You got Helm");
    ASSERT_NE(w->getEquipmentByUuid("n"), nullptr);
}

// Test data of the bag orders and the material and part queries.
TEST_F(WorkshopControllerTest, BagOrdersAndMaterialQueries) {
    ownPieces(json::array({workshop::piece("a", 400511, false), workshop::piece("b", 400101, false),
                           workshop::piece("c", 400201, true), workshop::piece("d", 400502, false)}));
    // The worn piece "c" leads, then colour falls: "d" and "b" both have colour 2 and the higher
    // id 400502 goes first, and "a" with colour 1 ends the list.
    EXPECT_EQ(workshopController()->getAllBagEquipments(), (std::vector<std::string>{"c", "d", "b", "a"}));
    EXPECT_EQ(workshopController()->findEquipmentsByType(5), (std::vector<std::string>{"d", "a"}));
    own(310000, 2);
    own(310002, 1);
    own(310005, 3);
    own(310011, 4);
    // The series count adds up all qualities of iron: 2 + 1 + 3 = 6. The four cloth pieces belong
    // to another series.
    EXPECT_EQ(workshopController()->getSeriesMateCount(310000), 6);
    // Sorted by colour from high to low across the series: 5, 2, 1, 0. How many of each are owned
    // plays no part.
    EXPECT_EQ(workshopController()->getAllBagMetas(), (std::vector<int>{310005, 310002, 310011, 310000}));
    // The whole series is listed, although only 310011 of it is owned.
    EXPECT_EQ(workshopController()->getMetasList(310010),
              (std::vector<int>{310010, 310011, 310012, 310013, 310014, 310015}));
    // Ranks count from 1 and colours from 0, so rank 3 is the iron of colour 2.
    EXPECT_EQ(workshopController()->getMateBySeriesAndRank(310000, 3), 310002);
    own(330000, 1);
    own(330011, 2);
    own(330020, 1);
    // 330011 has colour 1 and leads; the other two tie at colour 0 and the higher id goes first.
    EXPECT_EQ(workshopController()->getAllBagParts(), (std::vector<int>{330011, 330020, 330000}));
    EXPECT_EQ(workshopController()->getPartsList(330000), (std::vector<int>{330000, 330001, 330002}));
    ownPieces(json::array({workshop::piece("p", 400201, false, {"330000"})}));
    // Part 330000 is owned but left out, because "p" already carries it.
    EXPECT_EQ(workshopController()->getCanInstallPartsList("p"), (std::vector<int>{330011, 330020}));
    EXPECT_TRUE(workshopController()->getCanInstallPartsList("none").empty());
    // The recipe's needs against the owned series.
    workshopController()->checkEquipCanCrt(500);
    EXPECT_TRUE(workshopController()->getEquipmentInfo(400101)->canMake) << "iron 6 of 2, cloth 4 of 1";
    EXPECT_TRUE(workshopController()->getEquipmentInfo(400201)->canMake) << "no materials";
    own(310011, 0);
    workshopController()->checkEquipCanCrt(500);
    // canMake is stored in the definition, so the check had to run again after the count changed.
    // One missing series is enough: cloth is 0 of 1 while iron still has 6 of 2.
    EXPECT_FALSE(workshopController()->getEquipmentInfo(400101)->canMake);
    EXPECT_TRUE(workshopController()->makeEquipmentPro(600101, {310005, 310002, 310011}).empty());
}

// Login step 34 hands the data set to the workshop too; without its keys the workshop is empty.
TEST_F(WorkshopControllerTest, TheLoginStepFillsTheWorkshop) {
    // The same keys that ownPieces builds, this time entering through the login helper.
    // "expandCount" is present but is not a number.
    HVRCommonUtils::initEquip(workshop::dict(
        {{"equipArray", json::array({workshop::piece("h", 400101, true, json::array(), json::array({attr(101, 5)})),
                                     workshop::piece("a", 400201, false)})},
         {"package", {{"equipPackageNum", "16"}, {"expandCount", "x"}}}}));
    EXPECT_EQ(workshopController()->ownedEquips.size(), 2u);
    EXPECT_EQ(workshopController()->siteMap, (std::map<int, std::string>{{1, "h"}}));
    EXPECT_FLOAT_EQ(workshopController()->getEquipEffect(101), 5.f);
    EXPECT_EQ(workshopController()->equipPackageNum, 16);
    EXPECT_EQ(workshopController()->expandCount, 0) << "no number reads 0";
    HVRCommonUtils::initEquip(workshop::dict(json::object()));
    // The two missing keys act differently: without "equipArray" the owned set is emptied, without
    // "package" the bag numbers stay as they were.
    EXPECT_TRUE(workshopController()->ownedEquips.empty());
    EXPECT_EQ(workshopController()->equipPackageNum, 16) << "no package keeps the bag";
}

}  // namespace
