#pragma once
#include "CKPopupWndBase.h"

class QLabel;
class QListWidget;
class QTextBrowser;
class TKZWebBSUtil;

// The face picker of the chat areas: face groups on the left, a grid of the group's faces on the
// right; a click on a face ends the popup with 1 and the face's number in sel_img.
class TDialogFaceImgs : public TKPopupWndBase
{
    Q_OBJECT
public:
    static constexpr int GRID_ROWS = 4, GRID_COLS = 6;
    TDialogFaceImgs();

    QWidget *Panel_Base = nullptr;
    QListWidget *LstBox_ImgTypes = nullptr;
    QTextBrowser *WB_Faces = nullptr;
    QLabel *s_show = nullptr; // the enlarged face under the pointer

    QString img_dir;
    int ori_index = -1;
    QString sel_img;

    int to_Show(QWidget *ctrl);
    void to_SureSetImgs() { set_ModalResult(mrOk); }
    void LstBox_ImgTypesClick();
    int load_Count() const { return loads; }

    // The grid page of a face group, its head and its tail.
    static QString get_HtmlPageFacesString(const QString &dir, int count, int first, int rows, int cols);
    static QString get_HtmlPageFacesHeadString();
    static QString get_HtmlPageFacesBottomString();
    // The first face number of a group.
    static int first_Face(int group) { return 1100 + 100 * group; }

private:
    void load_Group(int group);
    void Hook_WBFaceEvent(const QString &face);
    void to_enter(const QUrl &url);
    TKZWebBSUtil *pane = nullptr;
    int loads = 0;
};
