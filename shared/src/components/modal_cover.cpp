// SPDX-License-Identifier: MIT
#include "modal_cover.h"

#include <QList>

#include <algorithm>

namespace {
// Every cover alive; each removes itself when it goes, so the list is empty at exit.
QList<ModalCover *> &modalCovers()
{
    // Made on first use, so it exists before the first cover adds itself.
    static QList<ModalCover *> covers;
    return covers;
}
} // namespace

ModalCover::ModalCover(QObject *parent) : QObject(parent)
{
    modalCovers() << this;
}

ModalCover::~ModalCover()
{
    // Removed before announcing, so that this cover no longer counts and gets no signal itself.
    modalCovers().removeAll(this);
    if (m_active)
        announce();
}

void ModalCover::setActive(bool active)
{
    if (active == m_active)
        return;
    m_active = active;
    emit activeChanged();
    announce();
}

void ModalCover::setVeil(qreal veil)
{
    veil = std::clamp<qreal>(veil, 0, 1);
    // The comparison is relative and fails near 0; with 1 added, 0 and 1e-13 count as equal.
    if (qFuzzyCompare(veil + 1, m_veil + 1))
        return;
    m_veil = veil;
    emit veilChanged();
    if (m_active)
        announce();
}

qreal ModalCover::anyVeil()
{
    qreal darkest = 0;
    for (const ModalCover *cover : modalCovers()) {
        // Veils do not add up: active covers at 0.3 and 0.5 give 0.5.
        if (cover->m_active)
            darkest = std::max(darkest, cover->m_veil);
    }
    return darkest;
}

bool ModalCover::anyActive()
{
    for (const ModalCover *cover : modalCovers()) {
        if (cover->m_active)
            return true;
    }
    return false;
}

// Each cover emits, not just the changed one, since the result is shared and may be watched
// through another.
void ModalCover::announce()
{
    const QList<ModalCover *> covers = modalCovers();
    for (ModalCover *cover : covers)
        emit cover->anyActiveChanged();
}
