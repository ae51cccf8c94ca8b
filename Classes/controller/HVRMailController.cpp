#include "controller/HVRMailController.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <vector>

#include <nlohmann/json.hpp>

#include "Ext/ChatService/ChatServiceTarvel.h"
#include "command/ChatCommands.h"
#include "controller/JNIScheduleObject.h"
#include "model/HVRDictReader.h"
#include "model/HVRGlobalData.h"
#include "model/HVRMailDialogInfo.h"
#include "model/HVRMailInfo.h"
#include "model/HVRPlayerInfo.h"
#include "network/HttpTransfer.h"

HVRMailController::HVRMailController() : m_mails(engine::Dictionary::create()) {
    // The Java chat's mail gate reads the switch through the schedule object.
    JNIScheduleObject::getInstance();
}

void HVRMailController::notifyMailMsgToAndroid(engine::Array* list, const std::string& channelId,
                                               const std::string& extra, bool flag) {
    const int key = ChatServiceTarvel::m_curSendMailIndex;
    chatMailArrays[key] = list ? list : engine::Array::create();
    ChatServiceTarvel::notifyMessageIndex(key, channelId, extra, flag);
    ChatServiceTarvel::m_curSendMailIndex = key + 1;
}

HVRMailDialogInfo* HVRMailController::parseChatRoomDic(engine::Dictionary* message, bool, bool, bool) {
    if (!message) return nullptr;
    HVRMailDialogInfo* dialog = HVRMailDialogInfo::create();
    if (dialog) dialog->parse(message);
    return dialog;
}

namespace {

engine::Ref* engineValue(const nlohmann::json& value) {
    if (value.is_object()) {
        engine::Dictionary* dict = engine::Dictionary::create();
        for (auto it = value.begin(); it != value.end(); ++it)
            if (engine::Ref* member = engineValue(it.value())) dict->setObject(member, it.key());
        return dict;
    }
    if (value.is_array()) {
        engine::Array* array = engine::Array::create();
        for (const nlohmann::json& item : value)
            if (engine::Ref* member = engineValue(item)) array->addObject(member);
        return array;
    }
    if (value.is_string()) return engine::String::create(value.get<std::string>());
    if (value.is_null() || value.is_discarded()) return nullptr;
    return engine::String::create(value.dump());
}

}  // namespace

engine::Dictionary* HVRMailController::parseChatRoomJsonMsg(const std::string& text) const {
    const nlohmann::json parsed = engine::network::parseJsonAnswer(text.data(), text.size());
    return parsed.is_object() ? static_cast<engine::Dictionary*>(engineValue(parsed)) : nullptr;
}

void HVRMailController::setOldOpenMailInfo(HVRMailInfo* mail) { m_oldOpenMail = mail; }

void HVRMailController::getAllianceMember() {
    const HVRPlayerInfo& player = HVRGlobalData::shared()->playerInfo;
    if (!player.isInAlliance()) return;
    auto* command = new GetInviteeCommand();
    command->putParam("allianceId", engine::String::create(player.getAllianceId()));
    command->sendAndRelease();
}

void HVRMailController::addMail(engine::Dictionary* mail, bool, bool) {
    const std::string uid = HVRDictReader::getString(mail, "uid");
    if (!uid.empty()) m_mails->setObject(mail, uid);
}

void HVRMailController::sendMail(const std::string& name, const std::string&, const std::string& contents,
                                 const std::string&, const std::string&, bool, int, const std::string&, bool) {
    m_sent.push_back({name, contents});
}

engine::Array* HVRMailController::getSortMailByTime(engine::Array* uids) const {
    if (!uids) return nullptr;
    const auto& mails = HVRGlobalData::shared()->mails;
    constexpr int64_t kOldest = std::numeric_limits<int64_t>::min();
    auto timeOf = [&mails](engine::Ref* uid) -> int64_t {
        auto* text = dynamic_cast<engine::String*>(uid);
        if (!text) return kOldest;
        auto found = mails.find(text->getString());
        return found != mails.end() && found->second ? static_cast<int64_t>(found->second->createTime) : kOldest;
    };
    // A stable sort; each uid is held while the array is refilled.
    std::vector<engine::Ref*> order(uids->begin(), uids->end());
    std::stable_sort(order.begin(), order.end(),
                     [&timeOf](engine::Ref* a, engine::Ref* b) { return timeOf(a) > timeOf(b); });
    for (engine::Ref* uid : order) uid->retain();
    uids->removeAllObjects();
    for (engine::Ref* uid : order) {
        uids->addObject(uid);
        uid->release();
    }
    return uids;
}
