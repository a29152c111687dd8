#!/usr/bin/env python3
"""Writes the mob figures (assets/skeletons/mob_*.json) and templates (assets/mobs/*.json).

Each figure is the humanoid's bones, so the humanoid clips drive it, with its own
proportions, shapes and colours. Run from the repository root: python3 tools/gen_mobs.py
"""
import copy
import json
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
HUMANOID = os.path.join(ROOT, "assets", "skeletons", "humanoid.json")

ARMS = ["arm_upper_r", "arm_lower_r", "arm_upper_l", "arm_lower_l"]
LEGS = ["leg_upper_r", "leg_lower_r", "leg_upper_l", "leg_lower_l"]


def capsule(radius, color):
    return {"shape": "capsule", "x": 0, "y": 0, "radius": radius, "color": color}


def circle(radius, color, x=0.0, y=0.0):
    return {"shape": "circle", "x": x, "y": y, "radius": radius, "color": color}


def rect(w, h, color, x=0.0, y=0.0, rotation=0):
    return {"shape": "rect", "x": x, "y": y, "width": w, "height": h, "rotation": rotation,
            "color": color}


# Per figure: bone length scales, the hips height, setup rotations of bones (degrees, from
# their parent; a four-legged body lays the torso flat and turns the arms into front legs),
# and slot attachments (None hides a slot).
FIGURES = {
    "zombie": {
        "hipsY": 0.9, "scale": {},
        # Arms held straight out ahead.
        "rotation": {"arm_upper_r": 275, "arm_upper_l": 268},
        "slots": {
            "torso": rect(0.5, 0.42, "#2f8f8a", x=0.25), "pelvis": rect(0.16, 0.38, "#3b3f8c"),
            "head": rect(0.36, 0.36, "#5fa35a", x=0.17), "eye": rect(0.06, 0.08, "#111111",
                                                                       x=0.2, y=0.1),
            "hair": rect(0.08, 0.36, "#3f6b3a", x=0.33), "hat": None, "mask": None,
            "cape": None, "belt": None,
            **{a: capsule(0.075, "#5fa35a") for a in ARMS},
            **{l: capsule(0.09, "#3b3f8c") for l in LEGS},
            "hand_r": circle(0.07, "#5fa35a"), "hand_l": circle(0.07, "#5fa35a"),
        },
    },
    "enderman": {
        "hipsY": 1.25, "scale": {"leg": 1.45, "arm": 1.5, "torso": 1.1},
        "slots": {
            "torso": rect(0.55, 0.3, "#161018", x=0.27), "pelvis": rect(0.14, 0.28, "#161018"),
            "head": rect(0.34, 0.34, "#1d1421", x=0.16),
            "eye": rect(0.05, 0.2, "#d46cff", x=0.17, y=0.08), "hair": None, "hat": None,
            "mask": None, "cape": None, "belt": None,
            **{a: capsule(0.045, "#1d1421") for a in ARMS},
            **{l: capsule(0.05, "#1d1421") for l in LEGS},
            "hand_r": circle(0.05, "#1d1421"), "hand_l": circle(0.05, "#1d1421"),
        },
    },
    "pigman": {
        "hipsY": 0.9, "scale": {"torso": 1.05},
        "slots": {
            "torso": rect(0.52, 0.46, "#e59aa0", x=0.26), "pelvis": rect(0.18, 0.42, "#7a5a3a"),
            "head": rect(0.38, 0.38, "#eaa6a6", x=0.18),
            "eye": rect(0.1, 0.14, "#c46a72", x=0.12, y=0.2),
            "hair": rect(0.36, 0.12, "#4e7a3a", x=0.18, y=-0.04), "hat": None, "mask": None,
            "cape": None, "belt": rect(0.06, 0.46, "#d9a63a", x=0.02),
            **{a: capsule(0.075, "#eaa6a6") for a in ARMS},
            **{l: capsule(0.09, "#7a5a3a") for l in LEGS},
            "hand_r": circle(0.07, "#eaa6a6"), "hand_l": circle(0.07, "#eaa6a6"),
        },
    },
    "piglet": {
        # A pig on four short legs: the body laid flat, the arms as front legs, a snout.
        "hipsY": 0.42, "scale": {"leg": 0.42, "arm": 0.62, "torso": 1.1, "head": 0.9},
        "rotation": {"torso": -90, "head": 15, "arm_upper_r": 270, "arm_upper_l": 270},
        "slots": {
            "torso": capsule(0.24, "#f4a6b7"), "pelvis": circle(0.24, "#f09aae", x=0.1),
            "head": circle(0.22, "#f7b3c2", x=0.14),
            "mask": rect(0.12, 0.18, "#e07f98", x=0.34, y=-0.02),
            "eye": circle(0.035, "#1a1a1a", x=0.2, y=0.08),
            "hair": rect(0.1, 0.12, "#e58aa0", x=0.06, y=0.2, rotation=30),
            "hat": rect(0.03, 0.05, "#8a3a50", x=0.38, y=0.0),
            "cape": circle(0.07, "#e58aa0", x=-0.02, y=0.12), "belt": None,
            **{a: capsule(0.07, "#f09aae") for a in ARMS},
            **{l: capsule(0.075, "#f09aae") for l in LEGS},
            "hand_r": circle(0.07, "#8a4a5a"), "hand_l": circle(0.07, "#8a4a5a"),
            "foot_r": None, "foot_l": None,
        },
    },
    "spider": {
        # Low and wide: a small head, a big round abdomen behind, eight thin bent legs (two
        # jointed pairs and four stiff ones), red eyes.
        "hipsY": 0.5, "scale": {"leg": 1.0, "arm": 1.15, "torso": 0.7, "head": 0.8},
        "rotation": {"torso": -90, "arm_upper_r": 35, "arm_lower_r": 235, "arm_upper_l": 50,
                     "arm_lower_l": 230, "leg_upper_r": 45, "leg_lower_r": 115,
                     "leg_upper_l": 60, "leg_lower_l": 105},
        "slots": {
            "torso": capsule(0.2, "#2b2222"), "pelvis": circle(0.36, "#3a2c2c", x=0.1, y=0.3),
            "head": circle(0.17, "#231b1b", x=0.1),
            "eye": circle(0.05, "#ff2a2a", x=0.16, y=0.07),
            "mask": circle(0.04, "#ff2a2a", x=0.06, y=0.09),
            "hair": None, "hat": None,
            "cape": rect(0.85, 0.05, "#1a1414", x=0.12, y=-0.22, rotation=-60),
            "belt": rect(0.85, 0.05, "#1a1414", x=0.3, y=-0.22, rotation=-115),
            **{a: capsule(0.035, "#1a1414") for a in ARMS},
            **{l: capsule(0.035, "#1a1414") for l in LEGS},
            "hand_r": circle(0.035, "#1a1414"), "hand_l": circle(0.035, "#1a1414"),
            "foot_r": None, "foot_l": None,
        },
    },
    "skeleton": {
        "hipsY": 0.95, "scale": {"leg": 1.05, "arm": 1.05},
        "slots": {
            "torso": rect(0.5, 0.14, "#e8e4d8", x=0.25), "pelvis": rect(0.1, 0.3, "#d8d4c6"),
            "belt": rect(0.04, 0.34, "#d8d4c6", x=0.16),
            "cape": rect(0.04, 0.34, "#d8d4c6", x=0.32),
            "head": rect(0.34, 0.32, "#f0ece0", x=0.16),
            "eye": rect(0.08, 0.08, "#1a1a1a", x=0.2, y=0.08),
            "mask": rect(0.08, 0.08, "#1a1a1a", x=0.2, y=-0.06), "hair": None, "hat": None,
            **{a: capsule(0.03, "#e8e4d8") for a in ARMS},
            **{l: capsule(0.035, "#e8e4d8") for l in LEGS},
            "hand_r": circle(0.045, "#e8e4d8"), "hand_l": circle(0.045, "#e8e4d8"),
        },
    },
    "bomber": {
        "hipsY": 0.95, "scale": {"leg": 1.05, "arm": 1.05},
        "slots": {
            "torso": rect(0.5, 0.3, "#5a5a5a", x=0.25), "pelvis": rect(0.1, 0.3, "#cfcab9"),
            "head": rect(0.34, 0.32, "#d6d1c0", x=0.16),
            "eye": rect(0.08, 0.08, "#ff5a1a", x=0.2, y=0.08),
            "hat": rect(0.12, 0.38, "#b0261e", x=0.36), "hair": None, "mask": None,
            "cape": rect(0.3, 0.08, "#b0261e", x=0.2, y=-0.18), "belt": None,
            **{a: capsule(0.03, "#cfcab9") for a in ARMS},
            **{l: capsule(0.035, "#cfcab9") for l in LEGS},
            "hand_r": circle(0.045, "#cfcab9"), "hand_l": circle(0.045, "#cfcab9"),
        },
    },
    "creeper": {
        "hipsY": 0.55, "scale": {"leg": 0.55, "torso": 1.6, "arm": 0.0001},
        "slots": {
            "torso": rect(0.8, 0.42, "#4fb548", x=0.4), "pelvis": rect(0.16, 0.44, "#3f9a3a"),
            "belt": rect(0.16, 0.14, "#2f7a2c", x=0.3, y=0.1),
            "cape": rect(0.12, 0.12, "#6fcf64", x=0.6, y=-0.12),
            "head": rect(0.42, 0.42, "#59c250", x=0.2),
            "eye": rect(0.1, 0.1, "#0c1a0c", x=0.26, y=0.1),
            "mask": rect(0.16, 0.1, "#0c1a0c", x=0.1, y=0.0), "hair": None, "hat": None,
            **{a: None for a in ARMS}, "hand_r": None, "hand_l": None,
            **{l: rect(0.0001, 0.2, "#3f9a3a") for l in LEGS},
            "foot_r": rect(0.2, 0.22, "#3f9a3a"), "foot_l": rect(0.2, 0.22, "#3f9a3a"),
        },
    },
    "kong": {
        # A gorilla: hunched forward on long arms, short legs, a pale face and chest.
        "hipsY": 0.85, "scale": {"leg": 0.8, "arm": 1.5, "torso": 1.25, "head": 1.2},
        "rotation": {"torso": -35, "head": 25, "arm_upper_r": 215, "arm_upper_l": 225},
        "slots": {
            "torso": capsule(0.34, "#4d3d33"), "pelvis": circle(0.26, "#4d3d33"),
            "belt": capsule(0.2, "#a88670"),
            "head": circle(0.27, "#4d3d33", x=0.18),
            "mask": circle(0.17, "#a88670", x=0.14, y=0.1),
            "eye": circle(0.04, "#f0e090", x=0.26, y=0.1), "hair": None, "hat": None,
            "cape": None,
            **{a: capsule(0.13, "#4d3d33") for a in ARMS},
            **{l: capsule(0.13, "#4d3d33") for l in LEGS},
            "hand_r": circle(0.15, "#33291f"), "hand_l": circle(0.15, "#33291f"),
            "foot_r": capsule(0.1, "#33291f"), "foot_l": capsule(0.1, "#33291f"),
        },
    },
}


