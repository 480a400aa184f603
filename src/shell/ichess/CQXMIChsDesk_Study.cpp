// The chess share of the study openers: the study window the main window holds, and where the
// chess record answers find the list dialogs, the record viewer, the teacher's school room and
// the lesson replay room.
#include "CQXMIChsDesk.h"
#include "CQXMSession.h"
#include "CQXMRoomTabs.h"
#include "CQXMBoxes.h"
#include "CQXMChat.h"
#include "CQXMSound.h"
#include "CQXMSettings.h"
#include "CQXMRecords.h"

#include "CDlgIChsQPStudy.h"
#include "CFMICQPPc.h"
#include "CFmICHSRecdLkOn.h"
#include "CIlbcVoiceCodec.h"
#include "IParamTable.h"
#include "IVoiceEnv.h"
#include "params/CKZQXContestDftRuleObj.h"
#include "CKZGnrlTrsBean.h"
#include "CKZHanvoSmcDgm.h"
#include "CKZICQiPu.h"
#include "CKZICQiPuSaver.h"
#include "CShellLog.h"
#include "CTenroContext.h"
#include "CTenroRecdUtils.h"
#include "CTenroFrameInterface.h"
#include "CTenroUserOBJ.h"
#include "IICStudyHost.h"

#include <QFileDialog>
#include <QPointer>
#include <QRegularExpression>

namespace qxmichsdesk_study {
// Used in two ways: compared with a frame's get_ChessType before it is cast, and as the key of the
// chess study window in the study register. Lookup and registration must use the same value.
constexpr int kStudyChsType = 2;
// Fixed tab number under which the record viewer is looked up. show_StudyNote also compares
// incoming room numbers with it to choose between the viewer and the study window.
constexpr int32_t kViewerRoom = -302;
// Fixed tab number of the lesson replay room, used by get_RecdRoomOnTab.
constexpr int32_t kReplayRoom = -300;
constexpr int kTeacherRoomType = 1;

// Turns "Text(*.pgn)|*.pgn|Text(*.icf)|*.icf" into the file dialog's filters; answers the
// extension of each filter in the same order.
QStringList dialog_Filters(const QString &filter, QStringList &exts)
{
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList out;
    // Takes the parts in pairs of label and pattern. "A(*.pgn)|*.pgn|B(*.icf)|*.icf" splits into
    // four parts, so i is 0 and then 2, giving two labels and the extensions "pgn" and "icf". A
    // last part without a partner is left out, and an empty filter gives two empty lists.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        out << parts[i];
        QString ext = parts[i + 1];
        ext.remove(QStringLiteral("*."));
        // Both lists grow in the same step. ask_SaveFileName relies on this when it uses the index
        // of a filter to pick its extension.
        exts << ext;
    }
    return out;
}

