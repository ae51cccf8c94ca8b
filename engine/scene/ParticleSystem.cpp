/*
 * Emits, moves and retires particles, and fills an emitter's settings from a property list, a
 * dictionary or a packed binary description. Both file formats end up as a dictionary, so
 * initWithDictionary is the one place where settings are read and checked. Once the node has
 * entered the scene, update drives simulate, which emits new particles, ages the live ones and
 * drops the dead. Live particles occupy the front of _particles, up to _particleCount, and the
 * slots behind them are spare. Drawing only records the node with its texture name, and is left to
 * the batch node when the system has one as parent.
 */
#include "scene/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "base/Plist.h"
#include "platform/FileUtils.h"
#include "platform/Log.h"
#include "renderer/Renderer.h"
#include "scene/ParticleBatchNode.h"

namespace engine {

namespace {

constexpr float kPi = 3.14159265358979f;

// Each new system takes the next seed, so systems differ from one another while the same order of
// creation gives the same random sequences.
uint32_t g_nextSeed = 1;

float degreesToRadians(float d) { return d * kPi / 180.f; }

// A number of the definition; NaN reads 0 and infinities the largest float.
float number(const ValueMap& map, const char* key) {
    const float v = valueOf(map, key).asFloat();
    return std::isnan(v) ? 0.f : v;
}

// The argument order matters for NaN: std::max(0.f, v) returns its first argument when the
// comparison is false, so NaN becomes 0.
float clamp01(float v) { return std::min(1.f, std::max(0.f, v)); }

// Reads the binary description's fields in order, each checked against the end of the bytes.
class BinaryReader {
public:
    BinaryReader(const uint8_t* data, size_t size) : _data(data), _size(size) {}

    size_t position() const { return _pos; }
    void seek(size_t pos) { _pos = pos; }
    // A seek may land past the end; without the test the unsigned subtraction would wrap to a huge
    // count and let the reads run off the bytes.
    size_t remaining() const { return _pos <= _size ? _size - _pos : 0; }

