// The own head picture through the real Java client, TCP and the development server: the preset
// pages paged by drag and paid with item 200026 or gold, the avatar grid, and the upload of an own
// photo picked by the Java host's photo picker and sent to a loopback picture server.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRGameDataNotifications.h"
#include "Ext/HVRHeadPictureNotifications.h"
#include "Ext/HVRHttpClient.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRToolController.h"
#include "controller/HVRUploadImageController.h"
#include "model/HVRToolInfo.h"
#include "net/CityRoadFixture.h"
#include "platform/JniHelper.h"
#include "support/HintCards.h"
#include "support/HostCalls.h"
#include "support/LoopbackWeb.h"
#include "support/PostLog.h"
#include "view/dialog/ChangePicCell.h"
#include "view/dialog/HVRChangeHeadPicDlg.h"
#include "view/dialog/HVRChangePicDlg.h"
#include "view/dialog/HVRGeneralCustomPicDlg.h"
#include "view/dialog/HVRGeneralPicCell.h"
#include "view/dialog/HVRUseToolDlg.h"
#include "view/dialog/HVRYesNoDlg.h"

using namespace engine;
using nlohmann::json;

namespace {

// Drives the head picture dialogs through their click handlers and simulated touches, then checks
// what is shown, what the server receives and what the player data hold. HeadPictureTest resets
// the player before a test and supplies helpers that open the pages, move between them and read
// back the sent pic.change frames, while its post log records three picture notices.
// PhotoUploadTest builds on it with a loopback web server as the upload target and a settings file
// that decides which path the photo picker returns. Requests are answered asynchronously, so the
// tests wait for them before comparing item count, gold and picture.
constexpr const char* kPictureTexts =
    "104249=Change\n105145=Use the scroll? It is worth {0} gold\n105225=Change for {0} gold?\n105226=Pictures\n"
    "105228=That is your picture\n105748=Pick a photo\n105749=A photo waits for review\n4100000=Own photo\n"
    "4100001=Camera\n4100002=Album\n4100004=Upload failed\n4100006=Photo in review\n4100007=Your photo waits\n"
    "4100010=Photo changed\nconfirm=OK\nE100001=Try again\n";
// The price of 50 is the figure that the gold label and both price questions must show.
constexpr const char* kPictureDatabase =
    "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
    "<Database>\n"
    "  <Group name=\"goods\">\n"
    "    <ItemSpec id=\"200026\" name=\"avatar\" icon=\"item_avatar\" price=\"50\"/>\n"
    "  </Group>\n"
    "</Database>\n";

constexpr int kItem = HVRChangeHeadPicDlg::kPictureItem;

// A test starts as player u1 of faction 1 with preset g044, picture version 0 and 500 gold, and
// changes only what its own case needs.
class HeadPictureTest : public CityRoadFixture {
protected:
    HeadPictureTest() : CityRoadFixture(kPictureTexts, kPictureDatabase) {}

    // The base set-up has to run first, since the player data are used right after it. The tool
    // and upload controllers are shared instances that outlive a test, so they are purged before
    // new values go in.
    void SetUp() override {
        CityRoadFixture::SetUp();
        HVRToolController::purgeData();
        HVRUploadImageController::purge();
        HVRPlayerInfo& player = data()->playerInfo;
        player.uid = "u1";
        player.pic = "g044";
        // Starting from 0, a later 1000000 or 2000001 can only come from the test's own change or
        // upload.
        player.picVer = 0;
        player.gold = 500;
        data()->setPlayerForce(1);
        for (const char* name : {notice::kChangePicRemove, notice::kChangePicDlgClosed, notice::kChangePlayerPic})
            posts.observe(name);
        // Drops the host calls made during set-up, so the next takeHostCalls() returns what the
        // test itself caused.
        takeHostCalls();
    }
    // Dialogs and hint cards are removed while the controllers and the base fixture still stand,
    // and two frames let their removal run. The base is torn down last.
    void TearDown() override {
        dialogs()->removeAllDialog();
        removeHintCards();
        pumpFrames(2);
        HVRUploadImageController::purge();
        CityRoadFixture::TearDown();
    }

