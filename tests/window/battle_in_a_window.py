#!/usr/bin/env python3
"""The demo battle as a player meets it on a desktop: the game started with "--stage main_stage_demo"
in a real window on a virtual X server, played by real clicks and keys only, the window's picture read
back through the X server. Escape four times must leave every battle widget where it was (the first
press opens the pause menu at once); a right click on the enemy ship opens its information panel, which
stays open until Escape closes it; a click on the human ship selects it (its ring shows) and a right
click drops the selection; selected again, the ship shows the cells it can walk to in the walk colour and
walks to the one clicked; the laser volley in the opening hand, played on the enemy ship, shows the
sparks of its hit there and leaves its health bar shorter; three computer turns are seen (the field
changes under the turn banner, the enemy ship walks and a human unit's health bar grows shorter) and the
human turn comes back after each; a drag over the field moves the cells with the pointer and dragging
back brings them (nearly) home; turns ended with the end-turn button (answering its question the way a
player does) must reach round 11 with the button still interactive, or the battle ends on the way with
its result told and no round begun after it.
Usage: battle_in_a_window.py GAME_EXECUTABLE

The game keeps its "--ui-report" file, which tells where each unit and its health bar are drawn: the
enemy health bar is nearly the enemy ship's red and drawn over it, so the ship is found by the report and
checked in the picture, and its health is read along its bar's middle row.

With WINDOW_TEST_OUT set to a folder, the pictures the checks look at are written there as PNG files.

Exits 0 when every check passes, 1 on a failure, and 77 (skipped) only when no X server can start.
"""
import os
import struct
import sys
import time
import zlib

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from title_screen_in_a_window import Failure, Session, game_from_command_line, play, wait_for  # noqa: E402

SCREEN = (1920, 1080)
TURNS = 10
# Blocks of this many pixels are compared by their mean colour.
BLOCK = 16
# The human side's tint on its units and the selection ring's colour, as drawn.
HUMAN_TINT = (77, 184, 255)
RING = (255, 224, 76)
# The opponent's tint on its units, the walk highlight of a cell, the enemy health bar's fill and the
# laser drawn on the laser volley's card, as drawn.
OPPONENT_TINT = (255, 90, 77)
WALK = (46, 158, 107)
TILE = (33, 51, 74)
ENEMY_BAR = (255, 77, 77)
LASER_ART = (255, 90, 90)
# The sparks of a laser's hit, as drawn at their brightest.
SPARKS = (90, 255, 200)
# How long a loaded machine may take to finish an animation or answer an input, in seconds.
SETTLE = 20
# How long the battle is watched for what moves by itself (pulsing intentions, blinking pips, tweens).
WATCH = 4


