/*
 * Checks hero and leader records: how they read server dictionaries, how a hero gets its
 * definition, lock state and status, and how a finished hero is announced. A hero is filled in two
 * steps, first id and status from the server dictionary, then setHeroInfo() with the database
 * item, whose text keys are looked up in the local tables loaded by the fixture. Lock state and
 * status also depend on the player's level, VIP points and buildings in the HVRGlobalData
 * singleton, so tests set those before asking. A leader is one flat record that takes partial
 * updates. The last test gives both records wrong, extreme and null input.
 */
#include <climits>
#include <string>
#include <utility>
#include <vector>

#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRIniParser.h"
#include "Ext/HVRXMLParser.h"
#include "controller/HVRBuildingController.h"
#include "controller/HVRLocalController.h"
#include "model/HVRDictReader.h"
#include "model/HVRFunBuildInfo.h"
#include "model/HVRGlobalData.h"
#include "model/HVRHeroInfo.h"
#include "model/HVRLeaderInfo.h"
#include "model/RecordsFixture.h"
#include "support/HintCards.h"
#include "support/LocalTables.h"

using namespace engine;

namespace {

class HeroInfoTest : public RecordsTest {
protected:
    void SetUp() override {
        RecordsTest::SetUp();
        HVRBuildingController::purgeData();
        // The hero items name these keys instead of carrying texts. {0} in sk_b is filled with a
        // number from the hero's skill entry, and 103675 is the text shown when a hero is ready.
        loadLocalTables(
            "hero_name=Ranger\n"
            "hero_des=Shoots from afar\n"
            "sk_b=Deals {0} damage\n"
            "103675=Your hero is ready\n",
            nullptr);
        // The clock is in seconds; end times in the tests are chosen around this value.
        HVRGlobalData::shared()->setWorldTime(1450000000, 8);
    }


    // name, des and des_skill hold table keys, not texts. Of the two des_skill entries only sk_b
    // exists in the loaded tables, and the second skill entry, 500, is the number that goes into
    // it.
    static Dictionary* heroItem() {
        return makeDict({{"name", "hero_name"}, {"order", "2"}, {"time", "3600"}, {"icon", "hero2"},
                         {"unlock_altar", "3"}, {"unlock_vip", "2"}, {"unlock_horde", "10"}, {"des", "hero_des"},
                         {"route", "r1"}, {"skill", "23123;500"}, {"des_skill", "sk_a;sk_b"}, {"icon2", "hero2b"}});
    }

    // A hero needing lord level 10, VIP level 2 (500 points) and an altar of level 3.
    static HVRHeroInfo lockedHero(int status = 0) {
        // The constructor takes the id and status; the requirements that isLock() compares come
        // only with setHeroInfo(). Whether the hero really is locked depends on the player and
        // altars set up by the test.
        HVRHeroInfo hero(makeDict({{"heroId", "300002"}, {"status", std::to_string(status)}}));
        hero.setHeroInfo(heroItem());
        return hero;
    }

    // Writes to the shared singleton, and isLock() reads the current values, so this can also be
    // called after a hero was made.
    static void setPlayer(int level, int vipPoints) {
        HVRGlobalData::shared()->playerInfo.level = level;
        HVRGlobalData::shared()->playerInfo.vipPoints = vipPoints;
    }

    static void addAltar(int position, int level) {
        // The position is added to a thousand times the type, so altars at positions 1 and 5 are
        // separate entries. Using the same position twice overwrites the first altar.
        HVRFunBuildInfo& altar = HVRGlobalData::shared()->buildings[HVRHeroInfo::kAltarType * 1000 + position];
        altar.itemId = altar.type = HVRHeroInfo::kAltarType;
        altar.level = level;
        altar.state = FUN_BUILD_IDLE;
    }

