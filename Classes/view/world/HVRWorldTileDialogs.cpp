/*
 * Builds the dialogs opened for a world tile on a shared base that handles closing, common sheets
 * and a numbered button grid, and adds a node that plays a building's state animation. The base
 * lists the sheets it loads and gives them back on clean-up or destruction, whichever comes first.
 * From the base, the favourite button opens the bookmark dialog, whose OK hands name, tile and
 * type to the world and closes. Members are bound by name while a layout loads, so sheets are held
 * before that and members used after it.
 */
#include "view/world/HVRWorldTileDialogs.h"

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/GUI/HVRTouchUtils.h"

#include <cstdio>

#include "Ext/AutoSafeRef.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRCommonUtilsButtonNode.h"
#include "Ext/HVRLoadSprite.h"
#include "controller/HVRParticleController.h"
#include "controller/HVRWorldSeam.h"
#include "model/HVRRecordHelpers.h"
#include "platform/Log.h"
#include "scene/world/HVRWorldController.h"

using namespace engine;
namespace H = HVRRecordHelpers;

namespace {

template <typename T>
T* made(T* dialog, const char* layout) {
    return engine::autoreleasedOrNull(dialog, dialog->init() && CCBLoadFile(layout, dialog, dialog) != nullptr);
}

}  // namespace



// Passes false so that "TileInfo" is not loaded; this dialog's own layout follows, and only when
// init has succeeded, with the base sheet already held.
HVROldBaseTile* HVROldBaseTile::create(HVRWorldCityInfo& info) {
    auto* dialog = new HVROldBaseTile(info);
    return engine::autoreleasedOrNull(dialog, dialog->init(false) && CCBLoadFile(kLayout, dialog, dialog) != nullptr);
}

HVROldBaseTile::HVROldBaseTile(const HVRWorldCityInfo& info) : m_info(info) {}

// Covers a dialog destroyed without a clean-up, such as one whose init failed. After a clean-up
// the list is empty and nothing is released twice.
HVROldBaseTile::~HVROldBaseTile() { releaseSheets(); }

// Each load is recorded, so a sheet held twice is also released twice and the loads and releases
// stay paired.
void HVROldBaseTile::holdSheets(std::initializer_list<int> sheets) {
    for (int sheet : sheets) {
        HVRLoadSprite::doResourceByCommonIndex(sheet, true);
        m_sheets.push_back(sheet);
    }
}

// Clearing the list makes a second call do nothing, which lets both cleanup and the destructor
// call it.
void HVROldBaseTile::releaseSheets() {
    for (int sheet : m_sheets) HVRLoadSprite::doResourceByCommonIndex(sheet, false);
    m_sheets.clear();
}

void HVROldBaseTile::cleanup() {
    releaseSheets();
    HVRBaseDialog::cleanup();
}

bool HVROldBaseTile::init(bool withLayout) {
    if (!HVRBaseDialog::init()) return false;
    setModelLayerOpacity(0);
    if (HVRModelLayerColor* layer = getModelLayer()) {
        layer->setOpacity(0);
        // The function keeps a plain pointer to the dialog, so the layer must not call it once the
        // dialog is gone.
        layer->setTouchFunction([this](Touch* touch) {
            if (touchOutside(touch)) closeThis();
        });
    }
    holdSheets({kSheet});
    // A derived dialog that passes false loads its own layout afterwards and sets the content size
    // itself.
    if (withLayout) {
        Node* root = CCBLoadFile(kInfoLayout, this, this);
        if (!root) return false;
        setContentSize(root->getContentSize());
    }
    return true;
}

// Without m_tileBg every touch counts as outside, so the modal layer's function then closes the
// dialog on any touch it gets. The dialog's own touch handlers test m_tileBg first and stay
// passive in that case.
bool HVROldBaseTile::touchOutside(Touch* touch) const { return !m_tileBg || !isTouchInside(m_tileBg.get(), touch); }

