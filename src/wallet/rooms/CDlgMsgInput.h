#pragma once
#include "CKZDlgRpSkinIntface.h"

#include <QString>

class QLabel;
class QPlainTextEdit;
class QPushButton;

// The editor of a web-broadcast room's message: OK keeps the new text (result 1).
class TDlgMsgInput : public TKZDlgRpSkinIntface
{
    Q_OBJECT
public:
    TDlgMsgInput();

    QString rm_nmsg;
    QLabel *Lbl_Note = nullptr;
    QPlainTextEdit *RchEdt_Msg = nullptr;
    QPushButton *SBtn_OK = nullptr;

    void set_OriMsg(const QString &orimsg);
    // The lines joined with "\r\n" as typed; the empty text when every line is blank.
    QString get_NewMsg() const;
    void to_PaintInnerBkImg(bool) override { }
    void SBtn_OKClick();
};
