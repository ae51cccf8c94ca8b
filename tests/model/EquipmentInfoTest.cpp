/*
 * Checks how equipment records are filled from dictionaries, either written in the test or looked
 * up by item id in the local tables. Some records pull further values from those tables: an
 * equipment its making cost, a hero piece and a rank row the looks of their item. Numbered keys
 * such as equipId1 are read upward until one is missing, and packed texts are split into pairs,
 * with badly formed pieces dropped. The last test feeds one dictionary of bad values to several
 * records.
 */
#include <climits>

#include "model/HVREQUMinfo.h"
#include "model/HVREquipSuitInfo.h"
#include "model/HVREquipmentInfo.h"
#include "model/HVREquipmentPartsInfo.h"
#include "model/HVREquipmentRankInfo.h"
#include "model/RecordTablesFixture.h"

using namespace engine;

namespace {

// Adds a short way to get an item's row out of the shared tables, so that a record can be built
// from table data instead of a dictionary written in the test.
class EquipmentInfoTest : public RecordTablesTest {
protected:
    static Dictionary* item(const std::string& id) { return HVRLocalController::shared()->DBXMLManager()->getObjectByKey(id); }
};

TEST_F(EquipmentInfoTest, EquipmentReadsItsPartsAndItsMakingCost) {
    HVREquipmentInfo equipment(item("8001"));
    EXPECT_EQ(equipment.id, 8001);
    EXPECT_EQ(equipment.seriesId, 12);
    EXPECT_EQ(equipment.power, 300);
    EXPECT_EQ(equipment.suitId, 70);
    EXPECT_EQ(equipment.position, 3);
    EXPECT_EQ(equipment.equipMakeId, 9001);
    EXPECT_EQ(equipment.resourceId, 1);
    EXPECT_EQ(equipment.resourceNum, 5000);
    EXPECT_EQ(equipment.comsumeTimeSec, 600);
    // Series 1 and 2 both name 5; the missing third ends the list, so the fourth is never read.
    EXPECT_EQ(equipment.materialSeriesIds, (std::vector<int>{5, 5}));
    // The list keeps repeats while the map counts them: series 5 named twice gives the list {5, 5}
    // and one entry with count 2.
    EXPECT_EQ(equipment.materialCounts, (std::map<int, int>{{5, 2}}));
    EXPECT_FALSE(equipment.canMake);

    // Level 2 has a shown text and values but no effects; the effect map then has no entry for it,
    // so reading it with at would throw.
    EXPECT_EQ(equipment.showMap.size(), 2u);
    EXPECT_EQ(equipment.valueMap.at(2), (std::vector<float>{1.5f, 2.f}));
    EXPECT_EQ(equipment.effectMap.at(1), (std::vector<int>{101, 102}));
    EXPECT_EQ(equipment.effectMap.count(2), 0u);

    // A making item that does not exist leaves the cost as it was.
    equipment.parseCost(4242);
    EXPECT_EQ(equipment.resourceNum, 5000);
    EXPECT_EQ(equipment.materialSeriesIds.size(), 2u);
}

TEST_F(EquipmentInfoTest, ShownValueOfTheFirstLevelWithTextAndValues) {
    HVREquipmentPartsInfo part(item("8001"));
    std::string shown = "old";
    float value = -1;
    part.getPartDiasValues(shown, value);
    // Level 1 has values but no shown text; level 2 has both.
    EXPECT_EQ(shown, "Attack");
    EXPECT_FLOAT_EQ(value, 1.5f);

    // With a shown text but no values, no level qualifies: the text is cleared while the number
    // keeps what the caller passed in, so a caller has to set it beforehand.
    HVREquipmentPartsInfo empty(makeDict({{"show1", "Defence"}}));
    shown = "old";
    value = -1;
    empty.getPartDiasValues(shown, value);
    EXPECT_EQ(shown, "");
    EXPECT_FLOAT_EQ(value, -1);
}

TEST_F(EquipmentInfoTest, LevelsStopAtTheFirstMissingOne) {
    // Each family of keys ends at its own gap: equipId3 is missing, so 8004 is not read, and show2
    // is missing, so show3 is not.
    HVREquipSuitInfo suit(makeDict({{"id", "70"}, {"equipId1", "8001"}, {"equipId2", "8002"}, {"equipId4", "8004"},
                                    {"show1", "a"}, {"show3", "c"}, {"value1", "0.5"}, {"effect1", "3|4"}}));
    EXPECT_EQ(suit.equipIds, (std::vector<int>{8001, 8002}));
    EXPECT_EQ(suit.showMap.size(), 1u);
    EXPECT_FLOAT_EQ(suit.valueMap.at(1), 0.5f);
    EXPECT_EQ(suit.effectMap.at(1), (std::vector<int>{3, 4}));

    HVREquipSuitInfo none(nullptr);
    EXPECT_EQ(none.id, 0);
    EXPECT_TRUE(none.equipIds.empty());
    HVREquipmentInfo noEquipment(nullptr);
    EXPECT_EQ(noEquipment.id, 0);
    EXPECT_EQ(noEquipment.resourceNum, 0);
}

TEST_F(EquipmentInfoTest, HeroEquipmentCostPartsNeedExactlyTwoPieces) {
    // The dictionary holds only the item id and the piece's own values; cost, forging, colour and
    // name come from the item's table row.
    HVREQUMinfo piece(makeDict({{"itemId", "500100"}, {"uuid", "e1"}, {"heroid", "77"}, {"sta", "1"}, {"power", "420"}}));
    EXPECT_EQ(piece.itemId, 500100);
    EXPECT_EQ(piece.costType1, 100);
    EXPECT_EQ(piece.costType0, 50);
    EXPECT_EQ(piece.costType2, 0);  // "2;30;7" has three pieces
    EXPECT_EQ(piece.costType3, 9);
    EXPECT_EQ(piece.forging, (std::vector<std::pair<int, int>>{{200, 3}, {202, 1}}));
    EXPECT_EQ(piece.color, 3);
    EXPECT_EQ(piece.heroLevelLimit, 10);
    EXPECT_EQ(piece.position, 2);
    EXPECT_EQ(piece.forgingTime, 60);
    EXPECT_EQ(piece.forgeValue, 7);
    EXPECT_TRUE(piece.canAnalysis);
    EXPECT_EQ(piece.name, "hero_eq");
    EXPECT_EQ(piece.uuid, "e1");
    EXPECT_EQ(piece.heroId, 77);
    EXPECT_TRUE(piece.state);
    EXPECT_EQ(piece.power, 420);
    EXPECT_EQ(piece.getQualityByColor(), "Epic");
    EXPECT_EQ(piece.getColorByType(), Color3B(160, 0, 235));
}

TEST_F(EquipmentInfoTest, HeroEquipmentAttributes) {
    // Only entries of exactly two parts count: "bad" has one and "7,1,2" has three, which leaves
    // the ids 602, 600 and 601.
    HVREQUMinfo piece(makeDict({{"attr", "602,4.5|600,10|600,99|601,3|bad|7,1,2"}}));
    ASSERT_EQ(piece.attributes.size(), 3u);
    // A repeated effect id keeps its first value.
    EXPECT_FLOAT_EQ(piece.attributes.at(600).value, 10.f);
    EXPECT_EQ(piece.attributes.at(600).name, "eff_attack");
    // Shown in effect id order, a name that occurred already left out (601 is named like 600).
    auto shown = piece.getShowEffect();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0], (std::pair<std::string, float>{"eff_attack", 10.f}));
    EXPECT_EQ(shown[1], (std::pair<std::string, float>{"eff_defence", 4.5f}));
}

