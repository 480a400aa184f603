/*
 * Builds a plain warning dialog with compiled-in colours and Chinese texts, and turns start-up
 * faults and failed saves into such dialogs. Questions pass through ask(), which logs the text,
 * then lets an installed hook answer, and only without one runs a modal box and returns its
 * result. show_WarnThen() follows the same order of log, hook and box, but leaves the box open and
 * runs a callback when it finishes. Both consult one process-wide hook. Failed saves reach the
 * user only after tell_SaveFailures() has registered its handler.
 */
#include "CTenroFailBox.h"
#include "CTenroUserDirs.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QMutex>
#include <QPushButton>
#include <QSet>
#include <QStyle>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

#include <memory>

namespace tenro_failbox {
// A function-local static is built on first use, so a hook can be installed from any start-up
// code. It is returned by reference because set_Hook() assigns through it.
TTenroFailBox::TBoxHook &boxHook()
{
    static TTenroFailBox::TBoxHook hook;
    return hook;
}

// Fixed colours: the box shows before any skin or palette of ours is loaded and must read the
// same on every desktop theme (dark text on white, white on a dark band: well over 4.5 : 1).
const char *const boxStyle = "QDialog#TenroFailBox{background:#ffffff;}"
                             "QLabel#Lbl_Cap{background:#1e4f8a;color:#ffffff;font-weight:bold;padding:6px 10px;}"
                             "QLabel#Lbl_Text{color:#1a1a1a;}"
                             "QLabel#Lbl_Detail{color:#4a4a4a;}"
                             "QPushButton{color:#1a1a1a;background:#e6edf5;border:1px solid #7d93ad;"
                             "border-radius:3px;padding:4px 18px;min-width:60px;}"
                             "QPushButton:default{border:2px solid #1e4f8a;}"
                             "QPushButton:pressed{background:#c9d6e6;}";

// Plain text format keeps a path or message containing something like "<b>" literal instead of
// letting it be read as markup. The object name ties the label to its stylesheet rule.
QLabel *label(QWidget *parent, const char *name, const QString &text)
{
    auto *l = new QLabel(text, parent);
    l->setObjectName(QLatin1String(name));
    l->setTextFormat(Qt::PlainText);
    l->setWordWrap(true);
    return l;
}

// The box itself, with its own look: it needs no resource library.
QDialog *crtBox(const QString &text, const QString &caption, bool okCancel, const QString &detail)
{
    // Created without a parent, so the caller must see to its deletion: showBox() holds it in a
    // unique_ptr, show_WarnThen() lets it delete itself on closing.
    auto *box = new QDialog;
    // Both the stylesheet's QDialog selector and press_Shown() look for this exact name; change
    // all three together.
    box->setObjectName(QStringLiteral("TenroFailBox"));
    box->setWindowTitle(caption);
    box->setWindowFlag(Qt::WindowStaysOnTopHint);
    box->setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    box->setStyleSheet(QLatin1String(boxStyle));
    // Whatever the stylesheet leaves unset is drawn from the style's own palette, not from one the
    // application has set.
    box->setPalette(QApplication::style()->standardPalette());
    auto *all = new QVBoxLayout(box);
    all->setContentsMargins(0, 0, 0, 12);
    // The caption again inside the box: without a window manager there is no title bar to read.
    all->addWidget(label(box, "Lbl_Cap", caption));
    auto *body = new QHBoxLayout;
    body->setContentsMargins(16, 8, 16, 4);
    auto *icon = new QLabel(box);
    icon->setPixmap(box->style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(32, 32));
    icon->setAlignment(Qt::AlignTop);
    body->addWidget(icon);
    auto *texts = new QVBoxLayout;
    QLabel *main = label(box, "Lbl_Text", text);
    main->setMinimumWidth(300);
    texts->addWidget(main);
    if (!detail.isEmpty()) {
        QLabel *d = label(box, "Lbl_Detail", detail);
        // Lets the user mark and copy the detail, for instance a file path.
        d->setTextInteractionFlags(Qt::TextSelectableByMouse);
        texts->addWidget(d);
    }
    body->addLayout(texts, 1);
    all->addLayout(body);
    auto *buttons = new QHBoxLayout;
    buttons->setContentsMargins(16, 4, 16, 0);
    buttons->addStretch();
    auto *ok = new QPushButton(TTenroFailBox::get_OkText(), box);
    // Enter presses OK, also when a Cancel button stands beside it.
    ok->setDefault(true);
    QObject::connect(ok, &QPushButton::clicked, box, &QDialog::accept);
    buttons->addWidget(ok);
    if (okCancel) {
        auto *cancel = new QPushButton(TTenroFailBox::get_CancelText(), box);
        QObject::connect(cancel, &QPushButton::clicked, box, &QDialog::reject);
        buttons->addWidget(cancel);
    }
    all->addLayout(buttons);
    return box;
}

bool showBox(const QString &text, const QString &caption, bool okCancel, const QString &detail)
{
    // Closing a dialog run by exec() only hides it; the unique_ptr frees it once the answer has
    // been taken.
    std::unique_ptr<QDialog> box(crtBox(text, caption, okCancel, detail));
    box->raise();
    box->activateWindow();
    // Escape rejects: for an OK-only box that is the same answer as OK.
    return box->exec() == QDialog::Accepted || !okCancel;
}
} // namespace tenro_failbox