def block_means(pic):
    """Mean red, green and blue of every BLOCK x BLOCK square of the picture, row by row."""
    r, g, b = pic.rgb
    means = []
    for by in range(0, pic.height - BLOCK + 1, BLOCK):
        rows = [pic.pixels[y * pic.stride:y * pic.stride + pic.width * 4] for y in range(by, by + BLOCK)]
        line = []
        for bx in range(0, pic.width - BLOCK + 1, BLOCK):
            sums = [0, 0, 0]
            for row in rows:
                chunk = row[bx * 4:(bx + BLOCK) * 4]
                sums[0] += sum(chunk[r::4])
                sums[1] += sum(chunk[g::4])
                sums[2] += sum(chunk[b::4])
            line.append(tuple(s // (BLOCK * BLOCK) for s in sums))
        means.append(line)
    return means


def changed_blocks(before, after, tolerance=24):
    """Blocks whose mean colour moved by more than the tolerance in any channel."""
    return [(x, y) for y, (ra, rb) in enumerate(zip(before, after)) for x, (a, b) in enumerate(zip(ra, rb))
            if max(abs(p - q) for p, q in zip(a, b)) > tolerance]


def grown(blocks):
    """The blocks with their eight neighbours: an animation's edge falls into the next block now and then."""
    return {(x + dx, y + dy) for x, y in blocks for dx in (-1, 0, 1) for dy in (-1, 0, 1)}


def pixel(pic, x, y):
    o = y * pic.stride + x * 4
    return tuple(pic.pixels[o + c] for c in pic.rgb)


def near(colour, target, tolerance=30):
    return all(abs(a - b) <= tolerance for a, b in zip(colour, target))


def blobs(pic, colour, box, step=3, tolerance=30):
    """Centres and sizes of the groups of sampled pixels near the colour inside the box (left, top,
    right, bottom), largest first."""
    left, top, right, bottom = box
    hits = {(x, y) for y in range(top, bottom, step) for x in range(left, right, step)
            if near(pixel(pic, x, y), colour, tolerance)}
    groups = []
    while hits:
        stack, group = [hits.pop()], []
        while stack:
            x, y = stack.pop()
            group.append((x, y))
            for n in ((x + step, y), (x - step, y), (x, y + step), (x, y - step)):
                if n in hits:
                    hits.remove(n)
                    stack.append(n)
        groups.append((sum(p[0] for p in group) // len(group), sum(p[1] for p in group) // len(group), len(group)))
    return sorted(groups, key=lambda g: -g[2])


def save_png(pic, path):
    """Writes the picture as an RGB PNG file."""
    r, g, b = pic.rgb
    raw = bytearray()
    for y in range(pic.height):
        row = pic.pixels[y * pic.stride:y * pic.stride + pic.width * 4]
        line = bytearray(pic.width * 3)
        line[0::3], line[1::3], line[2::3] = row[r::4], row[g::4], row[b::4]
        raw += b"\0" + line

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", pic.width, pic.height, 8, 2, 0, 0, 0)) +
                chunk(b"IDAT", zlib.compress(bytes(raw), 6)) + chunk(b"IEND", b""))


def inner_points(pic, colour, box, reach, step=4):
    """Sampled points in the colour whose neighbours `reach` pixels away in eight directions are in it
    too: points well inside a patch of that colour, never on its border."""
    left, top, right, bottom = box
    out = []
    for y in range(top + reach, bottom - reach, step):
        for x in range(left + reach, right - reach, step):
            if near(pixel(pic, x, y), colour) and all(
                    near(pixel(pic, x + dx * reach, y + dy * reach), colour)
                    for dx in (-1, 0, 1) for dy in (-1, 0, 1)):
                out.append((x, y))
    return out


class Battle:
    def __init__(self, session):
        self.s = session
        self.report_path = os.path.join(session.tmp, "ui-report.txt")
        self.w = self.h = 0
        # Blocks that change by themselves while nobody touches the game.
        self.moving = set()
        # Sampled pixels of the human pylon as drawn.
        self.pylon_size = 0
        self.field_box = None
        self.out = os.environ.get("WINDOW_TEST_OUT")

    def keep(self, pic, name):
        if self.out:
            os.makedirs(self.out, exist_ok=True)
            save_png(pic, os.path.join(self.out, name + ".png"))

    def field(self):
        """The box around the cells' tiles as first drawn, and a little room for what stands on the
        outer cells."""
        if self.field_box is None:
            pic, step = self.start_picture, 4
            tiles = [(x, y) for y in range(0, self.h, step) for x in range(0, self.w, step)
                     if near(pixel(pic, x, y), TILE, 6)]
            if not tiles:
                raise Failure("no cell tile is drawn")
            room = int(20 * self.h / 1080)
            self.field_box = (max(0, min(x for x, _ in tiles) - room), max(0, min(y for _, y in tiles) - room),
                              min(self.w, max(x for x, _ in tiles) + room), min(self.h, max(y for _, y in tiles) + room))
        return self.field_box

    def picture(self):
        self.s.check_running()
        pic = self.s.picture()
        if pic is None or (pic.width, pic.height) != (self.w, self.h):
            raise Failure("the window's picture cannot be read whole")
        return pic

    def log(self):
        with open(self.s.log_path, errors="replace") as f:
            return f.read()

    def end_turn_button(self, pic=None):
        """Centre of the end-turn button at the bottom right while it is interactive (drawn bright),
        else None."""
        pic = pic or self.picture()
        box = pic.bright_box(int(self.w * 0.85), int(self.h * 0.8), self.w, int(self.h * 0.97))
        if box is None:
            return None
        left, top, right, bottom = box
        if right - left < 40 * self.h / 1080 or bottom - top < 15 * self.h / 1080:
            return None
        return (left + right) // 2, (top + bottom) // 2

    def question_button(self):
        """Centre of the right-hand button ("end the turn anyway") of the question over the battle,
        or None when no question shows two buttons. The report says where the question's answers are."""
        from run_in_a_window import read_report
        r = read_report(self.s, self.report_path)
        answers = sorted((b for b in r.buttons if "ButtonContent/Btn" in b[4]), key=lambda b: b[0]) if r else []
        if len(answers) < 2:
            return None
        right = answers[-1]
        return (right[0] + right[2]) // 2, (right[1] + right[3]) // 2

    def wait_for_round(self, number, seconds=60):
        wait_for(f"round {number} to begin", lambda: f"cards in round {number}:" in self.log() or None, seconds)

    def start(self):
        wait_for("the demo stage in combat", lambda: "stage main_stage_demo in combat" in self.log() or None, 90)
        self.w, self.h = self.s.expect_inside_screen()
        wait_for("the end-turn button", self.end_turn_button, 60)
        # The opening animation and the first draw settle, then the battle is watched for what moves
        # by itself.
        self.settled()
        self.learn_moving()
        self.start_picture = self.picture()
        self.keep(self.start_picture, "battle")

    def learn_moving(self):
        first = last = block_means(self.picture())
        moving = set()
        deadline = time.monotonic() + WATCH
        while time.monotonic() < deadline:
            time.sleep(0.2)
            now = block_means(self.picture())
            moving.update(changed_blocks(first, now), changed_blocks(last, now))
            last = now
        self.moving = grown(moving)

    def still(self, before, after):
        """The blocks that differ between two block pictures, leaving out what moves by itself."""
        return [b for b in changed_blocks(before, after) if b not in self.moving]

    def settled(self, seconds=SETTLE):
        """(picture, block means) once two reads in a row agree outside what moves by itself: a shade
        or panel still fading in or out, or a tween, is never compared halfway."""
        pic = self.picture()
        means = block_means(pic)
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            time.sleep(0.25)
            pic2 = self.picture()
            means2 = block_means(pic2)
            if not self.still(means, means2):
                return pic2, means2
            pic, means = pic2, means2
        raise Failure(f"the battle's picture did not settle within {seconds} s")

    def ring_pixels(self, pic, at, before):
        """Pixels around a place in the ring's colour that were not so in the picture before."""
        reach = int(90 * self.h / 1080)
        x0, x1 = max(0, at[0] - reach), min(self.w, at[0] + reach)
        y0, y1 = max(0, at[1] - reach), min(self.h, at[1] + reach)
        return sum(1 for y in range(y0, y1, 2) for x in range(x0, x1, 2)
                   if near(pixel(pic, x, y), RING) and not near(pixel(before, x, y), RING))

    def select_and_cancel_ship(self):
        """Clicks the units in the human side's tint until one shows the selection ring (the ship: the
        pylon takes no selection), then drops the selection with a right click."""
        away = (int(self.w * 0.1), int(self.h * 0.3))
        before = self.picture()
        field = (int(self.w * 0.25), int(self.h * 0.1), int(self.w * 0.75), int(self.h * 0.7))
        candidates = [b for b in blobs(before, HUMAN_TINT, field) if b[2] >= 8]
        if not candidates:
            raise Failure("no unit in the human side's tint is drawn on the field")
        reach = int(10 * self.h / 1080)
        for x, y, size in candidates:
            self.s.click((x, y))
            self.s.move(away)
            try:
                wait_for("the selection ring", lambda: self.ring_pixels(self.picture(), (x, y), before) >= 40, 6)
                # The pylon takes a selection too, but shows no cell to walk to.
                wait_for("the walk highlight", lambda: len(inner_points(self.picture(), WALK, self.field(), reach)) >= 2, 4)
                break
            except Failure:
                # Its size tells the opponent's pylon from its ship.
                self.pylon_size = self.pylon_size or size
                self.s.click(away, button=3)
                wait_for("the pylon's ring gone", lambda: self.ring_pixels(self.picture(), (x, y), before) < 10, SETTLE)
                continue
        else:
            raise Failure(f"clicking the human units at {[(x, y) for x, y, _ in candidates]} shows no selection ring")
        self.s.click(away, button=3)
        try:
            wait_for("the ring gone", lambda: self.ring_pixels(self.picture(), (x, y), before) < 10, SETTLE)
        except Failure:
            raise Failure("the right click did not drop the ship's selection")
        self.settled()
        return x, y

    def escape_four_times(self):
        _, before = self.settled()
        blocks = len(before) * len(before[0])
        for press in range(1, 5):
            self.s.key("Escape")
            if press % 2 == 1:
                # The pause menu's shade dims the battle, its bright button too.
                def paused():
                    pic = self.picture()
                    return len(self.still(before, block_means(pic))) >= 0.05 * blocks and self.end_turn_button(pic) is None
                try:
                    wait_for("the pause menu", paused, SETTLE)
                except Failure:
                    raise Failure(f"escape {press} did not open the pause menu over the battle")
                self.settled()
                continue
            # The menu's hide animation ends; then every widget must be back where it was. A widget
            # hidden for good keeps its blocks changed however long the test waits.
            moved = []

            def back():
                nonlocal moved
                _, now = self.settled()
                moved = self.still(before, now)
                return not moved
            try:
                wait_for("the battle as it was", back, SETTLE)
            except Failure:
                xs = sorted({x * BLOCK for x, _ in moved})
                ys = sorted({y * BLOCK for _, y in moved})
                raise Failure(f"after escape {press} the battle is not as it was: {len(moved)} blocks changed, "
                              f"x {xs[0]}..{xs[-1]}, y {ys[0]}..{ys[-1]}")
        if self.end_turn_button() is None:
            raise Failure("the end-turn button is not interactive after escape")

    def rest_and_click(self, at):
        self.s.move(at)
        time.sleep(0.4)
        self.s.click(at)

    def walk_ship(self, at):
        """Selects the ship at `at`, sees its walk cells highlighted and clicks the one farthest from it;
        the ship must then stand there. Returns where it stands."""
        away = (int(self.w * 0.1), int(self.h * 0.3))
        reach = int(10 * self.h / 1080)
        self.s.click(at)
        self.s.move(away)
        wait_for("the walk highlight", lambda: len(inner_points(self.picture(), WALK, self.field(), reach)) >= 2, SETTLE)
        pic, _ = self.settled()
        self.keep(pic, "walk_highlight")
        cells = inner_points(pic, WALK, self.field(), reach)
        if not cells:
            raise Failure("the selected ship shows no cell in the walk colour")
        if self.ring_pixels(pic, at, self.start_picture) < 40:
            raise Failure("the ship shows the walk cells without its selection ring")
        target = max(cells, key=lambda p: (p[0] - at[0]) ** 2 + (p[1] - at[1]) ** 2)
        self.s.click(target)
        self.s.move(away)
        step = int(60 * self.h / 1080)

        def arrived():
            pic = self.picture()
            box = (target[0] - step, target[1] - step, target[0] + step, target[1] + step)
            return pic if any(b[2] >= 8 for b in blobs(pic, HUMAN_TINT, box)) else None
        try:
            wait_for("the ship on the clicked cell", arrived, SETTLE)
        except Failure:
            self.keep(self.picture(), "walk_failed")
            raise Failure(f"the ship at {at} did not walk to the walk cell clicked at {target}")
        pic, _ = self.settled()
        self.keep(pic, "walked")
        left = (at[0] - step // 2, at[1] - step // 2, at[0] + step // 2, at[1] + step // 2)
        if any(b[2] >= 8 for b in blobs(pic, HUMAN_TINT, left)):
            raise Failure(f"the ship still stands at {at} after its walk")
        if len(inner_points(pic, WALK, self.field(), reach)) > 0:
            raise Failure("the walk cells stay highlighted after the ship spent its move")
        return target

    def report(self):
        """The game's latest report of its interface and battlefield (see "--ui-report")."""
        from run_in_a_window import read_report
        return wait_for("the game's interface report", lambda: read_report(self.s, self.report_path), SETTLE)

    def enemy_ship(self, pic):
        """Where the opponent's ship is drawn, (x, y, q, r): the report tells it from the opponent's pylon
        and from the health bar drawn over it, which is nearly the ship's own red; the picture must show
        the ship there."""
        ships = [u for u in self.report().units if u[4] == "other" and "pylon" not in u[5]]
        if not ships:
            raise Failure("the report lists no opponent ship")
        x, y, q, r = ships[0][:4]
        reach = int(40 * self.h / 1080)
        box = (max(0, x - reach), max(0, y - reach), min(self.w, x + reach), min(self.h, y + reach))
        if not any(b[2] >= 4 for b in blobs(pic, OPPONENT_TINT, box, tolerance=6)):
            raise Failure(f"the opponent's ship is reported at {(x, y)} but not drawn there")
        return x, y, q, r

    def health_fill(self, pic, unit):
        """Pixels of the enemy bar's colour along the middle row of the unit's health bar as the report
        places it (its rim is the bar's colour whatever the health), and that row."""
        q, r = unit[2], unit[3]
        bars = [b for b in self.report().bars if (b[4], b[5]) == (q, r)]
        if not bars:
            return 0, None
        left, top, right, bottom = bars[0][:4]
        row = (top + bottom) // 2
        if not 0 <= row < self.h:
            return 0, None
        return sum(1 for px in range(max(0, left), min(self.w, right)) if near(pixel(pic, px, row), ENEMY_BAR, 6)), row

    def open_enemy_information(self):
        """A right click on the enemy ship opens the unit information panel, which stays open until
        Escape closes it; Escape then leaves the battle as it was, without the pause menu."""
        away = (int(self.w * 0.1), int(self.h * 0.3))
        # The pointer rests off the field, as it does after the panel closes: no cell shows its hover.
        self.s.move(away)
        pic, before = self.settled()
        ship = self.enemy_ship(pic)
        blocks = len(before) * len(before[0])
        self.s.move(ship[:2])
        time.sleep(0.3)
        self.s.click(ship[:2], button=3)
        self.s.move(away)

        def shown():
            return any("PanelUnitInfo" in t[4] for t in self.report().texts)
        try:
            wait_for("the unit information panel in the report", shown, SETTLE)
        except Failure:
            self.keep(self.picture(), "information_failed")
            raise Failure(f"a right click on the enemy ship at {ship[:2]} opened no unit information panel")
        pic, now = self.settled()
        self.keep(pic, "enemy_information")
        if len(self.still(before, now)) < 0.02 * blocks or not shown():
            raise Failure("the unit information panel closed again or is not drawn")
        self.s.key("Escape")
        wait_for("the unit information panel gone", lambda: not shown(), SETTLE)
        pic, after = self.settled()
        moved = self.still(before, after)
        if moved:
            self.keep(pic, "information_closed")
            raise Failure(f"closing the unit information panel did not leave the battle as it was: {len(moved)} blocks "
                          f"changed, around {[(x * BLOCK, y * BLOCK) for x, y in moved[:6]]}")
        return ship

    def strike_enemy_ship(self):
        """Clicks the laser volley in the hand, then the enemy ship; its health bar must grow shorter."""
        away = (int(self.w * 0.1), int(self.h * 0.3))
        pic, _ = self.settled()
        ship = self.enemy_ship(pic)
        full, row = self.health_fill(pic, ship)
        if row is None or full < 20:
            raise Failure(f"no enemy health bar is drawn above the enemy ship at {ship[:2]}")
        # The laser is a thin line across the card's art: its pixels, wherever they lie, mark the card.
        hits = [(x, y) for y in range(int(self.h * 0.7), self.h, 2) for x in range(0, self.w, 2)
                if near(pixel(pic, x, y), LASER_ART, 12)]
        if len(hits) < 10:
            raise Failure("no card in the hand shows the laser volley's art")
        # As a player clicks: the pointer comes to rest over the card, and then over the target.
        self.rest_and_click((sum(x for x, _ in hits) // len(hits), sum(y for _, y in hits) // len(hits)))
        # The card under the pointer shows enlarged over the field: the pointer leaves it first.
        self.s.move(away)
        time.sleep(0.4)
        # The card's markers show on the cells by now: the sparks are told from this picture.
        aimed = self.picture()
        self.rest_and_click(ship[:2])
        self.s.move(away)
        reach = int(150 * self.h / 1080)
        box = (max(0, ship[0] - reach), max(0, ship[1] - reach), min(self.w, ship[0] + reach), min(self.h, ship[1] + reach))

        def sparks():
            now = self.picture()
            lit = sum(1 for y in range(box[1], box[3], 2) for x in range(box[0], box[2], 2)
                      if near(pixel(now, x, y), SPARKS, 40) and not near(pixel(aimed, x, y), SPARKS, 40))
            return now if lit >= 6 else None
        try:
            self.keep(wait_for("the sparks of the shot's hit", sparks, SETTLE), "shot_effect")
        except Failure:
            self.keep(self.picture(), "shot_failed")
            raise Failure(f"the laser volley played on the enemy ship at {ship[:2]} showed no hit effect there")

        def shorter():
            now, _ = self.health_fill(self.picture(), ship)
            return now if now < full * 0.9 else None
        try:
            wait_for("the enemy ship's health bar shorter", shorter, SETTLE)
        except Failure:
            self.keep(self.picture(), "strike_failed")
            raise Failure(f"the laser volley played on the enemy ship at {ship[:2]} left its health bar at {full} pixels")
        pic, _ = self.settled()
        self.keep(pic, "struck")
        now, _ = self.health_fill(pic, ship)
        if now >= full * 0.9:
            raise Failure(f"the enemy ship's health bar is {now} pixels after the strike, {full} before")
        return full, now

    def drag_view(self):
        """Drags the view from an empty spot of the field: the cells' tiles follow the pointer to the
        right, and dragging back brings them (nearly) home."""
        pic, _ = self.settled()
        before = self.tile_box(pic)
        left, top, right, bottom = self.field()
        start = (left + 10, top + 10)
        distance = int(120 * self.h / 1080)
        self.s.move(start)
        time.sleep(0.3)
        self.s.button(1, down=True)
        for step in range(1, 7):
            self.s.move((start[0] + distance * step // 6, start[1]))
            time.sleep(0.05)
        moved, _ = self.settled()
        self.keep(moved, "dragged")
        shifted = self.tile_box(moved)
        for step in range(5, -1, -1):
            self.s.move((start[0] + distance * step // 6, start[1]))
            time.sleep(0.05)
        self.s.button(1, down=False)
        self.s.move((int(self.w * 0.1), int(self.h * 0.3)))
        back, _ = self.settled()
        home = self.tile_box(back)
        if shifted[0] - before[0] < distance // 3:
            raise Failure(f"a drag of {distance} pixels to the right moved the cells from x {before[0]} to {shifted[0]}")
        # The last step lands on the drag's own start, a move of nothing, so the view stays one step
        # short of home.
        if abs(home[0] - before[0]) > (shifted[0] - before[0]) // 4:
            raise Failure(f"dragging back left the cells at x {home[0]}, not near {before[0]}")
        return shifted[0] - before[0]

    def tile_box(self, pic, step=4):
        tiles = [(x, y) for y in range(0, int(self.h * 0.75), step) for x in range(0, self.w, step)
                 if near(pixel(pic, x, y), TILE, 6)]
        if not tiles:
            raise Failure("no cell tile is drawn")
        return min(x for x, _ in tiles), min(y for _, y in tiles), max(x for x, _ in tiles), max(y for _, y in tiles)

    def end_turns(self):
        """Ends turns with the button, answering its question the way a player does, until round
        TURNS + 1 or the end of the battle: the button never locks while the battle goes on. A battle
        that ends on the way must tell its result and begin no further round."""
        turn = max(n for n in range(1, 200) if f"cards in round {n}:" in self.log())
        while turn <= TURNS:
            at = wait_for(f"the end-turn button interactive in round {turn}", self.end_turn_button, 60)
            self.s.click(at)
            started = f"cards in round {turn + 1}:"
            answer = wait_for(f"the end-turn question, round {turn + 1} or the battle's end",
                              lambda: self.question_button() or (started in self.log() and "begun")
                              or (BATTLE_OVER in self.log() and "over"), 90)
            if answer not in ("begun", "over"):
                self.s.click(answer)
                answer = wait_for(f"round {turn + 1} or the battle's end",
                                  lambda: (started in self.log() and "begun") or (BATTLE_OVER in self.log() and "over"), 90)
            if answer == "over":
                self.keep(self.picture(), "battle_over")
                line = next(l for l in self.log().splitlines() if BATTLE_OVER in l)
                if "the human side" not in line:
                    raise Failure(f"the battle ended without a result: {line}")
                # No turn is left to end: a click on the button begins no round.
                time.sleep(4)
                pic = self.picture()
                self.keep(pic, "battle_result")
                self.s.click(at)
                time.sleep(5)
                if f"cards in round {turn + 1}:" in self.log():
                    raise Failure(f"round {turn + 1} began after the battle's end ({line})")
                print(f"ok: the battle ended in round {turn}: {line[line.find(BATTLE_OVER):]}")
                return turn
            turn += 1
        wait_for(f"the end-turn button interactive in round {TURNS + 1}", self.end_turn_button, 60)
        self.keep(self.picture(), "round_11")
        return turn


COMPUTER_ROUNDS = 3
BATTLE_OVER = "battle over"


def opponent_cards(log, number):
    """What the round's report says the opponent draws from and holds, or None before the round."""
    for line in log.splitlines():
        at = line.find(f"cards in round {number}:")
        if at >= 0:
            rest = line[at:]
            opp = rest.find("the opponent")
            return rest[opp:] if opp >= 0 else ""
    return None


FRIEND_BAR = (77, 255, 115)


def friend_bar_pixels(battle, pic):
    """Pixels of the friendly health bars' fill on the field: fewer after a shot landed on a human unit."""
    left, top, right, bottom = battle.field()
    return sum(1 for y in range(top, bottom, 2) for x in range(left, right, 2) if near(pixel(pic, x, y), FRIEND_BAR, 8))


def check_computer_turns(battle):
    """Three rounds, each ended by the button: the computer side's turn is seen on the field and under its
    turn banner in the middle of the screen; over the rounds its ship is seen to walk (drawn elsewhere
    afterwards) and to fire (the human units' health bars shorter) and its cards to fly off its intentions;
    and the human turn comes back with the button interactive. Its cards changed between the rounds' reports of the battle so far."""
    seen_field = seen_banner = walked = fired = flown = 0
    for turn in range(COMPUTER_ROUNDS):
        log = battle.log()
        number = max(n for n in range(1, 200) if f"cards in round {n}:" in log)
        at = wait_for(f"the end-turn button interactive in round {number}", battle.end_turn_button, 60)
        pic, before = battle.settled()
        ship_before = battle.enemy_ship(pic)
        bars_before = friend_bar_pixels(battle, pic)
        battle.s.click(at)
        started = f"cards in round {number + 1}:"
        field, banner, intentions = set(), set(), set()
        answered = False
        deadline = time.monotonic() + 90
        while started not in battle.log():
            if time.monotonic() > deadline:
                raise Failure(f"round {number + 1} never began: the computer side kept its turn")
            if not answered:
                question = battle.question_button()
                if question:
                    battle.s.click(question)
                    answered = True
            for b in battle.still(before, block_means(battle.picture())):
                # The interface's bottom band holds the human hand and button; the field lies above it.
                if b[1] * BLOCK < battle.h * 0.78:
                    field.add(b)
                if battle.h * 0.35 < b[1] * BLOCK < battle.h * 0.65 and battle.w * 0.3 < b[0] * BLOCK < battle.w * 0.7:
                    banner.add(b)
                # The cards the computer side means to play wait as intentions under the round's title and
                # fly from there to their target.
                if battle.h * 0.12 < b[1] * BLOCK < battle.h * 0.28 and battle.w * 0.3 < b[0] * BLOCK < battle.w * 0.7:
                    intentions.add(b)
            time.sleep(0.1)
        seen_field += len(field) > 0
        seen_banner += len(banner) > 0
        flown += len(intentions) > 0
        wait_for(f"the end-turn button interactive in round {number + 1}", battle.end_turn_button, 60)
        pic, _ = battle.settled()
        battle.keep(pic, f"after_computer_turn_{turn + 1}")
        ship_after = battle.enemy_ship(pic)
        step = int(30 * battle.h / 1080)
        if abs(ship_after[0] - ship_before[0]) + abs(ship_after[1] - ship_before[1]) > step:
            walked += 1
        if friend_bar_pixels(battle, pic) < bars_before:
            fired += 1
    if seen_field < COMPUTER_ROUNDS:
        raise Failure(f"the field changed during only {seen_field} of {COMPUTER_ROUNDS} computer turns")
    if seen_banner < COMPUTER_ROUNDS:
        raise Failure(f"the computer turn's banner showed in only {seen_banner} of {COMPUTER_ROUNDS} turns")
    if not walked:
        raise Failure(f"the enemy ship stood where it was through {COMPUTER_ROUNDS} computer turns")
    if not fired:
        raise Failure(f"no human unit's health bar grew shorter in {COMPUTER_ROUNDS} computer turns")
    if not flown:
        raise Failure(f"no card left the computer side's intentions in {COMPUTER_ROUNDS} computer turns")
    log = battle.log()
    reports = [opponent_cards(log, n) for n in range(1, 200)]
    reports = [r for r in reports if r is not None]
    changed_cards = sum(1 for a, b in zip(reports, reports[1:]) if a != b)
    if changed_cards == 0:
        raise Failure("the computer side's cards never changed between rounds")
    print(f"ok: {COMPUTER_ROUNDS} computer turns seen on the field and under their banner, its ship walked in "
          f"{walked}, hit in {fired} and its cards flew in {flown} of them, its cards changed {changed_cards} times, "
          f"the human turn came back each time")


def demo_battle(session):
    battle = Battle(session)
    battle.start()
    battle.escape_four_times()
    print("ok: escape four times leaves the battle in place")
    at = battle.open_enemy_information()
    print(f"ok: a right click on the enemy ship at {at[:2]} opens its information panel, and Escape closes it")
    at = battle.select_and_cancel_ship()
    print(f"ok: the ship at {at} takes a click's selection and a right click drops it")
    at = battle.walk_ship(at)
    print(f"ok: the ship shows its walk cells and walks to the one clicked at {at}")
    full, now = battle.strike_enemy_ship()
    print(f"ok: the laser volley on the enemy ship leaves its health bar at {now} pixels of {full}")
    check_computer_turns(battle)
    shift = battle.drag_view()
    print(f"ok: a drag moves the cells {shift} pixels with the pointer and dragging back brings them home")
    battle.end_turns()


def main():
    game = game_from_command_line(__doc__)
    if isinstance(game, int):
        return game
    session = Session(game, SCREEN, [])
    session.args += ["--stage", "main_stage_demo", "--ui-report", os.path.join(session.tmp, "ui-report.txt")]
    return play(session, demo_battle,
                f"turns ended by the button until round {TURNS + 1} or the battle's end, the button interactive meanwhile")


if __name__ == "__main__":
    sys.exit(main())
