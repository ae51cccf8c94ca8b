// The guides beside the step chains: the idle-building marker and its reward, the level-up guides,
// the research guide and the highlight dialogs put around a node.

#include <climits>
#include <string>

#include "Ext/GUI/HVRArrowAni.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/GUI/HVRModelLayerColor.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRXMLParser.h"
#include "command/BuildingCommands.h"
#include "controller/HVRBuildingController.h"
#include "controller/HVRCitySeam.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRGuideController.h"
#include "controller/HVRGuideOverlay.h"
#include "controller/HVRLocalController.h"
#include "controller/HVRParticleController.h"
#include "controller/HVRSceneController.h"
#include "controller/HVRScienceController.h"
#include "controller/HVRWorldSeam.h"
#include "model/HVRDictReader.h"
#include "model/HVRFunBuildInfo.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"

using namespace engine;
namespace H = HVRRecordHelpers;

namespace {

constexpr const char* kIntervalsItem = "14000000";  ///< "timeShort", "timeLong"
constexpr const char* kLevelUpGroup = "guide";
constexpr int kRewardLevel = 4;          ///< the scene container's level of the reward flight
constexpr float kRewardIconSide = 80;
constexpr int kRewardCoverOpacity = 125;
constexpr int kHighlightZOrder = 10;
constexpr int kScienceCategory = 0;
constexpr int kScienceOpened = 229993;
constexpr const char* kScienceGuideKey = "goToMainScence";
constexpr const char* kScienceView = "HVRScienceView";  ///< the research tree's registry row

std::string prop(const std::string& id, const char* attribute) { return HVRCommonUtils::getPropById(id, attribute); }
bool hasRecord(const std::string& id) { return H::dbItem(id)->count() > 0; }
bool anyDialogOpen() { return HVRDialogController::getInstance()->getCurrDlgCount() > 0; }
// The city scene shown, whatever the scene id says.
HVRCitySeam* city() { return HVRCitySeam::current(); }
engine::UserDefault* store() { return engine::UserDefault::getInstance(); }
void hint(const char* textKey) { HVRCommonUtils::flyHint("", "", H::text(textKey)); }

}  // namespace

// --- the idle-building marker ---

void HVRGuideController::initBuildingGuide() {
    // Both waits are counted in calls of buildingGuideCountDown, not read from a clock. The first
    // countdown takes the short one.
    m_buildingGuideShortTime = H::parseInt(prop(kIntervalsItem, "timeShort"));
    m_buildingGuideLongTime = H::parseInt(prop(kIntervalsItem, "timeLong"));
    m_buildingGuideOnLogin = true;
    m_buildingGuideShowing = false;
    m_buildingGuideCountDown = m_buildingGuideShortTime;
    m_haveClickedBuildingGuide = false;
}

// The value before the decrement decides: a wait of 3 goes to 2, then 1, and the third call tries
// to place the marker. A wait of 0 or less tries on the first call.
void HVRGuideController::buildingGuideCountDown() {
    ++m_buildingGuideCountDowns;
    const int before = m_buildingGuideCountDown;
    // While the marker shows, the count keeps falling below zero with nothing to hold it, so the
    // decrement stops at INT_MIN, where one more would overflow.
    if (m_buildingGuideCountDown > INT_MIN) --m_buildingGuideCountDown;
    if (before > 1 || m_buildingGuideShowing) return;
    // Held at 0 until the marker is placed: with no city scene, a running guide or a refusal from
    // addFunBuildGuide, the next call tries again.
    m_buildingGuideCountDown = 0;
    HVRCitySeam* scene = city();
    if (scene && !needGuide() && scene->addFunBuildGuide()) m_buildingGuideShowing = true;
}

