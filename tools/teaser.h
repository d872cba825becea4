#pragma once

#include <QImage>

namespace zkdraw {

// The intro's mood picture: a dark school at night, a door left ajar, and
// someone in a hat behind it.
QImage drawTeaser();

} // namespace zkdraw
