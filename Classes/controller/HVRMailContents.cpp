// The mail controller's content parsers: the encoded contents text, the battle, scout, missile
// and cave-search reports, the simple report families and the alliance and teleport mails.
#include "controller/HVRMailController.h"

#include <cstdint>
#include <string>
#include <vector>

#include "Ext/HVRCommonUtils.h"
#include "model/HVRDictReader.h"
#include "model/HVRGeneralInfo.h"
#include "model/HVRGlobalData.h"
#include "model/HVRMailAllianceMonsterInfo.h"
#include "model/HVRMailInfo.h"
#include "model/HVRMonsterSearchResultInfo.h"
#include "model/HVRPlayerInfo.h"
#include "model/HVRRecordHelpers.h"
#include "model/HVRWorldMapData.h"
#include "scene/world/HVRWorldController.h"

namespace {

using R = HVRDictReader;
using HVRRecordHelpers::text;

// The pointer is borrowed: the map entry keeps ownership, so it must not be deleted or kept beyond
// the mail's removal. An unknown uid gives null, on which the methods below return quietly.
HVRMailInfo* mailUnder(const std::string& uid) {
    auto& mails = HVRGlobalData::shared()->mails;
    auto found = mails.find(uid);
    return found != mails.end() ? found->second.get() : nullptr;
}

// The number of pieces matters as much as their text: applyContentsText tells its layouts apart by
// it.
std::vector<std::string> fieldsOf(const std::string& text, const char* separator) {
    std::vector<std::string> pieces;
    HVRCommonUtils::splitString(text, separator, pieces);
    return pieces;
}

// True only for a value held as a String object; a missing key or another kind of value gives
// false. The callers then leave the mail's pointType as it was.
bool isText(const engine::Dictionary* d, const char* key) {
    return d && dynamic_cast<const engine::String*>(d->objectForKey(key)) != nullptr;
}

// The tile of a world index; an index off the map reads as the tile (1, 1).
engine::Vec2 worldTile(int index) { return HVRWorldMapData::reportTileOfIndex(index); }

// The casts drop the fraction part; printing the float members directly would give "12.000000"
// where "12_34" is wanted.
std::string coordinateText(engine::Vec2 point) {
    return std::to_string(static_cast<int64_t>(point.x)) + "_" + std::to_string(static_cast<int64_t>(point.y));
}

// 1 to 30 as I to XXX, any other number as its own text.
std::string numeralOf(const std::string& field) {
    const int n = HVRRecordHelpers::parseInt(field);
    if (n < 1 || n > 30) return field;
    // The tens become X signs and the rest comes from getRomannum: 24 is "XX" plus the sign for 4.
    // For 10, 20 and 30 it is asked for 0 and has to add nothing.
    return std::string(static_cast<size_t>(n / 10), 'X') + HVRCommonUtils::getRomannum(n % 10);
}

// Two lookups: the property "name" holds a dialog key, which text() turns into the words shown.
std::string itemName(const std::string& id) { return text(HVRCommonUtils::getPropById(id, "name")); }

// An effect's value with its sign; a value of effect 64 is a lowering.
std::string signedValue(const std::string& num, const std::string& value) {
    // The value 15 becomes "+15", but "-15" for effect 64; a value of "-15" stays as it is, but
    // becomes "+15" for effect 64.
    const bool negative = !value.empty() && value[0] == '-';
    if (num == "64") return negative ? "+" + value.substr(1) : "-" + value;
    return negative ? value : "+" + value;
}

std::string placeText(const std::string& tileIndex) {
    const engine::Vec2 tile = worldTile(HVRRecordHelpers::parseInt(tileIndex));
    return " (X:" + std::to_string(static_cast<int64_t>(tile.x)) + " " + "Y:" +
           std::to_string(static_cast<int64_t>(tile.y)) + ") ";
}

// Both an empty text and "0" stand for a player without a picture.
std::string picOrDefault(const std::string& pic) { return pic.empty() || pic == "0" ? "g044" : pic; }

// The integers of a list, up to its first empty element.
int64_t sumOf(const engine::Array* list) {
    int64_t sum = 0;
    if (!list) return sum;
    for (engine::Ref* entry : *list) {
        // An empty element ends the list instead of being skipped: 5, "", 7 sums to 5.
        if (!entry || R::toString(entry).empty()) break;
        sum += R::toInt64(entry);
    }
    return sum;
}

// Unlike sumOf, an entry that isn't a dictionary is passed over and the sum goes on.
int64_t sumOfKey(const engine::Array* records, const char* key) {
    int64_t sum = 0;
    if (!records) return sum;
    for (engine::Ref* entry : *records)
        if (auto* record = dynamic_cast<engine::Dictionary*>(entry)) sum += R::getInt64(record, key);
    return sum;
}

}  // namespace

