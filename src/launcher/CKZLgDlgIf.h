#pragma once
#include <QByteArray>
#include <QImage>
#include <QString>

// The login picture container "SQPLGMG.sds": a version, a header naming the picture type, the
// height of the clickable band and its address, then the picture.
//   0  four version bytes       4  header length H, 32-bit big-endian
//   8  header "type;height;address" (UTF-8)     8 + H  the picture to the end of the file
class TKZLgDlgIf
{
public:
    static constexpr qint64 MIN_FileSize = 100;
    static constexpr qint64 MAX_FileSize = 32LL * 1024 * 1024;
    // The size the login dialog shows the picture at.
    static constexpr int SHOW_W = 372, SHOW_H = 130;

    bool is_fok = false;
    bool is_img_vt = false; // the picture is a GIF (it may animate)
    QString lgf_ver;
    int lgf_imgtp = 0;    // 1 GIF, 2 JPEG, 3 PNG, 4 Windows bitmap
    int lgf_avhgt = 0;    // the link band ends this many pixels below the dialog's top
    QString lgf_durl;     // empty when none
    QImage img_pic;       // the picture (the first frame of a GIF)
    QByteArray gif_bytes; // a GIF as read, for animating it

    void do_iniRes();
    // Reads a container file; the result is is_fok.
    bool doChk_RsFile(const QString &filename);
    // The same over the bytes of a whole file.
    bool doChk_RsBytes(const QByteArray &data);
    // The picture cut to the shown size (filling it, its top left kept); a picture of that size
    // stays as it is. Either thread.
    void fit_Pic();

private:
    bool parse_LgHeadStr(const QString &text);
};
