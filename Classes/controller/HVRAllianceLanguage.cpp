/*
 * Picks an alliance language by walking the database's language items in id order and matching
 * their codes against the device's language text. Both lookups share one walk and differ in their
 * visitor, which returns false to stop it. The rule passed in decides which items count, whether
 * the first or last match wins, and what is returned without a match.
 */
#include "controller/HVRAllianceLanguage.h"

#include "Ext/HVRXMLParser.h"
#include "controller/HVRLocalController.h"
#include "model/HVRDictReader.h"

using namespace engine;
using R = HVRDictReader;

const HVRAllianceLanguageRule HVRAllianceLanguageRule::kSearch{false, true, false, true, "115601"};
const HVRAllianceLanguageRule HVRAllianceLanguageRule::kJoinPrompt{true, false, true, false, ""};
const HVRAllianceLanguageRule HVRAllianceLanguageRule::kCreate{true, true, true, false, ""};

namespace {

// The items of the database's group "language" in order (9500, 9501, ...); false from the visit
// stops the walk.
template <typename Visit>
void forEachLanguageItem(Visit visit) {
    HVRXMLParser* database = HVRLocalController::shared()->DBXMLManager();
    Dictionary* group = database ? database->getGroupByKey("language") : nullptr;
    const int count = group ? static_cast<int>(group->count()) : 0;
    for (int i = 0; i < count; ++i) {
        // A group of 3 items asks for 9500, 9501 and 9502; an id without a dictionary is skipped
        // and the walk goes on.
        auto* item = dynamic_cast<Dictionary*>(group->objectForKey(std::to_string(9500 + i)));
        if (item && !visit(item)) return;
    }
}

}  // namespace

std::string allianceLanguage(const HVRAllianceLanguageRule& rule) {
    return allianceLanguage(rule, HVRLocalController::shared()->getLanguageFileName());
}

std::string allianceLanguage(const HVRAllianceLanguageRule& rule, const std::string& device) {
    std::string lang = device;
    if (rule.foldChinese)
        for (const char* chinese : {"zh_CN", "zh-Hans", "zh_TW", "zh-Hant"})
            if (lang.find(chinese) != std::string::npos) lang = "zh";
    std::string fallback = rule.fallback;
    std::string found;
    forEachLanguageItem([&](Dictionary* item) {
        const std::string code = R::getString(item, "lang_ma");
        const std::string id = R::getString(item, "lang_id");
        // Must come before the match below: find with an empty code returns 0 and would match
        // every device language.
        if (code.empty()) {
            if (rule.emptyCodeFallback) fallback = id;
            return true;
        }
        if (rule.needsMark && R::getString(item, "mark").empty()) return true;
        // The code may stand anywhere in the device text, so "en" matches "en_US".
        if (id.empty() || lang.find(code) == std::string::npos) return true;
        found = id;
        return rule.lastMatchWins;
    });
    return found.empty() ? fallback : found;
}

std::string allianceLanguageCode(const std::string& languageId) {
    std::string code = "en";
    forEachLanguageItem([&](Dictionary* item) {
        const std::string mark = R::getString(item, "mark");
        const std::string match = R::getString(item, "lang_ma");
        if (mark.empty() || match.empty() || languageId.empty() || R::getString(item, "lang_id") != languageId)
            return true;
        code = match;
        return false;
    });
    return code;
}
