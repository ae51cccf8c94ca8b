// The equipment, hero-equipment, general, lord, captured-lord, altar and talent commands through
// the real Java client, TCP and the development server: its scripted replies, errors, delays and
// silence.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Ext/HVRCityNotifications.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRHeroNotifications.h"
#include "Ext/HVRStoreNotifications.h"
#include "command/AccountCommands.h"
#include "command/EquipmentCommands.h"
#include "command/GeneralCommands.h"
#include "command/NetResult.h"
#include "controller/HVREquipmentController.h"
#include "heroes/HeroesFixture.h"
#include "view/dialog/equipment/HVREquipShowInfoDlg.h"

using namespace engine;
using nlohmann::json;

namespace {

// What a command's callbacks received: the result codes of its successes and failures.
struct Outcome {
    // Codes are kept in order of arrival. Both lists empty means that no callback ran, which some
    // tests demand.
    std::vector<int> successes, failures;
    // The callbacks keep a pointer to this Outcome, so it has to stay alive and in place for as
    // long as the command can still answer.
    void watch(CommandBase* command) {
        auto code = [](Ref* result) {
            auto* outcome = dynamic_cast<NetResult*>(result);
            // -1 marks a call without a NetResult, null included, so it cannot be confused with
            // the code 0 that many commands report.
            return outcome ? static_cast<int>(outcome->getErrorCode()) : -1;
        };
        command->setSuccessCallback(CallFuncO::create([this, code](Ref* r) { successes.push_back(code(r)); }, nullptr));
        command->setFailCallback(CallFuncO::create([this, code](Ref* r) { failures.push_back(code(r)); }, nullptr));
    }
};

// Adds to the road fixture the steps its tests share: sending a command and collecting its
// outcome, and setting up helmets or a general with known values.
class HeroCommandsRoadTest : public HeroesRoadTest {
protected:
    // Sends the command with its callbacks watched and waits until every reply was handled.
    Outcome sendAndSettle(CommandBase* command) {
        Outcome outcome;
        // The callbacks are set before sending so that no reply can arrive unwatched. After
        // sendAndRelease the command is not touched again, since this function's reference to it
        // has been given up.
        outcome.watch(command);
        command->sendAndRelease();
        settleReplies();
        return outcome;
    }
    // "old" worn by the altar hero 300001 on the helmet post, "new" free for it; the player's
    // hero-equipment power is the worn one's.
    void twoHelmets(int oldPower, int newPower) {
        // The helper runs once per case with the same two uuids; purging first keeps the previous
        // case's pieces and worn states out of the next one.
        HVREQUMController::purgeData();
        // Effect 101 is worth 5 on "old" and 8 on "new", so its value shows which of the two
        // counts as worn.
        equipment()->retInitData(heroes::dict({{"heroEquips",
                                                {{{"uuid", "old"}, {"itemId", "1000101"}, {"heroid", "300001"}, {"sta", "1"},
                                                  {"power", std::to_string(oldPower)}, {"attr", "101,5"}},
                                                 {{"uuid", "new"}, {"itemId", "1000102"}, {"heroid", "0"}, {"sta", "0"},
                                                  {"power", std::to_string(newPower)}, {"attr", "101,8"}}}}}));
        // The power must match the worn piece, because the put-on changes it by the difference
        // between the two pieces.
        data()->playerInfo.heroEquipPower = oldPower;
    }
    // Status 1 puts the general on duty. The reference points into the shared table, so it must
    // not be used once "g1" has been removed from it.
    HVRGeneralInfo& lord(const json& ability) {
        generals()->addGeneral(heroes::dict(heroes::general("g1", 1, ability)));
        return data()->generals.at("g1");
    }
};

TEST_F(HeroCommandsRoadTest, PuttingOnInPlaceOfAPieceMovesItsHeroAndThePowerByTheDifference) {
    // From 120 to 180 the power changes and is announced; from 120 to 120 the difference is 0 and
    // no power notice is posted, though the equipment notice still is.
    const struct {
        int oldPower, newPower;
        int powerNotices;
    } cases[] = {{120, 180, 1}, {120, 120, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.oldPower) + " to " + std::to_string(c.newPower));
        twoHelmets(c.oldPower, c.newPower);
        PostLog posts({notice::kCollectSoldierAddPower, notice::kEquipInfoUpdate});
        // The bag sends the hero it shows; the piece goes where the replaced one was.
        const Outcome outcome = sendAndSettle(new HVREQUMCommand("on", "999", "new", "old"));
        // The replaced piece's uuid is not sent; only the client uses it, to find the hero and the
        // power to take off.
        EXPECT_EQ(lastSent("hero.puton"), (json{{"heroid", "999"}, {"uuid", "new"}}));
        EXPECT_EQ(outcome.successes, std::vector<int>{0});
        const HVREQUMinfo* put = equipment()->getEqumInforByUUID("new");
        const HVREQUMinfo* replaced = equipment()->getEqumInforByUUID("old");
        EXPECT_TRUE(put->state);
        // The wearer is 300001, taken from the piece that was replaced, and not the 999 that was
        // sent.
        EXPECT_EQ(put->heroId, 300001);
        EXPECT_FALSE(replaced->state);
        EXPECT_EQ(replaced->heroId, 0);
        // In the first case 120 + (180 - 120) = 180, in the second 120 + 0 = 120.
        EXPECT_DOUBLE_EQ(data()->playerInfo.heroEquipPower, c.newPower);
        EXPECT_EQ(posts.count(notice::kCollectSoldierAddPower), c.powerNotices);
        EXPECT_EQ(posts.count(notice::kEquipInfoUpdate), 1);
        // The wearer and effect tables follow at once.
        ASSERT_NE(equipment()->getEQUMListByHeroIdPos("300001", 1), nullptr);
        EXPECT_EQ(equipment()->getEQUMListByHeroIdPos("300001", 1)->uuid, "new");
        // Exactly 8 and not 13: the 5 of the replaced piece has left the sum.
        EXPECT_FLOAT_EQ(equipment()->getEQUMEffect(101), 8.f);
        EXPECT_EQ(shownHintText(), "Worn");
        // The card is taken away so that the next shownHintText cannot read this one's text.
        removeHintCards();
    }

