#!/usr/bin/env python3
"""Writes the examples' model files: skinned characters built of boxes, each box moved by one joint, with the clips
Idle, Walk, Attack, Hurt, Death and Victory, for the engine tour and the village, and a row of samples of the kinds of
material; and the small files that the model tests read.

usage: scripts/make_models.py [--check]          writes them into the examples, or checks that they are up to date
       scripts/make_models.py --large FILE.glb   writes a character of some 10 MB, for the benchmarks
"""

import argparse
import json
import math
import struct
import sys
from pathlib import Path

from model_writer import INDICES, VERTICES, Writer, png, write_files

MADE_BY = "scripts/make_models.py"

def linear(shown):
    """The vertex colour that the file holds, which is linear, for a colour as it is shown: the engine shows a linear
    value by the power of 1 / 2.2."""
    return [c ** 2.2 for c in shown]


# A joint: name, parent, place relative to the parent. A box: joint, centre relative to the joint, size, colour.
HUMAN_JOINTS = [
    ("Hips", None, (0, 0.95, 0)),
    ("Spine", "Hips", (0, 0.1, 0)),
    ("Head", "Spine", (0, 0.62, 0)),
    ("ArmLeft", "Spine", (0.3, 0.55, 0)),
    ("ArmRight", "Spine", (-0.3, 0.55, 0)),
    ("LegLeft", "Hips", (0.13, -0.05, 0)),
    ("LegRight", "Hips", (-0.13, -0.05, 0)),
]

QUADRUPED_JOINTS = [
    ("Hips", None, (0, 0.6, -0.35)),
    ("Chest", "Hips", (0, 0.05, 0.7)),
    ("Head", "Chest", (0, 0.2, 0.35)),
    ("Tail", "Hips", (0, 0.1, -0.2)),
    ("LegFrontLeft", "Chest", (0.2, -0.1, 0)),
    ("LegFrontRight", "Chest", (-0.2, -0.1, 0)),
    ("LegBackLeft", "Hips", (0.2, -0.1, 0)),
    ("LegBackRight", "Hips", (-0.2, -0.1, 0)),
]


def human(clothes, trousers, skin, hair):
    return HUMAN_JOINTS, [
        ("Hips", (0, 0, 0), (0.42, 0.22, 0.26), trousers),
        ("Spine", (0, 0.3, 0), (0.48, 0.5, 0.28), clothes),
        ("Head", (0, 0.15, 0), (0.3, 0.3, 0.3), skin),
        ("Head", (0, 0.31, -0.02), (0.32, 0.06, 0.32), hair),
        ("ArmLeft", (0.04, -0.28, 0), (0.13, 0.6, 0.14), clothes),
        ("ArmRight", (-0.04, -0.28, 0), (0.13, 0.6, 0.14), clothes),
        ("LegLeft", (0, -0.42, 0), (0.16, 0.84, 0.18), trousers),
        ("LegRight", (0, -0.42, 0), (0.16, 0.84, 0.18), trousers),
    ]


def wolf(fur, belly, eyes):
    return QUADRUPED_JOINTS, [
        ("Hips", (0, 0, 0.1), (0.42, 0.4, 0.5), fur),
        ("Chest", (0, 0, 0), (0.46, 0.46, 0.5), belly),
        ("Head", (0, 0.05, 0.15), (0.3, 0.28, 0.4), fur),
        ("Head", (0.08, 0.12, 0.34), (0.05, 0.05, 0.03), eyes),
        ("Head", (-0.08, 0.12, 0.34), (0.05, 0.05, 0.03), eyes),
        ("Tail", (0, 0.05, -0.25), (0.1, 0.1, 0.5), fur),
        ("LegFrontLeft", (0, -0.22, 0), (0.12, 0.45, 0.12), fur),
        ("LegFrontRight", (0, -0.22, 0), (0.12, 0.45, 0.12), fur),
        ("LegBackLeft", (0, -0.22, 0), (0.12, 0.45, 0.12), fur),
        ("LegBackRight", (0, -0.22, 0), (0.12, 0.45, 0.12), fur),
    ]


