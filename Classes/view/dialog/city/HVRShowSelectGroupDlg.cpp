/*
 * Shows two factions of which one stands in front, and sends one request when the player confirms.
 * init builds both sides and picks the one shown first; after that, icon taps and swipes all go
 * through select, which moves the nodes and swaps glow, background and description. m_shown is the
 * state they share: select sets it first, and changeBg and showDescriptionLabel read it later,
 * when their step of the animation comes. doSelect sets m_sent, after which touches and further
 * confirmations do nothing.
 */
#include "view/dialog/city/HVRShowSelectGroupDlg.h"

#include <new>

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/GUI/HVRShiliCharacter.h"
#include "Ext/GUI/HVRSkeletonDataManager.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRMathUtils.h"
#include "command/BuildingCommands.h"
#include "controller/HVRCommonActions.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"

using namespace engine;

namespace {

constexpr int kSheet = 103;
constexpr float kMoveSeconds = 0.5f;

// Whether the point (in world space) lies inside the node's own rectangle.
bool inside(Node* node, const Vec2& point) {
    if (!node) return false;
    // Measuring in the node's own space takes its position and scale into account. The border
    // counts as outside: in a node of 100 x 50 the local point (0, 10) misses, and (1, 10) hits. A
    // missing node contains no point.
    const Vec2 local = node->convertToNodeSpace(point);
    const Size size = node->getContentSize();
    return local.x > 0 && local.x < size.width && local.y > 0 && local.y < size.height;
}

// Moves the node to x at the given y, at once or over kMoveSeconds.
void place(Node* node, float x, float y, bool animated) {
    if (!node) return;
    // Ends a move that is still running; otherwise two quick switches would pull the node towards
    // two places at once.
    node->stopAllActions();
    if (animated) node->runAction(MoveTo::create(kMoveSeconds, Vec2(x, y)));
    else node->setPosition(Vec2(x, y));
}

void setText(HVRLabel* label, const char* key) {
    if (label) label->setString(HVRRecordHelpers::text(key));
}

}  // namespace

HVRShowSelectGroupDlg::HVRShowSelectGroupDlg() = default;

HVRShowSelectGroupDlg::~HVRShowSelectGroupDlg() {
    if (m_sheetHeld) HVRLoadSprite::doResourceByCommonIndex(kSheet, false);
}

HVRShowSelectGroupDlg* HVRShowSelectGroupDlg::create() {
    auto* dialog = new (std::nothrow) HVRShowSelectGroupDlg();
    if (!dialog) return nullptr;
    return autoreleasedOrNull(dialog, dialog->init());
}

bool HVRShowSelectGroupDlg::init() {
    if (!HVRBaseDialog::init()) return false;
    HVRLoadSprite::doResourceByCommonIndex(kSheet, true);
    // Set before the layout load, so the destructor knows of the sheet even when that load fails.
    m_sheetHeld = true;
    if (!CCBLoadFile(kLayout, this, this)) return false;
    // The holders are bound by CCBLoadFile, so the heroes can be placed only after it.
    placeHero(m_buluo_hero.get(), "Spine/General/buluozhanshi.json", "General/General_3.atlas", Vec2(0, -570), 0.25f);
    placeHero(m_lianmeng_hero.get(), "Spine/General/lianmengfashi.json", "General/General_4.atlas", Vec2(-30, -630), 1);
    const Size window = Director::getInstance()->getWinSize();
    setContentSize(window);
    setModelLayerOpacity(255);
    if (m_selectbtn) {
        const std::string title = HVRRecordHelpers::text("101274");
        // The button keeps a title for each state, so all three are set; otherwise the text could
        // change when it is pressed or disabled.
        for (Control::State state : {Control::State::NORMAL, Control::State::HIGHLIGHTED, Control::State::DISABLED})
            m_selectbtn->setTitleForState(title, state);
    }
    setText(m_top_label.get(), "10000010");
    setText(m_buluo_description.get(), "77776036");
    setText(m_lianmeng_description.get(), "77776037");
    setText(m_lianmeng_label.get(), "11000001");
    setText(m_buluo_label.get(), "11000000");
    arrowAct();
    // One full turn every four seconds, running also while the glow is hidden, so showing it takes
    // no more than a position and setVisible.
    if (m_shili_glow) m_shili_glow->runAction(RepeatForever::create(RotateBy::create(4, 360)));
    m_shown = HVRGlobalData::shared()->recommendShiLi;
    // A recommendation other than 1 or 2 is replaced by a random side: 0 + 1 is the tribe and 1 +
    // 1 the union.
    if (m_shown != kTribe && m_shown != kUnion) m_shown = HVRMathUtils::getRandomInt(0, 1) + 1;
    // Without animation, so that the dialog opens with everything already in its place.
    if (m_shown == kUnion) lianmengSelected(false);
    else buluoSelected(false);
    if (m_mainNode) m_mainNode->setContentSize(window);
    if (m_upNode) m_upNode->setPosition(Vec2(window.width * 0.5f, window.height));
    // Placed at 88 percent of the window's height: 880 in a window 1000 high.
    if (m_node_relate_up) m_node_relate_up->setPosition(Vec2(0, window.height * 0.88f));
    m_swiping = false;
    return true;
}

