/*
 * Tests how stores of object variables come to be and who shares them. A component makes a store
 * of its own when local, while components with one objectID reach a common store; a setting either
 * hands out stores directly or puts a component on an object. The initial variables add 1 to a
 * key, so reading 1 means the store was initialised once, and 2 means it happened again. Start
 * comes first in each test, and Step lets the added components reach their first frame.
 */
#include "framework/values/variables/object_variables.h"

#include "engine/scene/world_object.h"
#include "framework/core/qarn.h"
#include "framework/game/saves/save_game_menu_settings.h"
#include "framework/values/variables/adding_setter.h"
#include "framework/values/variables/variable_handler.h"
#include "support/framework_test.h"

namespace QarnFramework {
namespace {

using ObjectVariablesTest = FrameworkTest;

TEST_F(ObjectVariablesTest, ALocalStoreIsInitialisedOnceWhenItsComponentStarts) {
    Start();
    auto object = NewObject("chest");
    auto component = object->AddComponent<ObjectVariablesComponent>();
    component->localVariables = true;
    component->initialVariables = AddOne("looted");
    EXPECT_FALSE(component->HandlerExists());
    Step(2);
    EXPECT_TRUE(component->HandlerExists());
    EXPECT_EQ(ObjectVariablesComponent::Get(object)->GetFloat("looted"), 1.0f);
    // Two calls must give equal results; a new object at each call would compare unequal.
    EXPECT_EQ(component->SelectedData(), component->SelectedData());
    EXPECT_TRUE(ObjectVariablesComponent::Get(NewObject("bare")).IsNull());
}

TEST_F(ObjectVariablesTest, ALocalSettingMakesANewStoreAtEveryCall) {
    Start();
    auto setting = Make<ObjectVariableSetting>();
    setting->isLocal = true;
    setting->initialVariables = AddOne("count");
    auto first = setting->GetHandler();
    auto second = setting->GetHandler();
    EXPECT_NE(first, second);
    EXPECT_EQ(second->GetFloat("count"), 1.0f);

    auto object = NewObject("door");
    auto component = setting->AddComponent(object);
    EXPECT_EQ(component->GetHandler()->GetFloat("count"), 1.0f);
    // A repeated call finds the component it added before. The count staying at 1 below shows that
    // the repeat did not run the initial variables again.
    EXPECT_EQ(setting->AddComponent(object), component);
    EXPECT_EQ(component->GetHandler()->GetFloat("count"), 1.0f);
}

TEST_F(ObjectVariablesTest, ComponentsOfOneObjectIDShareAStoreThatIsInitialisedOnce) {
    Start();
    auto shared = [&](const std::string& name, const std::string& id) {
        auto component = NewObject(name)->AddComponent<ObjectVariablesComponent>();
        component->objectID = id;
        component->initialVariables = AddOne("opened");
        return component;
    };
    auto first = shared("left door", "doors");
    auto second = shared("right door", "doors");
    Step(2);
    EXPECT_EQ(first->GetHandler(), second->GetHandler());
    EXPECT_EQ(second->GetHandler()->GetFloat("opened"), 1.0f) << "the second start found the store made";
    second->alwaysInitialize = true;
    // The flag makes another first frame add to the existing store: 1 + 1 = 2, read here through
    // the other component.
    second->OnFirstFrame();
    EXPECT_EQ(first->GetHandler()->GetFloat("opened"), 2.0f);

    // A setting of another ID does not take over the component on the object.
    auto object = NewObject("gate");
    auto gate = object->AddComponent<ObjectVariablesComponent>();
    gate->objectID = "gate";
    auto setting = Make<ObjectVariableSetting>();
    setting->objectVariablesID = "doors";
    auto added = setting->AddComponent(object);
    EXPECT_NE(added, gate);
    EXPECT_EQ(added->GetHandler(), first->GetHandler());

    // Kept nowhere, a shared store is new and freshly initialised at every request.
    Qarn::SaveGameMenu()->objectVariableOption = SaveOption::None;
    auto unkept = shared("hatch", "hatch");
    EXPECT_NE(unkept->GetHandler(), unkept->GetHandler());
    EXPECT_EQ(unkept->GetHandler()->GetFloat("opened"), 1.0f);
    // Three requests were made above, yet none of them left a store behind.
    EXPECT_FALSE(unkept->HandlerExists());
}

}  // namespace
}  // namespace QarnFramework
