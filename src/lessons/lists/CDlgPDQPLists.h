#pragma once
#include "CDlgSvQPListBase.h"
#include "CDlgUsQPListBase.h"

#include <memory>
#include <vector>

class IPDQPListHost;
class TSQXQPListInfo;

// Draughts record lists: every request and reply carries chess type 3.
namespace pdqplists {
constexpr int PD_CHSTYPE = 3;
// An entry as a row: texts for draughts, coloured by the entry's own result colour.
TQPListRow to_Row(const TSQXQPListInfo &e);
QList<TQPListRow> to_Rows(const std::vector<std::unique_ptr<TSQXQPListInfo>> &l);
} // namespace pdqplists

// One user's draughts records (the main window's USQPDLG_PD).
class TDlgUsQPListPD : public TDlgUsQPListBase
{
    Q_OBJECT
public:
    explicit TDlgUsQPListPD(IPDQPListHost *host);
    // A page for usid: another user starts over.
    void doRec_QPList(const QString &usid, const std::vector<std::unique_ptr<TSQXQPListInfo>> *qplist);

protected:
    QString first_SideCaption() const override;
    void snd_Page(const QString &usid, const QString &nick, int32_t page) override;
    void snd_QPInfo(const QString &id) override;
    void closed_Dlg() override;

private:
    IPDQPListHost *Host;
};

// The server's draughts records of the record room (the main window's SVQPDLG_PD): own records
// and searches; the relayed and broadcast lists stay empty.
class TDlgSvQPListPD : public TDlgSvQPListBase
{
    Q_OBJECT
public:
    explicit TDlgSvQPListPD(IPDQPListHost *host);
    void doRec_QPList_User(const QString &usid, int32_t rmid, const std::vector<std::unique_ptr<TSQXQPListInfo>> &l);

protected:
    QString own_UserId() const override;
    QString own_Nick() const override;
    QString first_SideCaption() const override;
    QString game_Caption() const override;
    void snd_QPList(TList which, int32_t key, const QString &text, int32_t page) override;
    void snd_QPInfo(TList which, const QString &id) override;

private:
    IPDQPListHost *Host;
};

// The general handler's draughts record replies, to the two dialogs.
class TPDQPListRouter
{
public:
    TPDQPListRouter(IPDQPListHost *host, TDlgUsQPListPD *us, TDlgSvQPListPD *sv) : Host(host), Us(us), Sv(sv) { }
    // An empty page for usid: a later page of the list he has open ends it quietly (true).
    bool pd_UsQpEnd(const QString &usid);
    void pd_UsQpList(const QString &usid, const std::vector<std::unique_ptr<TSQXQPListInfo>> &qplist);
    void pd_UsQpInfo(const QString &qpinfo);
    void pd_RmQpList(int schkey, const QString &schval, int rmid,
                     const std::vector<std::unique_ptr<TSQXQPListInfo>> &qplist);
    void pd_RmQpInfo(int rmid, const QString &qpinfo);

private:
    IPDQPListHost *Host;
    TDlgUsQPListPD *Us;
    TDlgSvQPListPD *Sv;
};
