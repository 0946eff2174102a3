"""Which source becomes which baked file."""

from functools import partial

from . import fonts, scores, texts
from .errors import BakeError
from .files import read_json, read_xml
from .job import Job, code_digest, digest
from .sprites import Sprites

CHECKS = {".xml": read_xml, ".json": read_json}


def copy(source, target):
    """The file as it is, once it is known to be well-formed."""
    if source.suffix in CHECKS:
        CHECKS[source.suffix](source)
    return [Job.of_bytes(target, source, source.read_bytes())]


def score(source, target):
    key = digest(code_digest("scores"), source.parent.name, source.read_bytes())
    return [Job(target, source, key, partial(scores.bake_score, source), slow=True)]


# Source folder, source suffix, recipe, and the target, where {} is the path below the folder less the suffix.
RULES = [
    ("scores/music", ".abc", score, "Assets/Game/Music/{}.mp3"),
    ("scores/sounds", ".abc", score, "Assets/Game/Sounds/{}.mp3"),
    ("scores/ui", ".abc", score, "Assets/Game/UI/UISounds/{}.mp3"),
    ("layouts/forms", ".xml", copy, "Assets/Game/UI/UIForms/{}.layout"),
    ("layouts/items", ".xml", copy, "Assets/Game/UI/UIItems/{}.layout"),
    ("layouts/kit", ".xml", copy, "Assets/Game/UI/Kit/{}.layout"),
    ("layouts/objects", ".xml", copy, "Assets/Game/Prefabs/{}.layout"),
    ("layouts/scenes", ".xml", copy, "Assets/Game/Scenes/{}.scene"),
    ("animations", ".xml", copy, "Assets/Game/Animations/{}.skeleton"),
    ("tables", ".json", copy, "Assets/Game/DataTables/{}.json"),
    ("config", ".txt", copy, "Assets/Game/Configs/Runtime/{}.txt"),
    ("boot", "", copy, "Assets/Boot/{}"),
    ("fonts", ".json", fonts.font, "Assets/Game/Fonts/Fonts&Materials/{}.font"),
]


def plan(sources, cache):
    """Returns every job, and an error for each source that could not be planned."""
    jobs, errors = {}, []
    try:
        for step in _steps(sources, cache):
            try:
                for job in step():
                    first = jobs.setdefault(job.target, job)
                    if first is not job:
                        raise BakeError.at(job.source, f"{job.target} is also made by {first.source}")
            except BakeError as error:
                errors.append(error)
    except BakeError as error:
        errors.append(error)
    return list(jobs.values()), errors


def _steps(sources, cache):
    """Yields a function for each source, which returns its jobs."""
    for folder, suffix, recipe, target in RULES:
        for source in sorted((sources / folder).rglob(f"[!.]*{suffix}")):
            if source.is_file():
                name = source.relative_to(sources / folder).as_posix().removesuffix(suffix)
                yield partial(recipe, source, target.format(name))
    yield partial(texts.dictionaries, sources / "texts")
    sprites = Sprites(sources / "art", cache)
    for source in sprites.sources():
        yield partial(sprites.jobs, source)
