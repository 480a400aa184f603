#pragma once
#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>

class QDialog;
class QWidget;
class KZUsGrp_GrpInfo;
class TKZQXContestInfo;
class TKZQXCsmCntClrInfo;

// What the club contest information views ask of the main window: the zone's records by id
// (looked up on every use, never kept), the requests, the hall's rooms, club names and the
// sub-dialogs that other parts of the program own. The main window implements it; tests fake it.
class ICsmCtIfHost
{
public:
    virtual ~ICsmCtIfHost() = default;

    // ---- the zone's records; null when the zone no longer holds the contest
    virtual const TKZQXCsmCntClrInfo *csm_Record(const QString &cntid) const = 0;
    virtual const TKZQXContestInfo *csm_BaseRecord(const QString &cntid) const = 0;

    // ---- requests
    virtual void snd_AppRgs(const QString &cntid, int32_t side, const QStringList &contacts) = 0;
    virtual void snd_AddIvt(const QString &cntid, const QString &amount, const QString &target) = 0;
    virtual void snd_PreDel(const QString &cntid, const QString &note) = 0;
    virtual void snd_Destroy(const QString &cntid) = 0;
    virtual void snd_NmOver(const QString &cntid) = 0;
    virtual void snd_RmDel(const QString &cntid, const QList<int> &rooms) = 0;
    virtual void snd_URgsOpe(const QString &cntid, int32_t side, const QStringList &nicks) = 0;
    virtual void snd_VdCnt(const QString &cntid, int32_t mark) = 0;
    virtual void snd_PlgRdy(const QString &cntid, bool ready) = 0;
    virtual void snd_PlgActv(const QString &cntid, bool start) = 0;
    virtual void snd_SpcGtmLst(const QString &cntid, const QString &times) = 0;
    virtual void snd_SpcPlgDws(const QString &cntid, int32_t count) = 0;

    // ---- main window
    // The room numbers of the hall's rooms that play the games; empty when none.
    virtual QList<int> room_NumsByGmid(const QStringList &gmids) const = 0;
    virtual const KZUsGrp_GrpInfo *grp_Info(int32_t grpid) const = 0;
    virtual QString grp_Name(int32_t grpid) const = 0;
    // The self-closing box of the main window (shown after a view has gone).
    virtual void main_Msg(const QString &text) = 0;
    // A small dialog centred, stay-on-top and modal; its result.
    virtual int show_Modal(QDialog *dlg) = 0;

    // ---- sub-dialogs owned elsewhere; 0 when not offered (the buttons then stay off)
    virtual bool has_ContactForm() const { return false; }
    // The contact form for the game kind: 1 with the six contact strings.
    virtual int open_ContactForm(int32_t chstype, QStringList &contacts)
    {
        Q_UNUSED(chstype);
        Q_UNUSED(contacts);
        return 0;
    }
    virtual bool has_LimitEditor() const { return false; }
    // The registration-limit editor of a team two-stage contest; 1 when it sent a change.
    virtual int open_LimitEditor(const QString &cntid)
    {
        Q_UNUSED(cntid);
        return 0;
    }
};
