// SPDX-License-Identifier: MIT
#include "url_encoding.h"

#include <QUrl>

// Percent-encodes the UTF-8 bytes of a value, giving plain ASCII: "é" becomes "%C3%A9".
QString encodePathSegment(const QString &value)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
}

QString encodeQueryComponent(const QString &value)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
}
