/*
 * Turns server mails into the records the mail box shows. parse finds the wire keys in one walk,
 * copies the plain values and then lets applyKindTexts choose sender line, title and contents by
 * mail type, which may replace what was just copied. A battle report's detail is read separately
 * by readBattleDetail, which merges into the fields already held; parseBattleMail clears the
 * battle part before that merge. The invitation fields are allocated when first asked for through
 * a non-const record.
 */
#include "model/HVRMailInfo.h"

#include <array>
#include <vector>

#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRRewardTextSeam.h"
#include "model/HVRDictKeys.h"
#include "model/HVRDictReader.h"
#include "model/HVRGeneralInfo.h"
#include "model/HVRMailDialogInfo.h"
#include "model/HVRPlayerInfo.h"
#include "model/HVRRecordHelpers.h"
#include "model/HVRWorldMapData.h"

using namespace engine;
using R = HVRDictReader;
using HVRRecordHelpers::text;

namespace {

// The wire keys parse reads, by their places in kMailKeyNames.
enum MailKey {
    // The order here and in kMailKeyNames must match one for one; kMailKeyCount stays last because
    // it sizes the arrays.
    kPic, kPicVer, kType, kUid, kCreateTime, kRewardId, kStatus, kOldName, kFromName, kModLanguage, kFromUid,
    kShare, kReply, kAlliance, kVersion, kRewardStatus, kBattleType, kAtkUserHonor, kDefUserHonor, kTitle,
    kItemIdFlag, kUnread, kTotalNum, kUserKill, kAllKill, kMsReport, kFailTimes, kWinPercent, kKillRound,
    kUserScore, kMonsterLevel, kLike, kContents, kSave, kChats,
    kMailKeyCount
};

constexpr std::array<const char*, kMailKeyCount> kMailKeyNames = {
    "pic", "picVer", "type", "uid", "createTime", "rewardId", "status", "oldName", "fromName", "modLanguage", "fromUid",
    "share", "reply", "alliance", "version", "rewardStatus", "battleType", "atkUserHonor", "defUserHonor", "title",
    "itemIdFlag", "unread", "totalNum", "userKill", "allKill", "msReport", "failTimes", "winPercent", "killRound",
    "userScore", "monsterLevel", "like", "contents", "save", "chats"};
// A name left out at the end of the list would otherwise compile and leave a null pointer. Two
// swapped names are not noticed here.
static_assert(HVRDictKeys::allNamed(kMailKeyNames), "every key of a mail has its name");

// A server mail's values of those keys, found in one walk over it.
struct MailValues {
    explicit MailValues(const Dictionary* d) {
        // Built once, for the first mail, and shared by the later ones.
        static const HVRDictKeys keys(kMailKeyNames);
        keys.find(d, values);
    }
    const Ref* operator[](MailKey key) const { return values[key]; }
    // Borrowed pointers into the mail's dictionary, null for a key it lacks; they are good only
    // while that dictionary keeps its entries.
    const Ref* values[kMailKeyCount];
};

// The texts of the kinds whose title or contents follow rules of their own.
void resourceTexts(HVRMailInfo& m, const MailValues&) {
    // An empty title counts as "1,1". A title "12,3" gives level 12 and resource 3, and one with
    // fewer than two parts leaves both at 0.
    const std::vector<std::string> parts = HVRRecordHelpers::split(m.title.empty() ? "1,1" : m.title, ",");
    int level = 0;
    int resource = 0;
    if (parts.size() >= 2) {
        level = HVRRecordHelpers::parseInt(parts[0]);
        resource = HVRRecordHelpers::parseInt(parts[1]);
    }
    m.title = text("10000030", {std::to_string(level)}) + " " + HVRCommonUtils::getResourceProductByType(resource);
    // Embeds the title built on the line before, so the two cannot change places.
    m.contents = text("105517", {m.title});
}

void scoutNoticeTexts(HVRMailInfo& m, const MailValues&) {
    if (m.itemIdFlag == 1) {
        if (m.contents.size() > 6 && m.contents.compare(6, std::string::npos, "105554") == 0) {
            m.senderLabel = text("105523");
            m.title = m.contents;
        }
        return;
    }
    m.senderLabel = text("105522");
    // The sent title is a code here, not a text: "1" selects 105523 and anything else 105567.
    m.title = text(m.title == "1" ? "105523" : "105567");
}

void scoutReportTexts(HVRMailInfo& m, const MailValues&) {
    if (m.contents == "114005") {
        m.pointType = 10000;
        m.title = text("114102");
        m.contents = text("114005");
        return;
    }
    // Point types 10 and 12 have texts of their own. pointType is not among the wire keys parse
    // reads, so a record still at the default 0 gets 105527.
    m.contents = text(m.pointType == 10 ? "105708" : m.pointType == 12 ? "105709" : "105527");
}

void occupyTexts(HVRMailInfo& m, const MailValues&) {
    m.title = text(m.pointType == 10 ? "105710" : m.pointType == 12 ? "105711" : "105537");
}

void battleTexts(HVRMailInfo& m, const MailValues& v) {
    // m.contents is a string by now, so the battle is taken from the wire value. When that is no
    // dictionary, sender, title and contents stay as parse left them.
    const Dictionary* battle = dynamic_cast<const Dictionary*>(v[kContents]);
    if (!battle) return;
    std::string defender = HVRCommonUtils::getNameById(R::getString(battle, "npcId"));
    if (defender.empty()) defender = R::getString(battle, "defName");
    const std::string attacker = R::getString(battle, "atkName");
    if (attacker == HVRRecordHelpers::ownPlayer().name)
        m.title = text("105547", {text("102187"), defender});
    else
        m.title = text("105547", {attacker, text("108678")});
    // Kept as a string, a missing "win" stays distinct from "0" and gets the third text, 105549.
    const std::string win = R::getString(battle, "win");
    const std::string result = text(win == "0" ? "105117" : win == "1" ? "105118" : "105549");
    m.senderLabel = result;
    m.contents = text("105548", {result});
}

void titleKeyTexts(HVRMailInfo& m, const MailValues&) { m.title = text(m.title); }

void giftTexts(HVRMailInfo& m, const MailValues&) {
    m.title = text(m.title);
    m.preview = text("77770171");
    // Overrides the "rewardStatus" read from the mail, so the reward counts as collected.
    m.rewardStatus = 1;
}

void exploreTitle(HVRMailInfo& m, const MailValues&) { m.title = text("108675"); }

void helpBoardTexts(HVRMailInfo& m, const MailValues&) { m.title = text("105550"); }

void announcementTexts(HVRMailInfo& m, const MailValues&) {
    const std::vector<std::string> parts = HVRRecordHelpers::split(m.contents, "|");
    // Contents "k|Ann|ABC|x|y" make the name "(ABC)Ann", which fills the title; the preview is the
    // text of key "k" with that name, "x" and "y". With fewer than five parts, title and contents
    // stay as sent.
    if (parts.size() >= 5) {
        std::string name = parts[1];
        if (!parts[2].empty()) name = "(" + parts[2] + ")" + name;
        m.title = text("101007", {name});
        m.preview = text(parts[0], {name, parts[3], parts[4]});
        m.contents = m.preview;
    }
    // Cleared in both cases, so that applyKindTexts does not take the finished texts for keys and
    // look them up again.
    m.itemIdFlag = 0;
}

// The per-kind texts: the sender line's text key (null: the kind's rule or the mail's own) and the
// rule for title and contents (null: unchanged). A kind without a row shows "105305".
struct KindTexts {
    int type;
    const char* sender;
    void (*texts)(HVRMailInfo&, const MailValues&);
};

constexpr const char* kKeep = nullptr;

// Searched from the top, so of two rows with the same type only the first would count.
const KindTexts kKindTexts[] = {
    {0, kKeep, nullptr},    {1, kKeep, nullptr},
    {20, kKeep, nullptr},   {23, kKeep, nullptr},
    {24, kKeep, nullptr},   {28, kKeep, nullptr},
    {21, "114121", nullptr},
    {5, "105516", &resourceTexts},
    {6, kKeep, &scoutNoticeTexts},
    {8, "105522", &scoutReportTexts},
    {9, "105536", &occupyTexts},
    {11, "105305", &helpBoardTexts},
    {4, kKeep, &battleTexts},
    {12, kKeep, &exploreTitle},  {14, kKeep, &exploreTitle},
    {18, "103715", nullptr},
    {29, "105305", &announcementTexts},
    {32, "105305", nullptr},
    {33, "105305", &titleKeyTexts},
    {34, "105305", &giftTexts},
    {38, "88100018", nullptr},
};

const KindTexts kOtherKinds = {-1, "105305", nullptr};

const KindTexts& kindTexts(int type) {
    for (const KindTexts& row : kKindTexts)
        if (row.type == type) return row;
    return kOtherKinds;
}

// The generals of a list of general dictionaries, up to the first entry that is no dictionary;
// an empty list without one.
Array* generalsOf(const Dictionary* d, const char* key) {
    Array* generals = Array::create();
    for (Ref* entry : *R::getArray(d, key)) {
        auto* general = dynamic_cast<Dictionary*>(entry);
        // An entry that is no dictionary ends the list, whereas a general for which create returns
        // null is skipped and the rest are still read.
        if (!general) break;
        if (HVRGeneralInfo* info = HVRGeneralInfo::create(general)) generals->addObject(info);
    }
    return generals;
}

// The kind's sender line, title and contents, the saved flag, a conversation's messages.
void applyKindTexts(HVRMailInfo& m, const MailValues& v) {
    // Later steps overwrite earlier ones: first the row's texts, then the key lookup for
    // itemIdFlag 1, then conversations, then the switch. The row is chosen by the type as sent,
    // before it can become 30.
    const KindTexts& row = kindTexts(m.type);
    if (row.sender) m.senderLabel = text(row.sender);
    if (row.texts) row.texts(m, v);

    m.save = R::toInt(v[kSave]);
    m.selected = false;
    if (m.itemIdFlag == 1) {
        // Has to test the raw key, before the next line replaces it with its text. The channel was
        // derived from the earlier type and is not computed again.
        if (m.title == "137460") m.type = 30;
        m.title = text(m.title);
        if (!m.fromName.empty()) {
            const std::string shown = text(m.fromName);
            // A sender key that yields no text leaves the label chosen so far.
            if (!shown.empty()) m.senderLabel = shown;
        }
        if (!m.contents.empty()) m.contents = text(m.contents);
    }
    if (m.type == 10) m.senderLabel = text("3000001");

    m.dialogs = nullptr;
    // Types 23 and 24 are named because a moderator player gets them in channel 5, which the test
    // for channel 0 would miss.
    if (m.channel == 0 || m.type == 23 || m.type == 24) {
        m.dialogs = Array::create();
        m.preview = m.contents;
        // Holds until a message replaces it: after messages "a", "b" and "c" the title is "c",
        // while the preview stays the mail's own contents.
        m.title = m.preview;
        if (const auto* chats = dynamic_cast<const Array*>(v[kChats])) {
            for (Ref* object : *chats) {
                auto* entry = dynamic_cast<Dictionary*>(object);
                if (!entry) break;
                HVRMailDialogInfo* message = HVRMailDialogInfo::create();
                message->parse(entry);
                m.dialogs->addObject(message);
                m.title = message->contents;
            }
        }
    }

    // Types 17, 25, 26 and 27 have no row in kKindTexts and so start with the sender text 105305;
    // here fromName replaces it, even when it is empty.
    switch (m.type) {
        case 17:
            m.title = text("103739", {m.alliance});
            m.senderLabel = m.fromName;
            break;
        case 25: m.senderLabel = m.fromName; break;
        case 26:
        case 27:
            m.senderLabel = m.fromName;
            if (m.pic.empty() || m.pic == "0") m.pic = "g044";
            // Looked up from the wire value, because with itemIdFlag 1 m.title has already been
            // turned into its text.
            if (m.type == 27) m.title = text(R::toString(v[kTitle]));
            break;
        default: break;
    }
}

}  // namespace

