/*
 * Gives the city its side features: the national flag, the walk of the next-day troops, talk tips,
 * requests sent after loading, advertising reports, typed help texts and a zoom that draws
 * attention to a building. Most of them are chains of short steps in which a timer or the end of
 * an action starts the next method, with member nodes carried between the steps. The advertising
 * reports depend on recordGaid, which must first have stored an identifier with consent given.
 * Named timers are cancelled before they are set again, so the repeating ones do not pile up.
 */
#include <algorithm>
#include <cctype>
#include <cstdio>

#include "Ext/GUI/HVRFlagWaveSprite.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRUtf8Utils.h"
#include "Ext/HVRAdConsent.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRDevice.h"
#include "Ext/HVRGATrackingController.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRSettings.h"
#include "command/AccountCommands.h"
#include "command/EventCommands.h"
#include "command/PlayerCityCommands.h"
#include "command/QueueCommands.h"
#include "command/RewardCommands.h"
#include "controller/HVRActivityController.h"
#include "controller/HVRBuildingController.h"
#include "controller/HVRCompTimeForPlayController.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRGameController.h"
#include "controller/HVRGoldMineController.h"
#include "controller/HVRGuideController.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"
#include "scene/building/HVRBuilding.h"
#include "scene/building/HVRBuildingScene.h"
#include "view/dialog/city/HVRShowSelectGroupDlg.h"
#include "view/guiExt/NpcTalkView.h"

using namespace engine;

namespace {

constexpr const char* kTimedTaskKey = "HVRBuildingScene::timerCompForPlay";
constexpr const char* kMissedGaid = "missed";
// Also the height at which the raising animation of the tutorial ends.
const Vec2 kFlagPlace(3445, 3200);

// A report's reply: the body is read and ignored.
void onTrackResponse(network::HttpClient*, network::HttpResponse* response) {
    if (response) (void)response->getResponseData();
}

void sendGet(const std::string& url) {
    auto* request = new network::HttpRequest();
    request->setRequestType(network::HttpRequest::Type::GET);
    request->setUrl(url);
    request->setTag("track");
    request->setTimeoutForTotal(10);
    request->setResponseCallback(nullptr, onTrackResponse);
    network::HttpClient::getInstance()->send(request);
    // Gives up the reference that came with new; the client retains the request itself while it is
    // being sent.
    request->release();
}

}  // namespace

// --- national flag ---

void HVRBuildingScene::onNationalFlagModify(Ref*) {
    noteLater("onNationalFlagModify");
    if (Node* old = getNationalFlag()) old->removeFromParent();
    HVRPlayerInfo& player = HVRGlobalData::shared()->playerInfo;
    if (player.countryFlag.empty()) {
        std::string candidate = UserDefault::getInstance()->getStringForKey(kFlagKey);
        if (candidate.empty()) candidate = HVRGlobalData::shared()->getCountry();
        player.countryFlag = candidate;
        if (!candidate.empty()) (new SetCountryFlagCommand(candidate))->sendAndRelease();
        return;
    }
    // A code without a picture leaves the city without a flag.
    SpriteFrame* frame = HVRLoadSprite::loadNationalFlag(player.countryFlag);
    if (!frame || !m_mapLayer) {
        // The old flag has already left the map, so the member is emptied too; otherwise showFlag
        // and hideFlag would work on a detached node.
        setNationalFlag(nullptr);
        return;
    }
    HVRFlagWaveSprite* flag = HVRFlagWaveSprite::create(frame, true);
    // The position then fixes the middle of the left edge, whatever the width of the picture.
    flag->setAnchorPoint(Vec2(0, 0.5f));
    flag->setScale(0.5f);
    flag->setPosition(kFlagPlace);
    m_mapLayer->addChild(flag, kFlagZ);
    setNationalFlag(flag);
}

void HVRBuildingScene::showFlag() {
    onNationalFlagModify(nullptr);
    if (Node* flag = getNationalFlag()) {
        flag->setPosition(kFlagPlace);
        flag->setVisible(true);
    }
}

void HVRBuildingScene::hideFlag() {
    if (Node* flag = getNationalFlag()) flag->setVisible(false);
}

// --- social-network like ---

std::string HVRBuildingScene::likeMarkKey(const std::string& link) {
    // Hashing gives a key of fixed length without the link's special characters, and a different
    // link gets a mark of its own.
    return kLikeMarkPrefix + HVRCommonUtils::md5Hex(link);
}

