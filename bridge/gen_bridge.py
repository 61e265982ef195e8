#!/usr/bin/env python3
"""Generator of the bridge codecs.

Reads bridge/bridge.schema and writes, into an output folder:

  zt_bridge/core_operations.h    operation table and content hash of the core (std only)
  zt_bridge/core_records.h/.cpp  core records (namespace zt::bridge) and their codec
  zt_bridge/operation_handlers.h one handler per operation (namespace zt::operations)
  zt_bridge/core_arguments.h/.cpp the arguments of each operation and their decoding
  zt_bridge/core_dispatch.cpp    per call: the decoded arguments, the handler call, the reply
  zt_bridge/client_operations.h  operation table and content hash of the client
  zt_bridge/client_records.h/.cpp client records (Qt types) and their codec
  zt_bridge/app_records.h        the client records under the names App uses (zt::app)
  zt_bridge/core_lib_api.h/.cpp  CoreLibApi: one method per operation, over App's call handler
  zt_bridge/client_api.h/.cpp    the client functions (zt::app::api), one per operation offered

Usage:
  gen_bridge.py --schema bridge.schema --out <folder>   generate
  gen_bridge.py --schema bridge.schema --check           validate only
"""

import argparse
import os
import re
import sys

PRIMITIVES = ("bool", "byte", "u16", "i32", "u32", "u64", "f32", "text", "path")
# A path is a file's name as bytes. On the wire it is a text that gives the bytes back: each
# byte of an ill-formed sequence written as \xhh and a backslash doubled
# (bridge/text/bridge/utf8.h). The core holds the bytes and its codec writes and reads that
# text; the client holds the text itself.
TEXTS = ("text", "path")
MODES = ("sync", "async", "stream")
# The values a parameter of each type may be fixed to (`name: type = value`).
FIXABLE_RANGES = {"byte": (0, 2 ** 8 - 1), "u16": (0, 2 ** 16 - 1),
                  "i32": (-(2 ** 31), 2 ** 31 - 1), "u32": (0, 2 ** 32 - 1),
                  "u64": (0, 2 ** 64 - 1)}
# Flags after an operation's result: the client offers no function for an operation marked
# @no_client_function (CoreLibApi still has its method).
OPERATION_FLAGS = ("no_client_function",)
CPP_KEYWORDS = {
    "and", "auto", "bool", "break", "case", "catch", "char", "class", "const", "continue",
    "default", "delete", "do", "double", "else", "enum", "explicit", "export", "extern",
    "false", "float", "for", "friend", "goto", "if", "inline", "int", "long", "mutable",
    "namespace", "new", "not", "operator", "or", "private", "protected", "public",
    "register", "return", "short", "signed", "sizeof", "static", "struct", "switch",
    "template", "this", "throw", "true", "try", "typedef", "typename", "union",
    "unsigned", "using", "virtual", "void", "volatile", "while", "signals", "slots",
    "emit", "foreach",
}


class SchemaError(Exception):
    pass


# ---------------------------------------------------------------------------------------
# Types


class WireType:
    """A parsed wire type: kind is a primitive name, 'list', 'optional', 'record' or 'sink'."""

    def __init__(self, kind, inner=None, record=None):
        self.kind = kind
        self.inner = inner
        self.record = record

    def __str__(self):
        if self.kind in ("list", "optional", "sink"):
            return f"{self.kind}<{self.inner}>"
        if self.kind == "record":
            return self.record
        return self.kind

    def records(self):
        if self.kind == "record":
            yield self.record
        if self.inner is not None:
            yield from self.inner.records()

    def held_records(self):
        """Records held in place (not behind a list): they must be complete types."""
        if self.kind == "record":
            yield self.record
        elif self.kind == "optional":
            yield from self.inner.held_records()


def parse_type(text, where):
    text = text.strip()
    match = re.fullmatch(r"(list|optional|sink)<(.+)>", text)
    if match:
        inner = parse_type(match.group(2), where)
        if match.group(1) == "sink" and inner.kind != "record":
            raise SchemaError(f"{where}: a sink carries a record, not {inner}")
        if inner.kind == "sink":
            raise SchemaError(f"{where}: a sink cannot be nested")
        return WireType(match.group(1), inner)
    if text in PRIMITIVES:
        return WireType(text)
    if re.fullmatch(r"[A-Z][A-Za-z0-9]*", text):
        return WireType("record", record=text)
    raise SchemaError(f"{where}: unknown wire type '{text}'")


# ---------------------------------------------------------------------------------------
# Schema


