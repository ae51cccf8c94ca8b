/*
 * Applies rewards to the stored game data and shows the player what was gained. retReward handles
 * replies keyed by resource name and retReward2 handles typed records; both store resource totals
 * through takeAmount and collect a flat list of alternating names and numbers. flyReward reads
 * that list back in pairs and asks getPicByType for the pictures, while items go to flyToolReward
 * as dictionaries. Pending activity rewards are kept apart in gcmRewards, and the methods here
 * that change them post a notification.
 */
#include "controller/HVRGCMRdController.h"

#include <algorithm>

#include "Ext/GUI/HVRCommonUtilsVisual.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRAppLibHelper.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRGameDataNotifications.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRNotificationCenter.h"
#include "Ext/HVRScreenNotifications.h"
#include "command/EventCommands.h"
#include "controller/HVRGameController.h"
#include "controller/HVRGeneralManager.h"
#include "controller/HVRHeroController.h"
#include "controller/HVRMainScreenSeam.h"
#include "controller/HVRNotices.h"
#include "controller/HVRSceneController.h"
#include "controller/HVRToolController.h"
#include "model/HVRDictReader.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"
#include "model/HVRToolInfo.h"

using namespace engine;
using R = HVRDictReader;

namespace {

constexpr int kPopupLevel = 4;
constexpr char kUpdateError[] = "E100049";

HVRNotificationCenter* center() { return HVRNotificationCenter::sharedNotificationCenter(); }

// One reward takes two neighbouring elements, name first. flyReward steps through the list by two
// and relies on this order.
void addPair(Array* list, const std::string& name, int amount) {
    list->addObject(String::create(name));
    list->addObject(Integer::create(amount));
}

// Points into the shared resource record, so writing through the result changes the game data
// directly. Gold and experience belong to the player record and give null here, as does an unknown
// name.
int* resourceField(const std::string& name) {
    HVRResourceInfo& r = HVRGlobalData::shared()->resources;
    if (name == "money") return &r.silver;
    if (name == "wood") return &r.wood;
    if (name == "food") return &r.food;
    if (name == "iron") return &r.iron;
    if (name == "stone") return &r.stone;
    if (name == "chip") return &r.chip;
    if (name == "diamond") return &r.diamond;
    return nullptr;
}

// The new amount of a reply key or record (HVRDictReader::getAmount); answers the difference. An
// amount below 0 (no readable amount of at least 0) changes nothing.
int takeAmount(const std::string& name, int64_t total) {
    if (total < 0) return 0;
    // A total beyond the int range is stored as the nearest int instead of wrapping round.
    const int amount = HVRRecordHelpers::clampInt(total);
    HVRPlayerInfo& player = HVRRecordHelpers::ownPlayer();
    if (name == "gold") {
        const int old = player.gold;
        // Called before setGold, while the old amount has not yet been replaced here. With 100
        // gold and a new total of 150 the method answers 50.
        HVRCommonUtils::goldChange(amount);
        player.setGold(amount);
        return amount - old;
    }
    if (name == "exp") {
        const int old = player.exp;
        player.exp = amount;
        return amount - old;
    }
    int* field = resourceField(name);
    if (!field) return 0;
    const int old = *field;
    *field = amount;
    return amount - old;
}

void addGenerals(const Array* generals, Array* fly) {
    for (Ref* object : *generals) {
        auto* general = dynamic_cast<Dictionary*>(object);
        // The first entry that is not a dictionary ends the loop; generals added before it stay
        // added.
        if (!general) break;
        HVRGeneralManager::getInstance()->addGeneral(general);
        // The number of this pair is the general's id, not an amount: getPicByType needs it to
        // find the portrait.
        addPair(fly, "general", R::getInt(general, "generalId"));
    }
}

Node* popupLevel() { return HVRSceneController::getInstance()->getLevelNode(kPopupLevel); }

HVRLabel* greenLabel(const std::string& text) {
    HVRLabel* label = HVRLabel::create(text, 24);
    if (label) label->setColor(Color3B::GREEN);
    return label;
}

// The resource names of reward types 0-5, 12 and 13.
const char* resourceNameOfType(int type) {
    switch (type) {
    case 0: return "wood";
    case 1: return "stone";
    case 2: return "iron";
    case 3: return "food";
    case 4: return "money";
    case 5: return "gold";
    case 12: return "chip";
    case 13: return "diamond";
    default: return nullptr;
    }
}

}  // namespace