def bone_group(name):
    if name.startswith("leg"):
        return "leg"
    if name.startswith("arm"):
        return "arm"
    return name


def figure(base, look):
    d = copy.deepcopy(base)
    scale = look["scale"]
    for bone in d["bones"]:
        group = bone_group(bone["name"])
        k = scale.get(group, 1.0)
        if "length" in bone:
            bone["length"] = round(bone["length"] * k, 4)
        if bone["name"] == "hips":
            bone["y"] = look["hipsY"]
        if bone["name"] in look.get("rotation", {}):
            # The setup pose; the clips' turns add to it, so a body laid flat still walks.
            bone["rotation"] = look["rotation"][bone["name"]]
        parent = next((b for b in d["bones"] if b["name"] == bone.get("parent")), None)
        if parent is not None and parent["name"] != "hips" and "x" in bone:
            # A child sits at its parent's end.
            pk = scale.get(bone_group(parent["name"]), 1.0)
            bone["x"] = round(bone["x"] * pk, 4)
    slots = []
    for slot in d["slots"]:
        name = slot["name"]
        if name in look["slots"]:
            att = look["slots"][name]
            slot = {"name": name, "bone": slot["bone"]}
            if att is not None:
                slot["attachment"] = att
        slots.append(slot)
    d["slots"] = slots
    d["defaultSkin"] = "Base"
    d["skins"] = {"Base": {}}
    return d


