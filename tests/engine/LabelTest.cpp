/*
 * Exercises the engine's text handling at two levels: free functions that check and convert UTF-8,
 * UTF-16 and UTF-32, and labels that measure, wrap and align text. Many tests are tables of cases
 * run through one loop, with expected sizes worked out from fixed advances rather than from real
 * glyphs. The label tests run on the engine fixture and write their font files into its writable
 * folder. The last two tests depend on order: they load, change or remove a file, and load again
 * to see when a kept size gives way.
 */
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/EngineTest.h"

using namespace engine;

namespace {

class LabelTest : public EngineTest {
protected:
    // A bitmap font file in the test's folder whose "info" line gives the design size.
    std::string writeFont(const std::string& name, int size) {
        // The name is appended as it stands, so writableDir must end in a separator; a name with a
        // folder in it needs that folder created first.
        std::string path = writableDir + name;
        // Writing through FileUtils matters to the search path test: it expects such a write to be
        // seen in the same frame, but a change made with std::filesystem or std::ofstream only
        // after a frame or a reset.
        FileUtils::getInstance()->writeStringToFile(
            "info face=\"Arial\" size=" + std::to_string(size) + " bold=1\ncommon lineHeight=40\n", path);
        return path;
    }
};

// Copies the texts in line order so that a test can compare the whole wrap result at once, line
// count included.
std::vector<std::string> lineTexts(const Label* label) {
    std::vector<std::string> texts;
    for (const Label::Line& line : label->getLines()) texts.push_back(line.text);
    return texts;
}

}  // namespace

TEST(Utf8Test, ValidityFollowsTheShortestWellFormedForms) {
    struct Case {
        std::string text;
        bool valid;
    };
    // Literals such as "a\x80" "b" are split because a hex escape takes in every hex digit that
    // follows; unsplit, the b would become part of the escape.
    const Case cases[] = {
        {"", true},
        {"plain", true},
        {"caf\xC3\xA9", true},                // é
        {"\xE4\xB8\xAD\xE6\x96\x87", true},   // 中文
        {"\xF0\x9F\x98\x80", true},           // an emoji, four bytes
        {"\xC3", false},                      // cut short
        {"\xE4\xB8", false},                  // cut short
        {"\xC0\xAF", false},                  // overlong '/'
        {"\xE0\x80\xAF", false},              // overlong '/'
        {"\xED\xA0\x80", false},              // surrogate
        {"\xF4\x90\x80\x80", false},          // above U+10FFFF
        {"a\x80" "b", false},                 // stray continuation byte
        {"\xFF", false},
        {std::string("a\0b", 3), true},       // NUL is a code point like any other
    };
    // The message carries only the byte count, so failing cases of equal length, such as "\xC3"
    // and "\xFF", look alike.
    for (const Case& c : cases) EXPECT_EQ(isValidUtf8(c.text), c.valid) << "text of " << c.text.size() << " bytes";
    // A null pointer is invalid as soon as a length is claimed for it; with length 0 it counts as
    // the empty text.
    EXPECT_FALSE(isValidUtf8(nullptr, 1));
    EXPECT_TRUE(isValidUtf8(nullptr, 0));
}

TEST(Utf8Test, DecodingReplacesEachBadByteAndEncodingRoundTrips) {
    // The cut-short E4 B8 gives two replacements here, one per byte, whereas utf8ToUtf16 below
    // gives one for a whole cut-short sequence.
    EXPECT_EQ(utf8ToUtf32("a\xFF" "b\xE4\xB8"), (std::u32string{U'a', 0xFFFD, U'b', 0xFFFD, 0xFFFD}));
    std::string out;
    // The four code points take one, two, three and four bytes, so each encoded length is covered.
    // The casts give the braced list a single element type, which the loop needs.
    for (char32_t cp : {U'a', char32_t(0xE9), char32_t(0x4E2D), char32_t(0x1F600)}) appendUtf8(out, cp);
    EXPECT_EQ(out, "a\xC3\xA9\xE4\xB8\xAD\xF0\x9F\x98\x80");
    EXPECT_EQ(utf8ToUtf32(out), (std::u32string{U'a', 0xE9, 0x4E2D, 0x1F600}));
    std::string bad;
    // D800 is a surrogate and has no UTF-8 form, so U+FFFD is appended in its place as EF BF BD.
    appendUtf8(bad, 0xD800);
    EXPECT_EQ(bad, "\xEF\xBF\xBD");
}

