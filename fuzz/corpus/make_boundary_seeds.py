#!/usr/bin/env python3
"""Writes the seeds that put a token, the end-of-file mark 1Ah and the line
ends across the boundaries of the reader's blocks, for the text_reader,
judgement and protocols harnesses, each in its own input layout (see the
head of each harness). The reader keeps the unread tail of a block in front
of the next one, so what matters is how many bytes of a token stand in front
of the boundary (0 to 64, a real token's limit) and where the token ends:
the seeds place a token starting at every such amount in front of a
boundary, and ending a byte in front of it, at it, or a few bytes past it,
besides tokens of exactly the limit and one byte longer, tokens with an
invalid byte at the boundary, and a mark or the end of the file directly
behind a token there.

The 128-byte blocks are read whole; the 64 KiB blocks meet their
boundaries where the harness's host gives fewer bytes than asked, which a
reader meets as it meets the end of a block.

    fuzz/corpus/make_boundary_seeds.py [--into FOLDER]

rewrites every seed whose name begins with "cut-" in the three corpora and
leaves the other seeds alone. The seeds are committed; run it again only to
change them. With --into, the corpora are FOLDER/text_reader,
FOLDER/judgement and FOLDER/protocols instead, made where missing, which is
how a test holds the committed seeds to what this script writes.
"""

import itertools
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
PREFIX = "cut-"

REAL_LIMIT = 64
INTEGER_LIMIT = 32
# Where a token ends, counted from the boundary: one byte in front of it (the
# boundary's last byte is the blank behind the token), at it, and up to three
# bytes past it.
ENDS = (-1, 0, 1, 2, 3)
# The amounts kept in front of the boundary for the rarer shapes: the edges
# of a word, of the integer limit and of the real limit.
SOME_KEPT = (0, 1, 2, 3, 7, 8, 9, 15, 16, 17, 31, 32, 33, 47, 48, 62, 63, 64)


def lengths(kept, limit):
    """Token lengths for `kept` bytes in front: each end of ENDS, the limit
    and one byte more."""
    found = sorted({kept + end for end in ENDS} | {limit, limit + 1})
    return [length for length in found if 1 <= length <= limit + 1]


def real_token(length, form):
    """A valid real of `length` bytes; `form` picks the shape, so that short
    decimals, long fractions and long integers all meet the boundary."""
    if length == 1:
        return b"7"
    if form % 3 == 0:
        return (b"0." + b"1234567890" * 7)[:length]
    if form % 3 == 1:
        return (b"9876543210" * 7)[:length]
    return b"0" * (length - 2) + b"25"


def integer_token(length, form):
    """A valid integer of `length` bytes: leading zeros keep any length in
    range, a sign or a hexadecimal form now and then."""
    digits = b"1234567"
    if form % 4 == 3 and length >= 3:
        return b"$" + b"0" * (length - 3) + b"1F"
    if form % 4 == 1 and length >= 2:
        body = (b"0" * length + digits)[-(length - 1):]
        return b"-" + body
    return (b"0" * length + digits)[-length:]


def invalid(token, at, form):
    """`token` with the byte at `at` made one that no number holds."""
    bad = (b"x", b"\x80", b"/", b"\xff")[form % 4]
    return token[:at] + bad + token[at + 1:]


def with_split(answer, output, pad_output=False):
    """The harness's split byte for files `answer` and `output`, and the files
    with trailing blanks where the split needs them: the answer is the first
    size * split / 255 bytes. The blanks go behind the answer's last line,
    which is never read, or behind the output's end, which reads as the end."""
    for padding in range(0, 600):
        a = answer + (b"" if pad_output else b" " * padding)
        o = output + (b" " * padding if pad_output else b"")
        total = len(a) + len(o)
        for split in range(1, 255):
            if total * split // 255 == len(a):
                return split, a, o
    raise SystemExit("no split for a seed")


# ---------------------------------------------------------------- text_reader

OPS = {"int": 0, "real": 1, "endline": 2, "seekline": 3, "seekfile": 4, "line": 9}
READER_MAX = 2048
HEADER = 9


class ReaderCase:
    """One token at a boundary: its bytes and the operations that read it."""

    def __init__(self, prefix, token, suffix, kept, ops, lines_between=True):
        self.prefix, self.token, self.suffix, self.kept, self.ops = prefix, token, suffix, kept, ops
        # Whether the blanks in front may hold a line end.
        self.lines_between = lines_between


