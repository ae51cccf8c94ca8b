/*
 * Shows one announcement mail in a scrolling reader and carries out its buttons. initDialog binds
 * the layout, sets the fixed texts and builds the scroll view, then calls fill at once or leaves
 * that to onContentRead when the detail is still on its way. Drawing takes two steps: refresh
 * writes the text, chooses m_updateMode, builds the rows and adds to m_contentHeight, then
 * placeContent gives that height to the scroll view. The button handlers act on m_updateMode and
 * m_mail, and ask isHeld before they read the mail, because that call can exchange the record.
 * Collecting a reward ends in refreshRewardStatus, which draws again with the growth remembered
 * from the first fill.
 */
#include "view/dialog/mail/HVRMailAnnounceDlg.h"

#include <cctype>

#include "Ext/AutoSafeRef.h"
#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRCommonUtilsVisual.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRDevice.h"
#include "Ext/HVRGameDataNotifications.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRNotificationCenter.h"
#include "Ext/HVRNumberText.h"
#include "command/MailCommands.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRGameController.h"
#include "controller/HVRMailController.h"
#include "controller/HVRRewardController.h"
#include "controller/HVRSoundController.h"
#include "controller/HVRToolController.h"
#include "model/HVRMailInfo.h"
#include "model/HVRRecordHelpers.h"
#include "model/HVRToolInfo.h"
#include "view/dialog/HVRYesNoDlg.h"

using namespace engine;
using HVRRecordHelpers::text;

namespace {

// Darkens the icon and colours both labels of a row whose reward was collected; the labels are
// black otherwise.
const Color3B kCollectedTint(90, 85, 81);

HVRNotificationCenter* announceNotices() { return HVRNotificationCenter::sharedNotificationCenter(); }

// A bare ".png" is a file name with nothing before its extension, so it counts as no icon, like
// the empty text.
std::string iconOrNone(const std::string& icon) { return icon.empty() || icon == ".png" ? "no_iconFlag.png" : icon; }

// Scales the sprite uniformly so that its larger side is `size`, up or down.
void scaleTo(Sprite* sprite, float size) { HVRCommonUtils::setSpriteMaxSize(sprite, size, true); }

// The numbers of a version, or none unless it is at least three decimal numbers joined by ".".
bool versionNumbers(const std::string& version, std::vector<std::string>& numbers) {
    // Empty parts are kept so that "1..3" gives "1", "", "3" and fails below instead of passing as
    // a shorter version.
    numbers = HVRRecordHelpers::splitKeepingEmpty(version, ".");
    if (numbers.size() < 3) return false;
    for (std::string& number : numbers) {
        if (number.empty()) return false;
        for (char c : number)
            if (!std::isdigit(static_cast<unsigned char>(c))) return false;
        // Leading zeros go because compareNumbers takes the longer text for the larger number:
        // "02" becomes "2", and "000" becomes "0" rather than an empty text.
        const size_t first = number.find_first_not_of('0');
        number = first == std::string::npos ? "0" : number.substr(first);
    }
    return true;
}

// Two numbers as decimal texts without leading zeros, of any length.
int compareNumbers(const std::string& a, const std::string& b) {
    // Without leading zeros more digits mean a larger number, so "10" beats "9" although it sorts
    // before it as text. Equal lengths compare digit by digit. Nothing is converted to an integer,
    // so a long number cannot overflow.
    if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
    const int order = a.compare(b);
    return order < 0 ? -1 : order > 0 ? 1 : 0;
}

}  // namespace

int HVRMailAnnounceDlg::compareVersions(const std::string& a, const std::string& b, bool& comparable) {
    std::vector<std::string> left, right;
    comparable = versionNumbers(a, left) && versionNumbers(b, right);
    if (!comparable) return 0;
    const size_t count = std::max(left.size(), right.size());
    for (size_t i = 0; i < count; ++i) {
        const int order = compareNumbers(i < left.size() ? left[i] : "0", i < right.size() ? right[i] : "0");
        if (order != 0) return order;
    }
    return 0;
}

