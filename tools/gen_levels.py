#!/usr/bin/env python3
"""Writes the campaign levels and the lobby under assets/levels/ from the layouts below.

Run it from the repository root after changing a layout or a theme, and review the JSON it
writes: the game reads only the JSON.

    python3 tools/gen_levels.py

Heights are the tops of surfaces above the ground's top (y = 0). The player's one jump climbs
about 1.7 and two jumps about 3.4, the bots' searches take a platform of up to 3 above them:
every platform is checked to stand at most 3 above a surface it can be reached from.

Hazards lie in pits: a patrol turns about at a ledge or jumps across the gap, so it never walks
into one by itself; a fighter falls in only when it runs at somebody across the pit or is
knocked in.
"""

import json
import math
import os
import random
import sys

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets", "levels")

PLATFORM_THICKNESS = 0.4
GROUND_DEPTH = 8.0
WALL_HEIGHT = 40.0
ONE_JUMP = 1.4
TWO_JUMPS = 2.8
MAX_CLIMB = 3.0
# A platform is reachable from a surface whose edge is at most this far to the side.
MAX_REACH_SIDE = 3.0
# A patrolling bot jumps across a gap ahead (about 7 units at its running speed); a pit stays
# well narrower, and deeper than the ledge ray a patrol feels ahead with (1).
MAX_PIT_WIDTH = 4.0
MIN_PIT_DEPTH = 1.1

# Draw layers: far sky, sky pieces, far land, near land, then the solids at 0 and fighters at 10.
SKY, SKY_PIECES, FAR, NEAR = -40, -38, -32, -26

THEMES = {
    "meadow": {
        "sky": ["#7EC8F2", "#A4D9F5", "#CBEAF8"], "sun": "#FFE58A", "far": "#8FB98A",
        "near": "#5E9E55", "ground": "#6B4A2F", "grass": "#6CC04A", "platform": "#8B5E3C",
        "platformTop": "#B07A4A", "wall": "#5A4A3C", "wallTop": "#6CC04A", "trees": "#3F7D3A",
        "trunk": "#5C3D22", "cloud": "#FFFFFF",
    },
    "desert": {
        "sky": ["#F2B25C", "#F6C982", "#FADDA8"], "sun": "#FFF3C4", "far": "#D9A15E",
        "near": "#C98D4D", "ground": "#B07A3E", "grass": "#E3C07A", "platform": "#A8713B",
        "platformTop": "#D9A860", "wall": "#8E5E32", "wallTop": "#E3C07A", "trees": "#6F8F3A",
        "trunk": "#6B4A2F", "cloud": "#FFF6E0",
    },
    "castle": {
        "sky": ["#1B2040", "#262C55", "#343B6B"], "sun": "#F2F0D8", "far": "#2B2F4A",
        "near": "#3A3F5C", "ground": "#3E4250", "grass": "#6B7080", "platform": "#545A6B",
        "platformTop": "#8A90A0", "wall": "#2F323D", "wallTop": "#6B7080", "trees": "#23263A",
        "trunk": "#1A1C2A", "cloud": "#4A5080",
    },
    "snow": {
        "sky": ["#A9C8E0", "#C4DAEB", "#DDEAF4"], "sun": "#FFFFFF", "far": "#E8F0F6",
        "near": "#C9D9E6", "ground": "#6E7F8F", "grass": "#F4F8FB", "platform": "#7A8A99",
        "platformTop": "#F4F8FB", "wall": "#596877", "wallTop": "#F4F8FB", "trees": "#2F5D4F",
        "trunk": "#4A3A2C", "cloud": "#FFFFFF",
    },
    "volcano": {
        "sky": ["#2A0F12", "#4A1A18", "#7A2A1C"], "sun": "#FF8A3D", "far": "#3A1E1E",
        "near": "#4A2420", "ground": "#2E2522", "grass": "#7A3A22", "platform": "#3E302B",
        "platformTop": "#A0482A", "wall": "#241C1A", "wallTop": "#7A3A22", "trees": "#1E1414",
        "trunk": "#140E0E", "cloud": "#5A2A22",
    },
    "harvest": {
        "sky": ["#2B1E3A", "#7A3F4A", "#E0843C"], "sun": "#FFB347", "far": "#4A3040",
        "near": "#5E3E4E", "ground": "#4A3320", "grass": "#C9A043", "platform": "#6B4A2A",
        "platformTop": "#C9A043", "wall": "#3A2A1C", "wallTop": "#C9A043", "trees": "#7A5A6A",
        "trunk": "#4A3040", "cloud": "#8A5A5A",
    },
    "dusk": {
        "sky": ["#3B2D5C", "#8A4F7D", "#F08A5D"], "sun": "#FFC67A", "far": "#5A3F6B",
        "near": "#3F2F55", "ground": "#3A2A3F", "grass": "#5E8A4A", "platform": "#6A4A3A",
        "platformTop": "#9A6A4A", "wall": "#2E2233", "wallTop": "#5E8A4A", "trees": "#2A1F3A",
        "trunk": "#1E1626", "cloud": "#C07A8A",
    },
    "storm": {
        "sky": ["#1F262B", "#2F3A40", "#46555B"], "sun": "#8A9AA0", "far": "#2A3338",
        "near": "#333F44", "ground": "#3A3F3C", "grass": "#56663F", "platform": "#4A504C",
        "platformTop": "#6E7A5A", "wall": "#262B2A", "wallTop": "#56663F", "trees": "#1F2A24",
        "trunk": "#171C19", "cloud": "#3C474D",
    },
    "amber": {
        "sky": ["#5A2E0E", "#A8641E", "#E8B04A"], "sun": "#FFF0B0", "far": "#7A4A1E",
        "near": "#5E3816", "ground": "#3E2A14", "grass": "#B8862A", "platform": "#5A3C1E",
        "platformTop": "#C8962E", "wall": "#2E1E0E", "wallTop": "#B8862A", "trees": "#3A2410",
        "trunk": "#24160A", "cloud": "#F0C878",
    },
}


