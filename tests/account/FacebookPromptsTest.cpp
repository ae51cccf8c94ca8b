/*
 * Opens the Facebook bind reward and like dialogs through the shared dialog controller and checks
 * what the player sees and what reaches the scripted server. The tests call a view's handlers
 * directly or post a login notification, step time, and then read the current dialog, the sent
 * frames and the player's record. Gold, goldReward and the key store are shared state, so the
 * looping tests set the values they check before building each view and remove all dialogs before
 * the next case.
 */
#include <gtest/gtest.h>

#include <new>
#include <string>

#include <nlohmann/json.hpp>

#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRHostNotifications.h"
#include "Ext/HVRNotificationCenter.h"
#include "account/TreasureMineFixture.h"
#include "controller/HVRDialogController.h"
#include "model/HVRRecordHelpers.h"
#include "view/dialog/facebook/FacebookCollectView.h"
#include "view/dialog/facebook/FacebookLikeView.h"
#include "view/dialog/HVRYesNoDlg.h"
#include "view/dialog/facebook/FacebookMineView.h"

using namespace engine;
using json = nlohmann::json;

namespace {

class FacebookPromptsTest : public TreasureMineFixture {
protected:
    void SetUp() override {
        TreasureMineFixture::SetUp();
        HVRRecordHelpers::ownPlayer().gold = 100;
        // The reward label is checked against this entry: m_rewardTxt must read "300" in each
        // binding state.
        data()->goldmineFb[1] = 300;
    }

    // The bind reward as a full-screen view: constructed and initialised, it has no create.
    FacebookCollectView* openCollect() {
        auto* view = new (std::nothrow) FacebookCollectView();
        // Both a failed allocation and a failed init end here. The view is not in the autorelease
        // pool yet, so it has to be deleted by hand; deleting null does nothing.
        if (!view || !view->init()) {
            ADD_FAILURE() << "the bind reward did not build";
            delete view;
            return nullptr;
        }
        // From here the pool owns the creation reference, so callers must not delete the view they
        // get back.
        view->autorelease();
        HVRDialogController::getInstance()->addDialogInView(view, true);
        step(0.05f, 2);
        return view;
    }
    static HVRBaseDialog* current() { return HVRDialogController::getInstance()->getCurrentDialog(); }
    // A missing member or one that is not a label gives "?", which stays distinct from the empty
    // text that the table below expects for one button.
    static std::string labelText(FacebookCollectView* view, const char* member) {
        auto* label = dynamic_cast<HVRLabel*>(view->member(member));
        return label ? label->getString() : "?";
    }
};

TEST_F(FacebookPromptsTest, CollectViewShowsTheBindingState) {
    struct Case {
        const char* name;
        const char* boundId;
        int goldReward;
        bool loginShown, goldShown;
        const char* description;
        const char* buttonText;
    };
    // Without an id the login node shows; with one the collect button takes its place. The gold
    // node is hidden just in the last row, where a goldReward of 1 is waiting.
    const Case cases[] = {
        {"not bound", "", 0, true, true, "[107002]", "[107001]"},
        {"bound, reward collected", "fb1", 0, false, true, "[107051]", ""},
        {"bound, reward waiting", "fb1", 1, false, false, "[107003]", "[107001]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        store()->setStringForKey("facebookUserID", c.boundId);
        mine()->goldReward = c.goldReward;
        FacebookCollectView* view = openCollect();
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->member("m_facebookNode")->isVisible(), c.loginShown);
        EXPECT_EQ(view->member("m_collectBtn")->isVisible(), !c.loginShown);
        EXPECT_EQ(view->member("m_goldNode")->isVisible(), c.goldShown);
        EXPECT_EQ(labelText(view, "m_descTxt"), c.description);
        EXPECT_EQ(labelText(view, "m_buttonTxt"), c.buttonText);
        EXPECT_EQ(labelText(view, "m_rewardTxt"), "300");
        HVRDialogController::getInstance()->removeAllDialog();
        pumpFrames(2);
    }
}

TEST_F(FacebookPromptsTest, CollectCreditsOnlyWhatTheReplyCarriesAndFailureStays) {
    struct Case {
        const char* name;
        json reply;
        int64_t gold;
        int goldReward;
        bool toGoldMine;
    };
    // A gold value in the reply replaces the balance instead of adding to it: from 100, "900"
    // gives 900, not 1000. Without the field the 100 stands, as in "reward only".
    const Case cases[] = {
        {"gold and reward", {{"gold", "1200"}, {"goldReward", "1"}}, 1200, 1, true},
        {"reward only", {{"goldReward", "1"}}, 100, 1, true},
        {"gold only", {{"gold", "900"}}, 900, 0, true},
        {"refused", {{"errorCode", "E_BIND"}}, 100, 0, false},
    };
    // The count runs on across the cases, so the first waits for one mine.bind and the fourth for
    // four.
    size_t sent = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HVRRecordHelpers::ownPlayer().gold = 100;
        mine()->goldReward = 0;
        server.setReply("mine.bind", c.reply);
        FacebookCollectView* view = openCollect();
        ASSERT_NE(view, nullptr);
        view->onCollectClick(nullptr, Control::EventType::TOUCH_UP_INSIDE);
        ASSERT_TRUE(settled("mine.bind", ++sent));
        EXPECT_EQ(HVRRecordHelpers::ownPlayer().gold, c.gold);
        EXPECT_EQ(mine()->goldReward, c.goldReward);
        if (c.toGoldMine) {
            EXPECT_NE(dynamic_cast<FacebookMineView*>(current()), nullptr);
        } else {
            // The error notice is shown over the view, which stays open.
            auto* notice = dynamic_cast<HVRYesNoDlg*>(current());
            ASSERT_NE(notice, nullptr);
            ASSERT_NE(notice->getMessageLabel(), nullptr);
            // Just the error code is searched for, so the wording around it is free to change.
            EXPECT_NE(notice->getMessageLabel()->getString().find("E_BIND"), std::string::npos);
            // A node is running while it is in the active scene, so this shows the view was not
            // taken down behind the notice.
            EXPECT_TRUE(view->isRunning());
        }
        removeHintCards();
        HVRDialogController::getInstance()->removeAllDialog();
        pumpFrames(2);
    }
}

