/*
 * Shows one queue with its march as a row: bar, time or tile text, icon and button. The row keeps
 * the queue's id and type, not its records; queue() and march() look those up anew, so a vanished
 * record simply gives null. While the row is on stage a one-second tick runs refresh. A touch on
 * the background ends in tap, which moves the world view, while onCDClick chooses a dialog by
 * queue type and leads to confirmReturn for a recall.
 */
#include "view/guiExt/HVRMarchQueueNode.h"

#include <climits>
#include <cmath>
#include <cstdio>
#include <vector>

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRCommonUtilsVisual.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/GUI/HVRTouchUtils.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRLoadSprite.h"
#include "command/NetResult.h"
#include "controller/HVRDialogController.h"
#include "controller/HVREnemyInfoController.h"
#include "controller/HVRSceneController.h"
#include "controller/HVRWorldSeam.h"
#include "model/HVRGlobalData.h"
#include "model/HVRMarchInfo.h"
#include "model/HVRQueueInfo.h"
#include "model/HVRRecordHelpers.h"
#include "scene/world/HVRWorldController.h"
#include "view/dialog/HVRYesNoDlg.h"
#include "view/dialog/alliance/HVRAllianceWarDlg.h"
#include "view/dialog/HVRUseCDToolDlg.h"

using namespace engine;

namespace {

constexpr float kIconSize = 40;

// Types whose button asks for a recall. 18 is left out because it opens the alliance war dialog,
// and 16 because onCDClick checks the leader first.
bool recallKind(int kind) { return kind == 15 || kind == 17 || (kind >= 19 && kind <= 24); }

}  // namespace

HVRMarchQueueNode* HVRMarchQueueNode::create(const std::string& queueKey, int queueId, int queueType, bool detail) {
    auto* row = new (std::nothrow) HVRMarchQueueNode();
    if (!row) return nullptr;
    // Set before initRow, which already needs the id and type for the icon, title and first
    // refresh.
    row->m_queueKey = queueKey;
    row->m_queueId = queueId;
    row->m_queueType = queueType;
    row->m_detail = detail;
    return autoreleasedOrNull(row, row->initRow());
}

bool HVRMarchQueueNode::initRow() {
    if (!CCIFTouchNode::init()) return false;
    if (!CCBLoadFile(kLayout, this, this)) return false;
    setContentSize(Size(110, 59));
    // Remembers the layout's own visibility before setBtnStr may hide the button; refreshRow
    // restores it.
    if (m_cdBtn) m_cdBtnShown = m_cdBtn->isVisible();
    // The [] access adds an empty entry for an unknown id, unlike queue(), which only looks.
    HVRQueueInfo& info = HVRGlobalData::shared()->queues[m_queueId];
    if (m_nameLabel) m_nameLabel->setString(info.getKey());
    if (m_icon) {
        m_icon->removeAllChildren();
        if (Sprite* icon = HVRLoadSprite::createSprite(HVRCommonUtils::getQueueIconByType(m_queueType))) {
            HVRCommonUtils::setSpriteMaxSize(icon, kIconSize, true);
            m_icon->addChild(icon);
        }
    }
    setBtnStr();
    refresh();
    return true;
}

void HVRMarchQueueNode::refreshRow() {
    const HVRQueueInfo* info = queue();
    if (m_nameLabel) m_nameLabel->setString(info ? info->getKey() : std::string());
    // Restore first: setBtnStr can hide the button but never shows it, so a row once hidden for
    // item 10 would stay without one.
    if (m_cdBtn) m_cdBtn->setVisible(m_cdBtnShown);
    setBtnStr();
    refresh();
}

const HVRQueueInfo* HVRMarchQueueNode::queue() const {
    const auto& queues = HVRGlobalData::shared()->queues;
    auto it = queues.find(m_queueId);
    return it == queues.end() ? nullptr : &it->second;
}

// Goes from the queue's uuid to the march. The result is a bare pointer into the controller's map,
// so use it at once and do not store it.
HVRMarchInfo* HVRMarchQueueNode::march() const {
    const HVRQueueInfo* info = queue();
    if (!info) return nullptr;
    const auto& marches = HVRWorldController::getInstance()->marchs;
    auto it = marches.find(info->uuid);
    return it == marches.end() ? nullptr : it->second.get();
}

void HVRMarchQueueNode::onEnter() {
    CCIFTouchNode::onEnter();
    schedule([this](float dt) { refresh(dt); }, 1.0f, kTickKey);
    setTouchEnabled(true);
}

void HVRMarchQueueNode::onExit() {
    // The tick captures a bare this, so it must end with the row's time on stage; the key removes
    // just this callback.
    unschedule(kTickKey);
    setTouchEnabled(false);
    CCIFTouchNode::onExit();
}

