// The world boss reward mail against the development server: its reward rows from the reward
// text, the collect button through "mail.reward" (success, refused, no answer), the delete and
// save rules, and a mail opened before its content.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRNotificationCenter.h"
#include "reports/RewardReportsFixture.h"
#include "view/dialog/mail/WorldBossRewardMailView.h"

using namespace engine;
using json = nlohmann::json;

namespace {

// The view is created on a mail record, either with its content already there or with the content
// still to be read. Rows, reward block and collect button are laid out once the content is
// present, and the tests read them through the view's getters and child tags. Clicks are made by
// calling the view's handlers directly, and their effect is judged by the frames the server
// received, the hint or question shown, and the state of the button and row icons.
class WorldBossRewardTest : public RewardReportsFixture {
protected:
    // Builds a mail that already has its content, so the layout can be checked at once without a
    // "mail.read". The extra fields carry what differs between cases: reward text, status and save
    // flag.
    WorldBossRewardMailView* open(const std::string& uid, const json& extra) {
        return show(WorldBossRewardMailView::create(withContent(uid, 30, content(30), extra)));
    }
    // Returns a marker when the row has no label under the tag, so that a missing label can't be
    // mistaken for one with an empty text.
    static std::string labelText(Node* row, int tag) {
        auto* label = dynamic_cast<Label*>(row->getChildByTag(tag));
        return label ? label->getString() : "<none>";
    }
    // A row without an icon counts as not tinted.
    static bool tinted(Node* row) {
        Node* icon = row->getChildByTag(WorldBossRewardMailView::kIconTag);
        return icon && icon->getColor() == Color3B(90, 85, 81);
    }
};

TEST_F(WorldBossRewardTest, TheRewardTextDrawsOneRowPerEntryTintedOnceCollected) {
    // Entries are separated by "|" and hold kind, id and amount: "goods,200001,3|wood,0,5000"
    // gives a row of 3 and one of 5,000. Each row adds 120 to the content, so one row needs 294
    // and two need 414. A collected reward keeps its button but disables it; without a reward text
    // the button is left out.
    const struct {
        const char* uid;
        const char* rewardId;
        const char* status;
        const char* save;
        std::vector<std::string> names;
        std::vector<std::string> counts;
        bool quality;     ///< the first row has its item's quality frame
        bool button;      ///< the collect button is in the content
        bool enabled;
        float height;     ///< of the scrolling content
    } cases[] = {
        {"wr-open", "goods,200001,3|wood,0,5000", "0", "0", {"Sword chest", "Wood"}, {"3", "5,000"}, true, true, true, 414},
        {"wr-taken", "goods,200001,3|wood,0,5000", "1", "0", {"Sword chest", "Wood"}, {"3", "5,000"}, true, true, false, 414},
        // Too few fields: kind 0 with id 0 and amount 0.
        {"wr-short", "wood,5", "0", "1", {"Wood"}, {"0"}, false, true, true, 294},
        {"wr-none", "", "0", "1", {}, {}, false, false, false, 10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.uid);
        WorldBossRewardMailView* view = open(c.uid, {{"rewardId", c.rewardId}, {"rewardStatus", c.status}, {"save", c.save}});
        ASSERT_NE(view, nullptr);
        const std::vector<Node*>& rows = view->getRewardRows();
        ASSERT_EQ(rows.size(), c.names.size());
        for (size_t i = 0; i < rows.size(); ++i) {
            EXPECT_EQ(labelText(rows[i], WorldBossRewardMailView::kNameTag), c.names[i]) << i;
            EXPECT_EQ(labelText(rows[i], WorldBossRewardMailView::kCountTag), c.counts[i]) << i;
            // The status is wrapped in std::string because comparing two char pointers with ==
            // would compare addresses, not text.
            EXPECT_EQ(tinted(rows[i]), std::string(c.status) == "1") << i;
            // The first row is at -105 and the second at -225, one step of 120 further down.
            EXPECT_FLOAT_EQ(rows[i]->getPositionY(), -105.0f - 120.0f * static_cast<float>(i)) << i;
        }
        if (!rows.empty()) {
            EXPECT_EQ(rows[0]->getChildByTag(WorldBossRewardMailView::kQualityTag) != nullptr, c.quality);
        }
        if (rows.size() > 1) {
            EXPECT_EQ(rows[1]->getChildByTag(WorldBossRewardMailView::kQualityTag), nullptr);
        }
        // The reward block and the button exist even without a reward, so being shown is tested by
        // their parent and not by null.
        EXPECT_EQ(view->getRewardNode()->getParent() == view->getContent(), c.button) << "the reward block";
        ASSERT_NE(view->getRewardBtn(), nullptr);
        EXPECT_EQ(view->getRewardBtn()->getParent() == view->getContent(), c.button);
        if (c.button) {
            EXPECT_EQ(view->getRewardBtn()->isEnabled(), c.enabled);
        }
        EXPECT_FLOAT_EQ(view->getScrollView()->getContainer()->getContentSize().height, c.height);
        const bool saved = std::string(c.save) == "1";
        // Exactly one of the two buttons is visible, chosen by the save flag.
        EXPECT_EQ(view->getAddSaveBtn()->isVisible(), saved);
        EXPECT_EQ(view->getUnSaveBtn()->isVisible(), !saved);
        EXPECT_EQ(view->getRewardTitleText()->getString(), view->getMail()->contentText);
        closeAll();
    }
}

TEST_F(WorldBossRewardTest, AnUncollectedRewardKeepsTheMailFromDeletion) {
    // Deletion is held back only when there is a reward text and its status is 0. A collected
    // reward, or a mail with none, goes on to the question.
    const struct {
        const char* uid;
        const char* rewardId;
        const char* status;
        const char* hint;
        bool asks;
    } cases[] = {{"wd-open", "goods,200001,3", "0", "105512", false},
                 {"wd-taken", "goods,200001,3", "1", "", true},
                 {"wd-none", "", "0", "", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.uid);
        removeHintCards();
        WorldBossRewardMailView* view = open(c.uid, {{"rewardId", c.rewardId}, {"rewardStatus", c.status}});
        ASSERT_NE(view, nullptr);
        view->onDeleteClick();
        EXPECT_EQ(shownHintText(), c.hint);
        EXPECT_EQ(shownQuestion() != nullptr, c.asks);
        if (c.asks) {
            EXPECT_EQ(shownNotice(), "105570");
        }
        closeAll();
    }
    // The question is shown but not answered in any case, so no delete may have been sent.
    EXPECT_TRUE(framesOf("mail.delete").empty());
}

// A refusal is an answer and silence is none, so the button has to come back along two different
// ways.
enum class CollectReply { kSuccess, kRefused, kSilence };

TEST_F(WorldBossRewardTest, TheCollectButtonFollowsTheRewardReply) {
    const struct {
        const char* uid;
        CollectReply reply;
        bool tinted;
        bool enabled;
    } cases[] = {{"wc-ok", CollectReply::kSuccess, true, false},
                 {"wc-no", CollectReply::kRefused, false, true},
                 {"wc-mute", CollectReply::kSilence, false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.uid);
        // For the silent case the prepared reply makes no difference, since the next line keeps
        // the server from answering.
        serveReward(c.reply == CollectReply::kSuccess ? "success" : "refused");
        server.setSilent("mail.reward", c.reply == CollectReply::kSilence);
        WorldBossRewardMailView* view = open(c.uid, {{"rewardId", "goods,200001,3|wood,0,5000"}});
        ASSERT_NE(view, nullptr);
        view->onRewardClick();
        // Tested right after the click, before any reply is handled; a button still enabled here
        // could send the request twice.
        EXPECT_FALSE(view->getRewardBtn()->isEnabled()) << "off while the reply is awaited";
        ASSERT_TRUE(server.waitForReceived("mail.reward", 5000));
        // Without an answer the test has to let the waiting time run out, whereas an answer only
        // needs to be processed.
        if (c.reply == CollectReply::kSilence)
            outwait();
        else
            settleReplies();
        // The type is the number 30 here, while "mail.read" sends it as the text "30"; the
        // comparison tells them apart.
        EXPECT_EQ(lastSent("mail.reward"), (json{{"uid", c.uid}, {"type", 30}}));
        for (Node* row : view->getRewardRows()) EXPECT_EQ(tinted(row), c.tinted);
        EXPECT_EQ(view->getRewardBtn()->isEnabled(), c.enabled);
        closeAll();
    }
    // The last case leaves the server silent for "mail.reward", so this is switched back.
    server.setSilent("mail.reward", false);
}

TEST_F(WorldBossRewardTest, AMailOpenedBeforeItsContentAsksUnderTheSpinnerAndLaysOutOnArrival) {
    HVRMailInfo* record = held(fields("wl-late", 30, {{"rewardId", "goods,200001,3|wood,0,5000"}}));
    ASSERT_NE(record, nullptr);
    ASSERT_FALSE(record->isDetailLoaded);
    serveContent("wl-late", content(30));
    // The delay keeps the reply away long enough for the checks on the spinner and the empty rows
    // to run first.
    server.setDelay("mail.read", 300);
    WorldBossRewardMailView* view = show(WorldBossRewardMailView::create(record));
    ASSERT_NE(view, nullptr);
    EXPECT_NE(HVRGameController::getInstance()->getWaitView(), nullptr) << "the wait spinner";
    EXPECT_TRUE(view->getRewardRows().empty()) << "nothing laid out yet";
    // The notice names the mail whose content has come. The view must compare it with its own
    // mail, or it would lay itself out here without content.
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kMailContentRead, String::create("other"));
    EXPECT_TRUE(view->getRewardRows().empty()) << "another mail's content";
    ASSERT_TRUE(waitFor("mail.read", 1));
    EXPECT_EQ(lastSent("mail.read"), (json{{"uid", "wl-late"}, {"type", "30"}}));
    EXPECT_EQ(HVRGameController::getInstance()->getWaitView(), nullptr);
    EXPECT_EQ(view->getRewardRows().size(), 2u);
    EXPECT_EQ(view->getRewardTitleText()->getString(), "Well fought");
}

