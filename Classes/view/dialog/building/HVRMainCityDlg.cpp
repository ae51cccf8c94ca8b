/*
 * Shows the hourly income of four resource kinds as rows in a scroll view. HVRMainCityDlg::init()
 * stretches the list, creates the scroll view and calls updateInfo(), which builds one ResInfoCell
 * per kind and gives it the list node as its touch area. A row works out its figures in
 * ResInfoCell::updateInfo(), once when created and again on each city resources notice while it is
 * on screen. A tap on an unlocked row opens the breakdown dialog or, on the upkeep figure, leads
 * to a building. Whether a row is locked is not stored apart: it is the visibility of m_lockNode.
 */
#include "view/dialog/building/HVRMainCityDlg.h"

#include <cstdlib>

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRCommonUtilsVisual.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRGameDataNotifications.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRNotificationCenter.h"
#include "Ext/HVRNumberText.h"
#include "controller/HVRArmyController.h"
#include "controller/HVRBuildingController.h"
#include "controller/HVRCitySeam.h"
#include "controller/HVRDialogController.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"
#include "view/dialog/HVRCityIncome.h"
#include "view/dialog/building/HVRMainCityMoreDlg.h"

using namespace engine;
namespace H = HVRRecordHelpers;
namespace I = HVRCityIncome;

namespace {

// Also the number of rows and the factor in the scroll height, so a new kind needs an entry in
// kListOrder as well. Index 0 is the lowest row: kind 1 sits at the bottom and kind 0 on top.
constexpr int kKinds = 4;
// From the bottom of the list up.
constexpr int kListOrder[kKinds] = {1, 2, 3, 0};

// Puts the label right after the one before it.
void placeAfter(Node* label, HVRLabel* before) {
    // Uses the width at the earlier label's original scale: position 100, width 80 and scale 0.5
    // give 140. The earlier label must already have its final text and position, so chains are
    // placed from left to right.
    if (!label || !before) return;
    label->setPositionX(before->getPositionX() + before->getContentSize().width * before->getOriginScaleX());
}

// Null for an unknown kind makes updateInfo() leave the name label as it is. Kinds 4 and -1 have a
// text too, though the list in this dialog creates only 0 to 3.
const char* descriptionKey(int kind) {
    switch (kind) {
        case 0: return "103023";
        case 1: return "103024";
        case 2: return "103025";
        case 3: return "103022";
        case 4: return "103026";
        case -1: return "102172";
        default: return nullptr;
    }
}

}  // namespace

// --- ResInfoCell ---

ResInfoCell* ResInfoCell::create(int kind, int buildingKey) {
    auto* cell = new (std::nothrow) ResInfoCell();
    if (!cell) return nullptr;
    return autoreleasedOrNull(cell, cell->init(kind, buildingKey));
}

bool ResInfoCell::init(int kind, int buildingKey) {
    if (!CCIFTouchNode::init()) return false;
    if (!CCBLoadFile(kLayout, this, this)) return false;
    // Both values must be set before updateInfo() below, which chooses texts, figures and lock
    // state by m_kind.
    m_kind = kind;
    m_buildingKey = buildingKey;
    if (m_iconNode) {
        m_iconNode->removeAllChildren();
        const std::string icon = kind == -1 ? "force_icon.png" : HVRCommonUtils::getResourceIconByType(kind);
        if (Sprite* sprite = icon.empty() ? nullptr : HVRLoadSprite::createSprite(icon)) {
            HVRCommonUtils::setSpriteMaxSize(sprite, kind == -1 ? 90 : 80, true);
            m_iconNode->addChild(sprite);
        }
    }
    updateInfo(nullptr);
    return true;
}

// A row whose layout gave no lock node counts as unlocked.
bool ResInfoCell::isLocked() const { return m_lockNode && m_lockNode->isVisible(); }