# Per mob kind: class, figure, weapon, numbers.
KINDS = {
    "Zombie": ("GroundEnemy", "zombie", "Weapon/Fist", 4.0, 1.0, [2.5, 1.0], [7.0, 3.0]),
    "Enderman": ("GroundEnemy", "enderman", "Weapon/Claw", 6.0, 1.2, [3.0, 1.2], [9.0, 3.5]),
    "Pigman": ("GroundEnemy", "pigman", "Weapon/Sword", 4.5, 1.0, [2.5, 1.0], [7.0, 3.0]),
    "Piglet": ("Piglet", "piglet", "Weapon/Fist", 5.0, 1.0, [2.5, 0.6], [7.0, 2.5]),
    "Spider": ("GroundEnemy", "spider", "Weapon/Claw", 6.5, 1.5, [2.5, 0.6], [8.0, 2.5]),
    "Skeleton": ("Skeleton", "skeleton", "Weapon/Bow", 0.0, 0.6, [4.0, 1.0], [12.0, 3.0]),
    "SkeletonBomber": ("GroundEnemy", "bomber", "Weapon/TNTPack", 3.5, 0.5, [3.5, 1.0],
                       [10.0, 3.0]),
    "Creeper": ("Creeper", "creeper", "Weapon/Fist", 3.5, 1.0, [1.5, 1.0], [5.0, 3.0]),
    "Kong": ("Kong", "kong", "Weapon/Fist", 4.0, 0.8, [2.5, 1.2], [8.0, 3.5]),
}

