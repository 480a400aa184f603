/*
 * Drives the real widgets from lines appended to a text file and reports on the program's output.
 * A timer calls poll, which takes complete lines one by one from a remembered byte position and
 * holds a line back while loading runs or a board is moving. run splits off the command word and
 * offers it to the command groups in turn; the hall's own commands come last and need a living
 * hall. The uiscript_ helpers send mouse and key events or put widget states into short words for
 * the output lines.
 */
#include "CKZUiScript.h"

#include "CQXMForm.h"

#include "CFrameHall.h"
#include "CKZImgGdiBitBtn.h"
#include "CTenroDrawUtil.h"
#include "CTenroLayerBoardCtrl.h"
#include "dlgfrms/CDlgQXCntGuessFst.h"

#include <QApplication>
#include <QColor>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTextBrowser>
#include <QTimer>
#include <QTreeWidget>
#include <QWindow>

#include <utility>

TKZUiScript::TKZUiScript(TQXMForm *form, const QString &path)
    : QObject(form), m_Form(form), m_Path(path), m_Timer(new QTimer(this))
{
    // The hall may come later or be there already, so the hook is set for a later one and an
    // existing one is hooked at once.
    form->m_UiScriptHook = [this](TFrameHall *fh) { hook(fh); };
    if (form->frame_hall)
        hook(form->frame_hall);
    // Told on the output, so that a test can give its next step its whole time after the loading.
    qInfo("ui: loading");
    connect(form, &TQXMForm::sig_LoadFinished, this, [this] {
        // exchange sets the flag and gives back its old value, so "ui: loaded" is printed once
        // even if the signal comes again.
        if (!std::exchange(m_LoadEnded, true))
            qInfo("ui: loaded");
    });
    connect(m_Timer, &QTimer::timeout, this, &TKZUiScript::poll);
    // A new line waits up to about 200 ms before it is seen.
    m_Timer->start(200);
}

void TKZUiScript::hook(TFrameHall *fh)
{
    // m_Hall is a QPointer and turns null when the hall is destroyed, which is what the test in
    // run relies on.
    m_Hall = fh;
    connect(fh, &TFrameHall::sig_Note, this, [](const QString &n) { qInfo("ui: note %s", qUtf8Printable(n)); });
}

void TKZUiScript::poll()
{
    // One line at a time from the position kept in m_Pos: a command may open a modal dialog whose
    // nested event loop polls again and runs the lines after it, which must not run twice.
    static const QStringList early = {QStringLiteral("boxes"), QStringLiteral("failbox"), QStringLiteral("close"),
                                      QStringLiteral("shot")};
    // Runs the lines that are ready in a single tick. The file is opened and m_Pos read afresh on
    // each round, because a nested poll may have moved the position during the last command.
    for (;;) {
        QFile f(m_Path);
        // A file that does not exist yet or has not grown is no error: the next tick tries again.
        if (!f.open(QIODevice::ReadOnly) || f.size() <= m_Pos || !f.seek(m_Pos))
            return;
        const QByteArray data = f.readAll();
        const qsizetype end = data.indexOf('\n');
        // Without a line break the writer may still be in the middle of the line, so it is left
        // for a later tick.
        if (end < 0)
            return;
        const QString line = QString::fromUtf8(data.left(end)).trimmed();
        // The lists, rooms and hall are made while loading: a command for them waits until the
        // loading has ended, as the user's clicks wait for the window to be enabled.
        if (!line.isEmpty() && !m_LoadEnded && !early.contains(line.section(QLatin1Char(' '), 0, 0)))
            return;
        // A board still showing the last move takes no click (a player waits for the piece to
        // stop): a click on it waits, and so does every line after it.
        if (board_Moving(line.section(QLatin1Char(' '), 0, 0)))
            return;
        // The position counts bytes, so end is taken from the raw data and not from the decoded
        // text, where a non-ASCII letter would count differently. With "dump\nrai" in the file,
        // end is 4 and the position moves on by 5; "rai" then waits for its line break.
        m_Pos += end + 1;
        if (!line.isEmpty())
            run(line);
    }
}

bool TKZUiScript::board_Moving(const QString &cmd) const
{
    // Either kind of board can hold the line back.
    return board_MovingIChs(cmd) || board_MovingPD(cmd);
}

