// The play room's post-game review: one user at a time holds the move right and steps through
// the finished game, studies free moves from a step and puts letter marks; his actions go out
// through the handler and come back to everybody else as the server's notices. A notice that
// reaches the user who made the step (the server's echo) is not applied a second time, and the
// receive path never sends.
#include "CFrameCCHSPlayRoom.h"
#include "CBoardCornerBtns.h"

#include "CDlgCChsQPStudy.h"
#include "CKZCCGMPlayMng.h"
#include "CKZCChsTrsBean.h"
#include "CKZHanvoSmcDgm.h"
#include "CTenroContext.h"
#include "CTenroUserOBJ.h"
#include "CTenroUtils.h"
#include "ICChsPlayRoomHost.h"
#include "CKZDblClickOnce.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace cchsplayroom_review {

// The three tables run in parallel, and their index is the step code used throughout: the buttons
// are created by it, and review_Step and Btn_ReviewStepClick switch on it. Code 3, for instance,
// is HINT_GONEXT, Btn_goNext, the sign ">" and doqp_goNext, so a change of order has to be made in
// all of these places together.
constexpr const char *kStepHints[6] = {"HINT_GOSTART", "HINT_GOPRES5", "HINT_GOPRES",
                                       "HINT_GONEXT",  "HINT_GONEXT5", "HINT_GOEND"};
constexpr const char *kStepNames[6] = {"Btn_goStart", "Btn_goPres5", "Btn_goPres",
                                       "Btn_goNext",  "Btn_goNext5", "Btn_goEnd"};
constexpr const char *kStepCaps[6] = {"|<", "<<", "<", ">", ">>", ">|"};

} // namespace cchsplayroom_review

using namespace cchsplayroom_review;

