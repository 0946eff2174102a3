"""The command line: `python3 -m tools.bake [--sheet FOLDER FILE]`, from the project's root."""

import argparse
import os
import sys
from pathlib import Path

from .errors import BakeError
from .oven import bake

PROJECT = Path(__file__).resolve().parents[2]


def parse_arguments():
    parser = argparse.ArgumentParser(prog="python3 -m tools.bake", description="Bakes the game's assets.")
    parser.add_argument("--sources", type=Path, default=PROJECT / "assets", metavar="DIR")
    parser.add_argument("--output", type=Path, default=PROJECT / "build/assets", metavar="DIR")
    parser.add_argument("--sheet", nargs=2, metavar=("SPRITES", "FILE"),
                        help="then draw a folder of sprites (Common), or a pattern ('Tiles/set1_*'), into one PNG")
    parser.add_argument("--cell", type=int, default=180, metavar="PIXELS", help="a sprite's room on the sheet")
    return parser.parse_args()


def main():
    arguments = parse_arguments()
    output = arguments.output.resolve()
    cache = Path(os.environ.get("GOLDLINK_BAKE_CACHE") or output.with_name("bake-cache"))
    try:
        baked = bake(arguments.sources.resolve(), output, cache.resolve())
        if baked:
            print(f"Baked {len(baked)} asset(s)")
        if arguments.sheet:
            from .sheet import draw_sheet
            draw_sheet(output, arguments.sheet[0], Path(arguments.sheet[1]), arguments.cell)
    except BakeError as error:
        print(error, file=sys.stderr)
        return 1
    return 0


sys.exit(main())
