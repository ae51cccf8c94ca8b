/*
 * Builds the reward screen once in init, then keeps only its countdown moving. Loading the layout
 * calls back into the assign and resolve methods at the end, so the members are filled before init
 * writes to them; a part the layout lacks stays null and is skipped. onOneSecond holds the whole
 * time rule: init calls it for the first display, and onEnter has it run every second until the
 * claim time is reached or onExit stops it.
 */
#include "view/dialog/activity/HVRNextDayRewardHangMuDlg.h"

#include <algorithm>
#include <new>

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRCommonUtilsVisual.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRTextHelpers.h"
#include "controller/PortActController.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"

using namespace engine;
using HVRRecordHelpers::text;

namespace {

constexpr int kSheet = 525;
constexpr float kIconSide = 80;
constexpr float kFrameScale = 0.8f;
constexpr char kTickKey[] = "HVRNextDayRewardHangMuDlg.onOneSecond";
// Index 0 belongs to attribute 1. Raising kAttributes without adding values here would leave null
// entries that init passes to setString.
const char* const kAttrValues[HVRNextDayRewardHangMuDlg::kAttributes] = {"72", "30", "80", "25", "57"};

}  // namespace

HVRNextDayRewardHangMuDlg* HVRNextDayRewardHangMuDlg::create() {
    auto* dialog = new (std::nothrow) HVRNextDayRewardHangMuDlg();
    if (!dialog) return nullptr;
    return autoreleasedOrNull(dialog, dialog->init());
}

HVRNextDayRewardHangMuDlg::~HVRNextDayRewardHangMuDlg() { releaseSheet(); }

// Called by both cleanup and the destructor: the flag lets the first call release the sheet and
// makes the second do nothing. The destructor's call covers a dialog whose init failed after
// loading the sheet.
void HVRNextDayRewardHangMuDlg::releaseSheet() {
    if (!m_sheetLoaded) return;
    m_sheetLoaded = false;
    HVRLoadSprite::doResourceByCommonIndex(kSheet, false);
}

void HVRNextDayRewardHangMuDlg::cleanup() {
    releaseSheet();
    HVRBaseDialog::cleanup();
}

bool HVRNextDayRewardHangMuDlg::init() {
    if (!HVRBaseDialog::init()) return false;
    HVRLoadSprite::doResourceByCommonIndex(kSheet, true);
    m_sheetLoaded = true;
    Node* root = CCBLoadFile(kLayout, this, this);
    if (!root) return false;
    setContentSize(root->getContentSize());
    if (m_bottomNode) m_bottomNode->setPositionY(m_bottomNode->getPositionY() - getExtendHeight());
    setTitleName(text("91000006"));

    if (m_itemLabel) m_itemLabel->setString(text("4250006"));
    if (m_timeLeftLabel) m_timeLeftLabel->setString(text("89100006"));
    if (m_hangmuLabel) m_hangmuLabel->setString(text("89100000"));
    if (m_hangmuTtileLabel) m_hangmuTtileLabel->setString(text("30100010"));
    if (m_hangmuEffectLabel) m_hangmuEffectLabel->setString(text("82000314"));
    if (m_hangmuEffectNumLabel) m_hangmuEffectNumLabel->setString("+10%");
    if (m_hangmuDesLabel) m_hangmuDesLabel->setString(text("89100008"));

    const std::string id = HVRCommonUtils::getPropById(kItemEntry, "itemId");
    if (m_IconNode) {
        const int colour = HVRRecordHelpers::parseInt(HVRCommonUtils::getPropById(id, "color"));
        // Frame pictures are numbered one above the colour: colour 2 gives tool_3.png. Added
        // before the icon, the frame is drawn beneath it.
        if (Sprite* frame = HVRLoadSprite::createSprite("tool_" + std::to_string(colour + 1) + ".png")) {
            frame->setScale(kFrameScale);
            m_IconNode->addChild(frame);
        }
        if (Sprite* icon = HVRLoadSprite::createSprite(HVRCommonUtils::getIcon(id))) {
            const Size size = icon->getContentSize();
            const float larger = std::max(size.width, size.height);
            // Only shrinks, keeping the proportions: a 160 x 100 icon gets scale 0.5 and shows at
            // 80 x 50, a 60 x 40 one keeps its size.
            if (larger > kIconSide) icon->setScale(kIconSide / larger);
            m_IconNode->addChild(icon);
        }
    }
    if (m_titleLabel) m_titleLabel->setString(HVRCommonUtils::getNameById(id));
    if (m_timeLabel) m_timeLabel->setString(text("30100010"));
    if (m_claimBtn) {
        HVRCommonUtils::setButtonTitle(m_claimBtn.get(), text("105036"));
        // Must come before onOneSecond(0), which enables the button if the claim time has already
        // passed; in the other order such a button would stay disabled until the first timer tick.
        m_claimBtn->setEnabled(false);
    }
    onOneSecond(0);
    for (int i = 1; i <= kAttributes; ++i) {
        // Gives the keys 89100001 to 89100005; the pattern holds for single digits only.
        if (m_attrName[i - 1]) m_attrName[i - 1]->setString(text("8910000" + std::to_string(i)));
        if (m_attrNum[i - 1]) m_attrNum[i - 1]->setString(kAttrValues[i - 1]);
    }
    return true;
}

