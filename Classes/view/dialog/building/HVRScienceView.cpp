/*
 * Draws the sciences of one type as a scrollable grid of cells joined by lines. init loads the
 * layout, stretches it to the extra screen height and ends in reInitView, which makes the sprite
 * batches and either draws at once or asks the server for the science data. Each later
 * kScienceDataRefresh notice leads to updateInfo, which throws the cells and lines away and
 * rebuilds them from the global science table. Leaving the scene for the first time empties the
 * tree, so on coming back onEnter queues a swap for a newly created one. A process-wide flag
 * decides, together with the kind of closing, whether doWhenClose opens the category list again.
 */
#include "view/dialog/building/HVRScienceView.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRCityNotifications.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRMathUtils.h"
#include "Ext/HVRNotificationCenter.h"
#include "command/QueueCommands.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRThreadManager.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"
#include "view/HVRGameUI.h"
#include "view/dialog/building/HVRScienceCell.h"
#include "view/dialog/building/HVRScienceListDlg.h"
#include "view/dialog/building/HVRSciencePairs.h"

using namespace engine;
namespace H = HVRRecordHelpers;

namespace {

// Shared by all trees: init sets it, other code clears it through setReturn, and doWhenClose reads
// it.
bool g_isReturn = true;

constexpr const char* kLineFrame = "decorate_xian_3.png";
constexpr const char* kIconFrame = "technology_08.png";
constexpr const char* kDefFrame = "science_def_a_1.png";

// A batch draws from a single texture, so it is made from the texture that holds the frame. When
// the frame does not load, its name is tried as a file name.
SpriteBatchNode* makeBatch(const char* frame) {
    SpriteFrame* loaded = HVRLoadSprite::loadResource(frame);
    return SpriteBatchNode::create(loaded ? loaded->getTextureName() : std::string(frame),
                                   HVRScienceView::kBatchCapacity);
}

// Points into the global map, or is null for an unknown id. Ids from scienceIds have passed this
// test, so updateInfo and newAddLine use the result without checking again.
const HVRScienceItemInfo* record(int scienceId) {
    const auto& sciences = HVRGlobalData::shared()->science.scienceMap;
    const auto found = sciences.find(scienceId);
    return found == sciences.end() ? nullptr : &found->second;
}

HVRGameUI* mainScreen() { return HVRSingleton<HVRGameUI>::existing(); }

}  // namespace

bool HVRScienceView::isReturn() { return g_isReturn; }
void HVRScienceView::setReturn(bool value) { g_isReturn = value; }

HVRScienceView* HVRScienceView::create(int buildingKey, int scienceType) {
    auto* view = new (std::nothrow) HVRScienceView();
    if (!view) return nullptr;
    return autoreleasedOrNull(view, view->init(buildingKey, scienceType));
}

// Gives back what was loaded: group 502 once, groups 4 and 5 as often as reInitView counted.
HVRScienceView::~HVRScienceView() {
    if (m_sheetLoaded) HVRLoadSprite::doResourceByCommonIndex(502, false);
    for (int i = 0; i < m_treeSheetLoads; ++i) {
        HVRLoadSprite::doResourceByCommonIndex(4, false);
        HVRLoadSprite::doResourceByCommonIndex(5, false);
    }
}

bool HVRScienceView::init(int buildingKey, int scienceType) {
    if (!HVRBaseDialog::init()) return false;
    g_isReturn = true;
    m_buildingKey = buildingKey;
    m_scienceType = scienceType;
    HVRLoadSprite::doResourceByCommonIndex(502, true);
    // Set before the layout can fail, so the destructor also returns group 502 after a failed
    // init.
    m_sheetLoaded = true;
    Node* root = CCBLoadFile(kLayout, this, this);
    if (!root) return false;
    setContentSize(root->getContentSize());
    // With 100 extra points the background and the list each become 100 taller, and the bottom
    // node moves down by 100.
    const int extra = static_cast<int>(getExtendHeight());
    if (m_buildBG) {
        const Size size = m_buildBG->getPreferredSize();
        m_buildBG->setPreferredSize(Size(size.width, size.height + extra));
    }
    if (m_bottomNode) m_bottomNode->setPositionY(m_bottomNode->getPositionY() - extra);
    if (m_infoList) {
        const Size size = m_infoList->getContentSize();
        m_infoList->setContentSize(Size(size.width, size.height + extra));
    }
    const Size listSize = m_infoList ? m_infoList->getContentSize() : Size();
    m_scrollView = ScrollView::create(listSize);
    m_scrollView->setDirection(ScrollView::Direction::VERTICAL);
    m_scrollView->setTouchPriority(1);
    if (m_infoList) m_infoList->addChild(m_scrollView.get());
    if (m_desLabel) m_desLabel->setString(H::text("121990"));
    // Comes last because it adds the batches to the scroll view's container and may draw the tree
    // straight away.
    reInitView();
    return true;
}

