/*
 * Connects the shop screen's inventory access, dialog callbacks, drag and drop, and price queries
 * to Unbuilt::Result, with a label per method. OnConstructed is the exception and forwards to
 * Managed. Methods do not call one another, so checks such as CanCollect are not applied by
 * AddAccess or RemoveAccess on the caller's behalf. Lists passed by reference come back as they
 * went in. No screen state is read or changed by these bodies.
 */
#include "framework/items/trade/shop_screen.h"

#include "unbuilt/unbuilt.h"

// Three bools in a row are easy to swap, and the compiler accepts them in any order. Check the
// declaration before changing a call.
auto QarnFramework::ShopScreen::AddAccess(Foundation::Ref<QarnFramework::IShortcut> a0, bool a1, bool a2, bool a3)
    -> decltype(std::declval<QarnFramework::ShopScreen&>().AddAccess(
        std::declval<Foundation::Ref<QarnFramework::IShortcut>>(), std::declval<bool>(), std::declval<bool>(),
        std::declval<bool>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ShopScreen&>().AddAccess(
        std::declval<Foundation::Ref<QarnFramework::IShortcut>>(), std::declval<bool>(), std::declval<bool>(),
        std::declval<bool>()))>("ShopScreen.AddAccess");
}

// Independent of AddAccess: a caller must ask this first if it wants the check, and pass the same
// shortcut and quantity itself.
auto QarnFramework::ShopScreen::CanCollect(Foundation::Ref<QarnFramework::IShortcut> a0, int a1)
    -> decltype(std::declval<QarnFramework::ShopScreen&>().CanCollect(
        std::declval<Foundation::Ref<QarnFramework::IShortcut>>(), std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ShopScreen&>().CanCollect(
        std::declval<Foundation::Ref<QarnFramework::IShortcut>>(), std::declval<int>()))>("ShopScreen.CanCollect");
}

// Does not call Closed or EventEnded, so cancelling leaves those paths to whoever drives the
// screen.
auto QarnFramework::ShopScreen::Canceled(Foundation::Ref<QarnFramework::GUIBox> a0)
    -> decltype(std::declval<QarnFramework::ShopScreen&>().Canceled(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ShopScreen&>().Canceled(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>()))>("ShopScreen.Canceled");
}

// a0 is neither compared with a list size nor used as an index, so negative and large values are
// treated like 0.
auto QarnFramework::ShopScreen::ChoiceSelected(int a0, Foundation::Ref<QarnFramework::GUIBox> a1)
    -> decltype(std::declval<QarnFramework::ShopScreen&>().ChoiceSelected(
        std::declval<int>(), std::declval<Foundation::Ref<QarnFramework::GUIBox>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ShopScreen&>().ChoiceSelected(
        std::declval<int>(), std::declval<Foundation::Ref<QarnFramework::GUIBox>>()))>("ShopScreen.ChoiceSelected");
}

// Does not call EventEnded. Closing a box and ending the event remain two separate notifications.
auto QarnFramework::ShopScreen::Closed(Foundation::Ref<QarnFramework::GUIBox> a0)
    -> decltype(std::declval<QarnFramework::ShopScreen&>().Closed(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ShopScreen&>().Closed(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>()))>("ShopScreen.Closed");
}

// Takes no account of whether the screen is currently shown; the Show method sets nothing that
// this reads.
auto QarnFramework::ShopScreen::DontDestroy() -> decltype(std::declval<QarnFramework::ShopScreen&>().DontDestroy()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ShopScreen&>().DontDestroy())>(
        "ShopScreen.DontDestroy");
}

// Keeps no flag, so a second call behaves just like the first.
auto QarnFramework::ShopScreen::EventEnded() -> decltype(std::declval<QarnFramework::ShopScreen&>().EventEnded()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ShopScreen&>().EventEnded())>("ShopScreen.EventEnded");
}

// Does not store a0 as the active box, so later callbacks must rely on the box they are given.
auto QarnFramework::ShopScreen::FocusGained(Foundation::Ref<QarnFramework::GUIBox> a0)
    -> decltype(std::declval<QarnFramework::ShopScreen&>().FocusGained(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ShopScreen&>().FocusGained(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>()))>("ShopScreen.FocusGained");
}

