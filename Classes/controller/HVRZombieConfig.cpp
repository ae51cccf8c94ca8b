/*
 * Turns one group of a parsed XML file into typed settings, road segments and timing lists. A read
 * first puts the object back to its defaults, then takes the settings element, whose road1 and
 * road2 texts name the sibling elements that describe each road. Values missing from the file
 * therefore keep their defaults. The query methods at the end hand out pointers into the stored
 * containers, so a caller must not hold them across another read.
 */
#include "controller/HVRZombieConfig.h"

#include <algorithm>

#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRXMLParser.h"
#include "model/HVRRecordHelpers.h"

using namespace engine;

namespace {

// The attribute's text; empty when absent or not a text.
std::string attribute(const Dictionary* item, const std::string& name) {
    if (!item) return {};
    // The cast gives null for a missing key as well as for a value of another type, so both end as
    // an empty text.
    const auto* value = dynamic_cast<const String*>(item->objectForKey(name));
    return value ? value->getString() : std::string();
}

// Cut token by token: empty tokens give no entry.
std::vector<std::string> tokens(const std::string& text, const char* separator) {
    std::vector<std::string> pieces;
    HVRCommonUtils::splitString(text, separator, pieces);
    return pieces;
}

// Stores the list when the attribute has a text; an absent or empty one keeps the old list.
void readEntries(const Dictionary* settings, const char* name, std::vector<std::string>& field) {
    const std::string text = attribute(settings, name);
    if (!text.empty()) field = HVRRecordHelpers::splitKeepingEmpty(text, ",");
}

// An absent or empty attribute leaves the field alone, which is how a default survives.
void readInt(const Dictionary* settings, const char* name, int& field) {
    const std::string text = attribute(settings, name);
    if (!text.empty()) field = HVRRecordHelpers::parseInt(text);
}

}  // namespace

// A null reader still resets everything, so old values never outlive a failed load.
void HVRZombieConfig::read(const HVRXMLParser* reader) {
    *this = HVRZombieConfig();
    if (reader) readGroup(reader->getGroupByKey(kGroup));
}

void HVRZombieConfig::readGroup(const Dictionary* group) {
    *this = HVRZombieConfig();
    if (!group) return;
    const auto* settings = dynamic_cast<const Dictionary*>(group->objectForKey(kSettingsId));
    if (!settings) return;
    readSettings(settings);
    // The roads come after the settings because their id lists are attributes of that same
    // element.
    readRoad(group, attribute(settings, "road1"), road1Paths, road1Actions);
    readRoad(group, attribute(settings, "road2"), road2Paths, road2Actions);
}

void HVRZombieConfig::readSettings(const Dictionary* settings) {
    readInt(settings, "delay", delay);
    readInt(settings, "groupcount", groupCount);
    readInt(settings, "max", max);
    readInt(settings, "daymax", dayMax);
    // Unlike tokens, this split keeps empty entries: "5,,7" gives three, so later entries hold
    // their positions.
    readEntries(settings, "reward_item", rewardItems);
    readEntries(settings, "reward_limit", rewardLimits);
    readEntries(settings, "reward_diamond", goldRewards);
    readEntries(settings, "reward_rate", rewardWeights);
    readEntries(settings, "reward_resources1", resourceRewards);
    const std::string reward = attribute(settings, "reward");
    if (!reward.empty()) rewardNames = rewardNamesOf(reward);
    const std::string speed = attribute(settings, "speed");
    if (!speed.empty()) {
        // Without the clear, the parsed numbers would be appended to whatever default the reset
        // left.
        speeds.clear();
        for (const std::string& piece : tokens(speed, ",")) speeds.push_back(HVRRecordHelpers::parseInt(piece));
    }
    const std::string resource = attribute(settings, "resource");
    if (!resource.empty()) kinds = tokens(resource, ",");
    const std::string resource2 = attribute(settings, "resource2");
    if (!resource2.empty()) road2Kinds = tokens(resource2, ",");
    // A part is reached only while every lower number exists.
    for (int number = 1; number <= kMaxParts; ++number) {
        const std::string name = "part" + std::to_string(number);
        const std::string text = attribute(settings, name);
        if (text.empty()) break;
        // The entry is created only once the text is known to be non-empty, so a missing part
        // stays out of the map.
        std::vector<std::string>& waits = parts[name];
        waits.clear();
        for (const std::string& piece : tokens(text, ","))
            waits.push_back(std::to_string(HVRRecordHelpers::parseInt(piece)));
    }
}

