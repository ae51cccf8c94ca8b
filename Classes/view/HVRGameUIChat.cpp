// Chat line, mail badge, alliance entries and support warning.
#include "Ext/GUI/HVRCommonUtilsVisual.h"
#include "Ext/HVRGATrackingController.h"
#include "view/HVRGameUI.h"
#include "view/HVRGameUIHelpers.h"

#include <algorithm>
#include <random>

#include "Engine.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRMailNotifications.h"
#include "Ext/HelpshiftTarvel.h"
#include "command/AllianceMembershipCommands.h"
#include "command/NetResult.h"
#include "controller/HVRAllianceManager.h"
#include "controller/HVRChatController.h"
#include "controller/HVRGameController.h"
#include "controller/HVRMailController.h"
#include "model/HVRChatGreeting.h"
#include "model/HVRChatInfo.h"
#include "model/HVRGlobalData.h"
#include "model/HVRMailInfo.h"
#include "model/HVRRecordHelpers.h"
#include "scene/world/HVRWorldController.h"
#include "view/dialog/IconDailyActivities/IconDailyActivities.h"
#include "view/dialog/alliance/HVRAllianceHelpDlg.h"
#include "view/dialog/alliance/HVRAllianceInfoDlg.h"
#include "view/dialog/alliance/HVRJoinAllianceDlg.h"
#include "view/dialog/chat/ChatView.h"
#include "view/dialog/mail/MailPopUpView.h"
#include "view/dialog/mail/MailWritePopUpView.h"
#include "view/guiExt/HVRHeadImgNode.h"

using namespace engine;
using namespace gameui;

namespace {

constexpr int kInvitationMailType = 17;
constexpr int kAllianceSearchType = 11;
constexpr int kGuideBuildingType = 419000;  ///< the alliance opens with its level 3
constexpr int kDailyActivitiesTag = 1000;
constexpr int kMailSheetIndex = 6;
constexpr float kChatPicSize = 124;
constexpr float kInvitePicSize = 80;
constexpr float kMessageWidth = 280;
constexpr float kMessageHeight = 22;
constexpr float kScratchFontSize = 18;
const char* const kSupportShownKey = "SWITCH_KEFU_SHOW";
const char* const kSupportHintKey = "SWITCH_KEFU_SHOW_INFO";

bool inAlliance() { return HVRGlobalData::shared()->playerInfo.isInAlliance(); }

// Treats a missing node as zero wide, so the layout sums below need no null checks. The width is
// the unscaled content size; a caller that scales the node multiplies by the scale itself.
float width(const Node* node) { return node ? node->getContentSize().width : 0.f; }

// Releases the mail sheets when the screen holding it is cleaned up.
class MailSheetsKeeper : public Node {
public:
    static MailSheetsKeeper* create() {
        auto* keeper = new MailSheetsKeeper();
        return autoreleasedOrNull(keeper, keeper->init());
    }
    // Releases the sheets once: the flag is cleared after the release, so a second clean-up passes
    // straight to the base class. The base call has to stay, since this override replaces it.
    void cleanup() override {
        if (m_loaded) HVRLoadSprite::doResourceByCommonIndex(kMailSheetIndex, false);
        m_loaded = false;
        Node::cleanup();
    }
    // Starts true because loadMailResource loads the sheets just before it creates the keeper. A
    // keeper made without that load would release sheets it never loaded.
    bool m_loaded = true;
};

const char* const kMailSheetsKeeperName = "mailSheets";

}  // namespace

// --- chat line ---

void HVRGameUI::showCountryIcon(bool kingdom) {
    // The two icons are more than decoration: updateChatInfo, refreshChatInfo and onChatBtnClick
    // read their visibility to learn which channel the line shows. This method switches them
    // without redrawing the message text.
    if (hostChatShowing()) return;
    setShown(m_countryIcon.get(), kingdom);
    setShown(m_allianceIcon.get(), !kingdom);
}

