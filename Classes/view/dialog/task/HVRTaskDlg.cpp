/*
 * Draws the quest screen from the quest controller and turns taps into claims, jumps to a quest's
 * target or opened details. refreshView is the centre: it takes the recommended quest and the list
 * anew, redraws the panel and reloads the table, which calls back into tableCellAtIndex. A claim
 * started by the panel or by a row is followed through the controller's in-flight flag, which
 * watchClaim polls while the dialog is on stage. Row expansion lives in static flags that a row's
 * posted notice changes and that both the row height and the row itself read. Observers, timer and
 * one picture sheet are taken on entering and given back on leaving.
 */
#include "view/dialog/task/HVRTaskDlg.h"

#include <algorithm>
#include <cmath>

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/GUI/HVRTouchUtils.h"
#include "Ext/GUI/HVRWaitView.h"
#include "Ext/HVRCityNotifications.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRNotificationCenter.h"
#include "Ext/HVRQuestNotifications.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRGameController.h"
#include "controller/HVRMainScreenSeam.h"
#include "controller/HVRSoundController.h"
#include "controller/HVRTaskController.h"
#include "model/HVRQuestInfo.h"
#include "model/HVRRecordHelpers.h"
#include "view/dialog/task/HVRTaskCell.h"
#include "view/dialog/task/HVRTaskDetailDlg.h"
#include "view/dialog/task/HVRTaskDrawing.h"
#include "view/dialog/task/HVRTaskNode.h"

using namespace engine;
namespace H = HVRRecordHelpers;

namespace {

// Held from init to cleanup. 101 is listed here and is also kEnterSheet, so it is taken a second
// time while the dialog is on stage; each take has its own flag and its own release.
constexpr int kSheets[] = {101, 504, 305};
constexpr int kEnterSheet = 101;
constexpr int kWaitMask = 64;
constexpr float kRewardScale = 0.7f;
// Names the scheduled callback, so that onExit can stop exactly the one that onEnter started.
const char kClaimWatchKey[] = "quest_claim_watch";
constexpr float kClaimWatchInterval = 0.1f;

HVRTaskController* quests() { return HVRTaskController::getInstance(); }

// The first value of a "|"-separated list.
std::string firstOf(const std::string& list) {
    // "200|201" gives "200"; a list that splits into nothing gives an empty string.
    const std::vector<std::string> parts = H::split(list, "|");
    return parts.empty() ? std::string() : parts.front();
}

// The reward the panel shows: the first matching column of the definition.
struct ShownReward {
    std::string picture;  ///< empty: none
    int amount = 0;
};
// An item beats the plain columns, which are tried in the order gold, food, wood, exp. With item
// "200|201" and num "3|5" the result is the icon of 200 and the amount 3; with just food "500" it
// is the food picture and 500. A column counts as soon as its text is not empty, whatever its
// number.
ShownReward shownReward(const HVRQuestInfo* quest) {
    if (!quest->item.empty()) {
        const std::string id = firstOf(quest->item);
        return {HVRCommonUtils::getPropById(id, "icon") + ".png", H::parseInt(firstOf(quest->num))};
    }
    const std::pair<const std::string*, const char*> columns[] = {{&quest->gold, "ui_gold_big.png"},
                                                                  {&quest->food, "ui_food_max.png"},
                                                                  {&quest->wood, "ui_wood_max.png"},
                                                                  {&quest->exp, "item785.png"}};
    for (const auto& [value, picture] : columns)
        if (!value->empty()) return {picture, H::parseInt(*value)};
    return {};
}

// Does nothing without a holder, a picture name or a sprite, so callers pass an absent reward
// straight in. The position is in the holder's own coordinates.
void addCentred(Node* holder, const std::string& picture, float scale) {
    if (!holder || picture.empty()) return;
    Sprite* sprite = HVRLoadSprite::createSprite(picture);
    if (!sprite) return;
    const Size size = holder->getContentSize();
    sprite->setPosition(Vec2(size.width / 2, size.height / 2));
    sprite->setScale(scale);
    holder->addChild(sprite);
}

// The change is relative to the present height, so each growth needs one equal shrink: 200 grown
// by 345 is 545, and only a call with -345 brings it back to 200.
void grow(Scale9Sprite* background, float by) {
    if (!background) return;
    const Size size = background->getPreferredSize();
    background->setPreferredSize(Size(size.width, size.height + by));
}

}  // namespace

