#include "command/AccountCommands.h"

#include <map>
#include <utility>
#include <vector>

#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRDevice.h"
#include "Ext/HVRGameDataNotifications.h"
#include "Ext/HVRNotificationCenter.h"
#include "Ext/HVRScreenNotifications.h"
#include "command/LoginCommands.h"
#include "command/NetResult.h"
#include "controller/HVRBuildingController.h"
#include "controller/HVRGameController.h"
#include "controller/HVRGeneralManager.h"
#include "controller/HVRGuideController.h"
#include "controller/HVRNetController.h"
#include "controller/HVRNotices.h"
#include "controller/HVRQueueController.h"
#include "controller/HVRRewardController.h"
#include "controller/HVRSceneController.h"
#include "controller/HVRSocialController.h"
#include "controller/HVRTalentController.h"
#include "controller/HVRTaskController.h"
#include "model/HVRDictReader.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"
#include "scene/world/HVRWorldController.h"

using namespace engine;
using R = HVRDictReader;
using HVRRecordHelpers::text;

namespace {

void post(const char* name, Ref* object = nullptr) {
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(name, object);
}

UserDefault* store() { return UserDefault::getInstance(); }

}  // namespace

VisitOtherCommand::VisitOtherCommand(const std::string& uid) : CommandBase("visit.other", kNoCheck) {
    putParam("uuid", String::create(uid));
}

void VisitOtherCommand::onSuccess(Dictionary* params) {
    HVRGlobalData* data = HVRGlobalData::shared();
    auto* visited = new HVRPlayerInfo();
    visited->updateInfo(R::findDict(params, "playerInfo"));
    data->visitedPlayer = visited;
    visited->release();
    HVRBuildingController::getInstance()->parseVisitInfo(params);
    post(notice::kVisitRequestBack);
    HVRSceneController::getInstance()->onVisitOtherReply();
}

NetResult* VisitOtherCommand::onError(Dictionary* params) {
    showErrorText(params);
    // No city comes: the clouds waiting for it open on the scene that was there.
    HVRSceneController::getInstance()->onVisitOtherRefused();
    return nullptr;
}

void UserLevelCommand::onSuccess(Dictionary* params) {
    HVRGlobalData* data = HVRGlobalData::shared();
    // Each troop list updates the records of its entries' ids; an entry without one is skipped.
    const std::pair<const char*, std::map<std::string, HVRArmyInfo>*> troops[] = {
        {"army", &data->soldiers}, {"fort", &data->forts}, {"missile", &data->missiles}};
    for (const auto& [key, table] : troops) {
        const Array* list = R::findArray(params, key);
        if (!list) continue;
        for (Ref* object : *list) {
            auto* entry = dynamic_cast<Dictionary*>(object);
            const std::string id = R::getString(entry, "id");
            if (id.empty()) continue;
            (*table)[id].setArmyInfo(entry);
        }
    }
    HVRQueueController::getInstance()->initQueueData(params);
    if (const Dictionary* resource = R::findDict(params, "resource")) data->resources.setResourceData(resource);
    if (const Array* generals = R::findArray(params, "userGenerals")) {
        for (Ref* object : *generals) {
            auto* entry = dynamic_cast<Dictionary*>(object);
            const std::string uuid = R::getString(entry, "uuid");
            if (uuid.empty()) continue;
            auto found = data->lordGenerals.find(uuid);
            if (found == data->lordGenerals.end())
                data->lordGenerals.emplace(uuid, HVRGeneralInfo(entry));
            else
                found->second.updateGeneralData(entry, true);
        }
    }
    HVRTaskController::getInstance()->initQuest(R::findArray(params, "task"));
    if (Array* marches = R::findArray(params, "worldMarch"))
        HVRWorldController::getInstance()->doWhenBackToGame(marches, false);
    int64_t gold = 0;
    if (R::readIfNumber(params, "gold", gold)) data->playerInfo.setGold(gold);
    if (Dictionary* mine = R::findDict(params, "mine")) HVRSocialController::getInstance()->parse(mine);
}