// Builds both tool bars: the given button row is moved into a panel of its own, and the review's
// panel is laid under it, so that show_ReviewTools can swap them by visibility alone. The row must
// already sit in llay, because it is looked up there.
void TFrameCCHSPlayRoom::crt_ReviewControls(QWidget *left, QVBoxLayout *llay, QHBoxLayout *tools)
{
    Btn_BgDiscuss = new QPushButton(tenroText("CAP_BGDISCUSS"), left);
    Btn_BgDiscuss->setObjectName(QStringLiteral("Btn_BgDiscuss"));
    tools->addWidget(Btn_BgDiscuss);
    // The game tool bar is the row of buttons just laid out; it gives way to the review's.
    Panel_LeftBtomTools = new QWidget(left);
    // The row is taken out of llay without being deleted. It must also lose its parent, since Qt
    // refuses to install a layout on a widget while it still belongs to another layout.
    llay->takeAt(llay->indexOf(tools));
    tools->setParent(nullptr);
    tools->setContentsMargins(0, 0, 0, 0);
    Panel_LeftBtomTools->setLayout(tools);
    llay->addWidget(Panel_LeftBtomTools);

    // Two rows: who holds the right and the steps, then the study and the owner's buttons.
    Panel_GmStudyTools = new QWidget(left);
    auto *rows = new QVBoxLayout(Panel_GmStudyTools);
    rows->setContentsMargins(0, 0, 0, 0);
    auto *rv = new QHBoxLayout;
    auto *rv2 = new QHBoxLayout;
    rows->addLayout(rv);
    rows->addLayout(rv2);
    Label_ChgCap = new QLabel(tenroText("CAP_FUPANCHGNOWUS"), Panel_GmStudyTools);
    Label_ChgUsNick = new QLabel(Panel_GmStudyTools);
    // Plain text keeps a nickname that contains markup from being rendered as rich text.
    Label_ChgUsNick->setTextFormat(Qt::PlainText);
    Label_ChgUsNick->setStyleSheet(QStringLiteral("color:#8b0000;"));
    rv->addWidget(Label_ChgCap);
    rv->addWidget(Label_ChgUsNick);
    // Addresses of the members in step-code order, so one loop index ties together button,
    // caption, hint and the code passed on click.
    QPushButton **steps[6] = {&Btn_goStart, &Btn_goPres5, &Btn_goPres, &Btn_goNext, &Btn_goNext5, &Btn_goEnd};
    for (int i = 0; i < 6; ++i) {
        auto *b = new QPushButton(QString::fromLatin1(kStepCaps[i]), Panel_GmStudyTools);
        b->setToolTip(tenroText(kStepHints[i]));
        b->setObjectName(QString::fromLatin1(kStepNames[i]));
        b->setMaximumWidth(34);
        connect(b, &QPushButton::clicked, this, [this, i] { Btn_ReviewStepClick(i); });
        rv->addWidget(b);
        *steps[i] = b;
    }
    // the skin's step pictures, where it has them, in place of the signs, on small square buttons
    TBoardCornerBtns::set_StepPictures({Btn_goStart, Btn_goPres5, Btn_goPres, Btn_goNext, Btn_goNext5, Btn_goEnd});
    // An empty caption is the sign that a picture took its place. The fixed size then overrides
    // the maximum width of 34 set above; buttons that kept their sign keep that width.
    for (QPushButton *b : {Btn_goStart, Btn_goPres5, Btn_goPres, Btn_goNext, Btn_goNext5, Btn_goEnd})
        if (b->text().isEmpty())
            b->setFixedSize(22, 22);
    // A double click on a step button steps twice; start and end stay where they are.
    for (QPushButton *b : {Btn_goPres5, Btn_goPres, Btn_goNext, Btn_goNext5})
        TKZDblClickOnce::set_DblClickAsClick(b, true);
    Btn_Study = new QPushButton(tenroText("CAP_STUDYPAUSE"), Panel_GmStudyTools);
    Btn_Restore = new QPushButton(tenroText("CAP_STUDYRESTORE"), Panel_GmStudyTools);
    ChkBox_AddMark = new QCheckBox(tenroText("CAP_ADDMARK"), Panel_GmStudyTools);
    Btn_ClearMark = new QPushButton(tenroText("CAP_CLEARMARK"), Panel_GmStudyTools);
    Btn_RecPower = new QPushButton(tenroText("CAP_RECPOWER"), Panel_GmStudyTools);
    Btn_DiscussOver = new QPushButton(tenroText("CAP_OVDISCUSS"), Panel_GmStudyTools);
    Btn_Study->setObjectName(QStringLiteral("Btn_Study"));
    Btn_Restore->setObjectName(QStringLiteral("Btn_Restore"));
    ChkBox_AddMark->setObjectName(QStringLiteral("ChkBox_AddMark"));
    Btn_ClearMark->setObjectName(QStringLiteral("Btn_ClearMark"));
    Btn_RecPower->setObjectName(QStringLiteral("Btn_RecPower"));
    Btn_DiscussOver->setObjectName(QStringLiteral("Btn_DiscussOver"));
    rv->addStretch(1);
    // The list type is spelled out because buttons and a check box have no common type the
    // compiler could deduce.
    for (QWidget *w : std::initializer_list<QWidget *>{Btn_Study, Btn_Restore, ChkBox_AddMark, Btn_ClearMark,
                                                       Btn_RecPower, Btn_DiscussOver})
        rv2->addWidget(w);
    rv2->addStretch(1);
    llay->addWidget(Panel_GmStudyTools);
    Panel_GmStudyTools->hide();

    connect(Btn_BgDiscuss, &QPushButton::clicked, this, [this] { Btn_BgDiscussClick(); });
    connect(Btn_DiscussOver, &QPushButton::clicked, this, [this] { Btn_DiscussOverClick(); });
    connect(Btn_Study, &QPushButton::clicked, this, [this] { Btn_StudyClick(); });
    connect(Btn_Restore, &QPushButton::clicked, this, [this] { Btn_RestoreClick(); });
    connect(Btn_ClearMark, &QPushButton::clicked, this, [this] { Btn_ClearMarkClick(); });
    connect(Btn_RecPower, &QPushButton::clicked, this, [this] { Btn_RecPowerClick(); });
    // The signal fires on setChecked from code as well as on a click, which is why the places that
    // untick the box block signals first.
    connect(ChkBox_AddMark, &QCheckBox::toggled, this, [this](bool on) {
        Mng_GamePlay->add_mode = on ? 2 : -1;
        set_ReviewButtons();
    });
}

