/*
 * Supplies the out-of-line bodies of InventoryExchangeMenuPart, whose signatures cover opening,
 * closing, focus, selection, drag and transfer events. Each body is one return of Unbuilt::Result,
 * instantiated with the method's declared return type and called with a "Class.Method" label.
 * Arguments and member fields do not reach that call, so the bodies share no state and set no call
 * order among themselves. A changed return type in the header carries through by decltype, whereas
 * a changed parameter or const qualifier must be repeated in the signature, the trailing type and
 * the body.
 */
#include "framework/menu/parts/inventory_exchange_menu_part.h"

#include "unbuilt/unbuilt.h"

// The box is a by-value Ref parameter, and declval models the argument as an rvalue of that type.
// Since the call is unevaluated, no Ref is built or released while the return type is worked out.
auto QarnFramework::Menu::Parts::InventoryExchangeMenuPart::Cancel(Foundation::Ref<QarnFramework::GUIBox> a0)
    -> decltype(std::declval<QarnFramework::Menu::Parts::InventoryExchangeMenuPart&>().Cancel(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Menu::Parts::InventoryExchangeMenuPart&>().Cancel(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>()))>("InventoryExchangeMenuPart.Cancel");
}

// Cancel and Canceled take the same parameter type. When copying one body to the other, change the
// name in both decltypes as well as the label: a leftover name still compiles whenever the two
// return types agree.
auto QarnFramework::Menu::Parts::InventoryExchangeMenuPart::Canceled(Foundation::Ref<QarnFramework::GUIBox> a0)
    -> decltype(std::declval<QarnFramework::Menu::Parts::InventoryExchangeMenuPart&>().Canceled(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Menu::Parts::InventoryExchangeMenuPart&>().Canceled(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>()))>("InventoryExchangeMenuPart.Canceled");
}

