/*
 * Keeps the player's friends, friend applications and gold mine round, sends the requests about
 * them and takes in the replies and pushes. Start methods send a command; the matching end method
 * later changes the state and posts notices so that listeners read it again. Friends and
 * applications from others share m_friendTable, told apart by stat. The player's own applications
 * go to m_applications once answered, while m_appliedByMe covers those just sent, so removing a
 * relation means clearing all three. Applications already seen are kept in UserDefault under the
 * player's uid. Mine times are whole seconds compared with the game's time stamp.
 */
#include "controller/HVRGoldMineController.h"

#include <algorithm>

#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRFriendNotifications.h"
#include "Ext/HVRGameDataNotifications.h"
#include "Ext/HVRNotificationCenter.h"
#include "command/FriendCommands.h"
#include "Ext/HVRDevice.h"
#include "controller/HVRCitySeam.h"
#include "controller/HVRGameController.h"
#include "controller/HVRGuideController.h"
#include "controller/HVRToolController.h"
#include "controller/PortActController.h"
#include "model/HVRDictReader.h"
#include "model/HVRFriendInfo.h"
#include "model/HVRGlobalData.h"
#include "model/HVRPlayerInfo.h"
#include "model/HVRRecordHelpers.h"
#include "model/HVRToolInfo.h"

using namespace engine;
using R = HVRDictReader;

namespace {

// Only the front part of the stored key; changing it would make every seen list kept so far
// unreadable.
constexpr char kSeenKey[] = "HVR_APPLYING_UID_KEY";
constexpr size_t kMaxWorkers = 5;
constexpr char kFirstMineGuide[] = "11000000";

void post(const char* name, const std::string& uid) {
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(name, String::create(uid));
}

void post(const char* name) { HVRNotificationCenter::sharedNotificationCenter()->postNotification(name); }

void hint(const std::string& text, const std::string& icon = "") {
    HVRCommonUtils::flyHint(icon, "", text, 0, 3.0f, 0, false, 0);
}

// A friend reply's error in a hint card; true when there was one.
bool friendError(Dictionary* dict) {
    if (!R::has(dict, "errorCode")) return false;
    hint(HVRRecordHelpers::text(R::getString(dict, "errorCode")));
    return true;
}

// A mine reply's error in the red notice; true when there was one.
bool mineError(Dictionary* dict) {
    if (!R::has(dict, "errorCode")) return false;
    HVRCommonUtils::flyText(HVRRecordHelpers::text(R::getString(dict, "errorCode")), Color3B::RED, 0.5f);
    return true;
}

// The uid a delete, reject or accept reply names: "friendUid", else the one the request kept.
std::string replyUid(const Dictionary* dict) {
    return R::has(dict, "friendUid") ? R::getString(dict, "friendUid") : R::getString(dict, "m_friendUid");
}

const std::string& ownUid() { return HVRRecordHelpers::ownPlayer().uid; }

int now() { return HVRGlobalData::shared()->getTimeStamp(); }

// Server milliseconds as whole seconds, within the int range (a bad value reads as 0).
int secondsOf(const Dictionary* dict, const char* key) {
    // For example, 1700000000500 milliseconds become 1700000000 seconds; the fraction is dropped
    // by the cast.
    const double ms = R::getDouble(dict, key) / 1000;
    // Written as a negated test so that NaN also ends here, since every comparison with NaN is
    // false.
    if (!(ms > 0)) return 0;
    // Tested before the cast because converting a double outside the int range is undefined
    // behaviour.
    return ms >= 2147483647.0 ? 2147483647 : static_cast<int>(ms);
}

// The city's workers waiting, when a city is shown.
void tellCityWaiting(int count) {
    if (HVRCitySeam* city = HVRCitySeam::current()) city->setWaitKugongCount(count);
}

HVRFriendInfo* recordIn(Dictionary* table, const std::string& uid) {
    // The cast gives null for a missing entry and for one of another type, so callers need only
    // one null test.
    return uid.empty() ? nullptr : dynamic_cast<HVRFriendInfo*>(table->objectForKey(uid));
}

}  // namespace