UseSkillCommand::UseSkillCommand(const std::string& skillId, const std::string& generalUid)
    : CommandBase("skill.use"), m_skillId(skillId) {
    putParam("skillId", String::create(skillId));
    putParam("gUid", String::create(generalUid));
}

void UseSkillCommand::onSuccess(Dictionary* params) {
    auto& coolDowns = HVRGeneralManager::getInstance()->skillCDs;
    HVRSafeObject<HVRSkillCDInfo>& record = coolDowns[m_skillId];
    if (!record) record = HVRSkillCDInfo::create();
    record->parse(params);
    if (const Dictionary* states = HVRDictReader::findDict(params, "effectState"))
        HVRGlobalData::shared()->parseEffectStates(states);
    callSuccess(NetResult::createWithSuccess(params));
}

NetResult* UseSkillCommand::onError(Dictionary* params) {
    showErrorText(params);
    return NetResult::create(NetResult::kSuccess, nullptr);
}

TalentSaveCommand::TalentSaveCommand(const std::string& talentData) : CommandBase("talent.save", kNoCheck) {
    putParam("talentData", String::create(talentData));
}

TalentClearCommand::TalentClearCommand(const std::string& goodsUid) : CommandBase("talent.clear", kNoCheck) {
    putParam("goodsUid", String::create(goodsUid));
}

void TalentClearCommand::onSuccess(Dictionary* params) {
    HVRTalentController::getInstance()->clearTalentLevels();
    if (HVRDictReader::hasNumber(params, "gold")) HVRGlobalData::shared()->playerInfo.setGold(HVRDictReader::getInt64(params, "gold"));
    callSuccess(NetResult::createWithSuccess(params));
}

// --- account binding and switching ---

UserBindCommand::UserBindCommand(const std::string& googlePlay, const std::string& facebook,
                                 const std::string& deviceId, const std::string& mail, const std::string& pass,
                                 int optType, const std::string& googleAccountName,
                                 const std::string& facebookAccountName)
    : CommandBase("user.bind", kNoCheck),
      m_googlePlay(googlePlay),
      m_facebook(facebook),
      m_deviceId(deviceId),
      m_mail(mail),
      m_optType(optType),
      m_googleAccountName(googleAccountName),
      m_facebookAccountName(facebookAccountName) {
    putParam("googlePlay", String::create(googlePlay));
    putParam("facebook", String::create(facebook));
    putParam("deviceId", String::create(deviceId));
    putParam("mail", String::create(mail));
    putSecretParam("pass", String::create(pass));
    putParam("optType", Integer::create(optType));
    putParam("googleAccountName", String::create(googleAccountName));
    putParam("facebookAccountName", String::create(facebookAccountName));
}

UserBindCommand::~UserBindCommand() { Director::getInstance()->getScheduler()->unscheduleAllForTarget(this); }

NetResult* UserBindCommand::onError(Dictionary*) {
    std::string provider;
    if (!m_facebook.empty()) provider = text("105269");
    else if (!m_googlePlay.empty()) provider = text("105270");
    if (m_optType == kBind) {
        HVRCommonUtils::flyText(text("105291"), Color3B::RED, 0.5f);
    } else if (m_optType == kChangeAccount) {
        HVRCommonUtils::flyText(HVRRecordHelpers::textFromOne("105275", {provider}), Color3B::RED, 0.5f);
    } else {
        return nullptr;
    }
    cancelStep();
    return nullptr;
}

void UserBindCommand::onSuccess(Dictionary* params) {
    removeWaitInterface();
    if (!R::getString(params, "gameUid").empty()) {
        if (m_optType == kBind) {
            HVRCommonUtils::flyText(text("105233"), Color3B::RED, 0.5f);
            cancelStep();
        } else if (m_optType == kChangeAccount) {
            askToSwitch(params);
        }
        return;
    }
    const int status = R::getInt(params, "status");
    if (status != 0) {
        store()->setStringForKey("custom_uid", "");
        store()->flush();
        // A refused mail login binds nothing: the screens hear a cancel, not a success.
        if (status == 1 || status == 2) {
            HVRCommonUtils::flyText(status == 1 ? "email not confirm!" : "passsword error!", Color3B::RED, 0.5f);
            cancelStep();
        }
        return;
    }
    if (m_optType != kBind) {
        if (HVRNotices* notices = HVRNotices::current()) notices->showYesDialog(text("105299"), false, nullptr);
        cancelStep();
        return;
    }
    finishBind();
}

