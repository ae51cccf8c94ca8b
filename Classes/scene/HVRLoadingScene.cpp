/*
 * Runs the loading screen from its first picture to the switch into the city or world scene.
 * Notices carry control along: login success starts the timed check for the init data, and the
 * init notice either offers an update or starts the final run of the bar, which leads to the
 * guide's view or straight into the game. A single counter, progressCounter, counts down and
 * drives the bar through its phases, so the scheduled callbacks that change it take over from one
 * another. onEnter registers the observers and onExit removes them together with the schedules, so
 * the two have to change together.
 */
#include "scene/HVRLoadingScene.h"

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <vector>

#include <nlohmann/json.hpp>

#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRConnectionNotifications.h"
#include "Ext/HVRDevice.h"
#include "Ext/HVRGATrackingController.h"
#include "Ext/HVRGameDataNotifications.h"
#include "Ext/HVRHostNotifications.h"
#include "Ext/HVRJniCall.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRNotificationCenter.h"
#include "Ext/HVRScreenNotifications.h"
#include "Ext/HVRSettings.h"
#include "Ext/HVRWebRequest.h"
#include "Ext/HVRXMLParser.h"
#include "command/LoginCommands.h"
#include "controller/HVRCommonActions.h"
#include "controller/HVRGameController.h"
#include "controller/HVRGuideController.h"
#include "controller/HVRLocalController.h"
#include "controller/HVRNetController.h"
#include "controller/HVRParticleController.h"
#include "controller/HVRSceneController.h"
#include "controller/HVRSoundController.h"
#include "model/HVRGlobalData.h"
#include "model/HVRPlayerInfo.h"
#include "model/HVRRecordHelpers.h"
#include "network/HttpResponse.h"
#include "view/dialog/HVRLoginDlg.h"
#include "view/dialog/HVRYesNoDlg.h"
#include "view/guide/HVRManhuaView.h"

using namespace engine;
using engine::network::HttpClient;
using engine::network::HttpResponse;

namespace {

constexpr const char* kLogTag = "HVRLoadingScene";
constexpr float kDesignFrameHeight = 1136;
// progressCounter counts down, so the progress limits below are remaining steps: at 60 the bar
// shows 1/60, at 30 it shows 31/60 and at 1 it is full.
constexpr int kProgressStart = 60;
constexpr int kProgressSteps = 60;
constexpr int kProgressFastUntil = 55;   ///< the bar runs this far even while the login waits
constexpr int kProgressFrameStop = 30;   ///< per-frame steps end here, per-second steps begin
constexpr int kProgressSecondStop = 5;   ///< per-second steps end here
constexpr int kProgressFinishStep = 6;   ///< steps per frame on the way to the game
constexpr float kBarWidth = 520;
constexpr float kBarHeight = 34;
constexpr float kBarY = 120;
constexpr float kTipY = 230;
// Seconds between two runs of doLoginInit, each of which may send the init command again.
constexpr float kLoginInitInterval = 10;
constexpr int kProbeConnectTimeout = 30;
constexpr int kBannerRaise = 80;
// onEnter walks the tags from here to kLastRaisedTag as one range, so a child given a tag inside
// it is lifted with the banner; a tag without a node is skipped there.
constexpr int kBarTag = 667;
constexpr int kTipTag = 668;
constexpr int kLastRaisedTag = 670;
constexpr int kSupportZOrder = 9999;
constexpr int kGuideMaskZOrder = 9998;
constexpr int kManhuaZOrder = 9999;
constexpr int kManhuaTag = 380;
constexpr const char* kSystemFont = "Helvetica";
constexpr const char* kSupportFont = "Arial_Bold_Border.fnt";
constexpr const char* kTesmarActivity = "com/halvaren/TesmarActivity";

// Scheduler keys.
constexpr const char* kLoadingAniKey = "loadingAni";
constexpr const char* kLoadingAniForSecKey = "loadingAniForSec";
constexpr const char* kDoLoginInitKey = "doLoginInit";
constexpr const char* kGotoMainSceneKey = "gotoMainScene";

// Observed while the scene is on screen.
constexpr const char* kObservedNames[] = {notice::kLoginInitError,       notice::kLoginSucess,     notice::kInitFinish,
                                          notice::kOnRelogin,        notice::kShowLoadingsFaq,
                                          notice::kNetworkAvailable,     notice::kUpdateShili, notice::kManhuaEnd,
                                          notice::kTempView};

std::string lang(const std::string& key) { return HVRRecordHelpers::text(key); }

const std::string& region() { return HVRGlobalData::shared()->publishRegion; }

void loadingLog(const std::string& value) { HVRGameController::getInstance()->setLoadingLog(kLogTag, value); }

Label* makeLabel(const std::string& text, float size, const Color3B& colour, const Size& dimensions = Size::ZERO) {
    // Size::ZERO lets the label take the size of its text; the banner notice passes a width with
    // height 0, which wraps the text and leaves the height open.
    Label* label = Label::createWithSystemFont(text, kSystemFont, size, dimensions, TextHAlignment::CENTER,
                                               TextVAlignment::CENTER);
    label->setColor(colour);
    return label;
}

Label* makeSupportLabel(const std::string& text, const Color3B& colour) {
    Label* label = Label::createWithBMFont(text, kSupportFont);
    // Brings the bitmap font to a size of 20 whatever size it was made in; the test avoids a
    // division by zero and then leaves the scale as it is.
    if (label->getBMFontSize() > 0) label->setScale(20 / label->getBMFontSize());
    label->setColor(colour);
    return label;
}

// The name shown for the channel in the update offer.
std::string channelDisplayName() {
    // A region without a name of its own here is shown by its raw string, so the update offer
    // always gets some text from the region.
    if (region() == "market_global") return "GOOGLE";
    if (region() == "wesmoor") return "Wesmoor";
    return region();
}

}  // namespace

