// A tile object read ahead in one pass (HVRWorldTileFields) must write the same record, owner
// entry and activity as the parsed object itself, whatever the values' kinds.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "model/HVRWorldCityInfo.h"
#include "model/HVRWorldTileFields.h"

using nlohmann::json;

// Named, as the suite builds its files as one.
namespace tile_fields {

// Milliseconds, while the tile texts below carry seconds. An "rt" of 1700003600 therefore lies one
// hour after this moment, 1600000000 long before it, and an "st" of 1699999990 ten seconds before
// it. Moving this value changes which fixtures count as live, expired or not yet started.
constexpr double kNow = 1700000000.0 * 1000.0;

// Uses EXPECT rather than ASSERT, so one run reports all differing fields of a tile together.
// Values are compared exactly, without a tolerance, because both routes must convert a number in
// the same way. A field added to the record is covered only once it is named here.
void expectSameRecord(const HVRWorldCityInfo& a, const HVRWorldCityInfo& b) {
// Pastes the member name into both operands and into the message, so a failure names its field. It
// is undefined after the list because the owner comparison below defines the same macro with other
// operands.
#define SAME(field) EXPECT_EQ(a.field, b.field) << #field
    SAME(cityIndex); SAME(parentCityIndex); SAME(secondIndex); SAME(cityType); SAME(resourceTypeText);
    SAME(point.x); SAME(point.y); SAME(terrainName); SAME(tileKind); SAME(ownerName); SAME(picture);
    SAME(resource.type); SAME(resource.level); SAME(resource.value); SAME(resource.refreshTime);
    SAME(monsterId); SAME(monsterMaxHp); SAME(monsterHp); SAME(monsterRedraw);
    SAME(territoryOwnerUid); SAME(territoryState); SAME(territoryUpdateTime); SAME(territoryStartTime);
    SAME(territoryDefence); SAME(territoryMaxDefence); SAME(territoryRange); SAME(territoryCount);
    SAME(superMineOwnerUid); SAME(superMineUpdateTime); SAME(superMineStartTime); SAME(superMineDefence);
    SAME(superMineMaxDefence); SAME(superMineState); SAME(superMineResource);
    SAME(trebuchetQuadrant); SAME(trebuchetAllianceId); SAME(trebuchetFlag); SAME(trebuchetOwnerUid);
    SAME(trebuchetOpenTime); SAME(trebuchetStartTime); SAME(trebuchetEndTime);
    SAME(throneAllianceId); SAME(throneOwnerUid); SAME(throneOpenTime); SAME(throneStartTime); SAME(throneEndTime);
    SAME(areaOwner.uid); SAME(areaOwner.allianceId); SAME(littleKing.authUid); SAME(littleKing.allianceId);
    SAME(littleKing.ownerUid);
    SAME(kingOpenTime); SAME(kingStartTime); SAME(kingEndTime); SAME(terrainType); SAME(allianceShortName);
    SAME(mapTileId); SAME(monsterStartTime); SAME(monsterRefreshTime); SAME(allianceFullName); SAME(thronePicture);
    SAME(mcState); SAME(taid); SAME(tid); SAME(tactive); SAME(tname); SAME(tabbr); SAME(ticon); SAME(tlv);
    SAME(tnickname); SAME(tdirection); SAME(oac); SAME(osl); SAME(honor); SAME(campText); SAME(relicResetTime);
#undef SAME
}

// Compares the two owner tables entry by entry. std::map iterates in key order, so equal tables
// line up whatever order their entries were written in. ASSERT leaves this helper alone, not the
// test that called it, so the caller's later checks still run.
void expectSameOwners(const std::map<std::string, HVRPlayerTileInfo>& a, const std::map<std::string, HVRPlayerTileInfo>& b) {
    // Must come before the loop: only ia is tested against its end, and a shorter b would let ib
    // run past its own.
    ASSERT_EQ(a.size(), b.size());
    for (auto ia = a.begin(), ib = b.begin(); ia != a.end(); ++ia, ++ib) {
        // Stops at the first key that differs, since from there on the pairs would belong to
        // different owners and the field messages would mislead.
        ASSERT_EQ(ia->first, ib->first);
        const HVRPlayerTileInfo &x = ia->second, &y = ib->second;
#define SAME(field) EXPECT_EQ(x.field, y.field) << ia->first << " " #field
        SAME(cityIndex); SAME(reserved); SAME(protectEndTime); SAME(fireEndTime); SAME(relation); SAME(level);
        SAME(allianceShortName); SAME(allianceId); SAME(allianceIcon); SAME(countryFlag); SAME(resourceProtectEndTime);
        SAME(officer); SAME(facilitiesEffect); SAME(oac); SAME(osl); SAME(extra); SAME(honor);
#undef SAME
    }
}

// Tile objects as a reply may carry them: every kind of tile, and values of every kind where a
// key expects another.
const char* const kTiles[] = {
    // cities: own, same alliance, other, alliance null / nested / absent, flag absent or a number
    R"({"i":721201,"t":1,"o":"Tester","ai":"al-1","asn":"ABC","afn":"The Alliance","oac":3,"osl":1,"honor":10,"l":12,
        "pt":1700000100,"ft":0,"pt_resource":5,"aic":"icon","cf":"DE","pic":"g044","officer":"k","facilitiesEffect":"x",
        "tactive":1,"tname":"n","tabbr":"b","ticon":"c","tlv":3,"tnickname":"nn","taid":"ta","tdirection":"1_lrtb","tid":7,"mc_state":2})",
    R"({"i":1000,"t":1,"o":"Friend","ai":"al-1","l":3,"cf":"FR"})",
    R"({"i":1001,"t":1,"o":"Other","ai":"al-2","pt":1.7e9,"ft":1700000000.5})",
    R"({"i":1002,"t":1,"o":"Lone","ai":null})",
    R"({"i":1003,"t":1,"o":"Nested","ai":{"id":"al-1"},"cf":5})",
    R"({"i":1004,"t":1,"o":"Bare"})",
    R"({"i":1005,"t":2,"o":"Friend","ai":"al-1","asn":"X"})",
    // resources: live, expired, expired but occupied, no value, a leading number
    R"({"i":2000,"t":3,"t1":"2","v":50000,"l":5,"rt":1700003600})",
    R"({"i":2001,"t":3,"t1":"4","v":100,"l":2,"rt":1600000000})",
    R"({"i":2002,"t":3,"t1":"4","v":100,"rt":1600000000,"o":"Other","ai":"al-2"})",
    R"({"i":2003,"t":3,"t1":"1","v":0,"rt":1700003600})",
    R"({"i":2004,"t":3,"t1":"12abc","v":7,"rt":1700003600})",
    // camps of monster attacks, monsters, type 0
    R"({"i":3000,"t":6,"t1":"null","st":1699999000,"rt":1700003600})",
    R"({"i":3001,"t":6,"t1":"camp","st":1700000500,"rt":1700003600})",
    R"({"i":3002,"t":9,"t1":"monster_1","mmhp":100,"mchp":80,"st":1699999990,"rt":1700003600})",
    R"({"i":3003,"t":9,"t1":"monster_2","mchp":0,"st":1699999990,"rt":1700003600})",
    R"({"i":3004,"t":15,"t1":"boss","mchp":5,"st":1699999990,"rt":1699999995})",
    R"({"i":3005,"t":0,"t1":"30"})",
    R"({"i":3006,"t":0})",
    // the throne, trebuchets, territory, super mines, small kingdoms
    R"({"i":721201,"t":10,"oid":"u-9","ai":"al-3","opt":1,"st":2,"et":3,"throne_pic":"302","o":"King","asn":"K","aic":"ic"})",
    R"({"i":721202,"t":10})",
    R"({"i":500,"t":12,"oid":"u-8","ai":"al-4","opt":10,"st":20,"et":30})",
    R"({"i":1442401,"t":12})",
    R"({"i":4000,"t":14,"tuid":"u-7","tstat":2,"tutime":5,"tstime":6,"tdef":100,"tdefmax":200,"ai":"al-5","oid":"u-7","trange":3,"tcount":4})",
    R"({"i":4001,"t":14})",
    R"({"i":4002,"t":18,"truid":"u-6","trutime":7,"trstime":8,"trdef":9,"trdefmax":10,"trstat":1,"tres":2})",
    R"({"i":4003,"t":18})",
    R"({"i":4004,"t":21,"authUid":"a","oid":"b","ai":"c","opt":1,"st":2,"et":3,"o":"K2"})",
    R"({"i":4005,"t":24,"opt":4})",
    // types and build states the client does not know
    R"({"i":4006,"t":25,"o":"Future"})",
    R"({"i":4007,"t":-3,"o":"Below"})",
    R"({"i":4008,"t":14,"tstat":7})",
    R"({"i":4009,"t":18,"trstat":-2})",
    // numbers of every kind and range
    R"({"i":721201.0,"t":1.9,"o":"Real"})",
    R"({"i":18446744073709551615,"t":1,"o":"Huge"})",
    R"({"i":5000,"t":9,"oac":3.9,"honor":9e15,"osl":-5,"mmhp":2147483648,"tlv":-2147483649,"mchp":1e300,
        "st":-9e15,"rt":9000000000000000})",
    R"({"i":5001,"t":1,"o":"Times","pt":9e15,"ft":9.000000000000002e15,"pt_resource":-1e300,"l":"12"})",
    R"({"i":5007,"t":1,"o":"Wraps","pt":18446744073709551615,"l":18446744073709551614,"ft":9223372036854775808})",
    R"({"i":5002,"t":"1","o":"TextType"})",
    R"({"i":"5003","t":1,"o":"TextIndex"})",
    R"({"i":0,"t":1,"o":"Zero"})",
    R"({"i":1442402,"t":1,"o":"Past"})",
    // repeated keys, nested values, escapes, other kinds
    R"({"i":6000,"t":1,"o":"A","o":"B","ai":"al-1","ai":null})",
    R"({"i":6001,"t":9,"t":1,"o":"A","o":5})",
    R"({"i":6002,"t":1,"x":{"o":"Z","i":7,"t":3},"y":[{"o":"Q"},[1,{"ai":"al-1"}]],"o":"P"})",
    R"({"i":6003,"t":1,"\u006f":"Escaped","a\u0069":"al-1","cf":"\u00e9"})",
    R"({"i":6004,"t":1,"o":true,"v":false,"asn":null,"afn":[],"pic":{}})",
    R"({"i":6005,"t":1,"o":"","ai":""})",
    R"({"i":6006,"t":3,"o":"Owner","t1":"3","v":1,"rt":0,"l":{"x":1}})",
    R"({})",
};

