#pragma once
#include <QDialog>

class QLabel;
class QProgressBar;
class QTimer;
class TKZImgGdiBitBtn;
class TTenroImage;

// A player invites the user to a game: who invites, the invitation sound of the game kind, and
// about 15 seconds to answer. Results: 1 accept, 2 refuse, 3 the invitation lapsed.
class TDialogInvate : public QDialog
{
    Q_OBJECT
public:
    explicit TDialogInvate(QWidget *parent = nullptr);

    enum { mrAccept = 1, mrRefuse = 2, mrLapsed = 3 };

    TTenroImage *Image_Bak = nullptr, *Image_Ivt = nullptr;
    QLabel *Label_Userinfo = nullptr;
    QProgressBar *PB1 = nullptr;
    TKZImgGdiBitBtn *But_OK = nullptr, *But_CANCEL = nullptr;
    QTimer *Timer1 = nullptr;

    QString userid, userinfo;
    int invate_type = 0;

    void set_InvateType(int ivtp);
    void set_UserInfo(const QString &us_id, const QString &us_info);

    // WAVE bytes of the invitation sound of a game kind; empty for other kinds or without a loader.
    static QByteArray get_InvateSound(int ivtp);

    // One step of the bar (100 steps); 150 ms in the program, shorter in tests.
    static int tick_IntervalMs;

protected:
    void showEvent(QShowEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    void reject() override;

private:
    void Timer1Timer();
    void finish(int r);
};
