/*
 * Draws the day's activity points as a growing bar with reward boxes, above a grid of task cards.
 * init builds the fixed parts, then shows loaded data at once or asks the server and waits for the
 * kDailyQuestInit notice. Either way reloadData rebuilds everything: reInitBoxInfo sets the bar's
 * start and target widths, refreshCell makes the cards, and update then moves the bar from one
 * width to the other. A card's finished animation leads to cellCallBack, which sends particles to
 * the bar's head; when the last has gone, particleBack clears the just-completed marks.
 */
#include "view/dialog/activity/DailyActiveView.h"

#include <algorithm>
#include <cmath>

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/GUI/HVRWaitView.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRNotificationCenter.h"
#include "Ext/HVRQuestNotifications.h"
#include "Ext/HVRTextHelpers.h"
#include "controller/HVRDailyActiveController.h"
#include "controller/HVRParticleController.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"
#include "view/dialog/activity/DailyActiveBoxInfoCell.h"
#include "view/dialog/activity/DailyActiveCell.h"

using namespace engine;
namespace H = HVRRecordHelpers;

namespace {

// init takes both sheets and the destructor returns them, so the two loops must run over the same
// list.
constexpr int kSheets[] = {502, 101};  ///< held while the view lives
constexpr int kWaitSize = 64;
constexpr const char* kTickKey = "daily_active_tick";
constexpr float kTickSeconds = 1.0f;
constexpr float kFlySeconds = 2.5f;
constexpr float kFadeDelay = 0.5f;
constexpr float kFadeSeconds = 0.2f;
constexpr int kFlyParticles = 4;
constexpr int kRelativeParticle = 3;  ///< the third flying particle moves with its parent
constexpr int kMarkerShapeZ = 1;
constexpr int kMarkerLabelZ = 2;

HVRDailyActiveController* daily() { return HVRDailyActiveController::shared(); }

}  // namespace

DailyActiveView* DailyActiveView::create() {
    auto* view = new (std::nothrow) DailyActiveView();
    if (!view) return nullptr;
    return autoreleasedOrNull(view, view->init());
}

DailyActiveView::~DailyActiveView() {
    // Skipped when Node::init failed, as no sheet was taken then.
    if (m_sheetsLoaded)
        for (int sheet : kSheets) HVRLoadSprite::doResourceByCommonIndex(sheet, false);
}

bool DailyActiveView::init() {
    if (!Node::init()) return false;
    for (int sheet : kSheets) HVRLoadSprite::doResourceByCommonIndex(sheet, true);
    m_sheetsLoaded = true;
    if (Node* root = CCBLoadFile(kLayout, this, this)) setContentSize(root->getContentSize());
    // The layout's own height is stored before a reload moves the node; reloadData measures from
    // it.
    if (m_subNode) m_subNodeY = m_subNode->getPositionY();
    // Fills the countdown now; the scheduled tick would leave it unset for its first second.
    onGameTick(0);
    if (m_titleTTF1) m_titleTTF1->setString(H::text("133103"));
    if (m_numTTF0) m_numTTF0->setString(H::text("133105"));
    if (m_numTTF1) {
        m_numTTF1->setString(std::to_string(daily()->getActivePoints()));
        // Puts the number right behind its caption, so the caption's text must be set before its
        // width is read. A caption at x 20, 100 wide at scale 0.5, puts the number at 70.
        if (m_numTTF0)
            m_numTTF1->setPositionX(m_numTTF0->getPositionX() +
                                    m_numTTF0->getContentSize().width * m_numTTF0->getOriginScaleX());
    }
    if (m_scrollNode) {
        m_scrollView = ScrollView::create(m_scrollNode->getContentSize());
        if (m_scrollView) {
            m_scrollView->setDirection(ScrollView::Direction::HORIZONTAL);
            m_scrollView->setTouchPriority(1);
            m_scrollView->setAnchorPoint(Vec2(0, 0));
            m_scrollView->setBounceable(false);
            m_scrollNode->addChild(m_scrollView.get());
        }
    }
    // The marker is built in code and held by the view, so it outlives the scroll content that
    // addScrollChild clears on each reload.
    m_marker = Node::create();
    if (Sprite* shape = HVRLoadSprite::createSprite("daily_quest_shape.png")) {
        shape->setPositionY(30);
        m_marker->addChild(shape, kMarkerShapeZ);
    }
    if (HVRLabel* number = HVRLabel::create("0", "Arial_Bold_Border.fnt")) {
        number->setColor(Color3B::WHITE);
        number->setAnchorPoint(Vec2(0.5f, 0.5f));
        number->setContentSize(Size(0, 30));
        m_marker->addChild(number, kMarkerLabelZ, kMarkerLabelTag);
    }
    // With no data yet the view only shows the wait sign; reloadData follows when the notice
    // arrives, which the view observes from onEnter on.
    if (!daily()->getHasInit()) {
        showWait();
        daily()->getDataFormServer();
    } else {
        reloadData();
    }
    return true;
}

