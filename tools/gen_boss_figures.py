#!/usr/bin/env python3
"""Writes the bosses' jointed figures (assets/skeletons/bear.json, archer_demon.json,
green_mecha.json, scary_crow.json, nine_tail_fox.json, renek.json, hornet_requiem.json,
executioner.json) from the humanoid figure: each boss gets its own proportions, colours, extra
parts and clips."""
import copy
import json
import math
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
    keep = {"idle", "run", "hit", "dead"}
    anims = {k: v for k, v in fig["animations"].items() if k in keep}
    anims["bear_raging"] = slow(fig["animations"]["attack3"], 2.6)
    anims["slash"] = slow(fig["animations"]["attack1"], 1.4)
    anims["shoot"] = slow(fig["animations"]["attack2"], 1.6)
    write(fig, name, anims)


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


def clip(duration, tracks):
    """A clip from {bone: {"rotate": [(t, angle), ...], "translate": [(t, x, y), ...]}}."""
    bones = {}
    for bone, kinds in tracks.items():
        out = {}
        if "rotate" in kinds:
            out["rotate"] = [{"time": t, "angle": a} for t, a in kinds["rotate"]]
        if "translate" in kinds:
            out["translate"] = [{"time": t, "x": x, "y": y} for t, x, y in kinds["translate"]]
        bones[bone] = out
    return {"duration": duration, "bones": bones}


def write(fig, name, anims, skins=None):
    fig["defaultSkin"] = "Base"
    fig["skins"] = skins or {"Base": {}}
    fig["animations"] = anims
    with open(os.path.join(ROOT, name), "w") as f:
        json.dump(fig, f, indent=1)
        f.write("\n")


def green_mecha():
    fig = load()
    # A bulky walking machine: thick legs, a broad armoured chest, a rocket pod on its back
    # with the warheads showing over its shoulders, piston arms ending in big fists, a small
    # helmeted head with a red visor slit. Angles: + turns a limb forwards and the torso back.
    scale_bones(fig, 1.8, 1.8)
    recolour(fig, {"arm_upper": "#3f6b2e", "arm_lower": "#5c8f3c", "hand": "#2a2f2a",
                   "leg_upper": "#3f6b2e", "leg_lower": "#5c8f3c", "foot": "#2a2f2a",
                   "torso": "#4f8a34", "pelvis": "#2f4a24", "head": "#5c8f3c", "belt": "#e0b400"},
             radius=2.8)
    fig["slots"] = [s for s in fig["slots"]
                    if s["name"] not in ("hair", "hat", "mask", "cape", "eye")]
    for s in fig["slots"]:
        a = s.get("attachment") or {}
        if s["name"] == "torso":
            a.update(shape="rect", x=0.4, y=0.0, rotation=0, width=0.95, height=1.0)
        if s["name"] == "pelvis":
            a.update(shape="rect", x=0.0, y=0.0, rotation=0, width=0.35, height=0.8)
        if s["name"] == "head":
            a.update(shape="rect", x=0.18, y=0.0, rotation=0, width=0.38, height=0.42)
        if s["name"] == "belt":
            a.update(x=0.05, width=0.12, height=1.0)
        if s["name"].startswith("hand"):
            a["radius"] = 0.24
        if s["name"].startswith("foot"):
            a["radius"] = 0.16
    back = [
        slot("pod", "torso", shape="rect", x=0.62, y=0.58, rotation=0, width=0.9, height=0.5,
             color="#2f4a24"),
        slot("warhead1", "torso", shape="capsule", x=1.0, y=0.46, rotation=0, length=0.22,
             radius=0.08, color="#b3261e"),
        slot("warhead2", "torso", shape="capsule", x=1.0, y=0.7, rotation=0, length=0.22,
             radius=0.08, color="#b3261e"),
        slot("pod_band", "torso", shape="rect", x=0.85, y=0.58, rotation=0, width=0.08,
             height=0.52, color="#e0b400"),
    ]
    fig["slots"] = back + fig["slots"] + [
        slot("plate", "torso", shape="rect", x=0.5, y=-0.28, rotation=0, width=0.55, height=0.4,
             color="#6fae45"),
        slot("core", "torso", shape="circle", x=0.52, y=-0.3, radius=0.11, color="#9cff6a"),
        slot("visor", "head", shape="rect", x=0.24, y=-0.15, rotation=0, width=0.09, height=0.2,
             color="#ff3b2f"),
        slot("antenna", "head", shape="capsule", x=0.36, y=0.1, rotation=0, length=0.3,
             radius=0.025, color="#2a2f2a"),
        slot("shoulder_l", "arm_upper_l", shape="circle", x=0.0, y=0.0, radius=0.22,
             color="#2f4a24"),
        slot("knee_l", "leg_lower_l", shape="circle", x=0.0, y=0.0, radius=0.17, color="#2a2f2a"),
    ]
    human = fig["animations"]
    arms_down = {"arm_upper_l": {"rotate": [(0, 12)]}, "arm_upper_r": {"rotate": [(0, -8)]},
                 "arm_lower_l": {"rotate": [(0, 25)]}, "arm_lower_r": {"rotate": [(0, 20)]}}
    idle = clip(1.6, dict(arms_down, hips={"translate": [(0, 0, 0), (0.8, 0, -0.04), (1.6, 0, 0)]},
                          torso={"rotate": [(0, 0), (0.8, 2), (1.6, 0)]}))
    walk = clip(1.0, dict(arms_down,
                          hips={"translate": [(0, 0, 0), (0.25, 0, -0.08), (0.5, 0, 0),
                                              (0.75, 0, -0.08), (1.0, 0, 0)]},
                          torso={"rotate": [(0, -4)]},
                          leg_upper_l={"rotate": [(0, 22), (0.5, -22), (1.0, 22)]},
                          leg_upper_r={"rotate": [(0, -22), (0.5, 22), (1.0, -22)]},
                          leg_lower_l={"rotate": [(0, -5), (0.75, -35), (1.0, -5)]},
                          leg_lower_r={"rotate": [(0, -5), (0.25, -35), (0.5, -5)]},
                          arm_upper_l={"rotate": [(0, -10), (0.5, 25), (1.0, -10)]},
                          arm_upper_r={"rotate": [(0, 20), (0.5, -15), (1.0, 20)]}))
    # A lunging step, a right and a left punch, then both fists overhead and down on the
    # ground.
    atk1 = clip(3.0, {
        "hips": {"translate": [(0, 0, 0), (0.2, 0, -0.08), (0.45, 0, 0), (2.2, 0, 0.05),
                               (2.45, 0, -0.35), (2.8, 0, -0.35), (3.0, 0, 0)]},
        "torso": {"rotate": [(0, -4), (0.9, 12), (1.1, -12), (1.45, 12), (1.7, -12),
                             (2.2, 14), (2.45, -32), (2.8, -32), (3.0, 0)]},
        "leg_upper_l": {"rotate": [(0, 0), (0.2, 28), (0.45, 10), (2.45, 35), (2.8, 35),
                                   (3.0, 0)]},
        "leg_upper_r": {"rotate": [(0, 0), (0.2, -20), (0.45, -10), (2.45, -20), (2.8, -20),
                                   (3.0, 0)]},
        "leg_lower_l": {"rotate": [(0, 0), (2.45, -45), (2.8, -45), (3.0, 0)]},
        "arm_upper_r": {"rotate": [(0, -8), (0.9, -50), (1.1, 100), (1.3, 20), (2.0, 20),
                                   (2.2, 175), (2.45, 70), (2.8, 70), (3.0, -8)]},
        "arm_lower_r": {"rotate": [(0, 20), (0.9, 70), (1.1, 0), (1.3, 30), (2.2, 10),
                                   (2.45, 0), (3.0, 20)]},
        "arm_upper_l": {"rotate": [(0, 12), (1.45, -50), (1.7, 100), (1.9, 20), (2.0, 20),
                                   (2.2, 175), (2.45, 70), (2.8, 70), (3.0, 12)]},
        "arm_lower_l": {"rotate": [(0, 25), (1.45, 70), (1.7, 0), (1.9, 30), (2.2, 10),
                                   (2.45, 0), (3.0, 25)]},
    })
    # Braced and leaning back, the pod fires one rocket after another with a jolt each.
    jolts = [(0, 0), (0.5, 14)]
    for t in (0.7, 0.95, 1.2, 1.45):
        jolts += [(t, 22), (t + 0.12, 14)]
    jolts += [(2.1, 14), (2.5, 0)]
    atk2 = clip(2.5, dict(arms_down,
                          hips={"translate": [(0, 0, 0), (0.5, 0, -0.18), (2.1, 0, -0.18),
                                              (2.5, 0, 0)]},
                          torso={"rotate": jolts},
                          leg_upper_l={"rotate": [(0, 0), (0.5, 25), (2.1, 25), (2.5, 0)]},
                          leg_upper_r={"rotate": [(0, 0), (0.5, -25), (2.1, -25), (2.5, 0)]},
                          leg_lower_l={"rotate": [(0, 0), (0.5, -30), (2.1, -30), (2.5, 0)]},
                          head={"rotate": [(0, 0), (0.5, 12), (2.1, 12), (2.5, 0)]},
                          arm_upper_r={"rotate": [(0, -8), (0.5, 40), (2.1, 40), (2.5, -8)]},
                          arm_upper_l={"rotate": [(0, 12), (0.5, 50), (2.1, 50), (2.5, 12)]}))
    # The tell: the right fist rises high over the head; then it comes down on the ground.
    raised = {"arm_upper_r": {"rotate": [(0, -8), (0.6, 175)]},
              "arm_lower_r": {"rotate": [(0, 20), (0.6, 30)]},
              "torso": {"rotate": [(0, 0), (0.6, 12)]},
              "head": {"rotate": [(0, 0), (0.6, 10)]},
              "arm_upper_l": {"rotate": [(0, 12), (0.6, 40)]},
              "leg_upper_l": {"rotate": [(0, 0), (0.6, 15)]}}
    raise_clip = clip(1.2, raised)
    throw = clip(1.0, {
        "arm_upper_r": {"rotate": [(0, 175), (0.15, 60), (0.7, 60), (1.0, -8)]},
        "arm_lower_r": {"rotate": [(0, 30), (0.15, 0), (1.0, 20)]},
        "torso": {"rotate": [(0, 12), (0.15, -34), (0.7, -34), (1.0, 0)]},
        "hips": {"translate": [(0, 0, 0), (0.15, 0, -0.35), (0.7, 0, -0.35), (1.0, 0, 0)]},
        "leg_upper_l": {"rotate": [(0, 15), (0.15, 38), (0.7, 38), (1.0, 0)]},
        "leg_lower_l": {"rotate": [(0, 0), (0.15, -48), (0.7, -48), (1.0, 0)]},
        "arm_upper_l": {"rotate": [(0, 40), (0.15, 70), (1.0, 12)]},
    })
    write(fig, "green_mecha.json", {"idle": idle, "walk": walk, "hit": human["hit"],
                                    "dead": human["dead"], "atk1": atk1, "atk2": atk2,
                                    "raise": raise_clip, "throw": throw})
