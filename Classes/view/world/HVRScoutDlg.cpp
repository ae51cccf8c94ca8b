/*
 * Fills the scout dialog from the tile record at once, then waits for a detail request, sent at
 * the end of init, to supply the price, the time and the picture. That reply unlocks the scout
 * button. A press checks the march limit and the food, sends the march and closes the dialog, so
 * the march reply is handled by code that no longer needs the dialog and takes the food there on
 * success. m_request, m_hasDetail and m_sent carry the progress from one step to the next.
 */
#include "view/world/HVRScoutDlg.h"

#include <algorithm>

#include "Ext/AutoSafeRef.h"
#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRCommonUtilsVisual.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRGameDataNotifications.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRNotificationCenter.h"
#include "command/NetResult.h"
#include "command/WorldCommands.h"
#include "controller/HVRWorldSeam.h"
#include "model/HVRDictReader.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"
#include "scene/world/HVRWorldController.h"

using namespace engine;
namespace H = HVRRecordHelpers;
using R = HVRDictReader;

bool HVRScoutDlg::init() {
    holdSheets({502, 504});
    if (!HVROldBaseTile::init(false)) return false;
    Node* root = CCBLoadFile(kScoutLayout, this, this);
    if (!root) return false;
    setContentSize(root->getContentSize());
    if (m_subNode) m_subNode->setVisible(false);
    if (m_titleNew) m_titleNew->setString(H::text("108539"));
    if (m_owner) m_owner->setString(H::text("108563"));
    if (m_buttonName) m_buttonName->setString(H::text("108539"));
    if (m_country) m_country->setString("");
    if (m_information) m_information->setString(H::text("108738"));
    if (m_tilePoint)
        m_tilePoint->setString(H::text("108502", {std::to_string(static_cast<int>(m_info.point.x)),
                                                  std::to_string(static_cast<int>(m_info.point.y))}));
    // The cost and the time have no values yet; onDetailCallback shows this node again once they
    // are known.
    if (m_hideNode) m_hideNode->setVisible(false);
    if (m_name) m_name->setString(holderLine(m_info));
    if (m_scoutTimeLabel) m_scoutTimeLabel->setString(H::text("137425") + ":");
    if (m_information) m_information->setVisible(false);
    // Without the detail the cost is unknown: the button waits for it.
    if (m_btnScout) m_btnScout->setEnabled(false);

    auto* command = new WorldScoutDetailCommand(static_cast<int>(m_info.cityIndex));
    // The reply comes after init has returned, so the callback captures a HVRSafeObject of the
    // dialog and not a bare pointer.
    HVRSafeObject<HVRScoutDlg> self(this);
    command->setCallback(CallFuncO::create([self](Ref* result) { self->onDetailCallback(result); }, nullptr));
    // Stored before the send, so a reply that arrived during the send would still be the one to
    // clear it, and cleanup has the request to cancel.
    m_request = command;
    command->sendAndRelease();
    return true;
}

// Cancels a detail request still under way before the base class tears the dialog down; after a
// reply m_request is already null and there is nothing to cancel.
void HVRScoutDlg::cleanup() {
    if (m_request) m_request->cancel();
    m_request = nullptr;
    HVROldBaseTile::cleanup();
}

// On city type 14 the holder comes from the area detail: abbr "ABC" and name "Tom" give
// "(ABC)Tom", and an empty abbr gives "Tom". Without a holder name the line is built from tabbr
// and tnickname. Other types use the owner name, with the alliance's short name in front when
// there is one.
std::string HVRScoutDlg::holderLine(const HVRWorldCityInfo& info) {
    if (info.cityType == 14) {
        const HVRAllianceAreaOwnerInfo& holder = info.areaDetail.owner;
        if (holder.name.empty()) return "(" + info.tabbr + ")" + info.tnickname;
        if (holder.abbr.empty()) return holder.name;
        return "(" + holder.abbr + ")" + holder.name;
    }
    if (info.allianceShortName.empty()) return info.ownerName;
    return "(" + info.allianceShortName + ")" + info.ownerName;
}

// A type 14 tile without a holder name gets the building picture, whatever pic the reply carries.
// Otherwise pic is used if it passes isPictureName, and the default picture if not.
std::string HVRScoutDlg::pictureName(const HVRWorldCityInfo& info, const std::string& pic) {
    if (info.cityType == 14 && info.areaDetail.owner.name.empty()) return "territory_building_lv0";
    return HVRCommonUtils::isPictureName(pic) ? pic : kDefaultPicture;
}