void DailyActiveView::onEnter() {
    Node::onEnter();
    schedule([this](float dt) { onGameTick(dt); }, kTickSeconds, kTickKey);
    HVRNotificationCenter::sharedNotificationCenter()->addObserver(this, &DailyActiveView::reloadData,
                                                                   notice::kDailyQuestInit);
}

void DailyActiveView::onExit() {
    unschedule(kTickKey);
    HVRNotificationCenter::sharedNotificationCenter()->removeObserver(this, notice::kDailyQuestInit);
    // Stops the per-frame growth along with the tick and the observer, so none of the three runs
    // on for a view that has left the scene.
    stopGrowing();
    Node::onExit();
}

void DailyActiveView::showWait() {
    // One wait view at a time: repeated calls, such as ticks during a reset, do not stack them.
    if (m_waitView || !m_listNode) return;
    const Size size = m_listNode->getContentSize();
    // The list's content hangs below its origin, so the centre has a negative y: a 600 by 400 list
    // gives (300, -200).
    m_waitView = HVRWaitView::show(m_listNode.get(), Vec2(size.width / 2, -size.height / 2), Size(kWaitSize, kWaitSize),
                                   kWaitSize, 0);
    if (m_waitView) m_waitView->setAnchorPoint(Vec2(0.5f, 0.5f));
}

void DailyActiveView::removeWait() {
    if (m_waitView) m_waitView->removeFromParent();
    m_waitView = nullptr;
}

void DailyActiveView::onGameTick(float) {
    const int now = HVRGlobalData::shared()->getTimeStamp();
    const double tomorrow = daily()->getTomorrowTime();
    // Only a loaded day resets: an unloaded one has no next-day time yet.
    if (daily()->getHasInit() && tomorrow > 0 && now >= tomorrow) {
        showWait();
        daily()->resetAllData();
        return;
    }
    // The remainder is held at 0, so a next-day time that is still 0 or already past never shows
    // as a negative countdown.
    if (m_titleTTF0)
        m_titleTTF0->setString(H::text("133106", {CC_SECTOA(std::max(0, H::truncToInt(tomorrow - now)))}));
}

void DailyActiveView::reloadData(Ref*) {
    removeWait();
    // A new load may fly its particles once again. The start points are emptied here because
    // refreshCell appends to them.
    m_particlesPlayed = false;
    m_flyStarts.clear();
    m_ids = daily()->takeSortItemArr();
    // Runs before the width comparison below, as it sets both widths, and turns scrolling off
    // until the bar is settled.
    reInitBoxInfo();
    refreshCell();
    // Rounds up to full rows: 7 tasks give (7 + 2) / 3 = 3 rows, and no tasks give 0.
    const int rows = static_cast<int>((m_ids.size() + kPerRow - 1) / kPerRow);
    // Starts from the stored layout height, so repeated reloads do not add up. Three rows move the
    // node by 804 - 500 = 304 and make the background 804 + 260 = 1064 high.
    if (m_subNode) m_subNode->setPositionY(m_subNodeY + static_cast<float>(rows) * kRowHeight - kSubNodeLift);
    if (m_BgPanel) m_BgPanel->setPreferredSize(Size(kBackgroundWidth, static_cast<float>(rows) * kRowHeight + kBackgroundExtra));
    if (m_numTTF1) m_numTTF1->setString(std::to_string(daily()->getActivePoints()));
    // update turns scrolling back on when growth ends; with nothing to grow it has to happen here.
    if (m_targetWidth > m_currentWidth)
        startGrowing();
    else if (m_scrollView)
        m_scrollView->setTouchEnabled(true);
}