// Only "\r" starts a replacement; a "\n" with no "\r" before it is copied unchanged. "a\r\nb"
// becomes "a\n b", and the "\n" of the pair is stepped over so that it does not break the line
// twice.
std::string HVRMailAnnounceDlg::announcementText(const std::string& contents) {
    std::string shown;
    shown.reserve(contents.size());
    for (size_t i = 0; i < contents.size(); ++i) {
        if (contents[i] != '\r') {
            shown += contents[i];
            continue;
        }
        shown += "\n ";
        if (i + 1 < contents.size() && contents[i + 1] == '\n') ++i;
    }
    return shown;
}

HVRMailAnnounceDlg* HVRMailAnnounceDlg::create(HVRMailInfo* mail) {
    auto* dialog = new (std::nothrow) HVRMailAnnounceDlg();
    if (!dialog) return nullptr;
    return autoreleasedOrNull(dialog, dialog->initDialog(mail));
}

HVRMailAnnounceDlg::~HVRMailAnnounceDlg() = default;

// A null mail fails before anything is loaded. Once the layout is in, a true result does not mean
// the content is drawn: without the detail only the title, date and headings are set.
bool HVRMailAnnounceDlg::initDialog(HVRMailInfo* mail) {
    if (!mail || !HVRBaseDialog::init()) return false;
    m_mail = mail;
    // Loading the layout fills the bound members through onAssignCCBMemberVariable, so none of
    // them can be used above this line. A node the layout does not offer stays null, hence the
    // checks below.
    Node* root = CCBLoadFile(kLayout, this, this);
    if (!root) return false;
    setContentSize(root->getContentSize());
    m_listNode = Node::create();

    setTitleName(text("102996"));
    if (m_timeText) m_timeText->setString(HVRCommonUtils::timeStampToDate(mail->createTime));
    if (m_titleText) m_titleText->setString(text("114107", {mail->version}));
    if (m_rewardTitleText) m_rewardTitleText->setString(text("114109"));
    if (m_updateTitle) m_updateTitle->setString(text("114108"));

    // The extra height goes to the background and the list container, and m_zhuangshibg moves down
    // by the same amount. This comes before the scroll view is made, because its view size is read
    // from the grown container.
    const float extend = getExtendHeight();
    auto grow = [extend](Node* node) {
        if (!node) return;
        Size size = node->getContentSize();
        size.height += extend;
        node->setContentSize(size);
    };
    grow(m_buildBG.get());
    grow(m_listContainer.get());
    if (m_zhuangshibg) m_zhuangshibg->setPositionY(m_zhuangshibg->getPositionY() - extend);

    const Size viewSize = m_listContainer ? m_listContainer->getContentSize() : Size(640, 650);
    m_scrollView = ScrollView::create(viewSize, m_listNode.get());
    m_scrollView->setDirection(ScrollView::Direction::VERTICAL);
    m_scrollView->setAnchorPoint(Vec2::ZERO);
    if (m_listContainer) m_listContainer->addChild(m_scrollView.get());
    // The layout's content moves under the scroll view's node. Cleanup is off because the node is
    // only changing parents, and m_moveNode holds it in between.
    if (m_moveNode) {
        m_moveNode->removeFromParentAndCleanup(false);
        m_moveNode->setPosition(320, -kStartHeight);
        m_listNode->addChild(m_moveNode.get());
    }
    m_contentHeight = kStartHeight;
    if (!mail->isDetailLoaded) {
        getData();
        return true;
    }
    fill();
    return true;
}

// The reader listens only between onEnter and onExit, so the notification centre keeps no observer
// for a dialog that has left the stage.
void HVRMailAnnounceDlg::onEnter() {
    HVRBaseDialog::onEnter();
    announceNotices()->addObserver(this, &HVRMailAnnounceDlg::onContentRead, notice::kMailContentRead);
}

void HVRMailAnnounceDlg::onExit() {
    announceNotices()->removeObserver(this, notice::kMailContentRead);
    HVRBaseDialog::onExit();
}

// More than a question: m_mail may be a different record afterwards. Callers therefore take
// references and fields from m_mail after this call, and give up when it returns false.
bool HVRMailAnnounceDlg::isHeld() {
    return HVRMailController::getInstance()->refreshHeldMail(m_mail);
}

