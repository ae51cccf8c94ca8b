#include "command/GeneralCommands.h"

#include "Ext/HVRCityNotifications.h"
#include "Ext/HVRNotificationCenter.h"
#include "model/HVRDictReader.h"
#include "model/HVRGlobalData.h"

using namespace engine;

InvokeAltarHerotimeCommand::InvokeAltarHerotimeCommand(const std::string& heroId, const std::string& queueUuid)
    : CommandBase("altar.complete", kNoCheck) {
    putParam("id", String::create(heroId));
    putParam("uuid", String::create(queueUuid));
}

// The hero is recruited (status 2); a hero the table lacks gets an entry of its id.
void InvokeAltarHerotimeCommand::onSuccess(Dictionary* params) {
    const std::string heroId = HVRDictReader::getString(params, "altarHeroId");
    if (heroId.empty()) return;
    HVRHeroInfo& hero = HVRGlobalData::shared()->heroes[heroId];
    if (hero.heroId.empty()) hero.heroId = heroId;
    hero.setHeroStatus(2);
    hero.setEndTime(0, true);
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kAltarHeroInvokeSuccess,
                                                                        String::create(heroId));
}
