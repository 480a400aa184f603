/*
 * Runs the shared review of a game and the questions about a rematch. The room owner opens and
 * closes the review and lends or takes back the power to steer it. The holder's tool bar drives
 * the game manager through its go_ calls, and steps received from the room are replayed through
 * the go_Rec calls. A rematch question is asked after the current message, answered with a request
 * chosen by its kind, and started by the owner once the challenger agrees. Is_Discuss and the
 * manager's Is_DiscussOwner gate the review; REGM_STUS, REGM_Asking and Game_Serial keep a
 * question tied to its game.
 */
#include "CFramePlayGoRoom.h"

#include "CKZImgGdiBitBtn.h"
#include "CTenroContext.h"
#include "CTenroLangKey.h"
#include "CTenroGamePlayManager.h"
#include "CTenroUserOBJ.h"
#include "CTenroUtils.h"
#include "IGoPlayRoomHost.h"
#include "IRoomFrameHost.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>

namespace frameplaygo_review {

// Empty while no own user is set, and callers have to reckon with that.
QString ownId()
{
    const TTenroUserInfo *u = tenroCtx().USER_INFO;
    return u ? u->user_id : QString();
}

QString ownNick()
{
    const TTenroUserInfo *u = tenroCtx().USER_INFO;
    return u ? u->user_nickname : QString();
}

bool isOwner(const TFramePlayGoRoom &f)
{
    // Without the test for an empty id, a missing own user would match an owner whose id is empty
    // too.
    const QString me = ownId();
    return f.USER_ROOM && !me.isEmpty() && f.USER_ROOM->user_id == me;
}

// The own user steers the review.
bool holdsPower(const TFramePlayGoRoom &f)
{
    // Tested by the tool bar handlers before they touch the board. Being the room owner is not
    // enough once the power has been passed on.
    return f.Is_Discuss && f.manager()->Is_DiscussOwner;
}

// Steps of the power holder are replayed on every board of the review, also on one that has
// just taken the power: a step sent before the hand-over reached the others too.
bool follows(const TFramePlayGoRoom &f)
{
    return f.Is_Discuss;
}

// Question texts of the rematch kinds 1 to 5.
const char *reGameText(int32_t kind)
{
    // A null result also serves as the test for an unknown kind, before any rematch state is
    // changed.
    switch (kind) {
    case 1:
    case 5: return LANG_KEY("MSG_REGM_BWTRS");
    case 2: return LANG_KEY("MSG_REGM_BWSAME");
    case 3: return LANG_KEY("MSG_REGM_OTHERYD");
    case 4: return LANG_KEY("MSG_REGM_SELFYD");
    default: return nullptr;
    }
}

// The room owner's answer request of a kind; the challenger's is the next id.
int32_t reGameAnswerTrs(int32_t kind)
{
    // Kind 3 gives 1922 for the owner and so 1923 for the challenger. Zero means no request exists
    // and nothing is sent.
    switch (kind) {
    case 1:
    case 5: return 1902;
    case 2: return 1912;
    case 3:
    case 4: return 1922;
    default: return 0;
    }
}

} // namespace frameplaygo_review

namespace pgreview = frameplaygo_review;

// ---------------------------------------------------------------- permission, begin and end

void TFramePlayGoRoom::set_IsCanDiscuss(bool iscan)
{
    // Kept for Btn_BgDiscussClick, which refuses to open a review without it.
    is_candiscuss = iscan;
    set_ButtonOpe();
}

void TFramePlayGoRoom::fupan_RecCanDiscuss()
{
    set_IsCanDiscuss(true);
}

