/*
 * Shows the science types with their overall progress, plus a panel for the research now running,
 * and leads on to the view of a type or the dialog of that research. Setup loads the layout and
 * moves its content into a scroll view; each entry onto the stage then refills names, bars and the
 * quest marker, while the frame update redraws the running research. A touch lights an entry, and
 * its release turns the entry's position into a type through the map that the refresh fills, then
 * opens that type's view. Leaving the stage undoes what entering registered.
 */
#include "view/dialog/building/HVRScienceListDlg.h"

#include <algorithm>
#include <new>

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRClipNode.h"
#include "Ext/GUI/HVRCommonUtilsVisual.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/GUI/HVRTouchUtils.h"
#include "Ext/HVRCityNotifications.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRNotificationCenter.h"
#include "controller/HVRBuildingController.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRParticleController.h"
#include "controller/HVRScienceController.h"
#include "controller/HVRTaskController.h"
#include "controller/HVRThreadManager.h"
#include "controller/SelfParticle.h"
#include "model/HVRDictReader.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"
#include "view/dialog/building/HVRScienceDlg.h"
#include "view/dialog/building/HVRSciencePairs.h"
#include "view/dialog/building/HVRScienceView.h"

using namespace engine;
namespace H = HVRRecordHelpers;

namespace {

// The science and the quest that TaskPilot ties together: the marker shows while this quest is
// recommended and this science is not being researched.
constexpr int kQuestScience = 700200;
constexpr const char* kQuestId = "2402502";

// The place of a type in the list comes from its property record. Callers accept 1 to 4 and must
// check the range themselves.
int positionOf(int typeId) { return H::parseInt(HVRCommonUtils::getPropById(std::to_string(typeId), "position")); }

}  // namespace

HVRScienceListDlg* HVRScienceListDlg::create() { return create(0); }

HVRScienceListDlg* HVRScienceListDlg::create(int buildingKey) {
    auto* dialog = new (std::nothrow) HVRScienceListDlg();
    if (!dialog) return nullptr;
    return autoreleasedOrNull(dialog, dialog->init(buildingKey));
}

// The flag is set right after the sheets are loaded, so an init that failed earlier releases
// nothing, while one that failed later, on the layout, still gives both sheets back.
HVRScienceListDlg::~HVRScienceListDlg() {
    if (!m_sheetsLoaded) return;
    HVRLoadSprite::doResourceByCommonIndex(5, false);
    HVRLoadSprite::doResourceByCommonIndex(4, false);
}

