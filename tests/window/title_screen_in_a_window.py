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
# The quit button of the title screen: centred, 160 x 40 reference pixels of a 1080-row screen.
BUTTON = (160, 40)
REFERENCE_ROWS = 1080
BRIGHT = bytes(1 if v >= 200 else 0 for v in range(256))
DARK = bytes(1 if v < 100 else 0 for v in range(256))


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
        """Bits 1 where all three channels of row y, columns x0..x1-1, pass the table."""
        row = self.pixels[y * self.stride + x0 * 4:y * self.stride + x1 * 4]
        mask = -1
        for c in self.rgb:
            mask &= int.from_bytes(row[c::4].translate(table), "big")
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

    def dark_count(self, box):
        left, top, right, bottom = box
        return sum(self.row_mask(y, left, right + 1, DARK).count(1) for y in range(top, bottom + 1))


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

    def quit_button(self, size=None):
        """Centre of the title screen's quit button when the window (of this size, when given) shows
        it whole, else None."""
        self.check_running()
        _, _, w, h = self.geometry()
        if size is not None and (w, h) != size:
            return None
        pic = self.picture()
        # A picture smaller than the window: part of it lies off the screen.
        if pic is None or (pic.width, pic.height) != (w, h):
            return None
        scale = h / REFERENCE_ROWS
        # Below the buttons that stand above Quit.
        box = pic.bright_box(w // 4, int(h / 2 - 30 * scale), 3 * w // 4, 3 * h // 4)
        if box is None:
            return None
        left, top, right, bottom = box
        centre = ((left + right + 1) / 2, (top + bottom + 1) / 2)
        fits = (abs(centre[0] - w / 2) <= 2 and abs(centre[1] - h / 2) <= 2
                and abs(right - left + 1 - BUTTON[0] * scale) <= 3
                and abs(bottom - top + 1 - BUTTON[1] * scale) <= 3)
        # The label "Quit" is dark on the light button.
        if not fits or pic.dark_count(box) < 20 * scale:
            return None
        return round(centre[0]), round(centre[1])

    def wait_for_title(self, size=None):
        """The quit button's centre once the title screen is drawn; a window hanging off the screen
        never shows it whole, so the failure then names the window's place."""
        what = f"the title screen in a {size[0]}x{size[1]} window" if size else "the title screen"
        try:
            return wait_for(what, lambda: self.quit_button(size), 60)
        except Failure as e:
            raise Failure(f"{e}; the window is at {self.geometry()} on a {self.screen[0]}x{self.screen[1]} screen")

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
        """Clicks Quit; on a loaded machine the title may be drawn a little before it takes input,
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
    s.wait_for_title()
    w, h = s.expect_inside_screen()
    # Escape twice over the title screen: whatever the first press shows over it (the pause menu's
    # veil, or nothing while the title holds the pause back), the second takes it away again and the
    # title is on screen.
    s.key("Escape")
    time.sleep(1)
    s.key("Escape")
    time.sleep(1)
    # A loaded machine may draw late: give the title a while to show again before calling it gone.
    try:
        wait_for("the title screen after escape", lambda: s.quit_button((w, h)), 15)
    except Failure:
        raise Failure("the title screen is gone after escape")
    resized = (1280, 720)
    run(["xdotool", "windowsize", s.window, str(resized[0]), str(resized[1])], s.env)
    s.click_until_quit(s.wait_for_title(resized))


def small_screen(s):
    """A screen smaller than the profile's resolution: the window still fits and Quit still works."""
    at = s.wait_for_title()
    s.expect_inside_screen()
    s.click_until_quit(at)


def missing_tool():
    """A failure line naming the first X tool that is not installed, or None."""
    for tool in ("xdotool", "xwd"):
        if not shutil.which(tool):
            return f"FAIL: {tool} is not installed (scripts/install-deps installs it)"
    return None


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