// Serves both as the notice's callback and as a direct call, so the argument is ignored. It first
// puts the nodes back to the plain unlocked state and then lets the kind change them; without that
// reset, a row locked earlier would stay locked after the city reached the level.
void ResInfoCell::updateInfo(Ref*) {
    const std::string unit = H::text("102201");
    setLabelText(m_info2TitleLabel.get(), H::text("102125"));
    setLabelText(m_info3TitleLabel.get(), H::text("77770030"));
    for (HVRLabel* label : {m_info3Label.get(), m_info5Label.get(), m_info7Label.get()}) setLabelText(label, unit);
    const std::string name = HVRCommonUtils::getResourceNameByType(m_kind);
    setLabelText(m_info1TitleLabel.get(), H::text("102134", {name}));
    setLabelText(m_lockNameLabel.get(), name);
    for (Node* node : {m_lockNode.get(), m_info2Node.get(), m_info3Node.get()})
        if (node) node->setVisible(false);
    if (m_info1Node) m_info1Node->setVisible(true);

    HVRBuildingController* city = HVRBuildingController::getInstance();
    int base = 0;
    float effect = 0;
    int bonus = 0;
    const int type = I::buildingType(m_kind);
    m_upkeep = 0;
    m_net = 0;
    // Fills the three figures for an open row. A locked row skips this, so its effect and bonus
    // stay 0.
    auto open = [&] {
        base = I::hourlyBase(m_kind);
        effect = HVRCommonUtils::getEffectValueByNum(I::effectNumber(m_kind), true);
        bonus = I::effectBonus(base, effect);
    };
    switch (m_kind) {
        case 0: open(); break;
        case 1:
        case 2: {
            const int level = I::openLevel(m_kind);
            // Reaching the level exactly opens the row: with an open level of 10, a city at 9 is
            // locked and one at 10 is not.
            if (city->getMainCityLv(true) < level) {
                setLabelText(m_lockInfoLabel.get(), H::text("102299", {std::to_string(level)}));
                if (m_info1Node) m_info1Node->setVisible(false);
                if (m_lockNode) m_lockNode->setVisible(true);
                // Scales the rate by 3600 and drops the fraction, so 0.5 gives 1800. The node with
                // the income line is hidden in this case, yet m_income still receives the value.
                base = H::truncToInt(I::outPutPreSed(m_kind) * 3600);
            } else {
                open();
            }
            break;
        }
        case 3: {
            open();
            m_upkeep = HVRArmyController::getInstance()->getTotalUpKeep();
            setLabelText(m_info4Label.get(), CC_CMDITOA(m_upkeep));
            // The sum is made in 64 bits and then clamped, so large values cannot wrap around.
            // With base 1000, bonus 200 and upkeep 1500 the result is -300, shown in red; exactly
            // 0 is green.
            m_net = H::clampInt(static_cast<int64_t>(base) + bonus - m_upkeep);
            setLabelText(m_info6Label.get(), CC_CMDITOA(m_net));
            if (m_info6Label) m_info6Label->setColor(m_net < 0 ? Color3B(255, 0, 0) : Color3B(0, 255, 0));
            // The unit labels follow their numbers, so they are placed only after the new texts
            // have set the widths.
            placeAfter(m_info5Label.get(), m_info4Label.get());
            placeAfter(m_info7Label.get(), m_info6Label.get());
            // This kind shows three lines instead of one, 25 apart at 10, -15 and -40, which is
            // why the first line is moved as well.
            const std::pair<Node*, float> lines[] = {{m_info1Node.get(), 10}, {m_info2Node.get(), -15},
                                                     {m_info3Node.get(), -40}};
            for (const auto& line : lines) {
                if (!line.first) continue;
                line.first->setVisible(true);
                line.first->setPositionY(line.second);
            }
            break;
        }
        default: break;
    }
    // isLocked() reads the lock node set in the switch above, so this check has to come after it.
    // A locked row gets no boosts.
    if (!isLocked()) bonus = I::addBoosts(bonus, type, effect);
    m_income = H::clampInt(static_cast<int64_t>(base) + bonus);
    // Emptied but still a link in the chain: the unit in m_info3Label is placed after this label,
    // which is itself placed after the number.
    setLabelText(m_info2Label.get(), "");
    setLabelText(m_info1Label.get(), CC_CMDITOA(m_income));
    placeAfter(m_info2Label.get(), m_info1Label.get());
    placeAfter(m_info3Label.get(), m_info2Label.get());
    if (const char* key = descriptionKey(m_kind)) setLabelText(m_nameLabel.get(), H::text(key));
}