def blend(a, b, t):
    """The colour a fraction t of the way from "#RRGGBB" a to b."""
    ca = [int(a[i:i + 2], 16) for i in (1, 3, 5)]
    cb = [int(b[i:i + 2], 16) for i in (1, 3, 5)]
    return "#" + "".join(f"{round(x + (y - x) * t):02X}" for x, y in zip(ca, cb))


def platform(x, top, width):
    return {"kind": "platform", "x": x, "top": top, "width": width}


def block(x0, x1, top):
    """A raised piece of ground from the ground's top up to `top`."""
    return {"kind": "block", "x0": x0, "x1": x1, "top": top}


def pit(x, width, depth):
    """A gap in the ground from x - width / 2 to x + width / 2, its floor `depth` down."""
    return {"kind": "pit", "x": x, "width": width, "depth": depth}


def spike_pit(x, count):
    """A pit with a spike trap of `count` spikes on its floor; the tips stay below the ground."""
    depth = 1.2
    # As wide as the trap's plate (2.4), with a little room.
    return [pit(x, max(2.5, round(count * 0.45 + 0.5, 2)), depth)], [
        {"kind": "ItemSpikeTrap", "position": [x, -depth], "count": count}]


def lava_pit(x, width):
    """A pit whose floor is a lava pool."""
    depth = 1.2
    return [pit(x, width, depth)], [
        {"kind": "Lava", "position": [x, -depth], "size": [width, 0.6]}]


def saw_pit(x, width):
    """A trench the saw runs along, its blade below the ground's top."""
    depth = 1.6
    travel = width - 1.6
    return [pit(x, width, depth)], [
        {"kind": "ItemSawTrap", "position": [x - travel / 2, -depth + 0.75], "path": [travel, 0]}]


# The electric door standing in a pit: closed, its field fills the pit up to just below the
# ground's top; open, the field sinks under the pit's floor (instead of rising into its
# housing, where the bots jumping across would meet it), and the housing is left out.
DOOR_PIT_DEPTH = 2.9
DOOR_PIT_OVERRIDES = {
    "clips": [
        {"name": "ElectricDoor_Open",
         "keys": [{"time": 0.0, "position": [0, 0]}, {"time": 0.35, "position": [0, -3.3]}]},
        {"name": "ElectricDoor_Close",
         "keys": [{"time": 0.0, "position": [0, -3.3]}, {"time": 0.2, "position": [0, 0]}]},
    ],
}


def door_pit(x):
    with open(os.path.join(ROOT, "..", "hazards", "ItemElectricDoor.json")) as f:
        door = json.load(f)
    # The field is drawn behind the solids, so the pit's floor hides it once it has sunk; the
    # frame keeps its posts only.
    field = [dict(shape, layer=-1) for shape in door["door"]]
    posts = [shape for shape in door["frame"] if shape.get("size", [0, 0])[1] == 3.2 or
             shape.get("size", [0, 0])[1] == 3.0]
    return [pit(x, 2.0, DOOR_PIT_DEPTH)], [
        dict({"kind": "ItemElectricDoor", "position": [x, -DOOR_PIT_DEPTH], "door": field,
              "frame": posts}, **DOOR_PIT_OVERRIDES)]


def with_hazards(*made):
    """The pieces and hazards of several hazard pits, each as (pieces, hazards)."""
    pieces, hazards = [], []
    for p, h in made:
        pieces += p
        hazards += h
    return pieces, hazards


def mirror(pieces):
    out = []
    for p in pieces:
        out.append(p)
        if p["kind"] == "platform" and abs(p["x"]) > 0.01:
            out.append(platform(-p["x"], p["top"], p["width"]))
        if p["kind"] == "block":
            out.append(block(-p["x1"], -p["x0"], p["top"]))
    return out


