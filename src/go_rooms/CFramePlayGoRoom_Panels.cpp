/*
 * Keeps the displays around the board in step with the room's state: the players' names and faces,
 * clocks, result memo, title and diagrams. A clock update writes each side's figures first and
 * settles the turn colour last, because drawing a side also lights it. Diagrams that arrive during
 * a game wait in List_HdDgm until refresh_UsScmDgm moves them on to List_ShowDgm and the chat, so
 * the end of a game has to call it. User records are copied into the room, which makes pointers
 * into the former copies invalid once the seats are set.
 */
#include "CFramePlayGoRoom.h"

#include "CGoRoomParts.h"
#include "CKZHanvoSmcDgm.h"
#include "CTenroContext.h"
#include "CTenroGamePlayManager.h"
#include "CTenroLangKey.h"
#include "CTenroResourceMIX.h"
#include "CTenroSGFInfo.h"
#include "CTenroUtils.h"
#include "IGoPlayRoomHost.h"

#include <QDateTime>
#include <QLabel>
#include <QLocale>
#include <QPalette>
#include <QPixmap>
#include <QScrollBar>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

namespace frameplaygo_panels {
const QColor CLOCK_ACTIVE(7, 66, 124);
const QColor CLOCK_OVERTIME(198, 0, 0);
const QColor CLOCK_IDLE(128, 128, 128);
const QString MEMO_SEPARATOR = QStringLiteral("----------");

QString K(const char *k)
{
    return tenroText(k);
}

void fill(QWidget *w, const QColor &c)
{
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, c);
    w->setPalette(pal);
    // Without this a plain child widget leaves its background unpainted, and the colour in the
    // palette would not be seen.
    w->setAutoFillBackground(true);
}

// The shapes behind the clocks serve as the store of the turn colour: set_ClockTurnColor reads it
// back from them for the labels.
QColor filled(const QWidget *w)
{
    return w->palette().color(QPalette::Window);
}

// A clock's digits on its turn colour: white on the dark ones (the mover's blue, the overtime
// red), black on the waiting grey, so that they read at either.
void fillClock(QWidget *w, const QColor &bg)
{
    fill(w, bg);
    // The palette is fetched after fill has changed it. An earlier copy would bring the old
    // background back.
    QPalette pal = w->palette();
    // The active blue has a lightness of about 0.26 and the overtime red about 0.39, so both get
    // white digits. The idle grey has 128/255, about 0.502, and gets black ones; a grey just one
    // step darker would turn them white.
    pal.setColor(QPalette::WindowText, bg.lightnessF() < 0.5 ? QColor(Qt::white) : QColor(Qt::black));
    w->setPalette(pal);
}

// One line at the end of the memo, as plain text (names may hold markup characters).
void memoLine(QTextEdit *memo, const QString &line)
{
    // The text is added through a cursor of its own, so a passage the reader has selected is not
    // replaced.
    QTextCursor c(memo->document());
    c.movePosition(QTextCursor::End);
    // An empty document already has its first block; another one would leave a blank line at the
    // top.
    if (!memo->document()->isEmpty())
        c.insertBlock();
    c.insertText(line);
}

// The own record for the own id, else the hall's; null when neither knows the user.
const TTenroUserInfo *findUser(const QString &usid)
{
    const TTenroUserInfo *me = tenroCtx().USER_INFO;
    // The test for an empty id keeps it from matching an own record whose id is still empty.
    if (me && !usid.isEmpty() && me->user_id == usid)
        return me;
    IRoomFrameHost *fh = TTenroFrameInterface::get_FrameHost();
    return fh && !usid.isEmpty() ? fh->get_UserInfo_InAll(usid) : nullptr;
}

// The room owns its copy, so the record stays valid when the hall drops or changes its own. Null
// stays null and marks a free seat.
std::unique_ptr<TTenroUserInfo> copyOf(const TTenroUserInfo *u)
{
    return u ? std::make_unique<TTenroUserInfo>(u) : nullptr;
}
} // namespace frameplaygo_panels

