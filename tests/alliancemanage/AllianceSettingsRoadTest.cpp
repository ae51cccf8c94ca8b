// The alliance settings against the development server: which cells a rank sees, the list's
// layout as cells open and close, the recruitment switch (drags, taps, the touch guard, a
// refusal), the introduction, and the name and tag checks and changes.

#include <vector>

#include "Ext/GUI/HVRLabel.h"
#include "alliancemanage/SettingsRoadFixture.h"
#include "model/HVRClock.h"

using namespace engine;
using nlohmann::json;

namespace {

// Opens the settings list or a single cell of it, acts by touches, typed text or direct handler
// calls, and compares the command sent with the record and the cell before and after the answer.
// Typed names and tags are checked by the cell as frames run, so tests step or wait after typing.
// The clock is a member of the fixture that tests move by hand, because the recruitment switch
// refuses touches too close together. Replies set on the server stay in force until replaced, so a
// test changes them before the action they are meant for.
class AllianceSettingsRoadTest : public SettingsRoadFixture {
protected:
    void SetUp() override {
        SettingsRoadFixture::SetUp();
        // The source reads the member at each call, so adding to m_clockMs moves the time at once
        // and no test has to sleep.
        HVRClock::setMonotonicSource([this] { return m_clockMs; });
    }
    // Keeps the order of the cells in the list, so comparing kinds also checks their order on
    // screen.
    static std::vector<int> kindsOf(const HVRUpdateAllianceInfoDlg* dialog) {
        std::vector<int> kinds;
        for (const auto& cell : dialog->getCells()) kinds.push_back(cell->getKind());
        return kinds;
    }
    static Vec2 headerOf(HVRAllianceChangeFunCell* cell) { return centreOf(cell->getHeader()); }
    // Only fills the box; the cell notices the new text when a frame runs.
    static void type(engine::EditBox* box, const std::string& text) { box->setText(text); }
    // A mark counts as shown only when its holder is visible too. A missing child gives false, so
    // a check for "not shown" also passes when no such mark exists.
    static bool markShown(Node* marks, int tag) {
        Node* mark = marks->getChildByTag(tag);
        return marks->isVisible() && mark && mark->isVisible();
    }
    // A drag on the switch track that ends `endTravel` points right of where it began, after a
    // first move past the 30-point threshold.
    bool dragKnob(HVRAllianceChangeFunCell* cell, float endTravel) {
        const Vec2 from = centreOf(cell->getSwitchTrack()) + Vec2(-40, 0);
        return gesture(cell, {from, from + Vec2(31, 0), from + Vec2(endTravel, 0)});
    }
    // In milliseconds. Tests add to it to place a touch before or after the switch's 500 ms limit.
    int64_t m_clockMs = 5000000;
};

TEST_F(AllianceSettingsRoadTest, EachRankSeesTheCellsOfItsRights) {
    struct Case {
        const char* what;
        int rank;
        int territorySwitch;
        std::vector<int> kinds;
    };
    // Kinds 0 to 5 follow the rank's rights. Kind 6 needs both the leader's rank and the territory
    // switch: rank 4 with the switch on lacks it, and so does rank 5 with the switch off.
    const Case cases[] = {
        {"introduction, recruitment and name rights", 2, 1, {0, 1, 2}},
        {"tag, language and rank title rights", 3, 1, {3, 4, 5}},
        {"all six rights below the leader: no territory names", 4, 1, {0, 1, 2, 3, 4, 5}},
        {"the leader with territories switched on", 5, 1, {0, 1, 2, 3, 4, 5, 6}},
        {"the leader with territories switched off", 5, 0, {0, 1, 2, 3, 4, 5}},
        {"no right at all", 1, 1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        own().rank = c.rank;
        data()->territorySwitch = c.territorySwitch;
        // The dialog is held here without being put on screen, and -1 asks for no cell to be
        // opened, which is why all of them must be closed.
        HVRSafeObject<HVRUpdateAllianceInfoDlg> dialog(HVRUpdateAllianceInfoDlg::create(-1));
        ASSERT_TRUE(dialog);
        EXPECT_EQ(kindsOf(dialog.get()), c.kinds);
        EXPECT_EQ(HVRUpdateAllianceInfoDlg::shownKinds(), c.kinds);
        for (const auto& cell : dialog->getCells()) EXPECT_FALSE(cell->isOpen());
    }
}

TEST_F(AllianceSettingsRoadTest, OpeningACellLaysTheListOutAndClosesTheOther) {
    own().rank = 5;
    data()->territorySwitch = 1;
    HVRUpdateAllianceInfoDlg* dialog = openSettings();
    ASSERT_NE(dialog, nullptr);
    ASSERT_EQ(dialog->getCells().size(), 7u);
    ScrollView* scroll = dialog->getScrollView();
    const float area = dialog->getFunctionArea()->getContentSize().height;
    // Seven closed cells at 110 each make 770, the base for the heights below.
    EXPECT_FLOAT_EQ(scroll->getContainerSize().height, 770);
    EXPECT_TRUE(scroll->isTouchEnabled());

    struct Case {
        const char* what;
        int kind;
        float contentHeight;
        float offsetY;
        bool scrolls;
        float cellHeight;
    };
    // The rows run in sequence, each opening closing the one before, so heights do not add up: the
    // introduction gives 770 + 200 = 970, not 1470. An offset of area minus content shows the top
    // of the list. For the language 770 - 330 = 440 is added, the height of the four cells above
    // it, which brings it to the top.
    const Case cases[] = {
        {"the language: content 110 n + 500, locked", 4, 1270, area - 1270 + 770 - 330, false, 600},
        {"the introduction: + 200, the language closes", 0, 970, area - 970, true, 350},
        {"the rank titles: + 600 and 520 more offset, locked", 5, 1370, area - 1370 + 520, false, 600},
        {"the recruitment switch", 1, 970, area - 970, true, 300},
    };
    int previous = -1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HVRAllianceChangeFunCell* cell = dialog->getCell(c.kind);
        ASSERT_TRUE(tap(cell, headerOf(cell)));
        EXPECT_TRUE(cell->isOpen());
        EXPECT_FLOAT_EQ(cell->getArrow()->getRotation(), 90);
        EXPECT_FLOAT_EQ(cell->getBackground()->getContentSize().height, c.cellHeight);
        EXPECT_TRUE(cell->getSection(c.kind)->isVisible());
        EXPECT_FLOAT_EQ(scroll->getContainerSize().height, c.contentHeight);
        EXPECT_FLOAT_EQ(scroll->getContentOffset().y, c.offsetY);
        EXPECT_EQ(scroll->isTouchEnabled(), c.scrolls);
        // The first row has no earlier cell to look at. From the second on, the cell opened before
        // must be closed, its section hidden and its background back at 96.
        if (previous >= 0) {
            HVRAllianceChangeFunCell* before = dialog->getCell(previous);
            EXPECT_FALSE(before->isOpen()) << "at most one cell is open";
            EXPECT_FALSE(before->getSection(previous)->isVisible());
            EXPECT_FLOAT_EQ(before->getBackground()->getContentSize().height, 96);
        }
        previous = c.kind;
    }
    // A tap on the open cell's header bar closes it; the list has no open cell.
    HVRAllianceChangeFunCell* open = dialog->getCell(previous);
    ASSERT_TRUE(tap(open, headerOf(open)));
    EXPECT_FALSE(open->isOpen());
    EXPECT_FLOAT_EQ(scroll->getContainerSize().height, 770);
    EXPECT_TRUE(scroll->isTouchEnabled());
    // A release 31 points above the press was a scroll: the cell stays closed.
    EXPECT_TRUE(gesture(open, {headerOf(open), headerOf(open) + Vec2(0, 31)}));
    EXPECT_FALSE(open->isOpen());
}

TEST_F(AllianceSettingsRoadTest, AKindGivenAtCreationOpensAtOnce) {
    HVRUpdateAllianceInfoDlg* dialog = openSettings(kSettingRecruit);
    ASSERT_NE(dialog, nullptr);
    // The kind given is the only one open; every other cell stays closed.
    for (const auto& cell : dialog->getCells()) EXPECT_EQ(cell->isOpen(), cell->getKind() == kSettingRecruit);
    // Six cells and the 200 of the open section make 860.
    EXPECT_FLOAT_EQ(dialog->getScrollView()->getContainerSize().height, 110 * 6 + 200);
}

TEST_F(AllianceSettingsRoadTest, TheSwitchFollowsTheDragAndSnaps) {
    own().recruit = 0;
    HVRAllianceChangeFunCell* cell = openCell(kSettingRecruit);
    ASSERT_NE(cell, nullptr);
    ASSERT_FLOAT_EQ(cell->getKnob()->getPositionX(), HVRAllianceChangeFunCell::kKnobOff);

    struct Case {
        const char* what;
        float endTravel;
        float knob;
        int recruit;
    };
    // The knob rests at 220 when off and 308 when on, and an end beyond 220 snaps it on. From 220
    // a travel of 1 ends at 221 and goes to 308; from 308 a travel of -88 ends at 220 and goes
    // off. Each row starts where the one before left the knob.
    const Case cases[] = {
        {"a drag ending at 221 switches on", 1, 308, 1},
        {"a drag ending at the start of an on knob stays on", 0, 308, 1},
        {"back left by 88 switches off", -88, 220, 0},
        {"ending at 220 stays off", 0, 220, 0},
    };
    size_t sent = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Passes the 500 ms limit, so the drag is not refused for following the last one too
        // closely.
        m_clockMs += 600;
        ASSERT_TRUE(dragKnob(cell, c.endTravel));
        EXPECT_FLOAT_EQ(cell->getKnob()->getPositionX(), c.knob);
        EXPECT_EQ(cell->getRecruitOpenNode()->isVisible(), c.recruit == 1);
        // The command goes out even when the drag ends in the state it began with, so the count
        // rises in each row.
        ASSERT_TRUE(waitFor("al.attr", ++sent));
        EXPECT_EQ(lastSent("al.attr"), json({{"recruit", c.recruit}}));
        EXPECT_EQ(own().recruit, c.recruit) << "the success keeps the sent value";
    }

