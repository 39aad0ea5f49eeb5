#!/usr/bin/env python3
"""Writes the sixteen design tables of assets/Configs/ from the few numbers below.

    tools/gen_configs.py            # rewrites assets/Configs/*.json

Change a knob here, run it, then run the config tests: ShippedData checks the invariants the game
relies on and Balance recomputes the table in assets/Configs/README.md (it prints the new table
when the README is out of date).
"""
import json
import math
import pathlib
from decimal import Decimal

OUT = pathlib.Path(__file__).resolve().parent.parent / "assets" / "Configs"

# ---------------------------------------------------------------- enumerations (numbers in the tables)
EGG_TYPE = {
    "TestEgg": 1, "Wimblewomp": 2, "Drumbleknock": 3, "Flushmonger": 4, "Skrondle67": 9, "Chillhump": 10,
    "Frostpatter": 11, "Peelfinnet": 12, "Tuffletop": 13, "Frothstalker": 14, "Ringmoo": 15, "Thistlehum": 16,
    "Pricklemaw": 17, "Twirlcowl": 18, "Rumblejaw": 19, "Mashworth": 20, "Chirpberry": 21,
}
NONE, GOLD = 0, 1
QUALITY = {"Common": 1, "Rare": 2, "Epic": 3, "Corrupted": 4, "Legendary": 5, "Mythic": 6, "Sigma": 7}

# ---------------------------------------------------------------- the economy's knobs
# Each quality is one tier; a tier's eggs cost and earn TIER_STEP times those of the tier below.
TIERS = [
    ("Common", ["Wimblewomp", "Drumbleknock", "Flushmonger"]),
    ("Rare", ["Skrondle67", "Chillhump", "Frostpatter"]),
    ("Epic", ["Peelfinnet", "Tuffletop", "Frothstalker"]),
    ("Corrupted", ["Ringmoo", "Thistlehum"]),
    ("Legendary", ["Pricklemaw", "Twirlcowl"]),
    ("Mythic", ["Rumblejaw", "Mashworth"]),
    ("Sigma", ["Chirpberry"]),
]
TIER_STEP = 100
VARIANT = [1.0, 1.2, 1.45]       # the later types of a tier cost and earn a little more
GOLD_FACTOR = 3                   # a gold egg (won with a video) is worth three plain ones
EGG_PRICE = 60                    # shop price of a plain Common egg
SELL_SHARE = 0.5                  # an egg sold as it is fetches half its price
INCUBATION = {"Common": 30, "Rare": 60, "Epic": 120, "Corrupted": 240, "Legendary": 420, "Mythic": 600,
              "Sigma": 900}       # seconds; gold eggs take half as long again (all below an hour)

MAX_LEVEL = 25                    # spawners start at level 1; row 0 only stands for level 0
INTERVAL_L1, INTERVAL_TOP = 2.5, 0.5
SPAWN_PRICE_L1 = 4                # money per small egg of a plain Common spawner at level 1
SPAWN_PRICE_GROWTH = 1.6          # per level
UPGRADE_COST_L1 = 45              # Common, level 1 -> 2: pays back in about 40 s
UPGRADE_COST_GROWTH = 1.92        # per level: steeper than the income (x1.71), so upgrades slow down
UPGRADE_TIER_EXTRA = 1.6          # a tier's upgrades cost this much more than its income alone says

BENCHES_PER_LINE = 6              # two lines: features 2000-2005 and 2006-2011
BENCH_COST_1 = 200                # the second bench; bench 0 is unlocked at start-up for free
BENCH_COST_GROWTH = 11            # the same factor from bench to bench

INIT_MONEY = 100                  # a refresh and a Common egg, with change
INIT_DIAMOND = 20


def sig(x, digits=3):
    """x rounded to a few significant digits, as an exact integer (readable prices)."""
    if x < 1:
        return 1
    return int(Decimal(("%." + str(digits) + "g") % x))


def big(x):
    return {"value": str(int(x))}


def money(x):
    return {"$type": "MoneyResourceData", "count": big(x)}


def diamonds(n):
    return {"$type": "DiamondResourceData", "count": n}


def tickets(n):
    return {"$type": "AdTicketResourceData", "count": n}


