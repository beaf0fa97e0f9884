// SPDX-License-Identifier: MIT
#pragma once

#include "core/scope/scoped_store.h"

#include <QImage>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

class LinkPreviewService;

// What one link preview card shows: the first http/https link of a message text and,
// once the process-wide service has read that page, its title, description, host and
// picture. `ready` stays false for a text without a link and for a failed preview.
class LinkPreviewLoader : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(QString link READ link NOTIFY changed)
    Q_PROPERTY(bool ready READ ready NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString description READ description NOTIFY changed)
    Q_PROPERTY(QString host READ host NOTIFY changed)
    Q_PROPERTY(QImage image READ image NOTIFY changed)
    Q_PROPERTY(bool hasImage READ hasImage NOTIFY changed)
public:
    explicit LinkPreviewLoader(QObject *parent = nullptr);
    // Over the signed-in user's service (none while signed out: no previews), or the one given.
    LinkPreviewLoader(LinkPreviewService *service, QObject *parent);

    QString text() const { return m_text; }
    void setText(const QString &text);
    QString link() const { return m_url.toString(); }
    bool ready() const { return m_ready; }
    QString title() const { return m_title; }
    QString description() const { return m_description; }
    QString host() const;
    QImage image() const { return m_image; }
    bool hasImage() const { return !m_image.isNull(); }

signals:
    void textChanged();
    void changed();

private:
    void refresh();
    void onFinished(const QUrl &url);
    void bindService();

    // The scope's previews (which links a user opened is theirs alone), followed.
    ScopedStore<LinkPreviewService, &QObject::destroyed> m_service;
    QString m_text;
    QUrl m_url;
    bool m_ready = false;
    QString m_title;
    QString m_description;
    QImage m_image;
};
