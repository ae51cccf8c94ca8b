/*
 * Drives the panel that opens on one alliance member, applicant or invitee and offers what the
 * viewer may do with that player. The layout is loaded first and fills the member fields, the head
 * flies in, and only then does refresh() choose the buttons from both ranks, the viewer's rights
 * and the alliance. Buttons live in parallel lists of nodes and states: a tap finds an index, and
 * act() runs the state behind it, often after a question. Rank changes are animated at once, but
 * the record changes only when the server grants them. Requests may outlive the panel, so their
 * callbacks hold it or copy what they need.
 */
#include "view/dialog/alliance/HVRAllianceManagerFunView.h"

#include <algorithm>
#include <map>

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRCommonUtilsVisual.h"
#include "Ext/GUI/HVRTouchUtils.h"
#include "Ext/HVRAllianceStateNotifications.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRGameDataNotifications.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRNotificationCenter.h"
#include "command/AllianceMembershipCommands.h"
#include "command/AllianceRankCommands.h"
#include "command/KingdomCommands.h"
#include "command/NetResult.h"
#include "controller/HVRAllianceManager.h"
#include "controller/HVRBuildingController.h"
#include "controller/HVRChatController.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRGameController.h"
#include "controller/HVRGoldMineController.h"
#include "controller/HVRMailController.h"
#include "controller/HVRParticleController.h"
#include "controller/HVRSceneController.h"
#include "controller/HVRToolController.h"
#include "model/HVRDictReader.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"
#include "scene/world/HVRWorldController.h"
#include "view/dialog/HVRYesNoDlg.h"
#include "view/dialog/alliance/HVRAllianceOfficialPosts.h"
#include "view/dialog/mail/MailWritePopUpView.h"
#include "view/guiExt/HVRHeadImgNode.h"

using namespace engine;
using HVRRecordHelpers::text;
using R = HVRDictReader;

namespace {

constexpr const char* kTakeOverKey = "115251";
constexpr int kRankUpRight = 17;
constexpr int kRankDownRight = 16;
constexpr int kKickRight = 6;
// The number of management buttons in a full set: take-over or hand-over, promote, demote and
// kick. refresh() places them on positions 5 to 8 only when all four were prepared.
constexpr int kGreyAll = 4;

HVRPlayerInfo& panelPlayer() { return HVRGlobalData::shared()->playerInfo; }

void post(const char* name, Ref* object = nullptr) {
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(name, object);
}

// Rank 3 gives "icon_Alliance_03.png". Callers keep ranks below 1 out.
std::string rankPicture(int rank) { return "icon_Alliance_0" + std::to_string(rank) + ".png"; }

// The positions' member names, "<prefix>1" to "<prefix>10".
const std::string& positionName(const char* prefix, int index) {
    // Each prefix gets its row of names once, and the static map keeps it, so the returned
    // reference and its c_str() stay valid. Index 0 under "m_node" is "m_node1", because the
    // layout counts from 1.
    static std::map<std::string, std::array<std::string, HVRAllianceManagerFunView::kPositions>> names;
    auto& row = names[prefix];
    if (row[0].empty())
        for (int i = 0; i < HVRAllianceManagerFunView::kPositions; ++i) row[i] = prefix + std::to_string(i + 1);
    return row[static_cast<size_t>(index)];
}

// Null or any object other than a NetResult is no success, so a callback can pass on whatever it
// receives.
bool succeeded(Ref* result) {
    auto* outcome = dynamic_cast<NetResult*>(result);
    return outcome && outcome->getErrorCode() == NetResult::kSuccess;
}

// The alliance chat line of a text key and its values.
void sendChatLine(const std::string& key, const std::vector<std::string>& values, int chatPost = 0) {
    const std::string line = text(key, values) + "  (" + text("115181") + ")";
    HVRChatController::getInstance()->sendCountryChat(line, 2, chatPost);
}

}  // namespace

HVRAllianceManagerFunView* HVRAllianceManagerFunView::create(HVRAllianceMemberInfo* target,
                                                             const engine::Vec2& startPosition, bool inviteMode) {
    if (!target) return nullptr;
    auto* panel = new (std::nothrow) HVRAllianceManagerFunView();
    if (!panel) return nullptr;
    // The fields are set before init() runs, because init() already reads the target and the start
    // position.
    panel->m_target = target;
    panel->m_startPosition = startPosition;
    panel->m_inviteMode = inviteMode;
    return engine::autoreleasedOrNull(panel, panel->init());
}

// The time, in seconds, that a leader of the given power must have been away before a take-over.
// The first step strictly above the power decides: with steps 100 and 200, a power of 100 takes
// the second time, and 200 or more takes the last one. An empty list gives 0, so no absence is
// needed.
int64_t HVRAllianceManagerFunView::getReplaceTime(int64_t power) {
    const HVRGlobalData* data = HVRGlobalData::shared();
    const std::vector<int64_t>& times = data->replaceTimes;
    if (times.empty()) return 0;
    size_t index = times.size() - 1;
    for (size_t i = 0; i < data->replaceSteps.size(); ++i) {
        if (data->replaceSteps[i] > power) {
            index = i;
            break;
        }
    }
    // A step without its time counts as the last time.
    return times[std::min(index, times.size() - 1)];
}

// ---------------------------------------------------------------- opening

HVRAllianceManagerFunView::~HVRAllianceManagerFunView() {
    // Gives back only what init() took; on the world scene nothing was loaded, and the flag stays
    // off.
    if (m_worldSheetLoaded) HVRLoadSprite::doResourceByPathIndex(HVRLoadSprite::kWorldFormat, 2, false);
}

