// What the next level brings: the info lines, the next unlock and the parameter list of the
// upgrade dialog.
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>

#include "model/HVRRecordHelpers.h"
#include "Ext/GUI/HVRCommonUtilsVisual.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRIniParser.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRXMLParser.h"
#include "controller/HVRBuildingController.h"
#include "controller/HVRLocalController.h"
#include "model/HVRDictReader.h"
#include "model/HVRLevelInformation.h"
#include "view/dialog/building/HVRUpgradeBuildingDlg.h"

using namespace engine;

namespace {

using HVRRecordHelpers::text;

// Reads the leading whole number of a text: "12abc" gives 12, and a text with no digits at the
// start gives 0. The result is held within the int range, so the difference of two results cannot
// overflow a long long.
long long readInteger(const std::string& value) {
    char* end = nullptr;
    const long long number = std::strtoll(value.c_str(), &end, 10);
    if (end == value.c_str()) return 0;
    return std::max<long long>(INT_MIN, std::min<long long>(INT_MAX, number));
}

// A text that does not start with a number gives 0, and so does one that parses as infinity or
// NaN, such as "1e999", so the formatting below always receives a finite value.
double readNumber(const std::string& value) {
    char* end = nullptr;
    const double number = std::strtod(value.c_str(), &end);
    return end == value.c_str() || !std::isfinite(number) ? 0 : number;
}

// The plus sign goes in front of zero too, so an unchanged value reads "+0" when signedText is
// set. Zero is spelled out here and never reaches ITOA_K. No sign is added for a negative number.
std::string formatNum(const std::string& value, bool signedText) {
    const double number = readNumber(value);
    const std::string sign = signedText && number >= 0 ? "+" : "";
    return sign + (number == 0 ? std::string("0") : std::string(HVRCommonUtils::ITOA_K(number)));
}

// Works on whole numbers only: "1500" and "1800" give "300", while "1.9" counts as 1. An empty
// text counts as 0. The result is plain digits, so formatNum can parse it again.
std::string formatDiff(const std::string& current, const std::string& next) {
    return HVRCommonUtils::format("%.f", static_cast<double>(readInteger(next) - readInteger(current)));
}

// Used for the parameter list, which shows the full difference without passing it through ITOA_K:
// "100" and "120" with percent set give "+20%".
std::string formatParaDiff(const std::string& current, const std::string& next, bool percent) {
    return "+" + formatDiff(current, next) + (percent ? "%" : "");
}

// The numbers of a ";"-list at an index (level L at L - 1), or 0.
long long valueAt(const std::string& list, int index) {
    std::vector<std::string> values;
    HVRCommonUtils::splitString(list, ";", values);
    // An index below zero or past the end reads as 0, so a building at level 0, which asks for
    // index -1, needs no check by the caller.
    return index >= 0 && static_cast<size_t>(index) < values.size() ? readInteger(values[index]) : 0;
}

// What one building record gives the lines: P1.. as texts, the next level's values N0..
struct Values {
    // Holds only the non-empty texts, under the keys of the record, so a missing key and an empty
    // text look the same to P().
    std::map<int, std::string> p;
    // Counts from 0 while p counts from 1: N(k - 1) is the next level's value of P(k).
    std::vector<std::string> n;
    int paraCount = 0;
    const std::string& P(int k) const {
        // The accessor returns a reference, so the fallback has to outlive the call; a local
        // string would leave the caller with a dangling reference. The same holds in N().
        static const std::string empty;
        const auto found = p.find(k);
        return found == p.end() ? empty : found->second;
    }
    const std::string& N(int i) const {
        static const std::string empty;
        return i >= 0 && static_cast<size_t>(i) < n.size() ? n[i] : empty;
    }
    // Compares counts, not keys: both the current texts and the next level's values must number at
    // least this many. It does not prove that P(1) to P(count) are all there; a gap still reads as
    // an empty text.
    bool has(int count) const { return static_cast<int>(n.size()) >= count && paraCount >= count; }
};

// The two halves come from different fields: the current values from the keyed paraTexts, the next
// level's from one comma-separated text whose order must match the keys from 1 upwards.
Values valuesOf(const HVRFunBuildInfo& record) {
    Values values;
    for (const auto& entry : record.paraTexts)
        if (!entry.second.empty()) {
            values.p[entry.first] = entry.second;
            ++values.paraCount;
        }
    HVRCommonUtils::splitString(record.nextLevelParas, ",", values.n);
    return values;
}

}  // namespace

