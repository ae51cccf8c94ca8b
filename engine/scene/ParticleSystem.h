#pragma once

#include <cstddef>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "base/Value.h"
#include "scene/Node.h"
#include "scene/Sprite.h"

namespace engine {

class ParticleBatchNode;
class SpriteFrame;
class Texture2D;

// One live particle, in the system's coordinates.
struct Particle {
    Vec2 pos;            ///< relative to the emitter
    Vec2 startPos;       ///< where the emitter stood when it was emitted
    Color4F color;
    Color4F deltaColor;  ///< per second
    float size = 0;
    float deltaSize = 0;  ///< per second
    float rotation = 0;   ///< degrees
    float deltaRotation = 0;
    float timeToLive = 0;  ///< seconds left
    // gravity mode
    Vec2 dir;  ///< velocity, points per second
    float radialAccel = 0;
    float tangentialAccel = 0;
    // radius mode
    float angle = 0;             ///< radians
    float degreesPerSecond = 0;  ///< radians per second despite the name, as the format has it
    float radius = 0;
    float deltaRadius = 0;
};

// A particle emitter simulated on the director's time: it emits at its emission rate until its
// duration has passed (forever for DURATION_INFINITY), moves every particle by its mode (gravity:
// speed, gravity, radial and tangential acceleration; radius: a spiral between a start and an end
// radius), fades colour, size and spin over each particle's life, and, when set to, removes itself
// from its parent once it has stopped and its last particle has died. Headless: drawing records one
// quad for the whole system (or nothing while it has no particle, or inside a batch node, which
// draws for it). Every property a definition sets is kept. Main thread only.
class ParticleSystem : public Node {
public:
    enum class Mode { GRAVITY = 0, RADIUS = 1 };
    // Where live particles stay when the emitter moves: in the world (FREE), following the emitter's
    // parent (RELATIVE), or with the emitter (GROUPED).
    enum class PositionType { FREE, RELATIVE, GROUPED };

    static constexpr float DURATION_INFINITY = -1;
    static constexpr float START_SIZE_EQUAL_TO_END_SIZE = -1;
    static constexpr float START_RADIUS_EQUAL_TO_END_RADIUS = -1;
    // Definitions asking for more particles are refused.
    static constexpr int kMaxTotalParticles = 10000;

    // From a definition file (see initWithFile); null when it cannot be read.
    static ParticleSystem* create(const std::string& plistFile);
    static ParticleSystem* createWithTotalParticles(int numberOfParticles);

    // Room for the particles (1 to kMaxTotalParticles), emitting forever in gravity mode.
    virtual bool initWithTotalParticles(int numberOfParticles);
    // A definition file: a property list dictionary (see parsePlistDictionary) read by
    // initWithDictionary with the file's folder; false when it cannot be read.
    bool initWithFile(const std::string& plistFile);
    // The particle format's keys ("maxParticles", "duration", "emitterType", ..., "textureFileName",
    // see the source). The texture file is looked for under `dirname`. False for a count outside 1
    // to kMaxTotalParticles or an emitter type other than 0 and 1; NaN values read as 0.
    bool initWithDictionary(const ValueMap& dictionary, const std::string& dirname = "");

    // The binary particle description: little-endian floats and lengths in a fixed order (see the
    // source). Every length is checked against the bytes; a file whose lengths or numbers lie (a
    // length past the end, a value that is no finite number, a count or factor out of range, an
    // unknown emitter type) is refused and `out` left empty. A particle count above 0 replaces the
    // file's. The result holds the format's keys, ready for initWithDictionary.
    static bool readBinaryDescription(const uint8_t* data, size_t size, int particleCount, ValueMap& out);
    // readBinaryDescription, then initWithDictionary; false leaves the system as it was.
    bool initWithBinary(const uint8_t* data, size_t size, int particleCount);

    // --- running ---
    void update(float dt) override;
    void onEnter() override;
    void onExit() override;
    // Stops emitting; live particles finish their lives.
    void stopSystem();
    // Starts again from nothing: elapsed time 0, no particle.
    void resetSystem();
    bool isActive() const { return _isActive; }
    bool isFull() const { return _particleCount == _totalParticles; }
    int getParticleCount() const { return _particleCount; }
    const Particle* getParticles() const { return _particles.data(); }
    float getElapsed() const { return _elapsed; }
    bool isAutoRemoveOnFinish() const { return _isAutoRemoveOnFinish; }
    void setAutoRemoveOnFinish(bool autoRemove) { _isAutoRemoveOnFinish = autoRemove; }
    // The seed of the system's own random numbers (each system starts from the engine's next seed).
    void setRandomSeed(uint32_t seed) { _random.seed(seed); }

