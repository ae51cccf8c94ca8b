/*
 * Shows the wounded soldiers as a table of rows, lets the player choose how many of each type to
 * heal, and starts the healing for resources or gold. The chosen counts live in the treatNum
 * fields of the shared treats table, not in the rows, so rows can be reused and the dialog can sum
 * them at any time. A row writes its count there and posts kTreatNumChange; the dialog answers in
 * refreshTreatNum with needs, time and gold price. The heal buttons go through treat, which sends
 * a command or first offers to buy the missing resources. Counts are collected before
 * resetTreatNum clears them.
 */
#include "view/dialog/hospital/HVRHospitalDlg.h"

#include <algorithm>
#include <new>

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/CCSliderBar.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRCommonUtilsIcons.h"
#include "Ext/GUI/HVRCommonUtilsVisual.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRCityNotifications.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRNotificationCenter.h"
#include "Ext/HVRNumberText.h"
#include "command/QueueCommands.h"
#include "controller/HVRArmyController.h"
#include "controller/HVRBuildingController.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRNotices.h"
#include "controller/HVRQueueController.h"
#include "controller/HVRSoundController.h"
#include "model/HVRArmyInfo.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"
#include "model/HVRTreatInfo.h"
#include "view/dialog/HVRBuyResConfirmDlg.h"
#include "view/dialog/building/HVRBuildingInfoMoreDlg.h"
#include "view/dialog/building/HVRMainCityDlg.h"
#include "Ext/HVRCountEntry.h"
#include "view/dialog/hospital/HVRFireSoldierDlg.h"
#include "view/dialog/HVRUseResToolDlg.h"
#include "view/dialog/tip/HVRTipsDlg.h"

using namespace engine;
namespace H = HVRRecordHelpers;

namespace {

constexpr int kGridTag = 100;

HVRGlobalData* data() { return HVRGlobalData::shared(); }

// Narrows the 64-bit sums to int by cutting instead of wrapping: 3,000,000,000 becomes 2147483647.
// The lower bound is the negative of the upper one.
int clampInt(long long value) {
    return static_cast<int>(std::max<long long>(-2147483647LL, std::min<long long>(2147483647LL, value)));
}

// No wounded or no hospital capacity: nothing can be chosen.
bool anythingToHeal() {
    HVRArmyController* army = HVRArmyController::getInstance();
    // The smaller of the two numbers decides: 120 wounded with a capacity of 0 give 0, so every
    // row is locked.
    return std::min(army->getTotalDead(), army->getMaxNumByType(2, false)) > 0;
}

void playHealSound() { HVRSoundController::sharedSound()->playEffects("harvest_restoration"); }

}  // namespace

// --- the row ---

HVRHospitalCell* HVRHospitalCell::create(const std::string& soldierId, int buildingKey) {
    auto* cell = new (std::nothrow) HVRHospitalCell();
    if (!cell) return nullptr;
    return autoreleasedOrNull(cell, cell->init(soldierId, buildingKey));
}

HVRHospitalCell::~HVRHospitalCell() {
    // Detached so that an edit box still held elsewhere cannot call back into a destroyed row.
    if (m_editBox) m_editBox->setDelegate(nullptr);
}

// Builds the row once for its first soldier type; later types come in through setData. The id is
// set before refreshView, which finds all its data by it, and the layout is loaded before any
// bound member is used.
bool HVRHospitalCell::init(const std::string& soldierId, int buildingKey) {
    if (!TableViewCell::init()) return false;
    m_soldierId = soldierId;
    m_buildingKey = buildingKey;
    Node* root = CCBLoadFile(kLayout, this, this);
    if (!root) return false;
    setContentSize(root->getContentSize());

    Scale9Sprite* track = HVRLoadSprite::createScale9Sprite("bar4_bg.png");
    Sprite* progress = HVRLoadSprite::createSprite("bar4_bar_blue.png");
    Sprite* thumb = HVRLoadSprite::createSprite("bar2_btn.png");
    if (track) {
        track->setAnchorPoint(Vec2(0.5f, 0.5f));
        track->setPosition(Vec2(142, 16));
        track->setPreferredSize(Size(285, 15));
    }
    m_slider = CCSliderBar::createSlider(track, progress, thumb);
    if (m_slider) {
        m_slider->setMinimumValue(0);
        m_slider->setMaximumValue(1);
        const float width = progress ? progress->getContentSize().width : 0;
        // Stretches the bar picture to 280 wide: a picture 56 wide gets a scale of 5. Without a
        // picture the scale stays 1, which avoids a division by 0.
        m_slider->setProgressScaleX(width > 0 ? 280 / width : 1);
        m_slider->setTag(1);
        m_slider->setLimitMoveValue(0);
        // The same touch priority as the table that holds the rows.
        m_slider->setTouchPriority(3);
        m_slider->addTargetWithActionForControlEvents(
            this, [this](Ref* sender, Control::EventType event) { sliderCallBack(sender, event); },
            Control::EventType::VALUE_CHANGED);
        if (m_sliderContainer) m_sliderContainer->addChild(m_slider.get(), 1);
    }
    const Size boxSize = m_editBoxNode ? m_editBoxNode->getContentSize() : Size(120, 40);
    m_editBox = EditBox::create(boxSize, HVRLoadSprite::createScale9Sprite("hospital_text_bg1.png"));
    if (m_editBox) {
        m_editBox->setInputMode(EditBox::InputMode::NUMERIC);
        m_editBox->setText("0");
        m_editBox->setMaxLength(kMaxTextLength);
        m_editBox->setReturnType(EditBox::KeyboardReturnType::DONE);
        m_editBox->setDelegate(this);
        m_editBox->setPosition(Vec2(boxSize.width / 2, boxSize.height / 2));
        if (m_editBoxNode) m_editBoxNode->addChild(m_editBox.get());
    }
    // The edit box shows the count, so this label stays hidden, though refreshNum keeps its text
    // up to date.
    if (m_numText) m_numText->setVisible(false);
    refreshView();
    return true;
}