// Channel 2 is the alliance and 0 the kingdom. The icons must be switched before updateChatInfo
// runs, because it draws a channel only while that channel's icon is shown. Other values leave the
// icons alone, and the update then stores the number but draws nothing.
void HVRGameUI::changeChatChannel(int channel) {
    if (channel == 2) {
        setShown(m_allianceIcon.get(), true);
        setShown(m_countryIcon.get(), false);
    } else if (channel == 0) {
        setShown(m_allianceIcon.get(), false);
        setShown(m_countryIcon.get(), true);
    }
    updateChatInfo(channel);
}

void HVRGameUI::updateChatInfo(int channel) {
    if (hostChatShowing()) return;
    // The channel is recorded here and in the controller before the icons are tested, so both hold
    // the new value even when nothing is redrawn.
    m_chatChannel = channel;
    HVRChatController* chat = HVRChatController::getInstance();
    chat->hudChannel = channel;
    if (shown(m_countryIcon.get()) && channel == 0) {
        if (chat->kingdomMessages.empty()) {
            showChatNoMsg();
        } else {
            // A copy is handed on because showChatNormal takes a non-const reference; the
            // controller's list stays out of its reach. The empty check above is what makes back()
            // valid.
            HVRChatInfo last = chat->kingdomMessages.back();
            showChatNormal(last);
        }
    } else if (shown(m_allianceIcon.get()) && channel == 2) {
        // Membership is tested as well as the list, so messages still held after the player has
        // left the alliance are not shown.
        if (!chat->allianceMessages.empty() && inAlliance()) {
            HVRChatInfo last = chat->allianceMessages.back();
            showChatNormal(last);
        } else {
            showChatNoMsg();
        }
    }
}

// Counterpart of updateChatInfo for the native chat: it reads the single newest record of each
// channel instead of the message lists, and does not change the stored channel. A seqId of 0 or
// less means there is no message, which gives the placeholder line.
void HVRGameUI::refreshChatInfo(int channel) {
    if (!entered || !ChatServiceTarvel::enableNativeChat || ChatServiceTarvel::isChatShowing) return;
    HVRChatController* chat = HVRChatController::getInstance();
    if (shown(m_countryIcon.get()) && channel == 0) {
        if (chat->newestKingdomMessage.seqId > 0) {
            HVRChatInfo last = chat->newestKingdomMessage;
            showChatNormal(last);
        } else {
            showChatNoMsg();
        }
    } else if (shown(m_allianceIcon.get()) && channel == 2) {
        if (chat->newestAllianceMessage.seqId > 0 && inAlliance()) {
            HVRChatInfo last = chat->newestAllianceMessage;
            showChatNormal(last);
        } else {
            showChatNoMsg();
        }
    }
}

