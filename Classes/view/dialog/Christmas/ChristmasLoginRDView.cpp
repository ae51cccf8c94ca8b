/*
 * Shows a grid of fourteen log-in days with the rewards of the selected one, and sends the claim
 * for the day that is due. The selected day drives the page: init picks it, a tap on a day cell
 * changes it through a notification, and refreshRDData then rebuilds the list and decides whether
 * the claim button shows. A claim puts a spinner on the button, and one of two notifications ends
 * it. The day records themselves live in ChristmasActController.
 */
#include "view/dialog/Christmas/ChristmasLoginRDView.h"

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRCommonUtilsVisual.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/GUI/HVRWaitView.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVREventNotifications.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRNotificationCenter.h"
#include "controller/ChristmasActController.h"
#include "controller/HVRGameController.h"
#include "controller/HVRToolController.h"
#include "model/ChristmasReward.h"
#include "model/HVRRecordHelpers.h"
#include "model/HVRToolInfo.h"
#include "view/dialog/HVRBaseDialog.h"
#include "view/dialog/Christmas/ChristmasTiles.h"
#include "view/dialog/Christmas/LoginDayCell.h"
#include "view/dialog/Christmas/LoginRdCell.h"

using namespace engine;
using HVRRecordHelpers::text;

namespace {

// Loaded in init and released in the destructor. Both loops walk this one list, which keeps the
// loads and releases in balance.
constexpr int kSheets[] = {8, 7, 11};
// Distance between neighbouring day cells, used both across and down.
constexpr float kDayStep = 105;
constexpr float kLastRowShift = 60;
constexpr float kRewardColumn = 310;
constexpr float kRewardRow = 105;
// Place of a lone reward, which stands outside the two-column grid.
constexpr float kSingleX = 155;
constexpr float kSingleDrop = 160;

ChristmasActController* christmas() { return ChristmasActController::getInstance(); }

// Nodes bound from the layout may be null, so a missing one is passed over.
void show(Node* node, bool visible) {
    if (node) node->setVisible(visible);
}

}  // namespace

ChristmasLoginRDView* ChristmasLoginRDView::create() {
    auto* view = new (std::nothrow) ChristmasLoginRDView();
    if (!view) return nullptr;
    return autoreleasedOrNull(view, view->init());
}

// The flag is set only once init has loaded the sheets, so a view whose Node::init failed releases
// nothing.
ChristmasLoginRDView::~ChristmasLoginRDView() {
    if (!m_sheetsHeld) return;
    for (int sheet : kSheets) HVRLoadSprite::doReleaseResource(HVRLoadSprite::kCommonFormat, sheet);
}

bool ChristmasLoginRDView::init() {
    if (!Node::init()) return false;
    for (int sheet : kSheets) HVRLoadSprite::doLoadResource(HVRLoadSprite::kCommonFormat, sheet);
    m_sheetsHeld = true;
    // Loading the layout fills the bound members through onAssignCCBMemberVariable, so the lines
    // that use them must come after it.
    if (Node* root = CCBLoadFile(kLayout, this, this)) setContentSize(root->getContentSize());
    christmas_tiles::addColumn(m_bgNode.get(), "technology_09.png", true);
    setLabelText(m_rdTitleLabel.get(), text("101305"));
    if (m_rdBtn) HVRCommonUtils::setButtonTitle(m_rdBtn.get(), text("101306"));

    // The list and its backdrop grow by the extra height and the bottom node moves down by as
    // much. The scroll view is created after the growth, so it takes the grown size.
    const float extra = HVRBaseDialog::getExtendHeight();
    for (Node* grown : {m_infoList.get(), static_cast<Node*>(m_listBG.get())})
        if (grown) grown->setContentSize(Size(grown->getContentSize().width, grown->getContentSize().height + extra));
    if (m_infoList) {
        m_scrollView = ScrollView::create(m_infoList->getContentSize());
        if (m_scrollView) {
            m_scrollView->setDirection(ScrollView::Direction::VERTICAL);
            m_infoList->addChild(m_scrollView.get());
        }
    }
    if (m_bottomNode) m_bottomNode->setPositionY(m_bottomNode->getPositionY() - extra);

    // Opens on the day that can be claimed, if there is one. With loginCurrentDay 3 and
    // loginIsValid 0 that is day 4; with another loginIsValid it stays on day 3. On the last day
    // there is no next one to select.
    const ChristmasActController* controller = christmas();
    m_selectedDay = controller->loginCurrentDay;
    if (controller->loginIsValid == 0 && controller->loginCurrentDay < ChristmasActController::kLoginDays)
        m_selectedDay = controller->loginCurrentDay + 1;

    for (int i = 0; i < ChristmasActController::kLoginDays; ++i) {
        LoginDayCell* cell = LoginDayCell::create(i + 1);
        if (!cell || !m_dayNode) continue;
        // Five cells to a row, rows going down. Days 11 to 14 form the short third row and are
        // shifted right: day 13 has i = 12, so x is 2 * 105 + 60 = 270 and y is -210.
        const float x = static_cast<float>(i % 5) * kDayStep + (i > 9 ? kLastRowShift : 0);
        cell->setPosition(Vec2(x, -static_cast<float>(i / 5) * kDayStep));
        m_dayNode->addChild(cell);
    }
    refreshRDData();
    return true;
}

