/*
 * Shows one mail in a scroll view: header, body, rewards, an embedded cell for some types, and the
 * buttons. initView binds the layout and either fills the view at once or requests the detail; the
 * notices observed from onEnter lead to refreshContent, which rebuilds the content from m_mail.
 * Its helpers share m_cursorY, which starts at 0 and sinks as parts are added, so their call order
 * is the order on screen. Replies to the save and offer commands update the record even if the
 * view has gone, and reach the view only through m_alive.
 */
#include "view/dialog/mail/MailReadPopUpView.h"

#include <functional>

#include "Ext/AutoSafeRef.h"
#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRCommonUtilsVisual.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRFBUtilies.h"
#include "Ext/HVRGameDataNotifications.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRMailNotifications.h"
#include "Ext/HVRNotificationCenter.h"
#include "Ext/HVRNumberText.h"
#include "Ext/HVRSettings.h"
#include "command/AllianceRankCommands.h"
#include "command/MailCommands.h"
#include "command/PlayerCityCommands.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRGameController.h"
#include "controller/HVRMailController.h"
#include "controller/HVRRewardController.h"
#include "controller/HVRSoundController.h"
#include "controller/HVRToolController.h"
#include "model/HVRGlobalData.h"
#include "model/HVRMailInfo.h"
#include "model/HVRRecordHelpers.h"
#include "model/HVRToolInfo.h"
#include "view/dialog/HVRYesNoDlg.h"
#include "view/dialog/exchange/HVRRechargeActCell.h"
#include "view/dialog/mail/MailAllianceInviteCell.h"
#include "view/dialog/mail/MailAllianceKickCell.h"
#include "view/dialog/mail/MailInviteTeleCell.h"
#include "view/guiExt/HVRHeadImgNode.h"
#include "view/guiExt/MailPaperList.h"

using namespace engine;
using HVRRecordHelpers::text;

// The full size is for a button that stands alone; setAllBtnPosition switches to the small one as
// soon as the row has two.
const Size MailReadPopUpView::kButtonSize(263, 64);
const Size MailReadPopUpView::kSmallButtonSize(166, 62);

namespace {

// Loading and releasing both walk this one list, which keeps the two in balance.
constexpr int kSheets[] = {7, 8, 205};
constexpr char kLinkStart[] = "<a href=\"";
constexpr char kLinkMiddle[] = "\">";
constexpr char kLinkEnd[] = "</a>";
const Color3B kTakenTint(90, 85, 81);
const Color3B kTakenText(141, 141, 141);

HVRNotificationCenter* notifications() { return HVRNotificationCenter::sharedNotificationCenter(); }

// These types get the block and reply buttons, and a reply to them opens the conversation with the
// sender.
bool isConversationType(int type) { return type == 1 || type == 20; }
// These types show a cell in place of the text body. The set must agree with the types tested in
// showJoinAllianceBtn, showInviteTeleportBtn and showKickOutInterface, or a mail would show
// neither.
bool hasInvitationCell(int type) { return type == 17 || type == 25 || type == 26 || type == 27; }
// The sender's own picture is shown for these kinds.
bool showsSenderPicture(int type) {
    return type == 0 || type == 1 || type == 17 || type == 23 || type == 24 || type == 26 || type == 27;
}

// A reward change made on success: the record's part runs whether the view lives or not, the
// view's part only while it lives.
CallFuncO* onRecordThenView(std::function<void()> record, CallFuncO* view) {
    // The captured holder keeps the view's callback object alive until the reply comes.
    HVRSafeObject<CallFuncO> then(view);
    return CallFuncO::create(
            [record, then](Ref* result) {
                // The record goes first, because the view's part redraws from it.
                if (record) record();
                if (then) {
                    // The reply is handed over before the call, so the view's callback receives
                    // the same object as this one.
                    then->setObject(result);
                    then->execute();
                }
            },
            nullptr);
}

// A bare ".png" counts as missing, just like an empty name.
std::string iconOrFallback(const std::string& icon) { return icon.empty() || icon == ".png" ? "no_iconFlag.png" : icon; }

// Scales the sprite uniformly so that its width is `width`.
void scaleToWidth(Node* sprite, float width) {
    // A missing sprite or one without width is left alone, which also avoids a division by zero. A
    // sprite 120 wide asked for 60 gets the scale 0.5.
    if (!sprite || sprite->getContentSize().width <= 0) return;
    sprite->setScale(width / sprite->getContentSize().width);
}

Label* rowLabel(const std::string& value, TextHAlignment align, const Vec2& anchor, const Vec2& position) {
    Label* label = Label::createWithSystemFont(value, "Helvetica", 20, Size::ZERO, align);
    label->setColor(Color3B::WHITE);
    label->setAnchorPoint(anchor);
    label->setPosition(position);
    return label;
}

}  // namespace

MailReadPopUpView* MailReadPopUpView::create(HVRMailInfo* mail, int openType) {
    auto* view = new (std::nothrow) MailReadPopUpView();
    if (!view) return nullptr;
    return autoreleasedOrNull(view, view->initView(mail, openType));
}

MailReadPopUpView::~MailReadPopUpView() {
    // A view that failed before the sheets were loaded must not release them.
    if (m_sheets)
        for (int sheet : kSheets) HVRLoadSprite::doResourceByCommonIndex(sheet, false);
}

