/*
 * Times the mail store under load: login data parsed in parts, mails counted by channel, a large
 * page applied over several frames, and a long run of pushes. The helpers derive their input from
 * the index alone, so a run can be repeated with the same mails. Three benchmarks hand their two
 * sides to paired::run; the page benchmark keeps its own clock, as its figure is the longest
 * single frame and not a whole round. All of them share the global mail map, so each starts from
 * freshMailBox, ends by emptying the map, and checks the store's contents before its figure
 * counts.
 */
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <malloc.h>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Engine.h"
#include "base/JsonReader.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRSafeObject.h"
#include "Goals.h"
#include "Paired.h"
#include "Smoke.h"
#include "Ext/DataParse.h"
#include "command/ChatMailPushes.h"
#include "command/MailCommands.h"
#include "controller/HVRMailController.h"
#include "controller/HVRNetController.h"
#include "model/HVRClock.h"
#include "model/HVRDictReader.h"
#include "model/HVRGlobalData.h"
#include "model/HVRMailInfo.h"

using namespace engine;

namespace {

// Every mail kind the server sends.
const int kMailKinds[] = {0,  1,  2,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17,
                          18, 20, 21, 23, 24, 25, 26, 27, 28, 29, 30, 32, 33, 34, 35, 36, 38};

// Each value is stored as a String, numbers included, so the readers have to convert them as they
// do for server data. The dictionary is autoreleased: nest it in a container or hold it before the
// pool is cleared.
Dictionary* textDict(std::initializer_list<std::pair<const char*, std::string>> fields) {
    Dictionary* dict = Dictionary::create();
    for (const auto& [key, value] : fields) dict->setObject(String::create(value), key);
    return dict;
}

// A login data set's "mails" of `count` mails cycling through every kind, each with the keys the
// server sends, the conversations with two messages and the folders with two reports.
Dictionary* mailDataSet(int count) {
    Array* list = Array::create();
    for (int i = 0; i < count; ++i) {
        // The table has 34 kinds, so i = 34 starts again at kind 0 and 2,000 mails make 58 full
        // cycles and 28 mails more. The division keeps this right when a kind is added.
        const int type = kMailKinds[i % (sizeof kMailKinds / sizeof kMailKinds[0])];
        const std::string n = std::to_string(i);
        Dictionary* mail = textDict({{"uid", "mail-" + n},
                                     {"type", std::to_string(type)},
                                     {"createTime", std::to_string(1700000000000LL + i * 1000LL)},
                                     {"status", i % 3 ? "0" : "1"},
                                     {"title", "Title " + n},
                                     {"contents", "Contents of mail " + n},
                                     {"fromUid", "u" + std::to_string(i % 50)},
                                     {"fromName", "Player " + std::to_string(i % 50)},
                                     {"rewardId", i % 4 ? "" : "r" + n},
                                     {"rewardStatus", "0"},
                                     {"save", i % 7 ? "0" : "1"},
                                     {"pic", "g012"},
                                     {"itemIdFlag", "0"}});
        // Only these kinds carry a "chats" array. Both messages take the mail's own fromUid, and
        // the uid joins the mail's index with k, as in "c20-1", so no two messages of the data set
        // share one.
        if (type == 0 || type == 1 || type == 20 || type == 23 || type == 24) {
            Array* chats = Array::create();
            for (int k = 0; k < 2; ++k)
                chats->addObject(textDict({{"uid", "c" + n + "-" + std::to_string(k)},
                                           {"type", "1"},
                                           {"fromUid", "u" + std::to_string(i % 50)},
                                           {"contents", "Hello " + std::to_string(k)},
                                           {"createTime", std::to_string(1700000000000LL + k)}}));
            mail->setObject(chats, "chats");
        }
        if (type == 5 || type == 18 || type == 21) {
            Array* reports = Array::create();
            for (int k = 0; k < 2; ++k)
                reports->addObject(textDict({{"uid", "r" + n + "-" + std::to_string(k)},
                                             {"createTime", std::to_string(1700000000000LL + k)},
                                             {"pointId", "1203"}}));
            // The reports' key depends on the kind: 18 reads them from "monster", 5 and 21 from
            // "collect".
            mail->setObject(reports, type == 18 ? "monster" : "collect");
        }
        list->addObject(mail);
    }
    Dictionary* data = Dictionary::create();
    data->setObject(list, "mails");
    // Only the total follows count; saveR and sysR are fixed texts and do not tally with the mails
    // in the list.
    data->setObject(textDict({{"saveR", "1"}, {"sysR", "2"}, {"total", std::to_string(count)}}), "mailCount");
    return data;
}

// The fields a plain record keeps of a mail, for the anchor.
struct PlainMail {
    // The strings are copies owned by the record, so the anchor pays for its allocations as a real
    // record would.
    std::string uid, title, contents, fromUid, fromName, rewardId, pic;
    int type = 0, createTime = 0, status = 0, save = 0, rewardStatus = 0, itemIdFlag = 0;
    size_t chats = 0;
};

PlainMail plainOf(const Dictionary* d) {
    using R = HVRDictReader;
    PlainMail m;
    m.uid = R::getString(d, "uid");
    m.title = R::getString(d, "title");
    m.contents = R::getString(d, "contents");
    m.fromUid = R::getString(d, "fromUid");
    m.fromName = R::getString(d, "fromName");
    m.rewardId = R::getString(d, "rewardId");
    m.pic = R::getString(d, "pic");
    m.type = R::getInt(d, "type");
    // The server's time is in milliseconds and is read as 64 bits, since 1700000005000 does not
    // fit an int. Divided by 1000 it becomes 1700000005, which does.
    m.createTime = static_cast<int>(R::getInt64(d, "createTime") / 1000);
    m.status = R::getInt(d, "status");
    m.save = R::getInt(d, "save");
    m.rewardStatus = R::getInt(d, "rewardStatus");
    m.itemIdFlag = R::getInt(d, "itemIdFlag");
    // The array is used without a null test, so this relies on getArray handing back an array for
    // the many mails that have no "chats".
    m.chats = R::getArray(d, "chats")->count();
    return m;
}

// Brings the shared state to a known start. The device time is set first, so stores built after
// the purge see the fixed second, and the pool is cleared last, so leftovers of the reset are not
// charged to the first timed round.
void freshMailBox() {
    HVRClock::setDeviceTime(1700000000);
    HVRGlobalData::purgeData();
    HVRMailController::purgeData();
    HVRNetController::purgeShared();
    HVRNetController::shared();
    AutoreleasePool::getInstance()->clear();
}

}  // namespace

