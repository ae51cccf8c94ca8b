// The settings' language grid, rank titles and territory names against the development server:
// marks from the record's language, a chosen language sent and kept on success only, the five
// boxes' per-frame test, and "al.rankname.set" / "al.territoryname.set" with their replies.

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "Ext/GUI/HVRLabel.h"
#include "alliancemanage/SettingsRoadFixture.h"

using namespace engine;
using nlohmann::json;

namespace {

using Mark = HVRAllianceChangeFunCell::Mark;

// Drives one opened settings cell at a time through taps, typed boxes and direct click handlers,
// then checks the command the server got, the player's record and what the cell shows. A refusal
// must leave the record as it was. The server's reply is set before the action that sends the
// command, since the reply to a command is decided by what is set then. Text typed into a box has
// no effect until a frame runs, so each typing is followed by a step before marks or buttons are
// read.
class AllianceLanguageNamesRoadTest : public SettingsRoadFixture {
protected:
    // Indexes come out in ascending order, so a test can compare them with a plain list; an empty
    // result means that no cell is marked.
    static std::vector<int> markedCells(const HVRLangListView* list) {
        std::vector<int> marked;
        for (size_t j = 0; j < list->getCells().size(); ++j)
            if (list->getCells()[j]->isCelect()) marked.push_back(static_cast<int>(j));
        return marked;
    }
    // Boxes beyond the end of the given texts are set to empty, so a call also wipes what an
    // earlier case typed: {"", "", "abc"} leaves only the third box filled. A missing box is
    // skipped.
    static void typeAll(HVRAllianceChangeFunCell* cell, bool ranks, const std::vector<std::string>& texts) {
        for (int i = 0; i < HVRAllianceChangeFunCell::kBoxCount; ++i) {
            EditBox* box = ranks ? cell->getRankBox(i) : cell->getTerritoryBox(i);
            if (box) box->setText(i < static_cast<int>(texts.size()) ? texts[i] : std::string());
        }
    }
};

TEST_F(AllianceLanguageNamesRoadTest, TheRecordsLanguageIsMarked) {
    struct Case {
        const char* what;
        const char* language;
        std::vector<int> marked;
    };
    // The marks are indexes into the seven listed languages: 115603 is the third, so index 2.
    // 115699 is not listed and falls back to index 1. 115607 sits at index 6 and marks all seven,
    // itself included.
    const Case cases[] = {
        {"the third marked entry", "115603", {2}},
        {"a language not in the list: the entry without a code", "115699", {1}},
        {"the last entry marks every language", "115607", {0, 1, 2, 3, 4, 5, 6}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        own().language = c.language;
        HVRAllianceChangeFunCell* cell = openCell(kSettingLanguage);
        ASSERT_NE(cell, nullptr);
        HVRLangListView* list = cell->getLangList();
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->getLanguageIds(), (std::vector<std::string>{"115601", "115602", "115603", "115604", "115605",
                                                                    "115606", "115607"}))
            << "the item without a mark is left out";
        EXPECT_FLOAT_EQ(list->getGridSize().height, 280);
        EXPECT_EQ(markedCells(list), c.marked);
        EXPECT_EQ(list->getCells()[0]->getNameLabel()->getString(), "English");
        // The open dialog has to go before the next case, so that openCell builds a new cell from
        // the language just written to the record.
        HVRDialogController::getInstance()->removeAllDialog();
        step();
    }
}

TEST_F(AllianceLanguageNamesRoadTest, AGroupWithoutMarksGivesAnEmptyList) {
    // Replaces the language group with two items, one lacking the mark attribute and one with an
    // empty mark. Both count as unmarked, so the list has no cell and nothing can be selected.
    ASSERT_TRUE(HVRLocalController::shared()->DBXMLManager()->initWithText(
        R"(<Database><Group name="language"><ItemSpec id="9500" lang_ma="" lang_id="115601"/>
           <ItemSpec id="9501" mark="" lang_ma="en" lang_id="115602"/></Group></Database>)"));
    HVRSafeObject<HVRAllianceChangeFunCell> cell(HVRAllianceChangeFunCell::create("Language", &own(), kSettingLanguage));
    ASSERT_TRUE(cell);
    HVRSafeObject<HVRLangListView> list(HVRLangListView::create(cell->getLangHost()));
    ASSERT_TRUE(list);
    EXPECT_TRUE(list->getLanguageIds().empty());
    EXPECT_TRUE(list->getCells().empty());
    EXPECT_EQ(list->getSelectedIndex(), HVRLangListView::kNone);
    EXPECT_FLOAT_EQ(list->getGridSize().height, 0);
}

TEST_F(AllianceLanguageNamesRoadTest, AChosenLanguageIsSentAndKeptOnSuccessOnly) {
    HVRAllianceChangeFunCell* cell = openCell(kSettingLanguage);
    ASSERT_NE(cell, nullptr);
    HVRLangListView* list = cell->getLangList();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->getCells().size(), 7u);

    // A tap between the languages (the host's lowest corner, below the grid) chooses nothing.
    Node* host = cell->getLangHost();
    // The tap is taken by the list, yet it must neither send a command nor move the mark from
    // index 2.
    ASSERT_TRUE(tap(list, host->convertToWorldSpace(Vec2(2, 2))));
    settle();
    EXPECT_TRUE(framesOf("al.attr").empty());
    EXPECT_EQ(markedCells(list), (std::vector<int>{2}));

    server.setReply("al.attr", {{"errorCode", "115036"}});
    // Index 4 is language 115605. The mark moves on the tap itself, before the server has
    // answered, while the record waits for the answer.
    ASSERT_TRUE(tap(list, centreOf(list->getCells()[4].get())));
    EXPECT_EQ(markedCells(list), (std::vector<int>{4}));
    ASSERT_TRUE(waitFor("al.attr", 1));
    EXPECT_EQ(lastSent("al.attr"), json({{"language", "115605"}}));
    EXPECT_EQ(own().language, "115603");
    EXPECT_EQ(markedCells(list), (std::vector<int>{2})) << "a refusal puts the marks back";

    // A reply without an errorCode counts as a success. The same entry can be tapped again because
    // the refusal put the mark back on index 2.
    server.setReply("al.attr", {{"gold", "850"}});
    ASSERT_TRUE(tap(list, centreOf(list->getCells()[4].get())));
    ASSERT_TRUE(waitFor("al.attr", 2));
    EXPECT_EQ(own().language, "115605");
    EXPECT_EQ(shownHintText(), "The language is now Italian") << "the hint names the new language";
    EXPECT_EQ(markedCells(list), (std::vector<int>{4}));

    // A scroll (released 31 points from the press) sends nothing.
    const Vec2 at = centreOf(list->getCells()[1].get());
    // The press lands on a real language cell, so only the distance moved keeps it from being a
    // choice. The count stays at the two commands sent earlier.
    ASSERT_TRUE(gesture(list, {at, at + Vec2(0, 31)}));
    settle();
    EXPECT_EQ(framesOf("al.attr").size(), 2u);
}

TEST_F(AllianceLanguageNamesRoadTest, EachBoxIsTestedEveryFrameInBytes) {
    HVRAllianceChangeFunCell* cell = openCell(kSettingRankTitles);
    ASSERT_NE(cell, nullptr);
    ASSERT_NE(cell->getRankBox(0), nullptr);
    struct Case {
        const char* what;
        std::vector<std::string> texts;
        std::vector<Mark> marks;
        bool button;
    };
    const Mark H = Mark::kHidden, G = Mark::kGood, B = Mark::kBad;
    // A text is good from 3 to 10 bytes, and an empty box is neither good nor bad. Eight letters
    // and one three-byte character make 11 bytes, so nine characters are still too long, while a
    // single three-byte character is enough. The button needs at least one good box and no bad
    // one.
    const Case cases[] = {
        {"all empty", {}, {H, H, H, H, H}, false},
        {"only box 3 with three letters", {"", "", "abc"}, {H, H, G, H, H}, true},
        {"two bytes", {"ab"}, {B, H, H, H, H}, false},
        {"ten bytes", {"abcdefghij"}, {G, H, H, H, H}, true},
        {"eleven bytes in nine characters", {"abcdefgh\xE2\x82\xAC"}, {B, H, H, H, H}, false},
        {"four characters of three bytes", {"\xE2\x82\xAC\xE2\x82\xAC\xE2\x82\xAC\xE2\x82\xAC"}, {B, H, H, H, H}, false},
        {"one character of three bytes", {"\xE2\x82\xAC"}, {G, H, H, H, H}, true},
        {"a good box beside a bad one", {"abc", "a"}, {G, B, H, H, H}, false},
        {"all five good", {"abc", "abcd", "abcde", "abcdef", "abcdefg"}, {G, G, G, G, G}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        typeAll(cell, true, c.texts);
        // One frame is enough for the cell to test the new texts and update both the marks and the
        // button.
        step();
        std::vector<Mark> marks;
        for (int i = 0; i < HVRAllianceChangeFunCell::kBoxCount; ++i) marks.push_back(cell->getRankMark(i));
        EXPECT_EQ(marks, c.marks);
        EXPECT_EQ(cell->getRankButton()->isEnabled(), c.button);
    }
}

TEST_F(AllianceLanguageNamesRoadTest, RankTitlesSendAllFiveBoxesAndTheSuccessChangesTheFilledOnes) {
    // A stored title is shown as it is; a rank without one shows its default, as "Officer" for the
    // third.
    own().rankNames[0] = "Pup";
    HVRAllianceChangeFunCell* cell = openCell(kSettingRankTitles);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->getRankLabel(0)->getString(), "Pup");
    EXPECT_EQ(cell->getRankLabel(2)->getString(), "Officer");

    // Calling the handler directly goes past the disabled button, so this shows that the handler
    // itself refuses five empty boxes.
    cell->modifyRankClick(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    settle();
    EXPECT_TRUE(framesOf("al.rankname.set").empty()) << "five empty boxes send nothing";

    typeAll(cell, true, {"", "", "abc"});
    step();
    ASSERT_TRUE(cell->getRankButton()->isEnabled());
    server.setReply("al.rankname.set", {{"errorCode", "115047"}});
    cell->modifyRankClick(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    EXPECT_FALSE(cell->getRankButton()->isEnabled()) << "off while the command is on its way";
    ASSERT_TRUE(waitFor("al.rankname.set", 1));
    // Boxes left empty travel as empty strings, so the command has the same five fields however
    // many titles were typed.
    EXPECT_EQ(lastSent("al.rankname.set"),
              json({{"rankOne", ""}, {"rankTwo", ""}, {"rankThree", "abc"}, {"rankFour", ""}, {"rankFive", ""}}));
    EXPECT_EQ(own().rankNames[2], "") << "a refusal changes nothing";
    EXPECT_TRUE(cell->getRankButton()->isEnabled()) << "the button and the test come back";
    EXPECT_EQ(cell->getRankBox(2)->getText(), "abc");

    // An empty object has no errorCode and so is a success. The text survived the refusal, which
    // lets the second click send it without typing again.
    server.setReply("al.rankname.set", json::object());
    cell->modifyRankClick(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    ASSERT_TRUE(waitFor("al.rankname.set", 2));
    EXPECT_EQ(shownHintText(), "Titles saved");
    // Only the filled box reaches the record. "Pup" stays although rankOne was sent as an empty
    // string, so an empty field does not erase a title.
    const std::string expected[5] = {"Pup", "", "abc", "", ""};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(own().rankNames[i], expected[i]) << "rank " << i + 1;
    EXPECT_EQ(cell->getRankLabel(2)->getString(), "abc");
    EXPECT_EQ(cell->getRankLabel(1)->getString(), "Soldier");
    EXPECT_EQ(cell->getRankBox(2)->getText(), "");
    EXPECT_FALSE(cell->getRankButton()->isEnabled()) << "the boxes are empty again";
}

TEST_F(AllianceLanguageNamesRoadTest, TerritoryNamesLockTheIndexesTheAllianceDoesNotHold) {
    own().rank = 5;
    data()->territorySwitch = 1;
    // The map's keys count from 1 while boxes count from 0, so keys 1 and 3 unlock boxes 0 and 2.
    // Each value holds the identifier sent to the server, then the name.
    own().territory = {{1, {"t-1", "North Fort"}}, {3, {"t-3", "Territory 3"}}};
    HVRUpdateAllianceInfoDlg* dialog = openSettings();
    ASSERT_NE(dialog, nullptr);
    HVRAllianceChangeFunCell* cell = dialog->getCell(kSettingTerritoryNames);
    ASSERT_NE(cell, nullptr);
    const bool locked[5] = {false, true, false, true, true};
    const char* const labels[5] = {"North Fort", "Territory 2", "Territory 3", "Territory 4", "Territory 5"};
    // The second opening catches a lookup that inserts missing keys: if showing index 2 in the
    // first round had added it to the map, its lock would be gone in the second.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round == 0 ? "first opening" : "opened again");
        ASSERT_TRUE(tap(cell, centreOf(cell->getHeader())));
        ASSERT_TRUE(cell->isOpen());
        for (int i = 0; i < 5; ++i) {
            SCOPED_TRACE(i + 1);
            EXPECT_EQ(cell->getLock(i)->isVisible(), locked[i]);
            ASSERT_NE(cell->getTerritoryBox(i), nullptr);
            EXPECT_EQ(cell->getTerritoryBox(i)->isEnabled(), !locked[i]);
            EXPECT_EQ(cell->getTerritoryLabel(i)->getString(), labels[i]);
        }
        // The cell is closed after the first round only, so it is still open for the typing below.
        if (round == 0) {
            ASSERT_TRUE(tap(cell, centreOf(cell->getHeader())));
        }
    }

    typeAll(cell, false, {"Ice Gate"});
    step();
    ASSERT_TRUE(cell->getTerritoryButton()->isEnabled());
    cell->modifyTNameClick(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    ASSERT_TRUE(waitFor("al.territoryname.set", 1));
    // Identifiers go out for both held indexes, even where no name was typed: t-3 is paired with
    // an empty name and keeps "Territory 3". Indexes not held send two empty strings.
    EXPECT_EQ(lastSent("al.territoryname.set"),
              json({{"nameOne", "Ice Gate"}, {"nameTwo", ""}, {"nameThree", ""}, {"nameFour", ""}, {"nameFive", ""},
                    {"uidOne", "t-1"}, {"uidTwo", ""}, {"uidThree", "t-3"}, {"uidFour", ""}, {"uidFive", ""}}));
    EXPECT_EQ(shownHintText(), "Names saved");
    const std::map<int, std::pair<std::string, std::string>> expected = {{1, {"t-1", "Ice Gate"}},
                                                                         {3, {"t-3", "Territory 3"}}};
    EXPECT_EQ(own().territory, expected) << "no index is added by reading or naming";
    EXPECT_EQ(cell->getTerritoryLabel(0)->getString(), "Ice Gate");
    EXPECT_EQ(cell->getTerritoryBox(0)->getText(), "");
}

TEST_F(AllianceLanguageNamesRoadTest, ARankTitleSuccessAfterTheCellClosedStillKeepsTheTitles) {
    HVRAllianceChangeFunCell* cell = openCell(kSettingRankTitles);
    ASSERT_NE(cell, nullptr);
    typeAll(cell, true, {"abc"});
    step();
    // The delay keeps the answer away until the cell has been reset, so the success finds no boxes
    // to read or clear. The title must still reach the record.
    server.setDelay("al.rankname.set", 200);
    cell->modifyRankClick(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    cell->reset();
    ASSERT_TRUE(waitFor("al.rankname.set", 1));
    EXPECT_EQ(own().rankNames[0], "abc");
    EXPECT_EQ(cell->getRankBox(0), nullptr) << "no box comes back in a closed cell";
    EXPECT_FALSE(cell->isOpen());
}

}  // namespace