bool MailReadPopUpView::initView(HVRMailInfo* mail, int openType) {
    if (!mail || !HVRBaseDialog::init()) return false;
    m_mail = mail;
    m_openType = openType;
    for (int sheet : kSheets) HVRLoadSprite::doResourceByCommonIndex(sheet, true);
    // Set before the layout is loaded: if that fails, the destructor still releases the sheets.
    m_sheets = true;
    Node* root = CCBLoadFile(kLayout, this, this);
    if (!root) return false;
    setContentSize(root->getContentSize());
    setTitleName(text("105513"));
    const float extend = getExtendHeight();
    // The container grows before its size is read for the scroll view below, so the extra height
    // goes to the mail.
    if (m_contentContainer) {
        Size size = m_contentContainer->getContentSize();
        size.height += extend;
        m_contentContainer->setContentSize(size);
    }
    if (m_freshW) {
        const int faction = HVRGlobalData::shared()->playerInfo.shili;
        // Without the frame the sprite keeps the picture from the layout.
        if (SpriteFrame* frame = HVRLoadSprite::loadResource(faction == 1 ? "guide_woman_1.png" : "guide_woman_2.png"))
            m_freshW->setSpriteFrame(frame);
        m_freshW->setPositionX(m_freshW->getPositionX() - 45);
    }
    // Both are placed in the scroll content; the members keep them.
    if (m_userNode) m_userNode->removeFromParentAndCleanup(false);
    if (m_rewardNode) m_rewardNode->removeFromParentAndCleanup(false);

    if (m_nameText) {
        m_nameText->setFntFile("Arial_Bold.fnt");
        // Alliance "ABC" and sender "Knight7" give "(ABC)Knight7"; without an alliance the sender
        // stands alone.
        std::string name = mail->alliance.empty() ? mail->senderLabel : "(" + mail->alliance + ")" + mail->senderLabel;
        if (mail->type == 20) name += text("105589");
        m_nameText->setString(name);
    }
    if (m_titleText) {
        m_titleText->setFntFile("Arial_Bold.fnt");
        m_titleText->setString(mail->title);
    }
    if (m_timeText) m_timeText->setString(HVRCommonUtils::timeStampToDate(mail->createTime));

    // The fixed size stands in when the layout binds no container.
    const Size viewSize = m_contentContainer ? m_contentContainer->getContentSize() : Size(640, 700);
    m_scrollContent = Node::create();
    m_scrollView = ScrollView::create(viewSize, m_scrollContent.get());
    m_scrollView->setDirection(ScrollView::Direction::VERTICAL);
    if (m_contentContainer) m_contentContainer->addChild(m_scrollView.get());
    m_headImgNode = HVRHeadImgNode::create();
    addChild(m_headImgNode.get());

    // The head picture, its larger side 100.
    std::string picture = "guidePlayerIcon.png";
    std::string pictureUid;
    int pictureVersion = 0;
    if (showsSenderPicture(mail->type) || mail->type == 25) {
        const HVRPlayerInfo& player = HVRGlobalData::shared()->playerInfo;
        // A picture that is empty or "0" means the player's own, except for type 25, which always
        // takes the mail's.
        const bool own = mail->type != 25 && (mail->pic.empty() || mail->pic == "0");
        // Picture, version and uid all switch on the same flag, so that the address of a custom
        // picture is built from one player's data.
        picture = HVRCommonUtils::getUserHeadPic(own ? player.pic : mail->pic);
        pictureVersion = own ? player.picVer : mail->picVer;
        pictureUid = own ? player.uid : mail->fromUid;
    }
    if (m_userHeadContainer) {
        if (Sprite* head = HVRLoadSprite::createSprite(picture)) {
            // The stock picture goes in first; a custom one is requested for the same container
            // afterwards.
            HVRCommonUtils::setSpriteMaxSize(head, 100, true);
            m_userHeadContainer->addChild(head);
        }
        if (!pictureUid.empty() && HVRCommonUtils::isUseCustomPic(pictureVersion))
            m_headImgNode->initHeadImgUrl2(m_userHeadContainer.get(),
                                           HVRCommonUtils::getCustomPicUrl(pictureUid, pictureVersion), 1.0f, 100, true,
                                           Vec2::ZERO);
    }
    // The layout's size is noted before the first refreshContent, which stretches the background.
    // Each refresh starts from this value, otherwise the height would grow with every rebuild.
    if (m_userBg) m_userBgSize = m_userBg->getContentSize();

    if (mail->isDetailLoaded) {
        refreshContent();
    } else {
        // The header alone until the detail comes.
        if (m_userNode) {
            // The header takes 130, so in a view 700 high the offset is 570 and the header sits at
            // the top.
            m_userNode->setPosition(320, 0);
            m_scrollContent->addChild(m_userNode.get());
            m_scrollContent->setPositionY(130);
            m_scrollView->setContentOffset(Vec2(0, viewSize.height - 130));
        }
        HVRMailController::getInstance()->readMailFromServer(mail->uid, std::to_string(mail->type));
        HVRGameController::getInstance()->showWaitInterface();
    }

    // The offer needs all three: opened with type 1, a mail of type 32, and no answer yet.
    // onAgreeBtnClick relies on this visibility and does nothing while the node is hidden.
    if (m_offerNode) m_offerNode->setVisible(m_openType == 1 && mail->type == 32 && mail->rewardStatus == 0);
    HVRCommonUtils::setButtonTitle(m_agreeBtn.get(), text("115044"));
    HVRCommonUtils::setButtonTitle(m_refBtn.get(), text("115045"));
    if (m_newgiftBtn) {
        HVRCommonUtils::setButtonTitle(m_newgiftBtn.get(), text("101114"));
        m_newgiftBtn->addTargetWithActionForControlEvents(
                this, [this](Ref* sender, Control::EventType event) { onNewGiftBtnClick(sender, event); },
                Control::EventType::TOUCH_UP_INSIDE);
        m_newgiftBtn->setVisible(mail->type == 37);
    }
    return true;
}

