"""Builds scenes in the modelling tool and exports each with the tool's default glTF settings but for what the case
needs, as a designer who brings art made elsewhere would. This needs the tool (Debian's `blender`, with
`python3-numpy` for its exporter), which the build and CI do not: the files it wrote are kept in the tree.

  exported_maps.glb   panels side by side, ten units apart along x, each facing the tool's front (-y): "Bumped",
                      whose Normal Map node has a strength of 1, "Unbumped", the same at strength 0, and "Plain",
                      without a normal map; "Occluded", whose "glTF Material Output" group takes an occlusion map,
                      and "Open", the same without it
  exported_walk.glb   a character of six bones that walks on the tool's own Bezier keys, exported unsampled so that
                      its rotations are cubic splines; the tool writes the legs' keys on opposite hemispheres (x of
                      -0.954, then +0.954). A second clip, "WalkContinuous", is added afterwards: the same keys and
                      tangents, each key's sign made the nearer to the key before it
  exported_walk_pose.json  where the tool itself puts the end of each limb at frames 16, 31 and 47 of the walk, in
                      the file's axes (y up, the character facing +z)
  exported_blend.glb  spheres in a row, as the format's sample of linear interpolation sets them: "GreenBlend" is
                      textured by a picture of a black texel beside a green one, every texture coordinate between
                      the two, and "HalfGreen" has the factor of half the green in light; "GreenBlendEmission" and
                      "HalfGreenEmission" are the same as emissions on black
  exported_ground.glb a plane of twenty units as the ground and a box of a unit standing on it, for shadows
  exported_lit.glb    a box, a sun and a camera, exported with the tool's lights and cameras, which the tool writes
                      as an extension that the file needs
  exported_glow.glb   panels of emission on black, as `maps` sets them side by side: "Strong", whose colour of
                      (0.5, 0.1, 0.05) at a strength of 4 the tool writes as a factor of 1 at most times a strength
                      of 2 in an extension, and "Matched", of the colour (1, 0.4, 0.2) at a strength of 1, whose
                      green and blue are the same light
  exported_flat.glb   panels as `maps` sets them side by side: "Flat", whose surface is the tool's Background shader
                      of (0.1, 0.6, 0.2), which shows that colour whatever the light and which the tool writes as an
                      unlit material, and "Shaded", the same colour as the base colour of a lit surface
  exported_mirrored.glb  panels as `maps` sets them side by side, of a normal map whose slopes tilt up and down in
                      bands up the panel: "Stepped", and "SteppedMirrored", the same scaled by -1 across, which the
                      tool shows bent as the first
  exported_slashed.glb  names with slashes in them, animated in one clip, "Animation": a box "Door/Left" that rises a
                      unit over a second beside a box "Door" whose child is "Left", and a bar that the bones "Arm/L"
                      and its child "Hand/L" bend, the arm turning a quarter about the tool's y
  exported_alpha.glb  panels as `maps` sets them side by side, each of a red picture whose opacity is 0 over its left
                      half, 0.3 over the next quarter and 1 over the last, as the base colour and the alpha: "Clipped"
                      (the tool's Alpha Clip), "Blended" (Alpha Blend) and "Opaque"; "OneSided", a red panel whose
                      back the tool culls; and "SecondUvs", red beside blue through a second set of coordinates,
                      "Turned", that runs the other way across, where the first is the plane's own
  exported_clips.glb  boxes animated as objects, without bones, at 30 frames a second: "Mover" slides by its
                      action "Slide", which starts at frame 31, and "Spinner" has two actions, "Spin" and "Rise"
  exported_clips_pose.json  where the tool puts a corner of each action's box at some frames, that action alone
                      playing, in the file's axes

  exported_mapped.glb  panels as `maps` sets them side by side, of a picture of four coloured quarters moved, turned
                      and scaled by a Mapping node, which the tool writes as a transform of the texture that the file
                      needs: "Mapped", the picture on the tool's Background shader, and "MappedGlow", the picture as
                      the emission of a black surface
  exported_sets.glb   panels as `maps` sets them side by side: "Tiles", an empty that holds six rows of six squares,
                      each a mesh of its own material of the tool's Background shader in a colour of its own;
                      "TwoSets", black, whose alpha is clipped at 0.8 by a picture read through its set of
                      coordinates "Cut" and whose emission is the picture of `quarters` read through a second set,
                      "Glow", turned a quarter; and "Painted", the picture of `quarters` on the Background shader
                      times the colours painted on its vertices, as the tool's vertex painting keeps them
  exported_sets_NAME.png  the tool's own render of each of them, as `mapped`'s is made
  exported_stretched.glb  as `maps` sets them side by side, smooth balls each stretched to two and a half times its
                      width: "Plain" by its object's scale, and "Posed" by the pose of the one bone of the armature
                      "Stretch" that bends it, kept by an action of the same name, which the file holds as scale
                      keys; and panels of `mirrored`'s normal map, each scaled by -1 across: "Mirrored" by its
                      object's scale, and "Flipped" by the pose of the bone of "Flip", as "Stretch" does. The tool
                      lights each pair alike
  exported_textured.glb  panels as `maps` sets them side by side: "GlowMap", black, whose emission is a picture of
                      `quarters` at a third of their light, at a strength of 2.5, which the tool writes as a factor of
                      1 times the strength in an extension; "Linked", an empty that holds two objects of one mesh of
                      its own, the second turned a quarter; and "Deep", `quarters` at a third on the Background shader,
                      from a PNG file of 16 bits a sample that the file keeps as the tool loaded it; "MetalMap", a
                      metal whose metalness and roughness of 0.3 are read from a picture's channels, and "Polished",
                      the same of factors alone
  exported_textured_NAME.png  the tool's own render of each of them, as `mapped`'s is made
  exported_keyed.glb  boxes and a plane animated at 24 frames a second, the tool's timeline ten minutes long: "Stepper"
                      jumps by the action "Hop" of keys that hold their value, which the file holds as steps; "Slow"
                      slides a unit a second for ten minutes by "Crawl", which the tool writes as a key a frame; and
                      "Morpher" has a shape key "Up", whose weight eases from 0 to 1 over a second by "Lift"
  exported_keyed_pose.json  where the tool puts a corner of each box at some frames, and the shape key's weight
  exported_looped.glb  a box that rolls and turns by a cycle of keys from frame 1 to 25, which the tool repeats
  exported_looped_pose.json  where the tool puts a corner of the box at frames of its first and later rounds
  exported_faceted.glb  as `maps` sets them side by side, balls of one sphere: "Faceted", whose faces the tool shades
                      flat, and "Smooth"; and "Bare", added afterwards, the smooth ball's mesh without its normals
  exported_mapped.png the tool's own render of "Mapped" without a light, as the panel tests' camera sees a panel: from
                      ten units before it, ten units across in 100 pixels; the tool shows "MappedGlow" to the pixel as
                      the same

usage: blender -b --factory-startup --python scripts/export_tool_files.py [-- NAME...]
writes them into tests/engine/model: all, or those whose names (`maps`, `blend`, `walk`, `ground`, `lit`, `glow`,
`flat`, `mirrored`, `slashed`, `alpha`, `clips`, `mapped`, `stretched`, `sets`, `textured`, `keyed`,
`looped`, `faceted`) follow.
"""

