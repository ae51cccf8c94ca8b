// The guide's targets: target codes to nodes, the 0.05 s search, the framing on the overlay and
// the automatic click.
#include <cctype>
#include <cstdlib>

#include "controller/HVRCitySeam.h"
#include "controller/HVRCommonActions.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRFakeWorldSeam.h"
#include "controller/HVRFoodShopController.h"
#include "controller/HVRGuideController.h"
#include "controller/HVRGuideOverlay.h"
#include "controller/HVRGuideTarget.h"
#include "controller/HVRMainScreenSeam.h"
#include "controller/HVRSceneController.h"
#include "controller/HVRWorldSeam.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRSingleton.h"

using namespace engine;

namespace {

// Both timers belong to the controller: the search repeats until a target is found, the framing
// fires once after the wait for a camera move. stopPositionSearch checks the framing key to learn
// whether scene taps are still held, so the two keys must stay distinct.
constexpr const char* kSearchKey = "guide_position_search";
constexpr const char* kFramingKey = "guide_frame_target";
constexpr float kSearchInterval = 0.05f;
constexpr int kOverlayLevel = 8;
constexpr int kGoldMineClickId = 9990003;
constexpr int kExploreClickId = 1;

std::vector<std::string> codeParts(const std::string& code) { return HVRGuideTarget::splitArea(code); }

// Accepts one to nine digits and nothing else, so the value always fits an int when it goes on to
// intOf; an empty text, a sign or a tenth digit gives false.
bool isNumber(const std::string& text) {
    if (text.empty() || text.size() > 9) return false;
    for (char c : text) {
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    }
    return true;
}

// Text that does not begin with a number gives 0, so an empty "arrow" or "num" counts as 0.
int intOf(const std::string& text) { return std::atoi(text.c_str()); }

// Looks the property up again on each call, so the answer follows a change of step at once; empty
// when no step runs.
std::string stepProp(const std::string& key) {
    const std::string& id = HVRGuideController::share()->getCurrentId();
    return id.empty() ? std::string() : HVRCommonUtils::getPropById(id, key);
}

int sceneId() { return HVRSceneController::getInstance()->getCurrentSceneId(); }

// The city scene shown, whatever the scene id says.
HVRCitySeam* cityPresent() { return HVRCitySeam::current(); }

// The own city as the current scene.
HVRCitySeam* city() { return sceneId() == HVRSceneController::kCitySceneId ? cityPresent() : nullptr; }

HVRWorldSeam* world() { return sceneId() == HVRSceneController::kWorldSceneId ? HVRWorldSeam::current() : nullptr; }

HVRFakeWorldSeam* tutorialWorld() {
    return sceneId() == HVRSceneController::kTutorialWorldSceneId ? HVRFakeWorldSeam::current() : nullptr;
}

HVRMainScreenSeam* hud() { return HVRMainScreenSeam::current(); }

HVRBaseDialog* currentDialog() {
    HVRDialogController* dialogs = HVRSingleton<HVRDialogController>::existing();
    return dialogs ? dialogs->getCurrentDialog() : nullptr;
}

// The open dialog as it answers the guide; null when none is open or it answers nothing.
HVRGuideTarget* openTarget() {
    HVRDialogController* dialogs = HVRSingleton<HVRDialogController>::existing();
    return dialogs ? dialogs->getCurrentGuideTarget() : nullptr;
}

// The open dialog's node for the code, once its targets count; null otherwise.
Node* dialogNode(const std::string& code) {
    HVRGuideTarget* dialog = openTarget();
    return dialog && dialog->isGuideTargetReady() ? dialog->getGuideTargetNode(code) : nullptr;
}

// The codes of a step whose target is in the open dialog: the quests (AC), the build list (LI),
// the upgrade (BC), the training, the summon, the research list (SC1), the store (GD) and the
// general's information (XQ).
bool isDialogCode(const std::string& place, const std::string& code) {
    // "SO_train" and "HERO_train" must match as whole codes, the others by their first part alone:
    // "LI_5" passes whatever follows, "SO_other" does not.
    return place == "AC" || place == "LI" || place == "BC" || code == "SO_train" || code == "HERO_train" ||
           place == "SC1" || place == "GD" || place == "XQ";
}

// A node is a target only while attached and shown along its attached ancestors.
Node* shown(Node* node) {
    // One hidden ancestor is enough to refuse the node. The walk stops at the topmost node, the
    // one without a parent, whose own visible flag is not read.
    if (!node || !node->getParent()) return nullptr;
    for (Node* walk = node; walk && walk->getParent(); walk = walk->getParent()) {
        if (!walk->isVisible()) return nullptr;
    }
    return node;
}

bool isWorldField(const std::string& area) { return area == "WL_wood" || area == "WL_relic" || area == "WL_food"; }

bool isCityPosition(const std::vector<std::string>& parts) {
    return parts.size() == 2 && parts[0] == "MC";
}

// The guide's camera moves hold the scenes' taps until the framing (or until the framing is
// called off); turning them on again covers a scene changed in between.
void holdSceneTouches(HVRCitySeam* home, HVRWorldSeam* map) {
    if (home) home->setTouchEnabled(false);
    if (map) map->setTouchEnabled(false);
}
void releaseSceneTouches() {
    if (HVRCitySeam* home = HVRCitySeam::current()) home->setTouchEnabled(true);
    if (HVRWorldSeam* map = HVRWorldSeam::current()) map->setTouchEnabled(true);
}

}  // namespace

