#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

namespace zkdraw {

// Uncompressed 24-bit bottom-up BMP, the format the game loads its pictures from.
QByteArray encodeBmp24(const QImage& image);
bool writeBmp24(const QImage& image, const QString& path);

} // namespace zkdraw
