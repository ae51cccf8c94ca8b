/*
 * Opens, stacks and closes the game's dialogs, and brings hidden full-screen views back. An opened
 * dialog takes the next id of a rising counter and sits in m_dialogs; a full-screen view replaced
 * by another moves to m_goBackDialogs, and deferred dialogs wait in m_pushDialogs. An entry in
 * these three containers owns one reference, which must move with the dialog or be released. While
 * a slide runs, m_busy is set, and sliding opens, removals and back actions wait in m_queued until
 * endSlide(); addDialog() and addDialogInView() do not wait. Close hooks can call back into the
 * controller, so the maps and the current id are updated before a hook runs.
 */
#include "controller/HVRDialogController.h"

#include <vector>

#include "Ext/AutoSafeRef.h"
#include "Ext/ChatService/ChatServiceTarvel.h"
#include "Ext/GUI/HVRInputFieldMultiLine.h"
#include "Ext/GUI/TouchSprite.h"
#include "Ext/HVRIniParser.h"
#include "Ext/HVRNotificationCenter.h"
#include "Ext/HVRScreenNotifications.h"
#include "controller/HVRGuideTarget.h"
#include "controller/HVRLocalController.h"
#include "controller/HVRSceneController.h"
#include "controller/HVRSoundController.h"
#include "model/HVRGlobalData.h"
#include "scene/world/HVRWorldScene.h"
#include "view/HVRDialogRegistry.h"
#include "view/HVRGameUI.h"
#include "view/HVRHintPresenter.h"
#include "view/HVRNoticePresenter.h"
#include "view/dialog/Christmas/ChristmasAndNewYearView.h"
#include "view/dialog/HVRArcBaseDlg.h"
#include "view/dialog/HVRBaseDialog.h"
#include "view/dialog/Lottery/LotteryAct2View.h"
#include "view/dialog/Lottery/LotteryActView.h"
#include "view/dialog/activity/HVRMonthCardDlg.h"
#include "view/dialog/hero/HeroView.h"
#include "view/dialog/kingdom/HVRMinimapLayer.h"
#include "view/dialog/kingdom/HVRServerListLayer.h"
#include "view/dialog/mail/MailPopUpView.h"
#include "view/dialog/HVRMerchantDlg.h"
#include "view/dialog/HVRSacrificeDlg.h"
#include "view/dialog/storeAndBag/HVRStoreDlg.h"
#include "view/dialog/HVRUseCDToolDlg.h"
#include "view/dialog/HVRUseResToolDlg.h"
#include "view/dialog/HVRUseToolDlg.h"
#include "view/dialog/vip/HVRUserUpgradeDlg.h"

using namespace engine;

namespace {

// Full-screen views and pop-ups live on separate levels, so the view underneath can be swapped
// while the pop-ups stay attached.
constexpr int kFullScreenLevel = 2;
constexpr int kPopupLevel = 4;
// Also the length of the wait when no old view slides out, so m_busy lasts 0.3 s either way.
constexpr float kSlideInDuration = 0.3f;
constexpr float kSlideBackDuration = 0.2f;

// False for null, so callers may pass the current dialog without checking it. Subclasses match
// too, which makes the order of the tests matter where several types are tried in turn.
template <typename T>
bool isA(HVRBaseDialog* dialog) {
    return dynamic_cast<T*>(dialog) != nullptr;
}

void post(const char* name) { HVRNotificationCenter::sharedNotificationCenter()->postNotification(name); }

Size winSize() { return Director::getInstance()->getWinSize(); }

Layer* levelLayer(int level) { return HVRSceneController::getInstance()->getCurrentLayerByLevel(level); }

// The frame of the slide-in and the slide-back: arc dialogs, the mail box, the rest.
int slideFrameMode(HVRBaseDialog* dialog) {
    if (isA<HVRArcBaseDlg>(dialog)) return HVRDialogController::kFrameArc;
    if (isA<MailPopUpView>(dialog)) return HVRDialogController::kFrameMail;
    return HVRDialogController::kFrameNone;
}

// The frame the back action restores for the view brought back, and its title.
void restoreFrame(HVRBaseDialog* view) {
    HVRGameUI* gameUI = HVRGameUI::getInstance();
    if (isA<HVRArcBaseDlg>(view)) {
        gameUI->showPopupView(HVRDialogController::kFrameArc);
    } else if (isA<MailPopUpView>(view)) {
        gameUI->showPopupView(HVRDialogController::kFrameMail);
    } else if (isA<HVRSacrificeDlg>(view)) {
        gameUI->showPopupView(HVRDialogController::kFrameSacrifice);
    } else if (isA<HVRMerchantDlg>(view)) {
        gameUI->showPopupView(HVRDialogController::kFrameSacrifice);
        gameUI->setPopupTitleName("");
    } else if (isA<HVRServerListLayer>(view)) {
        gameUI->showPopupView(HVRDialogController::kFrameMap);
    } else if (isA<HVRStoreDlg>(view)) {
        gameUI->showPopupView(HVRDialogController::kFrameStore);
        HVRIniParser* texts = HVRLocalController::shared()->TextINIManager();
        gameUI->setPopupTitleName(texts ? texts->getObjectByKey("102160") : std::string());
    } else {
        gameUI->showPopupView(HVRDialogController::kFrameNone);
    }
}
}  // namespace

