/*
 * Runs the ring of buttons that opens on a map tile, together with its coordinate line, bookmark
 * marker and name plate. init loads the layout and fits the coordinate line. setButtonCount then
 * creates the buttons, and has to run before setButtonState or setButtonCallback, which look them
 * up by slot. Slots count from 1 while the lists behind them count from 0. A static table counts
 * the living rings per tile, and heldIndices reports its keys.
 */
#include "view/world/HVRBaseTile.h"

#include <map>

#include "Ext/AutoSafeRef.h"
#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRCommonUtilsVisual.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/GUI/HVRTouchUtils.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRGATrackingController.h"
#include "controller/HVRSceneController.h"
#include "controller/HVRSoundController.h"
#include "controller/HVRWorldSeam.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"
#include "platform/Log.h"
#include "scene/world/HVRWorldController.h"
#include "view/world/HVRWorldTileDialogs.h"

using namespace engine;
namespace H = HVRRecordHelpers;

namespace {

// Living rings per tile index (a count: two rings may show one tile for a moment).
std::map<uint32_t, int>& living() {
    static std::map<uint32_t, int> rings;
    return rings;
}

}  // namespace

// The destructor looks the count up by the same cityIndex, so that field of m_info must not change
// during the ring's life.
HVRBaseTile::HVRBaseTile(const HVRWorldCityInfo& info) : m_info(info) { ++living()[m_info.cityIndex]; }

HVRBaseTile::~HVRBaseTile() {
    auto it = living().find(m_info.cityIndex);
    // An entry goes when its count reaches 0, so heldIndices lists only tiles with a living ring.
    // With two rings on one tile, the first to go leaves a count of 1 and the tile stays listed.
    if (it != living().end() && --it->second <= 0) living().erase(it);
}

std::set<uint32_t> HVRBaseTile::heldIndices() {
    std::set<uint32_t> held;
    for (const auto& ring : living()) held.insert(ring.first);
    return held;
}

const HVRWorldCityInfo& HVRBaseTile::liveInfo() const {
    const auto& tiles = HVRWorldController::getInstance()->cityTable;
    auto it = tiles.find(m_info.cityIndex);
    // Prefers the controller's current record and falls back to the copy taken at construction.
    // The reference may lead into the table, so do not hold it across changes to the table.
    return it == tiles.end() ? m_info : it->second;
}

void HVRBaseTile::close() {
    // Leaving the parent can drop the last reference to the ring; this one keeps it alive until
    // the method ends.
    AutoSafeRef keep(this);
    ++m_closeCount;
    if (HVRSceneController::getInstance()->getCurrentSceneId() == HVRSceneController::kWorldSceneId)
        if (auto* world = HVRWorldSeam::current()) world->removeTouchEffect();
    removeFromParent();
}

void HVRBaseTile::closeImmediately() { close(); }

void HVRBaseTile::closeThis() {
    // Set before close runs, so a second or nested call does nothing. close and closeImmediately
    // do not look at this flag.
    if (m_closing) return;
    m_closing = true;
    close();
}

void HVRBaseTile::resetPos(const engine::Vec2& mapPoint) {
    const engine::Size& size = getContentSize();
    // Puts the ring's middle on the map point: a 400 by 300 ring for point (1000, 600) is placed
    // at (800, 450).
    setPosition(engine::Vec2(mapPoint.x - size.width / 2, mapPoint.y - size.height / 2));
}

