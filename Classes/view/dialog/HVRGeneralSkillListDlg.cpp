/*
 * Shows a general's skill trees on three tabs and handles learning, resetting, choosing and
 * dropping them. selectTab sets the current tree and refreshView rebuilds the scroll content from
 * it: cells first, then the lines between them, then a shift that brings the lowest cell to 0.
 * Level changes arrive as notifications that mark the tree changed, and saveData sends it on a tab
 * change or on exit. A reset is a timed chain of flying balls, a rebuild with empty levels and a
 * count-up of the free points. Each rebuild removes the cells, so a cell pointer must not be kept
 * across it.
 */
#include "view/dialog/HVRGeneralSkillListDlg.h"

#include <algorithm>
#include <climits>
#include <map>
#include <cmath>
#include <new>
#include <vector>

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRHeroNotifications.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRNotificationCenter.h"
#include "Ext/HVRScreenNotifications.h"
#include "command/GeneralCommands.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRGeneralManager.h"
#include "controller/HVRMainScreenSeam.h"
#include "controller/HVRToolController.h"
#include "model/HVRAbilityTree.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"
#include "view/dialog/HVRGeneralSkillCell.h"
#include "view/dialog/HVRYesNoDlg.h"
#include "view/dialog/LinePath.h"
#include "view/dialog/PathLine.h"
#include "platform/FileWatch.h"

using namespace engine;
namespace H = HVRRecordHelpers;

namespace {

// In tab order: tab n shows entry n - 1, and the point totals and reset flights use the same
// order.
const char* const kTrees[] = {"50000", "50001", "50002"};
constexpr int kPopupFrame = 8;
constexpr int kGoldType = 5;
constexpr float kTopMargin = 70;      ///< the content sits this much higher than top-aligned
constexpr float kFlightTopGap = 150;  ///< the balls meet this far above the animation layer
constexpr float kColumnWidth = 80;
constexpr float kRowHeight = 280;
constexpr const char* kCountKey = "HVRGeneralSkillListDlg.playCountPoint";
constexpr const char* kUnlockKey = "HVRGeneralSkillListDlg.playUnLockEnd";
constexpr const char* kDelayKey = "HVRGeneralSkillListDlg.delayPlayAni";
// The line pictures as strings made once: a rebuild makes hundreds of these sprites.
const std::string kPiece = "decorate_xian_2.png";
const std::string kLitPiece = "decorate_xian_3.png";
const std::string kDot = "decorate_dian2_bg.png";
const std::string kLitDot = "decorate_dian2_set.png";
const float kDotX[] = {160, 320, 480};  ///< the crossing points of columns 2, 4 and 6

HVRNotificationCenter* notifications() { return HVRNotificationCenter::sharedNotificationCenter(); }
HVRGeneralManager* generals() { return HVRGeneralManager::getInstance(); }
// One price for both the skill reset and the tree reset, read again at each call. It is the second
// entry of abilityCost.
int resetPrice() { return HVRGlobalData::shared()->abilityCost[1]; }

// Without a lord general the count is 0, so the label still gets a number.
int lordFreePoints() {
    HVRGeneralInfo* lord = HVRGlobalData::shared()->lordGeneral();
    return lord ? generals()->getTotalFreeSkillPoint(*lord) : 0;
}

void setLabel(HVRLabel* label, const std::string& text) {
    if (label) label->setString(text);
}

// Squeezes the label horizontally to the width when it is wider.
void squeeze(HVRLabel* label, float width) {
    if (!label) return;
    // The content size leaves out the node's own scale, so squeezing twice does not add up. A text
    // 200 wide in a width of 160 gets a scale of 0.8.
    const float own = label->getContentSize().width;
    label->setScaleX(own > width ? width / own : 1);
}

// A piece of line scaled to a length.
Sprite* piece(const std::string& picture, float length) {
    Sprite* sprite = HVRLoadSprite::createSprite(picture);
    const float width = sprite->getContentSize().width;
    // An empty picture keeps its scale instead of dividing by zero. A picture 100 wide becomes a
    // piece of 80 at scale 0.8.
    if (width > 0) sprite->setScaleX(length / width);
    sprite->setAnchorPoint(Vec2(0.5f, 0.5f));
    return sprite;
}

Sprite* dot(const std::string& picture, float x, float y) {
    Sprite* sprite = HVRLoadSprite::createSprite(picture);
    sprite->setAnchorPoint(Vec2(0.5f, 0.5f));
    sprite->setPosition(x, y);
    return sprite;
}

}  // namespace

HVRGeneralSkillListDlg* HVRGeneralSkillListDlg::create(HVRGeneralInfo* general, const std::string& treeId,
                                                       const std::string& focusSkillId) {
    if (!general) return nullptr;
    auto* dialog = new (std::nothrow) HVRGeneralSkillListDlg();
    if (!dialog) return nullptr;
    // Filled in before initDialog, which picks the first tab from m_id and, through selectTab,
    // scrolls to the skill in m_focus.
    dialog->m_general = general;
    dialog->m_id = treeId;
    dialog->m_text = focusSkillId;
    dialog->m_currentTree = treeId;
    dialog->m_focus = focusSkillId;
    return autoreleasedOrNull(dialog, dialog->initDialog());
}

