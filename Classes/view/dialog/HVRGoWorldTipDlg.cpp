/*
 * Builds a dialog with two heading labels and a scrolling list of four illustrated text sections.
 * Loading the layout binds its nodes to the member arrays; init then sets the texts, measures the
 * labels and stacks the sections in a scroll view made in code. The measuring depends on that
 * order, since a label's height follows from its text. Sections and labels are numbered from 1 by
 * the getters, while the arrays behind them start at 0.
 */
#include "view/dialog/HVRGoWorldTipDlg.h"

#include "Ext/AutoSafeRef.h"
#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/GUI/HVRTouchUtils.h"
#include "Ext/HVRLoadSprite.h"
#include "model/HVRRecordHelpers.h"
#include "platform/Log.h"

using namespace engine;
namespace H = HVRRecordHelpers;

namespace {

constexpr int kSheet = 501;
// Per section: the picture, and the numbers of its title and body labels.
struct Section {
    const char* picture;
    int title;
    int body;
};
// Row order is the order on screen from top to bottom. Labels 3, 6, 9 and 12 get a text in init
// but stand in no row, so they add nothing to a section's height.
constexpr Section kSectionRows[HVRGoWorldTipDlg::kSections] = {
    {"guide_ziyuan.png", 4, 5}, {"guide_guaiwu.png", 7, 8}, {"guide_difang.png", 10, 11}, {"guide_lianmeng.png", 13, 14}};

// A label's shown height, cut to an integer; 0 for a missing label.
int shownHeight(const HVRLabel* label) {
    // The content size is unscaled, hence the factor: a height of 41 at scale 0.5 gives 20.5 and
    // is cut to 20.
    return label ? static_cast<int>(label->getContentSize().height * label->getOriginScaleY()) : 0;
}

}  // namespace

HVRGoWorldTipDlg* HVRGoWorldTipDlg::create() {
    auto* dialog = new (std::nothrow) HVRGoWorldTipDlg();
    if (!dialog) return nullptr;
    return autoreleasedOrNull(dialog, dialog->init());
}

HVRGoWorldTipDlg::~HVRGoWorldTipDlg() {
    if (m_holdsSheet) HVRLoadSprite::doResourceByCommonIndex(kSheet, false);
}

Node* HVRGoWorldTipDlg::getSection(int section) const {
    return section >= 1 && section <= kSections ? m_infoNode[section - 1].get() : nullptr;
}

HVRLabel* HVRGoWorldTipDlg::getLabel(int number) const {
    return number >= 1 && number <= kLabels ? m_infoLabel[number - 1].get() : nullptr;
}

// Adds a fixed 310 to both label heights: a title of 30 and a body of 100 give 440. Missing labels
// count as 0, and a number out of range gives 0. Init uses it for both the content height and the
// node positions, so the two agree.
int HVRGoWorldTipDlg::sectionHeight(int section) const {
    if (section < 1 || section > kSections) return 0;
    const Section& row = kSectionRows[section - 1];
    return shownHeight(getLabel(row.title)) + shownHeight(getLabel(row.body)) + 310;
}

bool HVRGoWorldTipDlg::init() {
    if (!HVRBaseDialog::init()) return false;
    HVRLoadSprite::doResourceByCommonIndex(kSheet, true);
    // Set before the layout is loaded, so that the destructor gives the sheet back even when a
    // later step of init fails.
    m_holdsSheet = true;
    if (!CCBLoadFile(kLayout, this, this)) return false;
    setContentSize(Director::getInstance()->getWinSize());

    // 108880 and 108881 over the list, 108882 to 108893 in it.
    for (int number = 1; number <= kLabels; ++number)
        if (HVRLabel* label = getLabel(number)) label->setString(H::text(std::to_string(108879 + number)));
    if (!m_infoList) return true;
    // Moves the list down by what label 2 has beyond a height of 23: at 63 it drops by 40, at less
    // than 23 it rises.
    m_infoList->setPositionY(static_cast<float>(static_cast<int>(m_infoList->getPositionY() - (shownHeight(getLabel(2)) - 23))));

    int content = 0;
    for (int section = 1; section <= kSections; ++section) {
        const Section& row = kSectionRows[section - 1];
        if (Node* holder = m_spriteNode[section - 1].get()) {
            Sprite* picture = Sprite::createWithSpriteFrameName(row.picture);
            // A frame that isn't found yields null; the empty sprite keeps the calls below valid.
            if (!picture) picture = Sprite::create();
            picture->setAnchorPoint(Vec2(0, 0));
            holder->addChild(picture);
        }
        HVRLabel* title = getLabel(row.title);
        if (HVRLabel* body = getLabel(row.body); body && title)
            body->setPositionY(title->getPositionY() - shownHeight(title) - 20);
        content += sectionHeight(section);
    }

    const Size list = m_infoList->getContentSize();
    ScrollView* scroll = ScrollView::create(list);
    if (!scroll) return false;
    scroll->setDirection(ScrollView::Direction::VERTICAL);
    scroll->setContainerSize(Size(list.width, static_cast<float>(content)));
    scroll->setAnchorPoint(Vec2(0, 0));
    scroll->setPosition(Vec2(0, 0));
    m_infoList->removeAllChildren();
    m_infoList->addChild(scroll);
    m_scrollView = scroll;
    // Each section's node stands at the top of its section, the first at the top of the list.
    int top = 0;
    // Runs from the last section up because y grows upwards from the container's bottom. Heights
    // of 400, 420, 380 and 410 put section 4 at 410, 3 at 790, 2 at 1210 and 1 at 1610, the full
    // content height. The height is added before the null check, so a missing node leaves its gap
    // and doesn't shift the others.
    for (int section = kSections; section >= 1; --section) {
        top += sectionHeight(section);
        Node* node = m_infoNode[section - 1].get();
        if (!node) continue;
        // Holds the node while it has no parent, as removeFromParent drops the old parent's
        // reference.
        AutoSafeRef keep(node);
        node->removeFromParent();
        node->setPositionY(static_cast<float>(section == 1 ? content : top));
        scroll->getContainer()->addChild(node);
    }
    // Shows the top of the content first: a list height of 700 with content of 1610 gives an
    // offset of -910.
    scroll->setContentOffset(Vec2(0, list.height - content));
    return true;
}

