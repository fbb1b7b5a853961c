/*
 * Forwards the methods of KnowledgeShortcut, AIBehaviourShortcut, AIRulesetShortcut and
 * CraftingRecipeShortcut to Unbuilt::Result, and defines constructors with empty bodies for the
 * last three. A method call turns into a return type, looked up from the class declaration at
 * compile time, and a "Class.Method" label, handed over at run time; the answer is returned
 * unchanged. The three constructors do not go through Unbuilt::Result, so building an object and
 * calling its methods follow separate paths. The methods neither call each other nor touch a field
 * here, so no call prepares the ground for another.
 */
#include "framework/items/shortcuts/knowledge_shortcut.h"

#include "unbuilt/unbuilt.h"

// Both parameters have the same type, so the compiler cannot catch callers that swap them. The two
// handles are not compared here either, so passing the same combatant twice takes the same path as
// passing two different ones.
auto QarnFramework::AIBehaviourShortcut::CanTarget(Foundation::Ref<QarnFramework::Combatant> a0,
                                                   Foundation::Ref<QarnFramework::Combatant> a1)
    -> decltype(std::declval<QarnFramework::AIBehaviourShortcut&>().CanTarget(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::AIBehaviourShortcut&>().CanTarget(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("AIBehaviourShortcut.CanTarget");
}

// The lookup is made on AIBehaviourShortcut itself, so if this class declares a different return
// type from AIRulesetShortcut or CraftingRecipeShortcut, the definition follows its own class.
auto QarnFramework::AIBehaviourShortcut::Definition()
    -> decltype(std::declval<QarnFramework::AIBehaviourShortcut&>().Definition()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::AIBehaviourShortcut&>().Definition())>(
        "AIBehaviourShortcut.Definition");
}

auto QarnFramework::AIBehaviourShortcut::GetInfo(Foundation::Ref<QarnFramework::Combatant> a0)
    -> decltype(std::declval<QarnFramework::AIBehaviourShortcut&>().GetInfo(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    // Since decltype of a call keeps references, a method declared to return T& would instantiate
    // Result with T& and not with T.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::AIBehaviourShortcut&>().GetInfo(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("AIBehaviourShortcut.GetInfo");
}

// The list is a by-value parameter, so a List object is initialised for each call even though the
// body does not walk it. An empty list, a list with duplicates and either value of a2 all lead to
// the same call.
auto QarnFramework::AIBehaviourShortcut::Use(Foundation::Ref<QarnFramework::Combatant> a0,
                                             Foundation::List<Foundation::Ref<QarnFramework::Combatant>> a1, bool a2)
    -> decltype(std::declval<QarnFramework::AIBehaviourShortcut&>().Use(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::List<Foundation::Ref<QarnFramework::Combatant>>>(), std::declval<bool>())) {
    // Only the type inside the angle brackets is worked out from the declval expressions; a0, a1
    // and a2 do not appear, so none of them is forwarded.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::AIBehaviourShortcut&>().Use(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::List<Foundation::Ref<QarnFramework::Combatant>>>(), std::declval<bool>()))>(
        "AIBehaviourShortcut.Use");
}

auto QarnFramework::AIRulesetShortcut::CanTarget(Foundation::Ref<QarnFramework::Combatant> a0,
                                                 Foundation::Ref<QarnFramework::Combatant> a1)
    -> decltype(std::declval<QarnFramework::AIRulesetShortcut&>().CanTarget(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    // The body matches AIBehaviourShortcut::CanTarget in form but names a different class in both
    // the type lookup and the label; change both when carrying code from one class to the other.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::AIRulesetShortcut&>().CanTarget(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("AIRulesetShortcut.CanTarget");
}

auto QarnFramework::AIRulesetShortcut::Definition()
    -> decltype(std::declval<QarnFramework::AIRulesetShortcut&>().Definition()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::AIRulesetShortcut&>().Definition())>(
        "AIRulesetShortcut.Definition");
}

// Does not consult Definition for its answer; the two are independent calls that differ in label
// and in the type looked up.
auto QarnFramework::AIRulesetShortcut::GetInfo(Foundation::Ref<QarnFramework::Combatant> a0)
    -> decltype(std::declval<QarnFramework::AIRulesetShortcut&>().GetInfo(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::AIRulesetShortcut&>().GetInfo(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("AIRulesetShortcut.GetInfo");
}

// Does not call CanTarget first, so this body does no target check of its own before handing over.
auto QarnFramework::AIRulesetShortcut::Use(Foundation::Ref<QarnFramework::Combatant> a0,
                                           Foundation::List<Foundation::Ref<QarnFramework::Combatant>> a1, bool a2)
    -> decltype(std::declval<QarnFramework::AIRulesetShortcut&>().Use(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::List<Foundation::Ref<QarnFramework::Combatant>>>(), std::declval<bool>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::AIRulesetShortcut&>().Use(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::List<Foundation::Ref<QarnFramework::Combatant>>>(), std::declval<bool>()))>(
        "AIRulesetShortcut.Use");
}

// Has the same parameters as KnowledgeShortcut::CallCombatantSelection but does not delegate to
// it; the label starts with "CraftingRecipeShortcut", so the two remain distinguishable to
// Unbuilt::Result.
auto QarnFramework::CraftingRecipeShortcut::CallCombatantSelection(Foundation::Ref<QarnFramework::BaseMenuPart> a0,
                                                                   bool a1)
    -> decltype(std::declval<QarnFramework::CraftingRecipeShortcut&>().CallCombatantSelection(
        std::declval<Foundation::Ref<QarnFramework::BaseMenuPart>>(), std::declval<bool>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CraftingRecipeShortcut&>().CallCombatantSelection(
        std::declval<Foundation::Ref<QarnFramework::BaseMenuPart>>(), std::declval<bool>()))>(
        "CraftingRecipeShortcut.CallCombatantSelection");
}

auto QarnFramework::CraftingRecipeShortcut::CanTarget(Foundation::Ref<QarnFramework::Combatant> a0,
                                                      Foundation::Ref<QarnFramework::Combatant> a1)
    -> decltype(std::declval<QarnFramework::CraftingRecipeShortcut&>().CanTarget(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    // The declval types are handles by value, as in the parameter list; writing them as lvalue
    // references would make the lookup use an lvalue argument, which can select a different
    // overload.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CraftingRecipeShortcut&>().CanTarget(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("CraftingRecipeShortcut.CanTarget");
}

auto QarnFramework::CraftingRecipeShortcut::Definition()
    -> decltype(std::declval<QarnFramework::CraftingRecipeShortcut&>().Definition()) {
    // Should the declared return type be void, this return statement remains valid C++ as long as
    // Result<void> also returns void.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CraftingRecipeShortcut&>().Definition())>(
        "CraftingRecipeShortcut.Definition");
}

auto QarnFramework::CraftingRecipeShortcut::GetInfo(Foundation::Ref<QarnFramework::Combatant> a0)
    -> decltype(std::declval<QarnFramework::CraftingRecipeShortcut&>().GetInfo(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CraftingRecipeShortcut&>().GetInfo(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("CraftingRecipeShortcut.GetInfo");
}

// Follows the same three-parameter shape as Use in the two AI classes; a new parameter has to be
// added to the signature, to the trailing return type and to the template argument below.
auto QarnFramework::CraftingRecipeShortcut::Use(Foundation::Ref<QarnFramework::Combatant> a0,
                                                Foundation::List<Foundation::Ref<QarnFramework::Combatant>> a1, bool a2)
    -> decltype(std::declval<QarnFramework::CraftingRecipeShortcut&>().Use(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::List<Foundation::Ref<QarnFramework::Combatant>>>(), std::declval<bool>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CraftingRecipeShortcut&>().Use(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::List<Foundation::Ref<QarnFramework::Combatant>>>(), std::declval<bool>()))>(
        "CraftingRecipeShortcut.Use");
}

// Nothing is computed from a0 here, and the handle is not dereferenced. SellPrice takes the same
// parameter but is a separate call, so neither price is derived from the other in this code.
auto QarnFramework::KnowledgeShortcut::BuyPrice(Foundation::Ref<QarnFramework::Combatant> a0)
    -> decltype(std::declval<QarnFramework::KnowledgeShortcut&>().BuyPrice(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::KnowledgeShortcut&>().BuyPrice(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("KnowledgeShortcut.BuyPrice");
}

auto QarnFramework::KnowledgeShortcut::CallCombatantSelection(Foundation::Ref<QarnFramework::BaseMenuPart> a0, bool a1)
    -> decltype(std::declval<QarnFramework::KnowledgeShortcut&>().CallCombatantSelection(
        std::declval<Foundation::Ref<QarnFramework::BaseMenuPart>>(), std::declval<bool>())) {
    // Uses KnowledgeShortcut for the lookup, so a change to the return type in
    // CraftingRecipeShortcut does not affect this instantiation.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::KnowledgeShortcut&>().CallCombatantSelection(
        std::declval<Foundation::Ref<QarnFramework::BaseMenuPart>>(), std::declval<bool>()))>(
        "KnowledgeShortcut.CallCombatantSelection");
}

// Formats nothing itself: FormatQuantity(1) and FormatQuantity(12) both pass only the label and
// the return type.
auto QarnFramework::KnowledgeShortcut::FormatQuantity(int a0)
    -> decltype(std::declval<QarnFramework::KnowledgeShortcut&>().FormatQuantity(std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::KnowledgeShortcut&>().FormatQuantity(
        std::declval<int>()))>("KnowledgeShortcut.FormatQuantity");
}

auto QarnFramework::KnowledgeShortcut::GetContent()
    -> decltype(std::declval<QarnFramework::KnowledgeShortcut&>().GetContent()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::KnowledgeShortcut&>().GetContent())>(
        "KnowledgeShortcut.GetContent");
}

// GetDescription, GetName and GetShortName are independent of each other here; none falls back to
// another when its text is empty.
auto QarnFramework::KnowledgeShortcut::GetDescription()
    -> decltype(std::declval<QarnFramework::KnowledgeShortcut&>().GetDescription()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::KnowledgeShortcut&>().GetDescription())>(
        "KnowledgeShortcut.GetDescription");
}

auto QarnFramework::KnowledgeShortcut::GetIcon()
    -> decltype(std::declval<QarnFramework::KnowledgeShortcut&>().GetIcon()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::KnowledgeShortcut&>().GetIcon())>(
        "KnowledgeShortcut.GetIcon");
}

auto QarnFramework::KnowledgeShortcut::GetIconTextCode()
    -> decltype(std::declval<QarnFramework::KnowledgeShortcut&>().GetIconTextCode()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::KnowledgeShortcut&>().GetIconTextCode())>(
        "KnowledgeShortcut.GetIconTextCode");
}

auto QarnFramework::KnowledgeShortcut::GetName()
    -> decltype(std::declval<QarnFramework::KnowledgeShortcut&>().GetName()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::KnowledgeShortcut&>().GetName())>(
        "KnowledgeShortcut.GetName");
}

