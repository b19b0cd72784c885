#!/usr/bin/python3
"""Validates designer files against the schema `velmora-play --schema` writes.

    scripts/validate_designer_files.py SCHEMA FOLDER...

Checks game.json and every .json file under scenes/, templates/ and the asset folders of each game
folder (any .json file but input recordings). Designer files may hold // and /* */ comments, which
JSON does not: they are stripped first. Prints one line per problem, naming the file and the place,
and exits 1 when there is any.
"""
import json
import pathlib
import sys

import jsonschema


def strip_comments(text):
    out, i, n, in_string = [], 0, len(text), False
    while i < n:
        c = text[i]
        if in_string:
            out.append(c)
            if c == "\\" and i + 1 < n:
                out.append(text[i + 1])
                i += 1
            elif c == '"':
                in_string = False
        elif c == '"':
            in_string = True
            out.append(c)
        elif text.startswith("//", i):
            while i < n and text[i] != "\n":
                i += 1
            continue
        elif text.startswith("/*", i):
            end = text.find("*/", i + 2)
            i = n if end < 0 else end + 2
            continue
        else:
            out.append(c)
        i += 1
    return "".join(out)


def main(argv):
    if len(argv) < 3:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    schema = json.loads(pathlib.Path(argv[1]).read_text())

    def validator_for(kind):
        # The part of the schema for one kind of file, so errors name what is wrong in it.
        return jsonschema.Draft202012Validator(
            {"$schema": schema["$schema"], "$defs": schema["$defs"], "$ref": "#/$defs/" + kind})

    validators = {kind: validator_for(kind) for kind in ("game", "scene", "template", "asset")}
    problems = 0
    checked = 0
    for folder in map(pathlib.Path, argv[2:]):
        for path in sorted(folder.rglob("*.json")):
            relative = path.relative_to(folder)
            if relative.parts[0] in ("input", "tools"):
                continue
            checked += 1
            try:
                document = json.loads(strip_comments(path.read_text()))
            except ValueError as error:
                print(f"{path}: not JSON: {error}")
                problems += 1
                continue
            kind = ("game" if relative.name == "game.json" else
                    "scene" if relative.parts[0] == "scenes" else
                    "template" if relative.parts[0] == "templates" else "asset")
            for error in validators[kind].iter_errors(document):
                # Inside a oneOf of components, the branch whose "type" matched says most.
                error = jsonschema.exceptions.best_match([error])
                while error.context:
                    error = jsonschema.exceptions.best_match(error.context)
                place = "/".join(str(p) for p in error.absolute_path) or "(top)"
                print(f"{path}: {place}: {error.message[:300]}")
                problems += 1
    print(f"validated {checked} files, {problems} problems")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
