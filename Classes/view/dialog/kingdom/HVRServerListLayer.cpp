/*
 * Draws the known kingdoms as a board that can be scrolled and zoomed, and takes the world view to
 * the one tapped. Once the kingdom list is there, doWhenDataBack sizes the board and queues the
 * ids in m_pending; update then draws a few per frame, and addLines joins neighbours through
 * m_occupied. Three spaces are in use: grid points counted from 1, a flat index made from them,
 * and board positions in pixels. A tap scrolls to the kingdom and then runs gotoWorld. A second,
 * smaller dialog shows a single kingdom for a fixed time.
 */
#include "view/dialog/kingdom/HVRServerListLayer.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRFlagWaveSprite.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRNotificationCenter.h"
#include "Ext/HVRWorldNotifications.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRMainScreenSeam.h"
#include "controller/HVRSceneController.h"
#include "controller/HVRSoundController.h"
#include "controller/HVRWorldSeam.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"
#include "model/HVRServerListInfo.h"
#include "scene/world/HVRWorldController.h"

using namespace engine;

namespace {

// Badges share m_cellBatch with the kingdom cells, whose tag is the kingdom id. This tag tells
// onSingleTouchEnd that it hit a badge.
constexpr int kBadgeTag = -1;
constexpr int kFramedByMinimap = 5;

// Board offsets of the nine places of a group of 3 x 3 grid points, by (y mod 3) * 3 + x mod 3.
const Vec2 kSlots[9] = {Vec2(190, 22), Vec2(486, 74),  Vec2(880, 164), Vec2(76, 446), Vec2(590, 376),
                        Vec2(866, 358), Vec2(202, 694), Vec2(538, 794), Vec2(918, 668)};
// The offsets of the line pictures "path_1.png" to "path_18.png".
const Vec2 kLineOffsets[19] = {Vec2(0, 0),   Vec2(0, 20),  Vec2(0, 0),   Vec2(0, -64), Vec2(0, -28),
                               Vec2(0, -28), Vec2(0, 0),   Vec2(0, 24),  Vec2(0, -50), Vec2(0, -52),
                               Vec2(-47, 0), Vec2(65, 0),  Vec2(-10, 0), Vec2(60, 0),  Vec2(-10, 0),
                               Vec2(44, 0),  Vec2(34, 0),  Vec2(-30, 0), Vec2(-10, 0)};

// A sprite of the frame (named after it), or an empty one when the frame is not loaded.
Sprite* picture(const std::string& frame) {
    // Never gives null, so callers chain on the result without a test; a missing frame shows as
    // nothing instead.
    Sprite* sprite = Sprite::createWithSpriteFrameName(frame);
    if (!sprite) sprite = Sprite::create();
    sprite->setName(frame);
    return sprite;
}

Size windowSize() { return Director::getInstance()->getWinSize(); }

const HVRServerListInfo* kingdomOf(int id) { return HVRWorldController::getInstance()->getServerById(id); }

// The % of C++ keeps the sign of the value: -1 % 3 is -1, while this gives 2, which is a valid
// table index.
int posMod(int value, int by) { return ((value % by) + by) % by; }

}  // namespace

HVRServerListLayer* HVRServerListLayer::create() {
    auto* dialog = new HVRServerListLayer();
    return engine::autoreleasedOrNull(dialog, dialog->init());
}

HVRServerListLayer::~HVRServerListLayer() {
    // The viewport holds this layer as its touch delegate and must not call it once it is gone.
    if (m_viewport) m_viewport->setTouchDelegate(nullptr);
    HVRLoadSprite::doResourceByCommonIndex(10, false);
    HVRLoadSprite::doResourceByCommonIndex(208, false);
}

// --- board space ---

int HVRServerListLayer::gridSizeFor(int kingdoms) {
    // A grid unit is 500 pixels and a group of nine kingdoms takes 2 x 2 units. For 100 kingdoms
    // there are 12 groups; the root of 48 rounds up to 7, four units of margin and the rounding
    // give s = 6, and the width is 12. No kingdoms give 4.
    const int groups = static_cast<int>(std::ceil(kingdoms / 9.0));
    const int s = (static_cast<int>(std::ceil(std::sqrt(4.0 * groups))) + 4 + 1) / 2;
    // Always even, so gridWidth * 3 / 2, the number of points in a row, has no remainder.
    return 2 * s;
}

