/*
 * Plays the tutorial world on a running scene with taps and timed runs, and checks it by its nodes
 * and by the guide codes it posts. A tap on the castle leads to a pop-up, the pop-up's button to
 * the march dialog; the rescue march goes out, attacks and comes home on its own clock. The world
 * is one shared instance, so the fixture destroys it after each test and the march test also
 * between its cases.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRCityNotifications.h"
#include "controller/HVRDialogController.h"
#include "model/HVRGlobalData.h"
#include "scene/world/HVRFakeWorld.h"
#include "support/DialogFixture.h"
#include "support/PostLog.h"
#include "view/dialog/HVRMarchDlg.h"
#include "view/world/HVRFakeMapBtn.h"
#include "view/world/HVRFakeMarchCD.h"
#include "view/world/HVRFakeRescueMarch.h"

using namespace engine;

namespace {

// The tutorial world on the running scene, the guide's codes recorded.
class TutorialWorldTest : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        // Observing starts before a test builds the world, so codes posted from its first moment
        // on are caught too.
        guide.observe(notice::kGuideIndexChange);
        HVRGlobalData::shared()->setPlayerForce(1);
    }
    void TearDown() override {
        HVRFakeWorld::destoryInstance();
        DialogTest::TearDown();
    }
    HVRFakeWorld* showWorld() {
        HVRFakeWorld* world = HVRFakeWorld::getInstance();
        // A node can have one parent at a time, so the shared world is added just when it is not
        // on the scene yet.
        if (!world->getParent()) scene()->addChild(world);
        return world;
    }
    // A finger lifted at a point of the node's parent.
    static void tapAt(HVRFakeWorld* world, Node* parent, const Vec2& point) {
        // The lifted finger is handed straight to the world, with no touch began before it. The
        // point is turned into world space, so it hits the same spot wherever the parent lies on
        // the screen.
        Touch touch;
        touch.setTouchInfo(0, parent->convertToWorldSpace(point), true);
        world->onTouchEnded(&touch, nullptr);
    }
    PostLog guide{{}};
};

TEST_F(TutorialWorldTest, TheCastleTapShowsThePopUpAndItsMarchButtonOpensTheMarchDialog) {
    HVRFakeWorld* world = showWorld();
    Node* script = world->getScriptNode();
    ASSERT_NE(world->getCityGuideNode(), nullptr) << "the castle stands from the start";
    EXPECT_EQ(world->getCityGuideNode()->getPosition(), HVRFakeWorld::kEnemyCastleAt);
    EXPECT_EQ(world->getGuideMarchNode(), nullptr) << "no pop-up yet";

    tapAt(world, script, HVRFakeWorld::kEnemyCastleAt);
    HVRFakeMapBtn* popUp = world->getPopUp();
    ASSERT_NE(popUp, nullptr);
    EXPECT_EQ(popUp->getParent(), script);
    EXPECT_EQ(popUp->getPosition(), HVRFakeWorld::kEnemyCastleAt);
    EXPECT_NE(script->getChildByTag(HVRFakeWorld::kHighlightTag), nullptr);
    EXPECT_EQ(guide.objectsOf(notice::kGuideIndexChange), std::vector<std::string>{"enemy_castle"});
    // The pop-up has six button nodes, of which the castle uses the first three; the others stay
    // hidden.
    for (int n = 1; n <= 6; ++n) {
        ASSERT_NE(popUp->getMember("m_node" + std::to_string(n)), nullptr);
        EXPECT_EQ(popUp->getMember("m_node" + std::to_string(n))->isVisible(), n <= 3);
    }

    tapAt(world, script, HVRFakeWorld::kEnemyCastleAt + Vec2(250, -300));  // beside the castle
    EXPECT_EQ(popUp->getParent(), nullptr);
    EXPECT_EQ(script->getChildByTag(HVRFakeWorld::kHighlightTag), nullptr);
    tapAt(world, script, HVRFakeWorld::kEnemyCastleAt);
    ASSERT_NE(world->getPopUp(), nullptr);
    EXPECT_NE(script->getChildByTag(HVRFakeWorld::kHighlightTag), nullptr) << "the tap builds both again";

    Node* button = world->getGuideMarchNode();
    ASSERT_NE(button, nullptr);
    ASSERT_NE(button->getParent(), nullptr);
    // The button lies inside the pop-up, so its position counts in its own parent's space and not
    // in that of the script node.
    tapAt(world, button->getParent(), button->getPosition());
    // The tap beside the castle posted no code: the list holds the two castle taps and the button.
    EXPECT_EQ(guide.objectsOf(notice::kGuideIndexChange),
              (std::vector<std::string>{"enemy_castle", "enemy_castle", "btn_march"}));
    EXPECT_EQ(world->getPopUp()->getParent(), nullptr);
    auto* march = dynamic_cast<HVRMarchDlg*>(dialogs()->getCurrentDialog());
    ASSERT_NE(march, nullptr);
    EXPECT_EQ(march->getStartIndex(), 449402u);
    EXPECT_EQ(march->getTargetIndex(), 449410u);
}

TEST_F(TutorialWorldTest, TheRescueMarchGoesToItsForcesTargetOnceAndComesHome) {
    struct Case {
        int force;
        Vec2 target;
    };
    for (const Case& c : {Case{1, Vec2(350, 676)}, Case{2, Vec2(365, 716)}}) {
        SCOPED_TRACE(c.force);
        HVRGlobalData::shared()->setPlayerForce(c.force);
        // The world of the last case goes away with its march, so each force starts with none
        // under way.
        HVRFakeWorld::destoryInstance();
        HVRFakeWorld* world = showWorld();
        // The log outlives the case, so it is emptied for the count of 1 below to belong to this
        // march alone.
        guide.names.clear();
        guide.objects.clear();
        guide.threads.clear();
        world->createRescueMarch();
        HVRFakeRescueMarch* march = world->getRescueMarch();
        ASSERT_NE(march, nullptr);
        EXPECT_EQ(march->getPosition(), HVRFakeWorld::kMarchHome);
        EXPECT_NE(world->getScriptNode()->getChildByTag(HVRFakeWorld::kMarchLineTag), nullptr) << "the march line";
        EXPECT_EQ(guide.objectsOf(notice::kGuideIndexChange), std::vector<std::string>{"ED_attack"});
        world->createRescueMarch();
        EXPECT_EQ(world->getRescueMarch(), march) << "one march at a time";
        EXPECT_EQ(guide.count(notice::kGuideIndexChange), 1);
        // Pictures 1 and 2 are the way out for the forces 1 and 2; on the way home 3 and 4 take
        // their place.
        EXPECT_TRUE(march->getPicture(c.force == 1 ? 1 : 2)->isVisible());
        EXPECT_FALSE(march->getPicture(c.force == 1 ? 2 : 1)->isVisible());

        // Each run goes slightly past the phase it waits for: about 4 s out, the attack, then
        // about 4 s home.
        run(4.05f);
        EXPECT_EQ(march->getPosition(), c.target);
        EXPECT_EQ(world->getScriptNode()->getChildByTag(HVRFakeWorld::kMarchLineTag), nullptr) << "attacking";
        run(3.6f);  // the attack ends, the march turns home
        EXPECT_TRUE(march->getPicture(c.force == 1 ? 3 : 4)->isVisible()) << "the rescued on the way back";
        EXPECT_NE(world->getScriptNode()->getChildByTag(HVRFakeWorld::kMarchLineTag), nullptr) << "the line home";
        run(4.1f);
        EXPECT_EQ(world->getRescueMarch(), nullptr);
        EXPECT_EQ(world->getScriptNode()->getChildByTag(HVRFakeWorld::kMarchLineTag), nullptr);
    }
}

TEST_F(TutorialWorldTest, TheCountdownRowShowsEachSecondAndGoesAtSix) {
    HVRFakeMarchCD* row = HVRFakeMarchCD::create(4, true);
    ASSERT_NE(row, nullptr);
    ASSERT_NE(row->getTimeLabel(), nullptr);
    // At its end the row takes its parent off the scene, so it gets a holder of its own; the
    // strong reference keeps that holder readable afterwards.
    HVRSafeObject<Node> holder = Node::create();
    holder->addChild(row);
    scene()->addChild(holder.get());
    // The first text is read before any time has passed, and the first second does not change it:
    // after second n the row shows 5 - n, so 4 stands twice and 0 comes at 5 s.
    std::vector<std::string> shown{row->getTimeLabel()->getString()};
    for (int second = 1; second <= 5; ++second) {
        run(1);
        shown.push_back(row->getTimeLabel()->getString());
        ASSERT_NE(row->getBar(), nullptr);
        EXPECT_LE(row->getBar()->getScaleX(), 1.0f) << "never past full";
        if (second == 4) {
            // The bar is full at 4 s while the text still reads 00:00:01. At 5 s it has to stay at
            // 1 and not grow to 1.25.
            EXPECT_FLOAT_EQ(row->getBar()->getScaleX(), 1.0f) << "full at 4 s";
        }
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"00:00:04", "00:00:04", "00:00:03", "00:00:02", "00:00:01", "00:00:00"}));
    EXPECT_EQ(holder->getParent(), scene());
    run(1);
    EXPECT_EQ(holder->getParent(), nullptr) << "gone at 6 s";
}

}  // namespace
