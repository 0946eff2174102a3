"""Brings the output folder up to date with the sources, doing as little as it can.

A manifest beside the output remembers the key of every baked file, and a stamp of the sources' sizes
and times that lets an unchanged tree be skipped without reading it.
"""

import fcntl
import json
import os
import shutil
from pathlib import Path

from .errors import BakeError
from .files import replacing
from .job import digest


def bake(sources, output, cache):
    """Returns the targets it wrote. With broken sources it bakes the rest, then raises BakeError."""
    output.mkdir(parents=True, exist_ok=True)
    with open(output.with_suffix(".lock"), "w", encoding="utf-8") as lock:
        fcntl.flock(lock, fcntl.LOCK_EX)  # Every build preset shares one output.
        return _bake_locked(sources, output, cache)


def _bake_locked(sources, output, cache):
    manifest = output.with_suffix(".json")
    old_stamp, old_keys = _read_manifest(manifest)
    stamp = _stamp(sources, Path(__file__).parent)
    keys = {target: key for target, key in old_keys.items() if os.path.exists(f"{output}/{target}")}
    if stamp == old_stamp and keys == old_keys:
        return []

    from .recipes import plan  # Imported late: most runs end above.
    jobs, errors = plan(sources, cache)
    if not errors:  # A broken source plans nothing, which does not make its results stale.
        for target in keys.keys() - {job.target for job in jobs}:
            _remove(output, target)
            del keys[target]

    due = [job for job in jobs if keys.get(job.target) != job.key]
    # Should the bake be killed, the files it was replacing must not pass for their old selves.
    keys.update({job.target: None for job in due})
    _write_manifest(manifest, None, keys)
    for job, error in zip(due, _run_all(due, output, cache)):
        if error:
            errors.append(error)
        else:
            keys[job.target] = job.key
    _write_manifest(manifest, None if errors else stamp, keys)

    if errors:
        raise BakeError("\n".join(dict.fromkeys(str(error) for error in errors)))
    return [job.target for job in due]


def _run_all(jobs, output, cache):
    from concurrent.futures import ThreadPoolExecutor
    with ThreadPoolExecutor(os.cpu_count()) as pool:
        return list(pool.map(lambda job: _run(job, output / job.target, cache), jobs))


def _run(job, path, cache):
    """Returns the job's error, or None."""
    try:
        with replacing(path) as temporary:
            if job.slow:
                shutil.copyfile(_cached(job, cache / (job.key + path.suffix)), temporary)
            else:
                job.make(temporary)
    except BakeError as error:
        return error
    except Exception as error:  # Whatever went wrong in a recipe, its source is where to look.
        return BakeError.at(job.source, error)
    return None


def _cached(job, entry):
    if not entry.exists():
        with replacing(entry) as temporary:
            job.make(temporary)
    return entry


def _remove(output, target):
    path = output / target
    path.unlink()
    for folder in path.parents:
        if folder == output or any(folder.iterdir()):
            break
        folder.rmdir()


def _stamp(*roots):
    entries = []
    for root in roots:
        for folder, _, names in os.walk(root):
            if not folder.endswith("__pycache__"):
                statuses = ((name, os.stat(f"{folder}/{name}")) for name in names)
                entries += [(folder, name, status.st_size, status.st_ctime_ns) for name, status in statuses]
    return digest(sorted(entries))


def _read_manifest(path):
    try:
        manifest = json.loads(path.read_bytes())
        return manifest["stamp"], manifest["keys"]
    except (OSError, ValueError, KeyError):
        return None, {}


def _write_manifest(path, stamp, keys):
    with replacing(path) as temporary:
        temporary.write_text(json.dumps({"stamp": stamp, "keys": keys}, indent=1, sort_keys=True))
