/*
 * Shows one mail as a dialog whose scrolling column is built in code around pieces taken from a
 * layout. Loading the layout fills the member pointers, and refreshContent then lays the column
 * out, either at once or when the mail's detail is announced. Each layout pass starts from nothing
 * and hands m_height, which begins at 0 and goes down, from the reward rows to the collect button;
 * its final value sizes and positions the scroll container. Collecting, saving and deleting go
 * through HVRReportActions, and the dialog redraws from the state held in m_mail.
 */
#include "view/dialog/mail/WorldBossRewardMailView.h"

#include <cmath>
#include <new>

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRCommonUtilsVisual.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRGameDataNotifications.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRMailNotifications.h"
#include "Ext/HVRNotificationCenter.h"
#include "Ext/HVRNumberText.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRGameController.h"
#include "controller/HVRMailController.h"
#include "controller/HVRRewardController.h"
#include "controller/HVRSoundController.h"
#include "controller/HVRToolController.h"
#include "model/HVRRecordHelpers.h"
#include "model/HVRToolInfo.h"
#include "view/dialog/mail/HVRReportActions.h"

using namespace engine;
using HVRRecordHelpers::text;

namespace {

const Color3B kCollectedTint(90, 85, 81);
const Color3B kNameColour(58, 97, 127);
// Shared by frame, quality picture and icon, so the three stack on one centre.
const Vec2 kIconAt(89, 49);
const Size kButtonSize(258, 62);

HVRNotificationCenter* notices() { return HVRNotificationCenter::sharedNotificationCenter(); }

// A sender that is null or not a String counts as a match; only a String with another uid is
// turned away. The local text hides the imported text() function here.
bool isOwnUid(Ref* sender, const std::string& uid) {
    auto* text = dynamic_cast<String*>(sender);
    return !text || uid == text->getCString();
}

// A bare ".png" is an extension without a name, so it counts as no icon, just like an empty
// string.
std::string iconOrFallback(const std::string& icon) { return icon.empty() || icon == ".png" ? "no_iconFlag.png" : icon; }

// Scales both axes by one factor, keeping the proportions: a picture 196 wide asked to be 98 gets
// scale 0.5. A null node is ignored, and a width of 0 keeps its scale, which avoids dividing by
// zero.
void scaleToWidth(Node* node, float width) {
    if (!node) return;
    const float own = node->getContentSize().width;
    if (own > 0) node->setScale(width / own);
}

Label* rowLabel(const std::string& value, float size, const Color3B& colour, const Vec2& anchor, const Vec2& at) {
    Label* label = Label::createWithSystemFont(value, "Helvetica", size);
    label->setColor(colour);
    label->setAnchorPoint(anchor);
    label->setPosition(at);
    return label;
}

}  // namespace

// Null also comes back when initWith fails, so a caller has to check the result even for a valid
// mail.
WorldBossRewardMailView* WorldBossRewardMailView::create(HVRMailInfo* mail) {
    if (!mail) return nullptr;
    auto* dialog = new (std::nothrow) WorldBossRewardMailView();
    if (!dialog) return nullptr;
    return autoreleasedOrNull(dialog, dialog->initWith(mail));
}

// m_sheets is set only once the sheets are requested, so an initWith that fails earlier releases
// nothing, while one that fails later still gives back what it took.
WorldBossRewardMailView::~WorldBossRewardMailView() {
    if (m_sheets)
        for (int sheet : kSheets) HVRLoadSprite::doResourceByCommonIndex(sheet, false);
}

