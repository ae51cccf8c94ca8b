/*
 * Draws the kingdom as a small scrollable map and takes the player to the spot tapped on it.
 * Positions pass through three spaces: world tiles, map units supplied by the world scene, and
 * minimap pixels inside m_mapNode; the static converters link them around the centre tile (600,
 * 600). init builds the layers, buttons, own mark, title and legend, then asks for the alliance's
 * points, which come back as a notification and become marks. Opening and closing are matching
 * zooms by 6 around the window's centre, and a tap runs scroll, zoom and close in turn. Buttons
 * are hit-tested by hand, and other touches are left to the viewport.
 */
#include "view/dialog/kingdom/HVRMinimapLayer.h"

#include <algorithm>
#include <cmath>

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRNotificationCenter.h"
#include "Ext/HVRWorldNotifications.h"
#include "command/KingdomCommands.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRGuideController.h"
#include "controller/HVRSoundController.h"
#include "controller/HVRWorldSeam.h"
#include "model/HVRDictReader.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"
#include "scene/world/HVRWorldController.h"
#include "view/dialog/kingdom/HVRServerListLayer.h"

using namespace engine;
using R = HVRDictReader;

namespace {

const Vec2 kCentre(1152, 716);              // the kingdom centre tile (600, 600) on the minimap
const Vec2 kCentreMapPoint(153728, 76864);  // tile (600, 600) in map units
const Vec2 kNoPoint(-1, -1);
constexpr int kResourceLevels = 6;

// A sprite of the frame (named after it), or an empty one when the frame is not loaded.
Sprite* picture(const std::string& frame) {
    // Callers use the result without a null check, so a frame that is not loaded must still give a
    // sprite. Its size may then be zero, which is why widths are tested before they are used as
    // divisors.
    Sprite* sprite = Sprite::createWithSpriteFrameName(frame);
    if (!sprite) sprite = Sprite::create();
    sprite->setName(frame);
    return sprite;
}

Size windowSize() { return Director::getInstance()->getWinSize(); }

void playClick() { HVRSoundController::sharedSound()->playEffects("ui_confirm"); }

}  // namespace

HVRMinimapLayer* HVRMinimapLayer::create() {
    auto* dialog = new HVRMinimapLayer();
    return engine::autoreleasedOrNull(dialog, dialog->init());
}

// The viewport keeps a pointer to this layer as its touch delegate, so it is cleared first. The
// two resource releases pair with the loads in init.
HVRMinimapLayer::~HVRMinimapLayer() {
    if (m_viewport) m_viewport->setTouchDelegate(nullptr);
    HVRLoadSprite::doResourceByCommonIndex(9, false);
    HVRLoadSprite::doResourceByCommonIndex(208, false);
}

// --- minimap space ---

Vec2 HVRMinimapLayer::getRealPosByPoint(const Vec2& block) {
    // Grid block (4, 4) is the centre. One step in x goes 128 right and 70 down, one step in y
    // goes 128 left and 70 down, so block (5, 4) lies at (1280, 646).
    const Vec2 d = block - Vec2(4, 4);
    return Vec2(1152 + (d.x - d.y) * 128, 716 - (d.x + d.y) * 70);
}

Vec2 HVRMinimapLayer::getPointByWorldPoint(const Vec2& mapPoint) {
    // 1201 map units make 9 minimap pixels. A map point 1201 units right of the centre, (154929,
    // 76864), becomes (1161, 716).
    return kCentre + (mapPoint - kCentreMapPoint) * 9.0f / 1201.0f;
}

// The inverse of getPointByWorldPoint, followed by the scene's own step from map units to a tile.
// Without a world scene the result is (-1, -1), which callers must treat as no tile.
Vec2 HVRMinimapLayer::getWorldPointByPoint(const Vec2& point) {
    HVRWorldSeam* world = HVRWorldSeam::current();
    if (!world) return kNoPoint;
    const Vec2 view = (point - kCentre) * 1201.0f / 9.0f + kCentreMapPoint;
    return world->getTilePointByViewPoint(view);
}

Vec2 HVRMinimapLayer::getPointByIndex(int index) {
    HVRWorldSeam* world = HVRWorldSeam::current();
    if (!world || !world->hasMapWindow()) return kNoPoint;
    const Vec2 tile = HVRWorldController::getInstance()->getPointByIndex(index);
    return getPointByWorldPoint(world->getViewPointByTilePoint(tile));
}

// --- building ---

bool HVRMinimapLayer::init() {
    if (!HVRBaseDialog::init()) return false;
    // Both resource sets are loaded before the first picture is made, since picture gives an empty
    // sprite for a missing frame.
    HVRLoadSprite::doResourceByCommonIndex(9, true);
    HVRLoadSprite::doResourceByCommonIndex(208, true);
    m_membersShown = true;
    m_serverButtonReady = true;
    m_settingAnimating = false;
    if (HVRModelLayerColor* modal = getModelLayer()) modal->setTouchEnabled(false);
    const Size window = windowSize();
    setContentSize(window);

    m_mapNode = Node::create();
    m_mapNode->setContentSize(Size(kMapWidth, kMapHeight));
    m_groundBatch = Node::create();
    m_beltBatch = Node::create();
    m_markBatch = Node::create();
    m_resBgNode = Node::create();
    m_resLabelNode = Node::create();
    // The z values fix the stacking: ground 0, belts 3, marks 6, then the resource bands 8 with
    // their labels 9. Because of them, the order in which the batches are filled below does not
    // matter.
    m_mapNode->addChild(m_groundBatch.get(), 0);
    m_mapNode->addChild(m_beltBatch.get(), 3);
    m_mapNode->addChild(m_markBatch.get(), 6);
    m_mapNode->addChild(m_resBgNode.get(), 8);
    m_mapNode->addChild(m_resLabelNode.get(), 9);

    m_info = HVRMinimapInfo::create();
    // showSelfCity and the sorting of alliance points compare against selfPoint, so it is set
    // before either can run.
    m_info->selfPoint = static_cast<int32_t>(HVRWorldController::getIndexByPoint(HVRWorldController::getInstance()->getOwnCityPoint()));

    m_viewport = HVRViewport::create();
    m_viewport->setViewPortTarget(m_mapNode.get());
    m_viewport->setSceneSize(kMapWidth, kMapHeight);
    m_viewport->setMapSize(Size(kMapWidth, kMapHeight));
    // Equal limits switch zooming off in the viewport. The opening and closing zooms scale
    // m_mapNode directly instead.
    m_viewport->setZoomLimitationMin(1.0f);
    m_viewport->setZoomLimitationMax(1.0f);
    m_viewport->setWorldBound(Rect(0, 0, kMapWidth, kMapHeight));
    m_viewport->setTouchDelegate(this);
    addChild(m_mapNode.get());
    addChild(m_viewport.get());

    // The buttons come first: addLegend and showResource use the "off" pictures made there.
    buildButtons();
    initMap();
    showSelfCity();
    addRelic();
    addDecoration();
    // Sends the request only; the answer reaches onMemberDataBack through the observer that
    // onEnter adds.
    getData();
    addTitle();
    addLegend();
    // Run once by hand after addTitle has made the countdown label, so that the label shows the
    // real time at once and not its "00:00:00".
    update(1.0f);
    addBelts();
    return true;
}