void MailReadPopUpView::onEnter() {
    HVRBaseDialog::onEnter();
    // Both notices lead to the same full rebuild, one for a loaded detail and one for a collected
    // reward.
    notifications()->addObserver(this, &MailReadPopUpView::refreshContent, notice::kMailContentRead);
    notifications()->addObserver(this, &MailReadPopUpView::refreshContent, notice::kMailGetRewardRefresh);
    const HVRMailInfo& mail = *m_mail;
    const int type = mail.type;
    // The types with an embedded cell put the mail's title in the dialog's title bar; the others
    // put the sender there.
    setTitleName(type == 17 || type == 25 || type == 26 || type == 27 ? mail.title : mail.senderLabel);
    if (type == 26 && m_titleText) m_titleText->setString("");
    if (type == 27 && m_titleText) m_titleText->setString(mail.title);
}

void MailReadPopUpView::onExit() {
    // Matches onEnter, so notices reach the view only while it is on stage.
    notifications()->removeObserver(this, notice::kMailContentRead);
    notifications()->removeObserver(this, notice::kMailGetRewardRefresh);
    HVRBaseDialog::onExit();
}

bool MailReadPopUpView::isHeld() {
    // The call may put a newer record into m_mail. Callers therefore take their reference to the
    // record after it, never before.
    return HVRMailController::getInstance()->refreshHeldMail(m_mail);
}

// --- the body ---

std::string MailReadPopUpView::bodyMarkup(const HVRMailInfo& mail, std::vector<std::string>& targets) {
    using HVRCommonUtils::escapeMarkup;
    // Walks the text from link to link: the plain part before a link is escaped and copied, then
    // the link is added, and from moves behind its end marker. The addresses of working links are
    // collected in targets, in the order of their appearance.
    const std::string& text = mail.contentText;
    // A player's text is text: its markers are not links.
    const bool linksAllowed = mail.channel != 0 && mail.channel != 5;
    std::string markup;
    size_t from = 0;
    int links = 0;
    // With links not allowed the loop is skipped, and the whole text is escaped as the tail below.
    while (linksAllowed) {
        // Each marker is searched for behind the one before it. If one is missing, the loop ends
        // and the rest, with its unfinished link, is shown as plain text.
        const size_t start = text.find(kLinkStart, from);
        if (start == std::string::npos) break;
        // sizeof counts the closing zero, hence the minus one: the start marker has 9 characters,
        // so a link found at 4 has its address at 13.
        const size_t addressAt = start + sizeof(kLinkStart) - 1;
        const size_t middle = text.find(kLinkMiddle, addressAt);
        if (middle == std::string::npos) break;
        const size_t labelAt = middle + sizeof(kLinkMiddle) - 1;
        const size_t end = text.find(kLinkEnd, labelAt);
        if (end == std::string::npos) break;
        const std::string address = text.substr(addressAt, middle - addressAt);
        // Escaped, so that markup characters in the label appear as characters and do not act as
        // markup.
        const std::string label = escapeMarkup(text.substr(labelAt, end - labelAt));
        markup += escapeMarkup(text.substr(from, start - from));
        if (HVRGameController::isOpenableUrl(address)) {
            // One address is added for each link tag written, which keeps tag number and vector
            // index equal; onLinkClicked depends on it.
            targets.push_back(address);
            markup += "[u][color=ff0b89ff][link bg=00000000 bg_click=00000000]" + label + "[/link][/color][/u]";
            ++links;
        } else {
            // Any other address is shown as its text and opens nothing.
            markup += label;
        }
        from = end + sizeof(kLinkEnd) - 1;
    }
    // The text behind the last link, or all of it when there was none.
    markup += escapeMarkup(text.substr(from));
    // A body with links gets another base colour and a closing line break. An empty body without
    // links stays empty, without colour tags.
    if (links > 0) return "[color=ff657c93]" + markup + "[/color]\n";
    return markup.empty() ? markup : "[color=FFc8c8c8]" + markup + "[/color]";
}

void MailReadPopUpView::refreshContent(Ref* sender) {
    // A notice that carries a uid concerns one mail, and any other mail's is ignored. A null
    // sender, or one that is not a string, rebuilds without this check.
    if (auto* uid = dynamic_cast<String*>(sender)) {
        if (uid->getCString() != m_mail->uid) return;
        // The box may hold a newer record of this mail by now.
        HVRMailController::getInstance()->refreshHeldMail(m_mail);
    }
    const HVRMailInfo& mail = *m_mail;
    // Everything that refers to the old content is dropped before the content itself is cleared.
    m_linkTargets.clear();
    m_rewardRows.clear();
    m_buttonRow.clear();
    m_invitationCell = nullptr;
    m_shareNode = nullptr;
    m_shareBtn = nullptr;
    Node* content = m_scrollContent.get();
    // The user node and the reward node are the view's; only the rest is made anew.
    if (m_userNode) m_userNode->removeFromParentAndCleanup(false);
    // Detached first, so that clearing the content does not sweep it away with the rest;
    // refrehsReward puts it back only when there is a reward.
    if (m_rewardNode) m_rewardNode->removeFromParentAndCleanup(false);
    content->removeAllChildren();

    m_body = nullptr;
    // For a type with an embedded cell m_body stays null, and the layout step below then leaves
    // the cursor under the header.
    if (!hasInvitationCell(mail.type)) {
        HVRMarkupLabel* body = HVRCommonUtils::markupLabel(bodyMarkup(mail, m_linkTargets), kBodyFontSize, kBodyWidth);
        // Anchored at its top edge, so a longer text grows downwards from the cursor.
        body->setAnchorPoint(Vec2(0.5f, 1));
        body->setLinkCallback([this](int index) { onLinkClicked(index); });
        m_body = body;
    }

    m_cursorY = 0;
    if (m_userNode) {
        m_userNode->setPosition(320, 0);
        content->addChild(m_userNode.get());
    }
    // The header's 130 is taken even when the layout has no user node.
    m_cursorY = -130;
    if (m_body) {
        m_body->setColor(Color3B::WHITE);
        m_body->setPosition(Director::getInstance()->getWinSize().width / 2, static_cast<float>(m_cursorY));
        content->addChild(m_body.get());
        // The background spans header and text, so the cursor is set from its height and not
        // lowered by the text's. A background of 200 and a text of 300 give 460, and the cursor
        // goes to -460.
        const float height = m_userBgSize.height + m_body->getContentSize().height - 40;
        if (m_userBg) m_userBg->setContentSize(Size(m_userBgSize.width, height));
        m_cursorY = -static_cast<int>(height);
    }

    // The calls run from top to bottom of the mail. A part that does not apply returns without
    // moving the cursor and leaves no gap.
    refrehsReward();
    showJoinAllianceBtn();
    showInviteTeleportBtn();
    showKickOutInterface();
    setAllBtnPosition();
    showShareBtn();

    // With a view 700 high and the cursor at -900, the container becomes 900 high and the offset
    // -200.
    const Size viewSize = m_scrollView->getViewSize();
    content->setPositionY(static_cast<float>(-m_cursorY));
    m_scrollView->setContainerSize(Size(viewSize.width, static_cast<float>(-m_cursorY)));
    // The top of the content at the top of the view.
    m_scrollView->setContentOffset(Vec2(0, viewSize.height + m_cursorY));
}

