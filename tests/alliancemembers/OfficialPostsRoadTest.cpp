// The four official posts above the member list, with "al.offical.apply" against the development
// server.

#include <gtest/gtest.h>

#include "Ext/HVRGameDataNotifications.h"
#include "alliancemembers/MembersFixture.h"

using namespace engine;
using nlohmann::json;

namespace {

using OfficialPostsRoadTest = MembersRoadTest;

// What a post shows: its text, whether the text and the apply button are visible, the colour.
struct PostView {
    std::string text;
    bool textShown;
    bool buttonShown;
};

// A button counts as shown only when it is both visible and enabled, so a visible but disabled one
// reads as false.
PostView viewOf(HVRAllianceInfoMemberDlg* list, int post) {
    return {list->getPostText(post)->getString(), list->getPostText(post)->isVisible(),
            list->getApplyButton(post)->isVisible() && list->getApplyButton(post)->isEnabled()};
}

void expectPost(HVRAllianceInfoMemberDlg* list, int post, const PostView& expected) {
    SCOPED_TRACE(post);
    const PostView shown = viewOf(list, post);
    // The string of a hidden text doesn't matter to the player, so it is compared only when the
    // text should be visible. A hidden post can therefore be expected with "" whatever its label
    // still holds.
    if (expected.textShown) {
        EXPECT_EQ(shown.text, expected.text);
    }
    EXPECT_EQ(shown.textShown, expected.textShown);
    EXPECT_EQ(shown.buttonShown, expected.buttonShown);
}

// Makes a touch at the middle of the node: for a size of 100 by 40 the local point is (50, 20),
// which is then turned into world coordinates. The touch is autoreleased, so callers pass it on
// without releasing it.
Touch* touchOn(Node* node) {
    auto* touch = new Touch();
    touch->autorelease();
    const Size size = node->getContentSize();
    const Vec2 local(size.width / 2, size.height / 2);
    touch->setTouchInfo(0, node->convertToWorldSpace(local), true);
    return touch;
}

// Only post 1 has a holder, "u3"; posts 2 to 4 are missing from the object, which makes them the
// vacant ones in the tests below.
const json kHolders = {{"allianceOffical", {{"1", "u3"}}}, {"officalApply", ""}};

TEST_F(OfficialPostsRoadTest, AMemberAppliesForAVacantPostByItsText) {
    // A member without a uid holds no vacant post.
    answerRank(json::array({memberEntry("u3", 4, true, "100", "Cara"), memberEntry("", 2, true, "50", "Nobody")}),
               kHolders);
    HVRAllianceInfoMemberDlg* list = open();
    ASSERT_NE(list, nullptr);
    expectPost(list, 1, {"Cara", true, false});
    for (int post = 2; post <= 4; ++post) {
        expectPost(list, post, {"77000036", true, true});
        EXPECT_EQ(list->getPostText(post)->getColor(), Color3B(35, 99, 143));
    }
    EXPECT_EQ(list->getPostName(3)->getString(), "77000034");
    // The holder's uid is matched against the member records, which gives "u3" post 1. The record
    // with the empty uid stays at 0 although three posts have no holder.
    EXPECT_EQ(list->getMembers()[0]->getofficalType(), 1);
    EXPECT_EQ(list->getMembers()[1]->getofficalType(), 0);

    list->onTouchEnded(touchOn(list->getPostText(2)), nullptr);
    ASSERT_TRUE(pumpUntil([this] { return idle() && !framesOf("al.offical.apply").empty(); }));
    // The flag changes only once the application has succeeded, so it needs its own wait after the
    // one for the request.
    ASSERT_TRUE(pumpUntil([] { return !data()->canApplyOffical; }));
    const std::vector<json> sent = framesOf("al.offical.apply");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["params"].value("officalType", 0), 2);
    EXPECT_EQ(sent[0]["params"].value("allianceId", std::string()), "a1");
    // One application closes all three vacant posts, not just post 2 that was tapped.
    for (int post = 2; post <= 4; ++post) EXPECT_FALSE(list->getPostText(post)->isVisible()) << post;

