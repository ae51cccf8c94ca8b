/*
 * Checks the label that hides three text renderers behind one interface: bitmap font, system font
 * and rich text. Two static switches, normally set from the language, decide at creation which
 * renderer a label gets, and it keeps that one for life. Later calls are passed on to the
 * renderer, but each kind takes different settings and counts scale in its own way. Many tests
 * therefore run the same calls through the three modes and compare the label's answer with the
 * renderer's state.
 */
#include <gtest/gtest.h>

#include <string>

#include "Ext/GUI/HVRLabel.h"
#include "Ext/GUI/HVRLabelBMFont.h"
#include "Ext/GUI/HVRLabelTTF.h"
#include "controller/HVRLocalController.h"
#include "support/EngineTest.h"

// The format functions are handed texts that are no literals on purpose.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-security"

using namespace engine;

namespace {

using Mode = HVRLabel::Mode;

// Labels of a chosen kind; the switches go back to their start values afterwards.
class LabelFacadeTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        useMode(Mode::BMFont);
    }
    // The switches are static and outlive the test, so a mode left on would change the labels of
    // whatever runs next.
    void TearDown() override {
        useMode(Mode::BMFont);
        EngineTest::TearDown();
    }
    // Both switches are written every time, so at most one is on; with both off, labels use the
    // system font.
    static void useMode(Mode mode) {
        HVRLabel::enableBmFont(mode == Mode::BMFont);
        HVRLabel::enableRichFont(mode == Mode::Rich);
    }
    // The mode is set just before creation because that is when the label reads it.
    static HVRLabel* make(Mode mode, const std::string& text = "label") {
        useMode(mode);
        return HVRLabel::create(text);
    }
};

TEST_F(LabelFacadeTest, LanguageChoosesTheRenderer) {
    // The codes show that the match is not a plain prefix: "zh" alone gets the bitmap font but
    // "zh_CN" does not, and "en_pt" and "de-fr" lose it despite their beginning. For rich text
    // "ar" has to stand at the start, so "xar" does not count.
    struct Case {
        const char* code;
        bool bitmap;
        bool rich;
        Mode mode;
    } cases[] = {
        {"en", true, false, Mode::BMFont},      {"", true, false, Mode::BMFont},
        {"de", true, false, Mode::BMFont},      {"zh_CN", false, false, Mode::TTF},
        {"zh_TW", false, false, Mode::TTF},     {"zh-Hans", false, false, Mode::TTF},
        {"th", false, false, Mode::TTF},        {"ko", false, false, Mode::TTF},
        {"ar", false, true, Mode::Rich},        {"ar_SA", false, true, Mode::Rich},
        {"en_pt", false, false, Mode::TTF},     {"fr", false, false, Mode::TTF},
        {"de-fr", false, false, Mode::TTF},     {"xar", false, false, Mode::TTF},
        {"zh", true, false, Mode::BMFont},      {"tr", false, false, Mode::TTF},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(HVRLabel::canBeSupportedWithBmpFont(c.code), c.bitmap) << c.code;
        EXPECT_EQ(HVRLabel::canUseRich(c.code), c.rich) << c.code;
        HVRLabel::enableBmFont(HVRLabel::canBeSupportedWithBmpFont(c.code));
        HVRLabel::enableRichFont(HVRLabel::canUseRich(c.code));
        HVRLabel* label = HVRLabel::create("x");
        ASSERT_NE(label, nullptr) << c.code;
        EXPECT_EQ(label->getMode(), c.mode) << c.code;
        // Exactly one renderer, the label's only child, at its origin.
        const int renderers = (label->getBMFontRenderer() != nullptr) + (label->getTTFRenderer() != nullptr) +
                              (label->getRichRenderer() != nullptr);
        EXPECT_EQ(renderers, 1) << c.code;
        ASSERT_EQ(label->getChildrenCount(), 1u);
        EXPECT_EQ(label->getChildren().front(), label->getFontControl());
        EXPECT_EQ(label->getFontControl()->getPosition(), Vec2::ZERO);
    }
}

