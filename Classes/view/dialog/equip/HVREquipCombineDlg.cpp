/*
 * Shows four material slots around a centre and combines them into the next quality. refreshView
 * is the resting state: it reads the owned count, fills the slots and lines, and rebuilds the
 * strip of qualities below, where a touch switches to another one. After a successful request the
 * steps run as a chain: successCombine plays "combine", showParticleLine adds effects and waits
 * half a second, showResult plays "result", and refreshView closes the circle. The links are the
 * animation manager's completion callback and one scheduled call, so each step has to set or clear
 * that callback itself.
 */
#include "view/dialog/equip/HVREquipCombineDlg.h"

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRTouchUtils.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRLoadSprite.h"
#include "command/EquipmentCommands.h"
#include "controller/HVREQUMController.h"
#include "controller/HVRGameController.h"
#include "controller/HVRParticleController.h"
#include "model/HVRRecordHelpers.h"
#include "model/HVRToolInfo.h"
#include "view/HVRGameUI.h"
#include "view/dialog/equipment/HVREquipMaterialCell.h"

using namespace engine;
using Kind = HVRLayoutMembers::Kind;
namespace H = HVRRecordHelpers;

namespace {

constexpr int kSheets[] = {311, 313};
// Also the limit on the background pieces, whose indexes therefore run from 0 to 28.
constexpr int kBatchCapacity = 29;
constexpr const char* kTitle = "79300006";
// The order is shared: bit i of m_lineMask, the slot i and the entries of the position arrays
// below all mean the same side.
constexpr const char* kSides[4] = {"left", "up", "right", "down"};

// The family's base id: the item id with its last digit 0.
std::string baseOf(const std::string& itemId) {
    // "4010003" becomes "4010000". The empty id is returned unchanged, because size() - 1 would
    // wrap around on it.
    return itemId.empty() ? itemId : itemId.substr(0, itemId.size() - 1) + "0";
}

// Builds the layout's member names: side("Icon_pinzhi", 0) gives "m_leftIcon_pinzhi". The line
// sprites are named the other way round, as in "m_line_left", and are put together where they are
// used.
std::string side(const char* stem, int i, const char* tail = "") {
    return std::string("m_") + kSides[i] + stem + tail;
}

}  // namespace

HVREquipCombineDlg* HVREquipCombineDlg::create(const std::string& itemId, int quality) {
    auto* dialog = new (std::nothrow) HVREquipCombineDlg();
    if (!dialog) return nullptr;
    return autoreleasedOrNull(dialog, dialog->init(itemId, quality));
}

HVREquipCombineDlg::~HVREquipCombineDlg() {
    // Releases both sheets under one flag, as init takes both before it sets the flag.
    if (m_holdsSheets)
        for (int sheet : kSheets) HVRLoadSprite::doResourceByCommonIndex(sheet, false);
}

bool HVREquipCombineDlg::init(const std::string& itemId, int quality) {
    if (!HVRBaseDialog::init()) return false;
    m_itemId = itemId;
    m_quality = quality;
    for (int sheet : kSheets) HVRLoadSprite::doResourceByCommonIndex(sheet, true);
    m_holdsSheets = true;
    // Registered ahead of CCBLoadFile, which binds the nodes by these names; the slot names must
    // match what side() builds.
    m_ui.add(Kind::Button, {"m_combieBtn"});
    m_ui.add(Kind::Label, {"m_descLabel", "m_no_material_label"});
    m_ui.add(Kind::Sprite, {"m_downbg", "m_line_left", "m_line_up", "m_line_right", "m_line_down", "m_centreIcon",
                            "m_leftIcon", "m_upIcon", "m_rightIcon", "m_downIcon", "m_centreIcon_kuang",
                            "m_leftIcon_kuang", "m_upIcon_kuang", "m_rightIcon_kuang", "m_downIcon_kuang",
                            "m_centreIcon_pinzhi", "m_leftIcon_pinzhi", "m_upIcon_pinzhi", "m_rightIcon_pinzhi",
                            "m_downIcon_pinzhi", "m_bottom_line", "m_combine_sprite"});
    m_ui.add(Kind::Node, {"m_down_bg_node", "m_down_node", "m_particleNode", "m_material_node"});
    if (Node* root = CCBLoadFile(kLayout, this, this)) setContentSize(root->getContentSize());
    initBg();
    refreshView();
    m_ui.setTitle("m_combieBtn", H::text(kTitle));
    m_ui.setText("m_no_material_label", H::text("ES100001"));
    // Comes after refreshView, which starts "line" through showLine, so "glow" is the timeline
    // started last when the dialog opens.
    runTimeline("glow");
    return true;
}

