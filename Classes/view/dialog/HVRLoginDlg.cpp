/*
 * Collects an account and a password in two edit boxes and hands them on in a notification. create
 * yields a dialog only in builds with HVR_TESTER_TOOLS; init loads the layout, then puts the boxes
 * into the nodes it bound. The create and cancel handlers both end in finish, which joins the
 * texts, empties the boxes, hides the view and posts the notice. The dialog does not check the
 * login or remove itself; that is left to whoever observes the notice.
 */
#include "view/dialog/HVRLoginDlg.h"

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRNotificationCenter.h"
#include "Ext/HVRScreenNotifications.h"

using namespace engine;

namespace {

// A box on the fully transparent picture, white text of size 22.
EditBox* makeBox(const Size& size, int maxLength) {
    // An edit box needs a background sprite, so an empty one stands in when the picture can't be
    // loaded. Either way it is made invisible, leaving just the text on the layout's own artwork.
    Scale9Sprite* background = HVRLoadSprite::createScale9Sprite("UI_Alliance_text02.png");
    if (!background) background = Scale9Sprite::create();
    background->setOpacity(0);
    EditBox* box = EditBox::create(size, background);
    if (!box) return nullptr;
    box->setMaxLength(maxLength);
    box->setFont("", 22);
    box->setFontColor(Color3B::WHITE);
    box->setReturnType(EditBox::KeyboardReturnType::DONE);
    box->setInputFlag(EditBox::InputFlag::INITIAL_CAPS_SENTENCE);
    return box;
}

// Accepts null, so a label absent from the layout is skipped.
void setText(Label* label, const char* text) {
    if (label) label->setString(text);
}

}  // namespace

bool HVRLoginDlg::isAvailable() {
#ifdef HVR_TESTER_TOOLS
    return true;
#else
    return false;
#endif
}

HVRLoginDlg* HVRLoginDlg::create() {
    // Callers must expect null here as a normal result, not just on a failed allocation or init.
    if (!isAvailable()) return nullptr;
    auto* dialog = new (std::nothrow) HVRLoginDlg();
    if (!dialog) return nullptr;
    return autoreleasedOrNull(dialog, dialog->init());
}

bool HVRLoginDlg::init() {
    if (!Layer::init()) return false;
    // Must come before the boxes are made: it binds m_nameNode and m_step1Node, which become their
    // parents. A box whose parent was not bound is still held by its member but is not displayed.
    CCBLoadFile(kLayout, this, this);
    m_accountBox = makeBox(Size(440, 40), 50);
    if (m_accountBox && m_nameNode) m_nameNode->addChild(m_accountBox.get());
    m_passwordBox = makeBox(Size(440, 45), 199);
    if (m_passwordBox) {
        m_passwordBox->setPosition(Vec2(324, 781));
        if (m_step1Node) m_step1Node->addChild(m_passwordBox.get());
    }
    // Both buttons start hidden, though they still get titles; getCancelButton and getUpdateButton
    // give callers access to them.
    if (m_btnCancel) m_btnCancel->setVisible(false);
    if (m_btnUpdate) m_btnUpdate->setVisible(false);
    if (m_btnCancel) setButtonTitle(m_btnCancel.get(), "游客登入");
    if (m_btnCreate) setButtonTitle(m_btnCreate.get(), "账号登入");
    if (m_btnUpdate) setButtonTitle(m_btnUpdate.get(), "新包下载");
    setText(m_titleLabel.get(), "登入");
    setText(m_step1TitleLabel.get(), "请输入您的设备账号：");
    setText(m_unionTitleTxt.get(), "请输入您的密码（可以忽略）：");
    return true;
}

void HVRLoginDlg::finish(bool withTexts) {
    const std::string account = m_accountBox ? m_accountBox->getText() : std::string();
    // Typing "ab" and "cd" gives "ab;cd", and a password alone gives ";cd", so the text before the
    // first ";" is the account even when it is empty. With both boxes empty, or on cancel, the
    // result is empty and no ";" is added. The text is built before the boxes are cleared below.
    const std::string text = withTexts && (!account.empty() || (m_passwordBox && !m_passwordBox->getText().empty()))
                           ? account + ";" + m_passwordBox->getText()
                           : std::string();
    // The password leaves with the notice only; the boxes keep nothing.
    if (m_accountBox) m_accountBox->setText("");
    if (m_passwordBox) m_passwordBox->setText("");
    setVisible(false);
    // An observer may remove this view while handling the notice; the extra reference keeps the
    // object alive until finish returns.
    HVRSafeObject<HVRLoginDlg> keep(this);
    HVRNotificationCenter* centre = HVRNotificationCenter::sharedNotificationCenter();
    // The missing object is how observers tell a login without texts from one with an account or
    // password.
    if (text.empty()) centre->postNotification(notice::kTempView);
    else centre->postNotification(notice::kTempView, String::create(text));
}

void HVRLoginDlg::ontClickCreate(Ref*, Control::EventType) { finish(true); }

void HVRLoginDlg::onCancelClick(Ref*, Control::EventType) { finish(false); }

void HVRLoginDlg::onUpdateClick(Ref*, Control::EventType) {}

SelectorResolver::MenuItemHandler HVRLoginDlg::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) { return {}; }

SelectorResolver::ControlHandler HVRLoginDlg::onResolveCCBCCControlSelector(Ref* target, const std::string& selectorName) {
    HVR_BIND_SELECTOR_TARGET_CHECK();
    HVR_BIND_CONTROL_SELECTOR("ontClickCreate", ontClickCreate);
    HVR_BIND_CONTROL_SELECTOR("onCancelClick", onCancelClick);
    HVR_BIND_CONTROL_SELECTOR("onUpdateClick", onUpdateClick);
    return {};
}

bool HVRLoginDlg::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_nameNode", Node*, m_nameNode);
    HVR_BIND_MEMBER("m_step1Node", Node*, m_step1Node);
    HVR_BIND_MEMBER("m_titleLabel", Label*, m_titleLabel);
    HVR_BIND_MEMBER("m_unionTitleTxt", Label*, m_unionTitleTxt);
    HVR_BIND_MEMBER("m_step1TitleLabel", Label*, m_step1TitleLabel);
    HVR_BIND_MEMBER("m_allianceBtnTitle", Label*, m_allianceBtnTitle);
    HVR_BIND_MEMBER("m_enterNameTxt", HVRLabel*, m_enterNameTxt);
    HVR_BIND_MEMBER("m_btnCreate", ControlButton*, m_btnCreate);
    HVR_BIND_MEMBER("m_btnCancel", ControlButton*, m_btnCancel);
    HVR_BIND_MEMBER("m_btnUpdate", ControlButton*, m_btnUpdate);
    return false;
}
