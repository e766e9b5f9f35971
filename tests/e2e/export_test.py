"""The built program's --export=csv and --export=json read back by Python's
own csv and json modules, each pilot against the stats sheet that a run
files for the same roster (in UTF-8); and bad rosters, which write nothing
on standard output.

Usage: export_test.py CASE PROGRAM
"""
import csv
import io
import json
import os
import re
import signal
import subprocess
import sys
import tempfile
import time

PROGRAM = None


def record(name=b"", side=0, rank=0, status=0, aircraft=0, last=0, missions=1, squadron=0, joined=0,
           french=0, inquiries=0, decorations=(0,) * 9, points=0, personal=(0, 0, 0), unit=(0, 0, 0),
           friendly=0, losses=0, aces=()):
    """One 124-byte pilot record, each field at its position counted from 1."""
    r = bytearray(124)

    def put(position, value):
        r[position - 1] = value

    def word(position, value):
        value &= 0xFFFF
        put(position, value & 0xFF)
        put(position + 1, value >> 8)

    r[0:16] = name.ljust(16, b"\0")
    put(18, side)
    put(19, rank)
    put(20, status)
    put(21, aircraft)
    put(24, last)
    put(26, missions)
    put(31, squadron)
    put(33, joined)
    put(39, french)
    put(41, inquiries)
    r[41:50] = bytes(decorations)
    word(80, points)
    word(84, personal[0])
    put(86, personal[1])
    put(88, personal[2])
    word(90, unit[0])
    put(92, unit[1])
    put(94, unit[2])
    put(96, friendly)
    put(98, losses)
    for position in aces:
        put(position, 1)
    return bytes(r)


def roster(records, count=None):
    return bytes([0, 0, len(records) if count is None else count, 0]) + b"".join(records)


# Both sides and a side outside them, every status and one outside the
# table, names with commas, quotes, code-page letters and control bytes,
# empty slots, values outside the tables, decorations with bars, ace kills.
PILOTS = [
    record(b"Smith, \"Ace\"", side=1, rank=2, status=0, aircraft=7, last=30, missions=112, squadron=25,
           joined=18, french=0, inquiries=2, decorations=(1, 3, 1, 1, 1, 1, 2, 1, 1), points=9840,
           personal=(31, 4, 0), unit=(212, 19, 1), friendly=1, losses=27, aces=(100, 121, 108)),
    record(missions=0, status=3),
    record(b"J\x81rgen M\x84rz\0\0  ", side=0, rank=3, status=3, aircraft=1, last=34, missions=5,
           squadron=33, joined=20, decorations=(1, 1, 2, 1, 0, 1, 0, 0, 0), points=300, unit=(-2, 0, 0),
           aces=(124, 100)),
    record(b"\x1b[2J\r\n\x0c\x7f\xc9\xcd", side=2, rank=1, status=7, aircraft=12, last=40, missions=9,
           squadron=40, joined=50, french=4, decorations=(2, 1, 1, 0, 0, 0, 0, 0, 0), aces=(110,)),
    record(b"Ned Tolliver", side=1, rank=0, status=1, aircraft=200, last=35, missions=41, squadron=3,
           joined=30, french=3, decorations=(7, 3, 0, 1, 0, 0, 9, 1, 0), points=65535, personal=(-1, 0, 0)),
    record(b"Fritz", side=0, rank=9, status=2, aircraft=17, last=0, missions=3, squadron=2, joined=36),
    record(missions=0),
]


def run(arguments, folder, keys=b""):
    return subprocess.run([PROGRAM] + arguments, cwd=folder, input=keys, capture_output=True, timeout=30)


def fail(message):
    print(message, file=sys.stderr)
    sys.exit(1)


def check(condition, message):
    if not condition:
        fail(message)


def sheets_of(folder, pilots):
    """The stats sheets that a run files in UTF-8, one list of lines each."""
    keys = b"l\nf\nsheets.txt\n" + b"y\n\n" * pilots
    result = run(["--encoding=utf-8"], folder, keys)
    check(result.returncode == 0, "the run failed: %r" % result.stderr)
    with open(os.path.join(folder, "SHEETS.TXT"), encoding="utf-8", newline="") as f:
        text = f.read()
    return [sheet.strip("\n").split("\n") for sheet in text.split("\f")]


def is_number(value):
    """A number, or in CSV the digits of one: no table's text is digits."""
    return not isinstance(value, str) or value.lstrip("-").isdigit()


def shown(value):
    """A named value as the sheet shows it: the text, or "?" for a number."""
    return "?" if is_number(value) else value