// The single switch for both directions: the owner's buttons and the received messages end up
// here. Only the owner's copy sends the change on, so a receiver does not answer a message with
// another one.
void TFramePlayGoRoom::set_ToDiscuss(bool isdis)
{
    // A repeated message or a second click changes nothing and sends nothing. It also lets the
    // rematch code call this with false whether or not a review is on.
    if (Is_Discuss == isdis)
        return;
    Timer_Cal->stop();
    Is_Discuss = isdis;
    set_PanelBtmSkin();
    // Without a record the board stays as it is; the review is on for the others regardless.
    if (isdis)
        Mng_GamePlay->set_ToDiscuss();
    else
        Mng_GamePlay->set_DiscussOver();
    // Cleared for everyone, at the begin and at the end, before the owner alone gets it back. A
    // review thus starts with one holder, whoever had the power in the last one.
    Mng_GamePlay->set_IsDiscussOwner(false);
    Mark_BtnMode = MARKMODE_ALTERNATE;
    if (USER_ROOM) {
        if (pgreview::isOwner(*this)) {
            fupan_NtSdToDiscuss(isdis);
            if (isdis) {
                Mng_GamePlay->set_IsDiscussOwner(true);
                Label_ChgUsNick->setText(pgreview::ownNick());
            }
        } else if (isdis) {
            Label_ChgUsNick->setText(USER_ROOM->user_nickname);
        }
    }
    set_ButtonOpe();
    if (Host)
        Host->update_FormCaption();
}

void TFramePlayGoRoom::fupan_NtSdToDiscuss(bool isdis)
{
    send_Room(isdis ? 2301 : 2302);
}

void TFramePlayGoRoom::fupan_RecToDiscuss(bool isdis)
{
    set_ToDiscuss(isdis);
}

void TFramePlayGoRoom::Btn_BgDiscussClick()
{
    const int32_t m = Mng_GamePlay->Now_Mod;
    // Besides ownership and permission, the game must not be in play or in counting.
    if (!pgreview::isOwner(*this) || !is_candiscuss || m == PLAYMOD_PLAY || m == PLAYMOD_CALC)
        return;
    set_ToDiscuss(true);
}

void TFramePlayGoRoom::Btn_DiscussOverClick()
{
    if (pgreview::isOwner(*this))
        set_ToDiscuss(false);
}

// ---------------------------------------------------------------- the power

void TFramePlayGoRoom::fupan_NtSdToSendPower(const QString &usid)
{
    // The owner cannot name himself here; taking the power back goes through Btn_RecPowerClick and
    // its own message.
    if (!pgreview::isOwner(*this) || !Is_Discuss || usid.isEmpty() || usid == pgreview::ownId())
        return;
    send_Room(2314, {usid});
    // The owner's board changes through the same handler as the receivers', so label, power and
    // chat line come out alike.
    fupan_RecToOwnDiscuss(usid);
}

void TFramePlayGoRoom::MenuUs_UsDisOwnerClick()
{
    fupan_NtSdToSendPower(USID_SHOW);
}

// Moves the power to the named user. Each room compares the id with its own: the one that matches
// gains the power, the others give it up, which also takes it from the former holder.
void TFramePlayGoRoom::fupan_RecToOwnDiscuss(const QString &usid)
{
    if (!Is_Discuss || usid.isEmpty())
        return;
    QString nick;
    if (usid != pgreview::ownId()) {
        IRoomFrameHost *h = get_FrameHost();
        if (const TTenroUserInfo *u = h ? h->get_UserInfo_InAll(usid) : nullptr)
            Label_ChgUsNick->setText(u->user_nickname);
        nick = Label_ChgUsNick->text();
        Mng_GamePlay->set_IsDiscussOwner(false);
    } else {
        nick = pgreview::ownNick();
        Label_ChgUsNick->setText(nick);
        Mng_GamePlay->set_IsDiscussOwner(true);
    }
    set_ButtonOpe();
    // Nickname and text are escaped because the line is built as markup.
    add_ChatMsg(QStringLiteral("<div width=\"100%\" align=\"left\">")
                + TTenroUtils::get_HtmlSystemInfoClipStr(nick.toHtmlEscaped(), QStringLiteral("#800000"), true)
                + TTenroUtils::get_HtmlSystemInfoClipStr(QStringLiteral("&nbsp;&nbsp;")
                                                             + tenroText("MSG_BESELEDFUPAN").toHtmlEscaped(),
                                                         QStringLiteral("#0000ff"), false)
                + QStringLiteral("</div>"));
}