HVRLoadingScene* HVRLoadingScene::create() {
    auto* scene = new HVRLoadingScene();
    // init runs before the helper is entered, and its result is what the helper gets to decide
    // between the scene and null.
    return engine::autoreleasedOrNull(scene, scene->init());
}

HVRLoadingScene::~HVRLoadingScene() {
    // The listener's callbacks capture this scene, so it must not outlive it.
    Director::getInstance()->getEventDispatcher()->removeRetainedListener(touchListener);
}

// --- the screen ---

bool HVRLoadingScene::init() {
    addParticle();
    srand48(static_cast<long>(std::time(nullptr)));
    if (!Layer::init()) return false;
    bannerShown = false;

    Director* director = Director::getInstance();
    const Size win = director->getWinSize();
    const Vec2 centre(win.width / 2, win.height / 2);
    float pictureScale = 1;
    if (GLView* glView = director->getOpenGLView()) {
        const float scaleY = glView->getScaleY();
        const float frameHeight = glView->getFrameSize().height;
        // Worked example: a frame 1920 high at scaleY 1.5 is 1280 units, and 1280 / 1136 scales
        // the pictures by about 1.13. When the frame matches the design height the scale stays 1,
        // and scaleY is tested first because it is a divisor.
        if (scaleY > 0 && frameHeight != kDesignFrameHeight * scaleY) pictureScale = frameHeight / scaleY / kDesignFrameHeight;
    }
    logMessage("theScaleY:%f", pictureScale);
    loadingLog("init");

    // Background: the world picture kept across a server change, else the loading pictures.
    if (RenderTexture* snapshot = HVRSceneController::getInstance()->getScreenSnapshot()) {
        // A node can have only one parent, so a snapshot that is already shown elsewhere is left
        // there and only the shade is added.
        if (!snapshot->getParent()) {
            snapshot->setPosition(centre);
            addChild(snapshot);
        }
        // Added after the snapshot with the same z order, so it is drawn over it and dims it;
        // alpha 100 of 255 is about 39 percent black.
        LayerColor* shade = LayerColor::create(Color4B(0, 0, 0, 100), win.width, win.height);
        addChild(shade);
    } else {
        Sprite* top = HVRLoadSprite::createSprite("loading_page_1a.png");
        // Both pictures are placed at the screen centre, one by its upper edge and the other by
        // its lower edge, so they meet there at any pictureScale.
        top->setAnchorPoint(Vec2(0.5f, 1));
        top->setPosition(centre);
        top->setScale(pictureScale);
        addChild(top);
        Sprite* bottom = HVRLoadSprite::createSprite("loading_page_1b.png");
        bottom->setAnchorPoint(Vec2(0.5f, 0));
        bottom->setPosition(centre);
        bottom->setScale(pictureScale);
        addChild(bottom);
    }

    std::string logoName = "QELLogo_en.png";
    if (region() == "wesmoor") logoName = "QELLogo_zh.png";
    if (region() == "common") logoName = "QELLogo_shenhe.png";
    Sprite* logo = HVRLoadSprite::createSprite(logoName);
    logo->setAnchorPoint(Vec2(0.5f, 1));
    logo->setPosition(win.width / 2, win.height - 80);
    addChild(logo, 10);

    // The progress bar: the frame and, clipped to the progress, the filling.
    Node* bar = Node::create();
    // The parts of the bar sit at y 0 inside this node, so moving or hiding it moves or hides the
    // whole bar.
    bar->setPosition(0, kBarY);
    addChild(bar, 0, kBarTag);
    Scale9Sprite* barBackground = HVRLoadSprite::createScale9Sprite("loading_bar_BG.png");
    barBackground->setPreferredSize(Size(kBarWidth, kBarHeight));
    barBackground->setAnchorPoint(Vec2(0, 0.5f));
    barBackground->setPosition((win.width - kBarWidth) / 2, 0);
    bar->addChild(barBackground);
    Node* clip = Node::create();
    clip->setAnchorPoint(Vec2(0, 0.5f));
    clip->setPosition((win.width - progressSize.width) / 2, 0);
    Scale9Sprite* filling = HVRLoadSprite::createScale9Sprite("loading_progress.png");
    filling->setPreferredSize(progressSize);
    filling->setAnchorPoint(Vec2::ZERO);
    clip->addChild(filling);
    bar->addChild(clip);
    progressClip = clip;
    // A fresh node measures 0 by 0; this gives the clip node its first width from the counter.
    setLoadingProgress();

    if (region() == "tencent") {
        // The handlers are passed as member pointers, so one lambda can build both buttons and add
        // them to the scene.
        auto makeButton = [this](const std::string& picture, void (HVRLoadingScene::*handler)(Ref*)) {
            ControlButton* button = ControlButton::create(HVRLoadSprite::createScale9Sprite(picture));
            button->addTargetWithActionForControlEvents(
                this, [this, handler](Ref* sender, Control::EventType) { (this->*handler)(sender); },
                Control::EventType::TOUCH_UP_INSIDE);
            addChild(button, 10);
            return button;
        };
        wxButton = makeButton("playWX.png", &HVRLoadingScene::onClickWX);
        wxButton->setPosition(win.width / 2 - 120, kBarY + 80);
        qqButton = makeButton("playQQ.png", &HVRLoadingScene::onClickQQ);
        qqButton->setPosition(win.width / 2 + 120, kBarY + 80);
        // The bar is hidden rather than removed, so progressClip stays valid and the counter can
        // run on behind the login buttons.
        bar->setVisible(false);
    }

    HVRGlobalData* data = HVRGlobalData::shared();
    data->clientVersion = HVRDevice::getVersionName();
    data->startType = HVRDevice::getStartType();
    const std::string versionText = data->clientVersion + " (" + HVRDevice::getVersionCode() + ")";
    Label* version = makeLabel(versionText, 40, Color3B::YELLOW);
    // Font size 40 at half scale shows the text at 20 units.
    version->setScale(0.5f);
    version->setAnchorPoint(Vec2(1, 1));
    version->setPosition(win.width - 10, win.height - 10);
    version->setVisible(region() != "common");
    addChild(version, 10);

    // The support notice and link, hidden until a connection error asks for them.
    faqTextLabel = makeSupportLabel(lang("E100074"), Color3B::WHITE);
    faqTextLabel->setPosition(win.width / 2, kTipY + 120);
    faqLinkLabel = makeSupportLabel(lang("E100075"), Color3B::GREEN);
    faqLinkLabel->setPosition(win.width / 2, kTipY + 90);
    faqLine = HVRLoadSprite::createSprite("FAQ_line.png");
    faqLine->setPosition(win.width / 2, kTipY + 78);
    Node* area = Node::create();
    // The content size ignores the label's scale, so the scale is multiplied in. The minimum keeps
    // a short link easy to hit: a scaled width of 130 still gives an area 200 wide.
    const Size linkSize(std::max(200.0f, faqLinkLabel->getContentSize().width * faqLinkLabel->getScaleX()), 50);
    area->setContentSize(linkSize);
    area->setAnchorPoint(Vec2(0.5f, 0.5f));
    area->setPosition(faqLinkLabel->getPosition());
    faqTouchArea = area;
    for (Node* node : {static_cast<Node*>(faqTextLabel.get()), static_cast<Node*>(faqLinkLabel.get()),
                       static_cast<Node*>(faqLine.get()), faqTouchArea.get()}) {
        // All four parts start hidden and are shown together in onEnterFrame; the touch test looks
        // only at the link label's visibility.
        node->setVisible(false);
        addChild(node, kSupportZOrder);
    }

    // The tip.
    Sprite* tipBackground = HVRLoadSprite::createSprite("loading_tips_bg.png");
    tipBackground->setPosition(win.width / 2, kTipY);
    addChild(tipBackground, 0, kTipTag);
    // This text stays on screen when setLoadingTips finds no tip for the player's level.
    tipsLabel = makeLabel("loading...", 24, Color3B::WHITE, Size(630, 160));
    tipsLabel->setPosition(tipBackground->getPosition());
    addChild(tipsLabel.get(), 1);

    if (FileUtils::getInstance()->isFileExist("platform_logo.png")) {
        platformLogo = HVRLoadSprite::createSprite("platform_logo.png");
        platformLogo->setPosition(centre);
        addChild(platformLogo.get(), 10);
    }

    logMessage("loading init end");
    return true;
}