// A shown marker yields only to a click, and a click without a marker changes nothing. With waits
// of 5 and 30, the first click on a marker sets 5 and later ones set 30.
void HVRGuideController::resetBuildingGuideState(bool clicked) {
    m_buildingGuideResets.push_back(clicked);
    if (m_buildingGuideShowing) {
        if (!clicked) return;
        // Ends the login phase: from now on an unclicked reset restarts the whole wait instead of
        // only refilling a spent one.
        m_buildingGuideOnLogin = false;
        if (HVRCitySeam* scene = city()) scene->removeFunBuildGuide();
        m_buildingGuideShowing = false;
        if (m_haveClickedBuildingGuide) {
            m_buildingGuideCountDown = m_buildingGuideLongTime;
        } else {
            m_buildingGuideCountDown = m_buildingGuideShortTime;
            m_haveClickedBuildingGuide = true;
        }
        return;
    }
    if (clicked) return;
    if (m_buildingGuideOnLogin) {
        // A countdown still running is left alone in the login phase, so repeated resets cannot
        // keep pushing the marker back.
        if (m_buildingGuideCountDown < 1) m_buildingGuideCountDown = m_buildingGuideShortTime;
    } else {
        m_buildingGuideCountDown = m_haveClickedBuildingGuide ? m_buildingGuideLongTime : m_buildingGuideShortTime;
    }
}

// Unlike resetBuildingGuideState, this restarts the wait in full even in the login phase, and only
// clears the showing flag without asking the scene to remove a marker. After the first marker
// click the long wait applies, even where that click had set the short one.
void HVRGuideController::resetBuildingGuideOnEnterBuildingScene() {
    ++m_buildingGuideEntryResets;
    m_buildingGuideShowing = false;
    const bool longWait = !m_buildingGuideOnLogin && m_haveClickedBuildingGuide;
    m_buildingGuideCountDown = longWait ? m_buildingGuideLongTime : m_buildingGuideShortTime;
}

void HVRGuideController::buildingGuideDoPlot(const std::string& plotId) {
    // Recorded before the checks, so the list also holds the ids of stories that were not played.
    m_buildingGuidePlots.push_back(plotId);
    // A story without its record is skipped: it would show an empty dialogue that still pays.
    if (plotId.empty() || !hasRecord(plotId) || m_guideView) return;
    HVRGuideOverlay* layer = ensureGuideLayer();
    if (!layer) return;
    setCoverOpacity(HVRGuideOverlay::kCoverOpacity);
    layer->buildingGuideDoPlot(plotId, true);
    // Without its view nothing would close the cover.
    if (!layer->getCurrentPlot()) dropGuideLayer();
}

// --- the marker's reward ---

void HVRGuideController::getBuildGuideReward() { (new HVRBuildingGuideGetResourceCommand())->sendAndRelease(); }

// The count has two meanings: an amount for resources, but the record id for "general" and
// "equip". So ("wood", 500) ignores the 500 and takes icon 0, while ("equip", 500) looks up the
// icon of record 500. Unknown types give an empty name, which flyBuildingGuideReward handles.
std::string HVRGuideController::getPicByType(const std::string& type, int64_t count) {
    struct Resource {
        const char* type;
        int icon;
    };
    static const Resource kResources[] = {{"money", 4}, {"wood", 0}, {"stone", 1}, {"iron", 2},
                                          {"food", 3},  {"chip", 6}, {"diamond", 7}};
    if (type == "gold") return "ui_gold.png";
    for (const Resource& resource : kResources)
        if (type == resource.type) return HVRCommonUtils::getResourceIconByType(resource.icon);
    // For "exp" a count of -1 is a marker that selects the other picture, not an amount.
    if (type == "exp") return count == -1 ? "item505.png" : "icon_exp.png";
    if (type == "general" || type == "equip") {
        // An id the database does not know has no picture.
        const std::string id = std::to_string(count);
        if (prop(id, "icon").empty()) return "";
        return type == "general" ? HVRCommonUtils::getGeneralPicById(id) : HVRCommonUtils::getIcon(id);
    }
    return "";
}

