/*
 * Runs the rebuild screen from its layout to the jump onto the world map. showOnce adds a view
 * straight to the running scene, init loads the sprite sheet and the layout, and the button's
 * click sends a RebuildCommand whose success and failure both end in onRebuildCallback. That
 * callback either gives the button back with a message, or writes the new city place to the shared
 * player and world state, moves the player there and removes the view. The sheet is held from init
 * until cleanup or the destructor, whichever comes first.
 */
#include "view/world/HVRCityCrashView.h"

#include <cmath>
#include <cstdio>

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRCommonUtilsVisual.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRLoadSprite.h"
#include "command/NetResult.h"
#include "command/QuestNoticeCommands.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRSceneController.h"
#include "controller/HVRWorldSeam.h"
#include "model/HVRDictReader.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"
#include "model/HVRWorldCityInfo.h"
#include "scene/world/HVRWorldController.h"

using namespace engine;
using R = HVRDictReader;
namespace H = HVRRecordHelpers;

namespace {

// Prints a tile coordinate without decimals for the place text: 374.0 becomes "374".
std::string wholeText(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.f", static_cast<double>(value));
    return text;
}

}  // namespace

HVRCityCrashView* HVRCityCrashView::create() {
    auto* view = new (std::nothrow) HVRCityCrashView();
    if (!view) return nullptr;
    return autoreleasedOrNull(view, view->init());
}

// Looks at the scene's direct children only, which is where showOnce puts the view; one nested
// deeper would not be found, and a second could then be added.
HVRCityCrashView* HVRCityCrashView::shown() {
    Scene* running = Director::getInstance()->getRunningScene();
    if (!running) return nullptr;
    for (Node* child : running->getChildren())
        if (auto* view = dynamic_cast<HVRCityCrashView*>(child)) return view;
    return nullptr;
}

HVRCityCrashView* HVRCityCrashView::showOnce() {
    if (HVRCityCrashView* view = shown()) return view;
    Scene* running = Director::getInstance()->getRunningScene();
    HVRCityCrashView* view = running ? create() : nullptr;
    if (view) running->addChild(view);
    return view;
}

HVRCityCrashView::~HVRCityCrashView() { releaseSheet(); }

void HVRCityCrashView::cleanup() {
    releaseSheet();
    CCIFTouchNode::cleanup();
}

// Reached from both cleanup and the destructor; the flag, dropped first, lets the one load in init
// be matched by one release.
void HVRCityCrashView::releaseSheet() {
    if (!m_sheetLoaded) return;
    m_sheetLoaded = false;
    HVRLoadSprite::doResourceByCommonIndex(kSheet, false);
}

bool HVRCityCrashView::init() {
    if (!CCIFTouchNode::init()) return false;
    HVRLoadSprite::doResourceByCommonIndex(kSheet, true);
    m_sheetLoaded = true;
    // Loading the layout fills the members through onAssignCCBMemberVariable, so they can be used
    // only from here on; one the layout lacks stays null, hence the checks.
    CCBLoadFile(kLayout, this, this);
    setContentSize(Director::getInstance()->getWinSize());
    if (m_info) {
        m_info->setString(H::text("108679"));
        m_info->setDimensions(Size(580, 0));
    }
    if (m_crashTxt) m_crashTxt->setString(H::text("102305"));
    if (m_buttonRebuild) {
        m_buttonRebuild->setTitleForState(H::text("108680"), Control::State::NORMAL);
        m_buttonRebuild->setTouchPriority(0);
        m_buttonRebuild->setTouchPriority(-2);
    }
    return true;
}

void HVRCityCrashView::onEnter() {
    CCIFTouchNode::onEnter();
    setTouchEnabled(true);
}

void HVRCityCrashView::onExit() {
    setTouchEnabled(false);
    CCIFTouchNode::onExit();
}

bool HVRCityCrashView::onTouchBegan(Touch*, Event*) { return true; }

void HVRCityCrashView::onTouchEnded(Touch*, Event*) {}

// Keeps the button's touch state and its grey look in step; the grey flag is the inverse of
// enabled.
void HVRCityCrashView::setRebuildEnabled(bool enabled) {
    if (!m_buttonRebuild) return;
    m_buttonRebuild->setEnabled(enabled);
    HVRCommonUtils::setControlButtonGray(m_buttonRebuild.get(), !enabled);
}

