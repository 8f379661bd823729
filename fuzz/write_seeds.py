#!/usr/bin/env python3
"""Writes the hand-made seeds of the fuzz corpora: the examples and edge cases of each fuzzed
routine's contract, in the input layout its target describes at the top of its source. The rest of
each corpus are inputs the fuzzers found that reach code these seeds do not (libFuzzer -merge=1).

Run from anywhere: python3 fuzz/write_seeds.py
"""
import math
import pathlib
import struct

CORPUS = pathlib.Path(__file__).resolve().parent / "corpus"


def write(target, name, data):
    folder = CORPUS / target
    folder.mkdir(parents=True, exist_ok=True)
    (folder / f"seed-{name}").write_bytes(data)


# fuzz_series_value: int32 series, uint8 kind (1 rkNearest), double x, double y.
SERIES = {
    "e3-nearest-boundary": (0, 1, 1.5, 1.6),
    "e3-nearest-next-decade": (0, 1, 6.9, 10.0),
    "e6-nearest-boundary": (1, 1, 1.2, 1.3),
    "e12-up": (2, 0, 4.71, 4.76),
    "e12-up-next-decade": (2, 0, 9.96, 4.7e-9),
    "e24-nearest": (3, 1, 2.5, 1.7),
    "e24-nearest-large": (3, 1, 123456.0, 2.4),
    "e48-up": (4, 0, 1.0049, 1.0051),
    "e96-nearest": (5, 1, 1.644, 1.646),
    "e192-nearest": (6, 1, 1.0049, 998.0),
    "no-series": (-1, 0, 4700.0, 0.0047),
    "index-beyond-the-series": (7, 1, 33.0, 1e300),
    "not-above-zero": (2, 0, 0.0, -5.0),
    "not-a-number": (2, 1, math.nan, math.inf),
    "ends-of-the-double-range": (5, 0, 5e-324, 1.7976931348623157e308),
    "decade-end": (0, 0, 9.3633528140280364e-97, 1e-96),
}
for name, (series, kind, x, y) in SERIES.items():
    write("fuzz_series_value", name, struct.pack("<iBdd", series, kind, x, y))

# fuzz_eng_format: uint8 separator (0 "." 1 "," 2 U+066B), uint8 flags (bit 0: FormatFixed gets
# significand × 2^exponent, bit 1: negated, bits 2 to 4: the least figures of
# EngFormatUnitShowing), int32 precision, int32 digits, double x, uint64 significand,
# int16 exponent, unit text.
ENG = {
    "micro-seconds": (1, 0, 3, 2, 12.3456e-6, 0, 0, "s"),
    "kilo-ohm": (1, 0, 3, 2, 4700.0, 0, 0, "Ohm"),
    "pico-farad": (1, 0, 5, 0, 220e-12, 0, 0, "F"),
    "rounds-to-1000-keeps-milli": (1, 0, 3, 0, 0.99996, 0, 0, "A"),
    "nearest-double-to-micro": (0, 0, 5, 0, 1e-6, 0, 0, "H"),
    "negative": (1, 0, 3, 0, -1234.0, 0, 0, "Ohm"),
    "negative-zero": (1, 0, 3, 2, -0.0, 0, 0, "A"),
    "beyond-the-table": (2, 0, 3, 0, 1e21, 0, 0, "Ohm"),
    "below-the-table": (1, 0, 3, 2, 5e-17, 0, 0, "F"),
    "fixed-exponent-form": (1, 1, 3, 2, 12345.0, 12345, 0, ""),
    "fixed-half-rounds-away": (1, 3, 5, 3, -0.0005, 1, -1, "%"),
    "fixed-wide-value": (0, 1, 18, 18, 1.0, 0xFFFFFFFFFFFFFFFF, -64, ""),
    "precision-and-digits-out-of-range": (1, 0, -7, 99, 999.996, 0, 0, "F"),
    "not-finite": (0, 0, 3, 0, math.inf, 0, 0, "A"),
    "two-figures-of-a-series": (1, 2 << 2, 5, 0, 1.5e-3, 0, 0, "H"),
    "three-figures-computed": (1, 3 << 2, 3, 0, 1.27e-3, 0, 0, "H"),
    "more-decimals-round-down-a-figure": (0, 3 << 2, 3, 0, 9.996e-3, 0, 0, "H"),
    "figures-beyond-the-precision": (2, 7 << 2, 3, 0, -24.39e-3, 0, 0, "A"),
}
for name, (sep, flags, precision, digits, x, significand, exponent, unit) in ENG.items():
    data = struct.pack("<BBiidQh", sep, flags, precision, digits, x, significand, exponent)
    write("fuzz_eng_format", name, data + unit.encode("utf-8"))

