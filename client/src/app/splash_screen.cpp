// SPDX-License-Identifier: MIT
#include "splash_screen.h"

#include "components/spinner_arc.h"
#include "components/theme_colours.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPropertyAnimation>
#include <QQuickPaintedItem>

#include <algorithm>
#include <cmath>

namespace {

// The start screen's sizes; it is drawn in the theme's brand colour (ThemeColours), before any
// QML is loaded.
constexpr qreal kWordPixelSize = 44;
constexpr qreal kSpacing = 24;
constexpr qreal kSpinnerSize = 36;
constexpr int kTurnMs = 900;

QFont wordFont()
{
    QFont font;
    font.setPixelSize(int(kWordPixelSize));
    font.setWeight(QFont::Bold);
    return font;
}

// Measures its text once, in the constructor, so place() can read a final width and height as soon
// as the word is made.
class BrandWord final : public QQuickPaintedItem {
public:
    explicit BrandWord(QQuickItem *parent) : QQuickPaintedItem(parent)
    {
        setAntialiasing(true);
        const QFontMetricsF metrics(wordFont());
        // Rounded up so that a fractional text width is not cut at the edge: 180.2 becomes 181.
        setImplicitSize(std::ceil(metrics.horizontalAdvance(text())), std::ceil(metrics.height()));
        setSize(QSizeF(implicitWidth(), implicitHeight()));
    }

    void paint(QPainter *painter) override
    {
        painter->setRenderHint(QPainter::TextAntialiasing);
        painter->setFont(wordFont());
        painter->setPen(ThemeColours::brand());
        painter->drawText(boundingRect(), Qt::AlignCenter, text());
    }

private:
    static QString text() { return QStringLiteral("Tasklora"); }
};

} // namespace

SplashScreen::SplashScreen(QQuickItem *parent) : QQuickItem(parent)
{
    // place() uses both children without a null check, so they are made before the first call to
    // it.
    m_word = new BrandWord(this);
    m_spinner = new SpinnerArc(this);
    m_spinner->setSize(QSizeF(kSpinnerSize, kSpinnerSize));
    m_spinner->setColor(ThemeColours::brand());
    QColor track = ThemeColours::brand();
    track.setAlphaF(0.15f);
    m_spinner->setTrackColor(track);
    // 36 / 10 gives 3.6; the floor of 3 takes over for a spinner smaller than 30.
    m_spinner->setLineWidth(std::max<qreal>(3, kSpinnerSize / 10));
    auto *turn = new QPropertyAnimation(m_spinner, "rotation", this);
    turn->setStartValue(0.0);
    // 360 degrees looks the same as 0, so the next loop starts without a visible jump.
    turn->setEndValue(360.0);
    turn->setDuration(kTurnMs);
    // -1 repeats until the animation is stopped or deleted, here together with the screen that is
    // its parent.
    turn->setLoopCount(-1);
    turn->start();
    place();
}

SplashScreen::~SplashScreen() = default;

void SplashScreen::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    place();
}

void SplashScreen::place()
{
    // The word above the spinner, the pair centred as one column.
    const qreal columnHeight = m_word->height() + kSpacing + kSpinnerSize;
    // Rounded to whole units. With a height of 600 and a word 53 high, the column is 53 + 24 + 36
    // = 113 and top is round(243.5) = 244. A window shorter than the column gives a negative top,
    // so both ends overflow alike.
    const qreal top = std::round((height() - columnHeight) / 2);
    m_word->setPosition(QPointF(std::round((width() - m_word->width()) / 2), top));
    m_spinner->setPosition(QPointF(std::round((width() - kSpinnerSize) / 2), top + m_word->height() + kSpacing));
}
