/*
 * Lets the player carry one of six books from a horizontal row to the centre, which opens the
 * forge list for that book. The table reports the touched book through tableCellHighlight, while
 * the dialog's own touch handlers tell a tap, which flies a copy to the centre, from a lift, which
 * makes the copy follow the finger. Both end in releaseBook, which either resets the row or starts
 * the chain of startBookOpen and afterBookOpen. The copy and the guide hand are children of the
 * running scene, not of the dialog, so the dialog has to remove them itself.
 */
#include "view/dialog/equip/HVREquipForgeCategoryDlg.h"

#include <cmath>

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRLoadSprite.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRParticleController.h"
#include "model/HVRRecordHelpers.h"
#include "view/HVRGameUI.h"
#include "view/dialog/equip/HVREquipForgeListDlg.h"

using namespace engine;
using Kind = HVRLayoutMembers::Kind;

namespace {

constexpr int kSheet = 311;
constexpr int kFrameMode = 10;
constexpr int kRunes = 8;
constexpr int kCopyZ = 99;
constexpr int kHandZ = 99999;
const Size kCellSize(155, 195);
const Vec2 kHandStart(250, 100);

// The id goes straight into the file name: "3" gives "dzb_ui0003.png".
std::string logoOf(const std::string& id) { return HVRCommonUtils::format("dzb_ui000%s.png", id.c_str()); }

Node* runningScene() { return Director::getInstance()->getRunningScene(); }

}  // namespace

// ---------------------------------------------------------------- the book cell and its copy

HVREquipForgeCategoryCell* HVREquipForgeCategoryCell::create(const std::string& id) {
    auto* cell = new (std::nothrow) HVREquipForgeCategoryCell();
    if (!cell) return nullptr;
    if (!cell->TableViewCell::init()) {
        delete cell;
        return nullptr;
    }
    cell->autorelease();
    cell->m_ui.add(Kind::Node, {"m_book", "m_page"});
    cell->m_ui.add(Kind::Sprite, {"m_logo"});
    CCBLoadFile(kLayout, cell, cell);
    cell->setData(id);
    return cell;
}

void HVREquipForgeCategoryCell::setData(const std::string& id) {
    m_id = id;
    if (Sprite* logo = getLogo()) HVRLoadSprite::setTexture(logo, logoOf(id));
}

bool HVREquipForgeCategoryCell::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    return m_ui.bind(memberName, node, "Classes/view/dialog/equip/HVREquipForgeCategoryDlg");
}

HVREquipForgeCategoryAniNode* HVREquipForgeCategoryAniNode::create(const std::string& id) {
    auto* copy = new (std::nothrow) HVREquipForgeCategoryAniNode();
    if (!copy) return nullptr;
    if (!copy->Node::init()) {
        delete copy;
        return nullptr;
    }
    copy->autorelease();
    copy->m_id = id;
    copy->m_ui.add(Kind::Node, {"m_book", "m_page"});
    copy->m_ui.add(Kind::Sprite, {"m_logo"});
    // Loads the same layout as the row's cell, so the copy has the same parts as the book it
    // stands for.
    CCBLoadFile(HVREquipForgeCategoryCell::kLayout, copy, copy);
    if (Sprite* logo = copy->m_ui.sprite("m_logo")) HVRLoadSprite::setTexture(logo, logoOf(id));
    return copy;
}

// Plays a timeline and calls done when it ends. With no manager, or a timeline that does not
// start, done is called at once, so a chain built on it goes on without the animation. Without
// done, a callback set earlier stays in place.
void HVREquipForgeCategoryAniNode::play(const std::string& timeline, std::function<void()> done) {
    AnimationManager* manager = getAnimationManager();
    // Set before the timeline starts, so that an end reported during the start is not missed.
    if (manager && done)
        manager->setAnimationCompletedCallback([manager, timeline, done] {
            // The manager reports the end of any sequence, so the name is compared to keep another
            // timeline's end from setting off done.
            if (manager->getLastCompletedSequenceName() != timeline) return;
            manager->setAnimationCompletedCallback(nullptr);
            done();
        });
    if ((!manager || !manager->runAnimationsForSequenceNamed(timeline)) && done) {
        if (manager) manager->setAnimationCompletedCallback(nullptr);
        done();
    }
}

bool HVREquipForgeCategoryAniNode::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    return m_ui.bind(memberName, node, "Classes/view/dialog/equip/HVREquipForgeCategoryDlg");
}

// ---------------------------------------------------------------- the dialog

HVREquipForgeCategoryDlg* HVREquipForgeCategoryDlg::create() {
    auto* dialog = new (std::nothrow) HVREquipForgeCategoryDlg();
    if (!dialog) return nullptr;
    return autoreleasedOrNull(dialog, dialog->init());
}