void HVRGCMRdController::initGCMRewardData(const Dictionary* loginData) {
    // Each login's list replaces the last one's.
    gcmRewards.clear();
    for (Ref* item : *R::getArray(loginData, "pushActivity")) {
        auto* entry = dynamic_cast<Dictionary*>(item);
        if (!entry) break;
        gcmRewards.emplace_back(entry);
    }
    center()->postNotification(notice::kCityGcmRewardUpdate);
}

void HVRGCMRdController::sendReward(const std::string& actId) {
    auto claimed = std::find_if(gcmRewards.begin(), gcmRewards.end(),
                                [&actId](const HVRGCMRewardInfo& reward) { return reward.actId == actId; });
    // The record goes before the server answers, so the reward cannot be claimed from this list
    // twice. An id that is not listed removes nothing, yet the command is still sent.
    if (claimed != gcmRewards.end()) gcmRewards.erase(claimed);
    center()->postNotification(notice::kCityGcmRewardUpdate);
    (new GCMRewardCommand(actId))->sendAndRelease();
}

Array* HVRGCMRdController::retReward(const Dictionary* reply) {
    Array* fly = Array::create();
    // An error reply applies no amounts and gives an empty list whatever its code; only the update
    // error also opens a dialog.
    if (R::has(reply, "errorCode")) {
        if (R::getString(reply, "errorCode") == kUpdateError) {
            if (HVRNotices* notices = HVRNotices::current())
                notices->showYesDialog(HVRRecordHelpers::text(kUpdateError), false,
                                       [] { HVRGameController::getInstance()->updateVersion(nullptr); });
        }
        return fly;
    }
    if (!reply) return fly;
    // Gets the reply before the loop below overwrites the stored amounts.
    HVRCommonUtils::resourceChange(reply);
    bool changed = false;
    for (const char* key : {"money", "wood", "food", "iron", "stone", "gold", "chip", "diamond"}) {
        const int64_t amount = R::getAmount(reply, key);
        // Skips keys without a usable amount, so they neither show a "+ 0" nor count as a change.
        if (amount < 0) continue;
        // The reply carries the new total, and the pair carries the difference: 200 wood stored
        // and 260 in the reply give 60. An unchanged total still adds a pair with 0.
        addPair(fly, key, takeAmount(key, amount));
        changed = true;
    }
    // Posted once after the loop, so listeners see all the new amounts together.
    if (changed) center()->postNotification(notice::kCityResourcesUpdate);
    for (Ref* object : *R::getArray(reply, "goods")) {
        auto* good = dynamic_cast<Dictionary*>(object);
        if (!good) break;
        const int64_t count = R::getAmount(good, "count");
        if (count < 0) continue;
        // Goods are stored but not added to the fly list, so the caller gets no entry for them.
        HVRToolController::getInstance()->addTool(R::getInt(good, "itemId"), HVRRecordHelpers::clampInt(count),
                                                  R::getString(good, "uuid"));
    }
    addGenerals(R::getArray(reply, "general"), fly);
    return fly;
}

