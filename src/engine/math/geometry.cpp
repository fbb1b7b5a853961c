
namespace Engine {

bool Rect::Contains(Vector2 point) const {
    return point.x >= x && point.x < XMax() && point.y >= y && point.y < YMax();
}

bool Rect::Overlaps(const Rect& other) const {
    return other.XMax() > x && other.x < XMax() && other.YMax() > y && other.y < YMax();
}

Rect Rect::Intersection(const Rect& a, const Rect& b) {
    Vector2 min = Vector2::Max(a.Position(), b.Position());
    return FromMinMax(min, Vector2::Max(min, Vector2::Min(a.Max(), b.Max())));
}

Rect Rect::Union(const Rect& a, const Rect& b) {
    return FromMinMax(Vector2::Min(a.Position(), b.Position()), Vector2::Max(a.Max(), b.Max()));
}

Ray::Ray(Vector3 origin, Vector3 direction) : origin(origin), direction(direction.Normalized()) {}

bool Bounds::Contains(Vector3 point) const {
    return Intersects({point, {}});
}

bool Bounds::Intersects(const Bounds& other) const {
    Vector3 apart = Vector3::Abs(center - other.center);
    Vector3 reach = extents + other.extents;
    return apart.x <= reach.x && apart.y <= reach.y && apart.z <= reach.z;
}

Vector3 Bounds::ClosestPoint(Vector3 point) const {
    return Vector3::Max(Min(), Vector3::Min(Max(), point));
}

std::optional<float> Bounds::Raycast(const Ray& ray) const {
    float enter = 0;
    float leave = Math::kInfinity;
    for (int axis = 0; axis < 3; ++axis) {
        float offset = center[axis] - ray.origin[axis];
        float speed = ray.direction[axis];
        if (speed != 0) {
            float half = extents[axis] / Math::Abs(speed);
            enter = Math::Max(enter, offset / speed - half);
            leave = Math::Min(leave, offset / speed + half);
        } else if (Math::Abs(offset) > extents[axis]) {
            return std::nullopt;
        }
    }
    return enter <= leave ? std::optional(enter) : std::nullopt;
}

Bounds Bounds::Transformed(const Matrix4& matrix) const {
    Vector3 reach;
    for (int axis = 0; axis < 3; ++axis) {
        reach += Vector3::Abs(matrix.columns[axis].XYZ() * extents[axis]);
    }
    return {matrix.MultiplyPoint(center), reach * 2};
}

void Bounds::Encapsulate(Vector3 point) & {
    Encapsulate(Bounds(point, {}));
}

void Bounds::Encapsulate(const Bounds& other) & {
    *this = FromMinMax(Vector3::Min(Min(), other.Min()), Vector3::Max(Max(), other.Max()));
}

Plane::Plane(Vector3 normal, Vector3 point)
    : normal(normal.Normalized()), distance(-Vector3::Dot(this->normal, point)) {}

Plane::Plane(Vector4 coefficients) {
    if (float length = coefficients.XYZ().Length(); length > 0) {
        normal = coefficients.XYZ() / length;
        distance = coefficients.w / length;
    }
}

std::optional<float> Plane::Raycast(const Ray& ray) const {
    float approach = -Vector3::Dot(normal, ray.direction);
    if (approach == 0) {
        return std::nullopt;
    }
    float travelled = SignedDistance(ray.origin) / approach;
    return travelled >= 0 ? std::optional(travelled) : std::nullopt;
}

}  // namespace Engine