void MailReadPopUpView::refrehsReward() {
    const HVRMailInfo& mail = *m_mail;
    // Without a reward the node stays detached and the cursor where it was.
    if (mail.rewardId.empty() || !m_rewardNode) return;
    Node* content = m_scrollContent.get();
    m_cursorY -= 10;
    m_rewardNode->setPosition(320, static_cast<float>(m_cursorY));
    content->addChild(m_rewardNode.get());

    using Row = HVRRewardController::TextReward;
    HVRRewardController* rewards = HVRRewardController::getInstance();
    const std::vector<Row> rows = rewards->parseRewardText(mail.rewardId);
    // The height follows the number of rows, so the paper behind them and the cursor below agree
    // with what the loop draws.
    m_rewardHeight = static_cast<int>(rows.size() * kRowHeight + kRewardHeader);
    if (m_paperList) {
        // The node survives a refresh, so the paper from the previous build has to go first.
        m_paperList->removeAllChildren();
        if (MailPaperList* paper = MailPaperList::create(static_cast<float>(m_rewardHeight), 620))
            m_paperList->addChild(paper);
    }
    // The whole block is taken off at once; the rows below are placed from the reward node's top,
    // not from the cursor.
    m_cursorY -= m_rewardHeight;
    if (Scale9Sprite* bar = HVRLoadSprite::createScale9Sprite("title_blue_1.png")) {
        bar->setPreferredSize(Size(640, kRewardHeader));
        bar->setContentSize(Size(640, kRewardHeader));
        bar->setAnchorPoint(Vec2(0.5f, 1));
        bar->setPosition(0, 0);
        Label* caption = Label::createWithSystemFont(text("102139"), "Helvetica", 20, Size::ZERO, TextHAlignment::CENTER);
        caption->setColor(Color3B(71, 229, 221));
        caption->setPosition(320, 25);
        bar->addChild(caption);
        m_rewardNode->addChild(bar);
    }
    if (m_rewardTitleText) m_rewardTitleText->setString(text("102139"));

    const bool taken = mail.rewardStatus == 1;
    HVRToolController* tools = HVRToolController::getInstance();
    // The rows are children of the scroll content, not of the reward node, so they need the node's
    // own height as their start.
    const float top = m_rewardNode->getPositionY();
    for (size_t i = 0; i < rows.size(); ++i) {
        const Row& row = rows[i];
        Node* line = Node::create();
        // A row is placed by its lower edge: row 0 lies one header and one row height under the
        // top, row 2 two row heights further down.
        line->setPosition(0, top - kRewardHeader - kRowHeight - kRowHeight * static_cast<float>(i));
        // The background comes first and the border over it.
        for (const char* frame : {"tool_1.png", "item_cell_border.png"})
            if (Sprite* sprite = HVRLoadSprite::createSprite(frame)) {
                sprite->setPosition(77, 37);
                scaleToWidth(sprite, 60);
                line->addChild(sprite);
            }
        std::string name;
        Sprite* icon = nullptr;
        Sprite* quality = nullptr;
        const int itemId = HVRRecordHelpers::parseInt(row.id);
        // For these types the id names an item. Where the tool controller knows it, its name
        // replaces the general one and its colour picks a quality background.
        if (row.type == 7 || row.type == 8 || row.type == 16) {
            name = HVRCommonUtils::getNameById(row.id);
            icon = HVRLoadSprite::createSprite(iconOrFallback(HVRCommonUtils::getIcon(row.id)));
            scaleToWidth(icon, 60);
            if (tools->hasToolInfo(itemId)) {
                const HVRToolInfo* tool = tools->getToolInfoById(itemId);
                name = tool->getName();
                quality = HVRLoadSprite::createSprite(HVRCommonUtils::getToolBgByColor(tool->color));
                HVRCommonUtils::setSpriteMaxSize(quality, 60);
            }
        } else if (row.type == 10 || row.type == 11) {
            // Here the name and picture depend on the type and id together.
            name = rewards->getNameByType(row.type, itemId);
            icon = HVRLoadSprite::createSprite(iconOrFallback(rewards->getPicByType(row.type, itemId)));
            scaleToWidth(icon, 60);
        } else if (row.type == 14) {
            // This type shows a name and count but no icon.
            name = HVRCommonUtils::getNameById(row.id);
        } else {
            // Any other type counts as a resource, named by its type alone, with an icon 40 wide
            // instead of 60.
            name = HVRCommonUtils::getResourceNameByType(row.type);
            icon = HVRLoadSprite::createSprite(iconOrFallback(HVRCommonUtils::getResourceIconByType(row.type)));
            scaleToWidth(icon, 40);
        }
        // Added before the icon, so that the icon is drawn over it.
        if (quality) {
            quality->setPosition(77, 37);
            line->addChild(quality);
        }
        if (icon) {
            icon->setPosition(77, 37);
            icon->setTag(kIconTag);
            // A collected reward stays listed, with a dimmed icon and grey text.
            if (taken) icon->setColor(kTakenTint);
            line->addChild(icon);
        }
        Label* nameLabel = rowLabel(name, TextHAlignment::LEFT, Vec2(0, 0.5f), Vec2(159, 37));
        Label* countLabel = rowLabel(CC_CMDITOA(row.count), TextHAlignment::RIGHT, Vec2(1, 0.5f), Vec2(570, 37));
        nameLabel->setTag(kNameTag);
        countLabel->setTag(kCountTag);
        if (taken) {
            nameLabel->setColor(kTakenText);
            countLabel->setColor(kTakenText);
        }
        line->addChild(nameLabel);
        line->addChild(countLabel);
        // The line belongs to the upper edge of its row, so the first row has none.
        if (i > 0)
            if (Sprite* separator = HVRLoadSprite::createSprite("decorate_xian_1.png")) {
                const Size size = separator->getContentSize();
                // Stretched to 556 by 2 whatever the picture's size: one of 278 by 4 gets the
                // scales 2 and 0.5. A side of zero keeps the scale 1.
                separator->setScale(size.width > 0 ? 556 / size.width : 1, size.height > 0 ? 2 / size.height : 1);
                separator->setPosition(320, 75);
                line->addChild(separator);
            }
        content->addChild(line);
        m_rewardRows.push_back(line);
    }
}

