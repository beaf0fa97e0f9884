// SPDX-License-Identifier: MIT
#include "record_support.h"

namespace rec {

// Shared pieces of a record's text form, called as beginText, then fieldPrefix for each field, two
// columns deeper, then endText with the record's own depth; enumValueOf maps a constant's name to
// its index.
void beginText(QString &out, const char *recordName)
{
    out += QLatin1StringView(recordName);
    out += QStringLiteral(" {\n");
}

void endText(QString &out, int depth)
{
    out += QString(depth, u' ');
    out += u'}';
}

void fieldPrefix(QString &out, int depth, const char *field)
{
    out += QString(depth + 2, u' ');
    out += QLatin1StringView(field);
    out += u'=';
}

int enumValueOf(const EnumTable &table, QStringView name)
{
    for (int i = 0; i < table.count; ++i) {
        if (name == QLatin1StringView(table.names[i]))
            return i;
    }
    // An unknown name gives the last entry, the fallback.
    return table.count - 1;
}

} // namespace rec
