// SPDX-License-Identifier: MIT
#pragma once

#include <QQuickItem>

class SpinnerArc;

// The start screen: the brand word and a turning spinner, centred over the window's
// white. Made in C++ so that the first frame waits for no QML module: the type loader is
// left to the main view's files.
class SplashScreen : public QQuickItem {
    Q_OBJECT
public:
    explicit SplashScreen(QQuickItem *parent = nullptr);
    ~SplashScreen() override;

protected:
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;

private:
    void place();

    QQuickItem *m_word = nullptr;
    SpinnerArc *m_spinner = nullptr;
};
