/*
 * Checks the helpers that choose pictures and colours, scale and grey nodes, build item icons and
 * run frame animations, then the touch area node. The picture tests share one fixture, which asks
 * for four sprite sheets before each test and gives them back afterwards. Most tests walk a table
 * of inputs and expected values, so a new case is usually one more row. Others change controllers
 * or global data held outside the test, then call a helper and look at the child nodes it added.
 * The touch tests send taps through the view and compare a log of callbacks, or compare listener
 * pointers.
 */
#include <string>
#include <vector>

#include "Ext/GUI/HVRCommonUtilsButtonNode.h"
#include "Ext/GUI/HVRCommonUtilsIcons.h"
#include "Ext/GUI/HVRCommonUtilsVisual.h"
#include "Ext/GUI/HVRFilterSprite.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRLoadSprite.h"
#include "controller/HVREQUMController.h"
#include "controller/HVRItemIcons.h"
#include "controller/HVRToolController.h"
#include "controller/HVRUploadImageController.h"
#include "model/HVRGlobalData.h"
#include "support/DialogFixture.h"
#include "support/HeroPieces.h"

using namespace engine;

namespace {

// An owned hero-equipment piece of item 1000001 with its picture, worn by the hero when given.
void ownedPicturePiece(const std::string& uuid, const std::string& icon, const std::string& hero) {
    // The fields are strings, numbers included. "heroid" and "sta" are set together or not at all:
    // an empty hero gives a piece that nobody wears.
    engine::Dictionary* fields = engine::Dictionary::create();
    fields->setObject(engine::String::create(uuid), "uuid");
    fields->setObject(engine::String::create("1000001"), "itemId");
    if (!hero.empty()) {
        fields->setObject(engine::String::create(hero), "heroid");
        fields->setObject(engine::String::create("1"), "sta");
    }
    // The icon is stored without its extension: "eq_sword" here is read back as "eq_sword.png".
    ownHeroPiece(fields)->icon = icon;
}

namespace U = HVRCommonUtils;

class PicturesTest : public DialogTest {
protected:
    // The engine must be up before the sheets are asked for, so the base class goes first.
    // TearDown passes false for the same indices 0 to 3; the two loops have to cover the same
    // range.
    void SetUp() override {
        DialogTest::SetUp();
        UserDefault::getInstance()->setStringForKey("preferred-language", "en");
        for (int sheet = 0; sheet < 4; ++sheet) HVRLoadSprite::doResourceByCommonIndex(sheet, true);
    }
    void TearDown() override {
        DialogTest::TearDown();
        for (int sheet = 0; sheet < 4; ++sheet) HVRLoadSprite::doResourceByCommonIndex(sheet, false);
    }
    // No picture is needed: the scaling code reads the content size, so setting it by hand gives
    // exact ratios.
    static Sprite* spriteOfSize(float width, float height) {
        Sprite* sprite = Sprite::create();
        sprite->setContentSize(Size(width, height));
        return sprite;
    }
    // A null node or one without a program gives an empty string, so a missing sprite fails the
    // comparison instead of crashing the test.
    static std::string programOf(Node* node) {
        return node && node->getGLProgram() ? node->getGLProgram()->getName() : std::string();
    }
};

TEST_F(PicturesTest, ColoursByQualityRelationAndHue) {
    EXPECT_EQ(U::getItemColor(0), Color3B(227, 227, 227));
    // Qualities 0 to 6 have a colour of their own; a number on either side of that range, such as
    // 7 or -1, gives white.
    EXPECT_EQ(U::getItemColor(4), Color3B(255, 138, 0));
    EXPECT_EQ(U::getItemColor(6), Color3B(255, 0, 0));
    EXPECT_EQ(U::getItemColor(7), Color3B::WHITE);
    EXPECT_EQ(U::getItemColor(-1), Color3B::WHITE);

    // The index in the row comments is (state - 1) * 9 + relation: relation 9 in state 2 gives 18,
    // the last entry, and relation 1 in state 3 gives 19. Relation -5 in state 2 would give 4,
    // inside the table, yet the default pair is expected, so the relation has to be checked by
    // itself and not just the index.
    const struct {
        int relation, state;
        Color3B tint, blink;
    } tints[] = {
        {1, 3, {125, 118, 114}, {64, 59, 56}},   // index 19: off the table
        {0, 1, {125, 118, 114}, {64, 59, 56}},   // no relation
        {-5, 2, {125, 118, 114}, {64, 59, 56}},
        {1, 1, {195, 27, 10}, {124, 17, 20}},
        {9, 1, {12, 153, 133}, {11, 73, 54}},
        {9, 2, {7, 216, 219}, {1, 144, 147}},    // index 18
        {1, 0, {125, 118, 114}, {64, 59, 56}},   // index -8
    };
    for (const auto& t : tints) {
        EXPECT_EQ(U::getBuildColor(t.relation, t.state), t.tint) << t.relation << ", " << t.state;
        EXPECT_EQ(U::getBuildBlinkColor(t.relation, t.state), t.blink) << t.relation << ", " << t.state;
    }

    // Channels are cut, not rounded: brightness 0.5 gives 127.5 and so 127. Brightness above 1
    // counts as 1: in the last row the lowest channel is (1 - 0.7) * 255 = 76.5, so 76, where an
    // unlimited 2 would give 153. Hue 360 is red like 0, while a negative hue gives black.
    const struct {
        float h, s, b;
        Color3B rgb;
    } hues[] = {
        {0, 0, 1, {255, 255, 255}},  {120, 1, 1, {0, 255, 0}},   {0, 1, 1, {255, 0, 0}},
        {240, 1, 1, {0, 0, 255}},    {60, 1, 0.5f, {127, 127, 0}}, {360, 1, 1, {255, 0, 0}},
        {-30, 1, 1, {0, 0, 0}},      {300, 0.5f, 1, {255, 127, 255}}, {137, 0.7f, 2, {76, 255, 127}},
    };
    for (const auto& h : hues) EXPECT_EQ(U::covertHSBToRGB(h.h, h.s, h.b), h.rgb) << h.h << " " << h.s << " " << h.b;
}

TEST_F(PicturesTest, PictureNamesByNumber) {
    // This 3 comes back in "Angel_3.png" below, where the flag's own number is passed as 0.
    HVRGlobalData::shared()->playerInfo.shili = 3;
    // City levels and kinds below 1 count as 1, and the kind stands before the level: (5, 2) gives
    // "outcity_2_5.png". Tool backgrounds are numbered colour + 1 up to tool_6, which colours 5
    // and 6 share; colour 9 falls back to tool_1. An equipment id alone finds no icon when the
    // piece is not owned.
    const std::pair<std::string, std::string> names[] = {
        {U::getCityUrlByLv(0, 0), "outcity_1_1.png"},
        {U::getCityUrlByLv(5, 2), "outcity_2_5.png"},
        {U::getCityGrayUrlByLv(-3, 0), "outcity_1_1_gray.png"},
        {U::getCampIcon(2), "Honor_2.png"},
        {U::getGenHeadBgByColor(4), "general_pic_bg_4.png"},
        {U::getToolBgByColor(0), "tool_1.png"},
        {U::getToolBgByColor(5), "tool_6.png"},
        {U::getToolBgByColor(6), "tool_6.png"},
        {U::getToolBgByColor(9), "tool_1.png"},
        {U::getGongHuiColor(3), "item1003.png"},
        {U::getGongHuiColor(9), "item1000.png"},
        {U::getGongHuiFlag("", 0), "Angel_3.png"},
        {U::getGongHuiFlag("Dragon", 2), "Dragon_2.png"},
        {U::getUserHeadPic("0"), "g044.png"},
        {U::getUserHeadPic(""), "g044.png"},
        {U::getUserBustPic("g012"), "g012_bust.png"},
        {U::getUserMiddlePic("g012"), "g012_middle.png"},
        {U::getColorName(9), ""},
        {U::getEQUMColorPng("", true), ""},
        {HVRCommonUtils::getEQUMIcon("", ""), ""},
        {HVRCommonUtils::getEQUMIcon("not owned", "1000001"), ""},
        {U::getHonorIcon(0, true).substr(0, 6), "honor_"},
    };
    for (const auto& [made, expected] : names) EXPECT_EQ(made, expected);
    // Added after the table has been built, because the table's calls run while it is initialised.
    // The uuid is enough to find the icon; the item id may stay empty.
    ownedPicturePiece("eq-1", "eq_sword", "");
    EXPECT_EQ(HVRCommonUtils::getEQUMIcon("eq-1", ""), "eq_sword.png");
    // The equipment range includes both 1000000 and 1999999.
    EXPECT_TRUE(U::isEquip(1000000));
    EXPECT_TRUE(U::isEquip(1999999));
    EXPECT_FALSE(U::isEquip(2000000));
    EXPECT_EQ(U::getBustIdxByName("anything"), 1);
}

TEST_F(PicturesTest, NamesFromOtherPlayersBecomeNoFramesOrAddressesOfTheirOwn) {
    // Each name breaks the rule in its own way: slashes, a dot, a space, a trailing line break,
    // letters outside ASCII, percent signs. Even "g044.png" is refused, because the helpers append
    // the extension themselves. A refused name gives the default head or the Angel flag, and the
    // flag keeps the number it was asked for.
    const char* hostile[] = {"../../etc/passwd", "g044.png", "a b", "g044\n", "名前", "x/../y", "%2e%2e"};
    for (const char* name : hostile) {
        EXPECT_FALSE(U::isPictureName(name)) << name;
        EXPECT_EQ(U::getUserHeadPic(name), "g044.png") << name;
        EXPECT_EQ(U::getGongHuiFlag(name, 1), "Angel_1.png") << name;
    }
    EXPECT_TRUE(U::isPictureName("g_12_Ab"));

    // The base ends in a slash and the path is appended as it is. The user id is escaped as one
    // path segment: "/" becomes %2F and "?" becomes %3F, so an id cannot add a folder or a query,
    // while its dots stay. An empty id gives no address at all.
    HVRUploadImageController::shared()->picServerUrl = "http://pics.test/";
    EXPECT_EQ(U::getCustomPicUrl("", 3), "");
    EXPECT_EQ(U::getCustomPicUrl("u7", 3), "http://pics.test/HVRUploads/u7_3.jpg");
    EXPECT_EQ(U::getCustomPicUrl("../a b?c=d#e", 1), "http://pics.test/HVRUploads/..%2Fa%20b%3Fc%3Dd%23e_1.jpg");
    HVRUploadImageController::shared()->picServerUrl.clear();
    // "/HVRUploads/u7_1.jpg" has 20 characters, so finding it at size - 20 means the address ends
    // with it. The host in front is left open.
    EXPECT_EQ(U::getCustomPicUrl("u7", 1).rfind("/HVRUploads/u7_1.jpg"), U::getCustomPicUrl("u7", 1).size() - 20)
        << "without a base of its own the web host serves the pictures";
}

TEST_F(PicturesTest, CustomPicturesFollowTheUploadControllerWhileItExists) {
    // Taken before a picture base is set, so this is the web host's address, which the later
    // checks compare with.
    const std::string webHostAddress = U::getCustomPicUrl("u7", 1);
    HVRUploadImageController::shared()->picServerUrl = "http://pics.test/";
    HVRUploadImageController::shared()->setUploadImageFlag(1);
    EXPECT_TRUE(U::isUseCustomPic(3));
    EXPECT_EQ(U::getCustomPicUrl("u7", 1), "http://pics.test/HVRUploads/u7_1.jpg");
    // Purging drops the base and the switch together. Both helpers must cope without a controller.
    HVRUploadImageController::purge();
    EXPECT_FALSE(U::isUseCustomPic(3)) << "no controller: the switch is off";
    EXPECT_EQ(U::getCustomPicUrl("u7", 1), webHostAddress) << "no controller: the web host serves the pictures";
    // shared() makes a new controller here. It starts without a picture base, so the switch is on
    // again while the address stays the web host's.
    HVRUploadImageController::shared()->setUploadImageFlag(1);
    EXPECT_TRUE(U::isUseCustomPic(3));
    EXPECT_EQ(U::getCustomPicUrl("u7", 1), webHostAddress);
}

TEST_F(PicturesTest, SpritesFitTheirLargerSideAndContainersTheirChild) {
    // The scale is size / larger side, the same on both axes: 20 x 300 in 60 gives 60 / 300 = 0.2.
    // Without enlarge it never exceeds 1, so 50 x 20 in 100 keeps 1 where enlarge gives 100 / 50 =
    // 2.
    const struct {
        float width, height, size;
        bool enlarge;
        float scale;
    } cases[] = {
        {50, 20, 100, false, 1}, {50, 20, 100, true, 2}, {200, 100, 100, false, 0.5f},
        {200, 100, 100, true, 0.5f}, {100, 100, 100, false, 1}, {20, 300, 60, false, 0.2f},
    };
    for (const auto& c : cases) {
        Sprite* sprite = spriteOfSize(c.width, c.height);
        EXPECT_EQ(U::setSpriteMaxSize(sprite, c.size, c.enlarge), sprite);
        EXPECT_FLOAT_EQ(sprite->getScaleX(), c.scale) << c.width << " x " << c.height << " in " << c.size;
        EXPECT_FLOAT_EQ(sprite->getScaleY(), c.scale);
    }
    // Null comes straight back, so a caller may pass on a sprite that failed to load.
    EXPECT_EQ(U::setSpriteMaxSize(nullptr, 100, true), nullptr);

    Node* container = Node::create();
    container->setContentSize(Size(200, 100));
    // A 50 x 50 child in 200 x 100 has the ratios 4 across and 2 up. Mode 0 uses each on its own
    // axis and distorts the child, mode 1 uses 4 for both and lets it overflow, mode 2 uses 2 for
    // both and keeps it inside.
    const struct {
        int mode;
        float sx, sy;
    } fits[] = {{1, 4, 4}, {2, 2, 2}, {0, 4, 2}};
    for (const auto& f : fits) {
        Sprite* child = spriteOfSize(50, 50);
        U::fitContainerSizeAndAddChild(container, child, f.mode);
        EXPECT_EQ(child->getParent(), container);
        EXPECT_EQ(child->getPosition(), Vec2(100, 50));
        EXPECT_FLOAT_EQ(child->getScaleX(), f.sx);
        EXPECT_FLOAT_EQ(child->getScaleY(), f.sy);
    }
    // A mode outside 0 to 2 leaves the child without a parent, so the container still holds the
    // three from the loop. The list below counts those three and not the container itself.
    Sprite* stray = spriteOfSize(50, 50);
    U::fitContainerSizeAndAddChild(container, stray, 3);
    EXPECT_EQ(stray->getParent(), nullptr);
    std::vector<Node*> children;
    U::getRGBAProtocols(container, children);
    EXPECT_EQ(children.size(), 3u);
}

TEST_F(PicturesTest, GreyIsAProgramOfTheSpriteLabelsTurnWhite) {
    Node* panel = Node::create();
    Sprite* sprite = U::createGraySprite("tool_1.png");
    EXPECT_EQ(programOf(sprite), GLProgram::SHADER_GRAY) << "the grey sprite is grey";
    Scale9Sprite* nine = Scale9Sprite::create();
    ControlButton* button = ControlButton::create();
    // Only the disabled state gets a background here, so the check on it proves that greying
    // reaches the backgrounds of states the button is not in.
    button->setBackgroundSpriteForState(Scale9Sprite::create(), Control::State::DISABLED);
    // One level further down than the others, to show that greying goes through the whole tree and
    // not just the direct children.
    Node* nested = Node::create();
    Sprite* deep = Sprite::create();
    nested->addChild(deep);
    HVRLabel* label = HVRLabel::create("text", 20);
    label->setColor(Color3B::RED);
    for (Node* child : std::vector<Node*>{sprite, nine, button, nested, label}) panel->addChild(child);

    U::setNodeGray(panel, true);
    EXPECT_EQ(programOf(sprite), GLProgram::SHADER_GRAY);
    EXPECT_EQ(programOf(nine), GLProgram::SHADER_GRAY);
    EXPECT_EQ(programOf(button->getBackgroundSpriteForState(Control::State::DISABLED)), GLProgram::SHADER_GRAY);
    EXPECT_EQ(programOf(deep), GLProgram::SHADER_GRAY);
    EXPECT_EQ(label->getColor(), Color3B::WHITE);

    // Red again, or the white left by the first call would hide whether the second one touches the
    // label.
    label->setColor(Color3B::RED);
    U::setNodeGray(panel, false);
    // Plain sprites and nine-part sprites go back to different programs, so one common program for
    // undoing the grey would not do.
    EXPECT_EQ(programOf(sprite), GLProgram::SHADER_TEXTURE_COLOR);
    EXPECT_EQ(programOf(nine), GLProgram::SHADER_TEXTURE);
    EXPECT_EQ(programOf(deep), GLProgram::SHADER_TEXTURE_COLOR);
    EXPECT_EQ(label->getColor(), Color3B::WHITE) << "labels go white either way";

    // A texture whose alpha lies in a second texture takes the ETC1 programs.
    TextureCache::getInstance()->addImage("etc1.png", Size(8, 8));
    TextureCache::getInstance()->getTextureForKey("etc1.png")->setAlphaTextureName("etc1_alpha.png");
    Sprite* packed = Sprite::createWithTexture(TextureCache::getInstance()->getTextureForKey("etc1.png"));
    U::setSpriteGray(packed, true);
    EXPECT_EQ(programOf(packed), GLProgram::SHADER_ETC1_GRAY);
    U::setSpriteGray(packed, false);
    EXPECT_EQ(programOf(packed), GLProgram::SHADER_ETC1);
    // Nothing is compared: the call only has to return.
    U::setSpriteGray(nullptr, true);
}

TEST_F(PicturesTest, GraylightRaisesOrGreysEveryPixel) {
    // Light adds 50 to each colour channel and stops at 255: 205 just reaches it and 206 is held
    // there instead of wrapping round. Grey writes one weighted sum to all three channels; pure
    // red comes to 0.299 * 255 = 76.2, so 76. Alpha stays as it was in both modes.
    const struct {
        unsigned char in[4];
        bool light;
        unsigned char out[4];
    } pixels[] = {
        {{10, 205, 206, 7}, true, {60, 255, 255, 7}},
        {{255, 0, 100, 200}, true, {255, 50, 150, 200}},
        {{100, 100, 100, 50}, false, {100, 100, 100, 50}},  // the weights add up to 1: grey stays grey
        {{255, 255, 255, 255}, false, {255, 255, 255, 255}},
        {{255, 0, 0, 9}, false, {76, 76, 76, 9}},
    };
    for (const auto& p : pixels) {
        // graylightPixel writes into the array it gets, so the constant row is copied first.
        unsigned char pixel[4] = {p.in[0], p.in[1], p.in[2], p.in[3]};
        U::graylightPixel(pixel, p.light);
        for (int i = 0; i < 4; ++i) EXPECT_EQ(pixel[i], p.out[i]) << int(p.in[0]) << " channel " << i;
    }
    Sprite* source = spriteOfSize(16, 8);
    // The source's anchor is compared after the call, because the helper must leave the sprite it
    // was given as it found it. A source without area gives null instead of an empty copy.
    source->setAnchorPoint(Vec2(0.5f, 0.5f));
    Sprite* copy = U::graylightWithCCSprite(source, true);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->getContentSize(), Size(16, 8));
    EXPECT_EQ(source->getAnchorPoint(), Vec2(0.5f, 0.5f));
    EXPECT_EQ(U::graylightWithCCSprite(spriteOfSize(0, 0), false), nullptr);
}