// Everything the chess study window and the record answers ask of the main window.
class TIChsStudyLink : public IICRecordWnds,
                       public IICStudyDlgHost,
                       public IICRecordHost,
                       public IICStudyHost,
                       public IICQPPcHost,
                       public IICRecdRoomHost,
                       public IVoiceEnv
{
public:
    TIChsStudyLink(TQXMIChsDesk &desk, TQXMSession &session, TQXMRoomTabs &tabs, TQXMRoomEntry &entry, TQXMBoxes &boxes,
                   TQXMChat &chat, TQXMSound &sound, TQXMSettings &settings)
        : m_Desk(desk), m_Session(session), m_Tabs(tabs), m_Entry(entry), m_Boxes(boxes), m_Chat(chat), m_Sound(sound),
          m_Settings(settings)
    {
    }

    // ---- list dialogs registered by their opener
    void reg_Dlg(QWidget *dlg)
    {
        // The three tests are independent, so a dialog that implements several list interfaces
        // fills several slots, and one that implements none changes nothing. A newly registered
        // dialog takes over the slot; the former one is not deleted here.
        if (dynamic_cast<IICUsQPListDlg *>(dlg))
            m_UsList = dlg;
        if (dynamic_cast<IICSvQPListDlg *>(dlg))
            m_SvList = dlg;
        if (dynamic_cast<IICRcdListDlg *>(dlg))
            m_RcdList = dlg;
    }

    // ---- IICRecordWnds
    IICUsQPListDlg *get_UsQPListDlg() override { return dynamic_cast<IICUsQPListDlg *>(m_UsList.data()); }
    // The slot holds a plain QWidget, so the interface is recovered by a cast. The result is null
    // when nothing was registered or the dialog has since been destroyed.
    IICSvQPListDlg *get_SvQPListDlg() override { return dynamic_cast<IICSvQPListDlg *>(m_SvList.data()); }
    IICRcdListDlg *get_RcdListDlg() override { return dynamic_cast<IICRcdListDlg *>(m_RcdList.data()); }
    void close_RcdListDlg() override
    {
        if (QWidget *d = m_RcdList.data()) {
            // Cleared before the deletion, which comes later from the event loop. Until then the
            // dialog still exists, and a set slot would let show_RcdListDlg bring it back instead
            // of making a new one.
            m_RcdList = nullptr;
            d->hide();
            d->deleteLater();
        }
    }
    IICQPViewer *get_QPViewer() override
    {
        TTenroFrameInterface *f = m_Tabs.frame(kViewerRoom);
        // The game kind is checked before the cast, so a frame of another kind under this number
        // gives null.
        return f && f->get_ChessType() == kStudyChsType ? dynamic_cast<IICQPViewer *>(f) : nullptr;
    }
    IICSclTeacherRoom *get_SclTeacherRoom(int32_t rmid) override
    {
        TTenroFrameInterface *f = m_Tabs.frame(rmid);
        // The null test must come first. A room of the right game but not of the teacher's type
        // also gives null, so callers can use the result as the test for a teacher's room.
        if (!f || f->get_ChessType() != kStudyChsType || f->get_RoomType() != kTeacherRoomType)
            return nullptr;
        return dynamic_cast<IICSclTeacherRoom *>(f);
    }
    // No game kind is checked here, unlike in the getters around it: any open frame with this
    // number counts.
    bool has_Room(int32_t rmid) override { return m_Tabs.frame(rmid) != nullptr; }
    IICRecdRoom *get_RecdRoomOnTab() override
    {
        TTenroFrameInterface *f = m_Tabs.frame(kReplayRoom);
        return f && f->get_ChessType() == kStudyChsType ? dynamic_cast<IICRecdRoom *>(f) : nullptr;
    }
    void show_UserRecordStudy(const QString &qptext, IICUsQPListDlg *owner) override
    {
        // Opened without a room (-1), with diagram sending allowed, no move to jump to and no
        // record number. The result is null when the text does not load.
        TDlgIChsQPStudy *dlg = m_Desk.crt_StudyDlg(qptext, -1, true, -1, -1);
        // Set after crt_StudyDlg, so it replaces whatever owner the registration may have carried
        // over. With a null owner that value stays.
        if (dlg && owner)
            dlg->ownerdlg = owner->dlg_Widget();
    }
    void showDlg_InCenter(QWidget *dlg) override { m_Boxes.show_Centered(dlg); }
    void Show_KZFMsgDlg(const QString &text) override { m_Boxes.show_Msg(text); }

    // ---- IICStudyDlgHost
    int32_t get_OwnClubId() const override
    {
        const TTenroUserInfo *me = m_Session.own_User();
        // Without an own user the club id is 0.
        return me ? me->user_orgid : 0;
    }
    void snd_DgmToRoom(int32_t rmid, const TKZHanvoSmcDgm &dgm) override { m_Session.send_Diagram(rmid, dgm); }
    void snd_DgmToHallOrClub(int32_t todest, const TKZHanvoSmcDgm &dgm) override
    {
        // With no bean the diagram is dropped without a message to the user.
        if (TKZGnrlTrsBean *b = gnrlTrsBean())
            b->dSnd_HGpSmcDgm(todest, &dgm);
    }
    IICRecordHost *record_Host() override { return this; }
    // Boards are served by the desk itself, while the record and study hosts are this link.
    IICBoardHost *board_Host() override { return &m_Desk; }
    IICStudyHost *study_Host() override { return this; }

    // ---- IICRecordHost
    QString get_QiPuRtPath_IChs() const override { return m_Settings.ichs_Folder(); }
    int32_t Show_KZFMsgDlg_UsSure(const QString &text, int32_t seconds) override
    {
        return m_Boxes.ask_Sure(text, seconds);
    }
    // The default extension is left unnamed because it is not used: the filter the user picks
    // decides the extension instead.
    QString ask_SaveFileName(const QString &filter, const QString &folder, const QString &,
                             const QString &proposed) override
    {
        QStringList exts;
        const QStringList filters = dialog_Filters(filter, exts);
        QString chosen;
        // The study window is the parent if one is open; otherwise get_IChsStudyDlg gives null and
        // the dialog has no parent. Qt separates filters with ";;" and reports the picked one in
        // chosen.
        QString path =
            QFileDialog::getSaveFileName(m_Desk.get_IChsStudyDlg(), QString(), folder + QLatin1Char('/') + proposed,
                                         filters.join(QStringLiteral(";;")), &chosen);
        // Cancelled. Returning here keeps the code below from turning the empty path into a bare
        // ".icf".
        if (path.isEmpty())
            return path;
        // A name without one of the offered extensions takes the chosen filter's.
        const qsizetype k = filters.indexOf(chosen);
        bool known = false;
        // Case is ignored, so "game.PGN" is kept when "pgn" is offered. With the icf filter
        // chosen, "game" becomes "game.icf" and "game.txt" becomes "game.txt.icf", since "txt" is
        // not on offer.
        for (const QString &e : exts)
            known = known || path.endsWith(QLatin1Char('.') + e, Qt::CaseInsensitive);
        // indexOf gives -1 when the reported filter is not in the list; the test keeps that from
        // being used as an index into exts.
        if (!known && k >= 0)
            path += QLatin1Char('.') + exts[k];
        return path;
    }

    // ---- IICStudyHost
    void show_StudyNote(int32_t roomId, const QString &text) override
    {
        if (roomId == kViewerRoom) {
            TTenroFrameInterface *f = m_Tabs.frame(kViewerRoom);
            if (auto *v = f && f->get_ChessType() == kStudyChsType ? dynamic_cast<TFMICQPPc *>(f) : nullptr)
                v->toShow_QPStdStpNote(text);
            // Returns even when no viewer was found, so a note meant for the viewer does not turn
            // up in the study window.
            return;
        }
        // Any other room number leads to the one registered study window; the number is not
        // compared with the window's own room.
        if (TDlgIChsQPStudy *d = m_Desk.get_IChsStudyDlg())
            d->toShow_QPStdStpNote(text);
    }

    // ---- IICQPPcHost
    void post_CloseRoom(int32_t roomnum) override { m_Tabs.post_Close(roomnum); }
    bool is_FullScreen() const override { return m_Tabs.is_FullScreen(); }
    void opt_FullScreen() override { m_Tabs.toggle_FullScreen(); }
    void update_FormCaption() override { m_Tabs.update_Caption(); }
    QString choose_ICRecordFile(QWidget *parent) override
    {
        const QString filter = tenroText("MSG_SGFFILE") + QStringLiteral("(*.icf)");
        return QFileDialog::getOpenFileName(parent, QString(), m_Settings.ichs_Folder(), filter);
    }
    void toShowStudyDlg_IC(const QString &qptext, int32_t rmid, bool cansddgm, int32_t jumpidx) override
    {
        m_Desk.toShowStudyDlg_IC(qptext, rmid, cansddgm, jumpidx);
    }
    void toShowStudyDlg_IC(const TKZHanvoSmcDgm &dgm, int32_t rmid, bool cansddgm) override
    {
        m_Desk.toShowStudyDlg_IC(dgm, rmid, cansddgm);
    }
    void dotrs_AppComInRoom(int32_t rmid) override { m_Entry.come_In(rmid); }
    QWidget *crt_SvQPListDlg(QWidget *owner, int32_t rmid) override
    {
        // The list is built by a function handed in through set_SvListMaker. Until one is set the
        // answer is null.
        return m_SvListMaker ? m_SvListMaker(owner, rmid) : nullptr;
    }

    // Public because set_SvListMaker assigns it from outside the class.
    std::function<QWidget *(QWidget *, int32_t)> m_SvListMaker;

    // ---- IICRecdRoomHost
    void show_RcdListDlg() override
    {
        // A list that still exists is used again; a new one is made just when the slot is empty
        // and a maker is set. reg_Dlg stores it in m_RcdList only if it implements IICRcdListDlg.
        if (!m_RcdList && m_RcdListMaker)
            reg_Dlg(m_RcdListMaker());
        // A list already on screen is left where the user put it. Without a list nothing happens.
        if (QWidget *d = m_RcdList.data(); d && !d->isVisible())
            m_Boxes.show_Centered(d);
    }
    QString choose_RecdFile(QWidget *parent) override
    {
        // The lessons the user recorded lie in his own lesson folder.
        return QFileDialog::getOpenFileName(parent, QString(), TTenroRecdUtils::get_RecdFolder(m_Settings.root_Path()),
                                            QStringLiteral("rec file (*.igd)"));
    }
    QString get_ShowChatMsg(const QString &text) override { return m_Chat.plain(text); }
    bool can_ChatAll() override { return m_Chat.can_ChatAll(); }
    const IVoiceEnv *voice_Env() override { return this; }
    // Points to a member of this link: the caller must not delete it, and everyone who asks shares
    // one decoder and its state.
    IVoiceCodec *voice_Decoder() override { return &m_Codec; }
    void show_VolCtrl(QWidget *btn, TACMWaveOut *out) override { m_Boxes.show_Volume(btn, out); }

    // ---- IVoiceEnv
    int SDBFCT_ILBC() const override { return vals().SDBFCT_ILBC; }
    int SDBFUT_ILBC() const override { return vals().SDBFUT_ILBC; }
    int sdvol_wave() const override { return m_Sound.wave_Volume(); }

    std::function<QWidget *()> m_RcdListMaker;

private:
    const TKZPmtRuleVals &vals() const { return m_Settings.rule_Vals(); }

    TQXMIChsDesk &m_Desk;
    TQXMSession &m_Session;
    TQXMRoomTabs &m_Tabs;
    TQXMRoomEntry &m_Entry;
    TQXMBoxes &m_Boxes;
    TQXMChat &m_Chat;
    TQXMSound &m_Sound;
    TQXMSettings &m_Settings;
    // These dialogs are not owned here. QPointer turns null when one is destroyed elsewhere, so
    // the getters above do not return a dangling pointer.
    QPointer<QWidget> m_UsList, m_SvList, m_RcdList;
    TIlbcVoiceCodec m_Codec;
};

