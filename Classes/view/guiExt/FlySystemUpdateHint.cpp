/*
 * Runs a notice banner that unfolds, scrolls its text once and folds away again. create hands the
 * notice to the chat screen or builds a banner, which removes an older one and measures how long
 * its text needs. Once on stage, loop reads the clock each second and decides whether to call show
 * or remove the banner; show then calls rollText when the banner is open. The remaining seconds
 * are shared between loop, which updates them, and rollText, which words a countdown from them.
 */
#include "view/guiExt/FlySystemUpdateHint.h"

#include <cmath>

#include "Ext/ChatService/ChatServiceTarvel.h"
#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/HVRNotificationCenter.h"
#include "Ext/HVRScreenNotifications.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"
#include "view/guiExt/FlyRollingText.h"

using namespace engine;

namespace {

const Color3B kTextColour(245, 233, 215);
// Seconds before the end, tested from the largest down.
constexpr int kMarks[] = {900, 600, 300, 60};
const char kLoopKey[] = "FlySystemUpdateHint::loop";

// The end on the world clock; a server time that is no number counts as none (0).
double endOf(double endTimeMs) {
    // The end time arrives in milliseconds and is cut to whole seconds before changeTime converts
    // it.
    return static_cast<double>(HVRGlobalData::shared()->changeTime(HVRRecordHelpers::truncToInt(endTimeMs / 1000)));
}

int secondsLeftOf(double endTimeMs) {
    return HVRRecordHelpers::truncToInt(std::floor(endOf(endTimeMs) - HVRGlobalData::shared()->getWorldTime()));
}

}  // namespace

FlySystemUpdateHint* FlySystemUpdateHint::create(double endTimeMs, bool showNow, const std::string& text, int type,
                                                 const std::string& icon) {
    if (ChatServiceTarvel::isChatShowing) {
        // The chat screen gets the seconds left instead of an end time, and type 0 as a countdown
        // flag. Callers must expect null on this path.
        ChatServiceTarvel::flySystemUpdateHint(secondsLeftOf(endTimeMs), type == 0, showNow, text, icon);
        return nullptr;
    }
    auto* banner = new FlySystemUpdateHint();
    return autoreleasedOrNull(banner, banner->init(endTimeMs, showNow, text, type, icon));
}

FlySystemUpdateHint::~FlySystemUpdateHint() = default;

bool FlySystemUpdateHint::init(double endTimeMs, bool showNow, const std::string& text, int type,
                               const std::string& icon) {
    if (!HVRAniNode::init()) return false;
    m_showNow = showNow;
    m_text = text;
    m_type = type;
    m_icon = icon;
    // Must come before this banner listens for the same notice, which starts in onEnter; otherwise
    // it would remove itself along with the older one.
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kRemoveHint);
    if (!CCBLoadFile(kLayout, this, this)) return false;
    m_endTime = endOf(endTimeMs);
    m_secondsLeft = secondsLeftNow();
    // Starting one second higher lets a banner made exactly on a mark still cross it: made at 900,
    // the first loop sees 901 before and about 899 now.
    m_lastSecondsLeft = m_secondsLeft + 1;
    // Ten spaces separate the two copies; with an icon the text stays single.
    if (m_type == 1 && m_icon.empty()) m_text = m_text + std::string(10, ' ') + m_text;
    // This marquee is not added to the banner. It is built for its rolling time, which tells show
    // how long to stay open.
    FlyRollingText* measure = FlyRollingText::create(m_text, kWidth, kFontSize, kTextColour, kSpeed, 1, m_icon);
    m_measure = measure;
    m_rollTime = measure ? measure->getRollingTime() : 0;
    // Folded flat, the banner is invisible until show scales it up.
    setScaleY(0);
    return true;
}

int FlySystemUpdateHint::secondsLeftNow() const {
    return HVRRecordHelpers::truncToInt(std::floor(m_endTime - HVRGlobalData::shared()->getWorldTime()));
}

void FlySystemUpdateHint::removeSelf(Ref*) { removeFromParent(); }

void FlySystemUpdateHint::show() {
    ++m_showCount;
    // Cuts off a show still running, so its closing step can't fold the banner in the middle of
    // the new one. After folding, the banner stays on stage at height 0 until loop finds its end
    // reached or a notice removes it.
    stopAllActions();
    runAction(Sequence::create({ScaleTo::create(0.2f, 1, 1), CallFunc::create(this, &FlySystemUpdateHint::rollText),
                                DelayTime::create(m_rollTime), ScaleTo::create(0.4f, 1, 0)}));
}

void FlySystemUpdateHint::loop(float) {
    m_secondsLeft = secondsLeftNow();
    const int previous = m_lastSecondsLeft;
    m_lastSecondsLeft = m_secondsLeft;
    // Tested before any showing, so a banner whose end has passed goes away without unfolding;
    // nothing may touch it after the removal.
    if (m_secondsLeft < 1) {
        removeSelf();
        return;
    }
    if (m_type == 0) {
        for (int mark : kMarks) {
            // A late tick from 902 to 898 still crosses 900. A jump over several marks, say from
            // 901 to 200, gives one show, since the next loop compares with 200.
            if (previous > mark && m_secondsLeft <= mark) {
                show();
                return;
            }
        }
    }
    // Handled here and not in init, so the first show comes with the first tick, about a second
    // after entering the stage.
    if (m_showNow) {
        m_showNow = false;
        show();
        if (m_type == 0) {
            ++m_flashCount;
            if (AnimationManager* animations = getAnimationManager()) animations->runAnimationsForSequenceNamed("flash");
        }
    }
}

void FlySystemUpdateHint::rollText() {
    if (!m_container) return;
    // Clears a marquee left from an earlier show, so two texts don't run over each other.
    m_container->removeAllChildren();
    std::string text = m_text;
    std::string icon = m_icon;
    if (m_type == 0) {
        // A countdown replaces the text and drops the icon it was created with.
        icon.clear();
        const int n = m_secondsLeft;
        // One second is added before wording: 58 left gives 59 seconds, 59 left gives 60 / 60 = 1
        // minute, and 899 left gives 900 / 60 = 15 minutes.
        text = n <= 58 ? HVRRecordHelpers::text("105325", {std::to_string(n + 1)})
                       : HVRRecordHelpers::textFromOne("105324", {std::to_string((n + 1) / 60)});
    }
    if (FlyRollingText* marquee = FlyRollingText::create(text, kWidth, kFontSize, kTextColour, kSpeed, 1, icon)) {
        m_container->addChild(marquee);
    }
}

void FlySystemUpdateHint::onEnter() {
    Node::onEnter();
    HVRNotificationCenter::sharedNotificationCenter()->addObserver(this, &FlySystemUpdateHint::removeSelf,
                                                                  notice::kRemoveHint);
    setTouchEnabled(true);
    // The callback holds a bare pointer to this banner, so onExit has to unschedule it under the
    // same key.
    schedule([this](float dt) { loop(dt); }, 1.0f, kLoopKey);
}

void FlySystemUpdateHint::onExit() {
    unschedule(kLoopKey);
    setTouchEnabled(false);
    HVRNotificationCenter::sharedNotificationCenter()->removeObserver(this, notice::kRemoveHint);
    Node::onExit();
}

bool FlySystemUpdateHint::onTouchBegan(Touch*, Event*) { return false; }

bool FlySystemUpdateHint::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    // rollText places its marquees in this node and does nothing while it is unset.
    HVR_BIND_MEMBER("m_container", Node*, m_container);
    HVR_BIND_MEMBER("m_clickArea", Node*, m_clickArea);
    return false;
}
