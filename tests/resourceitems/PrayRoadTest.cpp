// The wishing pool and the resource item dialog through the real Java client, TCP and the
// development server: the pool's state on opening, a pray and its answer (gold, resources, the
// multiplier and its social post), an error that frees the cell, bad answers, the server's
// picture from the web endpoint or a foreign host; buying resource items uses the units bought.

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "Ext/GUI/HVRLabelBMFont.h"
#include "Ext/HVRNotificationCenter.h"
#include "Ext/HVRStoreNotifications.h"
#include "Ext/HVRUrlImage.h"
#include "Ext/LoadWebImg.h"
#include "controller/HVRActivityController.h"
#include "controller/HVRBuildingController.h"
#include "controller/HVRDialogController.h"
#include "command/RewardCommands.h"
#include "controller/HVRToolController.h"
#include "jni/JvmEnvironment.h"
#include "logincommands/LoginCommandsFixture.h"
#include "net/CityRoadFixture.h"
#include "platform/JniHelper.h"
#include "support/HintCards.h"
#include "support/HostCalls.h"
#include "support/Pictures.h"
#include "support/PostLog.h"
#include "view/dialog/HVRSacrificeCell.h"
#include "view/dialog/HVRSacrificeDlg.h"
#include "view/dialog/HVRSacrificeOneCell.h"
#include "view/dialog/HVRStoreBuyConfirmDlg.h"
#include "view/dialog/HVRUseResToolCell.h"
#include "view/dialog/HVRUseResToolDlg.h"
#include "view/dialog/HVRYesNoDlg.h"

using namespace engine;
using nlohmann::json;

namespace {

// Builds the pool state that serves both as the answer to "user.pray.info" and as the base of a
// "user.pray" answer. Every value is a text, numbers included, so the client's parsing is
// exercised too. The lower-case resource keys hold the amount one pray gives, while an answer's
// upper-case key such as "WOOD" holds the player's new stock.
json prayState(int count) {
    return json{{"prayCount", std::to_string(count)}, {"prayCountFree", "3"}, {"prayCountMax", "10"},
                {"wood", "1000"},  {"food", "1000"},   {"iron", "500"},        {"silver", "200"},
                {"steel", "1000"}, {"goldwood", "20"}, {"goldfood", "20"},     {"goldiron", "40"},
                {"goldsilver", "60"}, {"goldsteel", "80"}, {"isSteelOpen", "1"}, {"urlRecieve", ""}};
}

// The last dictionary posted with "user.pray", as JSON texts.
class PrayAnswers : public PostLog {
public:
    // Observing starts with construction, so a test has to create this object before it sends the
    // pray whose post it wants to see.
    PrayAnswers() { observe(notice::kUserPray); }
    // Null until the first post. After one it is an object, which is empty if the post carried no
    // dictionary or none of the three keys.
    json last;

protected:
    // The result is reset before the dictionary is read, so keys of an earlier post cannot survive
    // into a later one that lacks them. Values that are not String objects are left out instead of
    // failing the cast.
    void onPost(Ref* object, const std::string& name) override {
        PostLog::onPost(object, name);
        last = json::object();
        if (auto* posted = dynamic_cast<Dictionary*>(object))
            for (const char* key : {"hint", "resource", "num"})
                if (auto* text = dynamic_cast<String*>(posted->objectForKey(key))) last[key] = text->getString();
    }
};

// Fixture for a client connected to the development server. A test sets the server's replies
// first, then drives the dialogs and reads the outcome from the frames received, the global data
// and the widgets.
class PrayRoadTest : public CityRoadFixture {
protected:
    PrayRoadTest() : CityRoadFixture("102331=The pool is resting\n104918=Bought {0}\n", nullptr) {}

