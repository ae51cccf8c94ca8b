// The forecast guide: its entries from the game database, the stored current entry, the finish
// and requirement tests, the main screen's entry and the entry's card.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <tuple>

#include "controller/HVRGeneralManager.h"
#include "controller/HVRGoldMineController.h"
#include "controller/HVRGuideController.h"
#include "controller/HVRToolController.h"
#include "mainui/MainScreenSupport.h"
#include "model/ForeGuideInfo.h"
#include "model/HVRGeneralSkillInfo.h"
#include "controller/HVRParticleController.h"
#include "support/LocalTables.h"
#include "support/ParticleFiles.h"
#include "view/dialog/guide/HVRForeGuideDlg.h"
#include "Ext/GUI/HVRLabel.h"
#include "support/GoldMinePhase.h"

using namespace engine;

namespace {

// Chain 11000000 -> 11000001 -> 11000002 (all finished: goal 5) -> 11000003 (a building goal);
// 11000004 asks a player level, 11000005 a building without naming it; 12000000 points at itself and
// 12000001 / 12000002 at each other, all finished; 13000000 leads to an id without an entry.
// Three items have ids that are empty or no numbers.
constexpr const char* kTables = R"(<tables><Group id="foreguide">
  <ItemSpec id="11000000" icon="fg_icon_1" goal="5" next="11000001"/>
  <ItemSpec id="11000001" icon="fg_icon_2" goal="5" next="11000002"/>
  <ItemSpec id="11000002" icon="fg_icon_3" goal="5" next="11000003"/>
  <ItemSpec id="11000003" icon="fg_icon_4" bgPic="fg_pic_4" description="fg_desc_a;fg_desc_b" type="1"
            para1="400;3" goal="1" para2="400;3" guideId="5100100" tip="fg_tip_level" next="11000004"
            tip2="fg_tip_red"/>
  <ItemSpec id="11000004" icon="fg_icon_5" type="2" para1="7" goal="0" guideId="5100200" tip="fg_tip_level"
            next="-1"/>
  <ItemSpec id="11000005" icon="fg_icon_6" type="1" para1="" goal="0" tip="fg_tip_level" next="-1"/>
  <ItemSpec id="12000000" goal="5" next="12000000"/>
  <ItemSpec id="12000001" goal="5" next="12000002"/>
  <ItemSpec id="12000002" goal="5" next="12000001"/>
  <ItemSpec id="13000000" goal="5" next="13999999"/>
  <ItemSpec id="" goal="5" next="11000000"/>
  <ItemSpec id="fg_bad" goal="5" next="11000000"/>
  <ItemSpec id="1200x000" goal="5" next="11000000"/>
</Group><Group id="guide">
  <ItemSpec id="5100100" lag="30"/>
  <ItemSpec id="5100200" lag="30"/>
</Group></tables>)";

// The card looks up each part of "fg_desc_a;fg_desc_b" on its own. The {0} in fg_tip_level is the
// place that para1 fills.
constexpr const char* kForecastTexts =
    "80000021=Coming next\n108525=Go\nfg_desc_a=Build up\nfg_desc_b=Grow\nfg_tip_level=Reach level {0}\n"
    "fg_tip_red=Keep going\n";

constexpr int kBarracks = 400;  // a building type of the fixture; keys are type * 1000 + position

// Starts each test from a young account with the forecast guide switched on. Level 5, city level 5
// and 100 experience lie below the limits that end the chain, so a test has to raise one of them
// on purpose to see the end.
class ForecastGuideTest : public MainScreenTest {
protected:
    void SetUp() override {
        MainScreenTest::SetUp();
        loadLocalTables(kForecastTexts, kTables);
        HVRGlobalData* data = HVRGlobalData::shared();
        data->foreguideSwitch = true;
        data->playerInfo.uid = "u1";
        data->playerInfo.level = 5;
        data->playerInfo.exp = 100;
        data->playerInfo.isfirstJoin = 1;
        setMainCityLevel(5);
        // Has to come before initForeGuide, which sets the first entry only when no id is stored.
        // An id left by another test would otherwise survive and become the starting point.
        setStored("");
        guide()->initForeGuide();
        // The entries name their icons without an ending, and the screen asks for the name plus
        // ".png". One frame per icon, 1 to 6, lets a test tell by name which entry is displayed.
        for (int n = 1; n <= 6; ++n)
            SpriteFrameCache::getInstance()->addSpriteFrame(SpriteFrame::create("fg.png", Rect(0, 0, 40, 40)),
                                                            "fg_icon_" + std::to_string(n) + ".png");
        // Begins hidden, so that a visible entry later on is the work of the refresh under test.
        ui()->m_foreGuideNode->setVisible(false);
    }