import json
import math
import struct
import sys
from pathlib import Path

import bpy
from mathutils import Euler, Vector

sys.path.insert(0, str(Path(__file__).resolve().parent))
from model_writer import glb, read_glb  # noqa: E402
from tool_scene import clear_scene, figure, image, rig  # noqa: E402

ROOT = Path(__file__).resolve().parent.parent
OUT = ROOT / "tests/engine/model"


def ridges(u, v):
    """A normal map of slopes that turn every quarter of the panel, in the tool's convention: green up the
    picture."""
    slope = 0.7 if (u * 4) % 1 < 0.5 else -0.7
    return ((slope + 1) / 2, 0.5, (math.sqrt(1 - slope * slope) + 1) / 2)


def steps(u, v):
    """A normal map of slopes that turn every eighth of the panel up it, tilting up and down the picture."""
    slope = 0.7 if (v * 4) % 1 < 0.5 else -0.7
    return (0.5, (slope + 1) / 2, (math.sqrt(1 - slope * slope) + 1) / 2)


def stripes(u, v):
    """An occlusion map that keeps a fifth of the light from around in every other band."""
    return (0.2,) * 3 if (v * 4) % 1 < 0.5 else (1.0,) * 3


def principled(name, colour=(0.6, 0.6, 0.6, 1)):
    made = bpy.data.materials.new(name)
    made.use_nodes = True
    made.node_tree.nodes["Principled BSDF"].inputs["Base Color"].default_value = colour
    return made


def bumped(name, strength, picture=("Ridges", ridges)):
    made = principled(name)
    nodes, links = made.node_tree.nodes, made.node_tree.links
    texture = nodes.new("ShaderNodeTexImage")
    texture.image = bpy.data.images.get(picture[0]) or image(*picture, numbers=True)
    normal = nodes.new("ShaderNodeNormalMap")
    normal.inputs["Strength"].default_value = strength
    links.new(texture.outputs["Color"], normal.inputs["Color"])
    links.new(normal.outputs["Normal"], nodes["Principled BSDF"].inputs["Normal"])
    return made


def occluded(name):
    """The occlusion map reaches the exporter through the node group that the exporter's own menu adds."""
    from io_scene_gltf2.blender.com.gltf2_blender_material_helpers import create_settings_group, get_gltf_node_name

    made = principled(name)
    nodes, links = made.node_tree.nodes, made.node_tree.links
    group = nodes.new("ShaderNodeGroup")
    group.node_tree = bpy.data.node_groups.get(get_gltf_node_name()) or create_settings_group(get_gltf_node_name())
    texture = nodes.new("ShaderNodeTexImage")
    texture.image = image("Stripes", stripes, numbers=True)
    split = nodes.new("ShaderNodeSeparateColor")
    links.new(texture.outputs["Color"], split.inputs["Color"])
    links.new(split.outputs["Red"], group.inputs["Occlusion"])
    return made


def panel(name, x, material):
    bpy.ops.mesh.primitive_plane_add(size=8, location=(x, 0, 0), rotation=(math.radians(90), 0, 0))
    made = bpy.context.object
    made.name = name
    made.data.name = name
    made.data.materials.append(material)


def maps():
    clear_scene(frames=1)
    panel("Bumped", 0, bumped("Bumped", 1.0))
    panel("Unbumped", 10, bumped("Unbumped", 0.0))
    panel("Plain", 20, principled("Plain"))
    panel("Occluded", 30, occluded("Occluded"))
    panel("Open", 40, principled("Open"))
    bpy.ops.export_scene.gltf(filepath=str(OUT / "exported_maps.glb"))


def between_texels(u, v):
    return (0.0, 0.0, 0.0) if u < 0.5 else (0.0, 1.0, 0.0)


def blended(name, emission):
    """The picture of a black and a green texel, smoothly magnified as the tool's Image Texture node does by
    default, as the base colour or as the emission on black."""
    made = principled(name, (0, 0, 0, 1) if emission else (1, 1, 1, 1))
    nodes, links = made.node_tree.nodes, made.node_tree.links
    texture = nodes.new("ShaderNodeTexImage")
    texture.image = bpy.data.images.get("Texels") or image("Texels", between_texels, size=(2, 1))
    shader = nodes["Principled BSDF"]
    links.new(texture.outputs["Color"], shader.inputs["Emission" if emission else "Base Color"])
    shader.inputs["Emission Strength"].default_value = 1.0
    return made


def sphere(name, x, material, between=False):
    bpy.ops.mesh.primitive_uv_sphere_add(segments=16, ring_count=8, radius=1, location=(x, 0, 0))
    made = bpy.context.object
    made.name = made.data.name = name
    made.data.materials.append(material)
    bpy.ops.object.shade_smooth()
    if between:
        for loop in made.data.uv_layers.active.data:
            loop.uv = (0.5, 0.5)