// Lays the line out from left to right: honor badge, VIP label, name, message. Each part is placed
// from the position and width of the one before it, so texts and textures have to be set before
// they are measured, and the order of the blocks matters.
void HVRGameUI::showChatNormal(HVRChatInfo& msg) {
    // A record without a sender is skipped: the line keeps what it showed.
    if (msg.senderName.empty()) return;
    // With asn "ABC" and sender "Tom" this gives "(ABC)Tom"; without an asn it is just "Tom". The
    // colon is added when the label is set.
    const std::string name = msg.asn.empty() ? msg.senderName : "(" + msg.asn + ")" + msg.senderName;
    std::string message = msg.msg;
    // A sticker message is replaced by a bracketed text, so its raw content does not appear on the
    // line.
    if (ChatServiceTarvel::isStickMsg(message)) message = "[" + text("105109") + "]";

    float offset = 0;
    if (m_honor) {
        if (msg.honor < 0) {
            m_honor->setVisible(false);
        } else {
            // The badge is placed by its centre, hence half its width past the picture's right
            // edge. With that edge at 60 and a badge 40 wide, its x is 80; the offset is 40 * 0.75
            // + 20 = 50, so the next part starts at 130.
            const float picRight = m_picNode ? m_picNode->getPositionX() + width(m_picNode.get()) : 0.f;
            HVRLoadSprite::setTexture(m_honor.get(), HVRCommonUtils::getHonorIcon(msg.honor, false));
            m_honor->setPositionX(picRight + width(m_honor.get()) / 2);
            m_honor->setVisible(true);
            m_honor->setScale(0.75f);
            offset = width(m_honor.get()) * m_honor->getScale() + 20;
        }
    }
    float x = (m_honor ? m_honor->getPositionX() : 0.f) + offset;

    if (m_chatVip) {
        // Only a VIP level above 0 takes up room: x moves on by 50 here, while a hidden label lets
        // the name start where the VIP label would have been.
        if (msg.vip > 0) {
            m_chatVip->setVisible(true);
            m_chatVip->setString(text("103001", std::to_string(msg.vip)));
            m_chatVip->setPositionX(x);
            x += 50;
        } else {
            m_chatVip->setVisible(false);
            m_chatVip->setString("");
        }
    }

    if (m_playername) {
        m_playername->setVisible(true);
        m_playername->setString(name + ":");
        m_playername->setPositionX(x);
    }
    if (m_messageText) {
        // The sender's words go on the plain label as they stand: no markup is read.
        m_messageText->setDimensions(kMessageWidth - width(m_playername.get()), kMessageHeight);
        // Name and message share 280 units, so a name 100 wide leaves 180 for the message. The
        // name label already holds the new sender at this point; measuring it earlier would give
        // the previous sender's width.
        m_messageText->setString(message);
        m_messageText->setPositionX((m_playername ? m_playername->getPositionX() : x) + width(m_playername.get()) + 10);
        // The visible label has fixed dimensions, so its own width does not tell whether the text
        // fits. A throwaway label without limits measures it: a text 200 wide in a box of 180
        // counts as cut, and m_textPoint then appears at the box's right edge.
        Label* scratch = Label::createWithSystemFont(message, "", kScratchFontSize);
        const bool cut = !message.empty() && scratch && width(scratch) > m_messageText->getDimensions().width;
        if (m_textPoint) {
            m_textPoint->setVisible(cut);
            if (cut)
                m_textPoint->setPosition(m_messageText->getPositionX() + m_messageText->getDimensions().width,
                                         m_messageText->getPositionY());
        }
    }

    setShown(m_picNode.get(), true);
    // The previous sender's picture and its loader are children of this node. Without the removal,
    // pictures would pile up with every message.
    if (m_picNode) m_picNode->removeAllChildren();
    setShown(m_chaticon.get(), false);
    // A sender without a picture name leaves the node empty. The custom picture is tried only
    // inside this branch too, so it comes on top of the stock one.
    if (m_picNode && !msg.senderPic.empty()) {
        const Size box = m_picNode->getContentSize();
        const Vec2 centre(box.width / 2, box.height / 2);
        Sprite* picture = HVRCommonUtils::setSpriteMaxSize(frameSprite(msg.senderPic), kChatPicSize);
        if (picture) {
            picture->setPosition(centre);
            m_picNode->addChild(picture);
        }
        if (showCustomPic(msg.senderPicVer)) {
            // As a child of m_picNode the loader goes away with the next message, along with the
            // picture it belongs to.
            HVRHeadImgNode* loader = HVRHeadImgNode::create();
            m_picNode->addChild(loader);
            loader->initHeadImgUrl2(m_picNode.get(), HVRCommonUtils::getCustomPicUrl(msg.senderUid, msg.senderPicVer),
                                    1.0f, kChatPicSize, true, centre);
        }
    }
}

// Undoes what showChatNormal leaves behind: the text returns to its home position, since a message
// moves it to the right of the name, and the sender's parts are hidden while the chat icon comes
// back.
void HVRGameUI::showChatNoMsg() {
    if (m_messageText) {
        m_messageText->setString(text("105310"));
        m_messageText->setPosition(m_messageTextHome);
    }
    setShown(m_chaticon.get(), true);
    for (Node* node : {static_cast<Node*>(m_chatVip.get()), static_cast<Node*>(m_honor.get()),
                       static_cast<Node*>(m_playername.get()), m_picNode.get(), static_cast<Node*>(m_textPoint.get())})
        setShown(node, false);
}

