#!/usr/bin/env python3
"""Writes the bosses' jointed figures (assets/skeletons/bear.json, archer_demon.json) from the
humanoid figure: each boss gets its own proportions, colours, extra parts and clips."""
import copy
import json
import os

ROOT = os.path.join(os.path.dirname(__file__), "..", "assets", "skeletons")


def load():
    with open(os.path.join(ROOT, "humanoid.json")) as f:
        return json.load(f)


def scale_bones(fig, length, x_scale):
    for b in fig["bones"]:
        if "length" in b:
            b["length"] = round(b["length"] * length, 3)
        if "x" in b:
            b["x"] = round(b["x"] * x_scale, 3)
        if "y" in b:
            b["y"] = round(b["y"] * x_scale, 3)


def recolour(fig, colours, radius=1.0):
    for s in fig["slots"]:
        a = s.get("attachment")
        if not a:
            continue
        if "radius" in a:
            a["radius"] = round(a["radius"] * radius, 3)
        for prefix, colour in colours.items():
            if s["name"].startswith(prefix):
                a["color"] = colour


def slot(name, bone, **attachment):
    return {"name": name, "bone": bone, "attachment": attachment}


def slow(clip, factor):
    c = copy.deepcopy(clip)
    c["duration"] = round(c["duration"] * factor, 3)
    for tracks in c.get("bones", {}).values():
        for keys in tracks.values():
            for k in keys:
                k["time"] = round(k["time"] * factor, 3)
    return c


def finish(fig, name):
    fig["defaultSkin"] = "Base"
    fig["skins"] = {"Base": {}}
    keep = {"idle", "run", "hit", "dead"}
    anims = {k: v for k, v in fig["animations"].items() if k in keep}
    anims["bear_raging"] = slow(fig["animations"]["attack3"], 2.6)
    anims["slash"] = slow(fig["animations"]["attack1"], 1.4)
    anims["shoot"] = slow(fig["animations"]["attack2"], 1.6)
    fig["animations"] = anims
    with open(os.path.join(ROOT, name), "w") as f:
        json.dump(fig, f, indent=1)
        f.write("\n")


def bear():
    fig = load()
    # Stocky and wide: short legs, thick limbs, brown fur, a pale muzzle and round ears.
    scale_bones(fig, 1.25, 1.25)
    recolour(fig, {"arm": "#6b4226", "hand": "#3d2412", "leg": "#5a3620", "foot": "#3d2412",
                   "torso": "#7a4b2a", "pelvis": "#5a3620", "head": "#7a4b2a", "belt": "#a0703f"},
             radius=2.1)
    fig["slots"] = [s for s in fig["slots"] if s["name"] not in ("hair", "hat", "mask", "cape", "eye")]
    fig["slots"] += [
        slot("belly", "torso", shape="circle", x=0.3, y=0.05, radius=0.24, color="#c9a27a"),
        slot("ear_l", "head", shape="circle", x=0.36, y=0.16, radius=0.09, color="#5a3620"),
        slot("ear_r", "head", shape="circle", x=0.36, y=-0.16, radius=0.09, color="#5a3620"),
        slot("muzzle", "head", shape="circle", x=0.12, y=-0.2, radius=0.13, color="#d9b48a"),
        slot("nose", "head", shape="circle", x=0.16, y=-0.31, radius=0.05, color="#1a1a1a"),
        slot("mouth", "head", shape="rect", x=0.04, y=-0.22, rotation=90, width=0.12, height=0.025,
             color="#3d2412"),
        slot("eye", "head", shape="circle", x=0.26, y=-0.14, radius=0.04, color="#1a1a1a"),
        slot("brow", "head", shape="rect", x=0.31, y=-0.15, rotation=80, width=0.12, height=0.03,
             color="#3d2412"),
        slot("claws_l", "hand_l", shape="capsule", x=0.06, y=-0.04, rotation=0, length=0.1,
             radius=0.025, color="#efe6d2"),
        slot("claws_r", "hand_r", shape="capsule", x=0.06, y=-0.04, rotation=0, length=0.1,
             radius=0.025, color="#efe6d2"),
        slot("tail", "hips", shape="circle", x=0.05, y=0.3, radius=0.1, color="#5a3620"),
    ]
    finish(fig, "bear.json")


def archer_demon():
    fig = load()
    # Tall and lean: long limbs, crimson skin, black horns, bat wings and a bow.
    scale_bones(fig, 1.3, 1.3)
    recolour(fig, {"arm": "#d02a2a", "hand": "#2b0a0a", "leg": "#5a1420", "foot": "#140404",
                   "torso": "#c01f26", "pelvis": "#2b0a0a", "head": "#e0382f", "belt": "#f2c230"},
             radius=0.9)
    fig["slots"] = [s for s in fig["slots"] if s["name"] not in ("hair", "hat", "mask", "eye")]
    wings = [
        slot("wing_l", "torso", shape="rect", x=0.45, y=-0.4, rotation=40, width=0.9, height=0.34,
             color="#6a1f4f"),
        slot("wing_r", "torso", shape="rect", x=0.45, y=0.4, rotation=-40, width=0.9, height=0.34,
             color="#4e1439"),
    ]
    fig["slots"] = wings + fig["slots"] + [
        slot("horn_l", "head", shape="rect", x=0.42, y=0.14, rotation=30, width=0.26, height=0.06,
             color="#111111"),
        slot("horn_r", "head", shape="rect", x=0.42, y=-0.14, rotation=-30, width=0.26,
             height=0.06, color="#111111"),
        slot("eye", "head", shape="circle", x=0.2, y=-0.1, radius=0.045, color="#ffe14d"),
        slot("bow", "hand_l", shape="capsule", x=-0.3, y=0.0, rotation=90, length=0.6,
             radius=0.035, color="#f2c230"),
    ]
    finish(fig, "archer_demon.json")


if __name__ == "__main__":
    bear()
    archer_demon()
