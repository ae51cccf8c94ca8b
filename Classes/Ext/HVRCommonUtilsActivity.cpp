/*
 * Hands activity data from a server dictionary to the controllers that keep it. One method feeds
 * the event, social and gold-mine controllers; the other rebuilds the seven-day reward flags held
 * by HVRCompTimeForPlayController and then tells the screens to refresh.
 */
#include "Ext/HVRCommonUtils.h"

#include "Ext/HVRGameDataNotifications.h"
#include "Ext/HVRNotificationCenter.h"
#include "command/EventCommands.h"
#include "controller/HVRActivityController.h"
#include "controller/HVRCompTimeForPlayController.h"
#include "controller/HVRGoldMineController.h"
#include "controller/HVRSocialController.h"
#include "model/HVRDictReader.h"
#include "model/HVRRecordHelpers.h"

using R = HVRDictReader;

void HVRCommonUtils::initActivity(engine::Dictionary* d) {
    HVRActivityController* activities = HVRActivityController::getInstance();
    activities->currentEvent.parse(R::findDict(d, "scoreAct"));
    activities->paraseEventObj(R::getArray(d, "activity"));
    HVRSocialController::getInstance()->parse(R::getDict(d, "mine"));
    // Unlike the entries above, this one is skipped when its key is absent, so the gold-mine
    // controller isn't touched.
    if (R::has(d, "goldmine")) HVRGoldMineController::getInstance()->parseGoldMine(R::getDict(d, "goldmine"));
}

void HVRCommonUtils::initAct7DayTaskInfo(engine::Dictionary* d, bool atLogin) {
    // Without the key the old flags stay and no refresh is posted.
    if (!R::has(d, "act7DayTaskInfo")) return;
    auto& flags = HVRCompTimeForPlayController::getInstance()->actRewardFlags;
    flags.clear();
    for (const std::string& part : HVRRecordHelpers::split(R::getString(d, "act7DayTaskInfo"), "|")) {
        std::vector<std::string> pieces = HVRRecordHelpers::split(part, ",");
        // A record must be exactly "id,flag": "5,1|6,0" gives ("5", true) and ("6", false), while
        // "7" alone is dropped.
        if (pieces.size() != 2) continue;
        flags.emplace_back(pieces[0], HVRRecordHelpers::parseInt(pieces[1]) != 0);
        if (atLogin) (new CompTimeForPlayInfoCommand(pieces[0]))->sendAndRelease();
    }
    // Posted after the loop, so observers see the complete new list.
    HVRNotificationCenter* center = HVRNotificationCenter::sharedNotificationCenter();
    center->postNotification(notice::kExcitingEventsAdCellRefresh);
    center->postNotification(notice::kExcitingEventsGameUiRefresh);
}
