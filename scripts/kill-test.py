#!/usr/bin/env python3
"""Kills the real game with SIGKILL at random moments and checks every reload.

    xvfb-run -a -s "-screen 0 1280x1024x24" python3 scripts/kill-test.py [--kills 300] [--workers 3]

Each worker plays one saved game in its own data folder: it starts the game,
kills it after a random time (0 to 12 s, so also during start-up and in the
middle of writes), then reads the save as the game would (the newer of the two
files) and starts again from there. For every kill it measures how much play
the reload lost: the seconds of play since the newest save that reached the
disk, seen by watching the file (the game also writes it once a second of its
own time, which counts those seconds). A loss of more than one save interval
(5 s) counts as a failure, and so does a reload that finds no save at all or
loses a save that was already on disk. Not part of CI: it takes a quarter of an hour.
"""
import argparse
import os
import random
import shutil
import signal
import struct
import subprocess
import sys
import tempfile
import threading
import time
import zlib

SAVE_INTERVAL = 5.0
MAIN, BACKUP = "persistentDict.sav", "persistentDictBackup.sav"


# --- the save file's byte form (see store/PersistentDictCodec.h) ---

def encode(ints, strings, int_lists):
    def text(s):
        b = s.encode()
        return struct.pack("<I", len(b)) + b

    payload = b""
    payload += bytes([1]) + struct.pack("<I", len(ints)) + b"".join(text(k) + struct.pack("<i", v) for k, v in ints.items())
    payload += bytes([3]) + struct.pack("<I", len(strings)) + b"".join(text(k) + text(v) for k, v in strings.items())
    payload += bytes([4]) + struct.pack("<I", len(int_lists)) + b"".join(
        text(k) + struct.pack("<I", len(v)) + b"".join(struct.pack("<i", x) for x in v) for k, v in int_lists.items())
    head = b"QHPD" + struct.pack("<II", 1, len(payload)) + payload
    return head + struct.pack("<I", zlib.crc32(head) & 0xFFFFFFFF)


def decode(data):
    """The int and text maps of a save, or None when it does not decode."""
    if len(data) < 16 or data[:4] != b"QHPD":
        return None
    version, n = struct.unpack_from("<II", data, 4)
    if version != 1 or len(data) != 16 + n:
        return None
    if struct.unpack_from("<I", data, 12 + n)[0] != zlib.crc32(data[:12 + n]) & 0xFFFFFFFF:
        return None
    pos, end = 12, 12 + n
    out = {"int": {}, "str": {}}

    def u32():
        nonlocal pos
        v = struct.unpack_from("<I", data, pos)[0]
        pos += 4
        return v

    def text():
        nonlocal pos
        size = u32()
        s = data[pos:pos + size].decode()
        pos += size
        return s

    while pos < end:
        tag = data[pos]
        pos += 1
        for _ in range(u32()):
            key = text()
            if tag == 1:
                out["int"][key] = struct.unpack_from("<i", data, pos)[0]
                pos += 4
            elif tag == 2:
                pos += 4
            elif tag == 3:
                out["str"][key] = text()
            elif tag in (4, 5):
                count = u32()
                pos += 4 * count
            elif tag == 6:
                for _ in range(u32()):
                    text()
    return out


def load(folder):
    """What the game loads: of two good files the one with the later clock mark
    (the main file when the marks are equal), else the one that decodes, else nothing."""
    records = []
    for name in (MAIN, BACKUP):
        try:
            with open(os.path.join(folder, name), "rb") as f:
                records.append(decode(f.read()))
        except OSError:
            records.append(None)
    main, backup = records
    if main is not None and backup is not None:
        # The marks are 32-bit clock values: their distance is counted modulo 2^32.
        later = (backup["int"].get("last_system_time", 0) - main["int"].get("last_system_time", 0)) % 2**32
        if 0 < later < 2**31:
            return backup
    return main if main is not None else backup


def mtime(path):
    try:
        return os.stat(path).st_mtime_ns
    except OSError:
        return None


