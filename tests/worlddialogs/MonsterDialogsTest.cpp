/*
 * Runs the monster camp, maze and wild monster dialogs against a development server whose replies
 * are scripted per test. A test puts the world state in place (a tile, a stationed march, the
 * stamina, the beaten level), creates a dialog and mostly shows it, lets frames and replies run
 * through step() and settle(), then reads the dialog's getters and labels. The clock is set to a
 * fixed moment and the start and end times in the replies are offsets from it, so the expected
 * texts can be worked out beforehand. State that a dialog reads while it opens has to be set
 * before it is created.
 */
#include <gtest/gtest.h>

#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRCityNotifications.h"
#include "Ext/HVRWorldNotifications.h"
#include "scene/world/HVRMazeController.h"
#include "support/PostLog.h"
#include "view/dialog/HVRMarchDlg.h"
#include "view/dialog/HVRMonsterAttackDetailDlg.h"
#include "view/world/HVRMonsterDetailDlg.h"
#include "view/world/HVRWildMonsterDlg.h"
#include "worlddialogs/WorldDialogsFixture.h"

using namespace engine;
using json = nlohmann::json;

namespace {

constexpr int kCamp = 600601;
constexpr double kNowMs = 1700000000000.0;
// The reward test leans on these numbers: the monster's level 12 lies just above the beaten level
// 11, and the list holds five rewards where the dialog is expected to give three. An id absent
// here, such as 599999, exercises the lookup that finds nothing.
const char* const kMonsterDatabase =
    "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<tables><Group id=\"monster\">"
    "<ItemSpec id=\"500012\" name=\"Herd\" level=\"12\" description=\"\" icon_body=\"herd\""
    " reward=\"200101,200102,200103,200104,200105\" firstreward=\"200201\"/>"
    "</Group></tables>";

class MonsterDialogsTest : public WorldDialogsFixture {
protected:
    MonsterDialogsTest() : WorldDialogsFixture(kMonsterDatabase) {}
    void SetUp() override {
        WorldDialogsFixture::SetUp();
        HVRWorldMapData::shared()->resetTime(kNowMs);
        data()->worldConfig.pveTimes = {30, 60, 120, 480};
        // A fixed seed makes the controller's random draws repeat from run to run; the maze test
        // expects an exact opened index.
        HVRMazeController::getInstance()->seedRandom(7);
    }
    // The camp's main tile, ending in `minutes`.
    static void camp(double minutes) {
        // A reference, so the lines below fill the table's own entry and not a copy.
        HVRWorldCityInfo& tile = world()->cityTable[kCamp];
        tile.setInfo(kCamp);
        tile.cityType = WORLD_CITY_MONSTER_CAMP;
        // Milliseconds on the world's clock: 90 minutes give now + 5,400,000.
        tile.monsterRefreshTime = world()->getTime() + minutes * 60000;
    }
    // Null when the current dialog is of another kind, so a test can use it both to fetch the
    // march dialog and to prove that none opened.
    static HVRMarchDlg* marchDialog() { return dynamic_cast<HVRMarchDlg*>(HVRDialogController::getInstance()->getCurrentDialog()); }
    static json records(int count) {
        json list = json::array();
        // The entries are identical; the tests depend on how many there are, not on what they
        // hold.
        for (int i = 0; i < count; ++i) list.push_back({{"t", "1"}, {"time", "1"}, {"wp", std::to_string(kCamp)}});
        return list;
    }
};

// An option is open when its length in minutes fits into the time the camp has left. With 90
// minutes left, 30 and 60 fit, while 120 and 480 do not. Titles change from minutes to hours at
// 60, so 120 reads "2 h".
TEST_F(MonsterDialogsTest, CampOptionsReadTheirLengthsAndCloseThoseTheCampOutlasts) {
    camp(90);
    HVRMonsterDetailDlg* detail = HVRMonsterDetailDlg::create(kCamp);
    ASSERT_TRUE(show(detail));
    const char* titles[] = {"30 min", "1 h", "2 h", "8 h"};
    const bool enabled[] = {true, true, false, false};
    for (int option = 1; option <= 4; ++option) {
        SCOPED_TRACE(option);
        ASSERT_NE(detail->getButton(option), nullptr);
        EXPECT_EQ(detail->getButton(option)->getTitleForState(Control::State::NORMAL), titles[option - 1]);
        EXPECT_EQ(detail->getButton(option)->isEnabled(), enabled[option - 1]);
    }
    // They stay off: the dialog never enables them again.
    data()->worldConfig.pveTimes = {1, 1, 1, 1};
    // One minute would fit easily into the 90 left, so a button still off after these updates
    // shows that the new lengths do not reopen it.
    step(1.0f, 2);
    EXPECT_FALSE(detail->getButton(3)->isEnabled());
    EXPECT_EQ(detail->getGuideNode("any"), detail->getButton(1));

    // The log has to exist before the panel opens, or it would miss the notice checked at the end.
    PostLog posts({notice::kGuideIndexChange});
    detail->openMarchPanel(1);
    step();
    HVRMarchDlg* march = marchDialog();
    ASSERT_NE(march, nullptr);
    EXPECT_EQ(march->getTargetIndex(), static_cast<uint32_t>(kCamp));
    EXPECT_EQ(march->getHaveOwner(), 2u);
    EXPECT_EQ(march->getTroopLimit(), 0);
    // The owner value 2 and march type 11 belong to the camp; a wild monster's march, tested
    // further down, carries 0 and -1.
    EXPECT_EQ(march->getMarchType(), 11);
    EXPECT_EQ(march->getWtIndex(), -1);
    EXPECT_EQ(posts.objectsOf(notice::kGuideIndexChange), std::vector<std::string>{"TX_15"});
}

TEST_F(MonsterDialogsTest, TheCampDetailGivesWayToTheMazeOnceTheOwnMarchAttacks) {
    camp(90);
    // The attack began 60 seconds ago and ends in 600, so it is under way when the maze opens.
    // With an end in the past the maze would close itself and the checks below would find no
    // dialog. The times travel as strings of milliseconds, hence the factor 1000.
    server.setReply("world.get.detail", {{"$echo", {"point"}}, {"erp", records(1)},
                                         {"st", std::to_string((1700000000LL - 60) * 1000)}, {"et", std::to_string((1700000000LL + 600) * 1000)}});
    // The test expects this dialog to close and still asks shown() about it afterwards, so it
    // holds the dialog in a safe object instead of a bare pointer.
    HVRSafeObject<HVRMonsterDetailDlg> detail(HVRMonsterDetailDlg::create(kCamp));
    ASSERT_TRUE(show(detail.get()));
    // Entered after the dialog is up: the change must be picked up by the running dialog in its
    // updates, not at creation.
    world()->stationedMarchTable[kCamp] = "m-1";
    step(1.0f, 2);
    settle();
    EXPECT_FALSE(shown(detail.get()));
    auto* maze = dynamic_cast<HVRMonsterAttackDetailDlg*>(HVRDialogController::getInstance()->getCurrentDialog());
    ASSERT_NE(maze, nullptr);
    EXPECT_EQ(maze->getIndex(), static_cast<uint32_t>(kCamp));
    EXPECT_EQ(maze->getRecords()->count(), 1u);
}

TEST_F(MonsterDialogsTest, TheMazeOfSevenRecordsComesFromTheDetailReply) {
    world()->stationedMarchTable[kCamp] = "m-1";
    observe(notice::kWorldDetailView);
    // In seconds, 600 behind and 3000 ahead of the clock, which makes a length of 3600.
    const int64_t start = 1700000000 - 600, end = 1700000000 + 3000;
    server.setReply("world.get.detail", {{"$echo", {"point"}}, {"mmhp", "1000"}, {"mchp", "400"}, {"erp", records(7)},
                                         {"st", std::to_string(start * 1000)}, {"et", std::to_string(end * 1000)}});
    HVRMonsterAttackDetailDlg* maze = HVRMonsterAttackDetailDlg::create(kCamp);
    ASSERT_TRUE(show(maze));
    settle();
    ASSERT_EQ(paramsOf("world.get.detail").size(), 1u);
    // The server id comes from the fixture, which sets both the player's own and the viewed server
    // to 1.
    EXPECT_EQ(paramsOf("world.get.detail")[0], (json{{"point", kCamp}, {"serverId", 1}}));
    EXPECT_EQ(posted(notice::kWorldDetailView), 1);
    ASSERT_EQ(maze->getRecords()->count(), 7u);
    EXPECT_EQ(maze->numberOfCellsInTableView(maze->getTable()), 8) << "seven lines and the waiting line";
    EXPECT_EQ(HVRMazeController::getInstance()->getOpenedIdx(kCamp), 3);
    // Numbers count up from 6 and the picture depends on the position: flags 6 and 7 share one,
    // the third, 8, has its own, and those from 9 on share another. The third position equals the
    // opened index 3, and 8 is the number following the seven records.
    const auto flags = maze->getFlags();
    ASSERT_FALSE(flags.empty());
    for (size_t i = 0; i < flags.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(flags[i].number, std::to_string(6 + i));
        const char* picture = i + 1 < 3 ? "NewWorldMonsterView_qi_cheng.png"
                              : i + 1 == 3 ? "NewWorldMonsterView_qi_hong.png" : "NewWorldMonsterView_qi_hui.png";
        EXPECT_EQ(flags[i].picture, picture);
    }
    // 600 / 3600 is 16.7 %, rounded to 17. The 400 of 1000 in the reply would give 40 %, so the
    // label follows time and not those two values.
    EXPECT_EQ(maze->getProgressLabel()->getString(), "17%") << "600 of 3600 seconds";
    EXPECT_NE(maze->getCountdownLabel(), nullptr);
}

// Progress is 1 - left / length, held between 0 and 1: 50 of 100 gives 0.5, 150 of 100 would be
// -0.5 and gives 0, -10 of 100 would be 1.1 and gives 1. A length of zero or less has to be caught
// first: 5 of -20 would come to 1.25 and be cut to 1 instead of the 0 expected here.
TEST_F(MonsterDialogsTest, ProgressWithoutALengthIsZero) {
    const struct {
        double left, length;
        float progress;
    } cases[] = {{50, 100, 0.5f}, {150, 100, 0}, {-10, 100, 1}, {5, 0, 0}, {5, -20, 0}};
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(HVRMonsterAttackDetailDlg::progressOf(c.left, c.length), c.progress) << c.left << " of " << c.length;
    // A start equal to its end, still ahead: 0 %, and the view stays.
    const int64_t at = 1700000000 + 300;
    server.setReply("world.get.detail", {{"$echo", {"point"}}, {"erp", records(2)},
                                         {"st", std::to_string(at * 1000)}, {"et", std::to_string(at * 1000)}});
    HVRMonsterAttackDetailDlg* maze = HVRMonsterAttackDetailDlg::create(kCamp);
    ASSERT_TRUE(show(maze));
    settle();
    EXPECT_TRUE(shown(maze));
    EXPECT_EQ(maze->getProgressLabel()->getString(), "0%");
}

TEST_F(MonsterDialogsTest, AnAttackAlreadyOverClosesTheMazeAtOnce) {
    world()->stationedMarchTable[kCamp] = "m-1";
    const int64_t end = 1700000000 - 5;
    // The reply comes once the maze is open, however fast the server answers.
    server.setSilent("world.get.detail", true);
    HVRSafeObject<HVRMonsterAttackDetailDlg> maze(HVRMonsterAttackDetailDlg::create(kCamp));
    // show() runs a step and reports whether the dialog is still running, so a reply that closed
    // the maze within that step would fail the test here.
    ASSERT_TRUE(show(maze.get()));
    ASSERT_TRUE(server.waitForReceived("world.get.detail", 5000));
    // A pushed message names its point itself, where the scripted replies take it over from the
    // request through "$echo".
    server.push({{"cmd", "world.get.detail"},
                 {"params", {{"point", std::to_string(kCamp)}, {"erp", records(3)},
                             {"st", std::to_string((end - 600) * 1000)}, {"et", std::to_string(end * 1000)}}}});
    settle();
    EXPECT_FALSE(shown(maze.get()));
    // Closing also drops the stationed march entered above.
    EXPECT_EQ(world()->stationedMarchTable.count(kCamp), 0u);
}

// Below the monster's level the first reward is offered, from that level on the ordinary ones: 11
// against 12 is a first kill, 12 against 12 is not. The ordinary list stops at three ids, and the
// fourth text is the chest in both cases.
TEST_F(MonsterDialogsTest, TheWildMonstersRewardsFollowTheHighestBeatenLevel) {
    HVRWorldCityInfo tile;
    tile.setInfo(kCamp);
    tile.cityType = WORLD_CITY_FIELD_MONSTER;
    tile.monsterId = "500012";
    struct Case {
        int beaten;
        const char* caption;
        std::vector<std::string> rewards;
    };
    const Case cases[] = {{11, "First kill", {"200201"}}, {12, "Drops", {"200101", "200102", "200103"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.beaten);
        world()->pveLevel = c.beaten;
        HVRSafeObject<HVRWildMonsterDlg> dialog(HVRWildMonsterDlg::create(tile));
        ASSERT_TRUE(dialog);
        EXPECT_EQ(dialog->label("m_dropText")->getString(), c.caption);
        EXPECT_EQ(dialog->getRewardIds(), c.rewards);
        EXPECT_EQ(dialog->label("m_itemText4")->getString(), "Chest");
        // A player without march power meets stage 6, which leaves the level line as laid out.
        EXPECT_EQ(world()->getFieldMonsterStage("500012"), 6);
        EXPECT_EQ(dialog->label("m_lvText")->getString(), "");
    }
    // A monster the database lacks: no rewards, empty texts, the chest still.
    tile.monsterId = "599999";
    // The lowest beaten level, so that a missing monster is compared at 0 against 0.
    world()->pveLevel = 0;
    HVRSafeObject<HVRWildMonsterDlg> unknown(HVRWildMonsterDlg::create(tile));
    ASSERT_TRUE(unknown);
    EXPECT_TRUE(unknown->getRewardIds().empty());
    EXPECT_EQ(unknown->label("m_dropText")->getString(), "Drops") << "level 0 is no first kill";
    EXPECT_EQ(unknown->label("m_nameAndLvText")->getString(), "");
    EXPECT_EQ(unknown->label("m_itemText4")->getString(), "Chest");
}

TEST_F(MonsterDialogsTest, AttackingAWildMonsterNeedsStamina) {
    HVRWorldCityInfo tile;
    tile.setInfo(kCamp + 1);
    tile.parentCityIndex = kCamp;
    tile.cityType = WORLD_CITY_FIELD_MONSTER;
    tile.monsterId = "500012";
    data()->worldConfig.monsterDecr = 10;
    // One short of the cost of 10. The second try has exactly 10, which is enough, so the
    // comparison must let equality pass.
    world()->staminaValue = 9;
    HVRWildMonsterDlg* dialog = HVRWildMonsterDlg::create(tile);
    ASSERT_TRUE(show(dialog));
    dialog->onAttackButton(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    step();
    EXPECT_EQ(shownHintText(), "Too tired");
    EXPECT_EQ(marchDialog(), nullptr);
    EXPECT_TRUE(shown(dialog));
    world()->staminaValue = 10;
    dialog->onAttackButton(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    step();
    HVRMarchDlg* march = marchDialog();
    ASSERT_NE(march, nullptr);
    // The tile clicked is kCamp + 1, but the march has to go to its parent.
    EXPECT_EQ(march->getTargetIndex(), static_cast<uint32_t>(kCamp)) << "the main tile";
    EXPECT_EQ(march->getHaveOwner(), 0u);
    EXPECT_EQ(march->getMarchType(), -1);
}

}  // namespace
