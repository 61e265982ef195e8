#!/usr/bin/env python3
"""Builds the C++ message catalogue from the per-language data files.

Data files: data/app_<lang>.json, one JSON object per language. Every key maps to its
message text. The English file is the template: a key with parameters carries a sibling
entry "@<key>" with {"params": {"<name>": "int" | "text", ...}} in call order. The other
languages hold texts only, for exactly the template's keys.

Message syntax (a small subset of ICU message format; apostrophes are plain characters):
  {name}                                      inserts a parameter
  {name, plural, zero{...} one{...} other{...}}   chooses a form by an int parameter
  {name, select, linux{...} other{...}}         chooses a case by a text parameter
Forms and cases nest and may contain placeholders. Every plural and select needs `other`.

Usage:
  gen_l10n.py --data DIR --out DIR      write the generated sources (only files that change)
  gen_l10n.py --data DIR --normalize    rewrite the data files sorted by key
"""

import argparse
import json
import os
import sys

LANGUAGES = ["de", "en", "es", "fr", "nl", "pt"]  # lookup order
TEMPLATE = "en"
PARAM_TYPES = {"int": "int", "text": "const QString&"}
PLURAL_FORMS = ("zero", "one", "other")


class MessageError(Exception):
    pass


# ---------------------------------------------------------------------------------------
# Parsing
#   message := node*
#   node    := ("text", str) | ("arg", name) | ("plural", name, {form: message})
#            | ("select", name, [(case, message)], other_message)


class Parser:
    def __init__(self, text):
        self.text = text
        self.pos = 0

    def fail(self, why):
        raise MessageError(f"{why} at offset {self.pos} in {self.text!r}")

    def parse(self):
        nodes = self.message(top=True)
        if self.pos != len(self.text):
            self.fail("unexpected '}'")
        return nodes

    def message(self, top=False):
        nodes, buf = [], []
        while self.pos < len(self.text):
            ch = self.text[self.pos]
            if ch == "{":
                if buf:
                    nodes.append(("text", "".join(buf)))
                    buf = []
                nodes.append(self.argument())
            elif ch == "}":
                if top:
                    self.fail("unbalanced '}'")
                break
            else:
                buf.append(ch)
                self.pos += 1
        if buf:
            nodes.append(("text", "".join(buf)))
        return nodes

    def skip_space(self):
        while self.pos < len(self.text) and self.text[self.pos].isspace():
            self.pos += 1

    def word(self):
        self.skip_space()
        start = self.pos
        while self.pos < len(self.text) and (self.text[self.pos].isalnum() or self.text[self.pos] in "_"):
            self.pos += 1
        if start == self.pos:
            self.fail("expected a name")
        return self.text[start:self.pos]

    def expect(self, ch):
        self.skip_space()
        if self.pos >= len(self.text) or self.text[self.pos] != ch:
            self.fail(f"expected '{ch}'")
        self.pos += 1

    def argument(self):
        self.expect("{")
        name = self.word()
        self.skip_space()
        if self.pos >= len(self.text):
            self.fail("unclosed '{'")
        if self.text[self.pos:self.pos + 1] == "}":
            self.pos += 1
            return ("arg", name)
        self.expect(",")
        kind = self.word()
        if kind not in ("plural", "select"):
            self.fail(f"unknown argument kind '{kind}'")
        self.expect(",")
        branches = []
        while True:
            self.skip_space()
            if self.text[self.pos:self.pos + 1] == "}":
                self.pos += 1
                break
            label = self.word()
            self.expect("{")
            body = self.message()
            self.expect("}")
            if any(existing == label for existing, _ in branches):
                self.fail(f"'{label}' given twice")
            branches.append((label, body))
        cases = dict(branches)
        if "other" not in cases:
            raise MessageError(f"The 'other' case must be specified in {self.text!r}")
        if kind == "plural":
            unknown = [label for label, _ in branches if label not in PLURAL_FORMS]
            if unknown:
                self.fail(f"unsupported plural form(s) {unknown}")
            return ("plural", name, cases)
        return ("select", name, [(l, b) for l, b in branches if l != "other"], cases["other"])


def used_params(nodes, uses):
    """Collects {name: set of usages ('arg', 'plural', 'select')}."""
    for node in nodes:
        kind = node[0]
        if kind == "arg":
            uses.setdefault(node[1], set()).add("arg")
        elif kind == "plural":
            uses.setdefault(node[1], set()).add("plural")
            for body in node[2].values():
                used_params(body, uses)
        elif kind == "select":
            uses.setdefault(node[1], set()).add("select")
            for _, body in node[2]:
                used_params(body, uses)
            used_params(node[3], uses)
    return uses


