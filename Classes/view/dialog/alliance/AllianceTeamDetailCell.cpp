/*
 * Draws one row of a rally's team list and handles the taps on it. A row is a member with its
 * troops, an open slot to join, or a closing row that leads to the alliance sciences; the row's
 * index decides which. initRow loads the layout once and hands over to setData, which may be
 * called again with another row and starts a one-second tick while troops are on the way. Taps on
 * an open slot run through attendRally and its checks to the march screen, while a tap on a member
 * row only posts a notice with its uuid.
 */
#include "view/dialog/alliance/AllianceTeamDetailCell.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRCommonUtilsVisual.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/GUI/HVRLabelTTF.h"
#include "Ext/GUI/HVRTouchUtils.h"
#include "Ext/HVRAllianceStateNotifications.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRNotificationCenter.h"
#include "Ext/HVRTextHelpers.h"
#include "command/AllianceCooperationCommands.h"
#include "controller/HVRBuildingController.h"
#include "controller/HVRDialogController.h"
#include "controller/HVREnemyInfoController.h"
#include "model/HVRDictReader.h"
#include "model/HVRGlobalData.h"
#include "model/HVRMarchInfo.h"
#include "model/HVRRecordHelpers.h"
#include "model/HVRYuanJunInfo.h"
#include "scene/world/HVRWorldController.h"
#include "view/dialog/HVRUseCDToolDlg.h"
#include "view/dialog/HVRYesNoDlg.h"
#include "view/dialog/alliance/HVRAllianceScienceListDlg.h"
#include "view/dialog/alliance/HVRAllianceWarDetailDlg.h"
#include "view/dialog/alliance/YuanJunSoldierCell.h"
#include "view/guiExt/HVRHeadImgNode.h"

using namespace engine;
using R = HVRDictReader;
using HVRRecordHelpers::text;

namespace {

// Passed to doResourceByCommonIndex with true in setData and with false in the destructor; both
// calls must name the same sheet.
constexpr int kTeamRowSheet = 204;
// The name under which the tick is scheduled, so stopTick removes this timer and leaves others of
// the node alone.
constexpr const char* kTeamRowTickKey = "team-row-tick";
constexpr int kExplorePoint = 6;
constexpr int kBossPoint = 15;
constexpr int kJoinRallyMarch = 5;
constexpr int kWarHall = 407000;
// Width of the march bar when the troops have arrived; updateTime scales it down before that.
constexpr float kRowProgressWidth = 193;

double rowNow() { return HVRGlobalData::shared()->getWorldTime(); }
const std::string& rowUid() { return HVRGlobalData::shared()->playerInfo.uid; }

void showPart(Node* node, bool visible) {
    if (node) node->setVisible(visible);
}

// The "armyId" of the soldier entry with the largest "count" (the first of equals).
std::string mainSoldierKind(Array* soldiers) {
    std::string kind;
    // Starting below 0 lets an entry with a count of 0 still name a kind. The strict comparison
    // keeps the first of equals: counts 50, 80, 80 give the second entry. Without a usable entry
    // the result is empty.
    double most = -1;
    if (!soldiers) return kind;
    for (Ref* object : *soldiers) {
        auto* soldier = dynamic_cast<Dictionary*>(object);
        if (!soldier) continue;
        const double count = R::getDouble(soldier, "count");
        if (count > most) {
            most = count;
            kind = R::getString(soldier, "armyId");
        }
    }
    return kind;
}

// The player's peace shield (statuses 500000 to 500004) runs at the world clock.
bool shieldRuns() {
    const auto& ends = HVRGlobalData::shared()->statusEndTimes;
    const double now = rowNow();
    // One running status is enough. An end equal to the present time counts as over.
    for (int status = 500000; status <= 500004; ++status) {
        const auto found = ends.find(status);
        if (found != ends.end() && found->second > now) return true;
    }
    return false;
}

void joinHint(const std::string& title, const std::string& content, int type) {
    HVRCommonUtils::flyHint("", title, content, type, 3.0f);
}

}  // namespace

AllianceTeamDetailCell* AllianceTeamDetailCell::create(HVRYuanJunInfo* row, Node* listNode, bool isLeaderView,
                                                       int battleType, const std::string& teamId, int level,
                                                       int targetId) {
    auto* cell = new (std::nothrow) AllianceTeamDetailCell();
    if (!cell) return nullptr;
    return autoreleasedOrNull(cell, cell->initRow(row, listNode, isLeaderView, battleType, teamId, level, targetId));
}