void HVRMailAnnounceDlg::getData() {
    HVRMailController::getInstance()->readMailFromServer(m_mail->uid, std::to_string(m_mail->type));
}

// The notice goes to every observer with the uid of the mail that was read; an object that is no
// String, or another mail's uid, is ignored.
void HVRMailAnnounceDlg::onContentRead(Ref* object) {
    auto* uid = dynamic_cast<String*>(object);
    if (!uid || uid->getCString() != m_mail->uid) return;
    // The detail lands in the record the box holds, which may be newer than ours.
    HVRMailController::getInstance()->refreshHeldMail(m_mail);
    if (!m_mail->isDetailLoaded) return;
    // fill may run only once. It measures how far the frame has to grow, and on a frame already
    // grown that difference would be 0, which would wipe m_listGrowth. Later notices therefore
    // redraw with the frame kept.
    if (m_filled)
        refreshRewardStatus();
    else
        fill();
}

void HVRMailAnnounceDlg::placeContent() {
    m_listNode->setPositionY(static_cast<float>(m_contentHeight));
    const Size viewSize = m_scrollView->getViewSize();
    m_scrollView->setContainerSize(Size(viewSize.width, static_cast<float>(m_contentHeight)));
    // The offset brings the top of the content into view: a view of 650 with 800 of content is set
    // to -150. Without animation the reader opens there directly.
    m_scrollView->setContentOffset(Vec2(0, viewSize.height - static_cast<float>(m_contentHeight)), false);
}

// Resets both heights first, because refresh adds to m_contentHeight and does not set it.
// placeContent comes last, when the sum is complete.
void HVRMailAnnounceDlg::fill() {
    m_contentHeight = kStartHeight;
    m_listGrowth = 0;
    refresh(false);
    m_filled = true;
    placeContent();
}

// One of the two buttons shows at a time. onAddSaveClick chooses its direction from the same save
// field and not from the sender.
void HVRMailAnnounceDlg::showSaveButtons() {
    if (m_addSaveBtn) m_addSaveBtn->setVisible(m_mail->save != 0);
    if (m_unSaveBtn) m_unSaveBtn->setVisible(m_mail->save == 0);
}

// m_rows holds plain pointers to nodes that their parent keeps, so the list is emptied together
// with the removal and no pointer outlives its row.
void HVRMailAnnounceDlg::clearRows() {
    for (Node* row : m_rows) row->removeFromParent();
    m_rows.clear();
}

