/*
 * Manages timed events and picks what the player is offered after login. The login list is split
 * by paraseEventObj into events and month cards, both sorted. Pushed activities go into
 * activityMap, one for each type, and every accepted one runs doWhenTimeOver, which removes what
 * has ended and sets a timer for the next end. At login, loginEventData deals with a stored
 * invitation link before it asks for a missing score event. Event and activity times are compared
 * with the world time of HVRGlobalData, the limit on shares with its time stamp.
 */
#include "controller/HVRActivityController.h"

#include <cctype>

#include "Ext/HVRCommonUtils.h"
#include "Ext/HVREventNotifications.h"
#include "Ext/HVRFBUtilies.h"
#include "Ext/HVRNotificationCenter.h"
#include "Ext/HVRTextHelpers.h"
#include "command/AchievementCommands.h"
#include "command/FriendCommands.h"
#include "controller/HVRBuildingController.h"
#include "controller/HVRDialogController.h"
#include "controller/PortActController.h"
#include "model/HVRActivityEventObj.h"
#include "model/HVRDictReader.h"
#include "model/HVRGlobalData.h"
#include "model/HVRGoldExchangeItem.h"
#include "model/HVRMonthCardInfo.h"
#include "model/HVRRecordHelpers.h"

using namespace engine;
using R = HVRDictReader;

namespace {

constexpr char kExpiryKey[] = "activity_time_over";
constexpr char kLoginOfferItem[] = "330000001";

void post(const char* name) { HVRNotificationCenter::sharedNotificationCenter()->postNotification(name); }

// A list emptied in place, or a new one.
void emptied(HVRSafeObject<Array>& list) {
    if (list) list->removeAllObjects();
    else list = Array::create();
}

// Collects into a new array, so the reply it reads from stays unchanged. The list must not be
// null.
Array* dictionariesOf(Array* list) {
    Array* kept = Array::create();
    for (Ref* entry : *list)
        if (dynamic_cast<Dictionary*>(entry)) kept->addObject(entry);
    return kept;
}

bool isKeyCharacter(char c) {
    // The cast matters: isalnum is undefined for negative values, which a plain char can hold for
    // bytes above 127.
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_' || c == '-';
}

// The value of a query parameter of a link ("name=value" after "?", "&" or "#", up to the next
// "&" or "#"); false when the link has none.
bool queryParameter(const std::string& link, const std::string& name, std::string& value) {
    const std::string needle = name + "=";
    for (size_t at = link.find(needle); at != std::string::npos; at = link.find(needle, at + 1)) {
        // Skips a hit inside a longer name. Looking for "key" in "?feed_key=1&key=2", the first
        // "key=" follows "_" and is passed over; the second follows "&" and gives "2". A parameter
        // at the very start of the link counts too.
        if (at != 0 && link[at - 1] != '?' && link[at - 1] != '&' && link[at - 1] != '#') continue;
        const size_t begin = at + needle.size();
        const size_t end = link.find_first_of("&#", begin);
        // The value may be empty, as in "?key=&a=1"; the answer is still true, and invitationKey
        // does the refusing.
        value = link.substr(begin, end == std::string::npos ? std::string::npos : end - begin);
        return true;
    }
    return false;
}

}  // namespace

HVRActivityController::HVRActivityController()
    : siegeAllianceRankRewards(Array::create()),
      siegeGoalRewards(Array::create()),
      siegeMemberRankRewards(Array::create()) {}

HVRActivityController::~HVRActivityController() {
    // The expiry timer's callback captures this, so it must not outlive the controller.
    Director::getInstance()->getScheduler()->unscheduleAllForTarget(this);
}

void HVRActivityController::setSiegeRewards(const Dictionary* msReward) {
    siegeGoalRewards = dictionariesOf(R::getArray(msReward, "gole"));
    siegeAllianceRankRewards = dictionariesOf(R::getArray(msReward, "allianceKill"));
    siegeMemberRankRewards = dictionariesOf(R::getArray(msReward, "memberKill"));
}

// --- the event lists ---

void HVRActivityController::paraseEventObj(const Array* list) {
    // Both lists are emptied before the null test, so after the first call neither is null,
    // whatever the login data held.
    emptied(eventList);
    emptied(monthCardEventList);
    if (!list) return;
    for (Ref* object : *list) {
        auto* dict = dynamic_cast<Dictionary*>(object);
        if (!dict) break;
        HVRActivityEventObj* event = HVRActivityEventObj::create();
        event->parse(dict);
        switch (event->type) {
        case 1:
        case 3:
        case 4:
        case 8:
            eventList->addObject(event);
            break;
        case 2:
            monthCardEventList->addObject(event);
            break;
        case 6:
            if (event->exchange == "0") eventList->addObject(event);
            break;
        // Events of other types, and type 6 with another exchange value, are parsed and then
        // dropped.
        default:
            break;
        }
    }
    sortSpeActivityArr();
    sortActivityArr();
}

