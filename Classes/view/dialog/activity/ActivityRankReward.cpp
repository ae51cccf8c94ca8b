/*
 * Builds one row of a reward table in code: init makes the label, background and container once,
 * and setData fills them, both for a new row and for one the table reuses. The rewards become
 * small cells in the container, lined up towards the right edge of the window.
 */
#include "view/dialog/activity/ActivityRankReward.h"

#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRLoadSprite.h"
#include "view/dialog/activity/ActivityRankRewardCell.h"

using namespace engine;

namespace {

constexpr float kTitleSize = 22;
const Color3B kTitleColour(255, 255, 0);
const Vec2 kTitleAt(50, 50);
constexpr int kTitleOrder = 100000;
const Size kBackgroundSize(621, 113);
const Vec2 kBackgroundAt(310, 50);
constexpr float kContainerY = 7;
constexpr float kRewardStep = 85;
constexpr float kRewardSlot = 90;

}  // namespace

ActivityRankReward* ActivityRankReward::create(Array* rewards, const std::string& title, bool flag, int kind) {
    auto* row = new (std::nothrow) ActivityRankReward();
    if (!row) return nullptr;
    if (!row->init()) {
        delete row;
        return nullptr;
    }
    row->autorelease();
    row->setData(rewards, title, flag, kind);
    return row;
}

bool ActivityRankReward::init() {
    if (!CCTableViewTouchIFCell::init()) return false;
    m_titleLabel = HVRLabel::create("", kTitleSize);
    if (m_titleLabel) {
        m_titleLabel->setColor(kTitleColour);
        m_titleLabel->setAnchorPoint(Vec2(0.5f, 0.5f));
        // The high order keeps the title above the background, which is added later with the
        // default order.
        addChild(m_titleLabel.get(), kTitleOrder);
    }
    m_background = HVRLoadSprite::createScale9Sprite("hd_ui19.png");
    if (m_background) {
        m_background->setPreferredSize(kBackgroundSize);
        addChild(m_background.get());
    }
    m_container = Node::create();
    m_container->setPositionY(kContainerY);
    addChild(m_container.get());
    return true;
}

void ActivityRankReward::setData(Array* rewards, const std::string& title, bool, int kind) {
    // Null becomes an empty array, so the count and the loop below need no check.
    m_rewards = rewards ? rewards : Array::create();
    m_title = title;
    m_kind = kind;
    // Without this, a reused row would keep the rewards of its last place.
    m_container->removeAllChildren();
    if (m_titleLabel) {
        m_titleLabel->setString(title);
        m_titleLabel->setPosition(kTitleAt);
    }
    if (m_background) m_background->setPosition(kBackgroundAt);
    const float width = Director::getInstance()->getWinSize().width;
    const auto count = static_cast<float>(m_rewards->count());
    int position = 0;
    for (Ref* object : *m_rewards) {
        auto* reward = dynamic_cast<Dictionary*>(object);
        if (ActivityRankRewardCell* cell = ActivityRankRewardCell::create(reward, position)) {
            // With a window 640 wide and three rewards, the cells stand at 370, 455 and 540.
            cell->setPosition(Vec2(width - kRewardSlot * count + kRewardStep * static_cast<float>(position), 0));
            m_container->addChild(cell);
        }
        // Counts failed cells too, so the others keep their places.
        ++position;
    }
}