Vec2 HVRServerListLayer::getRealPt(const Vec2& grid) {
    const int x = static_cast<int>(grid.x), y = static_cast<int>(grid.y);
    // The integer division has to come first, as it picks the group. Point (4, 5) lies in group
    // (1, 1) at (1000, 1000) and in slot 2 * 3 + 1 = 7, which gives (1538, 1794).
    const Vec2 group(static_cast<float>(x / 3 * 1000), static_cast<float>(y / 3 * 1000));
    return group + kSlots[posMod(y, 3) * 3 + posMod(x, 3)];
}

int HVRServerListLayer::getIndexByPt(const Vec2& grid, int gridWidth) {
    // Three points for every two grid units. With width 12 a row has 18 points, so (4, 5) becomes
    // 4 * 18 + 3 = 75. An x beyond the row would run on into the next one.
    const int row = gridWidth * 3 / 2;
    return static_cast<int>(std::ceil(grid.y - 1) * row + std::ceil(grid.x - 1));
}

Vec2 HVRServerListLayer::getPointByIndex(int index) const {
    // Reverses getIndexByPt: with width 12, 75 gives back (4, 5). The minimum of 1 avoids a
    // division by zero while no grid width is set.
    const int row = std::max(1, m_gridWidth * 3 / 2);
    return Vec2(static_cast<float>(index % row + 1), static_cast<float>(index / row + 1));
}

std::vector<int> HVRServerListLayer::pendingIds() const { return m_pending; }

// --- building ---

bool HVRServerListLayer::init() {
    if (!HVRBaseDialog::init()) return false;
    m_boardWidth = m_boardHeight = 0;
    m_cellsDrawn = 0;
    m_selected = -1;
    setModelLayerDisplay(false);
    // The sheets must be in before the first call of picture, which finds its frames by name and
    // would otherwise give empty sprites.
    HVRLoadSprite::doResourceByCommonIndex(10, true);
    HVRLoadSprite::doResourceByCommonIndex(208, true);
    setContentSize(windowSize());
    CCBLoadFile(kLayout, this, this);

    // Whatever scrolls and zooms goes under this node. The back button and the title are added to
    // the layer itself and so stay in place.
    m_board = Node::create();
    addChild(m_board.get());
    m_backgroundBatch = Node::create();
    m_lineBatch = Node::create();
    m_cellBatch = Node::create();
    m_flagPoleBatch = Node::create();
    m_flagNode = Node::create();
    m_labelNode = Node::create();
    m_ownMarkerNode = Node::create();
    // The second argument sets the drawing order, not the order of these calls: background, lines,
    // flag poles, flags, cells, labels, own marker.
    m_board->addChild(m_backgroundBatch.get(), 1);
    m_board->addChild(m_lineBatch.get(), 2);
    m_board->addChild(m_cellBatch.get(), 5);
    m_board->addChild(m_flagNode.get(), 4);
    m_board->addChild(m_flagPoleBatch.get(), 3);
    m_board->addChild(m_labelNode.get(), 6);
    m_board->addChild(m_ownMarkerNode.get(), 7);

    m_backButton = picture("fanhui.png");
    m_backButton->setPosition(Vec2(60, 60));
    addChild(m_backButton.get(), 10);

    // With a list at hand the board is built at once. Otherwise a background of 10 x 10 units
    // fills the view, and doWhenDataBack runs on the notification that onEnter listens for.
    if (!HVRWorldController::getInstance()->serverList.empty()) {
        doWhenDataBack(nullptr);
    } else {
        m_gridWidth = m_gridHeight = 10;
        showBG();
        HVRWorldController::getInstance()->getServerList();
    }
    addTitle();
    return true;
}