void TFramePlayGoRoom::Btn_RecPowerClick()
{
    // With the power already in the owner's hands there is nothing to take back, so no message
    // goes out.
    if (!pgreview::isOwner(*this) || !Is_Discuss || Mng_GamePlay->Is_DiscussOwner)
        return;
    Mng_GamePlay->set_IsDiscussOwner(true);
    Label_ChgUsNick->setText(pgreview::ownNick());
    set_ButtonOpe();
    fupan_NtSdToRecPower();
}

void TFramePlayGoRoom::fupan_NtSdToRecPower()
{
    send_Room(2315);
}

void TFramePlayGoRoom::fupan_RecUsOwnerRecPower()
{
    // The owner took the power himself; his own copy changes nothing.
    if (!Is_Discuss || pgreview::isOwner(*this))
        return;
    // The receiver may be the very user who held the power, so it is cleared without asking who
    // had it.
    Mng_GamePlay->set_IsDiscussOwner(false);
    if (USER_ROOM)
        Label_ChgUsNick->setText(USER_ROOM->user_nickname);
    set_ButtonOpe();
    add_ChatMsg(TTenroUtils::get_HtmlSystemInfoString(tenroText("MSG_RMOWNERRCFPPW").toHtmlEscaped(),
                                                      QStringLiteral("#0000ff")));
}

// ---------------------------------------------------------------- steps of the power holder, followed

void TFramePlayGoRoom::fupan_RecDSGoPres()
{
    // This and the handlers below call the go_Rec side of the manager, while the own buttons use
    // go_Start, go_Pres and the like. A step that arrives outside a review is dropped.
    if (pgreview::follows(*this))
        Mng_GamePlay->go_RecPres();
}

void TFramePlayGoRoom::fupan_RecDSGoPres5()
{
    if (pgreview::follows(*this))
        Mng_GamePlay->go_RecPres5();
}

void TFramePlayGoRoom::fupan_RecDSGoStart()
{
    if (pgreview::follows(*this))
        Mng_GamePlay->go_RecStart();
}

void TFramePlayGoRoom::fupan_RecDSGoNext()
{
    if (pgreview::follows(*this))
        Mng_GamePlay->go_RecNext();
}

void TFramePlayGoRoom::fupan_RecDSGoNext5()
{
    if (pgreview::follows(*this))
        Mng_GamePlay->go_RecNext5();
}

void TFramePlayGoRoom::fupan_RecDSGoJump(int32_t stdx)
{
    if (pgreview::follows(*this))
        Mng_GamePlay->go_RecJump(stdx);
}

void TFramePlayGoRoom::fupan_RecDSToStudyPlay()
{
    if (pgreview::follows(*this))
        Mng_GamePlay->go_RecSetStudyPlay();
}

void TFramePlayGoRoom::fupan_RecDSToStudyOnly()
{
    if (pgreview::follows(*this))
        Mng_GamePlay->go_RecSetStudyOnly();
}

void TFramePlayGoRoom::fupan_RecDSAddStone(int32_t posx, int32_t posy, int32_t stcol)
{
    if (pgreview::follows(*this))
        Mng_GamePlay->go_RecAddStone(posx, posy, stcol);
}

void TFramePlayGoRoom::fupan_RecDSAddMark(int32_t posx, int32_t posy, QChar mk)
{
    if (pgreview::follows(*this))
        Mng_GamePlay->go_RecAddMark(posx, posy, mk);
}

void TFramePlayGoRoom::fupan_RecDSClrMarks()
{
    if (pgreview::follows(*this))
        Mng_GamePlay->go_RecClrMarks();
}

void TFramePlayGoRoom::fupan_StoneList(const QList<TTenroStone> &strecd)
{
    if (!pgreview::follows(*this))
        return;
    // Added one by one in list order, just as if each stone had come in a message of its own.
    for (const TTenroStone &st : strecd)
        Mng_GamePlay->go_RecAddStone(st.pos_x, st.pos_y, st.st_color);
}

