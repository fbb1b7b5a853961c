/*
 * Answers the frame and destruction hooks and two setters of EquipmentViewer by handing the return
 * type and a label to Unbuilt::Result. No method stores anything in the viewer or calls another
 * one, so the bodies themselves fix no order between first frame, frame, frame end and
 * destruction.
 */
#include "framework/items/definitions/equipment_viewer.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::EquipmentViewer::OnDestroyed()
    -> decltype(std::declval<QarnFramework::EquipmentViewer&>().OnDestroyed()) {
    // The label is plain text that the compiler doesn't tie to the method, so a rename has to
    // change it by hand.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::EquipmentViewer&>().OnDestroyed())>(
        "EquipmentViewer.OnDestroyed");
}

auto QarnFramework::EquipmentViewer::OnFirstFrame()
    -> decltype(std::declval<QarnFramework::EquipmentViewer&>().OnFirstFrame()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::EquipmentViewer&>().OnFirstFrame())>(
        "EquipmentViewer.OnFirstFrame");
}

auto QarnFramework::EquipmentViewer::OnFrame() -> decltype(std::declval<QarnFramework::EquipmentViewer&>().OnFrame()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::EquipmentViewer&>().OnFrame())>(
        "EquipmentViewer.OnFrame");
}

auto QarnFramework::EquipmentViewer::OnFrameEnd()
    -> decltype(std::declval<QarnFramework::EquipmentViewer&>().OnFrameEnd()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::EquipmentViewer&>().OnFrameEnd())>(
        "EquipmentViewer.OnFrameEnd");
}

// The Ref comes in by value, so a0 is this call's own object and ends with it; no member takes it
// over.
auto QarnFramework::EquipmentViewer::SetCombatant(Foundation::Ref<QarnFramework::Combatant> a0)
    -> decltype(std::declval<QarnFramework::EquipmentViewer&>().SetCombatant(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::EquipmentViewer&>().SetCombatant(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("EquipmentViewer.SetCombatant");
}

// The flag isn't read, so true and false lead to the same call of Unbuilt::Result.
auto QarnFramework::EquipmentViewer::SetIgnoreConditions(bool a0)
    -> decltype(std::declval<QarnFramework::EquipmentViewer&>().SetIgnoreConditions(std::declval<bool>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::EquipmentViewer&>().SetIgnoreConditions(
        std::declval<bool>()))>("EquipmentViewer.SetIgnoreConditions");
}