bool HVRBaseTile::init() {
    if (!HVRBaseDialog::init()) return false;
    // The map behind stays in sight and takes every touch the marker does not.
    setModelLayerOpacity(0);
    if (HVRModelLayerColor* layer = getModelLayer()) layer->setTouchEnabled(false);
    m_closing = false;
    // With the count at 0, the first setButtonCount with another number is seen as a change and
    // plays its animation.
    m_count = 0;
    // Layout parts are bound to the members during this call, so the code that arranges them has
    // to follow it. Parts the layout lacks stay null, hence the many tests below.
    Node* root = CCBLoadFile(kLayout, this, this);
    if (!root) return false;
    m_root = root;
    setContentSize(root->getContentSize());

    HVRGlobalData* data = HVRGlobalData::shared();
    const int viewServer = data->playerInfo.viewServerId;
    std::string coordinates = H::text("10000031", {std::to_string(static_cast<int>(m_info.point.x)),
                                                   std::to_string(static_cast<int>(m_info.point.y))});
    // On another server its number goes in front, so the same coordinates on two servers can be
    // told apart.
    if (!data->playerInfo.isInSelfServer())
        coordinates = H::text("10000034") + std::to_string(viewServer) + ", " + coordinates;
    if (m_tilePoint) m_tilePoint->setString(coordinates);

    if (m_tilePoint && m_infoBG) {
        const int w = static_cast<int>(m_tilePoint->getContentSize().width * m_tilePoint->getOriginScaleX());
        const float scale = m_infoBG->getScaleX();
        const float b = m_infoBG->getContentSize().width * scale;
        // The background must be at least 100 wider on screen than the text. Take scale 2, content
        // width 200 and text width 350: 350 is more than 400 - 100, so widen is (350 + 100 - 400)
        // / 2 = 25 and the background is drawn 450 wide. The test for a positive scale protects
        // the division.
        if (w > b - 100 && scale > 0) {
            const float widen = (w + 100 - b) / scale;
            m_infoBG->setPreferredSize(Size(m_infoBG->getContentSize().width + widen, m_infoBG->getContentSize().height));
            // Half of the growth on screen falls on the left side, so the icon moves left by that
            // much; in the example above, 25.
            if (m_faveIcon) m_faveIcon->setPositionX(m_faveIcon->getPositionX() - widen / 2 * scale);
        }
    }
    const int type = m_info.cityType;
    // Types 3, 14 and 18 keep the title. For the others it is hidden and the coordinates move up
    // by 6. The font size is set before the add marker is placed below, so that step measures the
    // final text.
    if (m_tilePoint && type != 3 && type != 14 && type != 18) {
        if (m_title) m_title->setVisible(false);
        m_tilePoint->setFontSize(20);
        m_tilePoint->setPositionY(m_tilePoint->getPositionY() + 6);
    }
    if (m_tilePoint && m_addNode) {
        // Keeps the add marker at least 15 to the right of the text. Text at x 200 with width 100
        // puts the limit at 265; a marker already further right is left alone.
        const int least = static_cast<int>(m_tilePoint->getPositionX() + m_tilePoint->getContentSize().width / 2 + 15);
        if (m_addNode->getPositionX() < least) m_addNode->setPositionX(static_cast<float>(least));
    }
    // A tile that is already a bookmark shows the other icon and loses the add marker.
    if (HVRWorldController::getInstance()->isInFavorite(m_info, viewServer)) {
        if (m_faveIcon) {
            m_faveIcon->setSpriteFrame("world_favo_2.png");
            m_faveIcon->setScale(0.5f);
        }
        if (m_addNode) m_addNode->setVisible(false);
        if (m_tilePoint) m_tilePoint->setPositionX(m_tilePoint->getPositionX() + 15);
    }
    // Keyed by tileKind. openFavorite reports no screen for a kind that is not listed here.
    m_favoriteScreens = {{-1, "Field_Addbkmk"},       {6, "Pcity_Addbkmk"},         {5, "RsrcDmdmine_Addbkmk"},
                         {3, "RsrcFarm_Addbkmk"},     {0, "RsrcOilwell_Addbkmk"},   {2, "RsrcSteelmill_Addbkmk"},
                         {1, "RsrcAlloymine_Addbkmk"}, {8, "Ruin_Addbkmk"}};
    // The control is switched off because onTouchBegan and onTouchEnded test the marker's area
    // themselves.
    if (m_addBtn) m_addBtn->setEnabled(false);
    return true;
}

// --- the ring ---

void HVRBaseTile::setButtonCount(int count, bool) {
    // The animation plays only when the number changes, while the buttons are rebuilt on every
    // call. Counts of 2, 3 and 4 have their own sequences, and any other number uses the last one.
    if (count != m_count) {
        m_count = count;
        const char* sequence = count == 2 ? "FadeIn23" : count == 3 ? "FadeIn213" : count == 4 ? "FadeIn2543" : "FadeIn25143";
        if (AnimationManager* manager = getAnimationManager()) manager->runAnimationsForSequenceNamed(sequence);
    }
    for (auto& button : m_buttons)
        if (button) button->removeFromParent();
    m_buttons.clear();
    m_states.clear();
    // All kSlots buttons are created whatever the count, and every slot node starts hidden. A slot
    // appears only once setButtonState is called for it.
    for (int slot = 1; slot <= kSlots; ++slot) {
        ControlButton* button = ControlButton::create();
        button->setTag(slot);
        button->setZoomOnTouchDown(false);
        button->setTouchPriority(3);
        if (Node* node = getSlotNode(slot)) node->setVisible(false);
        if (Node* holder = getSlotButtonNode(slot)) holder->addChild(button);
        m_buttons.emplace_back(button);
        m_states.push_back(TileButtonNone);
    }
}

