#include "model/HVRMailInfo.h"

#include <vector>

#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRRewardTextSeam.h"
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

// The texts of the kinds whose title or contents follow rules of their own.
void resourceTexts(HVRMailInfo& m, const Dictionary*) {
    const std::vector<std::string> parts = HVRRecordHelpers::split(m.title.empty() ? "1,1" : m.title, ",");
    int level = 0;
    int resource = 0;
    if (parts.size() >= 2) {
        level = HVRRecordHelpers::parseInt(parts[0]);
        resource = HVRRecordHelpers::parseInt(parts[1]);
    }
    m.title = text("10000030", {std::to_string(level)}) + " " + HVRCommonUtils::getResourceProductByType(resource);
    m.contents = text("105517", {m.title});
}

void scoutNoticeTexts(HVRMailInfo& m, const Dictionary*) {
    if (m.itemIdFlag == 1) {
        if (m.contents.size() > 6 && m.contents.compare(6, std::string::npos, "105554") == 0) {
            m.senderLabel = text("105523");
            m.title = m.contents;
        }
        return;
    }
    m.senderLabel = text("105522");
    m.title = text(m.title == "1" ? "105523" : "105567");
}

void scoutReportTexts(HVRMailInfo& m, const Dictionary*) {
    if (m.contents == "114005") {
        m.pointType = 10000;
        m.title = text("114102");
        m.contents = text("114005");
        return;
    }
    m.contents = text(m.pointType == 10 ? "105708" : m.pointType == 12 ? "105709" : "105527");
}

void occupyTexts(HVRMailInfo& m, const Dictionary*) {
    m.title = text(m.pointType == 10 ? "105710" : m.pointType == 12 ? "105711" : "105537");
}

void battleTexts(HVRMailInfo& m, const Dictionary* d) {
    const Dictionary* battle = R::findDict(d, "contents");
    if (!battle) return;
    std::string defender = HVRCommonUtils::getNameById(R::getString(battle, "npcId"));
    if (defender.empty()) defender = R::getString(battle, "defName");
    const std::string attacker = R::getString(battle, "atkName");
    if (attacker == HVRRecordHelpers::ownPlayer().name)
        m.title = text("105547", {text("102187"), defender});
    else
        m.title = text("105547", {attacker, text("108678")});
    const std::string win = R::getString(battle, "win");
    const std::string result = text(win == "0" ? "105117" : win == "1" ? "105118" : "105549");
    m.senderLabel = result;
    m.contents = text("105548", {result});
}

void titleKeyTexts(HVRMailInfo& m, const Dictionary*) { m.title = text(m.title); }

void giftTexts(HVRMailInfo& m, const Dictionary*) {
    m.title = text(m.title);
    m.preview = text("77770171");
    m.rewardStatus = 1;
}

void exploreTitle(HVRMailInfo& m, const Dictionary*) { m.title = text("108675"); }

void helpBoardTexts(HVRMailInfo& m, const Dictionary*) { m.title = text("105550"); }

void announcementTexts(HVRMailInfo& m, const Dictionary*) {
    const std::vector<std::string> parts = HVRRecordHelpers::split(m.contents, "|");
    if (parts.size() >= 5) {
        std::string name = parts[1];
        if (!parts[2].empty()) name = "(" + parts[2] + ")" + name;
        m.title = text("101007", {name});
        m.preview = text(parts[0], {name, parts[3], parts[4]});
        m.contents = m.preview;
    }
    m.itemIdFlag = 0;
}

// The per-kind texts: the sender line's text key (null: the kind's rule or the mail's own) and the
// rule for title and contents (null: unchanged). A kind without a row shows "105305".
struct KindTexts {
    int type;
    const char* sender;
    void (*texts)(HVRMailInfo&, const Dictionary*);
};

constexpr const char* kKeep = nullptr;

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

// The generals of a list of general dictionaries (other entries are skipped).
Array* generalsOf(const Dictionary* d, const char* key) {
    Array* generals = Array::create();
    for (Ref* entry : *R::getArray(d, key))
        if (auto* general = dynamic_cast<Dictionary*>(entry))
            if (HVRGeneralInfo* info = HVRGeneralInfo::create(general)) generals->addObject(info);
    return generals;
}

}  // namespace

