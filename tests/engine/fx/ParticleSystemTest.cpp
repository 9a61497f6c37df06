/*
 * Checks when particles are born and die, how they move and change colour and size, and what
 * geometry they hand over for drawing. Each test starts from the OneShot settings, changes what it
 * needs and builds a system with MakeSystem. Time then passes through the TestWorld or by calling
 * Simulate directly, and the result is read from Particles or from a VertexSink that keeps the
 * last batch drawn.
 */
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/fx/ParticleSystem.h"
#include "testing/TestWorld.h"

#include <gtest/gtest.h>

#include <vector>

using namespace engine;

namespace {

class VertexSink : public DrawSink {
public:
    void Triangles(const std::string& texture, const Vertex* first, size_t count, const uint16_t*,
                   size_t indexCount) override {
        ++calls;
        lastTexture = texture;
        // Copies the vertices out, replacing those of an earlier call, so a test reads calls as
        // well to know that the batch was the only one.
        vertices.assign(first, first + count);
        indices = indexCount;
    }
    int calls = 0;
    std::string lastTexture;
    std::vector<Vertex> vertices;
    size_t indices = 0;
};

ParticleSettings OneShot() {
    ParticleSettings settings;
    settings.looping = false;
    settings.duration = 1;
    // Nothing is emitted by rate, so particles come only from bursts or EmitCount unless a test
    // sets a rate.
    settings.rate = 0;
    settings.lifetime = {0.8f, 1.2f};
    settings.speed = {1, 3};
    settings.spread = 360;
    return settings;
}

ParticleSystem& MakeSystem(World& world, ParticleSettings settings) {
    Object& object = world.CreateObject("fx");
    // Kept inactive while the settings go in, so that the system first becomes active with its
    // final settings and not the defaults.
    object.SetActive(false);
    auto& particles = object.Add<ParticleSystem>();
    particles.SetSettings(std::move(settings));
    object.SetActive(true);
    return particles;
}

}  // namespace

TEST(ParticleSystem, BurstsComeAtTheirTimesAndAreDrawnAsOneBatch) {
    testing_support::TestWorld test;
    ParticleSettings settings = OneShot();
    // Listed out of time order on purpose: the burst of 12 at 0 s must still come first.
    settings.bursts = {{0.5f, 5}, {0, 12}};
    settings.maxParticles = 15;
    ParticleSystem& particles = MakeSystem(test.World(), settings);
    test.Frame();
    EXPECT_EQ(particles.Particles().size(), 12u);
    test.Advance(std::chrono::milliseconds(400));
    EXPECT_EQ(particles.Particles().size(), 12u);
    test.Advance(std::chrono::milliseconds(200));
    // 12 + 5 would be 17. No particle has died by now, since the shortest life is 0.8 s.
    EXPECT_EQ(particles.Particles().size(), 15u);  // the cap holds the second burst back
    VertexSink sink;
    particles.Emit(sink);
    EXPECT_EQ(sink.calls, 1);
    EXPECT_EQ(sink.lastTexture, "");
    // Each particle is a quad: four vertices, and six indices for its two triangles.
    EXPECT_EQ(sink.vertices.size(), 15u * 4);
    EXPECT_EQ(sink.indices, 15u * 6);
}

TEST(ParticleSystem, AOneShotSystemDiesWithItsLastParticleAndALoopingOneOnlyWhenStopped) {
    testing_support::TestWorld test;
    ParticleSettings settings = OneShot();
    settings.rate = 30;
    ParticleSystem& oneShot = MakeSystem(test.World(), settings);
    settings.looping = true;
    ParticleSystem& looping = MakeSystem(test.World(), settings);

    // Emission ended at 1 s, but a particle born just before that lives at least 0.8 s more, so
    // the system is alive without playing.
    test.Advance(std::chrono::milliseconds(1500));
    EXPECT_FALSE(oneShot.IsPlaying());
    EXPECT_TRUE(oneShot.IsAlive());
    EXPECT_FALSE(oneShot.Particles().empty());
    // The cycle (1 s) plus the longest life (1.2 s).
    test.Advance(std::chrono::milliseconds(750));
    EXPECT_TRUE(oneShot.Particles().empty());
    EXPECT_FALSE(oneShot.IsAlive());

    test.Advance(std::chrono::seconds(3));
    EXPECT_TRUE(looping.IsAlive());
    // 30 births a second times a mean life of 1 s gives about 30 at once; the margin covers the
    // random lifetimes.
    EXPECT_NEAR(static_cast<float>(looping.Particles().size()), 30, 8);
    looping.Stop();
    // Just over the longest life of 1.2 s, so the last particle born before Stop is gone.
    test.Advance(std::chrono::milliseconds(1250));
    EXPECT_FALSE(looping.IsAlive());

    // Deactivating clears; activating again (an effect taken from a pool) plays afresh.
    looping.GetObject().SetActive(false);
    looping.GetObject().SetActive(true);
    EXPECT_TRUE(looping.IsPlaying());
}

