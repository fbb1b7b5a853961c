/*
 * Drops, pushes and walks bodies and characters through small scenes and compares where they come
 * to rest and which contacts they were told of. A diary component on an object turns its contact
 * callbacks into a string, so one comparison covers both their kind and their order. The body
 * fixture supplies the helpers that the character fixture builds on. Expected numbers follow from
 * the sizes of the shapes and from the default mass.
 */
#include "engine/physics/character_controller.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/rigidbody_2d.h"
#include "support/physics_test.h"

namespace Engine {

/// Writes a letter for each change of phase: Enter, Stay and eXit, small for triggers.
class ContactDiary : public Component {
    QARN_DECLARE(ContactDiary);

public:
    std::string notes;
    Vector3 normal;
    bool destroyOthers = false;

    void OnTriggerEnter(Ref<Collider> other) override {
        notes += 'e';
        if (destroyOthers) {
            // Destroys the object in the middle of the callback, not at some later point, so the
            // engine must cope with contacts whose object has just gone.
            DestroyNow(other->Object());
        }
    }
    void OnTriggerStay(Ref<Collider>) override { NoteOnce('s'); }
    void OnTriggerExit(Ref<Collider>) override { notes += 'x'; }
    void OnTriggerEnter2D(Ref<Collider2D>) override { notes += "e2"; }
    void OnCollisionEnter(const Collision& collision) override {
        notes += 'E';
        // Holds the normal of the latest Enter, taken from its first contact point.
        normal = collision.contacts[0].normal;
    }
    void OnCollisionStay(const Collision&) override { NoteOnce('S'); }
    void OnCollisionExit(const Collision&) override { notes += 'X'; }
    void OnCollisionEnter2D(const Collision2D&) override { notes += "E2"; }

private:
    // Stay comes again while a contact lasts. Dropping a repeated letter keeps the notes
    // independent of the number of steps: E, S, S, S, X becomes "ESX".
    void NoteOnce(char letter) {
        if (!notes.ends_with(letter)) {
            notes += letter;
        }
    }
};

QARN_CLASS(ContactDiary, Component) {
    QARN_STORED(notes, normal, destroyOthers);
}

namespace {

class BodyTest : public PhysicsTest {
protected:
    template <class Shape = BoxCollider, class Body = Rigidbody>
    static Ref<Body> AddBody(Vector3 position) {
        // The collider is there before the body joins the same object. The word `template` is
        // needed because the type depends on the parameter Shape.
        return Spawn<Shape>(position)->Object()->template AddComponent<Body>();
    }