HVRGoldMineController::HVRGoldMineController()
    : m_friendTable(Dictionary::create()), m_applications(Dictionary::create()) {
    // Takes the uid known at this moment; the list keeps it until the next initKuGongInfo.
    initKuGongInfo();
}

// --- relations ---

HVRFriendInfo* HVRGoldMineController::getFriend(const std::string& uid) const {
    return recordIn(m_friendTable.get(), uid);
}

int HVRGoldMineController::getRelation(const std::string& uid) const {
    // The friend table has precedence: a uid found in both tables is reported with the stat held
    // there.
    if (HVRFriendInfo* info = getFriend(uid)) return info->stat;
    if (HVRFriendInfo* info = recordIn(m_applications.get(), uid)) return info->stat;
    return HVRFriendInfo::kStranger;
}

bool HVRGoldMineController::isMyFriend(const std::string& uid) const {
    return getRelation(uid) == HVRFriendInfo::kFriend;
}

bool HVRGoldMineController::isBeingAppliedByMe(const std::string& uid) const {
    // The set covers the time between sending a request and its reply, when neither table has a
    // record of it yet.
    return getRelation(uid) == HVRFriendInfo::kAppliedByMe || m_appliedByMe.count(uid) > 0;
}

bool HVRGoldMineController::isApplyingMe(const std::string& uid) const {
    return getRelation(uid) == HVRFriendInfo::kApplyingMe;
}

int HVRGoldMineController::getFriendState(const std::string& uid) const {
    HVRFriendInfo* info = getFriend(uid);
    // The state counts only for friends; someone who is still applying gives kNoState even if the
    // record holds another value.
    return info && info->stat == HVRFriendInfo::kFriend ? info->state : HVRFriendInfo::kNoState;
}

void HVRGoldMineController::setFriend(const std::string& uid, bool isFriend) {
    if (uid.empty()) return;
    if (!isFriend) {
        // Only the friend table changes here: applications and the seen list keep their entries,
        // unlike in endDeleteFriend.
        m_friendTable->removeObjectForKey(uid);
        return;
    }
    // A record already held is replaced by this new one, which has only its uid and stat set here,
    // so other details of the old one are lost.
    HVRFriendInfo* info = HVRFriendInfo::create();
    info->uid = uid;
    info->stat = HVRFriendInfo::kFriend;
    m_friendTable->setObject(info, uid);
}

bool HVRGoldMineController::hasApplyForMe() const {
    if (!friendSwitch) return false;
    for (const auto& entry : *m_friendTable) {
        // The static_cast relies on the table holding nothing but HVRFriendInfo, which is what
        // each setObject on it here stores.
        auto* info = static_cast<HVRFriendInfo*>(entry.second);
        if (info->stat == HVRFriendInfo::kApplyingMe) return true;
    }
    return false;
}

void HVRGoldMineController::checkHasNewApplyForMe() {
    const std::set<std::string> seen = readSeen();
    for (const std::string& uid : m_friendTable->allKeys()) {
        // Posts one notice for each unseen application, whereas endGetFriendsData announces only
        // the first it meets.
        if (isApplyingMe(uid) && !seen.count(uid)) post(notice::kHasNewFriendApply, uid);
    }
}

// --- seen applications ---

std::string HVRGoldMineController::seenKey(const std::string& uid) { return kSeenKey + uid; }

std::set<std::string> HVRGoldMineController::readSeen() const {
    // The player's own uid is part of the key, so two accounts on one device keep separate lists.
    // A stored "12;34;" is read back as the uids 12 and 34.
    const std::string stored = UserDefault::getInstance()->getStringForKey(seenKey(ownUid()));
    const std::vector<std::string> uids = HVRRecordHelpers::split(stored, ";");
    return std::set<std::string>(uids.begin(), uids.end());
}

void HVRGoldMineController::writeSeen(const std::set<std::string>& seen) const {
    std::string text;
    for (const std::string& uid : seen) text += uid + ";";
    UserDefault::getInstance()->setStringForKey(seenKey(ownUid()), text);
}