AllianceTeamDetailCell::~AllianceTeamDetailCell() {
    // Releases the sheet only if setData loaded it; a cell whose initRow failed on a null row
    // never did.
    if (m_sheetLoaded) HVRLoadSprite::doResourceByCommonIndex(kTeamRowSheet, false);
}

bool AllianceTeamDetailCell::initRow(HVRYuanJunInfo* row, Node* listNode, bool isLeaderView, int battleType,
                                     const std::string& teamId, int level, int targetId) {
    // A null row makes create return null, so a cell that exists has been through setData at least
    // once.
    if (!CCTableViewTouchIFCell::init() || !row) return false;
    m_listNode = listNode;
    // Level and target are set here only. A later setData changes the row, the leader view, the
    // battle type and the team but keeps these two, which exploreRefuses reads.
    m_level = level;
    m_targetId = targetId;
    if (Node* root = CCBLoadFile(kLayout, this, this)) setContentSize(root->getContentSize());
    // One loader is made per cell and kept as its child; showPicture uses it again for each custom
    // portrait.
    if (HVRHeadImgNode* loader = HVRHeadImgNode::create()) {
        addChild(loader);
        m_headImage = loader;
    }
    if (m_speedBtn) setButtonTitle(m_speedBtn.get(), text("108558").c_str());
    if (m_daJieBtn) setButtonTitle(m_daJieBtn.get(), text("115191").c_str());
    // Comes last because it writes into the members that the layout load has bound.
    setData(row, isLeaderView, battleType, teamId);
    return true;
}

