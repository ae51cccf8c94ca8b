/*
 * Builds the alliance settings dialog: a vertical list of cells, one for each setting the player's
 * rank may change, where a tap unfolds a cell and edits go out as commands. A cell that folds or
 * unfolds posts notice::kAllianceFunPosition; the dialog then folds the other cells and stacks the
 * list anew. The cells share one HVRAllianceInfo in the global data, which a cell writes when a
 * change has succeeded, using the value it kept at sending. Typed texts are tested by scheduled
 * callbacks that start when a section opens and stop when it folds.
 */
#include "view/dialog/alliance/HVRUpdateAllianceInfoDlg.h"

#include <algorithm>
#include <cmath>

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRCommonUtilsVisual.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/GUI/HVRTouchUtils.h"
#include "Ext/HVRAllianceStateNotifications.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRNotificationCenter.h"
#include "command/AllianceCooperationCommands.h"
#include "command/AllianceMembershipCommands.h"
#include "command/AllianceRankCommands.h"
#include "command/NetResult.h"
#include "controller/HVRAllianceManager.h"
#include "controller/HVRNetController.h"
#include "model/HVRAllianceInfo.h"
#include "model/HVRClock.h"
#include "model/HVRDictReader.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"
#include "view/dialog/alliance/HVRLangListView.h"

using namespace engine;
using HVRRecordHelpers::text;
using R = HVRDictReader;

namespace {

// One setting kind as the list needs it: who may see it, its heading (a text key) and its picture.
struct SettingKindRow {
    int right;  ///< RankType asked of the player's rank; -1: the territory rule
    const char* title;
    const char* icon;
};
// A row's position is its kind's number: initWith and shownKinds index the table by kind, so the
// rows must keep the order of the kSetting constants. A kind added without a row would get right 0
// and null texts.
const SettingKindRow kSettingRows[kSettingKindCount] = {
    {kRankSlogan, "115046", "set_icon_news.png"},
    {kRankRecruitment, "115047", "set_icon_friend.png"},
    {kRankName, "115048", "set_icon_option.png"},
    {kRankBriefName, "115058", "modifyAbbr.png"},
    {kRankAllianceLanguage, "115231", "allianceLanguage.png"},
    {kRankRankName, "115119", "set_icon_self.png"},
    {-1, "115313", "set_icon_self.png"},
};

// Member names as the layout spells them; bindNumbered compares them as text. Entry i belongs to
// rank or territory i + 1.
const char* const kRankTxt[5] = {"m_rank1Txt", "m_rank2Txt", "m_rank3Txt", "m_rank4Txt", "m_rank5Txt"};
const char* const kInputRank[5] = {"m_inputRank1", "m_inputRank2", "m_inputRank3", "m_inputRank4", "m_inputRank5"};
const char* const kCheck[5] = {"m_check1", "m_check2", "m_check3", "m_check4", "m_check5"};
// The layout's "m_name1Txt" family fills the m_nameTxt array, which holds the territory labels and
// not the label of the alliance's name.
const char* const kTNameTxt[5] = {"m_name1Txt", "m_name2Txt", "m_name3Txt", "m_name4Txt", "m_name5Txt"};
const char* const kInputName[5] = {"m_inputName1", "m_inputName2", "m_inputName3", "m_inputName4", "m_inputName5"};
const char* const kTCheck[5] = {"m_tcheck1", "m_tcheck2", "m_tcheck3", "m_tcheck4", "m_tcheck5"};
const char* const kLock[5] = {"m_lock1", "m_lock2", "m_lock3", "m_lock4", "m_lock5"};
// Text keys shown for ranks whose title in the record is empty; entry 0 is for rank 1.
const char* const kDefaultRankTitles[5] = {"115100", "115101", "115102", "115103", "115104"};

constexpr const char* kBoxPicture = "Alliance_cheak_text_bg.png";
constexpr const char* kLockedBoxPicture = "UI_Alliance_text.png";
// Scheduler keys: a test is started and stopped by its key. Name and tag can share one because a
// cell has a single kind and so runs one of them.
constexpr const char* kNameCheckKey = "alliance_settings_name_check";
constexpr const char* kRankCheckKey = "alliance_settings_rank_check";
constexpr const char* kTerritoryCheckKey = "alliance_settings_territory_check";
constexpr const char* kLangListKey = "alliance_settings_lang_list";
constexpr float kTravel = 30;  ///< points a finger moves before a drag or scroll counts
constexpr size_t kShortestName = 3;  ///< bytes
// Both title limits are compared with std::string::size(), so they count bytes and not characters,
// and both ends are allowed: 3 and 10 bytes pass, 2 and 11 don't.
constexpr size_t kShortestTitle = 3;
constexpr size_t kLongestTitle = 10;
const Color3B kSwitchTextColour(255, 238, 211);
const Color3B kPlaceholderColour(77, 78, 67);

// Background sizes of a cell. The dialog stacks the cells by the background's height, so a change
// here also touches the room that updatePosition reserves.
const Size kClosedSize(620, 96);
const Size kOpenSize(620, 300);
const Size kIntroOpenSize(620, 350);
const Size kTallOpenSize(620, 600);

// The members come from the layout and may be null, so these small helpers accept null and do
// nothing. Without a colour the label keeps the one it has.
void setLabel(HVRLabel* label, const std::string& value, const Color3B* colour = nullptr) {
    if (!label) return;
    label->setString(value);
    if (colour) label->setColor(*colour);
}

void show(Node* node, bool visible) {
    if (node) node->setVisible(visible);
}

// The scheduled tests call this again and again with the same answer, so a button already in the
// wanted state is left alone.
void enable(ControlButton* button, bool enabled) {
    if (button && button->isEnabled() != enabled) button->setEnabled(enabled);
}

void title(ControlButton* button, const std::string& value) {
    if (button) HVRCommonUtils::setButtonTitle(button, value);
}

// Both marks of a name or tag check node hidden, or one of them shown.
void showCheckMark(Node* marks, int shown) {
    // A caller passes -1 to hide both marks, as it stands for neither tag.
    if (!marks) return;
    for (int tag : {HVRAllianceChangeFunCell::kUnusableMark, HVRAllianceChangeFunCell::kUsableMark})
        if (Node* mark = marks->getChildByTag(tag)) mark->setVisible(tag == shown);
}

// Makes an empty box that has no parent yet; putBox gives it one. A picture that can't be loaded
// is replaced by an empty background, so the box can still be typed in. Null when the box itself
// can't be made.
EditBox* makeBox(const char* picture, const Size& size, int maxLength, float fontSize, const Color3B& colour) {
    Scale9Sprite* background = HVRLoadSprite::createScale9Sprite(picture);
    if (!background) background = Scale9Sprite::create();
    EditBox* box = EditBox::create(size, background);
    if (!box) return nullptr;
    box->setMaxLength(maxLength);
    box->setFont("", fontSize);
    box->setFontColor(colour);
    box->setReturnType(EditBox::KeyboardReturnType::DONE);
    box->setInputFlag(EditBox::InputFlag::INITIAL_CAPS_SENTENCE);
    box->setText("");
    return box;
}

// Adds a new box to the holder and keeps it; without a holder no box is made.
void putBox(HVRSafeObject<EditBox>& box, Node* holder, EditBox* made) {
    // Cleared first, so a missing holder leaves no pointer to an earlier box. This doesn't take
    // that earlier box off its holder: dropBox or removeAllChildren has to do that.
    box = nullptr;
    if (!holder || !made) return;
    holder->addChild(made);
    box = made;
}

// Takes the box off the screen and forgets it. The null left behind is what the tests and late
// replies look for to know that there is nothing to read.
void dropBox(HVRSafeObject<EditBox>& box) {
    if (!box) return;
    box->setEnabled(false);
    box->removeFromParent();
    box = nullptr;
}

// Tells success from failure where one callback serves both. The reply must be a NetResult with
// code kSuccess, and if its data is a dictionary, "errorCode" in it must be empty. Data of another
// type, or none, counts as success.
bool succeeded(Ref* result) {
    auto* reply = dynamic_cast<NetResult*>(result);
    if (!reply || reply->getErrorCode() != NetResult::kSuccess) return false;
    auto* params = dynamic_cast<Dictionary*>(reply->getData());
    return !params || R::getString(params, "errorCode").empty();
}

// A check reply's "result" as text (a string or a number).
std::string checkAnswer(Ref* result) {
    // A reply that is null or of another type ends as the empty text, since dynamic_cast gives
    // null for both. An Integer 1 and a String "1" both come out as "1".
    auto* reply = dynamic_cast<NetResult*>(result);
    Ref* data = reply ? reply->getData() : nullptr;
    if (auto* s = dynamic_cast<String*>(data)) return s->getString();
    if (auto* i = dynamic_cast<Integer*>(data)) return std::to_string(i->getValue());
    return std::string();
}

// Index 0 is used for changing the name, index 1 for changing the tag.
std::string priceText(int index) { return std::to_string(HVRGlobalData::shared()->allianceCost[index]); }

// A missing node counts as not touched.
bool touches(Node* node, Touch* touch) { return node && isTouchInside(node, touch); }

}  // namespace