void HVRMinimapLayer::buildButtons() {
    const Size window = windowSize();
    const Vec2 origin = Director::getInstance()->getVisibleOrigin();
    const bool inAlliance = HVRGlobalData::shared()->playerInfo.isInAlliance();

    m_backButton = picture("btn_quest_bg.png");
    m_backButton->setPosition(Vec2(60, 60));
    Node* backIconHolder = Node::create();
    backIconHolder->setPosition(Vec2(m_backButton->getContentSize().width / 2, m_backButton->getContentSize().height / 2));
    backIconHolder->addChild(picture("map_btn_icon_2.png"));
    m_backButton->addChild(backIconHolder);
    addChild(m_backButton.get(), 10);

    // The kingdoms button stands where its loading icon spins.
    const Vec2 serverPlace = m_backButton->getPosition() + Vec2(0, 120);
    m_serverButton = picture("btn_quest_bg.png");
    m_serverButton->setPosition(serverPlace);
    Node* serverIconHolder = Node::create();
    serverIconHolder->setPosition(Vec2(m_serverButton->getContentSize().width / 2, m_serverButton->getContentSize().height / 2));
    serverIconHolder->addChild(picture("map_btn_icon_3.png"));
    m_serverButton->addChild(serverIconHolder);
    addChild(m_serverButton.get(), 10);

    m_settingButton = picture("btn_quest_bg.png");
    const float sw = m_settingButton->getContentSize().width;
    const float y0 = m_backButton->getPositionY() + 5;
    m_settingPanel = Node::create();
    // The panel's left edge is one button width from the right side, and the button is centred
    // over it. In a window 640 wide with origin 0 and a button 100 wide, the panel starts at 540
    // and the button's centre is at 590.
    m_settingPanel->setPosition(Vec2(window.width - origin.x - sw, y0));
    m_settingButton->setPosition(Vec2(m_settingPanel->getPositionX() + sw / 2, y0));
    m_settingIcon = picture("map_btn_icon_4.png");
    Node* settingIconHolder = Node::create();
    settingIconHolder->setPosition(Vec2(sw / 2, m_settingButton->getContentSize().height / 2));
    settingIconHolder->addChild(m_settingIcon.get());
    m_settingButton->addChild(settingIconHolder);
    addChild(m_settingPanel.get(), 10);
    addChild(m_settingButton.get(), 11);

    Scale9Sprite* background = Scale9Sprite::createWithSpriteFrameName("shu-hei.png");
    // An empty node stands in when the frame is missing, because showSettingNode and
    // resetSettingNode use the child with tag 1 without a null check.
    Node* panelBackground = background ? static_cast<Node*>(background) : Node::create();
    if (background) background->setPreferredSize(Size(0.8f * sw, 323));
    panelBackground->setAnchorPoint(Vec2(0.5f, 0));
    // The height of 323 shrinks to about 258 for two buttons, at 110 and 200, or to about 162 for
    // the single button at 110.
    panelBackground->setScaleY(inAlliance ? 0.8f : 0.5f);
    panelBackground->setPosition(Vec2(sw / 2, 0));
    // Opacity 0 means closed: showSettingNode reads this background's opacity to decide between
    // opening and closing. The panel's pictures start transparent for the same reason.
    panelBackground->setOpacity(0);
    // The tags drive the fades: 1 is the background, 2 to 4 belong to the resources button and 6
    // to 8 to the members button. A new picture in the panel needs a tag up to 8 to fade with the
    // rest.
    m_settingPanel->addChild(panelBackground, 0, 1);
    const float bx = panelBackground->getPositionX();
    // Makes an invisible area as wide as the button and 80 high, centred on it. The areas have no
    // fade tag and stay in place when the panel is closed, so the touch methods check the button's
    // opacity before they test the area.
    auto touchArea = [sw](Node* button) {
        LayerColor* area = LayerColor::create(Color4B(255, 0, 0, 0), sw, 80);
        area->setPosition(button->getPosition() - Vec2(sw / 2, 40));
        return area;
    };
    if (inAlliance) {
        m_membersButton = picture("Btn_shoucang.png");
        m_membersButton->setPosition(Vec2(bx, 110));
        m_membersButton->setOpacity(0);
        m_settingPanel->addChild(m_membersButton.get(), 0, 6);
        m_membersArea = touchArea(m_membersButton.get());
        m_settingPanel->addChild(m_membersArea.get());
        Sprite* icon = picture("allianceHelpAll.png");
        icon->setPosition(m_membersButton->getPosition());
        icon->setOpacity(0);
        m_settingPanel->addChild(icon, 0, 7);
        m_membersOff = picture("forbidden.png");
        m_membersOff->setAnchorPoint(Vec2(1, 0));
        m_membersOff->setPosition(m_membersButton->getPosition() +
                                  Vec2(m_membersButton->getContentSize().width - m_membersOff->getContentSize().width, 0));
        m_membersOff->setOpacity(0);
        m_settingPanel->addChild(m_membersOff.get(), 0, 8);
    }
    m_resourcesButton = picture("Btn_shoucang.png");
    m_resourcesButton->setPosition(Vec2(bx, inAlliance ? 200 : 110));
    m_resourcesButton->setOpacity(0);
    m_settingPanel->addChild(m_resourcesButton.get(), 0, 2);
    m_resourcesArea = touchArea(m_resourcesButton.get());
    m_settingPanel->addChild(m_resourcesArea.get());
    Sprite* resourceIcon = picture("map_btn_icon_1.png");
    resourceIcon->setPosition(m_resourcesButton->getPosition());
    resourceIcon->setOpacity(0);
    m_settingPanel->addChild(resourceIcon, 0, 3);
    m_resourcesOff = picture("set_icon_shield.png");
    m_resourcesOff->setScale(0.3f);
    m_resourcesOff->setAnchorPoint(Vec2(1, 0));
    m_resourcesOff->setPosition(m_resourcesButton->getPosition() +
                                Vec2(m_resourcesButton->getContentSize().width, -m_resourcesButton->getContentSize().height));
    m_resourcesOff->setOpacity(0);
    m_settingPanel->addChild(m_resourcesOff.get(), 0, 4);

    // Lies on the kingdoms button, one layer above it, and stays hidden until loadingIconRun.
    m_loadingIcon = picture("loading_1.png");
    m_loadingIcon->setPosition(serverPlace);
    m_loadingIcon->setVisible(false);
    addChild(m_loadingIcon.get(), 12);
}