bool HVRScienceListDlg::init(int buildingKey) {
    if (!HVRBaseDialog::init()) return false;
    HVRLoadSprite::doResourceByCommonIndex(5, true);
    HVRLoadSprite::doResourceByCommonIndex(4, true);
    m_sheetsLoaded = true;
    m_buildingKey = buildingKey;
    m_particleLayer = Layer::create();
    addChild(m_particleLayer.get());
    // Loading the layout fills the member nodes through onAssignCCBMemberVariable, so everything
    // below depends on it having run. Members the layout lacks stay null, hence the checks.
    Node* root = CCBLoadFile(kLayout, this, this);
    if (!root) return false;
    setContentSize(root->getContentSize());

    // The extra height is cut to whole units and used three times: both backgrounds grow by it and
    // the bottom node moves down by it, which keeps them aligned.
    const int extra = static_cast<int>(getExtendHeight());
    if (m_buildBG) {
        const Size size = m_buildBG->getPreferredSize();
        m_buildBG->setPreferredSize(Size(size.width, size.height + extra));
    }
    if (m_bottomNode) m_bottomNode->setPositionY(m_bottomNode->getPositionY() - extra);
    if (m_bgContainer) {
        const Size size = m_bgContainer->getContentSize();
        m_bgContainer->setContentSize(Size(size.width, size.height + extra));
    }
    // Read after the container has grown, so that the scroll view fills the enlarged area.
    const Size area = m_bgContainer ? m_bgContainer->getContentSize() : Size();
    m_scrollView = ScrollView::create(area);
    m_scrollView->setDirection(ScrollView::Direction::VERTICAL);
    if (m_bgContainer) m_bgContainer->addChild(m_scrollView.get());
    if (m_mainNode) {
        // Removing the node drops its parent's reference; this extra one keeps it alive until the
        // scroll container holds it. Cleanup is off so that its running actions survive the move.
        HVRSafeObject<Node> keep(m_mainNode.get());
        m_mainNode->removeFromParentAndCleanup(false);
        m_scrollView->getContainer()->addChild(m_mainNode.get());
        // Places the node against the top of the content. With a content height of 1000 and a node
        // 800 high, it starts at 200 and ends at 1000.
        m_mainNode->setPosition(0, kContentHeight - m_mainNode->getContentSize().height);
    }
    m_scrollView->setContainerSize(Size(area.width, kContentHeight));
    // Starts the view at the top of the content, since the origin is at the bottom. An area of 700
    // over a content of 1000 gives an offset of -300.
    m_scrollView->setContentOffset(Vec2(0, area.height - kContentHeight), false);

    HVRBuildingController* city = HVRBuildingController::getInstance();
    // A key the city does not know gives level 0 and an empty name, so the dialog still opens with
    // a title.
    const int level = city->hasBuilding(buildingKey) ? city->getFunbuildById(buildingKey).level : 0;
    const std::string name = city->hasBuilding(buildingKey) ? city->getFunbuildById(buildingKey).name : "";
    m_title = H::text(name) + " " + H::text("102272", {std::to_string(level)});
    if (level >= HVRGlobalData::shared()->playerMax[2]) m_title += H::text("102183");
    setTitleName(m_title);

    setLabelText(m_desLabel.get(), H::text("121990"));
    for (auto& label : m_percentLabels) setLabelText(label.get(), "0%");
    if (m_btn) setButtonTitle(m_btn.get(), H::text("120153").c_str());
    if (AnimationManager* manager = getAnimationManager())
        manager->setAnimationCompletedCallback([this] { AnimationCallback(); });

    // Puts the bar into a clip node that takes over its place and size. update() then narrows the
    // clip instead of scaling the bar, so the bar's picture is cut off rather than squeezed. The
    // zero anchor and position make the bar start at the clip's left edge.
    if (m_progrossBar) {
        Node* parent = m_progrossBar->getParent();
        const Vec2 where = m_progrossBar->getPosition();
        const Size size = m_progrossBar->getContentSize();
        m_clip = HVRClipNode::create(size);
        HVRSafeObject<Scale9Sprite> bar(m_progrossBar.get());
        m_progrossBar->removeFromParentAndCleanup(false);
        m_progrossBar->setAnchorPoint(Vec2::ZERO);
        m_progrossBar->setPosition(Vec2::ZERO);
        m_clip->addChild(m_progrossBar.get());
        m_clip->setPosition(where);
        if (parent) parent->addChild(m_clip.get());
    }
    // The clip was added to the parent after the icon and the text, and would be drawn over them
    // at an equal order.
    if (m_timeIcon) m_timeIcon->setLocalZOrder(1);
    if (m_timeText) m_timeText->setLocalZOrder(1);
    // Must follow the move into the scroll view, which gave the main node its final position.
    if (m_mainNode) m_particleLayer->setPosition(m_mainNode->getPosition());
    // Fills the research panel at once instead of waiting for the first frame; the time argument
    // is not used.
    update(1.0f);
    // The highlights stay visible but fully transparent, because onTouchEnded reads an opacity
    // other than 0 as a pressed entry.
    for (int i = 0; i < 4; ++i) {
        if (!m_highlights[i]) continue;
        m_highlights[i]->setVisible(true);
        m_highlights[i]->setOpacity(0);
    }
    return true;
}

