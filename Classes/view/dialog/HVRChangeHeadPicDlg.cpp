/*
 * Lets the player page through six preset portraits and switch to one of them, paying with an item
 * or gold, or return free of charge from a custom picture to the stored preset. The table only
 * draws the pages: its own touch handling is off, and the dialog's touch methods move its content
 * offset. setButtonState turns an offset into m_selectedIndex, and everything that sends or names
 * a picture reads that index. Portrait sheets load asynchronously, so the pages stay hidden until
 * the load reports back. Upload results arrive as a notification, which is observed only between
 * onEnter and onExit.
 */
#include "view/dialog/HVRChangeHeadPicDlg.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRCommonUtilsVisual.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/GUI/HVRTouchUtils.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRGameDataNotifications.h"
#include "Ext/HVRHeadPictureNotifications.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRNotificationCenter.h"
#include "command/PlayerCityCommands.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRToolController.h"
#include "controller/HVRUploadImageController.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"
#include "model/HVRToolInfo.h"
#include "view/dialog/HVRGeneralCustomPicDlg.h"
#include "view/dialog/HVRGeneralPicCell.h"
#include "view/dialog/HVRYesNoDlg.h"

using namespace engine;
using HVRRecordHelpers::text;

namespace {

constexpr int kPendingFirst = 2000001;  ///< picture versions of an upload waiting for review
constexpr int kPendingLast = 3000000;
constexpr int kGoldType = 5;

const HVRPlayerInfo& self() { return HVRGlobalData::shared()->playerInfo; }

// The picture is the record's own (an empty or "0" picture is the default one).
bool isOwnPicture(const std::string& name) { return HVRCommonUtils::getUserHeadPic(name) == self().getPic(); }

int itemPrice() { return HVRCommonUtils::getGoldBuyItem(std::to_string(HVRChangeHeadPicDlg::kPictureItem)); }

bool ownsItem() {
    return HVRToolController::getInstance()->getToolInfoById(HVRChangeHeadPicDlg::kPictureItem)->getCNT() > 0;
}

}  // namespace


// The table holds this dialog as data source and delegate, and its other owners may keep it a
// little longer, so both links are cut first.
HVRChangeHeadPicDlg::~HVRChangeHeadPicDlg() {
    if (m_table) {
        m_table->setDataSource(nullptr);
        m_table->setDelegate(nullptr);
    }
    // Counterpart of the two calls with true in initDialog; the indexes must stay the same in both
    // places.
    HVRLoadSprite::doResourceByCommonIndex(305, false);
    HVRLoadSprite::doResourceByCommonIndex(209, false);
}

HVRChangeHeadPicDlg* HVRChangeHeadPicDlg::create() {
    auto* dialog = new (std::nothrow) HVRChangeHeadPicDlg();
    if (!dialog) return nullptr;
    return autoreleasedOrNull(dialog, dialog->initDialog());
}

// Both ends belong to the range: 2000001 and 3000000 count as waiting, 2000000 and 3000001 do not.
bool HVRChangeHeadPicDlg::haveUpload() {
    const int version = self().picVer;
    return version >= kPendingFirst && version <= kPendingLast;
}

// The order of the list is the page order, and m_selectedIndex points into it. Three portraits are
// common to all; faction 1 adds g061 to g063, and any other value adds g081 to g083.
Array* HVRChangeHeadPicDlg::pictureList(int faction) {
    Array* list = Array::create();
    for (const char* name : {"g064", "g044", "g026"}) list->addObject(String::create(name));
    const bool first = faction == 1;
    for (const char* name : {first ? "g061" : "g081", first ? "g062" : "g082", first ? "g063" : "g083"})
        list->addObject(String::create(name));
    return list;
}