    void SetUp() override {
        CityRoadFixture::SetUp();
        HVRDialogController::getInstance();
        // Level 10 lies above the two unlock levels set below (5 and 8), so no cell of the pool is
        // locked in these tests.
        data()->buildings[400000000].level = 10;
        HVRBuildingController::getInstance()->buildingBase[3] = 5;
        HVRBuildingController::getInstance()->buildingBase[2] = 8;
        // The baseline for the gold checks: a refused or missing gold value in an answer must
        // leave exactly 1000.
        data()->playerInfo.gold = 1000;
    }
    // Hint cards are removed while the engine is still up, before the base class takes its turn.
    void TearDown() override {
        removeHintCards();
        CityRoadFixture::TearDown();
    }
    static HVRDialogController* dialogs() { return HVRDialogController::getInstance(); }
    static void settle() { settleReplies(); }
    static json paramsOf(const json& frame) { return paramsWithoutTime(frame); }
    // The pool opened and its state in.
    HVRSacrificeDlg* openPool() {
        // Opening the pool requests its state, so the reply to "user.pray.info" must be set before
        // this call. The replies are settled before returning, which lets the caller find filled
        // rows straight away. Returns null if the dialog could not be created.
        HVRSacrificeDlg* pool = HVRSacrificeDlg::create();
        if (!pool) return nullptr;
        dialogs()->addDialogInView(pool, 1);
        settle();
        return pool;
    }
    // The pool cell of the type in the pool's list.
    static HVRSacrificeOneCell* cellOf(HVRSacrificeDlg* pool, int type) {
        // Walks the rows by index and skips those that are absent or of another class. The pointer
        // returned belongs to the list as it is now: after an answer that refills the list, look
        // the cell up again instead of keeping the old pointer.
        for (ssize_t i = 0; i < pool->getTable()->getCellCount(); ++i) {
            auto* row = dynamic_cast<HVRSacrificeCell*>(pool->getTable()->cellAtIndex(i));
            if (!row) continue;
            for (Node* child : row->getContainer()->getChildren())
                if (auto* cell = dynamic_cast<HVRSacrificeOneCell*>(child); cell && cell->getType() == type) return cell;
        }
        return nullptr;
    }
    // Presses and releases at the centre of the cell's touch area, in world coordinates, by
    // calling the handlers directly. If the cell refuses the press, no release is sent, so tapping
    // a waiting or locked cell does nothing.
    static void tap(HVRSacrificeOneCell* cell) {
        Node* area = cell->getMember("m_hintBG");
        const Vec2 at = area->convertToWorldSpace(Vec2(area->getContentSize().width / 2, area->getContentSize().height / 2));
        Touch touch;
        touch.setTouchInfo(1, at, true);
        if (!cell->onTouchBegan(&touch, nullptr)) return;
        cell->onTouchEnded(&touch, nullptr);
    }
};

// Follows one free pray from the tap to the social post. The multiplier of 10 matters because the
// share item registered here is the one for a tenfold wish.
TEST_F(PrayRoadTest, APrayIsAnsweredWithItsMultiplierAndTheNewAmounts) {
    {
        // The inner scope closes the stream, so the settings are written out completely before the
        // Java side is told to reload them.
        std::ofstream out(jvmtest::settingsPath(), std::ios::trunc);
        out << "fbLoggedIn=true\nfbGranted=publish_actions\n";
    }
    JniHelper::callStaticVoidMethod("org/tarvel/ext/HostTest", "reloadSettings");
    // The "{0}" in the object text is filled with the multiplier, which is how "x{0}" becomes
    // "x10" in the expected host call.
    data()->fbShareItems["wishing_ten"] = makeReply({{"ON", "1"}, {"Limit", "60"}, {"permissions", "publish_actions"},
                                                    {"method", "m"}, {"object_type", "wish"}, {"object", "x{0}"}});
    json answer = prayState(1);
    // "goldRemain" and "WOOD" are new totals, not differences: gold goes from 1000 to 990 and wood
    // becomes 41000. The multiplier travels under "hit".
    answer.update({{"$echo", {"resource", "num"}}, {"hit", "10"}, {"goldRemain", "990"}, {"WOOD", "41000"}});
    server.setReply("user.pray", answer);
    server.setReply("user.pray.info", prayState(0));
    HVRSacrificeDlg* pool = openPool();
    ASSERT_NE(pool, nullptr);
    ASSERT_EQ(framesOf("user.pray.info").size(), 1u);
    EXPECT_EQ(pool->getRows(), (std::vector<int>{0, 1, 2}));
    HVRSacrificeOneCell* wood = cellOf(pool, 0);
    ASSERT_NE(wood, nullptr);
    tap(wood);
    settle();
    ASSERT_EQ(framesOf("user.pray").size(), 1u);
    // The state said 0 prays of 3 free ones, so the request offers 0 gold. The amount 1000 is the
    // "wood" value of that state.
    EXPECT_EQ(paramsOf(framesOf("user.pray")[0]), (json{{"gold", 0}, {"resource", 0}, {"num", 1000}}));
    EXPECT_EQ(data()->playerInfo.gold, 990);
    EXPECT_EQ(data()->resources.wood, 41000);
    // The count is taken from the pray's own answer, which carries a full state with "prayCount"
    // 1.
    EXPECT_EQ(data()->sacrifice.prayCount, 1);
    EXPECT_TRUE(data()->sacrifice.dataReceived);
    EXPECT_EQ(pool->getMultiple(), 10);
    ASSERT_NE(pool->getMultipleLabel(), nullptr);
    EXPECT_EQ(pool->getMultipleLabel()->getString(), "X10");
    EXPECT_EQ(callsOf(takeHostCalls(), "facebookPostMethod"), std::vector<std::string>{"facebookPostMethod|m|wish|x10|||"});
    // The list was refilled: no cell waits any more.
    EXPECT_FALSE(cellOf(pool, 0)->isWaiting());
}

// An error brings no new state, so the cell and the shared data must both be released by the error
// path itself, or the pool would stay blocked.
TEST_F(PrayRoadTest, AnErrorFreesTheCellForTheNextPray) {
    server.setReply("user.pray.info", prayState(0));
    HVRSacrificeDlg* pool = openPool();
    ASSERT_NE(pool, nullptr);
    // Switched on after the pool has opened, and for the pray alone, so the state request still
    // succeeds.
    server.useScriptedError("user.pray", true);
    HVRSacrificeOneCell* food = cellOf(pool, 3);
    ASSERT_NE(food, nullptr);
    tap(food);
    // The tap marks the cell as waiting at once, before any reply has been handled.
    EXPECT_TRUE(food->isWaiting());
    settle();
    EXPECT_EQ(framesOf("user.pray").size(), 1u);
    EXPECT_TRUE(data()->sacrifice.dataReceived);
    EXPECT_FALSE(food->isWaiting());
    server.useScriptedError("user.pray", false);
    // The same cell is tapped again without reopening the pool, which shows that it can be used
    // again after the error.
    tap(food);
    settle();
    // The frames add up over the whole test: the failed pray is the first, the repeated one the
    // second.
    EXPECT_EQ(framesOf("user.pray").size(), 2u);
}

// Sends the command directly, with no pool open, and checks the post and the global data. A "hit"
// that is missing or not a number empties the whole posted dictionary, even if "num" and
// "resource" are good. A negative amount is posted as 0 beside the valid multiplier.
TEST_F(PrayRoadTest, BadAnswersGiveTheDefaultsAndChangeNothingElse) {
    PrayAnswers answers;
    const struct {
        const char* name;
        json answer;
        json notice;  ///< the dictionary posted with "user.pray"
        int gold;
    } cases[] = {{"a hit that is no number", {{"hit", "many"}, {"num", "1000"}, {"resource", "0"}}, json::object(), 1000},
                 {"a negative amount", {{"hit", "2"}, {"num", "-5"}, {"resource", "3"}},
                  {{"hint", "2"}, {"resource", "3"}, {"num", "0"}}, 1000},
                 {"a negative gold", {{"goldRemain", "-7"}, {"WOOD", "-1"}}, json::object(), 1000}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        json reply = prayState(1);
        reply.update(c.answer);
        // A negative amount per pray is sent in every case and must be stored as 0, as the check
        // of woodPrice shows.
        reply["wood"] = "-300";
        server.setReply("user.pray", reply);
        data()->resources.wood = 500;
        // The log runs on across the cases, so each one compares with the count before its own
        // pray. Even a bad answer must post exactly once.
        const int before = answers.count(notice::kUserPray);
        (new SacrificeBuyCommand(0, 0, 1000))->sendAndRelease();
        settle();
        ASSERT_EQ(answers.count(notice::kUserPray), before + 1);
        EXPECT_EQ(answers.last, c.notice);
        EXPECT_EQ(data()->playerInfo.gold, c.gold);
        EXPECT_EQ(data()->resources.wood, 500);
        EXPECT_EQ(data()->sacrifice.woodPrice, 0);
        // The valid part of a bad answer still counts: the number of prays is taken over while the
        // bad values are dropped.
        EXPECT_EQ(data()->sacrifice.prayCount, 1);
    }
}

// Both cases use the same file name and differ in the host, so the host alone decides whether a
// picture is made.
TEST_F(PrayRoadTest, ThePoolsPictureComesOnlyFromTheGamesHosts) {
    // Port 0 leaves the choice of a free port to the system, so the address can be built only
    // after the server has started.
    ASSERT_TRUE(server.startWeb(0));
    server.setWebFile("/pool.png", pictures::png(60, 40));
    const std::string own = "http://127.0.0.1:" + std::to_string(server.webPort()) + "/pool.png";
    const struct {
        std::string url;
        bool shown;
    } cases[] = {{own, true}, {"http://foreign.example/pool.png", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        json state = prayState(0);
        state["urlRecieve"] = c.url;
        server.setReply("user.pray.info", state);
        const size_t before = server.webRequests().size();
        HVRSacrificeDlg* pool = openPool();
        ASSERT_NE(pool, nullptr);
        EXPECT_EQ(pool->getWebPicture() != nullptr, c.shown);
        if (c.shown) {
            // The picture object exists before its image does, since loading runs in the
            // background. Frames are pumped until the load state reaches kLoaded, and only then
            // does the size tell anything.
            ASSERT_TRUE(pumpUntilDelivered([&] {
                return pool->getWebPicture()->getUrlImage()->getImageLoadStat() >= HVRUrlImage::kLoaded;
            }));
            EXPECT_EQ(pool->getWebPicture()->getContentSize(), Size(60, 40));
            EXPECT_GT(server.webRequests().size(), before);
        } else {
            // For the foreign host the node stays empty: no picture is attached, not even one
            // waiting for its image.
            EXPECT_EQ(pool->getMember("m_battlePicNode")->getChildrenCount(), 0u);
        }
        // The pool is removed so that the next case opens a new one, which asks for the state
        // again and gets the new address.
        dialogs()->removeAllDialog();
        pumpFrames(5);
    }
}

// Buying from a row is followed by using what was bought, with two requests from one confirmation.
// The answer's total differs from the units bought on purpose, so mixing up the two would show.
TEST_F(PrayRoadTest, BuyingResourceItemsUsesTheUnitsBought) {
    constexpr int kSack = 200320;
    HVRToolController* tools = HVRToolController::getInstance();
    HVRToolInfo* sack = tools->getToolInfoById(kSack);
    sack->itemId = kSack;
    sack->type = 3;
    sack->type2 = 3;
    sack->para = "10000";
    sack->price = 20;
    sack->uuid = "u-sack";
    // The dialog finds its rows through this list, so filling in the item's fields alone would not
    // make it appear.
    tools->typeMap[3].push_back(kSack);
    // "count" is the number owned after the purchase and "remainGold" the gold left: 1000 less 3
    // times 20 is 940.
    server.setReply("item.buy", json{{"$echo", {"itemId"}}, {"remainGold", "940"}, {"count", "7"}});
    HVRUseResToolDlg* dialog = HVRUseResToolDlg::create(3, "", "", 0);
    ASSERT_NE(dialog, nullptr);
    dialogs()->addDialogInView(dialog, 1);
    pumpFrames(5);
    auto* row = dynamic_cast<HVRUseResToolCell*>(dialog->gridAtIndex(dialog->getList(), 0));
    ASSERT_NE(row, nullptr);
    row->onClickBuyBtn();
    auto* confirm = dynamic_cast<HVRStoreBuyConfirmDlg*>(dialogs()->getCurrentDialog());
    ASSERT_NE(confirm, nullptr);
    // Sets the count to 3 as the player would with the slider, before the purchase is confirmed.
    confirm->setSlideeBarDefault(3);
    confirm->keypressedBtnOk();
    // A further question may or may not follow the confirmation. It is accepted if it appears, and
    // the test goes on either way.
    if (auto* question = dynamic_cast<HVRYesNoDlg*>(dialogs()->getCurrentDialog())) question->keyPressedBtnOk();
    settle();
    ASSERT_EQ(framesOf("item.buy").size(), 1u);
    // The null default makes a missing "num" fail the comparison instead of throwing.
    EXPECT_EQ(paramsOf(framesOf("item.buy")[0]).value("num", json()), json(3));
    ASSERT_EQ(framesOf("item.use").size(), 1u);
    // Seven owned after the purchase, three of them bought: three are used.
    EXPECT_EQ(paramsOf(framesOf("item.use")[0]).value("num", json()), json(3));
    EXPECT_EQ(data()->playerInfo.gold, 940);
}

}  // namespace
