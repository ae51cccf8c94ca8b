/*
 * Plays a dig in the mine view from the touch to the lock that follows it. The touch takes the
 * miners and sends "mine.dig"; the reply credits gold and item at once and starts the coins, the
 * effects, the reward pop-up and finally the new level and lock. A refusal gives the miners back.
 * The steps are timed in seconds after the reply, so a test first pumps until the view holds its
 * reply and then advances the clock. The last test covers the help overlay, which swallows the
 * other touches while it is shown.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Ext/GUI/HVRLabel.h"
#include "account/TreasureMineFixture.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRParticleController.h"
#include "controller/HVRToolController.h"
#include "model/HVRRecordHelpers.h"
#include "support/ParticleFiles.h"
#include "support/PostLog.h"
#include "Ext/HVRSocialMineNotifications.h"
#include "view/dialog/alliance/HVRAllianceIntroTip.h"
#include "view/dialog/facebook/BaoZangRewardView.h"
#include "view/dialog/facebook/FBOpenBoxAni.h"
#include "view/dialog/facebook/FacebookInviteView.h"

using namespace engine;
using json = nlohmann::json;

namespace {

// The dig's reply with gold at the multiple, the item 200001 and a lock of an hour.
json digReply(int multiple) {
    // The "add" values are the gain and "gold" and "count" the new totals, so the tests expect
    // 1500 gold and 7 items, not 100 + 500 or 0 + 2. The lock is (1700000000 + 3600) * 1000
    // milliseconds; int64_t keeps that product from overflowing an int.
    return {{"gold", {{"add", "500"}, {"multiple", std::to_string(multiple)}, {"gold", "1500"}}},
            {"goods", {{"itemId", "200001"}, {"add", "2"}, {"count", "7"}, {"uuid", "u1"}}},
            {"userMine", {{"miner", "0"}, {"xml_miner", "5"}, {"exp", "40"}, {"xml_exp", "80"}, {"level", "3"},
                          {"mineTime", std::to_string((int64_t{1700000000} + 3600) * 1000)}}}};
}

class TreasureMineDigTest : public TreasureMineFixture {
protected:
    void SetUp() override {
        TreasureMineFixture::SetUp();
        const std::string res = writableDir + "res/";
        // This replaces the whole search list. The writable folders come first, so the effect
        // files written below are found before the game's own resources.
        FileUtils::getInstance()->setSearchPaths({writableDir, res, HVR_RESOURCES_DIR});
        particlefiles::writeEffects(res, {"ScienceOut_1", "ScienceOut_2", "ScienceOut_3", "ScienceOut_4", "ScienceOut_5",
                                          "ScienceOut_6", "ScienceOut_7", "ScienceOut_8", "LevelUp_1", "LevelUp_3",
                                          "ShowFire_1", "ShowFire_2", "ShowFireUp_1", "ShowFireUp_2"});
        // Runs after the effect files are written and their folder is on the search path.
        HVRParticleController::initParticle();
        // One stamp frame for each multiple above 1, all cut from the same picture. The frame
        // cache outlives a test, so adding them here also brings back the frame that the reward
        // test removes.
        for (int multiple : {2, 3, 5, 10})
            SpriteFrameCache::getInstance()->addSpriteFrame(SpriteFrame::create("stamp.png", Rect(0, 0, 80, 80)),
                                                            "scrifice_hint_" + std::to_string(multiple) + ".png");
        // A known start that differs from the 1500 of the reply, so a credit can be told from no
        // credit.
        HVRRecordHelpers::ownPlayer().gold = 100;
    }

    // The open view, ready to dig.
    BaoZangView* readyView() {
        // The record is filled before the view opens, five miners for a need of five, so the box
        // is already open when the view appears.
        setMine(5, 5);
        BaoZangView* view = openMine();
        if (view) {
            EXPECT_TRUE(view->member("m_boxOpen")->isVisible());
        }
        // May be null. ASSERT macros work only in functions returning void, so each caller has to
        // check the result itself.
        return view;
    }
    void digTouch(BaoZangView* view) { tapAt(view, centreOf(view->member("m_clickRewardArea"))); }
    // The coin burst is a direct child of the view; null means that none is running.
    static FBOpenBoxAni* coins(BaoZangView* view) {
        for (Node* child : view->getChildren())
            if (auto* burst = dynamic_cast<FBOpenBoxAni*>(child)) return burst;
        return nullptr;
    }
    // The names of the particle and stamp children of the box's effect layer, by kind.
    static std::multiset<std::string> effects(BaoZangView* view) {
        // A multiset, because the number of particles matters: multiple 10 differs from 5 by
        // having two more.
        std::multiset<std::string> found;
        for (Node* child : view->member("m_boxEffectNode")->getChildren()) {
            if (dynamic_cast<ParticleSystem*>(child)) found.insert("particle");
            else if (dynamic_cast<Sprite*>(child)) found.insert("stamp");
        }
        return found;
    }
    static BaoZangRewardView* rewardShown() {
        // Null while another dialog is on top, such as the mine itself, and also when none is
        // open.
        return dynamic_cast<BaoZangRewardView*>(HVRDialogController::getInstance()->getCurrentDialog());
    }
    static int owned(int itemId) { return HVRToolController::getInstance()->getToolInfoById(itemId)->getCNT(); }
    static std::string labelText(BaoZangView* view, const char* member) {
        auto* label = dynamic_cast<HVRLabel*>(view->member(member));
        // A missing member or one that is no label reads "?", so the comparison fails with a
        // message instead of a crash.
        return label ? label->getString() : "?";
    }
};

TEST_F(TreasureMineDigTest, DigIsSentOnceAndARefusalGivesTheMinersBack) {
    BaoZangView* view = readyView();
    ASSERT_NE(view, nullptr);
    // The reply is held for 3000 milliseconds, which leaves time to look at the state between
    // sending and answer.
    server.setDelay("mine.dig", 3000);
    digTouch(view);
    ASSERT_TRUE(server.waitForReceived("mine.dig", 2000));
    // The five miners are gone as soon as the dig is sent, before the server has answered.
    EXPECT_EQ(mine()->miner, 0);
    EXPECT_EQ(view->getDigCooldown(), 4);
    // With the reply held, touches count again only after four box checks.
    mine()->miner = 5;
    // Miners were put back by hand, so only the cooldown can stop these touches. It starts at 4
    // and three checks of a second each leave 1, so no second dig goes out.
    for (int check = 0; check < 3; ++check) {
        advance(1);
        digTouch(view);
    }
    EXPECT_EQ(framesOf("mine.dig").size(), 1u);
    // The held reply has to arrive before the delay is lifted and the next dig starts, or it could
    // mix with the refusal below.
    ASSERT_TRUE(pumpUntilDelivered([&] { return view->getDigReply() != nullptr; }));
    server.setDelay("mine.dig", 0);

    // A refusal restores what the player had.
    setMine(5, 5);
    BaoZangView* second = openMine();
    ASSERT_NE(second, nullptr);
    server.setReply("mine.dig", {{"errorCode", "E1"}});
    digTouch(second);
    // Still taken at this point: the refusal has not been handled yet, and only its arrival brings
    // the count back to 5.
    EXPECT_EQ(mine()->miner, 0);
    ASSERT_TRUE(settled("mine.dig", 2));
    EXPECT_EQ(mine()->miner, 5);
}

TEST_F(TreasureMineDigTest, NotReadyTouchShakesAndWaitsOneCheck) {
    setMine(2, 5);
    BaoZangView* view = openMine();
    ASSERT_NE(view, nullptr);
    digTouch(view);
    // Two miners for a need of five: the touch costs a wait of one check instead of four, and the
    // miners are not touched by a request.
    EXPECT_EQ(view->getDigCooldown(), 1);
    // Long enough for that one check to pass, which shows that the touch was dropped and not sent
    // later.
    advance(1.5f);
    EXPECT_EQ(framesOf("mine.dig").size(), 0u);
}

TEST_F(TreasureMineDigTest, SequenceFollowsTheMultiple) {
    struct Case {
        int multiple;
        const char* look;
        bool extraLook;
        std::multiset<std::string> effectsAtPopup;
        float popupAt;  ///< seconds after the reply
    };
    // Eight equal names, the particles expected from multiple 3 upwards; multiple 10 gets two more
    // on top.
    const std::vector<std::string> eightNames(8, "particle");
    const std::multiset<std::string> eight(eightNames.begin(), eightNames.end());
    std::multiset<std::string> ten = eight;
    ten.insert({"particle", "particle"});
    std::multiset<std::string> withStamp = eight;
    withStamp.insert("stamp");
    std::multiset<std::string> tenWithStamp = ten;
    tenWithStamp.insert("stamp");
    std::multiset<std::string> threeWithStamp = eight;
    threeWithStamp.insert("stamp");
    // Without a multiple the pop-up comes after 0.2 + 1.2 = 1.4 seconds and leaves no effects.
    // With one it comes after 0.2 + 0.7 + 1.5 = 2.4 seconds and a stamp is added. Multiple 3 still
    // uses the coins of the single look, and only 5 and 10 show the extra node.
    const Case cases[] = {
        {1, "m_oneNode", false, {}, 0.2f + 1.2f},
        {3, "m_oneNode", false, threeWithStamp, 0.2f + 0.7f + 1.5f},
        {5, "m_fiveNode", true, withStamp, 0.2f + 0.7f + 1.5f},
        {10, "m_tenNode", true, tenWithStamp, 0.2f + 0.7f + 1.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.multiple);
        BaoZangView* view = readyView();
        ASSERT_NE(view, nullptr);
        server.setReply("mine.dig", digReply(c.multiple));
        // The server's log grows over all the cases, so the dig is counted against what was there
        // before the touch.
        const size_t before = framesOf("mine.dig").size();
        digTouch(view);
        ASSERT_TRUE(pumpUntil([&] { return view->getDigReply() != nullptr; }));
        EXPECT_EQ(framesOf("mine.dig").size(), before + 1);
        EXPECT_EQ(view->getRewardMultiple(), c.multiple);
        // The reply ends the cooldown early instead of letting the checks run it down.
        EXPECT_EQ(view->getDigCooldown(), 0);
        FBOpenBoxAni* burst = coins(view);
        ASSERT_NE(burst, nullptr);
        // Exactly one of the four looks may be visible, so the other three are checked as hidden
        // too.
        for (const char* look : {"m_oneNode", "m_twoNode", "m_fiveNode", "m_tenNode"})
            EXPECT_EQ(burst->look(look)->isVisible(), std::string(look) == c.look) << look;
        EXPECT_EQ(burst->look("m_mutiNode")->isVisible(), c.extraLook);

        // Brackets the pop-up within 0.2 seconds: for multiple 1 it must be absent at 1.3 and
        // present at 1.5.
        advance(c.popupAt - 0.1f);
        EXPECT_EQ(rewardShown(), nullptr) << "not before its time";
        advance(0.2f);
        BaoZangRewardView* reward = rewardShown();
        ASSERT_NE(reward, nullptr);
        EXPECT_EQ(effects(view), c.effectsAtPopup);
        // The label shows the gain as sent, 500 for every multiple; it is not multiplied again.
        EXPECT_EQ(reward->getGoldLabel()->getString(), "500");
        // The one child is the stamp, which a plain reward goes without.
        EXPECT_EQ(reward->getGoldNode()->getChildrenCount(), c.multiple > 1 ? 1u : 0u);

        // Then the level, the experience and the lock.
        advance(2.5f);
        EXPECT_TRUE(view->member("m_lockNode")->isVisible());
        EXPECT_TRUE(view->member("m_boxClose")->isVisible());
        EXPECT_EQ(labelText(view, "m_lvTxt"), "[107005 3]");
        // Experience 40 of 80 is half, which makes the bar 204 wide.
        EXPECT_EQ(dynamic_cast<Scale9Sprite*>(view->member("m_progress"))->getPreferredSize().width, 204);
        EXPECT_EQ(labelText(view, "m_timeTxt"), "01:00:00");
        // Closes the view and its pop-up, so the next case does not find this reward on top.
        HVRDialogController::getInstance()->removeAllDialog();
        pumpFrames(2);
    }
}

TEST_F(TreasureMineDigTest, RewardIsCreditedWhenTheReplyArrives) {
    struct Case {
        const char* name;
        bool stampPicture;
        bool closeEarly;
    };
    for (const Case& c : {Case{"the whole sequence", true, false}, Case{"no stamp picture", false, false},
                          Case{"the view closed at 0.3 s", true, true}}) {
        SCOPED_TRACE(c.name);
        // Without its picture the stamp is left out, but the pop-up must still come.
        if (!c.stampPicture) SpriteFrameCache::getInstance()->removeSpriteFrameByName("scrifice_hint_5.png");
        // Item and gold go back to their start in each round, since the round before credited 7
        // and 1500.
        HVRToolController::getInstance()->getToolInfoById(200001)->setCNT(0);
        HVRRecordHelpers::ownPlayer().gold = 100;
        BaoZangView* view = readyView();
        ASSERT_NE(view, nullptr);
        server.setReply("mine.dig", digReply(5));
        digTouch(view);
        ASSERT_TRUE(pumpUntil([&] { return view->getDigReply() != nullptr; }));
        // Checked before any time is advanced, so the credit cannot depend on the animation or the
        // pop-up.
        EXPECT_EQ(owned(200001), 7);
        EXPECT_EQ(HVRToolController::getInstance()->getToolInfoById(200001)->uuid, "u1");
        EXPECT_EQ(HVRRecordHelpers::ownPlayer().gold, 1500);
        if (c.closeEarly) {
            advance(0.3f);
            HVRDialogController::getInstance()->removeAllDialog();
            pumpFrames(2);
            // Far beyond the 2.4 seconds at which the pop-up would be due: closing the view has
            // stopped the sequence, and the credit stays.
            advance(5);
            EXPECT_EQ(rewardShown(), nullptr);
        } else {
            // Just past the 2.4 seconds at which multiple 5 shows its reward.
            advance(2.6f);
            ASSERT_NE(rewardShown(), nullptr) << "the sequence goes on";
            EXPECT_EQ(rewardShown()->getGoldNode()->getChildrenCount(), c.stampPicture ? 1u : 0u);
            rewardShown()->onThankClick(nullptr, Control::EventType::TOUCH_UP_INSIDE);
            pumpFrames(2);
        }
        EXPECT_EQ(owned(200001), 7) << "the pop-up credits nothing more";
        HVRDialogController::getInstance()->removeAllDialog();
        pumpFrames(2);
    }

    // An item without its id credits nothing; a bar without a need is empty.
    json reply = digReply(1);
    // Only the id goes; the count of 7 is still sent, yet it must not reach the item.
    reply["goods"].erase("itemId");
    reply["userMine"]["xml_exp"] = "0";
    BaoZangView* view = readyView();
    ASSERT_NE(view, nullptr);
    server.setReply("mine.dig", reply);
    HVRToolController::getInstance()->getToolInfoById(200001)->setCNT(0);
    digTouch(view);
    ASSERT_TRUE(pumpUntil([&] { return view->getDigReply() != nullptr; }));
    EXPECT_EQ(owned(200001), 0);
    // Covers the whole sequence of multiple 1: the pop-up at 1.4 seconds and then the level and
    // experience.
    advance(4);
    EXPECT_EQ(dynamic_cast<Scale9Sprite*>(view->member("m_progress"))->getPreferredSize().width, 0);
}

// ---------------------------------------------------------------- the help overlay

TEST_F(TreasureMineDigTest, OverlayPunchesItsHolesByTheLoginState) {
    // Not linked: the login panel is shown and explained.
    store()->setStringForKey("facebookUserID", "");
    // Created after the stored user id was emptied, so that it starts with the login panel.
    BaoZangView* view = BaoZangView::create();
    ASSERT_NE(view, nullptr);
    HVRDialogController::getInstance()->addDialogInView(view, true);
    step(0.05f, 4);
    ASSERT_TRUE(view->member("m_fbLoginNode")->isVisible());
    view->onHelpClick(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    // The flag is static and belongs to no single view, so the second click below also switches it
    // off for the views that follow.
    EXPECT_TRUE(BaoZangView::getTipFlag());
    EXPECT_EQ(view->getMaskHoles(), (std::vector<Rect>{Rect(170, 180, 320, 80)}));
    ASSERT_NE(view->getMask(), nullptr);
    // An alpha of 179 out of 255 darkens the view by about 70 percent.
    EXPECT_EQ(view->getMask()->getClearColor(), Color4B(0, 0, 0, 179));
    ASSERT_EQ(view->getMask()->getDrawings().size(), 1u);
    // The drawing sits at the origin of the hole's rectangle, so the cut-out lies over the login
    // panel.
    EXPECT_EQ(view->getMask()->getDrawings()[0].position, Vec2(170, 180));
    view->onHelpClick(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    EXPECT_FALSE(BaoZangView::getTipFlag());
    // Closing the overlay must take everything with it: the fire on the button as well as the
    // frames and tips.
    EXPECT_EQ(view->member("m_helpBtn")->getChildByTag(BaoZangView::kHelpFireTag), nullptr);
    EXPECT_TRUE(view->member("m_introNode")->getChildren().empty());
    HVRDialogController::getInstance()->removeAllDialog();
    pumpFrames(2);

    // Linked and logged in: the miners panel, the strip and the level.
    store()->setStringForKey("facebookUserID", "fb1");
    view = readyView();
    ASSERT_NE(view, nullptr);
    // The first hole is measured from the top of the node, so its y depends on the height: at 852
    // it would be 752.
    const float height = view->member("m_introNode")->getContentSize().height;
    view->onHelpClick(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    EXPECT_EQ(view->getMaskHoles(), (std::vector<Rect>{Rect(87, height - 100, 455, 110), Rect(30, 0, 580, 150),
                                                       Rect(230, 230, 185, 50)}));
    int tips = 0;
    for (Node* child : view->member("m_introNode")->getChildren()) tips += dynamic_cast<HVRAllianceIntroTip*>(child) != nullptr;
    // One tip for each of the three holes.
    EXPECT_EQ(tips, 3);
    // Every fire of the three frames has one blend function: one batch holds them all.
    ASSERT_EQ(view->getParticleBatches().size(), 1u);
    // Three frames with eight fires each, 24 in one batch.
    EXPECT_EQ(view->getParticleBatches()[0]->getChildrenCount(), 3u * 8u);
    EXPECT_EQ(view->getParticleBatches()[0]->getParent(), view->member("m_introNode"));
    Node* helpFire = view->member("m_helpBtn")->getChildByTag(BaoZangView::kHelpFireTag);
    ASSERT_NE(helpFire, nullptr);
    EXPECT_EQ(helpFire->getChildrenCount(), 8u) << "the help button's fire goes unbatched";

    // While shown, nothing else answers.
    digTouch(view);
    tapAt(view, centreOf(view->member("m_btnLv")));
    view->onCallHelpClick(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    // Gives a wrongly accepted touch time to send its command before the logs are checked.
    advance(0.5f);
    EXPECT_EQ(framesOf("mine.dig").size(), 0u);
    EXPECT_EQ(framesOf("mine.callHelp").size(), 0u);
    // The level button was tapped as well; the mine on top shows that it opened no dialog.
    EXPECT_EQ(HVRDialogController::getInstance()->getCurrentDialog(), view);
    FBFriendCell* cell = dynamic_cast<FBFriendCell*>(view->getFriendTable()->cellAtIndex(0));
    ASSERT_NE(cell, nullptr);
    PostLog posts({notice::kFBOpenInviteView});
    tapAt(cell, centreOf(cell->getClickNode()));
    // The tap on the friend's cell must not ask for the invite view either. The log starts just
    // before it, so earlier posts cannot count.
    EXPECT_EQ(posts.count(), 0);
}

}  // namespace