HVRGeneralSkillListDlg::~HVRGeneralSkillListDlg() {
    // The sheets are taken by the first refreshView, so a dialog whose set-up failed before it has
    // none to give back.
    if (!m_sheetHeld) return;
    const FileWatch::Look look;
    HVRLoadSprite::doResourceByCommonIndex(kSkillSheet, false);
    HVRLoadSprite::doResourceByCommonIndex(HVRGeneralSkillCell::kCommonSheet, false);
}

// Rows go down into negative heights, which refreshView later lifts. Column 2 in row 1 gives (78,
// -320).
Vec2 HVRGeneralSkillListDlg::getPointByIndex(int column, int row) {
    return Vec2(static_cast<float>(column) * kColumnWidth - 82, -(static_cast<float>(row) * kRowHeight) - 40);
}

// Lets addLineAni find again the pieces that addLine made. Skill 600100, wave 2, index 3 gives
// 60012003. The sum is done in 64 bits so that the limit can be tested; a negative id, or one from
// 21474837 on, gives -1.
int HVRGeneralSkillListDlg::lineTag(int64_t skillId, int wave, int index) {
    const int64_t tag = skillId * 100 + int64_t{wave} * 1000 + index;
    return skillId < 0 || tag > INT_MAX ? -1 : static_cast<int>(tag);
}

bool HVRGeneralSkillListDlg::initDialog() {
    if (!HVRBaseDialog::init()) return false;
    // The layout, sheets and cells of the first build are looked for as of one moment.
    const FileWatch::Look look;
    addChild(Node::create());
    Node* root = CCBLoadFile(kLayout, this, this);
    if (!root) return false;
    setContentSize(root->getContentSize());

    m_changed = false;
    m_lowestCell = 0;
    m_extendHeight = H::truncToInt(getExtendHeight());
    // The extra height, cut to whole units. What grows by h also moves down by h, which keeps the
    // top edge in place for a node placed by its bottom edge.
    const float h = static_cast<float>(m_extendHeight);
    if (m_container) {
        const Size size = m_container->getContentSize();
        m_container->setContentSize(Size(size.width, size.height + h));
        m_container->setPositionY(m_container->getPositionY() - h);
        if (m_aniContainer) {
            // Takes the container's size after it has grown, so the balls and particles get a
            // layer as large as the list.
            m_aniContainer->setContentSize(m_container->getContentSize());
            m_aniContainer->setPositionY(m_aniContainer->getPositionY() - h);
        }
    }
    for (Node* node : {m_parNode.get(), m_parNode2.get()})
        if (node) node->setPositionY(node->getPositionY() - h);
    if (m_viewBg) {
        const Size size = m_viewBg->getContentSize();
        m_viewBg->setPreferredSize(Size(size.width, size.height + h));
    }
    Node* spacer = Node::create();
    spacer->setPositionY(-h);
    addChild(spacer);

    // Made from the enlarged container, so it has to follow the resizing, and it has to exist
    // before selectTab builds the first tree into it.
    if (m_container) {
        m_scrollView = ScrollView::create(m_container->getContentSize());
        m_scrollView->setDirection(ScrollView::Direction::VERTICAL);
        m_scrollView->setAnchorPoint(Vec2::ZERO);
        m_scrollView->setTouchPriority(3);
        m_container->addChild(m_scrollView.get());
    }

    setLabel(m_nameTxt.get(), HVRCommonUtils::getNameById(m_id));
    setLabel(m_tabTxt1.get(), H::text("128000"));
    setLabel(m_tabTxt2.get(), H::text("128001"));
    setLabel(m_tabTxt3.get(), H::text("128002"));
    // Measured after the text is set, since the scale depends on the new width.
    squeeze(m_tabTxt3.get(), 160);
    // An id that is neither of the first two opens the third tab. selectTab then replaces the
    // current tree with the one of that tab.
    selectTab(m_id == kTrees[0] ? 1 : m_id == kTrees[1] ? 2 : 3);
    setLabel(m_btnResetText.get(), H::text("105447"));
    squeeze(m_btnResetText.get(), 220);
    resetBtnIcon();
    return true;
}

void HVRGeneralSkillListDlg::onEnter() {
    HVRBaseDialog::onEnter();
    if (HVRMainScreenSeam* screen = HVRMainScreenSeam::current()) screen->showPopupView(kPopupFrame);
    notifications()->postNotification(notice::kBackButtonNormal);
    notifications()->addObserver(this, &HVRGeneralSkillListDlg::generalSkillChange, notice::kGeneralSkillUpdate);
    notifications()->addObserver(this, &HVRGeneralSkillListDlg::unLockSkill, notice::kGeneralUnlockSkillUpdate);
    // A refused save may change the totals just as an accepted one does, so both replies recount
    // them.
    notifications()->addObserver(this, &HVRGeneralSkillListDlg::refreshPoint, notice::kSaveSkillSuccess);
    notifications()->addObserver(this, &HVRGeneralSkillListDlg::refreshPoint, notice::kSaveSkillFail);
}

void HVRGeneralSkillListDlg::onExit() {
    // Level changes not yet sent for the shown tree go out when the dialog leaves.
    saveData();
    notifications()->removeObserver(this, notice::kGeneralSkillUpdate);
    notifications()->removeObserver(this, notice::kGeneralUnlockSkillUpdate);
    notifications()->removeObserver(this, notice::kSaveSkillSuccess);
    notifications()->removeObserver(this, notice::kSaveSkillFail);
    HVRBaseDialog::onExit();
}

