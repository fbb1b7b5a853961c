/*
 * Checks that event data can call methods and read, compare or change fields by name, limited to
 * what a class has registered. CallsProbe is the target, and the small builders below it make the
 * parameters, calls, changes and checks that the tests run against it. Failures do not throw out
 * of these calls: they log a warning and give false, an empty value or an unchanged member. The
 * tests therefore take the expected warning from TestLog after a failing call, and compare the
 * probe's state as well.
 */
#include "framework/core/data/data_object.h"
#include "framework/events/calls/event_call_method.h"
#include "framework/events/calls/event_fields.h"
#include "framework/events/calls/get_field_value.h"
#include "framework/events/calls/named_members.h"
#include "framework/events/event_probes.h"
#include "framework/events/values/event_values.h"
#include "support/limit_settings.h"

namespace QarnFramework {

/// What event data may reach of it is what it registers; `Hidden` and `secret` stay out of reach.
class CallsProbe : public Managed {
    QARN_DECLARE(CallsProbe);

public:
    float Add(int a, float b) { return static_cast<float>(a) + b; }
    void Touch() { ++touched; }
    // The text of this exception must reappear in the second line of the logged warning.
    void Fail() { throw std::runtime_error("broken"); }
    void Hidden() { ++touched; }
    static int Twice(int value) { return 2 * value; }
    float Weight() const { return weight; }
    void SetWeight(float value) { weight = value; }