# ---------------------------------------------------------------- eggs and spawners
def egg_kinds():
    """(type name, tier index, variant) of every egg, TestEgg first."""
    kinds = [("TestEgg", 0, 0.8)]
    for tier, (_, names) in enumerate(TIERS):
        for i, name in enumerate(names):
            kinds.append((name, tier, VARIANT[i]))
    return kinds


def quality_of(name, tier):
    # The fallback egg of the shop has no quality, so the shop's draws never pick it.
    return 0 if name == "TestEgg" else QUALITY[TIERS[tier][0]]


def interval(level):
    level = max(level, 1)
    return round(INTERVAL_L1 * (INTERVAL_TOP / INTERVAL_L1) ** ((level - 1) / (MAX_LEVEL - 1)), 2)


def egg_rows():
    rows = []
    for name, tier, variant in egg_kinds():
        scale = TIER_STEP ** tier * variant
        for addition in (NONE, GOLD):
            factor = GOLD_FACTOR if addition == GOLD else 1
            price = sig(EGG_PRICE * scale * factor)
            incubation = INCUBATION[TIERS[tier][0]] * (3 if addition == GOLD else 2) // 2
            rows.append({
                "type": EGG_TYPE[name], "addition": addition, "quality": quality_of(name, tier),
                "name": ("Gold " if addition == GOLD else "") + name,
                "description": "EGG_DESC_" + name.upper(),
                "price": big(price), "sell_price": big(sig(price * SELL_SHARE)),
                "incubation_time": incubation,
            })
    return rows


def spawner_levels(scale, tier):
    levels = []
    for level in range(0, MAX_LEVEL + 1):
        l = max(level, 1)
        cost = 0 if level == MAX_LEVEL else sig(
            UPGRADE_COST_L1 * scale * UPGRADE_TIER_EXTRA ** tier * UPGRADE_COST_GROWTH ** (l - 1))
        levels.append({
            "spawn_interval": interval(l),
            "egg_price": big(sig(SPAWN_PRICE_L1 * scale * SPAWN_PRICE_GROWTH ** (l - 1))),
            "upgrade_cost": big(cost),
        })
    return levels


def spawner_rows():
    rows = []
    for name, tier, variant in egg_kinds():
        for addition in (NONE, GOLD):
            scale = TIER_STEP ** tier * variant * (GOLD_FACTOR if addition == GOLD else 1)
            rows.append({
                "type": EGG_TYPE[name], "addition": addition, "quality": quality_of(name, tier),
                "name": ("Gold " if addition == GOLD else "") + name + " Nest",
                "description": "SPAWNER_DESC_" + name.upper(),
                "egg_type": EGG_TYPE[name], "egg_addition": addition,
                "lst_level_data": spawner_levels(scale, tier),
            })
    return rows


