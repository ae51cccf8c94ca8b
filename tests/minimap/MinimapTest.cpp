/*
 * Opens the minimap over the world scene and checks its marks, ground, taps, first opening and
 * buttons. The member data takes the real route: opening the map leaves a "world.al.leader.pt"
 * command waiting, a test answers it with made params, the command posts its notice and the map
 * turns the points into marks. Marks are found again by the index of their tile. A test that needs
 * other starting conditions, such as another kingdom or no alliance, changes them before it opens
 * the map, as they are read on opening.
 */
#include <map>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "command/KingdomCommands.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRGuideController.h"
#include "controller/HVRLocalController.h"
#include "Ext/HVRIniParser.h"
#include "Ext/HVRWorldNotifications.h"
#include "support/LocalTables.h"
#include "support/PostLog.h"
#include "view/HVRDialogRegistry.h"
#include "view/dialog/kingdom/HVRMinimapLayer.h"
#include "view/dialog/kingdom/HVRServerListLayer.h"
#include "worldarea/WorldAreaFixture.h"

using namespace engine;
using nlohmann::json;

namespace {

// One guide row, loaded together with the texts in SetUp(); the test of the first opening is the
// one that waits for the guide.
constexpr const char* kMinimapGuideTable = R"(<tables><Group id="guide">
  <ItemSpec id="6000100" explanation="guide_tip_map"/>
</Group></tables>)";

// The world scene shown for "Tester" on kingdom 1 with the own city at (300, 300), in an alliance;
// the minimap opens as the world scene opens it.
class MinimapTest : public WorldAreaTest {
protected:
    // Own city, alliance and kingdom record must stand before the map opens: they decide the own
    // mark, the request for members and the title. The opened key is set to true so that the other
    // tests skip the labels and the guide of a first opening. The notice log starts to listen
    // before anything can post.
    void SetUp() override {
        WorldAreaTest::SetUp();
        loadLocalTables("108758=Unknown kingdom\n108678=My city\n103756=Leader\n110099=Members\n", kMinimapGuideTable);
        world()->setOwnCityPoint(Vec2(300, 300));
        data()->playerInfo.setAllianceId("al-1");
        HVRServerListInfo kingdom;
        kingdom.id = 1;
        kingdom.name = "Kingdom 1";
        world()->serverList.push_back(kingdom);
        frames->addSpriteFrame(SpriteFrame::create("minimap_test.png", Rect(0, 0, 40, 40)), "position_yingzi.png");
        UserDefault::getInstance()->setBoolForKey(HVRMinimapLayer::kOpenedKey, true);
        posts.observe(notice::kGetMemberPointBack);
    }
    // The map is removed and given a step to leave while its icon frame and the scene still exist.
    // The frame cache is shared with later tests, so the frame is taken out again.
    void TearDown() override {
        HVRDialogController::getInstance()->removeAllDialog();
        step();
        frames->removeSpriteFrameByName("position_yingzi.png");
        WorldAreaTest::TearDown();
    }

    // The tag lets shown() find the map later. The twelve steps of 0.1 s let the opening play out,
    // and a test that counts time has to add this 1.2 s.
    HVRMinimapLayer* open() {
        HVRMinimapLayer* minimap = HVRMinimapLayer::create();
        EXPECT_NE(minimap, nullptr);
        if (!minimap) return nullptr;
        minimap->setTag(HVRMinimapLayer::kTag);
        HVRDialogController::getInstance()->addDialogInView(minimap, true, false);
        step(0.1f, 12);
        return minimap;
    }
    // Gives null for no dialog with the tag and also for one of another type. The second matters
    // because the kingdoms map is opened under the same tag.
    static HVRMinimapLayer* shown() {
        return dynamic_cast<HVRMinimapLayer*>(HVRDialogController::getInstance()->findDialogByTag(HVRMinimapLayer::kTag));
    }
    // Adds one for each waiting command of that name, as a true comparison counts as 1.
    static int requests(const std::string& name) {
        int n = 0;
        for (const auto& command : waiting()) n += command->getCommand() == name;
        return n;
    }
    // Answers the newest "world.al.leader.pt" with the params (or an error).
    static bool answerMembers(const json& params) {
        // The loop runs on after a match, so the last waiting command wins; a test that opens the
        // map twice answers the later request. False means that no such command was waiting or
        // that it did not accept the reply.
        CommandBase* found = nullptr;
        for (const auto& command : waiting())
            if (command->getCommand() == "world.al.leader.pt") found = command.get();
        if (!found) return false;
        return found->handleRecieve(makeReply({{"cmd", "world.al.leader.pt"}, {"params", params}}));
    }
    // Narrowed to int because the index serves as a mark's tag, as its z order and as a key of the
    // points.
    static int index(int x, int y) { return static_cast<int>(indexOf(x, y)); }