    // Taking it off, then a piece nobody holds, then the server's refusal.
    PostLog posts({notice::kCollectSoldierAddPower, notice::kEquipInfoUpdate});
    // The loop's last case left "new" worn with a power of 120, so taking it off brings the
    // player's power down to 0.
    Outcome off = sendAndSettle(new HVREQUMCommand("off", "300001", "new", ""));
    EXPECT_EQ(off.successes, std::vector<int>{0});
    EXPECT_FALSE(equipment()->getEqumInforByUUID("new")->state);
    EXPECT_DOUBLE_EQ(data()->playerInfo.heroEquipPower, 0);
    // With nothing worn the look-up gives null, not an empty list, so a caller has to check before
    // using it.
    EXPECT_EQ(equipment()->getEQUMListByHeroId("300001"), nullptr);
    // A count without a name covers both notices in the log.
    EXPECT_EQ(posts.count(), 2);
    removeHintCards();
    Outcome unheld = sendAndSettle(new HVREQUMCommand("on", "300001", "gone", ""));
    EXPECT_EQ(unheld.failures, std::vector<int>{0});
    EXPECT_TRUE(unheld.successes.empty());
    EXPECT_EQ(shownHintText(), "No such piece");
    removeHintCards();
    ASSERT_TRUE(server.useScriptedError("hero.puton", true));
    Outcome refused = sendAndSettle(new HVREQUMCommand("on", "300001", "new", ""));
    EXPECT_EQ(refused.failures, std::vector<int>{0});
    EXPECT_EQ(shownHintText(), "Server error");
    EXPECT_FALSE(equipment()->getEqumInforByUUID("new")->state);
    // Silence changes nothing and calls nobody.
    server.setSilent("hero.puton", true);
    auto* silent = new HVREQUMCommand("on", "300001", "new", "");
    Outcome unanswered;
    unanswered.watch(silent);
    // sendAndRelease gives up one reference; the extra one keeps the command valid for the cancel
    // below.
    silent->retain();
    silent->sendAndRelease();
    // Two put-ons from the loop, the one for "gone", the refused one and this one make five.
    // Taking off travels under another command name and is not counted.
    ASSERT_TRUE(pumpUntil([&] { return framesOf("hero.puton").size() == 5; }));
    // Further frames pass before checking, so that a late effect of the request would be seen.
    pumpFrames(30);
    EXPECT_FALSE(equipment()->getEqumInforByUUID("new")->state);
    EXPECT_TRUE(unanswered.successes.empty() && unanswered.failures.empty());
    // Cancelled while the watching Outcome still exists, as the callbacks point into it, and only
    // then is the test's own reference released.
    silent->cancel();
    silent->release();
}

