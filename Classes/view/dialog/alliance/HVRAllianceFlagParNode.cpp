#include "view/dialog/alliance/HVRAllianceFlagParNode.h"

#include <cstdio>
#include <vector>

#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRLoadSprite.h"
#include "controller/HVRParticleController.h"
#include "model/HVRClock.h"
#include "model/HVRGlobalData.h"

using namespace engine;

const std::array<const char*, 15> AllianceFlagNames = {"Blood",  "Snow", "Warhammer", "Tree",  "Cure",
                                                       "Death",  "Fire", "Ocean",     "Sun",   "Wolf",
                                                       "Angel",  "Cattle", "FireWolf", "Grail", "Knight"};

namespace {

constexpr int64_t kTouchGapMilliseconds = 200;

// An emitter: numbered by its row of the kind's format unless it has its own name.
struct FlagEmitter {
    Vec2 at;
    const char* name = nullptr;
};

struct FlagKindEmitters {
    const char* kind;
    std::vector<FlagEmitter> first;  // faction 1
    std::vector<FlagEmitter> other;  // any other faction
};

const std::vector<FlagKindEmitters>& flagEmitterTable() {
    static const std::vector<FlagKindEmitters> table = {
        {"Blood",
         {{{0, 8}}, {{0, 8}}, {{0, 8}}, {{-6, -2}}, {{0, 54}}, {{0, 54}}, {{6, -2}, "FlagBlood_4_1"},
          {{-40, 6}, "FlagBlood_5_1"}, {{-40, 6}, "FlagBlood_6_1"}, {{40, 6}, "FlagBlood_5_1"},
          {{40, 6}, "FlagBlood_6_1"}},
         {{{0, 12}}, {{0, 12}}, {{0, 12}}}},
        {"Snow", {{{0, 4}}, {{0, 4}}, {{0, 4}}, {{0, 4}}, {{0, 4}}, {{0, -12}}}, {{{0, 60}}, {{0, 60}}, {{0, -4}}}},
        {"Warhammer", {{{0, -46}}, {{0, -46}}, {{0, -46}}, {{0, -46}}}, {{{0, 6}}, {{0, -12}}, {{0, -38}}}},
        {"Tree", {{{0, 4}}, {{0, 4}}, {{0, 4}}, {{0, -20}}}, {{{0, 0}}, {{0, -26}}, {{0, -26}}}},
        {"Cure",
         {{{0, 0}}, {{0, -10}}, {{0, -20}}, {{-46, 51}}, {{-38, 51}}, {{50, 48}, "FlagCure_4_1"},
          {{36, 48}, "FlagCure_5_1"}},
         {{{0, 10}}, {{0, -10}}, {{0, -30}}, {{0, -50}}}},
        {"Death",
         {{{0, 10}}, {{0, 10}}, {{0, -4}}, {{0, -4}}, {{0, -52}}, {{0, -52}}},
         {{{-15, -15}}, {{15, 15}}, {{-15, 15}}, {{15, -15}}}},
        {"Fire",
         {{{-20, 0}}, {{4, 14}}, {{14, 15}}, {{-4, -22}}, {{-48, -12}}, {{48, -12}, "FlagFire_5_1"}},
         {{{40, 30}}, {{18, 18}}, {{0, -8}}, {{0, -52}}}},
        {"Ocean",
         {{{0, 10}}, {{-14, 2}}, {{14, 2}}, {{-24, -36}}, {{24, -36}, "FlagOcean_4_1"}},
         {{{0, 10}}, {{0, 10}}, {{0, 10}}, {{-14, -16}}, {{16, -16}, "FlagOcean_4_2"}}},
        {"Sun", {{{0, 14}}, {{-13, 1}}, {{11, 1}}}, {{{0, 66}}, {{0, 14}}, {{0, 3}}}},
        {"Wolf",
         {{{0, -14}}, {{-20, -14}}, {{20, -14}}},
         {{{0, -2}}, {{0, -2}}, {{0, -2}}, {{-36, -2}}, {{36, -2}, "FlagWolf_4_2"}}},
        {"Angel", {{{0, 10}}, {{0, 10}}, {{0, 10}}}, {{{0, 8}}, {{0, 8}}, {{0, 8}}}},
        {"Cattle",
         {{{0, 38}}, {{16, 18}}, {{16, 18}}},
         {{{0, 18}}, {{0, 18}}, {{-14, -30}}, {{-12, -30}}, {{-10, -30}}}},
        {"FireWolf", {{{10, 2}}, {{10, 2}}, {{-20, 7}}}, {{{0, 8}}, {{0, -18}}}},
        {"Grail",
         {{{2, 42}}, {{4, -24}}, {{4, -32}}, {{-10, 4}}, {{15, 4}}},
         {{{0, 28}}, {{0, 28}}, {{0, 28}}, {{0, 50}}}},
        {"Knight",
         {{{0, 4}}, {{0, 4}}, {{0, 4}}, {{0, -60}}, {{0, -20}}, {{-46, -8}}, {{46, -8}, "FlagKnight_6_1"}},
         {{{0, 20}}, {{0, 20}}, {{0, 20}}}},
    };
    return table;
}

}  // namespace

