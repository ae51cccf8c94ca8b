/*
 * Holds the alliance state that other screens ask about: a table of rights per rank, loaded from
 * the database, and a log of events limited in size. The log is a map by key plus a set ordered by
 * time, and the two must change together, because trimming finds the oldest event through the set.
 * The announcement sits in the map alone, which keeps it out of trimming. The entry points check
 * their conditions against the game data, then send a command or open a dialog; onLeaveSuccess
 * resets the alliance data and the views that depend on it.
 */
#include "controller/HVRAllianceManager.h"

#include "Ext/ChatService/ChatServiceTarvel.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRDevice.h"
#include "Ext/HVRGameDataNotifications.h"
#include "Ext/HVRNotificationCenter.h"
#include "Ext/HVRXMLParser.h"
#include "command/AllianceCooperationCommands.h"
#include "command/KingdomCommands.h"
#include "controller/HVRBuildingController.h"
#include "controller/HVRChatController.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRLocalController.h"
#include "controller/HVRMainScreenSeam.h"
#include "controller/HVRSoundController.h"
#include "model/HVRDictReader.h"
#include "model/HVRGlobalData.h"
#include "model/HVRMailInfo.h"
#include "model/HVRRecordHelpers.h"
#include "scene/world/HVRWorldController.h"

using namespace engine;

namespace {

// Item ids map to rows by subtraction: 7103 gives row 2, which getRankRights returns for rank 3.
constexpr int kFirstRankRowId = 7101;
constexpr int kMarketBuildingType = 401000;
constexpr int kWarHallBuildingType = 407000;
constexpr int kTeleportInvitationMailType = 26;

const std::vector<int>& noRights() {
    // Static, so that getRankRights can return a reference to an empty row for a rank out of
    // range.
    static const std::vector<int> none;
    return none;
}

bool ownsBuilding(int type) { return HVRBuildingController::getInstance()->getMaxLvBuildByType(type, 999) > 0; }

void buildingHint(const char* key) { HVRCommonUtils::flyHint("", "", HVRRecordHelpers::text(key), 2, 3.0f); }

Dictionary* tileArgs(int tileIndex) {
    Dictionary* args = Dictionary::create();
    args->setObject(Integer::create(tileIndex), "tileIndex");
    return args;
}

}  // namespace

// The position in this list is the right's index, so it must change in step with RankType: "kick"
// stands at 6, the value of kRankKick.
const char* const HVRAllianceManager::kRankFields[kRankTypeCount] = {
    "rankname", "flag",          "briefname",        "name",         "dissolve",     "transfer", "kick",
    "slogan",   "recruitment",   "invite",           "announcement", "alliancelanguage",
    "allianceshop", "alliancescience", "allianceactivity", "comment", "rankdown", "rankup", "quit",
    "rankdetails",  "help",      "trade",            "member",       "allmail",      "changecolor"};

void HVRAllianceManager::initSingleton() {
    addAnnounceEvent();
    loadRankRights();
}

// --- rights ---

void HVRAllianceManager::loadRankRights() {
    // The rows are emptied first, because the loop below skips a row that already has values and a
    // reload would keep the old rights.
    for (std::vector<int>& row : m_rankRights) row.clear();
    HVRXMLParser* database = HVRLocalController::shared()->DBXMLManager();
    if (!database) return;
    for (const Dictionary::Entry& entry : *database->getGroupByKey("rank")) {
        auto* item = dynamic_cast<Dictionary*>(entry.second);
        if (!item) continue;
        const int row = HVRDictReader::getInt(item, "id") - kFirstRankRowId;
        if (row < 0 || row >= static_cast<int>(m_rankRights.size())) continue;
        // The first item of a rank decides: a second one would only append past its 25 values.
        if (!m_rankRights[row].empty()) continue;
        for (const char* field : kRankFields) m_rankRights[row].push_back(HVRDictReader::getInt(item, field));
    }
}

const std::vector<int>& HVRAllianceManager::getRankRights(int rank) const {
    if (rank < 1 || rank > static_cast<int>(m_rankRights.size())) return noRights();
    return m_rankRights[rank - 1];
}

bool HVRAllianceManager::checkRight(int type, int rank) const {
    const std::vector<int>& row = getRankRights(rank);
    // The sign is tested before the cast, which would turn a negative type into a huge index.
    // checkRight(6, 3) reads "kick" from item 7103, and only the value 1 grants the right.
    if (type < 0 || static_cast<size_t>(type) >= row.size() || row.size() < kRankTypeCount) return false;
    return row[type] == 1;
}

