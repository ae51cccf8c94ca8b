/*
 * Lets a tester enter a server id and a name and write a suggestion for each of a list of points.
 * The form fills itself at once when the shared controller has its data, and otherwise shows a
 * wait view until a notification arrives. Tapping a point opens the editor, which posts the
 * changed text under the point's index as it leaves the stage; the matching cell and the form both
 * listen for that. Editing a box of the form posts another notification that stops the cells
 * taking touches. Typed values go into the controller, and the OK button checks them there before
 * sending.
 */
#include "view/dialog/TestFeedBack/TestFeedBackView.h"

#include <algorithm>
#include <cmath>

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRInputFieldMultiLine.h"
#include "Ext/GUI/HVRTouchUtils.h"
#include "Ext/GUI/HVRWaitView.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRFeedbackNotifications.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRNotificationCenter.h"
#include "Ext/HVRWidgetNotifications.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRTestFeedBackController.h"
#include "model/HVRDictReader.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"
#include "view/dialog/HVRYesNoDlg.h"

using namespace engine;
using HVRRecordHelpers::text;

namespace {

constexpr float kTapSlop = 10;
// Names the delayed callback of editBoxEditingDidEnd, so that onExit can cancel it by the same
// key.
constexpr const char* kEditOnKey = "TestFeedBackView::editOn";
const Color3B kGrey(130, 130, 130);
const Color3B kBlack(0, 0, 0);

// Tests each axis on its own, and a move of exactly 10 still counts as a tap. From (100, 200) to
// (108, 212) the vertical move is 12, so it is a drag.
bool movedTooFar(const Vec2& from, const Vec2& to) {
    return std::fabs(to.x - from.x) > kTapSlop || std::fabs(to.y - from.y) > kTapSlop;
}

void post(const char* name, Ref* object = nullptr) {
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(name, object);
}

}  // namespace

// --- a point ---

TestFeedBackCell* TestFeedBackCell::create(Dictionary* point, Node* touchArea) {
    auto* cell = new (std::nothrow) TestFeedBackCell();
    if (!cell) return nullptr;
    return autoreleasedOrNull(cell, cell->initCell(point, touchArea));
}

TestFeedBackCell::~TestFeedBackCell() = default;

// The layout is loaded before setData because loading it binds the labels and nodes that setData
// fills and measures.
bool TestFeedBackCell::initCell(Dictionary* point, Node* touchArea) {
    if (!TableViewCell::init()) return false;
    m_touchArea = touchArea;
    Node* root = CCBLoadFile(kLayout, this, this);
    if (!root) return false;
    setContentSize(root->getContentSize());
    setData(point);
    return true;
}

// Serves new and reused cells alike, so it has to replace everything that depends on the point.
// The height follows the wrapped content: a label 58 high gives a cell 128 high with the label
// placed at 118. The text must be set before the label is measured.
void TestFeedBackCell::setData(Dictionary* point) {
    m_index = HVRDictReader::getInt(point, "index");
    m_content = HVRDictReader::getString(point, "content");
    m_suggestion = HVRDictReader::getString(point, "suggestion");
    if (m_infoTTF1) m_infoTTF1->setString(m_content);
    showSuggestionState();
    const float height = (m_infoTTF1 ? m_infoTTF1->getContentSize().height : 0) + 70;
    if (m_infoTTF1) m_infoTTF1->setPositionY(height - 10);
    // Without a touch node the cell keeps its present width, and only the height follows the text.
    const float width = m_touchNode ? m_touchNode->getContentSize().width : getContentSize().width;
    setContentSize(Size(width, height));
    if (m_touchNode) m_touchNode->setContentSize(Size(width, height));
    if (m_sprBG) m_sprBG->setPreferredSize(getContentSize());
}

// An empty suggestion means that none has been given yet; caption and colour both follow from that
// one test.
void TestFeedBackCell::showSuggestionState() {
    if (!m_infoTTF2) return;
    const bool given = !m_suggestion.empty();
    m_infoTTF2->setString(text(given ? "135600" : "135601"));
    m_infoTTF2->setColor(given ? Color3B(163, 34, 3) : Color3B(0, 36, 217));
}