void HVRGameUI::onChatBtnClick(Ref*, Control::EventType) {
    playConfirm();
    // The visible icon decides which chat opens, not m_chatChannel. A caller that wants a certain
    // channel therefore has to switch the icons first, as the join guide does.
    const bool alliance = shown(m_allianceIcon.get());
    if (HVRGlobalData::shared()->nativeMailSwitch == 1) {
        if (ChatServiceTarvel::isChatShowing) return;
        // The two fields number the same choice differently: the alliance is 2 in the chat type
        // but 1 in the channel type, while the kingdom is 0 in both. ChatView below uses the 2 and
        // 0 numbering.
        ChatServiceTarvel::m_curChatType = alliance ? 2 : 0;
        ChatServiceTarvel::m_channelType = alliance ? 1 : 0;
        ChatServiceTarvel::m_isInMailDialog = 0;
        ChatServiceTarvel::m_isNoticItemUsed = 0;
        ChatServiceTarvel::showChatActivityFrom2dx();
        return;
    }
    openInView(ChatView::create(alliance ? 2 : 0, "", 0));
}

// --- mail ---

void HVRGameUI::updateMailNum(Ref*) {
    // Counted before the early return, so this is the number of calls and not of redraws.
    ++m_mailNumRefreshes;
    const HVRGlobalData* data = HVRGlobalData::shared();
    if (data->inBackground || hostChatShowing()) return;
    HVRMailController* mails = HVRMailController::getInstance();
    int64_t unread = 0;
    if (mails->getIsNewMailListEnable()) {
        unread = mails->getNewMailUnreadNum();
    } else {
        const HVRMailCountObj& count = data->mailCount;
        // Negative counters count as none, so 3, -1 and 2 give 5 and not 4. The sum is 64 bits
        // wide, so adding several large int counters cannot overflow.
        for (int kind : {count.saveR, count.perR, count.sysR, count.upR, count.studioR, count.fightR, count.modR})
            unread += std::max(kind, 0);
    }
    setShown(m_mailBGFlag2.get(), false);
    if (unread >= 1) {
        // The badge's parent is raised only when there is something to show; the order is not
        // lowered again here when the count falls to zero.
        if (m_mailBGNode3) m_mailBGNode3->setLocalZOrder(1);
        setShown(m_mailBGFlag2.get(), true);
        setShown(m_mailBtnTimes.get(), true);
        setString(m_mailBtnTimes.get(), std::to_string(unread));
    } else {
        setShown(m_mailBGFlag2.get(), false);
        setShown(m_mailBtnTimes.get(), false);
    }
    // The invitations are picked out of the same mails, so they are rebuilt with the badge. The
    // early return above skips this as well.
    updateAllianceInvites(nullptr);
}

void HVRGameUI::onMailClick(Ref*, Control::EventType) {
    onCancelMoveBuild();
    playConfirm();
    openInView(MailPopUpView::create(0));
    postGuide("UI_mail");
    titanButtonsOff();
}

void HVRGameUI::onWriteMailBtnClick(Ref*, Control::EventType) { openInView(MailWritePopUpView::create("", "", "", "")); }

void HVRGameUI::changeMailDelState() {
    setShown(m_cancelDelMailBtn.get(), true);
    HVRMailController* mails = HVRMailController::getInstance();
    // The state is set and the selection emptied before the notice goes out, so its receivers find
    // both up to date.
    mails->mailDelState = true;
    mails->clearOpMails();
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kMailDelMsg);
}

// Enters the edit mode: the delete button makes way for the cancel button, and the notice carries
// 1. onCancelDelMailClick is the reverse and sends 0.
void HVRGameUI::onDelMailOPClick(Ref*, Control::EventType) {
    setShown(m_delMailNode.get(), false);
    setShown(m_cancelDelMailNode.get(), true);
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kMailEditMsg, Integer::create(1));
}