# ---------------------------------------------------------------------------------------
# Loading and checking


def load_language(data_dir, lang):
    path = os.path.join(data_dir, f"app_{lang}.json")
    with open(path, encoding="utf-8") as handle:
        try:
            data = json.load(handle)
        except json.JSONDecodeError as err:
            raise MessageError(f"{path}: {err}") from err
    if data.get("@@locale") != lang:
        raise MessageError(f"{path}: \"@@locale\" must be \"{lang}\"")
    return path, data


def check_key_name(key):
    if not key or not (key[0].islower() and all(c.isalnum() or c == "_" for c in key)):
        raise MessageError(f"bad key name {key!r}")


def build_catalogue(data_dir):
    """Returns (keys, params, messages) where messages[lang][key] is a parsed message."""
    errors = []
    files = {lang: load_language(data_dir, lang) for lang in LANGUAGES}
    _, template = files[TEMPLATE]
    keys = sorted(k for k in template if not k.startswith("@"))
    params = {}
    for key in keys:
        check_key_name(key)
        meta = template.get(f"@{key}", {})
        declared = meta.get("params", {})
        for name, kind in declared.items():
            if kind not in PARAM_TYPES:
                errors.append(f"{key}: parameter '{name}' has unknown type '{kind}'")
        params[key] = list(declared.items())
    for meta_key in (k for k in template if k.startswith("@") and k != "@@locale"):
        if meta_key[1:] not in template:
            errors.append(f"app_en.json: {meta_key} describes no key")

    messages = {}
    for lang in LANGUAGES:
        path, data = files[lang]
        texts = {k: v for k, v in data.items() if not k.startswith("@")}
        missing = [k for k in keys if k not in texts]
        extra = [k for k in texts if k not in params]
        if missing:
            errors.append(f"{path}: missing keys {missing}")
        if extra:
            errors.append(f"{path}: keys not in the English template {extra}")
        parsed = {}
        for key in keys:
            if key not in texts:
                continue
            if not isinstance(texts[key], str):
                errors.append(f"{path}: {key} must be a string")
                continue
            try:
                parsed[key] = Parser(texts[key]).parse()
            except MessageError as err:
                errors.append(f"{path}: {key}: {err}")
                continue
            errors.extend(f"{path}: {key}: {e}" for e in check_params(key, params[key], parsed[key], lang))
        messages[lang] = parsed
    if errors:
        raise MessageError("\n".join(errors))
    return keys, params, messages


def check_params(key, declared, nodes, lang):
    types = dict(declared)
    uses = used_params(nodes, {})
    problems = []
    for name, how in uses.items():
        if name not in types:
            problems.append(f"uses undeclared parameter '{name}'")
            continue
        if "plural" in how and types[name] != "int":
            problems.append(f"plural on '{name}' needs an int parameter")
        if "select" in how and types[name] != "text":
            problems.append(f"select on '{name}' needs a text parameter")
    unused = [name for name in types if name not in uses]
    if unused:
        problems.append(f"does not use parameter(s) {unused}" + (" (declare only what the text uses)" if lang == TEMPLATE else ""))
    return problems


# ---------------------------------------------------------------------------------------
# C++ emission


def cpp_string(text):
    out = []
    for ch in text:
        if ch == "\\":
            out.append("\\\\")
        elif ch == '"':
            out.append('\\"')
        elif ch == "\n":
            out.append("\\n")
        elif ord(ch) < 0x20:
            out.append(f"\\x{ord(ch):02x}")
        elif ch == "?":
            out.append("\\?")  # no trigraphs
        else:
            out.append(ch)
    return '"' + "".join(out) + '"'


def signature(key, declared):
    return ", ".join(f"{PARAM_TYPES[kind]} {name}" for name, kind in declared)


def flatten(nodes):
    """Replaces every select that has only `other` by that text and joins adjacent text;
    returns the nodes and the parameters that no longer appear in them."""
    unread = []

    def walk(body):
        out = []
        for node in body:
            if node[0] == "select" and not node[2]:
                unread.append(node[1])
                out.extend(walk(node[3]))
                continue
            if node[0] == "plural":
                node = ("plural", node[1], {form: walk(b) for form, b in node[2].items()})
            elif node[0] == "select":
                node = ("select", node[1], [(label, walk(b)) for label, b in node[2]], walk(node[3]))
            if node[0] == "text" and out and out[-1][0] == "text":
                out[-1] = ("text", out[-1][1] + node[1])
            else:
                out.append(node)
        return out

    flat = walk(nodes)
    still_used = used_params(flat, {})
    return flat, [p for p in dict.fromkeys(unread) if p not in still_used]