    // A finite little-endian float; false at the end of the bytes or for NaN and infinities.
    bool readFloat(float& value) {
        if (remaining() < 4) return false;
        const uint8_t* p = _data + _pos;
        // Built byte by byte, so neither the alignment of the data nor the byte order of the
        // machine matters.
        const uint32_t bits = static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
                              (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
        std::memcpy(&value, &bits, 4);
        _pos += 4;
        // The position has already moved on when a non-finite value is refused, so a caller must
        // give up instead of reading the field again.
        return std::isfinite(value);
    }
    bool readUint16(uint16_t& value) {
        if (remaining() < 2) return false;
        value = static_cast<uint16_t>(_data[_pos] | (_data[_pos + 1] << 8));
        _pos += 2;
        return true;
    }
    bool readText(size_t length, std::string& text) {
        // Comparing with the remaining bytes avoids the sum of position and length, which could
        // overflow.
        if (remaining() < length) return false;
        text.assign(reinterpret_cast<const char*>(_data + _pos), length);
        _pos += length;
        return true;
    }

private:
    const uint8_t* _data;
    size_t _size;
    size_t _pos = 0;
};

// A number within [low, high] given as a float, truncated to an int (or only a whole one); false for
// anything else.
bool toIntIn(float value, int low, int high, int& out, bool wholeOnly = false) {
    // Written as a negation so that NaN, for which both comparisons are false, is refused too. The
    // range is checked before truncation: with low 1, 0.5 is refused, while 10.7 passes and gives
    // 10.
    if (!(value >= static_cast<float>(low) && value <= static_cast<float>(high))) return false;
    if (wholeOnly && std::trunc(value) != value) return false;
    out = static_cast<int>(value);
    return true;
}

}  // namespace

// --- creation ---

ParticleSystem::ParticleSystem() : _random(g_nextSeed++) {}

// Gives back the reference that setTextureWithRect took.
ParticleSystem::~ParticleSystem() {
    if (_texture) _texture->release();
}

ParticleSystem* ParticleSystem::create(const std::string& plistFile) {
    auto* system = new ParticleSystem();
    return autoreleasedOrNull(system, system->initWithFile(plistFile));
}

ParticleSystem* ParticleSystem::createWithTotalParticles(int numberOfParticles) {
    auto* system = new ParticleSystem();
    return autoreleasedOrNull(system, system->initWithTotalParticles(numberOfParticles));
}

// Sets up the particle slots and puts the running state back to its start. initWithDictionary
// calls it before applying its own settings, because the duration, mode, position type and blend
// function set here would otherwise overwrite them.
bool ParticleSystem::initWithTotalParticles(int numberOfParticles) {
    if (numberOfParticles < 1 || numberOfParticles > kMaxTotalParticles) return false;
    if (!Node::init()) return false;
    _totalParticles = numberOfParticles;
    _particles.assign(static_cast<size_t>(numberOfParticles), Particle());
    _particleCount = 0;
    _isActive = true;
    _elapsed = 0;
    _emitCounter = 0;
    _duration = DURATION_INFINITY;
    _emitterMode = Mode::GRAVITY;
    _positionType = PositionType::FREE;
    _isAutoRemoveOnFinish = false;
    _blendFunc = BlendFunc();
    return true;
}

bool ParticleSystem::initWithFile(const std::string& plistFile) {
    FileUtils* files = FileUtils::getInstance();
    const std::string fullPath = files->fullPathForFilename(plistFile);
    const std::vector<uint8_t> data = files->getDataFromFile(fullPath);
    ValueMap dictionary;
    if (data.empty() || !parsePlistDictionary(reinterpret_cast<const char*>(data.data()), data.size(), dictionary)) {
        logMessage("ParticleSystem: cannot read the definition %s", plistFile.c_str());
        return false;
    }
    const size_t slash = plistFile.rfind('/');
    // The slash is kept so that the texture's file name can be appended directly: "fx/fire.plist"
    // gives "fx/", and "fire.png" then becomes "fx/fire.png".
    const std::string dirname = slash == std::string::npos ? std::string() : plistFile.substr(0, slash + 1);
    return initWithDictionary(dictionary, dirname);
}

// The format's keys: "maxParticles", "angle", "angleVariance", "duration", "blendFuncSource",
// "blendFuncDestination", "startColor{Red,Green,Blue,Alpha}", "startColorVariance..." (the same
// four), "finishColor...", "finishColorVariance...", "startParticleSize", "startParticleSizeVariance",
// "finishParticleSize", "finishParticleSizeVariance", "sourcePositionx", "sourcePositiony" (the
// node's position), "sourcePositionVariancex", "sourcePositionVariancey", "rotationStart",
// "rotationStartVariance", "rotationEnd", "rotationEndVariance", "emitterType"; gravity mode:
// "gravityx", "gravityy", "speed", "speedVariance", "radialAcceleration", "radialAccelVariance",
// "tangentialAcceleration", "tangentialAccelVariance", "rotationIsDir"; radius mode: "maxRadius",
// "maxRadiusVariance", "minRadius", "minRadiusVariance", "rotatePerSecond", "rotatePerSecondVariance";
// "particleLifespan", "particleLifespanVariance", "textureFileName", "configName", "yCoordFlipped",
// "positionType". The emission rate is the particle count over the life span.
bool ParticleSystem::initWithDictionary(const ValueMap& d, const std::string& dirname) {
    const int count = valueOf(d, "maxParticles").asInt();
    const int type = valueOf(d, "emitterType").asInt();
    // Checked before anything is set up, which also makes the later cast to Mode valid.
    if (type != 0 && type != 1) {
        logMessage("ParticleSystem: unknown emitter type %d", type);
        return false;
    }
    if (!initWithTotalParticles(count)) {
        logMessage("ParticleSystem: a count of %d particles is refused", count);
        return false;
    }
    _configName = valueOf(d, "configName").asString();
    const Value& flipped = valueOf(d, "yCoordFlipped");
    // This is a factor on vertical movement in simulate: 1 leaves it as it is and -1 mirrors it. A
    // missing key must therefore not read as 0, which would hold the particles at one height.
    _yCoordFlipped = flipped.isNull() ? 1.f : number(d, "yCoordFlipped");
    _angle = number(d, "angle");
    _angleVar = number(d, "angleVariance");
    _duration = number(d, "duration");
    // Negative numbers are raised to 0 first, since the cast to unsigned would turn them into very
    // large values.
    _blendFunc.src = static_cast<uint32_t>(std::max(0, valueOf(d, "blendFuncSource").asInt()));
    _blendFunc.dst = static_cast<uint32_t>(std::max(0, valueOf(d, "blendFuncDestination").asInt()));
    auto color = [&d](const char* prefix) {
        const std::string p(prefix);
        return Color4F(number(d, (p + "Red").c_str()), number(d, (p + "Green").c_str()),
                       number(d, (p + "Blue").c_str()), number(d, (p + "Alpha").c_str()));
    };
    _startColor = color("startColor");
    _startColorVar = color("startColorVariance");
    _endColor = color("finishColor");
    _endColorVar = color("finishColorVariance");
    _startSize = number(d, "startParticleSize");
    _startSizeVar = number(d, "startParticleSizeVariance");
    _endSize = number(d, "finishParticleSize");
    _endSizeVar = number(d, "finishParticleSizeVariance");
    // This moves the node itself; new particles are still scattered around _sourcePosition, which
    // is not set here.
    setPosition(Vec2(number(d, "sourcePositionx"), number(d, "sourcePositiony")));
    _posVar = Vec2(number(d, "sourcePositionVariancex"), number(d, "sourcePositionVariancey"));
    _startSpin = number(d, "rotationStart");
    _startSpinVar = number(d, "rotationStartVariance");
    _endSpin = number(d, "rotationEnd");
    _endSpinVar = number(d, "rotationEndVariance");
    // Only the settings of the chosen mode are read below. The other mode's settings keep their
    // earlier values.
    _emitterMode = static_cast<Mode>(type);
    if (_emitterMode == Mode::GRAVITY) {
        _gravity.gravity = Vec2(number(d, "gravityx"), number(d, "gravityy"));
        _gravity.speed = number(d, "speed");
        _gravity.speedVar = number(d, "speedVariance");
        _gravity.radialAccel = number(d, "radialAcceleration");
        _gravity.radialAccelVar = number(d, "radialAccelVariance");
        _gravity.tangentialAccel = number(d, "tangentialAcceleration");
        _gravity.tangentialAccelVar = number(d, "tangentialAccelVariance");
        _gravity.rotationIsDir = valueOf(d, "rotationIsDir").asBool();
    } else {
        _radius.startRadius = number(d, "maxRadius");
        _radius.startRadiusVar = number(d, "maxRadiusVariance");
        _radius.endRadius = number(d, "minRadius");
        _radius.endRadiusVar = number(d, "minRadiusVariance");
        _radius.rotatePerSecond = number(d, "rotatePerSecond");
        _radius.rotatePerSecondVar = number(d, "rotatePerSecondVariance");
    }
    _life = number(d, "particleLifespan");
    _lifeVar = number(d, "particleLifespanVariance");
    // Spreads a full system over one life span: 200 particles living 4 seconds give 50 per second.
    // A life span of zero or less gives rate 0, with which simulate emits nothing.
    _emissionRate = _life > 0 ? static_cast<float>(_totalParticles) / _life : 0.f;
    const int positionType = valueOf(d, "positionType").asInt();
    // A number outside the three position types leaves FREE, set by initWithTotalParticles, in
    // place.
    if (positionType >= 0 && positionType <= 2) _positionType = static_cast<PositionType>(positionType);

    const std::string textureFile = valueOf(d, "textureFileName").asString();
    if (!textureFile.empty()) {
        const std::string path = dirname + textureFile;
        TextureCache* textures = TextureCache::getInstance();
        // A picture the cache already has is not loaded again.
        if (!textures->hasImage(path)) textures->addImage(path);
        Texture2D* texture = textures->getTextureForKey(path);
        if (texture) {
            setTexture(texture);
        } else {
            // Without a texture object the name is still kept, because draw hands the renderer the
            // name and not the object.
            _textureName = path;
        }
    }
    return true;
}

// Binary description (numbers are little-endian 32-bit floats unless said otherwise):
//   0  4 bytes not read          4  maxParticles          8  L, the length of configName
//  12  L bytes of configName (none when L <= 0); B = 12 + max(L, 0)
//  B+0 yCoordFlipped (<= 0 means 1)   B+4 angle   B+8 angleVariance   B+12 duration
//  B+16 blendFuncSource   B+20 blendFuncDestination
//  B+24..B+84 the sixteen colour components (start, start variance, finish, finish variance; RGBA)
//  B+88..B+100 start size, its variance, finish size, its variance
//  B+104, B+108 source position x, y;  B+112, B+116 its variance
//  B+120..B+132 rotation start, its variance, rotation end, its variance
//  B+136 emitterType (0 gravity, 1 radius)
//  B+140..B+172 gravity x, y, speed, its variance, radial acceleration, its variance, tangential
//               acceleration, its variance, rotationIsDir (non-zero: true); read for gravity only
//  B+176..B+196 max radius, its variance, min radius, its variance (negative: 0), rotate per second,
//               its variance; read for radius only; whole numbers when a configName is present
//  B+200, B+204 particle life span, its variance
//  B+208 16-bit length N of textureFileName;  B+210 N bytes of textureFileName
bool ParticleSystem::readBinaryDescription(const uint8_t* data, size_t size, int particleCount, ValueMap& out) {
    // The result is emptied at once and filled only at the very end, so a failure at any point
    // leaves it empty and never half read.
    out.clear();
    if (!data) return false;
    BinaryReader in(data, size);
    in.seek(4);
    float maxParticles = 0, nameLength = 0;
    if (!in.readFloat(maxParticles) || !in.readFloat(nameLength)) return false;
    int count = particleCount;
    // A positive particleCount from the caller takes precedence, and the stored maxParticles then
    // only has to be a finite number. The next check holds the caller's number to the same upper
    // limit.
    if (count <= 0 && !toIntIn(maxParticles, 1, kMaxTotalParticles, count)) return false;
    if (count > kMaxTotalParticles) return false;
    std::string configName;
    if (nameLength > 0) {
        // Compared as a float before the cast, because converting a float too large for size_t is
        // undefined. The remaining count may round when turned into a float, so readText checks
        // the exact length once more.
        if (nameLength > static_cast<float>(in.remaining())) return false;
        if (!in.readText(static_cast<size_t>(nameLength), configName)) return false;
    }
    // The fixed offsets count from here. A name of 5 bytes puts base at 17, and at least 227 bytes
    // are then needed. The subtraction below cannot wrap, as the reads so far stayed within size.
    const size_t base = in.position();
    // Every fixed field and the texture name's length must lie inside the bytes.
    if (size - base < 210) return false;

    ValueMap map;
    // Reads the next float and stores it under the key. The position moves four bytes each time,
    // so the order of the calls has to follow the layout of the format; one non-finite number
    // refuses the whole description.
    auto put = [&map, &in](const char* key) {
        float v = 0;
        if (!in.readFloat(v)) return false;
        map[key] = Value(v);
        return true;
    };
    float flipped = 0;
    if (!in.readFloat(flipped)) return false;
    // Zero and negative values become 1 before initWithDictionary sees them, so a binary
    // description never mirrors vertical movement.
    map["yCoordFlipped"] = Value(flipped <= 0 ? 1.f : flipped);
    for (const char* key : {"angle", "angleVariance", "duration"})
        if (!put(key)) return false;
    float blendSource = 0, blendDestination = 0;
    int src = 0, dst = 0;
    // The range test keeps the later conversions well defined. Fractions are cut off here, unlike
    // for the emitter type.
    if (!in.readFloat(blendSource) || !toIntIn(blendSource, 0, 0xFFFF, src)) return false;
    if (!in.readFloat(blendDestination) || !toIntIn(blendDestination, 0, 0xFFFF, dst)) return false;
    map["blendFuncSource"] = Value(src);
    map["blendFuncDestination"] = Value(dst);
    // These 28 floats run from B+24 up to B+136, where the emitter type follows. Adding, dropping
    // or moving a key would shift the meaning of those after it.
    for (const char* key :
         {"startColorRed", "startColorGreen", "startColorBlue", "startColorAlpha", "startColorVarianceRed",
          "startColorVarianceGreen", "startColorVarianceBlue", "startColorVarianceAlpha", "finishColorRed",
          "finishColorGreen", "finishColorBlue", "finishColorAlpha", "finishColorVarianceRed",
          "finishColorVarianceGreen", "finishColorVarianceBlue", "finishColorVarianceAlpha", "startParticleSize",
          "startParticleSizeVariance", "finishParticleSize", "finishParticleSizeVariance", "sourcePositionx",
          "sourcePositiony", "sourcePositionVariancex", "sourcePositionVariancey", "rotationStart",
          "rotationStartVariance", "rotationEnd", "rotationEndVariance"})
        if (!put(key)) return false;
    float typeValue = 0;
    int type = 0;
    // Only exactly 0 or 1 will do: 0.5 is refused instead of being cut to gravity mode.
    if (!in.readFloat(typeValue) || !toIntIn(typeValue, 0, 1, type, true)) return false;
    map["emitterType"] = Value(type);
    if (type == 0) {
        for (const char* key : {"gravityx", "gravityy", "speed", "speedVariance", "radialAcceleration",
                                "radialAccelVariance", "tangentialAcceleration", "tangentialAccelVariance"})
            if (!put(key)) return false;
        float dir = 0;
        if (!in.readFloat(dir)) return false;
        map["rotationIsDir"] = Value(dir != 0);
    } else {
        // Skips the gravity block. Gravity mode needs no such jump, because its fields start right
        // after the emitter type.
        in.seek(base + 176);
        const bool named = !configName.empty();
        // With a configName, 12.7 becomes 12; without one it stays 12.7. The variances do not go
        // through this.
        auto whole = [named](float v) { return named ? std::trunc(v) : v; };
        float maxRadius = 0, maxRadiusVar = 0, minRadius = 0, minRadiusVar = 0, rotate = 0, rotateVar = 0;
        if (!in.readFloat(maxRadius) || !in.readFloat(maxRadiusVar) || !in.readFloat(minRadius) ||
            !in.readFloat(minRadiusVar) || !in.readFloat(rotate) || !in.readFloat(rotateVar))
            return false;
        map["maxRadius"] = Value(whole(maxRadius));
        map["maxRadiusVariance"] = Value(maxRadiusVar);
        map["minRadius"] = Value(whole(minRadius));
        map["minRadiusVariance"] = Value(std::max(0.f, minRadiusVar));
        map["rotatePerSecond"] = Value(whole(rotate));
        map["rotatePerSecondVariance"] = Value(rotateVar);
    }
    // An absolute jump, since the two branches stop at different places: gravity at B+176 and
    // radius at B+200.
    in.seek(base + 200);
    if (!put("particleLifespan") || !put("particleLifespanVariance")) return false;
    uint16_t textureLength = 0;
    std::string texture;
    // The earlier size check covers the two length bytes but not the text itself, so readText has
    // to confirm that the N bytes are there.
    if (!in.readUint16(textureLength) || !in.readText(textureLength, texture)) return false;
    map["textureFileName"] = Value(texture);
    // Stores the number settled above, which may be the caller's and not the one in the bytes.
    map["maxParticles"] = Value(count);
    if (!configName.empty()) map["configName"] = Value(configName);
    out = std::move(map);
    return true;
}

// Goes through the same dictionary as the property list, so the limits on count and emitter type
// apply again.
bool ParticleSystem::initWithBinary(const uint8_t* data, size_t size, int particleCount) {
    ValueMap dictionary;
    if (!readBinaryDescription(data, size, particleCount, dictionary)) {
        logMessage("ParticleSystem: a binary description of %zu bytes is refused", size);
        return false;
    }
    return initWithDictionary(dictionary);
}

// --- running ---

void ParticleSystem::onEnter() {
    Node::onEnter();
    // Particles move only while the node is in the scene. onExit undoes this, and simulate does so
    // earlier when a finished system removes itself.
    scheduleUpdateWithPriority(1);
}

void ParticleSystem::onExit() {
    unscheduleUpdate();
    Node::onExit();
}

// Ends emission only: live particles keep moving until their time runs out, and simulate goes on
// ageing them. Clearing the counter drops the emission time saved up so far, so a later start does
// not open with a burst.
void ParticleSystem::stopSystem() {
    _isActive = false;
    _elapsed = _duration;
    _emitCounter = 0;
}

void ParticleSystem::resetSystem() {
    _isActive = true;
    _elapsed = 0;
    _emitCounter = 0;
    // Dropping the count is enough to discard the live particles; their slots stay allocated and
    // initParticle fills them anew.
    _particleCount = 0;
}

void ParticleSystem::setTotalParticles(int totalParticles) {
    if (totalParticles < 1 || totalParticles > kMaxTotalParticles) return;
    // The storage grows but never shrinks, so going from 100 to 40 and back allocates nothing.
    // With 100 live particles, a limit of 40 keeps the first 40 slots and drops the others at
    // once. The emission rate is not worked out again.
    if (static_cast<size_t>(totalParticles) > _particles.size()) _particles.resize(static_cast<size_t>(totalParticles));
    _totalParticles = totalParticles;
    _particleCount = std::min(_particleCount, totalParticles);
}

// A number from -1 up to but not including 1, by which the variances are scaled: a value of 10
// with variance 2 comes out between 8 and 12.
float ParticleSystem::random11() {
    return std::uniform_real_distribution<float>(-1.f, 1.f)(_random);
}

bool ParticleSystem::addParticle() {
    if (isFull()) return false;
    // The first slot behind the live ones is filled before the count includes it.
    initParticle(_particles[static_cast<size_t>(_particleCount)]);
    ++_particleCount;
    return true;
}

// Draws a particle's starting values and turns each end value into a change per second, so that
// simulate only has to add delta times dt.
void ParticleSystem::initParticle(Particle& p) {
    // A life span of 2 with variance 0.5 gives 1.5 to 2.5 seconds. Negative results become 0, and
    // such a particle is removed in the next ageing pass.
    p.timeToLive = std::max(0.f, _life + _lifeVar * random11());
    p.pos = Vec2(_sourcePosition.x + _posVar.x * random11(), _sourcePosition.y + _posVar.y * random11());
    auto vary = [this](const Color4F& c, const Color4F& v) {
        return Color4F(clamp01(c.r + v.r * random11()), clamp01(c.g + v.g * random11()),
                       clamp01(c.b + v.b * random11()), clamp01(c.a + v.a * random11()));
    };
    const Color4F start = vary(_startColor, _startColorVar);
    const Color4F end = vary(_endColor, _endColorVar);
    // Stands in for a zero life span, by which the rates below would otherwise divide.
    const float life = p.timeToLive > 0 ? p.timeToLive : 1.f;
    p.color = start;
    // Fading alpha from 1 to 0 over 2 seconds gives -0.5 per second.
    p.deltaColor = Color4F((end.r - start.r) / life, (end.g - start.g) / life, (end.b - start.b) / life,
                           (end.a - start.a) / life);
    p.size = std::max(0.f, _startSize + _startSizeVar * random11());
    // This special value is tested before any variance is added; the size then stays constant for
    // the whole life.
    if (_endSize == START_SIZE_EQUAL_TO_END_SIZE) {
        p.deltaSize = 0;
    } else {
        const float endSize = std::max(0.f, _endSize + _endSizeVar * random11());
        p.deltaSize = (endSize - p.size) / life;
    }
    const float startSpin = _startSpin + _startSpinVar * random11();
    const float endSpin = _endSpin + _endSpinVar * random11();
    p.rotation = startSpin;
    p.deltaRotation = (endSpin - startSpin) / life;
    // Records where the node stood at the particle's birth: in world space for FREE, in the
    // parent's space for the other types.
    p.startPos = _positionType == PositionType::FREE ? convertToWorldSpace(Vec2::ZERO) : getPosition();

    const float a = degreesToRadians(_angle + _angleVar * random11());
    if (_emitterMode == Mode::GRAVITY) {
        const float speed = _gravity.speed + _gravity.speedVar * random11();
        // An angle of 90 degrees with speed 100 gives a velocity of about (0, 100).
        p.dir = Vec2(std::cos(a) * speed, std::sin(a) * speed);
        p.radialAccel = _gravity.radialAccel + _gravity.radialAccelVar * random11();
        p.tangentialAccel = _gravity.tangentialAccel + _gravity.tangentialAccelVar * random11();
        // Replaces the starting spin with the direction of travel, in degrees and with the sign
        // turned: a velocity of (0, 100) gives -90. It is set once at birth; deltaRotation still
        // applies afterwards, so the rotation does not follow later changes of direction.
        if (_gravity.rotationIsDir) p.rotation = -std::atan2(p.dir.y, p.dir.x) * 180.f / kPi;
    } else {
        const float startRadius = _radius.startRadius + _radius.startRadiusVar * random11();
        p.radius = startRadius;
        // As with the size, the special value means that the radius never changes and its variance
        // is ignored.
        if (_radius.endRadius == START_RADIUS_EQUAL_TO_END_RADIUS) {
            p.deltaRadius = 0;
        } else {
            p.deltaRadius = (_radius.endRadius + _radius.endRadiusVar * random11() - startRadius) / life;
        }
        p.angle = a;
        // Holds radians per second in spite of its name: 180 degrees is stored as about 3.14.
        // simulate adds it straight to the angle, which is in radians too.
        p.degreesPerSecond = degreesToRadians(_radius.rotatePerSecond + _radius.rotatePerSecondVar * random11());
    }
}

void ParticleSystem::update(float dt) { simulate(dt); }

void ParticleSystem::simulate(float dt) {
    // The negated test also turns away a NaN step, which would otherwise spread into the
    // particles' positions.
    if (!(dt > 0) || _totalParticles == 0) return;
    if (_isActive && _emissionRate > 0) {
        // Seconds between two particles. At 50 per second this is 0.02, so a step of 0.05 from an
        // empty counter emits two particles and carries about 0.01 over to the next step.
        const float rate = 1.0f / _emissionRate;
        // Time is saved up only while there is room, so a system that stays full does not collect
        // a backlog to release later.
        if (_particleCount < _totalParticles) _emitCounter += dt;
        while (_particleCount < _totalParticles && _emitCounter > rate) {
            addParticle();
            _emitCounter -= rate;
        }
        // A long frame emits no more than a full system.
        _emitCounter = std::min(_emitCounter, rate * static_cast<float>(_totalParticles));
        _elapsed += dt;
        // stopSystem also clears the emission counter, so this comes after the emission of the
        // current step. Particles born in this step are aged by the loop below like the older
        // ones.
        if (_duration != DURATION_INFINITY && _duration < _elapsed) stopSystem();
    }
    // The index moves on only past a survivor. After a removal the same slot holds a particle that
    // has not been stepped yet, and advancing would skip it for this frame. The order of the
    // particles is therefore not stable.
    for (int i = 0; i < _particleCount;) {
        Particle& p = _particles[static_cast<size_t>(i)];
        p.timeToLive -= dt;
        if (p.timeToLive > 0) {
            if (_emitterMode == Mode::GRAVITY) {
                Vec2 radial;
                const float length = std::sqrt(p.pos.x * p.pos.x + p.pos.y * p.pos.y);
                // A particle exactly at the origin has no outward direction; the zero vector
                // avoids a division by zero and leaves gravity as the only pull.
                if (length > 0) radial = Vec2(p.pos.x / length, p.pos.y / length);
                // The outward direction turned by a quarter: for position (3, 4) the length is 5,
                // outward is (0.6, 0.8) and tangential (-0.8, 0.6). It must be taken before radial
                // is scaled on the next line.
                const Vec2 tangential(-radial.y * p.tangentialAccel, radial.x * p.tangentialAccel);
                radial = Vec2(radial.x * p.radialAccel, radial.y * p.radialAccel);
                // The velocity changes first and the new velocity then moves the particle. The
                // flip factor is applied to the position alone, so the stored velocity and the
                // accelerations stay unflipped.
                p.dir.x += (radial.x + tangential.x + _gravity.gravity.x) * dt;
                p.dir.y += (radial.y + tangential.y + _gravity.gravity.y) * dt;
                p.pos.x += p.dir.x * dt;
                p.pos.y += p.dir.y * dt * _yCoordFlipped;
            } else {
                p.angle += p.degreesPerSecond * dt;
                p.radius += p.deltaRadius * dt;
                // The position is worked out afresh from angle and radius, so the one drawn in
                // initParticle is gone after the first step. Angle 0 with radius 10 lies at (-10,
                // 0), because both parts are negated.
                p.pos = Vec2(-std::cos(p.angle) * p.radius, -std::sin(p.angle) * p.radius * _yCoordFlipped);
            }
            // No clamp is needed: both end colours lie within 0 to 1 and a particle is dropped
            // before its life is over, so the value stays between them apart from rounding.
            p.color.r += p.deltaColor.r * dt;
            p.color.g += p.deltaColor.g * dt;
            p.color.b += p.deltaColor.b * dt;
            p.color.a += p.deltaColor.a * dt;
            p.size = std::max(0.f, p.size + p.deltaSize * dt);
            p.rotation += p.deltaRotation * dt;
            ++i;
        } else {
            // The last live particle takes the dead one's place.
            if (i != _particleCount - 1) p = _particles[static_cast<size_t>(_particleCount - 1)];
            --_particleCount;
        }
    }
    // Being empty is not enough, since an active emitter can have no particles for a moment; it
    // must have stopped as well.
    if (_particleCount == 0 && !_isActive && _isAutoRemoveOnFinish) {
        unscheduleUpdate();
        // The parent may hold the last reference: nothing of this system is touched afterwards.
        if (getParent()) removeFromParent();
    }
}

// --- drawing and texture ---

ParticleBatchNode* ParticleSystem::getBatchNode() const { return dynamic_cast<ParticleBatchNode*>(getParent()); }

void ParticleSystem::draw(Renderer* renderer) {
    // A batched system records nothing, because the batch node records the draw on its behalf and
    // a second one would show it twice.
    if (_particleCount == 0 || getBatchNode()) return;
    renderer->drawNode(this, _textureName);
}

void ParticleSystem::setTexture(Texture2D* texture) {
    // The whole picture, measured in pixels; no texture gives an empty rectangle.
    const Rect rect = texture ? Rect(0, 0, texture->getContentSizeInPixels().width,
                                     texture->getContentSizeInPixels().height)
                              : Rect::ZERO;
    setTextureWithRect(texture, rect);
}

void ParticleSystem::setTextureWithRect(Texture2D* texture, const Rect& rect) {
    // The new texture is retained before the old one is released. When both are the same object,
    // the other order could destroy it in between.
    if (texture) texture->retain();
    if (_texture) _texture->release();
    _texture = texture;
    _textureName = texture ? texture->getName() : std::string();
    _textureRect = rect;
}

void ParticleSystem::setDisplayFrame(SpriteFrame* frame) {
    if (!frame) return;
    Texture2D* texture = TextureCache::getInstance()->getTextureForKey(frame->getTextureName());
    setTextureWithRect(texture, frame->getRect());
    // Has to come after setTextureWithRect, which empties the name when the cache does not know
    // the texture. The frame's own name is put back so that draw can still pass it on.
    _textureName = frame->getTextureName();
}

// --- the quad system ---

ParticleSystemQuad* ParticleSystemQuad::create() {
    auto* system = new ParticleSystemQuad();
    // Calls Node's init directly, so no particle slots are set up here; setTotalParticles can add
    // them afterwards.
    return autoreleasedOrNull(system, system->Node::init());
}

ParticleSystemQuad* ParticleSystemQuad::create(const std::string& plistFile) {
    auto* system = new ParticleSystemQuad();
    return autoreleasedOrNull(system, system->initWithFile(plistFile));
}

ParticleSystemQuad* ParticleSystemQuad::create(const ValueMap& dictionary) {
    auto* system = new ParticleSystemQuad();
    return autoreleasedOrNull(system, system->initWithDictionary(dictionary));
}

ParticleSystemQuad* ParticleSystemQuad::createWithTotalParticles(int numberOfParticles) {
    auto* system = new ParticleSystemQuad();
    return autoreleasedOrNull(system, system->initWithTotalParticles(numberOfParticles));
}

}  // namespace engine
