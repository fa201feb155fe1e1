#!/usr/bin/python3
"""Drives the real Tavrine window: xdotool types and clicks, AT-SPI reads the window.

Usage: drive_tavrine.py <Tavrine executable> <sample data dir> <runs dir> <artifact dir>
Each run starts the executable from its own copy of the executable's directory.
"""
import os
import re
import shutil
import subprocess
import sys
import time

import pyatspi

EXECUTABLE, DATA_DIR, RUNS_DIR, ARTIFACT_DIR = sys.argv[1:5]
CAPTION = "Vehicle Tavrine"
MAP_CAPTION = "Vehicle Tavrine map"
SAMPLE_FILES = ["Tavrine.defaults", "Tavrine.overrides", "VehicleSpecs.txt", "dynamic_vehicles.sqf"]
CONFIG_ERROR = "Error locating or opening configuration data: cannot run."
PROGRESS_CAPTION = "Building SQL"
# Enough rows to run for a minute and more: the progress dialog shows, Cancel stops it.
LONG_BUILD_COUNT = "50000000"

# Every input of the form, by accessible name.
INPUTS = [
    "Location of dynamic_vehicles.sqf file:", "SELECT", "Vehicles to generate:", "Map X Min:",
    "X Max:", "Map Y Min:", "Y Max:", "Reset Ranges", "Vehicles have NO FUEL",
    "Vehicles have RANDOM FUEL", "Vehicles are FULLY FUELED", "Fuel MIN", "Fuel MAX",
    "Vehicles are NOT DAMAGED", "Vehicles have RANDOM DAMAGE", "Damage MIN", "Damage MAX",
    "Starting Object ID:", "Object UID Digits:", "+", "-", "Output File Name:", "Build SQL",
]
NEVER_DISABLED = ["Messages", "Clear Messages and Reset", "DONE"]
# Labels carry the same names as the boxes they label.
LABEL_ROLES = {pyatspi.ROLE_LABEL, pyatspi.ROLE_STATIC}

failures = []


def check(condition, what):
    print(("ok: " if condition else "FAILED: ") + what, flush=True)
    if not condition:
        failures.append(what)


def wait_for(predicate, what, timeout=60.0):
    """Polls until predicate() gives something true; fails the run when it never does."""
    deadline = time.monotonic() + timeout
    while True:
        try:
            result = predicate()
        except Exception:  # the accessibility tree changes under our feet while windows open
            result = None
        if result:
            return result
        if time.monotonic() > deadline:
            raise RuntimeError("timed out waiting for " + what)
        time.sleep(0.1)


def xdotool(*args):
    subprocess.run(["xdotool", *args], check=True)


