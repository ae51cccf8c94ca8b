/*
 * Shows a ring for one march on the world map, with its owner, its destination or time left, and
 * the orders open to the player. The panel keeps the march's uuid and looks the march up again
 * whenever it needs it, because the march can leave the table while the panel is open. After init
 * sets the texts and buttons, a tick every 0.2 s rewrites the text and closes the panel once the
 * march has ended or gone. The orders open a dialog or go to the world scene, then close the
 * panel, which also ends the following of the march.
 */
#include "view/world/HVRTroopInfoPanel.h"

#include <cstdio>

#include "Ext/AutoSafeRef.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/GUI/HVRTouchUtils.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRGATrackingController.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRSoundController.h"
#include "controller/HVRWorldSeam.h"
#include "model/HVRGlobalData.h"
#include "model/HVRMarchInfo.h"
#include "model/HVRRecordHelpers.h"
#include "scene/world/HVRWorldController.h"
#include "view/dialog/HVRUseCDToolDlg.h"
#include "view/dialog/HVRUseToolDlg.h"
#include "view/world/HVRTroopInfoDlg.h"

using namespace engine;
namespace H = HVRRecordHelpers;

namespace {

void sound(const char* name) { HVRSoundController::sharedSound()->playEffects(name); }

// The analytics name of an order on the march: the commander's, a scout's, a gathering's, a
// trade's (target type 2), else a plain march's.
std::string orderScreen(const HVRMarchInfo& m, const char* order) {
    // The first match wins, so the march type outranks the target: a scout sent to a target of
    // type 3 still reports "PScoutMarch_Speedup".
    const char* kind = m.marchType == 10 ? "PMarchCmdr" : m.marchType == 1 ? "PScoutMarch"
                       : m.targetType == 3 ? "PGatherMarch" : m.targetType == 2 ? "Ptroop" : "PMarch";
    return std::string(kind) + "_" + order;
}

}  // namespace

HVRTroopInfoPanel* HVRTroopInfoPanel::create(const std::string& uuid) {
    HVRWorldCityInfo& tile = HVRWorldController::getInstance()->cityTable[0];
    auto* panel = new HVRTroopInfoPanel(tile, uuid);
    return autoreleasedOrNull(panel, panel->init());
}

// The pointer belongs to the controller's table and is null for a march that is gone, so fetch it
// afresh in each handler and do not store it.
HVRMarchInfo* HVRTroopInfoPanel::march() const {
    const auto& marches = HVRWorldController::getInstance()->marchs;
    auto it = marches.find(m_uuid);
    return it == marches.end() ? nullptr : it->second.get();
}

bool HVRTroopInfoPanel::init() {
    if (!HVRBaseTile::init()) return false;
    HVRWorldController* world = HVRWorldController::getInstance();
    HVRMarchInfo* m = march();
    // A march that is missing or has no time left makes init fail, before the sound is played or
    // anything is laid out.
    if (!m || !(m->endTime - world->getTime() > 0)) return false;
    sound("world_march");

    if (HVRLabel* name = getNameAndAlliance()) {
        name->setString(m->allianceShortName.empty() ? m->ownerName
                                                     : "(" + m->allianceShortName + ")" + m->ownerName);
        name->setPositionX(0);
        // This shift and the one of the tile point are relative to where the base init put the
        // labels, so they must run once, after it.
        name->setPositionY(name->getPositionY() - 2);
    }
    if (Scale9Sprite* bg = getInfoBG()) bg->setScaleY(1.05f);
    if (HVRLabel* point = getTilePoint()) point->setPosition(-5, point->getPositionY() - 14);
    if (Sprite* fave = getFaveIcon()) fave->setVisible(false);
    if (Node* add = getAddNode()) add->setVisible(false);
    setPosition(0, getContentSize().height * 0.125f);

    // setButtons reads m_own, so it has to be settled before that call, including the rally case
    // below.
    m_own = m->ownerType == 0;
    if (!m_own && m->marchType == 4) {
        // A rally led by another: own when the first march that joined it is the player's.
        for (const auto& entry : world->marchs) {
            const HVRMarchInfo* other = entry.second.get();
            if (other && other->team == m->uuid && other->uuid != m->uuid) {
                m_own = other->ownerType == 0;
                break;
            }
        }
    }
    setButtons(*m);
    if (m_own) {
        HVRGATrackingController::changeScreen(m->marchType == 10 ? "PMarchCmdr" : m->marchType == 1 ? "PScoutMarch"
                                              : m->targetType == 3 ? "PGatherMarch" : "PMarch", false);
    } else if (m->marchType == 10) {
        // For marches that are not the player's, just types 10 and 9 report a screen.
        HVRGATrackingController::changeScreen("OthPMarchCmdr", false);
    } else if (m->marchType == 9) {
        HVRGATrackingController::changeScreen("ZombieMarch", false);
    }
    // Fills in the text at once; otherwise the panel would show without it until the first tick.
    timeCount();
    return true;
}

