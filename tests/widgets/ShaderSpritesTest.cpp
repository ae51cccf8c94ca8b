/*
 * Checks the sprites that draw through shader programs of their own, and the clip node, without
 * reading pixels back. The colour and fade maths is called directly as C++ functions, the values
 * handed to a program are read back with getUniform, and what a frame showed is taken from the
 * renderer's list of draws after drawScene. Sprites are made from frames of a small cached sheet,
 * so a frame has to be registered before a sprite can ask for it by name. The texture, frame and
 * program caches are singletons, so what one call puts there is seen by the calls after it.
 */
#include <array>
#include <string>
#include <vector>

#include "Ext/GUI/HVRClipNode.h"
#include "Ext/GUI/HVRFilterSprite.h"
#include "Ext/GUI/HVRFlagShader.h"
#include "Ext/GUI/HVRFlagWaveSprite.h"
#include "Ext/GUI/HVRMaskSprite.h"
#include "Ext/GUI/HVRShaderSprite.h"
#include "Ext/GUI/HVRTouchUtils.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

using Texel = std::array<float, 4>;

// A frame of a 256 x 128 texture that the texture cache knows.
SpriteFrame* knownFrame(const std::string& name, const Rect& rect, const std::string& alphaTexture = "") {
    // The alpha texture's name is kept on the cached texture, not on the frame. Frames with and
    // without one therefore take different sheets; on a single sheet, making a split frame would
    // turn the plain frames into split ones as well.
    const std::string texture = alphaTexture.empty() ? "shader-sheet.png" : "shader-sheet-etc1.png";
    TextureCache::getInstance()->addImage(texture, Size(256, 128));
    TextureCache::getInstance()->getTextureForKey(texture)->setAlphaTextureName(alphaTexture);
    SpriteFrame* frame = SpriteFrame::create(texture, rect);
    SpriteFrameCache::getInstance()->addSpriteFrame(frame, name);
    return frame;
}

class ShaderSpritesTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        knownFrame("tool_1.png", Rect(0, 0, 100, 100));
    }
    static Renderer* renderer() { return Director::getInstance()->getRenderer(); }
};

// The arguments of setParam are the vertex colour, the brightness added, the contrast factor and
// the saturation. White, 0, 1, 1 is the neutral set. None of the sample texels has an alpha of 0,
// because shade answers false for those and would stop the loop.
TEST_F(ShaderSpritesTest, FilterOfNeutralValuesLeavesTexelsAloneAndNoSaturationGivesGrey) {
    HVRFilterSprite* sprite = HVRFilterSprite::createWithSpriteFrameName("tool_1.png");
    ASSERT_NE(sprite, nullptr);
    ASSERT_TRUE(sprite->hasFilterProgram());
    const Texel texels[] = {{0.9f, 0.2f, 0.4f, 1}, {0, 0, 0, 0.5f}, {1, 1, 1, 1}, {0.1f, 0.7f, 0.3f, 0.25f}};
    Texel out{};

    sprite->setParam(Color3B::WHITE, 0, 1, 1);
    for (const Texel& texel : texels) {
        ASSERT_TRUE(sprite->shade(texel, out));
        for (int i = 0; i < 4; ++i) EXPECT_NEAR(out[i], texel[i], 1e-6) << "channel " << i;
    }

    // With no saturation the three channels take one weighted sum. The weights add up to 1, so
    // white stays white; the first texel gives 0.3086 * 0.9 + 0.6094 * 0.2 + 0.082 * 0.4 = 0.4324
    // in each channel. Alpha is not part of the sum.
    sprite->setParam(Color3B::WHITE, 0, 1, 0);
    for (const Texel& texel : texels) {
        ASSERT_TRUE(sprite->shade(texel, out));
        EXPECT_NEAR(out[0], out[1], 1e-6);
        EXPECT_NEAR(out[1], out[2], 1e-6);
        EXPECT_NEAR(out[0], 0.3086f * texel[0] + 0.6094f * texel[1] + 0.082f * texel[2], 1e-5);
        EXPECT_FLOAT_EQ(out[3], texel[3]);
    }

    // The vertex colour multiplies in, contrast pivots about mid grey, brightness adds.
    sprite->setParam(Color3B(255, 0, 255), 0.02f, 1.06f, 1);
    ASSERT_TRUE(sprite->shade({0.5f, 0.5f, 0.5f, 1}, out));
    // Red comes to 0.53 - 0.03 + 0.02 = 0.52. Green has its texel part multiplied by 0 and is left
    // with -0.03 + 0.02 = -0.01, so shade must hand back values below zero unclamped.
    EXPECT_NEAR(out[0], 1.06f * 0.5f + (1 - 1.06f) * 0.5f + 0.02f, 1e-5);
    EXPECT_NEAR(out[1], (1 - 1.06f) * 0.5f + 0.02f, 1e-5);
    EXPECT_FALSE(sprite->shade({1, 1, 1, 0}, out)) << "a transparent pixel is never drawn";
}

