/*
 * Fills a scrolling picker with player records from server replies and turns a tap on one into the
 * command its mode calls for. The dialog owns the records in m_players; its cells hold plain
 * pointers to them and copy the mode, position and gift ids when created. Requests leave through
 * callMore, search or requestMembers, their replies rebuild the list, and refresh reloads the
 * table and its scroll position. Cell and dialog also talk through notifications: a sent
 * invitation shrinks the cell, drops the record, then reloads. Batch selection lives in the dialog
 * as uids, since cells are recycled.
 */
#include "view/dialog/alliance/HVRAllianceInviteDlg.h"

#include <algorithm>
#include <cmath>

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRCommonUtilsVisual.h"
#include "Ext/GUI/HVRTouchUtils.h"
#include "Ext/GUI/HVRWaitView.h"
#include "Ext/HVRAllianceStateNotifications.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRNotificationCenter.h"
#include "Ext/HVRScreenNotifications.h"
#include "command/AllianceMembershipCommands.h"
#include "command/AllianceRankCommands.h"
#include "command/FriendCommands.h"
#include "command/KingdomCommands.h"
#include "command/NetResult.h"
#include "command/WorldCommands.h"
#include "controller/HVRAllianceLanguage.h"
#include "controller/HVRChatController.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRGameController.h"
#include "controller/HVRGoldMineController.h"
#include "controller/HVRLuaController.h"
#include "controller/HVRMainScreenSeam.h"
#include "controller/HVRNetController.h"
#include "controller/HVRSoundController.h"
#include "model/HVRDictReader.h"
#include "model/HVRGlobalData.h"
#include "model/HVRGoldExchangeItem.h"
#include "model/HVRRecordHelpers.h"
#include "view/dialog/HVRYesNoDlg.h"
#include "view/dialog/kingdom/ManagerKingdomView.h"
#include "view/guiExt/HVRHeadImgNode.h"

using namespace engine;
using R = HVRDictReader;
using HVRRecordHelpers::text;

namespace {

// init loads these sheets and cleanup releases them from the same array, so a sheet added here
// stays balanced on both sides.
constexpr int kPickerSheets[] = {7, 307};
const Size kPickerGridSize(320, 125);
constexpr int kPickerTouchPriority = 1;
// Marks the wait spinner inside m_waitNode, so that it can be removed later without keeping a
// pointer to it.
constexpr int kListSpinnerTag = 64;

// Returns a reference to the shared record, not a copy, so each call sees the player's current
// gold, rank and alliance.
HVRPlayerInfo& picker() { return HVRGlobalData::shared()->playerInfo; }

void removeListSpinner(Node* holder) {
    if (holder) holder->removeChildByTag(kListSpinnerTag);
}

}  // namespace

// ============================== AllianceUserCell ==============================

AllianceUserCell* AllianceUserCell::create(HVRAllianceInviteDlg* dialog) {
    auto* cell = new (std::nothrow) AllianceUserCell();
    if (!cell) return nullptr;
    return autoreleasedOrNull(cell, cell->initWith(dialog));
}

// The mode, position and gift ids are copied from the dialog, which sets them before its own init.
// inviteCallBack therefore works from the cell's own fields and does not touch m_dialog.
bool AllianceUserCell::initWith(HVRAllianceInviteDlg* dialog) {
    if (!TableViewCell::init()) return false;
    m_dialog = dialog;
    if (dialog) {
        m_positionId = dialog->getPositionId();
        m_mode = dialog->getMode();
        m_giftId = dialog->getGiftId();
        m_giftNameKey = dialog->getGiftNameKey();
    }
    // Loading with the cell as owner fills the bound members through onAssignCCBMemberVariable. A
    // name missing from the layout leaves its member null, which is why the uses below test for
    // it.
    Node* root = CCBLoadFile(kLayout, this, this);
    if (!root) return false;
    setContentSize(root->getContentSize());
    return true;
}

void AllianceUserCell::onEnter() {
    CCTableViewTouchIFCell::onEnter();
    // Each cell on stage hears this notice and compares the uid itself, so the sender needs no
    // pointer to the right cell. onExit removes the observer again.
    HVRNotificationCenter::sharedNotificationCenter()->addObserver(this, &AllianceUserCell::playRemoveAni,
                                                                  notice::kPlayRemoveInviteAni);
    setTouchEnabled(true);
}

void AllianceUserCell::onExit() {
    setTouchEnabled(false);
    HVRNotificationCenter::sharedNotificationCenter()->removeObserver(this, notice::kPlayRemoveInviteAni);
    CCTableViewTouchIFCell::onExit();
}

