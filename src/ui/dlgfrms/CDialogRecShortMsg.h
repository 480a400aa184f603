#pragma once
#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class TKZClickLabel;
class TTenroImage;

// One short message another user sent: sender, text, one reply, and the offer to block the
// sender. Listed in the main window's short-message register under dlg_id; on closing it asks the
// main window to remove and free it.
class TDialogRecShortMsg : public QDialog
{
    Q_OBJECT
public:
    static constexpr int MAX_MSG_LEN = 100;
    TDialogRecShortMsg();

    TTenroImage *Image_FmBG = nullptr;
    QLabel *Label_SdID = nullptr, *Label_SdNick = nullptr, *Label_ReplyHInt = nullptr;
    QLineEdit *Edit_SdID = nullptr, *Edit_SdNick = nullptr;
    QPlainTextEdit *Memo_RecMsg = nullptr, *Memo_SdMsg = nullptr;
    QCheckBox *ChkBx_AddPs = nullptr;
    TKZClickLabel *Lbl_AddPs = nullptr;
    QPushButton *Btn_Cancel = nullptr, *Btn_OK = nullptr;

    int dlg_id = -1;
    QString sdus_id;

    void set_UsInfo(const QString &usid, const QString &nick, const QString &msg, bool canReply);
    void Show_KZFMsgDlg(const QString &text);
    void Btn_OKClick();

protected:
    void closeEvent(QCloseEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;

private:
    bool close_reported = false;
};
