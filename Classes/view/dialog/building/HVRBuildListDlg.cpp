/*
 * Offers the buildings that can go on one city position in an arc picker and opens the upgrade
 * dialog for the one picked. updateInfo turns the city's candidates into m_buildIds, lock texts
 * and picker entries, which share one index. Both the picker's callback and the guide end in
 * refeash, which sets m_currentBuilding, the id the build button later works on, and shows that
 * building in the city. The guide is told of progress through notifications whose text starts with
 * "LI_". Guide lookups by id work once a second has passed since onEnter.
 */
#include "view/dialog/building/HVRBuildListDlg.h"

#include <cstdlib>

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRCityNotifications.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRGATrackingController.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRNotificationCenter.h"
#include "controller/HVRBuildingController.h"
#include "controller/HVRCitySeam.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRGuideController.h"
#include "controller/HVRTaskController.h"
#include "model/ArcInfo.h"
#include "model/HVRDictReader.h"
#include "model/HVRFunBuildInfo.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"
#include "view/dialog/building/HVRUpgradeBuildingDlg.h"
#include "view/guiExt/ArcScrollView.h"

using namespace engine;
namespace H = HVRRecordHelpers;

namespace {
constexpr int kPickerType = 2;
constexpr int kPictureSize = 110;
constexpr int kMoveToPlotKind = 5;
constexpr float kCameraSeconds = 0.25f;
constexpr float kPopSeconds = 0.3f;
constexpr float kFadeSeconds = 0.5f;

// A whole number of an id text; 0 for anything else.
int idOf(const std::string& text) {
    char* end = nullptr;
    const long value = std::strtol(text.c_str(), &end, 10);
    if (text.empty() || *end != '\0' || value <= 0 || value > 2000000000) return 0;
    return static_cast<int>(value);
}

// The quests whose guide lights the build button of a building.
bool questLightsBuilding(int building, const std::string& questId) {
    static const std::map<int, std::vector<std::string>> kQuests = {
        {425000, {"2200301"}}, {415000, {"2102501", "2102502"}}, {413000, {"2102601", "2102602"}},
        {416000, {"2200901"}}, {410000, {"2201001"}},
    };
    const auto found = kQuests.find(building);
    if (found == kQuests.end()) return false;
    for (const std::string& id : found->second)
        if (id == questId) return true;
    return false;
}

// Starts from scale 0, so that the elastic action grows the node from nothing to full size.
void popIn(Node* node) {
    if (!node) return;
    node->setVisible(true);
    node->setScale(0);
    node->runAction(EaseElasticIn::create(ScaleTo::create(kPopSeconds, 1)));
}

void fadeIn(Node* node) {
    if (node) node->runAction(FadeIn::create(kFadeSeconds));
}
}  // namespace

HVRBuildListDlg* HVRBuildListDlg::create(int position) {
    auto* dialog = new HVRBuildListDlg();
    return autoreleasedOrNull(dialog, dialog->initList(position));
}

// The callback is cleared first because the picker was given a pointer to this dialog and must not
// call it once it is gone.
HVRBuildListDlg::~HVRBuildListDlg() {
    if (m_picker) m_picker->setCallback<HVRBuildListDlg>(nullptr, nullptr);
    HVRLoadSprite::doResourceByCommonIndex(kSheet, false);
}

// The sheet is loaded before the layout is read, and updateInfo runs after it because it fills
// nodes the layout binds. The enter count starts at 0, so the first onEnter leaves the camera
// alone.
bool HVRBuildListDlg::initList(int position) {
    if (!HVRArcBaseDlg::init(5)) return false;
    m_position = position;
    setContentSize(Director::getInstance()->getWinSize());
    HVRLoadSprite::doResourceByCommonIndex(kSheet, true);
    if (!CCBLoadFile(kLayout, this, this)) return false;
    updateInfo(position);
    m_enterCount = 0;
    if (m_demandLabel) m_demandLabel->setString(H::text("102130"));
    return true;
}

// Closed only for the type kForge while the first equipment switch is off; each other type passes.
bool HVRBuildListDlg::forgeClosed(int type) { return type == kForge && !HVRGlobalData::shared()->equipSwitch[0]; }

