/*
 * Checks how sprite sheets are loaded, counted, released and turned into sprites by the static
 * loader HVRLoadSprite. A load reads a sheet's frames into SpriteFrameCache and adds a holder; a
 * release takes one back, and the last one removes the frames and, if no sprite shows it, the
 * texture. Sprites are then made by frame name, with a white picture standing in for a missing
 * frame. Caches, region and scene id are shared by the whole process, so the fixture resets them
 * around each test. Some tests write small JSON sheets to the writable folder to control exactly
 * what a sheet contains.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "Ext/HVRDynamicResourceController.h"
#include "Ext/HVRLoadSprite.h"
#include "controller/HVRSceneController.h"
#include "model/HVRGlobalData.h"
#include "scene/HVRSceneContainer.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

// Sheets of Resources/ as the game ships them; the fixture sheets of tests/fixtures/sheets only
// where a test adds that search path.
class SpriteLoadingTest : public EngineTest {
protected:
    // The scene id is a static and would carry over from the test before; -1 equals none of the
    // scene ids used here. Purging the global data likewise drops a publish region set earlier.
    void SetUp() override {
        EngineTest::SetUp();
        clearCaches();
        HVRGlobalData::purgeData();
        HVRLoadSprite::m_currentResourceSceneId = -1;
        setLogSink([this](const std::string& line) { logLines.push_back(line); });
    }
    // The sink captures this fixture, so it is removed first; a line logged after the fixture is
    // gone would otherwise write to a dead vector.
    void TearDown() override {
        setLogSink(nullptr);
        clearCaches();
        EngineTest::TearDown();
    }
    static void clearCaches() {
        SpriteFrameCache::getInstance()->removeSpriteFrames();
        TextureCache::getInstance()->removeAllTextures();
    }
    static std::string fullPath(const std::string& name) { return FileUtils::getInstance()->fullPathForFilename(name); }
    // Takes a relative name such as "Common/Common_0.plist" as well as a full path, whereas
    // getLoadedSheets() lists full paths.
    static bool loaded(const std::string& sheet) {
        return SpriteFrameCache::getInstance()->isSpriteFramesWithFileLoaded(sheet);
    }
    static size_t loadedCount() { return SpriteFrameCache::getInstance()->getLoadedSheets().size(); }
    static std::string shown(Sprite* sprite) { return sprite ? sprite->getDisplayName() : "null"; }
    // From this call on the fixture sheets win over the shipped ones: btn_green_1_2.png then
    // measures 44x24 instead of 160x64.
    void useFixtureSheets() {
        FileUtils::getInstance()->addSearchPath(std::string(HVR_FIXTURES_DIR) + "/sheets/", true);
    }
    // The name may contain folders, as in "dresource/goods.plist", so the parent is created first.
    // It is appended without a separator, which means writableDir has to end with one.
    std::string writeFile(const std::string& name, const std::string& text) {
        std::string path = writableDir + name;
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        FileUtils::getInstance()->writeStringToFile(text, path);
        return path;
    }

    std::vector<std::string> logLines;
};

// Receives the callback object of an asynchronous load.
struct LoadWaiter : Ref {
    void done(Ref* object) {
        ++calls;
        // A null object and an object of another type both end up as "null", because dynamic_cast
        // yields null for either.
        auto* text = dynamic_cast<String*>(object);
        texture = text ? text->getString() : "null";
    }
    int calls = 0;
    std::string texture;
};

TEST_F(SpriteLoadingTest, AMissingFrameIsAWhiteTwoByTwoPictureAndALogLine) {
    EXPECT_EQ(HVRLoadSprite::getSF("nothing.png"), nullptr);
    Sprite* sprite = HVRLoadSprite::createSprite("nothing.png");
    ASSERT_NE(sprite, nullptr);
    ASSERT_NE(sprite->getSpriteFrame(), nullptr);
    EXPECT_EQ(sprite->getSpriteFrame()->getTextureName(), "cc_2x2_white_image");
    EXPECT_EQ(sprite->getSpriteFrame()->getRect(), Rect(0, 0, 2, 2));
    EXPECT_EQ(sprite->getContentSize(), Size(2, 2));
    EXPECT_EQ(TextureCache::getInstance()->imageSize("cc_2x2_white_image"), Size(2, 2));
    // The second line comes with the first missing frame, when the fallback texture is made; the
    // two later misses below log one line each.
    EXPECT_EQ(logLines,
              (std::vector<std::string>{"texture can not be found: nothing.png", "[NOT FOUND IMG: nothing.png]"}));

    // The fallback texture is made once; every missing frame is still logged.
    logLines.clear();
    EXPECT_NE(HVRLoadSprite::loadResource("other.png"), nullptr);
    EXPECT_NE(HVRLoadSprite::createScale9Sprite("third.png"), nullptr);
    EXPECT_EQ(logLines, (std::vector<std::string>{"texture can not be found: other.png",
                                                  "texture can not be found: third.png"}));
    // The fallback is not cached under the requested name, so a lookup still reports the frame as
    // missing after a sprite was made for it.
    EXPECT_EQ(HVRLoadSprite::getSF("other.png"), nullptr);
}

TEST_F(SpriteLoadingTest, SpritesOfCachedFramesBlendWithStraightAlpha) {
    // True loads the sheet with this index and false releases it.
    HVRLoadSprite::doResourceByCommonIndex(0, true);
    Sprite* gold = HVRLoadSprite::createSprite("ui_gold.png");
    EXPECT_EQ(shown(gold), "ui_gold.png");
    EXPECT_EQ(gold->getContentSize(), Size(32, 32));
    EXPECT_EQ(gold->getBlendFunc().src, 770u);
    EXPECT_EQ(gold->getBlendFunc().dst, 771u);
    Scale9Sprite* button = HVRLoadSprite::createScale9Sprite("btn_green_1_2.png");
    EXPECT_EQ(button->getOriginalSize(), Size(160, 64));
    EXPECT_TRUE(logLines.empty());
}

TEST_F(SpriteLoadingTest, TheReviewRegionShowsNeutralPictures) {
    HVRLoadSprite::doResourceByCommonIndex(0, true);
    struct Case {
        const char* asked;
        // The first three names are swapped for a neutral picture; ui_gold.png shows that other
        // names pass through unchanged.
        const char* review;  // in the publish region "common"
    } cases[] = {{"woman_3.png", "Activities_Cloth.png"},
                 {"item200.png", "item1021.png"},
                 {"hero_woman_item7.png", "Activities_Cloth.png"},
                 {"ui_gold.png", "ui_gold.png"}};
    for (const Case& c : cases) {
        HVRGlobalData::shared()->publishRegion = "common";
        EXPECT_EQ(shown(HVRLoadSprite::createSprite(c.asked)), c.review) << c.asked;
        HVRGlobalData::shared()->publishRegion = "market_global";
        std::string elsewhere = shown(HVRLoadSprite::createSprite(c.asked));
        // Common_0 need not contain every requested frame, so the fallback is accepted too. What
        // must not appear outside "common" is the neutral replacement.
        EXPECT_TRUE(elsewhere == c.asked || elsewhere == "cc_2x2_white_image") << c.asked;
    }
}

TEST_F(SpriteLoadingTest, AMissingItemPictureFromThePackBecomesTheNoIconPicture) {
    HVRLoadSprite::doResourceByCommonIndex(0, true);
    // The goods pack is installed in the writable folder, but the server offers no pack.
    writeFile("dresource/goods.plist", R"({"frames": {"item777.png": {"rect": [0, 0, 80, 80]}}})");
    // Both pack types lead to the no-icon picture, but a caller that does not ask for the pack
    // gets the plain white fallback. A frame that is already cached is shown whatever the pack
    // arguments say.
    struct Case {
        const char* name;
        bool usePack;
        int packType;
        const char* shows;
    } cases[] = {{"item777.png", true, 1, "no_iconFlag.png"},
                 {"item777.png", true, 0, "no_iconFlag.png"},
                 {"item777.png", false, 1, "cc_2x2_white_image"},
                 {"ui_gold.png", true, 1, "ui_gold.png"}};
    for (const Case& c : cases)
        EXPECT_EQ(shown(HVRLoadSprite::createSprite(c.name, c.usePack, c.packType)), c.shows) << c.name;
    EXPECT_EQ(shown(HVRLoadSprite::createSprite("item777.png", true)), "no_iconFlag.png");

    // Loaded by name, the pack's frames come and go with it.
    HVRDynamicResourceController::getInstance()->loadNameTypeResource("goods", false);
    // The same arguments gave no_iconFlag.png in the first row above; with the pack's frames in
    // the cache the real picture is found.
    EXPECT_EQ(shown(HVRLoadSprite::createSprite("item777.png", true, 1)), "item777.png");
    // Releasing another type must leave the goods frames alone; the release by the goods type
    // below is the one that removes them.
    HVRLoadSprite::releaseDynamicResourceByType(2);
    EXPECT_NE(HVRLoadSprite::getSF("item777.png"), nullptr);
    HVRLoadSprite::releaseDynamicResourceByType(HVRLoadSpriteType_Goods);
    EXPECT_EQ(HVRLoadSprite::getSF("item777.png"), nullptr);
}

TEST_F(SpriteLoadingTest, EachSceneLoadsAndReleasesItsOwnSheets) {
    auto sheets = [](const char* format, std::vector<int> indices) {
        std::vector<std::string> names;
        char name[256];
        for (int index : indices) {
            std::snprintf(name, sizeof name, format, index);
            names.push_back(name);
        }
        return names;
    };
    // Takes the first list by value, so appending to it leaves the caller's world list intact for
    // the next row.
    auto join = [](std::vector<std::string> a, const std::vector<std::string>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    const auto world = sheets(HVRLoadSprite::kWorldFormat, {1, 2, 3, 4, 5});
    const auto city = sheets(HVRLoadSprite::kImperialFormat, {0, 10, 11, 12, 13, 14, 15, 16, 300, 301, 302, 303});
    // Non-null parameters leave out the world sheets: scene 11 loads 5 + 2 = 7 sheets without them
    // and 2 with them. Scenes 2 and 5 load nothing yet still record their id.
    struct Case {
        int sceneId;
        bool withParameters;
        std::vector<std::string> expected;
        int currentAfter;
    } cases[] = {
        {0, false, sheets(HVRLoadSprite::kLoadingFormat, {1, 2, 3}), 0},
        {1, false, city, 1},
        {10, false, city, 10},
        {11, false, join(world, sheets(HVRLoadSprite::kBattleFormat, {1, 3})), 11},
        {11, true, sheets(HVRLoadSprite::kBattleFormat, {1, 3}), 11},
        {13, false, join(world, sheets(HVRLoadSprite::kBattleFormat, {1})), 13},
        {13, true, sheets(HVRLoadSprite::kBattleFormat, {1}), 13},
        {987, false, sheets(HVRLoadSprite::kGeneralFormat, {1}), 4},  // the last id stays
        {2, false, {}, 2},
        {5, false, {}, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sceneId);
        // 4 is not the id of any row, so an id that was recorded can be told from one left alone,
        // as for 987.
        HVRLoadSprite::m_currentResourceSceneId = 4;
        // The dictionary stays empty: its presence alone changes the set of sheets.
        Dictionary* parameters = c.withParameters ? Dictionary::create() : nullptr;
        HVRLoadSprite::loadResourceBySceneId(c.sceneId, parameters);
        EXPECT_EQ(HVRLoadSprite::m_currentResourceSceneId, c.currentAfter);
        // The count together with the check of each name proves the exact set, since an extra
        // sheet would raise the count.
        EXPECT_EQ(loadedCount(), c.expected.size());
        for (const std::string& sheet : c.expected) EXPECT_TRUE(loaded(sheet)) << sheet;
        // The release gets the same parameters as the load because they choose the set of sheets.
        // It has to leave the cache empty, or the next row's count would be wrong.
        HVRLoadSprite::releaseResourceBySceneId(c.sceneId, parameters);
        EXPECT_EQ(loadedCount(), 0u);
    }
    EXPECT_TRUE(logLines.empty());  // every sheet is shipped
}

TEST_F(SpriteLoadingTest, TheCommonSheetsLoadInTheirOrder) {
    HVRLoadSprite::loadCommonResource();
    std::vector<std::string> expected;
    // The set reaches beyond the Common folder: one General sheet and two soldier sheets load
    // between Common_3 and Common_308, and the comparison below is sensitive to that order.
    for (const char* sheet : {"Common/Common_0.plist", "Common/Common_1.plist", "Common/Common_2.plist",
                              "Common/Common_3.plist", "General/General_100.plist", "Battle/Battle_soldier_2.plist",
                              "Battle/Battle_soldier_4.plist", "Common/Common_308.plist"})
        expected.push_back(fullPath(sheet));
    EXPECT_EQ(SpriteFrameCache::getInstance()->getLoadedSheets(), expected);

    // Going to battle gives none of the eight sheets back; going to the world gives back four,
    // among them Common_0 but not Common_308.
    HVRLoadSprite::releaseCommonResourceForBattle();
    EXPECT_EQ(loadedCount(), 8u);
    HVRLoadSprite::releaseCommonResourceForWorld();
    EXPECT_EQ(loadedCount(), 4u);
    EXPECT_FALSE(loaded("Common/Common_0.plist"));
    EXPECT_TRUE(loaded("Common/Common_308.plist"));
    HVRLoadSprite::loadGuideResource();
    EXPECT_TRUE(loaded("Battle/Battle_soldier_1.plist"));
    EXPECT_TRUE(loaded("Battle/Battle_soldier_3.plist"));
}

// The common set is loaded at start-up and again after every battle: it holds each sheet once, and
// giving it back for the world leaves the holds of the screens.
TEST_F(SpriteLoadingTest, TheCommonSetIsHeldOnceHoweverOftenItIsLoaded) {
    HVRLoadSprite::loadCommonResource();
    HVRLoadSprite::loadCommonResource();
    // Two loads still count as one holder, so the single release below is enough to remove
    // Common_0.
    EXPECT_EQ(HVRLoadSprite::sheetHolders(HVRLoadSprite::kCommonFormat, 0), 1);
    EXPECT_EQ(HVRLoadSprite::sheetHolders(HVRLoadSprite::kBattleFormat, 2), 1);
    HVRLoadSprite::releaseCommonResourceForWorld();
    EXPECT_FALSE(loaded("Common/Common_0.plist"));

    HVRLoadSprite::loadCommonResource();
    // Sheet 1 now has two holders, the set and the screen. The first world release takes the set's
    // hold, and the second must not take the screen's, so one is left.
    HVRLoadSprite::doResourceByCommonIndex(1, true);  // a screen's own
    HVRLoadSprite::releaseCommonResourceForWorld();
    HVRLoadSprite::releaseCommonResourceForWorld();  // nothing more of the set to give back
    EXPECT_EQ(HVRLoadSprite::sheetHolders(HVRLoadSprite::kCommonFormat, 1), 1);
    EXPECT_FALSE(loaded("Common/Common_0.plist"));

    // Frames that went another way are read again by the next load.
    HVRLoadSprite::loadCommonResource();
    // This removes the frames without telling the loader. The next load must notice that the set's
    // hold is void and read the sheet again, ending with one holder rather than two or none.
    SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(fullPath("Common/Common_308.plist"));
    HVRLoadSprite::loadCommonResource();
    EXPECT_EQ(HVRLoadSprite::sheetHolders(HVRLoadSprite::kCommonFormat, 308), 1);
}

TEST_F(SpriteLoadingTest, ReleasingASheetDropsItsTextureOnceNothingShowsIt) {
    useFixtureSheets();  // Common_0 with its picture
    HVRLoadSprite::doResourceByCommonIndex(0, true);
    TextureCache* textures = TextureCache::getInstance();
    ASSERT_TRUE(textures->hasImage("Common/Common_0.png"));
    Sprite* button = HVRLoadSprite::createSprite("btn_green_1_2.png");
    // Keeps the sprite alive past the release of its sheet, which is the situation under test.
    button->retain();
    HVRLoadSprite::doResourceByCommonIndex(0, false);
    EXPECT_EQ(HVRLoadSprite::getSF("btn_green_1_2.png"), nullptr);
    EXPECT_TRUE(textures->hasImage("Common/Common_0.png"));  // the sprite still shows it
    button->release();
    step();
    // The first release left the texture because the sprite was using it. Releasing the sheet
    // again, though its frames are already gone, now finds the texture unused and drops it.
    HVRLoadSprite::doResourceByPathIndex(HVRLoadSprite::kCommonFormat, 0, false);
    EXPECT_FALSE(textures->hasImage("Common/Common_0.png"));
    // A null format does nothing.
    HVRLoadSprite::doResourceByPathIndex(nullptr, 0, true);
    EXPECT_EQ(loadedCount(), 0u);
}

// Every load holds the sheet until a release gives it back: the frames go with the last holder,
// so a sheet loaded once and released once goes at once.
TEST_F(SpriteLoadingTest, ASheetStaysWhileAnyOfItsHoldersIsLeft) {
    const std::string format = writableDir + "Held_%d.plist";
    const std::string sheet = writableDir + "Held_1.plist";
    writeFile("Held_1.plist", R"({"frames": {"held.png": {"rect": [0, 0, 4, 4]}}})");
    // True takes a hold on the sheet and false gives one back.
    auto load = [&format](bool in) { HVRLoadSprite::doResourceByPathIndex(format.c_str(), 1, in); };

    load(true);
    load(false);
    EXPECT_FALSE(loaded(sheet)) << "loaded once, released once";

    load(true);
    load(true);
    load(false);
    EXPECT_NE(HVRLoadSprite::getSF("held.png"), nullptr) << "one holder is left";
    load(false);
    EXPECT_EQ(HVRLoadSprite::getSF("held.png"), nullptr);
    load(false);  // nobody holds it: nothing to give back, nothing kept for later
    load(true);
    load(false);
    EXPECT_FALSE(loaded(sheet));

    // Frames that left the cache another way take their holders with them.
    load(true);
    load(true);
    // Two holds existed before this removal. The load that follows starts again at one, not three,
    // so a single release is enough to unload the sheet.
    SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(sheet);
    load(true);
    load(false);
    EXPECT_FALSE(loaded(sheet));

    // A sheet read without the loader has no holders: one release removes it, as always.
    SpriteFrameCache::getInstance()->addSpriteFramesWithFile(sheet);
    load(false);
    EXPECT_FALSE(loaded(sheet));

    // A part reading the sheet its screen holds adds no holder: the screen's one release removes it.
    load(true);
    // The screen's load already holds the sheet, so both unheld reads leave the count at one.
    // Further down, with the sheet gone, the same call reads it but leaves it with no holder, and
    // one release still removes it.
    HVRLoadSprite::doLoadResourceUnheld(format.c_str(), 1);
    HVRLoadSprite::doLoadResourceUnheld(format.c_str(), 1);
    load(false);
    EXPECT_FALSE(loaded(sheet));
    HVRLoadSprite::doLoadResourceUnheld(format.c_str(), 1);
    EXPECT_TRUE(loaded(sheet)) << "read when missing";
    load(false);
    EXPECT_FALSE(loaded(sheet));
}

// A sheet's name is its format with the index written in place of "%d" (any other format as
// printf writes it), cut at 255 characters.
TEST_F(SpriteLoadingTest, ASheetsNameIsItsFormatWithTheIndex) {
    // Makes folder plus stem exactly 300 characters long, which requires a writableDir shorter
    // than that.
    const std::string longStem(300 - writableDir.size(), 'x');
    // The first 255 characters end inside the run of x, so both the index and the extension are
    // lost. The sheet is written under this shortened name and must be found there.
    const std::string cut = (writableDir + longStem + "_5.plist").substr(0, 255);
    struct Case {
        std::string format;
        int index;
        std::string file;  ///< the sheet read, in the writable folder
    };
    // Covers a negative index, a placeholder at the start of the name, both ends of the int range,
    // and a "%%" that has to become a single percent sign.
    const Case cases[] = {
        {writableDir + "Named_%d.plist", -7, "Named_-7.plist"},
        {writableDir + "%d_named.plist", 12, "12_named.plist"},
        {writableDir + "Named_%d_x.plist", INT_MIN, "Named_-2147483648_x.plist"},
        {writableDir + "Named_%d.plist", INT_MAX, "Named_2147483647.plist"},
        {writableDir + "100%%_%d.plist", 3, "100%_3.plist"},
        {writableDir + longStem + "_%d.plist", 5, cut.substr(writableDir.size())},
    };
    int frame = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        // Every row gets its own frame name, named1.png to named6.png, so a frame left by an
        // earlier row cannot make a later one pass.
        const std::string name = "named" + std::to_string(++frame) + ".png";
        writeFile(c.file, R"({"frames": {")" + name + R"(": {"rect": [0, 0, 4, 4]}}})");
        HVRLoadSprite::doResourceByPathIndex(c.format.c_str(), c.index, true);
        EXPECT_NE(HVRLoadSprite::getSF(name), nullptr);
        EXPECT_TRUE(loaded(writableDir + c.file));
        // The release has to build the same name from format and index as the load did, otherwise
        // it would not find the sheet to remove.
        HVRLoadSprite::doResourceByPathIndex(c.format.c_str(), c.index, false);
        EXPECT_EQ(HVRLoadSprite::getSF(name), nullptr);
    }
}

// A flag reads sheet 208 when it is missing but holds nothing: the screen that loaded the sheet
// still takes it away with its one release.
TEST_F(SpriteLoadingTest, FlagsAddNoHolderToTheirSheet) {
    HVRLoadSprite::doResourceByCommonIndex(208, true);
    // If each of the three flags took a hold, the single release below would leave the sheet
    // loaded.
    for (int i = 0; i < 3; ++i) ASSERT_NE(HVRLoadSprite::loadNationalFlag("en_US"), nullptr);
    HVRLoadSprite::doResourceByCommonIndex(208, false);
    EXPECT_FALSE(loaded("Common/Common_208.plist"));
}

TEST_F(SpriteLoadingTest, SetTextureTakesAPictureFileOrACachedFrame) {
    useFixtureSheets();
    HVRLoadSprite::doResourceByCommonIndex(0, true);
    EXPECT_FALSE(HVRLoadSprite::setTexture(nullptr, "ui_gold.png"));

    Sprite* sprite = HVRLoadSprite::createSprite("gone.png");  // the fallback
    // A failed change returns false and leaves the sprite as it was, here still the 2x2 fallback.
    EXPECT_FALSE(HVRLoadSprite::setTexture(sprite, "still_gone.png"));
    EXPECT_EQ(sprite->getContentSize(), Size(2, 2));
    EXPECT_TRUE(HVRLoadSprite::setTexture(sprite, "btn_green_1_2.png"));
    EXPECT_EQ(shown(sprite), "btn_green_1_2.png");
    EXPECT_EQ(sprite->getContentSize(), Size(44, 24));
    EXPECT_TRUE(HVRLoadSprite::setTexture(sprite, "ui_gold.png"));
    EXPECT_EQ(shown(sprite), "ui_gold.png");

    // A picture file wins over frames.
    EXPECT_TRUE(HVRLoadSprite::setTexture(sprite, "Common/Common_0.png"));
    EXPECT_EQ(shown(sprite), "Common/Common_0.png");
    // A picture file is shown whole, 64x32, while the frame btn_green_1_2.png above covered 44x24.
    EXPECT_EQ(sprite->getContentSize(), Size(64, 32));
}

TEST_F(SpriteLoadingTest, TheSourceSizeOfAFrameIsReadFromItsSheet) {
    std::string format = writableDir + "Sizes_%d.plist";
    writeFile("Sizes_3.plist", R"({"frames": {
        "text.png": {"rect": [0, 0, 10, 10], "sourceSize": "{64,48}"},
        "pair.png": {"rect": [0, 0, 10, 10], "sourceSize": [20, 30]},
        "bare.png": {"rect": [0, 0, 10, 10]}}})");
    // The size may be written as text or as a pair of numbers. Without a sourceSize the result is
    // zero and not the 10x10 of the rect; a missing frame or a missing sheet, as with index 4,
    // gives zero too.
    struct Case {
        int index;
        const char* frame;
        Size size;
    } cases[] = {{3, "text.png", Size(64, 48)}, {3, "pair.png", Size(20, 30)}, {3, "bare.png", Size::ZERO},
                 {3, "missing.png", Size::ZERO}, {4, "text.png", Size::ZERO}};
    for (const Case& c : cases)
        EXPECT_EQ(HVRLoadSprite::getSpriteSize(format.c_str(), c.index, c.frame), c.size) << c.frame << c.index;
    EXPECT_EQ(loadedCount(), 0u);  // read, not loaded
}

TEST_F(SpriteLoadingTest, AnAsynchronousLoadCompletesOnTheNextFrame) {
    LoadWaiter waiter;
    HVRLoadSprite::doLoadResourceAsync(HVRLoadSprite::kCommonFormat,
                                       CallFuncO::create(&waiter, &LoadWaiter::done, nullptr), 1);
    // The call itself neither reads the frames nor calls back; both happen in the step below, and
    // a further step does not call back again.
    EXPECT_EQ(waiter.calls, 0);
    EXPECT_FALSE(loaded("Common/Common_1.plist"));
    step();
    EXPECT_EQ(waiter.calls, 1);
    // The callback was created with a null object, so this text was supplied by the loader: the
    // name of the sheet's picture.
    EXPECT_EQ(waiter.texture, "Common/Common_1.png");
    EXPECT_NE(HVRLoadSprite::getSF("Contribution_icon.png"), nullptr);
    step();
    EXPECT_EQ(waiter.calls, 1);

    // Loaded already: at once, with no texture.
    HVRLoadSprite::doLoadResourceAsync(HVRLoadSprite::kCommonFormat,
                                       CallFuncO::create(&waiter, &LoadWaiter::done, String::create("x")), 1);
    // The callback carried its own "x", yet the waiter receives null: the loader replaces the
    // object here as well.
    EXPECT_EQ(waiter.calls, 2);
    EXPECT_EQ(waiter.texture, "null");

    // An unreadable sheet never calls back; without a callback the frames still come.
    HVRLoadSprite::doLoadResourceAsync("Common/Missing_%d.plist",
                                       CallFuncO::create(&waiter, &LoadWaiter::done, nullptr), 1);
    HVRLoadSprite::doLoadResourceAsync(HVRLoadSprite::kCommonFormat, nullptr, 208);
    step();
    // The count is unchanged, which shows that the missing sheet did not call back; the load
    // without a callback still brought in US.png.
    EXPECT_EQ(waiter.calls, 2);
    EXPECT_NE(HVRLoadSprite::getSF("US.png"), nullptr);
}

TEST_F(SpriteLoadingTest, FlagCodesComeFromCountryAndLanguageCodes) {
    // The flag is the part after the last separator, "_" or "-", so "sr-Latn_RS" gives "RS", while
    // a code without one is taken whole. TW, Hant and Hans all map to CN, and "_X", with nothing
    // before its separator, stays as it is.
    struct Case {
        const char* code;
        const char* flag;
    } cases[] = {{"zh_TW", "CN"}, {"zh-Hant", "CN"}, {"zh_CN", "CN"}, {"zh-Hans", "CN"}, {"en_US", "US"},
                 {"pt-BR", "BR"}, {"DE", "DE"},     {"TW", "CN"},    {"_X", "_X"},     {"sr-Latn_RS", "RS"}};
    for (const Case& c : cases) EXPECT_EQ(HVRLoadSprite::flagCode(c.code), c.flag) << c.code;
}

TEST_F(SpriteLoadingTest, AFlagIsMissingWhenItsPictureIsNarrowerThan25) {
    // The fallback picture is 2 wide, below the limit of 25, so an unloaded sheet yields null
    // instead of a white square. This variant does not load the sheet itself, unlike
    // loadNationalFlag below.
    EXPECT_EQ(HVRLoadSprite::loadNationalFlagNew("en_US"), nullptr);  // sheet 208 not loaded: fallback
    ASSERT_NE(HVRLoadSprite::loadNationalFlag("en_US"), nullptr);     // loads sheet 208
    EXPECT_TRUE(loaded("Common/Common_208.plist"));
    EXPECT_EQ(shown(HVRLoadSprite::loadNationalFlagNew("en_US")), "US.png");
    EXPECT_EQ(shown(HVRLoadSprite::loadNationalFlagNew("zh-Hant")), "CN.png");

    // Flag frames are looked up as the code plus ".png". Widths 24 and 25 sit on either side of
    // the limit: the first counts as missing, the second as present.
    SpriteFrameCache::getInstance()->addSpriteFrame(SpriteFrame::create("Flags.png", Rect(0, 0, 24, 16)), "XN.png");
    SpriteFrameCache::getInstance()->addSpriteFrame(SpriteFrame::create("Flags.png", Rect(0, 0, 25, 16)), "XW.png");
    EXPECT_EQ(HVRLoadSprite::loadNationalFlagNew("XN"), nullptr);
    EXPECT_EQ(HVRLoadSprite::loadNationalFlag("XN"), nullptr);
    EXPECT_NE(HVRLoadSprite::loadNationalFlagNew("XW"), nullptr);
    // No picture exists for this code, so the result is null even though sheet 208 is loaded.
    EXPECT_EQ(HVRLoadSprite::loadNationalFlag("ZZ"), nullptr);
}

TEST_F(SpriteLoadingTest, EnteringScenesRecordsTheirIdButNever987) {
    Director::getInstance()->replaceScene(HVRSceneContainer::create());
    HVRSceneController* scenes = HVRSceneController::getInstance();
    scenes->gotoLoading(false);
    EXPECT_EQ(HVRLoadSprite::m_currentResourceSceneId, 0);
    EXPECT_TRUE(loaded("Loading/Loading_1.plist"));
    // Entering scene 1 releases the loading scene's sheets and loads the city's, so the sheets of
    // the two scenes do not pile up.
    scenes->gotoScene(1, false, true, -1);
    EXPECT_EQ(HVRLoadSprite::m_currentResourceSceneId, 1);
    EXPECT_FALSE(loaded("Loading/Loading_1.plist"));
    EXPECT_TRUE(loaded("Imperial/Imperial_0.plist"));
    // Scene 987 loads its General sheet but leaves the recorded id at 1, the scene entered before
    // it.
    HVRLoadSprite::loadResourceBySceneId(987, nullptr);
    EXPECT_EQ(HVRLoadSprite::m_currentResourceSceneId, 1);
    EXPECT_TRUE(loaded("General/General_1.plist"));
    // Drops the scene controller created by this test, so that its state does not reach the next
    // one.
    HVRSceneController::purge();
}

}  // namespace