// The scheduled lambdas capture this, so they have to be gone before the object is; a tick left
// behind would run on a destroyed controller.
HVRGuideController::~HVRGuideController() { Director::getInstance()->getScheduler()->unscheduleAllForTarget(this); }

std::string HVRGuideController::getAreaString() const {
    std::string area = stepProp("area");
    if (area != "MC_XXX") return area;
    HVRCitySeam* scene = cityPresent();
    // Without a city on screen the placeholder becomes "MC_13". The city is asked again on each
    // call, so two calls within one step can name different positions.
    return "MC_" + std::to_string(scene ? scene->findCanBuildTile(13, 0) : 13);
}

Node* HVRGuideController::getNode(const std::string& code) {
    // Answered before the code is split, because the "BU" branch below would look for it among the
    // city's buildings.
    if (code == "BU_460000_soldier") return shown(HVRFoodShopController::getInstance()->getUpdateTouchNode());
    const GuideAreaCode areaCode(code);
    const std::vector<std::string>& parts = areaCode.parts;
    // One-word codes such as "goldmine" or "helicopter" end here with null; findPositionNode has
    // its own branches for them.
    if (parts.size() < 2) return nullptr;
    const std::string& place = parts[0];
    const std::string& arg = parts[1];
    Node* node = nullptr;
    if (place == "UI") {
        if (sceneId() != HVRSceneController::kBattleSceneId && hud()) node = hud()->getNodeByIndex(code);
    } else if (place == "MC") {
        if (parts.size() == 2 && isNumber(arg) && city()) node = city()->getBuildById(intOf(arg), true);
    } else if (place == "BU") {
        if (parts.size() >= 3 && isNumber(arg) && city())
            node = city()->getBuildNameById(intOf(arg), parts[2], intOf(stepProp("num")), stepProp("show_light") == "1");
    } else if (isDialogCode(place, code)) {
        node = dialogNode(code);
    } else if (place == "plot") {
        if (getGView()) node = getGView()->getGuideNode();
    } else if (place == "SC2" && arg == "out") {
        if (hud()) node = hud()->getNodeByIndex(code);
    } else if (place == "WL" || place == "WR") {
        if (world()) node = world()->getNodeByType(arg);
    } else if (place == "CARGO") {
        if (cityPresent()) node = cityPresent()->getCargoRewardNode();
    } else if (place == "EQUIP1" || place == "EQUIP2" || place == "EQUIP3") {
        HVRGuideTarget* dialog = openTarget();
        // "EQUIP2" has one more condition than its neighbours: the dialog must also report
        // isHaveCreate. Until then the result is null and the search goes on.
        if (dialog && dialog->isGuideTargetReady() && (place != "EQUIP2" || dialog->isHaveCreate())) {
            node = dialog->getGuideTargetNode(code);
            // A lookup with a side effect: each successful "EQUIP3" lookup of a step with
            // "show_light" 1 also switches the dialog's light on, even if the node is then refused
            // as hidden.
            if (node && place == "EQUIP3" && stepProp("show_light") == "1") dialog->setGuideLight();
        }
    }
    // "CZ", "ED", "TX", "SC2", "SC3" and "AL" name screens that are not built yet: no node.
    return shown(node);
}

