/*
 * Builds, skins and drives the controls that two kinds of Go room have in common. The functions
 * keep no state: the builders write the new controls into the caller's fields through references
 * or pointers, and Qt's parent widgets own them. The skinning functions then put pictures and
 * captions on those controls and mostly accept null resources. The chat, diagram and leaving
 * functions work on flags, lists and a host that the room passes in, so the room decides when each
 * one runs.
 */
#include "CGoRoomParts.h"

#include "CKZHanvoSmcDgm.h"
#include "CKZImgGdiBitBtn.h"
#include "CTenroContext.h"
#include "CTenroDrawUtil.h"
#include "CTenroResourceMIX.h"
#include "CTenroUiEnv.h"
#include "CTenroUserOBJ.h"
#include "CTenroUtils.h"
#include "IDialogHub.h"
#include "IGoPlayRoomHost.h"

#include <QAction>
#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPalette>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QTimer>

TKZImgGdiBitBtn *GoRoomParts::btn(QWidget *parent, const char *name)
{
    auto *b = new TKZImgGdiBitBtn(parent);
    b->setObjectName(QString::fromLatin1(name));
    return b;
}

QLabel *GoRoomParts::lbl(QWidget *parent, const char *name, const QString &text)
{
    auto *l = new QLabel(text, parent);
    l->setObjectName(QString::fromLatin1(name));
    return l;
}

