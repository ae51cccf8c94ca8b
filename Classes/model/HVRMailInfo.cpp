#include "model/HVRMailInfo.h"

#include "model/HVRDictReader.h"
#include "model/HVRMailDialogInfo.h"
#include "model/HVRPlayerInfo.h"
#include "model/HVRRecordHelpers.h"

using R = HVRDictReader;

HVRMailInfo* HVRMailInfo::create() {
    auto* info = new HVRMailInfo();
    return engine::autoreleasedOrNull(info, info->init());
}

int HVRMailInfo::channelOf(int type) {
    switch (type) {
        case 4: case 6: case 8: case 9: case 30: case 38: return 4;
        case 13: return 3;
        case 10: case 15: case 16: return 2;
        case 20: return 0;
        case 23: case 24: {
            const int gm = HVRRecordHelpers::ownPlayer().gmFlag;
            return gm == 2 || gm == 5 ? 5 : 0;
        }
        default: return type <= 1 ? 0 : 1;
    }
}

void HVRMailInfo::parse(const engine::Dictionary* d) {
    pic.clear();
    R::readIfPresent(d, "pic", pic);
    R::readIfPresent(d, "picVer", picVer);
    type = R::getInt(d, "type");
    channel = channelOf(type);
    uid = R::getString(d, "uid");
    createTime = HVRRecordHelpers::secondsFromMs(R::getInt64(d, "createTime"));
    rewardId = R::getString(d, "rewardId");
    status = R::getInt(d, "status");
    senderLabel = R::getString(d, "oldName");
    fromName = R::getString(d, "fromName");
    if (senderLabel.empty()) senderLabel = fromName;
    fromUid = R::getString(d, "fromUid");
    alliance = R::getString(d, "alliance");
    R::readIfPresent(d, "contents", contents);
    dialogs = nullptr;
    engine::Array* chats = R::findArray(d, "chats");
    if (chats && (channel == 0 || type == 23 || type == 24)) {
        engine::Array* messages = engine::Array::create();
        for (engine::Ref* object : *chats) {
            auto* entry = dynamic_cast<engine::Dictionary*>(object);
            if (!entry) continue;
            HVRMailDialogInfo* message = HVRMailDialogInfo::create();
            message->parse(entry);
            messages->addObject(message);
        }
        dialogs = messages;
    }
}