void HVRMarchQueueNode::setBtnStr() {
    std::string title = HVRRecordHelpers::text("108725");
    const HVRQueueInfo* info = queue();
    if (m_queueType == 5) {
        title = HVRRecordHelpers::text("104903");
        if (m_cdBtn && info && info->itemId == 10) m_cdBtn->setVisible(false);
    } else if (m_queueType == 18) {
        title = HVRRecordHelpers::text("115137");
    }
    if (m_cdBtn) HVRCommonUtils::setButtonTitle(m_cdBtn.get(), title);
}

void HVRMarchQueueNode::refresh(float) {
    const HVRQueueInfo* info = queue();
    if (!info) return;
    const double now = HVRWorldController::getInstance()->getTime();
    double total = 0, left = 0;
    std::string text;
    if (const HVRMarchInfo* m = march()) {
        // Times are in milliseconds. The queue's own start and end stand unless the type has its
        // own pair in the march.
        double start = info->startTime, end = info->updateTime;
        switch (m_queueType) {
        // These types show the target tile, such as "120,45", instead of a countdown. Their bar
        // stays at 0.
        case 17: case 19: case 22: {
            const Vec2 tile = HVRWorldController::getInstance()->getPointByIndex(m->endPointIndex);
            char buffer[64];
            std::snprintf(buffer, sizeof buffer, "%.f,%.f", tile.x, tile.y);
            text = buffer;
            break;
        }
        case 15: case 24:
            start = m->collectStart;
            // The end follows from the load: 600 at a speed of 2 takes 300 s, so 300000 ms after
            // the start. A speed of zero would divide by zero, so the end is then the start.
            end = m->collectSpeed > 0 ? m->collectStart + m->load / m->collectSpeed * 1000.0 : m->collectStart;
            break;
        case 16:
            start = m->exploreStart;
            end = m->exploreEnd;
            break;
        case 20: case 21: case 23:
            start = m->territoryStartTime;
            end = m->territoryUpdateTime;
            break;
        default:
            break;
        }
        // Empty text means that no tile was written. Without a march this block is skipped and
        // both times stay 0, which reads as a full bar and no time left.
        if (text.empty()) {
            total = end - start;
            left = end - now;
        }
    }
    float progress = 0;
    if (text.empty()) {
        // Not-a-number times fail every comparison: they read as a full bar and no time.
        if (!(total > 1) || !std::isfinite(total)) total = 1.0;
        if (!(left > 0)) left = 0;
        // A start still in the future leaves more than the total; capped, the bar begins at 0.
        if (!(left < total)) left = total;
        const double seconds = left / 1000;
        // Converting a double beyond the int range is undefined, hence the cap.
        text = HVRCommonUtils::timeLeftToCountDown(seconds < INT_MAX ? static_cast<int>(seconds) : INT_MAX, ":");
        // With a total of 60000 and 15000 left, the text shows 15 s and the bar stands at 0.75.
        progress = static_cast<float>(1 - left / total);
        progress = progress < 0 ? 0 : progress > 1 ? 1 : progress;
    }
    if (m_bar) m_bar->setScaleX(progress);
    if (m_timeLabel) m_timeLabel->setString(text);
}

// Only a touch that begins on the background is claimed, and it must also end there to count as a
// tap.
bool HVRMarchQueueNode::onTouchBegan(Touch* touch, Event*) { return m_bg && isTouchInside(m_bg.get(), touch); }

void HVRMarchQueueNode::onTouchEnded(Touch* touch, Event*) {
    if (m_bg && isTouchInside(m_bg.get(), touch)) tap();
}

void HVRMarchQueueNode::tap() {
    HVRWorldSeam* world = HVRWorldSeam::current();
    // Works only while the world scene is the current one; elsewhere the tap does nothing.
    if (!world || HVRSceneController::getInstance()->getCurrentSceneId() != HVRSceneController::kWorldSceneId) return;
    HVRMarchInfo* m = march();
    if (!m) return;
    HVRWorldController* controller = HVRWorldController::getInstance();
    // The march's end tile is the default goal; type 5 replaces it with where the march is now.
    Vec2 target = controller->getPointByIndex(m->endPointIndex);
    const int endIndex = m->endPointIndex;
    if (m_queueType == 5) {
        const Vec2 at = world->getMarchPoint(*m);
        // The point (-1, -1) stands for no position, and the end tile then remains the goal.
        if (at != Vec2(-1, -1)) target = world->getTilePointByViewPoint(at);
        const std::string uuid = m->uuid;
        // Asked for with the area around it; its panel opens again when that area comes.
        controller->marchToFollow = uuid;
        world->showTroopInfo(uuid);
    } else if (m_queueType == 15 || (m_queueType >= 20 && m_queueType <= 24)) {
        // Set before the view moves, so the request is in place when the tile is reached. Other
        // types only move the view.
        controller->openTileOnEnter = endIndex;
    }
    world->gotoTilePoint(target, HVRGlobalData::shared()->playerInfo.serverId, false);
}

