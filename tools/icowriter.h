#pragma once

#include "palette.h"

#include <QByteArray>
#include <QString>

#include <vector>

namespace zkdraw {

// A Windows .ico holding palette images (1 or 4 bits per pixel) with AND masks.
QByteArray encodeIco(const std::vector<IndexedImage>& images);
bool writeIco(const std::vector<IndexedImage>& images, const QString& path);

} // namespace zkdraw
