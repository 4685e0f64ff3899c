#pragma once

#include <QObject>

namespace qtbackend
{

// Keeps WM_NAME of every top-level window in UTF-8, typed as such. Qt writes it in the
// locale's encoding, which under a locale that is not UTF-8 (LANG=C) mislabels the UTF-8
// bytes as Latin-1, so that tools reading WM_NAME show the Korean titles as garbage.
// _NET_WM_NAME, which Qt writes right, stays as it is.
class X11WindowNames final : public QObject
{
public:
    X11WindowNames();
    ~X11WindowNames() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace qtbackend