void HVRBaseTile::setButtonName(int slot, const std::string& text) {
    // The range test matters because getSlotName would turn an invalid slot into the sixth label.
    if (slot <= 0 || slot > getButtonCount()) return;
    if (HVRLabel* label = getSlotName(slot)) label->setString(text);
}

void HVRBaseTile::setButtonState(int slot, TileButtonState state) {
    if (slot <= 0 || slot > static_cast<int>(m_states.size())) return;
    m_states[slot - 1] = state;
    if (Node* node = getSlotNode(slot)) node->setVisible(true);
    ControlButton* button = m_buttons[slot - 1].get();
    if (button) {
        Scale9Sprite* disabled = Scale9Sprite::createWithSpriteFrameName("btn_bg_world_tile_info.png");
        // A missing frame gives an empty sprite, so the calls that follow have an object to work
        // on.
        if (!disabled) disabled = Scale9Sprite::create();
        disabled->setColor(Color3B(128, 128, 128));
        button->setBackgroundSpriteForState(disabled, Control::State::DISABLED);
        button->setPreferredSize(Size(140, 50));
        button->setContentSize(Size(140, 100));
    }
    Node* holder = getSlotButtonNode(slot);
    if (holder) {
        // Takes away the icon and overlay of an earlier state so that they do not pile up. They
        // are found by tag because the button sits in the same holder and has to stay.
        for (int tag : {kIconTag, kOverlayTag})
            if (Node* old = holder->getChildByTag(tag)) old->removeFromParent();
        // The state's number is part of the picture name: a state with value 5 loads
        // "tile_pop_icon5.png". Renumbering the states would therefore change the pictures.
        const std::string picture =
            state == TileAppoint ? std::string("icon_appoint.png") : "tile_pop_icon" + std::to_string(static_cast<int>(state)) + ".png";
        Sprite* icon = Sprite::createWithSpriteFrameName(picture);
        if (!icon) icon = Sprite::create();
        icon->setTag(kIconTag);
        holder->addChild(icon);
        if (state == TileAllianceExplore) {
            Sprite* overlay = Sprite::createWithSpriteFrameName("tile_pop_icon12.png");
            if (!overlay) overlay = Sprite::create();
            overlay->setTag(kOverlayTag);
            holder->addChild(overlay);
        }
    }
    // Set on every call, so a marker left visible by an earlier state disappears when the new
    // state is not one of these four.
    if (Node* node = getSlotNode(slot))
        if (Node* marker = node->getChildByTag(kMarkerTag))
            marker->setVisible(state == TileExplore || state == TileAllianceActivity || state == TileAllianceExplore ||
                               state == TileRuinInformation);
}

void HVRBaseTile::setButtonState(ControlButton* button, TileButtonState state) {
    if (!button) return;
    for (size_t i = 0; i < m_buttons.size(); ++i)
        if (m_buttons[i].get() == button) {
            // Turns the list position back into a slot number, so the first button is slot 1. A
            // button not in the ring changes nothing.
            setButtonState(static_cast<int>(i) + 1, state);
            return;
        }
}

void HVRBaseTile::setButtonCallback(int slot, Control::Handler handler) {
    // The handler belongs to the current button. setButtonCount replaces the buttons, so callbacks
    // have to be set again after it.
    if (ControlButton* button = getButton(slot))
        button->addTargetWithActionForControlEvents(this, std::move(handler), Control::EventType::TOUCH_UP_INSIDE);
}

ControlButton* HVRBaseTile::getButton(int slot) const {
    if (slot <= 0 || slot > static_cast<int>(m_buttons.size())) return nullptr;
    return m_buttons[slot - 1].get();
}

int HVRBaseTile::getButtonState(int slot) const {
    // An invalid slot reads as TileButtonNone, the same value as a slot whose state was not set
    // yet.
    if (slot <= 0 || slot > static_cast<int>(m_states.size())) return TileButtonNone;
    return m_states[slot - 1];
}

int HVRBaseTile::getButtonState(ControlButton* button) const {
    if (!button) return TileButtonNone;
    for (size_t i = 0; i < m_buttons.size() && i < m_states.size(); ++i)
        if (m_buttons[i].get() == button) return m_states[i];
    return TileButtonNone;
}

