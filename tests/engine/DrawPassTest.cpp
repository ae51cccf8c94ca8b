/*
 * Builds small node trees, lets the director draw or step them, and reads back what the renderer
 * recorded or which frame a sprite shows. The sprite() helper registers a frame under a name, and
 * drawnNames() returns those names in draw order, so a whole pass can be compared as a list of
 * strings. The later tests cover shader programs and their cache, and the timing of frame
 * animations.
 */
#include <string>
#include <vector>

#include "support/EngineTest.h"

using namespace engine;

namespace {

// A node that keeps the scissor test on a rectangle while its children draw.
class ScissorNode : public Node {
public:
    static ScissorNode* create(const Rect& clip) {
        auto* node = new ScissorNode();
        node->_clip = clip;
        return autoreleasedOrNull(node, node->init());
    }
    // The scissor belongs to the shared renderer, so it is set before the children are visited and
    // switched off afterwards. Left on, it would also clip siblings drawn later.
    void visit(Renderer* renderer) override {
        renderer->setScissorEnabled(true);
        renderer->setScissorRect(_clip);
        Node::visit(renderer);
        renderer->setScissorEnabled(false);
    }
    // True means the point is cut off: with a clip of (0, 0, 100, 100), the point (150, 50) gives
    // true and (50, 50) gives false.
    bool clipsChildrenAt(const Vec2& point) const override { return !_clip.containsPoint(point); }

private:
    Rect _clip;
};

// The zero anchor puts the sprite's lower left corner at the given position, so its rectangle in
// the parent is simply position plus size. The frame has to be in the cache before the sprite is
// created by name.
Sprite* sprite(const std::string& name, const Vec2& at, const Size& size, int z = 0) {
    SpriteFrame* frame = SpriteFrame::create("draw-pass.png", Rect(Vec2::ZERO, size));
    SpriteFrameCache::getInstance()->addSpriteFrame(frame, name);
    Sprite* made = Sprite::createWithSpriteFrameName(name);
    made->setAnchorPoint(Vec2::ZERO);
    made->setPosition(at);
    made->setLocalZOrder(z);
    return made;
}

std::vector<std::string> drawnNames() {
    std::vector<std::string> names;
    for (const Renderer::Draw& draw : Director::getInstance()->getRenderer()->getDraws())
        names.push_back(draw.displayName);
    return names;
}

class DrawPassTest : public EngineTest {};

TEST_F(DrawPassTest, TheTreeDrawsInItsOrderAndHiddenBranchesDrawNothing) {
    Sprite* parent = sprite("parent", Vec2(10, 10), Size(50, 50));
    parent->addChild(sprite("above", Vec2::ZERO, Size(5, 5), 1));
    parent->addChild(sprite("below", Vec2::ZERO, Size(5, 5), -1));
    // The child added next is visible itself; it is missing from the draws because its parent is
    // hidden.
    Sprite* hidden = sprite("hidden", Vec2::ZERO, Size(5, 5), 2);
    hidden->addChild(sprite("under hidden", Vec2::ZERO, Size(5, 5)));
    hidden->setVisible(false);
    parent->addChild(hidden);
    scene()->addChild(parent);

    Director::getInstance()->drawScene();
    // Children with a negative z order draw before their parent, the others after it.
    EXPECT_EQ(drawnNames(), (std::vector<std::string>{"below", "parent", "above"}));
    const Renderer::Draw& first = Director::getInstance()->getRenderer()->getDraws().front();
    // The first draw is "below": its local position is zero, so it lands at its parent's (10, 10)
    // with its own size of 5 x 5.
    EXPECT_EQ(first.worldRect, Rect(10, 10, 5, 5));
    EXPECT_EQ(first.program, GLProgram::SHADER_TEXTURE_COLOR);
    EXPECT_FALSE(first.scissored);
}

TEST_F(DrawPassTest, ANodeOutsideTheScissorIsNotDrawnAndAClippedPointMissesItsChildren) {
    ScissorNode* clip = ScissorNode::create(Rect(0, 0, 100, 100));
    clip->addChild(sprite("inside", Vec2(10, 10), Size(20, 20)));
    clip->addChild(sprite("across the edge", Vec2(90, 90), Size(20, 20)));
    clip->addChild(sprite("outside", Vec2(150, 150), Size(20, 20)));
    scene()->addChild(clip);
    scene()->addChild(sprite("beside", Vec2(150, 150), Size(20, 20)));

    Director::getInstance()->drawScene();
    // The sprite at 90 reaches to 110 and still overlaps the clip, so it is drawn. The one at 150
    // lies wholly beyond 100 and is skipped. "beside" has the same position but is drawn, as it is
    // not under the clip node.
    EXPECT_EQ(drawnNames(), (std::vector<std::string>{"inside", "across the edge", "beside"}));
    EXPECT_TRUE(Director::getInstance()->getRenderer()->getDraws()[1].scissored);
    EXPECT_FALSE(Director::getInstance()->getRenderer()->isScissorEnabled());

    Node* inside = clip->getChildren()[0];
    // The point is not on the sprite, which spans 10 to 30. The question is just whether the
    // parent's clip cuts the point off.
    EXPECT_FALSE(inside->isClippedAt(Vec2(50, 50)));
    EXPECT_TRUE(inside->isClippedAt(Vec2(150, 50)));
    ControlButton* button = ControlButton::create();
    // Much larger than the clip, so that a point can lie on the button and still be clipped away.
    button->setPreferredSize(Size(400, 400));
    button->setPosition(50, 50);
    clip->addChild(button);
    Touch touch;
    touch.setTouchInfo(0, Vec2(150, 150), true);
    EXPECT_FALSE(button->isTouchInside(&touch)) << "on the button, yet clipped away";
    touch.setTouchInfo(0, Vec2(60, 60), true);
    EXPECT_TRUE(button->isTouchInside(&touch));
}

TEST_F(DrawPassTest, ProgramsKeepTheirSourcesBindingsAndUniforms) {
    GLProgramCache* cache = GLProgramCache::getInstance();
    for (const char* name : {GLProgram::SHADER_TEXTURE_COLOR, GLProgram::SHADER_TEXTURE, GLProgram::SHADER_GRAY,
                             GLProgram::SHADER_ETC1, GLProgram::SHADER_ETC1_GRAY}) {
        GLProgram* program = cache->getGLProgram(name);
        ASSERT_NE(program, nullptr) << name;
        EXPECT_TRUE(program->isLinked()) << name;
        EXPECT_EQ(program->getName(), name);
        EXPECT_EQ(program->getAttribLocation(GLProgram::ATTRIBUTE_NAME_TEX_COORD), GLProgram::VERTEX_ATTRIB_TEX_COORD);
    }
    // As the weights add up to 1, white stays white when turned to gray.
    EXPECT_FLOAT_EQ(GLProgram::kGrayRed + GLProgram::kGrayGreen + GLProgram::kGrayBlue, 1.f);
    // One empty source is enough for creation to fail with null, and so are missing files.
    EXPECT_EQ(GLProgram::createWithByteArrays("void main() {}", ""), nullptr);
    EXPECT_EQ(GLProgram::createWithFilenames("Shaders/none.vsh", "Shaders/none.fsh"), nullptr);

    GLProgram* program = GLProgram::createWithByteArrays("vertex", "fragment");
    ASSERT_TRUE(program->link());
    program->setUniform("u_value", {1, 2});
    program->setUniformInt("u_unit", 1);
    EXPECT_EQ(*program->getUniform("u_value"), (std::vector<float>{1, 2}));
    // Integer uniforms are stored as floats too, so both kinds are read back through the same
    // getter.
    EXPECT_EQ(*program->getUniform("u_unit"), (std::vector<float>{1}));
    // A uniform that was never set gives null, not an empty vector.
    EXPECT_EQ(program->getUniform("u_other"), nullptr);
    EXPECT_EQ(program->getUniformUpdates(), 2u);
    cache->addGLProgram(program, "test program");
    EXPECT_EQ(cache->getGLProgram("test program"), program);
    cache->removeGLProgram("test program");
    cache->removeGLProgram(GLProgram::SHADER_GRAY);  // built-in programs stay
    EXPECT_EQ(cache->getGLProgram("test program"), nullptr);
    EXPECT_NE(cache->getGLProgram(GLProgram::SHADER_GRAY), nullptr);
}

TEST_F(DrawPassTest, AnAnimationShowsItsFramesInTurn) {
    std::vector<SpriteFrame*> frames;
    for (int i = 0; i < 3; ++i) frames.push_back(SpriteFrame::create("anim.png", Rect(i * 10.f, 0, 10, 10)));
    Sprite* target = Sprite::create();
    scene()->addChild(target);
    target->runAction(Animate::create(Animation::createWithSpriteFrames(frames, 0.1f)));
    std::vector<SpriteFrame*> shown;
    // The three frames take 0.3 s, or about 12 steps. The limit of 40 steps ends the loop even if
    // the action never finishes.
    for (int i = 0; i < 40 && target->getNumberOfRunningActions() > 0; ++i) {
        step(0.025f);
        // A frame is noted only when it differs from the last one, so the several steps spent on
        // one frame make a single entry.
        if (shown.empty() || shown.back() != target->getSpriteFrame()) shown.push_back(target->getSpriteFrame());
    }
    EXPECT_EQ(shown, frames);
    EXPECT_EQ(target->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(Animate::create(nullptr), nullptr);
}

TEST_F(DrawPassTest, FramesLastTheirDelayUnitsAndTheSeriesRunsItsLoops) {
    std::vector<SpriteFrame*> frames;
    Animation* animation = Animation::createWithSpriteFrames({}, 0.1f);
    // The steps below drain the pool, and the animation is used again after its action has ended,
    // so the test holds its own reference.
    animation->retain();
    const float units[] = {1, 2, 1};
    for (int i = 0; i < 3; ++i) {
        frames.push_back(SpriteFrame::create("anim.png", Rect(i * 10.f, 0, 10, 10)));
        animation->addSpriteFrame(frames.back(), units[i]);
    }
    // A null frame is ignored along with its 5 units: the duration stays (1 + 2 + 1) * 0.1 = 0.4
    // s, and two loops make 0.8 s.
    animation->addSpriteFrame(nullptr, 5);
    animation->setLoops(2);
    EXPECT_FLOAT_EQ(animation->getDuration(), 0.4f);
    Animate* animate = Animate::create(animation);
    EXPECT_FLOAT_EQ(animate->getDuration(), 0.8f);
    Sprite* target = Sprite::create();
    scene()->addChild(target);
    target->runAction(animate);
    // In the middle of each 0.05 s: frame 0 for 0.1 s, frame 1 for 0.2 s, frame 2 for 0.1 s, twice;
    // the last stays.
    const int expected[] = {0, 0, 1, 1, 1, 1, 2, 2, 0, 0, 1, 1, 1, 1, 2, 2, 2};
    // Half a slot of offset keeps the samples away from the moments when frames change, where
    // rounding could decide which one shows.
    step(0.025f);
    // Sample k is taken at 0.025 + 0.05 * k seconds. Number 6 is at 0.325 s, past the 0.3 s of the
    // first two frames, so it shows frame 2. Number 8, at 0.425 s, is in the second loop, and
    // number 16, at 0.825 s, comes after the end.
    for (int index : expected) {
        EXPECT_EQ(target->getSpriteFrame(), frames[static_cast<size_t>(index)]);
        step(0.05f);
    }
    EXPECT_EQ(target->getNumberOfRunningActions(), 0u);
    animation->setLoops(0);
    // A loop count of 0 is raised to 1.
    EXPECT_EQ(animation->getLoops(), 1u);
    animation->release();
}

}  // namespace