// Null for an unknown name, for a label the layout did not supply, and for a member that is a
// plain node.
HVRLabel* ResInfoCell::getLabel(const std::string& member) const { return dynamic_cast<HVRLabel*>(getMember(member)); }

// Looks a node up by its layout name. The table repeats the names bound in
// onAssignCCBMemberVariable(), so a new member has to be added in both places to be found here.
Node* ResInfoCell::getMember(const std::string& member) const {
    const std::pair<const char*, Node*> members[] = {
        {"m_nameLabel", m_nameLabel.get()},         {"m_iconNode", m_iconNode.get()},
        {"m_mianNode", m_mianNode.get()},           {"m_info1Node", m_info1Node.get()},
        {"m_info2Node", m_info2Node.get()},         {"m_info3Node", m_info3Node.get()},
        {"m_info1TitleLabel", m_info1TitleLabel.get()}, {"m_info2TitleLabel", m_info2TitleLabel.get()},
        {"m_info3TitleLabel", m_info3TitleLabel.get()}, {"m_info1Label", m_info1Label.get()},
        {"m_info2Label", m_info2Label.get()},       {"m_info3Label", m_info3Label.get()},
        {"m_info4Label", m_info4Label.get()},       {"m_info5Label", m_info5Label.get()},
        {"m_info6Label", m_info6Label.get()},       {"m_info7Label", m_info7Label.get()},
        {"m_lockNode", m_lockNode.get()},           {"m_lockNameLabel", m_lockNameLabel.get()},
        {"m_lockInfoLabel", m_lockInfoLabel.get()},
    };
    for (const auto& entry : members)
        if (member == entry.first) return entry.second;
    return nullptr;
}

void ResInfoCell::openBreakdown() {
    if (HVRMainCityMoreDlg* dialog = HVRMainCityMoreDlg::create(m_buildingKey, m_kind))
        HVRDialogController::getInstance()->addDialogInView(dialog, true, false, false);
}

void ResInfoCell::onClickMoreBtn(Ref*, Control::EventType) {
    // A locked row ignores the button, the same rule onTouchEnded() applies to taps.
    if (!isLocked()) openBreakdown();
}

bool ResInfoCell::onTouchBegan(Touch* touch, Event*) {
    // The touch must hit both the list area and this row. The first test keeps a row that is
    // scrolled out of the list from reacting, and a row that was never given a touch node takes no
    // touches.
    if (!m_touchNode || !isTouchInside(m_touchNode, touch) || !isTouchInside(m_mianNode.get(), touch)) return false;
    m_touchStartY = H::truncToInt(touch->getLocation().y);
    return true;
}

void ResInfoCell::onTouchEnded(Touch* touch, Event*) {
    // More vertical movement than kTapSlack is a drag of the list, not a tap; sideways movement is
    // not measured. The difference is taken in 64 bits so that it cannot overflow.
    if (std::abs(static_cast<int64_t>(H::truncToInt(touch->getLocation().y)) - m_touchStartY) > kTapSlack) return;
    if (isLocked()) return;
    HVRSafeObject<ResInfoCell> keep(this);  // closing every dialog releases the row
    if (m_info4Label && m_info4Label->getParent()) {
        // The bounding box is in the space of the label's parent, so the touch has to be converted
        // there first.
        const Vec2 point = m_info4Label->getParent()->convertToNodeSpace(touch->getLocation());
        if (m_info4Label->getBoundingBox().containsPoint(point)) {
            if (HVRCitySeam* city = HVRCitySeam::current()) {
                city->onMoveToBuildAndPlay(kCafeteriaKey, true);
                HVRDialogController::getInstance()->removeAllDialog();
            }
            // Leaves even when there is no current city: a tap on the upkeep figure never opens
            // the breakdown.
            return;
        }
    }
    openBreakdown();
}

