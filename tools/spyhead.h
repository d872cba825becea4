#pragma once

#include <QPainter>

namespace zkdraw {

// The disguise: wide hat, dark glasses, a moustache no teacher would wear.
void drawEars(QPainter& p);
void drawFace(QPainter& p);
void drawPencilBehindEar(QPainter& p);
void drawEyebrows(QPainter& p);
void drawGlasses(QPainter& p);
void drawNose(QPainter& p);
void drawMoustache(QPainter& p);
void drawHat(QPainter& p);

} // namespace zkdraw
