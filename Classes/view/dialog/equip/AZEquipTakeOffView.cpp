/*
 * Shows a removal panel over a socket and turns touches on it into a paid removal. Creation copies
 * the piece's uuid and the part's id, loads the layout and fills the texts, so later steps need
 * neither of the passed pointers. A release on the remove button leads to a confirmation, then to
 * onOK, which asks the equipment controller for the removal and closes the panel.
 */
#include "view/dialog/equip/AZEquipTakeOffView.h"

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRCommonUtilsVisual.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/GUI/HVRTouchUtils.h"
#include "Ext/HVRCommonUtils.h"
#include "controller/HVREquipmentController.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"
#include "view/dialog/HVRYesNoDlg.h"

using namespace engine;
namespace H = HVRRecordHelpers;

namespace {

// Arrow x by socket index 0 to 3; index 2 puts the arrow at 65.
constexpr float kArrowX[] = {-210, -70, 65, 205};

// Having exactly the price is enough: at a price of 100, 100 gold passes and 99 does not.
bool goldCoversRemoval() {
    return HVRGlobalData::shared()->playerInfo.gold >= HVREquipmentController::getInstance()->config().dpc;
}

}  // namespace

AZEquipTakeOffView* AZEquipTakeOffView::create(EQUIP_ON_INFO* equipment, HVREquipmentPartsInfo* part) {
    if (!equipment || !part) return nullptr;
    auto* view = new (std::nothrow) AZEquipTakeOffView();
    if (!view) return nullptr;
    const bool made = view->CCIFTouchNode::init();
    if (made) {
        view->m_uuid = equipment->uuid;
        view->m_partId = part->id;
        // Loading the layout binds the members through onAssignCCBMemberVariable, so this must
        // come before the texts are set.
        if (Node* layout = CCBLoadFile(kLayout, view, view)) view->setContentSize(layout->getContentSize());
        if (view->m_msgLabel) view->m_msgLabel->setString(H::text("77100051"));
        std::string shown;
        float value = 0;
        part->getPartDiasValues(shown, value);
        // An empty key leaves both labels as the layout has them; otherwise a value of 5 reads "+
        // 5.00%".
        if (!shown.empty()) {
            if (view->m_msg1Label) view->m_msg1Label->setString(H::text(shown));
            if (view->m_msg2Label) view->m_msg2Label->setString(HVRCommonUtils::format("+ %.2f%%", static_cast<double>(value)));
        }
        HVRCommonUtils::setButtonTitle(view->m_cancel.get(), H::text("108532"));
        if (view->m_remove) {
            // Set once at creation; onOK tests the gold again, since it can change while the panel
            // is open.
            view->m_remove->setEnabled(goldCoversRemoval());
            HVRCommonUtils::setButtonTitle(view->m_remove.get(), std::to_string(HVREquipmentController::getInstance()->config().dpc));
        }
    }
    return autoreleasedOrNull(view, made);
}

// An index outside 0 to 3 leaves the arrow where it is.
void AZEquipTakeOffView::setIndex(int socket) {
    if (m_arrowSpr && socket >= 0 && socket < 4) m_arrowSpr->setPositionX(kArrowX[socket]);
}

void AZEquipTakeOffView::onButton() {
    // The callback copies this holder, so the panel outlasts the wait for the player's answer.
    HVRSafeObject<AZEquipTakeOffView> self(this);
    if (HVRYesNoDlg* confirm = HVRYesNoDlg::show(H::text("77100032"), [self] { self->onOK(); }, 0, false)) {
        confirm->showCancelButton();
        confirm->setYesButtonTitle(H::text("108532"));
        confirm->setNoButtonTitle(H::text("77779901"));
    }
}

void AZEquipTakeOffView::onOK() {
    // The price is shown; the server charges it.
    if (!goldCoversRemoval()) return;
    HVREquipmentController::getInstance()->demolishPart(m_partId, m_uuid);
    onClose();
}

// Leaving the parent can drop the last reference, so a caller that goes on using the panel must
// hold it first.
void AZEquipTakeOffView::onClose() { removeFromParent(); }

void AZEquipTakeOffView::onEnter() {
    CCIFTouchNode::onEnter();
    setTouchEnabled(true);
}

void AZEquipTakeOffView::onExit() {
    setTouchEnabled(false);
    CCIFTouchNode::onExit();
}

bool AZEquipTakeOffView::onTouchBegan(Touch* touch, Event*) {
    // Only a touch that begins on the background arms the panel; one outside closes it at once.
    m_armed = m_viewBg && isTouchInside(m_viewBg.get(), touch);
    if (!m_armed) {
        HVRSafeObject<AZEquipTakeOffView> keep(this);
        onClose();
        return false;
    }
    return true;
}

void AZEquipTakeOffView::onTouchEnded(Touch* touch, Event*) {
    if (!m_armed) return;
    m_armed = false;
    // The release point decides, not where the touch began. With the remove button disabled, the
    // test falls through to the cancel button, and a release on neither does nothing.
    if (m_remove && m_remove->isEnabled() && isTouchInside(m_remove.get(), touch))
        onButton();
    else if (m_cancel && isTouchInside(m_cancel.get(), touch))
        onClose();
}

bool AZEquipTakeOffView::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_viewBg", Node*, m_viewBg);
    HVR_BIND_MEMBER("m_arrowSpr", Node*, m_arrowSpr);
    HVR_BIND_MEMBER("m_msgLabel", HVRLabel*, m_msgLabel);
    HVR_BIND_MEMBER("m_msg1Label", HVRLabel*, m_msg1Label);
    HVR_BIND_MEMBER("m_msg2Label", HVRLabel*, m_msg2Label);
    HVR_BIND_MEMBER("m_cancel", ControlButton*, m_cancel);
    HVR_BIND_MEMBER("m_remove", ControlButton*, m_remove);
    return false;
}
