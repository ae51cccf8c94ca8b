/*
 * Shows a facility's war information on three faces and adds the facility's picture and buff list
 * to the base pop-up. Creation loads the layout, moves the information node into a scroll view and
 * shows the state face; entering the stage then asks for the data. applyExtra() turns the reply's
 * buff fields into labels and an end time, and stepExtra() counts that time down. The two methods
 * share m_buffRunning and m_buffEndTime, so a buff past its end stays marked as running until
 * another reply changes it.
 */
#include "view/dialog/kingdom/LittleWarBuildInfoPopUpView.h"

#include "Ext/AutoSafeRef.h"
#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRWorldNotifications.h"
#include "command/KingdomCommands.h"
#include "model/HVRDictReader.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"
#include "view/dialog/kingdom/LittleFightInfoCell.h"

using namespace engine;
using R = HVRDictReader;
namespace H = HVRRecordHelpers;

namespace {

// Green is for running buffs, grey for stopped ones; the countdown and the effect rows use the
// same pair.
const Color3B kBuffOn(0, 255, 0), kBuffOff(166, 166, 166);
constexpr const char* kStopped = "00:00:00";

// The text key of a facility's name by its tile type; empty for others.
const char* facilityKey(int type) {
    switch (type) {
        case 21: return "77003001";
        case 22: return "77003002";
        case 23: return "77003003";
        case 24: return "77003004";
        default: return "";
    }
}

}  // namespace

LittleWarBuildInfoPopUpView* LittleWarBuildInfoPopUpView::create(HVRWorldCityInfo& info) {
    auto* view = new LittleWarBuildInfoPopUpView(info);
    return autoreleasedOrNull(view, view->initLittle());
}

Sprite* LittleWarBuildInfoPopUpView::setFacilititiesIcon(int type) {
    const char* picture = type == 21   ? "img_junhuoku.png"
                          : type == 22 ? "img_jinayu.png"
                          : type == 23 ? "img_shiyanshi.png"
                          : type == 24 ? "img_chaoshi.png"
                                       : nullptr;
    return picture ? Sprite::createWithSpriteFrameName(picture) : nullptr;
}

bool LittleWarBuildInfoPopUpView::initLittle() {
    if (!initView(kLayout, {11, 310})) return false;
    if (m_BuildInfor) setButtonTitle(m_BuildInfor.get(), H::text("120153").c_str());
    if (m_FacilitiesIocn) {
        m_FacilitiesIocn->removeAllChildren();
        // A type outside 21 to 24 has no picture, and the node then stays empty.
        if (Sprite* icon = setFacilititiesIcon(m_info.cityType)) {
            icon->setScale(0.7f);
            m_FacilitiesIocn->addChild(icon);
        }
    }
    m_buffRunning = false;
    m_buffEndTime = 0;
    if (m_BuildinforListNode) {
        m_infoScroll = ScrollView::create(m_BuildinforListNode->getContentSize());
        if (m_infoScroll) {
            m_infoScroll->setDirection(ScrollView::Direction::VERTICAL);
            m_infoScroll->setAnchorPoint(Vec2(0, 0));
            m_infoScroll->setPosition(Vec2(0, 0));
            m_BuildinforListNode->addChild(m_infoScroll.get());
            // The information node moves from the layout into the scroll container. Removing it
            // drops its old parent's reference, so keep holds it until the container has taken it.
            if (m_infoNode) {
                AutoSafeRef keep(m_infoNode.get());
                m_infoNode->removeFromParent();
                m_infoScroll->getContainer()->addChild(m_infoNode.get());
            }
        }
    }
    // Comes after the nodes are arranged. The state face returns early in showTab(), so no record
    // request goes out during creation.
    showTab(kStateFace);
    // Away from the player's own server the history button is hidden, and the king record button
    // moves to x 0.
    if (!HVRGlobalData::shared()->playerInfo.isInSelfServer()) {
        if (m_historyBtn) m_historyBtn->setVisible(false);
        if (m_kingRecordBtn) m_kingRecordBtn->setPositionX(0);
    }
    return true;
}

void LittleWarBuildInfoPopUpView::onEnter() {
    WarBuildInfoPopUpView::onEnter();
    // The base enters first, so whatever it sets up there is in place before the request is made.
    getData();
}

const char* LittleWarBuildInfoPopUpView::notice() const { return notice::kFacilitiesWorldDataBack; }

void LittleWarBuildInfoPopUpView::sendStateRequest() {
    (new FacilitiesWorldActivityGetCommand(m_info.cityType))->sendAndRelease();
}