    // A tap on the track beside the knob moves it across.
    m_clockMs += 600;
    // Five points inside the track's right edge. The last row left the knob off, on the left, so
    // the tap lies beside it and switches on.
    const Vec2 right = centreOf(cell->getSwitchTrack()) + Vec2(cell->getSwitchTrack()->getContentSize().width / 2 - 5, 0);
    ASSERT_TRUE(tap(cell, right));
    EXPECT_FLOAT_EQ(cell->getKnob()->getPositionX(), 308);
    ASSERT_TRUE(waitFor("al.attr", ++sent));
    EXPECT_EQ(lastSent("al.attr"), json({{"recruit", 1}}));
}

TEST_F(AllianceSettingsRoadTest, ASwitchTouchWithin500MsOfTheLastIsRefused) {
    HVRAllianceChangeFunCell* cell = openCell(kSettingRecruit);
    ASSERT_NE(cell, nullptr);
    // This first drag is taken and starts the 500 ms from which the first two rows are counted.
    ASSERT_TRUE(dragKnob(cell, 1));
    struct Case {
        const char* what;
        int64_t later;
        bool taken;
    };
    // A refused touch does not restart the wait: the second row comes 200 ms after a refused one
    // but 600 ms after the last taken one, and is accepted. Exactly 500 ms is enough, as the last
    // row shows.
    const Case cases[] = {
        {"400 ms after the last", 400, false},
        {"600 ms after the last taken one", 200, true},
        {"at once again", 0, false},
        {"500 ms later", 500, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m_clockMs += c.later;
        EXPECT_EQ(dragKnob(cell, -88), c.taken);
    }
    // Outside the track the guard does not apply.
    EXPECT_TRUE(tap(cell, centreOf(cell->getBackground()) + Vec2(0, -100)));
}

TEST_F(AllianceSettingsRoadTest, ARefusedChangePutsTheSectionBackAsTheRecordHoldsIt) {
    own().recruit = 0;
    server.setReply("al.attr", {{"errorCode", "115036"}});
    HVRUpdateAllianceInfoDlg* dialog = openSettings(kSettingRecruit);
    ASSERT_NE(dialog, nullptr);
    HVRAllianceChangeFunCell* recruit = dialog->getCell(kSettingRecruit);
    // The knob snaps to 308 at once, before the answer, which is why a refusal has something to
    // put back.
    ASSERT_TRUE(dragKnob(recruit, 1));
    EXPECT_FLOAT_EQ(recruit->getKnob()->getPositionX(), 308);
    ASSERT_TRUE(waitFor("al.attr", 1));
    EXPECT_FLOAT_EQ(recruit->getKnob()->getPositionX(), 220) << "the knob goes back";
    EXPECT_FALSE(recruit->getRecruitOpenNode()->isVisible());
    EXPECT_EQ(own().recruit, 0);

    // The introduction: the label shows the saved text until the refusal, then the record's.
    HVRAllianceChangeFunCell* intro = dialog->getCell(kSettingIntro);
    ASSERT_TRUE(tap(intro, headerOf(intro)));
    // Editing creates the box with the record's text and swaps the buttons: edit goes off and save
    // comes on. Saving removes the box again.
    intro->onEditClick(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    ASSERT_NE(intro->getIntroBox(), nullptr);
    EXPECT_EQ(intro->getIntroBox()->getText(), "We hold the north");
    EXPECT_FALSE(intro->getEditButton()->isEnabled());
    EXPECT_TRUE(intro->getSaveButton()->isEnabled());
    type(intro->getIntroBox(), "We hold the south");
    intro->onSaveClick(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    // Shown from the typed text while the record still holds the old one; the refusal below brings
    // the record's text back.
    EXPECT_EQ(intro->getIntroLabel()->getString(), "We hold the south");
    EXPECT_EQ(intro->getIntroBox(), nullptr);
    ASSERT_TRUE(waitFor("al.attr", 2));
    EXPECT_EQ(lastSent("al.attr"), json({{"intro", "We hold the south"}}));
    EXPECT_EQ(intro->getIntroLabel()->getString(), "We hold the north");
    EXPECT_EQ(own().intro, "We hold the north");

    // The same edit with an accepting reply. Now the record takes the text, and the label keeps it
    // after the answer.
    server.setReply("al.attr", {{"gold", "850"}});
    intro->onEditClick(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    type(intro->getIntroBox(), "We hold the south");
    intro->onSaveClick(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    ASSERT_TRUE(waitFor("al.attr", 3));
    EXPECT_EQ(own().intro, "We hold the south");
    EXPECT_EQ(intro->getIntroLabel()->getString(), "We hold the south");
}

TEST_F(AllianceSettingsRoadTest, ANameIsCheckedOncePerNewTextAndTheAnswerCountsForItsTextOnly) {
    server.setReply("al.name", {{"result", "0"}});
    HVRAllianceChangeFunCell* cell = openCell(kSettingName);
    ASSERT_NE(cell, nullptr);
    ASSERT_NE(cell->getNameBox(), nullptr);
    EXPECT_EQ(cell->getNamePriceLabel()->getString(), "300");
    EXPECT_FALSE(cell->getNameButton()->isEnabled());

    struct Refused {
        const char* what;
        const char* text;
    };
    // Both texts are judged in the cell itself: two bytes is too short, and the current name would
    // change nothing. Each shows the unusable mark without asking the server.
    const Refused refused[] = {{"two bytes", "ab"}, {"the current name", "Northern Watch"}};
    for (const Refused& c : refused) {
        SCOPED_TRACE(c.what);
        type(cell->getNameBox(), c.text);
        step();
        EXPECT_TRUE(markShown(cell->getNameMarks(), HVRAllianceChangeFunCell::kUnusableMark));
        EXPECT_FALSE(cell->getNameButton()->isEnabled());
    }
    settle();
    EXPECT_TRUE(framesOf("al.name").empty());

    type(cell->getNameBox(), "abc");
    ASSERT_TRUE(waitFor("al.name", 1));
    EXPECT_EQ(lastSent("al.name"), json({{"name", "abc"}}));
    // Further frames run with the same text in the box. The test runs in each of them, but a text
    // already sent must not go out again.
    settle();
    EXPECT_EQ(framesOf("al.name").size(), 1u) << "the same text goes once";
    EXPECT_TRUE(cell->getNameButton()->isEnabled());
    EXPECT_TRUE(markShown(cell->getNameMarks(), HVRAllianceChangeFunCell::kUsableMark));

    // Taken: result 1 keeps the button off.
    server.setSilent("al.name", false);
    server.setDelay("al.name", 0);
    // Result 1 means the name is in use. The server did answer, yet the mark and the button end up
    // as they do for a name refused in the cell.
    server.setReply("al.name", {{"result", "1"}});
    type(cell->getNameBox(), "Taken Name");
    ASSERT_TRUE(waitFor("al.name", 2));
    EXPECT_FALSE(cell->getNameButton()->isEnabled());
    EXPECT_TRUE(markShown(cell->getNameMarks(), HVRAllianceChangeFunCell::kUnusableMark));

    server.setReply("al.name", {{"result", "0"}});
    type(cell->getNameBox(), "Southern Watch");
    ASSERT_TRUE(waitFor("al.name", 3));
    ASSERT_TRUE(cell->getNameButton()->isEnabled());
    // The change goes out as "al.attr", apart from the "al.name" check. Success empties the box,
    // and an empty box turns the button off again.
    cell->onNameModifyClick(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    ASSERT_TRUE(waitFor("al.attr", 1));
    EXPECT_EQ(lastSent("al.attr"), json({{"name", "Southern Watch"}}));
    EXPECT_EQ(own().name, "Southern Watch");
    EXPECT_EQ(shownHintText(), "Name changed");
    EXPECT_EQ(cell->getNameBox()->getText(), "");
    EXPECT_FALSE(cell->getNameButton()->isEnabled());
}

TEST_F(AllianceSettingsRoadTest, ALateAnswerForAnEarlierNameEnablesNothing) {
    server.setReply("al.name", {{"result", "0"}});
    HVRAllianceChangeFunCell* cell = openCell(kSettingName);
    ASSERT_NE(cell, nullptr);
    ASSERT_NE(cell->getNameBox(), nullptr);
    // "abcd" is answered late, "abcde" never: the late "0" is not for the text in the box.
    server.setDelay("al.name", 300);
    type(cell->getNameBox(), "abcd");
    // Waits only until the server has the first name, not for its delayed answer. Going silent
    // before that could swallow the answer this test depends on.
    ASSERT_TRUE(pumpUntil([&] { return !framesOf("al.name").empty(); }));
    server.setSilent("al.name", true);
    type(cell->getNameBox(), "x");
    // Lets a frame see the one-byte text between the two names. It is too short to be sent, so the
    // next command is the one for "abcde".
    step();
    type(cell->getNameBox(), "abcde");
    ASSERT_TRUE(pumpUntil([&] { return framesOf("al.name").size() >= 2; }));
    // Leaves time for the late answer to arrive. It says the name is free, so if it were applied
    // without comparing texts, the button would come on for a name that was never answered.
    settle();
    settle();
    EXPECT_EQ(cell->getLastSentText(), "abcde");
    EXPECT_FALSE(cell->getNameButton()->isEnabled()) << "the answer was for \"abcd\"";

}

// An accepted name replaced by one refused here and typed again is asked again, and its answer
// enables the button again.
TEST_F(AllianceSettingsRoadTest, ANameTypedAgainAfterARefusalIsCheckedAgain) {
    server.setReply("al.name", {{"result", "0"}});
    HVRAllianceChangeFunCell* cell = openCell(kSettingName);
    ASSERT_NE(cell, nullptr);
    ASSERT_NE(cell->getNameBox(), nullptr);
    type(cell->getNameBox(), "abcd");
    ASSERT_TRUE(waitFor("al.name", 1));
    settle();
    ASSERT_TRUE(cell->getNameButton()->isEnabled());
    type(cell->getNameBox(), "ab");
    // A frame has to see "ab", which drops the earlier acceptance. Without this step the box would
    // hold "abcd" in both frames, and nothing would be asked a second time.
    step();
    EXPECT_FALSE(cell->getNameButton()->isEnabled());
    type(cell->getNameBox(), "abcd");
    ASSERT_TRUE(waitFor("al.name", 2)) << "asked again";
    EXPECT_EQ(lastSent("al.name"), json({{"name", "abcd"}}));
    settle();
    EXPECT_TRUE(cell->getNameButton()->isEnabled());
    EXPECT_TRUE(markShown(cell->getNameMarks(), HVRAllianceChangeFunCell::kUsableMark));
}

TEST_F(AllianceSettingsRoadTest, TheFirstTagChangeIsFreeAndTheNextShowsThePrice) {
    // Zero means the tag has not been changed yet. The button then reads "Free", and both the
    // price and the gold mark stay away.
    own().abbrRename = 0;
    server.setReply("al.abbr", {{"result", "0"}});
    HVRAllianceChangeFunCell* cell = openCell(kSettingTag);
    ASSERT_NE(cell, nullptr);
    ASSERT_NE(cell->getNameBox(), nullptr);
    EXPECT_EQ(cell->getTagButton()->getTitleForState(Control::State::NORMAL), "Free");
    EXPECT_EQ(cell->getTagPriceLabel()->getString(), "");
    EXPECT_FALSE(cell->getTagGoldMark()->isVisible());

    type(cell->getNameBox(), "NRW");
    step();
    settle();
    EXPECT_TRUE(framesOf("al.abbr").empty()) << "the current tag is not checked";

    type(cell->getNameBox(), "SWT");
    ASSERT_TRUE(waitFor("al.abbr", 1));
    EXPECT_EQ(lastSent("al.abbr"), json({{"abbr", "SWT"}}));
    ASSERT_TRUE(cell->getTagButton()->isEnabled());

    // A refusal keeps the record and the free offer.
    server.setReply("al.attr", {{"errorCode", "115036"}});
    cell->onModifyAbbrClick(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    ASSERT_TRUE(waitFor("al.attr", 1));
    EXPECT_EQ(own().abbr, "NRW");
    EXPECT_EQ(own().abbrRename, 0);
    EXPECT_EQ(cell->getTagButton()->getTitleForState(Control::State::NORMAL), "Free");

    server.setReply("al.attr", {{"gold", "850"}});
    cell->onModifyAbbrClick(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    ASSERT_TRUE(waitFor("al.attr", 2));
    EXPECT_EQ(lastSent("al.attr"), json({{"abbr", "SWT"}}));
    EXPECT_EQ(own().abbr, "SWT");
    // The success also uses up the free change: the count goes to 1, the button's title is
    // emptied, and the price text, the 150 and the gold mark take its place.
    EXPECT_EQ(own().abbrRename, 1);
    EXPECT_EQ(shownHintText(), "Tag changed");
    EXPECT_EQ(cell->getTagButton()->getTitleForState(Control::State::NORMAL), "");
    EXPECT_EQ(cell->getTagPriceText()->getString(), "Change");
    EXPECT_EQ(cell->getTagPriceLabel()->getString(), "150");
    EXPECT_TRUE(cell->getTagGoldMark()->isVisible());
    EXPECT_FALSE(markShown(cell->getTagMarks(), HVRAllianceChangeFunCell::kUsableMark));
    EXPECT_FALSE(markShown(cell->getTagMarks(), HVRAllianceChangeFunCell::kUnusableMark));

    // The same tag again sends nothing.
    type(cell->getNameBox(), "SWT");
    // The handler is called directly, so it has to compare the tag with the record by itself,
    // which now holds "SWT". The count stays at the refused and the accepted change.
    cell->onModifyAbbrClick(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    settle();
    EXPECT_EQ(framesOf("al.attr").size(), 2u);
}

// The tag's answer marks the tag box and its button: accepted for a result other than 1 on a text
// of more than two bytes.
TEST_F(AllianceSettingsRoadTest, TheTagsAnswerMarksTheTagAndItsButton) {
    HVRAllianceChangeFunCell* cell = openCell(kSettingTag);
    ASSERT_NE(cell, nullptr);
    ASSERT_NE(cell->getNameBox(), nullptr);
    struct Case {
        const char* text;
        const char* result;
        bool accepted;
    } cases[] = {{"SWT", "0", true}, {"TKN", "1", false}, {"AB", "0", false}, {"XYZ", "2", true}};
    int asked = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        server.setReply("al.abbr", {{"result", c.result}});
        type(cell->getNameBox(), c.text);
        // Waits for one more check in each row, so all four texts must reach the server, the short
        // one too.
        ASSERT_TRUE(waitFor("al.abbr", ++asked));
        EXPECT_EQ(cell->getTagButton()->isEnabled(), c.accepted);
        const int mark = c.accepted ? HVRAllianceChangeFunCell::kUsableMark : HVRAllianceChangeFunCell::kUnusableMark;
        EXPECT_TRUE(markShown(cell->getTagMarks(), mark));
    }
}

TEST_F(AllianceSettingsRoadTest, ClosingTheCellDropsItsBoxAndStopsTheCheck) {
    HVRAllianceChangeFunCell* cell = openCell(kSettingName);
    ASSERT_NE(cell, nullptr);
    type(cell->getNameBox(), "abc");
    ASSERT_TRUE(waitFor("al.name", 1));
    // Closing by the header removes the box and forgets the last text sent.
    ASSERT_TRUE(tap(cell, headerOf(cell)));
    EXPECT_FALSE(cell->isOpen());
    EXPECT_EQ(cell->getNameBox(), nullptr);
    EXPECT_EQ(cell->getLastSentText(), "");
    ASSERT_TRUE(tap(cell, headerOf(cell)));
    ASSERT_NE(cell->getNameBox(), nullptr);
    // The same text as before in a new box. It is asked again only because closing cleared the
    // remembered text; had it been kept, the name would count as already sent and the wait would
    // fail.
    type(cell->getNameBox(), "abc");
    ASSERT_TRUE(waitFor("al.name", 2)) << "a reopened cell checks again";
}

}  // namespace
