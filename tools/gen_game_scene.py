#!/usr/bin/env python3
"""Writes the factory: the scene "Game" and the templates it uses (the eggs', spawners' and badges'
sprites come from tools/gen_ui_pictures.py).

    tools/gen_game_scene.py     # rewrites assets/Scenes/Game.json, assets/Prefabs/{EggShop,Factory/*}.json

Run it again after changing the production lines in assets/Configs/tbproductionline.json or the
egg kinds in tbegg.json. The layout (y up, the player walks on y = 0):

    egg shop (-6, -8)       player start (0, -4)       sale office (6, -4), its coin pile at (9, -4)
    line 1: belt along +z at x = 0 from z = 0 to the collector at z = 28, benches at x = -1.4
    line 2: the same at x = 16
The spawners' drop points lie inside their belt's trigger: small eggs start on the belt.

The homeland lies south of the factory (z below -10): road 1 leads there from the player's start,
farms 1-3 at z = -24 (the farmers' house inside farm 1), buildings 1-3 at z = -38, roads 2-4
between them, and the homeland sale office with its coin and diamond piles at (-20, -24).
"""
import json
import pathlib

ROOT = pathlib.Path(__file__).resolve().parent.parent / "assets"
CONFIGS = ROOT / "Configs"
PREFABS = ROOT / "Prefabs"

PLAYER_LAYER = 12  # "Player"
EGG_LAYER = 13     # "Egg": the small eggs, the only bodies a belt moves
PLAYER_MASK = 1 << PLAYER_LAYER
EGG_MASK = 1 << EGG_LAYER
PAY_EFFECT_ID = 1  # the pay spots' prop fountain

EGG_TYPE_NAMES = {
    0: "None", 1: "TestEgg", 2: "Wimblewomp", 3: "Drumbleknock", 4: "Flushmonger", 9: "Skrondle67",
    10: "Chillhump", 11: "Frostpatter", 12: "Peelfinnet", 13: "Tuffletop", 14: "Frothstalker", 15: "Ringmoo",
    16: "Thistlehum", 17: "Pricklemaw", 18: "Twirlcowl", 19: "Rumblejaw", 20: "Mashworth", 21: "Chirpberry",
}
ADDITION_NAMES = {0: "None", 1: "Gold"}

BENCH_SPACING = 4.0
BELT_START_Z = 0.0
COLLECTOR_Z = 28.0


class Ids:
    """Ids of the objects and components one file refers to."""

    def __init__(self):
        self.next = 1
        self.homeland_spots = []  # holders of the homeland's spots, shown once the homeland opens

    def new(self):
        i = self.next
        self.next += 1
        return i


def ref(i):
    return {"ref": i}


def asset(path):
    return {"asset": path}


def comp(type_name, fields=None, cid=None):
    c = {"type": type_name}
    if cid is not None:
        c["id"] = cid
    if fields:
        c["fields"] = fields
    return c


def obj(name, components=None, children=None, position=None, rotation=None, scale=None, oid=None, active=True,
        tag=None, layer=None):
    o = {"name": name}
    if oid is not None:
        o["id"] = oid
    if not active:
        o["active"] = False
    if tag is not None:
        o["tag"] = tag
    if layer is not None:
        o["layer"] = layer
    if position is not None:
        o["position"] = position
    if rotation is not None:
        o["rotation"] = rotation
    if scale is not None:
        o["scale"] = scale
    if components:
        o["components"] = components
    if children:
        o["children"] = children
    return o


def mesh(shape, rgba, size=None, center=None):
    """What the desktop window draws for an object: a simple shape in a colour."""
    f = {"mesh": shape, "color": rgba}
    if size is not None:
        f["size"] = size
    if center is not None:
        f["center"] = center
    return comp("MeshRenderer", f)


# Colours that tell the factory's parts apart.
GROUND = [0.52, 0.66, 0.42, 1]
SPOT = [1, 1, 1, 0.45]
PAY_SPOT = [1, 0.85, 0.25, 0.6]
BENCH = [0.55, 0.38, 0.24, 1]
BELT = [0.25, 0.25, 0.3, 1]
COLLECTOR = [0.2, 0.6, 0.6, 1]
SHOP = [0.95, 0.55, 0.2, 1]
OFFICE = [0.55, 0.35, 0.75, 1]
PLAYER_BODY = [0.2, 0.4, 0.95, 1]
COIN = [1, 0.82, 0.1, 1]
DIAMOND = [0.4, 0.9, 1, 1]
CARDBOARD = [0.78, 0.6, 0.38, 1]
AD_BOX = [0.9, 0.2, 0.25, 1]
HOUSE = [0.85, 0.45, 0.35, 1]
FARM_FIELD = [0.62, 0.5, 0.3, 1]
BUILDING = [0.7, 0.72, 0.78, 1]
ROAD = [0.55, 0.55, 0.58, 1]
HOMELAND_OFFICE = [0.4, 0.6, 0.85, 1]
FARMER = [0.95, 0.75, 0.3, 1]


def box(size, center=None, trigger=True):
    f = {"isTrigger": trigger, "size": size}
    if center is not None:
        f["center"] = center
    return comp("BoxCollider", f)


def text(name, value="", position=None, oid=None, active=True):
    return obj(name, [comp("TextMesh", {"text": value})], position=position, oid=oid, active=active)


MONEY_ICON = "UI/Game/icon_money.png"
DIAMOND_ICON = "UI/Game/icon_diamond.png"


def floor_icon(picture, position, size=0.9, rotation=None):
    """A currency's picture on a flat square (lying down unless turned)."""
    return obj("Icon", [comp("MeshRenderer", {"mesh": "Plane", "color": [1, 1, 1, 1], "size": [size, 1, size],
                                              "texture": picture})], position=position, rotation=rotation)


def price_tag(name, picture):
    """An amount on a pay spot's floor with its currency's icon to its left (as the camera sees it)."""
    return [floor_icon(picture, [-0.55, 0.04, 0]), text(name, position=[0.45, 0.1, 0])]