// ============================================================================================
// The function cell
// ============================================================================================

HVRAllianceChangeFunCell* HVRAllianceChangeFunCell::create(const std::string& title, HVRAllianceInfo* alliance,
                                                           int kind) {
    // Null when the alliance is null or the base class can't be set up.
    auto* cell = new (std::nothrow) HVRAllianceChangeFunCell();
    if (!cell) return nullptr;
    return autoreleasedOrNull(cell, cell->initWith(title, alliance, kind));
}

// The table was given this cell as data source and delegate. Both are taken back, so that a table
// which outlives the cell has nobody to call.
HVRAllianceChangeFunCell::~HVRAllianceChangeFunCell() {
    if (m_flagTable) {
        m_flagTable->setMultiTableViewDataSource(nullptr);
        m_flagTable->setMultiColTableViewDelegate(nullptr);
    }
}

// Order matters here: the record and kind are stored first, then loading the layout fills the
// member pointers, and after that texts and pictures can be set. The closing reset() folds the
// cell.
bool HVRAllianceChangeFunCell::initWith(const std::string& title, HVRAllianceInfo* alliance, int kind) {
    if (!CCIFTouchNode::init() || !alliance) return false;
    m_title = title;
    m_alliance = alliance;
    m_kind = kind;
    // Loading calls back into onAssignCCBMemberVariable and the selector resolvers of this object.
    // Before this line the layout's members are null.
    CCBLoadFile(kLayout, this, this);
    if (m_bg) setContentSize(m_bg->getContentSize());
    setFixedTexts();
    if (m_announceTxt) m_announceTxt->setString(m_alliance->intro);
    setLabel(m_nameGoldTxt.get(), priceText(0));
    // Saving becomes possible once onEditClick has made a box to save from.
    enable(m_btnSave.get(), false);

    // Made before the table, because reloadData may at once ask numberOfCellsInTableView for the
    // count. The array is empty, which gives 0 rows.
    m_flagNames = Array::create();
    if (m_flagList) {
        m_flagTable = HVRMultiColumnTableView::create(this, m_flagList->getContentSize());
        if (m_flagTable) {
            m_flagTable->setMultiColTableViewDelegate(this);
            m_flagList->addChild(m_flagTable.get());
            m_flagTable->reloadData();
        }
    }

    // The range test protects the look-up in kSettingRows; a kind outside it gets a cell without a
    // picture.
    if (m_itemcon && kind >= 0 && kind < kSettingKindCount) {
        if (Sprite* icon = HVRLoadSprite::createSprite(kSettingRows[kind].icon)) {
            HVRCommonUtils::setSpriteMaxSize(icon, 80, true);
            m_itemcon->addChild(icon);
        }
    }
    if (kind == kSettingLanguage) {
        setLabel(m_allianceLangIntr.get(), text("115238"));
        showTabView();
    }
    m_open = false;
    m_lastSwitchTouch = 0;
    m_switchTouched = false;
    m_lastSentText.clear();
    // Folds the freshly loaded layout: hides the sections and shrinks background and cell to 620
    // by 96, so the cell can be stacked right away.
    reset();
    return true;
}

// Sets the texts that don't depend on the record. Those that do are set when a section opens, by
// showTagPrice, showRankLabels and showTerritoryLabels.
void HVRAllianceChangeFunCell::setFixedTexts() {
    const Color3B white = Color3B::WHITE;
    const Color3B grey = Color3B(160, 160, 160);
    setLabel(m_nameTxtTitle.get(), m_title, &white);
    title(m_btnEdit.get(), text("115034"));
    title(m_btnSave.get(), text("115035"));
    // m_touchTxt1 is the switch's text while recruiting is off, m_touchTxt2 the one while it is
    // on; showRecruit shows one of them.
    setLabel(m_touchTxt1.get(), text("115053"), &kSwitchTextColour);
    setLabel(m_touchTxt2.get(), text("115052"), &kSwitchTextColour);
    setLabel(m_tipResuitTxt.get(), text("115051"), &grey);
    setLabel(m_nameTip1.get(), text("115065"), &grey);
    setLabel(m_nameTip2.get(), text("115010"), &grey);
    setLabel(m_modifyNameTxt.get(), text("115061"), &white);
    setLabel(m_abbrTip1.get(), text("115059"), &grey);
    setLabel(m_abbrTip2.get(), text("115060"), &grey);
    // A provisional title: showTagPrice replaces or empties it when the tag section opens.
    title(m_modifyAbbrBtn.get(), text("115061"));
    setLabel(m_flagTitle1.get(), text("115117"));
    setLabel(m_flagTitle2.get(), text("115118"));
    title(m_modifyFlagBtn.get(), text("115061"));
    setLabel(m_oldTitle.get(), text("115120"));
    setLabel(m_newTitle.get(), text("115121"));
    setLabel(m_rankTip.get(), text("115122"), &grey);
    title(m_rankBtn.get(), text("115061"));
    setLabel(m_oldTNameTitle.get(), text("115120"));
    setLabel(m_newTNameTitle.get(), text("115121"));
    setLabel(m_nameTip.get(), text("115122"), &grey);
    // Despite its name m_nameBtn sends the territory names; the button for the alliance's name is
    // m_modifyBtn.
    title(m_nameBtn.get(), text("115061"));
}

// The list is made by the scheduler with delay 0 and not within initWith, so m_langList is still
// null when initWith returns. The test inside keeps a second call from adding a second list.
void HVRAllianceChangeFunCell::showTabView() {
    scheduleOnce(
        [this](float) {
            if (m_langList || !m_langListNode) return;
            m_langList = HVRLangListView::create(m_langListNode.get());
            if (m_langList) m_langListNode->addChild(m_langList.get());
        },
        0, kLangListKey);
}

void HVRAllianceChangeFunCell::onEnter() {
    CCIFTouchNode::onEnter();
    setTouchEnabled(true);
}

// A cell off the screen needs no tests of its boxes, so they stop together with the touches.
void HVRAllianceChangeFunCell::onExit() {
    stopChecks();
    setTouchEnabled(false);
    CCIFTouchNode::onExit();
}

void HVRAllianceChangeFunCell::cleanup() {
    // Replies that come after the cell went call nobody.
    HVRNetController::shared()->cancelForTarget(this);
    CCIFTouchNode::cleanup();
}

// The root node of a kind's section, or null for a number that is no kind. The flag section
// belongs to no kind, so it can't be reached here.
Node* HVRAllianceChangeFunCell::getSection(int kind) const {
    switch (kind) {
        case kSettingIntro: return m_funNode1.get();
        case kSettingRecruit: return m_funNode2.get();
        case kSettingName: return m_funNameNode.get();
        case kSettingTag: return m_funAbbrNode.get();
        case kSettingLanguage: return m_funLangNode.get();
        case kSettingRankTitles: return m_funRankNode.get();
        case kSettingTerritoryNames: return m_funTNameNode.get();
        default: return nullptr;
    }
}