void HVRBuildingScene::onFBLikeResult(Ref*) {
    noteLater("onFBLikeResult");
    // Result 0 records the like and sends the command, 2 passes without any message, and every
    // other value shows a hint.
    switch (g_nFBLikeResult) {
        case 0: {
            HVRCommonUtils::flyHint("", "", HVRRecordHelpers::text("9000003"));
            UserDefault* store = UserDefault::getInstance();
            store->setStringForKey(likeMarkKey(HVRGlobalData::shared()->fbLikeUrl), "liked");
            // Written out at once, so the mark survives if the app is closed soon afterwards.
            store->flush();
            (new SacrificeLikeCommand())->sendAndRelease();
            break;
        }
        case 2: break;
        default: HVRCommonUtils::flyHint("", "", HVRRecordHelpers::text("E100085")); break;
    }
}

// --- next-day troops ---

void HVRBuildingScene::onGetNextDayRwd(Ref*) {
    noteLater("onGetNextDayRwd");
    onGetRwdTroopWalk();
}

// Shows a sign that also serves as the clock: it fades in for 0.5 s, starts the camera move, stays
// 1.5 s, fades out for 0.5 s and removes itself, 2.5 s in all.
void HVRBuildingScene::onGetRwdTroopWalk() {
    Scene* running = Director::getInstance()->getRunningScene();
    if (!running) return;
    Sprite* sign = HVRLoadSprite::createSprite("a.png");
    sign->setOpacity(0);
    running->addChild(sign);
    // The sign hangs on the running scene, so removing this node does not by itself stop its
    // actions. The callback therefore holds this scene through an HVRSafeObject instead of a bare
    // pointer.
    HVRSafeObject<HVRBuildingScene> self(this);
    sign->runAction(Sequence::create({FadeIn::create(0.5f), CallFunc::create([self] { self->onGetRwdMoveToPos(); }),
                                      DelayTime::create(1.5f), FadeOut::create(0.5f), RemoveSelf::create()}));
}

void HVRBuildingScene::onGetRwdMoveToPos() {
    const int force = HVRGlobalData::shared()->playerForce();
    if (force == 1) onMoveToPos(2950, 1000, 2, 1, 0.7f, false, false);
    else if (force == 2) onMoveToPos(1300, 1130, 2, 1, 0.7f, false, false);
    // Half a second after the one-second camera move ends. Forces other than 1 and 2 skip the move
    // but still get their troops.
    scheduleOnce([this](float dt) { createNextDayTroops(dt); }, 1.5f, "HVRBuildingScene::createNextDayTroops");
}

void HVRBuildingScene::createNextDayTroops(float) {
    // A repeated reward replaces the earlier group instead of adding a second one.
    if (m_nextDayTroopNode) m_nextDayTroopNode->removeFromParent();
    m_nextDayTroopNode = nullptr;
    if (!m_mapLayer) return;
    const int force = HVRGlobalData::shared()->playerForce();
    Node* troops = Node::create();
    troops->setPosition(force == 1 ? Vec2(3040, 900) : Vec2(800, 1076));
    m_mapLayer->addChild(troops, kNextDayTroopZ);
    m_nextDayTroopNode = troops;
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c) {
            char frame[48];
            // For force 1 the first row uses a010_0_NW_move_0_1.png and the second
            // a020_0_NW_move_0_1.png; the third row takes the other pattern,
            // a030_1_NW_move_0_1.png.
            if (r < 2) std::snprintf(frame, sizeof frame, "a0%d0_0_NW_move_0_%d.png", r + 1, force);
            else std::snprintf(frame, sizeof frame, "a0%d0_1_NW_move_0_%d.png", 3, force);
            Sprite* soldier = HVRLoadSprite::createSprite(frame);
            // Each row shifts right and down, each column right and slightly up, which gives a
            // slanted block. Row 1, column 2 lands at (690, -450).
            const Vec2 at(465 + 155 * r + 35 * c, -375 - 125 * r + 25 * c);
            soldier->setPosition(at);
            // Both formulas use each tag from 0 to 8 once. Force 2 counts in reverse, by columns:
            // row 0, column 0 gets 8 and row 2, column 2 gets 0.
            const int tag = force == 2 ? 8 - r - 3 * c : 3 * r + c;
            if (force == 2) soldier->setFlippedX(true);
            // A lower soldier gets a higher order and covers those behind: y -450 gives 10450, y
            // -325 gives 10325.
            troops->addChild(soldier, static_cast<int>(10000 - at.y), tag);
        }
    }
    NextDayTroopsMoveOne();
}