TEST_F(PicturesTest, QualityBackgroundsAndFlagsAreTintedFilterSprites) {
    // Colour 0 is an ordinary sprite with its own picture, so the cast to the filter type gives
    // null. Colour 2 is a tinted filter sprite, and an unknown colour such as 8 shows the
    // placeholder picture.
    EXPECT_EQ(dynamic_cast<HVRFilterSprite*>(U::getItemBGByColor(0)), nullptr);
    EXPECT_EQ(U::getItemBGByColor(0)->getDisplayName(), "tool_1.png");
    EXPECT_EQ(U::getItemBGByColor(8)->getDisplayName(), "no_iconFlag.png");
    auto* blue = dynamic_cast<HVRFilterSprite*>(U::getItemBGByColor(2));
    ASSERT_NE(blue, nullptr);
    EXPECT_EQ(blue->getColor(), U::covertHSBToRGB(201, 0.81f, 1));
    EXPECT_FLOAT_EQ(blue->getBrightness(), 0.02f);
    EXPECT_FLOAT_EQ(blue->getContrast(), 1.06f);
    EXPECT_FLOAT_EQ(blue->getSaturation(), 2.45f);

    Sprite* orphan = Sprite::create();
    U::changeAllianceFlagBGByRank(orphan, 1, false);  // no parent: nothing changes
    Node* holder = Node::create();
    Sprite* flag = Sprite::create();
    flag->setPosition(30, 40);
    // The flag needs a parent because the tinted background is added to the holder, at the flag's
    // position. It is expected first in the child list although the flag was added before it.
    holder->addChild(flag, 2);
    U::changeAllianceFlagBGByRank(flag, 2, false);
    ASSERT_EQ(holder->getChildrenCount(), 2u);
    auto* tinted = dynamic_cast<HVRFilterSprite*>(holder->getChildren()[0]);
    ASSERT_NE(tinted, nullptr);
    EXPECT_EQ(tinted->getColor(), U::covertHSBToRGB(76, 1, 1));
    EXPECT_FLOAT_EQ(tinted->getSaturation(), 3.12f);
    EXPECT_EQ(tinted->getPosition(), Vec2(30, 40));
    // Rank 4 has a picture of its own instead of a tint, hence the check of a frame name and not
    // of a colour.
    U::changeAllianceFlagBGByRank(flag, 4, false);
    EXPECT_EQ(static_cast<Sprite*>(holder->getChildren()[1])->getDisplayName(), "Alliance_Flag_04.png");
}