CommandBase* LittleWarBuildInfoPopUpView::makeBulletinRequest(int start, int end) {
    // The bulletin is asked by target index, while the state and king record requests carry the
    // city type.
    return new GetFacilitiesFightInfoCommand(start, end, static_cast<int>(targetIndex()));
}

CommandBase* LittleWarBuildInfoPopUpView::makeKingRecordRequest(int page) {
    return new GetLittleFightOfKingRecord(m_info.cityType, page);
}

FightInfoCell* LittleWarBuildInfoPopUpView::makeCell() const { return LittleFightInfoCell::create(); }

std::string LittleWarBuildInfoPopUpView::buildingName() const { return H::text(facilityKey(m_info.cityType)); }

void LittleWarBuildInfoPopUpView::showTitles(int phase) {
    if (m_titleText) m_titleText->setString(H::text(facilityKey(m_info.cityType)));
    // Phase 3 has its own title; all other phases share the second one.
    if (m_occupyTitle) m_occupyTitle->setString(H::text(phase == 3 ? "110028" : "110037"));
}

void LittleWarBuildInfoPopUpView::showStoppedBuff() {
    if (!m_EffectTime) return;
    m_EffectTime->setString(kStopped);
    m_EffectTime->setColor(kBuffOff);
}

// Rebuilds the buff part of the state face from a reply. Old rows are removed first, so repeated
// replies do not pile up labels.
void LittleWarBuildInfoPopUpView::applyExtra(Dictionary* params) {
    m_buffRunning = R::getInt64(params, "isBuff") != 0;
    if (m_buffRunning) {
        // The reply's time is multiplied by 1000 to the scale secondsLeft() is given: 1500 is
        // stored as 1500000.
        m_buffEndTime = R::getDouble(params, "buffTime") * 1000;
        // The label may still be grey from showStoppedBuff(), so a running buff has to colour it
        // again.
        if (m_EffectTime) m_EffectTime->setColor(kBuffOn);
    } else {
        m_buffEndTime = 0;
        showStoppedBuff();
    }
    if (m_EffectListNode) m_EffectListNode->removeAllChildren();
    const std::vector<std::string> parts = H::splitKeepingEmpty(R::getString(params, "buffStr"), "|");
    m_effects = 0;
    for (const std::string& part : parts) {
        // A part is "<id>;<value>;<name key>"; any other shape is skipped and leaves no gap.
        const std::vector<std::string> pieces = H::splitKeepingEmpty(part, ";");
        if (pieces.size() != 3) continue;
        // Rows go downwards from 0 in steps of 25, so the third accepted effect, with m_effects at
        // 2, sits at -50.
        const float y = -kEffectStep * static_cast<float>(m_effects);
        const Color3B colour = m_buffRunning ? kBuffOn : kBuffOff;
        Label* name = Label::createWithSystemFont(H::text(pieces[2]), "", 20);
        Label* value = Label::createWithSystemFont("+" + pieces[1] + "%", "", 20);
        if (name && value && m_EffectListNode) {
            // The name ends at x 0 and the value starts at x 10, so the pairs line up around a
            // fixed gap whatever their lengths.
            name->setAnchorPoint(Vec2(1, 0.5f));
            name->setPosition(Vec2(0, y));
            name->setColor(colour);
            value->setAnchorPoint(Vec2(0, 0.5f));
            value->setPosition(Vec2(10, y));
            value->setColor(colour);
            m_EffectListNode->addChild(name);
            m_EffectListNode->addChild(value);
        }
        // Counted outside the label check, so the count follows the accepted parts even when no
        // list node exists.
        ++m_effects;
    }
    // The threshold counts all parts, skipped ones included, while the height counts accepted
    // effects. Four accepted parts give 25 * 4 + 75 = 175 of extra height; three parts give 0.
    const float extra = parts.size() >= 4 ? kEffectStep * static_cast<float>(m_effects) + 75 : 0;
    if (m_BuildinforListNode && m_infoNode) {
        const Size area = m_BuildinforListNode->getContentSize();
        // The node is placed at the top of the enlarged container, cut to a whole number. An area
        // 400 high with 175 extra puts it at 575.
        m_infoNode->setPosition(Vec2(area.width / 2, static_cast<float>(static_cast<int>(area.height + extra))));
        if (m_infoScroll) {
            m_infoScroll->setContainerSize(Size(area.width, area.height + extra));
            // The container is taller than the view by extra, so an offset of -extra brings its
            // top edge into sight first.
            m_infoScroll->setContentOffset(Vec2(0, -extra));
        }
    }
}