# fuzz_integer_text: uint8 flags (bit 0: UTF-16 text, bit 1: step up), int32 MinValue,
# int32 MaxValue, int32 Increment, text.
INT_MIN, INT_MAX = -(2**31), 2**31 - 1
TEXT = {
    "below-the-range": (0, 10, 1500, 10, "5"),
    "above-the-range": (2, 10, 1500, 10, "2000"),
    "empty": (0, 10, 1500, 10, ""),
    "letters": (0, 10, 1500, 10, "abc"),
    "leading-zeros": (2, 10, 1500, 10, "007"),
    "leading-blank": (0, 10, 1500, 10, " 50"),
    "trailing-blank": (0, 10, 1500, 10, "50 "),
    "lone-sign": (0, 10, 1500, 10, "-"),
    "plus-sign": (2, 3, 40, 1, "+12"),
    "decimal-separator": (0, 3, 40, 1, "1,5"),
    "hexadecimal": (0, 0, 1000, 1, "0x1F"),
    "no-range": (2, 0, 0, 1, "-2147483648"),
    "int-max": (2, INT_MIN, INT_MAX, INT_MAX, "2147483647"),
    "beyond-int": (0, 3, 40, 1, "99999999999999999999"),
    "inverter-range": (0, -100, 0, 1, "-5"),
    "inverted-range": (0, 246, 0, 5, ""),
    "arabic-indic-digits": (1, 0, 100, 1, "\u0661\u0662"),
    "fullwidth-digits": (1, 0, 100, 1, "\uff11\uff12"),
}
for name, (flags, minimum, maximum, increment, text) in TEXT.items():
    head = struct.pack("<Biii", flags, minimum, maximum, increment)
    body = text.encode("utf-16-le") if flags & 1 else text.encode("latin-1")
    write("fuzz_integer_text", name, head + body)

# fuzz_design: int16 mode, uint8 separator (bit 0 ","), uint32 raw, int32 × 14 inputs
# (ui_min uin_min ui_max uin_max uf usat ua uan freq current ripple thfe divcur tusat), int32 × 7
# series (cap coil cout rsc div rbe rb). All seeds mark every value raw, so it is used as
# written; the clamped spin edits still read it clamped unless bit 21 is set too.
ALL_RAW = (1 << 21) - 1
START_SERIES = (2, 1, 1, 2, 3, 2, 2)
DESIGNS = {
    # The start-up design and the worked examples of the equations.
    "start-up": (0, 1, 0, (12, 0, 12, 0, 600, 800, 5, 0, 50, 50, 10, 20, 100)),
    "step-down-uinmax-15": (0, 1, 0, (12, 0, 15, 0, 600, 800, 5, 0, 50, 50, 10, 20, 100)),
    "step-up": (1, 1, 0, (5, 0, 5, 0, 600, 800, 12, 0, 50, 50, 100, 20, 100)),
    "inverter": (2, 1, 0, (5, 0, 5, 0, 600, 800, -5, 0, 50, 50, 100, 20, 100)),
    "step-up-down": (3, 1, 0, (5, 0, 5, 0, 600, 800, 12, 0, 50, 50, 100, 20, 100)),
    "step-up-down-e192": (3, 0, 0, (5, 0, 5, 0, 600, 800, 12, 0, 50, 50, 100, 20, 100)),
    # Failing validity, a meaningless but valid design, both checks failing.
    "step-down-no-headroom": (0, 1, 0, (6, 0, 6, 0, 600, 1000, 5, 0, 50, 50, 10, 20, 100)),
    "step-up-below-input": (1, 1, 0, (12, 0, 12, 0, 600, 800, 5, 0, 50, 50, 100, 20, 100)),
    "duty-and-peak": (1, 1, 0, (3, 0, 3, 0, 2000, 1500, 40, 9, 10, 1500, 10, 5, 1000)),
    "min-above-max": (0, 1, 0, (12, 5, 12, 0, 600, 800, 5, 0, 50, 50, 10, 20, 100)),
    "output-to-zero-volts": (0, 1, 0, (12, 0, 12, 0, 600, 800, 0, 7, 50, 50, 10, 20, 100)),
    # The degenerate designs that end with an arithmetic error.
    "step-up-tratio-minus-one": (1, 1, 0, (5, 0, 5, 0, 600, 600, 0, 0, 50, 50, 100, 20, 100)),
    "step-up-tratio-zero": (1, 1, 0, (6, 0, 6, 0, 1000, 800, 5, 0, 50, 50, 100, 20, 100)),
    "step-down-dmax-zero": (0, 1, 0, (12, 0, 5, 0, 600, 1000, 4, 0, 50, 50, 10, 20, 100)),
    "step-up-down-negative-output": (3, 1, 0, (5, 0, 5, 0, 600, 800, -20, 0, 50, 50, 100, 20, 100)),
    # Typed far outside the ranges, and the clamped spin edits as typed.
    "typed-extremes": (1, 0, 0, (INT_MAX, INT_MIN, INT_MIN, INT_MAX, 0, 0, INT_MIN, INT_MIN,
                                 0, 0, 0, 0, 0)),
    "clamped-as-typed-zero-frequency": (0, 1, 1 << 21, (12, 0, 12, 0, 600, 800, 5, 0, 0, 50,
                                                        10, 20, 100)),
    "mode-outside-the-four": (-32768, 1, 0, (5, 0, 5, 0, 600, 800, 12, 0, 50, 50, 100, 20, 100)),
}
for name, (mode, separator, extra, inputs) in DESIGNS.items():
    series = START_SERIES if name != "step-up-down-e192" else (6, 6, 6, 6, 6, 6, 6)
    if name == "typed-extremes":
        series = (-1, INT_MAX, INT_MIN, 7, -2, 6, 0)
    data = struct.pack("<hBI", mode, separator, ALL_RAW | extra)
    data += struct.pack("<14i", *inputs, 800) + struct.pack("<7i", *series)
    write("fuzz_design", name, data)