TEST_F(LabelFacadeTest, InitFontReadsTheLanguageAndKeepsOlderLabels) {
    // The controller is purged before each change of the stored language so that initFont meets a
    // new one, which reads the new value. The purge at the end keeps this test's language from
    // staying behind.
    HVRLocalController::purge();
    UserDefault::getInstance()->setStringForKey("preferred-language", "zh_CN");
    HVRLabel* before = HVRLabel::create("x");
    HVRLabel::initFont();
    EXPECT_FALSE(HVRLabel::isBmFontEnabled());
    EXPECT_FALSE(HVRLabel::isRichFontEnabled());
    EXPECT_EQ(HVRLabel::create("x")->getMode(), Mode::TTF);
    // Switching the renderer leaves existing labels as they are.
    EXPECT_EQ(before->getMode(), Mode::BMFont);

    HVRLocalController::purge();
    UserDefault::getInstance()->setStringForKey("preferred-language", "en");
    HVRLabel::initFont();
    EXPECT_TRUE(HVRLabel::isBmFontEnabled());
    EXPECT_EQ(HVRLabel::create("x")->getMode(), Mode::BMFont);
    HVRLocalController::purge();
}

TEST_F(LabelFacadeTest, BitmapScaleRule) {
    // Node scale = logical scale x font size / 30.
    HVRLabel* label = HVRLabel::create("text", 30);
    EXPECT_FLOAT_EQ(label->getOriginScaleX(), 1);
    label = HVRLabel::create("text");
    EXPECT_FLOAT_EQ(label->getFontSize(), 24);
    // 24 / 30 = 0.8 at logical scale 1. Doubling X gives 2 x 0.8 = 1.6 on the renderer, while Y
    // stays at 0.8.
    EXPECT_FLOAT_EQ(label->getOriginScaleX(), 0.8f);
    label->setScaleX(2);
    EXPECT_FLOAT_EQ(label->getScaleX(), 2);
    EXPECT_FLOAT_EQ(label->getOriginScaleX(), 1.6f);
    EXPECT_FLOAT_EQ(label->getOriginScaleY(), 0.8f);
    // getScale answers the logical scale, as getScaleX does.
    label->setScale(1.5f);
    EXPECT_FLOAT_EQ(label->getScale(), 1.5f);
    EXPECT_FLOAT_EQ(label->getScaleY(), 1.5f);
    EXPECT_FLOAT_EQ(label->getOriginScaleY(), 1.2f);
    // A new size keeps the logical scale.
    label->setFontSize(60);
    // The logical scale of 1.5 is kept and multiplied by the new factor, 60 / 30 = 2.
    EXPECT_FLOAT_EQ(label->getOriginScaleX(), 3);
    // The label node itself keeps scale 1 and anchor (0, 0).
    EXPECT_FLOAT_EQ(label->Node::getScaleX(), 1);
    EXPECT_EQ(label->Node::getAnchorPoint(), Vec2::ZERO);

    // The core factory sets no size: the sheet's own scale, though the size reads 24.
    label = HVRLabel::create("text", HVRLabel::kDefaultFntFile, -1, TextHAlignment::LEFT);
    EXPECT_FLOAT_EQ(label->getOriginScaleX(), 1);
    EXPECT_FLOAT_EQ(label->getFontSize(), 24);

    // In the other modes the scales are the renderer's node scales.
    for (Mode mode : {Mode::TTF, Mode::Rich}) {
        label = make(mode);
        label->setScaleX(2);
        EXPECT_FLOAT_EQ(label->getScaleX(), 2);
        EXPECT_FLOAT_EQ(label->getOriginScaleX(), 2);
        EXPECT_FLOAT_EQ(label->getScale(), 2);
    }
}

