"""Merges content/text/*.tsv (key, English, Chinese) into the language tables."""

from output import ContentError

TUTORIAL_PREFIX = "tutorial"
STARTUP_FILE = "consent"  # Shown before the tables load.


def build(out, text_dir):
    seen = {}
    out.add("GuideLanguages")
    for path in sorted(text_dir.glob("*.tsv")):
        rows = []
        for place, row in _read(path):
            if row["ID"] not in seen:
                seen[row["ID"]] = (place, row)
                rows.append(row)
                continue
            first_place, first_row = seen[row["ID"]]
            if row != first_row:
                raise ContentError(f'{place}: "{row["ID"]}" has other texts in {first_place}')

        if path.stem == STARTUP_FILE:
            out.resource("StartupTexts", rows)
        if path.stem.startswith(TUTORIAL_PREFIX):
            out.add("GuideLanguages", *({"FID": path.stem, **row} for row in rows))
        else:
            out.add("LanguageCfgs", {"ID": path.stem, "View": rows})


def _read(path):
    for number, line in enumerate(path.read_text(encoding="utf-8").split("\n"), start=1):
        if not line.strip() or line.startswith("#"):
            continue
        place = f"content/text/{path.name}:{number}"
        cells = line.split("\t")
        if len(cells) != 3:
            raise ContentError(f"{place}: expected key, English and Chinese separated by tabs")
        yield place, {"ID": cells[0], "English": cells[1], "Chinese": cells[2]}