// A left click in the middle of w, as the mouse gives it.
void uiscript_DblClick(QWidget *w)
{
    const QPointF c(w->width() / 2.0, w->height() / 2.0);
    const QPointF g = w->mapToGlobal(c);
    // The second press is sent as the double click event itself, the way Qt delivers it, so there
    // is no separate press before it.
    for (const QEvent::Type t : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick,
                                 QEvent::MouseButtonRelease}) {
        // The button state must describe the moment after the event: the left button is down after
        // a press or double click, and none is down after a release.
        const bool held = t != QEvent::MouseButtonRelease;
        QMouseEvent e(t, c, g, Qt::LeftButton, held ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(w, &e);
    }
}

void uiscript_Click(QWidget *w)
{
    const QPointF c(w->width() / 2.0, w->height() / 2.0);
    const QPointF g = w->mapToGlobal(c);
    QMouseEvent press(QEvent::MouseButtonPress, c, g, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, c, g, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    // sendEvent hands the event straight to w, even if another widget covers it, and returns only
    // when it has been handled. A modal dialog opened by the click therefore keeps this call
    // waiting until it closes.
    QApplication::sendEvent(w, &press);
    QApplication::sendEvent(w, &release);
}

QWidget *uiscript_WindowClick(QWidget *w, QPoint at)
{
    QWidget *top = w ? w->window() : nullptr;
    // A window that has not been created on the platform yet has no handle, so nothing is sent and
    // the answer is null.
    QWindow *win = top ? top->windowHandle() : nullptr;
    if (!win)
        return nullptr;
    const QPointF p = w->mapTo(top, at);
    const QPointF g = top->mapToGlobal(p);
    QMouseEvent press(QEvent::MouseButtonPress, p, p, g, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, p, p, g, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    // Looked up before the click, since the click may hide or move what lies there. childAt also
    // gives null where the point meets no child but the window's own surface.
    QWidget *hit = top->childAt(p.toPoint());
    // Sent to the window and not to w, so that Qt itself picks the receiver, as it does for a real
    // mouse.
    QGuiApplication::sendEvent(win, &press);
    QGuiApplication::sendEvent(win, &release);
    return hit;
}

bool uiscript_Shut(QWidget *d, const QString &how)
{
    if (how == QLatin1String("escape")) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        // The press alone is enough, as QDialog rejects itself when the key goes down.
        QApplication::sendEvent(d, &press);
        return true;
    }
    if (how == QLatin1String("close")) {
        // The dialog may refuse to close, so true tells that the word was known, not that the
        // dialog is gone.
        d->close();
        return true;
    }
    return false;
}

QString uiscript_Word(QString s)
{
    // Carriage returns go first, so that a "\r\n" gives one bar: "a b\r\nc" becomes "a_b|c".
    s.replace(QLatin1Char('\r'), QString());
    s.replace(QLatin1Char('\n'), QLatin1Char('|'));
    return s.replace(QLatin1Char(' '), QLatin1Char('_'));
}

QString uiscript_Lit(std::initializer_list<std::pair<char, const QWidget *>> clocks)
{
    QString s;
    // Visibility is judged relative to the clock's own window, so a hidden window does not make
    // its clocks count as hidden. A null widget is passed over.
    for (const auto &[c, w] : clocks)
        // its own state: a room that takes no input greys all of it
        if (w && w->isVisibleTo(w->window()) && !w->testAttribute(Qt::WA_ForceDisabled))
            s += QLatin1Char(c);
    return s.isEmpty() ? QStringLiteral("-") : s;
}

QString uiscript_Alarm(std::initializer_list<std::pair<char, const QWidget *>> clocks)
{
    QString s;
    for (const auto &[c, w] : clocks) {
        if (!w || !w->isVisibleTo(w->window()))
            continue;
        // A disabled widget is painted from another colour group of the palette, so the group must
        // match its state or the wrong colour would be compared.
        const QPalette::ColorGroup g = w->isEnabled() ? QPalette::Active : QPalette::Disabled;
        if (w->palette().color(g, w->foregroundRole()) == TTenroDrawUtil::get_ClockAlarmColor())
            s += QLatin1Char(c);
    }
    return s.isEmpty() ? QStringLiteral("-") : s;
}

QString uiscript_Red(std::initializer_list<std::pair<char, QWidget *>> clocks)
{
    QString s;
    for (const auto &[c, w] : clocks) {
        if (!w || !w->isVisibleTo(w->window()))
            continue;
        // Looks at the painted pixels instead of the palette, so it reports what really appears on
        // the screen picture.
        const QImage img = w->grab().toImage();
        int red = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) {
                const QColor p = img.pixelColor(x, y);
                // The comparison adds 1 or 0. A pixel of (160, 20, 20) counts as red, one of (200,
                // 90, 90) does not; a clock needs at least 4 such pixels.
                red += p.red() > 140 && p.green() < 70 && p.blue() < 70;
            }
        if (red >= 4)
            s += QLatin1Char(c);
    }
    return s.isEmpty() ? QStringLiteral("-") : s;
}

