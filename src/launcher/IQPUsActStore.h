#pragma once
#include <QString>

// The saved accounts as the launcher uses them: one list per login kind ("brelk" by number,
// "alias" by nickname), the most recent first, and a default kind (that of the last login).
class IQPUsActStore
{
public:
    virtual ~IQPUsActStore() = default;
    virtual QString get_DftKind() const = 0;
    virtual void set_DftKind(const QString &kind) = 0;
    // Accounts of the default kind.
    virtual int get_Count() const = 0;
    // False for an index out of range.
    virtual bool get_Act(int idx, QString &usid, QString &uspwd, bool &svpwd) const = 0;
    // Records a login in a kind (and makes it the default kind); writes the file.
    virtual void set_LstLoginAct(const QString &kind, const QString &usname, bool issvpwd, const QString &uspwd) = 0;
    // Removes an account of the default kind, without writing the file.
    virtual void del_OneUsAct(int idx) = 0;
    virtual bool save_UsActFile() = 0;
    // The store's file was damaged when it was read (the player is told once at the start).
    virtual bool is_FileDamaged() const = 0;
};
