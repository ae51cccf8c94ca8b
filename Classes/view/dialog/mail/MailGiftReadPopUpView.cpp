/*
 * Shows one gift mail and drives its actions: collect, reply, save, unsave and delete. initWith
 * loads the layout, stretches it to the background's new height, places the message and the gift,
 * then sets the buttons from the mail's state. After that the state lives in m_mail: rewardWaiting
 * and showSaveState read it, and the click handlers choose their branch by it. Requests go out as
 * commands; a collected reward is reported by a notification to refreshContent, while a failed one
 * and the save answers come through callbacks. m_rewardWaitView doubles as the mark that a collect
 * request is under way.
 */
#include "view/dialog/mail/MailGiftReadPopUpView.h"

#include <algorithm>
#include <vector>

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/GUI/HVRWaitView.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRMailNotifications.h"
#include "Ext/HVRNotificationCenter.h"
#include "command/MailCommands.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRGameController.h"
#include "controller/HVRMailController.h"
#include "model/HVRMailInfo.h"
#include "model/HVRRecordHelpers.h"
#include "view/dialog/HVRYesNoDlg.h"
#include "view/dialog/mail/MailGiftView.h"
#include "view/dialog/mail/MailWritePopUpView.h"

using namespace engine;
using HVRRecordHelpers::text;

namespace {

constexpr int kMailSheet = 11;
const Color3B kTakenTint(90, 85, 81);
constexpr float kContentWidth = 570;
constexpr float kRewardArea = 450;  ///< what the reward part takes below a long message
// Up to this height the message leaves the reward part in place; beyond it the part moves down by
// the excess.
constexpr float kShortMessage = 120;

std::vector<std::string> rewardFields(const std::string& rewardId) {
    std::vector<std::string> fields;
    HVRCommonUtils::splitString(rewardId, ",", fields);
    return fields;
}

}  // namespace

// The mail is checked here once; the rest of the class uses m_mail without a null test.
MailGiftReadPopUpView* MailGiftReadPopUpView::create(HVRMailInfo* mail) {
    if (!mail) return nullptr;
    auto* view = new (std::nothrow) MailGiftReadPopUpView();
    if (!view) return nullptr;
    return autoreleasedOrNull(view, view->initWith(mail));
}

MailGiftReadPopUpView::~MailGiftReadPopUpView() {
    if (m_sheetLoaded) HVRLoadSprite::doResourceByCommonIndex(kMailSheet, false);
}