// Login step 15 over 2,000 mails of every kind, a part of DataParse::kEntriesPerFrame mails a
// frame as the login loader runs it (each mail made as the record of its kind and parsed, its
// counters raised), beside reading the same dictionaries into a std::map of plain structs.
static void BM_MailLoginStep(benchmark::State& state) {
    freshMailBox();
    const int count = smoke::sized(2000, 100);
    // Must be held: both the loop over the parts and the end of a figure round clear the pool,
    // while list below points into this data and is read again by each anchor round.
    HVRSafeObject<Dictionary> data(mailDataSet(count));
    Array* list = HVRDictReader::getArray(data.get(), "mails");
    std::map<std::string, PlainMail> plain;
    size_t stored = 0;
    paired::run(
        state,
        [&] {
            HVRGlobalData::shared()->mails.clear();
            size_t next = 0;
            // The position next is passed by reference and carries on from part to part until the
            // call reports the end. The pool is cleared after each unfinished part, as a frame's
            // end would do; the last part's objects go with the clear after the loop.
            while (!HVRCommonUtils::initMailsPart(data.get(), next, DataParse::kEntriesPerFrame))
                AutoreleasePool::getInstance()->clear();
            // Taken inside the round, because the map is emptied at the start of the next one.
            stored = HVRGlobalData::shared()->mails.size();
            AutoreleasePool::getInstance()->clear();
        },
        [&] {
            plain.clear();
            // Entries that are not dictionaries are passed over by the cast. The map is keyed by
            // uid, so a repeated uid would overwrite a record and show up as a wrong size in the
            // check after the run.
            for (Ref* object : *list)
                if (auto* mail = dynamic_cast<Dictionary*>(object)) plain[HVRDictReader::getString(mail, "uid")] = plainOf(mail);
            benchmark::DoNotOptimize(plain.size());
        },
        "plain_map_ms");
    if (stored != static_cast<size_t>(count) || plain.size() != static_cast<size_t>(count))
        state.SkipWithError("the mail map does not hold every mail");
    state.SetItemsProcessed(state.iterations() * count);
    HVRGlobalData::shared()->mails.clear();
}
BENCHMARK(BM_MailLoginStep)->UseManualTime()->Unit(benchmark::kMillisecond);
HVR_BENCH_ROW("BM_MailLoginStep",
              "login step 15 over 2,000 mails of every kind, parsed a part a frame into their records (the mail map, "
              "the counters)",
              "the same dictionaries read into a `std::map` of plain structs", "plain_map_ms", "ratio <= 3");