    static HVRDialogController* dialogs() { return HVRDialogController::getInstance(); }
    static HVRUploadImageController* upload() { return HVRUploadImageController::shared(); }
    static int owned() { return HVRToolController::getInstance()->getToolInfoById(kItem)->getCNT(); }
    // The count is the new holding and is not added to the old one, as the id "avatar-1" is the
    // same in each call. The confirm test gives 1, 1, 0, 1 and expects the item to be gone at 0.
    static void give(int count) { HVRToolController::getInstance()->addTool(kItem, count, "avatar-1"); }
    // Null when the dialog on top is no yes/no dialog; the tests use this to show that no question
    // was asked.
    static HVRYesNoDlg* notice() { return dynamic_cast<HVRYesNoDlg*>(dialogs()->getCurrentDialog()); }
    // Gives an empty string when no notice is open, so a comparison fails with a readable message
    // and not with a null access.
    static std::string noticeText() { return notice() ? notice()->getMessageLabel()->getString() : std::string(); }

    // The pages opened, their busts loaded.
    static HVRChangeHeadPicDlg* openPages() {
        HVRChangeHeadPicDlg* pages = HVRChangeHeadPicDlg::create();
        if (!pages) return nullptr;
        dialogs()->addDialog(pages, false, true);
        // The container becoming visible is the sign that loading is over; before that, cells and
        // buttons are not ready to be checked.
        pumpUntil([pages] { return pages->getScrollContainer()->isVisible(); });
        return pages;
    }
    // The list must hold String objects only, because the cast is not checked.
    static std::vector<std::string> names(Array* list) {
        std::vector<std::string> found;
        for (Ref* item : *list) found.push_back(static_cast<String*>(item)->getString());
        return found;
    }
    // The half size is a point in the node's own space, and the conversion yields the world
    // position that drag() and tap() hand to the view.
    static Vec2 middleOf(Node* node) {
        return node->convertToWorldSpace(Vec2(node->getContentSize().width / 2, node->getContentSize().height / 2));
    }
    // A finger down at `from`, moved once by dx, lifted there.
    static void drag(const Vec2& from, float dx) {
        GLView* view = Director::getInstance()->getOpenGLView();
        view->touchBegan(1, from);
        // With dx 0 no move is sent, which makes a tap out of the same touch sequence.
        if (dx != 0) view->touchMoved(1, from + Vec2(dx, 0));
        view->touchEnded(1, from + Vec2(dx, 0));
    }
    static void tap(const Vec2& at) { drag(at, 0); }
    // Pages to the page by its content offset, as the dialog's own refresh does.
    static void showPage(HVRChangeHeadPicDlg* pages, int page) {
        // Pages are 520 points apart and start at -30, so page 2 lies at -520 * 2 - 30 = -1070.
        pages->getTable()->setContentOffset(Vec2(-520.0f * static_cast<float>(page) - 30, 0), false);
        // The reset button and the price depend on the page, so they are refreshed from the offset
        // just set.
        pages->setButtonState(pages->getTable()->getContentOffset().x);
    }
    // Collects the pictures of the pic.change frames sent so far in the test. The list keeps
    // growing over the cases of a loop, so callers take its size first and compare against that.
    std::vector<std::string> changed() const {
        std::vector<std::string> pictures;
        for (const json& frame : framesOf("pic.change")) pictures.push_back(frame["params"].value("pic", ""));
        return pictures;
    }

