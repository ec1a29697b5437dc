#!/usr/bin/env python3
"""The game as a player meets it on a desktop: a virtual X server, the real window, real pointer and
key input, and the window's picture read back through the X server (never the game's own
screenshot). Usage: title_screen_in_a_window.py GAME_EXECUTABLE

Exits 0 when every check passes, 1 on a failure, and 77 (skipped) only when no X server can start.
"""
import os
import select
import shutil
import signal
import struct
import subprocess
import sys
import tempfile
import time

SKIPPED = 77
REFERENCE_ROWS = 1080
BRIGHT = bytes(1 if v >= 200 else 0 for v in range(256))
ANY = bytes([1] * 256)
# The main menu's buttons: a deep blue fill a little lighter than the night behind them (which never
# reaches 16 in red), with a light label; a veil over the menu darkens both.
FILL = bytes(1 if 16 <= v <= 80 else 0 for v in range(256))
LIGHT = (bytes(1 if v >= 150 else 0 for v in range(256)),) * 2 + (ANY,)


class Widget:
    """Where a widget sits, in reference pixels of a 1920 x 1080 screen from its centre (y up), its
    size, and its looks: the table its face passes and the one its label passes."""

    def __init__(self, name, at, size, face, label):
        self.name, self.at, self.size, self.face, self.label = name, at, size, face, label


# The buttons wear the panel plate: a steel-blue face (hovered a little lighter) in a lighter rim,
# under a light label.
PLATE = (bytes(1 if 10 <= v <= 160 else 0 for v in range(256)), bytes(1 if 35 <= v <= 210 else 0 for v in range(256)),
         bytes(1 if 70 <= v <= 245 else 0 for v in range(256)))
# The tick box: a light rim around a dark square; its tick is light blue.
RIM = (ANY, bytes(1 if v >= 150 else 0 for v in range(256)), bytes(1 if v >= 190 else 0 for v in range(256)))
# The login screen: the policy's OK over it, the consent toggle's box and Login.
POLICY_OK = Widget("the policy's OK", (-100, 0), (160, 30), PLATE, LIGHT)
CONSENT_BOX = Widget("the consent toggle", (-192, -100), (36, 36), RIM, ANY)
LOGIN = Widget("Login", (0, -200), (200, 44), PLATE, LIGHT)
# The first start's guide question; the left of its two buttons (a row of 210-wide buttons 24 apart)
# declines the guide.
NO_GUIDE = Widget("the guide question's cancel", (-117, -162), (210, 54), PLATE, LIGHT)
# The last of the menu's twelve buttons, in the column left of the centre.
QUIT = Widget("the menu's Quit", (-480, -336), (320, 48), FILL, LIGHT)


class Failure(Exception):
    pass


def run(cmd, env, check=True):
    out = subprocess.run(cmd, env=env, capture_output=True, text=True, timeout=20)
    if check and out.returncode != 0:
        raise Failure(f"{' '.join(cmd)} failed: {out.stderr.strip()}")
    return out


def wait_for(what, probe, seconds):
    """Polls probe() until it gives something other than None; a Failure naming `what` otherwise."""
    deadline = time.monotonic() + seconds
    last = None
    while time.monotonic() < deadline:
        last = probe()
        if last is not None and last is not False:
            return last
        time.sleep(0.1)
    raise Failure(f"timed out waiting for {what}")


def middle_run(flags, gap=2):
    """First and last index of the run of true flags through the middle, bridging gaps of up to
    `gap` false ones (a label may cut a column short); (None, None) when the middle is false."""
    mid = len(flags) // 2
    if not any(flags[max(0, mid - gap):mid + gap + 1]):
        return None, None
    first = last = next(i for i in range(max(0, mid - gap), min(len(flags), mid + gap + 1)) if flags[i])
    while True:
        ahead = [i for i in range(last + 1, min(len(flags), last + gap + 2)) if flags[i]]
        if not ahead:
            break
        last = ahead[0]
    while True:
        behind = [i for i in range(first - 1, max(-1, first - gap - 2), -1) if flags[i]]
        if not behind:
            break
        first = behind[0]
    return first, last