bool HVRAllianceManagerFunView::init() {
    if (!HVRBaseDialog::init()) return false;
    setModelLayerOpacity(220);
    if (HVRSceneController::getInstance()->getCurrentSceneId() != HVRSceneController::kWorldSceneId) {
        HVRLoadSprite::doResourceByPathIndex(HVRLoadSprite::kWorldFormat, 2, true);
        HVRLoadSprite::doLoadResourceUnheld(HVRLoadSprite::kCommonFormat, 7);  // only the world sheet is given back
        m_worldSheetLoaded = true;
    }
    // Loading the layout calls onAssignCCBMemberVariable(), which fills the node fields. Nothing
    // before this point may use them, and a field whose name is not in the layout stays null,
    // hence the checks that follow.
    Node* root = CCBLoadFile(kLayout, this, this);
    if (!root) return false;
    setContentSize(root->getContentSize());
    // Hidden by default; setUpLeaderBackground() below shows it again for a target that holds a
    // post, so this has to come first.
    if (m_delBtn) m_delBtn->setVisible(false);
    if (m_friendBtn) {
        m_friendBtn->setVisible(panelPlayer().shili == m_target->getShili());
        m_friendBtn->setTitleForState(text("105037"), Control::State::NORMAL);
        m_friendBtn->setTitleTTFSizeForState(20, Control::State::NORMAL);
        m_friendBtn->setTitleColorForState(Color3B(255, 217, 99), Control::State::NORMAL);
    }
    setUpLeaderBackground();
    setUpHead();
    if (m_rankUp) m_rankUp->setVisible(false);
    if (m_rankDown) m_rankDown->setVisible(false);
    for (int position = 1; position <= 8; ++position)
        if (Node* node = getPosition(position)) node->setVisible(false);
    showRankPictures();
    m_closing = false;
    if (m_headNode) {
        // The buttons are registered only after the head has landed, 0.1 + 0.35 seconds in. Until
        // then the button lists are empty, and a tap outside m_clickNode that hits no other
        // control closes the panel.
        m_headNode->runAction(Sequence::create({DelayTime::create(0.1f), MoveTo::create(0.35f, Vec2::ZERO),
                                                CallFunc::create([this] { refresh(); })}));
    }
    return true;
}

// Chooses between the plain background and the leader's one, which carries the post pictures. The
// leader's is for rank 5 looking at a member of the same alliance who is neither leader (5) nor
// applicant (0). onTouchEnded() relies on its visibility to decide whether the posts can be
// tapped.
void HVRAllianceManagerFunView::setUpLeaderBackground() {
    const int rank = m_target->getRank();
    const bool leaderView = viewerRank() == 5 && rank != 5 && rank != 0 && inSameAlliance();
    if (m_nomalBg) m_nomalBg->setVisible(!leaderView);
    if (m_lingzhuBg) m_lingzhuBg->setVisible(leaderView);
    if (!leaderView) return;
    for (int post = 1; post <= alliance_posts::kCount; ++post) {
        if (m_lengzhuText[post - 1]) m_lengzhuText[post - 1]->setString(text(alliance_posts::kNameKeys[post - 1]));
        if (Node* holder = m_renming[post - 1].get()) {
            if (Sprite* picture = HVRLoadSprite::createSprite(alliance_posts::kPanelPictures[post - 1])) {
                picture->setPosition(Vec2(38, 36));
                holder->addChild(picture);
            }
        }
    }
    const int post = m_target->getofficalType();
    // Posts count from 1 and the arrays from 0. isPost() is tested first, so a target without a
    // post never reaches the index post - 1.
    if (alliance_posts::isPost(post) && m_delBtn && m_renming[post - 1]) {
        Node* parent = m_renming[post - 1]->getParent();
        // The button is moved beside the post that the target holds, using the x of that post's
        // parent node.
        m_delBtn->setPositionX(20 + (parent ? parent->getPositionX() : 0));
        m_delBtn->setVisible(true);
    }
}

void HVRAllianceManagerFunView::setUpHead() {
    if (!m_icon) return;
    m_headNode = Node::create();
    Sprite* head = HVRLoadSprite::createSprite(HVRCommonUtils::getUserHeadPic(m_target->getPic2()));
    if (head) {
        HVRCommonUtils::setSpriteMaxSize(head, 120);
        m_headNode->addChild(head);
    }
    m_icon->addChild(m_headNode.get());
    // The start position is a world point and is turned into the icon's own space, so the head
    // first appears there and then moves to the icon's origin. The node must already have its
    // parent's place in the layout for playFadeOut() to reverse the same path.
    m_headNode->setPosition(m_icon->convertToNodeSpace(m_startPosition));
    if (m_target->isUseCustomPic()) {
        // setSpriteMaxSize() has already set a scale, so the factor is applied on top of it: a
        // fitted scale of 0.8 becomes 0.6.
        if (head) head->setScale(head->getScale() * 0.75f);
        m_headImage = HVRHeadImgNode::create();
        if (m_headImage) {
            m_headNode->addChild(m_headImage.get());
            m_headImage->initHeadImgUrl2(m_headNode.get(), m_target->getCustomPicUrl(), 1.0f, 92, true, Vec2::ZERO);
        }
    }
}

// The target's rank on both rank pictures, or its post's picture.
void HVRAllianceManagerFunView::showRankPictures() {
    const int rank = m_target->getRank();
    // Both pictures get the current rank here, which is also how a refused change is undone, since
    // the record still holds the old rank.
    if (rank >= 1) setRankPictures(rank, rank);
    const int post = m_target->getofficalType();
    if (alliance_posts::isPost(post) && m_rankUp && m_rankDown) {
        // A post has a single picture: m_rankDown shows it and m_rankUp is hidden.
        m_rankUp->setVisible(false);
        if (Sprite* picture = HVRLoadSprite::createSprite(alliance_posts::kPanelPictures[post - 1]))
            m_rankDown->setSpriteFrame(picture->getSpriteFrame());
    }
}

// Puts one rank on each sprite. The temporary sprite serves only to obtain the frame, and a rank
// below 1 leaves that sprite's picture as it was.
void HVRAllianceManagerFunView::setRankPictures(int up, int down) {
    for (auto [sprite, rank] : {std::pair<Sprite*, int>{m_rankUp.get(), up}, {m_rankDown.get(), down}}) {
        if (!sprite || rank < 1) continue;
        if (Sprite* picture = HVRLoadSprite::createSprite(rankPicture(rank))) sprite->setSpriteFrame(picture->getSpriteFrame());
    }
}

// ---------------------------------------------------------------- layout

