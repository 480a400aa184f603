#pragma once
#include "IQPUsActStore.h"

#include "CKZUsActMng.h"

// The saved accounts of the program folder, in the file both programs share.
class TQPUsActFileStore : public IQPUsActStore
{
public:
    explicit TQPUsActFileStore(const QString &rootPath) : m_mng(rootPath, TUsActSetMng::UsAct_Launcher) { }

    QString get_DftKind() const override { return m_mng.uslg_seqid; }
    void set_DftKind(const QString &kind) override { m_mng.uslg_seqid = kind; }
    int get_Count() const override
    {
        const TUsActMng *set = m_mng.get_OneActSet(m_mng.uslg_seqid);
        return set ? set->get_Count() : 0;
    }
    bool get_Act(int idx, QString &usid, QString &uspwd, bool &svpwd) const override
    {
        const TUsActInfo *a = m_mng.get_OneActObj(idx);
        if (!a)
            return false;
        usid = a->usact_id;
        uspwd = a->usact_pwd;
        svpwd = a->usact_svpwd;
        return true;
    }
    void set_LstLoginAct(const QString &kind, const QString &usname, bool issvpwd, const QString &uspwd) override
    {
        m_mng.set_LstLoginAct(kind, usname, issvpwd, uspwd);
    }
    void del_OneUsAct(int idx) override { m_mng.del_OneUsAct(idx); }
    bool save_UsActFile() override { return m_mng.save_UsActFile() == USACT_OK; }
    bool is_FileDamaged() const override { return m_mng.is_FileDamaged(); }

    TUsActSetMng &get_Mng() { return m_mng; }

private:
    TUsActSetMng m_mng;
};
