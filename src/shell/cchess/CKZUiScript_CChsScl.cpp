// Test commands of the Chinese-chess school rooms:
//   ccsclcrt                  asks the server for a new school room with voice (the own user its
//                             teacher)
//   ccscl                     prints "ui: ccscl room=<number> type=<1|4> mode=<board mode> idx=<record
//                             step> std=<study moves> marks=<A@x,y;...> users=<ids> mic=<holder>
//                             sound=<0|1> capture=<0|1> away=<count-down shown> hands=<ids>
//                             pmhnd=<0|1> enabled=<0|1> play=<0|1 the window's voice player open>
//                             recv=<udp|tcp> board=<position>"
//   ccsclpress <button>       a click on the teacher room's tool of that name (Btn_NewBoard, ...)
//   ccscladd <on|off>         the teacher's add switch
//   ccsclpiece <col> <kind>   the pending set-up piece (colour 1 red, 2 black; kinds 1-7)
//   ccsclclick <x> <y>        a click on that board point of the teacher's board
//   ccsclmouse <x> <y>        the same from the mouse, sent to the window at that point; prints
//                             "ui: ccsclmouse board=<1 when the board's layer was hit, else 0>"
//   ccsclload <path>          the teacher loads a record file
//   ccsclmic <usid>           the teacher gives that user the microphone (his own id: back)
//   ccsclpmt <hnd|dgm> <on|off> the teacher allows or forbids hands or diagrams
//   ccsclhand <up|down>       a listener's own hand
//   ccsclrecv <udp|tcp>       how this client takes the room's voice
//   ccsclshot <path>          a picture of the school room
//   ccsclpane                 prints "ui: ccpane clock=<count-down shown, or -> clear=<1: it covers
//                             neither the teacher's line nor his pane> pane=<the teacher pane's
//                             lines, '|' between> chat=<the chat pane's last two lines> line=<the
//                             teacher's line>" (spaces of the panes' lines as '_')
//   ccsclrec <start name|stop> the teacher's lesson recording; start prints "ui: ccsclrec
//                             started=<path>", stop keeps it and prints "ui: ccsclrec saved=<path>"
//   ccreplay                  prints "ui: ccreplay open=<0|1> playing=<0|1>" of the open replay room
//   ccreplay <path>           the replay room plays that recording to its end and prints
//                             "ui: ccreplay mode=<board mode> std=<study moves> board=<position>"
//   ccsclchat <text>          a chat line typed into the school room's chat field
//   ccscldgm <note>           the school room's study window opens on its board and sends it to the
//                             room as a diagram with that note
//   ccreplaypane [path]       prints "ui: ccreplaypane dgms=<diagrams shown> pane=<the pane's text>";
//                             with a path, a picture of the replay room goes there first
#include "CKZUiScript.h"
#include "CQXMForm.h"
#include "CQXMCChsDesk.h"

#include "CFmCCHSRecdLkOn.h"
#include "CFrameCCHSSCLRm.h"
#include "CKZCCSclLkOnMng.h"
#include "CFrameCCHSSclLkOnRm.h"
#include "CKZCCSCLMng.h"
#include "CTENRONETTransActionRoot.h"
#include "CSclClassCtrl.h"
#include "CDlgCChsQPStudy.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextBrowser>

#include <QCheckBox>
#include <QFile>
#include <QPushButton>
#include <QPointer>
#include <QTimer>
#include <QTabWidget>

namespace uiscriptcchsscl_detail {

TFrameCCHSSclRoomBase *sclRoom(TQXMForm *f)
{
    if (auto *r = dynamic_cast<TFrameCCHSSclRoomBase *>(f->m_Tabs.frame_At(f->PageControl_Main->currentIndex())))
        return r;
    TFrameCCHSSclRoomBase *found = nullptr;
    for (int i = 0; i < f->PageControl_Main->count(); ++i)
        if (auto *r = dynamic_cast<TFrameCCHSSclRoomBase *>(f->m_Tabs.frame_At(i)))
            found = r;
    return found;
}

QString scl_Position(const TKZCCBoard &b)
{
    QString s;
    for (int y = 0; y < KZCC_BD_ROWS; ++y)
        for (int x = 0; x < KZCC_BD_COLS; ++x) {
            const CSCCStone st = b.get_StoneAt(QPoint(x, y));
            s += st.is_Occupied() ? QString::number(st.c_col * 10 + st.c_type) : QStringLiteral(".");
        }
    return s;
}

} // namespace uiscriptcchsscl_detail

