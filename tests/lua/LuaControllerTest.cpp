/*
 * Tests the controller that joins the game to its Lua pack: activity views, the advertising cell,
 * rolling notices, gift limits, the sale view and commands sent for scripts. Each test starts from
 * a fixed time, an installed pack and open notices, then calls the controller and reads what it
 * shows, queues or stores. The fixture scripts record their calls in a global, which tells a
 * script that was not run from one that gave nothing. Notices depend on both the clock and the
 * director, so time has to move in the two together.
 */
#include <gtest/gtest.h>

#include "Ext/ChatService/ChatServiceTarvel.h"
#include "controller/HVRActivityController.h"
#include "command/CommonCommands.h"
#include "controller/HVRChatController.h"
#include "controller/HVRNetController.h"
#include "controller/HVRPayController.h"
#include "lua/LuaFixture.h"
#include "model/HVRActivityEventObj.h"
#include "model/HVRClock.h"
#include "model/HVRGlobalData.h"
#include "model/HVRGoldExchangeItem.h"
#include "view/dialog/HVRYesNoDlg.h"
#include "view/guiExt/FlySystemUpdateHint.h"

using namespace engine;

namespace {

constexpr int64_t kNow = 1700000000;  // server seconds; the world clock runs in zone 0

// Puts device time and world time at the same moment, so expiry times can be written as offsets
// from kNow. The helpers build notices and offers in the dictionary form the controller and models
// take.
class LuaControllerTest : public LuaTest {
protected:
    void SetUp() override {
        LuaTest::SetUp();
        HVRClock::setDeviceTime(kNow);
        HVRGlobalData::shared()->setWorldTime(kNow, 0);
        HVRChatController::getInstance()->setIsNoticeOpen(true);
        // This 5 is the number at the end of the recorded "addChatNotice" lines, and the roll time
        // that the waiting test counts against.
        HVRChatController::getInstance()->setNoticeShowTime(5);
        installScript("main.lua");
        installCurrentPack();
    }
    void TearDown() override {
        LuaTest::TearDown();
        // The device time is set through static functions, so it would stay fixed for later tests
        // if it were not given back here.
        HVRClock::useSystemClock();
    }

    Dictionary* chatNotice(const std::string& text) {
        Dictionary* notice = Dictionary::create();
        notice->setObject(String::create(text), "msg");
        return notice;
    }
    // Finds only the variant tagged for the scene; it gives null both when there is no notice bar
    // and when the bar has no such child.
    Node* shown() const {
        Node* node = lua->getNoticeNode();
        return node ? node->getChildByTag(HVRLuaController::kNoticeSceneTag) : nullptr;
    }
    // Advances the clock and the director together.
    void pass(int seconds) {
        // A second is four steps of 0.25, and the clock moves at the first of them, so pass(2)
        // makes eight steps and advances the clock twice.
        for (int i = 0; i < seconds * 4; ++i) {
            if (i % 4 == 0) HVRClock::advanceDeviceTime(1);
            step(0.25f);
        }
    }
    static HVRGoldExchangeItem* addOffer(const std::string& id, int popup, const std::string& type = "3") {
        Dictionary* d = Dictionary::create();
        d->setObject(String::create(id), "id");
        d->setObject(String::create(type), "type");
        d->setObject(String::create(std::to_string(popup)), "popup");
        d->setObject(String::create("popup_sale"), "popup_image");
        // Offer ends are in milliseconds: an hour after kNow gives 1700003600000. That lies beyond
        // the times the tests move to, so an offer does not run out by accident.
        d->setObject(String::create(std::to_string((kNow + 3600) * 1000)), "end");
        HVRGoldExchangeItem* offer = HVRGoldExchangeItem::create(d);
        // Stored under its id, so a second call with the same id replaces the first offer.
        HVRGlobalData::shared()->goldExchange[id] = offer;
        return offer;
    }
};

TEST_F(LuaControllerTest, ActivityViewsComeFromTheEntryScriptWithTheLastPairOfTheActivity) {
    HVRActivityEventObj* activity = HVRActivityEventObj::create();  // as the views make one
    activity->id = "7001";
    activity->type = 6;
    activity->num = "12";
    Node* view = lua->createActivityView(activity);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->getTag(), 6001);
    EXPECT_EQ(view->getDescription(), "BALuaTableLayer");
    // A script that answers something other than a node gives null.
    EXPECT_EQ(lua->createActivityAdCell(activity), nullptr);
    EXPECT_EQ(lua->createActivityView(nullptr), nullptr);
    EXPECT_EQ(lua->createActivityRwdView(activity), nullptr) << "the script has no such function";
    // Four calls were made but two are recorded: a null activity and a missing function are both
    // turned away before a script function runs.
    EXPECT_EQ(texts("calls"), (std::vector<std::string>{"createActivityView num=12", "createActivityAdCell num=12"}));
    // An empty stack shows that the failed calls, too, removed what they had pushed.
    EXPECT_EQ(lua->getLuaStack()->getTop(), 0);
}