def finish_with(fig, name, clips):
    """The kept base clips and the boss's own, made by `clips` from the humanoid's."""
    keep = {"idle", "run", "hit", "dead"}
    anims = {k: v for k, v in fig["animations"].items() if k in keep}
    anims.update(clips(fig["animations"]))
    write(fig, name, anims)


def pose(duration, keys):
    """A clip from {bone: [(time, angle), ...]}; the bone "hips_y" moves the hips up and down."""
    tracks = {}
    for bone, track in keys.items():
        if bone == "hips_y":
            tracks.setdefault("hips", {})["translate"] = [(t, 0, y) for t, y in track]
        else:
            tracks.setdefault(bone, {})["rotate"] = track
    return clip(duration, tracks)


def fox_clips(base):
    return {
        # The kick: a crouch on the left leg, the right foot snapping forwards at 0.4 s.
        "fox_kick": pose(0.8, {
            "hips_y": [(0, 0), (0.25, -0.12), (0.4, 0.05), (0.8, 0)],
            "torso": [(0, 0), (0.25, 15), (0.4, -20), (0.8, 0)],
            "leg_upper_r": [(0, 0), (0.25, -40), (0.4, 100), (0.55, 95), (0.8, 0)],
            "leg_lower_r": [(0, 0), (0.25, 70), (0.4, -5), (0.8, 0)],
            "leg_upper_l": [(0, 5), (0.25, 25), (0.4, -10), (0.8, 5)],
            "arm_upper_l": [(0, 15), (0.4, -60), (0.8, 15)],
            "arm_upper_r": [(0, -8), (0.4, 60), (0.8, -8)],
        }),
        # The orb: both paws raised over the head, the orb leaving the mouth at 0.7 s.
        "fox_orb": pose(1.6, {
            "torso": [(0, 0), (0.5, 12), (0.7, -8), (1.6, 0)],
            "head": [(0, 0), (0.5, 15), (0.7, -10), (1.6, 0)],
            "arm_upper_l": [(0, 15), (0.5, 170), (0.9, 160), (1.6, 15)],
            "arm_upper_r": [(0, -8), (0.5, 165), (0.9, 155), (1.6, -8)],
            "arm_lower_l": [(0, 30), (0.5, 10), (1.6, 30)],
            "arm_lower_r": [(0, 12), (0.5, 10), (1.6, 12)],
        }),
        # The laser: crouched low, head thrust forwards at a fighter's height and held while
        # the beam burns.
        "fox_laser": pose(1.0, {
            "hips_y": [(0, 0), (0.3, -0.35), (1.0, -0.35)],
            "torso": [(0, 0), (0.3, -55), (1.0, -55)],
            "head": [(0, 0), (0.3, 30), (0.45, 35), (1.0, 35)],
            "leg_upper_l": [(0, 6), (0.3, 60), (1.0, 60)],
            "leg_lower_l": [(0, 0), (0.3, -70), (1.0, -70)],
            "leg_upper_r": [(0, -6), (0.3, -25), (1.0, -25)],
            "leg_lower_r": [(0, 0), (0.3, -40), (1.0, -40)],
            "arm_upper_l": [(0, 15), (0.3, -20), (1.0, -20)],
            "arm_upper_r": [(0, -8), (0.3, -30), (1.0, -30)],
        }),
        "fox_laser_end": pose(0.5, {
            "hips_y": [(0, -0.35), (0.5, 0)],
            "torso": [(0, -55), (0.5, 0)],
            "head": [(0, 35), (0.5, 0)],
            "leg_upper_l": [(0, 60), (0.5, 6)],
            "leg_lower_l": [(0, -70), (0.5, 0)],
            "leg_upper_r": [(0, -25), (0.5, -6)],
            "leg_lower_r": [(0, -40), (0.5, 0)],
            "arm_upper_l": [(0, -20), (0.5, 15)],
            "arm_upper_r": [(0, -30), (0.5, -8)],
        }),
    }


