#include "CCChsBtnSkins.h"

#include "CKZImgGdiBitBtn.h"
#include "CTenroDrawUtil.h"
#include "CTenroUiEnv.h"
#include "IResources.h"

TKZImgGdiBitBtn *CChsBtnSkins::crt_Btn(QWidget *parent, const char *name, const QString &caption)
{
    auto *b = new TKZImgGdiBitBtn(parent);
    b->setObjectName(QLatin1String(name));
    b->set_Caption(caption);
    return b;
}

QImage CChsBtnSkins::list_Pic(const char *list, int i)
{
    const IResources *r = tenroUi().RES_MIX;
    return r ? r->get_ListPicture(QLatin1String(list), i) : QImage();
}

void CChsBtnSkins::skin_Steps(std::initializer_list<TKZImgGdiBitBtn *> btns)
{
    int i = 0;
    for (TKZImgGdiBitBtn *b : btns) {
        TTenroDrawUtil::set_GdiBtnSkin_SmBtnA(b, list_Pic("DirectBtnList", i), list_Pic("DirectBtnAList", i),
                                              tenroUi().SFT_NORM, false);
        b->set_S_ShowPicLayout(blGlyphTop);
        if (b->S_IsShowIcon()) {
            b->set_Caption(QString());
            b->setFixedSize(24, 24);
        }
        ++i;
    }
}

void CChsBtnSkins::skin_Faces(TKZImgGdiBitBtn *btn, bool transparent)
{
    TTenroDrawUtil::set_GdiBtnSkin_SmBtnA(btn, list_Pic(TResName::SBtnIcnList, 2), list_Pic(TResName::SBtnIcnAList, 2),
                                          tenroUi().SFT_NORM, transparent);
    btn->set_S_ShowPicLayout(blGlyphTop);
    if (!btn->S_IsShowIcon())
        return;
    btn->setToolTip(btn->Caption());
    btn->set_Caption(QString());
    btn->setFixedSize(24, 24);
}