// The order is fixed at the time of the call and doesn't follow the clock afterwards. Both ends
// count as running: with start 100 and end 200, times 100 and 200 are running, 99 is coming and
// 201 has ended.
void HVRActivityController::sortActivityArr() {
    if (!eventList) return;
    const int now = HVRGlobalData::shared()->getWorldTime();
    std::vector<Ref*> running, coming, ended;
    for (Ref* object : *eventList) {
        auto* event = dynamic_cast<HVRActivityEventObj*>(object);
        if (!event) continue;
        if (now < event->startTime) coming.push_back(event);
        else if (now > event->endTime) ended.push_back(event);
        else running.push_back(event);
    }
    Array* sorted = Array::create();
    for (const auto* group : {&running, &coming, &ended})
        for (Ref* event : *group) sorted->addObject(event);
    // Replaced only after sorted holds the events, because the group vectors keep plain pointers
    // and the old list may be what keeps the events alive.
    eventList = sorted;
}

void HVRActivityController::sortSpeActivityArr() {
    if (!monthCardEventList) return;
    std::vector<HVRActivityEventObj*> cards;
    for (Ref* object : *monthCardEventList)
        if (auto* event = dynamic_cast<HVRActivityEventObj*>(object)) cards.push_back(event);
    const size_t n = cards.size();
    // With no cards this loop doesn't start, so n - 1 is not computed on zero. The strict
    // comparison keeps ties in order: weights 1, 3, 3 become 3, 3, 1 with the two threes as they
    // came.
    for (size_t i = 0; i < n; ++i)
        for (size_t j = n - 1; j > i; --j)
            if (cards[j]->sort > cards[j - 1]->sort) std::swap(cards[j], cards[j - 1]);
    Array* sorted = Array::create();
    for (HVRActivityEventObj* card : cards) sorted->addObject(card);
    monthCardEventList = sorted;
}

void HVRActivityController::updateCurrentEvent(const Dictionary* event) { currentEvent.parse(event); }

// --- server activities ---

void HVRActivityController::addActivity(const Dictionary* dict) {
    if (!dict) return;
    HVRActivityInfo* info = HVRActivityInfo::create();
    info->parse(dict);
    // An activity that ends at this very second passes here, since only earlier ends are dropped,
    // but isActivityTimeOver already counts it as over and doWhenTimeOver removes it again below.
    if (info->et < HVRGlobalData::shared()->getWorldTime()) return;
    activityMap[info->t] = info;
    doWhenTimeOver();
    post(notice::kActivityNumChange);
}

void HVRActivityController::addActivity(const Array* list) {
    if (!list) return;
    // Each accepted entry resets the timer and posts its own notice. Entries that are no
    // dictionary are passed over and don't end the list, unlike in paraseEventObj.
    for (Ref* object : *list)
        if (auto* dict = dynamic_cast<Dictionary*>(object)) addActivity(dict);
}

bool HVRActivityController::hasActivity(int type) const {
    auto found = activityMap.find(type);
    // The end is tested here as well, because an activity that is over stays in the map until
    // doWhenTimeOver next runs.
    return found != activityMap.end() && !isActivityTimeOver(found->second.get());
}

void HVRActivityController::updateCurrentScore(int type, int score) {
    auto found = activityMap.find(type);
    if (found == activityMap.end()) return;
    found->second->score = score < 0 ? 0 : score;
    post(notice::kActivityScoreChange);
}

bool HVRActivityController::isActivityTimeOver(const HVRActivityInfo* info) {
    // The end second itself counts as over, and so does a null activity.
    return !info || HVRGlobalData::shared()->getWorldTime() >= info->et;
}

void HVRActivityController::removeActivity(HVRActivityInfo* info) {
    if (!info) return;
    auto found = activityMap.find(info->t);
    // The map must still hold this very object. An older activity whose type has since been
    // replaced therefore can't remove its successor.
    if (found == activityMap.end() || found->second.get() != info) return;
    // Drops the map's reference; the caller may use info afterwards only if it holds one of its
    // own.
    activityMap.erase(found);
    post(notice::kActivityNumChange);
}