class Operation:
    def __init__(self, op_id, name, mode, params, result, error, line, fixed=None, flags=()):
        self.id = op_id
        self.name = name
        self.mode = mode
        self.params = params  # list of (name, WireType)
        self.result = result  # WireType or None
        self.error = error  # WireType or None
        self.line = line
        # Parameters the client sends with one value at every call: name -> value text.
        # They are not part of the client function's signature; the wire is unchanged, so
        # they are not part of the content hash either.
        self.fixed = dict(fixed or {})
        self.flags = tuple(flags)

    @property
    def client_function(self):
        return "no_client_function" not in self.flags

    @property
    def sink(self):
        if self.params and self.params[-1][1].kind == "sink":
            return self.params[-1]
        return None

    def canonical(self):
        params = ",".join(f"{n}:{t}" for n, t in self.params)
        return (f"op {self.id} {self.name} {self.mode} ({params}) -> "
                f"{self.result or 'none'} ! {self.error or 'none'}")


class Record:
    def __init__(self, name, line):
        self.name = name
        self.fields = []  # list of (name, WireType)
        self.line = line

    def canonical(self):
        return "record " + self.name + "".join(f" {n}:{t}" for n, t in self.fields)


class Schema:
    def __init__(self, operations, records):
        self.operations = operations
        self.records = records  # dict name -> Record, in schema order

    def content_hash(self):
        """FNV-1a over the canonical schema text, as a signed 32-bit number."""
        text = "\n".join([op.canonical() for op in self.operations]
                         + [r.canonical() for r in self.records.values()])
        value = 0x811C9DC5
        for byte in text.encode("utf-8"):
            value = ((value ^ byte) * 0x01000193) & 0xFFFFFFFF
        return value - (1 << 32) if value >= (1 << 31) else value


OP_LINE = re.compile(
    r"op\s+(\d+)\s+([a-z][a-z0-9_]*)\s+(\w+)\s*\((.*)\)\s*->\s*([^!@]+?)\s*"
    r"(?:!\s*([^@]+?)\s*)?((?:@\w+\s*)*)$")


def parse_schema(text):
    operations = []
    records = {}
    current = None
    for number, raw in enumerate(text.splitlines(), start=1):
        line = raw.split("#", 1)[0].rstrip()
        where = f"line {number}"
        if not line.strip():
            current = None
            continue
        if line[0].isspace():
            if current is None:
                raise SchemaError(f"{where}: field outside a record")
            parts = line.split()
            if len(parts) != 2:
                raise SchemaError(f"{where}: a field is '<name> <type>'")
            current.fields.append((parts[0], parse_type(parts[1], where)))
            continue
        current = None
        if line.startswith("op "):
            match = OP_LINE.fullmatch(line.strip())
            if not match:
                raise SchemaError(f"{where}: cannot read the operation")
            op_id, name, mode, params_text, result_text, error_text, flags_text = match.groups()
            params = []
            fixed = {}
            for param in filter(None, (p.strip() for p in params_text.split(","))):
                if ":" not in param:
                    raise SchemaError(f"{where}: a parameter is '<name>: <type>'")
                pname, ptype = param.split(":", 1)
                pname = pname.strip()
                if "=" in ptype:
                    ptype, value = ptype.split("=", 1)
                    fixed[pname] = value.strip()
                params.append((pname, parse_type(ptype, where)))
            result = None if result_text.strip() == "none" else parse_type(result_text, where)
            error = parse_type(error_text, where) if error_text else None
            flags = [flag.lstrip("@") for flag in flags_text.split()]
            operations.append(Operation(int(op_id), name, mode, params, result, error, number,
                                        fixed, flags))
        elif line.startswith("record "):
            parts = line.split()
            if len(parts) != 2:
                raise SchemaError(f"{where}: a record line is 'record <Name>'")
            if parts[1] in records:
                raise SchemaError(f"{where}: record {parts[1]} defined twice")
            current = Record(parts[1], number)
            records[parts[1]] = current
        else:
            raise SchemaError(f"{where}: expected 'op' or 'record'")
    return Schema(operations, records)


def check_identifier(name, where):
    if not re.fullmatch(r"[A-Za-z_][A-Za-z0-9_]*", name) or name in CPP_KEYWORDS:
        raise SchemaError(f"{where}: '{name}' cannot be used as a name")


