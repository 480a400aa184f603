#pragma once
#include <QDialog>

class QLabel;

// The small window that asks the user to wait for server data.
class TKZWaitSvBox : public QDialog
{
    Q_OBJECT
public:
    explicit TKZWaitSvBox(QWidget *owner);
    void set_ShowMsg(const QString &text);
    QString get_ShowMsg() const;

private:
    QLabel *Lab_Msg = nullptr;
};