    static HVRGuideController* guide() { return HVRGuideController::getInstance(); }
    // The default "absent" keeps a key that was never written apart from one that was emptied.
    static std::string stored() { return UserDefault::getInstance()->getStringForKey("ForecastGuide", "absent"); }
    static void setStored(const std::string& id) { UserDefault::getInstance()->setStringForKey("ForecastGuide", id); }
    // An unknown id is reported as a failure with the id in the message, and an empty entry stands
    // in so that the caller does not follow a null pointer. The reference points at the
    // controller's own entry, so do not keep it across a rebuild of the entries.
    static const ForeGuideInfo& entry(const char* id) {
        static ForeGuideInfo none;
        const ForeGuideInfo* info = guide()->getForeGuideInfoById(id);
        EXPECT_NE(info, nullptr) << id;
        return info ? *info : none;
    }
    // The key joins type and position: type 400 at position 1 is 400001. A second position gives a
    // second building of the same type. An update time above 0 stands for a running upgrade in the
    // cases below.
    static void building(int type, int level, double updateTime = 0, int position = 1) {
        HVRFunBuildInfo& record = HVRGlobalData::shared()->buildings[type * 1000 + position];
        record.level = level;
        record.updateTime = updateTime;
    }
    bool entryShown() const { return shown(ui()->m_foreGuideNode.get()); }
    std::string entryIcon() const { return ui()->m_foreGuideSpr->getDisplayName(); }
};

TEST_F(ForecastGuideTest, EntriesAreReadFromTheGroupSkippingEmptyIdsAndIdsThatAreNoNumbers) {
    const auto entries = guide()->getForeGuide();
    // The group has 13 items. Three have unusable ids, which leaves ten.
    EXPECT_EQ(entries.size(), 10u);
    EXPECT_EQ(guide()->getForeGuideInfoById("fg_bad"), nullptr);
    // This id begins with digits, so a conversion that stopped at the "x" would accept it as 1200.
    // The whole id has to be a number.
    EXPECT_EQ(guide()->getForeGuideInfoById("1200x000"), nullptr);
    EXPECT_EQ(guide()->getForeGuideInfoById("-1"), nullptr);
    EXPECT_EQ(guide()->getForeGuideInfoById(""), nullptr);
    EXPECT_EQ(guide()->getForeGuideInfoById("13999999"), nullptr);

    const ForeGuideInfo& info = entry("11000003");
    EXPECT_EQ(std::make_tuple(info.getItemId(), info.getIcon(), info.getBgPic(), info.getDescription()),
              std::make_tuple(std::string("11000003"), std::string("fg_icon_4"), std::string("fg_pic_4"),
                              std::string("fg_desc_a;fg_desc_b")));
    EXPECT_EQ(std::make_tuple(info.getType(), info.getPara1(), info.getGoal(), info.getPara2()),
              std::make_tuple(1, std::string("400;3"), 1, std::string("400;3")));
    EXPECT_EQ(std::make_tuple(info.getGuideId(), info.getTip(), info.getNext(), info.getTip2()),
              std::make_tuple(std::string("5100100"), std::string("fg_tip_level"), std::string("11000004"),
                              std::string("fg_tip_red")));
    // The copy of the map holds the controller's entries.
    EXPECT_EQ(entries.at(11000003).get(), &info);
}