// Orders the lower nodes, moves m_down_node by the window height and tiles the background
// downwards. On a window 960 high the node goes to y = 72 - 960 = -888.
void HVREquipCombineDlg::initBg() {
    const std::pair<const char*, int> orders[] = {{"m_bottom_line", 3}, {"m_down_node", 2}, {"m_down_bg_node", 1}};
    for (const auto& entry : orders)
        if (Node* node = m_ui.node(entry.first)) node->setLocalZOrder(entry.second);
    const float window = Director::getInstance()->getWinSize().height;
    if (Node* down = m_ui.node("m_down_node")) down->setPosition(Vec2(0, 72 - window));
    Sprite* template_ = m_ui.sprite("m_downbg");
    if (!template_ || !template_->getParent() || !template_->getTexture()) return;
    const float height = template_->getContentSize().height;
    SpriteBatchNode* batch = SpriteBatchNode::createWithTexture(template_->getTexture(), kBatchCapacity);
    template_->getParent()->addChild(batch);
    template_->setVisible(false);
    // Keeps the division below from using a zero height. The template is already hidden at this
    // point.
    if (height < 1) return;
    // With a window of 960 and pieces 40 high this gives 24, so 25 pieces are laid, one more than
    // fills the height exactly. With pieces 20 high the 48 is cut to 28, which stays within the
    // batch's capacity.
    const int last = std::min(kBatchCapacity - 1, static_cast<int>(window / height));
    for (int i = 0; i <= last; ++i) {
        Sprite* piece = Sprite::createWithSpriteFrameName("hc_ui12.png");
        // A batch node draws its children from one texture, so the fallback uses the template's
        // texture, the one the batch was made with.
        if (!piece) piece = Sprite::createWithTexture(template_->getTexture());
        piece->setAnchorPoint(Vec2(0, 1));
        piece->setPosition(template_->getPosition() - Vec2(0, height * static_cast<float>(i)));
        batch->addChild(piece, 1);
    }
}

void HVREquipCombineDlg::runTimeline(const char* name) {
    if (AnimationManager* manager = getAnimationManager()) manager->runAnimationsForSequenceNamed(name);
}

void HVREquipCombineDlg::refreshView() {
    // Must come first. showResult sets refreshView as the completion callback, and showLine below
    // starts a new timeline; if the callback stayed set, the end of that timeline would call
    // refreshView again and again.
    if (AnimationManager* manager = getAnimationManager()) manager->setAnimationCompletedCallback(nullptr);
    for (int i = 0; i < 4; ++i) {
        m_ui.setVisible(std::string("m_line_") + kSides[i], false);
        m_ui.setVisible(side("Icon_pinzhi", i), false);
    }
    m_ui.setVisible("m_no_material_label", false);
    m_ui.setVisible("m_combine_sprite", false);
    HVREQUMController* equipment = HVREQUMController::getInstance();
    const HVRToolInfo* info = equipment->getMateralInfoByItemId(m_itemId);
    const std::string picture = info ? info->icon + ".png" : std::string();
    for (int i = 0; i < 4; ++i)
        if (Sprite* frame = m_ui.sprite(side("Icon_pinzhi", i)))
            HVRLoadSprite::setTexture(frame, HVRCommonUtils::format("dzcl_color_%d.png", m_quality + 1));
    if (Sprite* centre = m_ui.sprite("m_centreIcon_pinzhi"))
        HVRLoadSprite::setTexture(centre, HVRCommonUtils::format("dzcl_color_%d.png", m_quality + 2));
    if (Sprite* centre = m_ui.sprite("m_centreIcon")) HVRLoadSprite::setTexture(centre, picture);
    const int owned = equipment->getCountMateralItemIdAndColor(baseOf(m_itemId), m_quality);
    // Limits the count to the four slots. Three owned pieces give the mask (1 << 3) - 1 = 7, which
    // lights left, up and right; none gives 0 and no line.
    const int shown = std::max(0, std::min(4, owned));
    m_lineMask = (1 << shown) - 1;
    m_ui.setVisible(owned >= 4 ? "m_combine_sprite" : "m_no_material_label", true);
    for (int i = 0; i < 4; ++i) {
        m_ui.setVisible(side("Icon_pinzhi", i), i < shown);
        // Slots without a piece show the kAdd picture in place of the item's icon.
        if (Sprite* icon = m_ui.sprite(side("Icon", i))) HVRLoadSprite::setTexture(icon, i < shown ? picture : kAdd);
    }
    showLine();
    showMaterials();
}