// Leaving the parent may drop the last reference, so keep holds the dialog until the method
// returns.
void HVROldBaseTile::closeThis() {
    AutoSafeRef keep(this);
    setTouchEnabled(false);
    removeFromParent();
}

HVROldBaseTile* HVROldBaseTile::getFavoriteView() { return HVRAddFavorite::create(m_info.cityIndex, "Untitled", 0); }

// The bookmark dialog is made only when a world is shown, and it is added before this one leaves.
// The tile's index is read from m_info, so the dialog must still be alive here, which keep
// ensures.
void HVROldBaseTile::keyPressedBtnFavorite(Ref*, Control::EventType) {
    AutoSafeRef keep(this);
    if (auto* world = HVRWorldSeam::current()) world->addDialog(getFavoriteView());
    closeThis();
}

// Touches are switched on only when the layout bound m_tileBg, since the handlers have no area to
// test against without it.
void HVROldBaseTile::onEnter() {
    HVRBaseDialog::onEnter();
    if (m_tileBg) setTouchEnabled(true);
}

void HVROldBaseTile::onExit() {
    setTouchEnabled(false);
    HVRBaseDialog::onExit();
}

// Only a touch starting outside m_tileBg is claimed, and onTouchEnded tests again, so by this path
// a touch closes the dialog only if it both starts and ends outside.
bool HVROldBaseTile::onTouchBegan(Touch* touch, Event*) { return m_tileBg && touchOutside(touch); }

void HVROldBaseTile::onTouchEnded(Touch* touch, Event*) {
    if (m_tileBg && touchOutside(touch)) closeThis();
}

float HVROldBaseTile::getBgHeight() const { return m_tileBg ? m_tileBg->getContentSize().height : 0.0f; }

float HVROldBaseTile::setButtonCount(int count, bool wide) {
    // The old grid goes first, with its names, callbacks and states, so those must be set again
    // after each call. A count of 0 just empties the grid.
    if (m_buttonNode) m_buttonNode->removeAllChildren();
    m_buttons.clear();
    m_states.clear();
    const float h = getBgHeight();
    for (int i = 1; i <= count; ++i) {
        Scale9Sprite* normal = HVRLoadSprite::createScale9Sprite("btn_blue_02.png");
        // Without the background picture a plain button is made, so the numbering keeps no gaps.
        ControlButton* button = normal ? ControlButton::create(normal) : ControlButton::create();
        if (Scale9Sprite* lit = HVRLoadSprite::createScale9Sprite("btn_blue_02.png"))
            button->setBackgroundSpriteForState(lit, Control::State::HIGHLIGHTED);
        if (Scale9Sprite* off = HVRLoadSprite::createScale9Sprite("btn_blue_02.png"))
            button->setBackgroundSpriteForState(off, Control::State::DISABLED);
        for (Control::State state : {Control::State::NORMAL, Control::State::HIGHLIGHTED, Control::State::DISABLED})
            button->setTitleColorForState(Color3B(0, 0, 0), state);
        // The tag is the button's number from 1, the same number getButton and the setters take.
        button->setTag(i);
        button->setPreferredSize(Size(244, 74));
        float x = i % 2 == 1 ? -128.0f : 128.0f;
        int row = (i - 1) / 2;
        // An odd count moves the pairs down one row to free row 0 for the last button. With 5
        // buttons, 1 and 2 land on row 1, 3 and 4 on row 2, and 5 alone on row 0 at x 0. With 4,
        // buttons 1 and 2 are on row 0 and 3 and 4 on row 1. For h = 300, row 0 is at y 140 and
        // row 1 at y 56.
        if (count % 2 == 1) {
            row = (i + 1) / 2;
            if (i == count) {
                row = 0;
                x = 0;
                if (wide) button->setPreferredSize(Size(500, 74));
            }
        }
        button->setPosition(Vec2(x, 440 - h - 84.0f * row));
        if (m_buttonNode) m_buttonNode->addChild(button);
        // Buttons and states grow together, so index number - 1 fits both lists. The starting
        // state -1 is also what getButtonState gives for an unknown button, so callers cannot tell
        // the two apart.
        m_buttons.emplace_back(button);
        m_states.push_back(-1);
    }
    return h;
}

