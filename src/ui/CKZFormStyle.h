#pragma once
class QWidget;

// The form styles of top-level windows: normal or stay-on-top.
class TKZFormStyle
{
public:
    TKZFormStyle() = delete;
    static bool is_StayOnTop(const QWidget *w);
    // Changes the style only when it differs; a visible window stays visible.
    static void set_StayOnTop(QWidget *w, bool ontop);
};