void HVRMinimapLayer::initMap() { addGrassGround(); }

void HVRMinimapLayer::addGrassGround() {
    for (int x = -10; x <= 21; ++x) {
        for (int y = -10; y <= 21; ++y) {
            // Cuts the square of blocks down to the diamond that covers the map: x + y stays
            // within -4 to 21 and x - y within -10 to 11.
            if (x + y < -4 || x + y > 21 || x - y < -10 || x - y > 11) continue;
            // The picture depends on the column alone: an even x gives "001.png", and an odd one
            // "002.png", as with x = 3, where 9 % 4 + 1 is 2.
            const int number = ((x * x) % 4 + 4) % 4 + 1;
            Sprite* cell = picture("00" + std::to_string(number) + ".png");
            cell->setPosition(getRealPosByPoint(Vec2(static_cast<float>(x), static_cast<float>(y))));
            m_groundBatch->addChild(cell);
        }
    }
}

void HVRMinimapLayer::addBelts() {
    Sprite* first = picture("resource_belt_1.png");
    const float w = first->getContentSize().width, h = first->getContentSize().height;
    // The belts are drawn at double size, so a centre shifted by one unscaled width and height
    // makes the four meet at the kingdom's centre. With w = 100 the left ones reach from -200 to
    // 0. The first belt's size is used for all four.
    const Vec2 places[4] = {kCentre + Vec2(-w, h), kCentre + Vec2(w, h), kCentre + Vec2(-w, -h), kCentre + Vec2(w, -h)};
    for (int i = 0; i < 4; ++i) {
        Sprite* belt = i == 0 ? first : picture("resource_belt_" + std::to_string(i + 1) + ".png");
        belt->setAnchorPoint(Vec2(0.5f, 0.5f));
        belt->setScale(2);
        belt->setPosition(places[i]);
        m_beltBatch->addChild(belt);
    }
}

void HVRMinimapLayer::addRelic() {
    auto index = [](int x, int y) { return static_cast<int>(HVRWorldController::getIndexByPoint(Vec2(x, y))); };
    addCity(index(600, 600), 3);
    addCity(index(431, 442), 21);
    addCity(index(425, 798), 22);
    addCity(index(756, 741), 23);
    addCity(index(744, 461), 24);
}

// The anchor of a picture names the same corner as its position, so the picture lies inside the
// map. They share z 0 with the ground and are added after it, which puts them over the grass and
// under the belts.
void HVRMinimapLayer::addDecoration() {
    const struct {
        const char* frame;
        Vec2 anchor, position;
    } decorations[] = {{"decor_1.png", Vec2(0, 1), Vec2(0, kMapHeight)},
                       {"decor_2.png", Vec2(1, 1), Vec2(kMapWidth, kMapHeight)},
                       {"decor_3.png", Vec2(0, 0), Vec2(0, 0)},
                       {"decor_4.png", Vec2(1, 0), Vec2(kMapWidth, 0)}};
    for (const auto& d : decorations) {
        Sprite* sprite = picture(d.frame);
        sprite->setAnchorPoint(d.anchor);
        sprite->setPosition(d.position);
        m_mapNode->addChild(sprite);
    }
}

