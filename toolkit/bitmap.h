#pragma once

#include <QImage>
#include <QString>

namespace tk {

// A 24-bit uncompressed BMP built into the program, as a 24-bit RGB image. Such a
// bitmap is read straight from the resource's bytes; anything else goes through Qt's
// image reader.
QImage loadBitmap(const QString& resourcePath);

} // namespace tk
