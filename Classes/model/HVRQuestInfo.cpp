/*
 * Builds a quest record from two sources: parse copies the definition, and parseServerDic lays the
 * server's state, progress and rewards over it. parse has to run first, because it stores the id
 * that toQuestUnit needs to convert the progress and because it sets that progress back to 0. The
 * getters put display text and icon names together from the stored fields on each call.
 */
#include "model/HVRQuestInfo.h"

#include "model/HVRDictReader.h"
#include "model/HVRPlayerInfo.h"
#include "model/HVRRecordHelpers.h"

using R = HVRDictReader;

namespace {

std::string iconName(const std::string& icon) {
    // The faction is read at call time, so the file name follows a later change of it: icon "a"
    // with faction 2 gives "a_2.png".
    if (icon.empty()) return "";
    return icon + "_" + std::to_string(HVRRecordHelpers::ownPlayer().shili) + ".png";
}

}  // namespace

HVRQuestInfo* HVRQuestInfo::create() {
    auto* quest = new HVRQuestInfo();
    return engine::autoreleasedOrNull(quest, quest->init());
}

int HVRQuestInfo::toQuestUnit(int value) const {
    int id = HVRRecordHelpers::parseInt(itemId);
    // Integer division drops the remainder: 150 seconds become 2 minutes here, and 7300 seconds
    // become 2 hours for the ids 2302302 to 2302309.
    if (id == kMinuteQuestId) return value / 60;
    if (id >= kFirstHourQuestId && id < kFirstHourQuestId + kHourQuestCount) return value / 3600;
    return value;
}

void HVRQuestInfo::parse(const engine::Dictionary* d) {
    itemId = R::getString(d, "id");
    guide = R::getString(d, "guide");
    int id = R::getInt(d, "id");
    if (id < 0) return;

    type = R::getInt(d, "type");
    go = R::getInt(d, "go");
    gotype = R::getInt(d, "gotype");
    type1 = R::getInt(d, "type1");
    order1 = R::getInt(d, "order1");
    order2 = R::getInt(d, "order2");
    icon1 = R::getString(d, "icon1");
    icon2 = R::getString(d, "icon2");
    rewardshow = R::getString(d, "rewardshow");
    item = R::getString(d, "item");
    food = R::getString(d, "food");
    wood = R::getString(d, "wood");
    gold = R::getString(d, "gold");
    exp = R::getString(d, "exp");
    num = R::getString(d, "num");
    profile = R::getInt(d, "profile");

    // Id 2302301 gives group 23 (23023 mod 100) and index 1.
    idGroup = id / 100 % 100;
    idIndex = id % 100;

    para1 = R::getString(d, "para1");
    // The conversion looks at itemId, so that must be set by now; an empty text leaves para2 as it
    // was.
    if (!R::getString(d, "para2").empty()) para2 = toQuestUnit(R::getInt(d, "para2"));

    targetKey = R::getString(d, "target");
    target = HVRRecordHelpers::text(targetKey);
    name = R::getString(d, "name");
    order = R::getInt(d, "Order");
    curNum = 0;
    curNum2 = 0;
}

void HVRQuestInfo::parseServerDic(const engine::Dictionary* d) {
    if (!d) return;
    R::readIfValue(d, "state", state);
    // Only a freshly read count is converted: a state update without "num" keeps the progress.
    if (R::hasValue(d, "num")) curNum = toQuestUnit(R::getInt(d, "num"));

    auto* sent = dynamic_cast<const engine::Array*>(d->objectForKey("reward"));
    if (!sent) return;
    engine::Array* ordered = engine::Array::create();
    for (engine::Ref* entry : *sent) {
        auto* rewardEntry = dynamic_cast<engine::Dictionary*>(entry);
        if (!rewardEntry) continue;
        int rewardType = R::getInt(rewardEntry, "type");
        if (rewardType == kRewardTypeFirst) {
            ordered->insertObject(rewardEntry, 0);
        } else if (rewardType == kRewardTypeSecond) {
            // Type 9 goes to the front unless a type 6 already stands there, and a type 6 arriving
            // later pushes it to second place: 9, 3, 6 ends as 6, 9, 3.
            auto* first = static_cast<engine::Dictionary*>(ordered->objectAtIndex(0));
            bool afterFirst = first && R::getInt(first, "type") == kRewardTypeFirst;
            ordered->insertObject(rewardEntry, afterFirst ? 1 : 0);
        } else {
            ordered->addObject(rewardEntry);
        }
    }
    reward = ordered;
}

std::string HVRQuestInfo::getName() const { return HVRRecordHelpers::text(name, {std::to_string(para2)}); }

std::string HVRQuestInfo::getIcon1() const { return iconName(icon1); }

std::string HVRQuestInfo::getIcon2() const { return iconName(icon2); }