void HVRNextDayRewardHangMuDlg::onOneSecond(float) {
    // Worked out from the clock on each call, so late ticks add up to no error: claim time 1000 at
    // time 940 leaves 60 seconds.
    const int remaining = HVRGlobalData::shared()->playerInfo.ndr - HVRGlobalData::shared()->getTimeStamp();
    if (remaining >= 1) {
        if (m_timeLabel) m_timeLabel->setString(CC_SECTOA(remaining));
        return;
    }
    if (m_timeLeftLabel) m_timeLeftLabel->setVisible(false);
    if (m_timeLabel) m_timeLabel->setVisible(false);
    // When init gets here no timer is running yet; onEnter still starts one, and its first tick
    // comes through here again and stops it.
    unschedule(kTickKey);
    if (m_claimBtn) m_claimBtn->setEnabled(true);
}

// Makes no time check of its own: the disabled button is what holds back an early claim.
void HVRNextDayRewardHangMuDlg::onClaimClick(Ref*, Control::EventType) { PortActController::getInstance()->startNextDayRwd(); }

void HVRNextDayRewardHangMuDlg::onEnter() {
    HVRBaseDialog::onEnter();
    // The callback captures this, so onExit has to remove it under the same key.
    schedule([this](float dt) { onOneSecond(dt); }, 1.0f, kTickKey);
}

void HVRNextDayRewardHangMuDlg::onExit() {
    unschedule(kTickKey);
    HVRBaseDialog::onExit();
}

SelectorResolver::MenuItemHandler HVRNextDayRewardHangMuDlg::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) {
    return {};
}

SelectorResolver::ControlHandler HVRNextDayRewardHangMuDlg::onResolveCCBCCControlSelector(Ref* target,
                                                                                         const std::string& selectorName) {
    HVR_BIND_SELECTOR_TARGET_CHECK();
    HVR_BIND_CONTROL_SELECTOR("onClaimClick", onClaimClick);
    return {};
}

bool HVRNextDayRewardHangMuDlg::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_upNode", Node*, m_upNode);
    HVR_BIND_MEMBER("m_desNode", Node*, m_desNode);
    HVR_BIND_MEMBER("m_bottomNode", Node*, m_bottomNode);
    HVR_BIND_MEMBER("m_IconNode", Node*, m_IconNode);
    HVR_BIND_MEMBER("m_claimBtn", ControlButton*, m_claimBtn);
    HVR_BIND_MEMBER("m_itemLabel", HVRLabel*, m_itemLabel);
    HVR_BIND_MEMBER("m_titleLabel", HVRLabel*, m_titleLabel);
    HVR_BIND_MEMBER("m_timeLabel", HVRLabel*, m_timeLabel);
    HVR_BIND_MEMBER("m_timeLeftLabel", HVRLabel*, m_timeLeftLabel);
    HVR_BIND_MEMBER("m_hangmuLabel", HVRLabel*, m_hangmuLabel);
    HVR_BIND_MEMBER("m_hangmuTtileLabel", HVRLabel*, m_hangmuTtileLabel);
    HVR_BIND_MEMBER("m_hangmuEffectLabel", HVRLabel*, m_hangmuEffectLabel);
    HVR_BIND_MEMBER("m_hangmuEffectNumLabel", HVRLabel*, m_hangmuEffectNumLabel);
    HVR_BIND_MEMBER("m_hangmuDesLabel", HVRLabel*, m_hangmuDesLabel);
    // Layout names count from 1, the arrays from 0: m_attrName1 fills m_attrName[0]. The local
    // strings keep the text behind c_str() alive while the macro uses it.
    for (int i = 0; i < kAttributes; ++i) {
        const std::string name = "m_attrName" + std::to_string(i + 1);
        const std::string num = "m_attrNum" + std::to_string(i + 1);
        HVR_BIND_MEMBER(name.c_str(), HVRLabel*, m_attrName[i]);
        HVR_BIND_MEMBER(num.c_str(), HVRLabel*, m_attrNum[i]);
    }
    return false;
}
