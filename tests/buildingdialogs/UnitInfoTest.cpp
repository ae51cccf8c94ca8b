// The unit information pop-up: the figures of soldiers and traps, the dismissal count from the
// edit box, the slider and "+"/"-", and the dismissal commands.
#include <gtest/gtest.h>

#include "Ext/GUI/CCSliderBar.h"
#include "Ext/HVRNumberText.h"
#include "buildingdialogs/ResearchFixture.h"
#include "event/IMEDispatcher.h"
#include "model/HVRArmyInfo.h"
#include "model/HVRDictReader.h"
#include "support/LocalTables.h"
#include "view/dialog/soldier/HVRSoldierInfoDlg.h"

using namespace engine;

namespace {

// Checks the unit pop-up from the figures it shows to the dismissal it sends. Each test puts a
// soldier or trap into the shared data, creates the dialog on that entry with a building key, and
// changes the count by typing, by the "+" and "-" handlers or by setNum(). Edit box, slider and
// button must agree on that one count whichever way it was set. A dismissal goes through a
// confirmation to a command, and the reply to that command changes the entry the dialog shows.
class UnitInfoTest : public ResearchTest {
protected:
    // Returns the entry in the data itself, not a copy: the dialog is given its address, and the
    // dismissal test reads the reply's effect through it. A second call with the same id sets
    // these fields again, which gives each case its own owned count.
    static HVRArmyInfo& putSoldier(const std::string& id, int owned) {
        HVRArmyInfo& unit = data()->soldiers[id];
        unit.id = id;
        unit.free = owned;
        unit.isSoldier = true;
        unit.attack = 1200;
        unit.range = 5;
        unit.power = 2.25f;
        unit.upkeep = 0.375f;
        unit.idSuffix = 1;
        return unit;
    }
    // Traps live in a map of their own and have isSoldier unset. Fields not set here keep what the
    // entry already held.
    static HVRArmyInfo& putTrap(const std::string& id, int owned) {
        HVRArmyInfo& unit = data()->forts[id];
        unit.id = id;
        unit.free = owned;
        unit.isSoldier = false;
        unit.range = 40;
        return unit;
    }
    HVRSoldierInfoDlg* open(HVRArmyInfo& unit, int buildingKey) {
        HVRSoldierInfoDlg* dialog = HVRSoldierInfoDlg::create(&unit, buildingKey);
        // EXPECT is used because ASSERT can't stand in a function that returns a value. The result
        // can therefore be null, and the dialog is only added when it exists.
        EXPECT_NE(dialog, nullptr);
        if (dialog) dialogs()->addDialog(dialog, false, true);
        return dialog;
    }
    static void type(HVRSoldierInfoDlg* dialog, const std::string& text) {
        // Inserted text goes to whichever field is attached to the input method, so the box has to
        // be attached first.
        dialog->getEditBox()->attachWithIME();
        IMEDispatcher::sharedDispatcher()->dispatchInsertText(text);
    }
};

TEST_F(UnitInfoTest, TypedCountsAreCutToTheOwnedAndTheSliderFollowsTheWholeCount) {
    struct Case {
        const char* typed;
        int owned;
        // While typing, the box drops what isn't a digit, groups the rest and keeps nine digits,
        // but doesn't yet cut to the owned count: 5000 of 2000 still reads "5,000".
        const char* shownWhileTyping;
        int count;
        // The slider holds count / owned, so 1234 of 2000 is 0.617. With nothing owned it must be
        // 0, not the result of a division by zero.
        float slider;
    } cases[] = {
        {"1,234", 2000, "1,234", 1234, 0.617f},
        {"12a,34", 2000, "1,234", 1234, 0.617f},
        {"5000", 2000, "5,000", 2000, 1.0f},
        {"999999999999", 7, "999,999,999", 7, 1.0f},
        {"", 2000, "", 0, 0.0f},
        {"12", 0, "12", 0, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        dialogs()->removeAllDialog();
        HVRSoldierInfoDlg* dialog = open(putSoldier("107001", c.owned), 423000006);
        // Empties the box, so the typed text doesn't land behind a number already in it.
        dialog->getEditBox()->setText("");
        type(dialog, c.typed);
        EXPECT_EQ(dialog->getEditBox()->getText(), c.shownWhileTyping);
        // The line break ends the editing, and only then is the count cut to the owned one and
        // passed to the slider and the button.
        IMEDispatcher::sharedDispatcher()->dispatchInsertText("\n");
        EXPECT_EQ(dialog->getNum(), c.count);
        EXPECT_FLOAT_EQ(dialog->getSlider()->getValue(), c.slider);
        EXPECT_EQ(dialog->getOkButton()->isEnabled(), c.count > 0);
        EXPECT_EQ(dialog->getSlider()->isEnabled(), c.owned > 0);
    }
}

TEST_F(UnitInfoTest, PlusAndMinusMoveTheCountByOneWithinTheOwned) {
    struct Case {
        int owned, start;
        // The limits hold at every single step, not just at the end. From 1, "--+" goes to 0,
        // stays at 0 and ends at 1, where a plain sum would give 0; from 6 of 7, "++" goes to 7
        // and stays there.
        const char* steps;  // '+' or '-'
        int count;
    } cases[] = {
        {2000, 1234, "+", 1235},
        {100, 52, "+", 53},  // 0.53 x 100 as a float is just below 53
        {49, 26, "++", 28},
        {7, 6, "++", 7},
        {3, 0, "-", 0},
        {0, 0, "+-+", 0},
        {2000, 1, "--+", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.steps);
        // This dialog is never handed to the dialog manager, so the safe object is what keeps it
        // alive.
        HVRSafeObject<HVRSoldierInfoDlg> dialog(HVRSoldierInfoDlg::create(&putSoldier("107001", c.owned), 423000006));
        dialog->setNum(c.start);
        for (const char* step = c.steps; *step; ++step) {
            if (*step == '+') dialog->onAddClick(nullptr, Control::EventType::TOUCH_UP_INSIDE);
            else dialog->onSubClick(nullptr, Control::EventType::TOUCH_UP_INSIDE);
        }
        EXPECT_EQ(dialog->getNum(), c.count);
        EXPECT_EQ(dialog->getEditBox()->getText(), CC_CMDITOA(c.count));
        EXPECT_FLOAT_EQ(dialog->getSlider()->getValue(), c.owned > 0 ? static_cast<float>(c.count) / c.owned : 0.f);
    }
}

TEST_F(UnitInfoTest, SoldiersAndTrapsShowTheirOwnFiguresAndButton) {
    HVRSafeObject<HVRSoldierInfoDlg> soldier(HVRSoldierInfoDlg::create(&putSoldier("107001", 2000), 423000006));
    EXPECT_FALSE(soldier->isTrap());
    EXPECT_EQ(label(soldier->getMember("m_attackValue")), "1,200");
    EXPECT_EQ(label(soldier->getMember("m_rangeValue")), "1") << "range / 10, at least 1";
    // 2.25 and 0.375 are exact as floats and lie halfway between two shown values. The expected
    // texts are those of rounding to the even digit, 2.2 and 0.38, so another way of rounding
    // would change one of them.
    EXPECT_EQ(label(soldier->getMember("m_fightValue")), "2.2");
    EXPECT_EQ(label(soldier->getMember("m_upkeepValue")), "0.38");
    EXPECT_EQ(label(soldier->getMember("m_fightTxt")), "Power: ");
    EXPECT_EQ(label(soldier->getMember("m_numValue")), "2,000");
    EXPECT_EQ(label(soldier->getMember("m_nameLabel")), "II Rifleman");
    EXPECT_EQ(label(soldier->getMember("m_featureTitle1")), "Charge");
    EXPECT_EQ(label(soldier->getMember("m_featureDes1")), "Hits first");
    EXPECT_EQ(label(soldier->getMember("m_featureTitle3")), "Mob");
    EXPECT_EQ(label(soldier->getMember("m_detailDes")), "The common soldier");
    EXPECT_TRUE(soldier->getMember("m_upkeepNode")->isVisible());
    EXPECT_FALSE(soldier->getDismissPanel()->isVisible()) << "hidden at start";

    HVRSafeObject<HVRSoldierInfoDlg> trap(HVRSoldierInfoDlg::create(&putTrap("300001", 10), 416000020));
    EXPECT_TRUE(trap->isTrap());
    // The range of 40 divided by 10 gives 4, so the lower limit of 1 plays no part here.
    EXPECT_EQ(label(trap->getMember("m_rangeValue")), "4");
    for (const char* hidden : {"m_defenseNode", "m_lifeNode", "m_speedNode", "m_weightNode", "m_upkeepNode"})
        EXPECT_FALSE(trap->getMember(hidden)->isVisible()) << hidden;
    // Range and power move into the places of the hidden defence and life nodes, so a trap's
    // shorter list has no gaps there.
    EXPECT_EQ(trap->getMember("m_rangeNode")->getPosition(), trap->getMember("m_defenseNode")->getPosition());
    EXPECT_EQ(trap->getMember("m_fightNode")->getPosition(), trap->getMember("m_lifeNode")->getPosition());
    EXPECT_EQ(label(trap->getMember("m_featureTitle1")), "") << "features only for the soldier barracks";
    EXPECT_EQ(trap->getOkButton()->getTitleForState(Control::State::NORMAL), "Destroy");
}

TEST_F(UnitInfoTest, TheOwnedCountCaptionIsSqueezedToItsWidthAndAShortOneKeepsItsScale) {
    struct Case {
        const char* text;  // the caption's text key as the table holds it
        bool squeezed;
    } cases[] = {
        {"104907=Owned{0}\n", false},
        {"104907=Soldiers of this type in your city now{0}\n", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The table has to be loaded before the dialog is created, because the caption is built
        // from it then.
        loadLocalTables(c.text, nullptr);
        HVRSafeObject<HVRSoldierInfoDlg> dialog(HVRSoldierInfoDlg::create(&putSoldier("107001", 20), 423000006));
        ASSERT_TRUE(dialog);
        auto* caption = dynamic_cast<HVRLabel*>(dialog->getMember("m_numTxt"));
        ASSERT_NE(caption, nullptr);
        EXPECT_EQ(caption->getString().substr(caption->getString().size() - 2), ": ");
        // The width drawn, and the width the text takes at x scale 1.
        const float drawn = caption->getContentSize().width * caption->getOriginScaleX();
        // Dividing by the x scale undoes the squeeze: a caption drawn 120 wide at a scale of 0.8
        // would take 150 at scale 1.
        const float natural = drawn / caption->getScaleX();
        if (c.squeezed) {
            // Makes sure that the sample really is too wide; otherwise the width check below would
            // prove nothing about squeezing.
            ASSERT_GT(natural, HVRSoldierInfoDlg::kNumCaptionWidth);
            EXPECT_NEAR(drawn, HVRSoldierInfoDlg::kNumCaptionWidth, 0.01f);
        } else {
            EXPECT_LE(drawn, HVRSoldierInfoDlg::kNumCaptionWidth);
            EXPECT_FLOAT_EQ(caption->getScaleX(), 1);
        }
    }
}

TEST_F(UnitInfoTest, ADismissalSendsItsCommandAfterTheConfirmationAndTheReplySetsTheOwned) {
    struct Case {
        const char* name;
        bool trap;
        const char* command;
        const char* message;
    } cases[] = {
        {"soldiers", false, "army.fire", "Dismiss soldiers?"},
        {"traps", true, "fort.destory", "Destroy traps?"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        dialogs()->removeAllDialog();
        HVRNetController::purgeShared();
        HVRArmyInfo& unit = c.trap ? putTrap("300001", 50) : putSoldier("107001", 50);
        HVRSoldierInfoDlg* dialog = open(unit, c.trap ? 416000020 : 423000006);
        dialog->setNum(12);
        // The button only raises the question. Nothing may be sent until it is answered, which is
        // why the list of sent names must still be empty.
        dialog->onOkclick(nullptr, Control::EventType::TOUCH_UP_INSIDE);
        EXPECT_EQ(noticeInFront(), c.message);
        EXPECT_TRUE(sentNames().empty());
        // Stands in for the player's yes by calling the dismissal step directly.
        dialog->goToDismissAction();
        ASSERT_EQ(sentNames(), std::vector<std::string>{c.command});
        Dictionary* params = sent()[0]->getData();
        EXPECT_EQ(HVRDictReader::getString(params, "id"), unit.id);
        EXPECT_EQ(HVRDictReader::getInt(params, "num"), 12);
        // The count falls back to 0 as soon as the command is sent, without waiting for the reply,
        // so a second click can't send the same number again.
        EXPECT_EQ(dialog->getNum(), 0);
        EXPECT_FLOAT_EQ(dialog->getSlider()->getValue(), 0);

        // The reply's "free" becomes the owned count and the dialog redraws.
        Dictionary* reply = Dictionary::create();
        Dictionary* answer = Dictionary::create();
        answer->setObject(String::create(unit.id), "id");
        answer->setObject(Integer::create(38), "free");
        reply->setObject(String::create(c.command), "cmd");
        reply->setObject(answer, "params");
        // Keeps the command alive while it handles its reply, whatever the request queue does with
        // it meanwhile.
        HVRSafeObject<CommandBase> command(sent()[0]);
        EXPECT_TRUE(command->handleRecieve(reply));
        // The reply's 38 fits the 50 owned less the 12 dismissed. It is read through the reference
        // taken before the dialog opened, so the shared entry itself was changed.
        EXPECT_EQ(unit.free, 38);
        EXPECT_EQ(label(dialog->getMember("m_numValue")), "38");
    }
}

TEST_F(UnitInfoTest, TheDismissalPanelOpensFromItsSpriteAndATouchOutsideHidesIt) {
    HVRSoldierInfoDlg* dialog = open(putSoldier("107001", 20), 423000006);
    Node* opener = dialog->getMember("m_jieguSp");
    // A node's position is given in its parent's space, so the parent has to do the conversion.
    Touch onOpener = touchAt(opener->getParent()->convertToWorldSpace(opener->getPosition()));
    ASSERT_TRUE(dialog->onTouchBegan(&onOpener, nullptr));
    dialog->onTouchEnded(&onOpener, nullptr);
    EXPECT_TRUE(dialog->getDismissPanel()->isVisible());
    Touch inside = touchAt(centreOf(dialog->getMember("m_jieguTouchNode")));
    // The dialog declines this touch, so there is no ended call to make for it.
    EXPECT_FALSE(dialog->onTouchBegan(&inside, nullptr)) << "the panel's own controls take it";
    Touch outside = touchAt(Vec2(320, 600));
    EXPECT_TRUE(dialog->onTouchBegan(&outside, nullptr));
    dialog->onTouchEnded(&outside, nullptr);
    // With the panel open, an outside touch uses itself up on hiding it. The dialog closes only by
    // the later touch on its close node, when the panel is already hidden.
    EXPECT_FALSE(dialog->getDismissPanel()->isVisible());
    EXPECT_EQ(dialogs()->getCurrentDialog(), dialog) << "still open";
    Node* close = dialog->getMember("m_close");
    Touch onClose = touchAt(close->getParent()->convertToWorldSpace(close->getPosition()));
    ASSERT_TRUE(dialog->onTouchBegan(&onClose, nullptr));
    dialog->onTouchEnded(&onClose, nullptr);
    EXPECT_EQ(dialogs()->getCurrDlgCount(), 0);
}

TEST_F(UnitInfoTest, NothingChosenAsksNothingAndSendsNothing) {
    HVRSoldierInfoDlg* dialog = open(putSoldier("107001", 0), 423000006);
    EXPECT_FALSE(dialog->getOkButton()->isEnabled());
    EXPECT_FALSE(dialog->getSlider()->isEnabled());
    // Called directly although the button is disabled, so the handler itself has to turn down a
    // count of 0. The same holds for the sending step below, which is reached here without a
    // question.
    dialog->onOkclick(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    EXPECT_EQ(noticeInFront(), "");
    dialog->goToDismissAction();
    EXPECT_TRUE(sentNames().empty());
    // Without a unit there is nothing to show, so create() gives null and callers have to check
    // for it.
    EXPECT_EQ(HVRSoldierInfoDlg::create(nullptr, 423000006), nullptr);
}

}  // namespace