HVRMailInfo* HVRMailInfo::create() {
    auto* info = new HVRMailInfo();
    return engine::autoreleasedOrNull(info, info->init());
}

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
        default: return type <= 1 ? 0 : 1;
    }
}

void HVRMailInfo::parse(const Dictionary* d) {
    preview.clear();
    pic.clear();
    share = false;
    R::readIfPresent(d, "pic", pic);
    R::readIfPresent(d, "picVer", picVer);
    type = R::getInt(d, "type");
    channel = channelOf(type);
    uid = R::getString(d, "uid");
    createTime = HVRRecordHelpers::secondsFromMs(R::getInt64(d, "createTime"));
    rewardId = R::getString(d, "rewardId");
    status = R::getInt(d, "status");
    senderLabel = R::getString(d, "oldName");
    fromName = R::getString(d, "fromName");
    modLanguage = R::getString(d, "modLanguage");
    if (senderLabel.empty()) senderLabel = fromName;
    fromUid = R::getString(d, "fromUid");
    R::readIfPresent(d, "share", share);
    reply = R::getInt(d, "reply");
    alliance = R::getString(d, "alliance");
    version = R::getString(d, "version");
    rewardStatus = R::getInt(d, "rewardStatus");
    battleType = R::getInt(d, "battleType");
    atkUserHonor = R::getInt(d, "atkUserHonor");
    defUserHonor = R::getInt(d, "defUserHonor");
    title = R::getString(d, "title");
    itemIdFlag = R::getInt(d, "itemIdFlag");
    unread = R::getInt(d, "unread");
    totalNum = R::getInt(d, "totalNum");
    userKill = R::getInt(d, "userKill");
    allKill = R::getInt(d, "allKill");
    msReport = R::getInt(d, "msReport");
    failTimes = R::getInt(d, "failTimes");
    winPercent = R::getInt(d, "winPercent");
    killRound = R::getInt(d, "killRound");
    userScore = R::getInt(d, "userScore");
    monsterLevel = R::getInt(d, "monsterLevel");
    like = R::getInt(d, "like");
    R::readIfPresent(d, "contents", contents);
    applyKindTexts(d);
    contentText = contents;
    shareEndTime = 0;
    resetBattlePart();
}

void HVRMailInfo::applyKindTexts(const Dictionary* d) {
    const KindTexts& row = kindTexts(type);
    if (row.sender) senderLabel = text(row.sender);
    if (row.texts) row.texts(*this, d);

    save = R::getInt(d, "save");
    selected = false;
    if (itemIdFlag == 1) {
        if (title == "137460") type = 30;
        title = text(title);
        if (!fromName.empty()) {
            const std::string shown = text(fromName);
            if (!shown.empty()) senderLabel = shown;
        }
        if (!contents.empty()) contents = text(contents);
    }
    if (type == 10) senderLabel = text("3000001");

    dialogs = nullptr;
    if (channel == 0 || type == 23 || type == 24) {
        dialogs = Array::create();
        preview = contents;
        title = preview;
        if (Array* chats = R::findArray(d, "chats")) {
            for (Ref* object : *chats) {
                auto* entry = dynamic_cast<Dictionary*>(object);
                if (!entry) break;
                HVRMailDialogInfo* message = HVRMailDialogInfo::create();
                message->parse(entry);
                dialogs->addObject(message);
                title = message->contents;
            }
        }
    }

    switch (type) {
        case 17:
            title = text("103739", {alliance});
            senderLabel = fromName;
            break;
        case 25: senderLabel = fromName; break;
        case 26:
        case 27:
            senderLabel = fromName;
            if (pic.empty() || pic == "0") pic = "g044";
            if (type == 27) title = text(R::getString(d, "title"));
            break;
        default: break;
    }
}

