/*
 * Checks how science replies change the shared city data, first for the player's own research and
 * then for alliance science. Own research turns the difference between the old and new para2 into
 * changes of the effects named in para1, while alliance replies rebuild their effect sums from
 * scratch. The tests pass reply dictionaries straight to the ret, init, end and push methods and
 * compare levels, effects, resources and posted notices. Reply order matters, because each
 * own-research reply leaves its para2 behind as the base for the next difference.
 */
#include <gtest/gtest.h>

#include "Ext/HVRCommonUtils.h"
#include "city/EconomyFixture.h"
#include "model/HVRAllianceScienceInfo.h"
#include "view/HVRGameUI.h"

using namespace engine;
using nlohmann::json;

namespace {

class ScienceRulesTest : public EconomyTest {
protected:
    // The base set-up has to run first; initSelf then fills scienceMap, which tree reads with at()
    // and so needs the entry to exist.
    void SetUp() override {
        EconomyTest::SetUp();
        data()->science.initSelf();
    }
    // Returns the live entry, so a test can set up the old parameters and see the reply's changes
    // through the same reference.
    static HVRScienceItemInfo& tree(int id) { return data()->science.scienceMap.at(id); }
};

TEST_F(ScienceRulesTest, ANewLevelMovesEveryEffectOfItsParameterByTheFirstValue) {
    HVRScienceItemInfo& archery = tree(450100);
    archery.para1 = "3|7";
    archery.para2 = "5|1";
    archery.cdTime = kNow + 100;
    data()->effects[3] = 10;
    science()->retDirResearchScience(cityDict({{"itemId", "450100"}, {"level", "4"}, {"para2", "8|2"},
                                               {"sciencePower", "120"}, {"resource", {{"wood", "77"}}}}));
    // Only the first values count: 8 - 5 = 3 is added to both effects of "3|7", so effect 3 goes
    // from 10 to 13 and effect 7 gets 3, not 2 - 1.
    EXPECT_FLOAT_EQ(data()->effects[3], 13.f);
    EXPECT_FLOAT_EQ(data()->effects[7], 3.f);  // created at 0
    EXPECT_EQ(archery.level, 4);
    EXPECT_EQ(archery.para2, "8|2");
    EXPECT_EQ(archery.cdTime, 0);
    EXPECT_EQ(data()->resources.wood, 77);
    EXPECT_DOUBLE_EQ(data()->playerInfo.sciencePower, 120);
    EXPECT_EQ(posts.count(notice::kSciencePowerAdd), 1);
    EXPECT_EQ(posts.objectsOf(notice::kScienceResearchFinish), std::vector<std::string>{"450100"});
    EXPECT_EQ(posts.count(notice::kScienceCellState), 0);  // the finish reply posts it

    // Finished research: the same road, resources left alone, the cell state posted.
    science()->retFinishScience(cityDict({{"itemId", "450100"}, {"level", "5"}, {"para2", "9"},
                                          {"resource", {{"wood", "1"}}}, {"sciencePower", "0.5"}}));
    // The base is now the "8|2" stored by the reply before: 9 - 8 = 1 takes 13 to 14.
    EXPECT_FLOAT_EQ(data()->effects[3], 14.f);
    EXPECT_EQ(data()->resources.wood, 77);
    EXPECT_DOUBLE_EQ(data()->playerInfo.sciencePower, 120);  // below 1: kept
    EXPECT_EQ(posts.count(notice::kScienceCellState), 1);

    // "army" and "trap" name no effect.
    tree(450300).para1 = "army";
    science()->retDirResearchScience(cityDict({{"itemId", "450300"}, {"level", "1"}, {"para2", "50"}}));
    // Still just effects 3 and 7: a parameter that is no effect number must not create an entry.
    EXPECT_EQ(data()->effects.size(), 2u);
}

TEST_F(ScienceRulesTest, TheCityDefenceRisesWithEffect125UpToTheWall) {
    // para2 of the wall is the base of the defence limit; effect 125 is added on top of it.
    putBuilding(419000, 1, 5, "b-wall").para2 = 9500;
    HVRScienceItemInfo& walls = tree(450200);
    walls.para1 = "125";
    walls.para2 = "0";
    struct Case {
        int defence;
        int expected;
    } const cases[] = {{9800, 10000}, {9000, 9500}};
    for (const Case& c : cases) {
        data()->effects[125] = 0;
        // The reply stores "500" here. Without the reset the second case would see a difference of
        // 0 and move nothing.
        walls.para2 = "0";
        data()->cityDefValue = c.defence;
        science()->retDirResearchScience(cityDict({{"itemId", "450200"}, {"para2", "500"}}));
        EXPECT_FLOAT_EQ(data()->effects[125], 500.f);
        // 9800 + 500 = 10300 is cut to the limit of 10000, while 9000 + 500 = 9500 stays below it.
        EXPECT_EQ(data()->cityDefValue, c.expected) << c.defence;  // cap: 9500 + 500
    }
}

TEST_F(ScienceRulesTest, RefusedOrUnknownResearchChangesNothing) {
    tree(450100).para1 = "3";
    tree(450100).para2 = "1";
    science()->retDirResearchScience(cityDict({{"itemId", "450100"}, {"para2", "9"}, {"errorCode", "E_SCI"}}));
    EXPECT_EQ(notices(), std::vector<std::string>{"Not enough gold"});
    // Clears the message of the first reply, so that an empty list below speaks for the finish
    // reply alone.
    dialogs()->removeAllDialog();
    science()->retFinishScience(cityDict({{"itemId", "450100"}, {"para2", "9"}, {"errorCode", "E_SCI"}}));
    EXPECT_TRUE(notices().empty());  // the finish reply stays silent
    // The id is missing, then unknown, then a dictionary, and at last the whole reply is null;
    // each has to be dropped before an entry is touched.
    science()->retDirResearchScience(cityDict({{"para2", "9"}}));
    science()->retDirResearchScience(cityDict({{"itemId", "999999"}, {"para2", "9"}}));
    science()->retDirResearchScience(cityDict({{"itemId", {{"x", "1"}}}, {"para2", "9"}}));
    science()->retFinishScience(nullptr);
    EXPECT_EQ(tree(450100).para2, "1");
    EXPECT_TRUE(data()->effects.empty());
    // A value that is no number moves no effect.
    science()->retDirResearchScience(cityDict({{"itemId", "450100"}, {"para2", "nan"}}));
    science()->retDirResearchScience(cityDict({{"itemId", "450100"}, {"para2", "1e999"}}));
    science()->retDirResearchScience(cityDict({{"itemId", "450100"}, {"para2", "abc"}}));
    // Not even an entry with value 0 may appear, as a stored NaN or infinity would spoil each
    // later sum of that effect.
    EXPECT_TRUE(data()->effects.empty());
    // The replies with an error or an unusable id posted nothing. The last three did, since an
    // unreadable para2 stops the effect but not the research.
    EXPECT_EQ(posts.count(notice::kScienceResearchFinish), 3);  // the three levels taken
}

TEST_F(ScienceRulesTest, AResearchStartTakesItsQueueAndResources) {
    HVRGameUI::getInstance();
    science()->retResearchScience(cityDict({{"queue",
                                             {{"qid", "1"}, {"type", "6"}, {"uuid", "q-r"},
                                              {"updateTime", ms(kNow + 900)}, {"itemObj", {{"itemId", "450100"}}}}},
                                            {"gold", "33"},
                                            {"resource", {{"food", "5"}}}}));
    // The reply has no time of its own for the science: the queue's itemId selects the entry, and
    // its updateTime is turned from milliseconds into seconds.
    EXPECT_EQ(tree(450100).cdTime, kNow + 900);
    EXPECT_EQ(data()->queues.count(HVRQueueController::getQID(6) + 1), 1u);
    EXPECT_EQ(data()->playerInfo.gold, 33);
    EXPECT_EQ(data()->resources.food, 5);
    EXPECT_EQ(posts.count(notice::kCityResourcesUpdate), 1);
    EXPECT_EQ(posts.count(notice::kScienceCellState), 1);

    science()->retResearchScience(cityDict({{"errorCode", "E_SCI"}, {"gold", "1"}}));
    EXPECT_EQ(notices(), std::vector<std::string>{"Not enough gold"});
    // The error is looked at first, so the gold of 1 in the same reply is not taken.
    EXPECT_EQ(data()->playerInfo.gold, 33);
}

TEST_F(ScienceRulesTest, TheAllianceTablesComeFromTheDatabase) {
    EXPECT_EQ(science()->scienceTypes, (std::vector<int>{10, 20, 30}));
    EXPECT_EQ(science()->allianceSciences.size(), 3u);  // "hide" 1 left out
    // floors groups science ids by floor number. The hidden 900400 is in neither list and, as the
    // null below shows, cannot be looked up either.
    EXPECT_EQ(science()->floors.at(1), (std::vector<int>{900100, 900200}));
    EXPECT_EQ(science()->floors.at(2), (std::vector<int>{900300}));
    EXPECT_EQ(science()->getAllianceScience(900400), nullptr);
}

TEST_F(ScienceRulesTest, ASecondScienceReplyReplacesTheAllianceSumsAndQuittingEmptiesThem) {
    data()->playerInfo.setAllianceId("al-1");
    // Builds a new array on each call, so the second reply is a separate object with equal
    // content.
    auto states = [] {
        return cityValue(json::array({{{"scienceId", "900100"}, {"level", "2"}, {"para1", "20;21"}, {"para2", "5"}},
                                      {{"scienceId", "900200"}, {"level", "1"}, {"para1", "20"}, {"para2", "2.5"}},
                                      {{"scienceId", "904040"}, {"level", "9"}, {"para1", "20"}, {"para2", "99"}},
                                      "not a dictionary"}));
    };
    // Two rounds show that the sums are replaced: adding up would give 15 for effect 20 in the
    // second.
    for (int reply = 0; reply < 2; ++reply) {
        science()->initAllianceScienceData(static_cast<Array*>(states()));
        // Here para1 is split at ";" and the whole para2 goes to each effect: 5 + 2.5 for 20, and
        // 5 for 21. The 99 of 904040 is left out because the table has no such science.
        EXPECT_FLOAT_EQ(science()->effectMap[20], 7.5f) << reply;
        EXPECT_FLOAT_EQ(science()->effectMap[21], 5.f) << reply;
        EXPECT_FLOAT_EQ(HVRCommonUtils::getEffectValueByNum(21), 5.f) << reply;
    }
    // The sum of the levels 2 and 1; the level 9 of the unknown science is not counted.
    EXPECT_EQ(science()->getTotalAllScPoints(), 3);
    science()->initAllianceScienceData(nullptr);
    // A null reply returns before the old sums are cleared.
    EXPECT_FLOAT_EQ(science()->effectMap[20], 7.5f);

    science()->onQuitAlliance();
    EXPECT_TRUE(science()->effectMap.empty());
    EXPECT_EQ(science()->getTotalAllScPoints(), 0);
    // Quitting keeps the table entries and resets only their state, so the lookup still succeeds.
    EXPECT_EQ(science()->getAllianceScience(900100)->para1, "");
    EXPECT_EQ(science()->getAllianceScience(900100)->highRes, -1);
}

TEST_F(ScienceRulesTest, AllianceResearchAndDonations) {
    HVRAllianceScienceInfo* first = science()->getAllianceScience(900100);
    first->finishTime = kNow + 60;
    EXPECT_EQ(science()->findResearchingAlSc(), 900100);
    // One research at a time for the whole alliance: while 900100 has a finishTime ahead of the
    // clock, starting another sends nothing and returns false.
    EXPECT_FALSE(science()->startResearchAllSc(900200));
    EXPECT_TRUE(sentNames().empty());
    // An end equal to the current time counts as over.
    first->finishTime = kNow;
    EXPECT_TRUE(science()->startResearchAllSc(900200));
    EXPECT_TRUE(science()->startDonate(900200, 2));
    EXPECT_TRUE(science()->startDonateRefresh(900200));
    EXPECT_TRUE(science()->costCDDonate());
    EXPECT_EQ(sentNames(), (std::vector<std::string>{"al.science.research", "al.science.donate", "al.science.fresh",
                                                     "al.science.donate.cd"}));
    EXPECT_EQ(HVRDictReader::getInt(sent()[1]->getData(), "option"), 2);

    HVRGameUI::getInstance();
    HVRAllianceInfo& alliance = data()->playerInfo.allianceInfo;
    // Set on a science the reply does not name, to show that the reset reaches the others too.
    first->highNum = 500;
    science()->endDonate(cityDict({{"scienceId", "900200"},
                                   {"accPoint", "40"},
                                   {"point", "7"},
                                   {"donateCDTime", ms(kNow + 300)},
                                   {"tp", "3"},
                                   {"options", {{"highRes", "1"}, {"highNum", "900"}}},
                                   {"level", "2"}}));
    EXPECT_EQ(first->highNum, 0);  // every science's options reset
    EXPECT_EQ(first->highRes, -1);
    // The reset has to come before the reply's options are stored, or it would wipe the new 900 as
    // well.
    EXPECT_EQ(science()->getAllianceScience(900200)->highNum, 900);
    EXPECT_EQ(science()->getAllianceScience(900200)->level, 2);
    EXPECT_EQ(alliance.accPoint, 40);
    EXPECT_EQ(alliance.point, 7);
    EXPECT_EQ(alliance.tp, 3);
    EXPECT_EQ(alliance.donateCDTime, kNow + 300);
    EXPECT_EQ(posts.count(notice::kAlSciencePoint), 1);

    // A science the table lacks changes none but still posts.
    science()->endDonateRefresh(cityDict({{"scienceId", "904040"}, {"highNum", "1"}}));
    science()->pushUpdateAllInfo(cityDict({{"scienceId", "904040"}, {"level", "9"}}));
    // These counts run from the start of the test, so posts caused by earlier replies are
    // included.
    EXPECT_EQ(posts.count(notice::kScienceDonate), 2);
    EXPECT_EQ(posts.count(notice::kAlSciencePush), 2);
    // Level 2 of 900200 alone; the pushed level 9 belongs to no known science.
    EXPECT_EQ(science()->getTotalAllScPoints(), 2);

    alliance.donateAvailable = 0;
    science()->endCDDonate(cityDict({{"gold", "12"}}));
    // Paying off the wait clears the kNow + 300 set by the donation and opens donating again,
    // although the reply brings nothing but gold.
    EXPECT_EQ(alliance.donateCDTime, 0);
    EXPECT_EQ(alliance.donateAvailable, 1);
    EXPECT_EQ(data()->playerInfo.gold, 12);
}

}  // namespace
