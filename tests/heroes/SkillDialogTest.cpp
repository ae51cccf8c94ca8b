/*
 * Drives the lord's skill dialog and the skill cells of a tree through their buttons, touches and
 * notices. A test sets points on the skill object that the dialog and the cell share, then opens
 * the dialog, which takes its texts, bars and buttons from it. Learning raises the points at once
 * and sends the tree; the reply then confirms them or puts the old level back, and a notice naming
 * the skill makes its cell read the level again. Looped cases close their dialog and run a frame
 * before the next one opens.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include <nlohmann/json.hpp>

#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRHeroNotifications.h"
#include "heroes/SkillTreeFixture.h"
#include "support/PostLog.h"
#include "view/dialog/HVRGeneralSkillCell.h"
#include "view/dialog/HVRGeneralSkillInfoDlg.h"
#include "view/dialog/HVRGeneralSkillListDlg.h"

using namespace engine;
using nlohmann::json;

namespace {

// The skill dialog and the skill cell of the lord's trees.
class SkillDialogTest : public SkillTreeFixture {
protected:
    // Gives null if create does, so callers assert before use. The dialog manager shows the
    // dialog, and a test that reads it after it may have closed holds it in an HVRSafeObject.
    static HVRGeneralSkillInfoDlg* open(const std::string& tree, const std::string& id) {
        HVRGeneralSkillInfoDlg* dialog = HVRGeneralSkillInfoDlg::create(skill(tree, id), &lord());
        if (dialog) dialogs()->addDialog(dialog, false, true);
        return dialog;
    }
    // A missing node counts as hidden, so an expectation of false doesn't prove that the node
    // exists.
    static bool shown(Node* node) { return node && node->isVisible(); }
    static bool shown(HVRGeneralSkillInfoDlg* dialog, const char* member) { return shown(dialog->getNode(member)); }
    using SkillTreeFixture::textOf;
    // Declaring textOf here hides the base's overloads of that name; the using line above brings
    // them back for calls that pass a label.
    static std::string textOf(HVRGeneralSkillInfoDlg* dialog, const char* member) {
        return SkillTreeFixture::textOf(dialog->getLabel(member));
    }
    // Looks at the shader the sprite is drawn with, whereas a cell's isGrey is the cell's own
    // answer. A null node, or one that is no sprite, counts as not grey.
    static bool isGray(Node* node) {
        auto* sprite = dynamic_cast<Sprite*>(node);
        return sprite && sprite->getGLProgram() && sprite->getGLProgram()->getName() == GLProgram::SHADER_GRAY;
    }
};

TEST_F(SkillDialogTest, TheButtonsFollowTheFreePointsTheMaximumAndTheLock) {
    struct Case {
        const char* skill;
        int level;        ///< of 61001 (the other skills stay at 0 unless named)
        int rewardLevel;  ///< chooses the total points
        bool update, oneClick;
        float updateX, oneClickX;
        const char* hint;
    };
    // The jump button asks for as many free points as the skill's whole maximum, not just the
    // missing levels: 61001 at 3 of 5 lacks 2, yet 3 free points don't show the button and 5 do.
    // Alone, the single-level button stands at 0; as a pair they stand at -120 and 120.
    const Case cases[] = {
        {"61001", 3, 1, true, false, 0, 0, ""},          // 3 free: one level only, centred
        {"61001", 3, 2, true, true, -120, 120, ""},      // 5 free: the whole maximum too
        {"61001", 3, 3, false, false, -120, 120, ""},    // none free
        {"61001", 5, 4, false, false, -120, 120, ""},    // at the maximum
        {"61002", 3, 4, false, false, -120, 120, "Locked"},  // needs 61001 at 5
        {"61002", 5, 4, true, true, -120, 120, ""},      // unlocked by 61001 at 5
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.skill) + " at 61001 level " + std::to_string(c.level));
        skill("50000", "61001")->points = c.level;
        setFreePoints(c.rewardLevel);
        HVRGeneralSkillInfoDlg* dialog = open("50000", c.skill);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(shown(dialog->getUpdateButton()), c.update);
        EXPECT_EQ(dialog->getUpdateButton()->isEnabled(), c.update);
        EXPECT_EQ(shown(dialog->getOneClickButton()), c.oneClick);
        if (c.update || c.oneClick) {
            EXPECT_EQ(dialog->getUpdateButton()->getPositionX(), c.updateX);
            EXPECT_EQ(dialog->getOneClickButton()->getPositionX(), c.oneClickX);
        }
        EXPECT_EQ(textOf(dialog, "m_hintText"), c.hint);
        dialogs()->removeAllDialog();
        pumpFrames(1);
    }
}

TEST_F(SkillDialogTest, ALockedSkillShowsItsPrerequisitesGreyInARowThatStaysInPlace) {
    skill("50000", "61001")->points = 3;
    HVRGeneralSkillInfoDlg* dialog = open("50000", "61003");
    ASSERT_NE(dialog, nullptr);
    Node* row = dialog->getNode("m_lockNode");
    const float layoutX = 290;  // the layout's place
    // The first pass checks the dialog as opened, the second after a refresh, which must leave the
    // same row and not add to it: still two cells, not four.
    for (int refresh = 0; refresh < 2; ++refresh) {
        SCOPED_TRACE(refresh);
        EXPECT_TRUE(shown(dialog, "m_jinengBg"));
        EXPECT_EQ(textOf(dialog, "m_hintText"), "Locked");
        EXPECT_EQ(dialog->getLabel("m_hintText")->getPositionY(), 20);
        EXPECT_FALSE(shown(dialog, "m_proNode"));
        EXPECT_FALSE(shown(dialog, "m_curRomanNode"));
        EXPECT_FALSE(shown(dialog, "m_nextRomanNode"));
        ASSERT_EQ(row->getChildrenCount(), 2u);
        auto* first = dynamic_cast<HVRGeneralSkillCell*>(row->getChildren().at(0));
        auto* second = dynamic_cast<HVRGeneralSkillCell*>(row->getChildren().at(1));
        ASSERT_TRUE(first && second);
        EXPECT_EQ(first->getSkill()->skillId, "61001");
        EXPECT_EQ(second->getSkill()->skillId, "61002");
        EXPECT_EQ(first->getPosition(), Vec2(0, -100));
        EXPECT_EQ(second->getPosition(), Vec2(150, -100));
        for (HVRGeneralSkillCell* cell : {first, second}) {
            EXPECT_TRUE(cell->isPrerequisite());
            EXPECT_TRUE(cell->isGrey());
            EXPECT_FALSE(cell->getLevelNode()->isVisible());
        }
        EXPECT_EQ(textOf(first->getNameLabel()), "Needs level 5");
        // The row with two cells goes from 290 to 140; a shift on each refresh would put it at -10
        // in the second pass.
        EXPECT_EQ(row->getPositionX(), layoutX - 150) << "moved left once, however often refreshed";
        dialog->refreshView();
    }
}

TEST_F(SkillDialogTest, ValuesReadTheLeadingAddAsHundredthsOrWholeNumbersAndTheBarsStayInRange) {
    // 61002 needs 61001 at 5; below that it would open locked, without its value block.
    skill("50000", "61001")->points = 5;
    struct Case {
        const char* tree;
        const char* skill;
        int level;
        const char* current;
        const char* add;
        float progress, next;
        bool progressShown, proNode, curRoman;
        float nextRomanX;
    };
    // With type_value 0 the leading 250 of add means 2.5 a level, so level 2 reads 5.0% and the
    // next level adds 2.5%. The bars then stand at 2 of 5 levels, 0.4, and 3 of 5, 0.6. With add 0
    // there is no value to take a share of, and both bars stay at 0 even at level 1.
    const Case cases[] = {
        {"50000", "61002", 2, "5.0%", "+2.5%", 0.4f, 0.6f, true, true, true, 65},    // type_value 0, add "250|300"
        {"50000", "61002", 0, "0.0%", "+2.5%", 0, 0.2f, false, true, true, 65},      // no bar at level 0
        {"50000", "61001", 5, "5", "", 1, 1, true, true, false, 0},                   // at the maximum
        {"50000", "61003", 1, "0", "+0", 0, 0, true, true, true, 65},                 // add 0: empty bars
        {"50001", "62001", 1, "1", "+1", 1.f / 3, 2.f / 3, true, false, true, 65},    // active: no value block
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.skill) + " level " + std::to_string(c.level));
        skill(c.tree, c.skill)->points = c.level;
        HVRGeneralSkillInfoDlg* dialog = open(c.tree, c.skill);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(textOf(dialog, "m_curProTxt"), c.current);
        EXPECT_EQ(textOf(dialog, "m_addTxt"), c.add);
        EXPECT_NEAR(dialog->getNode("m_progress")->getScaleX(), c.progress, 1e-4);
        EXPECT_NEAR(dialog->getNode("m_nextPro")->getScaleX(), c.next, 1e-4);
        EXPECT_EQ(shown(dialog, "m_progress"), c.progressShown);
        EXPECT_EQ(shown(dialog, "m_proNode"), c.proNode);
        EXPECT_EQ(shown(dialog, "m_curRomanNode"), c.curRoman);
        // At the maximum the current numeral is hidden, and the node of the other one moves from
        // 65 to 0.
        EXPECT_EQ(dialog->getNode("m_nextRomanNode")->getPositionX(), c.nextRomanX);
        EXPECT_EQ(textOf(dialog, "m_lvText"), std::to_string(c.level));
        // Capped at the maximum: level 5 of 5 shows 5 as its next level, not 6.
        EXPECT_EQ(textOf(dialog, "m_nextLVText"), std::to_string(std::min(c.level + 1, skill(c.tree, c.skill)->maxPoint)));
        EXPECT_EQ(dialog->getLabel("m_hintText")->getPositionY(), -120);
        dialogs()->removeAllDialog();
        pumpFrames(1);
    }
}

TEST_F(SkillDialogTest, TheDescriptionFillsItsPlaceholdersByType) {
    lord().skillTrees["50002"]["63001"] = HVRGeneralSkillInfo::create("63001", 0, "g-lord", "50002");
    struct Case {
        const char* tree;
        const char* skill;
        const char* text;
    };
    for (const Case& c : {Case{"50000", "61001", "A plain skill"}, Case{"50001", "62001", "Harvest 8 h"},
                          Case{"50002", "63001", "3 and 4"}, Case{"50001", "62002", ""}}) {  // three parts: the layout's
        SCOPED_TRACE(c.skill);
        HVRGeneralSkillInfoDlg* dialog = open(c.tree, c.skill);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(textOf(dialog, "m_descriptionText"), c.text);
        dialogs()->removeAllDialog();
        pumpFrames(1);
    }
}

TEST_F(SkillDialogTest, LearningSavesTheTreeAndARefusalPutsTheLevelBack) {
    PostLog posts({notice::kSaveSkillFail, notice::kSaveSkillSuccess, notice::kGeneralSkillUpdate,
                   notice::kGeneralUnlockSkillUpdate});
    skill("50000", "61001")->points = 3;
    skill("50001", "62001")->points = 2;  // another tree: not sent
    // Points spent in both trees come off one total. This choice gives 8, so 61001 at 3 and 62001
    // at 2 leave 3 free, and one more level leaves 2.
    setFreePoints(2);

    // Refused: back to 3, the buttons again, and on closing nothing changed to report.
    ASSERT_TRUE(server.useScriptedError("skill.save", true));
    HVRGeneralSkillInfoDlg* dialog = open("50000", "61001");
    ASSERT_NE(dialog, nullptr);
    dialog->onUpdateClick();
    // The level rises before the server has answered, which is why a refusal has to undo it.
    EXPECT_EQ(skill("50000", "61001")->points, 4);
    EXPECT_FALSE(shown(dialog->getUpdateButton())) << "hidden until the reply";
    ASSERT_TRUE(waitFor("skill.save", 1));
    // The message carries the level reached, not the increase, and only skills of this tree that
    // have points: those still at 0 are left out.
    EXPECT_EQ(lastSent("skill.save"), (json{{"gUid", "g-lord"}, {"abilityId", "50000"}, {"skill", {{"61001", 4}}}}));
    EXPECT_EQ(skill("50000", "61001")->points, 3);
    EXPECT_EQ(posts.objectsOf(notice::kSaveSkillFail), std::vector<std::string>{"61001"});
    EXPECT_EQ(textOf(dialog, "m_lvText"), "3");
    EXPECT_TRUE(shown(dialog->getUpdateButton()));
    EXPECT_TRUE(dialog->getUpdateButton()->isEnabled());
    dialogs()->removeAllDialog();
    pumpFrames(1);
    // The level is back at the 3 the dialog opened with, so closing it posts neither notice.
    EXPECT_EQ(posts.count(notice::kGeneralSkillUpdate) + posts.count(notice::kGeneralUnlockSkillUpdate), 0);

    // A jump to the maximum refused goes back to where it started, not one level below it.
    dialog = open("50000", "61001");
    HVRSafeObject<HVRGeneralSkillInfoDlg> jumped(dialog);
    dialog->onUpdateOneTimeClick();
    EXPECT_EQ(skill("50000", "61001")->points, 5);
    ASSERT_TRUE(waitFor("skill.save", 2));
    EXPECT_EQ(skill("50000", "61001")->points, 3);
    EXPECT_TRUE(dialog->isRunning()) << "still open below the maximum";
    dialogs()->removeAllDialog();
    pumpFrames(1);
    ASSERT_TRUE(server.useScriptedError("skill.save", false));

    // Accepted below the maximum: open with the buttons again; closing reports the change.
    dialog = open("50000", "61001");
    dialog->onUpdateClick();
    ASSERT_TRUE(waitFor("skill.save", 3));
    EXPECT_EQ(skill("50000", "61001")->points, 4);
    EXPECT_EQ(dialogs()->getCurrentDialog(), dialog);
    EXPECT_TRUE(shown(dialog->getUpdateButton()));
    EXPECT_FALSE(shown(dialog->getOneClickButton())) << "2 free, 5 needed";
    dialogs()->removeAllDialog();
    pumpFrames(1);
    EXPECT_EQ(posts.count(notice::kGeneralSkillUpdate), 1);

    // Reaching the maximum closes once saved and reports the skill as unlocking its followers.
    dialog = open("50000", "61001");
    HVRSafeObject<HVRGeneralSkillInfoDlg> held(dialog);
    dialog->onUpdateClick();
    EXPECT_EQ(dialogs()->getCurrentDialog(), dialog) << "open until the reply";
    ASSERT_TRUE(waitFor("skill.save", 4));
    EXPECT_EQ(lastSent("skill.save")["skill"], (json{{"61001", 5}}));
    pumpFrames(3);
    EXPECT_NE(dialogs()->getCurrentDialog(), dialog);
    EXPECT_EQ(posts.objectsOf(notice::kGeneralUnlockSkillUpdate), std::vector<std::string>{"61001"});
    // Still the 1 from the previous dialog: at the maximum the unlock notice comes in place of the
    // plain one, so a listener that wants every level change has to watch both.
    EXPECT_EQ(posts.count(notice::kGeneralSkillUpdate), 1);

    // At the maximum the buttons do nothing.
    dialog = open("50000", "61001");
    // The handlers are called directly, past the hidden buttons, so the check for the maximum has
    // to sit in the handlers too. The count of sent messages staying at 4 shows that it does.
    dialog->onUpdateClick();
    dialog->onUpdateOneTimeClick();
    settleReplies();
    EXPECT_EQ(framesOf("skill.save").size(), 4u);
}

TEST_F(SkillDialogTest, ATouchOutsideTheAreaClosesTheDialog) {
    HVRGeneralSkillInfoDlg* dialog = open("50000", "61001");
    ASSERT_NE(dialog, nullptr);
    // The touch is taken in both places; its position decides whether the dialog closes.
    EXPECT_TRUE(touch(dialog, dialog->getNode("m_clickArea")));
    EXPECT_EQ(dialogs()->getCurrentDialog(), dialog) << "inside the area";
    Node* corner = Node::create();
    dialog->addChild(corner);
    corner->setPosition(2, 2);
    EXPECT_TRUE(touch(dialog, corner));
    pumpFrames(2);
    EXPECT_NE(dialogs()->getCurrentDialog(), dialog);
}

TEST_F(SkillDialogTest, ACellShowsItsLevelAndOpensTheSkillOnATapButNotOnAScroll) {
    skill("50000", "61001")->points = 2;
    HVRGeneralSkillListDlg* tree = HVRGeneralSkillListDlg::create(&lord(), "50000", "");
    ASSERT_NE(tree, nullptr);
    dialogs()->addDialogInView(tree, true);
    pumpFrames(2);
    HVRGeneralSkillCell* cell = tree->getCell("61001");
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(textOf(cell->getLevelLabel()), "2/5");
    EXPECT_FALSE(cell->isGrey());
    HVRGeneralSkillCell* locked = tree->getCell("61002");
    ASSERT_NE(locked, nullptr);
    EXPECT_TRUE(locked->isGrey());
    EXPECT_EQ(locked->getNameLabel()->getColor(), HVRGeneralSkillCell::kGrey);
    EXPECT_TRUE(isGray(locked->getPicNode()->getChildren().at(0)));

    // Vertical moves of 13 points scroll; 12 is still a tap.
    for (float drift : {13.f, -13.f, 12.f}) {
        SCOPED_TRACE(drift);
        ASSERT_TRUE(touch(cell, cell->getTouchLayer(), drift));
        auto* opened = dynamic_cast<HVRGeneralSkillInfoDlg*>(dialogs()->getCurrentDialog());
        EXPECT_EQ(opened != nullptr, drift == 12.f);
        if (opened) {
            // This is the very object of the lord's tree and not a copy, so a level learned in the
            // dialog is the one the cell reads.
            EXPECT_EQ(opened->getSkill(), skill("50000", "61001"));
        }
    }
    dialogs()->removeDialog(dialogs()->getCurrentDialog());
    pumpFrames(2);

    // A general the player does not hold (a report's) shows, but opens nothing.
    HVRGeneralInfo* stranger = HVRGeneralInfo::create(Dictionary::create());
    stranger->uuid = "other";
    HVRSafeObject<HVRGeneralSkillCell> foreign(
        HVRGeneralSkillCell::create(skill("50000", "61001"), stranger, nullptr, false));
    cell->getParent()->addChild(foreign.get());
    foreign->setPosition(cell->getPosition());
    ASSERT_TRUE(touch(foreign.get(), foreign->getTouchLayer()));
    EXPECT_EQ(dialogs()->getCurrentDialog(), tree);

    // The level follows a save of its own skill only.
    skill("50000", "61001")->points = 3;
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kSaveSkillSuccess, String::create("61002"));
    EXPECT_EQ(textOf(cell->getLevelLabel()), "2/5");
    // A refused save has to refresh the cell too, since the dialog puts the level back then. The
    // label shows the points as they stand now, 3.
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kSaveSkillFail, String::create("61001"));
    EXPECT_EQ(textOf(cell->getLevelLabel()), "3/5");
}

}  // namespace
