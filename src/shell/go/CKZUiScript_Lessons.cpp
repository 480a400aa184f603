// Test commands of the Go lesson playback room and the Go study window:
//   lesson open          opens the lesson playback room (or brings it forward)
//   lesson fetch <id>    asks the server for a recording (request 182), which the room then plays
//   lesson file <path>   plays a recording from a file
//   lesson seek <pos>    the progress bar's thumb released at that position (0-100)
//   lesson pause         the pause button (pause or continue)
//   lesson orbit         the judgement button
//   lesson study         the study button: the Go study window on the room's board
//   lesson shot <file>   brings the room's tab forward and saves a picture of the screen (the main
//                        window alone where there is no screen to picture)
//   lesson state         prints "ui: lesson tick=<tick> pos=<0-100> playing=<0|1> sound=<0|1>
//                        mode=<board mode> st=<record move> popup=<0|1> board=<one digit a point,
//                        x then y> marks=<x,y,c;...> all=<its length in seconds> info=<the record
//                        labels, |> bar=<percent of the progress bar drawn as played>
//                        pane=<the text pane's text>"
//   study count          the study window starts counting
//   study room           prints "ui: studyroom room=<room> toroom=<0|1> save=<0|1>": its room,
//                        whether diagrams may go there, whether its save button shows
//   study start          the button to the record's first move
//   study save           the save button (the file dialog then waits for "filedlg")
//   study shot <file>    saves a picture of the study window
//   study state          prints "ui: study mode=<mode> st=<move> all=<moves of the record>
//                        tools=<tool buttons with a picture or a caption, of 4> board=<board width>
//                        panel=<board panel's width>x<height> memo=<the memo's last 12 lines>"
//   filedlg <path>       prints "ui: filedlg dir=<the folder it shows> filter=<its file types>
//                        name=<the proposed file name> files=<the files it lists there, |>" for the open file
//                        dialog, then goes to <path>'s folder, types its name and saves (no path:
//                        cancels; "?": leaves it open); "ui: filedlg none" without a file dialog
#include "CKZUiScript.h"
#include "CQXMForm.h"
#include "CQXMGoDesk.h"

#include "CDialogGameLookOn.h"
#include "CDialogOrbitJudgeShow.h"
#include "CFrameRecordLookOn.h"
#include "CTENRONETTransActionRoot.h"
#include "CTenroLookOnStudyMng.h"
#include "CTenroRecdPlayer.h"
#include "CTenroStudyRMLookOnMng.h"
#include "CPlayProgress.h"
#include "CTenroLayerBoardCtrl.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLineEdit>
#include <QListView>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>
#include <QToolButton>
#include <QPlainTextEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QScreen>
#include <QPushButton>
#include <QTabWidget>
#include <cmath>

namespace uiscriptlessons {

TFrameRecordLookOn *lessonRoom(TQXMForm *f)
{
    for (int i = 0; i < f->PageControl_Main->count(); ++i)
        if (auto *r = dynamic_cast<TFrameRecordLookOn *>(f->m_Tabs.frame_At(i)))
            return r;
    return nullptr;
}

// How much of the progress bar shows as played, in percent of its width: the pixels of its middle
// row that differ from the panel behind it.
int drawn_Played(const TPlayProgress *bar)
{
    QWidget *panel = bar->parentWidget();
    const QImage img = panel->grab(bar->geometry().adjusted(-2, 0, 0, 0)).toImage();
    const int y = img.height() / 2;
    const QRgb behind = img.pixel(0, y);
    int n = 0;
    for (int x = 2; x < img.width(); ++x)
        n += img.pixel(x, y) != behind ? 1 : 0;
    return bar->width() > 0 ? n * 100 / bar->width() : 0;
}

void print_Lesson(TFrameRecordLookOn *r)
{
    const TTenroStudyRMLookOnMng &m = *r->manager();
    QString board;
    for (int x = 0; x < m.Go_Road; ++x)
        for (int y = 0; y < m.Go_Road; ++y)
            board += QString::number(qMax(0, m.Logic_Board->get_StoneColor(x, y)));
    QStringList marks;
    for (const Stone_Mark &k : m.cur_Marks())
        marks << QStringLiteral("%1,%2,").arg(k.x).arg(k.y) + k.adchr;
    QStringList info;
    for (const QLabel *l : {r->Label_Black, r->Label_White, r->Label_Type, r->Label_Count, r->Label_Result})
        info << l->text();
    // The sound bar's buttons that show a picture in place of a text.
    int soundbar = 0;
    for (const QPushButton *b : {r->SBtn_RePlay, r->SBtn_Pause, r->SBtn_SdVolum})
        soundbar += !b->icon().isNull() && b->text().isEmpty() ? 1 : 0;
    qInfo("ui: lesson tick=%d pos=%d playing=%d sound=%d mode=%d st=%d popup=%d board=%s marks=%s all=%d info=%s "
          "bar=%d soundbar=%d pane=%s",
          r->player()->get_Tick(), r->player()->get_Progress(), int(r->is_Playing()), int(r->has_Sound()), m.Now_Mod,
          m.St_Index, int(r->orbitDlg() && r->orbitDlg()->isVisible()), qUtf8Printable(board),
          qUtf8Printable(marks.join(QLatin1Char(';'))), r->player()->get_AllSeconds(),
          qUtf8Printable(uiscript_Word(info.join(QLatin1Char('|')))), drawn_Played(r->progress()), soundbar,
          qUtf8Printable(uiscript_Word(r->pane_Text())));
}

} // namespace uiscriptlessons

