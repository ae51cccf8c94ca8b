/*
 * Leads the player from logging in, through binding, to the gold of the binding and then to the
 * gold mine. init picks the texts and buttons from two facts: the stored bound id and the
 * controller's goldReward. A login click ends in a notification, which after a short delay sends
 * the bind command; a collect click sends its own command and books the reply. Both paths can end
 * in openGoldMine, which replaces this view.
 */
#include "view/dialog/facebook/FacebookCollectView.h"

#include <cstdint>
#include <utility>

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRCommonUtilsVisual.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRFBUtilies.h"
#include "Ext/HVRGameDataNotifications.h"
#include "Ext/HVRHostNotifications.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRNotificationCenter.h"
#include "command/AccountCommands.h"
#include "command/FriendCommands.h"
#include "command/NetResult.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRGameController.h"
#include "controller/HVRSocialController.h"
#include "model/HVRDictReader.h"
#include "model/HVRGlobalData.h"
#include "model/HVRPlayerInfo.h"
#include "model/HVRRecordHelpers.h"
#include "view/dialog/facebook/FacebookMineView.h"

using namespace engine;
using R = HVRDictReader;
using HVRRecordHelpers::text;

namespace {

// onExit cancels a pending delayUseData by this key, so a view that has left the screen doesn't
// bind.
constexpr char kDelayKey[] = "FacebookCollectView.delayUseData";
UserDefault* store() { return UserDefault::getInstance(); }
void show(Node* node, bool shown) {
    if (node) node->setVisible(shown);
}

}  // namespace

// Observing starts here and not in init, and the destructor ends it, so the pair matches even when
// init fails halfway.
FacebookCollectView::FacebookCollectView() {
    HVRNotificationCenter::sharedNotificationCenter()->addObserver(this, &FacebookCollectView::FacebookCallback,
                                                                   notice::kFBLoginSucess);
}

FacebookCollectView::~FacebookCollectView() {
    HVRNotificationCenter::sharedNotificationCenter()->removeObserver(this, notice::kFBLoginSucess);
    // Only a sheet that init loaded is given back; a view whose base init failed never asked for
    // it.
    if (m_sheetLoaded) HVRLoadSprite::doResourceByCommonIndex(kSheet, false);
}

bool FacebookCollectView::init() {
    if (!HVRBaseDialog::init()) return false;
    HVRLoadSprite::doResourceByCommonIndex(kSheet, true);
    m_sheetLoaded = true;
    // The first sprite gives the batch its texture and the step its height, and is itself the
    // first tile. Positions are top left corners: with a height of 100 and a window of 960, y runs
    // from -500 to 900, which makes 15 tiles.
    if (Sprite* first = HVRLoadSprite::createSprite("technology_09.png"); first && first->getTexture()) {
        if (SpriteBatchNode* batch = SpriteBatchNode::createWithTexture(first->getTexture(), 29)) {
            const float window = Director::getInstance()->getWinSize().height;
            const float height = first->getContentSize().height;
            Sprite* tile = first;
            for (float y = kTilesFrom; tile && y < window; y += height) {
                tile->setAnchorPoint(Vec2(0, 1));
                tile->setPosition(Vec2(0, y));
                batch->addChild(tile);
                if (height < 1) break;  // a picture under one point high would never cover the window
                tile = HVRLoadSprite::createSprite("technology_09.png");
            }
            addChild(batch);
        }
    }
    Node* root = CCBLoadFile(kLayout, this, this);
    if (!root) return false;
    setContentSize(root->getContentSize());
    changeBGHeight(m_viewBg.get());
    show(m_viewBg.get(), false);

    const std::string bound = store()->getStringForKey("facebookUserID");
    show(m_facebookNode.get(), bound.empty());
    show(m_collectBtn.get(), !bound.empty());
    if (!store()->getStringForKey("FaceBook_Name").empty()) {
        if (m_collectBtn) HVRCommonUtils::setButtonTitle(m_collectBtn.get(), text("107016"));
    } else {
        setLabelText(m_buttonTxt.get(), text("105287"));
    }
    // Three cases: no bound id asks for a login; a bound id with goldReward 0 counts as already
    // collected; a bound id with gold left offers the collecting.
    if (bound.empty()) {
        setLabelText(m_descTxt.get(), text("107002"));
        setLabelText(m_buttonTxt.get(), text("107001"));
    } else if (HVRSocialController::getInstance()->goldReward == 0) {
        showCollected("107051");
    } else {
        setLabelText(m_descTxt.get(), text("107003"));
        setLabelText(m_buttonTxt.get(), text("107001"));
        show(m_goldNode.get(), false);
    }
    setLabelText(m_rewardTxt.get(), std::to_string(HVRGlobalData::shared()->goldmineFb[1]));
    return true;
}

void FacebookCollectView::showCollected(const char* description) {
    show(m_facebookNode.get(), false);
    show(m_collectBtn.get(), true);
    setLabelText(m_descTxt.get(), text(description));
    setLabelText(m_buttonTxt.get(), "");
    if (m_collectBtn) HVRCommonUtils::setButtonTitle(m_collectBtn.get(), text("107016"));
}

void FacebookCollectView::onEnter() {
    HVRBaseDialog::onEnter();
    setTitleName(text("107050"));
}

void FacebookCollectView::onExit() {
    unschedule(kDelayKey);
    HVRGlobalData::shared()->outsideViewOpen = false;
    HVRBaseDialog::onExit();
}