    static Ref<ContactDiary> Watch(Ref<Component> component) {
        return component->Object()->AddComponent<ContactDiary>();
    }
    static Vector3 PositionOf(Ref<Component> component) { return component->GetTransform()->Position(); }
};

TEST_F(BodyTest, ABodyFallsThroughATriggerLandsAndJumpsOff) {
    auto floorDiary = Watch(AddFloor());
    AddBox({0, 3, 0}, Vector3::One())->isTrigger = true;
    auto body = AddBody({0, 5, 0});
    auto diary = Watch(body);
    StepSeconds(3);
    // The floor's top is at 0 and the box is one unit high, so it rests with its centre at 0.5.
    EXPECT_TRUE(IsNear(PositionOf(body), {0, 0.5f, 0}, 0.05f));
    body->AddForce({0, 4, 0}, ForceMode::Impulse);
    // Long enough for the contact to end, yet too short for the body to rise into the trigger
    // again, which would add another "e".
    StepSeconds(0.2f);
    EXPECT_EQ(diary->notes, "esxESX");
    EXPECT_EQ(floorDiary->notes, "ESX");
    // Each side gets the normal that points towards itself: up for the body, down for the floor.
    EXPECT_TRUE(IsNear(diary->normal, Vector3::Up(), 0.05f));
    EXPECT_TRUE(IsNear(floorDiary->normal, Vector3::Down(), 0.05f));
}

TEST_F(BodyTest, CollidersBelowABodyCarryItUntilTheFloorGoes) {
    auto floor = AddFloor();
    auto body = Spawn<Rigidbody>({0, 4, 0});
    for (float x : {-1.0f, 1.0f}) {
        // The spheres belong to child objects, yet carry the body above them. Their centres lie
        // one unit below it and their radius is 0.5, so it rests at 1.5.
        NewChild(body->Object())->AddComponent<SphereCollider>()->center = {x, -1, 0};
    }
    auto diary = Watch(body);
    StepSeconds(2);
    EXPECT_NEAR(PositionOf(body).y, 1.5f, 0.05f);
    // Enter comes once for each of the two spheres, while their Stay calls merge into one letter.
    EXPECT_EQ(diary->notes, "EES");
    // By now the body lies still. Losing its support must set it moving again.
    Destroy(floor->Object());
    StepSeconds(1);
    EXPECT_LT(PositionOf(body).y, -2);
}

// A child's trigger tells its contacts to its own object and to the object of its body; a parent without the body
// hears nothing of them.
TEST_F(BodyTest, AChildsTriggerTellsItsContactsToItsObjectAndItsBodysOnly) {
    for (bool bodyOnParent : {false, true}) {
        SCOPED_TRACE(bodyOnParent ? "a body on the parent" : "no body");
        auto floor = AddFloor();
        auto parent = Spawn<ContactDiary>({0, 3, 0});
        if (bodyOnParent) {
            auto body = parent->Object()->AddComponent<Rigidbody>();
            // A kinematic body without gravity holds the trigger in place, so both rounds see the
            // same fall.
            body->isKinematic = true;
            body->useGravity = false;
        }
        auto part = NewChild(parent->Object())->AddComponent<BoxCollider>();
        part->isTrigger = true;
        auto partDiary = Watch(part);
        auto visitor = AddBody({0, 6, 0});
        StepSeconds(3);
        EXPECT_EQ(partDiary->notes, "esx");
        EXPECT_EQ(parent->notes, bodyOnParent ? "esx" : "");
        // The next round builds at the same places, so what this one made must be gone before it
        // starts.
        Destroy(floor->Object());
        Destroy(parent->Object());
        Destroy(visitor->Object());
        StepSeconds(0.1f);
    }
}

TEST_F(BodyTest, AFastBodyDoesNotPassThroughAThinWall) {
    AddBox({10, 0, 0}, {0.1f, 10, 10});
    auto body = AddBody<SphereCollider>({0.7f, 0, 0});
    body->useGravity = false;
    // A check of the end positions alone could miss the wall once a step is longer than about
    // 0.0055 seconds: the sphere and the wall together are 1.1 thick.
    body->SetVelocity({200, 0, 0});
    StepSeconds(0.5f);
    EXPECT_LT(PositionOf(body).x, 10);
}

TEST_F(BodyTest, ForceModesDifferInMassAndDuration) {
    const float step = Time::FixedDelta();
    // With a push of 10 and a mass of 2, Force gives 10 / 2 * step and Impulse 10 / 2. The other
    // two modes leave out the mass: 10 and 10 * step.
    for (auto [mode, speed] : {std::pair{ForceMode::Force, 5 * step},
                               {ForceMode::Impulse, 5},
                               {ForceMode::VelocityChange, 10},
                               {ForceMode::Acceleration, 10 * step}}) {
        // Without colliders the bodies of the earlier rounds, which stay at the same place, cannot
        // push this one.
        auto body = Spawn<Rigidbody>();
        body->useGravity = false;
        body->mass = 2;
        // A quarter turn about y points the local z axis along the world's x, so a relative push
        // must show up in x.
        body->GetTransform()->SetEulerAngles({0, 90, 0});
        body->AddRelativeForce({0, 0, 10}, mode);
        StepSeconds(0.1f);
        EXPECT_TRUE(IsNear(body->Velocity(), {speed, 0, 0}));
    }
}

TEST_F(BodyTest, PushesOffCentreTurnABodyUnlessItIsFrozenOrKinematic) {
    Physics::SetGravity({});
    auto free = AddBody({0, 0, 0}), frozen = AddBody({0, 5, 0}), kinematic = AddBody({0, 10, 0});
    frozen->freezeRotation = kinematic->isKinematic = true;
    for (auto body : {free, frozen, kinematic}) {
        // An impulse of 0.2 at a lever of 0.5 gives a spin of 0.1 / (1/6) = 0.6 radians a second
        // for a unit cube of mass 1. That is about 34 degrees in the second stepped below, a
        // little less with damping.
        body->AddForceAtPosition({0.2f, 0, 0}, PositionOf(body).WithZ(0.5f), ForceMode::Impulse);
    }
    StepSeconds(1);
    EXPECT_NEAR(free->GetTransform()->EulerAngles().y, 33.5f, 1.5f);
    EXPECT_EQ(frozen->GetTransform()->Rotation(), Quaternion());
    EXPECT_NEAR(PositionOf(frozen).x, 0.2f, 0.01f);
    EXPECT_EQ(PositionOf(kinematic), Vector3(0, 10, 0));
}

TEST_F(BodyTest, AnExplosionFadesWithDistanceAndLifts) {
    auto near = AddBody({5, 0, 0}), far = AddBody({11, 0, 0});
    for (auto body : {near, far}) {
        // The lift of 5 acts as if the blast came from 5 below, which turns the push on the near
        // body to (1, 1, 0). Its strength still fades with the real distance: 5 of 10 leaves half,
        // so 5. The far body is outside the radius.
        body->AddExplosionForce(10, {}, 10, 5, ForceMode::Impulse);
    }
    EXPECT_TRUE(IsNear(near->Velocity(), Vector3(1, 1, 0).Normalized() * 5));
    EXPECT_EQ(far->Velocity(), Vector3::Zero());
}

TEST_F(BodyTest, AFlatBodyLandsKeepingItsDepthAndTurnsWithTorque) {
    Spawn<BoxCollider2D>({0, -0.5f, 0})->size = {10, 1};
    Spawn<CircleCollider2D>({0, 3, 0})->isTrigger = true;
    auto body = AddBody<BoxCollider2D, Rigidbody2D>({0, 5, 7});
    auto diary = Watch(body);
    auto wheel = AddBody<CircleCollider2D, Rigidbody2D>({20, 0, 0});
    wheel->gravityScale = 0;
    // The torque acts for a single step and the wheel then turns on freely, about 26 degrees a
    // second.
    wheel->AddTorque(3);
    StepSeconds(2);
    // The flat simulation moves x and y alone, so the depth of 7 must come through unchanged.
    EXPECT_TRUE(IsNear(PositionOf(body), {0, 0.5f, 7}, 0.02f));
    EXPECT_EQ(diary->notes, "e2E2");
    EXPECT_NEAR(wheel->GetTransform()->EulerAngles().z, 52, 2);
    EXPECT_EQ(PositionOf(wheel), Vector3(20, 0, 0));
}

TEST_F(BodyTest, TriggersReportOtherTriggersThatMoveButNotTheScenery) {
    AddFloor();
    // Neither box has a body. The zone also reaches one unit into the floor, which would add
    // letters to its diary if scenery were reported.
    auto zone = AddBox({}, {2, 2, 2}), visitor = AddBox({0, 9, 0}, Vector3::One());
    zone->isTrigger = visitor->isTrigger = true;
    auto diary = Watch(zone);
    for (float height : {9.0f, 1.0f, 9.0f}) {
        visitor->GetTransform()->SetPosition({0, height, 0});
        StepSeconds(0.1f);
    }
    EXPECT_EQ(diary->notes, "esx");
}

TEST_F(BodyTest, ACallbackMayDestroyWhatItTouches) {
    auto zone = AddBox({}, {9, 9, 9});
    zone->isTrigger = true;
    auto diary = Watch(zone);
    diary->destroyOthers = true;
    auto first = AddBody({2, 0, 0}), second = AddBody({-2, 0, 0});
    StepSeconds(0.2f);
    // Both bodies are reported although the first is destroyed during its own callback, and
    // neither leaves a Stay or an Exit behind.
    EXPECT_EQ(diary->notes, "ee");
    EXPECT_FALSE(first || second);
}

class CharacterTest : public BodyTest {
protected:
    /// Its position is that of its soles.
    static Ref<CharacterController> AddCharacter(Vector3 position = {}) {
        auto character = Spawn<CharacterController>(position);
        // Puts the middle of the capsule one unit above the object, so that positions can be
        // compared with the ground directly.
        character->center = Vector3::Up();
        return character;
    }

