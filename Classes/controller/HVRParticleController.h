#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"
#include "controller/SelfParticle.h"

// The factory of the game's particle effects, named by short names: "particle/" + name + ".plist"
// holds either the compressed binary description or a property list of the particle format, and
// the texture it names is a frame of the particle sheet "World/Particle.plist", so that one batch
// node can draw many effects. Nothing is made before initParticle has loaded the sheet. The loaded
// mark and the pool are the game's singleton state (gone with resetSingletons). Main thread only.
class HVRParticleController {
public:
    static constexpr const char* kParticleSheet = "World/Particle.plist";
    static constexpr const char* kBatchFrame = "Effect_0000.png";  ///< the frame whose texture batches use
    static constexpr int kBatchCapacity = 500;

    // Adds the particle sheet's frames once.
    static void initParticle();
    static bool isParticleLoaded();
    // The texture a particle system draws with (its frame's texture name); empty for anything else.
    static std::string textureOf(engine::Node* particle);
    // A batch node on the texture of "Effect_0000.png" with room for 500 particles, whatever the
    // argument; null before initParticle.
    static engine::ParticleBatchNode* createParticleBatch(engine::Node* particle);
    // Hands the particle system to the newest of the batches whose blend function is its own, or to
    // a new batch (createParticleBatch) added to the parent and appended; the batch that took it, or
    // null (nothing changes) for a null system or parent or when no batch can be made.
    static engine::ParticleBatchNode* addToBlendBatch(std::vector<HVRSafeObject<engine::ParticleBatchNode>>& batches,
                                                      engine::Node* parent, engine::ParticleSystem* particle);

    // The effect at the position, removing itself when finished. The binary description is read
    // when the file inflates as the compressed form (`value`, when above 0, sets the particle
    // count), otherwise the cached property list (ParticleDataManager). Null before initParticle,
    // when the file is missing or refused. The dictionary is not used.
    static SelfParticle* createParticle(const std::string& name, const engine::Vec2& position = engine::Vec2::ZERO,
                                        int value = 0, engine::Dictionary* dictionary = nullptr);
    // createParticle's effect named `name`, added to the holder at z; null (nothing added) when no
    // effect was made or there is no holder.
    static SelfParticle* addParticleTo(engine::Node* holder, const std::string& name,
                                       const engine::Vec2& position = engine::Vec2::ZERO, int z = 0);
    // The guide's fire border around a rectangle: "ShowFire_1/2" along the bottom and top edges,
    // "ShowFireUp_1/2" along the left and right ones, each handed to `add` as it is made.
    static void createFireBorder(const engine::Rect& box, const std::function<void(SelfParticle*)>& add);
    // The same from fileName + ".plist" as given: no folder, no cache, no position, not removing
    // itself.
    static SelfParticle* createParticleForLua(const std::string& fileName);
    // An engine system from the property list "particle/" + name + ".plist" with its duration,
    // position and removal flag; null when the file cannot be read.
    static engine::ParticleSystemQuad* createFightingParticle(const std::string& name, float duration,
                                                              const engine::Vec2& position, bool autoRemove);

    // The pool of a particle file name (made empty on first use).
    static std::vector<SelfParticle*>& poolOf(const std::string& name);
    // Releases every pooled particle and empties the pool.
    static void releasePool();

private:
    // Initialises the system from the file's two forms; the texture frame name comes back.
    static bool initFromFile(SelfParticle* particle, const std::string& fileName, const std::string& cacheName,
                             int value, std::string& frameName);
};