void AllianceTeamDetailCell::setData(HVRYuanJunInfo* row, bool isLeaderView, int battleType, const std::string& teamId) {
    if (!row) return;
    // The flag makes the load happen once per cell however often the row changes, matching the
    // single release in the destructor.
    if (!m_sheetLoaded) HVRLoadSprite::doResourceByCommonIndex(kTeamRowSheet, true);
    m_sheetLoaded = true;
    // The former row's tick must end before the new row is stored; it is started again below only
    // if the new row is still under way.
    stopTick();
    m_row = row;
    m_isLeaderView = isLeaderView;
    m_battleType = battleType;
    m_teamId = teamId;
    const double now = rowNow();

    if (m_nameTxt) m_nameTxt->setString(row->getName());
    setLabelText(m_armyNum.get(), text("108557") + ":" + std::to_string(row->getNum()));
    // The three parts exclude each other: hide them all, then show the one that fits the index. A
    // reused cell would otherwise keep the part of its former row.
    for (Node* node : {m_unUseNode.get(), m_moveNode.get(), m_scienceNode.get()}) showPart(node, false);
    const int index = row->getIndex();
    if (index == HVRAllianceWarDetailDlg::kOpenSlot) {
        showPart(m_unUseNode.get(), true);
        if (m_renderBg) HVRCommonUtils::setScale9SpriteGray(m_renderBg.get(), false);
        setLabelText(m_tipTxt.get(), text("115145"));
    } else if (index == HVRAllianceWarDetailDlg::kClosingRow) {
        showPart(m_scienceNode.get(), true);
        if (m_renderBg) HVRCommonUtils::setScale9SpriteGray(m_renderBg.get(), true);
        if (m_scienceNode) HVRCommonUtils::setNodeGray(m_scienceNode.get(), true);
        setLabelText(m_scienceTxt.get(), text("115146"));
    } else {
        showPart(m_moveNode.get(), true);
        if (m_renderBg) HVRCommonUtils::setScale9SpriteGray(m_renderBg.get(), false);
    }

    if (m_soldierNode) m_soldierNode->removeAllChildren();
    Array* soldiers = row->getSoldiers();
    const size_t entries = soldiers ? soldiers->count() : 0;
    // Time left until arrival; 0 or less means arrived, or for an open slot that its time has run
    // out.
    const double left = row->getArrivalTime() - now;
    if (row->getOpen()) {
        // An opened row moves its head up to make room for the soldiers, two per line with an odd
        // one taking a line of its own. Three entries need (3 + 1) / 2 = 2 lines, so the offset is
        // 100 * 2 + 140 = 340.
        const Vec2 lowered(0, 100 * static_cast<float>((entries + 1) / 2) + 140);
        if (m_moveNode) m_moveNode->setPosition(lowered);
        if (m_soldierNode) m_soldierNode->setPosition(lowered);
        for (size_t i = 0; i < entries && m_soldierNode; ++i) {
            auto* soldier = dynamic_cast<Dictionary*>(soldiers->objectAtIndex(i));
            YuanJunSoldierCell* cell = soldier ? YuanJunSoldierCell::create(soldier) : nullptr;
            if (!cell) continue;
            // Even entries go left, odd ones right, and each pair sits 100 lower: entry 1 is at
            // (330, -150), entry 2 at (10, -250). The place comes from the index, so an entry that
            // is skipped leaves a gap.
            cell->setPosition(Vec2(i % 2 == 0 ? 10 : 330, -150 - 100 * static_cast<float>(i / 2)));
            m_soldierNode->addChild(cell);
        }
        showPart(m_funNode.get(), true);
        if (m_qianFanBtn) {
            setButtonTitle(m_qianFanBtn.get(), text("115157").c_str());
            // Only the rally's leader may send a member home, and not from their own row or the
            // leader's, and only in battle type 2. Visibility and enabled state are kept the same.
            const bool sendable = row->getUid() != rowUid() && !row->getIsLeader() && isLeaderView && battleType == 2;
            m_qianFanBtn->setVisible(sendable);
            m_qianFanBtn->setEnabled(sendable);
        }
    } else {
        showPart(m_funNode.get(), false);
        if (m_qianFanBtn) {
            m_qianFanBtn->setVisible(false);
            m_qianFanBtn->setEnabled(false);
        }
        if (m_moveNode) m_moveNode->setPosition(Vec2::ZERO);
        if (m_soldierNode) m_soldierNode->setPosition(Vec2::ZERO);
        // A closed slot row whose time has run out no longer offers joining: it trades the slot
        // part for the science part with another text. onTouchEnded still sees it as an open slot
        // and does nothing for it when the time is up.
        if (index == HVRAllianceWarDetailDlg::kOpenSlot && left <= 0) {
            showPart(m_unUseNode.get(), false);
            showPart(m_scienceNode.get(), true);
            setLabelText(m_scienceTxt.get(), text("115219"));
        } else if (index == HVRAllianceWarDetailDlg::kOpenSlot && !row->getCanUse()) {
            setLabelText(m_tipTxt.get(), text("115145"));
        }
    }
    showPicture();
    if (m_arrow) m_arrow->setRotation(row->getOpen() ? 90 : 0);

    // This block has the last word on m_funNode. Even an opened row loses it once the troops are
    // there, and the leader's row counts as arrived whatever its arrival time.
    if (left > 0 && !row->getIsLeader()) {
        setLabelText(m_statusTxt.get(), text("115136"));
        setLabelText(m_proTxt.get(), text("115131", {CC_SECTOA(static_cast<int>(left))}));
        showPart(m_funNode.get(), row->getOpen());
        schedule([this](float dt) { updateTime(dt); }, 1.0f, kTeamRowTickKey);
        // The first tick comes a second later, so the bar is brought up to date at once.
        updateTime(0);
    } else {
        setLabelText(m_proTxt.get(), text("115144"));
        setLabelText(m_statusTxt.get(), text("115144"));
        showPart(m_funNode.get(), false);
    }
}

// Relies on m_row being set, which setData does before calling it. The icon is emptied first, so a
// reused cell doesn't pile up pictures.
void AllianceTeamDetailCell::showPicture() {
    if (!m_icon) return;
    m_icon->removeAllChildren();
    HVRYuanJunInfo* row = m_row.get();
    // Without generals the row is pictured by its most numerous soldier kind, otherwise by the
    // player's portrait.
    const bool noGenerals = !row->getGenerals() || row->getGenerals()->count() == 0;
    const std::string picture = noGenerals ? HVRCommonUtils::getSoldierHeadIcon(mainSoldierKind(row->getSoldiers()), 0)
                                           : HVRCommonUtils::getUserHeadPic(row->getPic());
    if (Sprite* sprite = HVRLoadSprite::createSprite(picture)) {
        HVRCommonUtils::setSpriteMaxSize(sprite, kIconSize);
        m_icon->addChild(sprite);
    }
    // The standard portrait is already in place at this point; the custom one is requested on top
    // of it, and only for rows with generals.
    if (!noGenerals && HVRCommonUtils::isUseCustomPic(row->getpicVer()))
        if (auto* loader = dynamic_cast<HVRHeadImgNode*>(m_headImage.get()))
            loader->initHeadImgUrl2(m_icon.get(), HVRCommonUtils::getCustomPicUrl(row->getUid(), row->getpicVer()), 1.0f,
                                    kIconSize, false, Vec2::ZERO);
}

