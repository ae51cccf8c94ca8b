/*
 * Asks for a map point and a kingdom, checks them and moves the world view there. init loads the
 * sprite sheets, then the layout, whose named nodes arrive through onAssignCCBMemberVariable, and
 * then puts one number box into each holder node. The boxes report back to the dialog as their
 * delegate, and the go button reads them afresh when pressed. The last target lives in the world
 * controller's gotoX, gotoY and gotoServer, where -1 means none, so it outlasts the dialog.
 */
#include "view/dialog/kingdom/HVRMoveToDlg.h"

#include <algorithm>
#include <cstdlib>

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/GUI/HVRTouchUtils.h"
#include "Ext/HVRLoadSprite.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRWorldSeam.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"
#include "scene/world/HVRWorldController.h"
#include "view/HVRGameUI.h"

using namespace engine;
namespace H = HVRRecordHelpers;

namespace {

// Loading in init and releasing in releaseSheets both walk this one list, which keeps the two
// balanced when a sheet is added or dropped.
constexpr int kMoveToSheets[] = {502, 306, 305};

// A coordinate typed and returned: above 1200 is 1200, below 0 is 0.
std::string clampedCoordinate(const std::string& text) {
    // Text that reads as a number in range comes back as typed, so "0600" keeps its leading zero.
    const int value = std::atoi(text.c_str());
    if (value > 1200) return "1200";
    if (value < 0) return "0";
    return text;
}

}  // namespace

HVRMoveToDlg* HVRMoveToDlg::create() {
    auto* dialog = new HVRMoveToDlg();
    return engine::autoreleasedOrNull(dialog, dialog->init());
}

HVRMoveToDlg::~HVRMoveToDlg() {
    // The boxes hold this dialog as a plain delegate pointer, set in makeBox. It is cleared here
    // so that a box that outlives the dialog cannot call into it.
    for (auto* box : {m_xBox.get(), m_yBox.get(), m_zBox.get()})
        if (box) box->setDelegate(nullptr);
    releaseSheets();
}

void HVRMoveToDlg::releaseSheets() {
    // Both cleanup and the destructor come here. The flag lets the first call release the sheets
    // and turns the second into a no-op; it also covers an init that failed before loading.
    if (!m_sheetsLoaded) return;
    for (int sheet : kMoveToSheets) HVRLoadSprite::doResourceByCommonIndex(sheet, false);
    m_sheetsLoaded = false;
}

bool HVRMoveToDlg::init() {
    if (!HVRBaseDialog::init()) return false;
    for (int sheet : kMoveToSheets) HVRLoadSprite::doResourceByCommonIndex(sheet, true);
    m_sheetsLoaded = true;
    // The layout load fills the label, holder and button members, so everything below must come
    // after it. A name absent from the layout leaves its member null, hence the tests.
    if (Node* root = CCBLoadFile(kLayout, this, this)) setContentSize(root->getContentSize());
    if (m_input) m_input->setString(H::text("108528"));
    if (m_xLabel) m_xLabel->setString(H::text("108529"));
    if (m_yLabel) m_yLabel->setString(H::text("108530"));
    if (m_kingdom1) {
        m_kingdom1->setString(H::text("108755"));
        m_kingdom1->setMaxScaleXByWidth(110);
    }
    if (m_GotoBtn) setButtonTitle(m_GotoBtn.get(), H::text("108531").c_str());

    HVRWorldController* world = HVRWorldController::getInstance();
    HVRGameUI* hud = HVRGameUI::getInstance();
    // Each value falls back on its own: with gotoX 300 and gotoY -1, x shows 300 and y shows the
    // coordinate on the HUD.
    const std::string x = world->gotoX != -1 ? std::to_string(world->gotoX) : hud->getShownCoordinate(true);
    const std::string y = world->gotoY != -1 ? std::to_string(world->gotoY) : hud->getShownCoordinate(false);
    const int kingdom = world->gotoServer != -1 ? world->gotoServer : HVRGlobalData::shared()->playerInfo.viewServerId;
    m_xBox = makeBox(m_xNode.get(), x);
    m_yBox = makeBox(m_yNode.get(), y);
    m_zBox = makeBox(m_zNode.get(), std::to_string(kingdom));
    return true;
}

// Returns null without a holder or when the box cannot be made, so code that uses m_xBox, m_yBox
// or m_zBox has to test them.
EditBox* HVRMoveToDlg::makeBox(Node* holder, const std::string& text) {
    if (!holder) return nullptr;
    Scale9Sprite* background = HVRLoadSprite::createScale9Sprite("01_24.png");
    if (!background) background = Scale9Sprite::create();
    background->setOpacity(0);
    const Size size = holder->getContentSize();
    EditBox* box = EditBox::create(size, background);
    if (!box) return nullptr;
    box->setFontColor(Color3B(221, 221, 221));
    // Four characters are enough for 1200, but also let 9999 through, which editBoxReturn then
    // cuts to 1200.
    box->setMaxLength(4);
    box->setInputMode(EditBox::InputMode::NUMERIC);
    box->setReturnType(EditBox::KeyboardReturnType::DONE);
    box->setDelegate(this);
    box->setText(text);
    box->setPosition(Vec2(size.width / 2, size.height / 2));
    holder->addChild(box);
    return box;
}