void HVREquipCombineDlg::showLine() {
    for (int i = 0; i < 4; ++i) m_ui.setVisible(std::string("m_line_") + kSides[i], false);
    // The timeline is started before the lines are made visible, so the choice by m_lineMask is
    // applied last.
    runTimeline("line");
    for (int i = 0; i < 4; ++i)
        if (m_lineMask & (1 << i)) m_ui.setVisible(std::string("m_line_") + kSides[i], true);
}

void HVREquipCombineDlg::showMaterials() {
    // The old cells are taken off the strip before the list is emptied, otherwise each refresh
    // would lay another six on top of them.
    for (auto& cell : m_cells)
        if (cell) cell->removeFromParent();
    m_cells.clear();
    Node* strip = m_ui.node("m_material_node");
    HVREQUMController* equipment = HVREQUMController::getInstance();
    for (int q = 0; q < 6; ++q) {
        // One cell per quality 0 to 5 under the same base id, each with its own owned count. They
        // stand 101 apart, so the last lies at x = 505.
        HVREquipMaterialCell* cell = HVREquipMaterialCell::create(
            baseOf(m_itemId), q, equipment->getCountMateralItemIdAndColor(baseOf(m_itemId), q));
        if (!cell) continue;
        cell->setScale(0.6f);
        cell->setPosition(Vec2(101.f * static_cast<float>(q), 0));
        if (strip) strip->addChild(cell);
        m_cells.emplace_back(cell);
    }
}

void HVREquipCombineDlg::chooseQuality(int quality) {
    if (quality < 0 || quality > 5) return;
    // Qualities 4 and 5 appear in the strip but end in a hint, leaving the current choice
    // untouched. Only 0 to 3 can be chosen.
    if (quality >= 4) {
        HVRCommonUtils::flyHint("", "", H::text("79300012"), 0, 3.0f);
        return;
    }
    m_quality = quality;
    // The last digit of the id carries the quality: choosing 3 turns "4010001" into "4010003".
    // This works because the accepted qualities have a single digit. m_quality and the id have to
    // move together, as refreshView uses both.
    if (!m_itemId.empty()) m_itemId = m_itemId.substr(0, m_itemId.size() - 1) + std::to_string(quality);
    refreshView();
}

void HVREquipCombineDlg::onCombineClick(Ref*, Control::EventType) {
    // Disabled until the reply, so one tap sends one request. Both callbacks enable it again.
    if (ControlButton* button = m_ui.button("m_combieBtn")) button->setEnabled(false);
    HVRGameController::getInstance()->showWaitInterface();
    auto* command = new HVREQUMSynthesisCommand(m_itemId);
    command->setSuccessCallback(CallFuncO::create(this, &HVREquipCombineDlg::successCombine, nullptr));
    command->setFailCallback(CallFuncO::create(this, &HVREquipCombineDlg::failCombine, nullptr));
    command->sendAndRelease();
}

void HVREquipCombineDlg::failCombine(Ref*) {
    if (ControlButton* button = m_ui.button("m_combieBtn")) button->setEnabled(true);
}

void HVREquipCombineDlg::successCombine(Ref*) {
    // Runs before the callback is set below, because refreshView clears it.
    refreshView();
    if (ControlButton* button = m_ui.button("m_combieBtn")) button->setEnabled(true);
    HVRGameController::getInstance()->removeWaitInterface();
    Node* holder = m_ui.node("m_particleNode");
    if (holder) {
        holder->removeAllChildren();
        // Left, up, right and down at 220 from the centre, with two effects at each place, eight
        // in all. The holder was emptied just before, so effects of an earlier round do not pile
        // up.
        const Vec2 places[] = {{-220, 0}, {0, 220}, {220, 0}, {0, -220}};
        for (const Vec2& place : places)
            for (const char* name : {"hecheng2_2", "hecheng2_3"}) HVRParticleController::addParticleTo(holder, name, place);
    }
    AnimationManager* manager = getAnimationManager();
    if (manager) manager->setAnimationCompletedCallback([this] { showParticleLine(); });
    // If there is no manager or the timeline cannot start, no completion will come, so the next
    // step is called directly and the chain still reaches its end.
    if (!manager || !manager->runAnimationsForSequenceNamed("combine")) showParticleLine();
}