TIChsStudyLink *link(const std::unique_ptr<IICRecordWnds> &p)
{
    // The cast is unchecked and relies on ini_Records putting a TIChsStudyLink into m_Study. An
    // empty m_Study gives null.
    return static_cast<TIChsStudyLink *>(p.get());
}
} // namespace qxmichsdesk_study

using qxmichsdesk_study::link;

// Must run before reg_RecordDlg, the two maker setters and the openers, which use the link without
// testing it. A second call keeps the existing link with its makers and registered dialogs.
void TQXMIChsDesk::ini_Records()
{
    if (!m_Study)
        m_Study = std::make_unique<qxmichsdesk_study::TIChsStudyLink>(*this, m_Session, m_Tabs, m_Entry, m_Boxes,
                                                                      m_Chat, m_Sound, m_Settings);
    // The shared targets get a bare pointer; m_Study stays the owner.
    ichsWndTargets().records = m_Study.get();
}

IICRecordHost *TQXMIChsDesk::record_Host()
{
    // The same link under another interface; null until ini_Records has run.
    return link(m_Study);
}

void TQXMIChsDesk::reg_RecordDlg(QWidget *dlg)
{
    link(m_Study)->reg_Dlg(dlg);
}

bool TQXMIChsDesk::show_SclSvQPList(int32_t rmid)
{
    // m_Study is tested here, so a call before ini_Records simply answers false.
    IICSvQPListDlg *l = m_Study ? link(m_Study)->get_SvQPListDlg() : nullptr;
    QWidget *dlg = l ? l->dlg_Widget() : nullptr;
    if (!dlg)
        return false;
    // The room is set just before a hidden list is shown. A list already on screen keeps the room
    // it was opened for, and the answer is still true: it says that a list exists, not that it was
    // opened now.
    if (!dlg->isVisible()) {
        l->set_RoomID(rmid);
        m_Boxes.show_Centered(dlg);
    }
    return true;
}