TEST_F(ShaderSpritesTest, FilterUniformsAreSetAtEveryDrawFromTheCurrentValues) {
    HVRFilterSprite* sprite = HVRFilterSprite::createWithSpriteFrameName("tool_1.png");
    HVRFilterSprite* other = HVRFilterSprite::createWithSpriteFrameName("tool_1.png");
    // Uniform values belong to the program. If two filter sprites shared one, the last to set its
    // matrix and offset would recolour the other.
    ASSERT_NE(sprite->getGLProgram(), other->getGLProgram()) << "each filter sprite builds its own program";
    scene()->addChild(sprite);
    sprite->setParam(Color3B::WHITE, 0.06f, 1.06f, 0.94f);
    Director::getInstance()->drawScene();
    const std::vector<float>* matrix = sprite->getGLProgram()->getUniform(HVRFilterSprite::kMatrixUniform);
    const std::vector<float>* offset = sprite->getGLProgram()->getUniform(HVRFilterSprite::kOffsetUniform);
    ASSERT_NE(matrix, nullptr);
    ASSERT_NE(offset, nullptr);
    EXPECT_EQ(*matrix, std::vector<float>(sprite->getFilterMat().begin(), sprite->getFilterMat().end()));
    // The offset joins the contrast pivot and the brightness: (1 - 1.06) * 0.5 + 0.06 = 0.03 for
    // the three colours. The fourth component stays 0, so alpha is not shifted.
    const float expected = (1 - 1.06f) * 0.5f + 0.06f;
    EXPECT_EQ(*offset, (std::vector<float>{expected, expected, expected, 0}));

    sprite->setParam(Color3B::WHITE, 0, 1, 1);
    // The new values are only looked for after another drawScene, as the uniforms are written
    // while drawing. The getUniform call is repeated instead of reusing the pointer fetched before
    // the second draw.
    Director::getInstance()->drawScene();
    EXPECT_EQ((*sprite->getGLProgram()->getUniform(HVRFilterSprite::kOffsetUniform))[0], 0.f);
    EXPECT_EQ(renderer()->getDraws().back().description, "HVRFilterSprite");
    EXPECT_EQ(HVRFilterSprite::createWithSpriteFrameName("no such frame"), nullptr);
}

TEST_F(ShaderSpritesTest, AlphaTextureVariantsReadTheSecondUnit) {
    SpriteFrame* plain = knownFrame("flag plain", Rect(0, 0, 64, 32));
    SpriteFrame* split = knownFrame("flag split", Rect(0, 0, 64, 32), "shader-sheet-alpha.png");
    HVRFilterSprite* filter = HVRFilterSprite::createWithSpriteFrame(split);
    // The filter sprite puts the second sampler into its source only for a split frame, so the
    // source text is searched. The flag shader picks between two named programs instead, and there
    // the name is enough.
    EXPECT_NE(filter->getGLProgram()->getFragmentSource().find("u_texture1"), std::string::npos);
    EXPECT_EQ(HVRFilterSprite::createWithSpriteFrame(plain)->getGLProgram()->getFragmentSource().find("u_texture1"),
              std::string::npos);
    EXPECT_EQ(HVRFlagShader::create(plain)->getGLProgram()->getName(), HVRFlagShader::kProgramName);
    EXPECT_EQ(HVRFlagShader::create(split)->getGLProgram()->getName(), HVRFlagShader::kAlphaProgramName);
    EXPECT_EQ(HVRFlagShader::create(nullptr), nullptr);
}

