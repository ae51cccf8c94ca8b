/*
 * Lists the kingdom's offices on two tabs and lets the player appoint someone to the chosen one or
 * remove its holder. A touched row does not call the view: it posts a notice with its office id,
 * and both the rows on stage and the view react to it. The view then works out its buttons in
 * btnHandle, asks for confirmation and sends a command. A success callback changes the office
 * object first and then posts a refresh notice, on which the matching row reads that object again.
 * The chosen id is held twice, in the view and in a static shared by the rows, and the two are
 * reset together.
 */
#include "view/dialog/kingdom/KingdomAppointView.h"

#include <cmath>

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRCommonUtilsVisual.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/GUI/HVRTouchUtils.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRKingdomNotifications.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRNotificationCenter.h"
#include "command/KingdomCommands.h"
#include "command/NetResult.h"
#include "controller/HVRGameController.h"
#include "controller/HVRNetController.h"
#include "model/HVRDictReader.h"
#include "model/HVRGlobalData.h"
#include "model/HVROfficeInfo.h"
#include "model/HVRPlayerInfo.h"
#include "model/HVRRecordHelpers.h"
#include "view/dialog/HVRYesNoDlg.h"
#include "view/guiExt/HVRHeadImgNode.h"

using namespace engine;
using R = HVRDictReader;
namespace H = HVRRecordHelpers;

namespace {

constexpr float kRowWidth = 640, kRowHeight = 155, kPicture = 75;

int idOf(Ref* object) {
    auto* value = dynamic_cast<Integer*>(object);
    // -1 doubles as "nothing chosen", so a notice without an Integer clears the choice instead of
    // picking an office.
    return value ? value->getValue() : -1;
}

HVROfficeInfo* officeIn(const Array* offices, int id) {
    if (!offices) return nullptr;
    for (Ref* object : *offices) {
        // The cast is unchecked, so the array may hold nothing but HVROfficeInfo objects.
        auto* office = static_cast<HVROfficeInfo*>(object);
        if (office->id == id) return office;
    }
    return nullptr;
}

}  // namespace

// ---------------------------------------------------------------- the row

int& KingdomAppointCell::selected() {
    // One value for all rows, so a row that is built or reused after the click can still tell
    // whether its office is the chosen one. -1 means none.
    static int chosen = -1;
    return chosen;
}

KingdomAppointCell* KingdomAppointCell::create(HVROfficeInfo* info, Node* list) {
    auto* cell = new KingdomAppointCell();
    return autoreleasedOrNull(cell, cell->initWith(info, list));
}

KingdomAppointCell::KingdomAppointCell() = default;
KingdomAppointCell::~KingdomAppointCell() = default;

bool KingdomAppointCell::initWith(HVROfficeInfo* info, Node* list) {
    if (!CCTableViewTouchIFCell::init()) return false;
    if (!CCBLoadFile(kLayout, this, this)) return false;
    setContentSize(Size(kRowWidth, kRowHeight));
    m_list = list;
    m_headNode = HVRHeadImgNode::create();
    // Comes last because it fills the members bound by the layout and uses the head node created
    // just above.
    setData(info);
    return true;
}

void KingdomAppointCell::onEnter() {
    CCTableViewTouchIFCell::onEnter();
    HVRNotificationCenter* centre = HVRNotificationCenter::sharedNotificationCenter();
    // A row listens just while it is on stage. What it misses meanwhile is made up by setData,
    // which reads the shared choice and the office afresh.
    centre->addObserver(this, &KingdomAppointCell::clickCellHandle, notice::kClickOfficialsCellEvent);
    centre->addObserver(this, &KingdomAppointCell::refreshCell, notice::kRefreshOfficialsCellData);
    setTouchEnabled(true);
}

void KingdomAppointCell::onExit() {
    setTouchEnabled(false);
    HVRNotificationCenter* centre = HVRNotificationCenter::sharedNotificationCenter();
    centre->removeObserver(this, notice::kClickOfficialsCellEvent);
    centre->removeObserver(this, notice::kRefreshOfficialsCellData);
    CCTableViewTouchIFCell::onExit();
}

