/*
 * Opens the gold store, fetches its offers when they are out of date and lists the gold packs.
 * init loads the sprite sheets and the layout, then either sends the request or builds the list at
 * once from the global data. The reply comes as a kExchangeInfo notice, which onEnter subscribes
 * to and refresh handles. Without an object refresh rebuilds the list through initList; with one
 * it removes the carousel and lets the list take over its height.
 */
#include "view/dialog/exchange/GoldExchangeView.h"

#include <map>

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRGameDataNotifications.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRNotificationCenter.h"
#include "command/EventCommands.h"
#include "controller/HVRMainScreenSeam.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"
#include "view/dialog/exchange/GoldExchangeAdvertisingView.h"
#include "view/dialog/exchange/GoldExchangeItemView.h"

using namespace engine;

namespace {

// init loads these sheets and the destructor releases them from the same array, so an index added
// here is covered at both ends.
constexpr int kSheets[] = {8, 7, 12, 102};
// Marks the carousel among m_advertisNode's children, so refresh and initList can find it without
// keeping a pointer.
constexpr int kCarouselTag = 1000;
constexpr float kCarouselX = -320;
constexpr int kStoreFrame = 4;  ///< the main screen's store frame
constexpr int kGoldStoreSource = 2;

// The calendar day of a world time on the device, as "%Y-%m-%d".
std::string dayOf(int worldTime) { return HVRCommonUtils::timeStampToDate(worldTime).substr(0, 10); }

}  // namespace

GoldExchangeView* GoldExchangeView::create() {
    auto* view = new (std::nothrow) GoldExchangeView();
    if (!view) return nullptr;
    return autoreleasedOrNull(view, view->init());
}

GoldExchangeView::~GoldExchangeView() {
    for (int sheet : kSheets) HVRLoadSprite::doResourceByCommonIndex(sheet, false);
}

bool GoldExchangeView::init() {
    if (!HVRBaseDialog::init()) return false;
    for (int sheet : kSheets) HVRLoadSprite::doResourceByCommonIndex(sheet, true);
    Node* layout = CCBLoadFile(kLayout, this, this);
    if (!layout) return false;
    setContentSize(layout->getContentSize());
    setTitleName(HVRRecordHelpers::text("101221"));
    if (m_listNode) {
        const Size size = m_listNode->getContentSize();
        // Has to come before the list is built, since initList takes its view size from this node.
        m_listNode->setContentSize(Size(size.width, size.height + getExtendHeight()));
    }
    setGoldNum();
    // After a request the list stays empty until the reply arrives; otherwise the stored offers
    // are shown right away.
    if (isGetData()) getData();
    else refresh();
    return true;
}

// Compares calendar days, not elapsed time: offers loaded at 23:50 are out of date at 00:05 the
// next day, while those loaded at 00:05 still serve at 23:50. A load time of 0 or less counts as
// never loaded.
bool GoldExchangeView::isGetData() {
    HVRGlobalData* data = HVRGlobalData::shared();
    if (data->exchangeLoadTime <= 0) return true;
    return dayOf(data->exchangeLoadTime) != dayOf(data->getWorldTime());
}

// The command is given up after sending, so nothing here may use it afterwards.
void GoldExchangeView::getData() { (new GoldExchangeInfoCommand())->sendAndRelease(); }

void GoldExchangeView::setGoldNum() {
    if (!m_goldText) return;
    m_goldText->setString(std::to_string(HVRGlobalData::shared()->playerInfo.gold));
    // The label carries the current amount but is kept hidden.
    m_goldText->setVisible(false);
}

void GoldExchangeView::onEnter() {
    HVRBaseDialog::onEnter();
    if (m_title) m_title->setString(HVRRecordHelpers::text("101221"));
    HVRNotificationCenter::sharedNotificationCenter()->addObserver(this, &GoldExchangeView::refresh,
                                                                   notice::kExchangeInfo);
    if (HVRMainScreenSeam* screen = HVRMainScreenSeam::current()) screen->showPopupView(kStoreFrame);
    HVRGlobalData* data = HVRGlobalData::shared();
    data->giftTrackSource = kGoldStoreSource;
    // Kept for onExit, which hands it to endGiftDataTrack as the opening time.
    m_openTime = data->getTimeStamp();
}

void GoldExchangeView::onExit() {
    HVRCommonUtils::endGiftDataTrack(0, m_openTime);
    HVRNotificationCenter::sharedNotificationCenter()->removeObserver(this, notice::kExchangeInfo);
    HVRBaseDialog::onExit();
}

void GoldExchangeView::onCloseClick(Ref*, Control::EventType) { closeSelf(); }