Array* HVRGCMRdController::retReward2(const Array* list, bool fly) {
    Array* flyList = Array::create();
    if (!list || list->count() == 0) return flyList;
    Array* items = Array::create();
    for (Ref* object : *list) {
        auto* record = dynamic_cast<Dictionary*>(object);
        if (!record) break;
        const int type = R::getInt(record, "type");
        const int value = std::max(0, R::getInt(record, "value"));
        if (const char* name = resourceNameOfType(type)) {
            // "total" is what gets stored and "value" is what gets shown. The difference is
            // ignored here, so a record without a usable total still shows its value.
            takeAmount(name, R::getAmount(record, "total"));
            // Gold is also reported to the platform helper, with the granted value and not the new
            // total.
            if (type == 5) HVRAppLibHelper::ZBGameCenterSysGiveVC(value);
            addPair(flyList, name, value);
        } else if (type == 6) {
            takeAmount("exp", R::getAmount(record, "total"));
            addPair(flyList, "exp", value);
        } else if (type == 7) {
            const Dictionary* item = R::findDict(record, "value");
            const int64_t owned = R::getAmount(item, "count");
            // Without an item record or a usable count nothing is stored or shown for this record,
            // and the loop goes on.
            if (!item || owned < 0) continue;
            const int count = HVRRecordHelpers::clampInt(owned);
            const int added = std::max(0, R::getInt(item, "rewardAdd"));
            HVRToolController::getInstance()->addTool(R::getInt(item, "itemId"), count, R::getString(item, "uuid"));
            Dictionary* shown = Dictionary::create();
            shown->setObject(String::create(R::getString(item, "itemId")), "itemId");
            // flyToolReward subtracts the owned count again, so the added amount is put on top of
            // it here. With 12 owned after the reward and 5 of them new, 17 goes in and "+ 5"
            // comes out. The sum is made in 64 bits and then clamped, so it cannot overflow.
            shown->setObject(Integer::create(HVRRecordHelpers::clampInt(static_cast<int64_t>(count) + added)), "count");
            items->addObject(shown);
        } else if (type == 8) {
            addGenerals(R::getArray(record, "general"), flyList);
        } else if (type == 16) {
            const std::string hero = R::getString(record, "itemId");
            HVRHeroController::getInstance()->unlockHero(hero);
            // As with generals, the number is an id and not an amount.
            addPair(flyList, "altar_hero", HVRRecordHelpers::parseInt(hero));
        }
    }
    center()->postNotification(notice::kCityResourcesUpdate);
    if (fly) {
        // Items are kept out of the returned list, so a caller that passes false for fly gets no
        // entries for them.
        if (items->count() > 0) flyToolReward(items);
        if (flyList->count() > 0) flyReward(flyList);
    }
    return flyList;
}

Array* HVRGCMRdController::getFlyArr(const Array* list) {
    Array* flyList = Array::create();
    if (!list || list->count() == 0) return flyList;
    for (Ref* object : *list) {
        auto* record = dynamic_cast<Dictionary*>(object);
        if (!record) break;
        const int type = R::getInt(record, "type");
        if (const char* name = resourceNameOfType(type)) {
            addPair(flyList, name, std::max(0, R::getInt(record, "value")));
        } else if (type == 7) {
            // An item goes in as a single dictionary, not as a name and a number, so a reader of
            // this list cannot step by two throughout.
            if (Dictionary* item = R::findDict(record, "value")) flyList->addObject(item);
        } else if (type == 8) {
            for (Ref* entry : *R::getArray(record, "general")) {
                auto* general = dynamic_cast<Dictionary*>(entry);
                if (!general) break;
                addPair(flyList, "general", R::getInt(general, "generalId"));
            }
        } else if (type == 16) {
            const std::string hero = R::getString(record, "itemId");
            HVRHeroController::getInstance()->unlockHero(hero);
            addPair(flyList, "altar_hero", HVRRecordHelpers::parseInt(hero));
        }
    }
    return flyList;
}

// What the number means depends on the name: an id for "general" and "equip", a switch for "exp"
// where -1 picks another picture, and nothing for the resources.
std::string HVRGCMRdController::getPicByType(const std::string& name, int number) const {
    if (name == "gold") return "ui_gold.png";
    // These are icon types, not reward types. The two agree from 0 to 4, but chip is 6 here and 12
    // as a reward, and diamond is 7 here and 13 there.
    static const std::pair<const char*, int> kResources[] = {{"money", 4}, {"wood", 0}, {"iron", 2}, {"food", 3},
                                                              {"stone", 1}, {"chip", 6},  {"diamond", 7}};
    for (const auto& resource : kResources)
        if (name == resource.first) return HVRCommonUtils::getResourceIconByType(resource.second);
    if (name == "general") return HVRCommonUtils::getGeneralPicById(std::to_string(number));
    if (name == "equip") return HVRCommonUtils::getIcon(std::to_string(number));
    if (name == "exp") return number == -1 ? "item505.png" : "icon_exp.png";
    return "";
}