// Does not compare a0 with an earlier focused box, so an unmatched loss is handled like any other.
auto QarnFramework::ShopScreen::FocusLost(Foundation::Ref<QarnFramework::GUIBox> a0)
    -> decltype(std::declval<QarnFramework::ShopScreen&>().FocusLost(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ShopScreen&>().FocusLost(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>()))>("ShopScreen.FocusLost");
}

// a3 is passed as a modifiable list, yet it is neither cleared nor appended to here: a list that
// arrives with 3 entries leaves with 3. Callers reusing a list must clear it themselves.
auto QarnFramework::ShopScreen::GetAll(QarnFramework::ContentKinds a0, int a1, bool a2,
                                       Foundation::List<Foundation::Ref<QarnFramework::IInventoryShortcut>>& a3)
    -> decltype(std::declval<QarnFramework::ShopScreen&>().GetAll(
        std::declval<QarnFramework::ContentKinds>(), std::declval<int>(), std::declval<bool>(),
        std::declval<Foundation::List<Foundation::Ref<QarnFramework::IInventoryShortcut>>&>())) {
    // The list argument is written as an lvalue reference in declval, because a temporary list
    // could not bind to the non-const a3.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ShopScreen&>().GetAll(
        std::declval<QarnFramework::ContentKinds>(), std::declval<int>(), std::declval<bool>(),
        std::declval<Foundation::List<Foundation::Ref<QarnFramework::IInventoryShortcut>>&>()))>("ShopScreen.GetAll");
}

// Does not clamp a1. A request for 5 is not compared with any stock count in this body, and zero
// or negative requests take the same path.
auto QarnFramework::ShopScreen::GetAllowedQuantity(Foundation::Ref<QarnFramework::IShortcut> a0, int a1)
    -> decltype(std::declval<QarnFramework::ShopScreen&>().GetAllowedQuantity(
        std::declval<Foundation::Ref<QarnFramework::IShortcut>>(), std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ShopScreen&>().GetAllowedQuantity(
        std::declval<Foundation::Ref<QarnFramework::IShortcut>>(), std::declval<int>()))>(
        "ShopScreen.GetAllowedQuantity");
}

// Returns the declared type as it stands, including a reference if it is declared as one.
auto QarnFramework::ShopScreen::GetContent() -> decltype(std::declval<QarnFramework::ShopScreen&>().GetContent()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ShopScreen&>().GetContent())>("ShopScreen.GetContent");
}

// a1 sits between the input arguments although it is a modifiable list. Its contents are unchanged
// on return, so earlier ids in it remain.
auto QarnFramework::ShopScreen::GetItemTypes(int a0, Foundation::List<int>& a1, bool a2, QarnFramework::ContentKinds a3)
    -> decltype(std::declval<QarnFramework::ShopScreen&>().GetItemTypes(std::declval<int>(),
                                                                        std::declval<Foundation::List<int>&>(),
                                                                        std::declval<bool>(),
                                                                        std::declval<QarnFramework::ContentKinds>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ShopScreen&>().GetItemTypes(
        std::declval<int>(), std::declval<Foundation::List<int>&>(), std::declval<bool>(),
        std::declval<QarnFramework::ContentKinds>()))>("ShopScreen.GetItemTypes");
}

// Five arguments mix bool and int, which convert to each other implicitly. Swapping a0 and a1
// would still compile and go unnoticed.
auto QarnFramework::ShopScreen::HasItemType(bool a0, int a1, bool a2, QarnFramework::ContentKinds a3, bool a4)
    -> decltype(std::declval<QarnFramework::ShopScreen&>().HasItemType(std::declval<bool>(), std::declval<int>(),
                                                                       std::declval<bool>(),
                                                                       std::declval<QarnFramework::ContentKinds>(),
                                                                       std::declval<bool>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ShopScreen&>().HasItemType(
        std::declval<bool>(), std::declval<int>(), std::declval<bool>(), std::declval<QarnFramework::ContentKinds>(),
        std::declval<bool>()))>("ShopScreen.HasItemType");
}

