/*
 * Drives the skill dialog by its own methods and by notifications, then checks what it shows, what
 * it sends and which texts it leaves for the city. The fixture supplies a small text table and
 * database, gives the lord a fixed set of skills, and resets the cool-downs and effect texts that
 * live in shared singletons. A test opens the dialog, sets a cool-down where it needs one and then
 * picks a skill, in that order, so that the detail is filled from the state under test. Uses
 * travel to the server, so the tests count the "skill.use" frames beforehand and wait for one more
 * before they look at the result.
 */
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRCityNotifications.h"
#include "Ext/HVRHeroNotifications.h"
#include "Ext/HVRNotificationCenter.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRGeneralManager.h"
#include "controller/HVRSceneController.h"
#include "model/HVRGeneralInfo.h"
#include "model/HVRGlobalData.h"
#include "net/CityRoadFixture.h"
#include "support/HintCards.h"
#include "support/PostLog.h"
#include "view/dialog/HVRGeneralSkillListDlg.h"
#include "view/dialog/hero/HVRUseSkillDlg.h"

using namespace engine;
using nlohmann::json;

namespace {

// One key=text pair per line, with {0} and {1} filled in by the caller. The strings expected in
// the tests are built from these, so changing a text here means changing the expectations too.
constexpr const char* kTexts =
    "105459=Cool-down {0}\n105460=Use\n118000=Skills\n118001=Harvest under way\n118002=In effect\n"
    "118003=In force\n118005=Not learned\n118006=Learn\nd_war=Go to war\nd_harvest=Harvest {0} h\n"
    "d_trap=Traps {0}\nd_two={0} and {1}\n";

// Active skills of types 10 to 16 (610000 to 616000, ids in group order) and three others the
// strip leaves out: a passive type 9, a type that is no number and one with trailing text.
constexpr const char* kDatabase = R"(<?xml version="1.0" encoding="utf-8"?>
<Database>
  <Group name="sk">
    <ItemSpec id="601000" type="13" name="n_610" icon="sk_601" description="d_war"/>
    <ItemSpec id="609000" type="9" icon="sk_609" description="d_war"/>
    <ItemSpec id="610000" type="10" icon="sk_610" description="d_war"/>
    <ItemSpec id="611000" type="11" icon="sk_611" description="d_war"/>
    <ItemSpec id="612000" type="12" icon="sk_612" description="d_harvest" base="8" para1="2"/>
    <ItemSpec id="614000" type="14" icon="sk_614" description="d_two" base="3|4"/>
    <ItemSpec id="614100" type="14" icon="sk_614" description="d_two" base="3|4|5"/>
    <ItemSpec id="615000" type="15" icon="sk_615" description="d_trap" base="2"/>
    <ItemSpec id="616000" type="16" icon="sk_616" description="d_war"/>
    <ItemSpec id="617000" type="x" icon="sk_617"/>
    <ItemSpec id="618000" type="12x" icon="sk_618"/>
  </Group>
  <Group name="ability">
    <ItemSpec id="50000" skill="611000|612000" position="1;1|2;1"/>
    <ItemSpec id="50001" skill="615000|614000" position="1;1|2;1"/>
  </Group>
</Database>
)";