# Each level: title, theme, width, pieces, the player's start x, the enemies' start xs (their
# number grows with the level), hazards by template and billboard points.
LEVELS = [
    {"title": "Green Meadow", "theme": "meadow", "width": 30,
     "pieces": [platform(-5, ONE_JUMP, 5), platform(6, ONE_JUMP, 5)],
     "player": -10, "enemies": [9]},
    {"title": "Twin Steps", "theme": "meadow", "width": 32,
     "pieces": mirror([platform(-9, ONE_JUMP, 4), platform(-4, TWO_JUMPS + 0.2, 4)]),
     "player": -12, "enemies": [4, 11]},
    {"title": "Sun Bridge", "theme": "desert", "width": 34,
     "pieces": mirror([platform(-9, ONE_JUMP, 3.5), platform(-5, TWO_JUMPS, 3)])
     + [platform(0, TWO_JUMPS + 1.4, 8)],
     "player": -13, "enemies": [0, 12], "ads": [[-8, 3.4], [8, 3.4]]},
    {"title": "Stone Pillars", "theme": "desert", "width": 34,
     "pieces": [block(-9, -7, ONE_JUMP), block(-1, 1, TWO_JUMPS), block(7, 9, ONE_JUMP),
                platform(-4.5, TWO_JUMPS + 1.2, 3), platform(4.5, TWO_JUMPS + 1.2, 3)],
     "player": -13, "enemies": [0, 8, 13]},
    {"title": "The Pyramid", "theme": "desert", "width": 36,
     "pieces": [block(-8, 8, 1.0), block(-5, 5, 2.2), block(-2, 2, 3.4),
                platform(-13, TWO_JUMPS, 3), platform(13, TWO_JUMPS, 3)],
     "player": -15, "enemies": [0, 7, 14]},
    {"title": "Moonlit Keep", "theme": "castle", "width": 36,
     "pieces": mirror([block(-18, -11, ONE_JUMP), platform(-7, TWO_JUMPS + 0.2, 4),
                       platform(-12, ONE_JUMP + TWO_JUMPS, 3)]) + [platform(0, 1.2, 4)],
     "player": -14, "enemies": [-1, 1, 14],
     "hazards": with_hazards(spike_pit(-3.5, 3), spike_pit(3.5, 3)),
     "ads": [[0, 3.4]]},
    {"title": "Twin Towers", "theme": "castle", "width": 38,
     "pieces": mirror([block(-12, -9, 2.0), platform(-13.5, 4.6, 3), platform(-10.5, 7.2, 3),
                       platform(-5, ONE_JUMP, 4)]) + [platform(0, 4.0, 5)],
     "player": -16, "enemies": [-6, 6, 11, 16],
     "hazards": with_hazards(door_pit(7.2))},
    {"title": "Zigzag Climb", "theme": "snow", "width": 36,
     "pieces": [platform(-12, ONE_JUMP, 4), platform(-6, TWO_JUMPS, 4), platform(0, 4.2, 4),
                platform(6, TWO_JUMPS, 4), platform(12, 4.2, 4), platform(6, 6.8, 3)],
     "player": -15, "enemies": [-4, 3, 10, 15]},
    {"title": "Frozen Canyon", "theme": "snow", "width": 40,
     "pieces": mirror([block(-20, -9, TWO_JUMPS), platform(-5, ONE_JUMP, 3.5),
                       platform(-13, TWO_JUMPS + TWO_JUMPS, 4)]),
     "player": -15, "enemies": [-2, 2, 12, 16], "ads": [[-10, 3.4], [10, 3.4]]},
    {"title": "Ember Pit", "theme": "volcano", "width": 40,
     "pieces": mirror([block(-20, -8, 2.0), platform(-4, ONE_JUMP + 1.0, 4),
                       platform(-13, 4.6, 4)]),
     "player": -16, "enemies": [-11, 11, 16, 4],
     "hazards": with_hazards(lava_pit(0, 2.6))},
    {"title": "Sky Ladder", "theme": "dusk", "width": 38,
     "pieces": [platform(-14, ONE_JUMP, 3), platform(-10, TWO_JUMPS, 3), platform(-6, 4.2, 3),
                platform(-2, 5.6, 3), platform(2, 5.6, 3), platform(6, 4.2, 3),
                platform(10, TWO_JUMPS, 3), platform(14, ONE_JUMP, 3), platform(0, 8.2, 4)],
     "player": -16, "enemies": [-6, 0, 6, 12, 16]},
    {"title": "Lantern Steps", "theme": "dusk", "width": 40,
     "pieces": [block(-20, -14, 1.0), block(-14, -10, 2.0), block(10, 14, 2.0),
                block(14, 20, 1.0), platform(-5, 3.2, 4), platform(5, 3.2, 4),
                platform(0, 5.8, 5)],
     "player": -17, "enemies": [-8, 0, 8, 12, 17], "ads": [[0, 3.4]]},
    {"title": "Oasis", "theme": "desert", "width": 42,
     "pieces": mirror([platform(-16, ONE_JUMP, 4), platform(-11, TWO_JUMPS + 0.4, 4),
                       platform(-5, ONE_JUMP, 3)]) + [block(-2.5, 2.5, 2.0),
                                                      platform(0, 4.6, 6)],
     "player": -18, "enemies": [-11, -5, 5, 11, 18]},
    {"title": "Broken Ramparts", "theme": "castle", "width": 42,
     "pieces": [block(-21, -15, 2.4), block(-9, -6, ONE_JUMP), block(6, 9, 2.6),
                block(15, 21, ONE_JUMP), platform(-12, 4.4, 4), platform(0, TWO_JUMPS, 6),
                platform(12, 5.0, 4), platform(0, 5.6, 3)],
     "player": -18, "enemies": [-7, 0, 7, 13, 18],
     "hazards": with_hazards(saw_pit(4.5, 3.0))},
    {"title": "Glacier Shelf", "theme": "snow", "width": 42,
     "pieces": [block(-21, -4, 1.2), platform(-16, 4.0, 4), platform(-9, 3.8, 5),
                platform(2, ONE_JUMP, 4), platform(8, TWO_JUMPS, 4), platform(14, 4.2, 4),
                platform(18, 6.6, 3)],
     "player": -18, "enemies": [-12, -5, 4, 10, 16], "ads": [[-12, 3.4]]},
    {"title": "Magma Forge", "theme": "volcano", "width": 44,
     "pieces": mirror([block(-22, -16, 2.0), platform(-12, ONE_JUMP, 4), platform(-7, 3.6, 3.5),
                       platform(-16, 4.8, 3)]) + [platform(0, 2.2, 5), platform(0, 5.0, 3)],
     "player": -19, "enemies": [-12, -2, 2, 12, 17, 19],
     "hazards": with_hazards(lava_pit(-4, 2.4), lava_pit(4, 2.4))},
    {"title": "Windmill Hill", "theme": "meadow", "width": 44,
     "pieces": [block(-6, 6, 1.0), block(-3, 3, 2.2), platform(-14, ONE_JUMP, 5),
                platform(14, ONE_JUMP, 5), platform(-9, 3.8, 3), platform(9, 3.8, 3),
                platform(0, 5.0, 4)],
     "player": -19, "enemies": [-14, -6, 6, 14, 18, 0]},
    {"title": "Twilight Arches", "theme": "dusk", "width": 44,
     "pieces": mirror([block(-22, -18, 2.6), platform(-14, ONE_JUMP, 4), platform(-10, 3.8, 3),
                       platform(-5, 5.4, 4)]) + [platform(0, TWO_JUMPS, 4)],
     "player": -20, "enemies": [-14, -6, 0, 6, 14, 20], "ads": [[-8, 3.4], [8, 3.4]]},
    {"title": "Ice Fortress", "theme": "snow", "width": 44,
     "pieces": mirror([block(-22, -15, 2.8), block(-15, -11, 1.4), platform(-7, 4.0, 4),
                       platform(-18.5, 5.6, 3)]) + [platform(0, ONE_JUMP, 6),
                                                    platform(0, 6.2, 4)],
     "player": -19, "enemies": [-13, -7, 0, 7, 13, 19],
     "hazards": with_hazards(spike_pit(-4.2, 3), spike_pit(4.2, 3))},
    {"title": "Crown of Fire", "theme": "volcano", "width": 44,
     "pieces": [block(-22, -17, 1.4), block(17, 22, 1.4), platform(-13, 3.6, 4),
                platform(13, 3.6, 4), platform(-7, ONE_JUMP, 4), platform(7, ONE_JUMP, 4),
                platform(-4, 4.0, 3), platform(4, 4.0, 3), platform(0, 6.6, 5)],
     "player": -20, "enemies": [-13, -7, 2, 7, 13, 20],
     "hazards": with_hazards(lava_pit(0, 2.4)),
     "ads": [[0, 3.4]]},
    {"title": "Harvest Lanes", "theme": "harvest", "width": 44,
     "pieces": mirror([block(-22, -17, 1.2), platform(-13, ONE_JUMP + 0.6, 4),
                       platform(-8, 4.2, 3)]) + [platform(0, TWO_JUMPS, 5),
                                                platform(0, 5.6, 3)],
     "player": -19, "enemies": [-13, -8, 0, 8, 13, 19],
     "hazards": with_hazards(spike_pit(-4.5, 3), spike_pit(4.5, 3))},
    {"title": "Storm Quay", "theme": "storm", "width": 46,
     "pieces": [block(-23, -16, 2.0), block(16, 23, 2.0), platform(-11, ONE_JUMP, 4),
                platform(-6, 4.0, 4), platform(6, 4.0, 4), platform(11, ONE_JUMP, 4),
                platform(0, 6.4, 5)],
     "player": -20, "enemies": [-14, -6, 0, 6, 14, 20],
     "hazards": with_hazards(saw_pit(0, 3.0)), "ads": [[-10, 3.4], [10, 3.4]]},
    {"title": "Amber Hive", "theme": "amber", "width": 46,
     "pieces": mirror([platform(-18, ONE_JUMP, 4), platform(-13, TWO_JUMPS + 0.6, 4),
                       platform(-7, ONE_JUMP + 0.4, 3), platform(-16, 6.2, 3)])
     + [block(-3, 3, 1.6), platform(0, 4.4, 5)],
     "player": -20, "enemies": [-13, -7, 0, 7, 13, 20]},
    {"title": "Dusk Battlements", "theme": "castle", "width": 46,
     "pieces": mirror([block(-23, -18, 2.4), block(-12, -9, ONE_JUMP), platform(-14, 4.8, 3),
                       platform(-5, TWO_JUMPS + 0.4, 4)]) + [platform(0, 5.8, 4)],
     "player": -20, "enemies": [-15, -10, -2, 2, 10, 15],
     "hazards": with_hazards(door_pit(7.0))},
    {"title": "Cinder Summit", "theme": "volcano", "width": 46,
     "pieces": [block(-23, -18, 1.4), block(18, 23, 1.4), platform(-14, 3.6, 4),
                platform(14, 3.6, 4), platform(-8, ONE_JUMP, 4), platform(8, ONE_JUMP, 4),
                platform(-4, 4.2, 3), platform(4, 4.2, 3), platform(0, 6.8, 5)],
     "player": -20, "enemies": [-14, -8, -4, 4, 8, 14],
     "hazards": with_hazards(lava_pit(0, 2.4)), "ads": [[0, 3.4]]},
]


