#pragma once

#include <QImage>

namespace zkdraw {

// The hidden picture: the physics teacher Katushkin Om Voltovich in disguise.
QImage drawSpyPortrait();

} // namespace zkdraw