TEST_F(LuaControllerTest, TheAdvertisingCellsRectangleComesFromTheScriptsFourResults) {
    Node* container = Node::create();
    // Without a container the rectangle comes back with no width, so the caller need not test for
    // null first.
    EXPECT_EQ(lua->createExchangeAdvCell(nullptr, 2).size.width, 0);
    const Rect cell = lua->createExchangeAdvCell(container, 2);
    EXPECT_EQ(cell.origin.x, 10);
    EXPECT_EQ(cell.origin.y, 75);
    EXPECT_EQ(cell.size.width, 300);
    EXPECT_EQ(cell.size.height, 200);
    EXPECT_NE(container->getChildByTag(77), nullptr) << "the script found its container";
    // A result that is not a number counts 0.
    EXPECT_EQ(lua->createExchangeAdvCell(container, 1).size.height, 0);
    // Without the function: (0, -25, 0, 0).
    installScript("view.lua");
    // Installing another script does not take a global that is already defined out of the Lua
    // state, so the function is removed by hand as well.
    runLua("createGoldExchangeAdvCell1 = nil");
    const Rect missing = lua->createExchangeAdvCell(container, 2);
    EXPECT_EQ(missing.origin.y, -25);
    EXPECT_EQ(missing.size.width, 0);
}

TEST_F(LuaControllerTest, ANoticeArrivingWhileAnotherShowsWaitsForItsRollTime) {
    lua->addChatNotice(chatNotice("first"));
    ASSERT_NE(shown(), nullptr);
    lua->addChatNotice(chatNotice("second"));
    EXPECT_EQ(lua->getNoticeQueueSize(), 1u);
    // The second notice is queued as data only; its script call is made when its turn comes.
    EXPECT_EQ(texts("calls"), std::vector<std::string>{"addChatNotice first 5"});
    // The script's roll time is the show time (5 s).
    pass(4);
    EXPECT_EQ(lua->getNoticeQueueSize(), 1u);
    // Six seconds have now passed in all, one more than the roll time, so the second notice has
    // taken over. The six seconds after that outlast its own five and leave nothing showing.
    pass(2);
    EXPECT_EQ(lua->getNoticeQueueSize(), 0u);
    EXPECT_EQ(texts("calls").back(), "addChatNotice second 5");
    ASSERT_NE(shown(), nullptr);
    pass(6);
    EXPECT_EQ(shown(), nullptr);
}

TEST_F(LuaControllerTest, ADroppedNoticeGivesItsTurnToTheNextQueuedOne) {
    lua->addChatNotice(chatNotice("first"));
    // An expired maintenance notice and a chat notice wait behind it.
    lua->addSystemUpdate(static_cast<double>(kNow + 30) * 1000, false, "Maintenance", 0, "");
    EXPECT_EQ(lua->getNoticeQueueSize(), 0u) << "a maintenance notice pushes the current one away";
    ASSERT_NE(shown(), nullptr);
    EXPECT_NE(dynamic_cast<FlySystemUpdateHint*>(shown()), nullptr);
    lua->closeChatNotice();
    lua->addSystemUpdate(static_cast<double>(kNow - 30) * 1000, false, "Expired", 2, "");
    // type 2 with nothing showing is built at once: it shows
    ASSERT_NE(shown(), nullptr);
    // The same past time that type 2 accepted is refused for type 0. The notice shown before is
    // gone as well, so the current one is removed even though the new one is dropped.
    lua->addSystemUpdate(static_cast<double>(kNow - 30) * 1000, false, "Late", 0, "");
    EXPECT_EQ(shown(), nullptr) << "an expired countdown is dropped";

    // A dropped notice with others queued: the next one shows without waiting for a delay.
    lua->addChatNotice(chatNotice("one"));
    ASSERT_NE(shown(), nullptr);
    lua->addChatNotice(chatNotice("two"));
    // Clears the bar by hand: with its actions stopped no delay is left to bring up "two", so only
    // the dropped notice below can do it.
    lua->getNoticeNode()->stopAllActions();
    lua->getNoticeNode()->removeAllChildren();
    Dictionary* expired = Dictionary::create();
    expired->setObject(String::create("SystemUpdate"), "hintType");
    expired->setObject(Double::create(static_cast<double>(kNow - 60) * 1000), "countDown");
    expired->setObject(Integer::create(0), "type");
    expired->retain();
    // Hands over the expired notice directly, past the queue. It ended 60 seconds ago and is
    // dropped, and the same call goes on to take "two" from the queue.
    lua->createChatNotice(expired);
    EXPECT_EQ(lua->getNoticeQueueSize(), 0u);
    ASSERT_NE(shown(), nullptr);
    EXPECT_EQ(texts("calls").back(), "addChatNotice two 5");
}

