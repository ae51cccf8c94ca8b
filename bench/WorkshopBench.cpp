/*
 * Times two pieces of workshop code, the summing of effect totals and the building of the
 * warehouse's rows, each against a plain standard-library version of the work. Both benchmarks
 * start the client on a generated database and hand the equipment controller a generated set of
 * owned pieces. The plain sides take their input from the controller's own records, gathered
 * before the timing, so both sides work on the same set. The controllers are shared instances, so
 * the setup purges them before use and each benchmark purges the equipment controller at its end.
 */
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "Engine.h"
#include "Ext/HVRXMLParser.h"
#include "RunFolder.h"
#include "controller/HVRDialogController.h"
#include "controller/HVREquipmentController.h"
#include "controller/HVRLocalController.h"
#include "controller/HVRToolController.h"
#include "scene/HVRSceneContainer.h"
#include "view/dialog/equip/HVREquipMaterialsBagDlg.h"

#include "BenchClient.h"
#include "Goals.h"
#include "Paired.h"
#include "Smoke.h"

using namespace engine;

namespace {

// Five suits and eight positions share no factor, so the 40 definitions fill each pairing of suit
// and position exactly once. Changing this count or the number of suits breaks that.
constexpr int kDefinitions = 40;
constexpr int kSuits = 5;
constexpr int kParts = 10;

// Forty piece definitions of eight kinds in five suits (eight pieces each), each with two
// properties; ten parts of one property each.
std::string workshopDatabase() {
    std::string xml = "<Database><Group name=\"goods\">";
    for (int p = 0; p < kParts; ++p)
        xml += "<ItemSpec id=\"" + std::to_string(330000 + p) + "\" type=\"9\" seriesId=\"" + std::to_string(330000 + p) +
               "\" color=\"" + std::to_string(p % 4) + "\" show1=\"p\" value1=\"1.5\" effect1=\"" + std::to_string(200 + p) + "\"/>";
    xml += "</Group><Group name=\"equip\">";
    // Definition 27 gets suit 502, position 4 and effects 107 and 127. Definitions use effects 100
    // to 139, parts 200 to 209 and suits 300 to 304, so an effect's number tells which source it
    // came from.
    for (int d = 0; d < kDefinitions; ++d)
        xml += "<ItemSpec id=\"" + std::to_string(400000 + d) + "\" color=\"" + std::to_string(d % 5) + "\" suitId=\"" +
               std::to_string(500 + d % kSuits) + "\" position=\"" + std::to_string(1 + d % 8) + "\" show1=\"a\" value1=\"1\" effect1=\"" +
               std::to_string(100 + d % 20) + "\" show2=\"b\" value2=\"2\" effect2=\"" + std::to_string(120 + d % 20) + "\"/>";
    xml += "</Group><Group name=\"suit\">";
    for (int s = 0; s < kSuits; ++s) {
        xml += "<ItemSpec id=\"" + std::to_string(500 + s) + "\" value1=\"3\" effect1=\"" + std::to_string(300 + s) + "\"";
        // Steps of kSuits pick the definitions whose suitId is this suit: suit 502 lists 400002,
        // 400007 and so on up to 400037, which hold eight different positions.
        for (int piece = 0; piece < 8; ++piece)
            xml += " equipId" + std::to_string(piece + 1) + "=\"" + std::to_string(400000 + s + piece * kSuits) + "\"";
        xml += "/>";
    }
    return xml + "</Group></Database>";
}

// Starts the client, swaps in the generated database and loads the equipment definitions from it.
// Returns the writable folder, which the caller must pass to leaveBenchFolder when it is done.
std::string startWithWorkshop() {
    const std::string writable = (std::filesystem::temp_directory_path() / "hvr-workshop-bench/").string();
    std::filesystem::create_directories(writable);
    startBenchClient(writable, [] { return HVRSceneContainer::create(); });
    HVRLocalController::shared()->DBXMLManager()->initWithText(workshopDatabase());
    // Purged only after the new text is in place, so that the instances made next start out with
    // the generated database.
    HVREquipmentController::purgeData();
    HVRToolController::purgeData();
    // The result is not needed; the call makes the tool controller before the equipment controller
    // is configured.
    HVRToolController::getInstance();
    HVREquipmentController::getInstance()->retInitConf(nullptr);
    return writable;
}

// Owned pieces: the first `worn` worn, two parts each, attributes on two effects.
Dictionary* ownedSet(int pieces, int worn) {
    Array* list = Array::create();
    for (int i = 0; i < pieces; ++i) {
        Dictionary* piece = Dictionary::create();
        // Four digits throughout for up to 9,000 pieces, so sorting the ids as text gives the same
        // order as sorting by number.
        piece->setObject(String::create("u-" + std::to_string(1000 + i)), "id");
        // Definitions repeat after 40 pieces, so piece 40 is another copy of piece 0's. A run of
        // 40 neighbouring pieces covers all the definitions, and with them the five complete
        // suits.
        piece->setObject(String::create(std::to_string(400000 + i % kDefinitions)), "equipId");
        piece->setObject(String::create(i < worn ? "1" : "0"), "isEquipped");
        Array* parts = Array::create();
        parts->addObject(String::create(std::to_string(330000 + i % kParts)));
        // The neighbouring part, wrapped at the end, so the two always differ: piece 9 carries
        // 330009 and 330000.
        parts->addObject(String::create(std::to_string(330000 + (i + 1) % kParts)));
        piece->setObject(parts, "partList");
        Array* attributes = Array::create();
        // The same two effects that the piece's definition lists, because 40 definitions are a
        // whole number of rounds of 20.
        for (int effect : {100 + i % 20, 120 + i % 20}) {
            Dictionary* attribute = Dictionary::create();
            attribute->setObject(String::create(std::to_string(effect)), "effectId");
            attribute->setObject(String::create("2.5"), "value");
            attributes->addObject(attribute);
        }
        piece->setObject(attributes, "attrList");
        list->addObject(piece);
    }
    Dictionary* data = Dictionary::create();
    data->setObject(list, "equipArray");
    return data;
}

}  // namespace

