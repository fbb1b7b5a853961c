#pragma once

#include "engine/render/renderer.h"

namespace Engine {

/// Sprays squares that face the camera, in a cone around its object's forward axis.
class ParticleSystem : public Renderer {
    QARN_DECLARE(ParticleSystem);

public:
    bool playAutomatically = true;
    bool loop = true;
    /// The seconds that one round of emission takes.
    float duration = 5;
    /// Particles per second.
    float rate = 10;
    /// Particles at the start of each round.
    int burst = 0;
    int maxParticles = 1000;
    /// Half the cone's opening in degrees; 180 sprays everywhere.
    float spread = 25;
    /// Particles start within this distance of the object.
    float radius = 0;
    float speed = 5;
    float gravityScale = 0;
    float lifetime = 5;
    float startSize = 0.2f;
    float endSize = 0.2f;
    Color startColor = Color::White();
    Color endColor = Color::White().WithAlpha(0);
    Ref<Texture> texture;
    /// A particle dies on a collider of these layers, and both objects get `OnParticleCollision`.
    LayerMask collidesWith;

    /// Starts emitting, here and in the systems below this object.
    void Play();
    /// Stops emitting, here and in the systems below this object. The particles live out their time.
    void Stop();
    bool IsEmitting() const { return emitting; }
    int ParticleCount() const { return static_cast<int>(particles.size()); }

    Bounds WorldBounds() override;
    void OnFrame() override;
    void OnDestroyed() override;
    ~ParticleSystem() override;

protected:
    Ref<Material> CreateDefaultMaterial() override;
    void AddSurfaces(View& view, Ref<Material> material) override;

private:
    struct Particle {
        Vector3 position;
        Vector3 velocity;
        float age = 0;
    };

    void SetEmitting(bool value);
    void RunEmitter(float deltaTime);
    void Emit(int count);
    /// Forgets the particles from `first` on.
    void Drop(std::vector<Particle>::iterator first);
    void MoveParticles(float deltaTime);
    float Scatter();

    std::vector<Particle> particles;
    /// Unset until the first frame or the first order, whichever comes first.
    bool started = false;
    bool emitting = false;
    bool burstDue = false;
    float roundTime = 0;
    /// The fraction of a particle that the rate has earned so far.
    float owed = 0;
    /// Particles draw from a stream of their own, so that effects never change the game's luck.
    std::uint32_t scatterState = 1;
    /// The system has warned that it emits no more for the particles that all systems keep alive.
    bool warnedOfLimit = false;
};

}  // namespace Engine
