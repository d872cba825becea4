#pragma once

#include <QIcon>
#include <QImage>
#include <QList>
#include <QString>

namespace tk {

// The images of a Windows icon file built into the program (palette images with an AND
// mask, 1 to 8 bits a pixel), decoded from the resource's bytes in place, so that no
// image-format plugin has to be found and loaded at start. Empty if the file is of
// another kind.
QList<QImage> iconImages(const QString& resourcePath);

// The icon made of those images, or Qt's own reading of the file where they are empty.
QIcon loadIcon(const QString& resourcePath);

} // namespace tk