// The heights are computed from the stored layout heights and not from the present positions, so
// repeated calls do not add up. The stored heights must therefore be set before the first call.
void HVRUpgradeBuildingDlg::placeLines(float dy1, float dy2, float dy3, float dy4) {
    if (m_node1) m_node1->setPositionY(m_nodeY1 + dy1);
    if (m_node2) m_node2->setPositionY(m_nodeY2 + dy2);
    if (m_node3) m_node3->setPositionY(m_nodeY3 + dy3);
    if (m_node4) m_node4->setPositionY(m_nodeY4 + dy4);
}

// Chooses the texts by building type. A case that fills its lines clears the next-level message; a
// case that leaves early for lack of values keeps both lines and message as they were. The types
// that show a message instead are handled after the switch and have no case in it.
void HVRUpgradeBuildingDlg::updateInfoLines() {
    HVRBuildingController* city = HVRBuildingController::getInstance();
    const HVRFunBuildInfo record = city->getFunbuildById(m_buildId);
    // A record without a type is classified by its item id, so the cases below match either field.
    const int type = record.type != 0 ? record.type : record.itemId;
    const Values v = valuesOf(record);
    const int mainLevel = city->getMainCityLv(true);

    struct Line {
        HVRLabel* name;
        HVRLabel* value;
        HVRLabel* increase;
    };
    const Line lines[4] = {{m_output.get(), m_text1.get(), m_text2.get()},
                           {m_capacity.get(), m_text11.get(), m_text22.get()},
                           {m_capacity1.get(), m_labeltext31.get(), m_labeltext32.get()},
                           {m_capacity2.get(), m_labeltext41.get(), m_labeltext42.get()}};
    // Line n (1..4): its name, value and (when given) its increase.
    auto fill = [&](int n, const std::string& name, const std::string& value, const std::string* increase) {
        const Line& line = lines[n - 1];
        setLabelText(line.name, name);
        setLabelText(line.value, value);
        // A null increase leaves the label's present text alone; an empty string clears it.
        if (increase) setLabelText(line.increase, *increase);
    };
    // Pk with its increase from N(k-1); the increase only when `withIncrease`.
    auto param = [&](int n, const std::string& name, int k, bool withIncrease, const std::string& suffix = "") {
        // With P(1) "1000" and N(0) "1200" the difference is "200", which formatNum then turns
        // into the signed text. The suffix goes on both the value and the increase.
        const std::string increase = formatNum(formatDiff(v.P(k), v.N(k - 1)), true) + suffix;
        fill(n, name, formatNum(v.P(k), false) + suffix, withIncrease ? &increase : nullptr);
    };
    auto filled = [&] { setLabelText(m_nextMsgLabel.get(), ""); };

    switch (type) {
        case 409000:
        case 412000:
        case 413000:
        case 414000:
        case 415000: {
            // These types show their current values even when the next level's are incomplete;
            // only the increase is left out.
            const bool increases = v.has(2);
            param(1, text("102122"), 1, increases);
            param(3, text("info_panel_capacity"), 2, increases);
            placeLines(65, 0, 30, 0);
            filled();
            break;
        }
        case 404000: {
            // All four values are needed here, as the lines depend on each other for their places.
            // Without them the lines are hidden and the message stays.
            if (!v.has(4)) {
                for (Node* node : {m_node1.get(), m_node2.get(), m_node3.get(), m_node4.get()})
                    if (node) node->setVisible(false);
                break;
            }
            // The main building's level decides which of the two optional resources appear; each
            // has its own threshold in buildingBase.
            const bool iron = mainLevel >= city->buildingBase[2];
            const bool stone = mainLevel >= city->buildingBase[3];
            param(1, text("102209"), 1, true);
            param(3, text("102211"), 4, true);
            if (iron) param(4, text("102210"), 3, true);
            if (stone) param(2, text("102208"), 2, true);
            if (m_node2) m_node2->setVisible(stone);
            if (m_node4) m_node4->setVisible(iron);
            const int count = 2 + (iron ? 1 : 0) + (stone ? 1 : 0);
            if (count == 2) placeLines(65, 0, 30, 0);
            if (count == 3) placeLines(0, 0, -80, 0);
            if (count == 4) placeLines(0, -30, 0, 0);
            filled();
            break;
        }
        case 418000: {
            const HVRLevelInformation info(record.information);
            // A negative level is raised to 0 before the cast, since as a size_t it would become a
            // huge row index.
            const size_t level = static_cast<size_t>(std::max(0, record.level));
            // Columns 1 and 2 are read from the current and the next row, so both rows need at
            // least three columns. At a level with no such next row everything below becomes an
            // empty text.
            const bool usable = info.columnCount(level) >= 3 && info.columnCount(level + 1) >= 3;
            const std::string x1 = usable ? info.part(level, 1, 0, 1) : "";
            const std::string x2 = usable ? info.part(level, 2, 0, 1) : "";
            const std::string y1 = usable ? info.part(level + 1, 1, 0, 1) : "";
            const std::string y2 = usable ? info.part(level + 1, 2, 0, 1) : "";
            const std::string inc1 = usable ? formatNum(formatDiff(x1, y1), true) : "";
            const std::string inc2 = usable ? formatNum(formatDiff(x2, y2), true) + "%" : "";
            // The increases are passed even when empty, which clears labels that may still show an
            // earlier value.
            fill(1, text("102259"), usable ? formatNum(x1, false) : "", &inc1);
            fill(3, text("102260"), usable ? formatNum(x2, false) + "%" : "", &inc2);
            placeLines(65, 0, 30, 0);
            filled();
            break;
        }
        case 429000: {
            const bool increases = v.has(2);
            for (int k = 1; k <= 2; ++k) {
                const std::string increase =
                    text("102205", {formatNum(formatDiff(v.P(k), v.N(k - 1)), true)});
                fill(k == 1 ? 1 : 3, text(k == 1 ? "79300008" : "79300009"), text("102205", {v.P(k)}),
                     increases ? &increase : nullptr);
            }
            placeLines(65, 0, 30, 0);
            filled();
            break;
        }
        case 402000:
            if (!v.has(3)) break;
            param(4, text("102218"), 1, true);
            param(3, text("102221"), 2, true);
            param(1, text("102258"), 3, true);
            placeLines(0, 0, -80, 0);
            filled();
            break;
        case 401000:
            if (!v.has(2)) break;
            param(3, text("102219"), 1, true);
            param(1, text("102220"), 2, true);
            placeLines(50, 0, 30, 0);
            filled();
            break;
        case 411000:
        case 427000:
        case 407000:
            if (!v.has(1)) break;
            param(1, text(type == 411000 ? "102186" : type == 427000 ? "102228" : "102311"), 1, true);
            placeLines(170, 0, 0, 0);
            filled();
            break;
        case 419000:
            if (!v.has(2)) break;
            param(3, text("102185"), 1, true);
            param(1, text("102206"), 2, true);
            placeLines(65, 0, 30, 0);
            filled();
            break;
        case 410000:
            if (!v.has(2)) break;
            param(1, text("102213"), 1, true);
            param(3, text("102264"), 2, true, "%");
            placeLines(65, 0, 30, 0);
            filled();
            break;
        case 460000: {
            if (!v.has(3)) break;
            param(1, text("78000011"), 1, true);
            const long long p2 = readInteger(v.P(2));
            const long long n1 = readInteger(v.N(1));
            // The difference is taken first and divided afterwards, and integer division drops the
            // remainder. With 7000 now and 7300 next, the line shows 1 and an increase of 0,
            // although 7300 / 3600 alone would be 2.
            const std::string increase = formatNum(std::to_string((n1 - p2) / 3600), true);
            fill(3, text("78000004"), formatNum(std::to_string(p2 / 3600), false), &increase);
            placeLines(65, 0, 30, 0);
            filled();
            break;
        }
        case 461000: {
            const int level = record.level;
            // This type takes its numbers from two per-level lists instead of the parameters. At
            // level 3 the current value is entry 2 and the next one entry 3.
            const std::string* lists[2] = {&record.prisonTime, &record.executableTime};
            for (int i = 0; i < 2; ++i) {
                const long long current = valueAt(*lists[i], level - 1);
                const long long next = valueAt(*lists[i], level);
                const std::string increase = formatNum(std::to_string((next - current) / 3600), true);
                fill(i == 0 ? 1 : 3, text(i == 0 ? "78000103" : "78000104"),
                     formatNum(std::to_string(current / 3600), false), &increase);
            }
            placeLines(65, 0, 30, 0);
            filled();
            break;
        }
        default:
            break;
    }

    // Stands after the switch because these types fall into its default branch, so nothing there
    // clears the message they set.
    if (type == 417000) setLabelText(m_nextMsgLabel.get(), record.getInfomationByLv(record.level + 1));
    if (type == 416000 || (type >= 423000 && type <= 426000)) updateNextUnlock(record.openArms, record.level);
}

