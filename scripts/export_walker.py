"""Builds a small rigged character in the modelling tool and exports it with the tool's default glTF settings, as a
designer who brings art made elsewhere would: seven bones, the clips Walk and Idle, and one material with a base
colour, a normal map, an emission texture and a metallic-roughness texture. The default export writes every bone's
translation, rotation and scale keys and no tangents. The body's mesh is left without a name afterwards, as other
tools write it; the hat, which the head bone carries, keeps its name.

usage: blender -b --factory-startup --python scripts/export_walker.py
writes tests/engine/model/walker.glb, and walker_tangents.glb with the tool's own tangents beside it.
The tool is installed by the developer (Debian's `blender`, with `python3-numpy` for its exporter), which the build
and CI do not need: the files it wrote are kept in the tree.
"""

import math
import sys
from pathlib import Path

import bpy

sys.path.insert(0, str(Path(__file__).resolve().parent))
from model_writer import glb, read_glb  # noqa: E402
from tool_scene import clear_scene, figure, image, rig  # noqa: E402

ROOT = Path(__file__).resolve().parent.parent
OUT = ROOT / "tests/engine/model"

# Bone: head, tail, parent. The tool's axes: z is up, and the character faces -y.
BONES = {
    "Hips": ((0, 0, 1.0), (0, 0, 1.12), None),
    "Spine": ((0, 0, 1.12), (0, 0, 1.5), "Hips"),
    "Head": ((0, 0, 1.5), (0, 0, 1.8), "Spine"),
    "LegLeft": ((0.12, 0, 1.0), (0.12, 0, 0.1), "Hips"),
    "LegRight": ((-0.12, 0, 1.0), (-0.12, 0, 0.1), "Hips"),
    "ArmLeft": ((0.3, 0, 1.45), (0.3, 0, 0.9), "Spine"),
    "ArmRight": ((-0.3, 0, 1.45), (-0.3, 0, 0.9), "Spine"),
}


def stud(u, v):
    """A normal map of round studs, in the tool's convention: green points up the picture."""
    du, dv = (u * 4) % 1 - 0.5, (v * 4) % 1 - 0.5
    d = math.hypot(du, dv)
    nx, ny = (du * 1.2, dv * 1.2) if d < 0.35 else (0, 0)
    nz = math.sqrt(max(0.0, 1 - nx * nx - ny * ny))
    return ((nx + 1) / 2, (ny + 1) / 2, (nz + 1) / 2)


def material():
    made = bpy.data.materials.new("Cloth")
    made.use_nodes = True
    nodes, links = made.node_tree.nodes, made.node_tree.links
    shader = nodes["Principled BSDF"]

    def texture(picture):
        node = nodes.new("ShaderNodeTexImage")
        node.image = picture
        return node

    base = texture(image("Base", lambda u, v: (0.2 + 0.6 * u, 0.35, 0.6 - 0.4 * v)))
    links.new(base.outputs["Color"], shader.inputs["Base Color"])
    # A band that glows, on a body that does not.
    glow = texture(image("Glow", lambda u, v: (1.0, 0.6, 0.1) if 0.45 < v < 0.55 else (0, 0, 0)))
    links.new(glow.outputs["Color"], shader.inputs["Emission"])
    shader.inputs["Emission Strength"].default_value = 1.0
    # Rough cloth in green, with metal studs in blue down the left half.
    surface = texture(image("Surface", lambda u, v: (0, 0.9, 1.0 if u < 0.5 else 0.0), numbers=True))
    split = nodes.new("ShaderNodeSeparateColor")
    links.new(surface.outputs["Color"], split.inputs["Color"])
    links.new(split.outputs["Green"], shader.inputs["Roughness"])
    links.new(split.outputs["Blue"], shader.inputs["Metallic"])
    bumps = texture(image("Bumps", stud, numbers=True))
    normal = nodes.new("ShaderNodeNormalMap")
    links.new(bumps.outputs["Color"], normal.inputs["Color"])
    links.new(normal.outputs["Normal"], shader.inputs["Normal"])
    return made


def body(cloth):
    joined = figure(end_fill="TRIFAN")
    bpy.ops.object.shade_smooth()
    joined.name = "Body"
    joined.data.name = "Body"
    joined.data.materials.append(cloth)
    return joined