void HVRServerListLayer::addTitle() {
    const Size window = windowSize();
    const Vec2 at(window.width / 2, window.height - 40);
    Scale9Sprite* band9 = Scale9Sprite::createWithSpriteFrameName("fly_hint_bg.png");
    Node* band = band9 ? static_cast<Node*>(band9) : Node::create();
    if (band9) band9->setPreferredSize(Size(288, 40));
    band->setPosition(at);
    addChild(band, 10);
    // One corner picture is mirrored into four. The anchors make them meet at the title's middle
    // line, one pair 20 above and one 20 below, which are the edges of the band 40 high.
    const struct {
        Vec2 anchor;
        float dy;
        bool flipX, flipY;
    } corners[] = {{Vec2(1, 0), 20, false, false}, {Vec2(0, 0), 20, true, false}, {Vec2(1, 1), -20, false, true}, {Vec2(0, 1), -20, true, true}};
    for (const auto& c : corners) {
        Sprite* corner = picture("fly_hint_yellow.png");
        corner->setScale(0.45f);
        corner->setAnchorPoint(c.anchor);
        corner->setFlippedX(c.flipX);
        corner->setFlippedY(c.flipY);
        corner->setPosition(at + Vec2(0, c.dy));
        addChild(corner, 11);
    }
    m_titleLabel = HVRLabel::create(HVRRecordHelpers::text("108746"), 24);
    m_titleLabel->setColor(Color3B(220, 180, 90));
    m_titleLabel->setPosition(at);
    addChild(m_titleLabel.get(), 12);
}

void HVRServerListLayer::showBG() {
    // init may have laid tiles for the provisional size, so the old ones go first.
    m_backgroundBatch->removeAllChildren();
    // Serves to measure the tile and is not added to the board. A missing frame has no size, and
    // the test below then avoids dividing by zero.
    Sprite* probe = picture("BD_1.png");
    const int w = static_cast<int>(probe->getContentSize().width), h = static_cast<int>(probe->getContentSize().height);
    if (w <= 0 || h <= 0) return;
    // Rounds up so that the last tile covers the edge: 12 units and a tile 512 wide give (6000 +
    // 511) / 512 = 12 columns.
    const int columns = (m_gridWidth * 500 + w - 1) / w, rows = (m_gridHeight * 500 + h - 1) / h;
    for (int i = 0; i < columns; ++i) {
        for (int j = 0; j < rows; ++j) {
            Sprite* tile = picture("BD_1.png");
            tile->setAnchorPoint(Vec2::ZERO);
            tile->setPosition(Vec2(static_cast<float>(i * w), static_cast<float>(j * h)));
            m_backgroundBatch->addChild(tile);
        }
    }
}

