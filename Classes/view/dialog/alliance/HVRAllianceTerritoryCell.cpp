/*
 * Builds one list row showing up to two alliance buildings and turns taps on it into a map jump, a
 * hint, an unlock dialog or placing mode. init loads the layout, which hands its nodes to
 * onAssignCCBMemberVariable, and only then can setData fill them. showHalf puts each half in one
 * of three states: locked, usable but unplaced, or placed. On the way it stores the tile, uid or
 * lock details that onTouchEnded and place read later. Halves are 0 and 1 in the arrays, but 1 and
 * 2 in the layout names and for callers; slot converts.
 */
#include "view/dialog/alliance/HVRAllianceTerritoryCell.h"

#include "Ext/AutoSafeRef.h"
#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRCommonUtilsVisual.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRTextHelpers.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRSceneController.h"
#include "controller/HVRWorldSeam.h"
#include "model/HVRAllianceTerritoryInfo.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"
#include "model/HVRWorldMapData.h"
#include "scene/world/HVRWorldController.h"
#include "view/dialog/alliance/TerritoryUnlockTipsView.h"

using namespace engine;
namespace H = HVRRecordHelpers;

namespace {

using Territory = HVRAllianceTerritoryInfo;

const Color3B kTerritoryTextColour(198, 190, 178);

// A type other than resource gets the building picture whatever its resType. For resource points,
// a resType outside 0 to 2 falls through to food.
const char* territoryPicture(const Territory& info) {
    if (info.type != Territory::kTypeResource) return "territory_building_lv1.png";
    switch (info.resType) {
        case 0: return "territory_resource_wood.png";
        case 1: return "territory_resource_stone.png";
        case 2: return "territory_resource_iron.png";
        default: return "territory_resource_food.png";
    }
}

// The state text of a placed building; null keeps the layout's text.
const char* territoryStateText(const Territory& info) {
    // Both tables are indexed by stat, 0 to 6. The same stat can read differently: 3 gives
    // "115308" for a fort and "115381" for a resource point. The null entries, stats 2 and 5 of a
    // resource point, have no text of their own.
    static const char* const kFort[7] = {"115305", "115306", "115307", "115308", "115309", "115310", "115311"};
    static const char* const kPoint[7] = {"115305", "115306", nullptr, "115381", "115381", nullptr, "115380"};
    if (info.stat < 0 || info.stat > 6) return nullptr;
    return (info.type == Territory::kTypeResource ? kPoint : kFort)[info.stat];
}

void setShown(Node* node, bool shown) {
    if (node) node->setVisible(shown);
}

// The move is relative, so repeated calls add up: two raises of 24 shift a node by 48. Positions
// stay right because setData runs once per row, from init.
void raise(Node* node, float by) {
    if (node) node->setPositionY(node->getPositionY() + by);
}

// Also makes the label visible, so a label that must stay hidden has to be hidden after this call
// or not passed here.
void setLabel(HVRLabel* label, const std::string& text, const Color3B& colour) {
    if (!label) return;
    label->setString(text);
    label->setColor(colour);
    label->setVisible(true);
}

HVRPlayerInfo& territoryPlayer() { return HVRGlobalData::shared()->playerInfo; }

bool inWorldScene() {
    return HVRSceneController::getInstance()->getCurrentSceneId() == HVRSceneController::kWorldSceneId;
}

}  // namespace

HVRAllianceTerritoryCell* HVRAllianceTerritoryCell::create(int count, int i, unsigned tile, Territory* first,
                                                           Territory* second, int type) {
    auto* cell = new (std::nothrow) HVRAllianceTerritoryCell(count, i, tile, type);
    if (!cell) return nullptr;
    return autoreleasedOrNull(cell, cell->init(first, second));
}

// Covers a row that never went through cleanup, such as one whose init failed after the sheets
// were loaded.
HVRAllianceTerritoryCell::~HVRAllianceTerritoryCell() { releaseSheets(); }

void HVRAllianceTerritoryCell::releaseSheets() {
    // Both cleanup and the destructor come here; the flag pairs each load with a single release.
    if (!m_sheetsHeld) return;
    m_sheetsHeld = false;
    for (int sheet : kSheets) HVRLoadSprite::doResourceByCommonIndex(sheet, false);
}

void HVRAllianceTerritoryCell::cleanup() {
    releaseSheets();
    CCIFTouchNode::cleanup();
}