// Puts an animated hero into its holder and remembers it in the member that belongs to that
// holder; any holder other than m_buluo_hero counts as the union's. Without a holder or a hero the
// member stays null, and getHero then returns null.
void HVRShowSelectGroupDlg::placeHero(Node* holder, const char* json, const char* atlas, const Vec2& at, float scale) {
    if (!holder) return;
    HVRShiliCharacter* hero = HVRShiliCharacter::create();
    if (!hero) return;
    hero->setSpineState(json, atlas, true, nullptr, 0);  // shows nothing when the files are not shipped
    hero->setScale(scale);
    hero->setPosition(at);
    holder->addChild(hero);
    (holder == m_buluo_hero.get() ? m_buluoSkeleton : m_lianmengSkeleton) = hero;
}

void HVRShowSelectGroupDlg::onEnter() {
    HVRBaseDialog::onEnter();
    setTouchEnabled(true);
}

void HVRShowSelectGroupDlg::onExit() {
    setTouchEnabled(false);
    HVRSkeletonDataManager::purge();
    HVRBaseDialog::onExit();
}

// Finds a node by its name in the layout. Null means either that the layout did not bind the
// member or that the name is not in this table; m_gray_bg and m_node_bottom, for example, are
// bound but not listed.
Node* HVRShowSelectGroupDlg::getMember(const std::string& name) const {
    const std::pair<const char*, Node*> members[] = {
        {"m_buluo_hero", m_buluo_hero.get()},        {"m_lianmeng_hero", m_lianmeng_hero.get()},
        {"m_buluo_flag", m_buluo_flag.get()},        {"m_lianmeng_flag", m_lianmeng_flag.get()},
        {"m_buluo_icon", m_buluo_icon.get()},        {"m_lianmeng_icon", m_lianmeng_icon.get()},
        {"m_buluo_glow", m_buluo_glow.get()},        {"m_lianmeng_glow", m_lianmeng_glow.get()},
        {"m_shili_glow", m_shili_glow.get()},        {"m_selectgroup_bg", m_selectgroup_bg.get()},
        {"m_buluo_description", m_buluo_description.get()}, {"m_lianmeng_description", m_lianmeng_description.get()},
        {"m_leftarrow", m_leftarrow.get()},          {"m_rightarrow", m_rightarrow.get()},
        {"m_touchnode", m_touchnode.get()},          {"m_upNode", m_upNode.get()},
        {"m_node_relate_up", m_node_relate_up.get()}, {"m_mainNode", m_mainNode.get()},
        {"m_selectbtn", m_selectbtn.get()},          {"m_top_label", m_top_label.get()},
    };
    for (const auto& [member, node] : members)
        if (name == member) return node;
    return nullptr;
}

HVRShiliCharacter* HVRShowSelectGroupDlg::getHero(int faction) const {
    // Any value other than kTribe gives the union's hero.
    return (faction == kTribe ? m_buluoSkeleton : m_lianmengSkeleton).get();
}