// Turns an effect number into the dialog key of its line, "8" into "110056" for instance. An
// unknown number gives an empty key, which makes applyContentsText leave that effect out.
std::string HVRMailController::getAddDlgByNum(const std::string& code) const {
    static const std::pair<const char*, const char*> kEffects[] = {
        {"1010", "110054"}, {"1030", "110055"}, {"8", "110056"},  {"50", "110058"}, {"38", "110063"},
        {"60", "110057"},   {"64", "110062"},   {"66", "110060"}, {"68", "110059"}, {"69", "110061"}};
    for (const auto& [num, key] : kEffects)
        if (code == num) return key;
    return "";
}

std::string HVRMailController::getPointByOccupyIdx(int index) const {
    return coordinateText(worldTile(index));
}

std::string HVRMailController::getPointByMapTypeAndIndex(int index, int mapType) const {
    return coordinateText(
        HVRWorldController::getInstance()->getPointByMapTypeAndIndex(static_cast<uint32_t>(index), mapType));
}

// The work sits in applyContentsText so that the alliance methods, which have already passed their
// dictionary to keepContent, can apply the text without keeping it a second time.
void HVRMailController::refreshMailContent(const std::string& uid, const std::string& contents) {
    keepContent("refreshMailContent(text)", uid, nullptr, &contents);
    applyContentsText(uid, contents);
}