// Shows one tool bar or the other by Is_Discuss, so the flag has to be set before this is called.
void TFrameCCHSPlayRoom::show_ReviewTools()
{
    if (!Panel_GmStudyTools)
        return;
    Panel_GmStudyTools->setVisible(Is_Discuss);
    Panel_LeftBtomTools->setVisible(!Is_Discuss);
}

// The check for an empty own id matters: without it, an empty id would equal an owner id that is
// empty too.
bool TFrameCCHSPlayRoom::is_SelfRMOwner() const
{
    const QString me = own_Id();
    return USER_ROOM && !me.isEmpty() && USER_ROOM->user_id == me;
}

// Tells whether this user holds the move right, which may be someone other than the room owner.
// The answer also splits the two directions: the step, study and mark clicks need it true, while
// the matching fp_ notices need it false, so the holder's echo falls through.
bool TFrameCCHSPlayRoom::is_SelfChgDiscuss() const
{
    const QString me = own_Id();
    return USER_ROOM && !me.isEmpty() && DisChg_Usid == me;
}

// Switches everything off first and then on again by role, so no button keeps a state from an
// earlier role. An owner who gave the right away ends up with just Btn_RecPower and
// Btn_DiscussOver, while a holder who isn't the owner gets the steps and study buttons but not
// those two.
void TFrameCCHSPlayRoom::set_ReviewButtons()
{
    if (!Panel_GmStudyTools)
        return;
    const bool owner = is_SelfRMOwner();
    Btn_BgDiscuss->setEnabled(owner && Is_CanDiscuss && !Is_Discuss && !Is_InGaming);
    for (QWidget *w : std::initializer_list<QWidget *>{Btn_goStart, Btn_goPres5, Btn_goPres, Btn_goNext, Btn_goNext5,
                                                       Btn_goEnd, Btn_Study, Btn_Restore, ChkBox_AddMark, Btn_ClearMark,
                                                       Btn_RecPower, Btn_DiscussOver})
        w->setEnabled(false);
    if (!Is_Discuss)
        return;
    Btn_RecPower->setEnabled(owner);
    Btn_DiscussOver->setEnabled(owner);
    if (!is_SelfChgDiscuss())
        return;
    // Within a study the backward steps stay available and the forward ones do not; Study and
    // Restore exclude each other.
    const bool study = Mng_GamePlay->Mng_Mode == TKZCCGMPlayMng::MD_RVSTUDY;
    for (QPushButton *b : {Btn_goStart, Btn_goPres5, Btn_goPres})
        b->setEnabled(true);
    for (QPushButton *b : {Btn_goNext, Btn_goNext5, Btn_goEnd})
        b->setEnabled(!study);
    Btn_Study->setEnabled(!study);
    Btn_Restore->setEnabled(study);
    ChkBox_AddMark->setEnabled(study);
    // The box must not stay ticked once the study is over. With signals blocked the toggled
    // handler doesn't run, which avoids entering this method again from within itself, so add_mode
    // has to be reset by hand here.
    if (!study && ChkBox_AddMark->isChecked()) {
        const QSignalBlocker block(ChkBox_AddMark);
        ChkBox_AddMark->setChecked(false);
        Mng_GamePlay->add_mode = -1;
    }
    // Marks can be wiped by the holder; the others follow through the notice.
    Btn_ClearMark->setEnabled(study && !Mng_GamePlay->Add_Marks.isEmpty());
}

// ---- start and end