    // Keeps the notice names in the order of posting, which the closing check relies on.
    PostLog posts;
};

TEST_F(HeadPictureTest, PagesShowTheFactionsPresetsAndOpenOnTheOwnPicture) {
    struct Case {
        int faction;
        // The opening page is the place of this picture in the list: g082 is the fifth, so page 4.
        // "0" is in neither list, and the pages then open at 1, on g044.
        const char* own;
        // The first three presets are the same for both factions; the last three belong to the
        // faction.
        std::vector<std::string> pictures;
        int page;
    } cases[] = {
        {1, "g026", {"g064", "g044", "g026", "g061", "g062", "g063"}, 2},
        {2, "g082", {"g064", "g044", "g026", "g081", "g082", "g083"}, 4},
        {2, "0", {"g064", "g044", "g026", "g081", "g082", "g083"}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.faction);
        data()->setPlayerForce(c.faction);
        data()->playerInfo.pic = c.own;
        HVRChangeHeadPicDlg* pages = openPages();
        ASSERT_NE(pages, nullptr);
        EXPECT_EQ(names(pages->getPictures()), c.pictures);
        EXPECT_EQ(pages->getSelectedIndex(), c.page);
        EXPECT_FLOAT_EQ(pages->getTable()->getContentOffset().x, -520.0f * static_cast<float>(c.page) - 30);
        auto* cell = dynamic_cast<HVRGeneralPicCell*>(pages->getTable()->cellAtIndex(c.page));
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->getName(), c.pictures[static_cast<size_t>(c.page)]);
        ASSERT_EQ(cell->getPicNode()->getChildrenCount(), 1u) << "the bust";
        // The mark moves 40 points a page around the middle: page 0 is at -100, page 2 at -20 and
        // page 5 at 100.
        EXPECT_FLOAT_EQ(pages->getPageFlag()->getPositionX(), static_cast<float>(c.page) * 40 - 100);
        // On the own preset (no upload in use) there is nothing to buy.
        EXPECT_FALSE(pages->getResetButton()->isVisible());
        // The pages must be gone before the next case, because faction and own picture are read
        // anew by freshly created pages.
        dialogs()->removeAllDialog();
        pumpFrames(2);
    }
}