// Works in two passes. The mail type first turns the contents into a body; then, if itemIdFlag is
// 1, the body is decoded as a dialog key followed by its parameters. Text that fits no layout is
// kept as it came.
void HVRMailController::applyContentsText(const std::string& uid, const std::string& contents) {
    HVRMailInfo* mail = mailUnder(uid);
    if (!mail) return;
    std::string body = contents;
    switch (mail->type) {
        case 6: {
            // Flagged mails of this type skip the step, so the second pass gets the raw text.
            if (mail->itemIdFlag == 1) break;
            const std::vector<std::string> f = fieldsOf(contents, "|");
            if (f.size() == 1) {
                body = text("105524", {contents});
            } else if (f.size() == 3) {
                // The middle field picks the sentence and the first fills it: "Bob|2|x" gives
                // dialog 137431 with Bob. Two fields match neither branch and stay raw.
                const char* key = f[1] == "1" ? "137429" : f[1] == "2" ? "137431" : f[1] == "3" ? "137430" : "105524";
                body = text(key, {f[0]});
            }
            break;
        }
        case 11: {
            const std::vector<std::string> f = fieldsOf(contents, ",");
            if (f.size() >= 2) body = text("105551", {f[0], f[1]});
            break;
        }
        case 29: {
            mail->senderLabel = text("105305");
            const std::vector<std::string> f = fieldsOf(contents, "|");
            if (f.size() >= 5) {
                std::string name = f[1];
                // A single space stands for no tag. With "ABC" in this field and Bob as the name,
                // the result is "(ABC)Bob"; the first and fourth fields are dialog keys, the fifth
                // an amount.
                if (f[2] != " ") name = "(" + f[2] + ")" + name;
                mail->title = text("101007", {name});
                body = text(f[0], {name, text(f[3]), " $" + f[4]});
            }
            // The body is finished text by now; with the flag left on, the second pass would take
            // it for an encoded one.
            mail->itemIdFlag = 0;
            break;
        }
        case 30:
            if (engine::Array* attackers = R::findArray(mail->bossDetail.get(), "attList")) {
                std::string leader;
                for (engine::Ref* entry : *attackers) {
                    auto* attacker = dynamic_cast<engine::Dictionary*>(entry);
                    // The loop runs on after a match, so the last attacker marked as leader is
                    // named. With none marked, the sentence gets an empty name.
                    if (attacker && R::getInt(attacker, "leader") == 1) leader = R::getString(attacker, "name");
                }
                body = text("137450", {leader});
            }
            break;
        case 34: body = text("77770171"); break;
        default: break;
    }
    // This is the final text for unflagged mails, and the fallback for flagged ones whose layout
    // isn't recognised below.
    mail->contentText = body;
    if (mail->itemIdFlag != 1) return;

    const std::vector<std::string> f = fieldsOf(body, "|");
    if (f.size() == 1) {
        const std::vector<std::string> pieces = fieldsOf(body, "@");
        if (pieces.size() == 1) {
            // With neither "|" nor "@" in it, the body is itself a dialog key.
            mail->contentText = text(body);
        } else if (pieces.size() == 3) {
            std::string lines;
            bool lastAdded = false;
            // The pieces are a dialog key, an item id and an effect list. "8,15;64,5" gives two
            // lines, dialog 110056 with "+15" and dialog 110062 with "-5". A pair without exactly
            // two parts is left out.
            for (const std::string& effect : fieldsOf(pieces[2], ";")) {
                const std::vector<std::string> pair = fieldsOf(effect, ",");
                const std::string key = pair.size() == 2 ? getAddDlgByNum(pair[0]) : std::string();
                lastAdded = !key.empty();
                if (lastAdded) lines += "\n" + text(key, {signedValue(pair[0], pair[1])});
            }
            // The closing line break depends on the last listed effect alone: if that one was left
            // out, none is added.
            if (lastAdded) lines += "\n";
            mail->contentText = text(pieces[0], {itemName(pieces[1]), lines});
        }
    } else if (f.size() == 2) {
        std::string p = f[1];
        if (f[0] == "105719")
            p = HVRCommonUtils::timeStampToDate(HVRRecordHelpers::clampInt(R::toInt64(engine::String::create(p)) / 1000));
        mail->contentText = text(f[0], {p});
    } else if (f.size() == 3) {
        // The second field is tested before the first, so 133019 wins whatever the dialog key is.
        // Its third field is shown as a numeral, 24 as XXIV.
        if (f[1] == "133019")
            mail->contentText = text(f[0], {text("133019", {numeralOf(f[2])})});
        else if (f[0] == "1000104")
            mail->contentText = text(f[0], {itemName(f[1]), f[2]});
        else if (f[0] == "1000147")
            mail->contentText = text(f[0], {itemName(f[1]), itemName(f[2])});
        else
            mail->contentText = text(f[0], {f[1], f[2]});
    } else if ((f.size() == 5 || f.size() == 6) && f[0] == "115336") {
        // The six-field layout gives the name as finished text in field 1, which moves the other
        // player, the tile index and the title key up by one. The five-field layout builds the
        // name from dialog 115312 and its last field.
        const bool five = f.size() == 5;
        const std::string name = five ? text("115312", {f[4]}) : f[1];
        const std::string other = five ? f[1] : f[2];
        const std::string place = placeText(five ? f[2] : f[3]);
        mail->contentText = text("115336", {name, other, place, name});
        mail->title = text(five ? f[3] : f[4], {name});
    }
}