int HVRAllianceManagerFunView::viewerRank() const {
    const HVRPlayerInfo& player = panelPlayer();
    // Minus one for a viewer without an alliance, so that the comparisons with ranks 1 to 5 fail
    // without a separate test.
    return player.isInAlliance() ? player.allianceInfo.rank : -1;
}

// The membership test comes first, so two players without an alliance do not count as being in the
// same one.
bool HVRAllianceManagerFunView::inSameAlliance() const {
    const HVRPlayerInfo& player = panelPlayer();
    return player.isInAlliance() && m_target->getAllianceId() == player.getAllianceId();
}

bool HVRAllianceManagerFunView::throneWindowOpen() const {
    return panelPlayer().relinquishEndTime > HVRWorldController::getInstance()->getTime();
}

// Seconds since the target was last online. The stored value is in milliseconds, hence the
// division by 1000; the result is compared with getReplaceTime(), which takeOver() divides by
// 86400 to get days.
int64_t HVRAllianceManagerFunView::leaderAbsence() const {
    const HVRGlobalData* data = HVRGlobalData::shared();
    const int64_t since = HVRRecordHelpers::truncToInt64(m_target->getOffLineTime() / 1000);
    return static_cast<int64_t>(data->getWorldTime()) - data->changeTime(since);
}

Node* HVRAllianceManagerFunView::getPosition(int position) const {
    return position >= 1 && position <= kPositions ? m_node[position - 1].get() : nullptr;
}

Label* HVRAllianceManagerFunView::getPositionText(int position) const {
    return position >= 1 && position <= kPositions ? m_nameText[position - 1].get() : nullptr;
}

// The picture is the first child of the position's holder, as registerButton() empties the holder
// before adding it. Null for a position out of range, a missing holder or an empty one.
Sprite* HVRAllianceManagerFunView::getPositionPicture(int position) const {
    if (position < 1 || position > kPositions || !m_btnNode[position - 1]) return nullptr;
    const auto& children = m_btnNode[position - 1]->getChildren();
    return children.empty() ? nullptr : dynamic_cast<Sprite*>(children.front());
}

bool HVRAllianceManagerFunView::isPositionGrey(int position) const {
    Sprite* picture = getPositionPicture(position);
    return picture && picture->getUserObject() != nullptr;
}

Node* HVRAllianceManagerFunView::getPost(int post) const {
    return alliance_posts::isPost(post) ? m_renming[post - 1].get() : nullptr;
}

// Finds the position that carries a button state, or 0 when none does. The lists keep nodes and
// not numbers, so the matching node is looked up among the positions.
int HVRAllianceManagerFunView::positionOf(int state) const {
    for (size_t i = 0; i < m_buttonStates.size(); ++i) {
        if (m_buttonStates[i] != state) continue;
        for (int position = 1; position <= kPositions; ++position)
            if (m_node[position - 1] == m_buttonNodes[i]) return position;
    }
    return 0;
}

// Fills a position with its picture and text and appends it to the two lists that onTouchEnded()
// reads by a common index, so both must grow together. It does not show the node; refresh() does
// that. A position without a node in the layout is skipped and gets no entry.
void HVRAllianceManagerFunView::registerButton(int position, const char* picture, const char* textKey, int state) {
    Node* node = getPosition(position);
    if (!node) return;
    if (Node* holder = m_btnNode[position - 1].get()) {
        holder->removeAllChildren();
        if (Sprite* sprite = HVRLoadSprite::createSprite(picture)) {
            sprite->setTag(kPictureTag);
            holder->addChild(sprite);
        }
    }
    if (m_nameText[position - 1]) m_nameText[position - 1]->setString(text(textKey));
    m_buttonNodes.emplace_back(node);
    m_buttonStates.push_back(state);
}

// Notes a management button without placing it yet. The order of the calls matters: entry 0 goes
// to position 5, entry 1 to 6 and so on, and enableButtons() relies on those places.
void HVRAllianceManagerFunView::prepare(const char* picture, const char* textKey, int state) {
    m_extraPictures.emplace_back(picture);
    m_extraTexts.emplace_back(textKey);
    m_extraStates.push_back(state);
}

// A grey picture carries a marker object, so that the state can be read back.
void HVRAllianceManagerFunView::greyPosition(int position, bool grey) {
    // Call this after registerButton(), which replaces the picture and drops its marker with it.
    Sprite* picture = getPositionPicture(position);
    if (!picture) return;
    HVRCommonUtils::setSpriteGray(picture, grey);
    picture->setUserObject(grey ? Integer::create(1) : nullptr);
}