    static FlyHint* shownHint() { return shownFlyHint(); }
};

TEST_F(HeroInfoTest, ServerDictionaryGivesIdStatusAndEt) {
    // The name in this dictionary is ignored: the server part never fills the definition, which
    // keeps the two sources apart.
    HVRHeroInfo hero(makeDict({{"heroId", "300002"}, {"status", "2"}, {"et", "17"}, {"name", "ignored"}}));
    EXPECT_EQ(hero.heroId, "300002");
    EXPECT_EQ(hero.heroStatus, 2);
    EXPECT_EQ(hero.et, 17);
    EXPECT_TRUE(hero.name.empty());
    HVRHeroInfo empty(makeDict({}));
    EXPECT_TRUE(empty.heroId.empty());
    EXPECT_EQ(empty.heroStatus, 0);
    EXPECT_EQ(empty.finishTime, 0);
}

TEST_F(HeroInfoTest, DatabaseItemFillsTheDefinitionKeyByKey) {
    HVRHeroInfo hero = lockedHero();
    EXPECT_EQ(hero.name, "Ranger");
    EXPECT_EQ(hero.getOrder(), 2);
    EXPECT_EQ(hero.time, 3600);
    EXPECT_EQ(hero.icon, "hero2");
    EXPECT_EQ(hero.unlockAltar, 3);
    EXPECT_EQ(hero.unlockVip, 2);
    EXPECT_EQ(hero.unlockHorde, 10);
    EXPECT_EQ(hero.des, "Shoots from afar");
    EXPECT_EQ(hero.getRoute(), "r1");
    EXPECT_EQ(hero.skill, "23123;500");
    // The second des_skill entry picks "Deals {0} damage" and the second skill entry supplies 500.
    // The first skill entry, 23123, is what getSkillId() returns below.
    EXPECT_EQ(hero.desSkill, "Deals 500 damage");
    EXPECT_EQ(hero.icon2, "hero2b");
    // Both picture names come from icon: ".png" is added for the head and "_bust.png" for the
    // body.
    EXPECT_EQ(hero.getHeadIcon(), "hero2.png");
    EXPECT_EQ(hero.getBodyIcon(), "hero2_bust.png");
    EXPECT_EQ(hero.getSkillId(), "23123");

    // Keys that are missing keep their values.
    hero.setHeroInfo(makeDict({{"order", "9"}}));
    EXPECT_EQ(hero.getOrder(), 9);
    EXPECT_EQ(hero.name, "Ranger");
    EXPECT_EQ(hero.desSkill, "Deals 500 damage");

    // The skill description needs two entries on both sides.
    for (const auto& lists : {std::make_pair("sk_b", "1;2"), std::make_pair("sk_a;sk_b", "1"),
                              std::make_pair(";;", ";;"), std::make_pair("", "")}) {
        // A new hero for each pair, so that a description left by an earlier pair cannot hide or
        // fake a result.
        HVRHeroInfo other;
        // The pairs cover a single description, a single skill entry, lists of separators only,
        // and two empty texts.
        other.setHeroInfo(makeDict({{"skill", lists.second}, {"des_skill", lists.first}}));
        EXPECT_TRUE(other.desSkill.empty()) << lists.first << " / " << lists.second;
    }
}

// Copies used to drop the skill description and the second picture.
TEST_F(HeroInfoTest, CopiesKeepEveryField) {
    HVRHeroInfo hero = lockedHero(2);
    // lockedHero() leaves these two at their start values, so they get distinct ones here; a copy
    // that skipped them would otherwise look complete.
    hero.finishTime = 99;
    hero.et = 4;
    HVRHeroInfo copy(hero);
    // Declared first and assigned on the next line, so that copy assignment runs. Written as one
    // statement it would be the copy constructor again.
    HVRHeroInfo assigned;
    assigned = hero;
    for (const HVRHeroInfo* other : {&copy, &assigned}) {
        EXPECT_EQ(other->heroId, "300002");
        EXPECT_EQ(other->heroStatus, 2);
        EXPECT_EQ(other->finishTime, 99);
        EXPECT_EQ(other->et, 4);
        EXPECT_EQ(other->name, "Ranger");
        EXPECT_EQ(other->desSkill, "Deals 500 damage");
        EXPECT_EQ(other->icon2, "hero2b");
    }
}

TEST_F(HeroInfoTest, FinishTimeFromServerMilliseconds) {
    struct Case {
        // Holds either a text or an object, which lets the last row send a dictionary where a
        // number belongs.
        DictValue finish;
        int expected;
    };
    // Zero and negative values give 0 with no shift. 1450000000000 ms become 1450000000 s plus
    // eight hours, and a number too large for an int stops at INT_MAX.
    const Case cases[] = {
        {"0", 0},
        {"-1000", 0},
        {"1450000000000", 1450000000 + 8 * 3600},
        {"99999999999999999999999", INT_MAX},
        {"", 77},  // an empty value changes nothing
        {makeDict({}), 77},
    };
    for (const Case& c : cases) {
        HVRHeroInfo hero;
        // 77 is none of the computed results, so "left unchanged" can be told from "set to 0".
        hero.finishTime = 77;
        hero.setFinishiTime(makeDict({{"finish", c.finish}}));
        EXPECT_EQ(hero.finishTime, c.expected) << HVRDictReader::toString(c.finish.object);
    }
    HVRHeroInfo hero;
    hero.finishTime = 5;
    // A missing key, like an empty value, leaves the finish time alone.
    hero.setFinishiTime(makeDict({}));
    EXPECT_EQ(hero.finishTime, 5);
}

TEST_F(HeroInfoTest, EndTimeStopsCallbacksAndAnnouncesAReadyHeroUnlessQuiet) {
    // The hint card's layout is a shipped file.
    FileUtils::getInstance()->setSearchPaths({writableDir, HVR_RESOURCES_DIR});
    Scheduler* scheduler = Director::getInstance()->getScheduler();
    HVRHeroInfo hero = lockedHero();
    hero.finishTime = 500;
    // The hero's address is the scheduler target. setEndTime() has to be called on this same
    // object to remove the callback; a copy would have another address.
    scheduler->schedule([](float) {}, &hero, 1.f, false, "countdown");

    // The quiet flag holds back only the hint: the finish time is still cleared and the callback
    // still removed.
    hero.setEndTime(0, true);
    EXPECT_EQ(hero.finishTime, 0);
    EXPECT_FALSE(scheduler->isScheduled("countdown", &hero));
    EXPECT_EQ(shownHint(), nullptr);

    // A finish time ahead of the clock is just stored. Being ready is signalled by 0, so nothing
    // is announced even though the call is not quiet.
    hero.setEndTime(1450000100, false);
    EXPECT_EQ(hero.finishTime, 1450000100);
    EXPECT_EQ(shownHint(), nullptr);

    hero.setEndTime(0, false);
    FlyHint* hint = shownHint();
    // The hint pointer is used right below, so a missing hint must end the test here.
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(hint->getIcon(), "hero2_bust.png");
    ASSERT_NE(hint->getTitleText(), nullptr);
    // The same table text, 103675, serves as both title and content.
    EXPECT_EQ(hint->getTitleText()->getString(), "Your hero is ready");
    EXPECT_EQ(hint->getContentText()->getString(), "Your hero is ready");
    step(0.5f, 8);
    EXPECT_EQ(shownHint(), nullptr);  // gone after its seconds
}

TEST_F(HeroInfoTest, FirstHeroIsUnlockedOnlyByItsStatus) {
    // Level, points and altar lie far above what the other hero needs, so a lock that remains can
    // come only from the status. Statuses 2 and 3 open this hero; -1, 0, 1 and 4 do not.
    setPlayer(99, 100000);
    addAltar(1, 30);
    for (int status : {-1, 0, 1, 2, 3, 4}) {
        HVRHeroInfo hero(makeDict({{"heroId", HVRHeroInfo::kFirstHeroId}, {"status", std::to_string(status)}}));
        EXPECT_EQ(hero.isLock(), status != 2 && status != 3) << status;
    }
}

TEST_F(HeroInfoTest, OtherHeroesNeedLordVipAndAltarLevels) {
    // The first row meets each requirement exactly, which shows that the limits are inclusive. The
    // next four each break one of them, so every condition is seen to lock the hero by itself.
    struct Case {
        int lordLevel;
        int vipPoints;
        int altarLevel;  // 0: no altar
        bool locked;
    };
    const Case cases[] = {
        {10, 500, 3, false},
        {9, 500, 3, true},   // lord level
        {10, 499, 3, true},  // VIP level 1
        {10, 500, 2, true},  // altar too low
        {10, 500, 0, true},  // no altar
        {50, 9000, 8, false},
    };
    for (const Case& c : cases) {
        // Altars stay in the shared map between rows; without this the level 3 altar of the first
        // row would satisfy the "no altar" row.
        HVRGlobalData::shared()->buildings.clear();
        setPlayer(c.lordLevel, c.vipPoints);
        if (c.altarLevel > 0) addAltar(2, c.altarLevel);
        EXPECT_EQ(lockedHero().isLock(), c.locked) << c.lordLevel << " " << c.vipPoints << " " << c.altarLevel;
    }
    // The highest altar counts.
    HVRGlobalData::shared()->buildings.clear();
    setPlayer(10, 500);
    // Level 3 is needed, so the altar at position 1 is too low and only the one at position 5
    // opens the hero.
    addAltar(1, 1);
    addAltar(5, 4);
    EXPECT_FALSE(lockedHero().isLock());
}

TEST_F(HeroInfoTest, StatusIsComputedOnlyFromZeroOrMinusOne) {
    setPlayer(1, 0);  // every condition unmet
    HVRHeroInfo busy = lockedHero(1);
    EXPECT_EQ(busy.getHeroStatus(), 1);  // kept whatever isLock says
    HVRHeroInfo locked = lockedHero(0);
    // A stored 0 is replaced by -1 when isLock() holds.
    EXPECT_EQ(locked.getHeroStatus(), -1);

    setPlayer(10, 500);
    addAltar(1, 3);
    // The same object as above, now with its requirements met: -1 is not final, so a hero opens
    // without a new server status.
    EXPECT_EQ(locked.getHeroStatus(), 0);  // -1 is computed again
    HVRHeroInfo ready = lockedHero(0);
    EXPECT_EQ(ready.getHeroStatus(), 0);
    // A status other than 0 and -1 is returned as it is, here although the hero is unlocked.
    ready.setHeroStatus(3);
    EXPECT_EQ(ready.getHeroStatus(), 3);

    // The player now meets the other hero's requirements, but this one goes by its status alone,
    // and 0 is neither 2 nor 3.
    HVRHeroInfo first(makeDict({{"heroId", HVRHeroInfo::kFirstHeroId}, {"status", "0"}}));
    EXPECT_EQ(first.getHeroStatus(), -1);
}

TEST_F(HeroInfoTest, LeaderReadsEveryKeyAndUpdatesOnlyThosePresent) {
    HVRLeaderInfo leader(makeDict({{"heroUid", "u1"}, {"name", "Lord"}, {"pic", "g012"}, {"picVer", "3"},
                                   {"heroState", "2"}, {"captureTime", "1450000000000"}, {"cdTime", "1.5"},
                                   {"thrashTime", "7"}, {"thrashNum", "4"}, {"killCD", "8"}, {"ownerUid", "o1"},
                                   {"ownerName", "Owner"}, {"ownerPic", "g001"}, {"ownerPicVer", "5"},
                                   {"userLevel", "21"}, {"ownerPoint", "300"}, {"rotCD", "12.7"},
                                   {"killTime", "9"}, {"revivalCD", "10"}, {"revivalTime", "11"}, {"canKill", "1"}}));
    EXPECT_EQ(leader.heroUid, "u1");
    EXPECT_EQ(leader.name, "Lord");
    EXPECT_EQ(leader.pic, "g012");
    EXPECT_EQ(leader.picVer, 3);
    EXPECT_EQ(leader.heroState, 2);
    // Held as a double in the unit sent, because this value does not fit an int; unlike a hero's
    // finish time it is neither divided nor shifted.
    EXPECT_EQ(leader.captureTime, 1450000000000.0);  // kept as sent
    EXPECT_EQ(leader.cdTime, 1.5);
    EXPECT_EQ(leader.thrashTime, 7);
    EXPECT_EQ(leader.thrashNum, 4);
    EXPECT_EQ(leader.killCd, 8);
    EXPECT_EQ(leader.ownerUid, "o1");
    EXPECT_EQ(leader.ownerName, "Owner");
    EXPECT_EQ(leader.ownerPic, "g001");
    // The owner's picture version stays a text, while the leader's own picVer is a number.
    EXPECT_EQ(leader.ownerPicVer, "5");
    EXPECT_EQ(leader.userLevel, 21);
    EXPECT_EQ(leader.ownerPoint, 300);
    // The fraction is cut off, not rounded: 12.7 gives 12. cdTime above keeps its 1.5.
    EXPECT_EQ(leader.rotCd, 12);
    EXPECT_EQ(leader.killTime, 9);
    EXPECT_EQ(leader.revivalCd, 10);
    EXPECT_EQ(leader.revivalTime, 11);
    EXPECT_EQ(leader.canKill, 1);

    // An absent key keeps its value, but a present key of the wrong kind is read as 0. canKill is
    // the exception: it is read on each update, so leaving it out clears it from 1 to 0.
    leader.update(makeDict({{"heroState", "0"}, {"rotCD", makeDict({})}}));
    EXPECT_EQ(leader.heroState, 0);
    EXPECT_EQ(leader.rotCd, 0);  // present but of the wrong kind
    EXPECT_EQ(leader.name, "Lord");
    EXPECT_EQ(leader.ownerPoint, 300);
    EXPECT_EQ(leader.canKill, 0);  // read always

    HVRLeaderInfo empty(nullptr);
    EXPECT_TRUE(empty.heroUid.empty());
    EXPECT_EQ(empty.canKill, 0);
}

TEST_F(HeroInfoTest, LeaderAccessorsAnswerTheirServerKeys) {
    HVRLeaderInfo leader(makeDict({{"heroUid", "u1"}, {"name", "Lord"}, {"pic", "g012"}, {"picVer", "3"},
                                   {"heroState", "2"}, {"captureTime", "100"}, {"cdTime", "1.5"},
                                   {"thrashTime", "7"}, {"thrashNum", "4"}, {"killCD", "8"}, {"ownerUid", "o1"},
                                   {"ownerName", "Owner"}, {"ownerPic", "g001"}, {"ownerPicVer", "5"},
                                   {"userLevel", "21"}, {"ownerPoint", "300"}, {"rotCD", "12.7"},
                                   {"killTime", "9"}, {"revivalCD", "10"}, {"revivalTime", "11"}, {"canKill", "1"}}));
    // Reading through a const reference makes the getters' constness part of the test.
    const HVRLeaderInfo& l = leader;
    // Each value is paired with its server key, so a failed comparison shows which key is wrong.
    const std::vector<std::pair<const char*, std::string>> texts = {
        {"heroUid", l.getHeroUid()}, {"name", l.getName()}, {"pic", l.getPic()}, {"ownerUid", l.getOwnerUid()},
        {"ownerName", l.getOwnerName()}, {"ownerPic", l.getOwnerPic()}, {"ownerPicVer", l.getOwnerPicVer()}};
    const std::vector<std::pair<const char*, std::string>> wantTexts = {
        {"heroUid", "u1"}, {"name", "Lord"}, {"pic", "g012"}, {"ownerUid", "o1"},
        {"ownerName", "Owner"}, {"ownerPic", "g001"}, {"ownerPicVer", "5"}};
    EXPECT_EQ(texts, wantTexts);
    // Two getters do not follow their names: getKillTime() answers killCD and getKillNow() answers
    // killTime. Callers rely on this pairing, and the distinct values 8 and 9 would expose a swap.
    // Integers are widened to double to share one list with cdTime.
    const std::vector<std::pair<const char*, double>> numbers = {
        {"picVer", l.getPicVer()}, {"userLevel", l.getUserLevel()}, {"ownerPoint", l.getOwnerPoint()},
        {"heroState", l.getHeroState()}, {"captureTime", l.getCaptureTime()}, {"cdTime", l.getCdTime()},
        {"thrashTime", l.getThrashTime()}, {"thrashNum", l.getThrashNum()}, {"killCD", l.getKillTime()},
        {"killTime", l.getKillNow()}, {"rotCD", l.getRotCD()}, {"revivalCD", l.getRevivalCD()},
        {"revivalTime", l.getRevivalTime()}, {"canKill", l.getCanKill()}};
    const std::vector<std::pair<const char*, double>> wantNumbers = {
        {"picVer", 3}, {"userLevel", 21}, {"ownerPoint", 300}, {"heroState", 2}, {"captureTime", 100},
        {"cdTime", 1.5}, {"thrashTime", 7}, {"thrashNum", 4}, {"killCD", 8}, {"killTime", 9}, {"rotCD", 12},
        {"revivalCD", 10}, {"revivalTime", 11}, {"canKill", 1}};
    EXPECT_EQ(numbers, wantNumbers);

    leader.setName("Other");
    leader.setHeroState(5);
    leader.setThrashTime(70);
    leader.setThrashNum(40);
    leader.setRevivalCD(100);
    leader.setRevivalTime(110);
    EXPECT_EQ(leader.name, "Other");
    EXPECT_EQ(leader.heroState, 5);
    EXPECT_EQ(leader.thrashTime, 70);
    EXPECT_EQ(leader.thrashNum, 40);
    EXPECT_EQ(leader.revivalCd, 100);
    EXPECT_EQ(leader.revivalTime, 110);
    EXPECT_EQ(leader.killCd, 8);  // the setters touch only their own field
    EXPECT_EQ(leader.killTime, 9);
}

TEST_F(HeroInfoTest, BadValuesGiveDefaults) {
    // Hero and leader keys share one list, since both records read the same bad dictionary; name
    // is used by both.
    const std::initializer_list<const char*> keys = {
        "heroId", "status", "et", "finish", "name", "order", "time", "icon", "unlock_altar", "unlock_vip",
        "unlock_horde", "des", "route", "skill", "des_skill", "icon2", "heroUid", "pic", "picVer", "heroState",
        "captureTime", "cdTime", "thrashTime", "thrashNum", "killCD", "ownerUid", "ownerName", "ownerPic",
        "ownerPicVer", "userLevel", "ownerPoint", "rotCD", "killTime", "revivalCD", "revivalTime", "canKill"};
    for (BadValue kind : {BadValue::Dictionary, BadValue::Array, BadValue::Huge, BadValue::HugeNegative,
                          BadValue::NotANumber}) {
        SCOPED_TRACE(badValueName(kind));
        Dictionary* bad = makeBadDict(keys, kind);
        HVRHeroInfo hero(bad);
        hero.setHeroInfo(bad);
        hero.setFinishiTime(bad);
        // The result is not compared; the status and lock logic only has to get through whatever
        // was read.
        hero.getHeroStatus();
        HVRLeaderInfo leader(bad);
        leader.update(bad);
        if (kind == BadValue::Dictionary || kind == BadValue::Array) {
            EXPECT_TRUE(hero.heroId.empty());
            EXPECT_EQ(hero.unlockVip, 0);
            // A container under finish is ignored, so the start value 0 remains.
            EXPECT_EQ(hero.finishTime, 0);
            EXPECT_TRUE(hero.desSkill.empty());
            EXPECT_TRUE(leader.name.empty());
            EXPECT_EQ(leader.captureTime, 0);
            EXPECT_EQ(leader.rotCd, 0);
        }
        // Oversized numbers stop at INT_MAX, also where the eight hours are added to the finish
        // time.
        if (kind == BadValue::Huge) {
            EXPECT_EQ(hero.finishTime, INT_MAX);
            EXPECT_EQ(leader.rotCd, INT_MAX);
        }
    }
    // Null is accepted by the constructor and by both later fill steps, and the hero stays empty.
    HVRHeroInfo fromNull(nullptr);
    fromNull.setHeroInfo(nullptr);
    fromNull.setFinishiTime(nullptr);
    EXPECT_TRUE(fromNull.heroId.empty());
}

}  // namespace