def is_plain(nodes):
    return all(node[0] == "text" for node in nodes)


def emit_nodes(nodes, lang_enum, out, indent):
    pad = " " * indent
    for node in nodes:
        kind = node[0]
        if kind == "text":
            out.append(f"{pad}l10n::appendText(out_, u{cpp_string(node[1])});")
        elif kind == "arg":
            out.append(f"{pad}l10n::appendArg(out_, {node[1]});")
        elif kind == "plural":
            name, forms = node[1], node[2]
            has_zero = "true" if "zero" in forms else "false"
            has_one = "true" if "one" in forms else "false"
            out.append(f"{pad}switch (l10n::choosePlural({lang_enum}, {name}, {has_zero}, {has_one})) {{")
            for form, label in (("zero", "Zero"), ("one", "One")):
                if form in forms:
                    out.append(f"{pad}  case l10n::PluralForm::{label}:")
                    emit_nodes(forms[form], lang_enum, out, indent + 4)
                    out.append(f"{pad}    break;")
            out.append(f"{pad}  default:")
            emit_nodes(forms["other"], lang_enum, out, indent + 4)
            out.append(f"{pad}    break;")
            out.append(f"{pad}}}")
        elif kind == "select":
            name, cases, other = node[1], node[2], node[3]
            labels = ", ".join(f"u{cpp_string(label)}" for label, _ in cases)
            if cases:
                out.append(f"{pad}switch (l10n::chooseCase({name}, {{{labels}}})) {{")
                for index, (_, body) in enumerate(cases):
                    out.append(f"{pad}  case {index}:")
                    emit_nodes(body, lang_enum, out, indent + 4)
                    out.append(f"{pad}    break;")
                out.append(f"{pad}  default:")
                emit_nodes(other, lang_enum, out, indent + 4)
                out.append(f"{pad}    break;")
                out.append(f"{pad}}}")
            else:
                raise MessageError("a select without cases must be flattened first")


HEADER_NOTE = "// Generated by app/l10n/gen_l10n.py from app/l10n/data/*.json. Do not edit.\n"


def emit_base_header(keys, params):
    lines = [HEADER_NOTE, "#pragma once", "",
             "#include <QObject>", "#include <QString>", "#include <QtQml/qqmlregistration.h>", "",
             "#include <memory>", "", "namespace zt::app {", "",
             "class AppLocalizationsDelegate;", "",
             "// The message catalogue: one member per key, the same in every language.",
             "// A key without parameters is a read-only text; a key with parameters is a method.",
             "class AppLocalizations : public QObject {",
             "  Q_OBJECT",
             "  QML_ELEMENT",
             "  QML_UNCREATABLE(\"Catalogues come from L10n.tr\")",
             "  // The canonical language code this catalogue was made for.",
             "  Q_PROPERTY(QString localeName READ localeName CONSTANT)"]
    for key in keys:
        if not params[key]:
            lines.append(f"  Q_PROPERTY(QString {key} READ {key} CONSTANT)")
    lines += ["", " public:", "  ~AppLocalizations() override;", "",
              "  const QString& localeName() const { return localeName_; }", "",
              "  // Finds the catalogue installed above `element` (an object created by a QML engine);",
              "  // nullptr when there is none.",
              "  static const AppLocalizations* of(const QObject* element);", "",
              "  static const AppLocalizationsDelegate delegate;", ""]
    for key in keys:
        if params[key]:
            lines.append(f"  Q_INVOKABLE virtual QString {key}({signature(key, params[key])}) const = 0;")
        else:
            lines.append(f"  virtual QString {key}() const = 0;")
    lines += ["", " protected:", "  explicit AppLocalizations(QString localeName, QObject* parent = nullptr);", "",
              " private:", "  QString localeName_;", "};", "",
              "// The catalogue for the locale's language code (region and script ignored).",
              "// Throws l10n::UnsupportedLocaleError for any language but the six.",
              "std::unique_ptr<AppLocalizations> lookupAppLocalizations(const QString& locale);", "",
              "}  // namespace zt::app", ""]
    return "\n".join(lines)


