/*
 * Times two picture paths against a client started in a scratch folder: a `loadImageAsync`
 * answered from a cache file written beforehand, and the building of item icons from records
 * seeded in the tool controller. Both do their setup before the timed loop and clear the
 * autorelease pool inside it, so freeing what was made is part of the cost. The cache run proves
 * its hits by comparing the callbacks counted with the calls made.
 */
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Engine.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRUrlImageCache.h"
#include "RunFolder.h"
#include "controller/HVRItemIcons.h"
#include "controller/HVRLocalController.h"
#include "controller/HVRToolController.h"
#include "model/HVRGlobalData.h"
#include "BenchClient.h"
#include "Goals.h"

using namespace engine;

namespace {


std::string pictureScratchFolder(const char* name) {
    const std::string folder = (std::filesystem::temp_directory_path() / name).string() + "/";
    std::filesystem::create_directories(folder);
    return folder;
}

// Counts the paths it is handed.
class Asker : public Ref {
public:
    void onImage(Ref* object) { hits += dynamic_cast<String*>(object) != nullptr; }
    long hits = 0;
};

}  // namespace

// One loadImageAsync of an address whose cache file is present and fresh: the callback (made as
// callers make it) runs at once with the file's path.
static void BM_LoadImageAsyncCacheHit(benchmark::State& state) {
    const std::string writable = pictureScratchFolder("hvr-pictures-bench");
    startBenchClient(writable, [] { return Scene::create(); });
    HVRUrlImageCache* cache = HVRUrlImageCache::shared();
    const std::string url = "http://127.0.0.1:8080/HVRUploads/1000123_7.jpg";
    // The stream is a temporary, so the 12,288 bytes are flushed and the file closed by the end of
    // this statement, before the first lookup.
    std::ofstream(cache->getCachePath(url), std::ios::binary) << std::string(12 * 1024, 'x');
    auto* asker = new Asker();
    long calls = 0;
    for (auto _ : state) {
        cache->loadImageAsync(url, CallFuncO::create(asker, &Asker::onImage, nullptr));
        // The mask is zero on calls 1024, 2048 and so on; clearing there keeps autoreleased
        // callbacks from piling up over a long run.
        if ((++calls & 1023) == 0) AutoreleasePool::getInstance()->clear();
    }
    AutoreleasePool::getInstance()->clear();
    if (asker->hits != calls) state.SkipWithError("a call missed the cache");
    asker->release();
    state.SetItemsProcessed(calls);
    leaveBenchFolder(writable);
}
BENCHMARK(BM_LoadImageAsyncCacheHit);
HVR_BENCH_ROW("BM_LoadImageAsyncCacheHit", "a cache hit of `loadImageAsync`");

// Builds the icons of `range` owned items (quality background, picture, count badge for every
// third) in fresh slots, with their count, description and name labels.
static void BM_CreateGoodsIcons(benchmark::State& state) {
    const std::string writable = pictureScratchFolder("hvr-pictures-bench");
    startBenchClient(writable, [] { return Scene::create(); });
    HVRToolController* tools = HVRToolController::getInstance();
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        HVRToolInfo* item = tools->getToolInfoById(200000 + i);
        item->icon = "item1021";
        // Item 9, for example, gets color 2, type 3 and count 1009; of 1,000 items, 334 have type
        // 3.
        item->color = i % 7;
        item->type = i % 3 == 0 ? 3 : 1;
        item->para = "2500";
        item->cnt = 1000 + i;
        item->name = "item_name";
        item->des = "item_description";
    }
    Label* countLabel = Label::createWithSystemFont("", "", 20);
    Label* description = Label::createWithSystemFont("", "", 20);
    Label* name = Label::createWithSystemFont("", "", 20);
    // The labels are autoreleased and have no parent, so without these references the first pool
    // clear in the loop would free them while later iterations still use them.
    countLabel->retain();
    description->retain();
    name->retain();
    for (auto _ : state) {
        for (int i = 0; i < count; ++i) {
            // The slot is never given a parent, so the clear that ends the iteration frees it with
            // its icon.
            Node* slot = Node::create();
            slot->setContentSize(Size(105, 105));
            HVRCommonUtils::createGoodsIcon(200000 + i, slot, Size(105, 105), countLabel, description, name);
        }
        AutoreleasePool::getInstance()->clear();
    }
    countLabel->release();
    description->release();
    name->release();
    state.SetItemsProcessed(state.iterations() * count);
    leaveBenchFolder(writable);
}
BENCHMARK(BM_CreateGoodsIcons)->Arg(1000)->Unit(benchmark::kMillisecond);
HVR_BENCH_ROW("BM_CreateGoodsIcons/1000", "1,000 item icons built with `createGoodsIcon`");
