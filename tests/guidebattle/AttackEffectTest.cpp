// The soldiers' attack effects: the table read from "local/soldier_effect.xml", the holders beside
// the nodes, the offsets by facing and the checked frame patterns.

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "Ext/GUI/HVRAnimationFrame.h"
#include "Ext/HVRCommonUtils.h"
#include "GuideBattleFixture.h"
#include "scene/battle/HVRAttackEffectManager.h"

using namespace engine;

namespace {

// The battle fixture puts the test's own folder ahead of the app's resources, so a table written
// here is the one the effect manager finds.
class AttackEffectTest : public GuideBattleFixture {
protected:
    // Each string is the raw attribute list of one Item. The "local" folder must exist already,
    // which the fixture's SetUp() sees to, since the stream does not create folders. A second call
    // replaces the file. The tests write the table before they first ask for the manager.
    void writeEffects(const std::vector<std::string>& items) {
        std::ofstream file(writableDir + "local/soldier_effect.xml");
        file << "<Database><Group name=\"soldier_effect\">";
        for (const std::string& item : items) file << "<Item " << item << "/>";
        file << "</Group></Database>";
    }
    // A node on a parent of the running scene.
    Node* placedNode(Vec2 position) {
        // The effect holder is placed beside the node, not inside it, so the node needs a parent.
        // A new parent for each call keeps the children of different nodes apart.
        Node* parent = Node::create();
        scene()->addChild(parent);
        Node* node = Node::create();
        node->setPosition(position);
        // The z order of 7 is what the tests measure against: the holder is expected at 8, one
        // above its node.
        parent->addChild(node, 7);
        return node;
    }
    // Gives null unless the holder has exactly one child and that child is an animation, so a null
    // check on the result also catches a second animation stacked on the first.
    static HVRAnimationFrame* animationOf(Sprite* holder) {
        return holder->getChildrenCount() == 1 ? dynamic_cast<HVRAnimationFrame*>(holder->getChildren()[0]) : nullptr;
    }
};

// Of the seven rows, 1000, 1001 and 1003 count. The ids 999 and 10000 are out of range, 1004
// repeats the name "a" and 1005 has no name. That 1003 is read although 1002 is absent shows that
// a gap in the ids does not end the reading.
TEST_F(AttackEffectTest, ReadsIdsFromOneThousandToNineThousandNineHundredNinetyNine) {
    writeEffects({"id=\"999\" name=\"low\" scale=\"1\"", "id=\"1000\" name=\"a\" scale=\"1\"",
                  "id=\"1001\" name=\"b\" scale=\"1\"", "id=\"1003\" name=\"c\" scale=\"1\"",
                  "id=\"1004\" name=\"a\" scale=\"9\"", "id=\"1005\" scale=\"1\"", "id=\"10000\" name=\"high\" scale=\"1\""});
    HVRAttackEffectManager* effects = HVRAttackEffectManager::shared();
    EXPECT_EQ(effects->effectCount(), 3u);
    EXPECT_EQ(effects->findEffect("low"), nullptr);
    EXPECT_EQ(effects->findEffect("high"), nullptr);
    ASSERT_NE(effects->findEffect("a"), nullptr);
    EXPECT_EQ(effects->findEffect("a")->scale, 1);  // the lower id keeps the name
}

// The node has a parent as in the other tests, so the unknown effect name is what keeps a holder
// from being made.
TEST_F(AttackEffectTest, MissingFileGivesAnEmptyTable) {
    EXPECT_EQ(HVRAttackEffectManager::shared()->effectCount(), 0u);
    Node* node = placedNode(Vec2(1, 1));
    HVRAttackEffectManager::shared()->addAttackEffect(node, "a", "W", false);
    EXPECT_EQ(HVRAttackEffectManager::shared()->holderCount(), 0u);
}

TEST_F(AttackEffectTest, OffsetsReadTheFirstAndLastNumbers) {
    struct Case {
        const char* text;
        Vec2 point;
    };
    // With three numbers the middle one is dropped, so "1,2,3" gives (1, 3). A lone number is x,
    // with y at 0, and empty parts are skipped, so ",,4," reads as "4". Text after the digits is
    // ignored, and a number too large for an int stops at 2147483647.
    for (const Case& c : {Case{"1,2", {1, 2}}, Case{"", {0, 0}}, Case{"7", {7, 0}}, Case{"1,2,3", {1, 3}},
                          Case{",,4,", {4, 0}}, Case{" 5x,-6", {5, -6}}, Case{"99999999999,1", {2147483647.0f, 1}}}) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(EffectInfo::getPos(c.text), c.point);
    }
}

