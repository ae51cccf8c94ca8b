/*
 * Lets the user type a new kingdom name, has the server check it and requests the rename after two
 * confirmations. A scheduled checkName polls the edit box and, once the text has rested, sends a
 * check whose answer sets or clears m_accepted. The button is enabled only while the box shows
 * exactly m_accepted. A click copies that name to m_renaming, which the first question, the
 * command and the success step use, so later typing cannot change it. Success updates the king's
 * record, notifies observers and closes the view.
 */
#include "view/dialog/kingdom/KingdomNameChangeView.h"

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/GUI/HVRTouchUtils.h"
#include "Ext/HVRKingdomNotifications.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRNotificationCenter.h"
#include "Ext/HVRUtf8Utils.h"
#include "command/KingdomCommands.h"
#include "command/NetResult.h"
#include "controller/HVRGameController.h"
#include "controller/HVRNetController.h"
#include "model/HVRDictReader.h"
#include "model/HVRGlobalData.h"
#include "model/HVROfficeInfo.h"
#include "model/HVRRecordHelpers.h"
#include "view/dialog/HVRYesNoDlg.h"

using namespace engine;
using HVRRecordHelpers::text;

namespace {

// Names the scheduled check so that onExit can stop the one initView started.
constexpr const char* kCheckKey = "kingdom_name_check";

// One check: its answer is about the name it asked for, whatever was sent since.
class NameCheck : public Ref {
public:
    NameCheck(KingdomNameChangeView* view, std::string name) : m_view(view), m_name(std::move(name)) {}
    void onReply(Ref* result) { m_view->checkNameCallBack(m_name, result); }

private:
    // A counted reference, so the view cannot be destroyed while this object still waits to call
    // it.
    HVRSafeObject<KingdomNameChangeView> m_view;
    std::string m_name;
};

}  // namespace

KingdomNameChangeView* KingdomNameChangeView::create(HVROfficeInfo* king) {
    auto* view = new (std::nothrow) KingdomNameChangeView();
    if (!view) return nullptr;
    return autoreleasedOrNull(view, view->initView(king));
}

KingdomNameChangeView::~KingdomNameChangeView() = default;

bool KingdomNameChangeView::initView(HVROfficeInfo* king) {
    if (!HVRBaseDialog::init()) return false;
    // A null king is replaced by an empty record, so m_king is never null from here on; the
    // placeholder and modifyNameSuccess rely on that.
    m_king = king ? king : HVROfficeInfo::create();
    if (!CCBLoadFile(kLayout, this, this)) return false;
    setContentSize(Director::getInstance()->getWinSize());
    if (m_nameBtn) setButtonTitle(m_nameBtn.get(), text("110031").c_str());
    setLabelText(m_kingTxt.get(), text("110002"));
    setLabelText(m_tip1.get(), text("110029"));
    setLabelText(m_tip2.get(), text("110030") + " " + text("110169"));

    Scale9Sprite* frame = HVRLoadSprite::createScale9Sprite("KIng_input_frame.png");
    // The edit box needs a background sprite, so a missing frame picture is replaced by an empty
    // one.
    if (!frame) frame = Scale9Sprite::create();
    m_editBox = EditBox::create(Size(440, 44), frame);
    if (!m_editBox) return false;
    m_editBox->setMaxLength(kMaxLength);
    m_editBox->setFont("", 24);
    m_editBox->setFontColor(Color3B::BLACK);
    m_editBox->setReturnType(EditBox::KeyboardReturnType::DONE);
    m_editBox->setInputFlag(EditBox::InputFlag::INITIAL_CAPS_SENTENCE);
    m_editBox->setPlaceHolder(m_king->kingdomName);
    m_editBox->setEnabled(true);
    if (m_inputNode) m_inputNode->addChild(m_editBox.get());

    m_lastSent.clear();
    // Without an interval this runs once per frame, passing the time since the last frame, which
    // is what checkName adds up.
    schedule([this](float dt) { checkName(dt); }, kCheckKey);
    checkName(0);
    if (m_nameBtn) m_nameBtn->setEnabled(false);
    return true;
}

void KingdomNameChangeView::onEnter() {
    HVRBaseDialog::onEnter();
    setTouchEnabled(true);
}

void KingdomNameChangeView::onExit() {
    unschedule(kCheckKey);
    setTouchEnabled(false);
    HVRBaseDialog::onExit();
}

void KingdomNameChangeView::cleanup() {
    // Answers that come after it closed call nobody.
    HVRNetController::shared()->cancelForTarget(this);
    HVRBaseDialog::cleanup();
}

void KingdomNameChangeView::onTouchEnded(Touch* touch, Event*) {
    // Only a touch that ends outside the click area closes the view. If the layout binds no such
    // area, touches never close it.
    if (m_clickArea && !isTouchInside(m_clickArea.get(), touch)) closeSelf();
}

std::string KingdomNameChangeView::shownText() const { return m_editBox ? m_editBox->getText() : std::string(); }

void KingdomNameChangeView::showState(bool acceptable) {
    // Set before the marks are looked at, so the button is right even when the layout has no
    // m_nameOkNode.
    if (m_nameBtn) m_nameBtn->setEnabled(acceptable);
    if (!m_nameOkNode) return;
    m_nameOkNode->setVisible(true);
    if (Node* bad = m_nameOkNode->getChildByTag(kBadMark)) bad->setVisible(!acceptable);
    if (Node* good = m_nameOkNode->getChildByTag(kGoodMark)) good->setVisible(acceptable);
}