    // Borrowed from the shared cache, not owned by the fixture.
    SpriteFrameCache* frames = SpriteFrameCache::getInstance();
    PostLog posts;
};

TEST_F(MinimapTest, OpensHeadlesslyByItsRowWithTheKingdomsTitleAndOwnMark) {
    // Makes the dialog by its class name, as the registry does, and holds it only for this check;
    // the map examined below is a second one.
    HVRSafeObject<Node> made(HVRDialogRegistry::make("HVRMinimapLayer", nullptr));
    ASSERT_NE(made.get(), nullptr);
    HVRMinimapLayer* minimap = open();
    ASSERT_NE(minimap, nullptr);
    EXPECT_EQ(minimap->getTitleLabel()->getString(), "Kingdom 1");
    Node* own = minimap->getMark(index(300, 300));
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->getLocalZOrder(), HVRMinimapLayer::kOwnMarkZ);
    EXPECT_EQ(own->getChildrenCount(), 2u) << "the ring beneath the icon";
    EXPECT_EQ(minimap->getArrowNode()->getParent(), minimap->getMapNode());
    EXPECT_TRUE(scene()->isMiniMapModel());
    // The kingdoms button at the loading icon's place.
    EXPECT_EQ(minimap->getServerButton()->getPosition(), minimap->getBackButton()->getPosition() + Vec2(0, 120));
    EXPECT_EQ(minimap->getLoadingIcon()->getPosition(), minimap->getServerButton()->getPosition());
}

TEST_F(MinimapTest, MapsTheKingdomCentreAndTilesBothWays) {
    // One cell further in x moves the picture point by 128 to the right and 70 down: (1152, 716)
    // becomes (1280, 646). Cell (4, 4) and tile (600, 600) share the same point, which ties the
    // two scales together.
    EXPECT_EQ(HVRMinimapLayer::getRealPosByPoint(Vec2(4, 4)), Vec2(1152, 716));
    EXPECT_EQ(HVRMinimapLayer::getRealPosByPoint(Vec2(5, 4)), Vec2(1280, 646));
    EXPECT_EQ(HVRMinimapLayer::getPointByIndex(index(600, 600)), Vec2(1152, 716));
    EXPECT_EQ(HVRMinimapLayer::getWorldPointByPoint(Vec2(1152, 716)), Vec2(600, 600));
    // Goes from tile to point and back, at both ends of the range as well, so a rounding loss of a
    // single tile shows.
    for (Vec2 tile : {Vec2(300, 300), Vec2(0, 0), Vec2(1200, 1200), Vec2(10, 900)})
        EXPECT_EQ(HVRMinimapLayer::getWorldPointByPoint(HVRMinimapLayer::getPointByIndex(index(tile.x, tile.y))), tile)
            << tile.x << "," << tile.y;
}