// Swaps the background picture, used to mark the cell while its editor is open. A frame missing
// from the cache leaves the current picture in place.
void TestFeedBackCell::setFrame(const char* frame) {
    if (!m_sprBG) return;
    if (SpriteFrame* picture = SpriteFrameCache::getInstance()->getSpriteFrameByName(frame)) {
        // The preferred size is saved and put back, so the background keeps the size computed in
        // setData whatever the new frame measures.
        const Size size = m_sprBG->getPreferredSize();
        m_sprBG->setSpriteFrame(picture);
        m_sprBG->setPreferredSize(size);
    }
}

// The string "0" blocks touches on the cell and any other string allows them again; an object that
// is not a string changes nothing.
void TestFeedBackCell::onEdit(Ref* object) {
    if (auto* state = dynamic_cast<String*>(object)) m_touchable = state->getString() != "0";
}

// Every cell on stage receives the editor's change, so the index decides which one takes it. Only
// the suggestion and its caption are updated, and the height stays as it was because it depends on
// the content alone.
void TestFeedBackCell::onDataChange(Ref* object) {
    auto* data = dynamic_cast<Dictionary*>(object);
    if (!data || HVRDictReader::getInt(data, "index") != m_index) return;
    m_suggestion = HVRDictReader::getString(data, "suggestion");
    showSuggestionState();
}

void TestFeedBackCell::onEditorClosed(Ref* object) {
    auto* index = dynamic_cast<Integer*>(object);
    if (index && index->getValue() > 0 && index->getValue() == m_index) setFrame("Mail_frame009.png");
}

// Observers live from onEnter to onExit. A name added here must also be added to the loop in
// onExit, or the centre would keep an observer for a cell that has left the stage.
void TestFeedBackCell::onEnter() {
    CCTableViewTouchIFCell::onEnter();
    setTouchEnabled(true);
    HVRNotificationCenter* centre = HVRNotificationCenter::sharedNotificationCenter();
    centre->addObserver(this, &TestFeedBackCell::onEdit, notice::kTestFeedbackEdit);
    centre->addObserver(this, &TestFeedBackCell::onDataChange, notice::kTestFeedbackDataChange);
    centre->addObserver(this, &TestFeedBackCell::onEditorClosed, notice::kTestEditViewClose);
}

void TestFeedBackCell::onExit() {
    setTouchEnabled(false);
    HVRNotificationCenter* centre = HVRNotificationCenter::sharedNotificationCenter();
    for (const char* name : {notice::kTestFeedbackEdit, notice::kTestFeedbackDataChange, notice::kTestEditViewClose})
        centre->removeObserver(this, name);
    CCTableViewTouchIFCell::onExit();
}

// Declining the touch here also means that onTouchEnded is not called for it. The test against the
// list area rejects a cell's part that is scrolled out of the list, where its touch node would
// still report a hit.
bool TestFeedBackCell::onTouchBegan(Touch* touch, Event*) {
    if (!m_touchable || !m_touchNode || !isNodeVisible(this)) return false;
    if (m_touchArea && !isTouchInside(m_touchArea, touch)) return false;
    if (!isTouchInside(m_touchNode.get(), touch)) return false;
    m_beginPoint = touch->getLocation();
    return true;
}

// A drag ends here without effect, so scrolling the list does not open an editor. The editor gets
// the cell's current suggestion, including one changed since the cell was filled.
void TestFeedBackCell::onTouchEnded(Touch* touch, Event*) {
    if (movedTooFar(m_beginPoint, touch->getLocation())) return;
    setFrame("Mail_frame10.png");
    HVRDialogController::getInstance()->addDialog(TestEditView::create(m_index, m_suggestion), false, true);
}

SelectorResolver::MenuItemHandler TestFeedBackCell::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) { return {}; }

SelectorResolver::ControlHandler TestFeedBackCell::onResolveCCBCCControlSelector(Ref*, const std::string&) { return {}; }

bool TestFeedBackCell::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_infoTTF1", Label*, m_infoTTF1);
    HVR_BIND_MEMBER("m_infoTTF2", Label*, m_infoTTF2);
    HVR_BIND_MEMBER("m_touchNode", Node*, m_touchNode);
    HVR_BIND_MEMBER("m_sprBG", Scale9Sprite*, m_sprBG);
    return false;
}