def player_trigger(ids, name, size, position=None, need_stop=False, extra=None, trigger_type="MutualTrigger",
                   trigger_fields=None, children=None, active=True, oid=None):
    """A volume that reacts to the player: a trigger box and a trigger component masked to the player."""
    cid = ids.new()
    fields = {"_triggerLayer": PLAYER_MASK, "_isNeedStop": need_stop}
    if trigger_fields:
        fields.update(trigger_fields)
    spot = PAY_SPOT if trigger_type == "GameLogic::MoneyTrigger" else SPOT
    components = [box(size, center=[0, 1, 0]), comp(trigger_type, fields, cid),
                  mesh("Plane", spot, [size[0], 1, size[2]], [0, 0.02, 0])]
    if extra:
        components += extra
    return cid, obj(name, components, children, position=position, active=active, oid=oid)


# --- templates ------------------------------------------------------------------------------------

def egg_shop(ids, position=None):
    spawn, sell, recycle, level_up = ids.new(), ids.new(), ids.new(), ids.new()
    option_id, option = player_trigger(ids, "OptionTrigger", [2.5, 2, 2.5], position=[0, 0, 2.5])
    _, level_up_trigger = player_trigger(ids, "LevelUpTrigger", [2, 2, 2], need_stop=True)
    return obj("EggShop", [comp("GameLogic::EggShop", {
        "_eggSpawnPoint": ref(spawn), "_eggSellPoint": ref(sell), "_eggRecyclePoint": ref(recycle),
        "_optionTrigger": ref(option_id), "_levelUpTriggerObj": ref(level_up), "_saveId": 1})], [
        obj("EggSpawnPoint", oid=spawn, position=[0, 1.5, -1]),
        obj("EggSellPoint", oid=sell, position=[0, 1, 1]),
        obj("EggRecyclePoint", oid=recycle, position=[0, -1, -1]),
        option,
        obj("LevelUpTriggerObj", oid=level_up, active=False, position=[3, 0, 0], children=[level_up_trigger]),
        # Over the level-up spot, beside the egg on sale and its labels: the title on top, then
        # the level, then the time left, one line each.
        obj("UpgradeInfoPanel", [comp("InfoPanel")], [text("TMP_Title", position=[0, 1.8, 0]),
                                                      text("TMP_Level", position=[0, 0.9, 0]),
                                                      text("TMP_Time", position=[0, 0, 0])],
            position=[3.4, 2.0, 0]),
        obj("EggMachine", [comp("Animator"), mesh("Cube", SHOP, [3, 2.5, 2], [0, 1.25, -1])]),
    ], position=position)


def coin():
    return obj("Coin", [mesh("Cylinder", COIN)], scale=[0.4, 0.1, 0.4])


def diamond():
    return obj("Diamond", [mesh("Sphere", DIAMOND)], scale=[0.3, 0.3, 0.3])


def full_box():
    # Stands on the point it is stacked at, not half below it.
    return obj("FullBox", [mesh("Cube", CARDBOARD, center=[0, 0.5, 0])], scale=[0.9, 0.5, 0.9])


def tray():
    """The open box being filled: a floor and four low walls, so its egg models sit in a box."""
    return [obj("TrayFloor", [mesh("Cube", CARDBOARD, [1.0, 0.06, 1.0], [0, -0.07, 0])]),
            obj("TrayWall_Back", [mesh("Cube", CARDBOARD, [1.0, 0.35, 0.06], [0, 0.075, 0.47])]),
            obj("TrayWall_Front", [mesh("Cube", CARDBOARD, [1.0, 0.35, 0.06], [0, 0.075, -0.47])]),
            obj("TrayWall_Left", [mesh("Cube", CARDBOARD, [0.06, 0.35, 1.0], [-0.47, 0.075, 0])]),
            obj("TrayWall_Right", [mesh("Cube", CARDBOARD, [0.06, 0.35, 1.0], [0.47, 0.075, 0])])]


def box_group():
    ids = Ids()
    return obj("BoxGroup", [comp("GameLogic::BoxGroup", {"_maxCount": 10, "_fullBoxPrefab": asset("Prefabs/Factory/FullBox")})], [
        # Full boxes stack two wide on the player's hands.
        obj("Boxes", [comp("Utility::TweenMatrix", {
            "_matrixSize": [2, 10, 1], "_gridSize": [1, 0.5, 1],
            "_jumpParam": {"value": 1.0, "duration": 0.3, "ease": 0}})], position=[-0.5, 0, 0]),
        # The box being filled: 18 egg models make it full.
        obj("Box", [comp("GameLogic::Box", {"_eggScale": 0.5, "_eggCountPerModel": 1}), comp("ScaleShaker"),
                    comp("Utility::VisualMatrix", {"_matrixSize": [3, 2, 3], "_gridSize": [0.3, 0.2, 0.3]})],
            tray()),
    ])


def burst_fx(name, color, fixer_end=None):
    return obj(name, [
        comp("ParticleSystem", {
            "main": {"duration": 1.0, "loop": False, "startLifetime": 0.8, "startSpeed": 4.0, "startSize": 0.3,
                     "maxParticles": 50, "playOnAwake": False, "startColor": color},
            "emission": {"enabled": True, "rateOverTime": 0.0,
                         "bursts": [{"time": 0.0, "count": 10, "cycleCount": 1, "repeatInterval": 0.01}]}}),
        comp("ParticleEndPosFixer", {"timeDelay": 0.2, "ani": {"keys": [
            {"time": 0.0, "value": 0.0, "inTangent": 0.0, "outTangent": 1.0},
            {"time": 1.0, "value": 0.95, "inTangent": 1.0, "outTangent": 0.0}]}}),
    ])


# --- the scene ------------------------------------------------------------------------------------

