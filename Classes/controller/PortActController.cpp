/*
 * Keeps the state of the port's rewards: the boxes earned by minutes online, the sign-in calendar,
 * the next-day reward and the timed cargo. The start methods send commands; the end methods take
 * the replies, update the counters and maps, credit what was won and post notifications for the
 * views. Online time is a pair, online and onlineStamp, set together from a reply, so the present
 * value is online plus the seconds since the stamp. parseTimeDiv has to run before an exchange
 * reply, whose boxes are counted by its list. Items are flown before they are credited, because
 * the amount shown can depend on the count owned so far.
 */
#include "controller/PortActController.h"

#include <ctime>

#include "Ext/GUI/HVRCommonUtilsVisual.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/GUI/HVRModelLayerColor.h"
#include "Ext/HVRCityNotifications.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRDevice.h"
#include "Ext/HVREventNotifications.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRNotificationCenter.h"
#include "Ext/HVRWidgetNotifications.h"
#include "command/RewardCommands.h"
#include "controller/HVRBuildingController.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRHeroController.h"
#include "controller/HVRMainScreenSeam.h"
#include "controller/HVRParticleController.h"
#include "controller/HVRRewardController.h"
#include "controller/HVRSceneController.h"
#include "controller/HVRSoundController.h"
#include "controller/HVRToolController.h"
#include "model/HVRDictReader.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"
#include "model/HVRToolInfo.h"

using namespace engine;
using R = HVRDictReader;

namespace {

constexpr int kPopupLevel = 4;
constexpr int kItemRewardType = 7;
constexpr int kHeroRewardType = 16;
constexpr char kNoLabelItem[] = "200361";
constexpr char kPortCalendarHero[] = "300001";

HVRNotificationCenter* center() { return HVRNotificationCenter::sharedNotificationCenter(); }

int now() { return HVRGlobalData::shared()->getTimeStamp(); }

// The day follows the device's time zone. Only the number within the month is returned, so 3 March
// and 3 April both give 3; isNewDay has a second test for that.
int dayOfMonthOf(int stamp) {
    const time_t seconds = stamp;
    std::tm local{};
    localtime_r(&seconds, &local);
    return local.tm_mday;
}

void errorHint(const std::string& code) { HVRCommonUtils::flyHint("", "", HVRRecordHelpers::text(code), 0); }

// A new array with the same entries, not copies of them. A null list gives an empty array, which
// is why the infos built from it can be asked for their count without a null test.
Array* copyOf(const Array* list) {
    Array* copy = Array::create();
    if (list)
        for (Ref* entry : *list) copy->addObject(entry);
    return copy;
}

// The amount an item entry shows: "rewardAdd", else "count" or "countString" (or "number") over
// the owned count; 0 when there is none.
int flownAmount(const Dictionary* value, bool withNumber) {
    // "rewardAdd" is already a difference and is taken as it is. The other keys hold a total, so
    // the owned count goes off: a count of 12 with 9 owned shows 3, and the same entry read after
    // crediting could show 0.
    if (R::has(value, "rewardAdd")) return R::getInt(value, "rewardAdd");
    const HVRToolInfo* owned = HVRToolController::getInstance()->getToolInfoById(R::getInt(value, "itemId"));
    const int have = owned ? owned->getCNT() : 0;
    // The first key present decides, even when the result is zero or negative; the callers drop
    // amounts below 1.
    for (const char* key : {"count", "countString"})
        if (R::has(value, key)) return R::getInt(value, key) - have;
    if (withNumber && R::has(value, "number")) return R::getInt(value, "number") - have;
    return 0;
}

// The holder of one flown item: its icon at most `size` points and, unless the item is the one
// without a number, a green "+ amount".
Node* itemHolder(const std::string& itemId, int amount, float size) {
    Node* holder = Node::create();
    // An icon that cannot be made is left out, and the holder is returned without it.
    if (Sprite* icon = HVRLoadSprite::createSprite(HVRCommonUtils::getIcon(itemId), true)) {
        icon->setAnchorPoint(Vec2(0.5f, 0.5f));
        HVRCommonUtils::setSpriteMaxSize(icon, size);
        holder->addChild(icon);
    }
    if (itemId != kNoLabelItem) {
        if (HVRLabel* plus = HVRLabel::create("+ " + std::to_string(amount), 24)) {
            plus->setAnchorPoint(Vec2(0.5f, 0));
            plus->setColor(Color3B::GREEN);
            holder->addChild(plus);
        }
    }
    return holder;
}

// Without a main screen the fly-outs head for the origin.
Vec2 storePoint() {
    HVRMainScreenSeam* screen = HVRMainScreenSeam::current();
    return screen ? screen->getStoreWorldPoint() : Vec2(0, 0);
}

// {"value": {"itemId", "countString": count}} for every item entry of a reward list.
Array* countedItems(const Array* rewards) {
    // The list must not be null here or in giveItems; unlike copyOf, neither tests it.
    Array* items = Array::create();
    for (Ref* object : *rewards) {
        auto* entry = dynamic_cast<Dictionary*>(object);
        // The first entry that is no dictionary ends the list; the items before it are kept.
        if (!entry) break;
        Dictionary* value = R::findDict(entry, "value");
        // An entry without "value" is read from its own level: {"itemId": 5, "count": 12} comes
        // out as {"value": {"itemId": "5", "countString": "12"}}. The wrapping is needed because
        // flyToolReward looks only below "value".
        if (!value) value = entry;
        Dictionary* shown = Dictionary::create();
        shown->setObject(String::create(R::getString(value, "itemId")), "itemId");
        shown->setObject(String::create(std::to_string(R::getInt(value, "count"))), "countString");
        Dictionary* wrapped = Dictionary::create();
        wrapped->setObject(shown, "value");
        items->addObject(wrapped);
    }
    return items;
}

void giveItems(const Array* rewards) {
    for (Ref* object : *rewards) {
        auto* entry = dynamic_cast<Dictionary*>(object);
        if (!entry) break;
        Dictionary* value = R::findDict(entry, "value");
        if (!value) value = entry;
        // A negative count is passed on as 0, so a bad entry cannot take items away.
        HVRToolController::getInstance()->addTool(R::getInt(value, "itemId"), std::max(0, R::getInt(value, "count")),
                                                  R::getString(value, "uuid"));
    }
}

}  // namespace