// Expects "level;soldier" entries separated by "|". With "1;a|4;b|7;c" at level 3, the entries 4
// and 7 qualify and 4 wins, so b is shown with level 4. The entries need not be sorted.
void HVRUpgradeBuildingDlg::updateNextUnlock(const std::string& openArms, int level) {
    // The lowest level above the current one names the soldier for the text and the picture.
    std::vector<std::string> entries;
    HVRCommonUtils::splitString(openArms, "|", entries);
    // Start value for the search for the minimum; an entry at this level or above is never chosen.
    long long nextLevel = 99999;
    std::string soldier;
    for (const std::string& entry : entries) {
        std::vector<std::string> parts;
        HVRCommonUtils::splitString(entry, ";", parts);
        // An entry that does not split into exactly two parts is skipped, and the rest still
        // count.
        if (parts.size() != 2) continue;
        const long long entryLevel = readInteger(parts[0]);
        // Both comparisons are strict: a soldier of the current level is already passed over, and
        // of two entries with the same level the first one stays.
        if (entryLevel > level && entryLevel < nextLevel) {
            nextLevel = entryLevel;
            soldier = parts[1];
        }
    }
    // Nothing lies ahead, so the picture and its frame are hidden along with the text. A later
    // call that finds a soldier has to show them again, as it does below.
    if (soldier.empty()) {
        setLabelText(m_nextMsgLabel.get(), "");
        if (m_iconNode) m_iconNode->setVisible(false);
        if (m_kuang) m_kuang->setVisible(false);
        return;
    }
    setLabelText(m_nextMsgLabel.get(),
                 text("102262", {std::to_string(nextLevel), HVRCommonUtils::getNameById(soldier)}));
    if (!m_iconNode) return;
    m_iconNode->setVisible(true);
    if (m_kuang) m_kuang->setVisible(true);
    // Each call builds the picture, plate and name anew; without this they would pile up on those
    // of the previous call.
    m_iconNode->removeAllChildren();
    m_soldierIcon = HVRLoadSprite::createSprite(getSoldierIcon(soldier));
    m_soldierIcon->setScale(0.4f);
    m_soldierIcon->setPosition(10, 30);
    HVRCommonUtils::setSpriteGray(m_soldierIcon.get(), true);
    m_iconNode->addChild(m_soldierIcon.get());
    m_soldierPlate = HVRLoadSprite::createSprite("name_bg_on.png");
    m_soldierPlate->setScale(0.5f);
    m_soldierPlate->setPosition(20, -10);
    // The picture has the default order 0, so 4 puts the plate above it and 5 puts the name above
    // the plate.
    m_iconNode->addChild(m_soldierPlate.get(), 4);
    HVRXMLParser* database = HVRLocalController::shared()->DBXMLManager();
    const std::string nameKey =
        database ? HVRDictReader::getString(database->getObjectByKey(soldier), "name") : std::string();
    m_soldierName = HVRLabel::create(text(nameKey), 18);
    m_soldierName->setScale(0.7f);
    m_soldierName->setPosition(10, -10);
    m_iconNode->addChild(m_soldierName.get(), 5);
}