HVRAllianceFlagParNode::HVRAllianceFlagParNode(const std::string& name)
    : m_flagName(name), m_touch(this, false, [this](EventListenerTouchOneByOne* listener) {
          listener->onTouchBegan = [this](Touch* touch, Event* event) { return onTouchBegan(touch, event); };
          listener->onTouchMoved = [this](Touch* touch, Event* event) { onTouchMoved(touch, event); };
          listener->onTouchEnded = [this](Touch* touch, Event* event) { onTouchEnded(touch, event); };
      }) {}

HVRAllianceFlagParNode::~HVRAllianceFlagParNode() = default;

HVRAllianceFlagParNode* HVRAllianceFlagParNode::create(const std::string& name) {
    auto* node = new HVRAllianceFlagParNode(name);
    return autoreleasedOrNull(node, node->init());
}

bool HVRAllianceFlagParNode::init() {
    if (!Layer::init()) return false;
    m_faction = HVRGlobalData::shared()->playerForce();
    Sprite* flag = HVRLoadSprite::createSprite(HVRCommonUtils::getGongHuiFlag(m_flagName, m_faction));
    if (flag) {
        addChild(flag, 0, kFlagTag);
        flag->setAnchorPoint(Vec2(0.5f, 0.5f));
        setContentSize(flag->getContentSize());
    }
    setAnchorPoint(Vec2::ZERO);
    addParticles();
    m_lastTouchTime = 0;
    return true;
}

void HVRAllianceFlagParNode::addParticles() {
    for (const FlagKindEmitters& kind : flagEmitterTable()) {
        if (m_flagName != kind.kind) continue;
        Node* holder = Node::create();
        m_particleHolder = holder;
        addChild(holder);
        int n = 0;
        for (const FlagEmitter& emitter : m_faction == 1 ? kind.first : kind.other) {
            std::string name;
            if (emitter.name) {
                name = emitter.name;
            } else {
                char numbered[64];
                std::snprintf(numbered, sizeof numbered, "Flag%s_%d_%d", kind.kind, ++n, m_faction);
                name = numbered;
            }
            SelfParticle* particle = HVRParticleController::createParticle(name, Vec2::ZERO, 0, nullptr);
            if (!particle) continue;
            particle->setName(name);
            particle->setPosition(emitter.at);
            holder->addChild(particle);
        }
        return;
    }
}

void HVRAllianceFlagParNode::onEnter() {
    Layer::onEnter();
    m_touch.setEnabled(true);
}

void HVRAllianceFlagParNode::onExit() {
    m_touch.setEnabled(false);
    Layer::onExit();
}

bool HVRAllianceFlagParNode::onTouchBegan(Touch*, Event*) {
    const int64_t now = HVRClock::monotonicMilliseconds();
    if (static_cast<uint64_t>(now - m_lastTouchTime) <= static_cast<uint64_t>(kTouchGapMilliseconds)) return false;
    m_lastTouchTime = now;
    return true;
}

void HVRAllianceFlagParNode::onTouchMoved(Touch*, Event*) {}

void HVRAllianceFlagParNode::onTouchEnded(Touch*, Event*) {}