void UserBindCommand::finishBind() {
    UserDefault* values = store();
    const std::string tmpFacebookUid = values->getStringForKey("tmpFaceBook_uid");
    const std::string tmpGooglePlayUid = values->getStringForKey("tmpGooglePlay_uid");
    if ((!m_facebook.empty() || !tmpFacebookUid.empty()) && m_googlePlay.empty()) {
        values->setStringForKey("facebookUserID", m_facebook.empty() ? tmpFacebookUid : m_facebook);
        const std::string name = values->getStringForKey("tmpFaceBook_Name");
        if (!name.empty()) values->setStringForKey("FaceBook_Name", name);
    }
    if ((!m_googlePlay.empty() || !tmpGooglePlayUid.empty()) && m_facebook.empty()) {
        values->setStringForKey("googlePlayID", m_googlePlay.empty() ? tmpGooglePlayUid : m_googlePlay);
        const std::string name = values->getStringForKey("tmpGooglePlayName");
        if (!name.empty()) values->setStringForKey("googlePlayName", name);
    }
    values->flush();
    HVRGlobalData::shared()->playerInfo.bindFlag = true;
    HVRCommonUtils::flyHint("", "", text("105290"), 1);
    post(notice::kUserBindOK);
}

bool UserBindCommand::keepOtherAccount(Dictionary* params) {
    const std::string ip = R::getString(params, "ip");
    const int port = HVRNetController::parsePort(R::getString(params, "port"));
    const std::string zone = R::getString(params, "zone");
    if (!HVRNetController::isUsableHost(ip) || port == 0 || zone.empty()) return false;
    m_gameUid = R::getString(params, "gameUid");
    m_ip = ip;
    m_port = port;
    m_zone = zone;
    m_uuid = R::getString(params, "uuid");
    return true;
}

void UserBindCommand::askToSwitch(Dictionary* params) {
    if (!keepOtherAccount(params)) {
        logMessage("user.bind: the other account's server has no usable address; no switch");
        cancelStep();
        return;
    }
    HVRNotices* notices = HVRNotices::current();
    if (!notices) {
        cancelStep();
        return;
    }
    const std::string indent(10, ' ');
    const std::string message = text("105296") + "\n" + indent + text("105297") + "  " +
                                R::getString(params, "gameUserName") + "\n" + indent + text("105298") + "  " +
                                R::getString(params, "gameUserLevel") + "\n" + text("105286") + "\n";
    HVRSafeObject<UserBindCommand> keep(this);
    notices->show(message, [keep] { keep->changeStep(); }, 0, false, [keep] { keep->cancelStep(); });
}

void UserBindCommand::changeStep() {
    // The schedule holds the command until the second question is asked.
    retain();
    Director::getInstance()->getScheduler()->scheduleOnce(
        [this](float) {
            HVRSafeObject<UserBindCommand> keep(this);
            release();
            HVRNotices* notices = HVRNotices::current();
            if (!notices) {
                cancelStep();
                return;
            }
            notices->show(text("105294"), [keep] { keep->accountSwitch(); }, 0, false, [keep] { keep->cancelStep(); });
        },
        this, kSecondQuestionDelay, "userBindSecondQuestion");
}

void UserBindCommand::accountSwitch() {
    UserDefault* values = store();
    values->setStringForKey("FaceBook_Name", values->getStringForKey("tmpFaceBook_Name"));
    values->setStringForKey("facebookUserID", m_facebook);
    values->setStringForKey("googlePlayID", m_googlePlay);
    values->setStringForKey("game_uid", m_gameUid);
    values->setStringForKey("account_ip", m_ip);
    values->setIntegerForKey("account_port", m_port);
    values->setStringForKey("account_zone", m_zone);
    values->setStringForKey("account_uuid", m_uuid);
    values->flush();
    HVRDevice::cancelNotice(-1);
    (new UserCleanPostCommand())->sendAndRelease();
    HVRNetController* net = HVRNetController::shared();
    net->setIp(m_ip);
    net->setListedPort(m_port);
    net->setZone(m_zone);
    net->disconnect();
    LogoutCommand::reloadLocally("HVR", true);
}