def class_name(lang):
    return "AppLocalizations" + lang.capitalize()


def emit_language_header(lang, keys, params):
    name = class_name(lang)
    lines = [HEADER_NOTE, "#pragma once", "", '#include "l10n/app_localizations.h"', "",
             "namespace zt::app {", "",
             f"class {name} final : public AppLocalizations {{",
             " public:",
             f"  explicit {name}(QString localeName = QStringLiteral(\"{lang}\"), QObject* parent = nullptr)",
             "      : AppLocalizations(std::move(localeName), parent) {}", ""]
    for key in keys:
        lines.append(f"  QString {key}({signature(key, params[key])}) const override;")
    lines += ["};", "", "}  // namespace zt::app", ""]
    return "\n".join(lines)


def emit_language_source(lang, keys, params, messages):
    name = class_name(lang)
    lang_enum = f"l10n::Language::{lang.capitalize()}"
    lines = [HEADER_NOTE, f'#include "l10n/app_localizations_{lang}.h"', "",
             '#include "l10n/message_format.h"', "", "namespace zt::app {", ""]
    for key in keys:
        nodes, unread = flatten(messages[lang][key])
        lines.append(f"QString {name}::{key}({signature(key, params[key])}) const {{")
        for param in unread:
            lines.append(f"  static_cast<void>({param});  // every choice reads the same here")
        if is_plain(nodes):
            text = "".join(node[1] for node in nodes)
            lines.append(f"  return l10n::literal(u{cpp_string(text)});")
        else:
            lines.append("  QString out_;")
            emit_nodes(nodes, lang_enum, lines, 2)
            lines.append("  return out_;")
        lines.append("}")
        lines.append("")
    lines += ["}  // namespace zt::app", ""]
    return "\n".join(lines)


def emit_lookup_source():
    lines = [HEADER_NOTE, '#include "l10n/app_localizations.h"', ""]
    lines += [f'#include "l10n/app_localizations_{lang}.h"' for lang in LANGUAGES]
    lines += ['#include "l10n/app_localizations_delegate.h"', '#include "l10n/locale_code.h"', "",
              "namespace zt::app {", "",
              "std::unique_ptr<AppLocalizations> lookupAppLocalizations(const QString& locale) {",
              "  const QString code = l10n::languageCodeOf(locale);"]
    for lang in LANGUAGES:
        lines.append(f"  if (code == u\"{lang}\") return std::make_unique<{class_name(lang)}>(code);")
    lines += ["  throw l10n::UnsupportedLocaleError(",
              "      l10n::unsupportedLocaleMessage(u\"AppLocalizations\", l10n::canonicalLocaleText(locale)));",
              "}", "", "}  // namespace zt::app", ""]
    return "\n".join(lines)


def write_if_changed(path, text):
    try:
        with open(path, encoding="utf-8") as handle:
            if handle.read() == text:
                return
    except FileNotFoundError:
        pass
    with open(path, "w", encoding="utf-8") as handle:
        handle.write(text)


def generate(data_dir, out_dir):
    keys, params, messages = build_catalogue(data_dir)
    target = os.path.join(out_dir, "l10n")
    os.makedirs(target, exist_ok=True)
    write_if_changed(os.path.join(target, "app_localizations.h"), emit_base_header(keys, params))
    write_if_changed(os.path.join(target, "app_localizations_lookup.cpp"), emit_lookup_source())
    for lang in LANGUAGES:
        write_if_changed(os.path.join(target, f"app_localizations_{lang}.h"), emit_language_header(lang, keys, params))
        write_if_changed(os.path.join(target, f"app_localizations_{lang}.cpp"),
                         emit_language_source(lang, keys, params, messages))


def normalize(data_dir):
    for lang in LANGUAGES:
        path, data = load_language(data_dir, lang)
        ordered = {"@@locale": lang}
        for key in sorted(k for k in data if not k.startswith("@")):
            ordered[key] = data[key]
            if f"@{key}" in data:
                ordered[f"@{key}"] = data[f"@{key}"]
        with open(path, "w", encoding="utf-8") as handle:
            json.dump(ordered, handle, ensure_ascii=False, indent=2)
            handle.write("\n")


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--data", required=True)
    parser.add_argument("--out")
    parser.add_argument("--normalize", action="store_true")
    args = parser.parse_args()
    try:
        if args.normalize:
            normalize(args.data)
        if args.out:
            generate(args.data, args.out)
    except MessageError as err:
        print(f"gen_l10n: {err}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