void ResInfoCell::onEnter() {
    CCIFTouchNode::onEnter();
    setTouchEnabled(true);
    // Paired with removeObserver() in onExit(), so a row receives notices only between entering
    // and leaving the stage.
    HVRNotificationCenter::sharedNotificationCenter()->addObserver(this, &ResInfoCell::updateInfo,
                                                                   notice::kCityResourcesUpdate);
}

void ResInfoCell::onExit() {
    HVRNotificationCenter::sharedNotificationCenter()->removeObserver(this, notice::kCityResourcesUpdate);
    setTouchEnabled(false);
    CCIFTouchNode::onExit();
}

SelectorResolver::MenuItemHandler ResInfoCell::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) { return {}; }

SelectorResolver::ControlHandler ResInfoCell::onResolveCCBCCControlSelector(Ref* target,
                                                                            const std::string& selectorName) {
    HVR_BIND_SELECTOR_TARGET_CHECK();
    HVR_BIND_CONTROL_SELECTOR("onClickMoreBtn", onClickMoreBtn);
    return {};
}

bool ResInfoCell::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    // Names are compared with those in the layout, so odd spellings such as "m_mianNode" belong to
    // the lookup and cannot be changed here alone.
    HVR_BIND_MEMBER("m_nameLabel", HVRLabel*, m_nameLabel);
    HVR_BIND_MEMBER("m_iconNode", Node*, m_iconNode);
    HVR_BIND_MEMBER("m_mianNode", Node*, m_mianNode);
    HVR_BIND_MEMBER("m_info1Node", Node*, m_info1Node);
    HVR_BIND_MEMBER("m_info2Node", Node*, m_info2Node);
    HVR_BIND_MEMBER("m_info3Node", Node*, m_info3Node);
    HVR_BIND_MEMBER("m_info1TitleLabel", HVRLabel*, m_info1TitleLabel);
    HVR_BIND_MEMBER("m_info2TitleLabel", HVRLabel*, m_info2TitleLabel);
    HVR_BIND_MEMBER("m_info3TitleLabel", HVRLabel*, m_info3TitleLabel);
    HVR_BIND_MEMBER("m_info1Label", HVRLabel*, m_info1Label);
    HVR_BIND_MEMBER("m_info2Label", HVRLabel*, m_info2Label);
    HVR_BIND_MEMBER("m_info3Label", HVRLabel*, m_info3Label);
    HVR_BIND_MEMBER("m_info4Label", HVRLabel*, m_info4Label);
    HVR_BIND_MEMBER("m_info5Label", HVRLabel*, m_info5Label);
    HVR_BIND_MEMBER("m_info6Label", HVRLabel*, m_info6Label);
    HVR_BIND_MEMBER("m_info7Label", HVRLabel*, m_info7Label);
    HVR_BIND_MEMBER("m_lockNode", Node*, m_lockNode);
    HVR_BIND_MEMBER("m_lockNameLabel", HVRLabel*, m_lockNameLabel);
    HVR_BIND_MEMBER("m_lockInfoLabel", HVRLabel*, m_lockInfoLabel);
    return false;
}

// --- HVRMainCityDlg ---

HVRMainCityDlg* HVRMainCityDlg::create(int buildingKey) {
    auto* dialog = new (std::nothrow) HVRMainCityDlg();
    if (!dialog) return nullptr;
    return autoreleasedOrNull(dialog, dialog->init(buildingKey));
}

