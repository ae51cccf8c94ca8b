/*
 * Checks the HVRCommonUtils lookups that turn a resource, queue or building type into a name, a
 * sort position, an amount, a load or a picture file. The fixture writes known amounts into the
 * shared game data before each test, and the names come from the text table that UtilsTest
 * installs. The tables mix known types with numbers that have no entry, since those answer a fixed
 * fallback: an empty text, 0, 1 or -1 depending on the function. Resource and queue types are
 * separate numberings, so 5 is gold in one and a march in the other.
 */
#include <gtest/gtest.h>

#include <string>

#include "Ext/HVRCommonUtils.h"
#include "utils/UtilsFixture.h"

namespace {

// Gives the player fixed amounts before each test. The expected amounts and shortfalls in
// PlayerAmounts are worked out from them, so a change here has to be carried over there.
class TypesTest : public UtilsTest {
protected:
    void SetUp() override {
        // The base set-up runs first, so the amounts below go into the game data it leaves for
        // this test.
        UtilsTest::SetUp();
        HVRGlobalData* data = HVRGlobalData::shared();
        data->resources.wood = 100;
        data->resources.stone = 200;
        data->resources.iron = 300;
        data->resources.food = 200;
        data->resources.silver = 500;
        // Gold is kept in playerInfo and not among the resources: getCurResourceByType(5) answers
        // 0, while isEnoughResourceByType and isLackOfGold measure against this 60.
        data->playerInfo.gold = 60;
    }
};

TEST_F(TypesTest, NamesByType) {
    // The lookups run while the table is being built and the loop only compares finished texts. A
    // failure therefore shows both texts but not the type that was asked for.
    struct Case {
        std::string text;
        const char* expected;
    } cases[] = {
        {HVRCommonUtils::getResourceNameByType(0), "Wood"},
        {HVRCommonUtils::getResourceNameByType(3), "Food"},
        {HVRCommonUtils::getResourceNameByType(5), "Gold"},
        {HVRCommonUtils::getResourceNameByType(7), "Diamond"},
        {HVRCommonUtils::getResourceNameByType(8), ""},
        {HVRCommonUtils::getResourceNameByType(-1), ""},
        {HVRCommonUtils::getResourceProductByType(1), "Stone/h"},
        {HVRCommonUtils::getResourceProductByType(5), "Gold/h"},
        {HVRCommonUtils::getResourceProductByType(6), ""},
        {HVRCommonUtils::getQueueNameByType(0), "Building"},
        {HVRCommonUtils::getQueueNameByType(5), "March"},
        {HVRCommonUtils::getQueueNameByType(7), "Council"},
        {HVRCommonUtils::getQueueNameByType(8), ""},
        {HVRCommonUtils::getQueueNameByType(10), ""},
        {HVRCommonUtils::getQueueNameByType(12), "Research"},
        {HVRCommonUtils::getQueueNameByType(13), ""},
    };
    // The expected words are values from kTexts in the fixture, so rewording an entry there breaks
    // the matching row here.
    for (const Case& c : cases) EXPECT_EQ(c.text, c.expected);
}

TEST_F(TypesTest, QueueOrdersAndBuildingQueues) {
    // Pairs of queue type and sort position. A number without a position, such as 15, 99 or -1,
    // answers 0, which is below the lowest real position in the table, 1.
    const int sorted[][2] = {{0, 1},   {1, 4},   {5, 2},   {6, 3},  {7, 9}, {12, 14},
                             {13, 15}, {14, 14}, {15, 0},  {99, 0}, {-1, 0}};
    for (const auto& c : sorted) EXPECT_EQ(HVRCommonUtils::getQueueSortByType(c[0]), c[1]) << c[0];

    // Pairs of building type and queue type, with -1 for a building without a queue. The match is
    // exact: 403000 gives 6, but its neighbour 403001 gives -1.
    const int queues[][2] = {{403000, 6},  {411000, 3},  {416000, 2}, {423000, 1}, {427000, 13},
                             {431000, 14}, {400000, -1}, {403001, -1}, {0, -1}};
    for (const auto& c : queues) EXPECT_EQ(HVRCommonUtils::getQueueTypeByBuildType(c[0]), c[1]) << c[0];
}

TEST_F(TypesTest, PlayerAmounts) {
    EXPECT_EQ(HVRCommonUtils::getCurResourceByType(0), 100);
    EXPECT_EQ(HVRCommonUtils::getCurResourceByType(2), 300);
    EXPECT_EQ(HVRCommonUtils::getCurResourceByType(4), 500);
    EXPECT_EQ(HVRCommonUtils::getCurResourceByType(5), 0);  // gold is not a resource amount here
    EXPECT_EQ(HVRCommonUtils::getCurResourceByType(6), 0);

    struct Case {
        int type;
        int needed;
        bool enough;
        int missing;
    } cases[] = {
        {3, 500, false, 300}, {3, 200, true, 0}, {3, 800, false, 600}, {0, 100, true, 0},
        {5, 60, true, 0},     {5, 61, false, 1}, {6, 1, false, 0},     {-1, 1, false, 0},
    };
    for (const Case& c : cases) {
        // Both functions are asked about each row because one is not simply the reverse of the
        // other. With 200 food, a need of 500 is not met and 300 are missing; types 6 and -1 are
        // never enough, yet 0 is reported missing. A missing amount of 0 alone does not prove that
        // the need is met.
        EXPECT_EQ(HVRCommonUtils::isEnoughResourceByType(c.type, c.needed), c.enough) << c.type << "/" << c.needed;
        EXPECT_EQ(HVRCommonUtils::getNeedCountByTypeAndCurrNum(c.type, c.needed), c.missing) << c.type << "/" << c.needed;
    }
    // With more in stock than needed, 800 against 500, the missing amount stops at 0 and does not
    // become -300.
    HVRGlobalData::shared()->resources.food = 800;
    EXPECT_EQ(HVRCommonUtils::getNeedCountByTypeAndCurrNum(3, 500), 0);

    // Owning exactly the price is enough: with 60 gold a price of 60 can be paid, 61 cannot.
    EXPECT_FALSE(HVRCommonUtils::isLackOfGold(60));
    EXPECT_TRUE(HVRCommonUtils::isLackOfGold(61));
}

TEST_F(TypesTest, MarchLoads) {
    HVRGlobalData* data = HVRGlobalData::shared();
    // Weights 10 to 15 give each slot a value of its own, so reading the wrong slot shows. The
    // fallback for a type outside the six slots is 1, which none of them holds.
    for (size_t i = 0; i < 6; ++i) data->resourcesWeight[i] = static_cast<int>(10 + i);
    EXPECT_EQ(HVRCommonUtils::getResourceLoadByType(0), 10);
    EXPECT_EQ(HVRCommonUtils::getResourceLoadByType(5), 15);
    EXPECT_EQ(HVRCommonUtils::getResourceLoadByType(6), 1);
    EXPECT_EQ(HVRCommonUtils::getResourceLoadByType(-1), 1);
}

TEST_F(TypesTest, PicturesByType) {
    // Each picture function has its own gaps, so an entry in one says nothing about another:
    // resource 4 has no big icon but does have a small one. Types may also share a picture, as
    // queues 17 and 19 do.
    struct Case {
        std::string text;
        const char* expected;
    } cases[] = {
        {HVRCommonUtils::getResourceBigIconByType(0), "icon_01.png"},
        {HVRCommonUtils::getResourceBigIconByType(3), "icon_02.png"},
        {HVRCommonUtils::getResourceBigIconByType(4), ""},
        {HVRCommonUtils::getResourceBigIconByType(5), "icon_05.png"},
        {HVRCommonUtils::getResourceBigIconByType(6), ""},
        {HVRCommonUtils::getResourceIconByType(4), "ui_steel.png"},
        {HVRCommonUtils::getResourceIconByType(6), "item405.png"},
        {HVRCommonUtils::getResourceIconByType(7), ""},
        {HVRCommonUtils::getResourceIconByType(9), ""},
        {HVRCommonUtils::getResourceIconByType(10), "Contribution_icon.png"},
        {HVRCommonUtils::getResourceIconByType(11), "Contribution_icon1.png"},
        {HVRCommonUtils::getResourceIconByType(12), ""},
        {HVRCommonUtils::getResourceIconByType(15), "icon_01.png"},
        {HVRCommonUtils::getResourceIconByType(16), "icon_02.png"},
        {HVRCommonUtils::getResourceIconByType(17), ""},
        {HVRCommonUtils::getQueueIconByType(0), "building_icon.png"},
        {HVRCommonUtils::getQueueIconByType(7), "affairs_icon.png"},
        {HVRCommonUtils::getQueueIconByType(10), "force_icon.png"},
        {HVRCommonUtils::getQueueIconByType(12), "science_icon.png"},
        {HVRCommonUtils::getQueueIconByType(13), ""},
        {HVRCommonUtils::getQueueIconByType(14), ""},
        {HVRCommonUtils::getQueueIconByType(17), "march_icon.png"},
        {HVRCommonUtils::getQueueIconByType(18), "jijie.png"},
        {HVRCommonUtils::getQueueIconByType(19), "march_icon.png"},
        {HVRCommonUtils::getQueueIconByType(20), "tile_pop_icon23.png"},
        {HVRCommonUtils::getQueueIconByType(23), "territory_destroy.png"},
        {HVRCommonUtils::getQueueIconByType(24), "tile_pop_icon27.png"},
        {HVRCommonUtils::getQueueIconByType(25), ""},
        {HVRCommonUtils::getQueueIconByType(-1), ""},
        {HVRCommonUtils::getArmIconByType(3), "arm3_icon.png"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.text, c.expected);
}

TEST_F(TypesTest, SoldierPicturesTakeTheOwnForceForNone) {
    // The file name is built from the soldier id and a force number. An argument of 0 or -1 takes
    // the player's own shili; it is 2 here, unlike the explicit 1 and 3, so the name shows which
    // source was used.
    HVRGlobalData::shared()->playerInfo.shili = 2;
    EXPECT_EQ(HVRCommonUtils::getSoldierHeadIcon("107001", 0), "ico107001_2_small.png");
    EXPECT_EQ(HVRCommonUtils::getSoldierHeadIcon("107001", -1), "ico107001_2_small.png");
    EXPECT_EQ(HVRCommonUtils::getSoldierHeadIcon("107001", 1), "ico107001_1_small.png");
    EXPECT_EQ(HVRCommonUtils::getSoldierBodyIcon("107001", 0), "ico107001_2.png");
    EXPECT_EQ(HVRCommonUtils::getSoldierBodyIcon("107001", 3), "ico107001_3.png");
}

}  // namespace