namespace uiscript_detail {
QStringList column(QTreeWidget *v, int col)
{
    QStringList out;
    // Takes the top-level rows in their present order and leaves out child items.
    for (int i = 0; i < v->topLevelItemCount(); ++i)
        out << v->topLevelItem(i)->text(col);
    return out;
}
} // namespace uiscript_detail

void TKZUiScript::run(const QString &line)
{
    using namespace uiscript_detail;
    const QString cmd = line.section(QLatin1Char(' '), 0, 0);
    // Everything after the first blank stays together, so "search Big Tree" gives the argument
    // "Big Tree".
    const QString arg = line.section(QLatin1Char(' '), 1);
    qInfo("ui: run %s", qUtf8Printable(cmd));
    if (cmd == QLatin1String("shot")) {
        m_Form->grab().save(arg);
        qInfo("ui: shot %s", qUtf8Printable(arg));
        return;
    }
    if (cmd == QLatin1String("boardlook")) {
        // "ui: boardlook w=<width> h=<height> sum=<checksum>": the biggest board shown, as its
        // panel looks with every layer on it.
        QWidget *best = nullptr;
        // The layers find the panel: a visible board layer makes its parent a candidate, and the
        // largest area wins. Panels of equal size leave the first one found in place.
        for (QWidget *w : QApplication::allWidgets()) {
            QWidget *panel = w->parentWidget();
            if (panel && dynamic_cast<TTenroBoardLayer *>(w) && w->isVisible()
                && (!best || panel->width() * panel->height() > best->width() * best->height()))
                best = panel;
        }
        // One fixed pixel format keeps the checksum from depending on the format the grab happens
        // to have. With no board shown the image is null and the line reads w=0 h=0 sum=0.
        const QImage img = best ? best->grab().toImage().convertToFormat(QImage::Format_RGB32) : QImage();
        qInfo("ui: boardlook w=%d h=%d sum=%zx", img.width(), img.height(),
              size_t(img.isNull() ? 0 : qHashBits(img.constBits(), size_t(img.sizeInBytes()))));
        return;
    }
    if (cmd == QLatin1String("clockfit")) {
        // "ui: clockfit n=<clocks shown> texts=<a,b> cut=<name:need/have,... or ->": every game
        // clock shown, and those whose text does not fit the label.
        QStringList texts, cut;
        for (QLabel *l : m_Form->findChildren<QLabel *>()) {
            // The property only marks a label as a game clock; it has to exist, and its value is
            // not looked at.
            if (!l->isVisible() || !l->property("tenroGameClock").isValid())
                continue;
            texts << l->text();
            const QFontMetrics fm(l->font());
            const QRect r = l->contentsRect();
            const QSize need(fm.horizontalAdvance(l->text()), fm.height());
            // Text exactly as large as the room inside the label still fits. A text needing 52x16
            // in a label with 48x20 is listed as name:52x16/48x20, because the width alone is
            // enough to cut it.
            if (need.width() > r.width() || need.height() > r.height())
                cut << QStringLiteral("%1:%2x%3/%4x%5")
                           .arg(l->objectName())
                           .arg(need.width())
                           .arg(need.height())
                           .arg(r.width())
                           .arg(r.height());
        }
        qInfo("ui: clockfit n=%d texts=%s cut=%s", int(texts.size()), qUtf8Printable(texts.join(QLatin1Char(','))),
              cut.isEmpty() ? "-" : qUtf8Printable(cut.join(QLatin1Char(','))));
        return;
    }
    if (cmd == QLatin1String("wintitle")) {
        // "ui: wintitle title=<the main window's title>"
        qInfo("ui: wintitle title=%s", qUtf8Printable(m_Form->windowTitle()));
        return;
    }
    if (cmd == QLatin1String("raise")) {
        m_Form->raise();
        qInfo("ui: raise");
        return;
    }
    if (cmd == QLatin1String("guessdlg")) {
        // "ui: guessdlg shown=<0|1>": whether a contest's guess-first dialog is up to take its
        // game's guess command.
        bool shown = false;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (qobject_cast<TDlgQXCntGuessFst *>(w) && w->isVisible())
                shown = true;
        qInfo("ui: guessdlg shown=%d", shown ? 1 : 0);
        return;
    }
    // From here the groups are asked in a fixed order, and the first that answers true ends the
    // run. One that answers false lets the command go on, so the order matters if two groups know
    // the same word.
    if (run_IChsCnt(cmd, arg))
        return;
    if (run_States(cmd, arg))
        return;
    if (run_IChsScl(cmd, arg))
        return;
    if (run_Rooms(cmd, arg) || run_Game(cmd, arg) || run_Chat(cmd, arg) || run_Users(cmd, arg) || run_Lists(cmd, arg)
        || run_Play(cmd, arg) || run_VRGm(cmd, arg) || run_Boc(cmd, arg) || run_Login(cmd, arg) || run_IChs(cmd, arg))
        return;
    if (run_CChs(cmd, arg))
        return;
    if (run_CChsScl(cmd, arg))
        return;
    if (run_CCCntGm(cmd, arg))
        return;
    if (run_CChsBoc(cmd, arg))
        return;
    if (run_CntConsole(cmd, arg))
        return;
    if (run_PDCnt(cmd, arg))
        return;
    if (run_CsmCntDlgs(cmd, arg))
        return;
    if (run_PD(cmd, arg))
        return;
    if (run_Fit(cmd, arg))
        return;
    if (run_IChsRecd(cmd, arg))
        return;
    if (run_IChsBoc(cmd, arg))
        return;
    if (run_QPLists(cmd, arg))
        return;
    if (run_GoLists(cmd, arg))
        return;
    if (run_Tools(cmd, arg))
        return;
    if (run_Clubs(cmd, arg) || run_Mail(cmd, arg))
        return;
    if (run_Zone(cmd, arg))
        return;
    if (run_Lessons(cmd, arg))
        return;
    if (run_Lecture(cmd, arg))
        return;
    if (run_GoCnt(cmd, arg))
        return;
    if (run_CsmViews(cmd, arg))
        return;
    if (run_CsmSubDlgs(cmd, arg))
        return;
    if (run_Wallet(cmd, arg))
        return;
    if (run_Hall(cmd, arg))
        return;
    if (run_Pics(cmd, arg))
        return;
    if (run_UserLists(cmd, arg))
        return;
    if (run_Looks(cmd, arg))
        return;
    TFrameHall *h = m_Hall;
    // Without a hall the command is dropped and not tried again, as poll has already moved past
    // its line.
    if (!h)
        return;
    if (cmd == QLatin1String("chat")) {
        h->Edit_Chat->setFocus();
        h->Edit_Chat->setText(arg);
        // The key carries the "\r" text that a real Enter key has, and it is sent after the text
        // is in place so that the handler finds it there.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        QApplication::sendEvent(h->Edit_Chat, &press);
        QApplication::sendEvent(h->Edit_Chat, &release);
    } else if (cmd == QLatin1String("autoapply")) {
        uiscript_Click(h->Btn_AutoReq);
    } else if (cmd == QLatin1String("ready")) {
        uiscript_Click(h->SBtn_GmRdy_All);
    } else if (cmd == QLatin1String("search")) {
        // The name must be in the field before the click, which starts the search.
        h->Edt_SrchUser->setText(arg);
        uiscript_Click(h->SBtn_ToSrUser);
    } else if (cmd == QLatin1String("dump")) {
        qInfo("ui: users=%s", qUtf8Printable(column(h->ListView_UsInfo_All, 1).join(QLatin1Char(','))));
        qInfo("ui: rooms=%s", qUtf8Printable(column(h->ListView_RmInfo_All, 0).join(QLatin1Char(','))));
        qInfo("ui: scorebtn=%s enabled=%d", qUtf8Printable(h->SBtn_AppPSCt->Caption()),
              h->SBtn_AppPSCt->S_Enabled() ? 1 : 0);
        // locked is the reverse of the page control's enabled state: 1 means that it takes no
        // input.
        qInfo("ui: hallstate search=%d locked=%d wait=%d", h->SBtn_ToSrUser->S_Enabled() ? 1 : 0,
              m_Form->PageControl_Main->isEnabled() ? 0 : 1, m_Form->is_WaitDlgShown() ? 1 : 0);
        // Empty lines are skipped, so a line break at the end of the pane does not hide its last
        // line. An empty pane prints nothing after the equals sign.
        const QStringList lines = h->WBsw_HallInfo->toPlainText().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        qInfo("ui: hallinfo=%s", qUtf8Printable(lines.isEmpty() ? QString() : lines.last()));
    }
}