// Runs each time the table hands the cell a player, so everything a former player left behind has
// to be overwritten here.
void AllianceUserCell::setData(HVRAllianceMemberInfo* player) {
    m_player = player;
    // playRemoveAni leaves the cell shrunk to 0.03, and a recycled cell would stay that small
    // without this reset.
    setScale(1);
    if (!player) return;
    if (m_headIcon) {
        // A reused cell still carries the former player's picture; without this the pictures would
        // pile up.
        m_headIcon->removeAllChildren();
        if (player->isUseCustomPic()) {
            if (HVRHeadImgNode* head = HVRHeadImgNode::create()) {
                m_headIcon->addChild(head);
                head->initHeadImgUrl2(m_headIcon.get(), player->getCustomPicUrl(), 1.0f, kHeadSize, true, Vec2::ZERO);
            }
        } else if (Sprite* head =
                           HVRLoadSprite::createSprite(HVRCommonUtils::getUserHeadPic(player->getPic2()).c_str())) {
            HVRCommonUtils::setSpriteMaxSize(head, kHeadSize);
            m_headIcon->addChild(head);
        }
    }
    if (m_nameTxt) m_nameTxt->setString(player->getName());
    if (m_powerTxt) m_powerTxt->setString(text("102163"));
    if (m_powerValue) m_powerValue->setString(HVRCommonUtils::getResourceStr(player->getPower()));
    // With a position id or in mode 2 the line shows the alliance tag; otherwise the player's
    // language value is used as a text key.
    const bool tagLine = m_positionId != 0 || m_mode == 2;
    if (m_offLineTime) m_offLineTime->setString(tagLine ? player->getAbbr() : text(player->getLang()));
    // The mode test comes first, so the exchange check is made for mode 4 alone; both hide nodes
    // then follow its answer.
    const bool refused = m_mode == 4 &&
                         !HVRLuaController::getInstance()->canSendExchange(m_giftId, player->getUid(),
                                                                          player->getName(), 0, false);
    if (m_nodeHide1) m_nodeHide1->setVisible(refused);
    if (m_nodeHide2) m_nodeHide2->setVisible(refused);
    const bool batch = m_dialog && m_dialog->isBatch();
    // The conditional mixes a reference with a temporary, so it yields a copy of the selection,
    // which the const reference keeps alive to the end of the function.
    const auto& selected = m_dialog ? m_dialog->getSelectedUids() : std::vector<std::string>{};
    // Looking the uid up in the dialog's list restores the right mark after scrolling or a reload,
    // whichever cell now shows the player.
    setSelected(std::find(selected.begin(), selected.end(), player->getUid()) != selected.end());
    // Has to follow setSelected, which always shows one of the two sprites; outside batch mode
    // neither may be seen.
    if (!batch) {
        if (m_kuang) m_kuang->setVisible(false);
        if (m_duihao) m_duihao->setVisible(false);
    }
}

// Mark and frame are opposites: exactly one of them shows after this call when both are bound.
void AllianceUserCell::setSelected(bool selected) {
    if (m_duihao) m_duihao->setVisible(selected);
    if (m_kuang) m_kuang->setVisible(!selected);
}

// Claims the touch only when it starts on one of the two click nodes, and keeps the start point
// for onTouchEnded to tell a tap from a drag.
bool AllianceUserCell::onTouchBegan(Touch* touch, Event*) {
    m_touchBegin = touch->getLocation();
    return isTouchInside(m_clickNode1.get(), touch) || isTouchInside(m_clickNode2.get(), touch);
}

void AllianceUserCell::onTouchEnded(Touch* touch, Event*) {
    // In batch mode the tap belongs to the dialog, whose gridTouched toggles the selection; acting
    // here as well would open a confirmation on top.
    if (!m_dialog || m_dialog->isBatch()) return;
    // A vertical move of 40 or more counts as scrolling: from y 300 to 330 is still a tap, from
    // 300 to 340 is not.
    if (std::fabs(touch->getLocation().y - m_touchBegin.y) >= HVRAllianceInviteDlg::kPullTravel) return;
    // A row scrolled partly out of the table can still be hit outside its visible area, so the
    // release must also lie inside the table.
    if (m_dialog->getTableView() && !isTouchInside(m_dialog->getTableView(), touch)) return;
    onTapped();
}

void AllianceUserCell::onTapped() {
    // The position id is tested before any mode, so a picker opened with one asks the appointment
    // question whatever its mode.
    if (!m_player || !m_dialog) return;
    HVRSoundController::sharedSound()->playEffects("ui_confirm");
    const std::string name = m_player->getName();
    // The OK acts on the tapped player, even after the cell was recycled for another.
    auto confirm = [this](const std::string& message, const std::string& okTitle) {
        // The lambda holds references to both the cell and the record, so a new search that clears
        // the dialog's list does not free the record before OK is pressed.
        HVRSafeObject<AllianceUserCell> self(this);
        HVRSafeObject<HVRAllianceMemberInfo> tapped(m_player);
        HVRYesNoDlg::showVariableTitle(message, CallFunc::create([self, tapped] { self->inviteCallBack(tapped.get()); }),
                                       okTitle);
    };
    if (m_positionId != 0) {
        confirm(text("110083", {name, HVRCommonUtils::getNameById(std::to_string(m_positionId))}),
                text("confirm"));
    } else if (m_mode == 2 || (m_mode >= 21 && m_mode <= 24)) {
        confirm(text("110118", {name, text(m_giftNameKey)}), text("confirm"));
    } else if (m_mode == 5) {
        confirm(text("32901000"), text("100000"));
    } else if (m_mode == 3) {
        // The picker closes before the notice goes out; the name was copied at the top and no
        // longer depends on the record.
        HVRDialogController::getInstance()->goBackDialog(m_dialog);
        HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kMailGiftPlayerChoose,
                                                                           String::create(name));
    } else if (m_mode == 4) {
        const auto& offers = HVRGlobalData::shared()->goldExchange;
        const auto offer = offers.find(m_giftId);
        // An offer that has left the shared table, or has an empty entry, makes the tap do nothing
        // beyond its sound.
        if (offer == offers.end() || !offer->second) return;
        if (HVRLuaController::getInstance()->canSendExchange(m_giftId, m_player->getUid(), name, 0, true)) {
            // Only strings are captured, and sureToDonate is static, so the confirmed payment
            // needs neither the cell nor its record once the dialogs are removed.
            const std::string offerId = m_giftId;
            const std::string uid = m_player->getUid();
            HVRYesNoDlg::showVariableTitle(text("101002", {text(offer->second->name), name}) + "\n" + text("101003"),
                                           CallFunc::create([offerId, uid, name] { sureToDonate(offerId, uid, name); }),
                                           text("confirm"));
        }
    } else if (picker().allianceInfo.rank > 3) {
        confirm(text("115271"), text("confirm"));
    } else {
        HVRCommonUtils::flyText(text("115272"), Color3B::RED);
    }
}

