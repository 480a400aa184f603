#pragma once
#include "CSPanelSkinForm.h"

class QCheckBox;
class QLabel;
class QPlainTextEdit;
class TKZImgGdiBitBtn;

// A short note with the choice whether the system plays the games itself; the caller reads
// msg_note and ChkBox_SysAutoGm after the dialog closed.
class TDlgMsgNtInput : public TSPanelSkinForm
{
    Q_OBJECT
public:
    TDlgMsgNtInput();

    QString msg_note;
    QLabel *Lbl_Note = nullptr;
    QPlainTextEdit *Memo_Msg = nullptr;
    QCheckBox *ChkBox_SysAutoGm = nullptr;
    TKZImgGdiBitBtn *Btn_OK = nullptr;

    void setNoteMsg(int maxlen, const QString &caption);
    void Btn_OKClick();
    // The note as the memo holds it: empty when every line is blank.
    QString get_Note() const;
    void done(int r) override;

private:
    int m_MaxLen = 30;
};
