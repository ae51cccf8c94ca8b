#include "scene/battle/HVRGuideUnit.h"

#include <cmath>

#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRMathUtils.h"
#include "model/HVRRecordHelpers.h"

using namespace engine;
namespace H = HVRRecordHelpers;

HVRGuideUnit* HVRGuideUnit::create(int kind, Node* batch, const std::string& resource, const std::string& path,
                                   int speed, int zorder, const std::string& actions, float scale, float delay,
                                   int repeat, int pictureMode, const std::string& tag) {
    auto* unit = new (std::nothrow) HVRGuideUnit();
    if (!unit) return nullptr;
    if (!unit->init()) return autoreleasedOrNull(unit, false);
    unit->m_kind = kind;
    unit->m_batch = batch;
    unit->m_resource = resource;
    unit->m_pictureMode = pictureMode;
    unit->m_tag = tag;
    for (const std::string& piece : H::split(path, "|")) {
        const std::vector<std::string> parts = H::split(piece, ",");
        unit->m_path.emplace_back(parts.empty() ? 0 : H::parseInt(parts[0]), parts.size() < 2 ? 0 : H::parseInt(parts[1]));
    }
    if (speed > 0) unit->m_speed = speed;
    unit->m_zorder = zorder;
    for (const std::string& piece : H::split(actions, "|")) {
        const std::vector<std::string> parts = H::split(piece, ",");
        const int tick = H::truncToInt(H::parseSciNumber(parts.empty() ? "" : parts[0]) * 10);
        const int status = parts.size() > 1 ? H::parseInt(parts[1]) : 0;
        const int parameter = parts.size() > 2 ? H::parseInt(parts[2]) : 0;
        unit->m_actions.emplace(tick, std::make_pair(status, parameter));  // the first entry of a tick stays
    }
    if (scale > 0) unit->m_scale = scale;
    unit->m_delay = delay;
    unit->m_repeat = repeat;
    unit->initSpr();
    return autoreleasedOrNull(unit, true);
}

HVRGuideUnit::~HVRGuideUnit() {
    if (m_sprite) m_sprite->stopAllActions();  // its walk calls back into this unit
}

Vec2 HVRGuideUnit::getSprPosition() const { return m_sprite ? m_sprite->getPosition() : m_startPoint; }

void HVRGuideUnit::initSpr() {
    if (m_sprite) {
        m_sprite->stopAllActions();
        m_sprite->removeFromParent();
    }
    m_sprite = nullptr;
    const char* picture = m_pictureMode == 2 ? "disappear2.png" : m_kind == 2 ? "yuren_N_attack_0.png" : "disappear.png";
    Sprite* sprite = HVRLoadSprite::createSprite(picture);
    if (!sprite || !m_batch) return;
    sprite->setAnchorPoint(Vec2(0.5f, 0.5f));
    m_batch->addChild(sprite);
    sprite->setLocalZOrder(m_zorder + (m_tag.find("texiao-") != std::string::npos ? 1000 : 2000));
    m_startPoint = m_path.empty() ? Vec2::ZERO : m_path.front();
    sprite->setPosition(m_startPoint);
    sprite->setScale(m_scale);
    m_sprite = sprite;
}

void HVRGuideUnit::resetStatus() {
    m_tick = 0;
    m_actionsRun = 0;
    m_pathIndex = 0;
    m_status = 0;
    initSpr();
}

void HVRGuideUnit::onEnterFrame(float) {
    for (;;) {
        if (m_dead) return;
        const auto entry = m_actions.find(m_tick);
        if (entry != m_actions.end()) {
            ++m_actionsRun;
            runStatus(entry->second.first, entry->second.second);
        } else if (m_actionsRun == 0) {
            runStatus(kUnitIdle, 1);
        }
        if (m_repeat < 2 || m_tick < H::truncToInt(static_cast<double>(m_delay) * 10) || ++m_starts >= m_repeat) {
            ++m_tick;
            ++m_lifeTicks;
            return;
        }
        resetStatus();
    }
}

void HVRGuideUnit::runStatus(int status, int) {
    if (!m_sprite || !m_sprite->getParent()) return;
    m_sprite->stopAllActions();
    m_status = status;
    if (status == kUnitWalk) moveOnePoint();
}

void HVRGuideUnit::moveOnePoint() {
    if (!m_sprite) return;
    while (m_pathIndex < m_path.size()) {
        const Vec2 target = m_path[m_pathIndex];
        const Vec2 from = m_pathIndex == 0 ? m_startPoint : m_path[m_pathIndex - 1];
        ++m_pathIndex;
        m_status = kUnitWalk;
        const float time = from.distance(target) / static_cast<float>(m_speed);
        if (time > 0) {
            m_sprite->runAction(
                Sequence::create({MoveTo::create(time, target), CallFunc::create([this] { moveOnePoint(); })}));
            return;
        }
    }
    m_status = kUnitIdle;
    m_pathIndex = 0;
}

void HVRGuideUnit::removeFromBatchNode(float seconds) {
    if (!m_sprite) return;
    m_sprite->runAction(FadeOut::create(seconds > 0 ? seconds : HVRMathUtils::getRandom(1.5f, 4)));
}
