/*
 * Shows one owned piece, found again by its uuid at every redraw, with its sockets and a scrolling
 * list of attribute rows. Loading the layout in init binds the member nodes; the row node then
 * moves into a scroll view before updateData and updateCellData fill the dialog. A touch that ends
 * on a socket goes to onButton, which adds a take-off or put-on view to m_infoList. When the parts
 * change, the notification runs updateCellData again, which redraws the sockets and moves a put-on
 * view that is still open to the next free socket.
 */
#include "view/dialog/equip/HVREquipInfoDlg.h"

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRCommonUtilsVisual.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/GUI/HVRTouchUtils.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRNotificationCenter.h"
#include "Ext/HVRWorkshopNotifications.h"
#include "controller/HVRDialogController.h"
#include "controller/HVREquipmentController.h"
#include "controller/HVRToolController.h"
#include "model/HVRRecordHelpers.h"
#include "view/dialog/equip/AZEquipTakeOffView.h"
#include "view/dialog/equip/HVREquipPutOnDlg.h"
#include "view/dialog/equip/HVREquipmentInfoCell.h"

using namespace engine;
namespace H = HVRRecordHelpers;

namespace {

constexpr int kSheets[] = {4, 500};
constexpr float kHeadSize = 150;
constexpr float kSocketSize = 107;
// The select frame's x for sockets 0 to 3. onSelectButton checks its index against kSockets, so
// this table needs an entry for each socket.
constexpr float kSelectX[] = {-217, -81, 55, 193};
const Vec2 kSubViewAt(-55, -110);
// The two socket pictures double as node names, which socketPicture reads back. A part's frame
// differs by colour, so it carries the fixed name kPartPicture instead.
constexpr const char* kOpenSocket = "EqNew_add.png";
constexpr const char* kLockedSocket = "EqNew_Plug_in_unlock.png";
constexpr const char* kPartPicture = "part";

// Gives null when the picture yields no sprite, so callers test the result before adding it.
Sprite* scaledSprite(const std::string& picture, float size) {
    Sprite* sprite = HVRLoadSprite::createSprite(picture);
    if (sprite) HVRCommonUtils::setSpriteMaxSize(sprite, size, true);
    return sprite;
}

std::string numbered(const char* format, int n) { return HVRCommonUtils::format(format, n); }

}  // namespace

HVREquipInfoDlg* HVREquipInfoDlg::create(const std::string& uuid) {
    // Checked before anything is built. The piece can still go away while the dialog is open, so
    // updateCellData looks it up and tests it again.
    if (uuid.empty() || !HVREquipmentController::getInstance()->getEquipmentByUuid(uuid)) return nullptr;
    auto* dialog = new (std::nothrow) HVREquipInfoDlg();
    if (!dialog) return nullptr;
    return autoreleasedOrNull(dialog, dialog->init(uuid));
}

HVREquipInfoDlg::~HVREquipInfoDlg() {
    // The flag stays false if the base init failed, so sheets that were not taken are not given
    // back.
    if (m_holdsSheets)
        for (int sheet : kSheets) HVRLoadSprite::doResourceByCommonIndex(sheet, false);
}

bool HVREquipInfoDlg::init(const std::string& uuid) {
    if (!HVRBaseDialog::init()) return false;
    m_uuid = uuid;
    for (int sheet : kSheets) HVRLoadSprite::doResourceByCommonIndex(sheet, true);
    m_holdsSheets = true;
    // This call sets the bound members, so the tests on m_infoList and m_cellNode below have to
    // come after it.
    if (Node* layout = CCBLoadFile(kLayout, this, this)) setContentSize(layout->getContentSize());
    if (m_infoList) {
        m_scroll = ScrollView::create(m_infoList->getContentSize());
        m_scroll->setDirection(ScrollView::Direction::VERTICAL);
        m_infoList->addChild(m_scroll.get());
        if (m_cellNode) {
            // The extra reference carries the node from its old parent to the scroll view, which
            // takes its own; the release afterwards balances it.
            m_cellNode->retain();
            m_cellNode->removeFromParent();
            m_cellNode->setAnchorPoint(Vec2(0, 1));
            m_cellNode->setPosition(Vec2(-252, 2));
            m_scroll->addChild(m_cellNode.get());
            m_cellNode->release();
        }
    }
    updateData();
    updateCellData();
    return true;
}

void HVREquipInfoDlg::onEnter() {
    HVRBaseDialog::onEnter();
    setTouchEnabled(true);
    // Paired with the removal in onExit under the same name, so the redraw is triggered only while
    // the dialog is on stage.
    HVRNotificationCenter::sharedNotificationCenter()->addObserver(this, &HVREquipInfoDlg::updateCellData,
                                                                   notice::kUpdateEquipPart, nullptr);
}

void HVREquipInfoDlg::onExit() {
    setTouchEnabled(false);
    HVRNotificationCenter::sharedNotificationCenter()->removeObserver(this, notice::kUpdateEquipPart);
    HVRBaseDialog::onExit();
}

