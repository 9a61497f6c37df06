/*
 * Spawns, moves and draws flat particles. Each Update passes the frame's time to Simulate, which
 * ages and moves the live particles, drops the expired ones and then emits new ones from bursts
 * and a steady rate. Emit turns what is left into one batch of quads in the object's local space.
 * Play must come before emission, as it sorts the bursts and resets the cycle. Random numbers come
 * from the world's generator, so the order of draws is part of the result.
 */
#include "engine/fx/ParticleSystem.h"

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/render/Sprite.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr float DEGREES = 3.14159265358979f / 180;

// A float in [0, 1) from the top 24 bits of a draw: the same on every standard library.
float Unit(std::mt19937_64& random) { return static_cast<float>(random() >> 40) / static_cast<float>(1 << 24); }

}  // namespace

void ParticleSystem::Play() {
    // Simulate walks the bursts with one index and stops at the first that is not due, which needs
    // them in time order.
    std::stable_sort(settings.bursts.begin(), settings.bursts.end(),
                     [](const ParticleBurst& a, const ParticleBurst& b) { return a.time < b.time; });
    playing = true;
    cycleTime = 0;
    rateCarry = 0;
    nextBurst = 0;
}

// Ends emission only; particles already out keep moving until their lifetime is over.
void ParticleSystem::Stop() { playing = false; }

void ParticleSystem::Clear() { particles.clear(); }

void ParticleSystem::OnEnable() {
    if (!settings.playOnEnable) return;
    Clear();
    Play();
}

void ParticleSystem::OnDisable() {
    Stop();
    Clear();
}

void ParticleSystem::Update() {
    const Time& time = GetWorld().GetTime();
    Simulate(static_cast<float>(settings.unscaledTime ? time.UnscaledDeltaTime() : time.DeltaTime()));
}

// Takes one draw from the generator, even when both ends of the range are equal.
float ParticleSystem::Draw(FloatRange range) { return range.min + (range.max - range.min) * Unit(GetWorld().Random()); }

void ParticleSystem::EmitCount(int count) {
    for (int i = 0; i < count; ++i) Spawn();
}

void ParticleSystem::Spawn() {
    // At the limit the particle is dropped without a draw from the generator.
    if (static_cast<int>(particles.size()) >= std::min(settings.maxParticles, PARTICLE_LIMIT)) return;
    auto& random = GetWorld().Random();
    glm::vec2 place{0};
    if (settings.shape == EmitShape::Circle) {
        // The square root spreads points evenly over the area: a draw of 0.25 gives half the
        // radius, and that inner circle holds a quarter of the area. Without it they would crowd
        // the centre.
        const float distance = settings.radius * std::sqrt(Unit(random));
        const float angle = Unit(random) * 360 * DEGREES;
        place = {distance * std::cos(angle), distance * std::sin(angle)};
    } else if (settings.shape == EmitShape::Box) {
        place = {(Unit(random) - 0.5f) * settings.boxSize.x, (Unit(random) - 0.5f) * settings.boxSize.y};
    }
    // The spread is the full angle: direction 90 with spread 30 gives 75 to 105 degrees.
    const float angle = (settings.direction + (Unit(random) - 0.5f) * settings.spread) * DEGREES;
    Particle particle;
    particle.velocity = glm::vec2(std::cos(angle), std::sin(angle)) * Draw(settings.speed);
    // Kept above zero because Emit divides the age by it.
    particle.lifetime = std::max(Draw(settings.lifetime), 1e-4f);
    particle.size = Draw(settings.startSize);
    particle.rotation = Draw(settings.rotation);
    particle.spin = Draw(settings.spin);
    if (settings.space == SimulationSpace::World) {
        const Object& object = GetObject();
        const glm::vec3 origin = object.TransformPoint({0, 0, 0});
        particle.position = glm::vec2(object.TransformPoint({place, 0}));
        // Subtracting the transformed origin leaves a direction: the velocity takes the object's
        // rotation and scale but not its position.
        particle.velocity = glm::vec2(object.TransformPoint({particle.velocity, 0}) - origin);
    } else {
        particle.position = place;
    }
    particles.push_back(particle);
}

void ParticleSystem::Simulate(float seconds) {
    if (seconds <= 0) return;
    for (Particle& particle : particles) {
        particle.age += seconds;
        // Gravity changes the velocity before the position uses it, so it already counts in this
        // step.
        particle.velocity += settings.gravity * seconds;
        particle.position += particle.velocity * seconds;
        particle.rotation += particle.spin * seconds;
    }
    // Expired particles go before emission, which frees their places under the limit. New ones are
    // first moved in the next step.
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    if (!playing) return;

    cycleTime += seconds;
    float emitting = seconds;  // the part of this step inside the cycle
    // The lower bound makes each pass of the loop below take time off, so it comes to an end.
    const float duration = std::max(settings.duration, 1e-3f);
    // One long step may cover several cycles: duration 1 and cycle time 2.5 fire the due bursts of
    // two full cycles, then go on at 0.5.
    for (;;) {
        // Capped at the duration, so a burst set later than the cycle's end does not fire.
        const float until = std::min(cycleTime, duration);
        for (; nextBurst < settings.bursts.size() && settings.bursts[nextBurst].time <= until; ++nextBurst)
            EmitCount(settings.bursts[nextBurst].count);
        if (cycleTime < duration) break;
        if (!settings.looping) {
            // Time past the end emits nothing: at 0.9 of a 1 s cycle, a step of 0.3 emits for 0.1.
            emitting -= cycleTime - duration;
            playing = false;
            break;
        }
        cycleTime -= duration;
        nextBurst = 0;
    }
    // The fraction is carried over: rate 30 at 60 steps a second adds 0.5 a step, so one particle
    // comes every second step. Without the carry, none would.
    rateCarry += settings.rate * std::max(emitting, 0.f);
    const int due = static_cast<int>(rateCarry);
    rateCarry -= static_cast<float>(due);
    EmitCount(due);
}