// Every setter is called in every mode, including those a renderer does not support. Such calls
// have to be ignored quietly, and the switch below records which settings get through where.
TEST_F(LabelFacadeTest, ForwardingByMode) {
    const Color3B gold(255, 200, 0);
    for (Mode mode : {Mode::BMFont, Mode::Rich, Mode::TTF}) {
        SCOPED_TRACE(static_cast<int>(mode));
        HVRLabel* label = make(mode);
        Label* renderer = static_cast<Label*>(label->getFontControl());
        // Kept for the modes that ignore the vertical alignment: they must still show their own
        // starting value, whatever it is.
        const TextVAlignment vBefore = renderer->getVerticalAlignment();

        label->setFontSize(18);
        label->setAlignment(TextHAlignment::RIGHT);
        label->setVerticalAlignment(TextVAlignment::BOTTOM);
        label->setDimensions(Size(150, 40));
        label->enableStroke(Color3B(0, 0, 0), 2, true);
        label->setColor(gold);
        label->setFntFile("Other.fnt");

        EXPECT_FLOAT_EQ(label->getFontSize(), 18);
        EXPECT_EQ(renderer->getHorizontalAlignment(), TextHAlignment::RIGHT);
        EXPECT_EQ(label->getColor(), gold);
        switch (mode) {
            case Mode::BMFont:
                EXPECT_EQ(label->getFontName(), "Arial");
                EXPECT_EQ(renderer->getVerticalAlignment(), vBefore);
                // A bitmap label takes only the width of the box, as its line limit; the height of
                // 40 is dropped and the dimensions stay zero.
                EXPECT_FLOAT_EQ(renderer->getMaxLineWidth(), 150);
                EXPECT_EQ(renderer->getDimensions(), Size::ZERO);
                EXPECT_EQ(renderer->getBMFontFilePath(), "Other.fnt");
                EXPECT_EQ(renderer->getColor(), gold);
                EXPECT_EQ(label->getIBMDescription(), "HVRLabelBMFont");
                break;
            case Mode::Rich:
                EXPECT_EQ(label->getFontName(), "Helvetica");
                EXPECT_FLOAT_EQ(renderer->getSystemFontSize(), 18);
                EXPECT_EQ(renderer->getVerticalAlignment(), TextVAlignment::BOTTOM);
                EXPECT_EQ(renderer->getDimensions(), Size(150, 40));
                // Rich text is the mode in which the stroke, the fill colour and the vertical
                // alignment are checked to arrive.
                EXPECT_TRUE(label->getRichRenderer()->isStrokeEnabled());
                EXPECT_FLOAT_EQ(label->getRichRenderer()->getStrokeSize(), 2);
                EXPECT_EQ(label->getRichRenderer()->getFontFillColor(), gold);
                EXPECT_EQ(renderer->getBMFontFilePath(), "");
                EXPECT_EQ(label->getIBMDescription(), "NULL");
                break;
            case Mode::TTF:
                EXPECT_EQ(label->getFontName(), "Arial");
                EXPECT_FLOAT_EQ(renderer->getSystemFontSize(), 18);
                EXPECT_EQ(renderer->getVerticalAlignment(), vBefore);
                EXPECT_EQ(renderer->getDimensions(), Size(150, 40));
                // The font file set above must not turn the system font label into a bitmap one.
                EXPECT_EQ(renderer->getLabelType(), Label::Type::SYSTEM_FONT);
                EXPECT_EQ(renderer->getColor(), gold);
                EXPECT_EQ(label->getIBMDescription(), "NULL");
                break;
        }

        // Node look goes to the renderer; the label node keeps its own.
        label->setAnchorPoint(Vec2(0, 1));
        label->setOpacity(100);
        label->setCascadeOpacityEnabled(true);
        label->setOpacityModifyRGB(true);
        EXPECT_EQ(renderer->getAnchorPoint(), Vec2(0, 1));
        // If the label node moved its own anchor as well, the text would be shifted twice.
        EXPECT_EQ(label->Node::getAnchorPoint(), Vec2::ZERO);
        EXPECT_EQ(label->getOpacity(), 100);
        // The node stays at 255, so that the opacity is not multiplied in once by the label and
        // again by its renderer.
        EXPECT_EQ(label->Node::getOpacity(), 255);
        EXPECT_TRUE(label->isCascadeOpacityEnabled());
        EXPECT_TRUE(label->isOpacityModifyRGB());
        EXPECT_EQ(label->getContentSize(), renderer->getContentSize());
        EXPECT_EQ(label->Node::getContentSize(), Size::ZERO);
        EXPECT_EQ(label->boundingBox(), renderer->getBoundingBox());

        // A cascading parent reaches the renderer through the label.
        Node* parent = Node::create();
        parent->setCascadeOpacityEnabled(true);
        parent->addChild(label);
        parent->setOpacity(51);
        // 100 x 51 / 255 = 20: the parent's opacity passes through the fully opaque label node and
        // scales the renderer's own value.
        EXPECT_EQ(label->getDisplayedOpacity(), 100 * 51 / 255);
        EXPECT_EQ(label->getParent(), parent);
    }
}