void HVRCityCrashView::onClickButtonRebuild(Ref*, Control::EventType) {
    // Disabled before sending, so a second tap cannot send another command while one is waiting.
    // Only the failure branch of onRebuildCallback enables it again.
    setRebuildEnabled(false);
    auto* command = new RebuildCommand();
    // Captured by the callbacks, so the view can still take the answer if it has left the scene
    // meanwhile.
    HVRSafeObject<HVRCityCrashView> self(this);
    auto answer = [self](Ref* result) { self->onRebuildCallback(result); };
    command->setSuccessCallback(CallFuncO::create(answer, nullptr));
    command->setFailCallback(CallFuncO::create(answer, nullptr));
    command->sendAndRelease();
}

void HVRCityCrashView::onRebuildCallback(Ref* object) {
    auto* result = dynamic_cast<NetResult*>(object);
    auto* params = result ? dynamic_cast<Dictionary*>(result->getData()) : nullptr;
    // A success names the new place; one without a whole "point" on the map is a failure.
    double point = 0;
    // The point is read only after the checks before it pass, and otherwise stays 0. It must be
    // whole and lie from 1 to kMaxIndex: 0 and 12.5 both count as failures, which also makes the
    // later cast to int exact.
    const bool placed = result && result->getErrorCode() == NetResult::kSuccess && R::hasNumber(params, "point") &&
                        (point = R::getDouble(params, "point")) >= 1 && point <= HVRWorldCityInfo::kMaxIndex &&
                        point == std::floor(point);
    if (!placed) {
        setRebuildEnabled(true);
        std::string text = kNetworkError;
        // With a server error the data is a text code to look up; a missing code or an empty text
        // falls back to the network message.
        if (result && result->getErrorCode() == NetResult::kServerError) {
            auto* code = dynamic_cast<String*>(result->getData());
            const std::string shown = code ? H::text(code->getString()) : std::string();
            if (!shown.empty()) text = shown;
        }
        HVRCommonUtils::flyText(text);
        return;
    }
    HVRGlobalData* data = HVRGlobalData::shared();
    HVRWorldController* world = HVRWorldController::getInstance();
    const int index = static_cast<int>(point);
    const std::string key = data->playerInfo.uid + "isFirstPop";
    UserDefault* store = UserDefault::getInstance();
    // The mark is kept per player: uid "1001" uses the key "1001isFirstPop". It is set below only
    // when the scene has to change, so a rebuild made on the world map leaves it as it was.
    const bool visited = store->getBoolForKey(key, false);
    const Vec2 tile = world->getPointByIndex(index);
    // The shared state is written before the map moves or the scene changes, so whatever runs
    // during the move already finds the new city place.
    world->setOwnCityPoint(tile);
    R::readIfNumber(params, "cityDefValue", data->cityDefValue);
    R::readIfNumber(params, "lastCityDefTime", data->lastCityDefTime);
    data->gridType = 2;
    HVRDialogController::getInstance()->removeAllDialog();
    world->freshCityTile = index;
    if (HVRSceneController::getInstance()->getCurrentSceneId() == HVRSceneController::kWorldSceneId) {
        if (auto* scene = HVRWorldSeam::current()) scene->gotoTilePoint(tile, true);
    } else {
        if (!visited) {
            world->resetFirstPop = true;
            store->setBoolForKey(key, true);
            store->flush();
        }
        HVRSceneController::getInstance()->gotoScene(HVRSceneController::kWorldSceneId, false, true, index);
    }
    const std::string place = H::text("10000031", {wholeText(tile.x), wholeText(tile.y)});
    // Leaving the parent may drop the last other reference to the view; this one keeps it alive to
    // the end of the method.
    HVRSafeObject<HVRCityCrashView> keep(this);
    removeAllChildren();
    removeFromParent();
    HVRCommonUtils::flyHint("", "", H::text("108877", {place}), 1, 3);
}

// The strings must equal the member names in the layout; a name not listed is answered with false.
bool HVRCityCrashView::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_buttonRebuild", ControlButton*, m_buttonRebuild);
    HVR_BIND_MEMBER("m_info", HVRLabel*, m_info);
    HVR_BIND_MEMBER("m_crashTxt", HVRLabel*, m_crashTxt);
    return false;
}

SelectorResolver::ControlHandler HVRCityCrashView::onResolveCCBCCControlSelector(Ref* target,
                                                                                 const std::string& selectorName) {
    HVR_BIND_SELECTOR_TARGET_CHECK();
    HVR_BIND_CONTROL_SELECTOR("onClickButtonRebuild", onClickButtonRebuild);
    return {};
}

SelectorResolver::MenuItemHandler HVRCityCrashView::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) {
    return {};
}