TimeExInfo::TimeExInfo(Array* list, int box) : level(box), reward(copyOf(list)) {}

DailyRwdInfo::DailyRwdInfo(const Dictionary* d) : reward(copyOf(R::findArray(d, "reward"))),
                                                 vipReward(copyOf(R::findArray(d, "vipReward"))) {
    R::readIfNumber(d, "day", day);
    R::readIfNumber(d, "showDay", showDay);
    R::readIfNumber(d, "multiple", multiple);
    R::readIfNumber(d, "vipMultiple", vipMultiple);
}

// --- login data ---

void PortActController::parseTimeDiv(const Dictionary* group) {
    // Keys are read from the first on until one is missing, so entry i of the list belongs to box
    // i + 1 and nothing after a gap is read. The values are minutes; getLvByTime relies on them
    // rising from box to box.
    timeDivs.clear();
    for (int i = 1; i <= 99; ++i) {
        const std::string key = HVRRecordHelpers::configKey(i);
        if (!R::has(group, key)) break;
        timeDivs.push_back(std::max(0, R::getInt(group, key)));
    }
}

void PortActController::takeCargo(const Dictionary* cargo) {
    if (R::has(cargo, "rewardTime")) {
        // Milliseconds become seconds, the unit of now(), and 0 stands for no cargo time. The
        // assignment has to precede addPush, which computes its delay from this field.
        cargoRewardTime = std::max(0, HVRRecordHelpers::secondsFromMs(R::getInt64(cargo, "rewardTime")));
        addPush();
    }
    R::readIfValue(cargo, "rewardInfo", cargoRewardInfo);
}

// --- requests ---

void PortActController::startGetExchangeData(int type) { (new TimeExchangeInitCommand(type))->sendAndRelease(); }

void PortActController::startExchange(int box) {
    // Boxes count from 1, so the test guards the index box - 1; a box out of range sends nothing.
    // The command gets the box's minutes and the online seconds as of now: 600 received 45 seconds
    // ago is sent as 645.
    if (box < 1 || static_cast<size_t>(box) > timeDivs.size()) return;
    (new TimeExchangeCommand(timeDivs[box - 1], online + now() - onlineStamp))->sendAndRelease();
}

void PortActController::startGetDailyRwdData() { (new DailyRewardInitCommand())->sendAndRelease(); }

