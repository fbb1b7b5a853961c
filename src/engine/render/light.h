#pragma once

#include "engine/render/fwd.h"
#include "engine/scene/component.h"
#include "engine/scene/leaving_list.h"

namespace Engine {

enum class LightKind : int { Directional, Point, Spot };

/// Directional and spot lights shine along the object's +z.
class Light : public Component {
    QARN_DECLARE(Light);

public:
    LightKind kind = LightKind::Directional;
    Color color = Color(1, 0.96f, 0.88f, 1);
    float intensity = 1;
    float range = 10;
    /// The whole opening of a spot light, in degrees.
    float spotAngle = 45;
    /// Only the brightest directional light throws shadows.
    bool shadows = true;

    static const List<Ref<Light>>& All();

    /// How much of the light arrives at a point, from 0 to 1.
    float ReachAt(const Vector3& point);

    void OnEnabled() override;
    void OnDisabled() override;

private:
    template <class T>
    friend class LeavingList;

    LeavingPlace& ListPlace() { return enabledPlace; }

    LeavingPlace enabledPlace;
};

/// The sky, the light that comes from all around, and the fog.
struct Atmosphere {
    Color skyColor = Color(0.29f, 0.51f, 0.84f, 1);
    Color horizonColor = Color(0.78f, 0.86f, 0.93f, 1);
    Color ambientAbove = Color(0.56f, 0.62f, 0.73f, 1);
    Color ambientBelow = Color(0.38f, 0.35f, 0.32f, 1);
    /// Things fade into the horizon's colour between these distances; an end of 0 is no fog.
    float fogStart = 0;
    float fogEnd = 0;
};

/// Sets a scene's atmosphere. The one enabled last counts; without any, it is a clear day.
class Environment : public Component {
    QARN_DECLARE(Environment);

public:
    Color skyColor = Atmosphere().skyColor;
    Color horizonColor = Atmosphere().horizonColor;
    Color ambientAbove = Atmosphere().ambientAbove;
    Color ambientBelow = Atmosphere().ambientBelow;
    float fogStart = 0;
    float fogEnd = 0;

    static Atmosphere Current();

    void OnEnabled() override;
    void OnDisabled() override;

private:
    template <class T>
    friend class LeavingList;

    LeavingPlace& ListPlace() { return enabledPlace; }

    LeavingPlace enabledPlace;
};

/// Records the colour of the light at its place, which smooth surfaces within its range mirror in place of the sky's.
class ReflectionProbe : public Component {
    QARN_DECLARE(ReflectionProbe);

public:
    float range = 10;

    static const List<Ref<ReflectionProbe>>& All();
    /// The first `InputLimits::reflectionProbes` of those that are on, in the order that they were switched on: only
    /// these are recorded in their first frame and mirrored, with a warning once each time more come on.
    static std::span<const Ref<ReflectionProbe>> Used();

    /// Records anew. Happens by itself in the probe's first frame, for one that is used then, or else the first time it
    /// is mirrored.
    void Render();
    const Color& Reflection() const { return reflection; }
    /// What a surface within its range mirrors, recorded first where its first frame came while it was not used.
    const Color& Mirrored();

    void OnEnabled() override;
    void OnFirstFrame() override;
    void OnDisabled() override;

private:
    Color reflection = Color(0, 0, 0, 1);
    /// Its first frame came while more probes before it were on than are used.
    bool waitsToRecord = false;

private:
    template <class T>
    friend class LeavingList;

    LeavingPlace& ListPlace() { return enabledPlace; }

    LeavingPlace enabledPlace;
};

}  // namespace Engine