bool HVRGoldMineController::hasInfoInApplySeenLocal(const std::string& uid) const {
    // An empty uid counts as seen, so it never leads to a new-application notice.
    return uid.empty() || readSeen().count(uid) > 0;
}

void HVRGoldMineController::addInfoToApplySeenLocal(const std::string& uid) {
    // The ";" separates the stored uids, so a uid containing one would come back as two different
    // ones.
    if (uid.empty() || uid.find(';') != std::string::npos) return;
    std::set<std::string> seen = readSeen();
    // insert reports whether the uid was new, and the store is written only then.
    if (seen.insert(uid).second) writeSeen(seen);
}

void HVRGoldMineController::delInfoFromApplySeenLocal(const std::string& uid) {
    if (uid.empty()) return;
    std::set<std::string> seen = readSeen();
    if (seen.erase(uid)) writeSeen(seen);
}

void HVRGoldMineController::resetLocalSeenApply() {
    // Starts from an empty set, so uids that no longer apply drop out and everyone applying now
    // counts as seen.
    std::set<std::string> seen;
    for (const std::string& uid : m_friendTable->allKeys())
        if (isApplyingMe(uid) && uid.find(';') == std::string::npos) seen.insert(uid);
    writeSeen(seen);
}

// --- workers ---

void HVRGoldMineController::initKuGongInfo() {
    m_workers.clear();
    m_workers.push_back(ownUid());
}

void HVRGoldMineController::addKuGongInfo(const std::string& uid) {
    // A worker already listed keeps the place it has; adding it again does not make it newer.
    if (std::find(m_workers.begin(), m_workers.end(), uid) != m_workers.end()) return;
    m_workers.push_back(uid);
    // The oldest goes first. With the player and four friends listed, a fifth friend pushes the
    // player's own uid out. One uid is added per call, so removing one is enough to keep the
    // limit.
    if (m_workers.size() > kMaxWorkers) m_workers.erase(m_workers.begin());
}

void HVRGoldMineController::initFirstMineKuGongInfo() {
    initKuGongInfo();
    // Five further uids after the player's own make the limit drop the latter, which leaves
    // exactly "1" to "5".
    for (const char* uid : {"1", "2", "3", "4", "5"}) addKuGongInfo(uid);
}

int HVRGoldMineController::getCallBackLeftTime() const {
    // 0 or less means that no call-back time is set; a time already past also gives 0 through the
    // max below.
    if (m_callBackTime <= 0) return 0;
    return std::max(0, m_callBackTime - HVRGlobalData::shared()->getTimeStamp());
}

// --- the mine ---

void HVRGoldMineController::parseGoldMine(Dictionary* goldMine) {
    // With the switch off the earlier mine state stays untouched; it is not reset.
    if (!goldMine || !goldMineSwitch) return;
    // Keeps its value when the reply has no "nu", while the fields below are assigned afresh each
    // time.
    R::readIfPresent(goldMine, "nu", m_firstMine);
    m_rewardTaken = R::getBool(goldMine, "rw");
    m_finishTime = secondsOf(goldMine, "ft");
    m_startTime = secondsOf(goldMine, "st");
    m_maxHelp = kMaxHelp;
    // Negative numbers from the server are read as 0, so the counts passed on to the city never
    // start below zero.
    m_helpTime = std::max(0, R::getInt(goldMine, "rt"));
    m_helpCount = std::max(0, R::getInt(goldMine, "hn"));
    // Must come after the times are set, since the delay of the notice is worked out from
    // m_finishTime.
    addPush();
    if (m_firstMine) HVRGuideController::getInstance()->forceRefreshForeGuide(kFirstMineGuide);
}

void HVRGoldMineController::addPush() {
    const int stamp = now();
    // Past this test the finish is in the future, so the delay given to pushNotice is above zero.
    if (!goldMineSwitch || m_finishTime <= stamp) return;
    // Cancelled before a new one is set, so repeated replies leave a single notice. It also goes
    // when the player has this kind of push turned off.
    HVRDevice::cancelNotice(kFinishedNotice);
    if (HVRCommonUtils::isPushNotify(9))
        HVRDevice::pushNotice(kFinishedNotice, m_finishTime - stamp, HVRRecordHelpers::text("100004"), "0", "16");
}

