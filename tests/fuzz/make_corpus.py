#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 The Orvane developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Writes the seed corpus of the fuzz targets: the expressions of the engine's
case file and a few dozen nasty ones. Run it again after changing either."""
import hashlib
import pathlib

here = pathlib.Path(__file__).resolve().parent
RS, US = "\x1e", "\x1f"

def record(expression, answers=(), mode="e"):
    return mode + expression + "".join(US + a for a in answers)

expressions = []
for line in (here.parent / "engine" / "cases" / "evaluations.tsv").read_text().splitlines():
    if line and not line.startswith("#"):
        expressions.append(line.split("\t")[1])  # name, expression, outcome

sample = "int(57 ^   2.09)  MoD 3 - sin(0.1736 + pi / 3) + 1 / (1 - 1 /  1.067 ^ 23)"
eleven = " + ".join("<%s>" % c for c in "abcdefghijk")
nasty = [
    record(sample, mode="t"),
    record(sample, mode="k"),
    record("<x> * <y> + <x>", ["2", "-.5"]) + RS + record("<y> - 1", ["  4  "]),
    record("<x> + <y>", ["none", "3"], mode="t"),
    record("1 / <x>", ["0"]),
    record("<x> ^ 2", ["9" * 400, "1e5", "1,5", ""]),
    record("<x> * 2", ["end"]),
    record(eleven, ["1"] * 11),
    record(" + ".join("<%s>" % c for c in "abcdefghij"), [str(i) for i in range(10)], mode="t"),
    record("(" * 1000, mode="k"),
    record("1" * 1000),
    record(" ".join("1+-*/"[i % 5] for i in range(250))),
    record(" ".join(["1"] * 201), mode="k"),
    record("2\t+ 3"), record("\x00"), record("1 +\x07 2"), record("\t1 + 1"),
    record("2 \u00d7 3"), record("2 \u2212 1"), record("6 \u00f7 2"), record("2\u00b2"), record("1\u00a0+ 2"),
    record("caf\u00e9"), record("\u00c9"), record("12\r\n34 + 1"), record("1.\r\n5 + 1"),
    record("10 ^ 400", mode="t"), record("0 ^ -1"), record("10 ^ 300 * 10 ^ 300"),
    record("10 ^ 308 * 1.797693134862315"), record("9" * 400 + " + 1"),
    record("17976931348623157" + "0" * 292 + " * 1"), record("-1E+15 + 1"),
    record("- 5 + 3", mode="t"), record("((1) (2) + 3)"), record("( )"), record("sin ( )"),
    record("e exp e exp e exp e"), record("tan (pi / 2)"), record("log -0"), record("sqrt -0"),
    record("int -0.5 * -0"), record("0 * -3"), record("-0"),
    record("Enter a math expression"), record(" "), record("\r\n\n"),
    record(" ".join(["sin"] * 100 + ["2"])), record("(" * 166 + "1" + ")" * 166),
    record("1 / 3 * 3") + RS + record("", mode="t") + RS + record("2 + 2", mode="t"),
]
evaluate = [record(e) for e in expressions] + nasty

numbers = ["0", "-0", "0.0.0", "007", ".5", "5.", "+5", "5-", "3-4", "1.2.3", "-+5", "-.", "", "1E+15",
           "1.79769313486232E+308", "4.94065645841247E-324", "1E-400", "9" * 400, "." + "0" * 400 + "1",
           "17976931348623157" + "0" * 292, "1E+99999999999999999999", "-2.5E-05", "123456789012345678"]

def write(folder, items):
    target = here / "corpus" / folder
    target.mkdir(parents=True, exist_ok=True)
    for old in target.iterdir():
        old.unlink()
    for item in items:
        data = item.encode("utf-8")
        (target / hashlib.sha1(data).hexdigest()[:16]).write_bytes(data)

write("evaluate", evaluate)
write("number", numbers)