// The threshold is tested in both directions with exactly 20 points, which must not turn the page.
// At pages 0 and 5 a long drag outwards must come back to the same page.
TEST_F(HeadPictureTest, ADragPagesOnlyPastTwentyPointsAndNeverBeyondTheEnds) {
    HVRChangeHeadPicDlg* pages = openPages();
    ASSERT_NE(pages, nullptr);
    const Vec2 start = middleOf(pages->getScrollContainer());
    struct Case {
        const char* name;
        int from;
        float dx;  ///< the finger's move (negative: to the left, to the next page)
        int to;
    } cases[] = {
        {"twenty points to the left snap back", 2, -20, 2},
        {"twenty points to the right snap back", 2, 20, 2},
        {"a hundred to the left turn a page", 2, -100, 3},
        {"a hundred to the right turn back", 2, 100, 1},
        {"not before the first page", 0, 200, 0},
        {"not past the last page", 5, -200, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case is placed on its page without animation, so it does not depend on where the
        // previous drag ended.
        showPage(pages, c.from);
        drag(start, c.dx);
        // Gives the snap back or the page turn time to finish before index and offset are read.
        pumpFrames(30);
        EXPECT_EQ(pages->getSelectedIndex(), c.to);
        // The index alone would not reveal a page that stopped halfway, so the offset must match
        // as well.
        EXPECT_FLOAT_EQ(pages->getTable()->getContentOffset().x, -520.0f * static_cast<float>(c.to) - 30);
    }
    EXPECT_EQ(posts.count(notice::kChangePicRemove), 0) << "drags on the pages keep the dialog";
    // A tap outside the pages and buttons closes the dialog.
    tap(Vec2(5, 5));
    pumpFrames(30);
    // Comparing the whole list fixes the order, closed before remove, and shows that no picture
    // change was announced in this test.
    EXPECT_EQ(posts.names, (std::vector<std::string>{notice::kChangePicDlgClosed, notice::kChangePicRemove}));
}

TEST_F(HeadPictureTest, TheItemPaysForAChangeOnlyWhenTheServerMakesIt) {
    struct Case {
        const char* name;
        bool refused;
        int left;
        const char* pic;
    } cases[] = {{"a change made", false, 0, "g061"}, {"a change refused", true, 1, "g044"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Item and picture are put back for each case, since the accepted change spends the item
        // and leaves g061 as the own picture.
        give(1);
        data()->playerInfo.pic = "g044";
        // The refusal is set in both cases, also when it is false, so the server's behaviour is
        // explicit for each.
        ASSERT_TRUE(server.useScriptedError("pic.change", c.refused));
        // The notice counts below are meant for one case, so the names of the previous one are
        // cleared.
        posts.names.clear();
        HVRChangeHeadPicDlg* pages = openPages();
        ASSERT_NE(pages, nullptr);
        // Page 3 of faction 1 is g061, which differs from the own g044 and is therefore on offer.
        showPage(pages, 3);
        ASSERT_TRUE(pages->getResetButton()->isVisible());
        EXPECT_FALSE(pages->getGoldLabel()->isVisible()) << "the item pays";
        pages->onResetPicClick();
        EXPECT_EQ(noticeText(), "Use the scroll? It is worth 50 gold");
        // Frames of the earlier case are still in the list, so the new one is number before + 1.
        const size_t before = changed().size();
        notice()->keyPressedBtnOk();
        EXPECT_EQ(owned(), 1) << "not before the answer";
        ASSERT_TRUE(waitFor("pic.change", before + 1));
        EXPECT_EQ(changed().back(), "g061");
        EXPECT_EQ(owned(), c.left);
        EXPECT_EQ(data()->playerInfo.pic, c.pic);
        EXPECT_EQ(posts.count(notice::kChangePicRemove), 1);
        EXPECT_EQ(posts.count(notice::kChangePicDlgClosed), 1);
        // A refusal closes the pages just like a success; what is missing is the announcement of a
        // new picture.
        EXPECT_EQ(posts.count(notice::kChangePlayerPic), c.refused ? 0 : 1);
        dialogs()->removeAllDialog();
        pumpFrames(2);
    }
}

TEST_F(HeadPictureTest, WithoutTheItemTheGoldPriceIsAskedAndTooLittleGoldLeadsToTheStore) {
    HVRChangeHeadPicDlg* pages = openPages();
    ASSERT_NE(pages, nullptr);
    showPage(pages, 0);
    EXPECT_TRUE(pages->getGoldLabel()->isVisible());
    EXPECT_EQ(pages->getGoldLabel()->getString(), "50");
    EXPECT_TRUE(pages->getGoldIcon()->isVisible());

    // One below the price of 50; the second half repeats the click with exactly 50, the least that
    // pays.
    data()->playerInfo.gold = 49;
    pages->onResetPicClick();
    EXPECT_EQ(noticeText(), "Change for 50 gold?");
    notice()->keyPressedBtnOk();
    // Leaves time for a wrongly sent request to show up before the list is checked to be empty.
    settleReplies();
    EXPECT_TRUE(changed().empty());
    EXPECT_NE(notice(), nullptr) << "the gold store notice";
    EXPECT_EQ(posts.count(notice::kChangePicRemove), 0) << "the pages stay";
    // notice() looks at the dialog on top, so the store notice has to go before the next price
    // question can be read and confirmed.
    dialogs()->removeDialog(notice(), false);

    data()->playerInfo.gold = 50;
    // Deducting the price locally would give 50 - 50 = 0, so a stored 450 can only come from the
    // reply.
    server.setReply("pic.change", {{"gold", "450"}});
    pages->onResetPicClick();
    notice()->keyPressedBtnOk();
    ASSERT_TRUE(waitFor("pic.change", 1));
    EXPECT_EQ(lastSent("pic.change"), (json{{"pic", "g064"}}));
    EXPECT_EQ(data()->playerInfo.gold, 450) << "the server's figure";
    EXPECT_EQ(data()->playerInfo.picVer, 1000000) << "no version in the reply";
    EXPECT_EQ(posts.count(notice::kChangePicRemove), 1);
}

TEST_F(HeadPictureTest, WhileAnUploadIsInUseTheStoredPresetIsOfferedFree) {
    // Flag and picture version are set before the pages are created, because their buttons are
    // checked right after opening.
    upload()->setUploadImageFlag(1);
    data()->playerInfo.picVer = 5;
    HVRChangeHeadPicDlg* pages = openPages();
    ASSERT_NE(pages, nullptr);
    // Page 1 is g044, the own preset. Without an upload in use the reset button is hidden on that
    // page.
    ASSERT_EQ(pages->getSelectedIndex(), 1);
    EXPECT_TRUE(pages->getResetButton()->isVisible()) << "offered on the stored preset too";
    EXPECT_FALSE(pages->getGoldLabel()->isVisible());
    EXPECT_TRUE(pages->getUserPicButton()->isVisible());
    pages->onResetPicClick();
    EXPECT_EQ(notice(), nullptr) << "no price to confirm";
    ASSERT_TRUE(waitFor("pic.change", 1));
    EXPECT_EQ(lastSent("pic.change"), (json{{"pic", "g044"}}));
    EXPECT_EQ(data()->playerInfo.gold, 500);
    // A paid change closes the pages with this notice; the free return to the preset does not, so
    // the test can go on to another page.
    EXPECT_EQ(posts.count(notice::kChangePicRemove), 0) << "the pages stay open";
    // Another page still costs.
    showPage(pages, 2);
    EXPECT_TRUE(pages->getGoldLabel()->isVisible());
}

TEST_F(HeadPictureTest, AvatarGridOfTheSecondFactionPicksAndConfirms) {
    data()->setPlayerForce(2);
    data()->playerInfo.pic = "g026";
    HVRChangePicDlg* grid = HVRChangePicDlg::create();
    ASSERT_NE(grid, nullptr);
    dialogs()->addDialog(grid, false, true);
    pumpFrames(2);
    // The grid has five pictures where the pages have six: g064 is left out here.
    EXPECT_EQ(grid->getPictures(), (std::vector<std::string>{"g044", "g026", "g081", "g082", "g083"}));
    // Rows of four and one.
    ASSERT_EQ(grid->getGrid()->getCellCount(), 2);
    // Sorts the picture cells by row; the cast skips children of other types.
    std::vector<std::vector<ChangePicCell*>> rows(2);
    for (int row = 0; row < 2; ++row)
        for (Node* child : grid->getGrid()->cellAtIndex(row)->getChildren())
            if (auto* cell = dynamic_cast<ChangePicCell*>(child)) rows[static_cast<size_t>(row)].push_back(cell);
    ASSERT_EQ(rows[0].size(), 4u);
    ASSERT_EQ(rows[1].size(), 1u);
    EXPECT_EQ(rows[1][0]->getName(), "g083");
    // Before a tap the mark sits on the own picture, g026.
    for (ChangePicCell* cell : rows[0]) EXPECT_EQ(cell->getSelectNode()->isVisible(), cell->getName() == "g026");

    // A tap on a picture marks it alone and chooses it.
    tap(middleOf(rows[0][2]->getHead()->getChildren().front()));
    EXPECT_EQ(grid->getSelected(), "g081");
    for (ChangePicCell* cell : rows[0]) EXPECT_EQ(cell->getSelectNode()->isVisible(), cell->getName() == "g081");
}

// The case that sends stands last on purpose of the data: it makes g062 the own picture, and
// nothing in the loop restores g044, on which the second case depends.
TEST_F(HeadPictureTest, AvatarConfirmSendsOnlyANewPictureAndBuysTheItemFirstWhenNoneIsOwned) {
    struct Case {
        const char* name;
        // Empty means that no picture is picked before confirming.
        std::string chosen;
        int owned;
        bool sent;
        std::string hint;
        bool buyDialog;
    } cases[] = {
        {"nothing chosen only closes", "", 1, false, "", false},
        {"the current picture", "g044", 1, false, "That is your picture", false},
        {"without the item", "g062", 0, false, "", true},
        {"with the item", "g062", 1, true, "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        give(c.owned);
        HVRChangePicDlg* grid = HVRChangePicDlg::create();
        ASSERT_NE(grid, nullptr);
        dialogs()->addDialog(grid, false, true);
        pumpFrames(2);
        // The grid leaves its parent during onChangeClick(). This reference keeps the node alive,
        // so that getParent() can still be asked afterwards.
        HVRSafeObject<HVRChangePicDlg> kept(grid);
        // The notice takes the place of a tap on a cell and carries the picture's name; real taps
        // are covered by the grid test above.
        if (!c.chosen.empty())
            HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kPicClick, String::create(c.chosen));
        const size_t before = changed().size();
        grid->onChangeClick();
        pumpFrames(30);
        EXPECT_EQ(kept->getParent(), nullptr) << "closed in every case";
        EXPECT_EQ(shownHintText(), c.hint);
        auto* buy = dynamic_cast<HVRUseToolDlg*>(dialogs()->getCurrentDialog());
        EXPECT_EQ(buy != nullptr, c.buyDialog);
        if (buy) {
            // The buy dialog carries the chosen picture along, so the choice is not lost over the
            // purchase. Its key is change.pic, while the server request is named pic.change.
            EXPECT_EQ(buy->getListKey(), "change.pic");
            ASSERT_NE(buy->getDict(), nullptr);
            EXPECT_EQ(buy->getDict()->valueForKey("pic")->getString(), "g062");
        }
        // Needed for the cases that must not send: a late request would otherwise go unnoticed.
        settleReplies();
        EXPECT_EQ(changed().size(), before + (c.sent ? 1 : 0));
        if (c.sent) {
            EXPECT_EQ(changed().back(), "g062");
            EXPECT_EQ(owned(), 0) << "spent with the change";
            EXPECT_EQ(data()->playerInfo.pic, "g062");
            EXPECT_EQ(data()->playerInfo.picVer, 1000000);
        }
        // Removes the buy dialog and the hint card, so the next case sees only its own dialog and
        // hint text.
        dialogs()->removeAllDialog();
        removeHintCards();
        pumpFrames(2);
    }
}

// --- the upload of an own photo ---

class PhotoUploadTest : public HeadPictureTest {
protected:
    // Runs after the base set-up because that purges the upload controller, and a flag or address
    // set earlier would be lost.
    void SetUp() override {
        HeadPictureTest::SetUp();
        upload()->setUploadImageFlag(1);
        // Points the upload at the loopback server, so the pictures stay on this machine.
        upload()->picServerUrl = web.url("/");
        web.answer("/newupload.php", 200, "{\"status\":1}");
        // Differs from the 1000000 stored after a preset change, so the final figure tells which
        // path has set it.
        server.setReply("user.update.picVer", {{"picVer", "2000001"}});
    }

    // The host's picker answers with this path.
    static void pickerAnswers(const std::string& path) {
        // The file is rewritten as a whole, so the other settings have to be repeated next to the
        // picked path.
        std::ofstream out(jvmtest::settingsPath(), std::ios::trunc);
        out << "channel=market_global\nlanguage=en\nversionName=1.0.0\npickedPhoto=" << path << "\n";
        // Closing writes out the buffered text; the Java side reads the file in the next call.
        out.close();
        JniHelper::callStaticVoidMethod("org/tarvel/ext/HostTest", "reloadSettings");
    }
    // A picture file as big as asked: the fixture PNG with a text chunk that fills it up.
    std::string largePicture(size_t bytes) const {
        std::ifstream in(std::string(HVR_FIXTURES_DIR) + "/pictures/head.png", std::ios::binary);
        std::string png((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // A PNG begins with 8 signature bytes, followed by the IHDR chunk of 25: 4 for the length,
        // 4 for the type, 13 of data and 4 for the checksum. IHDR must stay first, so the filler
        // goes directly behind it.
        const size_t afterHeader = 8 + 25;
        // The new chunk costs 12 bytes besides its data: length, type and checksum of 4 each. The
        // file thus becomes exactly the asked size. That size must be at least png.size() + 12, as
        // the unsigned subtraction would wrap below it.
        const size_t filler = bytes - png.size() - 12;
        // The length is stored with the highest byte first and counts the data alone: a filler of
        // 65536 bytes becomes 0, 1, 0, 0.
        std::string chunk = {static_cast<char>(filler >> 24), static_cast<char>((filler >> 16) & 0xff),
                             static_cast<char>((filler >> 8) & 0xff), static_cast<char>(filler & 0xff)};
        // The lower-case first letter marks the chunk as ancillary, so a decoder may pass over it.
        // "CRC!" merely fills the four checksum bytes and is not computed.
        chunk += "tEXt" + std::string(filler, 'x') + "CRC!";
        const std::string path = writableDir + "/large.png";
        // The unnamed stream is destroyed at the end of the statement, so the file is complete on
        // disk before its path is returned.
        std::ofstream(path, std::ios::binary) << png.substr(0, afterHeader) + chunk + png.substr(afterHeader);
        return path;
    }
    // Opens the upload from the pages and presses the album button.
    void pickFromAlbum() {
        HVRChangeHeadPicDlg* pages = openPages();
        // A failed ASSERT leaves only this helper, not the calling test, and it requires the
        // helper to return void.
        ASSERT_NE(pages, nullptr);
        pages->onSetUserPicClick();
        auto* custom = dynamic_cast<HVRGeneralCustomPicDlg*>(dialogs()->getCurrentDialog());
        ASSERT_NE(custom, nullptr);
        custom->onGetCustomPicClick(custom->getPictureButton());
        // Both buttons are locked as soon as one is pressed, so no second picker can be started
        // while the first is still open.
        EXPECT_FALSE(custom->getPictureButton()->isEnabled());
        EXPECT_FALSE(custom->getCameraButton()->isEnabled());
        // The picker's path arrives from the host's thread; the photo dialog goes with it.
        ASSERT_TRUE(pumpUntil([] { return !dynamic_cast<HVRGeneralCustomPicDlg*>(dialogs()->getCurrentDialog()); }));
    }
    // An empty request queue counts as answered. That also holds when nothing was queued at all,
    // which the test of the rejected files makes use of.
    static bool uploadAnswered() {
        return pumpUntilDelivered([] { return HVRHttpClient::getInstance()->getRequestQueueSize() == 0; });
    }

    LoopbackWeb web;
};

TEST_F(PhotoUploadTest, APickedPictureIsUploadedAndItsVersionStored) {
    pickerAnswers(std::string(HVR_FIXTURES_DIR) + "/pictures/head.png");
    pickFromAlbum();
    // The log was emptied in the set-up, so this also shows that the picker was opened just once.
    EXPECT_EQ(callsOf(takeHostCalls(), "onUploadPhoto"), std::vector<std::string>{"onUploadPhoto|u1|0|1"});
    ASSERT_TRUE(uploadAnswered());
    // Storing the version is a second request, to the game server, and has to be waited for apart
    // from the upload.
    ASSERT_TRUE(waitFor("user.update.picVer", 1));
    auto seen = web.seen();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].path, "/newupload.php");
    EXPECT_EQ(seen[0].query.at("uid"), "u1");
    ASSERT_EQ(seen[0].files.count("file"), 1u);
    // A PNG starts with a non-text byte followed by the letters PNG, so bytes 1 to 3 show that the
    // picture's own data arrived.
    EXPECT_EQ(seen[0].files.at("file").substr(1, 3), "PNG");
    EXPECT_EQ(data()->playerInfo.picVer, 2000001);
    EXPECT_TRUE(HVRChangeHeadPicDlg::haveUpload());
    // A pending upload is not replaced without a word.
    auto* pages = dynamic_cast<HVRChangeHeadPicDlg*>(dialogs()->getCurrentDialog());
    // The pages stayed open beneath the photo dialog and are on top again once it has gone.
    ASSERT_NE(pages, nullptr);
    pages->onSetUserPicClick();
    // The photo just sent still awaits its review, so the button brings this notice and not the
    // photo dialog.
    EXPECT_EQ(noticeText(), "Your photo waits");
}

TEST_F(PhotoUploadTest, AFileThatIsNoPictureOrTooLargeNeverLeavesTheDevice) {
    struct Case {
        const char* name;
        std::string path;
    } cases[] = {
        {"a text file", std::string(HVR_FIXTURES_DIR) + "/pictures/notes.txt"},
        {"a picture over 2 MiB", largePicture(HVRUploadImageController::kMaxPictureBytes + 1)},
        {"a missing file", writableDir + "/gone.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        pickerAnswers(c.path);
        pickFromAlbum();
        ASSERT_TRUE(uploadAnswered());
        // A few more frames let the hint appear and would bring out a request that was sent after
        // all.
        pumpFrames(5);
        EXPECT_TRUE(web.seen().empty());
        EXPECT_EQ(shownHintText(), "Upload failed");
        EXPECT_TRUE(framesOf("user.update.picVer").empty());
        // Still the value from the set-up, so a rejected file does not touch the stored version.
        EXPECT_EQ(data()->playerInfo.picVer, 0);
        dialogs()->removeAllDialog();
        removeHintCards();
        pumpFrames(2);
    }
    // A picture of exactly the limit goes.
    pickerAnswers(largePicture(HVRUploadImageController::kMaxPictureBytes));
    pickFromAlbum();
    ASSERT_TRUE(uploadAnswered());
    // Waits for the web server's own record as well, since that is what the size is read from.
    ASSERT_TRUE(pumpUntil([&] { return web.seen().size() == 1; }));
    // The limit itself is allowed and one byte more was refused above. The equal size also shows
    // that the file is sent at its full length.
    EXPECT_EQ(web.seen()[0].files.at("file").size(), HVRUploadImageController::kMaxPictureBytes);
}

}  // namespace