TEST_F(PicturesTest, GoodsIconShowsTheOwnedItemAndItsCount) {
    // The returned object is the controller's own, so filling it in here is what createGoodsIcon
    // sees when it looks up the same id.
    HVRToolInfo* item = HVRToolController::getInstance()->getToolInfoById(200101);
    item->icon = "item1021";
    item->type = 3;
    item->color = 2;
    item->para = "15000";
    item->cnt = 1234567;
    item->name = "name-key";
    item->des = "description-key";
    HVRLabel* count = HVRLabel::create("x", 20);
    HVRLabel* description = HVRLabel::create("x", 20);
    HVRLabel* name = HVRLabel::create("x", 20);
    Node* slot = Node::create();
    slot->setContentSize(Size(105, 105));
    HVRCommonUtils::createGoodsIcon(200101, slot, Size(105, 105), count, description, name);

    auto* background = dynamic_cast<Sprite*>(slot->getChildByTag(100));
    auto* picture = dynamic_cast<Sprite*>(slot->getChildByTag(99));
    ASSERT_NE(background, nullptr);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(background->getDisplayName(), "tool_3.png");
    EXPECT_EQ(picture->getDisplayName(), "item1021.png");
    // getContentSize ignores the scale, so the drawn width is the product. The background sits in
    // the middle of the 105 slot, at 52.5, the picture at 50; the two centres differ on purpose of
    // the layout checked here.
    EXPECT_FLOAT_EQ(background->getContentSize().width * background->getScale(), 100);
    EXPECT_EQ(background->getPosition(), Vec2(52.5f, 52.5f));
    EXPECT_EQ(picture->getPosition(), Vec2(50, 50));
    EXPECT_EQ(count->getString(), "1,234,567");
    EXPECT_EQ(slot->getChildrenCount(), 4u) << "background, picture, count badge and its label";
    Scale9Sprite* badge = nullptr;
    // The badge is picked out by its type, the only nine-part sprite among the four children. Its
    // height in the slot is 0.1 * 105 + 5 = 15.5.
    for (Node* child : slot->getChildren())
        if (auto* nine = dynamic_cast<Scale9Sprite*>(child)) badge = nine;
    ASSERT_NE(badge, nullptr);
    EXPECT_EQ(badge->getColor(), U::getItemColor(2));
    EXPECT_EQ(badge->getOpacity(), 200);
    EXPECT_EQ(badge->getPosition(), Vec2(52.5f, 0.1f * 105 + 5));

    // The labels still hold the first item's texts, so an unknown id has to empty them and not
    // just return.
    HVRCommonUtils::createGoodsIcon(999999, Node::create(), Size(80, 80), count, description, name);
    EXPECT_EQ(count->getString(), "");
    EXPECT_EQ(description->getString(), "");
    EXPECT_EQ(name->getString(), "");
}

