// SPDX-License-Identifier: MIT
#pragma once

#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QQuickTextDocument>
#include <QtQml/qqmlregistration.h>

// Keeps the text of an editable field reading left to right, for contents that are always
// written so (a phone number). A field whose text has no letter takes its reading direction
// from the input method, which follows the system's language: in Arabic "+213 550000003"
// would read "550000003 213+". Every paragraph of the document is marked left to right;
// where the field is placed and aligned is left to the layout.
//     TextEdit { id: input }
//     LeftToRightText { document: input.textDocument }
class LeftToRightText : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickTextDocument *document READ document WRITE setDocument NOTIFY documentChanged)

public:
    explicit LeftToRightText(QObject *parent = nullptr) : QObject(parent) {}

    QQuickTextDocument *document() const { return m_document; }
    void setDocument(QQuickTextDocument *document);

signals:
    void documentChanged();

private:
    void apply();

    QPointer<QQuickTextDocument> m_document;
    QMetaObject::Connection m_changes;
};