void AllianceUserCell::sureToDonate(const std::string& offerId, const std::string& uid, const std::string& name) {
    HVRDialogController::getInstance()->removeAllDialog();
    HVRLuaController::getInstance()->callPaymentToFriend(offerId, uid, name);
}

// Takes the player as an argument instead of reading m_player, because the cell may show someone
// else by the time OK is pressed. The branches that send something share the wait interface at the
// end.
void AllianceUserCell::inviteCallBack(HVRAllianceMemberInfo* player) {
    if (!player) return;
    const std::string uid = player->getUid();
    if (m_mode == 5) {
        // When startApplyFriend refuses, the early return keeps the wait interface from being
        // shown for a request that was not started.
        if (!HVRGoldMineController::getInstance()->startApplyFriend(uid)) return;
    } else if (m_mode == 2 || (m_mode >= 21 && m_mode <= 24)) {
        const std::string giftName = text(m_giftNameKey);
        // Mode 2 and modes 21 to 24 share one pointer type; the second command also takes the
        // mode, which tells the four apart.
        KingsGiftPostCommand* command =
                m_mode == 2 ? new KingsGiftPostCommand(uid, m_giftId, player->getName(), giftName)
                            : new LittleKingsGiftPostCommand(uid, m_giftId, player->getName(),
                                                             giftName, m_mode);
        command->sendAndRelease();
    } else if (m_positionId != 0) {
        auto* command = new KingdomExecCommand();
        command->putParam("type", Integer::create(0));
        command->putParam("uid", String::create(uid));
        command->putParam("posId", String::create(std::to_string(m_positionId)));
        command->setSuccessCallback(CallFuncO::create(this, &AllianceUserCell::appointedSuccess, nullptr));
        command->sendAndRelease();
    } else {
        // Kept apart from m_player, since the cell can be given another player before the reply
        // arrives and inviteSuccess must still name the invited one.
        m_invitedUid = uid;
        auto* command = new InvitesAllianceCommand(uid);
        command->setSuccessCallback(CallFuncO::create(this, &AllianceUserCell::inviteSuccess, nullptr));
        command->sendAndRelease();
    }
    HVRGameController::getInstance()->showWaitInterface();
}

void AllianceUserCell::inviteSuccess(Ref*) {
    HVRCommonUtils::flyHint("", "", text("115259"));
    HVRNotificationCenter* centre = HVRNotificationCenter::sharedNotificationCenter();
    // The animation notice goes first: playRemoveAni compares the uid with m_player's, and the
    // second notice drops that very record from the dialog's list.
    centre->postNotification(notice::kPlayRemoveInviteAni, String::create(m_invitedUid));
    centre->postNotification(notice::kRemoveOneInviteData, String::create(m_invitedUid));
}

// Appointed: the hint, or (when the reply says nothing of it) the king's management view again.
void AllianceUserCell::appointedSuccess(Ref* result) {
    auto* outcome = dynamic_cast<NetResult*>(result);
    auto* params = outcome ? dynamic_cast<Dictionary*>(outcome->getData()) : nullptr;
    // Only the presence of the key counts, not its value. A reply without a dictionary falls
    // through to the management view as well.
    if (params && params->objectForKey("success")) {
        HVRCommonUtils::flyHint("", "", text("110094", {""}));
        return;
    }
    HVRDialogController* dialogs = HVRDialogController::getInstance();
    dialogs->removeAllDialog();
    if (ManagerKingdomView* view = ManagerKingdomView::create()) dialogs->addDialogInView(view, true);
}

void AllianceUserCell::playRemoveAni(Ref* object) {
    auto* uid = dynamic_cast<String*>(object);
    // The notice reaches every listening cell, so all but the one showing this uid leave here; an
    // empty uid matches nobody.
    if (!uid || !m_player || uid->getString() != m_player->getUid() || uid->getString().empty()) return;
    // Ends a shrink already running, so that a repeated notice does not leave two sequences that
    // each post a refresh.
    stopAllActions();
    // The reload is posted only after the 0.4 second shrink; an earlier one would pass the cell
    // through setData and reset its scale in mid-animation.
    runAction(Sequence::create({ScaleTo::create(0.4f, 0.03f), CallFunc::create([] {
                                    HVRNotificationCenter::sharedNotificationCenter()->postNotification(
                                            notice::kRefreshInviteData);
                                })}));
}