void UserBindCommand::cancelStep() {
    UserDefault* values = store();
    if (!m_facebook.empty()) {
        post(notice::kUserBindCancel, String::create("fb"));
    } else if (!m_googlePlay.empty()) {
        post(notice::kUserBindCancel, String::create("gp"));
    } else if (!m_mail.empty()) {
        values->setStringForKey("custom_uid", "");
        post(notice::kUserBindCancel, String::create("cu"));
    }
    values->flush();
}

UserBindCancelCommand::UserBindCancelCommand(const std::string& type) : CommandBase("bind.cancel", kNoCheck), m_type(type) {
    putParam("type", String::create(type));
}

void UserBindCancelCommand::onSuccess(Dictionary*) {
    removeWaitInterface();
    HVRCommonUtils::flyHint("", "", text("105293"), 1);
    struct Release {
        const char* type;
        std::vector<const char*> keys;
        const char* provider;
    };
    static const Release kReleases[] = {
        {"0", {"device_uid"}, "de"},
        {"1", {"facebookUserID", "FaceBook_Name"}, "fb"},
        {"2", {"googlePlayID", "googlePlayName"}, "gp"},
        {"3", {"custom_uid"}, "cu"},
        {"4", {"googlePlayID", "googlePlayName"}, "gp"},
    };
    for (const Release& release : kReleases) {
        if (m_type != release.type) continue;
        for (const char* key : release.keys) store()->setStringForKey(key, "");
        store()->flush();
        post(notice::kUserBindCancel, String::create(release.provider));
        return;
    }
}

// --- level rewards, heroes and hidden cities ---

UserLevelRewardCommand::UserLevelRewardCommand(int level) : CommandBase("levelUp.reward", kNoCheck), m_level(level) {
    putParam("level", Integer::create(level));
}

void UserLevelRewardCommand::onSuccess(Dictionary* params) {
    HVRGlobalData* data = HVRGlobalData::shared();
    data->levelUpReward = HVRRecordHelpers::clampInt(static_cast<int64_t>(data->levelUpReward) + 1);
    const int claimed = data->levelUpReward;
    if (claimed < data->playerInfo.level &&
        !HVRCommonUtils::getPropById(std::to_string(static_cast<int64_t>(claimed) + 100100), "level_item").empty())
        post(notice::kLevelUpRewardDelay);
    HVRRewardController::getInstance()->retReward(R::findArray(params, "reward"), true);
    if (data->playerInfo.level == 3) HVRGuideController::getInstance()->forceRefreshForeGuide("11000000");
}

UnlockAltarHeroCommand::UnlockAltarHeroCommand(const std::string& heroId)
    : CommandBase("altar.unlock", kNoCheck), m_heroId(heroId) {
    putParam("heroId", String::create(heroId));
}

void UnlockAltarHeroCommand::onSuccess(Dictionary* params) {
    HVRGlobalData* data = HVRGlobalData::shared();
    auto hero = data->heroes.find(m_heroId);
    if (hero != data->heroes.end()) {
        hero->second.setFinishiTime(params);
        hero->second.setHeroStatus(1);
    }
    if (Dictionary* queue = R::findDict(params, "queue")) HVRQueueController::getInstance()->addQueueInfo(queue, 0);
    callSuccess(NetResult::create(NetResult::kSuccess, nullptr));
}

NetResult* UnlockAltarHeroCommand::onError(Dictionary* params) {
    showErrorText(params);
    return NetResult::createWithFail(params);
}

bool UnlockHiddenCityCommand::matchesReply(Dictionary*, Dictionary* params) const {
    return R::hasNumber(params, "cityId") && R::getInt64(params, "cityId") == m_cityId;
}

void UnlockHiddenCityCommand::onSuccess(Dictionary*) { callSuccess(NetResult::create(NetResult::kSuccess, nullptr)); }

NetResult* UnlockHiddenCityCommand::onError(Dictionary*) { return NetResult::create(NetResult::kTimeout, nullptr); }
