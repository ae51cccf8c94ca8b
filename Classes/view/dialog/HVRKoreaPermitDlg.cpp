/*
 * Shows two documents in lazily measured lists and closes once both have been accepted. The dialog
 * loads its layout, which binds the containers and buttons, then builds one KoreaTextTab in each
 * container. A tab is data source and delegate of its table, and a scheduled step measures further
 * blocks as the reader nears the end; the table sees just the blocks whose heights are in
 * m_heights. The two button handlers each set a flag and call doPermit, which acts when both are
 * set.
 */
#include "view/dialog/HVRKoreaPermitDlg.h"

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRLoadSprite.h"
#include "model/HVRRecordHelpers.h"

using namespace engine;

namespace {

// Together with the tab's pointer this key identifies the scheduled step, so schedule and
// unschedule must use the same one. Both tabs can share it because their pointers differ.
constexpr const char* kMeasureKey = "KoreaTextTab::measure";

}  // namespace

// --- the consent dialog ---

HVRKoreaPermitDlg* HVRKoreaPermitDlg::create(const std::string& title, const std::string& text1,
                                             const std::vector<std::string>& blocks1, const std::string& text2,
                                             const std::vector<std::string>& blocks2) {
    auto* dialog = new (std::nothrow) HVRKoreaPermitDlg();
    if (!dialog) return nullptr;
    return autoreleasedOrNull(dialog, dialog->initWith(title, text1, blocks1, text2, blocks2));
}

HVRKoreaPermitDlg::~HVRKoreaPermitDlg() {
    // Set only after the sheets were requested, so a dialog whose base init failed does not
    // release sheets it never took.
    if (!m_sheetsKept) return;
    for (int sheet : kSheets) HVRLoadSprite::doResourceByCommonIndex(sheet, false);
}

bool HVRKoreaPermitDlg::initWith(const std::string& title, const std::string& text1,
                                 const std::vector<std::string>& blocks1, const std::string& text2,
                                 const std::vector<std::string>& blocks2) {
    if (!HVRBaseDialog::init()) return false;
    for (int sheet : kSheets) HVRLoadSprite::doResourceByCommonIndex(sheet, true);
    m_sheetsKept = true;
    m_titleText = title;
    m_text1 = text1;
    m_text2 = text2;
    m_blocks1 = blocks1;
    m_blocks2 = blocks2;
    m_termsAccepted = false;
    m_privacyAccepted = false;
    // Loading the layout assigns the members through onAssignCCBMemberVariable, so the containers,
    // labels and buttons used below are null before this call.
    if (Node* root = CCBLoadFile(kLayout, this, this)) setContentSize(root->getContentSize());
    // The tabs are not added to the node tree, so this array is what keeps them alive after the
    // autorelease pool drains. A tab whose container was not bound fails to create and is left
    // out, so the array can hold fewer than two.
    m_tabs = Array::create();
    if (KoreaTextTab* terms = KoreaTextTab::create(m_blocks1, m_viewContainer1.get())) m_tabs->addObject(terms);
    if (KoreaTextTab* privacy = KoreaTextTab::create(m_blocks2, m_viewContainer2.get())) m_tabs->addObject(privacy);
    setLabelText(m_title.get(), m_titleText);
    setLabelText(m_title1.get(), "게임서비스이용약관");
    setLabelText(m_title2.get(), "개인정보취급방침");
    if (m_btn1) setButtonTitle(m_btn1.get(), "게임 이용 약관에 동의합니다");
    if (m_btn2) setButtonTitle(m_btn2.get(), "개인 정보 수집 및 이용에 동의합니다");
    return true;
}

void HVRKoreaPermitDlg::onBtn1Click(Ref*, Control::EventType) {
    // The flag is set before doPermit reads it. If this is the first of the two presses, doPermit
    // returns without effect and the dialog stays open; the second press, in either order,
    // completes the consent.
    m_termsAccepted = true;
    if (m_btn1) m_btn1->setEnabled(false);
    doPermit();
}

void HVRKoreaPermitDlg::onBtn2Click(Ref*, Control::EventType) {
    m_privacyAccepted = true;
    if (m_btn2) m_btn2->setEnabled(false);
    doPermit();
}

void HVRKoreaPermitDlg::doPermit() {
    if (!checkPermit()) return;
    UserDefault* store = UserDefault::getInstance();
    store->setStringForKey("service_terms_check", "ok");
    // Flushed before closing, so the consent is written out by the time the dialog goes away.
    store->flush();
    closeSelf();
}

SelectorResolver::MenuItemHandler HVRKoreaPermitDlg::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) {
    return {};
}

SelectorResolver::ControlHandler HVRKoreaPermitDlg::onResolveCCBCCControlSelector(Ref* target,
                                                                                   const std::string& selectorName) {
    HVR_BIND_SELECTOR_TARGET_CHECK();
    HVR_BIND_CONTROL_SELECTOR("onBtn1Click", onBtn1Click);
    HVR_BIND_CONTROL_SELECTOR("onBtn2Click", onBtn2Click);
    return {};
}

bool HVRKoreaPermitDlg::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_title", HVRLabel*, m_title);
    HVR_BIND_MEMBER("m_title1", HVRLabel*, m_title1);
    HVR_BIND_MEMBER("m_title2", HVRLabel*, m_title2);
    HVR_BIND_MEMBER("m_viewContainer1", Node*, m_viewContainer1);
    HVR_BIND_MEMBER("m_viewContainer2", Node*, m_viewContainer2);
    HVR_BIND_MEMBER("m_btn1", ControlButton*, m_btn1);
    HVR_BIND_MEMBER("m_btn2", ControlButton*, m_btn2);
    return false;
}