void HVRLoadingScene::cleanup() {
    Layer::cleanup();
    // Released only after the base class has stopped the actions and scheduled callbacks of the
    // nodes that use these pictures.
    HVRLoadSprite::releaseResourceBySceneId(HVRSceneController::kLoadingSceneId, nullptr);
}

void HVRLoadingScene::onEnter() {
    Layer::onEnter();
    HVRNotificationCenter* centre = HVRNotificationCenter::sharedNotificationCenter();
    centre->addObserver(this, &HVRLoadingScene::doLoginInitError, notice::kLoginInitError);
    centre->addObserver(this, &HVRLoadingScene::doResourceUpdate, notice::kLoginSucess);
    centre->addObserver(this, &HVRLoadingScene::stepLoading, notice::kInitFinish);
    centre->addObserver(this, &HVRLoadingScene::onRelogin, notice::kOnRelogin);
    centre->addObserver(this, &HVRLoadingScene::onEnterFrame, notice::kShowLoadingsFaq);
    centre->addObserver(this, &HVRLoadingScene::onNetworkAvailable, notice::kNetworkAvailable);
    // Two different notices lead to the same switch into the game, so whichever comes first starts
    // it.
    centre->addObserver(this, &HVRLoadingScene::doGotoMainScene, notice::kUpdateShili);
    centre->addObserver(this, &HVRLoadingScene::doGotoMainScene, notice::kManhuaEnd);
    centre->addObserver(this, &HVRLoadingScene::onTempView, notice::kTempView);
    if (!touchListener) {
        // The guard keeps a second onEnter from adding another listener while one is still held,
        // which would handle each touch twice.
        touchListener = getEventDispatcher()->addRetainedTouchListener(this, false);
        touchListener->onTouchBegan = [this](Touch* touch, Event* event) { return onTouchBegan(touch, event); };
        touchListener->onTouchEnded = [this](Touch* touch, Event* event) { onTouchEnded(touch, event); };
    }

    HVRGlobalData* data = HVRGlobalData::shared();
    if (region() == "360" || region() == "tencent") data->platformUid.clear();

    if (region() == "common" && !bannerShown) {
        // Set once per scene: entering again would otherwise add a second band and lift the nodes
        // by another 80.
        bannerShown = true;
        const Size win = Director::getInstance()->getWinSize();
        LayerColor* band = LayerColor::create(Color4B(0, 0, 0, 200), win.width, 70);
        addChild(band, kSupportZOrder);
        Label* notice = makeLabel(lang("4100009"), 22, Color3B(141, 94, 75), Size(win.width - 24, 0));
        notice->setPosition(win.width / 2, 35);
        band->addChild(notice);
        std::vector<Node*> raised = {faqTextLabel.get(), faqLinkLabel.get(), faqLine.get(), faqTouchArea.get(),
                                     tipsLabel.get()};
        // The tip label has no tag and is therefore listed above, while the bar and the tip
        // background are found by tag. The bar, for example, moves from y 120 to 200.
        for (int tag = kBarTag; tag <= kLastRaisedTag; ++tag) raised.push_back(getChildByTag(tag));
        for (Node* node : raised) {
            if (node) node->setPositionY(node->getPositionY() + kBannerRaise);
        }
    }

    setLoadingTips();

    // Without the developer login the review build goes on with the device's own account.
    HVRLoginDlg* developerLogin = region() == "common" ? HVRLoginDlg::create() : nullptr;
    // With a dialog on screen nothing is started here; the bar and the login begin at once only
    // when create gave no dialog.
    if (developerLogin) addChild(developerLogin, kSupportZOrder + 1);
    else showLoading();

    UserDefault* store = UserDefault::getInstance();
    // A missing key counts as 0, so the first load stores 1.
    store->setIntegerForKey("day_load_count", store->getIntegerForKey("day_load_count") + 1);
    store->flush();
}