def reader_token_cases(kind):
    prefixes = (b" ", b"\r\n", b"\t", b"  ", b"")
    suffixes = (b"\r\n", b" \r\n", b"\t\r\n", b"\0 \r", b"\r")
    cases = []
    limit = REAL_LIMIT if kind == "real" else INTEGER_LIMIT
    read = "real" if kind == "real" else "int"
    form = 0
    for kept in range(0, limit + 2 if kind == "integer" else limit + 1):
        for length in lengths(kept, limit):
            form += 1
            token = real_token(length, form) if kind == "real" else integer_token(length, form)
            ops = [read] * (2 if length > limit else 1)
            ops += ["seekline", "endline", "line"] if form % 2 else ["line", "seekfile"]
            cases.append(ReaderCase(prefixes[form % len(prefixes)], token, suffixes[form % len(suffixes)], kept, ops))
    return cases


def reader_invalid_cases():
    cases = []
    form = 0
    for kind, limit in (("real", REAL_LIMIT), ("int", INTEGER_LIMIT)):
        for kept in SOME_KEPT:
            if kept > limit + 1:
                continue
            for at in (kept - 1, kept):
                length = min(kept + 3, limit)
                if not 0 <= at < length:
                    continue
                form += 1
                token = real_token(length, form) if kind == "real" else integer_token(length, form)
                cases.append(ReaderCase(b" ", invalid(token, at, form), b" \r\n", kept,
                                        [kind, "seekline", "endline", "line"]))
    return cases


def reader_line_end_cases(line_feed_rule):
    """A line end at every place around the boundary: the pair split by it,
    whole in front of it or behind it, a lone CR, an LF alone (a line end
    only under the LF rule) and an LF behind a CR that the boundary parts
    from it, which ends no second line. `kept` is how many of its bytes
    stand in front of the boundary."""
    cases = []
    ends = [b"\r\n", b"\r"] + ([b"\n"] if line_feed_rule else [])
    for end, kept in itertools.product(ends, range(0, 4)):
        # A value, the line end (behind blanks that the boundary cuts, in
        # the second case), and the next line's value.
        ops = ["int", "seekline", "line", "endline", "line", "int", "seekline", "endline"]
        cases.append(ReaderCase(b"7", end, b"8\r\n", kept, ops, lines_between=False))
        cases.append(ReaderCase(b"7", b"   " + end, b" 8 \r\n", kept + 3, ops, lines_between=False))
    return cases


def reader_endings():
    """A mark or the end of the file directly behind a token: at the
    boundary's last byte, at its first, and one byte past it."""
    endings = []
    for kept in (1, 2, 7, 8, 9, 31, 32, 33, 63, 64):
        for offset in (-1, 0, 1):
            length = kept + offset
            if not 1 <= length <= REAL_LIMIT:
                continue
            read = "int" if length <= INTEGER_LIMIT and kept % 2 else "real"
            token = integer_token(length, kept) if read == "int" else real_token(length, kept)
            mark = offset != 1 or kept % 3 != 0
            behind = b"\x1a 9\r\n12" if mark else b""
            endings.append(ReaderCase(b" ", token, behind, kept, [read, read, "seekline", "seekfile", "endline",
                                                                 "line", "int"]))
    return endings


def op_bytes(names):
    # Every operation ends its statement, so that an invalid token's code
    # stops nothing behind it.
    return bytes(0x80 | OPS[name] for name in names)


def place(file, case, boundary):
    """The case's bytes with its token's start `case.kept` bytes in front of
    `boundary`, over blanks from the end of `file`; None where it does not
    fit behind what `file` holds."""
    start = boundary - case.kept - len(case.prefix)
    gap = start - len(file)
    if gap < 0:
        return None
    # A line end in the blanks in front, where there is room, so that the
    # line numbers change between the cases.
    filler = b"\r\n" + b" " * (gap - 2) if gap >= 4 and case.lines_between else b" " * gap
    return file + filler + case.prefix + case.token + case.suffix