TEST_F(LabelFacadeTest, SetStringKeepsTheLastValidText) {
    for (Mode mode : {Mode::BMFont, Mode::Rich, Mode::TTF}) {
        SCOPED_TRACE(static_cast<int>(mode));
        HVRLabel* label = make(mode, "first");
        Label* renderer = static_cast<Label*>(label->getFontControl());
        EXPECT_EQ(label->getString(), "first");

        label->setString(std::string("second"));
        EXPECT_EQ(label->getString(), "second");
        EXPECT_EQ(renderer->getString(), "second");

        // Three ways to be invalid UTF-8: bytes that cannot occur at all, a sequence cut off after
        // valid letters, and an encoded surrogate. The middle one shows that the text is refused
        // whole and not shown up to the bad byte.
        for (const char* bad : {"\xff\xfe", "ab\xc3", "\xed\xa0\x80"}) {
            label->setString(bad);
            label->setString(std::string(bad));
            label->setString(bad, false);
            EXPECT_EQ(label->getString(), "second");
            EXPECT_EQ(renderer->getString(), "second");
        }
        // The cast picks the overload for C strings; a null pointer there counts as no new text
        // and leaves the old one.
        label->setString(static_cast<const char*>(nullptr));
        label->setString(nullptr, true);
        EXPECT_EQ(label->getString(), "second");

        label->setString("\xd9\x85\xd8\xb1\xd8\xad\xd8\xa8\xd8\xa7");  // Arabic, valid
        EXPECT_EQ(renderer->getString(), "\xd9\x85\xd8\xb1\xd8\xad\xd8\xa8\xd8\xa7");
    }
    // Invalid text at creation is not shown either.
    EXPECT_EQ(HVRLabel::create("\xff")->getString(), "");
}

TEST_F(LabelFacadeTest, FormattedStringGrowsAsNeeded) {
    HVRLabel* label = HVRLabel::create();
    label->setString("%d gold for %s", true, 250, "Ann");
    EXPECT_EQ(label->getString(), "250 gold for Ann");
    const char* percent = "100%";  // not a format when the flag is off
    label->setString(percent, false);
    EXPECT_EQ(label->getString(), "100%");
    // An empty result is valid text and does replace the old one, unlike a null pointer or broken
    // bytes.
    label->setString("%s", true, "");
    EXPECT_EQ(label->getString(), "");

    // Longer than the old fixed buffer of 1,024,000 bytes: nothing is cut.
    const std::string big(1024000 + 500, 'x');
    label->setString("<%s>", true, big.c_str());
    EXPECT_EQ(label->getString().size(), big.size() + 2);
    EXPECT_EQ(label->getString().back(), '>');
}

TEST_F(LabelFacadeTest, MaxScaleXByWidth) {
    // System font at 20: a narrow code point is 10 wide.
    for (Mode mode : {Mode::TTF, Mode::Rich}) {
        useMode(mode);
        HVRLabel* label = HVRLabel::create(std::string(8, 'a'), 20);  // 80 wide
        // 80 fits into 100, so the scale stays 1: the call narrows a text but does not stretch it.
        label->setMaxScaleXByWidth(100);
        EXPECT_FLOAT_EQ(label->getScaleX(), 1);
        label->setString(std::string(20, 'a'));  // 200 wide
        label->setMaxScaleXByWidth(100);
        // 100 / 200 = 0.5.
        EXPECT_FLOAT_EQ(label->getScaleX(), 0.5f);
        // The limit is compared with the unscaled width of 200. Nothing is too wide, so nothing is
        // set, and the earlier 0.5 is not put back to 1.
        label->setMaxScaleXByWidth(200);  // as wide as the text: unchanged
        EXPECT_FLOAT_EQ(label->getScaleX(), 0.5f);
    }
    // Bitmap: the sheet is measured at 30 and drawn at size / 30, so the drawn width is what fits.
    useMode(Mode::BMFont);
    // 20 letters measure 300 on the sheet, and 300 x 24 / 30 = 240 is what is drawn. A limit of
    // 250 therefore fits, although the measured width is above it.
    HVRLabel* label = HVRLabel::create(std::string(20, 'a'), 24);  // 300 measured, 240 drawn
    label->setMaxScaleXByWidth(250);
    EXPECT_FLOAT_EQ(label->getScaleX(), 1);
    label->setMaxScaleXByWidth(120);
    EXPECT_FLOAT_EQ(label->getScaleX(), 0.5f);
    // 300 x 0.5 x 0.8 = 120, exactly the limit.
    EXPECT_FLOAT_EQ(label->getContentSize().width * label->getOriginScaleX(), 120);
}