void HVRLoadingScene::onExit() {
    for (const char* key : {kLoadingAniKey, kLoadingAniForSecKey, kDoLoginInitKey, kGotoMainSceneKey,
                            kOnLoginTimeoutKey, kSelectLoginKey})
        unschedule(key);
    // Also stops callbacks scheduled under keys that the loop above does not list.
    unscheduleAllCallbacks();
    HVRNotificationCenter* centre = HVRNotificationCenter::sharedNotificationCenter();
    // Has to name every notice registered in onEnter; one left out would still reach this scene
    // after it has left the screen.
    for (const char* name : kObservedNames) centre->removeObserver(this, name);
    getEventDispatcher()->removeRetainedListener(touchListener);
    Layer::onExit();
}

bool HVRLoadingScene::onTouchBegan(Touch* touch, Event*) {
    if (!touch || !faqLinkLabel || !faqLinkLabel->isVisible() || !faqTouchArea) return false;
    Node* area = faqTouchArea.get();
    // In the area's own space its lower left corner is 0,0, so the hit test is a plain comparison
    // with its size, edges included.
    const Vec2 local = area->convertToNodeSpace(touch->getLocation());
    const Size size = area->getContentSize();
    if (local.x < 0 || local.y < 0 || local.x > size.width || local.y > size.height) return false;
    // Support opens on touch down, not on release, which is why onTouchEnded has nothing to do.
    onGoToHelpShift(nullptr);
    return true;
}