// The skill dialog against the development server: the lord "g-lord" has learned 611000, 612000,
// 614000 and 615000 (trees 50000 and 50001) and holds 616000 at level 0.
class UseSkillDialogTest : public CityRoadFixture {
protected:
    UseSkillDialogTest() : CityRoadFixture(kTexts, kDatabase) {}
    // The base fixture is set up first, because the lines after it write into the shared data and
    // the managers.
    void SetUp() override {
        CityRoadFixture::SetUp();
        HVRDialogController::getInstance();
        // The map key "lord" and the uuid "g-lord" differ on purpose: requests carry the uuid, as
        // the "gUid" check in the use test shows.
        HVRGeneralInfo& lord = data()->generals["lord"];
        lord.uuid = "g-lord";
        for (const char* skill : {"611000", "612000"})
            lord.skillTrees["50000"][skill] = HVRGeneralSkillInfo::create(skill, 1, "g-lord", "50000");
        for (const char* skill : {"614000", "615000"})
            lord.skillTrees["50001"][skill] = HVRGeneralSkillInfo::create(skill, 1, "g-lord", "50001");
        // An entry at level 0 is present in the tree but still counts as unlearned, which sets it
        // apart from a skill with no entry at all, such as 610000.
        lord.skillTrees["50001"]["616000"] = HVRGeneralSkillInfo::create("616000", 0, "g-lord", "50001");
        // The manager outlives a single test, so a cool-down left over from an earlier one would
        // otherwise disable buttons here.
        generals()->skillCDs.clear();
        data()->harvestEffectKey.clear();
        data()->fortSkillEffectKey.clear();
    }
    // Cards and dialogs go before the generals they display, and the base fixture is taken down
    // last.
    void TearDown() override {
        removeHintCards();
        HVRDialogController::getInstance()->removeAllDialog();
        data()->generals.clear();
        generals()->skillCDs.clear();
        CityRoadFixture::TearDown();
    }
    static HVRGeneralManager* generals() { return HVRGeneralManager::getInstance(); }
    static HVRDialogController* dialogs() { return HVRDialogController::getInstance(); }
    // Gives null when creation fails, so callers assert on it or hold it. The plain pointer does
    // not keep the dialog alive; tests that may read it after it closes wrap it in HVRSafeObject.
    static HVRUseSkillDlg* open() {
        HVRUseSkillDlg* dialog = HVRUseSkillDlg::create();
        if (dialog) dialogs()->addDialog(dialog, false, true);
        return dialog;
    }
    // Selects by the click notification instead of a touch, so no cell has to be on screen. The
    // dialog reacts within the post, and the callers check it straight afterwards without pumping
    // frames.
    static void pick(const std::string& skill) {
        HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kSkillClick, String::create(skill));
    }
    // A cool-down of the skill ending that many seconds from the world clock.
    static void coolDown(const std::string& skill, double secondsLeft) {
        // Zero makes a record that ends right now and a negative value one that is already over;
        // both replace an earlier record of the same skill.
        HVRSkillCDInfo* record = HVRSkillCDInfo::create();
        record->endTime = data()->getWorldTime() + secondsLeft;
        generals()->skillCDs[skill] = record;
    }
    static std::string textOf(HVRUseSkillDlg* dialog, const char* member) {
        HVRLabel* label = dialog->getLabel(member);
        return label ? label->getString() : "<none>";
    }
    // A missing node reads as not shown.
    static bool shown(HVRUseSkillDlg* dialog, const char* member) {
        Node* node = dialog->getNode(member);
        return node && node->isVisible();
    }
    // Grey is recognised by the shader the sprite draws with, not by its colour. A null sprite or
    // one without a program counts as not grey.
    static bool isGray(Sprite* sprite) {
        return sprite && sprite->getGLProgram() && sprite->getGLProgram()->getName() == GLProgram::SHADER_GRAY;
    }
    // Reads the title of the normal state even while the button is disabled, so "Use" can be
    // expected during a cool-down.
    static std::string buttonTitle(HVRUseSkillDlg* dialog) {
        return dialog->getUseButton()->getTitleForState(Control::State::NORMAL);
    }
};

