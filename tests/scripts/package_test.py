#!/usr/bin/env python3
"""package_test.py SOURCE_DIR PROGRAM_DIR WORK

Holds the files that scripts/package writes to what each system's importer
reads: YAML, INI, XML and UOJ's key-value lines of the type the importer
wants (a string stays a string, a flag a boolean), the names, the limits in each system's units, the statements under
the names each system reads, the samples at 0 points. Then OUTDIR's safety:
two problems and foreign entries side by side, and every refusal and failure
one line on standard error with OUTDIR as it was.
"""

import configparser
import hashlib
import os
import re
import shutil
import stat
import subprocess
import sys
import tempfile
import unittest
import zipfile
from xml.etree import ElementTree

import yaml

SOURCE, PROGRAMS, WORK = (os.path.abspath(a) for a in sys.argv[1:4])
PACKAGE = os.path.join(SOURCE, "scripts", "package")
EXAMPLES = os.path.join(SOURCE, "examples")
SAMPLE = [os.path.join(EXAMPLES, "input.txt"), os.path.join(EXAMPLES, "answer.txt")]
BOCA_LANGUAGES = ("c", "cc", "cpp", "java", "kt", "py2", "py3")


def package(*arguments, programs=None, user=None, env=None):
    command = [PACKAGE, "--programs", programs or PROGRAMS] + list(arguments)
    if user is not None:
        command = ["setpriv", "--reuid=%d" % user, "--regid=%d" % user, "--clear-groups"] + command
    return subprocess.run(command, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True, timeout=600,
                          env=env)


def unprivileged_user():
    """As root: the user id that the runs as a user who cannot write where
    root can take, or None and why there is none: no setpriv, or a tree that
    user cannot reach (a clone under a folder of mode 700, such as /root)."""
    if not shutil.which("setpriv"):
        return None, "no setpriv to run as another user"
    probe = subprocess.run(["setpriv", "--reuid=65534", "--regid=65534", "--clear-groups", "test", "-r", PACKAGE,
                            "-a", "-x", PACKAGE])
    if probe.returncode != 0:
        return None, "the unprivileged user cannot reach " + PACKAGE
    return 65534, None


def listing(folder):
    """Every entry under FOLDER with its kind, mode and content's hash."""
    entries = {}
    for directory, subdirectories, files in os.walk(folder):
        for name in subdirectories + files:
            path = os.path.join(directory, name)
            status = os.lstat(path)
            digest = ""
            if stat.S_ISREG(status.st_mode):
                with open(path, "rb") as f:
                    digest = hashlib.sha256(f.read()).hexdigest()
            entries[os.path.relpath(path, folder)] = (stat.S_IFMT(status.st_mode), stat.S_IMODE(status.st_mode),
                                                      digest)
    return entries


def load(path):
    with open(path) as f:
        return yaml.safe_load(f)