def pieces(level):
    """The level's pieces; hazard pits bring their own."""
    return level["pieces"] + level_hazards(level)[0]


def level_hazards(level):
    """(pits, hazard placements) of the level."""
    hazards = level.get("hazards", ([], []))
    return hazards if isinstance(hazards, tuple) else ([], hazards)


def pits(level):
    return sorted((p for p in pieces(level) if p["kind"] == "pit"), key=lambda p: p["x"])


def ground_spans(level, x0, x1):
    """The stretches of ground from x0 to x1 between the pits."""
    spans = []
    for p in pits(level):
        spans.append((x0, p["x"] - p["width"] / 2))
        x0 = p["x"] + p["width"] / 2
    spans.append((x0, x1))
    return spans


def surfaces(level):
    """(x0, x1, top) of every surface a fighter stands on; the first is ground."""
    half = level["width"] / 2.0
    out = [(a, b, 0.0) for a, b in ground_spans(level, -half, half)]
    for p in pieces(level):
        if p["kind"] == "platform":
            out.append((p["x"] - p["width"] / 2, p["x"] + p["width"] / 2, p["top"]))
        elif p["kind"] == "pit":
            out.append((p["x"] - p["width"] / 2, p["x"] + p["width"] / 2, -p["depth"]))
        else:
            out.append((p["x0"], p["x1"], p["top"]))
    return out


