#include <fcntl.h>
#include <sys/stat.h>

#include <cstdio>
#include <ctime>
#include <string>
#include <vector>

#include "support/EngineTest.h"

using namespace engine;

namespace {

// Sheets from tests/fixtures/sheets, found through a search path as the game finds its own.
class SpriteSheetTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        clearCaches();
        // The fixtures shadow the shipped sheets of the same names.
        FileUtils::getInstance()->addSearchPath(std::string(HVR_FIXTURES_DIR) + "/sheets/", true);
        setLogSink([this](const std::string& line) { logLines.push_back(line); });
    }
    void TearDown() override {
        setLogSink(nullptr);
        clearCaches();
        EngineTest::TearDown();
    }
    static void clearCaches() {
        SpriteFrameCache::getInstance()->removeSpriteFrames();
        TextureCache::getInstance()->removeAllTextures();
    }
    SpriteFrameCache* frames() const { return SpriteFrameCache::getInstance(); }
    // The texture of a cached frame; "none" when the frame is missing.
    std::string textureOf(const std::string& frameName) const {
        SpriteFrame* frame = frames()->getSpriteFrameByName(frameName);
        return frame ? frame->getTextureName() : "none";
    }

    std::vector<std::string> logLines;
};

}  // namespace

TEST_F(SpriteSheetTest, LoadsFramesWithTheirGeometry) {
    ASSERT_TRUE(frames()->addSpriteFramesWithFile("Common/Common_0.plist"));
    EXPECT_TRUE(frames()->isSpriteFramesWithFileLoaded("Common/Common_0.plist"));

    SpriteFrame* button = frames()->getSpriteFrameByName("btn_green_1_2.png");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->getTextureName(), "Common/Common_0.png");
    EXPECT_EQ(button->getRect(), Rect(0, 0, 40, 20));
    EXPECT_FALSE(button->isRotated());
    EXPECT_EQ(button->getOffset(), Vec2(1, -1));
    EXPECT_EQ(button->getOriginalSize(), Size(44, 24));
    SpriteFrame* gold = frames()->getSpriteFrameByName("ui_gold.png");
    ASSERT_NE(gold, nullptr);
    EXPECT_TRUE(gold->isRotated());

    // The frame without a rect is skipped and reported.
    EXPECT_EQ(frames()->getSpriteFrameByName("no_rect.png"), nullptr);
    EXPECT_EQ(frames()->count(), 2u);
    ASSERT_EQ(logLines.size(), 1u);
    EXPECT_NE(logLines[0].find("no_rect.png"), std::string::npos);

    // The atlas exists: the texture cache knows it at the PNG's size.
    EXPECT_TRUE(TextureCache::getInstance()->hasImage("Common/Common_0.png"));
    EXPECT_EQ(TextureCache::getInstance()->imageSize("Common/Common_0.png"), Size(64, 32));

    // Sprites take the untrimmed size.
    Sprite* sprite = Sprite::createWithSpriteFrameName("btn_green_1_2.png");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getContentSize(), Size(44, 24));
    // A frame given by object shows under its cache name; a frame never cached under its texture.
    EXPECT_EQ(Sprite::createWithSpriteFrame(gold)->getDisplayName(), "ui_gold.png");
    EXPECT_EQ(Scale9Sprite::createWithSpriteFrame(gold)->getDisplayName(), "ui_gold.png");
    EXPECT_EQ(Sprite::createWithSpriteFrame(SpriteFrame::create("loose.png", Rect(0, 0, 2, 2)))->getDisplayName(),
              "loose.png");

    // A second load is not a second read: the frames stay the same objects.
    EXPECT_TRUE(frames()->addSpriteFramesWithFile("Common/Common_0.plist"));
    EXPECT_EQ(frames()->getSpriteFrameByName("btn_green_1_2.png"), button);
    EXPECT_EQ(frames()->getLoadedSheets().size(), 1u);
}

