/*
 * Times the loading of a generated item database and the look-up of texts with placeholders, each
 * beside the same work done with standard containers. Both benchmarks build their input before the
 * timed part, hand a figure and an anchor to the paired run and feed the results into a check or a
 * sum, so the work cannot be dropped. They share one run folder, which is made on first use and
 * also becomes the engine's writable path.
 */
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unordered_map>
#include <vector>

#include <rapidxml/rapidxml.hpp>

#include "Engine.h"
#include "Ext/HVRIniParser.h"
#include "Ext/HVRXMLParser.h"
#include "Goals.h"
#include "Paired.h"
#include "RunFolder.h"
#include "model/HVRGlobalData.h"

namespace {

// A writable folder of the run's own, so the key-value store starts empty; removed at exit.
struct BenchFolder : RunFolder {
    // The base is constructed first, so its path is ready when it is handed to the engine.
    BenchFolder() : RunFolder("hvr-bench") { engine::FileUtils::getInstance()->setWritablePath(path); }
};

// The static is made on the first call and lives until the process exits, so later benchmarks get
// the same folder.
BenchFolder& benchFolder() {
    static BenchFolder folder;
    return folder;
}

// A database of `count` items in 40 groups, each item with the attributes of a shop good.
std::string generatedDatabase(int count) {
    std::string text = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Database>\n";
    const int groups = 40;
    for (int g = 0; g < groups; ++g) {
        text += "  <Group name=\"group" + std::to_string(g) + "\">\n";
        // Starting at g and stepping by 40 puts every index from 0 to count - 1 in exactly one
        // group, so ids are unique. Group 3 gets 3, 43, 83 and so on; item 43 has id 100043, type2
        // 1, lv 13, order_num 43 and price 215.
        for (int i = g; i < count; i += groups) {
            std::string id = std::to_string(100000 + i);
            text += "    <ItemSpec id=\"" + id + "\" name=\"" + std::to_string(200000 + i) + "\" icon=\"icon_" + id +
                    "\" type=\"4\" type2=\"" + std::to_string(i % 7) + "\" lv=\"" + std::to_string(i % 30) +
                    "\" order_num=\"" + std::to_string(i % 100) + "\" price=\"" + std::to_string(i * 5) + "\"/>\n";
        }
        text += "  </Group>\n";
    }
    return text + "</Database>\n";
}

}  // namespace

// Reading, parsing and indexing a database file of N items. Anchor: the same file read and parsed
// by rapidxml, with the same index in standard containers: every item's attributes in a hash map,
// the items by id and the groups by name (goal: at most 1.2x).
static void BM_DatabaseLoadAndIndex(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    std::string path = benchFolder().path + "bench.database.xml";
    std::string text = generatedDatabase(count);
    engine::FileUtils::getInstance()->writeStringToFile(text, path);
    using Attributes = std::unordered_map<std::string, std::string>;
    // Set by either side and never cleared, so one bad pass is enough to mark the whole benchmark
    // as failed after the run.
    bool failed = false;
    paired::run(
        state,
        [&] {
            HVRXMLParser* database = HVRXMLParser::parseWithFile(path, path);
            failed = failed || !database || database->itemCount() != static_cast<size_t>(count);
            // The release and the drain are inside the timed work, just as the anchor's containers
            // are destroyed at the end of its own lambda.
            if (database) database->release();
            engine::ReleaseQueue::getInstance()->drainAll();
        },
        [&] {
            std::string content = engine::FileUtils::getInstance()->getStringFromFile(path);
            // rapidxml parses zero-terminated text in place, and its nodes point into that buffer.
            // The content is therefore declared before the document and must stay unchanged while
            // the nodes are read.
            content.push_back('\0');
            rapidxml::xml_document<> document;
            document.parse<0>(&content[0]);
            std::unordered_map<std::string, Attributes> items;
            std::unordered_map<std::string, std::unordered_map<std::string, const Attributes*>> groups;
            // With flags 0 rapidxml skips the XML declaration, so the first node is Database
            // itself.
            rapidxml::xml_node<>* root = document.first_node();
            for (rapidxml::xml_node<>* group = root->first_node(); group; group = group->next_sibling()) {
                // Relies on the generated layout: the name is a group's first attribute, and a
                // group without attributes would be a null dereference here.
                auto& members = groups[std::string(group->first_attribute()->value(), group->first_attribute()->value_size())];
                for (rapidxml::xml_node<>* item = group->first_node(); item; item = item->next_sibling()) {
                    Attributes fields;
                    for (rapidxml::xml_attribute<>* a = item->first_attribute(); a; a = a->next_attribute())
                        fields[std::string(a->name(), a->name_size())] = std::string(a->value(), a->value_size());
                    // The id is copied out before the fields are moved into the index, because it
                    // is needed again as the key in the group.
                    std::string id = fields["id"];
                    // Elements of an unordered_map keep their address when it rehashes, so the
                    // groups can point at items while more are added.
                    const Attributes* kept = &(items[id] = std::move(fields));
                    members[id] = kept;
                }
            }
            // A duplicate id would overwrite an entry and leave the index smaller than count, so
            // this also catches collisions.
            failed = failed || items.size() != static_cast<size_t>(count);
            benchmark::DoNotOptimize(groups);
        },
        "rapidxml_and_hash_index_ms");
    if (failed) state.SkipWithError("the generated database did not read");
    state.SetItemsProcessed(state.iterations() * count);
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_DatabaseLoadAndIndex)->Arg(20000)->UseManualTime()->Unit(benchmark::kMillisecond);
HVR_BENCH_ROW("BM_DatabaseLoadAndIndex/20000",
              "read and index a game database of 20,000 items",
              "rapidxml parse plus a hash index of the items and groups",
              "rapidxml_and_hash_index_ms",
              "ratio <= 1.2");

