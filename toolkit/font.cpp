/*
 * Builds fonts from layout specs and, for painting, swaps a missing family for its fallback,
 * remembered in a table shared by all calls.
 */
#include "toolkit/font.h"

#include "toolkit/twips.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QHash>

namespace tk {

QFont makeFont(const FontSpec& spec)
{
    QFont font(spec.family);
    // Where the named face is missing, fontconfig should still pick a serif.
    font.setStyleHint(QFont::Serif);
    // A size in pixels keeps the text independent of the dots per inch the screen reports.
    font.setPixelSize(pointsToPixels(spec.points));
    font.setWeight(spec.bold ? QFont::Bold : QFont::Normal);
    font.setItalic(spec.italic);
    font.setUnderline(spec.underline);
    font.setStrikeOut(false);
    return font;
}

QFont paintingFont(const QFont& font)
{
    static QHash<QString, QString> substitutes;
    const QString family = font.family();
    auto known = substitutes.constFind(family);
    if (known == substitutes.cend()) {
        // A name that differs only in case counts as installed and is kept as spelled.
        const bool installed = QFontDatabase::families().contains(family, Qt::CaseInsensitive);
        known = substitutes.insert(family, installed ? family : QFontInfo(font).family());
    }
    if (*known == family)
        return font;
    QFont painted(font);
    painted.setFamily(*known);
    return painted;
}

} // namespace tk