// The cell handles taps through its touch methods, so it offers the layout no menu or control
// handlers.
SelectorResolver::MenuItemHandler AllianceUserCell::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) {
    return {};
}

SelectorResolver::ControlHandler AllianceUserCell::onResolveCCBCCControlSelector(Ref*, const std::string&) {
    return {};
}

bool AllianceUserCell::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    // The quoted names must equal the variable names in the layout file. Renaming one on a single
    // side leaves the member null, and the null tests then skip that part of the cell silently.
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_headIcon", Node*, m_headIcon);
    HVR_BIND_MEMBER("m_nameTxt", Label*, m_nameTxt);
    HVR_BIND_MEMBER("m_offLineTime", Label*, m_offLineTime);
    HVR_BIND_MEMBER("m_powerTxt", Label*, m_powerTxt);
    HVR_BIND_MEMBER("m_powerValue", Label*, m_powerValue);
    HVR_BIND_MEMBER("m_clickNode1", Node*, m_clickNode1);
    HVR_BIND_MEMBER("m_clickNode2", Node*, m_clickNode2);
    HVR_BIND_MEMBER("m_nodeHide1", Node*, m_nodeHide1);
    HVR_BIND_MEMBER("m_nodeHide2", Node*, m_nodeHide2);
    HVR_BIND_MEMBER("m_duihao", Sprite*, m_duihao);
    HVR_BIND_MEMBER("m_kuang", Sprite*, m_kuang);
    return false;
}

// ============================== HVRAllianceInviteDlg ==============================

HVRAllianceInviteDlg* HVRAllianceInviteDlg::create(int positionId, int mode, const std::string& giftId,
                                                   const std::string& giftNameKey) {
    auto* dialog = new (std::nothrow) HVRAllianceInviteDlg();
    if (!dialog) return nullptr;
    // These fields must be set before init, which picks the title, the visible buttons and the
    // first request from them.
    dialog->m_positionId = positionId;
    dialog->m_mode = mode;
    dialog->m_giftId = giftId;
    dialog->m_giftNameKey = giftNameKey;
    return autoreleasedOrNull(dialog, dialog->init());
}

HVRAllianceInviteDlg::~HVRAllianceInviteDlg() {
    // The table may be held elsewhere for longer than the dialog lives, so its links back are cut
    // before they would point to a destroyed object.
    if (m_tableView) {
        m_tableView->setMultiTableViewDataSource(nullptr);
        m_tableView->setMultiColTableViewDelegate(nullptr);
    }
}

void HVRAllianceInviteDlg::cleanup() {
    // Replies that come after it closed call nobody (and hold it no longer).
    HVRNetController::shared()->cancelForTarget(this);
    // The flag makes the release happen once per load, even if cleanup runs again or init stopped
    // before the sheets were loaded.
    if (m_sheetsLoaded)
        for (int sheet : kPickerSheets) HVRLoadSprite::doResourceByCommonIndex(sheet, false);
    m_sheetsLoaded = false;
    HVRBaseDialog::cleanup();
}