// --- the editor ---

TestEditView* TestEditView::create(int index, const std::string& text) {
    auto* view = new (std::nothrow) TestEditView();
    if (!view) return nullptr;
    return autoreleasedOrNull(view, view->initView(index, text));
}

TestEditView::~TestEditView() = default;

// The parameter is not called "text" because that would hide the helper function of that name,
// which is used below. The opening text is kept unchanged beside the working copy, so that onExit
// can tell whether anything was edited.
bool TestEditView::initView(int index, const std::string& opening) {
    if (!HVRBaseDialog::init()) return false;
    m_index = index;
    m_openText = opening;
    m_text = opening;
    if (!CCBLoadFile(kLayout, this, this)) return false;
    setContentSize(Director::getInstance()->getWinSize());
    if (m_okBtn) setButtonTitle(m_okBtn.get(), text("101274").c_str());
    m_field = HVRInputFieldMultiLine::create(Size(490, 40), "UI_Chat_text.png", 20);
    if (m_field) {
        m_field->setMaxChars(500);
        m_field->setShowLineNum(12);
        m_field->setLineNumber(2);
        m_field->setFontColor(kBlack);
        m_field->setPosition(Vec2(0, 0));
        m_field->setSwallowsTouches(true);
        m_field->setMoveFlag(true);
        m_field->setTouchPriority(0);
        // An existing suggestion is used as the placeholder too, so it still shows after the
        // tester empties the field.
        m_field->setPlaceHolder(opening.empty() ? text("105039") : opening);
        if (!opening.empty()) m_field->setText(opening);
        if (m_infoNode) m_infoNode->addChild(m_field.get());
    }
    return true;
}

void TestEditView::onEnter() {
    HVRBaseDialog::onEnter();
    setTouchEnabled(true);
    HVRNotificationCenter* centre = HVRNotificationCenter::sharedNotificationCenter();
    centre->addObserver(this, &TestEditView::onAddLine, notice::kInputAddLine);
    centre->addObserver(this, &TestEditView::onFieldClosed, notice::kInputFieldClose);
}

// Saving happens here and not in a button handler, so each way of closing the editor keeps the
// text. The field is read once more because it may still be open and not have reported its close.
void TestEditView::onExit() {
    if (m_field) m_text = m_field->getText();
    if (m_text != m_openText && m_index >= 0) {
        // Clearing the field does not erase a suggestion: with "Faster" at the start and an empty
        // field at the end, "Faster" is posted again.
        if (m_text.empty()) m_text = m_openText;
        Dictionary* change = Dictionary::create();
        // The index travels as a string inside the dictionary, and the cell reads it back as a
        // number.
        change->setObject(String::create(std::to_string(m_index)), "index");
        change->setObject(String::create(m_text), "suggestion");
        post(notice::kTestFeedbackDataChange, change);
    }
    // Posted whether or not the text changed, because the cell has to drop its highlighted frame
    // in both cases.
    post(notice::kTestEditViewClose, Integer::create(m_index));
    HVRNotificationCenter* centre = HVRNotificationCenter::sharedNotificationCenter();
    centre->removeObserver(this, notice::kInputAddLine);
    centre->removeObserver(this, notice::kInputFieldClose);
    setTouchEnabled(false);
    HVRBaseDialog::onExit();
}

// The integer carried by the notification is a change in height, not a count of lines. With a node
// 40 high, a background 100 high and a change of 30, the node becomes 70 high, the background
// stays visible and the node moves down 15. Once the node is higher than the background, the
// background is hidden and the node moves up instead.
void TestEditView::onAddLine(Ref* object) {
    auto* change = dynamic_cast<Integer*>(object);
    if (!change || !m_infoNode) return;
    const int n = change->getValue();
    const Size size = m_infoNode->getContentSize();
    m_infoNode->setContentSize(Size(size.width, size.height + static_cast<float>(n)));
    const bool taller = m_bg && m_infoNode->getContentSize().height > m_bg->getContentSize().height;
    if (taller) {
        // The halving is done on whole numbers, so a change of 25 moves the node by 12.
        m_infoNode->setPositionY(m_infoNode->getPositionY() + static_cast<float>(n / 2));
        m_bg->setVisible(false);
    } else {
        if (m_bg) m_bg->setVisible(true);
        m_infoNode->setPositionY(m_infoNode->getPositionY() - static_cast<float>(n / 2));
    }
}