def blend():
    clear_scene(frames=1)
    sphere("GreenBlend", -3.75, blended("GreenBlend", emission=False), between=True)
    sphere("HalfGreen", -1.25, principled("HalfGreen", (0, 0.5, 0, 1)))
    sphere("GreenBlendEmission", 1.25, blended("GreenBlendEmission", emission=True), between=True)
    glow = principled("HalfGreenEmission", (0, 0, 0, 1))
    glow.node_tree.nodes["Principled BSDF"].inputs["Emission"].default_value = (0, 0.5, 0, 1)
    glow.node_tree.nodes["Principled BSDF"].inputs["Emission Strength"].default_value = 1.0
    sphere("HalfGreenEmission", 3.75, glow)
    bpy.ops.export_scene.gltf(filepath=str(OUT / "exported_blend.glb"))


# Bone: head, tail, parent. The tool's axes: z is up, and the character faces -y.
BONES = {
    "Hips": ((0, 0, 1.0), (0, 0, 1.12), None),
    "Spine": ((0, 0, 1.12), (0, 0, 1.5), "Hips"),
    "LegLeft": ((0.12, 0, 1.0), (0.12, 0, 0.1), "Hips"),
    "LegRight": ((-0.12, 0, 1.0), (-0.12, 0, 0.1), "Hips"),
    "ArmLeft": ((0.3, 0, 1.45), (0.3, 0, 0.9), "Spine"),
    "ArmRight": ((-0.3, 0, 1.45), (-0.3, 0, 0.9), "Spine"),
}


def character():
    """A torso, a head and four limbs joined into one mesh, each part following its bone."""
    armature = rig(BONES)
    body = figure()
    body.name = body.data.name = "Body"
    body.data.materials.append(principled("Skin", (0.8, 0.5, 0.3, 1)))
    groups = {name: body.vertex_groups.new(name=name) for name in BONES}
    for vertex in body.data.vertices:
        x, _, z = vertex.co
        if abs(x) > 0.24:
            bone = "ArmLeft" if x > 0 else "ArmRight"
        elif z < 1.0:
            bone = "LegLeft" if x > 0 else "LegRight"
        else:
            bone = "Hips" if z < 1.12 else "Spine"
        groups[bone].add([vertex.index], 1.0, "REPLACE")
    body.modifiers.new("Rig", "ARMATURE").object = armature
    body.parent = armature
    return armature


def walk():
    """Two steps over two seconds, keyed at the steps alone: each leg and the arm across from it swing 35 degrees
    forward and back, keyed in quaternions as the tool's rotation mode of that name keys them."""
    clear_scene(frames=49)
    armature = character()
    armature.animation_data_create()
    action = bpy.data.actions.new("Walk")
    armature.animation_data.action = action
    for frame, swing in ((1, 35), (25, -35), (49, 35)):
        for bone, angle in (("LegLeft", swing), ("LegRight", -swing), ("ArmLeft", -swing), ("ArmRight", swing)):
            pose = armature.pose.bones[bone]
            pose.rotation_mode = "QUATERNION"
            pose.rotation_quaternion = Euler((math.radians(angle), 0, 0)).to_quaternion()
            pose.keyframe_insert("rotation_quaternion", frame=frame)
    armature.animation_data.nla_tracks.new().strips.new("Walk", 1, action)
    armature.animation_data.action = None
    path = OUT / "exported_walk.glb"
    bpy.ops.export_scene.gltf(filepath=str(path), export_force_sampling=False)
    add_continuous_twin(path)
    write_pose(armature, OUT / "exported_walk_pose.json")


def write_pose(armature, path):
    """The ends of the limbs as the tool poses them from its own keys, which it plays from the walk's strip."""
    pose = {}
    for frame in (16, 31, 47):
        bpy.context.scene.frame_set(frame)
        ends = {}
        for bone in ("LegLeft", "LegRight", "ArmLeft", "ArmRight"):
            x, y, z = armature.matrix_world @ armature.pose.bones[bone].tail
            ends[bone] = [round(x, 4), round(z, 4), round(-y, 4)]
        pose[str(frame)] = ends
    path.write_text(json.dumps(pose) + "\n")


def add_continuous_twin(path):
    """Adds "WalkContinuous": a copy of every channel of "Walk" whose rotation keys, with their tangents, take the
    sign nearer to the key before them."""
    gltf, binary = read_glb(path.read_bytes())
    original = gltf["animations"][0]
    twin = {"name": original["name"] + "Continuous", "channels": original["channels"], "samplers": []}
    for channel in original["channels"]:
        sampler = dict(original["samplers"][channel["sampler"]])
        if channel["target"]["path"] == "rotation":
            accessor = gltf["accessors"][sampler["output"]]
            view = gltf["bufferViews"][accessor["bufferView"]]
            start = view.get("byteOffset", 0) + accessor.get("byteOffset", 0)
            values = list(struct.unpack_from("<%df" % (4 * accessor["count"]), binary, start))
            per_key = 3 if sampler["interpolation"] == "CUBICSPLINE" else 1
            middle = 1 if per_key == 3 else 0
            keys = [values[i:i + 4 * per_key] for i in range(0, len(values), 4 * per_key)]
            for before, key in zip(keys, keys[1:]):
                previous = before[4 * middle:4 * middle + 4]
                if sum(a * b for a, b in zip(previous, key[4 * middle:4 * middle + 4])) < 0:
                    key[:] = [-x for x in key]
            while len(binary) % 4:
                binary.append(0)
            gltf["bufferViews"].append({"buffer": 0, "byteOffset": len(binary), "byteLength": 4 * len(values)})
            binary += struct.pack("<%df" % len(values), *[x for key in keys for x in key])
            gltf["accessors"].append(dict(accessor, bufferView=len(gltf["bufferViews"]) - 1, byteOffset=0))
            sampler["output"] = len(gltf["accessors"]) - 1
        twin["samplers"].append(sampler)
    twin["channels"] = [dict(c, sampler=i) for i, c in enumerate(original["channels"])]
    gltf["animations"].append(twin)
    gltf["buffers"][0]["byteLength"] = len(binary)
    path.write_bytes(glb(gltf, binary))