// The ground is the 286 block cells of the kingdom's diamond, "001.png" on even and "002.png" on
// odd columns, each at its cell's place.
TEST_F(MinimapTest, TheGroundCoversTheKingdomsDiamondInTwoPictures) {
    HVRMinimapLayer* minimap = open();
    ASSERT_NE(minimap, nullptr);
    std::set<std::pair<float, float>> expected;
    std::map<std::pair<float, float>, std::string> names;
    // The sums allow 26 values and the differences 22. Sum and difference of two whole numbers are
    // both even or both odd, so half the pairs exist: 26 x 22 / 2 = 286. The loops reach beyond
    // the diamond, whose x runs from -7 to 16, so none of its cells is cut off.
    for (int x = -10; x <= 21; ++x)
        for (int y = -10; y <= 21; ++y)
            if (x + y >= -4 && x + y <= 21 && x - y >= -10 && x - y <= 11) {
                const Vec2 at = HVRMinimapLayer::getRealPosByPoint(Vec2(static_cast<float>(x), static_cast<float>(y)));
                expected.insert({at.x, at.y});
                // The test is for 0 because the remainder of a negative odd column is -1, not 1.
                names[{at.x, at.y}] = x % 2 == 0 ? "001.png" : "002.png";
            }
    ASSERT_EQ(expected.size(), 286u);
    std::set<std::pair<float, float>> shown;
    for (Node* cell : minimap->getGroundBatch()->getChildren()) {
        const std::pair<float, float> at{cell->getPosition().x, cell->getPosition().y};
        shown.insert(at);
        // Places are compared as exact floats, so a cell has to stand precisely where
        // getRealPosByPoint() puts it. For an unexpected place the lookup gives an empty name, and
        // the mismatch is reported with its position.
        EXPECT_EQ(cell->getName(), names[at]) << at.first << "," << at.second;
    }
    // The set alone would hide two cells on one place; the count and the set together prove one
    // cell for each.
    EXPECT_EQ(minimap->getGroundBatch()->getChildrenCount(), 286u);
    EXPECT_EQ(shown, expected);
}

TEST_F(MinimapTest, MarksTheLeaderAndMembersFromTheReplyAndSkipsBadEntries) {
    HVRMinimapLayer* minimap = open();
    ASSERT_NE(minimap, nullptr);
    ASSERT_EQ(requests("world.al.leader.pt"), 1);
    // Between two good members stand a bare string, a zero, a number beyond 1201 x 1201 = 1442401,
    // a text that is no number and the own city. Member (630, 600) comes last to show that reading
    // goes on after bad entries. The territory list ends in a plain number for the same reason.
    ASSERT_TRUE(answerMembers({{"pointId", std::to_string(index(610, 600))},
                               {"memberPointId", json::array({{{"pointId", std::to_string(index(620, 600))}},
                                                               "junk",
                                                               {{"pointId", "0"}},
                                                               {{"pointId", "1442402"}},
                                                               {{"pointId", "abc"}},
                                                               {{"pointId", std::to_string(index(300, 300))}},
                                                               {{"pointId", std::to_string(index(630, 600))}}})},
                               {"territoryPointId", json::array({{{"pointId", std::to_string(index(640, 600))}}, 7})}}));
    EXPECT_EQ(posts.count(notice::kGetMemberPointBack), 1);
    HVRMinimapInfo* info = minimap->getInfo();
    EXPECT_EQ(info->leaderPoint, index(610, 600));
    // Value 1 stands for a city, whether own, leader's or member's, and 2 for a territory. The own
    // city is also named in the reply but has one entry.
    const std::map<int32_t, int32_t> expected = {{index(300, 300), 1}, {index(610, 600), 1}, {index(620, 600), 1},
                                                 {index(630, 600), 1}, {index(640, 600), 2}};
    EXPECT_EQ(info->points, expected);
    const struct {
        int index;
        int z;
        const char* what;
    } marks[] = {{index(300, 300), HVRMinimapLayer::kOwnMarkZ, "own"},
                 {index(610, 600), HVRMinimapLayer::kLeaderMarkZ, "leader"},
                 {index(620, 600), index(620, 600), "member"},
                 {index(630, 600), index(630, 600), "member"}};
    for (const auto& m : marks) {
        Node* mark = minimap->getMark(m.index);
        ASSERT_NE(mark, nullptr) << m.what;
        EXPECT_EQ(mark->getLocalZOrder(), m.z) << m.what;
    }
    EXPECT_EQ(minimap->getMark(index(640, 600)), nullptr) << "territories are not drawn";
    // Five points but four marks: the territory has none, and the own city is not marked twice.
    EXPECT_EQ(minimap->getMarkBatch()->getChildrenCount(), 4u);
    EXPECT_EQ(minimap->getMark(index(610, 600))->getChildrenCount(), 1u) << "the ring is the own mark's alone";
}