void HVRMinimapLayer::showSelfCity() {
    // The own city is marked only while the player is in his own kingdom; elsewhere the index
    // would point at a foreign tile.
    if (HVRGlobalData::shared()->playerInfo.isInSelfServer()) addCity(m_info->selfPoint, 0);
    HVRWorldSeam* world = HVRWorldSeam::current();
    const Vec2 tile = world ? world->getMapCentreTile() : Vec2(600, 600);
    const Vec2 m = world ? getPointByWorldPoint(world->getViewPointByTilePoint(tile)) : kCentre;
    const Size window = windowSize();
    const Vec2 w(window.width / 2, window.height / 2);
    // Moves the map so that minimap point m comes to the window's centre. For a 640 by 960 window
    // and m = (1152, 716) the offset is (-832, -236). It is not animated, because the position is
    // read back just below.
    m_viewport->scrollTo(w - m, nullptr, false);

    Node* arrowHolder = Node::create();
    CCBLoadFile(kArrowLayout, arrowHolder, this);
    m_arrowNode = arrowHolder;
    m_mapNode->addChild(arrowHolder, 100);
    arrowHolder->setPosition(m);

    const Vec2 p = m_mapNode->getPosition();
    m_mapNode->setScale(6);
    // Keeps the point under the window's centre in place at scale 6. With p = (-832, -236) and w =
    // (320, 480) the start is (-6592, -3816), and map point (1152, 716) still falls on 6 * 1152 -
    // 6592 = 320. The actions then return to p and scale 1.
    m_mapNode->setPosition((p - w) * 6 + w);
    m_mapNode->runAction(Sequence::create({Spawn::create({MoveTo::create(0.4f, p), ScaleTo::create(0.4f, 1)}), DelayTime::create(0.2f),
                                           CallFunc::create(this, &HVRMinimapLayer::scaleBack)}));
}

// Runs when the opening zoom is over. The resource bands unfold by themselves until the stored
// flag says they have been shown once; after that they wait for the button.
void HVRMinimapLayer::scaleBack() {
    if (UserDefault::getInstance()->getBoolForKey(kOpenedKey, false)) return;
    openResourceWithAnimation();
}

void HVRMinimapLayer::openResourceWithAnimation() {
    const Size window = windowSize();
    const Vec2 w(window.width / 2, window.height / 2);
    // Aims at a point 200 right and 200 above the centre, since the labels are placed to the upper
    // right of it. The labels appear when the scroll has finished.
    m_viewport->scrollTo(w - kCentre - Vec2(200, 200), [this] { showResource(true); }, true);
}

// --- resource-level labels ---

void HVRMinimapLayer::showResource(bool animate) {
    // Clearing first keeps a second call from stacking labels. It also makes the "off" picture
    // visible again, so that picture must be hidden after this call, not before.
    hideResource();
    m_resourcesOff->setVisible(false);
    UserDefault* store = UserDefault::getInstance();
    // The old value is read before the flag is set, because it decides below whether to force the
    // animation and start the guide.
    const bool opened = store->getBoolForKey(kOpenedKey, false);
    store->setBoolForKey(kOpenedKey, true);
    if (!opened) animate = true;
    static const struct {
        const char* key;
        Vec2 offset;
    } levels[kResourceLevels] = {{"103750", Vec2(270, 470)}, {"103751", Vec2(250, 380)}, {"103752", Vec2(230, 290)},
                                 {"103753", Vec2(230, 210)}, {"103754", Vec2(190, 110)}, {"103755", Vec2(185, 30)}};
    for (int level = 1; level <= kResourceLevels; ++level) {
        const Vec2 at = kCentre + levels[level - 1].offset;
        HVRLabel* label = HVRLabel::create(HVRRecordHelpers::text(levels[level - 1].key), 20);
        label->setColor(Color3B::WHITE);
        // Longer translations are squeezed to 300 pixels: a label 400 wide gets scale 0.75.
        if (label->getContentSize().width > 300) label->setScale(300 / label->getContentSize().width);
        label->setPosition(at);
        Scale9Sprite* bg9 = Scale9Sprite::createWithSpriteFrameName("map_ziyuandai.png");
        // A plain node replaces a missing background, so m_resBgNode still has children.
        // clickResourceBtn takes these as the sign that the bands are shown.
        Node* bg = bg9 ? static_cast<Node*>(bg9) : Node::create();
        bg->setPosition(at);
        m_resLabelNode->addChild(label, 0, level);
        m_resBgNode->addChild(bg, 0, level);
        if (animate) {
            for (Node* node : {static_cast<Node*>(label), bg}) {
                node->setOpacity(0);
                // The levels appear one after another, 0.2 seconds apart. Level 6 starts at 1.0
                // and ends at 1.3 seconds, before the guide at 1.8. The fade stops at 178 of 255,
                // so the animated bands stay slightly transparent.
                node->runAction(Sequence::create({DelayTime::create((level - 1) * 0.2f), FadeTo::create(0.3f, 178)}));
            }
        }
    }
    if (!opened) scheduleOnce([this](float) { showFirstOpenGuide(); }, 1.8f, "minimapGuide");
}

void HVRMinimapLayer::showFirstOpenGuide() { HVRGuideController::getInstance()->setGuide(kGuideStep); }

void HVRMinimapLayer::hideResource() {
    m_resourcesOff->setVisible(true);
    m_resLabelNode->removeAllChildren();
    m_resBgNode->removeAllChildren();
}

void HVRMinimapLayer::clickResourceBtn() {
    if (m_resBgNode->getChildren().empty())
        openResourceWithAnimation();
    else
        hideResource();
}

// --- alliance marks ---

Node* HVRMinimapLayer::getMark(int index) const { return m_markBatch ? m_markBatch->getChildByTag(index) : nullptr; }

