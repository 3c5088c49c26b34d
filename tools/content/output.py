"""Collects what the feature modules make and writes it out as bundle folders."""

import hashlib
import json
import time
from collections import defaultdict

MANIFEST = ".generated"


class ContentError(Exception):
    """A mistake in the content's sources; the message names the place."""


class Output:
    def __init__(self):
        self.feature = ""
        self.tables = defaultdict(list)
        self._files = defaultdict(str)

    def add(self, table, *rows):
        """Appends rows to a table, which several features may share. Nested rows get their FID."""
        self.tables[table].extend(_with_owners(row) for row in rows)

    def sprite(self, bundle, name, source):
        """Lists a sprite: an emoji, or "=OtherSprite". Returns the name."""
        self._files[f"{bundle}/{self.feature}-rows.sprites"] += f"{name}\t{source}\n"
        return name

    def svg(self, bundle, name, width, height, shapes, pivot="0.5 0.5"):
        """Adds a drawn sprite. Returns the name."""
        self._files[f"{bundle}/{name}.svg"] = (
            f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
            f'viewBox="0 0 {width} {height}" data-pivot="{pivot}">{shapes}</svg>\n'
        )
        return name

    def template(self, bundle, name, markup):
        self._files[f"{bundle}/{name}.xml"] = markup + "\n"

    def resource(self, name, value):
        """Adds a JSON file to the bundle that is always there."""
        self._files[f"resources/{name}.json"] = json.dumps(value, ensure_ascii=False, indent=1) + "\n"

    def write(self, out_dir, handwritten_tables):
        """Writes every file, and removes those that only an earlier run made."""
        files = dict(self._files)
        for table, rows in self.tables.items():
            files[f"gamedatas/{table}.json"] = json.dumps({"datas": rows}, ensure_ascii=False, indent=1) + "\n"
        tables = {path.name: path.read_text(encoding="utf-8") for path in handwritten_tables}
        tables.update({f"{table}.json": files[f"gamedatas/{table}.json"] for table in self.tables})
        files["gamedatas/configfiles.json"] = _table_list(tables)

        manifest = out_dir / MANIFEST
        if manifest.exists():
            for stale in set(manifest.read_text(encoding="utf-8").splitlines()) - set(files):
                (out_dir / stale).unlink(missing_ok=True)
        files[MANIFEST] = "\n".join(sorted(files))
        for name, text in files.items():
            path = out_dir / name
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_text(text, encoding="utf-8")


def _table_list(texts):
    """The sums and the date by which the game tells whether downloaded tables are newer than its own."""
    sums = [{"name": name, "md5": hashlib.md5(text.encode()).hexdigest()} for name, text in sorted(texts.items())]
    return json.dumps({"data": sums, "_time": int(time.time())}, indent=1) + "\n"


def _with_owners(value, owner=None):
    """Copies a row, giving each nested row the id of the nearest row around it as FID."""
    if isinstance(value, (list, tuple)):
        return [_with_owners(item, owner) for item in value]
    if not isinstance(value, dict):
        return value
    row = {} if owner is None else {"FID": owner}
    for key, item in value.items():
        row[key] = _with_owners(item, value.get("ID", owner))
    return row
