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

} // namespace tk
