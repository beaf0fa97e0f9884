// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

// Which layout variant a page shows for a window width.
class ResponsiveLayout : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    enum Variant { None, Mobile, Tablet, Desktop };
    Q_ENUM(Variant)

    static constexpr double mobileMaxWidth = 480;
    static constexpr double tabletMaxWidth = 1024;

    // The width class alone: ≤480 (or NaN) mobile, ≤1024 tablet, else desktop.
    static Variant widthClass(double width);
    // The builder to use, given which optional builders the page has. The
    // desktop builder is always there; a missing tablet falls back to it, a
    // missing mobile to the tablet, else the desktop (never an empty window).
    // None is left for callers that have no builder at all.
    static Variant choose(double width, bool hasMobile, bool hasTablet);

    // What a layout builder shows: nothing while it is in no window (a tree built before it joins
    // one would otherwise build the phone's variant and drop it a moment later), else choose().
    static Variant forWindow(bool inWindow, double width, bool hasMobile, bool hasTablet)
    {
        return inWindow ? choose(width, hasMobile, hasTablet) : None;
    }

    Q_INVOKABLE ResponsiveLayout::Variant variantFor(bool inWindow, double width, bool hasMobile, bool hasTablet) const
    {
        return forWindow(inWindow, width, hasMobile, hasTablet);
    }
    Q_INVOKABLE ResponsiveLayout::Variant widthClassOf(double width) const { return widthClass(width); }
};
