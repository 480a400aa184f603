// Push buttons inside a covered widget: a left double click is one click, as on the image buttons,
// unless the button asks for the second press; elsewhere Qt's behaviour stays.
#include "CKZDblClickOnce.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {
// The clicks b gives for a double click of that button as the mouse gives it: press, release,
// double click, release.
int clicks_OfDblClick(QPushButton *b, Qt::MouseButton button = Qt::LeftButton)
{
    int n = 0;
    const QMetaObject::Connection c = QObject::connect(b, &QAbstractButton::clicked, b, [&n] { ++n; });
    const QPointF at(b->width() / 2.0, b->height() / 2.0);
    for (const QEvent::Type t : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick,
                                 QEvent::MouseButtonRelease}) {
        const bool held = t != QEvent::MouseButtonRelease;
        QMouseEvent e(t, at, b->mapToGlobal(at), button, held ? button : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(b, &e);
    }
    QObject::disconnect(c);
    return n;
}
} // namespace

TEST(DblClickOnce, OnlyCoveredButtonsDropTheSecondPressAndOptedInOnesKeepIt)
{
    QWidget room, other;
    auto *inRoom = new QPushButton(&room);
    auto *asClick = new QPushButton(&room);
    auto *outside = new QPushButton(&other);
    auto *toggle = new QPushButton(&room);
    toggle->setCheckable(true);
    TKZDblClickOnce::cover(&room);
    TKZDblClickOnce::set_DblClickAsClick(asClick, true);
    // Made after the room was covered, as rooms that build their tools on demand do.
    auto *later = new QPushButton(new QWidget(&room));
    EXPECT_EQ(clicks_OfDblClick(inRoom), 1);
    EXPECT_EQ(clicks_OfDblClick(later), 1);
    EXPECT_EQ(clicks_OfDblClick(asClick), 2);
    EXPECT_EQ(clicks_OfDblClick(outside), 2);
    // A checkable button ends checked: it turned once.
    EXPECT_EQ(clicks_OfDblClick(toggle), 1);
    EXPECT_TRUE(toggle->isChecked());
    // The opt-in can be taken back.
    TKZDblClickOnce::set_DblClickAsClick(asClick, false);
    EXPECT_EQ(clicks_OfDblClick(asClick), 1);
    // A right double click is no click at all, covered or not.
    EXPECT_EQ(clicks_OfDblClick(inRoom, Qt::RightButton), 0);
    EXPECT_EQ(clicks_OfDblClick(outside, Qt::RightButton), 0);
}
