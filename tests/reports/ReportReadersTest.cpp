// The occupation and missile readers against the development server: their drawing from the
// record, their detail arriving by "mail.read", their save and their blocks.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRNotificationCenter.h"
#include "mail/MailFixture.h"
#include "support/Pump.h"
#include "reports/ReportViewsFixture.h"
#include "scene/world/HVRWorldController.h"
#include "view/dialog/HVRRoleInfoDlg.h"
#include "view/dialog/mail/DetectArmyCell.h"
#include "view/dialog/mail/HVRAtkInfoCell.h"
#include "view/dialog/mail/HVRDefInfoCell.h"
#include "view/dialog/mail/HVRMailMissileDlg.h"
#include "view/dialog/mail/OccupyMailPopUpView.h"

using namespace engine;
using json = nlohmann::json;

namespace {

// An index, not a pair of coordinates. The tests turn it into x and y with the same
// getPointByIndex() call for every expected text.
constexpr int kTile = 721801;

// A reader can be opened in two states here. withDetail() gives a record whose detail is already
// parsed, so the view draws at once; held(fields()) gives one without it, so the view has to fetch
// it by "mail.read" and draw on the notice.
class ReportReadersTest : public MailFixture {
protected:
    ReportReadersTest() : MailFixture(reportViewTexts()) {}
    void SetUp() override {
        MailFixture::SetUp();
        // This makes "u77" the player's own uid. A missile report whose attacker has it is the
        // player's own and gets a different attack line.
        data()->playerInfo.uid = "u77";
        data()->outsideViewOpen = false;
    }
    void TearDown() override {
        HVRDialogController::getInstance()->removeAllDialog();
        step();
        MailFixture::TearDown();
    }