// Takes getNode's answer first and keeps it as the fallback. A special area replaces it with its
// own node once the screen it needs is there; that node still has to pass shown, and a null keeps
// the search running.
Node* HVRGuideController::findPositionNode(const std::string& area) {
    Node* target = getNode(area);
    // Logged on getNode's miss, before the special areas are tried, so "goldmine" writes this line
    // even when its branch then finds the mine.
    if (!target) logMessage("-------getPositionNode m_currentId:%s, area:%s", getCurrentId().c_str(), area.c_str());
    HVRCitySeam* home = city();
    HVRCitySeam* present = cityPresent();
    if (area == "BU_417000_fixradar" || area == "helicopter" || area == "helicopter_sos") {
        if (!home || !home->getGuideWatchTower()) return target;
        if (area == "BU_417000_fixradar") return shown(home->getFixRadarBubble());
        if (area == "helicopter") return shown(home->getRescueHelicopterNode());
        return shown(home->getSOSBtn());
    }
    if (area == "goldmine") {
        Node* mine = home ? home->getGoldMineNode() : nullptr;
        if (!mine) return target;
        // The click id is set as soon as the mine exists, before its visibility is tested, and
        // again on each tick until the search ends.
        home->setClickId(kGoldMineClickId);
        return shown(mine);
    }
    // The gold mine dialog's, the enemy list's and the hero view's targets.
    if (area == "goldmine_go" || area == "close_watch" || area == "equip_pos") {
        Node* node = dialogNode(area);
        return node ? shown(node) : target;
    }
    if (area == "enemy_castle" || area == "btn_march") {
        HVRFakeWorldSeam* fake = tutorialWorld();
        if (!fake) return target;
        return shown(area == "enemy_castle" ? fake->getCityGuideNode() : fake->getGuideMarchNode());
    }
    if (area == "ui_back") return hud() ? shown(hud()->getGuideReturnNode()) : target;
    if (area == "baseExplore") {
        if (!present) return target;
        present->setClickId(kExploreClickId);
        return shown(present->getLayoutMember("baseExplore1"));
    }
    if (area == "Hangmu") return present ? shown(present->getHangmu()) : target;
    if (area == "honor_panel_confirm") {
        HVRGuideTarget* dialog = openTarget();
        Node* node = dialog && dialog->isGuideTargetReady() ? dialog->getGuideNodeConfirm() : nullptr;
        return node ? shown(node) : target;
    }
    // The post picker answers while open, its opening animation ended or not.
    if (area == "equip" || area == "ui_install") {
        HVRGuideTarget* dialog = openTarget();
        Node* node = !dialog ? nullptr : area == "equip" ? dialog->getGuideEquipNode() : dialog->getGuideInstallNode();
        return node ? shown(node) : target;
    }
    return target;
}

void HVRGuideController::startPositionSearch(bool atOnce) {
    stopPositionSearch();
    m_guideTarget = nullptr;  // the previous step's target
    if (getCurrentId().empty() || getAreaString().empty()) return;
    Director::getInstance()->getScheduler()->schedule([this](float dt) { getPositionNode(dt); }, this,
                                                      kSearchInterval, false, kSearchKey);
    // The timer is set up first because a hit here stops it through getPositionNode. In the
    // reverse order the search would start again after its target had been found.
    if (atOnce) getPositionNode(0);
}

void HVRGuideController::stopPositionSearch() {
    Scheduler* scheduler = Director::getInstance()->getScheduler();
    // A pending framing means the scenes' taps may still be held, and its callback will no longer
    // release them. The test has to come before the unschedule calls, which erase that sign.
    if (scheduler->isScheduled(kFramingKey, this)) releaseSceneTouches();
    scheduler->unschedule(kSearchKey, this);
    scheduler->unschedule(kFramingKey, this);
}