void HVRGameUI::onCancelDelMailClick(Ref*, Control::EventType) {
    setShown(m_delMailNode.get(), true);
    setShown(m_cancelDelMailNode.get(), false);
    HVRMailController* mails = HVRMailController::getInstance();
    // As on entering, the state and the selection are reset before the notices are posted. A
    // receiver that rebuilt its list earlier would still see delete mode and the old choice.
    mails->mailDelState = false;
    mails->clearOpMails();
    HVRNotificationCenter* center = HVRNotificationCenter::sharedNotificationCenter();
    center->postNotification(notice::kMailDelMsg);
    center->postNotification(notice::kMailEditMsg, Integer::create(0));
}

void HVRGameUI::onDelAllMailClick(Ref*, Control::EventType) {
    // Nothing is deleted here; the work is left to whoever listens for the notice.
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kMailDelAllMsg);
}

// The sheets load once per screen; the screen's clean-up releases them.
void HVRGameUI::loadMailResource() {
    // The keeper's presence, found by name, is the sign that the sheets are loaded. Repeated calls
    // stop here, which keeps one load matched with the one release in the keeper's clean-up.
    if (getChildByName(kMailSheetsKeeperName)) return;
    HVRLoadSprite::doResourceByCommonIndex(kMailSheetIndex, true);
    MailSheetsKeeper* keeper = MailSheetsKeeper::create();
    keeper->setName(kMailSheetsKeeperName);
    addChild(keeper);
}

// Shares the mail sheets and their keeper, so whichever of the two methods is called first does
// the loading and the other finds it done.
void HVRGameUI::loadBattleReportResource() { loadMailResource(); }

// --- alliance ---

void HVRGameUI::onAllianceBtnClick(Ref*, Control::EventType) {
    playConfirm();
    HVRPlayerInfo& player = HVRGlobalData::shared()->playerInfo;
    // Members skip this test. For other players a non-zero answer ends the click with a hint, and
    // open dialogs stay as they are because the return comes before they are removed.
    if (!player.isInAlliance() && HVRBuildingController::getInstance()->getMaxLvBuildByType(kGuideBuildingType, 3) != 0) {
        HVRCommonUtils::flyHint("", "", HVRRecordHelpers::text("80000016", {"3"}));
        return;
    }
    // Open dialogs go before the new one is opened; the other way round, the new dialog would be
    // removed too.
    HVRDialogController::getInstance()->removeAllDialog();
    // Membership selects the dialog. The info dialog receives the address of the record in the
    // global data, not a separate copy made here.
    if (player.isInAlliance())
        openInView(HVRAllianceInfoDlg::create(&player.allianceInfo));
    else
        openInView(HVRJoinAllianceDlg::create(kAllianceSearchType));
    titanButtonsOff();
}

void HVRGameUI::showAllianceHelp() { openInView(HVRAllianceHelpDlg::create()); }

void HVRGameUI::callBackDailyActivities() { openInView(HVRJoinAllianceDlg::create(kAllianceSearchType)); }

void HVRGameUI::updateHelpData(Ref*) {
    ++m_helpDataRefreshes;
    if (hostChatShowing()) return;
    const HVRAllianceInfo& alliance = HVRGlobalData::shared()->playerInfo.allianceInfo;
    const bool member = inAlliance();
    const int help = alliance.helpcount;
    // The help button appears only for members with open requests. The help count also goes into
    // the badge sum below, so one request raises both.
    if (help > 0 && member) {
        showNode(true, m_allianceHelpAll.get());
        setString(m_helpNumText.get(), std::to_string(help));
    } else {
        showNode(false, m_allianceHelpAll.get());
    }
    // Negative counts from the server count as none.
    int64_t sum = 0;
    // With 2 helps, -1 military, 3 wages and no rewards the sum is 5. As with the mail badge, 64
    // bits keep large counts from overflowing.
    for (int count : {alliance.helpcount, alliance.militaryNum, alliance.allianceWageNum, alliance.allianceActiveRewardNum,
                      alliance.allianceContributionRewardNum})
        sum += std::max(count, 0);
    // Counts can still be above zero for a player without an alliance; the membership test keeps
    // the badge hidden then.
    const bool badge = member && sum > 0;
    setShown(m_helpNumNode.get(), badge);
    if (badge) setString(m_helpNumTxt.get(), std::to_string(sum));
    if (m_DailyActivitiesNode) {
        // The cast also covers a missing child: a null pointer casts to null, and the icon is
        // skipped.
        if (auto* icon = dynamic_cast<IconDailyActivities*>(m_DailyActivitiesNode->getChildByTag(kDailyActivitiesTag)))
            icon->setValue(alliance.allianceActiveRewardNum);
    }
}