bool MailGiftReadPopUpView::initWith(HVRMailInfo* mail) {
    if (!HVRBaseDialog::init()) return false;
    m_mail = mail;
    HVRLoadSprite::doResourceByCommonIndex(kMailSheet, true);
    // Set before the layout load can fail, so that the destructor gives the sheet back on that
    // path too. When the base init fails the flag is still false and nothing is released.
    m_sheetLoaded = true;
    Node* root = CCBLoadFile(kLayout, this, this);
    if (!root) return false;
    setContentSize(root->getContentSize());
    setTitleName(text("105513"));

    float grown = 0;
    if (m_buildBG) {
        const float before = m_buildBG->getPreferredSize().height;
        changeBGHeight(m_buildBG.get());
        // The gain is cut to whole points: from 700 to 849.6 it is 149. All the shifts below use
        // this one value.
        grown = static_cast<float>(static_cast<int>(m_buildBG->getPreferredSize().height - before));
    }
    if (m_listNode) {
        const Size size = m_listNode->getContentSize();
        m_listNode->setContentSize(Size(size.width, size.height + grown));
        // The list grows downward: it gains height and its origin drops by the same amount. The
        // message position is raised by that amount further on, to make up for the lowered origin.
        m_listNode->setPositionY(m_listNode->getPositionY() - grown);
    }
    if (m_contentText) m_contentText->setPositionY(m_contentText->getPositionY() + grown);
    if (m_rewardNode)
        m_rewardNode->setPositionY(m_rewardNode->getPositionY() + static_cast<float>(2 * (static_cast<int>(grown) / 3) + 30));

    const HVRMailInfo& record = *m_mail;
    for (HVRLabel* label : {m_nameText.get(), m_titleText.get()})
        if (label) label->setFntFile("Arial_Bold.fnt");
    if (m_nameText)
        m_nameText->setString(record.alliance.empty() ? record.senderLabel
                                                      : "(" + record.alliance + ")" + record.senderLabel);
    if (m_titleText) m_titleText->setString(record.title);
    if (m_timeText) m_timeText->setString(HVRCommonUtils::timeStampToDate(record.createTime));

    // The sender's words as plain text: nothing in them is read as markup.
    m_contentLabel = HVRLabel::create();
    if (m_contentLabel && m_listNode) {
        m_contentLabel->setFontSize(22);
        // Height 0 lets the label grow with its text, wrapped at the fixed width. Its height can
        // therefore be read only after setString, and the top-left anchor makes the text run down
        // from its position.
        m_contentLabel->setDimensions(Size(kContentWidth, 0));
        m_contentLabel->setAnchorPoint(Vec2(0, 1));
        if (m_contentText) m_contentLabel->setColor(m_contentText->getColor());
        m_contentLabel->setString(record.contentText);
        const float h = m_contentLabel->getContentSize().height;
        const Size list = m_listNode->getContentSize();
        const Vec2 at = m_contentText ? m_contentText->getPosition() : Vec2::ZERO;
        // With a list 700 high, a message of 250 needs exactly 700 and stays fixed, while one of
        // 300 needs 750 and scrolls.
        if (h + kRewardArea > list.height) {
            ScrollView* scroll = ScrollView::create(list);
            scroll->setDirection(ScrollView::Direction::VERTICAL);
            m_listNode->addChild(scroll);
            if (m_rewardNode) {
                HVRSafeObject<Node> reward(m_rewardNode.get());
                // Removed without cleanup, so running actions and schedules survive the move into
                // the scroll container.
                reward->removeFromParentAndCleanup(false);
                reward->setPosition(Vec2::ZERO);
                scroll->getContainer()->addChild(reward.get());
            }
            // Container coordinates start at the bottom: the reward part has the lowest 450 points
            // and the message stands above it. For a message of 300 the label's top is at 750.
            m_contentLabel->setPosition(Vec2(0, kRewardArea + h));
            scroll->getContainer()->addChild(m_contentLabel.get());
            scroll->setContainerSize(Size(list.width, h + kRewardArea));
            // Opens at the top of the message: a list of 700 and a content of 750 give an offset
            // of -50. Offset 0 would show the bottom first.
            scroll->setContentOffset(Vec2(0, list.height - (h + kRewardArea)), false);
        } else {
            if (h > kShortMessage && m_rewardNode)
                m_rewardNode->setPositionY(m_rewardNode->getPositionY() - static_cast<float>(static_cast<int>(h - kShortMessage)));
            m_contentLabel->setPosition(at);
            m_listNode->addChild(m_contentLabel.get());
        }
    }

    if (m_userHeadContainer) {
        const std::string picture = record.pic == "0" ? std::string() : record.pic;
        if (Sprite* head = HVRLoadSprite::createSprite(HVRCommonUtils::getUserHeadPic(picture))) {
            const float width = std::max(head->getContentSize().width, head->getContentSize().height);
            // Only shrinks, by the longer side: a picture of 128 by 100 is scaled by 0.71875, and
            // one of 80 keeps its size.
            if (width > 92) head->setScale(92 / width);
            head->setAnchorPoint(Vec2(0, 0));
            head->setPosition(Vec2(10, 4));
            m_userHeadContainer->addChild(head);
        }
    }

    const std::vector<std::string> fields = rewardFields(record.rewardId);
    // With fewer than three fields the gift part stays as the layout has it. The first field is
    // the kind of reward, the second the item id.
    if (fields.size() >= 3) {
        const int itemId = HVRRecordHelpers::parseInt(fields[1]);
        MailGiftView::addToolIcon(itemId, m_giftNode.get(), m_rewardTitle.get(), m_rewardDesc.get());
        // The gold picture is a fallback for when addToolIcon left the node empty. It has to come
        // after that call, which clears the node first.
        if (fields[0] == "gold" && m_giftNode && m_giftNode->getChildrenCount() == 0) {
            Size box = m_giftNode->getContentSize();
            if (box.width <= 0) box = Size(100, 100);
            // A box without a width counts as 100, so the side is 95: a picture 190 wide is scaled
            // by 0.5 and centred at 47.5.
            const float side = box.width - 5;
            if (Sprite* gold = HVRLoadSprite::createSprite("30DaysGold.png")) {
                const float width = gold->getContentSize().width;
                if (width > 0) gold->setScale(side / width);
                gold->setPosition(Vec2(side / 2, side / 2));
                m_giftNode->addChild(gold, 0, kGoldIconTag);
            }
        }
    }
    showSaveState();
    // Comes after the icon is in place, because for a collected gift it tints the children
    // m_giftNode has at that moment.
    refreshContent(nullptr);
    return true;
}

void MailGiftReadPopUpView::onEnter() {
    HVRBaseDialog::onEnter();
    HVRNotificationCenter::sharedNotificationCenter()->addObserver(this, &MailGiftReadPopUpView::refreshContent,
                                                                   notice::kMailGetRewardRefresh);
}

void MailGiftReadPopUpView::onExit() {
    HVRNotificationCenter::sharedNotificationCenter()->removeObserver(this, notice::kMailGetRewardRefresh);
    HVRBaseDialog::onExit();
}