TEST(Utf8Test, Utf16ConversionsKeepEveryCharacterAndReplaceWhatCannotBeEncoded) {
    struct Case {
        const char* what;
        std::string utf8;
        std::u16string utf16;
    };
    // These pairs must convert both ways without loss. For U+1F600, subtracting 0x10000 leaves
    // 0xF600; its upper ten bits 0x3D give D83D and its lower ten bits 0x200 give DE00.
    const Case both[] = {
        {"empty", "", u""},
        {"beyond the BMP as a surrogate pair", "A\xF0\x9F\x98\x80" "B", u"A\xD83D\xDE00" "B"},
        {"NUL inside", std::string("x\0y", 3), std::u16string(u"x\0y", 3)},
        {"two and three bytes", "\xC3\xA9\xE4\xB8\xAD", u"\xE9\x4E2D"},
        {"the last code point", "\xF4\x8F\xBF\xBF", u"\xDBFF\xDFFF"},
    };
    for (const Case& c : both) {
        EXPECT_EQ(utf8ToUtf16(c.utf8), c.utf16) << c.what;
        EXPECT_EQ(utf16ToUtf8(c.utf16.data(), c.utf16.size()), c.utf8) << c.what;
    }
    // One U+FFFD for each maximal subpart, as Java decodes the same bytes.
    const Case toUtf16[] = {
        {"an encoded surrogate: no subpart is longer than a byte", "\xED\xA0\x80", u"\xFFFD\xFFFD\xFFFD"},
        {"a sequence cut short: one subpart", "a\xF0\x9F" "b", u"a\xFFFD" "b"},
        {"modified UTF-8's NUL", "\xC0\x80", u"\xFFFD\xFFFD"},
        {"a stray continuation byte", "a\x80" "b", u"a\xFFFD" "b"},
    };
    for (const Case& c : toUtf16) EXPECT_EQ(utf8ToUtf16(c.utf8), c.utf16) << c.what;
    // Input is the utf16 column and the expected result the utf8 one. In the last row the first
    // D83D has no low surrogate after it and is replaced, while the second joins DE00.
    const Case toUtf8[] = {
        {"a lone high surrogate", "a\xEF\xBF\xBD" "b", u"a\xD800" "b"},
        {"a lone low surrogate", "\xEF\xBF\xBD", u"\xDC00"},
        {"a high surrogate at the end", "a\xEF\xBF\xBD", u"a\xD83D"},
        {"two high surrogates, then a pair", "\xEF\xBF\xBD\xF0\x9F\x98\x80", u"\xD83D\xD83D\xDE00"},
    };
    for (const Case& c : toUtf8) EXPECT_EQ(utf16ToUtf8(c.utf16.data(), c.utf16.size()), c.utf8) << c.what;
    // A null pointer gives an empty string even with a length of 3, not three replacements.
    EXPECT_EQ(utf16ToUtf8(nullptr, 3), "");
}