def nine_tail_fox():
    fig = load()
    # Lithe and upright: orange fur, white chest, muzzle and tail tips, black paws, pointed
    # ears and a fan of nine tails behind.
    scale_bones(fig, 1.2, 1.2)
    recolour(fig, {"arm": "#e8772e", "hand": "#2a1a12", "leg": "#d9661f", "foot": "#2a1a12",
                   "torso": "#f08a3c", "pelvis": "#d9661f", "head": "#f08a3c"},
             radius=1.25)
    fig["slots"] = [s for s in fig["slots"]
                    if s["name"] not in ("hair", "hat", "mask", "cape", "eye", "belt")]
    for s in fig["slots"]:
        if s["name"] == "head":
            s["attachment"]["radius"] = 0.27
            s["attachment"]["x"] = 0.22
    tails = []
    for i in range(9):
        angle = 25 + i * 16
        length = 1.05 - abs(i - 4) * 0.06
        rad = math.radians(angle)
        x0, y0 = 0.05, 0.12
        colour = "#f08a3c" if i % 2 else "#e0702a"
        tails.append(slot("tail_%d" % i, "hips", shape="capsule", x=x0, y=y0, rotation=angle,
                          length=round(length, 3), radius=0.1, color=colour))
        tails.append(slot("tail_tip_%d" % i, "hips", shape="circle",
                          x=round(x0 + length * math.cos(rad), 3),
                          y=round(y0 + length * math.sin(rad), 3), radius=0.12,
                          color="#fff6ea"))
    fig["slots"] = tails + fig["slots"] + [
        slot("chest", "torso", shape="circle", x=0.32, y=-0.08, radius=0.17, color="#fff6ea"),
        slot("ear_back", "head", shape="rect", x=0.42, y=0.14, rotation=25, width=0.3,
             height=0.13, color="#c85a1a"),
        slot("ear_front", "head", shape="rect", x=0.45, y=0.02, rotation=8, width=0.32,
             height=0.13, color="#f08a3c"),
        slot("ear_inner", "head", shape="rect", x=0.45, y=0.02, rotation=8, width=0.2,
             height=0.05, color="#fff6ea"),
        slot("ear_tip", "head", shape="circle", x=0.6, y=0.04, radius=0.06, color="#2a1a12"),
        slot("cheek", "head", shape="circle", x=0.12, y=-0.1, radius=0.14, color="#fff6ea"),
        slot("muzzle", "head", shape="capsule", x=0.14, y=-0.12, rotation=-90, length=0.28,
             radius=0.08, color="#fff6ea"),
        slot("nose", "head", shape="circle", x=0.14, y=-0.42, radius=0.05, color="#1a1a1a"),
        slot("eye", "head", shape="rect", x=0.26, y=-0.16, rotation=-25, width=0.05,
             height=0.13, color="#2a1a12"),
    ]
    finish_with(fig, "nine_tail_fox.json", fox_clips)


def renek_clips(base):
    return {
        "slash": slow(base["attack1"], 1.6),
        "heavy_slash": slow(base["attack3"], 1.5),
        # Crouched low, blade back: the tell before the dash.
        "charge_start": pose(0.55, {
            "hips_y": [(0, 0), (0.3, -0.25), (0.55, -0.25)],
            "torso": [(0, 0), (0.3, -40), (0.55, -45)],
            "arm_upper_l": [(0, 15), (0.3, -70), (0.55, -80)],
            "arm_upper_r": [(0, -8), (0.3, 40), (0.55, 45)],
            "leg_upper_l": [(0, 6), (0.3, 50), (0.55, 55)],
            "leg_lower_l": [(0, 0), (0.3, -80), (0.55, -85)],
            "leg_upper_r": [(0, -6), (0.3, -40), (0.55, -45)],
        }),
        # Risen from the dash, the blade swung through.
        "charge_finish": pose(0.8, {
            "hips_y": [(0, -0.25), (0.4, 0)],
            "torso": [(0, -45), (0.4, 10), (0.8, 0)],
            "arm_upper_l": [(0, -80), (0.2, 150), (0.8, 15)],
            "arm_upper_r": [(0, 45), (0.8, -8)],
            "leg_upper_l": [(0, 55), (0.4, 6)],
            "leg_lower_l": [(0, -85), (0.4, 0)],
            "leg_upper_r": [(0, -45), (0.4, -6)],
        }),
    }