void KingdomAppointCell::clickCellHandle(Ref* object) {
    const int id = idOf(object);
    // Each listening row writes the same id here, so the order in which they are notified doesn't
    // matter. The row that was lit before turns itself off on the next line.
    selected() = id;
    if (m_selectNode) m_selectNode->setVisible(m_info && id == m_info->id);
}

void KingdomAppointCell::refreshCell(Ref* object) {
    // The notice carries just an id. The new holder is already in the office object this row
    // keeps, so filling the row again from it is enough.
    if (m_info && idOf(object) == m_info->id) setData(m_info.get());
}

void KingdomAppointCell::setData(HVROfficeInfo* info) {
    // A null office leaves the row showing what it had.
    if (!info) return;
    m_info = info;
    // Set on every fill, or a reused row would carry the highlight of the office it showed before.
    if (m_selectNode) m_selectNode->setVisible(selected() == info->id);
    const Color3B colour = info->effectColor();
    for (HVRLabel* line : {m_txt1.get(), m_txt2.get(), m_txt3.get()})
        if (line) line->setColor(colour);
    // Clears the former office's icon and head picture before new ones go in.
    if (m_iconNode) m_iconNode->removeAllChildren();
    if (m_nameTxt)
        m_nameTxt->setString(info->isVacant() ? info->name : HVRCommonUtils::cutWithDots(info->holderText(), 14, 14));
    if (m_iconNode) {
        // The office's shown icon goes in first. A custom picture is requested besides it just for
        // a held office whose picVer passes the check, and it gets the same size limit.
        if (Sprite* picture = HVRLoadSprite::createSprite(info->getShownIcon())) {
            HVRCommonUtils::setSpriteMaxSize(picture, kPicture, true);
            m_iconNode->addChild(picture);
        }
        if (!info->isVacant() && m_headNode && HVRCommonUtils::isUseCustomPic(info->picVer))
            m_headNode->initHeadImgUrl2(m_iconNode.get(), HVRCommonUtils::getCustomPicUrl(info->uid, info->picVer), 1.0f,
                                        kPicture, true, Vec2::ZERO);
    }
    HVRLabel* lines[] = {m_txt1.get(), m_txt2.get(), m_txt3.get()};
    Node* tips[] = {m_tipNode1.get(), m_tipNode2.get(), m_tipNode3.get()};
    // All three are hidden before the loop lights the needed ones. A row that had three tips lit
    // and now gets an office with one effect ends with just the first.
    for (Node* tip : tips)
        if (tip) tip->setVisible(false);
    const std::vector<std::string> effects = info->effectLines();
    // The row has three lines: with five effects the last two are not shown, and with none all
    // tips stay hidden.
    for (size_t k = 0; k < effects.size() && k < 3; ++k) {
        if (lines[k]) lines[k]->setString(effects[k]);
        if (tips[k]) tips[k]->setVisible(true);
    }
}

bool KingdomAppointCell::onTouchBegan(Touch* touch, Event*) {
    // Kept for onTouchEnded, which compares heights to tell a tap from a scroll.
    m_touchStart = touch->getLocation();
    return true;
}

void KingdomAppointCell::onTouchEnded(Touch* touch, Event*) {
    // Just vertical travel counts, as the list scrolls that way. More than kDrag means the player
    // was scrolling, and no office is chosen.
    if (!m_info || std::fabs(touch->getLocation().y - m_touchStart.y) > kDrag) return;
    // The touch must be inside the list as well as the row's click area, since a row scrolled
    // partly past the list's edge still reaches beyond it.
    if (!m_list || !isTouchInside(m_list, touch) || !m_clickArea || !isTouchInside(m_clickArea.get(), touch)) return;
    // Posting instead of setting the highlight here lets the previously chosen row, this row and
    // the view all update from one event.
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kClickOfficialsCellEvent,
                                                                        Integer::create(m_info->id));
}