// Indexed by row position, not by quest: when the list changes, the flag stays with the position
// and applies to whichever quest now stands there.
std::array<int, HVRTaskDlg::kRowFlags> HVRTaskDlg::m_clickIndex{};

// Rows from index 10 on have no flag and so always read as collapsed.
int HVRTaskDlg::getClickIndex(int index) {
    return index >= 0 && index < kRowFlags ? m_clickIndex[static_cast<size_t>(index)] : 0;
}

void HVRTaskDlg::resetClickIndex() { m_clickIndex.fill(0); }

HVRTaskDlg* HVRTaskDlg::create() {
    auto* dialog = new (std::nothrow) HVRTaskDlg();
    if (!dialog) return nullptr;
    return autoreleasedOrNull(dialog, dialog->init());
}

// The table keeps plain pointers to this dialog as data source and delegate. They are cleared
// first, since something else may still hold the table after the dialog is gone.
HVRTaskDlg::~HVRTaskDlg() {
    if (m_table) {
        m_table->setDataSource(nullptr);
        m_table->setDelegate(nullptr);
    }
    releaseSheets();
}

// Runs from both cleanup and the destructor; the flags make the second run do nothing, so no sheet
// is released twice.
void HVRTaskDlg::releaseSheets() {
    if (m_sheetsLoaded)
        for (int sheet : kSheets) HVRLoadSprite::doResourceByCommonIndex(sheet, false);
    m_sheetsLoaded = false;
    if (m_enterSheetLoaded) HVRLoadSprite::doResourceByCommonIndex(kEnterSheet, false);
    m_enterSheetLoaded = false;
}

void HVRTaskDlg::cleanup() {
    releaseSheets();
    HVRBaseDialog::cleanup();
}

// The order matters: the sheets are taken before the layout is read, and the members bound from
// the layout are null until CCBLoadFile has run. A layout that fails to load does not fail init,
// which is why the code checks each bound member before use.
bool HVRTaskDlg::init() {
    if (!HVRBaseDialog::init()) return false;
    for (int sheet : kSheets) HVRLoadSprite::doResourceByCommonIndex(sheet, true);
    m_sheetsLoaded = true;
    // The dialog's own touch handling covers the whole panel, so touches are passed on to let the
    // nodes beneath, such as the table, receive them too.
    setSwallowsTouches(false);
    if (Node* root = CCBLoadFile(kLayout, this, this)) setContentSize(root->getContentSize());
    setTitleName(H::text("107500"));
    if (m_rewardtext) m_rewardtext->setString(H::text("102139"));
    if (m_btnReward) setButtonTitle(m_btnReward.get(), H::text("107516").c_str());
    // The container is lengthened before the table is built in it. The cast drops fractions: an
    // extend height of 120.7 adds 120.
    if (m_listContainer) {
        const Size size = m_listContainer->getContentSize();
        m_listContainer->setContentSize(Size(size.width, size.height + static_cast<int>(getExtendHeight())));
    }
    // Both arrays must exist before the table does: the table gets this dialog as its data source,
    // and tableCellAtIndex adds to m_cells without a null check. refreshView and watchClaim rely
    // on them in the same way.
    m_cells = Array::create();
    m_rowHolds = Array::create();
    m_table = createVerticalListIn(m_listContainer.get(), this, this, kTouchPriority);
    return true;
}

// Everything taken here is given back in onExit, so the dialog can leave the stage and enter it
// again.
void HVRTaskDlg::onEnter() {
    HVRBaseDialog::onEnter();
    if (!m_enterSheetLoaded) HVRLoadSprite::doResourceByCommonIndex(kEnterSheet, true);
    m_enterSheetLoaded = true;
    setTouchEnabled(true);
    HVRNotificationCenter* center = HVRNotificationCenter::sharedNotificationCenter();
    center->addObserver(this, &HVRTaskDlg::onRowToggle, notice::kUpdateItemOpen);
    center->addObserver(this, &HVRTaskDlg::onQuestStateUpdate, notice::kQuestStateUpdate);
    center->addObserver(this, &HVRTaskDlg::onDropReward, notice::kPlayDropReward);
    // A claim may have ended while a notice covered the dialog.
    if (quests()->isGettingReward()) m_sawClaim = true;
    // The controller's flag is polled, because a refused or lost claim need not post a quest
    // update that would redraw the dialog.
    schedule([this](float dt) { watchClaim(dt); }, kClaimWatchInterval, kClaimWatchKey);
    refreshView();
    // Checks at once instead of after the first interval. It follows refreshView because the
    // reload fills m_cells again, and the check walks those cells.
    watchClaim(0);
}

