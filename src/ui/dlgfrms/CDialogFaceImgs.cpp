/*
 * Shows a list of face groups beside an HTML grid of the chosen group's pictures. Choosing a group
 * builds a page, cuts off its script part and loads the rest into the text browser with its clicks
 * turned into links. Hovering over a link places the preview label, and clicking one stores the
 * face number in sel_img and calls to_SureSetImgs. ori_index is the group on show, and the hover
 * code needs it to work out a face's column.
 */
#include "CDialogFaceImgs.h"
#include "CTenroUserDirs.h"
#include "CKZWebBSUtil.h"
#include "CTenroContext.h"
#include "CTenroResourceMIX.h"
#include "IDlgMainWnd.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QListWidget>
#include <QTextBrowser>
#include <QTextDocument>

TDialogFaceImgs::TDialogFaceImgs()
{
    const TTenroUiEnv &env = tenroUi();
    const IDlgMainWnd *m = tenroCtx().DLG_MAINWND;
    // Without a main window the folder is the relative path other/faces/. The trailing slash
    // matters, because file names are appended directly.
    img_dir = (m ? TTenroUserDirs::pictures(m->RootPath_EXE()) : QString()) + QStringLiteral("other/faces/");
    resize(320, 176);
    Panel_Base = new QWidget(this);
    auto *lay = new QHBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->addWidget(Panel_Base);
    auto *pl = new QHBoxLayout(Panel_Base);
    pl->setContentsMargins(2, 2, 2, 2);
    pl->setSpacing(2);
    LstBox_ImgTypes = new QListWidget(Panel_Base);
    LstBox_ImgTypes->setFont(env.SFT_NORM);
    WB_Faces = new QTextBrowser(Panel_Base);
    WB_Faces->setFixedWidth(209);
    pl->addWidget(LstBox_ImgTypes, 1);
    pl->addWidget(WB_Faces);
    // the grid's pane: a face's link reports its number; no menu, no reload
    pane = new TKZWebBSUtil(this, WB_Faces);
    pane->Report_MainWnd = false;
    WB_Faces->setContextMenuPolicy(Qt::NoContextMenu);
    // Zero means no block limit. With a limit the document would drop blocks from its start, and
    // the first faces with them.
    WB_Faces->document()->setMaximumBlockCount(0);
    connect(pane, &TKZWebBSUtil::userClicked, this, &TDialogFaceImgs::Hook_WBFaceEvent);
    // As a child of the viewport, the label floats over the grid and is positioned in viewport
    // coordinates.
    s_show = new QLabel(WB_Faces->viewport());
    s_show->setFixedSize(50, 50);
    s_show->setAlignment(Qt::AlignCenter);
    s_show->setStyleSheet(QStringLiteral("background:#eeeeee;border:1px solid #808080"));
    s_show->hide();
    connect(WB_Faces, qOverload<const QUrl &>(&QTextBrowser::highlighted), this, &TDialogFaceImgs::to_enter);
    connect(LstBox_ImgTypes, &QListWidget::itemClicked, this, &TDialogFaceImgs::LstBox_ImgTypesClick);

    // RES_MIX is only known as IResources, while the face names and counts belong to
    // TTenroResourceMIX. With a null or different loader the list and the grid stay empty.
    if (const auto *res = dynamic_cast<const TTenroResourceMIX *>(env.RES_MIX)) {
        LstBox_ImgTypes->addItems(res->face_names);
        if (LstBox_ImgTypes->count() > 0) {
            // Selecting a row in code does not emit itemClicked, so the first group is recorded
            // and loaded by hand.
            LstBox_ImgTypes->setCurrentRow(0);
            ori_index = 0;
            load_Group(0);
        }
    }
}

int TDialogFaceImgs::to_Show(QWidget *ctrl)
{
    return ShowModalAt(ctrl, width(), height(), false);
}

void TDialogFaceImgs::LstBox_ImgTypesClick()
{
    const int row = LstBox_ImgTypes->currentRow();
    // A click on the group already shown does not rebuild the page.
    if (row < 0 || row == ori_index)
        return;
    ori_index = row;
    load_Group(row);
}

// The group must not be negative, since only its upper end is checked; both callers pass 0 or
// more. A group past the counts, or no loader, gives a count of 0 and so a grid of blank cells.
void TDialogFaceImgs::load_Group(int group)
{
    const auto *res = dynamic_cast<const TTenroResourceMIX *>(tenroUi().RES_MIX);
    const int n = res && group < res->face_counts.size() ? res->face_counts[group] : 0;
    const QString page = get_HtmlPageFacesString(img_dir, n, first_Face(group), GRID_ROWS, GRID_COLS);
    // The text browser runs no script: the head and the grid are shown, the hover preview is not.
    const QString grid = page.left(page.indexOf(QLatin1String("<div id=\"s_show\"")));
    // The cut also removed the closing tags, so they are added again. The marker searched for must
    // stay identical to the start of get_HtmlPageFacesBottomString: if it is not found, left(-1)
    // keeps the whole page, script included.
    WB_Faces->setHtml(TKZWebBSUtil::trs_ClickChannels(grid) + QStringLiteral("</body></html>"));
    ++loads;
}

