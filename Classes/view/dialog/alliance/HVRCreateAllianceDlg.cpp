/*
 * Lets the player type a name and introduction and found an alliance. While the dialog runs,
 * checkName compares the name box with the last name sent and asks the server about each new one;
 * the answer sets the marks and the create button. Creating sends both texts, and success fills
 * the player record and shows a notice whose button leads to createSuccess. Each name request has
 * its own small NameCheck object as callback target, so it carries the name it asked about and can
 * outlive the dialog without calling it.
 */
#include "view/dialog/alliance/HVRCreateAllianceDlg.h"

#include <algorithm>

#include "Ext/ChatService/ChatServiceTarvel.h"
#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRLoadSprite.h"
#include "command/AllianceMembershipCommands.h"
#include "command/NetResult.h"
#include "controller/HVRAllianceLanguage.h"
#include "controller/HVRAllianceManager.h"
#include "controller/HVRChatController.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRNetController.h"
#include "model/HVRDictReader.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"
#include "view/dialog/HVRYesNoDlg.h"
#include "view/dialog/alliance/HVRAllianceJoinSteps.h"

using namespace engine;
using HVRRecordHelpers::text;

namespace {

// initWith schedules under this key and onExit unschedules by it, so both have to use the same
// one.
constexpr const char* kNameCheckKey = "alliance_name_check";
// Compared with std::string::size, so letters outside ASCII count more than once: "ab" is too
// short, while a single three-byte UTF-8 character is long enough.
constexpr size_t kShortestCheckedName = 3;  ///< bytes

// Builds both input boxes, which differ only in length limit: 20 for the name, 199 for the
// introduction. A missing background picture is replaced by an empty sprite; null comes back only
// when the box itself can't be made.
EditBox* makeBox(int maxLength) {
    Scale9Sprite* background = HVRLoadSprite::createScale9Sprite("input_title.png");
    if (!background) background = Scale9Sprite::create();
    EditBox* box = EditBox::create(Size(518, 48), background);
    if (!box) return nullptr;
    box->setMaxLength(maxLength);
    box->setFont("", 22);
    box->setFontColor(Color3B(128, 128, 128));
    box->setReturnType(EditBox::KeyboardReturnType::DONE);
    box->setInputFlag(EditBox::InputFlag::INITIAL_CAPS_SENTENCE);
    return box;
}

}  // namespace

// One "al.name" request: remembers the name it asked about; forgets the dialog once it closes.
class HVRCreateAllianceDlg::NameCheck : public Ref {
public:
    // The dialog is a plain pointer on purpose: the dialog holds its checks, and a counted
    // reference back would keep both alive forever.
    NameCheck(HVRCreateAllianceDlg* dialog, std::string name) : m_dialog(dialog), m_name(std::move(name)) {}
    // The name is passed by reference from this object, so the check has to survive the call. The
    // callback's hold on it keeps its count above 1, which spares it from the sweep in
    // onCheckAllianceName.
    void onReply(Ref* result) {
        if (m_dialog) m_dialog->onCheckAllianceName(m_name, result);
    }
    void forgetDialog() { m_dialog = nullptr; }

private:
    HVRCreateAllianceDlg* m_dialog;
    std::string m_name;
};

HVRCreateAllianceDlg* HVRCreateAllianceDlg::create(int type) {
    auto* dialog = new (std::nothrow) HVRCreateAllianceDlg();
    if (!dialog) return nullptr;
    return autoreleasedOrNull(dialog, dialog->initWith(type));
}

// Requests still under way keep their NameCheck alive past this point; clearing its pointer turns
// a late reply into a no-op.
HVRCreateAllianceDlg::~HVRCreateAllianceDlg() {
    for (auto& check : m_checks) check->forgetDialog();
}

// This covers the create command, whose callbacks target the dialog. Name checks have a NameCheck
// as target and aren't matched here; the destructor cuts them off.
void HVRCreateAllianceDlg::cleanup() {
    // Replies that come after it closed call nobody (and hold it no longer).
    HVRNetController::shared()->cancelForTarget(this);
    HVRBaseDialog::cleanup();
}

