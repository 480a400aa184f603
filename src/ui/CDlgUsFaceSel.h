#pragma once
#include "CKPopupWndBase.h"

#include <QStringList>

class QTextBrowser;
class QUrl;

// The face picker: the resource library's face-selection page (its faces link to
// "tenro://set_face/<id>"); a click on a face ends it with 1 and the face's id in sel_img. Only
// ids that can be part of a file name are taken.
class TDlgUsFaceSel : public TKPopupWndBase
{
    Q_OBJECT
public:
    explicit TDlgUsFaceSel(const QString &pageHtml);
    // A face id that may become part of a file name: [A-Za-z0-9_-], 1 to 64 characters.
    static bool is_FaceIdOk(const QString &faceid);
    // The ids of the faces the page offers, in its order.
    QStringList offered_Faces() const;
    // A click on a link of the page.
    void link_Clicked(const QUrl &url);
    QTextBrowser *Web_Faces = nullptr;
    QString sel_img;
};