void HVRTaskDlg::onExit() {
    setTouchEnabled(false);
    unschedule(kClaimWatchKey);
    HVRNotificationCenter* center = HVRNotificationCenter::sharedNotificationCenter();
    center->removeObserver(this, notice::kUpdateItemOpen);
    center->removeObserver(this, notice::kQuestStateUpdate);
    center->removeObserver(this, notice::kPlayDropReward);
    // The sheet taken on entering goes back on leaving.
    if (m_enterSheetLoaded) HVRLoadSprite::doResourceByCommonIndex(kEnterSheet, false);
    m_enterSheetLoaded = false;
    HVRBaseDialog::onExit();
}

void HVRTaskDlg::onQuestStateUpdate(Ref*) { refreshView(); }

// While the flag is set this just remembers having seen it. The first tick after it clears does
// the work: rows whose claim failed are reset, then the whole dialog is redrawn once.
void HVRTaskDlg::watchClaim(float) {
    const bool inFlight = quests()->isGettingReward();
    if (inFlight) {
        m_sawClaim = true;
        return;
    }
    bool ended = m_sawClaim;
    // A row whose claimed quest is still active had its claim refused or lost.
    for (Ref* object : *m_cells) {
        auto* cell = dynamic_cast<HVRTaskCell*>(object);
        HVRTaskNode* row = cell ? cell->getNode() : nullptr;
        // A claimed quest that is no longer active was accepted, so its row is left alone and
        // keeps its claim animation for the coming refresh. A row whose quest is still active is
        // reset here, before refreshView, or setData would play that animation for a refused
        // claim.
        if (!row || !row->isClaimInFlight() || !quests()->getActiveQuest(row->getClaimedId())) continue;
        row->cancelClaim();
        ended = true;
    }
    if (!ended) return;
    // Cleared before the redraw, so that the next ticks with no claim in flight do not refresh
    // again.
    m_sawClaim = false;
    refreshView();
}

void HVRTaskDlg::removeWaitView() {
    if (m_waitView) m_waitView->remove();
    m_waitView = nullptr;
}

// m_rowQuests holds plain pointers that stay valid through m_rowHolds, so the two are emptied and
// filled together. m_cells is emptied too; the reload below puts the cells in use back through
// tableCellAtIndex.
void HVRTaskDlg::refreshView() {
    removeWaitView();
    m_rowQuests.clear();
    m_rowHolds->removeAllObjects();
    m_cells->removeAllObjects();

    // The panel is drawn on every refresh: the same quest may have moved on or had its claim refused.
    m_recommended = quests()->getRecommendQuest(true);
    updateRecommendTask();

    // The quest in the panel is left out of the rows, so it does not appear twice. Without a
    // recommended quest the id is empty.
    const std::string recommendedId = m_recommended ? m_recommended->itemId : std::string();
    for (HVRQuestInfo* quest : quests()->getListQuests()) {
        if (quest->itemId == recommendedId) continue;
        m_rowQuests.push_back(quest);
        m_rowHolds->addObject(quest);
    }
    if (m_noQuestText) {
        m_noQuestText->setVisible(m_rowQuests.empty());
        if (m_rowQuests.empty()) m_noQuestText->setString(H::text("107530"));
    }
    if (!m_table) return;
    // Has to be read before m_shownRows is overwritten: it tells a first filling, which scrolls to
    // the top, from a redraw, which keeps the player's place.
    const bool hadContent = m_shownRows > 0;
    m_shownRows = m_rowQuests.size();
    const Vec2 offset = m_table->getContentOffset();
    m_table->reloadData();
    // The container's y grows upwards, so the lowest offset shows the first row. With a view of
    // 300 and three rows of 150 it is 300 - 450 = -150; a saved offset of -200 is then raised to
    // -150, while one of -80 is kept.
    const float lowest = m_table->minContainerOffset().y;
    if (!hadContent)
        m_table->setContentOffset(Vec2(offset.x, lowest), false);  // a list filled anew shows its top
    else if (offset.y <= 0)
        m_table->setContentOffset(Vec2(offset.x, std::min(0.0f, std::max(offset.y, lowest))), false);
}