void TFrameCCHSPlayRoom::wire_ReviewMng()
{
    // The holder's own study moves and marks go out through the handler.
    Mng_GamePlay->on_ReviewMove = [this](const QPoint &s, const QPoint &d) {
        set_ButtonOpe();
        if (Host && Host->cchsTrsBean())
            Host->cchsTrsBean()->dts_CChsAppMoveStone_FP(Room_Num, s, d);
    };
    Mng_GamePlay->on_ReviewMark = [this](const QPoint &p, const QString &text) {
        set_ButtonOpe();
        if (Host && Host->cchsTrsBean())
            Host->cchsTrsBean()->dts_CChsAppAddMark_FP(Room_Num, p, text);
    };
}

// Common start for the owner's click and for the notice; it sends nothing itself. Without a room
// it returns with Is_Discuss still false, and that is how a caller can tell that no review began.
void TFrameCCHSPlayRoom::begin_Review()
{
    if (!USER_ROOM) {
        // Never closed inside the message's own call: the tab goes after it returned.
        if (Host)
            Host->post_CloseRoom(Room_Num);
        return;
    }
    // The callbacks are assigned, not connected, so wiring them again for a later review replaces
    // the old ones and a move still goes out once.
    wire_ReviewMng();
    // Has to come before show_ReviewTools, which reads it.
    Is_Discuss = true;
    show_ReviewTools();
    Mng_GamePlay->fupan_Begin();
    place_PlayerPanels();
    // Each review starts with the right in the room owner's hands.
    DisChg_Usid = USER_ROOM->user_id;
    Label_ChgUsNick->setText(USER_ROOM->user_nickname);
    // Asking for the owner is the same as asking for the holder at this point, because the owner's
    // id was just stored as the holder's.
    Mng_GamePlay->Is_ChgDiscuss = is_SelfRMOwner();
    set_ButtonOpe();
    if (Host)
        Host->update_FormCaption();
}

void TFrameCCHSPlayRoom::Btn_BgDiscussClick()
{
    // Repeats the conditions that enable the button, so a click that arrives after the state
    // changed does nothing.
    if (!is_SelfRMOwner() || !Is_CanDiscuss || Is_Discuss || Is_InGaming)
        return;
    begin_Review();
    // The start is announced after it has taken effect here, so the echo finds Is_Discuss set and
    // fp_Begin returns at once.
    if (Is_Discuss && Host && Host->cchsTrsBean())
        Host->cchsTrsBean()->dts_CChsAppStartFP_FP(Room_Num);
}

void TFrameCCHSPlayRoom::fp_Begin()
{
    // The owner's own start comes back as the same notice: nothing to do twice.
    if (Is_Discuss)
        return;
    begin_Review();
}

void TFrameCCHSPlayRoom::fp_RecCanDs()
{
    // The permission concerns the owner alone; for other users the notice changes nothing.
    if (!is_SelfRMOwner())
        return;
    Is_CanDiscuss = true;
    set_ButtonOpe();
    show_ToolBar();
}

// The one way out of a review. The end is sent when notify and send are both true and this user is
// the owner: Btn_DiscussOverClick passes true for both, while fp_End passes false for send and so
// never answers a notice with a message. A second call stops at the Is_Discuss test, which also
// absorbs the echo of the owner's own end.
void TFrameCCHSPlayRoom::end_Review(bool notify, bool send)
{
    if (!Is_Discuss)
        return;
    Is_Discuss = false;
    if (ChkBox_AddMark) {
        // Unticking would otherwise run the toggled handler, and with it set_ReviewButtons, in the
        // middle of the shutdown.
        const QSignalBlocker block(ChkBox_AddMark);
        ChkBox_AddMark->setChecked(false);
    }
    Mng_GamePlay->fupan_End();
    show_ReviewTools();
    set_ButtonOpe();
    if (Host)
        Host->update_FormCaption();
    if (notify && send && is_SelfRMOwner() && Host && Host->cchsTrsBean())
        Host->cchsTrsBean()->dts_CChsAppEndFP_FP(Room_Num);
}