// The result points into the shared table, so writing through it changes the data that the dialog
// sums. It is looked up at each use and not stored, because an entry may be gone after an update;
// null then means there is no such entry.
HVRTreatInfo* HVRHospitalCell::entry() const {
    if (m_soldierId.empty()) return nullptr;
    auto& treats = data()->treats;
    const auto found = treats.find(m_soldierId);
    return found == treats.end() ? nullptr : &found->second;
}

int HVRHospitalCell::getWounded() const {
    const HVRTreatInfo* treat = entry();
    return treat ? std::max(0, treat->dead) : 0;
}

// Reads the stored count cut to the range from 0 to the wounded, without writing it back. With
// treatNum 50 and 30 wounded it gives 30.
int HVRHospitalCell::getCount() const {
    const HVRTreatInfo* treat = entry();
    return treat ? std::max(0, std::min(treat->treatNum, getWounded())) : 0;
}

// Gives a reused row another soldier type. The controls are kept, and refreshView replaces all
// that depends on the id.
void HVRHospitalCell::setData(const std::string& soldierId) {
    m_soldierId = soldierId;
    refreshView();
}

void HVRHospitalCell::showSliderFor(int count) {
    if (!m_slider) return;
    const int wounded = getWounded();
    // Tells sliderCallBack that the row itself moves the thumb. Reading the value back could lose
    // one soldier: 7 of 10 is a float just under 0.7, which would be cut to 6.
    m_settingSlider = true;
    m_slider->setValue(wounded > 0 ? static_cast<float>(static_cast<double>(count) / wounded) : 0.f);
    m_settingSlider = false;
}

// Redraws the whole row from the shared data and settles m_selectable, which setCount and
// sliderCallBack check before they write. It ends in refreshNum, so a redraw also posts
// kTreatNumChange, except when the entry is missing.
void HVRHospitalCell::refreshView() {
    // Cleared before the early return below, so that a reused row does not keep the picture of its
    // previous soldier.
    if (m_armyIconContainer) m_armyIconContainer->removeAllChildren();
    HVRTreatInfo* treat = entry();
    m_selectable = treat && treat->dead > 0 && anythingToHeal();
    // The casts bring the slider and the buttons to one pointer type, which the list needs.
    for (Control* control : {static_cast<Control*>(m_slider.get()), static_cast<Control*>(m_addBtn.get()),
                             static_cast<Control*>(m_subBtn.get())})
        if (control) control->setEnabled(m_selectable);
    if (m_editBox) m_editBox->setEnabled(m_selectable);
    if (m_bg) m_bg->setVisible(treat != nullptr);
    // Without an entry the row is already locked and its background hidden, and there is no count
    // to store or post.
    if (!treat) return;
    const auto& soldiers = data()->soldiers;
    const auto soldier = soldiers.find(m_soldierId);
    if (soldier != soldiers.end()) {
        setLabelText(m_nameText.get(), soldier->second.getName());
        if (Sprite* head = HVRLoadSprite::createSprite(soldier->second.getHeadIcon(0))) {
            const float width = head->getContentSize().width;
            // Scales the picture evenly to a width of 200: one 400 wide gets 0.5.
            if (width > 0) head->setScale(200 / width);
            if (m_armyIconContainer) m_armyIconContainer->addChild(head);
        }
    }
    if (m_levelNode) {
        m_levelNode->removeAllChildren();
        // The last two characters of the id give the level, counted from 0: an id ending in "03"
        // shows the numeral for 4. A shorter id is used whole, since substr with a start before
        // the text would not work.
        const std::string last = m_soldierId.size() >= 2 ? m_soldierId.substr(m_soldierId.size() - 2) : m_soldierId;
        if (Sprite* numeral = HVRCommonUtils::getRomanSprite(hvr_count::countOf(last, 99) + 1))
            m_levelNode->addChild(numeral);
    }
    // Writes the cut count back, so a count chosen before the number of wounded fell does not
    // remain too high in the shared data. A locked row stores 0.
    treat->treatNum = m_selectable ? getCount() : 0;
    showSliderFor(treat->treatNum);
    refreshNum();
}

// Shows the stored count and announces it. The slider is not touched, so a drag can end here
// without moving the thumb under the finger.
void HVRHospitalCell::refreshNum() {
    const int count = getCount();
    setLabelText(m_numText.get(), std::to_string(count));
    // Written without separators, because editBoxReturn accepts digits and spaces alone and would
    // read "1,234" as 0.
    if (m_editBox) m_editBox->setText(std::to_string(count));
    setLabelText(m_numMaxText.get(), "/" + std::to_string(getWounded()));
    // The dialog recomputes needs and price on this notice, so treatNum has to be stored before
    // this method is called.
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kTreatNumChange);
}