auto QarnFramework::Menu::Parts::InventoryExchangeMenuPart::ChangeCombatant(
    Foundation::Ref<QarnFramework::Combatant> a0)
    -> decltype(std::declval<QarnFramework::Menu::Parts::InventoryExchangeMenuPart&>().ChangeCombatant(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    // The argument type here has to stay in step with a0. If only the parameter were changed, this
    // expression would still ask about the old type and either fail to compile or resolve to
    // another overload.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Menu::Parts::InventoryExchangeMenuPart&>()
                                        .ChangeCombatant(std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>(
        "InventoryExchangeMenuPart.ChangeCombatant");
}

// The body does not assign a3, so the caller's audio variable keeps the value it had before the
// call. Callers that read it afterwards need to have initialised it.
auto QarnFramework::Menu::Parts::InventoryExchangeMenuPart::ChoiceDropped(int a0,
                                                                          Foundation::Ref<QarnFramework::GUIBox> a1,
                                                                          Foundation::Ref<QarnFramework::DragInfo> a2,
                                                                          QarnFramework::GUIBoxAudioType& a3)
    -> decltype(std::declval<QarnFramework::Menu::Parts::InventoryExchangeMenuPart&>().ChoiceDropped(
        std::declval<int>(), std::declval<Foundation::Ref<QarnFramework::GUIBox>>(),
        std::declval<Foundation::Ref<QarnFramework::DragInfo>>(), std::declval<QarnFramework::GUIBoxAudioType&>())) {
    // The & in declval<GUIBoxAudioType&>() is required: it yields an lvalue that can bind to the
    // non-const reference a3. Without it the expression would be an rvalue, which such a reference
    // rejects at compile time.
    return Unbuilt::Result<
        decltype(std::declval<QarnFramework::Menu::Parts::InventoryExchangeMenuPart&>().ChoiceDropped(
            std::declval<int>(), std::declval<Foundation::Ref<QarnFramework::GUIBox>>(),
            std::declval<Foundation::Ref<QarnFramework::DragInfo>>(),
            std::declval<QarnFramework::GUIBoxAudioType&>()))>("InventoryExchangeMenuPart.ChoiceDropped");
}

// The int comes first and the box second, and both declval lists must keep that order.
// declval<int>() has type int&&, which still initialises the by-value int a0.
auto QarnFramework::Menu::Parts::InventoryExchangeMenuPart::ChoiceSelected(int a0,
                                                                           Foundation::Ref<QarnFramework::GUIBox> a1)
    -> decltype(std::declval<QarnFramework::Menu::Parts::InventoryExchangeMenuPart&>().ChoiceSelected(
        std::declval<int>(), std::declval<Foundation::Ref<QarnFramework::GUIBox>>())) {
    return Unbuilt::Result<
        decltype(std::declval<QarnFramework::Menu::Parts::InventoryExchangeMenuPart&>().ChoiceSelected(
            std::declval<int>(), std::declval<Foundation::Ref<QarnFramework::GUIBox>>()))>(
        "InventoryExchangeMenuPart.ChoiceSelected");
}

// The flag has no influence on the path taken: Close(true) and Close(false) both make the same
// call with the label "InventoryExchangeMenuPart.Close".
auto QarnFramework::Menu::Parts::InventoryExchangeMenuPart::Close(bool a0)
    -> decltype(std::declval<QarnFramework::Menu::Parts::InventoryExchangeMenuPart&>().Close(std::declval<bool>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Menu::Parts::InventoryExchangeMenuPart&>().Close(
        std::declval<bool>()))>("InventoryExchangeMenuPart.Close");
}

// Close does not call Closed in these bodies, so the two are related by name only and one must not
// be taken to follow from the other.
auto QarnFramework::Menu::Parts::InventoryExchangeMenuPart::Closed(Foundation::Ref<QarnFramework::GUIBox> a0)
    -> decltype(std::declval<QarnFramework::Menu::Parts::InventoryExchangeMenuPart&>().Closed(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Menu::Parts::InventoryExchangeMenuPart&>().Closed(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>()))>("InventoryExchangeMenuPart.Closed");
}

auto QarnFramework::Menu::Parts::InventoryExchangeMenuPart::CombatantChoiceClosed(bool a0)
    -> decltype(std::declval<QarnFramework::Menu::Parts::InventoryExchangeMenuPart&>().CombatantChoiceClosed(
        std::declval<bool>())) {
    // The class-qualified name in the label is a plain string literal that the compiler does not
    // compare with the method. Renaming the method therefore breaks the decltypes visibly but
    // leaves the label stale unless it is edited by hand.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Menu::Parts::InventoryExchangeMenuPart&>()
                                        .CombatantChoiceClosed(std::declval<bool>()))>(
        "InventoryExchangeMenuPart.CombatantChoiceClosed");
}

// The trailing return type sits after the qualified method name, so it is checked as part of the
// member's declaration. That is why the expression may name a method of the class even if the
// header makes it private.
auto QarnFramework::Menu::Parts::InventoryExchangeMenuPart::CreateTypeChoices()
    -> decltype(std::declval<QarnFramework::Menu::Parts::InventoryExchangeMenuPart&>().CreateTypeChoices()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Menu::Parts::InventoryExchangeMenuPart&>()
                                        .CreateTypeChoices())>("InventoryExchangeMenuPart.CreateTypeChoices");
}

// The drop methods differ by target: this one takes only the DragInfo, DroppedOnCombatant adds a
// Combatant, DroppedToWorld adds a Vector3, and ChoiceDropped adds an int, a box and an audio
// type. None of them forwards to another, so a change to one does not spread to the rest.
auto QarnFramework::Menu::Parts::InventoryExchangeMenuPart::Dropped(Foundation::Ref<QarnFramework::DragInfo> a0)
    -> decltype(std::declval<QarnFramework::Menu::Parts::InventoryExchangeMenuPart&>().Dropped(
        std::declval<Foundation::Ref<QarnFramework::DragInfo>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Menu::Parts::InventoryExchangeMenuPart&>().Dropped(
        std::declval<Foundation::Ref<QarnFramework::DragInfo>>()))>("InventoryExchangeMenuPart.Dropped");
}

