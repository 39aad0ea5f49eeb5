#!/usr/bin/env python3
"""Writes the egg, small-egg and spawner templates for every (type, addition) of the egg tables,
and the text gradients of their panels (assets/Fonts/{Name,Price,IncubationTime,Level}.json).

    tools/gen_egg_prefabs.py        # rewrites assets/Prefabs/{Eggs,SpawnEggs,EggSpawners}/*.json

Run it again after adding an egg kind to assets/Configs/tbegg.json or tbeggspawner.json.
"""
import json
import pathlib

ROOT = pathlib.Path(__file__).resolve().parent.parent / "assets"
CONFIGS = ROOT / "Configs"
PREFABS = ROOT / "Prefabs"

EGG_TYPE_NAMES = {
    0: "None", 1: "TestEgg", 2: "Wimblewomp", 3: "Drumbleknock", 4: "Flushmonger", 9: "Skrondle67",
    10: "Chillhump", 11: "Frostpatter", 12: "Peelfinnet", 13: "Tuffletop", 14: "Frothstalker", 15: "Ringmoo",
    16: "Thistlehum", 17: "Pricklemaw", 18: "Twirlcowl", 19: "Rumblejaw", 20: "Mashworth", 21: "Chirpberry",
}
ADDITION_NAMES = {0: "None", 1: "Gold"}
GRADIENTS = {
    "Name": [1, 1, 1, 1],
    "Price": [1, 0.85, 0.2, 1],
    "IncubationTime": [0.6, 0.9, 1, 1],
    "Level": [0.7, 1, 0.5, 1],
}
EGG_LAYER = 13  # VorLayers::Egg: the belt moves only bodies of this layer


def colour(type_id, addition_id):
    """Each egg kind its own colour; gold ones shine."""
    if addition_id:
        return [0.95, 0.78, 0.2, 1]
    return [round(0.35 + 0.6 * ((type_id * 53) % 97) / 97, 3), round(0.35 + 0.6 * ((type_id * 31) % 89) / 89, 3),
            round(0.35 + 0.6 * ((type_id * 71) % 83) / 83, 3), 1]


def mesh(shape, rgba, size=None, center=None):
    f = {"mesh": shape, "color": rgba}
    if size is not None:
        f["size"] = size
    if center is not None:
        f["center"] = center
    return {"type": "MeshRenderer", "fields": f}


def kind_name(type_id, addition_id):
    name = EGG_TYPE_NAMES[type_id]
    return name if addition_id == 0 else name + "_" + ADDITION_NAMES[addition_id]


# Each label of a panel has its own line, so no two are drawn over each other (y up, in world units
# above the panel's point; from the camera one line of scene text is about 0.8 high).
LINE = 0.9


def text(name, position, active=True):
    return {"name": name, "active": active, "position": position,
            "components": [{"type": "TextMesh", "fields": {"text": ""}}]}


def badge(gold, position):
    return {"name": "Sprite_Addition", "active": gold, "position": position,
            "components": [{"type": "SpriteRenderer",
                            "fields": {"sprite": "Sprites/Addition/Gold" if gold else ""}}]}


def egg(type_id, addition_id):
    # The panel shows the price and hides the time: a new egg is on sale.
    panel = {
        "name": "EggInfoPanel", "position": [0, 1.2, 0],
        "components": [{"type": "GameLogic::Egg::EggInfoPanel"}],
        "children": [
            # Name on top, its quality under it, the price (or, while incubating, the time in its
            # place: the egg never shows both) at the bottom, just over the egg.
            text("TMP_Name", [0, 2 * LINE, 0]), text("TMP_Quality", [0, LINE, 0]),
            badge(addition_id != 0, [-1.0, LINE, 0]), text("TMP_Price", [0, 0, 0]),
            {"name": "ProgressBar", "active": False, "position": [0, 0, 0],
             "components": [{"type": "Utility::ProgressBar", "fields": {"_mask": {"ref": 2}}}],
             "children": [{"name": "Mask", "id": 2, "scale": [1, 0, 1]}]},
            text("TMP_IncubationTime", [0, 0, 0], active=False),
        ],
    }
    return {"name": "Egg_" + kind_name(type_id, addition_id),
            "components": [{"type": "GameLogic::Egg::Egg"},
                           mesh("Sphere", colour(type_id, addition_id), [0.7, 0.9, 0.7], [0, 0.45, 0])],
            "children": [panel]}


