#pragma once
#include "IQPUsActStore.h"

#include <QHash>
#include <QList>

// Saved accounts held in memory only; serves where no store file is to be touched.
class TQPUsActMemStore : public IQPUsActStore
{
public:
    struct TAct
    {
        QString id, pwd;
        bool svpwd = false;
    };

    QString get_DftKind() const override { return m_kind; }
    void set_DftKind(const QString &kind) override { m_kind = kind; }
    int get_Count() const override { return int(m_acts.value(m_kind).size()); }
    bool get_Act(int idx, QString &usid, QString &uspwd, bool &svpwd) const override;
    void set_LstLoginAct(const QString &kind, const QString &usname, bool issvpwd, const QString &uspwd) override;
    void del_OneUsAct(int idx) override;
    bool is_FileDamaged() const override { return false; } // no file
    bool save_UsActFile() override
    {
        ++save_count;
        return true;
    }

    int save_count = 0;
    QHash<QString, QList<TAct>> m_acts;

private:
    QString m_kind = QStringLiteral("brelk");
};
