"""What every content step shares: the folders, outside tools, parallel work and skipping what is fresh."""
import concurrent.futures
import hashlib
import json
import pathlib
import subprocess


class ContentError(Exception):
    """A fault in a source file or a failed tool. Its text names the file."""


def digest(*inputs):
    """A fingerprint of texts, bytes and the contents of files (given as paths)."""
    hasher = hashlib.sha256()
    for item in inputs:
        if isinstance(item, pathlib.Path):
            item = item.read_bytes()
        hasher.update(item if isinstance(item, bytes) else str(item).encode())
        hasher.update(b"\0")
    return hasher.hexdigest()[:32]


def run(*command, stdin=None):
    """Runs a tool and returns what it printed, as bytes."""
    words = [str(word) for word in command]
    try:
        result = subprocess.run(words, input=stdin, capture_output=True)
    except FileNotFoundError:
        raise ContentError(f"{words[0]} is not installed; tools/packages.txt lists what the build needs") from None
    if result.returncode != 0:
        raise ContentError(f"{' '.join(words)} failed: {result.stderr.decode(errors='replace').strip()}")
    return result.stdout


class Builder:
    """One run of the content build. `cache` is for intermediate files, which are not shipped."""

    def __init__(self, source, output):
        self.source = source
        self.output = output
        self.cache = output.with_name(output.name + "-cache")
        self.cache.mkdir(parents=True, exist_ok=True)
        self._stamp_file = self.cache / "stamps.json"
        try:
            self._stamps = json.loads(self._stamp_file.read_text())
        except (OSError, ValueError):
            self._stamps = {}

    def __enter__(self):
        return self

    def __exit__(self, *_):
        self._stamp_file.write_text(json.dumps(self._stamps))

    def make(self, outputs, inputs, action):
        """Calls action() unless all `outputs` exist and were made from the same `inputs` (see digest)."""
        key, stamp = str(outputs[0]), digest(*inputs)
        if self._stamps.get(key) == stamp and all(path.exists() for path in outputs):
            return
        self._stamps.pop(key, None)
        for path in outputs:
            path.parent.mkdir(parents=True, exist_ok=True)
        action()
        self._stamps[key] = stamp

    @staticmethod
    def each(function, items):
        """function(item) for all items, side by side; the results in order."""
        with concurrent.futures.ThreadPoolExecutor() as pool:
            return list(pool.map(function, items))
