// Test commands of the clubs: the own club as the club model holds it, and the club button.
#include "CKZUiScript.h"
#include "CQXMForm.h"

#include "CFrameHall.h"
#include "CKZImgGdiBitBtn.h"
#include "CKZQXGroupListMng.h"
#include "CKZUserGroup.h"

// Answers "clubbtn" by pressing the form's tool button and "club" by printing one line of state;
// true means the command was handled, false that it is not one of these two.
bool TKZUiScript::run_Clubs(const QString &cmd, const QString &arg)
{
    (void)arg;
    if (cmd == QLatin1String("clubbtn")) {
        m_Form->Btn_BaseToolsClick(6);
        return true;
    }
    if (cmd != QLatin1String("club"))
        return false;
    const TKZUserGroup *g = m_Form->SelfGrp_Obj.get();
    QStringList ids;
    // Without a club object the list stays empty, and the line below still prints, with id=0 and
    // blank texts.
    if (g)
        for (const auto &[id, u] : g->GUser_Map)
            ids << id;
    // isHidden() tells whether the button itself was hidden, so page can be 1 while a parent of it
    // is out of view.
    const bool page = m_Hall && m_Hall->SBtn_HallUs_Grp && !m_Hall->SBtn_HallUs_Grp->isHidden();
    qInfo("ui: club id=%d name=%s fund=%s members=%s apps=%d page=%d", g ? g->group_id : 0,
          qUtf8Printable(g ? g->group_name : QString()), qUtf8Printable(g ? g->group_mnycount : QString()),
          qUtf8Printable(ids.join(QLatin1Char(','))),
          m_Form->GrpOpeLstMng_BeApp ? m_Form->GrpOpeLstMng_BeApp->get_GpOpeIf_Count() : 0, page ? 1 : 0);
    return true;
}
