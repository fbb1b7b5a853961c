"""Makes the village's slime, hornet and boar in the modelling tool, each with a looping "Idle" clip, and exports each
by the tool's default glTF export, beside this script:
    blender -b --factory-startup --python examples/village/models/make_creatures.py [-- slime hornet boar]
This needs the tool (Debian's `blender`, with `python3-numpy` for its exporter), which the build and CI do not: the
files it wrote are kept in the tree. Made again, a creature's file holds the same text and the same keys, but the
tool's normals differ in their last bit here and there, and with them the order of the corners: it draws the same.

Each creature is made of simple solids, as its parts stood before it had a file of its own, and faces the game's
forward (the tool's -y). The clips are keyed at 24 frames a second from frame 1, on the tool's own curves, and their
first and last keys are alike, so that each comes round without a jump: the slime squashes and swells once a second,
the hornet beats its wings four times a second as it bobs, and the boar breathes once in two seconds and nods.
"""

import math
import sys
from pathlib import Path

import bpy

HERE = Path(__file__).resolve().parent


def linear(channel):
    """A colour's channel as the file writes it (linear light) from its web form's (sRGB)."""
    c = channel / 255
    return c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4


def material(name, colour, roughness):
    made = bpy.data.materials.get(name)
    if made:
        return made
    made = bpy.data.materials.new(name)
    made.use_nodes = True
    shader = made.node_tree.nodes["Principled BSDF"]
    shader.inputs["Base Color"].default_value = (*(linear(int(colour[i:i + 2], 16)) for i in (1, 3, 5)), 1)
    shader.inputs["Roughness"].default_value = roughness
    return made


def part(name, shape, centre, size, colour, roughness=0.6, parent=None, turn=(0, 0, 0)):
    """A solid of `size` across, centred at `centre`, both in the game's axes (y up, z forward), which are the tool's
    (-x, -z, y); `turn` is in degrees about the tool's axes."""
    add = {"sphere": lambda: bpy.ops.mesh.primitive_uv_sphere_add(segments=24, ring_count=12, radius=0.5),
           "cylinder": lambda: bpy.ops.mesh.primitive_cylinder_add(vertices=16, radius=0.5, depth=1),
           "cone": lambda: bpy.ops.mesh.primitive_cone_add(vertices=16, radius1=0.5, depth=1),
           "box": lambda: bpy.ops.mesh.primitive_cube_add(size=1)}[shape]
    add()
    made = bpy.context.object
    made.name = made.data.name = name
    x, y, z = centre
    made.location = (-x, -z, y)
    made.scale = (size[0], size[2], size[1])
    made.rotation_euler = tuple(math.radians(a) for a in turn)
    if shape != "box":
        bpy.ops.object.shade_smooth()
    made.data.materials.append(material("%s %.1f" % (colour, roughness), colour, roughness))
    hang(made, parent)
    return made


def hang(thing, parent):
    """Puts `thing` under `parent` where it stands."""
    if parent:
        thing.parent = parent
        thing.matrix_parent_inverse = parent.matrix_world.inverted()


def pivot(name, at, parent=None):
    """An empty in the game's axes that parts turn or scale about."""
    made = bpy.data.objects.new(name, None)
    bpy.context.scene.collection.objects.link(made)
    x, y, z = at
    made.location = (-x, -z, y)
    hang(made, parent)
    return made


def keys(thing, path, frames):
    """Keys `path` of `thing` at each frame and value, and names the action "Idle"."""
    for frame, value in frames:
        setattr(thing, path, value)
        thing.keyframe_insert(path, frame=frame)


def begin():
    bpy.ops.wm.read_factory_settings(use_empty=True)
    scene = bpy.context.scene
    scene.render.fps = 24
    scene.frame_start = 1


