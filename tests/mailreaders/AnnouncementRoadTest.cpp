/*
 * Opens version announcements, mails of type 16, in their dialog and plays the player's clicks by
 * calling the dialog's handlers directly. A test sets the app's version first, then builds a
 * record and opens it; the dialog's mode follows from the two versions and the reward. Answers are
 * scripted before a click, and waitFor counts the frames of a command over the whole test, so a
 * second click waits for 2. The record is read back after each answer, because rewardStatus and
 * save may change on success alone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mailreaders/ReadersFixture.h"

using namespace engine;
using json = nlohmann::json;

namespace {

class AnnouncementRoadTest : public ReadersFixture {
protected:
    // The record comes with its body, so the dialog can be filled as it opens. Numbers go in as
    // strings, rewardStatus included.
    HVRMailInfo* announcement(const std::string& uid, const std::string& version, const std::string& rewardId,
                              int rewardStatus, const std::string& body = "New version") {
        HVRMailInfo* record = heldRead({{"uid", uid},
                                        {"type", "16"},
                                        {"status", "1"},
                                        {"version", version},
                                        {"rewardId", rewardId},
                                        {"rewardStatus", std::to_string(rewardStatus)},
                                        {"createTime", "1700000000000"}},
                                       body);
        return record;
    }
    // A missing child, or one that isn't an HVRLabel, gives an empty string, so the comparison
    // fails instead of crashing. The row itself must not be null.
    static std::string rowLabel(Node* row, int tag) {
        auto* label = dynamic_cast<HVRLabel*>(row->getChildByTag(tag));
        return label ? label->getString() : std::string();
    }
};

TEST_F(AnnouncementRoadTest, TheButtonFollowsTheVersionsComparedNumberByNumber) {
    const struct {
        const char* app;
        const char* mail;
        const char* rewardId;
        int mode;
        // Null where the mode has no button, and then no title is checked.
        const char* title;
    } cases[] = {
            {"1.0.56", "1.1.0", "", HVRMailAnnounceDlg::kModeUpdate, "102999"},
            {"1.0.100", "1.1.0", "", HVRMailAnnounceDlg::kModeUpdate, "102999"},  // not 10100 > 10100
            {"1.2.0", "1.1.9", "goods,200010,5", HVRMailAnnounceDlg::kModeReward, "105572"},
            {"1.1.0", "1.1.0.1", "", HVRMailAnnounceDlg::kModeUpdate, "102999"},
            {"1.10.0", "1.9.99", "", HVRMailAnnounceDlg::kModeNone, nullptr},
            {"1.0.0", "2.0", "goods,200010,5", HVRMailAnnounceDlg::kModeNone, nullptr},
            {"1.0.0", "1.b.0", "goods,200010,5", HVRMailAnnounceDlg::kModeNone, nullptr},
            {"1.0", "9.0.0", "goods,200010,5", HVRMailAnnounceDlg::kModeNone, nullptr},
            {"1.0.0", "99999999999999999999.0.0", "", HVRMailAnnounceDlg::kModeUpdate, "102999"},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.app) + " against " + c.mail);
        HVRDevice::setFactsForTesting("en", c.app);
        // The running number gives each case a record of its own.
        HVRMailAnnounceDlg* dialog = openAnnouncement(announcement("an-" + std::to_string(n++), c.mail, c.rewardId, 0));
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->getUpdateMode(), c.mode);
        if (c.title) {
            EXPECT_EQ(dialog->getUpdateButton()->getTitleForState(Control::State::NORMAL), c.title);
        }
        EXPECT_EQ(dialog->getTitleText()->getString(), std::string("version ") + c.mail);
        // Three of the four cases without a mode do carry a reward, so this also shows that
        // versions that can't be compared keep the reward out of sight.
        if (c.mode == HVRMailAnnounceDlg::kModeNone) {
            EXPECT_TRUE(dialog->getRewardRows().empty());
        }
        HVRDialogController::getInstance()->removeAllDialog();
        step();
    }
}

TEST_F(AnnouncementRoadTest, ANewerVersionOpensTheStorePageAndAnInertButtonDoesNothing) {
    data()->downloadUrl = "https://play.example.com/halvaren";
    data()->packageName = "org.example.halvaren";
    HVRDevice::setFactsForTesting("en", "1.0.56");
    HVRMailAnnounceDlg* dialog = openAnnouncement(announcement("up-1", "1.1.0", "", 0));
    ASSERT_NE(dialog, nullptr);
    // Drops the calls made up to here, so that the next check sees the click's alone.
    takeHostCalls();
    dialog->onUpdateBtnClick();
    EXPECT_EQ(openedAddresses(), std::vector<std::string>{"https://play.example.com/halvaren"});

    // "2.0" has two parts, so the dialog has no mode in spite of the reward, and calling the
    // handler must lead nowhere.
    HVRMailAnnounceDlg* inert = openAnnouncement(announcement("up-2", "2.0", "goods,200010,5", 0));
    ASSERT_NE(inert, nullptr);
    inert->onUpdateBtnClick();
    settle();
    // Empty although the first dialog opened a page: reading the list above has already taken that
    // address out.
    EXPECT_TRUE(openedAddresses().empty());
    EXPECT_TRUE(framesOf("mail.reward").empty());
}

// One dialog goes through a refused delete, a refused collection and a successful one. The order
// matters, as the success sets rewardStatus to 1 and leaves nothing to collect.
TEST_F(AnnouncementRoadTest, CollectingHidesTheButtonAndTintsTheRowsOnTheServersSuccess) {
    HVRDevice::setFactsForTesting("en", "1.2.0");
    // Rewards are separated by "|", and the last part of each is its count: 5, and 10000 shown as
    // "10,000".
    HVRMailInfo* record = announcement("rw-1", "1.1.9", "goods,200010,5|wood,0,10000", 0);
    HVRMailAnnounceDlg* dialog = openAnnouncement(record);
    ASSERT_NE(dialog, nullptr);
    const auto& rows = dialog->getRewardRows();
    ASSERT_EQ(rows.size(), 2u);
    // Rows are 136 high and placed by their middle: -136 / 2 = -68, then -136 - 68 = -204.
    EXPECT_EQ(rows[0]->getPositionY(), -68);
    EXPECT_EQ(rows[1]->getPositionY(), -204);
    EXPECT_EQ(rowLabel(rows[0], HVRMailAnnounceDlg::kCountTag), "5");
    EXPECT_EQ(rowLabel(rows[1], HVRMailAnnounceDlg::kCountTag), "10,000");
    EXPECT_NE(rows[0]->getChildByTag(HVRMailAnnounceDlg::kLineTag), nullptr);
    EXPECT_EQ(rows[1]->getChildByTag(HVRMailAnnounceDlg::kLineTag), nullptr) << "one separator, between them";
    EXPECT_EQ(dialog->getKuangBG()->getContentSize().height, 2 * 136 + 25);
    const int heightAtOpening = dialog->getContentHeight();

    // Delete is refused while the reward waits.
    dialog->onDeleteClick();
    EXPECT_EQ(shownHintText(), "105512");
    removeHintCards();

    // A refused collection shows the button again and keeps the reward open.
    server.setReply("mail.reward", {{"errorCode", "E100001"}});
    dialog->onUpdateBtnClick();
    // Hidden at the click, before any answer, so the player can't press it again while the request
    // is out.
    EXPECT_FALSE(dialog->getUpdateButton()->isVisible());
    ASSERT_TRUE(waitFor("mail.reward", 1));
    EXPECT_TRUE(dialog->getUpdateButton()->isVisible());
    EXPECT_EQ(record->rewardStatus, 0);

    // A reply without "errorCode" counts as success.
    server.setReply("mail.reward", json::object());
    dialog->onUpdateBtnClick();
    ASSERT_TRUE(waitFor("mail.reward", 2));
    EXPECT_EQ(lastSent("mail.reward"), (json{{"uid", "rw-1"}, {"type", 16}}));
    EXPECT_EQ(record->rewardStatus, 1);
    EXPECT_FALSE(dialog->getUpdateButton()->isVisible());
    // The rows are fetched again, since the collection may have rebuilt them.
    ASSERT_EQ(dialog->getRewardRows().size(), 2u);
    for (Node* row : dialog->getRewardRows())
        for (int tag : {HVRMailAnnounceDlg::kNameTag, HVRMailAnnounceDlg::kCountTag}) {
            auto* label = dynamic_cast<HVRLabel*>(row->getChildByTag(tag));
            ASSERT_NE(label, nullptr);
            EXPECT_EQ(label->getColor(), Color3B(90, 85, 81));
        }
    EXPECT_EQ(dialog->getContentHeight(), heightAtOpening) << "the list's growth stays in the content";
}

TEST_F(AnnouncementRoadTest, SavingAndDeletingASavedAnnouncement) {
    // The empty rewardId matters: a waiting reward would refuse the deletion with another hint,
    // "105512".
    HVRMailInfo* record = announcement("sv-1", "1.0.0", "", 0);
    HVRMailAnnounceDlg* dialog = openAnnouncement(record);
    ASSERT_NE(dialog, nullptr);
    server.setReply("mail.save", {{"errorCode", "E100001"}});
    dialog->onAddSaveClick();
    ASSERT_TRUE(waitFor("mail.save", 1));
    EXPECT_EQ(record->save, 0);
    // The buttons stand for the state: getUnSaveButton shows while the mail isn't saved,
    // getAddSaveButton once it is.
    EXPECT_TRUE(dialog->getUnSaveButton()->isVisible());

    server.setReply("mail.save", json::object());
    dialog->onAddSaveClick();
    ASSERT_TRUE(waitFor("mail.save", 2));
    EXPECT_EQ(record->save, 1);
    EXPECT_TRUE(dialog->getAddSaveButton()->isVisible());
    removeHintCards();
    dialog->onDeleteClick();
    EXPECT_EQ(shownHintText(), "105575");
    // Gives a wrongly sent frame time to arrive before its absence is checked.
    settle();
    EXPECT_TRUE(framesOf("mail.delete").empty());
}

TEST_F(AnnouncementRoadTest, AnAnnouncementOpenedBeforeItsDetailFillsWhenItArrives) {
    HVRDevice::setFactsForTesting("en", "1.2.0");
    // Held without a body, unlike the other records here, so opening it has to ask for the detail.
    HVRMailInfo* record = held({{"uid", "ld-1"}, {"type", "16"}, {"status", "1"}, {"version", "1.1.0"},
                                {"rewardId", "goods,200010,5"}, {"rewardStatus", "0"}});
    ASSERT_NE(record, nullptr);
    ASSERT_FALSE(record->isDetailLoaded);
    // The delay keeps the answer away until the empty dialog has been checked.
    server.setDelay("mail.read", 300);
    server.setReply("mail.read", {{"result", json::array({{{"u", "ld-1"}, {"contents", "line\rnext"}}})}});
    HVRMailAnnounceDlg* dialog = openAnnouncement(record);
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->getRewardRows().empty());
    ASSERT_TRUE(waitFor("mail.read", 1));
    EXPECT_EQ(lastSent("mail.read"), (json{{"uid", "ld-1"}, {"type", "16"}}));
    ASSERT_TRUE(record->isDetailLoaded);
    EXPECT_EQ(dialog->getUpdateMode(), HVRMailAnnounceDlg::kModeReward);
    EXPECT_EQ(dialog->getRewardRows().size(), 1u);
    // Compared through announcementText, so this checks the filling only; the conversion has its
    // own test.
    EXPECT_EQ(dialog->getUpdateContent()->getString(), HVRMailAnnounceDlg::announcementText(record->contentText));
}

// A "\r", together with a "\n" right after it, becomes "\n" and a blank; a "\n" on its own stays.
// So "a\r\r\nb" holds two breaks, one from the first "\r" and one from the pair.
TEST_F(AnnouncementRoadTest, CarriageReturnsBecomeALineBreakAndABlank) {
    const struct {
        const char* contents;
        const char* shown;
    } cases[] = {{"a\rb", "a\n b"}, {"a\r\nb", "a\n b"}, {"a\r\r\nb", "a\n \n b"}, {"end\r", "end\n "}, {"a\nb", "a\nb"}};
    for (const auto& c : cases) EXPECT_EQ(HVRMailAnnounceDlg::announcementText(c.contents), c.shown) << c.contents;
}

}  // namespace
