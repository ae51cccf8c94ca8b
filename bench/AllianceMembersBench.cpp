/*
 * Measures a member list dialog taking in a whole reply, the parsing of its records alone, and the
 * toggling of one large group. MemberList is the shared fixture: it starts the client, builds one
 * synthetic reply and opens the dialog, and answer() delivers that reply as if it had come from
 * the server. The three benchmarks use the same dictionaries for their subject and for the anchor,
 * so the ratio compares work on equal input. The pointer to the entries is borrowed from the reply
 * and is valid as long as the fixture holds it.
 */
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "BenchClient.h"
#include "Engine.h"
#include "Goals.h"
#include "Paired.h"
#include "RunFolder.h"
#include "command/NetResult.h"
#include "controller/HVRDialogController.h"
#include "model/HVRAllianceMemberInfo.h"
#include "model/HVRDictReader.h"
#include "model/HVRGlobalData.h"
#include "scene/HVRSceneContainer.h"
#include "view/dialog/alliance/HVRAllianceInfoMemberDlg.h"

using namespace engine;

namespace {

// The rows' texts and goals below name 150 members too, so a new value here has to be carried over
// to them.
constexpr int kListMembers = 150;

// An "al.rank" reply of that many members, thirty to each rank, a third of them offline.
Dictionary* memberListReply(int members) {
    Array* list = Array::create();
    for (int i = 0; i < members; ++i) {
        Dictionary* entry = Dictionary::create();
        // Values are stored as strings, numbers and flags included, so the readers pay for the
        // conversion in the subject and in the anchor alike.
        auto put = [entry](const char* key, const std::string& value) { entry->setObject(String::create(value), key); };
        put("uid", "m" + std::to_string(i));
        put("rank", std::to_string(1 + i % 5));
        put("name", "Member " + std::to_string(i));
        put("pic", "g010");
        put("shili", "1");
        // The product is reduced before the base is added, so power does not simply rise with i
        // and sorting has work to do. Member 63 gets 1000000 + 498897 = 1498897, while member 64
        // wraps round to 1006816.
        put("power", std::to_string(1000000 + 7919LL * i % 500000));
        put("kills", std::to_string(i));
        put("alsign", i % 2 ? "1" : "0");
        put("isOverXmlPoint", "0");
        put("isOverContributionPoint", "1");
        put("online", i % 3 ? "1" : "0");
        put("pointId", std::to_string(1000 + i));
        put("picVer", "0");
        put("mainCityLv", "12");
        put("offLineTime", "1699990000000");
        list->addObject(entry);
    }
    Dictionary* posts = Dictionary::create();
    // The post is keyed by "1" and holds a uid, so m3 must be one of the listed members; with 150
    // entries it is, at rank 4.
    posts->setObject(String::create("m3"), "1");
    Dictionary* params = Dictionary::create();
    params->setObject(list, "list");
    params->setObject(posts, "allianceOffical");
    params->setObject(String::create(""), "officalApply");
    return params;
}

// The anchor: the same keys read into a plain struct.
struct PlainMember {
    int rank = 0;
    std::string name, uid, pic, lang, abbr;
    int shili = 0, kills = 0, pointId = 0, mainCityLv = 0, picVer = 0;
    int64_t power = 0;
    double offLineTime = 0;
    bool online = false, sign = false, overXml = false, overContribution = false;
};

// Reads the keys through the same reader functions for every entry. The keys "lang" and "abbr" are
// not in the synthetic reply, so those two lookups measure a miss.
void readPlain(Array* list) {
    using R = HVRDictReader;
    std::vector<PlainMember> members;
    // Reserving up front keeps vector growth out of the time; readRecords does the same, so the
    // two stay comparable.
    members.reserve(list->count());
    for (Ref* element : *list) {
        auto* d = dynamic_cast<Dictionary*>(element);
        // An element that is not a dictionary is skipped, so the result can be shorter than the
        // list.
        if (!d) continue;
        PlainMember m;
        m.uid = R::getString(d, "uid");
        m.rank = R::getInt(d, "rank");
        m.name = R::getString(d, "name");
        m.pic = R::getString(d, "pic");
        m.shili = R::getInt(d, "shili");
        m.power = R::getInt64(d, "power");
        m.kills = R::getInt(d, "kills");
        m.online = R::getBool(d, "online");
        m.pointId = R::getInt(d, "pointId");
        m.mainCityLv = R::getInt(d, "mainCityLv");
        m.picVer = R::getInt(d, "picVer");
        m.offLineTime = R::getDouble(d, "offLineTime");
        m.lang = R::getString(d, "lang");
        m.abbr = R::getString(d, "abbr");
        m.overXml = R::getBool(d, "isOverXmlPoint");
        m.overContribution = R::getBool(d, "isOverContributionPoint");
        m.sign = R::getBool(d, "alsign");
        members.push_back(std::move(m));
    }
    benchmark::DoNotOptimize(members.data());
}

void readRecords(Array* list) {
    std::vector<HVRAllianceInfoMemberDlg::Record> members;
    members.reserve(list->count());
    for (Ref* element : *list) {
        auto* d = dynamic_cast<Dictionary*>(element);
        if (!d) continue;
        // A new record starts with one reference, and the safe object in the vector adds its own.
        // Releasing the first leaves the vector as sole owner, so the records are freed when it
        // goes out of scope. The pointer stays usable for parse() because the vector still holds
        // the record.
        auto* record = new HVRAllianceMemberInfo();
        members.emplace_back(record);
        record->release();
        record->parse(d);
    }
    // Passing the data to the library keeps the compiler from dropping the parse as unused work.
    benchmark::DoNotOptimize(members.data());
}

struct MemberList {
    std::string writable;
    HVRSafeObject<HVRAllianceInfoMemberDlg> list;
    HVRSafeObject<Dictionary> reply;

