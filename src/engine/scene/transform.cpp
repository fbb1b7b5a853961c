/*
 * Stores a local pose for each transform and works out the world pose only when it is asked for. A
 * local setter marks the cached world pose stale down the subtree, and Pose rebuilds it, bringing
 * the parent's up to date first; so a stale transform has only stale descendants, and
 * InvalidatePose may stop at the first stale one. World setters convert into the parent's space
 * and go through the local setters. SetParent moves the transform between sibling lists, and a
 * joint's local pose lives in its skeleton.
 */
#include "engine/scene/transform.h"

#include "engine/scene/skeleton.h"
#include "engine/scene/stage.h"
#include "engine/scene/world_object.h"

namespace Engine {
namespace {

/// An axis that a parent has flattened keeps its value.
Vector3 Unscale(Vector3 value, const Vector3& scale) {
    for (int axis = 0; axis < 3; ++axis) {
        value[axis] /= scale[axis] == 0 ? 1 : scale[axis];
    }
    return value;
}

bool Identical(const Vector3& a, const Vector3& b) {
    return a.x == b.x && a.y == b.y && a.z == b.z;
}

}  // namespace

QARN_CLASS(Transform, Component) {
    QARN_HOLDS(parent, seldom);
    QARN_PROPERTIES(Position, LocalPosition, EulerAngles, LocalEulerAngles, LocalScale, Forward);
}

void Transform::SetLocalPosition(const Vector3& value) {
    if (!value.IsFinite()) {
        LogWarning("\"" + Name() + "\" cannot move to a position that is not finite");
    } else if (!Identical(std::exchange(Local().position, value), value)) {
        InvalidatePose();
    }
}

void Transform::SetLocalRotation(const Quaternion& value) {
    // The dot product with itself sums the squares, so a single infinite or NaN component makes it
    // not finite.
    if (!std::isfinite(Quaternion::Dot(value, value))) {
        LogWarning("\"" + Name() + "\" cannot take a rotation that is not finite");
        return;
    }
    Local().rotation = value.Normalized();
    InvalidatePose();
}

void Transform::SetLocalScale(const Vector3& value) {
    if (!value.IsFinite()) {
        LogWarning("\"" + Name() + "\" cannot take a scale that is not finite");
    } else if (!Identical(std::exchange(Local().scale, value), value)) {
        InvalidatePose();
    }
}

Vector3 Transform::LocalEulerAngles() const {
    return Local().rotation.EulerAngles();
}
void Transform::SetLocalEulerAngles(const Vector3& value) {
    SetLocalRotation(Quaternion::Euler(value));
}

Vector3 Transform::Position() const {
    // A root's local pose is its world pose, so it is read without working out the cached one.
    return parent.IsNull() ? Local().position : Pose().position;
}

void Transform::SetPosition(const Vector3& value) {
    SetLocalPosition(parent.IsNull() ? value : parent->InverseTransformPoint(value));
}

Quaternion Transform::Rotation() const {
    return parent.IsNull() ? Local().rotation : Pose().rotation;
}

void Transform::SetRotation(const Quaternion& value) {
    SetLocalRotation(parent.IsNull() ? value : parent->Rotation().Inverse() * value);
}

void Transform::SetPositionAndRotation(const Vector3& position, const Quaternion& rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

Vector3 Transform::EulerAngles() const {
    return Rotation().EulerAngles();
}
void Transform::SetEulerAngles(const Vector3& value) {
    SetRotation(Quaternion::Euler(value));
}
Vector3 Transform::WorldScale() const {
    return Pose().scale;
}

Vector3 Transform::Forward() const {
    return Rotation() * Vector3::Forward();
}
void Transform::SetForward(const Vector3& direction) {
    SetRotation(Quaternion::LookRotation(direction));
}
Vector3 Transform::Right() const {
    return Rotation() * Vector3::Right();
}
Vector3 Transform::Up() const {
    return Rotation() * Vector3::Up();
}

Matrix4 Transform::LocalToWorld() const {
    return Pose().matrix;
}
Matrix4 Transform::WorldToLocal() const {
    return Pose().matrix.Inverse();
}

// The count rises where Pose rebuilds, so a stale pose is rebuilt first. Several moves between two
// readings raise it once.
std::uint64_t Transform::Revision() const {
    Pose();
    return revision;
}

void Transform::RejoinOnMove(Ref<Component> component, FrameCall call) {
    // Only a pose that is up to date becomes stale again, and so tells of the next change.
    Pose();
    List<MoveWatch>& moveWatches = Kept().moveWatches;
    // Asking again before the move adds nothing, so the list holds a component once for each call.
    for (const auto& watch : moveWatches) {
        if (watch.component == component && watch.call == call) {
            return;
        }
    }
    moveWatches.Add({component, call});
}

Vector3 Transform::TransformPoint(const Vector3& local) const {
    return Pose().matrix.MultiplyPoint(local);
}

// Undoes the transforms one by one from the root down, rather than inverting a matrix, so that a
// flattened axis causes no division by zero. Under a root at x = 10 with scale 2, the world x of
// 14 becomes 4 and then 2.
Vector3 Transform::InverseTransformPoint(const Vector3& world) const {
    const Vector3 inParent = parent.IsNull() ? world : parent->InverseTransformPoint(world);
    const LocalPose& own = Local();
    return Unscale(own.rotation.Inverse() * (inParent - own.position), own.scale);
}

Vector3 Transform::TransformDirection(const Vector3& local) const {
    return Rotation() * local;
}
Vector3 Transform::InverseTransformDirection(const Vector3& world) const {
    return Rotation().Inverse() * world;
}

void Transform::Translate(const Vector3& offset, Space space) {
    SetPosition(Position() + (space == Space::Local ? TransformDirection(offset) : offset));
}

void Transform::Rotate(const Vector3& eulerAngles, Space space) {
    const Quaternion turn = Quaternion::Euler(eulerAngles);
    // A turn multiplied on the right is about the transform's own axes, one on the left about the
    // world's.
    SetRotation(space == Space::Local ? Rotation() * turn : turn * Rotation());
}

void Transform::Rotate(const Vector3& axis, float degrees, Space space) {
    // The axis is brought into world space first, so the turn belongs on the left in both cases.
    SetRotation(Quaternion::AngleAxis(degrees, space == Space::Local ? TransformDirection(axis) : axis) * Rotation());
}

void Transform::RotateAround(const Vector3& point, const Vector3& axis, float degrees) {
    const Quaternion turn = Quaternion::AngleAxis(degrees, axis);
    SetPositionAndRotation(point + turn * (Position() - point), turn * Rotation());
}

void Transform::LookAt(const Vector3& point, const Vector3& up) {
    if (point != Position()) {
        SetRotation(Quaternion::LookRotation(point - Position(), up));
    }
}

void Transform::LookAt(Ref<Transform> target, const Vector3& up) {
    if (target) {
        LookAt(target->Position(), up);
    }
}

void Transform::SetParent(Ref<Transform> value, bool keepWorldPose) {
    // Whatever tests false is stored as null, since a root is recognised by parent.IsNull().
    if (!value) {
        value = nullptr;
    }
    // Giving the same parent again keeps the place among the siblings. An object that is being
    // destroyed stays where it is.
    if (value == parent || Object()->ending) {
        return;
    }
    // A cycle would make the walks up through the parents endless, and one tree cannot hold both
    // model nodes and objects of a scene.
    if (value && (value->IsChildOf(this) || value->Object()->IsModel() != Object()->IsModel())) {
        LogWarning("\"" + Name() + "\" cannot become a child of \"" + value->Name() + "\"");
        return;
    }
    // The world pose is worked out only where it is kept: a model's nodes are placed by the thousand.
    const std::optional<WorldPose> before = keepWorldPose ? std::optional(Pose()) : std::nullopt;
    // Detach finds the list through the current parent, so it has to come before the parent
    // changes.
    Detach();
    parent = value;
    if (auto* siblings = Siblings()) {
        siblings->Add(this);
    }
    InvalidatePose();
    if (isJoint) {
        JointSkeleton().Reshaped();
    }
    // The setters convert into the space of the new parent, so this waits until it is in place. A
    // world scale of 6 under a parent of world scale 2 becomes a local 3.
    if (before) {
        SetPositionAndRotation(before->position, before->rotation);
        SetLocalScale(value ? Unscale(before->scale, value->WorldScale()) : before->scale);
    }
    // Comes last, since it can run callbacks, which then find the new parent and the final pose.
    Object()->OnReparented();
}

Ref<Transform> Transform::Root() {
    return parent.IsNull() ? Ref(this) : parent->Root();
}

bool Transform::IsChildOf(Ref<Transform> ancestor) const {
    return ancestor == this || (!parent.IsNull() && parent->IsChildOf(ancestor));
}

// Matches one name at a time and goes back when a branch fails: with two children named "Body",
// the path "Body/Arm" is found in the second if the first has no "Arm".
Ref<Transform> Transform::Find(const std::string& path) {
    if (path.empty()) {
        return this;
    }
    const std::size_t slash = path.find('/');
    const std::string_view first = std::string_view(path).substr(0, slash);
    for (auto child : ChildItems()) {
        if (child->Name() == first) {
            if (auto found = slash == std::string::npos ? child : child->Find(path.substr(slash + 1))) {
                return found;
            }
        }
    }
    return nullptr;
}

int Transform::SiblingIndex() {
    auto* siblings = Siblings();
    return siblings ? siblings->IndexOf(this) : 0;
}

void Transform::SetSiblingIndex(int index) {
    // Removed before the index is clamped, so that the count covers only the others: among four
    // siblings, 3 or more means last.
    if (auto* siblings = Siblings(); siblings && siblings->Remove(this)) {
        siblings->Insert(std::clamp(index, 0, siblings->Count()), this);
    }
}

void Transform::SetAsFirstSibling() {
    SetSiblingIndex(0);
}
void Transform::SetAsLastSibling() {
    SetSiblingIndex(std::numeric_limits<int>::max());
}

void Transform::Dispose() {
    LogWarning("The transform of \"" + Name() + "\" cannot be destroyed without its object");
}

LocalPose& Transform::JointPose() const {
    return JointSkeleton().joints[jointIndex].local;
}

const Transform::WorldPose& Transform::Pose() const {
    if (poseIsStale) {
        const auto& [position, rotation, scale] = Local();
        pose = {Matrix4::TRS(position, rotation, scale), position, rotation, scale};
        if (!parent.IsNull()) {
            const WorldPose& outer = parent->Pose();
            // On the right-hand side, pose.matrix is still the local matrix made above.
            pose = {outer.matrix * pose.matrix, outer.matrix.MultiplyPoint(position), outer.rotation * rotation,
                    Vector3::Scale(outer.scale, scale)};
        }
        poseIsStale = false;
        if (isJoint) {
            JointSkeleton().joints[jointIndex].poseRead = true;
        }
        ++revision;
    }
    return pose;
}

void Transform::InvalidatePose() {
    // If the pose was stale already, so are those of all descendants, and no watch is waiting,
    // because RejoinOnMove refreshes the pose before it adds one. Repeated moves without a reading
    // between them therefore cost little.
    if (!std::exchange(poseIsStale, true)) {
        if (isJoint) {
            JointSkeleton().joints[jointIndex].poseRead = false;
        }
        if (!seldom) {
            return;
        }
        if (!seldom->moveWatches.IsEmpty()) {
            RejoinWatchers();
        }
        for (const auto& child : seldom->children.Items().Span()) {
            child->InvalidatePose();
        }
    }
}

void Transform::RejoinWatchers() {
    // The list is emptied before the calls, so each watch serves for one move and has to be asked
    // for again.
    for (const auto& [component, call] : std::exchange(seldom->moveWatches, {})) {
        Stage::Rejoin(*component, call);
    }
}

Transform::Seldom& Transform::Kept() {
    if (!seldom) {
        seldom = std::make_unique<Seldom>();
    }
    return *seldom;
}

LeavingList<Transform>& Transform::ChildList() {
    return Kept().children;
}

const List<Ref<Transform>>& Transform::ChildItems() const {
    // Leaves share this empty list, so that reading their children does not make the rare part.
    static const List<Ref<Transform>> none;
    return seldom ? seldom->children.Items() : none;
}

LeavingList<Transform>* Transform::Siblings() {
    if (!parent.IsNull()) {
        return &parent->ChildList();
    }
    return Object()->IsModel() ? nullptr : &Stage::Roots();
}

void Transform::Detach() {
    if (auto* siblings = Siblings()) {
        siblings->Remove(this);
    }
}

}  // namespace Engine