bool HVRAllianceInviteDlg::init() {
    if (!HVRBaseDialog::init()) return false;
    for (int sheet : kPickerSheets) HVRLoadSprite::doResourceByCommonIndex(sheet, true);
    m_sheetsLoaded = true;
    Node* root = CCBLoadFile(kLayout, this, this);
    if (!root) return false;
    setContentSize(root->getContentSize());
    // The spare height is cut to whole units and shared by three parts: 120.7 becomes 120, so
    // background and list grow by 120 and the bottom node moves down by 120.
    const float extend = std::trunc(getExtendHeight());
    if (m_viewBg) {
        const Size size = m_viewBg->getPreferredSize();
        m_viewBg->setPreferredSize(Size(size.width, size.height + extend));
    }
    if (m_infoList) {
        const Size size = m_infoList->getContentSize();
        m_infoList->setContentSize(Size(size.width, size.height + extend));
        // The list node gets its final height first, since the table is built inside it.
        m_tableView = HVRMultiColumnTableView::createListIn(m_infoList.get(), this, this, kPickerTouchPriority);
    }
    if (m_bottom_node) m_bottom_node->setPositionY(m_bottom_node->getPositionY() - extend);

    if (auto* frame = Scale9Sprite::createWithSpriteFrame(HVRLoadSprite::loadResource("input_title.png"),
                                                          Rect(1, 1, 1, 1))) {
        m_editBox = EditBox::create(Size(490, 65), frame);
        if (m_editBox) {
            m_editBox->setMaxLength(20);
            m_editBox->setFont("", 24);
            m_editBox->setFontColor(Color3B::BLACK);
            m_editBox->setReturnType(EditBox::KeyboardReturnType::DONE);
            m_editBox->setText("");
            if (m_searchNode) m_searchNode->addChild(m_editBox.get());
        }
    }
    if (m_searchBtn) setButtonTitle(m_searchBtn.get(), text("115269").c_str());
    if (onInviteBtn) setButtonTitle(onInviteBtn.get(), text("115270").c_str());
    if (m_batchBtn) setButtonTitle(m_batchBtn.get(), text("90000000").c_str());
    if (m_confirmBtn) setButtonTitle(m_confirmBtn.get(), text("105260").c_str());
    if (m_goldTxt) m_goldTxt->setString(std::to_string(HVRGlobalData::shared()->inviteCost));
    setTitle();

    const HVRPlayerInfo& player = picker();
    // Mode 5 is left out, so a friend search keeps the default language and an empty alliance id
    // even when the player is in an alliance.
    const bool allianceModes = m_mode <= 4 || (m_mode >= 21 && m_mode <= 24);
    std::string languageId = "115601";
    if (allianceModes && player.isInAlliance()) {
        m_allianceId = player.getAllianceId();
        languageId = player.allianceInfo.language;
    }
    // The code goes along with the friend and alliance searches; the world search does not take
    // it.
    m_langCode = allianceLanguageCode(languageId);
    m_seenUids.clear();
    m_searchText.clear();
    m_total = 0;
    m_pagesReceived = 0;
    m_firstLoad = true;

    // A first setting only: a position id or a subtitle hides the node again further down.
    if (m_inviteNode) m_inviteNode->setVisible(m_mode == 0 || m_mode == 5);
    if (m_positionId != 0) {
        if (m_inviteNode) m_inviteNode->setVisible(false);
        if (m_titleTxt) {
            m_titleTxt->setPositionX(320);
            m_titleTxt->setString(text("110064") + ":" + HVRCommonUtils::getNameById(std::to_string(m_positionId)));
        }
    }
    // In modes 21 to 24 without a position id both requests go out: the alliance's members here
    // and the first world page through callMore below.
    if (m_mode >= 21 && m_mode <= 24 && !m_allianceId.empty()) requestMembers();
    if (m_positionId != 0 || m_mode == 2 || m_mode == 3 || m_mode == 4) {
        // Without an alliance nothing is asked for at this point, and the list stays empty until
        // the user searches or pulls.
        if (!m_allianceId.empty()) requestMembers();
    } else {
        callMore();
    }
    std::string subtitle;
    if (isKingdomGift()) subtitle = text("110130", {text(m_giftNameKey)});
    else if (m_mode == 3) subtitle = text("101380");
    else if (m_mode == 4) subtitle = text("101000");
    if (!subtitle.empty()) {
        if (m_inviteNode) m_inviteNode->setVisible(false);
        if (m_titleTxt) {
            m_titleTxt->setPositionX(320);
            m_titleTxt->setString(subtitle);
        }
    }
    m_batch = false;
    // Batch selection exists for adding friends only, so in other modes its two buttons are hidden
    // and m_batch stays false.
    if (m_mode != 5) {
        if (m_batchBtn) m_batchBtn->setVisible(false);
        if (m_confirmBtn) m_confirmBtn->setVisible(false);
    }
    return true;
}

void HVRAllianceInviteDlg::setTitle() {
    if (isKingdomGift()) setTitleName(text("110130", {text(m_giftNameKey)}));
    else if (m_mode == 5) setTitleName(text("105037"));
    else setTitleName(text("115178"));
}

void HVRAllianceInviteDlg::onEnter() {
    HVRBaseDialog::onEnter();
    if (HVRMainScreenSeam* screen = HVRMainScreenSeam::current()) screen->showPopupView(0);
    HVRNotificationCenter* centre = HVRNotificationCenter::sharedNotificationCenter();
    centre->postNotification(notice::kBackButtonNormal);
    setTitle();
    setTouchEnabled(true);
    // Both observers are tied to being on stage and have to be matched by the removals in onExit.
    centre->addObserver(this, &HVRAllianceInviteDlg::removeOneData, notice::kRemoveOneInviteData);
    centre->addObserver(this, &HVRAllianceInviteDlg::refresh, notice::kRefreshInviteData);
}

void HVRAllianceInviteDlg::onExit() {
    // cleanup cancels the outstanding requests, after which no reply would come to take the
    // spinner away.
    removeListSpinner(m_waitNode.get());
    setTouchEnabled(false);
    HVRNotificationCenter* centre = HVRNotificationCenter::sharedNotificationCenter();
    centre->removeObserver(this, notice::kRemoveOneInviteData);
    centre->removeObserver(this, notice::kRefreshInviteData);
    // Runs on any exit while m_backTo is above 0, not only when a player was chosen.
    if (m_backTo > 0) HVRLuaController::getInstance()->backToExchange(m_backTo);
    HVRBaseDialog::onExit();
}

// Callers check that m_allianceId is not empty; it is sent as it stands.
void HVRAllianceInviteDlg::requestMembers() {
    auto* command = new GetAllianceMembersCommand();
    command->putParam("allianceId", String::create(m_allianceId));
    command->setSuccessCallback(CallFuncO::create(this, &HVRAllianceInviteDlg::getAllianceMemberData, nullptr));
    command->sendAndRelease();
}