def turn(axis, degrees):
    """A quaternion x, y, z, w about a unit axis."""
    half = math.radians(degrees) / 2
    return [axis[0] * math.sin(half), axis[1] * math.sin(half), axis[2] * math.sin(half), math.cos(half)]


X, Y, Z = (1, 0, 0), (0, 1, 0), (0, 0, 1)


def swing(joint, axis, angles, length):
    """Rotation keys spread evenly over the clip, the last at its end."""
    times = [length * i / (len(angles) - 1) for i in range(len(angles))]
    return (joint, "rotation", "LINEAR", times, [turn(axis, a) for a in angles])


def human_clips():
    return {
        "Idle": [("Spine", "translation", "LINEAR", [0, 1, 2], [[0, 0.1, 0], [0, 0.085, 0], [0, 0.1, 0]]),
                 swing("ArmLeft", Z, [4, 7, 4], 2), swing("ArmRight", Z, [-4, -7, -4], 2)],
        "Walk": [swing("LegLeft", X, [30, -30, 30], 1), swing("LegRight", X, [-30, 30, -30], 1),
                 swing("ArmLeft", X, [-25, 25, -25], 1), swing("ArmRight", X, [25, -25, 25], 1),
                 ("Hips", "translation", "LINEAR", [0, 0.25, 0.5, 0.75, 1],
                  [[0, 0.95, 0], [0, 0.99, 0], [0, 0.95, 0], [0, 0.99, 0], [0, 0.95, 0]])],
        "Attack": [swing("ArmRight", X, [0, 60, -100, 0], 0.6), swing("Spine", Y, [0, 20, -25, 0], 0.6)],
        "Hurt": [swing("Spine", X, [0, 25, 0], 0.4), ("Head", "rotation", "STEP", [0, 0.1, 0.3],
                                                      [turn(X, 0), turn(X, 20), turn(X, 0)])],
        "Death": [("Hips", "rotation", "CUBICSPLINE", [0, 1], cubic([turn(X, 0), turn(X, -90)])),
                  ("Hips", "translation", "LINEAR", [0, 1], [[0, 0.95, 0], [0, 0.2, 0]])],
        # Both arms thrown up and shaken twice with a hop, then down again.
        "Victory": [swing("ArmLeft", Z, [4, 150, 135, 150, 135, 4], 1.5),
                    swing("ArmRight", Z, [-4, -150, -135, -150, -135, -4], 1.5),
                    ("Hips", "translation", "LINEAR", [0, 0.15, 0.3, 1.5],
                     [[0, 0.95, 0], [0, 1.08, 0], [0, 0.95, 0], [0, 0.95, 0]])],
    }


def wolf_clips():
    legs = [("LegFrontLeft", 1), ("LegFrontRight", -1), ("LegBackLeft", -1), ("LegBackRight", 1)]
    return {
        "Idle": [swing("Tail", Y, [-15, 15, -15], 1.5), swing("Head", X, [0, 5, 0], 1.5)],
        "Walk": [swing(leg, X, [25 * side, -25 * side, 25 * side], 0.8) for leg, side in legs]
                + [swing("Tail", Y, [-20, 20, -20], 0.8)],
        "Attack": [swing("Chest", X, [0, -15, 10, 0], 0.6), swing("Head", X, [0, -30, 20, 0], 0.6)],
        "Hurt": [swing("Hips", Z, [0, 12, 0], 0.4)],
        "Death": [("Hips", "rotation", "CUBICSPLINE", [0, 1], cubic([turn(Z, 0), turn(Z, 90)])),
                  ("Hips", "translation", "LINEAR", [0, 1], [[0, 0.6, -0.35], [0, 0.25, -0.35]])],
        # The head raised to howl while the tail wags.
        "Victory": [swing("Head", X, [0, -35, -35, 0], 1.5), swing("Tail", Y, [-30, 30, -30, 30, -30, 0], 1.5)],
    }