// A Lua notice is drawn only by the installed pack of the announced version (installed after its
// digest matched) with its scripts and notice files; a broken pack is fetched anew, an older one
// brought up to date, and with Lua off nothing is asked for.
TEST_F(LuaControllerTest, ALuaNoticeNeedsTheCurrentPackWithItsNoticeFiles) {
    // The rows fall into three groups. A complete pack is shown; with Lua off or an older pack the
    // notice is refused but the installed version is kept; a pack that fails its file checks also
    // loses that version, which marks it for fetching.
    struct Case {
        const char* what;
        const char* announced;
        const char* installed;
        const char* versionFile;  ///< null: none
        bool shown;
        const char* clientAfter;  ///< the installed version in memory afterwards
    } cases[] = {
        {"complete", "1.0.60", "1.0.60", "7\nfiles=main\nnoticeFiles=main.lua\n", true, "1.0.60"},
        {"two notice files", "1.0.60", "1.0.60", "7\nfiles=main\nnoticeFiles=main.lua,view.lua\n", true, "1.0.60"},
        {"Lua off", "0.0.0", "1.0.60", "7\nfiles=main\nnoticeFiles=main.lua\n", false, "1.0.60"},
        {"older pack", "1.0.61", "1.0.60", "7\nfiles=main\nnoticeFiles=main.lua\n", false, "1.0.60"},
        {"no version file", "1.0.60", "1.0.60", nullptr, false, ""},
        {"a script missing", "1.0.60", "1.0.60", "7\nfiles=main,shop\nnoticeFiles=main.lua\n", false, ""},
        {"no notice files", "1.0.60", "1.0.60", "7\nfiles=main\n", false, ""},
        {"a notice file missing", "1.0.60", "1.0.60", "7\nfiles=main\nnoticeFiles=main.lua,bar.lua\n", false, ""},
        {"a notice file outside", "1.0.60", "1.0.60", "7\nfiles=main\nnoticeFiles=../main.lua\n", false, ""},
    };
    // Adds view.lua under its own name beside the main script, so the row with two notice files
    // finds both. The names shop and bar.lua are not installed, which makes their rows fail.
    installScript("view.lua", "view.lua");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Nothing may be showing or queued from the row before, or the new notice would wait
        // instead of being checked.
        lua->clearChatNotice();
        runLua("calls = {}");
        if (c.versionFile) {
            installCurrentPack(c.versionFile);
        } else {
            installCurrentPack();
            FileUtils::getInstance()->removeFile(lua->getLuaPath() + "/luaVersion.bin");
        }
        // Both versions are set after the installation, so the check reads the row's pair whatever
        // the installation put there.
        lua->luaVersionV3 = c.announced;
        lua->clientVersion = c.installed;
        lua->addChatNotice(chatNotice("hello"));
        EXPECT_EQ(shown() != nullptr, c.shown);
        EXPECT_EQ(texts("calls").size(), c.shown ? 1u : 0u);
        EXPECT_EQ(lua->clientVersion, c.clientAfter);
        EXPECT_FALSE(lua->isDownloading) << "no digest announced: nothing is fetched";
    }
}

