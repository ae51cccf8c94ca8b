// The player profile against the development server: opened by uid on the "get.user.info" reply
// (and not on an error), its name line, medal and stars, the figures of its header and
// statistics sheet, the invitation rule and the own profile's refresh from "get.power.info".

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "controller/HVRGoldMineController.h"
#include "profile/ProfileFixture.h"
#include "view/dialog/HVRChangeNickNameDlg.h"

using namespace engine;
using nlohmann::json;

namespace {

using profile::ProfileFixture;

// The helpers turn a finished dialog into plain values, and a missing sheet, row or star still
// gives an answer. Such a gap then shows up as a failed comparison in the test rather than as a
// null dereference inside the helper.
class ProfileDialogTest : public ProfileFixture {
protected:
    // Looks at the direct children of the sheet and skips those that are no RoleCell, so titles or
    // lines placed between the rows do not count. A dialog without a sheet yields an empty list.
    static std::vector<RoleCell*> rows(HVRRoleInfoDlg* dialog) {
        std::vector<RoleCell*> cells;
        if (Node* sheet = dialog->getSheet())
            for (Node* child : sheet->getChildren())
                if (auto* cell = dynamic_cast<RoleCell*>(child)) cells.push_back(cell);
        return cells;
    }
    // The value of the sheet's row named so (its title without the colon).
    static std::string rowValue(HVRRoleInfoDlg* dialog, const std::string& name) {
        // The first row with the title wins. When none matches, the text "<no row>" is returned,
        // which no expected figure equals, so the failure message itself says that the row was
        // missing.
        for (RoleCell* cell : rows(dialog))
            if (cell->getNameLabel()->getString() == name) return cell->getValueLabel()->getString();
        return "<no row>";
    }
    static std::vector<bool> starsOn(HVRRoleInfoDlg* dialog) {
        std::vector<bool> on;
        // The stars are found by their tags 0 to 4, and the result is in tag order: a medal at
        // level 2 reads true, true, false, false, false. A tag without a child, or one that is no
        // Sprite, counts as a star that is off, since the cast gives null.
        for (int tag = 0; tag < 5; ++tag) {
            auto* star = dynamic_cast<Sprite*>(dialog->getStarNode()->getChildByTag(tag));
            on.push_back(star && star->getDisplayName() == "icon_xingxing01.png");
        }
        return on;
    }
};

// No reply is set here, so the figures come from what the development server answers by default
// for uid 42. The other tests that need special values script the reply first.
TEST_F(ProfileDialogTest, ByUidTheProfileOpensOnTheReplyWithTheTagAndThatPlayersWall) {
    HVRRoleInfoDlg* dialog = openByUid("42");
    EXPECT_EQ(lastSent("get.user.info"), (json{{"uid", "42"}}));
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->getUid(), "42");
    EXPECT_EQ(dialog->getPlayer()->uid, "42");
    // The tag in brackets is the alliance's short name put before the player's name; a player
    // outside any alliance has the bare name, as the tests of poor replies below check.
    EXPECT_EQ(labelText(dialog->getNameLabel()), "(ABC)Ally");
    EXPECT_EQ(dialog->getPlayer()->getAllianceId(), "al-7");
    EXPECT_EQ(dialog->getPlayer()->allianceInfo.serverId, dialog->getPlayer()->serverId);
    EXPECT_TRUE(dialog->getOtherNode()->isVisible());
    EXPECT_EQ(dialog->getMedalId(), "501");
    HVRAchievementController* medals = HVRAchievementController::getInstance();
    // The wall of the viewed player lives in the achievement controller, not in the dialog. Medal
    // 501 is the one on show, while 502 is merely on the wall with its own level of 2.
    ASSERT_NE(medals->getOtherMedal("501"), nullptr);
    EXPECT_TRUE(medals->getOtherMedal("501")->obtained);
    EXPECT_EQ(medals->getOtherMedal("502")->level, 2);
    // The reply's medal at level 6: the stars give way to "X6".
    EXPECT_FALSE(dialog->getStarNode()->isVisible());
    EXPECT_TRUE(dialog->getSpeStarNode()->isVisible());
    EXPECT_EQ(labelText(dialog->getSpeStarLabel()), "X6");
}

