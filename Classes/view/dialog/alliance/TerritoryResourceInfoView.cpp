/*
 * Fills a resource point's summary panel from its tile record, choosing the content by the
 * record's state: 3, 4 and 6 show the quantity left, 0 and 1 the defence, and other states get
 * just the name line, colours and tear-down. The texts are written by refreshView, called from
 * init; afterwards the per-frame update rewrites only the countdown. Look-up, arithmetic and
 * tear-down come from the base panel.
 */
#include "view/dialog/alliance/TerritoryResourceInfoView.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "Ext/AutoSafeRef.h"
#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRCommonUtilsVisual.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/GUI/HVRTouchUtils.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRNumberText.h"
#include "command/KingdomCommands.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRWorldSeam.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"
#include "model/HVRWorldCityInfo.h"
#include "scene/world/HVRWorldController.h"
#include "view/dialog/HVRYesNoDlg.h"

using namespace engine;
namespace H = HVRRecordHelpers;

namespace {

const Color3B kPointText(52, 24, 7);

}  // namespace

TerritoryResourceInfoView* TerritoryResourceInfoView::create(HVRWorldCityInfo& tile) {
    auto* view = new (std::nothrow) TerritoryResourceInfoView(tile.cityIndex);
    if (!view) return nullptr;
    return autoreleasedOrNull(view, view->init());
}

bool TerritoryResourceInfoView::init() {
    // The layout has to be loaded first, since loading it binds the labels that refreshView writes
    // to.
    if (!initPanel(kLayout)) return false;
    refreshView();
    return true;
}

void TerritoryResourceInfoView::refreshView() {
    const HVRWorldCityInfo* tile = getTile();
    // The record can leave the world's table while the panel is open; the texts then stay as they
    // were.
    if (!tile) return;
    const int state = tile->areaDetail.state;
    const double now = TerritoryResourcePanel::now();
    if (m_nameAndLevelText) m_nameAndLevelText->setString(nameLine(*tile));
    if (state == 3 || state == 4 || state == 6) {
        showRemaining(*tile, now);
        if (m_speedText) m_speedText->setString(H::text("108869", {"0"}));
        if (m_alreadyGetText) m_alreadyGetText->setString(H::text("108868", {"0"}));
        for (HVRLabel* label : {m_defLabel.get(), m_timeLabel.get()})
            if (label) label->setVisible(false);
    } else if (state == 0 || state == 1) {
        if (m_icon) {
            m_icon->removeAllChildren();
            m_icon->setVisible(false);
        }
        for (HVRLabel* label : {m_capLabel.get(), m_capText.get(), m_speedText.get(), m_alreadyGetText.get()})
            if (label) label->setVisible(false);
        // State 0 computes the defence reached by now, state 1 shows the stored value as it is. A
        // stored 100 raised for 60 seconds at 2.5 per second reads 250, or 200 if that is the
        // maximum.
        const double defence = state == 0 ? raisedDefence(*tile, now) : static_cast<double>(tile->areaDetail.defence);
        if (m_defLabel) m_defLabel->setString(H::text("115345", {CC_CMDITOAL(static_cast<long>(H::truncToInt64(defence)))}));
        // In state 0 this label is written by showCountdown instead, through the update call
        // below.
        if (m_timeLabel && state == 1) m_timeLabel->setString(H::text("115306"));
    }
    for (HVRLabel* label : {m_capLabel.get(), m_capText.get(), m_speedText.get(), m_alreadyGetText.get(),
                            m_defLabel.get(), m_timeLabel.get()})
        if (label) label->setColor(kPointText);
    showWithdraw(kPointText);
    // Writes the countdown at once, so the label does not wait for the first frame.
    update(0);
}

// Runs each frame between onEnter and onExit. The defence is not recomputed here, so it keeps its
// value from the last refreshView.
void TerritoryResourceInfoView::update(float) { showCountdown(); }

bool TerritoryResourceInfoView::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    return bindShared(memberName, node);
}

SelectorResolver::ControlHandler TerritoryResourceInfoView::onResolveCCBCCControlSelector(Ref* target,
                                                                                         const std::string& selectorName) {
    HVR_BIND_SELECTOR_TARGET_CHECK();
    HVR_BIND_CONTROL_SELECTOR("onWithdrawBtnClick", onWithdrawBtnClick);
    return {};
}