void TFrameCCHSPlayRoom::fp_End(bool notify)
{
    end_Review(notify, false);
}

void TFrameCCHSPlayRoom::Btn_DiscussOverClick()
{
    if (is_SelfRMOwner())
        end_Review(true, true);
}

// ---- steps

bool TFrameCCHSPlayRoom::review_Step(int32_t which)
{
    // Shared by clicks and notices. A false result, which an unknown code gives too, makes the
    // callers skip both refresh and sending.
    TKZCCGMPlayMng &m = *Mng_GamePlay;
    switch (which) {
    case 0: return m.doqp_goStart();
    case 1: return m.doqp_goPres5();
    case 2: return m.doqp_goPres();
    case 3: return m.doqp_goNext();
    case 4: return m.doqp_goNext5();
    case 5: return m.doqp_goEnd();
    default: return false;
    }
}

void TFrameCCHSPlayRoom::Btn_ReviewStepClick(int32_t which)
{
    // The order of the tests counts: review_Step changes the position, so it comes last and runs
    // just for a holder in a running review.
    if (!Is_Discuss || !is_SelfChgDiscuss() || !review_Step(which))
        return;
    set_ButtonOpe();
    TKZCChsTrsBean *b = Host ? Host->cchsTrsBean() : nullptr;
    if (!b)
        return;
    // Read after the step, so the message carries the position reached, not the one left. If the
    // step ends with Index_QPStep at 8, then 8 is sent.
    const int32_t idx = Mng_GamePlay->Index_QPStep;
    // A backward step that leaves the manager in study mode is sent with -1 in place of the game's
    // step index. The mode too is taken after the step. Going to the start carries no index, and
    // the forward steps send idx as it is.
    const int32_t back = Mng_GamePlay->Mng_Mode == TKZCCGMPlayMng::MD_RVSTUDY ? -1 : idx;
    switch (which) {
    case 0: b->dts_CChsAppBKST_FP(Room_Num); break;
    case 1: b->dts_CChsAppBK5_FP(Room_Num, back); break;
    case 2: b->dts_CChsAppBKOne_FP(Room_Num, back); break;
    case 3: b->dts_CChsAppFDOne_FP(Room_Num, idx); break;
    case 4: b->dts_CChsAppFD5_FP(Room_Num, idx); break;
    case 5: b->dts_CChsAppFDED_FP(Room_Num, idx); break;
    default: break;
    }
}

// This and the five step notices below receive no index: the watcher's own manager repeats the
// same step from where it stands. Each notice therefore has to be applied exactly once to stay
// level with the holder.
void TFrameCCHSPlayRoom::fp_goStart()
{
    if (Is_Discuss && !is_SelfChgDiscuss() && review_Step(0))
        set_ButtonOpe();
}

void TFrameCCHSPlayRoom::fp_goPres5()
{
    if (Is_Discuss && !is_SelfChgDiscuss() && review_Step(1))
        set_ButtonOpe();
}

void TFrameCCHSPlayRoom::fp_goPres()
{
    if (Is_Discuss && !is_SelfChgDiscuss() && review_Step(2))
        set_ButtonOpe();
}

void TFrameCCHSPlayRoom::fp_goNext()
{
    if (Is_Discuss && !is_SelfChgDiscuss() && review_Step(3))
        set_ButtonOpe();
}

void TFrameCCHSPlayRoom::fp_goNext5()
{
    if (Is_Discuss && !is_SelfChgDiscuss() && review_Step(4))
        set_ButtonOpe();
}

void TFrameCCHSPlayRoom::fp_goEnd()
{
    if (Is_Discuss && !is_SelfChgDiscuss() && review_Step(5))
        set_ButtonOpe();
}

// ---- study, moves and marks

