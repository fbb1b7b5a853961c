/*
 * Checks and measures a geometry's corners and numbers it with a serial, which the destructor
 * passes to the device to free its copy.
 */
#include "engine/render/geometry.h"

#include "engine/render/graphics.h"

namespace Engine {
namespace {

// Raised before use, so the first serial is 1 and 0 marks a default-constructed geometry.
std::uint64_t lastSerial = 0;

}  // namespace

QARN_CLASS(Geometry, Managed) {}

Geometry::Geometry(std::vector<GeometryVertex> vertices, std::vector<std::uint32_t> indices)
    : vertices(std::move(vertices)), indices(std::move(indices)), serial(++lastSerial) {
    for (const std::uint32_t index : this->indices) {
        if (index >= this->vertices.size()) {
            throw Error("a corner of a geometry is past its " + ToString(static_cast<int>(this->vertices.size())) +
                        " vertices");
        }
    }
    if (!this->vertices.empty()) {
        // Starts at a vertex, since a box grown from the origin would always contain it.
        bounds = Bounds(this->vertices.front().position, Vector3::Zero());
        for (const GeometryVertex& vertex : this->vertices) {
            bounds.Encapsulate(vertex.position);
        }
    }
}

Geometry::~Geometry() {
    if (RenderDevice* device = Graphics::Device(); device && serial != 0) {
        device->ForgetGeometry(serial);
    }
}

}  // namespace Engine
