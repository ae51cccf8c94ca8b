// The world scene's taps: the tile under a tap, the pop-up its city type opens (with its gates),
// the tap highlight and where pop-ups are put.

#include <cmath>
#include <string>

#include "Ext/HVRCityNotifications.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRNotificationCenter.h"
#include "Ext/HVRGATrackingController.h"
#include "controller/HVRBuildingController.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRGuideController.h"
#include "controller/HVRSoundController.h"
#include "model/HVRDictReader.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"
#include "model/HVRWorldCityInfo.h"
#include "scene/world/HVRDynamicTiledMap.h"
#include "scene/world/HVRWorldController.h"
#include "scene/world/HVRWorldScene.h"
#include "view/dialog/HVRYesNoDlg.h"
#include "view/dialog/kingdom/LittleWarNoticeInfoView.h"
#include "view/world/HVRBaseTile.h"
#include "view/world/HVRThroneTile.h"
#include "view/world/HVRThroneTileLittle.h"
#include "view/world/HVRTrebuchetTile.h"
#include "view/world/HVRTerritoryTile.h"
#include "view/world/HVRTilePopUps.h"
#include "view/world/HVRWildMonsterDlg.h"
#include "view/world/HVRWorldTileDialogs.h"
#include "view/dialog/allianceExplore/HVRMonsterAttackDetailDlg2.h"
#include "view/world/HVRActBossDlg.h"

using namespace engine;
namespace H = HVRRecordHelpers;

namespace {

// Half of a 256 by 128 tile. Taking both from a tile's view point gives the lower left corner of
// the box centred on it, which is where the highlight is anchored.
constexpr float kHalfTileWidth = 128;
constexpr float kHalfTileHeight = 64;

void sound(const char* name) { HVRSoundController::sharedSound()->playEffects(name); }
void screen(const char* name) { HVRGATrackingController::changeScreen(name, false); }
void hint(const std::string& text) { HVRCommonUtils::flyHint("", "", text, 0, 3.0f); }

// How a pop-up is shown.
enum class Kind { None, Ring, Dialog, FullScreen };

// What the switch in openTilePanel settled on. The popup can be null although a kind is set, so
// later steps test both; None means that nothing is left to show.
struct Choice {
    Kind kind = Kind::None;
    Node* popup = nullptr;
};

}  // namespace

// Made on first use, so callers in this file use the result without a null check.
Array* HVRWorldScene::getPopupViews() {
    if (!m_popupViews) m_popupViews = Array::create();
    return m_popupViews.get();
}

// The first HVRBaseTile on the pop-up layer, or null when there is no layer or no such child.
HVRBaseTile* HVRWorldScene::openRing() const {
    if (!m_popupLayer) return nullptr;
    for (Node* child : m_popupLayer->getChildren())
        if (auto* ring = dynamic_cast<HVRBaseTile*>(child)) return ring;
    return nullptr;
}

// The tile is fixed when the finger goes down. onSingleTouchEnd ignores its own point and opens
// this tile, so a small drift of the finger can't pick a neighbour.
void HVRWorldScene::onSingleTouchBegin(const Vec2& point) {
    if (isMiniMapModel()) return;
    touchedTile = HVRDynamicTiledMap::getTilePointByViewPoint(point);
}

void HVRWorldScene::onSingleTouchEnd(const Vec2&) {
    if (blockTileTap) return;
    if (isMiniMapModel() || HVRDialogController::getInstance()->getCurrDlgCount() > 0 || !isTouchEnabled()) return;
    openTilePanel(HVRWorldController::getIndexByPoint(touchedTile));
}

