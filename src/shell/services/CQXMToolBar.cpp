#include "CQXMToolBar.h"
#include "CQXMForm.h"

#include "CKZImgGdiBitBtn.h"
#include "CKZLangUrlDic.h"

void TQXMToolBar::mail_Enable(bool on)
{
    m_F.Btn_BaseTools[10]->set_S_Enabled(on);
}

void TQXMToolBar::mail_Normal(bool normal)
{
    m_F.setRgtBtn_Ope_Mail(normal);
}

void TQXMToolBar::mail_Flash(bool on)
{
    m_F.setFsAtn_NewMail(on);
}

void TQXMToolBar::club_Enable(bool on)
{
    if (m_F.Btn_BaseTools[6])
        m_F.Btn_BaseTools[6]->setEnabled(on);
}

void TQXMToolBar::club_Flash(bool on)
{
    m_F.setFsAtn_NewGpInfo(on);
}

TKZImgGdiBitBtn *TQXMToolBar::wallet_Btn()
{
    return m_F.Btn_BaseTools[5];
}

void TQXMToolBar::open_BuyGold()
{
    m_F.doNet_LogAndJump(m_F.LGURL_DIC ? m_F.LGURL_DIC->NTURL_USBUYMNY : QString());
}

void TQXMToolBar::open_Shop()
{
    m_F.doRBtn_Shop();
}
