"""What the scripts that build scenes in the modelling tool share: an empty scene, pictures packed into the file, an
armature of bones and a figure of a torso, a head and four limbs. It runs inside the tool (Debian's `blender`, with
`python3-numpy` for its exporter)."""

import bpy

SIZE = 32


def clear_scene(frames):
    """An empty scene at 24 frames a second, from frame 1 to `frames`."""
    bpy.ops.wm.read_factory_settings(use_empty=True)
    scene = bpy.context.scene
    scene.render.fps = 24
    scene.frame_start = 1
    scene.frame_end = frames


def image(name, pixel, numbers=False, size=(SIZE, SIZE), alpha=False):
    """A picture of `size` pixels, packed into the file; `pixel(u, v)` gives r, g, b from 0 to 1, v upward, and with
    `alpha` the opacity after them. With `numbers` its pixels are data, not colours."""
    width, height = size
    made = bpy.data.images.new(name, width, height, alpha=alpha)
    # Set before the pixels: a new colour space makes the picture anew.
    if numbers:
        made.colorspace_settings.name = "Non-Color"
    pixels = []
    for y in range(height):
        for x in range(width):
            shade = list(pixel((x + 0.5) / width, (y + 0.5) / height))
            pixels += shade if alpha else shade + [1.0]
    made.pixels = pixels
    made.pack()
    return made


def rig(bones):
    """An armature "Walker" of `bones`: each name's head, tail and parent, in the tool's axes."""
    data = bpy.data.armatures.new("Rig")
    armature = bpy.data.objects.new("Walker", data)
    bpy.context.scene.collection.objects.link(armature)
    bpy.context.view_layer.objects.active = armature
    bpy.ops.object.mode_set(mode="EDIT")
    for name, (head, tail, parent) in bones.items():
        bone = data.edit_bones.new(name)
        bone.head, bone.tail = head, tail
        if parent:
            bone.parent = data.edit_bones[parent]
            bone.use_connect = False
    bpy.ops.object.mode_set(mode="OBJECT")
    return armature


def figure(end_fill="NGON"):
    """A torso, a head, two legs and two arms joined into one mesh, standing on the ground and facing -y, with its
    scale and place applied; the limbs' ends are filled as `end_fill` says."""
    parts = []
    bpy.ops.mesh.primitive_cube_add(size=1, location=(0, 0, 1.25), scale=(0.42, 0.24, 0.55))
    parts.append(bpy.context.object)
    bpy.ops.mesh.primitive_uv_sphere_add(segments=12, ring_count=8, radius=0.15, location=(0, 0, 1.67))
    parts.append(bpy.context.object)
    for side in (1, -1):
        bpy.ops.mesh.primitive_cylinder_add(vertices=8, radius=0.07, depth=0.9, location=(0.12 * side, 0, 0.55),
                                            end_fill_type=end_fill)
        parts.append(bpy.context.object)
        bpy.ops.mesh.primitive_cylinder_add(vertices=8, radius=0.05, depth=0.55, location=(0.3 * side, 0, 1.18),
                                            end_fill_type=end_fill)
        parts.append(bpy.context.object)
    for part in parts:
        part.select_set(True)
    bpy.context.view_layer.objects.active = parts[0]
    bpy.ops.object.transform_apply(location=False, rotation=False, scale=True)
    bpy.ops.object.join()
    joined = bpy.context.object
    bpy.ops.object.transform_apply(location=True, rotation=False, scale=False)
    return joined
