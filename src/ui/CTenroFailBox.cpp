#include "CTenroFailBox.h"

#include <QApplication>
#include <QDesktopServices>
#include <QMessageBox>
#include <QPushButton>
#include <QUrl>

namespace {
TTenroFailBox::TBoxHook &boxHook()
{
    static TTenroFailBox::TBoxHook hook;
    return hook;
}
} // namespace

void TTenroFailBox::set_Hook(TBoxHook hook)
{
    boxHook() = std::move(hook);
}

bool TTenroFailBox::ask(const QString &text, const QString &caption, bool okCancel)
{
    // What a box says also goes to the log: it is read there when nobody sits at the screen.
    qInfo("box: %s", qUtf8Printable(text));
    if (boxHook())
        return boxHook()(text, caption, okCancel);
    if (!qobject_cast<QApplication *>(QCoreApplication::instance()))
        return false;
    QMessageBox box(QMessageBox::Warning, caption, text, QMessageBox::NoButton);
    // Our own texts: the platform's would follow the system's language, not the program's.
    QPushButton *ok = box.addButton(get_OkText(), QMessageBox::AcceptRole);
    if (okCancel)
        box.setEscapeButton(box.addButton(get_CancelText(), QMessageBox::RejectRole));
    else
        box.setEscapeButton(ok);
    box.setDefaultButton(ok);
    box.setWindowFlag(Qt::WindowStaysOnTopHint);
    box.raise();
    box.activateWindow();
    box.exec();
    return box.clickedButton() == ok;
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

void TTenroFailBox::show_FileBad(const QString &leadtext)
{
    if (ask(leadtext + get_FileBadText(), get_ProductTitle(), true))
        QDesktopServices::openUrl(QUrl(get_DownloadUrl()));
}

void TTenroFailBox::show_Warn(const QString &text)
{
    ask(text, get_ProductTitle(), false);
}

void TTenroFailBox::show_WarnThen(const QString &text, std::function<void()> then)
{
    qInfo("box: %s", qUtf8Printable(text));
    if (boxHook() || !qobject_cast<QApplication *>(QCoreApplication::instance())) {
        if (boxHook())
            boxHook()(text, get_ProductTitle(), false);
        if (then)
            then();
        return;
    }
    auto *box = new QMessageBox(QMessageBox::Warning, get_ProductTitle(), text, QMessageBox::NoButton);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::NonModal);
    QPushButton *ok = box->addButton(get_OkText(), QMessageBox::AcceptRole);
    box->setEscapeButton(ok);
    box->setDefaultButton(ok);
    box->setWindowFlag(Qt::WindowStaysOnTopHint);
    QObject::connect(box, &QDialog::finished, box, [then = std::move(then)](int) {
        if (then)
            then();
    });
    box->show();
    box->raise();
    box->activateWindow();
}