// Relies on the keys being in ascending time order. Shares outside them take the nearest end's
// colour, and no keys at all means white.
Color ParticleSystem::ColorAt(float lifeShare) const {
    const auto& keys = settings.colorOverLife;
    if (keys.empty()) return Color(1);
    if (lifeShare <= keys.front().time) return keys.front().color;
    for (size_t i = 1; i < keys.size(); ++i) {
        if (lifeShare <= keys[i].time) {
            const float span = keys[i].time - keys[i - 1].time;
            const float t = span > 0 ? (lifeShare - keys[i - 1].time) / span : 1;
            return glm::mix(keys[i - 1].color, keys[i].color, t);
        }
    }
    return keys.back().color;
}

glm::vec2 ParticleSystem::ToLocal(glm::vec2 position) const {
    if (settings.space == SimulationSpace::Local) return position;
    // Particles have no depth of their own, so they are taken to lie at the object's world z.
    return glm::vec2(GetObject().InverseTransformPoint({position, GetObject().WorldPosition().z}));
}

const SpriteFrame* ParticleSystem::Frame() const {
    // The lookup runs only when the name changes, and a failed one is remembered too, so a missing
    // sprite is not searched for on every draw.
    if (frameName != settings.sprite) {
        frameName = settings.sprite;
        frame = frameName.empty() ? nullptr : GetWorld().Service<SpriteAtlases>().Find(frameName);
    }
    return frame.get();
}

float ParticleSystem::Aspect() const {
    const SpriteFrame* sprite = Frame();
    // Particle size means height; a 64 by 32 frame gives 2, a quad twice as wide as high.
    return sprite && sprite->size.y > 0 ? sprite->size.x / sprite->size.y : 1.f;
}

Rect ParticleSystem::LocalRect() const {
    if (particles.empty()) return Rect{};
    // Half the diagonal of the largest quad a particle can have covers it at any rotation.
    const float aspect = Aspect();
    // For a square sprite this is about 0.71, so size 10 reaches 7.1 each way, or 14.1 with an end
    // scale of 2. A particle that shrinks still counts at its full starting size.
    const float diagonal = std::sqrt(aspect * aspect + 1) / 2 * std::max(1.f, settings.endSizeScale);
    // Starts inside out so that the first particle sets both corners; the early return keeps this
    // from leaking out when there are none.
    glm::vec2 low(1e30f), high(-1e30f);
    for (const Particle& particle : particles) {
        const glm::vec2 at = ToLocal(particle.position);
        const float reach = particle.size * diagonal;
        low = glm::min(low, at - reach), high = glm::max(high, at + reach);
    }
    return Rect{low.x, low.y, high.x - low.x, high.y - low.y};
}

void ParticleSystem::Emit(DrawSink& sink) const {
    if (particles.empty()) return;
    const SpriteFrame* sprite = Frame();
    // A missing sprite was reported by the atlases; drawing squares in its place would only mislead.
    if (!settings.sprite.empty() && !sprite) return;
    // Without a sprite the quad spans the whole texture range.
    glm::vec4 uv{0, 0, 1, 1};
    if (sprite && sprite->atlasSize.x > 0 && sprite->atlasSize.y > 0)
        uv = {sprite->rect.x / sprite->atlasSize.x, sprite->rect.y / sprite->atlasSize.y,
              sprite->rect.XMax() / sprite->atlasSize.x, sprite->rect.YMax() / sprite->atlasSize.y};
    const float aspect = Aspect();
    const Color tint = EffectiveColor(sink);
    std::vector<Vertex> vertices;
    std::vector<uint16_t> indices;
    vertices.reserve(particles.size() * 4);
    indices.reserve(particles.size() * 6);
    for (const Particle& particle : particles) {
        const float life = particle.age / particle.lifetime;
        // Goes evenly from the starting size to the end scale: scale 3 at half the life gives
        // twice the size.
        const float size = particle.size * (1 + (settings.endSizeScale - 1) * life);
        const Color color = ColorAt(life) * tint;
        const glm::vec2 center = ToLocal(particle.position);
        const float angle = particle.rotation * DEGREES;
        const glm::vec2 across = glm::vec2(std::cos(angle), std::sin(angle)) * (size * aspect / 2);
        const glm::vec2 up = glm::vec2(-std::sin(angle), std::cos(angle)) * (size / 2);
        // Indices are 16 bits wide and each particle takes four vertices, so one batch can address
        // 16384 particles.
        const auto first = static_cast<uint16_t>(vertices.size());
        vertices.push_back({{center - across + up, 0}, {uv.x, uv.y}, color});
        vertices.push_back({{center + across + up, 0}, {uv.z, uv.y}, color});
        vertices.push_back({{center + across - up, 0}, {uv.z, uv.w}, color});
        vertices.push_back({{center - across - up, 0}, {uv.x, uv.w}, color});
        // Two triangles share the diagonal from corner 0 to corner 2; the second particle gets 4,
        // 5, 6 and 4, 6, 7.
        for (uint16_t corner : {0, 1, 2, 0, 2, 3}) indices.push_back(static_cast<uint16_t>(first + corner));
    }
    sink.Triangles(sprite ? sprite->texture : std::string(), vertices.data(), vertices.size(), indices.data(),
                   indices.size());
}

}  // namespace engine