HVRMailInfo* HVRMailInfo::create() {
    auto* info = new HVRMailInfo();
    return engine::autoreleasedOrNull(info, info->init());
}

HVRMailInviteFields& HVRMailInfo::invite() {
    // Reading through a non-const record also comes here and allocates; code that only looks can
    // avoid that with a const reference.
    if (!m_invite) m_invite = std::make_unique<HVRMailInviteFields>();
    return *m_invite;
}

const HVRMailInviteFields& HVRMailInfo::invite() const {
    // One empty object serves all records without fields, so the returned reference says nothing
    // about which mail it came from.
    static const HVRMailInviteFields kNone;
    return m_invite ? *m_invite : kNone;
}

// Depends on the player as well as the type: 23 and 24 give 5 for a gmFlag of 2 or 5, otherwise 0.
// A stored channel therefore reflects the flag at the time of parse.
int HVRMailInfo::channelOf(int type) {
    switch (type) {
        case 4: case 6: case 8: case 9: case 30: case 38: return 4;
        case 13: return 3;
        case 10: case 15: case 16: return 2;
        case 20: return 0;
        case 23: case 24: {
            const int gm = HVRRecordHelpers::ownPlayer().gmFlag;
            return gm == 2 || gm == 5 ? 5 : 0;
        }
        // Besides 0 and 1, negative types also land in channel 0; the rest, such as 17, go to
        // channel 1.
        default: return type <= 1 ? 0 : 1;
    }
}

