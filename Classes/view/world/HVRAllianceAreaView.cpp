/*
 * Lets the player choose a map tile for an alliance building and sends the choice to the server.
 * Both dialogs share initPlacement, which puts the building's pictures, the buttons and the cost
 * on one float node and asks the virtual pictureTable and hasFlags for what differs. The super
 * mine also replaces isTileFree and doBuy, so its rule for tiles and its command are its own.
 * These virtual calls reach the derived class because create runs init after the constructor has
 * finished.
 */
#include "view/world/HVRAllianceAreaView.h"

#include "Ext/GUI/HVRFlagWaveSprite.h"
#include "Ext/HVRLoadSprite.h"
#include "command/KingdomCommands.h"
#include "controller/HVRWorldSeam.h"
#include "model/HVRDictReader.h"
#include "model/HVRGlobalData.h"
#include "scene/world/HVRWorldController.h"

using namespace engine;
using R = HVRDictReader;

namespace {

// Offsets of the building's four quarters on the float node.
const Vec2 kQuarterOffsets[4] = {Vec2(128, 0), Vec2(0, 64), Vec2(128, 128), Vec2(256, 64)};

// The pointer leads into the controller's table and is null for a tile without a record. Use it at
// once and do not keep it, as it lasts only as long as the entry.
const HVRWorldCityInfo* recordAt(const Vec2& tile) {
    const auto& table = HVRWorldController::getInstance()->cityTable;
    auto found = table.find(HVRWorldController::getIndexByPoint(tile));
    return found == table.end() ? nullptr : &found->second;
}

// The shared rule and not in the relic zone.
bool openOutsideRelic(const Vec2& tile, const HVRWorldCityInfo*& info) {
    // The caller's pointer is set even when the answer is false, and may then be null. Read it
    // only after a true result. Both map limits, 0 and 1200, count as inside.
    info = recordAt(tile);
    return info && tile.x >= 0 && tile.x <= 1200 && tile.y >= 0 &&
           tile.y <= 1200 && info->cityType == 0 && info->terrainType != "stop" && info->terrainType != "neutrally";
}

}  // namespace

HVRAllianceAreaView* HVRAllianceAreaView::create(const std::string& uid, int tile) {
    auto* dialog = new HVRAllianceAreaView(uid, tile);
    return engine::autoreleasedOrNull(dialog, dialog->init());
}

bool HVRAllianceAreaView::init() { return initPlacement(); }

