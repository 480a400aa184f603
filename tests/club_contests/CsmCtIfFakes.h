/*
 * Answers a contest view from two maps that the test fills, and turns most of the view's outgoing
 * calls into text lines in one list. A test adds a contest, lets the view look it up and act, then
 * compares the list with the expected lines, so the order of calls is checked too. A request
 * changes no record: the effect of a reply has to be staged by the test. Forms return preset
 * results, and a callback can alter the data while one counts as open.
 */
#pragma once
// A zone and a main window for the club contest information views: records by id, the requests
// they send, the main window's boxes and the sub-dialogs owned elsewhere.
#include "CKZQXContestInfo.h"
#include "CKZQXCsmCntClrInfo.h"
#include "ICsmCtIfHost.h"
#include "IQXCntEnv.h"

#include <QDialog>
#include <QMap>
#include <functional>
#include <map>
#include <memory>

class TCsmCtIfFakeZone : public IQXCntZone, public ICsmCtIfHost
{
public:
    bool can_OpenNewRoom() const override { return true; }
    // Contests in which the user plays a game now.
    QStringList gaming;
    bool get_SelfInCtGaming(const QString &cntid) const override { return gaming.contains(cntid); }
    // These maps own the records; lookups hand out bare pointers. Adding another id leaves those
    // pointers valid, but dropping or re-adding the same id frees what they point to.
    std::map<QString, std::unique_ptr<TKZQXCsmCntClrInfo>> recs;
    std::map<QString, std::unique_ptr<TKZQXContestInfo>> bases;
    QStringList sent, mainMsgs;
    QList<int> rooms;
    int contactResult = 0;
    QStringList contacts;
    // Runs inside the limit editor and the contact form, not in show_Modal. It may drop records or
    // change the preset results, but must leave this object alive, since members are read after it
    // returns.
    std::function<void()> duringForm;
    int modals = 0;

    // Both records start with the same id and stage but are separate objects: changing the stage
    // through the returned reference leaves the base record at the old one.
    TKZQXCsmCntClrInfo &add(const QString &id, int32_t cttype, int32_t stage)
    {
        auto r = std::make_unique<TKZQXCsmCntClrInfo>();
        r->qxcsmct_seqid = id;
        r->qxcsmct_cttype = cttype;
        r->qxcsmct_nowstage = stage;
        r->qxcsmct_name = QStringLiteral("Cup ") + id;
        auto b = std::make_unique<TKZQXContestInfo>();
        b->qxcnt_seqid = id;
        b->qxcnt_nowstage = stage;
        bases[id] = std::move(b);
        // Taken before the move, which leaves r empty; the record itself keeps its address.
        TKZQXCsmCntClrInfo &ref = *r;
        recs[id] = std::move(r);
        return ref;
    }
    void drop(const QString &id)
    {
        recs.erase(id);
        bases.erase(id);
    }

    // ---- IQXCntZone
    const TKZQXContestInfo *get_ContestInfo(const QString &id) const override { return get_CsmCntBaseInfo(id); }
    const TKZQXContestInfo *get_CsmCntBaseInfo(const QString &id) const override
    {
        // find() keeps an unknown id from creating an empty entry, and the caller gets null.
        auto it = bases.find(id);
        return it == bases.end() ? nullptr : it->second.get();
    }
    const TKZQXCsmCntClrInfo *get_CsmCntClrInfo(const QString &id) const override
    {
        auto it = recs.find(id);
        return it == recs.end() ? nullptr : it->second.get();
    }
    int32_t show_SysInfoQuery(const QString &, const QString &, const QString &, int32_t, bool) override { return 0; }
    void doPageUrl_BuyGold() override { }
    QString get_CsmCntPlgInfo(const QString &, const QString &) const override { return {}; }

    // ---- ICsmCtIfHost
    const TKZQXCsmCntClrInfo *csm_Record(const QString &id) const override { return get_CsmCntClrInfo(id); }
    const TKZQXContestInfo *csm_BaseRecord(const QString &id) const override { return get_CsmCntBaseInfo(id); }
    void snd_AppRgs(const QString &id, int32_t side, const QStringList &c) override
    {
        // Id "c1", side 2 and nicks a, b give "3816 c1 2 [a,b]"; an empty list gives "[]".
        sent << QStringLiteral("3816 %1 %2 [%3]").arg(id).arg(side).arg(c.join(QLatin1Char(',')));
    }
    void snd_AddIvt(const QString &id, const QString &amount, const QString &target) override
    {
        sent << QStringLiteral("3819 %1 0 %2 %3").arg(id, amount, target);
    }
    void snd_PreDel(const QString &id, const QString &note) override
    {
        // Both texts are filled in one pass, so a note containing "%1" stays as written.
        sent << QStringLiteral("3850 %1 %2").arg(id, note);
    }
    void snd_Destroy(const QString &id) override { sent << QStringLiteral("3853 %1").arg(id); }
    void snd_NmOver(const QString &id) override { sent << QStringLiteral("3844 %1").arg(id); }
    void snd_RmDel(const QString &id, const QList<int> &r) override
    {
        QStringList t;
        for (int n : r)
            t << QString::number(n);
        sent << QStringLiteral("2020 %1 [%2]").arg(id, t.join(QLatin1Char(',')));
    }
    void snd_URgsOpe(const QString &id, int32_t side, const QStringList &nicks) override
    {
        sent << QStringLiteral("3857 %1 %2 [%3]").arg(id).arg(side).arg(nicks.join(QLatin1Char(',')));
    }
    void snd_VdCnt(const QString &id, int32_t mark) override
    {
        sent << QStringLiteral("3825 %1 %2 []").arg(id).arg(mark);
    }
    // The flag is written as a number: true for "c1" gives "3863 c1 1".
    void snd_PlgRdy(const QString &id, bool r) override { sent << QStringLiteral("3863 %1 %2").arg(id).arg(r); }
    void snd_PlgActv(const QString &id, bool s) override { sent << QStringLiteral("3865 %1 %2").arg(id).arg(s); }
    void snd_SpcGtmLst(const QString &id, const QString &t) override
    {
        sent << QStringLiteral("3610 %1 %2").arg(id, t);
    }
    void snd_SpcPlgDws(const QString &id, int32_t n) override { sent << QStringLiteral("3613 %1 %2").arg(id).arg(n); }
    QList<int> room_NumsByGmid(const QStringList &) const override { return rooms; }
    const KZUsGrp_GrpInfo *grp_Info(int32_t) const override { return nullptr; }
    QString grp_Name(int32_t) const override { return {}; }
    void main_Msg(const QString &t) override { mainMsgs << t; }
    // The dialog is counted but not run; 1 equals QDialog::Accepted.
    int show_Modal(QDialog *) override
    {
        ++modals;
        return 1;
    }
    bool has_LimitEditor() const override { return true; }
    int open_LimitEditor(const QString &id) override
    {
        // Logged before the callback, so requests made during the form follow this line.
        sent << QStringLiteral("editor %1").arg(id);
        if (duringForm)
            duringForm();
        return editorResult;
    }
    int editorResult = 1;
    bool has_ContactForm() const override { return true; }
    int open_ContactForm(int32_t, QStringList &c) override
    {
        if (duringForm)
            duringForm();
        // Copied after the callback and whatever the result, so the caller's list is replaced even
        // when 0 is returned.
        c = contacts;
        return contactResult;
    }
};