// Without a recommended quest only the two captions are set and the rest of the panel stays as it
// was.
void HVRTaskDlg::updateRecommendTask() {
    if (m_nameTxt) m_nameTxt->setString(H::text("107528"));
    if (m_nameTxt2) m_nameTxt2->setString(H::text("107529"));
    HVRQuestInfo* quest = m_recommended.get();
    if (!quest) return;
    if (m_btnReward) {
        // Undoes the disabling in onRewardBtnClick: this redraw is how the button comes back after
        // a claim, refused or not.
        m_btnReward->setEnabled(true);
        const bool claimable = quest->state == 1 || HVRTaskDrawing::reachedTarget(quest);
        setButtonTitle(m_btnReward.get(), H::text(claimable ? "107516" : "2000214").c_str());
    }
    if (m_descTxt) m_descTxt->setString(quest->getName());
    if (m_progressTxt) m_progressTxt->setString(HVRTaskDrawing::progressText(quest));
    if (m_progress) m_progress->setScaleX(HVRTaskDrawing::progressRatio(quest));
    HVRTaskDrawing::putPictures(m_headNode.get(), quest);
    const ShownReward reward = shownReward(quest);
    // The old pictures go first, then the background is added before the reward so that the reward
    // is drawn over it. Without a reward picture just the background shows.
    if (m_rewardIcon) {
        m_rewardIcon->removeAllChildrenWithCleanup(true);
        addCentred(m_rewardIcon.get(), "UI_Icon_BG.png", kRewardScale);
        addCentred(m_rewardIcon.get(), reward.picture, kRewardScale);
    }
    if (m_rewardNum) m_rewardNum->setString(std::string("+") + HVRCommonUtils::ITOA_K(reward.amount));
    // A child in m_ListNode means that the detail is open, since toggleDetail leaves one there
    // only in that state. The view is rebuilt because it belongs to the quest it was created with;
    // a closed detail stays closed.
    if (m_ListNode && !m_ListNode->getChildren().empty()) {
        m_ListNode->removeAllChildrenWithCleanup(true);
        if (HVRTaskDetailDlg* detail = HVRTaskDetailDlg::create(quest)) m_ListNode->addChild(detail);
    }
}

// Each step is relative to the present geometry, with the sign turned on closing. Opening grows
// m_dibanBg by 345 and m_innerKuang by 300, and moves m_ListNode down by 300 and m_listposNode
// down by 350; closing adds the same amounts back. m_detailOpen must therefore change nowhere
// without these moves.
void HVRTaskDlg::toggleDetail() {
    if (!m_recommended) return;
    m_detailOpen = !m_detailOpen;
    const float sign = m_detailOpen ? 1.0f : -1.0f;
    grow(m_dibanBg.get(), sign * kDibanGrowth);
    grow(m_innerKuang.get(), sign * kInnerGrowth);
    if (m_goInfoNode) m_goInfoNode->setRotation(m_detailOpen ? 90 : 0);
    if (m_ListNode) {
        m_ListNode->setPositionY(m_ListNode->getPositionY() - sign * kInnerGrowth);
        m_ListNode->removeAllChildrenWithCleanup(true);
        if (m_detailOpen)
            if (HVRTaskDetailDlg* detail = HVRTaskDetailDlg::create(m_recommended.get())) m_ListNode->addChild(detail);
    }
    if (m_listposNode) m_listposNode->setPositionY(m_listposNode->getPositionY() - sign * kListMove);
}

// Returning false for a touch off the panel means that the engine sends no end event for it.
bool HVRTaskDlg::onTouchBegan(Touch* touch, Event*) {
    m_touchStart = touch->getLocation();
    m_touchOnPanel = m_recommandBG && isTouchInside(m_recommandBG.get(), touch);
    return m_touchOnPanel;
}