// Places a mark for a tile index. Type 0 is the own city with a pulsing ring, 1 the leader, 2 a
// member; types 3, 4 and 21 to 24 draw nothing. Nothing is added either without a map window,
// where the position could not be worked out, or for an index outside 1 to kMaxIndex.
void HVRMinimapLayer::addCity(int index, int type) {
    HVRWorldSeam* world = HVRWorldSeam::current();
    if (!world || !world->hasMapWindow()) return;
    const char* icon = "position_city.png";
    // By default a higher index is drawn over a lower one; the own and the leader's marks get
    // fixed layers instead.
    int z = index;
    switch (type) {
        case 0: z = kOwnMarkZ; break;
        case 1: icon = "position_lord.png"; z = kLeaderMarkZ; break;
        case 2: icon = "position_alli.png"; break;
        case 3: case 4: case 21: case 22: case 23: case 24: return;
        default: break;
    }
    if (index < 1 || index > kMaxIndex) return;
    // One mark per tile: a later call for the same index replaces the earlier mark, so alliance
    // data may arrive repeatedly.
    if (Node* old = getMark(index)) old->removeFromParent();
    Sprite* shadow = picture("position_yingzi.png");
    // The shadow is the node that carries tag and position, and the ring and the pin are its
    // children. Its size is therefore also the area that onSingleTouchEnd accepts for a tap.
    shadow->setPosition(getPointByIndex(index));
    const Size size = shadow->getContentSize();
    if (type == 0) {
        Sprite* ring = picture("map_hongquan.png");
        ring->setPosition(Vec2(size.width / 2, size.height / 2));
        ring->setScale(0.6f);
        // One round lasts 1.4 seconds: the ring grows for 0.8 and fades for 1.0, then waits 0.4.
        // The callback restores scale and opacity, without which the next round would start from a
        // large, invisible ring.
        ring->runAction(RepeatForever::create(Sequence::create(
            {Spawn::create({ScaleTo::create(0.8f, 2), FadeOut::create(1.0f)}), DelayTime::create(0.4f),
             CallFuncN::create([](Node* node) {
                 node->setScale(0.6f);
                 node->setOpacity(255);
             })})));
        shadow->addChild(ring, 0);
    }
    Sprite* mark = picture(icon);
    mark->setAnchorPoint(Vec2(0.5f, 0));
    mark->setPosition(Vec2(size.width / 2, 10));
    shadow->addChild(mark, 1);
    m_markBatch->addChild(shadow, z, index);
}

void HVRMinimapLayer::getData() {
    const HVRPlayerInfo& player = HVRGlobalData::shared()->playerInfo;
    // Asked only for an alliance member in his own kingdom; otherwise no request goes out.
    if (!player.isInAlliance() || !player.isInSelfServer()) return;
    (new GetAllianceMemberPointCommand())->sendAndRelease();
}

void HVRMinimapLayer::onMemberDataBack(Ref* object) {
    auto* dict = dynamic_cast<Dictionary*>(object);
    if (!dict) return;
    auto validPoint = [](const Dictionary* entry, int32_t& point) {
        if (!R::hasNumber(entry, "pointId")) return false;
        // The value is checked as 64 bits before it is narrowed. Narrowed first, 4294967301 would
        // become 5 and pass as a real tile.
        const int64_t value = R::getInt64(entry, "pointId");
        if (value < 1 || value > kMaxIndex) return false;
        point = static_cast<int32_t>(value);
        return true;
    };
    // Without a "pointId" the leader is unset and the lists are not read. With one that is present
    // but out of range the leader is unset too, yet the lists are still used.
    if (!R::has(dict, "pointId")) {
        m_info->leaderPoint = -1;
    } else {
        int32_t leader = -1;
        m_info->leaderPoint = validPoint(dict, leader) ? leader : -1;
        // The leader is stored as a member of kind 1, and showAllianceMember picks him out by
        // leaderPoint. The own city is left out here, as it already has its mark.
        if (m_info->leaderPoint != -1 && m_info->leaderPoint != m_info->selfPoint) m_info->points[m_info->leaderPoint] = 1;
        const struct {
            const char* key;
            int32_t kind;
        } lists[] = {{"memberPointId", 1}, {"territoryPointId", 2}};
        for (const auto& list : lists) {
            Array* entries = R::findArray(dict, list.key);
            if (!entries) continue;
            for (Ref* element : *entries) {
                if (!element) break;
                auto* entry = dynamic_cast<Dictionary*>(element);
                int32_t point = 0;
                if (entry && validPoint(entry, point)) m_info->points[point] = list.kind;
            }
        }
    }
    showAllianceMember();
}

// Translates the stored kinds into addCity's types. Territory becomes 4, which draws no mark. The
// own city is tested before the leader's, so a player who leads the alliance keeps the own mark
// with its ring.
void HVRMinimapLayer::showAllianceMember() {
    for (const auto& [index, kind] : m_info->points) {
        int type = kind == 2 ? 4 : 2;
        if (kind == 1 && index == m_info->selfPoint) type = 0;
        else if (kind == 1 && index == m_info->leaderPoint) type = 1;
        addCity(index, type);
    }
}

void HVRMinimapLayer::doClickShowMember() {
    m_membersShown = !m_membersShown;
    setAllianceMemeberVisible(m_membersShown);
}

void HVRMinimapLayer::setAllianceMemeberVisible(bool show) {
    if (m_markBatch->getChildren().empty()) return;
    const int centre = static_cast<int>(HVRWorldController::getIndexByPoint(Vec2(600, 600)));
    for (Node* mark : m_markBatch->getChildren()) {
        const int tag = mark->getTag();
        // Hiding the members leaves the own city, the leader and the centre tile visible.
        mark->setVisible(show || tag == m_info->selfPoint || tag == m_info->leaderPoint || tag == centre);
    }
    if (m_membersOff) m_membersOff->setVisible(!m_membersShown);
    showLegendEffect();
}

// --- legend, title, settings ---