TEST_F(ShaderSpritesTest, FlagGlowIsAnEllipseFadingToItsRim) {
    SpriteFrame* frame = knownFrame("glow", Rect(64, 32, 128, 64));
    HVRFlagShader* glow = HVRFlagShader::create(frame);
    ASSERT_NE(glow, nullptr);
    // The two uniforms are opposite corners of the frame in texture coordinates: 64 / 256 and 32 /
    // 128 give 0.25, then (64 + 128) / 256 and (32 + 64) / 128 give 0.75.
    EXPECT_EQ(*glow->getGLProgram()->getUniform("uniformT"), (std::vector<float>{0.25f, 0.25f}));
    EXPECT_EQ(*glow->getGLProgram()->getUniform("uniformT2"), (std::vector<float>{0.75f, 0.75f}));
    // The centre is moved towards the top by a tenth of the height over 1.1.
    const float cv = 0.5f - 0.5f / 11;
    // The factor is 0.6 at the moved centre when the last argument is false, and 0.7 at the plain
    // middle when it is true.
    EXPECT_NEAR(HVRFlagShader::alphaFactor(0.5f, cv, 0.25f, 0.25f, 0.75f, 0.75f, false), 0.6f, 1e-6);
    EXPECT_NEAR(HVRFlagShader::alphaFactor(0.5f, 0.5f, 0.25f, 0.25f, 0.75f, 0.75f, true), 0.7f, 1e-6);
    // This point lies inside the frame but 0.24 to the left of the centre, which is already past
    // the ellipse's half width of 0.5 / 2.1 = 0.238, so nothing is left of the glow.
    EXPECT_EQ(HVRFlagShader::alphaFactor(0.26f, 0.26f, 0.25f, 0.25f, 0.75f, 0.75f, false), 0.f);
    // Half of that half width away from the centre. The fade goes with the square of the distance,
    // so 0.5 * 0.5 = 0.25 is lost and 0.75 * 0.6 = 0.45 remains.
    const float halfway = HVRFlagShader::alphaFactor(0.5f + 0.5f / 2.1f / 2, cv, 0.25f, 0.25f, 0.75f, 0.75f, false);
    EXPECT_NEAR(halfway, (1 - 0.25f) * 0.6f, 1e-5);
}

TEST_F(ShaderSpritesTest, WavingFlagGetsRoomToSwingAndIsSkippedFarOffTheWindow) {
    SpriteFrame* frame = knownFrame("wave", Rect(0, 20, 64, 40));
    HVRFlagWaveSprite* flag = HVRFlagWaveSprite::create(frame);
    ASSERT_NE(flag, nullptr);
    // The rectangle gains 4 pixels above and 4 below, from 20..60 to 16..64, while the width is
    // unchanged. The wave moves the picture up and down, and without the margin its crests would
    // be cut off.
    EXPECT_EQ(flag->getTextureRect(), Rect(0, 16, 64, 48));
    EXPECT_EQ(flag->getGLProgram()->getName(), HVRFlagWaveSprite::kProgramName);
    // Both wave values come from the frame before it was enlarged: 7 / 0.25 = 28 for the width,
    // and 40 / 128 * 0.12 = 0.0375 for the height, with 40 and not 48.
    EXPECT_FLOAT_EQ((*flag->getGLProgram()->getUniform("sinWidth"))[0], 7 / (64.f / 256));
    EXPECT_FLOAT_EQ((*flag->getGLProgram()->getUniform("sinHeight"))[0], 40.f / 128 * 0.12f);
    EXPECT_FALSE(flag->isDrawable()) << "no parent";
    scene()->addChild(flag);
    const Size window = Director::getInstance()->getWinSize();
    // The positions lie close to the limits of the drawn area, which reaches about 200 points past
    // the window at the sides and 100 points past it at the top and bottom. Each case moves along
    // one axis and keeps the other inside the window.
    const struct {
        Vec2 at;
        bool drawn;
    } cases[] = {{Vec2(-250, 400), false}, {Vec2(-150, 400), true},   {Vec2(window.width + 199, 400), true},
                 {Vec2(window.width + 201, 400), false}, {Vec2(300, -101), false}, {Vec2(300, window.height + 99), true}};
    for (const auto& c : cases) {
        flag->setPosition(c.at);
        Director::getInstance()->drawScene();
        EXPECT_EQ(renderer()->wasDrawn(flag), c.drawn) << c.at.x << ", " << c.at.y;
    }
}