// Null for a number outside the grid, which turns setButtonName and setButtonCallback into no-ops
// there.
ControlButton* HVROldBaseTile::getButton(int number) const {
    return number >= 1 && number <= getButtonCount() ? m_buttons[number - 1].get() : nullptr;
}

void HVROldBaseTile::setButtonName(int number, const std::string& text) {
    if (ControlButton* button = getButton(number)) setButtonTitle(button, text.c_str());
}

// The dialog itself is the target, so the handler has to be a method of this dialog's class. It
// fires when the finger lifts inside the button.
void HVROldBaseTile::setButtonCallback(int number, Control::Handler handler) {
    if (ControlButton* button = getButton(number)) button->addTargetWithActionForControlEvents(this, handler, Control::EventType::TOUCH_UP_INSIDE);
}

void HVROldBaseTile::setButtonState(int number, int state) {
    if (number >= 1 && number <= static_cast<int>(m_states.size())) m_states[number - 1] = state;
}

// Matched by pointer, so a button from an earlier grid is not found and its state is dropped.
void HVROldBaseTile::setButtonState(ControlButton* button, int state) {
    if (!button) return;
    for (size_t i = 0; i < m_buttons.size(); ++i)
        if (m_buttons[i].get() == button && i < m_states.size()) m_states[i] = state;
}

int HVROldBaseTile::getButtonState(int number) const {
    return number >= 1 && number <= static_cast<int>(m_states.size()) ? m_states[number - 1] : -1;
}

int HVROldBaseTile::getButtonState(ControlButton* button) const {
    if (!button) return -1;
    for (size_t i = 0; i < m_buttons.size(); ++i)
        if (m_buttons[i].get() == button && i < m_states.size()) return m_states[i];
    return -1;
}

// HVRAddFavorite falls back to this after its own names, so the log line reports names that
// neither class binds.
bool HVROldBaseTile::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_subNode", Node*, m_subNode);
    HVR_BIND_MEMBER("m_tileBg", Node*, m_tileBg);
    HVR_BIND_MEMBER("m_title", HVRLabel*, m_title);
    HVR_BIND_MEMBER("m_buildBG", Node*, m_buildBG);
    HVR_BIND_MEMBER("m_dimianBG", Scale9Sprite*, m_dimianBG);
    HVR_BIND_MEMBER("m_buttonNode", Node*, m_buttonNode);
    logMessage("Classes/scene/world/HVROldBaseTile: no member %s", memberName.c_str());
    return false;
}

SelectorResolver::MenuItemHandler HVROldBaseTile::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) { return {}; }

SelectorResolver::ControlHandler HVROldBaseTile::onResolveCCBCCControlSelector(Ref*, const std::string&) { return {}; }

// --- the bookmark dialog ---

HVRAddFavorite* HVRAddFavorite::create(uint32_t tileIndex, const std::string& name, int type) {
    // A new record stays in the world's table after the dialog closes. Nothing here writes the
    // tile index into it, which is why the index is passed separately. The base constructor copies
    // the record, so later changes in the table do not reach the dialog.
    auto& table = HVRWorldController::getInstance()->cityTable;
    auto found = table.find(tileIndex);
    if (found == table.end()) found = table.emplace(tileIndex, HVRWorldCityInfo()).first;
    auto* dialog = new HVRAddFavorite(found->second, tileIndex, name, type);
    return engine::autoreleasedOrNull(dialog, dialog->init());
}

