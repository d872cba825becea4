#pragma once

#include <QFont>
#include <QString>

namespace tk {

struct FontSpec {
    QString family;
    double points = 0; // 0: the element shows no text
    bool bold = false;
    bool italic = false;
    bool underline = false;
};

// The font at the exact pixel size its points give at 96 dots per inch.
QFont makeFont(const FontSpec& spec);

// The font that text is painted with: the same font, except that a family this system
// does not have is replaced by the one Qt falls back to for it. Qt looks that fallback
// up again for every style and script, at some milliseconds each; here it is looked
// up once per family, when the first text is painted.
QFont paintingFont(const QFont& font);

} // namespace tk
