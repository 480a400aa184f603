#pragma once
#include <QIdentityProxyModel>
#include <QObject>

class QDateTime;
class QFileDialog;
class QFileInfo;

// Qt's file dialogs as the program's own: the size, type and date columns in the program's
// language, and a width that shows the record names whole. Installed on the application, it
// dresses every file dialog that opens.
class TKZFileDlgDress : public QObject
{
public:
    using QObject::QObject;
    bool eventFilter(QObject *o, QEvent *e) override;
    // Widens the dialog (within its screen) until its name column shows the longest name listed.
    static void fit_Names(QFileDialog *d);

private:
    static void fit_Later(QFileDialog *d);
};

// The file model's columns as the dialog shows them: Qt gives the size, the type and the date in
// the system's language and the mime database's words, the program in its own.
class TKZFileDlgModel : public QIdentityProxyModel
{
public:
    using QIdentityProxyModel::QIdentityProxyModel;
    QVariant data(const QModelIndex &index, int role) const override;

    // Empty when the dictionary has no text for them: Qt's own stays then.
    static QString size_Text(qint64 bytes);
    static QString type_Text(const QFileInfo &fi);
    static QString date_Text(const QDateTime &t);
};