QWidget *GoRoomParts::pnl(QWidget *parent, const char *name)
{
    auto *w = new QWidget(parent);
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

QPushButton *GoRoomParts::text_Btn(QWidget *parent, const char *name, const char *hint, const char *cap)
{
    // Without a caption of its own the button shows the hint's text, so hint must be a valid text
    // key in both cases.
    auto *b = new QPushButton(tenroText(cap ? cap : hint), parent);
    b->setObjectName(QLatin1String(name));
    b->setToolTip(tenroText(hint));
    b->setFixedHeight(24);
    // sized to the text, not to the style's minimum button width
    b->setStyleSheet(QStringLiteral("QPushButton { padding: 2px 5px; }"));
    b->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    return b;
}

void GoRoomParts::add_BetPanel(QWidget *parent, QBoxLayout *col, QWidget *&split, QWidget *&panel)
{
    split = pnl(parent, "Split_Bet");
    split->setFixedHeight(6);
    panel = pnl(parent, "Panel_Bet");
    col->addWidget(split);
    col->addWidget(panel);
    split->hide();
    panel->hide();
}

QAction *GoRoomParts::act(QMenu *menu, const char *name)
{
    auto *a = menu->addAction(QString::fromLatin1(name));
    a->setObjectName(QString::fromLatin1(name));
    return a;
}

void GoRoomParts::add_Buttons(QWidget *parent, QBoxLayout *row,
                              std::initializer_list<std::pair<TKZImgGdiBitBtn **, const char *>> buttons)
{
    // Each entry holds the address of a caller's field, which is filled before the button joins
    // the row; the order of the list is the order on screen.
    for (auto [ptr, name] : buttons) {
        *ptr = btn(parent, name);
        row->addWidget(*ptr);
    }
}

void GoRoomParts::add_RoomButtons(QWidget *parent, QBoxLayout *row, TKZImgGdiBitBtn *&extroom, TKZImgGdiBitBtn *&menu,
                                  TKZImgGdiBitBtn *&study, TKZImgGdiBitBtn *&shownum, TKZImgGdiBitBtn *&orbit)
{
    add_Buttons(parent, row,
                {{&extroom, "Btn_RExtRoom"},
                 {&menu, "Btn_RMenu"},
                 {&study, "Btn_RStudy"},
                 {&shownum, "Btn_RShowNum"},
                 {&orbit, "Btn_ROrbit"}});
}

void GoRoomParts::add_ChatLine(QWidget *parent, QBoxLayout *row, TKZImgGdiBitBtn *&faces, TKZImgGdiBitBtn *&prechat,
                               QLineEdit *&edit)
{
    faces = btn(parent, "Btn_ChatImgs");
    prechat = btn(parent, "Btn_PreChatMsg");
    edit = new QLineEdit(parent);
    edit->setObjectName(QStringLiteral("Edit_Chat"));
    edit->setMaxLength(100);
    row->addWidget(faces);
    row->addWidget(prechat);
    // The stretch of 1 gives the row's spare width to the text field, while the two buttons keep
    // their size.
    row->addWidget(edit, 1);
}

void GoRoomParts::crt_GmInfo(QWidget *panel, QLabel *&lmtm, QLabel *&scttm, QLabel *&eq,
                             const std::function<QWidget *(QWidget *)> &discnt)
{
    auto *v = new QVBoxLayout(panel);
    v->setContentsMargins(0, 0, 0, 0);
    lmtm = lbl(panel, "Label_LmtmInfo");
    scttm = lbl(panel, "Label_SctTmInfo");
    eq = lbl(panel, "Img_RstF_EQ");
    // The callback makes its widget with the panel as parent, and that widget goes to the bottom
    // of the column. An empty std::function would throw here.
    QWidget *count = discnt(panel);
    for (QWidget *w : {static_cast<QWidget *>(lmtm), static_cast<QWidget *>(scttm), static_cast<QWidget *>(eq), count})
        v->addWidget(w);
}

void GoRoomParts::ini_ResultFlags(const TTenroResourceMIX *res, QLabel *bk, QLabel *wt, QLabel *eq)
{
    if (res) {
        bk->setPixmap(QPixmap::fromImage(res->SGmRstPng_W));
        wt->setPixmap(QPixmap::fromImage(res->SGmRstPng_W));
    }
    // Hiding does not depend on the resources, so the flags start hidden even when no pictures
    // could be set.
    for (QLabel *l : {bk, wt, eq})
        l->hide();
}

void GoRoomParts::ini_PlayerPics(const TTenroResourceMIX *res, const QList<QImage> &sideicons,
                                 std::initializer_list<QLabel *> faces, QLabel *fststone, QLabel *sctstone)
{
    if (!res)
        return;
    const QImage face = res->get_UsFace();
    // A null picture would blank the labels, so they are left as they are when there is no default
    // face. Null entries in faces are allowed.
    if (!face.isNull())
        for (QLabel *f : faces)
            if (f)
                f->setPixmap(QPixmap::fromImage(face));
    QLabel *stones[2] = {fststone, sctstone};
    // The size test lets a short list through: with one icon only the first label gets a picture
    // and the second stays as it was.
    for (int i = 0; i < 2; ++i)
        if (stones[i] && i < sideicons.size() && !sideicons[i].isNull())
            stones[i]->setPixmap(QPixmap::fromImage(sideicons[i]));
}

QLabel *GoRoomParts::crt_SideIcon(QLabel *face, const char *name)
{
    // The face label is the parent, so the icon moves, hides and is deleted together with the
    // face, and its position counts from the face's corner.
    QLabel *l = lbl(face, name);
    l->setGeometry(2, 2, 16, 16);
    l->setScaledContents(true);
    return l;
}

// The timers are only created and given their intervals in milliseconds; connecting and starting
// them is left to the caller. The owner deletes them.
void GoRoomParts::crt_Timers(QObject *owner, QTimer *&cal, QTimer *&heatbeat, QTimer *&discnt)
{
    cal = new QTimer(owner);
    cal->setInterval(1000);
    heatbeat = new QTimer(owner);
    heatbeat->setInterval(30000);
    discnt = new QTimer(owner);
    discnt->setInterval(1000);
}

void GoRoomParts::skin_SideTools(const TTenroResourceMIX *res, std::initializer_list<TKZImgGdiBitBtn *> buttons,
                                 bool glyphtop)
{
    // A missing list or an index out of range gives a null image, so too few pictures never lead
    // to a read past the end.
    auto pic = [](const QList<QImage> *l, int i) { return l && i >= 0 && i < l->size() ? l->at(i) : QImage(); };
    const QList<QImage> *tools = res ? &res->NormToolsBtnList : nullptr;
    const QList<QImage> *toolsA = res ? &res->NormToolsBtnAList : nullptr;
    // The index starts at 1, so the first button takes picture 1 and the third picture 3; entry 0
    // is not used here.
    int i = 1;
    for (TKZImgGdiBitBtn *b : buttons) {
        TTenroDrawUtil::set_GdiBtnSkin_SmBtnB(b, pic(tools, i), pic(toolsA, i), tenroUi().SFT_NORM, true);
        if (glyphtop)
            b->set_S_ShowPicLayout(blGlyphTop);
        b->set_DrawBoard(false);
        b->set_OnlyBdInHot(true);
        b->resize(18, 18);
        ++i;
    }
}

void GoRoomParts::lay_BakPicture(const TTenroResourceMIX *res, int idx, QWidget *panel)
{
    // QList::value returns a null image for an index outside the list, which the next test turns
    // into no change at all.
    const QImage pic = res ? res->bak_bmpList.value(idx) : QImage();
    if (!panel || pic.isNull())
        return;
    // A plain child widget does not paint its Window brush by itself; without this flag the
    // picture would not show.
    panel->setAutoFillBackground(true);
    // The palette is copied, changed in one role and set back, so the panel's text and other
    // colours stay.
    QPalette pal = panel->palette();
    pal.setBrush(QPalette::Window, QBrush(pic));
    panel->setPalette(pal);
}

void GoRoomParts::skin_BocStudyTools(TKZImgGdiBitBtn *study, TKZImgGdiBitBtn *restore, TKZImgGdiBitBtn *clear,
                                     TKZImgGdiBitBtn *post)
{
    const std::pair<TKZImgGdiBitBtn *, const char *> caps[] = {
        {study, "CAP_STUDYPAUSE"}, {restore, "CAP_STUDYRESTORE"}, {clear, "CAP_CLEARMARK"}, {post, "BOC_UPBOCSTDY"}};
    for (const auto &[b, key] : caps)
        b->set_Caption(tenroText(QLatin1String(key)));
    for (TKZImgGdiBitBtn *b : {study, restore, clear})
        TTenroDrawUtil::set_GdiBtnSkin_LightA(b, tenroUi().SFT_BIG, false);
    TTenroDrawUtil::set_GdiBtnSkin_LightB(post, tenroUi().SFT_BIG, false);
}

namespace {
// A template, because QTextEdit and QPlainTextEdit have no common base that offers the text calls
// used here.
template <class TEdit> void limit_Note(TEdit *memo)
{
    // The memo is also the context object, so the connection ends with it and the captured pointer
    // is not used after its deletion.
    QObject::connect(memo, &TEdit::textChanged, memo, [memo] {
        const QString t = memo->toPlainText();
        if (t.size() <= GoRoomParts::BOC_NOTE_MAX)
            return;
        // Setting the text fires textChanged again, but the nested call finds 300 characters and
        // returns: a paste that makes 320 is cut once. setPlainText also puts the cursor at the
        // start, which is why it is moved to the end afterwards.
        memo->setPlainText(t.left(GoRoomParts::BOC_NOTE_MAX));
        memo->moveCursor(QTextCursor::End);
    });
}
} // namespace

void GoRoomParts::limit_BocNote(QTextEdit *memo)
{
    limit_Note(memo);
}

void GoRoomParts::limit_BocNote(QPlainTextEdit *memo)
{
    limit_Note(memo);
}

bool GoRoomParts::ask_Query(const QString &title, const QString &text)
{
    TKZBoxAsk a;
    a.kind = TKZBoxAsk::kMain;
    a.title = title;
    a.text = text;
    // Only the answer 1 counts as yes; any other result, whatever closed the box, is a no.
    return tenro_AskBox(a) == 1;
}

void GoRoomParts::show_Notice(const QString &text, QWidget *over)
{
    tenro_ShowNotice(text, over);
}

QString GoRoomParts::set_ChatCtrls(bool can, bool &told, bool &canchat, bool &candgm, TKZImgGdiBitBtn *prechat,
                                   TKZImgGdiBitBtn *faces, QLineEdit *edit)
{
    // The tip tells a change: creation and the room number both set the permission.
    const bool same = told && can == canchat;
    // The comparison above must come before these assignments, which overwrite what it reads. With
    // told false, a first call with true returns the tip, a second with true returns an empty
    // string, and a later false returns the tip again.
    told = true;
    canchat = candgm = can;
    prechat->set_S_Enabled(can);
    faces->set_S_Enabled(can);
    edit->setEnabled(can);
    return same ? QString() : chat_PermitTip(can);
}

QString GoRoomParts::chat_PermitTip(bool can)
{
    return TTenroUtils::get_HtmlSystemTipsString(
        tenroText(QStringLiteral("CAP_SYSTIPSHEAD")),
        tenroText(can ? QStringLiteral("MSG_PERMITMSG_SHOW") : QStringLiteral("MSG_FORBIDMSG_SHOW")));
}

QString GoRoomParts::take_ChatLine(QLineEdit *edit)
{
    const QString text = edit->text();
    // The field is emptied whether or not the line can go out.
    edit->clear();
    edit->setFocus();
    return text;
}

void GoRoomParts::leave_Room(IGoPlayRoomHost *host, int32_t rmid, bool seated)
{
    // A user who is not seated leaves the rest flag alone. The host is used without a null test,
    // so the caller must have one.
    if (seated)
        host->set_GmRsting(false);
    if (host->is_FullScreen())
        host->opt_FullScreen();
    host->post_CloseRoom(rmid);
}

std::unique_ptr<TKZHanvoSmcDgm> GoRoomParts::named_Dgm(const TKZHanvoSmcDgm &dgminfo, const TTenroUserInfo *sender)
{
    auto dgm = std::make_unique<TKZHanvoSmcDgm>(dgminfo);
    // Without a sender both fields are emptied, so a nickname or level already in the received
    // diagram is not kept. The received object itself stays unchanged, as only the copy is
    // written.
    dgm->sdgm_usnick = sender ? sender->user_nickname : QString();
    dgm->sdgm_uslvstr = sender ? TTenroUserInfo::getUserLevelString(sender->user_level) : QString();
    return dgm;
}

const TKZHanvoSmcDgm *GoRoomParts::add_Dgm(TDgmList &list, std::unique_ptr<TKZHanvoSmcDgm> dgm)
{
    // A diagram whose id is already listed is destroyed on return, because the list did not take
    // it over. The pointer returned for a new one belongs to the list and stays valid when the
    // vector grows, since only the unique_ptrs move.
    for (const auto &d : list)
        if (d->sdgm_id == dgm->sdgm_id)
            return nullptr;
    list.push_back(std::move(dgm));
    return list.back().get();
}

QString GoRoomParts::dgm_Line(IGoPlayRoomHost *host, const TKZHanvoSmcDgm &dgm)
{
    QString lev, icon;
    // The level shown in the line is the one the host gives now, not the level text stored in the
    // diagram by named_Dgm.
    host->get_UsWebLvAndIcon(dgm.sdgm_usid, lev, icon);
    return TTenroUtils::get_HtmlUsScmDgmMsgString_New(dgm.sdgm_id, dgm.sdgm_usid, dgm.sdgm_usnick, lev, dgm.sdgm_note,
                                                      icon, false);
}

void GoRoomParts::show_Dgm(IGoPlayRoomHost *host, const TDgmList &list, const QString &dgmid, int32_t rmid,
                           bool cansddgm)
{
    // An id that is not in the list opens nothing and gives no message.
    for (const auto &d : list)
        if (d->sdgm_id == dgmid) {
            host->toShowStudyDlg_Go(*d, rmid, cansddgm);
            return;
        }
}
