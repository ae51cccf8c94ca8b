/*
 * Pins the behaviour of the game's shared data object, from start values and purging to mail
 * lookups, channel checks, random numbers, honour thresholds, the gift-popup counter and re-login.
 * Tests go through shared(), which creates the object on demand, so a purge or a re-login leads to
 * a fresh one. Its random seed comes from a device clock that the fixture fixes, which makes the
 * drawn numbers repeatable. Thresholds are read from a database file the tests write themselves,
 * and the popup counter lives in the key-value store.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "controller/HVRLocalController.h"
#include "model/HVRClock.h"
#include "model/HVRGlobalData.h"
#include "model/HVRMailInfo.h"
#include "support/EngineTest.h"
#include "support/LocalTables.h"

using namespace engine;

namespace {

// Puts each test on a fixed device clock, a purged data object and a search path limited to the
// test's own directory.
class GlobalDataTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Must come before the first shared(): a new object takes its seed from the device clock,
        // and the random tests compute their expected numbers from 1500000000.
        HVRClock::setDeviceTime(1500000000);
        FileUtils::getInstance()->setSearchPaths({writableDir});
        HVRLocalController::purge();
        HVRGlobalData::purgeData();
        // A static of the class, so a new object does not put it back; it has to be reset by hand
        // before and after each test.
        HVRGlobalData::s_isGooglePlayAvailable = false;
    }
    void TearDown() override {
        // Comes first, since a test's sink may write into a local vector that is gone by the time
        // TearDown runs; a line logged after that would touch freed memory.
        setLogSink(nullptr);
        HVRGlobalData::s_isGooglePlayAvailable = false;
        HVRClock::useSystemClock();
        EngineTest::TearDown();
    }

    // Fetches the object on every call instead of keeping a pointer, because purgeData and
    // resetForRelogin replace it during a test.
    HVRGlobalData* data() { return HVRGlobalData::shared(); }

    // A game database of the test's own; the local controller reads it on its next start.
    void writeDatabase(const std::string& items) {
        std::string database = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<tables>\n  <Group id=\"honor\">\n" +
                               items + "  </Group>\n</tables>\n";
        writeLocalTables(writableDir, nullptr, database.c_str());
        HVRLocalController::purge();
    }
};

// --- creation ---

TEST_F(GlobalDataTest, AFreshObjectHasTheDocumentedStartValues) {
    HVRGlobalData* d = data();
    EXPECT_EQ(d, HVRGlobalData::shared());
    EXPECT_FLOAT_EQ(d->animationSpeed, 1.f);
    EXPECT_FLOAT_EQ(d->replaySpeed, 1.f);
    EXPECT_TRUE(d->openViewOnEnter);
    EXPECT_TRUE(d->allianceMemberButtons);
    EXPECT_TRUE(d->canApplyOffical);
    EXPECT_EQ(d->playerMax, (std::array<int, 3>{0, 0, 30}));
    EXPECT_EQ(d->generalConfig.firstRndGenFlag, 1);
    EXPECT_TRUE(d->rankList.localEquipNeedsLoad);
    EXPECT_TRUE(d->rankList.globalEquipNeedsLoad);
    // The lists exist from the start, so code may add to them without creating them; empty and
    // null are different states here.
    for (Array* list : {d->rankList.allianceRanks.get(), d->rankList.playerRanks.get(),
                        d->rankList.localEquipRanks.get(), d->rankList.globalEquipRanks.get()}) {
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->count(), 0u);
    }
    // These start at -1, not 0, so a 0 can be told apart from a value not yet set.
    for (int grade : d->loginLottery.grades) EXPECT_EQ(grade, -1);
    for (const auto& row : d->loginLottery.amounts)
        for (int amount : row) EXPECT_EQ(amount, -1);

    // Everything else starts at 0, false or empty; a sample from every group.
    EXPECT_EQ(d->serverTimeAtSync, 0);
    EXPECT_EQ(d->timeZoneHours, 0);
    EXPECT_FALSE(d->initFinished || d->allPushesEnabled || d->initPending || d->loginSent || d->inBackground);
    EXPECT_FALSE(d->resumedFromBackground || d->uploadingHeadPic || d->paypalSwitch || d->missileSwitch);
    EXPECT_FALSE(d->isOpenMissile());
    EXPECT_EQ(d->facebookGift, 0);
    EXPECT_EQ(d->artStyle, 0);
    EXPECT_TRUE(d->publishRegion.empty() && d->country.empty() && d->harvestEffectKey.empty() &&
                d->startType.empty());
    EXPECT_EQ(d->pendingPayPush, nullptr);
    EXPECT_EQ(d->visitedPlayer, nullptr);
    EXPECT_TRUE(d->playerInfo.uid.empty());
    EXPECT_EQ(d->playerForce(), 0);
    EXPECT_EQ(d->resources.diamond, 0);
    EXPECT_EQ(d->mailCount.total, 0);
    EXPECT_EQ(d->worldConfig.monsterCount, 0);
    // "hero_number" (heroNumber) starts at 4, 3, 3 until a login sets it.
    EXPECT_EQ(d->generalConfig.heroNumber1, 4);
    EXPECT_EQ(d->generalConfig.heroNumber3, 3);
    EXPECT_EQ(d->generalConfig.heroNumber2, 3);
    EXPECT_EQ(d->feedMaxCount, 0);
    EXPECT_TRUE(d->honorRange.empty());
    EXPECT_TRUE(d->timeStamps.empty() && d->queues.empty() && d->mails.empty() && d->soldiers.empty());
}

TEST_F(GlobalDataTest, PurgeReleasesTheOwnedRecordsAndTheNextSharedStartsAfresh) {
    HVRMailInfo* mail = HVRMailInfo::create();
    // Own references keep both objects alive after the purge; without them, reading the counts
    // could touch destroyed records.
    mail->retain();
    Dictionary* push = Dictionary::create();
    push->retain();
    // Counts are compared with a baseline instead of a fixed number, as the autorelease pool may
    // still hold a reference from the creation; only the difference made by the data object
    // matters.
    unsigned mailRefs = mail->getReferenceCount();
    unsigned pushRefs = push->getReferenceCount();
    data()->mails["m1"] = mail;
    data()->pendingPayPush = push;
    data()->energy = 7;
    EXPECT_EQ(mail->getReferenceCount(), mailRefs + 1);

    HVRGlobalData::purgeData();
    EXPECT_EQ(mail->getReferenceCount(), mailRefs);
    EXPECT_EQ(push->getReferenceCount(), pushRefs);
    EXPECT_EQ(data()->energy, 0);
    EXPECT_TRUE(data()->mails.empty());
    mail->release();
    push->release();
}

// The kept list of the mail map's values follows every change of the map: mails added, removed,
// cleared and replaced under their uid, however the list was read between them.
TEST_F(GlobalDataTest, TheMailSlotsFollowTheMailMap) {
    HVRGlobalData* d = data();
    // Compares the records of both lists by address and in map order, so a removed uid, a missed
    // insert or a stale record all show as a difference.
    auto expectSlotsOfMap = [d](const char* when) {
        SCOPED_TRACE(when);
        std::vector<const HVRMailInfo*> fromMap;
        for (const auto& entry : d->mails) fromMap.push_back(entry.second.get());
        std::vector<const HVRMailInfo*> fromSlots;
        for (const HVRSafeObject<HVRMailInfo>* slot : d->mailSlots()) fromSlots.push_back(slot->get());
        EXPECT_EQ(fromSlots, fromMap);
    };
    expectSlotsOfMap("empty");
    for (int i = 0; i < 50; ++i) d->mails["m" + std::to_string(i)] = HVRMailInfo::create();
    expectSlotsOfMap("added");
    expectSlotsOfMap("read again");
    d->mails.erase("m7");
    d->mails.erase(d->mails.begin());
    expectSlotsOfMap("removed");
    HVRMailInfo* replacement = HVRMailInfo::create();
    // The uids and the size of the map stay the same and only the record changes, so noticing
    // inserts and erasures is not enough unless the slot leads to the map's own entry.
    d->mails["m20"] = replacement;
    expectSlotsOfMap("replaced under its uid");
    d->mails["m20"] = nullptr;
    expectSlotsOfMap("emptied under its uid");
    // Both calls insert without operator[], another way in that the list has to follow.
    d->mails.emplace("late", HVRMailInfo::create());
    d->mails.try_emplace("later", HVRMailInfo::create());
    expectSlotsOfMap("placed");
    d->mails.clear();
    expectSlotsOfMap("cleared");
    // The map no longer refers to this record, but the autorelease pool has not been cleared since
    // it was created, so it is still alive.
    d->mails["again"] = replacement;
    expectSlotsOfMap("added after the clearing");
    d->forgetMails();
    expectSlotsOfMap("forgotten");
}

TEST_F(GlobalDataTest, AMailSlotIsTheUidsEntryWhateverOrderTheUidsComeIn) {
    HVRGlobalData* d = data();
    // Each step: the uids asked in turn, after what changes the map first.
    struct Step {
        const char* name;
        std::function<void()> before;
        // Runs before the uids are asked and may change the map directly, so that a position
        // remembered from an earlier call cannot be relied on.
        std::vector<std::string> uids;
    };
    // Text order puts mail-10 before mail-2, so the uids asked in turn jump about in the map.
    std::vector<std::string> numbered;  // "mail-1" .. "mail-120": not the map's order
    for (int i = 1; i <= 120; ++i) numbered.push_back("mail-" + std::to_string(i));
    std::vector<std::string> backwards(numbered.rbegin(), numbered.rend());
    // The steps are hard on any remembered position: backwards ends at mail-1, which the next step
    // erases; mail-20x then lands between mail-20 and mail-21, and mail-200 is a new uid, as the
    // numbers stop at 120. After the clearing, "a" is asked twice, once as new and once as held.
    const Step steps[] = {
        {"first arrivals", [] {}, numbered},
        {"the same again", [] {}, numbered},
        {"backwards", [] {}, backwards},
        {"after the last one asked was erased", [d] { d->mails.erase("mail-1"); }, {"mail-2", "mail-1", "mail-3"}},
        {"after an insert elsewhere", [d] { d->mails["mail-20x"]; }, {"mail-20", "mail-21", "mail-200"}},
        {"after the map was cleared", [d] { d->mails.clear(); }, {"z", "a", "m", "a", "zz"}},
        {"after the mails were forgotten", [d] { d->forgetMails(); }, numbered},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.before();
        for (const std::string& uid : step.uids) {
            // Taken before the call, since mailSlot inserts an entry for a uid it does not find.
            const size_t before = d->mails.size();
            const bool held = d->mails.count(uid) > 0;
            auto slot = d->mailSlot(uid);
            ASSERT_EQ(slot->first, uid);
            // The same entry by address, not an equal copy, so a record stored through the slot
            // ends up in the map.
            EXPECT_EQ(&*slot, &*d->mails.find(uid));
            EXPECT_EQ(d->mails.size(), before + (held ? 0 : 1));
            if (!held) {
                EXPECT_EQ(slot->second, nullptr) << "a new uid's entry holds no record";
                slot->second = HVRMailInfo::create();
            }
        }
        EXPECT_TRUE(std::is_sorted(d->mails.begin(), d->mails.end(),
                                   [](const auto& a, const auto& b) { return a.first < b.first; }));
    }
}

TEST_F(GlobalDataTest, PlayerForceIsThePlayerRecordsFaction) {
    // The faction has no second copy to keep in step: the getter reads playerInfo.shili and the
    // setter writes it.
    data()->playerInfo.shili = 2;
    EXPECT_EQ(data()->playerForce(), 2);
    data()->setPlayerForce(1);
    EXPECT_EQ(data()->playerInfo.shili, 1);
}

// --- channel predicates ---

TEST_F(GlobalDataTest, ChannelPredicatesByRegion) {
    // One row per region with the answers expected of the checks; googleWithPlay is the answer
    // when Google Play is available, and without it isGoogle is false in every row.
    struct Case {
        const char* region;
        bool china, noSwitch, review, rmb, googleWithPlay;
    } cases[] = {
        {"common", false, true, true, false, false},
        {"wesmoor", true, false, false, true, false},
        {"tencent", true, true, false, true, false},
        {"market_global", false, false, false, false, true},
        {"quonnib", false, false, false, false, false},
        {"AppStore", false, false, false, false, false},
        {"", false, false, false, false, false},
        {"Common", false, false, false, false, false},  // exact texts only
    };
    for (const Case& c : cases) {
        data()->publishRegion = c.region;
        SCOPED_TRACE(c.region);
        EXPECT_EQ(data()->isChinaPlatForm(), c.china);
        EXPECT_EQ(data()->cantSwtichAccount(), c.noSwitch);
        EXPECT_EQ(data()->isInShenhe(), c.review);
        EXPECT_EQ(HVRGlobalData::isRMBPay(), c.rmb);
        HVRGlobalData::s_isGooglePlayAvailable = false;
        EXPECT_FALSE(HVRGlobalData::isGoogle());
        HVRGlobalData::s_isGooglePlayAvailable = true;
        EXPECT_EQ(HVRGlobalData::isGoogle(), c.googleWithPlay);
    }
}

// Three conditions have to hold together, and the first row is the only one that meets them; the
// others break the switch, the Play flag, both of these, or the region.
TEST_F(GlobalDataTest, PaypalOnlyOnMarketGlobalWithoutGooglePlayAndWithTheSwitch) {
    struct Case {
        const char* region;
        bool googlePlay, paypalSwitch, paypal;
    } cases[] = {
        {"market_global", false, true, true},  {"market_global", false, false, false},
        {"market_global", true, true, false},  {"market_global", true, false, false},
        {"wesmoor", false, true, false},       {"common", false, true, false},
    };
    for (const Case& c : cases) {
        data()->publishRegion = c.region;
        HVRGlobalData::s_isGooglePlayAvailable = c.googlePlay;
        data()->paypalSwitch = c.paypalSwitch;
        EXPECT_EQ(data()->isPaypal(), c.paypal) << c.region << " play " << c.googlePlay << " switch " << c.paypalSwitch;
    }
}

TEST_F(GlobalDataTest, TheFourthBuildQueueIsExactlyKey1104) {
    EXPECT_FALSE(data()->hasFourthBuildQueue());
    // operator[] creates the entry, and its presence under 1104 is what counts, not its content;
    // 1103, 1105 and 11040 are near misses.
    data()->queues[1103];
    data()->queues[1105];
    data()->queues[11040];
    EXPECT_FALSE(data()->hasFourthBuildQueue());
    data()->queues[1104];
    EXPECT_TRUE(data()->hasFourthBuildQueue());
}

TEST_F(GlobalDataTest, CountryIsACopy) {
    data()->country = "DE";
    std::string copy = data()->getCountry();
    copy[0] = 'X';
    EXPECT_EQ(data()->country, "DE");
}

// --- random numbers ---

TEST_F(GlobalDataTest, RandStaysInItsRangeAndReachesEveryValue) {
    struct Case {
        int a, b;
    } cases[] = {{0, 3}, {5, 6}, {-4, 2}, {-10, -7}, {100, 1000}};
    // The upper bound is excluded: {5, 6} can only give 5, and {-4, 2} gives the six values from
    // -4 to 1.
    for (const Case& c : cases) {
        std::set<int> seen;
        // The narrow ranges have at most 6 values, which 2000 draws practically never miss, and
        // the seed is fixed, so the outcome is the same in each run.
        for (int i = 0; i < 2000; ++i) {
            int r = data()->getRand(c.a, c.b);
            ASSERT_GE(r, c.a);
            ASSERT_LT(r, c.b);
            seen.insert(r);
        }
        // The 900 values of the last range would hardly all turn up in 2000 draws, so full
        // coverage is asked of the narrow ones only.
        if (c.b - c.a <= 10) {
            EXPECT_EQ(seen.size(), static_cast<size_t>(c.b - c.a)) << c.a << ".." << c.b;
        }
    }
    // The widest range does not overflow.
    for (int i = 0; i < 100; ++i) {
        // INT_MAX - INT_MIN is 4294967295, more than an int holds, so the span cannot be computed
        // as an int.
        int r = data()->getRand(INT_MIN, INT_MAX);
        EXPECT_LT(r, INT_MAX);
    }
}

TEST_F(GlobalDataTest, RandWithAnEmptyOrReversedRangeGivesItsStart) {
    // An empty range has a span of 0, which cannot be the divisor of a remainder; the start comes
    // back instead, and likewise for the span of -7.
    EXPECT_EQ(data()->getRand(4, 4), 4);
    EXPECT_EQ(data()->getRand(9, 2), 9);
}

TEST_F(GlobalDataTest, RandIsThe48BitGeneratorSeededFromTheDeviceClock) {
    // Seeded with device time + 11 when the object is made: the sequence of srand48/lrand48.
    srand48(1500000000 + 11);
    for (int i = 0; i < 50; ++i) {
        long expected = lrand48();
        // lrand48 goes up to INT_MAX inclusive and the remainder maps that one value to 0, which
        // keeps the result below the upper bound.
        EXPECT_EQ(data()->getRand(0, INT_MAX), static_cast<int>(expected % INT_MAX)) << i;
    }
    // Seeding again restarts the sequence and resets the animation speed.
    data()->animationSpeed = 0.25f;
    HVRClock::setDeviceTime(42);
    data()->initRand();
    EXPECT_FLOAT_EQ(data()->animationSpeed, 1.f);
    srand48(42 + 11);
    for (int i = 0; i < 10; ++i) {
        long expected = lrand48();
        EXPECT_EQ(data()->getRand(10, 17), static_cast<int>(10 + expected % 7)) << i;
    }
}

// --- honour thresholds ---

TEST_F(GlobalDataTest, HonorRangeReadsTheFourteenItemsInIdOrderOnce) {
    std::string items;
    for (int i = 13; i >= 0; --i) {  // written out of order: the id order counts
        if (i == 5) continue;        // missing item: 0
        // Ordinary values carry a trailing x, so i = 0 gives "100x" and must read as 100: the
        // leading digits count and the rest is dropped. The two odd texts, "lots" and an empty
        // one, have no digits and read as 0.
        std::string value = i == 9 ? "lots" : i == 11 ? "" : std::to_string((i + 1) * 100) + "x";
        items += "    <Item id=\"" + std::to_string(3100000 + i) + "\" honor_value=\"" + value + "\"/>\n";
    }
    items += "    <Item id=\"3100014\" honor_value=\"99999\"/>\n";  // beyond the range
    writeDatabase(items);

    // The zeros at positions 5, 9 and 11 come from the missing item, the word and the empty text;
    // the values after them do not shift.
    std::vector<int> expected = {100, 200, 300, 400, 500, 0, 700, 800, 900, 0, 1100, 0, 1300, 1400};
    EXPECT_EQ(data()->getHonorRange(), expected);

    // Later calls use the kept values, not the database.
    writeDatabase("    <Item id=\"3100000\" honor_value=\"7\"/>\n");
    // Starts the controller on the new database, where the first item says 7, so an unchanged
    // result can only come from the kept list.
    HVRLocalController::shared();
    EXPECT_EQ(data()->getHonorRange(), expected);

    // The result is a copy.
    std::vector<int> copy = data()->getHonorRange();
    copy[0] = -1;
    EXPECT_EQ(data()->honorRange[0], 100);
}

TEST_F(GlobalDataTest, HonorRangeWithoutItemsIsFourteenZeros) {
    writeDatabase("");
    // Absent items give zeros, not a shorter list, so callers may index all fourteen places.
    EXPECT_EQ(data()->getHonorRange(), std::vector<int>(14, 0));
    HVRLocalController::purge();
    // Needed because the range is kept in the object once read; without this the earlier zeros
    // would be returned again and the missing file never be tried.
    HVRGlobalData::purgeData();
    std::filesystem::remove(writableDir + "local/database.local.xml");  // no database at all
    EXPECT_EQ(data()->getHonorRange(), std::vector<int>(14, 0));
}

// --- gift-popup counter ---

TEST_F(GlobalDataTest, GiftShowNumIsStoredPerPlayer) {
    UserDefault* store = UserDefault::getInstance();
    data()->playerInfo.uid = "u1";
    EXPECT_EQ(data()->getGiftShowNum(), 0);
    data()->setGiftShowNum(3);
    // The uid is the end of the key, which is what keeps the players' counters apart.
    EXPECT_EQ(store->getIntegerForKey("2giftshownum_u1"), 3);
    EXPECT_EQ(data()->getGiftShowNum(), 3);

    data()->playerInfo.uid = "u2";
    EXPECT_EQ(data()->getGiftShowNum(), 0);

    // The store survives a reopen.
    UserDefault::destroyInstance();
    // The pointer in store belongs to the destroyed instance and must not be used from here on;
    // the counter is read back through a newly opened store.
    data()->playerInfo.uid = "u1";
    EXPECT_EQ(data()->getGiftShowNum(), 3);
}

TEST_F(GlobalDataTest, GiftShowNumResetsOnlyOnTheFirstLoginOfTheDay) {
    std::vector<std::string> log;
    setLogSink([&log](const std::string& line) { log.push_back(line); });
    data()->playerInfo.uid = "u1";
    struct Case {
        int loginTimes, expected;
    } cases[] = {{2, 5}, {0, 5}, {-1, 5}, {1, 0}};
    // Of these counts only 1 resets the counter; 0 and -1 leave the 5 in place just as 2 does.
    for (const Case& c : cases) {
        data()->setGiftShowNum(5);
        data()->playerInfo.todayLoginTimes = c.loginTimes;
        data()->initGiftShowNum();
        EXPECT_EQ(data()->getGiftShowNum(), c.expected) << c.loginTimes;
    }
    bool logged = false;
    for (const std::string& line : log) logged |= line.find("getLoginShowDlg login times:2") != std::string::npos;
    EXPECT_TRUE(logged);
}

// --- re-login ---

struct MemberCase {
    const char* name;
    std::function<void(HVRGlobalData*)> change;
    // True while everything that change touches has its start value; it runs on the old object to
    // prove the change and on the new one to prove the reset.
    std::function<bool(const HVRGlobalData*)> atStart;
};

// One row for each member, or group of members, that a re-login must drop; a new member of that
// sort needs a row to be covered. Rows must not undo each other, as all changes are applied to one
// object before the single reset. For visitedPlayer, new gives the first reference and the member
// takes its own, so the release leaves the member as sole owner.
std::vector<MemberCase> droppedMembers() {
    return {
        {"serverTimeAtSync", [](HVRGlobalData* d) { d->setWorldTime(5000, 8); },
         [](const HVRGlobalData* d) { return d->serverTimeAtSync == 0 && d->timeZoneHours == 0 && d->localTimeAtSync == 0; }},
        {"timeStamps", [](HVRGlobalData* d) { d->timeStamps[0] = TimeStamp{0, 2147483646}; },
         [](const HVRGlobalData* d) { return d->timeStamps.empty(); }},
        {"tomorrowTime", [](HVRGlobalData* d) { d->tomorrowTime = 9; }, [](const HVRGlobalData* d) { return d->tomorrowTime == 0; }},
        {"backgroundTime", [](HVRGlobalData* d) { d->backgroundTime = 9; }, [](const HVRGlobalData* d) { return d->backgroundTime == 0; }},
        {"replaySpeed", [](HVRGlobalData* d) { d->replaySpeed = 0.5f; }, [](const HVRGlobalData* d) { return d->replaySpeed == 1.f; }},
        {"animationSpeed", [](HVRGlobalData* d) { d->animationSpeed = 3.f; }, [](const HVRGlobalData* d) { return d->animationSpeed == 1.f; }},
        {"initFinished", [](HVRGlobalData* d) { d->initFinished = d->allPushesEnabled = d->initPending = true; },
         [](const HVRGlobalData* d) { return !d->initFinished && !d->allPushesEnabled && !d->initPending; }},
        {"inBackground", [](HVRGlobalData* d) { d->inBackground = d->resumedFromBackground = true; },
         [](const HVRGlobalData* d) { return !d->inBackground && !d->resumedFromBackground; }},
        {"outsideViewOpen", [](HVRGlobalData* d) { d->outsideViewOpen = d->paymentRunning = d->purchaseHistoryChecked = true; },
         [](const HVRGlobalData* d) { return !d->outsideViewOpen && !d->paymentRunning && !d->purchaseHistoryChecked; }},
        {"pendingPayPush", [](HVRGlobalData* d) { d->pendingPayPush = Dictionary::create(); },
         [](const HVRGlobalData* d) { return d->pendingPayPush == nullptr; }},
        {"attentionTarget", [](HVRGlobalData* d) { d->attentionTarget = -1; }, [](const HVRGlobalData* d) { return d->attentionTarget == 0; }},
        {"allianceMemberButtons", [](HVRGlobalData* d) { d->allianceMemberButtons = false; },
         [](const HVRGlobalData* d) { return d->allianceMemberButtons; }},
        {"parseRegisterId", [](HVRGlobalData* d) { d->parseRegisterId = "p"; }, [](const HVRGlobalData* d) { return d->parseRegisterId.empty(); }},
        {"platformToken", [](HVRGlobalData* d) { d->platformToken = "t"; }, [](const HVRGlobalData* d) { return d->platformToken.empty(); }},
        {"deviceLanguage", [](HVRGlobalData* d) { d->deviceLanguage = "de"; }, [](const HVRGlobalData* d) { return d->deviceLanguage.empty(); }},
        {"startType", [](HVRGlobalData* d) { d->startType = "push"; }, [](const HVRGlobalData* d) { return d->startType.empty(); }},
        {"loginCountry", [](HVRGlobalData* d) { d->loginCountry = 1; }, [](const HVRGlobalData* d) { return d->loginCountry == 0; }},
        {"xmlVersion", [](HVRGlobalData* d) { d->xmlVersion = "1.2"; }, [](const HVRGlobalData* d) { return d->xmlVersion.empty(); }},
        {"giftTrackInfo", [](HVRGlobalData* d) { d->giftTrackInfo = "9001"; d->giftTrackSource = 2; },
         [](const HVRGlobalData* d) { return d->giftTrackInfo.empty() && d->giftTrackSource == 0; }},
        {"playerInfo", [](HVRGlobalData* d) { d->playerInfo.uid = "u1"; d->playerInfo.shili = 2; },
         [](const HVRGlobalData* d) { return d->playerInfo.uid.empty() && d->playerInfo.shili == 0; }},
        {"visitedPlayer", [](HVRGlobalData* d) { d->visitedPlayer = new HVRPlayerInfo(); d->visitedPlayer->release(); },
         [](const HVRGlobalData* d) { return d->visitedPlayer == nullptr; }},
        {"chatShield", [](HVRGlobalData* d) { d->chatShield.maxCount = 5; }, [](const HVRGlobalData* d) { return d->chatShield.maxCount == 0; }},
        {"energy", [](HVRGlobalData* d) { d->energy = 40; d->energyConfig[2] = 3; },
         [](const HVRGlobalData* d) { return d->energy == 0 && d->energyConfig[2] == 0; }},
        {"resources", [](HVRGlobalData* d) { d->resources.wood = 100; }, [](const HVRGlobalData* d) { return d->resources.wood == 0; }},
        {"mailCount", [](HVRGlobalData* d) { d->mailCount.sysR = 4; }, [](const HVRGlobalData* d) { return d->mailCount.sysR == 0; }},
        {"rankList", [](HVRGlobalData* d) { d->rankList.localEquipNeedsLoad = false; d->rankList.playerRanks->addObject(Dictionary::create()); },
         [](const HVRGlobalData* d) { return d->rankList.localEquipNeedsLoad && d->rankList.playerRanks->count() == 0; }},
        {"loginLottery", [](HVRGlobalData* d) { d->loginLottery.grades[0] = 2; d->loginLottery.amounts[3][4] = 9; },
         [](const HVRGlobalData* d) { return d->loginLottery.grades[0] == -1 && d->loginLottery.amounts[3][4] == -1; }},
        {"worldConfig", [](HVRGlobalData* d) { d->worldConfig.monsterCount = 100; d->worldConfig.pveTimes.push_back(1); },
         [](const HVRGlobalData* d) { return d->worldConfig.monsterCount == 0 && d->worldConfig.pveTimes.empty(); }},
        {"cityDefValue", [](HVRGlobalData* d) { d->cityDefValue = 3; d->gridType = 2; },
         [](const HVRGlobalData* d) { return d->cityDefValue == 0 && d->gridType == 0; }},
        {"generalConfig", [](HVRGlobalData* d) { d->generalConfig.firstRndGenFlag = 0; d->generalConfig.formationOpenLevels[3] = 7; },
         [](const HVRGlobalData* d) { return d->generalConfig.firstRndGenFlag == 1 && d->generalConfig.formationOpenLevels.empty(); }},
        {"playerMax", [](HVRGlobalData* d) { d->playerMax = {99999, 99999, 99999}; },
         [](const HVRGlobalData* d) { return d->playerMax == std::array<int, 3>{0, 0, 30}; }},
        {"openViewOnEnter", [](HVRGlobalData* d) { d->openViewOnEnter = false; d->rewardRecordShown = true; },
         [](const HVRGlobalData* d) { return d->openViewOnEnter && !d->rewardRecordShown; }},
        {"switches", [](HVRGlobalData* d) { d->paypalSwitch = d->missileSwitch = d->hungSwitch = true; d->territorySwitch = 1; },
         [](const HVRGlobalData* d) { return !d->paypalSwitch && !d->missileSwitch && !d->hungSwitch && d->territorySwitch == 0; }},
        {"canApplyOffical", [](HVRGlobalData* d) { d->canApplyOffical = false; }, [](const HVRGlobalData* d) { return d->canApplyOffical; }},
        {"honorRange", [](HVRGlobalData* d) { d->honorRange = {1, 2}; }, [](const HVRGlobalData* d) { return d->honorRange.empty(); }},
        {"goldByTimeTable", [](HVRGlobalData* d) { d->goldByTimeTable.cdTimes.push_back(60); d->resGoldTables.resourceCost["k1"] = 2; },
         [](const HVRGlobalData* d) { return d->goldByTimeTable.cdTimes.empty() && d->resGoldTables.resourceCost.empty(); }},
        {"resentOrderIds", [](HVRGlobalData* d) { d->resentOrderIds["o1"] = "o1"; }, [](const HVRGlobalData* d) { return d->resentOrderIds.empty(); }},
        {"soldiers", [](HVRGlobalData* d) { d->soldiers["107001"].free = 5; d->soldierStatMaxima["attack"] = 9; },
         [](const HVRGlobalData* d) { return d->soldiers.empty() && d->soldierStatMaxima.empty(); }},
        {"queues", [](HVRGlobalData* d) { d->queues[1104]; }, [](const HVRGlobalData* d) { return d->queues.empty(); }},
        {"buildings", [](HVRGlobalData* d) { d->buildings[419000001]; }, [](const HVRGlobalData* d) { return d->buildings.empty(); }},
        {"mails", [](HVRGlobalData* d) { d->mails["m1"] = HVRMailInfo::create(); }, [](const HVRGlobalData* d) { return d->mails.empty(); }},
        {"effects", [](HVRGlobalData* d) { d->effects[68] = 10; d->vipEffects[501] = 10; d->statusEndTimes[500000] = 1; },
         [](const HVRGlobalData* d) { return d->effects.empty() && d->vipEffects.empty() && d->statusEndTimes.empty(); }},
        {"fbShareItems", [](HVRGlobalData* d) { d->fbShareItems["finish_quest"] = Dictionary::create(); },
         [](const HVRGlobalData* d) { return d->fbShareItems.empty(); }},
    };
}

TEST_F(GlobalDataTest, ReloginKeepsExactlyTheListedMembers) {
    HVRGlobalData* old = data();
    // These eight members are the ones carried over; each gets a value that differs from its start
    // value, so that a lost copy would show.
    old->publishRegion = "market_global";
    old->country = "DE";
    old->clientVersion = "1.0.4";
    old->platformUid = "pf-1";
    old->gcmRegisterId = "gcm-1";
    old->serverId = 8000;
    old->artStyle = 2;
    old->loginSent = true;
    std::vector<MemberCase> members = droppedMembers();
    for (const MemberCase& m : members) {
        m.change(old);
        // Guards the table itself: a row whose change has no effect would pass the check after the
        // re-login without proving anything.
        ASSERT_FALSE(m.atStart(old)) << m.name << " does not change";
    }
    HVRGlobalData::s_isGooglePlayAvailable = true;

    HVRGlobalData* fresh = HVRGlobalData::resetForRelogin();
    EXPECT_EQ(fresh, HVRGlobalData::shared());
    EXPECT_EQ(fresh->publishRegion, "market_global");
    EXPECT_EQ(fresh->country, "DE");
    EXPECT_EQ(fresh->clientVersion, "1.0.4");
    EXPECT_EQ(fresh->platformUid, "pf-1");
    EXPECT_EQ(fresh->gcmRegisterId, "gcm-1");
    EXPECT_EQ(fresh->serverId, 8000);
    EXPECT_EQ(fresh->artStyle, 2);
    EXPECT_TRUE(fresh->loginSent);
    EXPECT_TRUE(HVRGlobalData::s_isGooglePlayAvailable);  // belongs to the class
    for (const MemberCase& m : members) EXPECT_TRUE(m.atStart(fresh)) << m.name << " survived the re-login";

    // The fresh object is seeded again and usable.
    EXPECT_EQ(fresh->getTimeStamp(), 1500000000);
    EXPECT_FALSE(fresh->hasFourthBuildQueue());
}

TEST_F(GlobalDataTest, ReloginKeepsStartValuesOfAFreshObject) {
    // With nothing set beforehand, the members that are carried over must still arrive with their
    // start values.
    HVRGlobalData* fresh = HVRGlobalData::resetForRelogin();
    EXPECT_TRUE(fresh->publishRegion.empty());
    EXPECT_FALSE(fresh->loginSent);
    EXPECT_EQ(fresh->artStyle, 0);
    EXPECT_EQ(fresh->serverId, 0);
}

TEST_F(GlobalDataTest, ReloginReleasesTheRecordsOfTheOldData) {
    HVRMailInfo* mail = HVRMailInfo::create();
    mail->retain();
    unsigned refs = mail->getReferenceCount();
    data()->mails["m1"] = mail;
    // Replacing the data has to give back the map's reference; otherwise each re-login would leak
    // the mails of the session before.
    HVRGlobalData::resetForRelogin();
    EXPECT_EQ(mail->getReferenceCount(), refs);
    mail->release();
}

}  // namespace
