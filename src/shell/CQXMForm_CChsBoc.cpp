// Chinese-chess relayed games and broadcasts in the main window.
#include "CQXMForm_CChsBoc.h"

#include "CQXMForm.h"
#include "IRoomFactory.h"
#include "params/CKZQXContestDftRuleObj.h"

#include <QTabWidget>

namespace qxmform_cchsboc {
constexpr int32_t BOC_TABIMG = 1;
} // namespace qxmform_cchsboc

TQXMFormCChsBoc::TQXMFormCChsBoc(TQXMForm *form) : QObject(form), m_Form(form)
{
}

namespace qxmform_cchsboc {

template <class T> T *open_Tab(TQXMForm *f, TRoomKind kind, int32_t rmid, const QString &caption, int32_t img)
{
    TTenroFrameInterface *frm = f->open_RoomTab(kind, rmid, caption, img);
    if (!frm)
        return nullptr;
    f->set_ActivePageIndex(f->PageControl_Main->count() - 1);
    f->doUpdate_PageChged();
    return dynamic_cast<T *>(frm);
}

} // namespace qxmform_cchsboc

using namespace qxmform_cchsboc;

ICChsVRGmRoom *TQXMFormCChsBoc::crt_CCVRGmRoomTab(int32_t rmid, const QString &caption)
{
    return open_Tab<ICChsVRGmRoom>(m_Form, TRoomKind::VRGmCC, rmid, caption, -1);
}

ICChsBocRoom *TQXMFormCChsBoc::crt_CCBocRoomTab(int32_t rmid, const QString &caption)
{
    return open_Tab<ICChsBocRoom>(m_Form, TRoomKind::BocCC, rmid, caption, BOC_TABIMG);
}

ICChsBocLkOnRoom *TQXMFormCChsBoc::crt_CCBocLkOnRoomTab(int32_t rmid, const QString &caption)
{
    return open_Tab<ICChsBocLkOnRoom>(m_Form, TRoomKind::BocLkOnCC, rmid, caption, BOC_TABIMG);
}

void TQXMFormCChsBoc::show_ErrorResult(int32_t errcd)
{
    m_Form->Show_KZFMsgDlg(m_Form->get_ErrorResultString(errcd));
}

void TQXMFormCChsBoc::close_RoomNoExit(int32_t roomnum)
{
    m_Form->send_WndMessage(TQXMForm::WM_CLOSEROOM_NS, roomnum, roomnum);
}

bool TQXMFormCChsBoc::is_BocFollowStudy() const
{
    return m_Form->is_BocFollowStudy();
}

bool TQXMFormCChsBoc::is_FullScreen() const
{
    return m_Form->is_FullScreen();
}

void TQXMFormCChsBoc::opt_FullScreen()
{
    m_Form->opt_FullScreen();
}

int TQXMFormCChsBoc::show_ModalDlg(QDialog *dlg)
{
    return m_Form->show_ModalDlg(dlg);
}

bool TQXMFormCChsBoc::is_InWordShield(const QString &text) const
{
    return m_Form->is_InWordShield(text);
}

QString TQXMFormCChsBoc::get_SysTipsWordCivility() const
{
    return m_Form->get_SysTipsWordCivility();
}

void TQXMFormCChsBoc::show_StudyAtStep(const QString &qptext, int32_t rmid, bool cansddgm, int32_t stidx)
{
    m_Form->toShowStudyDlg_CC(qptext, rmid, cansddgm, stidx);
}

TQXMFormCChsBoc *TQXMForm::cchs_BocLinks()
{
    if (!CChsBoc_Links)
        CChsBoc_Links = new TQXMFormCChsBoc(this);
    return CChsBoc_Links;
}
