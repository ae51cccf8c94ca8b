/*
 * Shows which alliance rank holds which right, as a table of check marks over a layout. On
 * creation the dialog loads the layout, stretches it to the screen, moves the table into a scroll
 * view, writes the row texts and then adds the marks. The rights come from HVRAllianceManager
 * while the marks are made, so a change made later does not show in an open dialog. Touches are on
 * only while the dialog is on the stage, and leaving it posts a notification.
 */
#include "view/dialog/alliance/HVRAllianceRankAttrDlg.h"

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/HVRAllianceStateNotifications.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRNotificationCenter.h"
#include "controller/HVRAllianceManager.h"
#include "model/HVRRecordHelpers.h"

using namespace engine;
using HVRRecordHelpers::text;

namespace {

// The text of each row, row i naming RankType i.
constexpr const char* kRowTexts[HVRAllianceRankAttrDlg::kRows] = {
    "115910", "115909", "115908", "115907", "115913", "115916", "115915", "115905",
    "115906", "115912", "115911", "115921", "115920", "115919", "133061", "115931",
    "115918", "115917", "115914", "115904", "115903", "115902", "115901", "115900"};

// Grows a node's height by the extra screen height.
void growBy(Node* node, float extend) {
    if (node) node->setContentSize(Size(node->getContentSize().width, node->getContentSize().height + extend));
}

const std::string& rowMemberName(int row) {
    // Built on the first call and kept for the whole run, so the c_str() handed to the binding
    // macro stays valid. The row is not checked here: callers must pass 0 to 23.
    static const auto names = [] {
        std::array<std::string, HVRAllianceRankAttrDlg::kRows> made;
        for (int i = 0; i < HVRAllianceRankAttrDlg::kRows; ++i) made[i] = "m_txt" + std::to_string(i);
        return made;
    }();
    return names[static_cast<size_t>(row)];
}

// Takes ranks 1 to 5 and shifts them to the array index: rank 5 reads entry 4, "m_rankTxt5".
const std::string& rankMemberName(int rank) {
    static const auto names = [] {
        std::array<std::string, 5> made;
        for (int i = 0; i < 5; ++i) made[i] = "m_rankTxt" + std::to_string(i + 1);
        return made;
    }();
    return names[static_cast<size_t>(rank - 1)];
}

}  // namespace

constexpr float HVRAllianceRankAttrDlg::kColumnX[5];

HVRAllianceRankAttrDlg* HVRAllianceRankAttrDlg::create() {
    auto* dialog = new (std::nothrow) HVRAllianceRankAttrDlg();
    if (!dialog) return nullptr;
    return autoreleasedOrNull(dialog, dialog->init());
}

bool HVRAllianceRankAttrDlg::init() {
    if (!HVRBaseDialog::init()) return false;
    if (Node* root = CCBLoadFile(kLayout, this, this)) setContentSize(root->getContentSize());
    const float extend = getExtendHeight();
    growBy(m_viewBg.get(), extend);
    growBy(m_scrollNode.get(), extend);

    if (m_scrollNode) {
        // Read after growBy, so the scroll view gets the stretched height, not the layout's.
        const Size area = m_scrollNode->getContentSize();
        m_scrollView = ScrollView::create(area);
        m_scrollView->setDirection(ScrollView::Direction::VERTICAL);
        m_scrollNode->addChild(m_scrollView.get(), 10000);
        if (m_rankNode) {
            // The extra holder keeps the table alive between leaving its old parent and joining
            // the container, since removal drops the parent's reference.
            HVRSafeObject<Node> table(m_rankNode.get());
            table->removeFromParent();
            // The height is counted from the scroll area, so the table moves up with a taller
            // screen: an area of 800 puts it at y 400.
            table->setPosition(Vec2(320, area.height - 400));
            m_scrollView->getContainer()->addChild(table.get());
        }
        m_scrollView->setContainerSize(Size(area.width, kContentHeight));
        m_scrollView->setTouchEnabled(area.height < kScrollBelow);
    }

    if (m_tip) m_tip->setString(text("115927") + "\n" + text("115928"));
    if (m_titleTxt) m_titleTxt->setString(text("115904_1"));
    for (int row = 0; row < kRows; ++row)
        if (m_txt[row]) m_txt[row]->setString(text(kRowTexts[row]));
    // Runs once, from here. addMarks does not clear the container, so another call would lay a
    // second set of marks over the first.
    addMarks();
    return true;
}

void HVRAllianceRankAttrDlg::addMarks() {
    if (!m_listContainer) return;
    const HVRAllianceManager* manager = HVRAllianceManager::getInstance();
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < 5; ++column) {
            // A short or missing rank row grants nothing (checkRight).
            if (!manager->checkRight(row, 5 - column)) continue;
            Sprite* mark = HVRLoadSprite::createSprite(kMarkPicture);
            if (!mark) continue;
            mark->setScale(0.7f);
            // Column 0 is rank 5 and column 4 is rank 1, hence 5 - column above. Rows go down by
            // 34.9: row 2 for rank 4 is column 1, at x 393 and y 695.9 - 69.8 = 626.1.
            mark->setPosition(Vec2(kColumnX[column], kMarkTop - kMarkStep * static_cast<float>(row)));
            m_listContainer->addChild(mark);
        }
    }
}

Label* HVRAllianceRankAttrDlg::getRowLabel(int row) const {
    // The range is tested before the index is used, so -1 or 24 gives null, as does a row whose
    // label the layout lacks.
    return row >= 0 && row < kRows ? m_txt[static_cast<size_t>(row)].get() : nullptr;
}

void HVRAllianceRankAttrDlg::onEnter() {
    HVRBaseDialog::onEnter();
    setTitleName(text("115904"));
    setTouchEnabled(true);
}

void HVRAllianceRankAttrDlg::onExit() {
    setTouchEnabled(false);
    // Posted on every exit from the stage, however the dialog was closed, and ahead of the base
    // class's own exit.
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kAlertAllianceViewClose);
    HVRBaseDialog::onExit();
}

bool HVRAllianceRankAttrDlg::onTouchBegan(Touch*, Event*) { return true; }

SelectorResolver::MenuItemHandler HVRAllianceRankAttrDlg::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) {
    return {};
}

SelectorResolver::ControlHandler HVRAllianceRankAttrDlg::onResolveCCBCCControlSelector(Ref*, const std::string&) {
    return {};
}

bool HVRAllianceRankAttrDlg::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_listContainer", Node*, m_listContainer);
    HVR_BIND_MEMBER("m_rankNode", Node*, m_rankNode);
    HVR_BIND_MEMBER("m_scrollNode", Node*, m_scrollNode);
    HVR_BIND_MEMBER("m_viewBg", Node*, m_viewBg);
    HVR_BIND_MEMBER("m_scrollBg", Node*, m_scrollBg);
    HVR_BIND_MEMBER("m_titleTxt", Label*, m_titleTxt);
    HVR_BIND_MEMBER("m_tip", Label*, m_tip);
    // The number in the name decides the slot: "m_rankTxt5" goes to index 4 here, and "m_txt7"
    // below goes to index 7, which init fills with kRowTexts[7], "115905". Renaming a label in the
    // layout breaks that link.
    for (int rank = 5; rank >= 1; --rank)
        HVR_BIND_MEMBER(rankMemberName(rank).c_str(), Label*, m_rankTxt[static_cast<size_t>(rank - 1)]);
    for (int row = 0; row < kRows; ++row)
        HVR_BIND_MEMBER(rowMemberName(row).c_str(), Label*, m_txt[static_cast<size_t>(row)]);
    return false;
}
