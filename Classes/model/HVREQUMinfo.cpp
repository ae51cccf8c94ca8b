/*
 * Turns a hero-equipment dictionary into plain fields, then answers how the piece looks and which
 * effects to list. Both constructors pass through readItem for the definition; the server one
 * first looks the database item up by its id and then lays the owner's own values over the reset
 * fields. The attribute text becomes a map keyed by effect id, which shownEffects flattens into
 * lines with distinct names. The static functions need no piece, so other code can format a bare
 * grade or attribute text.
 */
#include "model/HVREQUMinfo.h"

#include <algorithm>

#include "Ext/HVRCommonUtils.h"
#include "model/HVRDictReader.h"
#include "model/HVREffectDescriptions.h"
#include "model/HVRRecordHelpers.h"

using R = HVRDictReader;
using HVRRecordHelpers::parseInt;
using HVRRecordHelpers::split;

namespace {

// The index is the quality grade, so the order matters, and the bound in colorOfQuality has to
// change together with the number of rows.
const engine::Color3B kQualityColors[] = {
    {197, 197, 197}, {0, 234, 20}, {44, 196, 255}, {160, 0, 235}, {235, 103, 0}, {235, 23, 0},
};

}  // namespace

engine::Color3B HVREQUMinfo::colorOfQuality(int quality) {
    if (quality < 0 || quality > 5) return engine::Color3B(255, 255, 255);
    return kQualityColors[quality];
}

std::string HVREQUMinfo::qualityName(int quality) { return HVRCommonUtils::getColorName(quality); }

std::string HVREQUMinfo::effectName(int effectId) { return HVREffectDescriptions::shared()->nameOf(effectId); }

HVREQUMinfo::HVREQUMinfo(const engine::Dictionary* d) {
    if (!d) return;
    resetFields();
    std::string item = R::getString(d, "itemId");
    // Without an item id the definition fields keep their reset values: costs 0, forgeValue -1,
    // canAnalysis true.
    if (!item.empty()) {
        itemId = R::getInt(d, "itemId");
        readItem(HVRRecordHelpers::dbItem(item), "isAnalysis", "forging");
    }
    // The text is tested first so that an empty value leaves the reset value in place instead of
    // being converted.
    if (!R::getString(d, "uuid").empty()) uuid = R::getString(d, "uuid");
    if (!R::getString(d, "heroid").empty()) heroId = R::getInt(d, "heroid");
    if (!R::getString(d, "sta").empty()) state = R::getBool(d, "sta");
    if (!R::getString(d, "power").empty()) power = R::getInt(d, "power");
    attributes = parseAttributes(R::getString(d, "attr"));
}

// Walks the text once without building a list of parts. For example "101,5|101,7|102" gives the
// single entry 101 with value 5: the second 101 is a repeat and 102 has no comma.
std::map<int, HVREQUMinfo::EffectAndName> HVREQUMinfo::parseAttributes(const std::string& text) {
    std::map<int, EffectAndName> parsed;
    std::string effect, value;  // reused for every pair
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('|', start);
        // The last entry has no bar after it, so it ends with the text.
        if (end == std::string::npos) end = text.size();
        // An entry short of a number is not built.
        const size_t comma = text.find(',', start);
        // Accepts exactly one comma inside the entry. In "7,1.5|8,2" the first entry ends at 5,
        // its comma is at 1 and the next comma at 7, past the end, so it passes. A failed search
        // gives npos, the largest size_t, which fails the first test and satisfies the second.
        if (comma < end && text.find(',', comma + 1) >= end) {
            effect.assign(text, start, comma - start);
            value.assign(text, comma + 1, end - comma - 1);
            if (R::isDecimalText(effect) && R::isDecimalText(value)) {
                const int effectId = parseInt(effect);
                // Tested before the entry is built, so a repeated id costs no name lookup.
                if (!parsed.count(effectId))
                    parsed.emplace(effectId, EffectAndName{effectName(effectId), HVRRecordHelpers::parseFloat(value)});
            }
        }
        // Steps over the bar, so even an empty entry moves start forward and the loop ends.
        start = end + 1;
    }
    return parsed;
}

// The bool is unnamed and unread; it just selects this overload. Owner fields such as uuid and
// attributes keep their in-class defaults.
HVREQUMinfo::HVREQUMinfo(const engine::Dictionary* item, bool) {
    if (!item) return;
    itemId = R::getInt(item, "id");
    readItem(item, "isaAnalysis", "forgoing");
}

void HVREQUMinfo::resetFields() {
    uuid.clear();
    heroId = itemId = color = power = heroLevelLimit = 0;
    costType0 = costType1 = costType2 = costType3 = 0;
    forgingTime = 0;
    forgeValue = -1;
    canAnalysis = true;
    state = false;
    position = 0;
    name.clear();
    description.clear();
    icon.clear();
    attributes.clear();
    forging.clear();
}

// Costs are not cleared here, so a kind missing from the text keeps its earlier amount, which is 0
// when called from the constructors.
void HVREQUMinfo::readItem(const engine::Dictionary* item, const char* analysisKey, const char* forgingKey) {
    heroLevelLimit = R::getInt(item, "heroLevelLimit");
    position = R::getInt(item, "position");
    color = R::getInt(item, "color");
    name = R::getString(item, "name");
    description = R::getString(item, "des");
    icon = R::getString(item, "icon");
    // For example "0;500|2;30" sets costType0 to 500 and costType2 to 30. A kind given twice keeps
    // the last amount, unlike a repeated effect in parseAttributes.
    for (const std::string& part : split(R::getString(item, "cost"), "|")) {
        std::vector<std::string> pieces = split(part, ";");
        if (pieces.size() != 2) continue;
        int amount = parseInt(pieces[1]);
        if (pieces[0] == "0") costType0 = amount;
        else if (pieces[0] == "1") costType1 = amount;
        else if (pieces[0] == "2") costType2 = amount;
        else if (pieces[0] == "3") costType3 = amount;
    }
    canAnalysis = R::getBool(item, analysisKey);
    forgingTime = R::getInt(item, "fogoingtime");
    forgeValue = R::getInt(item, "FMCvalue");
    forging.clear();
    // Pairs stay in text order and repeats are kept.
    for (const std::string& part : split(R::getString(item, forgingKey), "|")) {
        std::vector<std::string> pieces = split(part, ";");
        if (pieces.size() == 2) forging.emplace_back(parseInt(pieces[0]), parseInt(pieces[1]));
    }
}

engine::Color3B HVREQUMinfo::getColorByType() const { return colorOfQuality(color); }

std::string HVREQUMinfo::getQualityByColor() const { return qualityName(color); }

std::vector<std::pair<std::string, float>> HVREQUMinfo::getShowEffect() const { return shownEffects(attributes); }

std::vector<std::pair<std::string, float>> HVREQUMinfo::shownEffects(const std::map<int, EffectAndName>& effects) {
    std::vector<std::pair<std::string, float>> shown;
    shown.reserve(effects.size());
    // A piece has a few effects: a look through the names shown so far is enough.
    for (const auto& entry : effects) {
        const std::string& name = entry.second.name;
        // The map runs in ascending id, so when two ids share a name the lower id's value is shown
        // and the other is dropped, not added. Unknown effects all have the empty name and so
        // share one line.
        const bool repeated = std::any_of(shown.begin(), shown.end(), [&name](const auto& line) { return line.first == name; });
        if (!repeated) shown.emplace_back(name, entry.second.value);
    }
    return shown;
}
