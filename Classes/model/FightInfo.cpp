/*
 * Fills list rows from two sources: a bulletin's JSON text, composed into a sentence and judged
 * from the viewer's standpoint, and a dictionary about a past holder, copied field by field. Party
 * reads one side of a bulletin, gives its display name and tells whether it belongs to the viewer.
 * Both parsers turn milliseconds into seconds and set side and kind. A bulletin is worked out in
 * local variables and stored only after the last check, which is what keeps a refused line from
 * touching the row.
 */
#include "model/FightInfo.h"

#include <nlohmann/json.hpp>

#include "Ext/HVRWebRequest.h"
#include "model/HVRDictReader.h"
#include "model/HVRRecordHelpers.h"

using namespace engine;
using R = HVRDictReader;
namespace H = HVRRecordHelpers;
namespace J = HVRWebRequest;

namespace {

using Json = nlohmann::json;

// One party of a bulletin line.
struct Party {
    std::string name, abbr, allianceId, uid;
    int team = 0;

    // A missing party, or one that is no object, leaves the texts empty and the team 0;
    // parseBulletin() takes an empty defender name as a line without a defender.
    explicit Party(const Json& line, const char* key) {
        auto it = line.find(key);
        if (it == line.end() || !it->is_object()) return;
        name = J::textOf(*it, "name");
        abbr = J::textOf(*it, "abbr");
        allianceId = J::textOf(*it, "allianceId");
        uid = J::textOf(*it, "uid");
        team = J::intOf(*it, "team");
    }
    std::string shown() const { return abbr.empty() ? name : "(" + abbr + ")" + name; }
    // Empty values must not match, or a viewer outside an alliance would count every party without
    // one as his own.
    bool ours(const FightInfoViewer& viewer) const {
        return (!name.empty() && name == viewer.name) || (!viewer.allianceId.empty() && allianceId == viewer.allianceId);
    }
};

}  // namespace

FightInfo* FightInfo::create() { return engine::autoreleasedOrNull(new FightInfo(), true); }

LittleFightInfo* LittleFightInfo::create() { return engine::autoreleasedOrNull(new LittleFightInfo(), true); }

bool FightInfo::parseBulletin(const std::string& json, const FightInfoViewer& viewer) {
    // With exceptions switched off, malformed text gives a discarded value instead of throwing.
    const Json line = Json::parse(json, nullptr, false);
    if (line.is_discarded() || !line.is_object()) return false;
    const Party att(line, "att"), def(line, "def");
    const bool attOurs = att.ours(viewer), defOurs = def.ours(viewer);
    std::string composed;
    int lineSide = kNeither;
    switch (J::intOf(line, "type")) {
        case 0:
            // The attacker is tested first, so a line with both parties on the viewer's side
            // counts as kOurs.
            lineSide = attOurs ? kOurs : defOurs ? kTheirs : kNeither;
            if (def.name.empty()) composed = H::text("110111", {att.shown(), viewer.building});
            else composed = H::text(att.team != 0 ? "110106" : "110105", {att.shown(), viewer.building, def.shown()});
            break;
        case 1:
            // The sides are swapped against type 0: the viewer's own attacker gives kTheirs. The
            // text also takes the defender first.
            lineSide = attOurs ? kTheirs : defOurs ? kOurs : kNeither;
            composed = H::text(att.team != 0 ? "110108" : "110107", {def.shown(), att.shown(), viewer.building});
            break;
        default:
            // Other types are shown only to the attacker's side and to game masters; a game master
            // gets kOurs even when the attacker is a stranger.
            if (!attOurs && !viewer.gm) return false;
            lineSide = kOurs;
            composed = H::text("110109", {att.shown(), viewer.building});
            break;
    }
    // Milliseconds need 64 bits: a single-precision read loses minutes.
    time = J::int64Of(line, "time") / 1000;
    text = composed;
    side = lineSide;
    kind = kBulletin;
    return true;
}

bool FightInfo::parseKingRecord(const Dictionary* entry) {
    if (!entry) return false;
    picture = R::getString(entry, "kPic");
    name = R::getString(entry, "kName");
    uid = R::getString(entry, "kUid");
    allianceAbbr = R::getString(entry, "kAbbr");
    time = R::getInt64(entry, "kTime") / 1000;
    period = R::getInt(entry, "kPeriodId");
    pictureVersion = R::getInt(entry, "kPicVer");
    // Drops the sentence an earlier parseBulletin() may have left in this row.
    text.clear();
    side = kTheirs;
    kind = kKingRecord;
    return true;
}

// Same form as Party::shown(): abbreviation "AB" and name "Rex" give "(AB)Rex".
std::string FightInfo::holderText() const { return allianceAbbr.empty() ? name : "(" + allianceAbbr + ")" + name; }