// Also runs when the list returns to the stage, so it restores what playClose blanked: updateInfo
// writes the names again and the choice is reset to -1, meaning none.
void HVRScienceListDlg::onEnter() {
    HVRBaseDialog::onEnter();
    setTouchEnabled(true);
    for (int i = 0; i < 4; ++i) setLabelText(m_nameLabels[i].get(), "");
    m_chosen = -1;
    setTitleName(m_title);
    m_shown = true;
    updateInfo();
    // The delay is half a second; if the list leaves the stage earlier, onExit cancels the call.
    scheduleOnce([this](float) { playBtnSmoke(); }, 0.5f, "HVRScienceListDlg::playBtnSmoke");
    HVRNotificationCenter::sharedNotificationCenter()->addObserver(this, &HVRScienceListDlg::onResearchFinish,
                                                                   notice::kScienceResearchFinish);
    scheduleUpdate();
}

// Mirrors onEnter: the observer and the schedules go before the base class exits. The particle
// layer and the batch records are filled together by playBtnSmoke, so they are emptied together
// and the next entry starts afresh.
void HVRScienceListDlg::onExit() {
    setTouchEnabled(false);
    HVRNotificationCenter::sharedNotificationCenter()->removeObserver(this, notice::kScienceResearchFinish);
    unscheduleAllCallbacks();
    unscheduleUpdate();
    if (m_particleLayer) m_particleLayer->removeAllChildren();
    m_batches.clear();
    m_shown = false;
    HVRBaseDialog::onExit();
}

void HVRScienceListDlg::closeView(Ref*) {
    // A close queued for a list that is no longer in front does nothing.
    HVRDialogController* dialogs = HVRDialogController::getInstance();
    if (dialogs->getCurrentDialog() != this) return;
    dialogs->goBackDialog(nullptr);
}

// Works once: the callback is removed at the first finished sequence, whichever it is, and the
// refresh follows if that sequence was "FadeIn".
void HVRScienceListDlg::AnimationCallback() {
    AnimationManager* manager = getAnimationManager();
    if (!manager) return;
    const std::string last = manager->getLastCompletedSequenceName();
    manager->setAnimationCompletedCallback(nullptr);
    if (last != "FadeIn") return;
    m_shown = true;
    updateInfo();
}

// Returns 0 for a position without a type, which playClose takes as nothing to open.
int HVRScienceListDlg::typeAt(int position) const {
    const auto found = m_types.find(position);
    return found == m_types.end() ? 0 : found->second;
}

// Rebuilds the position map from nothing, so types that are gone leave no stale entry. A type
// whose position is outside 1 to 4 is skipped; if two share a position, the later one wins in both
// the label and the map.
void HVRScienceListDlg::updateInfo() {
    const std::vector<int>& types = HVRScienceController::getInstance()->scienceTypes;
    m_typeCount = static_cast<int>(types.size());
    m_types.clear();
    for (int type : types) {
        const int position = positionOf(type);
        if (position < 1 || position > 4) continue;
        setLabelText(m_nameLabels[position - 1].get(), HVRCommonUtils::getNameById(std::to_string(type)));
        m_types[position] = type;
    }
    const auto& sciences = HVRGlobalData::shared()->science.scienceMap;
    for (int i = 0; i < 4 && i < static_cast<int>(types.size()); ++i) {
        // Progress is the sum of reached levels over the sum of maximum levels. Sciences at 3 of
        // 10 and 2 of 5 give 5 / 15, a bar scale of 0.33 and, cut to a whole number, "33%". Ids
        // that cannot be read or have no record count on neither side.
        long long levels = 0, maximum = 0;
        for (const std::string& part : H::split(HVRCommonUtils::getPropById(std::to_string(types[i]), "science"), ";")) {
            int id = 0;
            if (!HVRSciencePairs::readWhole(part, id)) continue;
            const auto found = sciences.find(id);
            if (found == sciences.end()) continue;
            if (found->second.maxLevel >= 1) maximum += found->second.maxLevel;
            if (found->second.level >= 1) levels += found->second.level;
        }
        // A type without any countable science shows 0% and avoids a division by zero.
        const float fraction = maximum == 0 ? 0.f : static_cast<float>(levels) / static_cast<float>(maximum);
        if (m_bars[i]) m_bars[i]->setScaleX(fraction);
        setLabelText(m_percentLabels[i].get(), std::to_string(static_cast<int>(fraction * 100)) + "%");
    }
    TaskPilot();
}