void TestEditView::onFieldClosed(Ref*) {
    if (m_field) m_text = m_field->getText();
}

// Accepts every touch, so onTouchEnded can also see those outside the panel that close the editor.
bool TestEditView::onTouchBegan(Touch* touch, Event*) {
    m_beginPoint = touch->getLocation();
    return true;
}

// The order of the tests matters: the button is tried first, so it works even where it lies
// outside the touch node. Outside that node a tap closes the editor but a drag does not. A touch
// on the background gives the field the keyboard again.
void TestEditView::onTouchEnded(Touch* touch, Event*) {
    if (m_okBtn && isTouchInside(m_okBtn.get(), touch)) {
        closeSelf();
    } else if (m_touchNode && !isTouchInside(m_touchNode.get(), touch)) {
        if (!movedTooFar(m_beginPoint, touch->getLocation())) closeSelf();
    } else if (m_bg && isTouchInside(m_bg.get(), touch) && m_field) {
        m_field->closeIME();
        m_field->openIME();
    }
}

SelectorResolver::MenuItemHandler TestEditView::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) { return {}; }

SelectorResolver::ControlHandler TestEditView::onResolveCCBCCControlSelector(Ref*, const std::string&) { return {}; }

bool TestEditView::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_infoNode", Node*, m_infoNode);
    HVR_BIND_MEMBER("m_touchNode", Node*, m_touchNode);
    HVR_BIND_MEMBER("m_bottomNode", Node*, m_bottomNode);
    HVR_BIND_MEMBER("m_okBtn", ControlButton*, m_okBtn);
    HVR_BIND_MEMBER("m_bg", Node*, m_bg);
    return false;
}

// --- the form ---

TestFeedBackView* TestFeedBackView::create() {
    auto* view = new (std::nothrow) TestFeedBackView();
    if (!view) return nullptr;
    return autoreleasedOrNull(view, view->init());
}

// The table and the boxes hold plain pointers to this view as data source and delegate. They are
// cleared here in case one of those objects outlives it.
TestFeedBackView::~TestFeedBackView() {
    if (m_table) {
        m_table->setDataSource(nullptr);
        m_table->setDelegate(nullptr);
    }
    for (EditBox* box : {m_serverBox.get(), m_nameBox.get()})
        if (box) box->setDelegate(nullptr);
    if (m_sheetLoaded) HVRLoadSprite::doResourceByCommonIndex(kSheet, false);
}

// Opens the form only while the end time lies ahead of the current time stamp; an end equal to the
// present already counts as over. The result tells whether the form was opened, and a refusal
// shows a message instead.
bool TestFeedBackView::openForTester() {
    const double end = HVRTestFeedBackController::shared()->getEndTime();
    if (end > HVRGlobalData::shared()->getTimeStamp()) {
        HVRDialogController::getInstance()->addDialog(create(), false, true);
        return true;
    }
    HVRYesNoDlg::showYesDialog(text("111096"), false, nullptr);
    return false;
}

// Measures at font size 24, wrapped at a width of 580. An empty text or a lone line break is
// replaced by a sample word, so the row still gets the height of one line.
float TestFeedBackView::textHeight(const std::string& value) {
    const std::string measured = value.empty() || value == "\n" ? "sample" : value;
    return Label::measureText(measured, 24, 580).height;
}