// --- events ---

void HVRAllianceManager::addAnnounceEvent() {
    const HVRAllianceInfo& alliance = HVRGlobalData::shared()->playerInfo.allianceInfo;
    auto found = m_events.find(kAnnounceEventKey);
    if (found != m_events.end()) {
        // A refresh stamps the current time, while the first insertion below takes the alliance
        // record's own stamp.
        found->second->time = HVRGlobalData::shared()->getTimeStamp();
        found->second->fixedText = alliance.announce;
        return;
    }
    HVRAllianceEventInfo* event = HVRAllianceEventInfo::create();
    event->time = alliance.firstUpdateStamp;
    event->fixedText = alliance.announce;
    event->type = 5;
    event->timeText = kAnnounceEventKey;
    m_events[kAnnounceEventKey] = event;
}

HVRAllianceEventInfo* HVRAllianceManager::putEvent(const Dictionary* dict) {
    if (!dict) return nullptr;
    const std::string key = HVRDictReader::getString(dict, "ct");
    // The announcement's key is refused here, so an incoming event can't replace it or enter it in
    // the age set.
    if (key.empty() || key == kAnnounceEventKey) return nullptr;
    auto found = m_events.find(key);
    if (found != m_events.end()) {
        // The set finds its entry by the old time, so the entry is removed before parse can change
        // that time; otherwise a stale pair would stay behind and later trim the wrong event.
        m_eventAges.erase({found->second->time, key});
        found->second->parse(dict);
        m_eventAges.insert({found->second->time, key});
        return found->second.get();
    }
    HVRAllianceEventInfo* event = HVRAllianceEventInfo::create();
    event->parse(dict);
    m_events[key] = event;
    m_eventAges.insert({event->time, key});
    // With the 1001st event the smallest (time, key) pair goes, so equal times are decided by key.
    // The set test ends the loop when no event is left that may be removed.
    while (m_events.size() > kMaxEvents && !m_eventAges.empty()) {
        // The key is copied because erasing the set entry destroys the string it holds.
        const std::string oldest = m_eventAges.begin()->second;
        m_eventAges.erase(m_eventAges.begin());
        // The new event can itself be the oldest. It is then dropped at once, and the caller gets
        // null instead of a pointer to a record the map has let go.
        if (oldest == key) event = nullptr;
        m_events.erase(oldest);
    }
    return event;
}

void HVRAllianceManager::clearEvents() {
    // The announcement goes as well, until addAnnounceEvent puts it back.
    m_events.clear();
    m_eventAges.clear();
}

// --- entry points ---

void HVRAllianceManager::sendHelpAllToServer() {
    (new AllianceHelpAllCommand())->sendAndRelease();
    HVRDevice::fabricTriggeringEvent("AllianceHelp", "", "", "", "");
    // The count is cleared before the notification, so observers that read it find 0.
    HVRGlobalData::shared()->playerInfo.allianceHelpCount = 0;
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kAllianceHelpNumChange);
    HVRCommonUtils::flyHint("", "", HVRRecordHelpers::text("115215"), 1, 3.0f);
}

void HVRAllianceManager::callHelp(int qid) {
    auto& queues = HVRGlobalData::shared()->queues;
    auto found = queues.find(qid);
    if (found == queues.end()) return;
    HVRQueueInfo& queue = found->second;
    // The queue is a reference into the game data, so the request is marked as used there at once,
    // without waiting for an answer.
    queue.canAskHelp = false;
    (new AllianceCallHelpCommand(queue.uuid, queue.type, std::to_string(queue.itemId)))->sendAndRelease();
    HVRCommonUtils::flyHint("", "", HVRRecordHelpers::text("115095"), 0, 3.0f);
}

void HVRAllianceManager::startInviteTeleport(const std::string& targetUid, const std::string& allianceId,
                                             int targetPoint) {
    const HVRPlayerInfo& player = HVRGlobalData::shared()->playerInfo;
    if (targetUid.empty() || allianceId.empty() || allianceId != player.getAllianceId()) return;
    if (player.allianceInfo.rank <= 2) return;
    (new InviteTeleportCommand(targetUid, allianceId, targetPoint))->sendAndRelease();
}