TEST_F(SpriteSheetTest, MissingOrBrokenSheetsLoadNothing) {
    for (const char* sheet : {"Common/Common_99.plist", "Broken.plist", "NoFrames.plist", ""}) {
        logLines.clear();
        EXPECT_FALSE(frames()->addSpriteFramesWithFile(sheet)) << sheet;
        EXPECT_FALSE(frames()->isSpriteFramesWithFileLoaded(sheet)) << sheet;
        EXPECT_EQ(logLines.size(), 1u) << sheet;
    }
    EXPECT_EQ(frames()->count(), 0u);
    EXPECT_TRUE(frames()->getLoadedSheets().empty());
    // Removing a sheet that was never loaded is harmless.
    frames()->removeSpriteFramesFromFile("Common/Common_99.plist");
}

TEST_F(SpriteSheetTest, FramesNeedNoTextureFile) {
    ASSERT_TRUE(frames()->addSpriteFramesWithFile("NoPixels.plist"));
    SpriteFrame* ghost = frames()->getSpriteFrameByName("ghost.png");
    ASSERT_NE(ghost, nullptr);
    EXPECT_EQ(ghost->getTextureName(), "NoPixels.png");
    EXPECT_FALSE(TextureCache::getInstance()->hasImage("NoPixels.png"));
    // Only the rect given: no offset, the rect's size as the original size.
    SpriteFrame* shadow = frames()->getSpriteFrameByName("shadow.png");
    ASSERT_NE(shadow, nullptr);
    EXPECT_EQ(shadow->getOffset(), Vec2::ZERO);
    EXPECT_EQ(shadow->getOriginalSize(), Size(6, 6));
    ASSERT_NE(Sprite::createWithSpriteFrameName("ghost.png"), nullptr);
    EXPECT_EQ(Sprite::createWithSpriteFrameName("ghost.png")->getContentSize(), Size(10, 12));

    // Text forms, and the texture named after the sheet when it names none.
    ASSERT_TRUE(frames()->addSpriteFramesWithFile("TextForms.plist"));
    SpriteFrame* dot = frames()->getSpriteFrameByName("dot.png");
    ASSERT_NE(dot, nullptr);
    EXPECT_EQ(dot->getTextureName(), "TextForms.png");
    EXPECT_EQ(dot->getRect(), Rect(2, 4, 8, 6));
    EXPECT_EQ(dot->getOffset(), Vec2(1, 2));
    EXPECT_EQ(dot->getOriginalSize(), Size(16, 16));

    // A texture the caller names.
    ASSERT_TRUE(frames()->addSpriteFramesWithFile("Override.plist", "Other/atlas.png"));
    EXPECT_EQ(textureOf("ui_gold.png"), "Other/atlas.png");
}

// A sheet added and removed at the path already found is the sheet added by its name: the name
// still names its texture and its log lines.
TEST_F(SpriteSheetTest, ASheetAtThePathFoundIsTheSheetOfItsName) {
    const std::string path = FileUtils::getInstance()->fullPathForFilename("Common/Common_0.plist");
    ASSERT_TRUE(frames()->addSpriteFramesFoundAt("Common/Common_0.plist", path));
    EXPECT_TRUE(frames()->isSpriteFramesWithFileLoaded("Common/Common_0.plist"));
    EXPECT_TRUE(frames()->isSheetLoadedAt(path));
    EXPECT_EQ(frames()->getLoadedSheets(), std::vector<std::string>{path});
    EXPECT_EQ(textureOf("btn_green_1_2.png"), "Common/Common_0.png");
    EXPECT_TRUE(TextureCache::getInstance()->hasImage("Common/Common_0.png"));
    // By name again: the same sheet, not read twice.
    SpriteFrame* button = frames()->getSpriteFrameByName("btn_green_1_2.png");
    EXPECT_TRUE(frames()->addSpriteFramesWithFile("Common/Common_0.plist"));
    EXPECT_EQ(frames()->getSpriteFrameByName("btn_green_1_2.png"), button);
    frames()->removeSpriteFramesFoundAt(path);
    EXPECT_FALSE(frames()->isSpriteFramesWithFileLoaded("Common/Common_0.plist"));
    EXPECT_EQ(frames()->getSpriteFrameByName("btn_green_1_2.png"), nullptr);

    // A missing sheet's path is its name: nothing added, its log line names it.
    logLines.clear();
    const std::string missing = FileUtils::getInstance()->fullPathForFilename("Common/Common_99.plist");
    EXPECT_FALSE(frames()->addSpriteFramesFoundAt("Common/Common_99.plist", missing));
    EXPECT_FALSE(frames()->isSheetLoadedAt(missing));
    ASSERT_EQ(logLines.size(), 1u);
    EXPECT_NE(logLines[0].find("Common/Common_99.plist"), std::string::npos);
}

