#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "Engine.h"
#include "controller/HVRParticleController.h"
#include "model/HVRClock.h"
#include "model/HVRGlobalData.h"
#include "support/EngineTest.h"
#include "support/ParticleFiles.h"
#include "view/dialog/alliance/HVRAllianceFlagParNode.h"
#include "view/dialog/alliance/HVRFlagAniCCB.h"

using namespace engine;
namespace pf = particlefiles;

namespace {

// Every emitter file of the kinds used here, so that each row of the table is made.
class AllianceFlagNodeTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        const std::string res = writableDir + "res/";
        // The generated folder comes first, so its emitter files are found before any of the same
        // name in the project's resources.
        FileUtils::getInstance()->setSearchPaths({res, HVR_RESOURCES_DIR});
        std::vector<std::string> effects;
        for (const char* kind : {"Knight", "Ocean", "Wolf"})
            for (int n = 1; n <= 6; ++n)
                for (int f = 1; f <= 2; ++f)
                    effects.push_back(std::string("Flag") + kind + "_" + std::to_string(n) + "_" + std::to_string(f));
        pf::writeEffects(res, effects);
        for (const char* picture : {"Knight_1.png", "knight_1.png", "Angel_1.png"})
            SpriteFrameCache::getInstance()->addSpriteFrame(SpriteFrame::create("flags.png", Rect(0, 0, 80, 96)),
                                                            picture);
        HVRClock::setMonotonicSource([this] { return now; });
        HVRParticleController::initParticle();
    }
    void TearDown() override {
        // The clock source captures this fixture, which is destroyed after the test; a later clock
        // read would otherwise reach a dead object.
        HVRClock::setMonotonicSource(nullptr);
        SpriteFrameCache::getInstance()->removeSpriteFrames();
        HVRGlobalData::shared()->setPlayerForce(0);
        EngineTest::TearDown();
    }
    // Gives name and position in child order, so comparing the lists checks the order too. A node
    // without a holder gives an empty list.
    static std::vector<std::pair<std::string, Vec2>> emitters(HVRAllianceFlagParNode* node) {
        std::vector<std::pair<std::string, Vec2>> found;
        if (!node->getParticleHolder()) return found;
        for (Node* child : node->getParticleHolder()->getChildren()) found.emplace_back(child->getName(), child->getPosition());
        return found;
    }

    // Starts far above the 200 ms limit, so the very first touch is not taken for a repeat.
    int64_t now = 5000000;
};

using Emitters = std::vector<std::pair<std::string, Vec2>>;

// The first number in a name is the emitter's, the second the faction. A name may come twice at
// mirrored positions, as FlagKnight_6_1 does at -46 and 46. Files exist for all six numbers in
// both factions, so Knight's short list for faction 2 comes from the table and not from missing
// files.
TEST_F(AllianceFlagNodeTest, EachKindAndFactionGetsItsPictureAndEmittersInTableOrder) {
    struct Case {
        const char* name;
        int faction;
        Emitters expected;
    };
    const Case cases[] = {
        {"Knight", 1,
         {{"FlagKnight_1_1", {0, 4}}, {"FlagKnight_2_1", {0, 4}}, {"FlagKnight_3_1", {0, 4}},
          {"FlagKnight_4_1", {0, -60}}, {"FlagKnight_5_1", {0, -20}}, {"FlagKnight_6_1", {-46, -8}},
          {"FlagKnight_6_1", {46, -8}}}},
        {"Knight", 2, {{"FlagKnight_1_2", {0, 20}}, {"FlagKnight_2_2", {0, 20}}, {"FlagKnight_3_2", {0, 20}}}},
        {"Ocean", 2,
         {{"FlagOcean_1_2", {0, 10}}, {"FlagOcean_2_2", {0, 10}}, {"FlagOcean_3_2", {0, 10}},
          {"FlagOcean_4_2", {-14, -16}}, {"FlagOcean_4_2", {16, -16}}}},
        {"Wolf", 2,
         {{"FlagWolf_1_2", {0, -2}}, {"FlagWolf_2_2", {0, -2}}, {"FlagWolf_3_2", {0, -2}},
          {"FlagWolf_4_2", {-36, -2}}, {"FlagWolf_4_2", {36, -2}}}},
        {"knight", 1, {}},  // the kinds are matched case-sensitively
        {"Dragon", 2, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " faction " + std::to_string(c.faction));
        HVRGlobalData::shared()->setPlayerForce(c.faction);
        HVRAllianceFlagParNode* node = HVRAllianceFlagParNode::create(c.name);
        ASSERT_NE(node, nullptr);
        EXPECT_EQ(node->getFaction(), c.faction);
        EXPECT_EQ(emitters(node), c.expected);
        // A kind without emitters gets no holder at all, rather than an empty one.
        EXPECT_EQ(node->getParticleHolder() != nullptr, !c.expected.empty());
        // The particles draw over the flag.
        if (node->getParticleHolder()) {
            EXPECT_GT(node->getParticleHolder()->getOrderOfArrival(),
                      node->getChildByTag(HVRAllianceFlagParNode::kFlagTag)->getOrderOfArrival());
        }
    }
}