TEST_F(ShaderSpritesTest, MaskSpriteIsBuiltOnceFromTheShippedShaders) {
    // The frame itself is not used; the call puts the sheet into the texture cache, where the next
    // line looks it up.
    knownFrame("unused", Rect(0, 0, 1, 1));
    Texture2D* picture = TextureCache::getInstance()->getTextureForKey("shader-sheet.png");
    TextureCache::getInstance()->addImage("mask.png", Size(64, 64));
    Texture2D* mask = TextureCache::getInstance()->getTextureForKey("mask.png");
    // Taking the program out of the cache makes the first pass of the loop build it anew. The
    // second pass must then find that one, which the pointer comparison at the end checks.
    GLProgramCache::getInstance()->removeGLProgram(HVRMaskSprite::kProgramName);
    std::vector<GLProgram*> programs;
    for (int i = 0; i < 2; ++i) {
        HVRMaskSprite* sprite = HVRMaskSprite::create();
        // The mask and its rectangle are given before initWithTexture, and the uniforms read below
        // must hold them. The rectangle passed to initWithTexture decides the content size only.
        sprite->setMask(mask);
        sprite->setTextureRect(Rect(10, 20, 30, 40));
        ASSERT_TRUE(sprite->initWithTexture(picture, Rect(0, 0, 128, 64)));
        EXPECT_EQ(sprite->getContentSize(), Size(128, 64));
        EXPECT_EQ(sprite->getMask(), mask);
        GLProgram* program = sprite->getGLProgram();
        ASSERT_EQ(program->getName(), HVRMaskSprite::kProgramName);
        EXPECT_EQ(*program->getUniform("u_resolution"), (std::vector<float>{64, 64}));
        // The first two numbers are the origin given to setTextureRect; the last two are the size
        // of the whole picture, 256 by 128, not the 30 by 40 of that rectangle.
        EXPECT_EQ(*program->getUniform("u_textureRect"), (std::vector<float>{10, 20, 256, 128}));
        EXPECT_EQ(sprite->getBlendFunc().src, BlendFunc::SRC_ALPHA);
        programs.push_back(program);
    }
    EXPECT_EQ(programs[0], programs[1]);
    EXPECT_NE(programs[0]->getFragmentSource().find("u_texture1"), std::string::npos);
}

TEST_F(ShaderSpritesTest, ExplorationFieldSpriteNeedsItsPictureFile) {
    EXPECT_EQ(HVRShaderSprite::create("Images/none.png"), nullptr);
    const std::string file = writableDir + "field.png";
    // A PNG header of 40 by 30 is enough for the texture cache to know the picture.
    std::string header("\x89PNG\r\n\x1a\n\x00\x00\x00\x0DIHDR\x00\x00\x00\x28\x00\x00\x00\x1E", 24);
    // Binary mode matters, since the header holds line-end bytes that a text mode may change. Its
    // length of 24 is given explicitly because the zero bytes inside would otherwise end the
    // string early.
    FILE* out = std::fopen(file.c_str(), "wb");
    std::fwrite(header.data(), 1, header.size(), out);
    std::fclose(out);
    HVRShaderSprite* field = HVRShaderSprite::create(file);
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->getContentSize(), Size(40, 30));
    EXPECT_EQ(field->getGLProgram()->getName(), GLProgram::SHADER_TEXTURE_COLOR);
}

