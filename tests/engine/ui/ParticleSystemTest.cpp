/*
 * Runs particle systems built from plist descriptions that each test writes into the fixture's
 * assets before loading them. One test follows a system on the frame clock from emission through
 * its fading out to its own removal from the scene; the others check which descriptions give null
 * and what is logged then. Systems that are loaded successfully are held in a Retained handle, so
 * they can still be examined once they have left the scene.
 */
#include "engine/ui/ParticleSystem.h"
#include "tests/engine/ui/UiTestSupport.h"
#include "tests/support/LogCapture.h"

#include <string>

namespace {

using engine::ParticleSystem;

std::string plist(const std::string& entries) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>" + entries + "</dict></plist>";
}

class ParticleSystemTest : public uitest::UiTest {};

TEST_F(ParticleSystemTest, EmitsForItsDurationAndRemovesItselfWhenDone) {
    picture("effect/fire.png", 32, 32);
    assets.write("effect/fire.plist", plist("<key>maxParticles</key><integer>20</integer>"
                                            "<key>duration</key><real>1</real>"
                                            "<key>particleLifespan</key><real>0.5</real>"
                                            "<key>speed</key><real>100</real>"
                                            "<key>angle</key><real>90</real>"
                                            "<key>gravityy</key><real>-10</real>"
                                            "<key>startParticleSize</key><real>8</real>"
                                            "<key>finishParticleSize</key><real>2</real>"
                                            "<key>startColorAlpha</key><real>1</real>"
                                            "<key>blendFuncSource</key><integer>770</integer>"
                                            "<key>blendFuncDestination</key><integer>1</integer>"
                                            "<key>textureFileName</key><string>fire.png</string>"));
    engine::Retained<ParticleSystem> fire(ParticleSystem::createFromFile("effect/fire.plist"));
    ASSERT_TRUE(fire);
    EXPECT_TRUE(fire->texture());
    EXPECT_EQ(fire->blendFunction().destination, engine::BlendFactor::One);
    // The rate isn't in the plist but follows from it: 20 particles living 0.5 s each need 20 /
    // 0.5 = 40 new ones a second to keep the count full.
    EXPECT_FLOAT_EQ(fire->emissionRate(), 40);
    fire->setAutoRemoveOnFinish(true);
    scene()->addChild(fire.get());
    driver.setFrameInterval(0.05f);
    driver.steps(6);
    // 40 a second for 0.3 s, none older than their half-second life.
    EXPECT_NEAR(double(fire->particleCount()), 12, 2);
    for (const auto& p : fire->particles())
        EXPECT_GT(p.position.y, 0);
    // This brings the total to 0.3 + 0.8 = 1.1 s, just past the 1 s duration: emission has ended,
    // but late particles may still be alive.
    driver.advance(0.8f);
    EXPECT_FALSE(fire->isActive());
    EXPECT_LE(fire->particleCount(), 20u);
    // At 1.7 s even a particle emitted at 1 s has outlived its 0.5 s, so the system is empty and
    // has detached itself.
    driver.advance(0.6f);
    EXPECT_EQ(fire->particleCount(), 0u);
    EXPECT_EQ(fire->parent(), nullptr);
}

TEST_F(ParticleSystemTest, MissingOrEmptyDescriptionsGiveNull) {
    assets.write("effect/empty.plist", plist(""));
    testsupport::LogCapture log;
    EXPECT_EQ(ParticleSystem::createFromFile("effect/none.plist"), nullptr);
    EXPECT_EQ(ParticleSystem::createFromFile("effect/empty.plist"), nullptr);
    EXPECT_EQ(log.count("particle system"), 2u);
}

} // namespace

namespace {

TEST_F(ParticleSystemTest, ACountBeyondTheLimitIsRefusedWithALogLine) {
    const struct {
        const char* count;
        // The limit is inclusive: 10000 passes and 10001 doesn't. The accepted case also shows
        // that a description without a texture name loads.
        bool accepted;
    } cases[] = {{"2000000000", false}, {"10001", false}, {"10000", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        assets.write("effect/many.plist", plist(std::string("<key>maxParticles</key><integer>") + c.count +
                                                "</integer><key>particleLifespan</key><real>1</real>"));
        // A fresh capture each turn keeps the refusals of earlier cases out of this count.
        testsupport::LogCapture log;
        engine::Retained<ParticleSystem> many(ParticleSystem::createFromFile("effect/many.plist"));
        EXPECT_EQ(bool(many), c.accepted);
        EXPECT_EQ(log.count("beyond the limit"), c.accepted ? 0u : 1u);
    }
}

} // namespace