// As in the other refresh methods, keepContent comes before the lookup, so it is called even when
// no mail with this uid is held.
void HVRMailController::refreshMailContent(const std::string& uid, engine::Dictionary* d) {
    keepContent("refreshMailContent", uid, d);
    if (HVRMailInfo* mail = mailUnder(uid)) mail->readBattleDetail(d);
}

bool HVRMailController::isPlayerAttacker(const HVRMailInfo* mail) const {
    if (!mail) return false;
    const std::string& me = HVRRecordHelpers::ownPlayer().uid;
    // Without this test, an empty own uid would equal the empty uid of a report that names no
    // attacker.
    if (me.empty()) return false;
    if (R::getString(mail->atkUser.get(), "uid") == me) return true;
    if (!mail->atkHelper) return false;
    for (engine::Ref* entry : *mail->atkHelper) {
        const std::string helper = entry ? R::toString(entry) : std::string();
        // The helper list ends at its first empty element, as in sumOf; names after it don't
        // count.
        if (helper.empty()) break;
        if (helper == me) return true;
    }
    return false;
}

// The player lost when exactly one of two things holds: the attacker won, or the player was
// attacking. A defender loses if the attacker won, an attacker if not. When the attacker has a
// uid, an empty winner counts as a defeat for the attacking side.
bool HVRMailController::isPlayerLoser(const HVRMailInfo* mail) const {
    if (!mail) return false;
    const bool attacker = isPlayerAttacker(mail);
    const bool attackerWon = mail->winner == R::getString(mail->atkUser.get(), "uid");
    return attackerWon != attacker;
}

// Gives "kills_losses" for the player's own side, such as "120_45", and an empty text for a null
// mail. Whoever isn't found among the attackers is counted as a defender.
std::string HVRMailController::calculateKillandLoss(const HVRMailInfo* mail) const {
    if (!mail) return "";
    const bool attacker = isPlayerAttacker(mail);
    const engine::Dictionary* side = attacker ? mail->atkUser.get() : mail->defUser.get();
    int64_t kills = 0;
    int64_t losses = 0;
    // With an npcId on that side, the figures are added up from the single records of defReport
    // instead of the army totals.
    if (!R::getString(side, "npcId").empty()) {
        kills = sumOfKey(mail->defReport.get(), "kill");
        losses = sumOfKey(mail->defReport.get(), "dead");
    } else if (attacker) {
        // The kills of the generals are not part of the army total: 100 there with 15 and 5 in the
        // list gives 120.
        kills = R::getInt64(mail->atkArmyTotal.get(), "kill") + sumOf(mail->atkGenKill.get());
        losses = R::getInt64(mail->atkArmyTotal.get(), "dead");
    } else {
        // A defender is also credited with what towers and forts killed. Losses count the army's
        // dead alone.
        kills = R::getInt64(mail->defArmyTotal.get(), "kill") + sumOf(mail->defGenKill.get()) +
                sumOfKey(mail->defTowerKill.get(), "kill") + sumOfKey(mail->defFortLost.get(), "kill");
        losses = R::getInt64(mail->defArmyTotal.get(), "dead");
    }
    return std::to_string(kills) + "_" + std::to_string(losses);
}

// The whole dictionary is kept as scoutDetail; only the fields handled below are copied onto the
// mail.
void HVRMailController::refreshDetectContent(const std::string& uid, engine::Dictionary* d) {
    keepContent("refreshDetectContent", uid, d);
    HVRMailInfo* mail = mailUnder(uid);
    if (!mail) return;
    mail->scoutDetail = d;
    if (isText(d, "pointType")) mail->pointType = R::getInt(d, "pointType");
    // This contents key replaces the texts as well as the point type, so it must come after the
    // pointType read above, which would otherwise overwrite 10000.
    if (R::has(d, "contents") && R::getString(d, "contents") == "114005") {
        mail->pointType = 10000;
        mail->senderLabel = text("114102");
        mail->title = text("114102");
        mail->contents = text("114005");
        mail->contentText = text("114005");
    }
}