// Closes an open ring, picks a pop-up by city type, then shows it. Dialogs and full-screen views
// wait for the highlight to fade; rings open at once over a pulsing highlight. A type that is
// refused or not listed returns before clickedTiles is touched, so the next tap still works.
void HVRWorldScene::openTilePanel(unsigned index) {
    m_lastPopupChosen.clear();
    if (index < 1 || index > HVRWorldCityInfo::kMaxIndex) return;
    HVRWorldController* world = HVRWorldController::getInstance();
    HVRWorldCityInfo& info = world->cityTable[index];
    // A cityIndex of 0 marks an entry that isn't filled in yet. It is tested again further down,
    // so a tile that setInfo leaves at 0 opens nothing.
    if (info.cityIndex == 0) info.setInfo(index);

    // With a ring open, a tap on a type 0 tile only closes it. A tap on another type closes it and
    // goes on to open its own pop-up.
    if (HVRBaseTile* ring = openRing()) {
        ring->closeImmediately();
        if (info.cityType == 0) return;
    }
    getPopupViews()->removeAllObjects();
    // A tile still listed here means an earlier tap is being handled. This tap is dropped until
    // one of the addPopupView methods, addDialog or resetClickState empties the list.
    if (!clickedTiles.empty()) return;
    if (info.cityIndex == 0 || info.cityType > 24) return;

    HVRDialogController* dialogs = HVRDialogController::getInstance();
    const int mainLevel = HVRBuildingController::getInstance()->getMainCityLv();
    Choice choice;
    auto ring = [&choice](HVRBaseTile* popup) { choice = {Kind::Ring, popup}; };
    switch (info.cityType) {
    case 0:
        sound("world_space");
        ring(HVRBlankTile::create(info));
        break;
    case 1:
    case 2:
        sound(info.cityType == 1 ? "world_selectTown" : "world_space");
        ring(HVRPlayerTile::create(info));
        break;
    case 3: {
        static const char* const kScreens[] = {"RsrcOilwell", "RsrcAlloymine", "RsrcSteelmill", "RsrcFarm", "", "RsrcAlloymine"};
        static const char* const kSounds[] = {"city_wood", "city_mithril", "city_iron", "city_farm", "city_iron", "city_iron"};
        const int kind = info.resource.type;
        const HVRBuildingController* buildings = HVRBuildingController::getInstance();
        // Only kinds 1 and 2 are gated by level. If stoneOpenLevel() gives 10, a kind 1 tile shows
        // the hint at main city level 9 and opens at level 10; the other kinds need 0.
        const int needed = kind == 2 ? buildings->ironOpenLevel() : kind == 1 ? buildings->stoneOpenLevel() : 0;
        if ((kind == 1 || kind == 2) && mainLevel < needed) {
            hint(H::text("108666", {std::to_string(needed), H::text(kind == 2 ? "108641" : "108640")}));
            return;
        }
        // Both tables have six entries, so the range check keeps other kinds from reading past
        // them. Such a tile still gets its ring, without a sound.
        if (kind >= 0 && kind <= 5) {
            if (*kScreens[kind]) screen(kScreens[kind]);
            sound(kSounds[kind]);
        }
        ring(HVRResourceTile::create(info));
        break;
    }
    case 6:
        sound("world_selectTown");
        // The first match wins: switch off, then a monsterAttackTable entry, then an own march,
        // then the plain ring. The notification and the screen name after the chain are sent in
        // all four cases.
        if (!HVRGlobalData::shared()->teamExploreSwitch) {
            hint(H::text("1100000"));
        } else if (world->monsterAttackTable.count(index)) {
            choice = {Kind::FullScreen, HVRMonsterAttackDetailDlg2::create(info.cityIndex)};
        } else if (world->isHasMonsterAttackMarch(static_cast<int>(index))) {
            // An own siege march is on its way there already: the notice instead of a pop-up.
            HVRYesNoDlg::showYesDialog(H::text("108668"), false, nullptr);
            // Set by hand because the kind stays None here, and the function returns before the
            // line that takes the name from the pop-up.
            m_lastPopupChosen = "HVRYesNoDlg";
        } else {
            ring(HVRMonsterTile::create(info));
        }
        HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kGuideIndexChange, String::create("WL_relic"));
        screen("Ruin");
        break;
    case 9:
        // The test for open dialogs sits in onSingleTouchEnd, so a direct call of openTilePanel
        // gets here without it. This stops a second copy of the same dialog.
        if (dynamic_cast<HVRWildMonsterDlg*>(dialogs->getCurrentDialog())) return;
        sound("world_selectCreep");
        choice = {Kind::Dialog, HVRWildMonsterDlg::create(info)};
        screen("Zombieherd");
        break;
    case 10: {
        sound("world_selectTown");
        const int state = world->getKingActivityStateByType(WORLD_ACT_THRONE);
        // In states 0 and 1 the throne has no ring; outside the "common" region a hint says so.
        if (state == 0 || state == 1) {
            if (HVRGlobalData::shared()->publishRegion != "common") hint(H::text("102192"));
            return;
        }
        ring(HVRThroneTile::create(info));
        break;
    }
    case 12:
        sound("city_military");
        // All three times at zero means there is nothing to show but the hint. One time that is
        // set is enough for the ring.
        if (info.trebuchetOpenTime == 0 && info.trebuchetStartTime == 0 && info.trebuchetEndTime == 0) {
            hint(H::text("110020"));
            return;
        }
        ring(HVRTrebuchetTile::create(info));
        break;
    case 14:
        sound("world_space");
        ring(HVRTerritoryTile::create(info));
        break;
    case 15:
        if (dynamic_cast<HVRActBossDlg*>(dialogs->getCurrentDialog())) return;
        sound("world_selectCreep");
        choice = {Kind::Dialog, HVRActBossDlg::create(info)};
        break;
    case 18:
        sound("world_space");
        ring(HVRTerritoryResourceTile::create(info));
        break;
    case 21:
    case 22:
    case 23:
    case 24: {
        sound("city_castle");
        const auto activity = world->activityTable.find(info.getWorldActType());
        // A missing entry and one with endTime 0 count alike as unset. The state is then not asked
        // for, and the notice opens instead of the ring.
        const bool unset = activity == world->activityTable.end() || activity->second.endTime == 0;
        if (unset || world->getKingActivityStateByType(info.getWorldActType()) == 1)
            choice = {Kind::Dialog, LittleWarNoticeInfoView::create()};
        else
            ring(HVRThroneTileLittle::create(info));
        break;
    }
    default:
        return;
    }
    if (choice.kind == Kind::None) return;
    // Taps are blocked from here on, until the pop-up is put up or the highlight's pulse calls
    // resetClickState.
    clickedTiles.push_back(index);
    if (choice.popup) m_lastPopupChosen = choice.popup->getDescription();

    // The tap highlight over the tile (two by two tiles for a four-tile main tile, three by three
    // for the throne).
    Sprite* highlight = Sprite::createWithSpriteFrameName("world_tile_white.png");
    // An empty sprite stands in for a missing frame, because the actions that open a dialog or
    // free the taps run on this node. Its width is 0, which the test before the division below
    // catches.
    if (!highlight) highlight = Sprite::create();
    highlight->setAnchorPoint(Vec2(0, 0));
    // True only for the main tile of a four-tile city, the one whose parentCityIndex is its own
    // index.
    const bool fourMain = HVRWorldController::isFourGrid(info.cityType) && info.parentCityIndex == static_cast<int>(index);
    const float width = info.cityType == 10 ? 768.0f : fourMain ? 512.0f : 256.0f;
    const float frameWidth = highlight->getContentSize().width;
    if (frameWidth > 0.01f) highlight->setScale(width / frameWidth);
    // The offsets keep the larger highlights centred sideways. The throne's corner ends up 128 +
    // 256 = 384 left of the view point, half of its width of 768; a four-tile corner ends up 128 +
    // 128 = 256 left, half of 512.
    Vec2 at = HVRDynamicTiledMap::getViewPointByTilePoint(info.point) - Vec2(kHalfTileWidth, kHalfTileHeight);
    if (info.cityType == 10)
        at += Vec2(-256, -128);
    else if (fourMain)
        at += Vec2(-128, 0);
    highlight->setPosition(at);

    // The pop-up has no parent during the half-second fade, so the callback's copy of this holder
    // is what keeps it alive until then.
    HVRSafeObject<Node> popup(choice.popup);
    if (choice.kind == Kind::Dialog || choice.kind == Kind::FullScreen) {
        if (popup) popup->setTag(static_cast<int>(index));
        const bool dialog = choice.kind == Kind::Dialog;
        // Removes itself, then opens the pop-up.
        highlight->runAction(Sequence::create({FadeOut::create(0.5f), CallFuncN::create([this, popup, dialog](Node* faded) {
                                                   faded->removeFromParent();
                                                   if (!popup) return;
                                                   if (dialog)
                                                       addPopupView1(popup.get());
                                                   else
                                                       addPopupView2(popup.get());
                                               })}));
        m_lowerLayer->addChild(highlight, 1);
        return;
    }
    // Only the ring lambda sets Kind::Ring, and it takes an HVRBaseTile, so the static cast holds.
    // The result can still be null.
    auto* ringPopup = static_cast<HVRBaseTile*>(choice.popup);
    if (ringPopup) {
        ringPopup->setTag(static_cast<int>(index));
        getPopupViews()->addObject(ringPopup);
    }
    // One pulse goes from 0 to 128 and back in a second and ends by freeing the taps. That also
    // covers a ring that could not be made, where addPopupView3 is never reached.
    highlight->setOpacity(0);
    highlight->runAction(RepeatForever::create(Sequence::create(
        {FadeTo::create(0.5f, 128), FadeTo::create(0.5f, 0), CallFunc::create([this] { resetClickState(nullptr); })})));
    // The old highlight must go before the new one takes its tag, or two nodes would share it and
    // a later removal by tag would leave one pulsing.
    removeTouchEffect();
    highlight->setTag(kTouchEffectTag);
    m_lowerLayer->addChild(highlight, 1);
    if (ringPopup) addPopupView3(ringPopup);
}

