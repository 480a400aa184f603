#pragma once
#include <QWidget>

class QLabel;
class QMovie;
class QTimer;

// Plays one animation at a time over the main window on a see-through background and closes
// itself when it ends. The animations are our own animated GIFs, played once.
class TDialogFlashCtrl : public QWidget
{
    Q_OBJECT
public:
    TDialogFlashCtrl();
    ~TDialogFlashCtrl() override;

    QLabel *Ctrl_Flash = nullptr;
    QTimer *Timer_Ctrl = nullptr;

    // Nothing for an empty name or while an animation is showing.
    void to_Show(const QString &filename);
    void to_Close();
    bool is_Playing() const;

private:
    void Timer_CtrlTimer();
    QMovie *movie = nullptr;
};