void TFrameCCHSPlayRoom::Btn_StudyClick()
{
    // do_BeginStudy stands last because it changes the mode; if it refuses, neither the buttons
    // nor the other users hear of it.
    if (!Is_Discuss || !is_SelfChgDiscuss() || !Mng_GamePlay->do_BeginStudy())
        return;
    set_ButtonOpe();
    if (Host && Host->cchsTrsBean())
        Host->cchsTrsBean()->dts_CChsAppStdyBgn_FP(Room_Num);
}

void TFrameCCHSPlayRoom::Btn_RestoreClick()
{
    // Same pattern as the start of the study: the local change must succeed before it is
    // announced.
    if (!Is_Discuss || !is_SelfChgDiscuss() || !Mng_GamePlay->do_EndStudy())
        return;
    set_ButtonOpe();
    if (Host && Host->cchsTrsBean())
        Host->cchsTrsBean()->dts_CChsAppStdyOvr_FP(Room_Num);
}

void TFrameCCHSPlayRoom::Btn_ClearMarkClick()
{
    // With no marks on the board there is nothing to wipe, so no message goes out either.
    if (!Is_Discuss || !is_SelfChgDiscuss() || Mng_GamePlay->Add_Marks.isEmpty())
        return;
    Mng_GamePlay->clear_AddMark();
    set_ButtonOpe();
    if (Host && Host->cchsTrsBean())
        Host->cchsTrsBean()->dts_CChsAppClrMark_FP(Room_Num);
}

// Watcher's side of Btn_StudyClick: the same call on the manager, but nothing is sent.
void TFrameCCHSPlayRoom::fp_BgStudy()
{
    if (Is_Discuss && !is_SelfChgDiscuss() && Mng_GamePlay->do_BeginStudy())
        set_ButtonOpe();
}

void TFrameCCHSPlayRoom::fp_EdStudy()
{
    if (Is_Discuss && !is_SelfChgDiscuss() && Mng_GamePlay->do_EndStudy())
        set_ButtonOpe();
}

// If the manager turns the move down, the marks stay. The buttons need no refresh here, since the
// one that depends on the marks is enabled for the holder alone, who doesn't get past the test.
void TFrameCCHSPlayRoom::fp_RecMoveStone(const QPoint &src, const QPoint &dst)
{
    // The holder's marks went with his move.
    if (Is_Discuss && !is_SelfChgDiscuss() && Mng_GamePlay->dofp_recGoStone(src, dst))
        Mng_GamePlay->clear_AddMark();
}

void TFrameCCHSPlayRoom::fp_RecAddMark(const QPoint &pt, const QString &text)
{
    if (Is_Discuss && !is_SelfChgDiscuss())
        Mng_GamePlay->AddMark_ToBoard(pt, text);
}

void TFrameCCHSPlayRoom::fp_RecClrMark()
{
    if (Is_Discuss && !is_SelfChgDiscuss())
        Mng_GamePlay->clear_AddMark();
}

// ---- the move right

void TFrameCCHSPlayRoom::set_ChgUser(const QString &usid)
{
    // The new id must be stored first, because is_SelfChgDiscuss below compares against it.
    DisChg_Usid = usid;
    const TTenroUserInfo *u = Host ? Host->get_UserInfo_InAll(usid) : nullptr;
    // A user the host doesn't know leaves the name empty, but the right still passes to that id.
    Label_ChgUsNick->setText(u ? u->user_nickname : QString());
    Mng_GamePlay->set_ChgDiscuss(is_SelfChgDiscuss());
    set_ButtonOpe();
}

void TFrameCCHSPlayRoom::MenuUs_UsDisOwnerClick()
{
    // Working on a copy means the id that was checked is also the one set and sent.
    const QString usid = USID_SHOW;
    if (!Is_Discuss || !is_SelfRMOwner() || usid.isEmpty() || usid == DisChg_Usid)
        return;
    if (!Host || !Host->get_UserInfo_InAll(usid))
        return;
    // The right moves here before the message goes out. When the echo arrives, its id already
    // equals DisChg_Usid and fp_SelChgUser stops there.
    set_ChgUser(usid);
    if (Host->cchsTrsBean())
        Host->cchsTrsBean()->dts_CChsAppSelDsChgUs_FP(Room_Num, usid);
}

