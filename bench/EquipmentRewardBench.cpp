#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <unordered_map>
#include <vector>

#include "Engine.h"
#include "RunFolder.h"
#include "command/MailCommands.h"
#include "controller/HVREQUMController.h"
#include "model/HVRDictReader.h"
#include "model/HVRGlobalData.h"
#include "model/HVRMailInfo.h"
#include "scene/HVRSceneContainer.h"
#include "BenchClient.h"
#include "Goals.h"
#include "Paired.h"
#include "Smoke.h"

using namespace engine;

namespace {

constexpr const char* kRewardMail = "reward-mail";

// A "mail.reward" answer whose "hero_equip" holds `pieces` pieces of three shipped items, each
// stronger than the one before, so that every one is the strongest of its post when it comes.
Dictionary* equipmentAnswer(int pieces) {
    static const char* const kItems[] = {"1000101", "1000102", "1000100"};
    Array* list = Array::createWithCapacity(static_cast<size_t>(pieces));
    for (int i = 0; i < pieces; ++i) {
        Dictionary* piece = Dictionary::create();
        piece->setObject(String::create("eq-" + std::to_string(100000 + i)), "uuid");
        piece->setObject(String::create(kItems[i % 3]), "itemId");
        piece->setObject(String::create(std::to_string(10 + i)), "power");
        piece->setObject(String::create("0"), "heroid");
        piece->setObject(String::create("0"), "sta");
        piece->setObject(String::create("101," + std::to_string(i % 7 + 1) + "|102,2"), "attr");
        list->addObject(piece);
    }
    Dictionary* params = Dictionary::create();
    params->setObject(list, "hero_equip");
    Dictionary* answer = Dictionary::create();
    answer->setObject(String::create("mail.reward"), "cmd");
    answer->setObject(params, "params");
    return answer;
}

// The anchor's piece: what a plain table keeps of one.
struct PlainPiece {
    int itemId = 0;
    int power = 0;
    std::string attributes;
};

}  // namespace

// A "mail.reward" answer of 20,000 hero-equipment pieces handled by its command (each piece read
// with its database item, kept, and checked for the strongest of its post), beside the same
// pieces read and inserted into a plain std::unordered_map (the anchor).
static void BM_MailRewardEquipment(benchmark::State& state) {
    const std::string writable = (std::filesystem::temp_directory_path() / "hvr-equipment-reward-bench/").string();
    std::filesystem::create_directories(writable);
    startBenchClient(writable, [] { return HVRSceneContainer::create(); });
    HVREQUMController::purgeData();
    const int pieces = static_cast<int>(state.range(0));
    HVRSafeObject<Dictionary> answer(equipmentAnswer(pieces));
    HVRGlobalData::MailMap& mails = HVRGlobalData::shared()->mails;
    size_t owned = 0;
    auto figure = [&] {
        HVRMailInfo* mail = HVRMailInfo::create();
        mail->uid = kRewardMail;
        mails[kRewardMail] = mail;
        auto* command = new MailGetRewardCommand(kRewardMail, 2);
        command->handleRecieve(answer.get());
        command->release();
        owned = HVREQUMController::getInstance()->getAllEquipments().size();
    };
    std::unordered_map<std::string, PlainPiece> plain;
    auto anchor = [&] {
        using R = HVRDictReader;
        plain.clear();
        for (Ref* element : *R::getArray(R::getDict(answer.get(), "params"), "hero_equip")) {
            auto* d = dynamic_cast<Dictionary*>(element);
            if (!d) continue;
            plain.emplace(R::getString(d, "uuid"), PlainPiece{R::getInt(d, "itemId"), R::getInt(d, "power"), R::getString(d, "attr")});
        }
        benchmark::DoNotOptimize(plain.size());
    };
    bool allKept = true;
    paired::run(state, figure, anchor, "map_ms", [&] {
        allKept = allKept && owned == static_cast<size_t>(pieces) && plain.size() == static_cast<size_t>(pieces);
        HVREQUMController::purgeData();
        mails.erase(kRewardMail);
        Director::getInstance()->mainLoop(1.0f / 60);
    });
    if (!allKept) state.SkipWithError("the answer's pieces were not all kept");
    Director::getInstance()->end();
    leaveBenchFolder(writable);
}
BENCHMARK(BM_MailRewardEquipment)->Arg(smoke::sized(20000, 200))->UseManualTime()->Unit(benchmark::kMillisecond);
HVR_BENCH_ROW("BM_MailRewardEquipment/20000",
              "a \"mail.reward\" answer of 20,000 hero-equipment pieces through its command, each the strongest of its post when it comes",
              "the same pieces read into a plain `std::unordered_map`", "map_ms", "time_ms < 50; ratio <= 6");