void LittleWarBuildInfoPopUpView::stepExtra(float dt) {
    // The retry wait runs down on every step, before the early returns, so time also passes for it
    // while no buff runs.
    m_buffRetry.wait -= dt;
    if (!m_buffRunning) {
        showStoppedBuff();
        return;
    }
    const int seconds = secondsLeft(m_buffEndTime);
    // Zero seconds still counts as running and is shown; a negative value shows the stopped text
    // and goes to askAgain(), with the wait kept in m_buffRetry.
    if (seconds < 0) {
        showStoppedBuff();
        askAgain(m_buffRetry, m_buffEndTime);
        return;
    }
    if (m_EffectTime) m_EffectTime->setString(HVRCommonUtils::timeLeftToCountDown(seconds, ":"));
}

void LittleWarBuildInfoPopUpView::enableFaceButtons(int face) {
    if (m_BuildInfor) m_BuildInfor->setEnabled(face != kStateFace);
    if (m_historyBtn) m_historyBtn->setEnabled(face != kBulletinFace);
    if (m_kingRecordBtn) m_kingRecordBtn->setEnabled(face != kKingRecordFace);
}

void LittleWarBuildInfoPopUpView::showTab(int face) {
    // Set before the list reloads, so code run by reloadData() already sees the new face.
    m_face = face;
    enableFaceButtons(face);
    if (face == kStateFace) {
        if (m_BuildinforListNode) m_BuildinforListNode->setVisible(true);
        if (m_historyNode) m_historyNode->setVisible(false);
        return;
    }
    if (m_BuildinforListNode) m_BuildinforListNode->setVisible(false);
    if (m_historyNode) m_historyNode->setVisible(true);
    if (getList()) getList()->reloadData();
    // Records are requested only while their list is empty; coming back to a filled face shows the
    // rows already held.
    if (face == kBulletinFace && getBulletin()->count() == 0) getHistoryData();
    if (face == kKingRecordFace && getKingRecords()->count() == 0) getKingRecordData();
}

HVRLabel* LittleWarBuildInfoPopUpView::getLabel(const std::string& member) const {
    return member == "m_EffectTime" ? m_EffectTime.get() : WarBuildInfoPopUpView::getLabel(member);
}

void LittleWarBuildInfoPopUpView::onClickBuileInfor(Ref*, Control::EventType) { showTab(kStateFace); }

void LittleWarBuildInfoPopUpView::onHistoryClick(Ref*, Control::EventType) {
    // Both texts are cleared before the switch, so the king record face's message does not remain
    // over the bulletin.
    if (m_noRecordText) m_noRecordText->setString("");
    if (m_noRecordText2) m_noRecordText2->setString("");
    showTab(kBulletinFace);
}

void LittleWarBuildInfoPopUpView::onKingRecordClick(Ref*, Control::EventType) {
    // The empty message is chosen before showTab() sends its request, so it can be on screen while
    // the first records are awaited.
    if (m_noRecordText) m_noRecordText->setString(getKingRecords()->count() == 0 ? H::text("110514") : "");
    if (m_noRecordText2) m_noRecordText2->setString("");
    showTab(kKingRecordFace);
}

bool LittleWarBuildInfoPopUpView::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_EffectTime", HVRLabel*, m_EffectTime);
    HVR_BIND_MEMBER("m_BuildInfor", ControlButton*, m_BuildInfor);
    HVR_BIND_MEMBER("m_FacilitiesIocn", Node*, m_FacilitiesIocn);
    HVR_BIND_MEMBER("m_BuildinforListNode", Node*, m_BuildinforListNode);
    HVR_BIND_MEMBER("m_EffectListNode", Node*, m_EffectListNode);
    // The facility's own names are tried first; the remaining ones belong to the base pop-up.
    return WarBuildInfoPopUpView::onAssignCCBMemberVariable(target, memberName, node);
}

SelectorResolver::ControlHandler LittleWarBuildInfoPopUpView::onResolveCCBCCControlSelector(
    Ref* target, const std::string& selectorName) {
    HVR_BIND_SELECTOR_TARGET_CHECK();
    HVR_BIND_CONTROL_SELECTOR("onClickBuileInfor", onClickBuileInfor);
    return WarBuildInfoPopUpView::onResolveCCBCCControlSelector(target, selectorName);
}