// Each value is taken only when its key is present, so a message with part of the fields leaves
// the earlier ones standing.
void HVRMailController::refreshMissileContent(const std::string& uid, engine::Dictionary* d) {
    keepContent("refreshMissileContent", uid, d);
    HVRMailInfo* mail = mailUnder(uid);
    if (!mail) return;
    if (R::has(d, "atkUser")) mail->atkUser = R::findDict(d, "atkUser");
    if (R::has(d, "warPoint")) mail->warPoint = worldTile(R::getInt(d, "warPoint"));
    if (R::has(d, "defUser")) mail->defUser = R::findDict(d, "defUser");
    if (R::has(d, "defResourceLost")) mail->defResourceLost = R::findDict(d, "defResourceLost");
    if (R::has(d, "defArmyLost")) mail->defArmyLost = R::findDict(d, "defArmyLost");
    if (R::has(d, "defPowerLost")) mail->defPowerLost = R::getInt(d, "defPowerLost");
    // Gives readers an empty list instead of null; a reward list already there is kept.
    if (!mail->reward) mail->reward = engine::Array::create();
    if (R::has(d, "winner")) mail->winner = R::getString(d, "winner");
    if (R::has(d, "missileId")) mail->missileId = R::getString(d, "missileId");
    if (isText(d, "pointType")) mail->pointType = R::getInt(d, "pointType");
}

void HVRMailController::refreshDiGongContnet(const std::string& uid, engine::Dictionary* d) {
    keepContent("refreshDiGongContnet", uid, d);
    HVRMailInfo* mail = mailUnder(uid);
    engine::Array* events = R::findArray(d, "explore");
    // A message without events returns before the assignment at the end, so results read earlier
    // stay.
    if (!mail || !events || events->count() == 0) return;
    engine::Array* results = engine::Array::create();
    for (engine::Ref* entry : *events) {
        auto* event = dynamic_cast<engine::Dictionary*>(entry);
        HVRMonsterSearchResultInfo* result = HVRMonsterSearchResultInfo::create();
        if (!result) continue;
        result->t = R::getInt(event, "t");
        result->time = R::getInt(event, "time");
        // Optional values are written only when present, so the others keep what create() gave
        // them.
        R::readIfPresent(event, "fr", result->fr);
        R::readIfPresent(event, "exp", result->exp);
        if (R::has(event, "dead")) result->dead = R::findDict(event, "dead");
        R::readIfPresent(event, "itemId", result->itemId);
        R::readIfPresent(event, "npcId", result->npcId);
        R::readIfPresent(event, "fid", result->fid);
        R::readIfPresent(event, "resType", result->resType);
        R::readIfPresent(event, "resValue", result->resValue);
        results->addObject(result);
    }
    // The new list is put in place as a whole, so a repeated message replaces the results and
    // doesn't add to them.
    mail->searchResults = results;
}

// applyContentsText looks for the attackers of a type 30 mail in bossDetail, so this has to run
// first for the leader's name to appear.
void HVRMailController::refreshWorldBossConten(const std::string& uid, engine::Dictionary* d) {
    keepContent("refreshWorldBossConten", uid, d);
    HVRMailInfo* mail = mailUnder(uid);
    if (!mail) return;
    mail->bossDetail = d;
    mail->senderLabel = text("137451");
}

void HVRMailController::refreshGeneralTrainConten(const std::string& uid, engine::Dictionary* d) {
    keepContent("refreshGeneralTrainConten", uid, d);
    HVRMailInfo* mail = mailUnder(uid);
    if (!mail) return;
    engine::Array* exp = engine::Array::create();
    // trainExp is a list, so the single number is wrapped as its one element.
    exp->addObject(engine::Integer::create(R::getInt(d, "expAdd")));
    mail->trainExp = exp;
    engine::Array* generals = engine::Array::create();
    // "genneral" is the key as the data spells it; a corrected spelling would find nothing. If no
    // general can be created, the list stays empty but not null.
    if (HVRGeneralInfo* general = HVRGeneralInfo::create(R::getDict(d, "genneral"))) generals->addObject(general);
    mail->trainGenerals = generals;
}