def star_rows():
    return [{"level": l, "star_count": 0 if l == 0 else 1 + (l - 1) // 5} for l in range(MAX_LEVEL + 1)]


# ---------------------------------------------------------------- egg shop
# Quality weights by shop level: each level of luck moves the draw up the tiers.
SHOP_WEIGHTS = [
    {"Common": 100},
    {"Common": 75, "Rare": 25},
    {"Common": 45, "Rare": 45, "Epic": 10},
    {"Common": 20, "Rare": 50, "Epic": 30},
    {"Common": 5, "Rare": 35, "Epic": 45, "Corrupted": 15},
    {"Rare": 15, "Epic": 45, "Corrupted": 35, "Legendary": 5},
    {"Rare": 5, "Epic": 25, "Corrupted": 45, "Legendary": 25},
    {"Epic": 10, "Corrupted": 35, "Legendary": 45, "Mythic": 10},
    {"Corrupted": 15, "Legendary": 45, "Mythic": 35, "Sigma": 5},
    {"Corrupted": 5, "Legendary": 30, "Mythic": 45, "Sigma": 20},
]
SHOP_UPGRADE_TIME = [60, 180, 420, 900, 1500, 2100, 2700, 3300, 3540, 0]  # seconds, all below an hour
REFRESH_SHARE = 0.1        # a refresh costs a tenth of the egg it is likely to show
# Luck level 0 -> 1 opens the Rare eggs. The main line asks for it five minutes in, when a new
# player earns a few coins a second; this much he saves in about five minutes while upgrading.
SHOP_FIRST_UPGRADE_COST = 5000
SHOP_UPGRADE_COST = 30000  # the later levels: level n -> n + 1 costs this times the growth to the n
SHOP_UPGRADE_GROWTH = 17   # per level, the same factor all the way up


def mean_egg_price(weights):
    total = sum(weights.values())
    tier_index = {q: i for i, (q, _) in enumerate(TIERS)}
    return sum(w * EGG_PRICE * TIER_STEP ** tier_index[q] for q, w in weights.items()) / total


def shop_rows():
    rows = []
    for level, weights in enumerate(SHOP_WEIGHTS):
        last = level == len(SHOP_WEIGHTS) - 1
        gold = 5 + level  # luck also brings gold eggs a little more often
        upgrade = 0 if last else SHOP_FIRST_UPGRADE_COST if level == 0 else sig(
            SHOP_UPGRADE_COST * SHOP_UPGRADE_GROWTH ** level, 2)
        rows.append({
            "level": level,
            "refresh_cost": big(max(10, sig(REFRESH_SHARE * mean_egg_price(weights), 2))),
            "upgrade_cost": big(upgrade),
            "upgrade_time": SHOP_UPGRADE_TIME[level],
            "egg_refresh_data": {"lst_quality_data": [
                {"quality": QUALITY[q], "weight": w,
                 "lst_addition_data": [{"addition": NONE, "weight": 100 - gold}, {"addition": GOLD, "weight": gold}]}
                for q, w in weights.items()]},
        })
    return rows


# ---------------------------------------------------------------- lines, stage, vehicles, turntable
def bench_cost(k):
    return 0 if k == 0 else sig(BENCH_COST_1 * BENCH_COST_GROWTH ** (k - 1))


def line_rows():
    rows = []
    for line in range(2):
        first = line * BENCHES_PER_LINE
        rows.append({"id": line + 1, "lst_workbench_data": [
            {"build_cost": big(bench_cost(k))} for k in range(first, first + BENCHES_PER_LINE)]})
    return rows


def stage_rows():
    benches = 2 * BENCHES_PER_LINE
    # One coin stands for about a 250th of the next bench, so piles stay a few hundred coins high.
    per_model = [max(1, sig(bench_cost(n + 1) / 250, 2)) if n + 1 < benches else
                 sig(bench_cost(benches - 1) / 250 * BENCH_COST_GROWTH, 2) for n in range(benches)]
    return [{
        "init_money": big(INIT_MONEY), "init_diamond": INIT_DIAMOND,
        "lst_money_per_model": [big(v) for v in per_model],
        "lst_egg_count_per_model": [1, 1, 2, 3, 4, 5],
    }]


def vehicle_rows():
    return [{"id": "Walk", "slot_type": 0, "move_speed": 5.0},
            {"id": "BalanceCar", "slot_type": 1, "move_speed": 9.0}]


def turntable_rows():
    def gift_money(weight, seconds):
        return {"type": 0, "egg_type": 0, "egg_addition": 0, "weight": weight, "count": seconds}

    def gift_egg(weight, name, addition):
        return {"type": 1, "egg_type": EGG_TYPE[name], "egg_addition": addition, "weight": weight, "count": 1}

    return [{"index": 0, "lst_gift": [
        gift_money(30, 30), gift_egg(8, "Chillhump", NONE), gift_money(20, 60), gift_egg(4, "Peelfinnet", GOLD),
        gift_money(10, 120), gift_egg(2, "Rumblejaw", NONE), gift_money(3, 300), gift_egg(1, "Chirpberry", GOLD),
    ]}]


# ---------------------------------------------------------------- tasks
def cmd(name, args):
    return {"name": name, "args": args}


def unlock(feature):
    return cmd("FeatureManager.UnlockFeature", feature)


def egg_cond(kind, count, type_name=None, quality=None, addition=0, target=None):
    c = {"$type": kind + "ConditionData", "type": EGG_TYPE[type_name] if type_name else 0,
         "quality": QUALITY[quality] if quality else 0, "addition": addition}
    if target is not None:
        c["target_level"] = target
    c["count"] = count
    return c


def count_cond(kind, count):
    return {"$type": kind + "ConditionData", "count": count}


def big_cond(kind, count):
    return {"$type": kind + "ConditionData", "count": big(count)}


def task(id_, text, condition, reward, commands=()):
    return {"id": id_, "description_t": text, "lst_command": list(commands), "condition": condition,
            "reward": reward}


def bench_cond(index):
    return {"$type": "UnlockWorkbenchConditionData", "workbench_index": index}


def bench_text(index):
    # The index counts from 0; players count benches from 1.
    return "Unlock workbench %d" % (index + 1)


def shop_cond(level):
    return {"$type": "EggShopUpgradeConditionData", "target_level": level}


# The main line: every feature of the factory is opened by the task that first needs it.
def task_rows():
    rows = [
        # The first guide has opened the shop's refresh and the sale office and fixed the first egg.
        # Its spawner holds the only bench, so the second bench comes before the second egg: an egg
        # bought earlier could only go on by a swap, which leaves the spawner in the hand, and a
        # full hand takes no boxes from the collector.
        (task(0, "Earn {Count} by selling eggs", big_cond("EarnMoney", 60), diamonds(5))),
        (task(0, "Unlock a second workbench", bench_cond(1), money(100), [unlock("PayForWorkbench")])),
        (task(0, "Buy an egg at the egg shop", egg_cond("BuyEgg", 1), money(40))),
        (task(0, "Put the egg on a workbench", egg_cond("PutEggToWorkbench", 1), money(20))),
        (task(0, "Buy {Count} Common eggs", egg_cond("BuyEgg", 2, quality="Common"), money(150), [unlock("Bag")])),
        (task(0, "Upgrade a spawner to level {TargetLevel}", egg_cond("UpgradeEggSpawner", 1, target=3),
              money(200))),
        (task(0, "Refresh the egg shop {Count} times", count_cond("EggShopRefreshCount", 8), diamonds(5))),
        (task(0, "Improve the shop's luck to level {TargetLevel}", shop_cond(1), money(500),
              [unlock("EggShopUpgrade")])),
        (task(0, "Earn {Count} in total", big_cond("TotalMoney", 5000), tickets(1),
              [unlock("Ad_MoneyBox"), unlock("Ad_RemoveIncubateTime"), unlock("Ad_Insert"), unlock("Ad_Banner")])),
        (task(0, "Swap a spawner on a workbench", count_cond("SwapSpawnerOnWorkbench", 1), money(1000))),
        (task(0, "Reach an income of {Count} per second", big_cond("PlayerGetMoneyPerSecond", 200), diamonds(10),
              [unlock("Achievement"), cmd("GuideManager.StartGuide", "GuideAchievement")])),
        (task(0, "Sell a spawner of level {TargetLevel} or more", egg_cond("SellEggSpawner", 1, target=5),
              diamonds(5))),
        (task(0, bench_text(3), bench_cond(3), diamonds(10))),
        (task(0, "Play for {Count} minutes", count_cond("PlayTime", 5), tickets(1), [unlock("DailyTask")])),
        (task(0, "Put a Rare egg on a workbench", egg_cond("PutEggToWorkbench", 1, quality="Rare"), diamonds(10))),
        # The last gate before the homeland: a few minutes of the stocked benches after the Rare egg.
        (task(0, "Have your spawners lay {Count} eggs", count_cond("TotalSpawnedEgg", 1500), diamonds(10))),
        (task(0, "Earn {Count} from now on", count_cond("EarnMoneyBySecond", 120), diamonds(15),
              [unlock("Homeland"), unlock("Ad_Vehicle"), cmd("GuideManager.StartGuide", "GuideHomeland")])),
        (task(0, "Play for {Count} minutes in all", count_cond("TotalPlayTime", 30), diamonds(15))),
        (task(0, "Improve the shop's luck to level {TargetLevel}", shop_cond(3), diamonds(20))),
        (task(0, bench_text(5), bench_cond(5), diamonds(20))),
        (task(0, "Upgrade a Rare spawner to level {TargetLevel}",
              egg_cond("UpgradeEggSpawner", 1, quality="Rare", target=10), diamonds(20))),
        (task(0, bench_text(6), bench_cond(6), diamonds(25))),
        (task(0, "Buy {Count} Epic eggs", egg_cond("BuyEgg", 3, quality="Epic"), diamonds(25))),
        (task(0, "Reach an income of {Count} per second", big_cond("PlayerGetMoneyPerSecond", 10 ** 7),
              diamonds(30))),
        (task(0, "Improve the shop's luck to level {TargetLevel}", shop_cond(6), diamonds(30))),
        (task(0, bench_text(8), bench_cond(8), diamonds(35))),
        (task(0, "Earn {Count} in total", big_cond("TotalMoney", 10 ** 15), diamonds(40))),
        (task(0, bench_text(11), bench_cond(11), diamonds(50))),
        (task(0, "Improve the shop's luck to level {TargetLevel}", shop_cond(9), diamonds(60))),
        (task(0, "Upgrade a Sigma spawner to level {TargetLevel}",
              egg_cond("UpgradeEggSpawner", 1, quality="Sigma", target=25), diamonds(100))),
        (task(0, "Earn {Count} in total", big_cond("TotalMoney", 10 ** 21), diamonds(200))),
    ]
    for i, row in enumerate(rows):
        row["id"] = 1001 + i
    return rows


def numbered(group, rows):
    """Grouped rows are numbered group * 10000 + n: the task managers find a row's group that way."""
    for i, row in enumerate(rows):
        row["id"] = group * 10000 + i + 1
    return rows


def achievement_rows():
    groups = [
        [task(0, "Buy {Count} eggs", egg_cond("BuyEgg", n), diamonds(r)) for n, r in
         [(10, 5), (50, 10), (200, 20), (1000, 40)]],
        [task(0, "Earn {Count} in total", big_cond("TotalMoney", 10 ** e), diamonds(r)) for e, r in
         [(4, 5), (6, 10), (9, 20), (12, 30), (15, 40), (18, 60), (21, 100)]],
        [task(0, "Upgrade a spawner to level {TargetLevel}", egg_cond("UpgradeEggSpawner", 1, target=n),
              diamonds(r)) for n, r in [(5, 5), (10, 10), (15, 20), (20, 30), (25, 50)]],
        [task(0, bench_text(n), bench_cond(n), diamonds(r)) for n, r in
         [(2, 5), (5, 10), (8, 20), (11, 40)]],
        [task(0, "Improve the shop's luck to level {TargetLevel}", shop_cond(n), diamonds(r)) for n, r in
         [(2, 5), (4, 10), (6, 20), (9, 40)]],
        [task(0, "Have your spawners lay {Count} eggs", count_cond("TotalSpawnedEgg", 10 ** e), diamonds(r))
         for e, r in [(3, 5), (4, 10), (5, 20), (6, 30), (7, 40), (9, 100)]],  # the egg counter is 32-bit
        [task(0, "Reach an income of {Count} per second", big_cond("PlayerGetMoneyPerSecond", 10 ** e),
              diamonds(r)) for e, r in [(3, 5), (6, 10), (9, 20), (12, 30), (15, 40), (18, 60)]],
        [task(0, "Sell {Count} spawners", egg_cond("SellEggSpawner", n, target=1), diamonds(r)) for n, r in
         [(3, 5), (10, 10), (50, 20)]],
        [task(0, "Put {Count} gold eggs on workbenches", egg_cond("PutEggToWorkbench", n, addition=GOLD),
              diamonds(r)) for n, r in [(2, 10), (5, 20), (20, 40)]],
        [task(0, "Play for {Count} minutes in all", count_cond("TotalPlayTime", n), diamonds(r)) for n, r in
         [(60, 10), (300, 20), (1200, 40)]],
        [task(0, "Refresh the egg shop {Count} times", count_cond("EggShopRefreshCount", n), diamonds(r))
         for n, r in [(50, 5), (250, 10), (1000, 20)]],
        [task(0, "Swap {Count} spawners on workbenches", count_cond("SwapSpawnerOnWorkbench", n), diamonds(r))
         for n, r in [(5, 5), (25, 10), (100, 20)]],
    ]
    return [{"id": g + 1, "lst_achievement": numbered(g + 1, rows)} for g, rows in enumerate(groups)]


def daily_rows():
    # Group 1 starts over as soon as all of it is claimed; group 2 is a one-time welcome chain.
    loop = [
        task(0, "Play for {Count} minutes", count_cond("PlayTime", 10), diamonds(3)),
        task(0, "Buy {Count} eggs", egg_cond("BuyEgg", 5), diamonds(3)),
        task(0, "Put {Count} eggs on workbenches", egg_cond("PutEggToWorkbench", 3), diamonds(3)),
        task(0, "Earn {Count} from now on", count_cond("EarnMoneyBySecond", 300), diamonds(5)),
        task(0, "Swap {Count} spawners on workbenches", count_cond("SwapSpawnerOnWorkbench", 2), diamonds(5)),
        task(0, "Upgrade a spawner to level {TargetLevel}", egg_cond("UpgradeEggSpawner", 1, target=8), diamonds(5)),
    ]
    welcome = [
        task(0, "Earn {Count} by selling eggs", big_cond("EarnMoney", 10000), diamonds(10)),
        task(0, "Sell {Count} spawners", egg_cond("SellEggSpawner", 2, target=3), diamonds(10)),
        task(0, "Buy {Count} gold eggs", egg_cond("BuyEgg", 2, addition=GOLD), diamonds(10)),
        task(0, "Play for {Count} minutes in all", count_cond("TotalPlayTime", 60), diamonds(20)),
    ]
    return [{"id": 1, "is_loop": True, "lst_task": numbered(1, loop)},
            {"id": 2, "is_loop": False, "lst_task": numbered(2, welcome)}]


# ---------------------------------------------------------------- homeland (paid in diamonds)
def road_rows():
    return [{"id": i + 1, "build_cost": diamonds(c), "reward": money(m)} for i, (c, m) in
            enumerate([(10, 2000), (30, 50000), (60, 2000000), (100, 100000000)])]


def farm_rows():
    farms = [  # build, base income, interval, income per level, upgrade costs, spawners shown
        (50, 1, 60, [0, 1, 2, 3, 5], [20, 40, 80, 160],
         [("Wimblewomp", NONE), ("Drumbleknock", NONE), ("Flushmonger", NONE), ("Wimblewomp", GOLD),
          ("Flushmonger", GOLD)]),
        (150, 2, 90, [0, 2, 4, 6, 9], [50, 100, 200, 400],
         [("Skrondle67", NONE), ("Chillhump", NONE), ("Frostpatter", NONE), ("Peelfinnet", NONE),
          ("Chillhump", GOLD)]),
        (400, 4, 120, [0, 3, 6, 10, 15], [120, 240, 480, 960],
         [("Ringmoo", NONE), ("Pricklemaw", NONE), ("Rumblejaw", NONE), ("Mashworth", GOLD),
          ("Chirpberry", NONE)]),
    ]
    rows = []
    for i, (build, base, every, incomes, costs, spawners) in enumerate(farms):
        fid = i + 1
        levels = [{"level": l + 1, "income": inc, "upgrade_cost": diamonds(costs[l] if l < len(costs) else 0),
                   "desc_t": "FARM_%d_LEVEL_%d_DESC" % (fid, l + 1)} for l, inc in enumerate(incomes)]
        counts = [{"level": l + 1, "income": 0, "upgrade_cost": diamonds(0),
                   "desc_t": "FARM_%d_SPAWNERS_%d_DESC" % (fid, l + 1)} for l in range(len(spawners))]
        rows.append({
            "id": fid, "name_t": "FARM_%d_NAME" % fid, "desc_t": "FARM_%d_DESC" % fid,
            "build_cost": diamonds(build), "base_income": diamonds(base), "income_interval": every,
            "lst_spawner_count_data": counts, "lst_income_level_data": levels,
            "lst_spawner_type": [EGG_TYPE[t] for t, _ in spawners],
            "lst_spawner_addition": [a for _, a in spawners],
        })
    return rows


def farmer_rows():
    farmers = [(30, [15, 30, 60, 120]), (80, [40, 80, 160, 320]), (200, [100, 200, 400, 800])]
    rows = []
    for i, (build, costs) in enumerate(farmers):
        fid = i + 1
        levels = [{"level": l + 1, "move_speed": round(2.5 + 0.5 * l + 0.25 * i, 2), "work_time": 8.0 - l,
                   "upgrade_cost": diamonds(costs[l] if l < len(costs) else 0),
                   "desc_t": "FARMER_%d_LEVEL_%d_DESC" % (fid, l + 1)} for l in range(5)]
        rows.append({"id": fid, "name_t": "FARMER_%d_NAME" % fid, "desc_t": "FARMER_%d_DESC" % fid,
                     "build_cost": diamonds(build), "lst_level_data": levels})
    return rows


def building_rows():
    buildings = [  # build, upgrade costs, buff kind, value per level
        (60, [30, 60, 120, 240], "MulEggPriceBuff", [1.1, 1.2, 1.3, 1.4, 1.5]),
        (180, [90, 180, 360, 720], "MulIncubationTimeBuff", [0.9, 0.8, 0.7, 0.6, 0.5]),
        (500, [250, 500, 1000, 2000], "MulSpawnIntervalBuff", [0.95, 0.9, 0.85, 0.8, 0.75]),
    ]
    rows = []
    for i, (build, costs, kind, values) in enumerate(buildings):
        bid = i + 1
        levels = [{"level": l + 1, "upgrade_cost": diamonds(costs[l] if l < len(costs) else 0),
                   "buff": "%s,%s" % (kind, v), "desc_t": "BUILDING_%d_LEVEL_%d_DESC" % (bid, l + 1)}
                  for l, v in enumerate(values)]
        rows.append({"id": bid, "name_t": "BUILDING_%d_NAME" % bid, "desc_t": "BUILDING_%d_DESC" % bid,
                     "build_cost": diamonds(build), "lst_level_data": levels})
    return rows


def shop_reward_rows():
    return [{
        "lst_normal_reward_pool": [diamonds(1), diamonds(2), money(5000), money(50000)],
        "lst_normal_reward_weight": [40, 25, 25, 10],
        "lst_rare_reward_pool": [diamonds(10), diamonds(25), money(5000000)],
        "lst_rare_reward_weight": [50, 30, 20],
        "trigger_insurance_times": 10,
    }]


# ---------------------------------------------------------------- writing
def inline(value):
    return json.dumps(value, ensure_ascii=False)


def render(value, indent=0):
    """Short values on one line; long ones break their lists of objects, one object a line."""
    text = inline(value)
    if len(text) <= 150:
        return text
    pad = "  " * (indent + 1)
    if isinstance(value, list):
        return "[\n" + ",\n".join(pad + render(v, indent + 1) for v in value) + "\n" + "  " * indent + "]"
    if isinstance(value, dict):
        parts = []
        for k, v in value.items():
            # Lists of small objects (big numbers) stay on one line; lists of records get a line each.
            records = isinstance(v, list) and v and isinstance(v[0], dict) and len(inline(v)) / len(v) > 40
            if records or isinstance(v, dict) and len(inline(v)) > 150:
                parts.append(inline(k) + ": " + render(v, indent + 1))
            else:
                parts.append(inline(k) + ": " + inline(v))
        return "{" + ", ".join(parts) + "}"
    return text


TABLES = {
    "tbinsertadturntable": turntable_rows,
    "tbegg": egg_rows,
    "tbeggshop": shop_rows,
    "tbeggspawner": spawner_rows,
    "tbeggspawnerlevelstarmap": star_rows,
    "homeland_tbroad": road_rows,
    "homeland_tbfarm": farm_rows,
    "homeland_tbfarmer": farmer_rows,
    "homeland_tbbuilding": building_rows,
    "homeland_tbshopadditionreward": shop_reward_rows,
    "tbproductionline": line_rows,
    "tbstage": stage_rows,
    "tbtask": task_rows,
    "tbachievement": achievement_rows,
    "tbdailytask": daily_rows,
    "tbvehicle": vehicle_rows,
}


def main():
    OUT.mkdir(parents=True, exist_ok=True)
    for name, make in TABLES.items():
        rows = make()
        text = "[\n" + ",\n".join("  " + render(r, 1) for r in rows) + "\n]\n"
        json.loads(text)  # what we write must stay plain JSON
        (OUT / (name + ".json")).write_text(text, encoding="utf-8")


if __name__ == "__main__":
    main()
