/*
 * Builds a small animated offer icon and keeps its countdown current. create() runs
 * initActivityBox(), which picks an offer through setData(), then either hands the drawing to Lua
 * or loads a layout and adds particles to it. Layouts other than the "month" one also get a
 * per-frame update, which writes the remaining time and shows or hides the parent node. A new box
 * has no parent yet, so onEnter() repeats that update once it is attached, and onExit() ends the
 * schedule.
 */
#include "view/dialog/exchange/ActivityBox.h"

#include <cstdint>
#include <map>

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRTextHelpers.h"
#include "controller/HVRLuaController.h"
#include "controller/HVRParticleController.h"
#include "model/HVRGlobalData.h"
#include "model/HVRGoldExchangeItem.h"
#include "view/dialog/exchange/GoldOfferEntries.h"

using namespace engine;

namespace {

constexpr const char* kCoinLayout = "ActivitiesCoin";

void addParticles(Node* holder, std::initializer_list<const char*> names, const Vec2& position = Vec2::ZERO) {
    for (const char* name : names) HVRParticleController::addParticleTo(holder, name, position);
}

// Adds nothing when the particle can't be made. A negative z draws it behind the holder's own
// picture, which the "lover" decoration relies on.
void addParticleFile(Node* holder, const std::string& file, const Vec2& position, int z = 0) {
    if (SelfParticle* particle = HVRParticleController::createParticleForLua(file)) {
        particle->setPosition(position);
        holder->addChild(particle, z);
    }
}

}  // namespace

// The match is exact and case-sensitive: "silent" gives "ActivitiesChristmasEve", while "Silent"
// falls through to the coin layout. The table is built once, on the first call.
std::string ActivityBox::layoutFor(const std::string& popupImage) {
    static const std::map<std::string, std::string> layouts = {
        {"newyear", "ActivitiesNewYear"}, {"christmas", "ActivitiesChristmas"},
        {"silent", "ActivitiesChristmasEve"}, {"halloween", "ActivitiesHalloween"},
        {"1", kCoinLayout}, {"new_recharge", kCoinLayout}, {"30", "ActivityEXPBook"},
        {"thanksgiving", "ActivityBarbecue"}, {"winter", "ActivitiesSnowflake"},
        {"throne", "ActivitiesThrone"}, {"equip", "ActivitiesEquip"}, {"lover", "ActivitiesLover"},
        {"chunjie", "ActivitiesChunjie"}, {"month", "ActivitiesMonth"}};
    auto found = layouts.find(popupImage);
    return found == layouts.end() ? kCoinLayout : found->second;
}

ActivityBox* ActivityBox::create(int kind) {
    auto* box = new (std::nothrow) ActivityBox();
    if (!box) return nullptr;
    return autoreleasedOrNull(box, box->initActivityBox(kind));
}

ActivityBox::~ActivityBox() = default;

bool ActivityBox::initActivityBox(int kind) {
    if (!HVRAniNode::init()) return false;
    // Set before setData(), which passes it on to choose the offer.
    m_kind = kind;
    if (!setData()) return false;
    HVRGoldExchangeItem* offer = m_offer.get();
    HVRLuaController* lua = HVRLuaController::getInstance();
    // A Lua icon draws itself into this node, so the layout, the particles and the countdown below
    // are all skipped and m_counting stays false.
    if (lua->checkLuaValid(offer->popupImage, offer->md5V3)) {
        m_luaIcon = true;
        lua->createExchangeIcon(this, m_kind);
        return true;
    }
    m_layout = layoutFor(offer->popupImage);
    if (!CCBLoadFile(m_layout.c_str(), this, this)) return false;
    decorate(offer->popupImage);
    // This layout has no countdown: leaving before m_counting is set means the box never changes
    // its host's visibility by time.
    if (offer->popupImage == "month") {
        if (m_contentNode) addParticles(m_contentNode.get(), {"giftbox_particle6", "giftbox_particle7"});
        return true;
    }
    m_counting = true;
    // Fills the label at once, so it doesn't show the layout's own text until the first scheduled
    // frame.
    onEnterFrame(0);
    // The key has to stay the same as the one onExit() unschedules.
    schedule([this](float dt) { onEnterFrame(dt); }, "ActivityBox::frame");
    return true;
}

