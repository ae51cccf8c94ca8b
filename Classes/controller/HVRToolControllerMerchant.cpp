// The item controller's travelling merchant and workshop: the offers and their stored order, the
// purchase, making a product and collecting it with its fly-in.

#include <algorithm>
#include <cerrno>
#include <cstdlib>

#include "Ext/GUI/HVRCommonUtilsVisual.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/GUI/HVRModelLayerColor.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRNotificationCenter.h"
#include "Ext/HVRStoreNotifications.h"
#include "command/ToolCommands.h"
#include "controller/HVREquipmentController.h"
#include "controller/HVRGameController.h"
#include "controller/HVRNotices.h"
#include "controller/HVRParticleController.h"
#include "controller/HVRQueueController.h"
#include "controller/HVRSceneController.h"
#include "controller/HVRToolController.h"
#include "model/HVRDictReader.h"
#include "model/HVRRecordHelpers.h"

using namespace engine;
using R = HVRDictReader;

namespace {

// The same bound splits both sides of an offer: an itemId up to 7 is a resource, a higher one an
// item, and so for the currency. A price type of 7 is never lowered here, while 200002 names the
// item whose owned count pays.
constexpr int kLastResourceCurrency = 7;   ///< 0 to 7: resources; above: an item pays
constexpr int kLastCheckedCurrency = 5;    ///< the player's amount is known for 0 to 5 (gold 5)
constexpr int kPopupLevel = 4;

// A whole decimal number at the start of the text (sign allowed, within int); false otherwise.
bool leadingNumber(const std::string& text, int& value) {
    const char* start = text.c_str();
    char* end = nullptr;
    // strtoll sets errno on overflow but never clears it, so a leftover ERANGE would make a good
    // number look out of range.
    errno = 0;
    const long long read = std::strtoll(start, &end, 10);
    // Text after the digits is ignored: "12ab" reads as 12. "ab" leaves end at start, and
    // 3000000000 fits a long long but not an int; both are refused with value untouched.
    if (end == start || errno == ERANGE || read < INT32_MIN || read > INT32_MAX) return false;
    value = static_cast<int>(read);
    return true;
}

// "itemId:itemNum" of an offer.
std::string offerKey(const MerchantToolInfo& offer) {
    // This text is the stored form and also the test for "the same offer", so two offers with
    // equal id and number cannot be told apart by it.
    return std::to_string(offer.itemId) + ":" + std::to_string(offer.itemNum);
}

// Empty parts are kept: "a,,b" gives three parts, and an empty text gives one empty part, which is
// why retMerchantItems tests for an empty stored order before splitting.
std::vector<std::string> splitText(const std::string& text, char separator) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        const size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) return parts;
        start = end + 1;
    }
}

void post(const char* name) { HVRNotificationCenter::sharedNotificationCenter()->postNotification(name); }

// The error code itself serves as the text id.
void showErrorText(Dictionary* params) {
    HVRCommonUtils::flyText(HVRRecordHelpers::text(R::getString(params, "errorCode")));
}

}  // namespace

int HVRToolController::merchantOrderOf(int itemId) const {
    // Items are looked up with find, not getToolInfoById, so that asking for an order adds no
    // record to the table. An unknown item gets 0 and sorts ahead of the resources.
    if (itemId > kLastResourceCurrency) {
        auto found = toolMap.find(itemId);
        return found == toolMap.end() ? 0 : found->second->orderNum;
    }
    // The places follow the display order wood, food, iron, stone, not the resource numbers. The
    // numbers 4 to 7 share 404.
    switch (itemId) {
        case 0: return 400;
        case 3: return 401;
        case 2: return 402;
        case 1: return 403;
        default: return 404;
    }
}