def validate(schema):
    ops = schema.operations
    if not ops:
        raise SchemaError("the schema lists no operation")
    names = [op.name for op in ops]
    if len(set(names)) != len(names):
        raise SchemaError("an operation name is used twice")
    # Ids are the numbers clients call by: they never move, so a new operation is added at
    # the end with the next id, and the lines list them in id order without a gap.
    for expected, op in enumerate(ops, start=1):
        if op.id != expected:
            raise SchemaError(
                f"operation {op.name} has id {op.id}, but it is listed as operation {expected}: "
                f"ids run from 1 in the order of the lines, each once")
    for op in ops:
        where = f"operation {op.name}"
        if op.mode not in MODES:
            raise SchemaError(f"{where}: unknown mode '{op.mode}'")
        seen = set()
        for index, (pname, ptype) in enumerate(op.params):
            check_identifier(pname, where)
            if pname in seen:
                raise SchemaError(f"{where}: parameter {pname} twice")
            seen.add(pname)
            if ptype.kind == "sink" and index != len(op.params) - 1:
                raise SchemaError(f"{where}: the sink must be the last parameter")
        if op.mode == "stream":
            if op.sink is None:
                raise SchemaError(f"{where}: a stream operation ends with a sink parameter")
            if op.result is not None or op.error is not None:
                raise SchemaError(f"{where}: a stream answers through its sink only")
        elif op.sink is not None:
            raise SchemaError(f"{where}: only a stream operation takes a sink")
        if op.error is not None and op.result is None:
            raise SchemaError(f"{where}: an operation with an error reply needs a result")
        for flag in op.flags:
            if flag not in OPERATION_FLAGS:
                raise SchemaError(f"{where}: unknown flag @{flag}")
        types = dict(op.params)
        for pname, value in op.fixed.items():
            check_fixed_value(types[pname], value, f"{where}, parameter {pname}")
        for wire_type in [t for _, t in op.params] + [op.result, op.error]:
            if wire_type is None:
                continue
            for record in wire_type.records():
                if record not in schema.records:
                    raise SchemaError(f"{where}: unknown record {record}")
    for record in schema.records.values():
        where = f"record {record.name}"
        check_identifier(record.name, where)
        if not record.fields:
            raise SchemaError(f"{where}: no fields")
        fields = [name for name, _ in record.fields]
        if len(set(fields)) != len(fields):
            raise SchemaError(f"{where}: a field name is used twice")
        for fname, ftype in record.fields:
            check_identifier(fname, where)
            if ftype.kind == "sink":
                raise SchemaError(f"{where}: a sink is a parameter, never a field")
            for ref in ftype.records():
                if ref not in schema.records:
                    raise SchemaError(f"{where}: unknown record {ref}")
    check_no_held_cycle(schema)


def check_fixed_value(wire_type, value, where):
    if wire_type.kind == "bool":
        if value not in ("true", "false"):
            raise SchemaError(f"{where}: a bool is fixed to true or false, not '{value}'")
        return
    if wire_type.kind not in FIXABLE_RANGES:
        raise SchemaError(f"{where}: only a bool or an integer can be fixed, not {wire_type}")
    if not re.fullmatch(r"-?[0-9]+", value):
        raise SchemaError(f"{where}: '{value}' is not a whole number")
    low, high = FIXABLE_RANGES[wire_type.kind]
    if not low <= int(value) <= high:
        raise SchemaError(f"{where}: {value} is outside the range of {wire_type}")


def check_no_held_cycle(schema):
    """A record may hold itself only through a list; held in place it would be infinite."""
    state = {}

    def visit(name, path):
        if state.get(name) == "done":
            return
        if state.get(name) == "visiting":
            raise SchemaError("records hold each other in place: " + " -> ".join(path + [name]))
        state[name] = "visiting"
        for _, field_type in schema.records[name].fields:
            for ref in field_type.held_records():
                visit(ref, path + [name])
        state[name] = "done"

    for name in schema.records:
        visit(name, [])


# ---------------------------------------------------------------------------------------
# C++ type names


CORE_TYPES = {"bool": "bool", "byte": "std::uint8_t", "u16": "std::uint16_t",
              "i32": "std::int32_t", "u32": "std::uint32_t", "u64": "std::uint64_t",
              "f32": "float", "text": "std::string", "path": "std::string"}
CLIENT_TYPES = {"bool": "bool", "byte": "quint8", "u16": "quint16", "i32": "qint32",
                "u32": "quint32", "u64": "quint64", "f32": "double", "text": "QString",
                "path": "QString"}


def core_type(t):
    if t.kind == "list":
        return f"std::vector<{core_type(t.inner)}>"
    if t.kind == "optional":
        return f"std::optional<{core_type(t.inner)}>"
    if t.kind == "sink":
        return "std::shared_ptr<ProgressSink>"
    if t.kind == "record":
        return t.record
    return CORE_TYPES[t.kind]


def client_type(t):
    if t.kind == "list":
        return f"QList<{client_type(t.inner)}>"
    if t.kind == "optional":
        return f"std::optional<{client_type(t.inner)}>"
    if t.kind == "record":
        return t.record
    return CLIENT_TYPES[t.kind]


def is_plain(t):
    return t.kind in PRIMITIVES and t.kind not in TEXTS


def holds_path(t):
    """A path, or a list or optional value of paths."""
    while t.kind in ("list", "optional"):
        t = t.inner
    return t.kind == "path"


def core_codec(verb, t):
    """The core's codec function for a value of type t: paths are escaped and decoded."""
    return f"{verb}_path" if holds_path(t) else verb


