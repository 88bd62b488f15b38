#!/usr/bin/env python3
"""Checks JSON Resume files against the schema: validate_json_resume.py SCHEMA FILE...

Prints each file that fails with its errors and exits 1; exits 0 when all pass.
"""
import json
import sys

import jsonschema


def main():
    with open(sys.argv[1], encoding="utf-8") as f:
        schema = json.load(f)
    validator = jsonschema.Draft4Validator(schema, format_checker=jsonschema.FormatChecker())
    failed = False
    for path in sys.argv[2:]:
        with open(path, encoding="utf-8") as f:
            errors = sorted(validator.iter_errors(json.load(f)), key=str)
        for error in errors:
            failed = True
            print(f"{path}: {'/'.join(map(str, error.absolute_path))}: {error.message}")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