def player(ids):
    tip, target, slot_item = ids.new(), ids.new(), ids.new()
    camera_rig = ids.new()
    creator = ids.new()
    p = obj("Player", [
        comp("CharacterController", {"center": [0, 1, 0], "radius": 0.4, "height": 2.0}),
        comp("GameLogic::Player::ThirdPersonController", {"MoveSpeed": 5.0}),
        comp("GameLogic::Player::Player", {"showTipPos": ref(tip)}),
    ], [
        # The body the player wears until the vehicle's body replaces it at start.
        obj("PlayerSlot_Walk", [comp("GameLogic::Player::PlayerSlot", {"_itemPoint": ref(slot_item)})], [
            obj("Model", [comp("Animator"), comp("AnimTriggerEvent"),
                          mesh("Capsule", PLAYER_BODY, [0.8, 1.8, 0.8], [0, 0.9, 0])]),
            obj("ItemPoint", oid=slot_item, position=[0, 1.2, 0.6]),
        ]),
        obj("TipPos", oid=tip, position=[0, 2.5, 0]),
        obj("CameraTarget", [comp("GameLogic::CameraController", {
            "_virtualCamera": ref(camera_rig), "_cameraTarget": ref(target),
            "_moveParam": {"duration": 1.0, "ease": 0}, "_stayParam": 1.0})], oid=target, position=[0, 1, 0]),
        # Props fly from the player to the pay spot he stands on.
        obj("PropsSyringe", [
            comp("BaseCreator", {"_prefab": asset("Prefabs/Factory/Coin")}, creator),
            comp("PropsSyringe", {"_duration": 0.5, "_interval": 0.1, "_creator": ref(creator),
                                  "_effectId": PAY_EFFECT_ID})], position=[0, 1, 0]),
    ], position=[0, 0, -4], tag="Player", layer=PLAYER_LAYER)
    # Tagged as the main camera: tips and world points on the UI are seen through it.
    rig = obj("CameraRig", [
        # Far enough back to see the bench row, the belt and the next place to go.
        comp("Camera", {"fieldOfView": 60.0}),
        comp("AdCamera"),
        comp("GameLogic::VirtualCamera", {"Follow": ref(target), "LookAt": ref(target),
                                          "followOffset": [0, 22, -16]}, camera_rig),
    ], position=[0, 22, -20], tag="MainCamera")
    return p, rig


def workbench(ids, index, unlocked, z):
    bench, entity, mount = ids.new(), ids.new(), ids.new()
    # The pay spot and the option spot share the walkway in front of the bench: the first shows
    # while the bench is for sale, the second once it is bought.
    unlock, unlock_obj = player_trigger(
        ids, "UnlockTrigger", [2.5, 2, 2], position=[0, 0, -2.1], trigger_type="GameLogic::MoneyTrigger",
        trigger_fields={"_duration": 2.0, "_effectId": PAY_EFFECT_ID},
        children=price_tag("MoneyText", MONEY_ICON))
    option, option_obj = player_trigger(ids, "OptionTrigger", [2.5, 2, 2], position=[0, 0, -2.1])
    # Turned a quarter so the bench faces the belt: its local +z is the line's +x.
    return bench, obj(f"Workbench_{index}", [comp("GameLogic::ProductionLine::Workbench", {
        "_isUnlocked": unlocked, "_unlockTrigger": ref(unlock), "_optionTrigger": ref(option),
        "_workbenchEntity": ref(entity), "EggSpawnerPos": ref(mount)}, bench)], [
        obj("Entity", [comp("GameLogic::ProductionLine::Incubator"), mesh("Cube", BENCH, [1.6, 0.5, 1.6], [0, 0.25, 0])],
            oid=entity),
        obj("EggSpawnerPos", oid=mount, position=[0, 0.5, 0]),
        unlock_obj,
        option_obj,
    ], position=[-1.4, 0, z], rotation=[0, 90, 0])


def production_line(ids, line_id, save_id, bench_count, x, first_unlocked):
    benches = []
    bench_ids = []
    for i in range(bench_count):
        z = BELT_START_Z + 2.0 + BENCH_SPACING * i
        bid, b = workbench(ids, i, first_unlocked and i == 0, z)
        benches.append(b)
        bench_ids.append(bid)
    belt_length = COLLECTOR_Z - 1.5 - BELT_START_Z + 0.5
    floor_length = COLLECTOR_Z + 1.5 - BELT_START_Z + 0.5
    max_tip, value_text, efficiency_text = ids.new(), ids.new(), ids.new()
    collector = obj(f"EggCollector_{line_id}", [
        box([3, 2, 3], center=[0, 1, 0]),
        # A low floor with a back wall: the boxes stacked on it stay in sight.
        mesh("Cube", COLLECTOR, [3, 0.1, 3], [0, -0.04, 0]),
        comp("GameLogic::EggCollector", {
            "_boxGroupPrefab": asset("Prefabs/Factory/BoxGroup"), "_maxTip": ref(max_tip),
            "_initBoxesCount": 10, "_increaseBoxesCountOfUnlockWorkbench": 5, "_lineId": line_id,
            "_valueText": ref(value_text), "_efficiencyText": ref(efficiency_text), "_saveId": save_id}),
    ], [
        obj("BackWall", [mesh("Cube", COLLECTOR, [3, 2, 0.3], [0, 1, 1.35])]),
        # Above the collector: "MAX" on top, the boxes' count, their rate below it.
        text("MaxTip", "MAX", position=[0, 4.6, 0], oid=max_tip, active=False),
        # The boxes' worth with a coin beside it, turned to face the camera.
        text("ValueText", "0", position=[0.35, 3.7, 0], oid=value_text),
        floor_icon(MONEY_ICON, [-0.6, 3.7, 0], 0.8, [-36, 0, 0]),
        text("EfficiencyText", "", position=[0, 2.8, 0], oid=efficiency_text),
    ], position=[0, 0, COLLECTOR_Z])
    belt = obj(f"ConveyerBelt_{line_id}", [
        box([3, 3, belt_length], center=[0, 1.5, belt_length / 2 - 0.5]),
        comp("GameLogic::ConveyerBelt", {"speed": 1.5, "acceleration": 1.0, "layerMask": EGG_MASK}),
    ], [
        # The solid surface runs on under the collector, so an egg never drops before it is boxed.
        obj("BeltFloor", [box([3, 0.2, floor_length], center=[0, -0.1, floor_length / 2 - 0.5], trigger=False),
                          mesh("Cube", BELT, [3, 0.2, floor_length], [0, -0.1, floor_length / 2 - 0.5])]),
    ], position=[0, 0.0, BELT_START_Z])
    recyclers = [
        # Behind the collector: eggs a full group refused.
        obj("SpawnEggRecycler_End", [box([6, 6, 2], center=[0, 1, 0]), comp("GameLogic::SpawnEggRecycler")],
            position=[0, 0, COLLECTOR_Z + 3.5]),
        # Under the line: anything that falls off the belt or past the collector.
        obj("SpawnEggRecycler_Under", [box([10, 3, COLLECTOR_Z + 8], center=[0, -3.5, (COLLECTOR_Z + 8) / 2 - 2]),
                                       comp("GameLogic::SpawnEggRecycler")], position=[0, 0, BELT_START_Z]),
        # Beside the belt: anything knocked off it.
        obj("SpawnEggRecycler_Side", [box([1, 6, belt_length], center=[0, 1, belt_length / 2]),
                                      comp("GameLogic::SpawnEggRecycler")], position=[2.5, 0, BELT_START_Z]),
    ]
    return obj(f"ProductionLine_{line_id}", [comp("GameLogic::ProductionLine::ProductionLine", {
        "_lineId": line_id, "_lstWorkbenches": [ref(b) for b in bench_ids], "_saveId": save_id})],
        benches + [belt, collector] + recyclers, position=[x, 0, 0])