// --- join guide ---

void HVRGameUI::updateAllianceInvites(Ref*) {
    ++m_allianceInviteRefreshes;
    // The list serves the join guide alone, so it is left untouched when the guide is off or the
    // player already has an alliance.
    if (!_enableSanBuQu || inAlliance()) return;
    if (m_moveNode) m_moveNode->setPosition(-130, 0);
    // The list holds mail ids, not pointers. The mails may change after this, so each user looks
    // the id up again and has to cope with a mail that is gone.
    joinGuideInvites.clear();
    for (const auto& entry : HVRGlobalData::shared()->mails)
        if (entry.second && entry.second->type == kInvitationMailType) joinGuideInvites.push_back(entry.first);
    joinGuideInviteIndex = static_cast<int>(joinGuideInvites.size());
    // This sets the stage in memory only; saveSanBuQuStage is what writes it to the store.
    joinGuideStage = 1;
}

void HVRGameUI::allianceIcon(Node*, int index) {
    // Recorded before the checks, so the list also contains indexes for which no card was drawn.
    m_invitesShown.push_back(index);
    // Indexes count from 1 here: with 3 invitations, 1 reads element 0, 3 reads element 2, and 0
    // or 4 draws nothing.
    if (index < 1 || index > static_cast<int>(joinGuideInvites.size())) return;
    const HVRGlobalData* data = HVRGlobalData::shared();
    auto found = data->mails.find(joinGuideInvites[static_cast<size_t>(index - 1)]);
    if (found == data->mails.end() || !found->second) return;
    const HVRMailInfo& mail = *found->second;
    if (m_invite) {
        // Takes away the previous invitation's picture and loader, which are children of this
        // node.
        m_invite->removeAllChildren();
        const Size box = m_invite->getContentSize();
        const Vec2 centre(box.width / 2, box.height / 2);
        if (!mail.pic.empty()) {
            Sprite* picture = frameSprite(mail.pic + ".png");
            picture->setPosition(centre);
            m_invite->addChild(picture);
        }
        // The custom picture's address is built from the sender's id and the picture version, so
        // both are needed. Otherwise the stock picture stands alone.
        if (showCustomPic(mail.picVer) && !mail.fromUid.empty()) {
            HVRHeadImgNode* loader = HVRHeadImgNode::create();
            m_invite->addChild(loader);
            loader->initHeadImgUrl2(m_invite.get(), HVRCommonUtils::getCustomPicUrl(mail.fromUid, mail.picVer), 1.0f,
                                    kInvitePicSize, false, centre);
        }
    }
    setString(m_title.get(), HVRRecordHelpers::text("77000027", {data->playerInfo.name}));
    setString(m_tomic.get(), HVRRecordHelpers::text("77000028", {mail.alliance, std::to_string(mail.invitation)}));
}

// Cross-fades the alliance button into the invitation within a second, while m_kuangnode grows to
// full size in 0.2 seconds. joinGuidePlaying stays true until one of the two methods below resets
// it.
void HVRGameUI::playInvitesFadeIn() {
    ++m_invitesFadeIns;
    joinGuidePlaying = true;
    if (m_alliance) m_alliance->runAction(FadeOut::create(1));
    if (m_invite) m_invite->runAction(FadeIn::create(1));
    if (m_kuangnode) m_kuangnode->runAction(Spawn::create({ScaleTo::create(0.2f, 1, 1), FadeIn::create(0.2f)}));
}

void HVRGameUI::playInvitesFadeOut() {
    joinGuidePlaying = false;
    if (m_invite) m_invite->runAction(FadeOut::create(1));
    if (m_alliance) m_alliance->runAction(FadeIn::create(1));
    if (m_kuangnode) m_kuangnode->runAction(Spawn::create({ScaleTo::create(0.2f, 0, 0), FadeIn::create(0.2f)}));
}