void PortActController::startGetCheckInRwd(int vip, int num, int newNum, int oldNum) {
    (new DailyRewardCheckInCommand(vip, num, newNum, oldNum))->sendAndRelease();
}

void PortActController::startNextDayRwd() { (new NextDayRwdCommand())->sendAndRelease(); }

void PortActController::startTimeRwd() {
    // Each claim has its own re-sends, whatever became of an earlier one.
    cargoRetry = 0;
    sendTimeRwd();
}

void PortActController::sendTimeRwd() {
    auto* command = new TimeRwdCommand();
    // The callback asks for the instance when it runs instead of capturing this object, so the
    // command holds no pointer to it.
    command->setFailCallback(CallFuncO::create([](Ref*) { PortActController::getInstance()->getTimeRewardFail(); }, nullptr));
    command->sendAndRelease();
}

// Sends again at once, up to kCargoRetries times after the first attempt, then gives up without a
// message.
void PortActController::getTimeRewardFail() {
    if (cargoRetry >= kCargoRetries) return;
    ++cargoRetry;
    sendTimeRwd();
}

// --- replies ---

void PortActController::endGetExchangeData(const Dictionary* params, int type) {
    // Emptied first, so a box the new reply leaves out does not linger from an earlier one.
    timeExMap.clear();
    const Dictionary* onlineReward = R::getDict(params, "onlineReward");
    use = std::max(0, R::getInt(onlineReward, "use"));
    online = std::max(0, R::getInt(onlineReward, "online"));
    onlineStamp = now();
    const Dictionary* xml = R::getDict(params, "xml");
    // Only as many boxes are looked for as timeDivs has entries, under "rewardID1", "rewardID2"
    // and so on. A missing key leaves a gap in the map but does not end the search.
    for (size_t box = 1; box <= timeDivs.size(); ++box) {
        const std::string key = "rewardID" + std::to_string(box);
        if (!R::has(xml, key)) continue;
        timeExMap[static_cast<int>(box)] = new TimeExInfo(R::getArray(xml, key), static_cast<int>(box));
        // Gives up the reference that new created, leaving the map as the owner; without this the
        // info would outlive its removal from the map.
        timeExMap[static_cast<int>(box)]->release();
    }
    if (R::has(xml, "castleLV")) castleLV = R::getInt(xml, "castleLV");
    else castleLV = HVRBuildingController::getInstance()->getMainCityLv();
    // Type 1 announces the time exchange alone. getDailySignData asks with 0, which ends in the
    // other notification.
    if (type == 1) center()->postNotification(notice::kPortTimeExchange);
    else center()->postNotification(notice::kPortDataInit, Integer::create(1));
}

void PortActController::endExchange(const Dictionary* params) {
    const std::string error = R::getString(params, "errorCode");
    if (!error.empty()) {
        errorHint(error);
        // A refused exchange may still bring fresh counters. They are taken only as a pair, so use
        // and online cannot come from different replies, and the stamp is renewed with them.
        if (R::has(params, "online") && R::has(params, "use")) {
            use = std::max(0, R::getInt(params, "use"));
            online = std::max(0, R::getInt(params, "online"));
            onlineStamp = now();
            center()->postNotification(notice::kPortTimeExchange);
        }
        return;
    }
    // A reply without this part leaves the counters and their stamp as they were, so the online
    // time goes on counting from the older reply.
    if (const Dictionary* onlineReward = R::findDict(params, "onlineReward")) {
        use = std::max(0, R::getInt(onlineReward, "use"));
        online = std::max(0, R::getInt(onlineReward, "online"));
        onlineStamp = now();
    }
    if (Array* rewards = R::findArray(params, "reward")) {
        const std::string shown = HVRRewardController::getInstance()->retReward(rewards, true);
        if (!shown.empty()) HVRCommonUtils::flyHint("", "", shown, 1);
    }
    center()->postNotification(notice::kPortTimeExchange);
}

