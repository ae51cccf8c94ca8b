// Fuzzes what the server sends unasked: any JSON object, turned into engine dictionaries, goes to
// the push dispatcher as it stands and under a route name picked from the input (its whole text as
// the push's params), and is applied by the login loader as a whole login data set. Invalid JSON
// is ignored. Every game singleton and the director start afresh for each input.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Engine.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRSingleton.h"
#include "JsonToDict.h"
#include "../support/RunFolder.h"
#include "command/PushBase.h"
#include "model/HVRGlobalData.h"
#include "network/HttpClient.h"

namespace {

// The game data as the road leaves it once the login data set has been applied: every route is open.
void startSession() {
    HVRGlobalData* data = HVRGlobalData::shared();
    data->setWorldTime(1450000000, 8);
    data->initFinished = true;
    data->allPushesEnabled = true;
}

void endSession() {
    HVRSingletonRegistry::purgeAll();
    engine::network::HttpClient::destroyInstance();
    engine::Director::getInstance()->end();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::setLogSink([](const std::string&) {});
    // The key-value store and whatever else writes go to a folder of the run's own.
    static RunFolder run("hvr-push-fuzz");
    if (!run.path.empty()) engine::FileUtils::getInstance()->setWritablePath(run.path);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    engine::Dictionary* message = jsonTextToDict(text);
    if (!message) return 0;
    message->retain();

    // As it stands: its own "cmd", if any.
    startSession();
    PushBase::handleResponse(message);
    endSession();

    // Under a route name the input picks, with the whole input as the params.
    const std::vector<std::string>& names = PushBase::routes().names();
    if (!names.empty()) {
        startSession();
        engine::Dictionary* routed = engine::Dictionary::create();
        routed->setObject(engine::String::create(names[std::hash<std::string>()(text) % names.size()]), "cmd");
        routed->setObject(message, "params");
        PushBase::handleResponse(routed);
        endSession();
    }

    // As the login data set, applied by the loader's 47 steps at once.
    HVRGlobalData::shared()->setWorldTime(1450000000, 8);
    HVRCommonUtils::parseData(message);
    endSession();

    message->release();
    return 0;
}
