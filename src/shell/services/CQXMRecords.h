#pragma once
#include <QList>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class ICChsRcdListDlg;
class ICChsSvQPListDlg;
class ICChsUsQPListDlg;
class IGoSvSgfDlg;
class IPaidListDlg;
class IRecordListRelay;
class QByteArray;
class QWidget;
class TDialogServSGFUN;
class TDialogServVied;
class TKZHanvoSmcDgm;
class TQXMForm;
class TSQXQPListInfo;
class TShellGoLists;
class TShellQPLists;
struct TTenroSgfUnInfo;
struct TTenroVidInfo;

// Records and study windows: the one study window of each game kind, shared diagrams, the record
// and recording lists of every game kind, the requests they send and the answers they get.
class TQXMRecords
{
public:
    explicit TQXMRecords(TQXMForm &form) : m_F(form) { }
    TQXMRecords(const TQXMRecords &) = delete;
    TQXMRecords &operator=(const TQXMRecords &) = delete;

    QWidget *study_Dlg(int index) const;
    void reg_Study(int index, QWidget *dlg);
    // A new study dialog of a game (0 Go, 1 Chinese chess, 2 chess, 3 draughts) replaces the old
    // one: the game's own record list and the user card stay hidden, and the list the old one was
    // opened from goes over to the new one (unless carryowner is false or it has a list of its
    // own), shown again when that one closes.
    QWidget *reg_StudyDlg(int chstype, QWidget *dlg, bool carryowner = true);
    // The list the game's study dialog was opened from: shown again when it closes.
    void set_StudyOwner(int chstype, QWidget *owner);
    QWidget *study_Owner(int chstype) const;
    // A shared diagram in the study window of its game kind.
    void show_Diagram(const TKZHanvoSmcDgm &dgm);
    // The study windows may send diagrams (of one room, or every one for 0).
    void set_StudyCanSend(int32_t rmid, bool cansd);
    // A room the player opens comes in front of the open study windows, which leave the
    // stay-on-top layer until he turns to one again; the main window takes the clicks and keys.
    void put_StudiesBehind();

    // The general handler's record and courseware answers reach the lists and rooms (on at the
    // window's construction, off at its end).
    void wire(bool on);
    // Makes the record list dialogs of every game kind (once); frees them while the window is
    // whole (they take their progress entries out of the window's table).
    void ini_Lists();
    void free_Lists();
    // The record and recording list dialogs made so far, of every game kind.
    QList<QWidget *> made_Lists() const;

    // The recording list of a game kind (0 Go, 1 Chinese chess, 2 chess; 3 the Go courseware),
    // made on first use and shown; the one the general handler's price and club replies reach
    // (null when not made).
    void show_RcdList(int32_t chstype);
    IPaidListDlg *paid_ListDlg(int32_t chstype);
    // The record lists of both chess games and draughts.
    ICChsRcdListDlg *cc_RcdListDlg();
    ICChsSvQPListDlg *cc_SvQPListDlg();
    // A Chinese-chess server-record list of the caller's own (the record viewer's).
    std::unique_ptr<ICChsSvQPListDlg> crt_CCSvQPListDlg();
    ICChsUsQPListDlg *cc_UsQPListDlg();
    // The record room's server list, listing all records.
    void show_PDSvQPList();
    // The Go server record dialog (null before it exists); the record replay room's own one,
    // freed with owner; the window's one shown for a school room or the courseware maker.
    IGoSvSgfDlg *go_SvSgfDlg();
    QWidget *crt_GoSvSgfDlg(QWidget *owner, int32_t rmid);
    void show_GoSvSgfDlg(int32_t rmid);
    // The Go recording (false) or courseware (true) list, shown and returned; the recording list
    // (made when asked to).
    QWidget *show_GoMaterial(bool courseware);
    TDialogServVied *go_VidDlg(bool make);

    // A page of a user's Go records; page 0 starts the record dialog's paging anew.
    void req_UserRecords(const QString &usid, const QString &usnick, int32_t pgidx);
    void req_UserRecord(const QString &sgfid);
    // Courseware and recording lists: the page index goes third on the wire.
    void req_CoursewareList(int32_t srchkey, const QString &srchtxt, int32_t grpid, int32_t opemark, int32_t pgidx);
    void req_Courseware(const QString &unid, const QString &pwd);
    void req_RecordingList(int32_t srchkey, const QString &srchtxt, int32_t grpid, int32_t opemark, int32_t pgidx);
    void req_Recording(const QString &vdid, const QString &pwd);

    // Opens a saved record of the user list in the study window (tests watch it here).
    std::function<void(const QString &)> m_ShowUserSGF;

private:
    friend class TShellRecordRelay;

    TShellQPLists *qp_Lists();
    QList<QWidget *> qp_MadeLists() const;
    // The game's own record list, when it has been made.
    QWidget *own_RecordList(int chstype) const;
    TShellGoLists *go_Lists();
    void ini_QPLists();
    void free_QPLists();
    void free_GoLists();
    TDialogServSGFUN *go_CoursewareDlg(bool make);
    // The draughts record replies of the general handler, to the draughts record lists.
    bool pd_UsQpEnd(const QString &usid);
    void pd_UsQpList(const QString &usid, const std::vector<std::unique_ptr<TSQXQPListInfo>> &qplist);
    void pd_UsQpInfo(const QString &qpinfo);
    void pd_RmQpList(int schkey, const QString &schval, int rmid,
                     const std::vector<std::unique_ptr<TSQXQPListInfo>> &qplist);
    void pd_RmQpInfo(int rmid, const QString &qpinfo);
    // Go recording and courseware pages and data, to their lists.
    void go_VidListPage(int32_t srchkey, int32_t grpid, int32_t mark, const QList<TTenroVidInfo> &rows);
    void go_SgfUnListPage(int32_t srchkey, int32_t grpid, int32_t mark, const QList<TTenroSgfUnInfo> &rows);
    void go_VidArrived(const QByteArray &vidinfo);
    void go_SgfUnArrived(bool taken);

    TQXMForm &m_F;
    TShellQPLists *m_QPLists = nullptr;
    TShellGoLists *m_GoLists = nullptr;
    std::shared_ptr<IRecordListRelay> m_RecordRelay;
};
