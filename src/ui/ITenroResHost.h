#pragma once
#include "CTenroUiEnv.h"

#include <QImage>

// What the resource loader needs of the main window during the first stage (main thread).
class ITenroResHost
{
public:
    virtual ~ITenroResHost() = default;
    // The chosen window skin for the main window's skinned form.
    virtual void set_MFormSkinPic(const QImage &pic, TSPnlSkFmImgDwStyle style) = 0;
    // The skin index of the settings was out of range: the loader used 0, which is saved.
    virtual void save_SkinIndex(int index) = 0;
};