// Rebuilds the buttons from the current ranks; it runs after the opening flight and again after a
// rank change. The cases are tested in order and the early ones return: an invitation, an
// applicant of rank 0, the viewer's own entry, and finally another member or a player from
// elsewhere.
void HVRAllianceManagerFunView::refresh() {
    // The lists are emptied first; otherwise each further refresh would append the same buttons
    // again and the management set would no longer count exactly four.
    m_extraPictures.clear();
    m_extraTexts.clear();
    m_extraStates.clear();
    m_buttonNodes.clear();
    m_buttonStates.clear();
    const int target = m_target->getRank();
    if (m_rankUp) m_rankUp->setVisible(target >= 1);
    if (m_rankDown) m_rankDown->setVisible(target >= 1);
    // The line above has just shown m_rankUp for any rank from 1, so a post holder needs it hidden
    // again.
    if (alliance_posts::isPost(m_target->getofficalType()) && m_rankUp) m_rankUp->setVisible(false);
    if (m_nameTxt) {
        m_nameTxt->setVisible(true);
        m_nameTxt->setString(m_target->getName());
    }
    auto hide = [this](int from, int to) {
        for (int position = from; position <= to; ++position)
            if (Node* node = getPosition(position)) node->setVisible(false);
    };
    auto show = [this](int position, bool visible) {
        if (Node* node = getPosition(position)) node->setVisible(visible);
    };

    if (m_inviteMode) {
        hide(1, 8);
        registerButton(9, "icon_person_invite.png", "115178", kButtonInvite);
        show(9, true);
        return;
    }
    if (target == 0) {
        if (m_nameTxt) m_nameTxt->setPositionY(-170);
        hide(1, 1);
        registerButton(2, "accpet_in_alliance.png", "115044", kButtonAccept);
        registerButton(3, "alliance_refuse.png", "115045", kButtonRefuse);
        show(2, true);
        show(3, true);
        hide(4, 8);
        return;
    }
    const HVRPlayerInfo& player = panelPlayer();
    const bool same = inSameAlliance();
    int viewer = viewerRank();
    // On the viewer's own entry nothing can be done except the throne choice, which needs rank 5
    // and an open window.
    if (player.isInAlliance() && m_target->getUid() == player.uid) {
        hide(1, 8);
        if (same && viewer == 5 && throneWindowOpen()) {
            registerButton(9, "icon_216000.png", "110016", kButtonThrone);
            show(9, true);
        } else {
            show(9, false);
        }
        return;
    }
    if (!same) {
        registerButton(3, "allianceFunMail.png", "115107", kButtonMail);
        // A viewer from another alliance loses the rank here, so that enableButtons() finds no
        // case for it and the management buttons stay grey.
        viewer = -1;
    } else {
        registerButton(2, "allianceFunMail.png", "115107", kButtonMail);
        registerButton(3, "allianceTrade_icon.png", "115069", kButtonTrade);
        greyPosition(3, HVRBuildingController::getInstance()->getMaxLvBuildByType(kTradeBuilding, 999) <= 0);
        registerButton(4, "allianceYuanYun.png", "115151", kButtonReinforce);
    }
    if (same && target >= 1) {
        registerButton(1, "tile_pop_icon22.png", "115285", kButtonTeleport);
        // Ranks 1 and 2 see the teleport button in grey; act() reads the flag and answers the tap
        // with the refusal hint.
        if (viewer == 1 || viewer == 2) {
            greyPosition(1, true);
            m_teleportAllowed = false;
        }
    }
    // Exactly one of the two is prepared, and always first. The take-over is offered when the
    // target is the leader and the viewer is a member of rank 2 to 4; in other cases it is the
    // hand-over.
    if (target == 5 && viewer != 5 && same && viewer >= 2)
        prepare("allianceTranLeader.png", kTakeOverKey, kButtonTakeOver);
    else
        prepare("allianceTranLeader.png", "115108", kButtonHandOver);
    const HVRAllianceManager* manager = HVRAllianceManager::getInstance();
    if (manager->checkRight(kRankUpRight, 5)) prepare("AllianceUpRank.png", "115109", kButtonPromote);
    if (manager->checkRight(kRankDownRight, 5)) prepare("allianceDownRank.png", "115110", kButtonDemote);
    if (manager->checkRight(kKickRight, 5)) prepare("alliacne_kickOut.png", "115111", kButtonKick);
    // With one of the three rights missing the count stays below four, and none of the management
    // buttons is placed.
    if (m_extraStates.size() == static_cast<size_t>(kGreyAll)) {
        for (int i = 0; i < kGreyAll; ++i) {
            registerButton(5 + i, m_extraPictures[i].c_str(), m_extraTexts[i].c_str(), m_extraStates[i]);
            // Each starts grey, and enableButtons() then clears those that apply to this pair of
            // ranks.
            greyPosition(5 + i, true);
        }
        enableButtons(viewer, same);
    }
    // Positions 9 and 10 are registered after this loop, because each is shown or hidden by a
    // condition of its own.
    for (const auto& node : m_buttonNodes) node->setVisible(true);

    if (same && viewer == 5 && throneWindowOpen()) {
        registerButton(9, "icon_216000.png", "110016", kButtonThrone);
        show(9, true);
    } else {
        show(9, false);
    }
    if (HVRToolController* tools = HVRToolController::getInstance();
        tools->hasToolInfo(kGiftItem) && tools->getToolInfoById(kGiftItem)->getCNT() >= 1) {
        registerButton(10, "item012.png", "104366", kButtonGift);
        // The picture exists only once registerButton() has made it, so it is fitted to its place
        // afterwards.
        if (Sprite* picture = getPositionPicture(10)) HVRCommonUtils::setSpriteMaxSize(picture, 70);
        show(10, true);
    } else {
        show(10, false);
    }
}

// Un-greys what the viewer may use now; the flags only ever turn on, a tap checks the ranks again.
void HVRAllianceManagerFunView::enableButtons(int viewer, bool same) {
    const int target = m_target->getRank();
    auto enable = [this](int position, bool& flag) {
        flag = true;
        greyPosition(position, false);
    };
    if (m_extraStates[0] == kButtonTakeOver) {
        // Rank 2 is offered the take-over but never has it enabled; a tap then gets takeOver()'s
        // hint with the days and the price. From rank 3 it depends on the leader having been away
        // long enough.
        if (leaderAbsence() >= getReplaceTime(m_target->getPower()) && viewer > 2) enable(5, m_transferEnabled);
    } else if (target != 5 && viewer == 5 && same) {
        enable(5, m_transferEnabled);
    }
    bool promote = false, demote = false, kick = false;
    // The viewer must stay above the target after the change. Rank 4 may raise 1 and 2 but not 3,
    // which would become an equal; it may lower 2 and 3 and remove 1 to 3. Rank 2 can only remove
    // rank 1. Other viewers, such as the -1 of a stranger, enable nothing.
    switch (viewer) {
        case 5:
            promote = target != 4;
            demote = target != 1;
            kick = true;
            break;
        case 4:
            promote = target <= 2;
            demote = target == 2 || target == 3;
            kick = target <= 3;
            break;
        case 3:
            promote = target == 1;
            demote = target == 2;
            kick = target <= 2;
            break;
        case 2:
            kick = target == 1;
            break;
        default:
            break;
    }
    if (promote) enable(6, m_promoteEnabled);
    if (demote) enable(7, m_demoteEnabled);
    if (kick) enable(8, m_kickEnabled);
}

// ---------------------------------------------------------------- touches

void HVRAllianceManagerFunView::onEnter() {
    HVRBaseDialog::onEnter();
    setTouchEnabled(true);
}