void HVRActivityController::doWhenTimeOver() {
    // Ended activities are gathered first, because removeActivity erases from activityMap and
    // would invalidate the iterator of the loop below.
    std::vector<HVRActivityInfo*> over;
    int earliest = 0;
    for (const auto& entry : activityMap) {
        HVRActivityInfo* info = entry.second.get();
        if (isActivityTimeOver(info)) over.push_back(info);
        else if (earliest == 0 || info->et < earliest) earliest = info->et;
    }
    for (HVRActivityInfo* info : over) removeActivity(info);
    Scheduler* scheduler = Director::getInstance()->getScheduler();
    // Clears the earlier timer so that one at most is waiting. At time 1000 with ends 990, 1000,
    // 1300 and 1500, the first two are removed and the delay becomes 300. With nothing left,
    // earliest stays 0 and no timer is set.
    scheduler->unscheduleAllForTarget(this);
    const int now = HVRGlobalData::shared()->getWorldTime();
    if (earliest > now)
        scheduler->schedule([this](float) { doWhenTimeOver(); }, this, 1.0f, 1, static_cast<float>(earliest - now),
                            false, kExpiryKey);
}

// --- at login ---

void HVRActivityController::loginEventData() {
    rewardRecordHandle();
    if (currentEvent.getRankReward()->count() == 0) (new ActivityEventCommand())->sendAndRelease();
}

bool HVRActivityController::invitationKey(const std::string& link, std::string& key, int& type) {
    std::string value;
    // A request id wins when a link carries both parameters. The type is written before the value
    // is checked, so it means something only when the result is true; key is touched only then.
    if (queryParameter(link, "request_ids", value)) {
        type = 1;
    } else if (queryParameter(link, "feed_key", value)) {
        type = 0;
        const size_t feed = value.find("_feed");
        // "ab12_feed99" becomes "ab12". A value that begins with "_feed" is cut to nothing and
        // refused below.
        if (feed != std::string::npos) value.erase(feed);
    } else {
        return false;
    }
    if (value.empty()) return false;
    for (char c : value)
        if (!isKeyCharacter(c)) return false;
    key = value;
    return true;
}

void HVRActivityController::rewardRecordHandle() {
    UserDefault* store = UserDefault::getInstance();
    std::string link = store->getStringForKey("iso_fbAPPLink");
    const std::string fbLink = store->getStringForKey("fbAPPLink");
    if (!fbLink.empty()) link = fbLink;
    if (link.empty()) return;
    std::string key;
    int type = 0;
    if (invitationKey(link, key, type)) (new FeedRewardCommand(key, type))->sendAndRelease();
    // The invite mark and the entrance event depend on the link's text alone, so they also apply
    // when invitationKey found no usable key.
    if (link.find("askfor") != std::string::npos) HVRGlobalData::shared()->openViewOnEnterByInvite = true;
    HVRFBUtilies::appEventFBEntrance(link.find("request_ids") != std::string::npos ? "request" : "feed");
    // Both entries are emptied, with or without a valid key, and flushed, so the next login
    // doesn't handle the same link again.
    store->setStringForKey("iso_fbAPPLink", "");
    store->setStringForKey("fbAPPLink", "");
    store->flush();
}

bool HVRActivityController::showMonthCard(int entry) {
    HVRGlobalData* data = HVRGlobalData::shared();
    // Without month-card data the answer is false for every place, even the one that is otherwise
    // always shown.
    if (data->monthCards.empty() || !data->monthCards.begin()->second) return false;
    const auto& switches = data->monthCardSwitches;
    switch (entry) {
    case MONTH_CARD_BANNER:
        monthCardShown = switches[0] && !HVRCommonUtils::isBuyMonthCard();
        break;
    case MONTH_CARD_PORT:
        // The port asks only its switch, so its entry stays for a player who has already bought a
        // card; the banner and the gold store hide theirs.
        monthCardShown = switches[1];
        break;
    case MONTH_CARD_GOLD_STORE:
        monthCardShown = switches[2] && !HVRCommonUtils::isBuyMonthCard();
        break;
    default:
        monthCardShown = true;
        break;
    }
    return monthCardShown;
}

