#!/usr/bin/env python3
"""Writes the small model files that the model tests read, each a `.gltf` text with its buffer embedded:

  scale_keys.gltf   an arm and a hand, with clips of unit scale keys and of real ones, linear and cubic
  meshes.gltf       three meshes, one without a name and two that share one, each with its own material
  looks.gltf        panels side by side, ten units apart: colour factors against textures, emission and
                    metallic-roughness textures, normal maps with and without tangents, samplers and a second
                    set of texture coordinates, smooth blends of colour textures against factors, a normal map's
                    scale and an occlusion map's strength; with quarters.png beside it, an image that is a file of
                    its own
  turns.gltf        an arm that turns the short way between keys of opposite signs, linear and cubic

and, for the model loader's fuzzer, the start of its corpus:

  long_text.glb     the three meshes in a binary container whose text is longer than the fuzzer allows a text
  long_text.gltf    the same as a `.gltf` text, all of which is longer than the fuzzer allows a text
  shared_images.glb a square whose materials show one picture of 256 by 256 pixels in the buffer, which many
                    images name and which textures read through samplers of their own: more pixels than the
                    fuzzer lets the textures of a file have

usage: scripts/make_test_models.py [--check]   writes them into tests/engine/model and fuzz/corpus/model_reader,
                                               or checks them
"""

import math
import re
import sys

from model_writer import ROOT, Writer, png, write_or_check

MADE_BY = "scripts/make_test_models.py"
FOLDER = "tests/engine/model"
CORPUS = "fuzz/corpus/model_reader"
FUZZER = "fuzz/model_reader_fuzz.cpp"


def fuzzed_text_bytes():
    """The most text that the model loader's fuzzer lets a file have, as its limits give it (`.maxTextBytes`)."""
    found = re.search(r"\.maxTextBytes = (\d+)(?: << (\d+))?[,}]", (ROOT / FUZZER).read_text())
    if not found:
        sys.exit(f"{MADE_BY}: {FUZZER} gives no `.maxTextBytes = N` or `N << M` among its limits")
    return int(found[1]) << int(found[2] or 0)


# Red, green at the top, blue, yellow at the bottom.
QUARTERS = ((255, 0, 0), (0, 255, 0), (0, 0, 255), (255, 255, 0))
NEAREST, LINEAR, NEAREST_MIPMAP_NEAREST, LINEAR_MIPMAP_LINEAR = 9728, 9729, 9984, 9987
REPEAT, CLAMP, MIRROR = 10497, 33071, 33648


def panel(writer, size, uv_range=(0, 1), second_uvs=None, first_uvs=None, tangents=False, color=None):
    """A square of `size` units in the plane z = 0, facing +z: its attributes and triangles. The texture's u runs
    along +x over `uv_range`, and its v down the square, as the file's texture coordinates do. With `color`, each
    corner has that vertex colour."""
    h = size / 2
    low, high = uv_range
    positions = [[-h, -h, 0], [h, -h, 0], [h, h, 0], [-h, h, 0]]
    uvs = [[low, high], [high, high], [high, low], [low, low]]
    attributes = {"POSITION": writer.accessor("VEC3", 5126, positions, bounds="stored"),
                  "NORMAL": writer.accessor("VEC3", 5126, [[0, 0, 1]] * 4, bounds="stored"),
                  "TEXCOORD_0": writer.accessor("VEC2", 5126, first_uvs or uvs)}
    if second_uvs:
        attributes["TEXCOORD_1"] = writer.accessor("VEC2", 5126, second_uvs)
    if tangents:
        # The tangent runs with u; the bitangent, cross(normal, tangent) times w, runs up the picture.
        attributes["TANGENT"] = writer.accessor("VEC4", 5126, [[1, 0, 0, 1]] * 4)
    if color:
        attributes["COLOR_0"] = writer.accessor("VEC4", 5126, [color] * 4)
    return attributes, [0, 1, 2, 0, 2, 3]