TEST_F(LabelTest, MeasuresByTheFixedAdvanceAndLineRules) {
    struct Case {
        const char* what;
        std::string text;
        // Zero means no wrapping. A line may be exactly as wide as the limit: "ab cd" takes 5 x 10
        // = 50 and stays whole at 50.
        float maxWidth;
        // In "abcd ef" at 30, "abc" fills a line and "d" is left over; "d ef" would need 40, so
        // "ef" starts a line of its own.
        std::vector<std::string> lines;
        // Widest line by line count times 24. "a\nbb\n" ends in a new line, which opens an empty
        // third line: 20 x 72. Empty text has no line at all and no height.
        Size size;
    };
    // Font size 20: narrow 10, wide 20, line height 24.
    const Case cases[] = {
        {"empty", "", 0, {}, Size(0, 0)},
        {"one line", "Hello", 0, {"Hello"}, Size(50, 24)},
        {"accented letters are narrow", "caf\xC3\xA9", 0, {"caf\xC3\xA9"}, Size(40, 24)},
        {"CJK is wide", "\xE4\xB8\xAD\xE6\x96\x87", 0, {"\xE4\xB8\xAD\xE6\x96\x87"}, Size(40, 24)},
        {"new lines", "a\nbb\n", 0, {"a", "bb", ""}, Size(20, 72)},
        {"carriage return has no width", "ab\r\ncd", 0, {"ab", "cd"}, Size(20, 48)},
        {"no wrap without width", "ab cd ef", 0, {"ab cd ef"}, Size(80, 24)},
        {"wraps at blanks", "ab cd ef", 50, {"ab cd", "ef"}, Size(50, 48)},
        {"blanks at a break vanish", "ab    cd", 30, {"ab", "cd"}, Size(20, 48)},
        {"long word is cut", "abcdefgh", 30, {"abc", "def", "gh"}, Size(30, 72)},
        {"word after a cut word", "abcd ef", 30, {"abc", "d", "ef"}, Size(30, 72)},
        {"wide code points break anywhere", "\xE4\xBD\xA0\xE5\xA5\xBD\xE4\xB8\x96\xE7\x95\x8C", 50,
         {"\xE4\xBD\xA0\xE5\xA5\xBD", "\xE4\xB8\x96\xE7\x95\x8C"}, Size(40, 48)},
        {"narrower than one code point", "ab", 5, {"a", "b"}, Size(10, 48)},
        {"trailing blank kept when it fits", "ab ", 50, {"ab "}, Size(30, 24)},
    };
    for (const Case& c : cases) {
        Label* label = Label::createWithSystemFont(c.text, "", 20);
        ASSERT_NE(label, nullptr);
        label->setMaxLineWidth(c.maxWidth);
        EXPECT_EQ(lineTexts(label), c.lines) << c.what;
        EXPECT_EQ(label->getContentSize(), c.size) << c.what;
        EXPECT_EQ(label->getStringNumLines(), static_cast<int>(c.lines.size())) << c.what;
        // The static measurement must agree with a built label, as callers may size text without
        // creating one.
        EXPECT_EQ(Label::measureText(c.text, 20, c.maxWidth), c.size) << c.what;
    }
}

TEST_F(LabelTest, DimensionsFixTheSystemFontBoxAndWrap) {
    // A zero height leaves the height to the text, two lines of 24, while the width of 55 both
    // wraps the text and becomes the box width, although the widest line is only 50.
    Label* label = Label::createWithSystemFont("ab cd ef", "Helvetica", 20, Size(55, 0));
    EXPECT_EQ(lineTexts(label), (std::vector<std::string>{"ab cd", "ef"}));
    EXPECT_EQ(label->getContentSize(), Size(55, 48));
    label->setDimensions(200, 100);
    EXPECT_EQ(label->getStringNumLines(), 1);
    EXPECT_EQ(label->getContentSize(), Size(200, 100));
    // Emptying the text does not shrink a fixed box; only taking the dimensions away, as below,
    // returns the size to the measured one.
    label->setString("");
    EXPECT_EQ(label->getContentSize(), Size(200, 100));
    label->setDimensions(Size::ZERO);
    EXPECT_EQ(label->getContentSize(), Size(0, 0));
}

TEST_F(LabelTest, AlignmentPlacesLinesButNeverChangesTheSize) {
    struct Case {
        TextHAlignment h;
        TextVAlignment v;
        Vec2 origin;  // of the one line "ab" (20 x 24) in a 100 x 100 box
    };
    // Origins count from the bottom left. Top is 100 - 24 = 76, the centre is (100 - 20) / 2 = 40
    // by (100 - 24) / 2 = 38, and right is 100 - 20 = 80.
    const Case cases[] = {
        {TextHAlignment::LEFT, TextVAlignment::TOP, {0, 76}},
        {TextHAlignment::CENTER, TextVAlignment::CENTER, {40, 38}},
        {TextHAlignment::RIGHT, TextVAlignment::BOTTOM, {80, 0}},
    };
    for (const Case& c : cases) {
        Label* label = Label::createWithSystemFont("ab", "", 20, Size(100, 100), c.h, c.v);
        EXPECT_EQ(label->getContentSize(), Size(100, 100));
        ASSERT_EQ(label->getLines().size(), 1u);
        EXPECT_EQ(label->getLines()[0].origin, c.origin);
    }
    // Without a box the text is its own box: every alignment gives the same size.
    Label* label = Label::createWithSystemFont("a longer\nb", "", 20);
    Size size = label->getContentSize();
    for (TextHAlignment h : {TextHAlignment::CENTER, TextHAlignment::RIGHT, TextHAlignment::LEFT}) {
        label->setAlignment(h, TextVAlignment::BOTTOM);
        EXPECT_EQ(label->getContentSize(), size);
    }
    // Sets the horizontal part alone. "a longer" makes the text 80 wide, so "b" starts at 80 - 10
    // = 70, and as the last line it sits at height 0.
    label->setHorizontalAlignment(TextHAlignment::RIGHT);
    EXPECT_EQ(label->getLines()[1].origin, Vec2(70, 0));  // "b" (10 wide) at the right of 80
}