# fuzz_design_file: the file itself. A complete design as the program writes it, files with
# values to clamp, adjust and pass over, and one file for each reason a file is refused.
DESIGN_FILE = """{
  "format": "ferolan-design",
  "version": 1,
  "mode": "step-up-down",
  "inputs": {
    "input_voltage_min_V": 5.0,
    "input_voltage_max_V": 5.0,
    "output_voltage_V": 12.0,
    "output_current_mA": 50,
    "output_ripple_mVpp": 100,
    "diode_forward_mV": 600,
    "switch_saturation_mV": 800,
    "frequency_kHz": 50,
    "divider_current_uA": 100,
    "transistor_hfe": 20,
    "transistor_saturation_mV": 800
  },
  "series": {"Ct": "E12", "Lmin": "E6", "Cout": "E6", "Rsc": "E12", "divider": "E192",
             "Rbe": "E12", "Rb": "E12"},
  "steps": {"output_current_mA": 10, "output_ripple_mVpp": 5, "diode_forward_mV": 10,
            "switch_saturation_mV": 50, "frequency_kHz": 10, "divider_current_uA": 10,
            "transistor_hfe": 5, "transistor_saturation_mV": 50},
  "locked": true,
  "parts": {
    "inductor_resistance_Ohm": 0.25,
    "cout_esr_Ohm": 0.02,
    "tolerance_L_percent": 10.0,
    "tolerance_Ct_percent": 5.0,
    "tolerance_Cout_percent": 20.0,
    "package": "SOIC-8",
    "ambient_min_C": -20.0,
    "ambient_max_C": 70.0,
    "L": 0.00022,
    "R2": 12000.0
  },
  "results": {"fields": {"ed_cap": "636 pF"}, "messages": [], "ratings": null}
}
"""
HEAD = '{"format": "ferolan-design", "version": 1, '
DESIGN_FILES = {
    "step-up-down": DESIGN_FILE,
    "inverter-negative-output": HEAD + '"mode": "inverter", "inputs": {"output_voltage_V": -12.5}}',
    "clamped-and-adjusted": HEAD + '"inputs": {"output_current_mA": 2000, "frequency_kHz": -1e300, '
                                   '"input_voltage_min_V": 41, "output_voltage_V": 0.7}}',
    "passed-over": HEAD + '"colour": 1, "inputs": {"uout": 5}, "series": {"Ct": "E192", "L": "E6"}, '
                          '"steps": {"frequency_kHz": 7, "output_voltage_V": 1}}',
    "lock-opened": HEAD + '"inputs": {"input_voltage_min_V": 10.5, "input_voltage_max_V": 15}, '
                          '"locked": true}',
    "other-format": '{"format": "kicad", "version": 1}',
    "newer-version": '{"format": "ferolan-design", "version": 2}',
    "wrong-types": HEAD + '"inputs": {"frequency_kHz": "50"}}',
    "too-many-decimals": HEAD + '"inputs": {"output_voltage_V": 5.25}}',
    "unknown-mode": HEAD + '"mode": "buck"}',
    "not-json": '{"format": "ferolan-design",, }',
    "parts-passed-over": HEAD + '"parts": {"colour": 1, "Lmin": 2e-4, "tolerance_L_percent": 7}}',
    "parts-out-of-range": HEAD + '"parts": {"tolerance_Ct_percent": 51}}',
    "parts-ambient-reversed": HEAD + '"parts": {"ambient_min_C": 60, "ambient_max_C": 40}}',
    "parts-in-hand-not-positive": HEAD + '"parts": {"Rsc": 0}}',
    "parts-unknown-package": HEAD + '"parts": {"package": "TO-220"}}',
}
for name, text in DESIGN_FILES.items():
    write("fuzz_design_file", name, text.encode("utf-8"))