void HVRLoadingScene::onTouchEnded(Touch*, Event*) {}

void HVRLoadingScene::showLoading() {
    // Started before the login is chosen, so the bar already makes its first steps while the login
    // is still open.
    schedule([this](float dt) { loadingAni(dt); }, kLoadingAniKey);
    selectLogin(0);
}

void HVRLoadingScene::setLoadingTips() {
    // A player without a stored level is treated as level 1, so ranges that begin at 1 match from
    // the first start.
    const int level = std::max(1, UserDefault::getInstance()->getIntegerForKey("fun_build_main_level"));
    HVRXMLParser* database = HVRLocalController::shared()->DBXMLManager();
    if (!database || !tipsLabel) return;
    std::vector<std::string> keys;
    Dictionary* group = database->getGroupByKey("loadingTips");
    for (const auto& entry : *group) {
        auto* item = dynamic_cast<Dictionary*>(entry.second);
        if (!item) continue;
        std::vector<std::string> range;
        HVRCommonUtils::splitString(item->valueForKey("level_range")->getString(), ";", range);
        // A range needs both limits, as in "5;10"; an entry with fewer parts is left out instead
        // of being guessed.
        if (range.size() < 2) continue;
        const int low = std::atoi(range[0].c_str());
        const int high = std::atoi(range[1].c_str());
        // Both limits count as inside: with "5;10" the levels 5 and 10 still get the tip.
        if (level < low || level > high) continue;
        std::vector<std::string> descriptions;
        HVRCommonUtils::splitString(item->valueForKey("description")->getString(), ";", descriptions);
        for (const std::string& key : descriptions) {
            if (!key.empty()) keys.push_back(key);
        }
    }
    // Leaves the present text and avoids a modulo by zero below.
    if (keys.empty()) return;
    srand48(static_cast<long>(std::time(nullptr)));
    // lrand48 gives no negative value, so the remainder is an index from 0 to size - 1. Tips from
    // all matching entries are in one list and have equal weight.
    tipsLabel->setString(lang(keys[static_cast<size_t>(lrand48()) % keys.size()]));
}

void HVRLoadingScene::setLoadingProgress() {
    if (!progressClip) return;
    // The 1 added makes the first step visible and the last one full: counter 60 gives 1/60,
    // counter 31 gives 30/60, counter 1 gives 60/60.
    const float share = static_cast<float>(kProgressStart + 1 - progressCounter) / kProgressSteps;
    progressClip->setContentSize(Size(share * progressSize.width, progressSize.height));
}