def camel(name):
    head, *rest = name.split("_")
    return head + "".join(part.capitalize() for part in rest)


def handler_result(op):
    result = core_type(op.result) if op.result else "void"
    if op.error is not None:
        return f"Outcome<{result}, {core_type(op.error)}>"
    return result


def handler_signature(op):
    params = ", ".join(f"{core_type(t)} {n}" for n, t in op.params)
    return f"{handler_result(op)} {op.name}({params})"


def mode_enum(op):
    return {"sync": "Sync", "async": "Async", "stream": "Stream"}[op.mode]


# ---------------------------------------------------------------------------------------
# Emitters

BANNER = "// Generated by bridge/gen_bridge.py from bridge/bridge.schema. Do not edit.\n"


def ordered_records(schema):
    """Records in schema order, each after the records it holds (a C++ member needs a
    complete type). A record that holds itself does so through a list, which is fine."""
    done, order = set(), []

    def visit(record):
        if record.name in done:
            return
        done.add(record.name)
        for _, field_type in record.fields:
            for ref in field_type.records():
                if ref != record.name:
                    visit(schema.records[ref])
        order.append(record)

    for record in schema.records.values():
        visit(record)
    return order


def emit_core_operations(schema):
    rows = "\n".join(
        f'    {{{op.id}, "{op.name}", OperationMode::{mode_enum(op)}}},'
        for op in schema.operations)
    return f"""{BANNER}#pragma once

#include <cstdint>
#include <string_view>

namespace zt::bridge {{

enum class OperationMode : std::uint8_t {{ Sync, Async, Stream }};

struct OperationInfo {{
  std::int32_t id;
  std::string_view name;
  OperationMode mode;
}};

// Hash of the operation table and the wire layouts; the client refuses a core whose
// value differs from its own.
inline constexpr std::int32_t kContentHash = {schema.content_hash()};

inline constexpr int kOperationCount = {len(schema.operations)};

// Ordered by id; the id of operation i is i + 1.
inline constexpr OperationInfo kOperations[kOperationCount] = {{
{rows}
}};

// The operation with this id, or nullptr.
constexpr const OperationInfo* find_operation(std::int32_t id) {{
  return id >= 1 && id <= kOperationCount ? &kOperations[id - 1] : nullptr;
}}

}}  // namespace zt::bridge
"""


def emit_struct(record, type_fn, extra=""):
    fields = "\n".join(f"  {type_fn(t)} {n}{{}};" for n, t in record.fields)
    return f"struct {record.name} {{\n{fields}\n{extra}}};\n"


def emit_core_records_h(schema):
    records = ordered_records(schema)
    forwards = "\n".join(f"struct {r.name};" for r in records)
    structs = "\n".join(
        emit_struct(r, core_type,
                    f"\n  friend bool operator==(const {r.name}&, const {r.name}&) = default;\n")
        for r in records)
    codecs = "\n".join(
        f"void encode(WireWriter& out, const {r.name}& value);\n"
        f"void decode(WireReader& in, {r.name}& value);" for r in records)
    progress = sorted({op.sink[1].inner.record for op in schema.operations if op.sink})
    emits = "\n".join(
        f"bool emit_progress_record(ProgressSink& sink, const {name}& record);"
        for name in progress)
    return f"""{BANNER}#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "bridge/progress_sink.h"
#include "bridge/wire.h"

namespace zt::bridge {{

{forwards}

{structs}
{codecs}

// Encodes the record as a success item and posts it to the sink's port; false when the
// item was dropped.
{emits}

}}  // namespace zt::bridge
"""


def emit_core_records_cpp(schema):
    parts = []
    for r in ordered_records(schema):
        enc = "\n".join(f"  {core_codec('encode', t)}(out, value.{n});" for n, t in r.fields)
        dec = "\n".join(f"  {core_codec('decode', t)}(in, value.{n});" for n, t in r.fields)
        parts.append(f"void encode(WireWriter& out, const {r.name}& value) {{\n{enc}\n}}\n\n"
                     f"void decode(WireReader& in, {r.name}& value) {{\n{dec}\n}}\n")
    progress = sorted({op.sink[1].inner.record for op in schema.operations if op.sink})
    for name in progress:
        parts.append(
            f"bool emit_progress_record(ProgressSink& sink, const {name}& record) {{\n"
            f"  WireWriter out;\n  out.put_u8(kReplySuccess);\n  encode(out, record);\n"
            f"  return sink.send(std::move(out));\n}}\n")
    body = "\n".join(parts)
    return f"""{BANNER}#include "zt_bridge/core_records.h"

#include <utility>

namespace zt::bridge {{

{body}
}}  // namespace zt::bridge
"""