// a0 is not checked against a range or used as an index in this body.
auto QarnFramework::KnowledgeShortcut::GetPortrait(int a0)
    -> decltype(std::declval<QarnFramework::KnowledgeShortcut&>().GetPortrait(std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::KnowledgeShortcut&>().GetPortrait(
        std::declval<int>()))>("KnowledgeShortcut.GetPortrait");
}

// The optional is bound by const reference and never opened, so an optional without a value and
// one holding an empty list are not told apart here. A caller may pass std::nullopt, in which case
// a temporary optional lives until the end of the full call expression.
auto QarnFramework::KnowledgeShortcut::GetPossibleTargets(
    Foundation::Ref<QarnFramework::Combatant> a0,
    std::optional<Foundation::List<Foundation::Ref<QarnFramework::Combatant>>> const& a1)
    -> decltype(std::declval<QarnFramework::KnowledgeShortcut&>().GetPossibleTargets(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<std::optional<Foundation::List<Foundation::Ref<QarnFramework::Combatant>>> const&>())) {
    // The const& belongs in the declval type as well: it makes the lookup use a const lvalue,
    // matching the way the parameter is declared.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::KnowledgeShortcut&>().GetPossibleTargets(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<std::optional<Foundation::List<Foundation::Ref<QarnFramework::Combatant>>> const&>()))>(
        "KnowledgeShortcut.GetPossibleTargets");
}

