/*
 * Runs the wheel dialog: it shows the chips and the spin price, sends the draw, and presents the
 * reward. A spin is a chain of notices: the wheel's notice reaches onRotateNotice, which sends the
 * command; onDrawReply stores the result and hands the code to the wheel; a second wheel notice
 * starts the pop-up, and two timers then lead through doRewardAct to rewardAniBack. m_reply,
 * m_rewardCode and m_rewardCount carry the result along this chain, and m_reply with the count
 * also tells whether the reward is still to be presented. isChipEnough is the one place that
 * unlocks the wheel again, so the paths that keep the dialog open end there.
 */
#include "view/dialog/Lottery/LotteryActView.h"

#include <new>

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/GUI/HVRWaitView.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRGameDataNotifications.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRLotteryNotifications.h"
#include "Ext/HVRNotificationCenter.h"
#include "Ext/HVRNumberText.h"
#include "Ext/HVRTextHelpers.h"
#include "command/NetResult.h"
#include "command/RewardCommands.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRLotteryController.h"
#include "controller/HVRParticleController.h"
#include "controller/HVRSoundController.h"
#include "controller/SelfParticle.h"
#include "model/HVRDictReader.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"
#include "view/dialog/HVRUseToolDlg.h"
#include "view/dialog/Lottery/LotteryAct2View.h"
#include "view/dialog/Lottery/LotteryActCell.h"
#include "view/dialog/Lottery/LotteryRotateView.h"
#include "view/guiExt/HVRParticleFireAni.h"

using namespace engine;
using HVRRecordHelpers::text;
using Kind = HVRLayoutMembers::Kind;
using R = HVRDictReader;

namespace {

constexpr const char* kOwner = "Classes/view/dialog/Lottery/LotteryActView";
// The scheduler finds a timer by its key, so onExit must use the same three keys that started the
// timers.
constexpr const char* kTickKey = "LotteryActView::tick";
constexpr const char* kPopKey = "LotteryActView::pop";
constexpr const char* kBackKey = "LotteryActView::back";
// init loads these sheets and the destructor gives them back; both walk this one list, which keeps
// the calls paired.
constexpr int kSheets[] = {11, 8};
constexpr double kDaySeconds = 86400;
constexpr const char* kChestCode = "100";

HVRLotteryController* lottery() { return HVRLotteryController::shared(); }
HVRNotificationCenter* centre() { return HVRNotificationCenter::sharedNotificationCenter(); }
HVRGlobalData* data() { return HVRGlobalData::shared(); }

}  // namespace

LotteryActView* LotteryActView::create(bool playOpenAnimation) {
    auto* dialog = new (std::nothrow) LotteryActView();
    if (!dialog) return nullptr;
    return autoreleasedOrNull(dialog, dialog->init(playOpenAnimation));
}

LotteryActView::~LotteryActView() {
    if (m_sheetsLoaded)
        for (int sheet : kSheets) HVRLoadSprite::doResourceByCommonIndex(sheet, false);
}

// The shared table comes first, so resources, chips and the chest look the same here as on the
// wheel. Other codes take their own icon, where the cell would use its two item pictures or the
// chest.
std::string LotteryActView::pictureOfCode(const std::string& code) {
    if (const char* picture = LotteryActCell::sharedPictureOf(code)) return picture;
    return HVRCommonUtils::getIcon(code);
}