void AllianceTeamDetailCell::updateTime(float) {
    HVRYuanJunInfo* row = m_row.get();
    if (!row) return;
    const double left = row->getArrivalTime() - rowNow();
    if (left > 0) {
        setLabelText(m_proTxt.get(), text("115131", {CC_SECTOA(static_cast<int>(left))}));
        // The bar grows with the distance covered. Start 1000, arrival 1100 and now 1075 leave 25
        // of 100, a share of 0.25, so the width is 0.75 * 193 = 144.75. The clamp covers a clock
        // before the start, and a span of 0 or less shows a full bar instead of dividing by it.
        const double span = row->getArrivalTime() - row->getStartTime();
        const double share = span > 0 ? std::clamp(left / span, 0.0, 1.0) : 0.0;
        if (m_progress) m_progress->setContentSize(Size(static_cast<float>(1 - share) * kRowProgressWidth, 16));
        return;
    }
    // On arrival the tick ends itself and writes the same texts as setData does for an arrived
    // row, without rebuilding the row.
    stopTick();
    setLabelText(m_proTxt.get(), text("115144"));
    setLabelText(m_statusTxt.get(), text("115144"));
    showPart(m_funNode.get(), false);
}

void AllianceTeamDetailCell::stopTick() { unschedule(kTeamRowTickKey); }

void AllianceTeamDetailCell::onEnter() {
    CCTableViewTouchIFCell::onEnter();
    setTouchEnabled(true);
}

void AllianceTeamDetailCell::onExit() {
    setTouchEnabled(false);
    // Keeps the tick from outliving the cell's time on stage.
    stopTick();
    CCTableViewTouchIFCell::onExit();
}

HVRAllianceWarDetailDlg* AllianceTeamDetailCell::detail() const {
    // Searches the parents first and falls back to the current dialog. The result is null if
    // neither is a war detail dialog, so callers check it.
    for (Node* node = getParent(); node; node = node->getParent())
        if (auto* dialog = dynamic_cast<HVRAllianceWarDetailDlg*>(node)) return dialog;
    return dynamic_cast<HVRAllianceWarDetailDlg*>(HVRDialogController::getInstance()->getCurrentDialog());
}

bool AllianceTeamDetailCell::onTouchBegan(Touch* touch, Event*) {
    // The start point is kept for onTouchEnded, which tells a tap from a scroll by it. Touches
    // outside the click area are not taken.
    m_touchStart = touch->getLocation();
    return m_clickArea && isTouchInside(m_clickArea.get(), touch);
}

void AllianceTeamDetailCell::onTouchEnded(Touch* touch, Event*) {
    HVRYuanJunInfo* row = m_row.get();
    if (!row || !m_clickArea || !isTouchInside(m_clickArea.get(), touch)) return;
    // A vertical move of kMoveLimit or more is a scroll of the list, not a tap.
    if (std::fabs(touch->getLocation().y - m_touchStart.y) >= kMoveLimit) return;
    // A tap on the visible speed button belongs to onSpeedClick; without this line it would also
    // act on the row beneath.
    if (m_speedBtn && m_funNode && m_funNode->isVisible() && isTouchInside(m_speedBtn.get(), touch)) return;
    const int index = row->getIndex();
    // The order decides which hint appears: the player's own slot first, then a slot that can't be
    // used. Only a slot with time left can be joined, and an expired one ignores the tap.
    if (index == HVRAllianceWarDetailDlg::kOpenSlot) {
        if (row->getUid() == rowUid()) {
            joinHint("", text("115212"), 2);
        } else if (!row->getCanUse()) {
            joinHint("", text("115213"), 2);
        } else if (row->getArrivalTime() - rowNow() > 0) {
            HVRAllianceWarDetailDlg* dialog = detail();
            // With a running shield, a dialog that reports getIsAttackPer asks for confirmation
            // first. The answer comes after this call has returned, so the lambda carries the cell
            // in an HVRSafeObject instead of a bare this.
            if (shieldRuns() && dialog && dialog->getIsAttackPer()) {
                HVRSafeObject<AllianceTeamDetailCell> self(this);
                HVRYesNoDlg::show(text("101438"), [self] { self->attendRally(); });
            } else {
                attendRally();
            }
        }
        return;
    }
    if (index == HVRAllianceWarDetailDlg::kClosingRow) {
        if (HVRAllianceScienceListDlg* sciences = HVRAllianceScienceListDlg::create())
            HVRDialogController::getInstance()->addDialogInView(sciences, true);
        return;
    }
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kAllianceWarDetailCellClick,
                                                                        String::create(row->getUuid()));
}

