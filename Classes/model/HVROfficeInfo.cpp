/*
 * Builds the kingdom's office table and fills in who holds each office. officeArray parses the
 * database items into records, then readOfficersReply takes the kingdom's own keys and lets
 * applyOfficers match holders to those records by id. The array must therefore be built before the
 * reply is read. The remaining methods turn a record or an office id into what a screen shows.
 */
#include "model/HVROfficeInfo.h"

#include <algorithm>

#include "model/HVRDictReader.h"
#include "model/HVRRecordHelpers.h"

using namespace engine;
using R = HVRDictReader;
namespace H = HVRRecordHelpers;

HVROfficeInfo* HVROfficeInfo::create() {
    auto* office = new HVROfficeInfo();
    return engine::autoreleasedOrNull(office, office->init());
}

Array* HVROfficeInfo::officeArray() {
    Array* offices = Array::create();
    for (const auto& entry : *H::dbGroup("office")) {
        auto* item = dynamic_cast<Dictionary*>(entry.second);
        // An entry that is not a dictionary is skipped without leaving a gap, so later offices
        // move up one place.
        if (!item) continue;
        HVROfficeInfo* office = create();
        office->parse(item);
        offices->addObject(office);
    }
    return offices;
}

HVROfficeInfo* HVROfficeInfo::officeAt(const Array* offices, int place) {
    if (!offices || place < 0 || place >= kFullTable) return nullptr;
    const int count = static_cast<int>(offices->count());
    // The number of records decides which places show: with 12 of them, places 0 to 8 give an
    // office and 9 to 16 give null; with 9, only the king's place does.
    if (place >= kFirstServantPlace && count != kFullTable) return nullptr;
    if (place >= 1 && place < kFirstServantPlace && count < kFirstServantPlace + 1) return nullptr;
    // After the checks above this only catches place 0 of an empty array.
    if (place >= count) return nullptr;
    return dynamic_cast<HVROfficeInfo*>(offices->objectAtIndex(static_cast<size_t>(place)));
}

int HVROfficeInfo::applyOfficers(Array* offices, const Dictionary* params, std::vector<int>* filledIds) {
    Array* entries = R::findArray(params, "officers");
    if (!offices || !entries) return 0;
    int filled = 0;
    for (Ref* element : *entries) {
        auto* entry = dynamic_cast<Dictionary*>(element);
        if (!entry || !R::hasNumber(entry, "positionId")) continue;
        // Compared at 64 bits, so an oversized id is not cut down to one that matches an office.
        const int64_t position = R::getInt64(entry, "positionId");
        for (Ref* object : *offices) {
            auto* office = dynamic_cast<HVROfficeInfo*>(object);
            if (!office || office->id != position) continue;
            // If two entries name the same office, the later holder wins, and the office is
            // counted and listed twice.
            office->updateHolder(entry);
            if (filledIds) filledIds->push_back(office->id);
            ++filled;
            break;
        }
    }
    return filled;
}

HVROfficeInfo::OfficersReply HVROfficeInfo::readOfficersReply(Array* offices, const Dictionary* params) {
    OfficersReply reply;
    reply.kingdomName = R::getString(params, "kingdomName");
    reply.banner = R::getString(params, "banner");
    reply.hasResIndex = R::readIfValue(params, "resIndex", reply.resIndex);
    reply.hasThronePic = R::readIfValue(params, "thronePic", reply.thronePic);
    // Runs last but does not affect the fields above: without offices the kingdom's keys are still
    // read and filledIds stays empty.
    applyOfficers(offices, params, &reply.filledIds);
    return reply;
}

bool HVROfficeInfo::OfficersReply::filled(int officeId) const {
    return std::find(filledIds.begin(), filledIds.end(), officeId) != filledIds.end();
}

std::string HVROfficeInfo::OfficersReply::shownName(int serverId) const {
    return kingdomName.empty() ? "#" + std::to_string(serverId) : kingdomName;
}

std::string HVROfficeInfo::kingdomTitle(const std::string& kingdomName, int serverId) {
    // A temporary reply is used only to share the fallback of shownName.
    OfficersReply reply;
    reply.kingdomName = kingdomName;
    return H::textFromOne("110023", {reply.shownName(serverId)});
}

std::string HVROfficeInfo::markerPicture(int officeId) {
    const int rank = officeId - kKingId;
    // 216000 gives rank 0 and 216008 rank 8, both within the range; 216009 gives 9 and falls
    // outside, as does an id below the king's, whose rank is negative.
    return rank >= 0 && rank <= kLastOfficialId - kKingId ? "King_buff.png" : "King_Debuff_.png";
}

void HVROfficeInfo::parse(const Dictionary* d) {
    if (!d) return;
    id = R::getInt(d, "id");
    name = H::text(R::getString(d, "name"));
    icon = R::getString(d, "icon");
    std::string tipText = R::getString(d, "tips");
    if (!tipText.empty()) tips = H::split(tipText, ";");
    std::string paramText = R::getString(d, "param");
    if (!paramText.empty()) params = H::split(paramText, ";");
    R::readIfValue(d, "picVer", picVer);
    // The database value is in milliseconds, while appointLockLeft subtracts world seconds, hence
    // the conversion.
    if (R::hasValue(d, "appointTime")) appointTime = H::worldTimeFromMs(R::getInt64(d, "appointTime"));
    isServant = id > kLastOfficialId;
}

void HVROfficeInfo::updateHolder(const Dictionary* entry) {
    if (!entry) return;
    uid = R::getString(entry, "uid");
    playerName = R::getString(entry, "name");
    playerPic = R::getString(entry, "pic");
    abbr = R::getString(entry, "abbr");
    allianceName = R::getString(entry, "alliancename");
    picVer = R::getInt(entry, "picVer");
    chNameFlag = R::getBool(entry, "chNameFlag");
    chBannerFlag = R::getBool(entry, "chBannerFlag");
    chThronePicFlag = R::getBool(entry, "chThronePicFlag");
    // Unlike the keys above, an entry without a number here keeps the earlier time.
    R::readIfNumber(entry, "time", time);
}

void HVROfficeInfo::clearHolder() {
    // The empty uid is what makes isVacant true and getShownIcon return to the office's own icon.
    uid.clear();
    playerName.clear();
    playerPic.clear();
}

std::string HVROfficeInfo::holderText() const { return abbr.empty() ? playerName : "(" + abbr + ")" + playerName; }

std::vector<std::string> HVROfficeInfo::effectLines() const {
    std::vector<std::string> lines;
    const size_t n = std::min(tips.size(), params.size());
    // More than three pairs give no lines at all, not the first three; 3 tips with 2 params give
    // two lines.
    if (n < 1 || n > static_cast<size_t>(kMaxEffectLines)) return lines;
    for (size_t k = 0; k < n; ++k) lines.push_back(H::textFromOne(tips[k], {params[k]}));
    return lines;
}

// Depends on isServant, which parse sets from the id.
Color3B HVROfficeInfo::effectColor() const { return isServant ? Color3B(255, 38, 0) : Color3B(165, 249, 0); }
