/*
 * Fills one row of a recipe list and lets it unfold to show the materials its piece needs. init
 * loads the layout, which binds the labels, nodes and buttons through onAssignCCBMemberVariable,
 * and then calls setData, which can be run again later to refill the same row. Which piece is
 * unfolded lives in one static id shared by the rows, not in the row itself. A tap or the view
 * button changes that id and posts a notification; the row's own look and height change at its
 * next setData.
 */
#include "view/dialog/equip/EquipListCell.h"

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRCommonUtilsVisual.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRNotificationCenter.h"
#include "Ext/HVRWorkshopNotifications.h"
#include "controller/HVRDialogController.h"
#include "controller/HVREquipmentController.h"
#include "model/HVRRecordHelpers.h"
#include "view/dialog/tip/HVRTipsDlg.h"
#include "view/dialog/equip/HVRMakeEquipDlg.h"
#include "view/dialog/equip/ResCell.h"

using namespace engine;
namespace H = HVRRecordHelpers;

namespace {

// Size limit handed to setSpriteMaxSize for the piece picture.
constexpr float kPictureSize = 100;
// Widest a property line may be before it is scaled down.
constexpr float kLineWidth = 480;

}  // namespace

// Returned by reference so that callers can write it. As there is a single id, unfolding one piece
// folds whichever was unfolded before.
int& EquipListCell::expandedId() {
    static int expanded = 0;
    return expanded;
}

EquipListCell* EquipListCell::create(int pieceId, int index) {
    auto* cell = new (std::nothrow) EquipListCell();
    if (!cell) return nullptr;
    return autoreleasedOrNull(cell, cell->init(pieceId, index));
}

// The layout must be loaded before the button titles and setData, because loading is what binds
// the members they use. Members the layout does not supply stay null, hence the null tests
// throughout.
bool EquipListCell::init(int pieceId, int index) {
    if (!CCTableViewTouchIFCell::init()) return false;
    CCBLoadFile(kLayout, this, this);
    setContentSize(Size(kWidth, kHeight));
    HVRCommonUtils::setButtonTitle(m_forgeBtn.get(), H::text("77100014"));
    HVRCommonUtils::setButtonTitle(m_viewBtn.get(), H::text("77100026"));
    // Moves the info button from its layout parent to the cell itself, so setData can place it in
    // row coordinates. The extra retain keeps it alive between leaving one parent and joining the
    // other, and the release balances it. Order 1000 draws it above the cell's other children.
    if (m_infoBtn) {
        m_infoBtn->retain();
        m_infoBtn->removeFromParent();
        m_infoBtn->setPosition(Vec2(580, 0));
        addChild(m_infoBtn.get(), 1000);
        m_infoBtn->release();
    }
    setData(pieceId, index);
    return true;
}

// Counts from 1 to match the property numbers in setData; a number outside 1 to 4 gives null,
// which the caller skips.
HVRLabel* EquipListCell::getInfoLabel(int n) const {
    const HVRSafeObject<HVRLabel>* labels[] = {&m_infoLabel1, &m_infoLabel2, &m_infoLabel3, &m_infoLabel4};
    return n >= 1 && n <= 4 ? labels[n - 1]->get() : nullptr;
}

