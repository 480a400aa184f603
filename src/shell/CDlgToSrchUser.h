#pragma once
#include "CSPanelSkinForm.h"

#include <functional>

class QLabel;
class QLineEdit;
class QRadioButton;
class TKZImgGdiBitBtn;
class TTenroImage;

// Asks the server for a user's information by nickname or, for official-contest managers, by id.
class TDlgToSrchUser : public TSPanelSkinForm
{
    Q_OBJECT
public:
    TDlgToSrchUser();
    ~TDlgToSrchUser() override;

    // The user-information request (text, by id) and the main window's message box.
    std::function<void(const QString &text, bool byid)> req_UserInfo;
    std::function<void(const QString &text)> show_Msg;

    void Btn_ToSrChClick();
    // The server's "no such user": the search may go again.
    void enable_Search();

    QLabel *Lbl_Note = nullptr;
    QLineEdit *Edit_SData = nullptr;
    TKZImgGdiBitBtn *Btn_ToSrCh = nullptr, *Btn_Close = nullptr;
    QRadioButton *RdBtn_UsNick = nullptr, *RdBtn_UsId = nullptr;
    // The skin under a strong white veil above, a light one in the button strip below.
    TTenroImage *Img_BkBs = nullptr, *Img_BkBtm = nullptr;

protected:
    void showEvent(QShowEvent *e) override;
    void closeEvent(QCloseEvent *e) override;
};