// Rebuilds the list and the picker for a position and can run again on the same dialog. Index i
// means the same building in m_buildIds, m_lockTexts, pictures and the picker's entries, so a
// filter must drop a candidate before anything is stored for it.
void HVRBuildListDlg::updateInfo(int position) {
    HVRBuildingController* city = HVRBuildingController::getInstance();
    const int guideItem = HVRGuideController::getInstance()->getWillBuildItemId();
    m_position = position;
    if (m_upBtnMsgLabel) m_upBtnMsgLabel->setString(H::text("102277"));
    popIn(m_btnNode1.get());

    m_buildIds.clear();
    m_lockTexts.clear();
    std::vector<std::string> candidates;
    for (const std::string& piece : H::split(city->orderBuild(city->getBuildByPos(position)), ";"))
        if (!piece.empty()) candidates.push_back(piece);
    std::vector<std::string> pictures;
    // Walks the candidates backwards, so "A;B;C" is stored as C, B, A and the city's first choice
    // ends up last.
    for (auto it = candidates.rbegin(); it != candidates.rend(); ++it) {
        const int id = idOf(*it);
        if (id == 0) continue;  // an id the database cannot hold
        // A "num" of 0 or without a number sets no limit. With a limit of 2, the building is left
        // out once two are counted.
        const int allowed = std::atoi(HVRCommonUtils::getPropById(*it, "num").c_str());
        if (allowed > 0 && city->getBuildNumByType(id, true) >= allowed) continue;
        m_buildIds.push_back(id);
        pictures.push_back(HVRCommonUtils::getPropById(*it, "pic") + "_" +
                           std::to_string(HVRGlobalData::shared()->artStyle) + ".png");
    }

    // Preselects the last entry, which is the first usable candidate in the city's order. It is -1
    // when the list is empty.
    int selection = static_cast<int>(m_buildIds.size()) - 1;
    Array* entries = Array::create();
    for (size_t i = 0; i < m_buildIds.size(); ++i) {
        const int id = m_buildIds[i];
        HVRFunBuildInfo record(H::dbItem(std::to_string(id)));
        const bool unlocked = record.isUnLock();
        if (!unlocked) {
            std::string missing;
            // Conditions are "type;level" pairs joined by "|". With "415000;5|413000;3" and the
            // first one met, only the second goes into the text; malformed pairs are passed over.
            for (const std::string& condition : H::split(record.building, "|")) {
                const std::vector<std::string> parts = H::split(condition, ";");
                if (parts.size() != 2) continue;
                const int type = idOf(parts[0]);
                const int level = std::atoi(parts[1].c_str());
                if (type == 0 || city->isExistBuildByTypeLv(type, level)) continue;
                if (!missing.empty()) missing += ",";
                missing += HVRCommonUtils::getNameById(parts[0]) + " " + H::text("102272", {std::to_string(level)});
            }
            m_lockTexts[static_cast<int>(i)] = H::text("102130") + " " + missing;
        }
        // A building the guide is waiting for takes the selection over from the default; 0 means
        // the guide names none.
        if (guideItem != 0 && guideItem == id) selection = static_cast<int>(i);
        ArcInfo* info = ArcInfo::create();
        info->index = static_cast<int>(i);
        info->name = HVRCommonUtils::getNameById(std::to_string(id));
        info->picture = pictures[i];
        info->locked = !unlocked;
        info->maxSize = kPictureSize;
        info->sheetIndex = -1;
        entries->addObject(info);
    }

    // The former picker leaves the arc node before its replacement is added, otherwise a second
    // run would stack two pickers.
    if (m_picker) m_picker->removeFromParent();
    // An empty list still gets a picker, at index 0, while refeash below receives -1 and returns
    // without selecting.
    m_picker = ArcScrollView::create(entries, kPickerType, selection < 0 ? 0 : selection);
    if (m_picker) {
        m_picker->setCallback(this, &HVRBuildListDlg::arcButtonClick);
        if (m_arcNode) m_arcNode->addChild(m_picker.get());
    }
    // Nothing to build here: the button builds nothing.
    if (m_upBtn) m_upBtn->setEnabled(!m_buildIds.empty());
    refeash(selection);
}

// Indexes follow m_buildIds. An unlocked building has no entry and gives an empty text, which
// clears the label of the one shown before.
std::string HVRBuildListDlg::getLockText(int index) const {
    const auto found = m_lockTexts.find(index);
    return found == m_lockTexts.end() ? std::string() : found->second;
}

