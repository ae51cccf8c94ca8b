/*
 * Checks the office, medal, material and push reward records against dictionaries and a small
 * medal group in the database. Offices and medals differ in how a record is reused: an office
 * holds on to fields the new dictionary lacks, while a medal falls back to defaults for them. A
 * material takes nothing from its dictionary, so the tests set its colour by hand. The last test
 * passes wrong kinds of value through all four.
 */
#include <climits>
#include <string>
#include <vector>

#include "controller/HVREQUMController.h"
#include "controller/HVRLocalController.h"
#include "Ext/HVRIniParser.h"
#include "Ext/HVRXMLParser.h"
#include "model/HVRGCMRewardInfo.h"
#include "model/HVRGlobalData.h"
#include "model/HVRMaterialInfo.h"
#include "model/HVRMedalInfo.h"
#include "model/HVROfficeInfo.h"
#include "model/RecordsFixture.h"
#include "support/LocalTables.h"

using namespace engine;

namespace {

class SmallRecords2Test : public RecordsTest {
protected:
    void SetUp() override {
        RecordsTest::SetUp();
        // Zone 8 adds 28800 seconds to a converted time, so it can't be mistaken for the plain
        // seconds.
        HVRGlobalData::shared()->setWorldTime(1000, 8);
        // Item 5101 has an empty main icon and no base icon, two cases that end in the same file
        // name.
        loadLocalTables("medal_1=First blood\noffice_king=King\noffice_cook=Cook\n77009003=Epic\n",
                        "<tables>\n"
                        "  <Group id=\"medal\">\n"
                        "    <ItemSpec id=\"5100\" name=\"medal_1\" icon_main=\"m_main\" icon_base=\"m_base\""
                        " achievement=\"2000;2001\" icon_sub=\"3\"/>\n"
                        "    <ItemSpec id=\"5101\" name=\"medal_1\" icon_main=\"\"/>\n"
                        "  </Group>\n"
                        "</tables>\n");
        HVREQUMController::purgeData();
    }
};

// The limit lies between 216008 and 216009: the ids tried from 216009 up are servants and the
// lower ones, 0 included, are not. There is no sign of an upper end: INT_MAX counts as a servant
// too in the last test.
TEST_F(SmallRecords2Test, OfficesFromTheKingToTheServants) {
    struct Case {
        const char* id;
        bool servant;
    } cases[] = {{"216000", false}, {"216008", false}, {"216009", true}, {"216100", true}, {"0", false}};
    for (const Case& c : cases) {
        HVROfficeInfo* office = HVROfficeInfo::create();
        office->parse(makeDict({{"id", c.id}}));
        EXPECT_EQ(office->isServant, c.servant) << c.id;
    }
}

TEST_F(SmallRecords2Test, OfficeFields) {
    HVROfficeInfo* office = HVROfficeInfo::create();
    office->parse(makeDict({{"id", "216000"},
                            {"name", "office_king"},
                            {"icon", "crown"},
                            {"tips", "Rules;Taxes"},
                            {"param", "100;;7"},
                            {"picVer", "4"},
                            {"appointTime", "20000"}}));
    EXPECT_EQ(office->name, "King");
    EXPECT_EQ(office->icon, "crown");
    EXPECT_EQ(office->tips, (std::vector<std::string>{"Rules", "Taxes"}));
    // The empty piece between the two ";" is dropped, so 7 moves up to index 1; an index into
    // params isn't the place in the sent text.
    EXPECT_EQ(office->params, (std::vector<std::string>{"100", "7"}));
    EXPECT_EQ(office->picVer, 4);
    // 20000 ms are 20 s; with 8 hours added, 28820.
    EXPECT_DOUBLE_EQ(office->appointTime, 20 + 8 * 3600);
    office->playerPic = "g012";
    EXPECT_EQ(office->getPlayerIcon(), "g012.png");

    // Empty lists stay empty rather than holding one empty entry; absent keys keep their values.
    HVROfficeInfo* cook = HVROfficeInfo::create();
    cook->parse(makeDict({{"id", "216010"}, {"name", "office_cook"}, {"tips", ""}, {"param", ""}}));
    EXPECT_TRUE(cook->tips.empty());
    EXPECT_TRUE(cook->params.empty());
    EXPECT_EQ(cook->picVer, 0);
    // No time sent leaves 0, not 28800: the offset is not added to a missing time.
    EXPECT_DOUBLE_EQ(cook->appointTime, 0);
    cook->parse(nullptr);
    EXPECT_EQ(cook->id, 216010);
    EXPECT_EQ(cook->name, "Cook");
}

TEST_F(SmallRecords2Test, MedalFromItsItem) {
    HVRMedalInfo medal;
    medal.setXmlData("5100");
    EXPECT_EQ(medal.id, 5100);
    EXPECT_EQ(medal.name, "First blood");
    EXPECT_EQ(medal.iconMain, "m_main.png");
    EXPECT_EQ(medal.iconBase, "m_base.png");
    EXPECT_EQ(medal.achievement, "2000;2001");
    EXPECT_EQ(medal.iconSub, 3);

    // An empty or missing icon still gets the suffix; every field is read again.
    HVRMedalInfo bare;
    bare.initData("5101");
    EXPECT_EQ(bare.iconMain, ".png");
    EXPECT_EQ(bare.iconBase, ".png");
    // Reuses the filled record: sub icon 3 and the achievement text have to go, since 5101 has
    // neither.
    medal.initData(HVRLocalController::shared()->DBXMLManager()->getObjectByKey("5101"));
    EXPECT_EQ(medal.id, 5101);
    EXPECT_EQ(medal.iconSub, 0);
    EXPECT_EQ(medal.achievement, "");

    HVRMedalInfo unknown;
    unknown.setXmlData("no such medal");
    EXPECT_EQ(unknown.id, 0);
    EXPECT_EQ(unknown.name, "");
    // The cast picks the overload that takes a dictionary rather than the one that looks an id up.
    unknown.setXmlData(static_cast<const Dictionary*>(nullptr));
    EXPECT_EQ(unknown.iconMain, ".png");
}

TEST_F(SmallRecords2Test, MaterialIsAnEmptyItemWithQualityLooks) {
    // A dictionary with an id and a colour changes nothing, so color has to be assigned before a
    // look is asked for.
    HVRMaterialInfo read(makeDict({{"id", "200300"}, {"color", "4"}}));
    EXPECT_EQ(read.itemId, 0);  // the dictionary is not read
    EXPECT_EQ(read.color, 0);
    EXPECT_EQ(read.value, 1);
    HVRMaterialInfo material(nullptr, true);
    material.color = 3;
    Color3B colour = material.getColorByType();
    EXPECT_EQ(colour.r, 160);
    EXPECT_EQ(colour.g, 0);
    EXPECT_EQ(colour.b, 235);
    // The name comes from text 77009003 of the tables loaded in SetUp().
    EXPECT_EQ(material.getQualityByColor(), "Epic");
    material.color = 9;
    EXPECT_EQ(material.getQualityByColor(), "");

    material.para = "3;5";
    material.version = "2";
    EXPECT_EQ(material.getPara(), "3;5");
    EXPECT_EQ(material.getVersion(), "2");
}

TEST_F(SmallRecords2Test, PushRewardTexts) {
    HVRGCMRewardInfo reward(
        makeDict({{"actId", "57000"}, {"title", "Gift"}, {"contents", "For you"}, {"reward", "200;1"}}));
    EXPECT_EQ(reward.actId, "57000");
    EXPECT_EQ(reward.title, "Gift");
    EXPECT_EQ(reward.contents, "For you");
    EXPECT_EQ(reward.reward, "200;1");
    HVRGCMRewardInfo none(nullptr);
    EXPECT_EQ(none.actId, "");
}

TEST_F(SmallRecords2Test, BadValuesGiveDefaults) {
    const std::initializer_list<const char*> keys = {"id", "name", "icon", "tips", "param", "picVer", "appointTime",
                                                     "icon_main", "icon_base", "achievement", "icon_sub", "actId",
                                                     "title", "contents", "reward"};
    for (BadValue kind : {BadValue::Dictionary, BadValue::Array, BadValue::Huge, BadValue::HugeNegative,
                          BadValue::NotANumber}) {
        SCOPED_TRACE(badValueName(kind));
        Dictionary* d = makeBadDict(keys, kind);
        HVROfficeInfo* office = HVROfficeInfo::create();
        office->parse(d);
        HVRMedalInfo medal;
        medal.setXmlData(d);
        HVRGCMRewardInfo reward(d);
        HVRMaterialInfo material(d);
        EXPECT_EQ(material.itemId, 0);
        // Holds for HugeNegative too: the time doesn't fall below 0.
        EXPECT_GE(office->appointTime, 0);
        if (kind == BadValue::Dictionary || kind == BadValue::Array) {
            EXPECT_EQ(office->id, 0);
            EXPECT_TRUE(office->tips.empty());
            EXPECT_EQ(office->name, "");
            EXPECT_EQ(medal.iconMain, ".png");
            EXPECT_EQ(reward.title, "");
        }
        // INT_MAX is above the servant limit. The time is capped after the division by 1000, as a
        // cap before it would give 2147483 plus the offset. A huge number as "tips" is one text
        // without ";", so one entry.
        if (kind == BadValue::Huge) {
            EXPECT_EQ(office->id, INT_MAX);
            EXPECT_TRUE(office->isServant);
            EXPECT_EQ(office->appointTime, INT_MAX);
            EXPECT_EQ(medal.iconSub, INT_MAX);
            EXPECT_EQ(office->tips.size(), 1u);
        }
    }
}

}  // namespace