TEST_F(EquipmentInfoTest, HeroEquipmentDefaultsAndTheDatabaseForm) {
    HVREQUMinfo none(nullptr);
    EXPECT_EQ(none.forgeValue, -1);
    EXPECT_TRUE(none.canAnalysis);
    // Without an itemId no row supplies the item's values, so forgeValue stays -1, but the
    // record's own keys are still read.
    HVREQUMinfo noItem(makeDict({{"uuid", "e2"}}));
    EXPECT_EQ(noItem.forgeValue, -1);
    EXPECT_EQ(noItem.itemId, 0);
    EXPECT_EQ(noItem.uuid, "e2");

    // With true as the second argument the item id is read from id, and the pairs from forgoing,
    // not from forging, hence {5, 6}. In the cost "3;12" the first number picks the field,
    // costType3, and the second is the amount.
    HVREQUMinfo definition(makeDict({{"id", "500200"}, {"isaAnalysis", "0"}, {"forgoing", "5;6"}, {"forging", "1;1"},
                                     {"cost", "3;12"}}),
                           true);
    EXPECT_EQ(definition.itemId, 500200);
    EXPECT_FALSE(definition.canAnalysis);
    EXPECT_EQ(definition.forging, (std::vector<std::pair<int, int>>{{5, 6}}));
    EXPECT_EQ(definition.costType3, 12);
}

