/*
 * Holds the game-wide state and the helpers that work on it: mail storage, clock, random numbers,
 * payment channel tests and per-player counters. Mail access uses two caches that are good only
 * while the change counter of mailNodes stands still. Times are derived from the pair stored by
 * setWorldTime(), random numbers from the state seeded in initSingleton(). resetForRelogin()
 * purges the object and carries a few values over, so a pointer taken before that call must not be
 * used after it.
 */
#include "model/HVRGlobalData.h"

#include <cstdlib>
#include <iterator>
#include <utility>
#include <vector>

#include "Ext/HVRCommonUtils.h"
#include "model/HVRAffairInfo.h"
#include "model/HVRAllianceDonateInfo.h"
#include "model/HVRClock.h"
#include "model/HVRGoldExchangeItem.h"
#include "model/HVRMailInfo.h"
#include "model/HVRMonthCardInfo.h"
#include "model/HVRPushSettingInfo.h"
#include "model/HVRRecordHelpers.h"
#include "model/HVRTrainInfo.h"

using namespace engine;

namespace {

// The generator of lrand48: x' = (a x + c) mod 2^48.
constexpr uint64_t kRandMultiplier = 0x5DEECE66DULL;
constexpr uint64_t kRandIncrement = 0xB;
// Masking does the modulo. The 64-bit product may wrap, but its low 48 bits stay right.
constexpr uint64_t kRandMask = (1ULL << 48) - 1;

constexpr int kHonorFirstId = 3100000;
constexpr int kHonorCount = 14;

// The player's uid is part of the key, so players sharing a device keep separate counters.
std::string giftShowNumKey(const std::string& uid) { return "2giftshownum_" + uid; }

}  // namespace

bool HVRGlobalData::s_isGooglePlayAvailable = false;

// The map keeps a pointer to mailNodes, which must therefore live as long as the map does.
HVRGlobalData::HVRGlobalData() : mails(&mailNodes) {}

const std::vector<const HVRSafeObject<HVRMailInfo>*>& HVRGlobalData::mailSlots() const {
    // The list holds addresses of the map's holders, not of the mails, so a record replaced inside
    // its holder needs no rebuild. A node made or let go moves the counter and does.
    if (m_mailSlotsAt != mailNodes.changes()) {
        m_mailSlots.clear();
        m_mailSlots.reserve(mails.size());
        for (const auto& entry : mails) m_mailSlots.push_back(&entry.second);
        m_mailSlotsAt = mailNodes.changes();
    }
    return m_mailSlots;
}

HVRGlobalData::MailMap::iterator HVRGlobalData::mailSlot(const std::string& uid) {
    // The last entry is still in the map while no node was made or let go since.
    const auto hint = m_lastMailSlotAt == mailNodes.changes() ? std::next(m_lastMailSlot) : mails.end();
    // An existing uid keeps its record; a new one gets an empty holder for the caller to fill. The
    // place after the last entry is a hint that saves the search when uids arrive in ascending
    // order; a wrong hint costs time, not correctness.
    m_lastMailSlot = mails.try_emplace(hint, uid);
    // Read again after the insertion, which may itself have moved the counter.
    m_lastMailSlotAt = mailNodes.changes();
    return m_lastMailSlot;
}

void HVRGlobalData::forgetMails() {
    if (mails.size() <= engine::ReleaseQueue::kLargeContainer) {
        mails.clear();
        return;
    }
    std::vector<engine::Ref*> records;
    records.reserve(mails.size());
    for (auto& entry : mails) {
        if (HVRMailInfo* mail = entry.second.get()) {
            // The extra reference keeps the record alive through mails.clear(), so a large mailbox
            // is not destroyed inside that call; the references then go to the release queue.
            mail->retain();
            records.push_back(mail);
        }
    }
    mails.clear();
    engine::ReleaseQueue::getInstance()->add(std::move(records));
}

HVRGlobalData::~HVRGlobalData() = default;

void HVRGlobalData::initSingleton() { initRand(); }

HVRGlobalData* HVRGlobalData::resetForRelogin() {
    HVRGlobalData* old = shared();
    // These values are moved out before purgeData() and put into the object that shared() gives
    // afterwards. A member that must survive a new login has to be added on both sides.
    std::string keptRegion = std::move(old->publishRegion);
    std::string keptCountry = std::move(old->country);
    std::string keptVersion = std::move(old->clientVersion);
    std::string keptPlatformUid = std::move(old->platformUid);
    std::string keptGcmId = std::move(old->gcmRegisterId);
    int keptServerId = old->serverId;
    int keptArtStyle = old->artStyle;
    bool keptLoginSent = old->loginSent;

    purgeData();
    HVRGlobalData* data = shared();
    data->publishRegion = std::move(keptRegion);
    data->country = std::move(keptCountry);
    data->clientVersion = std::move(keptVersion);
    data->platformUid = std::move(keptPlatformUid);
    data->gcmRegisterId = std::move(keptGcmId);
    data->serverId = keptServerId;
    data->artStyle = keptArtStyle;
    data->loginSent = keptLoginSent;
    return data;
}