// getCountByType for the six channels over 2,000 held mails (a walk of the mail map each), beside
// one plain loop over a vector of the same records for each channel with the same test.
static void BM_MailCountByType(benchmark::State& state) {
    freshMailBox();
    const int count = smoke::sized(2000, 100);
    HVRSafeObject<Dictionary> data(mailDataSet(count));
    size_t next = 0;
    // With SIZE_MAX as the part's size one call is meant to load the whole list; no loop follows,
    // so the returned flag is not looked at.
    HVRCommonUtils::initMailsPart(data.get(), next, SIZE_MAX);
    AutoreleasePool::getInstance()->clear();
    // Plain pointers into the records the mail map owns. They stay valid because neither side adds
    // or removes mails while the two are timed.
    std::vector<const HVRMailInfo*> records;
    for (const auto& entry : HVRGlobalData::shared()->mails) records.push_back(entry.second.get());
    HVRMailController* mails = HVRMailController::getInstance();
    int counted = 0;
    int plainCounted = 0;
    paired::run(
        state,
        [&] {
            counted = 0;
            for (int kind = 0; kind < 6; ++kind) counted += mails->getCountByType(kind);
            benchmark::DoNotOptimize(counted);
        },
        [&] {
            plainCounted = 0;
            for (int kind = 0; kind < 6; ++kind)
                for (const HVRMailInfo* record : records) {
                    // These three types are grouped by type and not by channel: they count under
                    // kind 2 whatever channel they hold.
                    const bool announcement = record->type == 10 || record->type == 15 || record->type == 16;
                    // The second half holds for exactly one kind per record: 2 for an
                    // announcement, otherwise 1 for a channel other than 0 and 0 for channel 0.
                    // The first half may add a second hit: a plain mail of channel 4 counts under
                    // kind 4 and under kind 1. When both halves hold for the same kind the ||
                    // still adds just 1.
                    plainCounted += record->channel == kind ||
                                    (announcement ? kind == 2 : record->channel != 0 ? kind == 1 : kind == 0);
                }
            benchmark::DoNotOptimize(plainCounted);
        },
        "plain_loop_ms");
    // A record is counted at least once and perhaps twice, so the sum may exceed count but must
    // not fall below it. Equality with the plain loop shows that both sides apply the same
    // grouping.
    if (counted != plainCounted || counted < count) state.SkipWithError("the counts miss mails");
    HVRGlobalData::shared()->mails.clear();
}
BENCHMARK(BM_MailCountByType)->UseManualTime()->Unit(benchmark::kMicrosecond);
HVR_BENCH_ROW("BM_MailCountByType", "`getCountByType` for the six channels over 2,000 held mails",
              "a plain loop over a vector of the records for each channel, same test", "plain_loop_ms",
              "ratio <= 2");

namespace {

// A "mread.batch" reply of `count` entries of the mail box's kinds, each with its detail, as the
// server's bytes.
std::string mailPageText(int count) {
    // Spread over four channels, each within the store's bound.
    const int kinds[] = {2, 4, 7, 8, 9, 10, 13, 15, 16, 17};
    nlohmann::json page = nlohmann::json::array();
    for (int i = 0; i < count; ++i) {
        // Ten kinds in turn, so i = 13 takes index 3, which is kind 8, and each kind gets a tenth
        // of the page.
        const int type = kinds[i % (sizeof kinds / sizeof kinds[0])];
        const std::string n = std::to_string(i);
        nlohmann::json detail = {{"contents", "Contents of mail " + n}, {"like", "1"}};
        // The detail of this kind replaces the one above as a whole, so these entries carry
        // neither "contents" nor "like".
        if (type == 4)
            detail = {{"atkUser", {{"uid", "u1"}, {"name", "Atk"}}},
                      {"defUser", {{"uid", "u77"}, {"name", "Me"}}},
                      {"winner", "u1"},
                      {"atkPowerLost", "120"},
                      {"defPowerLost", "340"},
                      {"reward", nlohmann::json::array({{{"t", "1"}, {"v", "100"}}})}};
        page.push_back({{"uid", "page-" + n},
                        {"type", std::to_string(type)},
                        {"createTime", std::to_string(1700000000000LL + i * 1000LL)},
                        {"status", i % 3 ? "0" : "1"},
                        {"title", "Title " + n},
                        {"fromName", "Player " + std::to_string(i % 50)},
                        {"rewardId", i % 4 ? "" : "r" + n},
                        {"save", "0"},
                        {"detail", detail}});
    }
    // Serialised once into text, since the two sides start from the same bytes: the engine's
    // reader builds its tree from them and the anchor parses them.
    return nlohmann::json{{"cmd", "mread.batch"}, {"params", {{"result", page}}}}.dump();
}

}  // namespace

