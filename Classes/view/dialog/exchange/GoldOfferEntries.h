#pragma once

#include <string>
#include <vector>

#include "Engine.h"

class HVRGoldExchangeItem;
class HVRLabel;

// One entry of an offer's item or equipment text: an id below 10 is a resource type, else an item.
struct GoldOfferEntry {
    int id = 0;
    int count = 0;
};

namespace goldoffer {

constexpr int kFirstItemId = 10;

// The entries of "id;count|id;count|..." in reverse order (the last listed first); entries that do
// not split into two whole numbers, or that have a negative count, are skipped.
std::vector<GoldOfferEntry> reversedEntries(const std::string& text);

// The text as a whole decimal number within int; false (value untouched) otherwise.
bool wholeNumber(const std::string& text, int& value);

// A resource picture in the node: with frameSize above 0 the quality-2 item frame scaled to at most
// frameSize first, then the resource's icon scaled to at most iconSize (both also enlarged).
void addResourceIcon(engine::Node* node, int type, float frameSize, float iconSize);

// An entry's icon in the node: the resource picture (names the resource in nameLabel) or the
// item's goods icon of size itemSize (its name in nameLabel).
void addEntryIcon(engine::Node* node, int id, float frameSize, float iconSize, float itemSize, HVRLabel* nameLabel);

// The offer the recharge activity shows: the running sale (type "3", not bought, not "close",
// ending after now) with the highest popup, the first in key order on a tie; else the month card
// (the last type-"5" offer) while the month-card entry 3 is shown and its card cannot reward now.
// Kind 4 takes the first month-card offer at once. A chosen card gets popup_image "month". Null
// for none.
HVRGoldExchangeItem* chooseOffer(int kind);

}  // namespace goldoffer
