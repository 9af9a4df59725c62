#!/usr/bin/env python3
"""Validates the shipped content and the authoring guide's examples against the schemas
`riposte schema --out` wrote, checks that every schema validated at least one of them, and
that a table of broken documents fails validation with the expected message.

Usage: check_schemas.py SCHEMA_DIR ASSETS_DIR AUTHORING_GUIDE
"""
import json
import pathlib
import re
import sys

import jsonschema

# (schema, document, "<member path>: <message>" of the error that best explains the failure;
# the message may stop short)
BROKEN = [
    ("Skill", {"type": "Skill", "m_Nmae": "Slash"},
     ": Additional properties are not allowed ('m_Nmae' was unexpected)"),
    ("Skill", {"type": "Skill", "m_Name": 3}, "m_Name: 3 is not of type 'string'"),
    ("Skill", {"type": "Skill", "m_Power": {"m_Property": {"type": "GetNumberConstan"}}},
     "m_Power/m_Property/type: 'GetNumberConstan' is not one of ['GetNumberConstant']"),
    ("Skill", {"type": "Skill", "m_Power": {"m_Property": {"type": "GetNumberConstant",
                                                           "m_Value": "four"}}},
     "m_Power/m_Property/m_Value: 'four' is not of type 'number'"),
    ("Skill", {"type": "Shield"}, "type: 'Skill' was expected"),
    ("Skill", {"type": "Skill", "m_Strike": {"m_Predictions": 0}},
     "m_Strike/m_Predictions: 0 is less than the minimum of 1"),
    ("AnimationClip", {"type": "AnimationClip", "m_Length": -1.5},
     "m_Length: -1.5 is less than the minimum of 0.0"),
    ("Skill", {"type": "Skill", "m_Motion": "Teleport"}, "m_Motion: 'Teleport' is not one of"),
    ("MeleeWeapon", {"type": "MeleeWeapon", "m_Combos": {"m_CombosAsset": 7}},
     "m_Combos/m_CombosAsset: 7 is not of type 'string', 'null'"),
    ("scenario", {"characters": [{"name": "A", "position": {"x": 0, "w": 1}}]},
     "characters/0/position: Additional properties are not allowed ('w' was unexpected)"),
    ("scenario", {"rate": "fast"}, "rate: 'fast' is not of type 'number'"),
    ("scenario", {"script": [{"action": "jump"}]}, "script/0/action: 'jump' is not one of ['press', 'hold',"),
    ("scenario", {"script": [{"key": 9}]}, "script/0/key: 9 is not one of ['A', 'B', 'C', 'D', 'E', 'F', 'G', 'H']"),
]


def validator(schemas, name):
    path = schemas / f"{name}.schema.json"
    schema = json.loads(path.read_text())
    jsonschema.Draft202012Validator.check_schema(schema)
    return jsonschema.Draft202012Validator(schema)


def guide_examples(guide):
    """(where, schema name, document) of the first JSON example in each type's section."""
    found = []
    for section in re.split(r"^## ", guide.read_text(), flags=re.M)[1:]:
        heading = section.split("\n", 1)[0]
        example = re.search(r"^```json\n(.*?)^```", section, re.M | re.S)
        if example is None:
            continue
        name = "scenario" if heading == "The scenario file" else heading
        found.append((f"{guide} ({heading})", name, json.loads(example.group(1))))
    return found


def main():
    schemas, assets = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2])
    failures = []
    checked = 0
    documents = [(p, None, json.loads(p.read_text()))
                 for p in sorted((assets / "content").rglob("*.json"))]
    documents += [(p, "scenario", json.loads(p.read_text()))
                  for p in sorted((assets / "scenarios").glob("*.json"))]
    documents += guide_examples(pathlib.Path(sys.argv[3]))
    validated = set()
    for path, name, document in documents:
        name = name or document.get("type", "")
        for error in validator(schemas, name).iter_errors(document):
            failures.append(f"{path}: {'/'.join(map(str, error.absolute_path))}: {error.message}")
        validated.add(name)
        checked += 1
    for path in sorted(schemas.glob("*.schema.json")):
        name = path.name.removesuffix(".schema.json")
        if name not in validated:
            failures.append(f"no shipped document or guide example of {name}")
    for name, document, expected in BROKEN:
        error = jsonschema.exceptions.best_match(validator(schemas, name).iter_errors(document))
        if error is None:
            failures.append(f"broken {name} document passed: {json.dumps(document)}")
            continue
        found = f"{'/'.join(map(str, error.absolute_path))}: {error.message}"
        if not found.startswith(expected):
            failures.append(f"broken {name} document {json.dumps(document)}: expected "
                            f"'{expected}', got '{found}'")
    for failure in failures:
        print(f"check_schemas: {failure}", file=sys.stderr)
    print(f"check_schemas: {checked} documents of {len(validated)} schemas, "
          f"{len(BROKEN)} broken ones")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
