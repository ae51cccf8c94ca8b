// The workshop's "user.equip" requests, the forge queue's cancel and collection, through the real
// Java client, TCP and the development server: scripted replies per method, errors and silence.

#include <gtest/gtest.h>

#include <functional>

#include "controller/HVRQueueController.h"
#include "model/HVRClock.h"
#include "view/dialog/equip/HVRMaterialSynthesisDlg.h"
#include "view/dialog/equip/HVREquipInfoPromptDlg.h"
#include "workshop/WorkshopFixture.h"

using namespace engine;
using nlohmann::json;

namespace {

// Holds the queue entry that the scripted replies hand out. The times are milliseconds written as
// strings, while getTimeStamp counts seconds, hence the factor of 1000. The job began a minute ago
// and ends in an hour, so it is still running when the client reads it.
class WorkshopCommandsRoadTest : public WorkshopRoadTest {
protected:
    static json forgeQueue() {
        const double now = data()->getTimeStamp();
        return {{"qid", "1101"}, {"type", "11"}, {"uuid", "q-forge"}, {"startTime", std::to_string((now - 60) * 1000.0)},
                {"updateTime", std::to_string((now + 3600) * 1000.0)}, {"itemObj", {{"itemId", "400101"}}}};
    }
};

TEST_F(WorkshopCommandsRoadTest, MakingPutsTheJobInTheForgeQueueAndCancellingReturnsTheMaterials) {
    // The log is set up before the requests so that it can catch their notices.
    PostLog posts({notice::kEquipCreateEnd, notice::kEquipCancel});
    tools()->addTool(310000, 5, "");
    // "user.equip" serves several actions that are told apart by "method": 1 makes, 2 destroys and
    // 7 puts on. The scripted reply names that field under "$echo" so that it fits whichever
    // action was sent.
    server.setReply("user.equip", {{"$echo", {"method"}}, {"queue", forgeQueue()},
                                   {"material", {{{"itemId", "310000"}, {"count", "3"}}}}});
    workshopController()->startCreateEquipment(600101, {310000, 310000, 310010}, false);
    settleReplies();
    // The piece 310000 is used twice and must be sent twice; the list is not reduced to distinct
    // IDs.
    EXPECT_EQ(lastSent("user.equip"), (json{{"method", 1}, {"mataerialIds", {310000, 310000, 310010}}, {"makeId", 600101}}));
    EXPECT_EQ(HVRQueueController::getInstance()->getQueueNumByType(11), 1);
    EXPECT_EQ(tools()->getToolInfoById(310000)->getCNT(), 3);
    EXPECT_EQ(posts.count(notice::kEquipCreateEnd), 1);

    // "queue.cancel" of the forge queue reaches the workshop with its reply.
    int qid = 0;
    // The job is looked up by its type, and 0 means that none was found. Cancelling takes this
    // local number, while the request sent to the server carries the queue's uuid.
    for (const auto& entry : data()->queues)
        if (entry.second.type == 11) qid = entry.first;
    ASSERT_NE(qid, 0);
    server.setReply("queue.cancel", {{"queue", forgeQueue()}, {"material", {{{"itemId", "310000"}, {"count", "5"}}}}});
    HVRQueueController::getInstance()->startCancelQueue(qid);
    settleReplies();
    EXPECT_EQ(lastSent("queue.cancel").value("uuid", ""), "q-forge") << lastSent("queue.cancel");
    EXPECT_EQ(posts.count(notice::kEquipCancel), 1);
    // The count in a reply is the new total and replaces the old one: 3 held and a reply of 5 give
    // 5, not 8.
    EXPECT_EQ(tools()->getToolInfoById(310000)->getCNT(), 5);

    // The finished job is collected by "equip.q.finish".
    workshopController()->startFinishCrtEquip("q-forge");
    settleReplies();
    // No reply is scripted for this command here; only the request is checked.
    EXPECT_EQ(lastSent("equip.q.finish"), (json{{"qUUID", "q-forge"}}));
}

TEST_F(WorkshopCommandsRoadTest, APutOnFromThePromptReplacesTheSameSeriesAndEmptiesItsSite) {
    ownPieces(json::array({workshop::piece("n", 400502, false), workshop::piece("s", 400501, true)}));
    // The worn piece sits at site 6, while the prompt below is opened for site 5. The sites differ
    // on purpose, to show that the old entry is removed and not simply overwritten.
    workshopController()->siteMap = {{6, "s"}};
    PostLog posts({notice::kEquipPutOn, notice::kEquipCloseView});
    server.setReply("user.equip", {{"$echo", {"method"}}});
    auto* prompt = HVREquipInfoPromptDlg::create("n", 5);
    ASSERT_NE(prompt, nullptr);
    HVRDialogController::getInstance()->addDialog(prompt, false, true);
    prompt->onPutOn();
    settleReplies();
    // The client finds the worn piece of the same series itself and names it as oldEquipId; the
    // prompt was only given "n" and the site.
    EXPECT_EQ(lastSent("user.equip"), (json{{"method", 7}, {"equipId", "n"}, {"oldEquipId", "s"}}));
    EXPECT_EQ(posts.objectsOf(notice::kEquipPutOn), std::vector<std::string>{"n"});
    EXPECT_EQ(posts.count(notice::kEquipCloseView), 1);
    // The reply carries no list of sites, so the client updates its own map and the worn flag of
    // the old piece once the answer is in.
    EXPECT_EQ(workshopController()->siteMap, (std::map<int, std::string>{{5, "n"}}));
    EXPECT_FALSE(workshopController()->getEquipmentByUuid("s")->isEquipped);
}

TEST_F(WorkshopCommandsRoadTest, ErrorsChangeNothingAndSilenceKeepsTheRequestWaiting) {
    ownPieces(json::array({workshop::piece("a", 400101, false), workshop::piece("b", 400201, true)}));
    // A refused destroy keeps the piece and forgets the pending one.
    server.setReply("user.equip", {{"$echo", {"method"}}, {"errorCode", "E100001"}});
    workshopController()->startDesEquipment("a");
    settleReplies();
    EXPECT_EQ(lastSent("user.equip"), (json{{"method", 2}, {"equipId", "a"}}));
    // The piece goes only when the server agrees. The pending uuid must be cleared on an error
    // too, or it would still name a piece that no request is working on.
    EXPECT_NE(workshopController()->getEquipmentByUuid("a"), nullptr);
    EXPECT_TRUE(workshopController()->pendingUuid.empty());
    HVRDialogController::getInstance()->removeAllDialog();
    pumpFrames(3);

    // A silent server: the take-off stays pending, the piece worn.
    server.setSilent("user.equip", true);
    workshopController()->startTakeOffEquipment("b");
    // The count is 2 because the refused destroy above was the first request.
    ASSERT_TRUE(pumpUntil([this] { return framesOf("user.equip").size() >= 2; }));
    // These frames give a change made without an answer time to show before the piece is checked.
    pumpFrames(20);
    EXPECT_EQ(workshopController()->pendingUuid, "b");
    EXPECT_TRUE(workshopController()->getEquipmentByUuid("b")->isEquipped);
    server.setSilent("user.equip", false);
}

// One workshop request at a time: while one waits for its answer the others send nothing, answer
// false and leave the pending piece alone.
TEST_F(WorkshopCommandsRoadTest, WhileAWorkshopRequestWaitsTheOthersAnswerFalseAndChangeNothing) {
    ownPieces(json::array({workshop::piece("a", 400101, false), workshop::piece("b", 400201, true)}));
    server.setSilent("user.equip", true);
    ASSERT_TRUE(workshopController()->startTakeOffEquipment("b"));
    // Waits until the request has reached the server, so that the count of 1 at the end is the
    // take-off and nothing else.
    ASSERT_TRUE(pumpUntil([this] { return framesOf("user.equip").size() >= 1; }));
    struct Case {
        const char* name;
        std::function<bool()> start;
    };
    HVREquipmentController* workshop = workshopController();
    const Case cases[] = {
        {"put on", [workshop] { return workshop->startPutOnEquipment("a", 1, -1); }},
        {"destroy", [workshop] { return workshop->startDesEquipment("a"); }},
        {"take off", [workshop] { return workshop->startTakeOffEquipment("a"); }},
        {"make", [workshop] { return workshop->startCreateEquipment(600101, {310000}, false); }},
        {"combine materials", [workshop] { return workshop->startMaterialCreate(310000, false); }},
        {"combine parts", [workshop] { return workshop->compoundParts(320000, false); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(c.start());
        // A start that noted its piece before finding the road busy would leave "a" here, and the
        // late answer for "b" would then be applied to the wrong piece.
        EXPECT_EQ(workshop->pendingUuid, "b");
    }
    // A request sent by mistake needs some frames to arrive; counting at once could miss it.
    pumpFrames(10);
    EXPECT_EQ(framesOf("user.equip").size(), 1u);
    server.setSilent("user.equip", false);
}

// A synthesis never answered gives its buttons back with the time-out, as a refusal does.
TEST_F(WorkshopCommandsRoadTest, AnUnansweredSynthesisGivesItsButtonsBack) {
    tools()->addTool(310002, 9, "");
    server.setSilent("user.equip", true);
    auto* dialog = HVRMaterialSynthesisDlg::create(7, 310002);
    ASSERT_NE(dialog, nullptr);
    HVRDialogController::getInstance()->addDialogInView(dialog, true);
    pumpFrames(2);
    dialog->onSynBtnClick();
    ASSERT_TRUE(pumpUntil([this] { return framesOf("user.equip").size() >= 1; }));
    EXPECT_TRUE(dialog->isWaiting());
    // The button is off while the request waits, so a second click cannot start another synthesis.
    EXPECT_FALSE(dialog->getSynButton()->isEnabled());
    // The clock is pushed past the time-out instead of waiting for it. The time-out is noticed
    // while frames run, so the dialog is polled and not read straight away.
    HVRClock::advanceMonotonic(61);
    ASSERT_TRUE(pumpUntil([dialog] { return !dialog->isWaiting(); }));
    EXPECT_TRUE(dialog->getSynButton()->isEnabled());
    server.setSilent("user.equip", false);
}

}  // namespace
