/*
 * Walks a labourer figure round an endless circuit of three states: going, resting and coming.
 * Setup picks the moves by the player's city style, builds shadow, figure and head, and starts the
 * first move. Each move ends in a callback to changeKugongState, which starts the next move or
 * switches state, so the chain of actions keeps itself going without an update method. m_path and
 * m_times hold the moves of the current leg, and m_stepIndex points to the move that comes next.
 * The portrait is separate from the walk and hangs on the head.
 */
#include "scene/building/HVRKugong.h"

#include <cstdio>

#include "Ext/GUI/HVRCommonUtilsVisual.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRLoadSprite.h"
#include "controller/HVRGoldMineController.h"
#include "model/HVRFriendInfo.h"
#include "model/HVRGlobalData.h"
#include "view/guiExt/HVRHeadImgNode.h"

using namespace engine;

namespace {

constexpr int kMoveTag = 7701;

// An empty sprite stands in for a missing picture, so callers can set anchors and add the result
// without a null check.
Sprite* pictureOrEmpty(const std::string& name) {
    Sprite* sprite = HVRLoadSprite::createSprite(name);
    return sprite ? sprite : Sprite::create();
}

}  // namespace

HVRKugong* HVRKugong::create(int workerIndex, int workerCount) {
    auto* kugong = new HVRKugong();
    return autoreleasedOrNull(kugong, kugong->initKugong(workerIndex, workerCount));
}

// The actions' callbacks hold a bare this, and the sprites may be held elsewhere, so their actions
// must end with the labourer.
HVRKugong::~HVRKugong() { onKugongDelete(); }

bool HVRKugong::initKugong(int workerIndex, int workerCount) {
    // The index is tested before init, so a bad one fails with no sprites made.
    if (workerIndex < 0 || workerIndex >= workerCount || !init()) return false;
    m_workerIndex = workerIndex;
    m_style = HVRGlobalData::shared()->playerForce();
    // Moves are relative and each has its own duration at the same index. Style 1 goes out by
    // (400, 200) in total and comes back by (-310, -200). Any other style than 1 and 2 leaves the
    // paths empty.
    if (m_style == 1) {
        m_goingPath = {{100, 25}, {150, 25}, {100, 50}, {50, 100}};
        m_goingTimes = {2, 2.9f, 2.1f, 2.1f};
        m_comingPath = {{-110, -50}, {-100, -50}, {-100, -100}};
        m_comingTimes = {2.8f, 2.5f, 3.2f};
    } else if (m_style == 2) {
        m_goingPath = {{-100, 25}, {-80, 25}, {-30, 50}, {-100, 50}};
        m_goingTimes = {1.4f, 1.1f, 0.8f, 1.5f};
        m_comingPath = {{100, -50}, {100, -50}, {100, -100}};
        m_comingTimes = {2.8f, 2.8f, 3.5f};
    }
    m_state = kGoing;
    m_stepIndex = 0;
    m_path = m_goingPath;
    m_times = m_goingTimes;

    m_shadow = pictureOrEmpty("kugong_shadow.png");
    m_shadow->setAnchorPoint(Vec2(0.5f, 0.3f));
    addChild(m_shadow.get());
    char figure[32];
    std::snprintf(figure, sizeof figure, "kugong_0_%d_1.png", m_style);
    m_figure = pictureOrEmpty(figure);
    m_figure->setAnchorPoint(Vec2(0.5f, 0));
    addChild(m_figure.get());
    m_head = Node::create();
    // The figure stands on its bottom edge, so its height is also its top. With a figure 60 high
    // the head sits at y 85, and the arrow, hung by its top edge 25 lower, starts at 60.
    m_head->setPositionY(m_figure->getContentSize().height + 25);
    Sprite* arrow = pictureOrEmpty("kugong_dir.png");
    arrow->setAnchorPoint(Vec2(0.5f, 1));
    arrow->setPositionY(-25);
    m_head->addChild(arrow);
    m_head->addChild(pictureOrEmpty("kugong_kuang.png"));
    addChild(m_head.get());
    runEffectAnimation();
    return true;
}

void HVRKugong::runEffectAnimation() {
    for (Sprite* sprite : {m_figure.get(), m_shadow.get()}) {
        // The rest has faded both sprites to nothing, so full opacity must be restored before they
        // walk again.
        sprite->setOpacity(255);
        sprite->stopAllActions();
    }
    m_head->setVisible(true);
    std::vector<SpriteFrame*> frames;
    for (int n = 0; n < 8; ++n) {
        char name[40];
        // The state is the first number in the frame name, so m_state must be set before this
        // method is called. Going in style 1 reads "kugong_0_1_0.png" to "kugong_0_1_7.png";
        // frames that are not in the cache are skipped.
        std::snprintf(name, sizeof name, "kugong_%d_%d_%d.png", m_state, m_style, n);
        if (SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(name)) frames.push_back(frame);
    }
    if (!frames.empty())
        m_figure->runAction(RepeatForever::create(Animate::create(Animation::createWithSpriteFrames(frames, kFrameSeconds))));
    m_figure->setAnchorPoint(Vec2(0.5f, 0));
    if (m_stepIndex >= static_cast<int>(m_path.size())) m_stepIndex = 0;
    goOnRun();
}

