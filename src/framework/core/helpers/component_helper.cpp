/*
 * Searches scene objects for components, by class name or by type, and turns what it finds into
 * combatants, displayed content or text codes, or switches sounds, particles, renderers and
 * colliders. The content and text code lookups try their sources in a fixed order and the first
 * match wins, so the order of the blocks is part of the behavior. The variants for object lists
 * walk the list and apply the same kind of lookup to each entry. The local helpers that climb to
 * the root dereference their object, which is why the public methods test for a missing object
 * first.
 */
#include "framework/core/helpers/component_helper.h"

#include "engine/animation/particle_system.h"
#include "engine/audio/audio_source.h"
#include "engine/gui/retained/rectangle_transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody_base.h"
#include "engine/render/projector.h"
#include "engine/render/renderer.h"
#include "framework/battle/grid/battle_grid_cell_component.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/scene/combatant_component.h"
#include "framework/core/engine_wrapper.h"
#include "framework/core/play_trace.h"
#include "framework/core/qarn.h"
#include "framework/core/records/reflection_type_handler.h"
#include "framework/game/audio/audio_channel.h"
#include "framework/game/audio/audio_handler.h"
#include "framework/game/interactions/base_interaction.h"
#include "framework/game/scenes/scene_object_component.h"
#include "framework/items/shortcuts/shortcut_interfaces.h"
#include "framework/items/trade/item_collector.h"