// The common path for typed and stepped counts: it cuts the number to the wounded, stores it, then
// moves the slider and refreshes the texts. A locked row ignores the call.
void HVRHospitalCell::setCount(int count) {
    HVRTreatInfo* treat = entry();
    if (!treat || !m_selectable) return;
    treat->treatNum = std::max(0, std::min(count, getWounded()));
    showSliderFor(treat->treatNum);
    refreshNum();
}

void HVRHospitalCell::sliderCallBack(Ref*, Control::EventType) {
    // The row's own moves follow the count; only the player's drags set it.
    HVRTreatInfo* treat = entry();
    if (m_settingSlider || !m_slider || !treat || !m_selectable) return;
    const double value = std::max(0.0, std::min(1.0, static_cast<double>(m_slider->getValue())));
    // The share is cut down to a whole soldier: 0.5 of 7 wounded gives 3, and all 7 need the
    // slider at its end.
    treat->treatNum = static_cast<int>(value * getWounded());
    refreshNum();
}

void HVRHospitalCell::onAddClick(Ref*, Control::EventType) {
    const int count = getCount();
    setCount(count < getWounded() ? count + 1 : count);
}

// At 0 this passes -1, which setCount turns back into 0.
void HVRHospitalCell::onSubClick(Ref*, Control::EventType) { setCount(getCount() - 1); }

void HVRHospitalCell::editBoxReturn(EditBox* editBox) {
    // A minus sign or letters make no number: 0.
    const std::string text = editBox->getText();
    // One character other than a digit or a space rejects the whole text: "-5" and "12a" both give
    // 0 and not 5 or 12. Empty text gives 0 as well.
    const bool number = !text.empty() && text.find_first_not_of("0123456789 ") == std::string::npos;
    setCount(number ? hvr_count::countOf(text, getWounded()) : 0);
    // In a locked row setCount returns before it rewrites the text, so the typed number has to be
    // replaced here.
    if (!m_selectable) editBox->setText("0");
}

void HVRHospitalCell::onInfoClick(Ref*, Control::EventType) {
    if (HVRBuildingInfoMoreDlg* dialog = HVRBuildingInfoMoreDlg::create(m_buildingKey, false, -1))
        HVRDialogController::getInstance()->addDialog(dialog, false, true);
}

// The dismissal keeps a count of its own and does not start from this row's. When it is confirmed,
// its notice clears the heal counts of every row through resetTreatNum.
void HVRHospitalCell::onFireClick(Ref*, Control::EventType) {
    if (!entry()) return;
    if (HVRFireSoldierDlg* dialog = HVRFireSoldierDlg::create(m_soldierId))
        HVRDialogController::getInstance()->addDialog(dialog, false, false);
}

// Null means either a name not in the list or a node the layout did not bind. The slider and the
// edit box are not in the list.
Node* HVRHospitalCell::getMember(const std::string& name) const {
    const std::pair<const char*, Node*> members[] = {
        {"m_nameText", m_nameText.get()},   {"m_numText", m_numText.get()}, {"m_numMaxText", m_numMaxText.get()},
        {"m_levelNode", m_levelNode.get()}, {"m_bg", m_bg.get()},           {"m_addBtn", m_addBtn.get()},
        {"m_subBtn", m_subBtn.get()},       {"m_armyIconContainer", m_armyIconContainer.get()}};
    for (const auto& member : members)
        if (name == member.first) return member.second;
    return nullptr;
}

bool HVRHospitalCell::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_nameText", HVRLabel*, m_nameText);
    HVR_BIND_MEMBER("m_armyIconContainer", Node*, m_armyIconContainer);
    HVR_BIND_MEMBER("m_levelNode", Node*, m_levelNode);
    HVR_BIND_MEMBER("m_sliderContainer", Node*, m_sliderContainer);
    HVR_BIND_MEMBER("m_editBoxNode", Node*, m_editBoxNode);
    HVR_BIND_MEMBER("m_numText", HVRLabel*, m_numText);
    HVR_BIND_MEMBER("m_numMaxText", HVRLabel*, m_numMaxText);
    HVR_BIND_MEMBER("m_bg", Node*, m_bg);
    HVR_BIND_MEMBER("m_addBtn", ControlButton*, m_addBtn);
    HVR_BIND_MEMBER("m_subBtn", ControlButton*, m_subBtn);
    return false;
}

SelectorResolver::MenuItemHandler HVRHospitalCell::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) {
    return {};
}

SelectorResolver::ControlHandler HVRHospitalCell::onResolveCCBCCControlSelector(Ref* target,
                                                                                const std::string& selectorName) {
    HVR_BIND_SELECTOR_TARGET_CHECK();
    HVR_BIND_CONTROL_SELECTOR("onAddClick", onAddClick);
    HVR_BIND_CONTROL_SELECTOR("onSubClick", onSubClick);
    HVR_BIND_CONTROL_SELECTOR("onInfoClick", onInfoClick);
    HVR_BIND_CONTROL_SELECTOR("onFireClick", onFireClick);
    return {};
}

// --- the dialog ---

