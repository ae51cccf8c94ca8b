/*
 * Checks which friends the picker shows, which of them are selected, what is asked of the host kit
 * and when the picker closes. Selection lives as a flag in each friend's dictionary, which picker
 * and tiles both write, so the tests read it back from the list they passed in. Host calls are
 * recorded as text with fields split by '|', and the record is taken just before an action so that
 * the next take holds that action's calls. A posted request result then moves the picker on to its
 * next friends.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRHostNotifications.h"
#include "Ext/HVRNotificationCenter.h"
#include "account/InviteFixture.h"
#include "view/dialog/facebook/FacebookInviteView.h"
#include "view/dialog/facebook/FriendPicCell.h"

using namespace engine;

namespace {

class FriendPickerTest : public InviteFixture {
protected:
    // n friends "f0", "f1", ... named "Friend 0", ...
    static Array* someFriends(int n) {
        Array* list = Array::create();
        for (int i = 0; i < n; ++i) list->addObject(friendOf("f" + std::to_string(i), "Friend " + std::to_string(i)));
        return list;
    }
    // A picker that could not be created is returned as null without being added, so callers
    // assert on it first. The default type serves every test but the help story one, which passes
    // "2".
    static FacebookInviteView* openPicker(Array* friends, const std::string& type = "0") {
        FacebookInviteView* picker = FacebookInviteView::create(friends, type);
        if (picker) HVRDialogController::getInstance()->addDialogInView(picker, true, false);
        return picker;
    }
    static std::vector<std::string> shownIds(FacebookInviteView* picker) {
        std::vector<std::string> ids;
        for (Ref* item : *picker->getShownFriends()) ids.push_back(textOf(item, "id"));
        return ids;
    }
    static std::vector<std::string> shownNames(FacebookInviteView* picker) {
        std::vector<std::string> names;
        for (Ref* item : *picker->getShownFriends()) names.push_back(textOf(item, "name"));
        return names;
    }
    // The ids the kit was asked to send the request to, in order.
    static std::vector<std::string> requestedIds(const std::vector<std::string>& calls) {
        std::vector<std::string> ids;
        for (const std::string& call : callsOf(calls, "sendFriendRequest")) {
            // sendFriendRequest|java.util.ArrayList|FBFriendPoj:a,FBFriendPoj:b|message|data
            const size_t start = call.find('|', call.find('|') + 1) + 1;
            // start is one past the second '|' and the cut ends before the third. In the sample
            // above the second '|' is at 37, so the list begins at 38 and reads
            // "FBFriendPoj:a,FBFriendPoj:b".
            const std::string list = call.substr(start, call.find('|', start) - start);
            size_t at = 0;
            // An empty list skips the loop and gives no ids, rather than a single empty one.
            while (at < list.size()) {
                const size_t end = list.find(',', at);
                const std::string item = list.substr(at, end == std::string::npos ? std::string::npos : end - at);
                // For "FBFriendPoj:a" the colon is at 11, so the id starts at 12. Without a colon
                // npos + 1 wraps to 0 and the whole item is kept.
                ids.push_back(item.substr(item.find(':') + 1));
                // The loop must end before at is moved on: npos + 1 would wrap to 0 and read the
                // list from its start again without end.
                if (end == std::string::npos) break;
                at = end + 1;
            }
        }
        return ids;
    }
    // Plays the kit's answer to a request, then runs frames so that the picker has refilled its
    // grid before it is checked.
    static void requestSent() {
        HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kFBRequestResult);
        pumpFrames(20);
    }
};

// 120 friends go out in batches: the first 50 shown and selected, after each sent request the next
// friends not sent to yet, then an empty grid with its tip.
TEST_F(FriendPickerTest, FriendsGoOutInBatchesOfFifty) {
    // The safe pointer keeps the autoreleased array alive over the pumped frames, since its flags
    // are still read at the end of the test.
    HVRSafeObject<Array> friends = someFriends(120);
    FacebookInviteView* picker = openPicker(friends.get());
    ASSERT_NE(picker, nullptr);
    pumpFrames(2);
    ASSERT_EQ(picker->getShownFriends()->count(), 50u);
    EXPECT_EQ(shownIds(picker).front(), "f0");
    EXPECT_EQ(shownIds(picker).back(), "f49");
    for (size_t i = 0; i < friends->count(); ++i) EXPECT_EQ(flagOf(friends->objectAtIndex(i)), i < 50 ? "1" : "0") << i;
    // 50 friends fill 10 cells, five friends to a cell.
    EXPECT_EQ(picker->getGrid()->numberOfCellsInTableView(picker->getGrid()), 10);
    EXPECT_FALSE(picker->getTip()->isVisible());

    // Each row is the grid after one more send. Of 120 friends 70 are left after the first, so 50
    // show from f50; then 20 from f100; then none.
    const struct {
        size_t shown;
        const char* first;
    } batches[] = {{50, "f50"}, {20, "f100"}, {0, ""}};
    for (const auto& batch : batches) {
        SCOPED_TRACE(batch.first);
        // Drops whatever was recorded before, so that the counts below belong to this send alone.
        takeHostCalls();
        picker->onSendClick();
        const std::vector<std::string> calls = takeHostCalls();
        ASSERT_EQ(callsOf(calls, "sendFriendRequest").size(), 1u);
        // Compared before the result is posted, while the friends just sent to are still the ones
        // shown.
        EXPECT_EQ(requestedIds(calls).size(), picker->getShownFriends()->count());
        EXPECT_EQ(callsOf(calls, "sendFriendRequest").front().substr(callsOf(calls, "sendFriendRequest").front().rfind('|')), "|0");
        EXPECT_EQ(callsOf(calls, "appEventShareLog"), std::vector<std::string>{"appEventShareLog|7|12|5|107087"});
        EXPECT_TRUE(data()->outsideViewOpen);
        requestSent();
        EXPECT_EQ(shownHintText(), "[105552]");
        removeHintCards();
        ASSERT_EQ(picker->getShownFriends()->count(), batch.shown);
        // front() on an empty vector is undefined, so the last, empty batch checks just the count
        // and the tip.
        if (batch.shown) {
            EXPECT_EQ(shownIds(picker).front(), batch.first);
        }
        EXPECT_EQ(picker->getTip()->isVisible(), batch.shown == 0);
    }
    EXPECT_EQ(picker->getTip()->getString(), "[107067]");
    // Every friend was sent to once.
    for (Ref* item : *friends) EXPECT_EQ(flagOf(item), "1");
}

// The selection button follows the tiles: none selected turns it blue with 102145, one turns it red
// with 101298; the button itself selects or clears every shown friend.
TEST_F(FriendPickerTest, SelectionFollowsTheTiles) {
    HVRSafeObject<Array> friends = someFriends(3);
    FacebookInviteView* picker = openPicker(friends.get());
    ASSERT_NE(picker, nullptr);
    ASSERT_TRUE(picker->getSelectionState());

    // The picker opens with everybody selected, so the first press clears.
    picker->onSellectClick();
    EXPECT_FALSE(picker->getSelectionState());
    EXPECT_EQ(picker->getSelectButton()->getTitleForState(Control::State::NORMAL), "[102145]");
    for (Ref* item : *friends) EXPECT_EQ(flagOf(item), "0");
    // Sending now names nobody.
    picker->onSendClick();
    // The request still goes out with nobody selected; its list field is simply empty, between the
    // second and third '|'.
    EXPECT_EQ(callsOf(takeHostCalls(), "sendFriendRequest"),
              std::vector<std::string>{"sendFriendRequest|java.util.ArrayList||[107087]|0"});

    // A tap on a tile selects its friend and the button turns red again.
    FriendPicCell* tile = FriendPicCell::create(static_cast<Dictionary*>(friends->objectAtIndex(1)), nullptr);
    ASSERT_NE(tile, nullptr);
    // The tile hangs on the scene rather than in the picker's grid. What it has in common with the
    // picker's list is the friend's dictionary, so the tap has to show up there and in the
    // picker's button.
    scene()->addChild(tile);
    tap(tile, touchOn(tile->getClickNode()));
    EXPECT_EQ(flagOf(friends->objectAtIndex(1)), "1");
    EXPECT_TRUE(tile->getSelectNode()->isVisible());
    EXPECT_TRUE(picker->getSelectionState());
    EXPECT_EQ(picker->getSelectButton()->getTitleForState(Control::State::NORMAL), "[101298]");
    picker->onSendClick();
    EXPECT_EQ(requestedIds(takeHostCalls()), std::vector<std::string>{"f1"});

    // The second tap clears it: nothing selected, blue.
    tap(tile, touchOn(tile->getClickNode()));
    EXPECT_EQ(flagOf(friends->objectAtIndex(1)), "0");
    EXPECT_FALSE(tile->getSelectNode()->isVisible());
    EXPECT_FALSE(picker->getSelectionState());
    // A touch beside the tile's area changes nothing.
    tap(tile, touchAtPoint(Vec2(-500, -500)));
    EXPECT_EQ(flagOf(friends->objectAtIndex(1)), "0");
    tile->removeFromParent();
}

TEST_F(FriendPickerTest, SearchMatchesLatinLettersInAnyCase) {
    HVRSafeObject<Array> friends = Array::create();
    // Each name doubles as the id. The nameless friend is in the list to be left out: even the
    // empty query shows four of the five.
    for (const char* name : {"Joanna", "ANNE", "Bob", "Анна", ""}) friends->addObject(friendOf(name, name));
    FacebookInviteView* picker = openPicker(friends.get());
    ASSERT_NE(picker, nullptr);
    // Case is ignored for Latin letters alone: "ann" finds both "Joanna" and "ANNE", while "анна"
    // does not find "Анна". The expected names stand in list order.
    const struct {
        const char* query;
        std::vector<std::string> shown;
    } cases[] = {
        {"ann", {"Joanna", "ANNE"}},
        {"", {"Joanna", "ANNE", "Bob", "Анна"}},
        {"Анна", {"Анна"}},
        {"анна", {}},
        {"zzz", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.query);
        // With the flags cleared first, the "1" found on the shown friends below has to come from
        // the search itself.
        picker->onSellectClick();  // clears every flag
        picker->getSearchBox()->setText(c.query);
        picker->onSearchClick();
        EXPECT_EQ(shownNames(picker), c.shown);
        for (Ref* item : *picker->getShownFriends()) EXPECT_EQ(flagOf(item), "1");
        // The state reads as selected even when the search found nobody.
        EXPECT_TRUE(picker->getSelectionState());
        EXPECT_EQ(picker->getTip()->isVisible(), c.shown.empty());
    }
}

TEST_F(FriendPickerTest, LongNamesAreCutToEightCharacters) {
    // Nine letters stay whole, ten are cut to eight plus dots. "Анна Мария" takes 19 bytes in
    // UTF-8 yet keeps eight characters, "Анна Мар", so the cut counts characters and not bytes.
    const struct {
        const char* name;
        const char* shown;
    } cases[] = {
        {"Ann", "Ann"},
        {"ABCDEFGHI", "ABCDEFGHI"},
        {"ABCDEFGHIJ", "ABCDEFGH..."},
        {"Анна Мария", "Анна Мар..."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FriendPicCell::shownName(c.name), c.shown);
        // The last argument is the selection flag, so the tile must show its mark without having
        // been tapped.
        FriendPicCell* tile = FriendPicCell::create(friendOf("1", c.name, "1"), nullptr);
        ASSERT_NE(tile, nullptr);
        EXPECT_EQ(tile->getNameLabel()->getString(), c.shown);
        EXPECT_TRUE(tile->getSelectNode()->isVisible());
    }
}

// The help request of the treasure mine posts its story when the configuration is on, the
// permissions are granted and the last story is at least Limit seconds old.
TEST_F(FriendPickerTest, TheHelpStoryIsPostedOncePerLimit) {
    // Builds a fresh entry in which just the ON field varies. Name, caption and description are
    // text keys; the story expected below holds what they resolve to, filled with the stored name
    // "Ann".
    auto share = [](const char* on) {
        auto* entry = Dictionary::create();
        const std::pair<const char*, const char*> fields[] = {
            {"ON", on},          {"Limit", "3600"},           {"permissions", "publish_actions"},
            {"name", "share_name"}, {"caption", "share_caption"}, {"linkDescription", "share_text"},
            {"link", "https://game.example/help"}, {"pictureUrl", "https://game.example/p.png"}, {"ref", "help"}};
        for (const auto& [key, value] : fields) entry->setObject(String::create(value), key);
        return entry;
    };
    data()->fbShareItems["call_for_help"] = share("1");
    store()->setStringForKey("FaceBook_Name", "Ann");
    socialKit(true, "publish_actions");
    FacebookInviteView* picker = openPicker(someFriends(2), "2");
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker->getSendButton()->getTitleForState(Control::State::NORMAL), "[107057]");
    const std::string story =
        "publishFeedDialog|Help Ann|Dig with Ann|Mine of Ann|https://game.example/help|https://game.example/p.png|1|help";

    takeHostCalls();
    picker->onSendClick();
    EXPECT_EQ(callsOf(takeHostCalls(), "publishFeedDialog"), std::vector<std::string>{story});
    // The time of the post is kept as text, and the cases below measure the limit from it.
    EXPECT_EQ(store()->getStringForKey("facebookCallForHelpTime"), std::to_string(kNow));

    // The first two rows meet the 3600 s limit from both sides: 3599 is too early, 3600 is enough.
    // The others wait far longer, 14400 s and more, so that the switch, the permission or the
    // login alone decides.
    const struct {
        const char* name;
        int secondsLater;
        const char* on;
        bool loggedIn;
        const char* granted;
        bool posted;
    } cases[] = {
        {"within the limit", 3599, "1", true, "publish_actions", false},
        {"after the limit", 3600, "1", true, "publish_actions", true},
        {"switched off", 7200 * 2, "0", true, "publish_actions", false},
        {"not granted", 7200 * 4, "1", true, "email", false},
        {"not logged in", 7200 * 6, "1", false, "publish_actions", false},
    };
    // Follows the stored post time, so it moves on a post and on nothing else. After the second
    // row it is kNow + 3600, and "switched off" therefore runs at kNow + 18000.
    int last = kNow;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        data()->fbShareItems["call_for_help"] = share(c.on);
        socialKit(c.loggedIn, c.granted);
        data()->setWorldTime(last + c.secondsLater, 0);
        takeHostCalls();
        picker->onSendClick();
        const std::vector<std::string> calls = takeHostCalls();
        // The friend request goes out in each case; the conditions hold back the story alone.
        EXPECT_EQ(callsOf(calls, "sendFriendRequest").size(), 1u);
        EXPECT_EQ(callsOf(calls, "publishFeedDialog").size(), c.posted ? 1u : 0u);
        if (c.posted) last += c.secondsLater;
        EXPECT_EQ(store()->getStringForKey("facebookCallForHelpTime"), std::to_string(last));
    }
    // Without the configuration nothing is posted.
    data()->fbShareItems.clear();
    socialKit(true, "publish_actions");
    // Time, login and permission would all allow a post here, which leaves the missing entry as
    // the reason for none.
    data()->setWorldTime(last + 100000, 0);
    takeHostCalls();
    picker->onSendClick();
    EXPECT_TRUE(callsOf(takeHostCalls(), "publishFeedDialog").empty());
}

// A touch outside the frame closes the picker, which gives the outside screen back.
TEST_F(FriendPickerTest, AnOutsideTouchClosesThePicker) {
    // A null list is accepted and behaves like an empty one: no friends and the tip showing.
    FacebookInviteView* picker = openPicker(nullptr);
    ASSERT_NE(picker, nullptr);
    pumpFrames(2);
    EXPECT_TRUE(picker->getShownFriends()->count() == 0 && picker->getTip()->isVisible());
    tap(picker, touchOn(picker->getViewBg()));
    pumpFrames(2);
    EXPECT_EQ(topDialog<FacebookInviteView>(), picker);
    // Raised by hand, since nothing was sent in this test; otherwise the check that closing resets
    // it would prove nothing.
    data()->outsideViewOpen = true;
    tap(picker, touchAtPoint(Vec2(320, 5000)));
    // Closing is given 60 frames to finish before the top dialog is looked up.
    pumpFrames(60);
    EXPECT_EQ(topDialog<FacebookInviteView>(), nullptr);
    EXPECT_FALSE(data()->outsideViewOpen);
}

}  // namespace
