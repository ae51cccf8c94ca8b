#include "view/dialog/alliance/TerritoryResourceInfoView.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "Ext/AutoSafeRef.h"
#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRCommonUtilsVisual.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/GUI/HVRTouchUtils.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRNumberText.h"
#include "command/KingdomCommands.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRWorldSeam.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"
#include "model/HVRWorldCityInfo.h"
#include "scene/world/HVRWorldController.h"
#include "view/dialog/HVRYesNoDlg.h"

using namespace engine;
namespace H = HVRRecordHelpers;

namespace {

const Color3B kPointText(52, 24, 7);
const Color3B kPointButton(219, 207, 197);

double pointNow() { return HVRGlobalData::shared()->getTimeStamp(); }

}  // namespace

// --- shared ---

std::string TerritoryResourceInfoView::resourceName(int type) {
    static const char* const kNames[4] = {"115377", "115379", "115378", "115376"};
    return type >= 0 && type < 4 ? H::text(kNames[type]) : std::string();
}

std::string TerritoryResourceInfoView::nameLine(const HVRWorldCityInfo& tile) {
    const Vec2 point = HVRWorldController::getInstance()->getPointByIndex(static_cast<int>(tile.cityIndex));
    return "(" + tile.tabbr + ")" + " " + resourceName(tile.areaDetail.resourceType) + " " + "(" +
           std::to_string(static_cast<long>(point.x)) + "," + std::to_string(static_cast<long>(point.y)) + ")";
}

int64_t TerritoryResourceInfoView::remaining(const HVRWorldCityInfo& tile, double now) {
    const auto& area = tile.areaDetail;
    return std::max<int64_t>(0, H::truncToInt64(static_cast<double>(area.total) - (now - area.gatherStart) * area.gatherSpeed));
}

double TerritoryResourceInfoView::raisedDefence(const HVRWorldCityInfo& tile, double now) {
    const auto& area = tile.areaDetail;
    double defence = static_cast<double>(area.defence) + (now - area.startTime) * area.buildSpeed;
    if (area.maxDefence > 0) defence = std::min(defence, static_cast<double>(area.maxDefence));
    return std::isfinite(defence) ? std::max(0.0, defence) : 0.0;
}

HVRWorldCityInfo* TerritoryResourceInfoView::lookUp(uint32_t index) {
    auto& table = HVRWorldController::getInstance()->cityTable;
    auto found = table.find(index);
    return found == table.end() ? nullptr : &found->second;
}

void TerritoryResourceInfoView::showWithdrawQuestion(const char* key, uint32_t index, std::function<void()> yes,
                                                     std::function<void()> no) {
    const HVRWorldCityInfo* tile = lookUp(index);
    HVRYesNoDlg::marchAlertShow(H::text(key, {tile ? resourceName(tile->areaDetail.resourceType) : std::string()}),
                                std::move(yes), std::move(no));
}

void TerritoryResourceInfoView::sendWithdraw(uint32_t index) {
    // The server checks the rights again.
    const HVRWorldCityInfo* tile = lookUp(index);
    if (!tile || tile->superMineOwnerUid.empty()) return;
    const uint32_t main = tile->parentCityIndex > 0 ? static_cast<uint32_t>(tile->parentCityIndex) : tile->cityIndex;
    (new WorldTerritoryResCancelCommand(tile->superMineOwnerUid, static_cast<int>(main), tile->areaDetail.resourceType))
            ->sendAndRelease();
    HVRDialogController::getInstance()->removeAllDialog();
}

bool TerritoryResourceInfoView::hintRank(ControlButton* button, Touch* touch) {
    if (!button || button->isEnabled() || !isTouchInside(button, touch)) return false;
    if (HVRGlobalData::shared()->playerInfo.allianceInfo.rank > 3) return false;
    HVRCommonUtils::flyHint("", "", H::text("115286"), 2, 3, 0, true);
    return true;
}

// --- the summary ---

TerritoryResourceInfoView* TerritoryResourceInfoView::create(HVRWorldCityInfo& tile) {
    auto* view = new (std::nothrow) TerritoryResourceInfoView(tile.cityIndex);
    if (!view) return nullptr;
    return autoreleasedOrNull(view, view->init());
}

TerritoryResourceInfoView::~TerritoryResourceInfoView() {
    if (m_sheetsHeld)
        for (int sheet : {502, 504}) HVRLoadSprite::doResourceByCommonIndex(sheet, false);
}

bool TerritoryResourceInfoView::init() {
    if (!HVRBaseDialog::init()) return false;
    for (int sheet : {502, 504}) HVRLoadSprite::doResourceByCommonIndex(sheet, true);
    m_sheetsHeld = true;
    if (HVRWorldSeam* scene = HVRWorldSeam::current()) scene->hideDirection();
    Node* root = CCBLoadFile(kLayout, this, this);
    if (!root) return false;
    setContentSize(root->getContentSize());
    refreshView();
    return true;
}