// When a record is parsed again, picVer and contents keep their old values if their keys are
// missing; pic and share are cleared first and do not.
void HVRMailInfo::parse(const Dictionary* d) {
    const MailValues v(d);
    preview.clear();
    pic.clear();
    share = false;
    if (v[kPic]) pic = R::toString(v[kPic]);
    if (v[kPicVer]) picVer = R::toInt(v[kPicVer]);
    type = R::toInt(v[kType]);
    channel = channelOf(type);
    uid = R::toString(v[kUid]);
    createTime = HVRRecordHelpers::secondsFromMs(R::toInt64(v[kCreateTime]));
    rewardId = R::toString(v[kRewardId]);
    status = R::toInt(v[kStatus]);
    senderLabel = R::toString(v[kOldName]);
    fromName = R::toString(v[kFromName]);
    modLanguage = R::toString(v[kModLanguage]);
    // Must precede applyKindTexts, because the kinds whose row keeps the sender show this value.
    if (senderLabel.empty()) senderLabel = fromName;
    fromUid = R::toString(v[kFromUid]);
    if (v[kShare]) share = R::toBool(v[kShare]);
    reply = R::toInt(v[kReply]);
    alliance = R::toString(v[kAlliance]);
    version = R::toString(v[kVersion]);
    rewardStatus = R::toInt(v[kRewardStatus]);
    battleType = R::toInt(v[kBattleType]);
    atkUserHonor = R::toInt(v[kAtkUserHonor]);
    defUserHonor = R::toInt(v[kDefUserHonor]);
    title = R::toString(v[kTitle]);
    itemIdFlag = R::toInt(v[kItemIdFlag]);
    unread = R::toInt(v[kUnread]);
    totalNum = R::toInt(v[kTotalNum]);
    userKill = R::toInt(v[kUserKill]);
    allKill = R::toInt(v[kAllKill]);
    msReport = R::toInt(v[kMsReport]);
    failTimes = R::toInt(v[kFailTimes]);
    winPercent = R::toInt(v[kWinPercent]);
    killRound = R::toInt(v[kKillRound]);
    userScore = R::toInt(v[kUserScore]);
    monsterLevel = R::toInt(v[kMonsterLevel]);
    like = R::toInt(v[kLike]);
    if (v[kContents]) contents = R::toString(v[kContents]);
    // Needs the copied fields in place: the rules read title, contents, fromName, alliance and
    // itemIdFlag, and write some fields back, rewardStatus among them.
    applyKindTexts(*this, v);
    // Taken after the kind rules, so it starts as the shown contents and not as the sent ones.
    contentText = contents;
    shareEndTime = 0;
    resetBattlePart();
}