// The stored id: set to the first entry once, kept afterwards; logout and the reset of the guide
// data empty it, and logout's init sets the first entry again.
TEST_F(ForecastGuideTest, TheStoredIdStartsAtTheFirstEntryAndLogoutStartsItAgain) {
    // The fixture emptied the id and ran the init, so this is the init's own choice.
    EXPECT_EQ(stored(), "11000000");
    setStored("11000003");
    guide()->initForeGuide();
    EXPECT_EQ(guide()->getCurrentForeGuideId(), "11000003");

    // This reset only empties the id. The purge further down goes on to run the init, which is why
    // the first entry is back there and the entries can be looked up at once.
    guide()->clearGuideData();
    EXPECT_EQ(stored(), "");

    setStored("11000003");
    // guide() asks for the instance on each call, so the lines after the purge do not use a
    // pointer to the old controller.
    HVRGuideController::purgeData();
    EXPECT_EQ(stored(), "11000000");
    EXPECT_EQ(guide()->getForeGuideInfoById("11000003")->getIcon(), "fg_icon_4");
}

// One call moves exactly one step and does not ask whether the entry is finished. The "-1" that
// ends a chain is stored like any other next value. It has no entry of its own, so a further call
// leaves it as it is.
TEST_F(ForecastGuideTest, AdvancingFollowsNextAndStopsAtTheEndOrAnUnknownEntry) {
    const struct {
        const char* stored;
        const char* after;
    } cases[] = {
        {"11000000", "11000001"},
        {"11000004", "-1"},
        {"-1", "-1"},
        {"13999999", "13999999"},  // no entry: unchanged
        {"garbage", "garbage"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        setStored(c.stored);
        guide()->updateCurrentForeGuideId();
        EXPECT_EQ(stored(), c.after);
    }
}

// The switch is tested first, then the stored end, then the id asked for. So a stored "-1" wins
// over the valid id 11000005, and asking for "-1" cannot end a chain that is still running.
TEST_F(ForecastGuideTest, ForcedRefreshStoresOnlyWhileSwitchedOnAndBeforeTheEnd) {
    const struct {
        const char* name;
        bool switchOn;
        const char* stored;
        const char* id;
        const char* after;
        bool entryShown;
    } cases[] = {
        {"switched off", false, "11000004", "11000005", "11000004", false},
        {"switched off, stored id", false, "11000004", "", "11000004", false},
        {"an id", true, "11000004", "11000005", "11000005", true},
        {"empty id: the stored one", true, "11000004", "", "11000004", true},
        {"chain over", true, "-1", "11000005", "-1", false},
        {"the end asked", true, "11000004", "-1", "11000004", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        HVRGlobalData::shared()->foreguideSwitch = c.switchOn;
        // Hidden again for each case, since the one before may have left the entry visible.
        ui()->m_foreGuideNode->setVisible(false);
        setStored(c.stored);
        guide()->forceRefreshForeGuide(c.id);
        EXPECT_EQ(stored(), c.after);
        EXPECT_EQ(entryShown(), c.entryShown);
    }
}

TEST_F(ForecastGuideTest, FinishTestPerGoal) {
    HVRGlobalData* data = HVRGlobalData::shared();
    HVRGoldMineController* mine = HVRGoldMineController::getInstance();
    ForeGuideInfo info;
    // In para2 "400;3" means building type 400 at level 3. Level 2 with an upgrade running already
    // counts as finished, while "400" without a level is not finished even at level 9. Item goals
    // need both no item left and a high enough player: level 5 passes and level 2 does not.
    const struct {
        const char* name;
        int goal;
        const char* para2;
        std::function<void()> arrange;
        bool finished;
    } cases[] = {
        {"building missing", 1, "400;3", [] {}, false},
        {"building below", 1, "400;3", [] { building(kBarracks, 2); }, false},
        {"building reached", 1, "400;3", [] { building(kBarracks, 3); }, true},
        {"building upgrading", 1, "400;3", [] { building(kBarracks, 2, 5000); }, true},
        {"the highest building decides", 1, "400;3",
         [] {
             // Two buildings of one type, at levels 3 and 1. Reading only the last one would find
             // level 1 and call the goal unfinished.
             building(kBarracks, 3, 0, 1);
             building(kBarracks, 1, 0, 2);
         },
         true},
        {"building goal without a level", 1, "400", [] { building(kBarracks, 9); }, false},
        {"no alliance, first join waiting", 2, "", [] {}, false},
        {"in an alliance", 2, "", [data] { data->playerInfo.setAllianceId("a1"); }, true},
        {"first join spent", 2, "", [data] { data->playerInfo.isfirstJoin = 0; }, true},
        {"item none left, level 5", 3, "200001", [] {}, true},
        {"item none left, level 2", 3, "200001", [data] { data->playerInfo.level = 2; }, false},
        {"item held", 3, "200001", [] { HVRToolController::getInstance()->addTool(200001, 2, ""); }, false},
        {"item used up", 3, "200001", [] { HVRToolController::getInstance()->addTool(200001, 0, ""); }, true},
        {"no general", 4, "", [] {}, false},
        {"general without spent points", 4, "",
         [data] { data->generals.emplace(std::piecewise_construct, std::forward_as_tuple("g1"), std::forward_as_tuple()).first->second.uuid = "g1"; },
         false},
        {"general with a spent point", 4, "",
         [data] {
             // The general is constructed in place from no arguments, so nothing has to be copied
             // or moved into the map. It differs from the case before only by one skill in a skill
             // tree, which is what makes the goal finished.
             HVRGeneralInfo& general =
                 data->generals.emplace(std::piecewise_construct, std::forward_as_tuple("g1"), std::forward_as_tuple())
                     .first->second;
             general.uuid = "g1";
             general.skillTrees["50000"]["s1"] = HVRGeneralSkillInfo::create("s1", 1, "g1", "50000");
         },
         true},
        {"always", 5, "", [] {}, true},
        {"gold mine open and idle", 6, "",
         [] {
             setMinePhase(MinePhase::Idle);
         },
         false},
        {"gold mine open with a reward", 6, "",
         [] {
             setMinePhase(MinePhase::RewardReady);
         },
         true},
        {"gold mine worked", 6, "",
         [] {
             setMinePhase(MinePhase::Working);
         },
         true},
        {"gold mine closed", 6, "", [] {}, true},
        {"unknown goal", 7, "", [] {}, false},
        {"no goal", 0, "", [] {}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // All the state a goal may look at is reset for each case. The generals matter in
        // particular: emplace leaves an existing "g1" alone, so without the clearing a case would
        // go on with the general of the one before.
        data->buildings.clear();
        data->generals.clear();
        data->playerInfo.setAllianceId("");
        data->playerInfo.isfirstJoin = 1;
        data->playerInfo.level = 5;
        HVRToolController::getInstance()->toolMap.clear();
        setMinePhase(MinePhase::Idle);
        // Comes after the phase is set, so that the closed case starts with the switch off. The
        // case "open and idle" sets the phase again in its arrange step and expects the opposite
        // result, so the two differ only through that call.
        mine->goldMineSwitch = false;
        // Runs after the reset, which would otherwise undo what the case prepares.
        c.arrange();
        info.setGoal(c.goal);
        info.setPara2(c.para2);
        EXPECT_EQ(guide()->isCurrentGuideFinish(info), c.finished);
    }
}

// A requirement is stricter than a goal: level 2 with an upgrade running does not meet "400;3",
// although the finish test accepts it. For type 2, para1 is the player level itself, so 7 meets
// "7" and 6 does not.
TEST_F(ForecastGuideTest, RequirementPerType) {
    HVRGlobalData* data = HVRGlobalData::shared();
    ForeGuideInfo info;
    const struct {
        const char* name;
        int type;
        const char* para1;
        int buildingLevel;  // 0: none
        double updateTime;
        int playerLevel;
        bool met;
    } cases[] = {
        {"building reached", 1, "400;3", 3, 0, 5, true},
        {"building above", 1, "400;3", 8, 0, 5, true},
        {"building below, upgrading", 1, "400;3", 2, 5000, 5, false},
        {"building missing", 1, "400;3", 0, 0, 5, false},
        {"building requirement without a level", 1, "400", 8, 0, 5, false},
        {"player level reached", 2, "7", 0, 0, 7, true},
        {"player level below", 2, "7", 0, 0, 6, false},
        {"other type", 3, "7", 0, 0, 50, false},
        {"no type", 0, "", 3, 0, 50, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        data->buildings.clear();
        // Level 0 creates no record at all, so the case covers a building that does not exist
        // rather than one at level 0.
        if (c.buildingLevel) building(kBarracks, c.buildingLevel, c.updateTime);
        data->playerInfo.level = c.playerLevel;
        info.setType(c.type);
        info.setPara1(c.para1);
        EXPECT_EQ(guide()->isMeetRequire(info), c.met);
    }
}

// At main city level 10 or above 999,999 experience the chain ends for good.
TEST_F(ForecastGuideTest, AGrownAccountEndsTheChainAndNeverSeesTheEntryAgain) {
    // The city level ends the chain from 10 on, but the experience has to exceed its limit: 999999
    // goes on and 1000000 ends it. The third case sits just below both.
    const struct {
        const char* name;
        int mainLevel;
        int exp;
        bool ends;
    } cases[] = {
        {"main level 10", 10, 100, true},
        {"experience above 999999", 5, 1000000, true},
        {"main level 9, experience 999999", 9, 999999, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // This entry's goal is a building the account does not have, so the refresh cannot skip
        // past it. A changed id can then only mean that the chain has ended.
        setStored("11000003");
        setMainCityLevel(c.mainLevel);
        HVRGlobalData::shared()->playerInfo.exp = c.exp;
        // Visible beforehand, so that an entry found hidden was hidden by the refresh.
        ui()->m_foreGuideNode->setVisible(true);
        ui()->updateForeGuide();
        EXPECT_EQ(stored(), c.ends ? "-1" : "11000003");
        EXPECT_EQ(entryShown(), !c.ends);
        // Younger again (a reloaded account): the entry stays away once the chain ended.
        setMainCityLevel(5);
        HVRGlobalData::shared()->playerInfo.exp = 100;
        ui()->updateForeGuide();
        guide()->forceRefreshForeGuide("11000003");
        EXPECT_EQ(stored(), c.ends ? "-1" : "11000003");
        EXPECT_EQ(entryShown(), !c.ends);
    }
}

// The first three entries have goal 5, which always counts as finished, so one refresh advances
// three times: 11000000, 11000001, 11000002. It stops at 11000003, because its goal asks for
// building 400 at level 3 and there is none.
TEST_F(ForecastGuideTest, FinishedEntriesAreSkippedInOneRefreshLeavingTheFourthCurrent) {
    ASSERT_EQ(stored(), "11000000");
    ui()->updateForeGuide();
    EXPECT_EQ(stored(), "11000003");
    EXPECT_TRUE(entryShown());
    EXPECT_EQ(entryIcon(), "fg_icon_4.png");
    // Its building goal not reached nor its requirement met: no glow, no pulse.
    EXPECT_FALSE(shown(ui()->m_foreGuideEffectSpr.get()));
    EXPECT_FALSE(shown(ui()->m_foreGuideParNode.get()));
    EXPECT_EQ(ui()->m_foreGuideNode->getNumberOfRunningActions(), 0u);
}

// Entry 11000004 asks for player level 7 and has goal 0, which is not finished, so the refresh
// stays on it and only its requirement decides about the glow.
TEST_F(ForecastGuideTest, AMetRequirementGlowsAndPulsesUntilItIsNoLongerMet) {
    setStored("11000004");
    HVRGlobalData::shared()->playerInfo.level = 7;
    ui()->updateForeGuide();
    EXPECT_EQ(entryIcon(), "fg_icon_5.png");
    EXPECT_TRUE(shown(ui()->m_foreGuideEffectSpr.get()));
    EXPECT_TRUE(shown(ui()->m_foreGuideParNode.get()));
    Node* entryNode = ui()->m_foreGuideNode.get();
    EXPECT_EQ(entryNode->getNumberOfRunningActions(), 1u);
    // The pulse grows to 1.2 in 1.5 s and shrinks back to 1 in another 1.5 s. The check 0.75 s
    // later falls in the middle of the next growth and shows that it repeats.
    step(1.5f, 1);
    EXPECT_NEAR(entryNode->getScale(), 1.2f, 0.01f);
    step(1.5f, 1);
    EXPECT_NEAR(entryNode->getScale(), 1.0f, 0.01f);
    step(0.75f, 1);
    EXPECT_GT(entryNode->getScale(), 1.05f);  // repeats

    HVRGlobalData::shared()->playerInfo.level = 6;
    ui()->updateForeGuide();
    EXPECT_FALSE(shown(ui()->m_foreGuideEffectSpr.get()));
    EXPECT_EQ(entryNode->getNumberOfRunningActions(), 0u);
    // The pulse is broken off while the entry is enlarged, so stopping the action is not enough;
    // the scale has to be put back to 1 as well.
    EXPECT_FLOAT_EQ(entryNode->getScale(), 1.0f);
}

TEST_F(ForecastGuideTest, TheEntrysEffectIsMadeOnceInItsHolder) {
    const std::string res = writableDir + "res/";
    // The test's own folder comes first in the search order, so the effect file written there is
    // the one found. The file is written before initParticle is called.
    FileUtils::getInstance()->setSearchPaths({res, writableDir, HVR_RESOURCES_DIR});
    particlefiles::writeEffects(res, {"UIrukou2"});
    HVRParticleController::initParticle();
    setStored("11000004");
    HVRGlobalData::shared()->playerInfo.level = 7;
    Node* holder = ui()->m_foreGuideParNode.get();
    // Empties the holder, so that the count below includes only what the two refreshes add.
    holder->removeAllChildren();
    // The second refresh has to find the effect of the first and leave it alone. Adding one per
    // refresh would leave two children in the holder.
    for (int refresh = 0; refresh < 2; ++refresh) ui()->updateForeGuide();
    ASSERT_EQ(holder->getChildrenCount(), 1u);
    auto* batch = dynamic_cast<ParticleBatchNode*>(holder->getChildren().at(0));
    ASSERT_NE(batch, nullptr);
    ASSERT_EQ(batch->getChildrenCount(), 1u);
    auto* effect = dynamic_cast<ParticleSystem*>(batch->getChildren().at(0));
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->getPosition(), Vec2::ZERO);
    EXPECT_TRUE(shown(holder));
}

// With the switch off the refresh returns before it looks at the chain, so an entry that was
// visible stays visible even with "-1" stored. Cases that expect hiding start visible and those
// that expect showing start hidden, so each result is a real change.
TEST_F(ForecastGuideTest, TheEntryHidesAtTheEndOfTheChainAndDuringTheNewPlayerTutorial) {
    const struct {
        const char* name;
        const char* stored;
        bool newPlayer;
        bool switchOn;
        bool shownBefore;
        bool shownAfter;
    } cases[] = {
        {"chain over", "-1", false, true, true, false},
        {"new-player tutorial", "11000004", true, true, true, false},
        {"switched off: untouched", "-1", false, false, true, true},
        {"an entry", "11000004", false, true, false, true},
        // Failure handling: an id without an entry shows the entry, its icon unchanged.
        {"no entry", "13999999", false, true, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        setStored(c.stored);
        // Set in each case, because the tutorial flag of one case would hide the entry in those
        // after it.
        guide()->setInNewGuide(c.newPlayer);
        HVRGlobalData::shared()->foreguideSwitch = c.switchOn;
        ui()->m_foreGuideNode->setVisible(c.shownBefore);
        ui()->updateForeGuide();
        EXPECT_EQ(entryShown(), c.shownAfter);
    }
}

// Finished entries that lead back to themselves end the skipping at the first repeated id.
TEST_F(ForecastGuideTest, ALoopOfFinishedEntriesEndsTheSkipping) {
    // From 12000001 the skipping goes to 12000002 and back to 12000001, an id it has already seen,
    // so it stops and that id is stored. From 13000000 it reaches 13999999, where there is no
    // entry whose goal could be tested. Without the check for repeats the refresh would not return
    // on the first two.
    const struct {
        const char* start;
        const char* after;
    } cases[] = {
        {"12000000", "12000000"},  // points at itself
        {"12000001", "12000001"},  // two entries pointing at each other
        {"13000000", "13999999"},  // a next without an entry
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.start);
        setStored(c.start);
        ui()->updateForeGuide();
        EXPECT_EQ(stored(), c.after);
        EXPECT_TRUE(entryShown());
    }
}

TEST_F(ForecastGuideTest, TheCardOffersTheButtonOnlyWhileTheRequirementIsMet) {
    // Level 3 just meets the "400;3" in para1 of the entry shown.
    building(kBarracks, 3);
    TextureCache::getInstance()->addImage("Common/Common_311.png", Size(560, 800));  // the sheet's picture
    HVRForeGuideDlg* met = HVRForeGuideDlg::create("11000003");
    ASSERT_NE(met, nullptr);
    EXPECT_EQ(met->getContentSize(), Director::getInstance()->getWinSize());
    EXPECT_EQ(met->getTitle()->getString(), "Coming next");
    // Each part of the description is followed by a line break, the last one included.
    EXPECT_EQ(met->getDescribeLabel()->getString(), "Build up\nGrow\n");
    EXPECT_TRUE(met->getBtnNode()->isVisible());
    EXPECT_FALSE(met->getTipNode()->isVisible());
    EXPECT_EQ(met->getGuideBtn()->getTitleForState(Control::State::NORMAL), "Go");
    EXPECT_TRUE(met->getGuideBtn()->isEnabled());
    // With the requirement met the tip labels are not merely hidden but not made, so callers have
    // to expect null here.
    EXPECT_EQ(met->getTipLabel(), nullptr);
    // The seven backgrounds share one batch under the card's area, behind the rest.
    Node* batch = met->getBackground(1)->getParent();
    ASSERT_NE(dynamic_cast<SpriteBatchNode*>(batch), nullptr);
    EXPECT_EQ(batch->getParent(), met->getTouchArea());
    // A negative order draws the batch before the other children of the area, which keeps the
    // backgrounds behind them.
    EXPECT_EQ(batch->getLocalZOrder(), -1);
    for (int n = 1; n <= HVRForeGuideDlg::kBackgrounds; ++n) EXPECT_EQ(met->getBackground(n)->getParent(), batch) << n;

    HVRGlobalData::shared()->buildings.clear();
    building(kBarracks, 2);
    // Made after the building dropped to level 2, so this card shows the tip in place of the
    // button.
    HVRForeGuideDlg* unmet = HVRForeGuideDlg::create("11000003");
    ASSERT_NE(unmet, nullptr);
    EXPECT_FALSE(unmet->getBtnNode()->isVisible());
    EXPECT_TRUE(unmet->getTipNode()->isVisible());
    Label* tip = unmet->getTipLabel();
    Label* tip2 = unmet->getTip2Label();
    ASSERT_NE(tip, nullptr);
    ASSERT_NE(tip2, nullptr);
    EXPECT_EQ(tip->getParent(), unmet->getTipNode());
    EXPECT_EQ(tip->getString(), "Reach level 3");  // the level part of "400;3"
    EXPECT_EQ(tip2->getString(), "Keep going");
    EXPECT_EQ(tip2->getColor(), Color3B::RED);
    EXPECT_EQ(tip->getSystemFontName(), "Helvetica");
    EXPECT_FLOAT_EQ(tip->getSystemFontSize(), 20);
    EXPECT_FLOAT_EQ(tip2->getMaxLineWidth(), 500);
    // Both labels are placed by their centres, so the distance is half of each height plus a gap
    // of 3. Two labels 24 high would be 27 apart, with the first one above.
    const float apart = tip->getContentSize().height / 2 + tip2->getContentSize().height / 2 + 3;
    EXPECT_FLOAT_EQ(tip->getPositionY() - tip2->getPositionY(), apart);
}

TEST_F(ForecastGuideTest, TheTipFillsItsPlaceholderFromPara1) {
    const struct {
        const char* id;
        const char* tip;
    } cases[] = {
        {"11000003", "Reach level 3"},     // building: the level after ";"
        {"11000004", "Reach level 7"},     // player level: para1 itself
        {"11000005", "Reach level {0}"},   // empty para1: unchanged
    };
    // Level 1 is below the 7 that 11000004 asks for, and no buildings are set up, so none of the
    // three requirements is met. A met one would leave the card without a tip label.
    HVRGlobalData::shared()->playerInfo.level = 1;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        HVRForeGuideDlg* card = HVRForeGuideDlg::create(c.id);
        ASSERT_NE(card, nullptr);
        ASSERT_NE(card->getTipLabel(), nullptr);
        EXPECT_EQ(card->getTipLabel()->getString(), c.tip);
    }
}

// An unknown id does not make create fail. The card comes back without an entry and without its
// texts, so anything that uses getEntry has to allow for null.
TEST_F(ForecastGuideTest, ACardWithoutAnEntryKeepsItsStaticLayout) {
    HVRForeGuideDlg* card = HVRForeGuideDlg::create("13999999");
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->getEntry(), nullptr);
    EXPECT_EQ(card->getTitle()->getString(), "");
    EXPECT_EQ(card->getTipLabel(), nullptr);
}

TEST_F(ForecastGuideTest, TheButtonAdvancesTheStoredEntryAndStartsItsGuide) {
    setStored("11000004");
    // Level 7 meets the entry's requirement, without which the card would show its tip and not the
    // button.
    HVRGlobalData::shared()->playerInfo.level = 7;
    ui()->updateForeGuide();
    ASSERT_TRUE(entryShown());
    // The tap on the entry opens the card of the stored entry.
    ui()->m_generalGambleBtnHint->setContentSize(Size(0, 0));  // fills the window until sized
    Node* icon = ui()->m_foreGuideSpr.get();
    icon->setAnchorPoint(Vec2::ZERO);
    icon->setPosition(600, 1000);
    // The tap aims at the centre of the icon, converted to world coordinates. Begin and end use
    // the same point.
    const Vec2 at = icon->convertToWorldSpace(Vec2(icon->getContentSize().width / 2, icon->getContentSize().height / 2));
    Touch touch;
    touch.setTouchInfo(1, at, true);
    ASSERT_TRUE(ui()->onTouchBegan(&touch, nullptr));
    touch.setTouchInfo(1, at, false);
    ui()->onTouchEnded(&touch, nullptr);
    auto* card = dynamic_cast<HVRForeGuideDlg*>(dialogs()->getCurrentDialog());
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->getEntryId(), "11000004");
    EXPECT_TRUE(card->getBtnNode()->isVisible());

    guide()->initForeGuide();  // the entries rebuilt while the card is open: the card keeps its own
    // The click has three effects: the stored id moves on from 11000004 to its next, "-1", the
    // card closes, and guide 5100200 starts. That guide belongs to the entry on the card, not to
    // the one that follows it.
    card->onGuideBtnClick();
    step();
    EXPECT_EQ(stored(), "-1");
    // Goes through all open dialogs, so a card left underneath another dialog would be noticed
    // too.
    for (HVRBaseDialog* open : dialogs()->getOpenDialogs()) EXPECT_EQ(dynamic_cast<HVRForeGuideDlg*>(open), nullptr);
    EXPECT_EQ(guide()->getCurrentId(), "5100200");
    EXPECT_FALSE(entryShown());  // the HUD refreshed: the chain is over
}

TEST_F(ForecastGuideTest, ATouchEndingOutsideTheCardClosesIt) {
    HVRForeGuideDlg* card = HVRForeGuideDlg::create("11000003");
    ASSERT_NE(card, nullptr);
    ASSERT_GE(dialogs()->addDialog(card, false, true), 0);
    step();
    Node* area = card->getTouchArea();
    ASSERT_NE(area, nullptr);
    const Vec2 inside = area->convertToWorldSpace(Vec2(area->getContentSize().width / 2, area->getContentSize().height / 2));
    // In the area's own coordinates (-5, -5) lies just outside its lower left corner.
    const Vec2 outside = area->convertToWorldSpace(Vec2(-5, -5));
    Touch touch;
    touch.setTouchInfo(1, inside, true);
    // A touch on the card is not claimed. The handlers are called directly here, so the end is
    // delivered all the same, and the card has to judge the position again to stay open.
    EXPECT_FALSE(card->onTouchBegan(&touch, nullptr));
    card->onTouchEnded(&touch, nullptr);
    step();
    EXPECT_EQ(dialogs()->getCurrDlgCount(), 1);

    touch.setTouchInfo(1, outside, true);
    EXPECT_TRUE(card->onTouchBegan(&touch, nullptr));
    card->onTouchEnded(&touch, nullptr);
    // The number of dialogs is read after a step, which gives the closing a frame to take effect.
    step();
    EXPECT_EQ(dialogs()->getCurrDlgCount(), 0);
}

}  // namespace