bool WorldBossRewardMailView::initWith(HVRMailInfo* mail) {
    if (!HVRBaseDialog::init()) return false;
    m_mail = mail;
    for (int sheet : kSheets) HVRLoadSprite::doResourceByCommonIndex(sheet, true);
    m_sheets = true;
    // The load calls onAssignCCBMemberVariable, so the layout members can be read only from here
    // on. m_contentContainer is the one member the dialog can't do without; the others may stay
    // null and are tested before use.
    Node* root = CCBLoadFile(kLayout, this, this);
    if (!root || !m_contentContainer) return false;
    setContentSize(root->getContentSize());
    setTitleName(text("105513"));
    if (m_buildBG) {
        // The height has to be read before changeBGHeight, as only the difference is passed on. If
        // the background goes from 700 to 850, the container and the list background each grow by
        // 150.
        const float before = m_buildBG->getContentSize().height;
        changeBGHeight(m_buildBG.get());
        const float gained = std::floor(m_buildBG->getContentSize().height - before);
        const Size container = m_contentContainer->getContentSize();
        m_contentContainer->setContentSize(Size(container.width, container.height + gained));
        if (m_listBG) {
            const Size list = m_listBG->getPreferredSize();
            m_listBG->setPreferredSize(Size(list.width, list.height + gained));
        }
    }
    // The reward block goes into the scrolling content.
    if (m_rewardNode) m_rewardNode->removeFromParent();
    if (m_titleText) {
        m_titleText->setFntFile("Arial_Bold.fnt");
        m_titleText->setString(mail->title);
    }
    if (m_timeText) m_timeText->setString(HVRCommonUtils::timeStampToDate(mail->createTime));

    // Created only after the container has its final height, because the scroll view copies that
    // size once.
    m_scrollView = ScrollView::create(m_contentContainer->getContentSize());
    m_scrollView->setDirection(ScrollView::Direction::VERTICAL);
    m_scrollView->setTouchPriority(1);
    m_contentContainer->addChild(m_scrollView.get());
    m_content = Node::create();
    m_scrollView->getContainer()->addChild(m_content.get());

    // With the detail present the column is complete before create returns; otherwise m_content
    // stays empty until refreshContent runs as an observer.
    if (mail->isDetailLoaded) {
        refreshContent();
    } else {
        // The reply, or its error, takes the spinner away.
        HVRMailController::getInstance()->readMailFromServer(mail->uid, std::to_string(mail->type));
        HVRGameController::getInstance()->showWaitInterface();
    }
    return true;
}

// The sender's label replaces the title set in initWith. The observers registered here are dropped
// in onExit, so notices reach the dialog only between the two.
void WorldBossRewardMailView::onEnter() {
    HVRBaseDialog::onEnter();
    notices()->addObserver(this, &WorldBossRewardMailView::refreshContent, notice::kMailContentRead);
    notices()->addObserver(this, &WorldBossRewardMailView::refreshContent, notice::kMailGetRewardRefresh);
    setTitleName(m_mail->senderLabel);
}

void WorldBossRewardMailView::onExit() {
    notices()->removeObserver(this, notice::kMailContentRead);
    notices()->removeObserver(this, notice::kMailGetRewardRefresh);
    HVRBaseDialog::onExit();
}

// Called directly without a sender it skips the uid test and lays out the record already held. It
// can run repeatedly, as every pass resets the height, the rows and the content first.
void WorldBossRewardMailView::refreshContent(Ref* sender) {
    if (sender) {
        if (!isOwnUid(sender, m_mail->uid)) return;
        // The content lands in the record the box holds, which may be newer than ours.
        HVRMailController::getInstance()->refreshHeldMail(m_mail);
    }
    m_height = 0;
    // m_rows holds plain pointers to children of m_content, so it is emptied before those children
    // are removed. The removal also detaches m_rewardNode, which refrehsReward adds again and
    // which may have just one parent.
    m_rows.clear();
    m_content->removeAllChildren();
    if (m_rewardTitleText) {
        // A fixed width with height 0 lets the text wrap to as many lines as it needs;
        // resetContent then measures the resulting height, so it has to come after setString.
        m_rewardTitleText->setDimensions(Size(std::floor(Director::getInstance()->getWinSize().width - 50), 0));
        m_rewardTitleText->setString(m_mail->contentText);
        resetContent();
    }
    refrehsReward();
    setAllBtnPosition();

    const Size view = m_contentContainer->getContentSize();
    // Content is laid out downwards from y = 0, so it is lifted by its own height to fit the
    // container. The offset then aligns the container's top with the view's: at m_height -534 in a
    // view 700 high, the content sits at 534 and the offset is 166, and 166 + 534 = 700.
    m_content->setPositionY(static_cast<float>(-m_height));
    m_scrollView->setContainerSize(Size(view.width, static_cast<float>(-m_height)));
    m_scrollView->setContentOffset(Vec2(0, view.height + static_cast<float>(m_height)));
}