// Together with canGetReward this splits the time after the finish: the reward is either taken or
// waiting. Before the finish both are false.
bool HVRGoldMineController::isIdle() const { return m_rewardTaken && now() >= m_finishTime; }

bool HVRGoldMineController::canGetReward() const { return !m_rewardTaken && now() >= m_finishTime; }

// Goes negative after the finish, unlike getCallBackLeftTime; getProgress depends on that to
// notice a finished round.
int HVRGoldMineController::getLeftTime() const { return m_finishTime - now(); }

float HVRGoldMineController::getProgress() const {
    const int span = m_finishTime - m_startTime;
    // Guards the division. After a reward both times are 0, so the progress reads as complete.
    if (span <= 0) return 1.0f;
    // With a start of 1000, a finish of 1600 and a time of 1150, 450 of 600 seconds are left,
    // which gives 0.25.
    const float done = 1.0f - static_cast<float>(getLeftTime()) / static_cast<float>(span);
    // Before the start counts as done, as does any time after the finish.
    return done < 0 || done > 1 ? 1.0f : done;
}

// --- requests ---

bool HVRGoldMineController::startApplyFriend(const std::string& uids) {
    if (!friendSwitch || uids.empty()) return false;
    if (m_applications->objectForKey(uids) || m_appliedByMe.count(uids)) {
        hint(HVRRecordHelpers::text("105389"));
        return false;
    }
    const std::vector<std::string> each = HVRRecordHelpers::split(uids, ";");
    // Noted before the reply arrives, so isBeingAppliedByMe is true at once and a second tap on
    // the same uid gets the hint above instead of another request.
    m_appliedByMe.insert(each.begin(), each.end());
    (new HVRFriendApplyCmd(uids))->sendAndRelease();
    return true;
}

// True means only that the request was sent; the record stays until endDeleteFriend handles the
// reply.
bool HVRGoldMineController::startDeleteFriend(const std::string& uid) {
    if (!friendSwitch || uid.empty()) return false;
    (new HVRFriendDeleteCmd(uid, 0))->sendAndRelease();
    return true;
}

void HVRGoldMineController::startRejectApply(const std::string& uid) {
    // Uses the same command as a deletion, with 1 in place of 0. The uid has to be in the friend
    // table, because that is where applications from others are kept.
    if (friendSwitch && getFriend(uid)) (new HVRFriendDeleteCmd(uid, 1))->sendAndRelease();
}

void HVRGoldMineController::startAcceptApply(const std::string& uid) {
    if (friendSwitch) (new HVRFriendAcceptCmd(uid))->sendAndRelease();
}

void HVRGoldMineController::startWork(const std::string& uids) {
    if (!goldMineSwitch) return;
    // The city is told when the request is sent, not when it is answered; endGetReward passes
    // false again at the end of the round.
    if (HVRCitySeam* city = HVRCitySeam::current()) city->fadeGoldMine(true);
    (new HVRFriendWorkCmd(uids))->sendAndRelease();
}

void HVRGoldMineController::startHelp(const std::string& uids) {
    if (goldMineSwitch) (new HVRFriendHelpCmd(uids))->sendAndRelease();
}

void HVRGoldMineController::startGetReward() {
    if (goldMineSwitch) (new HVRGoldMineGetRewardCmd())->sendAndRelease();
}

void HVRGoldMineController::startCallBackFriend() { (new HVRFriendCallBackCmd())->sendAndRelease(); }

void HVRGoldMineController::startGetFriendsData() {
    if (!friendSwitch) return;
    (new HVRFriendGetCmd())->sendAndRelease();
}

// --- replies ---

