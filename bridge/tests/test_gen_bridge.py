"""Checks of the bridge schema and of the generator's validation."""

import os
import re
import sys
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
SCHEMA = os.environ.get("ZT_BRIDGE_SCHEMA", os.path.join(HERE, "..", "bridge.schema"))
sys.path.insert(0, os.path.dirname(os.environ.get(
    "ZT_BRIDGE_GENERATOR", os.path.join(HERE, "..", "gen_bridge.py"))))

import gen_bridge  # noqa: E402


def schema_text():
    with open(SCHEMA, encoding="utf-8") as source:
        return source.read()


def load_text(text):
    schema = gen_bridge.parse_schema(text)
    gen_bridge.validate(schema)
    return schema


class SchemaTest(unittest.TestCase):
    def test_the_schema_is_valid(self):
        schema = load_text(schema_text())
        self.assertEqual(len(schema.operations), 53)
        modes = [op.mode for op in schema.operations]
        self.assertEqual([op.id for op in schema.operations if op.mode == "sync"],
                         [1, 7, 13, 15, 17, 18, 21, 25, 28, 31, 47, 48])
        self.assertEqual([op.id for op in schema.operations if op.mode == "stream"],
                         [3, 38, 46])
        self.assertEqual(modes.count("async"), 38)

    def test_the_operations_with_an_error_reply(self):
        schema = load_text(schema_text())
        errors = {op.name: str(op.error) for op in schema.operations if op.error}
        self.assertEqual(errors, {"decrypt_file": "EncryptorFailureData",
                                  "dns_lookup": "MissingToolData",
                                  "get_active_connections": "MissingToolData",
                                  "encrypt_file": "EncryptorFailureData",
                                  "run_traceroute": "MissingToolData",
                                  "set_app_data_dir": "text"})

    def test_ids_run_from_one_in_the_order_of_the_lines(self):
        swapped = schema_text().replace("op  1 cancel_scan", "op  X cancel_scan")
        swapped = swapped.replace("op  2 check_file_integrity", "op  1 check_file_integrity")
        swapped = swapped.replace("op  X cancel_scan", "op  2 cancel_scan")
        gap = schema_text().replace("op 53 run_tool_command_cancellable",
                                    "op 54 run_tool_command_cancellable")
        repeated = schema_text().replace("op 53 run_tool_command_cancellable",
                                         "op 52 run_tool_command_cancellable")
        for text in (swapped, gap, repeated):
            with self.assertRaisesRegex(gen_bridge.SchemaError, "ids run from 1"):
                load_text(text)

    def test_an_operation_added_later_keeps_the_ids_before_it(self):
        schema = load_text(schema_text())
        ids = {op.name: op.id for op in schema.operations}
        self.assertEqual(ids["new_scan_token"], 31)
        self.assertEqual(ids["is_scan_cancelled"], 28)
        self.assertEqual(ids["set_app_data_dir"], 47)
        self.assertEqual(ids["empty_trash"], 52)
        self.assertEqual(ids["run_tool_command_cancellable"], 53)

    def test_a_missing_record_is_refused(self):
        text = schema_text().replace("record PlatformInfo", "record PlatformInformation")
        with self.assertRaisesRegex(gen_bridge.SchemaError, "unknown record PlatformInfo"):
            load_text(text)

    def test_an_unknown_wire_type_is_refused(self):
        text = schema_text().replace("    os                  text", "    os  string")
        with self.assertRaisesRegex(gen_bridge.SchemaError, "unknown wire type 'string'"):
            load_text(text)

    def test_a_sink_must_end_a_stream_operation(self):
        line = next(l for l in schema_text().splitlines() if " scan_projects " in l)
        text = schema_text().replace(
            line, line.replace("(roots: list<path>, idle_days: u32, cancel_token: u64, "
                               "sink: sink<ProjectScanProgressData>)", "(roots: list<path>)"))
        with self.assertRaisesRegex(gen_bridge.SchemaError, "ends with a sink"):
            load_text(text)

    def test_paths_are_escaped_by_the_core_and_texts_to_the_client(self):
        schema = load_text(schema_text())
        records = gen_bridge.emit_core_records_cpp(schema)
        self.assertIn("encode_path(out, value.path);", records)
        self.assertIn("decode_path(in, value.paths);", records)
        self.assertIn("encode(out, value.description);", records)
        arguments = gen_bridge.emit_core_arguments_cpp(schema)
        self.assertIn("decode_path(in, arguments.paths);", arguments)
        self.assertIn("decode(in, arguments.categories);", arguments)
        self.assertIn("QString path_{};", gen_bridge.emit_client_records_h(schema))

    def test_a_record_cannot_hold_itself_in_place(self):
        text = schema_text().replace("    children            list<DiskNodeData>",
                                     "    children            optional<DiskNodeData>")
        with self.assertRaisesRegex(gen_bridge.SchemaError, "DiskNodeData -> DiskNodeData"):
            load_text(text)

    def test_every_output_is_generated(self):
        schema = load_text(schema_text())
        for relative, emit in gen_bridge.OUTPUTS.items():
            text = emit(schema)
            self.assertTrue(text.startswith(gen_bridge.BANNER), relative)
        self.assertIn("inline constexpr std::int32_t kContentHash = %d;" % schema.content_hash(),
                      gen_bridge.emit_core_operations(schema))
        self.assertIn("inline constexpr qint32 kContentHash = %d;" % schema.content_hash(),
                      gen_bridge.emit_client_operations(schema))

    def test_the_hash_follows_every_wire_layout_change(self):
        base = load_text(schema_text()).content_hash()
        field_type = schema_text().replace("    ttl                 u32",
                                           "    ttl                 u64")
        field_order = schema_text().replace(
            "    md5                 text\n    sha1                text",
            "    sha1                text\n    md5                 text")
        param = schema_text().replace("(pid: u32, force: bool)", "(pid: u64, force: bool)")
        for changed in (field_type, field_order, param):
            self.assertNotEqual(changed, schema_text())
            self.assertNotEqual(load_text(changed).content_hash(), base)
        self.assertTrue(-(2 ** 31) <= base < 2 ** 31)



