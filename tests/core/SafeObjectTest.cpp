/*
 * Checks the reference counts kept by the object holder and the scope guard, and the texts made by
 * the number helpers. A probe class counts its live instances, so destruction can be observed
 * without touching a dead object. A new probe starts with one reference that belongs to the test,
 * which is released once a holder has its own or at the end. The fixture resets the count before
 * the test body and expects zero afterwards, so a leaked probe fails a test that does not look for
 * it itself.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Ext/AutoSafeRef.h"
#include "Ext/HVRSafeObject.h"
#include "Ext/HVRTextHelpers.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

// Counts the live probes so a test sees when one is destroyed.
class Probe : public Ref {
public:
    Probe() { ++alive; }
    ~Probe() override { --alive; }
    static int alive;
};
int Probe::alive = 0;

class SafeObjectTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The counter is static and would otherwise carry a failed test's leak into the next one.
        Probe::alive = 0;
    }
    void TearDown() override {
        EngineTest::TearDown();
        // By now the holders local to the test body are gone and the engine is torn down, so a
        // probe still alive has a reference that nobody gave back.
        EXPECT_EQ(Probe::alive, 0);
    }
};

TEST_F(SafeObjectTest, HolderRetainsFromConstructionToDestruction) {
    auto* probe = new Probe();
    {
        HVRSafeObject<Probe> holder(probe);
        // One reference from new and one from the holder.
        EXPECT_EQ(probe->getReferenceCount(), 2u);
        EXPECT_EQ(holder.get(), probe);
        EXPECT_TRUE(holder == probe);
        EXPECT_TRUE(probe == holder);
        EXPECT_TRUE(holder != nullptr);
        EXPECT_EQ(holder->getReferenceCount(), 2u);
    }
    EXPECT_EQ(probe->getReferenceCount(), 1u);
    probe->release();

    HVRSafeObject<Probe> empty;
    EXPECT_TRUE(empty == nullptr);
    EXPECT_FALSE(empty);
    HVRSafeObject<Probe> fromNull(nullptr);
    EXPECT_TRUE(fromNull == empty);
}

TEST_F(SafeObjectTest, AssigningTheHeldObjectOrTheHolderItselfKeepsTheCount) {
    auto* probe = new Probe();
    HVRSafeObject<Probe> holder(probe);
    probe->release();  // the holder's is the only reference now
    // With a count of 1, an assignment that released the old pointer before retaining the new one
    // would destroy the probe here. The self-assignment through the alias below carries the same
    // risk.
    holder = probe;
    EXPECT_EQ(probe->getReferenceCount(), 1u);
    HVRSafeObject<Probe>& same = holder;
    holder = same;
    EXPECT_EQ(Probe::alive, 1);
    EXPECT_EQ(probe->getReferenceCount(), 1u);
}

TEST_F(SafeObjectTest, AssignmentSwapsReferencesAndNullReleases) {
    auto* first = new Probe();
    auto* second = new Probe();
    HVRSafeObject<Probe> holder(first);
    first->release();
    holder = second;
    EXPECT_EQ(Probe::alive, 1);  // first had only the holder's reference
    EXPECT_EQ(second->getReferenceCount(), 2u);
    // From here the holder has the last reference to second, so assigning null must destroy it.
    second->release();

    holder = nullptr;
    EXPECT_EQ(Probe::alive, 0);
    EXPECT_TRUE(holder == nullptr);
}

TEST_F(SafeObjectTest, CopiesKeepTheObjectAliveAfterTheFirstHolderGoes) {
    auto* probe = new Probe();
    auto* first = new HVRSafeObject<Probe>(probe);
    probe->release();
    HVRSafeObject<Probe> copy(*first);
    HVRSafeObject<Probe> assigned;
    assigned = *first;
    // The test's own reference is already released, so the three are first, copy and assigned;
    // deleting first leaves two.
    EXPECT_EQ(probe->getReferenceCount(), 3u);
    delete first;
    EXPECT_EQ(Probe::alive, 1);
    EXPECT_EQ(copy.get(), probe);

    // Moving hands the reference over without counting.
    HVRSafeObject<Probe> moved(std::move(copy));
    EXPECT_TRUE(copy == nullptr);
    EXPECT_EQ(probe->getReferenceCount(), 2u);
    // The target already holds the same probe: its old reference is dropped and the moved one
    // taken over, so the count goes from 2 to 1.
    assigned = std::move(moved);
    EXPECT_EQ(probe->getReferenceCount(), 1u);
}

TEST_F(SafeObjectTest, HoldersInAGrowingVectorKeepExactCounts) {
    auto* probe = new Probe();
    {
        std::vector<HVRSafeObject<Probe>> holders;
        // The vector reallocates several times as it grows, and relocating the holders must leave
        // no reference lost or doubled: 50 holders and the test's own make 51.
        for (int i = 0; i < 50; ++i) holders.emplace_back(probe);
        EXPECT_EQ(probe->getReferenceCount(), 51u);
        // Erasing the first ten assigns the later holders forward and destroys the tail, leaving
        // 40 holders and the test's reference, 41.
        holders.erase(holders.begin(), holders.begin() + 10);
        EXPECT_EQ(probe->getReferenceCount(), 41u);
    }
    EXPECT_EQ(probe->getReferenceCount(), 1u);
    probe->release();
}

TEST_F(SafeObjectTest, AutoSafeRefKeepsAnObjectUntilTheEndOfTheScope) {
    auto* probe = new Probe();
    {
        AutoSafeRef keep(probe);
        probe->release();  // the owner lets go inside the scope
        EXPECT_EQ(Probe::alive, 1);
    }
    EXPECT_EQ(Probe::alive, 0);
    // A null guard must get through both its construction and its destruction at the end of the
    // test.
    AutoSafeRef nothing(nullptr);
}

TEST_F(SafeObjectTest, NumberTexts) {
    // Days appear only above 86400 seconds: exactly one day is still "24:00:00", one second more
    // is "1d 00:00:01". Negative seconds count as zero, and 2.6 is rounded to "3", not cut. The
    // std::string members copy the texts, which the pool owns.
    struct Case {
        std::string text;
        std::string expected;
    } cases[] = {
        {CC_SECTOA(0), "00:00:00"},
        {CC_SECTOA(59), "00:00:59"},
        {CC_SECTOA(3661), "01:01:01"},
        {CC_SECTOA(86400), "24:00:00"},
        {CC_SECTOA(86401), "1d 00:00:01"},
        {CC_SECTOA(2 * 86400 + 5 * 3600 + 7 * 60 + 9), "2d 05:07:09"},
        {CC_SECTOA(-5), "00:00:00"},
        {CC_ITOA(2.4), "2"},
        {CC_ITOA(2.6), "3"},
        {CC_ITOA(-7), "-7"},
        {CC_ITOA(0), "0"},
        {CC_ITOA(2147483647), "2147483647"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.text, c.expected);
}

TEST_F(SafeObjectTest, NumberTextsLiveUntilThePoolDrains) {
    size_t before = AutoreleasePool::getInstance()->size();
    const char* text = CC_ITOA(42);
    EXPECT_EQ(AutoreleasePool::getInstance()->size(), before + 1);
    // The text has to be read before the step, because the pool drained there owns its characters.
    EXPECT_STREQ(text, "42");
    step();
    EXPECT_EQ(AutoreleasePool::getInstance()->size(), 0u);
}

}  // namespace
