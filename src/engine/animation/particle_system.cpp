/*
 * Emits particles in rounds, moves them and hands each to the view as a surface facing it. Each
 * frame moves the existing particles first and then runs the emitter, so new ones appear at their
 * starting point with age 0. Particles live in world space and do not follow the object once
 * emitted. All systems share the counter `liveParticles`, which Emit raises and Drop lowers, so
 * particles must leave the list through Drop for the common limit to hold.
 */
#include "engine/animation/particle_system.h"

#include "engine/physics/physics.h"
#include "engine/render/material.h"
#include "engine/render/view.h"
#include "engine/scene/time.h"
#include "engine/scene/world_object.h"
#include "engine/storage/input_limits.h"

namespace Engine {
namespace {

/// The particles of all the systems, which `InputLimits::particles` holds.
std::int64_t liveParticles = 0;

}  // namespace

QARN_CLASS(ParticleSystem, Renderer) {
    QARN_STORED(playAutomatically, loop, duration, rate, burst, maxParticles, spread, radius, speed, gravityScale,
                lifetime, startSize, endSize, startColor, endColor, texture, collidesWith);
    QARN_MEANS(playAutomatically, "The system starts emitting by itself in its first frame; off, only when played.");
    QARN_MEANS(loop, "After `duration` the system starts a new round, with a new `burst`; off, it stops emitting.");
    QARN_MEANS(duration, "How many seconds a round of emitting lasts.");
    QARN_MEANS(rate, "How many particles are emitted each second.");
    QARN_MEANS(burst, "How many particles are emitted at once as each round starts.");
    QARN_MEANS(maxParticles, "The most particles alive at once; none is emitted beyond it.");
    QARN_MEANS(spread,
               "Particles fly off within a cone around the object's forward axis: the angle in degrees from "
               "that axis to the cone's edge. 0 sends them straight ahead, 180 in every direction.");
    QARN_MEANS(radius, "Particles start at random within a ball of this radius around the object.");
    QARN_MEANS(speed, "The speed particles start with, in units a second.");
    QARN_MEANS(gravityScale, "How strongly gravity pulls the particles: 0 not at all, 1 fully.");
    QARN_MEANS(lifetime, "How many seconds a particle lives.");
    QARN_MEANS(startSize, "A particle's size as it is emitted.");
    QARN_MEANS(endSize, "A particle's size at the end of its life; it grows or shrinks towards it.");
    QARN_MEANS(startColor, "A particle's colour as it is emitted.");
    QARN_MEANS(endColor, "A particle's colour at the end of its life; it fades towards it.");
    QARN_MEANS(texture, "The picture each particle shows, tinted by its colour.");
    QARN_MEANS(collidesWith,
               "The layers a particle dies on touching; both the system's object and the one touched are "
               "told of the hit, as a damage dealer uses.");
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

// Setting `started` here lets a Play or Stop given before the first frame override
// `playAutomatically`. Only a real change resets the round and makes a burst due, so calling Play
// on an emitting system does not restart it.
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
    // The burst is paid out once per round, before the steady rate, and so comes first when
    // `maxParticles` leaves little room.
    if (std::exchange(burstDue, false)) {
        Emit(burst);
    }
    // The fraction left over is carried on, so the rate holds at any frame length. With a rate of
    // 10 and frames of 0.25 seconds, 2.5 are owed: 2 are emitted and 0.5 stays, and the next frame
    // emits 3.
    owed += rate * deltaTime;
    Emit(FloorToInt(owed));
    owed -= Math::Floor(owed);

    roundTime += deltaTime;
    if (roundTime >= duration) {
        roundTime = 0;
        // When looping, the next round's burst falls in the following frame. Otherwise emission
        // ends here, and a later Play counts as a change and begins a new round.
        emitting = burstDue = loop;
    }
}

void ParticleSystem::Emit(int count) {
    const Ref<Transform> transform = GetTransform();
    auto inCone = [this](float halfOpening) {
        // Drawing z evenly between 1 and the cosine of the half opening spreads directions evenly
        // over the cap of the sphere. A half opening of 0 always gives z = 1, straight ahead; 180
        // lets z reach -1, the whole sphere.
        const float z = Math::Lerp(1, Math::Cos(halfOpening * Math::kDegreesToRadians), Scatter());
        // Turns the direction around the axis; the factor sqrt(1 - z * z) below gives it unit
        // length, and the Max keeps rounding from putting a negative number under the root.
        const float angle = Scatter() * 2 * Math::kPi;
        return Vector3(Vector2(Math::Cos(angle), Math::Sin(angle)) * Math::Sqrt(Math::Max(1 - z * z, 0.0f)), z);
    };
    for (int i = 0; i < count && ParticleCount() < maxParticles; ++i) {
        // Checked for every particle, since other systems draw on the same count. Reaching the
        // limit drops the rest of this call's particles and warns once per system, while reaching
        // `maxParticles` ends the loop silently.
        if (const int most = Limits().particles; liveParticles >= most) {
            if (!std::exchange(warnedOfLimit, true)) {
                LogWarning("The particle system of \"" + Object()->Name() + "\" emits no more while " + ToString(most) +
                           " particles live, the most that all systems keep at once (particles).");
            }
            return;
        }
        ++liveParticles;
        const Vector3 side = inCone(180);
        // The cube root fills the ball evenly, as volume grows with the cube of the radius: a draw
        // of 0.125 gives half the radius, so an eighth of the particles start in the inner half.
        const Vector3 start = transform->Position() + side * (radius * std::cbrt(Scatter()));
        particles.push_back({start, transform->TransformDirection(inCone(spread)) * speed});
    }
}

void ParticleSystem::MoveParticles(float deltaTime) {
    List<Ref<WorldObject>> struck;
    for (Particle& particle : particles) {
        const Vector3 from = particle.position;
        // Velocity changes before position, so this frame's gravity already bends this frame's
        // step.
        particle.velocity += Physics::Gravity() * (gravityScale * deltaTime);
        particle.position += particle.velocity * deltaTime;
        particle.age += deltaTime;
        // Tests the whole path of the frame, not just its end, so a fast particle does not skip a
        // thin collider. An empty mask spares the cast.
        if (auto hit = collidesWith.value ? Physics::Linecast(from, particle.position, collidesWith) : std::nullopt) {
            struck.AddUnique(hit->transform->Object());
            // Ageing the particle to its lifetime lets the removal below take it along with those
            // that died of age.
            particle.age = lifetime;
        }
    }
    Drop(std::remove_if(particles.begin(), particles.end(),
                        [this](const Particle& particle) { return particle.age >= lifetime; }));
    // Objects are told only after the walk and the removal, so a handler that changes this
    // system's particles does not disturb a loop over them. An object struck by several particles
    // in a frame is told once.
    for (auto other : struck) {
        Object()->Notify([&](Component& component) { component.OnParticleCollision(other); });
        other->Notify([this](Component& component) { component.OnParticleCollision(Object()); });
    }
}

void ParticleSystem::Drop(std::vector<Particle>::iterator first) {
    // Counted before the erase, which changes the end of the list.
    liveParticles -= particles.end() - first;
    particles.erase(first, particles.end());
}

void ParticleSystem::OnDestroyed() {
    Drop(particles.begin());
}

// Gives the particles back to the shared count if OnDestroyed did not run; if it did, the list is
// empty and this subtracts 0.
ParticleSystem::~ParticleSystem() {
    Drop(particles.begin());
}

/// A number in 0..1.
float ParticleSystem::Scatter() {
    // Unsigned arithmetic wraps at 32 bits, which the sequence relies on. The upper 24 bits fit a
    // float exactly, so the result can be 0 but never reaches 1. From the initial state 1 the
    // first draw is about 0.236, and each system repeats the same sequence.
    scatterState = scatterState * 1664525u + 1013904223u;
    return static_cast<float>(scatterState >> 8) / 0x1p24f;
}

Bounds ParticleSystem::WorldBounds() {
    // Starts at the object with no extent, so a system without particles still has bounds there.
    Bounds bounds(GetTransform()->Position(), {});
    for (const Particle& particle : particles) {
        bounds.Encapsulate(particle.position);
    }
    // Particles turn with the view, so the larger of the two sizes is added on every axis.
    bounds.extents += Vector3::One() * Math::Max(startSize, endSize);
    return bounds;
}

Ref<Material> ParticleSystem::CreateDefaultMaterial() {
    auto material = Make<Material>();
    material->lit = false;
    // Without transparency the default fade to an alpha of 0 would not show.
    material->transparent = true;
    return material;
}

void ParticleSystem::AddSurfaces(View& view, Ref<Material> material) {
    for (const Particle& particle : particles) {
        // The share of its life a particle has spent drives size and tint alike: age 1.25 of 5
        // gives 0.25, and the default colours then have an alpha of 0.75.
        const float progress = Math::InverseLerp(0, lifetime, particle.age);
        Surface surface;
        surface.objectToWorld = view.Keep(
            Matrix4::TRS(particle.position, view.rotation, Vector3::One() * Math::Lerp(startSize, endSize, progress)));
        surface.material = &*material;
        surface.texture = texture.Get();
        surface.tint = Color::Lerp(startColor, endColor, progress);
        view.surfaces.Add(surface);
    }
}

}  // namespace Engine
