"""What a recipe hands to the oven."""

import hashlib
from dataclasses import dataclass
from pathlib import Path
from typing import Callable


def digest(*parts):
    """A name for exactly these texts and bytes."""
    result = hashlib.sha256()
    for part in parts:
        data = part if isinstance(part, bytes) else str(part).encode()
        result.update(b"%d:" % len(data) + data)
    return result.hexdigest()[:32]


def code_digest(*modules):
    """Stands for the code of a recipe, so that editing the recipe redoes what it made."""
    return digest(*(Path(__file__).with_name(f"{module}.py").read_bytes() for module in modules))


@dataclass(frozen=True)
class Job:
    """One baked file."""

    target: str  # The path the game asks for.
    source: Path  # The file to blame.
    key: str  # A digest of everything the result depends on.
    make: Callable[[Path], object]  # Writes the result to the given path.
    slow: bool = False  # Worth keeping in the cache.

    @classmethod
    def of_bytes(cls, target, source, data):
        return cls(target, source, digest(data), lambda path: path.write_bytes(data))
