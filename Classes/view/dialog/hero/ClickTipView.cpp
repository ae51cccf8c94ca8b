/*
 * Draws a text box with a fixed explanation and a countdown line near its bottom edge. init()
 * builds the explanation once from the world settings, while update() works out the countdown
 * afresh from the shared world state. The view does not schedule itself: its owner has to call
 * update(), as HVRGeneralInfoDlg does from its own tick.
 */
#include "view/dialog/hero/ClickTipView.h"

#include <algorithm>

#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRLoadSprite.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"
#include "scene/world/HVRWorldController.h"

using namespace engine;
using HVRRecordHelpers::text;

ClickTipView* ClickTipView::create() {
    auto* view = new (std::nothrow) ClickTipView();
    if (!view) return nullptr;
    return autoreleasedOrNull(view, view->init());
}

bool ClickTipView::init() {
    if (!Node::init()) return false;
    m_background = HVRLoadSprite::createScale9Sprite("feedback_head.png");
    if (!m_background) return false;
    // With the top left corner as anchor the box spans y from 0 down to minus its height, hence
    // the negative positions below.
    m_background->setAnchorPoint(Vec2(0, 1));
    addChild(m_background);
    const HVRWorldConfig& config = HVRGlobalData::shared()->worldConfig;
    const std::string message =
        text("103704", {std::to_string(config.monsterInterval[0]),
                        std::to_string(HVRWorldController::getInstance()->getStatmineIntervalTime())}) +
        "\n" + text("103049");
    m_text = HVRLabel::create(message, 20, Size(360, 0), TextHAlignment::LEFT, TextVAlignment::TOP);
    m_text->setAnchorPoint(Vec2(0.5f, 0.5f));
    m_text->setColor(Color3B::WHITE);
    const Size label = m_text->getContentSize();
    // A label of 360 by 60 at scale 1 gives a box of 380 by 110. The text's middle then sits at y
    // -40 and the countdown's at -90.
    m_background->setPreferredSize(
        Size(label.width * m_text->getScaleX() + 20, label.height * m_text->getScaleY() + 50));
    const Size box = m_background->getPreferredSize();
    m_text->setPosition(Vec2(box.width / 2, -box.height / 2 + 15));
    addChild(m_text);
    m_countdown = HVRLabel::create("", 20);
    m_countdown->setAnchorPoint(Vec2(0.5f, 0.5f));
    m_countdown->setColor(Color3B::WHITE);
    m_countdown->setPosition(Vec2(box.width / 2, 20 - box.height));
    addChild(m_countdown);
    // Fills the countdown at once, so it is not blank until the owner's first tick.
    update(0);
    return true;
}

void ClickTipView::update(float) {
    HVRWorldController* world = HVRWorldController::getInstance();
    const int maximum = HVRGlobalData::shared()->worldConfig.monsterCount;
    if (world->staminaValue >= maximum) {
        m_countdown->setString("");
        return;
    }
    // World time is in seconds and lastStaminaTime in milliseconds, so both sides are brought to
    // milliseconds, as doubles because such times overflow an int. An interval of 300 s, a last
    // time of 1000000 ms and a world time of 1120 s leave 180000 ms, shown as 180 s. An overdue
    // recovery is held at 0.
    const double now = static_cast<double>(HVRGlobalData::shared()->getWorldTime()) * 1000;
    const double leftMs =
        std::max(0.0, world->getStatmineIntervalTime() * 1000.0 + world->lastStaminaTime - now);
    m_countdown->setString(HVRCommonUtils::timeLeftToCountDown(HVRRecordHelpers::truncToInt(leftMs / 1000), ":"));
}