// The name's case is kept in the picture name, so "knight" has its own picture although it gets no
// emitters. The empty name and "../x" both end at Angel_1.png.
TEST_F(AllianceFlagNodeTest, PictureNamesTheKindAndFactionAndAnEmptyNameIsAngel) {
    HVRGlobalData::shared()->setPlayerForce(1);
    const std::pair<const char*, const char*> cases[] = {
        {"Knight", "Knight_1.png"}, {"knight", "knight_1.png"}, {"", "Angel_1.png"}, {"../x", "Angel_1.png"}};
    for (const auto& [name, picture] : cases) {
        HVRAllianceFlagParNode* node = HVRAllianceFlagParNode::create(name);
        ASSERT_NE(node, nullptr);
        auto* flag = dynamic_cast<Sprite*>(node->getChildByTag(HVRAllianceFlagParNode::kFlagTag));
        ASSERT_NE(flag, nullptr) << name;
        EXPECT_EQ(flag->getDisplayName(), picture);
        EXPECT_EQ(flag->getLocalZOrder(), 0);
        EXPECT_EQ(flag->getAnchorPoint(), Vec2(0.5f, 0.5f));
        EXPECT_EQ(node->getAnchorPoint(), Vec2::ZERO);
        // The node takes the flag's size, 80 by 96, so code that lays it out can treat it like the
        // picture itself.
        EXPECT_EQ(node->getContentSize(), flag->getContentSize());
        EXPECT_EQ(node->getContentSize(), Size(80, 96));
    }
    // Pins the length and both ends of the name table; adding, removing or moving a name at either
    // end shows up here.
    EXPECT_EQ(AllianceFlagNames.size(), 15u);
    EXPECT_STREQ(AllianceFlagNames[0], "Blood");
    EXPECT_STREQ(AllianceFlagNames[14], "Knight");
}

TEST_F(AllianceFlagNodeTest, TapsClaimAtMostOncePer200MillisecondsAndNeverSwallow) {
    HVRGlobalData::shared()->setPlayerForce(1);
    HVRAllianceFlagParNode* node = HVRAllianceFlagParNode::create("Knight");
    ASSERT_NE(node, nullptr);
    // Touch is on only while the node is in a running scene: off before it is added and off again
    // once removed.
    EXPECT_FALSE(node->isTouchEnabled());
    scene()->addChild(node);
    ASSERT_TRUE(node->isTouchEnabled());
    struct Case {
        int64_t after;
        bool claimed;
    };
    // Measured from the last claimed touch.
    const Case cases[] = {{0, true}, {150, false}, {250, true}, {200, false}, {1, true}, {250, true}};
    int64_t lastClaim = 0;
    for (const Case& c : cases) {
        now += c.after;
        SCOPED_TRACE(now);
        EXPECT_EQ(node->onTouchBegan(nullptr, nullptr), c.claimed);
        if (c.claimed) lastClaim = now;
        // A refused touch leaves the time alone; if it moved it, steady fast tapping would never
        // be claimed again.
        EXPECT_EQ(node->getLastTouchTime(), lastClaim);
    }
    node->removeFromParent();
    EXPECT_FALSE(node->isTouchEnabled());
}

TEST_F(AllianceFlagNodeTest, TheFlagAnimationPlaysTheSequenceNamedLikeItsLayout) {
    HVRFlagAniCCB* flag = HVRFlagAniCCB::create("AllianceFlagAni");
    ASSERT_NE(flag, nullptr);
    EXPECT_EQ(flag->getLayoutName(), "AllianceFlagAni");
    ASSERT_NE(flag->getAnimationManager(), nullptr);
    EXPECT_EQ(flag->getChildrenCount(), 1u) << "the layout's root";
    scene()->addChild(flag);
    // Entering the scene is what starts the sequence; the test never asks for it to play.
    EXPECT_EQ(flag->getAnimationManager()->getRunningSequenceName(), "AllianceFlagAni");
    // Fifteen steps of 0.1 s make 1.5 s, enough for the sequence to run to its end.
    step(0.1f, 15);
    EXPECT_EQ(flag->getAnimationManager()->getLastCompletedSequenceName(), "AllianceFlagAni");
    flag->removeFromParent();

    // A layout that cannot be loaded gives null, so callers have to check the result.
    EXPECT_EQ(HVRFlagAniCCB::create("NoSuchFlagLayout"), nullptr);
}

}  // namespace