// The caller has to set m_contentHeight to its starting value beforehand. keepFrame is false for
// the first fill and true for each redraw.
void HVRMailAnnounceDlg::refresh(bool keepFrame) {
    const HVRMailInfo& mail = *m_mail;
    showSaveButtons();
    // Starting from kModeNone makes the button do nothing if the versions cannot be compared or if
    // no branch below applies.
    m_updateMode = kModeNone;
    if (m_updateContent) m_updateContent->setString(announcementText(mail.contentText));

    bool comparable = false;
    const int order = compareVersions(mail.version, HVRDevice::getVersionName(), comparable);
    if (!comparable) return;
    // A newer version comes before the reward: a mail for 2.10.0 read in app 2.9.5 offers the
    // update even with a reward waiting. The reward is offered only once the app is at least at
    // the mail's version.
    if (order > 0) {
        HVRCommonUtils::setButtonTitle(m_updateBtn.get(), text("102999"));
        m_updateMode = kModeUpdate;
    } else if (mail.rewardStatus == 0 && !mail.rewardId.empty()) {
        HVRCommonUtils::setButtonTitle(m_updateBtn.get(), text("105572"));
        m_updateMode = kModeReward;
    } else if (m_updateBtn) {
        m_updateBtn->setVisible(false);
    }

    clearRows();
    // The rows depend on the mail having a reward, not on the button's mode, so they also appear
    // beside an update and, tinted, after collection.
    if (!mail.rewardId.empty() && m_ListStartNode) {
        HVRRewardController* rewards = HVRRewardController::getInstance();
        HVRToolController* tools = HVRToolController::getInstance();
        const bool collected = mail.rewardStatus == 1;
        const std::vector<HVRRewardController::TextReward> entries = rewards->parseRewardText(mail.rewardId);
        for (size_t i = 0; i < entries.size(); ++i) {
            const int type = entries[i].type;
            const std::string& id = entries[i].id;
            const int count = entries[i].count;

            Node* row = Node::create();
            // The first row sits half a step down, at -68, the next at -204. The separator at -68
            // inside a row then falls at -136, midway between the two.
            row->setPosition(0, -kRowStep * static_cast<float>(i) - 68);
            Node* iconNode = Node::create();
            iconNode->setPositionX(60);
            iconNode->setTag(kIconTag);
            row->addChild(iconNode);
            if (Sprite* frame = HVRLoadSprite::createSprite("icon_kuang.png")) {
                HVRCommonUtils::setSpriteMaxSize(frame, 112);
                iconNode->addChild(frame);
            }
            std::string name;
            Sprite* icon = nullptr;
            // These types find name and icon by the entry's id; the others use the type alone. For
            // type 7 a quality background is added if the tool is known, before the icon so that
            // it lies beneath it.
            if (type == 7 || type == 8 || type == 14 || type == 16) {
                name = HVRCommonUtils::getNameById(id);
                icon = HVRLoadSprite::createSprite(iconOrNone(HVRCommonUtils::getIcon(id)));
                const int itemId = HVRRecordHelpers::parseInt(id);
                if (type == 7 && tools->hasToolInfo(itemId))
                    if (Sprite* quality = HVRLoadSprite::createSprite(
                                HVRCommonUtils::getToolBgByColor(tools->getToolInfoById(itemId)->color))) {
                        HVRCommonUtils::setSpriteMaxSize(quality, 100);
                        iconNode->addChild(quality);
                    }
            } else {
                name = HVRCommonUtils::getResourceNameByType(type);
                icon = HVRLoadSprite::createSprite(iconOrNone(HVRCommonUtils::getResourceIconByType(type)));
            }
            if (icon) {
                scaleTo(icon, 100);
                if (collected) icon->setColor(kCollectedTint);
                iconNode->addChild(icon);
            }
            HVRLabel* nameLabel = HVRLabel::create(name, 22);
            HVRLabel* countLabel = HVRLabel::create(CC_CMDITOA(count), 20);
            for (HVRLabel* label : {nameLabel, countLabel}) {
                label->setColor(collected ? kCollectedTint : Color3B(0, 0, 0));
                // Anchoring at the left edge lines up names of any length at x 140 and counts at x
                // 510.
                label->setAnchorPoint(Vec2(0, 0.5f));
                row->addChild(label);
            }
            nameLabel->setPosition(140, 0);
            nameLabel->setTag(kNameTag);
            countLabel->setPosition(510, 0);
            countLabel->setTag(kCountTag);
            // Separators stand between rows, so the last row has none. The line is stretched to
            // 580, a 290 wide image by 2, and a width of 0 keeps scale 1 instead of dividing by
            // it.
            if (i + 1 < entries.size())
                if (Sprite* line = HVRLoadSprite::createSprite("line_v2.png")) {
                    line->setAnchorPoint(Vec2::ZERO);
                    const float width = line->getContentSize().width;
                    line->setScaleX(width > 0 ? 580 / width : 1);
                    line->setPositionY(-68);
                    line->setTag(kLineTag);
                    row->addChild(line);
                }
            m_ListStartNode->addChild(row);
            m_rows.push_back(row);
        }
        // Fits the frame to the rows on the first fill only. Three rows need 3 * 136 + 25 = 433;
        // from a frame of 300 the difference is 133, which lowers the nodes beneath and lengthens
        // the content. Few rows give a negative difference, and both move the other way.
        if (!keepFrame && !m_rows.empty() && m_kuangBG) {
            const float height = static_cast<float>(m_rows.size()) * kRowStep + 25;
            const Size frame = m_kuangBG->getContentSize();
            const float delta = height - frame.height;
            m_kuangBG->setContentSize(Size(frame.width, height));
            if (m_moveDownListNode) m_moveDownListNode->setPositionY(m_moveDownListNode->getPositionY() - delta);
            m_contentHeight += static_cast<int>(delta);
            // A redraw keeps the frame, and the content keeps this growth.
            m_listGrowth = static_cast<int>(delta);
        }
    }
    // Measures the label after its new text was set above. A label 308 high adds 200, one under
    // 108 takes some away. This runs on every redraw, which is why m_listGrowth records the rows'
    // share alone.
    if (m_updateContent) m_contentHeight += static_cast<int>(m_updateContent->getContentSize().height) - 108;
}