void TQXMIChsDesk::set_SvListMaker(std::function<QWidget *(QWidget *, int32_t)> maker)
{
    link(m_Study)->m_SvListMaker = std::move(maker);
}

void TQXMIChsDesk::set_RcdListMaker(std::function<QWidget *()> maker)
{
    link(m_Study)->m_RcdListMaker = std::move(maker);
}

TDlgIChsQPStudy *TQXMIChsDesk::get_IChsStudyDlg()
{
    // Null when no chess study window is registered.
    return dynamic_cast<TDlgIChsQPStudy *>(m_Records.study_Dlg(qxmichsdesk_study::kStudyChsType));
}

TDlgIChsQPStudy *TQXMIChsDesk::crt_StudyDlg(const QString &qptext, int32_t rmid, bool cansddgm, int32_t jumpidx,
                                            int32_t qpnum, const TKZICQiPu *rec, const TKZHanvoSmcDgm *dgm)
{
    // All the study openers end here. The window stays unregistered until its record has loaded.
    auto *dlg = new TDlgIChsQPStudy(link(m_Study), m_Settings.res(), m_Boxes.window());
    dlg->set_RoomNum(rmid);
    dlg->Now_QPNumID = qpnum;
    // A diagram goes before a record, and a record before the text. The openers with a record or
    // diagram pass an empty text, which is then not read.
    const bool ok = dgm ? dlg->ini_QUInfo(*dgm) : rec ? dlg->ini_QUInfo(*rec, true) : dlg->ini_QUInfo(qptext, true);
    if (!ok) {
        // A record that does not load leaves the window that is open as it was.
        qCInfo(lcShell) << "a chess record for the study window did not load";
        // Plain delete is enough, as the window has not yet been registered. Callers must expect
        // the null.
        delete dlg;
        return nullptr;
    }
    // Needs the loaded record, so it comes after ini_QUInfo. A jumpidx of 0 is a real position; a
    // negative one means no jump.
    if (jumpidx >= 0)
        dlg->doGoJump_DxShow(jumpidx);
    dlg->set_CanSdDgm(cansddgm);
    // A record text opened at a move comes without the list the window it replaces came from.
    const bool carry = rec || dgm || jumpidx < 0;
    // A text opened with jumpidx 12 gives carry false; the same text with -1, or a record opened
    // at 12, gives true.
    m_Records.reg_StudyDlg(qxmichsdesk_study::kStudyChsType, dlg, carry);
    return dlg;
}

