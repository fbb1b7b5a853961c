/*
 * Creates the object that carries a flying text and decides where it starts. Both CreateFlyingText
 * overloads choose an object and an order index and hand them to Place, which asks GetPosition for
 * an offset and adds the FlyingText component. The caller still has to give that component its
 * text through ShowText or ShowNumber. The settings can be shared, because the progress through
 * the positions is kept in separate index objects.
 */
#include "framework/gui/pointer/flying_text_position.h"

#include "engine/scene/time.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/scene/combatant_ui.h"
#include "framework/core/data/data_object.h"
#include "framework/core/engine_wrapper.h"
#include "framework/core/helpers/transform_helper.h"
#include "framework/gui/pointer/flying_text.h"

namespace QarnFramework {

QARN_CLASS(FlyingTextPositionIndex, Managed) {}

QARN_CLASS(FlyingTextPosition, BaseData) {
    QARN_STORED(baseOffset, randomOffsetFrom, randomOffsetTo);
    QARN_MEANS(baseOffset, "Where the text starts, from the object it is shown at, in the space `localSpace` gives.");
    QARN_MEANS(randomOffsetFrom,
               "The least of a random offset added to `baseOffset`, each axis drawn on its own up to "
               "`randomOffsetTo`.");
    QARN_MEANS(randomOffsetTo, "The most of the random offset on each axis.");
}

QARN_CLASS(FlyingTextPositionSettings, BaseData) {
    QARN_STORED(mountText, posChild, localSpace, usePositionOrder, resetOrder, resetOrderTime, position);
    QARN_HOLDS(positionIndex);
    QARN_MEANS(mountText, "The text moves with the object it is shown at; off, it stays where it started.");
    QARN_MEANS(posChild, "The child of the object the text is placed at; none or not found, the object itself.");
    QARN_MEANS(localSpace, "Whether the offsets are measured in the object's own axes or the world's.");
    QARN_MEANS(usePositionOrder,
               "Each object's texts take the entries of `position` in turn; off, an entry is drawn at random for "
               "each text.");
    QARN_MEANS(resetOrder,
               "With `usePositionOrder`, the turn starts again at the first entry when no text came for "
               "`resetOrderTime` seconds.");
    QARN_MEANS(resetOrderTime, "The seconds without a text after which `resetOrder` starts the turn again.");
    QARN_MEANS(position, "The places a text can start at; none, at the object itself.");
}

Vector3 FlyingTextPosition::Position() const {
    const float x = EngineWrapper::Range(randomOffsetFrom.x, randomOffsetTo.x);
    const float y = EngineWrapper::Range(randomOffsetFrom.y, randomOffsetTo.y);
    const float z = EngineWrapper::Range(randomOffsetFrom.z, randomOffsetTo.z);
    return baseOffset + Vector3(x, y, z);
}

void FlyingTextPositionSettings::SetData(Ref<DataObject> data) {
    BaseData::SetData(data);
    // Older data held a single position on the settings themselves.
    if (data->ContainsArray<float>("baseOffset")) {
        // The loaded list can be empty, and the old values need an entry to go into.
        if (position.IsEmpty()) {
            position.Add(Make<FlyingTextPosition>());
        }
        // The entry reads its own fields from the settings' data, where the single position used
        // to be.
        position[0]->SetData(data);
    }
    localSpace->Upgrade(data);
}

Vector3 FlyingTextPositionSettings::GetPosition(Ref<FlyingTextPositionIndex> index) const {
    if (position.IsEmpty()) {
        return {};
    }
    int taken = 0;
    if (usePositionOrder && index) {
        const float now = Engine::Time::RealNow();
        // The index is checked here and not after its increment, so it may rest at Count() between
        // texts. With three entries it runs 0, 1, 2, then 3 is turned back to 0.
        if (index->index >= position.Count() || (resetOrder && index->lastTime < now)) {
            index->index = 0;
        }
        // This stores a deadline, not the time of the text. A text at 10.0 with a resetOrderTime
        // of 0.5 stores 10.5: the next one at 10.3 goes on in the order, one at 10.6 starts over.
        index->lastTime = now + resetOrderTime;
        taken = index->index++;
    } else {
        taken = EngineWrapper::Range(0, position.Count());
    }
    return position[taken]->Position();
}

// Texts made through this overload share one index, whatever object they are shown at.
Ref<FlyingText> FlyingTextPositionSettings::CreateFlyingText(Ref<WorldObject> object) {
    if (usePositionOrder && !positionIndex) {
        positionIndex = Make<FlyingTextPositionIndex>();
    }
    return Place(object, positionIndex);
}

Ref<FlyingText> FlyingTextPositionSettings::CreateFlyingText(Ref<Combatant> combatant, Ref<WorldObject> targetObject) {
    auto at = targetObject ? targetObject : combatant->WorldObject();
    // In order mode each combatant's UI supplies the index for these settings, so texts of one
    // combatant do not advance the turn of another. Otherwise GetPosition ignores the index.
    auto index = usePositionOrder ? combatant->UI()->GetFlyingTextPositionIndex(Ref<FlyingTextPositionSettings>(this))
                                  : positionIndex;
    return Place(at, index);
}

Ref<FlyingText> FlyingTextPositionSettings::Place(Ref<WorldObject> at, Ref<FlyingTextPositionIndex> index) {
    auto text = Make<WorldObject>("_FlyingText");
    // Without an object the text is still created, but it keeps the position of a new WorldObject
    // and has no parent.
    if (at) {
        auto transform = TransformHelper::GetChild(posChild, at->GetTransform());
        text->GetTransform()->SetPosition(localSpace->GetOffsetPosition(transform, GetPosition(index)));
        // The parent is the child that posChild names, where there is one, so the text follows
        // that child's own movement too.
        if (mountText) {
            text->GetTransform()->SetParent(transform, true);
        }
    }
    return text->AddComponent<FlyingText>();
}

}  // namespace QarnFramework