void HVRLoadingScene::loadingAni(float) {
    // Plays once per run, because the same call goes on to lower the counter from 60 to 59.
    if (progressCounter == kProgressStart) HVRSoundController::sharedSound()->playEffects("sfx_logo_loading");
    // Counters 60 to 56 pass without asking, so the bar reaches 5/60 and then holds. The login is
    // asked about only once showServiceTerms returns false, and both are tested again on each
    // frame.
    if (progressCounter <= kProgressFastUntil && (showServiceTerms() || waitingForLogin())) return;
    if (progressCounter > kProgressFrameStop) {
        setLoadingProgress();
        --progressCounter;
        return;
    }
    unschedule(kLoadingAniKey);
    // Makes the first slow step at once, so the bar does not stand still for a second at the
    // change from frame to second steps.
    loadingAniForSec(0);
    schedule([this](float dt) { loadingAniForSec(dt); }, 1.0f, kLoadingAniForSecKey);
}

void HVRLoadingScene::loadingAniForSec(float) {
    // Counters 30 to 6 are drawn here, which brings the bar to 55/60; the rest is left for
    // gotoMainScene to finish once the data is there.
    if (progressCounter > kProgressSecondStop) {
        setLoadingProgress();
        --progressCounter;
        return;
    }
    unschedule(kLoadingAniForSecKey);
}

// --- the login data ---

void HVRLoadingScene::doResourceUpdate(Ref*) {
    // The login has succeeded, so its timeout must no longer fire.
    unschedule(kOnLoginTimeoutKey);
    loadingLog("doResourceUpdate");
    schedule([this](float dt) { doLoginInit(dt); }, kLoginInitInterval, kDoLoginInitKey);
}

void HVRLoadingScene::doLoginInit(float) {
    loadingLog("doLoginInit");
    HVRGlobalData* data = HVRGlobalData::shared();
    // Once the init data has arrived or is on its way, the repeating check ends itself. Until then
    // each run sends another InitCommand, which covers a request that got lost.
    if (data->initFinished || data->initPending) {
        unschedule(kDoLoginInitKey);
        return;
    }
    loadingLog("doLoginInit-false");
    logMessage("call InitCommand __2");
    (new InitCommand())->sendAndRelease();
}

void HVRLoadingScene::doLoginInitError(Ref*) {
    // Stopped before the message is shown, so no further init command goes out behind the dialog.
    unschedule(kDoLoginInitKey);
    HVRYesNoDlg::show(lang("114141"), nullptr, 0, false);
}

void HVRLoadingScene::stepLoading(Ref*) {
    HVRGlobalData* data = HVRGlobalData::shared();
    loadingLog("stepLoading:serverTime:" + HVRCommonUtils::timeStampToDate(data->getWorldTime()) + " ");
    unschedule(kDoLoginInitKey);
    data->deviceLanguage = HVRDevice::getLanguage();
    data->platformName = "android";
    const std::string offer = HVRRecordHelpers::text("77779900", {channelDisplayName()});

    // The dialogs keep the scene alive until they close.
    HVRSafeObject<HVRLoadingScene> self(this);
    // Type 1 leaves a choice: one callback goes to the update, the other to offerUpdate, which
    // continues the loading. Returning here keeps the final run from starting while the dialog is
    // open.
    if (data->updateType == 1) {
        HVRYesNoDlg* dialog = HVRYesNoDlg::show(
            offer, [self] { self->forceUpdate(nullptr); }, 0, false, [self] { self->offerUpdate(nullptr); });
        if (dialog) dialog->showCancelButton();
        return;
    }
    // Type 2 gets only the update callback, so this dialog is given no path on into the game.
    if (data->updateType == 2) {
        HVRYesNoDlg::showVariableTitle(offer, [self] { self->forceUpdate(nullptr); }, lang(HVRYesNoDlg::kConfirmKey),
                                       true);
        return;
    }
    // gotoMainScene takes over the counter from here, so both bar animations must stop or they
    // would lower it as well. Its own key is cleared too, in case the init notice comes twice.
    unschedule(kLoadingAniKey);
    unschedule(kLoadingAniForSecKey);
    unschedule(kGotoMainSceneKey);
    schedule([this](float dt) { gotoMainScene(dt); }, kGotoMainSceneKey);
}

void HVRLoadingScene::forceUpdate(Ref*) {
    const std::string& url = HVRGlobalData::shared()->downloadUrl;
    // A link may be absent either as an empty string or as the text "null"; in both cases there is
    // nothing to open and the game quits.
    if (!url.empty() && url != "null") {
        HVRGameController::getInstance()->updateVersion(nullptr);
    } else {
        HVRGameController::getInstance()->quitGame(nullptr);
    }
}