// Appends to both lists in step, so one index fits both. The group is dereferenced unchecked and
// must not be null.
void HVRZombieConfig::readRoad(const Dictionary* group, const std::string& ids, std::vector<Path>& paths,
                               std::vector<std::string>& actions) {
    for (const std::string& id : tokens(ids, ",")) {
        // Past this many segments a road index would name the other road.
        if (static_cast<int>(paths.size()) >= kRoad2Base) {
            logMessage("HVRZombieConfig: a road keeps %d segments; %s and later are left out", kRoad2Base,
                       id.c_str());
            break;
        }
        const auto* item = dynamic_cast<const Dictionary*>(group->objectForKey(id));
        const std::string position = attribute(item, "position");
        const std::string action = attribute(item, "action");
        // An incomplete segment takes no slot: if the second of three ids lacks its action, the
        // third gets index 1.
        if (position.empty() || action.empty()) continue;
        paths.push_back(pathOf(position));
        actions.push_back(action);
    }
}

// Repeats each name by its count: "a,2|b,1" becomes a, a, b. A pair without a comma or without a
// name is skipped, and a zero or negative count adds nothing.
std::vector<std::string> HVRZombieConfig::rewardNamesOf(const std::string& text) {
    std::vector<std::string> names;
    for (const std::string& pair : tokens(text, "|")) {
        const size_t comma = pair.find(',');
        if (comma == std::string::npos || comma == 0) continue;
        const int count = HVRRecordHelpers::parseInt(pair.substr(comma + 1));
        // The file ships with the app, but a count is still bounded.
        for (int i = 0; i < std::min(count, 1000); ++i) names.push_back(pair.substr(0, comma));
    }
    return names;
}

// Reads "10,20|30,40" as the points (10, 20) and (30, 40); a pair with no comma or no x is
// dropped, so the path can come out empty.
HVRZombieConfig::Path HVRZombieConfig::pathOf(const std::string& text) {
    Path points;
    for (const std::string& pair : tokens(text, "|")) {
        const size_t comma = pair.find(',');
        if (comma == std::string::npos || comma == 0) continue;
        points.emplace_back(static_cast<float>(HVRRecordHelpers::parseInt(pair.substr(0, comma))),
                            static_cast<float>(HVRRecordHelpers::parseInt(pair.substr(comma + 1))));
    }
    return points;
}

// Null means the part was not read; a part whose text held only separators is found but empty.
const std::vector<std::string>* HVRZombieConfig::part(int group) const {
    auto found = parts.find("part" + std::to_string(group));
    return found == parts.end() ? nullptr : &found->second;
}

bool HVRZombieConfig::isRoad2Kind(const std::string& kind) const {
    return std::find(road2Kinds.begin(), road2Kinds.end(), kind) != road2Kinds.end();
}

// Indexes below kRoad2Base address road 1, those from it on address road 2, so kRoad2Base itself
// is the first segment of road 2. A negative index or one past the end gives an empty Segment.
HVRZombieConfig::Segment HVRZombieConfig::segment(int roadIndex) const {
    if (roadIndex < 0) return {};
    const bool road2 = roadIndex >= kRoad2Base;
    const size_t index = static_cast<size_t>(road2 ? roadIndex % kRoad2Base : roadIndex);
    const std::vector<Path>& paths = road2 ? road2Paths : road1Paths;
    const std::vector<std::string>& actions = road2 ? road2Actions : road1Actions;
    if (index >= paths.size() || index >= actions.size()) return {};
    return {&paths[index], &actions[index]};
}