// Unfolds the section of this cell's kind and makes its boxes and test. It moves no other cell:
// the caller must afterwards have the dialog run updatePosition with this kind, by notification or
// directly.
void HVRAllianceChangeFunCell::open() {
    m_open = true;
    if (m_arrow) m_arrow->setRotation(90);
    if (m_bg) m_bg->setPreferredSize(kOpenSize);
    switch (m_kind) {
        case kSettingIntro:
            show(m_funNode1.get(), true);
            if (m_bg) m_bg->setPreferredSize(kIntroOpenSize);
            break;
        case kSettingRecruit:
            show(m_funNode2.get(), true);
            break;
        case kSettingName:
            show(m_funNameNode.get(), true);
            // The box limits the name to 20; the lower bound is up to checkAllianceNameAndAbbr.
            putBox(m_nameBox, m_inputNameNode.get(), makeBox(kBoxPicture, Size(300, 40), 20, 24, Color3B::WHITE));
            // The button stays off until a reply has accepted the typed text, see onTextChecked.
            enable(m_modifyBtn.get(), false);
            show(m_nameOKNode.get(), true);
            showCheckMark(m_nameOKNode.get(), -1);
            schedule([this](float) { checkAllianceNameAndAbbr(); }, kNameCheckKey);
            break;
        case kSettingTag:
            show(m_funAbbrNode.get(), true);
            putBox(m_nameBox, m_inputAbbrNode.get(), makeBox(kBoxPicture, Size(300, 40), 3, 24, Color3B::WHITE));
            // The price depends on the record, which may have changed since the section was last
            // open.
            showTagPrice();
            enable(m_modifyAbbrBtn.get(), false);
            show(m_abbrOKNode.get(), true);
            showCheckMark(m_abbrOKNode.get(), -1);
            schedule([this](float) { checkAllianceNameAndAbbr(); }, kNameCheckKey);
            break;
        case kSettingLanguage:
            show(m_funLangNode.get(), true);
            if (m_bg) m_bg->setPreferredSize(kTallOpenSize);
            break;
        case kSettingRankTitles:
            openRankTitles();
            break;
        case kSettingTerritoryNames:
            openTerritoryNames();
            break;
        default:
            break;
    }
    // Puts the switch where the record says; for the other kinds its nodes are in a hidden
    // section.
    showRecruit(m_alliance->recruit == 1);
    // Comes last because the cases above may have replaced the background's size; the cell must
    // have the same one.
    if (m_bg) setContentSize(m_bg->getContentSize());
}

// Brings the cell to its folded state from any other one. The dialog calls it for each cell that
// isn't the open one, so it must do no harm on a cell already folded. An introduction being edited
// keeps its box: m_introBox isn't touched here.
void HVRAllianceChangeFunCell::reset() {
    if (m_arrow) m_arrow->setRotation(0);
    m_open = false;
    if (m_bg) {
        m_bg->setPreferredSize(kClosedSize);
        setContentSize(m_bg->getContentSize());
    }
    for (Node* section : {m_funNode1.get(), m_funNode2.get(), m_funNameNode.get(), m_funAbbrNode.get(),
                          m_funFlagNode.get(), m_funLangNode.get(), m_funRankNode.get(), m_funTNameNode.get()})
        show(section, false);
    // A reopened section starts with an empty box. Forgetting the last text lets the same one be
    // asked about again.
    m_lastSentText.clear();
    // Before the holders are emptied, so that no member goes on pointing to a box that has left
    // the screen.
    removeBoxes();
    if (m_inputAbbrNode) m_inputAbbrNode->removeAllChildren();
    if (m_inputNameNode) m_inputNameNode->removeAllChildren();
    stopChecks();
}

void HVRAllianceChangeFunCell::removeBoxes() {
    dropBox(m_nameBox);
    for (auto& box : m_rankBoxes) dropBox(box);
    for (auto& box : m_territoryBoxes) dropBox(box);
}

// At most one of the three is running, as each belongs to other kinds; the keys are all given so
// that the caller needn't know which.
void HVRAllianceChangeFunCell::stopChecks() {
    unschedule(kNameCheckKey);
    unschedule(kRankCheckKey);
    unschedule(kTerritoryCheckKey);
}

// --- touches ---

bool HVRAllianceChangeFunCell::onTouchBegan(Touch* touch, Event*) {
    // Returning false below refuses the whole touch, so neither a move nor an end follows for it.
    m_dragging = false;
    if (!touches(m_bg.get(), touch)) return false;
    m_touchStart = touch->getLocation();
    if (m_kind == kSettingRecruit && m_open && touches(m_touchBtnBg.get(), touch)) {
        // Two touches of the switch within kSwitchGuardMs count as one, which keeps quick tapping
        // from sending a command each time. A monotonic clock isn't moved by a change of the
        // device's time. A refused touch doesn't renew the stamp, so the wait isn't prolonged.
        const int64_t now = HVRClock::monotonicMilliseconds();
        // m_switchTouched tells the first touch apart: a stamp of 0 alone could look recent on a
        // clock that began a moment ago.
        if (m_switchTouched && now - m_lastSwitchTouch < kSwitchGuardMs) return false;
        m_switchTouched = true;
        m_lastSwitchTouch = now;
    }
    // A drag is measured from where the knob was, so it follows the finger without jumping to it.
    if (m_touchBtn1) m_knobStartX = m_touchBtn1->getPositionX();
    return true;
}

void HVRAllianceChangeFunCell::onTouchMoved(Touch* touch, Event*) {
    // The knob can be dragged in an open recruiting section and while the finger is over the
    // switch.
    if (!m_open || m_kind != kSettingRecruit || !m_touchBtn1 || !touches(m_touchBtnBg.get(), touch)) return;
    const float travel = touch->getLocation().x - m_touchStart.x;
    // Up to 30 points the touch may still be a tap: at a travel of 20 the knob stays, at 45 it
    // moves to its start plus 45, held between kKnobOff and kKnobOn.
    if (std::fabs(travel) <= kTravel) return;
    m_touchBtn1->setPositionX(std::min(kKnobOn, std::max(kKnobOff, m_knobStartX + travel)));
    m_dragging = true;
}

// Decides what the touch was, in this order: a scroll of the list, a tap that folds the cell, a
// tap that unfolds it, then a drag or tap of the switch.
void HVRAllianceChangeFunCell::onTouchEnded(Touch* touch, Event*) {
    const Vec2 end = touch->getLocation();
    // More than 30 points up or down means the list was scrolled: from y 400 to 360 is 40, so
    // nothing happens. A drag of the knob is exempt, since the finger may stray while pulling it.
    if (std::fabs(end.y - m_touchStart.y) > kTravel && !m_dragging) return;
    HVRNotificationCenter* centre = HVRNotificationCenter::sharedNotificationCenter();
    if (m_open && touches(m_bg2.get(), touch)) {
        reset();
        // Sent without a kind, which updatePosition reads as -1: no cell is open.
        centre->postNotification(notice::kAllianceFunPosition);
        m_dragging = false;
        return;
    }
    if (!m_open) {
        // Unfold before posting: updatePosition reads the background's new height to place the
        // cells below, and the kind sent with it spares this cell from being folded again.
        open();
        centre->postNotification(notice::kAllianceFunPosition, Integer::create(m_kind));
    }
    if (m_open && m_kind == kSettingRecruit && m_touchBtn1) {
        bool moved = false;
        bool on = false;
        if (m_dragging) {
            const float x = std::min(kKnobOn, std::max(kKnobOff, m_knobStartX + (end.x - m_touchStart.x)));
            // A knob anywhere right of kKnobOff counts as on, so pulling it back to off takes the
            // whole way to the left end.
            on = x > kKnobOff;
            moved = true;
        } else if (touches(m_touchBtnBg.get(), touch) && !touches(m_touchBtn1.get(), touch)) {
            // A tap on the switch beside the knob turns it over: a knob that isn't at kKnobOn goes
            // on, otherwise off. A tap on the knob itself changes nothing.
            on = m_touchBtn1->getPositionX() < kKnobOn;
            moved = true;
        }
        if (moved) {
            // The new state is shown before the server has answered; attrFail puts the old one
            // back from the record.
            showRecruit(on);
            sendRecruit(on);
        }
    }
    m_dragging = false;
}

