/*
 * Sends the titan game's requests and writes their replies into the titan controller singleton,
 * which holds the state the commands share. Kill and scroll counters are cleared only in success
 * handlers, so after an error they are still there to be reported again. Light balls and scrolls
 * are settled in two ways: a purchase reply moves the local amount by the change against the last
 * amount the server stated, while "change.hung" and "open.skill.hung" overwrite it. Replies can
 * arrive after the titan scene was left, so several steps first ask inTitanScene.
 */
#include "command/TitanCommands.h"

#include <algorithm>

#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRGameDataNotifications.h"
#include "Ext/HVRNotificationCenter.h"
#include "command/NetResult.h"
#include "controller/HVRSceneController.h"
#include "controller/HVRToolController.h"
#include "model/HVRDictReader.h"
#include "model/HVRRecordHelpers.h"
#include "model/HVRToolInfo.h"
#include "scene/Titan/HVRTitanController.h"

using namespace engine;
using R = HVRDictReader;
namespace H = HVRRecordHelpers;

namespace {

HVRTitanController* titan() { return HVRTitanController::getInstance(); }

// The amount is read as text and parsed by the controller, and it stays a double through all the
// sums below.
double numberOf(Dictionary* params, const char* key) {
    return HVRTitanController::getDoubleNumFromSciNum(R::getString(params, key));
}

// A purchase reply's amount of light balls: the local amount loses what the server took since the
// baseline, and the server's amount becomes the baseline.
void settleLightBalls(Dictionary* params) {
    const double stated = numberOf(params, "supplyNum");
    // The old baseline has to be read before it is overwritten. With a baseline of 100, a local
    // amount of 130 and a stated 80, 20 were spent: the baseline becomes 80 and the local amount
    // 110, so the 30 gained locally since the baseline survive.
    const double spent = titan()->getPurchaseLightBall() - stated;
    titan()->setPurchaseLightBall(stated);
    titan()->setLightBallNum(titan()->getLightBallNum() - spent);
}

}  // namespace

NetResult* HVRTitanCommand::onError(Dictionary*) {
    HVRCommonUtils::flyHint("", "", H::text("E000000"), 0);
    removeWaitInterface();
    return nullptr;
}

bool HVRTitanCommand::inTitanScene() {
    return HVRSceneController::getInstance()->getCurrentSceneId() == HVRSceneController::kTitanSceneId;
}

void HVRTitanGetCommand::onSuccess(Dictionary* params) {
    if (inTitanScene()) {
        // The server's state is loaded before start, so the game begins with the amounts of this
        // reply.
        titan()->initBaseData(params);
        titan()->start();
        const double lightBalls = numberOf(params, "currSupplyNum");
        const double scrolls = numberOf(params, "currItemNum");
        // One amount other than 0 is enough: 0 light balls and 5 scrolls still show the tip, with
        // both numbers in it.
        if (lightBalls != 0 || scrolls != 0)
            titan()->showHungPopTip(HVRTitanController::getNumberDisplay(lightBalls),
                                    HVRTitanController::getNumberDisplay(scrolls));
    }
    callSuccess(NetResult::createWithSuccess(nullptr));
}

HVRTitanStatusCommand::HVRTitanStatusCommand(int status, int level, int singleNum, int bossNum, int singleItemNum,
                                             int bossItemNum)
    : HVRTitanCommand("change.hung", kNoCheck), m_status(status) {
    putParam("status", Integer::create(status));
    // Status 2 sends all five values. Status 3 sends only singleNum and singleItemNum, and any
    // other status sends none, so the remaining arguments are ignored there.
    if (status == 2) {
        putParam("level", Integer::create(level));
        putParam("singleNum", Integer::create(singleNum));
        putParam("bossNum", Integer::create(bossNum));
        putParam("singleItemNum", Integer::create(singleItemNum));
        putParam("bossItemNum", Integer::create(bossItemNum));
        logMessage("level %d", level);
        logMessage("monsterNum %d", singleNum);
        logMessage("bossNum %d", bossNum);
        logMessage("scroll_dropped %d", singleItemNum);
        logMessage("scroll_boss_dropped %d", bossItemNum);
    } else if (status == 3) {
        putParam("singleNum", Integer::create(singleNum));
        putParam("singleItemNum", Integer::create(singleItemNum));
    }
}

void HVRTitanStatusCommand::onSuccess(Dictionary* params) {
    // A reply marked "boss" reports no kills, so it leaves level, amounts and counters alone and
    // only fires the callback.
    if (!R::getBool(params, "boss")) {
        if (R::has(params, "currHungLevel")) {
            // The level is taken over in any scene, but the two amounts only while the titan scene
            // is shown. A reply without "currHungLevel" skips both and still clears the counters
            // below.
            titan()->switchSuccess(R::getInt(params, "currHungLevel"));
            if (inTitanScene()) {
                titan()->setScrollNum(numberOf(params, "itemNum"));
                titan()->setLightBallNum(numberOf(params, "supplyNum"));
            }
        }
        titan()->clearKillNum();
        titan()->clearScrollNum();
    }
    callSuccess(NetResult::createWithSuccess(nullptr));
}

NetResult* HVRTitanStatusCommand::onError(Dictionary* params) {
    // Only status 2 asked for a level switch, so only its refusal is passed on to the controller;
    // the shared error handling follows for every status.
    if (m_status == 2) titan()->switchRefused();
    return HVRTitanCommand::onError(params);
}