// Loads the layout first, since the boxes and labels below attach to nodes it binds. A missing
// node or box is passed over and init still succeeds.
bool HVRCreateAllianceDlg::initWith(int type) {
    if (!HVRBaseDialog::init()) return false;
    m_type = type;
    if (Node* root = CCBLoadFile(kLayout, this, this)) setContentSize(root->getContentSize());

    m_nameBox = makeBox(20);
    if (m_nameBox) {
        m_nameBox->setPlaceHolder(text("115009"));
        if (m_nameNode) m_nameNode->addChild(m_nameBox.get());
    }
    m_introBox = makeBox(199);
    if (m_introBox) {
        m_introBox->setPosition(Vec2(322, 818));
        if (m_step1Node) m_step1Node->addChild(m_introBox.get());
    }

    setLabelText(m_step1TitleLabel.get(), text("115007"));
    setLabelText(m_step1ContentLabel.get(), text("115010"));
    setLabelText(m_allianceBtnTitle.get(), text("115007"));
    setLabelText(m_titleLabel.get(), text("115007"));
    setLabelText(m_unionTitleTxt.get(), text("115054"));
    if (m_btnCancel) setButtonTitle(m_btnCancel.get(), text("cancel_btn_label").c_str());
    // No mark shows until the first answer arrives.
    if (m_nameOkNode) m_nameOkNode->setVisible(false);

    // A paid founding shows the gold amount and the text on when it becomes free. A free one shows
    // the same text in both labels, hides the gold icon and shifts the cost label to suit: (100,
    // 50) becomes (90, 52).
    const alliancejoin::CreateCost cost = alliancejoin::createCost();
    if (!cost.free) {
        setLabelText(m_createBtnCost.get(), std::to_string(cost.gold));
        setLabelText(m_costIntrLabel.get(), alliancejoin::freeFromText(cost));
    } else {
        setLabelText(m_createBtnCost.get(), text("115062"));
        setLabelText(m_costIntrLabel.get(), text("115062"));
        if (m_iconGold) m_iconGold->setVisible(false);
        if (m_createBtnCost) m_createBtnCost->setPosition(m_createBtnCost->getPosition() + Vec2(-10, 2));
    }

    // The button waits for a name the server accepts; onCheckAllianceName is what enables it.
    if (m_btnCreate) m_btnCreate->setEnabled(false);
    m_lastSentName.clear();
    // Polls the box instead of relying on its edit events, whose handlers are empty. Calls begin
    // when the dialog enters the scene and end in onExit.
    schedule([this](float) { checkName(); }, kNameCheckKey);
    return true;
}

void HVRCreateAllianceDlg::onEnter() { HVRBaseDialog::onEnter(); }

void HVRCreateAllianceDlg::onExit() {
    unschedule(kNameCheckKey);
    HVRBaseDialog::onExit();
}

void HVRCreateAllianceDlg::checkName() {
    if (!m_nameBox) return;
    const std::string name = m_nameBox->getText();
    // Without the comparison the same name would be sent on every frame. Seen letter by letter,
    // "Wolf" sends nothing for "W" and "Wo", then one request for "Wol" and one for "Wolf".
    if (name.empty() || name == m_lastSentName || name.size() < kShortestCheckedName) return;
    setLabelText(m_enterNameTxt.get(), "");
    m_lastSentName = name;
    setLabelText(m_step1ContentLabel.get(), text("115010"));
    // Ownership by count: new gives 1, the list makes it 2, the callback 3, and the release below
    // brings it back to 2. Once the command and its callback are gone, the list's reference is the
    // last, and that count of 1 marks the check as finished.
    auto* check = new NameCheck(this, name);
    m_checks.emplace_back(check);
    auto* command = new CheckAllianceNameCommand();
    command->putParam("name", String::create(name));
    command->setSuccessCallback(CallFuncO::create(check, &NameCheck::onReply, nullptr));
    check->release();
    command->sendAndRelease();
}