// What the record of a first reply left behind, for a second to write over.
const char* const kEarlier = R"({"i":3002,"t":9,"t1":"monster_1","mmhp":100,"mchp":80,"st":1699999990,"rt":1700003600,
    "tname":"old","tabbr":"o","ticon":"i","tlv":9,"tnickname":"nick","taid":"t","tdirection":"d","tid":4,"asn":"OLD","o":"Earlier",
    "pic":"p1","oac":1,"osl":2,"honor":3,"mc_state":1})";

// What one run over a tile leaves behind. A test fills two of these, one through the parsed object
// and one through the fields read ahead, then compares them member by member.
struct Applied {
    HVRWorldCityInfo record;
    // The context holds a pointer to this map, so the struct has to outlive the calls made with
    // that context. Each run has its own map; with a shared one, one route's entries would hide
    // what the other failed to write.
    std::map<std::string, HVRPlayerTileInfo> owners;
    HVRTileActivity activity;
    bool result = false;
};

// The player and alliance named here match the fixtures: "Tester" owns the first tile, "Friend"
// shares "al-1" and "Other" belongs to "al-2". Changing either name turns those cases into plain
// strangers. The map stays the caller's and is written through the pointer.
HVRWorldTileContext contextFor(std::map<std::string, HVRPlayerTileInfo>* owners, bool inSelfServer) {
    HVRWorldTileContext context;
    context.now = kNow;
    context.playerName = "Tester";
    context.allianceId = "al-1";
    context.inSelfServer = inSelfServer;
    context.owners = owners;
    return context;
}