void HVRBuildingScene::NextDayTroopsMoveOne() {
    Node* troops = m_nextDayTroopNode.get();
    if (!troops) return;
    const Vec2 target(2250, 1575);
    // A constant speed of 100 units per second. Force 1 starts at (3040, 900), about 1039 units
    // away, and walks for roughly 10.4 s.
    const float seconds = troops->getPosition().distance(target) / 100;
    troops->runAction(Sequence::create(
        {MoveTo::create(seconds, target), CallFunc::create([this] { NextDayTroopssMoveOneEnd(); })}));
}

void HVRBuildingScene::NextDayTroopssMoveOneEnd() {
    Node* troops = m_nextDayTroopNode.get();
    // The grouping below needs the full block of three by three.
    if (!troops || troops->getChildrenCount() < 9) return;
    const float dx = HVRGlobalData::shared()->playerForce() == 1 ? -80 : 80;
    // A copy: the soldiers remove themselves while the loop still runs on later frames.
    const std::vector<Node*> soldiers(troops->getChildren().begin(), troops->getChildren().end());
    for (size_t i = 0; i < soldiers.size(); ++i) {
        // Integer division puts three soldiers in each row. This holds even if the children were
        // sorted by drawing order, as rows lie 125 apart in y while the columns of a row span 50.
        // Row 0 fades where it stands; for force 1, row 2 first moves by (-160, 160) in one
        // second.
        const float row = static_cast<float>(i / 3);
        soldiers[i]->runAction(Sequence::create({MoveBy::create(row * 0.5f, Vec2(row * dx, row * 80)),
                                                 FadeOut::create(1), RemoveSelf::create()}));
    }
}

// --- NPC talk ---

void HVRBuildingScene::onShowTalkView(Ref*) {
    noteLater("onShowTalkView");
    // Tips wait for a quiet spell and for the end of the tutorial. The counter is reset only once
    // a tip is really shown, so a call that finds a dialog open or no tip leaves it running.
    if (m_secondCounter < kTalkQuietSeconds || HVRGuideController::getInstance()->isInTutorial()) return;
    HVRDialogController* dialogs = HVRDialogController::getInstance();
    if (dialogs->getCurrentDialog()) return;
    const std::string tips = HVRBuildingController::getInstance()->getTalkTips();
    if (tips.empty()) return;
    dialogs->addDialog(NpcTalkView::create(tips), false, true);
    m_secondCounter = 0;
    HVRGATrackingController::changeScreen("Dialog", false);
}

// --- requests after loading ---

void HVRBuildingScene::getScienceData() {
    noteLater("getScienceData");
    if (!HVRGlobalData::shared()->science.initialised) (new ScienceDataInitCommand())->sendAndRelease();
    HVRActivityController::getInstance()->loginEventData();
    recordGaid();
    HVRGameController::getInstance()->recordPushData();
}

// Sends the advertising identifier once, as a filled recordedGaid ends later calls early. A
// missing identifier or refused consent leaves recordedGaid empty, so a later call can try again
// and until then both track methods send nothing.
void HVRBuildingScene::recordGaid() {
    HVRGlobalData* data = HVRGlobalData::shared();
    if (!data->recordedGaid.empty()) return;
    if (data->gaid.empty() || data->gaid == kMissedGaid) {
        data->gaid = kMissedGaid;
        return;
    }
    if (!HVRAdConsent::mayReport()) return;
    // Set before the command goes out, without waiting for a reply, so a second call in between
    // does not send it twice.
    data->recordedGaid = data->gaid;
    (new UserBindGaidCommand(data->gaid))->sendAndRelease();
}

void HVRBuildingScene::getFriendsData() {
    noteLater("getFriendsData");
    HVRGoldMineController* mine = HVRGoldMineController::getInstance();
    if (!mine->friendSwitch) return;
    // The first pass merely starts the loading; requests and the waiting count are handled by a
    // call made after the friends have arrived.
    if (!mine->friendsLoaded) {
        mine->startGetFriendsData();
        return;
    }
    mine->checkHasNewApplyForMe();
    if (!mine->isIdle()) setWaitKugongCount(mine->getHelpCount() + 1);
}

// --- timed task activities ---