void HVREquipCombineDlg::showParticleLine() {
    for (int i = 0; i < 4; ++i) m_ui.setVisible(std::string("m_line_") + kSides[i], true);
    // Dropped here so that a later timeline does not run this step a second time.
    if (AnimationManager* manager = getAnimationManager()) manager->setAnimationCompletedCallback(nullptr);
    if (Node* holder = m_ui.node("m_particleNode")) {
        const Vec2 places[] = {{-157, 0}, {0, 157}, {157, 0}, {0, -157}};
        for (int i = 0; i < 4; ++i) {
            Node* turned = Node::create();
            turned->setPosition(places[i]);
            // One effect serves all four sides by turning its node 0, 90, 180 and 270 degrees, in
            // the order of the positions above.
            turned->setRotation(90.f * static_cast<float>(i));
            HVRParticleController::addParticleTo(turned, "hecheng2_1");
            holder->addChild(turned);
        }
    }
    // The key names this one pending call. It captures this, and onExit cancels it along with the
    // others.
    scheduleOnce([this](float) { showResult(); }, 0.5f, "combine_result");
}

void HVREquipCombineDlg::showResult() {
    unscheduleAllCallbacks();
    // Adds the six effects hecheng2_4 to hecheng2_9 at the holder's own origin, on top of those
    // already there.
    if (Node* holder = m_ui.node("m_particleNode"))
        for (int n = 4; n <= 9; ++n) HVRParticleController::addParticleTo(holder, HVRCommonUtils::format("hecheng2_%d", n));
    HVREQUMController* equipment = HVREQUMController::getInstance();
    const HVRToolInfo* info = equipment->getMateralInfoByItemId(m_itemId);
    // The message names the quality one above the one used up: combining at quality 1 reports
    // quality 2. Without an item record the name is left empty.
    HVRCommonUtils::flyHint("", "",
                            H::text("79300010", {equipment->getQualityByColor(m_quality + 1), info ? info->getName() : ""}),
                            0, 3.0f, 0, true);
    AnimationManager* manager = getAnimationManager();
    // The end of "result" brings back the resting state with fresh counts. As with "combine", the
    // direct call stands in when the timeline does not start.
    if (manager) manager->setAnimationCompletedCallback([this] { refreshView(); });
    if (!manager || !manager->runAnimationsForSequenceNamed("result")) refreshView();
}

void HVREquipCombineDlg::onEnter() {
    HVRBaseDialog::onEnter();
    HVRGameUI::getInstance()->showPopupView(kFrameMode);
    setTitleName(H::text(kTitle));
    setTouchEnabled(true);
}

void HVREquipCombineDlg::onExit() {
    setTouchEnabled(false);
    // Drops a waiting "combine_result", so showResult does not run for a dialog that has left the
    // stage.
    unscheduleAllCallbacks();
    HVRBaseDialog::onExit();
}

// The first cell under the touch decides and the search stops there. That return is needed:
// chooseQuality leads to showMaterials, which replaces the contents of m_cells while this loop is
// walking over them.
void HVREquipCombineDlg::onTouchEnded(Touch* touch, Event*) {
    for (size_t i = 0; i < m_cells.size(); ++i)
        if (m_cells[i] && isTouchInside(m_cells[i]->getTouchableNode(), touch)) {
            chooseQuality(m_cells[i]->getQuality());
            return;
        }
}

SelectorResolver::ControlHandler HVREquipCombineDlg::onResolveCCBCCControlSelector(Ref* target,
                                                                                 const std::string& selectorName) {
    HVR_BIND_SELECTOR_TARGET_CHECK();
    HVR_BIND_CONTROL_SELECTOR("onCombineClick", onCombineClick);
    return {};
}

bool HVREquipCombineDlg::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    return m_ui.bind(memberName, node, "Classes/view/dialog/equip/HVREquipCombineDlg");
}
