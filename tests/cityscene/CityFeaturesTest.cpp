/*
 * Tests the city scene and the faction choice dialog from outside. A test puts account data,
 * stored keys and local tables in place, enters the city or opens the choice, then drives it with
 * notices, hand-made replies, touches and stepped time. What it checks is the commands recorded by
 * sent(), the nodes on the map and the values left in data() and UserDefault. Recorded commands
 * add up until clearSent(), so loops that count them clear first, and a loop that enters the city
 * again removes the old scene before its next case.
 */
#include <algorithm>
#include <map>

#include "Ext/HVRAdConsent.h"
#include "Ext/HVRCityNotifications.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRDevice.h"
#include "Ext/HVRHostNotifications.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRNotificationCenter.h"
#include "Ext/HVRSettings.h"
#include "cityscene/CitySceneFixture.h"
#include "command/CommandBase.h"
#include "command/PlayerCityCommands.h"
#include "controller/HVRCompTimeForPlayController.h"
#include "controller/HVRGuideController.h"
#include "model/HVRDictReader.h"
#include "support/FrontFiles.h"
#include "Ext/GUI/HVRLabel.h"
#include "view/dialog/city/HVRShowSelectGroupDlg.h"
#include "view/guiExt/NpcTalkView.h"

using namespace engine;

namespace {

// Base for the city tests: a main building, three flag pictures and no known country. With all
// three sources of a flag code empty, entering the city sends no flag command until a test fills
// one of them. Tests about something else set countryFlag to "FR", so the account already has a
// flag and that command stays out of their way.
class CityFeaturesTest : public CitySceneTest {
protected:
    void SetUp() override {
        CitySceneTest::SetUp();
        putBuilding(400000, 0, 5, "main");
        // The flag sheet: "DE" has a picture wide enough, "XX" has none, "TINY" one too narrow.
        SpriteFrameCache::getInstance()->addSpriteFrame(SpriteFrame::create(kTexture, Rect(0, 0, 64, 40)), "DE.png");
        SpriteFrameCache::getInstance()->addSpriteFrame(SpriteFrame::create(kTexture, Rect(0, 0, 64, 40)), "FR.png");
        SpriteFrameCache::getInstance()->addSpriteFrame(SpriteFrame::create(kTexture, Rect(0, 0, 10, 10)), "TINY.png");
        // The stored code, the account's flag and the device country are emptied together, because
        // any one of them left over from an earlier test would give the scene a flag or a
        // candidate to send.
        UserDefault::getInstance()->setStringForKey(HVRBuildingScene::kFlagKey, "");
        data()->playerInfo.countryFlag = "";
        data()->country = "";
    }

    // Picks the recorded commands of one name and keeps the order of sending, so index 0 is the
    // oldest since the last clearSent(). The pointers are borrowed from the record; a caller reads
    // them before clearing it.
    static std::vector<CommandBase*> sentAs(const std::string& name) {
        std::vector<CommandBase*> found;
        for (CommandBase* command : sent())
            if (command->getCommand() == name) found.push_back(command);
        return found;
    }
    static std::string param(CommandBase* command, const char* key) {
        return HVRDictReader::getString(command->getData(), key);
    }
    // Builds a server answer in the shape handleRecieve() takes: the command's name under "cmd"
    // and a dictionary under "params". The key "errorCode" is added only for a non-empty code, so
    // a plain reply has no such key at all rather than an empty one.
    static Dictionary* reply(const std::string& name, const std::string& errorCode = "") {
        Dictionary* params = Dictionary::create();
        if (!errorCode.empty()) params->setObject(String::create(errorCode), "errorCode");
        Dictionary* message = Dictionary::create();
        message->setObject(String::create(name), "cmd");
        message->setObject(params, "params");
        return message;
    }
    // The waving flags on the map layer.
    static int flagsOnMap(HVRBuildingScene* city) {
        // A child counts only if it lies at the flag's z order and is also the node the city names
        // as its flag. The result is therefore 1 while the current flag hangs on the map layer and
        // 0 otherwise.
        int count = 0;
        for (Node* child : city->getMapLayer()->getChildren())
            if (child->getLocalZOrder() == HVRBuildingScene::kFlagZ && child == city->getNationalFlag()) ++count;
        return count;
    }
};

TEST_F(CityFeaturesTest, ANewAccountSendsTheDeviceCountryAndShowsTheFlagAfterTheReply) {
    // SetUp left the account's flag and the stored code empty, so the device country is the one
    // source left and must be what the command carries.
    data()->country = "DE";
    HVRBuildingScene* city = enterCity();
    std::vector<CommandBase*> flags = sentAs("set.countryflag");
    // An ASSERT, since flags[0] is read right after it: with an empty list the test has to end
    // here instead of reading past the end.
    ASSERT_EQ(flags.size(), 1u);
    EXPECT_EQ(param(flags[0], "flag"), "DE");
    EXPECT_EQ(city->getNationalFlag(), nullptr) << "no sprite before the reply";
    // The reply posts "ModifyNationalFlag", which draws the flag.
    ASSERT_TRUE(flags[0]->handleRecieve(reply("set.countryflag")));
    EXPECT_EQ(data()->playerInfo.countryFlag, "DE");
    Node* flag = city->getNationalFlag();
    ASSERT_NE(flag, nullptr);
    EXPECT_EQ(flag->getParent(), city->getMapLayer());
    EXPECT_EQ(flag->getPosition(), Vec2(3445, 3200));
    EXPECT_FLOAT_EQ(flag->getScale(), 0.5f);
    // A second change replaces the sprite.
    data()->playerInfo.countryFlag = "FR";
    // The account's flag is written before the notice is posted, because the redraw takes its code
    // from playerInfo; the notice itself carries none.
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kModifyNationalFlag);
    EXPECT_NE(city->getNationalFlag(), flag);
    EXPECT_EQ(flag->getParent(), nullptr);
    EXPECT_EQ(flagsOnMap(city), 1);
}