def ground():
    clear_scene(frames=1)
    bpy.ops.mesh.primitive_plane_add(size=20)
    bpy.context.object.name = bpy.context.object.data.name = "Ground"
    bpy.context.object.data.materials.append(principled("Grass", (0.3, 0.5, 0.2, 1)))
    bpy.ops.mesh.primitive_cube_add(size=1, location=(0, 0, 0.5))
    bpy.context.object.name = bpy.context.object.data.name = "Box"
    bpy.context.object.data.materials.append(principled("Wood", (0.5, 0.35, 0.2, 1)))
    bpy.ops.export_scene.gltf(filepath=str(OUT / "exported_ground.glb"))


def lit():
    clear_scene(frames=1)
    bpy.ops.mesh.primitive_cube_add(size=1, location=(0, 0, 0.5))
    bpy.context.object.name = bpy.context.object.data.name = "Box"
    bpy.context.object.data.materials.append(principled("Wood", (0.5, 0.35, 0.2, 1)))
    bpy.ops.object.light_add(type="SUN", location=(0, 0, 5))
    bpy.context.object.name = "Sun"
    bpy.ops.object.camera_add(location=(0, -6, 2), rotation=(math.radians(80), 0, 0))
    bpy.context.object.name = "View"
    bpy.ops.export_scene.gltf(filepath=str(OUT / "exported_lit.glb"), export_lights=True, export_cameras=True)


def glowing(name, colour, strength):
    made = principled(name, (0, 0, 0, 1))
    shader = made.node_tree.nodes["Principled BSDF"]
    shader.inputs["Emission"].default_value = colour + (1,)
    shader.inputs["Emission Strength"].default_value = strength
    return made


def glow():
    clear_scene(frames=1)
    panel("Strong", 0, glowing("Strong", (0.5, 0.1, 0.05), 4.0))
    panel("Matched", 10, glowing("Matched", (1.0, 0.4, 0.2), 1.0))
    bpy.ops.export_scene.gltf(filepath=str(OUT / "exported_glow.glb"))


def constant(name, colour):
    """A surface of the colour whatever the light: the tool's Background shader in place of its Principled one."""
    made = bpy.data.materials.new(name)
    made.use_nodes = True
    nodes = made.node_tree.nodes
    nodes.remove(nodes["Principled BSDF"])
    background = nodes.new("ShaderNodeBackground")
    background.inputs["Color"].default_value = colour + (1,)
    made.node_tree.links.new(background.outputs["Background"], nodes["Material Output"].inputs["Surface"])
    return made


def flat():
    clear_scene(frames=1)
    panel("Flat", 0, constant("Flat", (0.1, 0.6, 0.2)))
    panel("Shaded", 10, principled("Shaded", (0.1, 0.6, 0.2, 1)))
    bpy.ops.export_scene.gltf(filepath=str(OUT / "exported_flat.glb"))


def mirrored():
    clear_scene(frames=1)
    panel("Stepped", 0, bumped("Stepped", 1.0, ("Steps", steps)))
    panel("SteppedMirrored", 10, bumped("SteppedMirrored", 1.0, ("Steps", steps)))
    bpy.data.objects["SteppedMirrored"].scale = (-1, 1, 1)
    bpy.ops.export_scene.gltf(filepath=str(OUT / "exported_mirrored.glb"))


def slashed():
    """Names with slashes, which the tool allows: a box "Door/Left" that rises a unit over a second, beside a box
    "Door" whose child is "Left", and a bar bent by the bones "Arm/L" and its child "Hand/L", which turns."""
    clear_scene(frames=25)
    bpy.ops.mesh.primitive_cube_add(size=0.5, location=(-2, 0, 0))
    door = bpy.context.object
    door.name = door.data.name = "Door/Left"
    for frame, height in ((1, 0), (25, 1)):
        door.location.z = height
        door.keyframe_insert("location", frame=frame)
    bpy.ops.mesh.primitive_cube_add(size=0.5, location=(0, 0, 0))
    bpy.context.object.name = "Door"
    bpy.ops.mesh.primitive_cube_add(size=0.25, location=(0, 0, 1))
    bpy.context.object.name = "Left"
    bpy.context.object.parent = bpy.data.objects["Door"]
    armature = rig({"Arm/L": ((2, 0, 0), (2, 0, 1), None), "Hand/L": ((2, 0, 1), (2, 0, 2), "Arm/L")})
    bpy.ops.mesh.primitive_cube_add(size=1, location=(2, 0, 1), scale=(0.1, 0.1, 1))
    bpy.ops.object.transform_apply(location=False, rotation=False, scale=True)
    limb = bpy.context.object
    limb.name = limb.data.name = "Limb"
    for bone in ("Arm/L", "Hand/L"):
        group = limb.vertex_groups.new(name=bone)
        group.add([v.index for v in limb.data.vertices if (v.co.z > 0) == (bone == "Hand/L")], 1.0, "REPLACE")
    limb.modifiers.new("Rig", "ARMATURE").object = armature
    limb.parent = armature
    arm = armature.pose.bones["Arm/L"]
    arm.rotation_mode = "XYZ"
    for frame, angle in ((1, 0), (25, 90)):
        arm.rotation_euler = (0, math.radians(angle), 0)
        arm.keyframe_insert("rotation_euler", frame=frame)
    bpy.ops.export_scene.gltf(filepath=str(OUT / "exported_slashed.glb"), export_nla_strips=False)


def clear_in_steps(u, v):
    """Red whose opacity is 0 over the left half of the picture, 0.3 over the next quarter and 1 over the last."""
    return (0.9, 0.2, 0.1, 0.0 if u < 0.5 else 0.3 if u < 0.75 else 1.0)