// The next page is one past the pages answered, so that a page filtered empty is not asked again.
void HVRAllianceInviteDlg::callMore() {
    // Undoes the bounce lock that onTouchEnded sets, and does so before the early return, so it
    // also applies when no page is asked for.
    if (m_tableView) m_tableView->setBounceable(true);
    const int page = m_pagesReceived + 1;
    const bool worldSearch = (m_mode >= 21 && m_mode <= 24) || m_positionId != 0 || m_mode == 2;
    // With a total of 20 and pages of 8, two pages (16) still allow a third, and three (24) stop.
    // The page test is needed beside the size test because filtered players keep the list below
    // the total. A total of 0 means none is known and does not stop the request; world searches
    // and mode 5 ignore the total.
    if (!worldSearch && m_mode != 5 && m_total > 0 &&
        (static_cast<int>(m_players.size()) >= m_total || m_pagesReceived * kPageSize >= m_total))
        return;
    search(page, false);
}

// The world's players for the kingdom's modes; the search button looks the mail's and the gift's
// receivers up in the world too, and a facility's among the alliances' players.
void HVRAllianceInviteDlg::search(int page, bool fromButton) {
    CommandBase* command = nullptr;
    const bool facility = m_mode >= 21 && m_mode <= 24;
    // The button swaps the choice: in mode 3 a pull asks the alliance search and the button the
    // world search, while in mode 22 it is the other way round.
    if (m_positionId != 0 || m_mode == 2 || (fromButton ? (m_mode == 3 || m_mode == 4) : facility)) {
        command = new WorldSearchUserCommand(m_searchText, page);
    } else if (m_mode == 5) {
        command = new HVRFriendSearchCmd(m_searchText, m_langCode, page);
    } else {
        command = new SearchUserAllianceCommand(m_searchText, m_langCode, page);
    }
    command->setSuccessCallback(CallFuncO::create(this, &HVRAllianceInviteDlg::updateData, nullptr));
    command->sendAndRelease();
    if (m_waitNode) {
        // The old spinner goes first, so quick repeated searches do not stack several under the
        // same tag.
        removeListSpinner(m_waitNode.get());
        if (Node* spinner = HVRGameController::getInstance()->showWaitInterface(m_waitNode.get(), 0))
            spinner->setTag(kListSpinnerTag);
    }
}

void HVRAllianceInviteDlg::onSearchClick(Ref*, Control::EventType) {
    // The old rows stay until the reply arrives. An empty text makes updateData treat that reply
    // as a browsing page, not as a search result.
    m_searchText = m_editBox ? m_editBox->getText() : "";
    m_pagesReceived = 0;
    search(1, true);
}

void HVRAllianceInviteDlg::addRecord(Dictionary* entry, bool ownTag) {
    auto* record = new HVRAllianceMemberInfo();
    Record held(record);
    // The new object starts with one reference and held adds its own; releasing the first leaves
    // the list as owner, so erasing an entry frees the record unless something else holds it.
    record->release();
    record->parse(entry);
    // Set after parse, so that both flags are false whatever parse left in them and the entry is a
    // plain player row.
    record->setIsManager(false);
    record->setIsTitle(false);
    // Used for the player's own alliance members, whose rows take the tag from the local alliance
    // data.
    if (ownTag) record->setAbbr(picker().allianceInfo.abbr);
    m_players.push_back(held);
}

void HVRAllianceInviteDlg::updateData(Ref* result) {
    removeListSpinner(m_waitNode.get());
    auto* outcome = dynamic_cast<NetResult*>(result);
    Ref* data = outcome ? outcome->getData() : nullptr;
    auto* params = dynamic_cast<Dictionary*>(data);
    // An error reply leaves list, total and page count as they were, so the next callMore asks for
    // the same page again.
    if (params && !R::getString(params, "errorCode").empty()) return;
    const bool searched = !m_searchText.empty();
    m_searched = searched;
    // A text search replaces the list, while a browsing page is appended. Only browsing advances
    // the total and the page count that callMore works with.
    if (searched) {
        m_players.clear();
        m_seenUids.clear();
    } else {
        // A negative total becomes 0, which callMore reads as no limit known.
        m_total = std::max(0, R::getInt(params, "total"));
        ++m_pagesReceived;
    }
    // The reply may be a dictionary with the entries under "list" or the bare array itself; both
    // lead to the same loop.
    Array* entries = params ? R::findArray(params, "list") : dynamic_cast<Array*>(data);
    const std::string self = picker().uid;
    HVRGoldMineController* friends = HVRGoldMineController::getInstance();
    if (entries) {
        for (Ref* element : *entries) {
            auto* entry = dynamic_cast<Dictionary*>(element);
            if (!entry) continue;
            const std::string uid = R::getString(entry, "uid");
            if (uid.empty()) continue;
            // The server's order can shift between two requests, so a player already listed from
            // page 1 is skipped when page 2 brings the same uid.
            if (!searched && m_seenUids.count(uid)) continue;
            // In modes 3 and 4 the player cannot be their own receiver.
            if ((m_mode == 3 || m_mode == 4) && uid == self) continue;
            // Mode 5 lists only people who can still be asked: friends and those with an
            // application pending are left out.
            if (m_mode == 5 && (friends->isBeingAppliedByMe(uid) || friends->isMyFriend(uid))) continue;
            if (!searched) m_seenUids.insert(uid);
            addRecord(entry, false);
        }
    }
    refresh();
}