bool KingdomAppointCell::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    // The quoted names are those the layout uses. One that differs leaves its member unset, which
    // is why the code above tests members before use.
    HVR_BIND_MEMBER("m_clickArea", Node*, m_clickArea);
    HVR_BIND_MEMBER("m_iconNode", Node*, m_iconNode);
    HVR_BIND_MEMBER("m_selectNode", Node*, m_selectNode);
    HVR_BIND_MEMBER("m_nameTxt", HVRLabel*, m_nameTxt);
    HVR_BIND_MEMBER("m_txt1", HVRLabel*, m_txt1);
    HVR_BIND_MEMBER("m_txt2", HVRLabel*, m_txt2);
    HVR_BIND_MEMBER("m_txt3", HVRLabel*, m_txt3);
    HVR_BIND_MEMBER("m_txtValue1", HVRLabel*, m_txtValue1);
    HVR_BIND_MEMBER("m_txtValue2", HVRLabel*, m_txtValue2);
    HVR_BIND_MEMBER("m_txtValue3", HVRLabel*, m_txtValue3);
    HVR_BIND_MEMBER("m_tipNode1", Node*, m_tipNode1);
    HVR_BIND_MEMBER("m_tipNode2", Node*, m_tipNode2);
    HVR_BIND_MEMBER("m_tipNode3", Node*, m_tipNode3);
    return false;
}

// ---------------------------------------------------------------- the view

KingdomAppointView::KingdomAppointView(const std::string& uid, const std::string& name) : m_uid(uid), m_name(name) {}

KingdomAppointView::~KingdomAppointView() {
    // Clears the list's plain pointers to this view before the view goes.
    if (m_list) {
        m_list->setDataSource(nullptr);
        m_list->setDelegate(nullptr);
    }
    // The flag is set once initView has loaded the sheet, so a view whose base init failed does
    // not release what it never took.
    if (m_sheetLoaded) HVRLoadSprite::doResourceByCommonIndex(310, false);
}

KingdomAppointView* KingdomAppointView::create(const std::string& uid, const std::string& name) {
    auto* view = new KingdomAppointView(uid, name);
    return autoreleasedOrNull(view, view->initView());
}

KingdomAppointView* KingdomAppointView::createByPlayerInfo(HVRPlayerInfo* player) {
    if (!player) return nullptr;
    auto* view = new KingdomAppointView(player->uid, player->name);
    // Set before initView, and kept so that appointedSuccess can write the new office onto this
    // player. A view made by create has no player and skips that step.
    view->m_player = player;
    return autoreleasedOrNull(view, view->initView());
}

bool KingdomAppointView::initView() {
    if (!HVRBaseDialog::init()) return false;
    HVRLoadSprite::doResourceByCommonIndex(310, true);
    m_sheetLoaded = true;
    Node* root = CCBLoadFile(kLayout, this, this);
    if (!root) return false;
    setContentSize(root->getContentSize());
    if (m_viewBg) {
        // The growth is measured around changeBGHeight. If the background goes from 800 to 900,
        // the list becomes 100 taller, and the list and both buttons move down by 100.
        const float before = m_viewBg->getContentSize().height;
        changeBGHeight(m_viewBg.get());
        const float grow = m_viewBg->getContentSize().height - before;
        if (m_infoList) {
            const Size area = m_infoList->getContentSize();
            m_infoList->setContentSize(Size(area.width, area.height + grow));
        }
        for (Node* node : {m_infoList.get(), static_cast<Node*>(m_appointBtn.get()), static_cast<Node*>(m_removeBtn.get())})
            if (node) node->setPositionY(node->getPositionY() - grow);
        // Hidden once its growth has been measured; the sizes taken from it remain in use.
        m_viewBg->setVisible(false);
    }
    m_list = createVerticalListIn(m_infoList.get(), this, this, 0);
    if (m_tab1) {
        // The disabled tab is the one being shown. It matches showPlaces(1, 8) below.
        m_tab1->setEnabled(false);
        setButtonTitle(m_tab1.get(), H::text("110026").c_str());
    }
    if (m_tab2) {
        m_tab2->setEnabled(true);
        setButtonTitle(m_tab2.get(), H::text("110027").c_str());
    }
    if (m_appointBtn) setButtonTitle(m_appointBtn.get(), H::text("110064").c_str());
    if (m_removeBtn) setButtonTitle(m_removeBtn.get(), H::text("110068").c_str());
    // m_offices holds the offices of both tabs, and m_shown holds those of the current tab. They
    // share the same objects, so a holder written through one is seen through the other.
    m_offices = HVROfficeInfo::officeArray();
    m_shown = Array::create();
    showPlaces(1, 8);
    m_chosen = -1;
    // The rows' choice is static and outlives a dialog, so without this an office chosen last time
    // would be lit again while m_chosen says none.
    KingdomAppointCell::selected() = -1;
    // The list is drawn at once from what is known, and drawn again by getOfficersData when the
    // officers arrive.
    refreshData();
    auto* command = new KingdomOfficersCommand();
    command->setSuccessCallback(CallFuncO::create(this, &KingdomAppointView::getOfficersData, nullptr));
    command->sendAndRelease();
    return true;
}