std::string HVRMainCityDlg::buildingTitle(int buildingKey) {
    HVRBuildingController* city = HVRBuildingController::getInstance();
    // An unknown key falls back to a default record, so the title is still built, from that
    // record's name and level.
    const HVRFunBuildInfo record = city->hasBuilding(buildingKey) ? city->getFunbuildById(buildingKey) : HVRFunBuildInfo();
    std::string title = H::text(record.name) + " " + H::text("102272", {std::to_string(record.level)});
    // The extra text appears from the limit itself upwards, not only above it.
    if (record.level >= HVRGlobalData::shared()->playerMax[2]) title += H::text("102183");
    return title;
}

bool HVRMainCityDlg::init(int buildingKey) {
    if (!HVRBaseDialog::init()) return false;
    m_buildingKey = buildingKey;
    Node* root = CCBLoadFile(kLayout, this, this);
    if (!root) return false;
    setContentSize(root->getContentSize());
    m_title = buildingTitle(buildingKey);
    setTitleName(m_title);
    // The same extra height goes to the list and its background, so they grow together: a list of
    // 400 with 100 extra becomes 500. This has to precede the scroll view, which takes its size
    // from the list.
    const float extra = getExtendHeight();
    if (m_infoList) {
        const Size size = m_infoList->getContentSize();
        m_infoList->setContentSize(Size(size.width, size.height + extra));
    }
    if (m_bg) {
        const Size size = m_bg->getPreferredSize();
        m_bg->setPreferredSize(Size(size.width, size.height + extra));
    }
    // Created even without a list node, then with an empty size, because updateInfo() and getRow()
    // use m_scrollView without a null check.
    m_scrollView = ScrollView::create(m_infoList ? m_infoList->getContentSize() : Size());
    m_scrollView->setDirection(ScrollView::Direction::VERTICAL);
    if (m_infoList) m_infoList->addChild(m_scrollView.get());
    updateInfo();
    return true;
}

void HVRMainCityDlg::updateInfo() {
    Node* container = m_scrollView->getContainer();
    // Drops the old rows first, so a repeated call replaces them and does not stack a second set
    // on top. Pointers obtained from getRow() should not be kept across this call.
    container->removeAllChildren();
    for (int n = 0; n < kKinds; ++n) {
        ResInfoCell* row = ResInfoCell::create(kListOrder[n], m_buildingKey);
        // A row that cannot be created leaves its place empty; the others keep their positions,
        // since these depend on n and not on the rows added.
        if (!row) continue;
        row->setPosition(0, static_cast<float>(kRowStep * n));
        // Without this the row would refuse every touch in onTouchBegan().
        row->setTouchNode(m_infoList.get());
        container->addChild(row);
    }
    const Size list = m_infoList ? m_infoList->getContentSize() : Size();
    const float height = static_cast<float>(kRowStep * kKinds);
    if (height <= list.height) m_scrollView->setTouchEnabled(false);
    m_scrollView->setContainerSize(Size(list.width, height));
    // Lines up the top of the content with the top of the list. Content of 600 in a list of 500
    // gives -100, so the top row shows first; content of 400 gives 100, which lifts the rows to
    // the upper edge.
    m_scrollView->setContentOffset(Vec2(0, list.height - height), false);
}

ResInfoCell* HVRMainCityDlg::getRow(int kind) const {
    // Searches the live children, so the answer is null for a kind outside kListOrder or a row
    // that could not be created.
    for (Node* child : m_scrollView->getContainer()->getChildren())
        if (auto* row = dynamic_cast<ResInfoCell*>(child))
            if (row->getKind() == kind) return row;
    return nullptr;
}

SelectorResolver::MenuItemHandler HVRMainCityDlg::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) {
    return {};
}

// The dialog binds no buttons of its own; the one for the breakdown is resolved by each row.
SelectorResolver::ControlHandler HVRMainCityDlg::onResolveCCBCCControlSelector(Ref*, const std::string&) { return {}; }

bool HVRMainCityDlg::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_infoList", Node*, m_infoList);
    HVR_BIND_MEMBER("m_bg", Scale9Sprite*, m_bg);
    return false;
}