void HVRGeneralSkillListDlg::onTabClick1(Ref*, Control::EventType) { selectTab(1); }
void HVRGeneralSkillListDlg::onTabClick2(Ref*, Control::EventType) { selectTab(2); }
void HVRGeneralSkillListDlg::onTabClick3(Ref*, Control::EventType) { selectTab(3); }

void HVRGeneralSkillListDlg::selectTab(int tab) {
    // Has to come before the current tree changes, because saveData sends the tree that
    // m_currentTree names.
    saveData();
    m_currentTree = kTrees[tab - 1];
    ControlButton* tabs[] = {m_tab1.get(), m_tab2.get(), m_tab3.get()};
    HVRLabel* captions[] = {m_tabTxt1.get(), m_tabTxt2.get(), m_tabTxt3.get()};
    for (int i = 0; i < 3; ++i) {
        const bool selected = i == tab - 1;
        // The selected tab is disabled, so tapping it again does not rebuild the same tree.
        if (tabs[i]) tabs[i]->setEnabled(!selected);
        if (captions[i])
            captions[i]->setColor(!selected ? Color3B(164, 164, 164) : i == 0 ? Color3B(225, 255, 255) : Color3B(255, 255, 255));
    }
    refreshView(true);
}

// The map is returned as a copy, but for a tree the general owns the entries still lead to the
// general's own skill records, so the cells show and change the real levels.
HVRGeneralInfo::SkillTree HVRGeneralSkillListDlg::shownTree() const {
    auto own = m_general->skillTrees.find(m_currentTree);
    if (own != m_general->skillTrees.end()) return own->second;
    // An offered tree not chosen yet: its skills without a general, all locked.
    return HVRAbilityTree::build(m_currentTree, "");
}

// With `reposition` the list starts at its top or at the focused skill; without it the player's
// place is kept, as after a learned level.
void HVRGeneralSkillListDlg::refreshView(bool reposition) {
    // The sheets and the cells' layouts of one rebuild (and the old cells' sheets let go) are
    // looked for as of one moment.
    const FileWatch::Look look;
    // Taken once per dialog however often the tree is rebuilt, to match the single release in the
    // destructor.
    if (!m_sheetHeld) {
        HVRLoadSprite::doResourceByCommonIndex(kSkillSheet, true);
        // The cells' sheet stays while their tree is rebuilt.
        HVRLoadSprite::doResourceByCommonIndex(HVRGeneralSkillCell::kCommonSheet, true);
        m_sheetHeld = true;
    }
    refreshPoint();
    m_lowestCell = 0;
    if (!m_scrollView) return;
    Node* content = m_scrollView->getContainer();
    content->stopAllActions();
    // Read before the content is emptied and resized, so that a refresh can return to it.
    const Vec2 offset = m_scrollView->getContentOffset();
    content->removeAllChildrenWithCleanup(true);

    // A local copy: for an offered tree the records outlive this call only because the cells hold
    // them.
    const HVRGeneralInfo::SkillTree tree = shownTree();
    // Stops for an empty tree the general does not own; an owned tree goes on even when it is
    // empty.
    if (tree.empty() && m_general->skillTrees.count(m_currentTree) == 0) return;
    for (const auto& entry : tree)
        if (entry.second) addCell(entry.second.get());
    // Needs the cells in place, since it finds both ends of each line among the content's
    // children.
    addLine();
    setBtnState();

    // A row far down the database's "position" may reach the end of int; its negation may not.
    const int height = H::clampInt(-static_cast<int64_t>(m_lowestCell));
    // Lifts cells and lines alike. With rows 0 to 2 the lowest cell is at -600, so height is 600:
    // that cell ends at 0 and row 0 at 560.
    for (Node* child : content->getChildren()) child->setPositionY(child->getPositionY() + static_cast<float>(height));
    // From here the field holds the height of the content, no longer the lowest y that addCell
    // collected.
    m_lowestCell = height;
    showFreePoints();
    content->setContentSize(Size(kContentWidth, static_cast<float>(height)));

    const float viewHeight = m_scrollView->getViewSize().height;
    int focus = 0;
    // How much further to scroll to bring the focused cell near the middle. With height 1440, view
    // 800 and the cell at 560 it is 480.
    if (!m_focus.empty())
        if (HVRGeneralSkillCell* cell = getCell(m_focus))
            focus = H::truncToInt(height - cell->getPositionY() - viewHeight / 2);
    // Used for one build only, so a later tab change starts at the top again.
    m_focus.clear();
    if (!reposition) {
        m_scrollView->setContentOffset(offset, false);
        return;
    }
    // Continuing that example, 800 - 1440 + 70 + 480 gives -90; without a focus it is -570, which
    // shows the top rows. The cap keeps a short tree from being pushed past the view's upper
    // limit.
    const float y = std::min(viewHeight - static_cast<float>(height) + kTopMargin + static_cast<float>(focus),
                             m_scrollView->maxContainerOffset().y);
    m_scrollView->setContentOffset(Vec2(0, y), false);
}

