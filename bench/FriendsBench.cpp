#include <benchmark/benchmark.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "Engine.h"
#include "Goals.h"
#include "Paired.h"
#include "Smoke.h"
#include "controller/HVRGoldMineController.h"
#include "model/HVRDictReader.h"
#include "model/HVRFriendInfo.h"
#include "view/dialog/goldmine/HVRGoldMineFriendListDlg.h"

using namespace engine;
using R = HVRDictReader;

namespace {

// A contact as a plain struct: what the anchors read and sort.
struct PlainContact {
    std::string uid, name, pic;
    int stat = 0, online = 0, level = 0, state = 0;
    double offLineTime = 0;
};

// "contactList" of `count` contacts as the Java side hands it: every value a text. Every fifth
// applies to the player, every third is on line.
Dictionary* friendReply(int count) {
    Array* list = Array::create();
    for (int i = 0; i < count; ++i) {
        Dictionary* entry = Dictionary::create();
        auto put = [entry](const char* key, const std::string& value) { entry->setObject(String::create(value), key); };
        put("uid", "u" + std::to_string(100000 + i));
        put("name", "Friend " + std::to_string(i));
        put("pic", "g0" + std::to_string(10 + i % 40));
        put("stat", i % 5 == 0 ? "3" : "1");
        put("online", i % 3 == 0 ? "1" : "0");
        put("mainBuildingLevel", std::to_string(1 + (i * 7) % 30));
        put("offLineTime", std::to_string(1700000000000LL - i * 997000LL));
        put("state", "2");
        put("serverId", "7");
        list->addObject(entry);
    }
    Dictionary* reply = Dictionary::create();
    reply->setObject(list, "contactList");
    return reply;
}

PlainContact plainOf(const Dictionary* entry) {
    PlainContact c;
    c.uid = R::getString(entry, "uid");
    c.name = R::getString(entry, "name");
    c.pic = R::getString(entry, "pic");
    c.stat = R::getInt(entry, "stat");
    c.online = R::getInt(entry, "online");
    c.level = R::getInt(entry, "mainBuildingLevel");
    c.state = R::getInt(entry, "state");
    c.offLineTime = R::getDouble(entry, "offLineTime");
    return c;
}

// The list's order over plain structs: applicants, on line by level, off line by the latest.
bool plainBefore(const PlainContact& a, const PlainContact& b) {
    const bool aApplies = a.stat == 3, bApplies = b.stat == 3;
    if (aApplies != bApplies) return aApplies;
    const bool aOnline = a.online > 0, bOnline = b.online > 0;
    if (aOnline != bOnline) return aOnline;
    return aOnline ? a.level > b.level : a.offLineTime > b.offLineTime;
}

}  // namespace

// An "hvr.friend.get" reply of 500 contacts applied by the gold-mine controller (records made,
// both tables filled, workers and seen applications checked). Anchor, in the same iterations: the
// same contacts read into plain structs in a std::map by uid.
static void BM_FriendListReply(benchmark::State& state) {
    const int count = smoke::sized(500, 20);
    HVRGoldMineController::purgeData();
    HVRGoldMineController* friends = HVRGoldMineController::getInstance();
    friends->friendSwitch = true;
    HVRSafeObject<Dictionary> reply(friendReply(count));
    Array* list = R::getArray(reply.get(), "contactList");
    std::map<std::string, PlainContact> plain;
    paired::run(
        state,
        [&] {
            friends->endGetFriendsData(reply.get());
            AutoreleasePool::getInstance()->clear();
            benchmark::DoNotOptimize(friends->getFriends()->count());
        },
        [&] {
            plain.clear();
            for (Ref* entry : *list) {
                PlainContact c = plainOf(static_cast<Dictionary*>(entry));
                plain.emplace(c.uid, std::move(c));
            }
            benchmark::DoNotOptimize(plain.size());
        },
        "map_ms");
    if (friends->getFriends()->count() != static_cast<size_t>(count)) state.SkipWithError("the contacts were not applied");
    HVRGoldMineController::purgeData();
}
BENCHMARK(BM_FriendListReply)->UseManualTime()->Unit(benchmark::kMicrosecond);
HVR_BENCH_ROW("BM_FriendListReply", "an \"hvr.friend.get\" reply of 500 contacts applied by the gold-mine controller",
              "the same contacts read into plain structs in a std::map", "map_ms", "ratio <= 2");

// The friend list's order of 500 contacts from the controller's table (one strict weak order,
// stable). Anchor, in the same iterations: std::stable_sort of the same contacts as plain structs.
static void BM_FriendListOrder(benchmark::State& state) {
    const int count = smoke::sized(500, 20);
    HVRGoldMineController::purgeData();
    HVRGoldMineController* friends = HVRGoldMineController::getInstance();
    friends->friendSwitch = true;
    HVRSafeObject<Dictionary> reply(friendReply(count));
    friends->endGetFriendsData(reply.get());
    AutoreleasePool::getInstance()->clear();
    std::vector<PlainContact> contacts;
    for (Ref* entry : *R::getArray(reply.get(), "contactList")) contacts.push_back(plainOf(static_cast<Dictionary*>(entry)));
    std::vector<PlainContact> sorted;
    std::vector<std::string> uids;
    paired::run(
        state,
        [&] {
            uids = HVRGoldMineFriendListDlg::orderedUids();
            benchmark::DoNotOptimize(uids.data());
        },
        [&] {
            sorted = contacts;
            std::stable_sort(sorted.begin(), sorted.end(), plainBefore);
            benchmark::DoNotOptimize(sorted.data());
        },
        "stable_sort_ms");
    HVRFriendInfo* first = uids.empty() ? nullptr : friends->getFriend(uids.front());
    if (uids.size() != static_cast<size_t>(count) || !first || first->stat != sorted.front().stat ||
        first->online != sorted.front().online || first->mainBuildingLevel != sorted.front().level)
        state.SkipWithError("the list's order differs from the plain one");
    HVRGoldMineController::purgeData();
}
BENCHMARK(BM_FriendListOrder)->UseManualTime()->Unit(benchmark::kMicrosecond);
HVR_BENCH_ROW("BM_FriendListOrder", "the friend list's order of 500 contacts from the controller's table",
              "std::stable_sort of the same contacts as plain structs", "stable_sort_ms", "ratio <= 3");