// Leaves battleType, the honours and the kill counts alone, because parse has already filled them
// when it calls this. pointType, heroState, isFreeAll and defProtectActivate also keep their
// values.
void HVRMailInfo::resetBattlePart() {
    battleParsed = false;
    isResourceShieldState = false;
    // Each field let go in line (a record just made holds none).
    const auto letGo = [](auto&... fields) { ((fields = nullptr), ...); };
    letGo(atkUser, defUser, atkArmyTotal, defArmyTotal, atkAlliance, defAlliance);
    letGo(atkHelpReport, defHelpReport, atkHelper, defHelper, atkGen, defGen, atkReport, defReport, atkWarEffect,
          dfWarEffect, defFortLost, reward, defTowerKill, atkGenKill, defGenKill);
    atkPowerLost = defPowerLost = level = pointId = 0;
    winner.clear();
    warPoint = Vec2();
}

void HVRMailInfo::parseBattleMail(const Dictionary* d) {
    // Must come first: readBattleDetail keeps most fields whose key is missing, so values of an
    // earlier report would remain. It also clears battleParsed, which is why the flag is set
    // afterwards.
    resetBattlePart();
    battleParsed = true;
    isShareReport = true;  // only a report shared in chat is read here
    readBattleDetail(d);
    // Still null here when the key was missing or held another kind of value; the empty dictionary
    // spares readers a null test.
    if (!atkUser) atkUser = Dictionary::create();
    if (!defUser) defUser = Dictionary::create();
    createTime = HVRRecordHelpers::secondsFromMs(R::getInt64(d, "createTime"));
}

