/*
 * Binds and lays out the parts that ranking dialogs have in common, and builds their table. The
 * layout load has to call bind first; then one of the stretch methods may resize the list area,
 * and createTable comes last because it copies that area's size. Parts the layout lacks stay null
 * and are passed over.
 */
#include "view/dialog/rank/HVRRankFrame.h"

#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRLabel.h"
#include "controller/HVRDialogController.h"
#include "model/HVRRecordHelpers.h"
#include "view/dialog/HVRBaseDialog.h"
#include "view/dialog/tip/HVRTipsDlg.h"

using namespace engine;

HVRRankFrame::HVRRankFrame() = default;
HVRRankFrame::~HVRRankFrame() = default;
using HVRRecordHelpers::text;

bool HVRRankFrame::bind(const std::string& memberName, Node* node) {
    HVR_BIND_MEMBER("m_infoList", Node*, m_infoList);
    HVR_BIND_MEMBER("m_buildBG", Scale9Sprite*, m_buildBG);
    HVR_BIND_MEMBER("m_rankTitle", HVRLabel*, m_rankTitle);
    HVR_BIND_MEMBER("m_rankText", HVRLabel*, m_rankText);
    HVR_BIND_MEMBER("m_textTitle1", HVRLabel*, m_textTitle1);
    HVR_BIND_MEMBER("m_textTitle2", HVRLabel*, m_textTitle2);
    HVR_BIND_MEMBER("m_totalNode", Node*, m_totalNode);
    return false;
}

void HVRRankFrame::stretchToWindow() {
    if (!m_infoList) return;
    const float extra = HVRBaseDialog::getExtendHeight();
    // Moving down and growing by the same amount keeps the top edge in place for an area anchored
    // at its bottom: y 200 and height 500 with 100 extra become y 100 and height 600.
    m_infoList->setPositionY(m_infoList->getPositionY() - extra);
    const Size box = m_infoList->getContentSize();
    m_infoList->setContentSize(Size(box.width, box.height + extra));
}

void HVRRankFrame::stretchThroughBackground() {
    if (!m_buildBG) return;
    // Both heights are cut to whole units before they are subtracted: a background growing from
    // 500.5 to 620.2 counts as 120.
    const int before = static_cast<int>(m_buildBG->getContentSize().height);
    HVRBaseDialog::changeBGHeight(m_buildBG.get());
    const int grown = static_cast<int>(m_buildBG->getContentSize().height) - before;
    // Tested after the stretch, so the background still grows when there is no list area.
    if (!m_infoList) return;
    m_infoList->setPositionY(m_infoList->getPositionY() - static_cast<float>(grown));
    const Size box = m_infoList->getContentSize();
    m_infoList->setContentSize(Size(box.width, box.height + static_cast<float>(grown)));
}

void HVRRankFrame::showCaptions() {
    if (m_textTitle1) m_textTitle1->setString(text("115825"));
    if (m_rankTitle) m_rankTitle->setString(text("108104", {""}));
}

TableView* HVRRankFrame::createTable(TableViewDataSource* source) {
    if (!m_infoList) return nullptr;
    TableView* table = TableView::create(source, m_infoList->getContentSize());
    if (!table) return nullptr;
    table->setDirection(ScrollView::Direction::VERTICAL);
    table->setVerticalFillOrder(TableView::VerticalFillOrder::TOP_DOWN);
    table->setAnchorPoint(Vec2(0, 0));
    table->setTouchPriority(1);
    m_infoList->addChild(table);
    return table;
}

void HVRRankFrame::showPlace(int place) {
    if (m_rankText) m_rankText->setString(std::to_string(place));
}

std::string HVRRankFrame::joinedText(std::initializer_list<const char*> keys) {
    std::string joined;
    // The blank depends on the text gathered so far, not on the key's position: "A" and "B" give
    // "A B", while an empty first text and "B" give "B" without a leading blank.
    for (const char* key : keys) joined += (joined.empty() ? "" : " ") + text(key);
    return joined;
}

Size HVRRankFrame::rowSize(ssize_t index, size_t count) {
    // With three records, index 2 gets the full size, and 3 or -1 gets zero.
    if (index < 0 || static_cast<size_t>(index) >= count) return Size::ZERO;
    return Size(kRowWidth, kRowHeight);
}

void HVRRankFrame::openTip() {
    if (HVRTipsDlg* tip = HVRTipsDlg::create(text("108106"), TextHAlignment::CENTER))
        HVRDialogController::getInstance()->addDialog(tip, false, true);
}