void TFramePlayGoRoom::fupan_MarkList(const QList<Stone_Mark> &mkrecd)
{
    if (!pgreview::follows(*this))
        return;
    for (const Stone_Mark &mk : mkrecd)
        Mng_GamePlay->go_RecAddMark(mk.x, mk.y, mk.adchr);
}

// ---------------------------------------------------------------- the review tool bar

void TFramePlayGoRoom::connect_ReviewControls()
{
    // A second round of connects would run each handler twice per click, so one press on the next
    // button would move two steps.
    if (Review_Connected)
        return;
    Review_Connected = true;
    using B = TKZImgGdiBitBtn;
    const std::pair<TKZImgGdiBitBtn *, void (TFramePlayGoRoom::*)()> btns[] = {
        {Btn_BgDiscuss, &TFramePlayGoRoom::Btn_BgDiscussClick},
        {Btn_DiscussOver, &TFramePlayGoRoom::Btn_DiscussOverClick},
        {Btn_RecPower, &TFramePlayGoRoom::Btn_RecPowerClick},
        {Btn_Study, &TFramePlayGoRoom::Btn_StudyClick},
        {Btn_Restore, &TFramePlayGoRoom::Btn_RestoreClick},
        {Btn_ClearMark, &TFramePlayGoRoom::Btn_ClearMarkClick},
        {Btn_AddBlack, &TFramePlayGoRoom::Btn_AddBlackClick},
        {Btn_AddWhite, &TFramePlayGoRoom::Btn_AddWhiteClick},
        {Btn_AddCht, &TFramePlayGoRoom::Btn_AddChtClick},
        {Btn_AddNum, &TFramePlayGoRoom::Btn_AddNumClick},
        {Btn_BKWTTrs, &TFramePlayGoRoom::Btn_BKWTTrsClick},
        {Btn_goStart, &TFramePlayGoRoom::Btn_goStartClick},
        {Btn_goPres, &TFramePlayGoRoom::Btn_goPresClick},
        {Btn_goPres5, &TFramePlayGoRoom::Btn_goPres5Click},
        {Btn_goNext, &TFramePlayGoRoom::Btn_goNextClick},
        {Btn_goNext5, &TFramePlayGoRoom::Btn_goNext5Click},
        {Btn_goEnd, &TFramePlayGoRoom::Btn_goEndClick},
        {Btn_goJump, &TFramePlayGoRoom::Btn_goJumpClick},
    };
    // The handler is copied into the lambda under its own name, since a structured binding cannot
    // be captured directly before C++20.
    for (const auto &[b, handler] : btns)
        connect(b, &B::clicked, this, [this, handler = handler] { (this->*handler)(); });
    // Back and forward step again on a double click; start and end need no second step.
    for (TKZImgGdiBitBtn *b : {Btn_goPres5, Btn_goPres, Btn_goNext, Btn_goNext5})
        b->set_DblClickAsClick(true);
    // The five input buttons stay pressed while their mode holds.
    for (TKZImgGdiBitBtn *b : {Btn_BKWTTrs, Btn_AddBlack, Btn_AddWhite, Btn_AddNum, Btn_AddCht})
        b->set_s_AlowDown(true);
    // Matches MARKMODE_ALTERNATE, the mode set_ToDiscuss sets.
    Btn_BKWTTrs->set_Down(true);
    // Qt emits clicked for the user's clicks but not for setChecked(), so code that checks one of
    // these buttons must call the handler itself, as pickMarkMode does.
    connect(Rbt_BKFirst, &QRadioButton::clicked, this, [this] { Rbt_BKFirstClick(); });
    connect(Rbt_WTFirst, &QRadioButton::clicked, this, [this] { Rbt_WTFirstClick(); });
}

void TFramePlayGoRoom::Btn_goStartClick()
{
    if (pgreview::holdsPower(*this))
        Mng_GamePlay->go_Start(true);
}

void TFramePlayGoRoom::Btn_goPresClick()
{
    if (pgreview::holdsPower(*this))
        Mng_GamePlay->go_Pres(true);
}

