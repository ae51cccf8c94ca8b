/*
 * Lets the player preview the alliance's castle in another colour and buy the change. Opening
 * loads the art, draws the castle with a tinted overlay and fills the strip around the colour now
 * in the player's data. A tap is tested against that colour's requirements, and only a passing one
 * moves the selection and retints the overlay. The change button sends the selection through the
 * shared picker base, which calls applyChange() on success; only there is the stored colour
 * altered and announced.
 */
#include "view/dialog/alliance/HVRAllianceChangeColor.h"

#include <vector>

#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRAllianceStateNotifications.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRNotificationCenter.h"
#include "controller/HVRAllianceManager.h"
#include "controller/HVRBuildingController.h"
#include "controller/HVRScienceController.h"
#include "controller/HVRSceneController.h"
#include "controller/HVRSoundController.h"
#include "controller/HVRWorldSeam.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"
#include "view/dialog/alliance/HVRAllianceManageSteps.h"

using namespace engine;
using HVRRecordHelpers::text;

namespace {

constexpr int kWorldSheet = 5;

HVRPlayerInfo& player() { return HVRGlobalData::shared()->playerInfo; }

}  // namespace

// ============================== ColorCell ==============================

ColorCell* ColorCell::create(int index, int selectedIndex) {
    return filledStripCell(new ColorCell(), index, selectedIndex);
}

// A recycled cell still holds its former children, so it is emptied first. The frame is added to
// unselected cells too, only hidden, because moveFrameTo() finds it by tag and just switches its
// visibility.
void ColorCell::setData(int index, int selectedIndex) {
    removeAllChildren();
    if (index < 0 || index >= HVRAllianceChangeColor::kColorCount) return;
    if (Scale9Sprite* frame = HVRLoadSprite::createScale9Sprite("rect.png")) {
        frame->setAnchorPoint(Vec2::ZERO);
        frame->setPreferredSize(Size(132, 140));
        frame->setVisible(index == selectedIndex);
        addChild(frame, 1, HVRAllianceStripPicker::kFrameTag);
    }
    if (Sprite* swatch = HVRLoadSprite::createSprite("item_color_0" + std::to_string(index) + ".png")) {
        swatch->setAnchorPoint(Vec2::ZERO);
        addChild(swatch, 0);
    }
}

// ============================== HVRAllianceChangeColor ==============================

int HVRAllianceChangeColor::price() { return alliancemanage::allianceCost(7); }

// A smaller place is better, a larger point total is better, and equality passes both. With
// "guildrank" 10 and "guildscience" 500, place 10 with 500 points gives "|", while place 12 gives
// "500|10".
std::string HVRAllianceChangeColor::getTipsByPowerAndRank(int index) {
    const std::string item = "3300" + std::to_string(index);
    const std::string rank = HVRCommonUtils::getPropById(item, "guildrank");
    const std::string science = HVRCommonUtils::getPropById(item, "guildscience");
    const long long apr = player().allianceInfo.apr;
    const int points = HVRScienceController::getInstance()->getTotalAllScPoints();
    if (apr <= HVRRecordHelpers::parseInt(rank) && points >= HVRRecordHelpers::parseInt(science)) return "|";
    return science + "|" + rank;
}

HVRAllianceChangeColor* HVRAllianceChangeColor::create() {
    auto* dialog = new HVRAllianceChangeColor();
    return autoreleasedOrNull(dialog, dialog->initDialog());
}

HVRAllianceChangeColor::~HVRAllianceChangeColor() {
    // Frees the sheet only when initDialog() loaded it, so the world's own copy is left alone.
    if (m_worldSheetLoaded) HVRLoadSprite::doResourceByWorldIndex(kWorldSheet, false);
}

bool HVRAllianceChangeColor::initDialog() {
    // The world keeps its own sheet; outside it the picker loads and frees it.
    const bool inWorld = HVRSceneController::getInstance()->getCurrentSceneId() == 11 && HVRWorldSeam::current();
    if (!inWorld) {
        HVRLoadSprite::doResourceByWorldIndex(kWorldSheet, true);
        m_worldSheetLoaded = true;
    }
    if (!initPicker()) return false;
    if (m_flagList) {
        m_flagList->setVisible(false);
        m_flagList->setContentSize(Size::ZERO);
    }
    const HVRAllianceInfo& alliance = player().allianceInfo;
    // Set before showStrip(), whose reload builds cells that read the selection to decide which
    // one shows its frame.
    m_selectedIndex = alliance.color;
    const int level = HVRBuildingController::getInstance()->getMainCityLv(true);
    const int faction = player().shili;
    if (m_icon) {
        if (Sprite* castle = HVRLoadSprite::createSprite(HVRCommonUtils::getCityUrlByLv(level, faction)))
            m_icon->addChild(castle);
        // Held in a member, unlike the castle below it, because each accepted tap recolours this
        // sprite alone.
        m_overlay = HVRLoadSprite::createSprite(HVRCommonUtils::getCityGrayUrlByLv(level, faction));
        if (m_overlay) {
            m_overlay->setColor(HVRCommonUtils::getBuildColor(m_selectedIndex, faction));
            m_icon->addChild(m_overlay.get(), 1);
        }
    }
    showStrip(price());
    return true;
}

void HVRAllianceChangeColor::onCellTapped(int index) {
    if (index < 0 || index >= kColorCount) return;
    const std::string tips = getTipsByPowerAndRank(index);
    // Anything longer than the bare "|" names unmet requirements. The selection, frame and tint
    // then stay on the earlier colour, and only the button is turned off.
    if (tips.size() > 1) {
        const std::vector<std::string> pieces = HVRRecordHelpers::split(tips, "|");
        if (pieces.size() == 2) HVRCommonUtils::flyText(HVRRecordHelpers::textFromOne("20000050", pieces));
        else HVRCommonUtils::flyText(text("32901011"));
        if (m_btnChange) m_btnChange->setEnabled(false);
    } else {
        moveFrameTo(index);
        HVRSoundController::sharedSound()->playEffects("ui_confirm");
        if (m_btnChange) m_btnChange->setEnabled(index != player().allianceInfo.color);
        if (m_overlay) m_overlay->setColor(HVRCommonUtils::getBuildColor(index, player().shili));
    }
    scrollToShow(index);
}

void HVRAllianceChangeColor::onChangeClick(Ref*, Control::EventType) {
    // Shown here only: the server checks the right and charges the gold.
    if (!HVRAllianceManager::getInstance()->checkRight(kRankChangeColor, player().allianceInfo.rank)) {
        HVRCommonUtils::flyText(text("32901008"));
        return;
    }
    if (player().gold < price()) {
        HVRCommonUtils::flyText(text("E100001"));
        return;
    }
    if (m_selectedIndex < 0 || isWaiting()) return;
    // Kept apart from the selection, which a tap can still move before the answer comes;
    // applyChange() stores this one.
    m_sentIndex = m_selectedIndex;
    sendChange("color", Integer::create(m_sentIndex));
}

void HVRAllianceChangeColor::applyChange() {
    // Said once the server agreed, not at the send.
    HVRCommonUtils::flyText(text("32901010"));
    player().allianceInfo.color = m_sentIndex;
    // Posted after the colour is stored, so an observer that reads the player's data finds the new
    // one.
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kChangeAllianceColor);
}
