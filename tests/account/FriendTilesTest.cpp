/*
 * Checks the treasure mine's friend tiles and help records: how names, pictures and ages are shown
 * and what a tap sets off. Tiles are placed on a strip in the running scene, filled from a record
 * and tapped through touches at the centre of their click node. A tap on an asking friend changes
 * the record at once and the server's reply may undo that, so the record is read both before and
 * after the reply has settled.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Ext/GUI/HVRLabel.h"
#include "Ext/LoadWebImg.h"
#include "account/TreasureMineFixture.h"
#include "controller/HVRDialogController.h"
#include "view/dialog/facebook/FBHelpRecordCell.h"
#include "view/dialog/facebook/FBHelpRecordView.h"
#include "Ext/HVRSocialMineNotifications.h"
#include "logincommands/LoginCommandsFixture.h"
#include "support/PostLog.h"

using namespace engine;
using json = nlohmann::json;

namespace {

class FriendTilesTest : public TreasureMineFixture {
protected:
    void SetUp() override {
        TreasureMineFixture::SetUp();
        strip = Node::create();
        strip->setContentSize(Size(640, 300));
        Director::getInstance()->getRunningScene()->addChild(strip.get());
    }
    void TearDown() override {
        // TearDown runs even after a fatal failure in SetUp, when strip may still be null. The
        // strip leaves the scene with its tiles before the base fixture is taken down.
        if (strip) strip->removeFromParent();
        strip = nullptr;
        TreasureMineFixture::TearDown();
    }

    // A tile on the strip showing the record.
    FBFriendCell* tile(HVRFBFriendInfo* record) {
        FBFriendCell* cell = FBFriendCell::create();
        // ASSERT macros work only in functions returning void, so this records the failure and
        // returns null for the caller to check.
        EXPECT_NE(cell, nullptr);
        if (!cell) return nullptr;
        cell->setPosition(Vec2(100, 50));
        strip->addChild(cell);
        cell->setData(record, strip.get());
        return cell;
    }
    static HVRFBFriendInfo* friendRecord(const std::string& name, int asking, const std::string& id = "100") {
        HVRFBFriendInfo* record = HVRFBFriendInfo::create();
        record->id = id;
        record->name = name;
        record->askingHelp = asking;
        record->gameUid = "g7";
        record->serverId = 7;
        // Empty for an id that is not made of digits; the tile then loads no picture.
        record->picture = HVRFBFriendInfo::digitPictureAddress(id);
        return record;
    }
    // dragX moves the touch sideways before it ends: 29 still counts as a tap, 40 does not. A
    // failed ASSERT in here leaves this helper, not the test that called it.
    static void tap(FBFriendCell* cell, float dragX = 0) {
        const Vec2 at = centreOf(cell->getClickNode());
        Touch touch;
        touch.setTouchInfo(0, at, true);
        ASSERT_TRUE(cell->onTouchBegan(&touch, nullptr));
        touch.setTouchInfo(0, Vec2(at.x + dragX, at.y), false);
        cell->onTouchEnded(&touch, nullptr);
    }

    HVRSafeObject<Node> strip;
};

TEST_F(FriendTilesTest, NamesAreCutByCharactersAndPicturesNeedADigitId) {
    struct Case {
        const char* name;
        std::string shown;
    };
    // Bytes decide whether to cut, characters where. The third name has nine characters but 11
    // bytes, so it is cut and keeps seven letters and one two-byte character.
    const Case cases[] = {
        {"Abcdefghi", "Abcdefghi"},             // 9 bytes: whole
        {"Abcdefghij", "Abcdefgh..."},          // 10 bytes: 8 characters
        {"abcdefg\xC3\x84\xC3\x84", "abcdefg\xC3\x84..."},  // never inside a character
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FBFriendCell* cell = tile(friendRecord(c.name, 0));
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->getNameLabel()->getString(), c.shown);
    }

    struct Picture {
        const char* id;
        const char* host;
        std::string address;
    };
    // An id with other characters than digits, or none at all, gives no address. In the last row
    // the configured host is not https, so the default host is used instead.
    const Picture pictures[] = {
        {"123", "https://graph.example", "https://graph.example/123/picture?type=square"},
        {"12/../x", "https://graph.example", ""},
        {"", "https://graph.example", ""},
        {"123", "http://plain.example", "https://graph.facebook.com/123/picture?type=square"},
    };
    for (const Picture& p : pictures) {
        SCOPED_TRACE(p.id);
        HVRSettings::set("socialGraphHost", p.host);
        EXPECT_EQ(HVRFBFriendInfo::digitPictureAddress(p.id), p.address);
    }
    // Tiles built from here on load from the loopback host, so the test does not depend on a
    // public service.
    HVRSettings::set("socialGraphHost", "https://127.0.0.1:9");
    FBFriendCell* cell = tile(friendRecord("Ann", 0, "x/y"));
    EXPECT_TRUE(cell->getIconNode()->getChildren().empty()) << "no picture without an address";
    cell = tile(friendRecord("Ann", 1, "55"));
    ASSERT_EQ(cell->getIconNode()->getChildrenCount(), 1u);
    EXPECT_NE(dynamic_cast<LoadWebImg*>(cell->getIconNode()->getChildren()[0]), nullptr);
    EXPECT_TRUE(cell->getHelpNode()->isVisible());
}

TEST_F(FriendTilesTest, TapsHelpAskingFriendsAndNameTheOthers) {
    HVRFBFriendInfo* quiet = friendRecord("Bo", 0);
    FBFriendCell* cell = tile(quiet);
    ASSERT_NE(cell, nullptr);
    tap(cell);
    EXPECT_EQ(shownHintText(), "[107079 Bo]");
    // Without this the first tap's hint could still be up when the drag is expected to show none.
    removeHintCards();
    tap(cell, 40);
    EXPECT_EQ(shownHintText(), "") << "a drag is no tap";

    HVRFBFriendInfo* asking = friendRecord("Ann", 1);
    cell = tile(asking);
    tap(cell, 29);
    // The call is cleared by the tap itself; the reply is waited for afterwards.
    EXPECT_EQ(asking->askingHelp, 0);
    EXPECT_FALSE(cell->getHelpNode()->isVisible());
    ASSERT_TRUE(settled("mine.help", 1));
    const json params = lastSent("mine.help");
    // server and gUid are taken from the friend's record, while fbName is not the friend's name
    // "Ann".
    EXPECT_EQ(params, (json{{"server", 7}, {"gUid", "g7"}, {"fbName", "Me"}}));
    EXPECT_EQ(shownHintText(), "[107074 Ann]");
    removeHintCards();

    // A refused help gives the friend's call back.
    server.setReply("mine.help", {{"errorCode", "E107"}});
    // The help above left the flag at 0. Setting it by hand is followed by refreshHelpData so that
    // the tile's help node matches the record again before the tap.
    asking->askingHelp = 1;
    cell->refreshHelpData(nullptr);
    tap(cell);
    EXPECT_FALSE(cell->getHelpNode()->isVisible());
    ASSERT_TRUE(settled("mine.help", 2));
    EXPECT_EQ(asking->askingHelp, 1);
    EXPECT_TRUE(cell->getHelpNode()->isVisible());
    // A refusal brings back the flag and the help node but shows no hint, unlike the accepted
    // help.
    EXPECT_EQ(shownHintText(), "");
}

TEST_F(FriendTilesTest, InviteTilesAndAnUnlinkedAccount) {
    HVRFBFriendInfo* placeholder = HVRFBFriendInfo::create();
    placeholder->id = "12241111";
    placeholder->placeholder = true;
    FBFriendCell* cell = tile(placeholder);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->getLine(1)->getString(), "[107034]");
    EXPECT_EQ(cell->getLine(2)->getString(), "[107035]");
    EXPECT_FALSE(cell->getDefIcon()->isVisible());
    // The log has to exist before the tap to count the notification it posts.
    PostLog posts({notice::kFBOpenInviteView});
    tap(cell);
    EXPECT_EQ(posts.count(notice::kFBOpenInviteView), 1);

    store()->setStringForKey("facebookUserID", "");
    tap(cell);
    // Still the one post from the first tap: without a linked account the tile shows a hint
    // instead.
    EXPECT_EQ(posts.count(notice::kFBOpenInviteView), 1);
    EXPECT_EQ(shownHintText(), "[107072]");
}

TEST_F(FriendTilesTest, HelpRecordsTellTheirAge) {
    struct Case {
        int64_t seconds;
        std::string shown;
    };
    // Division rounds down and minutes have a floor of 1. So 0 and 59 s read 1, 3599 s reads 59
    // minutes, 3600 s one hour, 86399 s 23 hours, and 200000 s two days.
    const Case cases[] = {{0, "1[105590] [105593]"},     {59, "1[105590] [105593]"},    {60, "1[105590] [105593]"},
                          {3599, "59[105590] [105593]"}, {3600, "1[105591] [105593]"}, {86399, "23[105591] [105593]"},
                          {86400, "1[105592] [105593]"}, {200000, "2[105592] [105593]"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        EXPECT_EQ(FBHelpRecordCell::ageText(c.seconds), c.shown);
    }
    // A record of 59 s ago, through the server clock.
    const int64_t given = (int64_t{kNow} - 59) * 1000;
    // The record carries its time as text in milliseconds, hence the factor of 1000 above. An age
    // of 59 s falls under the floor and reads 1.
    FBHelpRecordCell* cell =
        FBHelpRecordCell::create(makeReply({{"name", "Ann"}, {"time", std::to_string(given)}}));
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->getDescLabel()->getString(), "[107064 Ann]");
    EXPECT_EQ(cell->getTimeLabel()->getString(), "1[105590] [105593]");
}

TEST_F(FriendTilesTest, HelpRecordViewListsTheServersRecords) {
    server.setReply("mine.help.info", {{"result", json::array({{{"name", "Ann"}, {"time", "1"}}, "stray",
                                                               {{"name", "Bo"}, {"time", "2"}}})}});
    FBHelpRecordView* view = FBHelpRecordView::create();
    ASSERT_NE(view, nullptr);
    HVRDialogController::getInstance()->addDialog(view, false, true);
    ASSERT_TRUE(settled("mine.help.info", 1));
    // Three entries came in, but "stray" is not an object and is left out.
    EXPECT_EQ(view->getRecords()->count(), 2u);
    EXPECT_FALSE(view->getTip()->isVisible());

    // The new reply has to be in place before the second view opens, because opening it sends the
    // request.
    server.setReply("mine.help.info", {{"result", json::array()}});
    FBHelpRecordView* empty = FBHelpRecordView::create();
    HVRDialogController::getInstance()->addDialog(empty, false, true);
    ASSERT_TRUE(settled("mine.help.info", 2));
    EXPECT_EQ(empty->getRecords()->count(), 0u);
    EXPECT_TRUE(empty->getTip()->isVisible());
}

}  // namespace
