#!/usr/bin/env python3
"""Writes the generated part of the game's content: regular tables, their icon lists and the language tables.

Usage: generate.py OUT_DIR

Every module in features/ has a function build(out) that adds rows and sprites to an Output. See docs/economy.md.
"""

import importlib
import pkgutil
import sys
from pathlib import Path

sys.dont_write_bytecode = True

import features
import figures
import looks
import texts
from output import ContentError, Output

CONTENT_DIR = Path(__file__).resolve().parents[2] / "content"


def generate(out_dir):
    out = Output()
    for name in sorted(module.name for module in pkgutil.iter_modules(features.__path__)):
        out.feature = name
        importlib.import_module(f"features.{name}").build(out)
    texts.build(out, CONTENT_DIR / "text")
    figures.build(out, CONTENT_DIR / "character" / "Figure.wardrobe")
    looks.build(out, CONTENT_DIR / "equip")

    for table in out.tables:
        if (CONTENT_DIR / "gamedatas" / f"{table}.json").exists():
            raise ContentError(f"content/gamedatas/{table}.json: this table is also generated")
    out.write(out_dir, (CONTENT_DIR / "gamedatas").glob("*.json"))


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    try:
        generate(Path(sys.argv[1]))
    except ContentError as error:
        sys.exit(f"error: {error}")