void HVRGeneralSkillListDlg::addCell(HVRGeneralSkillInfo* skill) {
    if (!skill || !m_scrollView) return;
    HVRGeneralSkillCell* cell = HVRGeneralSkillCell::create(skill, m_general.get(), m_aniContainer.get(), false);
    if (!cell) return;
    // The skill id doubles as the cell's tag, which is why addLineAni has to tell cells from line
    // pieces.
    cell->setTag(H::parseInt(skill->skillId));
    const Vec2 place = getPointByIndex(skill->column, skill->row);
    cell->setPosition(place);
    // Layer 2 lies above the line pieces (-1, 0 and 1) and below the dots (10 and 11).
    m_scrollView->getContainer()->addChild(cell, 2);
    // Heights are negative, so the minimum is the lowest row. refreshView sets the field to 0
    // before the first cell.
    m_lowestCell = std::min(m_lowestCell, H::truncToInt(place.y));
}

// Searches the children by skill id and passes over the line sprites. The pointer holds until the
// next refreshView; null means the skill is not in the shown tree.
HVRGeneralSkillCell* HVRGeneralSkillListDlg::getCell(const std::string& skillId) const {
    if (!m_scrollView) return nullptr;
    for (Node* child : m_scrollView->getContainer()->getChildren())
        if (auto* cell = dynamic_cast<HVRGeneralSkillCell*>(child))
            if (cell->getSkill()->skillId == skillId) return cell;
    return nullptr;
}

// Draws, for each cell, the paths to the skills in its `relations`. LinePath works on columns and
// rows and yields the path in waves of straight pieces, which are turned into positions here.
void HVRGeneralSkillListDlg::addLine() {
    if (!m_scrollView) return;
    Node* content = m_scrollView->getContainer();
    std::vector<HVRGeneralSkillCell*> cells;
    std::map<std::string, HVRGeneralSkillCell*> byId;
    // The cells are collected first because the drawing below adds children to the same list,
    // which must not change while it is walked.
    for (Node* child : content->getChildren())
        if (auto* cell = dynamic_cast<HVRGeneralSkillCell*>(child)) {
            cells.push_back(cell);
            byId.emplace(cell->getSkill()->skillId, cell);
        }
    for (HVRGeneralSkillCell* cell : cells) {
        HVRGeneralSkillInfo* parent = cell->getSkill();
        // A line lights up only when its upper skill is at the maximum and the lower one is
        // unlocked.
        const bool parentFull = parent->points == parent->maxPoint;
        std::vector<Vec2> ends;
        std::vector<bool> lit;
        for (const std::string& childId : parent->relations) {
            auto found = byId.find(childId);
            // A relation to a skill without a cell in this tree gets no line.
            if (found == byId.end()) continue;
            HVRGeneralSkillCell* child = found->second;
            ends.emplace_back(static_cast<float>(child->getSkill()->column), static_cast<float>(child->getSkill()->row));
            lit.push_back(parentFull && !child->getSkill()->isLocked());
        }
        if (ends.empty()) continue;
        const float column = static_cast<float>(parent->column);
        LinePath* path = LinePath::create({Vec2(column, static_cast<float>(parent->row))}, ends, lit);
        if (!path) continue;
        const float x0 = column * kColumnWidth;
        const float y0 = -static_cast<float>(parent->row) * kRowHeight;
        const int64_t skillId = H::parseInt(parent->skillId);
        bool crossing = false;
        // The wave number goes into the tags and later sets the order in which addLineAni lights
        // the pieces, so it must rise by one per step.
        for (int wave = 0; !path->isFinished(); ++wave) {
            path->next();
            int index = 0;
            for (Ref* object : *path->getCurrentPathLine()) {
                auto* line = static_cast<PathLine*>(object);
                // startX is a column of the whole tree, while startY counts from the parent. For a
                // parent in column 2, row 0, a piece starting there gets x 160 and y 20.
                float x = std::trunc(x0 + (line->startX - column) * kColumnWidth);
                float y = std::trunc(y0 - line->startY * 80 + 20);
                const bool horizontal = line->isHorizontal();
                const float length = horizontal ? 80.f : 110.f;
                // Pieces are placed by their centre, so a horizontal one moves half a column
                // towards its end: from 160 to 200 when it leads right. A vertical one moves down,
                // less far when it starts at the parent.
                if (horizontal)
                    x += line->endX >= column ? 40 : -40;
                else
                    y -= line->startY == 0 ? 30 : 50;
                Sprite* sprite = piece(kPiece, length);
                // Only the unlit piece carries the tag, so a search by tag finds it and not the
                // lit copy above it. Index starts at 0 again in each wave.
                sprite->setTag(lineTag(skillId, wave, index++));
                if (!horizontal) sprite->setRotation(90);
                sprite->setPosition(x, y);
                content->addChild(sprite, horizontal ? 0 : -1);
                crossing = crossing || horizontal;
                // The lit piece is laid over the plain one, which stays beneath it.
                if (!line->lit) continue;
                Sprite* lighted = piece(kLitPiece, length);
                if (!horizontal) lighted->setRotation(90);
                lighted->setPosition(x, y);
                content->addChild(lighted, 1);
                if (horizontal) {
                    // Lights the outer dot on the piece's side, 160 or 480, and the middle one at
                    // 320. The height y0 - 60 is that of a horizontal piece with startY 1: y0 - 80
                    // + 20.
                    content->addChild(dot(kLitDot, x < kDotX[1] ? kDotX[0] : kDotX[2], y0 - 60), 11);
                    content->addChild(dot(kLitDot, kDotX[1], y0 - 60), 11);
                }
            }
        }
        // The three plain dots appear once per parent, and only if its path has a horizontal
        // piece; a straight drop has no crossing to mark.
        if (crossing)
            for (float x : kDotX) content->addChild(dot(kDot, x, y0 - 60), 10);
    }
}