TEST_F(UseSkillDialogTest, TheStripListsTheActiveSkillsInGroupOrderAndTheirCellsShowLearningAndCoolDown) {
    coolDown("611000", 90);
    coolDown("612000", 0);
    HVRUseSkillDlg* dialog = open();
    ASSERT_NE(dialog, nullptr);
    // The order is that of the database, not of the types: 601000 has type 13 and still comes
    // before 610000 of type 10. Unlearned skills are listed as well.
    EXPECT_EQ(dialog->getSkills(), (std::vector<std::string>{"601000", "610000", "611000", "612000", "614000", "614100",
                                                              "615000", "616000"}));
    EXPECT_FALSE(shown(dialog, "m_useSkillNode"));
    EXPECT_FALSE(shown(dialog, "m_useNode"));
    EXPECT_EQ(textOf(dialog, "m_skillTitle"), "Skills");
    struct Case {
        const char* skill;
        bool gray, counting;
        const char* time;
    };
    // The four rows are a learned skill counting down (90 s reads 00:01:30), a learned one whose
    // cool-down ends this instant, one held at level 0 and one the lord has no entry for.
    for (const Case& c : {Case{"611000", false, true, "00:01:30"}, Case{"612000", false, false, "00:00:00"},
                          Case{"616000", true, false, "00:00:00"}, Case{"610000", true, false, "00:00:00"}}) {
        SCOPED_TRACE(c.skill);
        // The cell is made on its own, outside the strip's table, so the safe object is what holds
        // it during the checks.
        HVRSafeObject<HVRUseSkillCell> cell(HVRUseSkillCell::create(c.skill));
        ASSERT_TRUE(cell);
        EXPECT_EQ(cell->getCdNode()->isVisible(), c.counting);
        EXPECT_EQ(cell->isTimerRunning(), c.counting);
        EXPECT_EQ(cell->getTimeTxt()->getString(), c.time);
        EXPECT_EQ(isGray(cell->getClickNode()), c.gray) << "grey while unlearned (level 0 too)";
    }
    // The overlay goes at the moment the cool-down ends.
    HVRSafeObject<HVRUseSkillCell> cell(HVRUseSkillCell::create("611000"));
    // The cell was made with 90 s left and the record is then replaced, so updateTime() has to
    // read the manager again. Half a second is less than one whole second and already counts as
    // over.
    coolDown("611000", 0.5);
    cell->updateTime();
    EXPECT_FALSE(cell->getCdNode()->isVisible());
    EXPECT_EQ(cell->getTimeTxt()->getString(), "00:00:00");
}

TEST_F(UseSkillDialogTest, ChoosingASkillFillsTheDetailByItsTypeAndTheButtonByLearningAndCoolDown) {
    HVRUseSkillDlg* dialog = open();
    ASSERT_NE(dialog, nullptr);
    struct Case {
        const char* skill;
        double coolDown;  ///< seconds left; 0 none
        std::string desc, tips, title;
        bool enabled;
    };
    // Placeholders are filled from the skill's base: "8" gives "Harvest 8 h", and "3|4" is split
    // into "3 and 4". The 614100 row must directly follow 614000, because its expected text is the
    // one left from the row before. A cool-down of -1 ended a second ago, so the button works
    // again.
    const Case cases[] = {
        {"612000", 0, "Harvest 8 h", "Cool-down 04:00:00", "Use", true},
        {"611000", 1, "Go to war", "Cool-down 04:00:00", "Use", false},
        {"611000", -1, "Go to war", "Cool-down 04:00:00", "Use", true},
        {"614000", 0, "3 and 4", "Cool-down 04:00:00", "Use", true},
        {"614100", 0, "3 and 4", "Not learned", "Learn", true},  // three parts: the text stays
        {"601000", 0, "Go to war", "Not learned", "Learn", true},
        {"616000", 0, "Go to war", "Not learned", "Learn", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.skill) + " " + std::to_string(c.coolDown));
        // One dialog serves all the rows, so the cool-down of the previous row is dropped before
        // the next pick.
        generals()->skillCDs.clear();
        if (c.coolDown != 0) coolDown(c.skill, c.coolDown);
        pick(c.skill);
        EXPECT_EQ(dialog->getSelected(), c.skill);
        EXPECT_TRUE(shown(dialog, "m_useSkillNode"));
        EXPECT_EQ(dialog->getNode("m_useSkillNode")->getPositionY(), 650);
        EXPECT_EQ(textOf(dialog, "m_descTxt"), c.desc);
        EXPECT_EQ(textOf(dialog, "m_tipsTxt"), c.tips);
        EXPECT_EQ(buttonTitle(dialog), c.title);
        // An unlearned skill keeps its button enabled, since the click then leads to the skill
        // tree.
        EXPECT_EQ(dialog->getUseButton()->isEnabled(), c.enabled);
    }
    // The tip names the skill's length, not the time left: eight hours for 601000 once learned.
    data()->generals["lord"].skillTrees["50000"]["601000"] = HVRGeneralSkillInfo::create("601000", 1, "g-lord", "50000");
    // With five seconds left, a tip showing the remaining time would read 00:00:05.
    coolDown("601000", 5);
    pick("601000");
    EXPECT_EQ(textOf(dialog, "m_tipsTxt"), "Cool-down 08:00:00");
}

