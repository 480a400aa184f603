// The chess school rooms' share of the main window: their tabs and what the rooms ask of it.
#include "CQXMForm.h"

#include "dlgfrms/CDlgStrInput.h"
#include "CFrameICHSSclBase.h"
#include "CTenroRecdUtils.h"
#include "CTenroContext.h"
#include "CTenroUserOBJ.h"

#include <QFileDialog>
#include <QPointer>

namespace qxmform_ichsschool {

class TIChsSclLink : public QObject, public IICSclRoomHost
{
public:
    explicit TIChsSclLink(TQXMForm &form) : QObject(&form), m_Form(form)
    {
        setObjectName(QStringLiteral("TIChsSclLink"));
    }

    void post_CloseRoom(int32_t roomnum) override { m_Form.post_CloseRoom(roomnum); }
    void Show_KZFMsgDlg(const QString &text) override { m_Form.Show_KZFMsgDlg(text); }
    QString choose_ICRecordFile(QWidget *parent) override
    {
        const QString filter = tenroText("MSG_SGFFILE") + QStringLiteral("(*.icf)");
        return QFileDialog::getOpenFileName(parent, QString(), m_Form.get_QiPuRtPath_IChs(), filter);
    }
    const TTenroUserInfo *get_OwnUser() override { return m_Form.USER_INFO.get(); }
    const TTenroUserInfo *get_UserInfo_InAll(const QString &usid) override { return m_Form.get_UserInfo_InAll(usid); }
    void toShowStudyDlg_IC(const QString &qptext, int32_t rmid, bool cansddgm, int32_t jumpidx) override
    {
        m_Form.toShowStudyDlg_IC(qptext, rmid, cansddgm, jumpidx);
    }
    void update_FormCaption() override { m_Form.update_FormCaption(); }
    QString get_RecdDir() override { return TTenroRecdUtils::get_RecdFolder(m_Form.RootPath_EXE()); }
    QString ask_RecName(QWidget *) override
    {
        QPointer<TDlgStrInput> dlg = new TDlgStrInput;
        const int r = m_Form.showModelDlg_InCenter(dlg, true);
        const QString name = dlg ? dlg->str_ipt : QString();
        if (dlg)
            dlg->deleteLater();
        return r == 1 ? name : QString();
    }
    bool ask_Sure(const QString &text) override { return m_Form.Show_KZFMsgDlg_UsSure(text, 30) == 1; }
    QString ask_SaveAsPath(QWidget *parent, const QString &suggest) override
    {
        return QFileDialog::getSaveFileName(parent, QString(), suggest, QStringLiteral("rec file (*.igd)"));
    }

private:
    TQXMForm &m_Form;
};

} // namespace qxmform_ichsschool

using namespace qxmform_ichsschool;

IICSclRoomHost *TQXMForm::get_IChsSclRoomHost()
{
    auto *link = findChild<TIChsSclLink *>(QStringLiteral("TIChsSclLink"), Qt::FindDirectChildrenOnly);
    return link ? link : new TIChsSclLink(*this);
}

IRoomFrame *TQXMForm::crt_IChsSclRoomTab(int32_t roomid, const QString &caption, bool teacher)
{
    return open_RoomTab(teacher ? TRoomKind::SchoolIC : TRoomKind::SchoolLkOnIC, roomid, caption, 0);
}