// One test runs through the workshop's replies in sequence, and the material counts carry over
// from step to step except where setCNT sets them anew.
TEST_F(HeroCommandsRoadTest, BreakingDownForgingAndCombiningApplyTheirReplies) {
    equipment()->retInitData(heroes::dict({{"heroEquips",
                                            {{{"uuid", "b-1"}, {"itemId", "1000101"}},
                                             {{"uuid", "b-2"}, {"itemId", "1000101"}},
                                             {{"uuid", "b-3"}, {"itemId", "1000102"}}}}}));
    // Starts at 1, so that the 5 after the reply shows a gain of 4 rather than a count that was
    // there before.
    tools()->getToolInfoById(300012)->setCNT(1);
    Outcome broken = sendAndSettle(new HVREQUManalysisCommand("b-1"));
    EXPECT_EQ(lastSent("equipment.break"), (json{{"uuid", "b-1"}}));
    EXPECT_EQ(broken.successes, std::vector<int>{0});
    EXPECT_EQ(equipment()->getEqumInforByUUID("b-1"), nullptr);
    EXPECT_EQ(tools()->getToolInfoById(300012)->getCNT(), 5) << "the scripted gain";
    Outcome all = sendAndSettle(new HVREQUManalysisAllByColorCommand(2));
    EXPECT_EQ(lastSent("equipment.break.all"), (json{{"color", "2"}}));
    EXPECT_EQ(all.successes, std::vector<int>{0});
    // "b-1" had already gone and "b-2" is the same item with quality 2, so only "b-3", another
    // item, is left.
    EXPECT_EQ(equipment()->getAllEquipmentsUUID(), std::vector<std::string>{"b-3"}) << "quality 2 went";
    EXPECT_EQ(tools()->getToolInfoById(300013)->getCNT(), 2);

    // Forging: the queue, the resources and the used materials.
    tools()->getToolInfoById(300012)->setCNT(4);
    // The third argument holds the amounts. They are not part of the request; the client uses them
    // to take the materials away once the server agrees, here 4 - 3 = 1.
    Outcome forged = sendAndSettle(new HVREQUMForgingCommand("1000301", heroes::array({"300012"}), heroes::array({"3"})));
    EXPECT_EQ(lastSent("equipment.create"), (json{{"itemId", "1000301"}, {"tools", {"300012"}}}));
    EXPECT_EQ(forged.successes, std::vector<int>{0});
    EXPECT_EQ(tools()->getToolInfoById(300012)->getCNT(), 1);
    EXPECT_EQ(data()->resources.food, 8000);
    bool queued = false;
    // Looks through the whole table for type and uuid together, so the test does not depend on the
    // key the queue is stored under.
    for (const auto& entry : data()->queues) queued = queued || (entry.second.type == 11 && entry.second.uuid == "q-forge-1");
    EXPECT_TRUE(queued) << "the forge's queue";
    // Combining: "add" and "dec".
    PostLog posts({notice::kMaterialInfoUpdate});
    Outcome combined = sendAndSettle(new HVREQUMSynthesisCommand("300012"));
    EXPECT_EQ(combined.successes, std::vector<int>{0});
    // The breaking-down above had left 2, so combining adds one.
    EXPECT_EQ(tools()->getToolInfoById(300013)->getCNT(), 3);
    EXPECT_EQ(tools()->getToolInfoById(300012)->getCNT(), 1);
    EXPECT_EQ(posts.count(), 1);
    // Each refused shows its text on a card and fails with code 0.
    for (const char* name : {"equipment.break", "material.compose", "equipment.create"}) ASSERT_TRUE(server.useScriptedError(name, true));
    Outcome refusedBreak = sendAndSettle(new HVREQUManalysisCommand("b-3"));
    EXPECT_EQ(refusedBreak.failures, std::vector<int>{0});
    EXPECT_NE(equipment()->getEqumInforByUUID("b-3"), nullptr);
    EXPECT_EQ(shownHintText(), "Server error");
    // Asks for 1 with exactly 1 in stock, so using the material up by mistake would show as 0.
    Outcome refusedForge = sendAndSettle(new HVREQUMForgingCommand("1000301", heroes::array({"300012"}), heroes::array({"1"})));
    EXPECT_EQ(refusedForge.failures, std::vector<int>{0});
    EXPECT_EQ(tools()->getToolInfoById(300012)->getCNT(), 1) << "nothing used";
}

