#include "CQPUsActMemStore.h"

bool TQPUsActMemStore::get_Act(int idx, QString &usid, QString &uspwd, bool &svpwd) const
{
    const QList<TAct> l = m_acts.value(m_kind);
    if (idx < 0 || idx >= l.size())
        return false;
    usid = l.at(idx).id;
    uspwd = l.at(idx).pwd;
    svpwd = l.at(idx).svpwd;
    return true;
}

void TQPUsActMemStore::set_LstLoginAct(const QString &kind, const QString &usname, bool issvpwd, const QString &uspwd)
{
    if (kind.isEmpty() || usname.isEmpty())
        return;
    QList<TAct> &l = m_acts[kind];
    for (qsizetype i = 0; i < l.size(); ++i)
        if (l.at(i).id == usname) {
            l.removeAt(i);
            break;
        }
    l.prepend(TAct{usname, issvpwd ? uspwd : QString(), issvpwd});
    while (l.size() > 9)
        l.removeLast();
    m_kind = kind;
    save_UsActFile();
}

void TQPUsActMemStore::del_OneUsAct(int idx)
{
    QList<TAct> &l = m_acts[m_kind];
    if (idx >= 0 && idx < l.size())
        l.removeAt(idx);
}