void HVRShowSelectGroupDlg::lianmengSelected(bool animated) { select(kUnion, animated); }

void HVRShowSelectGroupDlg::buluoSelected(bool animated) { select(kTribe, animated); }

void HVRShowSelectGroupDlg::select(int faction, bool animated) {
    // Set before anything else because changeBg and showDescriptionLabel choose by it, some of
    // them only when a delayed callback runs.
    m_shown = faction;
    const bool tribe = faction == kTribe;
    Sprite* icon = (tribe ? m_buluo_icon : m_lianmeng_icon).get();
    Sprite* otherIcon = (tribe ? m_lianmeng_icon : m_buluo_icon).get();
    Sprite* otherGlow = (tribe ? m_lianmeng_glow : m_buluo_glow).get();
    if (otherIcon) {
        // Besides stopping the growth, this cancels the glow callback of a switch made just
        // before, which would otherwise put the shared glow back over this icon.
        otherIcon->stopAllActions();
        otherIcon->setScale(0.9f);
    }
    if (otherGlow) otherGlow->setVisible(false);
    // One turning glow serves both sides, so it is hidden until showBLGlow or showLMGlow has moved
    // it to the new one.
    if (m_shili_glow) m_shili_glow->setVisible(false);
    // Captures the side by value, since the callback can run after this method has returned.
    auto glow = [this, tribe] { tribe ? showBLGlow() : showLMGlow(); };
    if (icon) {
        icon->stopAllActions();
        if (animated) {
            // The glow appears once the icon has grown to 1.1, after 0.05 seconds; without
            // animation both happen at once.
            icon->runAction(Sequence::create({ScaleTo::create(0.05f, 1.1f), CallFunc::create(glow)}));
        } else {
            icon->setScale(1.1f);
            glow();
        }
    }
    if (Sprite* shownGlow = (tribe ? m_buluo_glow : m_lianmeng_glow).get()) shownGlow->setVisible(true);
    Node* hero = (tribe ? m_buluo_hero : m_lianmeng_hero).get();
    Node* flag = (tribe ? m_buluo_flag : m_lianmeng_flag).get();
    Node* otherHero = (tribe ? m_lianmeng_hero : m_buluo_hero).get();
    Node* otherFlag = (tribe ? m_lianmeng_flag : m_buluo_flag).get();
    // The shown hero and flag are drawn in front (2) of the other pair (1), which matters while
    // the pairs cross during the move.
    for (Node* front : {hero, flag})
        if (front) front->setLocalZOrder(2);
    for (Node* back : {otherHero, otherFlag})
        if (back) back->setLocalZOrder(1);
    // Both pairs stand at the tribe pair's height.
    const float heroY = m_buluo_hero ? m_buluo_hero->getPositionY() : 0;
    const float flagY = m_buluo_flag ? m_buluo_flag->getPositionY() : 0;
    // The resting places do not depend on the side except for the shown hero: the other hero goes
    // to x 1030 and its flag to -165, the shown flag to 165, and the shown hero to 400 for the
    // tribe or 450 for the union.
    place(otherHero, 1030, heroY, animated);
    place(otherFlag, -165, flagY, animated);
    place(hero, tribe ? 400 : 450, heroY, animated);
    place(flag, 165, flagY, animated);
    HVRLabel* shownText = (tribe ? m_buluo_description : m_lianmeng_description).get();
    if (!animated) {
        changeBg();
        if (shownText) shownText->setOpacity(255);
        return;
    }
    // Both texts vanish at the start of a switch; the new one fades in only after the background
    // has changed.
    for (HVRLabel* text : {m_buluo_description.get(), m_lianmeng_description.get()})
        if (text) text->setOpacity(0);
    if (m_selectgroup_bg) {
        // Stops the sequence of an earlier switch, so its picture change and text do not run in
        // between. The background may then start from a half-faded state, from which FadeTo simply
        // goes on.
        m_selectgroup_bg->stopAllActions();
        // The picture is swapped at the dimmest point, opacity 100, to soften the change. The
        // times add up to 0.25 + 0.25 seconds, then 0.5 for the description, so a switch takes
        // about one second.
        m_selectgroup_bg->runAction(Sequence::create({FadeTo::create(0.25f, 100), CallFunc::create([this] { changeBg(); }),
                                                      FadeIn::create(0.25f),
                                                      CallFunc::create([this] { showDescriptionLabel(); })}));
    } else {
        changeBg();
        showDescriptionLabel();
    }
}