void MailReadPopUpView::placeInvitationCell(Node* cell, float height) {
    if (!cell) return;
    m_cursorY -= 20;
    // The cell is placed by its lower edge. With the cursor at -400 and a height of 450, the gap
    // brings it to -420, the cell stands at -870, and the cursor ends there too.
    cell->setPosition(0, static_cast<float>(m_cursorY) - height);
    m_scrollContent->addChild(cell);
    m_invitationCell = cell;
    m_cursorY -= static_cast<int>(height);
}

void MailReadPopUpView::showJoinAllianceBtn() {
    // The height is fixed by the caller and not measured on the cell, so a change to the cell's
    // layout needs a change here.
    if (m_mail->type == 17 || m_mail->type == 25) placeInvitationCell(MailAllianceInviteCell::create(m_mail.get()), 700);
}

void MailReadPopUpView::showInviteTeleportBtn() {
    if (m_mail->type == 26) placeInvitationCell(MailInviteTeleCell::create(m_mail.get()), 450);
}

void MailReadPopUpView::showKickOutInterface() {
    if (m_mail->type == 27) placeInvitationCell(MailAllianceKickCell::create(m_mail.get()), 600);
}

ControlButton* MailReadPopUpView::makeRowButton(const std::string& title,
                                                void (MailReadPopUpView::*handler)(Ref*, Control::EventType)) {
    // If the picture is missing, a plain button is made, so callers always receive one to set up.
    Scale9Sprite* normal = HVRLoadSprite::createScale9Sprite("btn_blue_5_2.png");
    ControlButton* button = normal ? ControlButton::create(normal) : ControlButton::create();
    if (Scale9Sprite* off = HVRLoadSprite::createScale9Sprite("btn_gray_1.png"))
        button->setBackgroundSpriteForState(off, Control::State::DISABLED);
    HVRCommonUtils::setButtonTitle(button, title);
    button->setPreferredSize(kButtonSize);
    button->addTargetWithActionForControlEvents(
            this, [this, handler](Ref* sender, Control::EventType event) { (this->*handler)(sender, event); },
            Control::EventType::TOUCH_UP_INSIDE);
    // Hidden and without a parent until setAllBtnPosition picks it for the row.
    button->setVisible(false);
    return button;
}

void MailReadPopUpView::setAllBtnPosition() {
    const HVRMailInfo& mail = *m_mail;
    // All four are made anew on every refresh, since the previous ones went with the old content;
    // only those in m_buttonRow are added to the scroll content.
    m_blockBtn = makeRowButton(text("105312"), &MailReadPopUpView::onBlockClick);
    m_rewardBtn = makeRowButton(text("105572"), &MailReadPopUpView::onRewardClick);
    m_replyBtn = makeRowButton(text("105506"), &MailReadPopUpView::onReplyClick);
    m_likeBtn = makeRowButton(text("107113"), &MailReadPopUpView::onFbLikeClick);
    if (Sprite* icon = HVRLoadSprite::createSprite("quest_facebook_icon1.png")) {
        icon->setPosition(33, 33.5f);
        icon->setScale(0.78f);
        m_likeBtn->addChild(icon);
    }
    if (Label* title = m_likeBtn->getTitleLabel()) title->setAnchorPoint(Vec2(0.12f, 0.5f));

    m_cursorY -= static_cast<int>(kButtonGap);
    const bool conversation = isConversationType(mail.type);
    bool rewardShown = false;
    if (mail.type == 37) {
        // For type 37 the reply button is the whole row, under another caption; onReplyClick opens
        // the offer for this type.
        HVRCommonUtils::setButtonTitle(m_replyBtn.get(), text("101114"));
        m_replyBtn->setEnabled(true);
        m_buttonRow.push_back(m_replyBtn.get());
    } else {
        // The order of these additions is the index used for the positions below: block, reward,
        // like, reply.
        if (conversation) m_buttonRow.push_back(m_blockBtn.get());
        if (!mail.rewardId.empty()) {
            m_buttonRow.push_back(m_rewardBtn.get());
            // A taken reward keeps its place in the row.
            rewardShown = mail.rewardStatus != 1;
            m_rewardBtn->setEnabled(rewardShown);
        }
        if (mail.like == 1) m_buttonRow.push_back(m_likeBtn.get());
        // Type 13 can be answered only when the mail itself allows it.
        if (conversation || (mail.type == 13 && mail.reply == 1)) m_buttonRow.push_back(m_replyBtn.get());
    }
    const float w = m_contentContainer ? m_contentContainer->getContentSize().width / 2 : 320;
    const float y = static_cast<float>(m_cursorY);
    const size_t count = m_buttonRow.size();
    for (size_t i = 0; i < count; ++i) {
        ControlButton* button = m_buttonRow[i];
        // A collected reward button is hidden but still counted, so the others stand where they
        // stood before.
        button->setVisible(button != m_rewardBtn.get() || rewardShown);
        if (count > 1) button->setPreferredSize(kSmallButtonSize);
        // A single button stays in the middle. From four on the places are multiples of the step:
        // four buttons stand at -1.5, -0.5, 0.5 and 1.5 steps.
        float x = w;
        if (count == 2) {
            // The first of two goes to the right: in a container 640 wide they stand at 415 and
            // 225.
            x = i == 0 ? w + 95 : w - 95;
        } else if (count == 3) {
            const float xs[] = {w - 180, w, w + 265};
            x = xs[i];
        } else if (count >= 4) {
            // Centred, a step apart.
            x = w + kFourButtonStep * (static_cast<float>(i) - static_cast<float>(count - 1) / 2);
        }
        button->setPosition(x, y);
        m_scrollContent->addChild(button);
    }
    // Applies to a sender who is blocked already: the button shows this in its caption and cannot
    // be pressed.
    if (HVRGlobalData::shared()->chatShield.isShield(mail.fromUid)) {
        m_blockBtn->setEnabled(false);
        HVRCommonUtils::setButtonTitle(m_blockBtn.get(), text("101219"));
    }
    // An empty row costs the gap above it but no button height.
    if (count > 0) m_cursorY -= static_cast<int>(kButtonHeight);
    showSaveButtons();
}