    MemberList() {
        writable = (std::filesystem::temp_directory_path() / "hvr-alliance-members-bench/").string();
        std::filesystem::create_directories(writable);
        startBenchClient(writable, [] { return HVRSceneContainer::create(); });
        HVRPlayerInfo& player = HVRGlobalData::shared()->playerInfo;
        player.uid = "m0";
        player.setAllianceId("a1");
        player.allianceInfo.uid = "a1";
        player.allianceInfo.rank = 3;
        // The setting is written before the dialog is made, so it is already in place when the
        // dialog starts. The destructor overwrites it, so this choice is not left behind for later
        // benchmarks.
        UserDefault::getInstance()->setStringForKey(HVRAllianceInfoMemberDlg::kExpandKey, "1,1,1,1,1,0");
        // The reply is built before the dialog can fail and return early. The records benchmark
        // depends on this, as it uses the reply without testing the list.
        reply = memberListReply(kListMembers);
        list = HVRAllianceInfoMemberDlg::create("a1", false, 0);
        if (!list) return;
        HVRDialogController::getInstance()->addDialogInView(list.get(), true);
        Director::getInstance()->mainLoop(1.0f / 60);
    }
    ~MemberList() {
        HVRDialogController::getInstance()->removeAllDialog();
        Director::getInstance()->mainLoop(1.0f / 60);
        // The list is dropped by hand because members are destroyed only after this body, which
        // would be after the director has ended.
        list = nullptr;
        UserDefault::getInstance()->setStringForKey(HVRAllianceInfoMemberDlg::kExpandKey, "");
        Director::getInstance()->end();
        leaveBenchFolder(writable);
    }
    // Needs an open list. Every call wraps the same reply in a new result object, which is why the
    // reply benchmark clears the autorelease pool in each iteration.
    void answer() { list->onGetAllianceMembers(NetResult::createWithSuccess(reply.get())); }
};

// An "al.rank" reply of 150 members shown: the records built and sorted, the rows rebuilt with
// every group open, the table reloaded and the posts redrawn. Goal: under 3 ms; the anchor reads
// the same dictionaries into plain structs.
void BM_AllianceMemberListReply(benchmark::State& state) {
    MemberList members;
    if (!members.list) {
        state.SkipWithError("the member list did not open");
        return;
    }
    Array* entries = HVRDictReader::getArray(members.reply.get(), "list");
    paired::run(
        state,
        [&] {
            members.answer();
            AutoreleasePool::getInstance()->clear();
        },
        [&] { readPlain(entries); }, "plain_structs_ms");
    if (members.list->getMembers().size() != kListMembers) state.SkipWithError("the members were not all shown");
    state.counters["rows"] = static_cast<double>(members.list->getTableRows().size());
}
BENCHMARK(BM_AllianceMemberListReply)->UseManualTime()->Unit(benchmark::kMicrosecond);
HVR_BENCH_ROW("BM_AllianceMemberListReply",
              "an \"al.rank\" reply of 150 members shown",
              "the same 150 dictionaries read into plain structs",
              "plain_structs_ms",
              "time_ms < 3");

// The 150 member records of the reply alone. Goal: within 2x of the same keys read into plain
// structs.
void BM_AllianceMemberRecords(benchmark::State& state) {
    // The dialog is not tested here because only the reply is used; the count test below makes
    // sure that there are 150 entries to read.
    MemberList members;
    Array* entries = HVRDictReader::getArray(members.reply.get(), "list");
    if (!entries || entries->count() != static_cast<size_t>(kListMembers)) {
        state.SkipWithError("the reply does not list the members");
        return;
    }
    paired::run(state, [&] { readRecords(entries); }, [&] { readPlain(entries); }, "plain_structs_ms");
}
BENCHMARK(BM_AllianceMemberRecords)->UseManualTime()->Unit(benchmark::kMicrosecond);
HVR_BENCH_ROW("BM_AllianceMemberRecords",
              "the 150 member records of that reply",
              "the same plain structs",
              "plain_structs_ms",
              "ratio <= 2");

// A group of 150 members opened, then closed (each a heading tap to the reloaded table). Goal:
// under 1 ms each; the anchor reads the 150 dictionaries into plain structs.
void BM_AllianceMemberGroupToggle(benchmark::State& state) {
    MemberList members;
    if (!members.list) {
        state.SkipWithError("the member list did not open");
        return;
    }
    // One group holding all 150.
    Array* entries = HVRDictReader::getArray(members.reply.get(), "list");
    // The fixture's own dictionaries are changed in place, so the anchor reads the new ranks too.
    // This has to happen before answer(), which makes the dialog rebuild its members from them.
    for (Ref* element : *entries)
        static_cast<Dictionary*>(element)->setObject(String::create("3"), "rank");
    members.answer();
    Dictionary* tap = Dictionary::create();
    tap->setObject(String::create("3"), "rank");
    // The tap is sent again in every iteration, so it needs a reference that outlives the
    // autorelease pool.
    HVRSafeObject<Dictionary> heldTap(tap);
    // One iteration is one tap, not an open and close pair, so the reported time is an average
    // over both directions.
    paired::run(
        state, [&] { members.list->updateShowData(heldTap.get()); }, [&] { readPlain(entries); },
        "plain_structs_ms");
    // This counter is worked out from the constant, not read from the table: 2 + 150 / 2 = 77.
    state.counters["rows_open"] = 2 + kListMembers / 2;
}
BENCHMARK(BM_AllianceMemberGroupToggle)->UseManualTime()->Unit(benchmark::kMicrosecond);
HVR_BENCH_ROW("BM_AllianceMemberGroupToggle",
              "a group of 150 members opened or closed by its heading",
              "the same plain structs",
              "plain_structs_ms",
              "time_ms < 1");

}  // namespace