HVRHospitalDlg* HVRHospitalDlg::create(const HVRFunBuildInfo& building) {
    auto* dialog = new (std::nothrow) HVRHospitalDlg();
    if (!dialog) return nullptr;
    // The building is copied in before init, which builds the title from its name and level.
    dialog->m_building = building;
    return autoreleasedOrNull(dialog, dialog->init());
}

// Cuts the links that other objects may still hold to this dialog: the confirmation would call
// confirmCallBack on it, and the table would ask it for rows.
HVRHospitalDlg::~HVRHospitalDlg() {
    if (m_confirm) m_confirm->forgetTarget();
    if (m_table) m_table->setMultiColTableViewDelegate(nullptr);
    // init can fail before the sheets are loaded. The flag keeps the release in step with the
    // load, so sheets that were never taken here are not given back.
    if (m_sheetsLoaded)
        for (int sheet : {204, 504, 7}) HVRLoadSprite::doResourceByCommonIndex(sheet, false);
}

// Sets up the fixed parts and an empty table. Counts, rows and prices are filled in by refreshView
// when the dialog enters the stage.
bool HVRHospitalDlg::init() {
    if (!HVRBaseDialog::init()) return false;
    for (int sheet : {204, 504, 7}) HVRLoadSprite::doResourceByCommonIndex(sheet, true);
    m_sheetsLoaded = true;
    Node* root = CCBLoadFile(kLayout, this, this);
    if (!root) return false;
    setContentSize(root->getContentSize());
    // The extra screen height goes to the background and the list, and the lower part moves down
    // by the same amount. With 100 extra, the list is 100 taller and m_downNode sits 100 lower.
    const int extra = static_cast<int>(getExtendHeight());
    if (m_buildBG) {
        const Size size = m_buildBG->getContentSize();
        m_buildBG->setPreferredSize(Size(size.width, size.height + extra));
    }
    std::string title = H::text(m_building.name) + " " + H::text("102272", {std::to_string(m_building.level)});
    if (m_building.level >= data()->playerMax[2]) title += H::text("102183");
    setTitleName(title);
    if (m_yesSprite) m_yesSprite->setVisible(false);
    if (m_listContainer) {
        const Size size = m_listContainer->getContentSize();
        m_listContainer->setContentSize(Size(size.width, size.height + extra));
    }
    if (m_downNode) m_downNode->setPositionY(m_downNode->getPositionY() - extra);

    setLabelText(m_selText.get(), H::text("102145"));
    setLabelText(m_selectLabel.get(), H::text("102145"));
    setLabelText(m_healthLabel.get(), H::text("102147"));
    setLabelText(m_healInstantBtnText.get(), H::text("102146"));
    if (m_healInstantBtnText) {
        const float width = m_healInstantBtnText->getContentSize().width;
        // Shrinks a long translation to fit a width of 240: text 300 wide gets a scale of 0.8.
        // Shorter text is left as it is.
        if (width > 240) m_healInstantBtnText->setScale(240 / width);
    }
    setLabelText(m_goldText.get(), "0");
    setLabelText(m_troopName.get(), H::text("102144"));
    setLabelText(m_noJnjureTxt.get(), H::text("102284"));
    if (m_noJnjureTxt) m_noJnjureTxt->setVisible(false);

    if (m_listContainer) {
        // Created after the container has been stretched, since its size is taken over as the view
        // size.
        m_table = HVRMultiColumnTableView::create(this, m_listContainer->getContentSize());
        if (m_table) {
            m_table->setDirection(ScrollView::Direction::VERTICAL);
            m_table->setVerticalFillOrder(TableView::VerticalFillOrder::TOP_DOWN);
            m_table->setMultiColTableViewDelegate(this);
            m_table->setTouchPriority(3);
            m_listContainer->addChild(m_table.get());
        }
    }

    // Iron and stone are hidden below their main-city levels; their needs still count.
    HVRBuildingController* city = HVRBuildingController::getInstance();
    const int level = city->getMainCityLv(true);
    const bool ironShut = level < city->ironOpenLevel();
    const bool stoneShut = level < city->stoneOpenLevel();
    if (ironShut) {
        if (m_ironNode) m_ironNode->setVisible(false);
        if (m_ironIcon) m_ironIcon->setEnabled(false);
    }
    if (stoneShut) {
        if (m_stoneNode) m_stoneNode->setVisible(false);
        if (m_stoneIcon) m_stoneIcon->setEnabled(false);
    } else if (ironShut && m_stoneNode) {
        // With iron hidden and stone still open, the stone entry is moved to a position of its
        // own.
        m_stoneNode->setPositionX(-163);
    }
    return true;
}

// The observers are added before the first refreshView. Notices posted by the rows during that
// reload are held back by m_reloading, and reloadTable makes the one cost pass itself.
void HVRHospitalDlg::onEnter() {
    HVRBaseDialog::onEnter();
    HVRNotificationCenter* center = HVRNotificationCenter::sharedNotificationCenter();
    center->addObserver(this, &HVRHospitalDlg::refreshView, notice::kArmyNumChange);
    center->addObserver(this, &HVRHospitalDlg::refreshView, notice::kQueueRemove);
    center->addObserver(this, &HVRHospitalDlg::refreshView, notice::kQueueAdd);
    center->addObserver(this, &HVRHospitalDlg::refreshTreatNum, notice::kTreatNumChange);
    center->addObserver(this, &HVRHospitalDlg::healthCallBack, notice::kGoToHealthing);
    center->addObserver(this, &HVRHospitalDlg::resetTreatNum, notice::kResetTreatNum);
    refreshView();
}