// Lights the lines below one skill wave by wave, by growing a lit copy over each piece found
// through the tag it got in addLine. The copies have no tag and go with the next rebuild.
void HVRGeneralSkillListDlg::addLineAni(const std::string& skillId) {
    if (!m_scrollView) return;
    Node* content = m_scrollView->getContainer();
    const int64_t id = H::parseInt(skillId);
    // Covers waves 0 to 5 with up to ten pieces each; pieces beyond that are not animated. Tags
    // without a piece are skipped.
    for (int wave = 0; wave <= 5; ++wave) {
        for (int index = 0; index <= 9; ++index) {
            const int tag = lineTag(id, wave, index);
            Node* line = tag < 0 ? nullptr : content->getChildByTag(tag);
            if (!line || dynamic_cast<HVRGeneralSkillCell*>(line)) continue;
            Sprite* overlay = HVRLoadSprite::createSprite(kLitPiece);
            overlay->setScaleX(0.1f);
            overlay->setOpacity(0);
            overlay->setRotation(line->getRotation());
            // A vertical piece is one turned by 90, whose left end points up. Anchoring the copy
            // there and raising it by 50 makes it grow downwards, while a horizontal copy grows
            // from its middle.
            if (line->getRotation() != 90) {
                overlay->setAnchorPoint(line->getAnchorPoint());
                overlay->setPosition(line->getPosition());
            } else {
                overlay->setAnchorPoint(Vec2(0, 0.5f));
                overlay->setPosition(line->getPositionX(), line->getPositionY() + 50);
            }
            const float width = overlay->getContentSize().width;
            // Wave 2 starts after 1.3 s. Growing takes about half a second, so each wave is
            // finished before the next begins at 0.65 s intervals.
            overlay->runAction(Sequence::create({DelayTime::create(wave * 0.65f), FadeIn::create(0.01f),
                                                 ScaleTo::create(0.5f, width > 0 ? 100 / width : 1, 1)}));
            line->getParent()->addChild(overlay, 1);
        }
    }
}

void HVRGeneralSkillListDlg::setBtnState() {
    // A reset needs points to give back, so with none used the button is disabled.
    if (m_skillResetBtn) m_skillResetBtn->setEnabled(generals()->getTotalUsedSkillPoint(*m_general) > 0);
}

void HVRGeneralSkillListDlg::saveData() {
    if (!m_changed) return;
    // Cleared before the tree is looked up, so the mark is also gone when the general does not own
    // the tree and nothing is sent.
    m_changed = false;
    auto tree = m_general->skillTrees.find(m_currentTree);
    if (tree == m_general->skillTrees.end()) return;
    Dictionary* levels = Dictionary::create();
    // Skills at level 0 are left out: levels 3, 0 and 5 send two entries, keyed by skill id.
    for (const auto& skill : tree->second)
        if (skill.second && skill.second->points != 0) levels->setObject(Integer::create(skill.second->points), skill.first);
    // Each level in it was saved with roll-back when it was raised.
    (new GeneralSkillSaveCommand(m_general->uuid, m_currentTree, levels, false, ""))->sendAndRelease();
    generals()->resetGeneralSkillEffectValue();
}

// The argument is ignored, which lets the same method serve as observer and as a plain step of
// refreshView.
void HVRGeneralSkillListDlg::refreshPoint(Ref*) {
    HVRLabel* values[] = {m_tabValue1.get(), m_tabValue2.get(), m_tabValue3.get()};
    for (int i = 0; i < 3; ++i)
        setLabel(values[i], std::to_string(generals()->getTotalAbilitySkillPoint(*m_general, kTrees[i])));
    showFreePoints();
}

void HVRGeneralSkillListDlg::showFreePoints() {
    setLabel(m_expTxt.get(), H::text("105031"));
    // The count-up after a reset is not overtaken by the refresh its own update starts.
    setLabel(m_expNum.get(), std::to_string(m_counting ? m_shownPoints : lordFreePoints()));
}

// The mark only schedules the sending: saveData does it on the next tab change or on exit. The
// scroll position stays.
void HVRGeneralSkillListDlg::generalSkillChange(Ref*) {
    m_changed = true;
    refreshView(false);
}

// Posted when a skill is closed at its maximum. The bursts play on the skills that follow it, as
// long as they have no points yet.
void HVRGeneralSkillListDlg::unLockSkill(Ref* object) {
    m_changed = true;
    if (auto* id = dynamic_cast<String*>(object)) {
        if (HVRGeneralSkillCell* cell = getCell(id->getString())) {
            for (const std::string& childId : cell->getSkill()->relations) {
                HVRGeneralSkillCell* child = childId.empty() ? nullptr : getCell(childId);
                if (child && child->getSkill()->points < 1) child->showUnLockEffect(0);
            }
        }
    }
    // The rebuild waits 0.7 s because it removes the cells on which the bursts were started.
    scheduleOnce([this](float) { playUnLockEnd(); }, 0.7f, kUnlockKey);
}