void HVRGoldMineController::endApplyFriend(Dictionary* dict, bool silent) {
    // Comes before every early return, otherwise the wait interface would stay up after an error
    // reply.
    if (HVRGameController* game = HVRGameController::existingInstance()) game->removeWaitInterface();
    if (!dict || friendError(dict)) return;
    HVRFriendInfo* info = HVRFriendInfo::create(dict);
    if (!info || info->uid.empty()) return;
    const std::string uid = info->uid;
    // The request is answered now, so from here on the tables alone tell the relation.
    m_appliedByMe.erase(uid);
    if (info->stat == HVRFriendInfo::kAppliedByMe) {
        m_applications->setObject(info, uid);
        if (!silent) hint(HVRRecordHelpers::text("115022"));
    } else if (info->stat == HVRFriendInfo::kFriend) {
        // Only a record already held is brought up to date, for instance that of someone who had
        // applied to the player; none is added here.
        if (HVRFriendInfo* known = getFriend(uid)) {
            known->updateInfo(dict);
            if (!silent) hint(HVRRecordHelpers::text("132114"));
        }
        m_applications->removeObjectForKey(uid);
    }
    post(notice::kRefreshUserInfoState);
}

void HVRGoldMineController::endDeleteFriend(Dictionary* dict) {
    if (!dict || friendError(dict)) return;
    const std::string uid = replyUid(dict);
    if (uid.empty()) return;
    {
        // The uid may be a friend or someone the player applied to, so the application stores are
        // cleared as well.
        m_applications->removeObjectForKey(uid);
        m_appliedByMe.erase(uid);
        // The deletion notice is posted only for a uid held in the friend table; a withdrawn
        // application leads to the two refresh notices alone.
        if (getFriend(uid)) {
            m_friendTable->removeObjectForKey(uid);
            post(notice::kDeleteFriendSuc, uid);
        }
    }
    delInfoFromApplySeenLocal(uid);
    post(notice::kRefreshUserInfoState);
    post(notice::kRefreshFriendsState);
}

void HVRGoldMineController::endRejectApply(Dictionary* dict) {
    if (!dict || friendError(dict)) return;
    const std::string uid = replyUid(dict);
    // The table may have lost the record already through a push; the seen mark is dropped and the
    // notices go out all the same.
    if (getFriend(uid)) m_friendTable->removeObjectForKey(uid);
    delInfoFromApplySeenLocal(uid);
    post(notice::kRejectApplySuc, uid);
    post(notice::kRefreshUserInfoState);
}

void HVRGoldMineController::endAcceptApply(Dictionary* dict) {
    if (!dict || friendError(dict)) return;
    const std::string uid = replyUid(dict);
    if (uid.empty()) return;
    if (HVRFriendInfo* known = getFriend(uid)) {
        known->updateInfo(dict);
        // Set again after updateInfo so that the record's uid matches its table key whatever the
        // reply held.
        known->uid = uid;
        delInfoFromApplySeenLocal(uid);
        post(notice::kAcceptFriendApplySuc, uid);
    }
    m_applications->removeObjectForKey(uid);
    post(notice::kRefreshUserInfoState);
    post(notice::kRefreshFriendsState);
}

void HVRGoldMineController::endCallBackFriend(Dictionary* dict) {
    if (!dict || friendError(dict)) return;
    // A reply without the field leaves the earlier time in force for getCallBackLeftTime.
    R::readIfPresent(dict, "callbackts", m_callBackTime);
    hint(HVRRecordHelpers::text("32002004"));
    post(notice::kRefreshFriendsState);
}