void HVRMoveToDlg::cleanup() {
    releaseSheets();
    HVRBaseDialog::cleanup();
}

void HVRMoveToDlg::onEnter() {
    HVRBaseDialog::onEnter();
    setTouchEnabled(true);
}

void HVRMoveToDlg::onExit() {
    setTouchEnabled(false);
    HVRBaseDialog::onExit();
}

// Claims just the touches that start outside the panel. Without m_touchNode that is every touch,
// and any release then closes the dialog.
bool HVRMoveToDlg::onTouchBegan(Touch* touch, Event*) { return !(m_touchNode && isTouchInside(m_touchNode.get(), touch)); }

void HVRMoveToDlg::onTouchEnded(Touch* touch, Event*) {
    // The release point is tested again, so a press that starts outside and is dragged onto the
    // panel keeps the dialog open.
    if (!(m_touchNode && isTouchInside(m_touchNode.get(), touch))) closeSelf();
}

void HVRMoveToDlg::editBoxEditingDidBegin(EditBox* box) {
    if (box) box->setText("");
}

void HVRMoveToDlg::editBoxTextChanged(EditBox*, const std::string&) {}

void HVRMoveToDlg::editBoxReturn(EditBox* box) {
    // The kingdom box is left as typed, because its value is checked against the kingdom list when
    // the go button is pressed.
    if (box && (box == m_xBox.get() || box == m_yBox.get())) box->setText(clampedCoordinate(box->getText()));
}

void HVRMoveToDlg::keyPressedBtnGoto(Ref* sender, Control::EventType) {
    auto* pressed = dynamic_cast<ControlButton*>(sender);
    // Blocks a second press while this one is handled. Each path that refuses the input has to
    // enable the button again.
    if (pressed) pressed->setEnabled(false);
    // A missing box gives -1, which fails the range check below. Text without a leading number
    // reads as 0 through atoi, which passes it.
    const int x = m_xBox ? std::atoi(m_xBox->getText().c_str()) : -1;
    const int y = m_yBox ? std::atoi(m_yBox->getText().c_str()) : -1;
    const int kingdom = m_zBox ? std::atoi(m_zBox->getText().c_str()) : -1;
    if (x < 0 || x > 1200 || y < 0 || y > 1200) {
        if (pressed) pressed->setEnabled(true);
        return;
    }
    HVRWorldController* world = HVRWorldController::getInstance();
    // The player's own kingdom is accepted without a look at the list; any other must be found in
    // it, or the hint is shown and the dialog stays open.
    if (kingdom != HVRGlobalData::shared()->playerInfo.serverId && !world->getServerById(kingdom)) {
        if (m_hintText) m_hintText->setString(H::text("108757"));
        if (m_GotoBtn) m_GotoBtn->setEnabled(true);
        return;
    }
    // Stored before the jump and even when there is no current world scene, so the next init shows
    // this target again.
    world->gotoX = x;
    world->gotoY = y;
    world->gotoServer = kingdom;
    if (auto* scene = HVRWorldSeam::current())
        scene->gotoTilePoint(Vec2(static_cast<float>(x), static_cast<float>(y)), kingdom, false);
    closeSelf();
}

SelectorResolver::MenuItemHandler HVRMoveToDlg::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) { return {}; }

SelectorResolver::ControlHandler HVRMoveToDlg::onResolveCCBCCControlSelector(Ref* target, const std::string& selectorName) {
    HVR_BIND_SELECTOR_TARGET_CHECK();
    HVR_BIND_CONTROL_SELECTOR("keyPressedBtnGoto", keyPressedBtnGoto);
    return {};
}

bool HVRMoveToDlg::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_input", HVRLabel*, m_input);
    HVR_BIND_MEMBER("m_xLabel", HVRLabel*, m_xLabel);
    HVR_BIND_MEMBER("m_yLabel", HVRLabel*, m_yLabel);
    HVR_BIND_MEMBER("m_kingdom1", HVRLabel*, m_kingdom1);
    HVR_BIND_MEMBER("m_hintText", HVRLabel*, m_hintText);
    HVR_BIND_MEMBER("m_xNode", Node*, m_xNode);
    HVR_BIND_MEMBER("m_yNode", Node*, m_yNode);
    HVR_BIND_MEMBER("m_zNode", Node*, m_zNode);
    HVR_BIND_MEMBER("m_GotoBtn", ControlButton*, m_GotoBtn);
    HVR_BIND_MEMBER("m_touchNode", Node*, m_touchNode);
    return false;
}