// The bar holds both variants from the start and a dialog only swaps which one is visible. The
// model's width follows the swap: 400 over the scene and 300 over a dialog.
TEST_F(LuaControllerTest, ADialogOverALuaNoticeShowsItsOverDialogVariant) {
    lua->addChatNotice(chatNotice("first"));
    Node* bar = lua->getNoticeNode();
    ASSERT_NE(bar, nullptr);
    Node* sceneVariant = bar->getChildByTag(HVRLuaController::kNoticeSceneTag);
    Node* dialogVariant = bar->getChildByTag(HVRLuaController::kNoticeDialogTag);
    Node* model = bar->getChildByTag(HVRLuaController::kNoticeModelTag);
    ASSERT_TRUE(sceneVariant && dialogVariant && model);
    EXPECT_TRUE(sceneVariant->isVisible());
    EXPECT_FALSE(dialogVariant->isVisible());
    HVRYesNoDlg* dialog = HVRYesNoDlg::showYesDialog("Open", false, nullptr, false);
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(sceneVariant->isVisible());
    EXPECT_TRUE(dialogVariant->isVisible());
    EXPECT_EQ(model->getContentSize().width, 300);
    dialog->closeSelf();
    // The scene variant returns once the dialog has really gone, which takes some time after
    // closeSelf.
    run(1);
    EXPECT_TRUE(sceneVariant->isVisible());
    EXPECT_EQ(model->getContentSize().width, 400);
}

TEST_F(LuaControllerTest, NoticesWaitForNothingDuringTheTutorialOrWithNoticesOff) {
    HVRChatController::getInstance()->setIsNoticeOpen(false);
    lua->addChatNotice(chatNotice("off"));
    EXPECT_EQ(shown(), nullptr);
    HVRChatController::getInstance()->setIsNoticeOpen(true);
    ChatServiceTarvel::isChatShowing = true;
    lua->addChatNotice(chatNotice("behind the host chat"));
    // The flag is static and shared, so it is put back before anything is checked.
    ChatServiceTarvel::isChatShowing = false;
    // One entry, not two: the notice sent while notices were off was not kept, whereas the one
    // sent behind the chat waits in the queue.
    EXPECT_EQ(lua->getNoticeQueueSize(), 1u);
    lua->clearChatNotice();
    EXPECT_EQ(lua->getNoticeQueueSize(), 0u);
    EXPECT_EQ(lua->getNoticeNode(), nullptr);
}

TEST_F(LuaControllerTest, AGiftMaySeeSentAgainWithKindTwoOnceItsTimePassedAndNeverWithKindThree) {
    addOffer("9001", 1);
    Array* gifts = Array::create();
    Dictionary* gift = Dictionary::create();
    gift->setObject(String::create("9001"), "exchangeId");
    gift->setObject(String::create("friend"), "receiverId");
    // The list carries milliseconds, while the controller's sendTime and updateExchangeGiftInfo
    // below use seconds. The limit is therefore kNow + 100 seconds.
    gift->setObject(String::create(std::to_string((kNow + 100) * 1000)), "sendTime");
    gifts->addObject(gift);
    lua->initExchangeGiftInfo(gifts);
    struct Case {
        const char* offer;
        const char* receiver;
        const char* name;
        int kind;
        int secondsLater;
        bool expected;
    } cases[] = {
        {"9001", "friend", "Ann", 2, 0, false},   {"9001", "friend", "Ann", 2, 100, true},
        {"9001", "friend", "Ann", 3, 100, false}, {"9001", "other", "Bo", 3, 0, true},
        {"9001", "friend", "", 2, 100, false},    {"", "friend", "Ann", 2, 100, false},
        {"9001", "friend", "Ann", 1, 0, true},    {"9001", "friend", "Ann", 0, 0, false},
        {"4242", "friend", "Ann", 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.offer) + "/" + c.receiver + "/" + std::to_string(c.kind) + "+" +
                     std::to_string(c.secondsLater));
        // Set from kNow for each row rather than advanced, so the rows do not depend on their
        // order.
        HVRClock::setDeviceTime(kNow + c.secondsLater);
        EXPECT_EQ(lua->canSendExchange(c.offer, c.receiver, c.name, c.kind, false), c.expected);
    }
    // A refusal shown to the player names the receiver; no dialog without the name.
    HVRClock::setDeviceTime(kNow);
    const int before = dialogs()->getCurrDlgCount();
    EXPECT_FALSE(lua->canSendExchange("9001", "friend", "", 3, true));
    EXPECT_EQ(dialogs()->getCurrDlgCount(), before);
    EXPECT_FALSE(lua->canSendExchange("9001", "friend", "Ann", 3, true));
    EXPECT_EQ(dialogs()->getCurrDlgCount(), before + 1);
    // A new gift of the same offer and receiver moves the time; another receiver is appended.
    lua->updateExchangeGiftInfo("friend", "9001", static_cast<double>(kNow + 500));
    lua->updateExchangeGiftInfo("third", "9001", static_cast<double>(kNow + 500));
    // Two entries remain after two updates: friend already had one, whose time moved, and third
    // was added behind it.
    ASSERT_EQ(lua->getExchangeGifts().size(), 2u);
    EXPECT_EQ(lua->getExchangeGifts()[0].sendTime, kNow + 500);
    EXPECT_EQ(lua->getExchangeGifts()[1].receiverId, "third");
}