TEST_F(WorldBossRewardTest, ARefusedContentTakesTheSpinnerAwayAndLeavesTheTitleAndDate) {
    HVRMailInfo* record = held(fields("wl-refused", 30, {{"rewardId", "goods,200001,3"}, {"title", "Boss chest"}}));
    ASSERT_NE(record, nullptr);
    server.setReply("mail.read", {{"errorCode", "E100001"}});
    WorldBossRewardMailView* view = show(WorldBossRewardMailView::create(record));
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(waitFor("mail.read", 1));
    EXPECT_EQ(HVRGameController::getInstance()->getWaitView(), nullptr);
    EXPECT_TRUE(view->getRewardRows().empty());
    // The title comes from the record, which was there before the content, so a refused read does
    // not empty it.
    EXPECT_EQ(view->getTitleText()->getString(), record->title);
    EXPECT_FALSE(view->getTimeText()->getString().empty());
}

TEST_F(WorldBossRewardTest, DeleteAndSaveWaitWhileAViewSlidesIn) {
    removeHintCards();
    WorldBossRewardMailView* view = open("wb-busy", {{"rewardId", "goods,200001,3"}});
    ASSERT_NE(view, nullptr);
    HVRMailInfo* other = withContent("wb-other", 30, content(30));
    // The second view is added with its animation, and while that runs the controller reports
    // itself busy. The assertion that follows makes sure of this, as the clicks would otherwise
    // prove nothing.
    HVRDialogController::getInstance()->addDialogInViewWithAnim(WorldBossRewardMailView::create(other), true);
    ASSERT_TRUE(HVRDialogController::getInstance()->isBusy());
    view->onDeleteClick();
    view->onAddSaveClick();
    view->onRewardClick();
    // This reward is not collected, so a delete click would normally show the hint 105512. Its
    // absence shows that the busy check comes before the reward check.
    EXPECT_EQ(shownHintText(), "") << "not even the reward hint";
    EXPECT_TRUE(view->getRewardBtn()->isEnabled());
    // Gives any request that was wrongly started the time to reach the server before the frames
    // are counted.
    pumpFrames(60);
    EXPECT_TRUE(framesOf("mail.save").empty());
    EXPECT_TRUE(framesOf("mail.reward").empty());
}

}  // namespace