auto QarnFramework::KnowledgeShortcut::GetShortName()
    -> decltype(std::declval<QarnFramework::KnowledgeShortcut&>().GetShortName()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::KnowledgeShortcut&>().GetShortName())>(
        "KnowledgeShortcut.GetShortName");
}

auto QarnFramework::KnowledgeShortcut::GetTypeContent()
    -> decltype(std::declval<QarnFramework::KnowledgeShortcut&>().GetTypeContent()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::KnowledgeShortcut&>().GetTypeContent())>(
        "KnowledgeShortcut.GetTypeContent");
}

// Accepts an IShortcut handle, not a KnowledgeShortcut, and neither casts nor compares it here.
// Comparing an object with itself takes the same route as comparing it with any other shortcut.
auto QarnFramework::KnowledgeShortcut::IsEqual(Foundation::Ref<QarnFramework::IShortcut> a0)
    -> decltype(std::declval<QarnFramework::KnowledgeShortcut&>().IsEqual(
        std::declval<Foundation::Ref<QarnFramework::IShortcut>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::KnowledgeShortcut&>().IsEqual(
        std::declval<Foundation::Ref<QarnFramework::IShortcut>>()))>("KnowledgeShortcut.IsEqual");
}

auto QarnFramework::KnowledgeShortcut::ItemTypeID()
    -> decltype(std::declval<QarnFramework::KnowledgeShortcut&>().ItemTypeID()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::KnowledgeShortcut&>().ItemTypeID())>(
        "KnowledgeShortcut.ItemTypeID");
}