bool HVRChangeHeadPicDlg::initDialog() {
    if (!HVRBaseDialog::init()) return false;
    HVRLoadSprite::doResourceByCommonIndex(305, true);
    HVRLoadSprite::doResourceByCommonIndex(209, true);
    if (!CCBLoadFile(kLayout, this, this)) return false;
    setContentSize(Director::getInstance()->getWinSize());
    if (m_bgColor) {
        // A window 1000 high gives an extension of 148: the background grows by 148 and moves down
        // by 74, so with a centred anchor its top edge stays where it was.
        const float extend = getExtendHeight();
        m_bgColor->setContentSize(Size(m_bgColor->getContentSize().width, m_bgColor->getContentSize().height + extend));
        m_bgColor->setPositionY(m_bgColor->getPositionY() - extend / 2);
    }
    if (m_setUserPicBtn) {
        m_setUserPicBtn->setVisible(HVRUploadImageController::shared()->getUploadImageFlag() > 0);
        HVRCommonUtils::setButtonTitleColor(m_setUserPicBtn.get(), Color3B::WHITE);
    }
    m_selectedIndex = 0;
    // Filled before the table is made, because the data source methods take their page count from
    // this list.
    m_pictures = pictureList(HVRGlobalData::shared()->playerForce());
    m_table = TableView::create(this, Size(436, kPageHeight));
    if (!m_table) return false;
    m_table->setPositionX(102);
    m_table->setDirection(ScrollView::Direction::HORIZONTAL);
    m_table->setVerticalFillOrder(TableView::VerticalFillOrder::TOP_DOWN);
    m_table->setTouchPriority(3);
    m_table->setDelegate(this);
    // The dialog's own touches page the table.
    m_table->setTouchEnabled(false);
    if (m_scrollContainer) {
        m_scrollContainer->addChild(m_table.get());
        m_scrollContainer->setVisible(false);
    }
    // The container was hidden above and appears in onPicturesLoaded, which also does the first
    // fill of the table. Until then no page is shown.
    HVRLoadSprite::doLoadResourceAsync("General/General_%d.plist", m_alive.callback(&HVRChangeHeadPicDlg::onPicturesLoaded),
                                       1);
    if (m_PicTitle) m_PicTitle->setString(text("104249"));
    HVRCommonUtils::addGAEvent("GaEventChangeImage", "dhb_change_image", "");
    return true;
}

void HVRChangeHeadPicDlg::onPicturesLoaded(Ref*) {
    if (m_scrollContainer) m_scrollContainer->setVisible(true);
    refreshView();
}

int HVRChangeHeadPicDlg::pageCount() const { return m_pictures ? static_cast<int>(m_pictures->count()) : 0; }

// An index outside the list, or a missing list, gives an empty name rather than an access out of
// range.
std::string HVRChangeHeadPicDlg::getSelectedName() const {
    if (!m_pictures || m_selectedIndex < 0 || m_selectedIndex >= pageCount()) return std::string();
    auto* name = dynamic_cast<String*>(m_pictures->objectAtIndex(static_cast<size_t>(m_selectedIndex)));
    return name ? name->getString() : std::string();
}

// Reloads the pages and jumps, without animation, to the first one showing the player's stored
// preset; page 2 means an offset of minus two page widths, less the inset. When no page matches,
// the offset stays as the reload left it. The buttons are then derived from the final offset.
void HVRChangeHeadPicDlg::refreshView() {
    if (!m_table) return;
    m_table->reloadData();
    for (int i = 0; i < pageCount(); ++i) {
        auto* name = dynamic_cast<String*>(m_pictures->objectAtIndex(static_cast<size_t>(i)));
        if (!name || !isOwnPicture(name->getString())) continue;
        m_table->setContentOffset(Vec2(-kPageWidth * static_cast<float>(i) - kPageInset, 0), false);
        break;
    }
    setButtonState(m_table->getContentOffset().x);
}

