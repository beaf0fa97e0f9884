// SPDX-License-Identifier: MIT
#include "left_to_right_text.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

void LeftToRightText::setDocument(QQuickTextDocument *document)
{
    if (m_document == document)
        return;
    disconnect(m_changes);
    m_document = document;
    if (QTextDocument *text = m_document ? m_document->textDocument() : nullptr)
        m_changes = connect(text, &QTextDocument::contentsChanged, this, &LeftToRightText::apply);
    apply();
    emit documentChanged();
}

void LeftToRightText::apply()
{
    QTextDocument *text = m_document ? m_document->textDocument() : nullptr;
    if (!text)
        return;
    for (QTextBlock block = text->begin(); block.isValid(); block = block.next()) {
        if (block.blockFormat().layoutDirection() == Qt::LeftToRight)
            continue;
        QTextBlockFormat format = block.blockFormat();
        format.setLayoutDirection(Qt::LeftToRight);
        QTextCursor cursor(block);
        // A text just set has no undo history: the mark is not made an undo step of its own.
        // After typing it joins the edit that made the paragraph, so undoing that takes both.
        const bool fresh = text->availableUndoSteps() == 0;
        if (fresh)
            text->setUndoRedoEnabled(false);
        else
            cursor.joinPreviousEditBlock();
        cursor.setBlockFormat(format);
        if (fresh)
            text->setUndoRedoEnabled(true);
        else
            cursor.endEditBlock();
    }
}
