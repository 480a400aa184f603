// Test commands of the Go play room: the game-terms dialog, clicks on the board and the room's
// buttons, and a dump of the room's state.
//   terms <field>=<text> ...   sets combo boxes of the shown game-terms dialog (game_road,
//                              game_rule, time_base, time_sec, time_count, stone_col; "first"
//                              and "idx:<n>" pick by position; regret=on allows take-backs,
//                              orbit=on the territory judgement) and presses its agree button;
//                              "terms agree" only agrees; "terms change <field>=<text> ..."
//                              presses the change button in place of the agree button;
//                              "terms cancel" presses its cancel button; "terms escape" and
//                              "terms close" end it by Escape and by a window manager's close;
//                              "terms shown" prints "ui: terms shown=<0|1>", whether it is shown
//   click <x> <y>              a left click on that point of the board of the open play room
//   rclick <x> <y>             the same with the right button (a shared point while counting)
//   enter <room>               asks to enter that room as the hall's room list does
//   press <button>             a click on the room's button of that name (Btn_PassOne, ...)
//   dblpress <button>          a double click on it
//   power <usid>               the owner hands the review power to that user
//   room                       prints "ui: room ..." with the room's state (see below)
#include "CKZUiScript.h"
#include "CQXMForm.h"
#include "CKZWebBSUtil.h"

#include "CFramePlayGoRoom.h"
#include "CKZImgGdiBitBtn.h"
#include "CTenroGamePlayManager.h"
#include "CTenroShowLayerCtrl.h"
#include "dlgfrms/CDialogGameRequest.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QMouseEvent>
#include <QPalette>
#include <QTabWidget>
#include <QTextEdit>
#include <QTextBrowser>
#include <QTreeWidget>

namespace uiscriptplay_detail {
TFramePlayGoRoom *playRoom(TQXMForm *f)
{
    for (int i = 0; i < f->PageControl_Main->count(); ++i)
        if (auto *r = dynamic_cast<TFramePlayGoRoom *>(f->m_Tabs.frame_At(i)))
            return r;
    return nullptr;
}

// A value of the one-line state: blanks become "_".
QString word(QString s)
{
    return s.replace(QLatin1Char(' '), QLatin1Char('_'));
}

QString clock(int32_t base, int32_t sec, int32_t ct)
{
    return QStringLiteral("%1/%2/%3").arg(base).arg(sec).arg(ct);
}

// Which clocks are lit as running ("b", "w", "bw" or "-"): any colour but the waiting grey.
QString litClocks(const TFramePlayGoRoom *r)
{
    const QColor idle(128, 128, 128);
    QString s;
    if (r->Shape_BkTimeBase->palette().color(QPalette::Window) != idle)
        s += QLatin1Char('b');
    if (r->Shape_WtTimeBase->palette().color(QPalette::Window) != idle)
        s += QLatin1Char('w');
    return s.isEmpty() ? QStringLiteral("-") : s;
}

// Whether anything is painted on the board's layer of square marks (the territory judgement,
// the count's marks): what the player sees, not the room's flag.
bool squaresPainted(const TTenroGamePlayManager *m)
{
    const TTenroBoardLayer *l = m->Ctrl_Show ? m->Ctrl_Show->ctl_rctmarks.data() : nullptr;
    if (!l || l->img.isNull())
        return false;
    const QImage img = l->img.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < img.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(img.constScanLine(y));
        for (int x = 0; x < img.width(); ++x)
            if (qAlpha(line[x]) != 0)
                return true;
    }
    return false;
}
} // namespace uiscriptplay_detail