// Puts m_moveNode back at its starting place and seeds the height with the rows' growth, since
// refresh(true) will not measure it again. With 133 from the rows and 200 from the text, the first
// fill and the redraw both reach 650 + 133 + 200 = 983.
void HVRMailAnnounceDlg::refreshRewardStatus() {
    m_listNode->removeAllChildren();
    if (m_moveNode) {
        m_moveNode->setPosition(320, -kStartHeight);
        m_listNode->addChild(m_moveNode.get());
    }
    m_contentHeight = kStartHeight + m_listGrowth;
    refresh(true);
    placeContent();
}

void HVRMailAnnounceDlg::onDeleteClick(Ref*, Control::EventType) {
    if (HVRDialogController::getInstance()->isBusy() || !isHeld()) return;
    const HVRMailInfo& mail = *m_mail;
    // A waiting reward blocks deletion only while the button offers it; in kModeUpdate this test
    // passes on to the saved check.
    if (m_updateMode == kModeReward && mail.rewardStatus == 0 && !mail.rewardId.empty()) {
        HVRCommonUtils::flyHint("", "", text("105512"), 2, 3.0f);
    } else if (mail.save != 0) {
        HVRCommonUtils::flyHint("", "", text("105575"), 2, 3.0f);
    } else {
        // The callback holds a reference to the dialog, so it still exists when the question is
        // answered.
        HVRYesNoDlg::showYesDialog(text("105570"), false,
                                   [alive = HVRSafeObject<HVRMailAnnounceDlg>(this)] { alive->onOKDeleteMail(); });
    }
}

// Asks for the mail again, since it may have left the box while the question was open. The keep
// reference holds the dialog until both calls are done, as closing can release it.
void HVRMailAnnounceDlg::onOKDeleteMail() {
    if (!isHeld()) return;
    AutoSafeRef keep(this);
    HVRMailController::getInstance()->removeMail(m_mail->uid, std::to_string(m_mail->type), -1);
    HVRDialogController::getInstance()->goBackDialog(this);
}

void HVRMailAnnounceDlg::onAddSaveClick(Ref*, Control::EventType) {
    if (HVRDialogController::getInstance()->isBusy() || !isHeld() || m_saving) return;
    // The reply works on the record and the state of this press, even if m_mail is exchanged or
    // the dialog closes meanwhile.
    HVRSafeObject<HVRMailInfo> mail = m_mail;
    const bool saved = mail->save != 0;
    if (!saved && HVRMailController::getInstance()->isMailFull(2)) {
        HVRCommonUtils::flyText("full", Color3B::RED, 0.5f);
        return;
    }
    CommandBase* command = saved ? static_cast<CommandBase*>(new MailCancelSaveCommand(mail->uid, mail->type))
                                 : new MailSaveCommand(mail->uid, mail->type);
    // The part that touches the dialog goes through m_alive, apart from the change to the record
    // and the hint, which do not need the dialog.
    HVRSafeObject<CallFuncO> after(m_alive.callback([](HVRMailAnnounceDlg* dialog, Ref*) {
        dialog->m_saving = false;
        dialog->showSaveButtons();
    }));
    command->setSuccessCallback(CallFuncO::create(
            [mail, saved, after](Ref* result) {
                mail->save = saved ? 0 : 1;
                HVRCommonUtils::flyHint("quest_icon_1.png", "", text(saved ? "105576" : "105575"), saved ? 1 : 2, 3.0f);
                after->setObject(result);
                after->execute();
            },
            nullptr));
    command->setFailCallback(m_alive.callback([](HVRMailAnnounceDlg* dialog, Ref*) { dialog->m_saving = false; }));
    // Set before sending, so that a reply arriving during the call clears the flag and is not
    // overwritten by it.
    m_saving = true;
    command->sendAndRelease();
}