void DailyActiveView::refreshCell() {
    if (!m_listNode) return;
    m_listNode->removeAllChildren();
    // The list was just emptied, so the reference must go too; otherwise showWait would take the
    // old wait view for a standing one and show nothing.
    m_waitView = nullptr;
    for (size_t i = 0; i < m_ids.size(); ++i) {
        // Column and row come from the index: card 4 is in column 1 of the second row, at (196,
        // -536). The first row already stands at -268.
        const Vec2 at(kCardSpacing * static_cast<float>(i % kPerRow), -kRowHeight * static_cast<float>(i / kPerRow + 1));
        const HVRDailyActItemInfo* task = daily()->getItem(m_ids[i]);
        if (task && task->justCompleted && m_subNode) m_flyStarts.push_back(m_subNode->convertToWorldSpace(at));
        DailyActiveCell* cell = DailyActiveCell::create(m_ids[i], m_listNode.get());
        if (!cell) continue;
        cell->setPosition(at);
        m_listNode->addChild(cell, static_cast<int>(i), 100 + static_cast<int>(i));
    }
}

void DailyActiveView::addScrollChild() {
    m_boxX.clear();
    Node* content = m_scrollView ? m_scrollView->getContainer() : nullptr;
    if (!content) return;
    // The bar, the head and the marker move in once; the boxes of the last load go.
    HVRSafeObject<Node> keepBar(m_progress.get()), keepHead(m_headNode.get());
    // These three are detached before the container is emptied and added again below, so they are
    // reused while the box cells are made anew. On the first load this takes the bar and head out
    // of their layout parents.
    for (Node* part : {static_cast<Node*>(m_progress.get()), m_headNode.get(), m_marker.get()})
        if (part && part->getParent()) part->removeFromParent();
    content->removeAllChildren();
    if (m_progress) {
        m_progress->setPosition(Vec2(0, kBarY));
        content->addChild(m_progress.get());
    }
    if (m_headNode) {
        m_headNode->setPosition(Vec2(0, kHeadY));
        content->addChild(m_headNode.get());
    }
    if (m_marker) m_marker->setPosition(Vec2(0, kHeadY));
    // Marks the start of the bar and gets no entry in m_boxX, so getGoWidth does not count it as a
    // threshold.
    if (DailyActiveBoxInfoCell* start = DailyActiveBoxInfoCell::create("")) {
        start->setPosition(Vec2(kStartMarkerX, kBarY));
        content->addChild(start);
    }
    int k = 0;
    for (const auto& [point, box] : daily()->getBoxes()) {
        ++k;
        // k counts from 1, so the boxes stand at 70, 182, 294 and so on.
        const float x = static_cast<float>(k) * kBoxSpacing - kFirstBoxOffset;
        // Stored even if the cell cannot be created, because the bar's length depends on these
        // positions and not on the cells.
        m_boxX[point] = x;
        if (DailyActiveBoxInfoCell* cell = DailyActiveBoxInfoCell::create(std::to_string(point))) {
            cell->setTag(k);
            cell->setPosition(Vec2(x, kBarY));
            content->addChild(cell);
        }
    }
    // Added last, so it draws over the boxes that share its z order.
    if (m_marker) content->addChild(m_marker.get());
    // Five boxes give a content width of 5 * 112 + 115 = 675.
    m_scrollView->setContainerSize(Size(kBoxSpacing * static_cast<float>(m_boxX.size()) + kExtraBarContent,
                                        m_scrollView->getViewSize().height));
}

float DailyActiveView::boxX(int point) const {
    const auto found = m_boxX.find(point);
    return found != m_boxX.end() ? found->second : -1;
}

// Walks the thresholds in ascending order, as the map sorts them, and interpolates inside the
// first gap that holds the points. With boxes 20 at x 70 and 50 at x 182, 35 points are halfway:
// 0.5 * 112 + 70 = 126, plus 44 gives 170. Exactly 20 points give 114, and anything above 50 gives
// 226.
float DailyActiveView::getGoWidth(int points) const {
    int previousPoint = 0;
    float previousX = 0;
    for (const auto& [point, x] : m_boxX) {
        if (point >= points) {
            const double span = static_cast<double>(point) - previousPoint;
            const double reached = static_cast<double>(points) - previousPoint;
            // Doubles keep the fraction that int division would lose. A span of 0 occurs if the
            // first threshold is 0, and then the box's own x is used instead of dividing.
            const float length = span != 0 ? static_cast<float>(reached / span) * (x - previousX) + previousX : x;
            // Zero points get no end offset, so with a first threshold above 0 the bar starts at
            // length 0.
            return points != 0 ? length + kBarEndOffset : length;
        }
        previousPoint = point;
        previousX = x;
    }
    // Past the highest box the bar ends at it.
    return m_boxX.empty() ? 0 : previousX + kBarEndOffset;
}

