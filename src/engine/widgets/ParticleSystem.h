#pragma once

#include <random>
#include <string>
#include <vector>

#include "engine/graphics/Canvas.h"
#include "engine/graphics/Texture.h"
#include "engine/scene/Node.h"

namespace emberlyn {

/// How particles are born and move. Each is drawn from value ± variance.
struct ParticleSettings {
    static constexpr float kForever = -1;
    static constexpr float kSameAsStart = -1;

    /// Flakes that drift down from a line as wide as the window.
    static ParticleSettings snow();
    /// A glowing ball whose sparks add their light.
    static ParticleSettings sun();

    int totalParticles = 0;
    /// Seconds of emission.
    float duration = kForever;
    /// Particles a second.
    float emissionRate = 0;
    float life = 1, lifeVariance = 0;
    float startSize = 0, startSizeVariance = 0;
    float endSize = kSameAsStart, endSizeVariance = 0;
    float speed = 0, speedVariance = 0;
    /// Degrees, anticlockwise from the x axis.
    float angle = 0, angleVariance = 0;
    Point positionVariance;
    Point gravity;
    Color4 startColor;
    Color4 endColor;
    BlendMode blend = BlendMode::Normal;
    bool removeWhenFinished = false;
};

/// An emitter. Particles stay where they were born when it moves, so it leaves a trail.
class ParticleSystem final : public Node {
public:
    /// Empty when the picture is missing.
    static Ref<ParticleSystem> create(const std::string& picture,
                                      const ParticleSettings& settings) {
        return createNode<ParticleSystem>(picture, settings);
    }
    bool init(const std::string& picture, const ParticleSettings& settings);

    int getParticleCount() const { return static_cast<int>(particles_.size()); }

    ParticleSettings settings;

private:
    struct Particle {
        Point birthplace;
        Point offset;
        Point velocity;
        float age, life, startSize, endSize;
    };

    void update(float seconds);
    void emit();
    float vary(float value, float variance);
    void draw(Canvas& canvas, const Transform& toWorld) override;

    Ref<Texture> texture_;
    std::vector<Particle> particles_;
    float elapsed_ = 0;
    float owed_ = 0;
    // Its own generator, so that decoration never changes the game's draws.
    std::minstd_rand random_;
};

}  // namespace emberlyn