// The card leaves: emptied, slid home and faded out.
void HVRGameUI::slideInvitesOut() {
    joinGuidePlaying = false;
    // The card is emptied even when there is no m_moveNode. The fade-out, however, runs as an
    // action of that node and does not happen without it.
    if (m_invite) m_invite->removeAllChildren();
    if (!m_moveNode) return;
    // Earlier movements are stopped first; one still running would go on changing the position set
    // on the next line.
    m_moveNode->stopAllActions();
    m_moveNode->setPosition(-130, 0);
    // A Spawn starts its parts together, so the fade-out begins at once and not after the half
    // second of the move.
    m_moveNode->runAction(
        Spawn::create({MoveTo::create(0.5f, Vec2(-130, 0)), CallFunc::create([this] { playInvitesFadeOut(); })}));
}

// Runs one step of the guide per click, chosen by joinGuideStage: 1 accepts an invitation, 2
// greets the alliance, 3 travels to the leader. Each successful step saves the next stage, and -1,
// the finished guide, falls to the default. The card slides away on every click while the guide is
// on, even if the step then does nothing.
void HVRGameUI::onJoinAllianceBtnClick(Ref*, Control::EventType) {
    if (!_enableSanBuQu) return;
    slideInvitesOut();
    HVRGlobalData* data = HVRGlobalData::shared();
    HVRPlayerInfo& player = data->playerInfo;
    switch (joinGuideStage) {
    case 1: {
        const int at = joinGuideInviteIndex;
        if (at < 0 || at >= static_cast<int>(joinGuideInvites.size())) break;
        auto found = data->mails.find(joinGuideInvites[static_cast<size_t>(at)]);
        // The mail may have been deleted or replaced since the list was built, so its presence and
        // type are checked again before anything is sent.
        if (found == data->mails.end() || !found->second || found->second->type != kInvitationMailType) break;
        // The player may have joined by another way while the card was showing. A hint is enough
        // then; no command is sent.
        if (player.isInAlliance()) {
            HVRCommonUtils::flyHint("", "", text("E100081"));
            break;
        }
        auto* command = new AllianceAcceptInviteCommand(found->second->uid);
        // Both callbacks are attached before sending, and the command is not touched after
        // sendAndRelease. The stage moves on only in joinSuccess, so a failed request leaves it at
        // 1 and can be tried again.
        command->setSuccessCallback(CallFuncO::create(this, &HVRGameUI::joinSuccess, nullptr));
        command->setFailCallback(CallFuncO::create(this, &HVRGameUI::joinFailed, nullptr));
        command->sendAndRelease();
        HVRGameController::getInstance()->showWaitInterface();
        HVRGATrackingController::changeScreen("Allianceinvitation", false);
        break;
    }
    case 2: {
        if (!player.isInAlliance()) break;
        std::random_device seed;
        std::mt19937 engine(seed());
        // Both bounds are inclusive, hence the - 1: every number drawn is a valid greeting index.
        // The engine is local, so no shared random sequence is disturbed.
        std::uniform_int_distribution<int> pick(0, HVRChatGreeting::kKeyCount - 1);
        HVRChatController::getInstance()->sendCountryChat(HVRChatGreeting::message(pick(engine)), 2);
        // Must come before onChatBtnClick: it shows the alliance icon, and the click handler reads
        // that icon to open the alliance chat rather than the kingdom's.
        changeChatChannel(2);
        onChatBtnClick();
        saveSanBuQuStage(3);
        break;
    }
    case 3: {
        const int point = player.allianceInfo.leaderPointId;
        // A negative point means there is no place to go to. The stage stays at 3, so the next
        // click tries again; point 0 is accepted.
        if (point < 0) break;
        // The target is set before the scene changes, so it is in place when the world is entered.
        // A player who is already in the world gets only this assignment, without a scene change.
        HVRWorldController::getInstance()->openTileOnEnter = point;
        if (currentSceneId() != HVRSceneController::kWorldSceneId) {
            HVRAllianceManager::getInstance()->goToLeaderFromGuide = true;
            HVRSceneController::getInstance()->gotoScene(HVRSceneController::kWorldSceneId, false, true, point);
            HVRDialogController::getInstance()->removeAllDialog();
        }
        saveSanBuQuStage(-1);
        break;
    }
    default:
        break;
    }
}