void DailyActiveView::setMarkerNumber(int number) {
    // Kept even without a marker or label, since update counts on from this field.
    m_markerNumber = number;
    if (!m_marker) return;
    if (auto* label = dynamic_cast<HVRLabel*>(m_marker->getChildByTag(kMarkerLabelTag)))
        label->setString(std::to_string(number));
}

void DailyActiveView::placeHead(float x) {
    if (m_headNode) m_headNode->setPositionX(x);
    if (m_marker) m_marker->setPositionX(x);
}

void DailyActiveView::reInitBoxInfo(Ref*) {
    // Must come first: it fills m_boxX, from which getGoWidth computes both widths below.
    addScrollChild();
    if (m_headNode) {
        m_headNode->removeAllChildren();
        HVRParticleController::addParticleTo(m_headNode.get(), "Loading_1");
    }
    HVRDailyActiveController* controller = daily();
    const int total = controller->getTotalPoint();
    // Growth starts from the points shown last time, capped at the total so that the bar does not
    // start beyond its end.
    const int shown = std::min(total, controller->getPreActPoint());
    m_currentWidth = getGoWidth(shown);
    if (m_progress) m_progress->setPreferredSize(Size(m_currentWidth, m_progress->getPreferredSize().height));
    setMarkerNumber(shown);
    // Stored only after the old value was read. With 20 shown before and 50 now, this load grows
    // from 20 to 50, and a reload without new points starts at 50 and does not grow.
    controller->setPreActPoint(controller->getActivePoints());
    m_targetWidth = getGoWidth(std::min(total, controller->getActivePoints()));
    // A bar longer than the window is scrolled left until its end is in sight: width 700 gives an
    // offset of 560 - 700 - 115 = -255.
    if (m_scrollView && m_currentWidth > kScrollWindow)
        m_scrollView->setContentOffset(Vec2(kScrollWindow - m_currentWidth - kExtraBarContent, 0));
    placeHead(m_progress ? m_progress->getPreferredSize().width : m_currentWidth);
    // Ends growth still running from an earlier load, whose widths were just replaced; reloadData
    // decides whether to start again.
    stopGrowing();
    if (m_scrollView) m_scrollView->setTouchEnabled(false);
}

void DailyActiveView::startGrowing() {
    m_growing = true;
    scheduleUpdate();
}

void DailyActiveView::stopGrowing() {
    m_growing = false;
    unscheduleUpdate();
}

void DailyActiveView::update(float dt) {
    // Ties the speed to time, 60 units a second: a frame of 1/30 second moves the bar by 2.
    const float stepWidth = dt * 60;
    const int points = daily()->getActivePoints();
    m_currentWidth += stepWidth;
    // The number rises by one per frame whatever the frame's length, and stops at today's points.
    setMarkerNumber(std::min(m_markerNumber + 1, points));
    const bool reached = m_currentWidth >= m_targetWidth;
    // Both ends are set exactly here, since the last step can overshoot the target and the number
    // may still lag behind. A bar already at its target when growth starts also stops here in its
    // first frame.
    if (reached) {
        setMarkerNumber(points);
        m_currentWidth = m_targetWidth;
        stopGrowing();
        if (m_scrollView) m_scrollView->setTouchEnabled(true);
    }
    // On a bar that will outgrow the window, the content moves left by the bar's own step once the
    // head has passed 280, so the head stays about where it is on screen.
    if (m_scrollView && m_targetWidth > kScrollWindow && m_currentWidth > kScrollWindow / 2) {
        const Vec2 offset = m_scrollView->getContentOffset();
        m_scrollView->setContentOffset(Vec2(offset.x - stepWidth, offset.y));
    }
    // The head follows one frame behind, and stands at the end once the bar stops.
    placeHead(m_progress ? m_progress->getPreferredSize().width : m_currentWidth);
    if (m_progress) m_progress->setPreferredSize(Size(m_currentWidth, m_progress->getPreferredSize().height));
    if (reached) placeHead(m_currentWidth);
}