TEST_F(CityFeaturesTest, TheFlagCandidateComesFromTheStoreBeforeTheDevice) {
    struct Case {
        const char* stored;
        const char* device;
        const char* sent;  ///< null: nothing sent
    };
    // Stored "FR" wins over device "DE"; with nothing stored "DE" is sent; with both empty nothing
    // is sent and the account's flag stays empty. The account's flag is emptied for each case
    // because a flag already set there would end the search for a candidate.
    for (const Case& c : {Case{"FR", "DE", "FR"}, Case{"", "DE", "DE"}, Case{"", "", nullptr}}) {
        clearSent();
        data()->playerInfo.countryFlag = "";
        UserDefault::getInstance()->setStringForKey(HVRBuildingScene::kFlagKey, c.stored);
        data()->country = c.device;
        HVRBuildingScene* city = enterCity();
        std::vector<CommandBase*> flags = sentAs("set.countryflag");
        if (!c.sent) {
            EXPECT_TRUE(flags.empty());
            EXPECT_EQ(data()->playerInfo.countryFlag, "");
        } else {
            ASSERT_EQ(flags.size(), 1u) << c.stored;
            EXPECT_EQ(param(flags[0], "flag"), c.sent);
        }
        city->removeFromParent();
    }
}

TEST_F(CityFeaturesTest, AFlagCodeWithoutAPictureShowsNoFlagAndNoError) {
    // "XX" finds no frame at all, while "TINY" finds one 10 points wide, against 64 for the usable
    // ones. Both must end the same way: no sprite, no notice to the player and no command, since
    // the account does have a code. The later showFlag() must cope with there being no flag node
    // to show.
    for (const char* code : {"XX", "TINY"}) {
        data()->playerInfo.countryFlag = code;
        HVRBuildingScene* city = enterCity();
        EXPECT_EQ(city->getNationalFlag(), nullptr) << code;
        EXPECT_TRUE(notices().empty()) << code;
        EXPECT_TRUE(sentAs("set.countryflag").empty());
        city->showFlag();
        EXPECT_EQ(city->getNationalFlag(), nullptr);
        city->removeFromParent();
    }
}

TEST_F(CityFeaturesTest, AFailedFlagChangeKeepsTheOldFlag) {
    data()->playerInfo.countryFlag = "FR";
    HVRBuildingScene* city = enterCity();
    // The command is never sent; it only serves to receive the reply. It comes from new, so the
    // test owns one reference and gives it back with release() below.
    SetCountryFlagCommand* command = new SetCountryFlagCommand("DE");
    // True here means that the reply belonged to this command and was dealt with, not that the
    // change succeeded. The proof of the failure is the flag, which is still "FR" and not the
    // requested "DE".
    EXPECT_TRUE(command->handleRecieve(reply("set.countryflag", "E100001")));
    command->release();
    EXPECT_EQ(data()->playerInfo.countryFlag, "FR");
    // Hiding keeps the node and only turns its visibility off, so getNationalFlag() stays non-null
    // and showFlag() can bring the same sprite back without drawing it anew.
    city->hideFlag();
    ASSERT_NE(city->getNationalFlag(), nullptr);
    EXPECT_FALSE(city->getNationalFlag()->isVisible());
    city->showFlag();
    EXPECT_TRUE(city->getNationalFlag()->isVisible());
}

TEST_F(CityFeaturesTest, ALikeIsStoredUnderADigestOfTheLinkNotTheLinkItself) {
    const std::string link = "fblikeutil://page?x=1";
    data()->fbLikeUrl = link;
    data()->playerInfo.countryFlag = "FR";
    HVRBuildingScene* city = enterCity();
    UserDefault* store = UserDefault::getInstance();
    struct Case {
        int result;
        bool liked;
    };
    // Only result 0 counts as a like; 2 and 7 stand for the other outcomes. The store is not
    // emptied inside the loop, so the successful case has to come last: once "liked" is written, a
    // later case expecting an empty mark would fail.
    for (const Case& c : {Case{2, false}, Case{7, false}, Case{0, true}}) {
        clearSent();
        // The result travels in a global, not in the notice, so it must be set before posting. The
        // test puts it back to 0 at its end.
        g_nFBLikeResult = c.result;
        HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kFBLikeResult);
        EXPECT_EQ(sentAs("user.pray.like").size(), c.liked ? 1u : 0u) << c.result;
        EXPECT_EQ(store->getStringForKey(HVRBuildingScene::likeMarkKey(link)), c.liked ? "liked" : "") << c.result;
    }
    EXPECT_EQ(store->getStringForKey(link), "") << "outside text never names a stored key";
    // The key is a fixed prefix followed by the MD5 of the link in hex. Changing either part would
    // make marks already stored under the old key unreadable.
    EXPECT_EQ(HVRBuildingScene::likeMarkKey(link),
              std::string(HVRBuildingScene::kLikeMarkPrefix) + HVRCommonUtils::md5Hex(link));
    g_nFBLikeResult = 0;
    (void)city;
}