bool LotteryActView::init(bool playOpenAnimation) {
    if (!HVRBaseDialog::init()) return false;
    for (int sheet : kSheets) HVRLoadSprite::doResourceByCommonIndex(sheet, true);
    // Set before the layout is loaded, so that a dialog whose layout fails still gives its sheets
    // back in the destructor, while one that failed earlier releases nothing.
    m_sheetsLoaded = true;
    // The names must be registered before CCBLoadFile, which hands each layout member to
    // onAssignCCBMemberVariable and from there to m_ui.bind.
    m_ui.add(Kind::Node, {"m_listNode", "m_superNode", "m_popNode", "m_aniGuide", "m_aniNode", "m_particleNode",
                          "m_lightNode", "m_buyNode", "m_fireNode", "m_colorLayer"});
    m_ui.add(Kind::Label, {"m_chipTTF2", "m_infoTTF1", "m_infoTTF2", "m_infoTTF3", "m_superTTF", "m_goldTTF",
                           "m_goldNum", "m_timeTTF"});
    m_ui.add(Kind::Sprite, {"m_superBg", "m_superIcon", "m_bg0", "m_bg1", "m_arrowSp"});
    m_ui.add(Kind::Button, {"m_buyBtn"});
    Node* root = CCBLoadFile(kLayout, this, this);
    if (!root) return false;
    setContentSize(root->getContentSize());

    const Size window = Director::getInstance()->getWinSize();
    // The extra height is cut to whole units: with 151 the list moves down by 75, as the halving
    // is an integer division, and the buy node by the full 151.
    const int extra = static_cast<int>(getExtendHeight());
    Sprite* bg0 = m_ui.sprite("m_bg0");
    const float height = bg0 ? bg0->getContentSize().height : 0;
    // Backgrounds are only stretched, not shrunk, and both use the height of m_bg0: a window of
    // 1200 over a picture of 800 gives a scale of 1.5.
    if (height > 0 && window.height > height)
        for (const char* name : {"m_bg0", "m_bg1"})
            if (Sprite* bg = m_ui.sprite(name)) bg->setScaleY(window.height / height);
    if (Node* list = m_ui.node("m_listNode")) list->setPositionY(list->getPositionY() - static_cast<float>(extra / 2));
    if (Node* buy = m_ui.node("m_buyNode")) buy->setPositionY(buy->getPositionY() - static_cast<float>(extra));
    if (Node* shade = m_ui.node("m_colorLayer")) {
        shade->setContentSize(window);
        shade->setPositionY(shade->getPositionY() - static_cast<float>(extra));
    }

    // The layer is made once and used again for each pop-up; showPopParticle attaches it and
    // removePopParticle detaches it.
    m_popLayer = Layer::create();
    initRewardMap();
    m_ui.setVisible("m_superNode", false);
    m_ui.setVisible("m_superIcon", false);
    m_ui.setText("m_infoTTF1", text("111105"));
    m_ui.setVisible("m_infoTTF2", false);
    m_ui.setText("m_superTTF", text("111104", {"5"}));
    m_ui.setText("m_goldTTF", text("111116"));
    m_ui.setText("m_goldNum", text("102153"));
    m_ui.setVisible("m_aniGuide", !UserDefault::getInstance()->getBoolForKey(LotteryRotateView::kGuideKey));
    m_ui.setVisible("m_lightNode", false);
    if (Node* fire = m_ui.node("m_fireNode")) {
        for (float x : {50.0f, 555.0f}) {
            if (HVRParticleFireAni* effect = HVRParticleFireAni::create()) {
                effect->setPosition(Vec2(x, 0));
                fire->addChild(effect);
            }
        }
    }
    // The idle timeline "0" starts from the callback, so it does not cut the fade short.
    if (playOpenAnimation) runTimeline("FadeIn", [this] { runTimeline("0"); });
    m_ui.setVisible("m_arrowSp", false);
    // The flag sits in the shared controller and so outlives a dialog: a draw sent before this one
    // opened may still be unanswered. The wait view then covers the shade's area until onDrawReply
    // or onExit removes it.
    if (lottery()->getSendCMD()) {
        if (Node* shade = m_ui.node("m_colorLayer")) {
            const Size size = shade->getContentSize();
            m_wait = HVRWaitView::show(this, shade->getPosition() + Vec2(size.width / 2, size.height / 2), size, -1, 0);
        }
        setShade(true);
    }
    return true;
}

void LotteryActView::initRewardMap() {
    LotteryRotateView::RewardMap map;
    if (Array* cells = lottery()->getLotteryReward()) {
        int index = 0;
        for (Ref* cell : *cells) {
            // The index also moves on for an entry that is not a string, so the later rewards keep
            // their slots on the wheel and the bad one just leaves a gap.
            if (auto* entry = dynamic_cast<String*>(cell)) map[index] = HVRRecordHelpers::splitKeepingEmpty(entry->getString(), ":");
            ++index;
        }
    }
    Node* holder = m_ui.node("m_aniNode");
    if (!holder) return;
    // Clearing the holder first lets the method run again without stacking a second wheel under
    // the same tag.
    holder->removeAllChildren();
    LotteryRotateView* wheel = LotteryRotateView::create();
    if (!wheel) return;
    wheel->setRotateData(map, false);
    wheel->setTag(kWheelTag);
    holder->addChild(wheel);
}

// The wheel is looked up by tag each time instead of being kept in a member, so the result is null
// when it could not be created; callers must check it.
LotteryRotateView* LotteryActView::getWheel() const {
    Node* holder = m_ui.node("m_aniNode");
    return holder ? dynamic_cast<LotteryRotateView*>(holder->getChildByTag(kWheelTag)) : nullptr;
}