// Reads nothing from the data object and assigns no field in this body; a0 serves the signature
// only.
auto QarnFramework::KnowledgeShortcut::LoadGame(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::KnowledgeShortcut&>().LoadGame(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::KnowledgeShortcut&>().LoadGame(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>()))>("KnowledgeShortcut.LoadGame");
}

// Reads no count from the object; the value returned is the one Unbuilt::Result supplies for this
// type and label.
auto QarnFramework::KnowledgeShortcut::Quantity()
    -> decltype(std::declval<QarnFramework::KnowledgeShortcut&>().Quantity()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::KnowledgeShortcut&>().Quantity())>(
        "KnowledgeShortcut.Quantity");
}

auto QarnFramework::KnowledgeShortcut::SaveGame()
    -> decltype(std::declval<QarnFramework::KnowledgeShortcut&>().SaveGame()) {
    // Builds no data object here, and does not mirror LoadGame beyond sharing the label format.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::KnowledgeShortcut&>().SaveGame())>(
        "KnowledgeShortcut.SaveGame");
}

auto QarnFramework::KnowledgeShortcut::SellPrice(Foundation::Ref<QarnFramework::Combatant> a0)
    -> decltype(std::declval<QarnFramework::KnowledgeShortcut&>().SellPrice(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::KnowledgeShortcut&>().SellPrice(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("KnowledgeShortcut.SellPrice");
}

auto QarnFramework::KnowledgeShortcut::Sellable()
    -> decltype(std::declval<QarnFramework::KnowledgeShortcut&>().Sellable()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::KnowledgeShortcut&>().Sellable())>(
        "KnowledgeShortcut.Sellable");
}

// Writes no field, and a0 is not clamped: SetQuantity(-1) and SetQuantity(3) make the same call.
auto QarnFramework::KnowledgeShortcut::SetQuantity(int a0)
    -> decltype(std::declval<QarnFramework::KnowledgeShortcut&>().SetQuantity(std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::KnowledgeShortcut&>().SetQuantity(
        std::declval<int>()))>("KnowledgeShortcut.SetQuantity");
}

// Does not call SetQuantity or Quantity, so no amount is subtracted from this object here.
auto QarnFramework::KnowledgeShortcut::Split(int a0)
    -> decltype(std::declval<QarnFramework::KnowledgeShortcut&>().Split(std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::KnowledgeShortcut&>().Split(std::declval<int>()))>(
        "KnowledgeShortcut.Split");
}

auto QarnFramework::KnowledgeShortcut::SympathyChange()
    -> decltype(std::declval<QarnFramework::KnowledgeShortcut&>().SympathyChange()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::KnowledgeShortcut&>().SympathyChange())>(
        "KnowledgeShortcut.SympathyChange");
}

auto QarnFramework::KnowledgeShortcut::TypeID()
    -> decltype(std::declval<QarnFramework::KnowledgeShortcut&>().TypeID()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::KnowledgeShortcut&>().TypeID())>(
        "KnowledgeShortcut.TypeID");
}

// With no initialiser list, the bases and members get their default initialisation, so any base
// needs an accessible default constructor. The two ints are not read and not passed to a base.
QarnFramework::AIBehaviourShortcut::AIBehaviourShortcut(int a0, int a1) {}

// Changing the order or number of the ints affects callers only, since the empty body uses
// neither. AIRulesetShortcut(1, 2) and AIRulesetShortcut(2, 1) run the same code.
QarnFramework::AIRulesetShortcut::AIRulesetShortcut(int a0, int a1) {}

// A value meant to reach a const or reference member would have to go in an initialiser list,
// because such members cannot be set from the body.
QarnFramework::CraftingRecipeShortcut::CraftingRecipeShortcut(int a0, int a1) {}

// The lookup names CraftingRecipeShortcut, so Setting must be visible in that class or one of its
// bases for this to compile.
auto QarnFramework::CraftingRecipeShortcut::Setting()
    -> decltype(std::declval<QarnFramework::CraftingRecipeShortcut&>().Setting()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CraftingRecipeShortcut&>().Setting())>(
        "CraftingRecipeShortcut.Setting");
}

// Independent of Quantity and SetQuantity: neither method consults this one before making its own
// call.
auto QarnFramework::KnowledgeShortcut::CountsQuantity()
    -> decltype(std::declval<QarnFramework::KnowledgeShortcut&>().CountsQuantity()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::KnowledgeShortcut&>().CountsQuantity())>(
        "KnowledgeShortcut.CountsQuantity");
}
