/*
 * Shows looping attack animations over fighting nodes. The table of effects is filled once by
 * initConfig and looked up by name afterwards. addAttackEffect keeps one holder sprite per node in
 * m_holders and swaps the animation inside it. The map owns a reference to both node and holder,
 * so a node stays alive until removeAttackEffect or the destructor gives those references back.
 */
#include "scene/battle/HVRAttackEffectManager.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "Ext/GUI/HVRAnimationFrame.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRXMLParser.h"

using namespace engine;

namespace {

std::string attribute(const Dictionary* item, const char* key) {
    return item ? item->valueForKey(key)->getString() : std::string();
}

}  // namespace

// A null item gives an empty pattern, scale 0 and zero offsets.
EffectInfo::EffectInfo(const Dictionary* item)
    : effectAttack(attribute(item, "effect_attack")),
      scale(static_cast<float>(std::strtod(attribute(item, "scale").c_str(), nullptr))),
      offsetL(getPos(attribute(item, "offsetL"))),
      offsetR(getPos(attribute(item, "offsetR"))),
      offsetT(getPos(attribute(item, "offsetT"))),
      offsetB(getPos(attribute(item, "offsetB"))),
      offsetTR(getPos(attribute(item, "offsetTR"))),
      offsetTL(getPos(attribute(item, "offsetTL"))),
      offsetBR(getPos(attribute(item, "offsetBR"))),
      offsetBL(getPos(attribute(item, "offsetBL"))) {
    // strtod also accepts words such as "nan" and "inf", which would otherwise spread into the
    // animation's scale and position.
    if (!std::isfinite(scale)) scale = 0;
}

Vec2 EffectInfo::getPos(const std::string& text) {
    std::vector<std::string> pieces;
    HVRCommonUtils::splitString(text, ",", pieces);
    if (pieces.empty()) return Vec2::ZERO;
    String x(pieces.front());
    // "12,-8" gives (12, -8) and "1,2,3" gives (1, 3). With a single piece, y is read from an
    // empty text rather than repeating x.
    String y(pieces.size() > 1 ? pieces.back() : std::string());
    return Vec2(static_cast<float>(x.intValue()), static_cast<float>(y.intValue()));
}

HVRAttackEffectManager::~HVRAttackEffectManager() {
    for (auto& [node, holder] : m_holders) {
        // The map's reference keeps the holder valid while it is taken off its parent; only then
        // is it released.
        if (holder->getParent()) holder->removeFromParent();
        node->release();
        holder->release();
    }
}

void HVRAttackEffectManager::initConfig() {
    HVRXMLParser* parser = HVRXMLParser::parseWithFile(kFile, kFile);
    if (!parser) return;
    Dictionary* group = parser->getGroupByKey(kGroup);
    // The ids from kFirstId to kLastId present as their plain decimal text, in rising order.
    std::vector<std::pair<int, Dictionary*>> items;
    for (const std::string& key : group->allKeys()) {
        // "1000" passes, while "999", "0999" and "10a0" do not. Four plain digits also mean that
        // stoi cannot throw. The bounds kFirstId and kLastId are built into this test, so changing
        // them alone has no effect on it.
        if (key.size() != 4 || key[0] == '0' || key.find_first_not_of("0123456789") != std::string::npos) continue;
        if (auto* item = dynamic_cast<Dictionary*>(group->objectForKey(key))) items.emplace_back(std::stoi(key), item);
    }
    std::sort(items.begin(), items.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [id, item] : items) {
        std::string name = attribute(item, "name");
        if (name.empty()) continue;
        m_effects.emplace(name, EffectInfo(item));  // the lower id keeps a name
    }
    // Comes last because the items belong to the parser's data; by now EffectInfo has copied the
    // texts and numbers it needs.
    parser->release();
}

const EffectInfo* HVRAttackEffectManager::findEffect(const std::string& name) const {
    auto found = m_effects.find(name);
    // The pointer stays good as the table grows, since a std::map does not move its entries.
    return found == m_effects.end() ? nullptr : &found->second;
}

Sprite* HVRAttackEffectManager::holderOf(Node* node) const {
    auto found = m_holders.find(node);
    return found == m_holders.end() ? nullptr : found->second;
}

void HVRAttackEffectManager::addAttackEffect(Node* node, const std::string& effectName, const std::string& facing,
                                             bool flipped) {
    if (!node || !node->getParent()) return;
    const EffectInfo* info = findEffect(effectName);
    if (!info) return;
    Sprite* holder = holderOf(node);
    if (holder) {
        // A second effect on the same node replaces the first. The holder keeps the position it
        // got when it was made; to follow a node that has moved, remove the effect and add it
        // again.
        holder->removeAllChildren();
    } else {
        holder = HVRLoadSprite::createSprite(kHolderPicture);
        holder->setAnchorPoint(Vec2(0.5f, 0.5f));
        holder->setPosition(node->getPosition());
        node->getParent()->addChild(holder);
        // The node's address is the map key, so the reference also keeps another node from turning
        // up at the same address.
        node->retain();
        holder->retain();
        m_holders[node] = holder;
    }
    // Set on each call, as the node's order may have changed since the holder was made.
    holder->setLocalZOrder(node->getLocalZOrder() + 1);

    HVRAnimationFrame* animation = HVRAnimationFrame::create();
    if (!animation) return;
    if (flipped) animation->setFlippedX(true);
    animation->setScale(info->scale);
    std::vector<std::string> names;
    std::string name;
    // Both ends count, so an effect has 25 frames, 0 to 24.
    for (int frame = 0; frame <= kLastFrame; ++frame) {
        if (!HVRCommonUtils::formatFrameName(info->effectAttack, facing, frame, name)) {
            names.clear();  // a pattern that fails the check shows nothing
            break;
        }
        names.push_back(name);
    }
    animation->setAnimFrames(names);
    animation->setAnchorPoint(Vec2(0.5f, 0.5f));
    const Vec2* offset = nullptr;
    // East is expressed as a flipped west: "NW" takes offsetTR as it stands and offsetTL when
    // flipped. "N" and "S" ignore the flip, and an unknown facing leaves the animation without an
    // offset.
    if (facing == "W") offset = flipped ? &info->offsetL : &info->offsetR;
    else if (facing == "NW") offset = flipped ? &info->offsetTL : &info->offsetTR;
    else if (facing == "SW") offset = flipped ? &info->offsetBL : &info->offsetBR;
    else if (facing == "N") offset = &info->offsetT;
    else if (facing == "S") offset = &info->offsetB;
    // Offsets are given for full size: 10 at scale 0.5 becomes 5.
    if (offset) animation->setPosition(Vec2(offset->x * info->scale, offset->y * info->scale));
    animation->play();
    holder->addChild(animation);
}

void HVRAttackEffectManager::removeAttackEffect(Node* node) {
    if (!node) return;
    auto found = m_holders.find(node);
    if (found == m_holders.end()) return;
    Sprite* holder = found->second;
    // The entry goes first, so the map never holds a key or holder that has been released.
    m_holders.erase(found);
    if (holder->getParent()) holder->removeFromParent();
    node->release();
    holder->release();
}