void DailyActiveView::cellCallBack() {
    // Several cards can end their animation, but the first call already launches particles for all
    // start points; the flag holds until the next reloadData.
    if (m_particlesPlayed) return;
    m_particlesPlayed = true;
    for (const Vec2& start : m_flyStarts) playParticle(start);
    // Without particle files nothing flies: the marks go at once.
    if (m_particleNode && m_particleNode->getChildrenCount() == 0) particleBack(nullptr);
    // Growth may already be running or finished; update then simply goes on, or stops again after
    // one frame.
    startGrowing();
}

void DailyActiveView::playParticle(const Vec2& worldPoint) {
    if (!m_particleNode || !m_headNode || !m_headNode->getParent()) return;
    const Vec2 start = m_particleNode->convertToNodeSpace(worldPoint);
    // The target is the bar's end at launch. Bar and particles have different parents, so the
    // point passes through world space; particles in flight do not follow a bar that grows on.
    const Vec2 head = m_headNode->getParent()->convertToWorldSpace(Vec2(m_currentWidth, m_headNode->getPositionY()));
    const Vec2 target = m_particleNode->convertToNodeSpace(head);
    for (int i = 1; i <= kFlyParticles; ++i) {
        SelfParticle* particle = HVRParticleController::createParticle("Collection_expF_" + std::to_string(i));
        if (!particle) continue;
        particle->setPositionType(i == kRelativeParticle ? ParticleSystem::PositionType::RELATIVE
                                                         : ParticleSystem::PositionType::GROUPED);
        particle->setPosition(start);
        m_particleNode->addChild(particle);
        // The fade is over after 0.5 + 0.2 = 0.7 seconds, but the group lasts as long as its
        // longest part, so particleBack runs after the full 2.5 seconds.
        particle->runAction(Sequence::create(
                {Spawn::create({EaseExponentialOut::create(MoveTo::create(kFlySeconds, target)),
                                Sequence::create({DelayTime::create(kFadeDelay), FadeOut::create(kFadeSeconds)})}),
                 CallFunc::create([this, particle] { particleBack(particle); })}));
    }
}

void DailyActiveView::particleBack(Ref* particle) {
    // Null is allowed, as cellCallBack passes it when no particle was created; the cast then gives
    // null and nothing is removed.
    if (auto* node = dynamic_cast<Node*>(particle)) node->removeFromParent();
    // Only the last particle gets past this line: two finished tasks with four particles each make
    // the first seven calls return here.
    if (m_particleNode && m_particleNode->getChildrenCount() > 0) return;
    HVRDailyActiveController* controller = daily();
    // With the marks cleared, a later refreshCell adds no fly starts for these tasks.
    for (const auto& entry : controller->getItems())
        if (HVRDailyActItemInfo* task = controller->getItem(entry.first)) task->justCompleted = false;
    // Only the id list takes the new order here; the cards on screen stay where they are until the
    // next refreshCell.
    m_ids = controller->getSortItemArr();
}

SelectorResolver::MenuItemHandler DailyActiveView::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) { return {}; }

SelectorResolver::ControlHandler DailyActiveView::onResolveCCBCCControlSelector(Ref*, const std::string&) { return {}; }

// Runs during CCBLoadFile in init, so a node the layout lacks is still null afterwards, and the
// methods above check for that.
bool DailyActiveView::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_listNode", Node*, m_listNode);
    HVR_BIND_MEMBER("m_scrollNode", Node*, m_scrollNode);
    HVR_BIND_MEMBER("m_headNode", Node*, m_headNode);
    HVR_BIND_MEMBER("m_particleNode", Node*, m_particleNode);
    HVR_BIND_MEMBER("m_subNode", Node*, m_subNode);
    HVR_BIND_MEMBER("m_BgPanel", Scale9Sprite*, m_BgPanel);
    HVR_BIND_MEMBER("m_titleTTF0", Label*, m_titleTTF0);
    HVR_BIND_MEMBER("m_titleTTF1", Label*, m_titleTTF1);
    HVR_BIND_MEMBER("m_numTTF0", HVRLabel*, m_numTTF0);
    HVR_BIND_MEMBER("m_numTTF1", Label*, m_numTTF1);
    HVR_BIND_MEMBER("m_progress", Scale9Sprite*, m_progress);
    return false;
}