    // Just the envelope of a mail, with no detail in it. Numbers are written as strings, as in the
    // folders' records.
    static json fields(const std::string& uid, int type) {
        return {{"uid", uid}, {"type", std::to_string(type)}, {"status", "1"}, {"fromName", "Nia"},
                {"createTime", "1700000000000"}};
    }
    // The mail held by the box, its detail parsed as "mail.read" parses it.
    static HVRMailInfo* withDetail(const std::string& uid, int type, const json& detail) {
        HVRMailInfo* record = held(fields(uid, type));
        if (!record) return nullptr;
        // No reply passes through here, so the flag that the detail has arrived is set by hand.
        record->isDetailLoaded = true;
        json full = detail;
        // The detail names its mail under "u", not "uid"; the scripted "mail.read" reply further
        // down does the same.
        full["u"] = uid;
        HVRMailController::getInstance()->parseDetail(record, message(full), false);
        return record;
    }
    // Null passes through, so a failed create() shows up at the test's own ASSERT_NE.
    template <typename T>
    T* open(T* dialog) {
        if (!dialog) return nullptr;
        HVRDialogController::getInstance()->addDialogInView(dialog, true);
        step();
        return dialog;
    }
    // Without a user the key is left out altogether and not sent empty; this is how a tile with
    // nobody to show arrives.
    static json occupation(const json& arms, bool user, int pointType = 1) {
        json detail = {{"pointType", std::to_string(pointType)}, {"pointId", std::to_string(kTile)}, {"arms", arms}};
        if (user) detail["user"] = {{"name", "Eve"}, {"lv", "12"}, {"pic", "g012"}, {"picVer", "0"}, {"uid", "u-eve"}};
        return detail;
    }
    // The ids are built by appending one digit, 107001 for the first, so n has to stay below 10 to
    // keep them six digits long.
    static json troops(int n) {
        json arms = json::array();
        for (int i = 0; i < n; ++i) arms.push_back({{"armyId", "10700" + std::to_string(i + 1)}, {"armyNum", "300"}});
        return arms;
    }
    // The heights come in the order of the node's children. Other children are passed over, so the
    // size of the result is also the number of troop rows.
    static std::vector<float> rowYs(OccupyMailPopUpView* view) {
        std::vector<float> ys;
        for (Node* child : view->getArmsListNode()->getChildren())
            if (dynamic_cast<DetectArmyCell*>(child)) ys.push_back(child->getPositionY());
        return ys;
    }
    static json missile(const json& atk, const json& lost) {
        json detail = {{"atkUser", atk},
                       {"defUser", {{"name", "Gus"}, {"uid", "u-gus"}, {"pointId", std::to_string(kTile)}}},
                       {"warPoint", std::to_string(kTile)},
                       {"missileId", "120001"}};
        // The losses are put at the top level of the detail, beside the two players, and a kind
        // that is not given is simply missing.
        for (const auto& [key, value] : lost.items()) detail[key] = value;
        return detail;
    }
    // Finds both the attacker's and the defender's block, since both cell classes derive from the
    // one cast to here.
    static std::vector<HVRMissilePlayerCell*> blocks(HVRMailMissileDlg* dialog) {
        std::vector<HVRMissilePlayerCell*> found;
        for (Node* child : dialog->getContentNode()->getChildren())
            if (auto* block = dynamic_cast<HVRMissilePlayerCell*>(child)) found.push_back(block);
        return found;
    }
    // The losses are listed in the defender's block, so the tests read them through this one.
    static HVRDefInfoCell* defender(HVRMailMissileDlg* dialog) {
        for (HVRMissilePlayerCell* block : blocks(dialog))
            if (auto* d = dynamic_cast<HVRDefInfoCell*>(block)) return d;
        return nullptr;
    }
};

// The type of the point, the troops and the user together decide what is drawn. Point type 10
// hides its two troops and has its own text. A missing user hides the player part. Only when both
// troops and user are missing does the fail part show; a user without troops still counts as an
// occupation.
TEST_F(ReportReadersTest, OccupationsShowTheirTileTroopsAndPlayer) {
    const Vec2 tile = HVRWorldController::getInstance()->getPointByIndex(kTile);
    // The cases below keep pointers into this string, so it has to outlive them and must not be
    // changed.
    const std::string at = "at " + std::to_string(static_cast<int>(tile.x)) + ":" + std::to_string(static_cast<int>(tile.y));
    const struct {
        const char* uid;
        json detail;
        const char* occupyText;
        size_t rows;
        bool player;
        bool failed;
        float listBG;  ///< 0: as laid out
    } cases[] = {
            {"o-throne", occupation(troops(2), true, 10), "105712", 0, true, false, 430},
            {"o-one", occupation(troops(1), true), at.c_str(), 1, true, false, 0},
            {"o-alone", occupation(troops(3), false), at.c_str(), 3, false, false, 0},
            {"o-none", occupation(json::array(), false), "105588", 0, false, true, 0},
            {"o-met", occupation(json::array(), true), at.c_str(), 0, true, false, 0},
    };
    // Filled in by the "o-one" case and read by "o-alone", so "o-one" has to stay ahead of it in
    // the table.
    float laidOut = 0;
    std::vector<float> oneRow;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.uid);
        OccupyMailPopUpView* view = open(OccupyMailPopUpView::create(withDetail(c.uid, 9, c.detail)));
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->getText("m_occupyText")->getString(), c.occupyText);
        EXPECT_EQ(view->getText("m_titleText")->getString(), "105536");
        EXPECT_EQ(rowYs(view).size(), c.rows);
        EXPECT_EQ(view->getPlayerNode()->isVisible(), c.player);
        EXPECT_EQ(view->getFailNode()->isVisible(), c.failed);
        if (c.failed) {
            EXPECT_EQ(view->getText("m_failText")->getString(), "114009");
        }
        if (c.player) {
            EXPECT_EQ(view->getText("m_playLv")->getString(), "Lv.12");
            EXPECT_EQ(view->getPlayerName()->getString(), "Eve");
        }
        const float listBG = static_cast<Scale9Sprite*>(view->getListBG())->getPreferredSize().height;
        if (c.listBG > 0) {
            EXPECT_EQ(listBG, c.listBG);
        }
        if (std::string(c.uid) == "o-one") {
            laidOut = listBG;
            oneRow = rowYs(view);
            EXPECT_EQ(view->getText("m_armsName")->getString(), "108557");
            // One troop row is already part of the start height; only further rows add to it.
            EXPECT_EQ(view->getContentHeight(), OccupyMailPopUpView::kStartHeight);
        }
        if (std::string(c.uid) == "o-alone") {
            // Three rows are two more than the laid-out background has room for, at 110 each, so
            // it grows by 220, and so does the content.
            EXPECT_EQ(listBG, laidOut + 220);
            EXPECT_EQ(view->getContentHeight(), OccupyMailPopUpView::kStartHeight + 220);
            ASSERT_EQ(oneRow.size(), 1u);
            const float top = oneRow[0] + 0;
            // The first row stands where the single row stood, and the others follow below it in
            // steps of 110.
            EXPECT_EQ(rowYs(view), (std::vector<float>{top, top - 110, top - 220}));
            EXPECT_EQ(view->getArmsListNode()->getPositionY(), 200 + 100) << "rows up by the missing player";
        }
        // The scroll container has to match the content height, or the lower rows could not be
        // scrolled into view.
        EXPECT_EQ(view->getScrollView()->getContainer()->getContentSize().height,
                  static_cast<float>(view->getContentHeight()));
        HVRDialogController::getInstance()->removeAllDialog();
        step();
    }
}