HVREquipForgeCategoryDlg::~HVREquipForgeCategoryDlg() {
    if (m_hand) m_hand->removeFromParent();
    if (m_copy) m_copy->removeFromParent();
    if (m_holdsSheet) HVRLoadSprite::doResourceByCommonIndex(kSheet, false);
}

bool HVREquipForgeCategoryDlg::init() {
    if (!HVRBaseDialog::init()) return false;
    HVRLoadSprite::doResourceByCommonIndex(kSheet, true);
    m_holdsSheet = true;
    m_ui.add(Kind::Node, {"m_listNode", "m_commonBg", "m_centreNode", "m_bgNode", "m_bottomNode", "m_particle_node"});
    m_ui.addNumbered(Kind::Sprite, "m_fuwen_", 1, kRunes);
    m_ui.add(Kind::Sprite, {"m_fire"});
    if (Node* root = CCBLoadFile(kLayout, this, this)) setContentSize(root->getContentSize());
    const float extra = getExtendHeight();
    if (Node* bottom = m_ui.node("m_bottomNode")) bottom->setPositionY(bottom->getPositionY() - extra);
    // The background moves down by the extra height, but by no more than its own distance from
    // zero. With 100 extra, one at y 300 goes to 200 and one at y 60 stops at 0.
    if (Node* bg = m_ui.node("m_bgNode"))
        bg->setPositionY(bg->getPositionY() - std::min(extra, std::fabs(bg->getPositionY())));
    // Must be filled before reloadData below, which asks for the number of cells. The ids start at
    // 1, while the forge list is opened with an index from 0.
    m_ids = {"1", "2", "3", "4", "5", "6"};
    if (Node* list = m_ui.node("m_listNode")) {
        m_table = TableView::create(this, list->getContentSize());
        if (m_table) {
            m_table->setDirection(ScrollView::Direction::HORIZONTAL);
            m_table->setVerticalFillOrder(TableView::VerticalFillOrder::TOP_DOWN);
            m_table->setDelegate(this);
            list->addChild(m_table.get());
            m_table->reloadData();
        }
    }
    for (int n = 1; n <= kRunes; ++n)
        if (Sprite* rune = m_ui.sprite("m_fuwen_" + std::to_string(n))) {
            rune->setVisible(false);
            rune->setOpacity(0);
        }
    if (Node* particles = m_ui.node("m_particle_node")) {
        HVRParticleController::addParticleTo(particles, "hecheng1_1", Vec2(0, 0));
        HVRParticleController::addParticleTo(particles, "hecheng1_7", Vec2(352, 164));
    }
    return true;
}

// Makes the dialog ready for another pick when it is entered again. A finished opening leaves the
// table's touches off, m_touchSwitch false, the fire enlarged and particles under m_centreNode,
// and these are put back here.
void HVREquipForgeCategoryDlg::onEnter() {
    HVRBaseDialog::onEnter();
    m_highlighted.clear();
    if (m_table) m_table->setTouchEnabled(true);
    setTouchEnabled(true);
    runTimeline("nothing");
    setTitleName(HVRRecordHelpers::text("69700700"));
    if (Node* centre = m_ui.node("m_centreNode")) centre->removeAllChildren();
    m_touchSwitch = true;
    HVRGameUI::getInstance()->showPopupView(kFrameMode);
    showGuideHand();
    if (Sprite* fire = m_ui.sprite("m_fire")) {
        fire->setScale(0);
        fire->setOpacity(0);
    }
}

void HVREquipForgeCategoryDlg::onExit() {
    setTouchEnabled(false);
    removeGuideHand();
    // Taking the copy off the scene also ends a flight still under way, whose last step would call
    // releaseBook on this dialog.
    if (m_copy) m_copy->removeFromParent();
    m_copy = nullptr;
    HVRBaseDialog::onExit();
}

// ---------------------------------------------------------------- touches

bool HVREquipForgeCategoryDlg::onTouchBegan(Touch* touch, Event*) {
    // The touch is claimed in any case, but a gesture is recorded only while m_touchSwitch is on.
    // Each one starts as a tap, until a lift in onTouchMoved clears m_tap.
    if (m_touchSwitch && touch) {
        m_start = m_previous = touch->getLocation();
        m_tap = true;
    }
    return true;
}

void HVREquipForgeCategoryDlg::onTouchMoved(Touch* touch, Event*) {
    if (!m_touchSwitch || !touch) return;
    const Vec2 now = touch->getLocation();
    if (m_dragging) {
        // Moves the copy by the finger's step instead of placing it under the finger, so the grip
        // point is kept: from (200, 300) to (205, 320) shifts it by (5, 20).
        if (m_copy) m_copy->setPosition(m_copy->getPosition() + (now - m_previous));
    } else if (std::fabs(now.y - m_start.y) >= kLiftDistance && !m_highlighted.empty()) {
        m_tap = false;
        showControlBook(now);
    }
    // Kept current before the lift too, otherwise the first drag step would jump by the whole way
    // since the touch began.
    m_previous = now;
}