TEST(ParticleSystem, TheSameSeedGivesTheSameParticles) {
    auto run = [](uint64_t seed) {
        // The seed goes to the world, so each run builds a fresh one and shares nothing with the
        // run before.
        testing_support::TestWorld test(seed);
        ParticleSettings settings = OneShot();
        settings.bursts = {{0, 20}};
        settings.shape = EmitShape::Circle;
        settings.radius = 0.5f;
        settings.rotation = {0, 360};
        MakeSystem(test.World(), settings);
        test.Frames(10);
        std::vector<float> seen;
        for (const Particle& particle : test.World().FindObject("fx")->Get<ParticleSystem>()->Particles())
            seen.insert(seen.end(), {particle.position.x, particle.position.y, particle.lifetime, particle.rotation});
        return seen;
    };
    const std::vector<float> first = run(7);
    // 20 particles with four values each; ten frames are too short for one to die.
    ASSERT_EQ(first.size(), 80u);
    EXPECT_EQ(run(7), first);
    EXPECT_NE(run(8), first);
}

TEST(ParticleSystem, ParticlesFlyFromTheirShapeUnderGravityAndChangeOverTheirLife) {
    testing_support::TestWorld test;
    ParticleSettings settings = OneShot();
    settings.shape = EmitShape::Box;
    settings.boxSize = {2, 1};
    settings.lifetime = {1, 1};
    settings.speed = {0, 0};
    settings.gravity = {0, -10};
    settings.startSize = {0.4f, 0.4f};
    settings.endSizeScale = 0;
    settings.colorOverLife = {{0, Color(1, 1, 1, 0)}, {0.5f, Color(1, 1, 0, 1)}, {1, Color(1, 0, 0, 0)}};
    ParticleSystem& particles = MakeSystem(test.World(), settings);
    particles.SetColor(Color(1, 1, 1, 0.5f));
    // Emits on demand, and no world frame runs in this test, so the Simulate calls are the only
    // time that passes.
    particles.EmitCount(50);
    for (const Particle& particle : particles.Particles()) {
        // The box is centred on the emitter, so its size of 2 by 1 allows offsets of 1 and 0.5.
        EXPECT_LE(std::abs(particle.position.x), 1);
        EXPECT_LE(std::abs(particle.position.y), 0.5f);
    }
    // A copy, not a reference, because Simulate moves the particles in the system's own list.
    const std::vector<Particle> born = particles.Particles();
    for (int step = 0; step < 5; ++step) particles.Simulate(0.1f);
    for (size_t i = 0; i < born.size(); ++i) {
        // Half a second of falling from rest, stepped at 0.1 s.
        EXPECT_NEAR(particles.Particles()[i].position.y - born[i].position.y, -10 * 0.01f * 15, 1e-4);
        EXPECT_EQ(particles.Particles()[i].position.x, born[i].position.x);
    }
    VertexSink sink;
    particles.Emit(sink);
    ASSERT_EQ(sink.vertices.size(), 200u);
    // Mid-life: the middle colour key times the drawable's colour, and half the start size.
    EXPECT_EQ(sink.vertices[0].color, Color(1, 1, 0, 0.5f));
    // Vertices 0 and 3 lie on opposite horizontal edges, so their distance is the height: 0.4 *
    // 0.5 = 0.2.
    EXPECT_NEAR(sink.vertices[0].position.y - sink.vertices[3].position.y, 0.2f, 1e-5);
    // Midway between the last two colour keys. ColorAt leaves the drawable's own colour out; with
    // it, alpha would be 0.25.
    EXPECT_EQ(particles.ColorAt(0.75f), Color(1, 0.5f, 0, 0.5f));
}

TEST(ParticleSystem, WorldSpaceParticlesStayWhereTheyWereBornWhenTheEmitterMoves) {
    testing_support::TestWorld test;
    ParticleSettings settings = OneShot();
    settings.speed = {0, 0};
    // Takes its own copy of the settings, so the change of space on the next line affects only the
    // second system.
    ParticleSystem& local = MakeSystem(test.World(), settings);
    settings.space = SimulationSpace::World;
    ParticleSystem& world = MakeSystem(test.World(), settings);
    for (ParticleSystem* system : {&local, &world}) {
        system->GetObject().SetLocalPosition({1, 2, 0});
        system->EmitCount(1);
        system->GetObject().SetLocalPosition({4, 2, 0});
    }
    VertexSink localSink, worldSink;
    local.Emit(localSink);
    world.Emit(worldSink);
    // Vertices 0 and 1 are the two ends of one horizontal edge, so their mean is the particle's
    // centre.
    const float localCenter = (localSink.vertices[0].position.x + localSink.vertices[1].position.x) / 2;
    const float worldCenter = (worldSink.vertices[0].position.x + worldSink.vertices[1].position.x) / 2;
    EXPECT_NEAR(localCenter, 0, 1e-5);   // travels with the object
    // Vertices are relative to the object, now at x = 4, so a particle left at 1 is drawn at 1 - 4
    // = -3.
    EXPECT_NEAR(worldCenter, -3, 1e-5);  // left behind at x = 1
}
