/*
 * Drives the main screen's side entries and buttons in a test city and checks what is shown,
 * stacked, counted, opened and played. Tests set up shared singletons (global data, the play-time,
 * pay-back and push-reward controllers), call a reset or press method on the screen, then read
 * back the node, its tagged children or the current dialog. The table tests run all their rows
 * against one screen, so each row has to clear or restore what the one before it set. Sounds,
 * notices and tracked calls pile up in recorded histories, which is why they are compared as
 * differences or cleared first.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Ext/HVRAppLibHelper.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRGATrackingController.h"
#include "Ext/HVRNotificationCenter.h"
#include "Ext/HVRCityNotifications.h"
#include "controller/HVRActivityController.h"
#include "controller/HVRCompTimeForPlayController.h"
#include "controller/HVRGCMRdController.h"
#include "controller/HVRGoldMineController.h"
#include "controller/HVRGuideController.h"
#include "controller/RepayController.h"
#include "mainui/MainScreenSupport.h"
#include "model/HVRGoldExchangeItem.h"
#include "model/HVRMonthCardInfo.h"
#include "scene/Titan/HVRTitanScene.h"
#include "scene/battle/HVRBattleManager.h"
#include "support/LocalTables.h"
#include "support/PostLog.h"
#include "view/dialog/HVRSetAccountDlg.h"
#include "view/dialog/HVRYesNoDlg.h"
#include "view/dialog/IconDailyActivities/IconDailyActivities.h"
#include "view/dialog/activity/HVRExcitingEventsIcon.h"
#include "view/dialog/exchange/ActivityBox.h"
#include "view/dialog/exchange/GoldExchangeView.h"
#include "view/dialog/exchange/HVRRechargeActCell.h"
#include "view/dialog/storeAndBag/HVRStoreDlg.h"
#include "view/dialog/task/HVRTaskDlg.h"
#include "support/GoldMinePhase.h"

using namespace engine;

namespace {

// One id=text pair per line, the form loadLocalTables() takes in SetUp. The sign-in prompt test
// expects "Sign in", the text given here to 7801002, so changing it here means changing it there.
constexpr char kSideTexts[] =
    "7801002=Sign in\n7801003=Signed in\nE100008=Coming soon\n5000303=Not enough tokens\n";

// The main screen in the own city past main-city level 1, outside the new-player guide.
class SideEntriesTest : public MainScreenTest {
protected:
    // The texts are loaded before the scene change and before the screen is fetched, so labels
    // filled from then on can find them. Level 5 with the guide off is the state in which entries
    // may show; the tests for hidden entries leave it by going to level 1 or by turning the guide
    // on.
    void SetUp() override {
        MainScreenTest::SetUp();
        loadLocalTables(kSideTexts, nullptr);
        // Coming from the loading scene, the city is entered without a cloud transition, so no
        // frames have to be stepped here. Changes made later from the city to the world or the
        // Titan scene do need step(0.1f, 12) before they are looked at.
        scenes()->gotoLoading(false);
        scenes()->gotoScene(HVRSceneController::kCitySceneId, false, true, -1);
        setMainCityLevel(5);
        gui = ui();
        guide()->setInNewGuide(false);
    }
    HVRGuideController* guide() const { return HVRGuideController::getInstance(); }
    static HVRGlobalData* data() { return HVRGlobalData::shared(); }
    // A gold-store offer in the game data.
    static HVRGoldExchangeItem* addOffer(const std::string& id, const std::string& type) {
        // The defaults make a live sale: unbought, an image other than "close", and an end one
        // hour (3600 s) ahead of the game clock. Callers spoil a single property through the
        // returned pointer to get a dead one. The map is keyed by id, so adding the same id again
        // replaces the earlier offer.
        HVRGoldExchangeItem* offer = HVRGoldExchangeItem::create(Dictionary::create());
        offer->id = id;
        offer->type = type;
        offer->popupImage = "1";
        offer->end = data()->getWorldTime() + 3600;
        data()->goldExchange[id] = offer;
        return offer;
    }
    // A card that is only created counts as not bought. buyCard() opens today's reward, which
    // works in two directions: it gives the events hub a reason for its red dot, and it takes the
    // card's own offer off the gift entry. The gift test files the card and its type "5" offer
    // under the same id, "c1".
    static HVRMonthCardInfo* addMonthCard(const std::string& id, bool bought) {
        Dictionary* dict = Dictionary::create();
        dict->setObject(String::create("30"), "count");
        HVRMonthCardInfo* card = HVRMonthCardInfo::create(dict);
        if (bought) card->buyCard();
        data()->monthCards[id] = card;
        return card;
    }
    // Counts the history lines that contain the name anywhere, so a path or a suffix around it
    // does not matter. The history keeps growing, so a caller takes the count before and after a
    // press and compares the difference.
    static int sounds(const char* name) {
        int n = 0;
        for (const std::string& line : AudioEngine::getInstance()->history()) n += line.find(name) != std::string::npos;
        return n;
    }
    // Borrowed from ui() in SetUp; the fixture neither retains nor releases it.
    HVRGameUI* gui = nullptr;
};

// Slots lie 100 apart from 347 upward and only shown entries take one. The fire entry is shown
// first here, yet it ends at 447 with the watch at 347, because the order of registration decides
// and not the order of the calls.
TEST_F(SideEntriesTest, TheColumnStacksShownEntriesInRegistrationOrderFromY347) {
    Node* watch = gui->m_watchNode.get();
    Node* fire = gui->m_fireNode.get();
    gui->showNode(true, fire);
    gui->showNode(true, watch);
    EXPECT_FLOAT_EQ(watch->getPositionY(), 347);  // registered before the fire entry
    EXPECT_FLOAT_EQ(fire->getPositionY(), 447);
    EXPECT_TRUE(shown(watch));
    // Hiding the first moves the other down one slot; the hidden one keeps its place.
    gui->showNode(false, watch);
    EXPECT_FALSE(shown(watch));
    EXPECT_FLOAT_EQ(fire->getPositionY(), 347);
    EXPECT_FLOAT_EQ(watch->getPositionY(), 347);
    // An entry before both takes the first slot; an unknown node only re-stacks, null nothing.
    const float x = fire->getPositionX();
    // The watch is still hidden, so two entries are stacked: this one takes 347 and pushes the
    // fire entry from 347 back to 447. The x read just before must stay the same, as stacking
    // moves entries only vertically.
    gui->showNode(true, gui->m_foreGuideNode.get());
    EXPECT_FLOAT_EQ(gui->m_foreGuideNode->getPositionY(), 347);
    EXPECT_FLOAT_EQ(fire->getPositionY(), 447);
    EXPECT_FLOAT_EQ(fire->getPositionX(), x);
    Node* stranger = Node::create();
    gui->showNode(true, stranger);
    // Accepts either way of leaving an unregistered node out of the column: it may be shown or
    // not, but it may not be shown in the first slot.
    EXPECT_FALSE(shown(stranger) && stranger->getPositionY() == 347);
    EXPECT_FLOAT_EQ(fire->getPositionY(), 447);
    gui->showNode(false, nullptr);
    EXPECT_TRUE(shown(fire));
    gui->createShowNode(nullptr);
    // Neither the stranger nor the null passed to createShowNode() was added to the list, which
    // stays at its four registered entries.
    EXPECT_EQ(gui->getSideEntries().size(), 4u);
}

// Showing the submarine takes two things, canShowActBtn() and a mine reward that is ready, and
// each is taken away on its own: first a dialog is open while the reward is ready, then the mine
// is idle with no dialog open.
TEST_F(SideEntriesTest, ActionEntriesWaitForTheQuietCityAndTheSubmarineForTheMineReward) {
    setMinePhase(MinePhase::RewardReady);
    // Settles that the city counts as quiet, so the refusal two lines on can only come from the
    // dialog.
    ASSERT_TRUE(gui->canShowActBtn(0));
    dialogs()->addDialog(HVRTaskDlg::create(), false, true);
    EXPECT_FALSE(gui->canShowActBtn(0));
    gui->showQianTingNode();
    EXPECT_FALSE(shown(gui->m_qiantingNode.get()));
    dialogs()->removeAllDialog();
    gui->showQianTingNode();
    EXPECT_TRUE(shown(gui->m_qiantingNode.get()));
    gui->hideQianTingNode();
    EXPECT_FALSE(shown(gui->m_qiantingNode.get()));
    // The node was hidden just before, so finding it hidden after the next call means that the
    // call declined to show it.
    setMinePhase(MinePhase::Idle);
    gui->showQianTingNode();
    EXPECT_FALSE(shown(gui->m_qiantingNode.get()));
    scenes()->gotoScene(HVRSceneController::kWorldSceneId, false, true, -1);
    // Leaving the city runs a cloud transition; 12 steps of 0.1 s (1.2 s) carry it past the
    // switch, so the last check is made in the world scene.
    step(0.1f, 12);
    EXPECT_FALSE(gui->canShowActBtn(0));
}

// The reset replaces the icon under tag 999 whether it is asked to show or to hide the entry; the
// argument decides only the visibility. The daily activity entry differs here, as it keeps one
// icon and updates it.
TEST_F(SideEntriesTest, EveryQualifyingResetRebuildsTheEventsHubIcon) {
    Node* entry = gui->m_repayNode.get();
    ASSERT_NE(entry, nullptr);
    for (bool show : {true, false, true}) {
        SCOPED_TRACE(show);
        Node* before = entry->getChildByTag(999);
        if (before) before->retain();  // keeps the address from being reused
        gui->resetRepayActivity(show);
        auto* icon = dynamic_cast<HVRExcitingEventsIcon*>(entry->getChildByTag(999));
        ASSERT_NE(icon, nullptr);
        EXPECT_NE(icon, before);
        EXPECT_TRUE(icon->particlesShown());
        // A count of exactly one also proves that the old icon was removed, since a leftover would
        // make it two even though the lookup by tag finds a new one.
        EXPECT_EQ(entry->getChildrenCount(), 1u);  // no red dot wanted
        EXPECT_EQ(shown(entry), show);
        if (before) before->release();
    }
    // At main-city level 1 and in the new-player guide the entry hides and keeps its children.
    Node* kept = entry->getChildByTag(999);
    // Each pass breaks one condition only: level 1 with the guide off, then level 5 with the guide
    // on.
    for (int level : {1, 5}) {
        setMainCityLevel(level);
        guide()->setInNewGuide(level == 5);
        // Forced visible first, because the entry was hidden by the pass before; only then does a
        // hidden entry show that this reset hid it.
        entry->setVisible(true);
        gui->resetRepayActivity(true);
        EXPECT_FALSE(shown(entry)) << level;
        EXPECT_EQ(entry->getChildByTag(999), kept) << level;
    }
}

// The dot (tag 997) is a second child beside the icon (tag 999). It needs both a reason, here an
// open play-time reward, and its picture in the texture cache.
TEST_F(SideEntriesTest, TheRedDotComesOnceWithItsPictureAndGoesWithoutAReason) {
    Node* entry = gui->m_repayNode.get();
    HVRCompTimeForPlayController::getInstance()->actRewardFlags = {{"a1", true}};
    // Without the picture the dot is skipped and the icon stays.
    gui->resetRepayActivity(true);
    EXPECT_NE(entry->getChildByTag(999), nullptr);
    EXPECT_EQ(entry->getChildByTag(997), nullptr);
    TextureCache::getInstance()->addImage("prompt_red.png", Size(20, 20));
    // The second pass resets an entry that already has a dot. The count of 2 (icon and dot) would
    // become 3 if the reset added a dot without removing the old one.
    for (int pass = 0; pass < 2; ++pass) {
        gui->resetRepayActivity(true);
        Node* dot = entry->getChildByTag(997);
        ASSERT_NE(dot, nullptr);
        EXPECT_EQ(dot->getPosition(), Vec2(20, 80));
        EXPECT_EQ(dot->getAnchorPoint(), Vec2(0.5f, 0.5f));
        EXPECT_EQ(entry->getChildrenCount(), 2u);
    }
    // The key stays in the map with the value false, so it is the value that gives the reason and
    // not the presence of an entry.
    HVRCompTimeForPlayController::getInstance()->actRewardFlags = {{"a1", false}};
    gui->resetRepayActivity(true);
    EXPECT_EQ(entry->getChildByTag(997), nullptr);
    EXPECT_NE(entry->getChildByTag(999), nullptr);
}

// isExcitingEventsRedPoint() reads only shared state, so each row arranges one situation from a
// cleared start. Month cards and play-time rewards raise the dot by themselves. The pay-back event
// raises it while it runs and its advert is unopened. First pay raises it while its advert is
// unopened, and after that only for a player who has paid and not taken the reward.
TEST_F(SideEntriesTest, RedPointRules) {
    // Read once for all rows. The windows reach 100 s to either side of it, so the time the test
    // itself takes cannot move a row across an edge.
    const int now = data()->getWorldTime();
    struct Case {
        const char* name;
        std::function<void()> arrange;
        bool dot;
    } cases[] = {
        {"nothing", [] {}, false},
        {"month card bought, today's reward open", [] { addMonthCard("m1", true); }, true},
        {"month card not bought", [] { addMonthCard("m1", false); }, false},
        {"play-time reward", [] { HVRCompTimeForPlayController::getInstance()->actRewardFlags = {{"a", true}}; }, true},
        {"play-time without reward",
         [] { HVRCompTimeForPlayController::getInstance()->actRewardFlags = {{"a", false}}; }, false},
        {"pay-back running, advert unopened",
         [now] {
             RepayController::getInstance()->startTime = now - 100;
             RepayController::getInstance()->endTime = now + 100;
         },
         true},
        {"pay-back running, advert opened",
         [now] {
             RepayController::getInstance()->startTime = now - 100;
             RepayController::getInstance()->endTime = now + 100;
             // Marks the advert as opened for the current player; this is the only difference from
             // the row before, and it turns the dot off. The mark belongs to the uid, which is why
             // the loop gives every row a new one.
             HVRCommonUtils::setExcitingEventsClickCount("8_exciting_repay_0.png");
         },
         false},
        {"pay-back over",
         [now] {
             // The window runs from 200 s ago to 100 s ago, so the event has ended. The advert is
             // still unopened, which alone is no reason for a dot.
             RepayController::getInstance()->startTime = now - 200;
             RepayController::getInstance()->endTime = now - 100;
         },
         false},
        {"first pay, advert unopened", [] { data()->firstPay.rewards = Array::create(); }, true},
        {"first pay opened, paid, reward not taken",
         [] {
             // An empty array is enough for the first-pay offer to exist; the null set by the loop
             // means there is none. With the advert opened, the dot now rests on payTotal being
             // above zero while the reward status is still 0.
             data()->firstPay.rewards = Array::create();
             HVRCommonUtils::setExcitingEventsClickCount("8_exciting_firstpay_0.png");
             data()->playerInfo.payTotal = 5;
         },
         true},
        {"first pay opened, never paid",
         [] {
             data()->firstPay.rewards = Array::create();
             HVRCommonUtils::setExcitingEventsClickCount("8_exciting_firstpay_0.png");
         },
         false},
        {"first pay opened, paid, reward taken",
         [] {
             data()->firstPay.rewards = Array::create();
             HVRCommonUtils::setExcitingEventsClickCount("8_exciting_firstpay_0.png");
             data()->playerInfo.payTotal = 5;
             // The one difference from the row that expects a dot: status 1 stands for a reward
             // already taken.
             data()->firstPay.setrewardStatus(1);
         },
         false},
    };
    int player = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A player of its own: the adverts count as unopened.
        data()->playerInfo.uid = "red-point-" + std::to_string(++player);
        // All state a row can set is cleared before arrange() runs. Without this the payTotal of 5
        // from the "reward not taken" row would reach the "never paid" row and turn its expected
        // false into true. A new reason for the dot needs its own reset here.
        data()->monthCards.clear();
        HVRCompTimeForPlayController::getInstance()->actRewardFlags.clear();
        RepayController::getInstance()->startTime = RepayController::getInstance()->endTime = 0;
        data()->firstPay.rewards = nullptr;
        data()->firstPay.setrewardStatus(0);
        data()->playerInfo.payTotal = 0;
        c.arrange();
        EXPECT_EQ(HVRGameUI::isExcitingEventsRedPoint(), c.dot);
    }
}

// Unlike the events hub, this entry keeps one icon (tag 1000) over all resets and only refreshes
// its number.
TEST_F(SideEntriesTest, TheDailyActivityIconIsReusedAndCarriesTheAllianceRewardCount) {
    Node* entry = gui->m_DailyActivitiesNode.get();
    ASSERT_NE(entry, nullptr);
    data()->playerInfo.allianceInfo.allianceActiveRewardNum = 3;
    gui->resetDailyActivity(true);
    auto* icon = dynamic_cast<IconDailyActivities*>(entry->getChildByTag(1000));
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->getValue(), 3);
    EXPECT_TRUE(shown(entry));
    data()->playerInfo.allianceInfo.allianceActiveRewardNum = 7;
    // A reset that hides the entry still updates the icon: the number goes from 3 to 7 on the same
    // object, so it is right when the entry shows again.
    gui->resetDailyActivity(false);
    EXPECT_EQ(entry->getChildByTag(1000), icon);
    EXPECT_EQ(icon->getValue(), 7);
    EXPECT_FALSE(shown(entry));
    setMainCityLevel(1);
    // Shown by hand, so that the hidden state afterwards is the work of the reset at level 1.
    entry->setVisible(true);
    gui->resetDailyActivity(true);
    EXPECT_FALSE(shown(entry));
}

// An offer of type "3" brings the entry up while it is unbought, not ended and not marked "close".
// An offer of type "5" does so only together with an unbought card and its switch. Type "1" never
// does in these rows. One qualifying offer is enough, whatever stands beside it.
TEST_F(SideEntriesTest, TheGiftEntryShowsForALiveSaleOrAnUnusedMonthCard) {
    const int now = data()->getWorldTime();
    struct Case {
        const char* name;
        std::function<void()> arrange;
        bool entry;
    } cases[] = {
        {"no offers", [] {}, false},
        {"limited sale", [] { addOffer("s1", "3"); }, true},
        {"limited sale with popup_image close", [] { addOffer("s1", "3")->popupImage = "close"; }, false},
        {"limited sale bought", [] { addOffer("s1", "3")->bought = true; }, false},
        {"limited sale ended", [now] { addOffer("s1", "3")->end = now - 1; }, false},
        {"gold pack", [] { addOffer("g1", "1"); }, false},
        {"month card offer, card not bought",
         [] {
             addOffer("c1", "5");
             addMonthCard("c1", false);
             // The switches count from zero, so index 2 is the "entry 3" named in a later row.
             // That row leaves this line out and expects no entry, although the offer and the card
             // are both there.
             HVRGlobalData::shared()->monthCardSwitches[2] = true;
         },
         true},
        {"month card offer, card rewarding",
         [] {
             addOffer("c1", "5");
             addMonthCard("c1", true);
             HVRGlobalData::shared()->monthCardSwitches[2] = true;
         },
         false},
        {"month card offer, entry 3 not shown",
         [] {
             addOffer("c1", "5");
             addMonthCard("c1", false);
         },
         false},
        {"month card offer without its card",
         [] {
             addOffer("c1", "5");
             HVRGlobalData::shared()->monthCardSwitches[2] = true;
         },
         false},
        {"closed sale beside a month card",
         [] {
             // A closed sale does not block the others: the month card offer next to it still
             // brings up the entry.
             addOffer("s1", "3")->popupImage = "close";
             addOffer("c1", "5");
             addMonthCard("c1", false);
             HVRGlobalData::shared()->monthCardSwitches[2] = true;
         },
         true},
    };
    // Gifts have to be switched on for the whole table; with giftAble false the entry hides
    // whatever the offers are, as the toggle test shows.
    data()->giftAble = true;
    Node* entry = gui->m_rechargeNode.get();
    ASSERT_NE(entry, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        data()->goldExchange.clear();
        data()->monthCards.clear();
        // The switch is turned off for each row along with the offers and cards, since a row that
        // needs it sets it itself. Left on, it would make the "entry 3 not shown" row qualify.
        HVRGlobalData::shared()->monthCardSwitches[2] = false;
        c.arrange();
        gui->resetGoldActivityBox(nullptr);
        EXPECT_EQ(shown(entry), c.entry);
        // The old box is gone; without an offer no new box is made.
        ASSERT_EQ(entry->getChildrenCount(), c.entry ? 1u : 0u);
        if (!c.entry) continue;
        auto* box = dynamic_cast<ActivityBox*>(entry->getChildren().front());
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->getPosition(), Vec2(50, 50));
        // Compared after the reset, so the box must carry the value the screen holds once it has
        // flipped, not the one from before.
        EXPECT_EQ(box->getToggle(), gui->getGiftBoxToggle());
    }
}

// The toggle goes between 0 and 1 and moves only when a reset really makes a box. With a start of
// 0, two resets give 1 and then 0.
TEST_F(SideEntriesTest, TheGiftToggleFlipsPerQualifyingResetAndGiftsOffHideTheEntry) {
    data()->giftAble = true;
    addOffer("s1", "3");
    Node* entry = gui->m_rechargeNode.get();
    const int start = gui->getGiftBoxToggle();
    gui->resetGoldActivityBox(nullptr);
    EXPECT_EQ(gui->getGiftBoxToggle(), 1 - start);
    gui->resetGoldActivityBox(nullptr);
    EXPECT_EQ(gui->getGiftBoxToggle(), start);
    struct Case {
        const char* name;
        std::function<void()> arrange;
    } off[] = {
        {"gifts switched off", [] { data()->giftAble = false; }},
        {"common channel", [] { data()->publishRegion = "common"; }},
        {"main city level 1", [this] { setMainCityLevel(1); }},
        {"new-player guide", [this] { guide()->setInNewGuide(true); }},
    };
    // Every row switches the entry off by one cause and puts all four conditions back at its end,
    // so the next row is tested with its own cause alone.
    for (const Case& c : off) {
        SCOPED_TRACE(c.name);
        c.arrange();
        // Read after arrange() and right before the reset, so the later comparison covers just
        // that one call.
        const int toggle = gui->getGiftBoxToggle();
        gui->resetGoldActivityBox(nullptr);
        EXPECT_FALSE(shown(entry));
        EXPECT_EQ(entry->getChildrenCount(), 0u);
        EXPECT_EQ(gui->getGiftBoxToggle(), toggle);
        data()->giftAble = true;
        data()->publishRegion = "market_global";
        setMainCityLevel(5);
        guide()->setInNewGuide(false);
    }
}

// The office id must match as a whole: "216001" differs in its last digit, the empty string means
// no office, and "2160000" begins with the right id but is longer.
TEST_F(SideEntriesTest, TheKingsGiftHidesAsSoonAsTheOfficeChanges) {
    data()->playerInfo.officer = "216000";
    gui->resetKingsGiftNodePos();
    EXPECT_TRUE(shown(gui->m_kingsGiftNode.get()));
    for (const char* office : {"216001", "", "2160000"}) {
        data()->playerInfo.officer = office;
        gui->resetKingsGiftNodePos();
        EXPECT_FALSE(shown(gui->m_kingsGiftNode.get())) << office;
    }
}

// Growing and shrinking are timed actions, while the arrow turns at once. The checks therefore
// look at the arrow directly after a call and at the scale only after run() has let enough time
// pass.
TEST_F(SideEntriesTest, TheSignInPromptGrowsAndShrinksWithItsArrow) {
    Node* prompt = gui->m_googleSubNode.get();
    auto* arrow = gui->m_googleJiantou.get();
    ASSERT_NE(prompt, nullptr);
    ASSERT_NE(arrow, nullptr);
    // Flipped by hand first, so finding it unflipped shows that showGoogleLogin() turned it back.
    arrow->setFlippedX(true);
    gui->showGoogleLogin();
    EXPECT_FLOAT_EQ(prompt->getScale(), 0.01f);
    EXPECT_FALSE(arrow->isFlippedX());
    // Without the Java host the account is not connected.
    EXPECT_EQ(gui->m_google_label1->getString(), "Sign in");
    EXPECT_TRUE(shown(gui->m_google_signIn.get()));
    // Not yet grown: hiding does nothing.
    gui->hideGoogleLogin(0.2f);
    // The prompt is still at 0.01, so the hide call was ignored; had it been taken, the arrow
    // would have flipped as it does further down.
    EXPECT_FALSE(arrow->isFlippedX());
    run(0.4f);
    EXPECT_FLOAT_EQ(prompt->getScale(), 1.0f);
    gui->hideGoogleLogin(0.2f);
    EXPECT_TRUE(arrow->isFlippedX());
    // 0.3 s is longer than the 0.2 s given to hideGoogleLogin(), so the shrinking has ended and
    // rests at 0.01 rather than at zero.
    run(0.3f);
    EXPECT_FLOAT_EQ(prompt->getScale(), 0.01f);
    gui->setGoogleNodeVisible(false);
    EXPECT_FALSE(shown(gui->m_googleNode.get()));
}

TEST_F(SideEntriesTest, TheGlowBatchJoinsTheNodeWithItsTag) {
    Node* node = Node::create();
    HVRGameUI::createLightSprite(node);
    ASSERT_NE(node->getChildByTag(99995), nullptr);
    // A null node must be accepted without effect; reaching the end of the test is the check.
    HVRGameUI::createLightSprite(nullptr);
}

// Presses each button with a task dialog already open, then compares the dialog in front and the
// number of confirm sounds. A null dialog means that the press opened nothing, so the task dialog
// must still be in front, except for onPVEBtnClick, which closes all dialogs.
TEST_F(SideEntriesTest, EveryButtonOpensItsDialogWithItsSound) {
    struct Row {
        const char* name;
        std::function<void(HVRGameUI*)> press;
        const char* dialog;  ///< the current dialog afterwards, or null for none
        // Whether the button itself plays "ui_confirm"; sounds that the opened dialog adds are
        // handled in the loop.
        bool confirmSound;
    } rows[] = {
        {"onActivityClick", [](HVRGameUI* g) { g->onActivityClick(); }, "HVRSettingDlg", false},
        {"onStatusClick", [](HVRGameUI* g) { g->onStatusClick(); }, "HVRCityStatusDlg", false},
        {"onGCMRewardClick", [](HVRGameUI* g) { g->onGCMRewardClick(); }, "HVRGCMRewardDlg", true},
        {"onVipBtnClick", [](HVRGameUI* g) { g->onVipBtnClick(); }, "VipDetailView", true},
        {"onFaceClick", [](HVRGameUI* g) { g->onFaceClick(); }, "HVRGeneralInfoDlg", true},
        {"onShowCountryView", [](HVRGameUI* g) { g->onShowCountryView(); }, nullptr, true},
        {"onGeneralGambleClick", [](HVRGameUI* g) { g->onGeneralGambleClick(); }, nullptr, false},
        {"onPVEBtnClick", [](HVRGameUI* g) { g->onPVEBtnClick(); }, nullptr, true},
        {"onStoreBtnClick", [](HVRGameUI* g) { g->onStoreBtnClick(); }, "HVRStoreDlg", true},
        {"onGoldBuyBtnClick", [](HVRGameUI* g) { g->onGoldBuyBtnClick(); }, "GoldExchangeView", true},
        {"clickBuyButton", [](HVRGameUI* g) { g->clickBuyButton(); }, "GoldExchangeView", true},
        {"showGoldBuyPanel", [](HVRGameUI* g) { g->showGoldBuyPanel(); }, "GoldExchangeView", false},
        {"onRechargeBtnClick", [](HVRGameUI* g) { g->onRechargeBtnClick(); }, "HVRRechargeActCell", false},
        {"onShowGeneralView", [](HVRGameUI* g) { g->onShowGeneralView(); }, "HVRYesNoDlg", false},
        {"onDaibiBtnClick", [](HVRGameUI* g) { g->onDaibiBtnClick(); }, "HVRYesNoDlg", false},
        {"showBindView", [](HVRGameUI* g) { g->showBindView(); }, "HVRSetAccountDlg", false},
        {"onConfigSetBtnClick", [](HVRGameUI* g) { g->onConfigSetBtnClick(); }, nullptr, false},
        // No battle report is kept yet: the replay's notice.
        {"onAchievementClick", [](HVRGameUI* g) { g->onAchievementClick(); }, "HVRYesNoDlg", true},
    };
    // The push-reward dialog opens only on a pending reward.
    HVRGCMRdController::purgeData();
    // A null entry is enough, as the list only has to be non-empty for the dialog to open. The
    // purge before it drops any rewards left from elsewhere.
    HVRGCMRdController::getInstance()->gcmRewards.emplace_back(nullptr);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        dialogs()->removeAllDialog();
        // A dialog stands open before: buttons that close all dialogs leave none.
        dialogs()->addDialog(HVRTaskDlg::create(), false, true);
        // Taken after the task dialog was added, so a sound from opening that one does not count
        // towards the press.
        const int confirms = sounds("ui_confirm");
        row.press(gui);
        HVRBaseDialog* current = dialogs()->getCurrentDialog();
        if (row.dialog) {
            ASSERT_NE(current, nullptr);
            EXPECT_EQ(current->getDescription(), row.dialog);
        } else if (std::string(row.name) == "onPVEBtnClick") {
            EXPECT_EQ(dialogs()->getCurrDlgCount(), 0);
        } else {
            EXPECT_EQ(current ? current->getDescription() : "", "HVRTaskDlg");
        }
        // The store window adds its own opening sound on the mall tab.
        const int opening = row.dialog && std::string(row.dialog) == "HVRStoreDlg" ? 1 : 0;
        // For the store this makes two sounds, one from the button and one from the window. For
        // the other rows it is one or none, as the table says.
        EXPECT_EQ(sounds("ui_confirm") - confirms, (row.confirmSound ? 1 : 0) + opening);
    }
    // Without one the button opens nothing.
    HVRGCMRdController::purgeData();
    dialogs()->removeAllDialog();
    gui->onGCMRewardClick();
    EXPECT_EQ(dialogs()->getCurrentDialog(), nullptr);
}

// Goes past which dialog opens, to what each press hands on: the arguments of the dialog, the
// guide step, the tracking calls, the battle request and the support request.
TEST_F(SideEntriesTest, ButtonsHandOnWhatTheirDialogsAndServicesNeed) {
    // Has to exist before the first press, because it records only what is posted while it is
    // listening.
    PostLog posts({notice::kGuideIndexChange});
    // The store closes the task list first and reports the step.
    dialogs()->addDialog(HVRTaskDlg::create(), false, true);
    gui->onStoreBtnClick();
    // A count of one means that the task list is closed and the store stands alone, not on top of
    // it.
    EXPECT_EQ(dialogs()->getCurrDlgCount(), 1);
    auto* store = dynamic_cast<HVRStoreDlg*>(dialogs()->getCurrentDialog());
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(posts.objectsOf(notice::kGuideIndexChange), (std::vector<std::string>{"UI_goods"}));

    gui->showBindView();
    auto* account = dynamic_cast<HVRSetAccountDlg*>(dialogs()->getCurrentDialog());
    ASSERT_NE(account, nullptr);
    EXPECT_FALSE(account->getReturnParent());

    gui->onRechargeBtnClick();
    auto* gifts = dynamic_cast<HVRRechargeActCell*>(dialogs()->getCurrentDialog());
    ASSERT_NE(gifts, nullptr);
    EXPECT_EQ(gifts->getKind(), 13);
    EXPECT_EQ(data()->giftTrackSource, 1);

    // Earlier presses may have been tracked already; clearing makes the count below cover just the
    // two gold presses.
    HVRAppLibHelper::clearTrackedCalls();
    gui->onGoldBuyBtnClick();
    ASSERT_NE(dynamic_cast<GoldExchangeView*>(dialogs()->getCurrentDialog()), nullptr);
    EXPECT_EQ(HVRGATrackingController::changedScreens().back(), "Buydiamond");
    const int views = dialogs()->getCurrDlgCount();
    gui->clickBuyButton();  // the gold store is already in front
    // With the gold store in front the second press adds no view. The two presses together must
    // leave exactly one recharge call in the tracking.
    EXPECT_EQ(dialogs()->getCurrDlgCount(), views);
    int recharges = 0;
    for (const std::string& call : HVRAppLibHelper::trackedCalls())
        recharges += call.find("onClickRechargeButton") != std::string::npos;
    EXPECT_EQ(recharges, 1);

    // Buying gold switched off: nothing opens.
    dialogs()->removeAllDialog();
    // This region switches off buying gold, so both ways into the gold store must leave the dialog
    // stack empty. The value is put back below because the presses that follow use the same shared
    // data.
    data()->publishRegion = "common";
    gui->onGoldBuyBtnClick();
    gui->showGoldBuyPanel();
    EXPECT_EQ(dialogs()->getCurrDlgCount(), 0);
    data()->publishRegion = "market_global";

    // The sample battle is replayed from the city.
    gui->onAchievementClick();
    EXPECT_EQ(HVRBattleManager::shared()->getBattleRequests(), 1);
    EXPECT_EQ(HVRBattleManager::shared()->getLastBattleKind(), 0);
    EXPECT_EQ(HVRBattleManager::shared()->getReturnSceneId(), HVRSceneController::kCitySceneId);

    gui->onConfigSetBtnClick();
    // This button opens no dialog, so its effect is read from the text of the last support
    // request.
    EXPECT_NE(HVRCommonUtils::lastSupportRequest(), "");
}

// Sends real touch events through the screen instead of calling the handlers, so it covers the hit
// test and the choice of action. Each button is moved to a spot of its own, tapped, and moved away
// again.
TEST_F(SideEntriesTest, TouchedButtonsReachTheirHandlers) {
    // With the anchor at zero the node covers 100 by 60 units up and to the right of its position,
    // so a tap 10 units in from that corner hits it. The assertion sits in a lambda, so on a null
    // node it leaves only the lambda and not the test.
    auto place = [](Node* node, float x, float y) {
        ASSERT_NE(node, nullptr);
        node->setAnchorPoint(Vec2::ZERO);
        node->setPosition(x, y);
        node->setContentSize(Size(100, 60));
        node->setVisible(true);
    };
    auto tap = [this](Vec2 point) {
        Touch touch;
        touch.setTouchInfo(1, point, true);
        const bool claimed = gui->onTouchBegan(&touch, nullptr);
        touch.setTouchInfo(1, point, false);
        // The end of a touch is sent only if its beginning was claimed, which is how the engine
        // treats a listener. The action runs when the touch ends, so an unclaimed tap does
        // nothing.
        if (claimed) gui->onTouchEnded(&touch, nullptr);
        return claimed;
    };
    // The buttons lie under these two containers, and a node in a hidden parent does not count as
    // touched, so both are shown first.
    gui->m_mainControlNode->setVisible(true);
    gui->m_otherPartNode->setVisible(true);
    // A size of zero leaves the hint no area in which it could take one of the taps.
    gui->m_generalGambleBtnHint->setContentSize(Size(0, 0));
    PostLog posts({notice::kGuideIndexChange});
    struct Case {
        const char* name;
        Node* node;
        const char* action;
        const char* dialog;  ///< the current dialog afterwards, or null for none
    } cases[] = {
        {"store", gui->m_bagNode.get(), "store", "HVRStoreDlg"},
        {"gift entry", gui->m_rechargeNode.get(), "recharge", "HVRRechargeActCell"},
        {"support settings", gui->m_configSet.get(), "config", nullptr},
    };
    float y = 1000;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        dialogs()->removeAllDialog();
        place(c.node, 2000, y);
        ASSERT_TRUE(tap({2010, y + 10}));
        EXPECT_EQ(gui->getLastTouchAction(), c.action);
        HVRBaseDialog* current = dialogs()->getCurrentDialog();
        EXPECT_EQ(current ? current->getDescription() : "", c.dialog ? c.dialog : "");
        // Moved far from the tap points, so a button already tested cannot take the touches meant
        // for a later one. Together with the y that grows by 100 per row (1000, 1100, 1200) no two
        // targets overlap.
        c.node->setPosition(-1000, -1000);
        y += 100;
    }
    // The log covers all three taps, so this also shows that only the store reports a guide step.
    EXPECT_EQ(posts.objectsOf(notice::kGuideIndexChange), (std::vector<std::string>{"UI_goods"}));
    EXPECT_NE(HVRCommonUtils::lastSupportRequest(), "");
    // The sign-in entry grows the prompt from 0.01 when it is not open.
    place(gui->m_googleSprite.get(), 2000, 1500);
    gui->m_googleNode->setVisible(true);
    // A scale of zero stands for a closed prompt, which makes the tap choose the show action. The
    // check for 0.01 then proves that growing has started, as the value is no longer zero.
    gui->m_googleSubNode->setScale(0);
    ASSERT_TRUE(tap({2010, 1510}));
    EXPECT_EQ(gui->getLastTouchAction(), "sign_in_prompt_show");
    EXPECT_FLOAT_EQ(gui->m_googleSubNode->getScale(), 0.01f);
    run(0.4f);
    EXPECT_FLOAT_EQ(gui->m_googleSubNode->getScale(), 1.0f);
}

// The counter on the scene goes up by one for each window opened over the game: 1 for the store, 2
// for mail, 3 for the alliance. It adds up, so the order of the presses matters to the numbers.
TEST_F(SideEntriesTest, TheStoreMailAndAllianceOverTheTitanGameDisableItsButtons) {
    scenes()->gotoScene(HVRSceneController::kTitanSceneId, false, true, -1);
    // Gives the switch 1.2 s to finish; the layer fetched below would otherwise still be the
    // city's and the cast would give null.
    step(0.1f, 12);
    ASSERT_EQ(scenes()->getCurrentSceneId(), HVRSceneController::kTitanSceneId);
    auto* titan = dynamic_cast<HVRTitanScene*>(scenes()->getCurrentLayerByLevel(0));
    ASSERT_NE(titan, nullptr);
    EXPECT_EQ(titan->disables(), 0);
    gui->onStoreBtnClick();
    EXPECT_EQ(titan->disables(), 1);
    ASSERT_NE(dynamic_cast<HVRStoreDlg*>(dialogs()->getCurrentDialog()), nullptr);
    gui->onMailClick();
    EXPECT_EQ(titan->disables(), 2);
    gui->onAllianceBtnClick();
    EXPECT_EQ(titan->disables(), 3);
    EXPECT_NE(dialogs()->getCurrentDialog(), nullptr);
}

}  // namespace
