#!/usr/bin/env python3
"""Writes the protocols harness's seeds for the batches of lines: 40 hours of
common lines in both files, CR LF or LF, and in the output one fault of a
line's layout at every place of the first, a middle and the last line of a
decade, or the other line end on one line of it, so that the fuzzer starts
from every way out of a batch. Run from the repository's top:

    fuzz/corpus/make_batch_seeds.py [--into FOLDER]

With --into, the seeds go to FOLDER/protocols, which the test of the
committed seeds compares with the corpus.
"""
import os
import sys

HOURS = 40
OUT = os.path.join("fuzz", "corpus", "protocols")


def lines(end):
    return [b"%d %d.%06d%s" % (h, h % 3, h * 618033 % 1000000, end) for h in range(1, HOURS + 1)]


def with_split(answer, output):
    for padding in range(0, 600):
        a = answer + b" " * padding
        total = len(a) + len(output)
        for split in range(1, 255):
            if total * split // 255 == len(a):
                return split, a
    sys.exit("no split for a seed")


def seed(name, answer, output, read_limit):
    split, answer = with_split(answer, output)
    # byte 0: the hour count 40 (byte % 43 - 2); byte 2: no file missing,
    # every number of the input kept, no mark.
    data = bytes([HOURS + 2, split, 0, read_limit]) + answer + output
    with open(os.path.join(OUT, name), "wb") as f:
        f.write(data)


def main():
    global OUT
    arguments = sys.argv[1:]
    if arguments in (["-h"], ["--help"]):
        print(__doc__.strip())
        return
    if len(arguments) == 2 and arguments[0] == "--into":
        OUT = os.path.join(arguments[1], "protocols")
        os.makedirs(OUT, exist_ok=True)
    elif arguments:
        sys.exit("make_batch_seeds.py: takes --into FOLDER or nothing, not %s" % " ".join(arguments))
    count = 0
    for end, tag in ((b"\r\n", "crlf"), (b"\n", "lf")):
        answer = lines(end)
        other = b"\n" if end == b"\r\n" else b"\r\n"
        for hour in (10, 14, 19):
            line = answer[hour - 1]
            for place in range(len(line)):
                for fault, fault_tag in ((b"x", "x"), (b"\t", "tab"), (b"9", "nine")):
                    changed = line[:place] + fault + line[place + 1:]
                    output = answer[:hour - 1] + [changed] + answer[hour:]
                    seed("batch-%s-%d-%d-%s" % (tag, hour, place, fault_tag), b"".join(answer), b"".join(output),
                         97 if place % 2 else 0)
                    count += 1
        for hour in range(10, 20):
            output = list(answer)
            output[hour - 1] = output[hour - 1].rstrip(b"\r\n") + other
            seed("batch-%s-%d-other-end" % (tag, hour), b"".join(answer), b"".join(output), 0)
            count += 1
    print("wrote %d seeds into %s" % (count, OUT))


main()