class Run:
    """One start of the executable from a fresh copy of its directory."""

    def __init__(self, name, files):
        self.dir = os.path.join(RUNS_DIR, name)
        os.makedirs(self.dir)
        shutil.copy2(EXECUTABLE, self.dir)
        for file_name, content in files.items():
            target = os.path.join(self.dir, file_name)
            if content is None:
                shutil.copy2(os.path.join(DATA_DIR, file_name), target)
            else:
                with open(target, "wb") as out:
                    out.write(content)
        self.log = open(os.path.join(self.dir, "output.log"), "wb")
        self.app = self._start()
        self.window = wait_for(self._find_window, "the main window")

    def _start(self):
        # On a busy machine the accessibility registry can come up after the program has looked
        # for it, and the program then never shows on the bus. A second start gets past that; the
        # first is killed, so it writes nothing back into its folder.
        for attempt in (1, 2):
            self.process = subprocess.Popen(
                [os.path.join(self.dir, os.path.basename(EXECUTABLE))],
                cwd="/", stdout=self.log, stderr=subprocess.STDOUT)
            try:
                return wait_for(self._find_app, "the application on the accessibility bus")
            except RuntimeError:
                if attempt == 2:
                    raise
                print("note: not on the accessibility bus yet; starting it again", flush=True)
                self.process.kill()
                self.process.wait()

    def _find_app(self):
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is not None and app.get_process_id() == self.process.pid:
                return app
        return None

    def showing_window(self, caption):
        for window in self.app:
            if window is not None and window.name == caption and \
                    window.getState().contains(pyatspi.STATE_SHOWING):
                return window
        return None

    def _find_window(self):
        return self.showing_window(CAPTION)

    def map_window(self):
        return self.showing_window(MAP_CAPTION)

    def control(self, name, root=None, role=None):
        found = pyatspi.findDescendant(
            root or self.window,
            lambda a: a.name == name and a.getRole() not in LABEL_ROLES and
            (role is None or a.getRole() == role))
        if found is None:
            raise RuntimeError("no control named " + repr(name))
        return found

    def enabled(self, name):
        return self.control(name).getState().contains(pyatspi.STATE_ENABLED)

    def text(self, name):
        return self.control(name).queryText().getText(0, -1)

    def messages(self):
        messages = self.control("Messages")
        return [messages.getChildAtIndex(i).name for i in range(messages.childCount)]

    def last_message(self):
        """The newest line alone: a long build leaves a hundred thousand lines to read."""
        messages = self.control("Messages")
        count = messages.childCount
        return messages.getChildAtIndex(count - 1).name if count > 0 else None

    def progress_dialog(self):
        return self.showing_window(PROGRESS_CAPTION)

    def click(self, accessible):
        x, y, width, height = accessible.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        xdotool("mousemove", "--sync", str(x + width // 2), str(y + height // 2), "click", "1")

    def type_into(self, accessible, text):
        # No window manager gives focus: the click does. What the box held is replaced.
        self.click(accessible)
        wait_for(lambda: accessible.getState().contains(pyatspi.STATE_FOCUSED),
                 "focus in " + accessible.name, timeout=30)
        xdotool("key", "ctrl+a")
        xdotool("type", "--delay", "40", text)

    def file_dialog(self):
        for window in self.app:
            if window is not None and window.name not in (CAPTION, MAP_CAPTION) and \
                    window.getState().contains(pyatspi.STATE_ACTIVE):
                return window
        return None

    def answer_file_dialog(self, path, button_name):
        """Types `path` into the active file dialog and confirms it with the named button."""
        dialog = wait_for(self.file_dialog, "the file dialog to be the active window")
        name_box = self.control("File name:", dialog)
        self.type_into(name_box, path)
        wait_for(lambda: name_box.queryText().getText(0, -1) == path,
                 "the typed path in the file dialog", timeout=60)
        # The first click may only close the completer's popup.
        button = self.control(button_name, dialog, pyatspi.ROLE_PUSH_BUTTON)
        for _ in range(3):
            self.click(button)
            try:
                wait_for(lambda: self.file_dialog() is None, "the file dialog to close", timeout=15)
                return
            except RuntimeError:
                pass

    def screenshot(self, name):
        subprocess.run(["import", "-window", "root", os.path.join(ARTIFACT_DIR, name)], check=True)

    def window_shot(self, caption, name):
        """The one window of that caption, as the screen shows it."""
        window_id = subprocess.run(["xdotool", "search", "--name", "^" + caption + "$"],
                                   check=True, capture_output=True, text=True).stdout.split()[0]
        subprocess.run(["import", "-window", window_id, os.path.join(ARTIFACT_DIR, name)],
                       check=True)

    def press_done_and_wait(self):
        self.click(self.control("DONE"))
        try:
            code = self.process.wait(timeout=60)
        except subprocess.TimeoutExpired:
            check(False, "DONE ends the process")
            return
        check(code == 0, "DONE ends the process with exit code 0 (got %d)" % code)

    def stop(self):
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait()
        self.log.close()


def enabled_inputs(run):
    return sorted(name for name in INPUTS if run.enabled(name))


def no_defaults_file():
    run = Run("no-defaults", {})
    try:
        check(run.messages() == [CONFIG_ERROR], "without Tavrine.defaults the one line is the "
              "configuration error (got %r)" % run.messages())
        check(enabled_inputs(run) == [], "without Tavrine.defaults every input is disabled "
              "(enabled: %r)" % enabled_inputs(run))
        check(all(run.enabled(name) for name in NEVER_DISABLED),
              "the list, Clear Messages and Reset and DONE stay enabled")
        run.screenshot("tavrine-no-defaults.png")
        run.press_done_and_wait()
    finally:
        run.stop()


def whole_run_with_sample_settings():
    run = Run("sample", {name: None for name in SAMPLE_FILES})
    overrides = os.path.join(run.dir, "Tavrine.overrides")
    try:
        check(run.messages() == [], "with the sample settings the list starts empty")
        check(run.text("Location of dynamic_vehicles.sqf file:") == " ",
              "the distribution path box shows a single blank")
        check(not run.enabled("Show Map"), "Show Map is disabled before a build")
        check(enabled_inputs(run) == sorted(["Location of dynamic_vehicles.sqf file:", "SELECT"]),
              "ready for SELECT (enabled: %r)" % enabled_inputs(run))

        run.click(run.control("SELECT"))
        distribution = os.path.join(run.dir, "dynamic_vehicles.sqf")
        run.answer_file_dialog(distribution, "Open")
        wait_for(lambda: run.enabled("Vehicles to generate:"), "SELECT to open the count")
        check(run.text("Location of dynamic_vehicles.sqf file:") == distribution,
              "the chosen path is shown")

        # Enough vehicles for the map picture to show the spread and the mix.
        run.type_into(run.control("Vehicles to generate:"), "400")
        wait_for(lambda: run.enabled("Build SQL"), "Build SQL to be enabled")
        output = os.path.join(run.dir, run.text("Output File Name:") + ".sql")
        run.click(run.control("Build SQL"))
        wait_for(lambda: run.messages()[-1:] == ["Spawned 400 vehicles."],
                 "the list to end with \"Spawned 400 vehicles.\"", timeout=60)
        check(os.path.isfile(output) and os.path.getsize(output) > 0,
              "the SQL file %s was written" % output)
        run.screenshot("tavrine-after-build.png")
        run.window_shot(CAPTION, "tavrine-window.png")
        show_map_and_save_picture(run)

        cancel_long_build(run, output)

        run.press_done_and_wait()
        with open(overrides, "rb") as rewritten:
            content = rewritten.read()
        check(content == b"[DEFAULT_OUTPUT_FILENAME] = tavrine_spawn\r\n[END]\r\n",
              "the override file was rewritten with its changed entry (got %r)" % content)
    finally:
        run.stop()


def cancel_long_build(run, output):
    """A count far too large: the progress dialog shows, Cancel stops the build, the earlier
    file of the same name stays byte for byte and nothing else lands in the folder."""
    with open(output, "rb") as earlier_file:
        earlier = earlier_file.read()
    names_before = sorted(os.listdir(run.dir))
    run.type_into(run.control("Vehicles to generate:"), LONG_BUILD_COUNT)
    wait_for(lambda: run.text("Vehicles to generate:") == LONG_BUILD_COUNT, "the long count")
    run.click(run.control("Build SQL"))
    progress = wait_for(run.progress_dialog, "the progress dialog", timeout=30)
    run.screenshot("tavrine-progress.png")
    run.click(run.control("Cancel", progress, pyatspi.ROLE_PUSH_BUTTON))
    cancelled = "Cancelled writing SQL file %s -- nothing was written." % output
    wait_for(lambda: run.last_message() == cancelled, "the cancelled line", timeout=60)
    check(run.progress_dialog() is None, "the progress dialog is gone")
    check(not run.last_message().startswith("Spawned"), "no Spawned line after Cancel")
    with open(output, "rb") as kept:
        check(kept.read() == earlier, "the earlier SQL file is byte for byte as it was")
    check(sorted(os.listdir(run.dir)) == names_before,
          "nothing new in the folder (got %r)" % sorted(os.listdir(run.dir)))
    check(run.enabled("Build SQL"), "the form is ready to build again")


def show_map_and_save_picture(run):
    """After a build: "Show Map" opens the map window; "Save Picture…" writes a PNG through the
    real file dialog; Escape closes the map window again."""
    check(run.enabled("Show Map"), "Show Map is enabled after the build")
    run.click(run.control("Show Map"))
    map_window = wait_for(run.map_window, "the map window")
    time.sleep(1)  # the first picture is drawn once the window is shown
    run.window_shot(MAP_CAPTION, "tavrine-map-window.png")

    picture = os.path.join(run.dir, "saved map.png")
    run.click(run.control("Save Picture\u2026", map_window))
    run.answer_file_dialog(picture, "Save")
    wait_for(lambda: os.path.isfile(picture), "the saved picture", timeout=30)
    with open(picture, "rb") as saved:
        header = saved.read(24)
    check(header[:8] == b"\x89PNG\r\n\x1a\n", "the saved picture is a PNG")
    canvas = run.control("Map picture", map_window).queryComponent().getExtents(
        pyatspi.WINDOW_COORDS)
    size = (int.from_bytes(header[16:20], "big"), int.from_bytes(header[20:24], "big"))
    check(size == (canvas[2], canvas[3]),
          "the saved picture is the map as the window shows it (%r, shown %r)" % (size, canvas))
    said = wait_for(lambda: pyatspi.findDescendant(
        map_window, lambda a: a.getRole() in LABEL_ROLES and a.name == "Saved " + picture),
        "the map window to say where it saved the picture", timeout=30)
    check(said is not None, "the map window says where it saved the picture")
    shutil.copy2(picture, os.path.join(ARTIFACT_DIR, "tavrine-map.png"))

    run.click(run.control("Map picture", map_window))
    xdotool("key", "Escape")
    wait_for(lambda: run.map_window() is None, "the map window to close", timeout=30)


def ground_of_mask(path):
    """The mask's pixels as (width, height, bytes of RGB), read by ImageMagick."""
    size = subprocess.run(["identify", "-format", "%w %h", path], check=True,
                          capture_output=True, text=True).stdout.split()
    rgb = subprocess.run(["convert", path, "-depth", "8", "rgb:-"], check=True,
                         capture_output=True).stdout
    return int(size[0]), int(size[1]), rgb


GROUND_COLOURS = {"land": (255, 255, 255), "water": (0, 0, 255), "nowhere": (0, 0, 0)}


def ground_of_pixel(pixel):
    """The ground an image editor's colour paints: the nearest of white, blue and black, so that
    the sample's zone colours (an airfield's grey, a harbour's blue) count as land and water."""
    return min(GROUND_COLOURS,
               key=lambda ground: sum((a - b) ** 2 for a, b in zip(pixel, GROUND_COLOURS[ground])))


def build_with_sample_mask():
    """The sample mask, map image and a spacing turned on in the override file: every vehicle of
    the build stands on its ground as the mask paints it (boats and rafts on water, the rest on
    land), and the map window shows the map image beneath the marks."""
    files = {name: None for name in SAMPLE_FILES + ["map_mask.png", "map_image.png"]}
    files["Tavrine.overrides"] = (b"[MAP_MASK_FILE] = map_mask.png\r\n"
                                  b"[MAP_IMAGE_FILE] = map_image.png\r\n"
                                  b"[MIN_VEHICLE_SPACING] = 8\r\n[END]\r\n")
    run = Run("mask", files)
    try:
        run.click(run.control("SELECT"))
        run.answer_file_dialog(os.path.join(run.dir, "dynamic_vehicles.sqf"), "Open")
        wait_for(lambda: run.enabled("Vehicles to generate:"), "SELECT to open the count")
        run.type_into(run.control("Vehicles to generate:"), "2000")
        wait_for(lambda: run.enabled("Build SQL"), "Build SQL to be enabled")
        output = os.path.join(run.dir, run.text("Output File Name:") + ".sql")
        run.click(run.control("Build SQL"))
        wait_for(lambda: run.messages()[-1:] == ["Spawned 2000 vehicles."],
                 "the list to end with \"Spawned 2000 vehicles.\"", timeout=60)
        mask_path = os.path.join(run.dir, "map_mask.png")
        said = [line for line in run.messages() if line.startswith("Ground mask ")]
        check(said[:1] == ["Ground mask %s: land 42.8%%, water 56.0%%, nowhere 1.2%% of the map "
                           "range; minimum spacing 8." % mask_path],
              "the list says what the mask gives before the rows (got %r)" % said)
        width, height, rgb = ground_of_mask(mask_path)
        with open(output, encoding="utf-8") as sql:
            rows = re.findall(r"^\t\(\d+, \d+, 11, '((?:[^']|'')*)', .*?'\[\d+,\[([-\d.]+),"
                              r"([-\d.]+),0\.0\]\]'", sql.read(), re.M)
        misplaced = []
        for name, x, y in rows:
            column = min(width - 1, max(0, int(float(x) / 15360.0 * width)))
            row = min(height - 1, max(0, int((15360.0 - float(y)) / 15360.0 * height)))
            pixel = rgb[(row * width + column) * 3:(row * width + column) * 3 + 3]
            water = name.startswith(("Boat_", "Raft_"))
            if ground_of_pixel(pixel) != ("water" if water else "land"):
                misplaced.append((name, x, y, pixel))
        check(len(rows) == 2000 and not misplaced,
              "all %d vehicles stand on their ground (misplaced: %r)" % (len(rows), misplaced[:5]))

        run.click(run.control("Show Map"))
        map_window = wait_for(run.map_window, "the map window")
        background = run.control("Background", map_window)
        check(background is not None and
              background.getState().contains(pyatspi.STATE_CHECKED),
              "the map window shows its background and can hide it")
        time.sleep(1.0)
        run.window_shot(MAP_CAPTION, "tavrine-map-with-mask.png")
        run.click(run.control("Map picture", map_window))
        xdotool("key", "Escape")
        wait_for(lambda: run.map_window() is None, "the map window to close", timeout=30)
        run.press_done_and_wait()
    finally:
        run.stop()


def override_file_without_changes_stays():
    unchanged = b"// nothing to override\n[END]\n"
    files = {name: None for name in SAMPLE_FILES}
    files["Tavrine.overrides"] = unchanged
    run = Run("no-changes", files)
    overrides = os.path.join(run.dir, "Tavrine.overrides")
    os.utime(overrides, (946684800, 946684800))
    try:
        check(enabled_inputs(run) == sorted(["Location of dynamic_vehicles.sqf file:", "SELECT"]),
              "an empty override file still opens ready for SELECT")
        run.press_done_and_wait()
        with open(overrides, "rb") as kept:
            content = kept.read()
        check(content == unchanged and os.path.getmtime(overrides) == 946684800,
              "an override file without changed entries is left as it was")
    finally:
        run.stop()


def main():
    os.makedirs(RUNS_DIR, exist_ok=True)
    for scenario in (no_defaults_file, whole_run_with_sample_settings, build_with_sample_mask,
                     override_file_without_changes_stays):
        print("--", scenario.__name__, flush=True)
        try:
            scenario()
        except Exception as error:  # report and go on with the next scenario
            check(False, "%s: %s" % (scenario.__name__, error))
    if failures:
        print("%d check(s) failed" % len(failures))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
