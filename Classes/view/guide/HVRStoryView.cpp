/*
 * Plays the four story lines as label actions and then removes the view. init fills the labels
 * with their texts and makes them transparent, the first onEnter starts the movement through
 * startLines, and the last label's sequence calls finish. The touch switch is on only while the
 * view is entered and not yet finished.
 */
#include "view/guide/HVRStoryView.h"

#include <new>

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/HVRCommonUtils.h"
#include "controller/HVRCommonActions.h"
#include "model/HVRRecordHelpers.h"

using namespace engine;

namespace {
// The index ties each key to the label of the same index in m_labels, so both must keep the same
// order and length.
constexpr const char* kLineKeys[HVRStoryView::kLineCount] = {"77550001", "77550002", "77550003", "77550004"};
}  // namespace

HVRStoryView::HVRStoryView()
    : m_touch(this, true, [this](EventListenerTouchOneByOne* listener) { bindTouchHandlers(listener, this); }) {}

HVRStoryView::~HVRStoryView() = default;

HVRStoryView* HVRStoryView::create() {
    auto* view = new (std::nothrow) HVRStoryView();
    if (!view) return nullptr;
    return autoreleasedOrNull(view, view->init());
}

bool HVRStoryView::init() {
    if (!LayerColor::initWithColor(Color4B(0, 0, 0, 255))) return false;
    if (!CCBLoadFile(kLayout, this, this)) return false;
    m_lines.clear();
    for (int i = 0; i < kLineCount; ++i) {
        // A layout lacking any of the four labels makes init fail, which is why startLines can use
        // them without a null test.
        if (!m_labels[i]) return false;
        m_lines.push_back(HVRRecordHelpers::text(kLineKeys[i]));
        m_labels[i]->setString(m_lines.back());
        m_labels[i]->setOpacity(0);
    }
    return true;
}

void HVRStoryView::onEnter() {
    LayerColor::onEnter();
    m_touch.setEnabled(true);
    // Entering again must not restart the lines, since that would reset their positions and run a
    // second set of actions.
    if (!m_started) startLines();
    m_started = true;
}

void HVRStoryView::onExit() {
    m_touch.setEnabled(false);
    LayerColor::onExit();
}

bool HVRStoryView::onTouchBegan(Touch*, Event*) { return true; }

void HVRStoryView::startLines() {
    const Size win = Director::getInstance()->getWinSize();
    const float rise = win.height / 3;
    for (int i = 0; i < kLineCount; ++i) {
        HVRLabel* label = m_labels[i].get();
        float own = label->getContentSize().height * 1.5f;
        // A label without a measured height falls back on its font size: size 20 gives a step of
        // 30.
        if (own <= 0) own = label->getFontSize() * 1.5f;
        label->setPosition(win.width / 2, rise - (i + 1) * own);
        m_lineHeight = own;
    }
    // A separate pass, because the targets need the final m_lineHeight, which is the step of the
    // last label.
    for (int i = 0; i < kLineCount; ++i) {
        HVRLabel* label = m_labels[i].get();
        const Vec2 start = label->getPosition();
        const Vec2 middle(win.width / 2, rise);
        const Vec2 place(win.width / 2, 2 * win.height / 3 - i * m_lineHeight);
        const float firstLeg = start.distance(middle) / kSpeed;
        const float secondLeg = middle.distance(place) / kSpeed;
        std::vector<FiniteTimeAction*> steps = {
            MoveTo::create(firstLeg, middle),
            Spawn::create({MoveTo::create(secondLeg, place), FadeIn::create(1.0f)}),
        };
        // Placed before the label's own fade-out, so the last line and the view fade during the
        // same second.
        if (i == kLineCount - 1) steps.push_back(CallFunc::create([this] { finish(); }));
        steps.push_back(FadeOut::create(1.0f));
        label->runAction(Sequence::create(steps));
    }
}

void HVRStoryView::finish() {
    runAction(Sequence::create({FadeOut::create(1.0f), CallFunc::create([this] {
                                    // Removed from inside its own action: it lives on to the end of the frame.
                                    retain();
                                    autorelease();
                                    m_touch.setEnabled(false);
                                    // Drops the view's own references too; from here getLineLabel
                                    // returns null for every index.
                                    for (auto& label : m_labels) label = nullptr;
                                    removeAllChildren();
                                    removeFromParent();
                                    HVRCommonActions::recordStep("2");
                                })}));
}

HVRLabel* HVRStoryView::getLineLabel(int line) const {
    return line >= 0 && line < kLineCount ? m_labels[line].get() : nullptr;
}

bool HVRStoryView::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_line1", HVRLabel*, m_labels[0]);
    HVR_BIND_MEMBER("m_line2", HVRLabel*, m_labels[1]);
    HVR_BIND_MEMBER("m_line3", HVRLabel*, m_labels[2]);
    HVR_BIND_MEMBER("m_line4", HVRLabel*, m_labels[3]);
    return false;
}