// Enters the city with different mixes of consent, current id and recorded id, and expects no
// "bind.gaid" in any of them. An empty id is replaced by the word "missed" on entering, while
// "missed" itself and real ids stay as they were. The last case is the strongest: consent is given
// and "ad-2" differs from the recorded "ad-0", yet nothing is sent and the record stays "ad-0".
TEST_F(CityFeaturesTest, TheAdvertisingIdLeavesOnlyWithConsentAndNeverAsMissed) {
    data()->playerInfo.countryFlag = "FR";
    struct Case {
        const char* consent;
        const char* gaid;
        const char* recorded;
        const char* gaidAfter;
    };
    // Without a device answer ad tracking counts as limited: nothing leaves (the real JVM's
    // answer is tested with the development server).
    for (const Case& c : {Case{"", "ad-1", "", "ad-1"}, Case{"1", "ad-1", "", "ad-1"}, Case{"1", "missed", "", "missed"},
                          Case{"1", "", "", "missed"}, Case{"", "", "", "missed"}, Case{"1", "ad-2", "ad-0", "ad-2"}}) {
        clearSent();
        UserDefault::getInstance()->setStringForKey(HVRAdConsent::kConsentKey, c.consent);
        data()->gaid = c.gaid;
        data()->recordedGaid = c.recorded;
        HVRBuildingScene* city = enterCity();
        EXPECT_TRUE(sentAs("bind.gaid").empty()) << c.consent << " " << c.gaid;
        EXPECT_EQ(data()->gaid, c.gaidAfter);
        EXPECT_EQ(data()->recordedGaid, c.recorded);
        // Both trackers must refuse as well, and an empty last address shows that they did not
        // even build a request.
        EXPECT_FALSE(city->trackDBM());
        EXPECT_FALSE(city->trackTencent());
        EXPECT_EQ(city->lastTrackUrl(), "");
        city->removeFromParent();
    }
}

TEST_F(CityFeaturesTest, ResearchDataAreAskedOnlyUntilTheyAreInitialised) {
    data()->playerInfo.countryFlag = "FR";
    for (bool initialised : {false, true}) {
        clearSent();
        data()->science.initialised = initialised;
        HVRBuildingScene* city = enterCity();
        // Entering with the flag false asks once for the research data; entering with it true asks
        // for nothing.
        EXPECT_EQ(sentAs("science.data.init").size(), initialised ? 0u : 1u);
        city->removeFromParent();
    }
}

// Three tasks, each in its own activity: t-1 and t-3 have ended, t-2 has 1000 still to go. The
// first pass reports act-1 alone and then stops, although t-3 is due as well; it takes the refresh
// notice to start the next pass, which reports act-3. What remains in the timer list is the
// unfinished t-2.
TEST_F(CityFeaturesTest, EndedTimedTasksSendOneCommandPerRefresh) {
    data()->playerInfo.countryFlag = "FR";
    HVRCompTimeForPlayController* tasks = HVRCompTimeForPlayController::getInstance();
    const int now = data()->getTimeStamp();
    tasks->taskInfoMap["t-1"].stopTime = now - 10;
    tasks->actInfoMap["act-1"].taskIds.push_back("t-1");
    tasks->taskInfoMap["t-2"].stopTime = now + 1000;
    tasks->actInfoMap["act-2"].taskIds.push_back("t-2");
    tasks->taskInfoMap["t-3"].stopTime = now - 5;
    tasks->actInfoMap["act-3"].taskIds.push_back("t-3");
    // The getter hands out the list itself, so this assignment sets what the scene will walk
    // through. The order matters: t-1 stands first and is expected to be reported first.
    tasks->getTaskTimer() = {"t-1", "t-2", "t-3"};
    HVRBuildingScene* city = enterCity();
    // Cleared after entering, so that only commands sent by the timer are counted from here on.
    clearSent();
    step(1, 11);
    std::vector<CommandBase*> infos = sentAs("show.task7day.info");
    ASSERT_EQ(infos.size(), 1u);
    EXPECT_EQ(param(infos[0], "actId"), "act-1");
    step(1, 25);
    EXPECT_EQ(sentAs("show.task7day.info").size(), 1u) << "the timer stopped";
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kCompTimeForPlayTimerRefresh);
    step(1, 11);
    infos = sentAs("show.task7day.info");
    // The record was not cleared in between, so the total is 2 and the new command is at index 1.
    ASSERT_EQ(infos.size(), 2u);
    EXPECT_EQ(param(infos[1], "actId"), "act-3");
    EXPECT_EQ(tasks->getTaskTimer(), std::vector<std::string>{"t-2"});
    (void)city;
}

TEST_F(CityFeaturesTest, TheScramblerRepeatsItsKeyAndTheEncoderKeepsOnlyUnreservedBytes) {
    // An empty text or an empty key both give an empty string; the key's length cannot serve as
    // the repeat length when it is zero.
    EXPECT_EQ(HVRBuildingScene::simple_xor("", "k"), "");
    EXPECT_EQ(HVRBuildingScene::simple_xor("abc", ""), "");
    const std::string text = "muid=ABC&conv_time=1";
    const std::string key = "xyz";
    const std::string scrambled = HVRBuildingScene::simple_xor(text, key);
    ASSERT_EQ(scrambled.size(), text.size());
    // The key has three bytes, so byte 0 of the text meets "x", byte 3 meets "x" again and byte 4
    // meets "y". The XOR is computed as int, hence the cast back to char before comparing.
    for (size_t i = 0; i < text.size(); ++i) EXPECT_EQ(scrambled[i], static_cast<char>(text[i] ^ key[i % 3])) << i;
    // XOR undoes itself, so running the scrambled text through the same key must return the
    // original.
    EXPECT_EQ(HVRBuildingScene::simple_xor(scrambled, key), text);
    struct Case {
        const char* in;
        const char* out;
    };
    // Letters, digits and "-._~" pass unchanged, a space becomes a plus sign, and other bytes
    // become a percent sign with two upper-case hex digits. Encoding goes byte by byte: the two
    // UTF-8 bytes of one accented letter give two groups, "%C3%A9".
    for (const Case& c : {Case{"aZ09-._~", "aZ09-._~"}, Case{"a b", "a+b"}, Case{"a&b=c/d", "a%26b%3Dc%2Fd"},
                          Case{"\xC3\xA9", "%C3%A9"}})
        EXPECT_EQ(HVRBuildingScene::UrlEncode(c.in), c.out) << c.in;
}