void HVRMinimapLayer::addLegend() {
    // The tag guards against a second legend.
    if (getChildByTag(kLegendTag)) return;
    const bool inAlliance = HVRGlobalData::shared()->playerInfo.isInAlliance();
    Node* legend = Node::create();
    struct Row {
        const char* key;
        const char* icon;
    };
    std::vector<Row> rows;
    if (inAlliance) rows = {{"110099", "position_alli.png"}, {"103756", "position_lord.png"}};
    rows.push_back({"108678", "position_city.png"});
    // Rows are stacked from the bottom up, so the first one in the vector is the lowest. A row is
    // at least 46 high: with small labels the centres lie at 33, 79 and 125.
    float y = 10, width = 0;
    for (const Row& row : rows) {
        HVRLabel* label = HVRLabel::create(HVRRecordHelpers::text(row.key), 20);
        label->setColor(Color3B(71, 229, 221));
        label->setAnchorPoint(Vec2(0, 0.5f));
        Sprite* icon = picture(row.icon);
        const float largest = std::max(icon->getContentSize().width, icon->getContentSize().height);
        // Scales the longer side down to 40; an 80 pixel icon gets 0.5. Smaller icons are left
        // alone.
        if (largest > 40) icon->setScale(40 / largest);
        const float h = std::max(label->getContentSize().height, 40.0f) + 6;
        icon->setPosition(Vec2(25, y + h / 2));
        label->setPosition(Vec2(50, y + h / 2));
        legend->addChild(icon);
        legend->addChild(label);
        y += h;
        width = std::max(width, label->getContentSize().width + 55);
    }
    const Size window = windowSize();
    // Centres the legend with 15 pixels of spare width. For a width of 155 in a 640 window, x is
    // (640 - 170) / 2 = 235.
    legend->setPosition(Vec2((window.width - (width + 15)) / 2, Director::getInstance()->getVisibleOrigin().y + 20));
    addChild(legend, 10, kLegendTag);
    m_legend = legend;
    if (m_membersShown) {
        showLegendEffect();
        if (inAlliance && m_membersOff) m_membersOff->setVisible(false);
    }
}

// Shows or hides the legend to follow m_membersShown. Running actions are stopped first, so quick
// presses cannot let an old timer hide a legend that has just been shown again.
void HVRMinimapLayer::showLegendEffect() {
    if (!m_legend) return;
    m_legend->stopAllActions();
    if (m_membersShown) {
        m_legend->setVisible(true);
        for (Node* row : m_legend->getChildren()) {
            row->stopAllActions();
            row->setOpacity(0);
            row->runAction(Sequence::create({FadeIn::create(0.5f), DelayTime::create(5), FadeOut::create(0.5f)}));
        }
        // Matches the rows' own time of 0.5 + 5 + 0.5 seconds, so the node is hidden when they
        // have faded out. A change to one of these times must be made in both places.
        m_legend->runAction(Sequence::create({DelayTime::create(6), CallFunc::create(this, &HVRMinimapLayer::endShowLegendEffect)}));
    } else if (m_legend->isVisible()) {
        for (Node* row : m_legend->getChildren())
            if (row->getOpacity() != 0) row->runAction(FadeOut::create(0.2f));
        m_legend->runAction(Sequence::create({DelayTime::create(0.2f), Hide::create()}));
    }
}

void HVRMinimapLayer::endShowLegendEffect() {
    m_legend->setVisible(false);
    for (Node* row : m_legend->getChildren()) row->setOpacity(255);
}

void HVRMinimapLayer::addTitle() {
    const Size window = windowSize();
    const Vec2 at(window.width / 2, window.height - 40);
    // Two copies of one picture, the right one mirrored, meet at the window's middle to form the
    // banner.
    for (int side = 0; side < 2; ++side) {
        Sprite* banner = picture("title_blue_3.png");
        banner->setAnchorPoint(Vec2(side == 0 ? 1.0f : 0.0f, 0.5f));
        banner->setFlippedX(side == 1);
        banner->setPosition(at);
        addChild(banner, 10);
    }
    HVRWorldController* world = HVRWorldController::getInstance();
    const HVRPlayerInfo& player = HVRGlobalData::shared()->playerInfo;
    // Null for a kingdom that is not in the list; the title then falls back to a general text and
    // the king's row is left out.
    const HVRServerListInfo* kingdom = world->getServerById(player.viewServerId);
    m_titleLabel = HVRLabel::create(kingdom ? kingdom->name : HVRRecordHelpers::text("108758"), 24);
    m_titleLabel->setColor(Color3B::WHITE);
    m_titleLabel->setPosition(at);
    addChild(m_titleLabel.get(), 11);

    // The rows below the title share this running height. In a window 960 high the title is at
    // 920, the king at 870 and the throne's state at 830; without a king the state moves up to
    // 870.
    float rowY = at.y - 50;
    if (kingdom && !kingdom->kingName.empty()) {
        const std::string king = kingdom->abbr.empty() ? kingdom->kingName : "(" + kingdom->abbr + ")" + kingdom->kingName;
        Sprite* band = picture("name_bg.png");
        if (band->getContentSize().width > 0) band->setScaleX(312 / band->getContentSize().width);
        band->setPosition(Vec2(at.x, rowY));
        addChild(band, 10);
        std::string caption = HVRRecordHelpers::text("110025");
        // The text is a pattern with a place for the name. The name gets its own label with a
        // larger font, so the three characters "{0}" are cut out: "King: {0}" leaves "King: ".
        const size_t hole = caption.find("{0}");
        if (hole != std::string::npos) caption.erase(hole, 3);
        HVRLabel* captionLabel = HVRLabel::create(caption, 18);
        captionLabel->setColor(Color3B(255, 194, 3));
        captionLabel->setAnchorPoint(Vec2(0, 0.5f));
        captionLabel->setPosition(Vec2(200, rowY));
        addChild(captionLabel, 11);
        HVRLabel* kingLabel = HVRLabel::create(king, 24);
        kingLabel->setColor(Color3B(255, 194, 3));
        kingLabel->setAnchorPoint(Vec2(0, 0.5f));
        kingLabel->setPosition(Vec2(200 + captionLabel->getContentSize().width + 5, rowY));
        addChild(kingLabel, 11);
        // The banner code comes from another player: a picture only when it names one.
        const std::string code = HVRCommonUtils::filterTWFlag(kingdom->banner);
        if (HVRCommonUtils::isPictureName(code)) {
            Sprite* flag = picture(code + ".png");
            flag->setScale(0.25f);
            flag->setPosition(Vec2(kingLabel->getPositionX() + kingLabel->getContentSize().width + 20, rowY));
            addChild(flag, 11);
        }
        rowY -= 40;
    }
    // The countdown label is created only here, so with a foreign kingdom or state 0 it stays null
    // and update returns at once.
    if (player.isInSelfServer() && world->getKingActivityStateByType(WORLD_ACT_THRONE) != 0) {
        const int state = world->getKingActivityStateByType(WORLD_ACT_THRONE);
        for (int side = 0; side < 2; ++side) {
            Sprite* banner = picture("UI_facebook_title.png");
            banner->setAnchorPoint(Vec2(side == 0 ? 0.0f : 1.0f, 0.5f));
            banner->setFlippedX(side == 1);
            if (banner->getContentSize().width > 0) banner->setScaleX(156 / banner->getContentSize().width);
            banner->setPosition(Vec2(at.x, rowY));
            addChild(banner, 10);
        }
        const char* key = state == 1 ? "110087" : state == 2 ? "110086" : "110085";
        HVRLabel* stateLabel = HVRLabel::create(HVRRecordHelpers::text(key), 20);
        stateLabel->setColor(Color3B(241, 15, 115));
        stateLabel->setAnchorPoint(Vec2(0, 0.5f));
        stateLabel->setPosition(Vec2(200, rowY));
        addChild(stateLabel, 11);
        m_countdownLabel = HVRLabel::create("00:00:00", 20);
        m_countdownLabel->setColor(Color3B(255, 242, 201));
        m_countdownLabel->setAnchorPoint(Vec2(0, 0.5f));
        m_countdownLabel->setPosition(Vec2(200 + stateLabel->getContentSize().width + 5, rowY));
        addChild(m_countdownLabel.get(), 11);
    }
}