// Changes the picture alone. The record stays as it is until attrSuccess.
void HVRAllianceChangeFunCell::showRecruit(bool on) {
    if (m_touchBtn1) m_touchBtn1->setPositionX(on ? kKnobOn : kKnobOff);
    show(m_touchTxt1.get(), !on);
    show(m_recruitClose.get(), !on);
    show(m_touchTxt2.get(), on);
    show(m_recruitOpen.get(), on);
}

void HVRAllianceChangeFunCell::sendRecruit(bool on) {
    // Kept because the success callback doesn't read the value from the reply.
    m_sentRecruit = on ? 1 : 0;
    auto* command = new ChangeAllianceAttributesCommand();
    command->putParam("recruit", Integer::create(m_sentRecruit));
    command->setSuccessCallback(CallFuncO::create(this, &HVRAllianceChangeFunCell::attrSuccess, nullptr));
    command->setFailCallback(CallFuncO::create(this, &HVRAllianceChangeFunCell::attrFail, nullptr));
    command->sendAndRelease();
}

// The record changes here and not at sending, so it still holds the old value for attrFail to
// show.
void HVRAllianceChangeFunCell::attrSuccess(Ref*) { m_alliance->recruit = m_sentRecruit; }

void HVRAllianceChangeFunCell::attrFail(Ref*) {
    // The section shows again what the record holds.
    switch (m_kind) {
        case kSettingIntro:
            if (m_announceTxt) m_announceTxt->setString(m_alliance->intro);
            break;
        case kSettingRecruit:
            showRecruit(m_alliance->recruit == 1);
            break;
        case kSettingTag:
            showTagPrice();
            break;
        default:
            break;
    }
}

// --- introduction ---

void HVRAllianceChangeFunCell::onEditClick(Ref*, Control::EventType) {
    // One box at a time: a second would cover the first and its text would be lost.
    if (m_introBox || !m_announceNode) return;
    putBox(m_introBox, m_announceNode.get(), makeBox(kBoxPicture, Size(578, 40), 199, 20, Color3B::WHITE));
    // The text comes from the record, and the label gives way to the box until onSaveClick brings
    // it back.
    if (m_introBox) m_introBox->setText(m_alliance->intro);
    enable(m_btnEdit.get(), false);
    enable(m_btnSave.get(), true);
    show(m_announceTxt.get(), false);
}

void HVRAllianceChangeFunCell::onSaveClick(Ref*, Control::EventType) {
    if (!m_introBox) return;
    enable(m_btnEdit.get(), true);
    enable(m_btnSave.get(), false);
    m_introBox->setEnabled(false);
    // Copied before the box goes, as both the command and saveSuccess need it.
    m_sentIntro = m_introBox->getText();
    if (m_announceTxt) {
        m_announceTxt->setVisible(true);
        // Shows the new text ahead of the reply; if the change fails, attrFail sets the label from
        // the record again.
        m_announceTxt->setString(m_sentIntro);
    }
    auto* command = new ChangeAllianceAttributesCommand();
    command->putParam("intro", String::create(m_sentIntro));
    command->setSuccessCallback(CallFuncO::create(this, &HVRAllianceChangeFunCell::saveSuccess, nullptr));
    command->setFailCallback(CallFuncO::create(this, &HVRAllianceChangeFunCell::attrFail, nullptr));
    command->sendAndRelease();
    if (m_announceNode) m_announceNode->removeAllChildren();
    // With the member cleared onEditClick can make a new box.
    m_introBox = nullptr;
}

void HVRAllianceChangeFunCell::saveSuccess(Ref*) { m_alliance->intro = m_sentIntro; }

// --- name and tag ---

void HVRAllianceChangeFunCell::checkAllianceNameAndAbbr() {
    // Runs from the scheduler while the name or tag section is open. A box that is gone or off its
    // holder has nothing to test.
    if (!m_nameBox || !m_nameBox->getParent()) return;
    const bool name = m_kind == kSettingName;
    const std::string& typed = m_nameBox->getText();
    Node* marks = name ? m_nameOKNode.get() : m_abbrOKNode.get();
    show(marks, true);
    // Cases decided without the server: no text, a name under 3 bytes, or the value the alliance
    // already has. The lower bound isn't applied to a tag here, but onTextChecked turns down tags
    // under 3 bytes when the reply comes.
    const bool refused = typed.empty() || (name && typed.size() < kShortestName) ||
                         typed == (name ? m_alliance->name : m_alliance->abbr);
    if (refused) {
        enable(name ? m_modifyBtn.get() : m_modifyAbbrBtn.get(), false);
        if (!typed.empty()) showCheckMark(marks, kUnusableMark);
        // The answer to the text sent last no longer stands: typed again, it is asked again.
        m_lastSentText.clear();
        return;
    }
    // One request for each new text and not one for each run. For a name: "ab" is refused here,
    // "abc" is sent, and further runs with "abc" stop at this line. Going back to "ab" forgets
    // "abc", so typing it again sends it again.
    if (typed == m_lastSentText) return;
    m_lastSentText = typed;
    sendTextCheck(typed);
}

// Picks the command and the method for its reply by kind; anything that isn't the name is treated
// as the tag, as this is reached from the test those two kinds share.
void HVRAllianceChangeFunCell::sendTextCheck(const std::string& typed) {
    CommandBase* command = nullptr;
    void (HVRAllianceChangeFunCell::*reply)(const std::string&, Ref*) = nullptr;
    if (m_kind == kSettingName) {
        command = new CheckAllianceNameCommand();
        command->putParam("name", String::create(typed));
        reply = &HVRAllianceChangeFunCell::updateModifyBtnStatus;
    } else {
        command = new CheckAllianceTagCommand();
        command->putParam("abbr", String::create(typed));
        reply = &HVRAllianceChangeFunCell::onCheckAllianceTag;
    }
    // The answer is tied to its text: one for an older text says nothing about the box.
    std::weak_ptr<int> alive = m_alive;
    // This callback is a lambda with no target, so cleanup's cancelForTarget has no cell to match
    // it by. The alive token is therefore tested before the cell is touched.
    command->setSuccessCallback(CallFuncO::create(
        [this, alive, typed, reply](Ref* result) {
            if (!alive.expired()) (this->*reply)(typed, result);
        },
        nullptr));
    command->sendAndRelease();
}

void HVRAllianceChangeFunCell::updateModifyBtnStatus(const std::string& typed, Ref* result) {
    onTextChecked(typed, result, m_nameOKNode.get(), m_modifyBtn.get());
}

void HVRAllianceChangeFunCell::onCheckAllianceTag(const std::string& typed, Ref* result) {
    onTextChecked(typed, result, m_abbrOKNode.get(), m_modifyAbbrBtn.get());
}

void HVRAllianceChangeFunCell::onTextChecked(const std::string& typed, Ref* result, Node* marks, ControlButton* button) {
    // Drops late answers: if "abcd" was asked about and the box now says "abcde", the reply for
    // "abcd" must not switch the button on.
    if (!m_nameBox || m_nameBox->getText() != typed) return;
    // The answer 1 means the text can't be used. Length counts as well: a tag "AB" has 2 bytes, 2
    // > 2 is false, and so it gets the unusable mark whatever the server said.
    const bool accepted = HVRRecordHelpers::parseInt(checkAnswer(result)) != 1 && typed.size() > 2;
    show(marks, true);
    showCheckMark(marks, accepted ? kUsableMark : kUnusableMark);
    enable(button, accepted);
}

