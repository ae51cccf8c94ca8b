/*
 * Builds a notice dialog whose texts come from string keys and whose paragraphs are restacked at
 * run time. Each create() runs initWithLayout, where loading the layout hands its nodes to
 * onAssignCCBMemberVariable, and only then are the texts set and the labels moved into a scroll
 * view. Touches are accepted between onEnter and onExit. The help button and onExit share the
 * global outsideViewOpen flag, which the button raises and leaving the view clears.
 */
#include "view/dialog/kingdom/WarNoticeInfoView.h"

#include "Ext/AutoSafeRef.h"
#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/GUI/HVRTouchUtils.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRLoadSprite.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"
#include "platform/Log.h"
#include "view/dialog/kingdom/LittleWarNoticeInfoView.h"

using namespace engine;
namespace H = HVRRecordHelpers;

WarNoticeInfoView* WarNoticeInfoView::create() {
    auto* view = new WarNoticeInfoView();
    return autoreleasedOrNull(view, view->initWithLayout(kLayout));
}

// kLayout is looked up in LittleWarNoticeInfoView first, so a layout declared there hides the base
// one, while the initialisation is shared.
LittleWarNoticeInfoView* LittleWarNoticeInfoView::create() {
    auto* view = new LittleWarNoticeInfoView();
    return autoreleasedOrNull(view, view->initWithLayout(kLayout));
}

WarNoticeInfoView::~WarNoticeInfoView() { releaseSheets(); }

// Clearing the list makes a second call do nothing, which matters because both cleanup and the
// destructor call this.
void WarNoticeInfoView::releaseSheets() {
    for (int sheet : m_sheets) HVRLoadSprite::doResourceByCommonIndex(sheet, false);
    m_sheets.clear();
}

void WarNoticeInfoView::cleanup() {
    releaseSheets();
    HVRBaseDialog::cleanup();
}

bool WarNoticeInfoView::initWithLayout(const char* layout) {
    if (!HVRBaseDialog::init()) return false;
    for (int sheet : {7, 208, 310}) {
        HVRLoadSprite::doResourceByCommonIndex(sheet, true);
        // Recorded before the layout loads, so that the destructor also gives the sheets back when
        // loading fails.
        m_sheets.push_back(sheet);
    }
    if (!CCBLoadFile(layout, this, this)) return false;
    setContentSize(Director::getInstance()->getWinSize());
    if (m_titleLabel) m_titleLabel->setString(H::text("110070"));
    const char* keys[4] = {"110136", "110137", "110138", "110139"};
    // The texts must be set before the stacking below, which reads each label's height.
    for (int k = 0; k < 4; ++k)
        if (m_infoLabel[k]) m_infoLabel[k]->setString(H::text(keys[k]));
    // Without a list node the dialog still opens, with the labels where the layout put them.
    if (!m_listNode) return true;
    m_scroll = ScrollView::create(m_listNode->getContentSize());
    if (!m_scroll) return true;
    m_scroll->setDirection(ScrollView::Direction::VERTICAL);
    m_listNode->addChild(m_scroll.get());
    // From the bottom: paragraph 4 at (16, 30), each earlier one 30 points above the one below.
    float y = 30;
    for (int k = 3; k >= 0; --k) {
        HVRLabel* label = m_infoLabel[k].get();
        if (!label) continue;
        // removeFromParent drops the parent's reference, so this one keeps the label alive until
        // the container takes it.
        AutoSafeRef keep(label);
        label->removeFromParent();
        label->setAnchorPoint(Vec2(0, 0));
        label->setPosition(Vec2(16, y));
        m_scroll->getContainer()->addChild(label);
        // With heights 40, 60, 20 and 50 for paragraphs 1 to 4 at scale 1, paragraph 4 sits at 30,
        // then 3 at 110, 2 at 160 and 1 at 250, and y ends at 320. That end value already holds a
        // 30 point margin above the top paragraph. A missing label takes no space.
        y += label->getContentSize().height * label->getScaleY() + 30;
    }
    const Size view = m_scroll->getViewSize();
    m_scroll->setContainerSize(Size(view.width, y));
    // Lines up the container's top with the view's top, so reading starts at paragraph 1: a
    // container 320 high in a view 200 high is moved to -120.
    m_scroll->setContentOffset(m_scroll->minContainerOffset());
    return true;
}

HVRLabel* WarNoticeInfoView::getInfoLabel(int number) const {
    return number >= 1 && number <= 4 ? m_infoLabel[number - 1].get() : nullptr;
}

void WarNoticeInfoView::onEnter() {
    HVRBaseDialog::onEnter();
    setTouchEnabled(true);
}

void WarNoticeInfoView::onExit() {
    HVRGlobalData::shared()->outsideViewOpen = false;
    setTouchEnabled(false);
    HVRBaseDialog::onExit();
}

// Claiming every touch is what makes its end arrive at onTouchEnded.
bool WarNoticeInfoView::onTouchBegan(Touch*, Event*) { return true; }

void WarNoticeInfoView::onTouchEnded(Touch* touch, Event*) {
    // When the layout has no m_touchNode, a touch ending anywhere closes the dialog.
    if (!m_touchNode || !isTouchInside(m_touchNode.get(), touch)) closeSelf();
}

void WarNoticeInfoView::onClickHelpBtn(Ref*, Control::EventType) {
    // The dialogs stay open when the player comes back from the FAQ.
    HVRGlobalData::shared()->outsideViewOpen = true;
    HVRCommonUtils::showHelpShiftFAQ(kFaqItem);
}

bool WarNoticeInfoView::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_titleLabel", HVRLabel*, m_titleLabel);
    HVR_BIND_MEMBER("m_infoLabel1", HVRLabel*, m_infoLabel[0]);
    HVR_BIND_MEMBER("m_infoLabel2", HVRLabel*, m_infoLabel[1]);
    HVR_BIND_MEMBER("m_infoLabel3", HVRLabel*, m_infoLabel[2]);
    HVR_BIND_MEMBER("m_infoLabel4", HVRLabel*, m_infoLabel[3]);
    HVR_BIND_MEMBER("m_listNode", Node*, m_listNode);
    HVR_BIND_MEMBER("m_touchNode", Node*, m_touchNode);
    HVR_BIND_MEMBER("m_helpBtn", ControlButton*, m_helpBtn);
    logMessage("Classes/view/dialog/kingdom/WarNoticeInfoView: no member %s", memberName.c_str());
    return false;
}

SelectorResolver::ControlHandler WarNoticeInfoView::onResolveCCBCCControlSelector(Ref* target,
                                                                                 const std::string& selectorName) {
    HVR_BIND_SELECTOR_TARGET_CHECK();
    HVR_BIND_CONTROL_SELECTOR("onClickHelpBtn", onClickHelpBtn);
    return {};
}