void HVRMailInfo::readBattleDetail(const Dictionary* d) {
    using DictField = HVRSafeObject<Dictionary> HVRMailInfo::*;
    using ListField = HVRSafeObject<Array> HVRMailInfo::*;
    // A key that is there replaces the field; a value of another kind stores none.
    auto dictIfPresent = [this, d](const char* key, DictField field) {
        if (R::has(d, key)) this->*field = R::findDict(d, key);
    };
    auto listIfPresent = [this, d](const char* key, ListField field) {
        if (R::has(d, key)) this->*field = R::findArray(d, key);
    };
    auto intIfPresent = [d](const char* key, int& field) {
        if (R::has(d, key)) field = R::getInt(d, key);
    };
    isResourceShieldState = R::getBool(d, "isResourceShieldState");
    dictIfPresent("atkArmyTotal", &HVRMailInfo::atkArmyTotal);
    dictIfPresent("defArmyTotal", &HVRMailInfo::defArmyTotal);
    dictIfPresent("atkAlliance", &HVRMailInfo::atkAlliance);
    dictIfPresent("defAlliance", &HVRMailInfo::defAlliance);
    listIfPresent("atkHelpReport", &HVRMailInfo::atkHelpReport);
    listIfPresent("defHelpReport", &HVRMailInfo::defHelpReport);
    listIfPresent("atkHelper", &HVRMailInfo::atkHelper);
    listIfPresent("defHelper", &HVRMailInfo::defHelper);
    // "defGen" gates the whole group: without it these five fields keep their values; with it both
    // general lists are rebuilt, and a missing "atkReport" or "defReport" becomes null.
    if (R::has(d, "defGen")) {
        defGen = generalsOf(d, "defGen");
        atkGen = generalsOf(d, "atkGen");
        atkReport = R::findArray(d, "atkReport");
        defReport = R::findArray(d, "defReport");
        defProtectActivate = R::getBool(d, "defProtectActivate");
    }
    listIfPresent("defFortLost", &HVRMailInfo::defFortLost);
    dictIfPresent("atkUser", &HVRMailInfo::atkUser);
    if (R::has(d, "warPoint")) warPoint = HVRWorldMapData::reportTileOfIndex(R::getInt(d, "warPoint"));
    dictIfPresent("defUser", &HVRMailInfo::defUser);
    if (R::has(d, "reward")) {
        // The reward arrives either as an array or as a non-empty text that bossReward turns into
        // a list; an empty text leaves the held reward in place.
        if (Array* rewards = R::findArray(d, "reward"))
            reward = rewards;
        else if (!R::getString(d, "reward").empty())
            reward = HVRRewardTextSeam::bossReward(R::getString(d, "reward"));
    }
    listIfPresent("atkWarEffect", &HVRMailInfo::atkWarEffect);
    listIfPresent("dfWarEffect", &HVRMailInfo::dfWarEffect);
    intIfPresent("atkPowerLost", atkPowerLost);
    intIfPresent("defPowerLost", defPowerLost);
    // Covers a missing key as well as the branches above that set nothing, but does not replace a
    // reward held from before.
    if (!reward) reward = Array::create();
    if (R::has(d, "winner")) winner = R::getString(d, "winner");
    intIfPresent("level", level);
    intIfPresent("pointId", pointId);
    intIfPresent("battleType", battleType);
    intIfPresent("atkUserHonor", atkUserHonor);
    intIfPresent("defUserHonor", defUserHonor);
    if (R::has(d, "reportUid")) reportUid = R::getString(d, "reportUid");
    listIfPresent("defTowerKill", &HVRMailInfo::defTowerKill);
    listIfPresent("atkGenKill", &HVRMailInfo::atkGenKill);
    listIfPresent("defGenKill", &HVRMailInfo::defGenKill);
    intIfPresent("heroState", heroState);
    intIfPresent("isFreeAll", isFreeAll);
    // Accepted only when sent as a string object; a value of another kind leaves pointType as it
    // was. The null test is needed because d is dereferenced directly here.
    if (d && dynamic_cast<const String*>(d->objectForKey("pointType"))) pointType = R::getInt(d, "pointType");
    // There is no presence test for these: a detail without "userKill" turns a 7 read by parse
    // into 0, whereas battleType above would keep its value.
    for (const auto& key : {std::make_pair("userKill", &userKill), std::make_pair("allKill", &allKill),
                            std::make_pair("msReport", &msReport), std::make_pair("failTimes", &failTimes),
                            std::make_pair("winPercent", &winPercent), std::make_pair("killRound", &killRound),
                            std::make_pair("userScore", &userScore), std::make_pair("monsterLevel", &monsterLevel)})
        *key.second = R::getInt(d, key.first);
}