    int touched = 0;
    float amount = 3;
    Vector2 place = Vector2(1, 2);
    List<int> counts{7, 8};
    // Being static, this list can be read by class name without an instance. It is only read here,
    // since a change would carry over to other tests.
    static inline List<int> shelf{1, 2, 3, 4};
    int secret = 0;

private:
    float weight = 0;
};

// Registration decides what is reachable: Hidden and secret are public in C++ but are not listed,
// so a lookup by name fails. Weight is reached through its getter and setter, while the field
// behind it is private.
QARN_CLASS(CallsProbe, Managed) {
    QARN_METHODS(Add, Touch, Fail);
    QARN_STATICS(Twice);
    QARN_PROPERTIES(Weight);
    QARN_FIELDS(touched, amount, place, counts, shelf);
}

namespace {

using CallsTest = EventTest;

// Every kind of value is filled in, so the type alone decides which one is passed. A number of 2
// gives the integer 2, the float 2 and the vector (2, 3, 9).
Ref<EventCallParameter> CallsParameter(ParameterType type, float number) {
    auto parameter = Make<EventCallParameter>();
    parameter->type = type;
    parameter->intValue = Make<EventInteger>(ToInt(number));
    parameter->floatValue = Make<EventFloat>(number);
    parameter->vectorValue = Make<EventVector3>(Vector3(number, number + 1, 9));
    return parameter;
}

Ref<EventCallMethod> CallsMethod(const std::string& name, const List<Ref<EventCallParameter>>& parameters = {}) {
    auto method = Make<EventCallMethod>();
    method->functionName = name;
    method->parameter = parameters;
    return method;
}

Ref<EventChangeField> CallsChange(const std::string& name, ParameterType type, float value) {
    auto change = Make<EventChangeField>();
    change->fieldName = name;
    change->type = type;
    change->intValue = Make<EventInteger>(ToInt(value));
    change->floatValue = Make<EventFloat>(value);
    return change;
}

// The third component is fixed at 5 so that a comparison of two components can be told from one of
// three: a value of 1 gives (1, 2, 5), which agrees with the probe's place in x and y only.
Ref<EventCheckField> CallsCheck(const std::string& name, ParameterType type, float value) {
    auto check = Make<EventCheckField>();
    check->fieldName = name;
    check->type = type;
    check->intValue = Make<EventInteger>(ToInt(value));
    check->floatValue = Make<EventFloat>(value);
    check->vectorValue = Make<EventVector3>(Vector3(value, value + 1, 5));
    return check;
}

TEST_F(CallsTest, RegisteredMethodsAreCalledByNameWithTypedValues) {
    Start();
    auto event = Graph({});
    auto probe = Make<CallsProbe>();
    auto add = CallsMethod("Add", {CallsParameter(ParameterType::Int, 2), CallsParameter(ParameterType::Float, 1.5F)});
    // The integer 2 and the float 1.5 reach Add with their own types and sum to 3.5.
    EXPECT_EQ(add->GetReturnValue(probe, event).Get<float>(), 3.5F);
    auto touch = CallsMethod("Touch");
    EXPECT_TRUE(touch->GetReturnValue(probe, event).IsNone()) << "a method without result gives none";
    EXPECT_TRUE(touch->Call(probe, event));
    // Both ways of calling run the method, once through GetReturnValue and once through Call,
    // hence 2.
    EXPECT_EQ(probe->touched, 2);
    auto twice = CallsMethod("Twice", {CallsParameter(ParameterType::Int, 4)});
    EXPECT_EQ(twice->GetReturnValueStatic("CallsProbe", event).Get<int>(), 8);
    EXPECT_FALSE(CallsMethod("")->Call(probe, event)) << "no name, no message";
    EXPECT_FALSE(touch->Call(nullptr, event));
}

TEST_F(CallsTest, OnlyWhatAClassRegisteredIsReachedAndEveryFailureIsAWarning) {
    Start();
    auto event = Graph({});
    auto probe = Make<CallsProbe>();
    struct Case {
        std::function<bool()> run;
        std::string warning;
    };
    // The cases are lambdas so that each runs inside the loop, right before its own warning is
    // looked for.
    const List<Case> cases{
        {[&] { return CallsMethod("Hidden")->Call(probe, event); },
         "Method not found (QarnFramework.CallsProbe): Hidden"},
        {[&] { return CallsMethod("Fail")->Call(probe, event); },
         "Method call failed (QarnFramework.CallsProbe): Fail\nbroken"},
        {[&] { return CallsMethod("Twice")->CallStatic("NoSuchClass", event); }, "Class not found: NoSuchClass"},
        {[&] { return CallsCheck("secret", ParameterType::Int, 0)->Check(probe, probe->GetClassInfo(), event); },
         "Field not found (QarnFramework.CallsProbe): secret"},
    };
    for (const auto& [run, warning] : cases) {
        EXPECT_FALSE(run()) << warning;
        EXPECT_TRUE(TestLog::TakeWarning(warning)) << warning;
    }
    // Change is judged by its effects here: the warning, and the field that still holds 0.
    CallsChange("secret", ParameterType::Int, 5)->Change(probe, probe->GetClassInfo(), event);
    EXPECT_TRUE(TestLog::TakeWarning("Field not found (QarnFramework.CallsProbe): secret"));
    EXPECT_EQ(probe->secret, 0);
    // Neither the refused Hidden nor the failing Fail has touched the counter.
    EXPECT_EQ(probe->touched, 0);
}

TEST_F(CallsTest, FieldsAndPropertiesChangeAndAFailingEntryLetsTheNextRun) {
    Start();
    auto event = Graph({});
    auto probe = Make<CallsProbe>();
    auto changes = Make<EventChangeFields>();
    auto weight = CallsChange("Weight", ParameterType::Float, 4.5F);
    weight->isProperty = true;
    // The entry that fails comes first, so the two after it prove that one failure does not stop
    // the list.
    changes->field = {CallsChange("missing", ParameterType::Int, 1), CallsChange("touched", ParameterType::Int, 6),
                      weight};
    changes->Change(probe, event);
    EXPECT_TRUE(TestLog::TakeWarning("Field not found (QarnFramework.CallsProbe): missing"));
    EXPECT_EQ(probe->touched, 6);
    EXPECT_EQ(probe->Weight(), 4.5F);
}

TEST_F(CallsTest, AnElementBeyondTheEndGrowsTheListOnlyWhenAskedAndWithinBounds) {
    Start();
    auto event = Graph({});
    struct Case {
        int index;
        bool grow;
        List<int> counts;
        bool warns;
    };
    // The list starts as {7, 8}. Index 1 overwrites the 8. Index 4 with growth fills positions 2
    // and 3 with zeros and puts 5 at the end. Without growth the same index fails, and growth
    // helps neither a negative index nor one far beyond the limit; in these cases the list stays
    // whole and a warning is logged.
    for (const auto& [index, grow, counts, warns] : List<Case>{{1, false, {7, 5}, false},
                                                               {4, true, {7, 8, 0, 0, 5}, false},
                                                               {4, false, {7, 8}, true},
                                                               {-1, true, {7, 8}, true},
                                                               {2000000000, true, {7, 8}, true}}) {
        // Each case needs a new probe, because a change made by the one before would alter the
        // starting list.
        auto probe = Make<CallsProbe>();
        auto change = CallsChange("counts", ParameterType::Int, 5);
        change->isArray = true;
        change->increaseArraySize = grow;
        change->arrayIndex = Make<EventInteger>(index);
        change->Change(probe, probe->GetClassInfo(), event);
        EXPECT_EQ(probe->counts, counts) << index;
        EXPECT_EQ(TestLog::TakeWarning("Field change failed (QarnFramework.CallsProbe): counts"), warns) << index;
    }
}

// A list grows as far as the setting `grownListLength` allows; the change that would grow it further fails with a
// warning that names the limit.
TEST_F(CallsTest, AListGrowsAsFarAsTheSettingAllows) {
    Start();
    auto event = Graph({});
    // Gives the length after one change at the index, on a new probe whose list has two elements.
    const auto grow = [&](int index) {
        auto probe = Make<CallsProbe>();
        auto change = CallsChange("counts", ParameterType::Int, 5);
        change->isArray = true;
        change->increaseArraySize = true;
        change->arrayIndex = Make<EventInteger>(index);
        change->Change(probe, probe->GetClassInfo(), event);
        return probe->counts.Count();
    };
    EXPECT_EQ(Engine::Limits().grownListLength, 1 << 16);
    // The limit is a length, so the last index allowed is one less. With a setting of 3, index 2
    // grows the list to 3 elements, while index 3 would need a fourth and leaves the original 2.
    ForEachSetting(&Engine::InputLimits::grownListLength, {3, 1 << 16}, [&](int setting) {
        EXPECT_EQ(grow(setting - 1), setting);
        // Taking the warnings here also matters for the next check, which compares the whole list
        // of them.
        EXPECT_TRUE(TestLog::TakeWarnings().IsEmpty());
        EXPECT_EQ(grow(setting), 2) << "the list as it was";
        EXPECT_EQ(
            TestLog::TakeWarnings(),
            List<std::string>{"Field change failed (QarnFramework.CallsProbe): counts\nThe index " + ToString(setting) +
                              " lies beyond the largest length, " + ToString(setting) + " (grownListLength).\n"});
    });
}

TEST_F(CallsTest, AMemberMatchesOnlyAValueOfItsOwnKind) {
    Start();
    auto event = Graph({});
    auto probe = Make<CallsProbe>();
    const ClassInfo& type = probe->GetClassInfo();
    // The field is a float holding 3, so a check for the integer 3 fails although the numbers are
    // equal. No conversion is tried between kinds.
    EXPECT_FALSE(CallsCheck("amount", ParameterType::Int, 3)->Check(probe, type, event));
    EXPECT_TRUE(CallsCheck("amount", ParameterType::Float, 3)->Check(probe, type, event));
    EXPECT_TRUE(CallsCheck("place", ParameterType::Vector2, 1)->Check(probe, type, event)) << "z does not count";
    // The Vector2 member does not match a check for three components, even though x and y agree.
    EXPECT_FALSE(CallsCheck("place", ParameterType::Vector3, 1)->Check(probe, type, event));
    auto element = CallsCheck("counts", ParameterType::Int, 8);
    element->isArray = true;
    element->arrayIndex = Make<EventInteger>(1);
    EXPECT_TRUE(element->Check(probe, type, event));
    element->arrayIndex = Make<EventInteger>(5);
    EXPECT_FALSE(element->Check(probe, type, event));
    // An index past the two elements makes a check log the same "Field change failed" text as a
    // change does.
    EXPECT_TRUE(TestLog::TakeWarning("Field change failed (QarnFramework.CallsProbe): counts"));
}

TEST_F(CallsTest, AListOfChecksStopsAsSoonAsItIsDecidedAndAnEmptyOnePasses) {
    Start();
    auto event = Graph({});
    auto probe = Make<CallsProbe>();
    auto checks = Make<EventCheckFields>();
    // With no entries there is nothing to fail, so both modes pass, including the one that asks
    // for one match.
    for (Needed needed : {Needed::All, Needed::One}) {
        checks->needed = needed;
        EXPECT_TRUE(checks->Check(probe, event));
    }
    // The last entry names no member, so reaching it would log.
    checks->field = {CallsCheck("amount", ParameterType::Float, 3), CallsCheck("touched", ParameterType::Int, 1),
                     CallsCheck("missing", ParameterType::Int, 0)};
    // The amount is 3, so the first entry already decides this mode and the other two are not
    // reached.
    checks->needed = Needed::One;
    EXPECT_TRUE(checks->Check(probe, event));
    // The amount passes, then touched is 0 instead of 1. That settles the answer before the
    // missing name is looked up, and so the log stays empty.
    checks->needed = Needed::All;
    EXPECT_FALSE(checks->Check(probe, event));
    EXPECT_TRUE(TestLog::TakeWarnings().IsEmpty());
}

TEST_F(CallsTest, AMethodCheckComparesTheResultAndOneWithoutResultFails) {
    Start();
    auto event = Graph({});
    auto probe = Make<CallsProbe>();
    auto check = Make<EventCheckMethod>();
    check->functionName = "Add";
    check->parameter = {CallsParameter(ParameterType::Int, 1), CallsParameter(ParameterType::Float, 1)};
    check->type = ParameterType::Float;
    check->floatValue = Make<EventFloat>(2.0F);
    EXPECT_TRUE(check->Check(probe, event));
    check->functionName = "Touch";
    // Touch takes no arguments, so those meant for Add must go. What then fails the check is the
    // lack of a result to compare.
    check->parameter = {};
    EXPECT_FALSE(check->Check(probe, event));
}

TEST_F(CallsTest, AReadGivesTheLengthOfAStaticListAndNamesAClassThatIsNoComponent) {
    Start();
    auto event = Graph({});
    auto probe = Make<CallsProbe>();
    auto read = Make<EventGetFieldValue>();
    read->fieldName = "shelf";
    read->isArray = true;
    read->useArrayLength = true;
    // With the length asked for, the read gives the number of elements, 4, and not one of them. A
    // static read needs no instance, only the class name.
    EXPECT_EQ(read->GetValue(nullptr, "CallsProbe", /*isStatic=*/true, event).Get<int>(), 4);
    for (bool isStatic : {false, true}) {
        // The class name is looked up even when an instance is given, so the valid probe does not
        // save the read.
        EXPECT_TRUE(read->GetValue(probe, "NoSuchClass", isStatic, event).IsNone());
        EXPECT_TRUE(TestLog::TakeWarning("Component type not found: NoSuchClass"));
    }
}

TEST_F(CallsTest, OlderPlainValuesBecomeConstants) {
    auto data = Make<DataObject>();
    data->Set("type", static_cast<int>(ParameterType::Vector2));
    data->Set("stringValue", std::string_view(""));
    data->Set("vector2Value", List<float>{1, 2});
    auto parameter = Make<EventCallParameter>();
    parameter->SetData(data);
    // Two stored floats fill x and y of the three-component value, and z becomes 0.
    EXPECT_EQ(parameter->vectorValue->value, Vector3(1, 2, 0));
    auto older = Make<DataObject>();
    older->Set("type", static_cast<int>(ParameterType::Int));
    older->Set("stringValue", std::string_view(""));
    older->Set("intValue", 7);
    // The same parameter is loaded a second time, now with a plain integer that ends up in the
    // constant of intValue.
    parameter->SetData(older);
    EXPECT_EQ(parameter->intValue->value, 7);
}

}  // namespace
}  // namespace QarnFramework