def see_through(name, method):
    """The picture of `clear_in_steps` as the base colour and its opacity as the alpha, blended as `method` says."""
    made = principled(name, (1, 1, 1, 1))
    made.blend_method = method
    nodes, links = made.node_tree.nodes, made.node_tree.links
    texture = nodes.new("ShaderNodeTexImage")
    texture.image = bpy.data.images.get("ClearInSteps") or image("ClearInSteps", clear_in_steps, alpha=True)
    links.new(texture.outputs["Color"], nodes["Principled BSDF"].inputs["Base Color"])
    links.new(texture.outputs["Alpha"], nodes["Principled BSDF"].inputs["Alpha"])
    return made


def red_beside_blue(u, v):
    return (0.9, 0.2, 0.1) if u < 0.5 else (0.1, 0.2, 0.9)


def alpha():
    clear_scene(frames=1)
    panel("Clipped", 0, see_through("Clipped", "CLIP"))
    panel("Blended", 10, see_through("Blended", "BLEND"))
    panel("Opaque", 20, see_through("Opaque", "OPAQUE"))
    one_sided = principled("OneSided", (0.8, 0.1, 0.1, 1))
    one_sided.use_backface_culling = True
    panel("OneSided", 30, one_sided)
    second = principled("SecondUvs")
    nodes, links = second.node_tree.nodes, second.node_tree.links
    texture = nodes.new("ShaderNodeTexImage")
    texture.image = image("RedBesideBlue", red_beside_blue)
    coordinates = nodes.new("ShaderNodeUVMap")
    coordinates.uv_map = "Turned"
    links.new(coordinates.outputs["UV"], texture.inputs["Vector"])
    links.new(texture.outputs["Color"], nodes["Principled BSDF"].inputs["Base Color"])
    panel("SecondUvs", 40, second)
    turned = bpy.context.object.data.uv_layers.new(name="Turned")
    for loop in turned.data:
        loop.uv = (1 - loop.uv[0], loop.uv[1])
    bpy.ops.export_scene.gltf(filepath=str(OUT / "exported_alpha.glb"))


def keyed(thing, path, keys):
    """Keys `path` of `thing` at each frame and value of `keys`, on the tool's own Bezier curves."""
    for frame, value in keys:
        setattr(thing, path, value)
        thing.keyframe_insert(path, frame=frame)


def clips():
    """Two boxes animated as objects, without bones, at 30 frames a second: "Mover" slides six units along x from
    frame 31 to 61 by its action "Slide", and "Spinner" has two actions, "Spin", a quarter turn about z over its first
    second, and "Rise", two units up over half a second, which waits in a track of its own as the tool's action
    editor leaves a second action. Where the tool puts a corner of each box at some frames goes beside them."""
    clear_scene(frames=75)
    bpy.context.scene.render.fps = 30
    bpy.ops.mesh.primitive_cube_add(size=1, location=(0, 0, 0))
    mover = bpy.context.object
    mover.name = mover.data.name = "Mover"
    keyed(mover, "location", [(31, (0, 0, 0)), (61, (6, 0, 0))])
    mover.animation_data.action.name = "Slide"
    bpy.ops.mesh.primitive_cube_add(size=1, location=(0, 3, 0))
    spinner = bpy.context.object
    spinner.name = spinner.data.name = "Spinner"
    keyed(spinner, "rotation_euler", [(1, (0, 0, 0)), (31, (0, 0, math.pi / 2))])
    spin = spinner.animation_data.action
    spin.name = "Spin"
    spinner.animation_data.action = bpy.data.actions.new("Rise")
    keyed(spinner, "location", [(1, (0, 3, 0)), (16, (0, 3, 2))])
    rise = spinner.animation_data.action
    spinner.animation_data.action = spin
    spinner.animation_data.nla_tracks.new().strips.new("Rise", 1, rise)
    bpy.ops.export_scene.gltf(filepath=str(OUT / "exported_clips.glb"))
    write_corners({"Slide": (mover, None, (0, 0, 0)), "Spin": (spinner, spin, (0, 3, 0)),
                   "Rise": (spinner, rise, (0, 3, 0))}, OUT / "exported_clips_pose.json")


def write_corners(actions, path):
    """Where the tool puts the corner (0.5, 0.5, 0.5) of each action's box at some frames, that action alone playing
    on the box at rest as the file places it (at `rest`, unturned), in the file's axes."""
    pose = {}
    for name, (box, action, rest) in actions.items():
        if action:
            box.animation_data.action = action
            for track in box.animation_data.nla_tracks:
                track.mute = True
        # What the action does not key keeps the value last set, which need not be the file's.
        box.location, box.rotation_euler = rest, (0, 0, 0)
        corners = {}
        for frame in (1, 8, 16, 31, 38, 46, 61, 75):
            bpy.context.scene.frame_set(frame)
            x, y, z = box.matrix_world @ Vector((0.5, 0.5, 0.5))
            corners[str(frame)] = [round(x, 4), round(z, 4), round(-y, 4)]
        pose[name] = corners
    path.write_text(json.dumps(pose) + "\n")


def quarters(u, v):
    """Red and green above blue and yellow."""
    if v >= 0.5:
        return (0.9, 0.1, 0.1) if u < 0.5 else (0.1, 0.8, 0.1)
    return (0.1, 0.1, 0.9) if u < 0.5 else (0.9, 0.9, 0.1)


def mapping(name, shader, socket):
    """The picture of `quarters` into the `socket` of a new node of type `shader`, which stands for the Principled
    one, through a Mapping node that moves it, turns it a twelfth and scales it unevenly."""
    made = bpy.data.materials.new(name)
    made.use_nodes = True
    nodes, links = made.node_tree.nodes, made.node_tree.links
    nodes.remove(nodes["Principled BSDF"])
    surface = nodes.new(shader)
    links.new(surface.outputs[0], nodes["Material Output"].inputs["Surface"])
    texture = nodes.new("ShaderNodeTexImage")
    texture.image = bpy.data.images.get("Quarters") or image("Quarters", quarters, size=(8, 8))
    links.new(texture.outputs["Color"], surface.inputs[socket])
    moved = nodes.new("ShaderNodeMapping")
    moved.inputs["Location"].default_value = (0.25, 0.1, 0)
    moved.inputs["Rotation"].default_value = (0, 0, math.radians(30))
    moved.inputs["Scale"].default_value = (2, 1.5, 1)
    links.new(nodes.new("ShaderNodeTexCoord").outputs["UV"], moved.inputs["Vector"])
    links.new(moved.outputs["Vector"], texture.inputs["Vector"])
    return made