void HVRAllianceManagerFunView::onExit() {
    // Stops the particle, crown and fade timers, whose callbacks use the bare panel pointer.
    unscheduleAllCallbacks();
    setTouchEnabled(false);
    post(notice::kAlertAllianceViewClose);
    HVRBaseDialog::onExit();
}

// Claims each touch, so that onTouchEnded() receives its end, including those outside the panel
// that close it.
bool HVRAllianceManagerFunView::onTouchBegan(Touch*, Event*) { return true; }

void HVRAllianceManagerFunView::onTouchEnded(Touch* touch, Event*) {
    // Once the fade-out has begun, further taps are dropped; they would start a second one or act
    // on a panel about to go.
    if (m_closing) return;
    int found = -1;
    for (size_t i = 0; i < m_buttonNodes.size(); ++i) {
        Node* node = m_buttonNodes[i].get();
        Node* area = node->getChildByTag(kTouchTag);
        // A button counts only if its node is shown and its tagged touch area is shown and hit.
        // Grey buttons pass this test as well, so that act() can explain the refusal.
        if (node->isVisible() && area && area->isVisible() && isTouchInside(area, touch)) {
            found = static_cast<int>(i);
            break;
        }
    }
    // The post controls and the friend button are asked before the found button is used, so they
    // win where areas overlap. The removal button comes before the posts for the same reason,
    // since it sits beside one of them.
    if (m_lingzhuBg && m_lingzhuBg->isVisible()) {
        if (m_delBtn && m_delBtn->isVisible() && isTouchInside(m_delBtn.get(), touch)) return onDelBtnClick();
        for (int post = 1; post <= alliance_posts::kCount; ++post)
            if (m_renming[post - 1] && isTouchInside(m_renming[post - 1].get(), touch)) return renming(post);
    }
    if (m_friendBtn && m_friendBtn->isVisible() && isTouchInside(m_friendBtn.get(), touch)) return applyFriend();
    if (found < 0) {
        // A tap on the panel's body that hits no button does nothing; one outside it starts the
        // closing.
        if (m_clickNode && isTouchInside(m_clickNode.get(), touch)) return;
        playFadeOut();
        m_closing = true;
        if (Node* node = getPosition(9)) node->setVisible(false);
        if (Node* node = getPosition(10)) node->setVisible(false);
        return;
    }
    act(m_buttonStates[static_cast<size_t>(found)]);
}

void HVRAllianceManagerFunView::refusalHint() {
    HVRCommonUtils::flyHint("", "", text("32901008"), 2, 3.0f);
    close();
}

void HVRAllianceManagerFunView::close() { HVRDialogController::getInstance()->removeDialog(this); }

void HVRAllianceManagerFunView::act(int state) {
    // These are copies because several cases use them after close(), and the callbacks capture
    // them by value.
    const std::string name = m_target->getName();
    const std::string uid = m_target->getUid();
    const int rank = m_target->getRank();
    // The questions hold the panel, which may close before they are answered.
    HVRSafeObject<HVRAllianceManagerFunView> self(this);
    switch (state) {
        case kButtonMail:
            close();
            HVRMailController::getInstance()->openMailDialogViewFirst(name, uid);
            break;
        case kButtonTrade:
            HVRAllianceManager::getInstance()->openAllianceTradeView(uid, m_target->getMainCityLv(),
                                                                     m_target->getPointId());
            close();
            break;
        case kButtonReinforce:
            HVRAllianceManager::getInstance()->openYuanYunView(m_target->getPointId());
            close();
            break;
        case kButtonHandOver:
            if (!m_transferEnabled) return refusalHint();
            HVRYesNoDlg::showVariableTitle(text("115112", {name}), [self] { self->leaderTransFun(); }, text("confirm"));
            break;
        case kButtonPromote:
            // No new question is put while a rank change waits for its answer. changeRank() sets
            // the flag, and both of its callbacks clear it.
            if (m_rankChangePending) return;
            // The ranks are tested again at the tap, as the enabling flag may date from an earlier
            // refresh. A viewer of rank 4 is refused for a target of 3 (4 <= 4) and allowed for a
            // target of 2 (4 <= 3 fails).
            if (!m_promoteEnabled || viewerRank() <= rank + 1) return refusalHint();
            HVRYesNoDlg::showVariableTitle(
                    text("115114", {name, std::to_string(rank), std::to_string(rank + 1)}), [self] { self->upRankFun(); },
                    text("confirm"));
            break;
        case kButtonDemote:
            if (m_rankChangePending) return;
            // Rank 1 is the lowest a member can have, so there is nothing below it to offer.
            if (!m_demoteEnabled || rank <= 1) return refusalHint();
            HVRYesNoDlg::showVariableTitle(
                    text("115114", {name, std::to_string(rank), std::to_string(rank - 1)}), [self] { self->downRankFun(); },
                    text("confirm"));
            break;
        case kButtonKick:
            if (!m_kickEnabled) return refusalHint();
            HVRYesNoDlg::showVariableTitle(text("115041", {name}), [self] { self->kickOutFun(); }, text("confirm"));
            break;
        case kButtonAccept: {
            auto* command = new AcceptAllianceApplyCommand(uid, "");
            // The panel closes right after sending, so the callback keeps only the uid, which it
            // hands to the listeners.
            command->setSuccessCallback(CallFuncO::create(
                    [uid](Ref*) { post(notice::kAllianceAcceptOnePlayer, String::create(uid)); }, nullptr));
            command->sendAndRelease();
            close();
            break;
        }
        case kButtonRefuse: {
            auto* command = new RefuseAllianceApplyCommand(uid, "");
            command->setSuccessCallback(CallFuncO::create(
                    [uid](Ref*) { post(notice::kAllianceDataChange, String::create(uid)); }, nullptr));
            command->sendAndRelease();
            close();
            break;
        }
        case kButtonTakeOver:
            takeOver();
            break;
        case kButtonThrone:
            // Two questions follow each other, and the command is built only after the second is
            // confirmed. The uid is carried through both, and self keeps the panel alive for the
            // answer.
            HVRYesNoDlg::showVariableTitle(text("110017", {name}), [self, name, uid] {
                HVRYesNoDlg::showVariableTitle(text("110018", {name}), [self, uid] {
                    auto* command = new KingdomKingChooseCommand(uid);
                    command->setSuccessCallback(
                            CallFuncO::create(self.get(), &HVRAllianceManagerFunView::shanRangSuccess, nullptr));
                    command->sendAndRelease();
                    HVRGameController::getInstance()->showWaitInterface();
                }, text("confirm"));
            }, text("confirm"));
            break;
        case kButtonInvite: {
            auto* command = new InvitesAllianceCommand(uid);
            // Unlike accept and refuse, an invitation leaves the panel open; inviteCallBack()
            // takes the wait mark away and hides the button when it succeeds.
            command->setCallback(CallFuncO::create(this, &HVRAllianceManagerFunView::inviteCallBack, nullptr));
            command->sendAndRelease();
            HVRGameController::getInstance()->showWaitInterface();
            break;
        }
        case kButtonTeleport: {
            if (!m_teleportAllowed) return refusalHint();
            const std::string allianceId = m_target->getAllianceId();
            HVRYesNoDlg::show(text("115287"), [self, uid, allianceId] {
                HVRAllianceManager::getInstance()->startInviteTeleport(uid, allianceId, -1);
                self->close();
            });
            break;
        }
        case kButtonGift: {
            // The panel goes first, and the mail view for the gift is added afterwards with the
            // copied name.
            close();
            if (MailWritePopUpView* view = MailWritePopUpView::createWithGift(name, -1))
                HVRDialogController::getInstance()->addDialogInViewWithAnim(view, true);
            break;
        }
        default:
            break;
    }
}