// ---------------------------------------------------------------- player panels

void TFramePlayGoRoom::set_GmUsRmShowInfo(const QString &ownerid_, const QString &rivalid_, const QString &bkusnick_,
                                          const QString &wtusnick_, int32_t bklevel, int32_t wtlevel, bool ownisblack)
{
    using namespace frameplaygo_panels;
    // Callers pass the room's own fields (the seats' ids, the shown names), which change below.
    const QString ownerid = ownerid_, rivalid = rivalid_, bkusnick = bkusnick_, wtusnick = wtusnick_;
    IRoomFrameHost *fh = get_FrameHost();
    // The hall's record, or the own one when the hall does not list the own user.
    auto look = [fh](const QString &id) -> const TTenroUserInfo * {
        if (id.isEmpty())
            return nullptr;
        const TTenroUserInfo *u = fh ? fh->get_UserInfo_InAll(id) : nullptr;
        const TTenroUserInfo *me = tenroCtx().USER_INFO;
        // The hall's record comes first here, the reverse of findUser. The own record is used just
        // when the hall has none and the id is the own one.
        return u ? u : me && me->user_id == id ? me : nullptr;
    };
    // The former records are freed by these two lines. Pointers or references a caller took from
    // them must not be used after this call.
    USER_ROOM = copyOf(look(ownerid));
    USER_CHALLENGER = copyOf(look(rivalid));
    // The first id is black's and the second white's, whoever owns the room: with ownisblack false
    // the rival's id comes first.
    gmusid_fst = ownisblack ? ownerid : rivalid;
    gmusid_sct = ownisblack ? rivalid : ownerid;

    bk_nickname_show = bkusnick;
    wt_nickname_show = wtusnick;
    bk_level_show = bklevel;
    wt_level_show = wtlevel;
    // An empty name leaves the label as it was, although the field above has been emptied.
    if (!bkusnick.isEmpty())
        Label_BlackName->setText(bkusnick + TTenroUtils::get_ParenStr(TTenroUserInfo::getUserLevelString(bklevel)));
    if (!wtusnick.isEmpty())
        Label_WhiteName->setText(wtusnick + TTenroUtils::get_ParenStr(TTenroUserInfo::getUserLevelString(wtlevel)));

    auto face = [this](const TTenroUserInfo *u, bool black) {
        if (!u || !ResMix)
            return;
        const QImage img = ResMix->get_UsFace(u->user_faceid);
        if (!img.isNull())
            (black ? Image_BKFace : Image_WTFace)->setPixmap(QPixmap::fromImage(img));
    };
    // The owner's face goes to the side he plays and the rival's to the other. A free seat or a
    // missing image leaves the picture that is there.
    face(USER_ROOM.get(), ownisblack);
    face(USER_CHALLENGER.get(), !ownisblack);
    Panel_LtTopBaseResize();
    // The room list marks each player's side once the sides are known, on every way in.
    set_UserListGMOrder();
}

void TFramePlayGoRoom::set_UsFace(int32_t faceid, bool isblack)
{
    if (!ResMix)
        return;
    // The resource is asked for by name: a faceid of 12 becomes "U12".
    const QImage img = ResMix->get_UsFace(QStringLiteral("U%1").arg(faceid));
    if (!img.isNull())
        (isblack ? Image_BKFace : Image_WTFace)->setPixmap(QPixmap::fromImage(img));
    Panel_LtTopBaseResize();
}

// ---------------------------------------------------------------- clocks

void TFramePlayGoRoom::show_TimeInfo(bool isall)
{
    (void)isall;
    // Each of these two calls lights its own side and greys the other, so the side to move has to
    // be set after both.
    show_BkTimeInfo();
    show_WtTimeInfo();
    // While a game runs the side to move is lit at once: a count or a pending question stands
    // the clocks, and no tick would come to mark it.
    if (SFRM_TYPE == FRMTP_LOOKON ? LK_GMING : is_InGaming())
        set_ClockTurnColor(cal_RunningSide(), true);
}