class Worker:
    def __init__(self, binary, kills, seed, results, lock):
        self.binary, self.kills, self.results, self.lock = binary, kills, results, lock
        self.random = random.Random(seed)
        self.folder = tempfile.mkdtemp(prefix="qh-kill-")
        with open(os.path.join(self.folder, MAIN), "wb") as f:
            f.write(encode({"have_save": 1, "tutorial_step": 8, "gold": 100, "last_system_time": int(time.time())},
                           {"money": "1000"},
                           {"gpu_levels": [1, 1, 1, 1, 0, 0], "power_supply_levels": [1, 0, 0, 0, 0, 0],
                            "cooling_levels": [1, 0, 0, 0, 0, 0]}))

    def launch(self):
        env = dict(os.environ, QUERNHOLD_DATA_DIR=self.folder)
        return subprocess.Popen([self.binary], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

    def play(self, seconds):
        """Runs the game for `seconds`, kills it and reads what a reload finds.

        Returns (seconds of game time lost, of wall time lost, what went wrong or None)."""
        before = int(load(self.folder)["str"].get("money", "0"))
        main = os.path.join(self.folder, MAIN)
        old = mtime(main)
        started = saved_at = None
        seen = before  # the money of the newest save seen on disk
        # Whole seconds of the game's own time since that save: its clock check
        # writes the file once a second with a new clock mark.
        ticks, mark = -1, None
        game = self.launch()
        launched = time.monotonic()
        # The first write of the main file comes with the second frame: play
        # begins there. Money reaches the file only with a save of the game.
        while time.monotonic() - launched < seconds:
            stamp = mtime(main)
            if stamp != old:
                old = stamp
                now = time.monotonic()
                started = started or now
                record = load(self.folder)
                money = int(record["str"].get("money", "0")) if record else seen
                if record and record["int"].get("last_system_time") != mark:
                    mark = record["int"].get("last_system_time")
                    ticks += 1
                if money != seen:
                    seen, saved_at, ticks = money, now, 0
            time.sleep(0.01)
        end = time.monotonic()
        game.send_signal(signal.SIGKILL)
        game.wait()

        record = load(self.folder)
        if record is None or record["int"].get("have_save") != 1:
            return float("inf"), float("inf"), "no saved game to load"
        after = int(record["str"].get("money", "-1"))
        if after < seen:
            return float("inf"), float("inf"), f"a save on disk was lost: money {after} after {seen}"
        if started is None:
            return 0.0, 0.0, None
        return float(max(ticks, 0)), end - (saved_at or started), None

    def run(self):
        for _ in range(self.kills):
            result = self.play(self.random.uniform(0.0, 12.0))
            with self.lock:
                self.results.append(result)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--kills", type=int, default=300)
    parser.add_argument("--workers", type=int, default=3)
    parser.add_argument("--binary", default=os.path.join(os.path.dirname(__file__), "..", "build", "src", "app",
                                                          "quernhold"))
    args = parser.parse_args()
    if not os.environ.get("DISPLAY"):
        sys.exit("kill-test: needs an X display (run it under xvfb-run)")

    # A copy, so that a rebuild while the test runs cannot pull the program away.
    scratch = tempfile.mkdtemp(prefix="qh-kill-bin-")
    binary = shutil.copy2(args.binary, os.path.join(scratch, "quernhold"))
    results, lock = [], threading.Lock()
    workers = [Worker(binary, args.kills // args.workers + (i < args.kills % args.workers), i, results, lock)
               for i in range(args.workers)]
    threads = [threading.Thread(target=w.run) for w in workers]
    for t in threads:
        t.start()
    for t in threads:
        t.join()
    for w in workers:
        shutil.rmtree(w.folder, ignore_errors=True)
    shutil.rmtree(scratch, ignore_errors=True)

    for problem in sorted({p for *_, p in results if p}):
        print("reload failed:", problem)
    game = sorted(g for g, _, _ in results if g != float("inf"))
    wall = sorted(w for _, w, _ in results if w != float("inf"))
    failed = sum(1 for g, _, _ in results if g > SAVE_INTERVAL)
    print(f"kills: {len(results)}")
    print(f"reloads that found no save or lost a save already on disk: {len(results) - len(game)}")
    print(f"play lost at a reload, in whole seconds of the game's own time: median {game[len(game) // 2]:.0f}, "
          f"largest {max(game, default=0.0):.0f}")
    print(f"  in wall-clock seconds (slow frames under load stretch these): median {wall[len(wall) // 2]:.2f}, "
          f"largest {max(wall, default=0.0):.2f}")
    print(f"reloads that lost more than one save interval ({SAVE_INTERVAL:.0f} s of play): {failed}")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