def renek():
    fig = load()
    # Tall and thin: long limbs, charcoal cloth, a hooded head, and one bright thing, the
    # cyan blade.
    scale_bones(fig, 1.2, 1.0)
    recolour(fig, {"arm": "#2a2d35", "hand": "#15161a", "leg": "#1e2026", "foot": "#0c0c0e",
                   "torso": "#2f333c", "pelvis": "#15161a", "head": "#3a3e48", "belt": "#15161a",
                   "hair": "#15161a"},
             radius=0.78)
    fig["slots"] = [s for s in fig["slots"] if s["name"] not in ("hat", "mask", "cape", "eye")]
    fig["slots"] = [
        slot("scarf", "torso", shape="rect", x=0.45, y=0.28, rotation=-70, width=0.55,
             height=0.09, color="#15161a"),
    ] + fig["slots"] + [
        slot("hood", "head", shape="circle", x=0.2, y=0.04, radius=0.16, color="#23262d"),
        slot("visor", "head", shape="rect", x=0.19, y=-0.09, rotation=0, width=0.05,
             height=0.1, color="#0c0c0e"),
        slot("hilt", "hand_l", shape="rect", x=0.02, y=0.0, rotation=90, width=0.2, height=0.05,
             color="#4a4e58"),
        slot("blade", "hand_l", shape="rect", x=0.62, y=0.0, rotation=0, width=1.1, height=0.06,
             color="#3ff0ff"),
    ]
    finish_with(fig, "renek.json", renek_clips)


def scary_crow():
    fig = load()
    # Tall and spindly: stick limbs of straw, a burlap sack head under a wide black hat, a
    # crossbar across the shoulders hung with black feathers, and a long scythe.
    scale_bones(fig, 1.35, 1.2)
    recolour(fig, {"arm": "#c9a54a", "hand": "#e2c25e", "leg": "#8a6a2e", "foot": "#5b4420",
                   "torso": "#4f5b2f", "pelvis": "#3e4624", "head": "#b89a6a", "belt": "#7b5a2a"},
             radius=0.85)
    fig["slots"] = [s for s in fig["slots"] if s["name"] not in ("hair", "hat", "mask", "cape", "eye")]
    for s in fig["slots"]:
        if s["name"] == "head":
            s["attachment"]["radius"] = 0.2
    back = [
        slot("crossbar", "torso", shape="rect", x=0.42, y=0.0, rotation=90, width=1.5,
             height=0.07, color="#5b3d1e"),
        slot("feather_back_1", "torso", shape="rect", x=0.3, y=0.55, rotation=-20, width=0.42,
             height=0.1, color="#141414"),
        slot("feather_back_2", "torso", shape="rect", x=0.24, y=-0.55, rotation=200, width=0.42,
             height=0.1, color="#1c1c22"),
        slot("scythe_pole", "hand_l", shape="capsule", x=-0.55, y=0.0, rotation=0, length=1.5,
             radius=0.03, color="#6b4a22"),
        slot("scythe_blade", "hand_l", shape="rect", x=0.95, y=0.28, rotation=75, width=0.62,
             height=0.09, color="#b9c1c6"),
        slot("scythe_edge", "hand_l", shape="rect", x=1.02, y=0.27, rotation=75, width=0.56,
             height=0.025, color="#eef3f5"),
    ]
    fig["slots"] = back + fig["slots"] + [
        slot("rags", "torso", shape="rect", x=-0.05, y=0.0, rotation=90, width=0.42,
             height=0.22, color="#39421f"),
        slot("patch", "torso", shape="rect", x=0.2, y=0.05, rotation=10, width=0.12,
             height=0.12, color="#8a3a2a"),
        slot("straw_neck", "torso", shape="rect", x=0.47, y=0.0, rotation=90, width=0.26,
             height=0.08, color="#e2c25e"),
        slot("straw_hand_l", "hand_l", shape="rect", x=0.1, y=0.0, rotation=0, width=0.14,
             height=0.1, color="#e8cd6a"),
        slot("straw_hand_r", "hand_r", shape="rect", x=0.1, y=0.0, rotation=0, width=0.14,
             height=0.1, color="#d9bb55"),
        slot("straw_foot_l", "leg_lower_l", shape="rect", x=0.42, y=0.0, rotation=90, width=0.18,
             height=0.07, color="#e2c25e"),
        slot("feather_arm_l", "arm_lower_l", shape="rect", x=0.12, y=-0.07, rotation=-25,
             width=0.28, height=0.06, color="#111111"),
        slot("feather_arm_r", "arm_lower_r", shape="rect", x=0.12, y=-0.07, rotation=-25,
             width=0.28, height=0.06, color="#1a1a20"),
        slot("stitch_mouth", "head", shape="rect", x=0.1, y=-0.06, rotation=95, width=0.16,
             height=0.02, color="#3a2a14"),
        slot("eye", "head", shape="circle", x=0.2, y=-0.08, radius=0.035, color="#ff8a1e"),
        slot("hat_brim", "head", shape="rect", x=0.3, y=0.0, rotation=90, width=0.62,
             height=0.06, color="#111111"),
        slot("hat_crown", "head", shape="rect", x=0.43, y=0.02, rotation=80, width=0.26,
             height=0.24, color="#17171b"),
        slot("hat_tip", "head", shape="rect", x=0.6, y=0.1, rotation=60, width=0.12,
             height=0.12, color="#17171b"),
    ]
    keep = {"idle", "run", "hit", "dead"}
    anims = {k: v for k, v in fig["animations"].items() if k in keep}
    anims["walk"] = slow(fig["animations"]["run"], 1.7)
    # One wide swing of the scythe: raised high, then down in front (the blow at 0.6 s).
    anims["crow_single"] = clip(1.2, dict(
        torso={"rotate": [(0, 0), (0.45, 14), (0.62, -22), (0.9, -10), (1.2, 0)]},
        arm_upper_l={"rotate": [(0, 15), (0.45, 175), (0.62, 15), (0.9, 0), (1.2, 15)]},
        arm_lower_l={"rotate": [(0, 30), (0.45, 40), (0.62, 0), (1.2, 30)]},
        arm_upper_r={"rotate": [(0, -8), (0.45, -40), (0.62, 30), (1.2, -8)]},
        leg_upper_l={"rotate": [(0, 6), (0.62, 32), (1.2, 6)]},
        leg_upper_r={"rotate": [(0, -6), (0.62, -25), (1.2, -6)]}))
    # A swing, a thrust straight ahead, then the scythe overhead and down into the ground.
    anims["crow_combo"] = clip(1.9, dict(
        hips={"translate": [(0, 0, 0), (1.2, 0, 0.12), (1.45, 0, -0.15), (1.9, 0, 0)]},
        torso={"rotate": [(0, 0), (0.25, 12), (0.38, -18), (0.7, 5), (0.85, -25), (1.2, 15),
                          (1.45, -35), (1.9, 0)]},
        arm_upper_l={"rotate": [(0, 15), (0.25, 150), (0.38, 10), (0.7, 40), (0.85, 90),
                                (1.2, 185), (1.45, 20), (1.9, 15)]},
        arm_lower_l={"rotate": [(0, 30), (0.25, 40), (0.38, 0), (0.7, 60), (0.85, 0),
                                (1.2, 30), (1.45, 0), (1.9, 30)]},
        arm_upper_r={"rotate": [(0, -8), (0.38, 30), (0.85, -40), (1.45, 40), (1.9, -8)]},
        leg_upper_l={"rotate": [(0, 6), (0.85, 40), (1.45, 35), (1.9, 6)]},
        leg_lower_l={"rotate": [(0, 0), (0.85, -20), (1.45, -30), (1.9, 0)]},
        leg_upper_r={"rotate": [(0, -6), (0.85, -30), (1.45, -30), (1.9, -6)]}))
    # The charge: crouched with the scythe drawn back, then a headlong run blade first.
    run = {"torso": {"rotate": [(0, 0), (0.45, 25), (0.5, -30), (2.0, -30)]},
           "head": {"rotate": [(0, 0), (0.5, 20), (2.0, 20)]},
           "arm_upper_l": {"rotate": [(0, 15), (0.45, -50), (0.5, 80), (2.0, 80)]},
           "arm_lower_l": {"rotate": [(0, 30), (0.5, 10), (2.0, 10)]},
           "arm_upper_r": {"rotate": [(0, -8), (0.5, -60), (2.0, -60)]},
           "hips": {"translate": [(0, 0, 0), (0.45, 0, -0.2)]
                    + [(round(0.5 + 0.15 * i, 2), 0, -0.05 if i % 2 == 0 else 0.04)
                       for i in range(11)]},
           "leg_upper_l": {"rotate": [(0, 6), (0.45, 50)]
                           + [(round(0.5 + 0.15 * i, 2), 40 if i % 2 == 0 else -40)
                              for i in range(11)]},
           "leg_upper_r": {"rotate": [(0, -6), (0.45, -30)]
                           + [(round(0.5 + 0.15 * i, 2), -40 if i % 2 == 0 else 40)
                              for i in range(11)]},
           "leg_lower_l": {"rotate": [(0, 0), (0.45, -60), (0.5, -30), (2.0, -30)]},
           "leg_lower_r": {"rotate": [(0, 0), (0.45, -20), (0.5, -30), (2.0, -30)]}}
    anims["crow_run_attack"] = clip(2.0, run)
    # The run's end: a skid with one last sweep of the scythe.
    anims["crow_run_end"] = clip(0.9, dict(
        torso={"rotate": [(0, -30), (0.25, 20), (0.5, -15), (0.9, 0)]},
        arm_upper_l={"rotate": [(0, 80), (0.25, 160), (0.5, 0), (0.9, 15)]},
        arm_lower_l={"rotate": [(0, 10), (0.5, 0), (0.9, 30)]},
        leg_upper_l={"rotate": [(0, 40), (0.25, 45), (0.9, 6)]},
        leg_upper_r={"rotate": [(0, -40), (0.25, -35), (0.9, -6)]},
        hips={"translate": [(0, 0, 0), (0.25, 0, -0.15), (0.9, 0, 0)]}))
    write(fig, "scary_crow.json", anims)


