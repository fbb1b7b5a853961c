/*
 * Small scene components that each drive a few engine services straight from callbacks. Walker
 * turns input axes into movement, Chime answers a trigger entry with sound, particles and text,
 * and Courier sends an agent off once, then records its path at each frame's end. Panel reaches
 * Throw from both a key and its button, and builds its rows and its log lines with the same
 * Describe, so the two read alike.
 */
#include "game_scripts/tour/tour.h"

#include "engine/animation/particle_system.h"
#include "engine/audio/audio_source.h"
#include "engine/gui/immediate/immediate_gui.h"
#include "engine/gui/retained/text_widget.h"
#include "engine/input/input.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/renderers.h"
#include "engine/scene/time.h"
#include "engine/scene/world_object.h"

namespace GameScripts::Tour {

using namespace Engine;

namespace {

constexpr KeyCode kReportKey = KeyCode::R;
constexpr KeyCode kThrowKey = KeyCode::T;

std::string Describe(Ref<Transform> place) {
    const Vector3 position = place->Position();
    return place->Name() + ": " + FormatNumber(position.x, "0.00") + " " + FormatNumber(position.y, "0.00") + " " +
           FormatNumber(position.z, "0.00");
}

}  // namespace

QARN_CLASS(Panel, Component) {
    QARN_METHODS(Report);
    QARN_STORED(watched, body);
    QARN_MEANS(watched,
               "The objects whose names and places the panel shows on screen, one a row, and logs when `Report` is "
               "called or R is pressed.");
    QARN_MEANS(body,
               "The body that the panel's \"Throw the crate\" button and the key T push upwards, a little off its "
               "centre.");
}

QARN_CLASS(Walker, Engine::Component) {
    QARN_STORED(speed);
    QARN_MEANS(speed,
               "The walking speed in units a second along the \"Horizontal\" and \"Vertical\" axes; the walker "
               "faces the way it goes.");
}

void Walker::OnFrame() {
    constexpr float kSinkSpeed = 5;
    // Clamping stops diagonals from being faster: (1, 0, 1) has length 1.41 and becomes about
    // (0.71, 0, 0.71), while a half-pressed axis keeps its smaller value.
    const Vector3 heading = Vector3::ClampLength({Input::Axis("Horizontal"), 0, Input::Axis("Vertical")}, 1);
    // The sink is added after scaling by speed, so the downward push stays at 5 units a second
    // however fast the walker goes.
    GetComponent<CharacterController>()->Move((heading * speed + Vector3::Down() * kSinkSpeed) * Time::Delta());
    // A zero heading has no direction to face, so a walker that stops keeps its last facing.
    if (heading != Vector3::Zero()) {
        GetTransform()->SetForward(heading);
    }
}

QARN_CLASS(Chime, Engine::Component) {
    QARN_STORED(sound, sparks, caption);
    QARN_MEANS(sound, "The sound source played when an object tagged \"Player\" enters the trigger.");
    QARN_MEANS(sparks, "The particles played when an object tagged \"Player\" enters the trigger.");
    QARN_MEANS(caption, "The text that then says who has rung the chime.");
}

void Chime::OnTriggerEnter(Ref<Collider> other) {
    if (other->Object()->HasTag("Player")) {
        sound->Play();
        sparks->Play();
        caption->text = other->Name() + " has rung the chime.";
        // IsPlaying is asked after Play, so the log tells whether the sound really started.
        LogInfo(caption->text + (sound->IsPlaying() ? " It sounds." : " It is silent."));
    }
}

QARN_CLASS(Courier, Engine::Component) {
    QARN_STORED(goal, trail);
    QARN_MEANS(goal, "Where the object's navigation agent walks to, from its first frame on.");
    QARN_MEANS(trail, "The line that gets a point at the ground each time the object has gone 0.4 units.");
}

void Courier::OnFirstFrame() {
    // The goal's position is read once, so moving the goal later does not redirect the agent.
    GetComponent<NavMeshAgent>()->SetDestination(goal->Position());
}

void Courier::OnFrameEnd() {
    constexpr float kStride = 0.4f;
    const Vector3 footprint = GetTransform()->Position().WithY(0.1f);
    // The empty test comes first because Last needs a point; it also records the starting place.
    // Both points lie at height 0.1, so only ground distance counts: 0.3 units adds nothing, 0.5
    // adds a point.
    if (trail->points.IsEmpty() || Vector3::Distance(trail->points.Last(), footprint) > kStride) {
        trail->points.Add(footprint);
    }
}

void Panel::Report() {
    for (auto place : watched) {
        LogInfo(Describe(place));
    }
}

void Panel::OnFrame() {
    if (Input::KeyPressed(kReportKey)) {
        Report();
    }
    if (Input::KeyPressed(kThrowKey)) {
        Throw();
    }
}

void Panel::Throw() {
    // Pushing 0.1 off the body's position in x and z makes it tumble as it rises. As an impulse, 7
    // acts at once and is divided by mass: a body of mass 2 gains 3.5 units a second.
    body->AddForceAtPosition({0, 7, 0}, body->GetTransform()->Position() + Vector3(0.1f, 0, 0.1f), ForceMode::Impulse);
    LogInfo("The crate is thrown.");
}

void Panel::OnDrawGUI() {
    constexpr float kRowHeight = 26;
    Rect row(32, 30, 226, kRowHeight);
    // The two extra rows make room for the button and the margins. With three objects the box
    // spans y 20 to 150, the labels start at 30, 56 and 82, and the button fills 112 to 138.
    ImmediateGUI::Box(Rect(20, 20, 250, static_cast<float>(watched.Count() + 2) * kRowHeight));
    for (auto place : watched) {
        ImmediateGUI::Label(row, Describe(place));
        row.y += kRowHeight;
    }
    if (ImmediateGUI::Button(row.Moved({0, 4}), "Throw the crate (T)")) {
        Throw();
    }
}

}  // namespace GameScripts::Tour

namespace GameScripts::Tour {}  // namespace GameScripts::Tour