void HVRMinimapLayer::update(float) {
    if (!m_countdownLabel || !HVRGlobalData::shared()->playerInfo.isInSelfServer()) return;
    HVRWorldController* world = HVRWorldController::getInstance();
    const int state = world->getKingActivityStateByType(WORLD_ACT_THRONE);
    if (state == 0) return;
    auto it = world->activityTable.find(WORLD_ACT_THRONE);
    if (it == world->activityTable.end()) return;
    // In state 3 the time runs to the end of the event, otherwise to its start. Both are in
    // milliseconds: 90500 left gives 90 seconds on the label.
    const double remaining = (state == 3 ? it->second.endTime : it->second.startTime) - world->getTime();
    // The limits are applied before the cast, since converting a double beyond the range of int is
    // undefined. A time already past shows as zero.
    const double seconds = std::min(std::max(remaining / 1000.0, 0.0), 2147483647.0);
    m_countdownLabel->setString(HVRCommonUtils::timeLeftToCountDown(static_cast<int>(seconds), ":"));
}

void HVRMinimapLayer::showSettingNode() {
    // Presses during a running animation are dropped. resetSettingNode lifts the lock at its end,
    // so both branches must reach it.
    if (m_settingAnimating) return;
    m_settingAnimating = true;
    Node* background = m_settingPanel->getChildByTag(1);
    if (background->getOpacity() != 0) {
        m_settingPanel->runAction(ScaleTo::create(0.2f, 1, 0));
        // Starts at tag 2 because the background fades in its own sequence below, which has to
        // reach opacity 0 before the callback looks at it.
        for (int tag = 2; tag <= 8; ++tag)
            if (Node* child = m_settingPanel->getChildByTag(tag)) child->runAction(FadeOut::create(0.2f));
        background->runAction(Sequence::create({FadeOut::create(0.2f), CallFunc::create(this, &HVRMinimapLayer::resetSettingNode)}));
        m_settingIcon->setSpriteFrame("map_btn_icon_4.png");
    } else {
        m_settingPanel->setScaleY(0.7f);
        m_settingPanel->setVisible(true);
        for (int tag = 1; tag <= 8; ++tag)
            if (Node* child = m_settingPanel->getChildByTag(tag)) child->runAction(FadeIn::create(0.1f));
        // The fades of 0.1 seconds are over well before this sequence ends at 0.38, so
        // resetSettingNode finds an opaque background and keeps the panel visible.
        m_settingPanel->runAction(Sequence::create({DelayTime::create(0.08f), EaseBackOut::create(ScaleTo::create(0.3f, 1, 1)),
                                                    CallFunc::create(this, &HVRMinimapLayer::resetSettingNode)}));
        m_settingIcon->setSpriteFrame("map_btn_icon_5.png");
    }
}

void HVRMinimapLayer::resetSettingNode() {
    m_settingAnimating = false;
    m_settingPanel->stopAllActions();
    for (int tag = 1; tag <= 8; ++tag)
        if (Node* child = m_settingPanel->getChildByTag(tag)) child->stopAllActions();
    // The background's opacity tells which way the animation went: 0 after closing, so the panel
    // is hidden, and more after opening.
    m_settingPanel->setVisible(m_settingPanel->getChildByTag(1)->getOpacity() != 0);
}

// --- taps ---

void HVRMinimapLayer::onSingleTouchEnd(const Vec2& point) {
    playClick();
    Vec2 tile = kNoPoint;
    const auto& marks = m_markBatch->getChildren();
    // Goes backwards through the marks, so where two overlap the one later in the list, drawn on
    // top, wins. A hit gives the mark's exact tile instead of one computed from the pixel.
    for (auto it = marks.rbegin(); it != marks.rend(); ++it) {
        Node* mark = *it;
        const Size size = mark->getContentSize();
        const Vec2 at = mark->getPosition();
        if (std::fabs(point.x - at.x) <= size.width / 2 && std::fabs(point.y - at.y) <= size.height / 2) {
            tile = HVRWorldController::getInstance()->getPointByIndex(mark->getTag());
            break;
        }
    }
    if (tile == kNoPoint) tile = getWorldPointByPoint(point);
    // Tiles run from 0 to 1200. The check also catches (-1, -1), the answer when there is no world
    // scene.
    if (tile.x < 0 || tile.x >= 1201 || tile.y < 0 || tile.y >= 1201) return;
    if (HVRWorldSeam* world = HVRWorldSeam::current()) world->gotoTilePoint(tile, false);
    if (m_arrowNode) m_arrowNode->setPosition(point);
    const Size window = windowSize();
    // The map view has already been moved; the minimap now scrolls to the tapped point, zooms in
    // and closes, each step started by the end of the one before.
    m_viewport->scrollTo(Vec2(window.width / 2, window.height / 2) - point, [this] { moveBack(); }, true);
}