// A failed reply, or one lacking either number, returns before m_hasDetail is set, so the button
// stays disabled and no march can be sent at an unknown price. The time is divided by 1000 in
// whole numbers: 90500 becomes 90 seconds.
void HVRScoutDlg::onDetailCallback(Ref* object) {
    m_request = nullptr;
    auto* result = dynamic_cast<NetResult*>(object);
    if (!result || result->getErrorCode() != NetResult::kSuccess) return;
    auto* data = dynamic_cast<Dictionary*>(result->getData());
    if (!data || !R::hasNumber(data, "scoutCost") || !R::hasNumber(data, "scoutTime")) return;
    // A negative time shows 00:00:00; a negative cost would hand food back: none.
    m_scoutTime = static_cast<int>(std::max<int64_t>(0, R::getInt64(data, "scoutTime") / 1000));
    m_scoutCost = std::max(0, R::getInt(data, "scoutCost"));
    m_hasDetail = true;
    if (m_picContainer) {
        m_picContainer->removeAllChildren();
        if (Sprite* picture = HVRLoadSprite::createSprite(HVRCommonUtils::getUserHeadPic(pictureName(m_info, R::getString(data, "pic"))))) {
            HVRCommonUtils::setSpriteMaxSize(picture, kPictureSize);
            m_picContainer->addChild(picture);
        }
    }
    if (m_hideNode) m_hideNode->setVisible(true);
    if (m_cost) m_cost->setString(std::to_string(m_scoutCost));
    if (m_time) m_time->setString(HVRCommonUtils::timeLeftToCountDown(m_scoutTime, ":"));
    // m_sent is checked so that a press that already went through is not followed by an enabled
    // button.
    if (m_btnScout && !m_sent) m_btnScout->setEnabled(true);
}

// The dialog is kept alive to the end of the handler, because closeThis may drop the last other
// reference. m_sent is set before the checks, so a dialog allows one attempt: a refusal for
// marches or food closes it just as a sent march does.
void HVRScoutDlg::onClickButtonScout(Ref* sender, Control::EventType) {
    AutoSafeRef keep(this);
    if (auto* button = dynamic_cast<ControlButton*>(sender)) button->setEnabled(false);
    if (m_sent || !m_hasDetail) return;
    m_sent = true;
    HVRWorldController* world = HVRWorldController::getInstance();
    HVRGlobalData* data = HVRGlobalData::shared();
    // The march limit is tested before the food, so with both short only the march alert appears.
    // Food equal to the cost is enough: 500 food pays for a cost of 500.
    if (world->getCurrentMarchCount() >= world->getMaxMarchCount()) {
        world->showMarchAlert(world->getMaxMarchCount());
    } else if (data->resources.food < m_scoutCost) {
        HVRCommonUtils::flyText(H::text("108654"), Color3B::RED, 0.5f);
    } else {
        auto* command = new WorldMarchCommand(static_cast<int>(m_info.cityIndex), 1, 1, nullptr);
        // The cost is copied into the callback because the dialog closes below, before the march
        // reply can be counted on to have come.
        const int cost = m_scoutCost;
        command->setCallback(CallFuncO::create([cost](Ref* result) { onScoutMarch(result, cost); }, nullptr));
        command->sendAndRelease();
    }
    closeThis();
}

// Food may have changed since the press, so the deduction starts from the present amount and stops
// at 0: 300 food less a cost of 500 leaves 0. A cost of 0 changes nothing and posts no notice. The
// world scene gets the reply in either case, failed or not.
void HVRScoutDlg::onScoutMarch(Ref* object, int cost) {
    auto* result = dynamic_cast<NetResult*>(object);
    if (result && result->getErrorCode() == NetResult::kSuccess && cost > 0) {
        HVRGlobalData* data = HVRGlobalData::shared();
        data->resources.food = std::max(0, data->resources.food - cost);
        HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kCityResourcesUpdate);
    }
    if (auto* world = HVRWorldSeam::current()) world->onMarchCallback(object);
}

bool HVRScoutDlg::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_titleNew", HVRLabel*, m_titleNew);
    HVR_BIND_MEMBER("m_owner", HVRLabel*, m_owner);
    HVR_BIND_MEMBER("m_country", HVRLabel*, m_country);
    HVR_BIND_MEMBER("m_name", Label*, m_name);
    HVR_BIND_MEMBER("m_tilePoint", HVRLabel*, m_tilePoint);
    HVR_BIND_MEMBER("m_information", HVRLabel*, m_information);
    // The layout's name "m_scoutTime" is bound to the caption label; the member m_scoutTime is the
    // number of seconds.
    HVR_BIND_MEMBER("m_scoutTime", HVRLabel*, m_scoutTimeLabel);
    HVR_BIND_MEMBER("m_time", HVRLabel*, m_time);
    HVR_BIND_MEMBER("m_cost", HVRLabel*, m_cost);
    HVR_BIND_MEMBER("m_buttonName", HVRLabel*, m_buttonName);
    HVR_BIND_MEMBER("m_picContainer", Node*, m_picContainer);
    HVR_BIND_MEMBER("m_hideNode", Node*, m_hideNode);
    HVR_BIND_MEMBER("m_btnScout", ControlButton*, m_btnScout);
    return HVROldBaseTile::onAssignCCBMemberVariable(target, memberName, node);
}

SelectorResolver::ControlHandler HVRScoutDlg::onResolveCCBCCControlSelector(Ref* target, const std::string& selectorName) {
    HVR_BIND_SELECTOR_TARGET_CHECK();
    HVR_BIND_CONTROL_SELECTOR("onClickButtonScout", onClickButtonScout);
    return {};
}