def export(name):
    """Each part's keys wait in a track named "Idle" of its own, which the export joins into one clip of that name."""
    for thing in bpy.data.objects:
        if thing.animation_data and thing.animation_data.action:
            action = thing.animation_data.action
            action.name = thing.name + " idle"
            thing.animation_data.nla_tracks.new().name = "Idle"
            thing.animation_data.nla_tracks["Idle"].strips.new("Idle", 1, action)
            thing.animation_data.action = None
    bpy.context.scene.frame_set(1)
    bpy.ops.export_scene.gltf(filepath=str(HERE / (name + ".glb")))


def slime():
    """A green drop with two dark eyes, whose body squashes toward the ground and swells back once a second."""
    begin()
    body = pivot("Slime", (0, -0.9, 0))
    part("Drop", "sphere", (0, -0.5, 0), (1, 0.8, 1), "#6cc04a", 0.2, body)
    for side in (1, -1):
        part("Eye", "sphere", (0.2 * side, -0.35, 0.42), (0.14, 0.14, 0.1), "#1d2a1a", 0.6, body)
    keys(body, "scale", [(1, (1, 1, 1)), (13, (1.08, 1.08, 0.86)), (25, (1, 1, 1))])
    export("slime")


def hornet():
    """A yellow hornet with a dark head and stripe, whose wings beat four times a second as it bobs once a second."""
    begin()
    body = pivot("Hornet", (0, 0, 0))
    part("Abdomen", "sphere", (0, 0.4, -0.2), (0.6, 0.6, 0.8), "#e8b630", 0.3, body)
    part("Head", "sphere", (0, 0.5, 0.3), (0.4, 0.4, 0.4), "#2a2418", 0.6, body)
    part("Stripe", "cylinder", (0, 0.4, -0.2), (0.62, 0.06, 0.62), "#2a2418", 0.6, body, turn=(90, 0, 0))
    for side, name in ((1, "Left wing"), (-1, "Right wing")):
        hinge = pivot(name, (-0.1 * side, 0.66, -0.1), body)
        part(name + " blade", "box", (-0.45 * side, 0.66, -0.1), (0.7, 0.04, 0.35), "#e6f2f8", 0.1, hinge)
        beat = [(frame, (0, math.radians(-25 * side if i % 2 == 0 else 20 * side), 0))
                for i, frame in enumerate(range(1, 26, 3))]
        keys(hinge, "rotation_euler", beat)
    keys(body, "location", [(1, (0, 0, 0)), (13, (0, 0, 0.06)), (25, (0, 0, 0))])
    export("hornet")


def boar():
    """A brown boar on four legs with a pink snout and two tusks, that breathes once in two seconds and nods."""
    begin()
    body = pivot("Boar", (0, -0.2, 0))
    part("Trunk", "sphere", (0, -0.2, 0), (1, 0.9, 1.5), "#7a5236", 0.8, body)
    head = pivot("Head", (0, -0.15, 0.5), body)
    part("Face", "sphere", (0, -0.15, 0.75), (0.6, 0.55, 0.6), "#6a4630", 0.8, head)
    part("Snout", "cylinder", (0, -0.2, 1.05), (0.3, 0.1, 0.24), "#d99a8a", 0.6, head, turn=(90, 0, 0))
    for side in (1, -1):
        part("Tusk", "cone", (0.2 * side, -0.25, 1.0), (0.08, 0.26, 0.08), "#f4ecd8", 0.4, head, turn=(30, 0, 0))
        for end in (0.45, -0.45):
            part("Leg", "cylinder", (0.25 * side, -0.72, end), (0.14, 0.36, 0.14), "#4f3424", 0.8)
    keys(body, "scale", [(1, (1, 1, 1)), (25, (1.03, 1.0, 1.05)), (49, (1, 1, 1))])
    keys(head, "rotation_euler", [(1, (0, 0, 0)), (25, (math.radians(-8), 0, 0)), (49, (0, 0, 0))])
    export("boar")


MADE = {"slime": slime, "hornet": hornet, "boar": boar}
for name in (sys.argv[sys.argv.index("--") + 1:] if "--" in sys.argv else MADE):
    MADE[name]()