void HVRToolController::retMerchantItems(Dictionary* params) {
    keepReply("retMerchantItems", params);
    // The index is a position in the list about to be emptied, so it must not outlive it; at 0
    // both buyMerchantTool and the hint part of retBuyMerchantTool do nothing.
    merchantBuyIndex = 0;
    HVRGameController::getInstance()->removeWaitInterface();
    merchantItems.clear();
    if (R::has(params, "errorCode")) return;
    // Each value is taken only when the reply carries it; otherwise the one from the earlier reply
    // stays.
    if (R::hasNumber(params, "remainTimes")) setMerchanteLeftFreeTimes(R::getInt(params, "remainTimes"));
    if (R::has(params, "refreshTime")) merchantRefreshTime = R::getDouble(params, "refreshTime");
    if (R::has(params, "goldCost")) merchantGoldCost = std::max(0, R::getInt(params, "goldCost"));
    if (Dictionary* best = R::findDict(params, "bestItem")) bestItem.SetBestFromServer(best);

    std::vector<MerchantToolInfo> offers;
    if (Array* entries = R::findArray(params, "hotItem")) {
        for (Ref* element : *entries) {
            auto* entry = dynamic_cast<Dictionary*>(element);
            if (!entry) break;
            MerchantToolInfo offer(entry);
            // Resource offers are forced to type 0 because retBuyMerchantTool chooses between the
            // resource and the item hint by the type.
            if (offer.itemId <= kLastResourceCurrency) offer.type = 0;
            offer.order = merchantOrderOf(offer.itemId);
            offers.push_back(offer);
        }
    }

    const std::string stored = UserDefault::getInstance()->getStringForKey(kMerchantOrderKey);
    std::vector<std::string> entries = stored.empty() ? std::vector<std::string>() : splitText(stored, ',');
    // Equal size plus every offer found among the stored keys counts as a match. With offers
    // "0:500" and "200002:1", the stored "200002:1,0:500" matches and puts the item first; "0:500"
    // alone does not, and the offers are sorted anew.
    bool matches = !entries.empty() && entries.size() == offers.size();
    for (size_t i = 0; matches && i < offers.size(); ++i)
        matches = std::find(entries.begin(), entries.end(), offerKey(offers[i])) != entries.end();
    if (!matches) {
        // std::sort promises nothing about offers with equal order values. Storing the result at
        // once lets the next reply with the same offers show them in the same places.
        std::sort(offers.begin(), offers.end(), sortMerchantItemsByOder);
        merchantItems = std::move(offers);
        // The text is built from merchantItems, so the sorted offers have to be moved there first.
        saveMerchanteIndex();
        return;
    }
    for (const std::string& entry : entries) {
        const std::vector<std::string> numbers = splitText(entry, ':');
        int id = 0, count = 0;
        if (numbers.size() < 2 || !leadingNumber(numbers[0], id) || !leadingNumber(numbers[1], count)) continue;
        auto found = std::find_if(offers.begin(), offers.end(), [&](const MerchantToolInfo& offer) {
            return offer.itemId == id && offer.itemNum == count;
        });
        if (found == offers.end()) continue;
        // The offer is copied before the erase, which invalidates the iterator. Taking it out of
        // the working list lets a second identical key place the next equal offer instead of the
        // same one again.
        merchantItems.push_back(*found);
        offers.erase(found);
    }
    // Offers that no readable entry placed (an offer listed twice, an entry without two numbers)
    // keep their place after the stored ones instead of being lost.
    for (const MerchantToolInfo& offer : offers) merchantItems.push_back(offer);
}

// Two offers give a text such as "0:500,200002:1". An empty list stores an empty text, which
// retMerchantItems reads as no stored order.
void HVRToolController::saveMerchanteIndex() {
    std::string text;
    for (const MerchantToolInfo& offer : merchantItems) {
        if (!text.empty()) text += ",";
        text += offerKey(offer);
    }
    UserDefault* store = UserDefault::getInstance();
    store->setStringForKey(kMerchantOrderKey, text);
    store->flush();
}

void HVRToolController::buyMerchantTool(const std::string& itemId, int itemNum, int price, int priceType,
                                        CallFuncO* onBought, int num) {
    // The sign is tested before the cast, since a negative index would turn into a huge unsigned
    // number. The index is only read here, so the caller sets merchantBuyIndex before buying.
    if (merchantBuyIndex <= 0 || static_cast<size_t>(merchantBuyIndex) > merchantItems.size()) return;
    // The range tests come first so that the amount is asked only for the currencies 0 to 5.
    if (priceType >= 0 && priceType <= kLastCheckedCurrency && !HVRCommonUtils::isEnoughResourceByType(priceType, price)) {
        if (HVRNotices* notices = HVRNotices::current()) notices->gotoPayTips();
        return;
    }
    callBack = onBought;
    (new ToolMerchantBuyCommand(HVRRecordHelpers::parseInt(itemId), itemNum, num, price, priceType))->sendAndRelease();
}

void HVRToolController::retBuyMerchantTool(Dictionary* params) {
    keepReply("retBuyMerchantTool", params);
    // The received item and equipment are applied before the offer is looked at, so they count
    // even when the reply has no "hotItem" or no row is being bought.
    if (Dictionary* item = R::findDict(params, "item")) {
        if (R::hasNumber(item, "itemId") && hasToolInfo(R::getInt(item, "itemId")))
            getToolInfoById(R::getInt(item, "itemId"))->SetInfoFromServer(item, false);
    }
    if (Array* equipment = R::findArray(params, "equip")) HVREquipmentController::getInstance()->addEquip(equipment);
    Dictionary* hot = R::findDict(params, "hotItem");
    if (!hot || merchantBuyIndex < 1 || static_cast<size_t>(merchantBuyIndex) > merchantItems.size()) return;
    // This is a reference into the list, and SetInfoFromServer below overwrites it with the new
    // offer. The amount, the hint and the price all have to be taken from it before that.
    MerchantToolInfo& offer = merchantItems[static_cast<size_t>(merchantBuyIndex - 1)];
    const std::string amount = " x" + std::to_string(offer.itemNum);
    if (offer.type == 0) {
        HVRCommonUtils::flyHintWithDefault(HVRCommonUtils::getResourceIconByType(offer.itemId), "",
                                           HVRRecordHelpers::text("104918", {HVRCommonUtils::getResourceNameByType(offer.itemId) + amount}),
                                           1, 3);
    } else if (offer.type == 1) {
        HVRToolInfo* record = getToolInfoById(offer.itemId);
        HVRCommonUtils::flyHintWithDefault(record->icon, "", HVRRecordHelpers::text("104918", {record->getName() + amount}), 1,
                                           3);
    }
    // Only an item currency is lowered here, as gold and resources were already settled by the
    // command. With 10 owned and a price of 3, 7 remain; a price above the owned count leaves 0.
    if (offer.priceType > kLastResourceCurrency) {
        HVRToolInfo* currency = getToolInfoById(offer.priceType);
        currency->setCNT(std::max(0, currency->getCNT() - offer.price));
    }
    offer.SetInfoFromServer(hot);
    if (offer.itemId <= kLastResourceCurrency) offer.type = 0;
    // The callback moves to a local holder and the member is cleared before it runs, so a callback
    // that starts another purchase can set callBack without losing it afterwards.
    HVRSafeObject<CallFuncO> bought(callBack.get());
    callBack = nullptr;
    if (bought) bought->execute();
    // The bought row may now have another key. Without storing the order again, the next reply
    // would not match the old text and the whole list would be re-sorted.
    saveMerchanteIndex();
}

