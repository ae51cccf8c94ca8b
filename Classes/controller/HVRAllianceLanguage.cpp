#include "controller/HVRAllianceLanguage.h"

#include "Ext/HVRXMLParser.h"
#include "controller/HVRLocalController.h"
#include "model/HVRDictReader.h"

using namespace engine;
using R = HVRDictReader;

const HVRAllianceLanguageRule HVRAllianceLanguageRule::kSearch{false, true, false, true, "115601"};
const HVRAllianceLanguageRule HVRAllianceLanguageRule::kJoinPrompt{true, false, true, false, ""};
const HVRAllianceLanguageRule HVRAllianceLanguageRule::kCreate{true, true, true, false, ""};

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
    HVRXMLParser* database = HVRLocalController::shared()->DBXMLManager();
    Dictionary* group = database ? database->getGroupByKey("language") : nullptr;
    const int count = group ? static_cast<int>(group->count()) : 0;
    for (int i = 0; i < count; ++i) {
        auto* item = dynamic_cast<Dictionary*>(group->objectForKey(std::to_string(9500 + i)));
        if (!item) continue;
        const std::string code = R::getString(item, "lang_ma");
        const std::string id = R::getString(item, "lang_id");
        if (code.empty()) {
            if (rule.emptyCodeFallback) fallback = id;
            continue;
        }
        if (rule.needsMark && R::getString(item, "mark").empty()) continue;
        if (id.empty() || lang.find(code) == std::string::npos) continue;
        found = id;
        if (!rule.lastMatchWins) break;
    }
    return found.empty() ? fallback : found;
}

std::string allianceLanguageCode(const std::string& languageId) {
    HVRXMLParser* database = HVRLocalController::shared()->DBXMLManager();
    Dictionary* group = database ? database->getGroupByKey("language") : nullptr;
    const int count = group ? static_cast<int>(group->count()) : 0;
    for (int i = 0; i < count; ++i) {
        auto* item = dynamic_cast<Dictionary*>(group->objectForKey(std::to_string(9500 + i)));
        if (!item || R::getString(item, "mark").empty()) continue;
        const std::string code = R::getString(item, "lang_ma");
        const std::string id = R::getString(item, "lang_id");
        if (!code.empty() && !id.empty() && id == languageId) return code;
    }
    return "en";
}
