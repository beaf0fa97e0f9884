// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// State and decisions of StyledDropdown: open/closed, hovered row, the
// placeholder, the list's height and the one-time report of the starting value.
class StyledDropdownController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool open READ isOpen NOTIFY openChanged)
    Q_PROPERTY(int hoveredIndex READ hoveredIndex WRITE setHoveredIndex NOTIFY hoveredIndexChanged)
    Q_PROPERTY(bool interactive READ interactive WRITE setInteractive NOTIFY interactiveChanged)
public:
    using QObject::QObject;

    // Where the keyboard goes once the list has closed.
    enum class FocusAfterClose {
        Stay, // the field was not focused when the list opened: nothing moves
        Field, // back to the field (closed without a choice, or by a tap on a row)
        Next, // on to the next field: a row was taken with Enter
    };
    Q_ENUM(FocusAfterClose)

    static constexpr double minListHeight = 100;
    static constexpr double maxListHeight = 300;

    // Room below the box (screen height − box top − box height − 8) clamped to [100, 300].
    static double listHeightLimit(double screenHeight, double boxTop, double boxHeight);
    // The hint, else "Select " followed by the caption.
    static QString placeholderText(const QString &hint, const QString &label);

    bool isOpen() const { return m_open; }
    int hoveredIndex() const { return m_hovered; }
    void setHoveredIndex(int index);
    bool interactive() const { return m_interactive; }
    void setInteractive(bool interactive);

    Q_INVOKABLE double listHeight(double screenHeight, double boxTop, double boxHeight) const
    {
        return listHeightLimit(screenHeight, boxTop, boxHeight);
    }
    Q_INVOKABLE QString placeholder(const QString &hint, const QString &label) const
    {
        return placeholderText(hint, label);
    }

    // A tap on the field; read-only drop-downs never open.
    Q_INVOKABLE void toggle();
    // A tap outside the open list.
    Q_INVOKABLE void dismiss();
    // A tap on a row: reports the index once and closes the list.
    Q_INVOKABLE void choose(int index);
    // Up or Down in the open list of `count` rows: moves the marked row by `step`, from the
    // first (or last) row when none is marked, and stops at the ends.
    Q_INVOKABLE void moveHovered(int step, int count);
    // Enter in the open list: chooses the marked row, if any.
    Q_INVOKABLE void chooseHovered();
    // Asked when the list has closed; `fieldHadFocus`: the field had the keyboard when it opened.
    Q_INVOKABLE FocusAfterClose focusAfterClose(bool fieldHadFocus) const;
    // Called after the first frame: true exactly once, when there is a
    // starting value and the drop-down is not read-only.
    Q_INVOKABLE bool takeInitialReport(bool hasValue);

signals:
    void openChanged();
    void hoveredIndexChanged();
    void interactiveChanged();
    void chosen(int index);

private:
    void setOpen(bool open);

    bool m_open = false;
    int m_hovered = -1;
    bool m_interactive = true;
    bool m_initialReportDone = false;
    // The last closing followed a choice made with Enter.
    bool m_chosenByKey = false;
};