def check(number, level):
    """Every surface can be climbed to from another one within two jumps."""
    all_surfaces = surfaces(level)
    reached = {all_surfaces[0]}
    changed = True
    while changed:
        changed = False
        for s in all_surfaces:
            if s in reached:
                continue
            for r in reached:
                side = max(r[0] - s[1], s[0] - r[1], 0.0)
                if 0 < s[2] - r[2] <= MAX_CLIMB and side <= MAX_REACH_SIDE:
                    reached.add(s)
                    changed = True
                    break
                if s[2] <= r[2] and side <= MAX_REACH_SIDE * 2:
                    reached.add(s)
                    changed = True
                    break
    missing = [s for s in all_surfaces if s not in reached]
    if missing:
        sys.exit(f"level {number}: surfaces out of reach: {missing}")
    if not level["enemies"] or len(level["enemies"]) > 11:
        sys.exit(f"level {number}: 1 to 11 enemies (one skin each besides the player's)")
    for p in pits(level):
        if p["width"] > MAX_PIT_WIDTH or p["depth"] < MIN_PIT_DEPTH:
            sys.exit(f"level {number}: a pit a patrol would not jump across or would walk into: {p}")
    for x in [level["player"]] + level["enemies"]:
        if stand_height(level, x) < 0:
            sys.exit(f"level {number}: a fighter starts in a pit at x {x}")


def stand_height(level, x):
    """The top of the highest surface under x."""
    return max(top for x0, x1, top in surfaces(level) if x0 <= x <= x1)


def whole(value):
    """A length as an int when it is one, else rounded to the millimetre."""
    value = round(value, 3)
    return int(value) if float(value).is_integer() else value