void HVRKugong::goOnRun() {
    // A path without moves (a city style without one) stands still.
    if (m_stepIndex < 0 || m_stepIndex >= static_cast<int>(m_path.size()) ||
        m_stepIndex >= static_cast<int>(m_times.size()))
        return;
    const size_t step = static_cast<size_t>(m_stepIndex);
    // The callback reads m_stepIndex when the move ends, by which time it has been advanced below.
    // After the last of four moves it passes 4, which tells changeKugongState that the leg is
    // done.
    Action* move = Sequence::create({MoveBy::create(m_times[step], m_path[step]),
                                     CallFunc::create([this] { changeKugongState(m_stepIndex); })});
    move->setTag(kMoveTag);
    // The new move is not running yet, so this stops just an earlier one with the same tag; two
    // moves at once would add up.
    stopActionByTag(kMoveTag);
    runAction(move);
    ++m_stepIndex;
}

void HVRKugong::changeKugongState(int step) {
    const bool stepsLeft = step < static_cast<int>(m_path.size());
    if ((m_state == kGoing || m_state == kComing) && stepsLeft) {
        goOnRun();
        return;
    }
    if (m_state == kGoing) {
        m_state = kResting;
        m_figure->stopAllActions();
        // The walking frames stop here, and the head is hidden at once while figure and shadow
        // fade for a second.
        m_shadow->stopAllActions();
        m_head->setVisible(false);
        // The timer for the way back runs on the figure, so the labourer is away for the 1 s fade
        // plus kRestSeconds, 4 s in all. Stopping the figure's actions during that time would end
        // the circuit.
        m_figure->runAction(Sequence::create({FadeOut::create(1), DelayTime::create(kRestSeconds),
                                              CallFunc::create([this] { changeKugongState(m_stepIndex); })}));
        m_shadow->runAction(FadeOut::create(1));
    } else if (m_state == kResting) {
        m_state = kComing;
        // Path, times and index change together, before runEffectAnimation starts the first move
        // from them.
        m_path = m_comingPath;
        m_times = m_comingTimes;
        m_stepIndex = 0;
        runEffectAnimation();
    } else {
        m_state = kGoing;
        m_path = m_goingPath;
        m_times = m_goingTimes;
        m_stepIndex = 0;
        // The two legs do not cancel out: style 1 ends at (90, 0). Without this reset each round
        // would start further from the mine's path.
        setPosition(Vec2::ZERO);
        runEffectAnimation();
    }
}

void HVRKugong::onKugongDelete() {
    // Setup can fail before the sprites exist, and the destructor still comes through here.
    if (m_figure) m_figure->stopAllActions();
    if (m_shadow) m_shadow->stopAllActions();
}

void HVRKugong::onEnter() { Node::onEnter(); }

void HVRKugong::onExit() { Node::onExit(); }

void HVRKugong::showWorkerPortrait(const std::string& uid, bool firstMine) {
    const HVRPlayerInfo& player = HVRGlobalData::shared()->playerInfo;
    // The first-mine state wins over the uid. A uid that is neither the player's nor a friend's
    // changes nothing, so a portrait already set stays.
    if (firstMine) setPortrait("", "g026", 0);
    else if (!uid.empty() && uid == player.uid) setPortrait(uid, player.pic, player.picVer);
    else if (HVRFriendInfo* friendInfo = HVRGoldMineController::getInstance()->getFriend(uid))
        setPortrait(uid, friendInfo->pic, friendInfo->picVer);
}

void HVRKugong::setPortrait(const std::string& uid, const std::string& pic, int version) {
    // The portrait shown may be of either kind, so both are removed and cleared first. The early
    // returns below then leave no pointer to a removed node.
    if (m_portrait) m_portrait->removeFromParent();
    if (m_portraitLoader) m_portraitLoader->removeFromParent();
    m_portrait = nullptr;
    m_portraitLoader = nullptr;
    if (HVRCommonUtils::isUseCustomPic(version)) {
        HVRHeadImgNode* loader = HVRHeadImgNode::create();
        if (!loader) return;
        addChild(loader);  // beside the head it fills: as the head's child the two would hold each other
        m_portraitLoader = loader;
        loader->initHeadImgUrl2(m_head.get(), HVRCommonUtils::getCustomPicUrl(uid, version), 1.0f, kPortraitSize, false,
                                Vec2::ZERO);
        return;
    }
    Sprite* picture = HVRLoadSprite::createSprite(HVRCommonUtils::getUserHeadPic(pic));
    if (!picture) return;
    HVRCommonUtils::setSpriteMaxSize(picture, kPortraitSize);
    m_head->addChild(picture, 1);
    m_portrait = picture;
}

// The cast holds because setPortrait is the one place that fills this member, with an
// HVRHeadImgNode or null.
HVRHeadImgNode* HVRKugong::getPortraitLoader() const { return static_cast<HVRHeadImgNode*>(m_portraitLoader.get()); }