// Walks the ";" list of kinds from the position kept in giftShowNum, so successive calls move on
// through it. With "2;1;4", position 0, no sale and sign-in available, kind 2 is passed over, 1 is
// returned and the position becomes 2; the next call starts at kind 4.
int HVRActivityController::getLoginShowDlg() {
    const std::string kindsText = HVRCommonUtils::getPropById(kLoginOfferItem, "dlg4");
    if (kindsText.empty()) return 0;
    HVRGlobalData* data = HVRGlobalData::shared();
    const std::vector<std::string> kinds = HVRRecordHelpers::split(kindsText, ";");
    const int shown = data->getGiftShowNum();
    if (shown < 0 || static_cast<size_t>(shown) >= kinds.size()) return 0;

    bool monthCardMark = false;
    bool saleMark = false;
    // Both marks can be set only in here, so while gifts are not allowed or the main building is
    // at level 1, kinds 2 and 4 are not chosen.
    if (HVRCommonUtils::isGiftAble() && HVRBuildingController::getInstance()->getMainCityLv() > 1) {
        const int now = data->getWorldTime();
        for (const auto& entry : data->goldExchange) {
            const HVRGoldExchangeItem* offer = entry.second.get();
            if (!offer) continue;
            if (offer->type == "5" && showMonthCard(MONTH_CARD_GOLD_STORE)) {
                auto card = data->monthCards.find(offer->id);
                // The card has to be known and must have no reward waiting to be collected.
                if (card != data->monthCards.end() && card->second && !card->second->canReward()) monthCardMark = true;
            } else if (offer->type == "3" && !offer->bought && offer->popupImage != "close" && offer->end > now) {
                saleMark = true;
            }
        }
    }

    for (size_t index = static_cast<size_t>(shown); index < kinds.size(); ++index) {
        const int kind = HVRRecordHelpers::parseInt(kinds[index]);
        bool chosen = false;
        switch (kind) {
        case 1:
            chosen = PortActController::getInstance()->isValid == 0;
            break;
        case 2:
            chosen = saleMark;
            break;
        case 3:
            chosen = HVRCommonUtils::isRechargeAble() && data->firstPay.getReward() != nullptr;
            break;
        case 4:
            chosen = monthCardMark;
            break;
        default:
            break;
        }
        if (chosen) {
            data->setGiftShowNum(static_cast<int>(index) + 1);
            return kind;
        }
    }
    // Nothing matched, so the position moves past the end and later calls return 0 until it is set
    // back.
    data->setGiftShowNum(static_cast<int>(kinds.size()));
    return 0;
}

std::string HVRActivityController::getActInfo() {
    if (!eventList || eventList->count() == 0) return "";
    HVRGlobalData* data = HVRGlobalData::shared();
    // The draw covers the whole list, ended events included; drawing one of those gives an empty
    // text.
    auto* event = dynamic_cast<HVRActivityEventObj*>(
        eventList->objectAtIndex(static_cast<size_t>(data->getRand(0, static_cast<int>(eventList->count())))));
    if (!event) return "";
    const int now = data->getWorldTime();
    if (now < event->startTime)
        return HVRRecordHelpers::text("133001", {event->name, CC_SECTOA(event->startTime - now)});
    if (now < event->endTime) return HVRRecordHelpers::text("133002", {event->name, CC_SECTOA(event->endTime - now)});
    return "";
}

void HVRActivityController::openActivityView() {
    HVRDialogController* dialogs = HVRDialogController::getInstance();
    if (HVRBaseDialog* view = dialogs->createDialog("ActivityListView")) dialogs->addDialogInView(view, true, false, false);
}

void HVRActivityController::facebookPostMethod(const std::string& key, const std::vector<std::string>& arguments) {
    if (!HVRFBUtilies::fbIsLogin()) return;
    HVRGlobalData* data = HVRGlobalData::shared();
    auto share = data->fbShareItems.find(key);
    if (share == data->fbShareItems.end() || !share->second) return;
    const Dictionary* config = share->second.get();
    // The two wishing shares use one time record, so posting either also holds back the other.
    const std::string timeKey =
        key == "wishing_five" || key == "wishing_ten" ? "facebookWishingTimeRecord" : key + "_ShareDataTime";
    UserDefault* store = UserDefault::getInstance();
    double last = HVRRecordHelpers::parseSciNumber(store->getStringForKey(timeKey));
    // A stored time of 1000 with a Limit of 600 gives 1600, and the next post needs a stamp above
    // that. A stored 0 gets no limit added.
    if (last > 0) last += R::getDouble(config, "Limit");
    // A post speaks for the player: only with the permission the share names granted.
    const std::string permission = R::getString(config, "permissions");
    if (permission.empty() || !HVRFBUtilies::fbHasGranted(permission)) return;
    const int stamp = data->getTimeStamp();
    if (R::getInt(config, "ON") != 1 || stamp <= last) return;
    store->setStringForKey(timeKey, std::to_string(static_cast<long>(stamp)));
    store->flush();
    const std::string objectType = R::getString(config, "object_type");
    std::string object = R::getString(config, "object");
    if (objectType.empty() || object.empty()) return;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string placeholder = "{" + std::to_string(i) + "}";
        // The search goes on behind the inserted text, so an argument that itself contains "{0}"
        // can't be filled again and again. A "{1}" brought in by argument 0 is still filled in the
        // next round.
        for (size_t at = object.find(placeholder); at != std::string::npos;
             at = object.find(placeholder, at + arguments[i].size()))
            object.replace(at, placeholder.size(), arguments[i]);
    }
    HVRFBUtilies::fbPostMethod(R::getString(config, "method"), objectType, object, "", "", R::getString(config, "ref"));
}

void HVRActivityController::enterGameOpenView() {
    HVRGlobalData* data = HVRGlobalData::shared();
    data->openViewOnEnter = false;
    data->openViewOnEnterByInvite = false;
}
