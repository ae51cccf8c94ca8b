/*
 * Builds server records from two sources: a JSON list entry, whose values are taken as text and
 * checked here, and an engine dictionary read by key. The sources name some keys differently, such
 * as "gameUserName" and "nickName". In both, -1 stands for an id, port or level that was not
 * given.
 */
#include "model/HVRServerInfo.h"

#include <nlohmann/json.hpp>

#include "Ext/HVRWebRequest.h"
#include "model/HVRDictReader.h"
#include "model/HVRRecordHelpers.h"

using R = HVRDictReader;

namespace {

// The integer of a non-empty value, else the fallback.
int intOr(const engine::Dictionary* d, const char* key, int fallback) {
    // The text is tested first because the number alone could not tell a missing value from a real
    // 0.
    return R::getString(d, key).empty() ? fallback : R::getInt(d, key);
}

// A whole number's text as an int; the fallback for anything else.
int wholeOr(const std::string& text, int fallback) {
    if (text.empty() || text.size() > 10) return fallback;
    // Skips a leading minus before the digit check: "-12" passes, while "-", "+5" and "12a" give
    // the fallback.
    const size_t digits = text.front() == '-' ? 1 : 0;
    if (digits == text.size()) return fallback;
    for (size_t i = digits; i < text.size(); ++i)
        if (text[i] < '0' || text[i] > '9') return fallback;
    return HVRRecordHelpers::parseInt(text);
}

// The engine's text-to-boolean rule.
bool truthOf(const std::string& text) { return !(text.empty() || text == "0" || text == "false"); }

}  // namespace

HVRServerInfo HVRServerInfo::fromListEntry(const nlohmann::json& entry) {
    using HVRWebRequest::textOf;
    // Starts from the default record; platformId is not filled from a list entry and keeps its
    // default.
    HVRServerInfo info;
    info.id = wholeOr(textOf(entry, "id"), -1);
    info.port = wholeOr(textOf(entry, "port"), -1);
    info.isNew = truthOf(textOf(entry, "new", "-1"));
    info.name = textOf(entry, "name", "-1");
    info.recommend = truthOf(textOf(entry, "recommend"));
    info.zone = textOf(entry, "zone");
    info.ip = textOf(entry, "ip");
    info.nickName = textOf(entry, "gameUserName");
    info.level = wholeOr(textOf(entry, "gameUserLevel"), -1);
    info.gameUid = textOf(entry, "gameUid");
    return info;
}

HVRServerInfo::HVRServerInfo(const engine::Dictionary* d) {
    id = intOr(d, "id", -1);
    name = R::getString(d, "name");
    recommend = R::getBool(d, "bRecommend");
    isNew = R::getBool(d, "bNew");
    zone = R::getString(d, "zone");
    ip = R::getString(d, "ip");
    port = intOr(d, "port", -1);
    platformId = R::getString(d, "platformId");
    nickName = R::getString(d, "nickName");
    level = intOr(d, "level", -1);
    gameUid = R::getString(d, "gameUid");
}