def weight(mesh, armature):
    """Each part follows its bone; the torso passes from the hips to the spine as it rises."""
    groups = {name: mesh.vertex_groups.new(name=name) for name in BONES}
    for vertex in mesh.data.vertices:
        x, _, z = vertex.co
        if z > 1.5:
            groups["Head"].add([vertex.index], 1.0, "REPLACE")
        elif abs(x) > 0.24:
            groups["ArmLeft" if x > 0 else "ArmRight"].add([vertex.index], 1.0, "REPLACE")
        elif z < 1.0:
            groups["LegLeft" if x > 0 else "LegRight"].add([vertex.index], 1.0, "REPLACE")
        else:
            up = min(max((z - 1.0) / 0.4, 0.0), 1.0)
            groups["Hips"].add([vertex.index], 1 - up, "REPLACE")
            groups["Spine"].add([vertex.index], up, "REPLACE")
    modifier = mesh.modifiers.new("Rig", "ARMATURE")
    modifier.object = armature
    mesh.parent = armature


def hat(armature):
    bpy.ops.mesh.primitive_cone_add(vertices=8, radius1=0.17, depth=0.2, location=(0, 0, 1.9), end_fill_type="TRIFAN")
    made = bpy.context.object
    made.name = "Hat"
    made.data.name = "Hat"
    made.data.materials.append(bpy.data.materials.new("Felt"))
    made.data.materials[0].diffuse_color = (0.5, 0.15, 0.1, 1)
    world = made.matrix_world.copy()
    made.parent = armature
    made.parent_type = "BONE"
    made.parent_bone = "Head"
    made.matrix_world = world


def key(armature, bone, frame, rotation=None, location=None):
    pose = armature.pose.bones[bone]
    if rotation is not None:
        pose.rotation_mode = "XYZ"
        pose.rotation_euler = [math.radians(a) for a in rotation]
        pose.keyframe_insert("rotation_euler", frame=frame)
    if location is not None:
        pose.location = location
        pose.keyframe_insert("location", frame=frame)


def clips(armature):
    armature.animation_data_create()
    idle = bpy.data.actions.new("Idle")
    armature.animation_data.action = idle
    for frame, angle in ((1, 0), (13, 4), (25, 0)):
        key(armature, "Spine", frame, rotation=(angle, 0, 0))
        key(armature, "ArmLeft", frame, rotation=(0, 0, 3 + angle))
        key(armature, "ArmRight", frame, rotation=(0, 0, -3 - angle))
    armature.animation_data.nla_tracks.new().strips.new("Idle", 1, idle)
    walk = bpy.data.actions.new("Walk")
    armature.animation_data.action = walk
    for frame, swing in ((1, 0), (7, 30), (13, 0), (19, -30), (25, 0)):
        key(armature, "LegLeft", frame, rotation=(swing, 0, 0))
        key(armature, "LegRight", frame, rotation=(-swing, 0, 0))
        key(armature, "ArmLeft", frame, rotation=(-swing, 0, 0))
        key(armature, "ArmRight", frame, rotation=(swing, 0, 0))
        key(armature, "Hips", frame, location=(0, 0, 0.03 * abs(swing) / 30))
    armature.animation_data.nla_tracks.new().strips.new("Walk", 1, walk)
    armature.animation_data.action = None


def unnamed_body(path):
    """Takes the body's mesh's name out of a written file, as exporters that name no mesh write it."""
    gltf, binary = read_glb(path.read_bytes())
    for mesh in gltf["meshes"]:
        if mesh.get("name") == "Body":
            del mesh["name"]
    path.write_bytes(glb(gltf, binary))


def main():
    clear_scene(frames=25)
    armature = rig(BONES)
    mesh = body(material())
    weight(mesh, armature)
    hat(armature)
    clips(armature)
    OUT.mkdir(parents=True, exist_ok=True)
    for name, tangents in (("walker.glb", False), ("walker_tangents.glb", True)):
        path = OUT / name
        if tangents:
            bpy.ops.export_scene.gltf(filepath=str(path), export_tangents=True)
        else:
            bpy.ops.export_scene.gltf(filepath=str(path))
        unnamed_body(path)


main()