void TFramePlayGoRoom::Btn_goPres5Click()
{
    if (pgreview::holdsPower(*this))
        Mng_GamePlay->go_Pres5();
}

void TFramePlayGoRoom::Btn_goNextClick()
{
    if (pgreview::holdsPower(*this))
        Mng_GamePlay->go_Next(true);
}

void TFramePlayGoRoom::Btn_goNext5Click()
{
    if (pgreview::holdsPower(*this))
        Mng_GamePlay->go_Next5();
}

void TFramePlayGoRoom::Btn_goEndClick()
{
    if (pgreview::holdsPower(*this))
        Mng_GamePlay->go_End();
}

void TFramePlayGoRoom::Btn_goJumpClick()
{
    if (!pgreview::holdsPower(*this))
        return;
    bool ok = false;
    // " 12 " gives 12, while an empty field or "12a" leaves ok false and the board where it is.
    // The number's range is not tested here.
    const int32_t n = Edit_GoJump->text().trimmed().toInt(&ok);
    if (ok)
        Mng_GamePlay->go_ToNum(n);
}

// Goes from the review to trial play. Possible only from PLAYMOD_DISCUSS, so a click during trial
// play does not start it over.
void TFramePlayGoRoom::Btn_StudyClick()
{
    if (!pgreview::holdsPower(*this) || Mng_GamePlay->Now_Mod != PLAYMOD_DISCUSS)
        return;
    Mng_GamePlay->set_ToStudyPlay();
    // The manager's mode tells whether the change took place; if not, the buttons stay as they
    // were.
    if (Mng_GamePlay->Now_Mod != PLAYMOD_STUDYPLAY)
        return;
    (Mng_GamePlay->Is_BlackTurn ? Rbt_BKFirst : Rbt_WTFirst)->setChecked(true);
    // pickMarkMode switches the next colour only while both of these are enabled.
    Rbt_BKFirst->setEnabled(true);
    Rbt_WTFirst->setEnabled(true);
    set_ButtonOpe();
    // Trial play starts with alternating stones.
    Mark_BtnMode = MARKMODE_ALTERNATE;
    for (TKZImgGdiBitBtn *b : {Btn_BKWTTrs, Btn_AddBlack, Btn_AddWhite, Btn_AddNum, Btn_AddCht})
        b->set_Down(b == Btn_BKWTTrs);
}

// The way back from trial play; in any other mode the click has no effect.
void TFramePlayGoRoom::Btn_RestoreClick()
{
    if (!pgreview::holdsPower(*this) || Mng_GamePlay->Now_Mod != PLAYMOD_STUDYPLAY)
        return;
    Mng_GamePlay->set_ToStudyOnly();
    set_ButtonOpe();
}

void TFramePlayGoRoom::Btn_ClearMarkClick()
{
    if (pgreview::holdsPower(*this))
        Mng_GamePlay->clear_Marks(true);
}

namespace frameplaygo_review {

// One of the five input buttons chosen: it stays pressed, the others come up.
void pickMarkMode(TFramePlayGoRoom &f, TKZImgGdiBitBtn *btn, int32_t mkmd)
{
    if (!holdsPower(f))
        return;
    // Choosing the current mode again must not release its button, so it is pressed once more and
    // the manager is not told anew.
    if (f.Mark_BtnMode == mkmd) {
        btn->set_Down(true);
        return;
    }
    f.Mark_BtnMode = mkmd;
    f.manager()->set_MarkMode(mkmd);
    for (TKZImgGdiBitBtn *b : {f.Btn_BKWTTrs, f.Btn_AddBlack, f.Btn_AddWhite, f.Btn_AddNum, f.Btn_AddCht})
        b->set_Down(b == btn);
    // After stones of one colour the other colour is next.
    if ((mkmd == MARKMODE_BLACK || mkmd == MARKMODE_WHITE) && f.Rbt_BKFirst->isEnabled()
        && f.Rbt_WTFirst->isEnabled()) {
        // After MARKMODE_BLACK this is false, so the White button is checked and Is_BlackTurn
        // becomes false: White goes next.
        const bool blackNext = mkmd == MARKMODE_WHITE;
        (blackNext ? f.Rbt_BKFirst : f.Rbt_WTFirst)->setChecked(true);
        // Called by hand because checking the button in code does not emit clicked.
        if (blackNext)
            f.Rbt_BKFirstClick();
        else
            f.Rbt_WTFirstClick();
    }
}

} // namespace frameplaygo_review