def emit_handlers_h(schema):
    decls = "\n".join(f"{handler_signature(op)};" for op in schema.operations)
    return f"""{BANNER}#pragma once

// One handler per bridge operation. The dispatch decodes the parameters, calls the
// handler and encodes what it returns; an exception that leaves a handler becomes a
// panic reply. A stream handler sends its items through the sink and drops its
// reference before it returns, which closes the stream.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "bridge/outcome.h"
#include "zt_bridge/core_records.h"

namespace zt::operations {{

using namespace zt::bridge;

{decls}

}}  // namespace zt::operations
"""


def arguments_struct(op):
    return f"{pascal(op.name)}Arguments"


def argument_fields(op):
    """(field name, core type) of an operation's arguments record; a sink is its port."""
    return [(f"{name}_port", "std::int64_t") if t.kind == "sink" else (name, core_type(t))
            for name, t in op.params]


def emit_decode_arguments(op):
    lines = [f"{arguments_struct(op)} decode_{op.name}_arguments(WireReader& in) {{",
             f"  {arguments_struct(op)} arguments;"]
    for name, t in op.params:
        if t.kind == "sink":
            lines.append(f"  arguments.{name}_port = in.read_sink_port();")
        else:
            lines.append(f"  {core_codec('decode', t)}(in, arguments.{name});")
    lines.append("  in.expect_end();")
    lines.append("  return arguments;")
    lines.append("}")
    return "\n".join(lines) + "\n"


def emit_core_arguments_h(schema):
    structs = []
    for op in schema.operations:
        fields = "".join(f"  {cpp} {name}{{}};\n" for name, cpp in argument_fields(op))
        structs.append(f"struct {arguments_struct(op)} {{\n{fields}}};\n"
                       f"{arguments_struct(op)} decode_{op.name}_arguments(WireReader& in);\n")
    body = "\n".join(structs)
    return f"""{BANNER}#pragma once

// The arguments of every operation as the core decodes them from a call's buffer: each
// decoder reads the parameters in wire order and checks that exactly the call's length was
// used, throwing WireError otherwise. A stream's sink stays a port number here; the
// dispatch opens the stream only once the whole call has decoded.

#include <cstdint>

#include "zt_bridge/core_operations.h"
#include "zt_bridge/core_records.h"

namespace zt::bridge {{

{body}
// Decodes the arguments of the operation with id i + 1 and drops them: nothing runs and
// no stream opens. Used to check decoding on its own.
using ArgumentCheck = void (*)(WireReader& in);
extern const ArgumentCheck kArgumentChecks[kOperationCount];

}}  // namespace zt::bridge
"""


def emit_core_arguments_cpp(schema):
    decoders = "\n".join(emit_decode_arguments(op) for op in schema.operations)
    rows = "\n".join(f"    [](WireReader& in) {{ static_cast<void>(decode_{op.name}_arguments(in)); }},"
                     for op in schema.operations)
    return f"""{BANNER}#include "zt_bridge/core_arguments.h"

namespace zt::bridge {{

{decoders}
const ArgumentCheck kArgumentChecks[kOperationCount] = {{
{rows}
}};

}}  // namespace zt::bridge
"""


def emit_decode_params(op, indent="  "):
    if not op.params:
        return f"{indent}static_cast<void>(decode_{op.name}_arguments(in));"
    lines = [f"{indent}auto arguments = decode_{op.name}_arguments(in);"]
    # The stream opens only once the whole call has decoded, so a call that fails to
    # decode sends nothing to the stream's port.
    if op.sink:
        lines.append(f"{indent}auto {op.sink[0]} = ProgressSink::open(arguments.{op.sink[0]}_port);")
    return "\n".join(lines)


def call_argument(op, name, t):
    if t.kind == "sink":
        return f"std::move({name})"
    if is_plain(t):
        return f"arguments.{name}"
    return f"std::move(arguments.{name})"


def emit_call_and_reply(op, indent):
    args = ", ".join(call_argument(op, n, t) for n, t in op.params)
    call = f"zt::operations::{op.name}({args})"
    lines = []
    if op.error is not None:
        lines.append(f"{indent}auto outcome = {call};")
        lines.append(f"{indent}WireWriter out;")
        lines.append(f"{indent}if (outcome.is_success()) {{")
        lines.append(f"{indent}  out.put_u8(kReplySuccess);")
        if op.result is not None:
            lines.append(f"{indent}  {core_codec('encode', op.result)}(out, outcome.value());")
        lines.append(f"{indent}}} else {{")
        lines.append(f"{indent}  out.put_u8(kReplyError);")
        lines.append(f"{indent}  {core_codec('encode', op.error)}(out, outcome.error());")
        lines.append(f"{indent}}}")
    elif op.result is not None:
        lines.append(f"{indent}auto result = {call};")
        lines.append(f"{indent}WireWriter out;")
        lines.append(f"{indent}out.put_u8(kReplySuccess);")
        lines.append(f"{indent}{core_codec('encode', op.result)}(out, result);")
    else:
        lines.append(f"{indent}{call};")
        lines.append(f"{indent}WireWriter out;")
        lines.append(f"{indent}out.put_u8(kReplySuccess);")
    return lines


