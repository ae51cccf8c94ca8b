/*
 * Draws repeatable pseudo-random numbers from a fixed table, and computes grid positions, angles
 * and clock readings. The unkeyed draws advance the shared s_randCounter through nextIndex, so
 * each result depends on how many draws came before it. The keyed draws take their index from the
 * key and leave that sequence undisturbed. Integer draws scale to the range from a up to b + 1 and
 * round down in wholeWithin.
 */
#include "Ext/HVRMathUtils.h"

#include <sys/time.h>

#include <cmath>
#include <cstdint>

#include "Ext/HVRBattleGrid.h"
#include "platform/Director.h"

namespace {
// The values lie between 0 and 1. Changing one, or their order, changes the results of both the
// counter and the keyed draws.
const float kRandomTable[HVRMathUtils::kRandomTableSize] = {
    0.264345f, 0.850785f, 0.138896f, 0.427164f, 0.353874f, 0.562798f, 0.949151f, 0.385279f, 0.378017f, 0.329568f,
    0.056227f, 0.013966f, 0.734634f, 0.993767f, 0.240267f, 0.172952f, 0.805049f, 0.456191f, 0.200662f, 0.533711f,
    0.089419f, 0.873059f, 0.507713f, 0.131163f, 0.461295f, 0.981763f, 0.486024f, 0.602261f, 0.192959f, 0.067015f,
    0.328974f, 0.059340f, 0.324886f, 0.366013f, 0.586157f, 0.533835f, 0.159643f, 0.117241f, 0.471935f, 0.805410f,
    0.518168f, 0.846771f, 0.680860f, 0.218302f, 0.998935f, 0.097157f, 0.915009f, 0.558663f, 0.447275f, 0.346118f,
    0.204397f, 0.299276f, 0.923570f, 0.433760f, 0.196457f, 0.847236f, 0.490645f, 0.277872f, 0.193452f, 0.349451f,
    0.218645f, 0.770475f, 0.375947f, 0.548651f, 0.181150f, 0.580970f, 0.360157f, 0.162535f, 0.727001f, 0.699461f,
    0.840485f, 0.036497f, 0.411984f, 0.223205f, 0.411636f, 0.369292f, 0.697625f, 0.989634f, 0.782500f, 0.480765f,
    0.223025f, 0.378042f, 0.744155f, 0.007479f, 0.694699f, 0.808072f, 0.272634f, 0.165245f, 0.267407f, 0.305696f,
    0.824697f, 0.687439f, 0.789262f, 0.132897f, 0.600339f, 0.896124f, 0.154356f, 0.269636f, 0.778085f, 0.282042f,
    0.279528f, 0.026807f, 0.551540f, 0.739865f, 0.919042f, 0.337322f, 0.364704f, 0.584292f, 0.189993f, 0.208833f,
    0.851172f, 0.641294f, 0.230763f, 0.434924f, 0.769204f, 0.018545f, 0.683974f, 0.550596f, 0.860014f, 0.247681f,
    0.782087f, 0.532679f, 0.737005f, 0.840709f, 0.788686f, 0.442216f, 0.327220f, 0.585734f, 0.433158f, 0.081367f,
    0.542941f, 0.214844f, 0.877319f, 0.103433f, 0.395550f, 0.015999f, 0.892400f, 0.567077f, 0.866300f, 0.906625f,
    0.643303f, 0.001124f, 0.887721f, 0.931789f, 0.570687f, 0.543977f, 0.615805f, 0.838570f, 0.842274f, 0.091266f,
    0.905247f, 0.492261f, 0.437698f, 0.385032f, 0.232248f, 0.395509f, 0.316165f, 0.783384f, 0.339167f, 0.371504f,
    0.860255f, 0.312862f, 0.271542f, 0.804739f, 0.247179f, 0.331932f, 0.788208f, 0.403815f, 0.917320f, 0.404150f,
    0.551860f, 0.113959f, 0.314337f, 0.065887f, 0.357541f, 0.199369f, 0.799673f, 0.100226f, 0.491980f, 0.707808f,
    0.128154f, 0.888964f, 0.812330f, 0.837933f, 0.142249f, 0.784223f, 0.443270f, 0.039499f, 0.857121f, 0.640505f,
    0.962031f, 0.847360f, 0.573219f, 0.088683f, 0.502872f, 0.773605f, 0.982219f, 0.153079f, 0.807188f, 0.413216f,
};

// The remainder takes the sign of the key, so negative results are shifted up: -1 gives 199, -200
// gives 0 and 203 gives 3.
int wrapIndex(int key) {
    int index = key % HVRMathUtils::kRandomTableSize;
    return index < 0 ? index + HVRMathUtils::kRandomTableSize : index;
}

// The largest integer not above r, or b when r reaches the exclusive end b + 1.
int wholeWithin(float r, int b) {
    // Float rounding can lift a draw near the end of the range to b + 1 itself.
    if (r >= static_cast<float>(b) + 1.0f) return b;
    // floor and not a bare cast, which rounds towards zero: -2.4 must become -3.
    return static_cast<int>(std::floor(r));
}
}  // namespace