void PortActController::endGetDailyRwdData(const Dictionary* params) {
    dailyRwdMap.clear();
    currentDay = std::max(0, R::getInt(params, "currentDay"));
    isValid = R::getInt(params, "isValid");
    isVipValid = R::getInt(params, "isVipValid");
    dayChanged = false;
    // isValid 1 means that the sign-in is done, as endGetCheckInRwd sets it. Day 0 in that state
    // is read as day 7, the end of a full round.
    if (currentDay == 0 && isValid == 1) currentDay = 7;
    for (Ref* object : *R::getArray(params, "loginReward")) {
        auto* entry = dynamic_cast<Dictionary*>(object);
        if (!entry) break;
        auto* info = new DailyRwdInfo(entry);
        // Filed under the day the entry names, not its position; of two entries for the same day
        // the later one stays.
        dailyRwdMap[info->day] = info;
        info->release();
    }
    // With no calendar there is no dialog and no notification, and currentDay is not cut to 0 by
    // the limit that follows.
    if (dailyRwdMap.empty()) return;
    // A day past the calendar reads as its last day.
    currentDay = std::min(currentDay, static_cast<int>(dailyRwdMap.size()));
    showDailyRwd();
    lastDayShown = 0;
    // The port dialog waits for them when it asked for the sign-in alone.
    center()->postNotification(notice::kPortSignInInit);
}

void PortActController::endGetCheckInRwd(const Dictionary* params, int vip) {
    // One of these two is posted after a failure as well, with the day unchanged, so an observer
    // hears of the end in either case.
    const char* ended = vip ? notice::kPortVipLoginRdEnd : notice::kPortLoginRdEnd;
    const std::string error = R::getString(params, "errorCode");
    if (!error.empty()) {
        errorHint(error);
        center()->postNotification(ended, Integer::create(currentDay));
        return;
    }
    const int days = static_cast<int>(dailyRwdMap.size());
    // Kept between 0 and the length of the calendar: with 7 entries a day of 9 becomes 7 and a
    // negative one 0.
    currentDay = std::max(0, std::min(R::getInt(params, "day"), days));
    if (vip) isVipValid = 1;
    else isValid = 1;
    // A VIP claim leaves isValid alone, so it turns day 0 into 7 only if the ordinary sign-in was
    // already done.
    if (currentDay == 0 && isValid == 1) currentDay = 7;
    if (Array* rewards = R::findArray(params, "reward")) {
        // The fly-out goes first: retReward credits the items, and flownAmount would then subtract
        // a count that already includes them.
        flyReward(rewards, true);
        HVRRewardController::getInstance()->retReward(rewards, true);
        // The last day of the calendar has its own text and hint style. A VIP claim shows no hint.
        if (!vip) HVRCommonUtils::flyHint("", "", HVRRecordHelpers::text(currentDay == days && isValid ? "111056" : "111055"),
                                          currentDay == days && isValid ? 1 : 0);
    }
    center()->postNotification(ended, Integer::create(currentDay));
}

void PortActController::endNextDayRwd(const Dictionary* params) {
    const std::string error = R::getString(params, "errorCode");
    if (!error.empty()) {
        errorHint(error);
        return;
    }
    // Reached only on success; after an error the dialogs stay open. Closing comes before the
    // fly-out and the notifications.
    HVRDialogController::getInstance()->removeAllDialog();
    if (Array* rewards = R::findArray(params, "reward")) {
        flyReward(rewards, true);
        HVRRewardController::getInstance()->retReward(rewards, true);
    }
    // Only ever sets the mark; a reply with another value does not take it back.
    if (R::getInt(params, "ndr") == 1) HVRRecordHelpers::ownPlayer().ndr = 1;
    center()->postNotification(notice::kNextDayTroopWork);
    center()->postNotification(notice::kRepayInfoInit);
}

void PortActController::endTimeRwd(Dictionary* params) {
    cargoRetry = 0;
    // Taken before the error test, so a refused claim still brings the next cargo time and its
    // push notice up to date.
    if (const Dictionary* cargo = R::findDict(params, "cargo")) takeCargo(cargo);
    if (R::getString(params, "errorCode").empty()) {
        if (Array* goods = R::findArray(R::getDict(params, "reward"), "goods")) {
            // Flying before giving matters here too, since the amount is worked out against the
            // owned count.
            flyToolReward(countedItems(goods), true);
            giveItems(goods);
        }
    }
    // Posted after an error as well; the whole reply goes along, so observers can read errorCode
    // themselves.
    center()->postNotification(notice::kNewTimeRwdEnd, params);
}

// --- queries ---

void PortActController::getDailySignData() {
    // With the cargo on, only the calendar is needed, and the exchange data is neither checked nor
    // requested.
    if (cargoOn) {
        if (!dailyRwdMap.empty()) showDailyRwd();
        else startGetDailyRwdData();
        return;
    }
    // Both sets must be there, otherwise both are requested. The dialog then opens from
    // endGetDailyRwdData when the calendar arrives.
    if (!timeExMap.empty() && !dailyRwdMap.empty()) {
        showDailyRwd();
        return;
    }
    startGetExchangeData(0);
    startGetDailyRwdData();
}

