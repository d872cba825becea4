#pragma once

#include <QByteArray>
#include <QStringList>

namespace zkdraw {

// What is wrong with the layout of a picture file, one line per fault; none when it is
// as the game and Windows expect. A file too short for the headers and rows it declares
// is reported as truncated, and no byte past its end is read.

// A BMP of width x height pixels: 24 bits, uncompressed, rows bottom-up.
QStringList bmpFaults(const QByteArray& bmp, int width, int height);

// The program's icon: three images, 32 x 32 in 2 colours, then 32 x 32 and 16 x 16 in
// 16, each with its mask.
QStringList icoFaults(const QByteArray& ico);

} // namespace zkdraw
