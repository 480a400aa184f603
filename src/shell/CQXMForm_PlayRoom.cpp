// What the Go play room asks of the main window.
#include "CQXMForm.h"

#include "dlgfrms/CDialogFaceImgs.h"
#include "CDialogGameLookOn.h"
#include "CKZGnrlMainSnd.h"
#include "CShellLog.h"
#include "CTenroSGFSaver.h"

#include <QMenu>

// ---- the room on its tab

void TQXMForm::post_CloseRoom(int32_t roomnum)
{
    send_WndMessage(WM_CLOSEROOM, roomnum, roomnum);
}

void TQXMForm::get_UsWebLvAndIcon(const QString &usid, QString &levstr, QString &icimg)
{
    doSet_UsWebScrLvAndIcImgUrl(usid, CHSTP_GO, levstr, icimg);
}

// ---- game flow

bool TQXMForm::Is_NeedRfhStdyDlg(int32_t rmid, int32_t qpnum) const
{
    // The Go study window follows the game it was opened on while it is shown.
    const auto *dlg = dynamic_cast<const TDialogGameLookOn *>(StudyDlg[0].data());
    return dlg && dlg->room_num == rmid && dlg->Now_QPNumID == qpnum && dlg->isVisible();
}

// ---- users, chat and menus

void TQXMForm::popup_PreChatMsg(int32_t rmid, const QPoint &pos)
{
    preMsg_SetRmNum(rmid);
    if (PMnu_PreChatMsg)
        PMnu_PreChatMsg->popup(pos);
}

QString TQXMForm::choose_ChatFace(QWidget *anchor)
{
    if (!DLG_IMGFACES)
        DLG_IMGFACES = std::make_shared<TDialogFaceImgs>();
    return DLG_IMGFACES->to_Show(anchor) == 1 ? DLG_IMGFACES->sel_img : QString();
}

void TQXMForm::set_UsOpeMenuRec(int32_t rmid, const QString &usid)
{
    UsOpeMenu_rec.rmid = rmid;
    UsOpeMenu_rec.usid = usid;
}

void TQXMForm::dotrs_NTMngJdgGMLoss(int32_t rmid, int32_t resid)
{
    TKZGnrlMainSnd::dotrs_NTMngJdgGMLoss(rmid, resid);
}

// ---- counting and the game record

namespace qxmform_playroom_detail {
// The record folder of the main window as the record saver asks for it.
class TRecordFolder : public IGoRecordHost
{
public:
    explicit TRecordFolder(TQXMForm &form) : m_Form(form) { }
    QString get_QiPuRtPath_Go() const override { return m_Form.get_QiPuRtPath_Go(); }
    void Show_KZFMsgDlg(const QString &text) override { m_Form.Show_KZFMsgDlg(text); }
    QString ask_SaveFileName(const QString &, const QString &, const QString &, const QString &) override { return {}; }

private:
    TQXMForm &m_Form;
};
} // namespace qxmform_playroom_detail

bool TQXMForm::save_GoRecord(const TTenroSGFInfo &rec)
{
    qxmform_playroom_detail::TRecordFolder folder(*this);
    const bool ok = TTenroSGFSaver::saveToFile(rec, &folder);
    if (!ok)
        qCWarning(lcShell) << "the game record could not be saved";
    return ok;
}

// ---- review and diagrams

// The Go study window's openers are in CQXMForm_GoStudy.cpp.