TEST_F(PicturesTest, MaterialAndEquipmentIconsLayTheirPartsByTag) {
    HVRToolInfo* stone = HVRToolController::getInstance()->getToolInfoById(3010);
    stone->type = 7;
    stone->icon = "mat_stone";
    stone->color = 3;
    Node* slot = Node::create();
    HVRCommonUtils::createMateralIcon("3010", slot, 100);
    // Callers find the parts by these tags, 12 for the background and 23 for the picture; the
    // picture's higher order draws it on top. An id without an item adds neither.
    auto* background = dynamic_cast<Sprite*>(slot->getChildByTag(12));
    auto* picture = dynamic_cast<Sprite*>(slot->getChildByTag(23));
    ASSERT_NE(background, nullptr);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(background->getDisplayName(), "tool_4.png");
    EXPECT_EQ(background->getLocalZOrder(), 0);
    EXPECT_EQ(picture->getLocalZOrder(), 1);
    EXPECT_FLOAT_EQ(background->getScale(), 1);
    Node* unknown = Node::create();
    HVRCommonUtils::createMateralIcon("missing", unknown, 100);
    EXPECT_EQ(unknown->getChildrenCount(), 0u);

    // An owned piece of equipment worn by an owned hero shows the hero's head in its corner.
    ownedPicturePiece("eq-2", "eq_helm", "300002");
    // The key must equal the piece's "heroid", and the icon plus ".png" must name a registered
    // frame, or no head can be found.
    HVRGlobalData::shared()->heroes["300002"].icon = "hero2";
    SpriteFrameCache::getInstance()->addSpriteFrame(SpriteFrame::create("heads.png", Rect(0, 0, 40, 40)),
                                                    "hero2.png");
    Node* equipment = Node::create();
    HVRCommonUtils::createEQUMIcon("eq-2", equipment, 100, true, false);
    ASSERT_NE(equipment->getChildByTag(0), nullptr);
    ASSERT_NE(equipment->getChildByTag(1), nullptr);
    auto* head = dynamic_cast<Sprite*>(equipment->getChildByTag(2));
    ASSERT_NE(head, nullptr);
    EXPECT_EQ(head->getDisplayName(), "hero2.png");
    EXPECT_FLOAT_EQ(head->getScale(), 0.3f);
    // At scale 0.3 the 40 point frame is 12 wide, so x = 50 - 6 = 44 puts its right edge on the
    // icon's edge at 50. With y = -50 + 2 = -48 it hangs a little below the bottom edge.
    EXPECT_EQ(head->getPosition(), Vec2(50 - 0.15f * 40, -50 + 0.05f * 40));
    EXPECT_EQ(head->getLocalZOrder(), 2);
    Node* unworn = Node::create();
    // This uuid belongs to no owned piece, so not even the background is laid.
    HVRCommonUtils::createEQUMIcon("eq-1-not-owned", unworn, 100, true, false);
    EXPECT_EQ(unworn->getChildrenCount(), 0u);
}