bool TestFeedBackView::init() {
    if (!HVRBaseDialog::init()) return false;
    HVRLoadSprite::doResourceByCommonIndex(kSheet, true);
    // Set straight after loading, so that the destructor gives the sheet back even when the layout
    // then fails to load.
    m_sheetLoaded = true;
    Node* root = CCBLoadFile(kLayout, this, this);
    if (!root) return false;
    setContentSize(root->getContentSize());
    // The extra height is cut to a whole number before use. With 85.7 the list grows by 85 and
    // moves down by 85, while the view node moves up by 42, half of 85 without the remainder.
    const int extra = static_cast<int>(getExtendHeight());
    const float extend = static_cast<float>(extra);
    if (m_bg1) {
        m_bg1->setPreferredSize(Size(Director::getInstance()->getWinSize().width, getBGHeight() + 20));
        m_bg1->setPositionY(m_bg1->getPositionY() + 20);
    }
    if (m_bg2) m_bg2->setPositionY(m_bg2->getPositionY() - extend);
    if (m_viewNode) m_viewNode->setPositionY(m_viewNode->getPositionY() + static_cast<float>(extra / 2));
    if (m_listNode) {
        const Size size = m_listNode->getContentSize();
        m_listNode->setContentSize(Size(size.width, size.height + extend));
        m_listNode->setPositionY(m_listNode->getPositionY() - extend);
    }
    if (m_bottomNode) m_bottomNode->setPositionY(m_bottomNode->getPositionY() - extend);
    if (m_titleTTF) m_titleTTF->setString(text("105202"));
    if (m_infoTTF) m_infoTTF->setString(text("135602"));
    if (m_okBtn) setButtonTitle(m_okBtn.get(), text("101274").c_str());
    if (m_serverLabel) m_serverLabel->setString(text("105047"));
    if (m_rawLabel) m_rawLabel->setString(text("105046"));
    // Both captions must have their text by now, since the wider one sets the common column.
    // Widths of 90 and 120 with the info text at 20 give 140, and makeBox puts the box holders 10
    // further on, at 150.
    const float captions = std::max(m_serverLabel ? m_serverLabel->getContentSize().width : 0.0f,
                                    m_rawLabel ? m_rawLabel->getContentSize().width : 0.0f);
    m_inputX = captions + (m_infoTTF ? m_infoTTF->getPositionX() : 0);
    if (m_serverLabel) m_serverLabel->setPositionX(m_inputX);
    if (m_rawLabel) m_rawLabel->setPositionX(m_inputX);
    // With the data already present the form is filled before it enters the stage, and onEnter
    // then skips the opening observer. Otherwise the wait view carries a tag by which fillForm
    // removes it.
    if (HVRTestFeedBackController::shared()->getHasInit()) {
        fillForm();
    } else if (m_viewNode) {
        const Size size = m_viewNode->getContentSize();
        if (HVRWaitView* wait = HVRWaitView::show(m_viewNode.get(), Vec2(size.width / 2, size.height / 2), size, 0, 0))
            wait->setTag(kWaitTag);
    }
    return true;
}

// Clearing the flag keeps the destructor from releasing the sheet a second time. The destructor
// covers a view that is destroyed without a cleanup.
void TestFeedBackView::cleanup() {
    if (m_sheetLoaded) HVRLoadSprite::doResourceByCommonIndex(kSheet, false);
    m_sheetLoaded = false;
    HVRBaseDialog::cleanup();
}

// Needs the input column computed in init, because it also places the holder. Returns null without
// a holder, and the rest of the form works without that box.
EditBox* TestFeedBackView::makeBox(Node* holder, const std::string& placeholder, int maxLength, bool numeric) {
    if (!holder) return nullptr;
    Scale9Sprite* background = HVRLoadSprite::createScale9Sprite("hospital_text_bg.png");
    EditBox* box = EditBox::create(Size(320, 50), background ? background : Scale9Sprite::create());
    if (!box) return nullptr;
    const Color3B colour = HVRTestFeedBackController::shared()->getName().empty() ? kGrey : kBlack;
    box->setFont("Helevtica", 24);
    box->setFontColor(colour);
    box->setPlaceholderFontColor(colour);
    box->setPlaceHolder(placeholder);
    // Half of the 320 x 50 size, which puts a box anchored at its centre with its lower left
    // corner on the holder's origin.
    box->setPosition(Vec2(160, 25));
    if (numeric) box->setInputMode(EditBox::InputMode::NUMERIC);
    box->setInputFlag(EditBox::InputFlag::INITIAL_CAPS_SENTENCE);
    box->setReturnType(EditBox::KeyboardReturnType::DONE);
    box->setMaxLength(maxLength);
    box->setDelegate(this);
    holder->addChild(box);
    holder->setPositionX(m_inputX + 10);
    return box;
}