def emit_dispatch_cpp(schema):
    funcs = []
    rows = []
    for op in schema.operations:
        if op.mode == "sync":
            body = [emit_decode_params(op)] + emit_call_and_reply(op, "  ") + ["  return out;"]
            funcs.append(f"WireWriter run_{op.name}(WireReader& in) {{\n"
                         + "\n".join(body) + "\n}\n")
            rows.append(f"    {{run_{op.name}, nullptr}},")
        else:
            captures = ["port"]
            if op.params:
                captures.append("arguments = std::move(arguments)")
            if op.sink:
                captures.append(f"{op.sink[0]} = std::move({op.sink[0]})")
            captures = ", ".join(captures)
            inner = emit_call_and_reply(op, "    ") + ["    post_reply(port, std::move(out));"]
            body = (emit_decode_params(op)
                    + f"\n  return [{captures}]() mutable {{\n" + "\n".join(inner) + "\n  };")
            funcs.append(f"AsyncTask prepare_{op.name}(WireReader& in, std::int64_t port) {{\n"
                         f"{body}\n}}\n")
            rows.append(f"    {{nullptr, prepare_{op.name}}},")
    functions = "\n".join(funcs)
    table = "\n".join(rows)
    return f"""{BANNER}#include "bridge/dispatch_table.h"

#include <utility>

#include "bridge/posting.h"
#include "zt_bridge/core_arguments.h"
#include "zt_bridge/operation_handlers.h"

namespace zt::bridge {{
namespace {{

{functions}
}}  // namespace

const OperationGlue kOperationGlue[kOperationCount] = {{
{table}
}};

}}  // namespace zt::bridge
"""


def pascal(name):
    return "".join(part.capitalize() for part in name.split("_"))


def client_param_type(t):
    if t.kind == "sink":
        return f"SinkOf<{t.inner.record}>"
    return client_type(t)


def emit_operation_descriptor(op):
    params = ", ".join(client_param_type(t) for _, t in op.params)
    result = client_type(op.result) if op.result else "void"
    error = client_type(op.error) if op.error else "void"
    item = f"\n  using Item = {op.sink[1].inner.record};" if op.sink else ""
    return (f"struct {pascal(op.name)} {{\n"
            f"  static constexpr qint32 kId = {op.id};\n"
            f"  static constexpr const char* kName = \"{op.name}\";\n"
            f"  static constexpr OperationMode kMode = OperationMode::{mode_enum(op)};\n"
            f"  using Params = std::tuple<{params}>;\n"
            f"  using Result = {result};\n"
            f"  using Error = {error};{item}\n"
            f"}};\n")


def emit_client_operations(schema):
    rows = "\n".join(
        f'    {{{op.id}, "{op.name}", "{camel(op.name)}", OperationMode::{mode_enum(op)}}},'
        for op in schema.operations)
    descriptors = "\n".join(emit_operation_descriptor(op) for op in schema.operations)
    return f"""{BANNER}#pragma once

#include <QtGlobal>
#include <tuple>

#include "zt_bridge/client_records.h"

namespace zt::bridge::client {{

enum class OperationMode : quint8 {{ Sync, Async, Stream }};

struct OperationInfo {{
  qint32 id;
  const char* name;        // the core's name, used in diagnostics
  const char* clientName;  // the name of the client function
  OperationMode mode;
}};

// Must equal core_content_hash() of the loaded core.
inline constexpr qint32 kContentHash = {schema.content_hash()};

inline constexpr int kOperationCount = {len(schema.operations)};

// Ordered by id; the id of operation i is i + 1.
inline constexpr OperationInfo kOperations[kOperationCount] = {{
{rows}
}};

// The progress sink parameter of a stream operation, whose items are `Item` records.
template <class Item>
struct SinkOf {{
  using ItemType = Item;
}};

// One descriptor per operation: id, mode and the exact client types of its parameters
// (wire order), result and error value (void for none).
namespace op {{

{descriptors}
}}  // namespace op

}}  // namespace zt::bridge::client
"""


def client_getter(name, t):
    if is_plain(t):
        return f"  {client_type(t)} {name}() const {{ return {name}_; }}"
    return f"  const {client_type(t)}& {name}() const {{ return {name}_; }}"


