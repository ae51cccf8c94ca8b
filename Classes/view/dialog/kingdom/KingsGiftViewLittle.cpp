/*
 * Builds the facility versions of the king's gift screens from layouts of their own, leaving most
 * of the behaviour to the base classes. The facility type travels from the gift view to its rows,
 * its information request and its history pop-up, which then puts it in the history request. The
 * overridden make methods supply the facility's own rows, records and commands wherever the base
 * asks for one.
 */
#include "view/dialog/kingdom/KingsGiftViewLittle.h"

#include "Ext/GUI/HVRBindMember.h"
#include "command/KingdomCommands.h"
#include "controller/HVRDialogController.h"

using namespace engine;

LittleKingsGiftInfo* LittleKingsGiftInfo::create() {
    auto* info = new LittleKingsGiftInfo();
    info->autorelease();
    return info;
}

LittleKingsGiftCell* LittleKingsGiftCell::create() {
    auto* cell = new LittleKingsGiftCell();
    return autoreleasedOrNull(cell, cell->initWithLayout(kLayout));
}

// The type is stored before the base fills the row, so pickerMode() already answers with it if the
// fill asks.
void LittleKingsGiftCell::setData(KingsGiftInfo* info, int type) {
    m_type = type;
    KingsGiftCell::setData(info);
}

// The type is set after the layout has loaded, so code run by initWithLayout() still sees 0. It is
// set before autoreleasedOrNull(), which may give up a view whose layout failed.
LittleKingsGiftView* LittleKingsGiftView::create(int type) {
    auto* view = new LittleKingsGiftView();
    const bool made = view->initWithLayout(kLayout);
    view->m_type = type;
    return autoreleasedOrNull(view, made);
}

CommandBase* LittleKingsGiftView::makeInfoRequest() const { return new LittleKingsGiftGetInfoCommand(m_type); }

KingsGiftInfo* LittleKingsGiftView::makeInfo() const { return LittleKingsGiftInfo::create(); }

TableViewCell* LittleKingsGiftView::tableCellAtIndex(TableView* table, ssize_t index) {
    auto* cell = dynamic_cast<LittleKingsGiftCell*>(KingsGiftView::tableCellAtIndex(table, index));
    // The base has already filled the row but knows no type, so the same pack is set again
    // together with it. A cell of another class ends as null.
    if (cell) cell->setData(cell->getInfo(), m_type);
    return cell;
}

void LittleKingsGiftView::openHistory() const {
    if (LittleGiftGiveHistoryView* history = LittleGiftGiveHistoryView::create(m_type))
        HVRDialogController::getInstance()->addDialog(history, false, true);
}

LittleKingsGiftHistoryCell* LittleKingsGiftHistoryCell::create() {
    auto* cell = new LittleKingsGiftHistoryCell();
    return autoreleasedOrNull(cell, cell->initWithLayout(kLayout));
}

// The list is returned by reference, so the empty one is static; a local would be gone on return.
const std::vector<std::string>& LittleKingsGiftHistoryCell::spareMembers() const {
    static const std::vector<std::string> none;
    return none;
}

LittleGiftGiveHistoryView* LittleGiftGiveHistoryView::create(int type) {
    auto* view = new LittleGiftGiveHistoryView(type);
    const bool made = view->initWithLayout(kLayout);
    // This layout is shared with the war information pop-up, whose first-face button has no use
    // here and is hidden.
    if (made && view->m_BuildInfor) view->m_BuildInfor->setVisible(false);
    return autoreleasedOrNull(view, made);
}

CommandBase* LittleGiftGiveHistoryView::makeHistoryRequest() const { return new LittleGetKingsGiftHistoryCommand(m_type); }

// Names that the shared layout carries but this view does not use, such as the buff nodes
// LittleWarBuildInfoPopUpView binds.
const std::vector<std::string>& LittleGiftGiveHistoryView::spareMembers() const {
    static const std::vector<std::string> spare = {
        "m_touchNode",   "m_FacilitiesIocn", "m_EffectTime",   "m_BuildinforListNode", "m_picNode",
        "m_occupyTitle", "m_iconContainer",  "m_occupyName",   "m_allianceNode",       "m_allianceName",
        "m_timeTitle",   "m_timeText",       "m_soldierNode",  "m_soldierText",        "m_EffectListNode",
        "m_noRecordText", "m_noRecordText2"};
    return spare;
}

const std::vector<std::string>& LittleGiftGiveHistoryView::spareSelectors() const {
    static const std::vector<std::string> spare = {"onInfoClick", "onClickBuileInfor", "onHistoryClick",
                                                   "onKingRecordClick"};
    return spare;
}

bool LittleGiftGiveHistoryView::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    // Bound here because create() hides this button; other names go on to the base.
    HVR_BIND_MEMBER("m_BuildInfor", ControlButton*, m_BuildInfor);
    return GiftGiveHistoryView::onAssignCCBMemberVariable(target, memberName, node);
}