// Draws what depends on the definition alone: name, frame and icon. A change of parts needs only
// updateCellData.
void HVREquipInfoDlg::updateData() {
    const HVREquipmentInfo* definition = HVREquipmentController::getInstance()->getEquipmentInfoByUuid(m_uuid);
    if (!definition) return;
    if (m_text_name) m_text_name->setString(H::text(definition->name));
    if (!m_headNode) return;
    m_headNode->removeAllChildren();
    // The z orders 10 and 20 keep the icon above its frame, here and in the sockets.
    if (Sprite* frame = scaledSprite(HVREquipmentController::getInstance()->getToolEqBgByColor(definition->color), kHeadSize))
        m_headNode->addChild(frame, 10);
    if (Sprite* icon = scaledSprite(definition->icon + ".png", kHeadSize)) m_headNode->addChild(icon, 20);
}

HVREquipPutOnDlg* HVREquipInfoDlg::getPutOnView() const {
    // The view closes itself; then it is no longer the open one.
    return m_putOn && m_putOn->getParent() ? m_putOn.get() : nullptr;
}

// Returns the name of the holder's first named child. A filled socket holds a frame named "part"
// and an icon left unnamed, so the answer is "part"; an index out of range, an unbound holder or
// an empty one gives "".
std::string HVREquipInfoDlg::socketPicture(int socket) const {
    if (socket < 0 || socket >= kSockets || !m_rwdPicNode[static_cast<size_t>(socket)]) return "";
    Node* holder = m_rwdPicNode[static_cast<size_t>(socket)].get();
    for (Node* child : holder->getChildren())
        if (!child->getName().empty()) return child->getName();
    return "";
}

// Clears rows and sockets, then fills the sockets in three steps that share one count: installed
// parts, open sockets, locked sockets. With a socket count of 3 and one part, socket 0 shows the
// part, 1 and 2 the open picture and 3 the lock. Without a definition the count is 0 and all four
// are locked.
void HVREquipInfoDlg::updateCellData(Ref*) {
    HVREquipmentController* workshop = HVREquipmentController::getInstance();
    const EQUIP_ON_INFO* piece = workshop->getEquipmentByUuid(m_uuid);
    const HVREquipmentInfo* definition = workshop->getEquipmentInfoByUuid(m_uuid);
    // Once the put-on view has left its parent, its reference is dropped and the select frame
    // hidden. A take-off view is not remembered in m_putOn, so a redraw after it hides the frame
    // too.
    if (!getPutOnView()) {
        m_putOn = nullptr;
        if (m_select) m_select->setVisible(false);
    }
    if (m_cellNode) m_cellNode->removeAllChildren();
    for (auto& holder : m_rwdPicNode)
        if (holder) holder->removeAllChildren();
    // The old rows and pictures are already gone here, so a piece no longer owned leaves an empty
    // display.
    if (!piece) return;
    const int sockets = definition ? definition->socketCount : 0;
    if (HVREquipPutOnDlg* putOn = getPutOnView()) {
        // The next free socket equals the number of parts, held to the last open one. With 3
        // sockets, 2 parts give index 2, and 3 parts also give 2.
        const int next = std::min(static_cast<int>(piece->partList.size()), std::max(sockets - 1, 0));
        onSelectButton(next);
        putOn->setIndex(next);
    }
    HVRToolController* tools = HVRToolController::getInstance();
    int socket = 0;
    if (sockets > 0) {
        for (int partId : piece->partList) {
            if (socket >= kSockets) break;
            if (Node* holder = m_rwdPicNode[static_cast<size_t>(socket)].get()) {
                HVRToolInfo* item = tools->getToolInfoById(partId);
                if (Sprite* frame = scaledSprite(workshop->getToolEqBgByColor(item->color), kSocketSize)) {
                    frame->setName(kPartPicture);
                    holder->addChild(frame, 10);
                }
                if (Sprite* icon = scaledSprite(HVRCommonUtils::getIcon(std::to_string(partId)), kSocketSize)) holder->addChild(icon, 20);
            }
            // Counted even when the holder is unbound, so later parts stay in their own sockets.
            ++socket;
        }
        // Goes on from where the parts ended; the limit of kSockets covers a definition with more
        // than four sockets.
        for (; socket < std::min(sockets, kSockets); ++socket)
            if (Node* holder = m_rwdPicNode[static_cast<size_t>(socket)].get())
                if (Sprite* open = scaledSprite(kOpenSocket, kSocketSize)) {
                    open->setName(kOpenSocket);
                    holder->addChild(open);
                }
    }
    for (int locked = std::max(sockets, 0); locked < kSockets; ++locked)
        if (Node* holder = m_rwdPicNode[static_cast<size_t>(locked)].get()) {
            // Parts are drawn without regard to the socket count, so a holder may already be
            // filled. With 2 sockets and 3 parts, the third part is cleared here and replaced by
            // the lock.
            holder->removeAllChildren();
            if (Sprite* lock = HVRLoadSprite::createSprite(kLockedSocket)) {
                lock->setName(kLockedSocket);
                holder->addChild(lock);
            }
        }
    const float y = HVREquipmentInfoCell::fillRows(m_cellNode.get(), m_uuid, Color3B(133, 136, 137));
    if (m_scroll && m_infoList) {
        // The offset puts the top of the content at the top of the view. With a list 400 high and
        // y = 572, the content is 600 high and the offset -200; for y = 172 it is 200 high and the
        // offset +200.
        m_scroll->setContentSize(Size(m_infoList->getContentSize().width, y + 28));
        m_scroll->setContentOffset(Vec2(0, m_infoList->getContentSize().height - (y + 28)), false);
    }
}

