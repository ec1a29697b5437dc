#!/usr/bin/env python3
"""A run as a player plays it on a desktop: the game in a real window on a virtual X server, a new
profile, real clicks and keys only, and the window's picture read back through the X server at each
step. The title and login, New run, the difficulty menu, role creation with the player's own
commander (a profession, two specializations and two chrono weapons picked in the codex), the star
map and a node's panel, the pause menu, Main menu, Continue (the same map and money), the node's
battle with its hand dealt and both sides' units on the field (the report gives where each unit is
drawn), the hand's laser volley played on the enemy ship by two clicks, the battle's pause menu and
Back, then the battle played by clicks until it is won: each round the hand's laser volleys go to
the enemy, the escort is deployed beside the pylon, shields and repairs go to the own ship (to the
pylon once it is gone), cards are drawn from the first pile and played, the ship walks once and fires,
and End turn is answered, until the stage's rounds are lived through. Then the result panel and each
of its reward steps ("Continue (n/m)"), the star map with the won node's neighbours exposed (more
nodes take a click), a structure built on the won node (its list, Build, the question), the black
market it opens on the banner, shown and closed, the pause menu, Main menu, Continue (the same map
and money again) and Quit on the map's pause menu.

The game is started with "--ui-report FILE", which keeps in FILE the widgets a click reaches and the
texts on screen with their rectangles: the test clicks widgets where the game says they are and
waits on the game's own frames (the report tells since which frame the interface has not changed),
never on the wall clock settling. At every step the picture is checked: each text on screen lies
inside the window and reads in the chosen language, and each button a click reaches shows its label.

Usage: run_in_a_window.py GAME_EXECUTABLE [1024x768_en_US | 1920x1080_zh_CN]
The run is played at 1024x768 in English and at 1920x1080 in Chinese, or in the one pass named. With
WINDOW_TEST_OUT set to a folder, the pictures of each step are written there as PNG files.

Exits 0 when every check passes, 1 on a failure, and 77 (skipped) only when no X server can start.
"""
import json
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from title_screen_in_a_window import Failure, Session, game_from_command_line, play, wait_for  # noqa: E402
from battle_in_a_window import save_png  # noqa: E402

SOURCE = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
# The interface stands still for this many of the game's frames before its picture is checked.
STILL_FRAMES = 24
# How long a step may take on a loaded machine before the test gives up on it, in seconds. Only a
# bound on a wait for the game's own state: nothing is compared after a fixed time.
PATIENCE = 240
# A fixed seed for each pass: the same star map, the same placement of the battle's units and the same
# answers of the computer side on every run, ones the line of play below wins against.
SEEDS = {"en_US": "8", "zh_CN": "2"}
CJK = re.compile(r"[\u3000-\u30ff\u3400-\u9fff\uff00-\uffef]")
LATIN_WORDS = re.compile(r"[A-Za-z]{3,}[ ,.'-]+[A-Za-z]{3,}")

# Texts that may leave the window: the tips' ticker runs through its clipped strip and out of it,
# the bars and numbers over the battle's units follow them out of the view, and the opponent's hand
# is held above the screen.
OFF_SCREEN_BY_DESIGN = ("ScrollingText", "PanelHealthBar/", "PanelBuff/", "PanelPlayerOpponentHand/")

# Steps that faults being mended elsewhere still block, by step name (or "step@language" for one
# language), with what blocks them. A step listed here is still played, but the check it fails is
# reported and not counted; remove a line once its fault is mended.
KNOWN_BLOCKED = {}


def texts(lang):
    """The localization file of a language, as {"Section|Key": text}."""
    path = os.path.join(SOURCE, "gamedata", "Data", "Localization", lang, "LocalizationFile.zqf")
    with open(path, encoding="utf-8") as f:
        data = json.load(f)
    return {f"{section}|{key}": value for section, rows in data.items() if isinstance(rows, dict)
            for key, value in rows.items() if isinstance(value, str)}


class Report:
    """One reading of the game's interface report."""

    def __init__(self, text):
        lines = text.splitlines()
        head = lines[0].split() if lines else []
        if len(head) != 6 or head[0] != "frame":
            raise ValueError("no frame line")
        self.frame, self.width, self.height, self.since = int(head[1]), int(head[2]), int(head[3]), int(head[5])
        self.buttons, self.texts = [], []
        # The battlefield: cells as (x, y, q, r), units as (x, y, q, r, side, id), drawn at x, y, and
        # the units' health bars as (left, top, right, bottom, q, r, side, id).
        self.cells, self.units, self.bars = [], [], []
        for line in lines[1:]:
            kind, rest = line.split(" ", 1)
            if kind == "bar":
                f = rest.split(" ")
                self.bars.append((*(int(v) for v in f[:6]), *f[6:]))
                continue
            if kind in ("cell", "unit"):
                f = rest.split(" ")
                entry = (int(f[0]), int(f[1]), int(f[2]), int(f[3]), *f[4:])
                (self.cells if kind == "cell" else self.units).append(entry)
                continue
            fields, _, label = rest.partition(" | ")
            x0, y0, x1, y1, path = fields.split(" ", 4)
            entry = (int(x0), int(y0), int(x1), int(y1), path, label)
            (self.buttons if kind == "button" else self.texts).append(entry)

    def button(self, path_end=None, label=None):
        """The first button whose path ends with `path_end` (and shows `label`, when given), or None."""
        for b in self.buttons:
            if (path_end is None or b[4].endswith(path_end)) and (label is None or b[5] == label):
                return b
        return None

    def all(self, path_end):
        return [b for b in self.buttons if b[4].endswith(path_end)]

    def shows(self, path_part):
        return any(path_part in t[4] for t in self.texts + self.buttons)

    def still(self):
        return self.frame - self.since >= STILL_FRAMES


