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

QString TTenroFailBox::get_SettingsBadText()
{
    return QStringLiteral("文件 TENRO.INI 损坏! 已改用默认设置。");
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

QString TTenroFailBox::press_Shown(bool ok)
{
    for (QWidget *w : QApplication::topLevelWidgets()) {
        auto *box = qobject_cast<QMessageBox *>(w);
        if (!box || !box->isVisible())
            continue;
        QStringList caps;
        QAbstractButton *hit = nullptr;
        for (QAbstractButton *b : box->buttons()) {
            caps << b->text();
            const QMessageBox::ButtonRole role = box->buttonRole(b);
            if ((ok && role == QMessageBox::AcceptRole) || (!ok && role == QMessageBox::RejectRole))
                hit = b;
        }
        const QString seen = box->text() + QStringLiteral(" | ") + caps.join(QLatin1Char(','));
        // Clicked once this answer is out: the box's loop then ends.
        if (hit)
            QMetaObject::invokeMethod(hit, &QAbstractButton::click, Qt::QueuedConnection);
        return seen;
    }
    return {};
}