// A mail with no reward id counts as not waiting, just like a collected one: its button opens the
// reply and it can be deleted.
bool MailGiftReadPopUpView::rewardWaiting() const { return !m_mail->rewardId.empty() && m_mail->rewardStatus == 0; }

void MailGiftReadPopUpView::showSaveState() {
    const bool saved = m_mail->save != 0;
    // Mind the names: m_unSaveBtn is the button seen while the mail is not saved, m_addSaveBtn the
    // one seen while it is.
    if (m_unSaveBtn) m_unSaveBtn->setVisible(!saved);
    if (m_addSaveBtn) m_addSaveBtn->setVisible(saved);
}

// A String argument is taken as the uid of the mail whose reward was collected; null or another
// type only redraws by the current state. The status itself is read from m_mail and not written
// here, so it has to be up to date before this runs.
void MailGiftReadPopUpView::refreshContent(Ref* object) {
    if (auto* uid = dynamic_cast<String*>(object)) {
        // Another mail's reward leaves this one's spinner alone.
        if (uid->getCString() != m_mail->uid) return;
        if (m_rewardWaitView) m_rewardWaitView->removeFromParent();
        // Clearing the pointer also lets onRewardClick act again.
        m_rewardWaitView = nullptr;
    }
    if (rewardWaiting()) {
        if (m_rewardBtn) setButtonTitle(m_rewardBtn.get(), text("101313").c_str(), 0.9f, 0.75f);
        return;
    }
    if (m_rewardBtn) {
        setButtonTitle(m_rewardBtn.get(), text("101386").c_str(), 0.9f, 0.75f);
        // Normal and highlighted share a picture but get a sprite each, since a node can have only
        // one parent.
        if (Scale9Sprite* normal = HVRLoadSprite::createScale9Sprite("btn_blue_01.png"))
            m_rewardBtn->setBackgroundSpriteForState(normal, Control::State::NORMAL);
        if (Scale9Sprite* lit = HVRLoadSprite::createScale9Sprite("btn_blue_01.png"))
            m_rewardBtn->setBackgroundSpriteForState(lit, Control::State::HIGHLIGHTED);
        if (Scale9Sprite* selected = HVRLoadSprite::createScale9Sprite("btn_grey_01.png"))
            m_rewardBtn->setBackgroundSpriteForState(selected, Control::State::SELECTED);
        m_rewardBtn->setPreferredSize(Size(230, 62));
    }
    if (m_giftNode)
        for (Node* child : m_giftNode->getChildren())
            if (auto* sprite = dynamic_cast<Sprite*>(child)) sprite->setColor(kTakenTint);
    for (HVRLabel* label : {m_rewardTitle.get(), m_rewardDesc.get()})
        if (label) label->setColor(kTakenTint);
}

void MailGiftReadPopUpView::onRewardClick(Ref*, Control::EventType) {
    // A spinner means a request is still open, so a second tap sends nothing.
    if (m_rewardWaitView) return;
    const HVRMailInfo& record = *m_mail;
    if (!rewardWaiting()) {
        if (MailWritePopUpView* reply = MailWritePopUpView::create(record.senderLabel, "", "", record.uid))
            HVRDialogController::getInstance()->addDialogInViewWithAnim(reply, true);
        return;
    }
    if (HVRDialogController::getInstance()->isBusy()) return;
    // Set before the command goes out, so the failure callback finds a spinner to remove. No
    // success callback is given: success arrives as the notification that refreshContent observes.
    m_rewardWaitView = HVRGameController::getInstance()->showWaitInterface(m_rewardBtn.get(), 64);
    auto* command = new MailGetRewardCommand(record.uid, record.type);
    command->setFailCallback(m_alive.callback(&MailGiftReadPopUpView::onRewardFailed));
    command->sendAndRelease();
}

void MailGiftReadPopUpView::onRewardFailed(Ref*) {
    if (m_rewardWaitView) m_rewardWaitView->removeFromParent();
    m_rewardWaitView = nullptr;
    // With null, refreshContent does not touch the spinner, hence its removal above; the button
    // then offers collecting again if the reward still waits.
    refreshContent(nullptr);
}

void MailGiftReadPopUpView::onAddSaveClick(Ref*, Control::EventType) {
    if (HVRDialogController::getInstance()->isBusy()) return;
    const HVRMailInfo& record = *m_mail;
    // One handler serves both directions, chosen by the mail's flag. Unsaving comes before the
    // check for a full box, so it still works when the box is full.
    if (record.save != 0) {
        auto* command = new MailCancelSaveCommand(record.uid, record.type);
        command->setSuccessCallback(m_alive.callback(&MailGiftReadPopUpView::onUnsaved));
        command->sendAndRelease();
        return;
    }
    if (HVRMailController::getInstance()->isMailFull(2)) {
        HVRCommonUtils::flyText("full", Color3B::RED, 0.5f);
        return;
    }
    auto* command = new MailSaveCommand(record.uid, record.type);
    command->setSuccessCallback(m_alive.callback(&MailGiftReadPopUpView::onSaved));
    command->sendAndRelease();
}

