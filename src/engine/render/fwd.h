/*
 * Declares the render types without defining them, so that a header can name them in references
 * and pointers without including their full definitions.
 */
#pragma once

namespace Engine {

class Camera;
class DrawList;
class Environment;
class Frustum;
class Geometry;
class IImageEffect;
class ImageEffect;
class Light;
class LineRenderer;
class LodGroup;
class Material;
class Projector;
class ReflectionProbe;
class RenderDevice;
class Renderer;
class RenderTexture;
class Shader;
class ShaderValue;
class ShapeRenderer;
class SpriteRenderer;
class Texture;
struct GeometryVertex;
struct Surface;
struct View;

}  // namespace Engine