TEST_F(FacebookPromptsTest, LoginInsideTheViewBindsThenOpensTheGoldMine) {
    store()->setStringForKey("facebookUserID", "");
    FacebookCollectView* view = openCollect();
    ASSERT_NE(view, nullptr);
    // A login that brought no id is ignored.
    store()->setStringForKey("tmpFaceBook_uid", "");
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kFBLoginSucess);
    step(0.05f, 6);
    EXPECT_EQ(current(), view);
    EXPECT_TRUE(framesOf("user.bind").empty());

    store()->setStringForKey("tmpFaceBook_uid", "fb9");
    store()->setStringForKey("tmpFaceBook_Name", "Nine");
    // The same view gets this second post, so the ignored one must not have ended its listening.
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kFBLoginSucess);
    step(0.05f, 6);
    ASSERT_TRUE(waitFor("user.bind", 1));
    EXPECT_EQ(lastSent("user.bind")["facebook"], "fb9");
    EXPECT_NE(dynamic_cast<FacebookMineView*>(current()), nullptr);
}

TEST_F(FacebookPromptsTest, LikeViewClaimsThePraiseAndClosesOnAnOutsideTouch) {
    FacebookLikeView* like = FacebookLikeView::create();
    ASSERT_NE(like, nullptr);
    HVRDialogController::getInstance()->addDialog(like, false, true);
    step(0.05f, 2);
    ASSERT_EQ(current(), like);
    Touch touch;
    Node* frame = like->member("m_touchNode");
    // The bounding box is in the coordinates of the frame's parent, so the parent, not the frame,
    // converts its centre to world space.
    const Rect box = frame->getBoundingBox();
    touch.setTouchInfo(0, frame->getParent()->convertToWorldSpace(Vec2(box.getMidX(), box.getMidY())), true);
    like->onTouchBegan(&touch, nullptr);
    like->onTouchEnded(&touch, nullptr);
    EXPECT_EQ(current(), like);

    like->onGoClick(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    ASSERT_TRUE(waitFor("praise.receive", 1));
    // The whole object is compared, so an added field or a key spelled differently fails here.
    EXPECT_EQ(lastSent("praise.receive"), json({{"platforom", 2}}));
    EXPECT_NE(current(), like);

    FacebookLikeView* second = FacebookLikeView::create();
    ASSERT_NE(second, nullptr);
    HVRDialogController::getInstance()->addDialog(second, false, true);
    step(0.05f, 2);
    touch.setTouchInfo(0, Vec2(5, 5), true);
    second->onTouchBegan(&touch, nullptr);
    second->onTouchEnded(&touch, nullptr);
    EXPECT_NE(current(), second);
    // The one frame is the first view's claim; closing the second by touch must not send another.
    EXPECT_EQ(framesOf("praise.receive").size(), 1u);
}

}  // namespace