// A collected forge adds its piece and opens its pop-up with four of its six effects.
TEST_F(HeroCommandsRoadTest, ACollectedForgeOpensThePiecesPopUp) {
    // The reply is the piece itself: its uuid, item and attributes are all the client needs to add
    // it and show it.
    server.setReply("equip.q.finish", {{"uuid", "eq-new"}, {"itemId", "1000102"}, {"power", "30"},
                                       {"attr", "101,1|102,2|103,3|104,4|105,5|106,6"}});
    Outcome collected = sendAndSettle(new HVREQUMObtainEquipmentCommand("q-forge-1"));
    EXPECT_EQ(lastSent("equip.q.finish"), (json{{"qUUID", "q-forge-1"}}));
    EXPECT_EQ(collected.successes, std::vector<int>{0});
    ASSERT_NE(equipment()->getEqumInforByUUID("eq-new"), nullptr);
    // The cast also gives null when no dialog is open, so the one check covers both a missing and
    // a wrong dialog.
    auto* popUp = dynamic_cast<HVREquipShowInfoDlg*>(HVRDialogController::getInstance()->getCurrentDialog());
    ASSERT_NE(popUp, nullptr);
    EXPECT_EQ(popUp->getUuid(), "eq-new");
    EXPECT_EQ(popUp->getTitle()->getString(), "Steel Helm");
    for (int i = 0; i < HVREquipShowInfoDlg::kEffects; ++i) {
        ASSERT_EQ(popUp->getEffectNode(i)->getChildrenCount(), 1u) << i;
        auto* label = dynamic_cast<Label*>(popUp->getEffectNode(i)->getChildren().at(0));
        ASSERT_NE(label, nullptr);
        // Effect 101 has the value 1, 102 the value 2 and so on, so place i must show i + 1 with
        // two decimals: "1.00" in place 0, "4.00" in place 3.
        EXPECT_NE(label->getString().find(HVRCommonUtils::format("%d.00", i + 1)), std::string::npos) << label->getString();
    }
    // A refused collection opens nothing.
    HVRDialogController::getInstance()->removeAllDialog();
    pumpFrames(5);
    ASSERT_TRUE(server.useScriptedError("equip.q.finish", true));
    Outcome refused = sendAndSettle(new HVREQUMObtainEquipmentCommand("q-forge-2"));
    EXPECT_EQ(refused.failures, std::vector<int>{0});
    EXPECT_EQ(HVRDialogController::getInstance()->getCurrentDialog(), nullptr);
}