// Follows one march per force from the notice to the empty troop node. Time is stepped in stages:
// 1.5 s in, nothing may be there yet; by 2.5 s the nine soldiers must exist; then come the walk,
// the spreading and the fading. The stages depend on each other, so a changed delay or speed in
// the scene shifts all later checks.
TEST_F(CityFeaturesTest, NextDayTroopsMarchInFromTheForcesGateAndSpreadOut) {
    data()->playerInfo.countryFlag = "FR";
    struct Case {
        int force;
        Vec2 start;
        int firstTag;  ///< the tag of row 0, column 0
        float dx;
    };
    // Force 1 starts to the right of the goal and spreads to the left (dx -80); force 2 starts to
    // the left, spreads to the right (dx 80) and has its sprites flipped. The tag of row 0, column
    // 0 is 0 for the first and 8 for the second, but the place of that soldier inside the group is
    // the same.
    for (const Case& c : {Case{1, Vec2(3040, 900), 0, -80}, Case{2, Vec2(800, 1076), 8, 80}}) {
        data()->setPlayerForce(c.force);
        HVRBuildingScene* city = enterCity();
        HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kNextDayTroopWork);
        step(0.1f, 15);  // the sign fades in, the camera moves, 1.5 s later the troops come
        EXPECT_EQ(city->getNextDayTroopNode(), nullptr);
        step(0.1f, 10);
        Node* troops = city->getNextDayTroopNode();
        ASSERT_NE(troops, nullptr) << c.force;
        EXPECT_EQ(troops->getParent(), city->getMapLayer());
        EXPECT_EQ(troops->getLocalZOrder(), HVRBuildingScene::kNextDayTroopZ);
        ASSERT_EQ(troops->getChildrenCount(), 9u);
        Node* first = troops->getChildByTag(c.firstTag);
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(first->getPosition(), Vec2(465, -375));
        EXPECT_EQ(first->getLocalZOrder(), 10375);
        auto* soldier = dynamic_cast<Sprite*>(first);
        ASSERT_NE(soldier, nullptr);
        EXPECT_EQ(soldier->isFlippedX(), c.force == 2);
        // Remembers where each soldier stands inside the group before the spreading. The holder
        // keeps the nodes alive, so the pointers stay valid whatever the scene does with them.
        std::vector<std::pair<HVRSafeObject<Node>, Vec2>> starts;
        for (Node* soldier : troops->getChildren()) starts.emplace_back(soldier, soldier->getPosition());
        // 100 points a second to (2250, 1575).
        const float seconds = c.start.distance(Vec2(2250, 1575)) / 100;
        // For force 1 the way is about 1039 points, so 10.39 s, which gives 103 - 8 = 95 frames or
        // 9.5 s; for force 2 about 1533 points give 145 frames. Both stop short of the goal, which
        // the next check confirms.
        step(0.1f, static_cast<int>(seconds * 10) - 8);  // the troops came up to 0.5 s ago
        EXPECT_NE(troops->getPosition(), Vec2(2250, 1575));
        // Goes on in steps of 0.01 s, for one second at most, to catch the arrival closely. The
        // spreading is timed from that moment, so coarse steps here would blur the next check.
        for (int frames = 0; frames < 100 && troops->getPosition() != Vec2(2250, 1575); ++frames) step(0.01f, 1);
        EXPECT_EQ(troops->getPosition(), Vec2(2250, 1575));
        // Children 3 to 5 walk one step of (dx, 80), 6 to 8 two; then all fade and go.
        step(0.05f, 21);
        int steps[3] = {0, 0, 0};
        // Sorts the soldiers by how many steps they moved. For force 1 the three possible offsets
        // are (0, 0), (-80, 80) and (-160, 160). They lie about 113 points apart, so with a
        // tolerance of 0.5 a soldier can match one of them at most, and one still walking matches
        // none.
        for (const auto& [soldier, start] : starts)
            for (int n = 0; n < 3; ++n)
                if (soldier->getPosition().distance(start + Vec2(n * c.dx, n * 80.0f)) < 0.5f) ++steps[n];
        // Lets go of the soldiers before they fade, so the test's references do not keep them
        // alive after the scene removes them.
        starts.clear();
        EXPECT_EQ(steps[0], 3);
        EXPECT_EQ(steps[1], 3);
        EXPECT_EQ(steps[2], 3);
        step(0.1f, 12);
        EXPECT_EQ(troops->getChildrenCount(), 0u);
        city->removeFromParent();
    }
}