HVRDialogController::HVRDialogController() {
    // A presenter attached earlier is kept; the destructor detaches only the shared ones.
    if (!HVRNotices::current()) HVRNotices::attach(HVRNoticePresenter::shared());
    if (!HVRHints::current()) HVRHints::attach(HVRHintPresenter::shared());
    m_touchSprite = TouchSprite::create(levelLayer(9));
    HVRInputFieldMultiLine::setDialogLevel([](Node*& level) {
        // The lambda captures nothing and looks the controller up on each call, so it can outlive
        // this object. False leaves the level untouched.
        HVRDialogController* dialogs = HVRSingleton<HVRDialogController>::existing();
        if (!dialogs || dialogs->getCurrDlgCount() == 0) return false;
        level = levelLayer(kFullScreenLevel);
        return true;
    });
    HVRNotificationCenter::sharedNotificationCenter()->addObserver(this, &HVRDialogController::onDlgCloseEvent,
                                                                   notice::kPopupCloseEvent);
}

HVRDialogController::~HVRDialogController() {
    HVRNotices::detach(HVRNoticePresenter::shared());
    HVRHints::detach(HVRHintPresenter::shared());
    HVRNotificationCenter::sharedNotificationCenter()->removeObserver(this, notice::kPopupCloseEvent);
    // Waiting requests go first, so nothing is left to run against dialogs that are being torn
    // down.
    m_queued.clear();
    // The pointers are gathered and the containers emptied before the first release, so code
    // triggered by a dialog's destruction finds no entry for a dialog that is already gone.
    std::vector<HVRBaseDialog*> held;
    for (auto& entry : m_dialogs) held.push_back(entry.second);
    for (auto& entry : m_goBackDialogs) held.push_back(entry.second);
    held.insert(held.end(), m_pushDialogs.begin(), m_pushDialogs.end());
    m_dialogs.clear();
    m_goBackDialogs.clear();
    m_pushDialogs.clear();
    for (HVRBaseDialog* dialog : held) {
        // The slide actions call back into this controller through a captured this, so they must
        // not survive it.
        dialog->stopAllActions();
        dialog->removeFromParentAndCleanup(true);
        dialog->release();
    }
    if (m_touchSprite) m_touchSprite->removeFromParentAndCleanup(true);
}

// --- bookkeeping ---

int HVRDialogController::insertOpen(HVRBaseDialog* dialog) {
    int id = ++m_lastViewId;
    dialog->retain();
    m_dialogs[id] = dialog;
    dialog->setViewID(id);
    return id;
}

// Ids only rise, so the last key is the dialog opened most recently. With ids 3 and 5 open the
// result is 5; with none it is -1.
void HVRDialogController::updateCurrentId() { m_currentViewId = m_dialogs.empty() ? -1 : m_dialogs.rbegin()->first; }

// Hides an open view without closing it: no close hook runs and its actions are not cleaned up.
// The open map's reference passes to the go-back map, so there is no retain or release here. A
// view not registered under its own id is left as it is.
void HVRDialogController::moveToGoBack(HVRBaseDialog* view) {
    int id = view->getViewID();
    auto it = m_dialogs.find(id);
    if (it == m_dialogs.end() || it->second != view) return;
    view->removeFromParentAndCleanup(false);
    m_dialogs.erase(it);
    m_goBackDialogs[goBackKey(id)] = view;
    updateCurrentId();
}

