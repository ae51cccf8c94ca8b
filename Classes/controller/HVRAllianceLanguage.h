#pragma once

#include <string>

// The alliance language picked from the device's language and the database's group "language"
// (items 9500, 9501, ...): each caller keeps its own rule, named here.
struct HVRAllianceLanguageRule {
    bool lastMatchWins;     ///< a later matching item replaces an earlier one
    bool needsMark;         ///< only items with a "mark" match
    bool emptyCodeFallback; ///< an item without "lang_ma" gives the fallback
    bool foldChinese;       ///< "zh_CN", "zh-Hans", "zh_TW", "zh-Hant" read as "zh"
    const char* fallback;   ///< when nothing matches and no item gave a fallback

    // The search list's request: first marked match, else "115601".
    static const HVRAllianceLanguageRule kSearch;
    // The one-tap founding of the join prompt: last match, else the item without a code.
    static const HVRAllianceLanguageRule kJoinPrompt;
    // The create dialog: last marked match, else the item without a code, else empty.
    static const HVRAllianceLanguageRule kCreate;
};

// The language id ("lang_id", a text key such as "115601") under the rule.
std::string allianceLanguage(const HVRAllianceLanguageRule& rule);
// The same for a given device language text.
std::string allianceLanguage(const HVRAllianceLanguageRule& rule, const std::string& device);
// The search code ("lang_ma") of a language id: the first item with a "mark" and a "lang_ma"
// whose "lang_id" is the id; "en" when none is.
std::string allianceLanguageCode(const std::string& languageId);