def cubic(values):
    """Keys of a cubic spline that leave and enter each value at rest."""
    keys = []
    for value in values:
        rest = [0.0] * len(value)
        keys += [rest, value, rest]
    return keys


def box(center, size, steps=1, faces=((0, -1), (0, 1), (1, -1), (1, 1), (2, -1), (2, 1))):
    """The faces of a box, each a grid of steps by steps squares: positions, normals, uvs, tangents and triangles
    whose corners run counter-clockwise seen from outside. A face is an axis and a side of it."""
    positions, normals, uvs, tangents, triangles = [], [], [], [], []
    for axis, sign in faces:
        normal = [0, 0, 0]
        normal[axis] = sign
        u_axis, v_axis = (axis + 1) % 3, (axis + 2) % 3
        if sign < 0:
            u_axis, v_axis = v_axis, u_axis
        # The bitangent, cross(normal, tangent), runs up the picture, along v_axis, against the texture's v.
        tangent = [0, 0, 0, 1]
        tangent[u_axis] = 1
        first = len(positions)
        for j in range(steps + 1):
            for i in range(steps + 1):
                point = list(center)
                point[axis] += sign * size[axis] / 2
                point[u_axis] += (i / steps - 0.5) * size[u_axis]
                point[v_axis] += (j / steps - 0.5) * size[v_axis]
                positions.append(point)
                normals.append(list(normal))
                uvs.append([i / steps, 1 - j / steps])
                tangents.append(list(tangent))
        for j in range(steps):
            for i in range(steps):
                a = first + j * (steps + 1) + i
                triangles += [a, a + 1, a + steps + 2, a, a + steps + 2, a + steps + 1]
    return positions, normals, uvs, tangents, triangles


def world_places(joints):
    places = {}
    for name, parent, offset in joints:
        base = places[parent] if parent else (0, 0, 0)
        places[name] = tuple(b + o for b, o in zip(base, offset))
    return places


def character(parts, clips, steps=1):
    joints, boxes = parts
    writer = Writer(MADE_BY)
    places = world_places(joints)
    index = {name: i for i, (name, _, _) in enumerate(joints)}
    positions, normals, uvs, colors, joint_ids, weights, triangles = [], [], [], [], [], [], []
    for joint, center, size, color in boxes:
        at = [p + c for p, c in zip(places[joint], center)]
        p, n, uv, _, t = box(at, size, steps)
        triangles += [len(positions) + k for k in t]
        positions += p
        normals += n
        uvs += uv
        colors += [linear(color) + [1.0]] * len(p)
        joint_ids += [[index[joint], 0, 0, 0]] * len(p)
        weights += [[1.0, 0, 0, 0]] * len(p)
    writer.gltf["materials"].append({"name": "Body", "pbrMetallicRoughness": {"metallicFactor": 0,
                                                                             "roughnessFactor": 0.7}})
    attributes = {"POSITION": writer.accessor("VEC3", 5126, positions, bounds="given", target=VERTICES),
                  "NORMAL": writer.accessor("VEC3", 5126, normals, target=VERTICES),
                  "TEXCOORD_0": writer.accessor("VEC2", 5126, uvs, target=VERTICES),
                  "COLOR_0": writer.accessor("VEC4", 5126, colors, target=VERTICES),
                  "JOINTS_0": writer.accessor("VEC4", 5121, joint_ids, target=VERTICES),
                  "WEIGHTS_0": writer.accessor("VEC4", 5126, weights, target=VERTICES)}
    index_type = 5123 if len(positions) < 65536 else 5125
    indices = writer.accessor("SCALAR", index_type, triangles, target=INDICES)
    writer.gltf["meshes"].append({"name": "Body", "primitives": [
        {"attributes": attributes, "indices": indices, "material": 0}]})
    nodes = writer.gltf["nodes"]
    nodes.append({"name": "Body", "mesh": 0, "skin": 0})
    for name, parent, offset in joints:
        nodes.append({"name": name, "translation": list(offset)})
    for name, parent, _ in joints:
        if parent:
            nodes[1 + index[parent]].setdefault("children", []).append(1 + index[name])
    inverse_binds = [[1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, -places[n][0], -places[n][1], -places[n][2], 1]
                     for n, _, _ in joints]
    writer.gltf["skins"] = [{"joints": [1 + index[n] for n, _, _ in joints],
                             "inverseBindMatrices": writer.accessor("MAT4", 5126, inverse_binds)}]
    writer.gltf["scenes"] = [{"nodes": [0] + [1 + index[n] for n, parent, _ in joints if not parent]}]
    writer.gltf["scene"] = 0
    writer.gltf["animations"] = []
    for clip, channels in clips.items():
        samplers, targets = [], []
        for joint, path, interpolation, times, values in channels:
            kind = "VEC4" if path == "rotation" else "VEC3"
            samplers.append({"input": writer.accessor("SCALAR", 5126, times, bounds="stored"),
                             "output": writer.accessor(kind, 5126, values), "interpolation": interpolation})
            targets.append({"sampler": len(samplers) - 1, "target": {"node": 1 + index[joint], "path": path}})
        writer.gltf["animations"].append({"name": clip, "samplers": samplers, "channels": targets})
    return writer.glb()