bool HVRGuideController::isSearchingPosition() const {
    return Director::getInstance()->getScheduler()->isScheduled(kSearchKey, this);
}

void HVRGuideController::getPositionNode(float) {
    if (getCurrentId().empty()) {
        stopPositionSearch();
        return;
    }
    std::string area = getAreaString();
    Node* target = findPositionNode(area);
    // A miss changes nothing and the timer tries again 0.05 s later; there is no limit on the
    // number of attempts.
    if (!target) return;
    if (auto* dialogs = HVRSingleton<HVRDialogController>::existing()) dialogs->setDeferSwitch(false);
    m_guideTarget = target;
    ensureGuideLayer();
    // Must precede frameTarget: it also cancels the framing key, so called afterwards it would
    // drop the delayed framing just scheduled.
    stopPositionSearch();
    frameTarget(area);
}

// Chooses how long to wait before the overlay is framed, so that a camera move can end first.
// "MC_12" moves the city to position 12 and waits 1 s, a world field waits 1.1 s, and an ordinary
// area such as "UI_goods" is framed within this call.
void HVRGuideController::frameTarget(const std::string& area) {
    std::vector<std::string> parts = codeParts(area);
    HVRGuideOverlay* overlay = getGView();
    HVRCitySeam* home = city();
    float delay = -1;  // below 0: at once
    if (isCityPosition(parts) || area == "BU_417000_fixradar" || area == "helicopter" ||
        area == "helicopter_sos" || area == "goldmine") {
        holdSceneTouches(home, nullptr);
        overlay->setLocked(true);
        overlay->setModelLayerOpacity(0);
        delay = 1.0f;
        if (isCityPosition(parts)) {
            if (home) home->onMoveToBuild(intOf(parts[1]), true);
        } else if (area == "BU_417000_fixradar") {
            // Zero is not below 0, so the framing still goes through the scheduler and not through
            // the direct call below.
            delay = 0;
        } else if (area == "helicopter") {
            if (home) home->onMoveToPos(2869, 1262, 2, 1, 1, true, true);
        } else if (area == "goldmine") {
            if (home) home->moveToKugong();
        }
    } else if (isWorldField(area)) {
        holdSceneTouches(nullptr, world());
        overlay->setModelLayerOpacity(0);
        delay = 1.1f;
    }
    if (delay < 0) {
        addGuideView(false);
        return;
    }
    Node* target = m_guideTarget.get();
    Director::getInstance()->getScheduler()->scheduleOnce([this, target](float) { movingCallBack(target); }, this,
                                                          delay, kFramingKey);
}

// The node passed in is ignored; addGuideView reads m_guideTarget again, so a target released
// during the wait is not touched.
void HVRGuideController::movingCallBack(Node*) { addGuideView(false); }