void HVREquipForgeCategoryDlg::onTouchEnded(Touch* touch, Event*) {
    if (!m_touchSwitch || !touch) return;
    if (m_tap) {
        // Only sideways drift needs testing, because a long enough vertical move over a
        // highlighted book has already cleared m_tap.
        if (std::fabs(touch->getLocation().x - m_start.x) <= kTapDrift && !m_highlighted.empty()) {
            autoFlyToTarget(m_start);
            m_tap = false;
        }
        return;
    }
    if (m_dragging)
        releaseBook();
    else
        m_highlighted.clear();
}

// ---------------------------------------------------------------- the book

void HVREquipForgeCategoryDlg::showControlBook(const Vec2& where) {
    if (m_copy) m_copy->removeFromParent();
    m_copy = nullptr;
    // Stops the row from scrolling under the carried book; releaseBook turns it on again if the
    // book is dropped away from the centre.
    if (m_table) m_table->setTouchEnabled(false);
    runTimeline("glow");
    HVREquipForgeCategoryAniNode* copy = HVREquipForgeCategoryAniNode::create(m_highlighted);
    Node* scene = runningScene();
    if (!copy || !scene) return;
    const Size page = copy->getPage() ? copy->getPage()->getContentSize() : Size::ZERO;
    // Puts the middle of the page at the given point: for a page of 100 by 140 and the point (300,
    // 200) the copy stands at (250, 130).
    copy->setPosition(where - Vec2(page.width / 2, page.height / 2));
    copy->play("selected");
    scene->addChild(copy, kCopyZ);
    m_copy = copy;
    m_dragging = true;
    removeGuideHand();
}

Vec2 HVREquipForgeCategoryDlg::centreInScene() const {
    Node* centre = m_ui.node("m_centreNode");
    Node* scene = runningScene();
    if (!centre || !centre->getParent() || !scene) return Vec2::ZERO;
    // The centre's position is relative to its parent, so it goes through world coordinates into
    // those of the scene, where the copy and the hand are placed.
    return scene->convertToNodeSpace(centre->getParent()->convertToWorldSpace(centre->getPosition()));
}

void HVREquipForgeCategoryDlg::autoFlyToTarget(const Vec2& start) {
    showControlBook(start);
    // No touch may reach the dialog during the flight, since another gesture could replace or move
    // the flying copy.
    setTouchEnabled(false);
    if (!m_copy) return;
    const Size page = m_copy->getPage() ? m_copy->getPage()->getContentSize() : Size::ZERO;
    const Vec2 target = centreInScene() - Vec2(page.width / 2, page.height / 2);
    m_copy->runAction(Sequence::create({MoveTo::create(0.3f, target), CallFunc::create([this] { releaseBook(); })}));
}

void HVREquipForgeCategoryDlg::releaseBook() {
    Node* centre = m_ui.node("m_centreNode");
    if (!m_copy || !centre || !centre->getParent()) return;
    const Vec2 copyPosition = centre->getParent()->convertToNodeSpace(
        m_copy->getParent() ? m_copy->getParent()->convertToWorldSpace(m_copy->getPosition()) : m_copy->getPosition());
    // Measures from the copy's own position, not from the middle of its page. A copy flown in by a
    // tap therefore ends half a page diagonal away, 50 for a page of 60 by 80 without scaling.
    // kDropDistance must not be smaller than that, or tapped books would go back to the row.
    if (copyPosition.distance(centre->getPosition()) <= kDropDistance) {
        // From here the opening runs by itself; touches are ignored until onEnter switches them on
        // again.
        m_touchSwitch = false;
        for (int n = 1; n <= kRunes; ++n)
            if (Sprite* rune = m_ui.sprite("m_fuwen_" + std::to_string(n))) {
                rune->setOpacity(0);
                rune->setVisible(true);
            }
        m_copy->setPosition(centreInScene());
        runTimeline("openbook", [this] { startBookOpen(); });
        // Checked again because the callback above leads on to afterBookOpen, which clears m_copy.
        if (m_copy) m_copy->play("release");
        if (Sprite* fire = m_ui.sprite("m_fire")) {
            fire->setScale(1);
            fire->setOpacity(255);
            fire->runAction(ScaleTo::create(5.0f, 2.0f));
        }
        for (const char* name : {"hecheng1_3", "hecheng1_4", "hecheng1_5"})
            HVRParticleController::addParticleTo(centre, name, Vec2(0, 0));
        return;
    }
    // Dropped too far away: the copy goes, and the highlight, the drag state and the row's touches
    // return to what they were before a pick.
    runTimeline("nothing");
    m_copy->removeFromParent();
    m_copy = nullptr;
    m_dragging = false;
    m_highlighted.clear();
    if (m_table) m_table->setTouchEnabled(true);
}