void PortActController::showDailyRwd() {
    int lastType = 0;
    // The type of day 7's first reward decides between the two views. A calendar without that day,
    // or with an empty list for it, leaves 0, which counts as no hero reward.
    auto day7 = dailyRwdMap.find(7);
    if (day7 != dailyRwdMap.end() && day7->second->reward->count() > 0)
        lastType = R::getInt(dynamic_cast<Dictionary*>(day7->second->reward->objectAtIndex(0)), "type");
    // Both conditions must hold for the port's own view: the hero is unlocked and the calendar
    // does not end in a hero.
    const bool portCalendar =
        HVRHeroController::getInstance()->isUnlock(kPortCalendarHero) && lastType != kHeroRewardType;
    HVRDialogController* dialogs = HVRDialogController::getInstance();
    if (HVRBaseDialog* view = dialogs->createDialog(portCalendar ? "DailyRwdView" : "ChristmasDailyRwdView"))
        dialogs->addDialog(view, false, true);
}

int PortActController::getLvByTime(int seconds) const {
    int reached = 0;
    for (int minutes : timeDivs) {
        // A box counts from its exact second on. With 5, 10 and 30 minutes, 700 seconds pass 300
        // and 600, stop at 1800 and give 2. The product is formed in 64 bits so that a large
        // setting cannot overflow, and the early break is right only for rising minutes.
        if (static_cast<int64_t>(minutes) * 60 > seconds) break;
        ++reached;
    }
    return reached;
}

// Grows between replies without a request, because the seconds since the stamp are added on each
// call.
int PortActController::getMaxRwdLv() const { return getLvByTime(online + now() - onlineStamp); }

bool PortActController::isNewDay() const {
    const int stamp = now();
    if (dayOfMonthOf(onlineStamp) != dayOfMonthOf(stamp)) return true;
    // Catches equal day numbers that lie more than 24 hours apart, such as the same date a month
    // later.
    return stamp - onlineStamp > 86400;
}

bool PortActController::isLastDayFirstIn() const {
    return currentDay == static_cast<int>(dailyRwdMap.size()) && isValid != 0 && lastDayShown == 0;
}

// The second test matters: without it a time of 0, meaning none set, would count as long reached.
bool PortActController::isCanRwd() const { return cargoOn && cargoRewardTime > 0 && now() >= cargoRewardTime; }

void PortActController::addPush() {
    const int stamp = now();
    // A time already reached needs no notice. The return also leaves a notice scheduled earlier in
    // place.
    if (!cargoOn || cargoRewardTime <= 0 || stamp >= cargoRewardTime) return;
    // The old notice goes before a new one is set under the same id, and also when the player has
    // turned this kind of push off.
    HVRDevice::cancelNotice(kCargoNotice);
    if (HVRCommonUtils::isPushNotify(9))
        HVRDevice::pushNotice(kCargoNotice, cargoRewardTime - stamp, HVRRecordHelpers::text("111090"), "0", "16");
}

// --- fly-outs ---

