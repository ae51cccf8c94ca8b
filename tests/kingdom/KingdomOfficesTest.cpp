/*
 * Tests the layer below the screens: how the office table and the officers' reply become
 * HVROfficeInfo records, and what the kingdom commands send and report. Most command tests take
 * one path: a command gets a recorder's callback, is sent with sendAndRelease(), frames are pumped
 * until its request has been seen, and the recorded codes and data are compared. The fixture owns
 * the recorders because replies arrive in later frames. Failures come from errors scripted on the
 * server or, for the king's command, from replies pushed by hand. Tests of the table must load it
 * before calling officeArray().
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "command/KingdomCommands.h"
#include "command/NetResult.h"
#include "Ext/HVRKingdomNotifications.h"
#include "Ext/HVRNotificationCenter.h"
#include "model/HVRDictReader.h"
#include "controller/HVRGameController.h"
#include "kingdom/KingdomFixture.h"
#include "model/HVROfficeInfo.h"
#include "support/LocalTables.h"
#include "support/SessionFixture.h"

using namespace engine;
using nlohmann::json;
using R = HVRDictReader;

namespace {

class KingdomOfficesTest : public KingdomRoadTest {
protected:
    // A new recorder kept until the test ends.
    ResultRecorder* recorder() {
        auto* made = new ResultRecorder();
        // The list takes its own reference before release() gives up the one from new; in the
        // other order the recorder would be destroyed at once.
        m_kept.emplace_back(made);
        made->release();
        return made;
    }
    // Sends the command with one recorder for both outcomes and waits for its reply.
    std::vector<int> run(CommandBase* command, const char* cmd, size_t frames = 1) {
        auto* log = recorder();
        command->setCallback(log->callback());
        command->sendAndRelease();
        // The count covers all frames of this command since the test began, not just new ones, so
        // a second run of the same command has to pass 2.
        EXPECT_TRUE(waitFor(cmd, frames));
        // Empty when the callback was not called, which the gift test relies on for its error
        // case.
        return log->codes;
    }

private:
    // Released with the fixture object, after TearDown(), so a late reply during the teardown
    // still finds its recorder.
    std::vector<HVRSafeObject<Ref>> m_kept;
};

// Keeps the object of the last post it hears.
class NearestPointProbe : public Ref {
public:
    // Anything but a dictionary leaves found null, the same as no post at all. The reference keeps
    // the dictionary alive after the post is over.
    void heard(Ref* object) { found = dynamic_cast<Dictionary*>(object); }
    HVRSafeObject<Dictionary> found;
};

TEST_F(KingdomOfficesTest, AScreensTableShowsOfficialsFromTenRecordsAndServantsOnlyWithAll) {
    struct Case {
        int records;
        bool officials;
        bool servants;
    };
    // The counts lie on both sides of the two limits: 9 and 10 for the officials, 16 and 17 for
    // the servants. The king at place 0 is there in each case.
    for (const Case& c : {Case{9, false, false}, Case{10, true, false}, Case{12, true, false}, Case{16, true, false},
                          Case{17, true, true}}) {
        SCOPED_TRACE(c.records);
        loadLocalTables("office216000=King\n", officeDatabase(c.records).c_str());
        Array* offices = HVROfficeInfo::officeArray();
        // The array keeps each record of the table even when its place is not offered: with 12
        // records it counts 12, yet officeAt() gives null for place 9.
        ASSERT_EQ(offices->count(), static_cast<size_t>(c.records));
        ASSERT_NE(HVROfficeInfo::officeAt(offices, 0), nullptr);
        EXPECT_EQ(HVROfficeInfo::officeAt(offices, 0)->name, "King");
        for (int place = 1; place <= 8; ++place) EXPECT_EQ(HVROfficeInfo::officeAt(offices, place) != nullptr, c.officials) << place;
        for (int place = 9; place <= 16; ++place) EXPECT_EQ(HVROfficeInfo::officeAt(offices, place) != nullptr, c.servants) << place;
        // One past the last place and one before the first both give null, whatever the number of
        // records.
        EXPECT_EQ(HVROfficeInfo::officeAt(offices, 17), nullptr);
        EXPECT_EQ(HVROfficeInfo::officeAt(offices, -1), nullptr);
        EXPECT_NE(offices, HVROfficeInfo::officeArray()) << "each screen builds its own";
    }
}

TEST_F(KingdomOfficesTest, OfficialsGiveABonusAndServantsAPenalty) {
    loadLocalTables("130001=Attack +{1}%\n130002=Speed +{1}%\n", officeDatabase(17).c_str());
    Array* offices = HVROfficeInfo::officeArray();
    // Places 8 and 9 are the two sides of the border: the last official and the first servant.
    // Marker picture and colour both change between them.
    HVROfficeInfo* official = HVROfficeInfo::officeAt(offices, 8);
    HVROfficeInfo* servant = HVROfficeInfo::officeAt(offices, 9);
    ASSERT_NE(official, nullptr);
    ASSERT_NE(servant, nullptr);
    EXPECT_EQ(official->id, 216008);
    EXPECT_FALSE(official->isServant);
    EXPECT_EQ(HVROfficeInfo::markerPicture(official->id), "King_buff.png");
    EXPECT_EQ(official->effectColor(), Color3B(165, 249, 0));
    EXPECT_EQ(servant->id, 216009);
    EXPECT_TRUE(servant->isServant);
    EXPECT_EQ(HVROfficeInfo::markerPicture(servant->id), "King_Debuff_.png");
    EXPECT_EQ(servant->effectColor(), Color3B(255, 38, 0));
    // The king falls on the bonus side of the marker, although his place lies outside the
    // officials' 1 to 8.
    EXPECT_EQ(HVROfficeInfo::markerPicture(HVROfficeInfo::kKingId), "King_buff.png");
    // Three tips and two values: two lines.
    EXPECT_EQ(official->effectLines(), (std::vector<std::string>{"Attack +10%", "Speed +20%"}));
    // Tips and values match in number here, so it is the count of four lines that empties the
    // result and not a missing value.
    HVROfficeInfo* many = HVROfficeInfo::create();
    many->tips = {"a", "b", "c", "d"};
    many->params = {"1", "2", "3", "4"};
    EXPECT_TRUE(many->effectLines().empty()) << "four lines show none";
    EXPECT_EQ(official->getShownIcon(), "icon_216008.png") << "vacant: the office's picture";
}

TEST_F(KingdomOfficesTest, TheOfficersReplyFillsTheOfficesItNamesAndNothingElse) {
    loadLocalTables(nullptr, officeDatabase(17).c_str());
    HVRSafeObject<Array> held(HVROfficeInfo::officeArray());  // across the frames of the request
    Array* offices = held.get();
    auto* command = new KingdomOfficersCommand();
    auto* log = recorder();
    command->setCallback(log->callback());
    command->sendAndRelease();
    ASSERT_TRUE(waitFor("kingdom.officers", 1));
    EXPECT_EQ(lastSent("kingdom.officers"), json::object()) << "the own kingdom: no server id";
    ASSERT_EQ(log->codes, std::vector<int>{NetResult::kSuccess});
    Dictionary* params = dynamic_cast<Dictionary*>(log->data[0].get());
    // The result is the number of offices filled. An office the reply does not name, such as place
    // 1, stays vacant.
    EXPECT_EQ(HVROfficeInfo::applyOfficers(offices, params), 3);
    HVROfficeInfo* king = HVROfficeInfo::officeAt(offices, 0);
    EXPECT_EQ(king->holderText(), "(NRW)Aldric");
    EXPECT_EQ(king->getShownIcon(), "g012.png");
    EXPECT_TRUE(king->chBannerFlag);
    EXPECT_FALSE(king->chNameFlag);
    // The value is too large for a 32-bit integer, so the field has to stay wide enough to hold it
    // exactly.
    EXPECT_EQ(king->time, 1700003600000.0);
    EXPECT_EQ(HVROfficeInfo::officeAt(offices, 5)->holderText(), "Tester");
    EXPECT_TRUE(HVROfficeInfo::officeAt(offices, 1)->isVacant());

    // Entries of no office, without a number or of no dictionary change nothing.
    Array* fresh = HVROfficeInfo::officeArray();
    // The second entry is the one without a number at all, while "king" is a positionId that
    // cannot be read as one. The fresh array needs no holding reference, since no frame is stepped
    // before its last use.
    json bad = {{"officers", json::array({json{{"positionId", "999"}, {"uid", "x"}}, json{{"uid", "y"}},
                                          json{{"positionId", "king"}, {"uid", "z"}}, "216001"})}};
    // applyOfficers() takes the engine's containers, so the json is rebuilt as an Array of
    // Dictionaries with String values.
    Dictionary* badParams = Dictionary::create();
    Array* entries = Array::create();
    for (const json& entry : bad["officers"]) {
        // A plain string has no keys, and asking its iterator for one would throw, so it goes into
        // the array as it is.
        if (entry.is_string()) {
            entries->addObject(String::create(entry.get<std::string>()));
            continue;
        }
        Dictionary* d = Dictionary::create();
        for (auto it = entry.begin(); it != entry.end(); ++it) d->setObject(String::create(it.value().get<std::string>()), it.key());
        entries->addObject(d);
    }
    badParams->setObject(entries, "officers");
    EXPECT_EQ(HVROfficeInfo::applyOfficers(fresh, badParams), 0);
    EXPECT_EQ(HVROfficeInfo::applyOfficers(fresh, Dictionary::create()), 0) << "no \"officers\"";
    // The whole array is checked, not just the places named above, so an entry that landed on a
    // wrong office would show up.
    for (Ref* office : *fresh) EXPECT_TRUE(static_cast<HVROfficeInfo*>(office)->isVacant());

    // A viewed kingdom is asked by its server id.
    (new KingdomOfficersCommand(7))->sendAndRelease();
    // The request for the own kingdom was the first frame, so this one is the second.
    ASSERT_TRUE(waitFor("kingdom.officers", 2));
    EXPECT_EQ(lastSent("kingdom.officers"), (json{{"serverId", 7}}));
    // An empty name is replaced by "#" and the server id; a given name wins even though the id is
    // passed as well.
    EXPECT_EQ(HVROfficeInfo::kingdomTitle("", 7), "110023 #7");
    EXPECT_EQ(HVROfficeInfo::kingdomTitle("Avalon", 7), "110023 Avalon");
}

TEST_F(KingdomOfficesTest, KingdomErrorsReachTheCallbacksAsServerErrors) {
    struct Case {
        const char* cmd;
        // A function rather than a finished command, because sending gives the command up and each
        // case needs two of them.
        CommandBase* (*make)();
        bool shown;  ///< the error's text is shown
    };
    // The casts give each lambda the return type that the function pointer demands; one returning
    // its own command class would not convert.
    const Case cases[] = {
        {"kingdom.officers", [] { return static_cast<CommandBase*>(new KingdomOfficersCommand()); }, false},
        {"kingdom.banner", [] { return static_cast<CommandBase*>(new KingdomBannerCommand()); }, false},
        {"kingdom.check.name",
         [] {
             // The name goes in through putParam() after construction, so this case needs a longer
             // body than the others.
             auto* check = new KingdomCheckNameCommand();
             check->putParam("name", String::create("Avalon"));
             return static_cast<CommandBase*>(check);
         },
         false},
        {"Get.FightOfKing.Record", [] { return static_cast<CommandBase*>(new GetFightOfKingRecord(1, 2)); }, true},
        {"Get.FightOfFacilities.Record", [] { return static_cast<CommandBase*>(new GetLittleFightOfKingRecord(23, 1)); }, true},
        {"al.invite.move", [] { return static_cast<CommandBase*>(new InviteTeleportCommand("u-2", "al-7", -1)); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cmd);
        ASSERT_TRUE(server.useScriptedError(c.cmd, true));
        EXPECT_EQ(run(c.make(), c.cmd), std::vector<int>{NetResult::kServerError});
        server.useScriptedError(c.cmd, false);
        // With the error switched off the same request succeeds, so the failure before it came
        // from the scripted error and not from the way the command was built.
        EXPECT_EQ(run(c.make(), c.cmd, 2), std::vector<int>{NetResult::kSuccess});
    }
}

TEST_F(KingdomOfficesTest, TheKingsCommandFailsWithItsTextAndNoSpinnerOnAnErrorOrAReplyWithoutParams) {
    HVRGameController* game = HVRGameController::getInstance();
    struct Case {
        const char* name;
        json reply;
        int code;
    };
    // Three different replies end in the same code: an errorCode inside params, no params, and
    // params that are a string. Only a dictionary without an errorCode is a success.
    const Case cases[] = {{"an error", {{"cmd", "kingdom.king.exec"}, {"params", {{"errorCode", "E100077"}}}}, NetResult::kServerError},
                          {"no params", {{"cmd", "kingdom.king.exec"}}, NetResult::kServerError},
                          {"params of no dictionary", {{"cmd", "kingdom.king.exec"}, {"params", "refused"}}, NetResult::kServerError},
                          {"a success", {{"cmd", "kingdom.king.exec"}, {"params", {{"uid", "u-7"}}}}, NetResult::kSuccess}};
    // The server keeps quiet so that the test can push each reply itself, including shapes like a
    // reply with no params.
    server.setSilent("kingdom.king.exec", true);
    size_t sent = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new recorder for each case, since the wait for a code below would end at once on one
        // left from the case before.
        auto* log = recorder();
        auto* command = new KingdomExecCommand();
        command->putParam("type", Integer::create(1));
        command->putParam("uid", String::create("u-7"));
        command->putParam("posId", String::create("216012"));
        command->setCallback(log->callback());
        command->sendAndRelease();
        // The test raises the spinner itself after sending, so its absence at the end shows that
        // handling the reply took it down.
        game->showWaitInterface();
        ++sent;
        // Frames add up over the cases, so each one waits for one more than the last. The reply
        // may be pushed only after the request is out.
        ASSERT_TRUE(pumpUntil([&] { return framesOf("kingdom.king.exec").size() >= sent; }));
        server.push(c.reply);
        ASSERT_TRUE(pumpUntil([log] { return !log->codes.empty(); }));
        EXPECT_EQ(log->codes, std::vector<int>{c.code});
        // Exactly one entry means that the callback was called once, on failure as well as on
        // success.
        ASSERT_EQ(log->data.size(), 1u);
        // The fail callback hears no data; the success the params.
        EXPECT_EQ(log->data[0] != nullptr, c.code == NetResult::kSuccess);
        EXPECT_EQ(game->getWaitView(), nullptr) << "the spinner is gone";
    }
    EXPECT_EQ(lastSent("kingdom.king.exec"), (json{{"type", 1}, {"uid", "u-7"}, {"posId", "216012"}}));
}

TEST_F(KingdomOfficesTest, GiftAndRecordRequestsSendTheirFixedPagesAndTheNearestTileItsMail) {
    struct Case {
        const char* cmd;
        CommandBase* (*make)();
        json sent;
    };
    // The uid and the page are not passed in by the cases, so the commands fill them in
    // themselves. The 22 given to a constructor must come back as the type.
    const Case cases[] = {
        {"Get.King.Present.Info", [] { return static_cast<CommandBase*>(new KingsGiftGetInfoCommand()); }, {{"uid", "10001"}}},
        {"Get.King.Present.Record", [] { return static_cast<CommandBase*>(new GetKingsGiftHistoryCommand()); }, {{"page", 1}}},
        {"Get.King.Facilities.Present.Info", [] { return static_cast<CommandBase*>(new LittleKingsGiftGetInfoCommand(22)); },
         {{"uid", "10001"}, {"type", 22}}},
        {"Get.King.Facilities.Present.Record",
         [] { return static_cast<CommandBase*>(new LittleGetKingsGiftHistoryCommand(22)); }, {{"page", 1}, {"type", 22}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cmd);
        EXPECT_EQ(run(c.make(), c.cmd), std::vector<int>{NetResult::kSuccess});
        EXPECT_EQ(lastSent(c.cmd), c.sent);
        // An error shows a hint and calls nobody.
        ASSERT_TRUE(server.useScriptedError(c.cmd, true));
        // The request still goes out as the second frame, but the empty list shows that the
        // recorder heard nothing.
        EXPECT_TRUE(run(c.make(), c.cmd, 2).empty());
        EXPECT_EQ(shownHintText(), "E100001");
        // Each case expects the same hint text, so a card left over from one would let the next
        // pass without showing its own.
        removeHintCards();
        server.useScriptedError(c.cmd, false);
    }
    HVRSafeObject<NearestPointProbe> probe(new NearestPointProbe());
    probe->release();
    // The result arrives as a notification and not through a callback, so the observer has to be
    // in place before the request is sent.
    HVRNotificationCenter::sharedNotificationCenter()->addObserver(probe.get(), &NearestPointProbe::heard,
                                                                   notice::kGetNearestPointEnd);
    (new GetNearestPointCommand("mail-3", 720100))->sendAndRelease();
    ASSERT_TRUE(waitFor("point.nearest.find", 1));
    HVRNotificationCenter::sharedNotificationCenter()->removeObserver(probe.get(), notice::kGetNearestPointEnd);
    // Only the point is sent. The mail's uid stays with the command, which puts it into the post
    // next to the reply's params.
    EXPECT_EQ(lastSent("point.nearest.find"), (json{{"point", 720100}}));
    ASSERT_TRUE(probe->found);
    EXPECT_EQ(R::getString(probe->found.get(), "mailUid"), "mail-3");
    // The point differs from the 720100 that was sent, so it comes from the reply and is no echo
    // of the request.
    EXPECT_EQ(R::getString(R::getDict(probe->found.get(), "params"), "point"), "720001");
}

}  // namespace
