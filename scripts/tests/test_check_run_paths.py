"""The run-path check against recorded `readelf -d` output."""

import importlib.machinery
import importlib.util
import os
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
_loader = importlib.machinery.SourceFileLoader(
    "check_run_paths", os.path.join(HERE, "..", "check_run_paths"))
_spec = importlib.util.spec_from_loader("check_run_paths", _loader)
check_run_paths = importlib.util.module_from_spec(_spec)
_loader.exec_module(check_run_paths)


def readelf_line(tag, value):
    label = "Library runpath" if tag == "RUNPATH" else "Library rpath"
    return f" 0x000000000000001d ({tag})            {label}: [{value}]"


class RunPathTest(unittest.TestCase):
    def test_entries_the_loader_reads_against_the_working_folder(self):
        cases = [
            # (tag, value as readelf prints it, the entries refused)
            ("RUNPATH", "/tree/build/lib:", [""]),
            ("RUNPATH", "::::", ["", "", "", "", ""]),
            ("RUNPATH", "/tree/build/lib::", ["", ""]),
            ("RPATH", "lib:/usr/lib", ["lib"]),
            ("RUNPATH", "./lib", ["./lib"]),
            ("RUNPATH", "../lib", ["../lib"]),
            ("RUNPATH", "$ORIGIN/../lib:$ORIGIN", []),
            ("RUNPATH", "${ORIGIN}/../lib", []),
            ("RPATH", "/opt/zelmor/lib", []),
        ]
        for tag, value, refused in cases:
            found = check_run_paths.run_paths(readelf_line(tag, value) + "\n")
            self.assertEqual([entry_tag for entry_tag, _ in found], [tag], value)
            self.assertEqual(check_run_paths.bad_entries(found[0][1]), refused, value)

    def test_a_file_without_a_run_path_has_none(self):
        output = (" 0x0000000000000001 (NEEDED)             Shared library: [libc.so.6]\n"
                  " 0x000000000000000c (INIT)               0x1000\n")
        self.assertEqual(check_run_paths.run_paths(output), [])


if __name__ == "__main__":
    unittest.main()
