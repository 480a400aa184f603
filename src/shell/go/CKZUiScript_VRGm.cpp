// Test commands of the relayed-game room and the Go record replay room.
//   vrgm create <description>   asks for a new relayed-game room (request 2001)
//   vrgm fill <edit>=<text> ... sets the room's edits by name ("_" stands for a blank)
//   vrgm memo <text>            the room's memo ("|" starts a new line)
//   vrgm result <index>         ticks the result box and picks that result
//   vrgm press <button>         a click on the room's button of that name
//   vrgm click <x> <y>          a left click on that point of the room's board
//   vrgm keep | vrgm delete     the two items of the room's leave menu
//   vrgm clocks                 prints "ui: vrgm clocks bk=<main box>/<periods box> wt=<main box>/<periods box>
//                               bkbg=<r,g,b of black's main box> wtbg=<r,g,b of white's> memo=<memo's characters>"
//                               (the Chinese-chess and chess consoles answer it too, red and white as wt)
//   vrgm state                  prints "ui: vrgm room=<number> info=<0|1> mode=<1|2|3> moves=<x,y,colour;...> turn=<1 black|2>
//                               bk=<main/periods> wt=<main/periods> saved=<0|1> auth=<user>
//                               title=<title>" or "ui: vrgm none"
//   qppc open                   opens the Go record replay room (or brings it forward)
//   qppc list <kind> [text]     asks its record dialog for a page (0 contest, 1 relayed, 2 broadcast)
//   qppc fetch <row>            fetches the record of that row of the dialog's list
//   qppc press <button>         a click on the room's button of that name
//   qppc jump <text>            types the text into the move field and jumps
//   qppc state                  prints "ui: qppc mode=<-1|10|11> step=<move> rows=<list rows>
//                               idx=<diagram page's move> title=<title> page=<the page's text>"
#include "CKZUiScript.h"
#include "CKZUiScript_VRGm.h"
#include "CQXMForm.h"

#include "CDialogServSGF.h"
#include "CKZImgGdiBitBtn.h"
#include "CKZPagedListView.h"
#include "CFMGOQPPc.h"
#include "CFrameVitrualGMRoom.h"
#include "CTENROVRGmMng.h"
#include "CTenroQPPcMng.h"
#include "CTenroShowLayerCtrl.h"
#include "CTenroTrsBean.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTextBrowser>
#include <QTreeWidget>

namespace uiscriptvrgm_detail {
template <class T> T *findRoom(TQXMForm *f)
{
    for (int i = 0; i < f->PageControl_Main->count(); ++i)
        if (auto *r = dynamic_cast<T *>(f->m_Tabs.frame_At(i)))
            return r;
    return nullptr;
}

void press(QWidget *room, const QString &name)
{
    auto *b = room->findChild<QPushButton *>(name);
    auto *sb = b ? nullptr : room->findChild<TKZImgGdiBitBtn *>(name);
    if (b && b->isEnabled())
        b->click();
    else if (sb && sb->isEnabled())
        uiscript_Click(sb);
    else
        qInfo("ui: press %s not possible", qUtf8Printable(name));
}

// The board's own resize (which repaints its stones) comes first.
template <class M> void clickBoard(M *m, int32_t x, int32_t y, const std::function<void(int32_t, int32_t)> &down)
{
    m->set_Resize();
    const int32_t pre = m->Ctrl_Show->BOARD_PRESIZE;
    const int32_t c = (m->get_BoardImgWidth() - 2 * pre) / qMax(1, m->Go_Road);
    down(pre + x * c + c / 2, pre + y * c + c / 2);
}

bool runVRGm(TQXMForm *f, const QString &sub, const QString &rest)
{
    if (sub == QLatin1String("create")) {
        goTrsBean()->dts_GOAppCrtVRGmRm(rest, false);
        return true;
    }
    TFrameVitrualGMRoom *r = findRoom<TFrameVitrualGMRoom>(f);
    if (!r) {
        qInfo("ui: vrgm none");
        return true;
    }
    if (uiscriptvrgm::run_Console(r, "vrgm", sub, rest))
        return true;
    if (sub == QLatin1String("press")) {
        press(r, rest);
    } else if (sub == QLatin1String("click")) {
        TTENROVRGmMng *m = r->manager();
        clickBoard(m, rest.section(QLatin1Char(' '), 0, 0).toInt(), rest.section(QLatin1Char(' '), 1, 1).toInt(),
                   [m](int32_t px, int32_t py) {
                       m->ShowCtrl_MouseDown(Qt::LeftButton, px, py);
                       m->ShowCtrl_MNGMouseUp();
                   });
    } else if (sub == QLatin1String("state")) {
        QStringList moves;
        for (const TTenroStone &s : r->manager()->Logic_Board->get_History().stone_id)
            moves << QStringLiteral("%1,%2,%3").arg(s.pos_x).arg(s.pos_y).arg(s.st_color);
        qInfo("ui: vrgm room=%d info=%d mode=%d moves=%s turn=%d bk=%d/%d wt=%d/%d saved=%d auth=%s title=%s",
              r->get_RoomNum(), r->Is_SDGMInfo ? 1 : 0, r->GM_Mode, qUtf8Printable(moves.join(QLatin1Char(';'))),
              r->manager()->is_BlackStTurn() ? 1 : 2, r->LmtTm_BK, r->LmtSct_BK, r->LmtTm_WT, r->LmtSct_WT,
              r->Is_QPSaved ? 1 : 0, qUtf8Printable(r->AuthBoc_UserID),
              qUtf8Printable(uiscript_Word(r->get_FrameTitleInfo())));
    } else {
        return false;
    }
    return true;
}

bool runQPPc(TQXMForm *f, const QString &sub, const QString &rest)
{
    if (sub == QLatin1String("open")) {
        f->m_Entry.open_PcGo();
        return true;
    }
    TFMGOQPPc *r = findRoom<TFMGOQPPc>(f);
    if (!r) {
        qInfo("ui: qppc none");
        return true;
    }
    // Kinds as the replay room names them: 0 contest records, 1 relayed games, 2 broadcasts.
    auto *d = dynamic_cast<TDialogServSGF *>(r->record_Dlg());
    static const TDlgSvQPListBase::TList lists[3] = {TDlgSvQPListBase::LS_OTHER, TDlgSvQPListBase::LS_VRGM,
                                                     TDlgSvQPListBase::LS_BOC};
    static TDlgSvQPListBase::TList shown = TDlgSvQPListBase::LS_OTHER;
    if (!d) {
        qInfo("ui: qppc nodlg");
        return true;
    }
    if (sub == QLatin1String("list")) {
        shown = lists[qBound(0, rest.section(QLatin1Char(' '), 0, 0).toInt(), 2)];
        const QString text = rest.section(QLatin1Char(' '), 1);
        if (shown == TDlgSvQPListBase::LS_OTHER)
            d->dotrs_SearchUserSGFList(text);
        else
            d->search_Relay(shown, text);
    } else if (sub == QLatin1String("fetch")) {
        TKZPagedListView *lv = d->Lists[shown];
        if (QTreeWidgetItem *it = lv->topLevelItem(rest.toInt())) {
            lv->setCurrentItem(it);
            emit lv->itemDoubleClicked(it, 1);
        }
    } else if (sub == QLatin1String("press")) {
        press(r, rest);
    } else if (sub == QLatin1String("jump")) {
        r->Edit_GoJump->setText(rest);
        press(r, QStringLiteral("Btn_goJump"));
    } else if (sub == QLatin1String("state")) {
        // busy: a request of the list is out, its rows take no double click meanwhile.
        qInfo("ui: qppc mode=%d step=%d rows=%d busy=%d idx=%d title=%s page=%s", r->manager()->Now_Mod,
              r->manager()->get_NowStepIndex(), d->Lists[shown]->row_Count(), int(d->is_InReq()), r->Now_StIdx,
              qUtf8Printable(uiscript_Word(r->get_FrameTitleInfo())),
              qUtf8Printable(uiscript_Word(r->WB_GMVaryMsg->toPlainText())));
    } else {
        return false;
    }
    return true;
}
} // namespace uiscriptvrgm_detail