void HVRTroopInfoPanel::setButtons(const HVRMarchInfo& m) {
    auto button = [this](int slot, const char* text, Control::Handler handler, TileButtonState state) {
        setButtonName(slot, H::text(text));
        setButtonCallback(slot, std::move(handler));
        setButtonState(slot, state);
    };
    auto speedUp = [this](Ref* s, Control::EventType e) { clickSpeedUp(s, e); };
    auto recall = [this](Ref* s, Control::EventType e) { onCallBackClick(s, e); };
    auto details = [this](Ref* s, Control::EventType e) { onMarchInfoClick(s, e); };
    const HVRPlayerInfo& player = HVRGlobalData::shared()->playerInfo;
    // Tested before ownership, so a type 8 march against the player's alliance offers its details
    // although another player or a monster leads it.
    if (player.isInAlliance() && m.marchType == 8 && m.targetAlliance == player.getAllianceId()) {
        showButtons(1);
        button(1, "108557", [this](Ref* s, Control::EventType e) { onMarchInfoHeiqishiClick(s, e); }, TileReinforce);
        return;
    }
    if (!m_own) {
        showButtons(0);
        return;
    }
    if (m.marchType == 10) {
        showButtons(1);
        button(1, "108558", speedUp, TileTroopPanel1);
    } else if (m.state == 2) {
        showButtons(2);
        button(3, "108558", speedUp, TileTroopPanel1);
        button(2, "108557", details, TileTroopDetail);
    } else {
        showButtons(3);
        button(3, "108558", speedUp, TileTroopPanel1);
        if (m.marchType == 1 || m.marchType == 3) {
            button(2, "108556", recall, TileTroopPanel2);
        } else {
            button(2, "108557", details, TileTroopDetail);
            // Both captions lead to the same handler, which picks the rally or the plain command
            // by march type. Type 5 gets no recall.
            if (m.marchType == 4) button(1, "115191", recall, TileTroopPanel2);
            else if (m.marchType != 5) button(1, "108556", recall, TileTroopPanel2);
        }
    }
    // The buttons in use: slot 1 alone, slots 3 and 2 as a pair, all three.
    for (int slot = m_buttonCount == 2 ? 2 : 1; slot <= (m_buttonCount == 1 ? 1 : 3); ++slot)
        if (ControlButton* b = getButton(slot)) b->setTouchPriority(1);
}

void HVRTroopInfoPanel::showButtons(int count) {
    // Remembered because the loop at the end of setButtons derives the slots in use from it.
    m_buttonCount = count;
    setButtonCount(count);
}

void HVRTroopInfoPanel::timeCount(float) {
    HVRWorldController* world = HVRWorldController::getInstance();
    const HVRMarchInfo* m = march();
    const double now = world->getTime();
    // Covers a march removed from the table as well as one whose end time has come. The return
    // matters, since m may be null here.
    if (!m || !(m->endTime > now)) {
        closeThis();
        return;
    }
    std::string text;
    // State 0 has a caption by march type and state 2 one of its own; other states show the second
    // line alone.
    if (m->state == 0) text = H::text(m->marchType == 3 ? "102280" : m->marchType == 1 ? "108539" : "108562") + "\n";
    else if (m->state == 2) text = H::text("108572") + "\n";
    // This tests the owner and not m_own: a rally led by another player shows the countdown even
    // when the player has joined it.
    if (m->ownerType == 0) {
        const Vec2 tile = world->getPointByIndex(m->endPointIndex);
        char buffer[96];
        // "%.f" prints no decimals, so the line reads like "To X:512, Y:300".
        std::snprintf(buffer, sizeof buffer, "To X:%.f, Y:%.f", tile.x, tile.y);
        text += buffer;
    } else {
        const double seconds = (m->endTime - now) / 1000;
        // Times are in milliseconds: 90500 left becomes 90 seconds. The limit is applied before
        // the cast because converting a double beyond the int range is undefined.
        text += HVRCommonUtils::timeLeftToCountDown(seconds < 2147483647.0 ? static_cast<int>(seconds) : 2147483647, ":");
    }
    if (HVRLabel* point = getTilePoint()) point->setString(text);
}