// Forgets a hidden view without running its close hook; a caller that wants the hook runs it
// itself. The entry is erased before the release, which may destroy the view.
void HVRDialogController::dropGoBackEntry(int viewId) {
    if (viewId < 1) return;  // never opened: no entry, and the key would overflow
    auto it = m_goBackDialogs.find(goBackKey(viewId));
    if (it == m_goBackDialogs.end()) return;
    HVRBaseDialog* view = it->second;
    m_goBackDialogs.erase(it);
    view->release();
}

// Oldest first. The pointers are borrowed: a caller that closes dialogs while walking the list
// must retain those it still needs.
std::vector<HVRBaseDialog*> HVRDialogController::getOpenDialogs() const {
    std::vector<HVRBaseDialog*> open;
    open.reserve(m_dialogs.size());
    for (const auto& entry : m_dialogs) open.push_back(entry.second);
    return open;
}

// The -1 test matters inside removeAllDialog(), which resets the current id before it runs the
// close hooks. Hidden views are not found here.
HVRBaseDialog* HVRDialogController::getDlgById(int id) const {
    if (m_currentViewId == -1) return nullptr;
    auto it = m_dialogs.find(id);
    return it == m_dialogs.end() ? nullptr : it->second;
}

// The first entry is the one the back action restores next. The pointer is borrowed.
HVRBaseDialog* HVRDialogController::getGoBackTop() const {
    return m_goBackDialogs.empty() ? nullptr : m_goBackDialogs.begin()->second;
}

Vec2 HVRDialogController::getTouchPoint() const { return m_touchSprite ? m_touchSprite->getTouchPos() : Vec2::ZERO; }

void HVRDialogController::setTouchPos(const Vec2& point) {
    if (m_touchSprite) m_touchSprite->setTouchPos(point);
}

// The first match wins. restoreFrame() and slideFrameMode() make their own choice for a view
// brought back or sliding, so a new dialog type with a frame may need a line in all three.
int HVRDialogController::getPopupFrameMode(HVRBaseDialog* dialog) {
    if (isA<HVRArcBaseDlg>(dialog)) return kFrameArc;
    if (isA<MailPopUpView>(dialog)) return kFrameMail;
    if (isA<HVRStoreDlg>(dialog) || isA<HVRUseCDToolDlg>(dialog) || isA<HVRUseToolDlg>(dialog) ||
        isA<HVRUseResToolDlg>(dialog) || isA<ChristmasAndNewYearView>(dialog))
        return kFrameStore;
    if (isA<HVRMinimapLayer>(dialog) || isA<HVRServerListLayer>(dialog)) return kFrameMap;
    if (isA<HVRSacrificeDlg>(dialog) || isA<HVRMerchantDlg>(dialog)) return kFrameSacrifice;
    if (isA<HVRMonthCardDlg>(dialog)) return kFrameMonthCard;
    if (isA<LotteryActView>(dialog) || isA<LotteryAct2View>(dialog)) return kFrameEvent;
    return kFrameNone;
}

void HVRDialogController::refreshWorldGUI() {
    HVRWorldScene* world = HVRWorldScene::instance();
    if (world && HVRSceneController::getInstance()->getCurrentSceneId() == HVRSceneController::kWorldSceneId) world->updateGUI(true);
}

void HVRDialogController::resetQuestHint() {
    if (HVRGlobalData::shared()->allPushesEnabled) HVRGameUI::getInstance()->setQuestHintIdleCount(0);
}

// With fullScreen false the view keeps the position it already has, but it is still marked as a
// full-screen view.
void HVRDialogController::placeFullScreen(HVRBaseDialog* dialog, bool fullScreen) {
    if (fullScreen) {
        Size win = winSize();
        // Anchor (0, 1) placed at the window's full height pins the view's top left corner to that
        // of the screen.
        dialog->setAnchorPoint(Vec2(0, 1));
        dialog->setPosition(0, win.height);
        if (isA<HVRArcBaseDlg>(dialog))
            dialog->setModelLayerPosition(Vec2::ZERO);
        else
            dialog->setModelLayerPosition(Vec2(0, HVRBaseDialog::kDesignHeight - win.height));
    }
    dialog->setModelLayerTouchPriority(3);
    // This flag is what tells full-screen views from pop-ups: addGoBackStack() searches for it and
    // reopenOnTop() refuses views that carry it.
    dialog->setInFlag(true);
}