void HVRGuideController::flyBuildingGuideReward(const std::vector<std::pair<std::string, int64_t>>& rewards) {
    // Kept before the scene is looked up, so the rewards are stored even when there is no level
    // node to show them on.
    m_guideRewards = rewards;
    HVRSceneController* scenes = HVRSingleton<HVRSceneController>::existing();
    Node* level = scenes ? scenes->getLevelNode(kRewardLevel) : nullptr;
    if (!level) return;
    const Size win = Director::getInstance()->getWinSize();
    Node* holder = Node::create();
    holder->setPosition(Vec2(win.width / 2, win.height / 2 - 60));
    for (size_t pair = 0; pair < rewards.size(); ++pair) {
        const std::string& type = rewards[pair].first;
        const int64_t count = rewards[pair].second;
        const std::string picture = getPicByType(type, count);
        // A reward without a picture gets a blank sprite, so its text is still shown. A picture
        // that fails to load skips the whole row, text included.
        Sprite* icon = picture.empty() ? Sprite::create() : HVRLoadSprite::createSprite(picture);
        if (!icon) continue;
        const Size side = icon->getContentSize();
        // A blank sprite has no size, and scaling it would divide by zero.
        if (side.width > 0 && side.height > 0) {
            icon->setScaleX(kRewardIconSide / side.width);
            icon->setScaleY(kRewardIconSide / side.height);
        }
        // Placed by the pair's index in the flat (type, count) list: 0, 2, 4, ...
        const float y = -(side.height * static_cast<float>(pair * 2));
        // The offset uses the icon's unscaled height: with icons 100 high the rows sit at 0, -200
        // and -400, although each is drawn 80 high.
        icon->setPosition(Vec2(0, y));
        holder->addChild(icon);
        std::string text = " + " + std::to_string(count);
        // For "equip" the count is an id, so the text names one piece. A "general" shows its
        // picture only.
        if (type == "equip") text = " + 1";
        if (type == "general") text.clear();
        HVRLabel* label = HVRLabel::create(text, 24);
        if (!label) continue;
        label->setColor(Color3B::GREEN);
        label->setAnchorPoint(Vec2(0, 0.5f));
        label->setPosition(Vec2(60, y));
        holder->addChild(label);
    }
    level->addChild(holder);

    HVRModelLayerColor* cover = HVRModelLayerColor::create();
    if (cover) {
        cover->setColor(Color3B::BLACK);
        cover->setOpacity(kRewardCoverOpacity);
        cover->setContentSize(win);
        // The negative order puts the cover behind the holder, which was added to the same node at
        // order 0.
        level->addChild(cover, -1);
    }
    // The cover goes in the same step as the rising node (RemoveSelf ends the node's actions).
    HVRSafeObject<Node> coverHeld(cover);
    // The lambda outlives this method, so it keeps the cover through the handle and tests it: the
    // cover may not have been created.
    holder->runAction(Sequence::create({MoveBy::create(1.0f, Vec2(0, 150)), CallFunc::create([coverHeld] {
                                            if (coverHeld) coverHeld->removeFromParent();
                                        }),
                                        RemoveSelf::create()}));
}

// --- level-up guides ---

void HVRGuideController::buildingUpdate(int buildingKey) {
    // Key 0 stands for no building and leaves a deferred key as it is.
    if (buildingKey == 0) return;
    if (anyDialogOpen()) {
        // Only one key is held: a second level-up while a dialog is open replaces the first.
        m_deferredLevelUp = buildingKey;
        return;
    }
    m_deferredLevelUp = 0;
    const std::map<int, HVRFunBuildInfo>& buildings = HVRGlobalData::shared()->buildings;
    const auto found = buildings.find(buildingKey);
    if (found == buildings.end()) return;
    // Integer division drops the last three digits: key 417000001 gives type 417000, the form in
    // which "para1" names it below.
    const int type = buildingKey / 1000;
    const int level = found->second.level;
    // Only the first building of its type to reach a level starts a guide; another one at the same
    // level or higher ends the search here.
    for (const auto& [key, record] : buildings)
        if (key != buildingKey && key / 1000 == type && record.level >= level) return;

    HVRXMLParser* database = HVRLocalController::shared()->DBXMLManager();
    if (!database) return;
    for (const Dictionary::Entry& entry : *database->getGroupByKey(kLevelUpGroup)) {
        const auto* item = dynamic_cast<const Dictionary*>(entry.second);
        if (entry.first.empty() || !item || HVRDictReader::getString(item, "open") != "1") continue;
        const int para = H::parseInt(HVRDictReader::getString(item, "para1"));
        // The last two digits of "para1" are the level and the rest is the type: 417005 matches
        // type 417000 at level 5. A level of 100 or more therefore matches no entry.
        if (para <= 0 || para - para % 100 != type || para % 100 != level) continue;
        // The first matching entry ends the search, even when startFortGuide refuses because it
        // has run before.
        if (type == kFortBuildingType)
            startFortGuide(entry.first);
        else
            setGuide(entry.first);
        return;
    }
}