void TFramePlayGoRoom::show_BkTimeInfo()
{
    // A main time of 0 or more is shown as hours, minutes and seconds. Below 0 the side is in its
    // periods and the bare seconds appear: base -1 with 30 seconds left reads "30".
    if (Time_BK_Base >= 0)
        Label_BlackTime->setText(get_TimeStrBySecs(Time_BK_Base));
    else if (Time_BK_Sec >= 0)
        Label_BlackTime->setText(QString::number(Time_BK_Sec));
    // A negative count is not written, and the label keeps its last figure.
    if (Time_BK_Ct >= 0)
        Label_BlackSecCout->setText(QString::number(Time_BK_Ct));
    set_ClockTurnColor(STONE_BLACK, true);
}

void TFramePlayGoRoom::show_WtTimeInfo()
{
    if (Time_WT_Base >= 0)
        Label_WhiteTime->setText(get_TimeStrBySecs(Time_WT_Base));
    else if (Time_WT_Sec >= 0)
        Label_WhiteTime->setText(QString::number(Time_WT_Sec));
    if (Time_WT_Ct >= 0)
        Label_WhiteSecCout->setText(QString::number(Time_WT_Ct));
    set_ClockTurnColor(STONE_WHITE, true);
}

void TFramePlayGoRoom::set_ClockTurnColor(int32_t stcol, bool isactive)
{
    using namespace frameplaygo_panels;
    // With no side to move, for example STONE_EMPTY, both clocks keep their colours.
    if (stcol != STONE_BLACK && stcol != STONE_WHITE)
        return;
    const bool black = stcol == STONE_BLACK;
    QWidget *own = black ? Shape_BkTimeBase : Shape_WtTimeBase;
    QWidget *other = black ? Shape_WtTimeBase : Shape_BkTimeBase;
    if (isactive) {
        // Overtime begins below 0: a side with exactly 0 main time is still drawn in the active
        // colour.
        const bool overtime = (black ? Time_BK_Base : Time_WT_Base) < 0;
        fill(own, overtime ? CLOCK_OVERTIME : CLOCK_ACTIVE);
        // Lighting one side puts the other out, so two clocks are never lit together. Switching a
        // side off leaves the other as it is.
        fill(other, CLOCK_IDLE);
    } else {
        fill(own, CLOCK_IDLE);
    }
    // Both labels are coloured again, since either shape may have changed.
    fillClock(Label_BlackTime, filled(Shape_BkTimeBase));
    fillClock(Label_WhiteTime, filled(Shape_WtTimeBase));
}

void TFramePlayGoRoom::show_ClocksStopped()
{
    // After the end no clock is anybody's turn.
    set_ClockTurnColor(STONE_BLACK, false);
    // An inactive call greys one side alone, so stopping takes one for each.
    set_ClockTurnColor(STONE_WHITE, false);
}

// A side lost on time has nothing left: no main time, no seconds, no period, on every screen alike
// (a watcher who came in during a period counted it from his entry and may be seconds behind).
void TFramePlayGoRoom::show_ClockRunOut(int32_t stcol)
{
    const bool black = stcol == STONE_BLACK;
    (black ? Time_BK_Base : Time_WT_Base) = -1;
    (black ? Time_BK_Sec : Time_WT_Sec) = 0;
    (black ? Time_BK_Ct : Time_WT_Ct) = 0;
    // With the main time at -1 the label shows the seconds, so the clock reads a plain 0 and the
    // period count 0.
    if (black)
        show_BkTimeInfo();
    else
        show_WtTimeInfo();
    // The drawing above has just lit this side in the overtime colour; this has to follow to put
    // it out again.
    set_ClockTurnColor(stcol, false);
}