// May run well after the tap, from the confirmation, so the row and the dialog are looked up anew.
void AllianceTeamDetailCell::attendRally() {
    HVRYuanJunInfo* row = m_row.get();
    HVRAllianceWarDetailDlg* dialog = detail();
    if (!row || !dialog) return;
    const int targetType = dialog->getShownTargetType();
    // Rallies on these two target types stop at six members: with 5 shown the player can join,
    // with 6 the hint appears.
    if (dialog->getShownMemberCount() > 5 && (targetType == kBossPoint || targetType == kExplorePoint)) {
        joinHint("", text("137464", {"6"}), 0);
        return;
    }
    // exploreRefuses has already shown its own hint when it returns true.
    if (targetType == kExplorePoint && exploreRefuses()) return;
    // The count is raised to at least 0 before the cast; a -1 would turn into 4294967295 as
    // uint32_t.
    HVRWorldController::getInstance()->openMarchDeploy(static_cast<uint32_t>(std::max(row->getNum(), 0)), 1,
                                                       row->getTeamSoldier(), kJoinRallyMarch, -1, row->getTeamId(),
                                                       targetType);
}

// Runs the checks in a fixed order, and the first one that fails shows its hint and returns true,
// so the player sees one reason at a time. False means that the march may go on.
bool AllianceTeamDetailCell::exploreRefuses() {
    HVRBuildingController* buildings = HVRBuildingController::getInstance();
    HVRWorldController* world = HVRWorldController::getInstance();
    if (!buildings->isExistBuildByTypeLv(kWarHall, 1)) {
        joinHint("", text("1000101"), 2);
        return true;
    }
    if (buildings->getMainCityLv(true) < m_level) {
        joinHint(text("1000100"), "", 0);
        return true;
    }
    const Vec2 point = world->getPointByIndex(m_targetId);
    const std::string place = text("1000133", {CC_ITOA(static_cast<double>(point.x)), CC_ITOA(static_cast<double>(point.y))});
    const double now = rowNow();
    for (const auto& [uuid, march] : world->marchs) {
        // Skips marches that aren't of owner type 0, have no uuid or are in state 2, then those
        // that don't explore this very point.
        if (!march || march->ownerType != 0 || march->uuid.empty() || march->state == 2) continue;
        if (march->targetType != kExplorePoint || march->endPointIndex != m_targetId) continue;
        // Still exploring: not begun, or its end ahead.
        if (march->exploreEnd <= march->exploreStart || march->exploreEnd > now) {
            joinHint("", place, 0);
            return true;
        }
    }
    // Stamina equal to the cost is enough.
    if (world->staminaValue < HVRGlobalData::shared()->worldConfig.monsterExpDecr) {
        joinHint(text("137490"), "", 0);
        return true;
    }
    return false;
}

void AllianceTeamDetailCell::onSpeedClick(Ref*, Control::EventType) {
    // The button works only while m_funNode is shown, that is, while setData or the tick has not
    // marked the row as arrived.
    if (!m_row || !m_funNode || !m_funNode->isVisible()) return;
    if (HVRUseCDToolDlg* speed = HVRUseCDToolDlg::create(m_row->getUuid(), -1))
        HVRDialogController::getInstance()->addDialogInView(speed, true);
}

void AllianceTeamDetailCell::onQianfanClick(Ref*, Control::EventType) {
    HVRYuanJunInfo* row = m_row.get();
    if (!row) return;
    // Copied now because the reply comes later, when this cell may show another row or be gone.
    // The callback uses just these two values and doesn't touch the cell.
    const std::string uuid = row->getUuid();
    const std::string uid = row->getUid();
    auto* command = new YuanYunReturnCommand(uuid);
    // The row's own team id wins; the one given to setData fills in when it is empty.
    command->putParam("teamId", String::create(row->getTeamId().empty() ? m_teamId : row->getTeamId()));
    // The member leaves the screen and the incoming list when the server agreed.
    command->setSuccessCallback(CallFuncO::create(
            [uuid, uid](Ref*) {
                // The shared state is changed before the notice goes out, so observers that redraw
                // on it find the member gone and the refetch flag set.
                HVREnemyInfoController::getInstance()->removeEnemyInfo(uuid);
                HVRWorldController::getInstance()->allianceWarRefetch = true;
                HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kAllianceQianfan,
                                                                                    String::create(uid));
            },
            nullptr));
    command->sendAndRelease();
}