void HVRMinimapLayer::moveBack() {
    const Size window = windowSize();
    const Vec2 w(window.width / 2, window.height / 2);
    const Vec2 p = m_mapNode->getPosition();
    // Mirrors the opening: the same formula keeps the window's centre fixed while the map grows to
    // scale 6.
    m_mapNode->runAction(Sequence::create({Spawn::create({MoveTo::create(0.4f, (p - w) * 6 + w), ScaleTo::create(0.4f, 6)}),
                                           CallFunc::create(this, &HVRMinimapLayer::closeMinimap)}));
}

void HVRMinimapLayer::closeMinimap() {
    if (HVRWorldSeam* world = HVRWorldSeam::current()) world->refreshDirection();
    HVRDialogController::getInstance()->goBackDialog(nullptr);
}

// The bounding box is given in the parent's space, so the touch is converted to that space, not
// the node's own. A null or detached node is never hit.
bool HVRMinimapLayer::hits(Node* node, const Vec2& point) const {
    if (!node || !node->getParent()) return false;
    const Vec2 local = node->getParent()->convertToNodeSpace(point);
    return node->getBoundingBox().containsPoint(local);
}

// Claims the touch only over a usable button, which leaves the rest of the window to the viewport
// for scrolling and tapping. The conditions must stay the same as in onTouchEnded, or a claimed
// touch would do nothing.
bool HVRMinimapLayer::onTouchBegan(Touch* touch, Event*) {
    const Vec2 at = touch->getLocation();
    return (m_resourcesButton->getOpacity() != 0 && hits(m_resourcesArea.get(), at)) || hits(m_serverButton.get(), at) ||
           hits(m_backButton.get(), at) ||
           (m_membersButton && m_membersButton->isVisible() && m_membersButton->getOpacity() != 0 && hits(m_membersArea.get(), at)) ||
           hits(m_settingButton.get(), at);
}

void HVRMinimapLayer::onTouchEnded(Touch* touch, Event*) {
    playClick();
    const Vec2 at = touch->getLocation();
    if (m_resourcesButton->getOpacity() != 0 && hits(m_resourcesArea.get(), at))
        clickResourceBtn();
    else if (hits(m_serverButton.get(), at))
        clickServerBtn();
    else if (hits(m_backButton.get(), at))
        doClickBackBtn();
    else if (m_membersButton && m_membersButton->isVisible() && m_membersButton->getOpacity() != 0 && hits(m_membersArea.get(), at))
        doClickShowMember();
    else if (hits(m_settingButton.get(), at))
        showSettingNode();
}

// --- the kingdoms map ---

void HVRMinimapLayer::clickServerBtn() {
    // Blocks further presses until doClickServerBtn has run, so that the kingdoms map is not
    // opened twice.
    if (!m_serverButtonReady) return;
    m_serverButtonReady = false;
    loadingIconRun();
    // The short delay lets the loading icon be drawn before the list is built.
    scheduleOnce([this](float dt) { doClickServerBtn(dt); }, 0.1f, "minimapServerList");
}

void HVRMinimapLayer::doClickServerBtn(float) {
    if (HVRServerListLayer* kingdoms = HVRServerListLayer::create()) {
        kingdoms->setTag(kTag);
        HVRDialogController::getInstance()->addDialogInView(kingdoms, true, false);
    }
    // Runs also when the list could not be created, so the button becomes usable again.
    loadingIconStopRun();
    m_serverButtonReady = true;
}

void HVRMinimapLayer::loadingIconRun() {
    m_loadingIcon->setVisible(true);
    m_loadingIcon->stopAllActions();
    m_loadingIcon->setRotation(0);
    m_loadingIcon->runAction(RepeatForever::create(Sequence::create(
        {RotateTo::create(0.5f, 720), CallFuncN::create([](Node* node) { node->setRotation(0); })})));
}

void HVRMinimapLayer::loadingIconStopRun() {
    m_loadingIcon->stopAllActions();
    m_loadingIcon->setVisible(false);
}

// --- lifecycle ---

void HVRMinimapLayer::onEnter() {
    HVRBaseDialog::onEnter();
    // The flag keeps the observer from being added twice and tells onExit whether there is one to
    // remove.
    if (!m_observing) {
        HVRNotificationCenter::sharedNotificationCenter()->addObserver(this, &HVRMinimapLayer::onMemberDataBack,
                                                                       notice::kGetMemberPointBack);
        m_observing = true;
    }
    setTouchEnabled(true);
    HVRLoadSprite::doLoadResourceUnheld(HVRLoadSprite::kCommonFormat, 9);
    if (HVRWorldSeam* world = HVRWorldSeam::current()) world->setFullViewOpen(true);
    scheduleUpdate();
}

void HVRMinimapLayer::onExit() {
    // Cancels the pending guide and kingdoms-list timers, whose lambdas hold a bare pointer to
    // this layer.
    unscheduleAllCallbacks();
    unscheduleUpdate();
    // Pairs with the call in onEnter, so the world scene learns that the full view is closed
    // however the layer leaves the stage.
    if (HVRWorldSeam* world = HVRWorldSeam::current()) world->setFullViewOpen(false);
    setTouchEnabled(false);
    if (m_observing) {
        HVRNotificationCenter::sharedNotificationCenter()->removeObserver(this, notice::kGetMemberPointBack);
        m_observing = false;
    }
    HVRBaseDialog::onExit();
}
