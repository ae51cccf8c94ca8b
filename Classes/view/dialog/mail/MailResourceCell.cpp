/*
 * Draws one row of the resource folder and handles taps on it. initWith loads the layout and makes
 * the paper and the load-more label once, then setData fills the row and can be called again to
 * reuse it for another report. setData takes one of three forms: the load-more row, a report
 * without rewards, or a report with reward lines followed by item drops. The lines are placed
 * downwards from 0 inside m_PicNode while the total height grows with them. drawnDrops picks the
 * drops for both the drawing and heightOf, which works without a cell.
 */
#include "view/dialog/mail/MailResourceCell.h"

#include <algorithm>
#include <new>

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRCommonUtilsVisual.h"
#include "Ext/GUI/HVRTouchUtils.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRNumberText.h"
#include "controller/HVRMailController.h"
#include "controller/HVRRewardController.h"
#include "controller/HVRToolController.h"
#include "model/HVRDictReader.h"
#include "model/HVRMailResourceCellInfo.h"
#include "model/HVRMailResourceInfo.h"
#include "model/HVRRecordHelpers.h"
#include "model/HVRToolInfo.h"
#include "view/dialog/mail/MailReportFolderView.h"
#include "view/guiExt/MailPaperList.h"

using namespace engine;
using HVRRecordHelpers::text;
using R = HVRDictReader;

namespace {

constexpr int kItemType = 7;

// A sprite scaled down (or, with enlarge, also up) so that its larger side is `size`.
Sprite* fitted(const std::string& frame, float size, bool enlarge, int pack = 0) {
    Sprite* sprite = pack ? HVRLoadSprite::createSprite(frame, true, pack) : HVRLoadSprite::createSprite(frame);
    return HVRCommonUtils::setSpriteMaxSize(sprite, size, enlarge);
}

}  // namespace

// Returns null when allocation or initWith fails, so a cell that is handed out has its layout and
// m_PicNode.
MailResourceCell* MailResourceCell::create(HVRMailResourceInfo* report, HVRMailResourceCellInfo* folder, int index) {
    auto* cell = new (std::nothrow) MailResourceCell();
    if (!cell) return nullptr;
    return autoreleasedOrNull(cell, cell->initWith(report, folder, index));
}

MailResourceCell::~MailResourceCell() = default;

// Keeps the drops of type kItemType that carry a "value" dictionary, in their order: types 7, 3, 7
// give two entries. The pointers are borrowed from report.drop and hold only as long as it keeps
// its entries.
std::vector<Dictionary*> MailResourceCell::drawnDrops(const HVRMailResourceInfo& report) {
    std::vector<Dictionary*> drops;
    if (!report.drop) return drops;
    for (Ref* entry : *report.drop) {
        auto* drop = dynamic_cast<Dictionary*>(entry);
        if (drop && R::getInt(drop, "type") == kItemType && R::getDict(drop, "value")) drops.push_back(drop);
    }
    return drops;
}

float MailResourceCell::heightOf(const HVRMailResourceInfo& report) {
    // A report without a reward list shows a flag and a note, and is given the height of one item
    // line.
    if (!report.reward) return 145 + kItemLine;
    const size_t rewards = report.reward->count();
    // The base height already includes the first reward, so three rewards add two lines. The test
    // for more than one also keeps the unsigned subtraction from wrapping when the list is empty.
    const float extraRewards = rewards > 1 ? static_cast<float>(rewards - 1) * kRewardLine : 0;
    return 145 + kItemLine * static_cast<float>(drawnDrops(report).size()) + extraRewards;
}

bool MailResourceCell::initWith(HVRMailResourceInfo* report, HVRMailResourceCellInfo* folder, int index) {
    if (!report || !CCTableViewTouchIFCell::init()) return false;
    m_layout = CCBLoadFile(kLayout, this, this);
    // setData uses both nodes without checking them, so a layout lacking either fails here.
    if (!m_layout || !m_PicNode) return false;
    // setData moves m_PicNode for reports without rewards. The layout's own position is kept so
    // that each redraw starts from it and the shift doesn't add up when the cell is reused.
    m_picNodeAt = m_PicNode->getPosition();
    m_loadMore = MailReportFolderView::addLoadMoreLabel(this);
    // The paper and the label are made before setData, which sizes the one and shows or hides the
    // other.
    m_paper = MailPaperList::create(120, 620);
    if (m_paper && m_paperNode) m_paperNode->addChild(m_paper.get());
    setData(report, folder, index);
    return true;
}

// Builds the title from the first reward's type, so the reward list must exist and not be empty;
// setData checks both before calling. It reads m_report, which setData has to store first.
std::string MailResourceCell::pointLine() const {
    auto* first = dynamic_cast<Dictionary*>(m_report->reward->objectAtIndex(0));
    const int type = R::getInt(first, "t");
    // Level -1 means that the title shows no level: types 0 to 3 each have a text of their own and
    // other types give an empty title. A level of 5 gives text "10000030" filled with "5", a space
    // and the product's name.
    if (m_report->level == -1) {
        switch (type) {
            case 0: return text("115377");
            case 1: return text("115379");
            case 2: return text("115378");
            case 3: return text("115376");
            default: return "";
        }
    }
    return text("10000030", {std::to_string(m_report->level)}) + " " + HVRCommonUtils::getResourceProductByType(type);
}