// The target comes before the DragInfo, as in DroppedToWorld. The two Refs have different type
// arguments, so keep the same order in the parameter list and in both declval lists.
auto QarnFramework::Menu::Parts::InventoryExchangeMenuPart::DroppedOnCombatant(
    Foundation::Ref<QarnFramework::Combatant> a0, Foundation::Ref<QarnFramework::DragInfo> a1)
    -> decltype(std::declval<QarnFramework::Menu::Parts::InventoryExchangeMenuPart&>().DroppedOnCombatant(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<QarnFramework::DragInfo>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Menu::Parts::InventoryExchangeMenuPart&>()
                                        .DroppedOnCombatant(std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
                                                            std::declval<Foundation::Ref<QarnFramework::DragInfo>>()))>(
        "InventoryExchangeMenuPart.DroppedOnCombatant");
}

// The vector is passed by value, so nothing done to a0 could alter the caller's copy. declval
// needs no constructor either, which lets the type query work whether or not Engine::Vector3 can
// be default-constructed.
auto QarnFramework::Menu::Parts::InventoryExchangeMenuPart::DroppedToWorld(Engine::Vector3 a0,
                                                                           Foundation::Ref<QarnFramework::DragInfo> a1)
    -> decltype(std::declval<QarnFramework::Menu::Parts::InventoryExchangeMenuPart&>().DroppedToWorld(
        std::declval<Engine::Vector3>(), std::declval<Foundation::Ref<QarnFramework::DragInfo>>())) {
    return Unbuilt::Result<
        decltype(std::declval<QarnFramework::Menu::Parts::InventoryExchangeMenuPart&>().DroppedToWorld(
            std::declval<Engine::Vector3>(), std::declval<Foundation::Ref<QarnFramework::DragInfo>>()))>(
        "InventoryExchangeMenuPart.DroppedToWorld");
}

// With no parameters, the receiver is the only operand: declval of a class reference takes the
// place of *this, and no menu part is constructed to answer the type query.
auto QarnFramework::Menu::Parts::InventoryExchangeMenuPart::FocusFirst()
    -> decltype(std::declval<QarnFramework::Menu::Parts::InventoryExchangeMenuPart&>().FocusFirst()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Menu::Parts::InventoryExchangeMenuPart&>()
                                        .FocusFirst())>("InventoryExchangeMenuPart.FocusFirst");
}

// FocusGained and FocusLost take the same box type, and neither records anything in a field.
// IsFocused therefore learns nothing from them; its answer comes from its own Result call.
auto QarnFramework::Menu::Parts::InventoryExchangeMenuPart::FocusGained(Foundation::Ref<QarnFramework::GUIBox> a0)
    -> decltype(std::declval<QarnFramework::Menu::Parts::InventoryExchangeMenuPart&>().FocusGained(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Menu::Parts::InventoryExchangeMenuPart&>().FocusGained(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>()))>("InventoryExchangeMenuPart.FocusGained");
}

auto QarnFramework::Menu::Parts::InventoryExchangeMenuPart::FocusLost(Foundation::Ref<QarnFramework::GUIBox> a0)
    -> decltype(std::declval<QarnFramework::Menu::Parts::InventoryExchangeMenuPart&>().FocusLost(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Menu::Parts::InventoryExchangeMenuPart&>().FocusLost(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>()))>("InventoryExchangeMenuPart.FocusLost");
}

// The const in the declval receiver must match the const after the parameter list. With a
// non-const receiver, overload resolution would prefer a non-const GetShop if one were declared,
// and that one could return a different type.
auto QarnFramework::Menu::Parts::InventoryExchangeMenuPart::GetShop() const
    -> decltype(std::declval<const QarnFramework::Menu::Parts::InventoryExchangeMenuPart&>().GetShop()) {
    return Unbuilt::Result<decltype(std::declval<const QarnFramework::Menu::Parts::InventoryExchangeMenuPart&>()
                                        .GetShop())>("InventoryExchangeMenuPart.GetShop");
}