// A bound account makes the click do nothing. A session still open is ended first, so the login
// starts afresh; its result comes back through FacebookCallback.
void FacebookCollectView::onFacebookClick(Ref*, Control::EventType) {
    if (!store()->getStringForKey("facebookUserID").empty()) return;
    if (HVRFBUtilies::fbIsLogin()) HVRFBUtilies::fbLogout();
    HVRGlobalData::shared()->outsideViewOpen = true;
    HVRFBUtilies::fbLogin();
}

void FacebookCollectView::FacebookCallback(Ref*) {
    scheduleOnce([this](float dt) { delayUseData(dt); }, 0.2f, kDelayKey);
}

// Without a stored temporary id there is nothing to bind. The bound id is read before the command
// goes out, so the choice below rests on the state before this bind. No callback is set, so the
// view moves on without using the reply here.
void FacebookCollectView::delayUseData(float) {
    const std::string uid = store()->getStringForKey("tmpFaceBook_uid");
    if (uid.empty()) return;
    const std::string boundBefore = store()->getStringForKey("facebookUserID");
    HVRGameController::getInstance()->showWaitInterface();
    (new UserBindCommand("", uid, "", "", "", UserBindCommand::kBind, "", store()->getStringForKey("tmpFaceBook_Name")))
        ->sendAndRelease();
    // Reward 0 with an earlier binding means collected, and the view stays open; reward 0 on a
    // first binding goes on to the mine.
    if (HVRSocialController::getInstance()->goldReward == 0 && !boundBefore.empty()) {
        showCollected("107051");
        return;
    }
    openGoldMine();
}

void FacebookCollectView::onCollectClick(Ref*, Control::EventType) {
    auto* command = new FBGetGlodMineCommand();
    command->setCallback(CallFuncO::create(this, &FacebookCollectView::collectCallback, nullptr));
    command->sendAndRelease();
}

void FacebookCollectView::collectCallback(Ref* result) {
    auto* outcome = dynamic_cast<NetResult*>(result);
    // A refusal keeps the gold and the reward as they were; the command showed the error.
    if (!outcome || outcome->getErrorCode() != NetResult::kSuccess) return;
    Dictionary* params = NetResult::dataDictionary(result);
    int64_t gold = 0;
    // Gold and reward are each taken only if the reply carries them; a missing gold leaves the
    // player's amount alone.
    if (R::readIfNumber(params, "gold", gold)) HVRRecordHelpers::ownPlayer().setGold(gold);
    if (Ref* reward = params ? params->objectForKey("goldReward") : nullptr) {
        // parseCollect gets a dictionary with goldReward alone, so no other key of the reply
        // reaches it.
        Dictionary* patch = Dictionary::create();
        patch->setObject(reward, "goldReward");
        HVRSocialController::getInstance()->parseCollect(patch);
    }
    // Posted after the gold is set, so that listeners read the new amount.
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kCityResourcesUpdate);
    openGoldMine();
}

void FacebookCollectView::openGoldMine() {
    // Closing may drop the last outside reference; the extra one keeps this object alive until the
    // new dialog is added, and release must stay the last statement.
    retain();
    closeSelf();
    if (FacebookMineView* view = FacebookMineView::create())
        HVRDialogController::getInstance()->addDialogInView(view, true);
    release();
}

// Finds a bound node by its layout name, comparing text and not pointers; null means an unknown
// name or a node the layout didn't bind.
Node* FacebookCollectView::member(const std::string& name) const {
    const std::pair<const char*, Node*> members[] = {
        {"m_viewBg", m_viewBg.get()},           {"m_buttonTxt", m_buttonTxt.get()},
        {"m_descTxt", m_descTxt.get()},         {"m_rewardTxt", m_rewardTxt.get()},
        {"m_loginBtn", m_loginBtn.get()},       {"m_collectBtn", m_collectBtn.get()},
        {"m_facebookNode", m_facebookNode.get()}, {"m_goldNode", m_goldNode.get()}};
    for (const auto& [key, node] : members)
        if (name == key) return node;
    return nullptr;
}

SelectorResolver::ControlHandler FacebookCollectView::onResolveCCBCCControlSelector(Ref* target,
                                                                                    const std::string& selectorName) {
    HVR_BIND_SELECTOR_TARGET_CHECK();
    HVR_BIND_CONTROL_SELECTOR("onFacebookClick", onFacebookClick);
    HVR_BIND_CONTROL_SELECTOR("onCollectClick", onCollectClick);
    return {};
}

bool FacebookCollectView::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_viewBg", Scale9Sprite*, m_viewBg);
    HVR_BIND_MEMBER("m_buttonTxt", HVRLabel*, m_buttonTxt);
    HVR_BIND_MEMBER("m_descTxt", HVRLabel*, m_descTxt);
    HVR_BIND_MEMBER("m_rewardTxt", HVRLabel*, m_rewardTxt);
    HVR_BIND_MEMBER("m_loginBtn", ControlButton*, m_loginBtn);
    HVR_BIND_MEMBER("m_collectBtn", ControlButton*, m_collectBtn);
    HVR_BIND_MEMBER("m_facebookNode", Node*, m_facebookNode);
    HVR_BIND_MEMBER("m_goldNode", Node*, m_goldNode);
    return false;
}