// --- opening ---

int HVRDialogController::addDialog(HVRBaseDialog* dialog, bool useAnimation, bool centre) {
    if (!dialog) return -1;
    Layer* layer = levelLayer(kPopupLevel);
    if (!layer) return -1;
    ChatServiceTarvel::disableChatInputView();
    if (centre) {
        Size win = winSize();
        dialog->setAnchorPoint(Vec2::ANCHOR_MIDDLE);
        dialog->setPosition(win.width / 2, win.height / 2);
    }
    dialog->setUseAnimation(useAnimation);
    int id = insertOpen(dialog);
    dialog->setInFlag(false);
    // Set before the dialog is attached, so code run by addChild() or addToLayer() already finds
    // it as the current one.
    m_currentViewId = id;
    layer->addChild(dialog);
    if (useAnimation) {
        Vec2 touch = getTouchPoint();
        dialog->addToLayer(static_cast<int>(touch.x), static_cast<int>(touch.y));
    } else {
        dialog->addToLayer(-1, -1);
    }
    post(notice::kPopupViewIn);
    resetQuestHint();
    return id;
}

// Gives an open pop-up a new id and adds it to its level again, after its siblings. With pop-ups 4
// and 5 open, reopening 4 makes it 6 and current; the old id no longer finds it. Hidden,
// full-screen and detached dialogs are refused.
bool HVRDialogController::reopenOnTop(HVRBaseDialog* dialog) {
    if (!dialog || dialog->getInFlag()) return false;
    auto it = m_dialogs.find(dialog->getViewID());
    if (it == m_dialogs.end() || it->second != dialog) return false;
    Node* level = dialog->getParent();
    if (!level) return false;
    // Below, both the map and the parent let go of the dialog before they take it again; without
    // this reference it could be destroyed in between.
    AutoSafeRef keep(dialog);
    m_dialogs.erase(it);
    dialog->release();  // the open map's reference; insertOpen takes a new one
    updateCurrentId();
    dialog->removeFromParentAndCleanup(false);
    m_currentViewId = insertOpen(dialog);
    level->addChild(dialog);
    return true;
}

// Opens a full-screen view at once, without a slide. The last two parameters are ignored.
int HVRDialogController::addDialogInView(HVRBaseDialog* dialog, bool fullScreen, bool, bool) {
    if (!dialog) return -1;
    Layer* layer = levelLayer(kFullScreenLevel);
    if (!layer) return -1;
    AutoSafeRef keep(dialog);
    // Must come before insertOpen(): the search takes the newest full-screen view, which would
    // otherwise be the new one.
    addGoBackStack();
    refreshWorldGUI();
    HVRGameUI::getInstance()->showPopupView(getPopupFrameMode(dialog));
    placeFullScreen(dialog, fullScreen);
    // Runs after the stacking above, so a store that was open a moment ago is dropped too. Store,
    // another view, store thus leaves one store on the way back, not two.
    if (isA<HVRStoreDlg>(dialog)) clearMoreDialog(0);
    if (isA<HeroView>(dialog)) clearMoreDialog(1);
    int id = insertOpen(dialog);
    m_currentViewId = id;
    layer->addChild(dialog);
    dialog->setUseAnimation(false);
    dialog->addToLayer(-1, -1);
    post(notice::kPopupViewIn);
    resetQuestHint();
    return id;
}

// Hides the newest full-screen view. With view 3 under pop-ups 4 and 5, view 3 moves to the stack
// while 4 and 5 stay open. Nothing happens if no full-screen view is open.
void HVRDialogController::addGoBackStack() {
    if (m_currentViewId == -1) return;
    HVRBaseDialog* current = getCurrentDialog();
    HVRBaseDialog* view = nullptr;
    if (current && current->getInFlag()) {
        view = current;
    } else {
        // Pop-ups above the newest full-screen view stay open.
        for (auto it = m_dialogs.rbegin(); it != m_dialogs.rend(); ++it) {
            if (it->second->getInFlag()) {
                view = it->second;
                break;
            }
        }
    }
    if (!view) return;
    view->setUseAnimation(false);
    moveToGoBack(view);
}