def flap(duration, step, amplitude, base):
    """Wing beats: `base` degrees, swinging by `amplitude` every `step` seconds."""
    keys = []
    t = 0.0
    up = True
    while t <= duration + 1e-6:
        keys.append((round(t, 3), base + (amplitude if up else -amplitude)))
        up = not up
        t += step
    return keys


def hornet_requiem():
    fig = load()
    # A slender insect knight: long thin limbs in black, a yellow and black banded body and
    # sting-tipped abdomen, two pairs of pale wings on its back, a black helmet with big amber
    # eyes and feelers, and a long needle of a sword. Angles: + turns a limb forwards and the
    # torso back.
    scale_bones(fig, 1.4, 1.4)
    recolour(fig, {"arm_upper": "#141414", "arm_lower": "#f2c230", "hand": "#141414",
                   "leg_upper": "#141414", "leg_lower": "#f2c230", "foot": "#141414",
                   "torso": "#f2c230", "pelvis": "#141414", "head": "#141414", "belt": "#141414"},
             radius=0.8)
    fig["slots"] = [s for s in fig["slots"]
                    if s["name"] not in ("hair", "hat", "mask", "cape", "eye")]
    fig["bones"] += [
        {"name": "wing_back", "parent": "torso", "x": 0.5, "y": 0.08, "rotation": 55,
         "length": 1.0},
        {"name": "wing_front", "parent": "torso", "x": 0.5, "y": 0.02, "rotation": 75,
         "length": 0.9},
        {"name": "abdomen", "parent": "hips", "x": 0.0, "y": 0.0, "rotation": 155,
         "length": 0.75},
    ]
    for s in fig["slots"]:
        a = s.get("attachment") or {}
        if s["name"] == "torso":
            a.update(radius=0.13)
        if s["name"] == "belt":
            a.update(x=0.2, width=0.08, height=0.28)
    behind = [
        slot("wing_back", "wing_back", shape="rect", x=0.5, y=0.0, rotation=0, width=1.05,
             height=0.32, color="#d8ecffa0"),
        slot("abdomen", "abdomen", shape="capsule", x=0.0, y=0.0, rotation=0, length=0.6,
             radius=0.2, color="#f2c230"),
        slot("abdomen_band1", "abdomen", shape="rect", x=0.22, y=0.0, rotation=0, width=0.09,
             height=0.42, color="#141414"),
        slot("abdomen_band2", "abdomen", shape="rect", x=0.45, y=0.0, rotation=0, width=0.09,
             height=0.38, color="#141414"),
        slot("sting", "abdomen", shape="capsule", x=0.75, y=0.0, rotation=0, length=0.22,
             radius=0.03, color="#141414"),
    ]
    fig["slots"] = behind + fig["slots"] + [
        slot("band", "torso", shape="rect", x=0.3, y=0.0, rotation=0, width=0.08, height=0.3,
             color="#141414"),
        slot("pauldron", "torso", shape="circle", x=0.45, y=-0.02, radius=0.12, color="#141414"),
        slot("eye_big", "head", shape="circle", x=0.2, y=-0.11, radius=0.08, color="#ffb000"),
        slot("feeler_1", "head", shape="capsule", x=0.3, y=-0.05, rotation=-40, length=0.35,
             radius=0.015, color="#141414"),
        slot("feeler_2", "head", shape="capsule", x=0.3, y=0.02, rotation=-20, length=0.32,
             radius=0.015, color="#141414"),
        slot("wing_front", "wing_front", shape="rect", x=0.45, y=0.0, rotation=0, width=0.9,
             height=0.26, color="#eef7ffb0"),
        slot("guard", "hand_l", shape="rect", x=0.06, y=0.0, rotation=0, width=0.05,
             height=0.22, color="#f2c230"),
        slot("sword", "hand_l", shape="capsule", x=0.04, y=0.0, rotation=90, length=1.35,
             radius=0.03, color="#d9dde3"),
    ]
    human = fig["animations"]
    ready = {"arm_upper_l": {"rotate": [(0, 35)]}, "arm_lower_l": {"rotate": [(0, 40)]},
             "arm_upper_r": {"rotate": [(0, -15)]}, "arm_lower_r": {"rotate": [(0, 30)]}}
    idle = clip(1.2, dict(ready,
                          hips={"translate": [(0, 0, 0), (0.6, 0, -0.03), (1.2, 0, 0)]},
                          wing_back={"rotate": flap(1.2, 0.3, 6, 0)},
                          wing_front={"rotate": flap(1.2, 0.3, 6, 0)}))
    run = copy.deepcopy(human["run"])
    run["bones"].update({"wing_back": {"rotate": [{"time": 0, "angle": 20}]},
                         "wing_front": {"rotate": [{"time": 0, "angle": 15}]},
                         "arm_upper_l": {"rotate": [{"time": 0, "angle": -30}]},
                         "arm_lower_l": {"rotate": [{"time": 0, "angle": 20}]}})
    start_fly = clip(2.2, {
        "hips": {"translate": [(0, 0, 0), (0.2, 0, -0.25), (0.35, 0, 0)]},
        "leg_upper_l": {"rotate": [(0, 0), (0.2, 40), (0.5, 60)]},
        "leg_lower_l": {"rotate": [(0, 0), (0.2, -70), (0.5, -90)]},
        "leg_upper_r": {"rotate": [(0, 0), (0.2, 30), (0.5, 45)]},
        "leg_lower_r": {"rotate": [(0, 0), (0.2, -60), (0.5, -80)]},
        "arm_upper_l": {"rotate": [(0, 35), (0.5, -40)]},
        "arm_lower_l": {"rotate": [(0, 40), (0.5, 60)]},
        "torso": {"rotate": [(0, 0), (0.5, 8)]},
        "wing_back": {"rotate": flap(2.2, 0.08, 30, 10)},
        "wing_front": {"rotate": flap(2.2, 0.08, 30, 0)},
    })
    dive = clip(0.5, {
        "torso": {"rotate": [(0, 8), (0.2, -40)]},
        "arm_upper_l": {"rotate": [(0, -40), (0.2, 70)]},
        "arm_lower_l": {"rotate": [(0, 60), (0.2, 0)]},
        "leg_upper_l": {"rotate": [(0, 60), (0.2, -20)]},
        "leg_upper_r": {"rotate": [(0, 45), (0.2, -35)]},
        "leg_lower_l": {"rotate": [(0, -90), (0.2, -30)]},
        "wing_back": {"rotate": [(0, 10), (0.2, 70)]},
        "wing_front": {"rotate": [(0, 0), (0.2, 60)]},
    })
    # The landing: the sword driven into the ground, kneeling while the charge grows.
    slam = clip(2.0, {
        "hips": {"translate": [(0, 0, 0), (0.25, 0, -0.45), (1.4, 0, -0.45), (2.0, 0, 0)]},
        "torso": {"rotate": [(0, -40), (0.25, -35), (1.4, -30), (2.0, 0)]},
        "arm_upper_l": {"rotate": [(0, 160), (0.25, 40), (1.4, 40), (2.0, 35)]},
        "arm_lower_l": {"rotate": [(0, 0), (0.25, 0), (2.0, 40)]},
        "leg_upper_l": {"rotate": [(0, 0), (0.25, 70), (1.4, 70), (2.0, 0)]},
        "leg_lower_l": {"rotate": [(0, 0), (0.25, -100), (1.4, -100), (2.0, 0)]},
        "leg_upper_r": {"rotate": [(0, 0), (0.25, -20), (1.4, -20), (2.0, 0)]},
        "leg_lower_r": {"rotate": [(0, 0), (0.25, -70), (1.4, -70), (2.0, 0)]},
        "wing_back": {"rotate": [(0, 70), (0.25, 0)] + flap(2.0, 0.1, 8, 0)[3:]},
        "wing_front": {"rotate": [(0, 60), (0.25, 0)]},
    })
    spin = clip(0.5, {
        "torso": {"rotate": [(0, 10), (0.25, -20), (0.5, 0)]},
        "arm_upper_l": {"rotate": [(0, -80), (0.25, 120), (0.5, 35)]},
        "arm_lower_l": {"rotate": [(0, 20), (0.25, 0), (0.5, 40)]},
        "leg_upper_l": {"rotate": [(0, 20), (0.25, 30), (0.5, 0)]},
        "leg_upper_r": {"rotate": [(0, -20), (0.25, -30), (0.5, 0)]},
    })
    # The wind-up, low with the sword drawn back; the streak, flat out with the point ahead.
    dash = clip(3.0, {
        "hips": {"translate": [(0, 0, 0), (0.4, 0, -0.3), (1.5, 0, -0.3), (1.6, 0, -0.15),
                               (2.0, 0, -0.15), (2.4, 0, 0)]},
        "torso": {"rotate": [(0, 0), (0.4, -25), (1.5, -25), (1.6, -50), (2.0, -50),
                             (2.4, 0)]},
        "arm_upper_l": {"rotate": [(0, 35), (0.4, -75), (1.5, -75), (1.6, 95), (2.0, 95),
                                   (2.4, 35)]},
        "arm_lower_l": {"rotate": [(0, 40), (0.4, 30), (1.5, 30), (1.6, 0), (2.4, 40)]},
        "leg_upper_l": {"rotate": [(0, 0), (0.4, 45), (1.5, 45), (1.6, 30), (2.0, 30),
                                   (2.4, 0)]},
        "leg_lower_l": {"rotate": [(0, 0), (0.4, -60), (1.5, -60), (2.4, 0)]},
        "leg_upper_r": {"rotate": [(0, 0), (0.4, -35), (1.5, -35), (1.6, -60), (2.0, -60),
                                   (2.4, 0)]},
        "leg_lower_r": {"rotate": [(0, 0), (0.4, -40), (1.5, -40), (2.4, 0)]},
        "wing_back": {"rotate": [(0, 0), (0.4, 40), (1.5, 40), (1.6, 80), (2.0, 80), (2.4, 0)]},
        "wing_front": {"rotate": [(0, 0), (0.4, 30), (1.5, 30), (1.6, 70), (2.0, 70),
                                  (2.4, 0)]},
    })
    slash = clip(0.6, {
        "torso": {"rotate": [(0, 6), (0.25, -18), (0.6, 0)]},
        "arm_upper_l": {"rotate": [(0, 170), (0.25, 30), (0.6, 35)]},
        "arm_lower_l": {"rotate": [(0, 20), (0.25, 0), (0.6, 40)]},
        "leg_upper_l": {"rotate": [(0, 0), (0.25, 35), (0.6, 0)]},
        "leg_upper_r": {"rotate": [(0, 0), (0.25, -25), (0.6, 0)]},
    })
    # Four blows and a thrust: a chop, a backhand, a chop, a spinning cut, a lunge.
    combo = clip(4.0, {
        "torso": {"rotate": [(0, 0), (0.35, 10), (0.55, -18), (0.9, 8), (1.15, -12),
                             (1.5, 10), (1.75, -18), (2.4, 10), (2.65, -20), (3.2, 8),
                             (3.45, -30), (3.8, -30), (4.0, 0)]},
        "arm_upper_l": {"rotate": [(0, 35), (0.35, 170), (0.55, 30), (0.9, -40), (1.15, 100),
                                   (1.5, 170), (1.75, 30), (2.4, -80), (2.65, 130),
                                   (3.2, -20), (3.45, 90), (3.8, 90), (4.0, 35)]},
        "arm_lower_l": {"rotate": [(0, 40), (0.35, 20), (0.55, 0), (1.15, 0), (1.75, 0),
                                   (2.65, 0), (3.45, 0), (4.0, 40)]},
        "leg_upper_l": {"rotate": [(0, 0), (0.55, 30), (1.15, 10), (1.75, 30), (2.65, 20),
                                   (3.45, 55), (3.8, 55), (4.0, 0)]},
        "leg_upper_r": {"rotate": [(0, 0), (0.55, -20), (1.15, -10), (1.75, -20),
                                   (2.65, -20), (3.45, -40), (3.8, -40), (4.0, 0)]},
        "leg_lower_r": {"rotate": [(0, 0), (3.45, -20), (4.0, 0)]},
        "wing_back": {"rotate": flap(4.0, 0.2, 10, 10)},
    })
    write(fig, "hornet_requiem.json", {"idle": idle, "run": run, "hit": human["hit"],
                                       "dead": human["dead"], "start_fly": start_fly,
                                       "jump_attack1": dive, "jump_attack2": slam,
                                       "jump_attack3": spin, "dash": dash, "slash": slash,
                                       "combo": combo})
