/*
 * Times two ways in which mail text reaches the store: encoded contents decoded into held mails,
 * and pushed messages appended to a conversation. Each benchmark resets the shared clock, data and
 * controllers through freshContentsBox, builds its input before the timing, and lets paired::run
 * compare the full path with a bare split or parse of the same input. Both work on the global mail
 * map, so they empty it at the end, and each checks its result so that a run that did nothing is
 * reported as an error.
 */
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "Engine.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRSafeObject.h"
#include "Goals.h"
#include "Paired.h"
#include "Smoke.h"
#include "command/ChatMailPushes.h"
#include "controller/HVRMailController.h"
#include "controller/HVRNetController.h"
#include "model/HVRClock.h"
#include "model/HVRDictReader.h"
#include "model/HVRGlobalData.h"
#include "model/HVRMailDialogInfo.h"
#include "model/HVRMailInfo.h"

using namespace engine;

namespace {

// Encoded contents of every shape the decoder reads: effects, a rank, a date, three fields, a
// meeting of five fields.
const char* const kEncodedShapes[] = {"110054@200010@64,5;8,-3;99,1;1010,20", "133020|133019|12",
                                      "105719|1700000000000", "105551|Ann|Bo", "115336|Ann|1203|101007|Bo"};

// Sets the device time before the stores are purged, so whatever is built afterwards starts from
// the same fixed second. The net controller is made anew at once, and the pool is cleared last, so
// objects autoreleased during the reset do not fall into the first timed round.
void freshContentsBox() {
    HVRClock::setDeviceTime(1700000000);
    HVRGlobalData::purgeData();
    HVRMailController::purgeData();
    HVRNetController::purgeShared();
    HVRNetController::shared();
    AutoreleasePool::getInstance()->clear();
}

// A "push.mail" message of a conversation message: {"cmd", "params"}.
Dictionary* mailPushOf(int i) {
    // For i = 3 the params carry uid "m-3" and createTime "1700000000003", a time in milliseconds.
    // The sender is the same for each i, which is what lets all the messages land in one
    // conversation.
    Dictionary* d = Dictionary::create();
    auto put = [d](const char* key, const std::string& value) { d->setObject(String::create(value), key); };
    put("uid", "m-" + std::to_string(i));
    put("type", "1");
    put("fromUid", "u9");
    put("fromName", "Nia");
    put("contents", "message " + std::to_string(i));
    put("createTime", std::to_string(1700000000000LL + i));
    put("pic", "g012");
    Dictionary* message = Dictionary::create();
    message->setObject(String::create("push.mail"), "cmd");
    message->setObject(d, "params");
    return message;
}

}  // namespace

// refreshMailContent over 2,000 encoded contents of held mails (every shape, decoded into
// contentText with its texts), beside splitting the same texts with HVRCommonUtils::splitString
// at "|", "@", ";" and "," alone.
static void BM_MailContentsText(benchmark::State& state) {
    freshContentsBox();
    const int count = smoke::sized(2000, 100);
    HVRMailController* mails = HVRMailController::getInstance();
    std::vector<std::string> uids;
    std::vector<std::string> texts;
    for (int i = 0; i < count; ++i) {
        HVRMailInfo* mail = HVRMailInfo::create();
        mail->uid = "c-" + std::to_string(i);
        mail->type = 2;
        mail->itemIdFlag = 1;
        HVRGlobalData::shared()->mails[mail->uid] = mail;
        uids.push_back(mail->uid);
        // The shapes are taken in turn: the division gives 5 shapes, so i = 7 takes index 2. With
        // a count of 2000 each shape comes up 400 times.
        texts.push_back(kEncodedShapes[i % (sizeof kEncodedShapes / sizeof kEncodedShapes[0])]);
    }
    size_t pieces = 0;
    paired::run(
        state,
        [&] {
            for (int i = 0; i < count; ++i) mails->refreshMailContent(uids[i], texts[i]);
            // Emptied each round, so that contents handed over in earlier rounds do not pile up
            // and weigh on later ones.
            mails->handedContents.clear();
            AutoreleasePool::getInstance()->clear();
        },
        [&] {
            // Started again each round, so the figure checked after the run is that of one round
            // and not a sum over all of them.
            pieces = 0;
            std::vector<std::string> parts;
            for (const std::string& text : texts)
                for (const char* separator : {"|", "@", ";", ","}) {
                    // Each separator splits the full text again, not the pieces of the split
                    // before, so a text is walked four times. The vector is reused to spare its
                    // allocation and emptied so that only the current split is counted.
                    parts.clear();
                    HVRCommonUtils::splitString(text, separator, parts);
                    pieces += parts.size();
                }
            benchmark::DoNotOptimize(pieces);
        },
        "split_ms");
    // The first shape is decoded into its text (empty without a text table), never left raw.
    if (HVRGlobalData::shared()->mails.at(uids[0])->contentText == texts[0] || pieces == 0)
        state.SkipWithError("nothing decoded");
    state.SetItemsProcessed(state.iterations() * count);
    HVRGlobalData::shared()->mails.clear();
}
BENCHMARK(BM_MailContentsText)->UseManualTime()->Unit(benchmark::kMillisecond);
HVR_BENCH_ROW("BM_MailContentsText", "`refreshMailContent` over 2,000 encoded contents of every shape",
              "splitting the same texts with `HVRCommonUtils::splitString` at each separator alone", "split_ms",
              "ratio <= 4");