// Runs once per local store: the flag makes later calls return false without sending the command
// or setting the guide.
bool HVRGuideController::startFortGuide(const std::string& entryId) {
    if (entryId.empty() || store()->getBoolForKey(kFortZombieKey, false)) return false;
    // Written and flushed before the command goes out, so a restart right after it does not send
    // it again.
    store()->setBoolForKey(kFortZombieKey, true);
    store()->flush();
    (new ZombiePushCommand(prop(entryId, "zombie")))->sendAndRelease();
    setGuide(entryId);
    return true;
}

// --- the research guide ---

void HVRGuideController::startScienceGuide() {
    // Acts as a ticket for openSciencePanel, which does nothing without it and clears it on use.
    // One start thus opens the panel at most once.
    m_researchGuide = true;
    scheduleOnce([this](float) { goToMainScence(nullptr); }, 0.1f, kScienceGuideKey);
}

// In the city the open dialogs are closed first. Elsewhere the panel opens on the spot if a
// research building exists; otherwise the player is taken to the city and m_researchGuide stays
// set, so a later openSciencePanel call still acts.
void HVRGuideController::goToMainScence(Node*) {
    HVRSceneController* scenes = HVRSceneController::getInstance();
    if (scenes->getCurrentSceneId() == HVRSceneController::kCitySceneId) {
        HVRDialogController::getInstance()->removeAllDialog();
        openSciencePanel();
        return;
    }
    if (HVRBuildingController::getInstance()->getMaxLvBuildByType(kResearchBuildingType, 999) != 0) {
        openSciencePanel();
        return;
    }
    if (HVRWorldSeam* world = HVRWorldSeam::current()) world->leaveWorld();
    scenes->gotoScene(HVRSceneController::kCitySceneId, false, true, -1);
}

void HVRGuideController::openSciencePanel() {
    ++m_sciencePanelOpens;
    if (!m_researchGuide) return;
    // Cleared before the checks below, so an attempt that ends in a hint uses up the ticket too.
    m_researchGuide = false;
    HVRBuildingController* buildings = HVRBuildingController::getInstance();
    const int key = buildings->getMaxLvBuildByType(kResearchBuildingType, 999);
    if (key == 0) return hint("108866");
    if (buildings->getFunbuildById(key).state != FUN_BUILD_IDLE) return hint("121988");
    Dictionary* args = Dictionary::create();
    args->setObject(Integer::create(kScienceCategory), "category");
    args->setObject(Integer::create(kScienceOpened), "scienceId");
    // The first guided science still at level 0 gets the attention. Once all of them have been
    // researched, the "attention" argument is left out.
    for (const char* science : kGuidedSciences) {
        const int id = H::parseInt(science);
        if (HVRScienceController::getInstance()->getScienceLevel(id) != 0) continue;
        args->setObject(Integer::create(id), "attention");
        break;
    }
    HVRDialogController* dialogs = HVRDialogController::getInstance();
    HVRBaseDialog* view = dialogs->createDialog(kScienceView, args);
    if (!view) return;
    dialogs->addDialogInView(view, true);
}

// --- the highlight ---

void HVRGuideController::showGuideLightOnNode(Node* node, int direction) {
    if (!node) return;
    // One highlight exists at a time, so the previous one goes before m_highlightNode is
    // overwritten and the way to remove it is lost.
    removeGuideLightNode();
    Node* highlight = Node::create();
    m_highlightNode = highlight;
    // Added beside the node and not inside it: getBoundingBox is in the parent's space, so the box
    // can be used unchanged for the border and the arrow.
    if (Node* parent = node->getParent()) parent->addChild(highlight, kHighlightZOrder);
    const Rect box = node->getBoundingBox();
    HVRParticleController::createFireBorder(box, [highlight](SelfParticle* fire) { highlight->addChild(fire); });
    const float x = box.origin.x, y = box.origin.y, w = box.size.width, h = box.size.height;
    // During the new-player guide only the fire border is shown, without this arrow.
    if (m_inNewGuide) return;
    if (HVRArrowAni* arrow = HVRArrowAni::create(0.1f)) {
        // The middle of the box's top edge: a box at (100, 200) of 80 by 60 gives (140, 260).
        arrow->setPosition(Vec2(x + w / 2, y + h));
        arrow->play(Vec2(-25, -30), 50, 50, direction);
        highlight->addChild(arrow);
    }
}

void HVRGuideController::removeGuideLightNode() {
    if (m_highlightNode) m_highlightNode->removeFromParent();
    // Reset so that a second call finds nothing to remove.
    m_highlightNode = nullptr;
}
