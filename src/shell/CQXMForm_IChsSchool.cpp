// The chess school rooms' share of the main window: their tabs and what the rooms ask of it.
#include "CQXMForm.h"

#include "CFrameICHSSclBase.h"
#include "CTenroContext.h"
#include "CTenroUserOBJ.h"

#include <QFileDialog>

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