void TFrameCCHSPlayRoom::fp_SelChgUser(const QString &usid)
{
    // The owner's own hand-over comes back as this notice: already done.
    if (!Is_Discuss || usid.isEmpty() || usid == DisChg_Usid)
        return;
    const TTenroUserInfo *u = Host ? Host->get_UserInfo_InAll(usid) : nullptr;
    // An unknown user is ignored altogether, so the holder and the name shown stay as they were.
    if (!u)
        return;
    set_ChgUser(usid);
    // The owner gets the new holder but no chat line about it.
    if (is_SelfRMOwner())
        return;
    // The review is now this user's to lead: its buttons are on the tool bar.
    if (is_SelfChgDiscuss())
        show_ToolBar();
    // The nickname is escaped before it goes into the HTML, so a name such as "<b>" appears as
    // typed instead of changing the markup.
    add_ChatMsg(
        QStringLiteral("<div width=\"100%\" align=\"left\">")
        + TTenroUtils::get_HtmlSystemInfoClipStr(u->user_nickname.toHtmlEscaped(), QStringLiteral("#800000"), true)
        + TTenroUtils::get_HtmlSystemInfoClipStr(QStringLiteral("&nbsp;&nbsp;")
                                                     + tenroText("MSG_BESELEDFUPAN").toHtmlEscaped(),
                                                 QStringLiteral("#0000ff"), false)
        + QStringLiteral("</div>"));
}

void TFrameCCHSPlayRoom::Btn_RecPowerClick()
{
    // An owner who already holds the right has nothing to take back. The button stays enabled in
    // that case, so this test is what stops the click.
    if (!Is_Discuss || !is_SelfRMOwner() || is_SelfChgDiscuss())
        return;
    // Local change first again, so the echo finds the owner as holder in fp_OwnRecDsPower and ends
    // there.
    set_ChgUser(USER_ROOM->user_id);
    if (Host && Host->cchsTrsBean())
        Host->cchsTrsBean()->dts_CChsAppWDChgPower_FP(Room_Num);
}

void TFrameCCHSPlayRoom::fp_OwnRecDsPower()
{
    // Also covers the case where the owner holds the right already, which keeps the chat line from
    // appearing without a real change.
    if (!Is_Discuss || !USER_ROOM || DisChg_Usid == USER_ROOM->user_id)
        return;
    set_ChgUser(USER_ROOM->user_id);
    if (!is_SelfRMOwner())
        add_ChatMsg(TTenroUtils::get_HtmlSystemInfoString(tenroText("MSG_RMOWNERRCFPPW").toHtmlEscaped(),
                                                          QStringLiteral("#0000ff")));
}

// ---- entering while the review runs

void TFrameCCHSPlayRoom::review_Entry(const TKZCChsGameRuleInfo &rule, const KZCCMovPsList &moves,
                                      const QString &rdnick, const QString &bknick, int32_t rdlev, int32_t bklev,
                                      const QString &ovrst, const QString &ownerid, const QString &chgusid)
{
    // Runs first because it sets up the room and the finished game; USER_ROOM is tested after it,
    // not before.
    ini_RmInfo_OVR(rule, moves, rdnick, bknick, rdlev, bklev, ovrst, ownerid);
    if (!USER_ROOM) {
        if (Host)
            Host->post_CloseRoom(Room_Num);
        return;
    }
    // The manager's record is filled here, ahead of the fupan_Mid_ calls that the two entry
    // methods make on it afterwards.
    fill_GameRecord(Mng_GamePlay->Manul_Chs);
    wire_ReviewMng();
    Is_Discuss = true;
    place_PlayerPanels();
    show_ReviewTools();
    // Unlike at a fresh start, the holder comes from the caller and may be someone other than the
    // owner.
    DisChg_Usid = chgusid;
    const TTenroUserInfo *u = Host ? Host->get_UserInfo_InAll(chgusid) : nullptr;
    Label_ChgUsNick->setText(u ? u->user_nickname : QString());
    if (Host)
        Host->update_FormCaption();
}