void GoldExchangeView::refresh(Ref* object) {
    if (!object) {
        initList();
        return;
    }
    // Without a list or a carousel there is no space to hand over. This also makes a repeated call
    // harmless: once the carousel is gone, the list does not grow again.
    if (!HVRCommonUtils::isGiftAble() || !m_advertisNode || !m_listNode || !m_scrollView) return;
    Node* carousel = m_advertisNode->getChildByTag(kCarouselTag);
    if (!carousel) return;
    const float height = carousel->getContentSize().height;
    const Size size = m_listNode->getContentSize();
    // With a list of 400 and a carousel of 200, the node becomes 600 high and moves up by 200. The
    // scroll view must then get the new size as well, because it does not read it from the node.
    m_listNode->setContentSize(Size(size.width, size.height + height));
    m_listNode->setPositionY(m_listNode->getPositionY() + height);
    m_scrollView->setViewSize(m_listNode->getContentSize());
    const float content = m_scrollView->getContainerSize().height;
    // Goes back to the top of the content for the new height: 600 with content of 900 gives -300.
    m_scrollView->setContentOffset(Vec2(0, m_listNode->getContentSize().height - content));
    // Removed last, as its height is read above and the pointer may be dead after this.
    carousel->removeFromParent();
}

void GoldExchangeView::initList() {
    if (!m_listNode) return;
    // A later reply replaces the list and the carousel.
    if (m_scrollView) m_scrollView->removeFromParent();
    // Cleared at once, so that an early return below does not leave the removed list behind as the
    // current one.
    m_scrollView = nullptr;
    if (m_advertisNode)
        if (Node* old = m_advertisNode->getChildByTag(kCarouselTag)) old->removeFromParent();

    const Size viewSize = m_listNode->getContentSize();
    ScrollView* scroll = ScrollView::create(viewSize);
    if (!scroll) return;
    scroll->setDirection(ScrollView::Direction::VERTICAL);
    scroll->setBounceable(true);

    std::map<std::string, HVRGoldExchangeItem*> packs;
    for (auto& entry : HVRGlobalData::shared()->goldExchange) {
        HVRGoldExchangeItem* offer = entry.second.get();
        if (!offer || offer->type != "1") continue;
        // For type "1" the key is 400000 plus the id, so id 25 becomes "400025". The map sorts
        // keys as text, which matches the order of the ids as long as all keys have six digits,
        // that is for ids from 0 to 599999. Offers with the same id share a key and the last one
        // stays.
        const int key = (5 - HVRRecordHelpers::parseInt(offer->type)) * 100000 + HVRRecordHelpers::parseInt(offer->id);
        packs[std::to_string(key)] = offer;
    }
    Node* container = Node::create();
    // Rows are placed downwards from 0 at negative y. Two rows of 150 get -116 and -266 and leave
    // y at -416, so the content is 416 high; a row that cannot be created takes up no space.
    int y = -static_cast<int>(kTopSpace);
    for (auto& entry : packs) {
        GoldExchangeItemView* row = GoldExchangeItemView::create(entry.second);
        if (!row) continue;
        row->setPosition(Vec2(viewSize.width / 2, static_cast<float>(y)));
        container->addChild(row);
        y -= static_cast<int>(row->getContentSize().height);
    }
    const float contentHeight = static_cast<float>(-y);
    // Lifts the rows into the positive range: with a height of 416 the first one lands at 300,
    // which is kTopSpace below the top.
    container->setPositionY(contentHeight);
    scroll->getContainer()->addChild(container);

    if (HVRCommonUtils::isGiftAble() && m_advertisNode) {
        if (GoldExchangeAdvertisingView* carousel = GoldExchangeAdvertisingView::create()) {
            carousel->setPositionX(kCarouselX);
            m_advertisNode->addChild(carousel, 0, kCarouselTag);
        }
    }
    scroll->setContainerSize(Size(viewSize.width, contentHeight));
    // Starts at the top of the list: a view of 500 with content of 416 gives 84, and one of 300
    // gives -116.
    scroll->setContentOffset(Vec2(0, viewSize.height - contentHeight));
    m_listNode->addChild(scroll);
    // Set only once the list is filled and attached, so refresh does not meet a half-built one.
    m_scrollView = scroll;
}

SelectorResolver::MenuItemHandler GoldExchangeView::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) {
    return {};
}

SelectorResolver::ControlHandler GoldExchangeView::onResolveCCBCCControlSelector(Ref* target,
                                                                                const std::string& selectorName) {
    HVR_BIND_SELECTOR_TARGET_CHECK();
    HVR_BIND_CONTROL_SELECTOR("onCloseClick", onCloseClick);
    return {};
}

// Nodes the layout does not name stay null, which is why the methods above test them before use.
bool GoldExchangeView::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_closeBtn", ControlButton*, m_closeBtn);
    HVR_BIND_MEMBER("m_title", HVRLabel*, m_title);
    HVR_BIND_MEMBER("m_goldText", HVRLabel*, m_goldText);
    HVR_BIND_MEMBER("m_listNode", Node*, m_listNode);
    HVR_BIND_MEMBER("m_bottomSpr", Scale9Sprite*, m_bottomSpr);
    HVR_BIND_MEMBER("m_picBg", Sprite*, m_picBg);
    HVR_BIND_MEMBER("m_advertisNode", Node*, m_advertisNode);
    HVR_BIND_MEMBER("m_bg", Scale9Sprite*, m_bg);
    return false;
}