void HVRGeneralSkillListDlg::playUnLockEnd() { refreshView(false); }

// The entry is asked for only when it is known to exist, and a negative count reads as 0.
int HVRGeneralSkillListDlg::getResetItemNum() const {
    HVRToolController* tools = HVRToolController::getInstance();
    if (!tools->hasToolInfo(kResetItem)) return 0;
    return std::max(0, tools->getToolInfoById(kResetItem)->getCNT());
}

void HVRGeneralSkillListDlg::resetBtnIcon() {
    // One reset item takes the place of the gold price, so the button shows 1 with the item's
    // icon.
    if (getResetItemNum() > 0) {
        setLabel(m_btnReseValue.get(), "1");
        if (m_goldIcon) HVRLoadSprite::setTexture(m_goldIcon.get(), HVRCommonUtils::getIcon(std::to_string(kResetItem)));
    } else {
        setLabel(m_btnReseValue.get(), std::to_string(resetPrice()));
    }
}

// One button with two tasks: for a tree the general does not own it chooses that tree, for an
// owned one it asks whether to reset the skills.
void HVRGeneralSkillListDlg::onSkillReset(Ref*, Control::EventType) {
    if (m_general->skillTrees.count(m_currentTree) == 0) {
        // The offered ability is chosen: the tree is the general's once the server agrees.
        const std::vector<std::string>& offered = m_general->abilityIds;
        auto found = std::find(offered.begin(), offered.end(), m_currentTree);
        // A tree that is neither owned nor offered cannot be chosen, so nothing is sent.
        if (found == offered.end()) return;
        auto* command = new GeneralAbilityChooseCommand(m_general->uuid, static_cast<int>(found - offered.begin()),
                                                        m_currentTree);
        // Copied, because the player may change tabs before the reply and m_currentTree would then
        // name another tree. `self` keeps the dialog alive until that reply.
        const std::string tree = m_currentTree;
        HVRSafeObject<HVRGeneralSkillListDlg> self(this);
        command->setSuccessCallback(CallFuncO::create(
            [self, tree](Ref*) {
                HVRGeneralInfo& general = *self->m_general;
                generals()->addGeneralAbility(general, tree);
                general.abilityIds.clear();
                // The general is updated in either case, but a dialog that has already left the
                // screen must not navigate.
                if (self->isRunning()) HVRDialogController::getInstance()->goBackDialog(self.get());
            },
            nullptr));
        command->sendAndRelease();
        return;
    }
    // Without an item the question shows the gold price; with one it is asked without a price.
    if (getResetItemNum() < 1)
        HVRYesNoDlg::showButtonAndGold(H::text("105453"), CallFunc::create(this, &HVRGeneralSkillListDlg::confirmResetSkill),
                                       H::text("105447"), resetPrice());
    else
        HVRYesNoDlg::show(H::text("105453"), CallFunc::create(this, &HVRGeneralSkillListDlg::confirmResetSkill), 0, false);
}

void HVRGeneralSkillListDlg::confirmResetSkill() {
    std::string itemUuid;
    // The item goes before gold: an empty uuid stands for paying with gold. The count is read
    // again, as it may have changed while the question was open.
    if (getResetItemNum() >= 1) itemUuid = HVRToolController::getInstance()->getToolInfoById(kResetItem)->uuid;
    if (!HVRCommonUtils::isEnoughResourceByType(kGoldType, resetPrice()) && itemUuid.empty()) {
        HVRYesNoDlg::gotoPayTips();
        return;
    }
    // The free points before the reset, from which playCountPoint counts up.
    m_shownPoints = generals()->getTotalFreeSkillPoint(*m_general);
    // Disabled while the reset runs. The rebuild at the start of the count-up calls setBtnState,
    // which decides its state anew.
    if (m_skillResetBtn) m_skillResetBtn->setEnabled(false);
    auto* command = new GeneralSkillResetCommand(m_general->uuid, m_currentTree, itemUuid);
    command->setSuccessCallback(CallFuncO::create(this, &HVRGeneralSkillListDlg::resetSuccess, nullptr));
    command->sendAndRelease();
}

void HVRGeneralSkillListDlg::resetSuccess(Ref*) {
    // Comes before the levels are cleared, because the cells fly one ball per level.
    notifications()->postNotification(notice::kSkillResetEffect);
    int used[3];
    // Read before the loop below sets the levels to 0; afterwards each total would give no balls.
    for (int i = 0; i < 3; ++i) used[i] = generals()->getTotalAbilitySkillPoint(*m_general, kTrees[i]);
    playResetAni(used[0], used[1], used[2]);
    // Clears every tree of the three that the general owns, not just the one on the shown tab.
    for (const char* treeId : kTrees) {
        auto tree = m_general->skillTrees.find(treeId);
        if (tree == m_general->skillTrees.end()) continue;
        for (auto& skill : tree->second)
            if (skill.second) skill.second->points = 0;
    }
    // The count-up starts after 0.9 s, while the balls, which need at least 1.2 s, are still in
    // flight.
    scheduleOnce([this](float) { delayPlayAni(); }, 0.9f, kDelayKey);
    resetBtnIcon();
}