SIZES = {"piglet": ([0.9, 1.0], [0.0, 0.5]), "spider": ([1.2, 1.0], [0.0, 0.5]),
         "creeper": ([0.8, 1.5], [0.0, 0.75]), "kong": ([1.2, 2.0], [0.0, 1.0])}


def template(kind, cls, fig, weapon, speed, attack_speed, offset_view, view_bounds):
    size, offset = SIZES.get(fig, ([0.8, 1.8], [0.0, 0.8]))
    bar_y = size[1] + 0.5
    return {
        "name": kind,
        "class": cls,
        "body": {"layer": "Fighter", "gravityScale": 3.0, "mass": 1.0,
                 "capsule": {"size": [min(size[0], 0.8), size[1]], "offset": offset,
                             "friction": 0.0}},
        "hitCollider": {"layer": "Mob", "size": size, "offset": offset},
        "senses": {"footOffset": 0.2, "groundRayDistance": 0.2, "groundLayer": ["Ground"],
                   "groundAheadRayOffset": [size[0] * 0.6, 0.1],
                   "wallRayOffset": [0.0, offset[1]]},
        "controller": {"speed": speed, "attackSpeed": attack_speed,
                       "offsetView": offset_view, "viewBounds": view_bounds,
                       "layerTarget": ["Player", "Enemy"]},
        "model": {"controller": "anim/mob.controller.json",
                  "skeleton": f"skeletons/mob_{fig}.json", "offset": [0.0, -0.1],
                  "leftHand": "hand_l", "rightHand": "hand_r", "defaultWeapon": weapon,
                  "layer": 10},
        "hitEffect": {"offset": offset, "particles": {
            "duration": 0.1, "burstCount": 10, "lifetimeMin": 0.2, "lifetimeMax": 0.4,
            "speedMin": 2.0, "speedMax": 5.0, "spread": 360, "sizeStart": 0.12,
            "sizeEnd": 0.0, "colorStart": "#B8F06A", "colorEnd": "#3A6A1A",
            "colorEndAlpha": 0.0, "shape": "circle", "layer": 20}},
        "bar": {"offset": [0.0, bar_y], "size": [1.2, 0.14], "layer": 12,
                "backColor": "#14141A", "backColorAlpha": 0.85, "fillColor": "#8CD93F"},
    }


def write(path, data):
    with open(path, "w") as f:
        json.dump(data, f, indent=1)
        f.write("\n")


# The mob clips on top of the humanoid action layer: the creeper's swelling and the
# charger's charges.
MOB_CLIPS = [("Attack", "attack3", 1.5, False), ("PigRoll", "dash", 0.4, True),
             ("PigSlide", "dash", 0.5, True), ("PigSlideEnd", "hit", 0.3, False)]


def controller():
    with open(os.path.join(ROOT, "assets", "anim", "humanoid.controller.json")) as f:
        c = json.load(f)
    action = next(layer for layer in c["layers"] if layer["name"] == "Action")
    keep = [{"name": "ResetState", "params": {"stateName": "CandoCombo", "status": False}}]
    for name, clip, length, loop in MOB_CLIPS:
        action["states"].append({"name": name, "clip": clip, "length": length, "loop": loop,
                                 "behaviours": keep})
        if not loop:
            action["transitions"].append({"from": name, "to": "Empty", "exitTime": 1.0,
                                          "duration": 0.2})
    return c


def main():
    with open(HUMANOID) as f:
        base = json.load(f)
    write(os.path.join(ROOT, "assets", "anim", "mob.controller.json"), controller())
    for name, look in FIGURES.items():
        write(os.path.join(ROOT, "assets", "skeletons", f"mob_{name}.json"), figure(base, look))
    for kind, row in KINDS.items():
        write(os.path.join(ROOT, "assets", "mobs", f"{kind}.json"), template(kind, *row))


if __name__ == "__main__":
    main()