// First drops finished checks, those held by nothing but the list. The check now answering is
// still held by its callback, so it goes in a later sweep or with the dialog.
void HVRCreateAllianceDlg::onCheckAllianceName(const std::string& name, Ref* result) {
    // A late answer for a name no longer in the box says nothing about the text now there.
    m_checks.erase(std::remove_if(m_checks.begin(), m_checks.end(),
                                  [](const HVRSafeObject<NameCheck>& check) { return check->getReferenceCount() == 1; }),
                   m_checks.end());
    // If "Wolf" is answered when the box already reads "Wolfs", the answer is dropped and the
    // marks and button wait for the newer one.
    if (!m_nameBox || m_nameBox->getText() != name) return;
    auto* reply = dynamic_cast<NetResult*>(result);
    Ref* data = reply ? reply->getData() : nullptr;
    // The answer may come as a string or as a number; both become text so that one parse handles
    // them.
    std::string answer;
    if (auto* s = dynamic_cast<String*>(data)) answer = s->getString();
    else if (auto* i = dynamic_cast<Integer*>(data)) answer = std::to_string(i->getValue());
    // Only 1 means the name is refused: an Integer 1 and a String "1" both give false, while 0
    // gives true.
    const bool usable = HVRRecordHelpers::parseInt(answer) != 1;
    if (m_nameOkNode) {
        m_nameOkNode->setVisible(true);
        // The two marks get opposite values, so one shows at a time.
        if (Node* yes = m_nameOkNode->getChildByTag(kUsableMark)) yes->setVisible(usable);
        if (Node* no = m_nameOkNode->getChildByTag(kUnusableMark)) no->setVisible(!usable);
    }
    if (m_btnCreate) m_btnCreate->setEnabled(usable);
}

// Reads the name from the box again, not from m_lastSentName, and does nothing if it is empty.
// abbr and icon are sent as empty strings, and so is the introduction when its box couldn't be
// made.
void HVRCreateAllianceDlg::ontClickCreate(Ref*, Control::EventType) {
    if (!m_nameBox || m_nameBox->getText().empty()) return;
    auto* command = new CreateAllianceCommand();
    command->putParam("name", String::create(m_nameBox->getText()));
    command->putParam("abbr", String::create(""));
    command->putParam("icon", String::create(""));
    command->putParam("intro", String::create(m_introBox ? m_introBox->getText() : std::string()));
    command->putParam("language", String::create(allianceLanguage(HVRAllianceLanguageRule::kCreate)));
    command->setSuccessCallback(CallFuncO::create(this, &HVRCreateAllianceDlg::onCreateAlliance, nullptr));
    command->setFailCallback(CallFuncO::create(this, &HVRCreateAllianceDlg::createFail, nullptr));
    command->sendAndRelease();
    // Blocks a second request while this one waits; createFail gives the button back.
    if (m_btnCreate) m_btnCreate->setEnabled(false);
    showSpinner();
}

// The sprite is made once and kept in m_spinner, so a retry after a failure uses it again. If its
// picture is missing, the request goes on without a spinner.
void HVRCreateAllianceDlg::showSpinner() {
    if (!m_spinner) {
        m_spinner = HVRLoadSprite::createSprite("loading_1.png");
        if (!m_spinner) return;
        m_spinner->setAnchorPoint(Vec2(0.5f, 0.5f));
        const Size window = Director::getInstance()->getWinSize();
        m_spinner->setPosition(Vec2(window.width / 2, window.height / 2));
    }
    // A node can have only one parent, so a spinner already on screen is left as it is.
    if (m_spinner->getParent()) return;
    // Clears a rotation left from an earlier showing before starting a new one.
    m_spinner->stopAllActions();
    m_spinner->runAction(RepeatForever::create(RotateTo::create(0.5f, 720)));
    addChild(m_spinner.get(), kSpinnerZ);
}

void HVRCreateAllianceDlg::createFail(Ref*) {
    if (m_btnCreate) m_btnCreate->setEnabled(true);
    if (m_spinner) m_spinner->removeFromParent();
}

// A reply without a dictionary holds nothing to fill the record with, so all dialogs just close.
// Otherwise the record is updated before anything reads it: the alliance id and the chat service
// both take their values from the refreshed allianceInfo.
void HVRCreateAllianceDlg::onCreateAlliance(Ref* result) {
    auto* reply = dynamic_cast<NetResult*>(result);
    auto* alliance = dynamic_cast<Dictionary*>(reply ? reply->getData() : nullptr);
    if (!alliance) {
        HVRDialogController::getInstance()->removeAllDialog();
        return;
    }
    HVRPlayerInfo& self = HVRGlobalData::shared()->playerInfo;
    self.allianceInfo.updateAllianceInfo(alliance);
    self.setAllianceId(self.allianceInfo.uid);
    ChatServiceTarvel::setPlayerAllianceInfo(self.allianceInfo.abbr, self.allianceInfo.uid, self.allianceInfo.rank,
                                             self.isfirstJoin != 0);
    // Kept because createSuccess needs the name later, when the notice's button is pressed.
    m_createdName = self.allianceInfo.name;
    // The notice's callback holds this reference, so the dialog still exists when the button is
    // pressed, even if it was closed meanwhile.
    HVRSafeObject<HVRCreateAllianceDlg> keep(this);
    HVRYesNoDlg::showVariableTitle(HVRRecordHelpers::textFromOne("115012", {m_createdName}),
                                   [keep] { keep->createSuccess(); }, text("confirm"));
}