// The tap block is lifted first, so taps work again even if the node is no HVRBaseDialog and
// nothing opens.
void HVRWorldScene::addPopupView1(Node* popup) {
    clickedTiles.clear();
    if (auto* dialog = dynamic_cast<HVRBaseDialog*>(popup)) HVRDialogController::getInstance()->addDialog(dialog, true, true);
}

void HVRWorldScene::addPopupView2(Node* popup) {
    clickedTiles.clear();
    if (auto* dialog = dynamic_cast<HVRBaseDialog*>(popup))
        HVRDialogController::getInstance()->addDialogInView(dialog, dynamic_cast<HVRMonsterAttackDetailDlg2*>(popup) != nullptr);
}

// Puts a ring on the pop-up layer in place of whatever is there.
void HVRWorldScene::addPopupView3(HVRBaseTile* popup) {
    if (!popup) return;
    HVRSafeObject<HVRBaseTile> held(popup);
    const HVRWorldCityInfo& info = popup->getCityInfo();
    // A parentCityIndex of -1 means the tile stands alone and is its own anchor. Otherwise the
    // ring goes by the parent: tile 501 with parent 500 is placed at 500, raised by 64, so each
    // tile of a group opens the ring at the same spot.
    const int anchor = info.parentCityIndex == -1 ? static_cast<int>(info.cityIndex) : info.parentCityIndex;
    Vec2 at = HVRDynamicTiledMap::getViewPointByTilePoint(HVRWorldController::getInstance()->getPointByIndex(anchor));
    if (info.parentCityIndex != -1) at.y += 64;
    popup->resetPos(at);
    clickedTiles.clear();
    Node* layer = m_popupLayer;
    // Detached first, because the ring may already be on this layer and a node can't be added
    // while it has a parent. The holder above keeps it alive in between.
    popup->removeFromParent();
    layer->removeAllChildren();
    layer->addChild(popup);
    getPopupViews()->removeAllObjects();
}