// makeEffectValue over 100 owned pieces (40 worn with two parts each, five suits of eight), beside
// the same additions done in a plain loop into a std::map<int, float> (the worn pieces'
// attributes, their parts' values, the complete suits' values) in the same run (counter "ratio":
// totals / plain loop; goal within 3).
static void BM_WorkshopEffectTotals(benchmark::State& state) {
    const std::string writable = startWithWorkshop();
    HVREquipmentController* workshop = HVREquipmentController::getInstance();
    const int pieces = smoke::sized(100, 10);
    // The set is placed by the sites' rules; afterwards every fortieth is worn as the goal says.
    workshop->retInitData(ownedSet(pieces, 0));
    int wornCount = 0;
    // Marks the first two fifths in the container's order as worn and the rest as not worn: 100
    // pieces give 40 worn, 10 give 4.
    for (auto& owned : workshop->ownedEquips) owned.second.isEquipped = wornCount++ < pieces * 2 / 5;
    struct Addition {
        int effect;
        float value;
    };
    // The additions are collected outside the timing, so the plain side measures only the summing
    // into a map. With 40 worn pieces of two attributes and two parts each, plus five suits, there
    // are 165 of them.
    std::vector<Addition> additions;
    for (const auto& owned : workshop->ownedEquips) {
        if (!owned.second.isEquipped) continue;
        for (const auto& attribute : owned.second.attrMap) additions.push_back({attribute.first, attribute.second});
        // Repeats the database's rule for parts: 330003 gives 1.5 to effect 203.
        for (int part : owned.second.partList) additions.push_back({200 + (part - 330000), 1.5f});
    }
    for (int s = 0; s < kSuits; ++s) additions.push_back({300 + s, 3});
    double sink = 0;
    paired::run(
        state,
        [&] {
            workshop->makeEffectValue();
            // Reading one total on each side ties the sums to the sink, so neither side's work can
            // be thrown away as unused.
            sink += workshop->getEquipEffect(100);
        },
        [&] {
            std::map<int, float> totals;
            for (const Addition& addition : additions) totals[addition.effect] += addition.value;
            sink += totals[100];
        },
        "plain_ms");
    benchmark::DoNotOptimize(sink);
    // Checks only that some totals exist; their values are not compared with the plain side's.
    if (workshop->effectTotals.empty()) state.SkipWithError("no totals");
    HVREquipmentController::purgeData();
    Director::getInstance()->mainLoop(1 / 60.f);
    leaveBenchFolder(writable);
}
BENCHMARK(BM_WorkshopEffectTotals)->UseManualTime()->Unit(benchmark::kMicrosecond);
HVR_BENCH_ROW("BM_WorkshopEffectTotals",
              "the workshop's effect totals of 100 owned pieces, 40 worn with two parts each, five suits",
              "the same additions in a plain loop into a `std::map<int, float>`", "plain_ms", "ratio <= 3");