void HVRBuildingScene::startTimerCompForPla(Ref*) {
    noteLater("startTimerCompForPla");
    // Restarting moves the next check to ten seconds from now and keeps a single timer.
    unschedule(kTimedTaskKey);
    schedule([this](float dt) { timerCompForPlay(dt); }, 10, kTimedTaskKey);
}

// Looks for the first task that has ended or is no longer known, asks the server about its
// activity and drops it from the controller's own list, which is held by reference. A task whose
// stop time equals the current second still counts as running.
void HVRBuildingScene::timerCompForPlay(float) {
    HVRCompTimeForPlayController* tasks = HVRCompTimeForPlayController::getInstance();
    std::vector<std::string>& ids = tasks->getTaskTimer();
    const int now = HVRGlobalData::shared()->getTimeStamp();
    for (auto id = ids.begin(); id != ids.end(); ++id) {
        const _taskInfo* task = tasks->getCompTimeForPlayTaskInfoById(*id);
        if (task && task->stopTime >= now) continue;
        (new CompTimeForPlayInfoCommand(tasks->getActIdByTaskId(*id)))->sendAndRelease();
        // Erasing invalidates the iterator, so the method has to return without continuing the
        // loop. The timer stops as well; remaining tasks wait until startTimerCompForPla sets it
        // again.
        ids.erase(id);
        unschedule(kTimedTaskKey);
        return;
    }
}

// --- advertising conversion reports ---

std::string HVRBuildingScene::simple_xor(const std::string& text, const std::string& key) {
    // An empty key must be caught here, since the index below is taken modulo its length.
    if (text.empty() || key.empty()) return "";
    std::string out(text.size(), '\0');
    // The key repeats along the text, and applying the same key again restores it: 'A' (65) with
    // 'B' (66) gives 3, and 3 with 66 gives 65.
    for (size_t i = 0; i < text.size(); ++i) out[i] = static_cast<char>(text[i] ^ key[i % key.size()]);
    return out;
}

// Encodes in the form style, where a space becomes a plus: "a b/c" turns into "a+b%2Fc". The
// signature in trackTencent is computed over this output, so a change here changes the signature
// too.
std::string HVRBuildingScene::UrlEncode(const std::string& text) {
    std::string out;
    // Unsigned, because std::isalnum must not get a negative value and %02X has to print bytes
    // above 127 as two digits.
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
            out += static_cast<char>(c);
        } else if (c == ' ') {
            out += '+';
        } else {
            char hex[4];
            std::snprintf(hex, sizeof hex, "%%%02X", c);
            out += hex;
        }
    }
    return out;
}

std::string HVRBuildingScene::deviceIdHash() {
    // A reference, so the stored identifier itself turns to upper case and the hash comes out the
    // same whatever case it arrived in. recordGaid only tests it for emptiness and is not
    // affected.
    std::string& gaid = HVRGlobalData::shared()->recordedGaid;
    std::transform(gaid.begin(), gaid.end(), gaid.begin(), [](unsigned char c) { return std::toupper(c); });
    return HVRCommonUtils::md5Hex(gaid);
}

// Returns false with nothing sent when the host is not configured, no identifier was recorded or
// consent is lacking. True means the request was handed to the client, not that it was answered.
bool HVRBuildingScene::trackDBM() {
    const std::string host = HVRSettings::get("dbmActivityHost");
    if (host.empty() || HVRGlobalData::shared()->recordedGaid.empty() || !HVRAdConsent::mayReport()) return false;
    const std::string url = host + "/ddm/activity/src=" + HVRSettings::get("dbmAdvertiserSource") +
                            ";cat=" + HVRSettings::get("dbmActivityCategory") + ";type=invmedia;dc_muid=" +
                            deviceIdHash() + ";ord=" + std::to_string(HVRGlobalData::shared()->getTimeStamp());
    sendGet(url);
    m_lastTrackUrl = url;
    return true;
}