void HVRLoadingScene::offerUpdate(Ref*) {
    // Must be cleared before stepLoading runs again; otherwise the same offer would be shown once
    // more instead of the loading going on.
    HVRGlobalData::shared()->updateType = 0;
    stepLoading(nullptr);
}

// --- leaving for the game ---

void HVRLoadingScene::gotoMainScene(float) {
    // Stays scheduled and looks again on the next frame, so the bar waits where it is until the
    // data is complete.
    if (!HVRGlobalData::shared()->initFinished) return;
    if (progressCounter > 1) {
        // Never goes below 1, where the bar is full: from 5 one step would give -1 and is held at
        // 1. From 60 it takes ten frames, and the scene is left on the frame after.
        progressCounter = std::max(progressCounter - kProgressFinishStep, 1);
        setLoadingProgress();
        return;
    }
    unschedule(kDoLoginInitKey);
    // Without this the callback would run again next frame and open the guide's view or switch
    // scenes a second time.
    unschedule(kGotoMainSceneKey);

    if (HVRGuideController::getInstance()->needGuide()) {
        HVRDevice::hideFloatView();
        if (region() != "common") {
            LayerColor* mask = LayerColor::create(Color4B(0, 0, 0, 255), 3000, 3000);
            addChild(mask, kGuideMaskZOrder);
            if (Scene* running = Director::getInstance()->getRunningScene()) {
                // Added to the running scene and not to this layer, so it is not a child of the
                // mask's parent and has its own place in the scene's z order.
                running->addChild(HVRManhuaView::create(), kManhuaZOrder, kManhuaTag);
            }
            HVRCommonActions::recordStep("1000");
            // The switch does not happen here: doGotoMainScene runs later, when one of the notices
            // it observes arrives.
            return;
        }
    }
    doGotoMainScene(nullptr);
}

void HVRLoadingScene::doGotoMainScene(Ref*) {
    // The switch below removes the scene; it stays alive until this call returns.
    HVRSafeObject<HVRLoadingScene> self(this);
    // A later notice of this name, sent while the game is being set up, must not start the switch
    // again.
    HVRNotificationCenter::sharedNotificationCenter()->removeObserver(this, notice::kUpdateShili);
    HVRGlobalData* data = HVRGlobalData::shared();
    const bool guide = HVRGuideController::getInstance()->needGuide();
    if (guide) {
        auto* opponent = new HVRPlayerInfo();
        opponent->name = "newtest";
        // Mirrors the player's value between 1 and 2, so the opponent has the other one: 3 - 1 = 2
        // and 3 - 2 = 1.
        opponent->shili = 3 - data->playerInfo.shili;
        data->visitedPlayer = opponent;
        // Gives back the reference that new created; from here on visitedPlayer has to keep the
        // object alive.
        opponent->release();
    }
    data->initGiftShowNum();
    loadingLog("gotoMainScene");

    HVRSceneController* scenes = HVRSceneController::getInstance();
    scenes->addGUI();
    int target = HVRSceneController::kCitySceneId;
    // A snapshot means the player came from the world picture and returns to the world scene;
    // without one the city opens. It is released only after this test, since its presence is the
    // only sign used, and the guide step is recorded just for the city case.
    if (scenes->getScreenSnapshot()) {
        scenes->releaseScreenSnapshot();
        target = HVRSceneController::kWorldSceneId;
    } else if (guide) {
        HVRCommonActions::recordStep("5");
    }
    scenes->gotoScene(target, false, true, -1);
    HVRGATrackingController::endTiming("System", "Loading", "LoadingTime");
}

// --- support ---

void HVRLoadingScene::onEnterFrame(Ref*) {
    // Runs on the kShowLoadingsFaq notice and not once per frame. The link and the network test
    // appear only the first time, as the label is visible afterwards, while the dialog below is
    // shown for each notice.
    if (faqLinkLabel && !faqLinkLabel->isVisible()) {
        faqTextLabel->setVisible(true);
        faqLinkLabel->setVisible(true);
        faqLine->setVisible(true);
        faqTouchArea->setVisible(true);
        HVRDevice::testNetworkAndSendToHelpshift(HVRDevice::getDeviceUid(), HVRNetController::shared()->getRealIp());
    }
    // The dialog's callback holds this reference, so the scene still exists if the player answers
    // after it has left the screen.
    HVRSafeObject<HVRLoadingScene> self(this);
    HVRYesNoDlg::showVariableTitle(lang("E100085"), [self] { self->onGoToHelpShift(nullptr); }, lang("E100075"),
                                   false, 0, true);
}