TEST_F(ReportReadersTest, AnOccupationOpenedBeforeItsDetailIsDrawnOnceItsOwnDetailArrives) {
    // The record is held without its detail, so opening the reader is what sends "mail.read".
    HVRMailInfo* record = held(fields("o-late", 9));
    ASSERT_NE(record, nullptr);
    json detail = occupation(troops(2), true);
    detail["u"] = "o-late";
    server.setReply("mail.read", {{"result", json::array({detail})}});
    // Held back, so that a slow frame cannot take the reply before the first looks.
    server.setDelay("mail.read", 500);
    OccupyMailPopUpView* view = open(OccupyMailPopUpView::create(record));
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(rowYs(view).empty());
    // The notice carries the uid of the mail whose detail came. The view has to compare it with
    // its own, since every open reader hears the same notice.
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kMailContentRead, String::create("other"));
    EXPECT_TRUE(rowYs(view).empty()) << "another mail's detail";

    ASSERT_TRUE(waitFor("mail.read", 1));
    // The type goes out as the string "9" here, while the folder commands send theirs as a number.
    EXPECT_EQ(lastSent("mail.read"), (json{{"uid", "o-late"}, {"type", "9"}}));
    server.setDelay("mail.read", 0);
    EXPECT_EQ(rowYs(view).size(), 2u);
    // Two rows are one more than the start height covers, so 110 is added.
    EXPECT_EQ(view->getContentHeight(), OccupyMailPopUpView::kStartHeight + 110);
    EXPECT_EQ(view->getScrollView()->getContainer()->getContentSize().height,
              static_cast<float>(OccupyMailPopUpView::kStartHeight + 110)) << "sized by this drawing";

    // A second arrival draws the same once.
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kMailContentRead, String::create("o-late"));
    EXPECT_EQ(rowYs(view).size(), 2u);
    EXPECT_EQ(view->getContentHeight(), OccupyMailPopUpView::kStartHeight + 110);
}