    void Walk(Ref<CharacterController> character, Vector3 velocity, int frames) {
        for (int i = 0; i < frames; ++i) {
            Step();
            // Gravity is used here as a steady speed, not as an acceleration: the character is
            // pushed down equally hard in each frame, which also keeps it on the ground.
            character->Move((velocity + Physics::Gravity()) * kFrameTime);
        }
    }
};

TEST_F(CharacterTest, ItLandsSlidesAlongWallsAndCrossesTriggers) {
    AddFloor();
    AddBox({2, 2, 0}, {1, 4, 30});
    auto gate = AddBox({0, 1, 1.5f}, {9, 2, 0.5f});
    gate->isTrigger = true;
    auto diary = Watch(gate);
    auto character = AddCharacter({0, 2, 0});
    Walk(character, {}, 1);
    EXPECT_FALSE(character->IsGrounded());
    Walk(character, {3, 0, 3}, 60);
    EXPECT_TRUE(character->IsGrounded());
    // The wall's face is at x = 1.5 and the character's radius is 0.5, so x stops at 1. Sliding
    // leaves the motion along z whole: 60 frames at 3 a second make 3.
    EXPECT_TRUE(IsNear(PositionOf(character), {1, 0, 3}, 0.01f));
    EXPECT_TRUE(IsNear(character->Velocity(), {0, 0, 3}, 0.01f));
    EXPECT_EQ(diary->notes, "esx");
}

TEST_F(CharacterTest, ItClimbsLowStepsAndGentleSlopesOnly) {
    struct Case {
        const char* name;
        Vector3 center, size;
        float pitch;
        bool climbs;
    };
    for (auto [name, center, size, pitch, climbs] :
         {Case{"step", {0, 0, 6}, {4, 0.56f, 8}, 0, true}, Case{"ledge", {0, 0, 6}, {4, 0.8f, 8}, 0, false},
          Case{"ramp", {0, 0, 2}, {4, 0.1f, 20}, -40, true}, Case{"cliff", {0, 0, 2}, {4, 0.1f, 20}, -55, false}}) {
        // Each case needs an empty scene, or the obstacle of the previous one would still stand
        // there.
        RestartEngine();
        AddFloor();
        AddBox(center, size, {pitch, 0, 0});
        auto character = AddCharacter();
        Walk(character, {0, 0, 3}, 90);
        EXPECT_EQ(PositionOf(character).z > 3, climbs) << name;
        EXPECT_EQ(PositionOf(character).y > 0.25f, climbs) << name;
        EXPECT_TRUE(character->IsGrounded()) << name;
    }
}

TEST_F(CharacterTest, ItRisesOutOfTheFloorAndIgnoresWhatItCarries) {
    AddFloor();
    // Without the raised centre the capsule starts half sunk into the floor and must be lifted to
    // y = 1.
    auto character = Spawn<CharacterController>();
    // A box right in front, on the character's own child, must not block its way.
    NewChild(character->Object())->AddComponent<BoxCollider>()->center = Vector3::Forward();
    Walk(character, {0, 0, 1}, 60);
    EXPECT_TRUE(IsNear(PositionOf(character), {0, 1, 1}, 0.01f));
}

}  // namespace
}  // namespace Engine
