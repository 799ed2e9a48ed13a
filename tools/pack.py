#!/usr/bin/python3
"""Pack a Dorvo app folder into an assets folder the client can run.

A thin wrapper: the packer is part of the kit, ``python -m dorvo.pack``; this
runs the kit of this repository (and, imported as ``pack``, is that module).
    /usr/bin/python3 tools/pack.py APP_DIR OUT_DIR [--name NAME] [--exe PATH [--symlink]]
"""
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent / "sdk" / "python"))

from dorvo import pack as _pack  # noqa: E402

if __name__ == "__main__":
    sys.exit(_pack.main())
sys.modules[__name__] = _pack
