/*
 * Covers three types: an inventory box tied to a collector, a plain inventory box, and the saved
 * box data. Both inventory types pass construction on to BaseItemBoxInventory, and their other
 * members go to Unbuilt::Result under a label. Several method names occur in both inventory types,
 * so the class prefix in the label is what separates, for instance, the two GetInventoryLimit
 * calls. No fields are read or written here.
 */
#include "framework/items/trade/item_box_inventory.h"

#include "unbuilt/unbuilt.h"

// Takes no arguments, so declval is needed just for the object. It supplies an
// ItemBoxCollectorInventory inside decltype without requiring a constructor.
auto QarnFramework::ItemBoxCollectorInventory::Content()
    -> decltype(std::declval<QarnFramework::ItemBoxCollectorInventory&>().Content()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ItemBoxCollectorInventory&>().Content())>(
        "ItemBoxCollectorInventory.Content");
}

// One of the members the collector variant defines here and ItemBoxInventory does not, along with
// Content, EventEnded, OnSceneLoaded and WorldObject.
auto QarnFramework::ItemBoxCollectorInventory::DontDestroy()
    -> decltype(std::declval<QarnFramework::ItemBoxCollectorInventory&>().DontDestroy()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ItemBoxCollectorInventory&>().DontDestroy())>(
        "ItemBoxCollectorInventory.DontDestroy");
}

// Does not call UpdateItemBox, so ending an event does not refresh the box from this method.
auto QarnFramework::ItemBoxCollectorInventory::EventEnded()
    -> decltype(std::declval<QarnFramework::ItemBoxCollectorInventory&>().EventEnded()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ItemBoxCollectorInventory&>().EventEnded())>(
        "ItemBoxCollectorInventory.EventEnded");
}

// Does not check UseSpaceLimit first. A caller that cares whether a limit applies has to ask for
// that separately.
auto QarnFramework::ItemBoxCollectorInventory::GetInventoryLimit()
    -> decltype(std::declval<QarnFramework::ItemBoxCollectorInventory&>().GetInventoryLimit()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ItemBoxCollectorInventory&>().GetInventoryLimit())>(
        "ItemBoxCollectorInventory.GetInventoryLimit");
}

auto QarnFramework::ItemBoxCollectorInventory::OnConstructed()
    -> decltype(std::declval<QarnFramework::ItemBoxCollectorInventory&>().OnConstructed()) {
    // The qualified call runs the base version directly. Dropping the qualifier would make the
    // method call itself, and dropping the line would skip the base class's construction step.
    BaseItemBoxInventory::OnConstructed();
}

// Separate from OnConstructed: neither calls the other, and this one does not forward to the base
// class.
auto QarnFramework::ItemBoxCollectorInventory::OnSceneLoaded()
    -> decltype(std::declval<QarnFramework::ItemBoxCollectorInventory&>().OnSceneLoaded()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ItemBoxCollectorInventory&>().OnSceneLoaded())>(
        "ItemBoxCollectorInventory.OnSceneLoaded");
}

// The collector's own version. It does not delegate to ItemBoxInventory::UpdateItemBox, so a
// change to one does not carry over to the other.
auto QarnFramework::ItemBoxCollectorInventory::UpdateItemBox()
    -> decltype(std::declval<QarnFramework::ItemBoxCollectorInventory&>().UpdateItemBox()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ItemBoxCollectorInventory&>().UpdateItemBox())>(
        "ItemBoxCollectorInventory.UpdateItemBox");
}

// Must stay consistent with GetInventoryLimit by agreement of the two bodies, as no shared field
// links them here.
auto QarnFramework::ItemBoxCollectorInventory::UseSpaceLimit()
    -> decltype(std::declval<QarnFramework::ItemBoxCollectorInventory&>().UseSpaceLimit()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ItemBoxCollectorInventory&>().UseSpaceLimit())>(
        "ItemBoxCollectorInventory.UseSpaceLimit");
}

// Within this class the bare name WorldObject means this method, so the engine type of that name
// has to be written as Engine::WorldObject.
auto QarnFramework::ItemBoxCollectorInventory::WorldObject()
    -> decltype(std::declval<QarnFramework::ItemBoxCollectorInventory&>().WorldObject()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ItemBoxCollectorInventory&>().WorldObject())>(
        "ItemBoxCollectorInventory.WorldObject");
}

// a0 is not read here, so no member of ItemBoxData takes a value from the save object in this
// method.
auto QarnFramework::ItemBoxData::LoadGame(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::ItemBoxData&>().LoadGame(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ItemBoxData&>().LoadGame(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>()))>("ItemBoxData.LoadGame");
}

// Counterpart of LoadGame. The two share no key names or format here, so nothing in this code ties
// what one writes to what the other reads.
auto QarnFramework::ItemBoxData::SaveGame() -> decltype(std::declval<QarnFramework::ItemBoxData&>().SaveGame()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ItemBoxData&>().SaveGame())>("ItemBoxData.SaveGame");
}

// Labelled apart from the collector's method of the same name; copying a body between the two
// classes needs both the decltype class and the label changed.
auto QarnFramework::ItemBoxInventory::GetInventoryLimit()
    -> decltype(std::declval<QarnFramework::ItemBoxInventory&>().GetInventoryLimit()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ItemBoxInventory&>().GetInventoryLimit())>(
        "ItemBoxInventory.GetInventoryLimit");
}

auto QarnFramework::ItemBoxInventory::OnConstructed()
    -> decltype(std::declval<QarnFramework::ItemBoxInventory&>().OnConstructed()) {
    // Same forwarding as in the collector variant, so both kinds of box go through the one base
    // construction step.
    BaseItemBoxInventory::OnConstructed();
}

auto QarnFramework::ItemBoxInventory::UpdateItemBox()
    -> decltype(std::declval<QarnFramework::ItemBoxInventory&>().UpdateItemBox()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ItemBoxInventory&>().UpdateItemBox())>(
        "ItemBoxInventory.UpdateItemBox");
}

// Returns the declared type unchanged. If the declaration moves from one type to another, both
// decltype expressions follow together and stay equal.
auto QarnFramework::ItemBoxInventory::UseSpaceLimit()
    -> decltype(std::declval<QarnFramework::ItemBoxInventory&>().UseSpaceLimit()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ItemBoxInventory&>().UseSpaceLimit())>(
        "ItemBoxInventory.UseSpaceLimit");
}