// One workshop request at a time: while a recycle waits, a put-on is not sent; a reply naming
// another operation is not the recycle's.
TEST_F(HeroCommandsRoadTest, TheWorkshopSendsOneRequestAtATimeAndClaimsOnlyItsOperation) {
    // The delay keeps the recycle unanswered while the put-on is attempted; with a quick reply the
    // two would simply follow one another.
    server.setDelay("user.equip", 300);
    auto* recycle = new EquipRecycleCommand();
    recycle->putParam("equipId", String::create("w-1"));
    recycle->sendAndRelease();
    (new InstallEquipCommand("w-2", "w-1"))->sendAndRelease();
    settleReplies();
    const auto frames = framesOf("user.equip");
    // One frame although two commands were asked to go: the put-on was dropped, not queued, since
    // even after settling nothing more was sent.
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(paramsWithoutTime(frames[0]), (json{{"method", 2}, {"equipId", "w-1"}}));
    Dictionary* recycled = HVREquipmentController::getInstance()->lastReply("retDesEquipment");
    ASSERT_NE(recycled, nullptr);
    EXPECT_EQ(HVRDictReader::getString(recycled, "method"), "2") << "the server's echo of the operation";
    // Nothing recorded for the put-on confirms that the recycle's reply was not handed to it.
    EXPECT_EQ(HVREquipmentController::getInstance()->lastReply("retPutOnEquipment"), nullptr);

    // By hand: a reply of method 7 is not the recycle's, one of method 2 or of none is.
    auto* waiting = new EquipRecycleCommand();
    auto reply = [](const json& params) { return heroes::dict({{"cmd", "user.equip"}, {"params", params}}); };
    // False means that the reply is not this command's, which leaves it for another command
    // waiting under the same name.
    EXPECT_FALSE(waiting->handleRecieve(reply({{"method", "7"}})));
    // An error does not change whose reply it is: method 2 still makes it the recycle's, and the
    // controller receives the error code with it.
    EXPECT_TRUE(waiting->handleRecieve(reply({{"method", "2"}, {"errorCode", "E1"}})));
    EXPECT_EQ(HVRDictReader::getString(HVREquipmentController::getInstance()->lastReply("retDesEquipment"), "errorCode"), "E1")
        << "the controller shows the error";
    auto* wear = new InstallEquipCommand("w-2", "w-1");
    // Without any parameters there is no method to contradict the command, so the waiting put-on
    // takes the reply as its own.
    EXPECT_TRUE(wear->handleRecieve(heroes::dict({{"cmd", "user.equip"}})));
    EXPECT_NE(HVREquipmentController::getInstance()->lastReply("retPutOnEquipment"), nullptr);
    // These two were never sent, so no sendAndRelease has given up their reference and the test
    // must do it.
    waiting->release();
    wear->release();
}

// "skill.save" from the manager is rolled back on an error; from a dialog it is not.
TEST_F(HeroCommandsRoadTest, ASkillSaveRefusedRollsBackOnlyTheManagersOwn) {
    // The points are already in the general when saveSkill is called: the save reports a raise
    // that was made beforehand, which is why a refusal has something to undo.
    HVRGeneralInfo& general = lord({{{"id", "50000"}, {"51001", "2"}, {"51002", "1"}}});
    PostLog posts({notice::kSaveSkillSuccess, notice::kSaveSkillFail});
    generals()->saveSkill("50000", "51001");
    settleReplies();
    // Only 51001 was named, but the request carries every learnt skill of the tree with its level,
    // and the general's uid is supplied by the manager.
    EXPECT_EQ(lastSent("skill.save"), (json{{"gUid", "g1"}, {"abilityId", "50000"}, {"skill", {{"51001", 2}, {"51002", 1}}}}));
    EXPECT_EQ(posts.objectsOf(notice::kSaveSkillSuccess), std::vector<std::string>{"51001"});
    // Effect 101 is worth 5 at level 1 and 1 more for each further level, so 6 at level 2.
    EXPECT_FLOAT_EQ(generals()->getValueByEffect(101), 6.f) << "rebuilt at the save";

    ASSERT_TRUE(server.useScriptedError("skill.save", true));
    generals()->saveSkill("50000", "51001");
    settleReplies();
    // The refusal takes back one point of the named skill, from 2 to 1, and the effect values are
    // rebuilt to match.
    EXPECT_EQ(general.getSkill("50000", "51001")->points, 1);
    EXPECT_EQ(posts.objectsOf(notice::kSaveSkillFail), std::vector<std::string>{"51001"});
    EXPECT_FLOAT_EQ(generals()->getValueByEffect(101), 5.f) << "rebuilt at the roll-back";

    Dictionary* levels = heroes::dict({{"51001", 1}});
    // The same refusal, but with the flag false and no skill named: the points stay at 1 instead
    // of falling to 0, and the failure notice is not posted a second time. The dialog learns of it
    // through its fail callback.
    Outcome dialogSave = sendAndSettle(new GeneralSkillSaveCommand("g1", "50000", levels, false, ""));
    EXPECT_EQ(dialogSave.failures, std::vector<int>{0});
    EXPECT_EQ(general.getSkill("50000", "51001")->points, 1);
    EXPECT_EQ(posts.count(notice::kSaveSkillFail), 1);
    // An unknown tree sends nothing.
    generals()->saveSkill("59999", "51001");
    settleReplies();
    // The accepted save, the refused one and the dialog's make three; the unknown tree added none.
    EXPECT_EQ(framesOf("skill.save").size(), 3u);
}