bool TKZUiScript::run_Lessons(const QString &cmd, const QString &arg)
{
    using namespace uiscriptlessons;
    const QString sub = arg.section(QLatin1Char(' '), 0, 0);
    const QString rest = arg.section(QLatin1Char(' '), 1);
    if (cmd == QLatin1String("study")) {
        TQXMGoDesk *desk = m_Form->go_Desk();
        if (desk && sub == QLatin1String("record")) // the hall's study window on a Go record
            desk->toShowStudyDlg_Go(rest, -1, true, -1);
        TDialogGameLookOn *d = desk ? desk->get_GoStudyDlg() : nullptr;
        if (!d) {
            qInfo("ui: study none");
            return true;
        }
        if (sub == QLatin1String("count"))
            d->set_ToBeginCalc();
        else if (sub == QLatin1String("start"))
            d->Btn_goStart->click();
        else if (sub == QLatin1String("save")) {
            // Later: the file dialog's own loop must not run inside this command.
            QPointer<QPushButton> b = d->Btn_SaveSGF;
            QTimer::singleShot(0, b, [b] {
                if (b && b->isVisible() && b->isEnabled())
                    b->click();
            });
        } else if (sub == QLatin1String("shot")) {
            d->grab().save(rest);
            qInfo("ui: shot %s", qUtf8Printable(rest));
        } else if (sub == QLatin1String("tohall")) {
            d->Memo_ScmDgm->setPlainText(rest);
            d->toSndScmDgm_ToHall();
        } else if (sub == QLatin1String("note"))
            qInfo("ui: study room=%d note=%s", d->room_num,
                  qUtf8Printable(uiscript_Word(d->Memo_ScmDgm->toPlainText())));
        else if (sub == QLatin1String("room"))
            qInfo("ui: studyroom room=%d toroom=%d save=%d", d->room_num, d->can_DgmToRoom() ? 1 : 0,
                  d->Btn_SaveSGF->isVisibleTo(d) ? 1 : 0);
        else if (sub == QLatin1String("trial"))
            d->Btn_Study->click();
        else if (sub == QLatin1String("hover")) {
            // The pointer moved over point (x, y) of the board, as a user's mouse moves it.
            TTenroLookOnStudyMng *m = d->manager();
            TTenroBoardLayer *top = m->Ctrl_Show->ctl_codlayer;
            const int32_t p = m->Ctrl_Show->BOARD_PRESIZE;
            const int32_t c = (m->get_BoardImgWidth() - 2 * p) / m->Go_Road;
            const QPointF at(p + rest.section(QLatin1Char(' '), 0, 0).toInt() * c + c / 2,
                             p + rest.section(QLatin1Char(' '), 1, 1).toInt() * c + c / 2);
            QMouseEvent e(QEvent::MouseMove, at, top->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
            QCoreApplication::sendEvent(top, &e);
            qInfo("ui: hoverpoint point=%d,%d", m->mouse_X, m->mouse_Y);
        } else if (sub == QLatin1String("state")) {
            const QStringList memo = d->Memo_Orbit->toPlainText().split(QLatin1Char('\n'));
            int tools = 0;
            for (const QToolButton *b : {d->Btn_BKWTTrs, d->Btn_AddBlack, d->Btn_AddWhite, d->Btn_AddCht})
                tools += !b->icon().isNull() || !b->text().isEmpty();
            const QWidget *panel = d->findChild<QWidget *>(QStringLiteral("Panel_TopBase"));
            qInfo("ui: study mode=%d st=%d all=%d tools=%d board=%d panel=%dx%d memo=%s", d->manager()->Now_Mod,
                  d->manager()->St_Index, d->manager()->SGF_Info ? int(d->manager()->SGF_Info->stone_id.size()) : -1,
                  tools, d->manager()->get_BoardImgWidth(), panel ? panel->width() : 0, panel ? panel->height() : 0,
                  qUtf8Printable(uiscript_Word(memo.mid(qMax(0, int(memo.size()) - 12)).join(QLatin1Char('\n')))));
        }
        return true;
    }
    if (cmd == QLatin1String("filedlg")) {
        auto *fd = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (!fd) {
            qInfo("ui: filedlg none");
            return true;
        }
        const QStringList sel = fd->selectedFiles();
        // What its list shows the player (filled as the folder is read).
        QStringList files;
        if (const auto *v = fd->findChild<QListView *>(QStringLiteral("listView")); v && v->model())
            for (int r = 0; r < v->model()->rowCount(v->rootIndex()); ++r) {
                const QModelIndex i = v->model()->index(r, 0, v->rootIndex());
                if (v->model()->flags(i) & Qt::ItemIsEnabled)
                    files << i.data().toString();
            }
        qInfo("ui: filedlg dir=%s filter=%s name=%s files=%s",
              qUtf8Printable(uiscript_Word(fd->directory().absolutePath())),
              qUtf8Printable(uiscript_Word(fd->nameFilters().join(QStringLiteral(";;")))),
              qUtf8Printable(uiscript_Word(sel.isEmpty() ? QString() : QFileInfo(sel.constFirst()).fileName())),
              qUtf8Printable(uiscript_Word(files.join(QLatin1Char('|')))));
        if (arg == QLatin1String("?")) {
            // only asked what it shows
        } else if (arg.isEmpty()) {
            fd->reject();
        } else {
            // As a user: the folder chosen, the name typed, then the save button.
            const QFileInfo to(arg);
            fd->setDirectory(to.absolutePath());
            if (auto *edit = fd->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")))
                edit->setText(to.fileName());
            else
                fd->selectFile(arg);
            QMetaObject::invokeMethod(fd, "accept");
        }
        return true;
    }
    if (cmd != QLatin1String("lesson"))
        return false;
    if (sub == QLatin1String("open")) {
        m_Form->m_Entry.open_RecdGo();
        return true;
    }
    TFrameRecordLookOn *r = lessonRoom(m_Form);
    if (!r) {
        qInfo("ui: lesson none");
        return true;
    }
    if (sub == QLatin1String("fetch"))
        TTENRONETTransActionRoot::do_SendTrs(2111, {rest, QString()}); // 0/182
    else if (sub == QLatin1String("file"))
        r->Load_LocalRecData(rest);
    else if (sub == QLatin1String("seek"))
        r->Rec_DoJump(rest.toInt());
    else if (sub == QLatin1String("pause"))
        r->RecPlay_inChange();
    else if (sub == QLatin1String("orbit"))
        r->toshow_OrbitJudge();
    else if (sub == QLatin1String("study")) {
        if (auto *b = r->findChild<QPushButton *>(QStringLiteral("Btn_RStudy")))
            b->click();
    } else if (sub == QLatin1String("shot")) {
        // the room's tab forward, as the player clicks it
        QTabWidget *tabs = m_Form->PageControl_Main;
        for (int i = 0; i < tabs->count(); ++i)
            if (tabs->widget(i) == r || tabs->widget(i)->isAncestorOf(r))
                tabs->setCurrentIndex(i);
        r->repaint();
        if (r->orbitDlg() && r->orbitDlg()->isVisible())
            r->orbitDlg()->show_AtRight();
        QCoreApplication::processEvents();
        QScreen *sc = QGuiApplication::primaryScreen();
        QPixmap pic = sc ? sc->grabWindow(0) : QPixmap();
        if (pic.isNull() || QGuiApplication::platformName() == QLatin1String("offscreen"))
            pic = m_Form->grab();
        pic.save(rest);
        qInfo("ui: shot %s", qUtf8Printable(rest));
    } else if (sub == QLatin1String("drag") || sub == QLatin1String("drop")) {
        // The progress bar's thumb held by the mouse and moved to where it stands for a percentage,
        // then let go.
        static QPoint pointer;
        static bool held = false;
        TPlayProgress *bar = r->progress();
        QWidget *thumb = bar->thumb();
        const QPoint grip(thumb->width() / 2, thumb->height() / 2);
        auto mouse = [&](QEvent::Type t, Qt::MouseButtons buttons) {
            QMouseEvent e(t, thumb->mapFromGlobal(QPointF(pointer)), QPointF(pointer),
                          t == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons, Qt::NoModifier);
            QCoreApplication::sendEvent(thumb, &e);
        };
        if (sub == QLatin1String("drop")) {
            if (held)
                mouse(QEvent::MouseButtonRelease, Qt::NoButton);
            held = false;
        } else {
            if (!held) {
                pointer = thumb->mapToGlobal(grip);
                mouse(QEvent::MouseButtonPress, Qt::LeftButton);
                held = true;
            }
            pointer = bar->mapToGlobal(QPoint(int(std::lround(rest.toDouble() * bar->tick_Size())), thumb->y()) + grip);
            mouse(QEvent::MouseMove, Qt::LeftButton);
        }
        qInfo("ui: thumbdrag held=%d label=%s playing=%d", int(held),
              qUtf8Printable(r->Lbl_ChgTm->isHidden() ? QStringLiteral("-") : r->Lbl_ChgTm->text()),
              int(r->is_Playing()));
    } else if (sub == QLatin1String("state"))
        print_Lesson(r);
    return true;
}