def sale_office(ids):
    counter, money_point = ids.new(), ids.new()
    sell_id, sell = player_trigger(ids, "SellTrigger", [2, 2, 2], need_stop=True)
    pile_trigger_id, pile_trigger = player_trigger(ids, "PileTrigger", [2, 2, 2])
    creator = ids.new()
    pile = obj("MoneyPile", [
        comp("BaseCreator", {"_prefab": asset("Prefabs/Factory/Coin")}, creator),
        comp("GameLogic::MoneyMatrix", {"_matrixSize": [5, 10, 5], "_gridSize": [0.45, 0.12, 0.45],
                                        "_jumpParam": {"value": 1.0, "duration": 0.3, "ease": 0},
                                        "_trigger": ref(pile_trigger_id), "_creator": ref(creator)}),
    ], [pile_trigger], position=[3, 0, 0])
    return obj("EggSaleOffice", [mesh("Cube", OFFICE, [2.5, 2.5, 1.5], [0, 1.25, 4.5]), comp("GameLogic::ProductionLine::EggSaleOffice", {
        "_boxMatrix": ref(counter), "_moneySpawnPoint": ref(money_point), "_sellEggTrigger": ref(sell_id),
        "_canSellEgg": True, "_canSellSpawner": True, "_canSellBox": True, "_saveId": 1})], [
        sell,
        obj("Counter", [comp("Utility::TweenMatrix", {"_matrixSize": [4, 5, 4], "_gridSize": [1, 0.5, 1],
                                                      "_jumpParam": {"value": 1.0, "duration": 0.3, "ease": 0}})],
            oid=counter, position=[0, 0, 2.5]),
        obj("MoneySpawnPoint", oid=money_point, position=[1.5, 1, 0]),
        pile,
    ], position=[6, 0, -4])


def picker(ids, name, type_name, position, color):
    fx = ids.new()
    return obj(name, [comp(type_name, {"_maxEffectCount": 10, "_fx": ref(fx)})], [dict(burst_fx("Fx", color), id=fx)],
               position=position)


def ad_box(ids, name, config, points, picture=None):
    """An ad box; one that gives money or diamonds wears that currency's icon on its lid."""
    _, trigger = player_trigger(ids, "Trigger", [2, 2, 2], need_stop=True)
    lid = [floor_icon(picture, [0, 1.02, 0])] if picture else []
    return obj(name, [comp("GameLogic::Ad::AdRewardBoxController", {"_boxAppearInterval": 30.0, "_boxExistTime": 20.0}),
                      config], [
        obj("AppearPoints", children=[obj(f"Point_{i}", position=p) for i, p in enumerate(points)]),
        obj("Box", [comp("GameLogic::Ad::AdRewardBox"), comp("Animator"), mesh("Cube", AD_BOX, [1, 1, 1], [0, 0.5, 0])],
            [text("TMP_Value", position=[0, 1.5, 0]), trigger] + lid),
    ])


# --- the guided tutorial ------------------------------------------------------------------------

GAME_MAIN, GUIDE, ACHIEVEMENT, HOMELAND_UPGRADE = 2, 5, 12, 15
FEATURE_SHOP_REFRESH, FEATURE_SALE_OFFICE, FEATURE_TASK, FEATURE_ACHIEVEMENT = 1002, 3000, 5000, 8000
FIRST_EGG = 2  # Wimblewomp, the egg the first refresh offers
FIRST_GUIDE_ID = "guide_first_loop"
ACHIEVEMENT_GUIDE_ID = "guide_achievement"
HOMELAND_GUIDE_ID = "guide_homeland"
# The HUD's Incubate button in its row of action buttons.
INCUBATE_BUTTON = "lstButton.btnIncubate"
# The first farmer's unlock button on the homeland window's farmer page.
FIRST_FARMER_BUTTON = "lstUpgradePiece.comFarmerUpgradePiece.btnPayDiamond"


def task(type_name, fields=None, children=None, name=None):
    t = {"type": type_name}
    if name:
        t["name"] = name
    if fields:
        t["fields"] = fields
    if children is not None:
        t["children"] = children
    return t


def line_to(oid):
    return task("ShowOrHideGuideLine", {"target": ref(oid), "isShow": True})


