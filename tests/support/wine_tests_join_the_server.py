#!/usr/bin/env python3
"""wine_tests_join_the_server.py CTEST BUILD-DIR LOADER-FOLDER LOADER-NAME

Passes when every test of the build that runs a program under Wine (its
command names Wine's loader, LOADER-FOLDER/LOADER-NAME, as the emulator of a test program or as
an argument of a script) requires the fixture wine_server. The run keeps one Wine server up from its first test to
its last and ends it with `wineserver -k`, which ends every program still
running under it; a test outside the fixture may run at that moment, and a
program that Wine's end kills exits with 0, so its test would pass without
having run.
"""
import json
import os
import subprocess
import sys


def main(argv):
    if len(argv) == 2 and argv[1] == "--help":
        print(__doc__.strip())
        return 0
    if len(argv) != 5:
        print("usage: wine_tests_join_the_server.py CTEST BUILD-DIR LOADER-FOLDER LOADER-NAME", file=sys.stderr)
        return 2
    # The loader comes in two words, so that this test's own command does
    # not name it.
    ctest, build = argv[1], argv[2]
    loader = os.path.join(argv[3], argv[4])
    listing = subprocess.run([ctest, "--show-only=json-v1", "--test-dir", build],
                             check=True, capture_output=True, text=True).stdout
    tests = json.loads(listing)["tests"]
    outside = []
    under_wine = 0
    for test in tests:
        properties = {p["name"]: p["value"] for p in test.get("properties", [])}
        if "FIXTURES_SETUP" in properties or "FIXTURES_CLEANUP" in properties:
            continue
        words = test.get("command") or []
        if not any(loader in word for word in words):
            continue
        under_wine += 1
        required = properties.get("FIXTURES_REQUIRED", [])
        if isinstance(required, str):
            required = [required]
        if "wine_server" not in required:
            outside.append(test["name"])
    if under_wine == 0:
        print(f"FAIL: no test of {build} runs under {loader}")
        return 1
    for name in outside:
        print(f"FAIL: {name} runs under Wine without the fixture wine_server")
    if outside:
        return 1
    print(f"{under_wine} tests run under Wine, each within the fixture wine_server")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