// The panel goes on the dialog layer, so emptying the pop-up layer takes away an open ring but
// leaves the panel.
void HVRWorldScene::addPopupView4(HVRBaseTile* popup) {
    if (!popup) return;
    clickedTiles.clear();
    popup->removeFromParent();
    m_dialogLayer->addChild(popup, 1, 453569);
    m_popupLayer->removeAllChildren();
    getPopupViews()->removeAllObjects();
    removeTouchEffect();
}

void HVRWorldScene::addDialog(HVROldBaseTile* dialog) {
    clickedTiles.clear();
    if (dialog) m_dialogLayer->addChild(dialog);
}

void HVRWorldScene::resetClickState(Ref*) { clickedTiles.clear(); }

void HVRWorldScene::removeTouchEffect() {
    if (m_lowerLayer) m_lowerLayer->removeChildByTag(kTouchEffectTag);
}

// Finds the node the guide should point at, or null. "attack" looks inside an open resource ring;
// "wood", "food" and "relic" look on the map and need the guide to have exactly one monster
// target.
Node* HVRWorldScene::getNodeByType(const std::string& kind) const {
    if (kind == "attack") {
        if (!m_popupLayer) return nullptr;
        for (Node* child : m_popupLayer->getChildren())
            if (auto* ring = dynamic_cast<HVRResourceTile*>(child)) return ring->getNodeByType("attack");
        return nullptr;
    }
    if (kind != "wood" && kind != "food" && kind != "relic") return nullptr;
    Array* targets = HVRGuideController::getInstance()->getMonsterTargets();
    if (!targets || targets->count() != 1 || !m_lowerLayer) return nullptr;
    // For "relic" the index is 0, so the child with tag 0 is looked up and the glide below, which
    // needs an index above 0, is skipped.
    const int index = kind == "relic" ? 0 : HVRDictReader::toInt(targets->objectAtIndex(0));
    Node* anchor = m_lower[kLowerPicture] ? m_lower[kLowerPicture]->getChildByTag(index) : nullptr;
    HVRWorldController* world = HVRWorldController::getInstance();
    HVRGuideController* guide = HVRGuideController::getInstance();
    if (index > 0 && world->cityTable.count(static_cast<uint32_t>(index)) && guide->getWorldRequest() && m_map) {
        // The view glides to the target; the anchor is asked for again once it is there.
        auto* self = const_cast<HVRWorldScene*>(this);
        // gotoTilePoint is used to work out the end position: the map jumps there, the position is
        // read, the map is put back, and MoveTo then covers the way in one second. Clearing the
        // world request keeps a repeated call from starting the glide again.
        const Vec2 kept = m_map->getPosition();
        self->gotoTilePoint(world->getPointByIndex(index), false);
        guide->setWorldRequest(false);
        const Vec2 centred = m_map->getPosition();
        m_map->setPosition(kept);
        m_map->runAction(MoveTo::create(1, centred));
    }
    if (m_viewport) m_viewport->setIsScrollBegan(anchor != nullptr);
    return anchor;
}