void KingdomAppointView::showPlaces(int first, int last) {
    // Both arrays must exist by now. Emptying this one removes offices from the shown list but not
    // from m_offices.
    m_shown->removeAllObjects();
    for (int place = first; place <= last; ++place)
        if (HVROfficeInfo* office = HVROfficeInfo::officeAt(m_offices.get(), place)) m_shown->addObject(office);
}

void KingdomAppointView::onEnter() {
    HVRBaseDialog::onEnter();
    setTitleName(H::text("110069"));
    setTouchEnabled(true);
    HVRNotificationCenter::sharedNotificationCenter()->addObserver(this, &KingdomAppointView::clickCellHandle,
                                                                   notice::kClickOfficialsCellEvent);
}

void KingdomAppointView::onExit() {
    setTouchEnabled(false);
    HVRNotificationCenter::sharedNotificationCenter()->removeObserver(this, notice::kClickOfficialsCellEvent);
    HVRBaseDialog::onExit();
}

void KingdomAppointView::cleanup() {
    HVRNetController::shared()->cancelForTarget(this);
    HVRBaseDialog::cleanup();
}

void KingdomAppointView::getOfficersData(Ref* result) {
    Dictionary* params = NetResult::dataDictionary(result);
    // A reply without data leaves the offices and the list as they are.
    if (!params) return;
    HVROfficeInfo::applyOfficers(m_offices.get(), params);
    refreshData();
}

void KingdomAppointView::refreshData() {
    if (m_list) m_list->reloadData();
    btnHandle();
}

// Searches the current tab alone, so an id from the other tab gives null.
HVROfficeInfo* KingdomAppointView::shownOffice(int id) const { return officeIn(m_shown.get(), id); }

void KingdomAppointView::btnHandle() {
    bool holds = false;
    // Walks the offices of both tabs, not just the shown one, because a player who holds an office
    // on the other tab must not be given a second.
    for (Ref* object : *m_offices) {
        auto* office = static_cast<HVROfficeInfo*>(object);
        if (office->id == m_chosen && m_appointBtn) m_appointBtn->setVisible(office->uid.empty());
        // A vacant office has an empty uid, so without the first test an empty m_uid would match
        // it and count as holding an office.
        if (!m_uid.empty() && office->uid == m_uid) holds = true;
    }
    // With nothing chosen, the appoint button stays in view but greyed, and the remove button is
    // hidden.
    if (m_chosen == -1) {
        if (m_appointBtn) {
            m_appointBtn->setEnabled(false);
            m_appointBtn->setVisible(true);
        }
        if (m_removeBtn) {
            m_removeBtn->setEnabled(false);
            m_removeBtn->setVisible(false);
        }
        return;
    }
    // For a player who already holds an office, choosing a vacant one shows the appoint button
    // greyed. Choosing a held one hides it and brings up the remove button instead.
    if (m_appointBtn) m_appointBtn->setEnabled(!holds);
    // Taken from the appoint button's visibility, so the two are never shown together. The loop
    // above must therefore have run first.
    const bool remove = m_appointBtn && !m_appointBtn->isVisible();
    if (m_removeBtn) {
        m_removeBtn->setEnabled(remove);
        m_removeBtn->setVisible(remove);
    }
}