bool uiscriptvrgm::run_Console(TFrameVRGmRoomBase *r, const char *tag, const QString &sub, const QString &rest)
{
    if (sub == QLatin1String("fill")) {
        for (const QString &kv : rest.split(QLatin1Char(' '), Qt::SkipEmptyParts))
            if (auto *e = r->findChild<QLineEdit *>(kv.section(QLatin1Char('='), 0, 0)))
                e->setText(kv.section(QLatin1Char('='), 1).replace(QLatin1Char('_'), QLatin1Char(' ')));
    } else if (sub == QLatin1String("memo")) {
        r->Memo_OtherInfo->setPlainText(QString(rest).replace(QLatin1Char('|'), QLatin1Char('\n')));
    } else if (sub == QLatin1String("result")) {
        r->ChxBox_GmResult->setChecked(true);
        r->CBox_GmResult->setCurrentIndex(rest.toInt());
    } else if (sub == QLatin1String("clocks")) {
        const auto ground = [](const QLabel *l) {
            const QString s = l->styleSheet(), head = QStringLiteral("background:rgb(");
            const int at = s.indexOf(head);
            return at < 0 ? QString() : s.mid(at + head.size(), s.indexOf(QLatin1Char(')'), at) - at - head.size());
        };
        qInfo("ui: %s clocks bk=%s/%s wt=%s/%s bkbg=%s wtbg=%s memo=%d", tag, qUtf8Printable(r->SShp_BKMTTime->text()),
              qUtf8Printable(r->SShp_BKSecCT->text()), qUtf8Printable(r->SShp_WTMTTime->text()),
              qUtf8Printable(r->SShp_WTSecCT->text()), qUtf8Printable(ground(r->SShp_BKMTTime)),
              qUtf8Printable(ground(r->SShp_WTMTTime)), int(r->Memo_OtherInfo->toPlainText().size()));
    } else if (sub == QLatin1String("keep") || sub == QLatin1String("delete")) {
        r->set_ExtMenuState();
        QAction *a = sub == QLatin1String("keep") ? r->Mnu_ExtMtnRm : r->Mnu_ExtDelRm;
        if (a->isEnabled())
            a->trigger();
        else
            qInfo("ui: %s %s not possible", tag, qUtf8Printable(sub));
    } else {
        return false;
    }
    return true;
}

bool TKZUiScript::run_VRGm(const QString &cmd, const QString &arg)
{
    const QString sub = arg.section(QLatin1Char(' '), 0, 0), rest = arg.section(QLatin1Char(' '), 1);
    if (cmd == QLatin1String("vrgm"))
        return uiscriptvrgm_detail::runVRGm(m_Form, sub, rest);
    if (cmd == QLatin1String("qppc"))
        return uiscriptvrgm_detail::runQPPc(m_Form, sub, rest);
    return false;
}
