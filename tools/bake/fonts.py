"""A font: its description, and beside it a copy of each installed face that it names."""

import posixpath
from pathlib import Path

from .errors import BakeError
from .files import line_of, read_json, run
from .job import Job


def font(source, target):
    jobs = [Job.of_bytes(target, source, source.read_bytes())]
    installed = {Path(line).name: Path(line) for line in run("fc-list", "--format=%{file}\n").decode().splitlines()}
    for face in read_json(source).values():
        if face not in installed:
            raise BakeError.at(source, f"the face {face} is not installed", line_of(source, face))
        jobs.append(Job.of_bytes(posixpath.join(posixpath.dirname(target), face), source, installed[face].read_bytes()))
    return jobs