void HVRTaskDlg::onTouchEnded(Touch* touch, Event*) {
    // The finger has to lift inside the panel as well, so sliding off it cancels the tap.
    if (!m_touchOnPanel || !m_recommandBG || !isTouchInside(m_recommandBG.get(), touch)) return;
    // Only vertical travel counts: from y 400 to 425 is a tap, from 400 to 435 is a scroll and
    // leaves the detail as it is.
    if (std::fabs(touch->getLocation().y - m_touchStart.y) > kTapSlop || !m_recommended) return;
    HVRSoundController::sharedSound()->playEffects("ui_confirm");
    toggleDetail();
}

void HVRTaskDlg::onGoInfoBtnClick(Ref*, Control::EventType) { toggleDetail(); }

// Either claims the recommended quest or closes the dialogs and goes to its target. The
// controller's flag covers claims made by rows too, so one claim has to end before another starts.
void HVRTaskDlg::onRewardBtnClick(Ref*, Control::EventType) {
    HVRTaskController* controller = quests();
    // A hold of its own: the calls below may lead to a refresh that replaces m_recommended while
    // the quest is still needed.
    HVRSafeObject<HVRQuestInfo> quest = m_recommended;
    if (controller->isGettingReward() || !quest) return;
    if (quest->state != 1 || !HVRTaskDrawing::reachedTarget(quest.get())) {
        // Closing every dialog closes this one: it lives on until the go action is done.
        HVRSafeObject<HVRTaskDlg> self(this);
        HVRDialogController::getInstance()->removeAllDialog();
        controller->goToQuestTarget(quest.get());
        return;
    }
    // The button stays disabled under the wait view until refreshView removes the view and
    // updateRecommendTask enables the button again.
    if (m_btnReward) {
        m_btnReward->setEnabled(false);
        removeWaitView();
        m_waitView = HVRGameController::getInstance()->showWaitInterface(m_btnReward.get(), kWaitMask);
    }
    controller->getReward(quest->itemId, quest->state != 0);
    // Set here and not left to the timer: a claim that ends before the next tick would otherwise
    // go unseen and the button would stay disabled.
    m_sawClaim = true;
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kGuideIndexChange,
                                                                        String::create("AC_reward"));
}

// Rewrites all flags, so at most one row is expanded. With row 2 open, a post from row 1 clears
// flag 2 and sets flag 1; a second post from row 1 clears that as well. The reload then asks for
// the heights again and hands the new state to the rows.
void HVRTaskDlg::onRowToggle(Ref* object) {
    auto* row = dynamic_cast<HVRTaskNode*>(object);
    if (!row) return;
    const int posted = row->getIndex();
    for (int i = 0; i < kRowFlags; ++i)
        m_clickIndex[static_cast<size_t>(i)] = (i == posted && m_clickIndex[static_cast<size_t>(i)] != 1) ? 1 : 0;
    if (m_table) m_table->reloadData();
}

Node* HVRTaskDlg::getGuideNode(const std::string& name) const {
    if (name == "AC_back") {
        HVRMainScreenSeam* screen = HVRMainScreenSeam::current();
        return screen ? screen->getGuideReturnNode() : nullptr;
    }
    if (name == "AC_reward") return m_recommended && m_recommended->state == 1 ? m_btnReward.get() : nullptr;
    if (name == "AC_normal") return m_listContainer.get();
    return nullptr;
}

// Null when the table has no cell for the index at the moment.
HVRTaskCell* HVRTaskDlg::getCell(ssize_t index) const {
    return m_table ? dynamic_cast<HVRTaskCell*>(m_table->cellAtIndex(index)) : nullptr;
}

// Reads the same flag as HVRTaskNode::setData, so a row's height and its drawn state agree. Three
// rows with one open take 150 + 500 + 150 = 800.
Size HVRTaskDlg::tableCellSizeForIndex(TableView*, ssize_t index) {
    return Size(kRowWidth, getClickIndex(static_cast<int>(index)) == 1 ? kExpandedRowHeight : kRowHeight);
}

Size HVRTaskDlg::cellSizeForTable(TableView*) { return Size(kRowWidth, kRowHeight); }