HVRTitanExchangeCommand::HVRTitanExchangeCommand(const std::string& id)
    : HVRTitanCommand("exchange.hung", kNoCheck), m_id(id) {
    putParam("id", String::create(id));
}

void HVRTitanExchangeCommand::onSuccess(Dictionary* params) {
    // Only the first reward is looked at. An empty list, an element that is no dictionary or a
    // missing "value" all end in the log line, and the purchase is still counted and settled
    // below.
    Array* rewards = R::getArray(params, "reward");
    auto* first = rewards && rewards->count() > 0 ? dynamic_cast<Dictionary*>(rewards->objectAtIndex(0)) : nullptr;
    if (Dictionary* value = first ? R::getDict(first, "value") : nullptr) {
        if (R::has(value, "itemId")) {
            HVRToolController::getInstance()->getToolInfoById(R::getInt(value, "itemId"))->SetInfoFromServer(value, false);
            // Posted after the item has taken the server's values, so listeners read the new
            // state.
            HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kToolChange);
        }
    } else {
        logMessage("exchange.hung: the reply names no item; none is refilled");
    }
    // The good's bought count, kept here so that a reply after the shop closed still counts.
    const std::vector<std::string> ids = titan()->getScrollItemId();
    // Ids and counts are parallel lists: the position of the id picks its count, so both must have
    // the same length. With ids {a, b}, counts {2, 0} and b bought, b goes to 1. An id that is not
    // listed changes nothing.
    const std::vector<int> counts = titan()->getScrollItemNum();
    auto found = std::find(ids.begin(), ids.end(), m_id);
    if (found != ids.end()) titan()->updateScrollItemNum(m_id, counts[found - ids.begin()] + 1);
    if (inTitanScene()) {
        const double stated = numberOf(params, "itemNum");
        // Same settlement as settleLightBalls, for scrolls: baseline 50, held 58 and stated 40
        // make 10 spent, so 48 are held and 40 is the new baseline.
        const double spent = titan()->getPurchaseScroll() - stated;
        titan()->setPurchaseScroll(stated);
        titan()->setScrollNum(titan()->getScrollNum() - spent);
    }
    callSuccess(NetResult::createWithSuccess(nullptr));
}

HVRTitanOpenExchangeCommand::HVRTitanOpenExchangeCommand() : HVRTitanCommand("open.exchange.hung", kNoCheck) {
    // The counters are read when the command is built, not when it is sent. The controller gets
    // the same two integers that go into the request, so it knows how much this request reports.
    const int kills = titan()->getEnmeyKilled();
    const int scrolls = H::truncToInt(titan()->getScrollDropped());
    titan()->setEnemySent(kills);
    titan()->setScrollSent(scrolls);
    putParam("singleNum", Integer::create(kills));
    putParam("singleItemNum", Integer::create(scrolls));
}

void HVRTitanOpenExchangeCommand::onSuccess(Dictionary* params) {
    // The callback runs before the counters are cleared, so code in it still sees the old counts;
    // HVRTitanStatusCommand does it the other way round.
    callSuccess(NetResult::createWithSuccess(R::findArray(params, "hungBuy")));
    titan()->clearKillNum();
    titan()->clearScrollNum();
}

HVRTitanOpenSkillCommand::HVRTitanOpenSkillCommand() : HVRTitanCommand("open.skill.hung", kNoCheck) {
    const int kills = titan()->getEnmeyKilled();
    const int scrolls = H::truncToInt(titan()->getScrollDropped());
    titan()->setEnemySent(kills);
    titan()->setScrollSent(scrolls);
    putParam("singleNum", Integer::create(kills));
    putParam("singleItemNum", Integer::create(scrolls));
}

void HVRTitanOpenSkillCommand::onSuccess(Dictionary* params) {
    // The server's amount replaces the local one outright, without the baseline, and before the
    // callback so that the callback reads the new amount.
    titan()->setLightBallNum(numberOf(params, "supplyNum"));
    callSuccess(NetResult::createWithSuccess(nullptr));
    titan()->clearKillNum();
    titan()->clearScrollNum();
}

HVRTitanSkillUpCommand::HVRTitanSkillUpCommand(const std::string& id, int level)
    : HVRTitanCommand("update.skill.hung", kNoCheck), m_id(id), m_level(level) {
    putParam("id", String::create(id));
    putParam("level", Integer::create(level));
}

void HVRTitanSkillUpCommand::onSuccess(Dictionary* params) {
    settleLightBalls(params);
    // The level is clamped before the cast because a negative int would turn into a huge unsigned
    // value: -1 becomes 0 here. The damage is recomputed afterwards, since it has to see the new
    // level.
    titan()->updateSkill(m_id, static_cast<unsigned>(std::max(0, m_level)));
    titan()->updateAllDamage();
    callSuccess(NetResult::createWithSuccess(params));
}

HVRTitanBuffUpCommand::HVRTitanBuffUpCommand(const std::string& skillId, const std::string& buffId)
    : HVRTitanCommand("update.buff.hung", kNoCheck), m_skillId(skillId), m_buffId(buffId) {
    putParam("skillId", String::create(skillId));
    putParam("buffId", String::create(buffId));
}

void HVRTitanBuffUpCommand::onSuccess(Dictionary* params) {
    settleLightBalls(params);
    // The buff is unlocked before the damage is recomputed, so the new totals include it.
    titan()->unlockBuff(m_skillId, m_buffId);
    titan()->updateAllDamage();
    callSuccess(NetResult::createWithSuccess(nullptr));
}