void HVRHospitalDlg::onExit() {
    HVRNotificationCenter* center = HVRNotificationCenter::sharedNotificationCenter();
    for (const char* name : {notice::kArmyNumChange, notice::kQueueRemove, notice::kQueueAdd, notice::kTreatNumChange,
                             notice::kGoToHealthing, notice::kResetTreatNum})
        center->removeObserver(this, name);
    // The counts live in shared data and would outlast the dialog, so they are cleared on the way
    // out. The observers are already gone by then.
    resetTreatNum();
    HVRBaseDialog::onExit();
}

void HVRHospitalDlg::reloadTable() {
    // Each row posts its count as it is made; one cost pass follows the whole reload.
    m_reloading = true;
    if (m_table) m_table->reloadData();
    m_reloading = false;
    refreshTreatNum();
}

// The order matters: the table takes its rows from m_ids, and setNumText settles m_selectable and
// clears the counts when nothing can be healed, before the rows read them.
void HVRHospitalDlg::refreshView(Ref*) {
    generateArr();
    setNumText();
    reloadTable();
    if (m_noJnjureTxt) m_noJnjureTxt->setVisible(m_ids.empty());
}

// Lists the types that have wounded, in the order of the treats table. A row's index in the table
// is its index in this list.
void HVRHospitalDlg::generateArr() {
    m_ids.clear();
    for (const auto& entry : data()->treats)
        if (entry.second.dead > 0) m_ids.push_back(entry.first);
}

void HVRHospitalDlg::setNumText() {
    // Summed in 64 bits so that large armies do not overflow; the sum is cut to int for display
    // alone.
    long long total = 0;
    for (const auto& entry : data()->treats)
        if (entry.second.dead > 0) total += entry.second.dead;
    const int capacity = HVRArmyController::getInstance()->getMaxNumByType(2, false);
    setLabelText(m_troopName.get(), H::text("102144"));
    setLabelText(m_troopText.get(), CC_CMDITOA(clampInt(total)) + "/" + CC_CMDITOA(capacity));
    // 120 wounded with room for 50 can be chosen from, as the smaller number is above 0. With no
    // room, or with no wounded, all choices are cleared below.
    m_selectable = std::min<long long>(total, capacity) > 0;
    for (ControlButton* button : {m_allBtn.get(), m_selectBtn.get()})
        if (button) button->setEnabled(m_selectable);
    if (!m_selectable) {
        for (auto& entry : data()->treats) entry.second.treatNum = 0;
        setHealButtons(false);
        setLabelText(m_goldText.get(), "0");
    }
}

// Adds up the cost of all chosen soldiers. Each count is cut to the wounded for the sum without
// changing the stored value: 30 chosen with 20 wounded is charged as 20.
HVRHospitalDlg::Needs HVRHospitalDlg::needs() {
    HVRArmyController* army = HVRArmyController::getInstance();
    Needs sum;
    for (const auto& entry : data()->treats) {
        const HVRTreatInfo& treat = entry.second;
        const int n = std::max(0, std::min(treat.treatNum, treat.dead));
        if (n == 0) continue;
        sum.count += n;
        sum.food += army->getTreatFood(n, treat);
        sum.iron += army->getTreatIron(n, treat);
        sum.wood += army->getTreatWood(n, treat);
        sum.stone += army->getTreatStone(n, treat);
        sum.time += army->getTreatTime(n, treat);
    }
    return sum;
}

// Disabling a button and greying it are separate calls, so both are made together here to keep
// look and behaviour in step.
void HVRHospitalDlg::setHealButtons(bool enabled) {
    for (ControlButton* button : {m_instantBtn.get(), m_healthBtn.get()}) {
        if (!button) continue;
        button->setEnabled(enabled);
        HVRCommonUtils::setControlButtonGray(button, !enabled);
    }
}

