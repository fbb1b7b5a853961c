#include "engine/animation/particle_system.h"

#include "engine/physics/physics.h"
#include "engine/render/material.h"
#include "engine/render/view.h"
#include "engine/scene/time.h"
#include "engine/scene/world_object.h"

namespace Engine {

QARN_CLASS(ParticleSystem, Renderer) {
    QARN_STORED(playAutomatically, loop, duration, rate, burst, maxParticles, spread, radius, speed, gravityScale,
                lifetime, startSize, endSize, startColor, endColor, texture, collidesWith);
}

void ParticleSystem::Play() {
    for (auto system : GetComponentsInChildren<ParticleSystem>()) {
        system->SetEmitting(true);
    }
}

void ParticleSystem::Stop() {
    for (auto system : GetComponentsInChildren<ParticleSystem>()) {
        system->SetEmitting(false);
    }
}

void ParticleSystem::SetEmitting(bool value) {
    started = true;
    if (value != std::exchange(emitting, value)) {
        roundTime = owed = 0;
        burstDue = value;
    }
}

void ParticleSystem::OnFrame() {
    if (!started) {
        SetEmitting(playAutomatically);
    }
    MoveParticles(Time::Delta());
    if (emitting) {
        RunEmitter(Time::Delta());
    }
}

void ParticleSystem::RunEmitter(float deltaTime) {
    if (std::exchange(burstDue, false)) {
        Emit(burst);
    }
    owed += rate * deltaTime;
    Emit(FloorToInt(owed));
    owed -= Math::Floor(owed);

    roundTime += deltaTime;
    if (roundTime >= duration) {
        roundTime = 0;
        emitting = burstDue = loop;
    }
}

void ParticleSystem::Emit(int count) {
    const Ref<Transform> transform = GetTransform();
    auto inCone = [this](float halfOpening) {
        const float z = Math::Lerp(1, Math::Cos(halfOpening * Math::kDegreesToRadians), Scatter());
        const float angle = Scatter() * 2 * Math::kPi;
        return Vector3(Vector2(Math::Cos(angle), Math::Sin(angle)) * Math::Sqrt(Math::Max(1 - z * z, 0.0f)), z);
    };
    for (int i = 0; i < count && ParticleCount() < maxParticles; ++i) {
        const Vector3 side = inCone(180);
        const Vector3 start = transform->Position() + side * (radius * std::cbrt(Scatter()));
        particles.push_back({start, transform->TransformDirection(inCone(spread)) * speed});
    }
}

void ParticleSystem::MoveParticles(float deltaTime) {
    List<Ref<WorldObject>> struck;
    for (Particle& particle : particles) {
        const Vector3 from = particle.position;
        particle.velocity += Physics::Gravity() * (gravityScale * deltaTime);
        particle.position += particle.velocity * deltaTime;
        particle.age += deltaTime;
        if (auto hit = collidesWith.value ? Physics::Linecast(from, particle.position, collidesWith) : std::nullopt) {
            struck.AddUnique(hit->transform->Object());
            particle.age = lifetime;
        }
    }
    std::erase_if(particles, [this](const Particle& particle) { return particle.age >= lifetime; });
    for (auto other : struck) {
        Object()->Notify([&](Component& component) { component.OnParticleCollision(other); });
        other->Notify([this](Component& component) { component.OnParticleCollision(Object()); });
    }
}

/// A number in 0..1.
float ParticleSystem::Scatter() {
    scatterState = scatterState * 1664525u + 1013904223u;
    return static_cast<float>(scatterState >> 8) / 0x1p24f;
}

Bounds ParticleSystem::WorldBounds() {
    Bounds bounds(GetTransform()->Position(), {});
    for (const Particle& particle : particles) {
        bounds.Encapsulate(particle.position);
    }
    bounds.extents += Vector3::One() * Math::Max(startSize, endSize);
    return bounds;
}

Ref<Material> ParticleSystem::CreateDefaultMaterial() {
    auto material = Make<Material>();
    material->lit = false;
    material->transparent = true;
    return material;
}

void ParticleSystem::AddSurfaces(View& view, Ref<Material> material) {
    for (const Particle& particle : particles) {
        const float progress = Math::InverseLerp(0, lifetime, particle.age);
        Surface surface;
        surface.toWorld =
            Matrix4::TRS(particle.position, view.rotation, Vector3::One() * Math::Lerp(startSize, endSize, progress));
        surface.material = material;
        surface.texture = texture;
        surface.tint = Color::Lerp(startColor, endColor, progress);
        view.surfaces.Add(surface);
    }
}

}  // namespace Engine
