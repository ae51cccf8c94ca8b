#include "cityscene/CitySceneFixture.h"
#include "controller/HVRParticleController.h"
#include "scene/building/HVRBuildCCB.h"
#include "support/ParticleFiles.h"

using namespace engine;

namespace {

class ConstructionSiteTest : public CitySceneTest {
protected:
    void SetUp() override {
        CitySceneTest::SetUp();
        particlefiles::writeEffects(writableDir, {"spark_1", "spark_2", "spark_3", "spark_4"});
        HVRParticleController::initParticle();
    }
};

TEST_F(ConstructionSiteTest, SparksFlyAtTheLoggingNodesUntilTheSiteHidesOrGoes) {
    HVRBuildCCB* site = HVRBuildCCB::create(3);
    ASSERT_NE(site, nullptr);
    scene()->addChild(site);
    site->onShowParticle();
    // The four sparks of the one logging node share their blend function: one batch on the site.
    ASSERT_EQ(site->getParticleBatches().size(), 1u);
    Node* batch = site->getParticleBatches()[0].get();
    EXPECT_EQ(batch->getParent(), site);
    ASSERT_EQ(batch->getChildrenCount(), 4u);
    EXPECT_EQ(batch->getChildren()[0]->getPosition(), Vec2(-40, 60)) << "at the logging node";

    // A system of another blend function gets a batch of its own; the next of the first joins the first.
    SelfParticle* other = HVRParticleController::createParticle("spark_1");
    SelfParticle* same = HVRParticleController::createParticle("spark_2");
    ASSERT_TRUE(other && same);
    other->setBlendFunc(BlendFunc{1, 1});
    site->addParticleToBatch(other);
    site->addParticleToBatch(same);
    ASSERT_EQ(site->getParticleBatches().size(), 2u);
    EXPECT_EQ(other->getParent(), site->getParticleBatches()[1].get());
    EXPECT_EQ(same->getParent(), batch);

    HVRSafeObject<Node> kept = batch;
    site->onHideParticle();
    EXPECT_TRUE(site->getParticleBatches().empty());
    EXPECT_EQ(kept->getParent(), nullptr);

    site->onShowParticle();
    ASSERT_EQ(site->getParticleBatches().size(), 1u);
    kept = site->getParticleBatches()[0].get();
    site->onBuildDelete();
    EXPECT_TRUE(site->getParticleBatches().empty());
    EXPECT_EQ(kept->getParent(), nullptr);
}

}  // namespace