void HVRAllianceChangeFunCell::onNameModifyClick(Ref*, Control::EventType) {
    if (m_kind != kSettingName || !m_nameBox || m_nameBox->getText().empty()) return;
    // Name and tag share m_sentName; a cell has one kind, so they never meet in the same cell.
    m_sentName = m_nameBox->getText();
    auto* command = new ChangeAllianceAttributesCommand();
    command->putParam("name", String::create(m_sentName));
    command->setSuccessCallback(CallFuncO::create(this, &HVRAllianceChangeFunCell::saveNameSuccess, nullptr));
    command->setFailCallback(CallFuncO::create(this, &HVRAllianceChangeFunCell::attrFail, nullptr));
    command->sendAndRelease();
}

void HVRAllianceChangeFunCell::saveNameSuccess(Ref*) {
    enable(m_modifyBtn.get(), false);
    m_alliance->name = m_sentName;
    HVRCommonUtils::flyHint("", "", text("115084"));
    // The box is emptied because its text is now the current name, which the test would mark as
    // unusable.
    if (m_nameBox) m_nameBox->setText("");
    show(m_nameOKNode.get(), false);
    // Hiding the node alone wouldn't do: the next run of the test shows it again, and an old mark
    // would come back with it.
    showCheckMark(m_nameOKNode.get(), -1);
}

// While abbrRename is 0 the button has a title of its own and no price is shown. Otherwise its
// title is empty, and a label, the price and the gold picture take its place.
void HVRAllianceChangeFunCell::showTagPrice() {
    const Color3B white = Color3B::WHITE;
    if (m_alliance->abbrRename == 0) {
        title(m_modifyAbbrBtn.get(), text("115062"));
        setLabel(m_modifyAbbrTxt.get(), "");
        setLabel(m_abbrGoldTxt.get(), "");
        show(m_brifGold.get(), false);
    } else {
        title(m_modifyAbbrBtn.get(), "");
        setLabel(m_modifyAbbrTxt.get(), text("115061"), &white);
        setLabel(m_abbrGoldTxt.get(), priceText(1));
        show(m_brifGold.get(), true);
    }
}

void HVRAllianceChangeFunCell::onModifyAbbrClick(Ref*, Control::EventType) {
    if (m_kind != kSettingTag || !m_nameBox) return;
    const std::string& typed = m_nameBox->getText();
    // Asked again at the click because the box may have changed since the last run of the test.
    if (typed.empty() || typed == m_alliance->abbr) return;
    m_sentName = typed;
    auto* command = new ChangeAllianceAttributesCommand();
    command->putParam("abbr", String::create(m_sentName));
    command->setSuccessCallback(CallFuncO::create(this, &HVRAllianceChangeFunCell::modifyAbbrSuccess, nullptr));
    command->setFailCallback(CallFuncO::create(this, &HVRAllianceChangeFunCell::attrFail, nullptr));
    command->sendAndRelease();
}

void HVRAllianceChangeFunCell::modifyAbbrSuccess(Ref*) {
    HVRCommonUtils::flyHint("", "", text("115064"));
    m_alliance->abbr = m_sentName;
    // Set before showTagPrice, which reads it: from now on the section shows a price.
    m_alliance->abbrRename = 1;
    showTagPrice();
    if (m_nameBox) m_nameBox->setText("");
    show(m_abbrOKNode.get(), false);
    showCheckMark(m_abbrOKNode.get(), -1);
}

// --- rank titles and territory names ---

void HVRAllianceChangeFunCell::openRankTitles() {
    // Labels show the titles in force, and the empty boxes beside them take new ones; a box left
    // empty means no change for that rank.
    show(m_funRankNode.get(), true);
    if (m_bg) m_bg->setPreferredSize(kTallOpenSize);
    showRankLabels();
    for (int i = 0; i < kBoxCount; ++i) {
        EditBox* box = makeBox(kBoxPicture, Size(200, 40), 10, 24, Color3B::WHITE);
        if (box) box->setPlaceholderFontColor(Color3B::WHITE);
        putBox(m_rankBoxes[i], m_inputRank[i].get(), box);
    }
    // These states and the hidden sprites below must be reset together. checkBoxes touches a
    // sprite when its state changes, so a leftover kGood over a hidden sprite would keep the mark
    // from appearing.
    m_rankMarks.fill(Mark::kHidden);
    for (auto& mark : m_check) show(mark.get(), false);
    enable(m_rankBtn.get(), false);
    schedule([this](float) { checkRankTitle(); }, kRankCheckKey);
}

// Entry i is the title of rank i + 1. With rankNames[0] empty, rank 1 shows text "115100".
void HVRAllianceChangeFunCell::showRankLabels() {
    for (int i = 0; i < kBoxCount; ++i)
        if (m_rankTxt[i])
            m_rankTxt[i]->setString(m_alliance->rankNames[i].empty() ? text(kDefaultRankTitles[i])
                                                                      : m_alliance->rankNames[i]);
}

// Territories are numbered from 1 in the record's map, so box i stands for key i + 1. One the
// alliance doesn't hold shows a lock and a box that can't be typed in.
void HVRAllianceChangeFunCell::openTerritoryNames() {
    show(m_funTNameNode.get(), true);
    for (int i = 0; i < kBoxCount; ++i) show(m_lock[i].get(), m_alliance->territory.count(i + 1) == 0);
    if (m_bg) m_bg->setPreferredSize(kTallOpenSize);
    // Must come before the locks are placed, since their position depends on the width of the
    // label's text.
    showTerritoryLabels();
    // Starts at 1: the first lock stays where the layout put it.
    for (int i = 1; i < kBoxCount; ++i) {
        if (!m_lock[i] || !m_nameTxt[i]) continue;
        Label* label = m_nameTxt[i].get();
        // Half the label's scaled width to the right of its position, plus 25. A label at x 100,
        // 80 wide with scale 0.5, gives 100 + 20 + 25 = 145.
        m_lock[i]->setPositionX(label->getPositionX() + label->getContentSize().width / 2 * label->getScaleX() + 25);
    }
    for (int i = 0; i < kBoxCount; ++i) {
        const bool held = m_alliance->territory.count(i + 1) != 0;
        EditBox* box = makeBox(held ? kBoxPicture : kLockedBoxPicture, Size(200, 40), 10, 24, Color3B::BLACK);
        if (box && held) {
            box->setPlaceHolder("input text");
            box->setPlaceholderFontColor(kPlaceholderColour);
        }
        // A disabled box stays empty, so checkBoxes neither marks it nor lets it hold up the
        // button.
        if (box && !held) box->setEnabled(false);
        putBox(m_territoryBoxes[i], m_inputName[i].get(), box);
    }
    m_territoryMarks.fill(Mark::kHidden);
    for (auto& mark : m_tcheck) show(mark.get(), false);
    enable(m_nameBtn.get(), false);
    schedule([this](float) { checkTerritoryTitle(); }, kTerritoryCheckKey);
}

void HVRAllianceChangeFunCell::showTerritoryLabels() {
    for (int i = 0; i < kBoxCount; ++i) {
        if (!m_nameTxt[i]) continue;
        // Looked up with find and not with [], which would add the missing key and make the
        // territory seem held. One that is missing or unnamed shows the numbered default text.
        const auto held = m_alliance->territory.find(i + 1);
        const bool named = held != m_alliance->territory.end() && !held->second.second.empty();
        m_nameTxt[i]->setString(named ? held->second.second : text("115312", {std::to_string(i + 1)}));
    }
}

void HVRAllianceChangeFunCell::checkRankTitle() { checkBoxes(m_rankBoxes, m_check, m_rankMarks, m_rankBtn.get()); }

void HVRAllianceChangeFunCell::checkTerritoryTitle() {
    checkBoxes(m_territoryBoxes, m_tcheck, m_territoryMarks, m_nameBtn.get());
}