void ActivityBox::decorate(const std::string& popupImage) {
    // Tests the layout and not the picture name, so unknown pictures get the coin particles too.
    if (m_layout == kCoinLayout) {
        if (ParticleBatchNode* batch = HVRParticleController::createParticleBatch(nullptr)) {
            addChild(batch, 1);
            addParticles(batch, {"giftbox_particle1"});
        }
        return;
    }
    if (popupImage == "thanksgiving" || popupImage == "winter") {
        Node* holder = Node::create();
        if (popupImage == "thanksgiving") holder->setPositionY(-25);
        addChild(holder);
        if (popupImage == "thanksgiving") addParticles(holder, {"UiFireBarbecue_1", "UiFireBarbecue_2", "UiFireBarbecue_3"});
        else addParticles(holder, {"Snowflake_1", "Snowflake_2", "Snowflake_3"});
        return;
    }
    if (popupImage == "lover") {
        HVRParticleController::addParticleTo(this, "Rose_1", Vec2::ZERO, -2);
        addParticleFile(this, "particleImg/Rose_2", Vec2(0, -43), -1);
        addParticles(this, {"Rose_3"});
        return;
    }
    if (popupImage == "chunjie") {
        // The same firecracker set is placed twice, mirrored at 45 and -45, with its parts stacked
        // at heights 33, 8 and -18.
        for (float x : {45.f, -45.f}) {
            addParticleFile(this, "particleImg/Firecrackers_2", Vec2(x, 33));
            addParticleFile(this, "particleImg/Firecrackers_1", Vec2(x, 8));
            addParticles(this, {"Firecrackers_3", "Firecrackers_4", "Firecrackers_5", "Firecrackers_6"}, Vec2(x, -18));
        }
    }
}

bool ActivityBox::setData() {
    m_offer = goldoffer::chooseOffer(m_kind);
    if (m_offer) return true;
    hideHost();
    return false;
}

void ActivityBox::hideHost() {
    if (getParent()) getParent()->setVisible(false);
}

void ActivityBox::onEnterFrame(float) {
    HVRGoldExchangeItem* offer = m_offer.get();
    if (!offer) {
        hideHost();
        return;
    }
    const int now = HVRGlobalData::shared()->getWorldTime();
    int remaining = offer->end > now ? offer->end - now : 0;
    // For an offer with a cycle of `time` hours, the label shows what is left of the current cycle
    // and not of the whole sale. With 100000 seconds to go and a time of 24, 100000 % 86400 leaves
    // 13600. The upper bound keeps the multiplication by 3600 within an int, and a time of zero or
    // less shows the full remainder.
    if (offer->time > 0 && offer->time <= INT32_MAX / 3600) remaining %= offer->time * 3600;
    if (m_timeLabel) m_timeLabel->setString(CC_SECTOA(remaining));
    // Uses the real end and not the cycle's remainder, so the icon stays visible when a cycle
    // reaches 0 and goes only when the sale ends or is bought.
    if (getParent()) getParent()->setVisible(offer->end > now && !offer->bought);
}

void ActivityBox::onEnter() {
    HVRAniNode::onEnter();
    setTouchEnabled(true);
    // The first frame's choice of the host's visibility, now that there is a host.
    if (m_counting) onEnterFrame(0);
}

void ActivityBox::onExit() {
    unschedule("ActivityBox::frame");
    setTouchEnabled(false);
    HVRAniNode::onExit();
}

bool ActivityBox::onTouchBegan(Touch*, Event*) { return false; }

SelectorResolver::MenuItemHandler ActivityBox::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) { return {}; }

SelectorResolver::ControlHandler ActivityBox::onResolveCCBCCControlSelector(Ref*, const std::string&) { return {}; }

bool ActivityBox::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_timeLabel", HVRLabel*, m_timeLabel);
    HVR_BIND_MEMBER("m_contentNode", Node*, m_contentNode);
    return false;
}