class ClientLayerTest(unittest.TestCase):
    """The client functions and CoreLibApi generated for App."""

    def test_fixed_parameters_leave_the_signature_but_not_the_wire(self):
        schema = load_text(schema_text())
        header = gen_bridge.emit_client_api_h(schema)
        methods = gen_bridge.emit_core_lib_api_cpp(schema)
        cases = [
            ("runTraceroute(const QString& target);",
             "callAsync<op::RunTraceroute>(target, quint8{30});"),
            ("scanLargeFiles(const QString& root, quint64 minSize);",
             "callAsync<op::ScanLargeFiles>(root, minSize, quint32{500});"),
            ("scanPorts(const QString& target, const QList<quint16>& ports, quint32 timeoutMs);",
             "callAsync<op::ScanPorts>(target, ports, timeoutMs, quint32{100});"),
        ]
        for declaration, call in cases:
            self.assertIn(declaration, header)
            self.assertIn(call, methods)
        unfixed = schema_text().replace("max_hops: byte = 30", "max_hops: byte")
        self.assertEqual(load_text(unfixed).content_hash(), schema.content_hash())

    def test_a_fixed_value_must_fit_its_type(self):
        line = next(l for l in schema_text().splitlines() if " kill_process " in l)
        cases = [
            ("(pid: u32 = 4294967296, force: bool)", "outside the range of u32"),
            ("(pid: u32 = -1, force: bool)", "outside the range of u32"),
            ("(pid: u32 = 0x10, force: bool)", "not a whole number"),
            ("(pid: u32, force: bool = 1)", "true or false"),
        ]
        for params, message in cases:
            text = schema_text().replace(line, line.replace("(pid: u32, force: bool)", params))
            with self.subTest(params), self.assertRaisesRegex(gen_bridge.SchemaError, message):
                load_text(text)
        text = schema_text().replace("(app_path: path)", "(app_path: path = x)")
        with self.assertRaisesRegex(gen_bridge.SchemaError, "only a bool or an integer"):
            load_text(text)
        fixed = schema_text().replace(line, line.replace("force: bool", "force: bool = true"))
        self.assertIn("callAsync<op::KillProcess>(pid, true);",
                      gen_bridge.emit_core_lib_api_cpp(load_text(fixed)))

    def test_the_client_offers_a_function_for_every_operation_not_marked(self):
        schema = load_text(schema_text())
        header = gen_bridge.emit_client_api_h(schema)
        offered = {gen_bridge.camel(op.name) for op in schema.operations if op.client_function}
        declared = set(re.findall(r"\b([a-z][A-Za-z]*)\(", header))
        self.assertEqual(declared, offered)
        self.assertEqual(len(offered), 45)
        self.assertNotIn("initApp", declared)
        methods = gen_bridge.emit_core_lib_api_h(schema)
        for op in schema.operations:
            self.assertIn(f" {gen_bridge.camel(op.name)}(", methods)

    def test_an_unknown_flag_is_refused(self):
        text = schema_text().replace("-> none @no_client_function", "-> none @internal")
        with self.assertRaisesRegex(gen_bridge.SchemaError, "unknown flag @internal"):
            load_text(text)


if __name__ == "__main__":
    unittest.main()