class Packaged(unittest.TestCase):
    """One problem with two samples, three statements and set limits, each
    system's package held to what its importer reads."""

    @classmethod
    def setUpClass(cls):
        cls.work = os.path.join(WORK, "formats")
        shutil.rmtree(cls.work, ignore_errors=True)
        os.makedirs(cls.work)
        cls.answer = os.path.join(cls.work, "answer.txt")
        with open(cls.answer, "w") as f:
            f.writelines("%d 0.%06d\n" % (hour, hour) for hour in range(1, 1000))
        statements = {"problem.en.tex": "\\problemname{Hourly load}\n", "problem.sv.tex": "\\problemname{Last}\n",
                      "problem.en.pdf": "%PDF-1.4\n", "problem.en.md": "# Hourly load\n"}
        for name, text in statements.items():
            with open(os.path.join(cls.work, name), "w") as f:
                f.write(text)
        with open(os.path.join(cls.work, "solution.cpp"), "w") as f:
            f.write("int main() {}\n")
        cls.out = os.path.join(cls.work, "out")
        arguments = ["--answer", cls.answer, "--sample"] + SAMPLE + ["--sample"] + SAMPLE
        for name in statements:
            arguments += ["--statement", os.path.join(cls.work, name)]
        arguments += ["--solution", os.path.join(cls.work, "solution.cpp"), "--name", "loads", "--time-limit", "1.5",
                      "--memory-limit", "512", "--license", "cc by-sa", "--author", "Jury", "--rights-owner",
                      "The jury", cls.out]
        cls.result = package(*arguments)

    def setUp(self):
        self.assertEqual(self.result.returncode, 0, self.result.stderr)

    def path(self, *parts):
        return os.path.join(self.out, *parts)

    def test_kattis_newer(self):
        root = self.path("kattis-2023-07", "loads")
        data = load(os.path.join(root, "problem.yaml"))
        allowed = {"problem_format_version", "name", "uuid", "type", "license", "rights_owner", "credits", "limits",
                   "source", "keywords", "languages", "constants", "embargo_until", "allow_file_writing"}
        self.assertLessEqual(set(data), allowed)
        self.assertEqual(data["problem_format_version"], "2023-07-draft")
        # A map of exactly the statements' languages, as two are given.
        self.assertEqual(data["name"], {"en": "Hourly load", "sv": "Hourly load"})
        self.assertIsInstance(data["uuid"], str)
        self.assertEqual((data["license"], data["rights_owner"], data["credits"]),
                         ("cc by-sa", "The jury", {"authors": ["Jury"]}))
        self.assertEqual(data["limits"], {"time_limit": 1.5, "memory": 512})
        self.assertIs(type(data["limits"]["memory"]), int)
        self.assertEqual(sorted(os.listdir(os.path.join(root, "statement"))),
                         ["problem.en.md", "problem.en.tex", "problem.sv.tex"])
        self.assertEqual(sorted(os.listdir(os.path.join(root, "data"))), ["sample", "secret"])
        self.assertTrue(os.path.isdir(os.path.join(root, "output_validator")))
        self.assertEqual(os.listdir(os.path.join(root, "submissions", "accepted")), ["solution.cpp"])

    def test_kattis_legacy(self):
        root = self.path("kattis-legacy", "loads")
        data = load(os.path.join(root, "problem.yaml"))
        # A plain string, though a statement is Swedish.
        self.assertEqual(data["name"], "Hourly load")
        self.assertEqual((data["validation"], data["license"], data["rights_owner"], data["author"]),
                         ("custom", "cc by-sa", "The jury", "Jury"))
        self.assertEqual(data["limits"], {"memory": 512})
        self.assertEqual(sorted(os.listdir(os.path.join(root, "problem_statement"))),
                         ["problem.en.tex", "problem.sv.tex"])
        self.assertEqual(os.listdir(os.path.join(root, "output_validators")), ["loads"])

    def test_domjudge(self):
        with zipfile.ZipFile(self.path("domjudge", "loads.zip")) as archive:
            names = archive.namelist()
            timelimit = archive.read(".timelimit").decode()
            modes = {info.filename: (info.external_attr >> 16) & 0o777 for info in archive.infolist()}
        self.assertIn("problem_statement/problem.pdf", names)
        self.assertEqual(float(timelimit), 1.5)
        tests = [name for name in names if name.startswith("data/") and name.endswith(".in")]
        stems = [os.path.basename(name)[:-3] for name in tests]
        self.assertEqual(len(tests), 3)
        self.assertEqual(len(set(stems)), len(stems), "DOMjudge names a test by its file name: %s" % tests)
        executable = sorted(name for name, mode in modes.items() if mode & 0o111)
        self.assertTrue(executable and all(name.endswith("/build") for name in executable), executable)

    def test_cms(self):
        root = self.path("cms", "loads")
        data = load(os.path.join(root, "task.yaml"))
        self.assertIs(type(data["public_testcases"]), str)
        self.assertEqual(data["public_testcases"], "0,1")
        self.assertEqual((data["primary_language"], data["token_mode"]), ("en", "disabled"))
        self.assertIs(type(data["time_limit"]), float)
        self.assertEqual((data["time_limit"], data["memory_limit"], data["n_input"]), (1.5, 512, 3))
        self.assertEqual((data["infile"], data["outfile"]), ("", ""))
        self.assertTrue(os.path.isfile(os.path.join(root, "statement", "statement.pdf")))
        self.assertEqual(sorted(os.listdir(os.path.join(root, "input"))), ["input0.txt", "input1.txt", "input2.txt"])
        # gen/GEN as the loader reads it: a comment starting ST: opens a
        # subtask, each other line with text before any # is a test case.
        subtasks = []
        with open(os.path.join(root, "gen", "GEN")) as f:
            for line in f:
                case, _, comment = line.partition("#")
                if comment.strip().startswith("ST:"):
                    subtasks.append([int(comment.strip()[3:]), 0])
                elif case.strip():
                    subtasks[-1][1] += 1
        self.assertEqual(subtasks, [[0, 2], [100, 1]])
        self.assertTrue(os.stat(os.path.join(root, "check", "checker")).st_mode & stat.S_IXUSR)

    def test_sio2(self):
        root = self.path("sio2", "loads")
        data = load(os.path.join(root, "config.yml"))
        self.assertEqual((data["time_limit"], data["memory_limit"]), (1500, 512 * 1024))
        self.assertTrue(all(type(data[key]) is int for key in ("time_limit", "memory_limit")))
        self.assertEqual(sum(data["scores"].values()), 100)
        self.assertTrue(os.path.isfile(os.path.join(root, "doc", "loadszad.pdf")))
        self.assertEqual(os.listdir(os.path.join(root, "prog")), ["loadschk.cpp"])
        # oioioi reads a test's name as letters, then the group's digits,
        # then letters: the letters must be the folder's name, group 0 the
        # samples.
        groups = {}
        for name in os.listdir(os.path.join(root, "in")):
            match = re.fullmatch(r"([a-z_]+)([0-9]+)([a-z]*)\.in", name)
            self.assertTrue(match and match.group(1) == "loads", name)
            groups.setdefault(int(match.group(2)), []).append(name)
            self.assertTrue(os.path.isfile(os.path.join(root, "out", name[:-3] + ".out")))
        self.assertEqual({group: len(names) for group, names in groups.items()}, {0: 2, 1: 1})
        self.assertFalse(os.path.exists(os.path.join(root, "makefile.in")))
        with zipfile.ZipFile(self.path("sio2", "loads.zip")) as archive:
            self.assertEqual({name.split("/")[0] for name in archive.namelist()}, {"loads"})

    def test_hydro(self):
        root = self.path("hydro", "loads")
        data = load(os.path.join(root, "config.yaml"))
        self.assertEqual((data["checker_type"], data["checker"]), ("syzoj", "checker.cpp"))
        self.assertEqual((data["time"], data["memory"]), ("1500ms", "512m"))
        scores = [(subtask["score"], [case["input"] for case in subtask["cases"]]) for subtask in data["subtasks"]]
        self.assertEqual(scores, [(0, ["1.in", "2.in"]), (100, ["3.in"])])
        for subtask in data["subtasks"]:
            for case in subtask["cases"]:
                self.assertTrue(os.path.isfile(os.path.join(root, case["input"])))
                self.assertTrue(os.path.isfile(os.path.join(root, case["output"])))
        with zipfile.ZipFile(self.path("hydro", "loads.zip")) as archive:
            self.assertEqual(sorted(archive.namelist()), sorted(os.listdir(root)))

    def test_hustoj_lemon_testlib_ejudge(self):
        hustoj = self.path("hustoj", "loads")
        self.assertEqual(stat.S_IMODE(os.stat(os.path.join(hustoj, "spj")).st_mode), 0o755)
        self.assertTrue(os.path.isfile(os.path.join(hustoj, "spj.cc")))
        self.assertEqual(sorted(os.listdir(self.path("lemon"))), ["loads"])
        with open(os.path.join(self.path("lemon", "loads"), "README.txt")) as f:
            readme = " ".join(f.read().split())
        self.assertIn("1.5 s and 512 MiB", readme)
        self.assertIn("The samples 1.in, 2.in score nothing", readme)
        with open(self.path("testlib", "loads", "README.txt")) as f:
            self.assertIn("1.5 s and 512 MiB", " ".join(f.read().split()))
        config = configparser.RawConfigParser()
        config.read(self.path("ejudge", "loads", "serve.cfg.problem"))
        problem = config["problem"]
        self.assertEqual((problem["short_name"], problem["time_limit_millis"], problem["max_vm_size"],
                          problem["use_corr"], problem["test_score_list"]),
                         ('"loads"', "1500", "512M", "1", '"0 0 100"'))

    def test_dmoj(self):
        root = self.path("dmoj", "loads")
        data = load(os.path.join(root, "init.yml"))
        self.assertEqual(data["checker"], {"name": "bridged",
                                           "args": {"files": "checker.cpp", "lang": "CPP20", "type": "default"}})
        self.assertTrue(os.path.isfile(os.path.join(root, "checker.cpp")))
        cases = data["test_cases"]
        self.assertTrue(all(set(case) == {"in", "out", "points"} for case in cases), cases)
        self.assertTrue(all(type(case["in"]) is str and type(case["out"]) is str and type(case["points"]) is int
                            for case in cases), cases)
        self.assertEqual([case["points"] for case in cases], [0, 0, 100])
        for case in cases:
            self.assertTrue(os.path.isfile(os.path.join(root, case["in"])), case)
            self.assertTrue(os.path.isfile(os.path.join(root, case["out"])), case)
        with open(os.path.join(root, "README.txt")) as f:
            self.assertIn("1.5 s and 512 MiB", " ".join(f.read().split()))

    def test_uoj(self):
        root = self.path("uoj", "loads")
        conf = {}
        with open(os.path.join(root, "problem.conf")) as f:
            for line in f:
                # UOJ reads a key, one blank, and the value's one word.
                self.assertRegex(line, r"^[a-z_]+ [a-z0-9]+\n$")
                key, value = line.split()
                self.assertNotIn(key, conf)
                conf[key] = value
        self.assertEqual(conf, {"use_builtin_judger": "on", "n_tests": "1", "n_ex_tests": "2", "n_sample_tests": "2",
                                "input_pre": "input", "input_suf": "txt", "output_pre": "output",
                                "output_suf": "txt", "time_limit": "2", "memory_limit": "512",
                                "output_limit": "64"})
        files = set(os.listdir(root))
        # The scored tests as the pre- and suffixes name them, the samples as
        # the extra tests, which UOJ names with ex_ before them.
        tests = {"%s%d.%s" % (conf[kind + "_pre"], k, conf[kind + "_suf"]) for kind in ("input", "output")
                 for k in range(1, int(conf["n_tests"]) + 1)}
        extra = {"ex_%s%d.%s" % (conf[kind + "_pre"], k, conf[kind + "_suf"]) for kind in ("input", "output")
                 for k in range(1, int(conf["n_ex_tests"]) + 1)}
        self.assertEqual(files, tests | extra | {"problem.conf", "chk.cpp", "README.txt"})

    def test_boca(self):
        with zipfile.ZipFile(self.path("boca", "loads.zip")) as archive:
            names = set(archive.namelist())
            modes = {info.filename: (info.external_attr >> 16) & 0o777 for info in archive.infolist()}
            info = dict(line.split("=", 1) for line in archive.read("description/problem.info").decode().splitlines())
            compares = {archive.read("compare/" + ext) for ext in BOCA_LANGUAGES}
        self.assertEqual((info["basename"], info["fullname"]), ("loads", "Hourly load"))
        self.assertIn("description/" + info["descfile"], names)
        inputs = {name[len("input/"):] for name in names if name.startswith("input/")}
        outputs = {name[len("output/"):] for name in names if name.startswith("output/")}
        self.assertEqual(len(inputs), 3)
        self.assertEqual(inputs, outputs)
        for ext in BOCA_LANGUAGES:
            for kind in ("compile", "run", "compare", "limits", "tests"):
                self.assertEqual(modes.get("%s/%s" % (kind, ext)), 0o755, "%s/%s" % (kind, ext))
        # Each compare/<ext> is the checker itself, one program for all.
        self.assertEqual(len(compares), 1)
        self.assertTrue(compares.pop().startswith(b"\x7fELF"))
        self.assertLessEqual({name.split("/")[0] for name in names},
                             {"description", "input", "output", "compile", "run", "compare", "limits", "tests"})

    def test_pc2(self):
        root = self.path("pc2", "loads")
        data = load(os.path.join(root, "problem.yaml"))
        validator = data["validator"]
        self.assertIs(validator["use-custom-validator"], True)
        self.assertIs(validator["use-clics-validator-interface"], True)
        self.assertEqual(validator["validatorProg"], "checker-clics")
        self.assertEqual(stat.S_IMODE(os.stat(os.path.join(root, validator["validatorProg"])).st_mode), 0o755)
        self.assertIs(type(validator["validatorCmd"]), str)
        self.assertEqual(validator["validatorCmd"].split(), ["{:validator}", "{:infile}", "{:ansfile}",
                                                             "{:feedbackdir}"])
        self.assertEqual(data["limits"], {"time_limit": 1.5, "memory": 512})
        self.assertEqual({group: sorted(os.listdir(os.path.join(root, "data", group))) for group in
                          os.listdir(os.path.join(root, "data"))},
                         {"sample": ["1.ans", "1.in", "2.ans", "2.in"], "secret": ["3.ans", "3.in"]})

    def test_judgels_hoj(self):
        for system, checker in (("judgels", "scorer.cpp"), ("hoj", "spj.cpp")):
            root = self.path(system, "loads")
            self.assertEqual(sorted(os.listdir(root)),
                             sorted(["1.in", "1.out", "2.in", "2.out", "3.in", "3.out", checker, "README.txt"]))
            with open(os.path.join(root, "README.txt")) as f:
                readme = " ".join(f.read().split())
            self.assertIn("1.5 s and 512 MiB", readme)
            self.assertIn("The samples 1.in, 2.in score nothing", readme)

    def test_polygon(self):
        root = self.path("polygon", "loads")
        problem = ElementTree.parse(os.path.join(root, "problem.xml")).getroot()
        self.assertEqual(problem.tag, "problem")
        self.assertEqual(problem.get("short-name"), "loads")
        self.assertEqual([name.get("value") for name in problem.findall("names/name")], ["Hourly load"])
        testsets = problem.findall("judging/testset")
        self.assertEqual(len(testsets), 1)
        testset = testsets[0]
        self.assertEqual((testset.findtext("time-limit"), testset.findtext("memory-limit")),
                         ("1500", str(512 * 1024 * 1024)))
        tests = testset.findall("tests/test")
        self.assertEqual([(test.get("method"), test.get("sample")) for test in tests],
                         [("manual", "true"), ("manual", "true"), ("manual", None)])
        self.assertEqual(testset.findtext("test-count"), str(len(tests)))
        for k in range(1, len(tests) + 1):
            for pattern in ("input-path-pattern", "answer-path-pattern"):
                self.assertTrue(os.path.isfile(os.path.join(root, testset.findtext(pattern) % k)), (pattern, k))
        sources = problem.findall("assets/checker/source")
        self.assertEqual(len(sources), 1)
        self.assertRegex(sources[0].get("type"), r"^cpp\.")
        with open(os.path.join(root, sources[0].get("path")), "rb") as f, \
                open(os.path.join(root, "check.cpp"), "rb") as g:
            self.assertEqual(f.read(), g.read())

    def test_notes(self):
        # Every system got a statement it takes; CMS and SIO2 take one PDF,
        # and only one was given. UOJ and BOCA count whole seconds.
        self.assertEqual(self.result.stderr, "package: uoj/loads and boca/loads.zip count the time limit in whole "
                                             "seconds: they hold 2 s for 1.5 s\n")


