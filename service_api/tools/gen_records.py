#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Generates the C++ records and enumerations from service_api/schema/*.schema.

Usage: gen_records.py <schema-dir> <out-dir>

Writes <out-dir>/model/<stem>.h and .cpp for each schema file, and
<out-dir>/model/serializer_entries.cpp. Python 3 standard library only.

Schema syntax (one item per line, '#' starts a comment):

    record Name
      field "json_key" type presence [default=VALUE] [secret]
    order field field ...          # write order when it differs from the fields'
    enum Name [values]
      constant "wire value"        # the fallback unknownDefaultOpenApi is added

types: text int bool decimal datetime date textOrInt map list<T> list<text?>
and the name of any record or enumeration; presence: required nullable optional.
"""

import os
import re
import shlex
import sys

PLAIN_TYPES = {
    'text': 'QString', 'int': 'qint64', 'bool': 'bool', 'decimal': 'Decimal',
    'datetime': 'DateTime', 'date': 'Date', 'textOrInt': 'TextOrInt', 'map': 'TextMap',
}

# Identifiers that C++ or the headers we include would take: keywords and macros.
RESERVED = set('''
alignas alignof and and_eq asm auto bitand bitor bool break case catch char char8_t char16_t
char32_t class compl concept const consteval constexpr constinit const_cast continue co_await
co_return co_yield decltype default delete do double dynamic_cast else enum explicit export
extern false float for friend goto if inline int long mutable namespace new noexcept not not_eq
nullptr operator or or_eq private protected public register reinterpret_cast requires return
short signed sizeof static static_assert static_cast struct switch template this thread_local
throw true try typedef typeid typename union unsigned using virtual void volatile wchar_t while
xor xor_eq linux unix i386 errno stdin stdout stderr assert major minor small near far interface
min max signals slots emit foreach forever NULL TRUE FALSE EOF DELETE ERROR IN OUT OPTIONAL
'''.split())

# Builder and record members that a field must not shadow.
MEMBER_NAMES = {'build', 'update', 'replace', 'toBuilder', 'rebuild', 'toJson', 'fromJson',
                'toString', 'hashCode', 'writeText', 'materialize', 'd'}

# Enumeration members that a constant must not shadow.
ENUM_MEMBERS = {'Value', 'value', 'name', 'toString', 'wireValue', 'valueOf', 'values', 'fromJson',
                'toJson', 'hashCode', 'writeText', 'wireName'}

FALLBACK = ('unknownDefaultOpenApi', 'unknown_default_open_api')


def ident(name):
    return name + '_' if name in RESERVED or name in MEMBER_NAMES else name


def const_ident(name):
    return name + '_' if name in RESERVED or name in ENUM_MEMBERS else name


def snake(name):
    return re.sub(r'(?<=[a-z0-9])([A-Z])', r'_\1', name).lower()


class Field:
    def __init__(self, name, key, type_, presence, default, secret):
        self.name, self.key, self.type, self.presence = name, key, type_, presence
        self.default, self.secret = default, secret
        self.id = ident(name)


class Record:
    def __init__(self, name, family, bare=False):
        self.name, self.family, self.fields, self.order = name, family, [], None
        self.bare = bare  # JSON form is the one field's bare value, not an object


class Enum:
    def __init__(self, name, family, has_values):
        self.name, self.family, self.has_values, self.constants = name, family, has_values, []


def fail(path, lineno, msg):
    sys.exit(f'{path}:{lineno}: {msg}')


def parse_schema(path, family, types):
    current = None
    with open(path, encoding='utf-8') as f:
        for lineno, raw in enumerate(f, 1):
            try:
                parts = shlex.split(raw, comments=True)
            except ValueError as e:
                fail(path, lineno, str(e))
            if not parts:
                continue
            head = parts[0]
            if head == 'record':
                current = Record(parts[1], family, 'bare' in parts[2:])
            elif head == 'enum':
                current = Enum(parts[1], family, 'values' in parts[2:])
            elif head == 'order':
                if not isinstance(current, Record):
                    fail(path, lineno, 'order outside a record')
                current.order = parts[1:]
                continue
            elif isinstance(current, Enum):
                if len(parts) != 2:
                    fail(path, lineno, 'enum constant needs a name and a wire value')
                current.constants.append((parts[0], parts[1]))
                continue
            elif isinstance(current, Record):
                if len(parts) < 4:
                    fail(path, lineno, 'field needs name, key, type and presence')
                name, key, type_, presence = parts[:4]
                if presence not in ('required', 'nullable', 'optional'):
                    fail(path, lineno, f'bad presence {presence}')
                default, secret = None, False
                for extra in parts[4:]:
                    if extra.startswith('default='):
                        default = extra[len('default='):]
                    elif extra == 'secret':
                        secret = True
                    else:
                        fail(path, lineno, f'unknown flag {extra}')
                current.fields.append(Field(name, key, type_, presence, default, secret))
                continue
            else:
                fail(path, lineno, 'line outside a record or enum')
            if current.name in types:
                fail(path, lineno, f'{current.name} defined twice')
            types[current.name] = current


class Gen:
    def __init__(self, types):
        self.types = types

    def elem(self, t):
        m = re.fullmatch(r'list<(.+)>', t)
        return m.group(1) if m else None

    def kind(self, t):
        if self.elem(t) or t == 'map':
            return 'list'
        if t in PLAIN_TYPES:
            return 'plain'
        target = self.types.get(t)
        if target is None:
            raise SystemExit(f'unknown type {t}')
        return 'nested' if isinstance(target, Record) else 'plain'

    def cpp(self, t):
        e = self.elem(t)
        if e == 'text?':
            return 'QList<std::optional<QString>>'
        if e:
            return f'QList<{self.cpp(e)}>'
        return PLAIN_TYPES.get(t, t)

    def deps(self, rec):
        out = set()
        for f in rec.fields:
            t = self.elem(f.type) or f.type
            if t in self.types:
                out.add(t)
        return out

    def default_expr(self, f):
        d = f.default
        base = self.elem(f.type)
        if base or f.type == 'map':
            if d != '[]':
                raise SystemExit(f'{f.name}: collections take only the default []')
            return f'{self.cpp(f.type)}()'
        if f.type == 'text':
            return 'QStringLiteral("' + d.replace('\\', '\\\\').replace('"', '\\"') + '")'
        if f.type == 'int':
            return f'qint64({int(d)})'
        if f.type == 'bool':
            return {'true': 'true', 'false': 'false'}[d]
        if f.type == 'decimal':
            return f'Decimal::parse(std::string_view("{d}"))'
        target = self.types.get(f.type)
        if isinstance(target, Enum):
            return f'{f.type}::{const_ident(d)}'
        raise SystemExit(f'{f.name}: no default for type {f.type}')

    # ---- records ----
    def data_type(self, f):
        t = self.cpp(f.type)
        return t if f.presence == 'required' else f'std::optional<{t}>'

    def record_header(self, r):
        n, B = r.name, r.name + 'Builder'
        o = []
        o.append(f'class {B};\n')
        o.append(f'class {n}\n{{\n    struct Data;\n\npublic:\n')
        o.append(f'    using Builder = {B};\n')
        o.append(f'    static constexpr const char *wireName = "{n}";\n\n')
        o.append(f'    // Builds from a new builder after `updates`; throws as build() does.\n')
        o.append(f'    template <class F>\n        requires std::invocable<F, {B} &>\n    explicit {n}(F &&updates);\n\n')
        for f in r.fields:
            o.append(f'    const {self.data_type(f)} &{f.id}() const;\n')
        o.append(f'''
    {B} toBuilder() const;
    template <class F> {n} rebuild(F &&updates) const;
    quint32 hashCode() const;
    QString toString() const;
    void writeText(QString &out, int depth) const;
    // Throws EncodeError for a local date-time.
    WireJson toJson() const;
    // Throws DecodeError naming the record, or FormatError for a bad decimal or date text.
    static {n} fromJson(const WireJson &json);
    // The same from a tape (SerializerRegistry::decode).
    static {n} fromTape(const rec::WireView &json);
    bool isSameObject(const {n} &other) const {{ return d == other.d; }}
    friend bool operator==(const {n} &a, const {n} &b);
    friend size_t qHash(const {n} &v, size_t seed = 0) noexcept {{ return v.hashCode() ^ seed; }}

private:
    friend class {B};
    explicit {n}(std::shared_ptr<const Data> data) : d(std::move(data)) {{ }}
    std::shared_ptr<const Data> d;
}};

struct {n}::Data
{{
''')
        for f in r.fields:
            o.append(f'    {self.data_type(f)} {f.id};\n')
        o.append('};\n\n')
        for f in r.fields:
            o.append(f'inline const {self.data_type(f)} &{n}::{f.id}() const {{ return d->{f.id}; }}\n')
        o.append(f'\nclass {B}\n{{\npublic:\n    {B}();\n    explicit {B}(const {n} &held);\n\n')
        for f in r.fields:
            cap = f.name[0].upper() + f.name[1:]
            k = self.kind(f.type)
            t = self.cpp(f.type)
            if k == 'plain':
                o.append(f'    const std::optional<{t}> &{f.id}();\n')
                o.append(f'    {B} &set{cap}(std::optional<{t}> value);\n')
            elif k == 'nested':
                o.append(f'    {t}Builder &{f.id}();\n')
                o.append(f'    {B} &set{cap}(std::optional<{t}Builder> value);\n')
                o.append(f'    {B} &set{cap}(const {t} &value);\n')
            else:
                o.append(f'    {t} &{f.id}();\n')
                o.append(f'    {B} &set{cap}(std::optional<{t}> value);\n')
        o.append(f'''
    {B} &replace(const {n} &record);
    template <class F> {B} &update(F &&updates)
    {{
        updates(*this);
        return *this;
    }}
    // Nested-field errors first, then the first missing required field.
    {n} build();

private:
    friend class {n};
    void materialize();

    std::optional<{n}> m_held;
''')
        for f in r.fields:
            k = self.kind(f.type)
            t = self.cpp(f.type) + ('Builder' if k == 'nested' else '')
            o.append(f'    std::optional<{t}> m_{f.name};\n')
        o.append('};\n\n')
        o.append(f'''template <class F>
    requires std::invocable<F, {B} &>
{n}::{n}(F &&updates)
    : {n}([&] {{
        {B} b;
        updates(b);
        return b.build();
    }}())
{{
}}

template <class F> {n} {n}::rebuild(F &&updates) const
{{
    {B} b = toBuilder();
    updates(b);
    return b.build();
}}

''')
        return ''.join(o)

    def record_source(self, r):
        n, B = r.name, r.name + 'Builder'
        o = []
        # builder
        o.append(f'{B}::{B}()\n{{\n')
        for f in r.fields:
            if f.default is not None:
                o.append(f'    m_{f.name} = {self.default_expr(f)};\n')
        o.append('}\n\n')
        o.append(f'{B}::{B}(const {n} &held)\n    : {B}()\n{{\n    m_held = held;\n}}\n\n')
        o.append(f'void {B}::materialize()\n{{\n    if (!m_held)\n        return;\n    const {n}::Data &h = *m_held->d;\n')
        for f in r.fields:
            k = self.kind(f.type)
            if k == 'nested':
                if f.presence == 'required':
                    o.append(f'    m_{f.name} = h.{f.id}.toBuilder();\n')
                else:
                    o.append(f'    m_{f.name}.reset();\n    if (h.{f.id})\n        m_{f.name} = h.{f.id}->toBuilder();\n')
            else:
                o.append(f'    m_{f.name} = h.{f.id};\n')
        o.append('    m_held.reset();\n}\n\n')
        for f in r.fields:
            cap = f.name[0].upper() + f.name[1:]
            k = self.kind(f.type)
            t = self.cpp(f.type)
            if k == 'plain':
                o.append(f'const std::optional<{t}> &{B}::{f.id}()\n{{\n    materialize();\n    return m_{f.name};\n}}\n\n')
                o.append(f'{B} &{B}::set{cap}(std::optional<{t}> value)\n{{\n    materialize();\n    m_{f.name} = std::move(value);\n    return *this;\n}}\n\n')
            elif k == 'nested':
                o.append(f'{t}Builder &{B}::{f.id}()\n{{\n    materialize();\n    if (!m_{f.name})\n        m_{f.name}.emplace();\n    return *m_{f.name};\n}}\n\n')
                o.append(f'{B} &{B}::set{cap}(std::optional<{t}Builder> value)\n{{\n    materialize();\n    m_{f.name} = std::move(value);\n    return *this;\n}}\n\n')
                o.append(f'{B} &{B}::set{cap}(const {t} &value)\n{{\n    return set{cap}(value.toBuilder());\n}}\n\n')
            else:
                o.append(f'{t} &{B}::{f.id}()\n{{\n    materialize();\n    if (!m_{f.name})\n        m_{f.name}.emplace();\n    return *m_{f.name};\n}}\n\n')
                o.append(f'{B} &{B}::set{cap}(std::optional<{t}> value)\n{{\n    materialize();\n    m_{f.name} = std::move(value);\n    return *this;\n}}\n\n')
        o.append(f'{B} &{B}::replace(const {n} &record)\n{{\n    m_held = record;\n    return *this;\n}}\n\n')
        # build
        o.append(f'{n} {B}::build()\n{{\n    if (m_held)\n        return *m_held;\n')
        for f in r.fields:
            k = self.kind(f.type)
            if k == 'nested':
                src = f'{f.id}()' if f.presence == 'required' else f'm_{f.name}'
                o.append(f'    auto n_{f.name} = rec::buildNested({src}, "{n}", "{f.name}");\n')
            elif k == 'list' and f.presence == 'required':
                o.append(f'    {f.id}();\n')
        o.append(f'    m_held = {n}(std::make_shared<const {n}::Data>({n}::Data{{\n')
        for f in r.fields:
            k = self.kind(f.type)
            if k == 'nested':
                o.append(f'        std::move(n_{f.name}),\n')
            elif k == 'list':
                o.append(f'        {"*" if f.presence == "required" else ""}m_{f.name},\n')
            elif f.presence == 'required':
                o.append(f'        rec::take(m_{f.name}, "{n}", "{f.name}"),\n')
            else:
                o.append(f'        m_{f.name},\n')
        o.append('    }));\n    return *m_held;\n}\n\n')
        # record
        o.append(f'{B} {n}::toBuilder() const\n{{\n    return {B}(*this);\n}}\n\n')
        o.append(f'bool operator==(const {n} &a, const {n} &b)\n{{\n    if (a.d == b.d)\n        return true;\n    return true')
        for f in r.fields:
            o.append(f'\n        && a.d->{f.id} == b.d->{f.id}')
        o.append(';\n}\n\n')
        o.append(f'quint32 {n}::hashCode() const\n{{\n    quint32 h = 0;\n')
        for f in r.fields:
            o.append(f'    h = rec::combine(h, rec::hashOf(d->{f.id}));\n')
        o.append('    return rec::finish(h);\n}\n\n')
        o.append(f'void {n}::writeText(QString &out, int depth) const\n{{\n    rec::beginText(out, "{n}");\n')
        for f in r.fields:
            fn = 'maskedField' if f.secret else 'textField'
            o.append(f'    rec::{fn}(out, depth, "{f.name}", d->{f.id});\n')
        o.append('    rec::endText(out, depth);\n}\n\n')
        o.append(f'QString {n}::toString() const\n{{\n    QString out;\n    writeText(out, 0);\n    return out;\n}}\n\n')
        # json
        by_name = {f.name: f for f in r.fields}
        order = [by_name[x] for x in r.order] if r.order else r.fields
        if r.bare:
            if len(r.fields) != 1 or r.fields[0].presence != 'required':
                raise SystemExit(f'{n}: a bare record has exactly one required field')
            f = r.fields[0]
            t = self.cpp(f.type)
            o.append(f'WireJson {n}::toJson() const\n{{\n    return rec::Codec<{t}>::write(d->{f.id});\n}}\n\n')
            for fn, jt in (('fromJson', 'WireJson'), ('fromTape', 'rec::WireView')):
                o.append(f'{n} {n}::{fn}(const {jt} &json)\n{{\n    try {{\n')
                o.append(f'        return {B}().set{f.name[0].upper() + f.name[1:]}(rec::Codec<{t}>::read(json)).build();\n')
                o.append(f'    }} catch (const FormatError &) {{\n        throw;\n    }} catch (const RecordError &e) {{\n')
                o.append(f'        throw DecodeError("{n}", e.what());\n    }}\n}}\n\n')
            return ''.join(o)
        o.append(f'WireJson {n}::toJson() const\n{{\n    WireJson j = WireJson::object();\n')
        o.append(f'    auto &o = j.get_ref<WireJson::object_t &>();\n    o.reserve({len(order)});\n')
        for f in order:
            fn = {'required': 'put', 'nullable': 'putNullable', 'optional': 'putOptional'}[f.presence]
            o.append(f'    rec::{fn}(o, "{cstr(f.key)}", d->{f.id});\n')
        o.append('    return j;\n}\n\n')
        keys = ', '.join(f'"{cstr(f.key)}"' for f in r.fields)
        if len({f.key for f in r.fields}) != len(r.fields):
            raise SystemExit(f'{n}: two fields with one key')
        if r.fields:
            o.append(f'namespace {{\nconstexpr std::string_view k{n}FieldKeys[] = {{{keys}}};\n}} // namespace\n\n')
        keys_arg = f'k{n}FieldKeys' if r.fields else '{}'
        for fn, jt in (('fromJson', 'WireJson'), ('fromTape', 'rec::WireView')):
            o.append(f'{n} {n}::{fn}(const {jt} &json)\n{{\n')
            o.append(f'    return rec::decodeRecord<{B}>(json, "{n}", {keys_arg}, []({B} &b, int field, const auto &v) {{\n')
            if r.fields:
                o.append('        switch (field) {\n')
                for i, f in enumerate(r.fields):
                    k = self.kind(f.type)
                    t = self.cpp(f.type)
                    conv = '.toBuilder()' if k == 'nested' else ''
                    o.append(f'        case {i}:\n            b.m_{f.name} = rec::Codec<{t}>::read(v){conv};\n            break;\n')
                o.append('        }\n')
            else:
                o.append('        (void)b;\n        (void)field;\n        (void)v;\n')
            o.append('    });\n}\n\n')
        return ''.join(o)

    # ---- enums ----
    def enum_header(self, e):
        n = e.name
        consts = ', '.join(const_ident(c) for c, _ in e.constants)
        o = [f'''class {n}
{{
public:
    enum Value : int {{ {consts} }};
    static constexpr const char *wireName = "{n}";

    constexpr {n}(Value value = {FALLBACK[0]}) noexcept : m_value(value) {{ }}
    constexpr operator Value() const noexcept {{ return m_value; }}
    constexpr Value value() const noexcept {{ return m_value; }}

    // The constant's own name (also for mangled identifiers).
    QString name() const;
    QString toString() const {{ return name(); }}
    QString wireValue() const;
    // The constant of that name, or {FALLBACK[0]}.
    static {n} valueOf(QStringView name);
''']
        if e.has_values:
            o.append(f'    // All constants in declaration order, the fallback last.\n    static const QList<{n}> &values();\n')
        o.append(f'''    // A wire value, else a constant's name, else {FALLBACK[0]}; never throws.
    static {n} fromJson(const WireJson &json);
    static {n} fromTape(const rec::WireView &json);
    WireJson toJson() const;
    quint32 hashCode() const {{ return (quint32(m_value + 1) * 0x9E3779B1u) & 0x1FFFFFFF; }}
    void writeText(QString &out, int) const {{ out += name(); }}

private:
    Value m_value;
}};

''')
        return ''.join(o)

    def enum_source(self, e):
        n = e.name
        names = ', '.join(f'"{cstr(c)}"' for c, _ in e.constants)
        wires = ', '.join(f'"{cstr(w)}"' for _, w in e.constants)
        o = [f'''namespace {{
const char *const k{n}Names[] = {{{names}}};
const char *const k{n}Wires[] = {{{wires}}};
const rec::EnumTable k{n}Table{{"{n}", {len(e.constants)}, k{n}Names, k{n}Wires}};
}} // namespace

QString {n}::name() const
{{
    return QString::fromLatin1(k{n}Names[m_value]);
}}

QString {n}::wireValue() const
{{
    return QString::fromUtf8(k{n}Wires[m_value]);
}}

{n} {n}::valueOf(QStringView name)
{{
    return Value(rec::enumValueOf(k{n}Table, name));
}}

{n} {n}::fromJson(const WireJson &json)
{{
    return Value(rec::enumFromJson(k{n}Table, json));
}}

{n} {n}::fromTape(const rec::WireView &json)
{{
    return Value(rec::enumFromJson(k{n}Table, json));
}}

WireJson {n}::toJson() const
{{
    return k{n}Wires[m_value];
}}

''']
        if e.has_values:
            vals = ', '.join(const_ident(c) for c, _ in e.constants)
            o.append(f'const QList<{n}> &{n}::values()\n{{\n    static const QList<{n}> all{{{vals}}};\n    return all;\n}}\n\n')
        return ''.join(o)


def cstr(s):
    return s.replace('\\', '\\\\').replace('"', '\\"')


def order_family(items, gen):
    """Records of one family in dependency order (a nested record before its holder)."""
    done, out = set(), []
    names = {i.name for i in items}

    def visit(i, stack):
        if i.name in done:
            return
        if i.name in stack:
            raise SystemExit(f'record cycle through {i.name}')
        if isinstance(i, Record):
            for dep in sorted(gen.deps(i)):
                if dep in names:
                    visit(gen.types[dep], stack | {i.name})
        done.add(i.name)
        out.append(i)

    for i in items:
        visit(i, set())
    return out


def write_if_changed(path, text):
    try:
        with open(path, encoding='utf-8') as f:
            if f.read() == text:
                return
    except FileNotFoundError:
        pass
    with open(path, 'w', encoding='utf-8') as f:
        f.write(text)


def main():
    schema_dir, out_dir = sys.argv[1], sys.argv[2]
    model_dir = os.path.join(out_dir, 'model')
    os.makedirs(model_dir, exist_ok=True)
    types, families = {}, {}
    for file in sorted(os.listdir(schema_dir)):
        if file.endswith('.schema'):
            stem = file[:-len('.schema')]
            before = set(types)
            parse_schema(os.path.join(schema_dir, file), stem, types)
            families[stem] = [types[k] for k in types if k not in before]
    for e in types.values():
        if isinstance(e, Enum):
            if any(c == FALLBACK[0] for c, _ in e.constants):
                raise SystemExit(f'{e.name}: the fallback is added by the generator')
            e.constants.append(FALLBACK)
    gen = Gen(types)
    # Family includes; a cycle between families would not compile, so refuse it.
    fam_deps = {}
    for stem, items in families.items():
        deps = set()
        for i in items:
            if isinstance(i, Record):
                deps |= {types[d].family for d in gen.deps(i)}
        deps.discard(stem)
        fam_deps[stem] = deps

    def check(stem, stack):
        if stem in stack:
            raise SystemExit('schema family cycle: ' + ' -> '.join(stack + [stem]))
        for d in fam_deps[stem]:
            check(d, stack + [stem])

    for stem in families:
        check(stem, [])

    for stem, items in families.items():
        h = ['// SPDX-License-Identifier: MIT\n// Generated by service_api/tools/gen_records.py from schema/'
             f'{stem}.schema; do not edit.\n#pragma once\n\n#include "model/record_support.h"\n']
        for d in sorted(fam_deps[stem]):
            h.append(f'#include "model/{d}.h"\n')
        h.append('\n')
        enums = [i for i in items if isinstance(i, Enum)]
        records = order_family([i for i in items if isinstance(i, Record)], gen)
        for e in enums:
            h.append(gen.enum_header(e))
        for r in records:
            h.append(gen.record_header(r))
        c = ['// SPDX-License-Identifier: MIT\n// Generated by service_api/tools/gen_records.py; do not edit.\n'
             f'#include "model/{stem}.h"\n\n#include "model/record_json.h"\n\n']
        for e in enums:
            c.append(gen.enum_source(e))
        for r in records:
            c.append(gen.record_source(r))
        write_if_changed(os.path.join(model_dir, stem + '.h'), ''.join(h).rstrip() + '\n')
        write_if_changed(os.path.join(model_dir, stem + '.cpp'), ''.join(c).rstrip() + '\n')

    reg = ['// SPDX-License-Identifier: MIT\n// Generated by service_api/tools/gen_records.py; do not edit.\n'
           '#include "model/serializer_registry.h"\n\n']
    for stem in sorted(families):
        reg.append(f'#include "model/{stem}.h"\n')
    reg.append('\nvoid rec::addGeneratedSerializers(SerializerRegistry &registry)\n{\n')
    for name in sorted(types):
        reg.append(f'    registry.add<{name}>();\n')
    reg.append('}\n')
    write_if_changed(os.path.join(model_dir, 'serializer_entries.cpp'), ''.join(reg))


if __name__ == '__main__':
    main()