void TFramePlayGoRoom::Btn_AddBlackClick()
{
    pgreview::pickMarkMode(*this, Btn_AddBlack, MARKMODE_BLACK);
}

void TFramePlayGoRoom::Btn_AddWhiteClick()
{
    pgreview::pickMarkMode(*this, Btn_AddWhite, MARKMODE_WHITE);
}

void TFramePlayGoRoom::Btn_AddChtClick()
{
    pgreview::pickMarkMode(*this, Btn_AddCht, MARKMODE_LETTER);
}

void TFramePlayGoRoom::Btn_AddNumClick()
{
    pgreview::pickMarkMode(*this, Btn_AddNum, MARKMODE_NUMBER);
}

void TFramePlayGoRoom::Btn_BKWTTrsClick()
{
    pgreview::pickMarkMode(*this, Btn_BKWTTrs, MARKMODE_ALTERNATE);
}

void TFramePlayGoRoom::Rbt_BKFirstClick()
{
    // Sets the colour to move in trial play only; elsewhere Is_BlackTurn belongs to the game or
    // its record and is left alone.
    if (pgreview::holdsPower(*this) && Mng_GamePlay->Now_Mod == PLAYMOD_STUDYPLAY)
        Mng_GamePlay->Is_BlackTurn = true;
}

void TFramePlayGoRoom::Rbt_WTFirstClick()
{
    if (pgreview::holdsPower(*this) && Mng_GamePlay->Now_Mod == PLAYMOD_STUDYPLAY)
        Mng_GamePlay->Is_BlackTurn = false;
}

// ---------------------------------------------------------------- rematch

void TFramePlayGoRoom::dotrs_RecQueryReGame(int32_t kind)
{
    // A kind the server does not have is dropped: nothing asked, nothing sent, nobody forgotten.
    if (!pgreview::reGameText(kind))
        return;
    // Old answers are cleared and REGM_Asking is set at once, not when the dialog opens. An answer
    // that arrives in between is then held back instead of being handled too early.
    REGM_STUS = -1;
    REGM_Asking = true;
    REGM_RivalAns = -1;
    // Asked after the message that brought it: the messages behind it go on while it is open.
    const int32_t game = Game_Serial;
    // The question may run after the room is gone; the guarded pointer turns null then and the
    // call ends before touching a member.
    const QPointer<TFramePlayGoRoom> self(this);
    const auto ask = [this, self, kind, game] {
        if (!self)
            return;
        // Another game has begun since the question came, so it is no longer asked. The flag must
        // still fall, or later answers would be held back for good.
        if (Game_Serial != game) {
            REGM_Asking = false;
            return;
        }
        ask_ReGame(kind);
    };
    // Without a run_Later hook the question is asked right away, inside the message.
    if (run_Later)
        run_Later(ask);
    else
        ask();
}

// Asks the user and then settles the answer. Other messages are handled while the dialog is open,
// so both the room and the game are checked again afterwards.
void TFramePlayGoRoom::ask_ReGame(int32_t kind)
{
    const QPointer<TFramePlayGoRoom> self(this);
    const int32_t game = Game_Serial;
    const bool accepted = show_ReGameQueryDlg(kind);
    // Comes before any member is used, as the room may have been deleted while the dialog was
    // open.
    if (!self)
        return;
    REGM_Asking = false;
    if (Game_Serial != game)
        return;
    // Set before the answer is sent: dotrs_RspReGame takes the request id from it and sends
    // nothing while it is negative.
    REGM_STUS = kind;
    dotrs_RspReGame(accepted);
    // Must follow the sending, which needs both seats filled. By refusing, the owner frees the
    // challenger's seat and closes the question.
    if (!accepted && pgreview::isOwner(*this)) {
        USER_CHALLENGER.reset();
        REGM_STUS = -1;
    }
    // The challenger answered while the owner's own question was open.
    if (REGM_RivalAns >= 0) {
        // The held answer is cleared before it is replayed, and REGM_Asking is false by now, so it
        // is handled this time. Kind 2 accepted by both sends 1912 with "1" and then 1901 from
        // dotrs_ReqReGm.
        const bool agreed = REGM_RivalAns == 1;
        REGM_RivalAns = -1;
        dotrs_RecRspReGame(agreed);
    }
}