void TerritoryResourceInfoView::refreshView() {
    const HVRWorldCityInfo* tile = lookUp(m_tileIndex);
    if (!tile) return;
    const int state = tile->areaDetail.state;
    const double now = pointNow();
    if (m_nameAndLevelText) m_nameAndLevelText->setString(nameLine(*tile));
    if (state == 3 || state == 4 || state == 6) {
        if (m_icon) {
            m_icon->removeAllChildren();
            if (Sprite* icon = HVRLoadSprite::createSprite(HVRCommonUtils::getResourceIconByType(tile->areaDetail.resourceType))) {
                HVRCommonUtils::setSpriteMaxSize(icon, 30);
                m_icon->addChild(icon);
            }
        }
        if (m_capLabel) m_capLabel->setString(H::text("115382", {""}));
        if (m_icon && m_capLabel)
            m_icon->setPositionX(static_cast<float>(static_cast<int>(m_capLabel->getPositionX() +
                                                                     m_capLabel->getContentSize().width * m_capLabel->getOriginScaleX())) + 20);
        if (m_capText) {
            m_capText->setString(CC_CMDITOAL(static_cast<long>(remaining(*tile, now))));
            if (m_icon) m_capText->setPositionX(m_icon->getPositionX() + 20);
        }
        if (m_speedText) m_speedText->setString(H::text("108869", {"0"}));
        if (m_alreadyGetText) m_alreadyGetText->setString(H::text("108868", {"0"}));
        for (HVRLabel* label : {m_defLabel.get(), m_timeLabel.get()})
            if (label) label->setVisible(false);
    } else if (state == 0 || state == 1) {
        if (m_icon) {
            m_icon->removeAllChildren();
            m_icon->setVisible(false);
        }
        for (HVRLabel* label : {m_capLabel.get(), m_capText.get(), m_speedText.get(), m_alreadyGetText.get()})
            if (label) label->setVisible(false);
        const double defence = state == 0 ? raisedDefence(*tile, now) : static_cast<double>(tile->areaDetail.defence);
        if (m_defLabel) m_defLabel->setString(H::text("115345", {CC_CMDITOAL(static_cast<long>(H::truncToInt64(defence)))}));
        if (m_timeLabel && state == 1) m_timeLabel->setString(H::text("115306"));
    }
    for (HVRLabel* label : {m_capLabel.get(), m_capText.get(), m_speedText.get(), m_alreadyGetText.get(),
                            m_defLabel.get(), m_timeLabel.get()})
        if (label) label->setColor(kPointText);
    if (m_smalIntoTxt) m_smalIntoTxt->setString(H::text("135010"));
    if (m_withdrawBtn) {
        m_withdrawBtn->setVisible(true);
        m_withdrawBtn->setEnabled(HVRGlobalData::shared()->playerInfo.allianceInfo.rank >= 4);
    }
    if (m_withdrawLabel) {
        m_withdrawLabel->setString(H::text("115343"));
        m_withdrawLabel->setColor(kPointButton);
    }
    update(0);
}

void TerritoryResourceInfoView::update(float) {
    const HVRWorldCityInfo* tile = lookUp(m_tileIndex);
    if (!tile || tile->areaDetail.state != 0 || !m_timeLabel) return;
    m_timeLabel->setString(H::text("115305") + ": " +
                           HVRCommonUtils::timeLeftToCountDown(H::truncToInt(tile->areaDetail.updateTime - pointNow()), ":"));
}

void TerritoryResourceInfoView::onEnter() {
    HVRBaseDialog::onEnter();
    setTouchEnabled(true);
    scheduleUpdate();
}

void TerritoryResourceInfoView::onExit() {
    unscheduleAllCallbacks();
    if (HVRWorldSeam* scene = HVRWorldSeam::current()) scene->refreshDirection();
    setTouchEnabled(false);
    HVRBaseDialog::onExit();
}

void TerritoryResourceInfoView::closeOnce() {
    if (m_closed) return;
    m_closed = true;
    AutoSafeRef keep(this);
    closeSelf();
}

void TerritoryResourceInfoView::onTouchEnded(Touch* touch, Event*) {
    AutoSafeRef keep(this);
    if (hintRank(m_withdrawBtn.get(), touch)) return;
    if (!m_buildBG || !isTouchInside(m_buildBG.get(), touch)) closeOnce();
}

void TerritoryResourceInfoView::onWithdrawBtnClick(Ref*, Control::EventType) { askWithdraw(this, m_tileIndex); }

void TerritoryResourceInfoView::secondConfirm() { askAgain(this, m_tileIndex); }

void TerritoryResourceInfoView::withDraw() { sendWithdraw(m_tileIndex); }

bool TerritoryResourceInfoView::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_nameAndLevelText", HVRLabel*, m_nameAndLevelText);
    HVR_BIND_MEMBER("m_capText", HVRLabel*, m_capText);
    HVR_BIND_MEMBER("m_speedText", HVRLabel*, m_speedText);
    HVR_BIND_MEMBER("m_alreadyGetText", HVRLabel*, m_alreadyGetText);
    HVR_BIND_MEMBER("m_capLabel", HVRLabel*, m_capLabel);
    HVR_BIND_MEMBER("m_defLabel", HVRLabel*, m_defLabel);
    HVR_BIND_MEMBER("m_timeLabel", HVRLabel*, m_timeLabel);
    HVR_BIND_MEMBER("m_smalIntoTxt", HVRLabel*, m_smalIntoTxt);
    HVR_BIND_MEMBER("m_withdrawLabel", HVRLabel*, m_withdrawLabel);
    HVR_BIND_MEMBER("m_icon", Node*, m_icon);
    HVR_BIND_MEMBER("m_buildBG", Node*, m_buildBG);
    HVR_BIND_MEMBER("m_withdrawBtn", ControlButton*, m_withdrawBtn);
    return false;
}

SelectorResolver::ControlHandler TerritoryResourceInfoView::onResolveCCBCCControlSelector(Ref* target,
                                                                                         const std::string& selectorName) {
    HVR_BIND_SELECTOR_TARGET_CHECK();
    HVR_BIND_CONTROL_SELECTOR("onWithdrawBtnClick", onWithdrawBtnClick);
    return {};
}
