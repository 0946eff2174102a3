"""The command line: `python3 -m tools.pack [--assets DIR] [--out DIR] [--resource-version N]`."""

import argparse
import sys
from pathlib import Path

from .packer import PackError, pack

PROJECT = Path(__file__).resolve().parents[2]


def parse_arguments():
    parser = argparse.ArgumentParser(prog="python3 -m tools.pack",
                                     description="Makes the version list and the resource packs of the baked assets.")
    parser.add_argument("--assets", type=Path, default=PROJECT / "build/assets", metavar="DIR",
                        help="the baked assets")
    parser.add_argument("--out", type=Path, default=PROJECT / "build/resources", metavar="DIR",
                        help="the folder that the backend serves under /resources/")
    parser.add_argument("--resource-version", type=int, metavar="N",
                        help="by default the folder's last version, one higher when anything changed")
    return parser.parse_args()


def main():
    arguments = parse_arguments()
    try:
        announced = pack(arguments.assets.resolve(), arguments.out.resolve(), arguments.resource_version)
    except (PackError, OSError) as error:
        print(f"pack: {error}", file=sys.stderr)
        return 1
    print(f"Packed resource version {announced['InternalResourceVersion']} into {arguments.out.resolve()}")
    return 0


sys.exit(main())