// Takes a used cell from the table when there is one and creates a cell otherwise. Every cell
// handed out is noted in m_cells, where watchClaim looks for rows with an open claim.
TableViewCell* HVRTaskDlg::tableCellAtIndex(TableView* table, ssize_t index) {
    if (index < 0 || static_cast<size_t>(index) >= m_rowQuests.size()) return nullptr;
    HVRQuestInfo* quest = m_rowQuests[static_cast<size_t>(index)];
    const int row = static_cast<int>(index);
    if (auto* reused = dynamic_cast<HVRTaskCell*>(table->dequeueCell())) {
        reused->setData(quest, row);
        // refreshView empties m_cells while the table may keep its cells for reuse, so a reused
        // cell can be absent or already present; the test keeps it from being listed twice.
        if (!m_cells->containsObject(reused)) m_cells->addObject(reused);
        return reused;
    }
    HVRTaskCell* cell = HVRTaskCell::create(quest, row);
    if (cell) m_cells->addObject(cell);
    return cell;
}

ssize_t HVRTaskDlg::numberOfCellsInTableView(TableView*) { return static_cast<ssize_t>(m_rowQuests.size()); }

// Stops the list one point short of its lowest offset: with -150 as the lowest, anything below
// -149 is set to -149. Should setting the offset report a scroll again, the offset then equals the
// bound and the nested call ends. The null check covers scrolls reported while init is still
// creating the table.
void HVRTaskDlg::scrollViewDidScroll(ScrollView* view) {
    if (!m_table || view != m_table.get()) return;
    const float lowest = m_table->minContainerOffset().y + 1;
    const Vec2 offset = m_table->getContentOffset();
    if (offset.y < lowest) m_table->setContentOffset(Vec2(offset.x, lowest), false);
}

// The names must match those in the layout; a name not listed gets an empty handler.
SelectorResolver::ControlHandler HVRTaskDlg::onResolveCCBCCControlSelector(Ref* target, const std::string& selectorName) {
    HVR_BIND_SELECTOR_TARGET_CHECK();
    HVR_BIND_CONTROL_SELECTOR("onGoInfoBtnClick", onGoInfoBtnClick);
    HVR_BIND_CONTROL_SELECTOR("onRewardBtnClick", onRewardBtnClick);
    return {};
}

// Called while CCBLoadFile reads the layout. A name that matches no entry returns false, and a
// member whose name is absent from the layout stays null.
bool HVRTaskDlg::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_ListNode", Node*, m_ListNode);
    HVR_BIND_MEMBER("m_listContainer", Node*, m_listContainer);
    HVR_BIND_MEMBER("m_listposNode", Node*, m_listposNode);
    HVR_BIND_MEMBER("m_viewBg", Scale9Sprite*, m_viewBg);
    HVR_BIND_MEMBER("m_bgSpr", Sprite*, m_bgSpr);
    HVR_BIND_MEMBER("m_progress", Sprite*, m_progress);
    HVR_BIND_MEMBER("m_progressTxt", HVRLabel*, m_progressTxt);
    HVR_BIND_MEMBER("m_noQuestText", HVRLabel*, m_noQuestText);
    HVR_BIND_MEMBER("m_nameTxt", HVRLabel*, m_nameTxt);
    HVR_BIND_MEMBER("m_nameTxt2", HVRLabel*, m_nameTxt2);
    HVR_BIND_MEMBER("m_descTxt", HVRLabel*, m_descTxt);
    HVR_BIND_MEMBER("m_goInfoNode", Node*, m_goInfoNode);
    HVR_BIND_MEMBER("m_goInfoBtn", ControlButton*, m_goInfoBtn);
    HVR_BIND_MEMBER("m_btnReward", ControlButton*, m_btnReward);
    HVR_BIND_MEMBER("m_headNode", Node*, m_headNode);
    HVR_BIND_MEMBER("m_recommandBG", Scale9Sprite*, m_recommandBG);
    HVR_BIND_MEMBER("m_rewardIcon", Node*, m_rewardIcon);
    HVR_BIND_MEMBER("m_rewardNum", HVRLabel*, m_rewardNum);
    HVR_BIND_MEMBER("m_rewardtext", HVRLabel*, m_rewardtext);
    HVR_BIND_MEMBER("m_dropNode", Node*, m_dropNode);
    HVR_BIND_MEMBER("m_dibanBg", Scale9Sprite*, m_dibanBg);
    HVR_BIND_MEMBER("m_innerKuang", Scale9Sprite*, m_innerKuang);
    return false;
}