// Rebuilds the list for m_selectedDay from nothing. A day without an entry in loginRewardMap gives
// an empty list, but the button below is still brought up to date.
void ChristmasLoginRDView::refreshRDData() {
    if (m_scrollView && m_scrollView->getContainer()) m_scrollView->getContainer()->removeAllChildren();
    auto held = christmas()->loginRewardMap.find(m_selectedDay);
    const Array* rewards = held != christmas()->loginRewardMap.end() ? held->second.get() : nullptr;
    const float height = m_infoList ? m_infoList->getContentSize().height : 0;
    const ssize_t count = rewards ? static_cast<ssize_t>(rewards->count()) : 0;
    // Cells are added from the last to the first. Their places come from the index, so the layout
    // does not depend on this order.
    for (ssize_t index = count - 1; index >= 0; --index) {
        const ChristmasReward reward = ChristmasReward::parse(dynamic_cast<Dictionary*>(rewards->objectAtIndex(index)));
        std::string icon, name, background;
        if (reward.isGoods()) {
            icon = HVRCommonUtils::getIcon(reward.itemId);
            name = HVRCommonUtils::getNameById(reward.itemId, 0);
            const int id = HVRRecordHelpers::parseInt(reward.itemId);
            if (HVRToolInfo* tool = HVRToolController::getInstance()->getToolInfoById(id))
                background = HVRCommonUtils::getToolBgByColor(tool->color);
        } else {
            icon = HVRCommonUtils::getResourceIconByType(reward.type);
            name = HVRCommonUtils::getResourceNameByType(reward.type);
        }
        LoginRdCell* cell = LoginRdCell::create(icon, name, reward.countText, background);
        if (!cell || !m_scrollView) continue;
        // Two columns filled row by row. Index 3 goes to x = 310 and, as (3 + 2) / 2 is 2, to y =
        // height - 210.
        if (count > 1)
            cell->setPosition(Vec2(static_cast<float>(index % 2) * kRewardColumn,
                                   height - static_cast<float>((index + 2) / 2) * kRewardRow));
        else
            cell->setPosition(Vec2(kSingleX, height - kSingleDrop));
        if (Node* container = m_scrollView->getContainer()) container->addChild(cell);
    }
    // The container is exactly as large as the frame and takes no touches, so the list stands
    // still.
    if (m_scrollView && m_infoList) {
        m_scrollView->setContainerSize(m_infoList->getContentSize());
        m_scrollView->setTouchEnabled(false);
    }
    const ChristmasActController* controller = christmas();
    // Only the day right after loginCurrentDay can be claimed. Any other day shows its rewards
    // without the button.
    const bool due = m_selectedDay == controller->loginCurrentDay + 1 && controller->loginIsValid == 0;
    if (m_rdBtn) {
        m_rdBtn->setVisible(due);
        m_rdBtn->setEnabled(due);
    }
    show(m_btnMsgLabel.get(), due);
}