// --- the clip node ---

Sprite* box(const std::string& name, const Vec2& at, const Size& size) {
    // The name serves twice: the sprite is created by it, and the draw list is expected to report
    // it as displayName. The anchor at zero makes the position the lower left corner, which the
    // world coordinates in the test below rely on.
    SpriteFrameCache::getInstance()->addSpriteFrame(SpriteFrame::create("clip.png", Rect(Vec2::ZERO, size)), name);
    Sprite* sprite = Sprite::createWithSpriteFrameName(name);
    sprite->setAnchorPoint(Vec2::ZERO);
    sprite->setPosition(at);
    return sprite;
}

TEST_F(ShaderSpritesTest, NestedClipNodesShowOnlyWhereBothRectanglesOverlap) {
    // The outer node covers 100 to 300 on both axes and the inner one 250 to 450, so only 250 to
    // 300 is open to the inner node's children.
    HVRClipNode* outer = HVRClipNode::create(200, 200);
    outer->setPosition(100, 100);
    HVRClipNode* inner = HVRClipNode::create(Size(200, 200));
    inner->setPosition(150, 150);  // world 250 to 450: beyond the outer's 300
    outer->addChild(inner);
    scene()->addChild(outer);
    inner->addChild(box("in both", Vec2(10, 10), Size(20, 20)));              // world 260
    inner->addChild(box("in the inner only", Vec2(120, 120), Size(20, 20)));  // world 370
    // This box covers 280 to 290 and is added after the inner node. It is drawn once the inner
    // node is done, so its scissor rectangle shows whether the outer one was put back.
    outer->addChild(box("outer after the inner", Vec2(180, 180), Size(10, 10)));
    outer->addChild(box("outer, off its rectangle", Vec2(250, 0), Size(10, 10)));
    scene()->addChild(box("unclipped", Vec2(600, 800), Size(10, 10)));

    Director::getInstance()->drawScene();
    std::vector<std::string> drawn;
    for (const Renderer::Draw& draw : renderer()->getDraws()) {
        drawn.push_back(draw.displayName);
        if (draw.displayName == "in both") {
            EXPECT_EQ(draw.scissorRect, Rect(250, 250, 50, 50));
        }
        if (draw.displayName == "outer after the inner") {
            EXPECT_EQ(draw.scissorRect, Rect(100, 100, 200, 200));
        }
        if (draw.displayName == "unclipped") {
            EXPECT_FALSE(draw.scissored);
        }
    }
    // The two boxes outside their clip area are missing altogether: they are skipped before
    // drawing, not merely cut away by the scissor. The order is that of the scene tree.
    EXPECT_EQ(drawn, (std::vector<std::string>{"in both", "outer after the inner", "unclipped"}));
    EXPECT_FALSE(renderer()->isScissorEnabled());

    // Hit tests: the same overlap.
    Node* target = inner->getChildren()[1];
    EXPECT_TRUE(target->isClippedAt(Vec2(375, 375)));
    EXPECT_FALSE(inner->getChildren()[0]->isClippedAt(Vec2(265, 265)));
    Touch touch;
    touch.setTouchInfo(0, Vec2(375, 375), true);
    EXPECT_FALSE(isTouchInside(target, &touch));
    EXPECT_FALSE(isPointInsideNode(target, Vec2(375, 375)));
    touch.setTouchInfo(0, Vec2(265, 265), true);
    EXPECT_TRUE(isTouchInside(inner->getChildren()[0], &touch));
    EXPECT_EQ(outer->getClipRect(), Rect(100, 100, 200, 200));
}

}  // namespace
