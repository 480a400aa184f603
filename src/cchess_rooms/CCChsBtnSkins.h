#pragma once

#include <QImage>
#include <QString>
#include <initializer_list>

class QWidget;
class TKZImgGdiBitBtn;

// The skinned buttons the Chinese-chess rooms make alike: a named image button, the step buttons
// with the skin's step pictures and the faces button with its picture. Pictures come from the main
// window's resources, as the skins' backgrounds do.
namespace CChsBtnSkins {
// A named image button with its caption; its skin is the room's to give.
TKZImgGdiBitBtn *crt_Btn(QWidget *parent, const char *name, const QString &caption);
// Entry i of one of the resources' picture lists, null where there is none.
QImage list_Pic(const char *list, int i);
// Step buttons in the order start, back five, back, forward, forward five, end: small skin A, the
// skin's step picture i above and no caption, on a small square; a step the skin has no picture
// for keeps its sign.
void skin_Steps(std::initializer_list<TKZImgGdiBitBtn *> btns);
// The faces button: small skin A with the faces picture, its caption as the hint.
void skin_Faces(TKZImgGdiBitBtn *btn, bool transparent);
} // namespace CChsBtnSkins