// Runs once, either from init or when the opening notification arrives. The flag is set first, so
// a repeated notification cannot add a second pair of boxes or another table.
void TestFeedBackView::fillForm(Ref*) {
    if (m_filled) return;
    m_filled = true;
    if (m_viewNode) m_viewNode->removeChildByTag(kWaitTag, true);
    HVRNotificationCenter::sharedNotificationCenter()->removeObserver(this, notice::kTestFeedbackOpen);
    HVRTestFeedBackController* feedback = HVRTestFeedBackController::shared();
    // An empty array stands in for a missing list. The list has to be set before the table is
    // created, since the data source methods read it.
    m_list = feedback->getSuggestions() ? feedback->getSuggestions() : Array::create();
    // The stored values appear as placeholders and not as text, so a box stays empty until the
    // tester types or editBoxReturn writes the stored value into it.
    m_serverBox = makeBox(m_serverNode.get(), feedback->getServerId(), 10, true);
    const std::string name = feedback->getName();
    m_nameBox = makeBox(m_rawNode.get(), name.empty() ? text("105205") : name, 20, false);
    m_table = createVerticalListIn(m_listNode.get(), this, this, 1);
    updateScrolling();
}

// The reload comes first so that the container has its new height when it is compared. A list that
// fits completely does not scroll.
void TestFeedBackView::updateScrolling() {
    if (!m_table || !m_listNode) return;
    m_table->reloadData();
    m_table->setTouchEnabled(m_table->getContainer()->getContentSize().height > m_listNode->getContentSize().height);
}

// Reloading can move the list, so the offset is saved and restored and the tester stays at the
// point just edited.
void TestFeedBackView::onDataChange(Ref*) {
    if (!m_table) return;
    const Vec2 offset = m_table->getContentOffset();
    m_table->reloadData();
    m_table->setContentOffset(offset);
}

void TestFeedBackView::onEnter() {
    HVRBaseDialog::onEnter();
    setTouchEnabled(true);
    HVRNotificationCenter* centre = HVRNotificationCenter::sharedNotificationCenter();
    centre->addObserver(this, &TestFeedBackView::onDataChange, notice::kTestFeedbackDataChange);
    if (!m_filled) centre->addObserver(this, &TestFeedBackView::fillForm, notice::kTestFeedbackOpen);
}

void TestFeedBackView::onExit() {
    setTouchEnabled(false);
    HVRNotificationCenter* centre = HVRNotificationCenter::sharedNotificationCenter();
    centre->removeObserver(this, notice::kTestFeedbackDataChange);
    centre->removeObserver(this, notice::kTestFeedbackOpen);
    // Cancels a message still waiting from the end of an edit, so it does not fire for a form that
    // has left the stage.
    unschedule(kEditOnKey);
    HVRBaseDialog::onExit();
}

void TestFeedBackView::editBoxEditingDidBegin(EditBox* box) {
    box->setFontColor(kBlack);
    box->setPlaceholderFontColor(kBlack);
    post(notice::kTestFeedbackEdit, String::create("0"));
}

// Cells take touches again only half a second after the edit ends, so the tap that dismisses the
// keyboard does not open an editor as well.
void TestFeedBackView::editBoxEditingDidEnd(EditBox*) {
    scheduleOnce([](float) { post(notice::kTestFeedbackEdit, String::create("1")); }, 0.5f, kEditOnKey);
}

// Typed text is stored in the controller. An emptied box does not clear the stored value but shows
// it again; with nothing stored either, the box turns grey to look unfilled.
void TestFeedBackView::editBoxReturn(EditBox* box) {
    HVRTestFeedBackController* feedback = HVRTestFeedBackController::shared();
    const bool server = box == m_serverBox.get();
    const std::string typed = box->getText();
    const std::string stored = server ? feedback->getServerId() : feedback->getName();
    if (!typed.empty()) {
        if (server) feedback->setServerId(typed);
        else feedback->setName(typed);
        return;
    }
    if (!stored.empty()) {
        box->setText(stored);
        return;
    }
    box->setFontColor(kGrey);
}