void HVRCreateAllianceDlg::createSuccess() {
    // Removing all dialogs can drop the other references to this one, and m_createdName is still
    // read further down.
    HVRSafeObject<HVRCreateAllianceDlg> keep(this);
    // Has to come before openHomePage, or the home page would be removed along with the rest.
    HVRDialogController::getInstance()->removeAllDialog();
    HVRAllianceManager::getInstance()->addAnnounceEvent();
    alliancejoin::openHomePage();
    HVRChatController::getInstance()->sendCountryChat(
        HVRRecordHelpers::textFromOne("115217", {m_createdName}) + "  (" + text("115181") + ")", 0);
}

void HVRCreateAllianceDlg::onCancelClick(Ref*, Control::EventType) { closeSelf(); }

void HVRCreateAllianceDlg::onNameBgClick(Ref*, Control::EventType) { setLabelText(m_enterNameTxt.get(), ""); }

SelectorResolver::MenuItemHandler HVRCreateAllianceDlg::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) {
    return {};
}

// "ontClickCreate" is spelled as the layout has it; the string and the layout have to change
// together. Other names get the empty handler.
SelectorResolver::ControlHandler HVRCreateAllianceDlg::onResolveCCBCCControlSelector(Ref* target,
                                                                                      const std::string& selectorName) {
    HVR_BIND_SELECTOR_TARGET_CHECK();
    HVR_BIND_CONTROL_SELECTOR("ontClickCreate", ontClickCreate);
    HVR_BIND_CONTROL_SELECTOR("onCancelClick", onCancelClick);
    HVR_BIND_CONTROL_SELECTOR("onNameBgClick", onNameBgClick);
    return {};
}

// Fills the widget members during CCBLoadFile. The name and introduction boxes and the spinner
// aren't in this list because the code creates them itself.
bool HVRCreateAllianceDlg::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_step1TitleLabel", HVRLabel*, m_step1TitleLabel);
    HVR_BIND_MEMBER("m_step1ContentLabel", HVRLabel*, m_step1ContentLabel);
    HVR_BIND_MEMBER("m_allianceNameAvailableLettersLabel", HVRLabel*, m_allianceNameAvailableLettersLabel);
    HVR_BIND_MEMBER("m_step1Node", Node*, m_step1Node);
    HVR_BIND_MEMBER("m_step5TitleLabel", HVRLabel*, m_step5TitleLabel);
    HVR_BIND_MEMBER("m_step5ContentLabel", HVRLabel*, m_step5ContentLabel);
    HVR_BIND_MEMBER("m_nameOkNode", Node*, m_nameOkNode);
    HVR_BIND_MEMBER("m_nameNode", Node*, m_nameNode);
    HVR_BIND_MEMBER("m_viewBg", Scale9Sprite*, m_viewBg);
    HVR_BIND_MEMBER("m_btnCreate", ControlButton*, m_btnCreate);
    HVR_BIND_MEMBER("m_allianceBtnTitle", HVRLabel*, m_allianceBtnTitle);
    HVR_BIND_MEMBER("m_createBtnCost", HVRLabel*, m_createBtnCost);
    HVR_BIND_MEMBER("m_costIntrLabel", HVRLabel*, m_costIntrLabel);
    HVR_BIND_MEMBER("m_btnCancel", ControlButton*, m_btnCancel);
    HVR_BIND_MEMBER("m_titleLabel", HVRLabel*, m_titleLabel);
    HVR_BIND_MEMBER("m_unionTitleTxt", HVRLabel*, m_unionTitleTxt);
    HVR_BIND_MEMBER("m_enterNameTxt", HVRLabel*, m_enterNameTxt);
    HVR_BIND_MEMBER("m_iconGold", Sprite*, m_iconGold);
    return false;
}