// Entry into a review that is stepping through the game. The shared part comes first, then the
// manager is put at stdx, and the buttons are set last because they depend on the manager's mode
// and on who holds the right.
void TFrameCCHSPlayRoom::ini_RmInfo_FPSingle(const TKZCChsGameRuleInfo &rule, const KZCCMovPsList &moves,
                                             const QString &rdnick, const QString &bknick, int32_t rdlev, int32_t bklev,
                                             const QString &ovrst, const QString &ownerid, const QString &chgusid,
                                             int32_t stdx)
{
    review_Entry(rule, moves, rdnick, bknick, rdlev, bklev, ovrst, ownerid, chgusid);
    // Still false when review_Entry found no room and asked for the tab to be closed; the manager
    // is then left alone.
    if (!Is_Discuss)
        return;
    Mng_GamePlay->fupan_Mid_Single(stdx);
    Mng_GamePlay->Is_ChgDiscuss = is_SelfChgDiscuss();
    set_ButtonOpe();
}

// Entry while a study is open: besides the step stdx, the manager gets the study's moves and
// marks, so a latecomer can start from what the others have in front of them.
void TFrameCCHSPlayRoom::ini_RmInfo_FUStudy(const TKZCChsGameRuleInfo &rule, const KZCCMovPsList &moves,
                                            const QString &rdnick, const QString &bknick, int32_t rdlev, int32_t bklev,
                                            const QString &ovrst, const QString &ownerid, const QString &chgusid,
                                            int32_t stdx, const KZCCMovPsList &stdyrec, const QList<KZCC_MARK> &mkrec)
{
    review_Entry(rule, moves, rdnick, bknick, rdlev, bklev, ovrst, ownerid, chgusid);
    if (!Is_Discuss)
        return;
    Mng_GamePlay->fupan_Mid_Study(stdx, stdyrec, mkrec);
    Mng_GamePlay->Is_ChgDiscuss = is_SelfChgDiscuss();
    set_ButtonOpe();
}

// ---- the study window on the game

void TFrameCCHSPlayRoom::Btn_RStudyClick()
{
    // The decision is left to can_StudyRoomGame, which is told whether a review is on and whether
    // this user is a player in a game still running.
    if (!can_StudyRoomGame(Is_Discuss, is_InPlyGming() && is_SelfGmUser()))
        return;
    show_StudyDlg();
}

void TFrameCCHSPlayRoom::show_StudyDlg()
{
    if (!Host)
        return;
    // A separate record is filled for the window, so the manager's own Manul_Chs is not what gets
    // handed over.
    TKZCCQiPu rec;
    fill_GameRecord(rec);
    Host->toShowStudyDlg_CC(rec, Room_Num, is_CanDgmMsg, Now_QPNumID, -1);
}

// Returns the study window if it shows this very game, otherwise null. Both numbers must match: a
// window opened on game 3 of this room is not fed the moves of game 4.
TDlgCChsQPStudy *TFrameCCHSPlayRoom::followed_StudyDlg() const
{
    TDlgCChsQPStudy *dlg = Host ? Host->get_CChsStudyDlg() : nullptr;
    return dlg && dlg->Room_Num == Room_Num && dlg->Now_QPNumID == Now_QPNumID ? dlg : nullptr;
}

// Passes a move on to the study window; without a matching window it does nothing, so callers
// needn't check first.
void TFrameCCHSPlayRoom::follow_Study(const QPoint &src, const QPoint &dst)
{
    if (TDlgCChsQPStudy *dlg = followed_StudyDlg())
        dlg->doRfsh_GoStep(src, dst);
}

void TFrameCCHSPlayRoom::follow_StudyRegRet()
{
    if (TDlgCChsQPStudy *dlg = followed_StudyDlg())
        dlg->doRfsh_RegRet();
}