TEST_F(UseSkillDialogTest, AnUnlearnedSkillOpensItsTreeAndALearnedOneIsUsedWithItsEffectByType) {
    // Unlearned: the lord's tree on the skill, nothing sent.
    HVRUseSkillDlg* dialog = open();
    ASSERT_NE(dialog, nullptr);
    pick("616000");
    const size_t uses = framesOf("skill.use").size();
    dialog->onUseClick();
    auto* tree = dynamic_cast<HVRGeneralSkillListDlg*>(dialogs()->getCurrentDialog());
    ASSERT_NE(tree, nullptr);
    // The database does not list 616000 under 50001; the link comes from the lord's own entry made
    // in SetUp.
    EXPECT_EQ(tree->getAbilityId(), "50001");
    EXPECT_EQ(tree->getText(), "616000");
    EXPECT_EQ(framesOf("skill.use").size(), uses);
    dialogs()->removeAllDialog();
    pumpFrames(2);

    // A refused use: the button again.
    ASSERT_TRUE(server.useScriptedError("skill.use", true));
    dialog = open();
    HVRSafeObject<HVRUseSkillDlg> kept(dialog);
    pick("611000");
    dialog->onUseClick();
    // Checked before any frame is pumped, so the button must go off inside the click itself, which
    // keeps a second click from sending the use twice.
    EXPECT_FALSE(dialog->getUseButton()->isEnabled()) << "off while it is on its way";
    ASSERT_TRUE(waitFor("skill.use", uses + 1));
    EXPECT_EQ(lastSent("skill.use"), (json{{"skillId", "611000"}, {"gUid", "g-lord"}}));
    EXPECT_TRUE(dialog->getUseButton()->isEnabled());
    ASSERT_TRUE(server.useScriptedError("skill.use", false));
    dialogs()->removeAllDialog();
    pumpFrames(2);

    // Types 11 and 14 stay open with the in-effect panel; 12 and 15 leave their texts for the city.
    PostLog posts;
    posts.observe(notice::kChangeSceneAndShowHarvest);
    posts.observe(notice::kShowFortSkillEffect);
    struct Case {
        const char* skill;
        json reply;
        bool stays;
        const char* inEffect;
        std::string harvest, fort;
    };
    // A trap reply with id 3 and free 2 becomes the fort text "3|2"; the last row has a reply
    // without a trap and expects an empty text.
    const Case cases[] = {
        {"611000", json::object(), true, "In effect", "", ""},
        {"614000", json::object(), true, "In force", "", ""},
        {"612000", json::object(), false, "", "7200|2350|700", ""},
        {"615000", {{"trap", {{"id", "3"}, {"free", "2"}}}}, false, "", "", "3|2"},
        {"615000", json::object(), false, "", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.skill);
        generals()->skillCDs.clear();
        data()->harvestEffectKey.clear();
        // Starting from "old" proves that the empty text of the last row was written by the use
        // and not merely left from the reset.
        data()->fortSkillEffectKey = "old";
        server.setReply("skill.use", c.reply);
        dialog = open();
        // Holding the dialog also keeps its address from being reused, so the pointer comparison
        // after the reply stays meaningful for the rows that close it.
        HVRSafeObject<HVRUseSkillDlg> held(dialog);
        pick(c.skill);
        const size_t before = framesOf("skill.use").size();
        // Read before the click, because using the skill may change the scene.
        const bool inCity = HVRSceneController::getInstance()->getCurrentSceneId() == 1;
        const int harvests = posts.count(notice::kChangeSceneAndShowHarvest);
        const int forts = posts.count(notice::kShowFortSkillEffect);
        dialog->onUseClick();
        ASSERT_TRUE(waitFor("skill.use", before + 1));
        EXPECT_EQ(dialogs()->getCurrentDialog() == dialog, c.stays);
        // Outside the city the scene changes and the city reads the text when shown; in it, a notice.
        const std::string skill = c.skill;
        // The bool on the right compares as 1 or 0: exactly one new notice for the matching skill
        // in the city, none otherwise.
        EXPECT_EQ(posts.count(notice::kChangeSceneAndShowHarvest) - harvests, skill == "612000" && inCity);
        EXPECT_EQ(posts.count(notice::kShowFortSkillEffect) - forts, skill == "615000" && inCity);
        if (c.stays) {
            EXPECT_TRUE(shown(dialog, "m_useNode"));
            EXPECT_FALSE(shown(dialog, "m_useSkillNode"));
            EXPECT_EQ(textOf(dialog, "m_useTxt"), c.inEffect);
        }
        EXPECT_EQ(data()->harvestEffectKey, c.harvest);
        // The fort column counts only for 615000; the other rows start from "old" and are not
        // compared.
        if (std::string(c.skill) == "615000") {
            EXPECT_EQ(data()->fortSkillEffectKey, c.fort);
        }
        if (std::string(c.skill) == "612000") {
            EXPECT_EQ(shownHintText(), "Harvest under way");
        }
        dialogs()->removeAllDialog();
        pumpFrames(2);
    }
}