def id_of(ids, o, path=()):
    """The id of an object (or of the child at `path` below it), given one when it has none."""
    for name in path:
        o = next(c for c in o.get("children", []) if c["name"] == name)
    if "id" not in o:
        o["id"] = ids.new()
    return o["id"]


def once(guide_id, steps):
    """Runs the steps unless the guide is finished; the last step marks it finished."""
    return task("Selector", children=[
        task("IsGuideFinished", {"guideId": guide_id}),
        task("Sequence", children=steps + [task("SetGuideState", {"guideId": guide_id, "isFinished": True})]),
    ])


def unless(check, steps):
    """The steps, skipped when the check already holds: a guide started again passes what is done."""
    return task("Selector", children=[check, task("Sequence", children=steps)])


def first_guide_tree(targets):
    """The first loop: egg shop, buy, bench, incubate, collect, sell; then the task strip opens.

    The task strip only starts after it, so the guide opens what the loop needs itself: the shop's
    refresh with a fixed first egg, and the sale office once a box is in hand. A quit may cut it off
    anywhere and the next launch starts it again from the top, so each step is skipped when what
    the saves hold has passed it: an egg on the counter, in the bag or on a bench, a spawner on a
    bench. The refresh is locked again until the end, so a new player cannot spend the egg's money
    on refreshes; and an egg in the bag comes into the hand, since the bag strip opens later."""
    refresh = unless(task("CheckEggShopHasEgg"), [
        task("UnlockFeature", {"feature": FEATURE_SHOP_REFRESH}),
        task("ChangeRefreshEggResult", {"result": FIRST_EGG}),
        line_to(targets["shop"]),
        task("WaitPlayerRefreshEgg"),
    ])
    buy = unless(task("CheckPlayerHasEggOrSpawner"), [
        refresh,
        task("UnlockFeature", {"feature": FEATURE_SHOP_REFRESH, "isUnlock": False}),
        line_to(targets["shop"]),
        task("WaitPlayerBuyEgg"),
    ])
    put = unless(task("CheckWorkbenchHolds", {"isSpawner": False}), [
        buy,
        task("PickUpEggFromBag"),
        line_to(targets["bench"]),
        task("WaitEggPutToWorkbench"),
    ])
    # The mask waits for the Incubate button, which shows only with the player at the bench.
    incubate = unless(task("CheckWorkbenchHolds", {"isSpawner": True}), [
        put,
        line_to(targets["bench"]),
        task("WaitUIObjectShowOrHide", {"windowId": GAME_MAIN, "path": INCUBATE_BUTTON, "isShow": True}),
        task("ShowMaskGuide", {"windowId": GAME_MAIN, "path": INCUBATE_BUTTON, "isShowMask": True}),
        task("WaitEggIncubate"),
        task("ShowOrHideUI", {"windowId": GUIDE, "path": "", "isShow": False}),
    ])
    steps = [
        incubate,
        line_to(targets["collector"]),
        task("WaitPlayerCollectEggBox"),
        task("UnlockFeature", {"feature": FEATURE_SALE_OFFICE}),
        line_to(targets["office"]),
        task("WaitPlayerSellEggBox"),
        task("ShowOrHideGuideLine", {"isShow": False}),
        task("UnlockFeature", {"feature": FEATURE_SHOP_REFRESH}),
        task("UnlockFeature", {"feature": FEATURE_TASK}),
    ]
    return once(FIRST_GUIDE_ID, steps)


def later_guide(tree_name, guide_id):
    """A launch starts a later guide that is unfinished once the row that starts it has ended: that
    row's command will not run again. A row still running starts it itself when it is restored."""
    row = next(r["id"] for r in json.loads((CONFIGS / "tbtask.json").read_text())
               if {"name": "GuideManager.StartGuide", "args": tree_name} in r["lst_command"])
    return task("ReturnSuccess", children=[task("Sequence", children=[
        task("Inverter", children=[task("IsGuideFinished", {"guideId": guide_id})]),
        task("IsTaskFinish", {"taskId": row}),
        task("StartGuide", {"guideTreeName": tree_name}),
    ])])


def main_guide_tree(targets):
    return {"root": task("Sequence", children=[
        task("ReturnSuccess", children=[first_guide_tree(targets)]),
        later_guide("GuideAchievement", ACHIEVEMENT_GUIDE_ID),
        later_guide("GuideHomeland", HOMELAND_GUIDE_ID),
    ])}


def achievement_guide_tree():
    """Once an achievement waits for its diamonds: the achievement button, then the list in its window."""
    steps = [
        task("WaitFeatureUnlock", {"feature": FEATURE_ACHIEVEMENT}),
        task("WaitExistAchievementCanGetReward"),
        # At a launch the HUD may not show the button yet; a mask on a hidden button closes at once.
        task("WaitUIObjectShowOrHide", {"windowId": GAME_MAIN, "path": "btnAchievement", "isShow": True}),
        task("ShowMaskGuide", {"windowId": GAME_MAIN, "path": "btnAchievement", "isShowMask": True}),
        task("WaitUIObjectShowOrHide", {"windowId": ACHIEVEMENT, "path": "lstAchievementPiece", "isShow": True}),
        task("ShowMaskGuide", {"windowId": ACHIEVEMENT, "path": "lstAchievementPiece", "isShowMask": True}),
        # Claimed or not, the guide ends when the player leaves the window.
        task("WaitUIObjectShowOrHide", {"windowId": ACHIEVEMENT, "path": "", "isShow": False}),
    ]
    return {"root": once(ACHIEVEMENT_GUIDE_ID, steps)}


