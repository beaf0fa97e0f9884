// SPDX-License-Identifier: MIT
#include "scene_gallery.h"

#include "components/auth_image_provider.h"

#include <QQmlComponent>

#include <cstdio>

namespace e2e {

// Prepares one QML engine with import paths, translations and the picture provider before any
// scene is loaded, then builds each scene from QML text and places it in the same window.
SceneGallery::SceneGallery(const QString &backendUrl, std::function<QString()> token, const QString &pictureCache)
{
    m_engine.addImportPath(QStringLiteral("qrc:/"));
    m_engine.addImportPath(QStringLiteral(TASKLORA_QML_DIR));
    m_catalog.registerEngine(&m_engine);
    AuthImageProvider::install(&m_engine, backendUrl, std::move(token), pictureCache);
    m_window.setColor(Qt::white);
}

bool SceneGallery::show(const char *qml, QSize size)
{
    QQmlComponent component(&m_engine);
    component.setData(qml, QUrl(QStringLiteral("qrc:/gallery/Scene.qml")));
    // Replaces the scene shown before; after a failed load scene() is null.
    m_scene.reset(qobject_cast<QQuickItem *>(component.create()));
    if (!m_scene) {
        for (const QQmlError &e : component.errors())
            std::fprintf(stderr, "%s\n", qPrintable(e.toString()));
        return false;
    }
    // This sets only the visual parent, which makes the item draw in the window; m_scene still
    // owns it.
    m_scene->setParentItem(m_window.contentItem());
    m_window.resize(size);
    m_window.show();
    return true;
}

} // namespace e2e