std::string HVRUpgradeBuildingDlg::getSoldierIcon(const std::string& soldierId) const {
    return isBuildNew() ? std::string() : HVRCommonUtils::getSoldierHeadIcon(soldierId, 0);
}

// Hides all rows first and shows only those it fills, so rows of an earlier call cannot linger.
// The rows are placed at the end, once their count is known.
void HVRUpgradeBuildingDlg::updateParasInfo() {
    Node* nodes[4] = {m_para1Node.get(), m_para2Node.get(), m_para3Node.get(), m_para4Node.get()};
    HVRLabel* names[4] = {m_para1Name.get(), m_para2Name.get(), m_para3Name.get(), m_para4Name.get()};
    HVRLabel* nums[4] = {m_para1Num.get(), m_para2Num.get(), m_para3Num.get(), m_para4Num.get()};
    HVRLabel* nexts[4] = {m_next1Num.get(), m_next2Num.get(), m_next3Num.get(), m_next4Num.get()};
    for (Node* node : nodes)
        if (node) node->setVisible(false);

    HVRBuildingController* city = HVRBuildingController::getInstance();
    // Leaves after the hiding above, so a key without a building shows an empty list.
    if (!city->hasBuilding(m_buildId)) return;
    const HVRFunBuildInfo record = city->getFunbuildById(m_buildId);
    const int type = record.type != 0 ? record.type : record.itemId;
    const Values v = valuesOf(record);

    int count = 0;
    // Row n (1..4) shows a name, a value and an increase.
    auto row = [&](int n, const std::string& name, const std::string& value, const std::string& increase) {
        if (nodes[n - 1]) nodes[n - 1]->setVisible(true);
        setLabelText(names[n - 1], name);
        setLabelText(nums[n - 1], value);
        setLabelText(nexts[n - 1], increase);
        ++count;
    };
    auto param = [&](int n, const std::string& name, int k, bool percent = false) {
        // The value is the record's own text, not shortened by formatNum as in the info lines.
        row(n, name, v.P(k) + (percent ? "%" : ""), formatParaDiff(v.P(k), v.N(k - 1), percent));
    };

    switch (type) {
        case 401000:
            if (v.has(2)) {
                param(1, text("102219"), 1);
                param(2, text("102220"), 2);
            }
            break;
        case 402000:
            if (v.has(3)) {
                param(1, text("102218"), 1);
                param(2, text("102221"), 2);
                param(3, text("102258"), 3);
            }
            break;
        case 404000:
            if (v.has(4)) {
                const int mainLevel = city->getMainCityLv(true);
                param(1, HVRCommonUtils::getResourceNameByType(0), 1);
                param(2, HVRCommonUtils::getResourceNameByType(3), 4);
                const bool iron = mainLevel >= city->buildingBase[2];
                if (iron) param(3, HVRCommonUtils::getResourceNameByType(2), 3);
                // Row 4 can be filled while row 3 stays hidden, when only the second threshold is
                // reached. The count is then 3 although the rows in use are 1, 2 and 4.
                if (mainLevel >= city->buildingBase[3]) param(4, HVRCommonUtils::getResourceNameByType(1), 2);
            }
            break;
        case 407000:
        case 411000:
        case 427000:
            if (v.has(1)) param(1, text(type == 407000 ? "102311" : type == 411000 ? "102186" : "102228"), 1);
            break;
        case 410000:
            if (v.has(2)) {
                param(1, text("102213"), 1);
                param(2, text("102264"), 2, true);
            }
            break;
        case 412000:
        case 413000:
        case 414000:
        case 415000:
            if (v.has(2)) {
                param(1, text("102122"), 1);
                param(2, text("102123"), 2);
                // The only case of this switch that touches the next-level message.
                setLabelText(m_nextMsgLabel.get(), "");
            }
            break;
        case 418000: {
            const HVRLevelInformation info(record.information);
            const size_t level = static_cast<size_t>(std::max(0, record.level));
            const bool usable = info.columnCount(level) >= 3 && info.columnCount(level + 1) >= 3;
            const std::string x1 = usable ? info.part(level, 1, 0, 1) : "";
            const std::string x2 = usable ? info.part(level, 2, 0, 1) : "";
            // Unlike the other types, both rows appear even when the table is not usable, with
            // empty values. The next row of the table is read only when the column check has
            // passed.
            row(1, text("102259"), x1, usable ? formatParaDiff(x1, info.part(level + 1, 1, 0, 1), false) : "");
            row(2, text("102260"), x2, usable ? formatParaDiff(x2, info.part(level + 1, 2, 0, 1), true) : "");
            break;
        }
        case 419000:
            if (v.has(2)) {
                param(1, text("102185"), 1);
                param(2, text("102206"), 2);
            }
            break;
        case 460000:
            if (v.has(3)) {
                param(1, text("78000008"), 1);
                param(2, text("78000007"), 2);
                param(3, text("78000009"), 3);
            }
            break;
        default:
            break;
    }

    auto placeAt = [&](int n, float y) {
        if (nodes[n - 1]) nodes[n - 1]->setPositionY(y);
    };
    // The rows are 45 apart and stay centred near 23: one at 23, two at 45 and 0, three at 68, 23
    // and -22. Four rows are not moved here.
    if (count == 1) placeAt(1, 23);
    if (count == 2) {
        placeAt(1, 45);
        placeAt(2, 0);
    }
    if (count == 3) {
        placeAt(1, 68);
        placeAt(2, 23);
        placeAt(3, -22);
        // Row 4 shares the place of row 3, because in the 404000 case either of them can be the
        // third visible row. The other one is hidden, so they do not overlap.
        placeAt(4, -22);
    }
}