def read_report(session, path):
    """The game's latest report at path, or None while there is none whole."""
    session.check_running()
    try:
        with open(path, encoding="utf-8", errors="replace") as f:
            return Report(f.read())
    except (OSError, ValueError):
        return None


def centre(entry):
    return (entry[0] + entry[2]) // 2, (entry[1] + entry[3]) // 2


class Player:
    def __init__(self, session, lang, tag, seed=None):
        self.s, self.lang, self.tag = session, lang, tag
        self.report_path = os.path.join(session.tmp, "ui-report.txt")
        # RUN_TEST_SEED tries another seed, as when the shipped content moved the battle off this line.
        seed = seed or os.environ.get("RUN_TEST_SEED") or SEEDS[lang]
        session.args += ["--ui-report", self.report_path, f"-lang-{lang}", "--seed", seed]
        self.t = texts(lang)
        self.out = os.environ.get("WINDOW_TEST_OUT")
        self.blocked = []

    def read(self):
        return read_report(self.s, self.report_path)

    def wait(self, what, probe, seconds=PATIENCE):
        """The first still report for which probe(report) is true; a Failure naming `what` otherwise."""
        def ready():
            r = self.read()
            return r if r is not None and r.still() and probe(r) else None
        try:
            return wait_for(what, ready, seconds)
        except Failure:
            r = self.read()
            shown = sorted({b[4].split("/")[2] if b[4].count("/") > 2 else b[4] for b in r.buttons}) if r else []
            raise Failure(f"timed out waiting for {what}; the panels that take clicks: {shown}")

    def click(self, what, path_end=None, label=None, button=1, changes=True, index=0):
        """Clicks the button (found by the end of its path and its label, or the index-th of those
        with that path) once the interface stands still, and waits until the interface changes after it (or, for a click that changes no text
        or button, until the game has drawn a few more frames)."""
        r = self.wait(what, lambda r: len(r.all(path_end or "")) > index if label is None else r.button(path_end, label))
        at = centre(r.all(path_end or "")[index] if label is None else r.button(path_end, label))
        self.s.click(at, button)
        settle(self, what)
        # The pointer leaves the widget, but not to a screen edge: there it would pan the battle's view.
        self.s.move((r.width // 10, r.height * 3 // 10))
        if changes:
            self.after(r, f"the answer to {what}")
        else:
            wait_for(f"frames after {what}", lambda: (lambda n: n is not None and n.frame > r.frame + STILL_FRAMES)(self.read()), PATIENCE)
        return at

    def after(self, before, what):
        """The first report in which the interface has changed since the report `before`."""
        return wait_for(what, lambda: (lambda n: n if n is not None and n.since > before.frame else None)(self.read()), PATIENCE)

    def key(self, name):
        r = self.wait(f"the interface before the key {name}", lambda r: True)
        self.s.key(name)
        self.after(r, f"the answer to the key {name}")

    def T(self, key):
        return self.t[key]

    def look(self, step, probe=lambda r: True, what=None):
        """The step's screen once it stands still: its picture kept, every text inside the window,
        drawn and in the chosen language."""
        r = self.wait(what or step, probe)
        pic = self.s.whole_picture()
        if pic is None or (pic.width, pic.height) != (r.width, r.height):
            raise Failure(f"{step}: the window's picture cannot be read whole")
        if self.out:
            os.makedirs(self.out, exist_ok=True)
            save_png(pic, os.path.join(self.out, f"{self.tag}_{step}.png"))
        faults = []
        for x0, y0, x1, y1, path, label in r.texts:
            if any(part in path for part in OFF_SCREEN_BY_DESIGN):
                continue
            if x0 < 0 or y0 < 0 or x1 > r.width or y1 > r.height:
                faults.append(f"the text {label!r} ({path}) lies partly outside the window: {(x0, y0, x1, y1)}")
                continue
            if wrong_language(self.lang, label):
                faults.append(f"the text {label!r} ({path}) is not in {self.lang}")
        # What takes a click lies on top: its label must stand out from its face.
        for x0, y0, x1, y1, path, label in r.buttons:
            if label and not drawn(pic, (max(0, x0), max(0, y0), min(r.width, x1), min(r.height, y1))):
                faults.append(f"the button {label!r} ({path}) shows one flat colour, no label")
        if faults:
            known = next((k for k in (f"{step}@{self.lang}", step) if k in KNOWN_BLOCKED), None)
            if known:
                self.blocked.append(f"{step}: {KNOWN_BLOCKED[known]}: {faults[0]}")
            else:
                raise Failure(f"{step}: " + "; ".join(faults[:5]) + (f" (and {len(faults) - 5} more)" if len(faults) > 5 else ""))
        print(f"ok: {self.tag}: {step}")
        return r, pic


def drawn(pic, box):
    """Whether the box holds more than one colour: a label that is drawn has glyphs on a ground."""
    x0, y0, x1, y1 = box
    if x1 <= x0 or y1 <= y0:
        return False
    first = None
    for y in range(y0, y1):
        row = pic.pixels[y * pic.stride + x0 * 4:y * pic.stride + x1 * 4]
        for i in range(0, len(row), 4):
            px = row[i:i + 3]
            if first is None:
                first = px
            elif max(abs(a - b) for a, b in zip(px, first)) > 40:
                return True
    return False


def wrong_language(lang, label):
    """A text a player of `lang` could not read: Chinese in English, an English phrase in Chinese."""
    if lang == "en_US":
        return CJK.search(label) is not None
    return CJK.search(label) is None and LATIN_WORDS.search(label) is not None


def log_in(p):
    """The privacy policy's OK, the consent tick, Login; a first start then asks about the guide."""
    p.look("login", lambda r: r.button("LoginPolicyPanel/BtnOK") is not None)
    p.click("the privacy policy's OK", "LoginPolicyPanel/BtnOK")
    p.click("the consent toggle", "LoginMenu/PolicyToggle", changes=False)
    p.click("Login", "LoginMenu/BtnLogin")
    p.look("guide_question", lambda r: r.button("ButtonContent/Btn0") is not None, "the guide question")
    p.click("the guide question's cancel", "ButtonContent/Btn0", p.T("Menu|Cancel"))
    r, _ = p.look("main_menu", lambda r: r.button("BtnContent/BtnNewGame") is not None)
    label = r.button("BtnContent/BtnNewGame")[5]
    if label != p.T("Menu|New_Game"):
        raise Failure(f"the menu's New run reads {label!r}")


def new_run(p):
    p.click("New run", "BtnContent/BtnNewGame")
    p.click("Skip training", label=p.T("Menu|Skip_Guide"))
    p.look("difficulty", lambda r: r.button("DifficultyMenu/Box/BtnOK") is not None)
    p.click("the difficulty menu's OK", "DifficultyMenu/Box/BtnOK")
    p.look("role_creation", lambda r: r.button("PanelCreateRole/BtnOK") is not None)
    own_commander(p)


def pick(p, what, slot, index, entry):
    """A role slot clicked opens the codex on its tab; the entry-th item is chosen there."""
    p.click(what, slot, index=index)
    p.wait(f"the codex for {what}", lambda r: r.button("ItemContentDescArea/BtnSelect") is not None)
    p.click(f"an item for {what}", "ItemArea/Viewport/Content/UIItemItem", index=entry, changes=False)
    p.click(f"Choose for {what}", "ItemContentDescArea/BtnSelect")
    p.wait("role creation", lambda r: r.button("PanelCreateRole/BtnOK") is not None)


def own_commander(p):
    """The new commander of the player's own: a profession, two specializations, two chrono weapons."""
    pick(p, "the profession", "DetailArea/SelectedProfession/Btn", 0, 0)
    pick(p, "the first specialization", "SelectedSpecContent/UIItemIconBox/Btn", 0, 0)
    pick(p, "the second specialization", "SelectedSpecContent/UIItemIconBox/Btn", 1, 2)
    pick(p, "the primary weapon", "DetailArea/PrimaryWeapon", 0, 0)
    pick(p, "the secondary weapon", "DetailArea/SecondaryWeapon", 0, 1)
    p.look("own_commander", lambda r: r.button("PanelCreateRole/BtnOK") is not None)
    p.click("Start the journey", "PanelCreateRole/BtnOK")


MONEY = "ResourceArea/MoneyContent/Content/GlobalMoneyIcon"
START_NODE = "PanelStarNode/StarNodeIcon/Btn"


def the_map(r):
    """What must come back with the run: the money, the banner's texts and the map's labels."""
    return sorted((t[4], t[5]) for t in r.texts if "StrategyLayer" in t[4] and "ScrollingText" not in t[4])


def star_map(p):
    """The run's star map under the banner, its money shown; the node's panel opens and closes."""
    r, _ = p.look("star_map", lambda r: r.button(START_NODE) is not None and len(r.all(MONEY)) >= 2, "the star map")
    for x0, y0, x1, y1, path, label in r.all(MONEY):
        if not label.strip().isdigit():
            raise Failure(f"the banner's money shows {label!r}")
    p.click("the start node", START_NODE)
    r, _ = p.look("node_panel", lambda r: r.button("PanelStarNodeDetail/Info/Buttons/BtnExplore") is not None,
                  "the node's panel")
    if not r.button("PanelStarNodeDetail/Info/Buttons/BtnExplore")[5]:
        raise Failure("the node panel's explore button shows no text")
    p.click("the node panel's Back", "PanelStarNodeDetail/Info/Buttons/BtnBack")
    return the_map(p.wait("the star map again", lambda r: r.button(START_NODE) is not None))


def pause_main_menu_and_continue(p, before):
    """Escape opens the star map's pause menu; Main menu asks first, then shows the menu with Continue,
    which brings back the same map and money."""
    p.key("Escape")
    p.look("pause_menu", lambda r: r.button("MenuInStrategy/BtnMainMenu") is not None)
    p.click("the pause menu's Main menu", "MenuInStrategy/BtnMainMenu")
    p.look("main_menu_question", lambda r: r.button("ButtonContent/Btn1") is not None)
    p.click("the question's OK", "ButtonContent/Btn1", p.T("Menu|Sure"))
    r, _ = p.look("main_menu_with_a_run", lambda r: r.button("BtnContent/BtnContinue") is not None)
    if r.button("BtnContent/BtnContinue")[5] != p.T("Menu|Continue_Game"):
        raise Failure(f"the menu's Continue reads {r.button('BtnContent/BtnContinue')[5]!r}")
    p.click("Continue", "BtnContent/BtnContinue")
    r, _ = p.look("continued", lambda r: r.button(START_NODE) is not None and len(r.all(MONEY)) >= 2, "the run again")
    after = the_map(r)
    if after != before:
        lost = [t for t in before if t not in after]
        new = [t for t in after if t not in before]
        raise Failure(f"Continue brought back another map or other money: missing {lost[:6]}, new {new[:6]}")


def battle(p):
    """The node's Attack starts its battle: the field, the hand dealt, the pause button; the pause
    button opens the battle's pause menu."""
    p.click("the start node", START_NODE)
    p.click("the node panel's Attack", "PanelStarNodeDetail/Info/Buttons/BtnExplore")
    p.look("battle", lambda r: r.button("PanelBattleInfo/BtnESC") is not None and r.shows("PanelPlayerHand/HandContainer/Card")
           and r.shows("PanelBattleInfo/BtnEndTurn"), "the battle with its hand dealt")
    laser_on_the_enemy(p)
    p.click("the battle's pause button", "PanelBattleInfo/BtnESC")
    p.look("pause_menu_MenuInStage", lambda r: r.button("MenuInStage/BtnQuit") is not None)
    p.click("the pause menu's Back", "MenuInStage/BtnBack")
    p.wait("the battle again", lambda r: r.button(END_TURN) is not None)


HAND_CARD = "PanelPlayerHand/HandContainer/Card/BG/RaycastTargetImage"
DISCARD_COUNT = "PanelPlayerDiscard/DiscardPile/CountText"


def inside(entry, at):
    return entry[0] <= at[0] < entry[2] and entry[1] <= at[1] < entry[3]


def laser_on_the_enemy(p):
    """Both sides' units stand on the field inside the window where the report says they are drawn;
    the opening hand's laser volley, clicked and then played by a click on the enemy ship, leaves the
    hand for the discard pile."""
    def ready(r):
        return any(u[4] == "own" for u in r.units) and any(u[4] == "other" and "pylon" not in u[5] for u in r.units) \
            and any(t[5] == p.T("Card|main_card_laser_1_Name") for t in r.texts)
    r = p.wait("both sides' units and the laser volley in the hand", ready)
    for x, y, q, rr, side, unit in r.units:
        if not (0 <= x < r.width and 0 <= y < r.height):
            raise Failure(f"the {side} unit {unit} at cell {q},{rr} is drawn outside the window at {x},{y}")
    name = next(t for t in r.texts if t[5] == p.T("Card|main_card_laser_1_Name"))
    card = next((b for b in r.all(HAND_CARD) if inside(b, centre(name))), None)
    if card is None:
        raise Failure("the laser volley's name lies on no card of the hand that takes a click")
    discarded = next(t[5] for t in r.texts if t[4].endswith(DISCARD_COUNT))
    enemy = next(u for u in r.units if u[4] == "other" and "pylon" not in u[5])
    # The pointer rests on the card, then on the ship, for a few frames each, as a player's does.
    for what, at in (("the laser volley", centre(card)), ("the enemy ship", (enemy[0], enemy[1]))):
        p.s.move(at)
        since = p.read().frame
        wait_for(f"frames with the pointer on {what}", lambda: (lambda n: n is not None and n.frame > since + 6)(p.read()), PATIENCE)
        p.s.click(at)
        settle(p, what)
    p.s.move((r.width // 10, r.height * 3 // 10))
    r, _ = p.look("laser_played", lambda r: any(t[4].endswith(DISCARD_COUNT) and t[5] != discarded for t in r.texts),
                  "the laser volley in the discard pile")
    if any(t[5] == p.T("Card|main_card_laser_1_Name") and "PanelPlayerHand/HandContainer" in t[4] for t in r.texts):
        raise Failure("the laser volley is still in the hand after it was played")


END_TURN = "PanelBattleInfo/BtnEndTurn"
ROUND = "PanelDrawCardArea/RoundBox/RoundInfo"
BANDWIDTH = "PanelBandwidth/BandwidthContent/CountText"
DRAW_PILE = "PanelPlayerDraw/DrawPileContent/DrawPile/DrawPileBtn"
# The cards the line plays: strikes on the enemy, shields and mending on the own ship (the pylon once
# the ship is gone: the enemy aims at ships first), the escort deployed beside the pylon.
STRIKES = ("main_card_laser_1",)
MENDS = ("main_card_shield_1", "main_card_salvage_1", "main_card_105")
DEPLOYS = ("main_card_ship_1",)
RESULT_CONTINUE = "PanelBattleResult/BtnContinue"
QUESTION_OK = "ButtonContent/Btn1"


# The game's frames within which a card played or drawn reaches its pile at the latest (two seconds at
# the window's 60 frames a second, as the in-process twin of this line allows).
CARD_FRAMES = 120


def hex_distance(a, b):
    dq, dr = a[0] - b[0], a[1] - b[1]
    return (abs(dq) + abs(dr) + abs(dq + dr)) // 2


def enemy_ship(r):
    return next((u for u in r.units if u[4] == "other" and "pylon" not in u[5]), None)


def target(r):
    """What the line aims at: the enemy ship, then the pylon the enemy plays its cards from."""
    return enemy_ship(r) or next((u for u in r.units if u[4] == "other"), None)


def own_ship(r):
    return next((u for u in r.units if u[4] == "own" and "pylon" not in u[5]), None)


def own_pylon(r):
    return next((u for u in r.units if u[4] == "own" and "pylon" in u[5]), None)


def round_shown(r):
    return next((t[5] for t in r.texts if t[4].endswith(ROUND)), None)


def bandwidth(r):
    shown = next((t[5] for t in r.texts if t[4].endswith(BANDWIDTH)), "0/0")
    return int(shown.split("/")[0]) if shown.split("/")[0].isdigit() else 0


def human_turn(r):
    return r.button(END_TURN) is not None


def frames(p, n, what):
    since = p.read().frame
    wait_for(f"{n} frames {what}", lambda: (lambda x: x is not None and x.frame > since + n)(p.read()), PATIENCE)


# The game's frames a click is given before the pointer moves on: the game sees the button let go a
# frame after it went down, and the report's frame line may lag a few frames behind the game. A
# pointer gone sooner would take the click with it.
CLICK_FRAMES = 12


def settle(p, what):
    frames(p, CLICK_FRAMES, f"after the click on {what}")


def rest_and_click(p, what, at, button=1):
    """The pointer rests on the spot for a few frames, as a player's does, then clicks and stays
    until the game has seen the click."""
    p.s.move(at)
    frames(p, 6, f"with the pointer on {what}")
    p.s.click(at, button)
    settle(p, what)


def away(p, r):
    # The pointer leaves what it clicked, but not to a screen edge: there it would pan the battle's view.
    p.s.move((r.width // 10, r.height * 3 // 10))


def hand(p, r):
    """The hand's cards as (button, card id), found by the name drawn on each."""
    names = {v: k.split("|")[1][:-len("_Name")] for k, v in p.t.items() if k.startswith("Card|") and k.endswith("_Name")}
    cards = r.all(HAND_CARD)
    out = []
    for t in r.texts:
        if "PanelPlayerHand/HandContainer/Card/BG/Node/NameBG/Name" not in t[4] or t[5] not in names:
            continue
        at = centre(t)
        under = [b for b in cards if inside(b, at)]
        if under:
            out.append((min(under, key=lambda b: abs(centre(b)[0] - at[0])), names[t[5]]))
    return out


def beside_the_pylon(r):
    """The free cell beside the own pylon nearest the enemy, where a deployed ship goes."""
    pylon, aim = own_pylon(r), target(r)
    taken = {(u[2], u[3]) for u in r.units}
    free = [c for c in r.cells if (c[2], c[3]) not in taken and pylon and hex_distance(c[2:4], pylon[2:4]) == 1]
    return min(free, key=lambda c: (hex_distance(c[2:4], aim[2:4]) if aim else 0, c[2], c[3])) if free else None


def click_taken(p, what, done):
    """Whether the click just made was taken: done(report) holds on the player's turn once the
    interface stands still. What the game takes shows within CARD_FRAMES of its frames; a click still
    without its answer after them, with the interface standing still, was not taken (a card left
    selected then holds End turn back until the right button lets it go)."""
    clicked = p.read().frame
    try:
        r = p.wait(what, lambda r: (done(r) and human_turn(r)) or r.frame > clicked + CARD_FRAMES, 60)
        return done(r)
    except Failure:
        return False


def play_card(p, card, on, what):
    """The card clicked, then played by a click on a unit; True once it has left the hand. A card that
    stays is let go by the right button."""
    r = p.wait(f"the hand before {what}", human_turn)
    held = len(r.all(HAND_CARD))
    rest_and_click(p, what, centre(card))
    rest_and_click(p, f"the target of {what}", on)
    away(p, r)
    if click_taken(p, f"{what} played", lambda r: len(r.all(HAND_CARD)) < held):
        return True
    rest_and_click(p, f"the right button off {what}", (r.width // 10, r.height * 3 // 10), 3)
    away(p, r)
    return False


def play_the_hand(p):
    """Strikes on the enemy, shields and mending on the own ship or pylon, the escort deployed; the
    rest stays in the hand."""
    kept = set()
    for _ in range(10):
        r = p.wait("the player's turn", lambda r: human_turn(r) or r.button(RESULT_CONTINUE) is not None)
        if r.button(RESULT_CONTINUE) is not None:
            return
        aim, pylon, ship = target(r), own_pylon(r), own_ship(r)
        keep = ship or pylon
        pick = None
        for card, card_id in hand(p, r):
            if card[0] in kept:
                continue
            if card_id in STRIKES and aim:
                pick = (card, card_id, (aim[0], aim[1]))
            elif card_id in MENDS and keep:
                pick = (card, card_id, (keep[0], keep[1]))
            elif card_id in DEPLOYS and pylon and beside_the_pylon(r):
                at = beside_the_pylon(r)
                pick = (card, card_id, (at[0], at[1]))
            if pick:
                break
        if not pick:
            return
        if not play_card(p, pick[0], pick[2], f"the card {pick[1]}"):
            kept.add(pick[0][0])
        else:
            p.played += 1


def draw_cards(p):
    """Cards drawn from the first pile, a bandwidth each, while the bandwidth lasts."""
    for _ in range(6):
        r = p.wait("the player's turn", lambda r: human_turn(r) or r.button(RESULT_CONTINUE) is not None)
        piles = sorted(r.all(DRAW_PILE), key=lambda b: b[0])
        if r.button(RESULT_CONTINUE) is not None or bandwidth(r) < 1 or not piles:
            return
        held = len(r.all(HAND_CARD))
        rest_and_click(p, "the first draw pile", centre(piles[0]))
        away(p, r)
        if not click_taken(p, "the drawn card in the hand", lambda r: len(r.all(HAND_CARD)) > held):
            return


def walk_and_fire(p):
    """The ship is chosen and walks to the free cell beside it nearest the enemy, then fires at it."""
    r = p.wait("the player's turn", lambda r: human_turn(r) or r.button(RESULT_CONTINUE) is not None)
    ship, aim = own_ship(r), target(r)
    if r.button(RESULT_CONTINUE) is not None or not ship or not aim:
        return
    taken = {(u[2], u[3]) for u in r.units}
    free = [c for c in r.cells if (c[2], c[3]) not in taken and hex_distance(c[2:4], ship[2:4]) == 1]
    if not p.walked and free:
        to = min(free, key=lambda c: (hex_distance(c[2:4], aim[2:4]), c[2], c[3]))
        rest_and_click(p, "the ship", (ship[0], ship[1]))
        rest_and_click(p, f"the cell {to[2]},{to[3]}", (to[0], to[1]))
        away(p, r)
        try:
            r, _ = p.look("ship_moved", lambda r: (lambda s: s is not None and (s[2], s[3]) == (to[2], to[3]))(own_ship(r)),
                          f"the ship on the cell {to[2]},{to[3]}")
            p.walked = True
        except Failure:
            return
        aim = target(r)
        if not aim:
            return
    else:
        rest_and_click(p, "the ship", (ship[0], ship[1]))
    before = [u for u in r.units if u[4] == "other"]
    rest_and_click(p, "the enemy", (aim[0], aim[1]))
    away(p, r)
    r = p.wait("the shot", lambda r: human_turn(r) or r.button(RESULT_CONTINUE) is not None)
    if not p.fired and len([u for u in r.units if u[4] == "other"]) < len(before):
        p.look("ship_fired", lambda r: True, "the enemy destroyed by the ship's shot")
        p.fired = True


def end_turn(p):
    """End turn, answered with End turn where the hand is to be discarded; the opponent's turn is
    waited out until the next round comes back to the player or the battle is over."""
    r = p.wait("the end-turn button", human_turn)
    shown = round_shown(r)
    p.click("End turn", END_TURN)
    r = p.wait("the question or the opponent's turn",
               lambda r: r.button(QUESTION_OK) is not None or not human_turn(r) or r.button(RESULT_CONTINUE))
    if r.button(QUESTION_OK) is not None:
        p.click("the question's End turn", QUESTION_OK, p.T("Menu|Still_End_Turn"))
    return p.wait("the next round or the battle's result",
                  lambda r: r.button(RESULT_CONTINUE) is not None or r.shows("FailArea/BtnQuit")
                  or (human_turn(r) and round_shown(r) != shown))


def win_the_battle(p):
    """Round after round: the hand played, cards drawn and played, the ship walked and fired, End
    turn; until the objective is met and the result panel comes in."""
    p.walked = p.fired = False
    p.played = 0
    for _ in range(10):
        play_the_hand(p)
        draw_cards(p)
        play_the_hand(p)
        walk_and_fire(p)
        r = end_turn(p)
        print(f"{p.tag}: the turn ended, now {round_shown(r)}")
        if r.shows("FailArea/BtnQuit"):
            raise Failure(f"the battle was lost in {round_shown(r)}")
        if r.button(RESULT_CONTINUE) is not None:
            if not p.walked or p.played < 1:
                raise Failure(f"the battle was won without the line: walked {p.walked}, {p.played} cards played")
            return
    raise Failure("the battle is not over after ten rounds")


def on_the_map(r):
    return r.button(START_NODE) is not None and not r.shows("PanelBattleResult") and not r.shows("PanelTransition")


def rewards(p):
    """The result panel walks through the battle's rewards, one step a Continue ("Continue (n/m)");
    a reward left unpicked asks first and is skipped; the last step leads back to the star map."""
    r, _ = p.look("result", lambda r: r.button(RESULT_CONTINUE) is not None, "the result panel")
    won = {p.T("Menu|Battle_Result_Win"), p.T("Battle|Success_Info")}
    said = False
    steps = 0
    for _ in range(12):
        r = p.wait("a reward step or the star map",
                   lambda r: r.button(RESULT_CONTINUE) is not None or r.button(QUESTION_OK) is not None or on_the_map(r))
        if r.button(QUESTION_OK) is not None:
            p.click("the question's skip", QUESTION_OK)
            continue
        if r.button(RESULT_CONTINUE) is None:
            if not said:
                raise Failure("no step of the result panel says the battle was won")
            return steps
        steps += 1
        r, _ = p.look(f"reward_{steps}", lambda r: r.button(RESULT_CONTINUE) is not None)
        said = said or any(t[5] in won for t in r.texts if "PanelBattleResult" in t[4])
        label = r.button(RESULT_CONTINUE)[5]
        if not re.search(r"\d+\s*/\s*\d+", label) and label != p.T("Battle|Next_Stage"):
            raise Failure(f"the result panel's Continue reads {label!r}, neither its step nor the way back")
        p.click(f"Continue on the reward step {steps}", RESULT_CONTINUE)
    raise Failure("the result panel never led back to the star map")


def back_on_the_map(p, before):
    """The won node's neighbours are exposed: more nodes take a click than before the battle."""
    r, _ = p.look("map_after_the_battle", lambda r: on_the_map(r) and len(r.all(MONEY)) >= 2, "the star map after the battle")
    nodes = len(r.all(START_NODE))
    if nodes <= before:
        raise Failure(f"the star map shows {nodes} nodes to click after the won battle, as many as before ({before})")
    return r


STRUCTURE = "StructureScroll/Viewport/Content/ItemStructure/Btn"
EXPLORE = "PanelStarNodeDetail/Info/Buttons/BtnExplore"
BUILD = "StructureInfo/BtnBuild"


def build_a_structure(p):
    """The won node's panel lists the structures it can hold; the smugglers' den, scrolled to by the
    wheel and pointed at, shows Build, which asks first; OK builds it and the panel closes."""
    for index in range(len(p.wait("the star map", on_the_map).all(START_NODE))):
        p.click(f"the node {index}", START_NODE, index=index)
        r = p.wait("a node's panel", lambda r: len(r.all(STRUCTURE)) > 0 or r.button(EXPLORE) is not None
                   or r.button("PanelStarNodeDetail/Info/Buttons/BtnBack") is not None)
        if r.all(STRUCTURE):
            break
        # A node not yet won offers its battle (a locked one only Back), not structures.
        p.click("the node panel's Back", "PanelStarNodeDetail/Info/Buttons/BtnBack")
        p.wait("the star map", on_the_map)
    else:
        raise Failure("no node of the map lists structures after the won battle")
    den = p.T("Structure|main_structure_7_Name")
    for _ in range(8):
        r, _ = p.look("structures", lambda r: len(r.all(STRUCTURE)) > 0, "the won node's structure list")
        entry = next((e for e in r.all(STRUCTURE) if e[5] == den), None)
        if entry:
            break
        # The list shows a few entries at a time: the wheel over it scrolls on.
        p.s.click(centre(r.all(STRUCTURE)[0]), 5)
        frames(p, 6, "after the wheel")
    else:
        raise Failure(f"the structure list never shows {den!r} to point at")
    p.s.move(centre(entry))
    r = p.wait("the den in the structure's information", lambda r: r.button(BUILD) is not None
               and any(t[5] == den and t[4].endswith("StructureInfo/Name") for t in r.texts))
    money = [t[5] for t in r.texts if t[4].endswith(MONEY + "/Count")]
    p.click("Build", BUILD)
    r, _ = p.look("build_question", lambda r: r.button(QUESTION_OK) is not None)
    if not any(den in t[5] for t in r.texts if "UIQuestion" in t[4]):
        raise Failure(f"the build question does not name {den!r}")
    p.click("the build question's OK", QUESTION_OK)
    r, _ = p.look("structure_built", lambda r: on_the_map(r) and not r.shows("PanelStarNodeDetail/Info/StructureListArea"),
                  "the map with the den built")
    if [t[5] for t in r.texts if t[4].endswith(MONEY + "/Count")] == money:
        raise Failure(f"building the den left the banner's money as it was: {money}")


MARKET = "PanelBanner/Node/Buttons/BtnOpenBlackMarket"


def black_market(p):
    """The den opens the banner's black market; the market shows its stock, and a click on the dim
    ground around it closes it."""
    p.click("the black market", MARKET)
    r, _ = p.look("black_market", lambda r: r.button("PanelBlackMarket/Window/BtnRefresh") is not None)
    if p.T("Strategy|BlackMarket_Refresh") not in r.button("PanelBlackMarket/Window/BtnRefresh")[5]:
        raise Failure(f"the market's refresh button reads {r.button('PanelBlackMarket/Window/BtnRefresh')[5]!r}")
    # The ground shows around the market's window: beside it on a wide screen, under it on a small one.
    tops = [b[1] for b in r.buttons if "PanelBlackMarket/Window" in b[4]]
    lows = [b[3] for b in r.buttons if "PanelBlackMarket/Window" in b[4]]
    lefts = [b[0] for b in r.buttons if "PanelBlackMarket/Window" in b[4]]
    spots = [(r.width // 2, (max(lows) + r.height) // 2)] if lows and r.height - max(lows) > 24 else []
    spots += [(min(lefts) // 2, r.height // 2)] if lefts and min(lefts) > 24 else []
    spots += [(r.width // 2, min(tops) // 2)] if tops and min(tops) > 24 else []
    for at in spots:
        p.s.click(at)
        try:
            p.wait("the map after the market", lambda r: on_the_map(r) and r.button("PanelBlackMarket/Window/BtnRefresh") is None, 30)
            return
        except Failure:
            continue
    raise Failure("a click on the ground around the black market does not close it")


def quit_from_the_pause_menu(p, menu):
    """Quit on the pause menu asks first; OK ends the game cleanly."""
    p.look(f"pause_menu_{menu}", lambda r: r.button(f"{menu}/BtnQuit") is not None)
    p.click("the pause menu's Quit", f"{menu}/BtnQuit")
    p.look("quit_question", lambda r: r.button("ButtonContent/Btn1") is not None)
    r = p.wait("the quit question's OK", lambda r: r.button("ButtonContent/Btn1", p.T("Menu|Sure")) is not None)
    p.s.click(centre(r.button("ButtonContent/Btn1", p.T("Menu|Sure"))))
    wait_for("the game to end after Quit", lambda: p.s.proc.poll() is not None, PATIENCE)
    p.s.expect_clean_quit()


def a_run(p):
    log_in(p)
    new_run(p)
    pause_main_menu_and_continue(p, star_map(p))
    nodes = len(p.wait("the star map", on_the_map).all(START_NODE))
    battle(p)
    win_the_battle(p)
    rewards(p)
    back_on_the_map(p, nodes)
    build_a_structure(p)
    black_market(p)
    pause_main_menu_and_continue(p, the_map(p.wait("the star map", on_the_map)))
    p.key("Escape")
    quit_from_the_pause_menu(p, "MenuInStrategy")


# Each pass by its name: the screen and the language.
PASSES = {"1024x768_en_US": ((1024, 768), "en_US"), "1920x1080_zh_CN": ((1920, 1080), "zh_CN")}


def main():
    passes = list(PASSES)
    if len(sys.argv) == 3 and sys.argv[2] in PASSES:
        passes = [sys.argv.pop()]
    game = game_from_command_line(__doc__)
    if isinstance(game, int):
        return game
    for tag in passes:
        screen, lang = PASSES[tag]
        session = Session(game, screen)
        player = Player(session, lang, tag)
        status = play(session, lambda s, p=player: a_run(p), f"a run at {screen[0]}x{screen[1]} in {lang}")
        for line in player.blocked:
            print(f"known blocked: {line}")
        if status:
            return status
    return 0


if __name__ == "__main__":
    sys.exit(main())