// Shared test for titles and territory names. The array "shown" remembers between runs which mark
// each sprite bears.
void HVRAllianceChangeFunCell::checkBoxes(const std::array<HVRSafeObject<EditBox>, kBoxCount>& boxes,
                                          const std::array<HVRSafeObject<Sprite>, kBoxCount>& marks,
                                          std::array<Mark, kBoxCount>& shown, ControlButton* button) {
    bool valid = true;
    bool filled = false;
    for (int i = 0; i < kBoxCount; ++i) {
        // A missing box counts as an empty one.
        const size_t bytes = boxes[i] ? boxes[i]->getText().size() : 0;
        Mark mark = Mark::kHidden;
        if (bytes > 0) {
            filled = true;
            mark = bytes >= kShortestTitle && bytes <= kLongestTitle ? Mark::kGood : Mark::kBad;
            if (mark == Mark::kBad) valid = false;
        }
        // Pictures change only with the state, so an unchanged text costs no look-up.
        if (mark == shown[i]) continue;
        shown[i] = mark;
        Sprite* sprite = marks[i].get();
        if (!sprite) continue;
        sprite->setVisible(mark != Mark::kHidden);
        if (mark == Mark::kGood) sprite->setSpriteFrame("green_yes.png");
        if (mark == Mark::kBad) sprite->setSpriteFrame("red_no.png");
    }
    // Needs at least one filled box and no bad one: "abc" and four empty boxes switch the button
    // on, "abc" together with "ab" switches it off.
    enable(button, filled && valid);
}

namespace {

// The five texts of the boxes; true when one is not empty.
bool boxTexts(const std::array<HVRSafeObject<EditBox>, 5>& boxes, std::string (&texts)[5]) {
    bool any = false;
    for (int i = 0; i < 5; ++i) {
        // A missing box writes an empty text, so nothing remains from an earlier sending.
        texts[i] = boxes[i] ? boxes[i]->getText() : std::string();
        any = any || !texts[i].empty();
    }
    return any;
}

}  // namespace

void HVRAllianceChangeFunCell::modifyRankClick(Ref*, Control::EventType) {
    // boxTexts also fills m_sentTexts, which the reply reads later. The kind is tested first, so a
    // cell of another kind leaves those texts alone.
    if (m_kind != kSettingRankTitles || !boxTexts(m_rankBoxes, m_sentTexts)) return;
    auto* command =
        new AllianceSetRankNameCommand(m_sentTexts[0], m_sentTexts[1], m_sentTexts[2], m_sentTexts[3], m_sentTexts[4]);
    // The same method takes success and failure; succeeded() tells them apart.
    CallFuncO* reply = CallFuncO::create(this, &HVRAllianceChangeFunCell::modifyRankTitleCallBack, nullptr);
    command->setSuccessCallback(reply);
    command->setFailCallback(reply);
    command->sendAndRelease();
    enable(m_rankBtn.get(), false);
    // Without this the next run of the test would find the boxes still well filled and switch the
    // button on again while the request is under way. The reply starts the test anew.
    unschedule(kRankCheckKey);
}

void HVRAllianceChangeFunCell::modifyTNameClick(Ref*, Control::EventType) {
    if (m_kind != kSettingTerritoryNames || !boxTexts(m_territoryBoxes, m_sentTexts)) return;
    std::string uids[5];
    for (int i = 0; i < kBoxCount; ++i) {
        const auto held = m_alliance->territory.find(i + 1);
        // The id goes along with the name in the same position; a territory not held leaves an
        // empty one.
        if (held != m_alliance->territory.end()) uids[i] = held->second.first;
    }
    auto* command = new AllianceSetTerritoryNameCommand(m_sentTexts, uids);
    CallFuncO* reply = CallFuncO::create(this, &HVRAllianceChangeFunCell::modifyTerritoryTitleCallBack, nullptr);
    command->setSuccessCallback(reply);
    command->setFailCallback(reply);
    command->sendAndRelease();
    enable(m_nameBtn.get(), false);
    unschedule(kTerritoryCheckKey);
}

void HVRAllianceChangeFunCell::modifyRankTitleCallBack(Ref* result) {
    const bool done = succeeded(result);
    // The record is brought up to date even if the cell has been folded in the meantime, hence
    // before the test for an open section.
    if (done) {
        HVRCommonUtils::flyHint("", "", text("115123"));
        // An empty box left its rank's title as it was.
        for (int i = 0; i < kBoxCount; ++i)
            if (!m_sentTexts[i].empty()) m_alliance->rankNames[i] = m_sentTexts[i];
    }
    // A cell closed meanwhile has no boxes and no test to give back.
    if (!m_open || m_kind != kSettingRankTitles) return;
    // Lets the player try again after a failure. After a success the boxes are emptied, and the
    // next run of the test switches the button off.
    enable(m_rankBtn.get(), true);
    schedule([this](float) { checkRankTitle(); }, kRankCheckKey);
    // After a failure the typed titles stay in their boxes.
    if (!done) return;
    for (auto& box : m_rankBoxes)
        if (box) box->setText("");
    // After the record was written, as the labels are read from it.
    showRankLabels();
}

void HVRAllianceChangeFunCell::modifyTerritoryTitleCallBack(Ref* result) {
    const bool done = succeeded(result);
    if (done) {
        HVRCommonUtils::flyHint("", "", text("115352"));
        for (int i = 0; i < kBoxCount; ++i) {
            const auto held = m_alliance->territory.find(i + 1);
            // Looked up again, because the territory may have left the record while the request
            // was under way.
            if (!m_sentTexts[i].empty() && held != m_alliance->territory.end()) held->second.second = m_sentTexts[i];
        }
    }
    if (!m_open || m_kind != kSettingTerritoryNames) return;
    enable(m_nameBtn.get(), true);
    schedule([this](float) { checkTerritoryTitle(); }, kTerritoryCheckKey);
    if (!done) return;
    for (auto& box : m_territoryBoxes)
        if (box) box->setText("");
    showTerritoryLabels();
}

// --- the flag grid (never filled) ---

TableViewCell* HVRAllianceChangeFunCell::gridAtIndex(HVRMultiColumnTableView* table, ssize_t index) {
    // Positions past the last flag get no cell. With 5 flags there are 2 rows of 4, so positions 5
    // to 7 are empty.
    if (!m_flagNames || index < 0 || index >= static_cast<ssize_t>(m_flagNames->count())) return nullptr;
    if (TableViewCell* recycled = table->dequeueGrid()) return recycled;
    auto* flag = dynamic_cast<String*>(m_flagNames->objectAtIndex(index));
    return HVRAllianceFlagCell::create(flag ? flag->getString() : std::string());
}

ssize_t HVRAllianceChangeFunCell::numberOfCellsInTableView(HVRMultiColumnTableView*) {
    const ssize_t count = m_flagNames ? static_cast<ssize_t>(m_flagNames->count()) : 0;
    // Rows of four, rounded up: 0 flags give 0 rows, 4 give 1 and 5 give 2.
    return (count + 3) / 4;
}

// --- layout binding ---

SelectorResolver::MenuItemHandler HVRAllianceChangeFunCell::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) {
    return {};
}

SelectorResolver::ControlHandler HVRAllianceChangeFunCell::onResolveCCBCCControlSelector(
    Ref* target, const std::string& selectorName) {
    HVR_BIND_SELECTOR_TARGET_CHECK();
    // The texts are the names used in the layout and must match it; "modifyNameClick" leads to
    // onNameModifyClick, whose name differs.
    HVR_BIND_CONTROL_SELECTOR("clickHandle", clickHandle);
    HVR_BIND_CONTROL_SELECTOR("onEditClick", onEditClick);
    HVR_BIND_CONTROL_SELECTOR("onSaveClick", onSaveClick);
    HVR_BIND_CONTROL_SELECTOR("modifyNameClick", onNameModifyClick);
    HVR_BIND_CONTROL_SELECTOR("modifyAbbrClick", onModifyAbbrClick);
    HVR_BIND_CONTROL_SELECTOR("modifyRankClick", modifyRankClick);
    HVR_BIND_CONTROL_SELECTOR("modifyTNameClick", modifyTNameClick);
    return {};
}