// Opens a full-screen view while the old one slides out. During another slide the request is
// queued and -1 is returned, so -1 does not always mean that the view will not open.
int HVRDialogController::addDialogInViewWithAnim(HVRBaseDialog* dialog, bool fullScreen) {
    if (!dialog) return -1;
    if (m_busy) {
        m_queued.push_back({QueuedRequest::kAddInViewWithAnim, dialog, fullScreen});
        return -1;
    }
    Layer* layer = levelLayer(kFullScreenLevel);
    if (!layer) return -1;
    AutoSafeRef keep(dialog);
    // Set only after the last early return, since from here on a finishing action has to clear it.
    m_busy = true;
    refreshWorldGUI();
    HVRGameUI::getInstance()->showPopupView(slideFrameMode(dialog));
    placeFullScreen(dialog, fullScreen);
    int id = insertOpen(dialog);
    // Called while m_currentViewId still names the old view; once the id below is set, the new
    // view would be taken for the one to slide out.
    addGoBackDialogWithAnim(true);
    m_currentViewId = id;
    layer->addChild(dialog);
    dialog->setUseAnimation(false);
    dialog->setOpenAnimation(true);
    dialog->addToLayer(-1, -1);
    // With no view sliding away, the slide ends with the new view's own.
    if (!m_goBackCandidate)
        dialog->runAction(
            Sequence::create({DelayTime::create(kSlideInDuration), CallFunc::create([this] { endSlide(); })}));
    return id;
}

// Unlike addGoBackStack(), this looks at the current dialog alone: with a pop-up on top nothing
// slides out, and the caller ends the slide with a delay instead.
void HVRDialogController::addGoBackDialogWithAnim(bool) {
    HVRBaseDialog* current = getCurrentDialog();
    if (!current || !current->getInFlag()) return;
    // A plain pointer. The open map keeps the view alive, removeDialog() waits for the slide, and
    // removeAllDialog() clears the pointer.
    m_goBackCandidate = current;
    current->runAction(Sequence::create({EaseSineOut::create(MoveBy::create(kSlideInDuration, Vec2(-100, 0))),
                                         CallFunc::create([this] { whenPalyPopInAnim(); })}));
}

// The old view becomes hidden only now, after its slide; until then it counts as open. endSlide()
// runs even without a view, so m_busy cannot stay set.
void HVRDialogController::whenPalyPopInAnim() {
    HVRBaseDialog* view = m_goBackCandidate;
    m_goBackCandidate = nullptr;
    if (view) {
        AutoSafeRef keep(view);
        moveToGoBack(view);
    }
    endSlide();
}

void HVRDialogController::endSlide() {
    m_busy = false;
    runQueuedRequests();
}

void HVRDialogController::runQueuedRequests() {
    // Keeps a request that ends up here again from starting a second loop inside the first.
    if (m_runningQueue) return;
    m_runningQueue = true;
    // A request that starts a slide sets m_busy and stops the loop. With a sliding open and a
    // removal queued, the removal waits until that slide has ended.
    while (!m_busy && !m_queued.empty()) {
        // Taken out of the queue before it runs, because the handler may append to the queue or
        // clear it.
        QueuedRequest request = std::move(m_queued.front());
        m_queued.pop_front();
        switch (request.kind) {
            case QueuedRequest::kAddInViewWithAnim: addDialogInViewWithAnim(request.dialog.get(), request.flag); break;
            case QueuedRequest::kRemove: removeDialog(request.dialog.get(), request.flag); break;
            case QueuedRequest::kGoBack: goBackDialog(nullptr); break;
        }
    }
    m_runningQueue = false;
}

// --- closing ---

void HVRDialogController::runCloseHook(HVRBaseDialog* dialog, int kind) {
    // Set first, so doWhenClose() can tell a plain close from a back action or a close of
    // everything.
    dialog->setCloseKind(static_cast<HVRBaseDialog::CloseKind>(kind));
    dialog->doWhenClose();
}