// --- clock ---

int HVRGlobalData::getTimeStamp() const { return HVRClock::timeStamp(serverTimeAtSync, localTimeAtSync); }

int HVRGlobalData::getWorldTime() const {
    // Added in 64 bits and clamped afterwards; a zone of -3 takes 10800 seconds off.
    return HVRRecordHelpers::clampInt(static_cast<int64_t>(getTimeStamp()) + static_cast<int64_t>(timeZoneHours) * 3600);
}

int64_t HVRGlobalData::changeTime(int64_t serverSeconds) const {
    return HVRClock::toWorldSeconds(serverSeconds, timeZoneHours);
}

double HVRGlobalData::renewTime(double worldMilliseconds) const {
    return HVRClock::toServerMilliseconds(worldMilliseconds, timeZoneHours);
}

void HVRGlobalData::setWorldTime(int64_t serverTime, int zoneHours) {
    // Both times must be taken together, because getTimeStamp() works from the pair.
    serverTimeAtSync = HVRRecordHelpers::clampInt(serverTime);
    localTimeAtSync = HVRRecordHelpers::clampInt(HVRClock::deviceSeconds());
    timeZoneHours = zoneHours;
}

// --- randomness ---

void HVRGlobalData::initRand() {
    // As srand48: the seed's low 32 bits above the fixed low word 0x330E.
    uint64_t seed = static_cast<uint32_t>(HVRClock::deviceSeconds() + 11);
    m_randState = ((seed << 16) | 0x330E) & kRandMask;
    // Seeding also puts the animation speed back to 1.
    animationSpeed = 1.f;
}

int HVRGlobalData::getRand(int a, int b) {
    // An empty range returns a and leaves the generator's state unchanged.
    if (b <= a) return a;
    m_randState = (kRandMultiplier * m_randState + kRandIncrement) & kRandMask;
    int64_t next = static_cast<int64_t>(m_randState >> 17);  // non-negative, 31 bits
    // The span is computed in 64 bits because b - a can exceed an int. The upper bound is
    // excluded: getRand(3, 7) has span 4 and gives 3 to 6.
    int64_t span = static_cast<int64_t>(b) - a;
    return static_cast<int>(a + next % span);
}

// --- channel predicates ---

bool HVRGlobalData::isChinaPlatForm() const { return publishRegion == "wesmoor" || publishRegion == "tencent"; }

bool HVRGlobalData::cantSwtichAccount() const { return publishRegion == "tencent" || publishRegion == "common"; }

bool HVRGlobalData::isInShenhe() const { return publishRegion == "common"; }

bool HVRGlobalData::isGoogle() {
    return shared()->publishRegion == "market_global" && s_isGooglePlayAvailable;
}

// Excludes isGoogle(): both need the same region but opposite Google Play availability.
bool HVRGlobalData::isPaypal() const {
    return publishRegion == "market_global" && !s_isGooglePlayAvailable && paypalSwitch;
}

bool HVRGlobalData::isRMBPay() { return shared()->isChinaPlatForm(); }

// --- honour thresholds and the gift-popup counter ---

std::vector<int> HVRGlobalData::getHonorRange() {
    // Filled from items 3100000 to 3100013 on the first call and reused later; the caller gets a
    // copy.
    if (honorRange.empty()) {
        for (int id = kHonorFirstId; id < kHonorFirstId + kHonorCount; ++id)
            honorRange.push_back(HVRRecordHelpers::parseInt(HVRCommonUtils::getPropById(std::to_string(id), "honor_value")));
    }
    return honorRange;
}

int HVRGlobalData::getGiftShowNum() const {
    return UserDefault::getInstance()->getIntegerForKey(giftShowNumKey(playerInfo.uid), 0);
}

void HVRGlobalData::setGiftShowNum(int n) {
    UserDefault* store = UserDefault::getInstance();
    store->setIntegerForKey(giftShowNumKey(playerInfo.uid), n);
    // Written out at once, so the count does not wait for a later flush.
    store->flush();
}

void HVRGlobalData::initGiftShowNum() {
    logMessage("getLoginShowDlg login times:%d", playerInfo.todayLoginTimes);
    // Only the first login of the day resets the counter; later logins go on from the stored
    // value.
    if (playerInfo.todayLoginTimes == 1) setGiftShowNum(0);
}