// Sets its four fields on every call without testing for the keys, unlike refreshMissileContent,
// so nothing from an earlier message is meant to remain.
void HVRMailController::refreshExploreContnet(const std::string& uid, engine::Dictionary* d) {
    keepContent("refreshExploreContnet", uid, d);
    HVRMailInfo* mail = mailUnder(uid);
    if (!mail) return;
    mail->point = R::getInt(d, "point");
    mail->exploredTime = R::getInt(d, "exploredTime");
    mail->exploreReward = R::findArray(d, "reward");
    mail->trap = R::findDict(d, "trap");
}

// Only pointType is guarded: arms, point and user are replaced by each message.
void HVRMailController::refreshOcupyContnet(const std::string& uid, engine::Dictionary* d) {
    keepContent("refreshOcupyContnet", uid, d);
    HVRMailInfo* mail = mailUnder(uid);
    if (!mail) return;
    mail->arms = R::findArray(d, "arms");
    mail->occupyPointId = R::getInt(d, "pointId");
    mail->user = R::findDict(d, "user");
    if (isText(d, "pointType")) mail->pointType = R::getInt(d, "pointType");
}

void HVRMailController::refreshAttackMonsterContnet(const std::string& uid, engine::Dictionary* d) {
    keepContent("refreshAttackMonsterContnet", uid, d);
    // The cast gives null both for an unknown uid and for a mail of another class, so a single
    // test covers the two cases.
    if (auto* report = dynamic_cast<HVRMailAllianceMonsterInfo*>(mailUnder(uid))) report->parseContent(d);
}

void HVRMailController::refreshPrisonContent(const std::string& uid, engine::Dictionary* d) {
    keepContent("refreshPrisonContent", uid, d);
    HVRMailInfo* mail = mailUnder(uid);
    if (!mail) return;
    // The contents are a dialog key, and the key decides which parameters its sentence takes:
    // 78000162 gets the owner and the thrash count, 78000156 the owner and the hero. Any other key
    // leaves contentText unchanged.
    const std::string key = R::getString(d, "contents");
    const std::string owner = R::getString(d, "ownerName");
    const std::string hero = R::getString(d, "heroName");
    if (key == "78000161" || key == "78000166")
        mail->contentText = text(key, {owner});
    else if (key == "78000162")
        mail->contentText = text(key, {owner, std::to_string(R::getInt(d, "thrashNum"))});
    else if (key == "78000251" || key == "78000261")
        mail->contentText = text(key);
    else if (key == "78000255" || key == "78000265")
        mail->contentText = text(key, {hero});
    else if (key == "78000156")
        mail->contentText = text(key, {owner, hero});
}

namespace {

// Shared by the invitation and the kick-out mail. The deal state is set on the mail itself, the
// rest in the record behind invite().
void readAllianceOf(HVRMailInfo& mail, const engine::Dictionary* d) {
    mail.deal = R::getInt(d, "deal");
    HVRMailInviteFields& invite = mail.invite();
    invite.curMember = R::getInt(d, "curMember");
    invite.maxMember = R::getInt(d, "maxMember");
    invite.fightpower = R::getInt(d, "fightpower");
    // "learderName" and "alliancename" are spelled as in the data and must stay so to be found.
    invite.leaderName = R::getString(d, "learderName");
    invite.allianceName = R::getString(d, "alliancename");
    invite.iconAlliance = R::getString(d, "iconAlliance");
    invite.allianceId = R::getString(d, "allianceId");
    invite.allianceLang = R::getString(d, "allianceLang");
}

}  // namespace