// ---------------------------------------------------------------- rank changes

void HVRAllianceManagerFunView::playAnimation(const char* name) {
    if (AnimationManager* manager = getAnimationManager()) manager->runAnimationsForSequenceNamed(name);
}

void HVRAllianceManagerFunView::addParticle() {
    if (!m_parNode) return;
    // A second rank change within two seconds would pile up on the first, so the old particles and
    // the record of their batches are dropped before new ones are made.
    m_parNode->removeAllChildren();
    m_particleBatches.clear();
    static const std::pair<const char*, Vec2> kSpots[] = {
        {"Spotlight_", Vec2(0, 200)},        {"Spotlight_Glow_", Vec2(0, -15)},  {"Spotlight_L_1_", Vec2(-320, 200)},
        {"Spotlight_L_2_", Vec2(-160, 200)}, {"Spotlight_R_1_", Vec2(320, 200)}, {"Spotlight_R_2_", Vec2(160, 200)}};
    for (const auto& [prefix, where] : kSpots) {
        // The suffix completes the particle name: "Spotlight_L_1_" becomes "Spotlight_L_1_2".
        SelfParticle* particle = HVRParticleController::createParticle(std::string(prefix) + "2", where);
        if (particle) HVRParticleController::addToBlendBatch(m_particleBatches, m_parNode.get(), particle);
    }
    scheduleOnce([this](float) {
        if (m_parNode) m_parNode->removeAllChildren();
        if (m_parNode2) m_parNode2->removeAllChildren();
        m_particleBatches.clear();
    }, 2.0f, "alliance_fun_particles");
}

// Adds the crown particles after a delay that lets the panel's animation start first: "CrownUp_1"
// to "CrownUp_8" for a rise, "Crown_1" to "Crown_4" for a fall.
void HVRAllianceManagerFunView::crowns(bool up, float delay) {
    scheduleOnce([this, up](float) {
        if (!m_parNode2) return;
        const int count = up ? 8 : 4;
        for (int i = 1; i <= count; ++i)
            HVRParticleController::addParticleTo(m_parNode2.get(), (up ? "CrownUp_" : "Crown_") + std::to_string(i),
                                                 up ? Vec2(20, 0) : Vec2(0, -35));
    }, delay, "alliance_fun_crowns");
}

// Sends the new rank and post; the record, the list and the chat follow only a granted change,
// a refusal puts the rank pictures back.
void HVRAllianceManagerFunView::changeRank(int rank, int post) {
    // The old rank is kept because the success callback overwrites the record before the chat line
    // needs it.
    const int old = m_target->getRank();
    const std::string name = m_target->getName();
    m_rankChangePending = true;
    auto* command = new SetAllianceRankCommand(m_target->getUid(), rank, post);
    // The member's record is held apart from the panel, so a granted change still reaches it when
    // the panel has closed.
    HVRSafeObject<HVRAllianceMemberInfo> target(m_target.get());
    HVRSafeObject<HVRAllianceManagerFunView> self(this);
    command->setSuccessCallback(CallFuncO::create([self, target, rank, post, old, name](Ref*) {
        self->m_rankChangePending = false;
        target->setRank(rank);
        if (post > 0) {
            target->setofficalType(post);
            // The post's text key is shifted by one: post 1 reads "77000032". This branch skips
            // the refresh, because renming() has already closed the panel.
            sendChatLine("77000042", {name, text("7700003" + std::to_string(post + 1))});
            return;
        }
        self->refresh();
        // The direction picks the line: from 2 to 3 sends "115184" with the values 2 and 3, from 3
        // to 2 sends "115185".
        sendChatLine(rank > old ? "115184" : "115185", {name, std::to_string(old), std::to_string(rank)});
    }, nullptr));
    command->setFailCallback(CallFuncO::create([self](Ref*) {
        self->m_rankChangePending = false;
        // The callers showed the new rank before the answer came. The record was not touched, so
        // drawing from it restores the old pictures.
        self->showRankPictures();
        self->refresh();
    }, nullptr));
    command->sendAndRelease();
}

void HVRAllianceManagerFunView::upRankFun() {
    const int rank = m_target->getRank();
    // For a rise from 2 to 3 the upper picture shows 3 and the lower one 2. This is display only;
    // the record waits for changeRank()'s answer.
    setRankPictures(rank + 1, rank);
    addParticle();
    playAnimation("Up");
    crowns(true, 0.55f);
    changeRank(rank + 1, 0);
}