TEST_F(PicturesTest, FrameAnimationsShowTheirSeriesAndRunAsTold) {
    for (int n = 1; n <= 6; ++n)
        SpriteFrameCache::getInstance()->addSpriteFrame(SpriteFrame::create("fx.png", Rect(n * 10.f, 0, 10, 10)),
                                                        "fx_" + std::to_string(n) + ".png");
    // Returns the cached object, so the comparisons below are by identity: the sprite must hold
    // this very frame.
    auto frame = [](int n) { return SpriteFrameCache::getInstance()->getSpriteFrameByName("fx_" + std::to_string(n) + ".png"); };
    Sprite* sprite = Sprite::create();
    scene()->addChild(sprite);
    // An odd scale, so that the reset to 1 shows.
    sprite->setScale(3);

    U::makeEffectSpr(sprite, "fx_%d.png", 4, 0.1f, 2);
    EXPECT_EQ(sprite->getSpriteFrame(), frame(3)) << "frame number index + 1 at once";
    EXPECT_EQ(sprite->getAnchorPoint(), Vec2::ZERO);
    EXPECT_EQ(sprite->getScale(), 1);
    run(1);
    EXPECT_EQ(sprite->getNumberOfRunningActions(), 1u) << "repeats forever";
    U::makeEffectSpr(sprite, "fx_%d.png", 4, 0.1f, 9);
    EXPECT_EQ(sprite->getSpriteFrame(), frame(4)) << "an index past the series shows its last frame";
    EXPECT_EQ(sprite->getNumberOfRunningActions(), 1u) << "the earlier animation stopped";

    // makeEffectSpr has moved the anchor to the corner. It is set back here to show that the
    // variant with a first frame leaves it alone; there the last argument is the frame number
    // itself, so 4 shows frame 4.
    sprite->setAnchorPoint(Vec2(0.5f, 0.5f));
    U::makeEffectSprFromIndex(sprite, "fx_%d.png", 3, 0.1f, 4);
    EXPECT_EQ(sprite->getSpriteFrame(), frame(4));
    EXPECT_EQ(sprite->getAnchorPoint(), Vec2(0.5f, 0.5f));

    // The wait of 0.5 and three frames of 0.1 take 0.8 seconds in all. The first check falls at
    // 0.45, inside the wait, the second at 0.95, after the end, when the last frame stays.
    U::makeOnceEffectSpr(sprite, "fx_%d.png", 3, 0.5f, 0.1f);
    EXPECT_EQ(sprite->getSpriteFrame(), frame(1));
    run(0.45f);
    EXPECT_EQ(sprite->getSpriteFrame(), frame(1)) << "still waiting";
    run(0.5f);
    EXPECT_EQ(sprite->getSpriteFrame(), frame(3));
    EXPECT_EQ(sprite->getNumberOfRunningActions(), 0u) << "played once";

    U::makeTwoAnimatSpr(sprite, "fx_%d.png", 6, 2, 0.1f, 0);
    EXPECT_EQ(sprite->getSpriteFrame(), frame(1));
    std::vector<SpriteFrame*> seen;
    // Two seconds in steps of a sixtieth. A frame is noted only when it changes, so eight entries
    // stand for four rounds of two frames, whatever the number of steps each one lasts.
    for (int i = 0; i < 120; ++i) {
        step(1.0f / 60);
        if (seen.empty() || seen.back() != sprite->getSpriteFrame()) seen.push_back(sprite->getSpriteFrame());
    }
    // At least four rounds of the first two frames come before the rest of the series.
    ASSERT_GE(seen.size(), 8u);
    for (size_t i = 0; i < 8; ++i) EXPECT_TRUE(seen[i] == frame(1) || seen[i] == frame(2)) << i;
    // A null sprite and a series without frames must both return quietly; nothing else is checked.
    U::makeEffectSpr(nullptr, "fx_%d.png", 4, 0.1f, 0);
    U::makeEffectSpr(sprite, "fx_%d.png", 0, 0.1f, 0);
}