class Picture:
    """A window's picture in the X dump format: 32-bit true colour, read pixel rows."""

    def __init__(self, data):
        fields = struct.unpack(">25I", data[:100])
        header, self.width, self.height = fields[0], fields[4], fields[5]
        lsb_first, bits, self.stride, ncolors = fields[7] == 0, fields[11], fields[12], fields[19]
        if bits != 32 or fields[14:17] != (0xFF0000, 0xFF00, 0xFF):
            raise Failure(f"unexpected picture format: {bits} bits, masks {fields[14:17]}")
        self.pixels = data[header + ncolors * 12:]
        # Offsets of red, green and blue inside a pixel's four bytes.
        self.rgb = (2, 1, 0) if lsb_first else (1, 2, 3)

    def row_mask(self, y, x0, x1, table):
        """Bits 1 where all three channels of row y, columns x0..x1-1, pass the table (or the red,
        green and blue tables of a triple)."""
        row = self.pixels[y * self.stride + x0 * 4:y * self.stride + x1 * 4]
        tables = table if isinstance(table, tuple) else (table,) * 3
        mask = -1
        for c, t in zip(self.rgb, tables):
            mask &= int.from_bytes(row[c::4].translate(t), "big")
        return mask.to_bytes(x1 - x0, "big")

    def bright_box(self, x0, y0, x1, y1):
        """Bounding box (left, top, right, bottom) of the bright pixels inside a region, or None."""
        box = None
        for y in range(y0, y1):
            bits = self.row_mask(y, x0, x1, BRIGHT)
            first = bits.find(1)
            if first < 0:
                continue
            left, right = x0 + first, x0 + bits.rfind(1)
            box = (left, y, right, y) if box is None else (
                min(box[0], left), box[1], max(box[2], right), y)
        return box

    def count(self, box, table):
        left, top, right, bottom = box
        return sum(self.row_mask(y, left, right + 1, table).count(1) for y in range(top, bottom + 1))

    def face_box(self, x0, y0, x1, y1, size, table):
        """Bounding box of the widget face of `size` (pixels) that fills the middle of a region, or
        None: the run of rows, then of columns, that the face mostly fills through the region's
        middle. Stars, glyphs and other specks fill too little of a row to count, and a neighbour
        in the region's margin lies beyond a gap."""
        x0, y0, x1, y1 = max(0, x0), max(0, y0), min(self.width, x1), min(self.height, y1)
        if x1 <= x0 or y1 <= y0:
            return None
        rows = [self.row_mask(y, x0, x1, table) for y in range(y0, y1)]
        top, bottom = middle_run([r.count(1) >= 0.7 * size[0] for r in rows])
        if top is None:
            return None
        # The columns are read along the face's plain rows, those its label leaves whole.
        face = rows[top:bottom + 1]
        plain = [r for r in face if r.count(1) >= 0.9 * size[0]] or face
        columns = [sum(r[i] for r in plain) for i in range(x1 - x0)]
        left, right = middle_run([c >= 0.7 * len(plain) for c in columns])
        if left is None:
            return None
        return x0 + left, y0 + top, x0 + right, y0 + bottom

    def place(self, widget):
        """Where the widget's centre belongs in this picture: the interface scales with the height."""
        scale = self.height / REFERENCE_ROWS
        return self.width / 2 + widget.at[0] * scale, self.height / 2 - widget.at[1] * scale

    def find(self, widget):
        """Centre of the widget when it shows whole at its place with its looks, else None."""
        scale = self.height / REFERENCE_ROWS
        cx, cy = self.place(widget)
        w, h = widget.size[0] * scale, widget.size[1] * scale
        margin = 6 + 8 * scale
        box = self.face_box(int(cx - w / 2 - margin), int(cy - h / 2 - margin), int(cx + w / 2 + margin) + 1,
                            int(cy + h / 2 + margin) + 1, (w, h), widget.face)
        if box is None:
            return None
        left, top, right, bottom = box
        centre = ((left + right + 1) / 2, (top + bottom + 1) / 2)
        fits = (abs(centre[0] - cx) <= 3 and abs(centre[1] - cy) <= 3
                and abs(right - left + 1 - w) <= 3 and abs(bottom - top + 1 - h) <= 3)
        if not fits or self.count(box, widget.label) < 20 * scale:
            return None
        return round(centre[0]), round(centre[1])

    def ticked(self, widget):
        """Whether the middle of the toggle box at its place shows the light tick (a plain box is dark
        there)."""
        scale = self.height / REFERENCE_ROWS
        half = max(2, round(widget.size[0] * scale / 4))
        x, y = (round(v) for v in self.place(widget))
        middle = (x - half, y - half, x + half, y + half)
        return self.count(middle, RIM) >= 0.2 * (2 * half + 1) ** 2

    def box_at(self, widget):
        """Centre of the tick box when its light rim is drawn at its place, else None."""
        scale = self.height / REFERENCE_ROWS
        x, y = (round(v) for v in self.place(widget))
        half = round(widget.size[0] * scale / 2) + 3
        edge = (x - half, y - half, x + half, y + half)
        return (x, y) if self.count(edge, RIM) >= 2 * widget.size[0] * scale else None