// Both arguments have the same type, so the compiler cannot catch a swapped pair and their order
// is part of the contract. No body here stores either one, so the later methods do not see what
// was passed to Init.
auto QarnFramework::Menu::Parts::InventoryExchangeMenuPart::Init(Foundation::Ref<QarnFramework::IInventoryExchange> a0,
                                                                 Foundation::Ref<QarnFramework::IInventoryExchange> a1)
    -> decltype(std::declval<QarnFramework::Menu::Parts::InventoryExchangeMenuPart&>().Init(
        std::declval<Foundation::Ref<QarnFramework::IInventoryExchange>>(),
        std::declval<Foundation::Ref<QarnFramework::IInventoryExchange>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Menu::Parts::InventoryExchangeMenuPart&>().Init(
        std::declval<Foundation::Ref<QarnFramework::IInventoryExchange>>(),
        std::declval<Foundation::Ref<QarnFramework::IInventoryExchange>>()))>("InventoryExchangeMenuPart.Init");
}

// IsBuyAll and IsSellAll are separate queries and neither is derived from the other, so this code
// sets no rule that they exclude each other.
auto QarnFramework::Menu::Parts::InventoryExchangeMenuPart::IsBuyAll() const
    -> decltype(std::declval<const QarnFramework::Menu::Parts::InventoryExchangeMenuPart&>().IsBuyAll()) {
    return Unbuilt::Result<decltype(std::declval<const QarnFramework::Menu::Parts::InventoryExchangeMenuPart&>()
                                        .IsBuyAll())>("InventoryExchangeMenuPart.IsBuyAll");
}

// The result is obtained apart from IsOpened, not as its negation. A caller that needs both
// answers should ask both rather than infer one from the other.
auto QarnFramework::Menu::Parts::InventoryExchangeMenuPart::IsClosed()
    -> decltype(std::declval<QarnFramework::Menu::Parts::InventoryExchangeMenuPart&>().IsClosed()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Menu::Parts::InventoryExchangeMenuPart&>().IsClosed())>(
        "InventoryExchangeMenuPart.IsClosed");
}

auto QarnFramework::Menu::Parts::InventoryExchangeMenuPart::IsFocused()
    -> decltype(std::declval<QarnFramework::Menu::Parts::InventoryExchangeMenuPart&>().IsFocused()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Menu::Parts::InventoryExchangeMenuPart&>()
                                        .IsFocused())>("InventoryExchangeMenuPart.IsFocused");
}

auto QarnFramework::Menu::Parts::InventoryExchangeMenuPart::IsOpened()
    -> decltype(std::declval<QarnFramework::Menu::Parts::InventoryExchangeMenuPart&>().IsOpened()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Menu::Parts::InventoryExchangeMenuPart&>().IsOpened())>(
        "InventoryExchangeMenuPart.IsOpened");
}

auto QarnFramework::Menu::Parts::InventoryExchangeMenuPart::IsSellAll() const
    -> decltype(std::declval<const QarnFramework::Menu::Parts::InventoryExchangeMenuPart&>().IsSellAll()) {
    return Unbuilt::Result<decltype(std::declval<const QarnFramework::Menu::Parts::InventoryExchangeMenuPart&>()
                                        .IsSellAll())>("InventoryExchangeMenuPart.IsSellAll");
}

// As a const member this cannot assign the part's non-mutable fields. An edit that has to do so
// must drop const in the header, in this signature and in both declval receivers together.
auto QarnFramework::Menu::Parts::InventoryExchangeMenuPart::MenuUser() const
    -> decltype(std::declval<const QarnFramework::Menu::Parts::InventoryExchangeMenuPart&>().MenuUser()) {
    return Unbuilt::Result<decltype(std::declval<const QarnFramework::Menu::Parts::InventoryExchangeMenuPart&>()
                                        .MenuUser())>("InventoryExchangeMenuPart.MenuUser");
}

// The item box type belongs to the nested Menu::Parts namespace, unlike GUIBox and DragInfo, which
// sit directly in QarnFramework. The box is not dereferenced here, so what it refers to has no
// bearing on the path taken.
auto QarnFramework::Menu::Parts::InventoryExchangeMenuPart::OtherSide(
    Foundation::Ref<QarnFramework::Menu::Parts::InventoryExchangeItemBox> a0) const
    -> decltype(std::declval<const QarnFramework::Menu::Parts::InventoryExchangeMenuPart&>().OtherSide(
        std::declval<Foundation::Ref<QarnFramework::Menu::Parts::InventoryExchangeItemBox>>())) {
    return Unbuilt::Result<
        decltype(std::declval<const QarnFramework::Menu::Parts::InventoryExchangeMenuPart&>().OtherSide(
            std::declval<Foundation::Ref<QarnFramework::Menu::Parts::InventoryExchangeItemBox>>()))>(
        "InventoryExchangeMenuPart.OtherSide");
}