void HVRServerListLayer::doWhenDataBack(Ref*) {
    const std::vector<HVRServerListInfo>& kingdoms = HVRWorldController::getInstance()->serverList;
    const int n = static_cast<int>(kingdoms.size());
    m_gridWidth = m_gridHeight = gridSizeFor(n);
    m_boardWidth = m_boardHeight = m_gridWidth * 500;
    // Built on the first list, since the board size is not known earlier. Later lists keep this
    // viewport and just renew the queue.
    if (!m_viewport) {
        m_viewport = HVRViewport::create();
        m_viewport->setViewPortTarget(m_board.get());
        m_viewport->setSceneSize(m_boardWidth, m_boardHeight);
        m_viewport->setMapSize(Size(static_cast<float>(m_boardWidth), static_cast<float>(m_boardHeight)));
        m_viewport->setZoomLimitationMin(0.77f);
        m_viewport->setZoomLimitationMax(1.25f);
        m_board->setScale(1.0f);
        m_viewport->setWorldBound(Rect(0, 0, static_cast<float>(m_boardWidth), static_cast<float>(m_boardHeight)));
        m_viewport->setTouchDelegate(this);
        addChild(m_viewport.get());
        showBG();
    }
    // Nearest the own kingdom first: grouped by grid distance, list order within a group, taken
    // from the end.
    const HVRServerListInfo* own = kingdomOf(HVRGlobalData::shared()->playerInfo.serverId);
    // An own kingdom that is not in the list counts as standing at (0, 0).
    const int ox = own ? own->x : 0, oy = own ? own->y : 0;
    std::vector<std::pair<long, int>> byDistance;
    byDistance.reserve(kingdoms.size());
    for (const HVRServerListInfo& kingdom : kingdoms)
        byDistance.emplace_back(std::labs(static_cast<long>(kingdom.x) - ox) + std::labs(static_cast<long>(kingdom.y) - oy), kingdom.id);
    // Compares the distance alone; the stable sort is what keeps list order among equals.
    std::stable_sort(byDistance.begin(), byDistance.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    m_pending.clear();
    // Stored back to front because refreshServerList pops from the end. Distances 0, 1 and 3 are
    // queued as 3, 1, 0, so the own kingdom is drawn first and the board is centred on it from the
    // start.
    for (auto it = byDistance.rbegin(); it != byDistance.rend(); ++it) m_pending.push_back(it->second);
    // Draws the first batch now instead of on the next frame.
    update(0);
}

// --- drawing ---

void HVRServerListLayer::update(float) {
    // Kingdoms off the grid are not counted as drawn, so with such entries this call goes on each
    // frame, but it finds m_pending empty and does nothing.
    if (m_cellsDrawn < static_cast<int>(HVRWorldController::getInstance()->serverList.size())) refreshServerList(kPerFrame);
    const Size window = windowSize();
    // Hides names and flags that are out of view, anew each frame because the board moves. Just
    // the child's position is tested, so the margin has to cover its size: in a window 1136 wide,
    // x from -300 to 1436 stays visible.
    for (Node* holder : {m_labelNode.get(), m_flagNode.get()}) {
        for (Node* child : holder->getChildren()) {
            if (!child->getParent()) continue;
            const Vec2 at = holder->convertToWorldSpace(child->getPosition());
            child->setVisible(at.x >= -kCullMargin && at.x <= window.width + kCullMargin && at.y >= -kCullMargin &&
                              at.y <= window.height + kCullMargin);
        }
    }
}

void HVRServerListLayer::refreshServerList(int count) {
    const size_t occupiedBefore = m_occupied.size();
    // Counts cells really drawn, so ids that are skipped do not use up the frame's share.
    const int target = m_cellsDrawn + count;
    while (m_cellsDrawn < target && !m_pending.empty()) {
        const int id = m_pending.back();
        // Popped before the lookup, so an id that is unknown or refused cannot hold up the loop.
        m_pending.pop_back();
        if (const HVRServerListInfo* info = kingdomOf(id)) addServerCell(*info);
    }
    // The lines are gone through again only if a new grid point was taken.
    if (m_occupied.size() != occupiedBefore) addLines();
}

void HVRServerListLayer::addServerCell(const HVRServerListInfo& info) {
    // A renewed list queues kingdoms that are already on the board; the tag finds them and
    // prevents a second cell.
    if (m_cellBatch->getChildByTag(info.id)) return;
    // A kingdom off the grid (points are 1 and up) has no place.
    if (info.x < 1 || info.y < 1) return;
    const Vec2 grid(static_cast<float>(info.x), static_cast<float>(info.y));
    const Vec2 p = getRealPt(grid);
    const Size window = windowSize();
    const bool own = info.id == HVRGlobalData::shared()->playerInfo.serverId;
    // Puts the kingdom in the middle of the window. For a window of 1000 x 600, scale 1 and p
    // (1538, 1794) the board moves to (-1038, -1494).
    if (own && m_viewport)
        m_viewport->scrollTo(Vec2(window.width / 2, window.height / 2) - p * m_board->getScaleX(), nullptr, false);
    // Only the key matters; addLines asks whether a point is present and ignores the value.
    m_occupied[getIndexByPt(grid, m_gridWidth)] = 1;

    // Brings the picture number into 1 to 6, for which names are built here: 0 uses server_1.png
    // and 9 uses server_6.png.
    Sprite* cell = picture("server_" + std::to_string(std::clamp(info.picture, 1, 6)) + ".png");
    cell->setPosition(p);
    m_cellBatch->addChild(cell, 0, info.id);

    HVRLabel* name = HVRLabel::create(info.name, 24);
    name->setAnchorPoint(Vec2(0.5f, 0.5f));
    name->setColor(Color3B(235, 255, 105));
    name->setPosition(p + Vec2(0, -70));
    m_labelNode->addChild(name);

    // This sprite is made for its height alone and is not added. It spaces the king's line h + 2
    // below the name: with h 30 and p.y 1794 the name sits at 1724 and the king at 1692.
    const float h = picture("BD_servername.png")->getContentSize().height;
    std::string kingText = HVRRecordHelpers::text("108714");
    if (!info.kingName.empty()) {
        kingText = HVRRecordHelpers::text("110025");
        const size_t hole = kingText.find("{0}");
        // Replaces the three characters of the first {0}. A king's name that itself contains {0}
        // is not expanded again, and a text without the mark is shown as it is.
        if (hole != std::string::npos) kingText.replace(hole, 3, info.kingName);
    }
    HVRLabel* king = HVRLabel::create(kingText, 24);
    king->setAnchorPoint(Vec2(0.5f, 0.5f));
    king->setColor(Color3B::WHITE);
    king->setPosition(Vec2(p.x, static_cast<float>(static_cast<int>(p.y - 70 - h / 2 - 2)) - h / 2));
    m_labelNode->addChild(king);

    // The banner code comes from another player: a flag only from a frame of a picture name.
    const std::string code = HVRCommonUtils::filterTWFlag(info.banner);
    SpriteFrame* flagFrame =
        HVRCommonUtils::isPictureName(code) ? SpriteFrameCache::getInstance()->getSpriteFrameByName(code + ".png") : nullptr;
    // Needs a banner, a king and a loaded frame. If one is missing the pole is left out too, so no
    // bare pole stands for an unknown flag.
    if (!info.banner.empty() && !info.kingName.empty() && flagFrame) {
        Sprite* pole = picture("flag_banner.png");
        pole->setAnchorPoint(Vec2(0, 1));
        pole->setPosition(p + Vec2(cell->getContentSize().width / 2 - 8, 20));
        m_flagPoleBatch->addChild(pole);
        if (HVRFlagWaveSprite* flag = HVRFlagWaveSprite::create(flagFrame, true)) {
            flag->setName(code + ".png");
            flag->setAnchorPoint(Vec2(0, 1));
            flag->setScale(0.25f);
            flag->setPosition(pole->getPosition() + Vec2(0, 3));
            m_flagNode->addChild(flag);
        }
    }
    if (own) {
        Sprite* marker = picture("world_occupy_self.png");
        marker->setAnchorPoint(Vec2(0.5f, 0));
        marker->setScale(0.7f);
        marker->setPosition(p + Vec2(0, cell->getContentSize().height / 2 + 5));
        m_ownMarkerNode->addChild(marker);
    }
    // The badge picture goes among the cells, but its text goes to m_labelNode, which is drawn
    // above them and takes part in the hiding done by update.
    if (info.hot) {
        Sprite* badge = picture("BD_new.png");
        const float x = static_cast<float>(
            static_cast<int>(name->getPositionX() + name->getContentSize().width * name->getScaleX() + badge->getContentSize().width / 2 + 5));
        badge->setPosition(Vec2(x, p.y - 70));
        m_cellBatch->addChild(badge, 1, kBadgeTag);
        HVRLabel* badgeText = HVRLabel::create(HVRRecordHelpers::text("108753"), 18);
        badgeText->setPosition(badge->getPosition());
        m_labelNode->addChild(badgeText);
    }
    // Reached only by a kingdom that got its cell; the early returns above leave the count alone.
    ++m_cellsDrawn;
}

void HVRServerListLayer::addLines() {
    for (const auto& [index, ignored] : m_occupied) {
        (void)ignored;
        const Vec2 g = getPointByIndex(index);
        // Looking just up and to the right finds each pair once, from its lower or left end.
        for (const Vec2& step : {Vec2(0, 1), Vec2(1, 0)}) {
            const Vec2 n = g + step;
            const int neighbour = getIndexByPt(n, m_gridWidth);
            if (!m_occupied.count(neighbour)) continue;
            // The tag names the pair, so a line from an earlier batch is recognised and not drawn
            // twice. With width 12, 75 and its upper neighbour 93 give 750093. Pairs stay distinct
            // while indexes are below 10000.
            const int tag = index * 10000 + neighbour;
            if (m_lineBatch->getChildByTag(tag)) continue;
            const int k = posMod(static_cast<int>(g.y), 3) * 3 + posMod(static_cast<int>(g.x), 3);
            const bool vertical = step.x == 0;
            // Pictures 1 to 9 run to the right and 10 to 18 upwards, one per slot of the group.
            // From (4, 5), k is 7, so the upward line is path_17.png, shifted by (-30, 0) to
            // (1508, 1794).
            const int number = vertical ? k + 10 : k + 1;
            Sprite* line = picture("path_" + std::to_string(number) + ".png");
            // Anchored at the end where the line starts, so it grows from g towards the neighbour.
            line->setAnchorPoint(vertical ? Vec2(0.5f, 0) : Vec2(0, 0.5f));
            line->setPosition(getRealPt(g) + kLineOffsets[number]);
            m_lineBatch->addChild(line, 0, tag);
        }
    }
}

// --- travelling ---

void HVRServerListLayer::onSingleTouchEnd(const Vec2& point) {
    for (Node* child : m_cellBatch->getChildren()) {
        const Size size = child->getContentSize();
        const Vec2 at = child->getPosition();
        // The point and the cell positions are both in board space, so a plain box test around the
        // centre is enough at any zoom.
        if (std::fabs(point.x - at.x) > size.width / 2 || std::fabs(point.y - at.y) > size.height / 2) continue;
        if (child->getTag() == kBadgeTag) return;
        HVRSoundController::sharedSound()->playEffects("city_castle");
        m_selected = child->getTag();
        if (HVRWorldSeam* world = HVRWorldSeam::current()) world->coverMap();
        const Size window = windowSize();
        // The move to the world waits until the scroll has ended; without a viewport it happens at
        // once.
        if (m_viewport)
            m_viewport->scrollTo(Vec2(window.width / 2, window.height / 2) - at * m_board->getScaleX(), [this] { gotoWorld(); }, true);
        else
            gotoWorld();
        return;
    }
}

void HVRServerListLayer::gotoWorld() {
    // Copied first because removing all dialogs also removes this one, and its members must not be
    // read after that.
    const int selected = m_selected;
    HVRDialogController::getInstance()->removeAllDialog();
    HVRSceneController* scenes = HVRSceneController::getInstance();
    if (scenes->getCurrentSceneId() != HVRSceneController::kWorldSceneId) {
        scenes->gotoScene(HVRSceneController::kWorldSceneId, false, true, -1);
        return;
    }
    HVRWorldSeam* world = HVRWorldSeam::current();
    if (!world || !world->hasMapWindow()) return;
    // The kingdom already in view opens at the player's own city. Any other opens at (600, 600),
    // the middle of the 0 to 1200 range that HVRMoveToDlg accepts.
    if (selected == HVRGlobalData::shared()->playerInfo.viewServerId)
        world->gotoTilePoint(HVRWorldController::getInstance()->getOwnCityPoint(), selected, true);
    else
        world->gotoTilePoint(Vec2(600, 600), selected, true);
}

bool HVRServerListLayer::onTouchBegan(Touch* touch, Event*) {
    // Claims a touch just on the back button. The point is turned into this layer's space because
    // the button's box is given in that of its parent.
    return m_backButton->getBoundingBox().containsPoint(convertToNodeSpace(touch->getLocation()));
}

void HVRServerListLayer::onTouchEnded(Touch* touch, Event*) {
    // Sliding off the button before letting go cancels it.
    if (!m_backButton->getBoundingBox().containsPoint(convertToNodeSpace(touch->getLocation()))) return;
    HVRSoundController::sharedSound()->playEffects("ui_confirm");
    HVRDialogController::getInstance()->goBackDialog(nullptr);
    if (auto* screen = HVRMainScreenSeam::current()) screen->showPopupView(kFramedByMinimap);
}

// --- lifecycle ---

void HVRServerListLayer::onEnter() {
    HVRBaseDialog::onEnter();
    // Paired with the false in onExit; the two must stay together or the world keeps the wrong
    // state.
    if (HVRWorldSeam* world = HVRWorldSeam::current()) world->setFullViewOpen(true);
    // Guards against registering twice if the layer is entered again.
    if (!m_observing) {
        HVRNotificationCenter::sharedNotificationCenter()->addObserver(this, &HVRServerListLayer::doWhenDataBack, notice::kServerListBack);
        m_observing = true;
    }
    setTouchEnabled(true);
    scheduleUpdate();
}

void HVRServerListLayer::onExit() {
    unscheduleAllCallbacks();
    unscheduleUpdate();
    setTouchEnabled(false);
    if (HVRWorldSeam* world = HVRWorldSeam::current()) world->setFullViewOpen(false);
    if (m_observing) {
        // Ends the notices while the layer is off screen, so a list that arrives then does not
        // reach it.
        HVRNotificationCenter::sharedNotificationCenter()->removeObserver(this, notice::kServerListBack);
        m_observing = false;
    }
    HVRBaseDialog::onExit();
}

// --- the kingdom change screen ---

HVRToggleServerLoading* HVRToggleServerLoading::create(int serverId) {
    auto* dialog = new HVRToggleServerLoading();
    return engine::autoreleasedOrNull(dialog, dialog->init(serverId));
}

HVRToggleServerLoading::~HVRToggleServerLoading() { HVRLoadSprite::doResourceByCommonIndex(10, false); }

bool HVRToggleServerLoading::init(int serverId) {
    // Looked up before anything is built, so that create can give null for an unknown id.
    const HVRServerListInfo* kingdom = kingdomOf(serverId);
    if (!kingdom) return false;
    if (!HVRBaseDialog::init()) return false;
    HVRLoadSprite::doResourceByCommonIndex(10, true);
    setModelLayerOpacity(80);
    const Size window = windowSize();
    setContentSize(window);
    CCBLoadFile(kLayout, this, this);
    Sprite* spinner = picture("loading_revolve.png");
    spinner->setPosition(Vec2(window.width / 2, window.height / 2 + 100));
    // The turn takes two seconds, as long as kSeconds keeps the screen up.
    spinner->runAction(RotateTo::create(2.0f, 200));
    addChild(spinner);
    Sprite* cell = picture("server_" + std::to_string(std::clamp(kingdom->picture, 1, 6)) + ".png");
    cell->setPosition(spinner->getPosition());
    addChild(cell);
    const float spinnerHalf = spinner->getContentSize().height / 2;
    for (int i = 0; i < 2; ++i) {
        Scale9Sprite* panel9 = Scale9Sprite::createWithSpriteFrameName("UI_world_Resources.png", Rect(44, 44, 47, 47));
        Node* panel = panel9 ? static_cast<Node*>(panel9) : Node::create();
        if (panel9) panel9->setPreferredSize(Size(320, 90));
        // Leaves the panel's top 8 pixels over the spinner's lower edge. With a spinner 200 high
        // the centre is 137 below the spinner's, and the top 92 below it.
        panel->setPosition(Vec2(spinner->getPositionX(), spinner->getPositionY() - (spinnerHalf + 90 / 2.0f - 8)));
        addChild(panel);
    }
    HVRLabel* caption = HVRLabel::create(HVRRecordHelpers::text("108756"), 30);
    caption->setColor(Color3B(206, 155, 74));
    caption->setPosition(Vec2(spinner->getPositionX(), spinner->getPositionY() - (spinnerHalf + 15)));
    addChild(caption);
    m_nameLabel = HVRLabel::create(kingdom->name, 32);
    m_nameLabel->setColor(Color3B(231, 226, 183));
    m_nameLabel->setPosition(caption->getPosition() - Vec2(0, 40));
    addChild(m_nameLabel.get());
    return true;
}

void HVRToggleServerLoading::onEnter() {
    HVRBaseDialog::onEnter();
    // The key is what onExit uses to cancel the timer, so the call cannot reach a screen that has
    // already left; both strings must stay the same.
    scheduleOnce([this](float dt) { onTimeOut(dt); }, kSeconds, "toggleServerTimeOut");
}

void HVRToggleServerLoading::onExit() {
    unschedule("toggleServerTimeOut");
    HVRBaseDialog::onExit();
}

void HVRToggleServerLoading::onTimeOut(float) { HVRDialogController::getInstance()->removeAllDialog(); }
