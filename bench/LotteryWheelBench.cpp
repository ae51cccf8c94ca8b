/*
 * Times the lucky wheel's spin steps against the bare trigonometry and sorting they resemble. A
 * bench client with a running scene is started in a temporary folder, the wheel is filled and
 * added to that scene, and paired::run then alternates the two sides. Teardown goes the other way
 * round: the wheel leaves the scene and its holder goes out of scope before the Director ends and
 * the folder is given up.
 */
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <string>

#include "BenchClient.h"
#include "Engine.h"
#include "Goals.h"
#include "Paired.h"
#include "RunFolder.h"
#include "view/dialog/Lottery/LotteryActCell.h"
#include "view/dialog/Lottery/LotteryRotateView.h"

using namespace engine;

namespace {

constexpr int kSteps = 100;  ///< spin steps a measured round

// 100 spin steps of the lucky wheel: its twelve cells turned by 10 degrees (place, scale, base
// picture) and the draw order rebuilt. The anchor turns twelve points by 10 degrees and sorts
// them by y with std::sort, as often.
void BM_WheelSpinStep(benchmark::State& state) {
    const std::string writable = (std::filesystem::temp_directory_path() / "hvr-lottery-bench/").string();
    std::filesystem::create_directories(writable);
    startBenchClient(writable, [] { return Scene::create(); });
    SpriteFrameCache* frames = SpriteFrameCache::getInstance();
    // Registers a frame under each name from LuckDraw_1.png to LuckDraw_45.png, so that a lookup
    // of one of these names finds a picture in the cache.
    for (int n = 1; n <= 45; ++n)
        frames->addSpriteFrame(SpriteFrame::create("luck.png", Rect(0, 0, 8, 8)), "LuckDraw_" + std::to_string(n) + ".png");
    {
        LotteryRotateView* wheel = LotteryRotateView::create();
        HVRSafeObject<LotteryRotateView> held(wheel);
        LotteryRotateView::RewardMap map;
        for (int i = 0; i < LotteryRotateView::kCells; ++i) map[i] = {std::to_string(i), "1"};
        wheel->setRotateData(map, false);
        Director::getInstance()->getRunningScene()->addChild(wheel);

        struct Point {
            float angle, x, y;
        };
        std::array<Point, LotteryRotateView::kCells> points{};
        for (int i = 0; i < LotteryRotateView::kCells; ++i) points[static_cast<size_t>(i)].angle = LotteryRotateView::baseAngle(i) * 3.14159265f / 180;
        const float step = 10 * 3.14159265f / 180;
        paired::run(
            state,
            [&] {
                for (int k = 0; k < kSteps; ++k) wheel->rotateBy(10);
            },
            [&] {
                // The angles are not reset between rounds: 100 steps of 10 degrees make 1000
                // degrees, so a round starts 280 degrees further on than the one before.
                for (int k = 0; k < kSteps; ++k) {
                    for (Point& p : points) {
                        p.angle += step;
                        p.x = std::cos(p.angle) * 240;
                        p.y = std::sin(p.angle) * 90;
                    }
                    // Largest y first. The array keeps the order of the step before, so each sort
                    // starts from points that have moved by one step only.
                    std::sort(points.begin(), points.end(), [](const Point& a, const Point& b) { return a.y > b.y; });
                }
                benchmark::DoNotOptimize(points.data());
            },
            "points_sort_ms");
        wheel->removeFromParent();
    }
    Director::getInstance()->end();
    leaveBenchFolder(writable);
}
BENCHMARK(BM_WheelSpinStep)->UseManualTime()->Unit(benchmark::kMicrosecond);
HVR_BENCH_ROW("BM_WheelSpinStep", "100 spin steps of the lucky wheel: 12 cells turned and the draw order rebuilt",
              "12 points turned and sorted by y with std::sort as often", "points_sort_ms", "ratio < 3");

}  // namespace