// Unlike a whole folder, which changes within the click, a single report keeps its flag and
// buttons until the server has agreed.
TEST_F(ReportReadersTest, SavingChangesTheReportOnlyOnTheServersSuccess) {
    OccupyMailPopUpView* view = open(OccupyMailPopUpView::create(withDetail("o-save", 9, occupation(troops(1), true))));
    ASSERT_NE(view, nullptr);
    HVRMailInfo* record = view->getMail();
    EXPECT_TRUE(view->getUnSaveBtn()->isVisible());
    // The error is switched on before the first click and off again before the second, so the same
    // button is seen failing and then succeeding.
    ASSERT_TRUE(server.useScriptedError("mail.save", true));
    view->onAddSaveClick(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    ASSERT_TRUE(waitFor("mail.save", 1));
    EXPECT_EQ(record->save, 0) << "an error changes nothing";
    EXPECT_TRUE(view->getUnSaveBtn()->isVisible());
    server.useScriptedError("mail.save", false);
    view->onAddSaveClick(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    // The refused request counts too, so the successful one is the second frame.
    ASSERT_TRUE(waitFor("mail.save", 2));
    EXPECT_EQ(lastSent("mail.save").value("uid", ""), "o-save");
    EXPECT_EQ(record->save, 1);
    EXPECT_TRUE(view->getAddSaveBtn()->isVisible());
    EXPECT_FALSE(view->getUnSaveBtn()->isVisible());

    // Saved: delete only says so.
    view->onDeleteClick(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    // Replies are given time to settle first, so that an empty list of frames means the delete was
    // not sent rather than not sent yet.
    settleReplies();
    EXPECT_TRUE(framesOf("mail.delete").empty());
    // On a saved report the same button undoes the save, and it does so by a command of its own,
    // "mail.cancel.save".
    view->onAddSaveClick(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    ASSERT_TRUE(waitFor("mail.cancel.save", 1));
    EXPECT_EQ(record->save, 0);
}

TEST_F(ReportReadersTest, MissileReportsNameTheAttackerAndListTheLosses) {
    const json own = {{"name", "Me"}, {"uid", "u77"}, {"alliance", "TAG"}};
    const json tagged = {{"name", "Name"}, {"uid", "u-9"}, {"alliance", "TAG"}};
    const json plain = {{"name", "Name"}, {"uid", "u-9"}, {"alliance", ""}};
    // Six lines come out of this: one for the power, two for the resources and three for the
    // armies. The resource whose amount is "x" is no number and gets no line.
    const json sixLines = {{"defPowerLost", "250"},
                           {"defResourceLost", {{"0", "12000"}, {"1", "500"}, {"2", "x"}}},
                           {"defArmyLost", {{"107001", "45"}, {"107002", "3"}, {"107003", "1500"}}}};
    // The player's own attack gets a fixed text without name or alliance. Another attacker is
    // named, with the alliance in brackets if there is one. In "m-plain" the losses have the wrong
    // shape, a string and an empty array, and count as no losses instead of breaking the reader.
    const struct {
        const char* uid;
        json atk;
        json lost;
        const char* attackLine;
        size_t lines;
        const char* firstValue;
    } cases[] = {
            {"m-own", own, {{"defPowerLost", "250"}}, "88100017", 1, "-250"},
            {"m-tag", tagged, sixLines, "by (TAG)Name", 6, "-250"},
            {"m-plain", plain, {{"defResourceLost", "gone"}, {"defArmyLost", json::array()}}, "by Name", 0, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.uid);
        HVRMailMissileDlg* dialog = open(HVRMailMissileDlg::create(withDetail(c.uid, 38, missile(c.atk, c.lost))));
        ASSERT_NE(dialog, nullptr);
        const Vec2 tile = HVRWorldController::getInstance()->getPointByIndex(kTile);
        EXPECT_EQ(dialog->getMailTitle()->getString(),
                  "hit " + std::to_string(static_cast<int>(tile.x)) + "," + std::to_string(static_cast<int>(tile.y)));
        EXPECT_EQ(dialog->getAttackText()->getString(), c.attackLine);
        HVRDefInfoCell* block = defender(dialog);
        ASSERT_NE(block, nullptr);
        EXPECT_EQ(block->getLostValues().size(), c.lines);
        const Size laidOut(620, 220);
        // With nothing lost the block shows a text in place of the list, and the column of values
        // is empty.
        if (c.lines == 0) {
            EXPECT_EQ(block->getDescriptionText()->getString(), "88100019");
            EXPECT_EQ(block->getLostNum()->getString(), "");
        } else {
            // The values share one label, each ended by a line break. Comparing one character more
            // than the value makes sure that "-250" is the whole first line and not the start of a
            // longer number.
            EXPECT_EQ(block->getLostNum()->getString().substr(0, std::string(c.firstValue).size() + 1),
                      std::string(c.firstValue) + "\n");
        }
        // Three lines fit into 220, and each further one adds 25: six lines give 220 + 3 * 25 =
        // 295. The background is moved down by the same 75, so it grows downwards.
        EXPECT_EQ(block->getBg()->getPreferredSize().height, c.lines > 3 ? 220 + 25 * (c.lines - 3) : 220);
        EXPECT_EQ(block->getBg()->getPositionY(), c.lines > 3 ? -25.0f * (c.lines - 3) : 0);
        EXPECT_EQ(block->getContentSize(), laidOut) << "the block keeps its size";
        HVRDialogController::getInstance()->removeAllDialog();
        step();
    }
}

TEST_F(ReportReadersTest, AMissileReportHoldsItsMailAndRedrawsOnlyForItsOwnDetail) {
    HVRMailInfo* record = withDetail("m-1", 38, missile({{"name", "Fay"}, {"uid", "u-9"}}, {{"defPowerLost", "5"}}));
    ASSERT_NE(record, nullptr);
    HVRMailMissileDlg* dialog = open(HVRMailMissileDlg::create(record));
    ASSERT_NE(dialog, nullptr);
    // One block for the attacker and one for the defender.
    ASSERT_EQ(blocks(dialog).size(), 2u);
    const int height = dialog->getContentHeight();
    // A single lost line does not enlarge the defender's block, so both count with 220 and the gap
    // after them.
    EXPECT_EQ(height, HVRMailMissileDlg::kHeadHeight + 2 * (220 + HVRMailMissileDlg::kBlockGap));

    HVRNotificationCenter* notices = HVRNotificationCenter::sharedNotificationCenter();
    notices->postNotification(notice::kMailContentRead, String::create("other"));
    EXPECT_EQ(blocks(dialog).size(), 2u);
    // The box's record replaced by a newer one: the reader draws that one.
    data()->mails.erase("m-1");
    withDetail("m-1", 38, missile({{"name", "Fay"}, {"uid", "u-9"}},
                                  {{"defPowerLost", "5"}, {"defArmyLost", {{"1", "1"}, {"2", "2"}, {"3", "3"}, {"4", "4"}}}}));
    notices->postNotification(notice::kMailContentRead, String::create("m-1"));
    ASSERT_EQ(blocks(dialog).size(), 2u) << "one set of blocks";
    // One line for the power and four for the armies: the new record is drawn, not the old one
    // with its single line.
    EXPECT_EQ(defender(dialog)->getLostValues().size(), 5u);
    // Five lines make the defender's block taller than before, and the scroll area has to be sized
    // again along with it.
    EXPECT_EQ(dialog->getScrollView()->getContainer()->getContentSize().height,
              static_cast<float>(dialog->getContentHeight()));
    // Only the addresses are compared. The old record is not read any more, since it may have been
    // released by now.
    EXPECT_NE(dialog->getMail(), record);
}

// Null as long as something other than a profile is on top, so the tests also use it as the
// condition to wait on.
HVRRoleInfoDlg* shownProfile() {
    return dynamic_cast<HVRRoleInfoDlg*>(HVRDialogController::getInstance()->getCurrentDialog());
}

TEST_F(ReportReadersTest, TappingAPlayersPictureOpensTheProfile) {
    HVRMailMissileDlg* dialog = open(HVRMailMissileDlg::create(
            withDetail("m-2", 38, missile({{"name", "Me"}, {"uid", "u77"}}, {{"defPowerLost", "5"}}))));
    ASSERT_NE(dialog, nullptr);
    // Closing the dialogs at the end of each round takes the missile dialog and its blocks away.
    // The extra reference keeps the second block alive for its own click.
    for (HVRMissilePlayerCell* block : blocks(dialog)) block->retain();
    // Collected once and kept, because the dialog cannot be asked again after the first round.
    const auto both = blocks(dialog);
    for (HVRMissilePlayerCell* block : both) {
        block->playHeadClick();
        // The own record's profile at once, another player's on the "get.user.info" reply.
        ASSERT_TRUE(pumpUntil([] { return shownProfile() != nullptr; }));
        HVRRoleInfoDlg* profile = shownProfile();
        // The attacker is "u77" in this report, so the attacker's block is the one that opens the
        // player's own profile.
        const bool own = dynamic_cast<HVRAtkInfoCell*>(block) != nullptr;
        EXPECT_EQ(profile->getPlayer()->uid, own ? "u77" : "u-gus");
        if (own) {
            EXPECT_EQ(profile->getMode(), 0);
        }
        HVRDialogController::getInstance()->removeAllDialog();
        step();
    }
    // Gives back the references taken before the loop, one for each block.
    for (HVRMissilePlayerCell* block : both) block->release();
}

}  // namespace

namespace {

// The dialog takes the touch and passes a tap on to the block below it. Whether it was a tap is
// decided by how far the finger moved between start and end: 20 still counts, 21 does not.
TEST_F(ReportReadersTest, ATapReachesTheBlockUnderItAndAScrollDoesNot) {
    HVRMailMissileDlg* dialog = open(HVRMailMissileDlg::create(
            withDetail("m-3", 38, missile({{"name", "Fay"}, {"uid", "u-9"}}, {{"defPowerLost", "5"}}))));
    ASSERT_NE(dialog, nullptr);
    HVRAtkInfoCell* attacker = nullptr;
    for (HVRMissilePlayerCell* block : blocks(dialog))
        if (auto* a = dynamic_cast<HVRAtkInfoCell*>(block)) attacker = a;
    ASSERT_NE(attacker, nullptr);
    Node* icon = attacker->getIconBtn();
    // The icon's position is given in its parent's space, so the parent does the conversion; the
    // 50 by 50 is added before it, while both are in the same space.
    const Vec2 on = icon->getParent()->convertToWorldSpace(icon->getPosition() + Vec2(50, 50));
    HVRDialogController* dialogs = HVRDialogController::getInstance();

    Touch scroll;
    // The touch starts 21 above the icon and ends on it. The end alone would hit the icon, so only
    // the distance can keep the profile closed.
    scroll.setTouchInfo(0, on + Vec2(0, 21), true);
    scroll.setTouchInfo(0, on, false);
    ASSERT_TRUE(dialog->onTouchBegan(&scroll, nullptr));
    dialog->onTouchEnded(&scroll, nullptr);
    step();
    EXPECT_EQ(dialogs->getCurrentDialog(), dialog) << "a scroll of 21 is no tap";

    Touch tap;
    // One unit less than the scroll and with the same end point, so the distance is all that
    // differs between the two touches.
    tap.setTouchInfo(1, on + Vec2(0, 20), true);
    tap.setTouchInfo(1, on, false);
    dialog->onTouchEnded(&tap, nullptr);
    // The attacker is another player, whose profile opens only after the server has answered, so
    // the test waits for it.
    ASSERT_TRUE(pumpUntil([] { return shownProfile() != nullptr; }));
    EXPECT_EQ(shownProfile()->getPlayer()->uid, "u-9");
}

}  // namespace