void HVRBaseTile::setButtonEnable(int slot, bool enabled) {
    Node* holder = getSlotButtonNode(slot);
    // Only greys the icon; the button itself stays enabled. The icon is created by setButtonState,
    // so before that call this has no effect.
    if (auto* icon = holder ? dynamic_cast<Sprite*>(holder->getChildByTag(kIconTag)) : nullptr)
        HVRCommonUtils::setSpriteGray(icon, !enabled);
}

namespace {
// A number outside 1 to 5 lands on the last element, which keeps the index within the arrays: 3
// gives 2, while 6, 0 and 99 all give 5.
int slotIndex(int slot) { return slot >= 1 && slot <= 5 ? slot - 1 : 5; }
}  // namespace

Node* HVRBaseTile::getSlotNode(int slot) const { return m_node[slotIndex(slot)].get(); }
Node* HVRBaseTile::getSlotButtonNode(int slot) const { return m_btnNode[slotIndex(slot)].get(); }
HVRLabel* HVRBaseTile::getSlotName(int slot) const { return m_nameText[slotIndex(slot)].get(); }

// --- the name plate ---

std::string HVRBaseTile::plateText(const std::string& allianceTag, const std::string& owner, bool rich) {
    // A rich label gets its square brackets doubled so that they stand for themselves. Tag "AB"
    // and owner "x[1]" give "(AB)x[[1]]" in rich mode and "(AB)x[1]" otherwise.
    auto escaped = [rich](const std::string& text) {
        if (!rich) return text;
        std::string out;
        for (char c : text) {
            out += c;
            if (c == '[' || c == ']') out += c;
        }
        return out;
    };
    if (allianceTag.empty()) return escaped(owner);
    return "(" + escaped(allianceTag) + ")" + escaped(owner);
}

void HVRBaseTile::addNameNode() {
    if (m_info.ownerName.empty() || !m_nameNode) return;
    // Clears the node first, so a repeated call leaves one plate. A tile without an owner name
    // returns earlier and keeps what the node holds.
    m_nameNode->removeAllChildren();
    Sprite* plate = Sprite::createWithSpriteFrameName("name_bg.png");
    if (!plate) plate = Sprite::create();
    m_nameNode->addChild(plate);
    HVRLabel* label = HVRLabel::create("", 20);
    if (!label) return;
    label->setAnchorPoint(Vec2(0.5f, 0.5f));
    // The label has to exist before the text is made, since its mode decides whether brackets are
    // doubled.
    label->setString(plateText(m_info.allianceShortName, m_info.ownerName, label->getMode() == HVRLabel::Mode::Rich));
    m_nameNode->addChild(label);
}

void HVRBaseTile::addToParent() {
    // Outside the world scene the ring is not attached to a parent here.
    if (HVRSceneController::getInstance()->getCurrentSceneId() != HVRSceneController::kWorldSceneId) return;
    if (auto* world = HVRWorldSeam::current()) world->addPopupView3(this);
}

// --- the bookmark marker ---

HVROldBaseTile* HVRBaseTile::getFavoriteView() { return HVRAddFavorite::create(m_info.cityIndex, "Untitled", 0); }

void HVRBaseTile::openFavorite(bool report) {
    // closeThis below may release the ring, yet m_favoriteScreens and m_info are read after it.
    // This reference keeps them valid.
    AutoSafeRef keep(this);
    if (auto* world = HVRWorldSeam::current()) {
        if (report) HVRSoundController::sharedSound()->playEffects("ui_confirm");
        world->addDialog(getFavoriteView());
    }
    closeThis();
    if (!report) return;
    // A kind with no entry ends without a report; kind 5 reports "RsrcDmdmine_Addbkmk".
    auto screen = m_favoriteScreens.find(m_info.tileKind);
    if (screen != m_favoriteScreens.end()) HVRGATrackingController::changeScreen(screen->second, false);
}

void HVRBaseTile::keyPressedBtnFavorite(Ref*, Control::EventType) { openFavorite(true); }

void HVRBaseTile::onFavoriteButton(Ref*, Control::EventType) { openFavorite(false); }

bool HVRBaseTile::touchOnMarker(Touch* touch) const {
    return (m_faveIcon && isTouchInside(m_faveIcon.get(), touch)) ||
           (m_addNode && isTouchInside(m_addNode.get(), touch));
}

void HVRBaseTile::onEnter() {
    HVRBaseDialog::onEnter();
    setTouchEnabled(true);
}