void HVRMailAnnounceDlg::onUpdateBtnClick(Ref*, Control::EventType) {
    if (HVRDialogController::getInstance()->isBusy()) return;
    // The update needs nothing from the mail, so it works even if the mail is no longer held.
    if (m_updateMode == kModeUpdate) {
        HVRGameController::getInstance()->updateVersion(nullptr);
        return;
    }
    if (m_updateMode != kModeReward || !isHeld() || m_mail->rewardStatus != 0) return;
    if (m_updateBtn) {
        // The hidden button doubles as the mark of a running request: it is hidden before sending
        // and shown again on failure if the reward is still open. After success the redraw finds
        // rewardStatus 1 and leaves it hidden.
        if (!m_updateBtn->isVisible()) return;  // under way
        m_updateBtn->setVisible(false);
    }
    HVRSoundController::sharedSound()->playEffects("ui_reward");
    auto* command = new MailGetRewardCommand(m_mail->uid, m_mail->type);
    // The reply marks the box's record; this one is marked too, should a push have replaced it.
    command->setSuccessCallback(m_alive.callback([](HVRMailAnnounceDlg* dialog, Ref*) {
        dialog->m_mail->rewardStatus = 1;
        dialog->refreshRewardStatus();
    }));
    command->setFailCallback(m_alive.callback([](HVRMailAnnounceDlg* dialog, Ref*) {
        if (dialog->m_updateBtn && dialog->m_mail->rewardStatus == 0) dialog->m_updateBtn->setVisible(true);
    }));
    command->sendAndRelease();
}

SelectorResolver::MenuItemHandler HVRMailAnnounceDlg::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) {
    return {};
}

// Selector names come from the layout as text; one that is not listed gets an empty handler.
SelectorResolver::ControlHandler HVRMailAnnounceDlg::onResolveCCBCCControlSelector(Ref* target,
                                                                                   const std::string& selectorName) {
    HVR_BIND_SELECTOR_TARGET_CHECK();
    HVR_BIND_CONTROL_SELECTOR("onDeleteClick", onDeleteClick);
    HVR_BIND_CONTROL_SELECTOR("onAddSaveClick", onAddSaveClick);
    HVR_BIND_CONTROL_SELECTOR("onUpdateBtnClick", onUpdateBtnClick);
    return {};
}

// The quoted names have to match the layout, whatever the fields are called. m_kuangBG and
// m_buildBG are bound as Scale9Sprite but held as Node, which suffices for resizing.
bool HVRMailAnnounceDlg::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_titleText", HVRLabel*, m_titleText);
    HVR_BIND_MEMBER("m_contentText", HVRLabel*, m_contentText);
    HVR_BIND_MEMBER("m_timeText", HVRLabel*, m_timeText);
    HVR_BIND_MEMBER("m_rewardTitleText", HVRLabel*, m_rewardTitleText);
    HVR_BIND_MEMBER("m_updateTitle", HVRLabel*, m_updateTitle);
    HVR_BIND_MEMBER("m_updateContent", HVRLabelTTF*, m_updateContent);
    HVR_BIND_MEMBER("m_moveNode", Node*, m_moveNode);
    HVR_BIND_MEMBER("m_totalNode", Node*, m_totalNode);
    HVR_BIND_MEMBER("m_listContainer", Node*, m_listContainer);
    HVR_BIND_MEMBER("m_ListStartNode", Node*, m_ListStartNode);
    HVR_BIND_MEMBER("m_moveDownListNode", Node*, m_moveDownListNode);
    HVR_BIND_MEMBER("m_zhuangshibg", Node*, m_zhuangshibg);
    HVR_BIND_MEMBER("m_kuangBG", Scale9Sprite*, m_kuangBG);
    HVR_BIND_MEMBER("m_buildBG", Scale9Sprite*, m_buildBG);
    HVR_BIND_MEMBER("m_deleteBtn", ControlButton*, m_deleteBtn);
    HVR_BIND_MEMBER("m_addSaveBtn", ControlButton*, m_addSaveBtn);
    HVR_BIND_MEMBER("m_unSaveBtn", ControlButton*, m_unSaveBtn);
    HVR_BIND_MEMBER("m_updateBtn", ControlButton*, m_updateBtn);
    return false;
}