def homeland_guide_tree(targets):
    """The homeland once it opens: the first road, the first farm, its farmer, the first building.

    The waits for what is built pass at once for what the saves hold; the farmer's step, which
    leads into the farmer house, is skipped as a whole once a farmer is built."""
    steps = [
        line_to(targets["road"]),
        task("WaitHomelandRoadBuilt", {"roadId": 1}),
        line_to(targets["farm"]),
        task("WaitHomelandFarmBuilt", {"farmId": 1}),
        unless(task("CheckHomelandFarmerBuilt", {"farmerId": -1}), [
            line_to(targets["house"]),
            task("WaitUIObjectShowOrHide", {"windowId": HOMELAND_UPGRADE, "path": FIRST_FARMER_BUTTON, "isShow": True}),
            task("ShowMaskGuide", {"windowId": HOMELAND_UPGRADE, "path": FIRST_FARMER_BUTTON, "isShowMask": True}),
            task("WaitHomelandFarmerBuilt", {"farmerId": -1}),
            task("ShowOrHideUI", {"windowId": GUIDE, "path": "", "isShow": False}),
        ]),
        line_to(targets["building"]),
        task("WaitHomelandBuildingBuilt", {"buildingId": 1}),
        task("ShowOrHideGuideLine", {"isShow": False}),
    ]
    return {"root": once(HOMELAND_GUIDE_ID, steps)}


def guide_tree_component(tree):
    return comp("BehaviorTree", {"startWhenEnabled": False, "tree": tree})


def guide(targets):
    """The guide's objects; `targets` are the ids of the places the guides point at."""
    return obj("GuideController", [comp("GuideController", {"guideSwitch": True}),
                                   guide_tree_component(main_guide_tree(targets))], [
        obj("GuideLine", [comp("LineRenderer"), comp("GuideLine", {"_lineRollingSpeed": 1.0, "_lineYOffset": 0.2})]),
        obj("SubGuide", children=[
            obj("GuideAchievement", [guide_tree_component(achievement_guide_tree())]),
            obj("GuideHomeland", [guide_tree_component(homeland_guide_tree(targets))]),
        ]),
    ])


def game_scene(lines):
    ids = Ids()
    p, rig = player(ids)
    objects = [
        # The floor the factory stands on (drawn only: the player walks on y = 0 by himself).
        obj("Ground", [mesh("Plane", GROUND, [110, 1, 110])], position=[5, -0.01, 0]),
        p, rig,
        obj("UI_Joysticks", [comp("GameLogic::Player::JoystickInput")]),
        egg_shop(ids, position=[-6, 0, -8]),
        sale_office(ids),
    ]
    for n, row in enumerate(sorted(lines, key=lambda r: r["id"])):
        objects.append(production_line(ids, row["id"], n + 1, len(row["lst_workbench_data"]), 16.0 * n, n == 0))
    # Coins fly gold, diamonds blue.
    objects.append(picker(ids, "MoneyPicker", "GameLogic::MoneyPicker", [0, 0, 0], [1.0, 0.78, 0.12, 1.0]))
    objects.append(picker(ids, "DiamondPicker", "GameLogic::DiamondPicker", [0, 0, 0], [0.35, 0.85, 1.0, 1.0]))
    # Ad boxes appear away from the walking paths between shop, benches, collectors and office.
    objects += [
        ad_box(ids, "AdBox_Money", comp("GameLogic::Ad::MoneyRewardConfig", {"moneyFactor": 60.0}),
               [[-12, 0, 4], [-12, 0, 18], [26, 0, 10]], MONEY_ICON),
        ad_box(ids, "AdBox_Diamond", comp("GameLogic::Ad::DiamondRewardConfig", {
            "_diamondValue": 20, "_unlockFeature": 6000, "_isForSign": False}), [[-12, 0, 10], [26, 0, 18]],
               DIAMOND_ICON),
        ad_box(ids, "AdBox_Vehicle", comp("GameLogic::Ad::VehicleRewardConfig", {
            "vehicleId": "BalanceCar", "vehicleLeftTime": 300.0}), [[-12, 0, -2], [26, 0, 2]]),
    ]
    objects.append(homeland(ids))
    # The guide's targets are named by id: some are hidden until their feature opens.
    first_line = min(r["id"] for r in lines)
    line_obj = next(o for o in objects if o["name"] == f"ProductionLine_{first_line}")
    targets = {
        "shop": id_of(ids, next(o for o in objects if o["name"] == "EggShop")),
        "office": id_of(ids, next(o for o in objects if o["name"] == "EggSaleOffice")),
        "bench": id_of(ids, line_obj, ["Workbench_0"]),
        "collector": id_of(ids, line_obj, [f"EggCollector_{first_line}"]),
    }
    home = next(o for o in objects if o["name"] == "Homeland")
    targets.update({
        "road": id_of(ids, home, ["Road_1", "PaySpot", "BuildTrigger"]),
        "farm": id_of(ids, home, ["Farm_1", "PaySpot", "BuildTrigger"]),
        "house": id_of(ids, home, ["Farm_1", "Built", "FarmerHouse", "PaySpot", "DoorTrigger"]),
        "building": id_of(ids, home, ["Building_1", "PaySpot", "BuildTrigger"]),
    })
    objects.append(guide(targets))
    return {"objects": objects}


# --- the homeland ---------------------------------------------------------------------------------

FEATURE_HOMELAND = 9000
HOMELAND_FARM_X = (-10.0, 0.0, 10.0)
HOMELAND_FARM_Z = -24.0
HOMELAND_BUILDING_Z = -38.0
FARMER_TREE = "Prefabs/Homeland/Farmer/FarmerTree"


def diamond_pile(ids, name, position):
    trigger_id, trigger = player_trigger(ids, "PileTrigger", [2, 2, 2])
    creator, pile = ids.new(), ids.new()
    return pile, obj(name, [
        comp("BaseCreator", {"_prefab": asset("Prefabs/Factory/Diamond")}, creator),
        comp("GameLogic::DiamondMatrix", {"_matrixSize": [4, 10, 4], "_gridSize": [0.4, 0.3, 0.4],
                                          "_jumpParam": {"value": 1.0, "duration": 0.3, "ease": 0},
                                          "_trigger": ref(trigger_id), "_creator": ref(creator)}, pile),
    ], [trigger], position=position)


