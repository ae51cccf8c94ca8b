/*
 * Checks the tip shown before troops are sent to an ally's city, from the count request to the
 * march dialog. Opening the tip asks the server for "al.ref.cnt" with the tile's point. The
 * reply's "forces" and "max" set the count text, the tip text and whether Send is enabled, and
 * their difference becomes the troop limit of the march dialog. The tests call the click and touch
 * handlers directly, so a handler's own checks are tested apart from the button's state.
 */
#include <gtest/gtest.h>

#include <string>

#include "scene/world/HVRWorldController.h"
#include "troops/TroopsRoadFixture.h"
#include "view/dialog/HVRMarchDlg.h"
#include "view/dialog/HVRReinforceTipDlg.h"

using namespace engine;
using nlohmann::json;

namespace {

constexpr int kAllyTile = 480601;

class ReinforceTipRoadTest : public TroopsRoadFixture {
protected:
    // A tip that could not be created is returned as null and not handed to the controller.
    HVRReinforceTipDlg* open() {
        HVRReinforceTipDlg* tip = HVRReinforceTipDlg::create(kAllyTile);
        if (tip) HVRDialogController::getInstance()->addDialog(tip, false, true);
        return tip;
    }
};

TEST_F(ReinforceTipRoadTest, TheCountsOfTheReplyAllowASendOnlyIntoFreeRoom) {
    struct Case {
        json reply;
        const char* shown;
        bool sendable;
        bool noRoomText;
    };
    // Send needs max - forces above 0: 5000 - 1200 leaves 3800, while 3000 of 3000 and 6000 of
    // 5000 leave nothing. Text that is no number, a negative value and a missing key count as 0.
    // The red text goes with a maximum of 0, so a city that is merely full keeps the usual one.
    const Case cases[] = {
        {{{"forces", "1200"}, {"max", "5000"}}, "1200/5000", true, false},
        {{{"forces", "3000"}, {"max", "3000"}}, "3000/3000", false, false},
        {{{"forces", "0"}, {"max", "0"}}, "0/0", false, true},
        {{{"forces", "6000"}, {"max", "5000"}}, "6000/5000", false, false},
        {{{"forces", "lots"}, {"max", "-20"}}, "0/0", false, true},
        {{{"count", "3"}}, "0/0", false, true},
    };
    // Requests add up over the cases, so each case waits for one more answer than the last.
    size_t sent = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reply.dump());
        server.setReply("al.ref.cnt", c.reply);
        HVRReinforceTipDlg* tip = open();
        ASSERT_NE(tip, nullptr);
        EXPECT_FALSE(tip->getSendButton()->isEnabled()) << "disabled until the reply";
        ASSERT_TRUE(answered("al.ref.cnt", ++sent));
        EXPECT_EQ(framesOf("al.ref.cnt").back()["params"].value("point", 0), kAllyTile);
        EXPECT_EQ(tip->getNumText()->getString(), c.shown);
        EXPECT_EQ(tip->getSendButton()->isEnabled(), c.sendable);
        EXPECT_EQ(tip->getTipText1()->getString(),
                  c.noRoomText ? "This city takes no reinforcements" : "Send reinforcements");
        if (c.noRoomText) {
            EXPECT_EQ(tip->getTipText1()->getColor(), Color3B::RED);
        }
        HVRDialogController::getInstance()->removeAllDialog();
        pumpFrames(2);
    }
}

TEST_F(ReinforceTipRoadTest, SendOpensTheReinforcementMarchLimitedToTheFreeRoom) {
    server.setReply("al.ref.cnt", {{"forces", "1200"}, {"max", "5000"}});
    HVRReinforceTipDlg* tip = open();
    ASSERT_TRUE(answered("al.ref.cnt"));
    tip->onSendClick(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    pumpFrames(2);
    auto* march = dynamic_cast<HVRMarchDlg*>(current());
    ASSERT_NE(march, nullptr);
    // 5000 - 1200, the room left by the reply.
    EXPECT_EQ(march->getTroopLimit(), 3800);
    EXPECT_EQ(march->getMarchType(), 7);
    for (HVRBaseDialog* open : HVRDialogController::getInstance()->getOpenDialogs())
        EXPECT_EQ(dynamic_cast<HVRReinforceTipDlg*>(open), nullptr) << "the tip closed";
}

TEST_F(ReinforceTipRoadTest, ARefusalOrSilenceKeepsSendDisabledAndTheLayoutCount) {
    for (bool silent : {false, true}) {
        SCOPED_TRACE(silent ? "silence" : "refusal");
        // The refusal pass turns the scripted error on; the silent pass turns it off again, so
        // that nothing at all comes back.
        ASSERT_TRUE(server.useScriptedError("al.ref.cnt", !silent));
        server.setSilent("al.ref.cnt", silent);
        HVRReinforceTipDlg* tip = open();
        ASSERT_NE(tip, nullptr);
        // Read before a reply has been handled, so this is the text the layout itself brings.
        const std::string layoutCount = tip->getNumText()->getString();
        // The silent pass also sees the request of the refusal pass, hence 2.
        pumpUntil([&] { return framesOf("al.ref.cnt").size() == (silent ? 2u : 1u); });
        // The silent pass has no answer to wait for, so some frames are run in which a wrong
        // change of the text or the button would show.
        pumpFrames(10);
        EXPECT_EQ(tip->getNumText()->getString(), layoutCount);
        EXPECT_FALSE(tip->getSendButton()->isEnabled());
        EXPECT_EQ(tip->getTipText1()->getString(), "Send reinforcements");
        // Calling the handler goes round the disabled button, so the handler itself must refuse
        // while the room is unknown.
        tip->onSendClick(nullptr, Control::EventType::TOUCH_UP_INSIDE);
        EXPECT_EQ(dynamic_cast<HVRMarchDlg*>(current()), nullptr) << "no room known, no march";
        removeHintCards();
        HVRDialogController::getInstance()->removeAllDialog();
        pumpFrames(2);
    }
}

TEST_F(ReinforceTipRoadTest, ATouchOutsideTheBodyClosesWithoutSending) {
    server.setReply("al.ref.cnt", {{"forces", "1200"}, {"max", "5000"}});
    HVRReinforceTipDlg* tip = open();
    ASSERT_TRUE(answered("al.ref.cnt"));
    pumpFrames(2);
    Node* body = tip->getBody();
    auto* touch = new Touch();
    // The point is given in the body's own space and converted, so the test holds wherever the
    // body stands on the screen.
    touch->setTouchInfo(1, body->convertToWorldSpace(Vec2(10, 10)), true);
    EXPECT_TRUE(tip->onTouchBegan(touch, nullptr));
    tip->onTouchEnded(touch, nullptr);
    pumpFrames(2);
    EXPECT_NE(tip->getParent(), nullptr) << "a touch on the body keeps it";
    touch->setTouchInfo(1, body->convertToWorldSpace(Vec2(-40, -40)), true);
    // The touch now ends to the left of and below the body's corner. The end position decides, as
    // the one onTouchBegan was on the body.
    tip->onTouchEnded(touch, nullptr);
    touch->release();
    pumpFrames(20);
    // The closed tip may be gone by now, so the open dialogs are searched for its type and the
    // pointer is not used again.
    for (HVRBaseDialog* shown : HVRDialogController::getInstance()->getOpenDialogs()) {
        EXPECT_EQ(dynamic_cast<HVRReinforceTipDlg*>(shown), nullptr);
        EXPECT_EQ(dynamic_cast<HVRMarchDlg*>(shown), nullptr);
    }
    EXPECT_EQ(framesOf("world.march").size(), 0u);
}

}  // namespace