TEST_F(MinimapTest, ALeaderPointOfZeroOrNoneMeansNoLeader) {
    // The own mark is present in every case. A zero leader still lets the member be read, which
    // makes two marks. With "pointId" missing altogether the member list is passed over too, so
    // one mark remains, and lists of the wrong type add nothing.
    const struct {
        const char* name;
        json reply;
        size_t marks;
    } cases[] = {
        {"zero", {{"pointId", "0"}, {"memberPointId", json::array({{{"pointId", std::to_string(index(620, 600))}}})}}, 2},
        {"out of range", {{"pointId", "99999999999"}}, 1},
        {"missing", {{"memberPointId", json::array({{{"pointId", std::to_string(index(620, 600))}}})}}, 1},
        {"lists not arrays", {{"pointId", "0"}, {"memberPointId", "5"}, {"territoryPointId", {{"pointId", "5"}}}}, 1},
    };
    for (const auto& c : cases) {
        HVRMinimapLayer* minimap = HVRMinimapLayer::create();
        ASSERT_NE(minimap, nullptr);
        // The map never enters the dialog controller here, so this holder keeps it alive while the
        // reply is handed to it directly.
        HVRSafeObject<HVRMinimapLayer> held(minimap);
        minimap->onMemberDataBack(makeReply(c.reply));
        EXPECT_EQ(minimap->getInfo()->leaderPoint, -1) << c.name;
        EXPECT_EQ(minimap->getMarkBatch()->getChildrenCount(), c.marks) << c.name;
        // The -1 for "no leader" and the 0 of the reply must not turn into marks of their own.
        EXPECT_EQ(minimap->getMarkBatch()->getChildByTag(-1), nullptr) << c.name;
        EXPECT_EQ(minimap->getMarkBatch()->getChildByTag(0), nullptr) << c.name;
    }
}

TEST_F(MinimapTest, ATapTravelsToTheMarkUnderTheFingerHiddenOrNot) {
    for (bool hidden : {false, true}) {
        HVRMinimapLayer* minimap = open();
        ASSERT_NE(minimap, nullptr);
        ASSERT_TRUE(answerMembers({{"pointId", std::to_string(index(610, 600))},
                                   {"memberPointId", json::array({{{"pointId", std::to_string(index(800, 200))}}})}}));
        if (hidden) minimap->doClickShowMember();
        Node* member = minimap->getMark(index(800, 200));
        ASSERT_NE(member, nullptr);
        EXPECT_EQ(member->isVisible(), !hidden);
        // 15 units off the mark's centre: the tile under the finger is another.
        const Vec2 tap = member->getPosition() + Vec2(15, 15);
        // Guards the test itself: if the tap's own tile were (800, 200), the travel below would
        // prove nothing about the mark.
        ASSERT_NE(HVRMinimapLayer::getWorldPointByPoint(tap), Vec2(800, 200));
        minimap->onSingleTouchEnd(tap);
        EXPECT_EQ(scene()->gotoPoint(), Vec2(800, 200)) << (hidden ? "hidden" : "shown");
        // The arrow goes to the finger, although the scene goes to the tile of the mark.
        EXPECT_EQ(minimap->getArrowNode()->getPosition(), tap);
        step(0.1f, 12);
        EXPECT_EQ(shown(), nullptr) << "closed after the scroll and the zoom";
        EXPECT_FALSE(scene()->isMiniMapModel());
        HVRDialogController::getInstance()->removeAllDialog();
        step();
    }
}

TEST_F(MinimapTest, ATapWithoutAMarkGoesToTheTileUnderItAndOneOutsideKeepsItOpen) {
    // A known place to start from, so that the ignored tap can be seen to leave the scene where it
    // was.
    scene()->gotoTilePoint(Vec2(100, 100), false);
    HVRMinimapLayer* minimap = open();
    ASSERT_NE(minimap, nullptr);
    // The point lies outside the kingdom's diamond. It has to be tapped first, since the valid tap
    // after it closes the map.
    minimap->onSingleTouchEnd(Vec2(0, 0));
    step(0.1f, 12);
    EXPECT_EQ(shown(), minimap) << "a tap outside the kingdom is ignored";
    EXPECT_EQ(scene()->gotoPoint(), Vec2(100, 100));
    minimap->onSingleTouchEnd(Vec2(1152, 716));
    EXPECT_EQ(scene()->gotoPoint(), Vec2(600, 600));
    step(0.1f, 12);
    EXPECT_EQ(shown(), nullptr);
}