// Observers and the one-second tick start here and end in onExit, so they live only while the
// dialog is on stage. The closing isChipEnough sets the wheel, the shade and the buy node to match
// the current chips and a possible wait.
void LotteryActView::onEnter() {
    HVRBaseDialog::onEnter();
    setTitleName(text("111100"));
    setTouchEnabled(true);
    centre()->addObserver(this, &LotteryActView::onDrawReply, notice::kLotteryActViewCmd);
    centre()->addObserver(this, &LotteryActView::onRotateNotice, notice::kLotteryRotateView);
    schedule([this](float dt) { onGameTick(dt); }, 1.0f, kTickKey);
    updateAccount();
    isChipEnough();
}

// The timers are stopped before the reward is handled, so the pop-up's own timer cannot present it
// a second time. A count other than 0 means it has not been presented yet, since doRewardAct
// resets it. The chest is left out because its branch plays a fade and opens another dialog.
void LotteryActView::onExit() {
    setTouchEnabled(false);
    centre()->removeObserver(this, notice::kLotteryActViewCmd);
    centre()->removeObserver(this, notice::kLotteryRotateView);
    unschedule(kBackKey);
    unschedule(kTickKey);
    unschedule(kPopKey);
    // Closed during the pop-up: the player still sees the reward's hint (the chest's board opens
    // from the city next time).
    if (m_reply && !m_rewardCode.empty() && m_rewardCount != 0 && m_rewardCode != kChestCode) doRewardAct();
    removeWait();
    HVRBaseDialog::onExit();
}

// Claims the touch without a hit test.
bool LotteryActView::onTouchBegan(Touch*, Event*) { return true; }

void LotteryActView::setShade(bool visible) { m_ui.setVisible("m_colorLayer", visible); }

void LotteryActView::removeWait() {
    if (m_wait) m_wait->remove();
    m_wait = nullptr;
}

// --- account and countdown ---

void LotteryActView::updateAccount() {
    m_ui.setText("m_chipTTF2", CC_CMDITOA(data()->resources.chip));
    const int price = lottery()->getLotteryCost1();
    // A price of 0 or less counts as a free spin and takes the text without an amount.
    m_ui.setText("m_infoTTF3", price > 0 ? text("111125", {CC_CMDITOA(price)}) : text("111124"));
}

// Brings the controls in line with the balance: everything is first reset to the state for enough
// chips, then the shortage branch overrides it. With a price of 100 and 80 chips the difference is
// 20, so the buy node and shade appear and the wheel is locked. A free spin passes with no chips
// at all.
bool LotteryActView::isChipEnough() {
    m_ui.setVisible("m_buyNode", false);
    setShade(m_wait.get() != nullptr);
    if (ControlButton* buy = m_ui.button("m_buyBtn")) buy->setEnabled(true);
    LotteryRotateView* wheel = getWheel();
    const int price = lottery()->getLotteryCost1();
    if (price - data()->resources.chip > 0) {
        m_ui.setVisible("m_buyNode", true);
        if (wheel) wheel->setEnabled(false);
        setShade(true);
        // Fills in the countdown at once; otherwise the label would keep its old text until the
        // next tick.
        onGameTick();
        return false;
    }
    // With enough chips the wheel still stays locked while an earlier draw is waiting for its
    // answer.
    if (wheel) wheel->setEnabled(!m_wait);
    return true;
}

void LotteryActView::onGameTick(float) {
    // The countdown belongs to the buy node, so the tick does nothing while that is hidden.
    if (!m_ui.isVisible("m_buyNode")) return;
    const double now = data()->getTimeStamp();
    if (data()->tomorrowTime <= now) {
        // The day must be added before isChipEnough is called, because that calls back into this
        // method when chips are short. Each pass moves the limit one day on, so after two missed
        // days the calls nest twice and then stop.
        data()->tomorrowTime += kDaySeconds;
        // A new day brings its free spin.
        updateAccount();
        isChipEnough();
    }
    m_ui.setText("m_timeTTF", text("111128", {CC_SECTOA(static_cast<int>(data()->tomorrowTime - now))}));
}

// --- the wheel and the draw ---

void LotteryActView::answerWheel(const std::string& code) {
    // The reward code and the word "error" travel in the same string.
    centre()->postNotification(notice::kLotteryActViewGet, String::create(code));
}