// Takes a content offset, which is zero or negative at rest, and makes the page it shows the
// selected one. Controls are hidden first, so each branch only has to show what it needs.
void HVRChangeHeadPicDlg::setButtonState(float x) {
    for (Node* node : {static_cast<Node*>(m_resetPicBtn.get()), static_cast<Node*>(m_btnText.get()),
                       static_cast<Node*>(m_goldNum.get()), m_goldIcon.get()})
        if (node) node->setVisible(false);
    if (m_resetPicBtn) HVRCommonUtils::setButtonTitleColor(m_resetPicBtn.get(), Color3B::WHITE);
    // Moving x by 60 before dropping the sign keeps a resting page clear of the division's edge:
    // page 2 at minus two widths becomes two widths plus 60, and the integer division gives 2.
    // This holds as long as 60 and the inset together stay below one page width.
    const int index = static_cast<int>(std::fabs(x - 60)) / static_cast<int>(kPageWidth);
    // Past the last page nothing is offered and the earlier selection stays.
    if (index >= pageCount()) return;
    m_selectedIndex = index;
    const std::string name = getSelectedName();
    const bool own = isOwnPicture(name);
    // Only the preset that is in use right now has no button. The stored preset is offered again
    // while a custom picture covers it, and other presets are always offered.
    const bool offered = !(own && !self().isUseCustomPic());
    if (offered && m_resetPicBtn) {
        m_resetPicBtn->setVisible(true);
        // Back to the stored preset costs nothing.
        if (ownsItem() || own) {
            setButtonTitle(m_resetPicBtn.get(), text("104249").c_str());
        } else {
            // The button's own title is emptied because the separate text, price and gold icon
            // take its place.
            setButtonTitle(m_resetPicBtn.get(), "");
            if (m_btnText) {
                m_btnText->setString(text("104249"));
                m_btnText->setVisible(true);
            }
            if (m_goldNum) {
                m_goldNum->setString(std::to_string(itemPrice()));
                m_goldNum->setVisible(true);
            }
            if (m_goldIcon) m_goldIcon->setVisible(true);
        }
    }
    // The marker moves 40 per page, so six pages run from -100 to 100, centred on 0.
    if (m_pageFlag) m_pageFlag->setPositionX(static_cast<float>(index) * 40 - 100);
}

void HVRChangeHeadPicDlg::onResetPicClick(Ref*, Control::EventType) {
    HVRCommonUtils::addGAEvent("GaEventChangeImage", HVRCommonUtils::format("dhb_change_image_%d", m_selectedIndex + 1),
                               "");
    // The free return to the stored preset asks no question and leaves the dialog open.
    if (self().isUseCustomPic() && isOwnPicture(getSelectedName())) {
        changePic(false);
        return;
    }
    // The callbacks hold this reference, so the dialog stays alive while the question is open,
    // even if it has left the screen by then.
    HVRSafeObject<HVRChangeHeadPicDlg> dialog(this);
    const std::string price = std::to_string(itemPrice());
    if (ownsItem()) {
        HVRYesNoDlg::show(text("105145", {price}), [dialog] { dialog->onUseScroll(); });
    } else {
        HVRYesNoDlg::show(text("105225", {price}), [dialog] { dialog->onOKCostGold(); });
    }
}

void HVRChangeHeadPicDlg::onUseScroll() {
    changePic(true);
    closeAndRemove();
}

void HVRChangeHeadPicDlg::onOKCostGold() {
    // Checked when the player confirms, not when the question opens, so gold spent in between
    // counts. With too little gold no command is sent and this dialog stays open.
    if (!HVRCommonUtils::isEnoughResourceByType(kGoldType, itemPrice())) {
        HVRYesNoDlg::gotoPayTips();
        return;
    }
    changePic(false);
    closeAndRemove();
}

// Sends the picture selected at this moment, so it has to run before the dialog is closed. The
// item is attached before sending, and sendAndRelease gives up the reference made by new.
void HVRChangeHeadPicDlg::changePic(bool withItem) {
    auto* command = new ChangePicCommand(getSelectedName());
    if (withItem) command->spendOnSuccess(kPictureItem);
    command->sendAndRelease();
}