// Turns the chosen counts into what the player sees: needs against stock, healing time and the
// gold price for healing at once. It also stores m_treatTime and m_goldPrice, which treat uses
// later, so it has to run after a change of counts.
void HVRHospitalDlg::refreshTreatNum(Ref*) {
    if (m_reloading) return;
    ++m_costPasses;
    // With nothing to heal no count stands, whoever chose it.
    if (!m_selectable)
        for (auto& entry : data()->treats) entry.second.treatNum = 0;
    const Needs need = needs();
    const HVRResourceInfo& owned = data()->resources;
    long long gold = 0;
    struct Row {
        int type;
        long long need;
        int owned;
        HVRLabel* needLabel;
        HVRLabel* ownedLabel;
    } rows[] = {{3, need.food, owned.food, m_foodText.get(), m_foodLabel.get()},
                {2, need.iron, owned.iron, m_ironText.get(), m_ironLabel.get()},
                {0, need.wood, owned.wood, m_woodText.get(), m_woodLabel.get()},
                {1, need.stone, owned.stone, m_stoneText.get(), m_stoneLabel.get()}};
    for (const Row& row : rows) {
        const bool short_ = row.need > row.owned;
        // Gold is charged for the missing part alone: a need of 500 with 300 in stock prices 200.
        // A resource that is covered adds nothing.
        if (short_) gold += HVRCommonUtils::getResGlodByType(row.type, clampInt(row.need - row.owned));
        if (row.needLabel) {
            row.needLabel->setColor(short_ ? Color3B::RED : Color3B::WHITE);
            row.needLabel->setString(HVRCommonUtils::ITOA_K(static_cast<double>(row.need)));
        }
        setLabelText(row.ownedLabel, std::string("/") + HVRCommonUtils::ITOA_K(row.owned));
    }
    setHealButtons(need.count > 0 && m_selectable);
    m_treatTime = clampInt(need.time);
    setLabelText(m_timeText.get(), HVRCommonUtils::timeLeftToCountDown(m_treatTime, ":"));
    // The price for healing at once joins the gold for the whole time with the gold for the
    // missing resources. The confirmation opened by treat charges for the resources alone.
    m_goldPrice = clampInt(HVRCommonUtils::getGoldByTime(m_treatTime) + gold);
    setLabelText(m_goldText.get(), std::to_string(m_goldPrice));
}

// Clears the choices and locks the heal buttons, without redrawing the rows or the price.
// onAllClick and confirmCallBack therefore follow it with reloadTable. It also answers the notice
// posted by the dismissal dialog.
void HVRHospitalDlg::resetTreatNum(Ref*) {
    for (auto& entry : data()->treats) entry.second.treatNum = 0;
    setHealButtons(false);
}

void HVRHospitalDlg::healthCallBack(Ref*) { HVRDialogController::getInstance()->removeDialog(this, true); }

// --- selection ---

void HVRHospitalDlg::onAllClick(Ref*, Control::EventType) {
    if (m_ids.empty() || !m_selectable || !m_yesSprite) return;
    m_yesSprite->setVisible(!m_yesSprite->isVisible());
    if (m_yesSprite->isVisible()) {
        for (auto& entry : data()->treats)
            if (entry.second.dead > 0) entry.second.treatNum = entry.second.dead;
    } else {
        resetTreatNum();
    }
    // The counts were changed behind the rows, so the rows are rebuilt to show them, and the cost
    // pass follows.
    reloadTable();
}

void HVRHospitalDlg::onSelectClick(Ref*, Control::EventType) {
    if (m_ids.empty() || !m_selectable) return;
    if (m_yesSprite) m_yesSprite->setVisible(!m_yesSprite->isVisible());
    if (HVRArmyController::getInstance()->getTreatSolidierMaxNum() > 0) reloadTable();
}

// --- healing ---

Dictionary* HVRHospitalDlg::chosenCounts() const {
    Dictionary* counts = nullptr;
    for (const auto& entry : data()->treats) {
        // The server checks the ids and counts again; the client sends no more than it holds.
        const int n = std::max(0, std::min(entry.second.treatNum, entry.second.dead));
        if (n <= 0) continue;
        if (!counts) counts = Dictionary::create();
        counts->setObject(Integer::create(n), entry.first);
    }
    return counts;
}

// Mode 1 pays with gold; other modes start healing with the player's own resources. The counts are
// gathered before resetTreatNum, which would otherwise leave nothing to send.
void HVRHospitalDlg::sendCommand(int mode) {
    if (Dictionary* counts = chosenCounts()) {
        if (mode == 1)
            (new TreatStartUseGoldCommand(counts))->sendAndRelease();
        else
            (new TreatStartCommand(counts, 0))->sendAndRelease();
    }
    resetTreatNum();
    playHealSound();
}

void HVRHospitalDlg::confirmCallBack() {
    // Dropped first, so that the destructor and a later treat do not reach for a confirmation that
    // has already answered.
    m_confirm = nullptr;
    // The counts are read again when OK is pressed, not kept from when the confirmation opened.
    // The 1 marks this start as the one with bought resources, where sendCommand passes 0.
    if (Dictionary* counts = chosenCounts()) (new TreatStartCommand(counts, 1))->sendAndRelease();
    resetTreatNum();
    reloadTable();
    playHealSound();
}