// The name reads as an action, yet the method is const, so its body cannot directly alter the
// part's ordinary fields.
auto QarnFramework::Menu::Parts::InventoryExchangeMenuPart::PauseGame() const
    -> decltype(std::declval<const QarnFramework::Menu::Parts::InventoryExchangeMenuPart&>().PauseGame()) {
    return Unbuilt::Result<decltype(std::declval<const QarnFramework::Menu::Parts::InventoryExchangeMenuPart&>()
                                        .PauseGame())>("InventoryExchangeMenuPart.PauseGame");
}

// The quantity a1 is not range-checked and the mode a2 is not branched on: values such as -1, 0 or
// 5 with any mode lead to the same single call.
auto QarnFramework::Menu::Parts::InventoryExchangeMenuPart::QuantityCallback(
    Foundation::Ref<QarnFramework::IShortcut> a0, int a1, QarnFramework::QuantitySelectionMode a2)
    -> decltype(std::declval<QarnFramework::Menu::Parts::InventoryExchangeMenuPart&>().QuantityCallback(
        std::declval<Foundation::Ref<QarnFramework::IShortcut>>(), std::declval<int>(),
        std::declval<QarnFramework::QuantitySelectionMode>())) {
    return Unbuilt::Result<
        decltype(std::declval<QarnFramework::Menu::Parts::InventoryExchangeMenuPart&>().QuantityCallback(
            std::declval<Foundation::Ref<QarnFramework::IShortcut>>(), std::declval<int>(),
            std::declval<QarnFramework::QuantitySelectionMode>()))>("InventoryExchangeMenuPart.QuantityCallback");
}

// Refresh and ResetSelection are independent: neither calls the other, so code that wants both
// effects has to call both.
auto QarnFramework::Menu::Parts::InventoryExchangeMenuPart::Refresh()
    -> decltype(std::declval<QarnFramework::Menu::Parts::InventoryExchangeMenuPart&>().Refresh()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Menu::Parts::InventoryExchangeMenuPart&>().Refresh())>(
        "InventoryExchangeMenuPart.Refresh");
}

auto QarnFramework::Menu::Parts::InventoryExchangeMenuPart::ResetSelection()
    -> decltype(std::declval<QarnFramework::Menu::Parts::InventoryExchangeMenuPart&>().ResetSelection()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Menu::Parts::InventoryExchangeMenuPart&>()
                                        .ResetSelection())>("InventoryExchangeMenuPart.ResetSelection");
}

// ChoiceSelected, SelectionChanged and TabChanged share the same (int, box) parameter list.
// Passing the wrong one as a handler would still type-check if their return types agree, so check
// the name when wiring them.
auto QarnFramework::Menu::Parts::InventoryExchangeMenuPart::SelectionChanged(int a0,
                                                                             Foundation::Ref<QarnFramework::GUIBox> a1)
    -> decltype(std::declval<QarnFramework::Menu::Parts::InventoryExchangeMenuPart&>().SelectionChanged(
        std::declval<int>(), std::declval<Foundation::Ref<QarnFramework::GUIBox>>())) {
    return Unbuilt::Result<
        decltype(std::declval<QarnFramework::Menu::Parts::InventoryExchangeMenuPart&>().SelectionChanged(
            std::declval<int>(), std::declval<Foundation::Ref<QarnFramework::GUIBox>>()))>(
        "InventoryExchangeMenuPart.SelectionChanged");
}

// This overload does not forward to the MenuScreen one, nor the reverse, although both pass the
// same label. A change made to one Show has to be considered for the other as well.
auto QarnFramework::Menu::Parts::InventoryExchangeMenuPart::Show()
    -> decltype(std::declval<QarnFramework::Menu::Parts::InventoryExchangeMenuPart&>().Show()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Menu::Parts::InventoryExchangeMenuPart&>().Show())>(
        "InventoryExchangeMenuPart.Show");
}