// --- one document ---

KoreaTextTab* KoreaTextTab::create(const std::vector<std::string>& blocks, Node* container) {
    auto* tab = new (std::nothrow) KoreaTextTab();
    if (!tab) return nullptr;
    return autoreleasedOrNull(tab, tab->initWith(blocks, container));
}

KoreaTextTab::~KoreaTextTab() {
    // The scheduled lambda captures this as a raw pointer; left in place it would call into a
    // destroyed tab on the next frame.
    Director::getInstance()->getScheduler()->unschedule(kMeasureKey, this);
    if (!m_table) return;
    // The table is reference counted and may outlive the tab, so its pointers back to the tab are
    // cleared.
    m_table->setDataSource(nullptr);
    m_table->setDelegate(nullptr);
}

bool KoreaTextTab::initWith(const std::vector<std::string>& blocks, Node* container) {
    if (!Node::init() || !container) return false;
    m_blocks = blocks;
    m_container = container;
    m_table = createVerticalListIn(container, this, this, kTouchPriority);
    if (!m_table) return false;
    // The row count is the size of m_heights, so a first batch is measured here; otherwise the
    // list would start without rows.
    measure();
    m_table->reloadData();
    // The tab is no node of the tree: the director's scheduler runs its step.
    Director::getInstance()->getScheduler()->schedule([this](float dt) { measure(dt); }, this, 0, false, kMeasureKey);
    return true;
}

// Builds a throwaway label with the same font size, width and alignment as KoreaTextCell::init.
// The two must stay in step, or rows would overlap or leave gaps. A label that can't be created
// counts as height 0.
int KoreaTextTab::measureBlock(const std::string& text) {
    HVRLabel* label = HVRLabel::create(text, kFontSize, Size(kWidth, 0), TextHAlignment::LEFT, TextVAlignment::TOP);
    if (!label) return 0;
    return HVRRecordHelpers::truncToInt(label->getContentSize().height * label->getOriginScaleY());
}

void KoreaTextTab::measure(float) {
    if (!m_table || m_heights.size() >= m_blocks.size()) return;
    // In a vertical table the offset rises towards 0 as the reader scrolls down. At -300 nothing
    // is measured; at -40 the next batch is.
    if (m_table->getContentOffset().y <= kNearEnd) return;
    for (int added = 0; added < kBlocksPerFrame && m_heights.size() < m_blocks.size(); ++added) {
        // Blocks are measured in order without gaps, so the number of heights is also the index of
        // the next block. With 6 measured, the next is block 6.
        const int next = static_cast<int>(m_heights.size());
        m_heights[next] = measureBlock(m_blocks[static_cast<size_t>(next)]);
    }
    // The rows above keep their place on the screen as the list grows.
    const Vec2 offset = m_table->getContentOffset();
    // The minimum offset is the view height minus the content height. With a view of 400 and
    // content growing from 1000 to 1600, it goes from -600 to -1200; an offset of -40 becomes
    // -640, still 560 from the top. The new offset is also below kNearEnd, so measuring pauses
    // until the reader scrolls on.
    const float oldMinimum = m_table->minContainerOffset().y;
    m_table->reloadData();
    const float newMinimum = m_table->minContainerOffset().y;
    m_table->setContentOffset(Vec2(offset.x, offset.y + newMinimum - oldMinimum), false);
}

Size KoreaTextTab::tableCellSizeForIndex(TableView*, ssize_t idx) {
    // Bounded by the measured count, not by m_blocks, to agree with numberOfCellsInTableView.
    if (idx < 0 || idx >= static_cast<ssize_t>(m_heights.size())) return Size::ZERO;
    const int index = static_cast<int>(idx);
    auto found = m_heights.find(index);
    if (found == m_heights.end())
        found = m_heights.emplace(index, measureBlock(m_blocks[static_cast<size_t>(index)])).first;
    return Size(kWidth, static_cast<float>(found->second));
}

TableViewCell* KoreaTextTab::tableCellAtIndex(TableView* table, ssize_t idx) {
    if (idx < 0 || idx >= static_cast<ssize_t>(m_heights.size())) return nullptr;
    const std::string& text = m_blocks[static_cast<size_t>(idx)];
    // An empty reuse queue gives null, which the cast passes on, and a new cell is made below.
    if (auto* cell = dynamic_cast<KoreaTextCell*>(table->dequeueCell())) {
        cell->setData(text);
        return cell;
    }
    return KoreaTextCell::create(text);
}

// --- one block ---

KoreaTextCell* KoreaTextCell::create(const std::string& text) {
    auto* cell = new (std::nothrow) KoreaTextCell();
    if (!cell) return nullptr;
    return autoreleasedOrNull(cell, cell->init(text));
}

bool KoreaTextCell::init(const std::string& text) {
    if (!CCTableViewTouchIFCell::init()) return false;
    m_text = text;
    // Height 0 lets the label wrap at the fixed width and grow downwards as far as the text needs.
    m_label = HVRLabel::create(m_text, KoreaTextTab::kFontSize, Size(KoreaTextTab::kWidth, 0), TextHAlignment::LEFT,
                               TextVAlignment::TOP);
    if (m_label) {
        // Anchored at its lower left corner, the label starts at the cell's origin and fills the
        // row height that measureBlock gave.
        m_label->setAnchorPoint(Vec2(0, 0));
        m_label->setColor(Color3B::WHITE);
        addChild(m_label.get());
    }
    return true;
}

// Called for a recycled cell: the existing label is kept and only its text changes.
void KoreaTextCell::setData(const std::string& text) {
    m_text = text;
    refreshView();
}

void KoreaTextCell::refreshView() { setLabelText(m_label.get(), m_text); }
