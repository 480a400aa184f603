#pragma once

class TKZImgGdiBitBtn;
class TQXMForm;

// The window's right tool bar as the desks drive it: the mail and club buttons, the wallet's
// button and the shop's pages.
class TQXMToolBar
{
public:
    explicit TQXMToolBar(TQXMForm &form) : m_F(form) { }

    // The mail button: enabled, drawn normal (or highlighted), its flash started or stopped.
    void mail_Enable(bool on);
    void mail_Normal(bool normal);
    void mail_Flash(bool on);
    void club_Enable(bool on);
    void club_Flash(bool on);
    // The shop button, which opens the wallet in this client; the shop's and gold's pages.
    TKZImgGdiBitBtn *wallet_Btn();
    void open_BuyGold();
    void open_Shop();

private:
    TQXMForm &m_F;
};
