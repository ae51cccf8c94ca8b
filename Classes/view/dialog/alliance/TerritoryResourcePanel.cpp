/*
 * Holds the life cycle, arithmetic and tear-down shared by the resource point panels. A derived
 * init calls initPanel, which loads the layout and so binds the members; onEnter then starts
 * touches and frame updates, and onExit stops them. Every read of the record goes through lookUp,
 * so a vanished tile shows as null rather than a stale pointer. The tear-down runs from
 * onWithdrawBtnClick through secondConfirm to withDraw, and its callbacks keep the already closed
 * panel alive between the questions.
 */
#include "view/dialog/alliance/TerritoryResourcePanel.h"

#include <algorithm>
#include <cmath>

#include "Ext/AutoSafeRef.h"
#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRTouchUtils.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/GUI/HVRCommonUtilsVisual.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRNumberText.h"
#include "command/KingdomCommands.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRWorldSeam.h"
#include "model/HVRAllianceTerritoryInfo.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"
#include "model/HVRWorldCityInfo.h"
#include "scene/world/HVRWorldController.h"
#include "view/dialog/HVRYesNoDlg.h"

using namespace engine;
namespace H = HVRRecordHelpers;

namespace {

constexpr int kPanelSheets[] = {502, 504};
const Color3B kWithdrawTitle(219, 207, 197);

}  // namespace

// The flag matters because initPanel can fail in the base init, before the sheets were taken; such
// a panel must not give back what it never took.
TerritoryResourcePanel::~TerritoryResourcePanel() {
    if (m_sheetsHeld)
        for (int sheet : kPanelSheets) HVRLoadSprite::doResourceByCommonIndex(sheet, false);
}

bool TerritoryResourcePanel::initPanel(const char* layout) {
    if (!HVRBaseDialog::init()) return false;
    for (int sheet : kPanelSheets) HVRLoadSprite::doResourceByCommonIndex(sheet, true);
    // Set before the layout is loaded, so a panel that fails there still gives its sheets back in
    // the destructor.
    m_sheetsHeld = true;
    if (HVRWorldSeam* scene = HVRWorldSeam::current()) scene->hideDirection();
    Node* root = CCBLoadFile(layout, this, this);
    if (!root) return false;
    setContentSize(root->getContentSize());
    return true;
}

std::string TerritoryResourcePanel::resourceName(int type) {
    const char* key = HVRAllianceTerritoryInfo::resourcePointNameKey(type);
    return key ? H::text(key) : std::string();
}

std::string TerritoryResourcePanel::nameLine(const HVRWorldCityInfo& tile) {
    const Vec2 point = HVRWorldController::getInstance()->getPointByIndex(static_cast<int>(tile.cityIndex));
    return "(" + tile.tabbr + ")" + " " + resourceName(tile.areaDetail.resourceType) + " " + "(" +
           std::to_string(static_cast<long>(point.x)) + "," + std::to_string(static_cast<long>(point.y)) + ")";
}

int64_t TerritoryResourcePanel::remaining(const HVRWorldCityInfo& tile, double now) {
    const auto& area = tile.areaDetail;
    // The stock falls in a straight line from gatherStart. A total of 1000 at 2.5 per second
    // leaves 750 after 100 seconds and 0 from 400 seconds on. Fractions are cut, not rounded.
    return std::max<int64_t>(0, H::truncToInt64(static_cast<double>(area.total) - (now - area.gatherStart) * area.gatherSpeed));
}

double TerritoryResourcePanel::raisedDefence(const HVRWorldCityInfo& tile, double now) {
    const auto& area = tile.areaDetail;
    double defence = static_cast<double>(area.defence) + (now - area.startTime) * area.buildSpeed;
    // A maximum of 0 or less counts as unknown and sets no cap.
    if (area.maxDefence > 0) defence = std::min(defence, static_cast<double>(area.maxDefence));
    // A value that is not finite becomes 0. NaN passes through std::min unchanged when it is the
    // first argument, so it still reaches this test.
    return std::isfinite(defence) ? std::max(0.0, defence) : 0.0;
}