void TDialogFaceImgs::to_enter(const QUrl &url)
{
    QString ch, v;
    bool ok = false;
    // The flag ok becomes true only when the URL parses and its value is a number. Anything else
    // hides the preview, including the empty URL that the browser signals when the pointer leaves
    // a link.
    const int f = TKZWebBSUtil::parse_ClickUrl(url, ch, v) ? v.toInt(&ok) : 0;
    if (!ok || ori_index < 0) {
        s_show->hide();
        return;
    }
    // shown on the side away from the pointer: the right for the first three columns
    const int col = (f - first_Face(ori_index)) % GRID_COLS;
    // The 50-pixel label has a border of 1 on each side, which leaves 48 for the picture.
    s_show->setPixmap(QPixmap(img_dir + v + QStringLiteral(".gif")).scaled(48, 48, Qt::KeepAspectRatio));
    s_show->move(col < 3 ? WB_Faces->viewport()->width() - s_show->width() - 6 : 0, 0);
    s_show->show();
}

void TDialogFaceImgs::Hook_WBFaceEvent(const QString &face)
{
    // The conversion only tests that the value is a number; the text itself is kept as the choice.
    // Other values leave the dialog as it is.
    bool ok = false;
    face.toInt(&ok);
    if (!ok)
        return;
    sel_img = face;
    to_SureSetImgs();
}

// Opens the page and leaves the body open for the grid. The hidden fields hd_pmt and hd_event are
// the ones set_pm in the bottom part looks up by id, so the names must match.
QString TDialogFaceImgs::get_HtmlPageFacesHeadString()
{
    return QStringLiteral("<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\" /></head>"
                          "<body bgcolor=#aa88cc align=left clientTop=0 clientLeft=0 "
                          "style={margin:0;overflow:auto;font-size:12px;border:0;padding:0}>"
                          "<form name=\"myform\">"
                          "<input type=\"hidden\" id='auto_scroll' onclick=to_scroll()>"
                          "<input type=\"hidden\" id=\"hd_pmt\">"
                          "<input type='hidden'  id=\"hd_event\">"
                          "</form>");
}

// In a browser that runs scripts, set_pm stores the face number in hd_pmt and then clicks
// hd_event, in that order so that the value is there when the click arrives. The preview block has
// to come first, as load_Group cuts the page at it.
QString TDialogFaceImgs::get_HtmlPageFacesBottomString()
{
    return QStringLiteral(
        "<div id=\"s_show\" style={display:none;background:#eeeeee;position:absolute;width:50;height:50}  "
        "width=\"50\" height=\"50\"><img id=\"s_img\" border=\"1\" width=\"50\" height=\"50\"></div>"
        "</body><script>"
        "function set_pm(pm){document.getElementById(\"hd_pmt\").value=pm;document.getElementById(\"hd_event\").click();}"
        "function to_enter(par1,par2){var b=document.getElementById(\"s_show\");"
        "document.getElementById(\"s_img\").src=par1;b.style.top=0;"
        "if(par2==\"2\"){b.style.left=document.body.clientWidth-50-6;}else{b.style.left=0;}b.style.display=\"block\";}"
        "function to_leave(){document.getElementById(\"s_show\").style.display=\"none\";}"
        "</script></html>");
}

// Always makes rows x cols cells, numbering the faces from first. With 4 rows, 6 columns and a
// count of 20, the last 4 cells are blank; faces beyond the last cell are left out.
QString TDialogFaceImgs::get_HtmlPageFacesString(const QString &dir, int count, int first, int rows, int cols)
{
    QString g =
        QStringLiteral("<div style={display:block;left:2;top:2;position:absolute}><table align=\"left\" width=196 "
                       "border=\"0\" cellspacing=\"1\" cellpading=\"0\" bgcolor=\"#aaaaaa\">");
    int i = 0;
    for (int r = 0; r < rows; ++r) {
        g += QStringLiteral("<tr align=\"middle\" height=\"32\" bgcolor=\"#EEEEEE\">");
        // The index i runs on across the rows and also advances over blank cells.
        for (int c = 0; c < cols; ++c, ++i) {
            if (i >= count) {
                g += QStringLiteral("<td width=\"32\">&nbsp;</td>");
                continue;
            }
            const QString f = QString::number(first + i);
            // The path is also placed inside a script string, where a backslash would start an
            // escape sequence.
            const QString path = QString(dir + f + QStringLiteral(".gif")).replace(QLatin1Char('\\'), QLatin1Char('/'));
            // "2" makes the script's to_enter put the preview at the right, the same three-column
            // rule that the C++ to_enter applies.
            const QString side = c < 3 ? QStringLiteral("2") : QStringLiteral("1");
            g += QStringLiteral("<td width=\"32\"><img src=\"") + path
                 + QStringLiteral("\" width=\"30\" height=\"30\"  ")
                 + QStringLiteral("onmouseover='border=1;to_enter(\"") + path + QStringLiteral("\",\"") + side
                 + QStringLiteral("\")' onMouseout=\"border=0;") + QStringLiteral("to_leave()\" onclick=set_pm(\"") + f
                 + QStringLiteral("\")></td>");
        }
        g += QStringLiteral("</tr>");
    }
    g += QStringLiteral("</table></div>");
    return get_HtmlPageFacesHeadString() + g + get_HtmlPageFacesBottomString();
}