void HVRGoldMineController::endGetFriendsData(Dictionary* dict) {
    // An error ends this quietly, with no hint card, unlike the other friend replies.
    if (!dict || R::has(dict, "errorCode")) return;
    R::readIfPresent(dict, "callbackts", m_callBackTime);
    R::readIfPresent(dict, "nu", m_firstMine);
    // No list, or one that is no array, changes nothing more.
    auto* list = dynamic_cast<Array*>(dict->objectForKey("contactList"));
    if (!list) return;
    // The list is complete and replaces everything known. Clearing waits until a valid list is in
    // hand, so a bad reply cannot empty the tables.
    m_friendTable->removeAllObjects();
    m_applications->removeAllObjects();
    m_appliedByMe.clear();
    bool announced = false;
    // Read once before the loop, as each call parses the whole stored text again.
    const std::set<std::string> seen = readSeen();
    for (Ref* entry : *list) {
        if (!entry) break;  // a null ends the list
        auto* item = dynamic_cast<Dictionary*>(entry);
        if (!item) continue;
        HVRFriendInfo* info = HVRFriendInfo::create(item);
        if (!info || info->uid.empty()) continue;
        // This split is what getRelation and the removals rely on: the player's own applications
        // on one side, friends and applicants on the other.
        if (info->stat == HVRFriendInfo::kAppliedByMe) {
            m_applications->setObject(info, info->uid);
        } else {
            m_friendTable->setObject(info, info->uid);
        }
        // Three unseen applicants in one list give a single notice, carrying the uid of the first.
        if (info->stat == HVRFriendInfo::kApplyingMe && !announced && !seen.count(info->uid)) {
            announced = true;
            post(notice::kHasNewFriendApply, info->uid);
        }
        // Added to the workers already listed, since the worker list is not cleared with the
        // tables.
        if (info->state == HVRFriendInfo::kWorking) addKuGongInfo(info->uid);
    }
    // Has to follow the loop, because it throws away the workers just collected in favour of the
    // five fixed ones.
    if (m_firstMine) initFirstMineKuGongInfo();
    // Told only on the first list received, which is why the flag is set after this test. A help
    // count of 3 is passed on as 4.
    if (!friendsLoaded && !isIdle()) tellCityWaiting(m_helpCount + 1);
    friendsLoaded = true;
    post(notice::kGetFriendSuc);
    if (m_firstMine) HVRGuideController::getInstance()->forceRefreshForeGuide(kFirstMineGuide);
}

// The result says whether there was a list at all, not whether anyone was marked: an empty array
// gives true, and so does one of unknown uids.
bool HVRGoldMineController::markFriends(Array* uids, int state, bool addWorkers) {
    if (!uids) return false;
    for (Ref* entry : *uids) {
        const std::string uid = R::toString(entry);
        HVRFriendInfo* info = getFriend(uid);
        // A uid outside the friend table is skipped entirely, so it does not become a worker
        // either.
        if (!info) continue;
        info->state = state;
        if (addWorkers) addKuGongInfo(uid);
    }
    return true;
}

bool HVRGoldMineController::applyMineReply(Dictionary* dict, bool& hadUids) {
    if (!dict || mineError(dict)) return false;
    // Read first so that m_helpCount is up to date when endWork and endHelp pass it to the city.
    if (Dictionary* goldMine = R::findDict(dict, "goldmine")) parseGoldMine(goldMine);
    hadUids = markFriends(R::findArray(dict, "uids"), HVRFriendInfo::kWorking, true);
    return true;
}

void HVRGoldMineController::endWork(Dictionary* dict) {
    bool hadUids = false;
    if (!applyMineReply(dict, hadUids)) return;
    // Follows applyMineReply, which lists the real friends as workers; in the first round the
    // fixed ones take their place.
    if (m_firstMine) initFirstMineKuGongInfo();
    post(notice::kGoldMineAfterWork);
    tellCityWaiting(m_helpCount + 1);
}

void HVRGoldMineController::endHelp(Dictionary* dict) {
    bool hadUids = false;
    // Without a "uids" list the mine's new times have been taken in already, but neither the city
    // nor the friends' views are told.
    if (!applyMineReply(dict, hadUids) || !hadUids) return;
    tellCityWaiting(m_helpCount + 1);
    post(notice::kRefreshFriendsState);
}