// Decides how a press on a heal button goes on. Mode 0 starts at once when the stock covers the
// needs and otherwise offers to buy the rest; mode 1 pays gold for everything. Both first need a
// free healing queue.
void HVRHospitalDlg::treat(int mode) {
    if (!m_selectable) return;
    if (HVRQueueController::getInstance()->canMakeItemByType(kHealingQueue, m_treatTime) == kNoQueue) {
        HVRCommonUtils::flyText(H::text("102152"));
        return;
    }
    const Needs need = needs();
    const HVRResourceInfo& owned = data()->resources;
    const bool enough = need.food <= owned.food && need.wood <= owned.wood && need.iron <= owned.iron &&
                        need.stone <= owned.stone;
    if (mode == 0 && enough && need.count > 0) {
        sendCommand(0);
        return;
    }
    // The gold path does not look at the stock, because m_goldPrice already includes the missing
    // resources. Too little gold leads to the payment hint and sends nothing.
    if (mode == 1) {
        if (HVRCommonUtils::isLackOfGold(m_goldPrice)) {
            if (HVRNotices* notices = HVRNotices::current()) notices->gotoPayTips();
        } else {
            sendCommand(1);
        }
        return;
    }
    // From here on the mode is 0. With soldiers chosen, at least one resource must be short, as
    // the covered case has returned above.
    if (need.count <= 0) return;
    // What is missing, never below 0: a need of 500 with 300 in stock gives 200, and with 800 in
    // stock gives 0.
    auto shortOf = [](long long needed, int has) { return clampInt(std::max<long long>(0, needed - has)); };
    const int food = shortOf(need.food, owned.food), wood = shortOf(need.wood, owned.wood),
              iron = shortOf(need.iron, owned.iron), stone = shortOf(need.stone, owned.stone);
    long long gold = 0;
    const std::pair<int, int> shortfalls[] = {{0, wood}, {1, stone}, {2, iron}, {3, food}};
    for (const auto& shortfall : shortfalls)
        if (shortfall.second > 0) gold += HVRCommonUtils::getResGlodByType(shortfall.first, shortfall.second);
    // The amounts go in as food, wood, iron, stone, which is not the order of the type codes used
    // just above.
    HVRBuyResConfirmDlg* confirm = HVRBuyResConfirmDlg::create(food, wood, iron, stone, 0, clampInt(gold), this,
                                                               &HVRHospitalDlg::confirmCallBack, H::text("102315"),
                                                               H::text("102147"));
    if (!confirm) return;
    // An earlier confirmation loses its link to this dialog, so just the newest one can start the
    // healing.
    if (m_confirm) m_confirm->forgetTarget();
    m_confirm = confirm;
    HVRDialogController::getInstance()->addDialog(confirm, false, true);
}

void HVRHospitalDlg::onHealthClick(Ref*, Control::EventType) { treat(0); }

void HVRHospitalDlg::onInstantClick(Ref*, Control::EventType) { treat(1); }

void HVRHospitalDlg::onTipBtnClick(Ref*, Control::EventType) {
    if (HVRTipsDlg* tip = HVRTipsDlg::create(H::text("102316"), TextHAlignment::CENTER))
        HVRDialogController::getInstance()->addDialog(tip, false, true);
}

namespace {
// Opens the resource items for one type code: 0 wood, 1 stone, 2 iron, 3 food. If the view cannot
// be made, the tap does nothing.
void openResourceTool(int type) {
    if (HVRUseResToolDlg* view = HVRUseResToolDlg::create(type, "", "", 0))
        HVRDialogController::getInstance()->addDialogInView(view, true, false, false);
}
}  // namespace

void HVRHospitalDlg::onClickWoodIcon(Ref*, Control::EventType) { openResourceTool(0); }
void HVRHospitalDlg::onClickStoneIcon(Ref*, Control::EventType) { openResourceTool(1); }
void HVRHospitalDlg::onClickIronIcon(Ref*, Control::EventType) { openResourceTool(2); }
void HVRHospitalDlg::onClickFoodIcon(Ref*, Control::EventType) { openResourceTool(3); }

// --- the grid table ---

TableViewCell* HVRHospitalDlg::gridAtIndex(HVRMultiColumnTableView* table, ssize_t gridIndex) {
    if (!table || gridIndex < 0 || static_cast<size_t>(gridIndex) >= m_ids.size()) return nullptr;
    const std::string& id = m_ids[static_cast<size_t>(gridIndex)];
    auto* row = dynamic_cast<HVRHospitalCell*>(table->dequeueGrid());
    if (row)
        row->setData(id);
    else
        row = HVRHospitalCell::create(id, m_building.key);
    if (row) row->setTag(kGridTag);
    return row;
}

ssize_t HVRHospitalDlg::numberOfCellsInTableView(HVRMultiColumnTableView*) {
    return static_cast<ssize_t>(m_ids.size());
}

// One grid per cell makes the grid index equal to the index in m_ids, which gridAtIndex relies on.
ssize_t HVRHospitalDlg::numberOfGridsInCell(HVRMultiColumnTableView*) { return 1; }

Size HVRHospitalDlg::gridSizeForTable(HVRMultiColumnTableView*) { return Size(638, 155); }

// The controls inside a row do the work, so a touch on the row itself has no effect.
void HVRHospitalDlg::gridTouched(HVRMultiColumnTableView*, TableViewCell*) {}
void HVRHospitalDlg::scrollViewDidScroll(ScrollView*) {}
void HVRHospitalDlg::scrollViewDidZoom(ScrollView*) {}

// --- layout ---

Node* HVRHospitalDlg::getMember(const std::string& name) const {
    const std::pair<const char*, Node*> members[] = {
        {"m_allBtn", m_allBtn.get()},         {"m_selectBtn", m_selectBtn.get()},
        {"m_healthBtn", m_healthBtn.get()},   {"m_instantBtn", m_instantBtn.get()},
        {"m_yesSprite", m_yesSprite.get()},   {"m_goldText", m_goldText.get()},
        {"m_timeText", m_timeText.get()},     {"m_troopText", m_troopText.get()},
        {"m_woodText", m_woodText.get()},     {"m_stoneText", m_stoneText.get()},
        {"m_ironText", m_ironText.get()},     {"m_foodText", m_foodText.get()},
        {"m_woodLabel", m_woodLabel.get()},   {"m_stoneLabel", m_stoneLabel.get()},
        {"m_ironLabel", m_ironLabel.get()},   {"m_foodLabel", m_foodLabel.get()},
        {"m_ironNode", m_ironNode.get()},     {"m_stoneNode", m_stoneNode.get()},
        {"m_ironIcon", m_ironIcon.get()},     {"m_stoneIcon", m_stoneIcon.get()},
        {"m_noJnjureTxt", m_noJnjureTxt.get()}};
    for (const auto& member : members)
        if (name == member.first) return member.second;
    return nullptr;
}