def scale_keys():
    """An arm one unit along x, with a hand one unit up it that shows a small square. "Unit" keys every scale at
    (1, 1, 1); "Grow" scales the arm from (1, 1, 1) to (2, 3, 0.5) and the hand, on a cubic spline that leaves and
    enters its keys at rest, from (1, 1, 1) to (1, 2, 1), over one second."""
    writer = Writer(MADE_BY)
    writer.material({"name": "Plain"})
    square = writer.mesh(*panel(writer, 0.5), material=0, name="Square")
    writer.node({"name": "Arm", "translation": [1, 0, 0], "children": [1]})
    writer.node({"name": "Hand", "translation": [0, 1, 0], "mesh": square})
    times = writer.accessor("SCALAR", 5126, [0, 1], bounds="stored")
    unit = writer.accessor("VEC3", 5126, [[1, 1, 1], [1, 1, 1]], bounds="stored")
    grow = writer.accessor("VEC3", 5126, [[1, 1, 1], [2, 3, 0.5]], bounds="stored")
    rest = [0, 0, 0]
    cubic = writer.accessor("VEC3", 5126, [rest, [1, 1, 1], rest, rest, [1, 2, 1], rest], bounds="stored")
    clip = lambda name, keys: {"name": name, "samplers": [
        {"input": times, "output": output, "interpolation": interpolation} for output, interpolation in keys],
        "channels": [{"sampler": i, "target": {"node": i, "path": "scale"}} for i in range(len(keys))]}
    writer.gltf["animations"] = [clip("Unit", [(unit, "LINEAR"), (unit, "STEP")]),
                                 clip("Grow", [(grow, "LINEAR"), (cubic, "CUBICSPLINE")])]
    writer.gltf["scenes"] = [{"nodes": [0]}]
    writer.gltf["scene"] = 0
    return writer.text()


def meshes():
    """Three squares in a row along x: mesh 0 without a name, in red; meshes 1 and 2, both "Sphere", in green and
    blue. Each colour is the material's emission, on black. The writer, to be written either way."""
    writer = Writer(MADE_BY)
    for i, (name, colour) in enumerate(((None, [1, 0, 0]), ("Sphere", [0, 1, 0]), ("Sphere", [0, 0, 1]))):
        material = writer.material({"emissiveFactor": colour, "pbrMetallicRoughness": {
            "baseColorFactor": [0, 0, 0, 1], "metallicFactor": 0}})
        writer.mesh(*panel(writer, 1), material=material, name=name)
        writer.node({"name": "Square%d" % i, "mesh": i, "translation": [2 * (i - 1), 0, 0]})
    writer.gltf["scenes"] = [{"nodes": [0, 1, 2]}]
    return writer


def long_text(binary):
    """The meshes as a `.glb`, or as a `.gltf`, whose text is longer than the fuzzer's limit by all but a string in
    its extras."""
    writer = meshes()
    writer.gltf["extras"] = {"note": "." * fuzzed_text_bytes()}
    return writer.glb() if binary else writer.text()


def shared_images():
    """Twelve images of one view of the buffer, and the first read again through each of five samplers, each shown by a
    material of its own: seventeen textures of 65,536 pixels."""
    writer = Writer(MADE_BY)
    picture = png(256, 256, lambda x, y: (200, 100, 50, 255))
    writer.image(picture)
    images = [0] + [len(writer.gltf["images"]) + i for i in range(11)]
    writer.gltf["images"] += [dict(writer.gltf["images"][0]) for _ in range(11)]
    samplers = [{"wrapS": CLAMP}, {"wrapT": MIRROR}, {"magFilter": NEAREST}, {"minFilter": LINEAR_MIPMAP_LINEAR},
                {"wrapS": MIRROR, "wrapT": CLAMP}]
    textures = [writer.texture(image) for image in images] + [writer.texture(0, sampler) for sampler in samplers]
    for texture in textures:
        material = writer.material({"pbrMetallicRoughness": {"baseColorTexture": {"index": texture}}})
        writer.mesh(*panel(writer, 1), material=material)
    writer.gltf["nodes"] = [{"mesh": mesh} for mesh in range(len(textures))]
    writer.gltf["scenes"] = [{"nodes": list(range(len(textures)))}]
    return writer.glb()