// Without a recommended quest the marker keeps its present state.
void HVRScienceListDlg::TaskPilot() {
    HVRQuestInfo* quest = HVRTaskController::getInstance()->getRecommendQuest(false);
    if (!quest || !m_white_2) return;
    const auto& sciences = HVRGlobalData::shared()->science.scienceMap;
    const auto found = sciences.find(kQuestScience);
    // cdTime is the moment the research ends. A science without a record counts as ended at 0,
    // thus idle. The difference is cut to whole seconds, so half a second left already counts as
    // idle.
    const double finish = found == sciences.end() ? 0 : found->second.cdTime;
    const bool idle = static_cast<long long>(finish - HVRGlobalData::shared()->getWorldTime()) <= 0;
    m_white_2->setVisible(quest->itemId == kQuestId && idle);
}

// Returns the first science in map order whose end lies in the future, or 0 when none is running;
// callers test for that 0.
int HVRScienceListDlg::runningScience() {
    const int now = HVRGlobalData::shared()->getWorldTime();
    for (const auto& entry : HVRGlobalData::shared()->science.scienceMap)
        if (entry.second.cdTime > now) return entry.first;
    return 0;
}

void HVRScienceListDlg::update(float) {
    const int running = runningScience();
    if (running == 0) {
        if (m_hideNode) m_hideNode->setVisible(true);
        if (m_showNode) m_showNode->setVisible(false);
        setLabelText(m_hintText.get(), H::text("120154"));
        return;
    }
    // The lookup cannot fail, as runningScience has just taken this key from the same map.
    const HVRScienceItemInfo& science = HVRGlobalData::shared()->science.scienceMap.at(running);
    if (m_hideNode) m_hideNode->setVisible(false);
    if (m_showNode) m_showNode->setVisible(true);
    if (m_iconNode) {
        // The icon is built anew on every call, so the old one has to go first or the sprites
        // would pile up.
        m_iconNode->removeAllChildren();
        if (Sprite* icon = Sprite::createWithSpriteFrame(
                HVRLoadSprite::loadResource(HVRCommonUtils::getIcon(std::to_string(running))))) {
            HVRCommonUtils::setSpriteMaxSize(icon, 132, true);
            m_iconNode->addChild(icon);
        }
    }
    setLabelText(m_nameText.get(), science.getName());
    setLabelText(m_descriptionText.get(), science.getDescription());
    const int left = static_cast<int>(science.cdTime - HVRGlobalData::shared()->getWorldTime());
    setLabelText(m_timeText.get(), HVRCommonUtils::timeLeftToCountDown(left, ":"));
    if (m_clip && m_progrossBar) {
        // The width grows with the time passed: with 25 of 100 seconds left, it is three quarters
        // of kBarWidth. Capping the time left at the total keeps the width from going negative
        // when more time is left than the record's total.
        const int total = science.researchTime;
        // No research time: the research is as good as done.
        const float width =
            total > 0 ? kBarWidth - static_cast<float>(std::min(left, total)) * kBarWidth / total : kBarWidth;
        m_clip->setContentSize(Size(width, m_progrossBar->getContentSize().height));
    }
}

void HVRScienceListDlg::onClearCDClick(Ref*, Control::EventType) {
    // Looked up again at the click, since the research may have ended since the last frame.
    const int running = runningScience();
    if (running == 0) return;
    if (HVRScienceDlg* dialog = HVRScienceDlg::create(running))
        HVRDialogController::getInstance()->addDialog(dialog, false, true);
}

// Without force, a position that has no type is ignored. Position 0, which means closing the list,
// is never in the map and so needs force.
void HVRScienceListDlg::playClose(int position, bool force) {
    if (!force && typeAt(position) == 0) return;
    m_chosen = position;
    for (int i = 0; i < 4; ++i) setLabelText(m_nameLabels[i].get(), "");
    AnimationClose();
}