// Growth happens once per text height: a label of 150 on a background of 100 moves things by 50
// and leaves the background at 150, so the next pass with the same text returns early.
// m_rewardTitleText is not tested here; the caller has done that.
void WorldBossRewardMailView::resetContent() {
    if (!m_text_bg) return;
    const float label = m_rewardTitleText->getContentSize().height;
    const Size background = m_text_bg->getPreferredSize();
    if (label <= background.height) return;
    const float gained = std::floor(label - background.height);
    m_text_bg->setPreferredSize(Size(background.width, label));
    if (m_rewardNode) m_rewardNode->setPositionY(m_rewardNode->getPositionY() - gained);
    m_contentContainer->setPositionY(m_contentContainer->getPositionY() - gained);
}

// Without a reward id nothing is added and m_height stays as it was. Otherwise this has to run
// before setAllBtnPosition, which places the button below the height left here.
void WorldBossRewardMailView::refrehsReward() {
    const HVRMailInfo& mail = *m_mail;
    if (mail.rewardId.empty() || !m_rewardNode) return;
    HVRRewardController* rewards = HVRRewardController::getInstance();
    const std::vector<HVRRewardController::TextReward> entries = rewards->parseRewardText(mail.rewardId);
    m_rewardNode->setPosition(285, static_cast<float>(m_height));
    m_content->addChild(m_rewardNode.get());
    const int n = static_cast<int>(entries.size());
    // One reward takes 220, and each further one adds a row step: three rewards give -2 * 120 -
    // 220 = -460.
    m_height += (1 - n) * kRowStep - 220;

    const bool collected = mail.rewardStatus == 1;
    HVRToolController* tools = HVRToolController::getInstance();
    // Based on the node's position, which was set before m_height was lowered. With the node at 0,
    // three rows land at -105, -225 and -345.
    const int top = static_cast<int>(m_rewardNode->getPositionY()) - 105;
    for (int i = 0; i < n; ++i) {
        const HVRRewardController::TextReward& entry = entries[static_cast<size_t>(i)];
        Node* row = Node::create();
        row->setPositionY(static_cast<float>(top - kRowStep * i));
        if (Sprite* frame = HVRLoadSprite::createSprite("icon_kuang.png")) {
            frame->setPosition(kIconAt);
            scaleToWidth(frame, 98);
            row->addChild(frame);
        }
        const int itemId = HVRRecordHelpers::parseInt(entry.id);
        std::string name;
        Sprite* icon = nullptr;
        // These types look up picture and name by the entry's id; the later branches go by type,
        // with or without the numeric id.
        if (entry.type == HVRRewardController::R_GOODS || entry.type == HVRRewardController::R_GENERAL ||
            entry.type == HVRRewardController::R_ALTAR_HERO) {
            const std::string picture = iconOrFallback(HVRCommonUtils::getIcon(entry.id));
            icon = entry.type == HVRRewardController::R_GOODS ? HVRLoadSprite::createSprite(picture, true, 1)
                                                              : HVRLoadSprite::createSprite(picture);
            name = HVRCommonUtils::getNameById(entry.id);
            // Ids the tool controller doesn't know get no quality picture. It is added before the
            // icon, so the icon is drawn over it.
            if (tools->hasToolInfo(itemId))
                if (Sprite* quality = HVRLoadSprite::createSprite(
                            HVRCommonUtils::getToolBgByColor(tools->getToolInfoById(itemId)->color))) {
                    HVRCommonUtils::setSpriteMaxSize(quality, 85);
                    quality->setPosition(kIconAt);
                    quality->setTag(kQualityTag);
                    row->addChild(quality);
                }
        } else if (entry.type == HVRRewardController::R_HONOR || entry.type == HVRRewardController::R_ALLIANCE_POINT) {
            icon = HVRLoadSprite::createSprite(iconOrFallback(rewards->getPicByType(entry.type, itemId)));
            name = rewards->getNameByType(entry.type, itemId);
        } else {
            icon = HVRLoadSprite::createSprite(iconOrFallback(HVRCommonUtils::getResourceIconByType(entry.type)));
            name = HVRCommonUtils::getResourceNameByType(entry.type);
        }
        // A missing icon leaves the row in place with its name and amount, so m_rows still matches
        // the parsed entries one to one.
        if (icon) {
            icon->setPosition(kIconAt);
            scaleToWidth(icon, 80);
            icon->setTag(kIconTag);
            if (collected) icon->setColor(kCollectedTint);
            row->addChild(icon);
        }
        Label* nameLabel = rowLabel(name, 22, kNameColour, Vec2(0, 0.5f), Vec2(154, 50));
        nameLabel->setTag(kNameTag);
        row->addChild(nameLabel);
        // Anchored on its right edge, so amounts of different length line up at x = 500, while
        // names start at x = 154 and grow to the right.
        Label* count = rowLabel(CC_CMDITOA(entry.count), 20, Color3B(0, 0, 0), Vec2(1, 0.5f), Vec2(500, 50));
        count->setTag(kCountTag);
        row->addChild(count);
        m_content->addChild(row);
        m_rows.push_back(row);
    }
}