void HVRShowSelectGroupDlg::showLMGlow() {
    if (!m_shili_glow) return;
    m_shili_glow->setPosition(Vec2(kUnionGlowX, kGlowY));
    m_shili_glow->setVisible(true);
}

void HVRShowSelectGroupDlg::showBLGlow() {
    if (!m_shili_glow) return;
    m_shili_glow->setPosition(Vec2(kTribeGlowX, kGlowY));
    m_shili_glow->setVisible(true);
}

void HVRShowSelectGroupDlg::changeBg() {
    if (!m_selectgroup_bg) return;
    // When the frame cannot be loaded, the former background stays.
    if (SpriteFrame* frame = HVRLoadSprite::loadResource(m_shown == kUnion ? "selectgroupbg_2.png" : "selectgroupbg_1.png"))
        m_selectgroup_bg->setSpriteFrame(frame);
}

void HVRShowSelectGroupDlg::showDescriptionLabel() {
    // The side is read when this runs, so after a delay the text belongs to the faction shown at
    // that moment.
    if (HVRLabel* text = (m_shown == kTribe ? m_buluo_description : m_lianmeng_description).get())
        text->runAction(FadeIn::create(0.5f));
}

void HVRShowSelectGroupDlg::arrowAct() {
    for (Sprite* arrow : {m_leftarrow.get(), m_rightarrow.get()}) {
        if (!arrow) continue;
        arrow->setLocalZOrder(10);
        // Each arrow fades out and in again over two seconds, without end.
        arrow->runAction(RepeatForever::create(Sequence::create({FadeOut::create(1), FadeIn::create(1)})));
    }
}

bool HVRShowSelectGroupDlg::isLianmengTouched(const Vec2& point) const { return inside(m_lianmeng_icon.get(), point); }

bool HVRShowSelectGroupDlg::isBuluoTouched(const Vec2& point) const { return inside(m_buluo_icon.get(), point); }

bool HVRShowSelectGroupDlg::isTouchNodeTouched(const Vec2& point) const { return inside(m_touchnode.get(), point); }

void HVRShowSelectGroupDlg::doSelect(int) {
    if (m_sent) return;
    // Set before sending, so a second tap or a press of the button during closing cannot send
    // again.
    m_sent = true;
    (new HVRUpdateShili(1))->sendAndRelease();
    HVRCommonActions::recordStep("3");
    // Loops over pointers to the members, so that the assignment at the end clears the members
    // themselves and not copies. Afterwards getHero returns null for both factions.
    for (auto* skeleton : {&m_buluoSkeleton, &m_lianmengSkeleton}) {
        if (*skeleton) (*skeleton)->removeFromParent();
        *skeleton = nullptr;
    }
    // Comes last, since closing can release the dialog; callers that go on using it hold a
    // reference of their own.
    closeSelf();
}

void HVRShowSelectGroupDlg::onEnsureClick(Ref*, Control::EventType) {
    retain();  // closing releases the dialog
    // Must be read before doSelect, which sets m_sent. Step "1000" is thus recorded only for a
    // press that really sent; confirming by an icon records step "3" alone.
    const bool first = !m_sent;
    doSelect(m_shown);
    if (first) HVRCommonActions::recordStep("1000");
    release();
}

bool HVRShowSelectGroupDlg::onTouchBegan(Touch* touch, Event*) {
    if (!touch) return false;
    m_touchStart = touch->getLocation();
    // Where the touch starts decides its meaning: inside m_touchnode it can only become a swipe,
    // elsewhere only a tap on an icon.
    m_swiping = isTouchNodeTouched(m_touchStart);
    return true;
}