// Adds what a talk needs to the city fixture: a tip text and a "talkTips" group that names it. The
// flag is set so that no flag command mixes in.
class CityTalkTest : public CityFeaturesTest {
protected:
    void SetUp() override {
        CityFeaturesTest::SetUp();
        loadLocalTables("tip.1=Walls win wars\n",
                        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<tables>\n  <Group id=\"talkTips\">\n"
                        "    <ItemSpec id=\"9100001\" type=\"0\" content=\"tip.1\"/>\n  </Group>\n</tables>\n");
        // Purged after the tables are loaded, so the controller is next created with the new
        // tables already in place.
        HVRBuildingController::purgeData();
        data()->playerInfo.countryFlag = "FR";
    }
    int talksOpen() const {
        // Looks at the current dialog alone, so the answer is 0 or 1 and not a number of stacked
        // talks. With no dialog open the cast gives null and the answer is 0.
        return dynamic_cast<NpcTalkView*>(dialogs()->getCurrentDialog()) ? 1 : 0;
    }
};

TEST_F(CityTalkTest, TwoTalkOpeningsWithinTenMinutesShowOneTalk) {
    HVRBuildingScene* city = enterCity();
    HVRNotificationCenter* centre = HVRNotificationCenter::sharedNotificationCenter();
    // The limit itself is already enough for a talk: at exactly kTalkQuietSeconds it opens and the
    // counter falls back to 0, while one second less keeps it shut.
    city->setTalkCounter(HVRBuildingScene::kTalkQuietSeconds);
    centre->postNotification(notice::kTalkOpen);
    ASSERT_EQ(talksOpen(), 1);
    EXPECT_EQ(city->getTalkCounter(), 0);
    // The talk has to be closed before the next try, because an open dialog alone would block it
    // and hide what the counter does.
    dialogs()->removeAllDialog();
    // Ten quiet minutes less a second: no talk.
    city->setTalkCounter(HVRBuildingScene::kTalkQuietSeconds - 1);
    centre->postNotification(notice::kTalkOpen);
    EXPECT_EQ(talksOpen(), 0);
    // The one-second pass counts the quiet time.
    city->onEnterFrame(1);
    centre->postNotification(notice::kTalkOpen);
    // This talk stays open and is the dialog that blocks the next try. There the untouched counter
    // is the proof: had another talk started, it would be 0.
    EXPECT_EQ(talksOpen(), 1);
    // An open dialog keeps the talk away.
    city->setTalkCounter(HVRBuildingScene::kTalkQuietSeconds);
    centre->postNotification(notice::kTalkOpen);
    EXPECT_EQ(city->getTalkCounter(), HVRBuildingScene::kTalkQuietSeconds);
}

// Runs each help board through its cycle: type the text, hold it, empty the bubble, wait, type
// again. The first wait is kHelpAgainSeconds and the following ones kHelpLaterSeconds, which the
// loop checks by using the later value twice.
TEST_F(CityFeaturesTest, HelpBoardsTypeTheirTextLetterByLetterAndComeBackSoonThenLater) {
    loadLocalTables("101230=How to\n101231=play\n", nullptr);
    data()->playerInfo.countryFlag = "FR";
    struct Case {
        const char* board;
        void (HVRBuildingScene::*start)();
        std::string text;
    };
    // The first board joins two table texts with a line break, which counts as a letter too: 6 + 1
    // + 4 makes 11 typing steps, against 4 for "Help".
    const Case cases[] = {
        {"m_desNode1", &HVRBuildingScene::onShowHTPAnim, "How to\nplay"},
        {"m_desNode2", &HVRBuildingScene::onShowFeedbackAnim, "Help"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.board);
        HVRBuildingScene* city = enterCity();
        EXPECT_EQ(city->getHelpBubble(c.board), nullptr);
        (city->*c.start)();
        HVRLabel* bubble = city->getHelpBubble(c.board);
        ASSERT_NE(bubble, nullptr);
        EXPECT_EQ(bubble->getParent(), city->getLayoutMember(c.board));
        const float letter = HVRBuildingScene::kTypeSeconds;
        const size_t letters = c.text.size();
        // One letter more each kTypeSeconds, from the first.
        for (size_t shown = 1; shown <= letters; ++shown) {
            step(letter, 1);
            EXPECT_EQ(bubble->getString(), c.text.substr(0, shown)) << shown;
        }
        // The whole text stays its pause, then the bubble empties.
        step(HVRBuildingScene::kTypedPauseSeconds - 0.1f, 1);
        EXPECT_EQ(bubble->getString(), c.text);
        step(0.2f, 1);
        EXPECT_EQ(bubble->getString(), "");
        EXPECT_FALSE(bubble->isVisible());
        // The first repeat types again after kHelpAgainSeconds, the next after kHelpLaterSeconds.
        for (float wait : {HVRBuildingScene::kHelpAgainSeconds, HVRBuildingScene::kHelpLaterSeconds,
                           HVRBuildingScene::kHelpLaterSeconds}) {
            SCOPED_TRACE(wait);
            // Whole seconds up to wait - 1 and then half a second more, so the bubble is checked
            // about half a second before it may start again.
            step(1, static_cast<int>(wait) - 1);
            step(0.5f, 1);
            EXPECT_EQ(bubble->getString(), "") << "not yet";
            step(0.5f + letter, 1);
            // One long frame in place of many short ones. How many letters it brings is left open:
            // the check below accepts any beginning of the text, and the extra short frames after
            // it make sure that the text is complete.
            step(letter * (letters - 1), 1);
            EXPECT_TRUE(bubble->isVisible());
            EXPECT_EQ(bubble->getString(), c.text.substr(0, bubble->getString().size()));
            step(letter, static_cast<int>(letters) + 2);
            EXPECT_EQ(bubble->getString(), c.text);
            step(HVRBuildingScene::kTypedPauseSeconds, 1);
            EXPECT_EQ(bubble->getString(), "");
        }
        city->removeFromParent();
    }
}

