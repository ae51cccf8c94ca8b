/*
 * Checks look-ups in the item database and the text tables, together with values that depend on
 * the player, such as rank, position bonus and running buffs. The tests change the shared player,
 * building levels or user defaults and then call the static helpers, which read that state at the
 * time of the call. Missing records, fields or whole tables have to end in an empty text, a 0 or
 * an empty list.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Ext/HVRCommonUtils.h"
#include "controller/HVRBuildingController.h"
#include "utils/UtilsFixture.h"

using namespace engine;

namespace {

class LookupTest : public UtilsTest {
protected:
    void SetUp() override {
        UtilsTest::SetUp();
        // Building levels live in a shared controller, so levels set by an earlier test are
        // dropped here; the shop test relies on starting without a main building.
        HVRBuildingController::purgeData();
    }

    // The order of the list is kept, so comparisons cover sorting as well as content. The cast is
    // unchecked: each element must be a Dictionary with an "id".
    static std::vector<std::string> idsOf(Array* items) {
        std::vector<std::string> ids;
        for (Ref* item : *items) ids.push_back(static_cast<Dictionary*>(item)->valueForKey("id")->getString());
        return ids;
    }

    HVRPlayerInfo& player() { return HVRGlobalData::shared()->playerInfo; }
};

TEST_F(LookupTest, FieldsOfItems) {
    EXPECT_EQ(HVRCommonUtils::getPropById("200001", "icon"), "item001");
    EXPECT_EQ(HVRCommonUtils::getPropById("200001", "no_such_attribute"), "");
    EXPECT_EQ(HVRCommonUtils::getPropById("999999", "icon"), "");
    EXPECT_EQ(HVRCommonUtils::getGoldBuyItem("200001"), 150);
    EXPECT_EQ(HVRCommonUtils::getGoldBuyItem("200003"), 0);  // no price
    EXPECT_EQ(HVRCommonUtils::getGoldBuyItem("999999"), 0);

    // Texts are computed while the table is built and compared in the loop. getLangKey leaves the
    // key bare for 0 and -1 and appends 3 as "_3", whereas getIconByShili appends even a 0.
    struct Case {
        std::string text;
        const char* expected;
    } cases[] = {
        {HVRCommonUtils::getIcon("200001"), "item001.png"},
        {HVRCommonUtils::getIconByShili("200001", 0), "item001_0.png"},  // the force is always appended
        {HVRCommonUtils::getIconByShili("200001", 2), "item001_2.png"},
        {HVRCommonUtils::getGeneralPicById("107001"), "gen_07.png"},
        {HVRCommonUtils::getGeneralBustPicById("107001"), "gen_07_bust.png"},
        {HVRCommonUtils::getLangKey("300001", 0), "300001"},
        {HVRCommonUtils::getLangKey("300001", -1), "300001"},
        {HVRCommonUtils::getLangKey("300001", 3), "300001_3"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.text, c.expected);
}

TEST_F(LookupTest, NamesWithForceVariants) {
    EXPECT_EQ(HVRCommonUtils::getNameById("200001"), "Sword");
    EXPECT_EQ(HVRCommonUtils::getNameById("200001", 0), "Sword");
    EXPECT_EQ(HVRCommonUtils::getNameById("200001", 2), "Blade of the North");
    EXPECT_EQ(HVRCommonUtils::getNameById("200002", 2), "");  // only the variant key is looked up
    EXPECT_EQ(HVRCommonUtils::getNameById("999999"), "");
    EXPECT_EQ(HVRCommonUtils::getNameById("9500"), "");       // an item without a name
}

TEST_F(LookupTest, ShopGoodsOfACategory) {
    // Main level 1 (no main building yet): only goods of level 1, kind 4, category 1.
    Array* goods = HVRCommonUtils::getTypeArray(1);
    EXPECT_EQ(goods->getReferenceCount(), 1u);  // owned by the caller, not autoreleased
    EXPECT_EQ(idsOf(goods), (std::vector<std::string>{"200003", "200001"}));
    goods->release();

    HVRBuildingController::getInstance()->setBuildingLevel(true, HVRBuildingController::kMainBuildingKey, 5);
    HVRBuildingController::getInstance()->setBuildingLevel(false, HVRBuildingController::kMainBuildingKey, 30);
    goods = HVRCommonUtils::getTypeArray(1);
    // The new levels let 200002 in, and it comes ahead of the two goods already listed. The new
    // list needs its own release, like the first.
    EXPECT_EQ(idsOf(goods), (std::vector<std::string>{"200002", "200003", "200001"}));
    goods->release();

    goods = HVRCommonUtils::getTypeArray(7);
    EXPECT_EQ(goods->count(), 0u);
    goods->release();
}

TEST_F(LookupTest, HonourRanks) {
    // The cases fit one rank per 100 points, with the fraction dropped and the result held between
    // 0 and 14: 1399 gives 13, 1400 gives 14 and so does 99999.
    struct Case {
        int honour;
        int rank;
    } cases[] = {
        {-5, 0}, {0, 0}, {99, 0}, {100, 1}, {150, 1}, {1399, 13}, {1400, 14}, {99999, 14},
    };
    for (const Case& c : cases) EXPECT_EQ(HVRCommonUtils::getHonorRank(c.honour), c.rank) << c.honour;
    player().honor = 250;
    EXPECT_EQ(HVRCommonUtils::getHonorRank(), 2);
    // -1 asks for the player's own honour, as the call without an argument does: 250 gives rank 2.
    EXPECT_EQ(HVRCommonUtils::getHonorRank(-1), 2);
}

TEST_F(LookupTest, OfficialPositionBonus) {
    EXPECT_EQ(HVRCommonUtils::getOfficerValueByNum(101), 0);  // no position
    // The position id leads to a record with a list of numbers and a list of values that belong
    // together by place. Lists that do not match in length give 0 as a whole, while a listed value
    // may itself be negative, as for 300.
    player().officer = "610001";
    EXPECT_EQ(HVRCommonUtils::getOfficerValueByNum(101), 10);
    EXPECT_EQ(HVRCommonUtils::getOfficerValueByNum(205), 25);
    EXPECT_EQ(HVRCommonUtils::getOfficerValueByNum(300), -5);
    EXPECT_EQ(HVRCommonUtils::getOfficerValueByNum(999), 0);
    player().officer = "610002";  // lists of different lengths
    EXPECT_EQ(HVRCommonUtils::getOfficerValueByNum(101), 0);
    player().officer = "610003";  // an empty list
    EXPECT_EQ(HVRCommonUtils::getOfficerValueByNum(101), 0);
    player().officer = "999999";  // not in the database
    EXPECT_EQ(HVRCommonUtils::getOfficerValueByNum(101), 0);
}

TEST_F(LookupTest, FacilityBuffsWhileTheyRun) {
    HVRGlobalData* data = HVRGlobalData::shared();
    EXPECT_EQ(HVRCommonUtils::getFacilitiesValueByNum(101), 0.f);  // no buffs

    const int now = data->getWorldTime();
    // The amount comes from the facility's record, not from the last but one argument: 720001 adds
    // 15 and 720002 adds 3, which makes 18. Putting 720001 into slot 2 as well gives 15 + 15 = 30,
    // although that call passes 3.
    player().initFacilitiesBuffInfo(720001, 0, 101, 15, now + 600);
    player().initFacilitiesBuffInfo(720002, 1, 101, 3, now + 600);
    // First entry of three parts per slot: 15 from the first facility; "101;7" has two parts.
    EXPECT_FLOAT_EQ(HVRCommonUtils::getFacilitiesValueByNum(101), 18.f);
    EXPECT_FLOAT_EQ(HVRCommonUtils::getFacilitiesValueByNum(205), 5.f);
    EXPECT_FLOAT_EQ(HVRCommonUtils::getFacilitiesValueByNum(300), 0.f);

    // Writing slot 1 again replaces its running buff; if the old one stayed beside it, the sum
    // would still be 18.
    player().initFacilitiesBuffInfo(720002, 1, 101, 3, now - 1);  // ended
    EXPECT_FLOAT_EQ(HVRCommonUtils::getFacilitiesValueByNum(101), 15.f);
    player().initFacilitiesBuffInfo(720001, 2, 101, 3, now + 60);  // the same facility twice
    EXPECT_FLOAT_EQ(HVRCommonUtils::getFacilitiesValueByNum(101), 30.f);
}

TEST_F(LookupTest, LanguageNames) {
    // "zh" codes match the first usable item whose code they contain; the unmarked item is skipped.
    EXPECT_EQ(HVRCommonUtils::getLanguageFNByLocalSN("zh_TW"), "Chinese");
    EXPECT_EQ(HVRCommonUtils::getLanguageFNByLocalSN("zh_CN"), "Chinese");
    EXPECT_EQ(HVRCommonUtils::getLanguageFNByLocalSN("zh-Hant"), "Chinese");
    EXPECT_EQ(HVRCommonUtils::getLanguageFNByLocalSN("en"), "English");
    EXPECT_EQ(HVRCommonUtils::getLanguageFNByLocalSN("en_GB"), "English");
    EXPECT_EQ(HVRCommonUtils::getLanguageFNByLocalSN("fr"), "Other language");
    EXPECT_EQ(HVRCommonUtils::getLanguageFNByLocalSN(""), "Other language");
}

TEST_F(LookupTest, PreferredLanguageBeforeTheDevice) {
    UserDefault::getInstance()->setStringForKey("preferred-language", "");
    EXPECT_EQ(HVRCommonUtils::getLanguage(), HVRLocalController::shared()->getLanguageFileNameBasedOnUserSystem());
    UserDefault::getInstance()->setStringForKey("preferred-language", "pt");
    EXPECT_EQ(HVRCommonUtils::getLanguage(), "pt");
}

TEST_F(LookupTest, WithoutDatabaseOrTextTable) {
    // The loaded texts are dropped before the search path moves to a folder without the tables.
    // Even then getTypeArray returns an array, empty but still the caller's to release.
    HVRLocalController::purge();
    FileUtils::getInstance()->setSearchPaths({writableDir + "nothing/"});
    EXPECT_EQ(HVRCommonUtils::getPropById("200001", "icon"), "");
    EXPECT_EQ(HVRCommonUtils::getNameById("200001"), "");
    EXPECT_EQ(HVRCommonUtils::getOfficerValueByNum(101), 0);
    EXPECT_EQ(HVRCommonUtils::getLanguageFNByLocalSN("en"), "");
    Array* goods = HVRCommonUtils::getTypeArray(1);
    EXPECT_EQ(goods->count(), 0u);
    goods->release();
}

}  // namespace