void HVRAllianceManagerFunView::downRankFun() {
    const int rank = m_target->getRank();
    // For a fall from 3 to 2 the upper picture keeps the old 3 and the lower one shows the new 2,
    // the reverse of upRankFun().
    setRankPictures(rank, rank - 1);
    playAnimation("Down");
    crowns(false, 0.5f);
    changeRank(rank - 1, 0);
}

// A post is granted together with rank 4, whatever rank the target had, and without a question.
// The panel closes at once; changeRank() holds what its answer needs.
void HVRAllianceManagerFunView::renming(int post) {
    changeRank(4, post);
    close();
}

void HVRAllianceManagerFunView::leaderTransFun() {
    setRankPictures(5, m_target->getRank());
    playAnimation("Up");
    addParticle();
    crowns(true, 0.5f);
    auto* command = new AllianceLeaderTransCommand(m_target->getUid());
    HVRSafeObject<HVRAllianceManagerFunView> self(this);
    // One callback receives both outcomes, so leaderTransSuccess() has to tell them apart itself.
    command->setCallback(CallFuncO::create([self](Ref* result) { self->leaderTransSuccess(result); }, nullptr));
    command->sendAndRelease();
}

void HVRAllianceManagerFunView::leaderTransSuccess(Ref* result) {
    // A refused hand-over leaves the target's rank as it was.
    if (!succeeded(result)) {
        showRankPictures();
        return;
    }
    m_target->setRank(5);
    refresh();
}

void HVRAllianceManagerFunView::onDelBtnClick() {
    auto* command = new AllianceProcessOfficalCommand(m_target->getAllianceId(), 4, m_target->getofficalType(),
                                                      m_target->getUid(), "");
    // Only the record is held, as the panel closes before the answer; the post is cleared there
    // once the server agrees.
    HVRSafeObject<HVRAllianceMemberInfo> target(m_target.get());
    command->setSuccessCallback(CallFuncO::create([target](Ref*) { target->setofficalType(0); }, nullptr));
    command->sendAndRelease();
    close();
}

void HVRAllianceManagerFunView::kickMember(const std::string& name, const std::string& uid, int chatPost) {
    auto* command = new AllianceKickMemberCommand();
    command->putParam("playerId", String::create(uid));
    command->setSuccessCallback(CallFuncO::create(
            [name, uid, chatPost](Ref*) {
                sendChatLine("115187", {name}, chatPost);
                HVRAllianceInfo& alliance = panelPlayer().allianceInfo;
                // The local count drops by one but never below 1, since the viewer remains: 10
                // becomes 9, and 1 stays 1.
                alliance.curMember = alliance.curMember >= 2 ? alliance.curMember - 1 : 1;
                post(notice::kAllianceDataChange, String::create(uid));
            },
            nullptr));
    command->sendAndRelease();
}

void HVRAllianceManagerFunView::kickOutFun() {
    // The values are passed by copy into the request, so the panel can close without waiting for
    // the answer.
    kickMember(m_target->getName(), m_target->getUid(), 0);
    close();
}

// ---------------------------------------------------------------- the leadership and the throne

void HVRAllianceManagerFunView::takeOver() {
    const int64_t required = getReplaceTime(m_target->getPower());
    const int64_t absence = leaderAbsence();
    // Index 5 is k7, as the list has no k4.
    const int price = HVRGlobalData::shared()->allianceCost[5];  // "k7"
    // Whole days, rounded down: 259200 seconds read as 3, and 300000 also read as 3.
    const std::string days = std::to_string(required / 86400);
    if (!m_transferEnabled) {
        HVRCommonUtils::flyHint("", "", text("115252", {days, std::to_string(price)}), 2, 3.0f);
        close();
        return;
    }
    const bool ready = absence >= required;
    const std::string message = ready ? text("115254", {std::to_string(price)})
                                      : text("115252", {days, std::to_string(price)});
    HVRSafeObject<HVRAllianceManagerFunView> self(this);
    HVRYesNoDlg* confirm =
            HVRYesNoDlg::showButtonAndGold(message, [self] { self->replaceLeaderFun(); }, text(kTakeOverKey), price, "");
    // The box opens even when the time is not yet up, but then its button is disabled and the text
    // names the wait.
    if (confirm && confirm->getBtnOK()) confirm->getBtnOK()->setEnabled(ready);
}

void HVRAllianceManagerFunView::replaceLeaderFun() {
    const int price = HVRGlobalData::shared()->allianceCost[5];
    // Gold is compared at the moment of confirming; with too little the player is led to the
    // payment tip, and nothing is sent.
    if (panelPlayer().gold < price) {
        HVRYesNoDlg::gotoPayTips();
        return;
    }
    HVRGameController::getInstance()->showWaitInterface();
    auto* command = new AllianceLeaderReplaceCommand();
    command->setCallback(CallFuncO::create(this, &HVRAllianceManagerFunView::replaceSuccess, nullptr));
    command->sendAndRelease();
}

// Runs the take-over's steps only for a granted one; a refusal shows its code, a time-out nothing.
void HVRAllianceManagerFunView::replaceSuccess(Ref* result) {
    // The wait mark goes before any test, so that each of the early returns below leaves the
    // screen usable.
    HVRGameController::getInstance()->removeWaitInterface();
    auto* outcome = dynamic_cast<NetResult*>(result);
    if (!outcome) return;
    if (outcome->getErrorCode() != NetResult::kSuccess) {
        if (auto* code = dynamic_cast<String*>(outcome->getData()); code && code->getCString()[0] != '\0')
            HVRCommonUtils::flyText(code->getCString(), Color3B::RED, 0.5f);
        return;
    }
    auto* params = dynamic_cast<Dictionary*>(outcome->getData());
    // An answer with the success code can still carry an "errorCode" entry, which counts as a
    // refusal and must be caught before the records change.
    if (params && !R::getString(params, "errorCode").empty()) {
        HVRCommonUtils::flyText(R::getString(params, "errorCode"), Color3B::RED, 0.5f);
        return;
    }
    HVRCommonUtils::flyHint("", "", text("115255"), 1, 3.0f);
    // The target is the leader who has just been replaced, and falls to rank 1.
    m_target->setRank(1);
    HVRPlayerInfo& player = panelPlayer();
    if (Dictionary* alliance = R::findDict(params, "alliance")) player.allianceInfo.updateAllianceInfo(alliance);
    // The gold is replaced by the server's figure and not reduced locally; without that entry it
    // stays as it is.
    if (R::hasNumber(params, "gold")) {
        player.setGold(R::getInt64(params, "gold"));
        post(notice::kCityResourcesUpdate);
    }
    // Tells the listeners which member lost the lead and the rank that member now has.
    Dictionary* info = Dictionary::create();
    info->setObject(String::create("1"), "rank");
    info->setObject(String::create(m_target->getUid()), "playerId");
    post(notice::kAllianceLeaderChange, info);
    close();
}