def after(lines, heading):
    """The lines after a heading, up to the next empty line."""
    if heading not in lines:
        return []
    start = lines.index(heading) + 1
    end = lines.index("", start) if "" in lines[start:] else len(lines)
    return lines[start:end]


def bars_text(bars):
    return "NONE" if bars == 0 else "  %d" % bars


def compare(pilot, sheet, in_csv):
    """Every column of one exported pilot against his stats sheet."""
    def line(pattern):
        for text in sheet:
            match = re.fullmatch(pattern, text)
            if match:
                return match
        fail("no line %r in the sheet of %r:\n%s" % (pattern, pilot["name"], "\n".join(sheet)))

    number = (lambda value: str(value)) if in_csv else (lambda value: value)
    head = "Stats for the pilot %s %s" % (shown(pilot["rank"]), pilot["name"])
    check(sheet[0].rstrip(" ") == head, "%r against %r" % (sheet[0], head))
    check(sheet[1] == "flying with %s since %s and stationed at %s." % (
        shown(pilot["squadron"]), shown(pilot["joined"]),
        "?" if pilot["aerodrome"] in (None, "") else pilot["aerodrome"]), sheet[1])
    phrase = line(r"This pilot's (?:current|last) aircraft (?:is|was) (.*)\.").group(1)
    aircraft = pilot["aircraft"]
    if not is_number(aircraft):
        check(phrase in ("a " + aircraft, "an " + aircraft, aircraft), "%r against %r" % (phrase, aircraft))
    else:
        check(phrase == "a ", "%r for an aircraft without a name" % phrase)
    status = line(r"Status: (.*?) +Missions Flown: +(\d+) ")
    check(status.group(1) == shown(pilot["status"]) and number(int(status.group(2))) == pilot["missions"],
          status.group(0))
    check(line(r"Last Mission Flown in (.*)").group(1) == shown(pilot["last_mission"]), pilot["last_mission"])
    check(number(int(line(r"Points Awarded: +(\d+) ").group(1))) == pilot["points"], "points")
    unit = sheet[sheet.index("Unit Victories ------------") + 2].split()
    personal = sheet[sheet.index("Personal Victories ----------") + 2].split()
    for counts, kind in ((unit, "unit"), (personal, "personal")):
        for value, column in zip(counts, ("aircraft", "balloons", "zeppelins")):
            check(number(int(value)) == pilot["%s_%s" % (kind, column)], "%s %s" % (kind, column))
    check(number(int(line(r"Unit Losses = +(\d+) ").group(1))) == pilot["unit_losses"], "losses")
    check(number(int(line(r"Number of friendly A/C shot down is +(\d+) ").group(1))) ==
          pilot["friendly_aircraft"], "friendly")
    check(number(int(line(r"Number of Board\(s\) of Inquiry faced is +(\d+) ").group(1))) ==
          pilot["inquiries"], "inquiries")
    french = [re.fullmatch(r"Number of missions flown with French units is (NONE| \d+)", t) for t in sheet]
    french = [m.group(1) for m in french if m]
    if pilot["french_missions"] in (None, ""):
        check(french == [], "French missions for a German")
    else:
        check(french == ["NONE" if int(pilot["french_missions"]) == 0 else " %s" % pilot["french_missions"]],
              french)

    listed = [t for t in after(sheet, "Decorations:") if not t.startswith("AWARD")]
    if in_csv:
        awards = []
        for entry in pilot["decorations"].split("; ") if pilot["decorations"] else []:
            match = re.fullmatch(r"(.*) \(bars (\d+)\)", entry)
            awards.append((match.group(1), int(match.group(2))) if match else (entry, None))
        aces = pilot["aces"].split("; ") if pilot["aces"] else []
    else:
        awards = [(d["award"], d["bars"]) for d in pilot["decorations"]]
        aces = pilot["aces"]
    expected = [award if bars is None else award.ljust(29) + bars_text(bars) for award, bars in awards]
    check(listed == expected, "%r against %r" % (listed, expected))
    check(after(sheet, "Enemy Aces Killed thus far in this campaign:") == aces, aces)