// Builds the report in layers: sign the plain address, append the signature to the query, scramble
// the query with the XOR key, then turn it into Base64 and encode that for the address. The order
// matters, because the signature covers the readable text and not the scrambled one.
bool HVRBuildingScene::trackTencent() {
    const std::string host = HVRSettings::get("tencentConversionHost");
    const std::string signKey = HVRSettings::get("tencentSignKey");
    const std::string xorKey = HVRSettings::get("tencentEncryptKey");
    if (host.empty() || signKey.empty() || xorKey.empty() || HVRGlobalData::shared()->recordedGaid.empty() ||
        !HVRAdConsent::mayReport())
        return false;
    const std::string muid = deviceIdHash();
    // Taken once and used both in the signed text and in the query; reading the clock twice could
    // give two different seconds and a signature that does not fit.
    const std::string seconds = std::to_string(HVRGlobalData::shared()->getTimeStamp());
    const std::string base = host + "/conv/app/" + HVRSettings::get("tencentAppId") + "/conv";
    const std::string plain = base + "?muid=" + muid + "&conv_time=" + seconds;
    const std::string sign = HVRCommonUtils::md5Hex(signKey + "&GET&" + UrlEncode(plain));
    const std::string query = "muid=" + muid + "&conv_time=" + seconds + "&sign=" + sign;
    const std::string scrambled = simple_xor(query, xorKey);
    // The scrambled text can contain any byte, zero included, so it is passed on by its range and
    // not as a C string.
    const std::string v = HVRDevice::base64Encode(std::vector<unsigned char>(scrambled.begin(), scrambled.end()));
    // Base64 may contain plus, slash and equals signs, which have a meaning of their own in a
    // query, hence the second encoding.
    const std::string url = base + "?v=" + UrlEncode(v) + "&conv_type=MOBILEAPP_ACTIVITE&app_type=IOS&advertiser_id=" +
                            HVRSettings::get("tencentAdvertiserId");
    sendGet(url);
    m_lastTrackUrl = url;
    return true;
}

// --- the faction choice ---

void HVRBuildingScene::showSelectGroup(float) {
    if (HVRShowSelectGroupDlg* dialog = HVRShowSelectGroupDlg::create())
        HVRDialogController::getInstance()->addDialog(dialog, false, true);
}

// --- help typewriters ---

namespace {

constexpr const char* kHelpBoard = "m_desNode1";
constexpr const char* kFeedbackBoard = "m_desNode2";
constexpr const char* kFeedbackText = "Help";

}  // namespace

std::string HVRBuildingScene::helpBoardText() {
    return HVRRecordHelpers::text("101230") + "\n" + HVRRecordHelpers::text("101231");
}

HVRLabel* HVRBuildingScene::getHelpBubble(const std::string& board) const {
    Node* holder = getLayoutMember(board);
    return holder ? dynamic_cast<HVRLabel*>(holder->getChildByTag(kHelpBubbleTag)) : nullptr;
}

// Types the text letter by letter into a label above the board, pauses, hides it and calls the
// given method, which usually schedules the next round. Without the board it returns at once and
// does not call that method, which also ends the repetition.
void HVRBuildingScene::typeOnBoard(const std::string& board, const std::string& text, void (HVRBuildingScene::*then)()) {
    Node* holder = getLayoutMember(board);
    if (!holder) return;
    HVRLabel* bubble = getHelpBubble(board);
    // The label is found again by its tag, so each board keeps one that is reused in later rounds.
    if (!bubble) {
        bubble = HVRLabel::create("", 20);
        bubble->setPosition(Vec2(holder->getContentSize().width / 2, holder->getContentSize().height + 30));
        holder->addChild(bubble, 1, kHelpBubbleTag);
    }
    // Typing that is still under way would otherwise go on writing into the same label.
    bubble->stopAllActions();
    bubble->setString("");
    bubble->setVisible(true);
    std::vector<FiniteTimeAction*> steps;
    // Counts characters and not bytes, so a letter of several bytes is never cut in half.
    const int letters = static_cast<int>(HVRUtf8Utils::strlen(text));
    for (int shown = 1; shown <= letters; ++shown) {
        // Each step holds its own copy of the text so far: "Help" gives "H", "He", "Hel" and
        // "Help", one per kTypeSeconds.
        const std::string typed = HVRUtf8Utils::utf8sub(text, 0, shown);
        steps.push_back(DelayTime::create(kTypeSeconds));
        steps.push_back(CallFunc::create([bubble, typed] { bubble->setString(typed); }));
    }
    steps.push_back(DelayTime::create(kTypedPauseSeconds));
    steps.push_back(CallFunc::create([this, bubble, then] {
        bubble->setString("");
        bubble->setVisible(false);
        (this->*then)();
    }));
    bubble->runAction(Sequence::create(steps));
}

// The help board is typed at once, again after kHelpAgainSeconds, and from then on with
// kHelpLaterSeconds between rounds.
void HVRBuildingScene::onShowHTPAnim() { typeOnBoard(kHelpBoard, helpBoardText(), &HVRBuildingScene::onShowHTPAgainAnim); }