void LotteryActView::sendDraw() {
    // Only one draw may be pending; the flag is raised before the command goes out, so a second
    // request stops here.
    if (lottery()->getSendCMD()) return;
    lottery()->setSendCMD(true);
    (new LotteryActCommand(1, -1, 0))->sendAndRelease();
}

// Maps the wheel's notices to effects and steps of the spin. The texts under "key" and "value"
// must match what the wheel posts; an unknown key is ignored.
void LotteryActView::onRotateNotice(Ref* object) {
    auto* notice = dynamic_cast<Dictionary*>(object);
    if (!notice) return;
    const std::string key = R::getString(notice, "key");
    const std::string value = R::getString(notice, "value");
    Node* particles = m_ui.node("m_particleNode");
    Sprite* arrow = m_ui.sprite("m_arrowSp");
    if (key == "LOTTERYACTVIEW_SEND") {
        // Locked for the whole spin: it is released through rewardAniBack, at once on an error,
        // otherwise after the pop-up and the pause that follows it.
        if (LotteryRotateView* wheel = getWheel()) wheel->setEnabled(false);
        sendDraw();
        for (int n : {1, 2}) {
            SelfParticle* particle = HVRParticleController::createParticle("LuckTurntable_" + std::to_string(n));
            if (!particle || !particles) continue;
            // The negative scale turns the effect round on both axes, and the offset moves it to
            // the other side, for a spin marked "1".
            if (R::getString(notice, "value1") == "1") {
                particle->setScale(-1);
                particle->setPosition(Vec2(-286, 0));
            }
            particles->addChild(particle);
        }
        m_ui.setVisible("m_arrowSp", true);
        m_ui.setVisible("m_lightNode", true);
        runTimeline("1");
    } else if (key == "LOTTERYACTVIEW_COM") {
        if (value == "error") {
            m_ui.setVisible("m_arrowSp", false);
            if (arrow) arrow->stopAllActions();
            // An error skips the pop-up, so the arrow, which removePopParticle would otherwise
            // stop and hide, is handled here.
            rewardAniBack();
        } else {
            showPopParticle();
        }
        if (particles) particles->removeAllChildren();
        m_ui.setVisible("m_lightNode", false);
        runTimeline("0");
    } else if (key == "HIDEGUIDENODE") {
        m_ui.setVisible("m_aniGuide", false);
    } else if (key == "REMOVEPARTICLE") {
        if (value == "0" && particles) particles->removeAllChildren();
        if (value == "1") m_ui.setVisible("m_lightNode", false);
    }
}

void LotteryActView::onDrawReply(Ref* object) {
    Dictionary* params = NetResult::dataDictionary(object);
    m_reply = params;
    // The pending draw is answered: the wheel may be flicked again.
    removeWait();
    // Missing data and a filled errorCode are treated alike. The wheel must be answered in either
    // case, as its closing notice is what unlocks the dialog.
    if (!params || !R::getString(params, "errorCode").empty()) {
        answerWheel("error");
        return;
    }
    // Has to come before the chip reward is subtracted from the label below, or it would write the
    // full balance over it. With 1500 chips after winning 500, the label reads 1000 until
    // rewardAniBack.
    updateAccount();
    std::string code, count;
    bool item = false;
    if (!HVRLotteryController::wheelResultOf(params, code, count, item)) {
        answerWheel("error");
        return;
    }
    m_rewardCode = code;
    m_rewardCount = HVRRecordHelpers::parseInt(count);
    m_itemReward = item;
    // The chips won show once the pop-up is over.
    if (code == "12") m_ui.setText("m_chipTTF2", CC_CMDITOA(data()->resources.chip - m_rewardCount));
    answerWheel(code);
}

// --- the reward ---

void LotteryActView::showPopParticle() {
    // With no result stored there is nothing to show, but the follow-up still runs, since its
    // timer is what unlocks the wheel.
    if (m_rewardCount == 0 && m_rewardCode.empty()) {
        removePopParticle(true);
        return;
    }
    // Detaches the reused layer and drops old particles before the layer is added again; a node
    // that still has a parent must not be added to another.
    removePopParticle(false);
    Node* pop = m_ui.node("m_popNode");
    if (pop && m_popLayer) pop->addChild(m_popLayer.get());
    for (int n : {1, 2, 3})
        HVRParticleController::addToBlendBatch(m_popBatches, m_popLayer.get(),
                                               HVRParticleController::createParticle("MallBag_" + std::to_string(n)));
    // The layer outlives the pop-up, and so does the last reward picture on it, which is taken
    // away by its tag.
    m_popLayer->removeChildByTag(kRewardPictureTag);
    const std::string picture = pictureOfCode(m_rewardCode);
    Sprite* sprite = m_itemReward ? HVRLoadSprite::createSprite(picture, true, HVRLoadSpriteType_Goods)
                                  : HVRLoadSprite::createSprite(picture);
    if (sprite) {
        sprite->setTag(kRewardPictureTag);
        sprite->setScale(0.1f);
        // The picture grows past its final size to 1.5 and settles at 1.2 after half a second,
        // which leaves one second of the pop-up at rest.
        sprite->runAction(Sequence::create({ScaleTo::create(0.35f, 1.5f), ScaleTo::create(0.15f, 1.2f)}));
        m_popLayer->addChild(sprite);
    }
    HVRSoundController::sharedSound()->stopAllEffects();
    HVRSoundController::sharedSound()->playEffects("ui_loteryrwd");
    scheduleOnce([this](float) { removePopParticle(true); }, 1.5f, kPopKey);
}