// Reads a text that is one tile object as a whole, hence the true argument. The checks are EXPECT
// because gtest's ASSERT cannot be used in a function that returns a value.
HVRWorldTileFields readOne(const std::string& text) {
    std::vector<HVRWorldTileFields> tiles;
    EXPECT_TRUE(HVRWorldTileFields::readTiles(text, true, tiles)) << text;
    EXPECT_EQ(tiles.size(), 1u) << text;
    // After a failed read the vector may be empty, and front() on it would be undefined. The
    // default fields let the test go on and report the mismatch.
    return tiles.empty() ? HVRWorldTileFields() : tiles.front();
}

// Compares all that a run can produce: the return value, the record, the owner table and the
// activity. The activity is checked even when it is not present, so both routes must also leave
// the same values in an unused one.
void expectAlike(const Applied& a, const Applied& b) {
    EXPECT_EQ(a.result, b.result);
    expectSameRecord(a.record, b.record);
    expectSameOwners(a.owners, b.owners);
    EXPECT_EQ(a.activity.present, b.activity.present);
    EXPECT_EQ(a.activity.type, b.activity.type);
    EXPECT_EQ(a.activity.openTime, b.activity.openTime);
    EXPECT_EQ(a.activity.startTime, b.activity.startTime);
    EXPECT_EQ(a.activity.endTime, b.activity.endTime);
}

}  // namespace tile_fields