// Closes an open or a hidden dialog. The close hook runs only if the dialog was found in one of
// the maps, so removing it twice does not run the hook twice. The sound and the pop-up notice
// follow in either case.
void HVRDialogController::removeDialog(HVRBaseDialog* dialog, bool notify) {
    if (!dialog) return;
    if (m_busy) {
        m_queued.push_back({QueuedRequest::kRemove, dialog, notify});
        return;
    }
    AutoSafeRef keep(dialog);
    const auto kind = m_goingBack ? HVRBaseDialog::CloseKind::Back : HVRBaseDialog::CloseKind::Close;
    // Used up before the hook runs, so dialogs closed from inside the hook are not marked as back
    // actions.
    m_goingBack = false;
    int id = dialog->getViewID();
    auto it = m_dialogs.find(id);
    const bool wasOpen = it != m_dialogs.end() && it->second == dialog;
    bool wasHidden = false;
    if (wasOpen) {
        m_dialogs.erase(it);
        dialog->removeFromLayer(false);
        dialog->release();
        updateCurrentId();
    }
    if (id > 0) {
        auto back = m_goBackDialogs.find(goBackKey(id));
        wasHidden = back != m_goBackDialogs.end() && back->second == dialog;
        if (wasHidden) dropGoBackEntry(id);
    }
    // The counter moves whenever a view is opened or restored. If it was 7 before the hook and is
    // 8 after it, the hook brought up a view, and goBackDialog() then leaves the stack alone.
    const int lastId = m_lastViewId;
    if (wasOpen || wasHidden) runCloseHook(dialog, static_cast<int>(kind));
    m_hookOpened = m_lastViewId != lastId;
    if (wasOpen && m_dialogs.empty() && notify) post(notice::kSceneChanged);
    HVRSoundController::sharedSound()->playEffects("ui_shut");
    post(notice::kPopupViewOut);
    // Tested after the hook, which may have opened something. Only when nothing is open or hidden
    // does the main scene return and one deferred dialog get its turn.
    if (m_dialogs.empty() && m_goBackDialogs.empty()) {
        post(notice::kMainSceneGoBack);
        post(notice::kMainSceneRemoveTmpBuild);
        showPushDialog();
        HVRSceneController::getInstance()->backToSceneView();
    }
}

void HVRDialogController::removeLastDialog() {
    if (HVRBaseDialog* dialog = getCurrentDialog()) removeDialog(dialog, true);
}

// Closes open and hidden views alike, without waiting for a running slide.
void HVRDialogController::removeAllDialog() {
    m_currentViewId = -1;
    // A running slide ends here: its views go, and so do the requests waiting for it.
    m_busy = false;
    m_queued.clear();
    m_goBackCandidate = nullptr;
    m_slideBackCurrent = nullptr;
    m_slideBackPrevious = nullptr;
    std::map<int, HVRBaseDialog*> dialogs;
    std::map<int, HVRBaseDialog*> goBack;
    // The hooks below see empty maps, and a dialog opened by a hook lands in the fresh map, so
    // these loops do not close it.
    dialogs.swap(m_dialogs);
    goBack.swap(m_goBackDialogs);
    for (auto& entry : dialogs) {
        entry.second->removeFromLayer(false);
        runCloseHook(entry.second, static_cast<int>(HVRBaseDialog::CloseKind::CloseAll));
        entry.second->release();
    }
    for (auto& entry : goBack) {
        entry.second->removeFromLayer(false);
        runCloseHook(entry.second, static_cast<int>(HVRBaseDialog::CloseKind::CloseAll));
        entry.second->release();
    }
    post(notice::kPopupViewOut);
    post(notice::kSceneChanged);
    post(notice::kMainSceneRemoveTmpBuild);
    post(notice::kMainSceneGoBack);
    showPushDialog();
    HVRSceneController::getInstance()->backToSceneView();
}

// --- the back action ---

