#pragma once
#include <QObject>
#include <functional>

class QPushButton;
class QWidget;

// The small buttons at a board panel's right edge that every room has: full screen at the top,
// board coordinates near the bottom (25 pixels above where the tool-bar button sits). They are
// placed again on every resize of the panel and stay above the board drawn in it.
class TBoardCornerBtns : public QObject
{
public:
    TBoardCornerBtns(QWidget *panel, std::function<void()> fullscreen, std::function<void()> coordinates);

    QPushButton *Btn_FullScreenP = nullptr;
    QPushButton *Btn_ShowCodP = nullptr;

    void place();

protected:
    bool eventFilter(QObject *obj, QEvent *ev) override;

private:
    QWidget *Panel;
};
