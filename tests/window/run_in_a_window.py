#!/usr/bin/env python3
"""A run as a player plays it on a desktop: the game in a real window on a virtual X server, a new
profile, real clicks and keys only, and the window's picture read back through the X server at each
step. The title and login, New run, the difficulty menu, role creation with the player's own
commander (a profession, two specializations and two chrono weapons picked in the codex), the star
map and a node's panel, the pause menu, Main menu, Continue (the same map and money), the node's
battle with its hand dealt and both sides' units on the field (the report gives where each unit is
drawn), the hand's laser volley played on the enemy ship by two clicks, and Quit on the battle's pause menu.

The game is started with "--ui-report FILE", which keeps in FILE the widgets a click reaches and the
texts on screen with their rectangles: the test clicks widgets where the game says they are and
waits on the game's own frames (the report tells since which frame the interface has not changed),
never on the wall clock settling. At every step the picture is checked: each text on screen lies
inside the window and reads in the chosen language, and each button a click reaches shows its label.

Usage: run_in_a_window.py GAME_EXECUTABLE
The run is played at 1024x768 in English and at 1920x1080 in Chinese. With WINDOW_TEST_OUT set to a
folder, the pictures of each step are written there as PNG files.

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
SEED = "7"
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
    def __init__(self, session, lang, tag):
        self.s, self.lang, self.tag = session, lang, tag
        self.report_path = os.path.join(session.tmp, "ui-report.txt")
        # A fixed seed: the same star map and the same placement of the battle's units on every run.
        session.args += ["--ui-report", self.report_path, f"-lang-{lang}", "--seed", SEED]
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
        raise Failure(f"Continue brought back another map or other money: missing {lost[:6]}")


def battle(p):
    """The node's Attack starts its battle: the field, the hand dealt, the pause button; the pause
    button opens the battle's pause menu."""
    p.click("the start node", START_NODE)
    p.click("the node panel's Attack", "PanelStarNodeDetail/Info/Buttons/BtnExplore")
    p.look("battle", lambda r: r.button("PanelBattleInfo/BtnESC") is not None and r.shows("PanelPlayerHand/HandContainer/Card")
           and r.shows("PanelBattleInfo/BtnEndTurn"), "the battle with its hand dealt")
    laser_on_the_enemy(p)
    p.click("the battle's pause button", "PanelBattleInfo/BtnESC")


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
    p.s.move((r.width // 10, r.height * 3 // 10))
    r, _ = p.look("laser_played", lambda r: any(t[4].endswith(DISCARD_COUNT) and t[5] != discarded for t in r.texts),
                  "the laser volley in the discard pile")
    if any(t[5] == p.T("Card|main_card_laser_1_Name") and "PanelPlayerHand/HandContainer" in t[4] for t in r.texts):
        raise Failure("the laser volley is still in the hand after it was played")


def quit_from_the_pause_menu(p, menu):
    """Quit on the pause menu asks first; OK ends the game cleanly."""
    p.look(f"pause_menu_{menu}", lambda r: r.button(f"{menu}/BtnQuit") is not None)
    p.click("the pause menu's Quit", f"{menu}/BtnQuit")
    p.look("quit_question", lambda r: r.button("ButtonContent/Btn1") is not None)
    r = p.wait("the quit question's OK", lambda r: r.button("ButtonContent/Btn1", p.T("Menu|Sure")) is not None)
    p.s.click(centre(r.button("ButtonContent/Btn1", p.T("Menu|Sure"))))
    wait_for("the game to end after Quit", lambda: p.s.proc.poll() is not None, PATIENCE)
    p.s.expect_clean_quit()


def main():
    game = game_from_command_line(__doc__)
    if isinstance(game, int):
        return game
    for screen, lang in (((1024, 768), "en_US"), ((1920, 1080), "zh_CN")):
        session = Session(game, screen)
        player = Player(session, lang, f"{screen[0]}x{screen[1]}_{lang}")

        def case(s, p=player):
            log_in(p)
            new_run(p)
            pause_main_menu_and_continue(p, star_map(p))
            battle(p)
            quit_from_the_pause_menu(p, "MenuInStage")
        status = play(session, case, f"a run at {screen[0]}x{screen[1]} in {lang}")
        for line in player.blocked:
            print(f"known blocked: {line}")
        if status:
            return status
    return 0


if __name__ == "__main__":
    sys.exit(main())
