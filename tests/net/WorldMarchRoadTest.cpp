/*
 * Sends march and march-check commands to the development server and compares the exact parameters
 * received, the stamina given back, the notice shown and the callback's result. A command is
 * built, given a ResultRecorder's callback and sent, and frames are pumped until the connection is
 * idle or the callback has run. Refusals are scripted on the server before sending; a missing
 * answer is played by silencing the command and moving the clock. Stamina and dialogs live in
 * singletons, so the tests set or clear them before they rely on them.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Ext/HVRGameDataNotifications.h"
#include "command/NetResult.h"
#include "command/WorldCommands.h"
#include "controller/HVRDialogController.h"
#include "model/HVRClock.h"
#include "net/CityRoadFixture.h"
#include "scene/world/HVRWorldController.h"
#include "view/dialog/HVRYesNoDlg.h"

using namespace engine;
using nlohmann::json;

namespace {

constexpr int kTile = 723605;

// The march requests over TCP to the development server and back through the Java client: what
// each sender puts on the wire, what each refusal does, and a request left unanswered.
class WorldMarchRoadTest : public CityRoadFixture {
protected:
    // The text table has an entry for 103730 although the cases below expect no notice for that
    // code, so an empty notice there means that it was suppressed, not that its text was lacking.
    // {1} is filled from the reply's "max".
    WorldMarchRoadTest()
        : CityRoadFixture("115166=At most {1} soldiers\nE7=Refused for now\n103730=The monster is gone\n", nullptr) {}

    void SetUp() override {
        CityRoadFixture::SetUp();
        HVRDialogController::getInstance();  // the notices are shown
        // Posts are counted from here on, which posted() in the refusal test relies on.
        observe(notice::kCurrentStamine);
    }
    void TearDown() override {
        HVRDialogController::getInstance()->removeAllDialog();
        CityRoadFixture::TearDown();
    }

    // Sends the command with one callback for both outcomes and waits for its reply.
    bool sendAndWait(CommandBase* command, ResultRecorder* log) {
        // The callback has to be set first: sendAndRelease() gives the command away, and it is not
        // touched afterwards.
        command->setCallback(log->callback());
        command->sendAndRelease();
        return pumpUntil(idle);
    }
    // The params of the last frame of the command, without the framework's send time.
    json lastParams(const std::string& cmd) const {
        std::vector<json> frames = framesOf(cmd);
        // A null value equals none of the expected objects, so a command that never reached the
        // wire fails the comparison instead of reading past an empty vector.
        if (frames.empty()) return json();
        json params = frames.back().value("params", json::object());
        // This value depends on the moment of sending and would defeat an exact comparison.
        params.erase("cmdBaseTime");
        return params;
    }
    static std::string shownNotice() {
        auto* dialog = dynamic_cast<HVRYesNoDlg*>(HVRDialogController::getInstance()->getCurrentDialog());
        // Empty stands for no dialog, a dialog of another type or one without a message label, so
        // a case expecting "" also proves that no text notice is up.
        return dialog && dialog->getMessageLabel() ? dialog->getMessageLabel()->getString() : std::string();
    }
    static Dictionary* soldiers(int count) {
        Dictionary* chosen = Dictionary::create();
        chosen->setObject(Integer::create(count), "107001");
        return chosen;
    }
};

TEST_F(WorldMarchRoadTest, EachSenderPutsItsParametersOnTheWire) {
    struct Case {
        const char* name;
        // A factory rather than a command, because sending uses the command up and it should exist
        // only in its own round.
        std::function<CommandBase*()> make;
        json params;
    };
    // The expected objects show which arguments are left out: -1 for "ept" or "wtIndex" and an
    // empty team or hero send no field, while 0 is a real value and goes out. The rally start,
    // given 2 and 0, sends "ept" 2 and "wtIndex" 0; the reinforcement, given -1 for both, sends
    // neither.
    const Case cases[] = {
        // The march dialog's own send: generals always, empty.
        {"the dialog, reinforcement",
         [] { return new WorldMarchCommand(kTile, 7, 1, soldiers(3800), nullptr, -1, Array::create(), -1, "", "300001"); },
         {{"point", kTile}, {"type", 7}, {"ownerFlag", 1}, {"soldiers", {{"107001", 3800}}}, {"generals", json::array()},
          {"altarHeroId", "300001"}}},
        // The deployment of a rally start ("haveOwner" 3: ept 2; the rally's waiting time 0).
        {"deployment, rally start",
         [] { return new WorldMarchCommand(kTile, 4, 0, soldiers(10), nullptr, 2, Array::create(), 0, "", "300002"); },
         {{"point", kTile}, {"type", 4}, {"ownerFlag", 0}, {"soldiers", {{"107001", 10}}}, {"ept", 2},
          {"generals", json::array()}, {"wtIndex", 0}, {"altarHeroId", "300002"}}},
        {"deployment, joining a rally",
         [] { return new WorldMarchCommand(kTile, 5, 1, soldiers(10), nullptr, -1, Array::create(), -1, "team-7", "300002"); },
         {{"point", kTile}, {"type", 5}, {"ownerFlag", 1}, {"soldiers", {{"107001", 10}}}, {"generals", json::array()},
          {"team", "team-7"}, {"altarHeroId", "300002"}}},
        // The camp's first option: "ept" 0 goes out.
        {"monster camp option 1",
         [] { return new WorldMarchCommand(kTile, 11, 0, soldiers(5), nullptr, 0, Array::create()); },
         {{"point", kTile}, {"type", 11}, {"ownerFlag", 0}, {"soldiers", {{"107001", 5}}}, {"ept", 0},
          {"generals", json::array()}}},
        {"scout", [] { return new WorldMarchCommand(kTile, 1, 1, nullptr); },
         {{"point", kTile}, {"type", 1}, {"ownerFlag", 1}}},
        // A trade sends no soldiers, even when given some.
        {"trade",
         [] {
             // One resource line, amount 500 of type 2, which should arrive as a single element of
             // "res".
             Dictionary* line = Dictionary::create();
             line->setObject(Integer::create(500), "v");
             line->setObject(Integer::create(2), "t");
             Array* resources = Array::create();
             resources->addObject(line);
             return new WorldMarchCommand(kTile, 3, 1, soldiers(9), resources);
         },
         {{"point", kTile}, {"type", 3}, {"ownerFlag", 1}, {"soldiers", json::object()},
          {"res", json::array({{{"v", 500}, {"t", 2}}})}}},
        {"check of an empty tile", [] { return new WorldMarchCheck(kTile, 0, 0); },
         {{"point", kTile}, {"cityType", 0}, {"wantToFight", 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HVRSafeObject<ResultRecorder> log(new ResultRecorder());
        // The holder keeps its own reference, so the one that came with new is given up here.
        log->release();
        CommandBase* command = c.make();
        // Read before sending, since the command may no longer exist afterwards.
        const std::string name = command->getCommand();
        ASSERT_TRUE(sendAndWait(command, log.get()));
        // Whole objects are compared, so a surplus field fails the case just as a missing or wrong
        // one does.
        EXPECT_EQ(lastParams(name), c.params);
        ASSERT_EQ(log->codes.size(), 1u);
        EXPECT_EQ(log->codes[0], NetResult::kSuccess);
    }
}

TEST_F(WorldMarchRoadTest, ARefusalShowsItsTextAndGivesBackWhatTheSenderTook) {
    struct Case {
        const char* name;
        bool check;
        json reply;
        // The stamina the sender has already deducted and expects back on a refusal.
        int taken;
        const char* notice;
        int callbackCode;  ///< -1: not called back
    };
    // A refused march never reaches its callback, while a refused check does, with kServerError.
    // Stamina starts at 40 in each round: 3 taken gives 43 and one post, 0 taken leaves 40 and no
    // post.
    const Case cases[] = {
        {"march, monster gone, nothing taken", false, {{"errorCode", "103730"}}, 0, "", -1},
        {"march, monster gone, cost taken", false, {{"errorCode", "103730"}}, 3, "", -1},
        {"march, troop cap", false, {{"errorCode", "115166"}, {"max", 3800}}, 0, "At most 3800 soldiers", -1},
        {"march, boss gone, cost taken", false, {{"errorCode", "137470"}}, 5, "", -1},
        {"march, boss gone, nothing taken", false, {{"errorCode", "137469"}}, 0, "", -1},
        {"march, unknown", false, {{"errorCode", "E7"}}, 2, "Refused for now", -1},
        {"check, monster gone", true, {{"errorCode", "103730"}}, 0, "", NetResult::kServerError},
        {"check, protected", true, {{"errorCode", "108896"}}, 0, "", NetResult::kServerError},
        {"check, unknown", true, {{"errorCode", "E7"}}, 0, "Refused for now", NetResult::kServerError},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A notice left from the round before would be read as this round's by shownNotice().
        HVRDialogController::getInstance()->removeAllDialog();
        step();
        HVRWorldController::getInstance()->staminaValue = 40;
        // Posts add up over the rounds, so only the difference belongs to this case.
        const int postsBefore = posted(notice::kCurrentStamine);
        server.setReply(c.check ? "world.march.check" : "world.march", c.reply);
        HVRSafeObject<ResultRecorder> log(new ResultRecorder());
        log->release();
        CommandBase* command = nullptr;
        if (c.check) {
            auto* check = new WorldMarchCheck(kTile, 0, 1);
            // The amount is set through the concrete type, before the command is handled as a
            // plain CommandBase.
            check->setStaminaTaken(c.taken);
            command = check;
        } else {
            auto* march = new WorldMarchCommand(kTile, 0, 1, soldiers(10), nullptr, -1, Array::create());
            march->setStaminaTaken(c.taken);
            command = march;
        }
        ASSERT_TRUE(sendAndWait(command, log.get()));
        EXPECT_EQ(HVRWorldController::getInstance()->staminaValue, 40 + c.taken);
        // One post however much is returned, and none when there is nothing to return.
        EXPECT_EQ(posted(notice::kCurrentStamine) - postsBefore, c.taken > 0 ? 1 : 0);
        EXPECT_EQ(shownNotice(), c.notice);
        if (c.callbackCode < 0) {
            EXPECT_TRUE(log->codes.empty());
        } else {
            ASSERT_EQ(log->codes.size(), 1u);
            EXPECT_EQ(log->codes[0], c.callbackCode);
        }
    }
}

TEST_F(WorldMarchRoadTest, APassedCheckHandsItsReplyToTheCallback) {
    // The flag goes out as a JSON boolean but is read below as the text "true", the form it has
    // once it has become an engine value.
    server.setReply("world.march.check", {{"needBreakShield", true}});
    HVRSafeObject<ResultRecorder> log(new ResultRecorder());
    log->release();
    ASSERT_TRUE(sendAndWait(new WorldMarchCheck(kTile, 2, 1), log.get()));
    ASSERT_EQ(log->codes.size(), 1u);
    EXPECT_EQ(log->codes[0], NetResult::kSuccess);
    auto* reply = dynamic_cast<Dictionary*>(log->data[0].get());
    ASSERT_NE(reply, nullptr);
    EXPECT_EQ(engineValueToJson(reply).value("needBreakShield", ""), "true");
    EXPECT_EQ(lastParams("world.march.check"), (json{{"point", kTile}, {"cityType", 2}, {"wantToFight", 1}}));
}

TEST_F(WorldMarchRoadTest, AnUnansweredRequestFailsAfterTheTimeOutAndChangesNoStamina) {
    for (const char* name : {"world.march.check", "world.march"}) {
        SCOPED_TRACE(name);
        // The server has to be silenced before the send, or its default answer would end the
        // request.
        server.setSilent(name, true);
        HVRWorldController::getInstance()->staminaValue = 40;
        HVRSafeObject<ResultRecorder> log(new ResultRecorder());
        log->release();
        CommandBase* command = std::string(name) == "world.march.check"
                                   ? static_cast<CommandBase*>(new WorldMarchCheck(kTile, 0, 1))
                                   : new WorldMarchCommand(kTile, 0, 1, soldiers(10), nullptr, -1, Array::create());
        command->setCallback(log->callback());
        command->sendAndRelease();
        // The request must have arrived before the clock moves, so that the time-out is that of a
        // request sent and left unanswered.
        ASSERT_TRUE(server.waitForReceived(name, 5000));
        pumpFrames(5);
        EXPECT_TRUE(log->codes.empty()) << "within the time-out it waits";
        // Moves the monotonic clock past the time-out, which spares the test the real wait. The
        // frames pumped next let the framework notice it and call back.
        HVRClock::advanceMonotonic(61);
        ASSERT_TRUE(pumpUntil([&] { return !log->codes.empty(); }));
        EXPECT_EQ(log->codes[0], NetResult::kTimeout);
        EXPECT_EQ(HVRWorldController::getInstance()->staminaValue, 40);
        server.setSilent(name, false);
    }
}

}  // namespace
