/*
 * Turns the dictionaries and lists of a battle report into plain values. Each read copies one
 * dictionary's fields through HVRDictReader into a fresh value that keeps no pointer to its
 * source. Totals go through saturatedAdd, so a huge count stops at the int64_t limit instead of
 * wrapping. The list functions treat a null list as empty and skip entries of the wrong class.
 */
#include "model/HVRBattleReportSide.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>

#include "model/HVRDictReader.h"

using namespace engine;
using R = HVRDictReader;

namespace {

// Signed overflow is undefined, so the room left is tested by subtraction before anything is
// added. With a = max - 1 and b = 5, max - b is below a and the result is max.
int64_t saturatedAdd(int64_t a, int64_t b) {
    if (b > 0 && a > std::numeric_limits<int64_t>::max() - b) return std::numeric_limits<int64_t>::max();
    if (b < 0 && a < std::numeric_limits<int64_t>::min() - b) return std::numeric_limits<int64_t>::min();
    return a + b;
}

bool isDigits(const std::string& text) {
    // At most nine digits: 999999999 fits an int, so std::stoi on an accepted key cannot throw. A
    // longer key is refused even when zeros pad it.
    if (text.empty() || text.size() > 9) return false;
    for (char c : text)
        if (c < '0' || c > '9') return false;
    return true;
}

}  // namespace

HVRBattleReportSide HVRBattleReportSide::read(const Dictionary* d) {
    HVRBattleReportSide side;
    side.uid = R::getString(d, "uid");
    side.name = R::getString(d, "name");
    side.alliance = R::getString(d, "alliance");
    side.pic = R::getString(d, "pic");
    side.picVer = R::getInt(d, "picVer");
    side.pointId = R::getInt(d, "pointId");
    side.monster = R::getBool(d, "monster");
    side.npcId = R::getString(d, "npcId");
    return side;
}

std::string HVRBattleReportSide::nameWithAlliance() const {
    return alliance.empty() ? name : "(" + alliance + ")" + name;
}


HVRBattleArmyCount HVRBattleArmyCount::read(const Dictionary* d) {
    HVRBattleArmyCount count;
    count.kill = R::getInt64(d, "kill");
    count.dead = R::getInt64(d, "dead");
    count.hurt = R::getInt64(d, "hurt");
    count.num = R::getInt64(d, "num");
    return count;
}

HVRBattleArmyCount HVRBattleArmyCount::sum(const Array* list) {
    HVRBattleArmyCount total;
    if (!list) return total;
    for (Ref* object : *list)
        if (auto* entry = dynamic_cast<Dictionary*>(object)) total.add(read(entry));
    return total;
}

void HVRBattleArmyCount::add(const HVRBattleArmyCount& other) {
    kill = saturatedAdd(kill, other.kill);
    dead = saturatedAdd(dead, other.dead);
    hurt = saturatedAdd(hurt, other.hurt);
    num = saturatedAdd(num, other.num);
}

HVRBattleReward HVRBattleReward::read(const Dictionary* d) {
    HVRBattleReward reward;
    reward.type = R::getInt(d, "t");
    reward.value = R::getInt(d, "v");
    return reward;
}

int64_t hvrSumOfNumbers(const Array* list) {
    int64_t total = 0;
    if (!list) return total;
    for (Ref* object : *list) {
        auto* value = dynamic_cast<String*>(object);
        // Checked before the conversion, because strtod alone would read "12abc" as 12.
        if (!value || !R::isDecimalText(value->getCString())) continue;
        const double number = std::strtod(value->getCString(), nullptr);
        // The bound lies below the int64_t limit of about 9.22e18, which keeps the cast defined; a
        // number beyond it is left out, not clamped. Each number loses its fraction before it is
        // added, so "1.9" and "1.9" make 2.
        if (std::fabs(number) < 9e18) total = saturatedAdd(total, static_cast<int64_t>(number));
    }
    return total;
}

std::map<int, int> hvrReadWarEffects(const Array* list) {
    std::map<int, int> effects;
    if (!list) return effects;
    for (Ref* object : *list) {
        auto* entry = dynamic_cast<Dictionary*>(object);
        if (!entry) continue;
        for (const Dictionary::Entry& item : *entry) {
            if (!isDigits(item.first)) continue;
            double value = 0;
            if (auto* text = dynamic_cast<String*>(item.second)) {
                // One pass over the text: a whole finite decimal number or nothing.
                const char* begin = text->getCString();
                // The character test shuts out forms strtod would accept: "inf", "nan",
                // hexadecimal such as "0x1F", and leading spaces.
                bool decimal = *begin != '\0';
                for (const char* c = begin; *c && decimal; ++c)
                    decimal = (*c >= '0' && *c <= '9') || std::strchr("+-.eE", *c) != nullptr;
                if (!decimal) continue;
                char* end = nullptr;
                value = std::strtod(begin, &end);
                // Allowed characters do not yet make a number: "1-2" stops at the minus, "+-"
                // converts nothing and "1e999" becomes infinite. All three are skipped.
                if (end == begin || *end != '\0' || !std::isfinite(value)) continue;
            } else if (R::hasNumber(entry, item.first)) {
                value = R::getDouble(entry, item.first);
            } else {
                continue;
            }
            // Written as a negation so that a NaN is skipped as well.
            if (!(value > 0)) continue;
            // Clamped before the cast, which is undefined for a double outside int's range. 3.9 is
            // stored as 3, and 0.5 still gets an entry, with 0. Keys "7" and "07" are the same id.
            effects[std::stoi(item.first)] = value >= 2147483647.0 ? 2147483647 : static_cast<int>(value);
        }
    }
    return effects;
}