int HVRDialogController::goBackDialog(HVRBaseDialog*) {
    if (m_busy) {
        m_queued.push_back({QueuedRequest::kGoBack, nullptr, false});
        return -1;
    }
    if (m_goBackDialogs.empty()) {
        // Set only if there is a dialog to close; otherwise the mark would stay and turn a later
        // ordinary close into a back action.
        m_goingBack = getCurrentDialog() != nullptr;
        removeLastDialog();
        return -1;
    }
    HVRBaseDialog* top = m_goBackDialogs.begin()->second;
    // The close hook below can drop this view from the stack, and the comparison after it still
    // needs a live pointer.
    AutoSafeRef keep(top);
    if (HVRBaseDialog* current = getCurrentDialog()) {
        if (current->getOpenAnimation()) {
            goBackDialogWithAnim(current, top);
            return -1;
        }
        if (current == top) return -1;
        // The stack still holds the view to restore, so removeDialog() does not treat this as the
        // last close unless the hook empties the stack.
        m_goingBack = true;
        removeDialog(current, true);
        // The close hook opened a view of its own in place of the one behind.
        if (m_hookOpened) return m_currentViewId;
    }
    // The close above may have changed the stack.
    if (m_goBackDialogs.empty() || m_goBackDialogs.begin()->second != top) return -1;
    Layer* layer = levelLayer(kFullScreenLevel);
    if (!layer) return -1;
    m_goBackDialogs.erase(m_goBackDialogs.begin());
    restoreFrame(top);
    // The stack's reference moves to the open-dialog map.
    int id = ++m_lastViewId;
    m_dialogs[id] = top;
    top->setViewID(id);
    m_currentViewId = id;
    top->setUseAnimation(false);
    layer->addChild(top);
    return id;
}

// Shows the previous view at once but leaves it in the go-back map; the books are changed in
// whenPalyBackInAnim(), when the current view has slid off by its own width.
void HVRDialogController::goBackDialogWithAnim(HVRBaseDialog* current, HVRBaseDialog* previous) {
    Layer* layer = levelLayer(kFullScreenLevel);
    if (!layer) return;
    m_busy = true;
    m_slideBackCurrent = current;
    m_slideBackPrevious = previous;
    HVRGameUI::getInstance()->showPopupView(slideFrameMode(previous));
    previous->setUseAnimation(false);
    layer->addChild(previous);
    previous->setReturnPlayAnim();
    // The returning view was just added and would cover the leaving one at an equal order.
    current->setLocalZOrder(1);
    Vec2 away(current->getContentSize().width, 0);
    current->runAction(Sequence::create({EaseSineOut::create(MoveBy::create(kSlideBackDuration, away)),
                                         CallFunc::create([this] { whenPalyBackInAnim(); })}));
}

void HVRDialogController::whenPalyBackInAnim() {
    HVRBaseDialog* current = m_slideBackCurrent;
    HVRBaseDialog* previous = m_slideBackPrevious;
    m_slideBackCurrent = nullptr;
    m_slideBackPrevious = nullptr;
    if (current && previous) {
        // This runs from an action of the leaving view, which is removed and released below, yet
        // its close hook is still to come.
        AutoSafeRef keepCurrent(current);
        AutoSafeRef keepPrevious(previous);
        int id = current->getViewID();
        auto it = m_dialogs.find(id);
        if (it != m_dialogs.end() && it->second == current) {
            m_dialogs.erase(it);
            current->removeFromParentAndCleanup(true);
            current->removeFromLayer(false);
            current->release();
        }
        dropGoBackEntry(id);
        auto top = m_goBackDialogs.begin();
        // Moves the view only if it is still first in the stack. Its reference goes along to the
        // open map under a new id, so it becomes the newest dialog.
        if (top != m_goBackDialogs.end() && top->second == previous) {
            m_goBackDialogs.erase(top);
            int newId = ++m_lastViewId;
            m_dialogs[newId] = previous;
            previous->setViewID(newId);
        }
        updateCurrentId();
        // Runs when the restored view is already current but m_busy is still set: a removal or
        // back action asked for by the hook is queued and runs from endSlide().
        runCloseHook(current, static_cast<int>(HVRBaseDialog::CloseKind::Back));
    }
    endSlide();
}

// Drops at most one hidden view: a store for kind 0, a HeroView for kind 1, nothing for other
// kinds. It must return after the erase, because the iterator is no longer valid and the hook may
// change the map.
void HVRDialogController::clearMoreDialog(int kind) {
    for (auto it = m_goBackDialogs.begin(); it != m_goBackDialogs.end(); ++it) {
        HVRBaseDialog* view = it->second;
        bool match = kind == 0 ? isA<HVRStoreDlg>(view) : kind == 1 && isA<HeroView>(view);
        if (!match) continue;
        m_goBackDialogs.erase(it);
        runCloseHook(view, static_cast<int>(HVRBaseDialog::CloseKind::Close));
        view->release();
        return;
    }
}

