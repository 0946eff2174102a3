"""Turns an ABC score into an MP3, played on the installed General MIDI sound font.

An effect is trimmed to its sound. A score with the line `%%loop` is cut to exactly its bars, with what rings on
past the last bar mixed into the first, so that it repeats without a seam. Both are brought to a common loudness;
the sound tables set how loud each is in the game.
"""

import re
import subprocess
import tempfile
from fractions import Fraction
from pathlib import Path

SOUND_FONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"
SAMPLE_RATE = 44100

# Loudness is the level of the loudest stretch: a short one for effects, a phrase for music.
EFFECT_LOUDNESS_DB, EFFECT_WINDOW_SECONDS = -17.0, 0.05
LOOP_LOUDNESS_DB, LOOP_WINDOW_SECONDS = -18.0, 2.0
PEAK_LIMIT_DB = -2.0  # Leaves room for the overshoot of the encoder.

ONSET_THRESHOLD = "-50d"
TAIL_THRESHOLD = "-36d"
TAIL_FADE_SECONDS = "0.04"


def bake_score(source, target):
    """Writes the MP3 `target` from the ABC file `source`."""
    score = Path(source).read_text(encoding="utf-8")
    with tempfile.TemporaryDirectory() as scratch:
        played, shaped, final = (Path(scratch, name + ".wav") for name in ("played", "shaped", "final"))
        _play(source, played)
        if re.search(r"^%%loop\b", score, re.MULTILINE):
            _wrap(played, shaped, loop_samples(score))
            _level(shaped, final, LOOP_LOUDNESS_DB, LOOP_WINDOW_SECONDS)
        else:
            _trim(played, shaped)
            _level(shaped, final, EFFECT_LOUDNESS_DB, EFFECT_WINDOW_SECONDS)
        # The encoder notes its padding in the first frame, and the decoder takes exactly that much off again.
        _run("lame", "--quiet", "--noreplaygain", "-V", "4", final, target)


def loop_samples(score):
    """The length of a score without repeats whose voices each stand in one block of whole bars."""
    meter = Fraction(re.search(r"^M:(\d+/\d+)", score, re.MULTILINE)[1])
    beat, tempo = re.search(r"^Q:(\d+/\d+)=(\d+)", score, re.MULTILINE).groups()
    first_voice = re.split(r"^V:.*$", score, flags=re.MULTILINE)[1]
    seconds = first_voice.count("|") * meter / Fraction(beat) * 60 / int(tempo)
    return round(seconds * SAMPLE_RATE)


def _run(*command):
    result = subprocess.run([str(word) for word in command], capture_output=True, text=True, check=False)
    output = result.stdout + result.stderr
    if result.returncode != 0:
        raise RuntimeError(f"{command[0]} failed: {output.strip()}")
    return output


def _play(source, wave):
    midi = wave.with_suffix(".mid")
    report = _run("abc2midi", source, "-o", midi)
    # A bar of the wrong length is only a warning to abc2midi, but it would pull the voices apart.
    if re.search(r"Error|Warning.*Bar", report):
        raise RuntimeError(f"{source}: {report.strip()}")
    _run("fluidsynth", "-niq", "-g", "0.6", "-r", SAMPLE_RATE, "-C", "0", "-O", "float",
         "-o", "synth.dynamic-sample-loading=1", "-o", "synth.reverb.room-size=0.45",
         "-F", wave, SOUND_FONT, midi)


def _trim(wave, trimmed):
    _run("sox", wave, trimmed, "gain", "-n", "-1", "silence", "1", "1s", ONSET_THRESHOLD,
         "reverse", "silence", "1", "1s", TAIL_THRESHOLD, "fade", "t", TAIL_FADE_SECONDS, "reverse")


def _wrap(wave, wrapped, samples):
    body, tail = wave.with_name("body.wav"), wave.with_name("tail.wav")
    _run("sox", wave, body, "trim", "0", f"{samples}s")
    _run("sox", wave, tail, "trim", f"{samples}s")
    _run("sox", "-m", "-v", "1", body, "-v", "1", tail, wrapped)


def _level(wave, levelled, loudness, window):
    warm_up = window * 5  # The meter reads nothing for this long.
    report = _run("sox", wave, "-n", "pad", warm_up, warm_up, "stats", "-w", window)
    peak, loudest = (float(re.search(rf"{name} dB\s+(\S+)", report)[1]) for name in ("Pk lev", "RMS Pk"))
    gain = min(loudness - loudest, PEAK_LIMIT_DB - peak)
    _run("sox", "-D", wave, "-b", "16", levelled, "gain", f"{gain:.2f}")