// Builds a new button on every pass, since the previous one was removed with the content. For a
// mail without a reward the button is held in m_rewardBtn but never added to the column.
void WorldBossRewardMailView::setAllBtnPosition() {
    Scale9Sprite* background = HVRLoadSprite::createScale9Sprite("btn_blue_01.png");
    ControlButton* button = background ? ControlButton::create(background) : ControlButton::create();
    button->setPreferredSize(kButtonSize);
    if (Scale9Sprite* off = HVRLoadSprite::createScale9Sprite("btn_grey_01.png"))
        button->setBackgroundSpriteForState(off, Control::State::DISABLED);
    HVRCommonUtils::setButtonTitle(button, text("105572"));
    button->addTargetWithActionForControlEvents(
            this,
            [this](Ref* sender, Control::EventType event) {
                HVRSoundController::sharedSound()->playEffects("ui_collect");
                onRewardClick(sender, event);
            },
            Control::EventType::TOUCH_UP_INSIDE);
    m_rewardBtn = button;

    m_height -= 10;
    if (!m_mail->rewardId.empty()) {
        // Continuing the three-reward example, m_height goes from -460 to -470, the button's
        // centre lies at -410, and the column ends at -534.
        button->setPosition(m_contentContainer->getContentSize().width / 2, static_cast<float>(m_height + 60));
        // Only status 0 can be collected; a status of 1 also tints the icons in refrehsReward.
        button->setEnabled(m_mail->rewardStatus == 0);
        m_content->addChild(button);
        m_height -= 64;
    }
    showSaveState();
}

// Exactly one of the two buttons shows: m_unSaveBtn while save is 0, m_addSaveBtn for any other
// value.
void WorldBossRewardMailView::showSaveState() {
    const bool saved = m_mail->save != 0;
    if (m_unSaveBtn) m_unSaveBtn->setVisible(!saved);
    if (m_addSaveBtn) m_addSaveBtn->setVisible(saved);
}

void WorldBossRewardMailView::onRewardClick(Ref*, Control::EventType) {
    if (HVRDialogController::getInstance()->isBusy()) return;
    // Disabled before the request goes out, so a second tap can't send another and a failure
    // callback has the last word on the button's state.
    if (m_rewardBtn) m_rewardBtn->setEnabled(false);
    HVRReportActions::collectReward(m_mail.get(), m_alive.callback(&WorldBossRewardMailView::onRewardFailed));
}