void HVRGoWorldTipDlg::onEnter() {
    HVRBaseDialog::onEnter();
    setTouchEnabled(true);
}

void HVRGoWorldTipDlg::onExit() {
    setTouchEnabled(false);
    HVRBaseDialog::onExit();
}

// Claims a touch only inside the list; without a list, none.
bool HVRGoWorldTipDlg::onTouchBegan(Touch* touch, Event*) { return m_infoList && isTouchInside(m_infoList.get(), touch); }

void HVRGoWorldTipDlg::onTouchEnded(Touch*, Event*) {}

void HVRGoWorldTipDlg::onCloseClick(Ref*, Control::EventType) { closeSelf(); }

SelectorResolver::MenuItemHandler HVRGoWorldTipDlg::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) { return {}; }

SelectorResolver::ControlHandler HVRGoWorldTipDlg::onResolveCCBCCControlSelector(Ref* target, const std::string& selectorName) {
    HVR_BIND_SELECTOR_TARGET_CHECK();
    HVR_BIND_CONTROL_SELECTOR("onCloseBtnClick", onCloseClick);
    return {};
}

bool HVRGoWorldTipDlg::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_infoLabel1", HVRLabel*, m_infoLabel[0]);
    HVR_BIND_MEMBER("m_infoLabel2", HVRLabel*, m_infoLabel[1]);
    HVR_BIND_MEMBER("m_infoList", Node*, m_infoList);
    HVR_BIND_MEMBER("m_closeBtn", ControlButton*, m_closeBtn);
    HVR_BIND_MEMBER("m_buildBG", Node*, m_buildBG);
    HVR_BIND_MEMBER("m_infoLabel3", HVRLabel*, m_infoLabel[2]);
    HVR_BIND_MEMBER("m_infoLabel4", HVRLabel*, m_infoLabel[3]);
    HVR_BIND_MEMBER("m_infoLabel5", HVRLabel*, m_infoLabel[4]);
    HVR_BIND_MEMBER("m_infoLabel6", HVRLabel*, m_infoLabel[5]);
    HVR_BIND_MEMBER("m_infoLabel7", HVRLabel*, m_infoLabel[6]);
    HVR_BIND_MEMBER("m_infoLabel8", HVRLabel*, m_infoLabel[7]);
    HVR_BIND_MEMBER("m_infoLabel9", HVRLabel*, m_infoLabel[8]);
    HVR_BIND_MEMBER("m_infoLabel10", HVRLabel*, m_infoLabel[9]);
    HVR_BIND_MEMBER("m_infoLabel11", HVRLabel*, m_infoLabel[10]);
    HVR_BIND_MEMBER("m_infoLabel12", HVRLabel*, m_infoLabel[11]);
    HVR_BIND_MEMBER("m_infoLabel13", HVRLabel*, m_infoLabel[12]);
    HVR_BIND_MEMBER("m_infoLabel14", HVRLabel*, m_infoLabel[13]);
    HVR_BIND_MEMBER("m_spriteNode1", Node*, m_spriteNode[0]);
    HVR_BIND_MEMBER("m_spriteNode2", Node*, m_spriteNode[1]);
    HVR_BIND_MEMBER("m_spriteNode3", Node*, m_spriteNode[2]);
    HVR_BIND_MEMBER("m_spriteNode4", Node*, m_spriteNode[3]);
    HVR_BIND_MEMBER("m_infoNode1", Node*, m_infoNode[0]);
    HVR_BIND_MEMBER("m_infoNode2", Node*, m_infoNode[1]);
    HVR_BIND_MEMBER("m_infoNode3", Node*, m_infoNode[2]);
    HVR_BIND_MEMBER("m_infoNode4", Node*, m_infoNode[3]);
    // Reached when no name above matched; false reports the member as unassigned.
    logMessage("Classes/view/dialog/HVRGoWorldTipDlg: no member %s (line %d)", memberName.c_str(), __LINE__);
    return false;
}
