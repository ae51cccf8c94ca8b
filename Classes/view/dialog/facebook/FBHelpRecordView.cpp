/*
 * Runs a pop-up that fetches the help records and lists them in a table. init builds an empty
 * list, onEnter sends the request, and getServerData swaps in the new records and reloads the
 * table, which then asks this dialog for row counts, sizes and cells. onExit cancels the request
 * and forgets it, so coming back on screen asks again.
 */
#include "view/dialog/facebook/FBHelpRecordView.h"

#include <new>

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/GUI/HVRTouchUtils.h"
#include "Ext/HVRLoadSprite.h"
#include "command/MissileCommands.h"
#include "command/NetResult.h"
#include "controller/HVRDialogController.h"
#include "model/HVRDictReader.h"
#include "model/HVRRecordHelpers.h"
#include "view/dialog/facebook/FBHelpRecordCell.h"

using namespace engine;
using HVRRecordHelpers::text;

namespace {

const Size kRow(590, 45);
constexpr int kLoadingZ = 1000000;

}  // namespace

FBHelpRecordView::FBHelpRecordView() = default;

FBHelpRecordView* FBHelpRecordView::create() {
    auto* view = new (std::nothrow) FBHelpRecordView();
    if (!view) return nullptr;
    return autoreleasedOrNull(view, view->init());
}

FBHelpRecordView::~FBHelpRecordView() {
    // The table is reference-counted and may outlive the dialog, so it must not keep pointers to a
    // destroyed data source and delegate.
    if (m_table) {
        m_table->setDataSource(nullptr);
        m_table->setDelegate(nullptr);
    }
}

bool FBHelpRecordView::init() {
    if (!HVRBaseDialog::init()) return false;
    Node* root = CCBLoadFile(kLayout, this, this);
    if (!root) return false;
    setContentSize(root->getContentSize());
    setLabelText(m_rewardTitle.get(), text("107065"));
    // The empty array comes before the table, whose data source is this dialog, and lets
    // getServerData count the records even when an answer has no data.
    m_records = Array::create();
    if (m_infoList) m_table = createVerticalListIn(m_infoList.get(), this, this, 0);
    setLabelText(m_tip.get(), text("107066"));
    // Hidden until an answer is in, so that "nobody helped" is not claimed while the request is
    // still running.
    if (m_tip) m_tip->setVisible(false);
    return true;
}

void FBHelpRecordView::onEnter() {
    HVRBaseDialog::onEnter();
    setTouchEnabled(true);
    if (m_request) return;
    // The request's callback holds the pop-up until it has left the screen.
    auto* command = new MineHelpInfoCommand();
    command->setSuccessCallback(CallFuncO::create(this, &FBHelpRecordView::getServerData, nullptr));
    m_request = command;
    command->sendAndRelease();
}

void FBHelpRecordView::onExit() {
    setTouchEnabled(false);
    if (m_request) m_request->cancel();
    // A null request is what allows the next onEnter to send a new one.
    m_request = nullptr;
    HVRBaseDialog::onExit();
}

void FBHelpRecordView::getServerData(Ref* result) {
    removeLoadingAni();
    // An answer without a data dictionary keeps the old records; one with data but no "result"
    // array empties the list.
    if (Dictionary* params = NetResult::dataDictionary(result)) {
        m_records = Array::create();
        if (Array* list = HVRDictReader::findArray(params, "result"))
            for (Ref* entry : *list)
                if (auto* record = dynamic_cast<Dictionary*>(entry)) m_records->addObject(record);
        if (m_table) m_table->reloadData();
    }
    if (m_tip) m_tip->setVisible(m_records->count() == 0);
}

void FBHelpRecordView::addLoadingAni() {
    // One spinner at a time: m_loading is set only once the sprite is in the list node, and
    // removeLoadingAni clears it again.
    if (!m_infoList || m_loading) return;
    Sprite* loading = HVRLoadSprite::createSprite("loading_1.png");
    if (!loading) return;
    const Size area = m_infoList->getContentSize();
    loading->setPosition(Vec2(area.width / 2, area.height / 2));
    // 720 degrees in half a second is four full turns a second.
    loading->runAction(RepeatForever::create(RotateBy::create(0.5f, 720)));
    m_infoList->addChild(loading, kLoadingZ);
    m_loading = loading;
}

void FBHelpRecordView::removeLoadingAni() {
    if (!m_loading) return;
    m_loading->stopAllActions();
    m_loading->removeFromParent();
    m_loading = nullptr;
}

void FBHelpRecordView::onTouchEnded(Touch* touch, Event*) {
    // Only the end point is tested, so a touch that starts on the background and is dragged off it
    // closes the dialog as well.
    if (m_viewBg && !isTouchInside(m_viewBg.get(), touch)) HVRDialogController::getInstance()->removeDialog(this);
}

Size FBHelpRecordView::tableCellSizeForIndex(TableView* table, ssize_t index) {
    // An index outside the records gets no room, matching the null cell from tableCellAtIndex.
    return index >= 0 && index < numberOfCellsInTableView(table) ? kRow : Size::ZERO;
}

Size FBHelpRecordView::cellSizeForTable(TableView*) { return kRow; }

TableViewCell* FBHelpRecordView::tableCellAtIndex(TableView* table, ssize_t index) {
    if (index < 0 || index >= numberOfCellsInTableView(table)) return nullptr;
    auto* record = static_cast<Dictionary*>(m_records->objectAtIndex(static_cast<size_t>(index)));
    // A reused cell is refilled, which also brings its age text up to date; otherwise create fills
    // the new cell itself.
    if (auto* cell = dynamic_cast<FBHelpRecordCell*>(table->dequeueCell())) {
        cell->setData(record);
        return cell;
    }
    return FBHelpRecordCell::create(record);
}

ssize_t FBHelpRecordView::numberOfCellsInTableView(TableView*) {
    return m_records ? static_cast<ssize_t>(m_records->count()) : 0;
}

bool FBHelpRecordView::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_infoList", Node*, m_infoList);
    HVR_BIND_MEMBER("m_viewBg", Node*, m_viewBg);
    HVR_BIND_MEMBER("m_rewardTitle", HVRLabel*, m_rewardTitle);
    HVR_BIND_MEMBER("m_tip", HVRLabel*, m_tip);
    return false;
}
