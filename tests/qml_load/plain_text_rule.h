// SPDX-License-Identifier: MIT
// Text that may come from the back end or another user must not be read as markup: a `Text`
// or `Label` left at its automatic format renders HTML-like text and fetches its <img src>.
//
// The rule, read from the QML source: a `Text` or `Label` element whose own `text:` binding is
// anything but literals (a qsTrId("key") call, a quoted string, a number, or such literals
// joined by "+") must set `textFormat: Text.PlainText`. So must a `Text` whose text is set
// from outside through a `property alias x: someId.text`, and a file whose root is a `Text`
// (its users set the text). The one exception is a `Text.StyledText` element that builds its
// markup itself and escapes every value it puts in ("&" and "<"); it says so with a comment
// holding "qml-load: escaped markup" inside the element.
#pragma once

#include <QRegularExpression>
#include <QString>
#include <QStringList>

namespace qmlrules {

// Comments blanked and string contents replaced, keeping offsets and line breaks, so that
// braces and semicolons are only the code's.
inline QString codeOnly(const QString &src)
{
    QString out = src;
    const qsizetype n = src.size();
    qsizetype i = 0;
    while (i < n) {
        const QChar c = src[i];
        if (c == u'/' && i + 1 < n && src[i + 1] == u'/') {
            while (i < n && src[i] != u'\n')
                out[i++] = u' ';
        } else if (c == u'/' && i + 1 < n && src[i + 1] == u'*') {
            const qsizetype end = src.indexOf(QStringLiteral("*/"), i + 2);
            const qsizetype stop = end < 0 ? n : end + 2;
            for (; i < stop; ++i) {
                if (out[i] != u'\n')
                    out[i] = u' ';
            }
        } else if (c == u'"' || c == u'\'' || c == u'`') {
            qsizetype j = i + 1;
            while (j < n && src[j] != c) {
                if (src[j] == u'\\')
                    ++j;
                ++j;
            }
            for (qsizetype k = i + 1; k < std::min(j, n); ++k) {
                if (src[k] != u'\n')
                    out[k] = u'x';
            }
            i = j + 1;
        } else {
            ++i;
        }
    }
    return out;
}

inline bool isLiteralText(const QString &value, const QString &nextLine)
{
    static const QString literal = QStringLiteral(R"((?:qsTrId\(\s*"[^"]*"\s*\)|"(?:[^"\\]|\\.)*"|'(?:[^'\\]|\\.)*'))");
    static const QRegularExpression staticValue(
        QStringLiteral(R"(^(%1(\s*\+\s*%1)*|-?\d+(\.\d+)?)\s*;?\s*(//.*)?$)").arg(literal));
    static const QRegularExpression continued(QStringLiteral(R"(^(\.|\+|\?|:|&&|\|\|))"));
    return staticValue.match(value).hasMatch() && !continued.match(nextLine).hasMatch();
}

// One line per offending element: "<line>: <text binding>".
inline QStringList plainTextViolations(const QString &src)
{
    const QString code = codeOnly(src);
    QStringList aliasTargets;
    static const QRegularExpression alias(QStringLiteral(R"(property\s+alias\s+\w+\s*:\s*(\w+)\.text\b)"));
    for (auto it = alias.globalMatch(src); it.hasNext();)
        aliasTargets << it.next().captured(1);
    static const QRegularExpression rootType(QStringLiteral(R"(^\s*(?!import\b|pragma\b)([A-Za-z][\w.]*)\s*\{)"),
                                             QRegularExpression::MultilineOption);
    const auto root = rootType.match(code);
    const qsizetype rootAt = root.hasMatch() ? root.capturedStart(1) : -1;

    static const QRegularExpression open(QStringLiteral(R"((?<![\w.])(Text|Label)\s*\{)"));
    static const QRegularExpression property(QStringLiteral(R"(^\s*(text|textFormat|id)\s*:)"));
    QStringList out;
    for (auto it = open.globalMatch(code); it.hasNext();) {
        const auto m = it.next();
        QString text, format, id, next;
        bool hasText = false, hasFormat = false;
        // The element's own properties: statements at its first level.
        int depth = 0;
        qsizetype i = m.capturedEnd();
        bool statementStart = true;
        while (i < code.size()) {
            const QChar c = code[i];
            if (depth == 0 && statementStart) {
                const auto p = property.match(code.mid(i, 200));
                if (p.hasMatch()) {
                    const qsizetype valueAt = i + p.capturedEnd();
                    qsizetype end = valueAt;
                    int inner = 0;
                    while (end < code.size() && code[end] != u'\n') {
                        const QChar e = code[end];
                        if (e == u'{' || e == u'(' || e == u'[')
                            ++inner;
                        else if (e == u'}' || e == u')' || e == u']') {
                            if (--inner < 0)
                                break;
                        } else if (e == u';' && inner == 0)
                            break;
                        ++end;
                    }
                    const QString value = src.mid(valueAt, end - valueAt).trimmed();
                    const QString name = p.captured(1);
                    if (name == QLatin1String("text") && !hasText) {
                        hasText = true;
                        text = value;
                        const qsizetype eol = src.indexOf(u'\n', valueAt);
                        if (eol >= 0) {
                            const qsizetype eol2 = src.indexOf(u'\n', eol + 1);
                            next = src.mid(eol + 1, (eol2 < 0 ? src.size() : eol2) - eol - 1).trimmed();
                        }
                    } else if (name == QLatin1String("textFormat") && !hasFormat) {
                        hasFormat = true;
                        format = value;
                    } else if (name == QLatin1String("id")) {
                        id = value;
                    }
                }
            }
            statementStart = false;
            if (c == u'{' || c == u'(' || c == u'[') {
                ++depth;
            } else if (c == u'}' || c == u')' || c == u']') {
                if (--depth < 0)
                    break;
            }
            if (c == u'\n' || c == u';' || (c == u'{' && depth == 0))
                statementStart = true;
            ++i;
        }
        bool dataBound = hasText && !isLiteralText(text, next);
        if (!hasText && (aliasTargets.contains(id) || m.capturedStart() == rootAt)) {
            dataBound = true;
            text = aliasTargets.contains(id) ? QStringLiteral("<alias>") : QStringLiteral("<root>");
        }
        static const QRegularExpression plain(QStringLiteral(R"(^(Text|Label|TextEdit)\.PlainText\s*;?$)"));
        static const QRegularExpression styled(QStringLiteral(R"(^(Text|Label)\.StyledText\s*;?$)"));
        const bool escaped = styled.match(format).hasMatch()
            && src.mid(m.capturedStart(), i - m.capturedStart()).contains(QLatin1String("qml-load: escaped markup"));
        if (dataBound && !plain.match(format).hasMatch() && !escaped) {
            const int line = int(src.left(m.capturedStart()).count(u'\n')) + 1;
            out << QStringLiteral("%1: %2").arg(line).arg(text.left(80));
        }
    }
    return out;
}

} // namespace qmlrules