// 100,000 look-ups with two placeholders in a table of 5,000 texts; the argument is the player's
// force (0: the stored force is read too; 2: the "_2" variant is searched first). Anchor: the same
// look-ups as one std::unordered_map find each plus the same formatting (goal: at most 2x).
static void BM_TextLookUpsWithPlaceholders(benchmark::State& state) {
    // Called for its effect alone: the writable path has to be set before the player's force is
    // stored.
    benchFolder();
    const int keys = 5000;
    const int lookUps = 100000;
    std::string text;
    std::unordered_map<std::string, std::string> plain;
    for (int k = 0; k < keys; ++k) {
        // The doubled backslash leaves a backslash and an n in the text rather than a line break,
        // so each entry stays on one line of the table.
        const std::string value = "Use {0} to gain {1} of item " + std::to_string(k) + ".\\nReally?";
        text += std::to_string(100000 + k) + "=" + value + "\n";
        plain[std::to_string(100000 + k)] = value;
    }
    HVRIniParser* table = HVRIniParser::create();
    table->retain();
    table->parseText(text);
    std::vector<std::string> keyTexts;
    // 7919 and 5000 share no factor, so this visits each key once in a scattered order: offsets 0,
    // 2919, 838 and so on. The product stays below 40 million and fits an int.
    for (int k = 0; k < keys; ++k) keyTexts.push_back(std::to_string(100000 + (k * 7919) % keys));
    const std::vector<std::string> arguments = {"a Wood Crate", "1,000"};
    HVRGlobalData::shared()->setPlayerForce(static_cast<int>(state.range(0)));
    size_t total = 0;
    paired::run(
        state,
        [&] {
            // 100,000 look-ups over 5,000 keys go through the whole key list 20 times.
            for (int i = 0; i < lookUps; ++i) total += table->getObjectByKey(keyTexts[i % keys], arguments).size();
        },
        [&] {
            for (int i = 0; i < lookUps; ++i) {
                auto it = plain.find(keyTexts[i % keys]);
                if (it != plain.end()) total += HVRIniParser::fillPlaceholders(it->second, arguments).size();
            }
        },
        "hash_find_and_format_ms");
    benchmark::DoNotOptimize(total);
    state.SetItemsProcessed(state.iterations() * lookUps);
    // Puts the force back to 0, so the variant search does not carry over into benchmarks that run
    // later in the process.
    HVRGlobalData::shared()->setPlayerForce(0);
    table->release();
    engine::AutoreleasePool::getInstance()->clear();
}
BENCHMARK(BM_TextLookUpsWithPlaceholders)->Arg(0)->Arg(2)->UseManualTime()->Unit(benchmark::kMillisecond);
HVR_BENCH_ROW("BM_TextLookUpsWithPlaceholders/0",
              "100,000 text look-ups with two placeholders",
              "a hash find plus the same formatting",
              "hash_find_and_format_ms",
              "ratio <= 2");
HVR_BENCH_ROW("BM_TextLookUpsWithPlaceholders/2",
              "the same, force variant",
              "a hash find plus the same formatting",
              "hash_find_and_format_ms",
              "ratio <= 2");