    // --- drawing ---
    // One quad for the system while it has particles and is not in a batch node.
    void draw(Renderer* renderer) override;
    // The batch node that draws the system: its parent when that is one.
    ParticleBatchNode* getBatchNode() const;

    // --- texture ---
    void setTexture(Texture2D* texture);
    void setTextureWithRect(Texture2D* texture, const Rect& rect);
    // The frame's texture (by name; the texture object when the texture cache knows it) and rectangle.
    void setDisplayFrame(SpriteFrame* frame);
    // The texture's name even when no texture object exists (a sheet picture that is not on disk).
    const std::string& getTextureName() const { return _textureName; }
    void setTextureName(const std::string& name) { _textureName = name; }
    Texture2D* getTexture() const { return _texture; }
    const Rect& getTextureRect() const { return _textureRect; }
    const BlendFunc& getBlendFunc() const { return _blendFunc; }
    void setBlendFunc(const BlendFunc& blendFunc) { _blendFunc = blendFunc; }

    // --- properties ---
    int getTotalParticles() const { return _totalParticles; }
    // 1 to kMaxTotalParticles; live particles beyond the new count are dropped.
    void setTotalParticles(int totalParticles);
    float getDuration() const { return _duration; }
    void setDuration(float duration) { _duration = duration; }
    Mode getEmitterMode() const { return _emitterMode; }
    void setEmitterMode(Mode mode) { _emitterMode = mode; }
    PositionType getPositionType() const { return _positionType; }
    void setPositionType(PositionType type) { _positionType = type; }
    float getEmissionRate() const { return _emissionRate; }
    void setEmissionRate(float rate) { _emissionRate = rate; }
    const std::string& getConfigName() const { return _configName; }
    float getYCoordFlipped() const { return _yCoordFlipped; }

    const Vec2& getSourcePosition() const { return _sourcePosition; }
    void setSourcePosition(const Vec2& position) { _sourcePosition = position; }
    const Vec2& getPosVar() const { return _posVar; }
    void setPosVar(const Vec2& var) { _posVar = var; }
    float getLife() const { return _life; }
    void setLife(float life) { _life = life; }
    float getLifeVar() const { return _lifeVar; }
    void setLifeVar(float var) { _lifeVar = var; }
    float getAngle() const { return _angle; }
    void setAngle(float angle) { _angle = angle; }
    float getAngleVar() const { return _angleVar; }
    void setAngleVar(float var) { _angleVar = var; }

    float getStartSize() const { return _startSize; }
    void setStartSize(float size) { _startSize = size; }
    float getStartSizeVar() const { return _startSizeVar; }
    void setStartSizeVar(float var) { _startSizeVar = var; }
    float getEndSize() const { return _endSize; }
    void setEndSize(float size) { _endSize = size; }
    float getEndSizeVar() const { return _endSizeVar; }
    void setEndSizeVar(float var) { _endSizeVar = var; }
    const Color4F& getStartColor() const { return _startColor; }
    void setStartColor(const Color4F& color) { _startColor = color; }
    const Color4F& getStartColorVar() const { return _startColorVar; }
    void setStartColorVar(const Color4F& color) { _startColorVar = color; }
    const Color4F& getEndColor() const { return _endColor; }
    void setEndColor(const Color4F& color) { _endColor = color; }
    const Color4F& getEndColorVar() const { return _endColorVar; }
    void setEndColorVar(const Color4F& color) { _endColorVar = color; }
    float getStartSpin() const { return _startSpin; }
    void setStartSpin(float spin) { _startSpin = spin; }
    float getStartSpinVar() const { return _startSpinVar; }
    void setStartSpinVar(float var) { _startSpinVar = var; }
    float getEndSpin() const { return _endSpin; }
    void setEndSpin(float spin) { _endSpin = spin; }
    float getEndSpinVar() const { return _endSpinVar; }
    void setEndSpinVar(float var) { _endSpinVar = var; }

