/*
 * Runs the promotion pop-up from two timers started in init. One fires once and sets m_ready,
 * which the close handler demands before it does anything; the other calls showParticle, where
 * m_counter picks the next position until the bursts are used up and the timer is removed. The
 * texture sheet loaded in init is held for the dialog's lifetime and given back in the destructor.
 */
#include "view/dialog/rank/HVRHonorUpDlg.h"

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRLoadSprite.h"
#include "controller/HVRGuideController.h"
#include "controller/HVRParticleController.h"
#include "model/HVRRecordHelpers.h"
#include "view/HVRGameUI.h"

using namespace engine;
using HVRRecordHelpers::text;

namespace {

// Each timer has its own key, so showParticle can stop the bursts without cancelling the one that
// unlocks the button.
constexpr const char* kReadyKey = "honorUpReady";
constexpr const char* kBurstKey = "honorUpBursts";

// A batch on the texture of the named particle; null before the particles are loaded.
ParticleBatchNode* batchOf(const char* name) {
    HVRParticleController::initParticle();
    SelfParticle* particle = HVRParticleController::createParticle(name);
    return HVRParticleController::createParticleBatch(particle);
}

}  // namespace

HVRHonorUpDlg::HVRHonorUpDlg() = default;

HVRHonorUpDlg* HVRHonorUpDlg::create() {
    auto* dialog = new (std::nothrow) HVRHonorUpDlg();
    if (!dialog) return nullptr;
    return autoreleasedOrNull(dialog, dialog->init());
}

// init can fail before the sheet is loaded, so the flag keeps the release paired with an actual
// load.
HVRHonorUpDlg::~HVRHonorUpDlg() {
    if (m_sheetHeld) HVRLoadSprite::doResourceByCommonIndex(kSheet, false);
}

bool HVRHonorUpDlg::init() {
    if (!HVRBaseDialog::init()) return false;
    HVRLoadSprite::doResourceByCommonIndex(kSheet, true);
    m_sheetHeld = true;
    CCBLoadFile(kLayout, this, this);
    setContentSize(Director::getInstance()->getWinSize());
    if (m_kill_num_text) m_kill_num_text->setString(text("108554"));
    if (m_kill_num) m_kill_num->setString("+1000");
    if (m_honor_num_text) m_honor_num_text->setString(text("31000001"));
    if (m_honor_num) m_honor_num->setString("+10");
    if (m_honor_title) m_honor_title->setString(text("31000224"));
    if (m_honor_up) m_honor_up->setString(text("31001000"));
    if (m_confirm_btn) m_confirm_btn->setTitleForState(text("105260"), Control::State::NORMAL);
    // The scale is set on the holder, so it enlarges whatever else hangs there too, and it is
    // applied only when the emblem sprite was created.
    if (m_pic)
        if (Sprite* emblem = HVRLoadSprite::createSprite("honor_10001.png")) {
            m_pic->addChild(emblem, 1);
            m_pic->setScale(1.7f);
        }
    if (AnimationManager* manager = getAnimationManager()) manager->runAnimationsForSequenceNamed("show_ani");
    // The button unlocks by elapsed time, not by the end of "show_ani"; a longer animation needs a
    // larger kReadySeconds.
    scheduleOnce([this](float dt) { postAnicomplete(dt); }, kReadySeconds, kReadyKey);
    m_counter = 1;
    // One position per burst: showParticle indexes this list without a bounds check, so it needs
    // at least kBursts entries.
    m_positions = {Vec2(200, 900), Vec2(300, 500), Vec2(500, 250), Vec2(400, 450), Vec2(300, 700)};
    m_batch4 = batchOf("Fireworks_4");
    m_batch5 = batchOf("Fireworks_5");
    if (m_batch4) addChild(m_batch4.get());
    if (m_batch5) addChild(m_batch5.get());
    // Five bursts at 0.15 s take about 0.75 s, so they are normally over before the button unlocks
    // at 1.5 s.
    schedule([this](float dt) { showParticle(dt); }, kBurstSeconds, kBurstKey);
    return true;
}

void HVRHonorUpDlg::postAnicomplete(float) { m_ready = true; }

void HVRHonorUpDlg::showParticle(float) {
    // Guards the position lookup when the method is called again after the last burst.
    if (m_counter > kBursts) {
        unschedule(kBurstKey);
        return;
    }
    // m_counter is the 1-based number of the next burst: 1 reads index 0 (200, 900), 5 reads index
    // 4 (300, 700), then it becomes 6 and the timer stops.
    const Vec2 at = m_positions[static_cast<size_t>(m_counter - 1)];
    // A batch draws its children with a single texture, so each particle name stays paired with
    // the batch made from that same name.
    const std::pair<const char*, ParticleBatchNode*> kinds[] = {{"Fireworks_4", m_batch4.get()},
                                                                {"Fireworks_5", m_batch5.get()}};
    for (const auto& kind : kinds) {
        // A missing batch drops only its own kind; the counter still advances, so getBurstsShown
        // counts steps rather than particles created.
        if (!kind.second) continue;
        if (SelfParticle* particle = HVRParticleController::createParticle(kind.first, at)) {
            particle->setScale(1.5f);
            kind.second->addChild(particle);
        }
    }
    ++m_counter;
    if (m_counter > kBursts) unschedule(kBurstKey);
}

// Presses before m_ready are dropped, not queued. The icon's start point and the guide flag are
// read from this dialog, so closeSelf comes last.
void HVRHonorUpDlg::onCloseHonorUpgradeDlg(Ref*, Control::EventType) {
    if (!m_ready) return;
    // getPosition is relative to the parent, so the parent does the conversion to world space.
    if (m_pic && m_pic->getParent())
        HVRGameUI::getInstance()->flyHonorIcon(m_pic->getParent()->convertToWorldSpace(m_pic->getPosition()));
    if (m_guideShow) HVRGuideController::getInstance()->setGuide(kGuideStep);
    closeSelf();
}

// Null when the layout did not bind the button; getGuideTargetNode passes this on for
// "honor_panel_confirm".
Node* HVRHonorUpDlg::getGuideNodeConfirm() const { return m_confirm_btn.get(); }

SelectorResolver::MenuItemHandler HVRHonorUpDlg::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) { return {}; }

SelectorResolver::ControlHandler HVRHonorUpDlg::onResolveCCBCCControlSelector(Ref* target,
                                                                             const std::string& selectorName) {
    HVR_BIND_SELECTOR_TARGET_CHECK();
    HVR_BIND_CONTROL_SELECTOR("onCloseHonorUpgradeDlg", onCloseHonorUpgradeDlg);
    return {};
}

bool HVRHonorUpDlg::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_pic", Node*, m_pic);
    HVR_BIND_MEMBER("m_honor_title", HVRLabel*, m_honor_title);
    HVR_BIND_MEMBER("m_honor_up", HVRLabel*, m_honor_up);
    HVR_BIND_MEMBER("m_kill_num_text", HVRLabel*, m_kill_num_text);
    HVR_BIND_MEMBER("m_kill_num", HVRLabel*, m_kill_num);
    HVR_BIND_MEMBER("m_honor_num_text", HVRLabel*, m_honor_num_text);
    HVR_BIND_MEMBER("m_honor_num", HVRLabel*, m_honor_num);
    HVR_BIND_MEMBER("m_confirm_btn", ControlButton*, m_confirm_btn);
    return false;
}