void MailGiftReadPopUpView::onSaved(Ref*) {
    // Written before showSaveState, which picks the visible button from this flag.
    m_mail->save = 1;
    HVRCommonUtils::flyHint("quest_icon_1.png", "", text("105575"), 2, 3.0f);
    showSaveState();
}

void MailGiftReadPopUpView::onUnsaved(Ref*) {
    m_mail->save = 0;
    HVRCommonUtils::flyHint("quest_icon_1.png", "", text("105576"), 1, 3.0f);
    showSaveState();
}

void MailGiftReadPopUpView::onDeleteClick(Ref*, Control::EventType) {
    if (HVRDialogController::getInstance()->isBusy()) return;
    // An uncollected reward blocks deletion first, then the saved flag; only a mail free of both
    // reaches the question.
    if (rewardWaiting()) {
        HVRCommonUtils::flyHint("", "", text("105512"), 2, 3.0f);
        return;
    }
    if (m_mail->save != 0) {
        HVRCommonUtils::flyHint("", "", text("105575"), 2, 3.0f);
        return;
    }
    // The closure holds the view, so self stays valid while the question is open. The view may
    // have left the stage by then, which is why isRunning is asked before deleting.
    HVRSafeObject<MailGiftReadPopUpView> self(this);
    HVRYesNoDlg::showYesDialog(text("105570"), false, [self]() {
        if (self->isRunning()) self->onOkDeleteMail();
    });
}

void MailGiftReadPopUpView::onOkDeleteMail() {
    HVRMailController::getInstance()->removeMail(m_mail->uid, std::to_string(m_mail->type), -1);
    // Last, as the view may be let go once its dialog is closed. m_mail is still valid here
    // through this view's own hold, whatever removeMail drops.
    HVRDialogController::getInstance()->goBackDialog(this);
}

SelectorResolver::ControlHandler MailGiftReadPopUpView::onResolveCCBCCControlSelector(Ref* target,
                                                                                     const std::string& selectorName) {
    HVR_BIND_SELECTOR_TARGET_CHECK();
    // The quoted names are the ones the layout asks for, so they have to change together with it.
    // An unknown name gives an empty handler.
    HVR_BIND_CONTROL_SELECTOR("onDeleteClick", onDeleteClick);
    HVR_BIND_CONTROL_SELECTOR("onAddSaveClick", onAddSaveClick);
    HVR_BIND_CONTROL_SELECTOR("onRewardClick", onRewardClick);
    return {};
}

// A member the layout does not name stays null, which is why initWith tests the nodes before using
// them.
bool MailGiftReadPopUpView::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_totalNode", Node*, m_totalNode);
    HVR_BIND_MEMBER("m_bg", Scale9Sprite*, m_bg);
    HVR_BIND_MEMBER("m_buildBG", Scale9Sprite*, m_buildBG);
    HVR_BIND_MEMBER("m_line", Scale9Sprite*, m_line);
    HVR_BIND_MEMBER("m_nameText", HVRLabel*, m_nameText);
    HVR_BIND_MEMBER("m_titleText", HVRLabel*, m_titleText);
    HVR_BIND_MEMBER("m_timeText", HVRLabel*, m_timeText);
    HVR_BIND_MEMBER("m_contentText", HVRLabel*, m_contentText);
    HVR_BIND_MEMBER("m_rewardTitle", HVRLabel*, m_rewardTitle);
    HVR_BIND_MEMBER("m_rewardDesc", HVRLabel*, m_rewardDesc);
    HVR_BIND_MEMBER("m_sprContent", Scale9Sprite*, m_sprContent);
    HVR_BIND_MEMBER("m_rewardBtn", ControlButton*, m_rewardBtn);
    HVR_BIND_MEMBER("m_addSaveBtn", ControlButton*, m_addSaveBtn);
    HVR_BIND_MEMBER("m_unSaveBtn", ControlButton*, m_unSaveBtn);
    HVR_BIND_MEMBER("m_deleteBtn", ControlButton*, m_deleteBtn);
    HVR_BIND_MEMBER("m_giftNode", Node*, m_giftNode);
    HVR_BIND_MEMBER("m_userHeadContainer", Node*, m_userHeadContainer);
    HVR_BIND_MEMBER("m_rewardNode", Node*, m_rewardNode);
    HVR_BIND_MEMBER("m_listNode", Node*, m_listNode);
    return false;
}