// Makes the building at this index the current one and redraws everything that depends on it. An
// index outside the list changes nothing, so the former selection stays.
void HVRBuildListDlg::refeash(int index) {
    if (index < 0 || static_cast<size_t>(index) >= m_buildIds.size()) return;
    const int id = m_buildIds[static_cast<size_t>(index)];
    m_currentBuilding = id;
    const std::string idText = std::to_string(id);
    HVRGuideController* guide = HVRGuideController::getInstance();
    // The button is lit only during a quest guide, and only if the recommended quest is listed for
    // this very building.
    if (HVRQuestInfo* quest = HVRTaskController::getInstance()->getRecommendQuest(false))
        if (guide->isInQuestGuide() && questLightsBuilding(id, quest->itemId) && m_upBtn)
            guide->showGuideLightOnNode(m_upBtn.get(), 2);
    // The building shown before is hidden at this position before the new one is shown there;
    // without a city on screen both steps are skipped.
    if (HVRCitySeam* city = HVRCitySeam::current()) {
        city->hideTmpBuild(m_position);
        city->showTmpBuild(m_position, id);
    }
    if (m_nameLabel) m_nameLabel->setString(HVRCommonUtils::getNameById(idText));
    if (m_desLabel) m_desLabel->setString(H::text(HVRCommonUtils::getPropById(idText, "destip")));
    popIn(m_titleLvNode.get());
    // The casts give the differently typed members one common type, which the braced list needs.
    for (Node* node : {static_cast<Node*>(m_titleLvBG.get()), static_cast<Node*>(m_nameLabel.get()),
                       static_cast<Node*>(m_desLabel.get()), static_cast<Node*>(m_lockLabel.get())})
        fadeIn(node);
    if (m_lockLabel) m_lockLabel->setString(getLockText(index));
    const int allowed = std::atoi(HVRCommonUtils::getPropById(idText, "num").c_str());
    // The count is shown only for buildings allowed more than once: with 1 built of 4 the label
    // gets 1 and 4 and the button stays enabled. At 4 of 4 it is disabled, which can happen if the
    // last one was built after the list was filled.
    if (allowed > 1) {
        const int built = HVRBuildingController::getInstance()->getBuildNumByType(id, true);
        if (m_titleLvBG) m_titleLvBG->setVisible(true);
        if (m_numLabel) {
            m_numLabel->setString(H::text("102167", {std::to_string(built), std::to_string(allowed)}));
            fadeIn(m_numLabel.get());
        }
        if (m_upBtn) m_upBtn->setEnabled(built < allowed);
    } else {
        if (m_titleLvBG) m_titleLvBG->setVisible(false);
        if (m_numLabel) m_numLabel->setString("");
        // A lock does not disable the button: a locked building can still be taken to the upgrade
        // dialog.
        if (m_upBtn) m_upBtn->setEnabled(true);
    }
    // Comes last because it replaces the lock text set above with the notice for the closed forge.
    if (forgeClosed(id) && m_lockLabel) {
        m_lockLabel->setVisible(true);
        m_lockLabel->setString(H::text("101547"));
    }
}

// The picker may report the building already shown; refeash is then skipped, so its animations and
// the building in the city are not restarted. The guide check follows the refresh because it
// compares the updated m_currentBuilding with the target set by getGuideNode.
void HVRBuildListDlg::arcButtonClick() {
    if (!m_picker) return;
    const int index = m_picker->getSelectedIndex();
    if (index >= 0 && static_cast<size_t>(index) < m_buildIds.size()) {
        const int id = m_buildIds[static_cast<size_t>(index)];
        if (id != m_currentBuilding) refeash(index);
    }
    if (m_currentBuilding != 0 && m_currentBuilding == m_guideTarget) {
        if (AnimationManager* manager = getAnimationManager()) manager->runAnimationsForSequenceNamed("Loop");
        HVRNotificationCenter::sharedNotificationCenter()->postNotification(
            notice::kGuideIndexChange, String::create("LI_" + std::to_string(m_currentBuilding)));
    }
}

void HVRBuildListDlg::onCreateOrUpClick(Ref*, Control::EventType) {
    // An empty list selects nothing: there is nothing to build.
    if (m_currentBuilding == 0) return;
    // A closed forge can be selected and its button pressed, so it is stopped here with a hint,
    // before the camera moves or the guide is notified.
    if (forgeClosed(m_currentBuilding)) {
        HVRCommonUtils::flyHint("", "", H::text("101547"), 0, 3);
        return;
    }
    if (HVRCitySeam* city = HVRCitySeam::current())
        city->onMoveToBuildAndOpen(m_position, kMoveToPlotKind, kCameraSeconds, false);
    if (HVRUpgradeBuildingDlg* upgrade = HVRUpgradeBuildingDlg::create(m_currentBuilding, m_position))
        HVRDialogController::getInstance()->addDialogInView(upgrade, true, false, false);
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kGuideIndexChange,
                                                                        String::create("LI_build"));
}