def solids(level, theme):
    half = level["width"] / 2.0
    # Wider than the walls, so that the view beyond them shows ground too.
    reach = (level["width"] + 40) / 2.0
    out = []
    for i, (x0, x1) in enumerate(ground_spans(level, -reach, reach)):
        out.append({"name": "Ground" if i == 0 else f"Ground{i + 1}",
                    "center": [whole((x0 + x1) / 2), -GROUND_DEPTH / 2],
                    "size": [whole(x1 - x0), GROUND_DEPTH],
                    "color": theme["ground"], "top": theme["grass"], "topHeight": 0.35})
    for i, p in enumerate(pits(level)):
        out.append({"name": f"Pit{i + 1}",
                    "center": [p["x"], round(-(p["depth"] + GROUND_DEPTH) / 2, 3)],
                    "size": [p["width"], GROUND_DEPTH - p["depth"]],
                    "color": blend(theme["ground"], "#000000", 0.3)})
    out += [
        {"name": "WallLeft", "center": [-half - 0.75, WALL_HEIGHT / 2 - GROUND_DEPTH],
         "size": [1.5, WALL_HEIGHT], "color": blend(theme["wall"], "#000000", 0.35)},
        {"name": "WallRight", "center": [half + 0.75, WALL_HEIGHT / 2 - GROUND_DEPTH],
         "size": [1.5, WALL_HEIGHT], "color": blend(theme["wall"], "#000000", 0.35)},
    ]
    for i, p in enumerate(level["pieces"]):
        if p["kind"] == "platform":
            out.append({"name": f"Platform{i + 1}",
                        "center": [p["x"], round(p["top"] - PLATFORM_THICKNESS / 2, 3)],
                        "size": [p["width"], PLATFORM_THICKNESS], "color": theme["platform"],
                        "top": theme["platformTop"], "topHeight": 0.12})
        else:
            width = p["x1"] - p["x0"]
            out.append({"name": f"Block{i + 1}",
                        "center": [round((p["x0"] + p["x1"]) / 2, 3), round(p["top"] / 2, 3)],
                        "size": [width, p["top"]], "color": theme["wall"],
                        "top": theme["wallTop"], "topHeight": 0.25})
    return out