bool HVRAllianceAreaView::initPlacement() {
    if (!HVRBaseDialog::init()) return false;
    // The offset moves the node's origin away from the tile's own point: a layer point of (1000,
    // 500) gives (616, 372).
    initOverlay(getInLayerPoint(HVRWorldController::getInstance()->getPointByIndex(m_tile)) + Vec2(-384, -128));
    // Part 0 is added last and therefore lies over the others where they overlap. Without a
    // current world scene the pictures are left out, but the buttons are still built.
    if (HVRWorldSeam* scene = HVRWorldSeam::current())
        for (int part : {3, 2, 1, 0})
            if (Array* pictures = scene->getCityPicArr(part, 0, false, pictureTable()))
                for (Ref* element : *pictures) {
                    auto* entry = dynamic_cast<Dictionary*>(element);
                    if (!entry) continue;
                    const std::string name = R::getString(entry, "pic");
                    Sprite* sprite = HVRLoadSprite::createSprite(name);
                    if (!sprite) continue;
                    sprite->setName(name);
                    // With the anchor in the lower left corner, the table's x and y plus the
                    // quarter's offset give that corner. An entry at (10, 20) in part 1 lands at
                    // (10, 84).
                    sprite->setAnchorPoint(Vec2::ZERO);
                    sprite->setPosition(Vec2(static_cast<float>(R::getInt(entry, "x")), static_cast<float>(R::getInt(entry, "y"))) +
                                        kQuarterOffsets[part]);
                    m_floatNode->addChild(sprite);
                }
    if (hasFlags())
        for (const Vec2& at : {Vec2(198, 207), Vec2(266, 171), Vec2(334, 205)})
            if (SpriteFrame* frame = HVRLoadSprite::getSF("1212.png"))
                if (HVRFlagWaveSprite* flag = HVRFlagWaveSprite::create(frame, true)) {
                    flag->setScale(0.18f);
                    flag->setPosition(at);
                    m_floatNode->addChild(flag);
                }
    m_cancelBtn = makeButton("btn_grey_02.png", "btn_grey_02.png", "115021",
                             [this](Ref* sender, Control::EventType event) { onCancelBtnClick(sender, event); });
    // A disabled confirm looks disabled, as in the relocation dialog.
    m_confirmBtn = makeButton("btn_blue_01.png", "btn_grey_01.png", "115302",
                              [this](Ref* sender, Control::EventType event) { onConfirmBtnClick(sender, event); });
    // The cancel button's width places both buttons, mirrored about x 256. A width of 140 gives
    // 171 and 341, which leaves a gap of 30.
    const float width = m_cancelBtn->getContentSize().width;
    // Added before the buttons so that it is drawn behind them.
    if (Sprite* backdrop = HVRLoadSprite::createSprite("technology_11.png")) {
        backdrop->setPosition(Vec2(256, 0));
        backdrop->setScaleX(3);
        backdrop->setScaleY(4);
        m_floatNode->addChild(backdrop);
    }
    m_cancelBtn->setPosition(Vec2(256 - width / 2 - 15, 0));
    m_confirmBtn->setPosition(Vec2(width / 2 + 256 + 15, 0));
    m_costNode->setPosition(m_confirmBtn->getPosition() + Vec2(-30, -15));
    m_floatNode->addChild(m_cancelBtn.get());
    m_floatNode->addChild(m_confirmBtn.get());
    m_floatNode->addChild(m_costNode.get());
    placeOverlay();
    return true;
}

bool HVRAllianceAreaView::isTileFree(const Vec2& tile) const {
    const HVRWorldCityInfo* info = nullptr;
    // openOutsideRelic has to come first, because it fills info and rules out null for the tests
    // after it.
    return openOutsideRelic(tile, info) && info->taid.empty() && !info->inAllianceArea;
}

// doBuy is virtual, so the same button sends the territory command here and the mine command in
// HVRSuperMineDlg.
void HVRAllianceAreaView::onConfirmBtnClick(Ref*, Control::EventType) { doBuy(); }

void HVRAllianceAreaView::onCancelBtnClick(Ref*, Control::EventType) { closeSelf(); }

void HVRAllianceAreaView::doBuy() {
    (new WorldAllianceAreaCreateCommand(static_cast<int>(HVRWorldController::getIndexByPoint(m_chosenTile)), m_uid))
        ->sendAndRelease();
    // Closes at once without waiting for an answer. The command used m_chosenTile; m_tile only
    // gave the starting position.
    closeSelf();
}

HVRSuperMineDlg* HVRSuperMineDlg::create(int resourceType, int tile) {
    auto* dialog = new HVRSuperMineDlg(resourceType, tile);
    return engine::autoreleasedOrNull(dialog, dialog->init());
}

int HVRSuperMineDlg::pictureTableOf(int resourceType) {
    switch (resourceType) {
        case 1: return 44992;
        case 2: return 44994;
        case 3: return 44995;
        default: return 44993;
    }
}

bool HVRSuperMineDlg::isTileFree(const Vec2& tile) const {
    const HVRWorldCityInfo* info = nullptr;
    if (!openOutsideRelic(tile, info)) return false;
    const std::string own = HVRGlobalData::shared()->playerInfo.getAllianceId();
    // Unlike a fort, a mine needs a tile inside an established area of the own alliance. A tile
    // with no alliance id passes the first test, and one carrying another alliance's id fails it.
    return (info->taid.empty() || info->taid == own) && info->inAllianceArea && info->inOwnAllianceArea &&
           info->inEstablishedArea;
}

void HVRSuperMineDlg::doBuy() {
    (new WorldTerritoryResCreateCommand(static_cast<int>(HVRWorldController::getIndexByPoint(m_chosenTile)), m_resourceType))
        ->sendAndRelease();
    closeSelf();
}