TEST_F(SpriteSheetTest, RemovingASheetRemovesOnlyWhatIsStillItsOwn) {
    ASSERT_TRUE(frames()->addSpriteFramesWithFile("Common/Common_0.plist"));
    ASSERT_TRUE(frames()->addSpriteFramesWithFile("Override.plist"));  // replaces ui_gold.png
    frames()->addSpriteFrame(SpriteFrame::create("mine.png", Rect(0, 0, 1, 1)), "btn_green_1_2.png");

    frames()->removeSpriteFramesFromFile("Common/Common_0.plist");
    EXPECT_FALSE(frames()->isSpriteFramesWithFileLoaded("Common/Common_0.plist"));
    EXPECT_EQ(textureOf("ui_gold.png"), "Override.png");
    EXPECT_EQ(textureOf("btn_green_1_2.png"), "mine.png");
    EXPECT_EQ(frames()->getLoadedSheets(), (std::vector<std::string>{
                                               FileUtils::getInstance()->fullPathForFilename("Override.plist")}));

    frames()->removeSpriteFramesFromFile("Override.plist");
    EXPECT_EQ(frames()->getSpriteFrameByName("ui_gold.png"), nullptr);
    EXPECT_EQ(frames()->count(), 1u);  // the frame added by hand
    // Loading again reads the sheet again.
    ASSERT_TRUE(frames()->addSpriteFramesWithFile("Common/Common_0.plist"));
    EXPECT_EQ(textureOf("btn_green_1_2.png"), "Common/Common_0.png");
}

TEST_F(SpriteSheetTest, UnusedSheetTexturesAreDroppedOnlyWhenNoFrameLives) {
    TextureCache* textures = TextureCache::getInstance();
    textures->addImage("loose.png", Size(8, 8));  // made known by hand: never dropped
    ASSERT_TRUE(frames()->addSpriteFramesWithFile("Common/Common_0.plist"));
    Sprite* held = Sprite::createWithSpriteFrameName("ui_gold.png");
    held->retain();
    frames()->removeSpriteFramesFromFile("Common/Common_0.plist");
    step();  // drains the pool: only the sprite keeps a frame alive

    textures->removeUnusedTextures();
    EXPECT_TRUE(textures->hasImage("Common/Common_0.png"));
    held->release();
    textures->removeUnusedTextures();
    EXPECT_FALSE(textures->hasImage("Common/Common_0.png"));
    EXPECT_TRUE(textures->hasImage("loose.png"));
}