HVRWorldCityInfo* TerritoryResourcePanel::lookUp(uint32_t index) {
    // Uses find rather than operator[], which would add an empty record for an unknown index. The
    // pointer refers into the table, so fetch it again on each use instead of storing it.
    auto& table = HVRWorldController::getInstance()->cityTable;
    auto found = table.find(index);
    return found == table.end() ? nullptr : &found->second;
}

double TerritoryResourcePanel::now() { return HVRGlobalData::shared()->getTimeStamp(); }

void TerritoryResourcePanel::showCountdown() const {
    const HVRWorldCityInfo* tile = getTile();
    if (!tile || tile->areaDetail.state != 0 || !m_timeLabel) return;
    m_timeLabel->setString(H::text("115305") + ": " +
                     HVRCommonUtils::timeLeftToCountDown(H::truncToInt(tile->areaDetail.updateTime - now()), ":"));
}

void TerritoryResourcePanel::showRemaining(const HVRWorldCityInfo& tile, double now) {
    if (m_icon) {
        // Emptied first, so that a repeated refresh does not stack pictures.
        m_icon->removeAllChildren();
        if (Sprite* icon = HVRLoadSprite::createSprite(HVRCommonUtils::getResourceIconByType(tile.areaDetail.resourceType))) {
            HVRCommonUtils::setSpriteMaxSize(icon, 30);
            m_icon->addChild(icon);
        }
    }
    if (m_capLabel) m_capLabel->setString(H::text("115382", {""}));
    // The label's width depends on its text, so this has to follow setString above. With the label
    // at x 40, a width of 100 and a scale of 0.5, the icon goes to 90 + 20 = 110 and the quantity
    // to 130.
    if (m_icon && m_capLabel)
        m_icon->setPositionX(static_cast<float>(static_cast<int>(
                                     m_capLabel->getPositionX() + m_capLabel->getContentSize().width * m_capLabel->getOriginScaleX())) +
                             20);
    if (m_capText) {
        m_capText->setString(CC_CMDITOAL(static_cast<long>(remaining(tile, now))));
        if (m_icon) m_capText->setPositionX(m_icon->getPositionX() + 20);
    }
}

void TerritoryResourcePanel::showWithdraw(const Color3B& noteColour) {
    if (m_smalIntoTxt) {
        m_smalIntoTxt->setString(H::text("135010"));
        m_smalIntoTxt->setColor(noteColour);
    }
    if (m_withdrawBtn) {
        m_withdrawBtn->setVisible(true);
        // A lower rank still sees the button, disabled; onTouchEnded answers a touch on it with a
        // hint.
        m_withdrawBtn->setEnabled(HVRGlobalData::shared()->playerInfo.allianceInfo.rank >= 4);
    }
    if (m_withdrawLabel) {
        m_withdrawLabel->setString(H::text("115343"));
        m_withdrawLabel->setColor(kWithdrawTitle);
    }
}

void TerritoryResourcePanel::onEnter() {
    HVRBaseDialog::onEnter();
    setTouchEnabled(true);
    scheduleUpdate();
}

void TerritoryResourcePanel::onExit() {
    // Stops the update scheduled in onEnter along with any other callback scheduled on the panel.
    unscheduleAllCallbacks();
    if (HVRWorldSeam* scene = HVRWorldSeam::current()) scene->refreshDirection();
    setTouchEnabled(false);
    HVRBaseDialog::onExit();
}

void TerritoryResourcePanel::closeOnce() {
    if (m_closed) return;
    // Set before closeSelf, so a call that comes back in while closing returns at once. The
    // reference below keeps the panel alive until this method ends, even if closing drops the last
    // other one.
    m_closed = true;
    AutoSafeRef keep(this);
    closeSelf();
}

