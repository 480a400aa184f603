// The teachers' lecture rooms when the main window takes the user out of them: put out of the
// room he leaves at once, without the room's own question; closing (or changing server) asks
// first, since a running lesson recording is lost.
#include "CQXMForm.h"

#include "CFrameCCHSSCLRm.h"
#include "CFrameICHSSCLRm.h"
#include "CFrameSchoolRoom.h"
#include "CLectureRecorder.h"
#include "CTENROLangDic.h"

#include <QTabWidget>

void TQXMForm::exit_RoomFrc(TTenroFrameInterface *frm)
{
    if (auto *go = dynamic_cast<TFrameSchoolRoom *>(frm))
        go->exit_Room_Frc();
    else if (auto *cc = dynamic_cast<TFrameCCHSSCLRm *>(frm))
        cc->exit_Room_Frc();
    else if (auto *ic = dynamic_cast<TFrameICHSSCLRm *>(frm))
        ic->exit_Room_Frc();
    else
        frm->exit_Room();
}

bool TQXMForm::exit_LecturesQry(bool force)
{
    for (int i = 2; i < PageControl_Main->count(); ++i) {
        TTenroFrameInterface *frm = get_RoomFrameAt(i);
        auto *go = dynamic_cast<TFrameSchoolRoom *>(frm);
        auto *cc = dynamic_cast<TFrameCCHSSCLRm *>(frm);
        auto *ic = dynamic_cast<TFrameICHSSCLRm *>(frm);
        if (!go && !cc && !ic)
            continue;
        if (!force) {
            const bool recording = go   ? go->recorder() && go->recorder()->is_Recording()
                                   : cc ? cc->Rec.is_inrecing
                                        : ic->Rec.is_Recording();
            TKZBoxAsk a;
            a.kind = TKZBoxAsk::kMain;
            a.text = LANG_DIC ? LANG_DIC->get_String(QString::fromLatin1(recording ? "MSG_CTVCD_NT2" : "MSG_CTVCD_NT3"))
                              : QString();
            a.title = a.text;
            a.showTime = 20;
            if (ask(a) != 1)
                return false;
        }
        if (go)
            go->exit_Room_Frc2();
    }
    return true;
}
