#pragma once
// How a room's two game clocks look while a game runs: the side to move's clock enabled, the
// other disabled, each read at 4.5 : 1 or more on what is painted behind it (in the palette it
// paints with and in a picture of the room), and the waiting one plainly not like the running
// one. Empty when all holds, else what is wrong.
#include "CTextContrast.h"

#include <QLabel>
#include <QPalette>
#include <QString>
#include <QWidget>

#include <string>

inline std::string clock_LookFault(QWidget *room, const QLabel *running, const QLabel *waiting)
{
    const auto fault = [](const QString &what) { return what.toStdString(); };
    if (!running->isEnabled())
        return fault(QStringLiteral("the running clock is disabled"));
    if (waiting->isEnabled())
        return fault(QStringLiteral("the waiting clock is enabled"));
    const auto colours = [](const QLabel *l) {
        const QPalette::ColorGroup g = l->isEnabled() ? QPalette::Active : QPalette::Disabled;
        return std::pair{l->palette().color(g, l->foregroundRole()).rgb(),
                         l->palette().color(g, l->backgroundRole()).rgb()};
    };
    const auto [runText, runPlate] = colours(running);
    const auto [waitText, waitPlate] = colours(waiting);
    if (!running->autoFillBackground() || !waiting->autoFillBackground())
        return fault(QStringLiteral("a clock lies on whatever is behind it"));
    if (tenro_Contrast(runText, runPlate) < 4.5)
        return fault(QStringLiteral("running clock %1 : 1").arg(tenro_Contrast(runText, runPlate), 0, 'f', 1));
    if (tenro_Contrast(waitText, waitPlate) < 4.5)
        return fault(QStringLiteral("waiting clock %1 : 1").arg(tenro_Contrast(waitText, waitPlate), 0, 'f', 1));
    // an alarm may colour both texts alike: the plate still tells them apart
    if (runPlate == waitPlate)
        return fault(QStringLiteral("the waiting clock looks like the running one"));
    // what the screen shows
    const QImage shot = room->grab().toImage();
    for (const QLabel *l : {running, waiting}) {
        const QRect at(l->mapTo(room, QPoint(0, 0)), l->size());
        const double c = tenro_TextContrast(shot, at);
        if (c < 4.5)
            return fault(QStringLiteral("%1 shown at %2 : 1").arg(l->objectName()).arg(c, 0, 'f', 1));
        if (shot.pixel(at.topLeft() + QPoint(1, 1)) != (l == running ? runPlate : waitPlate))
            return fault(QStringLiteral("%1 is not on its plate").arg(l->objectName()));
    }
    return {};
}