def money_pile(ids, name, position):
    trigger_id, trigger = player_trigger(ids, "PileTrigger", [2, 2, 2])
    creator, pile = ids.new(), ids.new()
    return pile, obj(name, [
        comp("BaseCreator", {"_prefab": asset("Prefabs/Factory/Coin")}, creator),
        comp("GameLogic::MoneyMatrix", {"_matrixSize": [5, 10, 5], "_gridSize": [0.45, 0.12, 0.45],
                                        "_jumpParam": {"value": 1.0, "duration": 0.3, "ease": 0},
                                        "_trigger": ref(trigger_id), "_creator": ref(creator)}, pile),
    ], [trigger], position=position)


def homeland_spot(ids, child):
    """Holds one of the homeland's spots; the homeland's feature switcher shows it once the homeland
    opens, while the spot's own switcher still hides it once it is built."""
    holder = ids.new()
    ids.homeland_spots.append(holder)
    return obj("PaySpot", children=[child], oid=holder)


def pay_spot(ids, size, position=None):
    """A diamond pay spot (its object id, its trigger's component id, its holder)."""
    oid = ids.new()
    cid, spot = player_trigger(ids, "BuildTrigger", size, position=position, trigger_type="GameLogic::DiamondTrigger",
                               trigger_fields={"_duration": 2.0, "_effectId": PAY_EFFECT_ID},
                               children=price_tag("DiamondText", DIAMOND_ICON), oid=oid)
    return oid, cid, homeland_spot(ids, spot)


def switcher(ids, built, unbuilt):
    cid = ids.new()
    return cid, obj("BuiltStateSwitcher", [comp("GameLogic::Homeland::BuiltStateObjectSwitcher", {
        "_builtObjects": [ref(b) for b in built], "_unbuiltObjects": [ref(u) for u in unbuilt], "_isBuilt": False}, cid)])


def farmer_house(ids):
    """The one farmers' house: part of its farm's built look, so it and its farmers come with the farm."""
    trigger_id, trigger = player_trigger(ids, "DoorTrigger", [2, 2, 2], position=[0, 0, -2], need_stop=True)
    spawn = ids.new()
    return obj("FarmerHouse", [comp("GameLogic::Homeland::FarmerController", {
        "_trigger": ref(trigger_id), "_farmerSpawnPoint": ref(spawn)})], [
        obj("Model", [mesh("Cube", HOUSE, center=[0, 0.5, 0])], scale=[2, 2, 2]),
        obj("FarmerSpawnPoint", oid=spawn, position=[0, 0, -1]),
        homeland_spot(ids, trigger),
    ], position=[-4, 0, 4])


def farm(ids, row, x, with_house):
    farm_id = row["id"]
    built, pivot = ids.new(), ids.new()
    points = [ids.new() for _ in range(len(row["lst_spawner_count_data"]))]
    spot_obj, spot, spot_o = pay_spot(ids, [3, 2, 3])
    upgrade, upgrade_o = player_trigger(ids, "UpgradeTrigger", [2, 2, 2], position=[0, 0, -3.5], need_stop=True)
    pile, pile_o = diamond_pile(ids, "DiamondPile", [3.5, 0, -3.5])
    sw, sw_o = switcher(ids, [built], [spot_obj])
    built_children = [
        # Eggs laid by the spawner models land on the farm's ground.
        obj("Ground", [box([9, 0.2, 9], center=[0, -0.1, 0], trigger=False),
                       mesh("Cube", FARM_FIELD, [9, 0.2, 9], [0, -0.09, 0])]),
        obj("SpawnerPoints", children=[obj(f"SpawnerPoint_{i}", oid=p, position=[-3 + 1.5 * i, 0, 2])
                                       for i, p in enumerate(points)]),
        upgrade_o, pile_o,
        # High over the field's far side, clear of the bar over a farmer working at its middle.
        obj("UIPivot", oid=pivot, position=[0, 5, 4]),
    ]
    if with_house:
        built_children.append(farmer_house(ids))
    children = [sw_o, spot_o, obj("Built", children=built_children, oid=built, active=False)]
    return obj(f"Farm_{farm_id}", [comp("GameLogic::Homeland::Farm", {
        "id": farm_id, "_lstSpawnerPoint": [ref(p) for p in points], "_spawnInterval": 5.0, "_maxCachedEggs": 10,
        "_uiPivot": ref(pivot), "_buildTrigger": ref(spot), "_upgradeTrigger": ref(upgrade),
        "_builtStateSwitcher": ref(sw), "_diamondMatrix": ref(pile)})], children,
        position=[x, 0, HOMELAND_FARM_Z])


def building(ids, row, x):
    built = ids.new()
    spot_obj, spot, spot_o = pay_spot(ids, [3, 2, 3])
    upgrade, upgrade_o = player_trigger(ids, "UpgradeTrigger", [2, 2, 2], position=[0, 0, 3], need_stop=True)
    sw, sw_o = switcher(ids, [built], [spot_obj])
    return obj(f"Building_{row['id']}", [comp("GameLogic::Homeland::Building", {
        "id": row["id"], "_buildTrigger": ref(spot), "_upgradeTrigger": ref(upgrade), "_builtStateSwitcher": ref(sw)})], [
        sw_o, spot_o,
        obj("Built", children=[obj("Model", [mesh("Cube", BUILDING)], scale=[4, 3, 4], position=[0, 1.5, 0]), upgrade_o],
            oid=built, active=False),
    ], position=[x, 0, HOMELAND_BUILDING_Z])