# Files that are no JSON: one for each kind of error the reader tells apart, and the limits it
# adds to JSON (depth, duplicate keys, numbers a double cannot hold).
NOT_JSON = {
    "empty": b"",
    "bom-crlf": b"\xef\xbb\xbf{\r\n \"a\": 1\r\n \"b\" 2}",
    "missing-comma": b'{"mode": "inverter" "x": 2}',
    "trailing-comma": b'{"inputs": [1, 2,]}',
    "decimal-comma": b'{"inputs": {"output_voltage_V": 5,25}}',
    "unit-and-words": b'{"a": 50kHz, "b": truex, "c": [007, +5, 1., -Infinity, NaN]}',
    "comment-and-single-quotes": b"// x\n{'a': 1 /* y */}",
    "numbers-out-of-range": b'{"a": 1e400, "b": 2e-324}',
    "control-characters": b'{"a": "b\tc\x01", "d": "e\nf"}',
    "escapes-wrong": rb'{"a": "\x\u12G4\uD83D\u0041\uDE00"}',
    "not-closed": b'{"a": [1, {"b": "c',
    "duplicate-key": b'{"a": 1, "b": 2, "\\u0061": 3}',
    "latin-1": b'{"Gr\xf6\xdfe": 1}',
    "not-utf8": b'["\xe0\x80\x80", "\xed\xa0\x80", "\xf4\x90\x80\x80", "\xc3"]',
    "nesting-beyond": b"[" * 65 + b"]" * 65,
    "nul-after": b"{}\x00{}",
}
for name, data in NOT_JSON.items():
    write("fuzz_design_file", name, data)

# fuzz_settings: the settings of --set, one a line, as a user types them.
SETTINGS = {
    "start": "",
    "mode-and-inputs": "mode=step-up\noutput_voltage_V=24\noutput_current_mA=150",
    "parts-in-hand": "parts.L=220e-6\nparts.Ct=1e-9\nparts.Rsc=0.22\nparts.Cout=4.7e-4",
    "parts-facts": "parts.tolerance_L_percent=50\nparts.cout_esr_Ohm=100\nparts.package=SOIC-8\n"
    "parts.ambient_max_C=150\nparts.ambient_min_C=-55",
    "parts-cleared": "parts.R1=1e3\nparts.R1=",
    "step-up-down-drive": "mode=step-up-down\nparts.Rb=1\nparts.Rbe=1e9\ninput_voltage_min_V=3.0",
    "refused": "parts.tolerance_Ct_percent=50.0001\nparts.L=-1\nparts.package=dip8",
    "odd-numbers": "parts.L=1e-300\nparts.Cout=1e300\nparts.R2=nan\nparts.Ct=0x1p-30",
    "inverter-extremes": "mode=inverter\noutput_voltage_V=-40\ninput_voltage_max_V=40\n"
    "parts.Rsc=100",
}
for name, text in SETTINGS.items():
    write("fuzz_settings", name, text.encode("utf-8"))