// Checks which building the zoom picks: the guard if the scene database names one, otherwise the
// last tapped building, otherwise none. A saved tutorial step switches the zoom off even though a
// guard exists. When it runs, the scale must grow by one step per tick, end exactly at the ceiling
// and take its schedule away.
TEST_F(CityFeaturesTest, TheAttentionZoomAimsAtTheGuardOrTheLastTappedBuildingOutsideTheTutorial) {
    data()->playerInfo.countryFlag = "FR";
    data()->playerInfo.uid = "u1";
    putBuilding(412000, 5, 1, "farm");
    putBuilding(403000, 8, 1, "guard");
    std::string withGuard = kSceneDatabase;
    // Swaps the 9 characters of num="1"/> for the same attribute followed by a guard. If the text
    // were not found, find() would return npos and replace() would throw, so a changed
    // kSceneDatabase shows up here at once.
    withGuard.replace(withGuard.find("num=\"1\"/>"), 9, "num=\"1\" guard=\"403000\"/>");
    struct Case {
        const char* name;
        const char* database;
        const char* savedStep;
        int lastTapped;
        int aimedPosition;  ///< -1: no zoom
    };
    // The table keeps the pointer from withGuard.c_str(), so that string must not be changed or go
    // away while the cases run.
    const Case cases[] = {
        {"the guard building", withGuard.c_str(), "", 5, 8},
        {"no guard: the tapped building", kSceneDatabase, "", 5, 5},
        {"no guard, nothing tapped", kSceneDatabase, "", -1, -1},
        {"the tutorial's saved step", withGuard.c_str(), "4070100", 5, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        loadLocalTables(nullptr, c.database);
        UserDefault::getInstance()->setStringForKey("u1guideStep", c.savedStep);
        HVRBuildingScene* city = enterCity();
        step(0.1f, 25);  // past the tutorial end's forced zoom
        // Compares addresses, not texts: the two are equal only for cases that were given
        // kSceneDatabase itself. A case with a copy of that text would wrongly be taken for one
        // with a guard.
        EXPECT_EQ(city->isGeneralOnFormationBuilding(), c.database != kSceneDatabase);
        city->setLastSelectedPosition(c.lastTapped);
        const float before = city->getTouchLayerScale();
        EXPECT_EQ(city->showAttention(), c.aimedPosition >= 0);
        if (c.aimedPosition < 0) {
            // No zoom means that nothing was scheduled and that the scale is still the same after
            // further frames.
            EXPECT_FALSE(city->isScheduled(HVRBuildingScene::kAttentionKey));
            step(0.1f, 2);
            EXPECT_FLOAT_EQ(city->getTouchLayerScale(), before);
            city->removeFromParent();
            continue;
        }
        HVRBuilding* aimed = city->getBuildingNodeAt(c.aimedPosition);
        ASSERT_NE(aimed, nullptr);
        // The parent's position plus half the building's size gives the building's middle in the
        // same space as the scene's target point.
        const Vec2 middle = aimed->getParent()->getPosition() +
                            Vec2(aimed->getContentSize().width / 2, aimed->getContentSize().height / 2);
        EXPECT_LT(city->getLastTargetPoint().distance(middle), 1.0f);
        // Each tick grows the zoom by its step, never past its ceiling, the building kept in the middle.
        step(HVRBuildingScene::kAttentionTick * 1.5f, 1);
        EXPECT_NEAR(city->getTouchLayerScale(), before + HVRBuildingScene::kAttentionStep, 1e-3);
        step(HVRBuildingScene::kAttentionTick, 100);
        EXPECT_FLOAT_EQ(city->getTouchLayerScale(), HVRBuildingScene::kAttentionScale);
        EXPECT_FALSE(city->isScheduled(HVRBuildingScene::kAttentionKey));
        EXPECT_LT(city->getLastTargetPoint().distance(middle), 1.0f);
        city->removeFromParent();
    }
    // The last case leaves its tutorial step under this key, and a later test using uid "u1" would
    // find its zoom switched off.
    UserDefault::getInstance()->setStringForKey("u1guideStep", "");
}

TEST_F(CityFeaturesTest, TheFactionChoiceOpensAsAPopUp) {
    data()->playerInfo.countryFlag = "FR";
    HVRBuildingScene* city = enterCity();
    // Faction 0 asks for no particular side; only the kind of dialog is tested here.
    city->showSelectGroup(0);
    auto* choice = dynamic_cast<HVRShowSelectGroupDlg*>(dialogs()->getCurrentDialog());
    ASSERT_NE(choice, nullptr);
    EXPECT_FALSE(choice->getInFlag()) << "a pop-up";
}

// The faction choice opened as the city opens it, with a preset faction.
class FactionChoiceTest : public CitySceneTest {
protected:
    // Writes the preset before creating the choice, so it is in place while the dialog is built,
    // then steps half a second to let the opening finish. EXPECT and a null return are used
    // because ASSERT cannot leave a function that returns a value; callers assert on the result.
    HVRShowSelectGroupDlg* open(int preset) {
        data()->recommendShiLi = preset;
        HVRShowSelectGroupDlg* choice = HVRShowSelectGroupDlg::create();
        EXPECT_NE(choice, nullptr);
        if (!choice) return nullptr;
        dialogs()->addDialog(choice, false, true);
        step(0.1f, 5);
        return choice;
    }
    static Vec2 middleOf(Node* node) {
        return node->convertToWorldSpace(Vec2(node->getContentSize().width / 2, node->getContentSize().height / 2));
    }
    // Calls the two touch handlers directly, without the engine's dispatcher and with a null
    // event. The end follows whatever onTouchBegan() returned. Equal points make a tap, different
    // points a swipe.
    static void touch(HVRShowSelectGroupDlg* choice, const Vec2& from, const Vec2& to) {
        Touch began, ended;
        began.setTouchInfo(0, from, true);
        ended.setTouchInfo(0, to, false);
        choice->onTouchBegan(&began, nullptr);
        choice->onTouchEnded(&ended, nullptr);
    }
    // Adds the outcome of the comparison, 1 or 0, for each recorded command.
    static size_t requests() {
        size_t count = 0;
        for (CommandBase* command : sent()) count += command->getCommand() == "update.shili";
        return count;
    }
};

// The choice holds common sheet 103 from its init until it goes, once: also after a failed init,
// and not twice when it leaves the scene and comes back.
TEST_F(FactionChoiceTest, TheChoiceGivesBackItsSheetOnce) {
    FrontFiles front;
    front.putSheet("Common/Common_103.plist", "front_103.png");
    auto holders = [] { return HVRLoadSprite::sheetHolders(HVRLoadSprite::kCommonFormat, 103); };
    // With this hold the count starts at 1, so a choice that gave the sheet back twice would show
    // as 0 instead of going unnoticed.
    HVRLoadSprite::doResourceByCommonIndex(103, true);  // another screen's hold
    ASSERT_EQ(holders(), 1);
    {
        HVRSafeObject<HVRShowSelectGroupDlg> choice(HVRShowSelectGroupDlg::create());
        ASSERT_TRUE(choice);
        EXPECT_EQ(holders(), 2);
        scene()->addChild(choice.get());
        // Leaves and enters the scene twice without cleanup while the holder keeps the choice
        // alive. The count must stay 2: the hold belongs to the object's life, not to its being on
        // screen.
        choice->removeFromParentAndCleanup(false);
        scene()->addChild(choice.get());
        choice->removeFromParentAndCleanup(false);
        EXPECT_EQ(holders(), 2) << "held while it lives";
    }
    // The step lets the engine drop what create() left for automatic release, so the choice is
    // really gone before the count is read.
    step();
    EXPECT_EQ(holders(), 1);
    // Puts a broken layout in the place of the real one, so init fails and create() returns null.
    // The count must again fall back to 1, although no finished choice ever existed.
    front.put(std::string("ccbi/") + HVRShowSelectGroupDlg::kLayout + ".ccbi", FrontFiles::kBrokenLayout);
    EXPECT_EQ(HVRShowSelectGroupDlg::create(), nullptr);
    step();
    EXPECT_EQ(holders(), 1) << "a failed init gives it back";
    // Returns the test's own hold, so no count is carried into later tests.
    HVRLoadSprite::doResourceByCommonIndex(103, false);
}

TEST_F(FactionChoiceTest, ThePresetFactionIsShownFirstWithItsHeroAndGlow) {
    struct Case {
        int preset;
        int shown;
        const char* hero;
        float heroX;
        const char* icon;
        const char* otherIcon;
        float glowX;
    };
    const Case cases[] = {
        {2, 2, "m_lianmeng_hero", 450, "m_lianmeng_icon", "m_buluo_icon", HVRShowSelectGroupDlg::kUnionGlowX},
        {1, 1, "m_buluo_hero", 400, "m_buluo_icon", "m_lianmeng_icon", HVRShowSelectGroupDlg::kTribeGlowX},
    };
    // For either preset the shown hero stands at its own x (450 for the union, 400 for the tribe),
    // its icon is enlarged to 1.1 while the other shrinks to 0.9, and the glow sits at the shown
    // side.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.preset);
        HVRShowSelectGroupDlg* choice = open(c.preset);
        ASSERT_NE(choice, nullptr);
        EXPECT_EQ(choice->getShownFaction(), c.shown);
        EXPECT_FLOAT_EQ(choice->getMember(c.hero)->getPositionX(), c.heroX);
        // Both heroes are measured against the tribe hero's height, so the two must stand on one
        // line; for preset 1 this compares the node with itself.
        EXPECT_FLOAT_EQ(choice->getMember(c.hero)->getPositionY(), choice->getMember("m_buluo_hero")->getPositionY());
        EXPECT_FLOAT_EQ(choice->getMember(c.icon)->getScale(), 1.1f);
        EXPECT_FLOAT_EQ(choice->getMember(c.otherIcon)->getScale(), 0.9f);
        Node* glow = choice->getMember("m_shili_glow");
        EXPECT_TRUE(glow->isVisible());
        EXPECT_EQ(glow->getPosition(), Vec2(c.glowX, HVRShowSelectGroupDlg::kGlowY));
        // Each hero in its holder, whichever is shown.
        HVRShiliCharacter* tribe = choice->getHero(1);
        HVRShiliCharacter* union_ = choice->getHero(2);
        ASSERT_NE(tribe, nullptr);
        ASSERT_NE(union_, nullptr);
        EXPECT_EQ(tribe->getParent(), choice->getMember("m_buluo_hero"));
        EXPECT_EQ(tribe->getPosition(), Vec2(0, -570));
        EXPECT_FLOAT_EQ(tribe->getScale(), 0.25f);
        EXPECT_EQ(tribe->getSkeletonPath(), "Spine/General/buluozhanshi.json");
        EXPECT_EQ(union_->getParent(), choice->getMember("m_lianmeng_hero"));
        EXPECT_EQ(union_->getPosition(), Vec2(-30, -630));
        EXPECT_EQ(union_->getSkeletonPath(), "Spine/General/lianmengfashi.json");
        dialogs()->removeAllDialog();
    }
    // Without a preset one of the two at random.
    HVRShowSelectGroupDlg* choice = open(0);
    ASSERT_NE(choice, nullptr);
    EXPECT_TRUE(choice->getShownFaction() == 1 || choice->getShownFaction() == 2);
}

