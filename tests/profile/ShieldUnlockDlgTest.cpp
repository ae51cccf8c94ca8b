// The chat block list against the development server: loaded once per login, its rows and the
// unblock button.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Ext/GUI/HVRLabel.h"
#include "controller/HVRDialogController.h"
#include "logincommands/LoginCommandsFixture.h"
#include "model/HVRChatShieldInfo.h"
#include "model/HVRShieldInfo.h"
#include "net/CityRoadFixture.h"
#include "support/HintCards.h"
#include "view/dialog/HVRShieldUnlockDlg.h"

using namespace engine;
using nlohmann::json;

namespace {

// Each line is id=text. The power text ends in a space, which is why the expected row reads
// "Power: 900", and {1} takes the name in the unblock hint.
constexpr const char* kShieldTexts = "105315=Unblock\n105320={1} is unblocked\n105022=Power: \n";

class ShieldUnlockDlgTest : public CityRoadFixture {
protected:
    ShieldUnlockDlgTest() : CityRoadFixture(kShieldTexts, nullptr) {}
    void SetUp() override {
        CityRoadFixture::SetUp();
        // The list is emptied first and the flag cleared last, so whatever parsing leaves in the
        // flag, the next opening counts as the first after a login.
        shield().parse(nullptr);
        shield().loaded = false;
    }
    void TearDown() override {
        dialogs()->removeAllDialog();
        removeHintCards();
        CityRoadFixture::TearDown();
    }
    static HVRDialogController* dialogs() { return HVRDialogController::getInstance(); }
    static HVRChatShieldInfo& shield() { return data()->chatShield; }
    // Returns once the replies have settled, so a test can count the rows right away.
    HVRShieldUnlockDlg* open() {
        HVRShieldUnlockDlg* dialog = HVRShieldUnlockDlg::create();
        EXPECT_NE(dialog, nullptr);
        if (dialog) dialogs()->addDialogInView(dialog, true, false, false);
        settleReplies();
        return dialog;
    }
    static ssize_t rows(HVRShieldUnlockDlg* dialog) { return dialog->numberOfCellsInTableView(dialog->getTable()); }
    // Null when the grid is of another class, so the row is checked before its labels are read.
    static HVRShieldUnlockCell* row(HVRShieldUnlockDlg* dialog, ssize_t index) {
        return dynamic_cast<HVRShieldUnlockCell*>(dialog->gridAtIndex(dialog->getTable(), index));
    }
};

TEST_F(ShieldUnlockDlgTest, TheListIsAskedForOncePerLoginAndUnblockingEmptiesIt) {
    HVRShieldUnlockDlg* dialog = open();
    ASSERT_EQ(framesOf("chat.shield.list").size(), 1u);
    ASSERT_EQ(rows(dialog), 1);
    HVRShieldUnlockCell* cell = row(dialog, 0);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->getNameText()->getString(), "(ABC) Oldfoe");
    EXPECT_EQ(cell->getUnBlockButton()->getTitleForState(Control::State::NORMAL), "Unblock");

    // The button sends at once, by the entry's block id; the row goes with the server's answer.
    server.setReply("chat.unlock", {{"uuid", "sh-0"}});
    cell->onUnBlockClick();
    ASSERT_TRUE(waitFor("chat.unlock", 1));
    EXPECT_EQ(lastSent("chat.unlock"), (json{{"uuid", "sh-0"}}));
    EXPECT_EQ(rows(dialog), 0) << "the last entry lifted leaves an empty list";
    EXPECT_EQ(shownHintText(), "Oldfoe is unblocked");

    dialogs()->removeAllDialog();
    open();
    // The list is empty by now, so it is the earlier load and not the presence of entries that
    // holds the request back. The count covers the whole test, first opening included.
    EXPECT_EQ(framesOf("chat.shield.list").size(), 1u) << "a second opening sends no request";
}

TEST_F(ShieldUnlockDlgTest, RowsShowTheTagOnlyWhenThereIsOneAndAnEntryWithoutBlockIdSendsNothing) {
    struct Case {
        json entry;
        std::string shown;
    } cases[] = {
        {{{"other", "u1"}, {"uuid", "s1"}, {"name", "Bob"}, {"abbr", "ABC"}, {"power", "900"}}, "(ABC) Bob"},
        {{{"other", "u2"}, {"uuid", "s2"}, {"name", "Bob"}, {"power", "900"}}, "Bob"},
        {{{"other", "u3"}, {"uuid", "s3"}, {"name", "<b>Eve</b>"}}, "<b>Eve</b>"},
    };
    for (const Case& c : cases) {
        // The entry goes through the model and comes back by its block id, so the row shows what
        // the model made of the JSON. The third case has neither tag nor power, and its name must
        // keep the angle brackets as plain characters.
        shield().addToList(makeReply(c.entry));
        HVRShieldUnlockCell* cell = HVRShieldUnlockCell::create(shield().getShieldInfoByUuid(c.entry["uuid"]));
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->getNameText()->getString(), c.shown);
    }
    EXPECT_EQ(HVRShieldUnlockCell::create(shield().getShieldInfoByUuid("s1"))->getPowerText()->getString(),
              "Power: 900");

    shield().addToList(makeReply({{"other", "u4"}, {"name", "NoId"}}));
    // An entry without a block id can still be found by its "other" value. This row and the one
    // made from null must both take the click and send nothing.
    HVRShieldUnlockCell::create(shield().getShieldInfo("u4"))->onUnBlockClick();
    HVRShieldUnlockCell::create(nullptr)->onUnBlockClick();
    // A request sent by mistake needs a few frames to show up; without them the check could pass
    // too early.
    pumpFrames(5);
    EXPECT_TRUE(framesOf("chat.unlock").empty());
}

}  // namespace
