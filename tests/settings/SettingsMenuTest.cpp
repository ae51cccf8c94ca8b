// The settings menu: the entries by channel, language, switches and rights, the list made once per
// opening, the grid's rows, the clock, the tap's slop and what each entry opens.

#include <string>
#include <vector>

#include "settings/SettingsFixture.h"

#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRCommonUtils.h"
#include "view/dialog/HVRSetAccountDlg.h"
#include "view/dialog/HVRShieldUnlockDlg.h"
#include "view/dialog/setting/HVRCDkeyDlg.h"
#include "view/dialog/setting/HVRInnerSettingDlg.h"
#include "view/dialog/setting/HVRPushSettingDlg.h"
#include "view/dialog/setting/HVRSettingDlg.h"
#include "view/dialog/setting/LanguageNewSettingView.h"
#include "view/dialog/setting/LanguageSettingView.h"

using namespace engine;

namespace {

using Entries = std::vector<unsigned>;

// The rule for which entries are listed is tested as a plain function of the rights, and the
// opened menu is tested for keeping that list and laying it out in rows. Single cells are made
// without the menu to check titles, tap distance and the screen each index opens.
class SettingsMenuTest : public SettingsFixture {
protected:
    // The menu opened as the main screen opens it.
    HVRSettingDlg* openMenu() {
        HVRSettingDlg* menu = HVRSettingDlg::create();
        // Null covers both a menu that could not be created and one the dialog controller turned
        // down with a negative result.
        if (!menu || dialogs()->addDialogInView(menu, true) < 0) return nullptr;
        pumpFrames(2);
        return menu;
    }
    // The entry's cell, made as the grid makes it, on the scene.
    static SettingCell* entry(unsigned index) { return onScene(SettingCell::create(index)); }
};

TEST_F(SettingsMenuTest, EntriesFollowChannelLanguageSwitchesAndRights) {
    using Rights = HVRSettingDlg::Rights;
    struct Case {
        const char* name;
        Rights rights;
        Entries expected;
    };
    // The numbers are entry indexes; a game master gets everyone's seven plus 8 to 15.
    const Entries everyone = {0, 1, 2, 3, 4, 7, 16};
    const Entries master = {0, 1, 2, 3, 4, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
    // After channel and language the flags stand for game master, gift codes and agent, in that
    // order. In "tencent" the list starts at begin() + 1, which drops entry 0, the account.
    const Case cases[] = {
        {"player", {"market_global", "en", false, false, false}, everyone},
        {"game master", {"market_global", "en", true, false, false}, master},
        {"game master in tencent", {"tencent", "en", true, false, false}, Entries(master.begin() + 1, master.end())},
        {"player in tencent", {"tencent", "en", false, false, false}, Entries(everyone.begin() + 1, everyone.end())},
        // The last rule lists the account entry again in "common".
        {"player in common", {"common", "en", false, false, false}, everyone},
        {"japanese", {"market_global", "ja", false, false, false}, {0, 1, 2, 3, 4, 7, 9, 16}},
        {"gift codes", {"market_global", "en", false, true, false}, {0, 1, 2, 3, 4, 7, 8, 16}},
        {"agent offered", {"market_global", "en", false, false, true}, {0, 1, 2, 3, 4, 7, 15, 16}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(HVRSettingDlg::listedEntries(c.rights), c.expected);
    }
}

TEST_F(SettingsMenuTest, MenuIsBuiltOncePerOpeningInRowsOfFour) {
    data()->playerInfo.gmFlag = 0;
    HVRSettingDlg* player = openMenu();
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->getEntries(), (Entries{0, 1, 2, 3, 4, 7, 16}));
    // Seven entries at four to a row need two rows; the fifteen further down need four.
    EXPECT_EQ(player->numberOfCellsInTableView(player->getTable()), 2);
    EXPECT_EQ(player->getTable()->getContainer()->getChildrenCount(), 2u);
    ASSERT_NE(player->getTimeText(), nullptr);
    // The expected text is formatted from the fixed time kNow, so it does not depend on the
    // machine's clock.
    EXPECT_EQ(player->getTimeText()->getString(), "[105259] " + HVRCommonUtils::timeStampToUTCDate(kNow));

    // A change of the rights shows the next time the menu opens.
    data()->playerInfo.gmFlag = 1;
    data()->showCdKey = true;
    player->getTable()->reloadData();
    // Reloading the table draws the same list again; the new rights are not consulted while the
    // menu stays open.
    EXPECT_EQ(player->getEntries().size(), 7u);
    dialogs()->removeAllDialog();
    pumpFrames(2);
    HVRSettingDlg* master = openMenu();
    ASSERT_NE(master, nullptr);
    // Gift codes are already among a game master's entries, so switching showCdKey on as well does
    // not list them twice.
    EXPECT_EQ(master->getEntries().size(), 15u);
    EXPECT_EQ(master->numberOfCellsInTableView(master->getTable()), 4);
    // Four rows have sixteen places for fifteen entries, so the last place, index 15, has no cell
    // and must give null.
    EXPECT_EQ(master->gridAtIndex(master->getTable(), 15), nullptr);
}

TEST_F(SettingsMenuTest, EntryShowsItsTitleAndIcon) {
    SettingCell* options = entry(4);
    ASSERT_NE(options, nullptr);
    EXPECT_EQ(options->getNameLabel()->getString(), "[101343]");
    EXPECT_EQ(options->getIconNode()->getChildrenCount(), 1u);
    SettingCell* lobi = entry(9);
    ASSERT_NE(lobi, nullptr);
    EXPECT_EQ(lobi->getNameLabel()->getString(), "Lobi");
    // Game-master entries are made only for game masters.
    data()->playerInfo.gmFlag = 0;
    // The refusal goes by entry: 12 needs the game master flag, while 14 can be created without it
    // although the list offers it to game masters alone.
    EXPECT_EQ(SettingCell::create(12), nullptr);
    EXPECT_NE(SettingCell::create(14), nullptr);
    data()->playerInfo.gmFlag = 1;
    SettingCell* battle = entry(12);
    ASSERT_NE(battle, nullptr);
    EXPECT_EQ(battle->getNameLabel()->getString(), "battle");
    // This entry has no picture, so its icon node stays empty and the title is all it shows.
    EXPECT_EQ(battle->getIconNode()->getChildrenCount(), 0u);
    // A recycled cell takes the new entry's title.
    battle->setData(13);
    EXPECT_EQ(battle->getNameLabel()->getString(), "ChangeServer");
}

TEST_F(SettingsMenuTest, TapCountsOnlyWithinThirtyPoints) {
    struct Case {
        float dx, dy;
        bool opens;
    };
    // The limit applies to each axis by itself and in both directions: (30, 30) passes although it
    // is about 42 points away, while 31 along one axis does not.
    for (const Case& c : {Case{30, 30, true}, Case{31, 0, false}, Case{0, -31, false}, Case{-12, 5, true}}) {
        SCOPED_TRACE(std::to_string(c.dx) + "," + std::to_string(c.dy));
        SettingCell* options = entry(4);
        ASSERT_NE(options, nullptr);
        // The tap is claimed even when the finger moves too far, because the distance is judged
        // only at the end of the touch.
        ASSERT_TRUE(tapOn(options, options->getIconBG(), c.dx, c.dy));
        EXPECT_EQ(dynamic_cast<HVRInnerSettingDlg*>(current()) != nullptr, c.opens);
        dialogs()->removeAllDialog();
        pumpFrames(2);
    }
}

TEST_F(SettingsMenuTest, EachEntryOpensItsScreen) {
    // The flag is set so that no entry in the table is refused when its cell is created.
    data()->playerInfo.gmFlag = 1;
    struct Case {
        unsigned index;
        const char* opens;
    };
    const Case cases[] = {
        {0, "HVRSetAccountDlg"}, {1, "LanguageSettingView"}, {3, "HVRPushSettingDlg"},
        {4, "HVRInnerSettingDlg"}, {7, "HVRShieldUnlockDlg"}, {8, "HVRCDkeyDlg"},
        {15, "LanguageNewSettingView"}, {16, "LanguageSettingView"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        SettingCell* cell = entry(c.index);
        ASSERT_NE(cell, nullptr);
        // The entry's action is called directly, which leaves the tap's position and distance out
        // of this test.
        cell->touchEvent();
        ASSERT_NE(current(), nullptr);
        EXPECT_EQ(current()->getDescription(), c.opens);
        if (auto* picker = dynamic_cast<LanguageSettingView*>(current())) {
            // Entries 1 and 16 open the same class, so the description cannot tell them apart;
            // only 16 opens it as a flag picker.
            EXPECT_EQ(picker->isFlagPicker(), c.index == 16);
        }
        // Closing the screen keeps it from being taken for the one the next entry should open.
        dialogs()->removeAllDialog();
        pumpFrames(2);
    }
    // Lobi does nothing; in "wesmoor" the account entry opens the channel's own account centre.
    entry(9)->touchEvent();
    EXPECT_EQ(dialogs()->getCurrDlgCount(), 0);
    // The recorder is emptied first, so the single showUserCenter call counted below belongs to
    // this touch.
    takeHostCalls();
    data()->publishRegion = "wesmoor";
    entry(0)->touchEvent();
    EXPECT_EQ(dialogs()->getCurrDlgCount(), 0);
    EXPECT_EQ(callsOf(takeHostCalls(), "showUserCenter").size(), 1u);
}

}  // namespace