TEST_F(AttackEffectTest, TheAnimationSitsAtTheFacingsOffsetTimesTheScale) {
    writeEffects({"id=\"1000\" name=\"gun\" scale=\"2\" effect_attack=\"gun_%s_%d.png\" offsetR=\"10,5\" "
                  "offsetL=\"-10,5\" offsetT=\"0,20\" offsetBL=\"3,3\"",
                  "id=\"1001\" name=\"flat\" effect_attack=\"gun_%s_%d.png\" offsetR=\"10,5\""});
    // Only the SW pictures exist. The other facings must still get an animation at their offset,
    // so the position does not depend on finding frames.
    addFrames("gun_SW_", 2);
    struct Case {
        const char* name;
        const char* facing;
        bool flipped;
        Vec2 position;
    };
    // For W the flip picks the side: offsetR times 2 gives (20, 10) and, flipped, offsetL gives
    // (-20, 10). N uses offsetT and SW uses offsetBL, here both flipped, without a change of sign.
    // E and NE end at (0, 0) with this row. The "flat" row has no scale, which counts as 0 and
    // wipes out its offsetR.
    for (const Case& c : {Case{"gun", "W", false, {20, 10}}, Case{"gun", "W", true, {-20, 10}},
                          Case{"gun", "N", true, {0, 40}}, Case{"gun", "SW", true, {6, 6}},
                          Case{"gun", "E", false, {0, 0}}, Case{"gun", "NE", true, {0, 0}},
                          Case{"flat", "W", false, {0, 0}}}) {
        SCOPED_TRACE(std::string(c.name) + " " + c.facing);
        Node* node = placedNode(Vec2(50, 60));
        HVRAttackEffectManager::shared()->addAttackEffect(node, c.name, c.facing, c.flipped);
        Sprite* holder = HVRAttackEffectManager::shared()->holderOf(node);
        ASSERT_NE(holder, nullptr);
        EXPECT_EQ(holder->getParent(), node->getParent());
        EXPECT_EQ(holder->getLocalZOrder(), 8);
        HVRAnimationFrame* animation = animationOf(holder);
        ASSERT_NE(animation, nullptr);
        EXPECT_EQ(animation->getPosition(), c.position);
        EXPECT_EQ(animation->isFlippedX(), c.flipped);
        // Each case has its own node, so its holder is removed here to keep holders from piling up
        // in the shared manager.
        HVRAttackEffectManager::shared()->removeAttackEffect(node);
    }
}

TEST_F(AttackEffectTest, AddingTwiceKeepsOneHolderAtTheFirstPlace) {
    writeEffects({"id=\"1000\" name=\"gun\" scale=\"1\" effect_attack=\"gun_%s_%d.png\""});
    addFrames("gun_SW_", 3);
    Node* node = placedNode(Vec2(50, 60));
    HVRAttackEffectManager* effects = HVRAttackEffectManager::shared();
    effects->addAttackEffect(node, "gun", "SW", false);
    // Moving the node between the two calls shows whether the second one places the holder anew.
    // It must stay at (50, 60).
    node->setPosition(Vec2(500, 600));
    effects->addAttackEffect(node, "gun", "SW", false);
    effects->addAttackEffect(node, "unknown", "SW", false);  // keeps the running one
    EXPECT_EQ(effects->holderCount(), 1u);
    Sprite* holder = effects->holderOf(node);
    EXPECT_EQ(holder->getPosition(), Vec2(50, 60));
    ASSERT_NE(animationOf(holder), nullptr);
    // Numbering starts at 0, so the three frames are "gun_SW_0.png" to "gun_SW_2.png".
    EXPECT_EQ(animationOf(holder)->getAnimFrameCount(), 3);
}