// Also the way out for a touch beside the picture area, so listeners are told of a removal even if
// nothing was changed.
void HVRChangeHeadPicDlg::closeAndRemove() {
    closeSelf();
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kChangePicRemove);
}

void HVRChangeHeadPicDlg::onSetUserPicClick(Ref*, Control::EventType) {
    // While an upload is waiting, the player gets a notice instead of the upload view;
    // setUserPicTitle uses the same test for the button's title.
    if (haveUpload()) {
        HVRYesNoDlg::showYesDialog(text("4100007"), false, nullptr);
        return;
    }
    HVRDialogController::getInstance()->addDialog(HVRGeneralCustomPicDlg::create(), false, true);
}

void HVRChangeHeadPicDlg::setUserPicTitle() {
    if (m_setUserPicBtn) setButtonTitle(m_setUserPicBtn.get(), text(haveUpload() ? "4100006" : "4100000").c_str());
}

// The player's picture data may differ after an upload, so both the offer for the current page and
// the upload button's title are worked out again.
void HVRChangeHeadPicDlg::onGetPicBack(Ref*) {
    if (m_table) setButtonState(m_table->getContentOffset().x);
    setUserPicTitle();
}

void HVRChangeHeadPicDlg::onEnter() {
    HVRBaseDialog::onEnter();
    // Done on each entry, so the title is also current when the dialog comes back on screen.
    setUserPicTitle();
    HVRNotificationCenter::sharedNotificationCenter()->addObserver(this, &HVRChangeHeadPicDlg::onGetPicBack,
                                                                   notice::kUploadImageBack);
    setTouchEnabled(true);
}

void HVRChangeHeadPicDlg::onExit() {
    HVRGlobalData::shared()->uploadingHeadPic = false;
    setTouchEnabled(false);
    HVRNotificationCenter* centre = HVRNotificationCenter::sharedNotificationCenter();
    // Unsubscribed on each exit to match onEnter; otherwise a later entry would add the observer
    // again.
    centre->removeObserver(this, notice::kUploadImageBack);
    centre->postNotification(notice::kChangePicDlgClosed);
    HVRBaseDialog::onExit();
}

bool HVRChangeHeadPicDlg::onTouchBegan(Touch*, Event*) {
    // Clears the origin of the last drag; onTouchMoved takes a new one once this touch really
    // becomes a drag.
    m_dragOrigin = kNoDragOrigin;
    return true;
}

void HVRChangeHeadPicDlg::onTouchMoved(Touch* touch, Event*) {
    if (!m_table || !m_scrollContainer || !isTouchInside(m_scrollContainer.get(), touch)) return;
    const float dx = touch->getLocation().x - touch->getStartLocation().x;
    if (std::fabs(dx) <= kDragStart) return;
    // Taken once per drag. The distance is measured from the touch's start, so adding it to the
    // current offset instead would count earlier moves again.
    if (m_dragOrigin == kNoDragOrigin) m_dragOrigin = m_table->getContentOffset().x;
    // With six pages the content may go to minus five page widths and a little further; the same
    // over-drag is allowed to the right of the first page.
    const float lowest = static_cast<float>(1 - pageCount()) * kPageWidth - kOverDrag;
    const float x = std::max(std::min(dx + m_dragOrigin, kOverDrag), lowest);
    m_table->setContentOffset(Vec2(x - kPageInset, 0), false);
}