void TTenroFailBox::log_Text(const QString &text)
{
    // Logged line by line so that each one carries the mark: "a\nb" becomes "box: a" and "box: b".
    // Passing the line through "%s" keeps percent signs in it from being read as format codes.
    for (const QString &line : text.split(QLatin1Char('\n')))
        qInfo("box: %s", qUtf8Printable(line));
}

void TTenroFailBox::set_Hook(TBoxHook hook)
{
    tenro_failbox::boxHook() = std::move(hook);
}

bool TTenroFailBox::ask(const QString &text, const QString &caption, bool okCancel, const QString &detail)
{
    // The joined form is for the log and the hook; the real box gets text and detail apart,
    // because each has its own label.
    const QString full = detail.isEmpty() ? text : text + QLatin1Char('\n') + detail;
    log_Text(full);
    // Tested before the application check, so a hook also answers in a process that has no
    // QApplication.
    if (tenro_failbox::boxHook())
        return tenro_failbox::boxHook()(full, caption, okCancel);
    // The cast gives null both when no application object exists and when it is a plain
    // QCoreApplication, which cannot show widgets.
    if (!qobject_cast<QApplication *>(QCoreApplication::instance()))
        return false;
    return tenro_failbox::showBox(text, caption, okCancel, detail);
}

QString TTenroFailBox::get_ProductTitle()
{
    return QStringLiteral("天弈棋苑");
}

QString TTenroFailBox::get_OkText()
{
    return QStringLiteral("确定");
}

QString TTenroFailBox::get_CancelText()
{
    return QStringLiteral("取消");
}

QString TTenroFailBox::get_DownloadUrl()
{
    return QStringLiteral("http://127.0.0.1/download.html");
}

QString TTenroFailBox::get_FileBadText()
{
    return QStringLiteral("程序文件不全，请重新下载安装程序！要进入官网进行下载吗？");
}

QString TTenroFailBox::get_SettingsBadText()
{
    return QStringLiteral("文件 TENRO.INI 损坏! 已改用默认设置。");
}

QString TTenroFailBox::get_AccountsBadText()
{
    return QStringLiteral("文件 QXQp.dat 损坏! 已保存的登录账号可能不全，原文件已另存为 QXQp.dat.bad。");
}

QString TTenroFailBox::get_SaveFailText(const QString &what)
{
    // Ends in a colon because the path follows as the box's detail line.
    return what
           + QStringLiteral("未能保存到下面的位置（已有的文件不受影响）。请检查它所在的文件夹是否存在、可以写入，"
                            "磁盘是否还有空间：");
}

void TTenroFailBox::tell_SaveFailures()
{
    TTenroUserDirs::set_SaveFailHook([](const QString &what, const QString &path) {
        // A folder that cannot be written fails every save: one box for a file until it is read.
        // A loader thread may tell one too: the set is shared with the main thread.
        static QSet<QString> shown;
        static QMutex lock;
        {
            // Held only while the set is checked and changed. The path is inserted before the box
            // is queued, so three quick failures of one path give one box, while failures of two
            // paths give two.
            const QMutexLocker hold(&lock);
            if (shown.contains(path))
                return;
            shown.insert(path);
        }
        // Shown once the event loop runs again (on the main thread): a window the same step opens
        // (the login dialog at the start) would otherwise cover it.
        QTimer::singleShot(0, qApp, [what, path] {
            show_WarnThen(get_SaveFailText(what), path, [path] {
                const QMutexLocker hold(&lock);
                // Runs when the box is finished, so a later failure of the same path is told
                // again. The lock is taken anew because the handler's own was released long
                // before.
                shown.remove(path);
            });
        });
    });
}

