#include "toolkit/font.h"

#include "toolkit/twips.h"

namespace tk {

QFont makeFont(const FontSpec& spec)
{
    QFont font(spec.family);
    // Where the named face is missing, fontconfig should still pick a serif.
    font.setStyleHint(QFont::Serif);
    font.setPixelSize(pointsToPixels(spec.points));
    font.setWeight(spec.bold ? QFont::Bold : QFont::Normal);
    font.setItalic(spec.italic);
    font.setUnderline(spec.underline);
    font.setStrikeOut(false);
    return font;
}

} // namespace tk