class Outdir(unittest.TestCase):
    """OUTDIR keeps everything that the kit did not write, and a refusal or a
    failure leaves it as it was, with one line on standard error."""

    def setUp(self):
        self.work = tempfile.mkdtemp(prefix="outdir-", dir=WORK)
        os.chmod(self.work, 0o755)
        self.answer = os.path.join(self.work, "answer.txt")
        with open(self.answer, "w") as f:
            f.writelines("%d 0.%06d\n" % (hour, hour) for hour in range(1, 1000))
        os.chmod(self.answer, 0o644)

    def tearDown(self):
        shutil.rmtree(self.work, ignore_errors=True)

    def refused(self, result, says):
        self.assertNotEqual(result.returncode, 0)
        lines = result.stderr.splitlines()
        self.assertEqual(len(lines), 1, result.stderr)
        self.assertRegex(lines[0], "^package: ")
        self.assertIn(says, lines[0])
        self.assertNotIn("Traceback", result.stderr)

    def foreign(self, out):
        os.makedirs(os.path.join(out, "notes", ".git"))
        for name, text in (("own.txt", "mine\n"), ("notes/.git/HEAD", "ref\n"), ("notes/a.pdf", "%PDF\n")):
            with open(os.path.join(out, name), "w") as f:
                f.write(text)
        return listing(out)

    def test_two_problems_beside_foreign_entries(self):
        out = os.path.join(self.work, "out")
        before = self.foreign(out)
        for name in ("first", "second", "first"):
            result = package("--answer", self.answer, "--name", name, out)
            self.assertEqual(result.returncode, 0, result.stderr)
        after = listing(out)
        self.assertEqual({k: v for k, v in after.items() if k in before}, before)
        for container in ("kattis-2023-07", "kattis-legacy", "cms", "ejudge", "testlib", "sio2", "hustoj", "lemon",
                          "hydro", "dmoj", "uoj", "pc2", "judgels", "hoj", "polygon"):
            self.assertLessEqual({"first", "second"}, set(os.listdir(os.path.join(out, container))), container)
        for container in ("domjudge", "boca"):
            self.assertEqual(sorted(os.listdir(os.path.join(out, container))), ["first.zip", "second.zip"])
        self.assertFalse([name for name in os.listdir(out) if name.startswith(".package-work-")])

    def test_entries_in_the_way(self):
        # A judge's own cms/ checkout, and a problem folder that the kit did
        # not write inside a container that it did.
        out = os.path.join(self.work, "out")
        os.makedirs(os.path.join(out, "cms", ".git"))
        before = listing(out)
        self.refused(package("--answer", self.answer, out), "cms")
        self.assertEqual(listing(out), before)

        other = os.path.join(self.work, "other")
        self.assertEqual(package("--answer", self.answer, "--name", "first", other).returncode, 0)
        os.makedirs(os.path.join(other, "lemon", "second"))
        before = listing(other)
        self.refused(package("--answer", self.answer, "--name", "second", other), "lemon/second")
        self.assertEqual(listing(other), before)

    def test_refused_outdirs(self):
        root = os.path.join(self.work, "root")
        os.symlink("/", root)
        home = os.path.join(self.work, "home")
        os.mkdir(home)
        self.refused(package("--answer", self.answer, home, env=dict(os.environ, HOME=home)), "home folder")
        self.assertEqual(os.listdir(home), [])
        a_file = os.path.join(self.work, "file")
        with open(a_file, "w") as f:
            f.write("mine\n")
        self.refused(package("--answer", self.answer, a_file), "is no folder")
        with open(a_file) as f:
            self.assertEqual(f.read(), "mine\n")
        # A folder name longer than the file system takes.
        self.refused(package("--answer", self.answer, os.path.join(self.work, "x" * 300)), "File name too long")
        self.assertEqual(sorted(os.listdir(self.work)), ["answer.txt", "file", "home", "root"])
        # The root through a link to it, as a user who cannot write there, so
        # that a fault shows as a failure of this test and never in /.
        user = None
        if os.geteuid() == 0:
            user, why = unprivileged_user()
            if user is None:
                self.skipTest(why)
        self.refused(package("--answer", self.answer, root, user=user), "root folder")

    def test_refused_names(self):
        cases = [("a" * 300, "at most 64"), ("task2", "ends in a digit"), ("2task", "start with a letter"),
                 ("Task", "Kattis"), ("my_task", "Kattis")]
        out = os.path.join(self.work, "out")
        for name, says in cases:
            with self.subTest(name=name[:10]):
                self.refused(package("--answer", self.answer, "--name", name, out), says)
                self.assertFalse(os.path.exists(out))

    def test_refused_parts(self):
        out = os.path.join(self.work, "out")
        before = self.foreign(out)
        with open(self.answer, "rb") as f:
            data = f.read()
        marked = os.path.join(self.work, "marked.txt")
        with open(marked, "wb") as f:
            f.write(data.replace(b"5 0.000005\n", b"5 0.000005\x1a\n"))
        self.refused(package("--answer", marked, out), "the 1Ah byte on line 5")
        wrong = os.path.join(self.work, "wrong-sample.txt")
        with open(wrong, "w") as f:
            f.write("1 0.5\n2 0.5\n")
        self.refused(package("--answer", self.answer, "--sample", SAMPLE[0], wrong, out), wrong)
        # A program linked against the host's libraries, where the packages
        # copy the programs to judge hosts.
        programs = os.path.join(self.work, "programs")
        os.mkdir(programs)
        for name in os.listdir(PROGRAMS):
            os.symlink(os.path.realpath(os.path.join(PROGRAMS, name)), os.path.join(programs, name))
        os.remove(os.path.join(programs, "checker-cms"))
        shutil.copy(shutil.which("true"), os.path.join(programs, "checker-cms"))
        self.refused(package("--answer", self.answer, out, programs=programs), "not statically linked")
        self.assertEqual(listing(out), before)

    def test_read_only_outdir(self):
        out = os.path.join(self.work, "out")
        before = self.foreign(out)
        if os.geteuid() == 0:
            user, why = unprivileged_user()
            if user is None:
                self.skipTest(why)
            result = package("--answer", self.answer, out, user=user)
        else:
            os.chmod(out, 0o555)
            try:
                result = package("--answer", self.answer, out)
            finally:
                os.chmod(out, 0o755)
        self.refused(result, "Permission denied")
        self.assertEqual(listing(out), before)

    def test_full_file_system(self):
        out = os.path.join(self.work, "full")
        os.mkdir(out)
        mounted = subprocess.run(["mount", "-t", "tmpfs", "-o", "size=2m", "tmpfs", out], stdout=subprocess.PIPE,
                                 stderr=subprocess.PIPE)
        if mounted.returncode != 0:
            self.skipTest("cannot mount a small tmpfs here (needs root): " + mounted.stderr.decode().strip())
        try:
            before = self.foreign(out)
            self.refused(package("--answer", self.answer, out), "No space left on device")
            self.assertEqual(listing(out), before)
        finally:
            subprocess.run(["umount", out])


if __name__ == "__main__":
    os.makedirs(WORK, exist_ok=True)
    PROGRAMS = subprocess.run([os.path.join(os.path.dirname(os.path.abspath(__file__)), "static_programs.sh"),
                               SOURCE, PROGRAMS, os.path.join(WORK, "static")],
                              stdout=subprocess.PIPE, check=True, text=True).stdout.strip()
    unittest.main(argv=[sys.argv[0], "-v"] + sys.argv[4:])