TEST_F(AttackEffectTest, ANodeTakenOffItsParentLosesItsHolder) {
    writeEffects({"id=\"1000\" name=\"gun\" scale=\"1\" effect_attack=\"gun_%s_%d.png\""});
    Node* node = placedNode(Vec2(1, 1));
    // Without this reference the node could be freed when its parent lets go of it, and the calls
    // below still use it.
    node->retain();
    const unsigned int references = node->getReferenceCount();
    HVRAttackEffectManager* effects = HVRAttackEffectManager::shared();
    effects->addAttackEffect(node, "gun", "W", false);
    // Kept now because the node no longer knows its parent after the removal. For the same reason
    // the manager has to find the holder without asking the node for its parent.
    Node* parent = node->getParent();
    node->removeFromParent();
    effects->removeAttackEffect(node);
    EXPECT_EQ(effects->holderCount(), 0u);
    EXPECT_EQ(parent->getChildrenCount(), 0u);  // the holder went as well
    // The first count was taken before the effect was added, so a reference that the manager took
    // and did not give back would show here.
    EXPECT_EQ(node->getReferenceCount(), references - 1);  // only the parent's reference went
    node->release();
}

TEST_F(AttackEffectTest, FramePatternsAreChecked) {
    struct Case {
        const char* pattern;
        bool ok;
        const char* name;  // for the text "SW" and the number 7
    };
    // A pattern needs exactly one integer conversion, %d or %i, and may have one %s before it; %%
    // stands for a plain percent sign. A conversion without a matching argument is undefined
    // behaviour in printf-style formatting, so other patterns are refused, as are very large
    // widths and precisions.
    for (const Case& c : {Case{"gun_%s_%d.png", true, "gun_SW_7.png"}, Case{"gun_%d.png", true, "gun_7.png"},
                          Case{"gun_%03d.png", true, "gun_007.png"}, Case{"100%%_%i.png", true, "100%_7.png"},
                          Case{"gun_%s.png", false, ""}, Case{"gun_%s_%s_%d.png", false, ""},
                          Case{"gun_%d_%d.png", false, ""}, Case{"gun_%n%d.png", false, ""},
                          Case{"gun_%x.png", false, ""}, Case{"gun_%100d.png", false, ""}, Case{"gun_%", false, ""},
                          Case{"gun_%.9999d.png", false, ""}}) {
        SCOPED_TRACE(c.pattern);
        // Filled beforehand so that a refused pattern has to clear the name, not just leave it
        // alone.
        std::string name = "left over";
        EXPECT_EQ(HVRCommonUtils::formatFrameName(c.pattern, "SW", 7, name), c.ok);
        EXPECT_EQ(name, c.name);
    }
    // The pattern itself is valid, but the result would have 201 characters, so the length of the
    // name is bounded too.
    std::string longName;
    EXPECT_FALSE(HVRCommonUtils::formatFrameName(std::string(200, 'a') + "%d", "", 1, longName));
}

TEST_F(AttackEffectTest, ABadPatternShowsNoFrames) {
    writeEffects({"id=\"1000\" name=\"gun\" scale=\"1\" effect_attack=\"gun_%s_%s.png\""});
    // This is the picture the pattern would name if "W" were put in twice. As it exists, a count
    // of 0 comes from the refused pattern and not from a missing frame. The holder and its
    // animation are still made.
    addFrame("gun_W_W.png");
    Node* node = placedNode(Vec2(1, 1));
    HVRAttackEffectManager::shared()->addAttackEffect(node, "gun", "W", false);
    Sprite* holder = HVRAttackEffectManager::shared()->holderOf(node);
    ASSERT_NE(animationOf(holder), nullptr);
    EXPECT_EQ(animationOf(holder)->getAnimFrameCount(), 0);
}

TEST_F(AttackEffectTest, AUnitInPictureModeOneShowsItsEffectWhileAttacking) {
    writeEffects({"id=\"1000\" name=\"a010_0\" scale=\"1\" effect_attack=\"fx_%s_%d.png\""});
    addFrames("fx_N_", 2);
    addFrames("a010_0_N_attack_", 2);
    Node* batch = Node::create();
    scene()->addChild(batch);
    // The unit's picture name "a010_0" is also the name of the effect row, which links the two.
    HVRGuideUnit* unit = HVRGuideUnit::create(1, batch, "a010_0", "961,2000", 0, 0, "0.1,1,2|0.2,0,1", 0, 0, 0, 1, "");
    // The ticks pass 0 as elapsed time, yet the unit moves on, so its actions follow the number of
    // ticks. The effect is there after the second tick and gone after the third.
    unit->onEnterFrame(0);
    unit->onEnterFrame(0);
    EXPECT_NE(HVRAttackEffectManager::shared()->holderOf(unit->getSprite()), nullptr);
    unit->onEnterFrame(0);
    EXPECT_EQ(HVRAttackEffectManager::shared()->holderOf(unit->getSprite()), nullptr);
}

}  // namespace