QString TFramePlayGoRoom::get_TimeStrBySecs(int32_t secs)
{
    // Zero and negative values give a plain "0", not 00:00:00.
    if (secs <= 0)
        return QStringLiteral("0");
    const int32_t h = secs / 3600;
    const int32_t m = secs % 3600 / 60;
    const int32_t s = secs % 60;
    // Each part is padded to two digits: 3725 seconds are 1 hour, 2 minutes and 5 seconds, or
    // "01:02:05". From 100 hours on the first part grows wider and is not cut.
    return QStringLiteral("%1:%2:%3")
        .arg(h, 2, 10, QLatin1Char('0'))
        .arg(m, 2, 10, QLatin1Char('0'))
        .arg(s, 2, 10, QLatin1Char('0'));
}

// ---------------------------------------------------------------- result memo

void TFramePlayGoRoom::add_GameInfo(const QString &text)
{
    using namespace frameplaygo_panels;
    memoLine(Memo_ResultInfo, MEMO_SEPARATOR);
    memoLine(Memo_ResultInfo, text);
    // The end is sought after the text is in, so that the newest entry is in view.
    Memo_ResultInfo->verticalScrollBar()->setValue(Memo_ResultInfo->verticalScrollBar()->maximum());
}

void TFramePlayGoRoom::add_GameInfo(const QStringList &lines)
{
    using namespace frameplaygo_panels;
    // An empty list would leave a separator with nothing under it.
    if (lines.isEmpty())
        return;
    memoLine(Memo_ResultInfo, MEMO_SEPARATOR);
    // The lines of a list share one separator and so read as one entry; separate calls would put
    // one before each line.
    for (const QString &l : lines)
        memoLine(Memo_ResultInfo, l);
    Memo_ResultInfo->verticalScrollBar()->setValue(Memo_ResultInfo->verticalScrollBar()->maximum());
}

QStringList TFramePlayGoRoom::get_GameRuleInfoStrs(const TTENROGameRuleInfo *rule) const
{
    using namespace frameplaygo_panels;
    // The empty list for a null rule is ignored by add_GameInfo, so the two can be chained without
    // a test between them.
    if (!rule)
        return {};
    QStringList lines;
    // Any game_type but 2 gets the second text, and in the next line any game_rule but 1 does.
    lines << K(rule->game_type == 2 ? "GAME_TPFDSP" : "GAME_TPCONT");
    lines << K(rule->game_rule == 1 ? "CAP_RULE_CHN" : "CAP_RULE_JPN");
    lines << K("GAME_TIMEBASE") + QStringLiteral(" : ") + QString::number(rule->time_base) + K("GAME_TIMEMINS")
                 + QStringLiteral("; ") + QString::number(rule->time_sec) + K("GAME_TIMESECS") + QLatin1Char(' ')
                 + QString::number(rule->time_count) + K("GAME_COUNTCAP");
    // Take-backs and the orbit rule are mentioned just when they are not permitted.
    if (rule->regt_count <= 0)
        lines << K("GAME_NOTPMTREGRET");
    if (!rule->orbit_judge)
        lines << K("GAME_NOTPMTORBIT");
    if (rule->yield_count > 0) {
        // A count above 9 has no text, and its line is left out.
        const QString hd = get_HandicapStr(rule->yield_count);
        if (!hd.isEmpty())
            lines << hd;
    }
    lines << TTENROGameRuleInfo::get_GmRuleYieldShowStr(rule);
    return lines;
}

// ---------------------------------------------------------------- title