def executioner():
    fig = load()
    # Huge and broad: a deep red hood with glowing eyes in its shadow, a long robe, iron
    # pauldrons, gauntlets and boots, and a great axe in each hand; the two axes it throws ride
    # bones of their own that the throwing clip sends out and back.
    scale_bones(fig, 1.55, 1.5)
    recolour(fig, {"arm_upper": "#5e0f16", "arm_lower": "#3c3f45", "hand": "#5b6068",
                   "leg_upper": "#2b1416", "leg_lower": "#2b1416", "foot": "#4a4e55",
                   "torso": "#6b1218", "pelvis": "#3a0a0e", "head": "#120808", "belt": "#70757d"},
             radius=1.9)
    fig["slots"] = [s for s in fig["slots"] if s["name"] not in ("hair", "hat", "mask", "cape", "eye")]
    fig["bones"] += [
        {"name": "axe_fly_1", "parent": "root", "x": 0.9, "y": 2.3, "rotation": 0, "length": 0.1},
        {"name": "axe_fly_2", "parent": "root", "x": 0.9, "y": 1.7, "rotation": 0, "length": 0.1},
    ]

    def axe(prefix, bone, x, y, rotation, scale=1.0):
        return [
            slot(prefix + "_haft", bone, shape="capsule", x=x, y=y, rotation=rotation,
                 length=round(1.1 * scale, 3), radius=0.05, color="#3b2616"),
            slot(prefix + "_blade", bone, shape="rect", x=x + 0.95 * scale, y=y + 0.12 * scale,
                 rotation=rotation + 90, width=round(0.62 * scale, 3),
                 height=round(0.34 * scale, 3), color="#7d848c"),
            slot(prefix + "_edge", bone, shape="rect", x=x + 0.95 * scale, y=y + 0.3 * scale,
                 rotation=rotation + 90, width=round(0.62 * scale, 3), height=0.06,
                 color="#d3d8de"),
        ]

    back = [slot("robe_back", "hips", shape="capsule", x=0.0, y=0.04, rotation=180, length=0.8,
                 radius=0.46, color="#4a0b10")]
    fig["slots"] = back + fig["slots"] + [
        slot("robe", "hips", shape="capsule", x=0.0, y=-0.04, rotation=180, length=0.7,
             radius=0.4, color="#5a0e14"),
        slot("chain", "torso", shape="rect", x=0.3, y=0.0, rotation=100, width=0.5, height=0.05,
             color="#9aa0a8"),
        slot("pauldron_l", "arm_upper_l", shape="circle", x=0.02, y=0.0, radius=0.2,
             color="#6e737a"),
        slot("pauldron_r", "arm_upper_r", shape="circle", x=0.02, y=0.0, radius=0.2,
             color="#555a61"),
        slot("hood", "head", shape="circle", x=0.2, y=0.02, radius=0.33, color="#6b1218"),
        slot("hood_tip", "head", shape="rect", x=0.5, y=0.12, rotation=20, width=0.22,
             height=0.24, color="#6b1218"),
        slot("face", "head", shape="circle", x=0.16, y=-0.1, radius=0.19, color="#0c0606"),
        slot("eye_l", "head", shape="circle", x=0.2, y=-0.16, radius=0.035, color="#ff5a1e"),
        slot("eye_r", "head", shape="circle", x=0.2, y=-0.02, radius=0.03, color="#c8401a"),
    ] + axe("axe_l", "hand_l", -0.35, 0.0, 0) + axe("axe_r", "hand_r", -0.35, 0.0, 0) \
      + axe("fly_1", "axe_fly_1", -0.5, 0.0, 0, 0.8) + axe("fly_2", "axe_fly_2", -0.5, 0.0, 0, 0.8)
    hidden = {"attachment": None}
    flying = [s["name"] for s in fig["slots"] if s["name"].startswith("fly_")]
    in_hands = [s["name"] for s in fig["slots"] if s["name"].startswith("axe_")]
    skins = {"Base": {name: hidden for name in flying},
             "Thrown": {name: hidden for name in in_hands}}
    keep = {"idle", "hit", "dead"}
    anims = {k: v for k, v in fig["animations"].items() if k in keep}
    anims["idle"] = slow(fig["animations"]["idle"], 1.4)
    anims["walk"] = slow(fig["animations"]["run"], 2.0)
    # Two heavy swings, then both axes overhead and down into the ground (3 s).
    anims["exe_combo"] = clip(3.0, {
        "torso": {"rotate": [(0, 0), (0.35, 15), (0.55, -25), (0.9, 0), (1.25, 18), (1.45, -25),
                             (1.9, 10), (2.2, 20), (2.35, -40), (3.0, 0)]},
        "arm_upper_l": {"rotate": [(0, 15), (0.35, 160), (0.55, 10), (0.9, 40), (1.25, -40),
                                   (1.45, 100), (1.9, 120), (2.2, 190), (2.35, 40),
                                   (3.0, 15)]},
        "arm_upper_r": {"rotate": [(0, -8), (0.35, -30), (0.55, 30), (1.25, 150), (1.45, 0),
                                   (2.2, 185), (2.35, 35), (3.0, -8)]},
        "arm_lower_l": {"rotate": [(0, 30), (0.55, 0), (2.35, 0), (3.0, 30)]},
        "hips": {"translate": [(0, 0, 0), (2.2, 0, 0.1), (2.35, 0, -0.35), (2.8, 0, -0.3),
                               (3.0, 0, 0)]},
        "leg_upper_l": {"rotate": [(0, 6), (0.55, 30), (1.45, 25), (2.35, 45), (3.0, 6)]},
        "leg_lower_l": {"rotate": [(0, 0), (2.35, -50), (3.0, 0)]},
        "leg_upper_r": {"rotate": [(0, -6), (0.55, -25), (2.35, -30), (3.0, -6)]}})
    # Both arms sweep forward; the axes fly out spinning and come back to be caught.
    out = [(0, 0, 0), (0.4, 0, 0), (0.75, 5.5, 0.15), (1.15, 0, 0), (1.3, 0, 0)]
    spin = [(0, 0), (0.4, 0), (0.75, -900), (1.15, -1800), (1.3, -1800)]
    anims["exe_throw"] = clip(1.3, {
        "torso": {"rotate": [(0, 0), (0.3, 20), (0.42, -20), (1.15, -5), (1.3, 0)]},
        "arm_upper_l": {"rotate": [(0, 15), (0.3, 170), (0.42, 80), (1.0, 60), (1.15, 90),
                                   (1.3, 15)]},
        "arm_upper_r": {"rotate": [(0, -8), (0.3, 160), (0.42, 70), (1.0, 55), (1.15, 85),
                                   (1.3, -8)]},
        "axe_fly_1": {"translate": out, "rotate": spin},
        "axe_fly_2": {"translate": [(t, x * 0.9, y - 0.1) for t, x, y in out],
                      "rotate": [(t, a * 0.9) for t, a in spin]}})
    # The crouch, the spring and the body held up with both axes raised (until it lands).
    anims["exe_jump"] = clip(1.6, {
        "hips": {"translate": [(0, 0, 0), (0.45, 0, -0.4), (0.55, 0, 0.1), (1.6, 0, 0.1)]},
        "torso": {"rotate": [(0, 0), (0.45, 25), (0.6, -10), (1.6, 10)]},
        "arm_upper_l": {"rotate": [(0, 15), (0.45, -30), (0.7, 175), (1.6, 185)]},
        "arm_upper_r": {"rotate": [(0, -8), (0.45, -40), (0.7, 165), (1.6, 180)]},
        "leg_upper_l": {"rotate": [(0, 6), (0.45, 60), (0.6, 20), (1.0, 50), (1.6, 50)]},
        "leg_lower_l": {"rotate": [(0, 0), (0.45, -90), (0.6, -10), (1.0, -70), (1.6, -70)]},
        "leg_upper_r": {"rotate": [(0, -6), (0.45, 40), (0.6, -20), (1.0, 30), (1.6, 30)]},
        "leg_lower_r": {"rotate": [(0, 0), (0.45, -80), (0.6, -10), (1.0, -60), (1.6, -60)]}})
    # The slam: both axes down into the ground, a deep crouch, and up again.
    anims["exe_landing"] = clip(0.6, {
        "hips": {"translate": [(0, 0, 0.1), (0.08, 0, -0.45), (0.4, 0, -0.35), (0.6, 0, 0)]},
        "torso": {"rotate": [(0, 10), (0.08, -40), (0.4, -35), (0.6, 0)]},
        "arm_upper_l": {"rotate": [(0, 185), (0.08, 40), (0.4, 45), (0.6, 15)]},
        "arm_upper_r": {"rotate": [(0, 180), (0.08, 35), (0.4, 40), (0.6, -8)]},
        "leg_upper_l": {"rotate": [(0, 50), (0.08, 55), (0.6, 6)]},
        "leg_lower_l": {"rotate": [(0, -70), (0.08, -80), (0.6, 0)]},
        "leg_upper_r": {"rotate": [(0, 30), (0.08, -35), (0.6, -6)]}})
    write(fig, "executioner.json", anims, skins)


if __name__ == "__main__":
    bear()
    archer_demon()
    green_mecha()
    scary_crow()
    nine_tail_fox()
    renek()
    hornet_requiem()
    executioner()
