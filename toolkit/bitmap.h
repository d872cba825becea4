#pragma once

#include <QImage>
#include <QString>

namespace tk {

// A 24-bit uncompressed bottom-up BMP built into the program, read straight from the
// resource's bytes as a 24-bit RGB image. A picture that is missing or not such a
// bitmap ends the program: the build is broken.
QImage loadBitmap(const QString& resourcePath);

} // namespace tk
