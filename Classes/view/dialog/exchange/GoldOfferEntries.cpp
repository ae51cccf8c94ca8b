/*
 * Parses offer texts into id and count pairs, draws the matching icons and picks which offer to
 * advertise. The parser relies on wholeNumber for both halves of an entry, and an id from it can
 * go straight to addEntryIcon, which splits resources from items at kFirstItemId. chooseOffer
 * works on the shared offer map and returns a pointer into it; for a month card it also writes
 * popupImage on that shared offer.
 */
#include "view/dialog/exchange/GoldOfferEntries.h"

#include <cerrno>
#include <climits>
#include <cstdlib>

#include "Ext/GUI/HVRCommonUtilsVisual.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRLoadSprite.h"
#include "controller/HVRActivityController.h"
#include "controller/HVRItemIcons.h"
#include "model/HVRGlobalData.h"
#include "model/HVRGoldExchangeItem.h"
#include "model/HVRMonthCardInfo.h"

using namespace engine;

namespace goldoffer {

bool wholeNumber(const std::string& text, int& value) {
    if (text.empty()) return false;
    // strtol reports overflow through errno but does not clear it on success, so an old error
    // would otherwise reject a good number.
    errno = 0;
    char* end = nullptr;
    const long parsed = std::strtol(text.c_str(), &end, 10);
    // The end check refuses trailing characters, so "7x" fails, while leading blanks or a sign, as
    // in "+7", pass. The int limits matter where long is wider than int.
    if (errno != 0 || *end != '\0' || parsed < INT_MIN || parsed > INT_MAX) return false;
    value = static_cast<int>(parsed);
    return true;
}

std::vector<GoldOfferEntry> reversedEntries(const std::string& text) {
    std::vector<GoldOfferEntry> entries;
    if (text.empty()) return entries;
    size_t from = 0;
    // The bound includes text.size() so that a trailing bar yields one last empty entry, which is
    // skipped for want of a semicolon. "10;2|bad|200;5" gives {200, 5}, then {10, 2}.
    while (from <= text.size()) {
        size_t bar = text.find('|', from);
        if (bar == std::string::npos) bar = text.size();
        const std::string entry = text.substr(from, bar - from);
        const size_t semicolon = entry.find(';');
        GoldOfferEntry parsed;
        if (semicolon != std::string::npos && entry.find(';', semicolon + 1) == std::string::npos &&
            wholeNumber(entry.substr(0, semicolon), parsed.id) && wholeNumber(entry.substr(semicolon + 1), parsed.count) &&
            parsed.id >= 0 && parsed.count >= 0)
            entries.push_back(parsed);
        from = bar + 1;
    }
    return {entries.rbegin(), entries.rend()};
}

void addResourceIcon(Node* node, int type, float frameSize, float iconSize) {
    if (!node) return;
    if (frameSize > 0)
        if (Sprite* frame = HVRLoadSprite::createSprite(HVRCommonUtils::getToolBgByColor(2))) {
            // The frame is added before the icon so that the icon is drawn over it.
            HVRCommonUtils::setSpriteMaxSize(frame, frameSize, true);
            node->addChild(frame);
        }
    if (Sprite* icon = HVRLoadSprite::createSprite(HVRCommonUtils::getResourceIconByType(type))) {
        HVRCommonUtils::setSpriteMaxSize(icon, iconSize, true);
        node->addChild(icon);
    }
}

void addEntryIcon(Node* node, int id, float frameSize, float iconSize, float itemSize, HVRLabel* nameLabel) {
    // Id 9 is still a resource and 10 the first item. Without a node a resource still gets its
    // name written, whereas an item gets neither icon nor name.
    if (id < kFirstItemId) {
        addResourceIcon(node, id, frameSize, iconSize);
        if (nameLabel) nameLabel->setString(HVRCommonUtils::getResourceNameByType(id));
        return;
    }
    if (node) HVRCommonUtils::createGoodsIcon(id, node, Size(itemSize, itemSize), nullptr, nullptr, nameLabel);
}

HVRGoldExchangeItem* chooseOffer(int kind) {
    static constexpr const char* kTypeMonthCard = "5";
    static constexpr const char* kMonthImage = "month";
    static constexpr int kMonthCardKind = 4;
    HVRGlobalData* data = HVRGlobalData::shared();
    const int now = data->getWorldTime();
    HVRGoldExchangeItem* sale = nullptr;
    HVRGoldExchangeItem* card = nullptr;
    for (const auto& entry : data->goldExchange) {
        HVRGoldExchangeItem* offer = entry.second.get();
        if (!offer) continue;
        if (offer->type == kTypeMonthCard) {
            card = offer;
            // Kind 4 returns from inside the loop, so a sale found earlier is dropped and the
            // activity and reward checks below are not applied.
            if (kind == kMonthCardKind) {
                offer->popupImage = kMonthImage;
                return offer;
            }
        } else if (offer->type == HVRGoldExchangeItem::kTypeLimitedSale && !offer->bought &&
                   offer->popupImage != "close" && offer->end > now && (!sale || offer->popup > sale->popup)) {
            sale = offer;
        }
    }
    if (sale) return sale;
    // Reached when no sale qualified. The card also needs an entry in monthCards under its own id;
    // without one there is no offer.
    if (!card || !HVRActivityController::getInstance()->showMonthCard(3)) return nullptr;
    auto info = data->monthCards.find(card->id);
    if (info == data->monthCards.end() || !info->second || info->second->canReward()) return nullptr;
    card->popupImage = kMonthImage;
    return card;
}

}  // namespace goldoffer