// The skill reset, the ability draw and choice call back on both outcomes (an error with code 4).
TEST_F(HeroCommandsRoadTest, TheSkillDialogsCommandsCallBackEitherWay) {
    HVRGeneralInfo& general = lord(json::array());
    // Starts with none of the reset item, so that the first reset shows the count does not fall
    // below 0.
    tools()->getToolInfoById(200040)->setCNT(0);
    Outcome reset = sendAndSettle(new GeneralSkillResetCommand("g1", "50000", "u-reset"));
    EXPECT_EQ(lastSent("skill.clear"), (json{{"gUid", "g1"}, {"itemUUid", "u-reset"}}));
    EXPECT_EQ(reset.successes, std::vector<int>{0});
    EXPECT_EQ(tools()->getToolInfoById(200040)->getCNT(), 0) << "none held: still none";
    EXPECT_EQ(data()->playerInfo.gold, 4800);
    tools()->getToolInfoById(200040)->setCNT(2);
    // With two held, a reset that names the item's uid uses up one.
    sendAndSettle(new GeneralSkillResetCommand("g1", "50000", "u-reset"));
    EXPECT_EQ(tools()->getToolInfoById(200040)->getCNT(), 1);
    // An empty uid is left out of the request altogether rather than sent as an empty text, and
    // the item count stays as it is.
    sendAndSettle(new GeneralSkillResetCommand("g1", "50000", ""));
    EXPECT_EQ(lastSent("skill.clear"), (json{{"gUid", "g1"}}));
    EXPECT_EQ(tools()->getToolInfoById(200040)->getCNT(), 1) << "paid with gold";

    PostLog posts({notice::kGeneralAbilityReset});
    // An index of -1 and an empty reset text are both left out of the request, so the server sees
    // a draw for the general alone.
    Outcome drawn = sendAndSettle(new GeneralAbilityResetCommand("g1", "50000", -1, ""));
    EXPECT_EQ(lastSent("ability.random"), (json{{"gUid", "g1"}}));
    EXPECT_EQ(drawn.successes, std::vector<int>{0});
    EXPECT_EQ(general.abilityIds, (std::vector<std::string>{"70001", "70002"}));
    EXPECT_EQ(data()->playerInfo.gold, 4700);
    EXPECT_EQ(posts.count(), 0) << "no index, no notice";
    // Giving an index adds "index" and "reset" to the request and makes the reply post the reset
    // notice, which the first draw did not.
    sendAndSettle(new GeneralAbilityResetCommand("g1", "50000", 1, "70002"));
    EXPECT_EQ(lastSent("ability.random"), (json{{"gUid", "g1"}, {"index", 1}, {"reset", "70002"}}));
    EXPECT_EQ(posts.count(), 1);
    // Only the index is sent, as "aIndex"; the ability's id given here does not appear in the
    // request.
    Outcome chosen = sendAndSettle(new GeneralAbilityChooseCommand("g1", 1, "70002"));
    EXPECT_EQ(lastSent("ability.confirm"), (json{{"gUid", "g1"}, {"aIndex", 1}}));
    EXPECT_EQ(chosen.successes, std::vector<int>{0});

    for (const char* name : {"skill.clear", "ability.random", "ability.confirm"}) ASSERT_TRUE(server.useScriptedError(name, true));
    tools()->getToolInfoById(200040)->setCNT(2);
    // The list is evaluated from left to right and each call settles before the next, so the three
    // commands never wait at the same time.
    const Outcome failures[] = {sendAndSettle(new GeneralSkillResetCommand("g1", "50000", "u-reset")),
                                sendAndSettle(new GeneralAbilityResetCommand("g1", "50000", 1, "")),
                                sendAndSettle(new GeneralAbilityChooseCommand("g1", 0, "70001"))};
    for (const Outcome& failure : failures) {
        // These commands pass on the server error code, unlike the equipment commands, which fail
        // with 0.
        EXPECT_EQ(failure.failures, std::vector<int>{NetResult::kServerError});
        EXPECT_TRUE(failure.successes.empty());
    }
    EXPECT_EQ(tools()->getToolInfoById(200040)->getCNT(), 2) << "a refused reset uses no item";
    // Still the one notice from before: the refused draw had an index too, but no reset took
    // place.
    EXPECT_EQ(posts.count(), 1);
}