TEST_F(UseSkillDialogTest, ASwipeMovesTheStripFromWhereItBeganWithinItsEndsAndATouchOutsideClosesStepByStep) {
    HVRUseSkillDlg* dialog = open();
    ASSERT_NE(dialog, nullptr);
    Node* list = dialog->getNode("m_listContainer");
    // The offset runs from 0 at the left end down to this negative value at the right end.
    const float least = dialog->getTable()->minContainerOffset().x;
    ASSERT_LT(least, -200) << "eight skills of 115 are wider than the strip";
    // Moves count only inside the strip, so a long swipe starts at the far side.
    auto swipe = [&](std::initializer_list<float> moves, float from = 300) {
        // The start is given in the container's own coordinates and converted, as touches carry
        // world positions.
        const Vec2 start = list->convertToWorldSpace(Vec2(from, 50));
        Touch touch;
        touch.setTouchInfo(0, start, true);
        dialog->onTouchBegan(&touch, nullptr);
        for (float dx : moves) {
            // Every dx is measured from the start, not from the previous move, so {-30, -30, -30}
            // is a finger resting 30 points to the left. Adding up the moves would give -90
            // instead of -30.
            touch.setTouchInfo(0, start + Vec2(dx, 0), false);
            dialog->onTouchMoved(&touch, nullptr);
        }
        return dialog->getTable()->getContentOffset().x;
    };
    EXPECT_EQ(swipe({-10}), 0) << "ten points move nothing";
    EXPECT_EQ(swipe({-30, -30, -30}), -30) << "a held finger moves it once";
    // The strip already stands at -30 here, so a small shift alone does not bring the left sprite
    // up.
    EXPECT_FALSE(dialog->getNode("m_leftSpr")->isVisible());
    // The offset carries over between swipes: -30 - 500 = -530 would pass the right end and is
    // held there. Starting at 570, the finger ends at 70, still inside the strip.
    EXPECT_EQ(swipe({-500}, 570), least) << "the right end";
    EXPECT_TRUE(dialog->getNode("m_leftSpr")->isVisible());
    EXPECT_EQ(swipe({560}, 10), 0) << "the left end";
    EXPECT_FALSE(dialog->getNode("m_leftSpr")->isVisible());

    // A touch ending outside the panel hides the detail first, then closes the dialog.
    PostLog posts;
    posts.observe(notice::kDragingChangeClick);
    pick("611000");
    Touch outside;
    outside.setTouchInfo(0, Vec2(2, 2), true);
    dialog->onTouchBegan(&outside, nullptr);
    dialog->onTouchEnded(&outside, nullptr);
    // The first outside touch only takes back the selection: the detail goes, one notice is posted
    // and the dialog stays in front. The second touch, with no detail left to hide, closes it.
    EXPECT_FALSE(shown(dialog, "m_useSkillNode"));
    EXPECT_EQ(posts.count(notice::kDragingChangeClick), 1);
    EXPECT_EQ(dialogs()->getCurrentDialog(), dialog);
    dialog->onTouchBegan(&outside, nullptr);
    dialog->onTouchEnded(&outside, nullptr);
    pumpFrames(2);
    // Only the pointer value is compared, as the dialog may be gone by now.
    EXPECT_NE(dialogs()->getCurrentDialog(), dialog);
}

}  // namespace