void HVRAllianceInviteDlg::getAllianceMemberData(Ref* result) {
    removeListSpinner(m_waitNode.get());
    auto* outcome = dynamic_cast<NetResult*>(result);
    auto* params = outcome ? dynamic_cast<Dictionary*>(outcome->getData()) : nullptr;
    // The members replace whatever was listed, unlike a browsing page in updateData, which adds to
    // it.
    m_players.clear();
    m_seenUids.clear();
    const std::string self = picker().uid;
    if (Array* entries = R::findArray(params, "list")) {
        for (Ref* element : *entries) {
            auto* entry = dynamic_cast<Dictionary*>(element);
            if (!entry || R::getString(entry, "uid").empty()) continue;
            if ((m_mode == 3 || m_mode == 4) && R::getString(entry, "uid") == self) continue;
            addRecord(entry, true);
        }
    }
    refresh();
}

void HVRAllianceInviteDlg::refresh(Ref*) {
    if (m_tableView) {
        // Gives the table its touches back after onTouchEnded switched them off for the time of
        // the request.
        m_tableView->setTouchEnabled(true);
        m_tableView->reloadData();
        // The rows seen before the pull stay where they were.
        const float minOffset = m_tableView->minContainerOffset().y;
        // Offset 0 shows the list's end and the lowest offset its start. If the lowest was -200
        // and the pull stopped at 45, four new rows of 125 make it -700, and -700 + 200 + 45 =
        // -455 keeps the same rows in view. The cap at 0 prevents a position past the end. Before
        // the first pull the saved value is 0, so nothing is restored.
        if (!m_firstLoad && m_savedMinOffset < 0 && minOffset < 0)
            m_tableView->setContentOffset(Vec2(0, std::min(0.0f, minOffset - m_savedMinOffset + m_savedOffset)));
    }
    if (m_tipTxt) {
        if (!m_players.empty()) m_tipTxt->setString("");
        else if (m_positionId == 0) m_tipTxt->setString(text(m_searched ? "115204" : "115273"));
    }
    m_firstLoad = false;
}

void HVRAllianceInviteDlg::removeOneData(Ref* object) {
    auto* uid = dynamic_cast<String*>(object);
    if (!uid) return;
    // Only the data changes here; the table is reloaded by the refresh notice that the cell posts
    // once its shrink has ended.
    m_players.erase(std::remove_if(m_players.begin(), m_players.end(),
                                   [uid](const Record& record) { return record->getUid() == uid->getString(); }),
                    m_players.end());
}

bool HVRAllianceInviteDlg::onTouchBegan(Touch* touch, Event*) {
    m_touchBegin = touch->getLocation();
    // The dialog follows only touches that start on the list, so onTouchEnded cannot take a drag
    // elsewhere for a pull.
    return isTouchInside(m_infoList.get(), touch);
}

void HVRAllianceInviteDlg::onTouchMoved(Touch*, Event*) {
    // A positive offset means the rows were dragged beyond the list's end; past 40 the bounce is
    // switched off.
    if (m_tableView && m_tableView->getContentOffset().y > kPullTravel) m_tableView->setBounceable(false);
}

void HVRAllianceInviteDlg::onTouchEnded(Touch* touch, Event*) {
    // Below 0 there are still rows further down, so the gesture was ordinary scrolling and asks
    // for no page.
    if (!m_tableView || m_tableView->getContentOffset().y < 0) return;
    if (std::fabs(touch->getLocation().y - m_touchBegin.y) <= kPullTravel) return;
    m_tableView->setBounceable(false);
    // Freezes the table before its position is saved. A running scroll action or scheduled
    // callback on the table or its container would move it on, and refresh would then restore from
    // outdated numbers.
    m_tableView->setTouchEnabled(false);
    m_tableView->stopAllActions();
    m_tableView->unscheduleAllCallbacks();
    if (Node* container = m_tableView->getContainer()) {
        container->stopAllActions();
        container->unscheduleAllCallbacks();
    }
    // Both values are needed before the reply: the change of the lowest offset tells refresh how
    // much height was added.
    m_savedMinOffset = m_tableView->minContainerOffset().y;
    m_savedOffset = m_tableView->getContentOffset().y;
    callMore();
}

void HVRAllianceInviteDlg::onInviteClick(Ref*, Control::EventType) {
    const HVRPlayerInfo& player = picker();
    if (player.allianceInfo.rank < 4) {
        HVRCommonUtils::flyText(text("115272"), Color3B::RED);
        return;
    }
    const int price = HVRGlobalData::shared()->inviteCost;
    // The price is captured by value, so the gold is checked against the very amount the button
    // showed. The gold itself is read only on OK, as it may have changed while the question was
    // open. No pointer to the picker is captured.
    HVRYesNoDlg::showButtonAndGold(text("115263"), CallFunc::create([price] {
                                       HVRPlayerInfo& self = picker();
                                       if (self.gold < price) {
                                           HVRYesNoDlg::gotoPayTips();
                                           return;
                                       }
                                       HVRChatController::getInstance()->sendCountryChat(
                                               text("115261", {self.allianceInfo.name}), 0);
                                   }),
                                   text("105302"), price);
}

void HVRAllianceInviteDlg::onBatchClick(Ref*, Control::EventType) {
    // Cleared when batch mode is switched on as well as off, so no selection is carried over.
    m_selected.clear();
    m_batch = !m_batch;
    if (m_batchBtn) m_batchBtn->setHighlighted(m_batch);
    // The reload sends the visible cells through setData, which shows or hides the marks for the
    // new mode.
    refresh();
}

