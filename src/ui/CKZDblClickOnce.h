#pragma once

class QAbstractButton;
class QWidget;

// A plain push button takes the second press of a left double click as one more click; the
// image buttons do not (TKZImgGdiBitBtn). Rooms that build their board buttons as push buttons
// are covered here so that a double click on a toggle (board flip, coordinates, full screen, the
// tool bar) acts once. A form that wants the second press as a click (the step buttons of a
// record) says so per button.
class TKZDblClickOnce
{
public:
    // Every push button inside w, also those made later, follows the image buttons' rule.
    static void cover(QWidget *w);
    static bool covers(const QWidget *w);
    // The button takes a double click's second press as a further click even when covered.
    static void set_DblClickAsClick(QAbstractButton *b, bool on);
    static bool DblClickAsClick(const QAbstractButton *b);
};