void MailResourceCell::addItemPictures(const std::string& frame, Sprite* icon, float y) {
    // The order of the list is the drawing order: background, then frame, then icon on top. The
    // border is added with z-order 2, so it stays above all three.
    for (Sprite* picture : {fitted("tool_2.png", 60, true), fitted(frame, 60, true),
                            HVRCommonUtils::setSpriteMaxSize(icon, 60, true)}) {
        if (!picture) continue;
        picture->setPositionY(y);
        m_PicNode->addChild(picture);
    }
    if (Sprite* border = fitted("item_cell_border.png", 60, false)) {
        border->setPositionY(y);
        m_PicNode->addChild(border, 2);
    }
}

// Has to set or reset whatever an earlier report left in a reused cell: visibility, pictures,
// position and size.
void MailResourceCell::setData(HVRMailResourceInfo* report, HVRMailResourceCellInfo* folder, int index) {
    if (!report) return;
    m_report = report;
    m_folder = folder;
    m_index = index;
    m_itemLines = 0;
    // The load-more report carries no rewards or place to show, so the method returns before
    // reading them. The whole layout is hidden and only the label remains.
    if (report->type == MailReportFolderView::kLoadMoreType) {
        if (m_loadMore) m_loadMore->setVisible(true);
        m_layout->setVisible(false);
        if (m_paper) m_paper->setData(120, 620);
        setContentSize(Size(640, 140));
        return;
    }
    m_layout->setVisible(true);
    if (m_loadMore) m_loadMore->setVisible(false);
    // Drops the pictures and labels of the previous report, which would otherwise show beneath the
    // new ones.
    m_PicNode->removeAllChildren();
    m_PicNode->setPosition(m_picNodeAt);

    if (!report->reward) {
        if (m_nameText) m_nameText->setVisible(false);
        float flagY = 0;
        if (Sprite* flag = HVRLoadSprite::createSprite("mail_pic_flag_5.png")) {
            const float width = flag->getContentSize().width;
            // Shrinks the flag to a width of 50 but never enlarges it: a width of 80 gives a scale
            // of 0.625 and a width of 40 stays at 1. The test for zero avoids dividing by an empty
            // width.
            flag->setScale(width > 0 ? std::min(50 / width, 1.0f) : 1.0f);
            flagY = flag->getPositionY();
            m_PicNode->addChild(flag);
        }
        if (HVRLabel* note = HVRLabel::create(text("108896"), 20, Size(450, 70), TextHAlignment::LEFT,
                                              TextVAlignment::CENTER)) {
            note->setColor(Color3B(255, 255, 255));
            note->setAnchorPoint(Vec2(0, 0.5f));
            // The note is centred vertically on the flag; if the flag's picture fails to load,
            // both fall back to 0.
            note->setPosition(50, flagY);
            m_PicNode->addChild(note);
        }
        if (m_paper) m_paper->setData(180, 620);
        setContentSize(Size(640, 200));
        // Lowers the flag and note by 27.5 from the layout's position, which was restored above.
        m_PicNode->setPosition(m_picNodeAt.x, m_picNodeAt.y - 27.5f);
    } else {
        // Height of the current line inside m_PicNode. It falls with each reward, and the drops
        // carry on from where the rewards ended.
        float line = 0;
        const size_t rewards = report->reward->count();
        if (rewards > 0 && m_nameText) {
            m_nameText->setVisible(true);
            m_nameText->setString(pointLine());
        }
        HVRRewardController* names = HVRRewardController::getInstance();
        for (size_t i = 0; i < rewards; ++i) {
            auto* entry = dynamic_cast<Dictionary*>(report->reward->objectAtIndex(i));
            const int t = R::getInt(entry, "t");
            const int v = R::getInt(entry, "v");
            // Each entry on a line of its own, 45 below the one before.
            if (Sprite* back = fitted("tool_2.png", 60, false)) {
                back->setPositionY(line);
                m_PicNode->addChild(back);
            }
            // Given z-order 2 so that it covers the reward picture, which is added later.
            if (Sprite* border = fitted("item_cell_border.png", 60, false)) {
                border->setPositionY(line);
                m_PicNode->addChild(border, 2);
            }
            if (Sprite* picture = fitted(names->getPicByType(t, v), 40, true)) {
                picture->setPositionY(line);
                m_PicNode->addChild(picture);
            }
            if (HVRLabel* label = HVRLabel::create(" " + names->getNameByType(t, 0) + " + " + CC_CMDITOA(v), 20)) {
                label->setColor(Color3B(255, 255, 255));
                label->setAnchorPoint(Vec2(0, 0.5f));
                label->setPosition(50, line);
                m_PicNode->addChild(label);
            }
            // A separator is drawn halfway up to the previous line, so the first reward has none.
            if (i > 0)
                if (Scale9Sprite* separator = HVRLoadSprite::createScale9Sprite("mail_line.png")) {
                    separator->setPreferredSize(Size(550, 1));
                    separator->setPosition(-20, line + kRewardLine / 2);
                    m_PicNode->addChild(separator);
                }
            line -= kRewardLine;
        }
        // The 135 covers the first reward, and each further one adds a line. At 45 per line, three
        // rewards give 225 before any drops.
        float total = 135 + (rewards > 1 ? static_cast<float>(rewards - 1) * kRewardLine : 0);
        HVRToolController* tools = HVRToolController::getInstance();
        for (Dictionary* drop : drawnDrops(*report)) {
            Dictionary* value = R::getDict(drop, "value");
            HVRToolInfo* item = tools->getToolInfoById(R::getInt(value, "itemId"));
            Sprite* icon = item ? HVRLoadSprite::createSprite(HVRCommonUtils::getIcon(std::to_string(item->itemId)), true,
                                                              HVRLoadSpriteType_Goods)
                                : nullptr;
            // A drop whose item or icon isn't found is passed over before line and total change,
            // so it leaves no gap between the others.
            if (!icon) continue;
            addItemPictures(HVRCommonUtils::getToolBgByColor(item->color), icon, line);
            if (HVRLabel* label =
                        HVRLabel::create(" " + item->getName() + " + " + std::to_string(R::getInt(value, "rewardAdd")), 20)) {
                label->setColor(Color3B(255, 255, 255));
                label->setAnchorPoint(Vec2(0, 0.5f));
                label->setPosition(50, line);
                m_PicNode->addChild(label);
            }
            line -= kItemLine;
            total += kItemLine;
            ++m_itemLines;
        }
        // Lifts m_node2 by whatever the row has grown beyond the base: a total of 225 raises it by
        // 90 and makes the paper 205 high. With one reward and no drops it stays at 0, and the
        // paper keeps its least height of 120.
        if (m_node2) m_node2->setPositionY(total - 135);
        if (m_paper) m_paper->setData(std::max(120.0f, total - 20), 620);
        setContentSize(Size(640, total));
    }
    // Reached with or without rewards, but not by the load-more row. It also sets the width of
    // m_posBG, the area onTouchBegan tests.
    MailReportFolderView::showTile(m_posTxt.get(), m_posBG.get(), m_underlineSpr.get(), report->pointId);
    if (m_timeText) m_timeText->setString(HVRCommonUtils::timeStampToDate(report->createTime));
}