// Sends balls from each tab's point total to one spot above the list, one per point spent and at
// most kMaxBalls per tab.
void HVRGeneralSkillListDlg::playResetAni(int first, int second, int third) {
    if (!m_aniContainer) return;
    const Vec2 target(320, m_aniContainer->getContentSize().height + kFlightTopGap);
    const int counts[] = {first, second, third};
    HVRLabel* starts[] = {m_tabValue1.get(), m_tabValue2.get(), m_tabValue3.get()};
    for (int t = 0; t < 3; ++t) {
        if (!starts[t] || !starts[t]->getParent()) continue;
        // A label's position is relative to its parent, so it goes through world coordinates into
        // those of the animation layer.
        const Vec2 start =
            m_aniContainer->convertToNodeSpace(starts[t]->getParent()->convertToWorldSpace(starts[t]->getPosition()));
        const int count = std::clamp(counts[t], 0, kMaxBalls);
        for (int k = 0; k < count; ++k) {
            Sprite* ball = HVRLoadSprite::createSprite("skill_fly_ball.png");
            ball->setOpacity(0);
            // Each ball appears after 0.2 s, then shrinks and fades, and is invisible at 0.8 s,
            // before its flight ends.
            ball->runAction(Spawn::create(
                {Sequence::create({DelayTime::create(0.2f), FadeIn::create(0.1f), ScaleTo::create(0.5f, 0.3f)}),
                 Sequence::create({DelayTime::create(0.2f), FadeIn::create(0.1f), FadeOut::create(0.5f)})}));
            // All balls start together and are spread by their flight times: of 10 the last takes
            // 1.92 s, of 31 with the shorter step 3.3 s.
            const float duration = k * (count < 31 ? 0.08f : 0.07f) + 1.2f;
            HVRGeneralSkillCell::launchBall(m_aniContainer.get(), ball, start, target, duration);
        }
    }
}

void HVRGeneralSkillListDlg::delayPlayAni() {
    if (m_expTxt) {
        FiniteTimeAction* pulse = Sequence::create({ScaleTo::create(0.1f, 1.2f, 1.1f), ScaleTo::create(0.1f, 1)});
        m_expTxt->runAction(Sequence::create({DelayTime::create(0.05f), Repeat::create(pulse, 4), DelayTime::create(0.3f)}));
    }
    m_countDown = 5;
    // Set before the notification below, whose rebuild calls showFreePoints; otherwise the label
    // would jump to the final number at once.
    m_counting = true;
    schedule([this](float dt) { playCountPoint(dt); }, 0.3f, kCountKey);
    // The first step comes at once and five more follow at 0.3 s, so the count ends about 1.5 s
    // later.
    playCountPoint();
    // This dialog observes the notice itself, so the tree is rebuilt here with the cleared levels.
    notifications()->postNotification(notice::kGeneralSkillUpdate);
}

void HVRGeneralSkillListDlg::playCountPoint(float) {
    const int free = generals()->getTotalFreeSkillPoint(*m_general);
    // Never passes the real number. From 10 with 30 free the label shows 11 to 15, and the last
    // step sets 30.
    m_shownPoints = std::min(m_shownPoints + 1, free);
    setLabel(m_expNum.get(), std::to_string(m_shownPoints));
    if (m_countDown < 1) {
        unschedule(kCountKey);
        m_counting = false;
        setLabel(m_expNum.get(), std::to_string(free));
        // Whatever is left of the balls and particles goes with the end of the count.
        if (m_aniContainer) m_aniContainer->removeAllChildrenWithCleanup(true);
    }
    --m_countDown;
}

void HVRGeneralSkillListDlg::onAbilityResetClick() {
    // Read once, so that the text and the button name the same amount.
    const int price = resetPrice();
    HVRYesNoDlg::showButtonAndGold(H::text("105454", {std::to_string(price)}),
                                   CallFunc::create(this, &HVRGeneralSkillListDlg::confirmResetAbility),
                                   H::text("105448"), price);
}

void HVRGeneralSkillListDlg::confirmResetAbility() {
    // Tested on confirmation, because the gold may have changed since the question was opened.
    if (!HVRCommonUtils::isEnoughResourceByType(kGoldType, resetPrice())) {
        HVRYesNoDlg::gotoPayTips();
        return;
    }
    HVRDialogController* dialogs = HVRDialogController::getInstance();
    const std::vector<std::string>& trees = m_general->treeList;
    auto found = std::find(trees.begin(), trees.end(), m_currentTree);
    // A tree missing from the general's list has nothing to give up, so the dialog closes without
    // a command.
    if (found == trees.end()) {
        dialogs->goBackDialog(this);
        // Going back may leave the dialog on screen; it is then removed directly.
        if (isRunning()) dialogs->removeDialog(this);
        return;
    }
    // The tree goes only when the server has drawn again; an error changes nothing.
    const std::string tree = m_currentTree;
    // Holds the dialog until the reply, since the callback needs its general even if the player
    // has closed it by then.
    HVRSafeObject<HVRGeneralSkillListDlg> self(this);
    auto* command = new GeneralAbilityResetCommand(m_general->uuid, tree, static_cast<int>(found - trees.begin()), tree);
    command->setSuccessCallback(CallFuncO::create(
        [self, tree](Ref*) {
            generals()->removeGeneralAbility(*self->m_general, tree);
            if (!self->isRunning()) return;
            HVRDialogController* controller = HVRDialogController::getInstance();
            controller->goBackDialog(self.get());
            if (self->isRunning()) controller->removeDialog(self.get());
        },
        nullptr));
    command->sendAndRelease();
}

