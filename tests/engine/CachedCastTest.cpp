/*
 * Checks cachedCast against dynamic_cast for classes that place their bases in different orders. A
 * list of objects, all held as Ref, is cast to two interfaces and one concrete class in several
 * rounds, so classes come back after others have been cast in between. The two casts have to agree
 * on the address and on null.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/CachedCast.h"
#include "base/Ref.h"

using namespace engine;

namespace {

// Interfaces beside Ref in several orders, as the screens take them on.
struct Face {
    virtual ~Face() = default;
    virtual std::string face() const = 0;
};
// Carries data, so a wrongly adjusted pointer would show as a value other than 7.
struct Hand {
    virtual ~Hand() = default;
    int hand = 7;
};
// Has neither interface, so casts to them have to give null each time.
struct OnlyRef : Ref {};
struct RefThenFace : Ref, Face {
    std::string face() const override { return "ref then face"; }
};
// Ref is not the first base here, so the way from Ref to Face differs from that in RefThenFace.
struct FaceThenRef : Face, Ref {
    std::string face() const override { return "face then ref"; }
};
struct HandFaceRef : Hand, Face, Ref {
    std::string face() const override { return "hand, face, ref"; }
};
struct Deeper : RefThenFace {
    std::string face() const override { return "deeper"; }
};
// Each N makes a class of its own, a short way to get many classes.
template <int N>
struct Many : Ref, Face {
    std::string face() const override { return "many " + std::to_string(N); }
};

// Every cast gives what the dynamic cast gives, however often a class comes back and however
// many classes come between (more than the few kept).
TEST(CachedCastTest, CastsAsADynamicCastWouldForEveryClassAgain) {
    std::vector<std::unique_ptr<Ref>> objects;
    objects.emplace_back(new OnlyRef());
    objects.emplace_back(new RefThenFace());
    objects.emplace_back(new FaceThenRef());
    objects.emplace_back(new HandFaceRef());
    objects.emplace_back(new Deeper());
    objects.emplace_back(new Many<1>());
    objects.emplace_back(new Many<2>());
    objects.emplace_back(new Many<3>());
    objects.emplace_back(new Many<4>());
    objects.emplace_back(new Many<5>());
    objects.emplace_back(new Many<6>());
    objects.emplace_back(new Many<7>());
    objects.emplace_back(new Many<8>());
    objects.emplace_back(new Many<9>());
    for (int round = 0; round < 3; ++round)
        for (const auto& object : objects) {
            Ref* ref = object.get();
            SCOPED_TRACE(typeid(*ref).name());
            Face* face = cachedCast<Face>(ref);
            EXPECT_EQ(face, dynamic_cast<Face*>(ref));
            if (face) EXPECT_EQ(face->face(), dynamic_cast<Face*>(ref)->face());
            EXPECT_EQ(cachedCast<Hand>(ref), dynamic_cast<Hand*>(ref));
            if (Hand* hand = cachedCast<Hand>(ref)) EXPECT_EQ(hand->hand, 7);
            EXPECT_EQ(cachedCast<RefThenFace>(ref), dynamic_cast<RefThenFace*>(ref));
        }
    // Two objects of one class: each its own place.
    RefThenFace a, b;
    // An address remembered from a would be wrong for b; only what holds for the whole class may
    // be reused.
    EXPECT_EQ(cachedCast<Face>(static_cast<Ref*>(&a)), static_cast<Face*>(&a));
    EXPECT_EQ(cachedCast<Face>(static_cast<Ref*>(&b)), static_cast<Face*>(&b));
    EXPECT_EQ(cachedCast<Face>(static_cast<Ref*>(nullptr)), nullptr);
}

}  // namespace