def spawn_egg(type_id, addition_id):
    return {"name": "SpawnEgg_" + kind_name(type_id, addition_id), "layer": EGG_LAYER,
            "scale": [0.3, 0.3, 0.3],
            "components": [{"type": "GameLogic::Egg::SpawnEgg"},
                           {"type": "Rigidbody", "fields": {"mass": 1.0}},
                           {"type": "SphereCollider", "fields": {"radius": 0.5}},
                           mesh("Sphere", colour(type_id, addition_id), [0.8, 1.0, 0.8])]}


def egg_spawner(type_id, addition_id):
    panel = {
        "name": "EggSpawnerInfoPanel", "position": [0, 1.6, 0],
        "components": [{"type": "GameLogic::Egg::EggSpawnerInfoPanel"}],
        # Name, quality and level from the top down; the price under them, just over the nest.
        "children": [text("TMP_Name", [0, 3 * LINE, 0]), text("TMP_Quality", [0, 2 * LINE, 0]),
                     badge(addition_id != 0, [-1.0, 2 * LINE, 0]), text("TMP_Level", [0, LINE, 0]),
                     text("TMP_Price", [0, 0, 0])],
    }
    return {"name": "EggSpawner_" + kind_name(type_id, addition_id),
            "components": [
                {"type": "GameLogic::Egg::EggSpawner",
                 "fields": {"_eggSpawnPoint": {"ref": 1},
                            "_lstScaleByLevel": [[1, 1.0], [5, 1.15], [10, 1.3], [20, 1.45]],
                            "_maxLevelEffect": {"ref": 3}}},
                {"type": "ScaleShaker"},
                mesh("Cylinder", colour(type_id, addition_id), [1.0, 1.0, 1.0], [0, 0.5, 0])],
            "children": [
                {"name": "EggSpawnPoint", "id": 1, "position": [0, 1.0, 0.6]},
                {"name": "MaxLevelEffect", "id": 3, "active": False},
                panel,
            ]}


def write(folder, name, obj):
    folder.mkdir(parents=True, exist_ok=True)
    (folder / (name + ".json")).write_text(json.dumps(obj, ensure_ascii=False) + "\n", encoding="utf-8")


def main():
    kinds = set()
    for table in ("tbegg", "tbeggspawner"):
        for row in json.loads((CONFIGS / (table + ".json")).read_text(encoding="utf-8")):
            kinds.add((row["type"], row["addition"]))
    for folder in ("Eggs", "SpawnEggs", "EggSpawners"):
        for old in (PREFABS / folder).glob("*.json"):
            old.unlink()
    for type_id, addition_id in sorted(kinds):
        name = kind_name(type_id, addition_id)
        write(PREFABS / "Eggs", name, egg(type_id, addition_id))
        write(PREFABS / "SpawnEggs", name, spawn_egg(type_id, addition_id))
        write(PREFABS / "EggSpawners", name, egg_spawner(type_id, addition_id))
    # The panels' text gradients (white at the top, a tint at the bottom).
    for name, bottom in GRADIENTS.items():
        write(ROOT / "Fonts", name, {"topLeft": [1, 1, 1, 1], "topRight": [1, 1, 1, 1],
                                     "bottomLeft": bottom, "bottomRight": bottom})
    print(f"{len(kinds)} kinds, {3 * len(kinds)} templates")


if __name__ == "__main__":
    main()
