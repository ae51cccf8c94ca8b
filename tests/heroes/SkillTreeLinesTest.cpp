/*
 * Checks the lines that join skills in a tree, first as a route on a grid and then as the sprites
 * the dialog builds from it. The route tests step a path to its end and compare its segments wave
 * by wave. The dialog tests replace the lord's tree "50000" with a small layout, open the dialog
 * and read the sprites back from the scroll content. Positions are measured from the top of the
 * content, with columns 80 points and rows 280 points apart. Sprites are sorted before comparing,
 * so the order in which they were added does not matter.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "heroes/SkillTreeFixture.h"
#include "support/EngineTest.h"
#include "view/dialog/HVRGeneralSkillCell.h"
#include "view/dialog/HVRGeneralSkillListDlg.h"
#include "view/dialog/LinePath.h"
#include "view/dialog/PathLine.h"

using namespace engine;

namespace {

// A segment as (start x, start y, end x, end y, lit).
using Segment = std::tuple<int, int, int, int, bool>;

// Runs the path to its end and copies the segments of each wave. The path is used up afterwards,
// so a second call would return nothing.
std::vector<std::vector<Segment>> waves(LinePath* path) {
    std::vector<std::vector<Segment>> all;
    // The guard stops a path that never finishes; the caller's check for the end then fails
    // instead of the test hanging. The longest route below needs 8 waves.
    for (int guard = 0; guard < 20 && !path->isFinished(); ++guard) {
        path->next();
        std::vector<Segment> wave;
        for (Ref* object : *path->getCurrentPathLine()) {
            auto* line = static_cast<PathLine*>(object);
            wave.emplace_back(static_cast<int>(line->startX), static_cast<int>(line->startY), static_cast<int>(line->endX),
                              static_cast<int>(line->endY), line->lit);
        }
        // Waves without segments are dropped, so a path that draws nothing compares equal to an
        // empty list.
        if (!wave.empty()) all.push_back(wave);
    }
    return all;
}

// The route on its own, on a fresh engine.
class LinePathTest : public EngineTest {};

TEST_F(LinePathTest, RoutesDownAcrossAndDownInWavesSharingWhatSeveralEndsHaveInCommon) {
    struct Case {
        const char* name;
        std::vector<Vec2> starts, ends;
        std::vector<bool> lit;
        std::vector<std::vector<Segment>> waves;
    };
    // Points are (column, row). From (2, 1) to (4, 2) the route drops from y 0 to 1 in column 2,
    // crosses to columns 3 and 4 in one wave each, then drops from y 1 to 2. Ends on both sides
    // share the first drop, which takes the flag of the first end. Several starts with several
    // ends, no end, or a column off the grid give no segments at all.
    const Case cases[] = {
        {"two columns right", {Vec2(2, 1)}, {Vec2(4, 2)}, {true},
         {{{2, 0, 2, 1, true}}, {{2, 1, 3, 1, true}}, {{3, 1, 4, 1, true}}, {{4, 1, 4, 2, true}}}},
        {"straight below", {Vec2(3, 1)}, {Vec2(3, 3)}, {false}, {{{3, 0, 3, 1, false}}, {{3, 1, 3, 2, false}}}},
        {"both sides: the first end's drop", {Vec2(2, 1)}, {Vec2(1, 2), Vec2(3, 2)}, {false, true},
         {{{2, 0, 2, 1, false}},
          {{2, 1, 1, 1, false}, {2, 1, 3, 1, true}},
          {{1, 1, 1, 2, false}, {3, 1, 3, 2, true}}}},
        {"two starts into one end", {Vec2(0, 1), Vec2(1, 1)}, {Vec2(1, 2)}, {true},
         {{{0, 0, 0, 1, true}, {1, 0, 1, 1, true}}, {{0, 1, 1, 1, true}, {1, 1, 1, 2, true}}, {{1, 1, 1, 2, true}}}},
        {"two starts and two ends", {Vec2(0, 1), Vec2(1, 1)}, {Vec2(1, 2), Vec2(2, 2)}, {true, true}, {}},
        {"no end", {Vec2(0, 1)}, {}, {}, {}},
        {"a column off the grid", {Vec2(2, 1)}, {Vec2(900000, 2)}, {true}, {}},
        {"a negative column", {Vec2(-1, 1)}, {Vec2(2, 2)}, {true}, {}},
        {"a missing flag is unlit", {Vec2(5, 1)}, {Vec2(6, 2)}, {},
         {{{5, 0, 5, 1, false}}, {{5, 1, 6, 1, false}}, {{6, 1, 6, 2, false}}}},
        {"across the whole grid, wave after wave", {Vec2(6, 1)}, {Vec2(0, 2)}, {true},
         {{{6, 0, 6, 1, true}}, {{6, 1, 5, 1, true}}, {{5, 1, 4, 1, true}}, {{4, 1, 3, 1, true}},
          {{3, 1, 2, 1, true}}, {{2, 1, 1, 1, true}}, {{1, 1, 0, 1, true}}, {{0, 1, 0, 2, true}}}},
        {"three ends on both sides and below", {Vec2(3, 1)}, {Vec2(1, 2), Vec2(3, 2), Vec2(6, 2)}, {true, false, true},
         {{{3, 0, 3, 1, true}},
          {{3, 1, 2, 1, true}, {3, 1, 3, 2, false}, {3, 1, 4, 1, true}},
          {{2, 1, 1, 1, true}, {4, 1, 5, 1, true}},
          {{1, 1, 1, 2, true}, {5, 1, 6, 1, true}},
          {{6, 1, 6, 2, true}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The flags run parallel to the ends; an end without a flag is treated as unlit.
        HVRSafeObject<LinePath> path(LinePath::create(c.starts, c.ends, c.lit));
        ASSERT_TRUE(path);
        EXPECT_EQ(waves(path.get()), c.waves);
        EXPECT_TRUE(path->isFinished());
    }
}

TEST_F(LinePathTest, AnEqualSegmentIsFiledOnce) {
    HVRSafeObject<LinePath> path(LinePath::create({}, {}, {}));
    // The two lines differ only in being lit, which does not count when segments are compared. The
    // unlit one comes second and must be discarded.
    for (bool lit : {true, false}) {
        PathLine* line = PathLine::create();
        line->startX = 2.4f;  // compared as whole numbers
        line->startY = 1;
        line->endX = 3;
        line->endY = 1;
        line->lit = lit;
        path->addLineToMap(line);
    }
    // Segments are filed under their start cell, column plus row times the number of columns, here
    // column 2 in row 1.
    Array* filed = path->linesAt(2 + 1 * LinePath::kColumns);
    ASSERT_NE(filed, nullptr);
    ASSERT_EQ(filed->count(), 1u);
    EXPECT_TRUE(static_cast<PathLine*>(filed->objectAtIndex(0))->lit) << "the first one stays";
    // The tag is the skill id times 100, plus 1000 per wave, plus the place within the wave:
    // 6100100 + 2000 + 3 = 6102103.
    EXPECT_EQ(HVRGeneralSkillListDlg::lineTag(61001, 2, 3), 6102103);
    // 900000000 times 100 does not fit an int, so the result is -1 rather than a wrapped number
    // that might match another piece.
    EXPECT_EQ(HVRGeneralSkillListDlg::lineTag(900000000, 0, 0), -1) << "too large for a tag";
}

// The lines the tree dialog draws for trees laid out in each case.
class SkillTreeLinesTest : public SkillTreeFixture {
protected:
    // One skill of a test layout. The points are its current level, while its maximum and its
    // condition come from the database entry with the same id.
    struct Place {
        const char* id;
        int row, column, points;
        std::vector<std::string> relations;
    };
    // What is compared of a sprite. Both operators use the same fields, so two sorted lists are
    // equal exactly when they hold the same pieces, duplicates included.
    struct Piece {
        std::string picture;
        int x, y, z, tag;
        float rotation;
        bool operator<(const Piece& o) const {
            return std::tie(picture, x, y, z, tag, rotation) < std::tie(o.picture, o.x, o.y, o.z, o.tag, o.rotation);
        }
        bool operator==(const Piece& o) const {
            return std::tie(picture, x, y, z, tag, rotation) == std::tie(o.picture, o.x, o.y, o.z, o.tag, o.rotation);
        }
    };
    // The lord's tree "50000" made of these places, shown.
    HVRGeneralSkillListDlg* show(const std::vector<Place>& places) {
        // The tree from the fixture is emptied first, so only the given places remain. "50001"
        // stays as it was.
        HVRGeneralInfo::SkillTree& tree = lord().skillTrees["50000"];
        tree.clear();
        for (const Place& place : places) {
            HVRGeneralSkillInfo* skill = HVRGeneralSkillInfo::create(place.id, place.points, "g-lord", "50000");
            skill->row = place.row;
            skill->column = place.column;
            skill->relations = place.relations;
            tree[place.id] = skill;
        }
        HVRGeneralSkillListDlg* dialog = HVRGeneralSkillListDlg::create(&lord(), "50000", "");
        if (dialog) dialogs()->addDialogInView(dialog, true);
        return dialog;
    }
    // Every piece and dot, taken back by the content height the dialog moved them up by.
    static std::vector<Piece> pieces(HVRGeneralSkillListDlg* dialog) {
        Node* content = dialog->getScrollView()->getContainer();
        // The dialog lays the pieces out downwards from 0 and then lifts them by the content
        // height. Subtracting it gives the same figures for a content of any height.
        const float lift = content->getContentSize().height;
        std::vector<Piece> found;
        for (Node* child : content->getChildren()) {
            auto* sprite = dynamic_cast<Sprite*>(child);
            // Skill cells are children of the same content and are skipped, which leaves the lines
            // and dots.
            if (!sprite || dynamic_cast<HVRGeneralSkillCell*>(child)) continue;
            const std::string name = sprite->getSpriteFrame() ? sprite->getSpriteFrame()->getName() : "";
            found.push_back({name, static_cast<int>(sprite->getPositionX()), static_cast<int>(sprite->getPositionY() - lift),
                             sprite->getLocalZOrder(), sprite->getTag(), sprite->getRotation()});
            EXPECT_EQ(sprite->getAnchorPoint(), Vec2(0.5f, 0.5f)) << name;
            // A piece turned by 90 degrees spans 110 points, a level one 80. The test picture is
            // 20 wide, so the scales are 5.5 and 4. Dots are not stretched and are left out of
            // this check.
            const float length = sprite->getRotation() == 90 ? 110 : 80;
            if (name.find("xian") != std::string::npos) {
                EXPECT_FLOAT_EQ(sprite->getScaleX(), length / 20) << name;
            }
        }
        std::sort(found.begin(), found.end());
        return found;
    }
};

constexpr int kNone = Node::INVALID_TAG;
const char* const kPiece = "decorate_xian_2.png";
const char* const kLit = "decorate_xian_3.png";
const char* const kDot = "decorate_dian2_bg.png";
const char* const kLitDot = "decorate_dian2_set.png";

TEST_F(SkillTreeLinesTest, PiecesDotsAndTagsFollowTheRouteAndLightUpForAFullParentAndAnOpenChild) {
    // The parent 61001 in row 1 (y0 = -280), column 2 (x 160).
    using P = std::vector<Piece>;
    struct Case {
        const char* name;
        std::vector<Place> places;
        P expected;
    };
    const std::vector<Place> right = {{"61001", 1, 2, 5, {"61002"}}, {"61002", 2, 4, 0, {}}};
    // With y0 at -280 the first drop is centred at -290, the crossing lies at -340 and the last
    // drop is centred at -390. Each wave has one piece here, so the tags rise by 1000. Drops lie
    // at z -1, below the level pieces at 0.
    P greyRight = {{kPiece, 160, -290, -1, 6100100, 90}, {kPiece, 200, -340, 0, 6101100, 0},
                   {kPiece, 280, -340, 0, 6102100, 0},   {kPiece, 320, -390, -1, 6103100, 90},
                   {kDot, 160, -340, 10, kNone, 0},      {kDot, 320, -340, 10, kNone, 0},
                   {kDot, 480, -340, 10, kNone, 0}};
    // Lighting adds to the grey pieces and does not replace them, so the lit list starts as a
    // copy.
    P litRight = greyRight;
    // The first four entries are the pieces, without the dots. Their overlays keep place and
    // rotation but lie at z 1 and carry no tag.
    for (const Piece& p : P(greyRight.begin(), greyRight.begin() + 4)) litRight.push_back({kLit, p.x, p.y, 1, kNone, p.rotation});
    // Each lit dot is expected twice at the same place, and the comparison counts both.
    for (int x : {160, 320, 160, 320}) litRight.push_back({kLitDot, x, -340, 11, kNone, 0});
    // 61002 learnt once is open whatever its condition.
    std::vector<Place> belowFull = {{"61001", 1, 2, 4, {"61002"}}, {"61002", 2, 4, 1, {}}};
    // A line is lit when the parent is at its maximum, 5 for 61001, and the child is open. In the
    // case with both sides 61004 needs 61002 at 3 and is locked, so its branch stays grey, and so
    // does the shared drop, which follows the first child. The branch to 61002 is lit. A missing
    // child or one off the grid draws nothing, dots included.
    const Case cases[] = {
        {"two columns right, lit", right, litRight},
        {"parent below its maximum: grey", belowFull, greyRight},
        {"straight below", {{"61001", 1, 2, 4, {"61002"}}, {"61002", 2, 2, 0, {}}},
         {{kPiece, 160, -290, -1, 6100100, 90}, {kPiece, 160, -390, -1, 6101100, 90}}},
        {"both sides share the first drop, grey by the locked first child",
         {{"61001", 1, 2, 5, {"61004", "61002"}}, {"61004", 2, 0, 0, {}}, {"61002", 2, 4, 0, {}}},
         {{kPiece, 160, -290, -1, 6100100, 90},
          {kPiece, 120, -340, 0, 6101100, 0}, {kPiece, 200, -340, 0, 6101101, 0},
          {kPiece, 40, -340, 0, 6102100, 0}, {kPiece, 280, -340, 0, 6102101, 0},
          {kPiece, 0, -390, -1, 6103100, 90}, {kPiece, 320, -390, -1, 6103101, 90},
          {kLit, 200, -340, 1, kNone, 0}, {kLit, 280, -340, 1, kNone, 0}, {kLit, 320, -390, 1, kNone, 90},
          {kLitDot, 160, -340, 11, kNone, 0}, {kLitDot, 160, -340, 11, kNone, 0},
          {kLitDot, 320, -340, 11, kNone, 0}, {kLitDot, 320, -340, 11, kNone, 0},
          {kDot, 160, -340, 10, kNone, 0}, {kDot, 320, -340, 10, kNone, 0}, {kDot, 480, -340, 10, kNone, 0}}},
        {"no relations", {{"61001", 1, 2, 5, {}}, {"61002", 2, 4, 0, {}}}, {}},
        {"a relation to a missing skill", {{"61001", 1, 2, 5, {"69999", ""}}}, {}},
        {"a child off the grid", {{"61001", 1, 2, 5, {"61002"}}, {"61002", 2, 9, 0, {}}}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HVRGeneralSkillListDlg* dialog = show(c.places);
        ASSERT_NE(dialog, nullptr);
        P expected = c.expected;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(pieces(dialog), expected);
        // The cells must be there even where no line can be drawn to them.
        for (const Place& place : c.places) EXPECT_NE(dialog->getCell(place.id), nullptr) << place.id;
        dialogs()->removeAllDialog();
        pumpFrames(1);
    }
}

TEST_F(SkillTreeLinesTest, ARowBeyondTheRangeOfTheGridStillOpens) {
    // 10^7 rows of 280 points lie below the end of int.
    HVRGeneralSkillListDlg* dialog = show({{"61001", 1, 2, 5, {"61002"}}, {"61002", 10000000, 4, 0, {}}});
    ASSERT_NE(dialog, nullptr);
    EXPECT_NE(dialog->getCell("61002"), nullptr);
    // 10^7 times 280 is 2.8 billion, above the int limit of about 2.1 billion; a wrapped height
    // could come out negative.
    EXPECT_GT(dialog->getScrollView()->getContainer()->getContentSize().height, 0);
}

TEST_F(SkillTreeLinesTest, LightingBySkillOverlaysEachPieceAfterItsWave) {
    // At 4 of 5 levels the parent leaves its line grey, so no overlay exists yet and those found
    // later come from the call below.
    HVRGeneralSkillListDlg* dialog = show({{"61001", 1, 2, 4, {"61002"}}, {"61002", 2, 4, 0, {}}});
    ASSERT_NE(dialog, nullptr);
    Node* content = dialog->getScrollView()->getContainer();
    const size_t before = content->getChildrenCount();
    dialog->addLineAni("61001");
    // The route has two drops and two level pieces, which makes four overlays.
    ASSERT_EQ(content->getChildrenCount(), before + 4) << "one overlay per piece";
    const float lift = content->getContentSize().height;
    // The fields are picked so that a plain tuple sort gives a fixed order.
    std::vector<std::tuple<int, int, float, float>> overlays;  // x, y, anchor x, rotation
    for (Node* child : content->getChildren())
        if (child->getLocalZOrder() == 1 && child->getTag() == kNone)
            overlays.emplace_back(static_cast<int>(child->getPositionX()), static_cast<int>(child->getPositionY() - lift),
                                  child->getAnchorPoint().x, child->getRotation());
    std::sort(overlays.begin(), overlays.end());
    // Overlays of the drops are anchored at their upper end, 50 above the centre of the grey
    // piece: -290 becomes -240 and -390 becomes -340. Level overlays keep the centre and the
    // middle anchor.
    const std::vector<std::tuple<int, int, float, float>> expected = {
        {160, -240, 0, 90}, {200, -340, 0.5f, 0}, {280, -340, 0.5f, 0}, {320, -340, 0, 90}};
    EXPECT_EQ(overlays, expected);
    // The last wave's overlay is still transparent after the first wave's has shown.
    step(0.1f, 2);
    int visible = 0;
    for (Node* child : content->getChildren())
        if (child->getLocalZOrder() == 1 && child->getTag() == kNone) visible += child->getOpacity() > 0;
    // Each wave holds a single piece here, so one visible overlay means that the first wave has
    // begun and the other three still wait.
    EXPECT_EQ(visible, 1);
}

}  // namespace
