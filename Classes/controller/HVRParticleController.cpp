/*
 * Turns short effect names into particle nodes and groups them by blend function into batch nodes
 * that share one texture. Control starts at initParticle, which loads the sheet and raises the
 * mark in the singleton state; until then the makers built on SelfParticle, and
 * createParticleBatch, answer null. Those makers all go through initFromFile, which reads the
 * description and names the frame whose texture is then set. The same state also holds the
 * particle pool, which releasePool empties.
 */
#include "controller/HVRParticleController.h"

#include "Ext/GUI/HVRWidgetParticles.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRSingleton.h"
#include "Ext/ParticleDataManager.h"
#include "model/HVRRecordHelpers.h"

using namespace engine;

namespace {

// The class-wide state: the sheet's loaded mark and the pool of particle files.
class HVRParticleState {
public:
    bool particleSheetLoaded = false;
    // The pointers are raw and releaseAll calls release once on each, so a particle put in here
    // must carry a reference of its own for the pool.
    std::map<std::string, std::vector<SelfParticle*>> pool;

    void releaseAll() {
        for (auto& entry : pool)
            for (SelfParticle* particle : entry.second) particle->release();
        // Clearing after the releases lets the destructor run releaseAll again after releasePool
        // without releasing anything twice.
        pool.clear();
    }
    ~HVRParticleState() { releaseAll(); }
};

HVRParticleState* state() { return HVRSingleton<HVRParticleState>::instance(); }

}  // namespace

void HVRParticleController::initParticle() {
    // The maker is installed ahead of the loaded test, so it is set on each call, even when the
    // sheet is there already.
    HVRWidgetParticles::setMaker([](Node* holder, const std::string& name, const Vec2& position) -> Node* {
        return addParticleTo(holder, name, position);
    });
    if (state()->particleSheetLoaded) return;
    SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kParticleSheet);
    state()->particleSheetLoaded = true;
}

bool HVRParticleController::isParticleLoaded() {
    // Asks for the existing state only, so a mere query does not create the singleton.
    HVRParticleState* existing = HVRSingleton<HVRParticleState>::existing();
    return existing && existing->particleSheetLoaded;
}

std::string HVRParticleController::textureOf(Node* particle) {
    auto* system = dynamic_cast<ParticleSystem*>(particle);
    return system ? system->getTextureName() : std::string();
}

ParticleBatchNode* HVRParticleController::createParticleBatch(Node*) {
    if (!isParticleLoaded()) return nullptr;
    SpriteFrame* frame = HVRLoadSprite::loadResource(kBatchFrame);
    return ParticleBatchNode::create(frame->getTextureName(), kBatchCapacity);
}

ParticleBatchNode* HVRParticleController::addToBlendBatch(std::vector<HVRSafeObject<ParticleBatchNode>>& batches,
                                                         Node* parent, ParticleSystem* particle) {
    if (!particle || !parent) return nullptr;
    ParticleBatchNode* batch = nullptr;
    // Walks from the newest batch back and stops at the first match; empty entries are skipped.
    for (auto it = batches.rbegin(); it != batches.rend() && !batch; ++it)
        if (*it && (*it)->getBlendFunc() == particle->getBlendFunc()) batch = it->get();
    if (!batch) {
        batch = createParticleBatch(particle);
        if (!batch) return nullptr;
        batches.emplace_back(batch);
        parent->addChild(batch);
    }
    // Holds a reference while the particle has no parent; leaving its old parent could otherwise
    // drop the last one before the batch takes it.
    HVRSafeObject<ParticleSystem> keep(particle);
    particle->removeFromParentAndCleanup(false);
    batch->addChild(particle);
    return batch;
}