void HVRBaseTile::onExit() {
    setTouchEnabled(false);
    HVRBaseDialog::onExit();
}

// Claims only touches on the marker, so all others can go on to the map behind the ring.
bool HVRBaseTile::onTouchBegan(Touch* touch, Event*) { return touchOnMarker(touch); }

void HVRBaseTile::onTouchEnded(Touch* touch, Event*) {
    // The finger must also be lifted on the marker; sliding off it cancels the action.
    if (!touchOnMarker(touch)) return;
    // A tile that is already a bookmark gets a hint instead of the dialog, and the ring stays
    // open.
    if (!HVRWorldController::getInstance()->isInFavorite(m_info, HVRGlobalData::shared()->playerInfo.viewServerId))
        keyPressedBtnFavorite(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    else
        HVRCommonUtils::flyHint("", "", H::text("108873"), 0, 3.0f);
}

// --- the layout ---

bool HVRBaseTile::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    // Layout names count from 1 and array elements from 0, so "m_node1" is m_node[0]. The button
    // nodes and name texts follow the same rule.
    HVR_BIND_MEMBER("m_node1", Node*, m_node[0]);
    HVR_BIND_MEMBER("m_node2", Node*, m_node[1]);
    HVR_BIND_MEMBER("m_node3", Node*, m_node[2]);
    HVR_BIND_MEMBER("m_node4", Node*, m_node[3]);
    HVR_BIND_MEMBER("m_node5", Node*, m_node[4]);
    HVR_BIND_MEMBER("m_node6", Node*, m_node[5]);
    HVR_BIND_MEMBER("m_btnNode1", Node*, m_btnNode[0]);
    HVR_BIND_MEMBER("m_btnNode2", Node*, m_btnNode[1]);
    HVR_BIND_MEMBER("m_btnNode3", Node*, m_btnNode[2]);
    HVR_BIND_MEMBER("m_btnNode4", Node*, m_btnNode[3]);
    HVR_BIND_MEMBER("m_btnNode5", Node*, m_btnNode[4]);
    HVR_BIND_MEMBER("m_btnNode6", Node*, m_btnNode[5]);
    HVR_BIND_MEMBER("m_nameText1", HVRLabel*, m_nameText[0]);
    HVR_BIND_MEMBER("m_nameText2", HVRLabel*, m_nameText[1]);
    HVR_BIND_MEMBER("m_nameText3", HVRLabel*, m_nameText[2]);
    HVR_BIND_MEMBER("m_nameText4", HVRLabel*, m_nameText[3]);
    HVR_BIND_MEMBER("m_nameText5", HVRLabel*, m_nameText[4]);
    HVR_BIND_MEMBER("m_nameText6", HVRLabel*, m_nameText[5]);
    HVR_BIND_MEMBER("m_iconNode", Node*, m_iconNode);
    HVR_BIND_MEMBER("m_nameAndAlliance", HVRLabel*, m_nameAndAlliance);
    HVR_BIND_MEMBER("m_nameNode", Node*, m_nameNode);
    HVR_BIND_MEMBER("m_bgCircleNode", Node*, m_bgCircleNode);
    HVR_BIND_MEMBER("m_title", HVRLabel*, m_title);
    HVR_BIND_MEMBER("m_tilePoint", HVRLabel*, m_tilePoint);
    HVR_BIND_MEMBER("m_faveIcon", Sprite*, m_faveIcon);
    HVR_BIND_MEMBER("m_addNode", Node*, m_addNode);
    HVR_BIND_MEMBER("m_addBtn", ControlButton*, m_addBtn);
    HVR_BIND_MEMBER("m_resourceNode", Node*, m_resourceNode);
    HVR_BIND_MEMBER("m_infoBG", Scale9Sprite*, m_infoBG);
    // Reached only when no name above matched, so a layout part without a member shows up in the
    // log.
    logMessage("Classes/scene/world/HVRBaseTile: no member %s", memberName.c_str());
    return false;
}

SelectorResolver::MenuItemHandler HVRBaseTile::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) { return {}; }

SelectorResolver::ControlHandler HVRBaseTile::onResolveCCBCCControlSelector(Ref* target, const std::string& selectorName) {
    HVR_BIND_SELECTOR_TARGET_CHECK();
    // The layout's selector leads to onFavoriteButton, which opens the dialog without sound or
    // report. The method that shares the selector's name is called from onTouchEnded and does
    // both.
    HVR_BIND_CONTROL_SELECTOR("keyPressedBtnFavorite", onFavoriteButton);
    return {};
}