def shown(linear):
    """The byte of a texture in sRGB whose linear value is `linear`."""
    encoded = 12.92 * linear if linear <= 0.0031308 else 1.055 * linear ** (1 / 2.4) - 0.055
    return round(255 * encoded)


def looks():
    """Panels ten units apart along x, each with the node's name of what it shows."""
    writer = Writer(MADE_BY)
    grey = shown(0.2)
    one = lambda rgb: png(1, 1, lambda x, y: rgb + (255,))
    grey_image = writer.image(one((grey, grey, grey)))
    black_image = writer.image(one((0, 0, 0)))
    red_image = writer.image(one((255, 0, 0)))
    matt_image = writer.image(one((0, 255, 0)))  # roughness 1, metalness 0
    # A normal map that tilts every normal up the picture.
    tilt_image = writer.image(one((128, 218, 218)))
    quarters_png = png(2, 2, lambda x, y: QUARTERS[2 * y + x] + (255,))
    quarters = writer.image(quarters_png)
    checker = png(8, 8, lambda x, y: (255, 255, 255, 255) if (x + y) % 2 else (0, 0, 0, 255))
    embedded_checker = writer.image(checker)
    file_quarters = writer.image(uri="quarters.png")

    texture = lambda image, sampler=None: writer.texture(image, sampler)
    info = lambda index, **more: dict({"index": index}, **more)
    pbr = lambda **more: dict({"metallicFactor": 0}, **more)
    panels = [
        # The same grey, once as a factor and once as a texture whose linear value it is.
        ("GreyFactor", {"pbrMetallicRoughness": pbr(baseColorFactor=[0.2, 0.2, 0.2, 1])}, {}),
        ("GreyTexture", {"pbrMetallicRoughness": pbr(baseColorTexture=info(texture(grey_image)))}, {}),
        # The tools write an emission factor of 1 beside the texture, which gives the emission.
        ("BlackEmission", {"emissiveFactor": [1, 1, 1], "emissiveTexture": info(texture(black_image)),
                           "pbrMetallicRoughness": pbr(baseColorFactor=[0.2, 0.2, 0.2, 1])}, {}),
        ("RedEmission", {"emissiveFactor": [1, 1, 1], "emissiveTexture": info(texture(red_image)),
                         "pbrMetallicRoughness": pbr(baseColorFactor=[0.2, 0.2, 0.2, 1])}, {}),
        # Factors left at their defaults of 1, so that the texture alone makes the surface rough and not metal.
        ("MattTexture", {"pbrMetallicRoughness": {"baseColorFactor": [0.5, 0.5, 0.5, 1],
                                                  "metallicRoughnessTexture": info(texture(matt_image))}}, {}),
        ("MattFactors", {"pbrMetallicRoughness": {"baseColorFactor": [0.5, 0.5, 0.5, 1], "metallicFactor": 0,
                                                  "roughnessFactor": 1}}, {}),
        # A normal map, on a panel that brings its tangents, on one that does not, and on none.
        ("TiltedWithTangents", {"normalTexture": info(texture(tilt_image)),
                                "pbrMetallicRoughness": pbr(baseColorFactor=[0.5, 0.5, 0.5, 1])}, {"tangents": True}),
        ("TiltedWithout", {"normalTexture": info(texture(tilt_image)),
                           "pbrMetallicRoughness": pbr(baseColorFactor=[0.5, 0.5, 0.5, 1])}, {}),
        ("Flat", {"pbrMetallicRoughness": pbr(baseColorFactor=[0.5, 0.5, 0.5, 1])}, {}),
    ]
    # Three units a side, over texture coordinates from -1 to 2: the picture three times each way. Two samplers
    # have one image between them, and a third reads a file of its own.
    nearest = {"magFilter": NEAREST, "minFilter": NEAREST}
    quarters_uvs = {"uv_range": (-1, 2), "size": 3}
    panels += [
        ("RepeatClamp", {"pbrMetallicRoughness": pbr(baseColorTexture=info(texture(
            quarters, dict(nearest, wrapS=REPEAT, wrapT=CLAMP))))}, quarters_uvs),
        ("MirrorRepeat", {"pbrMetallicRoughness": pbr(baseColorTexture=info(texture(
            quarters, dict(nearest, wrapS=MIRROR, wrapT=REPEAT))))}, quarters_uvs),
        ("ClampMirror", {"pbrMetallicRoughness": pbr(baseColorTexture=info(texture(
            quarters, dict(nearest, wrapS=CLAMP, wrapT=MIRROR))))}, quarters_uvs),
        ("Smooth", {"pbrMetallicRoughness": pbr(baseColorTexture=info(texture(
            quarters, {"magFilter": LINEAR, "wrapS": CLAMP, "wrapT": CLAMP})))}, {"size": 3}),
        # A second set of coordinates, which the first set, all at one corner, would not show.
        ("SecondUvs", {"pbrMetallicRoughness": pbr(baseColorTexture=info(texture(
            quarters, dict(nearest, wrapS=CLAMP, wrapT=CLAMP)), texCoord=1))},
         {"size": 3, "first_uvs": [[0.1, 0.1]] * 4, "second_uvs": [[0, 1], [1, 1], [1, 0], [0, 0]]}),
        # Eight texels across four pixels, magnified smoothly but shrunk to the nearest texel, and the other way.
        ("ShrunkNearest", {"pbrMetallicRoughness": pbr(baseColorTexture=info(texture(
            embedded_checker, {"magFilter": LINEAR, "minFilter": NEAREST})))}, {"size": 0.4}),
        ("ShrunkSmooth", {"pbrMetallicRoughness": pbr(baseColorTexture=info(texture(
            embedded_checker, {"magFilter": NEAREST, "minFilter": LINEAR})))}, {"size": 0.4}),
        ("FileClampMirror", {"pbrMetallicRoughness": pbr(baseColorTexture=info(texture(
            file_quarters, {"magFilter": NEAREST, "minFilter": NEAREST_MIPMAP_NEAREST, "wrapS": CLAMP,
                            "wrapT": MIRROR})))}, quarters_uvs),
    ]
    # Black beside green, magnified smoothly across the panel: its middle is half of each in light, as is a factor of
    # half the green, for the base colour and for the emission.
    halves = writer.image(png(2, 1, lambda x, y: (0, 255 * x, 0, 255)))
    smooth = {"magFilter": LINEAR, "minFilter": LINEAR, "wrapS": CLAMP, "wrapT": CLAMP}
    black = {"baseColorFactor": [0, 0, 0, 1]}
    occlusion = writer.image(one((64, 64, 64)))  # a quarter of the light from around, as numbers
    panels += [
        ("GreenBlend", {"pbrMetallicRoughness": pbr(baseColorTexture=info(texture(halves, smooth)))}, {}),
        ("HalfGreenFactor", {"pbrMetallicRoughness": pbr(baseColorFactor=[0, 0.5, 0, 1])}, {}),
        ("GreenBlendEmission", {"emissiveFactor": [1, 1, 1], "emissiveTexture": info(texture(halves, smooth)),
                                "pbrMetallicRoughness": pbr(**black)}, {}),
        ("HalfGreenEmission", {"emissiveFactor": [0, 0.5, 0], "pbrMetallicRoughness": pbr(**black)}, {}),
        # The tilting normal map at a scale of 0, as a tool writes a normal map's strength of 0.
        ("TiltedByNone", {"normalTexture": info(texture(tilt_image), scale=0),
                          "pbrMetallicRoughness": pbr(baseColorFactor=[0.5, 0.5, 0.5, 1])}, {"tangents": True}),
        ("TiltedByHalf", {"normalTexture": info(texture(tilt_image), scale=0.5),
                          "pbrMetallicRoughness": pbr(baseColorFactor=[0.5, 0.5, 0.5, 1])}, {"tangents": True}),
        ("Occluded", {"occlusionTexture": info(texture(occlusion)),
                      "pbrMetallicRoughness": pbr(baseColorFactor=[0.5, 0.5, 0.5, 1])}, {}),
        ("HalfOccluded", {"occlusionTexture": info(texture(occlusion), strength=0.5),
                          "pbrMetallicRoughness": pbr(baseColorFactor=[0.5, 0.5, 0.5, 1])}, {}),
        # The grey of the first panel as the vertices' colour, which is linear as a factor is.
        ("GreyVertices", {"pbrMetallicRoughness": pbr()}, {"color": [0.2, 0.2, 0.2, 1]}),
    ]
    for i, (name, material, shape) in enumerate(panels):
        shape = dict({"size": 3}, **shape)
        material = dict({"name": name}, **material)
        writer.mesh(*panel(writer, **shape), material=writer.material(material), name=name)
        writer.node({"name": name, "mesh": i, "translation": [10 * i, 0, 0]})
    writer.gltf["scenes"] = [{"nodes": list(range(len(panels)))}]
    return writer.text(), quarters_png


