#pragma once
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <memory>

class ICsmCntSubDlgs;
class KZUsGrp_GrpInfo;
class QWidget;
class TDlgCntRemind;
class TKZQXCsmCntClrInfo;
class TKZUserGroup;
class TQXMForm;
struct TCsmCntRgsContact;

// Clubs as contests see them: the clubs, the club-organised contests' dialogs and views, and the
// club side of team score contests.
class TQXMClubContests
{
public:
    explicit TQXMClubContests(TQXMForm &form);
    ~TQXMClubContests();

    // What the window asks of a club-contest console (the consoles implement it).
    class ICsmCntConsole
    {
    public:
        virtual ~ICsmCntConsole() = default;
        virtual void to_ShowCntClrInfo(const TKZQXCsmCntClrInfo &cntinfo) = 0;
        virtual QString get_CsmCntSeqId() const = 0;
    };

    // The own club (null before the club data came), a club of all, its logo and name.
    TKZUserGroup *own_Club();
    KZUsGrp_GrpInfo *club(int32_t grpid) const;
    int32_t club_Logo(int32_t grpid) const;
    bool find_Club(int32_t grpid, QString &name) const;
    // A club contest's full record in the information view of its format (onlyOpen: only a view
    // already there is updated); a game changed.
    void show_Info(const TKZQXCsmCntClrInfo &rec, bool onlyOpen = false);
    void game_Changed(const QString &gmid);
    // The start reminder of a contest room, the information view of a format (brought to the
    // front), the view that shows that contest (null when none does), the registration's
    // contact form and the manager's limit editor (2: not shown).
    void remind_Start(int32_t rmid, const QString &cnttype);
    QWidget *view(int32_t cnttype, bool tofront);
    QWidget *view_Of(const QString &cntid, bool tofront);
    int contact_Form(int32_t chstype, QWidget *prntdlg, TCsmCntRgsContact &contact);
    int limit_Editor(const QString &cntid);
    // The sub-dialogs (pairing tables, moves, limit pickers and editor, contact form), made with
    // the zone; the zone's limit opener points at them.
    void ini_SubDlgs();
    ICsmCntSubDlgs *sub_Dlgs() const;
    // The creation wizard of a format, and the maker of the register's contest types (a desk
    // chains its own in front).
    QWidget *crt_Dlg(int32_t cnttype);
    void show_CrtDlg(int32_t cnttype);
    void close_CrtDlg(int32_t cnttype);
    std::function<QWidget *(int)> &dlg_Maker();
    // Team score contests: they take registrations now; the club side of their replies.
    bool can_RgsTeamCnt();
    void team_AppOk(int32_t bchid, int32_t mnytp, const QString &mnycpt, const QString &nowfdct,
                    const QStringList &uslist, int32_t rgscount);
    void team_Cancel(int32_t bchid, int32_t mnytp, const QString &mnycpt, const QString &nowfdct);
    void team_SelfWin(const QString &cntid, int32_t bchid, int32_t winseq, int32_t mnytp, const QString &winmny,
                      const QString &nowfd, int32_t rwddmd);

    // What the zone answers (tests set their own): how many contests the own user runs now, and
    // its record of a club contest by id (null when it has none).
    std::function<int()> m_OwnRunningCsmCnt;
    std::function<const TKZQXCsmCntClrInfo *(const QString &)> m_CsmCntLookup;
    // Runs the start reminder (tests answer it); its result.
    std::function<int(TDlgCntRemind &)> m_RemindRunner;

private:
    static int crt_DlgType(int32_t cnttype);
    static int info_DlgType(int32_t cnttype);
    QWidget *info_Dlg(int32_t cnttype) const;
    QWidget *visible_View(int32_t cnttype, bool tofront);

    TQXMForm &m_F;
    std::unique_ptr<ICsmCntSubDlgs, void (*)(ICsmCntSubDlgs *)> m_SubDlgs{nullptr, nullptr};
};
