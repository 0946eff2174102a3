"""Turns the sources under assets/ into the files the game loads. See docs/assets.md."""