void MailReadPopUpView::showSaveButtons() {
    const HVRMailInfo& mail = *m_mail;
    // These two types show neither button; for the others the save mark decides which one of the
    // two shows. The save callbacks call this again after changing the mark.
    const bool noSave = mail.type == 0 || mail.type == 23;
    if (m_addSaveBtn) m_addSaveBtn->setVisible(!noSave && mail.save != 0);
    if (m_unSaveBtn) m_unSaveBtn->setVisible(!noSave && mail.save == 0);
}

void MailReadPopUpView::showShareBtn() {
    if (!m_mail->share) return;
    Node* node = Node::create();
    Sprite* icon = HVRLoadSprite::createSprite("facebook_icon.png");
    const float iconWidth = icon ? icon->getContentSize().width : 0;
    Label* label = Label::createWithSystemFont(text("110145"), "Helvetica", 24);
    label->setAnchorPoint(Vec2(0, 0.5f));
    // Label, a gap of 10, the icon at 0.7 of its size and 25 on either side: a label of 100 and an
    // icon of 80 give 216.
    const float width = label->getContentSize().width + 10 + iconWidth * 0.7f + 50;
    Scale9Sprite* background = HVRLoadSprite::createScale9Sprite("btn_blue_01.png");
    ControlButton* button = background ? ControlButton::create(background) : ControlButton::create();
    button->setPreferredSize(Size(width, 88));
    button->addTargetWithActionForControlEvents(
            this, [this](Ref* sender, Control::EventType event) { onShareBtnClick(sender, event); },
            Control::EventType::TOUCH_UP_INSIDE);
    node->addChild(button);
    // Positions count from the button's middle. In the same example the icon's centre is at -55
    // and the label starts at -17, which leaves 25 free at both ends.
    const float iconX = -width / 2 + iconWidth * 0.35f + 25;
    if (icon) {
        icon->setScale(0.7f);
        icon->setPositionX(iconX);
        node->addChild(icon);
    }
    label->setPositionX(iconX + iconWidth * 0.35f + 10);
    node->addChild(label);
    // The node is placed by its middle, so part of the height is taken before it and part after.
    m_cursorY -= 60;
    const float w = m_contentContainer ? m_contentContainer->getContentSize().width / 2 : 320;
    node->setPosition(w, static_cast<float>(m_cursorY));
    m_scrollContent->addChild(node);
    m_cursorY -= 50;
    m_shareNode = node;
    m_shareBtn = button;
}

// --- actions ---

void MailReadPopUpView::onDeleteClick(Ref*, Control::EventType) {
    if (HVRDialogController::getInstance()->isBusy() || !isHeld()) return;
    const HVRMailInfo& mail = *m_mail;
    // An uncollected reward is reported first, then the save mark; either one stops the deletion
    // before the question is asked.
    if (mail.rewardStatus == 0 && !mail.rewardId.empty()) {
        HVRCommonUtils::flyHint("", "", text("105512"));
    } else if (mail.save != 0) {
        HVRCommonUtils::flyHint("", "", text("105575"));
    } else {
        // The captured holder keeps the view alive while the question is open.
        HVRYesNoDlg::showYesDialog(text("105570"), false, [alive = HVRSafeObject<MailReadPopUpView>(this)] {
            alive->onOkDeleteMail();
        });
    }
}

void MailReadPopUpView::onOkDeleteMail() {
    // Asked again, because the mail may have left the box while the question was open.
    if (!isHeld()) return;
    // Going back may drop the last outside reference to the view; this one holds it until the
    // method ends.
    AutoSafeRef keep(this);
    HVRMailController::getInstance()->removeMail(m_mail->uid, std::to_string(m_mail->type), -1);
    HVRDialogController::getInstance()->goBackDialog(this);
}