// Finds a label by its layout name, for the HVRLabel members listed here; another name gives null.
// m_nameTxt is of a different type and is not among them.
HVRLabel* AllianceTeamDetailCell::getText(const std::string& member) const {
    if (member == "m_armyNum") return m_armyNum.get();
    if (member == "m_statusTxt") return m_statusTxt.get();
    if (member == "m_tipTxt") return m_tipTxt.get();
    if (member == "m_proTxt") return m_proTxt.get();
    if (member == "m_scienceTxt") return m_scienceTxt.get();
    return nullptr;
}

Node* AllianceTeamDetailCell::getNode(const std::string& member) const {
    // The table holds pointers to the members, not the nodes, so it reads what is bound at the
    // time of the call. A listed member that the layout didn't bind and a name that isn't listed
    // both end in null.
    const std::pair<const char*, const HVRSafeObject<Node>*> nodes[] = {
            {"m_icon", &m_icon},           {"m_unUseNode", &m_unUseNode}, {"m_moveNode", &m_moveNode},
            {"m_arrow", &m_arrow},         {"m_clickArea", &m_clickArea}, {"m_funNode", &m_funNode},
            {"m_soldierNode", &m_soldierNode}, {"m_scienceNode", &m_scienceNode}};
    for (const auto& node : nodes)
        if (member == node.first) return node.second->get();
    return nullptr;
}

SelectorResolver::ControlHandler AllianceTeamDetailCell::onResolveCCBCCControlSelector(Ref* target,
                                                                                       const std::string& selectorName) {
    HVR_BIND_SELECTOR_TARGET_CHECK();
    HVR_BIND_CONTROL_SELECTOR("onSpeedClick", onSpeedClick);
    HVR_BIND_CONTROL_SELECTOR("onGoHomeClick", onGoHomeClick);
    HVR_BIND_CONTROL_SELECTOR("onQianfanClick", onQianfanClick);
    return {};
}

// Called during CCBLoadFile in initRow, once per named node. The names must match the layout; a
// member without a match stays null, which the code using it has to allow for.
bool AllianceTeamDetailCell::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_nameTxt", HVRLabelTTF*, m_nameTxt);
    HVR_BIND_MEMBER("m_armyNum", HVRLabel*, m_armyNum);
    HVR_BIND_MEMBER("m_statusTxt", HVRLabel*, m_statusTxt);
    HVR_BIND_MEMBER("m_renderBg", Scale9Sprite*, m_renderBg);
    HVR_BIND_MEMBER("m_icon", Node*, m_icon);
    HVR_BIND_MEMBER("m_speedBtn", ControlButton*, m_speedBtn);
    HVR_BIND_MEMBER("m_tipTxt", HVRLabel*, m_tipTxt);
    HVR_BIND_MEMBER("m_unUseNode", Node*, m_unUseNode);
    HVR_BIND_MEMBER("m_moveNode", Node*, m_moveNode);
    HVR_BIND_MEMBER("m_arrow", Node*, m_arrow);
    HVR_BIND_MEMBER("m_clickArea", Node*, m_clickArea);
    HVR_BIND_MEMBER("m_funNode", Node*, m_funNode);
    HVR_BIND_MEMBER("m_daJieBtn", ControlButton*, m_daJieBtn);
    HVR_BIND_MEMBER("m_progress", Sprite*, m_progress);
    HVR_BIND_MEMBER("m_proTxt", HVRLabel*, m_proTxt);
    HVR_BIND_MEMBER("m_buttonNode", Node*, m_buttonNode);
    HVR_BIND_MEMBER("m_soldierNode", Node*, m_soldierNode);
    HVR_BIND_MEMBER("m_scienceNode", Node*, m_scienceNode);
    HVR_BIND_MEMBER("m_scienceTxt", HVRLabel*, m_scienceTxt);
    HVR_BIND_MEMBER("m_qianFanBtn", ControlButton*, m_qianFanBtn);
    return false;
}