void HVRGuideController::addGuideView(bool) {
    // Comes before the checks below, so that an early return does not leave the scenes without
    // taps.
    releaseSceneTouches();
    Node* target = m_guideTarget.get();
    HVRGuideOverlay* overlay = getGView();
    Node* view = m_guideView.get();
    if (!target || !overlay || !target->getParent()) return;
    std::string area = getAreaString();
    std::vector<std::string> parts = codeParts(area);

    float zoom = 1.0f;
    // City nodes appear at the zoom of the city's touch layer, so the frame is scaled with it;
    // under an open dialog the factor stays 1.
    if (!currentDialog()) {
        if (HVRCitySeam* home = city()) zoom = home->getTouchLayerScale();
    }
    if (area == "baseExplore" || area == "UI_world_go" || area == "UI_world_back" || area == "UI_target" ||
        area == "UI_alliance" || area == "UI_goods") {
        zoom = 1.0f;
    }
    // The field may have disappeared during the 1.1 s wait; the empty id then ends the chain.
    if (isWorldField(area) && !getNode(area)) {
        setGuide("");
        return;
    }

    // The extra reference spans the moment in which the view has no parent.
    view->retain();
    view->removeFromParent();
    view->setPosition(Vec2(0, 0));
    overlay->setLocked(false);
    if (Node* level = HVRSceneController::getInstance()->getLevelNode(kOverlayLevel)) level->addChild(view);
    view->release();

    // Converted only after the view is back on its level at (0, 0), since its position and
    // ancestors take part in the conversion.
    Vec2 point = view->convertToNodeSpace(target->getParent()->convertToWorldSpace(target->getPosition()));
    Rect box = target->getBoundingBox();
    const Size& content = target->getContentSize();
    float width = zoom * content.width * target->getScaleX();
    float height = zoom * content.height * target->getScaleY();
    // Half of what the zoom takes away, which keeps the frame centred. A centre-anchored node 200
    // wide at scale 1 and zoom 0.5 gives width 100 and dx 50; with point.x 300 the left edge is
    // 300 - 100 + 50 = 250, so the frame runs from 250 to 350.
    float dx = (content.width - width) / 2;
    float dy = (content.height - height) / 2;
    if (area == "goldmine" || (!parts.empty() && parts[0] == "MC") || area == "equip_pos" || area == "equip") {
        dx = 0;
        dy = 0;
    }
    float x = point.x + (box.origin.x - target->getPositionX()) + dx;
    float y = point.y + (box.origin.y - target->getPositionY()) + dy;
    // The bottom edge rises by 40 and the top by 5: y 100 with height 200 becomes y 140 with
    // height 165.
    if (area == "enemy_castle") {
        y += 40;
        height -= 35;
    }
    if (area == "baseExplore" && getCurrentId() == "4071700") {
        x += 100;
        y -= 100;
    }

    int arrow = intOf(stepProp("arrow"));
    if (stepProp("enforce") == "1") {
        cancelClearLock();
        overlay->addCover(Rect(x, y, width, height), arrow != 0);
    }
    overlay->setArrow(Vec2(x, y), static_cast<int>(width), static_cast<int>(height), arrow, false);
    // Step "4071700" is recorded as "4071701", next to the id + 2 that next records; an id that is
    // not a plain number is not recorded.
    if (isNumber(getCurrentId())) HVRCommonActions::recordStep(std::to_string(std::atoll(getCurrentId().c_str()) + 1));
}

// Reads kind and parameter from the current step's record and passes the click to the screen that
// kind names. When that screen is absent, or the kind is unknown, nothing happens.
void HVRGuideController::doPass() {
    std::string kind = stepProp("auto_pass");
    if (kind.empty()) return;
    std::string param = stepProp("auto_param");
    if (kind == "plot") {
        if (getGView()) getGView()->autoClickPlot();
    } else if (kind == "Dialog") {
        // "build_list", "build", "HERO_train" and "SO_train" press the open dialog that knows them.
        if (HVRGuideTarget* dialog = openTarget()) dialog->guideAutoClick(param);
    } else if (kind == "BuildingScene") {
        if (HVRCitySeam* home = city()) home->autoClickGuideArea();
    } else if (kind == "GameUI") {
        if (hud()) hud()->autoClickByIndex(param);
    }
    // "World" never clicks.
}

// While a step runs, the answer comes from the records alone and the stored id is neither used nor
// cleared. A step at "MC_13" whose next step has the area "LI_5" gives 5; other combinations give
// 0.
int HVRGuideController::getWillBuildItemId() {
    if (!getCurrentId().empty()) {
        std::vector<std::string> parts = codeParts(getAreaString());
        std::string next = stepProp("next");
        if (parts.empty() || parts[0] != "MC" || next.empty()) return 0;
        std::vector<std::string> nextParts = codeParts(HVRCommonUtils::getPropById(next, "area"));
        return nextParts.size() >= 2 && nextParts[0] == "LI" ? intOf(nextParts[1]) : 0;
    }
    // Outside a step the stored id is handed out once: 5 is returned and cleared, and the
    // following call gives 0. A negative id also counts as 0.
    int stored = m_willBuildItemId > 0 ? m_willBuildItemId : 0;
    m_willBuildItemId = 0;
    return stored;
}