def samples():
    """Five upright panels in a row along x, one for each kind of material."""
    writer = Writer(MADE_BY)
    picture = lambda side, pixel: writer.texture(writer.image(png(side, side, pixel)))
    checker = picture(8, lambda x, y: (230, 200, 120, 255) if (x + y) % 2 else (150, 90, 50, 255))
    leaves = picture(16, lambda x, y: (70, 150, 60, 255 if (x // 2 + y // 2) % 3 else 0))
    bumps = picture(16, bump)
    materials = [
        {"name": "Opaque", "pbrMetallicRoughness": {"baseColorTexture": {"index": checker}, "metallicFactor": 0}},
        {"name": "Masked", "alphaMode": "MASK", "alphaCutoff": 0.5, "doubleSided": True,
         "pbrMetallicRoughness": {"baseColorTexture": {"index": leaves}, "metallicFactor": 0}},
        {"name": "Blended", "alphaMode": "BLEND",
         "pbrMetallicRoughness": {"baseColorFactor": [0.3, 0.6, 1, 0.45], "metallicFactor": 0}},
        {"name": "Metal", "pbrMetallicRoughness": {"baseColorFactor": [1, 0.78, 0.35, 1], "metallicFactor": 1,
                                                  "roughnessFactor": 0.25}},
        {"name": "Bumpy", "normalTexture": {"index": bumps},
         "pbrMetallicRoughness": {"baseColorFactor": [0.75, 0.75, 0.8, 1], "metallicFactor": 0,
                                  "roughnessFactor": 0.5}},
    ]
    writer.gltf["materials"] = materials
    for i, material in enumerate(materials):
        # The masked sample is one face that shows on both sides, so that its holes go through.
        faces = {"faces": ((2, -1),)} if material["name"] == "Masked" else {}
        p, n, uv, t, tri = box((0, 0.6, 0), (1, 1.2, 0.08), **faces)
        colors = [[1, 1, 1, 1]] * len(p)
        if material["name"] == "Opaque":
            colors = [linear((1, 0.85 + 0.15 * (q[1] / 1.2), 0.85)) + [1] for q in p]  # vertex colours tint it
        attributes = {"POSITION": writer.accessor("VEC3", 5126, p, bounds="given", target=VERTICES),
                      "NORMAL": writer.accessor("VEC3", 5126, n, target=VERTICES),
                      "TEXCOORD_0": writer.accessor("VEC2", 5126, uv, target=VERTICES),
                      "TANGENT": writer.accessor("VEC4", 5126, t, target=VERTICES),
                      "COLOR_0": writer.accessor("VEC4", 5126, colors, target=VERTICES)}
        indices = writer.accessor("SCALAR", 5123, tri, target=INDICES)
        writer.gltf["meshes"].append({"name": material["name"], "primitives": [
            {"attributes": attributes, "indices": indices, "material": i}]})
        writer.gltf["nodes"].append({"name": material["name"], "mesh": i, "translation": [(i - 2) * 1.4, 0, 0]})
    writer.gltf["scenes"] = [{"nodes": list(range(len(materials)))}]
    return writer.glb()


def bump(x, y):
    """A normal map of round studs."""
    dx, dy = (x % 8) - 3.5, (y % 8) - 3.5
    d = math.hypot(dx, dy)
    nx, ny = (dx / 4, -dy / 4) if d < 3 else (0, 0)
    nz = math.sqrt(max(0, 1 - nx * nx - ny * ny))
    return (round((nx + 1) * 127.5), round((ny + 1) * 127.5), round((nz + 1) * 127.5), 255)


def square(writer, center, size, joint=None):
    """A square facing -z, the engine's camera, as a primitive's attributes and indices; moved by one joint if given."""
    (x, y), half = center, size / 2
    positions = [[x - half, y - half, 0], [x + half, y - half, 0], [x + half, y + half, 0], [x - half, y + half, 0]]
    attributes = {"POSITION": writer.accessor("VEC3", 5126, positions, bounds="given"),
                  "NORMAL": writer.accessor("VEC3", 5126, [[0, 0, -1]] * 4)}
    if joint is not None:
        attributes["JOINTS_0"] = writer.accessor("VEC4", 5123, [[joint, 0, 0, 0]] * 4)
        attributes["WEIGHTS_0"] = writer.accessor("VEC4", 5126, [[1, 0, 0, 0]] * 4)
    # Seen from -z, counter-clockwise.
    return {"attributes": attributes, "indices": writer.accessor("SCALAR", 5123, [0, 2, 1, 0, 3, 2])}


def one_mesh(writer, primitives, **node):
    writer.gltf["meshes"].append({"name": "Shape", "primitives": primitives})
    writer.gltf["nodes"].append(dict({"name": "Shape", "mesh": len(writer.gltf["meshes"]) - 1}, **node))
    writer.gltf["scenes"] = [{"nodes": [0]}]
    writer.gltf["scene"] = 0
    del writer.gltf["materials"]


def required_extension(name):
    """A triangle whose positions are small whole numbers, which the extension named lets a file hold."""
    writer = Writer(MADE_BY)
    writer.gltf["extensionsUsed"] = writer.gltf["extensionsRequired"] = [name]
    # Three numbers of two bytes each, padded to eight so that each vertex starts on four.
    data = b"".join(struct.pack("<3hxx", *p) for p in [(0, 0, 0), (2, 0, 0), (0, 3, 0)])
    view = writer.view(data)
    writer.gltf["bufferViews"][view]["byteStride"] = 8
    writer.gltf["accessors"].append({"bufferView": view, "componentType": 5122, "count": 3, "type": "VEC3",
                                     "min": [0, 0, 0], "max": [2, 3, 0]})
    one_mesh(writer, [{"attributes": {"POSITION": len(writer.gltf["accessors"]) - 1}}])
    return writer.glb()


def compressed():
    """A triangle whose data lies only in an extension, which the file needs; its accessor has no data of its own."""
    writer = Writer(MADE_BY)
    name = "KHR_draco_mesh_compression"
    writer.gltf["extensionsUsed"] = writer.gltf["extensionsRequired"] = [name]
    view = writer.view(bytes(16))
    writer.gltf["accessors"].append({"componentType": 5126, "count": 3, "type": "VEC3", "min": [0, 0, 0],
                                     "max": [1, 1, 0]})
    one_mesh(writer, [{"attributes": {"POSITION": 0},
                       "extensions": {name: {"bufferView": view, "attributes": {"POSITION": 0}}}}])
    return writer.glb()


def sparse():
    """Two triangles: the first's positions change its third corner sparsely, the second's are zeros but for two."""
    writer = Writer(MADE_BY)
    base = writer.accessor("VEC3", 5126, [[0, 0, 0], [1, 0, 0], [0, 1, 0]])
    # Each with the bounds of its positions once changed.
    changes = [(base, [2], [[0, 5, 0]], [1, 5, 0]), (None, [0, 2], [[7, 0, 0], [0, 0, 9]], [7, 0, 9])]
    primitives = []
    for accessor, indices, values, most in changes:
        sparse_part = {"count": len(indices),
                       "indices": {"bufferView": writer.view(struct.pack("<%dH" % len(indices), *indices)),
                                   "componentType": 5123},
                       "values": {"bufferView": writer.view(struct.pack("<%df" % (3 * len(values)),
                                                                         *[x for v in values for x in v]))}}
        if accessor is None:
            writer.gltf["accessors"].append({"componentType": 5126, "count": 3, "type": "VEC3"})
            accessor = len(writer.gltf["accessors"]) - 1
        writer.gltf["accessors"][accessor].update({"sparse": sparse_part, "min": [0, 0, 0], "max": most})
        primitives.append({"attributes": {"POSITION": accessor}})
    one_mesh(writer, primitives)
    return writer.glb()


def morphing_cube():
    """A cube of two units whose first morph target pulls its +x face out by 2 and whose second lifts its top by 1,
    drawn with the weights 0 and 0.5 until its clip "Morph" plays them: the first to 1 by a second, then the second
    to 1 and the first back to 0 by two seconds."""
    writer = Writer(MADE_BY)
    positions, normals, _, _, triangles = box((0, 0, 0), (2, 2, 2))
    pull = [[2, 0, 0] if p[0] > 0 else [0, 0, 0] for p in positions]
    lift = [[0, 1, 0] if p[1] > 0 else [0, 0, 0] for p in positions]
    targets = [{"POSITION": writer.accessor("VEC3", 5126, pull, bounds="given")},
               {"POSITION": writer.accessor("VEC3", 5126, lift, bounds="given")}]
    primitive = {"attributes": {"POSITION": writer.accessor("VEC3", 5126, positions, bounds="given"),
                                "NORMAL": writer.accessor("VEC3", 5126, normals)},
                 "indices": writer.accessor("SCALAR", 5123, triangles), "targets": targets}
    one_mesh(writer, [primitive], weights=[0, 0.5])
    writer.gltf["meshes"][0]["weights"] = [0.25, 0.25]
    times = writer.accessor("SCALAR", 5126, [0, 1, 2])
    writer.gltf["accessors"][times].update({"min": [0], "max": [2]})
    weights = writer.accessor("SCALAR", 5126, [0, 0, 1, 0, 0, 1])
    # "Swap" eases the weights from 0 and 1 to 1 and 0 in a second: each key's tangents in, weights and tangents out.
    swap_times = writer.accessor("SCALAR", 5126, [0, 1])
    writer.gltf["accessors"][swap_times].update({"min": [0], "max": [1]})
    swap = writer.accessor("SCALAR", 5126, [0, 0, 0, 1, 0, 0] + [0, 0, 1, 0, 0, 0])
    writer.gltf["animations"] = [
        {"name": "Morph", "samplers": [{"input": times, "output": weights}],
         "channels": [{"sampler": 0, "target": {"node": 0, "path": "weights"}}]},
        {"name": "Swap", "samplers": [{"input": swap_times, "output": swap, "interpolation": "CUBICSPLINE"}],
         "channels": [{"sampler": 0, "target": {"node": 0, "path": "weights"}}]}]
    return writer.glb()


def skin(writer, joint_count, primitives):
    """A node for each joint, at the origin under the mesh's node, and a skin of them all."""
    one_mesh(writer, primitives, skin=0)
    nodes = writer.gltf["nodes"]
    nodes[0]["children"] = list(range(1, joint_count + 1))
    nodes += [{"name": "Joint%d" % j} for j in range(joint_count)]
    identity = [1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1]
    writer.gltf["skins"] = [{"joints": list(range(1, joint_count + 1)),
                             "inverseBindMatrices": writer.accessor("MAT4", 5126, [identity] * joint_count)}]


def eight_weights():
    """A square whose corners each name eight joints of its skin, in two sets of four."""
    writer = Writer(MADE_BY)
    primitive = square(writer, (0, 0), 2)
    primitive["attributes"].update({
        "JOINTS_0": writer.accessor("VEC4", 5121, [[0, 1, 2, 3]] * 4),
        "WEIGHTS_0": writer.accessor("VEC4", 5126, [[0.02, 0.12, 0.04, 0.08]] * 4),
        "JOINTS_1": writer.accessor("VEC4", 5121, [[4, 5, 6, 7]] * 4),
        "WEIGHTS_1": writer.accessor("VEC4", 5126, [[0.3, 0.08, 0.26, 0.1]] * 4)})
    skin(writer, 8, [primitive])
    return writer.glb()


def many_joints():
    """A skin of 200 joints; four squares of a unit along x, at -3, -1, 1 and 3, move with the joints 0, 63, 64 and
    199."""
    writer = Writer(MADE_BY)
    skin(writer, 200, [square(writer, (x, 0), 1, joint) for x, joint in ((-3, 0), (-1, 63), (1, 64), (3, 199))])
    return writer.glb()


def test_files():
    folder = "tests/engine/model"
    return {f"{folder}/quantized.glb": required_extension("KHR_mesh_quantization"),
            f"{folder}/compressed.glb": compressed(),
            f"{folder}/sparse.glb": sparse(),
            f"{folder}/morphing_cube.glb": morphing_cube(),
            f"{folder}/eight_weights.glb": eight_weights(),
            f"{folder}/many_joints.glb": many_joints()}


def options(default):
    return json.dumps({"loopingClips": ["Idle", "Walk"], "defaultClip": default}, indent=2) + "\n"


def outputs():
    hero = character(human((0.25, 0.44, 0.71), (0.3, 0.25, 0.2), (0.95, 0.86, 0.72), (0.35, 0.22, 0.1)),
                     human_clips())
    villager = character(human((0.55, 0.62, 0.3), (0.45, 0.35, 0.25), (0.9, 0.78, 0.62), (0.6, 0.6, 0.6)),
                         human_clips())
    wolf_model = character(wolf((0.45, 0.45, 0.48), (0.65, 0.63, 0.6), (0.95, 0.8, 0.2)), wolf_clips())
    folder = "examples/engine-tour/models"
    files = {f"{folder}/materials.glb": samples()}
    for name, model, default in (("hero", hero, "Walk"), ("villager", villager, "Idle"), ("wolf", wolf_model, "Walk")):
        files[f"{folder}/{name}.glb"] = model
        files[f"{folder}/{name}.glb.json"] = options(default).encode()
        # The village's characters, whose animators choose the clips.
        files[f"examples/village/models/{name}.glb"] = model
        files[f"examples/village/models/{name}.glb.json"] = options("Idle").encode()
    # Bren, who keeps the stall, in the orange of his apron.
    merchant = character(human((0.79, 0.55, 0.23), (0.35, 0.27, 0.2), (0.93, 0.8, 0.66), (0.15, 0.12, 0.1)),
                         human_clips())
    files["examples/village/models/merchant.glb"] = merchant
    files["examples/village/models/merchant.glb.json"] = options("Idle").encode()
    files.update(test_files())
    return files


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--check", action="store_true", help="fail if a written file differs")
    parser.add_argument("--large", metavar="FILE", help="write a character of some 10 MB there instead")
    options = parser.parse_args()
    if options.large:
        parts = human((0.25, 0.44, 0.71), (0.3, 0.25, 0.2), (0.95, 0.86, 0.72), (0.35, 0.22, 0.1))
        Path(options.large).write_bytes(character(parts, human_clips(), steps=48))
        return 0
    return write_files(outputs(), options.check, MADE_BY)

if __name__ == "__main__":
    sys.exit(main())