def emit_client_class(record):
    name = record.name
    params = ", ".join(f"{client_type(t)} {n}" for n, t in record.fields)
    getters = "\n".join(client_getter(n, t) for n, t in record.fields)
    members = "\n".join(f"  {client_type(t)} {n}_{{}};" for n, t in record.fields)
    return f"""class {name} {{
 public:
  {name}() = default;
  {name}({params});

{getters}

  // Every field in order; list fields compare by identity (see bridge_client_values.h).
  friend bool operator==(const {name}& a, const {name}& b);
  friend size_t qHash(const {name}& value, size_t seed) noexcept;
  friend void decode(WireReader& in, {name}& value);

 private:
{members}
}};
"""


def emit_client_records_h(schema):
    records = ordered_records(schema)
    forwards = "\n".join(f"class {r.name};" for r in records)
    classes = "\n".join(emit_client_class(r) for r in records)
    codecs = "\n".join(
        f"void encode(WireWriter& out, const {r.name}& value);\n"
        f"void decode(WireReader& in, {r.name}& value);" for r in records)
    return f"""{BANNER}#pragma once

// The records that cross the bridge, as the client holds them: immutable values built
// from all their fields in wire order, read through getters named after the fields.

#include <QList>
#include <QString>
#include <optional>

#include "bridge_client_values.h"
#include "bridge_client_wire.h"

namespace zt::bridge::client {{

{forwards}

{classes}
{codecs}

}}  // namespace zt::bridge::client
"""


def emit_client_records_cpp(schema):
    parts = []
    for r in ordered_records(schema):
        name = r.name
        params = ", ".join(f"{client_type(t)} {n}" for n, t in r.fields)
        inits = ", ".join(f"{n}_(std::move({n}))" if not is_plain(t) else f"{n}_({n})"
                          for n, t in r.fields)
        equal = " &&\n         ".join(f"detail::fieldEqual(a.{n}_, b.{n}_)" for n, _ in r.fields)
        hashes = " ^\n         ".join(f"detail::fieldHash(value.{n}_, seed)" for n, _ in r.fields)
        enc = "\n".join(f"  encode(out, value.{n}());" for n, _ in r.fields)
        dec = "\n".join(f"  decode(in, value.{n}_);" for n, _ in r.fields)
        parts.append(
            f"{name}::{name}({params})\n    : {inits} {{}}\n\n"
            f"bool operator==(const {name}& a, const {name}& b) {{\n"
            f"  if (&a == &b) return true;\n"
            f"  return {equal};\n}}\n\n"
            f"size_t qHash(const {name}& value, size_t seed) noexcept {{\n"
            f"  return {hashes};\n}}\n\n"
            f"void encode(WireWriter& out, const {name}& value) {{\n{enc}\n}}\n\n"
            f"void decode(WireReader& in, {name}& value) {{\n{dec}\n}}\n")
    body = "\n".join(parts)
    return f"""{BANNER}#include "zt_bridge/client_records.h"

#include <utility>

namespace zt::bridge::client {{

{body}
}}  // namespace zt::bridge::client
"""


# ---------------------------------------------------------------------------------------
# App's client layer: CoreLibApi and the client functions, over App's call machinery
# (app/core/bridge: CallHandler, CoreLib, BridgeStream).


def api_type(t):
    """The client type as the client functions spell it (QStringList for a list of texts)."""
    if t.kind == "list":
        return "QStringList" if t.inner.kind in TEXTS else f"QList<{api_type(t.inner)}>"
    if t.kind == "optional":
        return f"std::optional<{api_type(t.inner)}>"
    return client_type(t)


def api_result(op):
    if op.mode == "stream":
        return f"BridgeStream<{op.sink[1].inner.record}>"
    value = api_type(op.result) if op.result else "void"
    return value if op.mode == "sync" else f"QFuture<{value}>"


def api_params(op):
    """The parameters a caller passes: every one but the sink and the fixed ones."""
    return [(n, t) for n, t in op.params if t.kind != "sink" and n not in op.fixed]


def api_signature(op, qualifier=""):
    params = ", ".join(f"{api_type(t)} {camel(n)}" if is_plain(t)
                       else f"const {api_type(t)}& {camel(n)}" for n, t in api_params(op))
    return f"{api_result(op)} {qualifier}{camel(op.name)}({params})"


def fixed_note(op, indent=""):
    if not op.fixed:
        return ""
    values = ", ".join(f"{camel(n)} {v}" for n, v in op.fixed.items())
    return f"{indent}// Always sends {values}.\n"


def call_arguments(op):
    args = []
    for name, t in op.params:
        if t.kind == "sink":
            continue
        if name in op.fixed:
            value = op.fixed[name]
            args.append(value if t.kind == "bool" else f"{client_type(t)}{{{value}}}")
        else:
            args.append(camel(name))
    return ", ".join(args)


def api_includes(*extra):
    headers = sorted(["QFuture", "QList", "QString", "QStringList", "optional", *extra],
                     key=lambda name: (not name.startswith("Q"), name))
    return "".join(f"#include <{name}>\n" for name in headers)