int HVRMathUtils::s_randCounter = 0;

// The counter moves before it is read, so from 0 the draws use 1 to 199, and the 200th uses index
// 0.
int HVRMathUtils::nextIndex() {
    s_randCounter = (s_randCounter + 1) % kRandomTableSize;
    return s_randCounter;
}

void HVRMathUtils::resetRandomCounter() { s_randCounter = 0; }

float HVRMathUtils::tableValue(int index) { return kRandomTable[wrapIndex(index)]; }

float HVRMathUtils::getRandom(float a, float b) { return a + (b - a) * kRandomTable[nextIndex()]; }

// The end b + 1 gives b as wide a share as the other integers. For 1 to 6, the first draw reads
// 0.850785: 1 + 6 x 0.850785 is about 6.1, which gives 6.
int HVRMathUtils::getRandomInt(int a, int b) {
    return wholeWithin(getRandom(static_cast<float>(a), static_cast<float>(b) + 1.0f), b);
}

int HVRMathUtils::getRandomPlusOrMinus() { return kRandomTable[nextIndex()] >= 0.5f ? 1 : -1; }

float HVRMathUtils::getRandomWithKey(float a, float b, int key) { return a + (b - a) * kRandomTable[wrapIndex(key)]; }

// Key 3 with 1 to 6 reads 0.427164, about 3.56, and gives 3 on every call.
int HVRMathUtils::getRandomIntWithKey(int a, int b, int key) {
    return wholeWithin(getRandomWithKey(static_cast<float>(a), static_cast<float>(b) + 1.0f, key), b);
}

// The clamped column is written back into the caller's cell. Columns -45 and 45 give x 100 and
// 1180; the row is left as it is, and only y has an upper limit.
engine::Vec2 HVRMathUtils::getPosByGrid(HVRBattleGrid* grid) {
    if (!grid) return engine::Vec2::ZERO;
    if (grid->col < -45) grid->col = -45;
    if (grid->col > 45) grid->col = 45;
    float x = 12.0f * grid->col + 640;
    float y = 6.0f * grid->row - 430;
    // The inner cast drops the fraction: a window height of 641 gives 260.5, so the limit is 260.
    const float top = static_cast<float>(static_cast<int>(engine::Director::getInstance()->getWinSize().height * 0.5f - 60));
    if (y > top) y = top;
    return engine::Vec2(x, y);
}

float HVRMathUtils::getAngle(const engine::Vec2& from, const engine::Vec2& to) {
    return static_cast<float>(std::atan2(to.y - from.y, to.x - from.x) * 180.0 / 3.14159265);
}

int HVRMathUtils::getCurrentTime() {
    timeval now{};
    gettimeofday(&now, nullptr);
    // Widened before multiplying, as the seconds times 1000 do not fit in 32 bits.
    const int64_t millis = static_cast<int64_t>(now.tv_sec) * 1000 + now.tv_usec / 1000;
    // Keeps the low 32 bits, so the reading may be negative and repeats after about 49.7 days.
    return static_cast<int32_t>(static_cast<uint32_t>(millis));
}