void HVRGameUI::joinSuccess(Ref*) {
    // Membership is read from the global data, so that data has to show the new alliance by the
    // time this runs. If it does not, no dialog opens and the stage stays as it was.
    if (!_enableSanBuQu || !inAlliance()) return;
    HVRDialogController::getInstance()->removeAllDialog();
    openInView(HVRAllianceInfoDlg::create(&HVRGlobalData::shared()->playerInfo.allianceInfo));
    saveSanBuQuStage(2);
}

void HVRGameUI::joinFailed(Ref* object) {
    // The wait display put up before sending is removed first, whatever the reply holds, so that a
    // reply without a readable code cannot leave it standing.
    if (HVRGameController* game = HVRGameController::existingInstance()) game->removeWaitInterface();
    auto* result = dynamic_cast<NetResult*>(object);
    // The reply's data is taken as a text key for the message. A missing object, other data or an
    // empty string ends without a message.
    auto* code = result ? dynamic_cast<String*>(result->getData()) : nullptr;
    if (code && !code->getString().empty())
        HVRCommonUtils::flyText(HVRRecordHelpers::text(code->getString()), Color3B::RED, 0.5f);
}

// The sound plays even with the guide switched off; everything after it needs the guide. The flush
// writes the stage out at once, so it does not depend on a later save.
void HVRGameUI::saveSanBuQuStage(int stage) {
    playSound("ui_joinGuild");
    if (!_enableSanBuQu) return;
    if (stage == -1 && m_invite) slideInvitesOut();
    joinGuideStage = stage;
    UserDefault* store = UserDefault::getInstance();
    store->setIntegerForKey(joinGuideKey(), stage);
    store->flush();
}

void HVRGameUI::onLeaveAllianceForSanBuQu() {
    if (!_enableSanBuQu) return;
    // Leaving an alliance starts the guide over: the card is put away and stage 1 is stored, so
    // the player can accept an invitation again.
    slideInvitesOut();
    saveSanBuQuStage(1);
}

// --- support ---

// The frame's calls carry no object and count as 0; an Integer other than 0 or -1 is ignored.
void HVRGameUI::showKefuWarn(Ref* object) {
    if (hostChatShowing()) return;
    int value = 0;
    if (object) {
        auto* integer = dynamic_cast<Integer*>(object);
        if (!integer || (integer->getValue() != 0 && integer->getValue() != -1)) return;
        value = integer->getValue();
    }
    const int unread = HelpshiftTarvel::getNotificationCount(false);
    UserDefault* store = UserDefault::getInstance();
    if (unread < 1) {
        setShown(m_kefuHelpWarn.get(), false);
        // Unread replies bring up the warning only in the city with no dialog open. In any other
        // place neither branch runs, and the buttons keep their present state until a later call.
        setShown(m_kefuHelpBG.get(), canShowActBtn(0));
    } else if (noDialogOpen() && currentSceneId() == HVRSceneController::kCitySceneId) {
        store->setIntegerForKey(kSupportShownKey, 0);
        store->flush();
        setShown(m_kefuHelpBG.get(), canShowActBtn(0));
        setShown(m_kefuHelpWarn.get(), true);
    }
    if (value == -1 && supportOpened) {
        // Cleared before the hint, so one opening of support is answered once. The stored 1 then
        // keeps the hint from returning on later openings, even after a restart.
        supportOpened = false;
        if (store->getIntegerForKey(kSupportHintKey, 0) != 1) {
            HVRCommonUtils::flyHint("", "", text("101202"));
            store->setIntegerForKey(kSupportHintKey, 1);
        }
        store->flush();
    }
}
