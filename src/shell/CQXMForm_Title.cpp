// The window's title, the hall lock and the call-manager button.
#include "CQXMForm.h"

#include "CFrameHall.h"
#include "CKZGmFullScrDlgMng.h"
#include "CKZImgGdiBitBtn.h"
#include "CTENROLangDic.h"
#include "CTenroContext.h"
#include "CTenroFrameInterface.h"
#include "CTenroUiEnv.h"

#include <QTabWidget>

void TQXMForm::update_FormCaption()
{
    QString t = PT_GM_TITLE;
    if (SrvLst_Login.get_ServerCount() > 1)
        if (const TTenroServerInfo *sv = SrvLst_Login.get_NowServer())
            t += QStringLiteral("【 ") + sv->Server_Name + QStringLiteral(" 】");
    if (SBtn_CallManager)
        SBtn_CallManager->set_S_Enabled(false);
    // The leading kind marker is not a character to show: no title, drawn or in the task bar,
    // carries it.
    t = t.mid(1);
    if (CtGmDlg_List && CtGmDlg_List->get_DlgCount() > 0)
        CtGmDlg_List->upd_AllDlgTitle(t);
    const int idx = PageControl_Main->currentIndex();
    if (idx == 0) {
        t += tenroText("CAP_HALLNAME");
    } else if (idx == 1) {
        t += tenroText("CAP_QXAREA");
    } else if (TTenroFrameInterface *f = m_Tabs.frame_At(idx)) {
        t += f->get_FrameTitleInfo();
        if (SBtn_CallManager)
            SBtn_CallManager->set_S_Enabled(f->can_CallManager());
    }
    // The window draws its own title bar: the drawn caption is the title the player reads.
    set_S_Title(t);
    // Rooms ask for the title whenever their game state changes.
    m_Session.upd_Playing();
}

QString TQXMForm::get_AppTitlePreStr() const
{
    const TTenroServerInfo *sv = SrvLst_Login.get_NowServer();
    return tenroText("APP_CAP") + QStringLiteral("【 ") + (sv ? sv->Server_Name : QString()) + QStringLiteral(" 】");
}

void TQXMForm::lock_Hall(bool lock)
{
    Panel_RightTools->setEnabled(!lock);
    PageControl_Main->setEnabled(!lock);
}

void TQXMForm::Hall_Lock()
{
    lock_Hall(true);
}

void TQXMForm::Hall_UnLock()
{
    lock_Hall(false);
    if (frame_hall)
        frame_hall->update();
}

bool TQXMForm::is_ChineseApp() const
{
    const QString lv = tenroText("APP_LV");
    return lv == QLatin1String("1") || lv == QLatin1String("2");
}