def road(ids, row, start, end, pieces=6):
    """A road of `pieces` slabs from start to end (x, z), bought on a pay spot at its start."""
    piece_ids = [ids.new() for _ in range(pieces)]
    money_point = ids.new()
    spot_obj, spot, spot_o = pay_spot(ids, [2.5, 2, 2.5])
    sw, sw_o = switcher(ids, piece_ids, [spot_obj])
    (sx, sz), (ex, ez) = start, end
    slabs = [obj(f"Piece_{i}", [mesh("Cube", ROAD)], oid=p,
                 position=[(ex - sx) * (i + 0.5) / pieces, 0, (ez - sz) * (i + 0.5) / pieces], scale=[2, 0.1, 2])
             for i, p in enumerate(piece_ids)]
    return obj(f"Road_{row['id']}", [comp("GameLogic::Homeland::Road", {
        "id": row["id"], "_roadPieceBuildYOffset": 30.0, "_roadPieceBuildIntervel": 0.1,
        "_roadPieceBuildDuration": 1.0, "_moneyGeneratePoint": ref(money_point), "_buildTrigger": ref(spot),
        "_builtStateSwitcher": ref(sw)})], [sw_o, spot_o, obj("MoneyGeneratePoint", oid=money_point, position=[0, 1, 0]),
                                             obj("Pieces", children=slabs)],
        position=[sx, 0, sz])


def homeland_office(ids):
    reward = ids.new()
    money, money_o = money_pile(ids, "MoneyPile", [3, 0, 0])
    diamonds, diamonds_o = diamond_pile(ids, "DiamondPile", [-3, 0, 0])
    return obj("HomelandEggSaleOffice", [comp("GameLogic::Homeland::EggSaleOffice", {
        "id": 1, "_rewardSpawnPoint": ref(reward), "_moneyMatrix": ref(money), "_diamondMatrix": ref(diamonds)})], [
        obj("Model", [mesh("Cube", HOMELAND_OFFICE)], scale=[3, 2, 2], position=[0, 1, 2]),
        obj("RewardSpawnPoint", oid=reward, position=[0, 1, 0]),
        money_o, diamonds_o,
    ], position=[-20, 0, HOMELAND_FARM_Z])


def homeland(ids):
    farms = sorted(json.loads((CONFIGS / "homeland_tbfarm.json").read_text()), key=lambda r: r["id"])
    buildings = sorted(json.loads((CONFIGS / "homeland_tbbuilding.json").read_text()), key=lambda r: r["id"])
    roads = sorted(json.loads((CONFIGS / "homeland_tbroad.json").read_text()), key=lambda r: r["id"])
    # From the player's start down to the farms, along the farms, to the office and to the buildings.
    paths = [((0, -11), (0, -19)), ((-6, -30), (-18, -30)), ((0, -30), (0, -34)), ((10, -30), (10, -34))]
    children = [farm(ids, r, HOMELAND_FARM_X[i], i == 0) for i, r in enumerate(farms)]
    children += [building(ids, r, HOMELAND_FARM_X[i]) for i, r in enumerate(buildings)]
    children += [road(ids, r, *paths[i]) for i, r in enumerate(roads)]
    children.append(homeland_office(ids))
    # Nothing of the homeland is for sale before the homeland opens.
    return obj("Homeland", [comp("GameLogic::FeatureStateGameObjectSwitcher", {
        "_lockObjects": [], "_unlockObjects": [ref(s) for s in ids.homeland_spots], "_feature": FEATURE_HOMELAND})],
        children=children)


def farmer_tree():
    """Work at the farm, pick up an egg when the farm has one, walk to the nearest office, deliver, again."""
    def task(name, **fields):
        t = {"type": name}
        if fields:
            t["fields"] = fields
        return t
    collect_egg = {"type": "Sequence", "name": "Collect an egg", "children": [
        task("SetTargetEgg"), task("MoveToTargetPosition"), task("CollectTargetEgg", isStart=True),
        task("ShowOrHideBox", _isShow=True), task("CollectTargetEgg", isStart=False)]}
    loop = {"type": "Sequence", "name": "One round", "children": [
        task("SetTargetFarm"), task("MoveToTargetPosition"), task("WorkAtFarm"),
        # An empty egg cache does not cost the round its reward.
        {"type": "ReturnSuccess", "children": [collect_egg]},
        task("SetTargetEggSaleOffice"), task("MoveToTargetPosition"), task("SellEgg"),
        task("ShowOrHideBox", _isShow=False), task("ResetTargetFarm")]}
    return {"variables": [], "root": {"type": "Repeater", "fields": {"repeatForever": True}, "children": [loop]}}


def farmer(farmer_id, level_one):
    ids = Ids()
    box_id, point = ids.new(), ids.new()
    return obj(f"Farmer_{farmer_id}", [
        comp("NavMeshAgent", {"speed": level_one["move_speed"], "stoppingDistance": 0.3}),
        comp("GameLogic::Homeland::Farmer", {"_box": ref(box_id), "_workProgressBarPoint": ref(point)}),
        comp("BehaviorTree", {"behaviorName": "Farmer", "treeAsset": FARMER_TREE}),
    ], [
        obj("Model", [comp("Animator"), mesh("Capsule", FARMER, [0.7, 1.6, 0.7], [0, 0.8, 0])]),
        obj("Box", [mesh("Cube", CARDBOARD)], oid=box_id, position=[0, 1.2, 0.5], scale=[0, 0, 0]),
        obj("WorkProgressBarPoint", oid=point, position=[0, 2.5, 0]),
    ])


# --- sprites --------------------------------------------------------------------------------------

def write(path, data):
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(json.dumps(data, indent=1, ensure_ascii=False) + "\n")


def main():
    lines = json.loads((CONFIGS / "tbproductionline.json").read_text())
    eggs = json.loads((CONFIGS / "tbegg.json").read_text())
    write(ROOT / "Scenes" / "Game.json", game_scene(lines))
    write(PREFABS / "EggShop.json", egg_shop(Ids()))
    write(PREFABS / "Factory" / "BoxGroup.json", box_group())
    write(PREFABS / "Factory" / "FullBox.json", full_box())
    write(PREFABS / "Factory" / "Coin.json", coin())
    write(PREFABS / "Factory" / "Diamond.json", diamond())
    write(ROOT / (FARMER_TREE + ".json"), farmer_tree())
    for row in json.loads((CONFIGS / "homeland_tbfarmer.json").read_text()):
        write(PREFABS / "Homeland" / "Farmer" / f"Farmer_{row['id']}.json", farmer(row["id"], row["lst_level_data"][0]))


if __name__ == "__main__":
    main()