    // gravity mode
    const Vec2& getGravity() const { return _gravity.gravity; }
    void setGravity(const Vec2& g) { _gravity.gravity = g; }
    float getSpeed() const { return _gravity.speed; }
    void setSpeed(float speed) { _gravity.speed = speed; }
    float getSpeedVar() const { return _gravity.speedVar; }
    void setSpeedVar(float var) { _gravity.speedVar = var; }
    float getTangentialAccel() const { return _gravity.tangentialAccel; }
    void setTangentialAccel(float a) { _gravity.tangentialAccel = a; }
    float getTangentialAccelVar() const { return _gravity.tangentialAccelVar; }
    void setTangentialAccelVar(float var) { _gravity.tangentialAccelVar = var; }
    float getRadialAccel() const { return _gravity.radialAccel; }
    void setRadialAccel(float a) { _gravity.radialAccel = a; }
    float getRadialAccelVar() const { return _gravity.radialAccelVar; }
    void setRadialAccelVar(float var) { _gravity.radialAccelVar = var; }
    bool getRotationIsDir() const { return _gravity.rotationIsDir; }
    void setRotationIsDir(bool dir) { _gravity.rotationIsDir = dir; }

    // radius mode
    float getStartRadius() const { return _radius.startRadius; }
    void setStartRadius(float r) { _radius.startRadius = r; }
    float getStartRadiusVar() const { return _radius.startRadiusVar; }
    void setStartRadiusVar(float var) { _radius.startRadiusVar = var; }
    float getEndRadius() const { return _radius.endRadius; }
    void setEndRadius(float r) { _radius.endRadius = r; }
    float getEndRadiusVar() const { return _radius.endRadiusVar; }
    void setEndRadiusVar(float var) { _radius.endRadiusVar = var; }
    float getRotatePerSecond() const { return _radius.rotatePerSecond; }
    void setRotatePerSecond(float degrees) { _radius.rotatePerSecond = degrees; }
    float getRotatePerSecondVar() const { return _radius.rotatePerSecondVar; }
    void setRotatePerSecondVar(float var) { _radius.rotatePerSecondVar = var; }

    std::string getDescription() const override { return "ParticleSystem"; }
    ~ParticleSystem() override;

protected:
    ParticleSystem();
    // Advances the particles by dt (the emitter, ageing and the auto-removal); update calls it.
    void simulate(float dt);

private:
    bool addParticle();
    void initParticle(Particle& particle);
    float random11();

    struct GravityMode {
        Vec2 gravity;
        float speed = 0;
        float speedVar = 0;
        float tangentialAccel = 0;
        float tangentialAccelVar = 0;
        float radialAccel = 0;
        float radialAccelVar = 0;
        bool rotationIsDir = false;
    };
    struct RadiusMode {
        float startRadius = 0;
        float startRadiusVar = 0;
        float endRadius = 0;
        float endRadiusVar = 0;
        float rotatePerSecond = 0;
        float rotatePerSecondVar = 0;
    };

    std::vector<Particle> _particles;  ///< the first _particleCount are alive
    int _particleCount = 0;
    int _totalParticles = 0;
    float _emitCounter = 0;
    float _elapsed = 0;
    bool _isActive = true;
    bool _isAutoRemoveOnFinish = false;
    std::minstd_rand _random;

    std::string _configName;
    float _yCoordFlipped = 1;
    float _duration = DURATION_INFINITY;
    Mode _emitterMode = Mode::GRAVITY;
    PositionType _positionType = PositionType::FREE;
    float _emissionRate = 0;
    Vec2 _sourcePosition;
    Vec2 _posVar;
    float _life = 0;
    float _lifeVar = 0;
    float _angle = 0;
    float _angleVar = 0;
    float _startSize = 0;
    float _startSizeVar = 0;
    float _endSize = 0;
    float _endSizeVar = 0;
    Color4F _startColor;
    Color4F _startColorVar;
    Color4F _endColor;
    Color4F _endColorVar;
    float _startSpin = 0;
    float _startSpinVar = 0;
    float _endSpin = 0;
    float _endSpinVar = 0;
    GravityMode _gravity;
    RadiusMode _radius;

    std::string _textureName;
    Texture2D* _texture = nullptr;  ///< retained; may be null while the name is known
    Rect _textureRect;
    BlendFunc _blendFunc;
};

// The concrete system the game makes: quads of its texture.
class ParticleSystemQuad : public ParticleSystem {
public:
    static ParticleSystemQuad* create();
    // From a definition file; null when it cannot be read.
    static ParticleSystemQuad* create(const std::string& plistFile);
    // From a dictionary of the format; null when initWithDictionary refuses it.
    static ParticleSystemQuad* create(const ValueMap& dictionary);
    static ParticleSystemQuad* createWithTotalParticles(int numberOfParticles);

    std::string getDescription() const override { return "ParticleSystemQuad"; }

protected:
    ParticleSystemQuad() = default;
};

}  // namespace engine