// A "mread.batch" page of 60,000 entries: the bytes read into the engine's tree as the Java
// reader's thread does (not timed), then on the main thread the reply handed to its command and the
// frames stepped until the page is applied and its tree let go; the figure is the longest of those
// frames, beside a raw nlohmann-json parse of the same bytes (counters: `frames`, `page_ms` the
// frames' sum).
static void BM_MailPageLongestFrame(benchmark::State& state) {
    freshMailBox();
    const int count = smoke::sized(60000, 3000);
    const std::string bytes = mailPageText(count);
    Director* director = Director::getInstance();
    HVRMailController* mails = HVRMailController::getInstance();
    std::vector<double> ratios;
    double anchorSeconds = 0, frames = 0, pageSeconds = 0;
    size_t held = 0;
    bool anchorFirst = false;
    auto anchor = [&] {
        // The parsed value is a temporary that dies at the end of its statement, before the second
        // clock reading, so the anchor's time covers building the tree and also tearing it down.
        const paired::Clock::time_point start = paired::Clock::now();
        benchmark::DoNotOptimize(nlohmann::json::parse(bytes));
        return std::chrono::duration<double>(paired::Clock::now() - start).count();
    };
    for (auto _ : state) {
        // Clears the last round's leftovers before the clock starts. The map goes first, so that
        // records whose release is queued by this are drained by the next line and do not lengthen
        // a measured frame.
        HVRGlobalData::shared()->mails.clear();
        ReleaseQueue::getInstance()->drainAll();
        AutoreleasePool::getInstance()->clear();
        // Not timed. The caller owns one reference, given back by hand below, and the result may
        // be null when the text cannot be read.
        Dictionary* reply = readJsonObject(bytes.data(), bytes.size(), 64);
        // The anchor changes sides from round to round: after the page in the first, before it in
        // the second, and so on. This evens out the effect of cache and heap state that one side
        // leaves for the other.
        const double a1 = anchorFirst ? anchor() : 0;
        double longest = 0;
        auto timed = [&](auto&& work) {
            const paired::Clock::time_point start = paired::Clock::now();
            work();
            const double seconds = std::chrono::duration<double>(paired::Clock::now() - start).count();
            // Only longest starts again in each iteration; the frame count and the summed seconds
            // run over all iterations and are divided by their number at the end.
            longest = std::max(longest, seconds);
            pageSeconds += seconds;
            ++frames;
        };
        // The first frame takes in the hand-over as well as one main loop pass, because the real
        // client does both on the main thread.
        timed([&] {
            auto* command = new MailReadBatchCommand(1000, 0, 20);
            command->handleRecieve(reply);
            // The command was made with new, so this gives back the reference held here. The
            // reply's follows inside the same timed frame, so if it is the last one, the cost of
            // letting the tree go is measured too.
            command->release();
            if (reply) reply->release();
            director->mainLoop(1 / 60.f);
        });
        // Both must reach zero: the pages may be applied while parts of the tree still wait in the
        // release queue, and the frames that free them count as well.
        while (mails->pendingPages() > 0 || ReleaseQueue::getInstance()->size() > 0)
            timed([&] { director->mainLoop(1 / 60.f); });
        held = HVRGlobalData::shared()->mails.size();
        const double a = anchorFirst ? a1 : anchor();
        anchorFirst = !anchorFirst;
        // With UseManualTime this is the time the library reports, so the benchmark's own figure
        // is the longest frame and not the page's total.
        state.SetIterationTime(longest);
        anchorSeconds += a;
        ratios.push_back(a > 0 ? longest / a : 0);
    }
    // Without a finished iteration the means below would divide by zero.
    if (!ratios.empty()) {
        const double n = static_cast<double>(ratios.size());
        state.counters["json_parse_ms"] = anchorSeconds * 1e3 / n;
        // The median of the per-round ratios, so one disturbed round does not shift it; the other
        // counters are means over the rounds.
        state.counters["ratio"] = paired::median(ratios);
        state.counters["frames"] = frames / n;
        state.counters["page_ms"] = pageSeconds * 1e3 / n;
    }
    // The mails have distinct uids, so a page applied in full leaves exactly count entries in the
    // emptied map.
    if (held != static_cast<size_t>(count)) state.SkipWithError("the page was not applied whole");
    HVRGlobalData::shared()->mails.clear();
    ReleaseQueue::getInstance()->drainAll();
}
BENCHMARK(BM_MailPageLongestFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
// The anchor's name here is the counter set by hand in the benchmark above; rename both together.
HVR_BENCH_ROW("BM_MailPageLongestFrame",
              "the longest main-thread frame of a \"mread.batch\" page of 60,000 entries, from the reply's hand-over "
              "to the page applied and its tree let go",
              "a raw `nlohmann::json::parse` of the same bytes", "json_parse_ms", "time_ms < 50; ratio <= 0.2");

// 100,000 "push.mail" of new system mails, one a second, through the push's handler (the
// dictionary of each made as the Java client makes it): the mail store keeps its bound of one
// channel (counters: `held` the mails held after, `heap_mb` the heap they hold, glibc's bytes in
// use), beside making the same dictionaries and parsing each into a mail record let go at once.
static void BM_MailPushFlood(benchmark::State& state) {
    freshMailBox();
    const int count = smoke::sized(100000, 3000);
    // Each index gives a new uid, so no push updates an earlier mail, and all have type 2, so the
    // flood falls on a single channel and drives it to its bound.
    auto pushOf = [](int i) {
        Dictionary* params = textDict({{"uid", "flood-" + std::to_string(i)},
                                       {"type", "2"},
                                       {"status", "0"},
                                       {"title", "Title " + std::to_string(i)},
                                       {"contents", "Contents of mail " + std::to_string(i)},
                                       {"createTime", std::to_string(1700000000000LL + i * 1000LL)}});
        Dictionary* push = Dictionary::create();
        push->setObject(String::create("push.mail"), "cmd");
        push->setObject(params, "params");
        return push;
    };
    size_t held = 0;
    double heapBytes = 0;
    paired::run(
        state,
        [&] {
            HVRGlobalData::shared()->mails.clear();
            // Reset together with the store, because the check after the run compares sysR with
            // the number of mails held; counts left from an earlier round would break it.
            HVRGlobalData::shared()->mailCount = HVRMailCountObj();
            ReleaseQueue::getInstance()->drainAll();
            AutoreleasePool::getInstance()->clear();
            // Read only after the old mails, queued releases and pooled objects are gone, or their
            // later release would be subtracted from what this round's mails hold.
            const size_t before = mallinfo2().uordblks;
            for (int i = 0; i < count; ++i) {
                MailPush::handleResponse(pushOf(i));
                // Clears after i = 999, 1999 and so on, so at most 1,000 pushes' worth of
                // temporary objects is alive at once. The anchor clears at the same rate, which
                // keeps the two sides comparable.
                if (i % 1000 == 999) AutoreleasePool::getInstance()->clear();
            }
            AutoreleasePool::getInstance()->clear();
            // The queue is emptied before the second heap reading, so mails already dropped to
            // keep the bound are not counted as held.
            ReleaseQueue::getInstance()->drainAll();
            held = HVRGlobalData::shared()->mails.size();
            // Each reading is unsigned, so both are turned into double before the subtraction; a
            // heap that shrank then gives a negative number and not a huge one.
            heapBytes = static_cast<double>(mallinfo2().uordblks) - static_cast<double>(before);
        },
        [&] {
            for (int i = 0; i < count; ++i) {
                HVRMailInfo* record = HVRMailInfo::create();
                // The dictionary is made anew inside the loop, as on the other side, so the
                // difference between the two is the handler and the store, not the building of the
                // push.
                record->parse(HVRDictReader::getDict(pushOf(i), "params"));
                benchmark::DoNotOptimize(record->createTime);
                if (i % 1000 == 999) AutoreleasePool::getInstance()->clear();
            }
            AutoreleasePool::getInstance()->clear();
        },
        "parse_ms");
    // Both counters describe the last round, as each figure round overwrites them. The heap is
    // given in units of 1,000,000 bytes.
    state.counters["held"] = static_cast<double>(held);
    state.counters["heap_mb"] = heapBytes / 1e6;
    const int sysR = HVRGlobalData::shared()->mailCount.sysR;
    // Three conditions on the outcome: something was kept, the one channel flooded stays within
    // its bound, and the counter was lowered for each mail dropped, so that it equals the number
    // held.
    if (held == 0 || held > HVRMailController::kMailsPerChannel || sysR != static_cast<int>(held))
        state.SkipWithError("the store does not hold what its counters say within its bound");
    HVRGlobalData::shared()->mails.clear();
    ReleaseQueue::getInstance()->drainAll();
}
BENCHMARK(BM_MailPushFlood)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(2);
HVR_BENCH_ROW("BM_MailPushFlood",
              "100,000 \"push.mail\" of new system mails through `MailPush` (counter `held`: the mails the store "
              "keeps; `heap_mb`: the heap they hold)",
              "making the same dictionaries and parsing each into a mail record", "parse_ms",
              "held <= 20000; ratio <= 3");