bool HVRAllianceTerritoryCell::init(Territory* first, Territory* second) {
    if (!CCIFTouchNode::init()) return false;
    // Drags on a row still scroll the list.
    setSwallowsTouches(false);
    for (int sheet : kSheets) HVRLoadSprite::doResourceByCommonIndex(sheet, true);
    // Set before the layout can fail, so a failed init still gives the sheets back through the
    // destructor.
    m_sheetsHeld = true;
    Node* root = CCBLoadFile(kLayout, this, this);
    if (!root) return false;
    setContentSize(root->getContentSize());
    // Kept for place, since the row does not hold on to the records. A missing record counts as 0.
    m_resType[0] = first ? first->resType : 0;
    m_resType[1] = second ? second->resType : 0;
    setData(first, second);
    return true;
}

void HVRAllianceTerritoryCell::setData(Territory* first, Territory* second) {
    if (first) showHalf(0, *first);
    else setShown(m_tNode[0].get(), false);
    // The second half needs a record and an item number inside the section. With 5 items, row 1
    // has item 3 and shows it, while row 2 would need item 5 (2 * 2 + 1), so its second half is
    // hidden.
    if (second && 2 * m_row + 1 < m_count) showHalf(1, *second);
    else setShown(m_tNode[1].get(), false);
}