// Here the list is const, so this method can only compare against it. GetItemTypes takes the same
// list type as modifiable.
auto QarnFramework::ShopScreen::HasNewItemTypes(bool a0, Foundation::List<int> const& a1, bool a2,
                                                QarnFramework::ContentKinds a3)
    -> decltype(std::declval<QarnFramework::ShopScreen&>().HasNewItemTypes(
        std::declval<bool>(), std::declval<Foundation::List<int> const&>(), std::declval<bool>(),
        std::declval<QarnFramework::ContentKinds>())) {
    // The const in declval must match the signature, as it takes part in choosing the overload
    // whose return type is used.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ShopScreen&>().HasNewItemTypes(
        std::declval<bool>(), std::declval<Foundation::List<int> const&>(), std::declval<bool>(),
        std::declval<QarnFramework::ContentKinds>()))>("ShopScreen.HasNewItemTypes");
}

auto QarnFramework::ShopScreen::OnConstructed()
    -> decltype(std::declval<QarnFramework::ShopScreen&>().OnConstructed()) {
    // Calls the Managed version by name, which avoids virtual dispatch back to this method.
    // Leaving it out would skip the base construction step.
    Managed::OnConstructed();
}

// Does not call Show, so a loaded scene does not open the shop from here.
auto QarnFramework::ShopScreen::OnSceneLoaded()
    -> decltype(std::declval<QarnFramework::ShopScreen&>().OnSceneLoaded()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ShopScreen&>().OnSceneLoaded())>(
        "ShopScreen.OnSceneLoaded");
}

// The chosen quantity arrives in a1 and the selection mode in a2. Neither is checked against
// GetAllowedQuantity, so the limit has to be applied before this callback.
auto QarnFramework::ShopScreen::QuantityCallback(Foundation::Ref<QarnFramework::IShortcut> a0, int a1,
                                                 QarnFramework::QuantitySelectionMode a2)
    -> decltype(std::declval<QarnFramework::ShopScreen&>().QuantityCallback(
        std::declval<Foundation::Ref<QarnFramework::IShortcut>>(), std::declval<int>(),
        std::declval<QarnFramework::QuantitySelectionMode>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ShopScreen&>().QuantityCallback(
        std::declval<Foundation::Ref<QarnFramework::IShortcut>>(), std::declval<int>(),
        std::declval<QarnFramework::QuantitySelectionMode>()))>("ShopScreen.QuantityCallback");
}

// Its arguments do not mirror AddAccess: the second one is an int quantity slot, not a bool. A
// call copied from AddAccess would turn true into 1 without a compile error.
auto QarnFramework::ShopScreen::RemoveAccess(Foundation::Ref<QarnFramework::IShortcut> a0, int a1, bool a2, bool a3)
    -> decltype(std::declval<QarnFramework::ShopScreen&>().RemoveAccess(
        std::declval<Foundation::Ref<QarnFramework::IShortcut>>(), std::declval<int>(), std::declval<bool>(),
        std::declval<bool>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ShopScreen&>().RemoveAccess(
        std::declval<Foundation::Ref<QarnFramework::IShortcut>>(), std::declval<int>(), std::declval<bool>(),
        std::declval<bool>()))>("ShopScreen.RemoveAccess");
}

// Shares its signature with ChoiceSelected, so only the method name and label keep a moved
// selection apart from a confirmed one.
auto QarnFramework::ShopScreen::SelectionChanged(int a0, Foundation::Ref<QarnFramework::GUIBox> a1)
    -> decltype(std::declval<QarnFramework::ShopScreen&>().SelectionChanged(
        std::declval<int>(), std::declval<Foundation::Ref<QarnFramework::GUIBox>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ShopScreen&>().SelectionChanged(
        std::declval<int>(), std::declval<Foundation::Ref<QarnFramework::GUIBox>>()))>("ShopScreen.SelectionChanged");
}

// Does not check whether the screen is already open, so repeated calls are not filtered here.
auto QarnFramework::ShopScreen::Show() -> decltype(std::declval<QarnFramework::ShopScreen&>().Show()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ShopScreen&>().Show())>("ShopScreen.Show");
}

// Gives no weight to a0, so the same answer path serves whichever box asks.
auto QarnFramework::ShopScreen::ShowCancelButton(Foundation::Ref<QarnFramework::GUIBox> a0)
    -> decltype(std::declval<QarnFramework::ShopScreen&>().ShowCancelButton(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ShopScreen&>().ShowCancelButton(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>()))>("ShopScreen.ShowCancelButton");
}