void HVRBuildingScene::onShowHTPAgainAnim() {
    scheduleOnce([this](float) { typeOnBoard(kHelpBoard, helpBoardText(), &HVRBuildingScene::onShowHTPAgainLaterAnim); },
                 kHelpAgainSeconds, "HVRBuildingScene::onShowHTPAgainAnim");
}

void HVRBuildingScene::onShowHTPAgainLaterAnim() {
    // Names itself as the follow-up, which makes the last stage repeat for as long as the board
    // exists.
    scheduleOnce([this](float) { typeOnBoard(kHelpBoard, helpBoardText(), &HVRBuildingScene::onShowHTPAgainLaterAnim); },
                 kHelpLaterSeconds, "HVRBuildingScene::onShowHTPAgainLaterAnim");
}

// Follows the same three stages as the help board, but with its own board and timer names, so the
// two run side by side without cancelling each other.
void HVRBuildingScene::onShowFeedbackAnim() {
    typeOnBoard(kFeedbackBoard, kFeedbackText, &HVRBuildingScene::onShowFeedbackAgainAnim);
}

void HVRBuildingScene::onShowFeedbackAgainAnim() {
    scheduleOnce(
        [this](float) { typeOnBoard(kFeedbackBoard, kFeedbackText, &HVRBuildingScene::onShowFeedbackAgainLaterAnim); },
        kHelpAgainSeconds, "HVRBuildingScene::onShowFeedbackAgainAnim");
}

void HVRBuildingScene::onShowFeedbackAgainLaterAnim() {
    scheduleOnce(
        [this](float) { typeOnBoard(kFeedbackBoard, kFeedbackText, &HVRBuildingScene::onShowFeedbackAgainLaterAnim); },
        kHelpLaterSeconds, "HVRBuildingScene::onShowFeedbackAgainLaterAnim");
}

// --- the attention zoom ---

namespace {

int guardType() {
    return HVRRecordHelpers::parseInt(HVRDictReader::getString(HVRRecordHelpers::dbItem("400000"), "guard"));
}

}  // namespace

bool HVRBuildingScene::isGeneralOnFormationBuilding() const {
    const int type = guardType();
    // A type of zero or less means that no building is set, and the lookup also gives false when
    // no such building stands in the city.
    return type > 0 && getBuildingNode(HVRBuildingController::getInstance()->getMaxLvBuildByType(type, 999));
}

// Centres the map on the guard building or, failing that, on the last selected one, and starts the
// stepwise zoom. It returns false and moves nothing when there is no target or no map.
bool HVRBuildingScene::showAttention() {
    // The saved tutorial step: no zoom while the tutorial has one.
    const std::string savedStep = HVRGlobalData::shared()->playerInfo.uid + "guideStep";
    if (!UserDefault::getInstance()->getStringForKey(savedStep.c_str()).empty()) return false;
    HVRBuilding* target = nullptr;
    if (isGeneralOnFormationBuilding())
        target = getBuildingNode(HVRBuildingController::getInstance()->getMaxLvBuildByType(guardType(), 999));
    else if (m_lastSelectedPosition >= 0)
        target = getBuildingNodeAt(m_lastSelectedPosition);
    if (!target || !m_mapLayer) return false;
    m_attentionPoint = middleOf(target);
    // Zero duration and the present scale: the map is centred first, and the zoom is left to the
    // timer.
    onMoveToPos(m_attentionPoint.x, m_attentionPoint.y, 2, 0, m_mapLayer->getScale(), true, false);
    // A second call during a zoom must not leave two timers adding their steps.
    unschedule(kAttentionKey);
    schedule([this](float dt) { showAttention1(dt); }, kAttentionTick, kAttentionKey);
    return true;
}

void HVRBuildingScene::showAttention1(float) {
    if (!m_mapLayer) return;
    // Capping makes the last step land exactly on kAttentionScale, so the test below is sure to
    // stop the timer. A map already zoomed in further is brought back to that scale on the first
    // tick.
    const float scale = std::min(kAttentionScale, m_mapLayer->getScale() + kAttentionStep);
    // Every tick centres on the saved point again, so the building stays in the middle while the
    // scale grows.
    onMoveToPos(m_attentionPoint.x, m_attentionPoint.y, 2, 0, scale, true, false);
    if (scale >= kAttentionScale) unschedule(kAttentionKey);
}
