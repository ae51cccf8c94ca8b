/*
 * Runs HVRScoutReport::read() over report contents built by hand and checks which sections it
 * marks as present and what it puts in them. A section of the wrong kind counts as absent, while
 * one of the right kind with bad insides is present with defaults. read() also writes to its
 * input: a reinforcement total it derives from the detail list goes back into the content, so a
 * test that reads the same content twice depends on the first read.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "model/HVRDictReader.h"
#include "model/HVRScoutReport.h"
#include "model/RecordsFixture.h"

using namespace engine;

namespace {

class ScoutReportTest : public RecordsTest {};

// Every key of the report, and every key of its parts, holding a wrong kind of value.
TEST_F(ScoutReportTest, BadValuesGiveNoSectionOrTheDefaults) {
    const std::initializer_list<const char*> top = {"user", "resource", "cityDefValue", "defence", "rein_about",
                                                    "rein_about_detail", "rein_detail", "fort", "tower", "science",
                                                    "talent", "ability"};
    // Dictionary is not in this list because it is the right kind for sections such as "user"; the
    // second loop covers dictionaries with wrong insides.
    for (BadValue kind : {BadValue::Array, BadValue::Huge, BadValue::HugeNegative, BadValue::NotANumber}) {
        SCOPED_TRACE(badValueName(kind));
        const HVRScoutReport report = HVRScoutReport::read(makeBadDict(top, kind));
        EXPECT_FALSE(report.hasTarget);
        EXPECT_EQ(report.resource.get(), nullptr);
        EXPECT_FALSE(report.hasCityDefence);
        EXPECT_FALSE(report.hasTroops);
        EXPECT_FALSE(report.hasTraps);
        EXPECT_TRUE(report.science.empty());
        EXPECT_TRUE(report.talents.empty());
        EXPECT_TRUE(report.abilities.empty());
        EXPECT_TRUE(report.reinforcers.empty());
        // An array is a tower list and a reinforcement detail (of no entry); anything else is neither.
        EXPECT_EQ(report.hasTowers, kind == BadValue::Array);
        EXPECT_EQ(report.hasReinforcements, kind == BadValue::Array);
        EXPECT_TRUE(report.towers.empty());
        EXPECT_EQ(report.reinTotal.total, 0);
    }

    // Parts that are dictionaries with every key wrong read as empty or 0.
    const std::initializer_list<const char*> inner = {"name", "abbr", "pic", "uid", "picVer", "heroState", "lv",
                                                      "pointId", "shili", "noDef", "level", "count", "arms", "forts",
                                                      "total", "about", "cityDefValue", "cityDefMax", "id", "ID", "num"};
    for (BadValue kind : {BadValue::Dictionary, BadValue::Array, BadValue::Huge, BadValue::NotANumber}) {
        SCOPED_TRACE(badValueName(kind));
        Dictionary* part = makeBadDict(inner, kind);
        Dictionary* content = Dictionary::create();
        // One dictionary serves all these sections, so each has a right outer kind, and hasTarget
        // and hasTroops turn true although nothing inside is usable.
        for (const char* key : {"user", "defence", "fort", "cityDefValue", "rein_about", "tower"}) content->setObject(part, key);
        Array* list = Array::create();
        list->addObject(part);
        for (const char* key : {"science", "talent", "ability", "rein_detail"}) content->setObject(list, key);
        const HVRScoutReport report = HVRScoutReport::read(content);
        EXPECT_TRUE(report.hasTarget);
        EXPECT_TRUE(report.hasTroops);
        EXPECT_TRUE(report.troops.empty()) << "arms that is no list gives no row";
        EXPECT_TRUE(report.traps.empty());
        // A lone dictionary under "tower" gives one tower, just as the list of one dictionary
        // gives one science: bad fields don't drop the entry.
        EXPECT_EQ(report.towers.size(), 1u);
        EXPECT_EQ(report.science.size(), 1u);
        if (kind == BadValue::Dictionary || kind == BadValue::Array) {
            EXPECT_EQ(report.target.name, "");
            EXPECT_EQ(report.target.pointId, 0);
            EXPECT_EQ(report.target.count, 1) << "a count that is no number reads as missing";
            EXPECT_EQ(report.troopTotal.total, 0);
            EXPECT_EQ(report.cityDefValue, 0);
            // The entry itself is kept with level 0, which the index relies on: an empty talent
            // list would have no element 0.
            EXPECT_EQ(report.talents[0].level, 0);
        }
    }
}

// The detail holds one inner list per player. Adding 2000000000 twice gives 4000000000, above
// INT_MAX (2147483647), so the sum stops there, and the 5 of the last list must not push it over.
TEST_F(ScoutReportTest, TheDerivedReinforcementTotalNeitherOverflowsNorReadsOtherEntries) {
    Dictionary* content = Dictionary::create();
    Array* detail = Array::create();
    Array* first = Array::create();
    for (const char* count : {"2000000000", "2000000000"}) {
        Dictionary* troop = Dictionary::create();
        troop->setObject(String::create(count), "count");
        troop->setObject(String::create("1"), "about");
        first->addObject(troop);
    }
    detail->addObject(first);
    // A text in place of a list still takes a row, an empty one, so row numbers keep matching
    // positions in the detail: the last list stays row 2. A text inside a list, as in the last
    // one, is skipped and adds no troop.
    detail->addObject(String::create("not a list"));
    Array* last = Array::create();
    last->addObject(String::create("not a troop"));
    Dictionary* troop = Dictionary::create();
    troop->setObject(String::create("5"), "count");
    troop->setObject(String::create("0"), "about");
    last->addObject(troop);
    detail->addObject(last);
    content->setObject(detail, "rein_about_detail");
    const HVRScoutReport report = HVRScoutReport::read(content);
    ASSERT_TRUE(report.hasReinforcements);
    EXPECT_EQ(report.reinTotal.total, INT_MAX);
    EXPECT_FALSE(report.reinTotal.about) << "the last troop read";
    ASSERT_EQ(report.reinTroops.size(), 3u);
    EXPECT_EQ(report.reinTroops[0].size(), 2u);
    EXPECT_TRUE(report.reinTroops[1].empty());
    EXPECT_EQ(report.reinTroops[2].size(), 1u);
}

// The total derived from "rein_about_detail" is stored in the content as its "rein_about", so the
// readers after the first find it there; a sent "rein_about" stays as it came.
TEST_F(ScoutReportTest, TheDerivedReinforcementTotalIsKeptInTheContent) {
    auto troop = [](const char* count, const char* about) {
        Dictionary* entry = Dictionary::create();
        entry->setObject(String::create(count), "count");
        entry->setObject(String::create(about), "about");
        return entry;
    };
    Dictionary* content = Dictionary::create();
    Array* detail = Array::create();
    Array* firstPlayer = Array::create();
    firstPlayer->addObject(troop("30", "1"));
    firstPlayer->addObject(troop("12", "0"));
    Array* secondPlayer = Array::create();
    secondPlayer->addObject(troop("8", "0"));
    detail->addObject(firstPlayer);
    detail->addObject(secondPlayer);
    content->setObject(detail, "rein_about_detail");
    // 30 + 12 + 8 = 50 across both players. The first troop's "about" of 1 has no effect: the flag
    // is taken from the last troop and not combined over them.
    const HVRScoutReport first = HVRScoutReport::read(content);
    EXPECT_EQ(first.reinTotal.total, 50);
    EXPECT_FALSE(first.reinTotal.about) << "the last troop read";
    Dictionary* stored = HVRDictReader::findDict(content, "rein_about");
    ASSERT_NE(stored, nullptr) << "the derived total is kept for later readers";
    EXPECT_EQ(HVRDictReader::getInt(stored, "total"), 50);
    EXPECT_FALSE(HVRDictReader::getBool(stored, "about"));
    // The pointer compared below is what proves reuse: deriving again would give 50 as well, but
    // in a new dictionary.
    const HVRScoutReport again = HVRScoutReport::read(content);
    EXPECT_TRUE(again.hasReinforcements);
    EXPECT_EQ(again.reinTotal.total, 50);
    EXPECT_EQ(HVRDictReader::findDict(content, "rein_about"), stored) << "a second read derives nothing";

    Dictionary* sent = Dictionary::create();
    sent->setObject(String::create("7"), "total");
    sent->setObject(String::create("1"), "about");
    // Replaces the derived dictionary. The detail still adds up to 50, so a total of 7 shows that
    // a sent value wins over the sum.
    content->setObject(sent, "rein_about");
    const HVRScoutReport given = HVRScoutReport::read(content);
    EXPECT_EQ(given.reinTotal.total, 7);
    EXPECT_TRUE(given.reinTotal.about);
    EXPECT_EQ(HVRDictReader::findDict(content, "rein_about"), sent);
}

}  // namespace