using namespace tile_fields;

// The parsed object is the yardstick, so no expected values are written down: a new fixture needs
// just its text in the list. Each text runs in eight combinations, from an earlier record or none,
// a whole tile or a part, and the player's own server or another.
TEST(WorldTileFieldsTest, ATileReadAheadWritesWhatTheParsedObjectWrites) {
    for (const char* text : kTiles) {
        for (bool earlier : {false, true}) {
            for (bool isSubTile : {false, true}) {
                for (bool inSelfServer : {true, false}) {
                    // With eight runs for each text, a bare field mismatch would not tell which
                    // run it came from. The trace adds the tile and the settings that differ from
                    // the plain case.
                    SCOPED_TRACE(std::string(text) + (earlier ? " over an earlier record" : "") + (isSubTile ? " part" : "") +
                                 (inSelfServer ? "" : " other server"));
                    Applied parsed, read;
                    HVRWorldTileContext parsedContext = contextFor(&parsed.owners, inSelfServer);
                    HVRWorldTileContext readContext = contextFor(&read.owners, inSelfServer);
                    // Starts both records from the same earlier tile, each through its own route.
                    // Keys missing from the second text then show whether old values are kept or
                    // reset alike: after {"i":1004,"t":1,"o":"Bare"}, for instance, "tname" has to
                    // end the same on both sides. No activity is passed here, so the one compared
                    // later comes from the second tile alone.
                    if (earlier) {
                        parsed.record.setInfo(json::parse(kEarlier), false, parsedContext);
                        read.record.setFieldsInfo(readOne(kEarlier), false, readContext);
                    }
                    parsed.result = parsed.record.setInfo(json::parse(text), isSubTile, parsedContext, &parsed.activity);
                    read.result = read.record.setFieldsInfo(readOne(text), isSubTile, readContext, &read.activity);
                    expectAlike(parsed, read);
                }
            }
        }
    }
}