void HVRLoadingScene::onGoToHelpShift(Ref*) {
    HVRGlobalData* data = HVRGlobalData::shared();
    data->outsideViewOpen = true;
    HVRNetController* net = HVRNetController::shared();
    const std::string versionCode = HVRDevice::getVersionCode();
    nlohmann::json tags = nlohmann::json::array();
    tags.push_back("loading");
    tags.push_back(region() == "market_global" ? std::string("google") : region());
    tags.push_back(versionCode);
    tags.push_back(HVRCommonUtils::lowerCase(data->getCountry()));
    const std::string& zone = net->getZone();
    // Drops the first three characters and puts an s in front: "abc12" becomes "s12". The min
    // keeps substr from throwing on a shorter zone, which gives just "s".
    if (!zone.empty()) tags.push_back("s" + zone.substr(std::min<size_t>(3, zone.size())));
    HVRGameController* game = HVRGameController::getInstance();
    // The strings behind c_str() live until the whole expression ends, so they are still valid
    // while format reads them.
    const std::string log =
        HVRCommonUtils::format("==ip:%s, port:%d, zone:%s, gameUID:%s, country:%s, ErrorLog:%s",
                               net->getRealIp().c_str(), net->getRealPort(), zone.c_str(),
                               UserDefault::getInstance()->getStringForKey("game_uid").c_str(),
                               data->getCountry().c_str(), game->getLoginErrorLog().c_str()) +
        game->getLoadingLogString();
    nlohmann::json config = {{"hs-tags", tags},
                             {"hs-custom-metadata", {{"VersionCode", versionCode}, {"loadingLog", log}}}};
    // The host has no support kit yet: the conversation request is logged.
    logMessage("HVRLoadingScene::onGoToHelpShift showConversation %s", config.dump().c_str());
}

void HVRLoadingScene::onClickQQ(Ref*) { HVRJniCall::callStaticVoid(kTesmarActivity, "loginQQ", "()V"); }

void HVRLoadingScene::onClickWX(Ref*) { HVRJniCall::callStaticVoid(kTesmarActivity, "loginWX", "()V"); }

// --- the reachability probe ---

void HVRLoadingScene::getMainServerStatus() {
    const std::string url = HVRSettings::get("speedTestUrl");
    // Without a configured address there is no probe and httpResponseCode keeps its value.
    if (url.empty()) return;
    // Only the status counts: the body is not read.
    HVRWebRequest::get(
        this, url, "get_main_server_status", kProbeConnectTimeout,
        [this](HttpClient* client, HttpResponse* response) { onGetMainServerStatus(client, response); }, false);
}

void HVRLoadingScene::onGetMainServerStatus(HttpClient*, HttpResponse* response) {
    // Without a response there is no status to take, so the last known code stays.
    if (!response) return;
    httpResponseCode = static_cast<int>(response->getResponseCode());
}

// --- particles ---

void HVRLoadingScene::addParticle() { HVRParticleController::initParticle(); }

void HVRLoadingScene::addParticleToBatch(Node* particle) {
    if (!particle) return;
    const std::string texture = HVRParticleController::textureOf(particle);
    ParticleBatchNode* batch = nullptr;
    // Searches from the newest batch back and takes the first with the same texture, since a batch
    // node draws its particles with one texture.
    for (auto it = particleBatches.rbegin(); it != particleBatches.rend(); ++it) {
        auto* candidate = dynamic_cast<ParticleBatchNode*>(it->get());
        if (candidate && candidate->getTextureName() == texture) {
            batch = candidate;
            break;
        }
    }
    if (!batch) {
        batch = HVRParticleController::createParticleBatch(particle);
        // Without a batch the particle stays with its present parent, because it is taken out only
        // further down.
        if (!batch) return;
        particleBatches.emplace_back(batch);
        addChild(batch);
    }
    // Leaving the old parent may drop the last reference to the particle; this one bridges the gap
    // until the batch holds it.
    HVRSafeObject<Node> keep(particle);
    // Passing false keeps the particle's actions and scheduled updates, so it goes on running
    // under its new parent.
    particle->removeFromParentAndCleanup(false);
    batch->addChild(particle);
}