void HVRMailController::refreshAllianceInviteContnet(const std::string& uid, engine::Dictionary* d) {
    keepContent("refreshAllianceInviteContnet", uid, d);
    // The text goes through the same decoding as plain contents, so the mail's type and itemIdFlag
    // decide how it reads.
    applyContentsText(uid, R::getString(d, "contents"));
    if (HVRMailInfo* mail = mailUnder(uid)) readAllianceOf(*mail, d);
}

void HVRMailController::refreshAllianceApplyContnet(const std::string& uid, engine::Dictionary* d) {
    keepContent("refreshAllianceApplyContnet", uid, d);
    // Sets contentText for every type; for type 32 the last line of this method replaces it.
    applyContentsText(uid, R::getString(d, "contents"));
    HVRMailInfo* mail = mailUnder(uid);
    if (!mail) return;
    mail->deal = R::getInt(d, "deal");
    HVRMailInviteFields& invite = mail->invite();
    invite.applicantName = R::getString(d, "applicantName");
    invite.applicantPic = R::getString(d, "applicantPic");
    invite.applicantPower = R::getInt(d, "applicantPower");
    invite.applicantId = R::getString(d, "applicantId");
    if (mail->type != 32) return;
    invite.officalType = R::getInt(d, "officalType");
    invite.allianceId = R::getString(d, "allianceId");
    // The dialog keys of the offices follow each other, so officalType 2 gives 77000033. The LL
    // suffix makes the sum 64 bits wide, which keeps a large value from overflowing int.
    const std::string office = text(std::to_string(77000031LL + invite.officalType));
    mail->contentText = text("77000038", {invite.applicantName, office});
}

void HVRMailController::refreshAllianceKickOutContent(const std::string& uid, engine::Dictionary* d) {
    keepContent("refreshAllianceKickOutContent", uid, d);
    HVRMailInfo* mail = mailUnder(uid);
    if (!mail) return;
    const std::string contents = R::getString(d, "contents");
    const std::vector<std::string> f = fieldsOf(contents, "|");
    // Two or more fields mean that the first is a dialog key. Its parameter is the alliance
    // already on the mail, not the second field. Otherwise the contents serve as the title
    // unchanged.
    mail->title = f.size() >= 2 ? text(f[0], {mail->alliance}) : contents;
    readAllianceOf(*mail, d);
    mail->senderLabel = R::getString(d, "kickerName");
    mail->pic = picOrDefault(R::getString(d, "kickerPic"));
    mail->picVer = R::getInt(d, "kickerPicVer");
    // Uses senderLabel as the kicker's name, so it has to follow the line that sets it.
    mail->contentText = text(R::getString(d, "dialog"), {mail->senderLabel});
}

// Only keys that are present change anything, so a later message can update the deal alone. That
// state is kept in teleportDeal, apart from the mail's own deal field.
void HVRMailController::refreshInviteTeleportContent(const std::string& uid, engine::Dictionary* d) {
    keepContent("refreshInviteTeleportContent", uid, d);
    HVRMailInfo* mail = mailUnder(uid);
    if (!mail) return;
    HVRMailInviteFields& invite = mail->invite();
    if (R::has(d, "deal")) invite.teleportDeal = R::getInt(d, "deal");
    R::readIfPresent(d, "inviteeUid", invite.inviteeUid);
    R::readIfPresent(d, "inviterUid", invite.inviterUid);
    R::readIfPresent(d, "inviteeName", invite.inviteeName);
    R::readIfPresent(d, "inviterName", invite.inviterName);
    R::readIfPresent(d, "message", invite.message);
    if (R::has(d, "targetPoint")) invite.targetPoint = R::getInt(d, "targetPoint");
    // A missing picture key keeps the present picture, while an empty one or "0" sets the default.
    if (R::has(d, "pic")) mail->pic = picOrDefault(R::getString(d, "pic"));
    if (R::has(d, "picVer")) mail->picVer = R::getInt(d, "picVer");
}