TEST_F(LabelFacadeTest, FactoriesByMode) {
    // The empty label on a font file.
    HVRLabel* label = HVRLabel::create("Big.fnt", 36, TextHAlignment::CENTER);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), "");
    EXPECT_EQ(label->getBMFontRenderer()->getBMFontFilePath(), "Big.fnt");
    EXPECT_FLOAT_EQ(label->getFontSize(), 36);
    EXPECT_EQ(label->getBMFontRenderer()->getHorizontalAlignment(), TextHAlignment::CENTER);

    label = HVRLabel::create("t", 20, Size(100, 30), TextHAlignment::RIGHT, TextVAlignment::BOTTOM);
    EXPECT_FLOAT_EQ(label->getBMFontRenderer()->getMaxLineWidth(), 100);
    EXPECT_EQ(label->getBMFontRenderer()->getHorizontalAlignment(), TextHAlignment::RIGHT);

    // TTF: size 30 from the core factory, vertical centre; then the size the factory names.
    useMode(Mode::TTF);
    // The system font ignores the width of 300 given here, while the rich renderer below takes the
    // same argument as its box width.
    label = HVRLabel::create("t", HVRLabel::kDefaultFntFile, 300, TextHAlignment::CENTER);
    EXPECT_FLOAT_EQ(label->getFontSize(), 30);
    EXPECT_EQ(label->getTTFRenderer()->getVerticalAlignment(), TextVAlignment::CENTER);
    EXPECT_EQ(label->getTTFRenderer()->getDimensions(), Size::ZERO);
    // A factory that names a size applies it after the core factory's 30; with no arguments the
    // size is 24.
    EXPECT_FLOAT_EQ(HVRLabel::create("t", "Marker Felt", 28)->getFontSize(), 28);
    EXPECT_FLOAT_EQ(HVRLabel::create()->getFontSize(), 24);

    // Rich: "Helvetica" at 20 with the width as its box width.
    useMode(Mode::Rich);
    label = HVRLabel::create("t", HVRLabel::kDefaultFntFile, 300, TextHAlignment::CENTER);
    EXPECT_FLOAT_EQ(label->getFontSize(), 20);
    EXPECT_EQ(label->getRichRenderer()->getDimensions(), Size(300, 0));
    EXPECT_EQ(label->getString(), "t");

    // The renderers alone.
    EXPECT_FLOAT_EQ(HVRLabelTTF::create("t")->getFontSize(), 30);
    EXPECT_EQ(HVRLabelTTF::create("t")->getHorizontalAlignment(), TextHAlignment::CENTER);
    // The bitmap renderer applies the size rule by itself: 24 / 30 = 0.8 without a given size and
    // 15 / 30 = 0.5 here below.
    EXPECT_FLOAT_EQ(HVRLabelBMFont::create("t")->getOriginScaleX(), 0.8f);
    EXPECT_FLOAT_EQ(HVRLabelBMFont::create("t", "Any.fnt", 15)->getOriginScaleX(), 0.5f);
}

TEST_F(LabelFacadeTest, InitResetsTheRenderer) {
    for (Mode mode : {Mode::BMFont, Mode::Rich, Mode::TTF}) {
        HVRLabel* label = make(mode, "text");
        // A second init on a label already in use has to empty the text in both the label and its
        // renderer, and leave the renderer attached as a child.
        ASSERT_TRUE(label->init());
        EXPECT_EQ(label->getString(), "");
        EXPECT_EQ(static_cast<Label*>(label->getFontControl())->getString(), "");
        EXPECT_EQ(label->getFontControl()->getParent(), label);
    }
}

}  // namespace

#pragma GCC diagnostic pop