void KingdomAppointView::clickCellHandle(Ref* object) {
    m_chosen = idOf(object);
    btnHandle();
}

void KingdomAppointView::onClickTab1(Ref*, Control::EventType) {
    if (m_tab1) m_tab1->setEnabled(false);
    if (m_tab2) m_tab2->setEnabled(true);
    m_chosen = -1;
    // Both copies of the choice are cleared before refreshData, since the rows read this one while
    // they are filled and btnHandle reads the other.
    KingdomAppointCell::selected() = -1;
    showPlaces(1, 8);
    refreshData();
}

void KingdomAppointView::onClickTab2(Ref*, Control::EventType) {
    if (m_tab2) m_tab2->setEnabled(false);
    if (m_tab1) m_tab1->setEnabled(true);
    m_chosen = -1;
    KingdomAppointCell::selected() = -1;
    // The second tab covers places 9 to 16, following on from the first tab's 1 to 8.
    showPlaces(9, 16);
    refreshData();
}

void KingdomAppointView::onClickAppointBtn(Ref*, Control::EventType) {
    if (m_chosen == -1) return;
    // Locked while the world clock is before the office's appointment time.
    if (HVROfficeInfo* office = shownOffice(m_chosen)) {
        // With an appointment time of 1000 and a world time of 940, 60 is left and a countdown is
        // shown instead of the question. An appointment time of 0 means no lock.
        const int left = static_cast<int>(office->appointTime) - HVRGlobalData::shared()->getWorldTime();
        if (office->appointTime > 0 && left > 0) {
            HVRYesNoDlg::show(H::text("138159", {"", HVRCommonUtils::timeLeftToCountDown(left)}), std::function<void()>());
            return;
        }
    }
    const std::string message =
        H::text("110083", {"", m_name, HVRCommonUtils::getNameById(std::to_string(m_chosen))});
    // Nothing is sent until the player confirms; appointedFun then reads m_chosen.
    HVRYesNoDlg::show(message, [this] { appointedFun(); });
}

void KingdomAppointView::appointedFun() {
    auto* command = new KingdomExecCommand();
    // Type 0 appoints and type 1, in removeAppointedFun, removes. Both send the office id as a
    // decimal string in "posId".
    command->putParam("type", Integer::create(0));
    command->putParam("uid", String::create(m_uid));
    command->putParam("posId", String::create(std::to_string(m_chosen)));
    command->setSuccessCallback(CallFuncO::create(this, &KingdomAppointView::appointedSuccess, nullptr));
    command->sendAndRelease();
    HVRGameController::getInstance()->showWaitInterface();
}

void KingdomAppointView::appointedSuccess(Ref* result) {
    Dictionary* params = NetResult::dataDictionary(result);
    if (!params) return;
    const std::string posId = R::getString(params, "posId");
    if (m_player) m_player->officer = posId;
    if (HVROfficeInfo* office = shownOffice(std::atoi(posId.c_str()))) {
        // The office is filled before the notice below, because the row redraws from this object
        // and btnHandle looks at its uid to swap the buttons.
        office->uid = R::getString(params, "uid");
        office->playerPic = R::getString(params, "pic");
        office->playerName = R::getString(params, "name");
        office->abbr = R::getString(params, "abbr");
    }
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kRefreshOfficialsCellData,
                                                                        Integer::create(m_chosen));
    btnHandle();
}

void KingdomAppointView::onRemoveAppointedBtn(Ref*, Control::EventType) {
    if (m_chosen == -1) return;
    HVROfficeInfo* office = shownOffice(m_chosen);
    const std::string message = H::textFromOne("110084", {office ? office->playerName : "",
                                                          HVRCommonUtils::getNameById(std::to_string(m_chosen))});
    HVRYesNoDlg::show(message, [this] { removeAppointedFun(); });
}