void HVRAllianceInviteDlg::onConfirmClick(Ref*, Control::EventType) {
    if (!m_selected.empty()) {
        std::string joined;
        // Uids 11, 12 and 13 become "11;12;13"; the separator is left out before the first. One
        // call then applies to all of them.
        for (const std::string& uid : m_selected) joined += (joined.empty() ? "" : ";") + uid;
        HVRGoldMineController::getInstance()->startApplyFriend(joined);
        HVRGameController::getInstance()->showWaitInterface();
    }
    // Batch mode ends in any case; confirming with nothing selected simply leaves it without a
    // request.
    m_selected.clear();
    m_batch = false;
    if (m_batchBtn) m_batchBtn->setHighlighted(false);
    refresh();
}

// The selection is kept by uid in tap order, not by cell or index, so it survives recycling and
// reloads. Only the tapped cell is redrawn, which spares a reload.
void HVRAllianceInviteDlg::toggleSelected(AllianceUserCell* cell) {
    if (!cell || !cell->getPlayer()) return;
    const std::string uid = cell->getPlayer()->getUid();
    auto found = std::find(m_selected.begin(), m_selected.end(), uid);
    if (found == m_selected.end()) {
        m_selected.push_back(uid);
        cell->setSelected(true);
    } else {
        m_selected.erase(found);
        cell->setSelected(false);
    }
}

void HVRAllianceInviteDlg::gridTouched(HVRMultiColumnTableView*, TableViewCell* grid) {
    // Outside batch mode the cell's own onTouchEnded handles the tap, so nothing may happen here.
    if (m_batch) toggleSelected(dynamic_cast<AllianceUserCell*>(grid));
}

Size HVRAllianceInviteDlg::gridSizeForTable(HVRMultiColumnTableView*) { return kPickerGridSize; }

TableViewCell* HVRAllianceInviteDlg::gridAtIndex(HVRMultiColumnTableView* table, ssize_t index) {
    // The table asks for more grids than there are players because of the spare row; those
    // positions stay empty.
    if (index < 0 || static_cast<size_t>(index) >= m_players.size()) return nullptr;
    // A recycled cell is reused when the table has one to give; setData then overwrites its former
    // content.
    auto* cell = dynamic_cast<AllianceUserCell*>(table ? table->dequeueGrid() : nullptr);
    if (!cell) cell = AllianceUserCell::create(this);
    if (cell) cell->setData(m_players[static_cast<size_t>(index)].get());
    return cell;
}

ssize_t HVRAllianceInviteDlg::numberOfCellsInTableView(HVRMultiColumnTableView*) {
    // Two players a row, rounded up, plus one spare row: 5 players give 3 + 1 = 4 rows, 4 give 3,
    // and an empty list still gives 1. The divisor must match numberOfGridsInCell.
    return static_cast<ssize_t>((m_players.size() + 1) / 2 + 1);
}

ssize_t HVRAllianceInviteDlg::numberOfGridsInCell(HVRMultiColumnTableView*) { return 2; }

SelectorResolver::MenuItemHandler HVRAllianceInviteDlg::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) {
    return {};
}

SelectorResolver::ControlHandler HVRAllianceInviteDlg::onResolveCCBCCControlSelector(Ref* target,
                                                                                    const std::string& selectorName) {
    HVR_BIND_SELECTOR_TARGET_CHECK();
    // The quoted names are those the layout gives its buttons, so a handler can only be renamed
    // together with the layout.
    HVR_BIND_CONTROL_SELECTOR("onSearchClick", onSearchClick);
    HVR_BIND_CONTROL_SELECTOR("onInviteClick", onInviteClick);
    HVR_BIND_CONTROL_SELECTOR("onBatchClick", onBatchClick);
    HVR_BIND_CONTROL_SELECTOR("onConfirmClick", onConfirmClick);
    return {};
}

bool HVRAllianceInviteDlg::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    // Works as in the cell: the names must match the layout, and init tests most of these members
    // for null before it uses them.
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_viewBg", Scale9Sprite*, m_viewBg);
    HVR_BIND_MEMBER("m_infoList", Node*, m_infoList);
    HVR_BIND_MEMBER("m_searchNode", Node*, m_searchNode);
    HVR_BIND_MEMBER("m_searchBtn", ControlButton*, m_searchBtn);
    HVR_BIND_MEMBER("m_inviteNode", Node*, m_inviteNode);
    HVR_BIND_MEMBER("onInviteBtn", ControlButton*, onInviteBtn);
    HVR_BIND_MEMBER("m_goldTxt", Label*, m_goldTxt);
    HVR_BIND_MEMBER("m_titleTxt", Label*, m_titleTxt);
    HVR_BIND_MEMBER("m_tipTxt", Label*, m_tipTxt);
    HVR_BIND_MEMBER("m_waitNode", Node*, m_waitNode);
    HVR_BIND_MEMBER("m_bottom_node", Node*, m_bottom_node);
    HVR_BIND_MEMBER("m_batchBtn", ControlButton*, m_batchBtn);
    HVR_BIND_MEMBER("m_confirmBtn", ControlButton*, m_confirmBtn);
    HVR_BIND_MEMBER("m_moreTxt", Label*, m_moreTxt);
    return false;
}