void HVRAllianceManagerFunView::shanRangSuccess(Ref*) {
    if (Node* node = getPosition(9)) node->setVisible(false);
    // Zeroing the end time makes throneWindowOpen() false, so a later refresh() does not bring the
    // button back.
    panelPlayer().relinquishEndTime = 0;
}

void HVRAllianceManagerFunView::inviteCallBack(Ref* result) {
    HVRGameController::getInstance()->removeWaitInterface();
    auto* outcome = dynamic_cast<NetResult*>(result);
    auto* params = outcome ? dynamic_cast<Dictionary*>(outcome->getData()) : nullptr;
    // Failures end without a notice and leave the button in place for another try.
    if (!params || succeeded(result) == false || R::has(params, "errorCode")) return;
    HVRCommonUtils::flyHint("", "", text("115259"), 1, 3.0f);
    // Hidden after a success, so the same player is not invited twice from this panel.
    if (Node* node = getPosition(9)) node->setVisible(false);
}

// The friend application is sent by the gold mine controller once it offers one.
void HVRAllianceManagerFunView::applyFriend() {
    if (!m_target) return;
    const std::string uid = m_target->getUid();
    // The gold-mine controller keeps the application until the friend commands come: nothing is
    // sent yet, so no wait mark stands for an answer.
    HVRYesNoDlg::showVariableTitle(text("32901000"), [uid] { HVRGoldMineController::getInstance()->startApplyFriend(uid); },
                                   text("100000"));
}

// ---------------------------------------------------------------- closing

void HVRAllianceManagerFunView::playFadeOut() {
    playAnimation("FadeOut");
    scheduleOnce([this](float) {
        if (!m_headNode || !m_icon) return close();
        m_headNode->stopAllActions();
        // Worked out afresh and not remembered from the opening, so the flight ends at the right
        // point even if the icon has moved.
        const Vec2 back = m_icon->convertToNodeSpace(m_startPosition);
        m_headNode->runAction(Spawn::create(
                {Sequence::create({DelayTime::create(0.05f), MoveTo::create(0.4f, back), DelayTime::create(0.05f),
                                   CallFunc::create([this] { close(); })}),
                 Sequence::create({DelayTime::create(0.05f), ScaleTo::create(0.4f, 1.0f)})}));
    }, 0.12f, "alliance_fun_fade");
}

void HVRAllianceManagerFunView::onClickClose(Ref*, Control::EventType) { close(); }

void HVRAllianceManagerFunView::onClickFriend(Ref*, Control::EventType) { applyFriend(); }

SelectorResolver::MenuItemHandler HVRAllianceManagerFunView::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) {
    return {};
}

SelectorResolver::ControlHandler HVRAllianceManagerFunView::onResolveCCBCCControlSelector(Ref* target,
                                                                                         const std::string& selectorName) {
    HVR_BIND_SELECTOR_TARGET_CHECK();
    // Both layout buttons only close the panel; the actions are found by onTouchEnded() instead of
    // through selectors.
    HVR_BIND_CONTROL_SELECTOR("onClickConfirm", onClickClose);
    HVR_BIND_CONTROL_SELECTOR("onClickCancel", onClickClose);
    HVR_BIND_CONTROL_SELECTOR("onApplyFriendBtnClick", onClickFriend);
    return {};
}

bool HVRAllianceManagerFunView::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_nomalBg", Node*, m_nomalBg);
    HVR_BIND_MEMBER("m_lingzhuBg", Node*, m_lingzhuBg);
    HVR_BIND_MEMBER("m_personBg", Node*, m_personBg);
    HVR_BIND_MEMBER("m_nameTxtSpr", Scale9Sprite*, m_nameTxtSpr);
    HVR_BIND_MEMBER("m_icon", Node*, m_icon);
    HVR_BIND_MEMBER("m_clickNode", Node*, m_clickNode);
    HVR_BIND_MEMBER("m_nameTxt", Label*, m_nameTxt);
    HVR_BIND_MEMBER("m_delBtn", ControlButton*, m_delBtn);
    HVR_BIND_MEMBER("m_friendBtn", ControlButton*, m_friendBtn);
    HVR_BIND_MEMBER("m_rankUp", Sprite*, m_rankUp);
    HVR_BIND_MEMBER("m_rankDown", Sprite*, m_rankDown);
    HVR_BIND_MEMBER("m_parNode", Node*, m_parNode);
    HVR_BIND_MEMBER("m_parNode2", Node*, m_parNode2);
    // The layout numbers its nodes from 1, so array entry 0 receives "m_node1" and its companions.
    // The four arrays share the index, which is why registerButton() can use one position for all
    // of them.
    for (int i = 0; i < kPositions; ++i) {
        HVR_BIND_MEMBER(positionName("m_node", i).c_str(), Node*, m_node[i]);
        HVR_BIND_MEMBER(positionName("m_btnNode", i).c_str(), Node*, m_btnNode[i]);
        HVR_BIND_MEMBER(positionName("m_nameText", i).c_str(), Label*, m_nameText[i]);
        HVR_BIND_MEMBER(positionName("m_nodeClick", i).c_str(), Node*, m_nodeClick[i]);
    }
    // There are four posts, so these two arrays are matched in a shorter loop of their own.
    for (int i = 0; i < 4; ++i) {
        HVR_BIND_MEMBER(positionName("m_renming", i).c_str(), Node*, m_renming[i]);
        HVR_BIND_MEMBER(positionName("m_lengzhuText", i).c_str(), Label*, m_lengzhuText[i]);
    }
    return false;
}