// The reply names the shown medal in "medal", but its level is looked up in "medalList". Levels up
// to 5 light that many stars; the default reply's level 6 in the test above is the first that
// switches to the number.
TEST_F(ProfileDialogTest, StarsFollowTheShownMedalsLevelUpToFive) {
    struct Case {
        const char* name;
        json medalList;
        std::vector<bool> on;
    } cases[] = {
        {"level 5: five stars", json::array({{{"id", "502"}, {"level", "5"}}}), {true, true, true, true, true}},
        {"level 2", json::array({{{"id", "502"}, {"level", "2"}}}), {true, true, false, false, false}},
        {"not on the wall: no star", json::array(), {false, false, false, false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The levels are sent as strings, and the whole reply is replaced for each row. With an
        // empty list the medal 502 is still named as the shown one, yet it has no level to light a
        // star with.
        server.setReply("get.user.info", {{"uid", "7"}, {"name", "Bo"}, {"medal", "502"}, {"medalList", c.medalList}});
        HVRRoleInfoDlg* dialog = openByUid("7");
        ASSERT_NE(dialog, nullptr);
        EXPECT_TRUE(dialog->getStarNode()->isVisible());
        EXPECT_FALSE(dialog->getSpeStarNode()->isVisible());
        EXPECT_EQ(starsOn(dialog), c.on);
        // The old profile has to go before the next row. openByUid returns whatever profile is on
        // top, so a dialog left over from this row could pass for the one the next reply should
        // have opened.
        dialogs()->removeAllDialog();
        pumpFrames(2);
    }
}

TEST_F(ProfileDialogTest, BadRepliesOpenNothingOrAPlainProfile) {
    // An error: nothing opens (the framework shows the text).
    ASSERT_TRUE(server.useScriptedError("get.user.info", true));
    // Null here means that no profile is on top. An error notice may well be the current dialog;
    // the cast to HVRRoleInfoDlg turns that into null too.
    EXPECT_EQ(openByUid("42"), nullptr);
    // The scripted error would otherwise answer the requests below as well, and the set replies
    // would not be reached.
    server.useScriptedError("get.user.info", false);

    // No alliance and a medal list that is no array: the name alone, an empty wall.
    server.setReply("get.user.info", {{"uid", "8"}, {"name", "<b>Eve</b>"}, {"medalList", "501"}});
    HVRRoleInfoDlg* dialog = openByUid("8");
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(labelText(dialog->getNameLabel()), "<b>Eve</b>") << "plain label text";
    EXPECT_FALSE(dialog->getPlayer()->isInAlliance());
    HVRMedalInfo* medal = HVRAchievementController::getInstance()->getOtherMedal("501");
    // An empty wall may be a missing record or a record that is not obtained; both are accepted.
    // The fixture purges the achievement controller before each test, so a medal seen here could
    // not stem from an earlier one.
    EXPECT_TRUE(!medal || !medal->obtained);
    dialogs()->removeAllDialog();

    // An "alliance" without its nested record leaves the player outside any alliance.
    server.setReply("get.user.info", {{"uid", "9"}, {"name", "Flo"}, {"alliance", {{"rank", "2"}}}});
    dialog = openByUid("9");
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(labelText(dialog->getNameLabel()), "Flo");
    dialogs()->removeAllDialog();

    // An empty uid asks nothing.
    const size_t before = framesOf("get.user.info").size();
    HVRRoleInfoDlg::createInfoByUid("");
    settleReplies();
    EXPECT_EQ(framesOf("get.user.info").size(), before);
}

// The bar is exp divided by maxExp, held between 0.001 and 1: 250 of 1,000 gives 0.25, 2,500 of
// 1,000 stops at 1, and -5 of 1,000 rises to 0.001. The text beside it keeps the raw figures. The
// win rate is the share of won battles in whole per cent, so 1 won and 2 lost gives 33, and no
// battle at all gives 0 without a division by zero.
TEST_F(ProfileDialogTest, TheExperienceBarAndTheWinRateStayInTheirRange) {
    struct Case {
        int exp, maxExp;
        float bar;
        const char* expText;
        int won, lost;
        const char* rate;
    } cases[] = {
        {50, 0, 1.0f, "50/0", 0, 0, "0 %"},          // maxExp 0 counts as 1
        {0, 100, 0.001f, "0/100", 3, 1, "75 %"},     // exp 0: the least bar
        {2500, 1000, 1.0f, "2,500/1,000", 1, 2, "33 %"},  // above the max: full
        {250, 1000, 0.25f, "250/1,000", 5, 0, "100 %"},
        {-5, 1000, 0.001f, "-5/1,000", 0, 9, "0 %"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expText);
        HVRPlayerInfo* player = otherPlayer("u-x", "Xena");
        player->exp = c.exp;
        player->maxExp = c.maxExp;
        player->battleWin = c.won;
        player->battleLose = c.lost;
        player->armyKill = 1234567;
        // The dialog is not put on the screen here: create alone already fills the header and the
        // sheet, so the figures can be read at once. The record must therefore be complete before
        // this call.
        HVRRoleInfoDlg* dialog = HVRRoleInfoDlg::create(player, 1);
        ASSERT_NE(dialog, nullptr);
        EXPECT_FLOAT_EQ(dialog->getExpBar()->getScaleX(), c.bar);
        EXPECT_EQ(labelText(dialog->getExpLabel()), c.expText);
        EXPECT_EQ(rowValue(dialog, "Win rate"), c.rate);
        EXPECT_EQ(rowValue(dialog, "Kills"), "1,234,567");
        // The number of rows does not depend on the figures; the same 16 are there for a player
        // without a single battle.
        EXPECT_EQ(rows(dialog).size(), 16u);
    }
}

// The first row meets every condition, and each later one breaks a condition or changes the
// button's purpose. Title and state are separate results: a player already in an alliance gives an
// enabled "Alliance" button, while a rank of 2 leaves the title "Invite" but disables it.
TEST_F(ProfileDialogTest, TheInvitationIsOfferedOnlyByAnOfficerOnTheOwnServerToAPlayerWithoutAlliance) {
    struct Case {
        const char* name;
        int ownRank;
        bool ownInAlliance;
        int viewServer;
        bool playerInAlliance;
        int playerServer;
        int playerFaction;
        bool enabled;
        const char* title;
    } cases[] = {
        {"rank 3, own server, player alone", 3, true, 3, false, 3, 1, true, "Invite"},
        {"rank 2", 2, true, 3, false, 3, 1, false, "Invite"},
        {"own player outside any alliance", 0, false, 3, false, 3, 1, false, "Invite"},
        {"visiting another server", 4, true, 5, false, 3, 1, false, "Alliance"},
        {"player already in an alliance", 4, true, 3, true, 3, 1, true, "Alliance"},
        {"player of another server", 4, true, 3, false, 6, 1, false, "Invite"},
        {"player of another faction", 4, true, 3, false, 3, 2, false, "Invite"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        self().setAllianceId(c.ownInAlliance ? "al-own" : "");
        self().allianceInfo.rank = c.ownRank;
        // The own player's home server stays 3 from the fixture; only the server being looked at
        // changes. A value of 5 thus means a visit, which disables the button even for rank 4.
        self().viewServerId = c.viewServer;
        HVRPlayerInfo* player = otherPlayer("u-y", "Yan");
        player->setAllianceId(c.playerInAlliance ? "al-9" : "");
        player->serverId = c.playerServer;
        player->shili = c.playerFaction;
        HVRRoleInfoDlg* dialog = HVRRoleInfoDlg::create(player, 1);
        ASSERT_NE(dialog, nullptr);
        ControlButton* alliance = dialog->getAllianceButton();
        ASSERT_NE(alliance, nullptr);
        EXPECT_EQ(alliance->isEnabled(), c.enabled);
        EXPECT_EQ(alliance->getTitleForState(Control::State::NORMAL), c.title);
    }
    // The part below needs the own player at home and must not depend on which row of the table
    // ran last.
    self().viewServerId = 3;

    // The invitation: "al.invite" for the player, then the hint.
    self().setAllianceId("al-own");
    self().allianceInfo.rank = 3;
    HVRPlayerInfo* player = otherPlayer("u-z", "Zed");
    HVRRoleInfoDlg* dialog = HVRRoleInfoDlg::create(player, 1);
    ASSERT_NE(dialog, nullptr);
    ASSERT_GE(dialogs()->addDialogInView(dialog, true), 0);
    // Taken before the press, so that the wait below is for one more frame than were there
    // already.
    const size_t before = framesOf("al.invite").size();
    dialog->getAllianceButton()->sendActionsForControlEvents(Control::EventType::TOUCH_UP_INSIDE);
    ASSERT_TRUE(waitFor("al.invite", before + 1));
    EXPECT_EQ(lastSent("al.invite"), (json{{"playerId", "u-z"}}));
    // The whole list is compared, so a second hint would fail the test as much as a missing one.
    EXPECT_EQ(hintTexts(), std::vector<std::string>{"Invitation sent"});
}

TEST_F(ProfileDialogTest, TheOwnProfileShowsTheOwnRecordAndRefreshesFromThePowerFigures) {
    self().level = 12;
    self().setAllianceId("al-own");
    self().allianceInfo.abbr = "OWN";
    self().armyPower = 100;
    // The reply is set before the dialog exists, because the dialog asks for the figures by
    // itself, with no call from the test.
    server.setReply("get.power.info", {{"armyPower", "1200"}, {"buildingPower", "34"}, {"armyKill", "77"}});
    const size_t before = framesOf("get.power.info").size();
    // The dialog gets the live own record and the mode 0, where the other players' profiles are
    // created with 1. No "get.user.info" is needed for it.
    HVRRoleInfoDlg* dialog = HVRRoleInfoDlg::create(&self(), 0);
    ASSERT_NE(dialog, nullptr);
    ASSERT_GE(dialogs()->addDialogInView(dialog, true), 0);
    EXPECT_EQ(labelText(dialog->getNameLabel()), "(OWN)Me");
    EXPECT_EQ(labelText(dialog->getLevelLabel()), "Lv. 12");
    EXPECT_EQ(labelText(dialog->getServerLabel()), "Server #3");
    EXPECT_FALSE(dialog->getOtherNode()->isVisible());
    // Read before the wait below lets the answer in, so this is still the figure of the stored
    // record.
    EXPECT_EQ(labelText(dialog->getPowerLabel()), "100");

    ASSERT_TRUE(waitFor("get.power.info", before + 1));
    // The new total is 1,200 for the army plus 34 for the buildings. The reply's army figure
    // replaces the old 100; adding it would have given 1,334.
    EXPECT_EQ(labelText(dialog->getPowerLabel()), "1,234");
    EXPECT_EQ(rowValue(dialog, "Power"), "1,234");
    EXPECT_EQ(rowValue(dialog, "Kills"), "77");
    EXPECT_EQ(rows(dialog).size(), 16u) << "the sheet is built anew, not added to";
}

}  // namespace

namespace {

class ProfileTouchTest : public ProfileFixture {
protected:
    // A touch that begins and ends at the middle of the node, handed to the target.
    template <typename T>
    static void tapOn(T* target, Node* node, Vec2 offset = Vec2::ZERO) {
        // The fatal checks of the test framework need a function returning void, and they leave
        // only this helper. A failed tap is reported, but the calling test goes on to its next
        // line.
        ASSERT_NE(node, nullptr);
        const Size size = node->getContentSize();
        Touch touch;
        touch.setTouchInfo(1, node->convertToWorldSpace(Vec2(size.width / 2, size.height / 2)) + offset, true);
        // The end of a touch is delivered only if the target claimed its beginning, which is what
        // a true result stands for.
        ASSERT_TRUE(target->onTouchBegan(&touch, nullptr));
        target->onTouchEnded(&touch, nullptr);
    }
};

// The same spot on the name acts differently for the two kinds of profile: on the own one it opens
// the rename, on another player's it must leave the profile on top.
TEST_F(ProfileTouchTest, TheOwnNameRenamesAndAnotherPlayersPictureGrowsAndShrinksBack) {
    HVRRoleInfoDlg* own = HVRRoleInfoDlg::create(&self(), 0);
    ASSERT_NE(own, nullptr);
    ASSERT_GE(dialogs()->addDialogInView(own, true), 0);
    tapOn(own, own->getNameTouchNode());
    auto* rename = current<HVRChangeNickNameDlg>();
    ASSERT_NE(rename, nullptr);
    EXPECT_EQ(rename->getKind(), "200021");
    // An empty target means the player's own name; a captive's rename carries the captive's uid
    // there.
    EXPECT_EQ(rename->getTarget(), "");
    dialogs()->removeAllDialog();
    pumpFrames(2);

    // Another player's name is no rename; the picture opens the enlarged one.
    HVRPlayerInfo* player = otherPlayer("u-p", "Pia");
    // The record's picture name has no extension; the enlarged view is expected to use "g012.png",
    // a built-in picture and not a custom one.
    player->pic = "g012";
    HVRRoleInfoDlg* other = HVRRoleInfoDlg::create(player, 1);
    ASSERT_GE(dialogs()->addDialogInView(other, true), 0);
    tapOn(other, other->getNameTouchNode());
    EXPECT_EQ(current<HVRRoleInfoDlg>(), other);
    other->getPictureButton()->sendActionsForControlEvents(Control::EventType::TOUCH_UP_INSIDE);
    auto* big = current<HeadBigView>();
    ASSERT_NE(big, nullptr);
    EXPECT_EQ(big->getPicture(), "g012.png");
    EXPECT_FALSE(big->isCustom());
    EXPECT_FALSE(big->isClickable()) << "not while it grows";
    // Touches are ignored during the growth, so the scale and the taps are checked only once the
    // view has become clickable.
    ASSERT_TRUE(pumpUntil([big] { return big->isClickable(); }));
    EXPECT_FLOAT_EQ(big->getHolder()->getScale(), big->getTargetScale());
    // A touch on the picture keeps it; one outside shrinks it back and closes it.
    tapOn(big, big->getHolder());
    EXPECT_TRUE(big->isClickable());
    Touch outside;
    // The point lies near the corner of the screen, away from the picture in the middle.
    outside.setTouchInfo(1, Vec2(2, 2), true);
    big->onTouchBegan(&outside, nullptr);
    big->onTouchEnded(&outside, nullptr);
    EXPECT_FALSE(big->isClickable());
    // The view removes itself at the end of its shrinking, and the profile underneath becomes
    // current again. The pointer big is not read after this wait, as the view may be gone by then.
    ASSERT_TRUE(pumpUntil([other] { return current<HVRRoleInfoDlg>() == other; }));
}

}  // namespace

namespace {

class FriendButtonTest : public ProfileFixture {
protected:
    void TearDown() override {
        // The friend controller is a singleton that keeps the switch, the friends and the
        // applications, so a test that left them behind would change the buttons of the next one.
        HVRGoldMineController::purgeData();
        ProfileFixture::TearDown();
    }
};

TEST_F(FriendButtonTest, FriendshipIsOfferedOnlyWithTheFeatureOnToAnotherPlayerOfTheOwnFaction) {
    struct Case {
        const char* name;
        bool feature;
        int faction;
        const char* uid;
        bool friendAlready;
        bool applied;
        bool enabled;
        const char* title;  ///< null: the title stays
    } cases[] = {
        {"a stranger", true, 1, "u-f", false, false, true, "Add friend"},
        {"a friend", true, 1, "u-f", true, false, true, "Remove friend"},
        {"an application waits", true, 1, "u-f", false, true, false, "Applied"},
        {"another faction", true, 2, "u-f", false, false, false, nullptr},
        {"the feature off", false, 1, "u-f", false, false, false, nullptr},
        {"no uid", true, 1, "", false, false, false, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Most rows use the same uid, so the friendship or application of one row would still hold
        // in the next. The instance is fetched again after the purge, since the pointer from the
        // row before no longer counts.
        HVRGoldMineController::purgeData();
        HVRGoldMineController* friends = HVRGoldMineController::getInstance();
        friends->friendSwitch = c.feature;
        friends->setFriend(c.uid, c.friendAlready);
        if (c.applied) friends->startApplyFriend(c.uid);
        HVRPlayerInfo* player = otherPlayer(c.uid, "Fay");
        player->shili = c.faction;
        // The friend state has to be in the controller before this call, as the title and the
        // enabled state are read from the new dialog without any refresh.
        HVRRoleInfoDlg* dialog = HVRRoleInfoDlg::create(player, 1);
        ASSERT_NE(dialog, nullptr);
        ControlButton* button = dialog->getFriendButton();
        EXPECT_EQ(button->isEnabled(), c.enabled);
        if (c.title) {
            EXPECT_EQ(button->getTitleForState(Control::State::NORMAL), c.title);
        } else {
            // Without friendship the three buttons share the row.
            EXPECT_FLOAT_EQ(dialog->getAllianceButton()->getPositionX(), 120);
            EXPECT_FLOAT_EQ(button->getPositionX(), 320);
            EXPECT_FLOAT_EQ(dialog->getMessageButton()->getPositionX(), 520);
            EXPECT_FLOAT_EQ(button->getPreferredSize().width, 180);
        }
        if (c.faction != 1) {
            EXPECT_FALSE(dialog->getAllianceButton()->isEnabled());
        }
    }
}

// One press serves both purposes, chosen by the state in the controller: u-new is a stranger and
// is applied to, u-old is a friend and is removed. No frame is pumped after the press, so the
// button is seen while the answer is still awaited, when a second press must not be possible.
TEST_F(FriendButtonTest, TheFriendButtonAppliesOrRemovesAndWaitsForTheAnswer) {
    HVRGoldMineController* friends = HVRGoldMineController::getInstance();
    friends->friendSwitch = true;
    friends->setFriend("u-old", true);
    for (const char* uid : {"u-new", "u-old"}) {
        SCOPED_TRACE(uid);
        HVRRoleInfoDlg* dialog = HVRRoleInfoDlg::create(otherPlayer(uid, "Fay"), 1);
        ASSERT_NE(dialog, nullptr);
        dialog->getFriendButton()->sendActionsForControlEvents(Control::EventType::TOUCH_UP_INSIDE);
        EXPECT_FALSE(dialog->getFriendButton()->isEnabled());
    }
    // Comparing the full lists also shows that neither uid ended up in the other's list.
    EXPECT_EQ(friends->getSentApplications(), std::vector<std::string>{"u-new"});
    EXPECT_EQ(friends->getSentRemovals(), std::vector<std::string>{"u-old"});
}

}  // namespace