TEST_F(EquipmentInfoTest, RankRowTakesTheItemLooksFromTheDatabase) {
    HVREquipmentRankInfo* row = HVREquipmentRankInfo::create();
    row->update(makeDict({{"uid", "u1"}, {"name", "Ann"}, {"itemId", "500100"}, {"power", "900"}, {"rankIndex", "2"},
                          {"shili", "1"}, {"attribute", "x"}}));
    // The key name fills playerName; the item's own name comes from the row of 500100.
    EXPECT_EQ(row->playerName, "Ann");
    EXPECT_EQ(row->itemName, "hero_eq");
    EXPECT_EQ(row->description, "hero_eq_des");
    EXPECT_EQ(row->icon, "heq");
    EXPECT_EQ(row->color, 3);
    EXPECT_EQ(row->heroLevelLimit, 10);
    EXPECT_EQ(row->rankIndex, 2);

    HVREquipmentRankInfo* bare = HVREquipmentRankInfo::create();
    bare->update(makeDict({{"name", "Bob"}}));
    EXPECT_EQ(bare->itemName, "");
    EXPECT_EQ(bare->color, 0);
}

TEST_F(EquipmentInfoTest, BadValuesGiveTheDefaults) {
    const std::initializer_list<const char*> keys = {
        "id", "seriesId", "name", "color", "power", "show1", "value1", "effect1", "suitId", "equipMakeId", "itemId",
        "uuid", "heroid", "sta", "attr", "equipId1", "timeSecLimit", "uid", "rankIndex"};
    for (BadValue kind : {BadValue::Dictionary, BadValue::Array, BadValue::Huge, BadValue::HugeNegative,
                          BadValue::NotANumber}) {
        SCOPED_TRACE(badValueName(kind));
        Dictionary* d = makeBadDict(keys, kind);
        HVREquipmentInfo equipment(d);
        HVREquipSuitInfo suit(d);
        HVREQUMinfo piece(d);
        HVREQUMinfo definition(d, true);
        HVREquipmentRankInfo::create()->update(d);
        // A container in place of a text or number reads as 0 or empty. Level 1 still exists in
        // valueMap, with an empty list, because its key is present; at would throw otherwise.
        if (kind == BadValue::Dictionary || kind == BadValue::Array) {
            EXPECT_EQ(equipment.id, 0);
            EXPECT_EQ(equipment.name, "");
            EXPECT_TRUE(equipment.valueMap.at(1).empty());
            EXPECT_EQ(piece.itemId, 0);
            EXPECT_TRUE(piece.attributes.empty());
            EXPECT_EQ(piece.forgeValue, -1);
        }
        // Numbers too large are clamped to the top of the field's type. Only equipId1 is in the
        // key list, so equipIds holds a single INT_MAX.
        if (kind == BadValue::Huge) {
            EXPECT_EQ(equipment.id, INT_MAX);
            EXPECT_EQ(equipment.timeSecLimit, INT64_MAX);
            EXPECT_EQ(suit.equipIds, (std::vector<int>{INT_MAX}));
        }
    }
}

}  // namespace
