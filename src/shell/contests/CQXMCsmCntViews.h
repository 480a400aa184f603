#pragma once

#include "ICsmCtIfHost.h"
#include "CQXCsmCntRelay.h"

#include <functional>

class QWidget;
class TQXMSession;
class TQXMBoxes;
class TQXMContests;
class TQXMClubContests;
class TKZQXCsmCntClrInfo;
class TDlgCsmCtIfInterface;

// The main window's side of the club contest information views: it makes the view of a kind
// for the dialog register, serves the views (records by id, requests, rooms, clubs), and stands
// in front of the club-contest receivers: every answer goes on to them first (the last of them
// changes the records), then it reaches the view of the contest's kind when that view shows the
// contest.
class TQXMCsmCntViews : public TQXCsmCntRelay, public ICsmCtIfHost
{
public:
    // Without the window's services (null) the links keep to themselves.
    TQXMCsmCntViews(TQXMSession *session, TQXMBoxes *boxes, TQXMContests *cnt, TQXMClubContests *clubCnt);
    ~TQXMCsmCntViews() override;
    TQXMCsmCntViews(const TQXMCsmCntViews &) = delete;
    TQXMCsmCntViews &operator=(const TQXMCsmCntViews &) = delete;

    // The view shown for a contest id (any kind), or null.
    TDlgCsmCtIfInterface *view_Of(const QString &cntid, bool tofront) const;

    // ---- ICsmCtIfHost
    const TKZQXCsmCntClrInfo *csm_Record(const QString &cntid) const override;
    const TKZQXContestInfo *csm_BaseRecord(const QString &cntid) const override;
    void snd_AppRgs(const QString &cntid, int32_t side, const QStringList &contacts) override;
    void snd_AddIvt(const QString &cntid, const QString &amount, const QString &target) override;
    void snd_PreDel(const QString &cntid, const QString &note) override;
    void snd_Destroy(const QString &cntid) override;
    void snd_NmOver(const QString &cntid) override;
    void snd_RmDel(const QString &cntid, const QList<int> &rooms) override;
    void snd_URgsOpe(const QString &cntid, int32_t side, const QStringList &nicks) override;
    void snd_VdCnt(const QString &cntid, int32_t mark) override;
    void snd_PlgRdy(const QString &cntid, bool ready) override;
    void snd_PlgActv(const QString &cntid, bool start) override;
    void snd_SpcGtmLst(const QString &cntid, const QString &times) override;
    void snd_SpcPlgDws(const QString &cntid, int32_t count) override;
    QList<int> room_NumsByGmid(const QStringList &gmids) const override;
    const KZUsGrp_GrpInfo *grp_Info(int32_t grpid) const override;
    QString grp_Name(int32_t grpid) const override;
    void main_Msg(const QString &text) override;
    int show_Modal(QDialog *dlg) override;
    bool has_ContactForm() const override { return bool(m_ContactForm); }
    int open_ContactForm(int32_t chstype, QStringList &contacts) override;
    bool has_LimitEditor() const override { return bool(m_LimitEditor); }
    int open_LimitEditor(const QString &cntid) override;

    // The contact form and the limit editor, plugged in by the part of the program that owns them.
    std::function<int(int32_t chstype, QStringList &contacts)> m_ContactForm;
    std::function<int(const QString &cntid)> m_LimitEditor;

    // ---- IQXCsmCntViews: every answer goes on to the receivers behind
    void dNtRec_CmC_AppJnCtOk(const QString &cntid, const QString &usid, const QString &usnick, int rgsset) override;
    void dNtRec_CmC_AppJnCtErr(const QString &cntid, int errcode) override;
    void dNtRec_CmC_AddIvtOk(const QString &cntid, int clintmk, const QString &ivtusid, const QString &ivtusnick,
                             const QString &ivtcount, const QString &assigwin) override;
    void dNtRec_CmC_AddIvtErr(const QString &cntid, int clintmk, int errcode) override;
    void dNtRec_CmC_GdbNmOverOk(const QString &cntid, const QString &winner, const QString &winscr,
                                int overmark) override;
    void dNtRec_CmC_GdbNmOverErr(const QString &cntid, int errcode) override;
    void dNtRec_Cmc_MngPreDelOk(const QString &cntid, const QString &predelnote) override;
    void dNtRec_Cmc_MngPreDelErr(const QString &cntid, int errcode) override;
    void dNtRec_Cmc_MngDestroyOk(const QString &cntid) override;
    void dNtRec_Cmc_MngDestroyErr(const QString &cntid, int errcode) override;
    void dNtRec_Mng_RmDel(const QString &cntid, int retcode) override;
    void dNtRed_Cmc_MngURgsOpe(const QString &cntid, int rgsset, int errcode, const QStringList &unklstok,
                               const QStringList &unklstfa) override;
    void dNtRed_Cmc_MngVdCnt(const QString &cntid, int opemark, const std::vector<int> &gpidlst) override;
    void dNtRed_Cmc_MngVdCntErr(const QString &cntid, int errcode) override;
    void dRec_Cmc_MngSpcGtmLst(const QString &cntid, const QString &gtmlst) override;
    void dRec_Cmc_MngSpcGtmLst_Err(const QString &cntid, int errcode) override;
    void dRec_Cmc_MngSpcPlgDws(const QString &cntid, int dwcts) override;
    void dRec_Cmc_MngSpcPlgDws_Err(const QString &cntid, int errcode) override;
    void dRec_Cmc_PlgRdyOrNotGm(const QString &cntid, bool isdordy, int retcode) override;
    void dRec_Cmc_PlgActvGm(const QString &cntid, bool isdordy, int retcode) override;

private:
    class TKZQXCsmCntClrInfo *rec_Mut(const QString &cntid) const;
    // The view registered for the contest's kind when it shows the contest.
    TDlgCsmCtIfInterface *view_ByKindAndId(const QString &cntid, bool tofront) const;
    bool own_IsMng() const;
    QString own_Id() const;
    QWidget *make_View(int dgtp);

    TQXMSession *m_Session;
    TQXMBoxes *m_Boxes;
    TQXMContests *m_Cnt;
    TQXMClubContests *m_ClubCnt;
    std::function<QWidget *(int)> m_PriorMaker;
};