QString TFramePlayGoRoom::get_FrameTitleInfo()
{
    using namespace frameplaygo_panels;
    const QString gap = QStringLiteral("   ");
    QString t = QString::number(get_RoomNum()) + K("USPOS_ROOMHD") + K("CAP_CPGO_AB") + K("USPOS_RMGM") + gap;
    if (Is_Discuss)
        t += K("FMT_FUPAN") + gap;
    // The pairing is shown when both names are there; with one seat still unnamed the title goes
    // without it.
    if (!Label_WhiteName->text().isEmpty() && !Label_BlackName->text().isEmpty())
        t += Label_WhiteName->text() + QString::fromUtf8("【") + K("CAP_WHITE") + QString::fromUtf8("】")
             + QStringLiteral(" VS  ") + Label_BlackName->text() + QString::fromUtf8("【") + K("CAP_BLACK")
             + QString::fromUtf8("】   ");
    const TTENROGameRuleInfo &rule = Mng_GamePlay->Game_Rule;
    // Until a rule with one of these two types is set there are no terms to show, and the title
    // ends here.
    if (rule.game_type == 1 || rule.game_type == 2) {
        t += K(rule.game_type == 2 ? "FMT_GMFD" : "FMT_GMCT") + gap;
        t += get_HandicapStr(rule.yield_count) + gap;
        t += get_YieldInfoStr() + gap;
        const QString &res = Mng_GamePlay->SGF_Info.game_result;
        // A cleared result adds nothing to the title, nor does one of a single character.
        if (res.size() > 1)
            t += TTenroSGFInfo::get_GMResultString(res, rule.game_rule);
    }
    return t;
}

QString TFramePlayGoRoom::get_HandicapStr(int32_t count)
{
    using namespace frameplaygo_panels;
    static const char *const keys[] = {
        LANG_KEY("FMT_YD0"), LANG_KEY("FMT_YD1"), LANG_KEY("FMT_YD2"), LANG_KEY("FMT_YD3"), LANG_KEY("FMT_YD4"),
        LANG_KEY("FMT_YD5"), LANG_KEY("FMT_YD6"), LANG_KEY("FMT_YD7"), LANG_KEY("FMT_YD8"), LANG_KEY("FMT_YD9")};
    // The range is tested before the table is read. 0 has a text of its own; a negative count or
    // one above 9 gives an empty string.
    return count >= 0 && count <= 9 ? K(keys[count]) : QString();
}

QString TFramePlayGoRoom::get_YieldInfoStr() const
{
    return TTENROGameRuleInfo::get_GmRuleYieldShowStr(&Mng_GamePlay->Game_Rule);
}

QString TFramePlayGoRoom::get_NowDatetimeString()
{
    return TTenroUtils::get_LocalDatetimeString(QDateTime::currentDateTime());
}

// ---------------------------------------------------------------- diagrams

void TFramePlayGoRoom::rec_UsScmDgm(const TKZHanvoSmcDgm &dgminfo)
{
    using namespace frameplaygo_panels;
    auto dgm = GoRoomParts::named_Dgm(dgminfo, findUser(dgminfo.sdgm_usid));
    // Nothing distracts the players: a diagram waits for the end of the game.
    if (is_GameOnBoard() || is_LkOnInGming_) {
        List_HdDgm.push_back(std::move(dgm));
        return;
    }
    // The chat line is written just when add_Dgm hands back an entry; on null nothing is
    // announced.
    if (const TKZHanvoSmcDgm *d = GoRoomParts::add_Dgm(List_ShowDgm, std::move(dgm)))
        show_ScmInfoToWeb(*d);
}

void TFramePlayGoRoom::refresh_UsScmDgm()
{
    // The waiting diagrams are moved into a local list and the member is cleared before the loop,
    // so one that arrives while the lines are being written can't disturb it. They are shown in
    // the order in which they came.
    auto held = std::move(List_HdDgm);
    List_HdDgm.clear();
    for (auto &dgm : held)
        if (const TKZHanvoSmcDgm *d = GoRoomParts::add_Dgm(List_ShowDgm, std::move(dgm)))
            show_ScmInfoToWeb(*d);
}

void TFramePlayGoRoom::show_ScmInfoToWeb(const TKZHanvoSmcDgm &dgminfo)
{
    add_ChatMsg(GoRoomParts::dgm_Line(Host, dgminfo));
}

void TFramePlayGoRoom::Show_UsScmDgmDlg(const QString &dgmid)
{
    // The search covers the released diagrams. One still waiting in List_HdDgm can't be opened by
    // its id before the game is over.
    GoRoomParts::show_Dgm(Host, List_ShowDgm, dgmid, get_RoomNum(), is_CanDgmMsg);
}