// Both extra sheets are held before the layout that may draw on them is loaded. A failure part way
// leaves them listed, and the destructor gives them back.
bool HVRAddFavorite::init() {
    holdSheets({502});
    if (!HVROldBaseTile::init(false)) return false;
    holdSheets({7});
    Node* root = CCBLoadFile(kFavoriteLayout, this, this);
    if (!root) return false;
    setContentSize(root->getContentSize());
    if (m_titleNew) m_titleNew->setString(H::text("108501"));
    if (m_btnOk) setButtonTitle(m_btnOk.get(), H::text("confirm").c_str());
    if (m_subNode) m_subNode->setVisible(false);
    const Vec2 point = HVRWorldController::getInstance()->getPointByIndex(static_cast<int>(m_tileIndex));
    // The casts cut any fraction, so 512.0 becomes "512". Even the longest 64-bit value needs 21
    // bytes with its sign and terminator, so 24 are enough.
    char x[24], y[24];
    std::snprintf(x, sizeof x, "%ld", static_cast<long>(point.x));
    std::snprintf(y, sizeof y, "%ld", static_cast<long>(point.y));
    if (m_location) m_location->setString(H::text("108502", {x, y}));
    if (m_tapLabel) m_tapLabel->setString(H::text("108503"));
    if (m_choLabel) m_choLabel->setString(H::text("108504"));
    // The order follows the bookmark types: the text at index k labels the icon that selects type
    // k.
    const char* iconTexts[3] = {"108505", "108506", "108520"};
    for (int k = 0; k < 3; ++k)
        if (m_iconLabel[k]) m_iconLabel[k]->setString(H::text(iconTexts[k]));

    // The field takes its size from the node it lies on. If the layout has no such node there is
    // no field, and OK sends the name the dialog was created with.
    if (m_editTitleNode) {
        HVRInputFieldMultiLine* field = HVRInputFieldMultiLine::create(m_editTitleNode->getContentSize(), "01_24.png", 28);
        if (field) {
            field->setAddH(0);
            field->setAnchorPoint(Vec2(0, 0));
            field->setMaxChars(kMaxChars);
            field->setLineNumber(1);
            field->setFontColor(Color3B(221, 221, 221));
            field->setPosition(Vec2(0, 0));
            field->setSwallowsTouches(true);
            field->setMoveFlag(true);
            field->setTouchPriority(0);
            // The starting name doubles as the placeholder, so an emptied field still shows the
            // name that OK will send.
            field->setPlaceHolder(m_favoriteName);
            field->setDefaultText(m_favoriteName);
            field->setBgVisible(false);
            m_editTitleNode->addChild(field);
            m_field = field;
        }
    }
    for (int k = 0; k < 3; ++k) {
        if (!m_icon[k]) continue;
        HVRCommonUtils::ButtonNode* area = HVRCommonUtils::ButtonNode::create(Size(90, 90));
        if (!area) continue;
        // Selection happens when the touch begins, not when it ends. k is captured by value
        // because the loop variable is gone by then.
        area->setTouchDoBegin([this, k](bool) { clickIcon(k); });
        area->setSwallow(true);
        area->setPosition(Vec2(45, 45));
        m_icon[k]->addChild(area);
    }
    // Shows the starting type; it has to follow the layout load, which binds the frame and the
    // particle node it moves.
    clickIcon(m_type);
    return true;
}

Node* HVRAddFavorite::getIcon(int type) const { return type >= 0 && type < 3 ? m_icon[type].get() : nullptr; }

// Any value is stored and later sent by OK, even one that leaves the frame where it is. The
// particle node copies the frame's x, so the frame has to move first, and the old effect is
// removed so that only one plays.
void HVRAddFavorite::clickIcon(int type) {
    m_type = type;
    if (m_selectSprite && type >= 0 && type <= 2) m_selectSprite->setPositionX(-155.0f + 155.0f * type);
    if (!m_particalNode) return;
    m_particalNode->removeAllChildren();
    if (m_selectSprite) m_particalNode->setPositionX(m_selectSprite->getPositionX());
    if (Node* effect = HVRParticleController::createParticle("shoucangkuang_effect", Vec2(0, 0)))
        m_particalNode->addChild(effect);
}