bool HVRParticleController::initFromFile(SelfParticle* particle, const std::string& fileName,
                                         const std::string& cacheName, int value, std::string& frameName) {
    FileUtils* files = FileUtils::getInstance();
    const std::vector<uint8_t> raw = files->getDataFromFile(files->fullPathForFilename(fileName));
    std::vector<uint8_t> binary;
    ValueMap values;
    // The file's content, not its name, decides the form: only data that inflates is read as
    // binary, and only that form uses `value`.
    if (ZipUtils::inflateCCZBuffer(raw.data(), raw.size(), binary)) {
        if (!ParticleSystem::readBinaryDescription(binary.data(), binary.size(), value, values)) {
            logMessage("HVRParticleController: %s is no binary particle description", fileName.c_str());
            return false;
        }
    } else if (!cacheName.empty()) {
        // With a cache name the property list comes from the cache; the raw bytes are parsed only
        // when the name is empty, as createParticleForLua passes it.
        values = ParticleDataManager::shared()->getParticleValue(cacheName);
    } else if (raw.empty() || !parsePlistDictionary(reinterpret_cast<const char*>(raw.data()), raw.size(), values)) {
        // Drops whatever a failed parse left behind, so the emptiness test below refuses the file.
        values.clear();
    }
    if (values.empty() || !particle->initWithDictionary(values)) return false;
    frameName = valueOf(values, "textureFileName").asString();
    return true;
}

SelfParticle* HVRParticleController::createParticle(const std::string& name, const Vec2& position, int value,
                                                    Dictionary*) {
    if (!isParticleLoaded()) return nullptr;
    SelfParticle* particle = SelfParticle::create();
    std::string frameName;
    if (!initFromFile(particle, "particle/" + name + ".plist", name, value, frameName)) return nullptr;
    particle->initTextureBySpriteFrame(HVRLoadSprite::loadResource(frameName));
    particle->setPosition(position);
    particle->setAutoRemoveOnFinish(true);
    return particle;
}

SelfParticle* HVRParticleController::addParticleTo(Node* holder, const std::string& name, const Vec2& position,
                                                   int z) {
    if (!holder) return nullptr;
    SelfParticle* particle = createParticle(name, position);
    if (!particle) return nullptr;
    particle->setName(name);
    holder->addChild(particle, z);
    return particle;
}

void HVRParticleController::createFireBorder(const Rect& box, const std::function<void(SelfParticle*)>& add) {
    // Example: a box at (10, 20) sized 120 x 60 gets bottom and top fires at (70, 17) and (70, 77)
    // with value 20, and side fires at (10, 50) and (130, 50) with value 10.
    const float x = box.origin.x, y = box.origin.y, w = box.size.width, h = box.size.height;
    for (int n = 1; n <= 2; ++n) {
        const std::string suffix = std::to_string(n);
        for (const Vec2& at : {Vec2(x + w / 2, y - 3), Vec2(x + w / 2, y + h - 3)}) {
            SelfParticle* fire = createParticle("ShowFire_" + suffix, at, HVRRecordHelpers::truncToInt(w / 6));
            if (!fire) continue;
            // The variance works to both sides of the centre, so half the width covers the whole
            // edge.
            fire->setPosVar(Vec2(w / 2, 0));
            add(fire);
        }
        for (const Vec2& at : {Vec2(x, y + h / 2), Vec2(x + w, y + h / 2)}) {
            SelfParticle* fire = createParticle("ShowFireUp_" + suffix, at, HVRRecordHelpers::truncToInt(h / 6));
            if (!fire) continue;
            fire->setPosVar(Vec2(0, h / 2));
            add(fire);
        }
    }
}

SelfParticle* HVRParticleController::createParticleForLua(const std::string& fileName) {
    if (!isParticleLoaded()) return nullptr;
    SelfParticle* particle = SelfParticle::create();
    std::string frameName;
    if (!initFromFile(particle, fileName + ".plist", std::string(), 0, frameName)) return nullptr;
    particle->initTextureBySpriteFrame(HVRLoadSprite::loadResource(frameName));
    return particle;
}

ParticleSystemQuad* HVRParticleController::createFightingParticle(const std::string& name, float duration,
                                                                  const Vec2& position, bool autoRemove) {
    // Loads through the engine directly, so it needs neither initParticle nor the sheet.
    ParticleSystemQuad* particle = ParticleSystemQuad::create("particle/" + name + ".plist");
    if (!particle) return nullptr;
    particle->setDuration(duration);
    particle->setPosition(position);
    particle->setAutoRemoveOnFinish(autoRemove);
    return particle;
}

// The reference stays valid while other names are added, since map nodes do not move, but
// releasePool ends it.
std::vector<SelfParticle*>& HVRParticleController::poolOf(const std::string& name) { return state()->pool[name]; }

void HVRParticleController::releasePool() {
    if (HVRParticleState* existing = HVRSingleton<HVRParticleState>::existing()) existing->releaseAll();
}