TEST_F(LabelTest, BitmapFontMeasuresAtTheSheetsDesignSize) {
    // No font file: the default design size 30 (narrow 15, line height 36).
    Label* label = Label::createWithBMFont("ab cd", "Arial_Bold.fnt", 40);
    // A font file that cannot be found does not make creation fail; sizeNow in the search path
    // test relies on that when it uses the label unchecked.
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getLabelType(), Label::Type::BMFONT);
    EXPECT_EQ(label->getBMFontSize(), 30);
    // Five narrow advances of 15 make 75, over the line width of 40, so the text breaks at the
    // blank into two lines of 30.
    EXPECT_EQ(lineTexts(label), (std::vector<std::string>{"ab", "cd"}));
    // The line width wraps but does not widen the box.
    EXPECT_EQ(label->getContentSize(), Size(30, 72));

    // Dimensions only give the line width.
    label->setDimensions(Size(100, 50));
    EXPECT_EQ(label->getMaxLineWidth(), 100);
    EXPECT_EQ(label->getDimensions(), Size::ZERO);
    // The 75 wide text now fits into 100 and takes one line of 36; neither the 100 nor the 50
    // shows up in the size.
    EXPECT_EQ(label->getContentSize(), Size(75, 36));

    // A file that states its size; negative sizes (bold sheets) count by their magnitude.
    label->setBMFontFilePath(writeFont("big.fnt", -40), Vec2(2, 3));
    EXPECT_EQ(label->getBMFontSize(), 40);
    EXPECT_EQ(label->getImageOffset(), Vec2(2, 3));
    // At size 40 a narrow advance is 20, so the text takes exactly the line width of 100 kept from
    // above and stays on one line of 48.
    EXPECT_EQ(label->getContentSize(), Size(100, 48));
    // Font size changes the kind: the label now measures at its system font size.
    label->setSystemFontSize(10);
    EXPECT_EQ(label->getLabelType(), Label::Type::SYSTEM_FONT);
    EXPECT_EQ(label->getContentSize(), Size(25, 12));
}

TEST_F(LabelTest, FactoriesAndTextBasics) {
    // Size 0 is refused at creation, yet setSystemFontSize accepts it later on, as checked further
    // down.
    EXPECT_EQ(Label::createWithSystemFont("x", "", 0), nullptr);
    Label* label = Label::create();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getSystemFontSize(), Label::kDefaultSystemFontSize);
    EXPECT_EQ(label->getContentSize(), Size(0, 0));
    EXPECT_EQ(label->getAnchorPoint(), Vec2::ANCHOR_MIDDLE);
    label->setString("h\xC3\xA9llo\xE4\xB8\xAD");
    // The length counts code points, not bytes: the text has 6 of them in 9 bytes.
    EXPECT_EQ(label->getStringLength(), 6u);
    // Worked out for a default size of 24: five narrow advances of 12, one wide of 24, and a line
    // height of 1.2 x 24.
    EXPECT_EQ(label->getContentSize(), Size(5 * 12 + 24, 28.8f));
    label->setSystemFontSize(-1);  // ignored
    EXPECT_EQ(label->getSystemFontSize(), Label::kDefaultSystemFontSize);
    label->setSystemFontSize(0);  // taken: nothing of the text shows
    EXPECT_EQ(label->getSystemFontSize(), 0);
    EXPECT_EQ(label->getContentSize(), Size(0, 0));
    LabelProtocol* text = label;
    text->setString("abc");
    EXPECT_EQ(text->getString(), "abc");
}

