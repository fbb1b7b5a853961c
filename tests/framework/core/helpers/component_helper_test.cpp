/*
 * Exercises component look-ups by distance and by class name, and the switching of components
 * through a common helper. Probes without behaviour stand in the scene at chosen distances or
 * places in the hierarchy, so a result depends only on position, enabled state and parentage.
 */
#include "framework/core/helpers/component_helper.h"

#include "engine/physics/rigidbody.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/scene/world_object.h"
#include "support/engine_test.h"

namespace QarnFramework {

// The class name doubles as the string in the look-ups by name below, so renaming it means
// changing those strings too.
class NearestProbe : public Component {
    QARN_DECLARE(NearestProbe);
};

QARN_CLASS(NearestProbe, Component) {}

namespace {

class ComponentHelperTest : public EngineTest {};

TEST_F(ComponentHelperTest, TheNearestEnabledComponentWinsAndATieGoesToTheFirstFound) {
    // The first two probes are both 3 away from the origin. The disabled and the inactive one are
    // only 1 away, so either would win if it were not passed over.
    auto first = Spawn<NearestProbe>({3, 0, 0});
    auto tied = Spawn<NearestProbe>({-3, 0, 0});
    auto disabled = Spawn<NearestProbe>({1, 0, 0});
    disabled->SetEnabled(false);
    auto inactive = Spawn<NearestProbe>({0, 1, 0});
    inactive->Object()->SetActive(false);

    EXPECT_EQ(ComponentHelper::GetNearest<NearestProbe>({}), first);
    // The limit is inclusive: a probe at exactly 3 is found with a limit of 3, but not with 2.9.
    EXPECT_EQ(ComponentHelper::GetNearest<NearestProbe>({}, 3), first);
    EXPECT_FALSE(ComponentHelper::GetNearest<NearestProbe>({}, 2.9f));
    // From x = -4 the distances are 7 and 1, so the probe found second wins when it is really
    // nearer.
    EXPECT_EQ(ComponentHelper::GetNearest<NearestProbe>({-4, 0, 0}), tied);
}

TEST_F(ComponentHelperTest, LookUpsByNameFindOnlyComponentClasses) {
    auto object = NewObject();
    auto child = NewChild(object);
    auto probe = child->AddComponent<NearestProbe>();
    EXPECT_EQ(ComponentHelper::GetInChildren(object, "NearestProbe"), probe);
    // Get looks at the object alone, and the probe sits on its child.
    EXPECT_FALSE(ComponentHelper::Get(object, "NearestProbe"));
    // The search upwards begins with the object itself, as the probe is on `child` and not on its
    // parent.
    EXPECT_EQ(ComponentHelper::GetInParent(child, "NearestProbe"), probe);
    EXPECT_FALSE(ComponentHelper::GetInChildren(object, "NoSuchProbe"));
    EXPECT_FALSE(ComponentHelper::Add(object, "DataObject"));
    // A null object gives a null result instead of an error, like an unknown name.
    EXPECT_FALSE(ComponentHelper::Get(nullptr, "NearestProbe"));
    // Has to come after the checks above, which rely on the parent having no probe. The count of 2
    // then takes in the parent's own and the child's.
    EXPECT_TRUE(ComponentHelper::Add(object, "NearestProbe"));
    EXPECT_EQ(ComponentHelper::GetAllInChildren(object, "NearestProbe").Count(), 2);
}

TEST_F(ComponentHelperTest, OnlyComponentsWithASwitchOfTheirOwnAreSwitched) {
    auto object = NewObject();
    auto probe = object->AddComponent<NearestProbe>();
    auto body = object->AddComponent<Rigidbody>();
    auto flatBody = NewObject()->AddComponent<Rigidbody2D>();
    for (bool enable : {false, true}) {
        ComponentHelper::EnableComponent(probe, enable);
        EXPECT_EQ(probe->IsEnabled(), enable);
    }
    // These calls must leave the bodies and the transform enabled, and a null component is
    // ignored.
    ComponentHelper::EnableComponent(body, false);
    ComponentHelper::EnableComponent(flatBody, false);
    ComponentHelper::EnableComponent(object->GetTransform(), false);
    ComponentHelper::EnableComponent(nullptr, false);
    EXPECT_TRUE(body->IsEnabled());
    EXPECT_TRUE(flatBody->IsEnabled());
    EXPECT_TRUE(object->GetTransform()->IsEnabled());
}

}  // namespace
}  // namespace QarnFramework