// A dismissal takes the general away only once the server agrees.
TEST_F(HeroCommandsRoadTest, ADismissedGeneralLeavesOnlyWhenTheServerAgrees) {
    // Both generals are on duty, "g1" at place 1 and "g2" at place 2, so a removal can be followed
    // in the places as well as in the table.
    lord(json::array());
    generals()->addGeneral(heroes::dict(heroes::general("g2", 1)));
    // The delay opens a gap between request and reply in which the general must still be there;
    // without it the test could not tell a removal on sending from one on the reply.
    server.setDelay("general.fire", 300);
    generals()->removeGeneralByUid("g2");
    // Waits for the request itself first, so the check that follows really falls between request
    // and reply.
    ASSERT_TRUE(pumpUntil([&] { return framesOf("general.fire").size() == 1; }));
    pumpFrames(3);
    EXPECT_EQ(data()->generals.count("g2"), 1u) << "still there while the reply is on its way";
    settleReplies();
    EXPECT_EQ(lastSent("general.fire"), (json{{"uuid", "g2"}}));
    EXPECT_EQ(data()->generals.count("g2"), 0u);
    EXPECT_EQ(generals()->generalPlaces.at(2), "") << "its place is free";
    ASSERT_TRUE(server.useScriptedError("general.fire", true));
    generals()->removeGeneralByUid("g1");
    settleReplies();
    EXPECT_EQ(data()->generals.count("g1"), 1u) << "refused: kept";
    // The refusal leaves the on-duty place as it was, not just the entry in the table.
    EXPECT_EQ(generals()->generalPlaces.at(1), "g1");
}

TEST_F(HeroCommandsRoadTest, TheTalentsAreSavedAndClearedOnlyWhenTheServerAgrees) {
    // Levels 1 and 3 use 4 of the 9 points, which leaves the 5 checked further down.
    talents()->initController(heroes::dict({{"talent", {{{"id", "2"}, {"level", "1"}}, {{"id", "7"}, {"level", "3"}}}}}));
    talents()->saveTalentData();
    settleReplies();
    // Each learnt talent goes as "id;level", joined by "|".
    EXPECT_EQ(lastSent("talent.save"), (json{{"talentData", "2;1|7;3"}}));

    ASSERT_TRUE(server.useScriptedError("talent.clear", true));
    talents()->reSetTalentData("u-book");
    settleReplies();
    EXPECT_EQ(lastSent("talent.clear"), (json{{"goodsUid", "u-book"}}));
    EXPECT_EQ(talents()->getTalentLevel(7), 3) << "refused: the levels stay";
    EXPECT_EQ(talents()->remainingPoints, 5);
    // Switches the scripted error off again, so the same request with the same book now succeeds
    // and the only difference is the server's answer.
    ASSERT_TRUE(server.useScriptedError("talent.clear", false));
    talents()->reSetTalentData("u-book");
    settleReplies();
    EXPECT_EQ(talents()->getTalentLevel(7), 0);
    // All 9 points are free again: the 5 left over plus the 4 that were learnt.
    EXPECT_EQ(talents()->remainingPoints, 9);
    EXPECT_EQ(data()->playerInfo.gold, 4500);
}

