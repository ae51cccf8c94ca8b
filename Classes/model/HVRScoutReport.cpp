/*
 * Converts a scout report's content dictionary into a plain record, section by section, with flags
 * telling which sections were sent. Small helpers walk lists and read totals, and
 * HVRScoutReport::read calls them for each section in turn. Most sections are independent, but the
 * reinforcement total may be computed from the detail list and is then written back into the
 * content. The caller's dictionary can therefore change during the read.
 */
#include "model/HVRScoutReport.h"

#include "model/HVRDictReader.h"

using namespace engine;
using R = HVRDictReader;

namespace {

// Calls visit for each dictionary in list order. A null list does nothing and entries of another
// kind are skipped, so a result can be shorter than its list.
template <typename Visit>
void eachDict(const Array* list, Visit visit) {
    if (!list) return;
    for (Ref* entry : *list)
        if (auto* dict = dynamic_cast<Dictionary*>(entry)) visit(dict);
}

HVRScoutReport::Total readTotal(const Dictionary* d) { return {R::getInt(d, "total"), R::getBool(d, "about")}; }

std::string withAbbr(const std::string& abbr, const std::string& name) {
    return abbr.empty() ? name : "(" + abbr + ")" + name;
}

}  // namespace

std::string HVRScoutReport::Target::nameWithAbbr() const { return withAbbr(abbr, name); }
std::string HVRScoutReport::Reinforcer::nameWithAbbr() const { return withAbbr(abbr, name); }

// Takes a non-const content because the reinforcement step may add a key to it.
HVRScoutReport HVRScoutReport::read(Dictionary* content) {
    HVRScoutReport report;
    if (const Dictionary* user = R::findDict(content, "user")) {
        report.hasTarget = true;
        Target& t = report.target;
        t.name = R::getString(user, "name");
        t.abbr = R::getString(user, "abbr");
        t.pic = R::getString(user, "pic");
        t.uid = R::getString(user, "uid");
        t.picVer = R::getInt(user, "picVer");
        t.heroState = R::getInt(user, "heroState");
        t.hasLv = R::has(user, "lv");
        t.lv = R::getInt(user, "lv");
        t.hasPoint = R::has(user, "pointId");
        t.pointId = R::getInt(user, "pointId");
        t.shili = R::getInt(user, "shili");
        t.noDef = R::has(user, "noDef");
        t.hasLevel = R::has(user, "level");
        // Assigned only for a real number, so that the default of 1 survives a missing or
        // malformed count.
        if (R::hasNumber(user, "count")) t.count = R::getInt(user, "count");
    }

    report.resource = R::findDict(content, "resource");
    // The shield flag lies inside the resource dictionary, so it is read through the member set
    // just before.
    report.resourceShield = R::getBool(report.resource.get(), "isResourceShieldState");

    if (const Dictionary* defence = R::findDict(content, "cityDefValue")) {
        // The outer dictionary and its inner value share one key. Without the inner value there is
        // no defence to show, and hasCityDefence stays false.
        if (R::has(defence, "cityDefValue")) {
            report.hasCityDefence = true;
            report.cityDefValue = R::getInt(defence, "cityDefValue");
            report.cityDefMax = R::getInt(defence, "cityDefMax");
        }
    }

    if (const Dictionary* defence = R::findDict(content, "defence")) {
        report.hasTroops = true;
        report.troopTotal = readTotal(defence);
        eachDict(R::findArray(defence, "arms"), [&](const Dictionary* arm) {
            std::string id = R::getString(arm, "id");
            // Some rows may carry the id under the upper-case key, which is tried only when the
            // lower-case one is empty.
            if (id.empty()) id = R::getString(arm, "ID");
            report.troops.push_back({id, R::getInt(arm, "num")});
        });
    }

    // Reinforcements: "rein_about", else the sum over "rein_about_detail".
    const Array* detail = R::findArray(content, "rein_about_detail");
    if (detail) {
        // Each entry is itself a list, one per player, so eachDict cannot walk this level. An
        // entry that is no list still adds an empty vector, which keeps the indexes in step with
        // the sent list.
        for (Ref* entry : *detail) {
            std::vector<ReinTroop> troops;
            eachDict(dynamic_cast<Array*>(entry), [&](const Dictionary* troop) {
                troops.push_back({R::getString(troop, "armyId"), R::getInt(troop, "count")});
            });
            report.reinTroops.push_back(std::move(troops));
        }
    }
    // A total sent by the server wins; the detail list is summed only when it is absent.
    if (const Dictionary* about = R::findDict(content, "rein_about")) {
        report.hasReinforcements = true;
        report.reinTotal = readTotal(about);
    } else if (detail) {
        report.hasReinforcements = true;
        // Summed in 64 bits and clamped afterwards: two counts of 2000000000 give 2147483647
        // instead of wrapping round.
        int64_t total = 0;
        bool about = false;
        for (Ref* entry : *detail)
            eachDict(dynamic_cast<Array*>(entry), [&](const Dictionary* troop) {
                total += R::getInt64(troop, "count");
                about = R::getBool(troop, "about");
            });
        report.reinTotal = {total > INT32_MAX ? INT32_MAX : total < INT32_MIN ? INT32_MIN : static_cast<int>(total),
                            about};
        // Stores the clamped total and the flag under the key the server would use. Reading the
        // same content again then takes the branch above and does not sum the list a second time.
        if (content) {
            Dictionary* derived = Dictionary::create();
            derived->setObject(Integer::create(report.reinTotal.total), "total");
            derived->setObject(Bool::create(about), "about");
            content->setObject(derived, "rein_about");
        }
    }
    eachDict(R::findArray(content, "rein_detail"), [&](const Dictionary* player) {
        report.reinforcers.push_back({R::getString(player, "name"), R::getString(player, "abbr"),
                                      R::getString(player, "pic"), R::getInt(player, "shili")});
    });

    if (const Dictionary* fort = R::findDict(content, "fort")) {
        report.hasTraps = true;
        report.trapTotal = readTotal(fort);
        eachDict(R::findArray(fort, "forts"),
                 [&](const Dictionary* trap) { report.traps.push_back({R::getString(trap, "id"), R::getInt(trap, "num")}); });
    }

    // Shared by both forms of "tower" below, so that a list entry and a lone dictionary are read
    // alike.
    auto readTower = [&](const Dictionary* tower) {
        report.towers.push_back({R::getInt(tower, "level"), R::getBool(tower, "about")});
    };
    // hasTowers is set by the list itself, so an empty list gives the flag with no towers.
    if (const Array* towers = R::findArray(content, "tower")) {
        report.hasTowers = true;
        eachDict(towers, readTower);
    } else if (const Dictionary* tower = R::findDict(content, "tower")) {
        report.hasTowers = true;
        readTower(tower);
    }

    eachDict(R::findArray(content, "science"),
             [&](const Dictionary* entry) { report.science.push_back(R::getString(entry, "id")); });
    eachDict(R::findArray(content, "talent"), [&](const Dictionary* entry) {
        report.talents.push_back({R::getString(entry, "id"), R::getInt(entry, "level")});
    });
    eachDict(R::findArray(content, "ability"),
             [&](const Dictionary* entry) { report.abilities.push_back(R::getString(entry, "id")); });
    return report;
}