void KingdomNameChangeView::checkName(float dt) {
    const std::string name = shownText();
    const size_t length = HVRUtf8Utils::strlen(name);
    // The length comes from the UTF-8 helper and not from name.size(), which would count bytes and
    // make an accented letter count double. An empty box never fits.
    const bool fits = length >= 1 && length <= static_cast<size_t>(kMaxLength);
    // Only the name the server accepted, while the box still shows it, may be confirmed.
    showState(fits && name == m_accepted);
    // Each change restarts the wait. Typing "Ab" and then "Abc" sets the rest time back to 0, and
    // only later frames that still show "Abc" add to it, so half-typed names are not sent.
    if (name != m_resting) {
        m_resting = name;
        m_restTime = 0;
        return;
    }
    m_restTime += dt;
    // Comparing with m_lastSent stops the same name from being sent again on each frame. Only the
    // latest name is remembered, so going from "Abc" to "Abd" and back asks about "Abc" once more.
    if (!fits || name == m_lastSent || m_restTime < kRestSeconds) return;
    m_lastSent = name;
    auto* command = new KingdomCheckNameCommand();
    command->putParam("name", String::create(name));
    auto* check = new NameCheck(this, name);
    command->setSuccessCallback(CallFuncO::create(check, &NameCheck::onReply, nullptr));
    // Gives up the reference from new; the callback holds its own and so decides how long the
    // check lives.
    check->release();
    command->sendAndRelease();
}

void KingdomNameChangeView::checkNameCallBack(const std::string& name, Ref* result) {
    auto* reply = dynamic_cast<NetResult*>(result);
    const bool success = HVRDictReader::getBool(dynamic_cast<Dictionary*>(reply ? reply->getData() : nullptr), "success");
    if (success) m_accepted = name;
    else if (m_accepted == name) m_accepted.clear();
    // Compares with the box as it is now. If "Abc" is accepted while the box already shows "Abcd",
    // the button stays disabled until the text is "Abc" again.
    showState(!m_accepted.empty() && shownText() == m_accepted);
}

void KingdomNameChangeView::onChangeNameClick(Ref*, Control::EventType) {
    const std::string name = shownText();
    // Tested again at the click, since the text can have changed after the last frame set the
    // button.
    if (name.empty() || name != m_accepted) return;
    m_renaming = name;
    // The captured reference keeps the view alive while the question is open, so the answer cannot
    // reach a destroyed object.
    HVRSafeObject<KingdomNameChangeView> self(this);
    HVRYesNoDlg::show(HVRRecordHelpers::textFromOne("110032", {name}), [self] { self->confirmFun1(); });
}

void KingdomNameChangeView::confirmFun1() {
    HVRSafeObject<KingdomNameChangeView> self(this);
    HVRYesNoDlg::show(text("110033"), [self] { self->confirmFun2(); });
}

void KingdomNameChangeView::confirmFun2() {
    if (m_renaming.empty()) return;
    auto* command = new KingdomExecCommand();
    command->putParam("type", Integer::create(3));
    command->putParam("name", String::create(m_renaming));
    command->setSuccessCallback(CallFuncO::create(this, &KingdomNameChangeView::modifyNameSuccess, nullptr));
    command->sendAndRelease();
    HVRGameController::getInstance()->showWaitInterface();
}

void KingdomNameChangeView::modifyNameSuccess(Ref*) {
    const HVRPlayerInfo& player = HVRGlobalData::shared()->playerInfo;
    std::string name = m_renaming;
    // A player on their own server gets the server number appended: "Northreach" on server 901
    // becomes "Northreach#901". The command was sent without this suffix.
    if (player.isInSelfServer()) name += "#" + std::to_string(player.serverId);
    setLabelText(m_kingTxt.get(), HVRRecordHelpers::textFromOne("110023", {name}));
    // The record is changed before the notification goes out, so observers that read it find the
    // new name. Closing comes last, when the view's members are no longer needed.
    m_king->kingdomName = name;
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kKingdomNameChange);
    closeSelf();
}

SelectorResolver::MenuItemHandler KingdomNameChangeView::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) {
    return {};
}

SelectorResolver::ControlHandler KingdomNameChangeView::onResolveCCBCCControlSelector(Ref* target,
                                                                                     const std::string& selectorName) {
    HVR_BIND_SELECTOR_TARGET_CHECK();
    HVR_BIND_CONTROL_SELECTOR("onChangeNameClick", onChangeNameClick);
    return {};
}

bool KingdomNameChangeView::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    // Members whose names the layout lacks remain null, which is why the methods above test the
    // button, the mark node and the click area before using them.
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_clickArea", Node*, m_clickArea);
    HVR_BIND_MEMBER("m_inputNode", Node*, m_inputNode);
    HVR_BIND_MEMBER("m_nameOkNode", Node*, m_nameOkNode);
    HVR_BIND_MEMBER("m_nameBtn", ControlButton*, m_nameBtn);
    HVR_BIND_MEMBER("m_kingTxt", HVRLabel*, m_kingTxt);
    HVR_BIND_MEMBER("m_tip1", HVRLabel*, m_tip1);
    HVR_BIND_MEMBER("m_tip2", HVRLabel*, m_tip2);
    return false;
}
