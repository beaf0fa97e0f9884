// SPDX-License-Identifier: MIT
// Galleries of one QML scene outside the whole client: an engine with the client's QML
// modules, the translations and the back end's authenticated pictures, and a white window
// showing the scene.
//
//   e2e::SceneGallery gallery(backendUrl, [auth] { return auth->accessToken(); });
//   if (!gallery.show(sceneQml, QSize(1280, 800))) return 1;
//   gallery.catalog().setActiveLocale("ar_SA");
//   out.shoot(gallery.window(), "scene_1280_ar");
#pragma once

#include "core/translations/translation_catalog.h"

#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSize>
#include <QString>

#include <functional>
#include <memory>

namespace e2e {

class SceneGallery {
public:
    // `pictureCache`: where the pictures are kept between runs; empty keeps none.
    SceneGallery(const QString &backendUrl, std::function<QString()> token, const QString &pictureCache = {});
    SceneGallery(const SceneGallery &) = delete;
    SceneGallery &operator=(const SceneGallery &) = delete;

    // Creates the scene from `qml` and shows it in the window at `size`; false, with QML's
    // errors on stderr, when it does not load.
    [[nodiscard]] bool show(const char *qml, QSize size);

    // Its locale also sets the application's layout direction.
    TranslationCatalog &catalog() { return m_catalog; }
    QQuickWindow &window() { return m_window; }
    QQuickItem *scene() const { return m_scene.get(); }

private:
    TranslationCatalog m_catalog;
    QQmlEngine m_engine;
    QQuickWindow m_window;
    std::unique_ptr<QQuickItem> m_scene;
};

} // namespace e2e