bool TKZUiScript::run_CChsScl(const QString &cmd, const QString &arg)
{
    using namespace uiscriptcchsscl_detail;
    if (cmd == QLatin1String("ccreplay") && arg.isEmpty()) {
        // The open replay room as it plays, without opening one.
        int idx = -1;
        auto *rm = dynamic_cast<TFmCCHSRecdLkOn *>(m_Form->get_RoomFrame(-200, idx));
        qInfo("ui: ccreplay open=%d playing=%d", rm ? 1 : 0, rm && rm->is_Playing() ? 1 : 0);
        return true;
    }
    if (cmd == QLatin1String("ccreplay")) {
        auto *rm = dynamic_cast<TFmCCHSRecdLkOn *>(m_Form->m_Entry.open_RecdReplay());
        QFile f(arg);
        if (!rm || !f.open(QIODevice::ReadOnly)) {
            qInfo("ui: ccreplay none");
            return true;
        }
        if (!rm->load_Recording(f.readAll()))
            qInfo("ui: ccreplay notplaying");
        rm->seek_ToPercent(100);
        const TKZCCSclLkOnMng *m = rm->manager();
        qInfo("ui: ccreplay mode=%d std=%d board=%s", m->Mng_Mode, m->Index_StdStep,
              qUtf8Printable(scl_Position(*m->the_board)));
        return true;
    }
    // ---- lesson texts and diagrams
    if (cmd == QLatin1String("ccreplaypane")) {
        int idx = -1;
        auto *rm = dynamic_cast<TFmCCHSRecdLkOn *>(m_Form->get_RoomFrame(-200, idx));
        const QString pane = rm ? rm->WBS_ShTxt->toPlainText().simplified() : QString();
        if (rm && !arg.isEmpty())
            rm->grab().save(arg);
        qInfo("ui: ccreplaypane dgms=%d pane=%s", rm ? rm->List_ShowDgm.get_size() : -1, qUtf8Printable(pane));
        return true;
    }
    if (cmd == QLatin1String("ccsclchat") || cmd == QLatin1String("ccscldgm")) {
        TFrameCCHSSclRoomBase *r = sclRoom(m_Form);
        if (!r) {
            qInfo("ui: %s none", qUtf8Printable(cmd));
        } else if (cmd == QLatin1String("ccsclchat")) {
            r->Edit_Chat->setText(arg);
            emit r->Edit_Chat->returnPressed();
        } else {
            r->Btn_RStudy->click();
            TDlgCChsQPStudy *d = m_Form->cchs_Desk() ? m_Form->cchs_Desk()->get_CChsStudyDlg() : nullptr;
            if (d) {
                d->Memo_ScmDgm->setPlainText(arg);
                d->send_Dgm(0);
            }
            qInfo("ui: ccscldgm study=%d room=%d qp=%d", d ? 1 : 0, d ? d->Room_Num : 0,
                  d ? int(d->make_Dgm()->sdgm_qpinfo.size()) : 0);
        }
        return true;
    }
    if (!cmd.startsWith(QLatin1String("ccscl")))
        return false;
    if (cmd == QLatin1String("ccsclcrt")) {
        TTENRONETTransActionRoot::do_SendTrs(20041, {QStringLiteral("lesson"), QStringLiteral("1"), QString(),
                                                     QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0")});
        return true;
    }
    TFrameCCHSSclRoomBase *r = sclRoom(m_Form);
    if (!r) {
        qInfo("ui: ccscl none");
        return true;
    }
    auto *t = dynamic_cast<TFrameCCHSSCLRm *>(r);
    const auto x = [&arg](int i) { return arg.section(QLatin1Char(' '), i, i).toInt(); };
    if (cmd == QLatin1String("ccscl")) {
        const TKZCCSclBoardBase *m = r->board();
        QStringList mk;
        for (const KZCC_MARK &k : m->Add_Marks)
            mk << QStringLiteral("%1@%2,%3").arg(k.mk_val).arg(k.mk_pos.x()).arg(k.mk_pos.y());
        QStringList hands;
        for (const QString &id : r->user_Ids())
            if (r->role_Icon(id) == TSclClassCtrl::ICON_HAND)
                hands << id;
        qInfo("ui: ccscl room=%d type=%d mode=%d idx=%d std=%d marks=%s users=%s mic=%s sound=%d capture=%d away=%d "
              "hands=%s pmhnd=%d enabled=%d play=%d recv=%s board=%s",
              r->get_RoomNum(), r->get_RoomType(), m->Mng_Mode, m->Index_QPStep, m->Index_StdStep,
              qUtf8Printable(mk.join(QLatin1Char(';'))), qUtf8Printable(r->user_Ids().join(QLatin1Char(','))),
              qUtf8Printable(r->Usid_Mic), r->Rm_IsSound ? 1 : 0, r->capture_Open() ? 1 : 0,
              r->Cls->count_DownShown() ? 1 : 0, qUtf8Printable(hands.join(QLatin1Char(','))), r->Is_SclPmHnd ? 1 : 0,
              r->isEnabled() ? 1 : 0, r->is_Playing() ? 1 : 0, r->Is_recSound_Udp ? "udp" : "tcp",
              qUtf8Printable(scl_Position(*m->the_board)));
        return true;
    }
    if (cmd == QLatin1String("ccsclpane")) {
        QLabel *clock = r->Cls->STmS_OwDisNet;
        const auto at = [r](const QWidget *w) { return QRect(w->mapTo(r, QPoint(0, 0)), w->size()); };
        const bool clear =
            !clock->isVisible()
            || (!at(clock).intersects(at(r->Label_RmOwnerInfo)) && !at(clock).intersects(at(r->WB_RmOwnerMsg)));
        const auto lines = [](const QTextBrowser *b, int last) {
            QStringList l = b->toPlainText().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
            if (last > 0 && l.size() > last)
                l = l.mid(l.size() - last);
            return l.join(QLatin1Char('|')).replace(QLatin1Char(' '), QLatin1Char('_'));
        };
        qInfo("ui: ccpane clock=%s clear=%d pane=%s chat=%s line=%s",
              qUtf8Printable(clock->isVisible() ? clock->text() : QStringLiteral("-")), clear ? 1 : 0,
              qUtf8Printable(lines(r->WB_RmOwnerMsg, 0)), qUtf8Printable(lines(r->WB_ChatInfo, 2)),
              qUtf8Printable(r->Label_RmOwnerInfo->text()));
        return true;
    }
    if (cmd == QLatin1String("ccsclshot")) {
        r->grab().save(arg);
        qInfo("ui: ccsclshot %s", qUtf8Printable(arg));
        return true;
    }
    if (cmd == QLatin1String("ccsclrecv")) {
        r->choose_RecvMode(arg == QLatin1String("udp"));
        return true;
    }
    if (auto *lk = dynamic_cast<TFrameCCHSSclLkOnRm *>(r); lk && cmd == QLatin1String("ccsclhand")) {
        lk->dNet_Snd_ACHnd(arg == QLatin1String("up"));
        return true;
    }
    if (!t) {
        qInfo("ui: %s not the teacher", qUtf8Printable(cmd));
        return true;
    }
    if (cmd == QLatin1String("ccsclpress")) {
        auto *b = t->findChild<QPushButton *>(arg);
        if (!b || !b->isEnabled()) {
            qInfo("ui: ccsclpress %s not possible", qUtf8Printable(arg));
        } else if (arg == QLatin1String("Btn_StopRec")) {
            // Later: a file dialog's own loop must not run inside this command.
            QTimer::singleShot(0, b, [b] { b->click(); });
        } else {
            b->click();
        }
    } else if (cmd == QLatin1String("ccscladd")) {
        if (t->ChkBox_Add->isEnabled() && t->ChkBox_Add->isChecked() != (arg == QLatin1String("on")))
            t->ChkBox_Add->click();
    } else if (cmd == QLatin1String("ccsclpiece")) {
        t->choose_Piece(x(0), x(1));
    } else if (cmd == QLatin1String("ccsclclick")) {
        t->manager()->click_Point(QPoint(x(0), x(1)));
    } else if (cmd == QLatin1String("ccsclmouse")) {
        const auto *m = t->manager();
        const auto *pc = m->paint_ctrl.get();
        const QPoint c = m->to_Cell(QPoint(x(0), x(1)));
        const QPoint at = pc->cell_Origin(c.x(), c.y()) + QPoint(pc->ST_UnitSz / 2, pc->ST_UnitSz / 2);
        qInfo("ui: ccsclmouse board=%d", int(uiscript_WindowClick(pc->ctl_marks, at) == pc->ctl_marks));
    } else if (cmd == QLatin1String("ccsclrec")) {
        if (arg.startsWith(QLatin1String("start "))) {
            if (t->do_StartRec(arg.mid(6)))
                qInfo("ui: ccsclrec started=%s", qUtf8Printable(t->str_sv_fname));
        } else {
            // Later, as the stop button: a file dialog's own loop must not run inside this command.
            QPointer<TFrameCCHSSCLRm> room(t);
            QTimer::singleShot(0, t, [room] {
                if (room && room->do_StopRec(1))
                    qInfo("ui: ccsclrec saved=%s", qUtf8Printable(room->str_sv_fname));
            });
        }
    } else if (cmd == QLatin1String("ccsclmic")) {
        t->give_Mic(arg);
    } else if (cmd == QLatin1String("ccsclpmt")) {
        // "hnd on", "dgm off": the teacher's settings menu
        const bool on = arg.section(QLatin1Char(' '), 1, 1) == QLatin1String("on");
        if (arg.startsWith(QLatin1String("hnd")))
            t->dNet_Snd_PmFtHnd(on);
        else
            t->dNet_Snd_PmFtDgm(on);
    } else if (cmd == QLatin1String("ccsclload")) {
        t->load_LocalFile(arg);
    } else {
        return false;
    }
    return true;
}