// --- the touch area ---

class ButtonNodeTest : public DialogTest {};

TEST_F(ButtonNodeTest, TheAreaIsItsTouchSizeAroundItsPositionAndCallbacksReplaceTheDefaults) {
    using Area = HVRCommonUtils::ButtonNode;
    Area* area = Area::create(Size(100, 60));
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(area->getPriority(), 1);
    EXPECT_FALSE(area->getSwallow());
    EXPECT_TRUE(area->getMessage().empty());
    area->setPosition(200, 300);
    area->setAnchorPoint(Vec2(1, 1));  // not used
    std::vector<std::string> log;
    area->setTouchDoBegin([&log](bool inside) { log.push_back(inside ? "begin in" : "begin out"); });
    area->setTouchDoEnd([&log](bool inside) { log.push_back(inside ? "end in" : "end out"); });
    levelLayer(0)->addChild(area);
    step();
    // The area reaches 50 points to each side and 30 up and down from (200, 300), so (240, 320) is
    // inside, while x = 251 is past the edge at 250. A touch that begins inside still reports its
    // end outside. One that begins on the edge logs nothing, not even "begin out".
    view()->tap(Vec2(240, 320));
    view()->touchBegan(0, Vec2(200, 300));
    view()->touchEnded(0, Vec2(251, 300));  // ends outside
    view()->tap(Vec2(250, 300));            // on the edge: not inside
    EXPECT_EQ(log, (std::vector<std::string>{"begin in", "end in", "begin in", "end out"}));

    log.clear();
    area->setTouchBegan([&log](Area*, Touch*, Event*) {
        log.push_back("began callback");
        // Returning false declines the touch, so the end callback, still set from above, is not
        // called either.
        return false;
    });
    view()->tap(Vec2(200, 300));
    EXPECT_EQ(log, (std::vector<std::string>{"began callback"})) << "the do-begin callback is not called";
}

TEST_F(ButtonNodeTest, ChangingPriorityOrSwallowRegistersTheListenerAgain) {
    using Area = HVRCommonUtils::ButtonNode;
    Area* area = Area::create(Size(10, 10));
    levelLayer(0)->addChild(area);
    EventListenerTouchOneByOne* first = area->getTouchEventListener();
    ASSERT_NE(first, nullptr);
    first->retain();
    // 1 is the default, so this changes nothing and must not register again.
    area->setPriority(1);
    EXPECT_EQ(area->getTouchEventListener(), first) << "the same priority keeps the listener";
    area->setPriority(-5);
    EXPECT_EQ(area->getPriority(), -5);
    EXPECT_NE(area->getTouchEventListener(), first);
    first->release();
    EventListenerTouchOneByOne* second = area->getTouchEventListener();
    second->retain();  // kept alive, so a new listener cannot take its address
    area->setSwallow(true);
    EXPECT_NE(area->getTouchEventListener(), second);
    second->release();
    EXPECT_TRUE(area->getTouchEventListener()->isSwallowTouches());
    // Leaving the scene gives the listener up, so a removed area no longer takes touches.
    area->removeFromParent();
    EXPECT_EQ(area->getTouchEventListener(), nullptr);
}

}  // namespace