void HVRTroopInfoPanel::clickSpeedUp(Ref*, Control::EventType) {
    sound("ui_confirm");
    const HVRMarchInfo* m = march();
    // The name is built while the march can still be read, and a plain one stands in if it is
    // already gone. Being a local string, it stays usable after closeThis, when the panel itself
    // may no longer exist.
    const std::string screen = m ? orderScreen(*m, "Speedup") : "PMarch_Speedup";
    if (HVRUseCDToolDlg* dialog = HVRUseCDToolDlg::create(m_uuid, -1))
        HVRDialogController::getInstance()->addDialogInView(dialog, true, false, false);
    closeThis();
    HVRGATrackingController::changeScreen(screen, false);
}

void HVRTroopInfoPanel::onCallBackClick(Ref*, Control::EventType) {
    sound("ui_confirm");
    const HVRMarchInfo* m = march();
    // Without a march there is nothing to recall. The panel stays open here and the next tick
    // closes it.
    if (!m) return;
    const std::string screen = orderScreen(*m, "Recall");
    Dictionary* info = Dictionary::create();
    info->setObject(String::create(m_uuid), "marchId");
    // In state 1 the recall goes straight to the world scene. In other states it passes through
    // the tool dialog, which receives the command name and the same "marchId" dictionary.
    if (m->state == 1) {
        if (HVRWorldSeam* world = HVRWorldSeam::current()) world->afterMarchCancel(info);
    } else if (HVRUseToolDlg* dialog = HVRUseToolDlg::create(m->marchType == 4 ? "march.cancel.rally" : "march.cancel", info, "")) {
        HVRDialogController::getInstance()->addDialogInView(dialog, true, false, false);
    }
    closeThis();
    HVRGATrackingController::changeScreen(screen, false);
}

// Without a current world no dialog is made and the panel just closes. The uuid is handed over
// before closeThis, after which no member may be touched.
void HVRTroopInfoPanel::openDetails(bool monster) {
    if (HVRWorldSeam* world = HVRWorldSeam::current()) {
        sound("ui_confirm");
        world->addDialog(HVRTroopInfoDlg::create(m_uuid, monster));
    }
    closeThis();
}

void HVRTroopInfoPanel::onMarchInfoClick(Ref*, Control::EventType) {
    openDetails(false);
    HVRGATrackingController::changeScreen("PMarch_Troops", false);
}

// Passing true makes the dialog show one monster cell with the summed count instead of a cell per
// soldier type.
void HVRTroopInfoPanel::onMarchInfoHeiqishiClick(Ref*, Control::EventType) { openDetails(true); }

void HVRTroopInfoPanel::closeThis() {
    // The base close can drop the last reference to the panel, so this one holds it until the
    // method is done.
    AutoSafeRef keep(this);
    HVRBaseTile::closeThis();
    if (HVRWorldSeam* world = HVRWorldSeam::current()) world->stopFollowingMarch();
}

void HVRTroopInfoPanel::onEnter() {
    HVRBaseTile::onEnter();
    // Scheduled on entering and removed in onExit, so the tick runs just while the panel is on
    // stage.
    schedule([this](float dt) { timeCount(dt); }, 0.2f, kTickKey);
}

void HVRTroopInfoPanel::onExit() {
    unscheduleAllCallbacks();
    HVRBaseTile::onExit();
}

// Returning false over a visible button leaves the touch to that button. A touch elsewhere is
// claimed, and lifting the finger then closes the panel through onTouchEnded; hidden buttons do
// not count.
bool HVRTroopInfoPanel::onTouchBegan(Touch* touch, Event*) {
    for (int slot = 1; slot <= 3; ++slot)
        if (ControlButton* b = getButton(slot))
            if (b->isVisible() && isTouchInside(b, touch)) return false;
    return true;
}

void HVRTroopInfoPanel::onTouchEnded(Touch*, Event*) { closeThis(); }