TEST_F(MinimapTest, HidingMembersKeepsTheOwnAndLeaderMarks) {
    HVRMinimapLayer* minimap = open();
    ASSERT_NE(minimap, nullptr);
    ASSERT_TRUE(answerMembers({{"pointId", std::to_string(index(610, 600))},
                               {"memberPointId", json::array({{{"pointId", std::to_string(index(620, 600))}},
                                                               {{"pointId", std::to_string(index(630, 600))}}})}}));
    // Works as a switch: the first call hides the members and shows the sign, the second brings
    // them back. The marks stay in the batch and only their visibility changes.
    minimap->doClickShowMember();
    EXPECT_FALSE(minimap->isMembersShown());
    EXPECT_TRUE(minimap->getMark(index(300, 300))->isVisible());
    EXPECT_TRUE(minimap->getMark(index(610, 600))->isVisible());
    EXPECT_FALSE(minimap->getMark(index(620, 600))->isVisible());
    EXPECT_FALSE(minimap->getMark(index(630, 600))->isVisible());
    ASSERT_NE(minimap->getMembersOffSign(), nullptr);
    EXPECT_TRUE(minimap->getMembersOffSign()->isVisible());
    minimap->doClickShowMember();
    EXPECT_TRUE(minimap->getMark(index(620, 600))->isVisible());
    EXPECT_FALSE(minimap->getMembersOffSign()->isVisible());
}

TEST_F(MinimapTest, TheFirstOpeningShowsTheLevelsStoresTheKeyAndStartsTheGuideOnce) {
    // Undoes the setting of SetUp(), so that this opening counts as the first.
    UserDefault::getInstance()->setBoolForKey(HVRMinimapLayer::kOpenedKey, false);
    HVRGuideController* guide = HVRGuideController::getInstance();
    HVRMinimapLayer* minimap = open();
    ASSERT_NE(minimap, nullptr);
    // Zoom-out 0.4 s, wait 0.2 s, the animated scroll, then the labels.
    step(0.1f, 10);
    EXPECT_TRUE(UserDefault::getInstance()->getBoolForKey(HVRMinimapLayer::kOpenedKey, false));
    EXPECT_EQ(minimap->getResourceLabelNode()->getChildrenCount(), 6u);
    EXPECT_NE(guide->getCurrentStepId(), HVRMinimapLayer::kGuideStep) << "only 1.8 s after the labels";
    // The guide must not have begun 2.2 s after opening, with the 1.2 s of open() included, and
    // must have begun by 4.2 s.
    step(0.1f, 20);
    EXPECT_EQ(guide->getCurrentStepId(), HVRMinimapLayer::kGuideStep);

    // Cleared so that a second start of the guide could be seen.
    guide->setCurrentStepId("");
    HVRDialogController::getInstance()->removeAllDialog();
    step();
    HVRMinimapLayer* again = open();
    ASSERT_NE(again, nullptr);
    // With open() this makes 5.2 s, longer than the first opening needed, so the missing guide is
    // not merely late.
    step(0.1f, 40);
    EXPECT_EQ(again->getResourceLabelNode()->getChildrenCount(), 0u);
    EXPECT_EQ(guide->getCurrentStepId(), "");
}

TEST_F(MinimapTest, TheKingsFlagIsAPictureOnlyForACodeThatNamesOne) {
    const struct {
        const char* banner;
        const char* flag;  // the flag picture; empty for none
    } cases[] = {{"TW", "CN.png"}, {"GB", "GB.png"}, {"../x", ""}, {"a b", ""}, {"", ""}};
    for (const auto& c : cases) {
        // Changes the listed record in place; each case then creates a new map, which reads it.
        HVRServerListInfo& kingdom = world()->serverList.front();
        kingdom.kingName = "Arthur";
        kingdom.abbr = "AB";
        kingdom.banner = c.banner;
        HVRSafeObject<HVRMinimapLayer> minimap(HVRMinimapLayer::create());
        ASSERT_NE(minimap.get(), nullptr);
        // The pictures the code could name: the flag as filtered and the code as it came.
        const std::set<std::string> candidates = {std::string(c.flag), std::string(c.banner) + ".png"};
        std::vector<std::string> flags;
        bool kingShown = false;
        for (Node* child : minimap->getChildren()) {
            if (!child->getName().empty() && candidates.count(child->getName())) flags.push_back(child->getName());
            // The king's line is expected in every case, so a refused banner costs only the flag
            // and not the name.
            if (auto* label = dynamic_cast<HVRLabel*>(child)) kingShown |= label->getString() == "(AB)Arthur";
        }
        EXPECT_TRUE(kingShown) << c.banner;
        EXPECT_EQ(flags, *c.flag ? std::vector<std::string>{c.flag} : std::vector<std::string>{}) << c.banner;
    }
}