void HVRScienceListDlg::AnimationClose() {
    if (m_chosen == 0) {
        // The close is queued for the main thread instead of run here; closeView then checks that
        // the list is still in front.
        HVRThreadManager::getInstance()->runInMainThread(this, &HVRScienceListDlg::closeView, nullptr);
        return;
    }
    if (m_chosen < 1 || m_chosen > 4) return;
    const int type = typeAt(m_chosen);
    if (HVRScienceView* view = HVRScienceView::create(m_buildingKey, type))
        HVRDialogController::getInstance()->addDialogInView(view, true, false, false);
    // Tells the guide which type was chosen; type 12, for instance, is sent as "SC1_12". It is
    // posted after the view has been added, and also when no view could be created.
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(
        notice::kGuideIndexChange, String::create(HVRCommonUtils::format("SC1_%d", type)));
}

void HVRScienceListDlg::playBtnSmoke() {
    for (auto& holder : m_smokeNodes) {
        if (!holder) continue;
        SelfParticle* smoke = HVRParticleController::createParticle("ScienceSmoke", holder->getPosition());
        if (smoke) HVRParticleController::addToBlendBatch(m_batches, m_particleLayer.get(), smoke);
    }
}

// Gives nothing while the list is off the stage. The position is read from the property record,
// not from the map, so it does not depend on updateInfo.
Node* HVRScienceListDlg::getGuideNode(const std::string& scienceTypeId) const {
    if (!m_shown) return nullptr;
    const int position = H::parseInt(HVRCommonUtils::getPropById(scienceTypeId, "position"));
    return position >= 1 && position <= 4 ? m_highlights[position - 1].get() : nullptr;
}

// Entries count from 1, the array from 0; a number out of range gives null.
LayerColor* HVRScienceListDlg::getHighlight(int entry) const {
    return entry >= 1 && entry <= kEntries ? m_highlights[entry - 1].get() : nullptr;
}

HVRLabel* HVRScienceListDlg::getPercentLabel(int index) const {
    return index >= 1 && index <= 4 ? m_percentLabels[index - 1].get() : nullptr;
}

Node* HVRScienceListDlg::getBar(int index) const { return index >= 1 && index <= 4 ? m_bars[index - 1].get() : nullptr; }

Node* HVRScienceListDlg::getMember(const std::string& name) const {
    const std::pair<const char*, Node*> members[] = {
        {"m_hideNode", m_hideNode.get()},   {"m_showNode", m_showNode.get()},   {"m_iconNode", m_iconNode.get()},
        {"m_nameText", m_nameText.get()},   {"m_timeText", m_timeText.get()},   {"m_hintText", m_hintText.get()},
        {"m_white_2", m_white_2.get()},     {"m_mainNode", m_mainNode.get()},   {"m_desLabel", m_desLabel.get()},
        {"m_name1Label", m_nameLabels[0].get()}, {"m_name2Label", m_nameLabels[1].get()},
        {"m_name3Label", m_nameLabels[2].get()}, {"m_name4Label", m_nameLabels[3].get()}};
    for (const auto& member : members)
        if (name == member.first) return member.second;
    return nullptr;
}

// The first cell under the finger wins. Its highlight opacity of 60 is both the visible feedback
// and the mark that onTouchEnded looks for; returning true claims the touch so that its end is
// delivered here.
bool HVRScienceListDlg::onTouchBegan(Touch* touch, Event*) {
    for (int i = 0; i < kEntries; ++i) {
        if (!m_cells[i] || !isTouchInside(m_cells[i].get(), touch)) continue;
        if (m_highlights[i]) m_highlights[i]->setOpacity(60);
        return true;
    }
    return false;
}

void HVRScienceListDlg::onTouchEnded(Touch*, Event*) {
    for (int i = 0; i < kEntries; ++i) {
        if (!m_highlights[i] || m_highlights[i]->getOpacity() == 0) continue;
        // Cleared before the choice is acted on, so that the same press is not found again by a
        // later touch.
        m_highlights[i]->setOpacity(0);
        // Index 0 becomes position 1. The fifth entry becomes position 5, which the map never
        // holds, so playClose ignores it.
        playClose(i + 1, false);
    }
}