void HVRGoldMineController::endGetReward(Dictionary* dict) {
    if (!dict || mineError(dict)) return;
    // Cleared so that the next round shows real workers, unless a later reply sets "nu" again.
    m_firstMine = false;
    if (HVRCitySeam* city = HVRCitySeam::current()) city->fadeGoldMine(false);
    Array* rewards = R::findArray(dict, "gold_mine_reward");
    if (rewards && rewards->count() > 0) {
        for (Ref* entry : *rewards) {
            Dictionary* value = R::findDict(HVRCommonUtils::castDict(entry), "value");
            const int itemId = R::getInt(value, "itemId");
            if (!value || value->count() == 0 || itemId <= 0) continue;  // no item: no record made
            HVRToolController::getInstance()->getToolInfoById(itemId)->SetInfoFromServer(value, false);
        }
        PortActController::getInstance()->flyToolReward(rewards, false);
    }
    // The reply sorts the friends into those who cannot be chosen and those who are free. Neither
    // group is added to the workers, whose list is reset below.
    markFriends(R::findArray(dict, "uids_apply"), HVRFriendInfo::kNotSelectable, false);
    markFriends(R::findArray(dict, "uids_free"), HVRFriendInfo::kFree, false);
    HVRDevice::cancelNotice(kFinishedNotice);
    // With no finish time and the reward marked as taken, isIdle turns true and canGetReward
    // false, so a new round can begin.
    m_finishTime = m_startTime = 0;
    m_rewardTaken = true;
    m_maxHelp = kMaxHelp;
    m_helpCount = 0;
    m_helpTime = 0;
    initKuGongInfo();
    post(notice::kRefreshFriendsState);
}

// --- pushes ---

void HVRGoldMineController::handleResponse(Dictionary* message) {
    // With friends switched off every push is dropped here, and nothing is stored for later.
    if (!message || !friendSwitch) return;
    const std::string cmd = message->valueForKey("cmd")->getString();
    Dictionary* params = HVRCommonUtils::castDict(message->objectForKey("params"));
    if (!params) return;
    if (cmd == "push.hvr.friend.accepted" || cmd == "push.hvr.friend.apply") {
        HVRFriendInfo* info = HVRFriendInfo::create(params);
        // The player is no friend of their own.
        if (!info || info->uid.empty() || info->uid == ownUid()) return;
        const std::string uid = info->uid;
        const std::string named = HVRRecordHelpers::text(cmd == "push.hvr.friend.apply" ? "32901006" : "32901005", {info->name});
        // Replaces any record held under the uid. Its relation is the one read from the params, as
        // stat is not set from the command name.
        m_friendTable->setObject(info, uid);
        if (cmd == "push.hvr.friend.accepted") {
            // The application is settled, so every trace of it goes, including a seen mark from an
            // application the other player may have made.
            m_applications->removeObjectForKey(uid);
            m_appliedByMe.erase(uid);
            delInfoFromApplySeenLocal(uid);
            hint(named, "icon_addFriend.png");
            post(notice::kReceiveMyApplyAcceptedPush);
            return;
        }
        hint(named, "icon_addFriend.png");
        post(notice::kReceiveApplyPush, uid);
        // While the list is open the application is marked as seen at once and no new-application
        // notice follows. With it closed, the notice goes out unless the uid was seen before.
        if (friendListOpen) {
            addInfoToApplySeenLocal(uid);
        } else if (!hasInfoInApplySeenLocal(uid)) {
            post(notice::kHasNewFriendApply, uid);
        }
        return;
    }
    if (cmd == "push.hvr.friend.delete" || cmd == "push.hvr.friend.refuse") {
        const std::string uid = R::getString(params, "friendUid");
        if (uid.empty()) return;
        // A deletion and a refusal are handled alike: the uid may be in any of the stores, and
        // removing it from all of them covers both cases.
        m_friendTable->removeObjectForKey(uid);
        m_applications->removeObjectForKey(uid);
        m_appliedByMe.erase(uid);
        // Without this, a later application from the same player would count as already seen and
        // would not be announced.
        delInfoFromApplySeenLocal(uid);
        post(notice::kReceiveMeDeletedPush, uid);
        post(notice::kRefreshUserInfoState);
        post(notice::kRefreshFriendsState);
    }
}

void HVRGoldMineController::handleFriendOnline(Dictionary* message) {
    if (!message) return;
    const std::string uid = R::getString(HVRCommonUtils::castDict(message->objectForKey("params")), "uid");
    HVRFriendInfo* info = getFriend(uid);
    // An unknown or empty uid changes nothing and posts nothing; this push never creates a friend.
    if (!info) return;
    m_onlineFriends.insert(uid);
    info->state = HVRFriendInfo::kFree;
    post(notice::kRefreshFriendsState);
}