// The notice carries a view id as an Integer. Any other object, or none, is ignored, and so is an
// id that is not in the stack.
void HVRDialogController::onDlgCloseEvent(Ref* object) {
    if (auto* id = dynamic_cast<Integer*>(object)) dropGoBackEntry(id->getValue());
}

// --- deferred dialogs ---

void HVRDialogController::pushDialog(HVRBaseDialog* dialog, bool force) {
    if (!dialog) return;
    if (m_dialogs.empty() && m_deferSwitch && !force) return;
    dialog->retain();
    m_pushDialogs.push_back(dialog);
}

bool HVRDialogController::isLevelUpDialogCurrent() const { return isA<HVRUserUpgradeDlg>(getCurrentDialog()); }

bool HVRDialogController::isLotteryWheelCurrent() const { return isA<LotteryActView>(getCurrentDialog()); }

// Opens one deferred dialog per call: the first level-up dialog if there is one, else the oldest.
// Pushed as A, level-up, B, they appear as level-up, A, B, each when the previous one has closed
// and nothing is left open or hidden.
void HVRDialogController::showPushDialog() {
    if (!m_deferSwitch || m_pushDialogs.empty()) return;
    auto chosen = m_pushDialogs.begin();
    for (auto it = m_pushDialogs.begin(); it != m_pushDialogs.end(); ++it) {
        if (isA<HVRUserUpgradeDlg>(*it)) {
            chosen = it;
            break;
        }
    }
    HVRBaseDialog* dialog = *chosen;
    m_pushDialogs.erase(chosen);
    addDialog(dialog, false, true);
    // addDialog() has taken its own reference by now. If it failed, this release gives the dialog
    // up; it is not put back in the list.
    dialog->release();
}

HVRBaseDialog* HVRDialogController::createDialog(const std::string& className, Dictionary* args) const {
    const HVRDialogEntry* row = HVRDialogRegistry::find(className);
    // The kind is checked before anything is made, so a name registered as a plain node creates no
    // object here.
    if (!row || row->kind != HVRDialogEntry::Kind::Dialog) return nullptr;
    return dynamic_cast<HVRBaseDialog*>(HVRDialogRegistry::make(className, args));
}

int HVRDialogController::openDialog(const std::string& className, Dictionary* args, bool useAnimation, bool centre) {
    HVRBaseDialog* dialog = createDialog(className, args);
    return dialog ? addDialog(dialog, useAnimation, centre) : -1;
}

// The newest match wins, and hidden views are not searched.
HVRBaseDialog* HVRDialogController::findDialogByTag(int tag) const {
    for (auto it = m_dialogs.rbegin(); it != m_dialogs.rend(); ++it)
        if (it->second->getTag() == tag) return it->second;
    return nullptr;
}

Node* HVRDialogController::createNode(const std::string& className, Dictionary* args) {
    const HVRDialogEntry* row = HVRDialogRegistry::find(className);
    if (!row || row->kind != HVRDialogEntry::Kind::Node) return nullptr;
    return HVRDialogRegistry::make(className, args);
}

int HVRDialogController::addDialogNode(Node* dialog, bool useAnimation, bool centre) {
    auto* open = dynamic_cast<HVRBaseDialog*>(dialog);
    return open ? addDialog(open, useAnimation, centre) : -1;
}

// Null when nothing is open or the current dialog does not implement HVRGuideTarget.
HVRGuideTarget* HVRDialogController::getCurrentGuideTarget() const {
    return dynamic_cast<HVRGuideTarget*>(getCurrentDialog());
}

int HVRDialogController::removeDialogsByTag(int tag) {
    // Collected first, because removeDialog() erases from the map being walked. During a slide the
    // removals are only queued, yet the returned count includes them.
    std::vector<HVRBaseDialog*> tagged;
    for (const auto& entry : m_dialogs)
        if (entry.second->getTag() == tag) tagged.push_back(entry.second);
    for (HVRBaseDialog* dialog : tagged) removeDialog(dialog);
    return static_cast<int>(tagged.size());
}