// A tap's meaning depends on what is shown: the shown faction's icon confirms, the other one
// switches. Swipes switch from 40 points on, and 39 are not enough. Each case checks the faction
// shown, the requests sent and whether the dialog is still open, because a confirmation changes
// all but the first.
TEST_F(FactionChoiceTest, TapsOnTheOtherIconOrLongSwipesSwitchAndATapOnTheShownIconConfirmsOnce) {
    enum Gesture { TapUnion, TapTribe, Swipe39, Swipe40, TapElsewhere };
    struct Case {
        const char* name;
        int preset;
        Gesture gesture;
        int shownAfter;
        size_t requests;
    };
    const Case cases[] = {
        {"the shown union's icon confirms", 2, TapUnion, 2, 1},
        {"the tribe's icon switches", 2, TapTribe, 1, 0},
        {"the shown tribe's icon confirms", 1, TapTribe, 1, 1},
        {"a swipe of 39 points changes nothing", 1, Swipe39, 1, 0},
        {"a swipe of 40 points switches", 1, Swipe40, 2, 0},
        {"a tap beside the icons does nothing", 1, TapElsewhere, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clearSent();
        HVRShowSelectGroupDlg* choice = open(c.preset);
        ASSERT_NE(choice, nullptr);
        // A confirmation closes the dialog, which would free it while isSent() and
        // getShownFaction() are still to be read. This holder keeps it alive until the case ends.
        HVRSafeObject<HVRShowSelectGroupDlg> held(choice);
        const Vec2 swipeStart = middleOf(choice->getMember("m_touchnode"));
        switch (c.gesture) {
            case TapUnion: touch(choice, middleOf(choice->getMember("m_lianmeng_icon")), middleOf(choice->getMember("m_lianmeng_icon"))); break;
            case TapTribe: touch(choice, middleOf(choice->getMember("m_buluo_icon")), middleOf(choice->getMember("m_buluo_icon"))); break;
            case Swipe39: touch(choice, swipeStart, swipeStart + Vec2(39, 0)); break;
            case Swipe40: touch(choice, swipeStart, swipeStart - Vec2(40, 0)); break;
            case TapElsewhere: touch(choice, Vec2(5, 5), Vec2(5, 5)); break;
        }
        step(0.1f, 8);  // the switch's moves end
        EXPECT_EQ(choice->getShownFaction(), c.shownAfter);
        EXPECT_EQ(requests(), c.requests);
        EXPECT_EQ(choice->isSent(), c.requests == 1);
        EXPECT_EQ(dialogs()->getCurrentDialog() == choice, c.requests == 0) << "a confirmation closes the choice";
        if (c.requests == 0) {
            const char* hero = c.shownAfter == 2 ? "m_lianmeng_hero" : "m_buluo_hero";
            const char* away = c.shownAfter == 2 ? "m_buluo_hero" : "m_lianmeng_hero";
            // After the moves the shown hero stands at its place and the other waits at x 1030.
            // This is checked only without a confirmation, since confirming closes the choice.
            EXPECT_FLOAT_EQ(choice->getMember(hero)->getPositionX(), c.shownAfter == 2 ? 450 : 400);
            EXPECT_FLOAT_EQ(choice->getMember(away)->getPositionX(), 1030);
        }
        dialogs()->removeAllDialog();
    }
}

// Confirms three times, twice by the button and once by a tap on the shown icon, and expects a
// single request. That request carries "shili" 1 although the union, faction 2, is the one shown.
TEST_F(FactionChoiceTest, ConfirmingTwiceSendsOneRequestNamingFactionOne) {
    HVRShowSelectGroupDlg* choice = open(2);
    ASSERT_NE(choice, nullptr);
    // The choice is used after its first confirmation has closed it, both for the further tries
    // and for the checks, so it must be held here.
    HVRSafeObject<HVRShowSelectGroupDlg> held(choice);
    clearSent();
    choice->onEnsureClick(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    choice->onEnsureClick(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    touch(choice, middleOf(choice->getMember("m_lianmeng_icon")), middleOf(choice->getMember("m_lianmeng_icon")));
    ASSERT_EQ(requests(), 1u);
    EXPECT_EQ(choice->getHero(1), nullptr) << "the heroes go with the choice";
    // The holder nodes are still there but empty: closing removes the heroes from them, not the
    // layout's members.
    EXPECT_EQ(choice->getMember("m_buluo_hero")->getChildrenCount(), 0u);
    EXPECT_EQ(choice->getMember("m_lianmeng_hero")->getChildrenCount(), 0u);
    for (CommandBase* command : sent()) {
        if (command->getCommand() == "update.shili") {
            EXPECT_EQ(HVRDictReader::getInt(command->getData(), "shili"), 1);
        }
    }
    step(0.1f, 5);
    EXPECT_NE(dialogs()->getCurrentDialog(), choice);
}

}  // namespace