    // The text is hidden by now, but the touch still lands on its place, so this shows that a
    // hidden post ignores taps.
    list->onTouchEnded(touchOn(list->getPostText(2)), nullptr);
    step();
    EXPECT_EQ(framesOf("al.offical.apply").size(), 1u) << "a second tap sends nothing";
}

TEST_F(OfficialPostsRoadTest, ARefusedApplicationLeavesTheStripAndTheFlag) {
    answerRank(json::array({memberEntry("u3", 4, true, "100")}), kHolders);
    HVRAllianceInfoMemberDlg* list = open();
    ASSERT_NE(list, nullptr);
    server.setReply("al.offical.apply", {{"errorCode", "E_POST"}});
    // This goes through the button of post 3, while the test above applies by tapping the text.
    list->onClickBtn3(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    // The request must have reached the server first, as idle() alone might already hold before
    // anything is sent.
    ASSERT_TRUE(server.waitForReceived("al.offical.apply", 3000));
    ASSERT_TRUE(pumpUntil([] { return idle(); }));
    EXPECT_TRUE(data()->canApplyOffical);
    expectPost(list, 3, {"77000036", true, true});
}

TEST_F(OfficialPostsRoadTest, TheLeaderSeesVacanciesWithoutButtons) {
    // The rank is set before open(), so the strip is built for a leader. SetUp() left
    // canApplyOffical true, so the missing buttons come from the rank and not from the flag.
    joinAlliance(5);
    answerRank(json::array({memberEntry("u3", 4, true, "100", "Cara")}), kHolders);
    HVRAllianceInfoMemberDlg* list = open();
    ASSERT_NE(list, nullptr);
    for (int post = 2; post <= 4; ++post) {
        expectPost(list, post, {"77000037", true, false});
        EXPECT_EQ(list->getPostText(post)->getColor(), Color3B(147, 170, 195));
    }
    list->onTouchEnded(touchOn(list->getPostText(2)), nullptr);
    step();
    EXPECT_TRUE(framesOf("al.offical.apply").empty());
}

TEST_F(OfficialPostsRoadTest, AnotherAlliancesVacantPostsAreHidden) {
    answerRank(json::array({memberEntry("u3", 4, true, "100", "Cara")}), kHolders);
    // Rank, flag and reply match those of a member who could apply; only the foreign alliance
    // differs, and that alone hides the vacant posts.
    HVRAllianceInfoMemberDlg* list = open("a2", true);
    ASSERT_NE(list, nullptr);
    expectPost(list, 1, {"Cara", true, false});
    for (int post = 2; post <= 4; ++post) expectPost(list, post, {"", false, false});
}

TEST_F(OfficialPostsRoadTest, AnAppliedMemberSeesNoButtonAndARemovalOpensThePostAgain) {
    joinAlliance(2);
    answerRank(json::array({memberEntry("u3", 4, true, "100", "Cara")}),
               {{"allianceOffical", {{"1", "u3"}}}, {"officalApply", "2"}});
    HVRAllianceInfoMemberDlg* list = open();
    ASSERT_NE(list, nullptr);
    // The "2" under "officalApply" has cleared the flag that SetUp() set, and one pending
    // application removes the buttons of all the vacant posts.
    EXPECT_FALSE(data()->canApplyOffical);
    for (int post = 2; post <= 4; ++post) EXPECT_FALSE(viewOf(list, post).buttonShown) << post;

    // With "al.rank" unanswered, no fresh list can replace the records, so what follows is due to
    // the notification alone.
    server.setSilent("al.rank", true);
    // The reply above cleared the flag. Without setting it again, post 1 would become vacant but
    // show no button.
    data()->canApplyOffical = true;
    post(notice::kAllianceDataChange, dict({{"playerId", "u3"}, {"offical", "1"}, {"operateType", "4"}, {"rank", "4"}}));
    // Posts count from 1 but their uids are stored from index 0, so post 1 is entry 0.
    EXPECT_EQ(list->getOfficialUids()[0], "");
    list->initUpOfView();
    expectPost(list, 1, {"77000036", true, true});
}

}  // namespace