// "build" gives the button at any time. Another name is read as a building id: it becomes the
// guide's target and, if listed, is selected and reported, as "LI_415000" for "415000". No node is
// returned for it, and before m_initEnd is set the target is not recorded either.
Node* HVRBuildListDlg::getGuideNode(const std::string& name) {
    if (name == "build") return m_upBtn.get();
    if (!m_initEnd) return nullptr;
    const int id = idOf(name);
    m_guideTarget = id;
    for (size_t i = 0; i < m_buildIds.size(); ++i) {
        if (m_buildIds[i] != id) continue;
        refeash(static_cast<int>(i));
        HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kGuideIndexChange,
                                                                            String::create("LI_" + name));
        break;
    }
    return nullptr;
}

// Takes the same path as a press of the button, so the empty-list and forge checks hold for the
// guide too.
void HVRBuildListDlg::newGuideAutoBuild() {
    ++m_guideAutoBuilds;
    onCreateOrUpClick();
}

void HVRBuildListDlg::onEnter() {
    HVRArcBaseDlg::onEnter();
    // On a later entry the camera may have moved elsewhere, so any running move is stopped and the
    // view returns to this position.
    if (m_enterCount > 0) {
        if (HVRCitySeam* city = HVRCitySeam::current()) {
            city->stopMoveToPos();
            city->onMoveToBuildAndOpen(m_position, kMoveToPlotKind, kCameraSeconds, false);
        }
    }
    ++m_enterCount;
    setTouchEnabled(true);
    // Until this timer fires, getGuideNode ignores building ids.
    scheduleOnce([this](float) { m_initEnd = true; }, 1.0f, kInitEndKey);
    HVRGATrackingController::changeScreen(HVRBuildingController::isInnerBuilding(m_position) ? "BlockFnctnl" : "BlockRsrc",
                                          false);
}

void HVRBuildListDlg::onExit() {
    HVRGuideController::getInstance()->removeGuideLightNode();
    // Cancelling the timer and clearing the flag makes the next entry wait its full second again.
    unschedule(kInitEndKey);
    setTouchEnabled(false);
    m_initEnd = false;
    HVRArcBaseDlg::onExit();
}

// Claims each touch so that its end reaches onTouchEnded.
bool HVRBuildListDlg::onTouchBegan(Touch*, Event*) { return true; }

// Lets the picker settle 0.2 seconds after the last touch. A new touch end removes the waiting
// action by its tag, so quick touches lead to one update, and a finger still on the picker skips
// it.
void HVRBuildListDlg::onTouchEnded(Touch*, Event*) {
    stopActionByTag(kSettleActionTag);
    Action* settle = Sequence::create({DelayTime::create(0.2f), CallFunc::create([this] {
                                           if (m_picker && !m_picker->isTouching()) m_picker->scrollViewDidScroll(nullptr);
                                       })});
    settle->setTag(kSettleActionTag);
    runAction(settle);
}

SelectorResolver::MenuItemHandler HVRBuildListDlg::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) {
    return {};
}

SelectorResolver::ControlHandler HVRBuildListDlg::onResolveCCBCCControlSelector(Ref* target,
                                                                                const std::string& selectorName) {
    HVR_BIND_SELECTOR_TARGET_CHECK();
    // The name must match the one in the layout, or the button stays without a handler.
    HVR_BIND_CONTROL_SELECTOR("onCreateOrUpClick", onCreateOrUpClick);
    return {};
}

// Nodes the layout lacks leave their members unset, which is why the other methods test them
// before use. A name not bound here returns false.
bool HVRBuildListDlg::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_btnNode1", Node*, m_btnNode1);
    HVR_BIND_MEMBER("m_arcNode", Node*, m_arcNode);
    HVR_BIND_MEMBER("m_upNode", Node*, m_upNode);
    HVR_BIND_MEMBER("m_moveNode", Node*, m_moveNode);
    HVR_BIND_MEMBER("m_guidNode", Node*, m_guidNode);
    HVR_BIND_MEMBER("m_upBtnMsgLabel", HVRLabel*, m_upBtnMsgLabel);
    HVR_BIND_MEMBER("m_demandLabel", HVRLabel*, m_demandLabel);
    HVR_BIND_MEMBER("m_desLabel", HVRLabel*, m_desLabel);
    HVR_BIND_MEMBER("m_lockLabel", HVRLabel*, m_lockLabel);
    HVR_BIND_MEMBER("m_numLabel", HVRLabel*, m_numLabel);
    HVR_BIND_MEMBER("m_upBtn", ControlButton*, m_upBtn);
    HVR_BIND_MEMBER("m_titleLvNode", Node*, m_titleLvNode);
    HVR_BIND_MEMBER("m_titleLvBG", Scale9Sprite*, m_titleLvBG);
    HVR_BIND_MEMBER("m_nameLabel", HVRLabel*, m_nameLabel);
    return false;
}