namespace {

// One row of a numbered member family ("m_rank1Txt" to "m_rank5Txt").
template <typename Cast, typename Held>
bool bindNumbered(const char* const (&names)[5], std::array<HVRSafeObject<Held>, 5>& members,
                  const std::string& memberName, Node* node, bool& bound) {
    // The loop goes on after a match so that each name is passed to noteRow. "bound" is shared by
    // the families in one call, so a node taken by one isn't assigned again by the next.
    for (int i = 0; i < 5; ++i) {
        ::hvr_bind::noteRow(names[i]);
        if (!bound && ::hvr_bind::sameName(memberName, names[i])) {
            ::hvr_bind::assign<Cast>(members[i], node, memberName, __FILE__, __func__, __LINE__);
            bound = true;
        }
    }
    return bound;
}

}  // namespace

bool HVRAllianceChangeFunCell::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_bg", Scale9Sprite*, m_bg);
    HVR_BIND_MEMBER("m_bg2", Scale9Sprite*, m_bg2);
    HVR_BIND_MEMBER("m_arrow", Sprite*, m_arrow);
    // The layout's "m_nameTxt" is the cell's heading. The member m_nameTxt is something else: the
    // five territory labels bound below.
    HVR_BIND_MEMBER("m_nameTxt", HVRLabel*, m_nameTxtTitle);
    HVR_BIND_MEMBER("m_itemcon", Node*, m_itemcon);
    HVR_BIND_MEMBER("m_funNode", Node*, m_funNode);
    HVR_BIND_MEMBER("m_iconNode", Node*, m_iconNode);
    HVR_BIND_MEMBER("m_funNode1", Node*, m_funNode1);
    HVR_BIND_MEMBER("m_announceTxt", Label*, m_announceTxt);
    HVR_BIND_MEMBER("m_announceNode", Node*, m_announceNode);
    HVR_BIND_MEMBER("m_btnEdit", ControlButton*, m_btnEdit);
    HVR_BIND_MEMBER("m_btnSave", ControlButton*, m_btnSave);
    HVR_BIND_MEMBER("m_funNode2", Node*, m_funNode2);
    HVR_BIND_MEMBER("m_touchBtnBg", Sprite*, m_touchBtnBg);
    HVR_BIND_MEMBER("m_touchBtn1", Sprite*, m_touchBtn1);
    HVR_BIND_MEMBER("m_touchTxt1", HVRLabel*, m_touchTxt1);
    HVR_BIND_MEMBER("m_touchTxt2", HVRLabel*, m_touchTxt2);
    HVR_BIND_MEMBER("m_tipResuitTxt", HVRLabel*, m_tipResuitTxt);
    HVR_BIND_MEMBER("m_recruitOpen", Node*, m_recruitOpen);
    HVR_BIND_MEMBER("m_recruitClose", Node*, m_recruitClose);
    HVR_BIND_MEMBER("m_funNameNode", Node*, m_funNameNode);
    HVR_BIND_MEMBER("m_nameTip1", HVRLabel*, m_nameTip1);
    HVR_BIND_MEMBER("m_nameTip2", HVRLabel*, m_nameTip2);
    HVR_BIND_MEMBER("m_inputNameNode", Node*, m_inputNameNode);
    HVR_BIND_MEMBER("m_modifyBtn", ControlButton*, m_modifyBtn);
    HVR_BIND_MEMBER("m_modifyNameTxt", HVRLabel*, m_modifyNameTxt);
    HVR_BIND_MEMBER("m_nameGoldTxt", HVRLabel*, m_nameGoldTxt);
    HVR_BIND_MEMBER("m_nameGold", Node*, m_nameGold);
    HVR_BIND_MEMBER("m_nameOKNode", Node*, m_nameOKNode);
    HVR_BIND_MEMBER("m_funAbbrNode", Node*, m_funAbbrNode);
    HVR_BIND_MEMBER("m_abbrTip1", HVRLabel*, m_abbrTip1);
    HVR_BIND_MEMBER("m_abbrTip2", HVRLabel*, m_abbrTip2);
    HVR_BIND_MEMBER("m_inputAbbrNode", Node*, m_inputAbbrNode);
    HVR_BIND_MEMBER("m_modifyAbbrBtn", ControlButton*, m_modifyAbbrBtn);
    HVR_BIND_MEMBER("m_modifyAbbrTxt", HVRLabel*, m_modifyAbbrTxt);
    HVR_BIND_MEMBER("m_abbrGoldTxt", HVRLabel*, m_abbrGoldTxt);
    HVR_BIND_MEMBER("m_brifGold", Sprite*, m_brifGold);
    HVR_BIND_MEMBER("m_abbrOKNode", Node*, m_abbrOKNode);
    HVR_BIND_MEMBER("m_funFlagNode", Node*, m_funFlagNode);
    HVR_BIND_MEMBER("m_oldFlagNode", Node*, m_oldFlagNode);
    HVR_BIND_MEMBER("m_newFlagNode", Node*, m_newFlagNode);
    HVR_BIND_MEMBER("m_flagList", Node*, m_flagList);
    HVR_BIND_MEMBER("m_flagTitle1", HVRLabel*, m_flagTitle1);
    HVR_BIND_MEMBER("m_flagTitle2", HVRLabel*, m_flagTitle2);
    HVR_BIND_MEMBER("m_modifyFlagBtn", ControlButton*, m_modifyFlagBtn);
    HVR_BIND_MEMBER("m_modifyFlagTxt", HVRLabel*, m_modifyFlagTxt);
    HVR_BIND_MEMBER("m_flagGoldTxt", HVRLabel*, m_flagGoldTxt);
    HVR_BIND_MEMBER("m_funLangNode", Node*, m_funLangNode);
    // The layout's "m_langList" is the holder; the member m_langList is the list view that
    // showTabView puts into it.
    HVR_BIND_MEMBER("m_langList", Node*, m_langListNode);
    HVR_BIND_MEMBER("m_allianceLangIntr", HVRLabel*, m_allianceLangIntr);
    HVR_BIND_MEMBER("m_funRankNode", Node*, m_funRankNode);
    HVR_BIND_MEMBER("m_oldTitle", HVRLabel*, m_oldTitle);
    HVR_BIND_MEMBER("m_newTitle", HVRLabel*, m_newTitle);
    HVR_BIND_MEMBER("m_rankTip", HVRLabel*, m_rankTip);
    HVR_BIND_MEMBER("m_rankBtn", ControlButton*, m_rankBtn);
    HVR_BIND_MEMBER("m_funTNameNode", Node*, m_funTNameNode);
    HVR_BIND_MEMBER("m_oldTNameTitle", HVRLabel*, m_oldTNameTitle);
    HVR_BIND_MEMBER("m_newTNameTitle", HVRLabel*, m_newTNameTitle);
    HVR_BIND_MEMBER("m_nameTip", HVRLabel*, m_nameTip);
    HVR_BIND_MEMBER("m_nameBtn", ControlButton*, m_nameBtn);
    // Carries a match from family to family; the result tells the loader whether the name was
    // known here.
    bool bound = false;
    bindNumbered<Label*>(kRankTxt, m_rankTxt, memberName, node, bound);
    bindNumbered<Node*>(kInputRank, m_inputRank, memberName, node, bound);
    bindNumbered<Sprite*>(kCheck, m_check, memberName, node, bound);
    bindNumbered<Label*>(kTNameTxt, m_nameTxt, memberName, node, bound);
    bindNumbered<Node*>(kInputName, m_inputName, memberName, node, bound);
    bindNumbered<Sprite*>(kTCheck, m_tcheck, memberName, node, bound);
    bindNumbered<Sprite*>(kLock, m_lock, memberName, node, bound);
    return bound;
}

// ============================================================================================
// The flag cell
// ============================================================================================