void MailReadPopUpView::onAddSaveClick(Ref*, Control::EventType) {
    // m_saving lets one request run at a time, so a second tap cannot send the opposite change
    // before the first is answered.
    if (HVRDialogController::getInstance()->isBusy() || !isHeld() || m_saving) return;
    // The success callbacks share this reference, so the record can be marked after the view has
    // closed.
    HVRSafeObject<HVRMailInfo> mail = m_mail;
    CommandBase* command = nullptr;
    if (mail->save != 0) {
        command = new MailCancelSaveCommand(mail->uid, mail->type);
        command->setSuccessCallback(onRecordThenView(
                [mail] {
                    mail->save = 0;
                    HVRCommonUtils::flyHint("quest_icon_1.png", "", text("105576"), 1, 3.0f);
                },
                m_alive.callback([](MailReadPopUpView* view, Ref*) {
                    view->m_saving = false;
                    view->showSaveButtons();
                })));
    } else {
        // Only saving is limited by space; taking the mark off is always possible. The return
        // comes before m_saving is set, so the next tap works.
        if (HVRMailController::getInstance()->isMailFull(2)) {
            HVRCommonUtils::flyText("full", Color3B::RED, 0.5f);
            return;
        }
        command = new MailSaveCommand(mail->uid, mail->type);
        command->setSuccessCallback(onRecordThenView(
                [mail] {
                    mail->save = 1;
                    HVRCommonUtils::flyHint("quest_icon_1.png", "", text("105575"), 2, 3.0f);
                },
                m_alive.callback([](MailReadPopUpView* view, Ref*) {
                    view->m_saving = false;
                    view->showSaveButtons();
                })));
    }
    // A failure leaves the record and the buttons as they were and only permits another try.
    command->setFailCallback(m_alive.callback([](MailReadPopUpView* view, Ref*) { view->m_saving = false; }));
    // Set before sending: if a callback ran during the send, setting it afterwards would leave it
    // on for good.
    m_saving = true;
    command->sendAndRelease();
}

void MailReadPopUpView::onRewardClick(Ref*, Control::EventType) {
    if (HVRDialogController::getInstance()->isBusy() || !isHeld() || !m_rewardBtn) return;
    // The disabled button doubles as the mark of a request under way, since it is switched off
    // before the command is sent.
    if (m_mail->rewardStatus == 1 || !m_rewardBtn->isEnabled()) return;
    HVRSoundController::sharedSound()->playEffects("ui_collect");
    m_rewardBtn->setEnabled(false);
    auto* command = new MailGetRewardCommand(m_mail->uid, m_mail->type);
    // The reply marks the mail and posts "mailGetRewardRefresh", which rebuilds the view.
    command->setFailCallback(m_alive.callback([](MailReadPopUpView* view, Ref*) {
        // The button is looked up at the time of the reply, as a refresh may have replaced it. A
        // reward collected meanwhile stays locked.
        if (view->m_rewardBtn && view->m_mail->rewardStatus != 1) view->m_rewardBtn->setEnabled(true);
    }));
    command->sendAndRelease();
}

void MailReadPopUpView::onReplyClick(Ref*, Control::EventType) {
    if (HVRDialogController::getInstance()->isBusy() || !isHeld()) return;
    const HVRMailInfo& mail = *m_mail;
    if (isConversationType(mail.type)) {
        // The conversation is opened by the sender's name and uid, not by this mail's uid.
        HVRMailController::getInstance()->openMailDialogViewFirst(mail.senderLabel, mail.fromUid, "", 0);
    } else if (mail.type == 13) {
        // The support kit's own conversation; it names no address of the support team's tools.
        HVRGlobalData::shared()->outsideViewOpen = true;
        HVRCommonUtils::showHelpShiftConversation();
    } else if (mail.type == 37) {
        if (HVRRechargeActCell* offer = HVRRechargeActCell::create(13))
            HVRDialogController::getInstance()->addDialog(offer, true, true);
    }
}

void MailReadPopUpView::onBlockClick(Ref*, Control::EventType) {
    if (HVRDialogController::getInstance()->isBusy() || !isHeld()) return;
    HVRYesNoDlg::show(text("105313", {m_mail->senderLabel}),
                      [alive = HVRSafeObject<MailReadPopUpView>(this)] { alive->blockAction(); });
}

void MailReadPopUpView::blockAction() {
    if (!isHeld()) return;
    // The view closes below without waiting for the command's reply, and this reference keeps it
    // valid until the end.
    AutoSafeRef keep(this);
    (new ChatLockCommand(m_mail->fromUid))->sendAndRelease();
    // Makes an open mail list rebuild itself.
    notifications()->postNotification(notice::kMailListChange);
    HVRDialogController::getInstance()->goBackDialog(this);
}

void MailReadPopUpView::onFbLikeClick(Ref*, Control::EventType) {
    // Set before control passes to the outside view.
    HVRGlobalData::shared()->outsideViewOpen = true;
    HVRFBUtilies::fbLike();
}

void MailReadPopUpView::onShareBtnClick(Ref*, Control::EventType) {
    HVRGlobalData* data = HVRGlobalData::shared();
    data->outsideViewOpen = true;
    const HVRPlayerInfo& player = data->playerInfo;
    const std::string picture = HVRSettings::get("imageHost") + "/hvr/img/King_Feed_1.png";
    const std::string link = HVRSettings::get("facebookAppLink");
    // The draw picks one of two texts: an odd number takes the general one, an even number the one
    // with the player's name and server.
    if (data->getRand(0, 10000) % 2 == 1)
        HVRFBUtilies::fbPublishFeedDialog("Halvaren", text("110147"), text("110158"), link, picture, 1, "");
    else
        HVRFBUtilies::fbPublishFeedDialog("Halvaren", text("110146"),
                                          text("110157", {player.name, std::to_string(player.serverId)}), link,
                                          picture, 1, "");
}