def pack_reader(cases, endings, period, header, first=b""):
    """The cases in order, each at the next boundary (a multiple of
    `period`) where it fits, as many to a seed as the harness's length and
    operation count allow; each seed ends with one of `endings`, its last
    token at a boundary of its own with a mark or the end of the file behind
    it."""
    seeds = []
    endings = list(endings)
    pending = list(cases)
    while pending or endings:
        file, ops, taken = first, [], []
        ending = endings.pop(0) if endings else None
        reserve_ops = len(ending.ops) + 2 if ending else 2
        while pending:
            case = pending[0]
            boundary = period * (len(file) // period + 1)
            placed = None
            while placed is None:
                placed = place(file, case, boundary)
                boundary += period
            room = READER_MAX - HEADER - len(ops) - len(case.ops) - reserve_ops
            if len(placed) + (2 * period if ending else 0) > room or len(ops) + len(case.ops) + reserve_ops > 64:
                break
            file, ops = placed, ops + case.ops
            taken.append(pending.pop(0))
        if ending:
            boundary = period * (len(file) // period + 1)
            placed = None
            while placed is None:
                placed = place(file, ending, boundary)
                boundary += period
            file, ops = placed, ops + ending.ops
            taken.append(ending)
        ops += ["seekfile", "line"]
        seeds.append((taken, header + bytes([len(ops) - 1]) + op_bytes(ops) + file))
        if pending and not taken:
            raise SystemExit("a case that fits in no seed")
    return seeds


def reader_header(block_64k, line_feed_rule, period, mark_skipped=False):
    shape = (0x10 if block_64k else 0) | (0x08 if line_feed_rule else 0) | (0x20 if mark_skipped else 0)
    # One read size: a whole block for the 128-byte blocks, `period` bytes
    # for the large ones; no read fails.
    size = 0xFF if not block_64k else period - 1
    return bytes([shape, size, size, size, size, 0xFF, 0xFF, 0])


def text_reader_seeds():
    seeds = {}
    for block_64k in (False, True):
        period = 100 if block_64k else 128
        size = "64k-reads-of-100" if block_64k else "128"
        # The large blocks with a byte-order mark in front, skipped, which
        # moves every later byte as the protocol programs' files have it.
        mark = b"\xef\xbb\xbf" if block_64k else b""
        header = reader_header(block_64k, False, period, mark_skipped=block_64k)
        endings = reader_endings()
        groups = [("real", reader_token_cases("real")), ("integer", reader_token_cases("integer")),
                  ("invalid", reader_invalid_cases())]
        for name, cases in groups:
            # The endings are shared by the real and the integer seeds.
            half = len(endings) // 2
            share = {"real": endings[:half], "integer": endings[half:]}.get(name, [])
            for number, (taken, data) in enumerate(pack_reader(cases, share, period, header, mark)):
                kept = [case.kept for case in taken if case not in share]
                what = f"-kept-{min(kept)}-to-{max(kept)}" if kept else ""
                ends = [case for case in taken if case in share]
                if ends:
                    what += "-then-mark" if ends[0].suffix else "-then-end"
                seeds[f"{PREFIX}{size}-{name}-{number:02d}{what}"] = data
        for rule in (False, True):
            rule_name = "lf-rule" if rule else "cr-rule"
            header = reader_header(block_64k, rule, period)
            for number, (_, data) in enumerate(pack_reader(reader_line_end_cases(rule), [], period, header)):
                seeds[f"{PREFIX}{size}-line-ends-{rule_name}-{number:02d}"] = data
    return seeds


# ------------------------------------------------------ judgement, protocols

JUDGE_MAX = 4096
HOURS_MAX = 40


class Line:
    """One hour's line of a file: the bytes in front of the cut token, where
    its blanks go (`gap`: the index in `front` where filler is put), the token
    and what follows it up to and including the line end."""

    def __init__(self, front, gap, token, back, kept):
        self.front, self.gap, self.token, self.back, self.kept = front, gap, token, back, kept


def hour_text(hour, length, form):
    """The hour number in `length` bytes: leading zeros, or zeros behind a
    point where they are few enough that the conversion gives the hour
    exactly (its digits and the power of ten within 64 bits)."""
    digits = str(hour).encode()
    if length < len(digits):
        return None
    if form % 2 and len(digits) + 2 <= length <= 16:
        return digits + b"." + b"0" * (length - len(digits) - 1)
    return b"0" * (length - len(digits)) + digits


def load_text(length, form):
    """The load 5 in `length` bytes; past the limit, its first 64 bytes are
    5 as well."""
    if length == 1:
        return b"5"
    if form % 2 or length > REAL_LIMIT:
        return b"5." + b"0" * (length - 2)
    return b"0" * (length - 1) + b"5"


def line_ends(line_feed_rule, form):
    ends = (b"\r\n", b"\r\n", b" \r\n", b"\r") + ((b"\n", b"\t\n") if line_feed_rule else ())
    return ends[form % len(ends)]


def cut_line(role, hour, kept, length, form, lf):
    """A line of the output (roles "hour", "load") or the answer ("jury
    hour", "jury load") with the role's token cut at a boundary; None where
    the hour cannot be written in `length` bytes."""
    end = line_ends(lf, form)
    if role in ("hour", "jury hour"):
        token = hour_text(hour, length, form)
        if token is None:
            return None
        # The blanks go at the start of the line, in front of the token.
        return Line(b"", 0, token, (b" ", b"\t", b"  ")[form % 3] + b"5" + end, kept)
    token = load_text(length, form)
    return Line(str(hour).encode() + b" ", len(str(hour)), token, end, kept)


def plain_line(hour, lf, form):
    return str(hour).encode() + b" 5" + line_ends(lf, form)


def place_line(file, line, boundary):
    """`line` behind `file`, with its token `line.kept` bytes in front of
    `boundary` and blanks where the line has room for them; None where it
    does not fit."""
    gap = boundary - line.kept - len(file) - len(line.front)
    if gap < 0:
        return None
    return file + line.front[: line.gap] + b" " * gap + line.front[line.gap:] + line.token + line.back


def pack_lines(cases, endings, lf, budget):
    """Lines with cut tokens, each at the next 128-byte boundary where it
    fits, as many to a seed as the hours and the harness's length allow,
    and one of `endings` as each seed's last hour. Each case is (role,
    kept, length, form); each ending a function of the hour that gives its
    line. Gives a list of (names of the parts, lines' bytes, hour count)."""
    period = 128
    seeds = []
    pending = list(cases)
    endings = list(endings)
    while pending or endings:
        file, hour, taken = b"", 0, []
        ending = endings.pop(0) if endings else None
        deferred = []
        while pending and hour < HOURS_MAX - 1:
            role, kept, length, form = pending[0]
            line = cut_line(role, hour + 1, kept, length, form, lf)
            if line is None:
                deferred.append(pending.pop(0))
                continue
            boundary = period * (len(file) // period + 1)
            placed = None
            while placed is None:
                placed = place_line(file, line, boundary)
                boundary += period
            if len(placed) + 2 * period > budget:
                break
            file = placed
            hour += 1
            taken.append(pending.pop(0))
        pending = deferred + pending
        if ending:
            hour += 1
            line = ending(hour)
            boundary = period * (len(file) // period + 1)
            placed = None
            while placed is None:
                placed = place_line(file, line, boundary)
                boundary += period
            file = placed
            taken.append(("ending",))
        seeds.append((taken, file, hour))
    return seeds


def output_endings():
    """The output's last hour: a mark or the end of the file directly behind
    the load at the boundary (accepted), or a load or hour cut there that
    ends the judgement: one byte too long, with an invalid byte, or the mark
    behind the hour, so that the load reads as 0. Two of the five for each
    amount kept, in turn."""
    def mark_behind_load(hour, kept):
        return Line(str(hour).encode() + b" ", len(str(hour)), load_text(kept, kept), b"\x1a9 9\r\n", kept)

    def end_behind_load(hour, kept):
        return Line(str(hour).encode() + b" ", len(str(hour)), load_text(kept, kept), b"", kept)

    def load_too_long(hour, kept):
        return Line(str(hour).encode() + b" ", len(str(hour)), load_text(REAL_LIMIT + 1, kept), b"\r\n", kept)

    def invalid_load(hour, kept):
        bad = invalid(load_text(min(kept + 2, REAL_LIMIT), kept), kept - 1 + kept % 2, kept)
        return Line(str(hour).encode() + b" ", len(str(hour)), bad, b"\r\n", kept)

    def mark_behind_hour(hour, kept):
        return Line(b"", 0, hour_text(hour, max(kept, 2), 0), b"\x1a 5\r\n", max(kept, 2))

    kinds = (mark_behind_load, end_behind_load, load_too_long, invalid_load, mark_behind_hour)
    return in_turn(kinds, 2)


def in_turn(kinds, each):
    """`each` of `kinds` for every amount of SOME_KEPT but 0, in turn, as
    functions of the hour."""
    endings = []
    for number, kept in enumerate(SOME_KEPT[1:]):
        for step in range(each):
            kind = kinds[(number + 2 * step) % len(kinds)]
            endings.append(lambda hour, kind=kind, kept=kept: kind(hour, kept))
    return endings


def answer_endings(too_long):
    """The answer's last hour: a mark or the end of the file directly
    behind the jury's load at the boundary, or an invalid byte in it; where
    the jury's files are checked, also a load one byte longer than the
    reader takes. Two for each amount kept, in turn."""
    def mark_behind_load(hour, kept):
        return Line(str(hour).encode() + b" ", len(str(hour)), load_text(kept, kept), b"\x1a\r\n", kept)

    def end_behind_load(hour, kept):
        return Line(str(hour).encode() + b" ", len(str(hour)), load_text(kept, kept), b"", kept)

    def invalid_load(hour, kept):
        bad = invalid(load_text(min(kept + 2, REAL_LIMIT), kept), kept - 1 + kept % 2, kept)
        return Line(str(hour).encode() + b" ", len(str(hour)), bad, b"\r\n", kept)

    def load_too_long(hour, kept):
        return Line(str(hour).encode() + b" ", len(str(hour)), load_text(REAL_LIMIT + 1, kept), b"\r\n", kept)

    kinds = (mark_behind_load, end_behind_load, invalid_load) + ((load_too_long,) if too_long else ())
    return in_turn(kinds, 2)


def boundary_cases(roles, longer_ends):
    """(role, kept, length, form) for every amount kept and every end; the
    limit and, unless it ends the judgement, one byte more: only a jury's
    load may be longer, whose first 64 bytes are then its value, and only
    where the jury's files are taken as they are."""
    cases = []
    form = 0
    for role in roles:
        for kept in range(0, REAL_LIMIT + 1):
            for length in lengths(kept, REAL_LIMIT):
                if length > REAL_LIMIT and (longer_ends or role != "jury load"):
                    continue
                form += 1
                cases.append((role, kept, length, form))
    return cases


def line_end_cases():
    """An output line's end at every place around the boundary, as a load
    of 1 byte with its line end and blanks: (role, kept, length, form) with
    the load's end placed from 1 byte in front of the boundary to 3 past."""
    return [("load", kept, 1, form) for form, kept in enumerate((1, 2, 3, 0, 1, 2, 3, 0, 1, 2, 3, 4, 5), 1)]


def judgement_files(harness):
    """Seeds for the judgement harness (128-byte blocks, CR line ends) or the
    protocols harness (64 KiB blocks read 128 bytes at a time, the LF rule,
    the jury's files checked, so that an answer's number longer than 64
    bytes ends the judgement)."""
    protocols = harness == "protocols"
    lf = protocols
    seeds = {}
    budget = JUDGE_MAX - 4 - HOURS_MAX * 8
    groups = [
        ("output", boundary_cases(("hour", "load"), longer_ends=True), output_endings()),
        ("output-line-ends", line_end_cases(), []),
        ("answer", boundary_cases(("jury hour", "jury load"), longer_ends=protocols), answer_endings(too_long=protocols)),
    ]
    for group, cases, endings in groups:
        for number, (taken, lines, hours) in enumerate(pack_lines(cases, endings, lf, budget)):
            plain = b"".join(plain_line(hour, lf, hour) for hour in range(1, hours + 1))
            if group.startswith("output"):
                answer, output = plain, lines
                split, answer, output = with_split(answer, output)
            else:
                answer, output = lines, plain
                split, answer, output = with_split(answer, output, pad_output=True)
            kept = [case[1] for case in taken if case[0] != "ending"]
            what = f"kept-{min(kept)}-to-{max(kept)}" if kept else "endings"
            if protocols:
                # Reads of 128 bytes from 64 KiB blocks; now and then a
                # byte-order mark in front of the input.
                settings = 0x80 if number % 3 == 0 else 0
                header = bytes([hours + 2, split, settings, 128])
                name = f"{PREFIX}64k-reads-of-128-{group}-{number:02d}-{what}"
            else:
                header = bytes([hours + 2, split, 0, 0])
                name = f"{PREFIX}128-{group}-{number:02d}-{what}"
            data = header + answer + output
            assert len(data) <= JUDGE_MAX, (name, len(data))
            seeds[name] = data
    return seeds


def write(top, harness, seeds):
    folder = os.path.join(top, harness)
    os.makedirs(folder, exist_ok=True)
    for name in os.listdir(folder):
        if name.startswith(PREFIX):
            os.remove(os.path.join(folder, name))
    for name, data in sorted(seeds.items()):
        with open(os.path.join(folder, name), "wb") as seed:
            seed.write(data)
    print(f"{harness}: {len(seeds)} seeds")


def main():
    arguments = sys.argv[1:]
    top = HERE
    if len(arguments) == 2 and arguments[0] == "--into":
        top = arguments[1]
    elif arguments:
        if arguments[0] in ("-h", "--help"):
            print(__doc__.strip())
            return 0
        print("make_boundary_seeds.py: takes --into FOLDER or nothing, not %s" % " ".join(arguments),
              file=sys.stderr)
        return 2
    reader = text_reader_seeds()
    for name, data in reader.items():
        assert len(data) <= READER_MAX, (name, len(data))
    write(top, "text_reader", reader)
    write(top, "judgement", judgement_files("judgement"))
    write(top, "protocols", judgement_files("protocols"))
    return 0


if __name__ == "__main__":
    sys.exit(main())
