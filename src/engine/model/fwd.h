/*
 * Names the model types for code that needs only pointers or references.
 */
#pragma once

namespace Engine {

class MeshRenderer;
class ModelAsset;
struct ModelLimits;
struct ModelMesh;
struct ModelNode;
struct ModelPrimitive;
struct ModelSkin;

}  // namespace Engine