auto QarnFramework::Menu::Parts::InventoryExchangeMenuPart::Show(Foundation::Ref<QarnFramework::MenuScreen> a0)
    -> decltype(std::declval<QarnFramework::Menu::Parts::InventoryExchangeMenuPart&>().Show(
        std::declval<Foundation::Ref<QarnFramework::MenuScreen>>())) {
    // The MenuScreen declval is what ties this expression to the one-argument overload. Leaving it
    // out would still compile, but would silently take the return type of the parameterless Show.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Menu::Parts::InventoryExchangeMenuPart&>().Show(
        std::declval<Foundation::Ref<QarnFramework::MenuScreen>>()))>("InventoryExchangeMenuPart.Show");
}

// No call is made to DescriptionMenuPart::Show from here; the link between the two classes is in
// the wording of the name only.
auto QarnFramework::Menu::Parts::InventoryExchangeMenuPart::ShowFirstDescription()
    -> decltype(std::declval<QarnFramework::Menu::Parts::InventoryExchangeMenuPart&>().ShowFirstDescription()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Menu::Parts::InventoryExchangeMenuPart&>()
                                        .ShowFirstDescription())>("InventoryExchangeMenuPart.ShowFirstDescription");
}

auto QarnFramework::Menu::Parts::InventoryExchangeMenuPart::TabChanged(int a0,
                                                                       Foundation::Ref<QarnFramework::GUIBox> a1)
    -> decltype(std::declval<QarnFramework::Menu::Parts::InventoryExchangeMenuPart&>().TabChanged(
        std::declval<int>(), std::declval<Foundation::Ref<QarnFramework::GUIBox>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Menu::Parts::InventoryExchangeMenuPart&>().TabChanged(
        std::declval<int>(), std::declval<Foundation::Ref<QarnFramework::GUIBox>>()))>(
        "InventoryExchangeMenuPart.TabChanged");
}

// No counter or elapsed time is kept between calls, so each Tick makes one Result call regardless
// of how often it has run before.
auto QarnFramework::Menu::Parts::InventoryExchangeMenuPart::Tick(Foundation::Ref<QarnFramework::GUIBox> a0)
    -> decltype(std::declval<QarnFramework::Menu::Parts::InventoryExchangeMenuPart&>().Tick(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Menu::Parts::InventoryExchangeMenuPart&>().Tick(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>()))>("InventoryExchangeMenuPart.Tick");
}

// The list a1 is taken by value and there is no loop over it. An empty list and one with 50
// shortcuts both lead to exactly one Result call, and no item box is compared or changed on the
// way.
auto QarnFramework::Menu::Parts::InventoryExchangeMenuPart::TransferAll(
    Foundation::Ref<QarnFramework::Menu::Parts::InventoryExchangeItemBox> a0,
    Foundation::List<Foundation::Ref<QarnFramework::IInventoryShortcut>> a1)
    -> decltype(std::declval<QarnFramework::Menu::Parts::InventoryExchangeMenuPart&>().TransferAll(
        std::declval<Foundation::Ref<QarnFramework::Menu::Parts::InventoryExchangeItemBox>>(),
        std::declval<Foundation::List<Foundation::Ref<QarnFramework::IInventoryShortcut>>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Menu::Parts::InventoryExchangeMenuPart&>().TransferAll(
        std::declval<Foundation::Ref<QarnFramework::Menu::Parts::InventoryExchangeItemBox>>(),
        std::declval<Foundation::List<Foundation::Ref<QarnFramework::IInventoryShortcut>>>()))>(
        "InventoryExchangeMenuPart.TransferAll");
}

// Not const-qualified, so its receiver is a plain reference, in contrast to GetShop and MenuUser.
// Keep the two declval receivers in line with the header if that qualifier changes.
auto QarnFramework::Menu::Parts::InventoryExchangeMenuPart::TypeDataType()
    -> decltype(std::declval<QarnFramework::Menu::Parts::InventoryExchangeMenuPart&>().TypeDataType()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Menu::Parts::InventoryExchangeMenuPart&>()
                                        .TypeDataType())>("InventoryExchangeMenuPart.TypeDataType");
}