def scenery(number, level, theme):
    rng = random.Random(number * 7919)
    width = level["width"] + 40
    out = []
    # The sky in bands from the top colour through the middle one to the horizon's.
    bands = 8
    for i in range(bands):
        t = i / (bands - 1)
        colour = blend(theme["sky"][0], theme["sky"][1], t * 2) if t < 0.5 else \
            blend(theme["sky"][1], theme["sky"][2], t * 2 - 1)
        top = 14 - i * 2.0
        height = 60 if i == 0 else 2.0
        out.append({"name": f"Sky{i}", "center": [0, top if i == 0 else top - height / 2],
                    "size": [width, height + (0 if i == bands - 1 else 0.05)],
                    "color": colour, "layer": SKY, "order": i})
    out.append({"name": "Horizon", "center": [0, -2], "size": [width, 4],
                "color": theme["sky"][2], "layer": SKY, "order": bands})
    out.append({"name": "Sun", "shape": "circle", "center": [rng.uniform(-10, 10), 7.5],
                "size": [3.2, 3.2], "color": theme["sun"], "layer": SKY_PIECES})
    for c in range(5):
        cx, cy = rng.uniform(-level["width"] / 2, level["width"] / 2), rng.uniform(5.5, 11)
        for k in range(3):
            out.append({"name": f"Cloud{c}_{k}", "shape": "circle",
                        "center": [round(cx + k * 1.1, 2), round(cy + (0.3 if k == 1 else 0), 2)],
                        "size": [1.8 if k == 1 else 1.3] * 2, "color": theme["cloud"],
                        "colorAlpha": 0.8, "layer": SKY_PIECES, "order": 1})
    # Far hills or mountains.
    x = -width / 2
    i = 0
    while x < width / 2:
        w = rng.uniform(8, 14)
        h = rng.uniform(4, 8)
        out.append({"name": f"Far{i}", "shape": "polygon", "center": [round(x, 2), 0],
                    "points": [[-w / 2, -1], [round(rng.uniform(-1, 1), 2), round(h, 2)],
                               [w / 2, -1]],
                    "color": theme["far"], "layer": FAR})
        x += w * 0.6
        i += 1
    # Near hills.
    for j in range(int(width // 9)):
        d = rng.uniform(6, 10)
        out.append({"name": f"Hill{j}", "shape": "circle",
                    "center": [round(-width / 2 + j * 9 + rng.uniform(0, 4), 2),
                               round(-d / 2 + rng.uniform(1.2, 2.4), 2)],
                    "size": [round(d, 2), round(d, 2)], "color": theme["near"], "layer": NEAR})
    # Trees (or dark spires) standing on the ground, behind the fight.
    for t in range(int(level["width"] // 7)):
        tx = round(-level["width"] / 2 + 3 + t * 7 + rng.uniform(-1, 1), 2)
        height = rng.uniform(2.2, 3.4)
        out.append({"name": f"Trunk{t}", "center": [tx, round(height / 2, 2)],
                    "size": [0.35, round(height, 2)], "color": theme["trunk"],
                    "layer": NEAR, "order": 2})
        out.append({"name": f"Crown{t}", "shape": "circle", "center": [tx, round(height, 2)],
                    "size": [round(rng.uniform(1.6, 2.4), 2)] * 2, "color": theme["trees"],
                    "layer": NEAR, "order": 3})
    return out


def as_shapes(entries):
    """Scenery entries as the shape records the game reads: "kind" and "offset"."""
    out = []
    for e in entries:
        e = dict(e)
        e["kind"] = e.pop("shape", "rect")
        e["offset"] = e.pop("center")
        out.append(e)
    return out


# The mobs each level adds to its bots, from the middle of the campaign on: the gentle kinds
# first, the creeper, charger and sentry next, the gorilla last.
MOBS = {
    8: ["Zombie", "Zombie"],
    9: ["Zombie", "Spider"],
    10: ["Creeper", "Zombie"],
    11: ["Skeleton", "Pigman"],
    12: ["Piglet", "Zombie", "Spider"],
    13: ["Enderman", "Creeper"],
    14: ["Skeleton", "Piglet", "Zombie"],
    15: ["SkeletonBomber", "Spider", "Creeper"],
    16: ["Kong", "Pigman"],
    17: ["Enderman", "Skeleton", "Piglet"],
    18: ["Kong", "Creeper", "Spider"],
    19: ["SkeletonBomber", "Kong", "Zombie"],
    20: ["Kong", "Enderman", "Creeper", "Skeleton"],
    21: ["SkeletonBomber", "Kong", "Spider", "Piglet"],
    22: ["Kong", "Enderman", "Skeleton", "Zombie"],
    23: ["SkeletonBomber", "Kong", "Creeper", "Pigman"],
    24: ["Kong", "Kong", "Enderman", "Spider"],
    25: ["SkeletonBomber", "Kong", "Enderman", "Creeper", "Skeleton"],
}
# A mob stands this far from the bot whose spot it shares, towards the middle, when the
# same surface reaches there.
MOB_STEP = 1.5


def mob_spawners(number, level):
    out = []
    spots = sorted(level["enemies"], key=abs)
    for i, kind in enumerate(MOBS.get(number, [])):
        x = spots[i % len(spots)]
        moved = x - MOB_STEP if x > 0 else x + MOB_STEP
        if stand_height(level, moved) == stand_height(level, x):
            x = moved
        out.append({"enemyType": kind, "position": [x, stand_height(level, x)]})
    return out


def build_level(number, level):
    check(number, level)
    theme = THEMES[level["theme"]]
    data = {
        "name": f"Lv {number}",
        "title": level["title"],
        "theme": level["theme"],
        "playerPos": [level["player"], stand_height(level, level["player"])],
        "scenery": as_shapes(scenery(number, level, theme)),
        "solids": solids(level, theme),
        "spawners": [{"enemyType": "Character", "position": [x, stand_height(level, x)]}
                     for x in level["enemies"]] + mob_spawners(number, level),
        "hazards": level_hazards(level)[1],
        "adPoints": level.get("ads", []),
    }
    return data


# Boss levels: an open floor, the player outside the arena box, the bosses inside it. Each is
# "Level/Boss" + its number.
BOSS_LEVELS = [
    {"number": 1, "title": "Bear Den", "theme": "snow", "width": 40, "player": -15,
     "bosses": [{"kind": "Bear", "content": "bosses/bear.json", "x": 8, "facing": -1}]},
    {"number": 2, "title": "Demon Gate", "theme": "volcano", "width": 40, "player": -15,
     "bosses": [{"kind": "ArcherDemon", "content": "bosses/archer_demon.json", "x": 10,
                 "facing": -1},
                {"kind": "Bear", "content": "bosses/bear.json", "x": 5, "facing": -1}]},
    {"number": 3, "title": "Fox Meadow", "theme": "meadow", "width": 40, "player": -15,
     "bosses": [{"kind": "NineTailFox", "content": "bosses/nine_tail_fox.json", "x": 9,
                 "facing": -1}]},
    {"number": 4, "title": "Blade Dunes", "theme": "desert", "width": 40, "player": -15,
     "bosses": [{"kind": "Renek", "content": "bosses/renek.json", "x": 9, "facing": -1}]},
    {"number": 5, "title": "Crow Field", "theme": "harvest", "width": 40, "player": -15,
     "bosses": [{"kind": "ScaryCrow", "content": "bosses/scary_crow.json", "x": 9,
                 "facing": -1}]},
    {"number": 6, "title": "Headsman's Keep", "theme": "castle", "width": 40, "player": -15,
     "bosses": [{"kind": "Executioner", "content": "bosses/executioner.json", "x": 6,
                 "facing": -1}]},
    {"number": 7, "title": "Rain Foundry", "theme": "storm", "width": 40, "player": -15,
     "bosses": [{"kind": "GreenMecha", "content": "bosses/green_mecha.json", "x": 9,
                 "facing": -1}]},
    {"number": 8, "title": "Hornet Nest", "theme": "amber", "width": 40, "player": -15,
     "bosses": [{"kind": "HornetRequiem", "content": "bosses/hornet_requiem.json", "x": 9,
                 "facing": -1}]},
]


def build_boss_level(number, level):
    level = dict(level, pieces=[], enemies=[0])
    theme = THEMES[level["theme"]]
    return {
        "name": f"Boss {number}",
        "title": level["title"],
        "theme": level["theme"],
        "playerPos": [level["player"], 0],
        "scenery": as_shapes(scenery(100 + number, level, theme)),
        "solids": solids(level, theme),
        # Framed as the campaign frames its levels (offset (0, 1), half height 5.5 on a 16:9
        # screen), so the fighters stand clear of the touch controls.
        "bossArena": {"center": [3, 4.5], "rangeX": 19.5, "rangeY": 11, "offsetCamera": [0, 1],
                      "delay": 1.0,
                      "bosses": [{"kind": b["kind"], "content": b["content"],
                                  "position": [b["x"], 0], "facing": b.get("facing", 1)}
                                 for b in level["bosses"]]},
    }


def build_lobby():
    theme = THEMES["dusk"]
    level = {"width": 24, "pieces": [], "theme": "dusk"}
    data = {
        "name": "Camp",
        "playerPos": [0, 0],
        "scenery": as_shapes(scenery(0, level, theme) + [
            {"name": "TentLeft", "shape": "polygon", "center": [-5, 0],
             "points": [[-2, 0], [0, 2.6], [2, 0]], "color": "#C0563B", "layer": NEAR, "order": 4},
            {"name": "TentLeftDoor", "shape": "polygon", "center": [-5, 0],
             "points": [[-0.6, 0], [0, 1.4], [0.6, 0]], "color": "#4A2A22", "layer": NEAR,
             "order": 5},
            {"name": "TentRight", "shape": "polygon", "center": [5.5, 0],
             "points": [[-2.4, 0], [0, 3], [2.4, 0]], "color": "#3B7AC0", "layer": NEAR,
             "order": 4},
            {"name": "TentRightDoor", "shape": "polygon", "center": [5.5, 0],
             "points": [[-0.7, 0], [0, 1.6], [0.7, 0]], "color": "#22324A", "layer": NEAR,
             "order": 5},
            {"name": "BannerPole", "center": [2.4, 2], "size": [0.12, 4], "color": "#5C3D22",
             "layer": NEAR, "order": 4},
            {"name": "Banner", "shape": "polygon", "center": [2.46, 3.9],
             "points": [[0, 0], [1.4, -0.35], [0, -0.7]], "color": "#FFD166", "layer": NEAR,
             "order": 5},
            {"name": "FireLogs", "center": [-1.8, 0.15], "size": [1.1, 0.3], "color": "#5C3D22",
             "layer": 12},
            {"name": "FireOuter", "shape": "circle", "center": [-1.8, 0.55], "size": [0.8, 0.8],
             "color": "#F08A3D", "layer": 12, "order": 1},
            {"name": "FireInner", "shape": "circle", "center": [-1.8, 0.5], "size": [0.45, 0.45],
             "color": "#FFE58A", "layer": 12, "order": 2},
        ]),
        "solids": [
            {"name": "Ground", "center": [0, -GROUND_DEPTH / 2], "size": [64, GROUND_DEPTH],
             "color": theme["ground"], "top": theme["grass"], "topHeight": 0.35},
            {"name": "WallLeft", "center": [-12.75, WALL_HEIGHT / 2 - GROUND_DEPTH],
             "size": [1.5, WALL_HEIGHT], "color": theme["wall"]},
            {"name": "WallRight", "center": [12.75, WALL_HEIGHT / 2 - GROUND_DEPTH],
             "size": [1.5, WALL_HEIGHT], "color": theme["wall"]},
        ],
    }
    return data


def rounded(value):
    if isinstance(value, float):
        return round(value, 3)
    if isinstance(value, list):
        return [rounded(v) for v in value]
    if isinstance(value, dict):
        return {k: rounded(v) for k, v in value.items()}
    return value


def compact(value):
    return json.dumps(value, separators=(", ", ": "))


def write(path, data):
    """One line per top-level field, and one per entry of a list of objects."""
    lines = []
    for key, value in rounded(data).items():
        if isinstance(value, list) and value and all(isinstance(v, dict) for v in value):
            entries = ",\n".join("    " + compact(v) for v in value)
            lines.append(f'  "{key}": [\n{entries}\n  ]')
        else:
            lines.append(f'  "{key}": {compact(value)}')
    with open(path, "w") as f:
        f.write("{\n" + ",\n".join(lines) + "\n}\n")


def main():
    os.makedirs(os.path.join(ROOT, "campaign"), exist_ok=True)
    os.makedirs(os.path.join(ROOT, "lobby"), exist_ok=True)
    names = []
    for number, level in enumerate(LEVELS, start=1):
        name = f"campaign/lv{number:02d}.json"
        write(os.path.join(ROOT, name), build_level(number, level))
        names.append(name)
    os.makedirs(os.path.join(ROOT, "boss"), exist_ok=True)
    bosses = []
    for level in sorted(BOSS_LEVELS, key=lambda b: b["number"]):
        number = level["number"]
        name = f"boss/boss{number}.json"
        write(os.path.join(ROOT, name), build_boss_level(number, level))
        bosses.append({"level": number, "file": name})
    write(os.path.join(ROOT, "lobby", "camp.json"), build_lobby())
    write(os.path.join(ROOT, "levels.json"), {
        "campaign": names,
        "boss": bosses,
        "lobbies": [{"name": "Camp", "file": "lobby/camp.json"}],
    })
    print(f"wrote {len(names)} campaign levels and 1 lobby under {os.path.normpath(ROOT)}")


if __name__ == "__main__":
    main()