namespace QarnFramework {

namespace {

/// The component class of that name, or none.
const ClassInfo* ComponentClass(const std::string& componentName) {
    return ReflectionTypeHandler::GetType(componentName, Component::classInfo);
}

// A missing object and a name that is no component class both end in null, so a caller can't tell
// them from a component that was not found.
Ref<Component> FindByName(Ref<WorldObject> object, const std::string& componentName, SearchScope scope) {
    const ClassInfo* type = object ? ComponentClass(componentName) : nullptr;
    return type ? object->FindComponentOfClass(*type, scope) : nullptr;
}

// The object must not be null. An object without a parent is its own root.
WorldObject* RootOf(Ref<WorldObject> object) {
    return object->GetTransform()->Root()->Object().Get();
}

/// On the object, or with `inChildren` the first in its subtree and then in its root's subtree.
template <class T>
Ref<T> FindOnOrBelow(Ref<WorldObject> object, bool inChildren) {
    if (!inChildren) {
        return FindComponent<T>(object.Get(), SearchScope::Self);
    }
    // The subtree goes first so that the object's own component wins over another one under the
    // same root. The second search covers the whole hierarchy, so a hit on a weapon below a
    // character also finds a component on the character itself, or on a sibling branch. The
    // enabled state is not looked at.
    auto found = FindComponent<T>(object.Get(), SearchScope::Children);
    return found ? found : FindComponent<T>(RootOf(object), SearchScope::Children);
}

// Unlike `FindOnOrBelow`, this stays within the object's subtree and does not go on to the root.
template <class T>
List<Ref<T>> Gathered(Ref<WorldObject> object, bool inChildren) {
    return FindComponents<T>(object.Get(), inChildren ? SearchScope::Children : SearchScope::Self);
}

// Tests the component's own switch, not whether its object is active; `GetNearest` tests that
// separately.
bool IsUsable(const Ref<Component>& component) {
    return component && component->IsEnabled();
}

/// What an item collector that is not a box shows: the first thing that it holds.
Ref<IContent> CollectedContent(Ref<ItemCollector> collector) {
    if (!collector || collector->collectionType == CollectionType::Box) {
        return nullptr;
    }
    return collector->ItemList().GetOr(0);
}

Ref<IContent> SceneObjectContent(Ref<WorldObject> object, bool inChildren) {
    for (auto component : Gathered<SceneObjectComponent>(object, inChildren)) {
        if (IsUsable(component)) {
            // A usable component without a scene object does not end the search; the next one gets
            // its turn.
            if (auto content = component->GetSceneObject()) {
                return content;
            }
        }
    }
    return nullptr;
}

// The first enabled collector that is not a box decides the result, even when it has nothing to
// show. Later collectors are then not asked.
Ref<IContent> CollectorContent(Ref<WorldObject> object, bool inChildren) {
    for (auto collector : Gathered<ItemCollector>(object, inChildren)) {
        if (IsUsable(collector) && collector->collectionType != CollectionType::Box) {
            return CollectedContent(collector);
        }
    }
    return nullptr;
}

// Handles objects that pass an interaction on to a collector elsewhere. The enabled test applies
// to the forwarder, the box test to the collector that it points to. A forwarder to another kind
// of interaction fails the cast and is skipped.
Ref<IContent> ForwardedContent(Ref<WorldObject> object, bool inChildren) {
    for (auto forwarder : Gathered<InteractionForwarder>(object, inChildren)) {
        auto collector = As<ItemCollector>(forwarder->baseInteraction);
        if (IsUsable(forwarder) && collector && collector->collectionType != CollectionType::Box) {
            return CollectedContent(collector);
        }
    }
    return nullptr;
}

// Searches the object and what is below it, without the step up to the root that combatant lookups
// make.
Ref<SceneObjectComponent> FirstUsableSceneObject(Ref<WorldObject> object) {
    for (auto component : FindComponents<SceneObjectComponent>(object.Get(), SearchScope::Children)) {
        if (IsUsable(component)) {
            return component;
        }
    }
    return nullptr;
}

void StartOrStopParticles(Ref<WorldObject> object, bool emit) {
    for (auto particles : FindComponents<ParticleSystem>(object.Get(), SearchScope::Children)) {
        if (emit) {
            particles->Play();
        } else {
            particles->Stop();
        }
    }
}

}  // namespace

// Leaves the object unchanged when the component is missing, unlike the template `Get<T>`, which
// adds it.
Ref<Component> ComponentHelper::Get(Ref<WorldObject> object, const std::string& componentName) {
    return FindByName(object, componentName, SearchScope::Self);
}

Ref<Component> ComponentHelper::GetInChildren(Ref<WorldObject> object, const std::string& componentName) {
    return FindByName(object, componentName, SearchScope::Children);
}

List<Ref<Component>> ComponentHelper::GetAllInChildren(Ref<WorldObject> object, const std::string& componentName) {
    const ClassInfo* type = object ? ComponentClass(componentName) : nullptr;
    return type ? object->FindComponentsOfClass(*type, SearchScope::Children) : List<Ref<Component>>();
}

Ref<Component> ComponentHelper::GetInParent(Ref<WorldObject> object, const std::string& componentName) {
    return FindByName(object, componentName, SearchScope::Parents);
}

// Adds a component on every call with a known class name, without looking for an existing one. An
// unknown name adds nothing and returns null.
Ref<Component> ComponentHelper::Add(Ref<WorldObject> object, const std::string& componentName) {
    const ClassInfo* type = object ? ComponentClass(componentName) : nullptr;
    return type ? object->AddComponentOfClass(*type) : nullptr;
}

Ref<Component> ComponentHelper::GetNearest(const ComponentFilter& filter, Vector3 position, float maxDistance) {
    Ref<Component> nearest;
    float best = Math::kInfinity;
    for (auto candidate : FindComponents(nullptr, SearchScope::Scene, filter)) {
        if (!IsUsable(candidate) || !candidate->Object()->IsActiveInHierarchy()) {
            continue;
        }
        const float distance = Vector3::Distance(position, candidate->Object()->GetTransform()->Position());
        // The limit is inclusive, and the strict comparison keeps the earlier candidate on a tie.
        // With a limit of 4 and distances 5, 3 and 3, the 5 is rejected, the first 3 is taken and
        // the second does not replace it. Testing `!nearest` lets a first candidate through even
        // when its distance equals the infinite start value.
        if (distance <= maxDistance && (!nearest || distance < best)) {
            best = distance;
            nearest = candidate;
        }
    }
    return nearest;
}

// Looks at the object, then below it, then above it, and the first component found settles the
// answer. The grid cell is asked only when none of the three has a combatant component, and only
// on the object itself.
Ref<Combatant> ComponentHelper::GetCombatant(Ref<WorldObject> object) {
    if (!object) {
        return nullptr;
    }
    for (SearchScope scope : {SearchScope::Self, SearchScope::Children, SearchScope::Parents}) {
        if (auto component = FindComponent<CombatantComponent>(object.Get(), scope)) {
            return component->Combatant();
        }
    }
    auto cell = FindComponent<BattleGridCellComponent>(object.Get(), SearchScope::Self);
    return cell ? cell->Combatant() : nullptr;
}

// The result can be longer than the input, since a cell adds all that it reports, and can hold
// duplicates: two objects under the same root may both lead to the same combatant.
List<Ref<Combatant>> ComponentHelper::GetCombatants(const Objects& objects) {
    List<Ref<Combatant>> combatants;
    for (auto object : objects) {
        if (!object) {
            continue;
        }
        if (auto component = FindOnOrBelow<CombatantComponent>(object, /*inChildren=*/true)) {
            combatants.Add(component->Combatant());
        } else if (auto cell = FindComponent<BattleGridCellComponent>(object.Get(), SearchScope::Self);
                   cell && !cell->IsEmpty()) {
            cell->GetCombatants(combatants, {});
        }
    }
    return combatants;
}

Ref<Combatant> ComponentHelper::GetFirstCombatant(const Objects& objects) {
    for (auto object : objects) {
        if (!object) {
            continue;
        }
        auto component = FindOnOrBelow<CombatantComponent>(object, /*inChildren=*/true);
        // A component without a combatant does not end the search here: the object's cell is tried
        // next, then the following objects.
        if (component && component->Combatant()) {
            return component->Combatant();
        }
        auto cell = FindComponent<BattleGridCellComponent>(object.Get(), SearchScope::Self);
        if (cell && cell->Combatant()) {
            return cell->Combatant();
        }
    }
    return nullptr;
}

// The combatant must not be null. One without an object in the scene stands for itself; otherwise
// its object goes through the full lookup below.
Ref<IContent> ComponentHelper::GetContent(Ref<Combatant> combatant) {
    auto object = combatant->WorldObject();
    return object ? GetContent(object, /*inChildren=*/true) : Ref<IContent>(combatant);
}

Ref<IContent> ComponentHelper::GetContent(Ref<WorldObject> object, bool inChildren) {
    if (!object) {
        return nullptr;
    }
    // A combatant component ends the lookup whatever it returns, so scene objects, collectors and
    // cells count only on objects without one. The steps after it go on to the next source when
    // they come back empty.
    if (auto component = FindOnOrBelow<CombatantComponent>(object, inChildren)) {
        return component->Combatant();
    }
    if (auto content = SceneObjectContent(object, inChildren)) {
        return content;
    }
    if (auto content = CollectorContent(object, inChildren)) {
        return content;
    }
    if (auto content = ForwardedContent(object, inChildren)) {
        return content;
    }
    auto cell = FindOnOrBelow<BattleGridCellComponent>(object, inChildren);
    return cell ? cell->Combatant() : nullptr;
}

Ref<IContent> ComponentHelper::GetFirstContent(const Objects& objects) {
    for (auto object : objects) {
        // `GetContent` accepts a missing object and returns null for it, so empty list entries
        // need no test here.
        if (auto content = GetContent(object, /*inChildren=*/true)) {
            return content;
        }
    }
    return nullptr;
}

// Follows the order of `GetContent` but leaves out item collectors, and returns the scene object
// component itself instead of the scene object it holds.
Ref<ICustomTextCodes> ComponentHelper::GetTextCodes(Ref<WorldObject> object, bool inChildren) {
    if (!object) {
        return nullptr;
    }
    if (auto component = FindOnOrBelow<CombatantComponent>(object, inChildren)) {
        return component->Combatant();
    }
    for (auto component : Gathered<SceneObjectComponent>(object, inChildren)) {
        if (IsUsable(component)) {
            return component;
        }
    }
    auto cell = FindOnOrBelow<BattleGridCellComponent>(object, inChildren);
    return cell ? cell->Combatant() : nullptr;
}

Ref<ICustomTextCodes> ComponentHelper::GetFirstTextCodes(const Objects& objects) {
    for (auto object : objects) {
        if (auto codes = GetTextCodes(object, /*inChildren=*/true)) {
            return codes;
        }
    }
    return nullptr;
}

Ref<SceneObjectComponent> ComponentHelper::GetSceneObjectComponent(Ref<Managed> source) {
    if (!source) {
        return nullptr;
    }
    // A component that is passed in comes back as it is, even when disabled. For a combatant or an
    // object, the search takes the first enabled one.
    if (auto component = As<SceneObjectComponent>(source)) {
        return component;
    }
    if (auto combatant = As<Combatant>(source)) {
        auto object = combatant->WorldObject();
        return object ? FirstUsableSceneObject(object) : nullptr;
    }
    if (auto object = As<WorldObject>(source)) {
        return FirstUsableSceneObject(object);
    }
    return nullptr;
}

bool ComponentHelper::PlayOneShot(Ref<WorldObject> object, Ref<AudioClip> clip, float volume) {
    if (!object) {
        return false;
    }
    // A sound channel takes precedence over a plain audio source and gets the volume unscaled. Its
    // own result is passed on.
    if (auto channel = object->GetComponent<SoundChannelComponent>()) {
        return channel->PlayOneShot(clip, volume);
    }
    if (auto source = object->GetComponent<AudioSource>()) {
        auto audio = Qarn::Audio();
        // The global sound volume scales the requested one: 0.5 times 0.8 plays at 0.4. Without an
        // audio handler the factor is 1, so the requested volume is used unchanged.
        const float level = (audio ? audio->SoundVolume() : 1) * volume;
        // Only reports sounds that may go unheard, by level or by distance. The clip is played
        // below in either case.
        if (clip && PlayTrace::Events()) {
            const std::string where = "at \"" + object->Name() + "\"";
            if (level <= 0) {
                SoundChannel::TraceUnheard(clip, where, volume, 1);
            } else {
                SoundChannel::TraceOutOfReach(clip, where, *source);
            }
        }
        source->PlayOneShot(clip, level);
        // True means that a source was there to play it, not that the sound can be heard: a level
        // of 0 gives true as well.
        return true;
    }
    return false;
}

void ComponentHelper::EmitParticles(Ref<WorldObject> object, bool emit) {
    if (object) {
        StartOrStopParticles(object, emit);
    }
}

// The object is destroyed with `emit` false too, so this also serves to stop an effect and clear
// it away.
void ComponentHelper::EmitParticles(Ref<WorldObject> object, bool emit, float destroyTime) {
    if (!object) {
        return;
    }
    StartOrStopParticles(object, emit);
    if (destroyTime > 0) {
        EngineWrapper::Destroy(object, destroyTime);
    } else {
        EngineWrapper::Destroy(object);
    }
}

void ComponentHelper::EmitParticlesAfter(Ref<WorldObject> object, bool emit, float time) {
    if (object) {
        Qarn::StartRoutine(EmitParticlesLater(*object, emit, time));
    }
}

// Takes a plain reference, so the waiting routine does not keep the object alive.
Routine ComponentHelper::EmitParticlesLater(WorldObject& object, bool emit, float time) {
    // A negative time counts as 0, so -2 waits no longer than 0 does.
    const auto wait = Seconds(std::max(time, 0.0f));
    co_await wait;
    // The routine ends with its object, so the object is still there.
    StartOrStopParticles(&object, emit);
}

// Switches the drawing components and leaves the objects active, so their other components are not
// touched. Earlier states are not remembered: showing the object enables all renderers and
// projectors below it, including those that were off before it was hidden.
void ComponentHelper::SetVisible(Ref<WorldObject> object, bool isVisible) {
    if (!object) {
        return;
    }
    for (auto renderer : FindComponents<Renderer>(object.Get(), SearchScope::ChildrenWithInactive)) {
        renderer->SetEnabled(isVisible);
    }
    for (auto projector : FindComponents<Projector>(object.Get(), SearchScope::ChildrenWithInactive)) {
        projector->SetEnabled(isVisible);
    }
}

// Uses the `Children` scope, where `SetVisible` asks for inactive children as well.
void ComponentHelper::EnableCollidersInChildren(Ref<WorldObject> object, bool enable) {
    if (!object) {
        return;
    }
    for (auto collider : FindComponents<Collider>(object.Get(), SearchScope::Children)) {
        collider->SetEnabled(enable);
    }
}

void ComponentHelper::EnableComponent(Ref<Component> component, bool enable) {
    // The object's place and its body have no switch: they are left as they are.
    if (component && !Is<Transform>(component) && !Is<RectangleTransform>(component) && !Is<RigidbodyBase>(component)) {
        component->SetEnabled(enable);
    }
}

}  // namespace QarnFramework
