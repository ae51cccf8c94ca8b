#include <benchmark/benchmark.h>

#include <rapidxml/rapidxml.hpp>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "BenchWindow.h"
#include "Engine.h"
#include "Ext/GUI/HVRAnimationFrame.h"
#include "Ext/HVRXMLParser.h"
#include "Goals.h"
#include "Paired.h"
#include "RunFolder.h"
#include "controller/HVRZombieConfig.h"
#include "scene/building/HVRZombieManager.h"

using namespace engine;

namespace {

constexpr int kWalkers = 30;

// A folder of the run's own for the zombie file and the key-value store; removed at exit.
struct ZombieFolder : RunFolder {
    ZombieFolder() : RunFolder("hvr-zombie-bench") { std::filesystem::create_directories(path + "local"); }
};

ZombieFolder& folder() {
    static ZombieFolder f;
    return f;
}

// A zombie file with `segments` road segments of six points, half on each road, beside the settings.
std::string zombieFile(int segments) {
    std::string road1, road2, items;
    for (int i = 0; i < segments; ++i) {
        const std::string id = std::to_string(3000 + i);
        std::string& road = i % 2 ? road2 : road1;
        road += (road.empty() ? "" : ",") + id;
        std::string position;
        for (int p = 0; p < 6; ++p)
            position += (p ? "|" : "") + std::to_string(1000 + 40 * p + i) + "," + std::to_string(1500 + (p % 2) * 40);
        items += "    <ItemSpec id=\"" + id + "\" position=\"" + position + "\" action=\"" +
                 (i % 3 ? "move" : "attack") + "\"/>\n";
    }
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Database>\n  <Group name=\"zombie_event\">\n"
           "    <ItemSpec id=\"1000\" delay=\"0\" groupcount=\"5\" max=\"" + std::to_string(kWalkers) +
           "\" daymax=\"500\" reward_item=\"200001,200002\" reward_limit=\"5,10,20\" reward_diamond=\"1,5,20\""
           " reward_rate=\"20,10,70\" reward_resources1=\"3|2000,0|2000\" reward=\"zombie1,1|bana,1\""
           " speed=\"30,40\" resource=\"zombie1,bana\" resource2=\"bana\" part1=\"60,90\" part2=\"120\""
           " road1=\"" + road1 + "\" road2=\"" + road2 + "\"/>\n" + items + "  </Group>\n</Database>\n";
}

void writeFile(const std::string& text) {
    std::ofstream(folder().path + HVRZombieConfig::kFile) << text;
    FileUtils* files = FileUtils::getInstance();
    files->setWritablePath(folder().path);
    files->setSearchPaths({folder().path});
}

void addFrames() {
    SpriteFrameCache* frames = SpriteFrameCache::getInstance();
    frames->addSpriteFrame(SpriteFrame::create("zombie.png", Rect(0, 0, 120, 120)), "zombie_zhuanquan.png");
    for (const char* kind : {"zombie1", "bana"})
        for (const char* way : {"_N_move_", "_S_move_", "_W_move_"})
            for (int i = 0; i <= 8; ++i)
                frames->addSpriteFrame(SpriteFrame::create("zombie.png", Rect(0, 0, 60, 80)),
                                       std::string(kind) + way + std::to_string(i) + ".png");
}

}  // namespace

// One frame of the city's zombie manager with 30 zombies walking their roads (patrols and one-way
// walks, a leg of 40 points a second or so, new frames at each leg): the director's step with the
// manager's update, the walks' moves and leg changes and the zombies' frame animations. The anchor,
// in the same iterations: 30 plain sprites each given a position and a sprite frame, the least a
// walking zombie changes in a frame.
static void BM_ZombieFrame30(benchmark::State& state) {
    openBenchWindow();
    writeFile(zombieFile(20));
    addFrames();
    Director* director = Director::getInstance();
    director->runWithScene(Scene::create());
    director->mainLoop(1.0f / 60);
    HVRZombieManager* manager = HVRZombieManager::create();
    director->getRunningScene()->addChild(manager);
    for (int i = 0; i < kWalkers; ++i)
        manager->createNewZombie(i % 2 ? "bana" : "zombie1", i % 2 ? 100 + i % 10 : i % 10, 30.0f + i % 10, false);
    director->mainLoop(1.0f / 60);
    if (manager->getWalkers().size() != static_cast<size_t>(kWalkers)) {
        state.SkipWithError("the zombies did not walk");
        return;
    }
    std::vector<Sprite*> sprites;
    Node* plain = Node::create();
    director->getRunningScene()->addChild(plain);
    SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName("zombie1_S_move_0.png");
    for (int i = 0; i < kWalkers; ++i) {
        Sprite* sprite = Sprite::createWithSpriteFrame(frame);
        plain->addChild(sprite);
        sprites.push_back(sprite);
    }
    float t = 0;
    paired::run(
        state, [&] { director->mainLoop(1.0f / 60); },
        [&] {
            t += 1.0f / 60;
            for (int i = 0; i < kWalkers; ++i) {
                Sprite* sprite = sprites[static_cast<size_t>(i)];
                sprite->setPosition(1000 + 30 * t + i, 1500);
                sprite->setSpriteFrame(frame);
            }
        },
        "sprites_ms");
    state.counters["walking"] = static_cast<double>(manager->getWalkers().size());
    director->end();
}
BENCHMARK(BM_ZombieFrame30)->UseManualTime()->Unit(benchmark::kMicrosecond);
HVR_BENCH_ROW("BM_ZombieFrame30",
              "one frame of the city's zombie manager with 30 zombies walking",
              "30 plain sprites each given a position and a frame",
              "sprites_ms",
              "time_us < 50");

// Reading "local/zombie_event.xml" of 200 road segments (100 a road, the most a road keeps) with the
// settings: the XML reader and the configuration's lists, paths and parts. The anchor, in the same
// iterations: the file's bytes read and parsed by rapidxml alone.
static void BM_ZombieFileRead200(benchmark::State& state) {
    const std::string text = zombieFile(200);
    writeFile(text);
    const std::string path = FileUtils::getInstance()->fullPathForFilename(HVRZombieConfig::kFile);
    size_t segments = 0;
    paired::run(
        state,
        [&] {
            HVRXMLParser* reader = HVRXMLParser::parseWithFile(HVRZombieConfig::kFile, HVRZombieConfig::kFile);
            HVRZombieConfig config;
            config.read(reader);
            if (reader) reader->release();
            segments = config.road1Paths.size() + config.road2Paths.size();
            benchmark::DoNotOptimize(config);
        },
        [&] {
            std::string bytes = FileUtils::getInstance()->getStringFromFile(path);
            bytes.push_back('\0');
            rapidxml::xml_document<> document;
            document.parse<0>(&bytes[0]);
            benchmark::DoNotOptimize(document.first_node());
        },
        "rapidxml_ms");
    state.counters["segments"] = static_cast<double>(segments);
    if (segments != 200) state.SkipWithError("the file did not read whole");
}
BENCHMARK(BM_ZombieFileRead200)->UseManualTime()->Unit(benchmark::kMicrosecond);
HVR_BENCH_ROW("BM_ZombieFileRead200",
              "reading \"local/zombie_event.xml\" of 200 road segments",
              "rapidxml parsing the same bytes alone",
              "rapidxml_ms",
              "time_ms < 2");