void HVRGCMRdController::flyReward(const Array* flyList) {
    Node* level = popupLevel();
    // Without the level nothing is drawn; amounts already applied stay as they are.
    if (!level || !flyList) return;
    const Size window = Director::getInstance()->getWinSize();
    // The bound needs a full pair, so a name left over without its number is ignored, and an empty
    // list draws nothing.
    for (size_t i = 0; i + 1 < flyList->count(); i += 2) {
        const std::string name = R::toString(flyList->objectAtIndex(i));
        const int amount = R::toInt(flyList->objectAtIndex(i + 1));
        Node* holder = Node::create();
        if (Sprite* picture = HVRLoadSprite::createSprite(getPicByType(name, amount), true)) {
            HVRCommonUtils::setSpriteMaxSize(picture, 80, true);
            holder->addChild(picture);
        }
        // A general's number is an id and is not shown, a piece of equipment counts as one, and
        // the rest show their amount, such as " + 50".
        const std::string shown = name == "general" ? "" : name == "equip" ? " + 1" : " + " + std::to_string(amount);
        if (HVRLabel* label = greenLabel(shown)) {
            label->setAnchorPoint(Vec2(0, 0.5f));
            label->setPositionX(60);
            holder->addChild(label);
        }
        // i grows by two, so the first three pairs start 30, 90 and 150 below the centre, one line
        // every 60.
        holder->setPosition(Vec2(window.width / 2, window.height / 2 - 30.0f * static_cast<float>(i + 1)));
        level->addChild(holder);
        // The holder removes itself after the move, so nobody has to keep track of it.
        holder->runAction(Sequence::create({MoveBy::create(1.0f, Vec2(0, 150)), RemoveSelf::create()}));
    }
}

void HVRGCMRdController::flyToolReward(const Array* itemList) {
    Node* level = popupLevel();
    if (!level || !itemList) return;
    const Size window = Director::getInstance()->getWinSize();
    const int total = static_cast<int>(itemList->count());
    const int rows = total / 4;
    const int rest = total % 4;
    HVRMainScreenSeam* screen = HVRMainScreenSeam::current();
    // Without a main screen the icons shrink towards the origin.
    const Vec2 portrait = screen ? screen->getHeadPicWorldPoint() : Vec2(0, 0);
    for (int k = 0; k < total; ++k) {
        auto* item = dynamic_cast<Dictionary*>(itemList->objectAtIndex(static_cast<size_t>(k)));
        if (!item) break;
        // Full rows come first and highest. With 6 items rows is 1: the first four get row 1, 90
        // above the centre, and the last two get row 0 at its height.
        const int row = rows - k / 4;
        float dx = 0;
        // A full row is spread evenly round the centre at -135, -45, 45 and 135.
        if (row > 0) dx = static_cast<float>((k % 4 - 2) * 90 + 45);
        else if (rest == 2) dx = k % 2 == 0 ? -45.0f : 45.0f;
        else if (rest == 3) dx = static_cast<float>((k % 3 - 2) * 90);
        const Vec2 place(window.width / 2 + dx, window.height / 2 + 90.0f * static_cast<float>(std::max(row, 0)));
        const HVRToolInfo* owned = HVRToolController::getInstance()->getToolInfoById(R::getInt(item, "itemId"));
        // Turns the count back into the amount gained, so the owned count must already include the
        // reward when this runs. An item that is not found counts as 0 owned.
        const int amount = R::getInt(item, "count") - (owned ? owned->getCNT() : 0);
        Node* holder = Node::create();
        if (Sprite* icon = HVRLoadSprite::createSprite(HVRCommonUtils::getIcon(R::getString(item, "itemId")), true)) {
            icon->setAnchorPoint(Vec2(0.5f, 0.5f));
            HVRCommonUtils::setSpriteMaxSize(icon, 80);
            holder->addChild(icon);
        }
        if (HVRLabel* label = greenLabel("+ " + std::to_string(amount))) {
            label->setAnchorPoint(Vec2(0.5f, 0));
            holder->addChild(label);
        }
        // Starts invisible at the centre, because the first step of the sequence grows it to full
        // size.
        holder->setScale(0);
        holder->setPosition(Vec2(window.width / 2, window.height / 2));
        level->addChild(holder);
        // Takes two seconds in all: half a second to grow and reach its place, one second of rest,
        // and half a second to shrink into the portrait. The removal must stay last, since it
        // takes the node away.
        holder->runAction(Sequence::create(
            {Spawn::create({EaseBackOut::create(ScaleTo::create(0.5f, 1)), EaseBackOut::create(MoveTo::create(0.5f, place))}),
             DelayTime::create(1.0f),
             Spawn::create({EaseBackIn::create(ScaleTo::create(0.5f, 0)), EaseBackIn::create(MoveTo::create(0.5f, portrait))}),
             RemoveSelf::create()}));
    }
}
