#pragma once
#include "CQXBetToolsDef.h"
#include "CQXPropsInfo.h"
#include "IPropsText.h"

#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <map>
#include <memory>

class IPropsHost;
class TTenroImage;
class TTenroUserInfo;

// The props manager: the catalogue, what the shop offers, the user's own stock, and the handling
// of every props reply. Money ids in received lists change the logged-in user's balances.
class TQXPropsTMnger : public IPropsText
{
public:
    // rootPath: the program folder with a trailing "/". host may be null (nothing outside is told).
    explicit TQXPropsTMnger(const QString &rootPath = QString(), IPropsHost *host = nullptr);
    ~TQXPropsTMnger() override;
    TQXPropsTMnger(const TQXPropsTMnger &) = delete;
    TQXPropsTMnger &operator=(const TQXPropsTMnger &) = delete;

    void set_Host(IPropsHost *host) { m_host = host; }

    QImage ptimg_none;                                 // large placeholder picture
    QImage ptimg_none_s;                               // small placeholder picture
    QStringList prp_ids;                               // catalogued ids as decimal texts, from the props library
    QList<int32_t> prpids_bet, prpids_lck, prpids_inf; // sold for gold, ascending
    TQXPropsCtList prpids_self_bet, prpids_self_lck, prpids_self_inf;
    QList<int32_t> prpids_dmds; // sold for diamonds, ascending
    std::map<int32_t, std::unique_ptr<TQXPropsInfo>> prpif_map;

    // ---- catalogue
    void ini_SysAllPrps(const QStringList &names, const QStringList &hints);
    void add_OnePrpObj(const TQXPropsInfo &entry);
    void add_OnePrpObjOwn(std::unique_ptr<TQXPropsInfo> entry);
    TQXPropsInfo *get_OnePrpObj(int32_t id) const;
    void del_AllPrpObj();

    // ---- the server's props list
    void doNet_Rec_SysPropsLst(int32_t mark, const TQXPropsCtList *own, const QList<TQXPropsNetPtIf> *server);

    // ---- own stock
    void ini_SfOwnPrps_WSys(const TQXPropsCtList *list);
    void doSts_SfOwn_Add(int32_t id, int32_t count, bool refresh);
    void doSts_SfOwn_Add(const TQXPropsCtInfo &pair, bool refresh)
    {
        doSts_SfOwn_Add(pair.prp_id, pair.prp_count, refresh);
    }
    void doSts_SfOwn_Del(int32_t id, int32_t count, bool refresh);
    void doSts_SfOwn_Del(const TQXPropsCtInfo &pair, bool refresh)
    {
        doSts_SfOwn_Del(pair.prp_id, pair.prp_count, refresh);
    }
    void doAdd_Sts_SelfOwn(const TQXPropsCtList *list, bool refresh);
    void doDel_Sts_SelfOwn(const QList<int32_t> *ids, bool refresh);
    void doDel_Sts_SelfOwn_2(const TQXPropsCtList *list, bool refresh);
    void do_UpdStct_SfOwn(const TQXPropsCtInfo &pair, TQXPropsCtList *own);
    void dNet_StsUs_Bet(int32_t id);

    // ---- own stock queries
    TQXPropsCtInfo *get_SfOwn_FLst(int32_t id, TQXPropsCtList *own);
    const TQXPropsCtInfo *get_OnePrpObj_SfOwn(int32_t id) const;
    bool IsSf_OwnSts(int32_t id) const;
    bool IsSf_OwnSts_Lck(int32_t id) const;
    bool IsSf_OwnSts_LckOp(int32_t id) const;
    bool get_LckSts_OPStid(int32_t id, int32_t &partner) const;
    QString get_LckOp_NoStr(int32_t partner) const;
    // Own list of a props kind; null for money and kind none.
    TQXPropsCtList *selfList(int32_t kind);
    const TQXPropsCtList *selfList(int32_t kind) const;

    // ---- replies
    void dNet_Rec_BuyStsWGold(int32_t mark, const QString &goldSpent, const TQXPropsCtList *sysSent,
                              const TQXPropsCtList *got);
    void dNet_Rec_ChgStsWDmd(int32_t mark, const QString &dmdSpent, const TQXPropsCtList *sysSent,
                             const TQXPropsCtList *got);
    void dNet_Rec_RcyStsWCop(int32_t mark, const QString &coppGot, const TQXPropsCtList *recycled);
    void dNet_Rec_BuyStsWGold_Err(int32_t mark, int32_t code) { dNet_RecErr_BCR(mark, code); }
    void dNet_Rec_ChgStsWDmd_Err(int32_t mark, int32_t code) { dNet_RecErr_BCR(mark, code); }
    void dNet_Rec_RcyStsWCop_Err(int32_t mark, int32_t code) { dNet_RecErr_BCR(mark, code); }
    void dNet_RecErr_BCR(int32_t mark, int32_t code);
    void dNet_Rec_SelfOwnSts(const TQXPropsCtList *list);
    void dNet_Rec_StUs_Inf(int32_t mark, int32_t id, const QString &text);
    void dNet_Rec_StUs_Lck(int32_t mark, const QList<int32_t> *consumed, const TQXPropsCtList *got);
    void dNet_Rec_StsUse_Err(int32_t code);
    void dNet_Rec_SysRwdIf(int32_t id, int32_t count, int32_t flag);

    // ---- use from the own-props pages
    void doUse_Sts(int32_t id);

    // ---- pictures and hints
    // The props picture file written by the props library loader; empty when there is none.
    QString getProps_ImgFileName(int32_t id) const;
    // The picture of a props into a control, or the large (flag set) or small placeholder.
    void doSet_PropsImg(int32_t id, TTenroImage *img, bool large) const;
    // The same for bet props only; every other id gets a placeholder (flag set: the small one).
    void doSet_PropsImg_Bet(int32_t id, TTenroImage *img, bool small) const;
    // The picture shown, or the control hidden when there is none.
    void doSet_PropsImg_IVs(int32_t id, TTenroImage *img) const;
    QImage get_PrpsImg_S(int32_t) const { return ptimg_none_s; }
    QImage get_PrpsImg_A_S(int32_t) const { return ptimg_none_s; }
    QString getProps_TipsInfo(int32_t id, int32_t panelType) const;
    QString getProps_TipsInfo_FToBet(int32_t id) const;

    // ---- messages
    void doShowMsg_InStsOrMn(const QString &text);
    QString get_ErrStr(int32_t code) const { return CQXBetToolsDef::get_PropsErrStr(code); }

    // IPropsText
    QString get_PropsLstStrByStr(const QString &propsList) const override;

private:
    void doUse_Sts_Lck(int32_t id);
    void doUse_Sts_ScrClr(int32_t id, int32_t chstype);
    void doUse_Sts_LevUp(int32_t id, int32_t chstype);
    void dNet_Rec_BuyOrChg(const QString &moneyCaption, const QString &spent, const TQXPropsCtList *sysSent,
                           const TQXPropsCtList *got, int32_t panelType);
    void showMsg(const QString &text, int32_t seconds);
    void waitAndSend(int32_t id);
    bool walletExists() const;
    void refreshOwnPages(bool clearRcyCart);
    void refreshRooms();
    static void addUnique(QList<int32_t> &list, int32_t id);
    QImage propsPicture(int32_t id) const;

    QString m_rootPath;
    IPropsHost *m_host = nullptr;
};