// The warehouse's piece rows (generateDataEq) of 200 owned pieces, beside a std::stable_sort of
// the same pieces by worn, colour and id plus their row strings of four in the same run (counter
// "ratio": rows / sort and strings; goal within 2).
static void BM_WarehousePieceRows(benchmark::State& state) {
    const std::string writable = startWithWorkshop();
    HVREquipmentController* workshop = HVREquipmentController::getInstance();
    const int pieces = smoke::sized(200, 20);
    // A quarter of the pieces arrive already marked as worn, 50 of 200, so the sort by worn state
    // has both kinds to separate.
    workshop->retInitData(ownedSet(pieces, pieces / 4));
    HVREquipMaterialsBagDlg* store = HVREquipMaterialsBagDlg::create(-1);
    if (!store) {
        state.SkipWithError("no warehouse");
        return;
    }
    // The dialog is not added to the view, so this reference holds it until the release below.
    store->retain();
    using Key = std::tuple<bool, int, int, std::string>;
    std::vector<Key> keys;
    // The definitions are looked up here, before the timing, so the plain side sorts ready-made
    // keys. A piece without a definition gets colour 0 and id 0, which puts it behind the others
    // of its worn state.
    for (const auto& owned : workshop->ownedEquips) {
        const HVREquipmentInfo* definition = workshop->getEquipmentInfo(owned.second.equipId);
        keys.emplace_back(owned.second.isEquipped, definition ? definition->color : 0, definition ? definition->id : 0, owned.first);
    }
    size_t sink = 0;
    paired::run(
        state,
        [&] {
            store->generateDataEq();
            sink += store->getRows().size();
        },
        [&] {
            // Each pass needs a fresh unsorted copy, since sorting a sorted list would be less
            // work; the copying counts towards the plain side's time.
            std::vector<Key> sorted = keys;
            // Worn pieces come first, then higher colours, then higher definition ids. With 200
            // pieces each definition occurs five times, so ties are common, and the stable sort
            // leaves those in the container's order.
            std::stable_sort(sorted.begin(), sorted.end(), [](const Key& a, const Key& b) {
                if (std::get<0>(a) != std::get<0>(b)) return std::get<0>(a);
                if (std::get<1>(a) != std::get<1>(b)) return std::get<1>(a) > std::get<1>(b);
                return std::get<2>(a) > std::get<2>(b);
            });
            std::vector<std::string> rows;
            for (size_t i = 0; i < sorted.size(); i += 4) {
                std::string row;
                // Joins up to four ids with colons; the inner bound lets the last row be shorter
                // when the count is not a multiple of four.
                for (size_t j = i; j < std::min(sorted.size(), i + 4); ++j) row += (j == i ? "" : ":") + std::get<3>(sorted[j]);
                rows.push_back(row);
            }
            sink += rows.size();
        },
        "sort_ms");
    benchmark::DoNotOptimize(sink);
    // Rounds up, so that a part-filled last row counts: 200 pieces need 50 rows, and 21 would need
    // 6.
    if (store->getRows().size() != static_cast<size_t>((pieces + 3) / 4)) state.SkipWithError("rows missing");
    store->release();
    HVREquipmentController::purgeData();
    Director::getInstance()->mainLoop(1 / 60.f);
    leaveBenchFolder(writable);
}
BENCHMARK(BM_WarehousePieceRows)->UseManualTime()->Unit(benchmark::kMicrosecond);
HVR_BENCH_ROW("BM_WarehousePieceRows", "the warehouse's piece rows of 200 owned pieces",
              "a `std::stable_sort` of the same pieces plus their row strings", "sort_ms", "ratio <= 2");
