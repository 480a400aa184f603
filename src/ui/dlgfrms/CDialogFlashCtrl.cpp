/*
 * Shows a movie in a frameless window that takes no focus, and polls every 100 ms to learn when it
 * is over. The movie leaves the Running state by being paused on its last frame, by finishing or
 * by failing to load; the next tick sees this and calls to_Close, which hides the window and drops
 * the movie, so that to_Show can take another.
 */
#include "CDialogFlashCtrl.h"

#include <QLabel>
#include <QMovie>
#include <QTimer>

TDialogFlashCtrl::TDialogFlashCtrl()
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_ShowWithoutActivating);
    resize(500, 360);
    Ctrl_Flash = new QLabel(this);
    Ctrl_Flash->setGeometry(rect());
    Ctrl_Flash->setAlignment(Qt::AlignCenter);
    Ctrl_Flash->setAttribute(Qt::WA_TranslucentBackground);
    Timer_Ctrl = new QTimer(this);
    Timer_Ctrl->setInterval(100);
    connect(Timer_Ctrl, &QTimer::timeout, this, &TDialogFlashCtrl::Timer_CtrlTimer);
}

TDialogFlashCtrl::~TDialogFlashCtrl()
{
    if (movie)
        movie->stop();
}

void TDialogFlashCtrl::to_Show(const QString &filename)
{
    if (filename.isEmpty() || isVisible())
        return;
    show();
    Timer_Ctrl->stop();
    if (movie) {
        movie->stop();
        Ctrl_Flash->setMovie(nullptr);
        delete movie;
        movie = nullptr;
    }
    movie = new QMovie(filename, QByteArray(), this);
    // looping off: the last frame ends the animation
    connect(movie, &QMovie::frameChanged, this, [this](int n) {
        // Frames count from 0, so a movie of 12 frames pauses at n = 11; paused is not Running,
        // which is what lets the timer close the window.
        if (movie && movie->frameCount() > 0 && n >= movie->frameCount() - 1)
            movie->setPaused(true);
    });
    Ctrl_Flash->setMovie(movie);
    movie->start();
    Timer_Ctrl->start();
}

bool TDialogFlashCtrl::is_Playing() const
{
    return movie && movie->state() == QMovie::Running;
}

void TDialogFlashCtrl::Timer_CtrlTimer()
{
    if (!is_Playing())
        to_Close();
}

void TDialogFlashCtrl::to_Close()
{
    Timer_Ctrl->stop();
    if (movie) {
        movie->stop();
        Ctrl_Flash->setMovie(nullptr);
        movie->deleteLater(); // unloads the animation
        movie = nullptr;
    }
    close();
}