void MailReadPopUpView::onLinkClicked(int index) {
    // The index comes from the label and is checked against the current list, which a refresh may
    // have shortened or emptied.
    if (index < 0 || static_cast<size_t>(index) >= m_linkTargets.size() || !isHeld()) return;
    // Copied, because a refresh clears the list while the question may still be open.
    const std::string address = m_linkTargets[static_cast<size_t>(index)];
    if (address.empty()) return;
    // The player sees the full address, and it opens only after a yes.
    HVRYesNoDlg::show(text("mail_link_confirm", {address}), [address] {
        HVRGlobalData::shared()->outsideViewOpen = true;
        HVRGameController::getInstance()->goTurntoUrl(address);
    });
}

void MailReadPopUpView::onNewGiftBtnClick(Ref*, Control::EventType) {
    // The button is visible for type 37 alone, and both are tested again here before the same
    // offer as in onReplyClick opens.
    if (!m_newgiftBtn || !m_newgiftBtn->isVisible() || m_mail->type != 37) return;
    if (HVRRechargeActCell* offer = HVRRechargeActCell::create(13))
        HVRDialogController::getInstance()->addDialog(offer, true, true);
}

void MailReadPopUpView::setOfferEnabled(bool enabled) {
    if (m_agreeBtn) m_agreeBtn->setEnabled(enabled);
    if (m_refBtn) m_refBtn->setEnabled(enabled);
}

void MailReadPopUpView::onAgreeBtnClick(Ref* sender, Control::EventType) {
    if (!m_offerNode || !m_offerNode->isVisible() || !isHeld()) return;
    // One handler serves both answers: the refuse button gives 2, any other sender 1.
    const int operation = sender == m_refBtn.get() ? 2 : 1;
    const HVRMailInfo& mail = *m_mail;
    auto* command =
            new AllianceProcessOfficalCommand(mail.invite().allianceId, operation, mail.invite().officalType, mail.fromUid, mail.uid);
    HVRSafeObject<HVRMailInfo> held = m_mail;
    // The mark also keeps the offer hidden when the mail is opened again, since initView shows it
    // only at status 0.
    command->setSuccessCallback(onRecordThenView([held] { held->rewardStatus = 1; },
                                                 m_alive.callback([](MailReadPopUpView* view, Ref*) {
                                                     if (view->m_offerNode) view->m_offerNode->setVisible(false);
                                                     view->closeSelf();
                                                 })));
    command->setFailCallback(m_alive.callback([](MailReadPopUpView* view, Ref*) { view->setOfferEnabled(true); }));
    // Both buttons are locked until the reply, so only one answer is sent; a failure unlocks them,
    // a success closes the view.
    setOfferEnabled(false);
    command->sendAndRelease();
}

// Passes the refuse button as the sender, whoever raised the event, so the operation is 2.
void MailReadPopUpView::onRefusedBtnClick(Ref*, Control::EventType event) { onAgreeBtnClick(m_refBtn.get(), event); }

SelectorResolver::MenuItemHandler MailReadPopUpView::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) {
    // The view takes no menu item handlers; its layout's actions are control events, resolved
    // below.
    return {};
}

SelectorResolver::ControlHandler MailReadPopUpView::onResolveCCBCCControlSelector(Ref* target,
                                                                                  const std::string& selectorName) {
    HVR_BIND_SELECTOR_TARGET_CHECK();
    // The strings are the names used in the layout; one that differs from it leaves its button
    // without an action.
    HVR_BIND_CONTROL_SELECTOR("onDeleteClick", onDeleteClick);
    HVR_BIND_CONTROL_SELECTOR("onAddSaveClick", onAddSaveClick);
    HVR_BIND_CONTROL_SELECTOR("onAgreeBtnClick", onAgreeBtnClick);
    HVR_BIND_CONTROL_SELECTOR("onRefusedBtnClick", onRefusedBtnClick);
    return {};
}

bool MailReadPopUpView::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    // Runs while initView loads the layout, so these members are usable only after that call. A
    // name the layout lacks leaves its member null, and the code that uses it tests for that.
    HVR_BIND_MEMBER("m_contentContainer", Node*, m_contentContainer);
    HVR_BIND_MEMBER("m_userHeadContainer", Node*, m_userHeadContainer);
    HVR_BIND_MEMBER("m_nameText", HVRLabel*, m_nameText);
    HVR_BIND_MEMBER("m_timeText", HVRLabel*, m_timeText);
    HVR_BIND_MEMBER("m_titleText", HVRLabel*, m_titleText);
    HVR_BIND_MEMBER("m_deleteBtn", ControlButton*, m_deleteBtn);
    HVR_BIND_MEMBER("m_addSaveBtn", ControlButton*, m_addSaveBtn);
    HVR_BIND_MEMBER("m_unSaveBtn", ControlButton*, m_unSaveBtn);
    HVR_BIND_MEMBER("m_rewardContainer", Node*, m_rewardContainer);
    HVR_BIND_MEMBER("m_paperList", Node*, m_paperList);
    HVR_BIND_MEMBER("m_buildBG", Node*, m_buildBG);
    HVR_BIND_MEMBER("m_bgNode", Node*, m_bgNode);
    HVR_BIND_MEMBER("m_guideNode", Node*, m_guideNode);
    HVR_BIND_MEMBER("m_totalNode", Node*, m_totalNode);
    HVR_BIND_MEMBER("m_userNode", Node*, m_userNode);
    HVR_BIND_MEMBER("m_userBg", Node*, m_userBg);
    HVR_BIND_MEMBER("m_rewardNode", Node*, m_rewardNode);
    HVR_BIND_MEMBER("m_rewardTitleText", HVRLabel*, m_rewardTitleText);
    HVR_BIND_MEMBER("m_offerNode", Node*, m_offerNode);
    HVR_BIND_MEMBER("m_agreeBtn", ControlButton*, m_agreeBtn);
    HVR_BIND_MEMBER("m_refBtn", ControlButton*, m_refBtn);
    HVR_BIND_MEMBER("m_freshW", Sprite*, m_freshW);
    HVR_BIND_MEMBER("m_newgiftBtn", ControlButton*, m_newgiftBtn);
    return false;
}