// m_sent is set before the world is called, so a second press does nothing even if it arrives
// during that call. An empty field keeps the earlier name. With no world shown the dialog just
// closes.
void HVRAddFavorite::keyPressedBtnOk(Ref* sender, Control::EventType) {
    AutoSafeRef keep(this);
    if (auto* button = dynamic_cast<ControlButton*>(sender)) button->setEnabled(false);
    if (m_sent) return;
    m_sent = true;
    if (m_field && !m_field->getText().empty()) m_favoriteName = m_field->getText();
    if (auto* world = HVRWorldSeam::current()) world->addFavorite(m_favoriteName, m_tileIndex, m_type);
    closeThis();
}

// Own names come first and the rest go to the base, which binds m_tileBg and the other shared
// members.
bool HVRAddFavorite::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_titleNew", HVRLabel*, m_titleNew);
    HVR_BIND_MEMBER("m_location", HVRLabel*, m_location);
    HVR_BIND_MEMBER("m_tapLabel", HVRLabel*, m_tapLabel);
    HVR_BIND_MEMBER("m_choLabel", HVRLabel*, m_choLabel);
    HVR_BIND_MEMBER("m_iconLabel1", HVRLabel*, m_iconLabel[0]);
    HVR_BIND_MEMBER("m_iconLabel2", HVRLabel*, m_iconLabel[1]);
    HVR_BIND_MEMBER("m_iconLabel3", HVRLabel*, m_iconLabel[2]);
    HVR_BIND_MEMBER("m_editTitleNode", Node*, m_editTitleNode);
    HVR_BIND_MEMBER("m_icon1", Node*, m_icon[0]);
    HVR_BIND_MEMBER("m_icon2", Node*, m_icon[1]);
    HVR_BIND_MEMBER("m_icon3", Node*, m_icon[2]);
    HVR_BIND_MEMBER("m_selectSprite", Sprite*, m_selectSprite);
    HVR_BIND_MEMBER("m_particalNode", Node*, m_particalNode);
    HVR_BIND_MEMBER("m_btnOk", ControlButton*, m_btnOk);
    return HVROldBaseTile::onAssignCCBMemberVariable(target, memberName, node);
}

SelectorResolver::ControlHandler HVRAddFavorite::onResolveCCBCCControlSelector(Ref* target, const std::string& selectorName) {
    HVR_BIND_SELECTOR_TARGET_CHECK();
    HVR_BIND_CONTROL_SELECTOR("keyPressedBtnOk", keyPressedBtnOk);
    return {};
}

// --- the alliance building's state animation ---

HVRAAreaBuildCCB* HVRAAreaBuildCCB::create() {
    // The node starts without content; setCCBName gives it its layout.
    auto* node = new HVRAAreaBuildCCB();
    return engine::autoreleasedOrNull(node, node->init());
}

bool HVRAAreaBuildCCB::init() { return HVRAniNode::init(); }

// Call this before the node enters the scene, because onEnter starts an animation of the loaded
// layout. It returns the node so that calls can be chained, and keeps the name whatever the load
// gives.
HVRAAreaBuildCCB* HVRAAreaBuildCCB::setCCBName(const std::string& layout) {
    m_layout = layout;
    CCBLoadFile(layout.c_str(), this, this);
    return this;
}

// Runs at each entry, so a node taken out and added again fades in again. Without an animation
// manager it simply appears.
void HVRAAreaBuildCCB::onEnter() {
    HVRAniNode::onEnter();
    if (AnimationManager* manager = getAnimationManager()) manager->runAnimationsForSequenceNamed("FadeIn");
}