// Rebuilds the whole row from the definition. Old texts, picture and panel are cleared first,
// since the row may have shown another piece before.
void EquipListCell::setData(int pieceId, int index) {
    // Rows alternate backgrounds: odd indexes show m_bg, even ones m_bg2.
    if (m_bg) m_bg->setVisible(index % 2 == 1);
    if (m_bg2) m_bg2->setVisible(index % 2 == 0);
    m_pieceId = pieceId;
    if (m_picNode) m_picNode->removeAllChildren();
    for (HVRLabel* label : {m_nameLabel.get(), m_levelLabel.get(), m_infoLabel1.get(), m_infoLabel2.get(),
                            m_infoLabel3.get(), m_infoLabel4.get()})
        if (label) label->setString("");
    if (m_infoBtn) m_infoBtn->setVisible(false);
    const HVREquipmentInfo* definition = HVREquipmentController::getInstance()->getEquipmentInfo(pieceId);
    // An unknown id falls back to this default-built definition, so the code below needs no null
    // test of its own.
    static const HVREquipmentInfo none;
    const HVREquipmentInfo& piece = definition ? *definition : none;
    if (m_forgeBtn) m_forgeBtn->setVisible(piece.canMake);
    if (m_viewBtn) m_viewBtn->setVisible(!piece.canMake);
    if (m_noEnoughMaterialLb) {
        m_noEnoughMaterialLb->setVisible(!piece.canMake);
        if (!piece.canMake) m_noEnoughMaterialLb->setString(H::text("77100025"));
    }
    if (m_nameLabel) m_nameLabel->setString(H::text(piece.name));
    if (m_levelLabel) {
        // Core pieces show a lifetime in whole days instead of a level: 604800 / 86400 gives 7.
        // The division drops the remainder, so 100000 seconds shows 1.
        m_levelLabel->setString(piece.isCore == 1 ? H::text("77100054", {std::to_string(piece.timeSecLimit / 86400)})
                                                  : "Lv: " + std::to_string(piece.heroLevelLimit));
        // Puts the level 20 points after the end of the name, so the name text must already be
        // set. With the name at x 100, 200 wide and scaled by 0.5, the level lands at 100 + 100 +
        // 20 = 220.
        if (m_nameLabel)
            m_levelLabel->setPositionX(m_nameLabel->getPositionX() +
                                       m_nameLabel->getContentSize().width * m_nameLabel->getScaleX() + 20);
    }
    if (m_picNode)
        if (Sprite* picture = HVRLoadSprite::createSprite(HVRCommonUtils::getIcon(std::to_string(pieceId)))) {
            HVRCommonUtils::setSpriteMaxSize(picture, kPictureSize);
            m_picNode->addChild(picture);
        }
    // Both maps are keyed by property number. A number lacking a name or values is skipped and its
    // label keeps the empty text set above; later properties do not move up to fill the gap.
    for (int n = 1; n <= HVREquipmentPartsInfo::kMaxLevel; ++n) {
        auto label = piece.showMap.find(n);
        auto values = piece.valueMap.find(n);
        if (label == piece.showMap.end() || label->second.empty() || values == piece.valueMap.end() || values->second.empty())
            continue;
        // Two or more values are printed as a range from the first two, one value alone. The
        // numbers are used as percentages without scaling, so {1.5, 3} gives "+1.50~3.00%".
        const std::vector<float>& v = values->second;
        const std::string line =
            v.size() >= 2 ? HVRCommonUtils::format("%s +%.2f~%.2f%%", H::text(label->second).c_str(), static_cast<double>(v[0]),
                                                   static_cast<double>(v[1]))
                          : HVRCommonUtils::format("%s +%.2f%%", H::text(label->second).c_str(), static_cast<double>(v[0]));
        if (HVRLabel* info = getInfoLabel(n)) {
            info->setString(line);
            const float width = info->getContentSize().width;
            if (width > kLineWidth) info->setScale(kLineWidth / width);
        }
    }
    // The rows are children of the panel and m_rows holds plain pointers to them, so they are
    // detached and forgotten before the panel goes; afterwards the pointers could dangle.
    for (ResCell* row : m_rows) row->removeFromParent();
    m_rows.clear();
    if (m_panel) m_panel->removeFromParent();
    m_panel = nullptr;
    m_height = kHeight;
    // Id 0 means nothing is unfolded, so a row for piece 0 must not match it.
    if (expandedId() == pieceId && pieceId != 0) {
        const int m = static_cast<int>(piece.materialSeriesIds.size());
        // With three materials the row grows from 160 to 160 + 3 * 80 = 400, and the panel below
        // takes the added 240.
        m_height = kHeight + kSlotHeight * static_cast<float>(m);
        Scale9Sprite* panel = HVRLoadSprite::createScale9Sprite("EqNew_equiplist_cell_open_panel.png");
        panel->setAnchorPoint(Vec2::ZERO);
        panel->setContentSize(Size(kWidth, kSlotHeight * static_cast<float>(m)));
        if (Sprite* title = HVRLoadSprite::createSprite("EqNew_equiplist_cell_title.png")) {
            title->setAnchorPoint(Vec2(0.5f, 0));
            // The title is anchored at its bottom edge: in a 240 high panel it stands at y 190.
            title->setPosition(Vec2(320, kSlotHeight * static_cast<float>(m) - 50));
            HVRLabel* caption = HVRLabel::create(H::text("77100057"), "", 20);
            caption->setAnchorPoint(Vec2(0.5f, 0.5f));
            caption->setPosition(Vec2(title->getContentSize().width / 2, title->getContentSize().height / 2));
            title->addChild(caption);
            panel->addChild(title);
        }
        // Counts down from the top so the first material is highest: three rows sit at y 110, 60
        // and 10. A row that cannot be created is skipped and leaves its place empty.
        for (int j = 0; j < m; ++j)
            if (ResCell* row = ResCell::create(7, piece.materialSeriesIds[static_cast<size_t>(j)], 1, false)) {
                row->setPosition(Vec2(20, static_cast<float>((m - j) * 50 - 40)));
                panel->addChild(row);
                m_rows.push_back(row);
            }
        // The panel goes beside the click node when that has a parent, otherwise directly into the
        // cell. Left at the origin with a zero anchor, it fills the bottom of the row.
        Node* parent = m_clickNode && m_clickNode->getParent() ? m_clickNode->getParent() : this;
        parent->addChild(panel);
        m_panel = panel;
        if (m_infoBtn) {
            m_infoBtn->setVisible(true);
            // Equals 30 below the panel's top edge: at height 400 this is 210, and the panel is
            // 240 high.
            m_infoBtn->setPositionY(m_height - 190);
        }
    }
    // The main content and the tap area move up with the row height, which keeps them at the top
    // and leaves the space below to the panel. Folded, they return to 160.
    if (m_mainNode) m_mainNode->setPositionY(m_height);
    if (m_clickNode) m_clickNode->setPositionY(m_height);
    for (Node* background : {m_bg.get(), m_bg2.get()})
        if (background) background->setContentSize(Size(625, m_height));
}