// Finds a bound member by its layout name and asks getLabel for the rest. Null stands for an
// unknown name as well as for a member that was not bound.
Node* HVRGeneralSkillListDlg::getNode(const std::string& member) const {
    const std::pair<const char*, Node*> nodes[] = {
        {"m_container", m_container.get()},   {"m_skillResetBtn", m_skillResetBtn.get()},
        {"m_bNode", m_bNode.get()},           {"m_viewBg", m_viewBg.get()},
        {"m_tab1", m_tab1.get()},             {"m_tab2", m_tab2.get()},
        {"m_tab3", m_tab3.get()},             {"m_parNode", m_parNode.get()},
        {"m_parNode2", m_parNode2.get()},     {"m_aniContainer", m_aniContainer.get()},
        {"m_resetNode", m_resetNode.get()},   {"m_goldIcon", m_goldIcon.get()}};
    for (const auto& [name, node] : nodes)
        if (member == name) return node;
    return getLabel(member);
}

HVRLabel* HVRGeneralSkillListDlg::getLabel(const std::string& member) const {
    const std::pair<const char*, HVRLabel*> labels[] = {
        {"m_nameTxt", m_nameTxt.get()},       {"m_expTxt", m_expTxt.get()},
        {"m_expNum", m_expNum.get()},         {"m_tabTxt1", m_tabTxt1.get()},
        {"m_tabTxt2", m_tabTxt2.get()},       {"m_tabTxt3", m_tabTxt3.get()},
        {"m_tabValue1", m_tabValue1.get()},   {"m_tabValue2", m_tabValue2.get()},
        {"m_tabValue3", m_tabValue3.get()},   {"m_btnResetText", m_btnResetText.get()},
        {"m_btnReseValue", m_btnReseValue.get()}};
    for (const auto& [name, label] : labels)
        if (member == name) return label;
    return nullptr;
}

// The names must match the layout's selectors; others get an empty handler. The ability reset is
// not bound here.
SelectorResolver::ControlHandler HVRGeneralSkillListDlg::onResolveCCBCCControlSelector(Ref* target,
                                                                                      const std::string& selectorName) {
    HVR_BIND_SELECTOR_TARGET_CHECK();
    HVR_BIND_CONTROL_SELECTOR("onSkillReset", onSkillReset);
    HVR_BIND_CONTROL_SELECTOR("onTabClick1", onTabClick1);
    HVR_BIND_CONTROL_SELECTOR("onTabClick2", onTabClick2);
    HVR_BIND_CONTROL_SELECTOR("onTabClick3", onTabClick3);
    return {};
}

// Called while initDialog loads the layout. A name the layout lacks leaves its member null, which
// is why the other methods test before use.
bool HVRGeneralSkillListDlg::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_container", Node*, m_container);
    HVR_BIND_MEMBER("m_skillResetBtn", ControlButton*, m_skillResetBtn);
    HVR_BIND_MEMBER("m_nameTxt", HVRLabel*, m_nameTxt);
    HVR_BIND_MEMBER("m_bNode", Node*, m_bNode);
    HVR_BIND_MEMBER("m_expTxt", HVRLabel*, m_expTxt);
    HVR_BIND_MEMBER("m_expNum", HVRLabel*, m_expNum);
    HVR_BIND_MEMBER("m_viewBg", Scale9Sprite*, m_viewBg);
    HVR_BIND_MEMBER("m_tab1", ControlButton*, m_tab1);
    HVR_BIND_MEMBER("m_tab2", ControlButton*, m_tab2);
    HVR_BIND_MEMBER("m_tab3", ControlButton*, m_tab3);
    HVR_BIND_MEMBER("m_tabTxt1", HVRLabel*, m_tabTxt1);
    HVR_BIND_MEMBER("m_tabTxt2", HVRLabel*, m_tabTxt2);
    HVR_BIND_MEMBER("m_tabTxt3", HVRLabel*, m_tabTxt3);
    HVR_BIND_MEMBER("m_tabValue1", HVRLabel*, m_tabValue1);
    HVR_BIND_MEMBER("m_tabValue2", HVRLabel*, m_tabValue2);
    HVR_BIND_MEMBER("m_tabValue3", HVRLabel*, m_tabValue3);
    HVR_BIND_MEMBER("m_btnResetText", HVRLabel*, m_btnResetText);
    HVR_BIND_MEMBER("m_btnReseValue", HVRLabel*, m_btnReseValue);
    HVR_BIND_MEMBER("m_parNode", Node*, m_parNode);
    HVR_BIND_MEMBER("m_parNode2", Node*, m_parNode2);
    HVR_BIND_MEMBER("m_aniContainer", Node*, m_aniContainer);
    HVR_BIND_MEMBER("m_resetNode", Node*, m_resetNode);
    HVR_BIND_MEMBER("m_goldIcon", Sprite*, m_goldIcon);
    return false;
}
