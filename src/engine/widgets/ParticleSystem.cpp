/*
 * Emits, moves and draws particles as the public settings say. init() schedules update(), which
 * turns passing time into new particles, moves the living ones and erases the expired; draw()
 * works out colour and size from each particle's age. Gravity, colours and blending are read from
 * the settings each time, so changing them affects living particles too. Speed, life and sizes are
 * fixed at birth in emit().
 */
#include "engine/widgets/ParticleSystem.h"

#include <algorithm>

#include "engine/graphics/TextureCache.h"
#include "engine/scene/Director.h"

namespace emberlyn {

// At 10 a second and about 40 seconds of life, some 400 flakes are alive at once, below the limit
// of 700. They fade out through their alpha.
ParticleSettings ParticleSettings::snow() {
    return {.totalParticles = 700,
            .emissionRate = 10,
            .life = 40,
            .lifeVariance = 10,
            .startSize = 10,
            .startSizeVariance = 4,
            .speed = 6,
            .speedVariance = 2,
            .angle = -90,
            .angleVariance = 6,
            .positionVariance = {winSize().width / 2, 0},
            .gravity = {0, -1},
            .startColor = {kWhite, 255},
            .endColor = {kWhite, 0}};
}

// 300 a second living about 1 second keeps the count near its limit. The variance of 180 degrees
// sends sparks in every direction. Their alpha stays at 255; they vanish by turning black, which
// adds no light.
ParticleSettings ParticleSettings::sun() {
    return {.totalParticles = 300,
            .emissionRate = 300,
            .life = 1,
            .lifeVariance = 0.4f,
            .startSize = 30,
            .startSizeVariance = 8,
            .speed = 18,
            .speedVariance = 6,
            .angleVariance = 180,
            .startColor = {200, 80, 30, 255},
            .endColor = {kBlack, 255},
            .blend = BlendMode::Additive};
}

bool ParticleSystem::init(const std::string& picture, const ParticleSettings& initial) {
    settings = initial;
    texture_ = TextureCache::sharedInstance().addImage(picture);
    schedule("particles", 0, [this](float seconds) { update(seconds); });
    return texture_ != nullptr;
}

float ParticleSystem::vary(float value, float variance) {
    return value + variance * std::uniform_real_distribution<float>(-1, 1)(random_);
}

// The birthplace is stored in world coordinates but the offset in the emitter's own, so draw() can
// apply the emitter's scale and rotation to the offset without moving the birthplace.
void ParticleSystem::emit() {
    const float angle = toRadians(vary(settings.angle, settings.angleVariance));
    const float startSize = std::max(0.0f, vary(settings.startSize, settings.startSizeVariance));
    particles_.push_back({
        .birthplace = convertToWorldSpace({}),
        .offset = {vary(0, settings.positionVariance.x), vary(0, settings.positionVariance.y)},
        .velocity =
            Point(std::cos(angle), std::sin(angle)) * vary(settings.speed, settings.speedVariance),
        .age = 0,
        .life = vary(settings.life, settings.lifeVariance),
        .startSize = startSize,
        .endSize = settings.endSize == ParticleSettings::kSameAsStart
                       ? startSize
                       : std::max(0.0f, vary(settings.endSize, settings.endSizeVariance)),
    });
}

void ParticleSystem::update(float seconds) {
    // Decided before the time is added, so the update that crosses the end of the duration still
    // emits for its whole step.
    const bool emitting =
        settings.duration == ParticleSettings::kForever || elapsed_ < settings.duration;
    elapsed_ += seconds;
    // Fractions carry over. At 10 a second and steps of 0.04 seconds, 0.4 is owed each time; the
    // third step reaches 1.2, emits one and keeps 0.2.
    if (emitting) owed_ += settings.emissionRate * seconds;
    for (; owed_ >= 1; --owed_) {
        // At the limit a due particle is dropped but still counted off, so no burst follows when
        // room appears.
        if (getParticleCount() < settings.totalParticles) emit();
    }

    for (auto& particle : particles_) {
        particle.age += seconds;
        particle.velocity += settings.gravity * seconds;
        particle.offset += particle.velocity * seconds;
    }
    // Erasing after the ageing leaves only particles whose age is below their life, which keeps
    // draw() from dividing by 0.
    std::erase_if(particles_,
                  [](const Particle& particle) { return particle.age >= particle.life; });
    // Stays the last statement, because leaving the parent may release the last reference to this
    // emitter.
    if (!emitting && particles_.empty() && settings.removeWhenFinished) removeFromParent();
}

void ParticleSystem::draw(Canvas& canvas, const Transform& toWorld) {
    const Rect source({}, texture_->getContentSize());
    const Color4 from = settings.startColor, to = settings.endColor;
    for (const auto& particle : particles_) {
        // Colour and size run evenly from start to end. Halfway from alpha 255 to 0 gives 127,
        // which the node's own opacity then scales.
        const float t = particle.age / particle.life;
        const auto blend = [t](int a, int b) { return static_cast<int>(a + (b - a) * t); };
        const Color4 color(blend(from.r, to.r), blend(from.g, to.g), blend(from.b, to.b),
                           blend(from.a, to.a) * getOpacity() / 255);
        const float size = particle.startSize + (particle.endSize - particle.startSize) * t;
        // The emitter's scale spreads the particles, but does not enlarge them.
        const Point centre =
            particle.birthplace + toWorld.apply(particle.offset) - toWorld.apply(Point());
        // The centre is already in world coordinates, so the quad gets an empty transform; toWorld
        // would move it a second time and scale it.
        Quad quad = Quad::of({centre.x - size / 2, centre.y - size / 2, size, size}, {}, color,
                             *texture_, source);
        quad.blend = settings.blend;
        canvas.draw(quad);
    }
}

}  // namespace emberlyn