// Fills half k, an array index. The locked test comes first, so a record with parsed 0 is drawn as
// locked even if it has a pointId.
void HVRAllianceTerritoryCell::showHalf(int k, const Territory& info) {
    const bool fort = info.type != Territory::kTypeResource;
    setShown(m_tNode[k].get(), true);
    if (m_picNode[k]) m_picNode[k]->removeAllChildren();
    Sprite* picture = HVRLoadSprite::createSprite(territoryPicture(info));
    if (picture && m_picNode[k]) m_picNode[k]->addChild(picture);

    if (info.parsed == 0) {
        // A slot the alliance cannot use yet.
        setShown(m_lockNode[k].get(), info.isLocked);
        // Copied for a later tap on the lock, which opens the unlock tips with this name and
        // number.
        m_lockName[k] = info.name;
        m_lockNumber[k] = info.count;
        setShown(m_placeBtn[k].get(), false);
        setShown(m_infoBgPlace[k].get(), true);
        setShown(m_statUnplaceLabel[k].get(), false);
        setLabel(m_lockTipLabel[k].get(), H::text(fort ? "115359" : "115393"), kTerritoryTextColour);
        raise(m_infoBgPlace[k].get(), kRaise);
        raise(m_lockTipLabel[k].get(), kRaise);
        if (m_lockNode[k] && m_lockTipLabel[k]) {
            HVRLabel* tip = m_lockTipLabel[k].get();
            // Measured after setLabel, because the width depends on the text. A tip 200 wide at
            // scale 0.5 has a half width of 50; placed at x 100, it puts the lock at 100 + 50 + 30
            // = 180.
            const float halfWidth = tip->getContentSize().width * tip->getScaleX() / 2;
            m_lockNode[k]->setPositionX(tip->getPositionX() + halfWidth + 30);
            raise(m_lockNode[k].get(), kRaise);
        }
        // The casts give the list's elements one common type, without which the loop's list would
        // not compile.
        for (Node* hidden : {static_cast<Node*>(m_statBgPlace[k].get()), static_cast<Node*>(m_coordIcon[k].get()),
                             static_cast<Node*>(m_placeLabel[k].get()), static_cast<Node*>(m_statPlaceLabel[k].get()),
                             static_cast<Node*>(m_defLabel[k].get()), static_cast<Node*>(m_coordLabel[k].get()),
                             static_cast<Node*>(m_underlineSpr[k].get())})
            setShown(hidden, false);
        setLabel(m_nameLabel[k].get(), info.name, kTerritoryTextColour);
        if (m_bgNode[k]) HVRCommonUtils::setNodeGray(m_bgNode[k].get(), true);
        if (picture) HVRCommonUtils::setSpriteGray(picture, true);
        return;
    }
    setShown(m_lockNode[k].get(), false);
    // A pointId of 0 or less means the building has no tile yet. This is the one state that stores
    // the uid for place.
    if (info.pointId <= 0) {
        // Usable, not placed yet.
        m_uid[k] = info.uid;
        if (ControlButton* button = m_placeBtn[k].get()) {
            button->setVisible(true);
            // Below kPlaceRank the button stays visible but disabled: rank 3 sees it and gets a
            // hint from onTouchEnded, rank 4 can press it.
            button->setEnabled(territoryPlayer().allianceInfo.rank >= kPlaceRank);
        }
        setLabel(m_statUnplaceLabel[k].get(), H::text(fort ? "115384" : "115383"), kTerritoryTextColour);
        raise(m_infoBgPlace[k].get(), kRaise);
        raise(m_statUnplaceLabel[k].get(), kRaise);
        setShown(m_statBgPlace[k].get(), false);
        setShown(m_coordIcon[k].get(), false);
        setLabel(m_nameLabel[k].get(), info.name, kTerritoryTextColour);
        setLabel(m_placeLabel[k].get(), H::text("115302"), kTerritoryTextColour);
        for (Node* hidden : {static_cast<Node*>(m_statPlaceLabel[k].get()), static_cast<Node*>(m_defLabel[k].get()),
                             static_cast<Node*>(m_coordLabel[k].get()), static_cast<Node*>(m_underlineSpr[k].get())})
            setShown(hidden, false);
        return;
    }
    // Placed.
    setShown(m_placeBtn[k].get(), false);
    // The info background keeps its layout height here; the other two states raise it by kRaise.
    for (Node* shown : {m_infoBgPlace[k].get(), m_statBgPlace[k].get(), static_cast<Node*>(m_coordIcon[k].get()),
                        static_cast<Node*>(m_nameLabel[k].get()), static_cast<Node*>(m_statPlaceLabel[k].get()),
                        static_cast<Node*>(m_defLabel[k].get()), static_cast<Node*>(m_underlineSpr[k].get())})
        setShown(shown, true);
    setShown(m_placeLabel[k].get(), false);
    setShown(m_statUnplaceLabel[k].get(), false);
    if (m_nameLabel[k]) m_nameLabel[k]->setString(info.name);
    // A resource point in stat 3, 4 or 6 shows its tq instead of its defence. With stat 3 and tq
    // 500 it reads text "115382" followed by 500, while a fort in stat 3 shows curDef inside
    // "115345".
    const bool gathered = !fort && (info.stat == 3 || info.stat == 4 || info.stat == 6);
    const std::string defence = gathered ? H::text("115382") + CC_ITOA(info.tq) : H::text("115345", {CC_ITOA(info.curDef)});
    setLabel(m_defLabel[k].get(), defence, kTerritoryTextColour);
    // Lets a tap on the coordinates find the tile; halves in the other states keep -1.
    m_tileIndex[k] = info.pointId;
    const Vec2 point = HVRWorldMapData::tileOfIndex(info.pointId);
    setLabel(m_coordLabel[k].get(),
             H::text("10000031", {CC_ITOA(static_cast<double>(point.x)), CC_ITOA(static_cast<double>(point.y))}),
             Color3B::WHITE);
    if (HVRLabel* state = m_statPlaceLabel[k].get()) {
        // Without a key the layout's text stays, but it still turns red.
        if (const char* key = territoryStateText(info)) state->setString(H::text(key));
        state->setColor(Color3B::RED);
    }
}

void HVRAllianceTerritoryCell::onEnter() {
    CCIFTouchNode::onEnter();
    setTouchEnabled(true);
}

void HVRAllianceTerritoryCell::onExit() {
    setTouchEnabled(false);
    CCIFTouchNode::onExit();
}

bool HVRAllianceTerritoryCell::onTouchBegan(Touch* touch, Event*) {
    // Taking the touch here is what brings onTouchEnded later. Without a hint node the row takes
    // no touches.
    return m_hintBGNode && isTouchInside(m_hintBGNode.get(), touch);
}