void HVRScienceView::reInitView() {
    HVRLoadSprite::doResourceByCommonIndex(4, true);
    HVRLoadSprite::doResourceByCommonIndex(5, true);
    ++m_treeSheetLoads;
    m_lineBatch = makeBatch(kLineFrame);
    m_iconBatch = makeBatch(kIconFrame);
    m_cellBatch = makeBatch(kIconFrame);
    m_defBatch = makeBatch(kDefFrame);
    for (SpriteBatchNode* batch : {m_lineBatch.get(), m_iconBatch.get(), m_cellBatch.get(), m_defBatch.get()})
        if (batch) m_scrollView->getContainer()->addChild(batch);
    // With the data already there the tree is drawn now. Otherwise the request goes out and the
    // tree stays empty until kScienceDataRefresh reaches updateInfo.
    if (HVRGlobalData::shared()->science.changed) updateInfo(nullptr);
    else (new ScienceDataInitCommand())->sendAndRelease();
}

// Unreadable parts are dropped and the order is kept: "101;x;102" gives 101 and 102 if the table
// has both.
std::vector<int> HVRScienceView::scienceIds() const {
    std::vector<int> ids;
    const std::string list = HVRCommonUtils::getPropById(std::to_string(m_scienceType), "science");
    for (const std::string& part : H::split(list, ";")) {
        int id = 0;
        // A science the table lacks gets no cell.
        if (HVRSciencePairs::readWhole(part, id) && record(id)) ids.push_back(id);
    }
    return ids;
}

void HVRScienceView::updateInfo(Ref*) {
    if (!m_scrollView) return;
    Node* container = m_scrollView->getContainer();
    // getCells returns its own vector, so taking cells out of the container does not disturb this
    // loop.
    for (HVRScienceCell* cell : getCells()) cell->removeFromParent();
    if (m_lineBatch) m_lineBatch->removeAllChildren();

    const std::vector<int> ids = scienceIds();
    int maxRow = 0;
    for (int id : ids) maxRow = std::max(maxRow, record(id)->positionX);
    const Size listSize = m_infoList ? m_infoList->getContentSize() : Size();
    // Four rows give 4 * 200 + 50 = 850 points; with no sciences only the margin of 50 is left.
    const float height = maxRow * kRowHeight + kBottomMargin;
    m_scrollView->setContainerSize(Size(listSize.width, height));
    // Brings the top of the content to the top of the list: a list of 600 and content of 850 give
    // the offset -250.
    m_scrollView->setContentOffset(Vec2(0, listSize.height - height), false);

    for (int id : ids) {
        const HVRScienceItemInfo* science = record(id);
        // positionY is the column and positionX the row, both counted from 1. In a tree of four
        // rows, row 1 and column 3 give x = 2 * 80 = 160 and y = 3 * 200 + 50 = 650; row 4 lies at
        // y = 50.
        const float x = (science->positionY - 1) * kColumnWidth;
        const float y = (maxRow - science->positionX) * kRowHeight + kBottomMargin;
        HVRScienceCell* cell = HVRScienceCell::create(id, m_cellBatch.get(), m_defBatch.get(), static_cast<int>(x),
                                                      static_cast<int>(y));
        if (!cell) continue;
        cell->setPosition(x, y);
        cell->setTouchNode(m_infoList.get());
        container->addChild(cell);
    }
    // The lines need the same maxRow as the cells, or the two grids would not line up.
    newAddLine(ids, maxRow);
}

// Line ends lie one column width right of a cell's x and 100 points above its y. For row 2 of 4 in
// column 3 the cell is at (160, 450) and the line starts at (240, 550).
void HVRScienceView::newAddLine(const std::vector<int>& ids, int maxRow) {
    if (!m_lineBatch) return;
    const float centre = kRowHeight - kBottomMargin;  // the centre's height above the cell's position
    for (int id : ids) {
        const HVRScienceItemInfo* science = record(id);
        const Vec2 start(science->positionY * kColumnWidth, (maxRow - science->positionX) * kRowHeight + centre);
        // A pair is row first, then column. The target is computed from these numbers alone, with
        // no look-up of a science at that place.
        for (const auto& related : HVRSciencePairs::readPairs(science->relation)) {
            const Vec2 end(related.second * kColumnWidth, (maxRow - related.first) * kRowHeight + centre);
            Sprite* line = Sprite::createWithSpriteFrame(HVRLoadSprite::loadResource(kLineFrame));
            if (!line) continue;
            // Anchored at the middle of its lower edge, the sprite turns and stretches away from
            // the start point.
            line->setAnchorPoint(Vec2(0.5f, 0));
            line->setPosition(start);
            line->setRotation(90 - HVRMathUtils::getAngle(start, end));
            const float spriteHeight = line->getContentSize().height;
            // A distance of 200 with a sprite 50 high gives the scale 4. A sprite without height
            // keeps its scale, which avoids a division by zero.
            if (spriteHeight > 0) line->setScaleY(start.distance(end) / spriteHeight);
            m_lineBatch->addChild(line);
        }
    }
}

