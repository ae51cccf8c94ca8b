/*
 * Shows the rewards of the shared first-purchase record as a vertical stack of rows inside a fixed
 * panel. Both classes are built in two steps: create allocates, then an init method loads the
 * layout, during which the loader hands the named nodes to onAssignCCBMemberVariable, so the label
 * and node members are null until that load has run. The panel then makes one row per reward and
 * stacks them in a scroll view placed in m_listNode. Touches are neither claimed nor used for
 * scrolling.
 */
#include "view/dialog/exchange/GoldFirstPayView.h"

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRLoadSprite.h"
#include "model/HVRDictReader.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"
#include "view/dialog/exchange/GoldOfferEntries.h"

using namespace engine;
using R = HVRDictReader;

namespace {

constexpr int kFirstPayGoods = 1;
constexpr float kFirstPayFrame = 55;
constexpr float kFirstPayIcon = 52;

}  // namespace

// --- one reward ---

GoldFirstPayRewardCell* GoldFirstPayRewardCell::create(int idOrType, int number, int noIcon) {
    auto* cell = new (std::nothrow) GoldFirstPayRewardCell();
    if (!cell) return nullptr;
    return autoreleasedOrNull(cell, cell->initCell(idOrType, number, noIcon));
}

bool GoldFirstPayRewardCell::initCell(int idOrType, int number, int noIcon) {
    if (!Node::init() || !CCBLoadFile(kLayout, this, this)) return false;
    // A nonzero noIcon ends here with success: besides the icon, the name and the count are left
    // as the layout made them.
    if (noIcon != 0) return true;
    // The frame size doubles as the item size, so a goods icon and a framed resource picture both
    // come to 55, with the resource's own picture at 52 inside its frame.
    goldoffer::addEntryIcon(m_iconNode.get(), idOrType, kFirstPayFrame, kFirstPayIcon, kFirstPayFrame, m_nameLabel.get());
    if (m_numLabel) m_numLabel->setString(std::to_string(number));
    return true;
}

SelectorResolver::MenuItemHandler GoldFirstPayRewardCell::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) {
    return {};
}

SelectorResolver::ControlHandler GoldFirstPayRewardCell::onResolveCCBCCControlSelector(Ref*, const std::string&) {
    return {};
}

bool GoldFirstPayRewardCell::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_nameLabel", HVRLabel*, m_nameLabel);
    HVR_BIND_MEMBER("m_numLabel", HVRLabel*, m_numLabel);
    HVR_BIND_MEMBER("m_iconNode", Node*, m_iconNode);
    return false;
}

// --- the panel ---

GoldFirstPayView* GoldFirstPayView::create(int kind) {
    auto* view = new (std::nothrow) GoldFirstPayView();
    if (!view) return nullptr;
    return autoreleasedOrNull(view, view->initView(kind));
}

GoldFirstPayView::~GoldFirstPayView() { HVRLoadSprite::releaseDynamicResourceByType(kFirstPayGoods); }

bool GoldFirstPayView::initView(int kind) {
    if (!Node::init()) return false;
    m_kind = kind;
    // m_listNode is required because it sizes and holds the scroll view; the labels are optional
    // and are tested one by one.
    if (!CCBLoadFile(kLayout, this, this) || !m_listNode) return false;
    setContentSize(Size(640, 480));
    if (m_titleLabel) m_titleLabel->setString(HVRRecordHelpers::text("101227"));
    if (m_moreLabel) m_moreLabel->setString(HVRRecordHelpers::text("101228"));
    m_scrollView = ScrollView::create(m_listNode->getContentSize());
    if (!m_scrollView) return false;
    m_scrollView->setDirection(ScrollView::Direction::VERTICAL);
    m_scrollView->setBounceable(true);
    m_scrollView->setTouchEnabled(false);
    m_listNode->addChild(m_scrollView.get());

    int count = 0;
    if (Array* rewards = HVRGlobalData::shared()->firstPay.getReward()) {
        for (size_t i = 0; i < rewards->count(); ++i) {
            auto* reward = dynamic_cast<Dictionary*>(rewards->objectAtIndex(i));
            // A malformed entry ends the loop instead of being skipped: rows already added stay,
            // later rewards are not shown.
            if (!reward) break;
            const int type = R::getInt(reward, "type");
            GoldFirstPayRewardCell* cell = nullptr;
            // Type 7 keeps its id and num in a nested "value" dictionary. Other types have num
            // beside them and serve as the id themselves: type 5 with num 100 becomes create(5,
            // 100, 0), which is drawn as a resource.
            if (type == kItemReward) {
                Dictionary* value = R::findDict(reward, "value");
                cell = GoldFirstPayRewardCell::create(R::getInt(value, "id"), R::getInt(value, "num"), 0);
            } else {
                cell = GoldFirstPayRewardCell::create(type, R::getInt(reward, "num"), 0);
            }
            if (!cell) break;
            cell->setPosition(Vec2(0, kRowHeight * static_cast<float>(count)));
            m_scrollView->getContainer()->addChild(cell);
            ++count;
        }
    }
    const Size list = m_listNode->getContentSize();
    m_scrollView->setContainerSize(Size(list.width, kRowHeight * static_cast<float>(count)));
    // Lines up the top of the content with the top of the list. With a list 300 high, 8 rows give
    // 480 and an offset of -180, while 3 rows give 180 and an offset of 120.
    m_scrollView->setContentOffset(Vec2(0, list.height - kRowHeight * static_cast<float>(count)));
    return true;
}

void GoldFirstPayView::onEnter() {
    CCIFTouchNode::onEnter();
    setTouchEnabled(true);
}

void GoldFirstPayView::onExit() {
    setTouchEnabled(false);
    HVRGlobalData::shared()->outsideViewOpen = false;
    CCIFTouchNode::onExit();
}

bool GoldFirstPayView::onTouchBegan(Touch*, Event*) { return false; }

SelectorResolver::MenuItemHandler GoldFirstPayView::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) {
    return {};
}

SelectorResolver::ControlHandler GoldFirstPayView::onResolveCCBCCControlSelector(Ref*, const std::string&) { return {}; }

bool GoldFirstPayView::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_titleLabel", HVRLabel*, m_titleLabel);
    HVR_BIND_MEMBER("m_moreLabel", HVRLabel*, m_moreLabel);
    HVR_BIND_MEMBER("m_listNode", Node*, m_listNode);
    HVR_BIND_MEMBER("m_touchMoreNode", Node*, m_touchMoreNode);
    return false;
}