// Acts only if the finger also lifts inside the hint node. Three passes run in order, coordinates,
// place button, lock, and the first hit in a visible half ends the handling.
void HVRAllianceTerritoryCell::onTouchEnded(Touch* touch, Event*) {
    if (!m_hintBGNode || !isTouchInside(m_hintBGNode.get(), touch)) return;
    // Closing the dialogs can take away the list holding this row while the handler still runs, so
    // the row is kept alive until it returns.
    AutoSafeRef keep(this);
    for (int k = 0; k < 2; ++k) {
        if (!m_tNode[k] || !m_tNode[k]->isVisible()) continue;
        if (m_coordLabel[k] && m_coordLabel[k]->isVisible() && m_coordNode[k] && isTouchInside(m_coordNode[k].get(), touch) &&
            m_tileIndex[k] > 0) {
            const int index = m_tileIndex[k];
            HVRDialogController::getInstance()->removeAllDialog();
            if (inWorldScene()) {
                if (HVRWorldSeam* world = HVRWorldSeam::current()) world->gotoTilePoint(HVRWorldMapData::tileOfIndex(index), true);
            } else {
                // Outside the world scene there is no map to move yet, so the tile index goes
                // along with the scene change.
                HVRSceneController::getInstance()->gotoScene(HVRSceneController::kWorldSceneId, false, true, index);
            }
            return;
        }
    }
    for (int k = 0; k < 2; ++k) {
        if (!m_tNode[k] || !m_tNode[k]->isVisible()) continue;
        // Handles just the ranks for which showHalf disabled the button; from kPlaceRank up, the
        // press arrives through OnPlaceBtnClick1 or OnPlaceBtnClick2.
        if (m_placeBtn[k] && m_placeBtn[k]->isVisible() && isTouchInside(m_placeBtn[k].get(), touch) &&
            territoryPlayer().allianceInfo.rank < kPlaceRank) {
            HVRCommonUtils::flyHint("", "", H::text("115286"), 2, 3, 0, true);
            return;
        }
    }
    for (int k = 0; k < 2; ++k) {
        if (!m_tNode[k] || !m_tNode[k]->isVisible()) continue;
        if (!m_lockNode[k] || !m_lockNode[k]->isVisible() || !isTouchInside(m_lockNode[k].get(), touch)) continue;
        // The row's own type decides, not the half's record: resource rows get a short hint,
        // others the tips dialog.
        if (m_type == Territory::kTypeResource) {
            HVRCommonUtils::flyHint("", "", H::text("115375"), 0, 3, 0, true);
        } else if (auto* tips = TerritoryUnlockTipsView::create(m_lockName[k], m_lockNumber[k])) {
            HVRDialogController::getInstance()->addDialog(tips, true, true);
        }
        return;
    }
}

void HVRAllianceTerritoryCell::OnPlaceBtnClick1(Ref*, Control::EventType) { place(1); }

void HVRAllianceTerritoryCell::OnPlaceBtnClick2(Ref*, Control::EventType) { place(2); }

void HVRAllianceTerritoryCell::place(int half) {
    HVRPlayerInfo& player = territoryPlayer();
    // The server decides; the client only keeps the button from those below the placing rank.
    if (!player.isInSelfServer() || player.allianceInfo.rank < kPlaceRank) return;
    AutoSafeRef keep(this);
    const int k = slot(half);
    HVRWorldController* world = HVRWorldController::getInstance();
    // A reference, so the fields land in the world controller's own record and outlast this row.
    // They are filled before the map moves or the scene changes, so the request is in place by
    // then.
    HVRWorldController::TerritoryPlacing& placing = world->territoryPlacing;
    placing.on = true;
    placing.tile = m_tile;
    placing.uid = m_uid[k];
    placing.type = m_type;
    placing.resType = m_resType[k];
    // Both tiles start at the list's origin tile, which is also where the map is sent below.
    placing.centreTile = m_tile;
    // The uid in the key gives each player on the device a separate flag.
    const std::string key = player.uid + "isFirstPop";
    if (inWorldScene()) {
        if (HVRWorldSeam* map = HVRWorldSeam::current())
            map->gotoTilePoint(HVRWorldMapData::tileOfIndex(static_cast<int>(m_tile)), true);
    } else {
        UserDefault* store = UserDefault::getInstance();
        // True just for the player's first placing from outside the world scene; placing from
        // within it neither reads nor sets the flag.
        if (!store->getBoolForKey(key.c_str(), false)) {
            world->resetFirstPop = true;
            store->setBoolForKey(key.c_str(), true);
            store->flush();
        }
        HVRSceneController::getInstance()->gotoScene(HVRSceneController::kWorldSceneId, false, true,
                                                     static_cast<int>(m_tile));
    }
    HVRDialogController::getInstance()->removeAllDialog();
}