void TQXMIChsDesk::toShowStudyDlg_IC(const TKZICQiPu &rec, int32_t rmid, bool cansddgm, int32_t qpnum)
{
    // The last argument of this overload is the record number, while in the text overload it is
    // the move to jump to.
    crt_StudyDlg(QString(), rmid, cansddgm, -1, qpnum, &rec);
}

void TQXMIChsDesk::toShowStudyDlgAt_IC(const TKZICQiPu &rec, int32_t rmid, bool cansddgm, int32_t jumpidx)
{
    crt_StudyDlg(QString(), rmid, cansddgm, jumpidx, -1, &rec);
}

void TQXMIChsDesk::toShowStudyDlgAt_IC(const TKZICQiPu &rec, int32_t rmid, bool cansddgm, int32_t qpnum,
                                       int32_t jumpidx)
{
    // The two numbers change places: this method takes qpnum before jumpidx, crt_StudyDlg takes
    // jumpidx first. Both are int32_t, so the compiler would not notice a mix-up.
    crt_StudyDlg(QString(), rmid, cansddgm, jumpidx, qpnum, &rec);
}

void TQXMIChsDesk::toShowStudyDlg_IC(const TKZHanvoSmcDgm &dgm, int32_t rmid, bool cansddgm)
{
    // The null record is needed to reach the diagram parameter behind it.
    crt_StudyDlg(QString(), rmid, cansddgm, -1, -1, nullptr, &dgm);
}

void TQXMIChsDesk::toShowStudyDlg_IC(const QString &qptext, int32_t rmid, bool cansddgm, int32_t jumpidx)
{
    crt_StudyDlg(qptext, rmid, cansddgm, jumpidx, -1);
}

IICRecdRoomHost *TQXMIChsDesk::recdRoom_Host()
{
    return link(m_Study);
}

IICQPPcHost *TQXMIChsDesk::qpPc_Host()
{
    return link(m_Study);
}