void LotteryActView::removePopParticle(bool followUp) {
    // Clearing m_popNode only detaches the layer, so the batches have to be taken off the layer
    // one by one. The followUp flag separates plain clean-up before a new pop-up from the end of
    // one.
    for (auto it = m_popBatches.rbegin(); it != m_popBatches.rend(); ++it)
        if (*it) (*it)->removeFromParent();
    m_popBatches.clear();
    if (Node* pop = m_ui.node("m_popNode")) pop->removeAllChildren();
    if (!followUp) return;
    doRewardAct();
    m_ui.setVisible("m_arrowSp", false);
    if (Sprite* arrow = m_ui.sprite("m_arrowSp")) arrow->stopAllActions();
    // The wheel stays locked for these three seconds too, so a full reward sequence takes 1.5 + 3
    // = 4.5 seconds from the start of the pop-up.
    scheduleOnce([this](float) { rewardAniBack(); }, 3.0f, kBackKey);
}

void LotteryActView::rewardAniBack() {
    // Writes the full balance and so reveals the chips that onDrawReply held back. It relies on
    // doRewardAct leaving m_rewardCode in place.
    if (m_rewardCode == "12") m_ui.setText("m_chipTTF2", CC_CMDITOA(data()->resources.chip));
    isChipEnough();
}

void LotteryActView::doRewardAct() {
    // Presents a reward once: the reply is dropped at the end, so a later call, such as the one
    // from onExit, returns here.
    if (!m_reply || m_reply->count() == 0 || (m_rewardCode.empty() && m_rewardCount == 0)) return;
    if (m_rewardCode == kChestCode) {
        // The board opens only after the fade, from the timeline's callback, so the dialog is
        // still on stage when this method returns.
        runTimeline("FadeOut", [this] { closeComplete(); });
    } else {
        HVRCommonUtils::flyHintWithDefault(pictureOfCode(m_rewardCode), "",
                                           text("104913", {lottery()->getLotteryName(HVRRecordHelpers::parseInt(m_rewardCode), m_rewardCount)}),
                                           1, 3.0f, 0);
    }
    m_reply = nullptr;
    m_rewardCount = 0;
}

void LotteryActView::closeComplete() {
    runTimeline("0");
    lottery()->actInfo.type = 2;
    // closeSelf may drop the last reference to the dialog; this one keeps it alive until the
    // method has ended.
    HVRSafeObject<LotteryActView> self(this);
    closeSelf();
    HVRSoundController::sharedSound()->playEffects("ui_putdown");
    if (LotteryAct2View* board = LotteryAct2View::create())
        HVRDialogController::getInstance()->addDialogInView(board, true, false, false);
}

void LotteryActView::onBuyBtnClick(Ref*, Control::EventType) {
    if (HVRUseToolDlg* buy = HVRUseToolDlg::create("lottery.buy1", Dictionary::create(), "111101"))
        HVRDialogController::getInstance()->addDialogInView(buy, true, false, false);
}

// --- layout binding ---

SelectorResolver::MenuItemHandler LotteryActView::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) { return {}; }

SelectorResolver::ControlHandler LotteryActView::onResolveCCBCCControlSelector(Ref* target, const std::string& selectorName) {
    HVR_BIND_SELECTOR_TARGET_CHECK();
    HVR_BIND_CONTROL_SELECTOR("onBuyBtnClick", onBuyBtnClick);
    return {};
}

// Called by the layout loader during init, once for each named member. The target check comes
// first, so that only members meant for this dialog reach m_ui.
bool LotteryActView::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    return m_ui.bind(memberName, node, kOwner);
}