// A second press on the unfolded piece sets the id back to 0 and so folds it. The id must change
// before the notification is posted, so that listeners which refill rows read the new state.
void EquipListCell::onViewBtnClick(Ref*, Control::EventType) {
    expandedId() = expandedId() == m_pieceId ? 0 : m_pieceId;
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kEquipSelDataRefresh);
}

void EquipListCell::onForgeBtnClick(Ref*, Control::EventType) {
    if (HVRMakeEquipDlg* make = HVRMakeEquipDlg::create(m_pieceId)) HVRDialogController::getInstance()->addDialogInView(make, true);
}

void EquipListCell::onInfoClick(Ref*, Control::EventType) {
    // The tip belongs to the unfolded state, so a press on a row that is no longer the unfolded
    // one is ignored.
    if (expandedId() != m_pieceId) return;
    if (HVRTipsDlg* tips = HVRTipsDlg::create(H::text("77100059"), TextHAlignment::LEFT))
        HVRDialogController::getInstance()->addDialog(tips, false, true);
}

void EquipListCell::onEnter() {
    CCTableViewTouchIFCell::onEnter();
    // Resets both buttons to full size on entry, so a scale left from before the row was taken out
    // does not carry over.
    if (m_forgeBtn) m_forgeBtn->setScale(1);
    if (m_viewBtn) m_viewBtn->setScale(1);
    setTouchEnabled(true);
}

void EquipListCell::onExit() {
    // Undoes onEnter in reverse order: touches stop before the base class leaves.
    setTouchEnabled(false);
    CCTableViewTouchIFCell::onExit();
}

// Claims a touch only if it starts inside the click node; without that node the row takes no
// touches.
bool EquipListCell::onTouchBegan(Touch* touch, Event*) { return m_clickNode && isTouchInside(m_clickNode.get(), touch); }

void EquipListCell::onTouchEnded(Touch* touch, Event*) {
    // The finger must also lift inside the node, so sliding off cancels the tap. This path ignores
    // canMake: a piece showing the forge button can be unfolded this way too.
    if (m_clickNode && isTouchInside(m_clickNode.get(), touch)) onViewBtnClick();
}

// The strings are the handler names used by the layout and must stay equal to them; an unmatched
// name ends in the empty handler.
SelectorResolver::ControlHandler EquipListCell::onResolveCCBCCControlSelector(Ref* target, const std::string& selectorName) {
    HVR_BIND_SELECTOR_TARGET_CHECK();
    HVR_BIND_CONTROL_SELECTOR("onForgeBtnClick", onForgeBtnClick);
    HVR_BIND_CONTROL_SELECTOR("onViewBtnClick", onViewBtnClick);
    HVR_BIND_CONTROL_SELECTOR("onInfoClick", onInfoClick);
    return {};
}

// Called while the layout loads, with the name and node of a member. The type given to the macro
// must fit the layout's node, and false reports a name this class does not bind.
bool EquipListCell::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_nameLabel", HVRLabel*, m_nameLabel);
    HVR_BIND_MEMBER("m_levelLabel", HVRLabel*, m_levelLabel);
    HVR_BIND_MEMBER("m_infoLabel1", HVRLabel*, m_infoLabel1);
    HVR_BIND_MEMBER("m_infoLabel2", HVRLabel*, m_infoLabel2);
    HVR_BIND_MEMBER("m_infoLabel3", HVRLabel*, m_infoLabel3);
    HVR_BIND_MEMBER("m_infoLabel4", HVRLabel*, m_infoLabel4);
    HVR_BIND_MEMBER("m_noEnoughMaterialLb", HVRLabel*, m_noEnoughMaterialLb);
    HVR_BIND_MEMBER("m_picNode", Node*, m_picNode);
    HVR_BIND_MEMBER("m_mainNode", Node*, m_mainNode);
    HVR_BIND_MEMBER("m_clickNode", Node*, m_clickNode);
    HVR_BIND_MEMBER("m_bg", Node*, m_bg);
    HVR_BIND_MEMBER("m_bg2", Node*, m_bg2);
    HVR_BIND_MEMBER("m_forgeBtn", ControlButton*, m_forgeBtn);
    HVR_BIND_MEMBER("m_viewBtn", ControlButton*, m_viewBtn);
    HVR_BIND_MEMBER("m_infoBtn", ControlButton*, m_infoBtn);
    return false;
}
