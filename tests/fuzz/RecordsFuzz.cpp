// Fuzzes the record parsers: any JSON object, turned into engine dictionaries, is fed to every
// chat, equipment, activity, alliance war and small-record parser, whole and by its parts (each
// value that is a dictionary is parsed too). Invalid JSON is ignored; the input text itself also
// goes to the fight-log reader, which reads JSON of its own.

#include <cstddef>
#include <cstdint>
#include <string>

#include "Engine.h"
#include "JsonToDict.h"
#include "Ext/HVRCommonUtils.h"
#include "controller/HVRActivityController.h"
#include "controller/HVRCompTimeForPlayController.h"
#include "controller/HVREQUMController.h"
#include "controller/HVREquipmentController.h"
#include "controller/HVRGoldMineController.h"
#include "controller/HVRSocialController.h"
#include "model/HVRAchievementInfo.h"
#include "model/HVRActivityEventInfo.h"
#include "model/HVRActivityEventObj.h"
#include "model/HVRActivityInfo.h"
#include "model/HVRAffairInfo.h"
#include "model/HVRAllianceActInfo.h"
#include "model/HVRAllianceDonateInfo.h"
#include "model/HVRAllianceFightInfo.h"
#include "model/HVRAllianceGiftInfo.h"
#include "model/HVRAllianceRankInfo.h"
#include "model/HVRAllianceTeamInfo.h"
#include "model/HVRAllianceTerritoryInfo.h"
#include "model/HVRChatInfo.h"
#include "model/HVRChatMailInfo.h"
#include "model/HVRChatShieldInfo.h"
#include "model/HVRDailyActBoxInfo.h"
#include "model/HVRDailyActItemInfo.h"
#include "model/HVRDictReader.h"
#include "model/HVREQUMinfo.h"
#include "model/HVREnemyInfo.h"
#include "model/HVREquipSuitInfo.h"
#include "model/HVREquipmentInfo.h"
#include "model/HVREquipmentRankInfo.h"
#include "model/HVRFirstPayInfo.h"
#include "model/HVRGlobalData.h"
#include "model/HVRMailDialogInfo.h"
#include "model/HVRMailInfo.h"
#include "model/HVRYuanJunInfo.h"

namespace {

void parseAll(engine::Dictionary* d) {
    HVRChatInfo chat(d);
    HVRChatMailInfo::create(chat, true);
    HVRChatShieldInfo shield;
    shield.maxCount = 3;
    shield.addToList(d);
    shield.parse(dynamic_cast<engine::Array*>(d->objectForKey("list")));
    shield.isReachLimit();

    HVRMailInfo* mail = HVRMailInfo::create();
    HVRMailDialogInfo* dialog = HVRMailDialogInfo::create();
    dialog->parse(d);
    HVRChatMailInfo::create(mail, dialog, true, 0);

    HVREquipmentInfo equipment(d);
    std::string shown;
    float value = 0;
    equipment.getPartDiasValues(shown, value);
    HVREquipSuitInfo suit(d);
    HVREquipmentRankInfo::create()->update(d);
    HVREQUMinfo piece(d);
    piece.getShowEffect();
    piece.getQualityByColor();
    HVREQUMinfo definition(d, true);

    HVRActivityEventInfo score;
    score.parse(d);
    HVRActivityEventObj* entry = HVRActivityEventObj::create();
    entry->parse(d);
    entry->toDic();
    HVRActivityInfo::create()->parse(d);
    HVRAchievementInfo achievement;
    achievement.updateData(d);
    achievement.visible = true;
    achievement.updateNumData(d);
    HVRDailyActItemInfo task;
    task.initData(d);
    task.updateData(d, true);
    task.getIcon();
    HVRDailyActBoxInfo::create()->updateData(d);
    HVRFirstPayInfo firstPay;
    firstPay.parse(d);
    HVRCommonUtils::initActivity(d);
    HVRCommonUtils::initAct7DayTaskInfo(d, true);

    HVRYuanJunInfo::create()->parseInfo(d);
    HVRAllianceTeamInfo::create()->parseInfo(d);
    HVRAllianceTerritoryInfo::create()->parseInfo(d);
    HVRAllianceActInfo siege;
    siege.parse(d);
    HVRAllianceGiftInfo::create()->updateInfo(d);
    HVRAllianceDonateInfo::create()->update(d, HVRDictReader::getDouble(d, "refreshTime"));
    HVRAllianceRankInfo::create()->update(d);

    HVRAffairInfo::create()->parse(d);
    HVREnemyInfo::create(d);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::setLogSink([](const std::string&) {});
    HVRGlobalData::shared()->setWorldTime(1450000000, 8);
    // A force above 0 keeps the text table from reading the key-value store (a file).
    HVRGlobalData::shared()->setPlayerForce(2);
    HVRGlobalData::shared()->playerInfo.allianceInfo.uid = "al1";
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    HVRAllianceFightInfo line;
    line.parseInfo(text);
    if (engine::Dictionary* d = jsonTextToDict(text)) {
        parseAll(d);
        for (const auto& item : *d)
            if (auto* inner = dynamic_cast<engine::Dictionary*>(item.second)) parseAll(inner);
    }
    // Nothing may pile up between inputs.
    HVRGlobalData::shared()->playerInfo.allianceInfo.territory.clear();
    HVREquipmentController::purgeData();
    HVRActivityController::purgeData();
    HVRCompTimeForPlayController::purgeData();
    HVRGoldMineController::purgeData();
    HVRSocialController::purgeData();
    engine::AutoreleasePool::getInstance()->clear();
    return 0;
}