void KingdomAppointView::removeAppointedFun() {
    HVROfficeInfo* office = shownOffice(m_chosen);
    // Checked again after the confirmation, since the command names the holder by uid and a vacant
    // or unlisted office has none to send.
    if (!office || office->uid.empty()) return;
    auto* command = new KingdomExecCommand();
    command->putParam("type", Integer::create(1));
    command->putParam("uid", String::create(office->uid));
    command->putParam("posId", String::create(std::to_string(m_chosen)));
    command->setSuccessCallback(CallFuncO::create(this, &KingdomAppointView::removeAppointedSuccess, nullptr));
    command->sendAndRelease();
    // Greyed at once so that a second press doesn't send the removal twice. btnHandle sets it
    // again after the reply or the next choice.
    if (m_removeBtn) m_removeBtn->setEnabled(false);
    HVRGameController::getInstance()->showWaitInterface();
}

void KingdomAppointView::removeAppointedSuccess(Ref*) {
    if (HVROfficeInfo* office = shownOffice(m_chosen)) {
        // An empty uid is what makes btnHandle treat the office as vacant, so the appoint button
        // returns in place of the remove button.
        office->uid.clear();
        office->playerPic.clear();
        office->playerName.clear();
    }
    // Posted after the holder is cleared, so the row fills itself from the vacant office.
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kRefreshOfficialsCellData,
                                                                        Integer::create(m_chosen));
    btnHandle();
}

ssize_t KingdomAppointView::numberOfCellsInTableView(TableView*) { return static_cast<ssize_t>(m_shown->count()); }

Size KingdomAppointView::cellSizeForTable(TableView*) { return Size(kRowWidth, kRowHeight); }

Size KingdomAppointView::tableCellSizeForIndex(TableView* table, ssize_t index) {
    if (index < 0 || index >= numberOfCellsInTableView(table)) return Size::ZERO;
    return Size(kRowWidth, kRowHeight);
}

TableViewCell* KingdomAppointView::tableCellAtIndex(TableView* table, ssize_t index) {
    if (index < 0 || index >= numberOfCellsInTableView(table)) return nullptr;
    // The index is a position in the current tab's list, not an office id, and gaps in the places
    // make the two differ.
    auto* office = static_cast<HVROfficeInfo*>(m_shown->objectAtIndex(static_cast<size_t>(index)));
    auto* cell = dynamic_cast<KingdomAppointCell*>(table->dequeueCell());
    // A reused row gets its highlight, icon and tips from the new office through setData. It can
    // keep its list node, as all rows of this view get the same one.
    if (cell) cell->setData(office);
    else cell = KingdomAppointCell::create(office, m_infoList.get());
    return cell;
}

bool KingdomAppointView::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_viewBg", Node*, m_viewBg);
    HVR_BIND_MEMBER("m_infoList", Node*, m_infoList);
    HVR_BIND_MEMBER("m_tab1", ControlButton*, m_tab1);
    HVR_BIND_MEMBER("m_tab2", ControlButton*, m_tab2);
    HVR_BIND_MEMBER("m_appointBtn", ControlButton*, m_appointBtn);
    HVR_BIND_MEMBER("m_removeBtn", ControlButton*, m_removeBtn);
    return false;
}

SelectorResolver::ControlHandler KingdomAppointView::onResolveCCBCCControlSelector(Ref* target,
                                                                                   const std::string& selectorName) {
    HVR_BIND_SELECTOR_TARGET_CHECK();
    // These names must match the layout's. A control with another name gets the empty handler at
    // the end.
    HVR_BIND_CONTROL_SELECTOR("onClickTab1", onClickTab1);
    HVR_BIND_CONTROL_SELECTOR("onClickTab2", onClickTab2);
    HVR_BIND_CONTROL_SELECTOR("onClickAppointBtn", onClickAppointBtn);
    HVR_BIND_CONTROL_SELECTOR("onRemoveAppointedBtn", onRemoveAppointedBtn);
    return {};
}