void WorldBossRewardMailView::onRewardFailed(Ref*) {
    // Enabled again unless the failure marked the reward as collected ("E105016").
    HVRMailController::getInstance()->refreshHeldMail(m_mail);
    if (m_rewardBtn) m_rewardBtn->setEnabled(m_mail->rewardStatus == 0);
}

void WorldBossRewardMailView::onDeleteClick(Ref*, Control::EventType) {
    if (HVRDialogController::getInstance()->isBusy()) return;
    // Both conditions are needed: a mail without a reward may also have status 0 and must remain
    // deletable.
    if (m_mail->rewardStatus == 0 && !m_mail->rewardId.empty()) {
        HVRCommonUtils::flyHint("", "", text("105512"), 2, 3.0f);
        return;
    }
    // The captured self keeps the dialog alive while the question is open. It may have left the
    // screen by the time of the answer, hence the isRunning test before deleting.
    HVRSafeObject<WorldBossRewardMailView> self(this);
    HVRReportActions::askDelete(m_mail.get(), [self]() {
        if (self->isRunning()) self->onOkDeleteMail();
    });
}

void WorldBossRewardMailView::onOkDeleteMail() { HVRReportActions::deleteMail(m_mail.get(), this); }

// The buttons don't switch on the tap itself; they follow the mail's save value once onSaveChanged
// is called.
void WorldBossRewardMailView::onAddSaveClick(Ref*, Control::EventType) {
    HVRReportActions::toggleSave(m_mail.get(), m_alive.callback(&WorldBossRewardMailView::onSaveChanged));
}

void WorldBossRewardMailView::onSaveChanged(Ref*) { showSaveState(); }

// The collect button is missing here because setAllBtnPosition creates it and attaches its handler
// in code. Other selector names get an empty handler.
SelectorResolver::ControlHandler WorldBossRewardMailView::onResolveCCBCCControlSelector(Ref* target,
                                                                                       const std::string& selectorName) {
    HVR_BIND_SELECTOR_TARGET_CHECK();
    HVR_BIND_CONTROL_SELECTOR("onDeleteClick", onDeleteClick);
    HVR_BIND_CONTROL_SELECTOR("onAddSaveClick", onAddSaveClick);
    return {};
}

// The strings have to match the names used in the layout, or the member stays null; for
// m_contentContainer that makes initWith fail.
bool WorldBossRewardMailView::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_contentContainer", Node*, m_contentContainer);
    HVR_BIND_MEMBER("m_totalNode", Node*, m_totalNode);
    HVR_BIND_MEMBER("m_rewardNode", Node*, m_rewardNode);
    HVR_BIND_MEMBER("m_rewardContainer", Node*, m_rewardContainer);
    HVR_BIND_MEMBER("m_buildBG", Scale9Sprite*, m_buildBG);
    HVR_BIND_MEMBER("m_listBG", Scale9Sprite*, m_listBG);
    HVR_BIND_MEMBER("m_kuangBG", Scale9Sprite*, m_kuangBG);
    HVR_BIND_MEMBER("m_text_bg", Scale9Sprite*, m_text_bg);
    HVR_BIND_MEMBER("m_titleText", HVRLabel*, m_titleText);
    HVR_BIND_MEMBER("m_timeText", HVRLabel*, m_timeText);
    HVR_BIND_MEMBER("m_rewardTitleText", HVRLabel*, m_rewardTitleText);
    HVR_BIND_MEMBER("m_deleteBtn", ControlButton*, m_deleteBtn);
    HVR_BIND_MEMBER("m_addSaveBtn", ControlButton*, m_addSaveBtn);
    HVR_BIND_MEMBER("m_unSaveBtn", ControlButton*, m_unSaveBtn);
    return false;
}