bool TKZUiScript::run_Play(const QString &cmd, const QString &arg)
{
    using namespace uiscriptplay_detail;
    if (cmd == QLatin1String("terms")) {
        TDialogGameRequest *d = uiscript_Shown<TDialogGameRequest>();
        if (arg == QLatin1String("shown")) {
            qInfo("ui: terms shown=%d", d ? 1 : 0);
            return true;
        }
        if (!d) {
            qInfo("ui: terms no dialog shown");
            return true;
        }
        if (uiscript_Shut(d, arg))
            return true;
        const TDialogGameRequest::TRulePage &p =
            d->PageControl1->currentWidget() == d->TbSht_Contest.page ? d->TbSht_Contest : d->TbSht_FriendShip;
        QStringList fields = arg.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (fields == QStringList{QStringLiteral("cancel")}) {
            uiscript_Click(d->Btn_Cancel);
            return true;
        }
        const bool change = !fields.isEmpty() && fields.first() == QLatin1String("change");
        if (change)
            fields.removeFirst();
        if (change && !d->Btn_Edit->isVisible()) {
            qInfo("ui: terms change not possible");
            return true;
        }
        for (const QString &kv : std::as_const(fields)) {
            const QString key = kv.section(QLatin1Char('='), 0, 0), val = kv.section(QLatin1Char('='), 1);
            QComboBox *box = key == QLatin1String("game_road")    ? p.game_road
                             : key == QLatin1String("game_rule")  ? p.game_rule
                             : key == QLatin1String("time_base")  ? p.time_base
                             : key == QLatin1String("time_sec")   ? p.time_sec
                             : key == QLatin1String("time_count") ? p.time_count
                             : key == QLatin1String("stone_col")  ? p.stone_col
                                                                  : nullptr;
            if (key == QLatin1String("regret") || key == QLatin1String("orbit")) {
                (key == QLatin1String("regret") ? p.CkBox_Regret : p.ChkBox_Orbit)
                    ->setChecked(val == QLatin1String("on"));
                continue;
            }
            if (!box)
                continue;
            const int idx = val == QLatin1String("first")           ? 0
                            : val.startsWith(QLatin1String("idx:")) ? val.mid(4).toInt()
                                                                    : box->findText(val);
            if (idx >= 0)
                box->setCurrentIndex(idx);
            else
                qInfo("ui: terms %s has no %s", qUtf8Printable(key), qUtf8Printable(val));
        }
        uiscript_Click(change ? d->Btn_Edit : d->Btn_Agree);
        return true;
    }
    if (cmd == QLatin1String("enter")) {
        m_Form->m_Entry.come_In(arg.toInt());
        return true;
    }
    TFramePlayGoRoom *r = playRoom(m_Form);
    if (cmd == QLatin1String("click") || cmd == QLatin1String("rclick") || cmd == QLatin1String("press")
        || cmd == QLatin1String("dblpress") || cmd == QLatin1String("power") || cmd == QLatin1String("room")) {
        if (!r) {
            qInfo("ui: room none");
            return true;
        }
    } else {
        return false;
    }
    TTenroGamePlayManager *m = r->manager();
    // As a mouse: a window under a modal box gets no click.
    QWidget *modal = QApplication::activeModalWidget();
    const bool blocked = modal && modal != r->window() && !modal->isAncestorOf(r);
    if ((cmd == QLatin1String("click") || cmd == QLatin1String("rclick")) && (!r->isEnabled() || blocked)) {
        // As a mouse: a room that takes no input gets no click.
        qInfo("ui: click not possible");
    } else if (cmd == QLatin1String("click") || cmd == QLatin1String("rclick")) {
        const int32_t x = arg.section(QLatin1Char(' '), 0, 0).toInt(), y = arg.section(QLatin1Char(' '), 1, 1).toInt();
        m->set_Resize();
        const int32_t pre = m->Ctrl_Show->BOARD_PRESIZE;
        const int32_t c = (m->get_BoardImgWidth() - 2 * pre) / qMax(1, m->Go_Road);
        m->ShowCtrl_MouseDown(cmd == QLatin1String("click") ? Qt::LeftButton : Qt::RightButton, pre + x * c + c / 2,
                              pre + y * c + c / 2);
        m->ShowCtrl_MNGMouseUp();
    } else if (cmd == QLatin1String("press") || cmd == QLatin1String("dblpress")) {
        auto *b = r->findChild<TKZImgGdiBitBtn *>(arg);
        if (!b || !b->isEnabled() || blocked)
            qInfo("ui: %s %s not possible", qUtf8Printable(cmd), qUtf8Printable(arg));
        else if (cmd == QLatin1String("press"))
            uiscript_Click(b);
        else
            uiscript_DblClick(b);
    } else if (cmd == QLatin1String("power")) {
        r->fupan_NtSdToSendPower(arg);
    } else {
        // room=<number> type=<2|3> road=<board lines> mode=<board mode> turn=<own turn 0|1> black=<nick> white=<nick>
        // (blanks in names and the result printed as "_")
        // moves=<x,y,colour;...> bk=<main/period/count> wt=<...> bkclk=<clock text/periods text>
        // wtclk=<...> lit=<clocks lit as running: b, w, bw or -> eat=<black's/white's>
        // result=<record result> discuss=<0|1> power=<0|1> orbit=<territory shown on the board: 0|1>
        // squares=<square marks painted on the board: 0|1>
        // judge=<the memo's line before the last>
        // title=<the room's title> wtitle=<the window's title, as the task bar shows it>
        // tail=<the last three memo lines, "|" between>
        // users=<ids in row order> chat=<last line of the chat pane> memo=<last memo line, to the end>
        QStringList mv;
        for (const TTenroStone &s : m->Logic_Board->get_History().stone_id)
            mv << QStringLiteral("%1,%2,%3").arg(s.pos_x).arg(s.pos_y).arg(s.st_color);
        QStringList users;
        for (int i = 0; i < r->ListView_RoomUser->topLevelItemCount(); ++i)
            users << TTenroFrameInterface::doUs_LstVw_getUsid(r->ListView_RoomUser->topLevelItem(i));
        const QStringList memo = r->Memo_ResultInfo->toPlainText().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        const QStringList chat =
            r->SWeb_ChatInfo && r->SWeb_ChatInfo->WebBs_SShow
                ? r->SWeb_ChatInfo->WebBs_SShow->toPlainText().split(QLatin1Char('\n'), Qt::SkipEmptyParts)
                : QStringList();
        qInfo(
            "ui: room=%d type=%d road=%d mode=%d turn=%d black=%s white=%s moves=%s bk=%s wt=%s bkclk=%s/%s wtclk=%s/%s "
            "lit=%s eat=%s/%s result=%s discuss=%d power=%d orbit=%d squares=%d judge=%s title=%s wtitle=%s tail=%s users=%s chat=%s "
            "memo=%s",
            r->get_RoomNum(), r->get_RoomType(), int(m->Go_Road), m->Now_Mod, m->Game_Turn ? 1 : 0,
            qUtf8Printable(word(r->bk_nickname_show)), qUtf8Printable(word(r->wt_nickname_show)),
            qUtf8Printable(mv.join(';')), qUtf8Printable(clock(r->Time_BK_Base, r->Time_BK_Sec, r->Time_BK_Ct)),
            qUtf8Printable(clock(r->Time_WT_Base, r->Time_WT_Sec, r->Time_WT_Ct)),
            qUtf8Printable(word(r->Label_BlackTime->text())), qUtf8Printable(word(r->Label_BlackSecCout->text())),
            qUtf8Printable(word(r->Label_WhiteTime->text())), qUtf8Printable(word(r->Label_WhiteSecCout->text())),
            qUtf8Printable(litClocks(r)), qUtf8Printable(r->Label_BlackEAT->text()),
            qUtf8Printable(r->Label_WhiteEat->text()), qUtf8Printable(word(m->SGF_Info.game_result)),
            r->Is_Discuss ? 1 : 0, m->Is_DiscussOwner ? 1 : 0, m->IsOrbit_Judge ? 1 : 0, squaresPainted(m) ? 1 : 0,
            qUtf8Printable(word(memo.size() < 2 ? QString() : memo.at(memo.size() - 2))),
            qUtf8Printable(word(r->get_FrameTitleInfo())), qUtf8Printable(word(m_Form->windowTitle())),
            qUtf8Printable(word(memo.mid(qMax(0, memo.size() - 3)).join('|'))),
            qUtf8Printable(users.join(QLatin1Char(','))),
            qUtf8Printable(word(chat.isEmpty() ? QString() : chat.last())),
            qUtf8Printable(memo.isEmpty() ? QString() : memo.last()));
    }
    return true;
}