TEST_F(LuaControllerTest, TheSaleViewShowsTheOpenOfferWithTheHighestPopupTheSmallerIdOnATie) {
    addOffer("9003", 5);
    addOffer("9002", 5);
    addOffer("9001", 2);
    // Popup 9 would win, but this offer is bought and is passed over. That leaves 9002 and 9003
    // tied at 5, and the smaller id is chosen; 9001 with 2 loses.
    addOffer("9000", 9)->bought = true;
    // Keeps the offer argument in a global so it can be read after the call; it is text that
    // begins with the offer's id.
    runLua("function showGoldExchangeView(path, offer) shownOffer = offer end");
    installScript("view.lua");
    Node* container = Node::create();
    lua->showExchangeSale(container);
    EXPECT_EQ(lua->getSaleViewContainer(), container);
    EXPECT_EQ(HVRGlobalData::shared()->giftTrackInfo, "9002");
    EXPECT_EQ(eval("shownOffer:sub(1, 4)"), "9002");
    // A purchase from the view only for an open offer.
    lua->callPayment("9000");
    EXPECT_EQ(HVRPayController::getInstance()->lastPaymentOffer(), nullptr);
    // An offer need not be the one on view to be paid for: 9003 lost the tie but is still open.
    lua->callPayment("9003");
    ASSERT_NE(HVRPayController::getInstance()->lastPaymentOffer(), nullptr);
    EXPECT_EQ(HVRPayController::getInstance()->lastPaymentOffer()->id, "9003");
}

TEST_F(LuaControllerTest, ExchangeActivitiesAreAskedForInOneCommand) {
    Array* list = Array::create();
    // Each text is id, type and exchange at fixed positions 0, 5 and 7, so an id must have four
    // characters and the other two one each. Of the four, 7002 is left out for its exchange "0"
    // and 7003 for its type 2, which gives "7001|7004".
    for (const char* spec : {"7001:6:1", "7002:6:0", "7003:2:1", "7004:6:2"}) {
        std::string s = spec;
        HVRActivityEventObj* event = HVRActivityEventObj::create();
        event->id = s.substr(0, 4);
        event->type = std::stoi(s.substr(5, 1));
        event->exchange = s.substr(7, 1);
        list->addObject(event);
    }
    HVRActivityController::getInstance()->eventList = list;
    // Held by reference, so the sizes read later include the commands added since.
    const auto& queue = HVRNetController::shared()->getRequestQueue();
    const size_t before = queue.size();
    lua->getActExcData();
    ASSERT_EQ(queue.size(), before + 1);
    CommandBase* command = queue.back().get();
    EXPECT_EQ(command->getCommand(), "act.exchange");
    EXPECT_NE(dynamic_cast<LuaCommand*>(command), nullptr) << "scripts send only Lua commands";
    EXPECT_EQ(command->getData()->valueForKey("ids")->getString(), "7001|7004");
    // A script's own command goes the same way.
    ASSERT_EQ(runLua("local d = cc.Dictionary:create(); d:setObject(cc.String:create('3'), 'id'); "
                  "HVRLuaController:sendCMD('lua.shop.buy', d)"),
              "");
    // The first command is still waiting in the queue, so the script's command makes it two more
    // than before.
    ASSERT_EQ(queue.size(), before + 2);
    EXPECT_EQ(queue.back()->getCommand(), "lua.shop.buy");
    EXPECT_EQ(queue.back()->getData()->valueForKey("id")->getString(), "3");
}

}  // namespace