// 1,000 "push.mail" messages of one sender through the push's handler into its held conversation
// (the conversation found, the message appended with the conversation's fields, the counters and
// the Java hand-over), beside parsing the same dictionaries into HVRMailDialogInfo alone.
static void BM_MailPushIntoConversation(benchmark::State& state) {
    freshContentsBox();
    const int count = smoke::sized(1000, 100);
    std::vector<HVRSafeObject<Dictionary>> pushes;
    // Built ahead of the timing and held, because both sides clear the autorelease pool at the end
    // of a round and the next round reads the same dictionaries again.
    for (int i = 0; i < count; ++i) pushes.emplace_back(mailPushOf(i));
    HVRMailController* mails = HVRMailController::getInstance();
    size_t held = 0;
    paired::run(
        state,
        [&] {
            // A round must start without the conversation of the last one: the pushes repeat the
            // same uids, and the check after the run expects exactly one message for each push.
            HVRGlobalData::shared()->mails.clear();
            mails->pendingMailMsgs.clear();
            HVRMailInfo* conversation = HVRMailInfo::create();
            conversation->uid = "c-9";
            // Matches the fromUid that mailPushOf writes, and the type below matches its "1"; the
            // pushes are meant to find this record and not to open another.
            conversation->fromUid = "u9";
            conversation->type = 1;
            conversation->channel = 0;
            HVRGlobalData::shared()->mails["c-9"] = conversation;
            for (const auto& push : pushes) MailPush::handleResponse(push.get());
            // Read before the pool is cleared. A conversation that received nothing may have no
            // array yet, which counts as 0 and fails the check below.
            held = conversation->dialogs ? conversation->dialogs->count() : 0;
            AutoreleasePool::getInstance()->clear();
        },
        [&] {
            Array* messages = Array::create();
            for (const auto& push : pushes) {
                HVRMailDialogInfo* message = HVRMailDialogInfo::create();
                message->parse(HVRDictReader::getDict(push.get(), "params"));
                messages->addObject(message);
            }
            benchmark::DoNotOptimize(messages->count());
            AutoreleasePool::getInstance()->clear();
        },
        "parse_ms");
    // Guards the comparison: if messages were dropped or went to another record, the figure would
    // look fast for work that was not done.
    if (held != static_cast<size_t>(count)) state.SkipWithError("the conversation misses messages");
    state.SetItemsProcessed(state.iterations() * count);
    HVRGlobalData::shared()->mails.clear();
    mails->pendingMailMsgs.clear();
}
BENCHMARK(BM_MailPushIntoConversation)->UseManualTime()->Unit(benchmark::kMillisecond);
HVR_BENCH_ROW("BM_MailPushIntoConversation",
              "1,000 \"push.mail\" messages through `MailPush` into one held conversation",
              "parsing the same dictionaries into `HVRMailDialogInfo` alone", "parse_ms", "ratio <= 3");