// The notification carries the tapped day as an Integer; any other object leaves the selection
// alone.
void ChristmasLoginRDView::refreshClick(Ref* object) {
    auto* day = dynamic_cast<Integer*>(object);
    if (!day) return;
    m_selectedDay = day->getValue();
    refreshRDData();
}

// Clearing m_waitView also lets onRdClick accept a tap again, since that method uses it as its
// lock.
void ChristmasLoginRDView::removeSpinner() {
    if (m_waitView) m_waitView->remove();
    m_waitView = nullptr;
}

void ChristmasLoginRDView::onRdClick(Ref*, Control::EventType) {
    if (m_waitView) return;  // one claim at a time
    if (m_rdBtn) m_waitView = HVRGameController::getInstance()->showWaitInterface(m_rdBtn.get(), kSpinnerMask);
    christmas()->startGetLogin14RD();
}

// End of a successful claim. The button is hidden directly, without rebuilding the reward list or
// moving the selection.
void ChristmasLoginRDView::onHideRdBtn(Ref*) {
    removeSpinner();
    if (m_rdBtn) {
        m_rdBtn->setVisible(false);
        m_rdBtn->setEnabled(false);
    }
    show(m_btnMsgLabel.get(), false);
}

// The failure notification names the request that failed, and only the check-in's own failure may
// end this spinner.
void ChristmasLoginRDView::onRequestFail(Ref* object) {
    auto* request = dynamic_cast<Integer*>(object);
    if (request && request->getValue() == ChristmasActController::kFailCheckIn) removeSpinner();
}

// Observers live from onEnter to onExit, so each one added here must be removed there.
void ChristmasLoginRDView::onEnter() {
    Node::onEnter();
    HVRNotificationCenter* center = HVRNotificationCenter::sharedNotificationCenter();
    center->addObserver(this, &ChristmasLoginRDView::refreshClick, notice::kLoginDayCellClick);
    center->addObserver(this, &ChristmasLoginRDView::onHideRdBtn, notice::kChristmasLoginRdEnd);
    center->addObserver(this, &ChristmasLoginRDView::onRequestFail, notice::kChristmasRequestFail);
}

void ChristmasLoginRDView::onExit() {
    removeSpinner();
    HVRNotificationCenter* center = HVRNotificationCenter::sharedNotificationCenter();
    center->removeObserver(this, notice::kLoginDayCellClick);
    center->removeObserver(this, notice::kChristmasLoginRdEnd);
    center->removeObserver(this, notice::kChristmasRequestFail);
    Node::onExit();
}

SelectorResolver::ControlHandler ChristmasLoginRDView::onResolveCCBCCControlSelector(Ref* target,
                                                                                    const std::string& selectorName) {
    HVR_BIND_SELECTOR_TARGET_CHECK();
    HVR_BIND_CONTROL_SELECTOR("onRdClick", onRdClick);
    return {};
}

// Names must match those in the layout. A member that the layout does not name stays null, which
// is why the methods above test before use.
bool ChristmasLoginRDView::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_rdBtn", ControlButton*, m_rdBtn);
    HVR_BIND_MEMBER("m_btnMsgLabel", HVRLabel*, m_btnMsgLabel);
    HVR_BIND_MEMBER("m_mainNode", Node*, m_mainNode);
    HVR_BIND_MEMBER("m_bgNode", Node*, m_bgNode);
    HVR_BIND_MEMBER("m_dayNode", Node*, m_dayNode);
    HVR_BIND_MEMBER("m_bottomNode", Node*, m_bottomNode);
    HVR_BIND_MEMBER("m_rdTitleLabel", HVRLabel*, m_rdTitleLabel);
    HVR_BIND_MEMBER("m_infoList", Node*, m_infoList);
    HVR_BIND_MEMBER("m_listBG", Scale9Sprite*, m_listBG);
    return false;
}