bool HVRToolController::startMakeTool(int itemId) {
    (new ToolCreateCommand(itemId))->sendAndRelease();
    return true;
}

void HVRToolController::retMakeTool(Dictionary* params) {
    keepReply("retMakeTool", params);
    if (R::has(params, "errorCode")) {
        showErrorText(params);
        return;
    }
    // The queue is added before the notice goes out, so its listeners already find the new queue.
    if (Dictionary* queue = R::findDict(params, "queue")) HVRQueueController::getInstance()->addQueueInfo(queue);
    post(notice::kMateToolCreateEnd);
}

bool HVRToolController::getMakeTool(const std::string& queueUuid) {
    (new ToolHavestCommand(queueUuid))->sendAndRelease();
    return true;
}

void HVRToolController::retGetMakeTool(Dictionary* params) {
    keepReply("retGetMakeTool", params);
    if (R::has(params, "errorCode")) {
        showErrorText(params);
        return;
    }
    Dictionary* added = R::findDict(params, "add");
    if (!added || !R::hasNumber(added, "itemId")) return;
    const int id = R::getInt(added, "itemId");
    // The owned count is updated first, so the fly-in and the hint appear over a table that
    // already holds the product.
    pushAddTool(added);
    flyToolReward(id);
    HVRCommonUtils::flyHint("", "", HVRRecordHelpers::text("102381", {HVRCommonUtils::getNameById(std::to_string(id))}), 1,
                            3.0f, 0, false, 0.2f);
}

void HVRToolController::flyToolReward(int itemId) {
    if (!hasToolInfo(itemId)) return;
    Node* level = HVRSceneController::getInstance()->getLevelNode(kPopupLevel);
    if (!level) return;
    const Size window = Director::getInstance()->getWinSize();
    const Vec2 centre(window.width / 2, window.height / 2);
    LayerColor* cover = LayerColor::create(Color4B(0, 0, 0, 125), window.width, window.height);
    // The half-transparent cover joins the level before the holder, so the product is drawn above
    // it.
    level->addChild(cover);
    Node* holder = Node::create();
    holder->setPosition(centre);
    // The holder starts at scale 0 because the first step of the sequence grows it to full size.
    holder->setScale(0);
    for (const char* particle : {"MallBag_1", "MallBag_2", "MallBag_3"})
        HVRParticleController::addParticleTo(holder, particle, Vec2(0, 65));
    if (Sprite* icon = HVRLoadSprite::createSprite(HVRCommonUtils::getIcon(std::to_string(itemId)), true, 1)) {
        icon->setAnchorPoint(Vec2(0.5f, 0));
        HVRCommonUtils::setSpriteMaxSize(icon, 130);
        holder->addChild(icon);
    }
    if (HVRLabel* plus = HVRLabel::create("+ 1", 24)) {
        plus->setAnchorPoint(Vec2(0.5f, 0));
        plus->setColor(Color3B::GREEN);
        holder->addChild(plus);
    }
    holder->setTag(itemId);
    level->addChild(holder);
    // The closing callback holds its own reference, so the cover's pointer stays valid even if the
    // level has dropped it by then.
    HVRSafeObject<LayerColor> keepCover(cover);
    // The whole run takes 2.25 seconds: 0.5 to grow and rise by 90, 1.25 at rest, 0.5 to shrink
    // while dropping to 80 below the screen's lower edge. Then the holder and the cover go.
    holder->runAction(Sequence::create(
        {Spawn::create({EaseBackOut::create(ScaleTo::create(0.5f, 1)),
                        EaseBackOut::create(MoveTo::create(0.5f, Vec2(centre.x, centre.y + 90)))}),
         DelayTime::create(1.25f),
         Spawn::create({EaseBackIn::create(ScaleTo::create(0.5f, 0)), EaseBackIn::create(MoveTo::create(0.5f, Vec2(centre.x, -80)))}),
         RemoveSelf::create(), CallFunc::create([keepCover] {
             if (keepCover) keepCover->removeFromParent();
         })}));
}