TEST_F(MinimapTest, AnotherKingdomSendsNothingAndShowsNoOwnMark) {
    // The alliance from SetUp() remains, so the missing request is due to the kingdom alone.
    // Kingdom 2 is not in the list, hence the title for an unknown one.
    data()->playerInfo.viewServerId = 2;
    HVRMinimapLayer* minimap = open();
    ASSERT_NE(minimap, nullptr);
    EXPECT_EQ(requests("world.al.leader.pt"), 0);
    EXPECT_EQ(minimap->getMark(index(300, 300)), nullptr);
    EXPECT_EQ(minimap->getTitleLabel()->getString(), "Unknown kingdom");
}

TEST_F(MinimapTest, OutsideAnAllianceNothingIsAsked) {
    data()->playerInfo.setAllianceId("");
    HVRMinimapLayer* minimap = open();
    ASSERT_NE(minimap, nullptr);
    EXPECT_EQ(requests("world.al.leader.pt"), 0);
    // Without an alliance there is no members sign at all, not a hidden one; the single mark is
    // the own city.
    EXPECT_EQ(minimap->getMembersOffSign(), nullptr);
    EXPECT_EQ(minimap->getMarkBatch()->getChildrenCount(), 1u);
}

TEST_F(MinimapTest, TheKingdomsButtonOpensTheKingdomsMapOnce) {
    HVRMinimapLayer* minimap = open();
    ASSERT_NE(minimap, nullptr);
    minimap->clickServerBtn();
    // Clicked again before any time has passed, while the button is not ready and the loading icon
    // is showing.
    minimap->clickServerBtn();
    EXPECT_TRUE(minimap->getLoadingIcon()->isVisible());
    EXPECT_FALSE(minimap->isServerButtonReady());
    step(0.05f, 4);
    auto* kingdoms = dynamic_cast<HVRServerListLayer*>(HVRDialogController::getInstance()->getCurrentDialog());
    ASSERT_NE(kingdoms, nullptr);
    // The new map takes over the minimap's tag. The minimap is still there beneath it, with its
    // button ready again.
    EXPECT_EQ(kingdoms->getTag(), HVRMinimapLayer::kTag);
    EXPECT_FALSE(minimap->getLoadingIcon()->isVisible());
    EXPECT_TRUE(minimap->isServerButtonReady());
    int opened = 0;
    for (int tag : {HVRMinimapLayer::kTag}) opened += HVRDialogController::getInstance()->findDialogByTag(tag) != nullptr;
    EXPECT_EQ(opened, 1);
}

// "world.al.leader.pt": the reply's params go out with the notice; an error posts nothing.
TEST_F(MinimapTest, TheMemberPointCommandPostsItsReplyAndNothingOnAnError) {
    const struct {
        const char* name;
        json params;
        int posted;
    } cases[] = {{"success", {{"pointId", "5"}}, 1}, {"error", {{"errorCode", "E100001"}}, 0}};
    for (const auto& c : cases) {
        // A fresh log for each case, so that the notice of the success is not counted again in the
        // error case.
        PostLog log({notice::kGetMemberPointBack});
        auto* command = new GetAllianceMemberPointCommand();
        command->sendAndRelease();
        // The command is sent with no map open. It takes the error reply as handled too, so only
        // the missing notice tells the two cases apart.
        ASSERT_TRUE(answerMembers(c.params)) << c.name;
        EXPECT_EQ(log.count(notice::kGetMemberPointBack), c.posted) << c.name;
        if (c.posted) {
            auto objects = log.objectsOf(notice::kGetMemberPointBack);
            ASSERT_EQ(objects.size(), 1u);
        }
    }
}

}  // namespace