// "user.hero" replies by type: a revival for a lord no longer held still pays; a rename goes to
// the waiting rename, not to an older request of another type.
TEST_F(HeroCommandsRoadTest, LordRepliesGoByTheirType) {
    // The test rests on this lord being absent, so it is checked before anything is sent.
    ASSERT_EQ(data()->leaders.count("u-1"), 0u);
    // Set to an amount far from the reply's, so that the 900 can come only from the revival.
    data()->playerInfo.gold = 10;
    Outcome revival = sendAndSettle(new HeroCommand("u-1", 4));
    EXPECT_EQ(revival.successes, std::vector<int>{0});
    EXPECT_EQ(data()->playerInfo.gold, 900) << "the scripted revival's gold";

    // The look-up by key creates the captured lord's entry, so the rename has something to change.
    data()->leaders["cap-1"].name = "Old";
    // Built first and never sent, to stand for a request that was already waiting when the rename
    // was made. Both commands are handed the replies directly.
    auto* older = new HeroCommand("cap-1", 6);
    auto* rename = new ChangeHeroName("cap-1", 7, "New");
    Outcome renamed;
    renamed.watch(rename);
    Dictionary* reply = heroes::dict(
        {{"cmd", "user.hero"}, {"params", {{"type", "7"}, {"heroUid", "cap-1"}, {"nickName", "New"}, {"gold", "333"}}}});
    // Type 7 does not match this command's 6, so it must decline and leave the lord's name and the
    // gold alone.
    EXPECT_FALSE(older->handleRecieve(reply)) << "not the flogging's reply";
    PostLog posts({notice::kChangeConvictName});
    EXPECT_TRUE(rename->handleRecieve(reply));
    EXPECT_EQ(data()->leaders.at("cap-1").name, "New");
    EXPECT_EQ(data()->playerInfo.gold, 333);
    EXPECT_EQ(posts.count(), 1);
    EXPECT_EQ(shownHintText(), "Renamed");
    // Watched on purpose to show that a rename reports through its notice and hint card only; a
    // dialog waiting for a callback would wait in vain.
    EXPECT_TRUE(renamed.successes.empty() && renamed.failures.empty()) << "nobody is called back";
    // With no type in the reply there is nothing to compare, so a command accepts it even though
    // it cannot know that the error is its own.
    EXPECT_TRUE(older->handleRecieve(heroes::dict({{"cmd", "user.hero"}, {"params", {{"errorCode", "E100001"}}}})))
        << "an error, without a type, goes to the oldest";
    // Neither command went through sendAndRelease, so the test gives up its own references.
    older->release();
    rename->release();
}

TEST_F(HeroCommandsRoadTest, AltarPowerAndEnergyReplies) {
    // An altar hero the table lacks is not made up.
    PostLog posts({notice::kAltarHeroInvokeSuccess});
    sendAndSettle(new InvokeAltarHerotimeCommand("300001", "q-altar"));
    EXPECT_EQ(lastSent("altar.complete"), (json{{"id", "300001"}, {"uuid", "q-altar"}}));
    // The reply is accepted but must not create the hero: an entry made by a mere look-up would
    // show here as 1.
    EXPECT_EQ(data()->heroes.count("300001"), 0u);
    EXPECT_EQ(posts.count(), 0);
    // Now the hero exists with status 1, and the same command moves it to 2 and posts its id.
    data()->heroes["300001"].heroId = "300001";
    data()->heroes["300001"].setHeroStatus(1);
    sendAndSettle(new InvokeAltarHerotimeCommand("300001", "q-altar"));
    EXPECT_EQ(data()->heroes.at("300001").getHeroStatus(), 2);
    EXPECT_EQ(posts.objectsOf(notice::kAltarHeroInvokeSuccess), std::vector<std::string>{"300001"});

    Outcome power = sendAndSettle(new GetPowerInfoCommand());
    EXPECT_EQ(power.successes, std::vector<int>{0});
    // The server's figure replaces the player's stored power.
    EXPECT_DOUBLE_EQ(data()->playerInfo.heroEquipPower, 300);
    sendAndSettle(new GetStableEnergyCommand());
    // The energy and the time it was last received come from the same reply and must be stored
    // together.
    EXPECT_EQ(data()->energy, 60);
    EXPECT_EQ(data()->lastAcceptEnergyTime, 1700000100);
    ASSERT_TRUE(server.useScriptedError("get.power.info", true));
    Outcome refused = sendAndSettle(new GetPowerInfoCommand());
    // Both lists are empty: unlike the other commands here, a refused power request calls neither
    // callback, so nobody may wait for one.
    EXPECT_TRUE(refused.successes.empty() && refused.failures.empty()) << "silent on an error";
}

}  // namespace