void HVREquipInfoDlg::onSelectButton(int socket) {
    if (!m_select || socket < 0 || socket >= kSockets) return;
    m_select->setVisible(true);
    m_select->setPositionX(kSelectX[socket]);
}

// Opens the view that fits the tapped socket. With 3 sockets and 1 part, a tap on socket 0 opens
// the take-off view, while a tap on socket 2 opens the put-on view for socket 1 and moves the
// select frame there. The old selection is dropped first, so a tap on a locked socket leaves none.
void HVREquipInfoDlg::onButton(int socket) {
    if (m_select) m_select->setVisible(false);
    m_putOn = nullptr;
    HVREquipmentController* workshop = HVREquipmentController::getInstance();
    EQUIP_ON_INFO* piece = workshop->getEquipmentByUuid(m_uuid);
    const HVREquipmentInfo* definition = workshop->getEquipmentInfoByUuid(m_uuid);
    const int sockets = definition ? definition->socketCount : 0;
    if (!piece || sockets == 0 || socket >= sockets || socket < 0 || !m_infoList) return;
    onSelectButton(socket);
    const int installed = static_cast<int>(piece->partList.size());
    if (socket < installed) {
        HVREquipmentPartsInfo* part = workshop->getPartInfo(piece->partList[static_cast<size_t>(socket)]);
        if (AZEquipTakeOffView* takeOff = AZEquipTakeOffView::create(piece, part)) {
            takeOff->setIndex(socket);
            takeOff->setPosition(kSubViewAt);
            m_infoList->addChild(takeOff);
        }
        return;
    }
    // Parts always go into the first free socket.
    if (HVREquipPutOnDlg* putOn = HVREquipPutOnDlg::create(piece)) {
        if (socket != installed) onSelectButton(installed);
        putOn->setIndex(installed);
        putOn->setPosition(kSubViewAt);
        m_infoList->addChild(putOn);
        // Kept so that updateCellData can move the open view on after a part is installed.
        m_putOn = putOn;
    }
}

// A touch outside m_viewBg closes the dialog and is not claimed, so no end event follows for it. A
// touch inside arms onTouchEnded.
bool HVREquipInfoDlg::onTouchBegan(Touch* touch, Event*) {
    if (!m_viewBg || !isTouchInside(m_viewBg.get(), touch)) {
        HVRDialogController::getInstance()->removeDialog(this);
        return false;
    }
    m_armed = true;
    return true;
}

void HVREquipInfoDlg::onTouchEnded(Touch* touch, Event*) {
    if (!m_armed) return;
    m_armed = false;
    for (int socket = 0; socket < kSockets; ++socket)
        if (m_rwdBtn[static_cast<size_t>(socket)] && isTouchInside(m_rwdBtn[static_cast<size_t>(socket)].get(), touch)) {
            onButton(socket);
            return;
        }
    // A tap inside the dialog but on no socket button ends the selection.
    if (m_select) m_select->setVisible(false);
    m_putOn = nullptr;
}

bool HVREquipInfoDlg::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_infoList", Node*, m_infoList);
    HVR_BIND_MEMBER("m_viewBg", Node*, m_viewBg);
    HVR_BIND_MEMBER("m_headNode", Node*, m_headNode);
    HVR_BIND_MEMBER("m_text_name", HVRLabel*, m_text_name);
    HVR_BIND_MEMBER("m_cellNode", Node*, m_cellNode);
    HVR_BIND_MEMBER("m_select", Node*, m_select);
    for (int i = 0; i < kSockets; ++i) {
        // The layout counts from 1 and the arrays from 0: "m_rwdPicNode1" and "m_rwd1Btn" belong
        // to socket 0.
        HVR_BIND_MEMBER(numbered("m_rwdPicNode%d", i + 1).c_str(), Node*, m_rwdPicNode[static_cast<size_t>(i)]);
        HVR_BIND_MEMBER(numbered("m_rwd%dBtn", i + 1).c_str(), Node*, m_rwdBtn[static_cast<size_t>(i)]);
    }
    return false;
}