HVRAllianceFlagCell* HVRAllianceFlagCell::create(const std::string& flag) {
    auto* cell = new (std::nothrow) HVRAllianceFlagCell();
    if (!cell) return nullptr;
    return autoreleasedOrNull(cell, cell->initWith(flag));
}

// A frame with the flag's picture above it, both centred in 114 by 114. A picture that can't be
// loaded is left out and the cell is still valid.
bool HVRAllianceFlagCell::initWith(const std::string& flag) {
    if (!TableViewCell::init()) return false;
    m_flag = flag;
    setContentSize(Size(114, 114));
    const Vec2 centre(57, 57);
    if (Sprite* frame = HVRLoadSprite::createSprite("icon_kuang.png")) {
        frame->setPosition(centre);
        addChild(frame);
    }
    if (Sprite* picture = HVRLoadSprite::createSprite(flag + ".png")) {
        // At most 106 of 114 points leaves 4 free on either side for the frame.
        HVRCommonUtils::setSpriteMaxSize(picture, 106);
        picture->setPosition(centre);
        addChild(picture);
    }
    return true;
}

// ============================================================================================
// The dialog
// ============================================================================================

HVRUpdateAllianceInfoDlg* HVRUpdateAllianceInfoDlg::create(int openKind) {
    // An openKind of -1 opens the dialog with its cells folded.
    auto* dialog = new (std::nothrow) HVRUpdateAllianceInfoDlg();
    if (!dialog) return nullptr;
    return autoreleasedOrNull(dialog, dialog->init(openKind));
}

HVRUpdateAllianceInfoDlg::~HVRUpdateAllianceInfoDlg() = default;

std::vector<int> HVRUpdateAllianceInfoDlg::shownKinds() {
    return shownKinds(HVRGlobalData::shared()->playerInfo.allianceInfo.rank);
}

// The kinds a rank may see, in ascending order, which becomes the order of the cells from top to
// bottom.
std::vector<int> HVRUpdateAllianceInfoDlg::shownKinds(int rank) {
    const HVRGlobalData* data = HVRGlobalData::shared();
    HVRAllianceManager* manager = HVRAllianceManager::getInstance();
    std::vector<int> kinds;
    for (int kind = 0; kind < kSettingKindCount; ++kind) {
        const int right = kSettingRows[kind].right;
        // A row with right -1 asks for the territory switch to be 1 and a rank above 4: rank 5
        // sees the kind, rank 4 doesn't.
        const bool shown = right >= 0 ? manager->checkRight(right, rank) : data->territorySwitch == 1 && rank > 4;
        if (shown) kinds.push_back(kind);
    }
    return kinds;
}

bool HVRUpdateAllianceInfoDlg::init(int openKind) {
    if (!HVRBaseDialog::init()) return false;
    if (Node* root = CCBLoadFile(kLayout, this, this)) setContentSize(root->getContentSize());
    // The list has no place without this node, so a layout that lacks it makes create return null.
    if (!m_funNode) return false;
    const Size area = m_funNode->getContentSize();
    // Enlarged before the scroll view is made, which takes its size from here. The extra height is
    // rounded down to whole points: 88.7 adds 88.
    m_funNode->setContentSize(Size(area.width, area.height + std::floor(getExtendHeight())));
    m_scrollView = ScrollView::create(m_funNode->getContentSize());
    if (!m_scrollView) return false;
    m_scrollView->setDirection(ScrollView::Direction::VERTICAL);
    m_funNode->addChild(m_scrollView.get());

    // Points into the global data and is not owned here, so what a cell saves is at once what
    // other readers of that record see.
    HVRAllianceInfo* alliance = &HVRGlobalData::shared()->playerInfo.allianceInfo;
    for (int kind : shownKinds()) {
        HVRAllianceChangeFunCell* cell = HVRAllianceChangeFunCell::create(text(kSettingRows[kind].title), alliance, kind);
        if (!cell) continue;
        m_scrollView->getContainer()->addChild(cell);
        // The vector's order is the order on screen; updatePosition walks it from the top down.
        m_cells.emplace_back(cell);
    }
    // Called directly, as the notification isn't observed before onEnter. This first call stacks
    // the folded cells.
    updatePosition(nullptr);
    if (openKind != -1) {
        for (auto& cell : m_cells)
            if (cell->getKind() == openKind) cell->open();
        // Needs the same kind as the cell just opened; with another one updatePosition would fold
        // it again.
        updatePosition(Integer::create(openKind));
    }
    return true;
}

void HVRUpdateAllianceInfoDlg::onEnter() {
    HVRBaseDialog::onEnter();
    setTitleName(text("115032"));
    // Paired with the removal in onExit, so a dialog off the screen isn't asked to lay itself out.
    HVRNotificationCenter::sharedNotificationCenter()->addObserver(this, &HVRUpdateAllianceInfoDlg::updatePosition,
                                                                   notice::kAllianceFunPosition);
}

void HVRUpdateAllianceInfoDlg::onExit() {
    HVRNotificationCenter::sharedNotificationCenter()->removeObserver(this, notice::kAllianceFunPosition);
    HVRBaseDialog::onExit();
}

// Null for a kind the player's rank wasn't given a cell for.
HVRAllianceChangeFunCell* HVRUpdateAllianceInfoDlg::getCell(int kind) const {
    for (const auto& cell : m_cells)
        if (cell->getKind() == kind) return cell.get();
    return nullptr;
}

// Stacks the cells for the given open kind, folds the others and moves the list so that the open
// section can be seen. Null, or anything but an Integer, means that none is open.
void HVRUpdateAllianceInfoDlg::updatePosition(Ref* openKind) {
    if (!m_scrollView || !m_funNode) return;
    auto* value = dynamic_cast<Integer*>(openKind);
    const int k = value ? value->getValue() : -1;
    const bool tall = k == kSettingRankTitles || k == kSettingTerritoryNames;
    // Room for the open section, on top of 110 for each cell. With 7 cells the height is 770 when
    // none is open, 970 for the introduction, 1270 for the language and 1370 for the rank titles.
    const float extra = tall ? 600 : k == kSettingLanguage ? 500 : k == -1 ? 0 : 200;
    const float n = static_cast<float>(m_cells.size());
    const float height = 110 * n + extra;
    float y = height;
    for (auto& cell : m_cells) {
        cell->setPosition(Vec2(0, y));
        // Before the height is read on the next line, so a cell that has just been folded counts
        // with its small size. With 7 folded cells the first is at 770 and the next at 770 - 96 -
        // 12 = 662.
        if (cell->getKind() != k) cell->reset();
        y -= (cell->getBackground() ? cell->getBackground()->getContentSize().height : 0) + 12;
    }
    const Size area = m_funNode->getContentSize();
    m_scrollView->setContainerSize(Size(area.width, height));
    // Brings the top of the list to the top of the view: an area of 700 and a height of 770 give
    // -70.
    float offset = area.height - height;
    // These kinds come late in the list, so the content is pushed up to show them. With 7 cells
    // and an area of 700, rank titles give 700 - 1370 + 520 = -150, and the language gives 700 -
    // 1270 + 440 = -130.
    if (tall) offset += 520;
    if (k == kSettingLanguage) offset += 110 * n - 330;
    // With scrolling off for the large sections the player can't move the list, so the offset
    // worked out above has to show the section by itself.
    m_scrollView->setTouchEnabled(!(tall || k == kSettingLanguage));
    m_scrollView->setContentOffset(Vec2(0, offset), false);
}

SelectorResolver::MenuItemHandler HVRUpdateAllianceInfoDlg::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) {
    return {};
}
SelectorResolver::ControlHandler HVRUpdateAllianceInfoDlg::onResolveCCBCCControlSelector(Ref*, const std::string&) {
    return {};
}

bool HVRUpdateAllianceInfoDlg::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    // init can't go on without this one.
    HVR_BIND_MEMBER("m_funNode", Node*, m_funNode);
    HVR_BIND_MEMBER("m_background", Scale9Sprite*, m_background);
    return false;
}