void PortActController::flyToolReward(Array* list, bool bag) {
    Node* level = HVRSceneController::getInstance()->getLevelNode(kPopupLevel);
    if (!level || !list) return;
    const Size window = Director::getInstance()->getWinSize();
    // Several items stand 300 points apart, the first 150 left of the centre: in a window 960 wide
    // they are at 330, 630 and 930. A single item stays in the centre.
    const float x0 = window.width / 2 - (list->count() > 1 ? 150 : 0);
    const float y0 = window.height / 2;
    const float y1 = bag ? y0 + 90 : y0 - 90;
    int i = 0;
    for (Ref* object : *list) {
        // Counted before the amount is tested, so a skipped item leaves its place empty instead of
        // moving the later ones up.
        const int place = i++;
        const Dictionary* value = R::getDict(dynamic_cast<Dictionary*>(object), "value");
        const int amount = flownAmount(value, false);
        if (amount < 1) continue;
        HVRModelLayerColor* cover = HVRModelLayerColor::create();
        cover->setColor(Color3B(0, 0, 0));
        cover->setOpacity(125);
        cover->setContentSize(window);
        cover->setAnchorPoint(Vec2(0.5f, 0.5f));
        // Each item shown brings its own cover, so several of them darken the screen further. It
        // lies below the holders, which are added at 1.
        level->addChild(cover, -1);
        Node* holder = itemHolder(R::getString(value, "itemId"), amount, 130);
        if (bag)
            for (const char* particle : {"MallBagUse_1", "MallBagUse_2", "MallBagUse_3"})
                HVRParticleController::addParticleTo(holder, particle, Vec2(0, 65));
        const float x = x0 + 300.0f * place;
        holder->setScale(0);
        holder->setPosition(Vec2(x, y0));
        level->addChild(holder, 1);
        HVRSoundController::sharedSound()->playEffects("ui_loteryrwd");
        // The last step runs about 2.25 seconds later (0.5 + 1.25 + 0.5), so the closure holds the
        // cover through a safe reference instead of a bare pointer.
        HVRSafeObject<Node> keepCover(cover);
        // The store point is read while the sequence is built; if the store moves during the
        // flight, the item still heads for the old place.
        holder->runAction(Sequence::create(
            {Spawn::create({EaseBackOut::create(ScaleTo::create(0.5f, 1)), EaseBackOut::create(MoveTo::create(0.5f, Vec2(x, y1)))}),
             DelayTime::create(1.25f),
             Spawn::create({EaseBackIn::create(ScaleTo::create(0.5f, 0)), EaseBackIn::create(MoveTo::create(0.5f, storePoint()))}),
             RemoveSelf::create(), CallFunc::create([keepCover] {
                 center()->postNotification(notice::kShakeHead);
                 if (keepCover) keepCover->removeFromParent();
             })}));
    }
}

void PortActController::flyReward(Array* list, bool bag) {
    if (!list) return;
    Array* items = Array::create();
    for (Ref* object : *list) {
        auto* entry = dynamic_cast<Dictionary*>(object);
        if (!entry) break;
        // Other reward types get no fly-out here. They are not lost, since the callers in this
        // class pass the full list on to retReward.
        if (R::getInt(entry, "type") == kItemRewardType) items->addObject(entry);
    }
    if (items->count() > 0) flyToolReward(items, bag);
}

void PortActController::flyLotteryReward(const Dictionary* reply) {
    Array* rewards = R::getArray(reply, "reward");
    // The items are flown against the old owned count and only then given.
    flyToolReward(countedItems(rewards), true);
    giveItems(rewards);
}

void PortActController::flyRewardOnlyOne(int slot, Array* list) {
    Node* level = HVRSceneController::getInstance()->getLevelNode(kPopupLevel);
    if (!level || !list) return;
    const Size window = Director::getInstance()->getWinSize();
    // Slots run in threes: 1, 2 and 3 give -180, 0 and 180, and 4 starts again at -180. A slot
    // below 1 stays in the centre and later flies to the origin instead of the store.
    const float offset = slot >= 1 ? static_cast<float>(((slot - 1) % 3) * 180 - 180) : 0;
    const Vec2 target = slot >= 1 ? storePoint() + Vec2(offset, 0) : Vec2(0, 0);
    for (Ref* object : *list) {
        const Dictionary* value = R::getDict(dynamic_cast<Dictionary*>(object), "value");
        // Unlike flyToolReward, this also accepts "number" as the total.
        const int amount = flownAmount(value, true);
        if (amount < 1) continue;
        Node* holder = itemHolder(R::getString(value, "itemId"), amount, 100);
        holder->setScale(0);
        holder->setPosition(Vec2(window.width / 2, window.height / 2));
        level->addChild(holder, 1);
        HVRSoundController::sharedSound()->playEffects("ui_loteryrwd");
        // All entries of the list take the same path at the same time, lasting about 1.5 seconds,
        // with neither a cover nor the notification that flyToolReward posts at its end.
        holder->runAction(Sequence::create(
            {Spawn::create({EaseBackOut::create(ScaleTo::create(0.5f, 1)),
                            EaseBackOut::create(MoveTo::create(0.5f, Vec2(window.width / 2 + offset, window.height / 2)))}),
             DelayTime::create(0.5f),
             Spawn::create({EaseBackIn::create(ScaleTo::create(0.5f, 0)), EaseBackIn::create(MoveTo::create(0.5f, target))}),
             RemoveSelf::create()}));
    }
}