void TerritoryResourcePanel::onTouchEnded(Touch* touch, Event*) {
    AutoSafeRef keep(this);
    ControlButton* button = m_withdrawBtn.get();
    // Tested before the outside check, so touching the disabled button shows the hint and leaves
    // the panel open. The rank is read afresh: if it has risen to 4 since the button was set up,
    // no hint appears and the touch goes on to the check below.
    if (button && !button->isEnabled() && isTouchInside(button, touch) &&
        HVRGlobalData::shared()->playerInfo.allianceInfo.rank <= 3) {
        HVRCommonUtils::flyHint("", "", H::text("115286"), 2, 3, 0, true);
        return;
    }
    // Without a bound m_buildBG every touch that gets here closes the panel.
    if (!m_buildBG || !isTouchInside(m_buildBG.get(), touch)) closeOnce();
}

void TerritoryResourcePanel::ask(const char* key, std::function<void()> yes) {
    HVRSafeObject<TerritoryResourcePanel> keep(this);
    // Looked up anew for each question, as the tile may have gone since the last one. The question
    // is then still asked, with an empty resource name.
    const HVRWorldCityInfo* tile = getTile();
    HVRYesNoDlg::marchAlertShow(H::text(key, {tile ? resourceName(tile->areaDetail.resourceType) : std::string()}),
                                std::move(yes), [keep] { keep->closeOnce(); });
}

void TerritoryResourcePanel::onWithdrawBtnClick(Ref*, Control::EventType) {
    // Taken before closeOnce, because the panel is used again after it has closed. The copy in the
    // callback holds it until the question lets go of its callbacks.
    HVRSafeObject<TerritoryResourcePanel> keep(this);
    closeOnce();
    ask("115344", [keep] { keep->secondConfirm(); });
}

void TerritoryResourcePanel::secondConfirm() {
    HVRSafeObject<TerritoryResourcePanel> keep(this);
    ask("115355", [keep] { keep->withDraw(); });
}

void TerritoryResourcePanel::withDraw() {
    // The server checks the rights again.
    const HVRWorldCityInfo* tile = getTile();
    if (!tile || tile->superMineOwnerUid.empty()) return;
    // A parent index above 0 names the main tile. Tile 5003 with parent 5001 sends 5001; with
    // parent 0 it sends 5003 itself.
    const uint32_t main = tile->parentCityIndex > 0 ? static_cast<uint32_t>(tile->parentCityIndex) : tile->cityIndex;
    (new WorldTerritoryResCancelCommand(tile->superMineOwnerUid, static_cast<int>(main), tile->areaDetail.resourceType))
            ->sendAndRelease();
    HVRDialogController::getInstance()->removeAllDialog();
}

// The strings must match the member names in the layouts. A member that a layout lacks stays null,
// which is why the methods above test each one before use.
bool TerritoryResourcePanel::bindShared(const std::string& memberName, Node* node) {
    HVR_BIND_MEMBER("m_buildBG", Node*, m_buildBG);
    HVR_BIND_MEMBER("m_withdrawBtn", ControlButton*, m_withdrawBtn);
    HVR_BIND_MEMBER("m_smalIntoTxt", HVRLabel*, m_smalIntoTxt);
    HVR_BIND_MEMBER("m_withdrawLabel", HVRLabel*, m_withdrawLabel);
    HVR_BIND_MEMBER("m_icon", Node*, m_icon);
    HVR_BIND_MEMBER("m_nameAndLevelText", HVRLabel*, m_nameAndLevelText);
    HVR_BIND_MEMBER("m_capLabel", HVRLabel*, m_capLabel);
    HVR_BIND_MEMBER("m_capText", HVRLabel*, m_capText);
    HVR_BIND_MEMBER("m_speedText", HVRLabel*, m_speedText);
    HVR_BIND_MEMBER("m_alreadyGetText", HVRLabel*, m_alreadyGetText);
    HVR_BIND_MEMBER("m_defLabel", HVRLabel*, m_defLabel);
    HVR_BIND_MEMBER("m_timeLabel", HVRLabel*, m_timeLabel);
    return false;
}