// Has its own label, separate from the cancel query. When copying one of the pair, change the name
// in both decltype expressions and in the text.
auto QarnFramework::ShopScreen::ShowOKButton(Foundation::Ref<QarnFramework::GUIBox> a0)
    -> decltype(std::declval<QarnFramework::ShopScreen&>().ShowOKButton(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ShopScreen&>().ShowOKButton(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>()))>("ShopScreen.ShowOKButton");
}

// Receives the box but no time step, and does not refresh content or prices from here.
auto QarnFramework::ShopScreen::Tick(Foundation::Ref<QarnFramework::GUIBox> a0)
    -> decltype(std::declval<QarnFramework::ShopScreen&>().Tick(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ShopScreen&>().Tick(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>()))>("ShopScreen.Tick");
}

// Hides the engine type's bare name inside this class; use Engine::WorldObject when the type is
// meant.
auto QarnFramework::ShopScreen::WorldObject() -> decltype(std::declval<QarnFramework::ShopScreen&>().WorldObject()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ShopScreen&>().WorldObject())>(
        "ShopScreen.WorldObject");
}

// The general drop, with no target given. It does not pass the drag on to DroppedOnCombatant or
// DroppedToWorld.
auto QarnFramework::ShopScreen::Dropped(Foundation::Ref<QarnFramework::DragInfo> a0)
    -> decltype(std::declval<QarnFramework::ShopScreen&>().Dropped(
        std::declval<Foundation::Ref<QarnFramework::DragInfo>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ShopScreen&>().Dropped(
        std::declval<Foundation::Ref<QarnFramework::DragInfo>>()))>("ShopScreen.Dropped");
}

// Target first, drag second, the same order as in ItemBoxChoice. The drag is not marked as handled
// or altered here.
auto QarnFramework::ShopScreen::DroppedOnCombatant(Foundation::Ref<QarnFramework::Combatant> a0,
                                                   Foundation::Ref<QarnFramework::DragInfo> a1)
    -> decltype(std::declval<QarnFramework::ShopScreen&>().DroppedOnCombatant(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<QarnFramework::DragInfo>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ShopScreen&>().DroppedOnCombatant(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<QarnFramework::DragInfo>>()))>("ShopScreen.DroppedOnCombatant");
}

// a0 is a Vector3 passed by value, so changing it inside would not move anything on the caller's
// side.
auto QarnFramework::ShopScreen::DroppedToWorld(Engine::Vector3 a0, Foundation::Ref<QarnFramework::DragInfo> a1)
    -> decltype(std::declval<QarnFramework::ShopScreen&>().DroppedToWorld(
        std::declval<Engine::Vector3>(), std::declval<Foundation::Ref<QarnFramework::DragInfo>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ShopScreen&>().DroppedToWorld(
        std::declval<Engine::Vector3>(), std::declval<Foundation::Ref<QarnFramework::DragInfo>>()))>(
        "ShopScreen.DroppedToWorld");
}

// a2 is written as the full std::__cxx11 string type, which is std::string under libstdc++'s newer
// ABI. Because the namespace is specific to that library, this spelling does not compile against
// another one. The body keeps no reference to a2, so the caller's string need not outlive the
// call.
QarnFramework::ShopScreen::ShopScreen(
    Foundation::Ref<QarnFramework::IEventStarter> a0, int a1,
    std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const& a2, int a3) {}

// a1 does not enter any calculation here: 100 and 250 follow the same path, and no rounding or
// lower bound is applied.
auto QarnFramework::ShopScreen::GetModifiedBuyPrice(Foundation::Ref<QarnFramework::Combatant> a0, int a1)
    -> decltype(std::declval<QarnFramework::ShopScreen&>().GetModifiedBuyPrice(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ShopScreen&>().GetModifiedBuyPrice(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<int>()))>(
        "ShopScreen.GetModifiedBuyPrice");
}

// Kept separate from the buy price, with no comparison between the two. Nothing here ensures that
// selling yields less than buying costs.
auto QarnFramework::ShopScreen::GetModifiedSellPrice(Foundation::Ref<QarnFramework::Combatant> a0, int a1)
    -> decltype(std::declval<QarnFramework::ShopScreen&>().GetModifiedSellPrice(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ShopScreen&>().GetModifiedSellPrice(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<int>()))>(
        "ShopScreen.GetModifiedSellPrice");
}