void HVRMailInfo::resetBattlePart() {
    battleParsed = false;
    isResourceShieldState = false;
    for (HVRSafeObject<Dictionary>* dict : {&atkUser, &defUser, &atkArmyTotal, &defArmyTotal, &atkAlliance, &defAlliance})
        *dict = nullptr;
    for (HVRSafeObject<Array>* array : {&atkHelpReport, &defHelpReport, &atkHelper, &defHelper, &atkGen, &defGen,
                                        &atkReport, &defReport, &atkWarEffect, &dfWarEffect, &defFortLost, &reward,
                                        &defTowerKill, &atkGenKill, &defGenKill})
        *array = nullptr;
    atkPowerLost = defPowerLost = level = pointId = 0;
    winner.clear();
    warPoint = Vec2();
}

void HVRMailInfo::parseBattleMail(const Dictionary* d) {
    battleParsed = true;
    isShareReport = true;  // only a report shared in chat is read here
    isResourceShieldState = R::getBool(d, "isResourceShieldState");
    struct DictKey {
        const char* key;
        HVRSafeObject<Dictionary> HVRMailInfo::*field;
    };
    struct ArrayKey {
        const char* key;
        HVRSafeObject<Array> HVRMailInfo::*field;
    };
    static const DictKey kArmies[] = {{"atkArmyTotal", &HVRMailInfo::atkArmyTotal},
                                      {"defArmyTotal", &HVRMailInfo::defArmyTotal},
                                      {"atkAlliance", &HVRMailInfo::atkAlliance},
                                      {"defAlliance", &HVRMailInfo::defAlliance}};
    static const ArrayKey kHelpers[] = {{"atkHelpReport", &HVRMailInfo::atkHelpReport},
                                        {"defHelpReport", &HVRMailInfo::defHelpReport},
                                        {"atkHelper", &HVRMailInfo::atkHelper},
                                        {"defHelper", &HVRMailInfo::defHelper}};
    static const ArrayKey kEffects[] = {{"atkWarEffect", &HVRMailInfo::atkWarEffect},
                                        {"dfWarEffect", &HVRMailInfo::dfWarEffect},
                                        {"defFortLost", &HVRMailInfo::defFortLost}};
    static const ArrayKey kKills[] = {{"defTowerKill", &HVRMailInfo::defTowerKill},
                                      {"atkGenKill", &HVRMailInfo::atkGenKill},
                                      {"defGenKill", &HVRMailInfo::defGenKill}};
    for (const DictKey& k : kArmies)
        if (Dictionary* value = R::findDict(d, k.key)) this->*k.field = value;
    for (const ArrayKey& k : kHelpers)
        if (Array* value = R::findArray(d, k.key)) this->*k.field = value;
    if (R::has(d, "defGen")) {
        defGen = generalsOf(d, "defGen");
        atkGen = generalsOf(d, "atkGen");
        if (Array* value = R::findArray(d, "atkReport")) atkReport = value;
        if (Array* value = R::findArray(d, "defReport")) defReport = value;
    }
    for (const ArrayKey& k : kEffects)
        if (Array* value = R::findArray(d, k.key)) this->*k.field = value;
    atkUser = R::getDict(d, "atkUser");
    if (R::has(d, "warPoint")) warPoint = HVRWorldMapData::tileOfIndex(R::getInt(d, "warPoint"));
    defUser = R::getDict(d, "defUser");
    if (Array* rewards = R::findArray(d, "reward")) {
        reward = rewards;
    } else if (R::hasValue(d, "reward") && !R::getString(d, "reward").empty()) {
        reward = HVRRewardTextSeam::bossReward(R::getString(d, "reward"));
    }
    atkPowerLost = R::getInt(d, "atkPowerLost");
    defPowerLost = R::getInt(d, "defPowerLost");
    if (!reward) reward = Array::create();
    winner = R::getString(d, "winner");
    level = R::getInt(d, "level");
    pointId = R::getInt(d, "pointId");
    battleType = R::getInt(d, "battleType");
    atkUserHonor = R::getInt(d, "atkUserHonor");
    defUserHonor = R::getInt(d, "defUserHonor");
    reportUid = R::getString(d, "reportUid");
    for (const ArrayKey& k : kKills)
        if (Array* value = R::findArray(d, k.key)) this->*k.field = value;
    if (R::hasValue(d, "pointType")) pointType = R::getInt(d, "pointType");
    createTime = HVRRecordHelpers::secondsFromMs(R::getInt64(d, "createTime"));
}