void HVRMarchQueueNode::onCDClick(Ref*, Control::EventType) {
    const HVRQueueInfo* info = queue();
    if (m_queueType == 5) {
        if (!info) return;
        if (HVRUseCDToolDlg* dialog = HVRUseCDToolDlg::create(info->uuid, -1))
            HVRDialogController::getInstance()->addDialogInView(dialog, true, false, false);
    } else if (m_queueType == 16 && !isAllianceExploreLeader()) {
        HVRCommonUtils::flyHint("", "", HVRRecordHelpers::text("1000132"), 0, 3);
    } else if (m_queueType == 16 || recallKind(m_queueType)) {
        // The dialog may be answered after the row has left the scene, so the callback keeps the
        // row alive.
        HVRSafeObject<HVRMarchQueueNode> self(this);
        HVRYesNoDlg::show(HVRRecordHelpers::text("110098"), [self] { self->confirmReturn(); });
    } else if (m_queueType == 18) {
        if (HVRAllianceWarDlg* dialog = HVRAllianceWarDlg::create(0))
            HVRDialogController::getInstance()->addDialogInView(dialog, true, false, false);
    }
}

bool HVRMarchQueueNode::isAllianceExploreLeader() const {
    // True here means that the leader rule does not stand in the way, which holds for other types,
    // for a missing march and for march type 11.
    if (m_queueType != 16) return true;
    const HVRMarchInfo* m = march();
    if (!m || m->marchType == 11) return true;
    if (m->team.empty()) return false;
    // A team carries the uuid of its leader's march: a march "a" in team "a" leads, a march "b" in
    // team "a" does not.
    return m->team == m->uuid;
}

void HVRMarchQueueNode::confirmReturn() {
    // Looked up again, since the march may have ended while the dialog was open.
    HVRMarchInfo* m = march();
    if (!m) return;
    const auto& marches = HVRWorldController::getInstance()->marchs;
    // Gathers the enemy entries whose march heads for the same tile. Uuids are copied because the
    // reply comes later, when the records may be gone.
    std::vector<std::string> aimed;
    for (const auto& enemy : HVREnemyInfoController::getInstance()->getList()) {
        if (!enemy) continue;
        auto it = marches.find(enemy->uuid);
        if (it != marches.end() && it->second && it->second->endPointIndex == m->endPointIndex) aimed.push_back(enemy->uuid);
    }
    Dictionary* info = Dictionary::create();
    info->setObject(String::create(m->uuid), "marchId");
    // The entries go only once the server has taken the recall (a reply without "errorCode").
    CallFuncO* onReply = CallFuncO::create(
        [aimed](Ref* result) {
            auto* reply = dynamic_cast<NetResult*>(result);
            if (!reply || reply->getErrorCode() != NetResult::kSuccess) return;
            for (const std::string& uuid : aimed) HVREnemyInfoController::getInstance()->removeEnemyInfo(uuid);
        },
        nullptr);
    // Without a world nothing is sent, no reply comes and the enemy entries stay.
    if (HVRWorldSeam* world = HVRWorldSeam::current()) world->afterMarchCancel(info, onReply);
}

// A name missing from the layout leaves its member null, which is why the row tests its members
// before use.
bool HVRMarchQueueNode::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_cdBtn", engine::ControlButton*, m_cdBtn);
    HVR_BIND_MEMBER("m_nameLabel", HVRLabel*, m_nameLabel);
    HVR_BIND_MEMBER("m_timeLabel", HVRLabel*, m_timeLabel);
    HVR_BIND_MEMBER("m_bar", engine::Scale9Sprite*, m_bar);
    HVR_BIND_MEMBER("m_icon", engine::Node*, m_icon);
    HVR_BIND_MEMBER("m_bg", engine::Node*, m_bg);
    return false;
}

SelectorResolver::MenuItemHandler HVRMarchQueueNode::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) {
    return {};
}

SelectorResolver::ControlHandler HVRMarchQueueNode::onResolveCCBCCControlSelector(Ref* target,
                                                                                  const std::string& selectorName) {
    HVR_BIND_SELECTOR_TARGET_CHECK();
    HVR_BIND_CONTROL_SELECTOR("onCDClick", onCDClick);
    return {};
}