// First reads one long array and pairs its tiles with the objects a full parse finds, then tries
// texts that yield no tile. Only objects directly in the outer array count: the one holding "Deep"
// sits in a nested array and must not appear.
TEST(WorldTileFieldsTest, AReplyTextGivesItsObjectElementsInOrderOrNothingWhenItDoesNotParse) {
    // The tiles of one array text, among elements that are no objects.
    std::string whole = "[1,\"x\",null,[{\"i\":7,\"t\":1,\"o\":\"Deep\"}],";
    // A "true" follows each tile, so elements that are no objects also stand between tiles and not
    // just at the front. The closing {} ends the list without a dangling comma and is itself an
    // object, so it counts as a tile.
    for (const char* text : kTiles) whole += std::string(text) + ",true,";
    whole += "{}]";
    std::vector<HVRWorldTileFields> tiles;
    ASSERT_TRUE(HVRWorldTileFields::readTiles(whole, false, tiles));
    // These point into the document, which must stay alive and unchanged while they are used.
    // Copying the elements would lose nothing but time.
    std::vector<const json*> objects;
    const json document = json::parse(whole);
    for (const json& element : document)
        if (element.is_object()) objects.push_back(&element);
    // Has to hold before the loop, which runs to tiles.size() and uses the same index on both
    // vectors. Comparing the k-th of one with the k-th of the other is also what proves the order.
    ASSERT_EQ(tiles.size(), objects.size());
    for (size_t k = 0; k < tiles.size(); ++k) {
        SCOPED_TRACE(objects[k]->dump());
        Applied parsed, read;
        parsed.result = parsed.record.setInfo(*objects[k], false, contextFor(&parsed.owners, true), &parsed.activity);
        read.result = read.record.setFieldsInfo(tiles[k], false, contextFor(&read.owners, true), &read.activity);
        expectAlike(parsed, read);
    }

    // Texts that give no tile, each leaving what was read before.
    const struct {
        // In the cut short text the first object is already complete when the array breaks off. It
        // must still not reach the output.
        const char* text;
        bool wholeIsTile;
        // The expected return value, which tells whether the text parses, not whether a tile was
        // found. An object given where an array is expected returns true and adds nothing.
        bool parses;
    } cases[] = {
        {R"([{"i":1,"t":1,"o":"A"})", false, false},        // cut short
        {R"([{"i":1,"t":1,"o":"A"}] x)", false, false},     // trailing bytes
        {"", false, false},
        {R"({"i":1,"t":1,"o":"A"} {})", true, false},
        {R"({"i":1,"t":1,"o":"A"})", false, true},          // an object where an array is expected
        {R"([{"i":1,"t":1,"o":"A"}])", true, true},         // an array where one object is expected
        {R"("text")", true, true},
        {R"(12)", false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // One element is there beforehand, so the checks can tell apart a vector that was cleared,
        // one that was added to and one left alone.
        std::vector<HVRWorldTileFields> kept(1);
        // The mark that is read again after the call, to see that the element was not written
        // over.
        kept[0].values[0].kind = HVRWorldTileFields::Kind::Text;
        EXPECT_EQ(HVRWorldTileFields::readTiles(c.text, c.wholeIsTile, kept), c.parses);
        ASSERT_EQ(kept.size(), 1u);
        EXPECT_EQ(kept[0].values[0].kind, HVRWorldTileFields::Kind::Text);
    }
}

// Goes from key to name and back for the whole range of keys. Two keys sharing a name would show
// up here, as the name can lead back to one of them at most.
TEST(WorldTileFieldsTest, EveryKeyIsFoundByItsNameAndNoOtherName) {
    for (int k = 0; k < HVRWorldTileFields::kKeyCount; ++k) {
        const auto key = static_cast<HVRTileKey>(k);
        EXPECT_EQ(HVRWorldTileFields::keyOf(HVRWorldTileFields::nameOf(key)), key) << HVRWorldTileFields::nameOf(key);
    }
    // Near misses of real keys: another case, a doubled letter, a trailing space, nothing at all.
    // "o\0" is given its length of 2, since a string made from the bare literal would stop at the
    // zero byte and become the real key "o". HVRTileKey::count is the answer for an unknown name.
    for (const std::string& name : {std::string(), std::string("I"), std::string("oo"), std::string("t2"), std::string("zzz"),
                                   std::string("aaa"), std::string("tlv "), std::string("o\0", 2)})
        EXPECT_EQ(HVRWorldTileFields::keyOf(name), HVRTileKey::count) << name;
}