SelectorResolver::ControlHandler HVRAllianceTerritoryCell::onResolveCCBCCControlSelector(Ref* target,
                                                                                         const std::string& selectorName) {
    HVR_BIND_SELECTOR_TARGET_CHECK();
    HVR_BIND_CONTROL_SELECTOR("OnPlaceBtnClick1", OnPlaceBtnClick1);
    HVR_BIND_CONTROL_SELECTOR("OnPlaceBtnClick2", OnPlaceBtnClick2);
    return {};
}

// Names must match the layout's exactly. Suffix 1 goes to index 0 and suffix 2 to index 1, while
// m_hintBGNode is shared by both halves. A name with no match ends in false.
bool HVRAllianceTerritoryCell::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_tNode1", Node*, m_tNode[0]);
    HVR_BIND_MEMBER("m_tNode2", Node*, m_tNode[1]);
    HVR_BIND_MEMBER("m_bgNode1", Node*, m_bgNode[0]);
    HVR_BIND_MEMBER("m_bgNode2", Node*, m_bgNode[1]);
    HVR_BIND_MEMBER("m_picNode1", Node*, m_picNode[0]);
    HVR_BIND_MEMBER("m_picNode2", Node*, m_picNode[1]);
    HVR_BIND_MEMBER("m_nameLabel1", HVRLabel*, m_nameLabel[0]);
    HVR_BIND_MEMBER("m_nameLabel2", HVRLabel*, m_nameLabel[1]);
    HVR_BIND_MEMBER("m_placeLabel1", HVRLabel*, m_placeLabel[0]);
    HVR_BIND_MEMBER("m_placeLabel2", HVRLabel*, m_placeLabel[1]);
    HVR_BIND_MEMBER("m_statPlaceLabel1", HVRLabel*, m_statPlaceLabel[0]);
    HVR_BIND_MEMBER("m_statPlaceLabel2", HVRLabel*, m_statPlaceLabel[1]);
    HVR_BIND_MEMBER("m_defLabel1", HVRLabel*, m_defLabel[0]);
    HVR_BIND_MEMBER("m_defLabel2", HVRLabel*, m_defLabel[1]);
    HVR_BIND_MEMBER("m_coordLabel1", HVRLabel*, m_coordLabel[0]);
    HVR_BIND_MEMBER("m_coordLabel2", HVRLabel*, m_coordLabel[1]);
    HVR_BIND_MEMBER("m_coordNode1", Node*, m_coordNode[0]);
    HVR_BIND_MEMBER("m_coordNode2", Node*, m_coordNode[1]);
    HVR_BIND_MEMBER("m_coordIcon1", Sprite*, m_coordIcon[0]);
    HVR_BIND_MEMBER("m_coordIcon2", Sprite*, m_coordIcon[1]);
    HVR_BIND_MEMBER("m_underlineSpr1", Scale9Sprite*, m_underlineSpr[0]);
    HVR_BIND_MEMBER("m_underlineSpr2", Scale9Sprite*, m_underlineSpr[1]);
    HVR_BIND_MEMBER("m_statUnplaceLabel1", HVRLabel*, m_statUnplaceLabel[0]);
    HVR_BIND_MEMBER("m_statUnplaceLabel2", HVRLabel*, m_statUnplaceLabel[1]);
    HVR_BIND_MEMBER("m_lockTipLabel1", HVRLabel*, m_lockTipLabel[0]);
    HVR_BIND_MEMBER("m_lockTipLabel2", HVRLabel*, m_lockTipLabel[1]);
    HVR_BIND_MEMBER("m_lockNode1", Sprite*, m_lockNode[0]);
    HVR_BIND_MEMBER("m_lockNode2", Sprite*, m_lockNode[1]);
    HVR_BIND_MEMBER("m_infoBgPlace1", Node*, m_infoBgPlace[0]);
    HVR_BIND_MEMBER("m_infoBgPlace2", Node*, m_infoBgPlace[1]);
    HVR_BIND_MEMBER("m_statBgPlace1", Node*, m_statBgPlace[0]);
    HVR_BIND_MEMBER("m_statBgPlace2", Node*, m_statBgPlace[1]);
    HVR_BIND_MEMBER("m_placeBtn1", ControlButton*, m_placeBtn[0]);
    HVR_BIND_MEMBER("m_placeBtn2", ControlButton*, m_placeBtn[1]);
    HVR_BIND_MEMBER("m_hintBGNode", Node*, m_hintBGNode);
    return false;
}