// The container also holds the sprite batches, so the cast picks out the cells.
std::vector<HVRScienceCell*> HVRScienceView::getCells() const {
    std::vector<HVRScienceCell*> cells;
    if (!m_scrollView) return cells;
    for (Node* child : m_scrollView->getContainer()->getChildren())
        if (auto* cell = dynamic_cast<HVRScienceCell*>(child)) cells.push_back(cell);
    return cells;
}

HVRScienceCell* HVRScienceView::getGuideNode(int scienceId) const {
    for (HVRScienceCell* cell : getCells())
        if (cell->getScienceId() == scienceId) return cell;
    return nullptr;
}

// Text that is not a whole number within int range finds nothing.
Node* HVRScienceView::getGuideNode(const std::string& scienceId) const {
    int id = 0;
    return HVRSciencePairs::readWhole(scienceId, id) ? getGuideNode(id) : nullptr;
}

// The id is remembered even when the tree has no such cell. A cell that was found implies a scroll
// view, hence no check before scrolling.
void HVRScienceView::setAttentionTo(int scienceId) {
    if (scienceId == 0) return;
    m_attentionId = scienceId;
    HVRScienceCell* cell = getGuideNode(scienceId);
    if (!cell) return;
    cell->setAttention();
    const float listHeight = m_infoList ? m_infoList->getContentSize().height : 0;
    const float window = Director::getInstance()->getWinSize().height;
    // Places the cell's position half a window below the top of the list. With a list of 600, a
    // cell at 650 and a window of 960 the offset is 600 - 650 - 480 = -530, which shows the cell
    // at 120.
    m_scrollView->setContentOffset(Vec2(0, listHeight - cell->getPositionY() - window * 0.5f), false);
}

void HVRScienceView::doWhenClose() {
    // The list comes back only when the player goes back from the tree, not when other code closes
    // it or closes everything.
    if (!g_isReturn || getCloseKind() != CloseKind::Back) return;
    if (HVRScienceListDlg* list = HVRScienceListDlg::create(m_buildingKey))
        HVRDialogController::getInstance()->addDialogInView(list, true, false);
}

void HVRScienceView::replaceWithFresh(Ref*) {
    // Cleared before the early return, so a later onEnter can queue the swap again.
    m_replacing = false;
    // Gone meanwhile (closed or hidden again): nothing to replace.
    if (!getParent() || !isRunning()) return;
    // Removing the dialog may drop its last owner, while the key and the type are still read
    // afterwards.
    HVRSafeObject<HVRScienceView> keep(this);
    HVRDialogController* dialogs = HVRDialogController::getInstance();
    dialogs->removeDialog(this, true);
    if (HVRScienceView* fresh = create(m_buildingKey, m_scienceType))
        dialogs->addDialogInView(fresh, true, false, false);
}

void HVRScienceView::onEnter() {
    HVRBaseDialog::onEnter();
    HVRNotificationCenter::sharedNotificationCenter()->addObserver(this, &HVRScienceView::updateInfo,
                                                                   notice::kScienceDataRefresh);
    if (HVRGameUI* screen = mainScreen()) screen->showCloseBtn(true);
    setTitleName(HVRCommonUtils::getNameById(std::to_string(m_scienceType)));
    // The count is still 0 on the first entry. From the second on the content is gone and a fresh
    // tree is queued, once at a time thanks to m_replacing.
    if (m_enterCount > 0 && !m_replacing) {
        m_replacing = true;
        HVRThreadManager::getInstance()->runInMainThread(this, &HVRScienceView::replaceWithFresh, nullptr);
    }
    ++m_enterCount;
}

// Leaves the scroll view in place but empty. Without a line batch newAddLine returns at once.
void HVRScienceView::dropContent() {
    if (m_scrollView) m_scrollView->getContainer()->removeAllChildren();
    m_lineBatch = nullptr;
    m_iconBatch = nullptr;
    m_cellBatch = nullptr;
    m_defBatch = nullptr;
}

void HVRScienceView::onExit() {
    // The observer goes first, so no refresh can rebuild the tree once its content is dropped.
    HVRNotificationCenter::sharedNotificationCenter()->removeObserver(this, notice::kScienceDataRefresh);
    // True for the exit that follows the first entry; later exits leave the content alone.
    if (m_enterCount <= 1) dropContent();
    if (HVRGameUI* screen = mainScreen()) screen->showCloseBtn(false);
    HVRBaseDialog::onExit();
}

SelectorResolver::MenuItemHandler HVRScienceView::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) { return {}; }

SelectorResolver::ControlHandler HVRScienceView::onResolveCCBCCControlSelector(Ref*, const std::string&) { return {}; }

// Called by the layout loader for its named nodes. A name the layout lacks leaves its member null,
// which is why init checks them before use.
bool HVRScienceView::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_infoList", Node*, m_infoList);
    HVR_BIND_MEMBER("m_desLabel", HVRLabel*, m_desLabel);
    HVR_BIND_MEMBER("m_bottomNode", Node*, m_bottomNode);
    HVR_BIND_MEMBER("m_buildBG", Scale9Sprite*, m_buildBG);
    return false;
}
