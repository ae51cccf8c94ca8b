/*
 * Plays floating texts through their whole motion and compares where they end, how large they are
 * and when they leave their parent. Type and text are set first, the text then joins the scene,
 * and startAnimation() sets it moving; run() and step() let the time pass. A finished text takes
 * itself out of its parent, so the tests hold a reference of their own until the last check.
 */
#include <string>

#include "Ext/GUI/HVRCommonUtilsFly.h"
#include "Ext/GUI/HVRFloatingText.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRCommonUtils.h"
#include "support/DialogFixture.h"

using namespace engine;

namespace {

class FloatingTextTest : public DialogTest {};

TEST_F(FloatingTextTest, EachTypeMovesFadesAndLeavesWhenItsFadeEnds) {
    // The row with the bare number 7 expects the same results as kMoveAndFade: 30 up, full size,
    // gone after 1.3 s.
    const struct {
        int type;
        float dy;      ///< the move of the whole motion
        float fadeEnd; ///< when it is gone
        float scale;   ///< at the end of the move
        bool border;   ///< switched to the bordered bitmap font
    } cases[] = {
        {HVRFloatingText::kMoveAndFade, 30, 1.3f, 1, false},
        {HVRFloatingText::kMoveScaleAndFade, 30, 1.3f, 1.8f, false},
        {HVRFloatingText::kBorderUp, 30, 0.6f, 1, true},
        {HVRFloatingText::kDown, -30, 0.6f, 1, false},
        {HVRFloatingText::kBorderDown, -30, 0.6f, 1, true},
        {7, 30, 1.3f, 1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        HVRFloatingText* text = HVRFloatingText::create("+120", 32);
        ASSERT_NE(text, nullptr);
        text->setFloatingType(c.type);
        text->setPosition(100, 100);
        scene()->addChild(text);
        // The parent's reference ends with the motion; without this one the position and scale
        // could not be read afterwards.
        text->retain();
        text->startAnimation();
        auto* renderer = static_cast<Label*>(text->getLabel()->getFontControl());
        EXPECT_EQ(renderer->getBMFontFilePath().find(HVRFloatingText::kBorderFont) != std::string::npos, c.border);
        // Brackets the end of the fade: for 1.3 s the text must still be there at 1.28 s and be
        // gone at 1.32 s.
        run(c.fadeEnd - 0.02f);
        EXPECT_EQ(text->getParent(), scene()) << "still fading";
        step(0.04f, 1);
        EXPECT_EQ(text->getParent(), nullptr) << "gone with the end of its fade";
        EXPECT_NEAR(text->getPositionY(), 100 + c.dy, 0.01);
        EXPECT_NEAR(text->getScaleX(), c.scale, 0.01);
        text->release();
    }
}

TEST_F(FloatingTextTest, OneLabelRedAtFirstTakesEveryTextAndColour) {
    HVRFloatingText* text = HVRFloatingText::create();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->getLabel(), nullptr);
    // The size is set before a label exists and has to reach the label that initWithString()
    // makes.
    text->setFontSize(20);
    text->initWithString("first");
    HVRLabel* label = text->getLabel();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getColor(), Color3B::RED);
    EXPECT_EQ(label->getLocalZOrder(), 1);
    EXPECT_EQ(label->getFontSize(), 20);
    text->setCurValueStr("second");
    EXPECT_EQ(text->getLabel(), label);
    EXPECT_EQ(label->getString(), "second");
    EXPECT_EQ(text->getChildrenCount(), 1u);
    text->setColor(Color3B::GREEN);
    EXPECT_EQ(label->getColor(), Color3B::GREEN);
    // The text is the floating text's own copy.
    std::string source = "temporary";
    text->initWithString(source);
    source.assign("changed");
    EXPECT_EQ(text->getText(), "temporary");
}

TEST_F(FloatingTextTest, FixedMotionsIgnoreTheirSettingsAndResourceTextsTakeTypeAndSize) {
    HVRFloatingText* text = HVRFloatingText::create("-5", 32);
    text->setFloatingType(HVRFloatingText::kBorderUp);
    // None of these may count: kBorderUp still ends within 0.7 s and 30 above its start at height
    // 0, not 500 above it after a delay.
    text->setDuration(5);
    text->setDelay(5);
    text->setMoveByPos(Vec2(0, 500));
    scene()->addChild(text);
    text->retain();
    text->startAnimation();
    run(0.7f);
    EXPECT_EQ(text->getParent(), nullptr);
    EXPECT_NEAR(text->getPositionY(), 30, 0.01);
    text->release();

    Node* layer = levelLayer(4);
    HVRCommonUtils::flyUiResText("+300", layer, Vec2(50, 60), Color3B::GREEN, HVRFloatingText::kDown, 26);
    // The call hands back no text, so it is looked up as the layer's last child; nothing else may
    // be added to the layer in between.
    auto* resource = dynamic_cast<HVRFloatingText*>(layer->getChildren().back());
    ASSERT_NE(resource, nullptr);
    resource->retain();
    EXPECT_EQ(resource->getFloatingType(), HVRFloatingText::kDown);
    EXPECT_EQ(resource->getLabel()->getFontSize(), 26);
    EXPECT_EQ(resource->getLabel()->getColor(), Color3B::GREEN);
    EXPECT_EQ(resource->getPosition(), Vec2(50, 60));
    run(0.7f);
    EXPECT_EQ(resource->getParent(), nullptr);
    resource->release();
}

}  // namespace