void MailResourceCell::onEnter() {
    CCTableViewTouchIFCell::onEnter();
    setTouchEnabled(true);
}

void MailResourceCell::onExit() {
    setTouchEnabled(false);
    CCTableViewTouchIFCell::onExit();
}

// Only a touch on the coordinates of a report of type kMailType is claimed. The start point is
// stored for endTileTap, which tells a tap from a scroll.
bool MailResourceCell::onTouchBegan(Touch* touch, Event*) {
    m_touchStart = touch->getLocation();
    return m_report && m_report->type == HVRMailResourceCellInfo::kMailType && isTouchInside(m_posBG.get(), touch);
}

void MailResourceCell::onTouchEnded(Touch* touch, Event*) {
    if (m_report) MailReportFolderView::endTileTap(m_touchStart, touch, m_report->pointId);
}

void MailResourceCell::onDeleteBtnClick(Ref*, Control::EventType) {
    if (!m_report || !m_folder) return;
    // Any save value other than 0 protects the folder's reports: the player gets a hint and
    // nothing is removed.
    if (m_folder->save != 0) {
        HVRCommonUtils::flyHint("", "", text("105575"), 2, 3);
        return;
    }
    // m_index is the row number given at the last setData, so a cell has to be redrawn when rows
    // above it go away.
    HVRMailController::getInstance()->removeOneMailResource(m_folder->uid, m_report->uid, m_index);
}

// Resolved while initWith loads the layout, as are the members below. The strings must match the
// names in that layout.
SelectorResolver::ControlHandler MailResourceCell::onResolveCCBCCControlSelector(Ref* target,
                                                                                const std::string& selectorName) {
    HVR_BIND_SELECTOR_TARGET_CHECK();
    HVR_BIND_CONTROL_SELECTOR("onDeleteBtnClick", onDeleteBtnClick);
    return {};
}

bool MailResourceCell::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_rewardBG_up", Sprite*, m_rewardBG_up);
    HVR_BIND_MEMBER("m_PicNode", Node*, m_PicNode);
    HVR_BIND_MEMBER("m_paperNode", Node*, m_paperNode);
    HVR_BIND_MEMBER("m_posBG", Node*, m_posBG);
    HVR_BIND_MEMBER("m_node2", Node*, m_node2);
    HVR_BIND_MEMBER("m_underlineSpr", Scale9Sprite*, m_underlineSpr);
    HVR_BIND_MEMBER("m_nameText", HVRLabel*, m_nameText);
    HVR_BIND_MEMBER("m_posTxt", HVRLabel*, m_posTxt);
    HVR_BIND_MEMBER("m_timeText", HVRLabel*, m_timeText);
    HVR_BIND_MEMBER("m_deleteBtn", ControlButton*, m_deleteBtn);
    return false;
}