def mapped():
    clear_scene(frames=1)
    panel("Mapped", 0, mapping("Mapped", "ShaderNodeBackground", "Color"))
    glow = mapping("MappedGlow", "ShaderNodeBsdfPrincipled", "Emission")
    glow.node_tree.nodes["Principled BSDF"].inputs["Base Color"].default_value = (0, 0, 0, 1)
    panel("MappedGlow", 10, glow)
    bpy.ops.export_scene.gltf(filepath=str(OUT / "exported_mapped.glb"))
    render_panel("Mapped", OUT / "exported_mapped.png")


def ball(name, x, segments=32):
    bpy.ops.mesh.primitive_uv_sphere_add(segments=segments, ring_count=segments // 2, radius=1.5, location=(x, 0, 0))
    made = bpy.context.object
    made.name = made.data.name = name
    made.data.materials.append(principled(name))
    bpy.ops.object.shade_smooth()
    return made


def bent_by(made, name, head, tail, x):
    """`made`, borne whole by the one bone of a new armature `name` at `x`, which an action of that name poses."""
    armature = rig({"Bone": (head, tail, None)})
    armature.name = name
    armature.location = (x, 0, 0)
    made.vertex_groups.new(name="Bone").add([v.index for v in made.data.vertices], 1.0, "REPLACE")
    made.modifiers.new("Rig", "ARMATURE").object = armature
    made.parent = armature
    made.location = (0, 0, 0)
    armature.animation_data_create()
    armature.animation_data.action = bpy.data.actions.new(name)
    return armature.pose.bones["Bone"]


def keep_scale(bone, scale):
    bone.scale = scale
    for frame in (1, 2):
        bone.keyframe_insert("scale", frame=frame)


def stretched():
    clear_scene(frames=2)
    ball("Plain", 0).scale = (2.5, 1, 1)
    keep_scale(bent_by(ball("Posed", 10), "Stretch", (0, 0, -1.5), (0, 0, 1.5), 10), (2.5, 1, 1))
    panel("Mirrored", 20, bumped("Mirrored", 1.0, ("Steps", steps)))
    bpy.data.objects["Mirrored"].scale = (-1, 1, 1)
    panel("Flipped", 30, bumped("Flipped", 1.0, ("Steps", steps)))
    keep_scale(bent_by(bpy.data.objects["Flipped"], "Flip", (0, 0, -4), (0, 0, 4), 30), (-1, 1, 1))
    bpy.ops.export_scene.gltf(filepath=str(OUT / "exported_stretched.glb"))


def ramp(u, v):
    """White whose opacity runs from 0 to 1 across the picture."""
    return (1, 1, 1, u)


def two_sets():
    made = principled("TwoSets", (0, 0, 0, 1))
    made.blend_method = "CLIP"
    made.alpha_threshold = 0.8
    nodes, links = made.node_tree.nodes, made.node_tree.links
    shader = nodes["Principled BSDF"]
    for picture, kind, coordinates, socket in ((("Ramp", ramp), "Alpha", "Cut", "Alpha"),
                                               (("Quarters", quarters), "Color", "Glow", "Emission")):
        texture = nodes.new("ShaderNodeTexImage")
        texture.image = image(*picture, alpha=kind == "Alpha", size=(16, 1) if kind == "Alpha" else (8, 8))
        chosen = nodes.new("ShaderNodeUVMap")
        chosen.uv_map = coordinates
        links.new(chosen.outputs["UV"], texture.inputs["Vector"])
        links.new(texture.outputs[kind], shader.inputs[socket])
    shader.inputs["Emission Strength"].default_value = 1.0
    panel("TwoSets", 10, made)
    uvs = bpy.context.object.data.uv_layers
    uvs[0].name = "Cut"
    glow = uvs.new(name="Glow")
    for loop in glow.data:
        loop.uv = (loop.uv[1], 1 - loop.uv[0])


def painted():
    made = constant("Painted", (1, 1, 1))
    nodes, links = made.node_tree.nodes, made.node_tree.links
    texture = nodes.new("ShaderNodeTexImage")
    texture.image = bpy.data.images["Quarters"]
    colours = nodes.new("ShaderNodeVertexColor")
    colours.layer_name = "Col"
    times = nodes.new("ShaderNodeMix")
    times.data_type, times.blend_type = "RGBA", "MULTIPLY"
    times.inputs["Factor"].default_value = 1.0
    links.new(texture.outputs["Color"], times.inputs[6])
    links.new(colours.outputs["Color"], times.inputs[7])
    links.new(times.outputs[2], nodes["Background"].inputs["Color"])
    panel("Painted", 20, made)
    mesh = bpy.context.object.data
    bpy.ops.object.mode_set(mode="EDIT")
    bpy.ops.mesh.subdivide(number_cuts=3)
    bpy.ops.object.mode_set(mode="OBJECT")
    paint = mesh.color_attributes.new("Col", "FLOAT_COLOR", "POINT")
    for vertex, shade in zip(mesh.vertices, paint.data):
        shade.color = ((vertex.co.x + 4) / 8, (vertex.co.y + 4) / 8, 0.5, 1)


def sets():
    clear_scene(frames=1)
    tiles = bpy.data.objects.new("Tiles", None)
    bpy.context.scene.collection.objects.link(tiles)
    for i in range(6):
        for j in range(6):
            name = "Tile%d%d" % (i, j)
            bpy.ops.mesh.primitive_plane_add(size=1.2, location=(-3.5 + 1.4 * i, 0, -3.5 + 1.4 * j),
                                             rotation=(math.radians(90), 0, 0))
            tile = bpy.context.object
            tile.name = tile.data.name = name
            tile.data.materials.append(constant(name, ((i + 0.5) / 6, (j + 0.5) / 6, ((7 * i + 3 * j) % 6 + 0.5) / 6)))
            tile.parent = tiles
    two_sets()
    painted()
    bpy.ops.export_scene.gltf(filepath=str(OUT / "exported_sets.glb"))
    for name in ("Tiles", "TwoSets", "Painted"):
        render_panel(name, OUT / ("exported_sets_%s.png" % name))


def dim_quarters(u, v):
    """The quarters of `quarters` at a third of their light."""
    return tuple(part / 3 for part in quarters(u, v))


def glow_map(name, strength):
    """A black surface whose emission is the picture of `dim_quarters` at `strength`."""
    made = principled(name, (0, 0, 0, 1))
    nodes, links = made.node_tree.nodes, made.node_tree.links
    texture = nodes.new("ShaderNodeTexImage")
    texture.image = image("DimQuarters", dim_quarters, size=(8, 8))
    links.new(texture.outputs["Color"], nodes["Principled BSDF"].inputs["Emission"])
    nodes["Principled BSDF"].inputs["Emission Strength"].default_value = strength
    return made


def pictured(name, picture):
    """The tool's Background shader of the picture `picture`, read through the mesh's own coordinates."""
    made = constant(name, (1, 1, 1))
    texture = made.node_tree.nodes.new("ShaderNodeTexImage")
    texture.image = picture
    made.node_tree.links.new(texture.outputs["Color"], made.node_tree.nodes["Background"].inputs["Color"])
    return made


def saved(name, pixel, depth):
    """A picture of `pixel` written to a PNG file of `depth` bits a sample and loaded back from it, unchanged, so
    that the exporter keeps the file's own bytes."""
    import tempfile
    path = Path(tempfile.mkdtemp()) / (name + ".png")
    settings = bpy.context.scene.render.image_settings
    settings.file_format, settings.color_depth, settings.color_mode = "PNG", depth, "RGB"
    image(name + "Made", pixel, size=(8, 8)).save_render(str(path))
    loaded = bpy.data.images.load(str(path))
    loaded.name = name
    loaded.pack()
    return loaded


def metal_map(name):
    """A metal of a roughness of 0.3, each read from its own channel of a picture of numbers, as the tool's Separate
    Color node gives them: the roughness from the green and the metalness from the blue, where the file keeps them."""
    made = principled(name, (0.8, 0.5, 0.2, 1))
    nodes, links = made.node_tree.nodes, made.node_tree.links
    texture = nodes.new("ShaderNodeTexImage")
    texture.image = image("MetalRough", lambda u, v: (0, 0.3, 1), numbers=True, size=(4, 4))
    split = nodes.new("ShaderNodeSeparateColor")
    links.new(texture.outputs["Color"], split.inputs["Color"])
    links.new(split.outputs["Green"], nodes["Principled BSDF"].inputs["Roughness"])
    links.new(split.outputs["Blue"], nodes["Principled BSDF"].inputs["Metallic"])
    return made


def polished(name):
    made = principled(name, (0.8, 0.5, 0.2, 1))
    made.node_tree.nodes["Principled BSDF"].inputs["Roughness"].default_value = 0.3
    made.node_tree.nodes["Principled BSDF"].inputs["Metallic"].default_value = 1
    return made


def holder(name, x):
    made = bpy.data.objects.new(name, None)
    made.location = (x, 0, 0)
    bpy.context.scene.collection.objects.link(made)
    return made


def textured():
    clear_scene(frames=1)
    panel("GlowMap", 0, glow_map("GlowMap", 2.5))
    linked = holder("Linked", 10)
    bpy.ops.mesh.primitive_plane_add(size=3, location=(8, 0, 1), rotation=(math.radians(90), 0, 0))
    first = bpy.context.object
    first.name, first.data.name = "LinkedFirst", "Shared"
    first.data.materials.append(pictured("Shared", bpy.data.images.get("Quarters") or image("Quarters", quarters,
                                                                                             size=(8, 8))))
    second = bpy.data.objects.new("LinkedSecond", first.data)
    bpy.context.scene.collection.objects.link(second)
    second.location, second.rotation_euler = (12, 0, -2), (math.radians(90), math.radians(90), 0)
    for part in (first, second):
        part.parent = linked
        part.location.x -= 10
    panel("Deep", 20, pictured("Deep", saved("DeepQuarters", dim_quarters, "16")))
    panel("MetalMap", 30, metal_map("MetalMap"))
    panel("Polished", 40, polished("Polished"))
    bpy.ops.export_scene.gltf(filepath=str(OUT / "exported_textured.glb"))
    for name in ("GlowMap", "Linked", "Deep"):
        render_panel(name, OUT / ("exported_textured_%s.png" % name))


def keyed_as(thing, path, keys, interpolation, action):
    """`keyed`, each key of the interpolation named, into a new action of that name."""
    thing.animation_data_create()
    thing.animation_data.action = bpy.data.actions.new(action)
    keyed(thing, path, keys)
    for curve in thing.animation_data.action.fcurves:
        for key in curve.keyframe_points:
            key.interpolation = interpolation


def long_keys():
    """At 24 frames a second: "Stepper", a box that jumps a unit up at frame 13 and two more at 25, by the action
    "Hop" of keys that hold their value; "Slow", a box that slides along x by a unit a second over ten minutes, by
    "Crawl"; and "Morpher", a plane whose shape key "Up" lifts its far edge, its weight rising over a second by "Lift".
    Where the tool puts a corner of each box, and the shape key's weight, at some frames go beside them."""
    clear_scene(frames=14401)
    bpy.ops.mesh.primitive_cube_add(size=1, location=(0, 0, 0))
    stepper = bpy.context.object
    stepper.name = stepper.data.name = "Stepper"
    keyed_as(stepper, "location", [(1, (0, 0, 0)), (13, (0, 0, 1)), (25, (0, 0, 3))], "CONSTANT", "Hop")
    bpy.ops.mesh.primitive_cube_add(size=1, location=(0, 3, 0))
    slow = bpy.context.object
    slow.name = slow.data.name = "Slow"
    keyed_as(slow, "location", [(1, (0, 3, 0)), (14401, (600, 3, 0))], "LINEAR", "Crawl")
    bpy.ops.mesh.primitive_plane_add(size=2, location=(0, 6, 0))
    morpher = bpy.context.object
    morpher.name = morpher.data.name = "Morpher"
    morpher.shape_key_add(name="Basis")
    up = morpher.shape_key_add(name="Up")
    for point in up.data:
        if point.co.y > 0:
            point.co.z += 2
    keyed(up, "value", [(1, 0.0), (25, 1.0)])
    morpher.data.shape_keys.animation_data.action.name = "Lift"
    bpy.ops.export_scene.gltf(filepath=str(OUT / "exported_keyed.glb"))
    # Even frames, which fall on a frame of sixty a second.
    pose = {"Hop": corners_at(stepper, (2, 8, 12, 14, 18, 24, 26, 30)),
            "Crawl": corners_at(slow, (2, 240, 7200, 14000, 14400))}
    weights = {}
    for frame in (2, 6, 12, 20, 24, 30):
        bpy.context.scene.frame_set(frame)
        weights[str(frame)] = round(up.value, 4)
    pose["Lift"] = weights
    (OUT / "exported_keyed_pose.json").write_text(json.dumps(pose) + "\n")


def corners_at(box, frames):
    """Where the tool puts the corner (0.5, 0.5, 0.5) of `box` at each of `frames`, in the file's axes."""
    corners = {}
    for frame in frames:
        bpy.context.scene.frame_set(frame)
        x, y, z = box.matrix_world @ Vector((0.5, 0.5, 0.5))
        corners[str(frame)] = [round(x, 4), round(z, 4), round(-y, 4)]
    return corners


def looped():
    """At 24 frames a second, "Roller", a box that rolls two units along x and back while it turns a full turn about
    y, keyed at frames 1, 13 and 25 on the tool's Bezier curves, which the Cycles modifier on each curve repeats, as an
    animator makes a cycle: the action "Roll" comes round every 24 frames, frame 25 being frame 1 again. Where the
    tool puts a corner of the box at frames of the first rounds and of the fifth goes beside it."""
    clear_scene(frames=24)
    bpy.ops.mesh.primitive_cube_add(size=1, location=(0, 0, 0))
    roller = bpy.context.object
    roller.name = roller.data.name = "Roller"
    keyed(roller, "location", [(1, (0, 0, 0)), (13, (2, 0, 0)), (25, (0, 0, 0))])
    keyed(roller, "rotation_euler", [(1, (0, 0, 0)), (13, (0, math.pi, 0)), (25, (0, 2 * math.pi, 0))])
    roller.animation_data.action.name = "Roll"
    for curve in roller.animation_data.action.fcurves:
        curve.modifiers.new("CYCLES")
    bpy.context.scene.frame_set(1)
    bpy.ops.export_scene.gltf(filepath=str(OUT / "exported_looped.glb"))
    # Even frames, which fall on a frame of sixty a second.
    pose = {"Roll": corners_at(roller, (2, 8, 14, 20, 24, 26, 30, 38, 48, 50, 62, 74, 98, 100, 110))}
    (OUT / "exported_looped_pose.json").write_text(json.dumps(pose) + "\n")


def faceted():
    """Balls of the same sphere, scaled to fill a panel: "Faceted", whose faces the tool shades flat, and "Smooth"; the
    file gains "Bare", the smooth ball's mesh without its normals, as a writer that leaves them out writes it."""
    clear_scene(frames=1)
    ball("Faceted", 0, segments=12).scale = (2.5, 2.5, 2.5)
    bpy.ops.object.shade_flat()
    ball("Smooth", 10, segments=12).scale = (2.5, 2.5, 2.5)
    path = OUT / "exported_faceted.glb"
    bpy.ops.export_scene.gltf(filepath=str(path))
    gltf, binary = read_glb(path.read_bytes())
    smooth = next(mesh for mesh in gltf["meshes"] if mesh["name"] == "Smooth")
    bare = {"name": "Bare", "primitives": [dict(p, attributes={k: v for k, v in p["attributes"].items() if k != "NORMAL"})
                                           for p in smooth["primitives"]]}
    gltf["meshes"].append(bare)
    node = next(node for node in gltf["nodes"] if node["name"] == "Smooth")
    gltf["nodes"].append(dict(node, name="Bare", mesh=len(gltf["meshes"]) - 1, translation=[20, 0, 0]))
    gltf["scenes"][0]["nodes"].append(len(gltf["nodes"]) - 1)
    path.write_bytes(glb(gltf, binary))


def render_panel(name, path):
    """The tool's render of a panel in the dark, in its Standard view, as the panel tests' camera sees it."""
    scene = bpy.context.scene
    scene.render.engine = "BLENDER_EEVEE"
    scene.view_settings.view_transform = "Standard"
    scene.render.resolution_x = scene.render.resolution_y = 100
    scene.render.filter_size = 0
    scene.eevee.taa_render_samples = 1
    scene.world = bpy.data.worlds.new("Dark")
    scene.world.use_nodes = True
    scene.world.node_tree.nodes["Background"].inputs["Color"].default_value = (0, 0, 0, 1)
    bpy.ops.object.camera_add(rotation=(math.radians(90), 0, 0))
    scene.camera = bpy.context.object
    scene.camera.data.type = "ORTHO"
    scene.camera.data.ortho_scale = 10
    scene.camera.location = bpy.data.objects[name].location + Vector((0, -10, 0))
    scene.render.filepath = str(path)
    bpy.ops.render.render(write_still=True)


MADE = {"maps": maps, "blend": blend, "walk": walk, "ground": ground, "lit": lit, "glow": glow, "flat": flat,
        "mirrored": mirrored, "slashed": slashed, "alpha": alpha,
        "clips": clips, "mapped": mapped, "stretched": stretched, "sets": sets,
        "textured": textured, "keyed": long_keys, "looped": looped, "faceted": faceted}
for name in (sys.argv[sys.argv.index("--") + 1:] if "--" in sys.argv else MADE):
    MADE[name]()
