"""The one way a bake fails."""


class BakeError(Exception):
    """One or more broken sources, a line each."""

    @classmethod
    def at(cls, source, message, line=None, column=None):
        """An error in the compilers' form, `file:line:column: error: message`, which editors jump to."""
        place = ":".join(str(part) for part in (source, line, column) if part is not None)
        return cls(f"{place}: error: {message}")