class Session:
    def __init__(self, game, screen, args=()):
        self.game, self.screen, self.args = game, screen, list(args)
        self.tmp = tempfile.mkdtemp(prefix="window-test-")
        self.xvfb = self.proc = None
        self.env = dict(os.environ)
        self.window = None
        self.log_path = os.path.join(self.tmp, "game.log")

    def start_x(self):
        if not shutil.which("Xvfb"):
            return "Xvfb is not installed"
        read_end, write_end = os.pipe()
        try:
            self.xvfb = subprocess.Popen(
                ["Xvfb", "-displayfd", str(write_end), "-screen", "0", f"{self.screen[0]}x{self.screen[1]}x24",
                 "-nolisten", "tcp", "-noreset"],
                pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
        except OSError as e:
            return f"Xvfb cannot start: {e}"
        finally:
            os.close(write_end)
        number = b""
        deadline = time.monotonic() + 15
        while not number.endswith(b"\n") and time.monotonic() < deadline:
            ready, _, _ = select.select([read_end], [], [], 0.2)
            if ready:
                chunk = os.read(read_end, 16)
                if not chunk:
                    break
                number += chunk
        os.close(read_end)
        if not number.strip().isdigit():
            why = self.xvfb.stderr.read1(4000).decode(errors="replace").strip() if self.xvfb.poll() is not None else ""
            return f"Xvfb did not start a display{': ' + why if why else ''}"
        self.env["DISPLAY"] = ":" + number.decode().strip()
        for name in ("SDL_VIDEODRIVER", "WAYLAND_DISPLAY"):
            self.env.pop(name, None)
        return None

    def start_game(self):
        save = os.path.join(self.tmp, "save")
        os.mkdir(save)
        with open(self.log_path, "w") as log:
            self.proc = subprocess.Popen([self.game, "--save-dir", save] + self.args, env=self.env,
                                         stdout=log, stderr=subprocess.STDOUT)

        def find():
            self.check_running()
            out = run(["xdotool", "search", "--name", "^StarTactics$"], self.env, check=False)
            ids = out.stdout.split()
            return ids[0] if ids else None

        self.window = wait_for('a window named "StarTactics"', find, 60)

    def check_running(self):
        if self.proc.poll() is not None:
            raise Failure(f"the game ended early with status {self.proc.returncode}")

    def geometry(self):
        out = run(["xdotool", "getwindowgeometry", "--shell", self.window], self.env).stdout
        g = dict(line.split("=", 1) for line in out.split())
        return int(g["X"]), int(g["Y"]), int(g["WIDTH"]), int(g["HEIGHT"])

    def picture(self):
        data = subprocess.run(["xwd", "-silent", "-id", self.window], env=self.env,
                              capture_output=True, timeout=20).stdout
        return Picture(data) if len(data) > 100 else None

    def whole_picture(self, size=None):
        """The window's picture when it shows whole (and has this size, when given), else None."""
        self.check_running()
        _, _, w, h = self.geometry()
        if size is not None and (w, h) != size:
            return None
        pic = self.picture()
        # A picture smaller than the window: part of it lies off the screen.
        if pic is None or (pic.width, pic.height) != (w, h):
            return None
        return pic

    def find(self, widget, size=None):
        """The widget's centre in the window's picture, or None."""
        pic = self.whole_picture(size)
        return pic.find(widget) if pic else None

    def wait_for(self, widget, seconds=60, size=None):
        """The widget's centre once it shows; a window hanging off the screen never shows it whole,
        so the failure then names the window's place."""
        what = widget.name + (f" in a {size[0]}x{size[1]} window" if size else "")
        try:
            return wait_for(what, lambda: self.find(widget, size), seconds)
        except Failure as e:
            raise Failure(f"{e}; the window is at {self.geometry()} on a {self.screen[0]}x{self.screen[1]} screen")

    def log_in(self, seconds=120, tries=3):
        """Passes the login screen as a first-time player: the policy's OK while it shows, the consent
        tick, Login; then the title sequence, declining the guide it offers at its end. Each step is
        taken from what the window shows at the time (the policy may show a moment after Login, and
        Login does nothing until the policy is agreed). A player's second click is allowed, but a
        widget that ignores every try fails."""
        clicks = {}

        def press(widget, at, failure):
            clicks[widget.name] = clicks.get(widget.name, 0) + 1
            if clicks[widget.name] > tries:
                raise Failure(failure)
            self.click(at)
            # Give the click time to show before the picture is read again.
            try:
                wait_for(f"{widget.name} to answer", lambda: not self.shows_as_before(widget), 5)
            except Failure:
                pass

        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            pic = self.whole_picture()
            if pic is None:
                time.sleep(0.1)
                continue
            # A first start always asks the guide question once the menu has faded in.
            if NO_GUIDE.name in clicks and pic.find(QUIT):
                return
            found = {w: pic.find(w) for w in (POLICY_OK, LOGIN, NO_GUIDE)}
            if found[POLICY_OK]:
                press(POLICY_OK, found[POLICY_OK], f"{POLICY_OK.name} still shows after {tries} clicks")
            elif found[LOGIN] and not pic.ticked(CONSENT_BOX):
                box = pic.box_at(CONSENT_BOX)
                if box is None:
                    raise Failure("the login screen shows no consent toggle")
                press(CONSENT_BOX, box, f"the consent toggle shows no tick after {tries} clicks on it")
            elif found[LOGIN]:
                press(LOGIN, found[LOGIN], f"{LOGIN.name} still shows after {tries} clicks")
            elif found[NO_GUIDE]:
                press(NO_GUIDE, found[NO_GUIDE], f"{NO_GUIDE.name} still shows after {tries} clicks")
            else:
                time.sleep(0.1)
        raise Failure(f"timed out passing the login screen to the menu; clicks so far: {clicks}; the window is "
                      f"at {self.geometry()} on a {self.screen[0]}x{self.screen[1]} screen")

    def shows_as_before(self, widget):
        """Whether the widget still looks as it did before its click: a button still shows, a toggle
        box still shows no tick."""
        pic = self.whole_picture()
        if pic is None:
            return True
        if widget is CONSENT_BOX:
            return not pic.ticked(CONSENT_BOX)
        return pic.find(widget) is not None

    def wait_for_menu(self, size=None):
        """The menu's Quit once the menu's buttons have faded in and nothing covers them."""
        return self.wait_for(QUIT, 60, size)

    def expect_inside_screen(self):
        x, y, w, h = self.geometry()
        if x < 0 or y < 0 or x + w > self.screen[0] or y + h > self.screen[1]:
            raise Failure(f"the window {(x, y, w, h)} hangs off the {self.screen[0]}x{self.screen[1]} screen")
        return w, h

    def key(self, name):
        run(["xdotool", "windowfocus", "--sync", self.window], self.env)
        run(["xdotool", "key", name], self.env)

    def move(self, at):
        run(["xdotool", "mousemove", "--window", self.window, str(at[0]), str(at[1])], self.env)

    def button(self, button, down):
        run(["xdotool", "mousedown" if down else "mouseup", str(button)], self.env)

    def click(self, at, button=1):
        self.move(at)
        run(["xdotool", "click", str(button)], self.env)

    def click_until_quit(self, at, tries=3):
        """Clicks Quit; on a loaded machine the menu may be drawn a little before it takes input,
        so a player's second click is allowed. Missing the button fails every try."""
        for _ in range(tries):
            self.click(at)
            try:
                self.proc.wait(timeout=5)
                break
            except subprocess.TimeoutExpired:
                continue
        self.expect_clean_quit()

    def expect_clean_quit(self):
        try:
            status = self.proc.wait(timeout=10)
        except subprocess.TimeoutExpired:
            raise Failure("the game is still running after the clicks on Quit")
        if status != 0:
            raise Failure(f"the game quit with status {status}")
        with open(self.log_path, errors="replace") as f:
            if "GameQuit" not in f.read():
                raise Failure('the game quit without logging "GameQuit"')

    def stop(self):
        for p in (self.proc, self.xvfb):
            if p is None or p.poll() is not None:
                continue
            p.send_signal(signal.SIGTERM)
            try:
                p.wait(timeout=5)
            except subprocess.TimeoutExpired:
                p.kill()
                p.wait()

    def log_tail(self):
        try:
            with open(self.log_path, errors="replace") as f:
                return "".join(f.readlines()[-25:])
        except OSError:
            return ""


def full_size_screen(s):
    """A screen as large as the profile's resolution: the window fits, takes keys, resizes, quits."""
    s.log_in()
    s.wait_for_menu()
    w, h = s.expect_inside_screen()
    # The main menu holds the pause panel off, so escape neither covers nor closes it; the menu must
    # stay on screen, unveiled, through both presses.
    for press in ("first", "second"):
        s.key("Escape")
        time.sleep(1)
        # A loaded machine may draw late: give the menu a while to show again before calling it gone.
        try:
            wait_for(f"the menu after the {press} escape", lambda: s.find(QUIT, (w, h)), 15)
        except Failure:
            raise Failure(f"the menu is gone or veiled after the {press} escape")
    resized = (1280, 720)
    run(["xdotool", "windowsize", s.window, str(resized[0]), str(resized[1])], s.env)
    s.click_until_quit(s.wait_for_menu(resized))


def small_screen(s):
    """A screen smaller than the profile's resolution: the window still fits and Quit still works."""
    s.log_in()
    at = s.wait_for_menu()
    s.expect_inside_screen()
    s.click_until_quit(at)


def missing_tool():
    """A failure line naming the first X tool that is not installed, or None."""
    for tool in ("xdotool", "xwd"):
        if not shutil.which(tool):
            return f"FAIL: {tool} is not installed (scripts/install-deps installs it)"
    return None


def game_from_command_line(usage):
    """The game executable named on the command line, or the exit status when the check cannot run:
    2 (with the usage) for a wrong command line, 1 when an X tool is missing."""
    if len(sys.argv) != 2:
        print(usage)
        return 2
    missing = missing_tool()
    if missing:
        print(missing)
        return 1
    return os.path.abspath(sys.argv[1])


def play(session, case, name):
    """Starts the X server and the game and runs case(session); the exit status of the check: 0, 1 or
    SKIPPED."""
    try:
        why = session.start_x()
        if why:
            print(f"SKIPPED: {why}; the window test needs a virtual X server")
            return SKIPPED
        session.start_game()
        case(session)
        print(f"ok: {name}")
        return 0
    except Failure as e:
        print(f"FAIL: {name}: {e}")
        print("--- game log ---\n" + session.log_tail())
        return 1
    finally:
        session.stop()
        shutil.rmtree(session.tmp, ignore_errors=True)


def main():
    if len(sys.argv) != 2:
        print(__doc__)
        return 2
    game = os.path.abspath(sys.argv[1])
    missing = missing_tool()
    if missing:
        print(missing)
        return 1
    for screen, case in (((1920, 1080), full_size_screen), ((1280, 720), small_screen)):
        status = play(Session(game, screen), case, f"{case.__name__} ({screen[0]}x{screen[1]})")
        if status:
            return status
    return 0


if __name__ == "__main__":
    sys.exit(main())
