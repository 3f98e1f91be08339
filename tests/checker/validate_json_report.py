#!/usr/bin/env python3
"""Validates JSON files (the checker's reports and logs) against a JSON Schema.

usage: validate_json_report.py SCHEMA REPORT...
Prints "REPORT: valid" or one line per error ("REPORT: /findings/0/grade: ..."),
and exits 1 when the schema itself or any report is invalid.
"""
import json
import sys

import jsonschema


def main(schema_path, report_paths):
    with open(schema_path, encoding="utf-8") as f:
        schema = json.load(f)
    validator_class = jsonschema.validators.validator_for(schema)
    validator_class.check_schema(schema)
    validator = validator_class(schema)
    status = 0
    for path in report_paths:
        with open(path, encoding="utf-8") as f:
            report = json.load(f)
        errors = sorted(validator.iter_errors(report), key=lambda e: list(e.absolute_path))
        for error in errors:
            place = "/" + "/".join(str(p) for p in error.absolute_path)
            print(f"{path}: {place}: {error.message}")
        if errors:
            status = 1
        else:
            print(f"{path}: valid")
    return status


if __name__ == "__main__":
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    sys.exit(main(sys.argv[1], sys.argv[2:]))