bool TFramePlayGoRoom::show_ReGameQueryDlg(int32_t kind)
{
    const char *key = pgreview::reGameText(kind);
    if (!key)
        return false;
    const QString title = TTenroUtils::get_ReGmQryTitle(get_RoomNum(), tenroText("USPOS_GMRMNMGO"));
    return ask_Query(title, tenroText(key));
}

// Only the two seated users answer; a look-on user leaves at the id test.
void TFramePlayGoRoom::dotrs_RspReGame(bool isaccept)
{
    if (REGM_STUS < 0 || !USER_ROOM || !USER_CHALLENGER)
        return;
    const bool owner = pgreview::isOwner(*this);
    if (!owner && USER_CHALLENGER->user_id != pgreview::ownId())
        return;
    const int32_t trs = pgreview::reGameAnswerTrs(REGM_STUS);
    if (trs == 0)
        return;
    // A challenger refusing kind 2 sends 1913 with "0"; an owner accepting kind 1 sends 1902 with
    // "1".
    send_Room(owner ? trs : trs + 1, {isaccept ? QStringLiteral("1") : QStringLiteral("0")});
}

// Takes the other side's answer. A yes starts the rematch at the owner when he has agreed himself;
// a no ends the game, is written to the result box and frees the challenger's seat.
void TFramePlayGoRoom::dotrs_RecRspReGame(bool isagree)
{
    if (!USER_ROOM)
        return;
    const bool owner = pgreview::isOwner(*this);
    // The owner has not answered his own question yet, so the reply is stored and ask_ReGame plays
    // it back afterwards.
    if (owner && REGM_Asking) {
        REGM_RivalAns = isagree ? 1 : 0;
        return;
    }
    if (isagree && owner && USER_CHALLENGER && REGM_STUS >= 0) {
        dotrs_ReqReGm();
        return;
    }
    // At the challenger a yes only waits for the owner's start.
    if (isagree && !owner)
        return;
    Mng_GamePlay->game_Over();
    // Read before the seat is cleared below, as the pointer may lead into it.
    const TTenroUserInfo *other = owner ? USER_CHALLENGER.get() : USER_ROOM.get();
    const QString line = (other ? other->user_nickname : QString()) + QStringLiteral(" ") + tenroText("MSG_REGM_DENY");
    // As plain text: a nickname is never markup.
    QTextCursor c(Memo_ResultInfo->document());
    c.movePosition(QTextCursor::End);
    // An empty box gets no new block, which would leave a blank first line.
    if (!Memo_ResultInfo->document()->isEmpty())
        c.insertBlock();
    c.insertText(line);
    USER_CHALLENGER.reset();
    REGM_STUS = -1;
    set_ButtonOpe();
}

// The owner's start of the rematch. The review is closed first, so an open one sends its 2302
// ahead of 1901 and the others have left it before the new game begins.
void TFramePlayGoRoom::dotrs_ReqReGm()
{
    if (!pgreview::isOwner(*this))
        return;
    set_ToDiscuss(false);
    send_Room(1901);
    set_GameReAgain();
}

// The receiving side of that start. The owner is left out because he has already reset his own
// room, and a second reset would hit the new game.
void TFramePlayGoRoom::dotrs_RecReGm()
{
    if (!USER_ROOM || !USER_CHALLENGER || pgreview::isOwner(*this))
        return;
    set_ToDiscuss(false);
    set_GameReAgain();
}