void HVREquipForgeCategoryDlg::startBookOpen() {
    // The copy may have been removed by onExit while the earlier timeline was playing.
    if (!m_copy) return;
    m_copy->play("open", [this] { afterBookOpen(); });
}

void HVREquipForgeCategoryDlg::afterBookOpen() {
    UserDefault::getInstance()->setStringForKey(kFirstKey, "");
    // The id is taken before the copy is dropped, with the highlighted id as a fallback. Id "3"
    // opens the list with index 2.
    const std::string id = m_copy ? m_copy->getCellID() : m_highlighted;
    if (m_copy) m_copy->removeFromParent();
    m_copy = nullptr;
    m_dragging = false;
    removeGuideHand();
    if (HVREquipForgeListDlg* list = HVREquipForgeListDlg::create(std::atoi(id.c_str()) - 1))
        HVRDialogController::getInstance()->addDialogInView(list, true);
}

// ---------------------------------------------------------------- the guide hand

void HVREquipForgeCategoryDlg::showGuideHand() {
    // The hand appears only while the value stored under kFirstKey is the key's own text, and not
    // a second time while one is showing.
    if (m_hand || UserDefault::getInstance()->getStringForKey(kFirstKey) != kFirstKey) return;
    Node* scene = runningScene();
    if (!scene) return;
    Node* hand = SkeletonAnimation::createWithFile("Spine/Guide/skeleton.json", "Common/Common_20.atlas", 1.0f);
    if (auto* skeleton = dynamic_cast<SkeletonAnimation*>(hand))
        skeleton->setAnimation(0, "animation", true);
    else
        hand = Node::create();
    hand->setRotation(-90);
    hand->setAnchorPoint(Vec2(0, 0));
    hand->setPosition(kHandStart);
    scene->addChild(hand, kHandZ);
    m_hand = hand;
    const Vec2 centre = centreInScene();
    // One round takes 2.5 seconds: 0.5 to appear, 0.5 waiting, 1.0 moving to the centre and 0.5 to
    // fade. The last step counts the round and removes the hand once m_gestures reaches 2, which
    // from zero is after 5 seconds.
    hand->runAction(RepeatForever::create(Sequence::create(
        {Spawn::create({FadeIn::create(0.2f), ScaleTo::create(0.5f, 1.0f)}), DelayTime::create(0.5f),
         MoveTo::create(1.0f, centre), Spawn::create({ScaleTo::create(0.5f, 1.2f), FadeOut::create(0.5f)}),
         Place::create(kHandStart), CallFunc::create([this] {
             if (++m_gestures >= 2) removeGuideHand();
         })})));
}

void HVREquipForgeCategoryDlg::removeGuideHand() {
    if (!m_hand) return;
    // This can run from the last step of the hand's own action. The local reference still holds
    // the node after m_hand is cleared, so it can be stopped and detached. A call without a hand
    // does nothing.
    HVRSafeObject<Node> hand = m_hand;
    m_hand = nullptr;
    hand->stopAllActions();
    hand->removeFromParent();
}

// ---------------------------------------------------------------- the row

Size HVREquipForgeCategoryDlg::cellSizeForTable(TableView*) { return kCellSize; }

TableViewCell* HVREquipForgeCategoryDlg::tableCellAtIndex(TableView* table, ssize_t idx) {
    if (idx < 0 || static_cast<size_t>(idx) >= m_ids.size()) return nullptr;
    const std::string& id = m_ids[static_cast<size_t>(idx)];
    if (auto* reused = dynamic_cast<HVREquipForgeCategoryCell*>(table->dequeueCell())) {
        reused->setData(id);
        return reused;
    }
    return HVREquipForgeCategoryCell::create(id);
}

ssize_t HVREquipForgeCategoryDlg::numberOfCellsInTableView(TableView*) { return static_cast<ssize_t>(m_ids.size()); }

// Stores the id and not the cell, because the table may reuse the cell for another book. The touch
// handlers treat an empty m_highlighted as no book picked.
void HVREquipForgeCategoryDlg::tableCellHighlight(TableView*, TableViewCell* cell) {
    if (auto* book = dynamic_cast<HVREquipForgeCategoryCell*>(cell)) m_highlighted = book->getCellID();
}

bool HVREquipForgeCategoryDlg::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    return m_ui.bind(memberName, node, "Classes/view/dialog/equip/HVREquipForgeCategoryDlg");
}