TEST_F(SpriteSheetTest, NinePatchFromASheetFrame) {
    ASSERT_TRUE(frames()->addSpriteFramesWithFile("Common/Common_0.plist"));
    EXPECT_EQ(Scale9Sprite::createWithSpriteFrameName("missing.png"), nullptr);
    EXPECT_EQ(Scale9Sprite::createWithSpriteFrame(nullptr), nullptr);
    EXPECT_EQ(Scale9Sprite::create("unknown.png"), nullptr);

    Scale9Sprite* patch = Scale9Sprite::createWithSpriteFrameName("btn_green_1_2.png", Rect(10, 6, 24, 12));
    ASSERT_NE(patch, nullptr);
    EXPECT_EQ(patch->getDisplayName(), "btn_green_1_2.png");
    EXPECT_EQ(patch->getOriginalSize(), Size(44, 24));
    EXPECT_EQ(patch->getPreferredSize(), Size(44, 24));
    EXPECT_EQ(patch->getContentSize(), Size(44, 24));
    EXPECT_EQ(patch->getAnchorPoint(), Vec2::ANCHOR_MIDDLE);
    EXPECT_EQ(patch->getInsetLeft(), 10);
    EXPECT_EQ(patch->getInsetTop(), 6);
    EXPECT_EQ(patch->getInsetRight(), 10);
    EXPECT_EQ(patch->getInsetBottom(), 6);

    patch->setPreferredSize(Size(200, 50));
    EXPECT_EQ(patch->getContentSize(), Size(200, 50));
    patch->setContentSize(Size(120, 40));
    EXPECT_EQ(patch->getPreferredSize(), Size(120, 40));
    // A new picture keeps the size that was set, and the insets follow it.
    ASSERT_TRUE(patch->setSpriteFrame("ui_gold.png"));
    EXPECT_EQ(patch->getOriginalSize(), Size(24, 24));
    EXPECT_EQ(patch->getPreferredSize(), Size(120, 40));
    EXPECT_EQ(patch->getCapInsets(), Rect(10, 6, 24, 12));
    EXPECT_FALSE(patch->setSpriteFrame("missing.png"));

    // Insets set one by one rebuild the rectangle, and survive a change of picture.
    Scale9Sprite* bar = Scale9Sprite::create();
    bar->setInsetLeft(5);
    bar->setInsetRight(5);
    bar->setInsetTop(2);
    bar->setInsetBottom(2);
    bar->setSpriteFrame(frames()->getSpriteFrameByName("btn_green_1_2.png"));
    EXPECT_EQ(bar->getCapInsets(), Rect(5, 2, 34, 20));
    EXPECT_EQ(bar->getContentSize(), Size(44, 24));
    bar->setCapInsets(Rect::ZERO);
    EXPECT_EQ(bar->getInsetLeft(), 0);

    Scale9Sprite* copy = patch->resizableSpriteWithCapInsets(Rect(4, 4, 16, 16));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->getSpriteFrame(), patch->getSpriteFrame());
    EXPECT_EQ(copy->getPreferredSize(), Size(24, 24));
    EXPECT_EQ(copy->getInsetRight(), 4);
}