// Checks the controller's values and not the boxes, so what counts is what editBoxReturn has
// stored. A server id of "0" is treated like a missing one. On failure the form stays open with a
// hint.
void TestFeedBackView::onOkClick(Ref*, Control::EventType) {
    HVRTestFeedBackController* feedback = HVRTestFeedBackController::shared();
    if (feedback->getServerId().empty() || feedback->getName().empty() || feedback->getServerId() == "0") {
        HVRCommonUtils::flyHint("", "", "请输入服务器号和名字");
        return;
    }
    feedback->sendCmd();
    closeSelf();
}

void TestFeedBackView::onCloseBtnClick(Ref*, Control::EventType) { closeSelf(); }

// The row is 80 higher than the text while the cell adds 70, so a text measured at 58 gives a row
// of 138 for a cell of 128 and leaves a gap of 10. A change to either number must consider the
// other.
Size TestFeedBackView::tableCellSizeForIndex(TableView*, ssize_t idx) {
    if (!m_list || idx < 0 || static_cast<size_t>(idx) >= m_list->count()) return Size::ZERO;
    auto* point = dynamic_cast<Dictionary*>(m_list->objectAtIndex(static_cast<size_t>(idx)));
    return Size(580, textHeight(HVRDictReader::getString(point, "content")) + 80);
}

// A reused cell is refilled through setData and keeps the touch area it was created with, which is
// this form's list node.
TableViewCell* TestFeedBackView::tableCellAtIndex(TableView* table, ssize_t idx) {
    if (!m_list || idx < 0 || static_cast<size_t>(idx) >= m_list->count()) return nullptr;
    auto* point = dynamic_cast<Dictionary*>(m_list->objectAtIndex(static_cast<size_t>(idx)));
    if (auto* cell = dynamic_cast<TestFeedBackCell*>(table->dequeueCell())) {
        cell->setData(point);
        return cell;
    }
    return TestFeedBackCell::create(point, m_listNode.get());
}

ssize_t TestFeedBackView::numberOfCellsInTableView(TableView*) {
    return m_list ? static_cast<ssize_t>(m_list->count()) : 0;
}

SelectorResolver::MenuItemHandler TestFeedBackView::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) { return {}; }

// The names compared here must match the layout's. A button whose name is not listed gets an empty
// handler.
SelectorResolver::ControlHandler TestFeedBackView::onResolveCCBCCControlSelector(Ref* target,
                                                                               const std::string& selectorName) {
    HVR_BIND_SELECTOR_TARGET_CHECK();
    HVR_BIND_CONTROL_SELECTOR("onOkClick", onOkClick);
    HVR_BIND_CONTROL_SELECTOR("onCloseBtnClick", onCloseBtnClick);
    return {};
}

// A name not listed here returns false. A node that the layout does not supply leaves its member
// null, which is why the methods above test members before use.
bool TestFeedBackView::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_serverLabel", Label*, m_serverLabel);
    HVR_BIND_MEMBER("m_rawLabel", Label*, m_rawLabel);
    HVR_BIND_MEMBER("m_viewNode", Node*, m_viewNode);
    HVR_BIND_MEMBER("m_listNode", Node*, m_listNode);
    HVR_BIND_MEMBER("m_bottomNode", Node*, m_bottomNode);
    HVR_BIND_MEMBER("m_midNode", Node*, m_midNode);
    HVR_BIND_MEMBER("m_serverNode", Node*, m_serverNode);
    HVR_BIND_MEMBER("m_rawNode", Node*, m_rawNode);
    HVR_BIND_MEMBER("m_titleTTF", Label*, m_titleTTF);
    HVR_BIND_MEMBER("m_infoTTF", Label*, m_infoTTF);
    HVR_BIND_MEMBER("m_bg1", Scale9Sprite*, m_bg1);
    HVR_BIND_MEMBER("m_bg2", Scale9Sprite*, m_bg2);
    HVR_BIND_MEMBER("m_okBtn", ControlButton*, m_okBtn);
    return false;
}