TEST_F(LabelTest, ColourAndOpacityCascadeFromTheParent) {
    Node* parent = Node::create();
    parent->setCascadeColorEnabled(true);
    parent->setCascadeOpacityEnabled(true);
    scene()->addChild(parent);
    Label* label = Label::createWithSystemFont("ab", "", 20);
    parent->addChild(label);

    // The label gets its values before the parent does, so the parent's setters must update
    // children that are already attached.
    label->setColor(Color3B(255, 0, 128));
    label->setOpacity(128);
    EXPECT_EQ(label->getColor(), Color3B(255, 0, 128));
    EXPECT_EQ(label->getOpacity(), 128);
    parent->setColor(Color3B(128, 255, 255));
    parent->setOpacity(128);
    // Each channel is the label's own times the parent's over 255: 255 x 128 / 255 = 128. Opacity
    // is 128 x 128 / 255 = 64.25, cut to 64.
    EXPECT_EQ(label->getDisplayedColor(), Color3B(128, 0, 128));
    EXPECT_EQ(label->getDisplayedOpacity(), 64);
    // Opacity and colour never change the measurement.
    EXPECT_EQ(label->getContentSize(), Size(20, 24));
    EXPECT_FALSE(label->isOpacityModifyRGB());
    label->setOpacityModifyRGB(true);
    EXPECT_TRUE(label->isOpacityModifyRGB());
}

TEST_F(LabelTest, AKeptFontSizeFollowsItsFile) {
    namespace fs = std::filesystem;
    const std::string path = writeFont("kept.fnt", 40);
    // Sets the time stamp a minute back, so the file looks settled and the next write gives it a
    // clearly different stamp.
    auto age = [&] { fs::last_write_time(path, fs::file_time_type::clock::now() - std::chrono::seconds(60)); };
    age();
    EXPECT_EQ(Label::readBMFontDesignSize(path), 40);
    EXPECT_EQ(Label::readBMFontDesignSize(path), 40);  // kept
    writeFont("kept.fnt", 22);                           // rewritten: read anew, new or settled
    EXPECT_EQ(Label::readBMFontDesignSize(path), 22);
    age();
    EXPECT_EQ(Label::readBMFontDesignSize(path), 22);
    fs::remove(path);
    // A size kept from an earlier read must not outlive the file: the default comes back, not 22.
    EXPECT_EQ(Label::readBMFontDesignSize(path), Label::kBMFontDesignSize);
}

TEST_F(LabelTest, AFontFoundThroughTheSearchPathsFollowsItsFileFrameByFrame) {
    namespace fs = std::filesystem;
    fs::create_directories(writableDir + "front");
    fs::create_directories(writableDir + "back");
    const std::string front = writeFont("front/found.fnt", 33);
    const std::string back = writeFont("back/found.fnt", 40);
    FileUtils* files = FileUtils::getInstance();
    // Replaces the whole list, so at first the font in "back" is the only one that can be found.
    files->setSearchPaths({writableDir + "back/"});
    Director* director = Director::getInstance();
    // Builds a new label on each call, so every check goes through the name lookup again instead
    // of asking a label that already has its size.
    auto sizeNow = [] { return Label::createWithBMFont("x", "found.fnt")->getBMFontSize(); };

    EXPECT_EQ(sizeNow(), 40);
    writeFont("back/found.fnt", 22);  // replaced through the file system: seen in the same frame
    EXPECT_EQ(sizeNow(), 22);
    files->addSearchPath(writableDir + "front/", true);  // a folder in front: seen at once
    EXPECT_EQ(sizeNow(), 33);
    // Removed behind the file system's back: seen from the next frame on.
    fs::remove(front);
    // Runs one frame with no time passing. The lookup then falls through to "back", whose file was
    // rewritten to 22 above.
    director->mainLoop(0);
    EXPECT_EQ(sizeNow(), 22);
    fs::remove(back);
    director->mainLoop(0);
    EXPECT_EQ(sizeNow(), Label::kBMFontDesignSize);
    // Written behind the file system's back again: seen after the director's reset.
    std::ofstream(back) << "info face=\"Arial\" size=18\n";
    // The temporary stream above closes at the end of its statement, so the file is complete
    // before the reset. The check after it uses the static reader and needs no new label.
    director->end();
    EXPECT_EQ(Label::readBMFontDesignSize("found.fnt"), 18);
}
