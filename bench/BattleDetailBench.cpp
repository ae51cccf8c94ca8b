/*
 * Times how the battle detail dialog turns one large mail into rows and measures their heights,
 * against copying the same dictionaries into plain structs. The mail is built once from seeded
 * helpers, so each run reads the same values. Both timed sides walk 2 sides of 10 players with 10
 * troops each, 200 troops in all. The dialog is created after the client has started and is
 * released before the singletons are purged and the director ends.
 */
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "BenchClient.h"
#include "Engine.h"
#include "Ext/HVRSingleton.h"
#include "Goals.h"
#include "Paired.h"
#include "RunFolder.h"
#include "model/HVRDictReader.h"
#include "model/HVRMailInfo.h"
#include "scene/HVRSceneContainer.h"
#include "view/dialog/mail/HVRMailBattleDetailDlg.h"

using namespace engine;
using R = HVRDictReader;

namespace {

constexpr int kAllies = 9;
constexpr int kTroopTypes = 10;

// The seed varies the values between players but keeps them repeatable. Since 7 and 12 share no
// factor, the ten ids of a list all differ: seed 1 gives 107002, 107009, 107004 and so on. The
// four figures of a troop are equal, for example 1015 for seed 1 and t = 2.
Array* troopList(int seed) {
    Array* list = Array::create();
    for (int t = 0; t < kTroopTypes; ++t) {
        Dictionary* troop = Dictionary::create();
        troop->setObject(String::create(std::to_string(107001 + (t * 7 + seed) % 12)), "armId");
        for (const char* key : {"num", "dead", "kill", "hurt"})
            troop->setObject(String::create(std::to_string(1000 + seed * 13 + t)), key);
        list->addObject(troop);
    }
    return list;
}

// The "shili" value stays within 1 to 3: seed 10 gives 10 % 3 + 1 = 2.
Dictionary* player(const std::string& name, int seed) {
    Dictionary* p = Dictionary::create();
    p->setObject(String::create(name), "name");
    p->setObject(String::create(std::to_string(seed % 3 + 1)), "shili");
    p->setObject(troopList(seed), "armyInfo");
    return p;
}

// A battle of a player and 9 allies a side, 10 troop types each.
HVRMailInfo* battle() {
    HVRMailInfo* mail = HVRMailInfo::create();
    mail->atkUser = player("Ava", 1);
    mail->defUser = player("Bo", 2);
    mail->atkReport = troopList(1);
    mail->defReport = troopList(2);
    mail->atkHelpReport = Array::create();
    mail->defHelpReport = Array::create();
    // Seeds 10 to 18 go to the attacker's allies and 30 to 38 to the defender's, apart from the 1
    // and 2 of the two main players.
    for (int i = 0; i < kAllies; ++i) {
        mail->atkHelpReport->addObject(player("a" + std::to_string(i), 10 + i));
        mail->defHelpReport->addObject(player("d" + std::to_string(i), 30 + i));
    }
    mail->defProtectActivate = true;
    return mail;
}

// The anchor: the same dictionaries read into plain structs.
struct PlainTroop {
    std::string armId, num, dead, kill, hurt;
};
struct PlainPlayer {
    std::string name, shili;
    std::vector<PlainTroop> troops;
};

// A null list adds nothing, and reading stops at the first element that is not a dictionary.
// Troops are appended, so the caller passes an empty vector.
void readTroops(const Array* list, std::vector<PlainTroop>& troops) {
    if (!list) return;
    for (Ref* object : *list) {
        auto* entry = dynamic_cast<Dictionary*>(object);
        if (!entry) break;
        troops.push_back({R::getString(entry, "armId"), R::getString(entry, "num"), R::getString(entry, "dead"),
                          R::getString(entry, "kill"), R::getString(entry, "hurt")});
    }
}

// The main player's troops come from the separate report list, while an ally's come from its own
// "armyInfo". The reference from players.back() is used up before the next push_back, which may
// move the vector's elements. The allies list must not be null.
void readSide(const Dictionary* user, const Array* report, const Array* allies, std::vector<PlainPlayer>& players) {
    players.push_back({R::getString(user, "name"), R::getString(user, "shili"), {}});
    readTroops(report, players.back().troops);
    for (Ref* object : *allies) {
        auto* ally = dynamic_cast<Dictionary*>(object);
        if (!ally) break;
        players.push_back({R::getString(ally, "name"), R::getString(ally, "shili"), {}});
        readTroops(R::findArray(ally, "armyInfo"), players.back().troops);
    }
}

}  // namespace

// The battle detail's rows for 1 + 9 allies a side with 10 troop types each: generateData and the
// height of every row. Anchor, in the same iterations: the same dictionaries read into plain structs.
static void BM_BattleDetailRows(benchmark::State& state) {
    // Starts from fresh singletons, so state left by an earlier benchmark does not enter the
    // figures.
    HVRSingletonRegistry::purgeAll();
    const std::string writable = (std::filesystem::temp_directory_path() / "hvr-battle-detail-bench/").string();
    std::filesystem::create_directories(writable);
    startBenchClient(writable, [] { return HVRSceneContainer::create(); });
    HVRMailInfo* mail = battle();
    HVRMailBattleDetailDlg* dialog = HVRMailBattleDetailDlg::create(mail);
    if (!dialog) {
        state.SkipWithError("the battle detail did not open");
        return;
    }
    // Keeps the dialog alive through the pool clearing at the end of each timed pass; the release
    // after the loop matches it.
    dialog->retain();
    std::vector<PlainPlayer> players;
    float total = 0;
    paired::run(
        state,
        [&] {
            dialog->generateData();
            // The heights are summed into a value that is used after the loop, so the calls cannot
            // be dropped as unused.
            for (Ref* row : *dialog->getData()) total += HVRMailBattleDetailDlg::rowHeight(static_cast<Dictionary*>(row));
            AutoreleasePool::getInstance()->clear();
        },
        [&] {
            // Keeps the outer vector's capacity, but the inner troop vectors and strings are
            // destroyed and built again in each pass.
            players.clear();
            readSide(mail->atkUser.get(), mail->atkReport.get(), mail->atkHelpReport.get(), players);
            readSide(mail->defUser.get(), mail->defReport.get(), mail->defHelpReport.get(), players);
            benchmark::DoNotOptimize(players.data());
        },
        "plain_structs_ms");
    benchmark::DoNotOptimize(total);
    state.counters["rows"] = static_cast<double>(dialog->getData()->count());
    dialog->release();
    HVRSingletonRegistry::purgeAll();
    Director::getInstance()->end();
    leaveBenchFolder(writable);
}
BENCHMARK(BM_BattleDetailRows)->UseManualTime()->Unit(benchmark::kMicrosecond);
HVR_BENCH_ROW("BM_BattleDetailRows",
              "the battle detail's rows and heights for 1 + 9 allies a side, 10 troop types each",
              "the same dictionaries read into plain structs",
              "plain_structs_ms",
              "ratio <= 3");