namespace {

// A sprite's names are what it was last given: a frame's cache name (its texture's when the frame
// was never cached) as it was when the frame was set, or the name the frame was asked for by.
TEST_F(SpriteSheetTest, ASpritesNamesAreThoseItWasLastGiven) {
    SpriteFrame* loose = SpriteFrame::create("loose.png", Rect(0, 0, 4, 4));
    Sprite* sprite = Sprite::createWithSpriteFrame(loose);
    ASSERT_NE(sprite, nullptr);
    const auto names = [sprite] { return sprite->getDisplayName() + " on " + sprite->getTextureName(); };
    EXPECT_EQ(names(), "loose.png on loose.png");
    // Cached afterwards, the frame takes a name; the sprite keeps what it showed.
    frames()->addSpriteFrame(loose, "alias.png");
    frames()->addSpriteFrame(loose, "second.png");
    EXPECT_EQ(loose->getName(), "alias.png");
    EXPECT_EQ(names(), "loose.png on loose.png");
    const struct {
        const char* asked;
        const char* shown;
    } steps[] = {{"alias.png", "alias.png on loose.png"}, {"second.png", "second.png on loose.png"},
                 {"alias.png", "alias.png on loose.png"}, {"missing.png", "alias.png on loose.png"}};
    for (const auto& step : steps) {
        sprite->setSpriteFrame(std::string(step.asked));
        EXPECT_EQ(names(), step.shown) << step.asked;
    }
    SpriteFrame* gold = SpriteFrame::create("gold_sheet.png", Rect(0, 0, 2, 2));
    frames()->addSpriteFrame(gold, "gold.png");
    sprite->setSpriteFrame(gold);
    EXPECT_EQ(names(), "gold.png on gold_sheet.png");
    // The cache giving the name to another frame changes nothing the sprite holds.
    frames()->addSpriteFrame(SpriteFrame::create("other_sheet.png", Rect(0, 0, 2, 2)), "gold.png");
    EXPECT_EQ(names(), "gold.png on gold_sheet.png");
    EXPECT_EQ(sprite->getSpriteFrame(), gold);
    // A texture in place of a frame.
    TextureCache::getInstance()->addImage("plain.png", Size(8, 8));
    ASSERT_TRUE(sprite->initWithTexture(TextureCache::getInstance()->getTextureForKey("plain.png"), Rect(0, 0, 8, 8)));
    EXPECT_EQ(names(), "plain.png on plain.png");
    EXPECT_EQ(sprite->getSpriteFrame(), nullptr);
    Sprite* named = Sprite::createWithSpriteFrameName("second.png");
    ASSERT_NE(named, nullptr);
    EXPECT_EQ(named->getDisplayName(), "second.png");
}

}  // namespace

namespace {

// A sheet of one frame (frame names of one length make sheets of one size).
std::string oneFrameSheet(const std::string& frame) {
    return R"({"frames": {")" + frame + R"(": {"rect": [0, 0, 8, 8]}}})";
}

// Puts a new file of that text in the path's place, as editors and installers write, dated.
void writeDated(const std::string& path, const std::string& text, time_t modified) {
    const std::string written = path + ".new";
    std::FILE* file = std::fopen(written.c_str(), "wb");
    ASSERT_NE(file, nullptr);
    std::fwrite(text.data(), 1, text.size(), file);
    std::fclose(file);
    const struct timespec times[2] = {{modified, 0}, {modified, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, written.c_str(), times, 0), 0);
    ASSERT_EQ(std::rename(written.c_str(), path.c_str()), 0);
}

}  // namespace

TEST_F(SpriteSheetTest, ASheetLoadedAgainHasTheFramesOfItsFileAsItIsNow) {
    // Files dated long ago, as shipped sheets are; each rewrite keeps the old time stamp.
    const time_t longAgo = ::time(nullptr) - 3600;
    struct Case {
        const char* what;
        std::string rewritten;
        const char* frame;
    } cases[] = {
        {"left alone", "", "first.png"},
        {"rewritten larger", oneFrameSheet("second_longer.png"), "second_longer.png"},
        {"rewritten to the same size", oneFrameSheet("other.png"), "other.png"},
        {"rewritten broken", "{\"frames\": ", nullptr},
    };
    for (const Case& c : cases) {
        const std::string path = writableDir + "dated.plist";
        writeDated(path, oneFrameSheet("first.png"), longAgo);
        ASSERT_TRUE(frames()->addSpriteFramesWithFile(path)) << c.what;
        EXPECT_NE(frames()->getSpriteFrameByName("first.png"), nullptr) << c.what;
        frames()->removeSpriteFramesFromFile(path);
        EXPECT_EQ(frames()->getSpriteFrameByName("first.png"), nullptr) << c.what;

        if (!c.rewritten.empty()) writeDated(path, c.rewritten, longAgo);
        EXPECT_EQ(frames()->addSpriteFramesWithFile(path), c.frame != nullptr) << c.what;
        for (const char* name : {"first.png", "second_longer.png", "other.png"})
            EXPECT_EQ(frames()->getSpriteFrameByName(name) != nullptr, c.frame && std::string(c.frame) == name)
                << c.what << ": " << name;
        frames()->removeSpriteFramesFromFile(path);
    }
}