def csv_and_json_read_back_as_the_stats_sheets():
    with tempfile.TemporaryDirectory() as folder:
        game = os.path.join(folder, "game")
        os.mkdir(game)
        data = roster(PILOTS)
        with open(os.path.join(game, "ROSTER.DAT"), "wb") as f:
            f.write(data)
        slots = [n + 1 for n, r in enumerate(PILOTS) if r[25] != 0]
        sheets = sheets_of(game, len(slots))
        check(len(sheets) == len(slots), "%d sheets" % len(sheets))

        exported = run(["-C", "game", "--export=csv"], folder)
        check(exported.returncode == 0 and exported.stderr == b"", exported.stderr)
        rows = list(csv.DictReader(io.StringIO(exported.stdout.decode("utf-8"), newline="")))
        check([int(row["slot"]) for row in rows] == slots, [row["slot"] for row in rows])
        for row, sheet in zip(rows, sheets):
            compare(row, sheet, True)

        exported = run(["--export=json", "-C", "game"], folder)
        check(exported.returncode == 0 and exported.stderr == b"", exported.stderr)
        pilots = json.loads(exported.stdout.decode("utf-8"))
        check([p["slot"] for p in pilots] == slots, [p["slot"] for p in pilots])
        for pilot, sheet in zip(pilots, sheets):
            compare(pilot, sheet, False)
        check([list(p.keys()) for p in pilots] == [list(rows[0].keys())] * len(pilots), "the keys")
        # The sides as words, a side outside them as its number.
        check([p["side"] for p in pilots] == ["allied", "german", 2, "allied", "german"], "sides")
        check(pilots[2]["name"] == "\u2190[2J\u266a\u25d9\u2640\u2302\u2554\u2550", pilots[2]["name"])
        check(b"\x1b" not in exported.stdout and b"\r" not in exported.stdout, "a control byte")
        with open(os.path.join(game, "ROSTER.DAT"), "rb") as f:
            check(f.read() == data, "the roster changed")


def a_bad_roster_writes_nothing():
    cases = [("missing", None), ("empty", b""), ("no count", b"\0\0"),
             ("count beyond the records", roster(PILOTS[:2], count=3)),
             ("cut in the aces", roster(PILOTS[:1])[:-5])]
    for what, data in cases:
        for export in ("--export=csv", "--export=json"):
            with tempfile.TemporaryDirectory() as folder:
                if data is not None:
                    with open(os.path.join(folder, "ROSTER.DAT"), "wb") as f:
                        f.write(data)
                result = run([export], folder)
                check(result.returncode == 1, "%s: exit %d" % (what, result.returncode))
                check(result.stdout == b"", "%s: %r on standard output" % (what, result.stdout))
                line = result.stderr.decode("utf-8")
                check(line.startswith("roster-report: ") and line.count("\n") == 1, "%s: %r" % (what, line))
                check(sorted(os.listdir(folder)) == ([] if data is None else ["ROSTER.DAT"]), what)
                if data is not None:
                    with open(os.path.join(folder, "ROSTER.DAT"), "rb") as f:
                        check(f.read() == data, "%s: the roster changed" % what)


def state_of(pid):
    """The process's state letter as Linux's /proc tells it; None elsewhere."""
    try:
        with open("/proc/%d/stat" % pid) as stat:
            return stat.read().rsplit(")", 1)[1].split()[0]
    except OSError:
        return None


def an_ending_signal_ends_a_write_nobody_reads():
    """A full roster's JSON fills a pipe that is never read: SIGTERM, sent to
    this program alone by its pid, ends the run by that signal."""
    with tempfile.TemporaryDirectory() as folder:
        with open(os.path.join(folder, "ROSTER.DAT"), "wb") as f:
            f.write(roster([PILOTS[0]] * 255))
        reader, writer = os.pipe()
        try:
            program = subprocess.Popen([PROGRAM, "--export=json"], cwd=folder, stdout=writer,
                                       stderr=subprocess.DEVNULL)
            os.close(writer)
            writer = None
            # The pipe holds 64 KiB, the document some 200: the program
            # sleeps in its wait for the reader once the pipe is full.
            deadline = time.monotonic() + 10
            while time.monotonic() < deadline and state_of(program.pid) not in ("S", None):
                time.sleep(0.05)
            time.sleep(0.2)
            check(program.poll() is None, "the program did not wait for its reader")
            program.send_signal(signal.SIGTERM)
            try:
                status = program.wait(timeout=10)
            except subprocess.TimeoutExpired:
                program.kill()
                program.wait()
                fail("SIGTERM did not end the write")
            check(status == -signal.SIGTERM, "exit status %d" % status)
        finally:
            os.close(reader)
            if writer is not None:
                os.close(writer)


if __name__ == "__main__":
    PROGRAM = os.path.abspath(sys.argv[2])
    globals()[sys.argv[1]]()