SelectorResolver::MenuItemHandler HVRScienceListDlg::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) {
    return {};
}

SelectorResolver::ControlHandler HVRScienceListDlg::onResolveCCBCCControlSelector(Ref* target,
                                                                                  const std::string& selectorName) {
    HVR_BIND_SELECTOR_TARGET_CHECK();
    HVR_BIND_CONTROL_SELECTOR("onClearCDClick", onClearCDClick);
    return {};
}

// Binds the nodes of one entry: N is pasted into the layout name and lowered by one for the array,
// so 1 binds "m_name1Label" to index 0. The last line has no semicolon because the place of use
// supplies it.
#define HVR_SCIENCE_LIST_ENTRY(N)                                                  \
    HVR_BIND_MEMBER("m_name" #N "Label", HVRLabel*, m_nameLabels[N - 1]);          \
    HVR_BIND_MEMBER("m_node" #N, Node*, m_smokeNodes[N - 1]);                      \
    HVR_BIND_MEMBER("m_colorbg" #N, LayerColor*, m_highlights[N - 1]);             \
    HVR_BIND_MEMBER("m_cellbg" #N, Sprite*, m_cells[N - 1])
// Kept apart from the entry macro because bars and percentages are bound for entries 1 to 4, while
// there are five entries.
#define HVR_SCIENCE_LIST_BAR(N)                                                    \
    HVR_BIND_MEMBER("m_name" #N "LabelPre", HVRLabel*, m_percentLabels[N - 1]);    \
    HVR_BIND_MEMBER("m_bar" #N, Node*, m_bars[N - 1])

// Called for the named nodes while the layout loads. A name that none of the bindings takes ends
// in false.
bool HVRScienceListDlg::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_mainNode", Node*, m_mainNode);
    HVR_BIND_MEMBER("m_bottomNode", Node*, m_bottomNode);
    HVR_BIND_MEMBER("m_buildBG", Scale9Sprite*, m_buildBG);
    HVR_BIND_MEMBER("m_bgContainer", Node*, m_bgContainer);
    HVR_BIND_MEMBER("m_desLabel", HVRLabel*, m_desLabel);
    HVR_SCIENCE_LIST_ENTRY(1);
    HVR_SCIENCE_LIST_ENTRY(2);
    HVR_SCIENCE_LIST_ENTRY(3);
    HVR_SCIENCE_LIST_ENTRY(4);
    HVR_SCIENCE_LIST_ENTRY(5);
    HVR_SCIENCE_LIST_BAR(1);
    HVR_SCIENCE_LIST_BAR(2);
    HVR_SCIENCE_LIST_BAR(3);
    HVR_SCIENCE_LIST_BAR(4);
    HVR_BIND_MEMBER("m_hideNode", Node*, m_hideNode);
    HVR_BIND_MEMBER("m_showNode", Node*, m_showNode);
    HVR_BIND_MEMBER("m_iconNode", Node*, m_iconNode);
    HVR_BIND_MEMBER("m_nameText", HVRLabel*, m_nameText);
    HVR_BIND_MEMBER("m_descriptionText", HVRLabel*, m_descriptionText);
    HVR_BIND_MEMBER("m_timeText", HVRLabel*, m_timeText);
    HVR_BIND_MEMBER("m_hintText", HVRLabel*, m_hintText);
    HVR_BIND_MEMBER("m_timeIcon", Sprite*, m_timeIcon);
    HVR_BIND_MEMBER("m_white_2", Sprite*, m_white_2);
    HVR_BIND_MEMBER("m_btn", ControlButton*, m_btn);
    HVR_BIND_MEMBER("m_progrossBar", Scale9Sprite*, m_progrossBar);
    HVR_BIND_MEMBER("m_progressBG", Scale9Sprite*, m_progressBG);
    return false;
}