def emit_app_records(schema):
    names = "\n".join(f"using bridge::client::{name};" for name in sorted(schema.records))
    return f"""{BANNER}#pragma once

// The records that cross the bridge, under the names of namespace zt::app.

#include "zt_bridge/client_records.h"

namespace zt::app {{

using bridge::client::saturatedToInt;
using bridge::client::saturatedToSigned;

{names}

}}  // namespace zt::app
"""


def emit_core_lib_api_h(schema):
    methods = "\n".join(f"{fixed_note(op, '  ')}  {api_signature(op)};"
                         for op in schema.operations)
    return f"""{BANNER}#pragma once

{api_includes("memory")}
#include "core/bridge/bridge_stream.h"
#include "core/bridge/call_handler.h"
#include "zt_bridge/app_records.h"

namespace zt::app {{

// One method per core operation, with the parameters in wire order. Synchronous operations
// return their value, asynchronous ones a future that completes on the event loop,
// streaming ones their stream of progress items.
class CoreLibApi {{
 public:
  explicit CoreLibApi(std::shared_ptr<CoreLibBinding> binding) : handler_(std::move(binding)) {{}}

  CallHandler& handler() {{ return handler_; }}

{methods}

 private:
  CallHandler handler_;
}};

}}  // namespace zt::app
"""


def emit_core_lib_api_cpp(schema):
    calls = {"sync": "callSync", "async": "callAsync", "stream": "callStream"}
    bodies = "\n".join(
        f"{api_signature(op, 'CoreLibApi::')} {{\n"
        f"  return handler_.{calls[op.mode]}<op::{pascal(op.name)}>({call_arguments(op)});\n}}\n"
        for op in schema.operations)
    return f"""{BANNER}#include "zt_bridge/core_lib_api.h"

namespace zt::app {{

namespace op = bridge::client::op;

{bodies}
}}  // namespace zt::app
"""


def emit_client_api_h(schema):
    functions = "\n".join(f"{fixed_note(op)}{api_signature(op)};"
                           for op in schema.operations if op.client_function)
    return f"""{BANNER}#pragma once

// The client functions: one per operation that the client offers, each the method of the
// same name of the installed CoreLibApi (see app/bridge/api.h).

{api_includes()}
#include "core/bridge/bridge_stream.h"
#include "zt_bridge/app_records.h"

namespace zt::app::api {{

{functions}

}}  // namespace zt::app::api
"""


def emit_client_api_cpp(schema):
    bodies = "\n".join(
        f"{api_signature(op)} {{\n"
        f"  return CoreLib::instance().api().{camel(op.name)}"
        f"({', '.join(camel(n) for n, _ in api_params(op))});\n}}\n"
        for op in schema.operations if op.client_function)
    return f"""{BANNER}#include "zt_bridge/client_api.h"

#include "core/bridge/core_lib.h"
#include "zt_bridge/core_lib_api.h"

namespace zt::app::api {{

{bodies}
}}  // namespace zt::app::api
"""


OUTPUTS = {
    "zt_bridge/core_operations.h": emit_core_operations,
    "zt_bridge/core_records.h": emit_core_records_h,
    "zt_bridge/core_records.cpp": emit_core_records_cpp,
    "zt_bridge/operation_handlers.h": emit_handlers_h,
    "zt_bridge/core_arguments.h": emit_core_arguments_h,
    "zt_bridge/core_arguments.cpp": emit_core_arguments_cpp,
    "zt_bridge/core_dispatch.cpp": emit_dispatch_cpp,
    "zt_bridge/client_operations.h": emit_client_operations,
    "zt_bridge/client_records.h": emit_client_records_h,
    "zt_bridge/client_records.cpp": emit_client_records_cpp,
    "zt_bridge/app_records.h": emit_app_records,
    "zt_bridge/core_lib_api.h": emit_core_lib_api_h,
    "zt_bridge/core_lib_api.cpp": emit_core_lib_api_cpp,
    "zt_bridge/client_api.h": emit_client_api_h,
    "zt_bridge/client_api.cpp": emit_client_api_cpp,
}


def write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as out:
        out.write(text)


def load(path):
    with open(path, encoding="utf-8") as source:
        schema = parse_schema(source.read())
    validate(schema)
    return schema


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--schema", required=True)
    parser.add_argument("--out")
    parser.add_argument("--check", action="store_true")
    args = parser.parse_args(argv)
    try:
        schema = load(args.schema)
    except SchemaError as error:
        print(f"{args.schema}: {error}", file=sys.stderr)
        return 1
    if args.check:
        print(f"{args.schema}: {len(schema.operations)} operations, {len(schema.records)} "
              f"records, content hash {schema.content_hash()}")
        return 0
    if not args.out:
        parser.error("--out is required unless --check is given")
    for relative, emit in OUTPUTS.items():
        write(os.path.join(args.out, relative), emit(schema))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