SelectorResolver::MenuItemHandler HVRHospitalDlg::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) {
    return {};
}

// Ties the control names in the layout to the handlers above. A new button needs its name here,
// and an unknown name gets an empty handler.
SelectorResolver::ControlHandler HVRHospitalDlg::onResolveCCBCCControlSelector(Ref* target,
                                                                               const std::string& selectorName) {
    HVR_BIND_SELECTOR_TARGET_CHECK();
    HVR_BIND_CONTROL_SELECTOR("onAllClick", onAllClick);
    HVR_BIND_CONTROL_SELECTOR("onInstantClick", onInstantClick);
    HVR_BIND_CONTROL_SELECTOR("onHealthClick", onHealthClick);
    HVR_BIND_CONTROL_SELECTOR("onSelectClick", onSelectClick);
    HVR_BIND_CONTROL_SELECTOR("onTipBtnClick", onTipBtnClick);
    HVR_BIND_CONTROL_SELECTOR("onClickWoodIcon", onClickWoodIcon);
    HVR_BIND_CONTROL_SELECTOR("onClickFoodIcon", onClickFoodIcon);
    HVR_BIND_CONTROL_SELECTOR("onClickIronIcon", onClickIronIcon);
    HVR_BIND_CONTROL_SELECTOR("onClickStoneIcon", onClickStoneIcon);
    return {};
}

// Fills the members while init loads the layout, each under the type it is used as. A name with no
// entry here ends in false.
bool HVRHospitalDlg::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_allBtn", ControlButton*, m_allBtn);
    HVR_BIND_MEMBER("m_selectBtn", ControlButton*, m_selectBtn);
    HVR_BIND_MEMBER("m_yesSprite", Sprite*, m_yesSprite);
    HVR_BIND_MEMBER("m_selText", HVRLabel*, m_selText);
    HVR_BIND_MEMBER("m_selectLabel", HVRLabel*, m_selectLabel);
    HVR_BIND_MEMBER("m_healthBtn", ControlButton*, m_healthBtn);
    HVR_BIND_MEMBER("m_healthLabel", HVRLabel*, m_healthLabel);
    HVR_BIND_MEMBER("m_instantBtn", ControlButton*, m_instantBtn);
    HVR_BIND_MEMBER("m_healInstantBtnText", HVRLabel*, m_healInstantBtnText);
    HVR_BIND_MEMBER("m_goldText", HVRLabel*, m_goldText);
    HVR_BIND_MEMBER("m_timeText", HVRLabel*, m_timeText);
    HVR_BIND_MEMBER("m_troopName", HVRLabel*, m_troopName);
    HVR_BIND_MEMBER("m_troopText", HVRLabel*, m_troopText);
    HVR_BIND_MEMBER("m_woodText", HVRLabel*, m_woodText);
    HVR_BIND_MEMBER("m_stoneText", HVRLabel*, m_stoneText);
    HVR_BIND_MEMBER("m_ironText", HVRLabel*, m_ironText);
    HVR_BIND_MEMBER("m_foodText", HVRLabel*, m_foodText);
    HVR_BIND_MEMBER("m_woodLabel", HVRLabel*, m_woodLabel);
    HVR_BIND_MEMBER("m_stoneLabel", HVRLabel*, m_stoneLabel);
    HVR_BIND_MEMBER("m_ironLabel", HVRLabel*, m_ironLabel);
    HVR_BIND_MEMBER("m_foodLabel", HVRLabel*, m_foodLabel);
    HVR_BIND_MEMBER("m_woodIcon", ControlButton*, m_woodIcon);
    HVR_BIND_MEMBER("m_stoneIcon", ControlButton*, m_stoneIcon);
    HVR_BIND_MEMBER("m_ironIcon", ControlButton*, m_ironIcon);
    HVR_BIND_MEMBER("m_foodIcon", ControlButton*, m_foodIcon);
    HVR_BIND_MEMBER("m_woodNode", Node*, m_woodNode);
    HVR_BIND_MEMBER("m_stoneNode", Node*, m_stoneNode);
    HVR_BIND_MEMBER("m_ironNode", Node*, m_ironNode);
    HVR_BIND_MEMBER("m_foodNode", Node*, m_foodNode);
    HVR_BIND_MEMBER("m_listContainer", Node*, m_listContainer);
    HVR_BIND_MEMBER("m_downNode", Node*, m_downNode);
    HVR_BIND_MEMBER("m_buildBG", Scale9Sprite*, m_buildBG);
    HVR_BIND_MEMBER("m_noJnjureTxt", HVRLabel*, m_noJnjureTxt);
    HVR_BIND_MEMBER("m_bgNode", Node*, m_bgNode);
    HVR_BIND_MEMBER("m_totalText", HVRLabel*, m_totalText);
    return false;
}
