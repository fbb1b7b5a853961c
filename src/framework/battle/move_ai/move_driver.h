#pragma once

#include "engine/navigation/fwd.h"
#include "engine/scene/fwd.h"
#include "framework/battle/fwd.h"
#include "framework/battle/move_ai/move_ai_enums.h"
#include "framework/core/fwd.h"

namespace QarnFramework {

/// Which component carries out movement orders. A custom one is found, and called, by name.
struct MoverChoice {
    MoveComponentType compType = MoveComponentType::Default;
    bool compAdd = false;
    std::string compName;
    std::string compSpeedMethod;
    std::string compPositionMethod;
    std::string compStopMethod;
};

/// Hands movement orders to an object's simple mover, navigation agent or custom component.
class MoveDriver : public Managed {
    QARN_DECLARE(MoveDriver);

public:
    /// Looks for the chosen component in the object's hierarchy unless it is known, and adds one if allowed.
    void Prepare(const MoverChoice& choice, Ref<WorldObject> object);
    /// False when there is nothing that could carry the order out.
    bool MoveTo(const MoverChoice& choice, float speed, Vector3 destination);
    void Stop(const MoverChoice& choice);
    /// Why an order would not be carried out, in the words of the move AI's settings; empty when it would be.
    std::string NothingMoves(const MoverChoice& choice);
    /// Whether the speed of an order reaches the mover: a custom component takes it only by its speed method.
    bool TakesSpeed(const MoverChoice& choice) const;

private:
    /// The custom component's methods, looked up once it is found; a name that is empty or unknown finds none.
    void FindCustomMethods(const MoverChoice& choice);
    void CallCustom(const MethodInfo* method, const List<Value>& arguments);

    Ref<SimpleMove> simpleMove;
    Ref<NavMeshAgent> navMeshAgent;
    Ref<Component> customComponent;
    const MethodInfo* customSpeedMethod = nullptr;
    const MethodInfo* customPositionMethod = nullptr;
    const MethodInfo* customStopMethod = nullptr;
};

}  // namespace QarnFramework
