#pragma once
#include <QDialog>

class QBuffer;
class QCloseEvent;
class QKeyEvent;
class QLabel;
class QMovie;
class TSBevelButton;
class TTenroImage;

// The strip that tells the user the program waits for the server: an animated wait picture and
// one line of text; frameless and on top, shown and closed by the main window.
class TDialogWaitSvInfo : public QDialog
{
    Q_OBJECT
public:
    TDialogWaitSvInfo();
    ~TDialogWaitSvInfo() override;

    QWidget *Panel_Bak = nullptr;
    TTenroImage *Image_Bg = nullptr;
    QLabel *Image1 = nullptr; // the animation
    QLabel *Label1 = nullptr;
    TSBevelButton *Btn_Ok = nullptr;

    void set_ShowMsg(const QString &text);
    void do_PaintBkImg();
    bool is_Animating() const;

protected:
    // No close of its own: the awaited reply closes it.
    void keyPressEvent(QKeyEvent *e) override;
    void closeEvent(QCloseEvent *e) override;

private:
    QBuffer *gif_buf = nullptr;
    QMovie *gif = nullptr;
};
