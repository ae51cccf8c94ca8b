/*
 * Checks the touchable table cell and the helpers that decide whether a touch hits a node. The
 * cell tests watch the dispatcher's listener count while touch and swallowing are switched, then
 * send touches through the view and read each cell's log. The geometry tests compare two hit
 * tests: a ray cast that respects a node's height over the screen plane, and a plain 2D one that
 * ignores it. Expected screen positions of lifted nodes come from the fixture's own projection, so
 * the ray cast is not checked against itself.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "Ext/GUI/CCTableViewTouchIFCell.h"
#include "Ext/GUI/HVRTouchUtils.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

// A row that logs each phase it receives and claims only touches on its own box.
class RecordingCell : public CCTableViewTouchIFCell {
public:
    static RecordingCell* create() {
        auto* cell = new RecordingCell();
        return autoreleasedOrNull(cell, cell->init());
    }
    // Logs before deciding, so a declined touch still leaves a single "began".
    bool onTouchBegan(Touch* touch, Event*) override {
        log.push_back("began");
        return isTouchInside(this, touch);
    }
    void onTouchMoved(Touch*, Event*) override { log.push_back("moved"); }
    void onTouchEnded(Touch*, Event*) override { log.push_back("ended"); }
    void onTouchCancelled(Touch*, Event*) override { log.push_back("cancelled"); }

    std::vector<std::string> log;
};

// A node of the given box in the scene, anchored at its bottom left.
Node* addBox(Node* parent, float x, float y, float w, float h) {
    Node* node = Node::create();
    node->setContentSize(Size(w, h));
    node->setPosition(x, y);
    // The parent keeps the node alive, so callers use the returned pointer without retaining it.
    // Having a parent is also a precondition of both hit tests.
    parent->addChild(node);
    return node;
}

class TouchCellTest : public EngineTest {
protected:
    EventDispatcher* dispatcher() const { return Director::getInstance()->getEventDispatcher(); }

    // Hit-tests `node` with a touch at a world point.
    bool touchHits(Node* node, const Vec2& point) {
        // A stack object is enough, as the touch is needed only during the call.
        Touch touch;
        touch.setTouchInfo(0, point, true);
        return isTouchInside(node, &touch);
    }

    // Where a point at height z over the screen plane shows on the screen under the default
    // camera: by similar triangles from the eye above the window centre.
    Vec2 seenAt(const Vec2& point, float z) const {
        // Example for a 640 x 852 window: the eye is 852 / 1.1566 = 736.6 above the centre (320,
        // 426). At z = 100 the factor is 736.6 / 636.6 = 1.157, so (520, 720) is seen at about
        // (551.4, 766.2). A negative z gives a factor below 1 and pulls the point towards the
        // centre. z has to stay below the eye height, where the divisor reaches zero.
        Size win = Director::getInstance()->getWinSize();
        Vec2 centre(win.width / 2, win.height / 2);
        float eye = win.height / 1.1566f;
        return centre + (point - centre) * (eye / (eye - z));
    }
};

TEST_F(TouchCellTest, TableCellKeepsAndResetsItsIndex) {
    TableViewCell* cell = TableViewCell::create();
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->getIdx(), TableViewCell::INVALID_INDEX);
    cell->setIdx(7);
    EXPECT_EQ(cell->getIdx(), 7);
    cell->reset();
    EXPECT_EQ(cell->getIdx(), TableViewCell::INVALID_INDEX);
}

TEST_F(TouchCellTest, TurningOnTwiceMakesOneListenerAndOffTwiceRemovesItOnce) {
    // The dispatcher may already hold other listeners, so the checks count relative to this.
    size_t before = dispatcher()->listenerCount();
    CCTableViewTouchIFCell* cell = CCTableViewTouchIFCell::create();
    ASSERT_NE(cell, nullptr);
    scene()->addChild(cell);
    EXPECT_FALSE(cell->isTouchEnabled());
    EXPECT_FALSE(cell->isSwallowsTouches());

    cell->setTouchEnabled(true);
    cell->setTouchEnabled(true);
    EXPECT_EQ(dispatcher()->listenerCount(), before + 1);
    EventListenerTouchOneByOne* first = cell->getTouchEventListener();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getAssociatedNode(), cell);
    EXPECT_FALSE(first->isSwallowTouches());
    // Keeps the listener's memory in use after the cell drops it. Otherwise a later listener could
    // be allocated at the same address, and the inequality check below would fail for no real
    // reason.
    first->retain();

    cell->setTouchEnabled(false);
    cell->setTouchEnabled(false);
    EXPECT_EQ(dispatcher()->listenerCount(), before);
    EXPECT_FALSE(dispatcher()->hasListener(first));

    cell->setTouchEnabled(true);
    EXPECT_NE(cell->getTouchEventListener(), first);
    EXPECT_EQ(dispatcher()->listenerCount(), before + 1);
    first->release();
}

TEST_F(TouchCellTest, SwallowChangeWhileOffIsUsedByTheNextTurnOn) {
    size_t before = dispatcher()->listenerCount();
    CCTableViewTouchIFCell* cell = CCTableViewTouchIFCell::create();
    scene()->addChild(cell);
    // With touch off there is no listener to change, so the value is only stored until the cell is
    // switched on.
    cell->setSwallowsTouches(true);
    EXPECT_EQ(dispatcher()->listenerCount(), before);
    cell->setTouchEnabled(true);
    ASSERT_NE(cell->getTouchEventListener(), nullptr);
    EXPECT_TRUE(cell->getTouchEventListener()->isSwallowTouches());

    cell->setSwallowsTouches(false);
    // Fetched again rather than kept from above, because a change while on may put another
    // listener in place.
    ASSERT_NE(cell->getTouchEventListener(), nullptr);
    EXPECT_FALSE(cell->getTouchEventListener()->isSwallowTouches());
    EXPECT_EQ(dispatcher()->listenerCount(), before + 1);
}

TEST_F(TouchCellTest, RowOverridesGetTheirTouchesAndSwallowingHidesThemFromRowsBelow) {
    // Both rows cover (0, 0) to (200, 50). The one added later is drawn above and so gets each
    // touch first.
    RecordingCell* below = RecordingCell::create();
    below->setContentSize(Size(200, 50));
    scene()->addChild(below);
    below->setTouchEnabled(true);
    RecordingCell* row = RecordingCell::create();
    row->setContentSize(Size(200, 50));
    scene()->addChild(row);
    row->setTouchEnabled(true);

    view()->touchBegan(0, Vec2(10, 10));
    view()->touchMoved(0, Vec2(30, 10));
    view()->touchEnded(0, Vec2(40, 10));
    EXPECT_EQ(row->log, (std::vector<std::string>{"began", "moved", "ended"}));
    EXPECT_EQ(below->log, (std::vector<std::string>{"began", "moved", "ended"}));  // rows do not swallow

    row->log.clear();
    below->log.clear();
    row->setSwallowsTouches(true);
    // A tap has no move phase, hence two entries instead of three.
    view()->tap(Vec2(10, 10));
    EXPECT_EQ(row->log, (std::vector<std::string>{"began", "ended"}));
    EXPECT_TRUE(below->log.empty());

    row->log.clear();
    // x = 300 is past the width of 200. Swallowing applies only to a touch that was claimed, so
    // the lower row is asked as well and declines too.
    view()->tap(Vec2(300, 10));  // outside: declined, so it passes
    EXPECT_EQ(row->log, (std::vector<std::string>{"began"}));
    EXPECT_EQ(below->log, (std::vector<std::string>{"began"}));
}

TEST_F(TouchCellTest, NullOrParentlessNodesAreNeverHit) {
    EXPECT_FALSE(touchHits(nullptr, Vec2(0, 0)));
    EXPECT_FALSE(isPointInsideNode(nullptr, Vec2(0, 0)));
    Node* loose = Node::create();
    // Large enough to cover the point, so only the missing parent can explain the miss.
    loose->setContentSize(Size(1000, 1000));
    EXPECT_FALSE(touchHits(loose, Vec2(10, 10)));
    EXPECT_FALSE(isPointInsideNode(loose, Vec2(10, 10)));
}

TEST_F(TouchCellTest, EdgesOfTheBoxCountAsInside) {
    Node* node = addBox(scene(), 100, 100, 50, 50);
    struct Case {
        Vec2 point;
        bool inside;
    };
    // The box spans 100 to 150 on both axes. The hits are the four corners, a point on the lower
    // edge and the centre; the misses lie 0.1 beyond each side in turn.
    const Case cases[] = {
        {{100, 100}, true},   {{150, 150}, true},    {{100, 150}, true},    {{150, 100}, true},
        {{125, 100}, true},   {{125, 125}, true},    {{99.9f, 125}, false}, {{150.1f, 125}, false},
        {{125, 99.9f}, false}, {{125, 150.1f}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.point.x << ", " << c.point.y);
        EXPECT_EQ(touchHits(node, c.point), c.inside);
        EXPECT_EQ(isPointInsideNode(node, c.point), c.inside);
    }
}

TEST_F(TouchCellTest, ZeroSizeNodeIsHitOnlyAtItsPoint) {
    // With inclusive edges, a box of no size shrinks to the single point (200, 300) and does not
    // become impossible to hit.
    Node* node = addBox(scene(), 200, 300, 0, 0);
    EXPECT_TRUE(touchHits(node, Vec2(200, 300)));
    EXPECT_FALSE(touchHits(node, Vec2(201, 300)));
    EXPECT_FALSE(touchHits(node, Vec2(200, 299)));

    // Lifted off the screen plane it still gets a plane of its own at its height.
    node->setPositionZ(120);
    // The answer is in the parent's coordinates, so the node's own position comes back and not (0,
    // 0).
    Vec2 local = get3DLocalPostionFrom2DGLSpace(node, seenAt(Vec2(200, 300), 120));
    EXPECT_TRUE(local.fuzzyEquals(Vec2(200, 300), 0.05f)) << local.x << ", " << local.y;

    // A line-shaped node (no width) too.
    Node* line = addBox(scene(), 400, 100, 0, 60);
    line->setPositionZ(-80);
    // y = 130 is halfway up the line, which runs from 100 to 160. Below the screen plane it
    // appears nearer the window centre.
    local = get3DLocalPostionFrom2DGLSpace(line, seenAt(Vec2(400, 130), -80));
    EXPECT_TRUE(local.fuzzyEquals(Vec2(400, 130), 0.05f)) << local.x << ", " << local.y;
}

TEST_F(TouchCellTest, RotatedAndScaledParent) {
    Node* parent = addBox(scene(), 300, 400, 100, 100);
    parent->setRotation(90);
    parent->setScale(2);
    Node* child = addBox(parent, 10, 10, 20, 20);
    struct Case {
        Vec2 local;
        bool inside;
    };
    // Points in the child's own 20 x 20 space, one unit inside or outside its edges. The parent's
    // scale of 2 makes that two units on the screen.
    const Case cases[] = {
        {{1, 1}, true},    {{19, 19}, true},  {{10, 10}, true},  {{1, 19}, true},
        {{-1, 10}, false}, {{21, 10}, false}, {{10, -1}, false}, {{10, 21}, false},
    };
    for (const Case& c : cases) {
        // Converting from local space spares working out the turned and scaled position by hand
        // for each case.
        Vec2 world = child->convertToWorldSpace(c.local);
        SCOPED_TRACE(testing::Message() << c.local.x << ", " << c.local.y << " at " << world.x << ", " << world.y);
        EXPECT_EQ(touchHits(child, world), c.inside);
        EXPECT_EQ(isPointInsideNode(child, world), c.inside);
    }
}

// At height zero perspective moves nothing, so the ray cast has to agree with the ordinary affine
// conversion. The chains cover uneven scale, a centred anchor with rotation, and two nested
// rotations.
TEST_F(TouchCellTest, RayCastEqualsThePlainConversionWhenNothingIsLifted) {
    Node* plain = addBox(scene(), 0, 0, 50, 50);

    Node* moved = addBox(scene(), 120, 80, 300, 200);
    moved->setScale(1.5f, 0.75f);
    Node* inMoved = addBox(moved, 10, 20, 30, 40);

    Node* turned = addBox(scene(), 320, 426, 200, 100);
    turned->setAnchorPoint(Vec2(0.5f, 0.5f));
    turned->setRotation(30);
    turned->setScale(1.25f);
    Node* inTurned = addBox(turned, 5, 5, 10, 10);

    Node* outer = addBox(scene(), 50, 600, 400, 400);
    outer->setRotation(-45);
    outer->setScale(0.5f);
    Node* inner = addBox(outer, 100, 30, 100, 100);
    inner->setRotation(170);
    // Has no size, so the ray cast must find a plane here as well, below two turned parents.
    Node* deepest = addBox(inner, 0, 0, 0, 0);

    const Vec2 points[] = {{0, 0}, {320, 426}, {639, 851}, {17.5f, 700}, {500, 12}};
    for (Node* node : {plain, inMoved, inTurned, deepest}) {
        for (const Vec2& p : points) {
            Vec2 rayCast = get3DLocalPostionFrom2DGLSpace(node, p);
            // Converted by the parent, because the ray cast also answers in the parent's space.
            Vec2 affine = node->getParent()->convertToNodeSpace(p);
            EXPECT_TRUE(rayCast.fuzzyEquals(affine, 0.01f))
                << node->getDescription() << " at " << p.x << ", " << p.y << ": " << rayCast.x << ", " << rayCast.y
                << " vs " << affine.x << ", " << affine.y;
        }
    }
}

TEST_F(TouchCellTest, LiftedNodeIsHitWhereItAppearsInPerspective) {
    // 40 x 40 at (500, 700), far from the window centre so that perspective moves it visibly.
    struct Case {
        const char* name;
        float nodeZ;
        float parentZ;
    };
    const Case cases[] = {{"node raised", 100, 0}, {"parent raised", 0, 100}, {"both", 60, 40}, {"sunk", -150, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Node* parent = addBox(scene(), 0, 0, 640, 852);
        parent->setPositionZ(c.parentZ);
        Node* node = addBox(parent, 500, 700, 40, 40);
        node->setPositionZ(c.nodeZ);
        // The parent is neither turned nor scaled, so heights simply add up: "both" gives 60 + 40
        // = 100, the same as either node raised alone.
        float z = c.nodeZ + c.parentZ;

        const Vec2 centre(520, 720);
        // In a 640 x 852 window at z = 100 the left edge x = 500 is seen at 320 + 180 * 1.157 =
        // 528.3, so the flat spot (502, 702) used below falls outside. For the sunk case the
        // factor is 0.831 and the top edge y = 740 is seen at about 686.9, so the spot lies above
        // the node.
        Vec2 seen = seenAt(centre, z);
        EXPECT_TRUE(touchHits(node, seen));
        Vec2 local = get3DLocalPostionFrom2DGLSpace(node, seen);
        // The parent sits at (0, 0), so its space equals flat world space and the centre comes
        // back unchanged.
        EXPECT_TRUE(local.fuzzyEquals(centre, 0.05f)) << local.x << ", " << local.y;
        // The corners too, just inside and just outside.
        EXPECT_TRUE(touchHits(node, seenAt(Vec2(500.5f, 700.5f), z)));
        EXPECT_TRUE(touchHits(node, seenAt(Vec2(539.5f, 739.5f), z)));
        EXPECT_FALSE(touchHits(node, seenAt(Vec2(499.5f, 720), z)));
        EXPECT_FALSE(touchHits(node, seenAt(Vec2(520, 740.5f), z)));
        // Where the flat position lies on the screen the lifted node is not.
        EXPECT_FALSE(touchHits(node, Vec2(502, 702)));
        // The plain 2D test ignores height.
        EXPECT_TRUE(isPointInsideNode(node, Vec2(502, 702)));
        // Takes this case's nodes out of the scene before the next pair is added.
        parent->removeFromParent();
    }
}

// The parent's scale doubles x and y: 100 + 2 * 100 = 300 and 50 + 2 * 150 = 350. The height
// passed to the projection stays 200, so the test expects the scale to leave it alone.
TEST_F(TouchCellTest, LiftedNodeUnderAScaledParent) {
    Node* parent = addBox(scene(), 100, 50, 200, 200);
    parent->setScale(2);
    Node* node = addBox(parent, 100, 150, 20, 20);  // covers (300..340, 350..390) flat
    node->setPositionZ(200);
    Vec2 seen = seenAt(Vec2(320, 370), 200);
    EXPECT_TRUE(touchHits(node, seen));
    // In the parent's space the flat centre (320, 370) is ((320 - 100) / 2, (370 - 50) / 2) =
    // (110, 160).
    EXPECT_TRUE(get3DLocalPostionFrom2DGLSpace(node, seen).fuzzyEquals(Vec2(110, 160), 0.05f));
}

}  // namespace
