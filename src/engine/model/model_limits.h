#pragma once

#include "engine/render/geometry.h"

namespace Engine {

/// How much a model file may ask for. A file that asks for more is refused before it is unpacked.
struct ModelLimits {
    /// Of the file, and of its buffers together.
    std::int64_t maxBytes = 256 << 20;
    /// Of the file's text: all of a `.gltf`, with the buffers and images that it embeds, or a `.glb`'s JSON chunk.
    /// Parsing costs many times the text's size, so it is measured first. A scene of as many nodes as `maxNodes`
    /// allows, each with a mesh of its own, has some 21 MB of text as a modelling tool writes it, or 45 MB indented;
    /// a file of more is mostly `extras`, which nothing reads.
    std::int64_t maxTextBytes = 64 << 20;
    /// Of all meshes together.
    std::int64_t maxVertices = 4 << 20;
    std::int64_t maxIndices = 12 << 20;
    int maxNodes = 20000;
    /// Of the node tree.
    int maxDepth = 128;
    /// Of a skin; a device moves a mesh by no more.
    int maxJoints = kMaxSkinJoints;
    /// Of all animations together.
    std::int64_t maxKeys = 4 << 20;
    /// Of the textures that the file's images make: each image that the file holds, decoded, and each copy of an image
    /// that is read in another way, through another sampler or as colours and as numbers. Images that name one view of
    /// a buffer, or textures that read one image in many ways, each make a texture of their own, so a file of a few
    /// kilobytes could make gigabytes of them; 1 << 28 pixels take a gigabyte, sixteen textures of 4096 by 4096.
    std::int64_t maxPixels = 1 << 28;

    /// The limits in force.
    static ModelLimits& Current();
};

}  // namespace Engine