QString TTenroFailBox::get_StartFaultText(TTenroStartFault fault, const QString &file)
{
    // Without a default label, compilers can warn when a new fault has no case; a value outside
    // the list falls through to the general text below.
    switch (fault) {
    case TTenroStartFault::NoStartToken:
        return QStringLiteral("天弈棋苑要由升级程序 TenroUpGrade 启动，它没有找到或无法启动。"
                              "请用“天弈棋苑”快捷方式启动；仍不行时请重新安装。");
    case TTenroStartFault::NoClientParams:
        return QStringLiteral("对弈程序要从天弈棋苑大厅启动：请先打开天弈棋苑并登录，再点击游戏按钮。");
    case TTenroStartFault::LaunchLibBad: return QStringLiteral("启动组件无法使用，程序不能启动。请重新安装天弈棋苑。");
    case TTenroStartFault::FileMissing: return QStringLiteral("文件 %1 没有找到！").arg(file) + get_FileBadText();
    case TTenroStartFault::FileDamaged: return QStringLiteral("文件 %1 已损坏！").arg(file) + get_FileBadText();
    }
    return get_FileBadText();
}

void TTenroFailBox::show_FileBad(const QString &leadtext)
{
    // Any true answer opens the page, including one given by a hook. Without a hook or an
    // application ask() returns false and nothing is opened.
    if (ask(leadtext + get_FileBadText(), get_ProductTitle(), true))
        QDesktopServices::openUrl(QUrl(get_DownloadUrl()));
}

void TTenroFailBox::show_StartFault(TTenroStartFault fault, const QString &file, const QString &detail)
{
    const QString text = get_StartFaultText(fault, file);
    // Only these two texts end in the download question, so only they offer Cancel; for the other
    // faults the answer is ignored.
    if (fault == TTenroStartFault::FileMissing || fault == TTenroStartFault::FileDamaged) {
        if (ask(text, get_ProductTitle(), true, detail))
            QDesktopServices::openUrl(QUrl(get_DownloadUrl()));
        return;
    }
    ask(text, get_ProductTitle(), false, detail);
}

void TTenroFailBox::show_Warn(const QString &text, const QString &detail)
{
    ask(text, get_ProductTitle(), false, detail);
}

QString TTenroFailBox::press_Shown(bool ok)
{
    for (QWidget *w : QApplication::topLevelWidgets()) {
        auto *box = qobject_cast<QDialog *>(w);
        // The list of top-level widgets also holds hidden ones and other dialogs, so type,
        // visibility and name must all match. The first match is answered, one box per call.
        if (!box || !box->isVisible() || box->objectName() != QLatin1String("TenroFailBox"))
            continue;
        const QLabel *text = box->findChild<QLabel *>(QStringLiteral("Lbl_Text"));
        QStringList caps;
        for (const QPushButton *b : box->findChildren<QPushButton *>())
            caps << b->text();
        const QString seen = (text ? text->text() : QString()) + QStringLiteral(" | ") + caps.join(QLatin1Char(','));
        // Answered once this reply is out: the box's loop then ends.
        QMetaObject::invokeMethod(box, ok ? &QDialog::accept : &QDialog::reject, Qt::QueuedConnection);
        return seen;
    }
    return {};
}

void TTenroFailBox::show_WarnThen(const QString &text, const QString &detail, std::function<void()> then)
{
    const QString full = detail.isEmpty() ? text : text + QLatin1Char('\n') + detail;
    log_Text(full);
    // Here the callback runs before this method returns, so callers must be ready for that. The
    // hook's answer is dropped, as a warning has only OK.
    if (tenro_failbox::boxHook() || !qobject_cast<QApplication *>(QCoreApplication::instance())) {
        if (tenro_failbox::boxHook())
            tenro_failbox::boxHook()(full, get_ProductTitle(), false);
        if (then)
            then();
        return;
    }
    // Not modal: a modal box would block the close requests other windows get meanwhile.
    QDialog *box = tenro_failbox::crtBox(text, get_ProductTitle(), false, detail);
    // Nobody keeps a pointer to this box after the method returns, so it has to free itself.
    box->setAttribute(Qt::WA_DeleteOnClose);
    // The finished signal comes for OK, Escape and the window's close button alike, so the
    // callback does not depend on how the box was dismissed.
    QObject::connect(box, &QDialog::finished, box, [then = std::move(then)](int) {
        if (then)
            then();
    });
    box->show();
    box->raise();
    box->activateWindow();
}
