/*
 * Turns one entry of the alliance event log into display text. parse stores the time, the type and
 * the parameter array; getContent later picks a text by type and fills it from the parameters,
 * whose meaning depends only on their position. x and y are by-products of getContent, so they
 * hold no tile until it has run for an entry of type 0 or 1.
 */
#include "model/HVRAllianceEventInfo.h"

#include <vector>

#include "Ext/HVRCommonUtils.h"
#include "model/HVRDictReader.h"
#include "model/HVRRecordHelpers.h"

using namespace engine;
using R = HVRDictReader;

namespace {

// "(" + tag + ")" + name, the bracket only with a tag.
std::string taggedName(const std::string& tag, const std::string& name) {
    // Tag "AB" and name "Tom" give "(AB)Tom"; an empty tag gives "Tom".
    return tag.empty() ? name : "(" + tag + ")" + name;
}

}  // namespace

HVRAllianceEventInfo* HVRAllianceEventInfo::create() {
    auto* event = new HVRAllianceEventInfo();
    return autoreleasedOrNull(event, event->init());
}

void HVRAllianceEventInfo::parse(const Dictionary* d) {
    time = HVRRecordHelpers::secondsFromMs(R::getInt64(d, "ct"));
    timeText = R::getString(d, "ct");
    type = R::getInt(d, "t");
    // The cast turns both a missing "p" and one of another kind into null; d is tested here
    // because objectForKey is called on it directly.
    auto* params = dynamic_cast<Array*>(d ? d->objectForKey("p") : nullptr);
    setParams(params ? params : Array::create());
}

// Both arguments are compared as texts: for type "14" the value "3" is set into text 115312, while
// "6" or "03" comes back unchanged. An unknown value of type "18", or another type, gives an empty
// text.
std::string HVRAllianceEventInfo::getTerritoryName(const std::string& territoryType, const std::string& value) {
    if (territoryType == "14") {
        if (value == "1" || value == "2" || value == "3" || value == "4" || value == "5")
            return HVRRecordHelpers::textFromOne("115312", {value});
        return value;
    }
    if (territoryType == "18") {
        if (value == "3") return HVRRecordHelpers::text("115376");
        if (value == "0") return HVRRecordHelpers::text("115377");
        if (value == "2") return HVRRecordHelpers::text("115378");
        if (value == "1") return HVRRecordHelpers::text("115379");
    }
    return "";
}

std::string HVRAllianceEventInfo::getContent() {
    // An entry that was created but not parsed has no array yet, and the loop below dereferences
    // it.
    if (!getParams()) setParams(Array::create());
    std::vector<std::string> p;
    for (Ref* item : *getParams()) p.push_back(R::toString(item));
    const size_t n = p.size();
    auto name = [](const std::string& id) { return HVRCommonUtils::getNameById(id); };

    switch (type) {
        case 0:
            // The count is checked before any index is used, here and in the other cases. With
            // "12" in p[3] and "34" in p[4], x becomes 12, y becomes 34 and the text gets "12,34";
            // on a wrong count x and y keep their earlier values.
            if (n != 7) return "";
            x = String(p[3]).intValue();
            y = String(p[4]).intValue();
            return HVRRecordHelpers::textFromOne("115225", {p[1], HVRCommonUtils::getResourceProductByType(String(p[2]).intValue()),
                                                     p[3] + "," + p[4], taggedName(p[5], p[6])});
        case 1:
            if (n != 6) return "";
            x = String(p[2]).intValue();
            y = String(p[3]).intValue();
            return HVRRecordHelpers::textFromOne("115226", {p[1], p[2] + "," + p[3], taggedName(p[4], p[5])});
        case 2:
            if (n != 3) return "";
            return HVRRecordHelpers::textFromOne("115227", {p[1], name(p[2])});
        case 3:
            return n == 2 ? HVRRecordHelpers::textFromOne("115228", {p[1]}) : "";
        case 4:
            return n == 2 ? HVRRecordHelpers::textFromOne("115229", {p[1]}) : "";
        case 5:
        case 6:
            return fixedText;
        case 7:
            // The entry names a player and an item but has no text of its own.
            return "";
        case 8:
            // All six parameters are required although only p[1] and the name looked up for p[5]
            // are shown.
            if (n != 6) return "";
            return HVRRecordHelpers::textFromOne("133080", {p[1], name(p[5])});
        case 9:
            // Here and in type 10 the first text is p[0], not p[1]; the other two are the
            // territory's type and value.
            if (n != 3) return "";
            return HVRRecordHelpers::textFromOne("115402", {p[0], getTerritoryName(p[1], p[2])});
        case 10:
            if (n != 3) return "";
            return HVRRecordHelpers::textFromOne("115401", {p[0], getTerritoryName(p[1], p[2])});
        default:
            return "";
    }
}