void HVRChangeHeadPicDlg::onTouchEnded(Touch* touch, Event*) {
    const bool onCover = m_touchCover && isTouchInside(m_touchCover.get(), touch);
    const bool onUserPic = m_setUserPicBtn && isTouchInside(m_setUserPicBtn.get(), touch);
    if (!onCover && !onUserPic) {
        closeAndRemove();
        return;
    }
    if (!m_table) return;
    // Positive when the finger moved left, towards later pages.
    const int dragged = static_cast<int>(touch->getStartLocation().x - touch->getLocation().x);
    // The step decides where truncation towards zero lands. Leaving the inset aside, from page 1 a
    // clear left drag to -1.2 widths gives -2.2, so page 2; a clear right drag to -0.8 gives page
    // 0; a small slip to -1.05 gives -1.55, so page 1 again.
    const float step = dragged > kSnapDistance ? -kPageWidth : (dragged < -kSnapDistance ? 0 : -kPageWidth / 2);
    float page = std::trunc((step + m_table->getContentOffset().x) / kPageWidth) * kPageWidth;
    // Over-dragging at either end settles on the first or last page.
    page = std::max(std::min(page, 0.0f), static_cast<float>(1 - pageCount()) * kPageWidth);
    m_table->setContentOffset(Vec2(page - kPageInset, 0), true);
    // Given the target rather than the table's offset, which may still be on its way because the
    // move is animated.
    setButtonState(page);
}

Size HVRChangeHeadPicDlg::tableCellSizeForIndex(TableView*, ssize_t idx) {
    return idx >= 0 && idx < pageCount() ? Size(kPageWidth, kPageHeight) : Size::ZERO;
}

Size HVRChangeHeadPicDlg::cellSizeForTable(TableView*) { return Size(kPageWidth, kPageHeight); }

TableViewCell* HVRChangeHeadPicDlg::tableCellAtIndex(TableView* table, ssize_t idx) {
    if (idx < 0 || idx >= pageCount()) return nullptr;
    auto* name = dynamic_cast<String*>(m_pictures->objectAtIndex(static_cast<size_t>(idx)));
    const std::string picture = name ? name->getString() : std::string();
    // A recycled cell still shows its former portrait, so it must be given the new name before it
    // is returned.
    if (auto* cell = dynamic_cast<HVRGeneralPicCell*>(table->dequeueCell())) {
        cell->setData(picture);
        return cell;
    }
    return HVRGeneralPicCell::create(picture);
}

ssize_t HVRChangeHeadPicDlg::numberOfCellsInTableView(TableView*) { return pageCount(); }

SelectorResolver::MenuItemHandler HVRChangeHeadPicDlg::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) {
    return {};
}

SelectorResolver::ControlHandler HVRChangeHeadPicDlg::onResolveCCBCCControlSelector(Ref* target,
                                                                                    const std::string& selectorName) {
    HVR_BIND_SELECTOR_TARGET_CHECK();
    HVR_BIND_CONTROL_SELECTOR("onResetPicClick", onResetPicClick);
    HVR_BIND_CONTROL_SELECTOR("onSetUserPicClick", onSetUserPicClick);
    return {};
}

// Runs during the layout load in initDialog. A name the layout lacks leaves its member empty,
// which is why the methods above test these members before use.
bool HVRChangeHeadPicDlg::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_scrollContainer", Node*, m_scrollContainer);
    HVR_BIND_MEMBER("m_touchCover", Node*, m_touchCover);
    HVR_BIND_MEMBER("m_resetPicBtn", ControlButton*, m_resetPicBtn);
    HVR_BIND_MEMBER("m_setUserPicBtn", ControlButton*, m_setUserPicBtn);
    HVR_BIND_MEMBER("m_btnText", HVRLabel*, m_btnText);
    HVR_BIND_MEMBER("m_goldNum", HVRLabel*, m_goldNum);
    HVR_BIND_MEMBER("m_goldIcon", Node*, m_goldIcon);
    HVR_BIND_MEMBER("m_packText", HVRLabel*, m_packText);
    HVR_BIND_MEMBER("m_packIcon", Node*, m_packIcon);
    HVR_BIND_MEMBER("m_pageFlag", Node*, m_pageFlag);
    HVR_BIND_MEMBER("m_bgColor", Node*, m_bgColor);
    HVR_BIND_MEMBER("m_PicTitle", HVRLabel*, m_PicTitle);
    return false;
}