void HVRAllianceManager::endTeleport(const std::string& mailUid) {
    auto& mails = HVRGlobalData::shared()->mails;
    auto found = mails.find(mailUid);
    if (found == mails.end() || !found->second || found->second->type != kTeleportInvitationMailType) return;
    // The invitation is answered: its buttons stay off when the mail opens again.
    found->second->invite().teleportDeal = 1;
}

void HVRAllianceManager::openYuanYunView(int tileIndex) {
    HVRWorldController* world = HVRWorldController::getInstance();
    const int max = world->getMaxMarchCount();
    // The march limit is tested before the tile, so the alert also appears for a tile of 0 or
    // below. With a limit of 3, the third march out already blocks.
    if (world->getCurrentMarchCount() >= max) {
        world->showMarchAlert(max);
        return;
    }
    if (tileIndex <= 0) return;
    HVRDialogController::getInstance()->openDialog("HVRReinforceTipDlg", tileArgs(tileIndex), false, true);
}

void HVRAllianceManager::openAllianceTradeView(const std::string& uid, int cityLevel, int tileIndex) {
    if (!ownsBuilding(kMarketBuildingType)) return buildingHint("115075");
    Dictionary* args = tileArgs(tileIndex);
    args->setObject(String::create(uid), "uid");
    args->setObject(Integer::create(cityLevel), "cityLevel");
    HVRDialogController::getInstance()->openDialog("HVRAllianceTradeDlg", args, false, true);
}

void HVRAllianceManager::openAllianceMassView(int tileIndex) {
    if (!ownsBuilding(kWarHallBuildingType)) return buildingHint("115127");
    HVRDialogController::getInstance()->openDialog("HVRAllianceMassTeamDlg", tileArgs(tileIndex), false, true);
    HVRSoundController::sharedSound()->playEffects("world_atcbutton");
}

void HVRAllianceManager::openMarketView() {
    // Counted before the market check, so requests that end in the hint count too.
    ++m_marketViewOpens;
    if (!ownsBuilding(kMarketBuildingType)) return buildingHint("115075");
    HVRDialogController* dialogs = HVRDialogController::getInstance();
    Dictionary* args = Dictionary::create();
    args->setObject(String::create(HVRGlobalData::shared()->playerInfo.getAllianceId()), "allianceId");
    args->setObject(Integer::create(0), "flag");
    args->setObject(Integer::create(0), "tab");
    if (HVRBaseDialog* dialog = dialogs->createDialog("HVRAllianceInfoMemberDlg", args))
        dialogs->addDialogInView(dialog, true, false, false);
}

void HVRAllianceManager::onAttackView(int tileIndex) {
    // Tile 0 is let through here. A negative index would wrap in the unsigned cast, -1 becoming
    // 4294967295.
    if (tileIndex < 0) return;
    HVRWorldController::getInstance()->openMarchDeploy(static_cast<uint32_t>(tileIndex), 1, 0, 0, -1, "", 0);
}

void HVRAllianceManager::onLeaveSuccess(Ref* argument) {
    ++m_leaveCount;
    auto* flag = dynamic_cast<Bool*>(argument);
    // A null argument or one of another type counts as true and sends the event.
    if (!flag || flag->getValue()) HVRCommonUtils::addGAEvent("quit", "alliance", 1, "");
    HVRPlayerInfo& player = HVRGlobalData::shared()->playerInfo;
    // The record and the id are cleared before the screen and the observers are told, so they find
    // the player without an alliance. From then on startInviteTeleport refuses every id, as the
    // player's own is empty.
    player.allianceInfo.reset();
    player.setAllianceId("");
    if (auto* screen = HVRMainScreenSeam::current()) screen->onLeaveAllianceForSanBuQu();
    clearEvents();
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kAllianceHelpNumChange);
    // The screen is asked for again instead of keeping the earlier pointer across the
    // notification; without a current screen the step is skipped.
    if (auto* screen = HVRMainScreenSeam::current()) screen->changeChatChannel(0);
    HVRDialogController::getInstance()->removeAllDialog();
    HVRChatController* chat = HVRChatController::getInstance();
    chat->allianceMessages.clear();
    ChatServiceTarvel::resetPlayerIsInAlliance();
    UserDefault* store = UserDefault::getInstance();
    store->setStringForKey("alliance_member_btn_status", "");
    store->flush();
}
