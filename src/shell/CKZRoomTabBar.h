#pragma once
#include <QImage>
#include <QList>
#include <QObject>
#include <QPointer>
#include <functional>

class QPainter;
class QTabBar;

// Paints the room tab strip of the main window over the tab bar's own drawing: the window's
// background under the strip, a translucent frame, the current tab lit, the others as cut
// shapes, and each tab's game icon (tab data: its index in the icon list) left of the text.
class TKZRoomTabBar : public QObject
{
    Q_OBJECT
public:
    TKZRoomTabBar(QTabBar *bar, QObject *parent = nullptr);

    // The picture under the strip, in the bar's coordinates (default: nothing).
    std::function<QImage(const QSize &)> m_Background;
    QList<QImage> m_Icons;

    // Gives a tab its game icon; the tab is made wide enough for the icon and its text.
    void set_TabIcon(int index, int imgidx);
    void paint_Strip(QPainter &p);
    // The six corners of a tab that is not current: lower corners cut.
    static QPolygon tab_Shape(const QRect &r);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QPointer<QTabBar> m_Bar;
};