void HVRShowSelectGroupDlg::onTouchEnded(Touch* touch, Event*) {
    if (!touch || m_sent) return;
    const Vec2 point = touch->getLocation();
    if (m_swiping) {
        m_swiping = false;
        // Only the horizontal distance counts, in either direction, as there are just two sides to
        // change between: from x 100 to 55 is 45 points and switches, from 100 to 65 is 35 and
        // does not.
        if (std::abs(point.x - m_touchStart.x) >= kSwipePoints) select(m_shown == kTribe ? kUnion : kTribe, true);
        // Too short a swipe ends here as well and is not taken for a tap on an icon beneath it.
        return;
    }
    // doSelect below closes the dialog, which could release it while this method is still running.
    retain();
    if (isLianmengTouched(point)) {
        if (m_shown != kUnion) lianmengSelected(true);
        else doSelect(kUnion);
    } else if (isBuluoTouched(point)) {
        if (m_shown != kTribe) buluoSelected(true);
        else doSelect(kTribe);
    }
    release();
}

SelectorResolver::MenuItemHandler HVRShowSelectGroupDlg::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) {
    return {};
}

SelectorResolver::ControlHandler HVRShowSelectGroupDlg::onResolveCCBCCControlSelector(Ref* target,
                                                                                       const std::string& selectorName) {
    HVR_BIND_SELECTOR_TARGET_CHECK();
    HVR_BIND_CONTROL_SELECTOR("onEnsureClick", onEnsureClick);
    return {};
}

// Connects the layout's nodes to the members by name, so a renamed node in the layout needs the
// same change here. The names are resolved during CCBLoadFile in init, before the members are
// used.
bool HVRShowSelectGroupDlg::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_selectbtn", ControlButton*, m_selectbtn);
    HVR_BIND_MEMBER("m_mainNode", Node*, m_mainNode);
    HVR_BIND_MEMBER("m_upNode", Node*, m_upNode);
    HVR_BIND_MEMBER("m_touchnode", Node*, m_touchnode);
    HVR_BIND_MEMBER("m_node_relate_up", Node*, m_node_relate_up);
    HVR_BIND_MEMBER("m_node_bottom", Node*, m_node_bottom);
    HVR_BIND_MEMBER("m_selectgroup_bg", Sprite*, m_selectgroup_bg);
    HVR_BIND_MEMBER("m_top_label", HVRLabel*, m_top_label);
    HVR_BIND_MEMBER("m_buluo_hero", Node*, m_buluo_hero);
    HVR_BIND_MEMBER("m_lianmeng_hero", Node*, m_lianmeng_hero);
    HVR_BIND_MEMBER("m_buluo_flag", Sprite*, m_buluo_flag);
    HVR_BIND_MEMBER("m_lianmeng_flag", Sprite*, m_lianmeng_flag);
    HVR_BIND_MEMBER("m_buluo_description", HVRLabel*, m_buluo_description);
    HVR_BIND_MEMBER("m_lianmeng_description", HVRLabel*, m_lianmeng_description);
    HVR_BIND_MEMBER("m_leftarrow", Sprite*, m_leftarrow);
    HVR_BIND_MEMBER("m_rightarrow", Sprite*, m_rightarrow);
    HVR_BIND_MEMBER("m_gray_bg", Sprite*, m_gray_bg);
    HVR_BIND_MEMBER("m_shili_glow", Sprite*, m_shili_glow);
    HVR_BIND_MEMBER("m_lianmeng_icon", Sprite*, m_lianmeng_icon);
    HVR_BIND_MEMBER("m_buluo_icon", Sprite*, m_buluo_icon);
    HVR_BIND_MEMBER("m_lianmeng_glow", Sprite*, m_lianmeng_glow);
    HVR_BIND_MEMBER("m_buluo_glow", Sprite*, m_buluo_glow);
    HVR_BIND_MEMBER("m_lianmeng_label", HVRLabel*, m_lianmeng_label);
    HVR_BIND_MEMBER("m_buluo_label", HVRLabel*, m_buluo_label);
    return false;
}