def quaternion_z(degrees, scale=1.0):
    half = math.radians(degrees) / 2
    return [0, 0, scale * math.sin(half), scale * math.cos(half)]


def turns():
    """An arm that turns about z from 170 to 190 degrees in a second, with a square three units out on its hand.
    "Linear" and "Cubic" write the last key as a tool may, as its negative, the same rotation of opposite sign, and a
    cubic spline's tangents with it; "LinearContinuous" and "CubicContinuous" write the keys as they turn."""
    writer = Writer(MADE_BY)
    writer.material({"name": "Plain"})
    square = writer.mesh(*panel(writer, 1), material=0, name="Square")
    writer.node({"name": "Arm", "children": [1], "rotation": quaternion_z(170)})
    writer.node({"name": "Hand", "translation": [3, 0, 0], "mesh": square})
    times = writer.accessor("SCALAR", 5126, [0, 1], bounds="stored")
    speed = math.radians(20)  # radians a second, the tangents' unit times the key's second

    def tangent(degrees, sign):
        half = math.radians(degrees) / 2
        return [0, 0, sign * speed * math.cos(half) / 2, -sign * speed * math.sin(half) / 2]

    clips = []
    for name, sign in (("Linear", -1), ("LinearContinuous", 1)):
        keys = writer.accessor("VEC4", 5126, [quaternion_z(170), quaternion_z(190, sign)])
        clips.append((name, keys, "LINEAR"))
    for name, sign in (("Cubic", -1), ("CubicContinuous", 1)):
        keys = writer.accessor("VEC4", 5126, [tangent(170, 1), quaternion_z(170), tangent(170, 1),
                                              tangent(190, sign), quaternion_z(190, sign), tangent(190, sign)])
        clips.append((name, keys, "CUBICSPLINE"))
    writer.gltf["animations"] = [
        {"name": name, "samplers": [{"input": times, "output": keys, "interpolation": interpolation}],
         "channels": [{"sampler": 0, "target": {"node": 0, "path": "rotation"}}]}
        for name, keys, interpolation in clips]
    writer.gltf["scenes"] = [{"nodes": [0]}]
    writer.gltf["scene"] = 0
    return writer.text()


def outputs():
    looks_text, quarters = looks()
    return {f"{FOLDER}/scale_keys.gltf": scale_keys(), f"{FOLDER}/meshes.gltf": meshes().text(),
            f"{FOLDER}/looks.gltf": looks_text, f"{FOLDER}/quarters.png": quarters, f"{FOLDER}/turns.gltf": turns(),
            f"{CORPUS}/long_text.glb": long_text(binary=True), f"{CORPUS}/long_text.gltf": long_text(binary=False),
            f"{CORPUS}/shared_images.glb": shared_images()}


if __name__ == "__main__":
    sys.exit(write_or_check(__doc__, outputs, MADE_BY))
